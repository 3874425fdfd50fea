// Fills the same anti-aliased shapes on surfaces of the same size with our
// scan converter and with cairo at its default anti-aliasing. Each case runs
// as "<case>/ours" and "<case>/cairo"; after the run one line per case gives
// our time over cairo's (on stderr, so that --benchmark_format=json output
// stays clean).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <cmath>

#include "model/MainFrameState.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "scenes/CairoScenes.h"
#include "scenes/RasterScenes.h"

namespace {

using namespace scenes;

// The benchmark star has many points; the rest are the test scenes.
constexpr int kStarPoints = 100;

struct OurScene {
    Prepared prepared;
    std::vector<PolygonPoint> manyPointStar = ToPoints(Star(kStarPoints), kFactor);
    CDibSurface surface;

    OurScene() {
        surface.Create(kSize, kSize);
        surface.Clear(kBackground);
    }
};

template <class Fill>
void RunOurs(benchmark::State& state, Fill fill) {
    OurScene scene;
    for (auto _ : state) {
        fill(scene);
        benchmark::DoNotOptimize(scene.surface.GetBits());
        benchmark::ClobberMemory();
    }
}

template <class Draw>
void RunCairo(benchmark::State& state, const Contours& contours, Draw draw) {
    CairoCanvas canvas;
    SetColor(canvas.cr, kBackground);
    cairo_paint(canvas.cr);
    cairo_new_path(canvas.cr);
    AddPath(canvas.cr, contours);
    cairo_path_t* path = cairo_copy_path(canvas.cr);
    cairo_new_path(canvas.cr);
    cairo_set_fill_rule(canvas.cr, CAIRO_FILL_RULE_EVEN_ODD);
    for (auto _ : state) {
        draw(canvas.cr);
        cairo_append_path(canvas.cr, path);
        cairo_fill(canvas.cr);
        cairo_surface_flush(canvas.surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(canvas.surface));
    }
    cairo_path_destroy(path);
}

void StarOurs(benchmark::State& state) {
    RunOurs(state, [](OurScene& s) {
        CSolidColorPolygon fill(&s.surface, nullptr, 0, 1, kFactor, kShift, kStarColor);
        fill.Fill(List(s.manyPointStar));
    });
}
void StarCairo(benchmark::State& state) {
    RunCairo(state, Star(kStarPoints), [](cairo_t* cr) { SetColor(cr, kStarColor); });
}

void RingsOurs(benchmark::State& state) {
    RunOurs(state, [](OurScene& s) { FillRings(s.surface, s.prepared); });
}
void RingsCairo(benchmark::State& state) {
    RunCairo(state, Rings(), [](cairo_t* cr) { SetColor(cr, kRingColor, (255 - kRingTransparency) / 255.0); });
}

void GlyphOurs(benchmark::State& state) {
    RunOurs(state, [](OurScene& s) { FillGlyph(s.surface, s.prepared); });
}
void GlyphCairo(benchmark::State& state) {
    RunCairo(state, Glyph(), [](cairo_t* cr) { SetColor(cr, kGlyphColor); });
}

void LinearOurs(benchmark::State& state) {
    RunOurs(state, [](OurScene& s) { FillLinear(s.surface, s.prepared); });
}
void LinearCairo(benchmark::State& state) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(24, 0, 232, 0);
    AddStops(pattern);
    RunCairo(state, Box(), [pattern](cairo_t* cr) { cairo_set_source(cr, pattern); });
    cairo_pattern_destroy(pattern);
}

void RadialOurs(benchmark::State& state) {
    RunOurs(state, [](OurScene& s) { FillRadial(s.surface, s.prepared); });
}
void RadialCairo(benchmark::State& state) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(128, 128, 0, 128, 128, 108);
    AddStops(pattern);
    RunCairo(state, Disc(), [pattern](cairo_t* cr) { cairo_set_source(cr, pattern); });
    cairo_pattern_destroy(pattern);
}

// A closed outline of 1,000 quadratic curve points around the centre.
constexpr int kCurvePoints = 1000;

struct CurvePoint {
    double x, y, cx, cy;
};

std::vector<CurvePoint> CurveOutline() {
    std::vector<CurvePoint> points;
    const double pi = std::acos(-1.0);
    for (int i = 0; i < kCurvePoints; ++i) {
        const double a = 2 * pi * (i + 1) / kCurvePoints, m = 2 * pi * (i + 0.5) / kCurvePoints;
        const double r = i % 2 ? 90.0 : 110.0;
        points.push_back({128 + r * std::cos(a), 128 + r * std::sin(a), 128 + 125 * std::cos(m), 128 + 125 * std::sin(m)});
    }
    return points;
}

