/*
 * Gives a flat letter outline thickness, turns it, projects it in perspective and sends the faces
 * the eye can see to the SWF writer as filled polygons. Init comes first for each shape, because
 * it sets the writer and origin and makes the next polygon open the shape's first styles. GetDepth
 * gives a caller the key for ordering letters; DrawGlyphCentred and DrawShape both lead to
 * DrawLetter. There the outline becomes a list of points, its sub-paths are brought to one
 * winding, the points are projected, and side faces are painted farthest first with the cap last.
 * Fill, line and shift are members that stay set from one polygon to the next.
 */
#include "effects/ThreeDProjection.h"

#include <algorithm>
#include <cmath>

#include "format/swf/ExportSwf.h"

namespace {

struct Vec3 {
    double x = 0, y = 0, z = 0;
};

Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

double Radians(double degrees) { return degrees / 180.0 * 3.1415926535; }

// A positive angle takes y toward z: at 90 degrees (0, 1, 0) becomes (0, 0, 1). RotateY takes z
// toward x, and RotateZ takes x toward y. Unrotate relies on a negated angle undoing each of them.
Vec3 RotateX(Vec3 p, double degrees)
{
    const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {p.x, p.y * c - p.z * s, p.y * s + p.z * c};
}
Vec3 RotateY(Vec3 p, double degrees)
{
    const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {p.x * c + p.z * s, p.y, -p.x * s + p.z * c};
}
Vec3 RotateZ(Vec3 p, double degrees)
{
    const double c = std::cos(Radians(degrees)), s = std::sin(Radians(degrees));
    return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

// x first, then y, then z; the inverse undoes them in the other order.
Vec3 Rotate(Vec3 p, double x, double y, double z) { return RotateZ(RotateY(RotateX(p, x), y), z); }
Vec3 Unrotate(Vec3 p, double x, double y, double z) { return RotateX(RotateY(RotateZ(p, -z), -y), -x); }

enum class Kind { Start, LineEnd, Control, CurveEnd };

// One entry of the point list; an edge runs from an entry to the one after it. The normal, facing
// and shade stored here belong to that edge, so a control point holds those of the leg from itself
// to the curve's end. A positive facing means the eye is on the outer side of the edge.
struct Pt {
    Kind kind = Kind::LineEnd;
    int last = 0;        // a start point: the last point of its sub-path
    double px = 0, py = 0;  // in the outline's plane
    Vec3 local;
    double fx = 0, fy = 0, bx = 0, by = 0;  // projected front and back
    double nx = 0, ny = 0, facing = 0, shade = 0;
};

// A side face, named by the index of the point its edge starts from. The distance is squared and
// measured in the letter's plane, which is enough for ordering because the sides all run straight
// back from that plane.
struct Face {
    int index;
    double distance;
};

// Squared distance in the plane from (ex, ey) to the segment a-b.
double SegmentDistance(double ex, double ey, const Vec3& a, const Vec3& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, length = dx * dx + dy * dy;
    // A segment of no length takes t = 0 and so measures to a. Clamping keeps the nearest point on
    // the segment: from (13, 4) to the segment (0, 0)-(10, 0), t is 1.3 and becomes 1, giving 9 +
    // 16 = 25.
    double t = length > 0 ? ((ex - a.x) * dx + (ey - a.y) * dy) / length : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double fx = a.x + t * dx - ex, fy = a.y + t * dy - ey;
    return fx * fx + fy * fy;
}

double Cross(double ax, double ay, double bx, double by) { return ax * by - ay * bx; }

// Puts a sub-path's segments in the other order, from its last point back
// to it; the count of points and the start stay.
void ReverseSubPath(std::vector<Pt>& points, int start, int last)
{
    // The segments are copied out first because the new order is written over the same slots.
    // Start S, line to A, curve over c back to S becomes start S, curve over c to A, line to S: a
    // control stays with its curve, while each end is taken from the segment before. The kinds
    // move between slots too.
    struct Segment {
        bool curve;
        double cx, cy, ex, ey;
    };
    std::vector<Segment> segments;
    for (int i = start + 1; i <= last; ++i) {
        if (points[i].kind == Kind::Control && i + 1 <= last) {
            segments.push_back({true, points[i].px, points[i].py, points[i + 1].px, points[i + 1].py});
            ++i;
        } else {
            segments.push_back({false, 0, 0, points[i].px, points[i].py});
        }
    }
    int at = start + 1;
    // The last slot is overwritten only by the final round, j = 0, which has read its old position
    // just before.
    for (size_t j = segments.size(); j-- > 0;) {
        // The reversed segment ends where the one before it ended; the first
        // begins at the sub-path's last point, the start's place.
        const double ex = j > 0 ? segments[j - 1].ex : points[last].px;
        const double ey = j > 0 ? segments[j - 1].ey : points[last].py;
        if (segments[j].curve) {
            points[at].kind = Kind::Control;
            points[at].px = segments[j].cx;
            points[at].py = segments[j].cy;
            ++at;
            points[at].kind = Kind::CurveEnd;
        } else {
            points[at].kind = Kind::LineEnd;
        }
        points[at].px = ex;
        points[at].py = ey;
        ++at;
    }
}

uint32_t Shaded(uint32_t colour, double intensity)
{
    // A negative intensity counts as black, and each channel stops at 255: 200 at an intensity of
    // 1.37 would be 274. Stopping it also keeps a channel from spilling into the next one's bits.
    intensity = std::max(intensity, 0.0);
    uint32_t out = 0;
    for (int shift : {0, 8, 16}) {
        const int channel = std::min(255, static_cast<int>(((colour >> shift) & 0xFF) * intensity));
        out |= static_cast<uint32_t>(channel) << shift;
    }
    return out;
}

}  // namespace

// Needed once per shape, not per letter: the flag makes the next polygon open the shape's first
// styles, and the letters after it add theirs. The writer is kept as a plain pointer and must
// outlive the drawing.
void C3dProjection::Init(CExportSwf* writer, Point origin)
{
    m_pWriter = writer;
    m_ptOrigin = origin;
    m_bFirstPolygon = true;
    m_ptShift = m_ptPen = {};
    m_crFill = 0;
}

// ---- Polygon output ----

void C3dProjection::SetFill(uint32_t colour, float opacity)
{
    // Opacity is a percentage that a template can set to any number. An alpha of 30.9 is cut to 30
    // and gives a transparency of 70; 150 is held at 0.
    m_crFill = colour;
    m_nTransparency = std::clamp(100 - static_cast<int>(opacity), 0, 100);
}

void C3dProjection::SetLine(int width, uint32_t colour)
{
    m_nLineWidth = width;
    m_crLine = colour;
}

// The first polygon after Init opens the shape's styles whatever newStyle says. Later ones either
// add a style or, with newStyle false, only move the pen, so the contour joins the fill already in
// use. Transparency goes from percent to 0..255 with rounding: 50 becomes 128.
void C3dProjection::BeginPolygon(double x, double y, bool newStyle)
{
    m_ptPen = {};
    const int transparency = static_cast<int>(m_nTransparency * 255 / 100.0 + 0.5);
    const auto fx = static_cast<float>(x), fy = static_cast<float>(y);
    if (m_bFirstPolygon) {
        m_bFirstPolygon = false;
        m_pWriter->BeginEffectFace(m_crFill, transparency, m_crLine, 0, m_nLineWidth, fx, fy, m_ptShift.x,
                                   m_ptShift.y, m_ptPen.x, m_ptPen.y);
    } else if (newStyle) {
        m_pWriter->BeginEffectFaceNewStyles(m_crFill, transparency, m_crLine, 0, m_nLineWidth, fx, fy, m_ptShift.x,
                                            m_ptShift.y, m_ptPen.x, m_ptPen.y);
    } else {
        m_pWriter->MoveEffectPen(fx, fy, m_ptShift.x, m_ptShift.y, m_ptPen.x, m_ptPen.y);
    }
}

void C3dProjection::LineTo(double x, double y)
{
    m_pWriter->LineToEffectPoint(static_cast<float>(x), static_cast<float>(y), m_ptShift.x, m_ptShift.y, m_ptPen.x,
                                 m_ptPen.y);
}

void C3dProjection::CurveTo(double controlX, double controlY, double endX, double endY)
{
    // The writer takes the end point before the control point, the reverse of this method's order.
    m_pWriter->CurveToEffectPoint(static_cast<float>(endX), static_cast<float>(endY), static_cast<float>(controlX),
                                  static_cast<float>(controlY), m_ptShift.x, m_ptShift.y, m_ptPen.x, m_ptPen.y);
}

// ---- Orientation ----

namespace {

struct Point2 {
    double x = 0, y = 0;
};

Point2 Quadratic(Point2 a, Point2 c, Point2 b, double t)
{
    const double u = 1 - t;
    return {u * u * a.x + 2 * u * t * c.x + t * t * b.x, u * u * a.y + 2 * u * t * c.y + t * t * b.y};
}

// The control point of one quadratic from `a` to `b` that stands for the
// two quadratics a-c1-m and m-c2-b: the least-squares cubic through points
// of both (the first on t in [0, 0.5], the second on [0.5, 1]) with its ends
// held, then the quadratic nearest that cubic.
Point2 MergedControl(Point2 a, Point2 c1, Point2 m, Point2 c2, Point2 b)
{
    // Each half gives seven points strictly inside it. The outer ends need no sample, since the
    // fit holds them fixed.
    constexpr int kSamples = 8;
    double s11 = 0, s12 = 0, s22 = 0;
    Point2 r1, r2;
    for (int half = 0; half < 2; ++half) {
        for (int k = 1; k < kSamples; ++k) {
            const double local = static_cast<double>(k) / kSamples;
            const Point2 p = half == 0 ? Quadratic(a, c1, m, local) : Quadratic(m, c2, b, local);
            const double t = (half + local) / 2, u = 1 - t;
            const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
            // What the two fixed ends leave for the inner control points q1 and q2 to explain. The
            // sums below are the normal equations for those two unknowns, with x and y sharing one
            // matrix.
            const Point2 rest{p.x - b0 * a.x - b3 * b.x, p.y - b0 * a.y - b3 * b.y};
            s11 += b1 * b1;
            s12 += b1 * b2;
            s22 += b2 * b2;
            r1.x += b1 * rest.x;
            r1.y += b1 * rest.y;
            r2.x += b2 * rest.x;
            r2.y += b2 * rest.y;
        }
    }
    // The matrix depends only on the sample values of t, not on the points, and b1 and b2 are not
    // proportional over them, so det is never 0.
    const double det = s11 * s22 - s12 * s12;
    const Point2 q1{(r1.x * s22 - r2.x * s12) / det, (r1.y * s22 - r2.y * s12) / det};
    const Point2 q2{(r2.x * s11 - r1.x * s12) / det, (r2.y * s11 - r1.y * s12) / det};
    // The control of a quadratic written as a cubic is (3 * q1 + 3 * q2 - a - b) / 4. With ends 0
    // and 8 and control 4, the cubic has q1 = 8/3 and q2 = 16/3, and this gives 6 - 2 = 4 again.
    return {0.75 * (q1.x + q2.x) - 0.25 * (a.x + b.x), 0.75 * (q1.y + q2.y) - 0.25 * (a.y + b.y)};
}

}  // namespace

void BuildWorkingOutline(C3dOutline& outline, double distance)
{
    if (distance == 0)
        return;
    auto& v = outline.vertices;
    const double limit = 4 * distance * distance;
    for (int pass = 0; pass < 5; ++pass) {
        bool changed = false;
        // Running backward means an erase moves only vertices already visited.
        for (int i = static_cast<int>(v.size()) - 1; i >= 0; --i) {
            const int n = static_cast<int>(v.size());
            if (n < 3 || i >= n)
                continue;
            const int before = (i + n - 1) % n, after = (i + 1) % n;
            const C3dOutlineVertex &p = v[static_cast<size_t>(before)], &q = v[static_cast<size_t>(i)],
                                   &r = v[static_cast<size_t>(after)];
            // Only curve ends are merged: taking out a line's end would remove a corner.
            // Neighbours are found round the end of the list, so the first and last vertices take
            // part too.
            if (!p.curve || !q.curve || !r.curve || p.restart || q.restart || r.restart)
                continue;
            const double dx = r.x - p.x, dy = r.y - p.y;
            if (dx * dx + dy * dy >= limit)
                continue;
            const Point2 control = MergedControl({p.x, p.y}, {q.controlX, q.controlY}, {q.x, q.y},
                                                 {r.controlX, r.controlY}, {r.x, r.y});
            // Written before the erase, while "after" still names the right vertex. p, q and r
            // refer into the vector and must not be used once it has changed.
            v[static_cast<size_t>(after)].controlX = static_cast<float>(control.x);
            v[static_cast<size_t>(after)].controlY = static_cast<float>(control.y);
            v.erase(v.begin() + i);
            changed = true;
        }
        if (!changed)
            break;
    }
}

// Returns 1 when the points turn with a positive cross product, as (0, 0), (10, 0), (10, 10), (0,
// 10) do, and 0 for the other way round. Fewer than three points, or points all in one line, also
// give 0. The search stops at the first restart, so the answer describes the first sub-path, not
// the whole outline.
int C3dProjection::GetOutlineOrientation(const C3dOutline& outline)
{
    const auto& v = outline.vertices;
    const int n = static_cast<int>(v.size());
    int end = n;
    for (int i = 1; i < n; ++i)
        if (v[i].restart) {
            end = i - 1;
            break;
        }
    // Curves flattened into a few points each: only the winding's sign is
    // wanted.
    std::vector<std::pair<double, double>> p;
    for (int i = 0; i < end; ++i) {
        if (v[i].curve && i > 0) {
            const double ax = v[i - 1].x, ay = v[i - 1].y;
            for (int step = 1; step < 4; ++step) {
                const double t = step / 4.0, u = 1 - t;
                p.emplace_back(u * u * ax + 2 * u * t * v[i].controlX + t * t * v[i].x,
                               u * u * ay + 2 * u * t * v[i].controlY + t * t * v[i].y);
            }
        }
        p.emplace_back(v[i].x, v[i].y);
    }
    // A repeated closing point would add an edge of no length.
    if (p.size() > 1 && p.back() == p.front())
        p.pop_back();
    const int m = static_cast<int>(p.size());
    if (m < 3)
        return 0;
    // A contour with corners turning both ways cannot be judged by a single corner, so the sign of
    // its whole area decides. For (0, 0), (10, 0), (2, 2), (0, 10) the first corners give 20 and
    // -60, and the sum of 40, twice the area, returns 1.
    bool negative = false, positive = false;
    for (int i = 0; i < m; ++i) {
        const auto& a = p[i];
        const auto& b = p[(i + 1) % m];
        const auto& c = p[(i + 2) % m];
        const double cross = Cross(b.first - a.first, b.second - a.second, c.first - b.first, c.second - b.second);
        negative = negative || cross < 0;
        positive = positive || cross > 0;
        if (negative && positive) {
            double area = 0;
            for (int k = 0; k < m; ++k)
                area += p[k].first * p[(k + 1) % m].second - p[k].second * p[(k + 1) % m].first;
            return area > 0 ? 1 : 0;
        }
    }
    if (!negative && !positive)
        return 0;
    return Cross(p[1].first - p[0].first, p[1].second - p[0].second, p[2].first - p[0].first,
                 p[2].second - p[0].second) >= 0
               ? 1
               : 0;
}

// ---- Letters ----

float C3dProjection::GetDepth(const C3dOutline& outline, bool glyphCentred, float gx, float gy, float s, float penX,
                              float penY, const C3dPose& pose)
{
    // Gives the squared distance from the eye to the letter's centre; the root is not needed for
    // comparing. With no rotation, focal length 200 and thickness 20, a letter on the origin gives
    // 210 * 210 = 44100 and one 30 pixels to the side 45000, so the latter counts as farther.
    double xr = pose.xrotate, yr = pose.yrotate, zr = pose.zrotate;
    double offsetX = 0, offsetY = 0;
    const double ox = m_ptOrigin.x, oy = m_ptOrigin.y;
    if (glyphCentred) {
        // Turning a letter about its own centre does not move that centre, so the angles drop out
        // and only the letter's offset counts.
        xr = yr = zr = 0;
        offsetX = std::trunc((-gx - penX) * s - outline.xTranslate + ox);
        offsetY = std::trunc((-gy - penY) * s - outline.yTranslate + oy);
    }
    const Vec3 t{pose.tx - offsetX, pose.ty - offsetY, pose.tz + pose.focalLength + pose.thickness * 0.5};
    Vec3 eye = Unrotate({-t.x, -t.y, -t.z}, xr, yr, zr);
    if (!glyphCentred) {
        eye.x -= (gx + penX) * s + outline.xTranslate - ox;
        eye.y -= (gy + penY) * s + outline.yTranslate - oy;
    }
    return static_cast<float>(eye.x * eye.x + eye.y * eye.y + eye.z * eye.z);
}

void C3dProjection::DrawGlyphCentred(const C3dOutline& outline, float opacity, float gx, float gy, float s,
                                     float penX, float penY, uint32_t colour, const C3dPose& pose,
                                     const C3dLighting& light)
{
    DrawLetter(outline, true, opacity, gx, gy, s, penX, penY, colour, pose, light);
}

// Positions are taken from the projection's origin, so the outline turns about the object's
// centre. The zeros stand for the letter's centre, which this mode does not use.
void C3dProjection::DrawShape(const C3dOutline& outline, float opacity, float s, float penX, float penY,
                              uint32_t colour, const C3dPose& pose, const C3dLighting& light)
{
    DrawLetter(outline, false, opacity, 0, 0, s, penX, penY, colour, pose, light);
}

// Nothing is sent to the writer until all points are projected, so a letter given up halfway
// leaves no partial drawing. An outline without vertices draws nothing.
void C3dProjection::DrawLetter(const C3dOutline& outline, bool glyphCentred, float opacity, float gx, float gy,
                               float s, float penX, float penY, uint32_t colour, const C3dPose& pose,
                               const C3dLighting& light)
{
    const auto& v = outline.vertices;
    const int n = static_cast<int>(v.size());
    if (n == 0)
        return;
    const double ox = m_ptOrigin.x, oy = m_ptOrigin.y;

    // Step 1: plane positions, and the shift that places a centred letter.
    auto plane = [&](double vx, double vy) -> std::pair<double, double> {
        if (glyphCentred)
            return {(vx - gx) * s, (vy - gy) * s};
        return {(vx + penX) * s + outline.xTranslate - ox, (vy + penY) * s + outline.yTranslate - oy};
    };
    // A centred letter is computed about its own centre, and its place travels separately as this
    // shift, in twentieths of a pixel and with the sign turned: a centre 30 pixels right of the
    // origin gives -600. Otherwise the place is already in the coordinates and the shift must be
    // cleared of the last letter's value.
    if (glyphCentred)
        m_ptShift = {static_cast<int>(20.0 * ((-gx - penX) * s - outline.xTranslate + ox)),
                     static_cast<int>(20.0 * ((-gy - penY) * s - outline.yTranslate + oy))};
    else
        m_ptShift = {};

    // Step 2: the point list, sub-path by sub-path.
    std::vector<Pt> points;
    std::vector<std::pair<int, int>> subPaths;  // first and last point
    auto add = [&](Kind kind, double x, double y) {
        Pt p;
        p.kind = kind;
        std::tie(p.px, p.py) = plane(x, y);
        points.push_back(p);
    };
    int restarts = 0;
    for (int i = 0; i < n; ++i)
        restarts += v[i].restart ? 1 : 0;
    for (int i = 0; i < n; ++i) {
        // A restart on the very last vertex would open a sub-path without an edge, so that vertex
        // is added as an ordinary point.
        const bool opens = i == 0 || (v[i].restart && i != n - 1);
        if (opens) {
            // A sub-path's last point is known only when the next one opens; the final one is
            // filled in after the loop.
            if (!subPaths.empty())
                subPaths.back().second = static_cast<int>(points.size()) - 1;
            subPaths.emplace_back(static_cast<int>(points.size()), 0);
            add(Kind::Start, v[i].x, v[i].y);
        }
        if (opens && !v[i].curve)
            continue;
        // A curve takes two entries, control and end. A first vertex that is a curve therefore
        // adds three, its start included.
        if (v[i].curve) {
            add(Kind::Control, v[i].controlX, v[i].controlY);
            add(Kind::CurveEnd, v[i].x, v[i].y);
        } else {
            add(Kind::LineEnd, v[i].x, v[i].y);
        }
    }
    // A single open sub-path is closed by a straight edge to its start, also
    // when its first vertex ends a curve: a curve end there, with no control
    // before it, would give the closing edge no side face and leave the cap open.
    if (subPaths.size() == 1 && (v.front().x != v.back().x || v.front().y != v.back().y))
        add(Kind::LineEnd, v.front().x, v.front().y);
    subPaths.back().second = static_cast<int>(points.size()) - 1;
    for (const auto& [first, last] : subPaths)
        points[first].last = last;
    const int j = static_cast<int>(points.size());

    // Step 3: every sub-path runs the same way round.
    int orientation = GetOutlineOrientation(outline);
    // Suppose the first vertex is flagged as well as a later one. The first sub-path is the one
    // measured above; if it lies strictly inside the second it is a hole, which runs opposite to
    // its outer contour, so the result is turned over. The boxes use the vertices alone, not the
    // controls.
    if (restarts == 2) {
        int marks[2], found = 0;
        for (int i = 0; i < n && found < 2; ++i)
            if (v[i].restart)
                marks[found++] = i;
        auto box = [&](int from, int to, double b[4]) {
            b[0] = b[1] = 1e30;
            b[2] = b[3] = -1e30;
            for (int i = from; i < to; ++i) {
                b[0] = std::min(b[0], static_cast<double>(v[i].x));
                b[1] = std::min(b[1], static_cast<double>(v[i].y));
                b[2] = std::max(b[2], static_cast<double>(v[i].x));
                b[3] = std::max(b[3], static_cast<double>(v[i].y));
            }
        };
        double inner[4], outer[4];
        box(marks[0], marks[1], inner);
        box(marks[1], n, outer);
        if (outer[0] < inner[0] && outer[1] < inner[1] && outer[2] > inner[2] && outer[3] > inner[3])
            orientation = 1 - orientation;
    }
    // The normals computed below point outward only for orientation 1. All sub-paths are reversed
    // together, so a hole still runs against its outer contour and its normals point into the
    // opening.
    if (orientation == 0)
        for (const auto& [first, last] : subPaths)
            ReverseSubPath(points, first, last);

    // Step 4: the light and the eye in the letter's own frame.
    const double xr = pose.xrotate, yr = pose.yrotate, zr = pose.zrotate;
    const double T = pose.thickness, f = pose.focalLength;
    // Eye and light are turned back into the letter's frame, so the visibility and shading tests
    // can use the unrotated outline.
    const Vec3 lightDir = Rotate({0, 0, -1}, light.angleX, light.angleY, light.angleZ);
    const double ambient = light.percentAmbient * 0.01;
    // The solid's middle lies half a thickness beyond the focal length. With f = 200, T = 20, tz =
    // 0 and no turning or scaling, the front is at z = 200 and keeps its size: x = 40 lands at 40
    // + 150 = 190. The back at z = 220 lands at 186.4.
    const Vec3 t{pose.tx, pose.ty, pose.tz + f + T / 2};
    const Vec3 eye = Unrotate({-t.x, -t.y, -t.z}, xr, yr, zr);
    const Vec3 lambda = Unrotate(lightDir, xr, yr, zr);
    const double half = pose.zscale * T / 2;
    // An eye level with the solid, between its two planes, sees neither cap.
    const bool frontVisible = eye.z < -half, backVisible = eye.z > half;
    // The rotated step from front to back. Adding it to a front point gives the back point without
    // a second rotation.
    const Vec3 depth = Rotate({0, 0, pose.zscale * T}, xr, yr, zr);

    // Steps 5 and 6: projection, facing values and the side faces found,
    // kept farthest first.
    std::vector<Face> faces;
    // Later polygons cover earlier ones, so the farthest must come first. Each new face moves
    // forward past the nearer ones; equal distances keep the order in which they were found.
    auto addFace = [&](int index, double distance) {
        faces.push_back({index, distance});
        for (size_t k = faces.size() - 1; k > 0 && faces[k - 1].distance < faces[k].distance; --k)
            std::swap(faces[k - 1], faces[k]);
    };
    // Backward, because each point needs its successor's position, a curve needs its control's
    // facing, and a start copies the last point of its sub-path.
    for (int i = j - 1; i >= 0; --i) {
        Pt& p = points[i];
        if (p.kind == Kind::Start) {
            const Pt& from = points[p.last];
            p.local = from.local;
            p.fx = from.fx;
            p.fy = from.fy;
            p.bx = from.bx;
            p.by = from.by;
        } else {
            p.local = {pose.xscale * p.px, pose.yscale * p.py, -half};
            const Vec3 w = Rotate(p.local, xr, yr, zr) + t;
            // A front point this close to the eye or behind it would make the division blow up, so
            // the whole letter is dropped.
            if (w.z < 20)
                return;
            p.fx = f * w.x / w.z + 150;
            p.fy = f * w.y / w.z + 150;
            const Vec3 b = w + depth;
            p.bx = f * b.x / b.z + 150;
            p.by = f * b.y / b.z + 150;
        }
        const int k = i + 1 < j ? i + 1 : 0;
        const Pt& next = points[k];
        // The next entry belongs to another sub-path, or the list has wrapped round, so no edge
        // starts here.
        if (next.kind == Kind::Start)
            continue;
        const double dx = next.local.x - p.local.x, dy = next.local.y - p.local.y;
        // Going through the angle gives a unit normal even for an edge of no length. The edge (0,
        // 0)-(10, 0) has the normal (0, -1): an eye at (5, -50) gives a facing of 50 and sees the
        // face, one at (5, 50) gives -50 and does not.
        const double alpha = std::atan2(-dx, dy);
        p.nx = std::cos(alpha);
        p.ny = std::sin(alpha);
        p.facing = p.nx * (eye.x - p.local.x) + p.ny * (eye.y - p.local.y);
        if (next.kind == Kind::LineEnd && p.facing > 0) {
            p.shade = p.nx * lambda.x + p.ny * lambda.y;
            addFace(i, SegmentDistance(eye.x, eye.y, p.local, next.local));
        } else if (next.kind == Kind::Control && i + 2 < j) {
            Pt& control = points[i + 1];
            // A curve has a face when either leg of its control polygon is turned to the eye, and
            // its distance is measured to the leg that faces it more. One entry stands for the
            // whole curve, under the index of its starting point.
            if (p.facing > 0 || control.facing > 0) {
                p.shade = p.nx * lambda.x + p.ny * lambda.y;
                control.shade = control.nx * lambda.x + control.ny * lambda.y;
                const double distance = p.facing <= control.facing
                                            ? SegmentDistance(eye.x, eye.y, control.local, points[i + 2].local)
                                            : SegmentDistance(eye.x, eye.y, p.local, control.local);
                addFace(i, distance);
            }
        }
    }

    // Steps 7 and 8: the side faces, each shaded.
    auto style = [&](double intensity) {
        SetLine(light.lineThickness, 0);
        SetFill(Shaded(colour, ambient + intensity), opacity);
    };
    for (const Face& face : faces) {
        const int i = face.index, k = i + 1 < j ? i + 1 : 0;
        const Pt& a = points[i];
        const Pt& c = points[k];
        if (c.kind == Kind::LineEnd) {
            // Brings the cosine from -1..1 to 0..1. A shade of 0.6 gives 0.8, and with an ambient
            // share of 37 percent the factor is 1.17, so a channel of 150 becomes 175. The curve
            // case below does the same with the mean of its two legs.
            style((a.shade + 1) / 2);
            BeginPolygon(a.fx, a.fy, true);
            LineTo(a.bx, a.by);
            LineTo(c.bx, c.by);
            LineTo(c.fx, c.fy);
            LineTo(a.fx, a.fy);
            EndPolygon();
            continue;
        }
        const Pt& e = points[i + 2];
        style((a.shade + c.shade) / 4 + 0.5);
        // The whole curve is seen: along the back from start to end, then along the front in the
        // other direction.
        if (a.facing > 0 && c.facing > 0) {
            BeginPolygon(a.fx, a.fy, true);
            LineTo(a.bx, a.by);
            CurveTo(c.bx, c.by, e.bx, e.by);
            LineTo(e.fx, e.fy);
            CurveTo(c.fx, c.fy, a.fx, a.fy);
        } else if (a.facing <= 0) {
            // Only the half near the end faces the eye.
            const double u = std::fabs(c.facing) / (std::fabs(c.facing) + std::fabs(a.facing));
            auto split = [u](double endV, double ctrl, double startV, double& q, double& sp) {
                q = endV + u * (ctrl - endV);
                sp = q + u * ((ctrl + u * (startV - ctrl)) - q);
            };
            double qx, qy, sx, sy, qbx, qby, sbx, sby;
            split(e.fx, c.fx, a.fx, qx, sx);
            split(e.fy, c.fy, a.fy, qy, sy);
            split(e.bx, c.bx, a.bx, qbx, sbx);
            split(e.by, c.by, a.by, qby, sby);
            BeginPolygon(e.fx, e.fy, true);
            LineTo(e.bx, e.by);
            CurveTo(qbx, qby, sbx, sby);
            LineTo(sx, sy);
            CurveTo(qx, qy, e.fx, e.fy);
        } else {
            // Only the half near the start faces the eye.
            const double u = std::fabs(a.facing) / (std::fabs(a.facing) + std::fabs(c.facing));
            auto split = [u](double startV, double ctrl, double endV, double& q, double& sp) {
                q = startV + u * (ctrl - startV);
                sp = q + u * ((ctrl + u * (endV - ctrl)) - q);
            };
            double qx, qy, sx, sy, qbx, qby, sbx, sby;
            split(a.fx, c.fx, e.fx, qx, sx);
            split(a.fy, c.fy, e.fy, qy, sy);
            split(a.bx, c.bx, e.bx, qbx, sbx);
            split(a.by, c.by, e.by, qby, sby);
            BeginPolygon(sx, sy, true);
            LineTo(sbx, sby);
            CurveTo(qbx, qby, a.bx, a.by);
            LineTo(a.fx, a.fy);
            CurveTo(qx, qy, sx, sy);
        }
        EndPolygon();
    }

    // Step 9: the cap that faces the eye, all sub-paths in one style.
    if (!frontVisible && !backVisible)
        return;
    const bool front = frontVisible;
    // The front's normal is (0, 0, -1) and the back's (0, 0, 1), so light along (0, 0, -1) in the
    // letter's frame gives the front 1 and the back 0 before ambient light is added.
    style(((front ? -lambda.z : lambda.z) + 1) / 2);
    bool first = true;
    for (int i = 0; i < j; ++i) {
        const Pt& p = points[i];
        const double x = front ? p.fx : p.bx, y = front ? p.fy : p.by;
        if (p.kind == Kind::Start) {
            // Only the first sub-path opens a style. The others join the same fill, which lets an
            // inner contour cut a hole; with a style of its own it would be painted over the cap.
            BeginPolygon(x, y, first);
            first = false;
        } else if (p.kind == Kind::LineEnd) {
            LineTo(x, y);
        } else if (p.kind == Kind::Control && i + 1 < j) {
            // The curve is drawn from its control entry, reading the end from the next one, so a
            // curve end reached by the loop needs no branch.
            const Pt& end = points[i + 1];
            CurveTo(x, y, front ? end.fx : end.bx, front ? end.fy : end.by);
        }
    }
    EndPolygon();
}
