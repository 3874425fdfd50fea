// Per-frame records of symbols.
#pragma once

#include "model/movie/SymbolPlacement.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeDraw.h"

class CMovieTree;
class CZevMovieHolder;

// A symbol in one key frame: its translation and a 2-by-2 transform of its
// own coordinates, x' = sx·x + sin·y + tx, y' = cos·x + sy·y + ty.
class CSymbolByFrame : public ShapeByFrame, public CSymbolPlacement {
public:
    PELLWICK_BYFRAME_KIND(CSymbolByFrame)
    CSymbolByFrame() = default;
    // A record of `definition` in the given colours and border, filled or not.
    CSymbolByFrame(CShapeParent* definition, uint32_t bodyColor, int borderWidth, uint32_t borderColor, int filled)
    {
        SetShape(definition);
        m_BodyColor = bodyColor;
        m_BorderThickness = borderWidth;
        m_BorderColor = borderColor;
        m_HasFill = filled;
    }
    bool IsSymbol() const override { return true; }
    // The per-frame block and the terms.
    int Load(CRecordReader& reader) override;
    ShapeByFrame* CopyTo(ShapeByFrame& target) const override;
    CPlacementMatrix GetPlacementMatrix() const override { return {m_fSx, m_fSy, m_fCos, m_fSin}; }

    float GetSymbolScaleX() const override { return m_fSx; }
    float GetSymbolScaleY() const override { return m_fSy; }
    float GetSymbolSkew0() const override { return m_fCos; }
    float GetSymbolSkew1() const override { return m_fSin; }
    void SetSymbolScaleX(float value) override { m_fSx = value; }
    void SetSymbolScaleY(float value) override { m_fSy = value; }
    void SetSymbolSkew0(float value) override { m_fCos = value; }
    void SetSymbolSkew1(float value) override { m_fSin = value; }
    // The placement terms under the interface's names; a kind that keeps
    // fixed terms answers them through its own symbol terms.
    float GetScaleX() const override { return GetSymbolScaleX(); }
    float GetScaleY() const override { return GetSymbolScaleY(); }
    float GetSkew0() const override { return GetSymbolSkew0(); }
    float GetSkew1() const override { return GetSymbolSkew1(); }
    void SetScaleX(float value) override { SetSymbolScaleX(value); }
    void SetScaleY(float value) override { SetSymbolScaleY(value); }
    void SetSkew0(float value) override { SetSymbolSkew0(value); }
    void SetSkew1(float value) override { SetSymbolSkew1(value); }
    // A stage offset from the translation back into the symbol's own
    // coordinates, in 512ths as the stage works, whole units toward zero.
    void InverseTransformPoint(int& x, int& y) const;
    virtual void FlipSelectedHorizontally(float x);
    virtual void FlipSelectedVertically(float y);
    void FlipHorizontal(float x) override { FlipSelectedHorizontally(x); }
    void FlipVertical(float y) override { FlipSelectedVertically(y); }
    virtual void ScaleAbout(float factor, float x, float y);
    void ScaleByFactorAbout(float factor, float x, float y) override { ScaleAbout(factor, x, y); }
    virtual void ScaleYAbout(float factor, float y);
    void ScaleAndMoveMarked(int all, float factor, float cx, float cy, float dx, float dy) override;
    // Box edits of the transform overlay from the state the drag began with:
    // the box's left, right, top, bottom, then the drag's factors (for the
    // rotation the sine and cosine, then the pivot's place in the box).
    virtual void StretchSelected(const CSymbolByFrame& source, float left, float right, float top, float bottom,
                                 float e, float f, float g, float h);
    virtual void ScaleSelected(const CSymbolByFrame& source, float left, float right, float top, float bottom,
                               float e, float f, float g, float h);
    virtual void RotateSelected(const CSymbolByFrame& source, float left, float right, float top, float bottom,
                                double sine, double cosine, float g, float h);
    // The key frame's drag transforms change the terms, not the drawing: the
    // scale stretches them, the squish keeps the area, the rotation turns
    // them.
    void ScaleAboutPoint(const ShapeByFrame& twin, const CDragValues& drag) override;
    void Squish(const ShapeByFrame& twin, const CDragValues& drag) override;
    void RotateVertices(const ShapeByFrame& twin, float left, float right, float top, float bottom, double sine,
                        double cosine, float relX, float relY) override;
    // Passes the hint to the definition of a selected, editable state.
    void SetNotRotationHint(int value);
    // This transform after an outer one (same order of terms).
    CPlacementMatrix ComposeWith(const CPlacementMatrix& outer) const;
    // The four corner handles of a selected state.
    void DrawHandles(CDibSurface& surface, int noHandles, int showPoints, uint32_t color, uint32_t markerColor,
                     IntPoint origin, float zoom) const override;
    // The definition's name in the movie's label font over the box's top
    // edge: centred inside when it fits, else from the left above it.
    void DrawNameLabel(CDibSurface& surface, int left, int right, int top, int size) const;
    // Black over a light stage pixel just above the box, else white.
    static uint32_t NameLabelColor(const CDibSurface& surface, int left, int top);
    static IntPoint PlaceNameLabel(int width, int left, int right, int top);
    virtual int GetHandleRed() const { return 255; }
    virtual int GetHandleGreen() const { return 255; }
    virtual int GetHandleBlue() const { return 100; }
    virtual int GetHandleAlpha() const { return 190; }

