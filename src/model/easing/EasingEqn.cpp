/*
 * Turns a tween's linear progress into eased progress with 31 small classes, and draws each curve
 * as a preview graph. One macro generates the classes, each with its id, its sample count, a flag
 * for staying within 0..1 and its formula. Create maps an id to a new object, and
 * StandardEasingEqns calls it for each id to build one shared list. DrawCurve calls the virtual
 * Evaluate at evenly spaced points, so a new curve needs no drawing code. Evaluate keeps no state
 * between calls.
 */
#include "model/easing/EasingEqn.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "model/ModelStrings.h"
#include "render/surface/DibSurface.h"
#include "render/surface/PixelFormat.h"

namespace {

// The curves were tabled with these truncated constants; keep them so
// stored movies play the same.
constexpr double kPi = 3.1415926535;
constexpr double kTwoPi = 6.283185307;
constexpr double kElasticPeriod = 0.3;
// Amplitudes must be at least 1, because ElasticTerm takes asin(1 / amplitude), which is NaN for
// anything smaller.
constexpr double kElasticAmplitude = 1.1;
constexpr double kElasticInOutAmplitude = 1.15;
// Sets how far the back curves swing past their ends: with this value CEaseInBack dips to about
// -0.1 near t = 0.42 before it rises to 1.
constexpr double kOvershoot = 1.70158;

// Four parabolas of equal steepness that meet at height 1, each shallower than the one before.
// Their low points are 0, 0.75, 0.9375 and 0.984375. The ease-in and in-out bounces are this same
// curve mirrored or halved, so a change here alters all three.
double Bounce(float x)
{
    // This is 2.75 squared, so the first arc reaches exactly 1 at x = 1 / 2.75, where the second
    // takes over. Changing one number without the other makes the curve jump.
    constexpr double k = 7.5625;
    if (x < 1 / 2.75)
        return k * x * x;
    if (x < 2 / 2.75) {
        // The offset is 1.5 / 2.75, the middle of this arc. At its right end d is about 0.1818,
        // and 7.5625 * d * d + 0.75 comes back to 1.
        const float d = x - 0.54545456f;
        return k * d * d + 0.75;
    }
    if (x < 2.5 / 2.75) {
        const float d = x - 0.8181818f;
        return k * d * d + 0.9375;
    }
    const float d = x - 0.95454544f;
    return k * d * d + 0.984375;
}

double ElasticTerm(double s, double amplitude)
{
    // The phase shift makes the result -1 / amplitude at s = 0, so amplitude times this term is -1
    // there. That is why the in curve ends at 1, the out curve starts at 0 and both halves of the
    // in-out curve meet at 0.5.
    return std::sin(s * kTwoPi / kElasticPeriod - std::asin(1 / amplitude));
}

}  // namespace

// The body sees tf, t and u = 2 * t; in-out curves switch halves at u = 1, which is t = 0.5. A
// body may hold several statements, but commas must stay inside parentheses or the preprocessor
// splits it into extra arguments. The cast to void quiets the unused warning for bodies that
// ignore u.
#define PELLWICK_EASING(Name, id, samples, inRange, body)                               \
    class Name final : public CEasingEqn {                                              \
    public:                                                                             \
        PELLWICK_RUNTIME_CLASS(Name)                                                    \
        Name() : CEasingEqn(id, samples) {}                                             \
        bool StaysInRange() const override { return inRange; }                          \
        double Evaluate(float tf) const override                                        \
        {                                                                               \
            const double t = tf;                                                        \
            const double u = 2 * t;                                                     \
            (void)u;                                                                    \
            body                                                                        \
        }                                                                               \
    };

