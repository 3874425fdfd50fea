// Vector shapes: definitions whose outline is a list of shared vertices
// (vertex definitions), and the kinds built on them.
#pragma once

#include "model/TypedPtrArray.h"
#include "model/shape/ShapeParent.h"
#include "model/vertex/VertexParent.h"

class CTweenShape;

class ShapeWV : public CShapeParent {
public:
    PELLWICK_RUNTIME_CLASS(ShapeWV)
    using CShapeParent::CShapeParent;
    ~ShapeWV() override { DeleteAllVertexParents(); }

    bool IsVectorShape() const override { return true; }
    bool IsClosed() const override { return m_Closed != 0; }
    // The definition block shared by the kinds; each writes its class tag
    // and own fields first.
    int Save(CRecordWriter& writer, int wholeDocument) override;
    bool WritesEffects() const override { return true; }
    int Load(CRecordReader& reader) override;
    int GetVertexParentCount() const override { return m_VertexParents.GetSize(); }
    int FindVertexParent(const CVertexParent* parent) const override { return IndexOfVertexParent(parent); }
    int IndexOfVertexParent(const CVertexParent* parent) const { return parent ? m_VertexParents.Find(parent) : -1; }
    void InsertVertexParentAt(CVertexParent* parent, int index) override;
    // Fills the first empty entry, else appends.
    void AddVertexParent(CVertexParent* parent) override { m_VertexParents.AddToFirstGap(parent); }
    void InsertVertexParentBefore(CVertexParent* parent, CVertexParent* existing) override;
    void RemoveVertexParentAt(int index) override { DeleteVertexParentAt(index); }
    void DeleteVertexParentAt(int index);
    // Puts `replacement` where `old` was and destroys `old`.
    void ReplaceVertexParent(CVertexParent* old, CVertexParent* replacement) override;
    void DeleteAllVertexParents();
    void DeleteVertexParents() override { DeleteAllVertexParents(); }
    CVertexParent* GetVertexParentAt(int index) const override
    {
        return m_VertexParents.IsValidIndex(index) ? m_VertexParents.GetAt(index) : nullptr;
    }
    // Morphs between two outlines (bodies in the tween area).
    CTweenShape* CreateTween(CDocumentHost* document, int smoothing, uint32_t background, ShapeByFrame* start,
                             int count, ShapeByFrame* end, int value) override;
    CTweenShape* CreateMaskTween(CDocumentHost* document, int smoothing, ShapeByFrame* start, int count,
                                 ShapeByFrame* end, int value) override;
    // An open outline drawn as a tapered line morphs its band.
    virtual CTweenShape* CreateTweenTL(CDocumentHost* document, int smoothing, uint32_t background,
                                       ShapeByFrame* start, int count, ShapeByFrame* end, int value);
    // Vertices along a cubic through four key frames (see CTweenShapeWVCubic).
    using CShapeParent::CreateCubicTween;
    virtual CTweenShape* CreateCubicTween(CDocumentHost* document, int segment, int smoothing, uint32_t background,
                                          ShapeByFrame* s1, int count1, ShapeByFrame* s2, int count2,
                                          ShapeByFrame* s3, int count3, ShapeByFrame* s4, int value);

    // The shared vertices, owned.
    CTypedPtrArray<CVertexParent> m_VertexParents;

protected:
    // Every vertex definition's record, in order.
    // "$nvp$" and the number of vertex definitions.
    void SaveVertexParentCount(CRecordWriter& writer);
    int SaveVertexParents(CRecordWriter& writer) const;
    // The class tag, the validity test and the block, for kinds with no
    // fields of their own.
    int SaveTagged(CRecordWriter& writer, int wholeDocument, const char* tag, const char* badPointer);
};

// The shapes the drawing tools make: a vector shape with a bitmap fill and
// two morphing hints.
class NSidedShape : public ShapeWV {
public:
    PELLWICK_RUNTIME_CLASS(NSidedShape)
    NSidedShape();
    NSidedShape(const std::string& name, int closed);
    ~NSidedShape() override;

    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    void* GetPu() const override { return m_bMorphHint ? const_cast<NSidedShape*>(this) : nullptr; }
    void* GetNu() const override { return m_bNotRotation ? const_cast<NSidedShape*>(this) : nullptr; }
    int GetMorphHint() const { return m_bMorphHint; }
    int GetNotRotationHint() const { return m_bNotRotation; }
    void SetMorphHint(int value) { m_bMorphHint = value; }
    void SetNotRotationHint(int value) { m_bNotRotation = value; }
    bool HasFillBitmap() const override { return m_pShapeBitmap != nullptr; }
    CShapeBitmap* GetFillBitmap() const override { return m_pShapeBitmap; }
    // Takes a use of the new bitmap and gives back the one of the old.
    void SetFillBitmap(CShapeBitmap* bitmap) override;
    int ReplaceFillBitmap(CShapeBitmap* old, CShapeBitmap* replacement) override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
    void CopyAttributesTo(CShapeParent& target) const override;

    int m_bMorphHint = 0;
    int m_bNotRotation = 0;
    // One use of it is held while set; the movie's list owns it.
    TCountedUse<CShapeBitmap> m_pShapeBitmap;

protected:
    int SaveRecord(CRecordWriter& writer, int wholeDocument, const char* tag, const char* kind);
};

// Kept for documents that hold shapes with holes: the holes are sub-paths
// started by restart points.
class CShapeWHole : public ShapeWV {
public:
    PELLWICK_RUNTIME_CLASS(CShapeWHole)
    CShapeWHole() = default;
    explicit CShapeWHole(const std::string& name);
    int Save(CRecordWriter& writer, int wholeDocument) override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
};

// A character outline of a document font.
class CGlyphParent : public ShapeWV {
public:
    PELLWICK_RUNTIME_CLASS(CGlyphParent)
    CGlyphParent() = default;
    explicit CGlyphParent(const std::string& name);
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
};

// A bone's definition: an open outline kept among the movie's bones
// definitions.
class CBonesShape : public ShapeWV {
public:
    PELLWICK_RUNTIME_CLASS(CBonesShape)
    CBonesShape() { m_Closed = 0; }
    explicit CBonesShape(const std::string& name) : ShapeWV(name) { m_Closed = 0; }
    // "$bop$", the name, the level and the vertex definitions.
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    // Bones definitions stack among themselves: one above the movie's
    // highest bones definition, 0 for the first.
    void AssignTopLevel(const CZevMovie& movie) override;
    void AssignTopLevelInMovie() override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
};

// The outline a non-text symbol shows, kept among the symbol glyph
// definitions.
class CNonTextGlyphParent : public NSidedShape {
public:
    PELLWICK_RUNTIME_CLASS(CNonTextGlyphParent)
    using NSidedShape::NSidedShape;
    bool IsGlyphParent() const override { return true; }
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
};

// A character outline of a library font, kept in the font's own list.
class CLibFontGlyphParent : public CGlyphParent {
public:
    PELLWICK_RUNTIME_CLASS(CLibFontGlyphParent)
    using CGlyphParent::CGlyphParent;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    CShapeParent* Duplicate() const override;
    CShapeParent* DuplicateWithName(const std::string& name) const override;
};
