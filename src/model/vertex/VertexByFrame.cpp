/*
 * Holds a point's position in one frame, unzoomed and relative to an origin, and moves, scales,
 * hit-tests, emits, draws, copies and stores it. Curve vertices add a control point that is taken
 * through the same steps as the end point. The restart mark and the selection in all frames live
 * in the CVertexParent, so a change there shows in other vertices pointing at it. Emitting and
 * drawing must follow the outline's order, because a curve starts at the pen the vertex before it
 * left. Saving replaces the parent pointer by its index in the CShapeParent, and loading looks the
 * pointer up again.
 */
#include "model/vertex/VertexByFrame.h"

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/MainFrameState.h"
#include "model/shape/ShapeParent.h"
#include "model/vertex/VertexParent.h"
#include "render/surface/DibSurface.h"

// ---- Base ----

CVertexByFrame::CVertexByFrame(CVertexParent* parent, float x, float y) : m_fX(x), m_fY(y), m_pParent(parent) {}

CVertexByFrame::~CVertexByFrame() = default;

// A negative index from the lookup is not tested here; WriteHead reports it and the save returns
// 0.
int CVertexByFrame::Save(CRecordWriter& writer, const CShapeParent& definition) const
{
    return SaveWithIndex(writer, definition.FindVertexParent(m_pParent));
}

bool CVertexByFrame::IsRestart() const
{
    return m_pParent && m_pParent->IsRestart();
}

// True through either of two flags: the vertex's own, or the one its definition holds for all
// frames. Code that reads m_bSelected alone misses the second.
bool CVertexByFrame::IsSelected() const
{
    return m_bSelected || (m_pParent && m_pParent->m_bSelectedInAllFrames);
}

// The own flag is cleared because the definition's flag now covers this frame too. Without a
// definition the vertex simply ends up unselected.
void CVertexByFrame::SelectInAllFrames()
{
    m_bSelected = 0;
    if (m_pParent)
        m_pParent->m_bSelectedInAllFrames = 1;
}

// Clears the shared flag as well, or IsSelected would go on answering true; this ends the
// selection in the other frames too.
void CVertexByFrame::Deselect()
{
    m_bSelected = 0;
    if (m_pParent)
        m_pParent->m_bSelectedInAllFrames = 0;
}

// The distance comes in stage pixels, so 10 pixels at zoom 2 move the point by 5. The zoom must
// not be 0.
void CVertexByFrame::MoveBy(int dx, int dy, float zoom)
{
    m_fX += static_cast<float>(dx) / zoom;
    m_fY += static_cast<float>(dy) / zoom;
}

// The same as c + (x - c) × factor, written as a change to the old value. With x = 10, cx = 4 and
// factor 1.5: 10 + 6 × 0.5 = 13. Factor 1 adds nothing.
void CVertexByFrame::ScaleAbout(float factor, float cx, float cy)
{
    m_fX = m_fX + (m_fX - cx) * (factor - 1.0f);
    m_fY = m_fY + (m_fY - cy) * (factor - 1.0f);
}

// Covers the base fields only; subclasses copy what they add. The definition pointer is shared,
// not duplicated.
void CVertexByFrame::CopyTo(CVertexByFrame& target) const
{
    target.m_pParent = m_pParent;
    target.m_fX = m_fX;
    target.m_fY = m_fY;
    target.m_bSelected = m_bSelected;
}

// Half the side of the square in stage pixels. Above zoom 3 it grows with the zoom and enlarge has
// no effect: zoom 10 gives int(3.3) = 3 times the area setting. Up to zoom 3 it is the setting
// itself, or three times that when enlarged.
int PointHitHalfSize(float zoom, int enlarge)
{
    const int area = GetMainFrameState().m_PointSelectionArea;
    if (zoom > 3.0f)
        return static_cast<int>(zoom * 0.33f) * area;
    return enlarge ? 3 * area : area;
}

// The left and top edges belong to the square, the right and bottom ones do not: cx = 10 and h = 3
// accept x from 7 to 12. With h = 0 nothing is hit.
bool HitSquare(IntPoint stage, int cx, int cy, int h)
{
    return cx - h <= stage.x && stage.x < cx + h && cy - h <= stage.y && stage.y < cy + h;
}