// The formulas expect t within 0..1; CEaseInCirc, for one, takes the root of 1 - t * t, which is
// NaN past 1. The exponential and elastic curves test their end points because 2^-10 leaves about
// 0.001 instead of 0. Only the elastic and back curves leave 0..1, hence their false flag.
PELLWICK_EASING(CLinearTween, 0, 4, true, return t;)
PELLWICK_EASING(CEaseInQuad, 1, 20, true, return t * t;)
PELLWICK_EASING(CEaseOutQuad, 2, 20, true, return -t * (t - 2);)
PELLWICK_EASING(CEaseInOutQuad, 3, 20, true, return u < 1 ? 0.5 * u * u : -0.5 * ((u - 2) * (u - 2) - 2);)
PELLWICK_EASING(CEaseInCubic, 4, 20, true, return t * t * t;)
PELLWICK_EASING(CEaseOutCubic, 5, 20, true, return std::pow(t - 1, 3) + 1;)
PELLWICK_EASING(CEaseInOutCubic, 6, 40, true, return u < 1 ? 0.5 * u * u * u : 0.5 * (std::pow(u - 2, 3) + 2);)
PELLWICK_EASING(CEaseInQuart, 7, 40, true, return std::pow(t, 4);)
PELLWICK_EASING(CEaseOutQuart, 8, 40, true, return -(std::pow(t - 1, 4) - 1);)
PELLWICK_EASING(CEaseInOutQuart, 9, 40, true,
                return u < 1 ? 0.5 * std::pow(u, 4) : -0.5 * (std::pow(u - 2, 4) - 2);)
PELLWICK_EASING(CEaseInQuint, 10, 40, true, return std::pow(t, 5);)
PELLWICK_EASING(CEaseOutQuint, 11, 40, true, return std::pow(t - 1, 5) + 1;)
PELLWICK_EASING(CEaseInOutQuint, 12, 40, true,
                return u < 1 ? 0.5 * std::pow(u, 5) : 0.5 * (std::pow(u - 2, 5) + 2);)
PELLWICK_EASING(CEaseInSine, 13, 20, true, return 1 - std::cos(t * kPi / 2);)
PELLWICK_EASING(CEaseOutSine, 14, 20, true, return std::sin(t * kPi / 2);)
PELLWICK_EASING(CEaseInOutSine, 15, 20, true, return -0.5 * (std::cos(kPi * t) - 1);)
PELLWICK_EASING(CEaseInExpo, 16, 40, true, return t == 0 ? 0.0 : std::pow(2.0, 10 * (t - 1));)
PELLWICK_EASING(CEaseOutExpo, 17, 40, true, return t == 1 ? 1.0 : 1 - std::pow(2.0, -10 * t);)
PELLWICK_EASING(CEaseInOutExpo, 18, 40, true,
                if (u == 0) return 0.0;
                if (u == 2) return 1.0;
                return u < 1 ? 0.5 * std::pow(2.0, 10 * (u - 1)) : 0.5 * (2 - std::pow(2.0, -10 * (u - 1)));)
PELLWICK_EASING(CEaseInCirc, 19, 90, true, return -(std::sqrt(1 - t * t) - 1);)
PELLWICK_EASING(CEaseOutCirc, 20, 90, true, return std::sqrt(1 - (t - 1) * (t - 1));)
PELLWICK_EASING(CEaseInOutCirc, 21, 90, true,
                return u < 1 ? -0.5 * (std::sqrt(1 - u * u) - 1) : 0.5 * (std::sqrt(1 - (u - 2) * (u - 2)) + 1);)
PELLWICK_EASING(CEaseInElastic, 22, 90, false,
                if (t == 0) return 0.0;
                if (t == 1) return 1.0;
                const double s = t - 1;
                return -(kElasticAmplitude * std::pow(2.0, 10 * s) * ElasticTerm(s, kElasticAmplitude));)
PELLWICK_EASING(CEaseOutElastic, 23, 90, false,
                if (t == 0) return 0.0;
                if (t == 1) return 1.0;
                return kElasticAmplitude * std::pow(2.0, -10 * t) * ElasticTerm(t, kElasticAmplitude) + 1;)
PELLWICK_EASING(CEaseInOutElastic, 24, 90, false,
                if (u == 0) return 0.0;
                if (u == 2) return 1.0;
                const double s = u - 1;
                const double b = kElasticInOutAmplitude;
                if (s < 0) return -0.5 * b * std::pow(2.0, 10 * s) * ElasticTerm(s, b);
                return 0.5 * b * std::pow(2.0, -10 * s) * ElasticTerm(s, b) + 1;)
