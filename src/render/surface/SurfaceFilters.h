// Bitmap filters on one drawn object, as the player applies them: the
// object is drawn alone twice (over black and over white) so that its own
// coverage is known, then filtered and laid over the picture.
#pragma once

#include <cstdint>
#include <vector>

class CDibSurface;

namespace render {

struct FilterLook {
    enum class Kind { Blur, Shadow, ColorMatrix, Convolution };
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
};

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