// The shift (dx, dy) is in stage pixels and so is added after zooming and rounding.
bool CVertexByFrame::HitTest(IntPoint stage, int dx, int dy, IntPoint origin, float zoom, int enlarge) const
{
    const int cx = origin.x + RoundPixel(m_fX * zoom) + dx;
    const int cy = origin.y + RoundPixel(m_fY * zoom) + dy;
    return HitSquare(stage, cx, cy, PointHitHalfSize(zoom, enlarge));
}

namespace {

// The "$p$" reference of a vertex record: a filled entry of the definition.
bool ReadParent(CRecordReader& reader, const CShapeParent& definition, CVertexParent*& parent)
{
    reader.SetClass("CVertexByFrame");
    int index = 0;
    if (!reader.Int(index, "$p$", "$parent$", "$parent$"))
        return false;
    // The range test comes before the lookup, and an empty entry is refused just like a bad index.
    // The result may be set to null on failure, which is why the Load methods pass a local and
    // assign m_pParent only on success.
    parent = index >= 0 && index < definition.GetVertexParentCount() ? definition.GetVertexParentAt(index) : nullptr;
    if (!parent)
        return reader.BadValue("$p$");
    return true;
}

// Writes what line and curve records have in common, in the order in which Load reads it: $p$,
// $x$, $y$. The tag goes out before the index is tested, so after a failure the record has been
// begun already and the caller must give up the save.
bool WriteHead(CRecordWriter& writer, const CVertexByFrame& vertex, int index, const char* tag, const char* kind)
{
    writer.Tag(tag);
    if (index < 0) {
        writer.ReportProblem(std::string(kind) + ": finding index for m_pVertexParent, Index < 0");
        return false;
    }
    writer.Int("$p$", index);
    writer.Real("$x$", vertex.m_fX);
    writer.Real("$y$", vertex.m_fY);
    return true;
}

// Writes without testing for room; callers must hold back at kOutlinePointLimit, which leaves
// space for the 16 points a curve can add.
void AppendPoint(OutlinePoint* out, int& count, IntPoint p, int restart)
{
    out[count].x = p.x;
    out[count].y = p.y;
    out[count].restart = restart;
    out[count].edge = 1;
    ++count;
}

// Keeps the fraction, narrowed to float; rounding is left to PlaceOutline.
void AppendPointF(OutlinePointF* out, int& count, double x, double y, int restart)
{
    out[count].x = static_cast<float>(x);
    out[count].y = static_cast<float>(y);
    out[count].restart = restart;
    out[count].edge = 1;
    ++count;
}

// Curves flatten to at most 2^4 points.
int ClampDepth(int depth)
{
    return depth < 0 ? 0 : (depth > 4 ? 4 : depth);
}

}  // namespace

// ---- Line vertices ----

CLineVertexByFrame::CLineVertexByFrame(CVertexParent* parent, IntPoint stage, IntPoint origin, float zoom)
    : CVertexByFrame(parent, static_cast<float>(stage.x - origin.x) / zoom, static_cast<float>(stage.y - origin.y) / zoom)
{
}

// The reverse of the drawing step: a stage x of 130 with origin 100 and zoom 2 is stored as 15.
// Taking floats, it keeps fractions of a stage pixel.
CLineVertexByFrame::CLineVertexByFrame(CVertexParent* parent, float stageX, float stageY, IntPoint origin, float zoom)
    : CVertexByFrame(parent, (stageX - static_cast<float>(origin.x)) / zoom, (stageY - static_cast<float>(origin.y)) / zoom)
{
}

// The pen gets the rounded position, so a curve that follows starts on the very point appended
// here.
int CLineVertexByFrame::EmitPoints(IntPoint& pen, const EmitTransform& t, OutlinePoint* out, int& count) const
{
    const int restart = IsRestart() ? 1 : 0;
    pen = t.MapRounded(m_fX, m_fY);
    AppendPoint(out, count, pen, restart);
    return restart;
}