void CurveOurs(benchmark::State& state) {
    CScopedMainFrameState main;
    NSidedShape definition("curve", 1);
    NSidedByFrame record(&definition, kStarColor, 0, 0, 1);
    for (const CurvePoint& p : CurveOutline())
        record.AddCurveVertex(static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.cx),
                              static_cast<float>(p.cy), 0);
    CDibSurface surface;
    surface.Create(kSize, kSize);
    ShapeDrawRequest request;
    request.surface = &surface;
    for (auto _ : state) {
        record.Draw(request);
        benchmark::DoNotOptimize(surface.GetBits());
        benchmark::ClobberMemory();
    }
}

void CurveCairo(benchmark::State& state) {
    CairoCanvas canvas;
    const std::vector<CurvePoint> points = CurveOutline();
    cairo_new_path(canvas.cr);
    double x0 = points.back().x, y0 = points.back().y;
    cairo_move_to(canvas.cr, x0, y0);
    for (const CurvePoint& p : points) {
        // The quadratic segment as the cubic cairo draws.
        cairo_curve_to(canvas.cr, x0 + 2.0 / 3 * (p.cx - x0), y0 + 2.0 / 3 * (p.cy - y0), p.x + 2.0 / 3 * (p.cx - p.x),
                       p.y + 2.0 / 3 * (p.cy - p.y), p.x, p.y);
        x0 = p.x, y0 = p.y;
    }
    cairo_close_path(canvas.cr);
    cairo_path_t* path = cairo_copy_path(canvas.cr);
    cairo_new_path(canvas.cr);
    for (auto _ : state) {
        SetColor(canvas.cr, kStarColor);
        cairo_append_path(canvas.cr, path);
        cairo_fill(canvas.cr);
        cairo_surface_flush(canvas.surface);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(canvas.surface));
    }
    cairo_path_destroy(path);
}

BENCHMARK(CurveOurs)->Name("curve/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(CurveCairo)->Name("curve/cairo")->Unit(benchmark::kMicrosecond);
BENCHMARK(StarOurs)->Name("star/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(StarCairo)->Name("star/cairo")->Unit(benchmark::kMicrosecond);
BENCHMARK(RingsOurs)->Name("rings/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(RingsCairo)->Name("rings/cairo")->Unit(benchmark::kMicrosecond);
BENCHMARK(GlyphOurs)->Name("glyph/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(GlyphCairo)->Name("glyph/cairo")->Unit(benchmark::kMicrosecond);
BENCHMARK(LinearOurs)->Name("linear/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(LinearCairo)->Name("linear/cairo")->Unit(benchmark::kMicrosecond);
BENCHMARK(RadialOurs)->Name("radial/ours")->Unit(benchmark::kMicrosecond);
BENCHMARK(RadialCairo)->Name("radial/cairo")->Unit(benchmark::kMicrosecond);

// Passes everything to the reporter the command line asked for and keeps the
// times of single runs to pair them by case at the end.
class RatioReporter : public benchmark::BenchmarkReporter {
public:
    explicit RatioReporter(std::unique_ptr<benchmark::BenchmarkReporter> inner) : inner_(std::move(inner)) {}

    bool ReportContext(const Context& context) override { return inner_->ReportContext(context); }

    // With --benchmark_repetitions the median of the repetitions is paired;
    // otherwise the single run.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median))
                continue;
            const std::string name = run.run_name.str();
            const auto slash = name.find('/');
            if (slash == std::string::npos)
                continue;
            const std::string kase = name.substr(0, slash), side = name.substr(slash + 1);
            auto& entry = times_[kase][side];
            if (median || !entry.fromMedian) {
                entry.time = run.GetAdjustedRealTime();
                entry.fromMedian = median;
            }
            if (std::find(order_.begin(), order_.end(), kase) == order_.end())
                order_.push_back(kase);
        }
        inner_->ReportRuns(runs);
    }

    void Finalize() override {
        inner_->Finalize();
        for (const std::string& kase : order_) {
            const auto& pair = times_[kase];
            const auto ours = pair.find("ours"), cairo = pair.find("cairo");
            if (ours == pair.end() || cairo == pair.end() || cairo->second.time <= 0)
                continue;
            std::fprintf(stderr, "%-8s ours/cairo = %.2f\n", kase.c_str(), ours->second.time / cairo->second.time);
        }
    }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> inner_;
    struct Time {
        double time = 0;
        bool fromMedian = false;
    };
    std::map<std::string, std::map<std::string, Time>> times_;
    std::vector<std::string> order_;
};

std::unique_ptr<benchmark::BenchmarkReporter> ReporterFor(int argc, char** argv) {
    std::string format = "console";
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--benchmark_format=", 19) == 0)
            format = argv[i] + 19;
    if (format == "json")
        return std::make_unique<benchmark::JSONReporter>();
    return std::make_unique<benchmark::ConsoleReporter>();
}

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter(ReporterFor(argc, argv));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
