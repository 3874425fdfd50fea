// Per-frame records of the vector shapes: the outline in one key frame (one
// vertex per vertex definition of the shape), its border style and scale.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "model/TypedPtrArray.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeDraw.h"
#include "model/shape/ShapeParent.h"
#include "model/vertex/OutlinePoint.h"
#include "model/vertex/VertexByFrame.h"

class CDibSurface;
class CMask;
class CMovieTree;
class CNonTextByFrame;
class CZevMovieHolder;
class CShapeGroup;
class CShapeFont;

class ShapeWVByFrame : public ShapeByFrame {
public:
    PELLWICK_RUNTIME_CLASS(ShapeWVByFrame)
    ShapeWVByFrame() = default;
    // Stores the five values and adds one use to the definition.
    ShapeWVByFrame(CShapeParent* definition, uint32_t bodyColor, int borderWidth, uint32_t borderColor, int filled);
    ~ShapeWVByFrame() override;

    bool IsVectorShape() const override { return true; }
    bool HasVertices() const override { return true; }
    bool IsClosed() const override { return !m_Shape || m_Shape->m_Closed != 0; }
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    ShapeByFrame* CopyTo(ShapeByFrame& target) const override;
    // The kinds clone themselves; a plain record (tests, undo copies) clones
    // as a plain record.
    ShapeByFrame* Clone() const override
    {
        auto* copy = new ShapeWVByFrame;
        CopyTo(*copy);
        return copy;
    }

    // ---- Values ----
    int GetOutlineThickness() const override { return m_BorderThickness; }
    int GetT2() const override { return m_nTaperWidth; }
    int GetBos() const override { return m_nLineStyle; }
    int GetTaperStyle() const { return m_nLineStyle; }
    // An integer of the record for its drawing; a text's outlines get 0.
    void SetDrawVariant(int value) { m_DrawVariant = value; }
    int GetDrawVariant() const { return m_DrawVariant; }
    int GetVertexCount() const override { return m_Vertices.GetSize(); }
    int GetSecondVertexCount() const override { return m_SimplifiedVertices.GetSize(); }
    int GetOutlineTransparency() const override { return m_BorderTransparency; }
    int GetAddedPointCount() const { return m_nAddedPoints; }
    float GetSu() const override { return m_fBorderScale; }
    float GetScaledOutlineThickness() const override { return static_cast<float>(m_BorderThickness) * m_fBorderScale; }
    uint32_t GetOutlineColor() const override { return m_BorderColor; }
    void SetSu(float scale) override { m_fBorderScale = scale; }
    void SetOutlineThickness(int width) override { m_BorderThickness = width; }
    void SetBos(float style) override { m_nLineStyle = static_cast<int>(style); }
    void SetT2(float width) override { m_nTaperWidth = static_cast<int>(width); }
    void SetOutlineColor(uint32_t color) override { m_BorderColor = color; }
    void CloseShape() override;
    void OpenShape() override;

    // ---- The vertex lists ----
    CVertexByFrame* GetVertexAt(int index) const override
    {
        return m_Vertices.IsValidIndex(index) ? m_Vertices.GetAt(index) : nullptr;
    }
    CVertexByFrame* GetSimplifiedVertexAt(int index) const
    {
        return m_SimplifiedVertices.IsValidIndex(index) ? m_SimplifiedVertices.GetAt(index) : nullptr;
    }
    int FindVertex(const CVertexParent* parent) const override;
    bool HasSelectedPoints() const override
    {
        for (int i = 0; i < m_Vertices.GetSize(); ++i)
            if (const CVertexByFrame* v = m_Vertices.GetAt(i); v && (v->IsSelected() || v->IsControlSelected()))
                return true;
        return false;
    }
    CVertexByFrame* FindVertexByParent(const CVertexParent* parent) const;
    int IndexOfVertex(const CVertexByFrame* vertex) const { return vertex ? m_Vertices.Find(vertex) : -1; }
    // Fills the first empty entry, else appends.
    void AddVertex(CVertexByFrame* vertex) { m_Vertices.AddToFirstGap(vertex); }
    // Entries cut off or emptied are not destroyed.
    void SetVertexCount(int count) { m_Vertices.SetSize(count); }
    void ResetVertices(int count);
    void SetVertexAt(int index, CVertexByFrame* vertex) { m_Vertices.SetAt(index, vertex); }
    void DeleteVertices() override { DeleteAllVertices(); }
    void DeleteSecondVertices() override { DeleteSimplifiedVertices(); }
    void DeleteAllVertices();
    void DeleteSimplifiedVertices();
    // Clones of the vertices with short runs of curves merged by a cubic fit.
    void BuildSimplifiedOutline(float tolerance);
    // A clone pointing at `definition`, which receives one new vertex
    // definition per vertex.
    ShapeWVByFrame* CloneForShape(CShapeParent* definition) const override;

