/*
 * Works out where an outline point lies at progress t of a morph and turns that into outline
 * records or into lines on a surface. A setup call must come first, once the key positions are
 * stored: the linear one leaves a displacement, the cubic one fits polynomials through four key
 * frames. Emitting and drawing then ask the virtual position getters, so the cubic kinds reuse the
 * line and curve code as it is. The pen links the vertices: each leaves its end point there, and a
 * curve starts from it.
 */
#include "model/vertex/TweenVertex.h"

#include "model/vertex/VertexParent.h"
#include "render/surface/DibSurface.h"

// A vertex without a definition never restarts; the null test must stay in front of the call.
int CTweenVertex::RestartFlag() const
{
    return m_pParent && m_pParent->IsRestart() ? 1 : 0;
}

namespace {

// Does no bounds check: the caller has to stop at kOutlinePointLimit. A curve adds at most 16
// records, so starting at 3999 it ends well inside the 4096 of the buffer.
void Append(OutlinePoint* out, int& count, IntPoint p, int restart)
{
    out[count].x = p.x;
    out[count].y = p.y;
    out[count].restart = restart;
    out[count].edge = 1;
    ++count;
}

}  // namespace

int CTweenLineVertex::EmitPoints(float t, IntPoint& pen, const EmitTransform& tr, OutlinePoint* out, int& count)
{
    const int restart = RestartFlag();
    pen = tr.MapRounded(GetXAt(t), GetYAt(t));
    Append(out, count, pen, restart);
    return restart;
}

// Takes no pen and ignores the transform's factor, so the record is in whole pixels even when
// EmitPoints works in sub-pixels.
int CTweenLineVertex::EmitControlPolygon(float t, const EmitTransform& tr, OutlinePoint* out, int& count) const
{
    const int restart = RestartFlag();
    Append(out, count, tr.MapUnscaled(GetXAt(t), GetYAt(t)), restart);
    return restart;
}

// Adding the translation difference expresses the end position in the start key frame's terms.
// With x going from 10 to 30 and tdx 5, m_fDX is 25 and GetXAt(1) gives 35: under the start's
// translation that is the place 30 has under the end's.
void CTweenLineVertex::SetupLinear(float tdx, float tdy)
{
    m_fDX = m_fX1 - m_fX0 + tdx;
    m_fDY = m_fY1 - m_fY0 + tdy;
}

// The offset is truncated toward zero before the origin is added: 7.6 is drawn at origin + 7.
void CTweenLineVertex::Draw(CDibSurface& surface, float t, IntPoint& pen, IntPoint origin) const
{
    const IntPoint p{origin.x + PixelOf(GetXAt(t)), origin.y + PixelOf(GetYAt(t))};
    surface.LineTo(p.x, p.y);
    pen = p;
}

int CTweenSplineVertex::EmitPoints(float t, IntPoint& pen, const EmitTransform& tr, OutlinePoint* out, int& count)
{
    const int restart = RestartFlag();
    const IntPoint end = tr.MapRounded(GetXAt(t), GetYAt(t));
    double cx = 0, cy = 0;
    // The control point stays unrounded, unlike the end, so that the halving works on its exact
    // position.
    tr.Map(GetControlXAt(t), GetControlYAt(t), cx, cy);
    SubdividedPoint points[30];
    int n = 0;
    // Depth 4 gives at most 2^4 = 16 points, which is what keeps the 30 entries of the local array
    // sufficient.
    const int depth = tr.depth < 0 ? 0 : (tr.depth > 4 ? 4 : tr.depth);
    Subdivide(tr.scale, depth, static_cast<int>(tr.factor), pen.x, pen.y, cx, cy, end.x, end.y, points, n);
    for (int i = 0; i < n; ++i)
        Append(out, count, {PixelOf(points[i].x + 0.5), PixelOf(points[i].y + 0.5)}, restart);
    pen = end;
    // Reports a restart only if a point carrying the flag was really appended.
    return restart && n > 0 ? 1 : 0;
}

int CTweenSplineVertex::EmitControlPolygon(float t, const EmitTransform& tr, OutlinePoint* out, int& count) const
{
    const int restart = RestartFlag();
    Append(out, count, tr.MapUnscaled(GetControlXAt(t), GetControlYAt(t)), restart);
    Append(out, count, tr.MapUnscaled(GetXAt(t), GetYAt(t)), restart);
    return restart;
}

// The control point gets the same translation difference as the end point; otherwise the curve
// would bend out of shape on the way to the end key frame.
void CTweenSplineVertex::SetupLinear(float tdx, float tdy)
{
    m_fDX = m_fX1 - m_fX0 + tdx;
    m_fDY = m_fY1 - m_fY0 + tdy;
    m_fControlDX = m_fControlX1 - m_fControlX0 + tdx;
    m_fControlDY = m_fControlY1 - m_fControlY0 + tdy;
}

void CTweenSplineVertex::Draw(CDibSurface& surface, float t, IntPoint& pen, IntPoint origin) const
{
    const IntPoint end{origin.x + RoundPixel(GetXAt(t)), origin.y + RoundPixel(GetYAt(t))};
    const double cx = origin.x + static_cast<double>(GetControlXAt(t));
    const double cy = origin.y + static_cast<double>(GetControlYAt(t));
    SubdividedPoint points[30];
    int n = 0;
    // At scale 1 and factor 1 a segment whose box is below 8 pixels is not split further.
    Subdivide(1.0f, 4, 1, pen.x, pen.y, cx, cy, end.x, end.y, points, n);
    for (int i = 0; i < n; ++i)
        surface.LineTo(RoundPixel(points[i].x), RoundPixel(points[i].y));
    pen = end;
}

