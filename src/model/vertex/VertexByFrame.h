// Where one outline point lies in one key frame, and for a curve its control
// point. Coordinates are stage pixels relative to the shape's translation.
// The per-frame shape owns its vertices; each names (and counts itself as a
// user of) its vertex definition.
#pragma once

#include "model/vertex/AntiAlias.h"
#include "model/vertex/OutlinePoint.h"
#include "model/vertex/VertexParent.h"

class CDibSurface;
class CRecordReader;
class CRecordWriter;
class CShapeParent;
class CVertexParent;

class CVertexByFrame : public CAntiAlias {
public:
    PELLWICK_RUNTIME_CLASS(CVertexByFrame)
    CVertexByFrame() = default;
    // Adds one use to `parent`.
    explicit CVertexByFrame(CVertexParent* parent, float x = 0.0f, float y = 0.0f);
    ~CVertexByFrame() override;
    CVertexByFrame(const CVertexByFrame&) = delete;
    CVertexByFrame& operator=(const CVertexByFrame&) = delete;

    virtual bool IsT1() const { return false; }
    virtual bool IsT2() const { return false; }
    virtual bool IsCurve() const { return false; }
    virtual bool IsControlSelected() const { return false; }

    // Append the points of the segment ending here; the pen is the segment's
    // start and becomes its end. Answer the restart indicator.
    virtual int EmitPoints(IntPoint& /*pen*/, const EmitTransform& /*t*/, OutlinePoint* /*out*/, int& /*count*/) const
    {
        return 0;
    }
    virtual int EmitPointsF(float& /*penX*/, float& /*penY*/, const EmitTransform& /*t*/, OutlinePointF* /*out*/,
                            int& /*count*/) const
    {
        return 0;
    }
    virtual int EmitPointsFineF(float& penX, float& penY, const EmitTransform& t, OutlinePointF* out,
                                int& count) const
    {
        return EmitPointsF(penX, penY, t, out, count);
    }
    // The point (a curve: its control point, then its point), without the
    // factor and without flattening.
    virtual int EmitControlPolygon(const EmitTransform& /*t*/, OutlinePoint* /*out*/, int& /*count*/) const
    {
        return 0;
    }
    virtual bool HitTestControl(IntPoint /*stage*/, int /*dx*/, int /*dy*/, IntPoint /*origin*/, float /*zoom*/,
                                int /*enlarge*/) const
    {
        return false;
    }

    // The "$pl$" / "$ps$" record; the definition resolves the "$p$" index.
    int Save(CRecordWriter& writer, const CShapeParent& definition) const;
    // The same with that index found (-1: the definition has no such entry).
    virtual int SaveWithIndex(CRecordWriter& /*writer*/, int /*parentIndex*/) const { return 0; }
    virtual int Load(CRecordReader& /*reader*/, const CShapeParent& /*definition*/) { return 0; }

    virtual int GetControlStageX(IntPoint /*origin*/, float /*zoom*/) const { return 0; }
    virtual int GetControlStageY(IntPoint /*origin*/, float /*zoom*/) const { return 0; }
    virtual float GetX2() const { return 0.0f; }
    virtual float GetY2() const { return 0.0f; }
    virtual float GetControlX() const { return 0.0f; }
    virtual float GetControlY() const { return 0.0f; }
    virtual float GetControlX2() const { return 0.0f; }
    virtual float GetControlY2() const { return 0.0f; }
    virtual void SetParent(CVertexParent* parent) { m_pParent = parent; }
    virtual void SelectControl() {}
    virtual void SelectControlToFirstFrame() {}
    virtual void SelectControlToLastFrame() {}
    virtual void SelectControlInAllFrames() {}
    virtual void DeselectControl() {}
    virtual void MoveBy(int dx, int dy, float zoom);
    virtual void ScaleAbout(float factor, float cx, float cy);
    virtual void ScaleY(float factor) { m_fY *= factor; }
    virtual void ScaleYAbout(float factor, float cy) { m_fY = m_fY + (m_fY - cy) * (factor - 1.0f); }
    virtual void ScaleX(float factor) { m_fX *= factor; }
    virtual void SetX2(float) {}
    virtual void SetY2(float) {}
    virtual void SetControlX(float) {}
    virtual void SetControlY(float) {}
    virtual void SetControlX2(float) {}
    virtual void SetControlY2(float) {}
    virtual void SetControlFromStage(IntPoint /*stage*/, IntPoint /*origin*/, float /*zoom*/) {}
    // Draws the segment ending here with the surface's pen, from its current
    // position.
    virtual void Draw(CDibSurface& /*surface*/, IntPoint& /*pen*/, IntPoint /*origin*/, float /*zoomX*/,
                      float /*zoomY*/) const
    {
    }
    virtual CVertexByFrame* Clone() const { return nullptr; }
    // Definition (one use added), point and selected flag.
    virtual void CopyTo(CVertexByFrame& target) const;
    // A vertex of the other kind pointing at `parent` (no use added to it;
    // CopyTo added one to the current definition, which the caller releases).
    virtual CVertexByFrame* ConvertKind(CVertexParent* /*parent*/, float /*cx*/, float /*cy*/) const
    {
        return nullptr;
    }