    // ---- Geometry and hit tests ----
    // Float extent of the flattened outline.
    using ShapeByFrame::GetBounds;
    void GetBounds(float& left, float& top, float& right, float& bottom, IntPoint origin, float zoom, float scale,
                   float m11, float m22, float m21, float m12, float ox, float oy, int fold) const;
    PixelRect GetBoundingRect(IntPoint origin, float zoom, float scale = 1.0f, float m11 = 1.0f, float m22 = 1.0f,
                              float m21 = 0.0f, float m12 = 0.0f, float ox = 0.0f, float oy = 0.0f,
                              int fold = 0) const;
    // The same with the outline translated to (x, y) in place of its own:
    // a placing measures the shared drawing without moving it.
    PixelRect GetBoundingRectAt(float x, float y, IntPoint origin, float zoom, float scale, float m11, float m22,
                                float m21, float m12, float ox = 0.0f, float oy = 0.0f,
                                bool controlPolygon = false) const;
    void GetBoundsAt(float x, float y, float& left, float& top, float& right, float& bottom, IntPoint origin,
                     float zoom, float scale, float m11, float m22, float m21, float m12, float ox = 0.0f,
                     float oy = 0.0f) const;
    // Over the control polygon.
    PixelRect GetBoundingRectF(IntPoint origin, float zoom, float scale = 1.0f, float m11 = 1.0f, float m22 = 1.0f,
                               float m21 = 0.0f, float m12 = 0.0f, float ox = 0.0f, float oy = 0.0f,
                               int fold = 0) const;
    // Under the effect transform; answers whether its overall scale is not 1.
    bool GetEffectBoundingRect(PixelRect& rect, IntPoint origin, float zoom, const ShapeDrawRequest& request) const;
    bool GetEffectControlBoundingRect(PixelRect& rect, IntPoint origin, float zoom,
                                      const ShapeDrawRequest& request) const;
    // The same under a caller matrix (a, d, b, c) and point scale: the
    // block's zoom becomes zoom times the effect scale, and the effect's
    // vertex offset and translation are written back.
    struct EffectBoxInMatrix {
        PixelRect rect{};
        IntPoint origin{};
        float zoom = 1.0f;
        float pointScale = 1.0f;
        float a = 1.0f, d = 1.0f, b = 0.0f, c = 0.0f;
        float vertexOffsetX = 0.0f, vertexOffsetY = 0.0f;
        float tx = 0.0f, ty = 0.0f;
    };
    bool GetEffectBoundingRectInMatrix(EffectBoxInMatrix& box, const ShapeDrawRequest& request) const;
    // The box a gradient fill spans when drawn by `request`, measured from
    // the view origin in the shape's own (caller-unmapped) axes.
    PixelRect GradientBox(const ShapeDrawRequest& request) const;
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override;
    // Over the vertices and control points, as the point box of a selection
    // measures the drawing.
    void GetPointBoundingRect(CRect& rect, CPoint origin, float zoom) const override;
    void GetDrawnBoundingRect(CRect& rect, const ShapeDrawRequest& request) const override;
    bool ContainsPoint(IntPoint point, IntPoint origin, float zoom) const override;
    int FindVertexAt(IntPoint point, IntPoint origin, float zoom) const override;
    int FindControlPointAt(IntPoint point, IntPoint origin, float zoom) const override;
    int FindSegmentAt(IntPoint point, IntPoint origin, float zoom) const override;
    // Point editing on the stage (bodies in ShapeWVPointEdit.cpp).
    int MoveSelectedPoints(const ShapeByFrame& reference, float dx, float dy) override;
    // The same for the drawing of a symbol placed at (placeX, placeY): the
    // points snap to the stage's grid where the symbol shows them.
    int MoveSelectedPointsPlaced(const ShapeByFrame& reference, float dx, float dy, float placeX, float placeY);
    int MoveSelectedPointTo(float x, float y) override;
    void DeleteSelectedPoints(int& ok) override;
    void DeleteSelectedControlPoints(int& ok) override;
    // The points take the new definition's vertex definitions, by place.
    void ReplaceDefinition(const CShapeParent* old, CShapeParent* replacement) override;
    // The fewest points a shape keeps: three when closed, two when open.
    static bool CanLosePoint(int count, bool closed);
    // A stage point snapped to the main window's grid when it is on, for a
    // record translated by (tx, ty).
    static void SnapPointToGrid(float& x, float& y, float tx, float ty);
    // The pixel the grid lines start from: the glyph origin while a symbol
    // is edited, else the stage's corner less the grid offset.
    static void GridOrigin(int& x, int& y);
    void GetXExtent(float& smallest, float& largest) const;
    void GetYExtent(float& smallest, float& largest) const;

