/*
 * Turns drawing records into vector shapes for both metafile formats. SelectObject remembers a pen
 * and a brush by table index, and the Add methods look the entries up when they draw. They get
 * shapes from NewShape, scale the points with ScaleX and ScaleY and append lines or quadratic
 * curves; polygons pass through BuildPolygonVertices, which may reduce them. m_CurrentShape links
 * the calls, since a Bezier run is appended to it whenever it is set.
 */
#include "import/metafile/MetafileShapes.h"

#include <cmath>
#include <functional>

#include "common/geometry/CubicBezier.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace {

constexpr double kPi = 3.1415926535;

// One curve replaces `step` polygon points and is fitted to `group` of them: at level 2, 9 points
// become one curve fitted to 6 samples.
void LevelSteps(int level, int& step, int& group)
{
    static const int kSteps[4][2] = {{1, 1}, {5, 3}, {9, 6}, {19, 7}};
    const int i = level < 0 || level > 3 ? 1 : level;
    step = kSteps[i][0];
    group = kSteps[i][1];
}

// Offsets inside a group of the points each level samples.
const std::vector<int>& SamplePositions(int level)
{
    // Each row needs as many offsets as its level's group size, all below its step; the buffer in
    // BuildPolygonVertices holds 8.
    static const std::vector<int> kPositions[4] = {{0}, {0, 2, 4}, {0, 1, 3, 5, 7, 8}, {0, 1, 5, 9, 13, 17, 18}};
    return kPositions[level < 0 || level > 3 ? 1 : level];
}

}  // namespace

CMetafileImport::CMetafileImport(CZevDoc& doc, int level, bool enhanced)
    : CImportTarget(doc), m_Level(level < 0 || level > 3 ? 1 : level), m_Enhanced(enhanced)
{
    LevelSteps(m_Level, m_SampleStep, m_GroupSize);
}

void CMetafileImport::AddMessage(const std::string& message)
{
    if (!m_Messages.empty())
        m_Messages += "\r\n";
    m_Messages += message;
}

// An index outside the table changes nothing. Kinds other than pen and brush only move
// m_LastSelected.
void CMetafileImport::SelectObject(int index)
{
    if (!InTable(index))
        return;
    m_LastSelected = index;
    const EmfObject& o = m_Objects[static_cast<std::size_t>(index)];
    if (o.kind == 1) {
        m_SelectedPen = index;
        m_PenRed = o.red, m_PenGreen = o.green, m_PenBlue = o.blue, m_PenWidth = o.width;
    } else if (o.kind == 2) {
        m_SelectedBrush = index;
        m_FillRed = o.red, m_FillGreen = o.green, m_FillBlue = o.blue, m_FillFlag = o.fill;
    }
}

// The kind is tested again because m_SelectedBrush is just an index: once its entry is freed or
// reused for a pen, no brush counts as selected.
bool CMetafileImport::HasBrush() const
{
    return InTable(m_SelectedBrush) && m_Objects[static_cast<std::size_t>(m_SelectedBrush)].kind == 2;
}

uint32_t CMetafileImport::BrushColor() const
{
    if (!HasBrush())
        return 0;
    const EmfObject& o = m_Objects[static_cast<std::size_t>(m_SelectedBrush)];
    return PackColor(o.red, o.green, o.blue);
}

uint32_t CMetafileImport::PenColor() const
{
    if (!InTable(m_SelectedPen) || m_Objects[static_cast<std::size_t>(m_SelectedPen)].kind != 1)
        return 0;
    const EmfObject& o = m_Objects[static_cast<std::size_t>(m_SelectedPen)];
    return PackColor(o.red, o.green, o.blue);
}

// The default applies only when no pen is selected. The limits are applied after PenUnits, so they
// are in stage units: 12000 becomes 10000.
int CMetafileImport::PenWidth(int defaultWidth) const
{
    if (!InTable(m_SelectedPen) || m_Objects[static_cast<std::size_t>(m_SelectedPen)].kind != 1)
        return defaultWidth;
    return std::max(0, std::min(PenUnits(m_Objects[static_cast<std::size_t>(m_SelectedPen)].width), 10000));
}