    float m_fSx = 1.0f;
    float m_fSy = 1.0f;
    float m_fCos = 0.0f;
    float m_fSin = 0.0f;

protected:
    bool CanEditTransform() const;
    // The class tag, the per-frame block and the terms; an invalid record
    // reports "bad <class> pointer" and writes nothing.
    int SaveTagged(CRecordWriter& writer, int wholeDocument, const char* tag, const char* className);
    // The caller's matrix with the effect's terms, without the symbol's own.
    static CPlacementMatrix EffectMatrix(const ShapeDrawRequest& request, const EffectTransform& effect);
    // The matrix a draw hands on: the caller's, the effects' and the terms.
    CPlacementMatrix DrawMatrix(const ShapeDrawRequest& request, const EffectTransform& effect) const;
    // The frame around the bounds that shows the definition has effects.
    void DrawEffectMarker(CDibSurface& surface, IntPoint origin, float zoom, bool textEffects = false) const;
    // A crossed box for content the stage does not draw (placed files,
    // imported clips): `box` in the symbol's own coordinates.
    bool GetMediaBoxRect(PixelRect& rect, const CRect& box, IntPoint origin, float zoom,
                         const CPlacementMatrix& outer, float dx, float dy, int addTranslation) const;
    void DrawMediaBox(const CRect& box, const ShapeDrawRequest& request);
    // "$sx$", "$sy$", "$cos$", "$sin$" after the per-frame block; a missing
    // "$sx$" is reported in `firstClass` (a broken-apart character's reader
    // names its own class there).
    int SaveTransform(CRecordWriter& writer);
    int LoadTransform(CRecordReader& reader, const char* firstClass = "CSymbolByFrame");
};

// The name label of any definition's record over a box's top edge (the
// records that are no symbols, such as widget groups, show it too).
void DrawDefinitionNameLabel(const CShapeParent* definition, CDibSurface& surface, int left, int right, int top,
                             int size);

class ShapeWVByFrame;