    // ---- Building and editing points ----
    void AddCurveVertex(float x, float y, float cx, float cy, int restart);
    void AddLineVertex(float x, float y, int restart);
    void AddCurveVertexAtScreenF(float x, float y, float cx, float cy, IntPoint origin, float zoom, int restart);
    void AddCurveVertexAtScreenFC(IntPoint point, float cx, float cy, IntPoint origin, float zoom, int restart);
    void AddCurveVertexAtScreen(IntPoint point, IntPoint control, IntPoint origin, float zoom, int restart);
    void AddLineVertexAtScreenF(float x, float y, IntPoint origin, float zoom, int restart);
    void AddLineVertexAtScreen(IntPoint point, IntPoint origin, float zoom, int restart);
    // A vertex for a vertex definition just inserted into the definition.
    void AddVertexForParent(CVertexParent* parent);
    // A new point where the user clicked on the segment ending at `index`.
    void InsertPointOnSegment(int index, IntPoint click, IntPoint origin, float zoom, float gx = 0.0f, float gy = 0.0f);
    // A curve point added at the end (atEnd) or the start.
    void AddEndCurveVertex(int atEnd, IntPoint click, IntPoint origin, float zoom);
    void DeleteVertexAt(int index);
    // The same for a point the user deletes: bindings of bones to it go too.
    void DeletePointAndBindings(int index);
    // Deletes, last first, every point the test picks that the outline can lose.
    void DeletePointsWhere(int& ok, bool (CVertexByFrame::*selected)() const);
    void SetIndexMark(int mark) { m_WorkValue = mark; }
    void SetWorkValue(int value) override { SetIndexMark(value); }
    void InsertLineVertex(int index, float x, float y) override;
    void InsertCurveVertex(int index, float x, float y, float cx, float cy) override;
    void RemoveVertexAt(int index) override { DeletePointAndBindings(index); }
    void TruncateVertices(int count) override;
    void SelectVertexAt(int index) override
    {
        if (CVertexByFrame* v = GetVertexAt(index))
            v->Select();
    }
    void TransformVertices(float a, float b, float c, float d, float tx, float ty) override;
    void InterpolateVertices(const ShapeByFrame& from, const ShapeByFrame& to, float t) override;
    void CopyVertexPosition(const ShapeWVByFrame& source, int index, int dx, int dy, float zoom);
    void CopyControlPointPosition(const ShapeWVByFrame& source, int index, int dx, int dy, float zoom);
    void RemoveLastVertex();
    // Line to curve or back, in every key frame of the current movie.
    virtual void ConvertVertexKind(CVertexParent* parent);
    // Converts the vertex of `old` in this record (the key frames' walk).
    void ReplaceVertexParentInFrame(CVertexParent* old, CVertexParent* replacement);
    void RemoveIfEmpty(CVKeyFrame& keyFrame);
    void FlipSelectedHorizontally(float axis);
    void FlipSelectedVertically(float axis);
    void ScaleAbout(float factor, float x, float y);
    void ScaleByFactorAbout(float factor, float x, float y) override { ScaleAbout(factor, x, y); }
    void ScaleYAbout(float factor, float y);
    // The drawn kinds with fills move them along.
    virtual void StretchSelected(const ShapeWVByFrame& reference, float a, float b, float c, float d, float e,
                                 float f, float g, float h);
    void ScaleSelected(const ShapeWVByFrame& reference, float a, float b, float c, float d, float e, float f,
                       float g, float h);
    void SkewSelected(const ShapeWVByFrame& reference, float a, float b, float c, float d, float e, float f, float g,
                      float h);
    virtual void RotateSelected(const ShapeWVByFrame& reference, float a, float b, float c, float d, float s,
                                float k, float g, float h);
    void DistortSelected(const ShapeWVByFrame& reference, float a, float b, float c, float d, float e, float f,
                         float g, float h, float l, float m);
    // The key frame's transforms, each from the twin the drag began with:
    // scale and squish stretch, slant skews, rotate turns, perspective
    // distorts (1 when the twin is a drawn shape); the flips mirror the
    // selected points; a marked record scales its points and moves.
    void ScaleAboutPoint(const ShapeByFrame& twin, const CDragValues& drag) override;
    void Squish(const ShapeByFrame& twin, const CDragValues& drag) override;
    void Slant(const ShapeByFrame& twin, const CDragValues& drag) override;
    void RotateVertices(const ShapeByFrame& twin, float left, float right, float top, float bottom, double sine,
                        double cosine, float relX, float relY) override;
    int Perspective(const ShapeByFrame& twin, const CPerspectiveValues& drag) override;
    void FlipHorizontal(float x) override { FlipSelectedHorizontally(x); }
    void FlipVertical(float y) override { FlipSelectedVertically(y); }
    void ScaleAndMoveMarked(int all, float factor, float cx, float cy, float dx, float dy) override;

