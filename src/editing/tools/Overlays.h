// The transform overlays: handles drawn over the selection that take the
// stage's mouse before any tool. A drag on a handle transforms the selection
// live (one undo step per drag); the release carries the change to the
// other key frames of the selection scope.
#pragma once

#include "editing/tools/DrawTool.h"
#include "editing/tools/Transforms.h"

#include <array>

namespace tools {

enum : int {
    kOverlaySlant = 146,
    kOverlayScale = 4147,
    kOverlayRotate = 4148,
    kOverlayGradient = 32950,
    kOverlayGradientScale = 33018,
    kOverlayBitmapScale = 643,
    kOverlayBitmapRotate = 32999,
    kOverlayBitmapShift = 33000,
    kOverlaySquish = 32840,
    kOverlayPerspective = 32878,
};

class COverlay {
public:
    COverlay(int commandId, CToolRegistry& registry) : m_nCommandId(commandId), m_Registry(registry) {}
    virtual ~COverlay() = default;
    COverlay(const COverlay&) = delete;
    COverlay& operator=(const COverlay&) = delete;
    int GetCommandId() const { return m_nCommandId; }

    // Whether the overlay's command may start it on the current key frame
    // (the fill overlays need a selected shape with such a fill).
    virtual bool Admits(CVKeyFrame& frame);
    // Measures the selection (the selected points while points are
    // selected); false when nothing is selected.
    virtual bool Begin();
    virtual void OnLButtonDown(unsigned flags, IntPoint point) = 0;
    virtual void OnMouseMove(unsigned flags, IntPoint point) = 0;
    virtual void OnLButtonUp(unsigned flags, IntPoint point) = 0;
    virtual void OnLButtonDblClk(unsigned, IntPoint) { m_bDblClkPending = true; }
    // Escape ends the overlay.
    virtual bool OnKeyDown(unsigned key, unsigned repeat, unsigned flags);
    // The handles and outline over the painted stage.
    virtual void Draw(CDibSurface& surface) = 0;
    // Where the overlay turns or scales about, in view pixels.
    virtual void GetCentre(float& x, float& y) const;

    // The selection box in view pixels.
    int m_nLeft = 0, m_nRight = 0, m_nTop = 0, m_nBottom = 0;

protected:
    CToolFrame& Frame() const;
    ToolSession& Session() const;
    StageBox StageBounds() const;
    // The common start of a drag on a handle: a new undo step, the mouse
    // captured.
    void StartDrag(IntPoint point);
    // The common end of a drag: capture gone, bounds measured again.
    void EndDrag(IntPoint point);

    bool m_bDblClkPending = false;
    const int m_nCommandId;
    CToolRegistry& m_Registry;
};

class CRotateOverlay : public COverlay {
public:
    using COverlay::COverlay;
    bool Begin() override;
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    void Draw(CDibSurface& surface) override;

    // The centre at a stage point (the centre the selection keeps).
    void BeginAt(float x, float y);
    // The direction of the line through the centre, modulo a half turn.
    double PointerAngle(IntPoint point) const;
    void GetCentre(float& x, float& y) const override;
    float m_fCentreX = 0, m_fCentreY = 0;
    // The centre as fractions of the bounds.
    float m_fCentreFracX = 0.5f, m_fCentreFracY = 0.5f;
    double m_dSin = 0, m_dCos = 1;

protected:
    // The turn of a rotation move: angle, half turns, sine and cosine, and
    // the centre's fractions.
    void TurnTo(IntPoint point);
    // The rotate family's move and release on a fill: the marker drag moves
    // the fill's centre live; the release carries the change on when
    // `propagateCentreMove` or after a turn.
    void FillMove(unsigned flags, IntPoint point);
    void FillRelease(IntPoint point, bool propagateCentreMove);
    virtual void ExecuteFill(const StageBox&, double, double, float, float, bool) {}
    // After a release: the bounds again, the centre where the user left it.
    void Rest(IntPoint point);
    PixelRect m_rcCentreHandle;
    int m_nCentreDx = 0, m_nCentreDy = 0;
    int m_nSinHalfTurns = 0, m_nCosHalfTurns = 0;
    int m_nMode = 0;
    double m_dAngle = 0, m_dStartAngle = 0, m_dPrevAngle = 0;
};

class CScaleOverlay : public COverlay {
public:
    using COverlay::COverlay;
    bool Begin() override;
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    void Draw(CDibSurface& surface) override;

protected:
    // The change of a drag with the current factors.
    virtual void ExecuteScale(bool release);
    void Layout();
    PixelRect m_Handles[5];  // top, bottom, left, right, corner
    int m_L = 0, m_R = 0, m_T = 0, m_B = 0;
    int m_dT = 0, m_dB = 0, m_dL = 0, m_dR = 0;
    float m_Factors[4] = {0, 0, 0, 0};
    int m_nMode = 0;
};

class CSlantOverlay : public COverlay {
public:
    using COverlay::COverlay;
    bool Begin() override;
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    void Draw(CDibSurface& surface) override;

private:
    void Layout();
    PixelRect m_Handles[4];  // top, bottom, left, right
    IntPoint m_TL, m_BL, m_TR, m_BR;
    int m_dxT = 0, m_dxB = 0, m_dyL = 0, m_dyR = 0;
    float m_Factors[4] = {0, 0, 0, 0};  // left, right, top, bottom edges
    int m_nMode = 0;
};

// A scale that keeps the area of the bounds: moving one edge moves the two
// edges across it symmetrically.
class CSquishOverlay : public COverlay {
public:
    using COverlay::COverlay;
    bool Begin() override;
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    void Draw(CDibSurface& surface) override;

