// Interpolating vertices of a morph tween: one per vertex definition of the
// shape, holding the point's positions in the key frames involved. They
// point at their definition without counting a use and are never saved.
#pragma once

#include "model/vertex/AntiAlias.h"
#include "model/vertex/OutlinePoint.h"

class CDibSurface;
class CVertexParent;

class CTweenVertex : public CAntiAlias {
public:
    PELLWICK_RUNTIME_CLASS(CTweenVertex)
    explicit CTweenVertex(CVertexParent* parent = nullptr) : m_pParent(parent) {}

    virtual bool IsCurve() const { return false; }
    // As the per-frame emitters, at the position of progress t.
    virtual int EmitPoints(float /*t*/, IntPoint& /*pen*/, const EmitTransform& /*tr*/, OutlinePoint* /*out*/,
                           int& /*count*/)
    {
        return 0;
    }
    virtual int EmitControlPolygon(float /*t*/, const EmitTransform& /*tr*/, OutlinePoint* /*out*/,
                                   int& /*count*/) const
    {
        return 0;
    }
    virtual float GetXAt(float /*t*/) const { return 0.0f; }
    virtual float GetYAt(float /*t*/) const { return 0.0f; }
    virtual float GetControlXAt(float /*t*/) const { return 0.0f; }
    virtual float GetControlYAt(float /*t*/) const { return 0.0f; }
    // Linear: displacement from the start to the end key frame, whose
    // translation differs from the start's by (tdx, tdy).
    virtual void SetupLinear(float /*tdx*/, float /*tdy*/) {}
    // Cubic: the interval played and the in-between counts and translations
    // of the four key frames.
    virtual void SetupCubic(int /*segment*/, int /*frames1*/, int /*frames2*/, int /*frames3*/, float /*tx0*/,
                            float /*ty0*/, float /*tx1*/, float /*ty1*/, float /*tx2*/, float /*ty2*/, float /*tx3*/,
                            float /*ty3*/)
    {
    }
    virtual int GetCubicFrameIndex(float /*t*/) const { return 0; }
    virtual void Draw(CDibSurface& /*surface*/, float /*t*/, IntPoint& /*pen*/, IntPoint /*origin*/) const {}

    void SetParent(CVertexParent* parent) { m_pParent = parent; }
    CVertexParent* GetParent() const { return m_pParent; }

    float m_fX0 = 0, m_fY0 = 0;
    float m_fX1 = 0, m_fY1 = 0;
    float m_fDX = 0, m_fDY = 0;
    float m_fAngle = 0, m_fAngleStep = 0;
    float m_fRadius = 0, m_fRadiusStep = 0;
    CVertexParent* m_pParent = nullptr;

protected:
    int RestartFlag() const;
};

class CTweenLineVertex : public CTweenVertex {
public:
    PELLWICK_RUNTIME_CLASS(CTweenLineVertex)
    using CTweenVertex::CTweenVertex;
    int EmitPoints(float t, IntPoint& pen, const EmitTransform& tr, OutlinePoint* out, int& count) override;
    int EmitControlPolygon(float t, const EmitTransform& tr, OutlinePoint* out, int& count) const override;
    float GetXAt(float t) const override { return m_fDX * t + m_fX0; }
    float GetYAt(float t) const override { return m_fDY * t + m_fY0; }
    void SetupLinear(float tdx, float tdy) override;
    void Draw(CDibSurface& surface, float t, IntPoint& pen, IntPoint origin) const override;

    int m_nLastX = 0;
    int m_nLastY = 0;
};

class CTweenSplineVertex : public CTweenVertex {
public:
    PELLWICK_RUNTIME_CLASS(CTweenSplineVertex)
    using CTweenVertex::CTweenVertex;
    bool IsCurve() const override { return true; }
    int EmitPoints(float t, IntPoint& pen, const EmitTransform& tr, OutlinePoint* out, int& count) override;
    int EmitControlPolygon(float t, const EmitTransform& tr, OutlinePoint* out, int& count) const override;
    float GetXAt(float t) const override { return m_fDX * t + m_fX0; }
    float GetYAt(float t) const override { return m_fDY * t + m_fY0; }
    float GetControlXAt(float t) const override { return m_fControlDX * t + m_fControlX0; }
    float GetControlYAt(float t) const override { return m_fControlDY * t + m_fControlY0; }
    void SetupLinear(float tdx, float tdy) override;
    void Draw(CDibSurface& surface, float t, IntPoint& pen, IntPoint origin) const override;

