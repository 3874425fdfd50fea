// Fills the same anti-aliased shapes with our scan converter and with cairo
// at its default anti-aliasing, each fill on a freshly cleared surface of the
// same size (the clearing is not timed). Rounds alternate the two sides; the
// table gives the CPU time of one fill and our time over cairo's.
//
//   raster_bench [rounds] [case...]
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../common/Rounds.h"
#include "scenes/CairoScenes.h"
#include "scenes/RasterScenes.h"

namespace {

using namespace scenes;

// The benchmark star has many points; the rest are the test scenes.
constexpr int kStarPoints = 100;

struct OurScene {
    Prepared prepared;
    std::vector<PolygonPoint> manyPointStar = ToPoints(Star(kStarPoints), kFactor);
};

// One case: what it fills, our fill, and cairo's path and source.
struct Case {
    std::string name;
    std::string shape;
    std::function<void(CDibSurface&, const OurScene&)> ours;
    Contours contours;
    std::function<void(cairo_t*)> source;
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
         [](CDibSurface& s, const OurScene& scene) { FillLinear(s, scene.prepared); }, Box(),
         [](cairo_t* cr) { cairo_set_source(cr, Linear()); }},
        {"radial", "a disc of radius 108, two-stop radial gradient",
         [](CDibSurface& s, const OurScene& scene) { FillRadial(s, scene.prepared); }, Disc(),
         [](cairo_t* cr) { cairo_set_source(cr, Radial()); }},
    };
}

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

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    const OurScene scene;
    Surfaces surfaces;
    CairoCanvas scratch;

    bench::Table table({"case", "ours (us)", "cairo (us)", "ours/cairo min / median"});
    double logSum = 0;
    int count = 0;
    const std::vector<std::string> only(argv + std::min(argc, 2), argv + argc);
    for (const Case& c : Cases()) {
        if (!only.empty() && std::find(only.begin(), only.end(), c.name) == only.end())
            continue;
        cairo_new_path(scratch.cr);
        AddPath(scratch.cr, c.contours);
        cairo_path_t* path = cairo_copy_path(scratch.cr);
        OurFills(c, scene, surfaces);  // warm-up
        CairoFills(c, surfaces, path);
        const auto series = bench::Interleave(rounds, {[&] { return OurFills(c, scene, surfaces); },
                                                       [&] { return CairoFills(c, surfaces, path); }});
        cairo_path_destroy(path);
        const bench::Ratios ratios(series[0], series[1]);
        logSum += std::log(ratios.Median());
        ++count;
        table.Add({c.name, bench::Fixed(series[0].Median() * 1e6, 1), bench::Fixed(series[1].Median() * 1e6, 1),
                   bench::RatioCell(ratios)});
    }
    table.Add({"geomean", "", "", "     " + bench::Fixed(std::exp(logSum / std::max(count, 1)))});
    table.Print("raster: polygon fills, CPU time, each on a fresh " + std::to_string(kSize) + " x " + std::to_string(kSize) +
                " surface, " + std::to_string(rounds) + " rounds (ratio below 1: ours faster)");
    return 0;
}
