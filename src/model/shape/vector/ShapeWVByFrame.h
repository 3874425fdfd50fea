// Per-frame records of the vector shapes.
#pragma once

#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

class ShapeWVByFrame : public ShapeByFrame {
public:
    PELLWICK_BYFRAME_KIND(ShapeWVByFrame)
    bool IsVectorShape() const override { return true; }
    bool HasVertices() const override { return true; }
    bool IsClosed() const override { return !m_Shape || m_Shape->m_Closed != 0; }
};

class NSidedByFrame : public ShapeWVByFrame {
public:
    PELLWICK_BYFRAME_KIND(NSidedByFrame)
};

class CShapeWHoleByFrame : public ShapeWVByFrame {
public:
    PELLWICK_BYFRAME_KIND(CShapeWHoleByFrame)
};

class CBonesByFrame : public ShapeWVByFrame {
public:
    PELLWICK_BYFRAME_KIND(CBonesByFrame)
    bool IsBones() const override { return true; }
};

class CCharGlyph : public ShapeWVByFrame {
public:
    PELLWICK_BYFRAME_KIND(CCharGlyph)
    bool IsCharGlyph() const override { return true; }
};

class CLibFontCharGlyph : public CCharGlyph {
public:
    PELLWICK_BYFRAME_KIND(CLibFontCharGlyph)
};

class CNonTextGlyph : public NSidedByFrame {
public:
    PELLWICK_BYFRAME_KIND(CNonTextGlyph)
    bool IsNonTextGlyph() const override { return true; }
    bool IsGlyphParent() const override { return true; }
};