    float m_fControlX0 = 0, m_fControlY0 = 0;
    float m_fControlX1 = 0, m_fControlY1 = 0;
    float m_fControlDX = 0, m_fControlDY = 0;
    float m_fControlAngle = 0, m_fControlAngleStep = 0;
    float m_fControlRadius = 0, m_fControlRadiusStep = 0;
};

// The cubic through four key positions: X(s) = A(1−s)³ + B(1−s)²s + C(1−s)s²
// + Ds³, B and C chosen so that it passes the middle two at their frames.
struct CubicCoefficients {
    float a = 0, b = 0, c = 0, d = 0;
    // p0..p3 are absolute positions; t1, t2 the middle key frames' parameters.
    static CubicCoefficients Fit(double p0, double p1, double p2, double p3, double t1, double t2);
    float At(int frame, int length) const;
};

// The interval played and the frame counts of a cubic tween vertex.
struct CubicFrames {
    int segment = 0;
    int frames1 = 0, frames2 = 0, frames3 = 0;
    int Length() const { return frames1 + frames2 + frames3 + 3; }
    int FrameIndex(float t) const;
};

class CTweenLineVertexCubic : public CTweenLineVertex {
public:
    PELLWICK_RUNTIME_CLASS(CTweenLineVertexCubic)
    using CTweenLineVertex::CTweenLineVertex;
    float GetXAt(float t) const override { return m_X.At(m_Frames.FrameIndex(t), m_Frames.Length()) - m_fTX0; }
    float GetYAt(float t) const override { return m_Y.At(m_Frames.FrameIndex(t), m_Frames.Length()) - m_fTY0; }
    void SetupCubic(int segment, int frames1, int frames2, int frames3, float tx0, float ty0, float tx1, float ty1,
                    float tx2, float ty2, float tx3, float ty3) override;
    int GetCubicFrameIndex(float t) const override { return m_Frames.FrameIndex(t); }

    CubicFrames m_Frames;
    float m_fTX0 = 0, m_fTY0 = 0, m_fTX1 = 0, m_fTY1 = 0, m_fTX2 = 0, m_fTY2 = 0, m_fTX3 = 0, m_fTY3 = 0;
    float m_fX2 = 0, m_fY2 = 0, m_fX3 = 0, m_fY3 = 0;
    CubicCoefficients m_X, m_Y;
};

class CTweenSplineVertexCubic : public CTweenSplineVertex {
public:
    PELLWICK_RUNTIME_CLASS(CTweenSplineVertexCubic)
    using CTweenSplineVertex::CTweenSplineVertex;
    float GetXAt(float t) const override { return m_X.At(m_Frames.FrameIndex(t), m_Frames.Length()) - m_fTX0; }
    float GetYAt(float t) const override { return m_Y.At(m_Frames.FrameIndex(t), m_Frames.Length()) - m_fTY0; }
    float GetControlXAt(float t) const override
    {
        return m_ControlX.At(m_Frames.FrameIndex(t), m_Frames.Length()) - m_fTX0;
    }
    float GetControlYAt(float t) const override
    {
        return m_ControlY.At(m_Frames.FrameIndex(t), m_Frames.Length()) - m_fTY0;
    }
    void SetupCubic(int segment, int frames1, int frames2, int frames3, float tx0, float ty0, float tx1, float ty1,
                    float tx2, float ty2, float tx3, float ty3) override;
    int GetCubicFrameIndex(float t) const override { return m_Frames.FrameIndex(t); }

    CubicFrames m_Frames;
    float m_fTX0 = 0, m_fTY0 = 0, m_fTX1 = 0, m_fTY1 = 0, m_fTX2 = 0, m_fTY2 = 0, m_fTX3 = 0, m_fTY3 = 0;
    float m_fX2 = 0, m_fY2 = 0, m_fX3 = 0, m_fY3 = 0;
    float m_fControlX2 = 0, m_fControlY2 = 0, m_fControlX3 = 0, m_fControlY3 = 0;
    CubicCoefficients m_X, m_Y, m_ControlX, m_ControlY;
};
