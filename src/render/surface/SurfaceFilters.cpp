/*
 * Recovers an object's colour and coverage from two drawings of it, runs filters over them as
 * planes of floats, and lays the result over a surface. LayerFromPair fills the layer,
 * ApplyFilters changes it in place and CompositeLayer blends it into the pixels. Between these
 * steps the colour planes stay premultiplied by the coverage plane, and all four are indexed x + y
 * * width. Shadows are mixed straight from a blurred, shifted coverage. Bevels and gradient glows
 * first turn coverage into a ratio per pixel, which CompositeRamp looks up in the look's ramp, so
 * that ramp must be built beforehand with GradientRamp or BevelRamp.
 */
#include "render/surface/SurfaceFilters.h"

#include <algorithm>
#include <cmath>

#include "render/surface/DibSurface.h"

namespace render {

// Old contents are dropped, not rescaled: every plane is refilled with zeros. A negative size
// gives empty planes.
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
            // White shows through by 1 − a in every channel, so the mean difference of the two
            // drawings gives the coverage. Half-covered red is (128, 0, 0) over black and (255,
            // 127, 127) over white: each difference is 127/255, so a is 128/255.
            const float a = std::clamp(1.0f - ((wr - kr) + (wg - kg) + (wb - kb)) / 3.0f, 0.0f, 1.0f);
            const std::size_t i = static_cast<std::size_t>(x + y * w);
            layer.a[i] = a;
            // Rounding can leave a channel slightly above the coverage; the limit keeps the colour
            // a valid premultiplied one.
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
    // Sizes 4 and 5 both give radius 2, a window of five pixels; a size below 2 leaves the plane
    // as it is.
    const int radius = static_cast<int>(std::floor(size / 2));
    if (radius <= 0)
        return;
    const int count = rows ? w : h, lines = rows ? h : w;
    // The divisor is the full window even near an edge, which is how pixels outside the layer
    // count as clear.
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    std::vector<float> line(static_cast<std::size_t>(count));
    for (int l = 0; l < lines; ++l) {
        auto at = [&](int i) -> float& {
            return plane[static_cast<std::size_t>(rows ? i + l * w : l + i * w)];
        };
        // The results overwrite the plane, but the running sum still has to subtract original
        // values behind the current pixel, so each line is read from a copy.
        for (int i = 0; i < count; ++i)
            line[static_cast<std::size_t>(i)] = at(i);
        // The sum starts one pixel short of the first window, since the loop adds the leading
        // pixel itself. With radius 2 it holds pixels 0 and 1; at i = 0 pixel 2 joins, and at i =
        // 3 pixel 5 joins while pixel 0 leaves, so that 1 to 5 remain.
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
        // Each target pixel looks back to its source: with dx 3, column 5 takes column 2, and
        // columns 0 to 2 keep `fill`.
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

// The blurred coverage a shadow or glow is cast by, moved by its offset;
// an inner one is cast by the clear area into the object.
std::vector<float> CastCoverage(const FilterLayer& layer, const FilterLook& look, float zoom)
{
    const int w = layer.width, h = layer.height;
    std::vector<float> source = layer.a;
    if (look.inner)
        for (float& v : source)
            v = 1.0f - v;
    Blur(source, w, h, look.blurX * zoom, look.blurY * zoom, look.passes);
    // The offset is rounded to whole pixels after scaling: dx 1 at zoom 1.5 moves the coverage by
    // 2.
    const int dx = static_cast<int>(std::lround(look.dx * zoom)), dy = static_cast<int>(std::lround(look.dy * zoom));
    // Beyond the layer there is no object, so for an inner shadow, cast by the clear area, what
    // moves in is full coverage.
    return Shifted(source, w, h, dx, dy, look.inner ? 1.0f : 0.0f);
}

void ApplyShadow(FilterLayer& layer, const FilterLook& look, float zoom)
{
    const std::vector<float> source = CastCoverage(layer, look, zoom);
    const float cr = ((look.color >> 16) & 0xFF) / 255.0f, cg = ((look.color >> 8) & 0xFF) / 255.0f,
                cb = (look.color & 0xFF) / 255.0f;
    for (std::size_t i = 0; i < source.size(); ++i) {
        // Kept in a local because layer.a may be overwritten below while the mix still needs the
        // object's own coverage.
        const float objectA = layer.a[i];
        // Strength saturates before alpha applies, so alpha is the most a shadow can reach. A
        // source of 0.25 with strength 2 and alpha 0.5 gives 0.25; a strength of 10 gives 0.5.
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
        // With hideObject alone the shadow keeps its full shape, also where the object stood; with
        // knockout it has already been cut by the object's coverage.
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

// The matrix works on plain colours, so each pixel is divided by its coverage first and multiplied
// by the new one afterwards. Offsets are on the 0..255 scale: 51 adds 0.2. A clear pixel enters as
// four zeros and can still become visible through the alpha row's offset.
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
    // Results go to a copy, since neighbours still to be computed must read the unfiltered
    // colours.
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
                    // The kernel is centred on the pixel. A neighbour outside the layer adds
                    // nothing while the divisor stays whole: in the corner of a white opaque
                    // layer, nine ones with divisor 9 give 4/9.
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

// The plane at a point between pixels; clear outside the layer.
float Sampled(const std::vector<float>& plane, int w, int h, float x, float y)
{
    // floor, not a cast alone, keeps the weights right left of and above the layer: x = −0.25
    // gives x0 = −1 and fx = 0.75, so three quarters of column 0 count.
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - static_cast<float>(x0), fy = y - static_cast<float>(y0);
    auto at = [&](int px, int py) {
        return px < 0 || py < 0 || px >= w || py >= h ? 0.0f : plane[static_cast<std::size_t>(px + py * w)];
    };
    return (at(x0, y0) * (1 - fx) + at(x0 + 1, y0) * fx) * (1 - fy) +
           (at(x0, y0 + 1) * (1 - fx) + at(x0 + 1, y0 + 1) * fx) * fy;
}

// The object's box grown by what the blur and the offset reach: a ramp
// whose first ratio is not clear paints this box, not the whole picture.
struct Reach {
    int left = 0, top = 0, right = -1, bottom = -1;
    bool Holds(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

Reach ReachOf(const FilterLayer& layer, const FilterLook& look, float zoom)
{
    // The box starts inside out, so that the first covered pixel sets all four sides.
    Reach box{layer.width, layer.height, -1, -1};
    for (int y = 0; y < layer.height; ++y)
        for (int x = 0; x < layer.width; ++x)
            if (layer.a[static_cast<std::size_t>(x + y * layer.width)] > 0) {
                box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                box.top = std::min(box.top, y), box.bottom = std::max(box.bottom, y);
            }
    const int passes = std::max(1, look.passes);
    // Each pass spreads the coverage by half the box. With blurX 4, two passes, dx 3 and zoom 1
    // that is 4 + 3, and one more pixel makes 8, leaving room for samples taken between pixels.
    const int growX = static_cast<int>(std::ceil(look.blurX * zoom / 2 * passes + std::fabs(look.dx * zoom))) + 1;
    const int growY = static_cast<int>(std::ceil(look.blurY * zoom / 2 * passes + std::fabs(look.dy * zoom))) + 1;
    box.left -= growX, box.right += growX, box.top -= growY, box.bottom += growY;
    return box;
}

// Lays the filter's colours `ratio` picks from the ramp over, under or in
// place of the object, as the look's area and knockout say.
void CompositeRamp(FilterLayer& layer, const FilterLook& look, float zoom, const std::vector<int>& ratio)
{
    // The lookup needs all 256 entries; with a shorter ramp the layer stays unchanged.
    if (look.ramp.size() < 256)
        return;
    const Reach reach = ReachOf(layer, look, zoom);
    for (int y = 0; y < layer.height; ++y)
        for (int x = 0; x < layer.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(x + y * layer.width);
            // Starts clear, so a pixel outside the reach gets no ramp colour even when entry 0 is
            // visible.
            FilterLook::RampColor c;
            if (reach.Holds(x, y))
                c = look.ramp[static_cast<std::size_t>(std::clamp(ratio[i], 0, 255))];
            const float objectA = layer.a[i];
            // Inner keeps to the object's coverage; outer and full reach past it.
            const float keep = look.inner ? objectA : (look.full ? 1.0f : 1.0f - objectA);
            // Knockout drops the object and keeps only the ramp's colour, cut to the wanted area
            // by `keep`. `inner` takes precedence over `full` here and in the branch below.
            if (look.knockout) {
                layer.r[i] = c.r * keep, layer.g[i] = c.g * keep, layer.b[i] = c.b * keep, layer.a[i] = c.a * keep;
            } else if (look.inner || look.full) {
                const float k = look.inner ? objectA : 1.0f;
                // The ramp colour is premultiplied, so its alpha has to be scaled along with its
                // channels.
                c.r *= k, c.g *= k, c.b *= k, c.a *= k;
                layer.r[i] = c.r + layer.r[i] * (1 - c.a);
                layer.g[i] = c.g + layer.g[i] * (1 - c.a);
                layer.b[i] = c.b + layer.b[i] * (1 - c.a);
                layer.a[i] = c.a + objectA * (1 - c.a);
            } else {
                // The object over its outer edge.
                layer.r[i] += c.r * (1 - objectA);
                layer.g[i] += c.g * (1 - objectA);
                layer.b[i] += c.b * (1 - objectA);
                layer.a[i] = objectA + c.a * (1 - objectA);
            }
        }
}

// A bevel: the blurred coverage seen from the light side less the same seen
// from the shaded side; where the difference is positive the edge faces the
// light.
void ApplyBevel(FilterLayer& layer, const FilterLook& look, float zoom)
{
    const int w = layer.width, h = layer.height;
    std::vector<float> blurred = layer.a;
    Blur(blurred, w, h, look.blurX * zoom, look.blurY * zoom, look.passes);
    const float ox = look.dx * zoom, oy = look.dy * zoom;
    std::vector<int> ratio(blurred.size(), 128);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            // The offset points away from the light, so on an edge facing it the first sample lies
            // deeper in the object than the second and `lit` is positive. In a flat area the two
            // cancel out.
            const float lit = Sampled(blurred, w, h, fx + ox, fy + oy) - Sampled(blurred, w, h, fx - ox, fy - oy);
            const float v = std::clamp(lit * look.strength, -1.0f, 1.0f);
            // A fully lit edge gives 0, half lit 64, flat 128. The fully shaded side gives 256,
            // one past the ramp, which CompositeRamp limits to 255.
            ratio[static_cast<std::size_t>(x + y * w)] = static_cast<int>(std::lround(128 - v * 128));
        }
    CompositeRamp(layer, look, zoom, ratio);
}

// A gradient glow: the glow's strength at each point picks its colour.
void ApplyGradientGlow(FilterLayer& layer, const FilterLook& look, float zoom)
{
    // The look's colour and alpha play no part here, as the ramp carries both. A coverage of 0.5
    // with strength 1.5 becomes 0.75, which is ratio 191.
    const std::vector<float> source = CastCoverage(layer, look, zoom);
    std::vector<int> ratio(source.size(), 0);
    for (std::size_t i = 0; i < source.size(); ++i)
        ratio[i] = static_cast<int>(std::lround(std::clamp(source[i] * look.strength, 0.0f, 1.0f) * 255));
    CompositeRamp(layer, look, zoom, ratio);
}

}  // namespace

std::vector<FilterLook::RampColor> GradientRamp(const std::vector<RampStop>& stops)
{
    std::vector<FilterLook::RampColor> ramp;
    if (stops.empty())
        return ramp;
    std::vector<RampStop> sorted = stops;
    // The stable sort keeps stops of equal ratio in the order given, which makes a hard step: with
    // two stops at 100, entry 100 takes the first and entry 101 starts from the second.
    std::stable_sort(sorted.begin(), sorted.end(), [](const RampStop& a, const RampStop& b) { return a.ratio < b.ratio; });
    ramp.resize(256);
    auto channel = [](uint32_t c, int shift) { return static_cast<float>((c >> shift) & 0xFF) / 255.0f; };
    for (int i = 0; i < 256; ++i) {
        // The stops either side, mixed as premultiplied colours: a clear
        // stop's colour never shows.
        std::size_t hi = 0;
        // Finds the first stop at or after i. Before the first stop and past the last one, `a` and
        // `b` below become the same stop, and f = 1 holds its colour. The ratio test also avoids a
        // division by zero.
        while (hi < sorted.size() && sorted[hi].ratio < i)
            ++hi;
        const RampStop& b = sorted[std::min(hi, sorted.size() - 1)];
        const RampStop& a = sorted[hi == 0 ? 0 : std::min(hi - 1, sorted.size() - 1)];
        const float f = b.ratio > a.ratio
                            ? std::clamp(static_cast<float>(i - a.ratio) / static_cast<float>(b.ratio - a.ratio), 0.0f, 1.0f)
                            : 1.0f;
        const float aa = std::clamp(a.alpha, 0.0f, 1.0f), ba = std::clamp(b.alpha, 0.0f, 1.0f);
        FilterLook::RampColor& c = ramp[static_cast<std::size_t>(i)];
        // Halfway from opaque red to fully clear green this gives red 0.5, green 0 and alpha 0.5.
        c.r = channel(a.color, 16) * aa * (1 - f) + channel(b.color, 16) * ba * f;
        c.g = channel(a.color, 8) * aa * (1 - f) + channel(b.color, 8) * ba * f;
        c.b = channel(a.color, 0) * aa * (1 - f) + channel(b.color, 0) * ba * f;
        c.a = aa * (1 - f) + ba * f;
    }
    return ramp;
}

std::vector<FilterLook::RampColor> BevelRamp(uint32_t highlight, float highlightAlpha, uint32_t shadow,
                                             float shadowAlpha)
{
    // The clear stop at 128 matches the ratio ApplyBevel gives flat areas, so these stay
    // unpainted. Entry 64 has half the highlight's alpha.
    return GradientRamp({{highlight, highlightAlpha, 0}, {0, 0, 128}, {shadow, shadowAlpha, 255}});
}

void ApplyFilters(FilterLayer& layer, const std::vector<FilterLook>& looks, float zoom)
{
    // Each filter works on the result of the one before, so the order of `looks` matters. Colour
    // matrix and convolution use neither zoom nor passes; for the others, passes are kept within
    // 1..15, so 0 still blurs once.
    for (const FilterLook& look : looks) {
        const int passes = std::clamp(look.passes, 1, 15);
        if (look.kind == FilterLook::Kind::ColorMatrix) {
            ApplyColorMatrix(layer, look.matrix);
        } else if (look.kind == FilterLook::Kind::Convolution) {
            ApplyConvolution(layer, look);
        } else if (look.kind == FilterLook::Kind::Bevel || look.kind == FilterLook::Kind::GradientGlow) {
            FilterLook clamped = look;
            clamped.passes = passes;
            if (look.kind == FilterLook::Kind::Bevel)
                ApplyBevel(layer, clamped, zoom);
            else
                ApplyGradientGlow(layer, clamped, zoom);
        } else if (look.kind == FilterLook::Kind::Blur) {
            // Colour and coverage get the same blur, which keeps them premultiplied and stops
            // clear pixels from darkening the edges.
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
    // The layer's top left corner lies on the surface's, and only the common area is touched. The
    // two widths can differ, so each side is indexed with its own.
    const int w = std::min(layer.width, surface.GetWidth()), h = std::min(layer.height, surface.GetHeight());
    std::uint32_t* bits = surface.GetBits();
    if (!bits)
        return;
    auto channel = [](float premultiplied, float a, std::uint32_t under) {
        // The layer's colour is already multiplied, so only the pixel below is weighted: 0.5 with
        // a = 0.5 over 51 gives 0.5 + 0.1, stored as 153.
        const float v = premultiplied + (under / 255.0f) * (1 - a);
        return static_cast<std::uint32_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = static_cast<std::size_t>(x + y * layer.width);
            const float a = layer.a[i];
            // Skipping empty pixels leaves their words untouched; colour without coverage is still
            // added to the picture.
            if (a <= 0.0f && layer.r[i] <= 0.0f && layer.g[i] <= 0.0f && layer.b[i] <= 0.0f)
                continue;
            std::uint32_t& p = bits[x + y * surface.GetWidth()];
            p = channel(layer.b[i], a, p & 0xFF) | channel(layer.g[i], a, (p >> 8) & 0xFF) << 8 |
                channel(layer.r[i], a, (p >> 16) & 0xFF) << 16;
        }
}

}  // namespace render
