// The tween table of a played frame drawn small, into a surface of its own.
#include <algorithm>

#include "common/Mask.h"
#include "model/DocumentHost.h"
#include "model/movie/ZevMovie.h"
#include "model/tween/TweenShape.h"
#include "render/surface/DibSurface.h"

// Fits the whole movie into the given box at one uniform scale, fills a border around its area,
// then has the tweens render the requested frame over it, all with the same surface and mask.
// Nothing is painted if the surface could not be created or either movie side is 9 or less.
void CZevMovie::DrawPlayedFrameScaled(CDibSurface& surface, CMask& mask, IntPoint previousPage, int width,
                                      int height, int frame, int shift) const
{
    CDocumentHost& host = GetDocumentHost();
    surface.EnsureSize(width, height);
    mask.EnsureSize(width, height);
    if (!surface.IsCreated())
        return;
    surface.SetPenColor(host.GetBackgroundColor());
    const float movieWidth = static_cast<float>(host.GetMovieWidth());
    const float movieHeight = static_cast<float>(host.GetMovieHeight());
    if (movieWidth <= 9.0f || movieHeight <= 9.0f)
        return;
    // The smaller ratio wins so that both sides fit: a 600 by 400 movie in a 300 by 100 box gives
    // 0.5 and 0.25, so s is 0.25 and the movie takes 150 by 100.
    const float s = std::min(static_cast<float>(width) / movieWidth, static_cast<float>(height) / movieHeight);
    IntPoint box{static_cast<int>((static_cast<float>(width) - 638.0f * s) / 2.0f),
                 static_cast<int>((static_cast<float>(height) - 406.0f * s) / 2.0f)};
    // The movie's frame, centred on the box's centre, edged two pixels wide
    // outside it.
    const int w = static_cast<int>(movieWidth * s), h = static_cast<int>(movieHeight * s);
    const int left = box.x + static_cast<int>(319.0f * s) - w / 2, top = box.y + static_cast<int>(203.0f * s) - h / 2;
    constexpr int kEdge = 2, r = 204, g = 204, b = 153;
    surface.FillRect(left - kEdge, top - kEdge, w + 2 * kEdge, kEdge, r, g, b);
    surface.FillRect(left - kEdge, top + h, w + 2 * kEdge, kEdge, r, g, b);
    surface.FillRect(left - kEdge, top, kEdge, h, r, g, b);
    surface.FillRect(left + w, top, kEdge, h, r, g, b);
    // Applied after the border is filled, so only the tweens move: a shift of 40 at scale 0.25
    // moves them 5 pixels.
    box.x += static_cast<int>(static_cast<float>(shift) * s * 0.5f);
    for (int i = 0; i < m_TweenShapes.GetSize(); ++i) {
        CTweenShape* tween = m_TweenShapes.GetAt(i);
        if (!tween)
            continue;
        IntPoint origin = box;
        // Only the first m_PreviousPageTweens entries take the extra page offset, scaled like
        // everything else.
        if (!m_TweensAtOrigin && i < m_PreviousPageTweens)
            origin = {origin.x + static_cast<int>(static_cast<float>(previousPage.x) * s),
                      origin.y + static_cast<int>(static_cast<float>(previousPage.y) * s)};
        tween->RenderFrame(&host, surface, &mask, 1, 0, origin, s, frame);
    }
}
