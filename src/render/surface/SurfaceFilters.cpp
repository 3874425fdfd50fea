#include "render/surface/SurfaceFilters.h"

#include <algorithm>
#include <cmath>

#include "render/surface/DibSurface.h"

namespace render {

void FilterLayer::Resize(int w, int h)
{
    width = w;
    height = h;
    const auto n = static_cast<std::size_t>(std::max(0, w) * std::max(0, h));
    for (auto* plane : {&r, &g, &b, &a})
        plane->assign(n, 0.0f);
}

void LayerFromPair(const CDibSurface& onBlack, const CDibSurface& onWhite, FilterLayer& layer)
{
    const int w = std::min(onBlack.GetWidth(), onWhite.GetWidth());
    const int h = std::min(onBlack.GetHeight(), onWhite.GetHeight());
    layer.Resize(w, h);
    if (w <= 0 || h <= 0)
        return;
    const std::uint32_t* black = onBlack.GetBits();
    const std::uint32_t* white = onWhite.GetBits();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t k = black[x + y * onBlack.GetWidth()];
            const std::uint32_t wt = white[x + y * onWhite.GetWidth()];
            // Over black a pixel is c·a; over white c·a + 1 − a.
            const float kb = (k & 0xFF) / 255.0f, kg = ((k >> 8) & 0xFF) / 255.0f, kr = ((k >> 16) & 0xFF) / 255.0f;
            const float wb = (wt & 0xFF) / 255.0f, wg = ((wt >> 8) & 0xFF) / 255.0f,
                        wr = ((wt >> 16) & 0xFF) / 255.0f;
            const float a = std::clamp(1.0f - ((wr - kr) + (wg - kg) + (wb - kb)) / 3.0f, 0.0f, 1.0f);
            const std::size_t i = static_cast<std::size_t>(x + y * w);
            layer.a[i] = a;
            layer.r[i] = std::min(kr, a);
            layer.g[i] = std::min(kg, a);
            layer.b[i] = std::min(kb, a);
        }
}

namespace {

// One box pass along rows (dx 1) or columns; the box is `size` pixels
// wide and everything outside the layer is clear.
void BoxPass(std::vector<float>& plane, int w, int h, float size, bool rows)
{
    const int radius = static_cast<int>(std::floor(size / 2));
    if (radius <= 0)
        return;
    const int count = rows ? w : h, lines = rows ? h : w;
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    std::vector<float> line(static_cast<std::size_t>(count));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            return plane[static_cast<std::size_t>(rows ? i + l * w : l + i * w)];
        };
        for (int i = 0; i < count; ++i)
            line[static_cast<std::size_t>(i)] = at(i);
        double sum = 0;
        for (int i = 0; i <= std::min(radius - 1, count - 1); ++i)
            sum += line[static_cast<std::size_t>(i)];
        for (int i = 0; i < count; ++i) {
            if (i + radius < count)
                sum += line[static_cast<std::size_t>(i + radius)];
            if (i - radius - 1 >= 0)
                sum -= line[static_cast<std::size_t>(i - radius - 1)];
            at(i) = static_cast<float>(sum) * scale;
        }
    }
}

void Blur(std::vector<float>& plane, int w, int h, float sizeX, float sizeY, int passes)
{
    for (int p = 0; p < passes; ++p) {
        BoxPass(plane, w, h, sizeX, true);
        BoxPass(plane, w, h, sizeY, false);
    }
}

// The plane moved by (dx, dy) whole pixels; what comes in is `fill`.
std::vector<float> Shifted(const std::vector<float>& plane, int w, int h, int dx, int dy, float fill)
{
    std::vector<float> out(plane.size(), fill);
    for (int y = 0; y < h; ++y) {
        const int sy = y - dy;
        if (sy < 0 || sy >= h)
            continue;
        for (int x = 0; x < w; ++x) {
            const int sx = x - dx;
            if (sx >= 0 && sx < w)
                out[static_cast<std::size_t>(x + y * w)] = plane[static_cast<std::size_t>(sx + sy * w)];
        }
    }
    return out;
}

void ApplyShadow(FilterLayer& layer, const FilterLook& look, float zoom)
{
    const int w = layer.width, h = layer.height;
    // An inner shadow is cast by the clear area into the object.
    std::vector<float> source = layer.a;
    if (look.inner)
        for (float& v : source)
            v = 1.0f - v;
    Blur(source, w, h, look.blurX * zoom, look.blurY * zoom, look.passes);
    const int dx = static_cast<int>(std::lround(look.dx * zoom)), dy = static_cast<int>(std::lround(look.dy * zoom));
    source = Shifted(source, w, h, dx, dy, look.inner ? 1.0f : 0.0f);
    const float cr = ((look.color >> 16) & 0xFF) / 255.0f, cg = ((look.color >> 8) & 0xFF) / 255.0f,
                cb = (look.color & 0xFF) / 255.0f;
    for (std::size_t i = 0; i < source.size(); ++i) {
        const float objectA = layer.a[i];
        float s = std::min(1.0f, source[i] * look.strength) * look.alpha;
        if (look.inner) {
            s *= objectA;
            if (look.knockout || look.hideObject) {
                layer.r[i] = cr * s, layer.g[i] = cg * s, layer.b[i] = cb * s, layer.a[i] = s;
            } else {
                // The shadow over the object, inside its coverage.
                layer.r[i] = cr * s + layer.r[i] * (1 - s);
                layer.g[i] = cg * s + layer.g[i] * (1 - s);
                layer.b[i] = cb * s + layer.b[i] * (1 - s);
            }
            continue;
        }
        if (look.knockout)
            s *= 1.0f - objectA;
        if (look.knockout || look.hideObject) {
            layer.r[i] = cr * s, layer.g[i] = cg * s, layer.b[i] = cb * s, layer.a[i] = s;
        } else {
            // The object over its shadow.
            layer.r[i] += cr * s * (1 - objectA);
            layer.g[i] += cg * s * (1 - objectA);
            layer.b[i] += cb * s * (1 - objectA);
            layer.a[i] = objectA + s * (1 - objectA);
        }
    }
}