// Every answer follows the drawing in the definition's glyph holder, placed
// by the symbol's translation and terms.
class CNonTextByFrame : public CSymbolByFrame {
public:
    PELLWICK_BYFRAME_KIND(CNonTextByFrame)
    int Save(CRecordWriter& writer, int wholeDocument) override;
    // The drawing: the current shape of the definition's glyph holder.
    ShapeByFrame* GetOutline() const;
    bool IsClosed() const override;
    int GetVertexCount() const override;
    CVertexByFrame* GetVertexAt(int index) const override;
    uint32_t GetOutlineColor() const override;
    // The border the drawing is drawn with (0 without a drawing).
    int GetOutlineThickness() const override;
    // The drawing's border under its border scale (0 without a drawing).
    float GetOutlineScaledBorderWidth() const
    {
        const ShapeByFrame* outline = GetOutline();
        return outline ? outline->GetScaledOutlineThickness() : 0.0f;
    }
    int GetBos() const override;
    int GetOutlineTransparency() const override;
    CGradient* GetGradient() const override;
    // The drawing's points are the instance's.
    bool HasSelectedPoints() const override
    {
        const ShapeByFrame* outline = GetOutline();
        return outline && outline->HasSelectedPoints();
    }

    // Hit tests at a stage pixel: the point is taken into the drawing's own
    // coordinates first.
    bool ContainsPoint(IntPoint point, IntPoint origin, float zoom) const override;
    int HitTestVertex(IntPoint point, IntPoint origin, float zoom) const;
    int HitTestControlPoint(IntPoint point, IntPoint origin, float zoom) const;
    int HitTestOutline(IntPoint point, IntPoint origin, float zoom) const;
    int FindVertexAt(IntPoint point, IntPoint origin, float zoom) const override
    {
        return HitTestVertex(point, origin, zoom);
    }
    int FindControlPointAt(IntPoint point, IntPoint origin, float zoom) const override
    {
        return HitTestControlPoint(point, origin, zoom);
    }
    int FindSegmentAt(IntPoint point, IntPoint origin, float zoom) const override
    {
        return HitTestOutline(point, origin, zoom);
    }
    IntPoint ToLocalPoint(IntPoint point, IntPoint origin, float zoom) const override
    {
        return ToOutline(point, origin, zoom);
    }
    // Bounds under an outer matrix; `addTranslation` maps the translation
    // (plus the offset) through it. False when there is nothing to measure.
    bool GetBoundingRect(PixelRect& rect, IntPoint origin, float zoom, const CPlacementMatrix& outer, float dx,
                         float dy, int addTranslation) const;
    bool GetBoundingRectF(PixelRect& rect, IntPoint origin, float zoom, const CPlacementMatrix& outer, float dx,
                          float dy, int addTranslation) const;
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override;
    // A placed symbol's points are its box.
    void GetPointBoundingRect(CRect& rect, CPoint origin, float zoom) const override
    {
        GetBoundingRect(rect, origin, zoom);
    }
    void GetBounds(float& left, float& top, float& right, float& bottom, CPoint origin, float zoom) const override;
    void Draw(const ShapeDrawRequest& request) override;
    void DrawHandles(CDibSurface& surface, int noHandles, int showPoints, uint32_t color, uint32_t markerColor,
                     IntPoint origin, float zoom) const override;
    int WriteSvg(std::ostream& out, int writeAll, int offsetX, int offsetY) const override;
    // A drawn shape of its own with the drawing's points taken through the
    // terms. Null when the definition carries effects, which cannot be
    // copied yet and would be lost.
    ShapeByFrame* ConvertToPlainShape() const override;
    // The transforms of a drag change the shared drawing (once per command,
    // after the instance question), from the drawing as it was before the
    // drag; the box is the drawing's own where the workers measure one.
    void Slant(const ShapeByFrame& twin, const CDragValues& drag) override;
    // The selected points go from the shared drawing (once per command, when
    // the user lets every instance change).
    void DeleteSelectedPoints(int& ok) override;
    void DeleteSelectedControlPoints(int& ok) override;
    // A drag of selected points moves them in the shared drawing, from its
    // state before the drag, by the drag taken back through the terms.
    int MoveSelectedPoints(const ShapeByFrame& reference, float dx, float dy) override;
    // A selected point of the shared drawing, on the stage where this
    // instance shows it; and put there (when every instance may change).
    bool GetSelectedPointPosition(int& found, float& x, float& y) const override;
    int MoveSelectedPointTo(float x, float y) override;
    void ScaleGradient(const ShapeByFrame& twin, const CDragValues& drag) override;
    void ScaleBitmapFill(const ShapeByFrame& twin, const CDragValues& drag) override;
    void ReshapeGradient(const ShapeByFrame& twin, float left, float right, float top, float bottom, double sine,
        double cosine, float relX, float relY) override;
    void RotateBitmapFill(const ShapeByFrame& twin, float left, float right, float top, float bottom, double sine,
        double cosine, float relX, float relY) override;
    void ShiftBitmapFill(const ShapeByFrame& twin, float dx, float dy) override;
    int Perspective(const ShapeByFrame& twin, const CPerspectiveValues& drag) override;
    void AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder, int value) override;

    // Building and editing the drawing's points. The float variants pass
    // their points as they are; integer stage points are first taken into
    // the drawing's own coordinates (then at origin 0, 0).
    void AddVertex(CVertexByFrame* vertex);
    void AddCurveVertex(float x, float y, float cx, float cy, int restart);
    void AddLineVertex(float x, float y, int restart);
    void AddCurveVertexAtScreenF(float x, float y, float cx, float cy, IntPoint origin, float zoom, int restart);
    void AddLineVertexAtScreenF(float x, float y, IntPoint origin, float zoom, int restart);
    void AddLineVertexAtScreen(IntPoint point, IntPoint origin, float zoom, int restart);
    void AddCurveVertexAtScreen(IntPoint point, IntPoint control, IntPoint origin, float zoom, int restart);
    void AddCurveVertexAtScreenFC(IntPoint point, float cx, float cy, IntPoint origin, float zoom, int restart);
    void InsertVertexAt(int index, IntPoint click, IntPoint origin, float zoom);
    void AddEndCurveVertex(int atEnd, IntPoint click, IntPoint origin, float zoom);
    void InsertVertexForParent(CVertexParent* parent);
    void SetVertexAt(int index, CVertexByFrame* vertex);
    void DeleteVertexAt(int index);
    void SetIndexMark(int mark);
    void SetWorkValue(int value) override { SetIndexMark(value); }
    void SelectVertexAt(int index) override;
    void DeleteAllVertices();
    void RemoveLastVertex();