    // ---- Drawing and output ----
    // The border width drawn at `zoom`: scaled up above 1, down (to at least
    // 1) below it.
    static int ZoomedBorderWidth(int width, float zoom);
    // A transparency moved toward 255 by fade / 256.
    static int FadeTransparency(int transparency, int fade);
    void Draw(const ShapeDrawRequest& request) override;
    // Adds a glyph's flattened outline to a text's kept letters at `index`;
    // its rows reach `reach` pixels past the points (a border's pen).
    void KeepLetter(LetterOutlines& kept, int index, const EmitTransform& t, const OutlinePointF* points, int count,
                    int openCount, bool truncated, int factor, int reach) const;
    // What this draw paints with: the placing's look where the request
    // carries one, else the record's own.
    uint32_t DrawnBodyColor(const ShapeDrawRequest& request) const;
    uint32_t DrawnBorderColor(const ShapeDrawRequest& request) const;
    int DrawnBorderThickness(const ShapeDrawRequest& request) const;
    bool DrawnMasked(const ShapeDrawRequest& request) const;
    bool DrawnPlain(const ShapeDrawRequest& request) const { return request.look && request.look->plainFill; }
    bool DrawnStateFlag(const ShapeDrawRequest& request) const
    {
        return request.look ? request.look->drawState != 0 : GetDrawStateFlag();
    }
    void DrawHandles(CDibSurface& surface, int skip, int showUnselected, uint32_t color, uint32_t unselectedColor,
                     IntPoint origin, float zoom) const override;
    // One SVG path element; answers 1.
    int WriteSvg(std::ostream& out, int writeAll, int offsetX, int offsetY) const override;

    int m_nLineStyle = 0;
    int m_nTaperWidth = 2;
    int m_nAddedPoints = 0;
    int m_DrawVariant = 0;
    float m_fBorderScale = 1.0f;
    CTypedPtrArray<CVertexByFrame> m_Vertices;
    CTypedPtrArray<CVertexByFrame> m_SimplifiedVertices;

protected:
    // The vector block after the class tag and the base block.
    int SaveVectorFields(CRecordWriter& writer);
    // "$nv$", the number of vertices, then each vertex's record.
    int SaveVertices(CRecordWriter& writer);
    bool LoadVectorFields(CRecordReader& reader, const char* className);
    // The selected-point test of the transforms.
    bool PointCounts(int index) const;
    bool ControlCounts(int index) const;
    template <class Map>
    void TransformSelected(const ShapeWVByFrame& reference, Map map);
    // Emits the closed outline as the hit tests see it.
    int EmitForHitTest(IntPoint origin, float zoom, OutlinePoint* points) const;
    // The stage range of one coordinate of the points, never empty.
    template <typename Coordinate>
    void GetExtent(Coordinate coordinate, float offset, float& smallest, float& largest) const;
};

