/*
 * Fits cubic segments to a run of points by recursion. FitCurve takes the end tangents from the
 * outermost pairs of points and calls the virtual FitSegment, which in the base class does
 * nothing. The cubic version gives each point a parameter by chord length, solves for the two
 * inner control points and measures the worst squared error. It then stores the segment, refines
 * the parameters and tries again, or splits the run at the worst point and fits both halves.
 * Tangents are unit vectors pointing into their run, or zero where points coincide.
 */
#include "common/geometry/CubicBezier.h"

#include <cmath>

namespace {

BezierPoint Add(BezierPoint a, BezierPoint b) { return {a.x + b.x, a.y + b.y}; }
BezierPoint Sub(BezierPoint a, BezierPoint b) { return {a.x - b.x, a.y - b.y}; }
BezierPoint Scale(BezierPoint a, double s) { return {a.x * s, a.y * s}; }
double Dot(BezierPoint a, BezierPoint b) { return a.x * b.x + a.y * b.y; }
double Length(BezierPoint a) { return std::sqrt(Dot(a, a)); }
double Distance(BezierPoint a, BezierPoint b) { return Length(Sub(a, b)); }

// A zero-length vector stays as it is.
BezierPoint ScaleTo(BezierPoint a, double length)
{
    const double l = Length(a);
    return l == 0.0 ? a : Scale(a, length / l);
}

BezierPoint Normalise(BezierPoint a)
{
    return ScaleTo(a, 1.0);
}

// The heuristic segment: inner points a third of the chord along the tangents.
void ThirdsSegment(const BezierPoint* d, int first, int last, BezierPoint t1, BezierPoint t2, BezierPoint* segment)
{
    // For a chord from (0,0) to (9,0) with tangents (1,0) and (-1,0), the distance is 3 and the
    // inner points are (3,0) and (6,0).
    const double dist = Distance(d[last], d[first]) / 3.0;
    segment[0] = d[first];
    segment[3] = d[last];
    segment[1] = Add(d[first], ScaleTo(t1, dist));
    segment[2] = Add(d[last], ScaleTo(t2, dist));
}

}  // namespace

void CBezier::FitCurve(const BezierPoint* points, int count, double tolerance)
{
    if (!points || count < 2)
        return;
    FitSegment(points, 0, count - 1, LeftTangent(points, 0), RightTangent(points, count - 1), tolerance);
}

double CBezier::MaxFitError(int degree, const BezierPoint* points, int first, int last, const BezierPoint* segment,
                            const std::vector<double>& u, int& split)
{
    split = (first + last + 1) / 2;
    double largest = 0.0;
    // The end points are left out because the segment starts and ends exactly on them.
    for (int i = first + 1; i < last; ++i) {
        const BezierPoint p = EvaluateAt(degree, segment, u[static_cast<size_t>(i - first)]);
        const BezierPoint v = Sub(p, points[i]);
        const double d = Dot(v, v);
        // Of equal errors the last one wins. With at least one inner point, the split then lies
        // strictly between first and last.
        if (d >= largest) {
            largest = d;
            split = i;
        }
    }
    return largest;
}

std::vector<double> CBezier::ChordLengthParameters(const BezierPoint* points, int first, int last)
{
    std::vector<double> u(static_cast<size_t>(last - first + 1), 0.0);
    // Sums the distances first, then divides by the total, so the parameters run from 0 to 1.
    // Steps of length 3 and 1 give 0, 3, 4 and then 0, 0.75, 1.
    for (int k = 1; k <= last - first; ++k)
        u[static_cast<size_t>(k)] = u[static_cast<size_t>(k - 1)] + Distance(points[first + k], points[first + k - 1]);
    const double total = u.back();
    // Coinciding points: spread the parameters evenly instead of dividing by 0.
    for (int k = 1; k <= last - first; ++k)
        u[static_cast<size_t>(k)] = total > 0.0 ? u[static_cast<size_t>(k)] / total
                                                : static_cast<double>(k) / (last - first);
    return u;
}