CubicCoefficients CubicCoefficients::Fit(double A, double K, double M, double D, double t1, double t2)
{
    const double u1 = 1.0 - t1, u2 = 1.0 - t2;
    const double S = u1 * u1 / (t1 * t1) - u2 * u2 / (t2 * t2);
    const double U = t1 / u1 - t2 / u2;
    const double V = u1 / t1 - u2 / t2;
    const double W = t1 * t1 / (u1 * u1) - t2 * t2 / (u2 * u2);
    const double B = (K / (u1 * t1 * t1) - M / (u2 * t2 * t2) - S * A - U * D) / V;
    const double C = (K / (u1 * u1 * t1) - M / (u2 * u2 * t2) - V * A - W * D) / U;
    return {static_cast<float>(A), static_cast<float>(B), static_cast<float>(C), static_cast<float>(D)};
}

float CubicCoefficients::At(int frame, int length) const
{
    const double s = static_cast<double>(frame) / length;
    // Taken from the whole-number difference, so u is exactly 0 at the last frame and the result
    // there is d; frame 0 gives a. The length must not be 0.
    const double u = static_cast<double>(length - frame) / length;
    return static_cast<float>(a * u * u * u + b * u * u * s + c * u * s * s + d * s * s * s);
}

// Progress moves in whole frames within the interval, the fraction being cut off. With frames1 = 4
// and frames2 = 3, segment -1 at t = 0.5 gives 4 + 1 + int(4 × 0.5) = 7. A segment other than -1,
// -2 and -3 counts as the first interval.
int CubicFrames::FrameIndex(float t) const
{
    switch (segment) {
    case -1: return frames1 + 1 + static_cast<int>(static_cast<float>(frames2 + 1) * t);
    case -2: return frames1 + frames2 + 2 + static_cast<int>(static_cast<float>(frames3 + 1) * t);
    case -3: return frames1 + frames2 + frames3 + 3 + static_cast<int>(static_cast<float>(frames3 + 1) * t);
    default: return static_cast<int>(static_cast<float>(frames1 + 1) * t);
    }
}

namespace {

// The key frames' parameters along the whole cubic.
void KeyParameters(const CubicFrames& f, double& t1, double& t2)
{
    // A double, because whole-number division would make both parameters 0. Counts 4, 3 and 2 give
    // length 12, t1 = 5/12 and t2 = 9/12; each key frame takes one step besides its in-betweens.
    const double length = f.Length();
    t1 = (f.frames1 + 1) / length;
    t2 = (f.frames1 + f.frames2 + 2) / length;
}

}  // namespace

// Fits from the key positions as they stand now, so a position set later has no effect until this
// runs again.
void CTweenLineVertexCubic::SetupCubic(int segment, int frames1, int frames2, int frames3, float tx0, float ty0,
                                       float tx1, float ty1, float tx2, float ty2, float tx3, float ty3)
{
    m_Frames = {segment, frames1, frames2, frames3};
    m_fTX0 = tx0, m_fTY0 = ty0, m_fTX1 = tx1, m_fTY1 = ty1;
    m_fTX2 = tx2, m_fTY2 = ty2, m_fTX3 = tx3, m_fTY3 = ty3;
    double t1 = 0, t2 = 0;
    KeyParameters(m_Frames, t1, t2);
    // The fit runs on absolute positions, point plus key frame translation; GetXAt takes m_fTX0
    // off again, which brings the result back to the first key frame's terms.
    m_X = CubicCoefficients::Fit(m_fX0 + static_cast<double>(tx0), m_fX1 + static_cast<double>(tx1),
                                 m_fX2 + static_cast<double>(tx2), m_fX3 + static_cast<double>(tx3), t1, t2);
    m_Y = CubicCoefficients::Fit(m_fY0 + static_cast<double>(ty0), m_fY1 + static_cast<double>(ty1),
                                 m_fY2 + static_cast<double>(ty2), m_fY3 + static_cast<double>(ty3), t1, t2);
}

void CTweenSplineVertexCubic::SetupCubic(int segment, int frames1, int frames2, int frames3, float tx0, float ty0,
                                         float tx1, float ty1, float tx2, float ty2, float tx3, float ty3)
{
    m_Frames = {segment, frames1, frames2, frames3};
    m_fTX0 = tx0, m_fTY0 = ty0, m_fTX1 = tx1, m_fTY1 = ty1;
    m_fTX2 = tx2, m_fTY2 = ty2, m_fTX3 = tx3, m_fTY3 = ty3;
    double t1 = 0, t2 = 0;
    KeyParameters(m_Frames, t1, t2);
    m_X = CubicCoefficients::Fit(m_fX0 + static_cast<double>(tx0), m_fX1 + static_cast<double>(tx1),
                                 m_fX2 + static_cast<double>(tx2), m_fX3 + static_cast<double>(tx3), t1, t2);
    m_Y = CubicCoefficients::Fit(m_fY0 + static_cast<double>(ty0), m_fY1 + static_cast<double>(ty1),
                                 m_fY2 + static_cast<double>(ty2), m_fY3 + static_cast<double>(ty3), t1, t2);
    // The control point is fitted like the point itself, with the same translations and
    // parameters, so both pass their key positions at the same frames.
    m_ControlX = CubicCoefficients::Fit(m_fControlX0 + static_cast<double>(tx0), m_fControlX1 + static_cast<double>(tx1),
                                        m_fControlX2 + static_cast<double>(tx2), m_fControlX3 + static_cast<double>(tx3),
                                        t1, t2);
    m_ControlY = CubicCoefficients::Fit(m_fControlY0 + static_cast<double>(ty0), m_fControlY1 + static_cast<double>(ty1),
                                        m_fControlY2 + static_cast<double>(ty2), m_fControlY3 + static_cast<double>(ty3),
                                        t1, t2);
}