private:
    ShapeWVByFrame* GetVectorOutline() const;
    template <class Answer>
    Answer FromOutline(Answer (ShapeByFrame::*query)() const) const;
    // Runs `work` on the drawing and its state before the drag; false when
    // refused.
    template <class Work>
    bool RedirectToDrawing(Work&& work);
    // The stage pixel in the drawing's coordinates at origin 0, 0.
    IntPoint ToOutline(IntPoint point, IntPoint origin, float zoom) const;
    // Some point of the drawing (or its curve handle) is selected and the
    // instance may be edited.
    bool DrawingHasSelected(bool (CVertexByFrame::*selected)() const) const;
    // A stage offset taken back through the terms into the drawing's own;
    // false when the terms flatten the drawing and cannot be undone.
    bool BackThroughTerms(double dx, double dy, float& localX, float& localY) const;
    template <class Measure>
    bool MeasureMoved(PixelRect& rect, const CPlacementMatrix& outer, float dx, float dy, int addTranslation,
                      Measure measure) const;
};

// The placeholder of placed SWF and FLV files: a box with its diagonals.
class CPlacedMediaByFrame : public CSymbolByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CPlacedMediaByFrame)
    bool IsPlacedInstance() const override { return true; }
    // The box in the symbol's own coordinates.
    virtual CRect GetMediaBox() const = 0;
    bool GetBoundingRect(PixelRect& rect, IntPoint origin, float zoom, const CPlacementMatrix& outer, float dx,
                         float dy, int addTranslation) const
    {
        return GetMediaBoxRect(rect, GetMediaBox(), origin, zoom, outer, dx, dy, addTranslation);
    }
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override;
    void Draw(const ShapeDrawRequest& request) override { DrawMediaBox(GetMediaBox(), request); }