std::vector<double> CBezier::Reparameterize(const BezierPoint* points, int first, int last,
                                            const std::vector<double>& u, const BezierPoint* segment) const
{
    std::vector<double> refined(u.size());
    for (int i = first; i <= last; ++i)
        refined[static_cast<size_t>(i - first)] = RefineParameter(segment, points[i], u[static_cast<size_t>(i - first)]);
    return refined;
}

BezierPoint CBezier::EvaluateAt(int degree, const BezierPoint* control, double t)
{
    // De Casteljau's scheme: neighbouring points are blended until one is left. The buffer holds
    // four points, so the degree may be at most 3.
    BezierPoint v[4];
    for (int i = 0; i <= degree; ++i)
        v[i] = control[i];
    for (int i = 1; i <= degree; ++i)
        for (int j = 0; j <= degree - i; ++j)
            v[j] = Add(Scale(v[j], 1.0 - t), Scale(v[j + 1], t));
    return v[0];
}

BezierPoint CBezier::LeftTangent(const BezierPoint* points, int index)
{
    return Normalise(Sub(points[index + 1], points[index]));
}

BezierPoint CBezier::RightTangent(const BezierPoint* points, int index)
{
    // Runs from the point back to its predecessor, so it points into the run, opposite to the
    // direction of travel.
    return Normalise(Sub(points[index - 1], points[index]));
}

BezierPoint CBezier::CentreTangent(const BezierPoint* points, int index)
{
    // The sum of both differences is points[index - 1] - points[index + 1], so the tangent points
    // backwards along the run. The index needs a neighbour on each side.
    const BezierPoint a = Sub(points[index - 1], points[index]);
    const BezierPoint b = Sub(points[index], points[index + 1]);
    return Normalise(Scale(Add(a, b), 0.5));
}

double CCubicBezier::RefineParameter(const BezierPoint* q, BezierPoint p, double u) const
{
    // One Newton-Raphson step towards the u where the vector from p to the curve is at right
    // angles to the curve's tangent. q1 and q2 are the control points of the first and second
    // derivative, of degree 2 and 1. At a run's end points diff is zero, so their parameters stay
    // as they are.
    const BezierPoint qu = EvaluateAt(3, q, u);
    BezierPoint q1[3], q2[2];
    for (int i = 0; i < 3; ++i)
        q1[i] = Scale(Sub(q[i + 1], q[i]), 3.0);
    for (int i = 0; i < 2; ++i)
        q2[i] = Scale(Sub(q1[i + 1], q1[i]), 2.0);
    const BezierPoint q1u = EvaluateAt(2, q1, u);
    const BezierPoint q2u = EvaluateAt(1, q2, u);
    const BezierPoint diff = Sub(qu, p);
    const double numerator = Dot(diff, q1u);
    const double denominator = Dot(q1u, q1u) + Dot(diff, q2u);
    // A flat spot gives no direction to step in.
    if (denominator == 0.0)
        return u;
    return u - numerator / denominator;
}

void CCubicBezier::StoreSegment(const BezierPoint* segment)
{
    m_dStartX = segment[0].x;
    m_dEndX = segment[3].x;
    m_dStartY = segment[0].y;
    m_dEndY = segment[3].y;
    m_dCtrl1X = segment[1].x;
    m_dCtrl2X = segment[2].x;
    m_dCtrl1Y = segment[1].y;
    m_dCtrl2Y = segment[2].y;
}

