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

    // The stored key positions by kind: the cubic kinds hold the third and
    // fourth key frames, the curve kinds the control points and their polar
    // motion; a kind without the value answers 0 and ignores the setter.
    virtual float GetX2() const { return 0.0f; }
    virtual float GetY2() const { return 0.0f; }
    virtual float GetX3() const { return 0.0f; }
    virtual float GetY3() const { return 0.0f; }
    virtual float GetControlX0() const { return 0.0f; }
    virtual float GetControlY0() const { return 0.0f; }
    virtual float GetControlX1() const { return 0.0f; }
    virtual float GetControlY1() const { return 0.0f; }
    virtual float GetControlX2() const { return 0.0f; }
    virtual float GetControlY2() const { return 0.0f; }
    virtual float GetControlX3() const { return 0.0f; }
    virtual float GetControlY3() const { return 0.0f; }
    virtual float GetControlAngle() const { return 0.0f; }
    virtual float GetControlAngleStep() const { return 0.0f; }
    virtual float GetControlRadius() const { return 0.0f; }
    virtual float GetControlRadiusStep() const { return 0.0f; }
    virtual void SetX2(float) {}
    virtual void SetY2(float) {}
    virtual void SetX3(float) {}
    virtual void SetY3(float) {}
    virtual void SetControlX0(float) {}
    virtual void SetControlY0(float) {}
    virtual void SetControlX1(float) {}
    virtual void SetControlY1(float) {}
    virtual void SetControlX2(float) {}
    virtual void SetControlY2(float) {}
    virtual void SetControlX3(float) {}
    virtual void SetControlY3(float) {}
    virtual void SetControlAngle(float) {}
    virtual void SetControlAngleStep(float) {}
    virtual void SetControlRadius(float) {}
    virtual void SetControlRadiusStep(float) {}

    void SetParent(CVertexParent* parent) { m_pParent = parent; }
    CVertexParent* GetParent() const { return m_pParent; }
    float GetX0() const { return m_fX0; }
    float GetY0() const { return m_fY0; }
    float GetX1() const { return m_fX1; }
    float GetY1() const { return m_fY1; }
    float GetAngle() const { return m_fAngle; }
    float GetAngleStep() const { return m_fAngleStep; }
    float GetRadius() const { return m_fRadius; }
    float GetRadiusStep() const { return m_fRadiusStep; }
    void SetX0(float x) { m_fX0 = x; }
    void SetY0(float y) { m_fY0 = y; }
    void SetX1(float x) { m_fX1 = x; }
    void SetY1(float y) { m_fY1 = y; }
    void SetAngle(float angle) { m_fAngle = angle; }
    void SetAngleStep(float step) { m_fAngleStep = step; }
    void SetRadius(float radius) { m_fRadius = radius; }
    void SetRadiusStep(float step) { m_fRadiusStep = step; }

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
    float GetControlX0() const override { return m_fControlX0; }
    float GetControlY0() const override { return m_fControlY0; }
    float GetControlX1() const override { return m_fControlX1; }
    float GetControlY1() const override { return m_fControlY1; }
    float GetControlAngle() const override { return m_fControlAngle; }
    float GetControlAngleStep() const override { return m_fControlAngleStep; }
    float GetControlRadius() const override { return m_fControlRadius; }
    float GetControlRadiusStep() const override { return m_fControlRadiusStep; }
    void SetControlX0(float x) override { m_fControlX0 = x; }
    void SetControlY0(float y) override { m_fControlY0 = y; }
    void SetControlX1(float x) override { m_fControlX1 = x; }
    void SetControlY1(float y) override { m_fControlY1 = y; }
    void SetControlAngle(float angle) override { m_fControlAngle = angle; }
    void SetControlAngleStep(float step) override { m_fControlAngleStep = step; }
    void SetControlRadius(float radius) override { m_fControlRadius = radius; }
    void SetControlRadiusStep(float step) override { m_fControlRadiusStep = step; }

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

// What the two cubic kinds share: the interval played, the four key frames'
// translations, the point in the third and fourth key frames and the point's
// polynomial.
template <class Base>
class TweenCubicKeys : public Base {
public:
    using Base::Base;
    float GetXAt(float t) const override { return m_X.At(m_Frames.FrameIndex(t), m_Frames.Length()) - m_fTX0; }
    float GetYAt(float t) const override { return m_Y.At(m_Frames.FrameIndex(t), m_Frames.Length()) - m_fTY0; }
    int GetCubicFrameIndex(float t) const override { return m_Frames.FrameIndex(t); }
    float GetX2() const override { return m_fX2; }
    float GetY2() const override { return m_fY2; }
    float GetX3() const override { return m_fX3; }
    float GetY3() const override { return m_fY3; }
    void SetX2(float x) override { m_fX2 = x; }
    void SetY2(float y) override { m_fY2 = y; }
    void SetX3(float x) override { m_fX3 = x; }
    void SetY3(float y) override { m_fY3 = y; }

    CubicFrames m_Frames;
    float m_fTX0 = 0, m_fTY0 = 0, m_fTX1 = 0, m_fTY1 = 0, m_fTX2 = 0, m_fTY2 = 0, m_fTX3 = 0, m_fTY3 = 0;
    float m_fX2 = 0, m_fY2 = 0, m_fX3 = 0, m_fY3 = 0;
    CubicCoefficients m_X, m_Y;
};

class CTweenLineVertexCubic : public TweenCubicKeys<CTweenLineVertex> {
public:
    PELLWICK_RUNTIME_CLASS(CTweenLineVertexCubic)
    using TweenCubicKeys::TweenCubicKeys;
    void SetupCubic(int segment, int frames1, int frames2, int frames3, float tx0, float ty0, float tx1, float ty1,
                    float tx2, float ty2, float tx3, float ty3) override;
};

class CTweenSplineVertexCubic : public TweenCubicKeys<CTweenSplineVertex> {
public:
    PELLWICK_RUNTIME_CLASS(CTweenSplineVertexCubic)
    using TweenCubicKeys::TweenCubicKeys;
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
    float GetControlX2() const override { return m_fControlX2; }
    float GetControlY2() const override { return m_fControlY2; }
    float GetControlX3() const override { return m_fControlX3; }
    float GetControlY3() const override { return m_fControlY3; }
    void SetControlX2(float x) override { m_fControlX2 = x; }
    void SetControlY2(float y) override { m_fControlY2 = y; }
    void SetControlX3(float x) override { m_fControlX3 = x; }
    void SetControlY3(float y) override { m_fControlY3 = y; }

    float m_fControlX2 = 0, m_fControlY2 = 0, m_fControlX3 = 0, m_fControlY3 = 0;
    CubicCoefficients m_ControlX, m_ControlY;
};