    float GetX() const { return m_fX; }
    float GetY() const { return m_fY; }
    void SetX(float x) { m_fX = x; }
    void SetY(float y) { m_fY = y; }
    CVertexParent* GetParent() const { return m_pParent; }
    bool IsRestart() const;
    bool IsSelected() const;
    void Select() { m_bSelected = 1; }
    void SelectInAllFrames();
    void SelectToFirstFrame();
    void SelectToLastFrame();
    void Deselect();
    // The point's handle square contains `stage` (right and bottom edges
    // excluded); dx, dy are the shape's translation times the zoom.
    bool HitTest(IntPoint stage, int dx, int dy, IntPoint origin, float zoom, int enlarge) const;

    int m_bSelected = 0;
    // A bone point's marks: a selected shape point is bound to it as its
    // first (second) bone point.
    int m_bFirstBound = 0;
    int m_bSecondBound = 0;
    float m_fX = 0.0f;
    float m_fY = 0.0f;
    // One counted use of the point's definition.
    TCountedUse<CVertexParent> m_pParent;
    int m_nValid = 1;
};

// The half size of a point's hit square at `zoom`.
int PointHitHalfSize(float zoom, int enlarge);
// The square of half size h around (cx, cy) holds the point.
bool HitSquare(IntPoint stage, int cx, int cy, int h);

class CLineVertexByFrame : public CVertexByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CLineVertexByFrame)
    CLineVertexByFrame() = default;
    explicit CLineVertexByFrame(CVertexParent* parent, float x = 0.0f, float y = 0.0f)
        : CVertexByFrame(parent, x, y)
    {
    }
    CLineVertexByFrame(CVertexParent* parent, IntPoint stage, IntPoint origin, float zoom);
    CLineVertexByFrame(CVertexParent* parent, float stageX, float stageY, IntPoint origin, float zoom);

    int EmitPoints(IntPoint& pen, const EmitTransform& t, OutlinePoint* out, int& count) const override;
    int EmitPointsF(float& penX, float& penY, const EmitTransform& t, OutlinePointF* out, int& count) const override;
    int EmitControlPolygon(const EmitTransform& t, OutlinePoint* out, int& count) const override;
    int SaveWithIndex(CRecordWriter& writer, int parentIndex) const override;
    int Load(CRecordReader& reader, const CShapeParent& definition) override;
    void Draw(CDibSurface& surface, IntPoint& pen, IntPoint origin, float zoomX, float zoomY) const override;
    CVertexByFrame* Clone() const override;
    CVertexByFrame* ConvertKind(CVertexParent* parent, float cx, float cy) const override;
};

// Keeps a morph shape's end outline next to the start outline (not saved).
class CLineVertexByFrame2 : public CLineVertexByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CLineVertexByFrame2)
    using CLineVertexByFrame::CLineVertexByFrame;
    float GetX2() const override { return m_fX2; }
    float GetY2() const override { return m_fY2; }
    void SetX2(float v) override { m_fX2 = v; }
    void SetY2(float v) override { m_fY2 = v; }
    CVertexByFrame* Clone() const override;

    float m_fX2 = 0.0f;
    float m_fY2 = 0.0f;
};

// The two sides of a tapered line's band.
class CT1LineVertexByFrame : public CLineVertexByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CT1LineVertexByFrame)
    using CLineVertexByFrame::CLineVertexByFrame;
    bool IsT1() const override { return true; }
    CVertexByFrame* Clone() const override;
};

class CT2LineVertexByFrame : public CLineVertexByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CT2LineVertexByFrame)
    using CLineVertexByFrame::CLineVertexByFrame;
    bool IsT2() const override { return true; }
    CVertexByFrame* Clone() const override;
};

