// Bitmap filters on one drawn object, as the player applies them: the
// object is drawn alone twice (over black and over white) so that its own
// coverage is known, then filtered and laid over the picture.
#pragma once

#include <cstdint>
#include <vector>

class CDibSurface;

namespace render {

struct FilterLook {
    enum class Kind { Blur, Shadow, ColorMatrix, Convolution, Bevel, GradientGlow };
    Kind kind = Kind::Blur;
    // Box sizes in pixels and the number of box passes.
    float blurX = 0, blurY = 0;
    int passes = 1;
    // Shadow and glow: colour 0x00RRGGBB, alpha 0..1, strength (1 = as
    // blurred), offset in pixels.
    uint32_t color = 0;
    float alpha = 1, strength = 1;
    float dx = 0, dy = 0;
    bool inner = false, knockout = false, hideObject = false;
    // Colour matrix: four rows of five on colours 0..255, the fifth column
    // an offset. Convolution: the first nine, row by row, with its divisor
    // and bias (0..255); the alpha stays, the edge is clear.
    float matrix[20] = {};
    float divisor = 1, bias = 0;
    // Bevel and gradient glow: the colour, premultiplied, that each of the
    // 256 gradient ratios gives. A glow's ratio runs with its strength from
    // none (0) to full (255); a bevel's from the lit side (0) through
    // nothing (128) to the shaded side (255). The offset (dx, dy) points
    // away from the light. `full` covers both sides of the edge, on top.
    struct RampColor {
        float r = 0, g = 0, b = 0, a = 0;
    };
    std::vector<RampColor> ramp;
    bool full = false;
};

// One stop of a filter's gradient: colour 0x00RRGGBB, alpha 0..1 and ratio
// 0..255.
struct RampStop {
    uint32_t color = 0;
    float alpha = 0;
    int ratio = 0;
};
// The 256 colours through the stops, in ratio order, mixed premultiplied;
// before the first and after the last the end colours hold. Empty without
// stops.
std::vector<FilterLook::RampColor> GradientRamp(const std::vector<RampStop>& stops);
// The ramp of a plain bevel: the highlight fading out to the middle ratio,
// the shadow fading in after it.
std::vector<FilterLook::RampColor> BevelRamp(uint32_t highlight, float highlightAlpha, uint32_t shadow,
                                             float shadowAlpha);

// An object drawn alone: premultiplied colour and coverage, 0..1.
struct FilterLayer {
    int width = 0, height = 0;
    std::vector<float> r, g, b, a;
    void Resize(int w, int h);
};

// The layer of an object drawn once over black and once over white.
void LayerFromPair(const CDibSurface& onBlack, const CDibSurface& onWhite, FilterLayer& layer);
// Applies the filters in order, each scaled by `zoom`.
void ApplyFilters(FilterLayer& layer, const std::vector<FilterLook>& looks, float zoom);
// Lays the layer over the surface.
void CompositeLayer(const FilterLayer& layer, CDibSurface& surface);

}  // namespace render