// The pen stays unrounded here, so a curve that follows joins at the fractional position.
int CLineVertexByFrame::EmitPointsF(float& penX, float& penY, const EmitTransform& t, OutlinePointF* out,
                                    int& count) const
{
    const int restart = IsRestart() ? 1 : 0;
    double x = 0, y = 0;
    t.Map(m_fX, m_fY, x, y);
    AppendPointF(out, count, x, y, restart);
    penX = static_cast<float>(x);
    penY = static_cast<float>(y);
    return restart;
}

int CLineVertexByFrame::EmitControlPolygon(const EmitTransform& t, OutlinePoint* out, int& count) const
{
    const int restart = IsRestart() ? 1 : 0;
    AppendPoint(out, count, t.MapUnscaled(m_fX, m_fY), restart);
    return restart;
}

int CLineVertexByFrame::SaveWithIndex(CRecordWriter& writer, int parentIndex) const
{
    // Tested before anything is written, so a vertex refused here leaves no part of a record
    // behind.
    if (m_nValid != 1) {
        writer.ReportProblem("bad CLineVertexByFrame pointer");
        return 0;
    }
    if (!WriteHead(writer, *this, parentIndex, "$pl$", "CLineVertexByFrame"))
        return 0;
    // The single writes are not checked one by one; a failure among them shows in this answer.
    return writer.Ok() ? 1 : 0;
}

// Returns 0 at the first field that fails. Fields read before it keep their new values, so after a
// failure the vertex may be partly filled.
int CLineVertexByFrame::Load(CRecordReader& reader, const CShapeParent& definition)
{
    CVertexParent* parent = nullptr;
    if (!ReadParent(reader, definition, parent))
        return 0;
    m_pParent = parent;
    if (!reader.Float(m_fX, "$x$", "$xpoint$", "$xpoint$") || !reader.Float(m_fY, "$y$", "$ypoint$", "$ypoint$"))
        return 0;
    reader.SetClass("CLineVertexByFrame");
    return 1;
}

void CLineVertexByFrame::Draw(CDibSurface& surface, IntPoint& pen, IntPoint origin, float zoomX, float zoomY) const
{
    const IntPoint p{origin.x + RoundPixel(m_fX * zoomX), origin.y + RoundPixel(m_fY * zoomY)};
    surface.LineTo(p.x, p.y);
    pen = p;
}

// The copy is allocated with new, and the caller has to take charge of it.
CVertexByFrame* CLineVertexByFrame::Clone() const
{
    auto* copy = new CLineVertexByFrame;
    CopyTo(*copy);
    return copy;
}

// Makes a curve with the same end point. The control point is expected in the vertex's own
// coordinates, not in stage pixels, and is stored without conversion.
CVertexByFrame* CLineVertexByFrame::ConvertKind(CVertexParent* parent, float cx, float cy) const
{
    auto* curve = new CSplineVertexByFrame;
    CopyTo(*curve);
    // Must follow CopyTo, which has just put the old definition into the new vertex.
    curve->SetParent(parent);
    curve->m_fControlX = cx;
    curve->m_fControlY = cy;
    return curve;
}

// CopyTo does not know the second position, so it is copied here; a field added to this class
// needs its own line too.
CVertexByFrame* CLineVertexByFrame2::Clone() const
{
    auto* copy = new CLineVertexByFrame2;
    CopyTo(*copy);
    copy->m_fX2 = m_fX2;
    copy->m_fY2 = m_fY2;
    return copy;
}

CVertexByFrame* CT1LineVertexByFrame::Clone() const
{
    auto* copy = new CT1LineVertexByFrame;
    CopyTo(*copy);
    return copy;
}

CVertexByFrame* CT2LineVertexByFrame::Clone() const
{
    auto* copy = new CT2LineVertexByFrame;
    CopyTo(*copy);
    return copy;
}

// ---- Curve vertices ----

CSplineVertexByFrame::CSplineVertexByFrame(CVertexParent* parent, IntPoint stage, IntPoint control, IntPoint origin,
                                           float zoom)
    : CVertexByFrame(parent, static_cast<float>(stage.x - origin.x) / zoom, static_cast<float>(stage.y - origin.y) / zoom),
      m_fControlX(static_cast<float>(control.x - origin.x) / zoom),
      m_fControlY(static_cast<float>(control.y - origin.y) / zoom)
{
}