bool CMetafileImport::SelectedPenIsOneUnit() const
{
    return InTable(m_SelectedPen) && m_Objects[static_cast<std::size_t>(m_SelectedPen)].kind == 1 &&
           IsOneUnitPen(m_Objects[static_cast<std::size_t>(m_SelectedPen)].width);
}

// Returns null when no shape could be made, so callers test it before use. Rectangles and ellipses
// pass width 0 and therefore never get the one-unit flag.
NSidedByFrame* CMetafileImport::NewShape(int closed, bool mark, uint32_t body, int width, uint32_t borderColor,
                                         int fill)
{
    NSidedByFrame* shape = NewVectorShape(closed, body, width, borderColor, fill);
    if (shape && mark && m_Enhanced)
        Info(shape).m_nPathMark = 1;
    if (shape && width > 0 && SelectedPenIsOneUnit())
        Info(shape).m_bOneUnitPen = 1;
    return shape;
}

// Under the WMF rules the shape keeps the fill it was created with.
void CMetafileImport::ApplyFillDecision(NSidedByFrame& shape) const
{
    if (!m_Enhanced)
        return;
    if (!HasBrush() || m_Objects[static_cast<std::size_t>(m_SelectedBrush)].fill == 0)
        shape.SetUnfilled();
    else
        shape.SetFilled();
}

void CMetafileImport::AddRectangle(double left, double top, double right, double bottom)
{
    NSidedByFrame* shape = NewShape(m_Enhanced ? 0 : 0, true, BrushColor(), 0, 0, 1);
    if (!shape)
        return;
    m_CurrentShape = shape;
    const double l = ScaleX(left), t = ScaleY(top), r = ScaleX(right), b = ScaleY(bottom);
    AddLine(*shape, l, t);
    AddLine(*shape, r, t);
    AddLine(*shape, r, b);
    AddLine(*shape, l, b);
    ApplyFillDecision(*shape);
}

void CMetafileImport::AddEllipse(double left, double top, double right, double bottom)
{
    double r, cx, cy, ratio, lineY;
    std::function<double(double)> mapX = [](double v) { return v; };
    std::function<double(double)> mapY = [](double v) { return v; };
    if (m_EllipseInRecordUnits) {
        if (right == left)
            return;
        r = std::trunc((right - left) / 2 + 0.5);
        cx = std::trunc((right + left) / 2 + 0.5);
        cy = std::trunc((bottom + top) / 2 + 0.5);
        // The outline is laid out as a circle on the box's half width, then squeezed vertically
        // about lineY. A box 200 wide and 100 high gives r = 100 and ratio 0.5.
        ratio = (bottom - top) / (right - left);
        mapX = [this](double v) { return ScaleX(v); };
        mapY = [this](double v) { return ScaleY(v); };
        lineY = std::trunc(ScaleY(cy));
    } else {
        const double xl = ScaleX(left), xr = ScaleX(right), yt = ScaleY(top), yb = ScaleY(bottom);
        if (xr == xl)
            return;
        r = (xr - xl) / 2 + 0.5;
        cx = (xr + xl) / 2 + 0.5;
        cy = (yb + yt) / 2 + 0.5;
        ratio = (yb - yt) / (xr - xl);
        lineY = std::trunc(cy);
    }
    NSidedByFrame* shape = NewShape(1, true, BrushColor(), 0, 0, 1);
    if (!shape)
        return;
    m_CurrentShape = shape;
    // 1.082 is about 1 / cos(22.5 degrees), which puts each control point where the tangents at
    // the ends of a 45 degree arc meet. For r = 100, b is about 41.4 and d about 70.7.
    const double k = 1.082 * r;
    const double angle = 22.5 * kPi / 180.0;
    const double a = k * std::cos(angle), b = k * std::sin(angle), d = 0.7071068 * r;
    // Each row holds an arc's end point, then its control point. An arc starts at the previous
    // row's end, the first at the last row's, so the order matters.
    const double points[8][4] = {
        {cx, cy - r, cx - b, cy - a}, {cx + d, cy - d, cx + b, cy - a}, {cx + r, cy, cx + a, cy - b},
        {cx + d, cy + d, cx + a, cy + b}, {cx, cy + r, cx + b, cy + a}, {cx - d, cy + d, cx - b, cy + a},
        {cx - r, cy, cx - a, cy + b}, {cx - d, cy - d, cx - a, cy - b},
    };
    for (const auto& p : points) {
        const double y = lineY + (mapY(p[1]) - lineY) * ratio;
        const double controlY = lineY + (mapY(p[3]) - lineY) * ratio;
        AddCurve(*shape, mapX(p[0]), y, mapX(p[2]), controlY);
    }
    ApplyFillDecision(*shape);
}

