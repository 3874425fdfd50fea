// Vector shapes: definitions whose outline is a list of shared vertices
// (vertex parents), and the kinds built on them.
#pragma once

#include "model/shape/ShapeParent.h"
#include "model/TypedPtrArray.h"

class ShapeWV : public CShapeParent {
public:
    PELLWICK_RUNTIME_CLASS(ShapeWV)
    using CShapeParent::CShapeParent;
    bool IsVectorShape() const override { return true; }
    bool IsClosed() const override { return m_Closed != 0; }
    int GetVertexParentCount() const override { return m_VertexParents.GetSize(); }
    ~ShapeWV() override { m_VertexParents.DeleteAll(); }

    // The shared vertices, owned.
    CTypedPtrArray<CVertexParent> m_VertexParents;
};

class NSidedShape : public ShapeWV {
public:
    PELLWICK_RUNTIME_CLASS(NSidedShape)
    using ShapeWV::ShapeWV;
};

class CShapeWHole : public ShapeWV {
public:
    PELLWICK_RUNTIME_CLASS(CShapeWHole)
    using ShapeWV::ShapeWV;
};

class CGlyphParent : public ShapeWV {
public:
    PELLWICK_RUNTIME_CLASS(CGlyphParent)
    using ShapeWV::ShapeWV;
};

class CBonesShape : public ShapeWV {
public:
    PELLWICK_RUNTIME_CLASS(CBonesShape)
    using ShapeWV::ShapeWV;
};

class CNonTextGlyphParent : public NSidedShape {
public:
    PELLWICK_RUNTIME_CLASS(CNonTextGlyphParent)
    using NSidedShape::NSidedShape;
    bool IsGlyphParent() const override { return true; }
};

class CLibFontGlyphParent : public CGlyphParent {
public:
    PELLWICK_RUNTIME_CLASS(CLibFontGlyphParent)
    using CGlyphParent::CGlyphParent;
};
