// Fills the same anti-aliased shapes with our scan converter and with cairo
// at its default anti-aliasing, each fill on a freshly cleared surface of the
// same size (the clearing is not timed). Rounds alternate the two sides; the
// table gives the CPU time of one fill and our time over cairo's.
//
//   raster_bench [rounds] [case...]
#include <cairo.h>
#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../common/Rounds.h"
#include "model/gradient/Gradient.h"
#include "model/gradient/GradientBand.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"
#include "scenes/CairoScenes.h"
#include "scenes/RasterScenes.h"

namespace {

using namespace scenes;

// The benchmark star has many points; the rest are the test scenes.
constexpr int kStarPoints = 100;

// A flower of 1,000 points round the centre, every other segment a
// quadratic curve bulging outwards.
constexpr int kCurvePoints = 1000;
constexpr COLORREF kCurveColor = 0x3080E0;

struct CurvePoint {
    double x, y;
    bool curve;
    double cx, cy;
};

std::vector<CurvePoint> Flower() {
    std::vector<CurvePoint> points;
    const double pi = std::acos(-1.0);
    auto at = [&](double i, double extra) {
        const double a = 2 * pi * i / kCurvePoints;
        const double r = 100 + 12 * std::sin(a * 10) + extra;
        return std::pair<double, double>{128 + r * std::cos(a), 128 + r * std::sin(a)};
    };
    for (int i = 0; i < kCurvePoints; ++i) {
        const auto [x, y] = at(i, 0);
        const auto [cx, cy] = at(i - 0.5, 6);
        points.push_back({x, y, i % 2 == 1, cx, cy});
    }
    return points;
}

// The flower as a vector shape record, drawn by the shape's own Draw.
struct CurveShape {
    NSidedShape definition{"flower", 1};
    NSidedByFrame record{&definition, kCurveColor, 0, 0, 1};
    CurveShape() {
        definition.m_Visible = 1;
        record.m_BorderThickness = 0;
        for (const CurvePoint& p : Flower()) {
            if (p.curve)
                record.AddCurveVertex(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.cx),
                                      static_cast<float>(p.cy), 0);
            else
                record.AddLineVertex(static_cast<float>(p.x), static_cast<float>(p.y), 0);
        }
    }
};

// cairo gets the same curves, each quadratic raised to a cubic.
void FlowerPath(cairo_t* cr) {
    const std::vector<CurvePoint> points = Flower();
    cairo_move_to(cr, points[0].x, points[0].y);
    for (size_t i = 1; i <= points.size(); ++i) {
        const CurvePoint& p = points[i % points.size()];
        const CurvePoint& q = points[i - 1];
        if (p.curve)
            cairo_curve_to(cr, q.x + 2.0 / 3 * (p.cx - q.x), q.y + 2.0 / 3 * (p.cy - q.y),
                           p.x + 2.0 / 3 * (p.cx - p.x), p.y + 2.0 / 3 * (p.cy - p.y), p.x, p.y);
        else
            cairo_line_to(cr, p.x, p.y);
    }
    cairo_close_path(cr);
}

// The scenes' two stops as a document's gradient.
std::unique_ptr<CGradient> DocumentGradient() {
    auto gradient = std::make_unique<CGradient>();
    for (const auto& [position, colour] : {std::pair{0.0f, kGradientFrom}, std::pair{1.0f, kGradientTo}}) {
        auto band = std::make_unique<CGradientBand>();
        band->m_Position = position;
        band->m_Color = colour;
        gradient->AddBand(std::move(band));
    }
    return gradient;
}

struct OurScene {
    Prepared prepared;
    std::vector<PolygonPoint> manyPointStar = ToPoints(Star(kStarPoints), kFactor);
    std::unique_ptr<CurveShape> curve = std::make_unique<CurveShape>();
    std::unique_ptr<CGradient> gradient = DocumentGradient();
    // A shape's draw builds its gradient's tables afresh before each fill, as
    // cairo makes its source from the stops in each fill.
    mutable Prepared drawn;
    const Prepared& GradientTablesBuilt() const {
        drawn.gradient = *gradient;
        gradient->BuildColorTable(0, drawn.gradient);
        return drawn;
    }
};

// One case: what it fills, our fill, and cairo's path and source.
struct Case {
    std::string name;
    std::string shape;
    std::function<void(CDibSurface&, const OurScene&)> ours;
    Contours contours;
    std::function<void(cairo_t*)> source;
    // Replaces the contours where cairo draws curves.
    std::function<void(cairo_t*)> path = {};
};

cairo_pattern_t* Linear() {
    static cairo_pattern_t* pattern = [] {
        cairo_pattern_t* p = cairo_pattern_create_linear(24, 0, 232, 0);
        AddStops(p);
        return p;
    }();
    return pattern;
}

cairo_pattern_t* Radial() {
    static cairo_pattern_t* pattern = [] {
        cairo_pattern_t* p = cairo_pattern_create_radial(128, 128, 0, 128, 128, 108);
        AddStops(p);
        return p;
    }();
    return pattern;
}

