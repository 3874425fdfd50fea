/*
 * Paints the button off screen, then copies the finished picture to the device context. DrawItem
 * clears a surface of the button's size to m_Color, takes the object's bounds at zoom 1 and lets
 * FitBox turn them into the zoom and origin of the draw request.
 */
#include "editing/dialogs/Thumbnail.h"

#include <algorithm>

#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeDraw.h"
#include "render/surface/DibSurface.h"
#include "ui/Dc.h"

namespace editing {

CThumbnail::Fit CThumbnail::FitBox(float l, float t, float r, float b, int w, int h)
{
    // A box 0, 0, 100, 50 in a 100 x 100 button gives scale 0.7, x = 15 + 7 = 22 and y = 15 + 16 =
    // 31.
    const double ow = std::max(r - l, 5.0f), oh = std::max(b - t, 5.0f);
    const double scale = 0.7 * std::min(w / ow, h / oh);
    // A margin of 15 % and a quarter of what the object leaves free, so the
    // object sits a little right of and below the middle.
    const auto rounded = [](double v) { return static_cast<int>(v + 0.5); };
    const auto origin = [&](int size, double extent, float start) {
        return rounded(0.15 * size) + static_cast<int>((size - extent * scale) / 2 * 0.5) - rounded(start * scale);
    };
    return Fit{static_cast<float>(scale), origin(w, ow, l), origin(h, oh, t)};
}

void CThumbnail::DrawItem(ui::CDC& dc, const platform::RECT& rect, unsigned)
{
    const int w = rect.right - rect.left, h = rect.bottom - rect.top;
    if (w <= 0 || h <= 0)
        return;
    CHeadlessStageView view(w, h);
    CDibSurface& surface = view.GetDibSurface();
    surface.EnsureSize(w, h);
    view.GetMask().EnsureSize(w, h);
    if (!surface.IsCreated())
        return;
    surface.Clear(m_Color);
    if (m_pState) {
        float l = 0, t = 0, r = 0, b = 0;
        m_pState->GetBounds(l, t, r, b, CPoint{0, 0}, 1.0f);
        // Bounds that come back inverted leave just the background; a box of no size still passes.
        if (r >= l && b >= t) {
            const Fit fit = FitBox(l, t, r, b, w, h);
            ShapeDrawRequest request;
            request.surface = &surface;
            request.mask = &view.GetMask();
            request.noMarkers = 1;
            request.origin = IntPoint{fit.x, fit.y};
            request.zoom = fit.scale;
            m_pState->Draw(request);
        }
    }
    dc.DrawSurface(surface, rect.left, rect.top);
}

}  // namespace editing
