#include "editing/dialogs/Thumbnail.h"

#include <algorithm>

#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeDraw.h"
#include "render/surface/DibSurface.h"
#include "ui/Dc.h"

namespace editing {

CThumbnail::Fit CThumbnail::FitBox(float l, float t, float r, float b, int w, int h)
{
    const float ow = std::max(r - l, 5.0f), oh = std::max(b - t, 5.0f);
    const float scale = 0.7f * std::min(static_cast<float>(w) / ow, static_cast<float>(h) / oh);
    return Fit{scale, static_cast<int>(static_cast<float>(w) / 2 - (l + ow / 2) * scale),
               static_cast<int>(static_cast<float>(h) / 2 - (t + oh / 2) * scale)};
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