std::vector<Case> Cases() {
    return {
        {"star", "a 100-point star, solid colour",
         [](CDibSurface& s, const OurScene& scene) {
             CSolidColorPolygon fill(&s, nullptr, 0, 1, kFactor, kShift, kStarColor);
             fill.Fill(List(scene.manyPointStar));
         },
         Star(kStarPoints), [](cairo_t* cr) { SetColor(cr, kStarColor); }},
        {"rings", "eight nested circles, even-odd, transparency 96",
         [](CDibSurface& s, const OurScene& scene) { FillRings(s, scene.prepared); }, Rings(),
         [](cairo_t* cr) { SetColor(cr, kRingColor, (255 - kRingTransparency) / 255.0); }},
        {"glyph", "a 180 x 216 pixel \"B\", supersampled glyph fill",
         [](CDibSurface& s, const OurScene& scene) { FillGlyph(s, scene.prepared); }, Glyph(),
         [](cairo_t* cr) { SetColor(cr, kGlyphColor); }},
        {"linear", "a 208 x 208 square, two-stop linear gradient",
         [](CDibSurface& s, const OurScene& scene) { FillLinear(s, scene.GradientTablesBuilt()); }, Box(),
         [](cairo_t* cr) { cairo_set_source(cr, Linear()); }},
        {"radial", "a disc of radius 108, two-stop radial gradient",
         [](CDibSurface& s, const OurScene& scene) { FillRadial(s, scene.GradientTablesBuilt()); }, Disc(),
         [](cairo_t* cr) { cairo_set_source(cr, Radial()); }},
        {"curve", "a 1,000-point outline, every other segment curved, drawn by the vector shape",
         [](CDibSurface& s, const OurScene& scene) {
             ShapeDrawRequest request;
             request.surface = &s;
             scene.curve->record.Draw(request);
         },
         {}, [](cairo_t* cr) { SetColor(cr, kCurveColor); }, FlowerPath},
    };
}

// Our 256-entry table and cairo's own interpolation round apart, here by up to
// three levels (a level is about a pixel along this ramp).
constexpr int kLinearTolerance = 3;

// Fresh surfaces for one batch of fills on each side.
constexpr int kBatch = 24;

struct Surfaces {
    CDibSurface ours[kBatch];
    CairoCanvas cairo[kBatch];
    Surfaces() {
        for (CDibSurface& s : ours)
            s.Create(kSize, kSize);
        for (CairoCanvas& c : cairo)
            cairo_set_fill_rule(c.cr, CAIRO_FILL_RULE_EVEN_ODD);
    }
};

// CPU seconds of one fill, from a batch on surfaces cleared beforehand.
double OurFills(const Case& c, const OurScene& scene, Surfaces& surfaces) {
    for (CDibSurface& s : surfaces.ours)
        s.Clear(kBackground);
    return bench::CpuOnce([&] {
               for (CDibSurface& s : surfaces.ours)
                   c.ours(s, scene);
           }) /
           kBatch;
}

double CairoFills(const Case& c, Surfaces& surfaces, cairo_path_t* path) {
    for (CairoCanvas& canvas : surfaces.cairo) {
        SetColor(canvas.cr, kBackground);
        cairo_paint(canvas.cr);
        cairo_surface_flush(canvas.surface);
    }
    return bench::CpuOnce([&] {
               for (CairoCanvas& canvas : surfaces.cairo) {
                   c.source(canvas.cr);
                   cairo_append_path(canvas.cr, path);
                   cairo_fill(canvas.cr);
                   cairo_surface_flush(canvas.surface);
               }
           }) /
           kBatch;
}

// Copies a row of `count` pixels into `rows` rows, `stride` pixels apart.
using RowCopy = void (*)(std::uint32_t* to, int stride, int rows, const std::uint32_t* from, int count);

void PlainCopies(std::uint32_t* to, int stride, int rows, const std::uint32_t* from, int count) {
    for (int y = 0; y < rows; ++y, to += stride)
        CDibSurface::CopyDwords(to, from, count);
}