// The end point comes in whole stage pixels while the control point may lie between them; both are
// taken back to unzoomed coordinates in the same way.
CSplineVertexByFrame::CSplineVertexByFrame(CVertexParent* parent, IntPoint stage, float controlX, float controlY,
                                           IntPoint origin, float zoom)
    : CVertexByFrame(parent, static_cast<float>(stage.x - origin.x) / zoom, static_cast<float>(stage.y - origin.y) / zoom),
      m_fControlX((controlX - static_cast<float>(origin.x)) / zoom),
      m_fControlY((controlY - static_cast<float>(origin.y)) / zoom)
{
}

CSplineVertexByFrame::CSplineVertexByFrame(CVertexParent* parent, float stageX, float stageY, float controlX,
                                           float controlY, IntPoint origin, float zoom)
    : CVertexByFrame(parent, (stageX - static_cast<float>(origin.x)) / zoom, (stageY - static_cast<float>(origin.y)) / zoom),
      m_fControlX((controlX - static_cast<float>(origin.x)) / zoom),
      m_fControlY((controlY - static_cast<float>(origin.y)) / zoom)
{
}

// The control point has its own pair of flags, independent of those of the end point.
bool CSplineVertexByFrame::IsControlSelected() const
{
    return m_bControlSelected || (m_pParent && m_pParent->m_bControlSelectedInAllFrames);
}

// Flattens the curve from the pen to the vertex, so the pen must hold the previous end on entry,
// in the same transformed space.
int CSplineVertexByFrame::EmitPoints(IntPoint& pen, const EmitTransform& t, OutlinePoint* out, int& count) const
{
    const int restart = IsRestart() ? 1 : 0;
    const IntPoint end = t.MapRounded(m_fX, m_fY);
    double cx = 0, cy = 0;
    t.Map(m_fControlX, m_fControlY, cx, cy);
    SubdividedPoint points[30];
    int n = 0;
    Subdivide(t.scale, ClampDepth(t.depth), static_cast<int>(t.factor), pen.x, pen.y, cx, cy, end.x, end.y, points, n);
    for (int i = 0; i < n; ++i)
        AppendPoint(out, count, {PixelOf(points[i].x + 0.5), PixelOf(points[i].y + 0.5)}, restart);
    pen = end;
    // The restart counts only when the halving produced a point to carry it.
    return restart && n > 0 ? 1 : 0;
}

// Shared body of the two float emitters, which differ only in the splitting function handed in as
// sub. Being a template defined in a source file, it can be used from here only, unless
// instantiated explicitly.
template <class Sub>
int CSplineVertexByFrame::EmitCurveF(float& penX, float& penY, const EmitTransform& t, OutlinePointF* out,
                                     int& count, Sub sub) const
{
    const int restart = IsRestart() ? 1 : 0;
    double ex = 0, ey = 0, cx = 0, cy = 0;
    t.Map(m_fX, m_fY, ex, ey);
    t.Map(m_fControlX, m_fControlY, cx, cy);
    SubdividedPoint points[30];
    int n = 0;
    sub(t.scale, ClampDepth(t.depth), static_cast<int>(t.factor), penX, penY, cx, cy, ex, ey, points, n);
    for (int i = 0; i < n; ++i)
        AppendPointF(out, count, points[i].x, points[i].y, restart);
    // Takes the mapped end rather than the last flattened point, so the next segment starts from
    // the vertex itself.
    penX = static_cast<float>(ex);
    penY = static_cast<float>(ey);
    return restart && n > 0 ? 1 : 0;
}

int CSplineVertexByFrame::EmitPointsF(float& penX, float& penY, const EmitTransform& t, OutlinePointF* out,
                                      int& count) const
{
    return EmitCurveF(penX, penY, t, out, count, &CAntiAlias::Subdivide);
}

// Differs from EmitPointsF only in when the first split is made, so a small curve can get more
// points here.
int CSplineVertexByFrame::EmitPointsFineF(float& penX, float& penY, const EmitTransform& t, OutlinePointF* out,
                                          int& count) const
{
    return EmitCurveF(penX, penY, t, out, count, &CAntiAlias::SubdivideFine);
}

