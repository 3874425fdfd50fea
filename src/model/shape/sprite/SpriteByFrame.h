// Per-frame records of movie clips and the kinds built on them.
#pragma once

#include <string>

#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/symbol/SymbolByFrame.h"

// While alive, the records drawn or measured inside clips share one budget,
// whatever clips they sit in: a frame's drawing holds one. Past the budget
// the clips draw no more of their insides.
class CClipWorkScope {
public:
    static constexpr long kLimit = 50000;
    CClipWorkScope();
    ~CClipWorkScope();
    CClipWorkScope(const CClipWorkScope&) = delete;
    CClipWorkScope& operator=(const CClipWorkScope&) = delete;
};

// A movie clip in one key frame: the stage shows and measures the first key
// frame of its own timeline under the clip's place and terms.
class CSpriteByFrame : public CSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSpriteByFrame)
    int GetHandleRed() const override { return 90; }
    int GetHandleGreen() const override { return 215; }
    int GetHandleBlue() const override { return 60; }
    int GetHandleAlpha() const override { return 170; }
    bool IsSprite() const override { return true; }
    bool IsPlacedInstance() const override { return true; }
    // The clip's own timeline places a movie clip (a button) somewhere.
    bool ContainsMovieClip() const;
    bool ContainsButton() const;
    void AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder, int value) override;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override;
    // A placed clip's points are its box.
    void GetPointBoundingRect(CRect& rect, CPoint origin, float zoom) const override
    {
        GetBoundingRect(rect, origin, zoom);
    }
    // Under an outer matrix; the clip's own place is not turned by it.
    PixelRect GetBoundingRect(IntPoint origin, float zoom, const CPlacementMatrix& outer) const;
    void Draw(const ShapeDrawRequest& request) override;
};

class CButtonByFrame : public CSpriteByFrame {
public:
    PELLWICK_BYFRAME_KIND(CButtonByFrame)
    void AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder, int value) override;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int GetHandleRed() const override { return 120; }
    int GetHandleGreen() const override { return 120; }
    int GetHandleBlue() const override { return 255; }
};

class CFlvSpriteByFrame : public CSpriteByFrame {
public:
    PELLWICK_BYFRAME_KIND(CFlvSpriteByFrame)
    void AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder, int value) override;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    // The clip's name, and the video's when it is all the clip holds.
    void SetShapeName(const std::string& name);
    int GetHandleGreen() const override { return 120; }
    int GetHandleBlue() const override { return 120; }
    // The clip's drawing and the name under the box's top edge.
    void Draw(const ShapeDrawRequest& request) override;
};

// An imported file's clip: a crossed box of its design rectangle.
class CSpriteImportByFrame : public CSpriteByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CSpriteImportByFrame)
    // A record of this class alone is never copied.
    ShapeByFrame* Clone() const override { return nullptr; }
    int Save(CRecordWriter& writer, int wholeDocument) override;
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override;
    void Draw(const ShapeDrawRequest& request) override;

protected:
    CRect GetDesignBox() const;
};

class CSpriteGlyph : public CSpriteByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSpriteGlyph)
    bool IsSpriteGlyph() const override { return true; }
    bool IsGlyphParent() const override { return true; }
    bool IsMasked() const override { return false; }
    // "$sf$" of the definition (0 when it is no sprite glyph's).
    int GetSpriteGlyphValue() const override { return m_Shape ? m_Shape->GetSpriteGlyphValue() : 0; }
    void SetSpriteGlyphValues(int value) override;
    // "$mg$": the definition among the movie's symbol outline definitions,
    // place, transparency and terms.
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    // Moves what the clip shows in the first key frame of its timeline.
    void MoveNestedContents(float dx, float dy);
};

class CGifSpriteByFrame : public CSpriteImportByFrame {
public:
    PELLWICK_BYFRAME_KIND(CGifSpriteByFrame)
    void AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder, int value) override;
    int Save(CRecordWriter& writer, int wholeDocument) override;
};

class CImported3DSpriteByFrame : public CSpriteImportByFrame {
public:
    PELLWICK_BYFRAME_KIND(CImported3DSpriteByFrame)
    void AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder, int value) override;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    // The property rows' changes reach the model of a selected, editable
    // record.
    void ApplyRotationX(int value) { Apply(&CShapeImported3DSprite::m_RotationX, value); }
    void ApplyRotationY(int value) { Apply(&CShapeImported3DSprite::m_RotationY, value); }
    void ApplyCameraX(int value) { Apply(&CShapeImported3DSprite::m_CameraX, value); }
    void ApplyCameraY(int value) { Apply(&CShapeImported3DSprite::m_CameraY, value); }
    void ApplyCameraZ(int value) { Apply(&CShapeImported3DSprite::m_CameraZ, value); }
    void ApplyAnimationLoops(int value) { Apply(&CShapeImported3DSprite::m_AnimationLoops, value); }
    void ApplyModelScaling(float value) { Apply(&CShapeImported3DSprite::m_Scaling, value); }
    void ApplySequenceName(const std::string& value) { Apply(&CShapeImported3DSprite::m_SequenceName, value); }

private:
    template <class T>
    void Apply(T CShapeImported3DSprite::*field, const T& value)
    {
        if (auto* model = dynamic_cast<CShapeImported3DSprite*>(m_Shape.Get()); model && IsSelected() && IsEditable())
            model->*field = value;
    }
};