PELLWICK_EASING(CEaseInBack, 25, 60, false, return t * t * ((kOvershoot + 1) * t - kOvershoot);)
PELLWICK_EASING(CEaseOutBack, 26, 60, false,
                const double s = t - 1;
                return s * s * ((kOvershoot + 1) * s + kOvershoot) + 1;)
PELLWICK_EASING(CEaseInOutBack, 27, 60, false,
                const double s2 = kOvershoot * 1.525;
                if (u < 1) return 0.5 * u * u * ((s2 + 1) * u - s2);
                const double v = u - 2;
                return 0.5 * (v * v * ((s2 + 1) * v + s2) + 2);)
PELLWICK_EASING(CEaseInBounce, 28, 90, true, return 1 - Bounce(static_cast<float>(1 - t));)
PELLWICK_EASING(CEaseOutBounce, 29, 90, true, return Bounce(tf);)
PELLWICK_EASING(CEaseInOutBounce, 30, 90, true,
                if (t < 0.5) return 0.5 * (1 - Bounce(static_cast<float>(1 - 2 * t)));
                return 0.5 * Bounce(static_cast<float>(2 * t - 1)) + 0.5;)

#undef PELLWICK_EASING

std::unique_ptr<CEasingEqn> CEasingEqn::Create(int id)
{
    // Each case must build the class whose table entry carries the same id. Nothing checks this at
    // compile time, and a mismatch would give a stored id the wrong curve and name. A new equation
    // needs a table entry, a case here and a higher kCount.
    switch (id) {
    case 0: return std::make_unique<CLinearTween>();
    case 1: return std::make_unique<CEaseInQuad>();
    case 2: return std::make_unique<CEaseOutQuad>();
    case 3: return std::make_unique<CEaseInOutQuad>();
    case 4: return std::make_unique<CEaseInCubic>();
    case 5: return std::make_unique<CEaseOutCubic>();
    case 6: return std::make_unique<CEaseInOutCubic>();
    case 7: return std::make_unique<CEaseInQuart>();
    case 8: return std::make_unique<CEaseOutQuart>();
    case 9: return std::make_unique<CEaseInOutQuart>();
    case 10: return std::make_unique<CEaseInQuint>();
    case 11: return std::make_unique<CEaseOutQuint>();
    case 12: return std::make_unique<CEaseInOutQuint>();
    case 13: return std::make_unique<CEaseInSine>();
    case 14: return std::make_unique<CEaseOutSine>();
    case 15: return std::make_unique<CEaseInOutSine>();
    case 16: return std::make_unique<CEaseInExpo>();
    case 17: return std::make_unique<CEaseOutExpo>();
    case 18: return std::make_unique<CEaseInOutExpo>();
    case 19: return std::make_unique<CEaseInCirc>();
    case 20: return std::make_unique<CEaseOutCirc>();
    case 21: return std::make_unique<CEaseInOutCirc>();
    case 22: return std::make_unique<CEaseInElastic>();
    case 23: return std::make_unique<CEaseOutElastic>();
    case 24: return std::make_unique<CEaseInOutElastic>();
    case 25: return std::make_unique<CEaseInBack>();
    case 26: return std::make_unique<CEaseOutBack>();
    case 27: return std::make_unique<CEaseInOutBack>();
    case 28: return std::make_unique<CEaseInBounce>();
    case 29: return std::make_unique<CEaseOutBounce>();
    case 30: return std::make_unique<CEaseInOutBounce>();
    default: return nullptr;
    }
}

const std::vector<std::unique_ptr<CEasingEqn>>& StandardEasingEqns()
{
    // Built on the first call, and only once even if several threads arrive together. The index in
    // the list equals the equation's id.
    static const std::vector<std::unique_ptr<CEasingEqn>> all = [] {
        std::vector<std::unique_ptr<CEasingEqn>> made;
        // Relies on Create knowing each id below kCount; a gap would put a null pointer into the
        // list.
        for (int id = 0; id < CEasingEqn::kCount; ++id)
            made.push_back(CEasingEqn::Create(id));
        return made;
    }();
    // The objects are shared by all callers and their fields are public, so a change made through
    // one reference shows everywhere.
    return all;
}