void CCubicBezier::GenerateControlPoints(const BezierPoint* d, int first, int last, const std::vector<double>& u,
                                         BezierPoint t1, BezierPoint t2, BezierPoint* segment) const
{
    const int n = last - first + 1;
    double c00 = 0, c01 = 0, c11 = 0, x0 = 0, x1 = 0;
    for (int i = 0; i < n; ++i) {
        const double ui = u[static_cast<size_t>(i)];
        // The tangent is a unit vector, so this is the tangent times the basis value. A zero
        // tangent stays zero, which makes the determinant zero and leads to the thirds layout
        // below.
        const BezierPoint a0 = ScaleTo(t1, Basis1(ui));
        const BezierPoint a1 = ScaleTo(t2, Basis2(ui));
        c00 += Dot(a0, a0);
        c01 += Dot(a0, a1);
        c11 += Dot(a1, a1);
        // The curve with each inner control point placed on its nearer end point. What is left to
        // the real point, tmp, has to come from moving the inner points along the tangents.
        const BezierPoint fitted = Add(Add(Scale(d[first], Basis0(ui)), Scale(d[first], Basis1(ui))),
                                       Add(Scale(d[last], Basis2(ui)), Scale(d[last], Basis3(ui))));
        const BezierPoint tmp = Sub(d[first + i], fitted);
        x0 += Dot(a0, tmp);
        x1 += Dot(a1, tmp);
    }
    // Cramer's rule for the 2 by 2 least-squares system, whose unknowns are the distances of the
    // inner points from their end points.
    double detC = c00 * c11 - c01 * c01;
    const double detCX = c00 * x1 - c01 * x0;
    const double detXC = x0 * c11 - x1 * c01;
    // A singular system gets a tiny determinant in place of zero. If that is zero too, both
    // distances become 0 and the thirds layout is used.
    if (detC == 0.0)
        detC = c00 * c11 * 1e-11;
    const double alphaL = detC == 0.0 ? 0.0 : detXC / detC;
    const double alphaR = detC == 0.0 ? 0.0 : detCX / detC;
    // A negative distance would put an inner point behind its end point, and one near zero would
    // lay it on top of it.
    if (alphaL < 1e-6 || alphaR < 1e-6) {
        ThirdsSegment(d, first, last, t1, t2, segment);
        return;
    }
    segment[0] = d[first];
    segment[3] = d[last];
    segment[1] = Add(d[first], ScaleTo(t1, alphaL));
    segment[2] = Add(d[last], ScaleTo(t2, alphaR));
}

void CCubicBezier::FitSegment(const BezierPoint* d, int first, int last, BezierPoint t1, BezierPoint t2,
                              double tolerance)
{
    BezierPoint segment[4];
    // Two points leave no inner point to measure, so the segment follows from the chord and
    // tangents alone. This also ends the recursion.
    if (last == first + 1) {
        ThirdsSegment(d, first, last, t1, t2, segment);
        StoreSegment(segment);
        return;
    }
    // With a tolerance of 4 the limit is 16: an error of 3 is accepted at once, 10 is worth
    // refining, and 20 goes straight to the split.
    const double refineLimit = tolerance * tolerance;
    std::vector<double> u = ChordLengthParameters(d, first, last);
    GenerateControlPoints(d, first, last, u, t1, t2, segment);
    int split = 0;
    double error = MaxFitError(3, d, first, last, segment, u, split);
    if (error < tolerance) {
        StoreSegment(segment);
        return;
    }
    if (error < refineLimit) {
        for (int pass = 0; pass < 4; ++pass) {
            std::vector<double> refined = Reparameterize(d, first, last, u, segment);
            GenerateControlPoints(d, first, last, refined, t1, t2, segment);
            error = MaxFitError(3, d, first, last, segment, refined, split);
            if (error < tolerance) {
                StoreSegment(segment);
                return;
            }
            // The next pass refines these parameters further, against the segment that was solved
            // from them.
            u = std::move(refined);
        }
    }
    BezierPoint centre = CentreTangent(d, split);
    FitSegment(d, first, split, t1, centre, tolerance);
    // The centre tangent points back into the left half. The right half needs it reversed, which
    // keeps both segments on one tangent line where they meet.
    centre = Scale(centre, -1.0);
    // The right half must come last: StoreSegment overwrites the previous segment, and the one
    // that remains has to end at the run's last point.
    FitSegment(d, split, last, centre, t2, tolerance);
}