    // The edge offsets of a drag of one handle by `offset` pixels (mode 1
    // top, 2 bottom, 3 left, 4 right) on bounds w x h of area `area`: top,
    // bottom, left, right.
    static std::array<int, 4> Offsets(int mode, int offset, double w, double h, double area);

private:
    void Layout();
    PixelRect m_Handles[4];  // top, bottom, left, right
    IntPoint m_TL, m_BL, m_TR, m_BR;
    int m_dT = 0, m_dB = 0, m_dL = 0, m_dR = 0;
    float m_Factors[4] = {0, 0, 0, 0};  // left, right, top, bottom
    double m_dArea = 0;
    int m_nMode = 0;
};

// Edges that grow or shrink symmetrically while the shapes take the
// perspective; the marker is the vanishing centre.
class CPerspectiveOverlay : public COverlay {
public:
    using COverlay::COverlay;
    bool Begin() override;
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    void Draw(CDibSurface& surface) override;
    void GetCentre(float& x, float& y) const override;
    float m_fCentreX = 0, m_fCentreY = 0;

private:
    void Layout();
    PixelRect m_Handles[5];  // centre, top, bottom, left, right
    int m_nCentreDx = 0, m_nCentreDy = 0;
    int m_L = 0, m_R = 0, m_T = 0, m_B = 0;
    int m_a = 0, m_b = 0, m_c = 0, m_d = 0;  // top, bottom, left, right offsets
    float m_Factors[4] = {0, 0, 0, 0};        // left, right, top, bottom
    float m_fFracX = 0.5f, m_fFracY = 0.5f;
    int m_nMode = 0;
};

// Turns and moves the gradient fill of the selection; the marker starts on
// the gradient's centre.
class CGradientFillOverlay : public CRotateOverlay {
public:
    using CRotateOverlay::CRotateOverlay;
    bool Admits(CVKeyFrame& frame) override;
    bool Begin() override;
    void OnMouseMove(unsigned flags, IntPoint point) override { FillMove(flags, point); }
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    void SetCentreFraction(float fx, float fy) { m_fGradFracX = fx, m_fGradFracY = fy; }
    float m_fGradFracX = 0, m_fGradFracY = 0;

protected:
    void ExecuteFill(const StageBox& box, double sine, double cosine, float fx, float fy, bool release) override;
};

// Turns the image fill of the selection about the marker.
class CBitmapRotate : public CRotateOverlay {
public:
    using CRotateOverlay::CRotateOverlay;
    bool Admits(CVKeyFrame& frame) override;
    void OnMouseMove(unsigned flags, IntPoint point) override { FillMove(flags, point); }
    void OnLButtonUp(unsigned flags, IntPoint point) override;

protected:
    void ExecuteFill(const StageBox& box, double sine, double cosine, float fx, float fy, bool release) override;
};

class CGradientScaleOverlay : public CScaleOverlay {
public:
    using CScaleOverlay::CScaleOverlay;
    bool Admits(CVKeyFrame& frame) override;

protected:
    void ExecuteScale(bool release) override;
};

class CBitmapScaleOverlay : public CScaleOverlay {
public:
    using CScaleOverlay::CScaleOverlay;
    bool Admits(CVKeyFrame& frame) override;

protected:
    void ExecuteScale(bool release) override;
};

// Moves the image fill: the whole stage is the handle, and the arrow keys
// step it one pixel per press.
class CBitmapShift : public COverlay {
public:
    using COverlay::COverlay;
    bool Admits(CVKeyFrame& frame) override;
    bool Begin() override;
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnMouseMove(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;
    bool OnKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    void Draw(CDibSurface&) override {}
    IntPoint m_ptShift;

private:
    // The accumulated offset of a run of arrow keys.
    IntPoint m_ptKeyShift;
};

}  // namespace tools