// Adds two records, control point first and then the end point, without flattening. Both carry the
// restart mark, and room for both is needed.
int CSplineVertexByFrame::EmitControlPolygon(const EmitTransform& t, OutlinePoint* out, int& count) const
{
    const int restart = IsRestart() ? 1 : 0;
    AppendPoint(out, count, t.MapUnscaled(m_fControlX, m_fControlY), restart);
    AppendPoint(out, count, t.MapUnscaled(m_fX, m_fY), restart);
    return restart;
}

// Uses the same square as HitTest, so end point and control point are equally easy to pick.
bool CSplineVertexByFrame::HitTestControl(IntPoint stage, int dx, int dy, IntPoint origin, float zoom,
                                          int enlarge) const
{
    const int cx = origin.x + RoundPixel(m_fControlX * zoom) + dx;
    const int cy = origin.y + RoundPixel(m_fControlY * zoom) + dy;
    return HitSquare(stage, cx, cy, PointHitHalfSize(zoom, enlarge));
}

int CSplineVertexByFrame::SaveWithIndex(CRecordWriter& writer, int parentIndex) const
{
    if (m_nValid != 1) {
        writer.ReportProblem("bad CSplineVertexByFrame pointer");
        return 0;
    }
    if (!WriteHead(writer, *this, parentIndex, "$ps$", "CSplineVertexByFrame"))
        return 0;
    // The control point follows the shared head; Load reads the fields in this order.
    writer.Real("$xc$", m_fControlX);
    writer.Real("$yc$", m_fControlY);
    return writer.Ok() ? 1 : 0;
}

int CSplineVertexByFrame::Load(CRecordReader& reader, const CShapeParent& definition)
{
    CVertexParent* parent = nullptr;
    if (!ReadParent(reader, definition, parent))
        return 0;
    // Set before the coordinates are read, so it stays changed even if one of them then fails.
    m_pParent = parent;
    if (!reader.Float(m_fX, "$x$", "$xpoint$", "$xpoint$") || !reader.Float(m_fY, "$y$", "$ypoint$", "$ypoint$"))
        return 0;
    reader.SetClass("CSplineVertexByFrame");
    return reader.Float(m_fControlX, "$xc$", "$xcontrol$", "$xcontrol$") &&
                   reader.Float(m_fControlY, "$yc$", "$ycontrol$", "$ycontrol$")
               ? 1
               : 0;
}

// Cuts the zoomed offset toward zero before adding the origin: 10.7 gives origin.x + 10.
int CSplineVertexByFrame::GetControlStageX(IntPoint origin, float zoom) const
{
    return origin.x + static_cast<int>(m_fControlX * zoom);
}

int CSplineVertexByFrame::GetControlStageY(IntPoint origin, float zoom) const
{
    return origin.y + static_cast<int>(m_fControlY * zoom);
}

// Drops the flag of this frame in favour of the definition's, as SelectInAllFrames does for the
// end point.
void CSplineVertexByFrame::SelectControlInAllFrames()
{
    m_bControlSelected = 0;
    if (m_pParent)
        m_pParent->m_bControlSelectedInAllFrames = 1;
}

// Both flags have to go, since IsControlSelected accepts either one.
void CSplineVertexByFrame::DeselectControl()
{
    m_bControlSelected = 0;
    if (m_pParent)
        m_pParent->m_bControlSelectedInAllFrames = 0;
}

// The control point moves by the same amount as the end point, which keeps their relative
// position. A caller going through the base version alone would change the curve's bend.
void CSplineVertexByFrame::MoveBy(int dx, int dy, float zoom)
{
    CVertexByFrame::MoveBy(dx, dy, zoom);
    m_fControlX += static_cast<float>(dx) / zoom;
    m_fControlY += static_cast<float>(dy) / zoom;
}

void CSplineVertexByFrame::ScaleAbout(float factor, float cx, float cy)
{
    // The base call changes only the end point, and both use the same centre; with different
    // centres the control point would drift away from it.
    CVertexByFrame::ScaleAbout(factor, cx, cy);
    m_fControlX = m_fControlX + (m_fControlX - cx) * (factor - 1.0f);
    m_fControlY = m_fControlY + (m_fControlY - cy) * (factor - 1.0f);
}