// Colours of the layer as they are, not multiplied by their coverage.
float Unmultiplied(float c, float a) { return a > 0 ? std::min(1.0f, c / a) : 0.0f; }

void ApplyColorMatrix(FilterLayer& layer, const float* m)
{
    for (std::size_t i = 0; i < layer.a.size(); ++i) {
        const float a = layer.a[i];
        const float in[4] = {Unmultiplied(layer.r[i], a), Unmultiplied(layer.g[i], a), Unmultiplied(layer.b[i], a), a};
        float out[4];
        for (int row = 0; row < 4; ++row)
            out[row] = std::clamp(m[row * 5] * in[0] + m[row * 5 + 1] * in[1] + m[row * 5 + 2] * in[2] +
                                      m[row * 5 + 3] * in[3] + m[row * 5 + 4] / 255.0f,
                                  0.0f, 1.0f);
        layer.a[i] = out[3];
        layer.r[i] = out[0] * out[3], layer.g[i] = out[1] * out[3], layer.b[i] = out[2] * out[3];
    }
}

void ApplyConvolution(FilterLayer& layer, const FilterLook& look)
{
    const int w = layer.width, h = layer.height;
    const float divisor = look.divisor != 0 ? look.divisor : 1.0f;
    FilterLayer out = layer;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(x + y * w);
            const float a = layer.a[i];
            if (a <= 0)
                continue;
            float sum[3] = {0, 0, 0};
            for (int ky = 0; ky < 3; ++ky)
                for (int kx = 0; kx < 3; ++kx) {
                    const int sx = x + kx - 1, sy = y + ky - 1;
                    if (sx < 0 || sy < 0 || sx >= w || sy >= h)
                        continue;
                    const std::size_t j = static_cast<std::size_t>(sx + sy * w);
                    const float k = look.matrix[ky * 3 + kx];
                    sum[0] += k * Unmultiplied(layer.r[j], layer.a[j]);
                    sum[1] += k * Unmultiplied(layer.g[j], layer.a[j]);
                    sum[2] += k * Unmultiplied(layer.b[j], layer.a[j]);
                }
            float* planes[3] = {&out.r[i], &out.g[i], &out.b[i]};
            for (int c = 0; c < 3; ++c)
                *planes[c] = std::clamp(sum[c] / divisor + look.bias / 255.0f, 0.0f, 1.0f) * a;
        }
    layer = std::move(out);
}

}  // namespace

void ApplyFilters(FilterLayer& layer, const std::vector<FilterLook>& looks, float zoom)
{
    for (const FilterLook& look : looks) {
        const int passes = std::clamp(look.passes, 1, 15);
        if (look.kind == FilterLook::Kind::ColorMatrix) {
            ApplyColorMatrix(layer, look.matrix);
        } else if (look.kind == FilterLook::Kind::Convolution) {
            ApplyConvolution(layer, look);
        } else if (look.kind == FilterLook::Kind::Blur) {
            for (auto* plane : {&layer.r, &layer.g, &layer.b, &layer.a})
                Blur(*plane, layer.width, layer.height, look.blurX * zoom, look.blurY * zoom, passes);
        } else {
            FilterLook clamped = look;
            clamped.passes = passes;
            ApplyShadow(layer, clamped, zoom);
        }
    }
}

void CompositeLayer(const FilterLayer& layer, CDibSurface& surface)
{
    const int w = std::min(layer.width, surface.GetWidth()), h = std::min(layer.height, surface.GetHeight());
    std::uint32_t* bits = surface.GetBits();
    if (!bits)
        return;
    auto channel = [](float premultiplied, float a, std::uint32_t under) {
        const float v = premultiplied + (under / 255.0f) * (1 - a);
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(x + y * layer.width);
            const float a = layer.a[i];
            if (a <= 0.0f && layer.r[i] <= 0.0f && layer.g[i] <= 0.0f && layer.b[i] <= 0.0f)
                continue;
            std::uint32_t& p = bits[x + y * surface.GetWidth()];
            p = channel(layer.b[i], a, p & 0xFF) | channel(layer.g[i], a, (p >> 8) & 0xFF) << 8 |
                channel(layer.r[i], a, (p >> 16) & 0xFF) << 16;
        }
}

}  // namespace render