void CMetafileImport::AddLineTo(double x, double y)
{
    NSidedByFrame* shape = NewShape(0, true, 0xFFFFFF, PenWidth(m_Enhanced ? 1 : 0), PenColor(), 0);
    if (!shape)
        return;
    m_CurrentShape = shape;
    // The current point is already in stage units, so it must not be scaled again.
    AddLine(*shape, m_CurX, m_CurY);
    AddLine(*shape, ScaleX(x), ScaleY(y));
}

void CMetafileImport::AddPolyline(const std::vector<MetafilePoint>& points, bool to)
{
    if (points.size() < 2)
        return;
    NSidedByFrame* shape = NewShape(0, true, 0xFFFFFF, PenWidth(m_Enhanced ? 1 : 0), PenColor(), 0);
    if (!shape)
        return;
    m_CurrentShape = shape;
    for (const MetafilePoint& p : points)
        AddLine(*shape, ScaleX(p.x), ScaleY(p.y));
    // The current point moves to the end but is not added as a vertex, unlike in AddPolyBezier,
    // where it starts the first curve.
    if (to) {
        m_CurX = ScaleX(points.back().x);
        m_CurY = ScaleY(points.back().y);
    }
}

void CMetafileImport::AddPolyBezier(const std::vector<MetafilePoint>& points, bool to)
{
    if (points.size() < 3)
        return;
    std::size_t first = 0;
    double p0x = m_CurX, p0y = m_CurY;
    if (!to) {
        p0x = ScaleX(points[0].x);
        p0y = ScaleY(points[0].y);
        first = 1;
    }
    // A shape already set is extended, even one made by a rectangle or line; m_CurrentShape must
    // be null for a separate shape to begin.
    if (!m_CurrentShape) {
        m_CurrentShape = NewShape(0, true, BrushColor(), PenWidth(0), PenColor(), 1);
        if (!m_CurrentShape)
            return;
        // A new run starts on its start point: without it an open run
        // would lose its first curve.
        AddLine(*m_CurrentShape, p0x, p0y);
        ApplyFillDecision(*m_CurrentShape);
    }
    for (std::size_t i = first; i + 2 < points.size(); i += 3) {
        const double c1x = ScaleX(points[i].x), c1y = ScaleY(points[i].y);
        const double c2x = ScaleX(points[i + 1].x), c2y = ScaleY(points[i + 1].y);
        const double p3x = ScaleX(points[i + 2].x), p3y = ScaleY(points[i + 2].y);
        // Merges the two cubic controls into one, exactly if the cubic is really a quadratic,
        // otherwise approximately. For 0, 2, 4, 6 on one axis it gives 0.75 * 6 - 0.25 * 6 = 3.
        AddCurve(*m_CurrentShape, p3x, p3y, 0.75 * (c1x + c2x) - 0.25 * (p0x + p3x),
                 0.75 * (c1y + c2y) - 0.25 * (p0y + p3y));
        p0x = p3x, p0y = p3y;
    }
    if (to) {
        m_CurX = ScaleX(points.back().x);
        m_CurY = ScaleY(points.back().y);
    }
}