void CSplineVertexByFrame::ScaleY(float factor)
{
    CVertexByFrame::ScaleY(factor);
    m_fControlY *= factor;
}

// Only the y values change: a control y of 20 about cy = 10 with factor 0.5 becomes 20 + 10 ×
// (-0.5) = 15.
void CSplineVertexByFrame::ScaleYAbout(float factor, float cy)
{
    CVertexByFrame::ScaleYAbout(factor, cy);
    m_fControlY = m_fControlY + (m_fControlY - cy) * (factor - 1.0f);
}

void CSplineVertexByFrame::ScaleX(float factor)
{
    CVertexByFrame::ScaleX(factor);
    m_fControlX *= factor;
}

// Changes the control point alone; the end point and the selection stay as they are. The zoom must
// not be 0.
void CSplineVertexByFrame::SetControlFromStage(IntPoint stage, IntPoint origin, float zoom)
{
    m_fControlX = static_cast<float>(stage.x - origin.x) / zoom;
    m_fControlY = static_cast<float>(stage.y - origin.y) / zoom;
}

void CSplineVertexByFrame::Draw(CDibSurface& surface, IntPoint& pen, IntPoint origin, float zoomX, float zoomY) const
{
    const IntPoint end{origin.x + RoundPixel(m_fX * zoomX), origin.y + RoundPixel(m_fY * zoomY)};
    const double cx = origin.x + static_cast<double>(m_fControlX) * zoomX;
    const double cy = origin.y + static_cast<double>(m_fControlY) * zoomY;
    SubdividedPoint points[30];
    int n = 0;
    // The halving takes a single scale, hence the mean of the two zooms. Zooms 2 and 4 give 3, so
    // pieces whose box is below 12 pixels are not split; up to a mean of 1 the limit is 8.
    Subdivide((zoomX + zoomY) / 2.0f, 4, 1, pen.x, pen.y, cx, cy, end.x, end.y, points, n);
    for (int i = 0; i < n; ++i)
        surface.LineTo(RoundPixel(points[i].x), RoundPixel(points[i].y));
    pen = end;
}

// The counterpart of CopyTo for what a curve adds. A copy of a curve needs both calls, in either
// order.
void CSplineVertexByFrame::CopyControlTo(CSplineVertexByFrame& target) const
{
    target.m_fControlX = m_fControlX;
    target.m_fControlY = m_fControlY;
    target.m_bControlSelected = m_bControlSelected;
}

CVertexByFrame* CSplineVertexByFrame::Clone() const
{
    auto* copy = new CSplineVertexByFrame;
    CopyTo(*copy);
    CopyControlTo(*copy);
    return copy;
}

// The control point and its selection are dropped, so turning the line back into a curve needs a
// new control point from the caller. The two unnamed values matter only in the other direction.
CVertexByFrame* CSplineVertexByFrame::ConvertKind(CVertexParent* parent, float, float) const
{
    auto* line = new CLineVertexByFrame;
    CopyTo(*line);
    line->SetParent(parent);
    return line;
}

// Copies three groups: the base fields, the control point, and the second position with its second
// control point. The last has no helper and is copied field by field.
CVertexByFrame* CSplineVertexByFrame2::Clone() const
{
    auto* copy = new CSplineVertexByFrame2;
    CopyTo(*copy);
    CopyControlTo(*copy);
    copy->m_fX2 = m_fX2;
    copy->m_fY2 = m_fY2;
    copy->m_fControlX2 = m_fControlX2;
    copy->m_fControlY2 = m_fControlY2;
    return copy;
}

CVertexByFrame* CT1SplineVertexByFrame::Clone() const
{
    auto* copy = new CT1SplineVertexByFrame;
    CopyTo(*copy);
    return copy;
}

CVertexByFrame* CT2SplineVertexByFrame::Clone() const
{
    auto* copy = new CT2SplineVertexByFrame;
    CopyTo(*copy);
    return copy;
}
