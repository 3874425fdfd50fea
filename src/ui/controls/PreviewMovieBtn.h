// An owner-drawn button that shows a small rendered picture: it keeps its own
// 32-bit surface and coverage mask of the button's size, made at the first
// drawing and resized with the button, for the owner's renderer to draw into.
#pragma once

#include "common/Mask.h"
#include "render/surface/DibSurface.h"
#include "ui/controls/OwnerDrawnButton.h"

namespace ui {

class CPreviewMovieBtn : public COwnerDrawnButton {
public:
    CDibSurface& GetSurface() { return m_Surface; }
    CMask& GetMask() { return m_Mask; }

    // The common step of every drawing: the surface and the mask exist at
    // the item's size; then the subclass draws.
    void DrawItem(CDC& dc, const RECT& rect, unsigned action, unsigned state) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    int m_bNeedsCreate = 1;
    CDibSurface m_Surface;
    CMask m_Mask;

protected:
    // Set while DrawPreview runs for the drawing that made the surface.
    bool m_bCreatingDrawing = false;
    // What the button shows once its surface exists; the base shows the
    // background alone.
    virtual void DrawPreview(CDC& dc, const RECT& rect);
    // The colour the surface is cleared to.
    virtual COLORREF Background() const { return GetSysColor(COLOR_BTNFACE); }
};

}  // namespace ui