protected:
};

class CSwfByFrame : public CPlacedMediaByFrame {
public:
    PELLWICK_BYFRAME_KIND(CSwfByFrame)
    void AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder, int value) override;
    // Passed to the definition of a selected, editable record.
    void ApplyParameters(const std::string& parameters);
    void ApplyEmbed(int embed);
    int GetHandleGreen() const override { return 120; }
    int GetHandleBlue() const override { return 120; }
    int GetHandleAlpha() const override { return 170; }
    int Save(CRecordWriter& writer, int wholeDocument) override;
    CRect GetMediaBox() const override;
};

class CFlvByFrame : public CPlacedMediaByFrame {
public:
    PELLWICK_BYFRAME_KIND(CFlvByFrame)
    int Save(CRecordWriter& writer, int wholeDocument) override;
    CRect GetMediaBox() const override;
    // Only the offset counts: the box from it, the video's size wide.
    void GetBoundsAt(float& left, float& top, float& right, float& bottom, float dx, float dy) const;
};

// A state laid out as a box (HTML elements, text fields): never turned,
// flipped or squished, whatever terms its record holds.
class CBoxedSymbolByFrame : public CSymbolByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CBoxedSymbolByFrame)
    bool IsPlacedInstance() const override { return true; }
    float GetSymbolScaleX() const override { return 1.0f; }
    float GetSymbolScaleY() const override { return 1.0f; }
    float GetSymbolSkew0() const override { return 0.0f; }
    float GetSymbolSkew1() const override { return 0.0f; }
    void SetSymbolScaleX(float) override {}
    void SetSymbolScaleY(float) override {}
    void SetSymbolSkew0(float) override {}
    void SetSymbolSkew1(float) override {}
    CPlacementMatrix GetPlacementMatrix() const override { return {}; }
    void FlipSelectedHorizontally(float) override {}
    void FlipSelectedVertically(float) override {}
    void ScaleSelected(const CSymbolByFrame&, float, float, float, float, float, float, float, float) override {}
    void RotateSelected(const CSymbolByFrame&, float, float, float, float, double, double, float, float) override {}
};

// An HTML element's box: its place and size the same in every key frame of
// the movie.
class CDivByFrame : public CBoxedSymbolByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CDivByFrame)
    ShapeByFrame* Clone() const override;
    void AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder, int value) override;
    void ApplyHtml(const std::string& html);
    int GetHandleGreen() const override { return 120; }
    int GetHandleBlue() const override { return 120; }
    int GetHandleAlpha() const override { return 170; }
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    float GetWidth() const { return m_fDivWidth; }
    float GetHeight() const { return m_fDivHeight; }
    void SetWidth(float width) { m_fDivWidth = width; }
    void SetHeight(float height) { m_fDivHeight = height; }
    float GetBoxWidth() const override { return m_fDivWidth; }
    float GetBoxHeight() const override { return m_fDivHeight; }
    void SetBoxWidth(float width) override { m_fDivWidth = width; }
    void SetBoxHeight(float height) override { m_fDivHeight = height; }
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override;
    void Draw(const ShapeDrawRequest& request) override;
    // Every key frame's state of this definition in the current movie.
    void SetXTranslateInAllFrames(float x);
    void SetYTranslateInAllFrames(float y);
    void SetWidthInAllFrames(float width);
    void SetHeightInAllFrames(float height);
    void ScaleAbout(float factor, float x, float y) override;
    void ScaleYAbout(float factor, float y) override;
    void StretchSelected(const CSymbolByFrame& source, float left, float right, float top, float bottom, float e,
                         float f, float g, float h) override;

    float m_fDivWidth = 0.0f;
    float m_fDivHeight = 0.0f;
};