// Streaming stores write past the caches and skip reading each line first;
// the 16-byte-aligned middle of each row goes that way.
void StreamingCopies(std::uint32_t* to, int stride, int rows, const std::uint32_t* from, int count) {
    for (int y = 0; y < rows; ++y, to += stride) {
        int i = 0;
        for (; i < count && reinterpret_cast<std::uintptr_t>(to + i) % 16 != 0; ++i)
            to[i] = from[i];
        for (; i + 4 <= count; i += 4)
            _mm_stream_si128(reinterpret_cast<__m128i*>(to + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
        for (; i < count; ++i)
            to[i] = from[i];
    }
    _mm_sfence();
}

// The least any fill of the linear case can take: one row of its 208 pixels
// worked out beforehand and copied into each of the square's rows.
double RowCopies(Surfaces& surfaces, RowCopy copy) {
    const Contours box = Box();
    const int left = static_cast<int>(box[0][0].x), top = static_cast<int>(box[0][0].y);
    const int width = static_cast<int>(box[0][2].x) - left, height = static_cast<int>(box[0][2].y) - top;
    std::vector<std::uint32_t> row(static_cast<std::size_t>(width));
    for (int x = 0; x < width; ++x)
        row[static_cast<std::size_t>(x)] = static_cast<std::uint32_t>(x) * 0x010101u;
    for (CDibSurface& s : surfaces.ours)
        s.Clear(kBackground);
    return bench::CpuOnce([&] {
               for (CDibSurface& s : surfaces.ours)
                   copy(s.GetBits() + top * kSize + left, kSize, height, row.data(), width);
           }) /
           kBatch;
}

double MedianCopy(Surfaces& surfaces, RowCopy copy, int rounds) {
    std::vector<double> copies;
    for (int i = 0; i < rounds; ++i)
        copies.push_back(RowCopies(surfaces, copy));
    return bench::Median(copies);
}

// The largest difference of a colour channel between our last picture and
// cairo's: both sides must have drawn the same thing for their times to
// compare.
int LargestDifference(const CDibSurface& ours, const CairoCanvas& cairo) {
    cairo_surface_flush(cairo.surface);
    const unsigned char* data = cairo_image_surface_get_data(cairo.surface);
    const int stride = cairo_image_surface_get_stride(cairo.surface);
    int largest = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            std::uint32_t theirs;
            std::memcpy(&theirs, data + static_cast<std::size_t>(y) * stride + x * 4, sizeof theirs);
            const std::uint32_t mine = ours.GetBits()[static_cast<std::size_t>(y) * kSize + x];
            for (int shift = 0; shift < 24; shift += 8)
                largest = std::max(largest, std::abs(static_cast<int>((mine >> shift) & 0xFF) -
                                                     static_cast<int>((theirs >> shift) & 0xFF)));
        }
    return largest;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    platform::ScopedMessageRecorder messages;
    const OurScene scene;
    Surfaces surfaces;
    CairoCanvas scratch;

    bench::Table table({"case", "ours (us)", "cairo (us)", "ours/cairo min / median"});
    double logSum = 0, likeLogSum = 0;
    int count = 0, likeCount = 0;
    int linearDifference = -1;
    std::vector<std::pair<std::string, double>> medians;
    const std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);
    for (const Case& c : Cases()) {
        if (!only.empty() && std::find(only.begin(), only.end(), c.name) == only.end())
            continue;
        cairo_new_path(scratch.cr);
        if (c.path)
            c.path(scratch.cr);
        else
            AddPath(scratch.cr, c.contours);
        cairo_path_t* path = cairo_copy_path(scratch.cr);
        OurFills(c, scene, surfaces);  // warm-up
        CairoFills(c, surfaces, path);
        const auto series = bench::Interleave(rounds, {[&] { return OurFills(c, scene, surfaces); },
                                                       [&] { return CairoFills(c, surfaces, path); }});
        cairo_path_destroy(path);
        // The box lies on whole pixels, so no edge may differ there.
        if (c.name == "linear")
            linearDifference = LargestDifference(surfaces.ours[kBatch - 1], surfaces.cairo[kBatch - 1]);
        const bench::Ratios ratios(series[0], series[1]);
        logSum += std::log(ratios.Median());
        ++count;
        medians.emplace_back(c.name, ratios.Median());
        // cairo draws the curve case from its own curves, not our points.
        if (!c.path) {
            likeLogSum += std::log(ratios.Median());
            ++likeCount;
        }
        table.Add({c.name, bench::Fixed(series[0].Median() * 1e6, 1), bench::Fixed(series[1].Median() * 1e6, 1),
                   bench::RatioCell(ratios)});
    }
    table.Add({"geomean", "", "", "     " + bench::Fixed(std::exp(logSum / std::max(count, 1)))});
    table.Print("raster: polygon fills, CPU time, each on a fresh " + std::to_string(kSize) + " x " + std::to_string(kSize) +
                " surface, " + std::to_string(rounds) + " rounds (ratio below 1: ours faster)");
    for (const auto& [name, ratio] : medians)
        bench::PrintGoal(name + " fill against cairo", "at most 0.5 (median)", bench::Fixed(ratio), ratio <= 0.5);
    if (only.empty() || std::find(only.begin(), only.end(), "linear") != only.end()) {
        // A fill bound by memory writes cannot beat its own stores.
        std::printf("linear: copying a ready row into each row of the square takes %s us (median), the floor of any fill;"
                    " with streaming stores %s us\n",
                    bench::Fixed(MedianCopy(surfaces, PlainCopies, rounds) * 1e6, 1).c_str(),
                    bench::Fixed(MedianCopy(surfaces, StreamingCopies, rounds) * 1e6, 1).c_str());
    }
    if (linearDifference > kLinearTolerance) {
        std::fprintf(stderr, "linear: our picture and cairo's differ by %d levels in a channel (at most %d allowed)\n",
                     linearDifference, kLinearTolerance);
        return 1;
    }
    if (likeCount > 0) {
        const double likeMean = std::exp(likeLogSum / likeCount);
        bench::PrintGoal("geomean of the " + std::to_string(likeCount) + " like-for-like fills", "at most 0.2",
                         bench::Fixed(likeMean), likeMean <= 0.2);
    }
    return 0;
}
