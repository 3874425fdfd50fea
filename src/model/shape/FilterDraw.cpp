/*
 * Draws an object through its bitmap filters by recovering its coverage from two separate
 * renderings. It gathers the looks the filters give at one point of their schedules, runs the draw
 * callback over white and over black, and passes the pair to the layer helpers. Nothing is
 * composited onto the target before the last step, so every early false return comes before that.
 */
#include "model/shape/FilterDraw.h"

#include <algorithm>
#include <vector>

#include "model/effect/Effect.h"
#include "model/shape/ShapeParent.h"
#include "render/surface/DibSurface.h"
#include "render/surface/SurfaceFilters.h"

bool DrawWithFilters(const CShapeParent* d, int keyIndex, CDibSurface& target, float zoom,
                     const std::function<void(CDibSurface&)>& draw)
{
    if (!d || d->GetFilterEffectV8Count() == 0)
        return false;
    // The schedules run over the key frames that show the object.
    const int K = d->m_AppearanceCount;
    // With K = 5, key frame 2 gives 2 / 4 = 0.5. One key frame or none gives 0, which avoids a
    // division by zero.
    const float t = K > 1 ? std::clamp(static_cast<float>(keyIndex) / static_cast<float>(K - 1), 0.0f, 1.0f) : 0.0f;
    std::vector<render::FilterLook> looks;
    for (int i = 0; i < d->GetFilterEffectV8Count(); ++i)
        if (const CEffect* filter = d->GetFilterEffectV8At(i); filter) {
            render::FilterLook look;
            if (filter->GetFilterLook(t, look))
                looks.push_back(look);
        }
    if (looks.empty())
        return false;
    // Drawn alone over black and over white, the object shows its coverage.
    CDibSurface onBlack, onWhite;
    if (!onBlack.Create(target.GetWidth(), target.GetHeight()) ||
        !onWhite.Create(target.GetWidth(), target.GetHeight()))
        return false;
    onBlack.Clear(0, 0, 0);
    onWhite.Clear(255, 255, 255);
    draw(onWhite);
    draw(onBlack);
    render::FilterLayer layer;
    render::LayerFromPair(onBlack, onWhite, layer);
    render::ApplyFilters(layer, looks, zoom);
    render::CompositeLayer(layer, target);
    return true;
}
