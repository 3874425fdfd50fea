// Fits a run of digitised points with cubic Bezier segments to a tolerance:
// least-squares inner control points along fixed end tangents, Newton-Raphson
// reparameterisation, and recursive splitting at the worst point. The fitter
// keeps one segment: the last one produced, which ends at the run's last
// point.
#pragma once

#include <vector>

struct BezierPoint {
    double x = 0.0;
    double y = 0.0;
};

class CBezier {
public:
    virtual ~CBezier() = default;

    // Fits `points[0..count-1]`; the tolerance is compared with squared
    // distances. Runs of fewer than two points store nothing.
    void FitCurve(const BezierPoint* points, int count, double tolerance);

    virtual double RefineParameter(const BezierPoint* /*segment*/, BezierPoint /*p*/, double u) const { return u; }
    virtual double Basis0(double) const { return 0.0; }
    virtual double Basis1(double) const { return 0.0; }
    virtual double Basis2(double) const { return 0.0; }
    virtual double Basis3(double) const { return 0.0; }
    virtual void FitSegment(const BezierPoint*, int, int, BezierPoint, BezierPoint, double) {}
    virtual void StoreSegment(const BezierPoint* /*segment*/) {}
    virtual void GenerateControlPoints(const BezierPoint*, int, int, const std::vector<double>&, BezierPoint,
                                       BezierPoint, BezierPoint* /*segment*/) const
    {
    }

    // Largest squared distance of an inner point from the segment, and the
    // (last) point where it occurs.
    static double MaxFitError(int degree, const BezierPoint* points, int first, int last, const BezierPoint* segment,
                              const std::vector<double>& u, int& split);
    static std::vector<double> ChordLengthParameters(const BezierPoint* points, int first, int last);
    std::vector<double> Reparameterize(const BezierPoint* points, int first, int last, const std::vector<double>& u,
                                       const BezierPoint* segment) const;
    static BezierPoint EvaluateAt(int degree, const BezierPoint* control, double t);
    static BezierPoint LeftTangent(const BezierPoint* points, int index);
    static BezierPoint RightTangent(const BezierPoint* points, int index);
    static BezierPoint CentreTangent(const BezierPoint* points, int index);

    double m_dStartX = 0.0;
    double m_dEndX = 0.0;
    double m_dStartY = 0.0;
    double m_dEndY = 0.0;
};

class CCubicBezier : public CBezier {
public:
    double RefineParameter(const BezierPoint* segment, BezierPoint p, double u) const override;
    double Basis0(double u) const override { return (1 - u) * (1 - u) * (1 - u); }
    double Basis1(double u) const override { return 3 * u * (1 - u) * (1 - u); }
    double Basis2(double u) const override { return 3 * u * u * (1 - u); }
    double Basis3(double u) const override { return u * u * u; }
    void FitSegment(const BezierPoint* points, int first, int last, BezierPoint t1, BezierPoint t2,
                    double tolerance) override;
    void StoreSegment(const BezierPoint* segment) override;
    void GenerateControlPoints(const BezierPoint* points, int first, int last, const std::vector<double>& u,
                               BezierPoint t1, BezierPoint t2, BezierPoint* segment) const override;

    // The quadratic control point that stands in for the stored cubic.
    BezierPoint QuadraticControl() const
    {
        return {0.75 * (m_dCtrl1X + m_dCtrl2X) - 0.25 * (m_dStartX + m_dEndX),
                0.75 * (m_dCtrl1Y + m_dCtrl2Y) - 0.25 * (m_dStartY + m_dEndY)};
    }

    double m_dCtrl1X = 0.0;
    double m_dCtrl2X = 0.0;
    double m_dCtrl1Y = 0.0;
    double m_dCtrl2Y = 0.0;
};