// Defines Clone of a per-frame kind through its CopyTo.
#define PELLWICK_VECTOR_KIND(name)                                     \
    PELLWICK_RUNTIME_CLASS(name)                                       \
    ShapeByFrame* Clone() const override                               \
    {                                                                  \
        auto* copy = new name;                                         \
        CopyTo(*copy);                                                 \
        return copy;                                                   \
    }

class NSidedByFrame : public ShapeWVByFrame {
public:
    PELLWICK_VECTOR_KIND(NSidedByFrame)
    bool IsNSided() const override { return true; }
    // A bitmap-filled shape's row shows a picture, any other a drawn shape.
    void AddToMovieTree(CMovieTree& tree, HTREEITEM parent, CObject* owner, CZevMovieHolder* holder,
                        int value) override;
    NSidedByFrame() = default;
    NSidedByFrame(CShapeParent* definition, uint32_t bodyColor, int borderWidth, uint32_t borderColor, int filled)
        : ShapeWVByFrame(definition, bodyColor, borderWidth, borderColor, filled)
    {
    }
    ~NSidedByFrame() override;
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    ShapeByFrame* CopyTo(ShapeByFrame& target) const override;
    // A copy showing `definition` whose bones show new bones definitions.
    ShapeWVByFrame* CloneForShape(CShapeParent* definition) const override;
    // A new non-text symbol holding this outline, its instance placed at the
    // outline's top-left corner; the caller puts the instance in place of
    // this state. `ask` is set until the user was asked (once per command)
    // whether the shape in the other key frames becomes the symbol too;
    // `answer` keeps the reply.
    ShapeByFrame* BuildSymbolInstance(int& ask, int& answer) override;
    bool CanHaveBones() const override { return true; }
    void ScaleNSided(float factor, float x, float y) override { ScaleAbout(factor, x, y); }
    void RotateNSided(double sine, double cosine, float x, float y) override;
    void ResetNSidedA() override
    {
        ClearOutlineVertices();
        BuildOutlineVertices();
    }
    void DeleteNSidedVertices() override { ClearOutlineVertices(); }
    int GetNSidedVertexCount() const override { return GetOutlineVertexCount(); }
    CVertexByFrame* GetNSidedVertexAt(int index) const override { return GetOutlineVertexAt(index); }
    void CopyGradientFrom(const ShapeByFrame& other) override;
    void CopyGradientTransform(const ShapeByFrame& other) override;
    void MoveGradient(float dx, float dy) override;
    int ApplyToSelectedSkeleton(const std::function<void(CSkeleton&)>& apply) override;
    CGradient* GetGradient() const override { return m_pGradient; }
    void SetGradient(CGradient* gradient) override;
    CSkeleton* GetSkeleton() const override { return m_pSkeleton; }
    // Takes the skeleton; the one held before is destroyed.
    void SetSkeleton(CSkeleton* skeleton) override;
    bool HasSkeleton() const override { return m_pSkeleton != nullptr; }
    int CreateSkeleton() override;
    int DeleteSkeleton() override;
    float GetBsx() const override { return m_fBitmapScaleX; }
    float GetBsy() const override { return m_fBitmapScaleY; }
    float GetBco() const override { return m_fBitmapSkew0; }
    float GetBsi() const override { return m_fBitmapSkew1; }
    float GetFillBitmapX() const override { return m_fBitmapX; }
    float GetFillBitmapY() const override { return m_fBitmapY; }
    void SetBsx(float v) override { m_fBitmapScaleX = v; }
    void SetBsy(float v) override { m_fBitmapScaleY = v; }
    void SetBco(float v) override { m_fBitmapSkew0 = v; }
    void SetBsi(float v) override { m_fBitmapSkew1 = v; }
    void SetFillBitmapX(float v) override { m_fBitmapX = v; }
    void SetFillBitmapY(float v) override { m_fBitmapY = v; }
    // Fill transforms of a drag, from the twin's values.
    void ScaleGradient(const ShapeByFrame& twin, const CDragValues& drag) override;
    void ScaleBitmapFill(const ShapeByFrame& twin, const CDragValues& drag) override;
    void ReshapeGradient(const ShapeByFrame& twin, float left, float right, float top, float bottom, double sine,
                         double cosine, float centreX, float centreY) override;
    void RotateBitmapFill(const ShapeByFrame& twin, float left, float right, float top, float bottom, double sine,
                          double cosine, float fx, float fy) override;
    void ShiftBitmapFill(const ShapeByFrame& twin, float dx, float dy) override;
    // The points, then the bitmap fill (or, turning, the gradient).
    void StretchSelected(const ShapeWVByFrame& reference, float a, float b, float c, float d, float e, float f,
                         float g, float h) override;
    void RotateSelected(const ShapeWVByFrame& reference, float a, float b, float c, float d, float s, float k,
                        float g, float h) override;