class CSplineVertexByFrame : public CVertexByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CSplineVertexByFrame)
    CSplineVertexByFrame() = default;
    explicit CSplineVertexByFrame(CVertexParent* parent, float x = 0.0f, float y = 0.0f, float cx = 0.0f,
                                  float cy = 0.0f)
        : CVertexByFrame(parent, x, y), m_fControlX(cx), m_fControlY(cy)
    {
    }
    CSplineVertexByFrame(CVertexParent* parent, IntPoint stage, IntPoint control, IntPoint origin, float zoom);
    CSplineVertexByFrame(CVertexParent* parent, IntPoint stage, float controlX, float controlY, IntPoint origin,
                         float zoom);
    CSplineVertexByFrame(CVertexParent* parent, float stageX, float stageY, float controlX, float controlY,
                         IntPoint origin, float zoom);

    bool IsCurve() const override { return true; }
    bool IsControlSelected() const override;
    int EmitPoints(IntPoint& pen, const EmitTransform& t, OutlinePoint* out, int& count) const override;
    int EmitPointsF(float& penX, float& penY, const EmitTransform& t, OutlinePointF* out, int& count) const override;
    int EmitPointsFineF(float& penX, float& penY, const EmitTransform& t, OutlinePointF* out,
                        int& count) const override;
    int EmitControlPolygon(const EmitTransform& t, OutlinePoint* out, int& count) const override;
    bool HitTestControl(IntPoint stage, int dx, int dy, IntPoint origin, float zoom, int enlarge) const override;
    int SaveWithIndex(CRecordWriter& writer, int parentIndex) const override;
    int Load(CRecordReader& reader, const CShapeParent& definition) override;
    int GetControlStageX(IntPoint origin, float zoom) const override;
    int GetControlStageY(IntPoint origin, float zoom) const override;
    float GetControlX() const override { return m_fControlX; }
    float GetControlY() const override { return m_fControlY; }
    void SelectControl() override { m_bControlSelected = 1; }
    void SelectControlToFirstFrame() override;
    void SelectControlToLastFrame() override;
    void SelectControlInAllFrames() override;
    void DeselectControl() override;
    void MoveBy(int dx, int dy, float zoom) override;
    void ScaleAbout(float factor, float cx, float cy) override;
    void ScaleY(float factor) override;
    void ScaleYAbout(float factor, float cy) override;
    void ScaleX(float factor) override;
    void SetControlX(float v) override { m_fControlX = v; }
    void SetControlY(float v) override { m_fControlY = v; }
    void SetControlFromStage(IntPoint stage, IntPoint origin, float zoom) override;
    void Draw(CDibSurface& surface, IntPoint& pen, IntPoint origin, float zoomX, float zoomY) const override;
    CVertexByFrame* Clone() const override;
    CVertexByFrame* ConvertKind(CVertexParent* parent, float cx, float cy) const override;

    int m_bControlSelected = 0;
    float m_fControlX = 0.0f;
    float m_fControlY = 0.0f;

protected:
    void CopyControlTo(CSplineVertexByFrame& target) const;
    template <class Sub>
    int EmitCurveF(float& penX, float& penY, const EmitTransform& t, OutlinePointF* out, int& count, Sub sub) const;
};

class CSplineVertexByFrame2 : public CSplineVertexByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CSplineVertexByFrame2)
    using CSplineVertexByFrame::CSplineVertexByFrame;
    float GetX2() const override { return m_fX2; }
    float GetY2() const override { return m_fY2; }
    float GetControlX2() const override { return m_fControlX2; }
    float GetControlY2() const override { return m_fControlY2; }
    void SetX2(float v) override { m_fX2 = v; }
    void SetY2(float v) override { m_fY2 = v; }
    void SetControlX2(float v) override { m_fControlX2 = v; }
    void SetControlY2(float v) override { m_fControlY2 = v; }
    CVertexByFrame* Clone() const override;

    float m_fX2 = 0.0f;
    float m_fY2 = 0.0f;
    float m_fControlX2 = 0.0f;
    float m_fControlY2 = 0.0f;
};

class CT1SplineVertexByFrame : public CSplineVertexByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CT1SplineVertexByFrame)
    using CSplineVertexByFrame::CSplineVertexByFrame;
    bool IsT1() const override { return true; }
    CVertexByFrame* Clone() const override;
};

class CT2SplineVertexByFrame : public CSplineVertexByFrame {
public:
    PELLWICK_RUNTIME_CLASS(CT2SplineVertexByFrame)
    using CSplineVertexByFrame::CSplineVertexByFrame;
    bool IsT2() const override { return true; }
    CVertexByFrame* Clone() const override;
};