void CMetafileImport::BuildPolygonVertices(NSidedByFrame& shape, const std::vector<MetafilePoint>& p,
                                           bool member) const
{
    const int n = static_cast<int>(p.size());
    const int s = m_SampleStep, k = m_GroupSize;
    const int g = n / s;
    bool smooth = false;
    // Five full groups are the minimum for fitting: 25 points at level 1, 45 at level 2, 95 at
    // level 3.
    if (m_Level != 0 && g >= 5) {
        double sum = 0;
        // Averages each point's squared distance from the middle of its two neighbours, in stage
        // units. Evenly spaced points on a straight line add 0; the four corners of a square of
        // side 10 add 50 each, so angular outlines keep their points.
        for (int i = 0; i < n; ++i) {
            const MetafilePoint& a = p[static_cast<std::size_t>((i + n - 1) % n)];
            const MetafilePoint& b = p[static_cast<std::size_t>((i + 1) % n)];
            const double mx = (a.x + b.x) / 2, my = (a.y + b.y) / 2;
            const double dx = p[static_cast<std::size_t>(i)].x - mx, dy = p[static_cast<std::size_t>(i)].y - my;
            sum += dx * dx + dy * dy;
        }
        smooth = sum / n <= 6.0;
    }
    if (!smooth) {
        for (const MetafilePoint& q : p)
            AddLine(shape, q.x, q.y);
        return;
    }
    const std::vector<int>& positions = SamplePositions(m_Level);
    const int v = g * s;
    for (int group = 0; group < g; ++group) {
        BezierPoint collected[8];
        int count = 0;
        for (int offset : positions) {
            if (count >= k)
                break;
            const MetafilePoint& q = p[static_cast<std::size_t>(group * s + offset)];
            collected[count++] = {q.x, q.y};
        }
        CCubicBezier fitter;
        fitter.FitCurve(collected, count, 4.0);
        const BezierPoint control = fitter.QuadraticControl();
        AddCurve(shape, fitter.m_dEndX, fitter.m_dEndY, control.x, control.y);
    }
    // Up to four points after the last full group are dropped. With 50 points at level 2, v is 45
    // and five remain: a member polygon gets them all, a single one only point 47.
    if (v != n - 1 && n - 1 > v + 3) {
        if (member) {
            for (int i = v; i < n; ++i)
                AddLine(shape, p[static_cast<std::size_t>(i)].x, p[static_cast<std::size_t>(i)].y);
        } else {
            const MetafilePoint& q = p[static_cast<std::size_t>((v + n - 1) / 2)];
            AddLine(shape, q.x, q.y);
        }
    }
}

void CMetafileImport::AddPolygon(const std::vector<MetafilePoint>& points)
{
    // Cleared before the size check, so even a rejected polygon keeps a later Bezier run from
    // joining an older shape.
    m_CurrentShape = nullptr;
    if (points.size() < 3)
        return;
    NSidedByFrame* shape = NewShape(1, false, BrushColor(), PenWidth(0), PenColor(), 1);
    if (!shape)
        return;
    std::vector<MetafilePoint> scaled;
    scaled.reserve(points.size());
    for (const MetafilePoint& q : points)
        scaled.push_back({ScaleX(q.x), ScaleY(q.y)});
    BuildPolygonVertices(*shape, scaled, false);
    m_CurrentShape = shape;
    ApplyFillDecision(*shape);
}

void CMetafileImport::AddPolyPolygon(const std::vector<MetafilePoint>& points, const std::vector<uint32_t>& counts)
{
    std::size_t at = 0;
    for (uint32_t count : counts) {
        m_CurrentShape = nullptr;
        // `at` never passes points.size(), so this cannot wrap. A count too large ends the loop;
        // shapes already made stay.
        if (count > points.size() - at)
            break;
        // Skipped points must still be consumed: counts 4, 2, 5 draw points 0 to 3 and 6 to 10.
        if (count <= 2) {
            at += count;
            continue;
        }
        NSidedByFrame* shape = NewShape(1, true, BrushColor(), PenWidth(0), PenColor(), 1);
        if (!shape)
            return;
        std::vector<MetafilePoint> scaled;
        for (std::size_t i = at; i < at + count; ++i)
            scaled.push_back({ScaleX(points[i].x), ScaleY(points[i].y)});
        at += count;
        BuildPolygonVertices(*shape, scaled, true);
        ApplyFillDecision(*shape);
        m_CurrentShape = shape;
    }
}