    // ---- The tapered line and drawing ----
    // Appends the band of an open outline drawn with a tapered line style:
    // one entry per vertex along the first side, then back along the other.
    // Nothing for a closed outline or fewer than two vertices.
    void BuildOutlineVertices();
    void ClearOutlineVertices();
    int GetOutlineVertexCount() const { return m_OutlineVertices.GetSize(); }
    CVertexByFrame* GetOutlineVertexAt(int index) const
    {
        return m_OutlineVertices.IsValidIndex(index) ? m_OutlineVertices.GetAt(index) : nullptr;
    }
    // Half the band's width at position p along n vertices; `last` is kept
    // for line styles without a width rule.
    double TaperHalfWidth(double p, int n, double& last) const;
    // The outline, the skeleton's bones, then the tapered band.
    void Draw(const ShapeDrawRequest& request) override;
    // Marks the cells the outline covers.
    void DrawFootprint(CShapeFootPrint& grid, CPoint origin) override;
    // A grey square on every point and control point.
    void DrawPointMarkers(CDibSurface& surface, IntPoint origin, float zoom) const;

    float m_fBitmapScaleX = 1.0f;
    float m_fBitmapScaleY = 1.0f;
    float m_fBitmapSkew0 = 0.0f;
    float m_fBitmapSkew1 = 0.0f;
    float m_fBitmapX = 0.0f;
    float m_fBitmapY = 0.0f;
    CGradient* m_pGradient = nullptr;
    // The bones laid over the shape, owned.
    CSkeleton* m_pSkeleton = nullptr;
    // The tapered band, owned; empty outside a draw or a tween build.
    CTypedPtrArray<CVertexByFrame> m_OutlineVertices;

protected:
    bool LoadBitmapMatrix(CRecordReader& reader);
    void SaveBitmapMatrix(CRecordWriter& writer) const;
};

class CShapeWHoleByFrame : public ShapeWVByFrame {
public:
    PELLWICK_VECTOR_KIND(CShapeWHoleByFrame)
    using ShapeWVByFrame::ShapeWVByFrame;
    // No record of its own.
    int Save(CRecordWriter&, int) override { return 1; }
    int Load(CRecordReader&) override { return 1; }
    // The definition's closed flag stays.
    void CloseShape() override {}
    void OpenShape() override {}
};

// A bone in one key frame: white, unfilled, bordered 1 pixel black, held by
// a skeleton. Each segment draws as a two-coloured kite.
class CBonesByFrame : public ShapeWVByFrame {
public:
    PELLWICK_VECTOR_KIND(CBonesByFrame)
    CBonesByFrame() : CBonesByFrame(nullptr) {}
    explicit CBonesByFrame(CShapeParent* definition) : ShapeWVByFrame(definition, 0xFFFFFF, 1, 0, 0) {}
    // "$bs$", the definition's index among the bones definitions, the
    // translation and the vertices; colours and styles are not kept.
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;

    // The kite of the segment from s to e at `zoom`: its widest point lies
    // 8 x zoom from s (the middle of a shorter segment), where it is as wide
    // as that distance; side1 and side2 are its two outer corners.
    static void KiteCorners(float sx, float sy, float ex, float ey, float zoom, IntPoint& side1, IntPoint& side2);
    // Outside the rotation-joint step bones always draw faded.
    static int BoneFade(int fade) { return static_cast<int>(0.3 * 255 + 0.7 * fade); }
    void Draw(const ShapeDrawRequest& request) override;
    // Bone points show as triangles; none while rotation joints are chosen.
    void DrawHandles(CDibSurface& surface, int skip, int showUnselected, uint32_t color, uint32_t pointColor,
                     IntPoint origin, float zoom) const override;
    // A triangle on each bone point a selected shape point follows, coloured
    // by whether it is the first anchor, the second or both.
    void DrawBindingMarkers(CDibSurface& surface, IntPoint origin, float zoom) const override;
    // A copy showing a new bones definition "B<n>" on top of the movie's
    // bones definitions.
    ShapeByFrame* DuplicateWithNewDefinition() const override;
    // Lists the definition among the movie's bones definitions gathered for
    // a partial write: every time, or only when it is not listed yet.
    void CollectDefinition(CZevMovie& movie) const override;
    void CollectDefinitionOnce(CZevMovie& movie) const override;
};