std::string CEasingEqn::GetName() const
{
    std::string name = ModelString(static_cast<unsigned>(m_CommandId));
    // Lowercases byte by byte. The lambda takes unsigned char because tolower is undefined for
    // negative values, which a plain char can hold.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

// Lays out the plot, samples the curve, then paints grid, labels, caption and curve in that order,
// so the curve lies on top.
void CEasingEqn::DrawCurve(CEasingCurveView& view) const
{
    CDibSurface& surface = view.GetSurface();
    surface.Clear(255, 255, 255);
    const unsigned textColor = render::MakeColorRef(63, 63, 63);
    int left = 0, top = 0, right = 0, bottom = 0;
    view.GetItemRect(left, top, right, bottom);
    const int height = bottom - top;

    const int tw = view.GetTextExtent("100%").cx;
    // Leaves room for the percent labels, which end 4 pixels left of the plot; "100%" therefore
    // starts 3 pixels inside the item.
    const int x0 = left + tw + 7;
    const int x1Edge = right - (static_cast<int>(tw * 0.5) + 3);
    // A fifth of the height stays free above and below. Curves that pass 0 or 1 run into these
    // margins, and the caption stands in the lower one.
    const int margin = static_cast<int>(height * 0.2);
    const int y0 = top + margin;
    const int y1Edge = bottom - margin;
    // Cells are whole pixels, rounded down: a width of 157 gives cells of 15.
    const int cx = static_cast<int>((x1Edge - x0) * 0.1);
    const int cy = static_cast<int>((y1Edge - y0) * 0.1);
    // The far edges are recomputed from the cells, so the last grid line falls exactly on them. In
    // the example the plot is 150 wide and 7 pixels stay unused.
    const int x1 = x0 + 10 * cx;
    const int y1 = y0 + 10 * cy;

    constexpr int kMaxSamples = 100;
    // At least 2 samples keep the division by n - 1 valid; at most 100 keep the loops inside the
    // arrays.
    const int n = std::clamp(m_SampleCount, 2, kMaxSamples);
    float xs[kMaxSamples], ys[kMaxSamples];
    const float k = 1.0f / static_cast<float>(n - 1);
    for (int i = 0; i < n; ++i) {
        const float p = static_cast<float>(i) * k;
        xs[i] = static_cast<float>(x0) + p * static_cast<float>(x1 - x0);
        // Screen y grows downward, so the value is flipped: progress 1 lands on y0 at the top and
        // 0 on y1.
        ys[i] = static_cast<float>(y0) + static_cast<float>(1 - Evaluate(p)) * static_cast<float>(y1 - y0);
    }

    for (int j = 0; j <= 10; ++j) {
        surface.DrawLine(x0, y0 + j * cy, x1, y0 + j * cy, 127, 127, 127);
        surface.DrawLine(x0 + j * cx, y0, x0 + j * cx, y1, 127, 127, 127);
    }
    static const char* const kLabels[] = {"100%", "80%", "60%", "40%", "20%", "0%"};
    for (int j = 0; j < 6; ++j) {
        const auto extent = view.GetTextExtent(kLabels[j]);
        const int lineY = y0 + 2 * j * cy;
        view.DrawText(x0 - extent.cx - 4, lineY - extent.cy / 2, kLabels[j], textColor);
    }
    const std::string tweens = ModelString(IDS_TWEENS);
    const auto extent = view.GetTextExtent(tweens);
    view.DrawText(static_cast<int>((x0 + x1) * 0.5) - extent.cx / 2, y1 + 3, tweens, textColor);

    const unsigned red = render::MakeColorRef(255, 0, 0);
    // Starts at 1 because each segment joins a sample to the one before. Adding 0.5 before the
    // cast rounds to the nearest pixel instead of cutting off.
    for (int i = 1; i < n; ++i)
        surface.DrawThickLineAA(static_cast<int>(xs[i - 1] + 0.5f), static_cast<int>(ys[i - 1] + 0.5f),
                                static_cast<int>(xs[i] + 0.5f), static_cast<int>(ys[i] + 0.5f), red, 1, 0);
    // Has to come last, since it shows what the surface holds at that moment.
    view.Present();
}