// A character outline and its metrics.
class CCharGlyph : public ShapeWVByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CCharGlyph)
    CCharGlyph() = default;
    CCharGlyph(CShapeParent* definition, int letter, uint32_t bodyColor, int borderWidth, uint32_t borderColor,
               int filled)
        : ShapeWVByFrame(definition, bodyColor, borderWidth, borderColor, filled), m_nLetter(letter)
    {
    }
    ShapeByFrame* Clone() const override;
    bool IsCharGlyph() const override { return true; }
    bool IsMasked() const override { return m_bDrawMasked != 0; }
    bool IsMask() const override { return false; }
    CCharGlyph* SetDrawMasked(int value)
    {
        m_bDrawMasked = value;
        return this;
    }
    void SetGlyphValue(int value) override { SetDrawMasked(value); }
    // The half extents measured again from the outline, and read.
    void RebuildCharGlyph() override
    {
        m_bExtentsCached = 0;
        ComputeHalfExtents();
    }
    void GetCharGlyphPair(float& x, float& y) const override { GetHalfExtents(x, y); }
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    void ComputeHalfExtents();
    void GetHalfExtents(float& x, float& y) const
    {
        x = m_fHalfWidth;
        y = m_fHalfHeight;
    }
    int GetCodePoint() const { return m_nCodePoint != -1 ? m_nCodePoint : m_nLetter; }
    // The letter and name follow from the code unit through the code page.
    void SetCodePoint(int codeUnit);

    int m_bExtentsCached = 0;
    float m_fHalfWidth = 0.0f;
    float m_fHalfHeight = 0.0f;
    int m_bMark = 0;
    int m_bDrawMasked = 0;
    int m_nLetter = 0;
    int m_nCodePoint = -1;
    float m_fWidth = 0.0f;
    float m_fMinY = 0.0f;
    float m_fMaxY = 0.0f;
    std::string m_strName;

protected:
    void CopyCharacterTo(CCharGlyph& target) const;
    // The record after the class tag; `definitions` resolves "$p$".
    bool LoadBody(CRecordReader& reader, const char* className);
    int SaveBody(CRecordWriter& writer, int index);
};

class CLibFontCharGlyph : public CCharGlyph {
public:
    PELLWICK_RUNTIME_CLASS(CLibFontCharGlyph)
    using CCharGlyph::CCharGlyph;
    ShapeByFrame* Clone() const override;
    // "$lgs$": the definition is named by its place in the font's own list.
    int SaveGlyph(CRecordWriter& writer, const CShapeFont& font);
    int LoadGlyph(CRecordReader& reader, const CShapeFont& font);
};

// The outline a non-text symbol shows.
class CNonTextGlyph : public NSidedByFrame {
public:
    PELLWICK_VECTOR_KIND(CNonTextGlyph)
    using NSidedByFrame::NSidedByFrame;
    bool IsNonTextGlyph() const override { return true; }
    bool IsGlyphParent() const override { return true; }
    bool IsMasked() const override { return m_bDrawMasked != 0; }
    bool IsMask() const override { return false; }
    bool CanHaveBones() const override { return false; }
    CNonTextGlyph* SetDrawMasked(int value)
    {
        m_bDrawMasked = value;
        return this;
    }
    void SetGlyphValue(int value) override { SetDrawMasked(value); }
    int Save(CRecordWriter& writer, int wholeDocument) override;
    int Load(CRecordReader& reader) override;
    // Converts the first vertex of `parent` in this outline only.
    void ConvertVertexKind(CVertexParent* parent) override;
    // Moves the outline's box to its own origin; the symbol instance takes
    // the offset.
    void NormalizeGlyphOrigin(ShapeByFrame& symbol);

    int m_bDrawMasked = 0;
};
