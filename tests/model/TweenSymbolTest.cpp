// Tweens of symbol instances: turning the short way, the pivot, bounds,
// frame states, the drawing styles of the kinds, and every tween class's
// kind answers.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "TweenScenes.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/effect/Effect.h"
#include "model/effect/SimpleTransforms.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/tween/TweenShapeWV.h"
#include "model/tween/TweenSymbol.h"
#include "render/surface/DibSurface.h"
#include "render/surface/PixelFormat.h"

namespace {

// Builds tweens between two states of one symbol and reads single frames back as numbers, as
// pixels or as class answers. Turn() writes a rotation into a state's four matrix terms and
// Degrees() recovers the angle from a tween's frame, so most angle checks are a round trip through
// these two. The drawing tests render a frame onto a white surface and measure whatever is no
// longer white. Two tables then check which kind tests each tween class answers and which tween
// class each definition creates. The last tests let a movie find the pivot from its key frames and
// let a filter count as a change. Where a test supplies states, they are attached to their
// definition first, and Build() runs before a frame is read.
constexpr float kDegree = 3.14159265f / 180.0f;

// Writes a rotation with a uniform scale: a point (x, y) goes to (c*x - n*y, n*x + c*y). Turning
// by 90 at size 2 leaves both scales near 0 and gives skews of 2 and -2, so the size is the
// hypotenuse of ScaleX and Skew0.
void Turn(ShapeByFrame& s, float degrees, float size = 1.0f)
{
    const float c = std::cos(degrees * kDegree), n = std::sin(degrees * kDegree);
    s.SetSymbolScaleX(size * c);
    s.SetSymbolScaleY(size * c);
    s.SetSymbolSkew0(size * n);
    s.SetSymbolSkew1(-size * n);
}

// Two placed-SWF states of one 40 x 40 definition.
struct SwfPair {
    SwfPair()
    {
        start.SetShape(&swf);
        end.SetShape(&swf);
    }
    ~SwfPair()
    {
        start.SetShape(nullptr);
        end.SetShape(nullptr);
    }
    // Sets only the stage point of the pivot. The local pivot, the symbol's own point that lies on
    // it, stays as it was.
    void Pivot(float x, float y)
    {
        swf.m_bPivotRotation = 1;
        swf.m_fPivotX = x, swf.m_fPivotY = y;
    }
    // `count` is the number of frames in between, so frame f lies at f / (count + 1): with count
    // 1, frame 1 is half way, and with count 3, frame 2 is. The tween refers to the pair's own
    // records, so the pair has to outlive it.
    std::unique_ptr<CTweenShape> Tween(int count)
    {
        std::unique_ptr<CTweenShape> t(swf.CreateTween(nullptr, 1, 0xFFFFFF, &start, count, &end, 0));
        t->Build();
        return t;
    }
    // Declared ahead of the two states because members are destroyed in reverse order: the states
    // go first, the definition they point to last.
    CShapeSwf swf{"movie", "a.swf", CRect{0, 0, 40, 40}};
    CSwfByFrame start, end;
};

// Takes the angle from the sine and cosine terms, so a uniform scale cancels out. The result lies
// between -180 and 180. The `false` asks for plain factors; with `true` a factor of 1.0 reads
// 65536.
double Degrees(const CTweenShape& t, int frame)
{
    return std::atan2(t.GetSymbolSkew0(frame, false), t.GetSymbolScaleX(frame, false)) / kDegree;
}

TEST(SymbolTween, PivotTurnsTheShortWayAndKeepsTheStatesSize)
{
    SwfPair p;
    p.Pivot(100, 50);
    // From 350 to 10 the short way is 20 degrees through 0, while blending the two angles as plain
    // numbers would pass through 180.
    Turn(p.start, 350);
    Turn(p.end, 10);
    auto through = p.Tween(1);
    EXPECT_TRUE(through->UsesAngleInterpolation());
    EXPECT_NEAR(Degrees(*through, 1), 0.0, 1e-3);
    // This check tells the two methods apart. Mixing the terms would also give 0 degrees here,
    // because the sines cancel, but with a scale of cos 10 = 0.985 instead of 1.
    EXPECT_NEAR(through->GetSymbolScaleX(1, false), 1.0, 1e-5);
    // Both ends are the pivot: nothing moves.
    EXPECT_FLOAT_EQ(through->GetTranslateXAt(1), 100.0f);
    EXPECT_FALSE(through->IsTransformChanging() && through->m_fTranslateDX != 0.0f);

    // Turning at scale 2 stays at scale 2 half way.
    Turn(p.start, 0, 2.0f);
    Turn(p.end, 90, 2.0f);
    auto big = p.Tween(1);
    EXPECT_NEAR(Degrees(*big, 1), 45.0, 1e-3);
    // The hypotenuse is the drawn size. Mixing the terms (2, 0) and (0, 2) would give (1, 1), a
    // size of only 1.414.
    EXPECT_NEAR(std::hypot(big->GetSymbolScaleX(1, false), big->GetSymbolSkew0(1, false)), 2.0, 1e-4);

    // Without the pivot the terms mix linearly: a quarter turn shrinks.
    p.swf.m_bPivotRotation = 0;
    Turn(p.start, 0);
    Turn(p.end, 90);
    auto linear = p.Tween(1);
    EXPECT_FALSE(linear->UsesAngleInterpolation());
    // Half way between (1, 0) and (0, 1) is (0.5, 0.5), which still points to 45 degrees but has
    // length 0.7071.
    EXPECT_NEAR(std::hypot(linear->GetSymbolScaleX(1, false), linear->GetSymbolSkew0(1, false)), 0.7071, 1e-3);
    // Frame 0 is the start state, whose scale of 1.0 reads 65536 in the scaled form.
    EXPECT_DOUBLE_EQ(linear->GetSymbolScaleX(0, true), 65536.0);
}

TEST(SymbolTween, HalfTurnsRotateEffectsAndOvershoot)
{
    CScopedDocumentHost host;
    SwfPair p;
    p.Pivot(100, 50);
    // Half a turn stays positive: half way from 45 degrees is 135.
    Turn(p.start, 45);
    Turn(p.end, 225);
    // The two angles are exactly 180 apart, so neither way is shorter. Taking the difference as
    // -180 would give -45 here.
    EXPECT_NEAR(Degrees(*p.Tween(1), 1), 135.0, 1e-3);
    // The difference is the first angle minus the second, brought into half a turn either way;
    // exactly half a turn keeps its positive sign.
    EXPECT_FLOAT_EQ(CTweenShape::AngleDifference(3.1415927f, 0.0f), 3.1415927f);

    // Back-out easing runs past the end: the translation follows, the
    // terms stop at the end state's.
    Turn(p.start, 0);
    Turn(p.end, 90);
    // With the pivot off, the translation comes from the states' own positions, so the end needs
    // one that an overshoot can pass.
    p.end.m_X = 40;
    p.swf.m_bPivotRotation = 0;
    p.start.SetEasing(26);
    std::unique_ptr<CTweenShape> eased(p.swf.CreateTween(&host, 1, 0xFFFFFF, &p.start, 3, &p.end, 0));
    eased->Build();
    // Frame 2 of 3 is half way in time, yet its eased progress is already above 1. Without this
    // the checks below would not exercise the overshoot.
    ASSERT_GT(eased->GetProgress(2), 1.0f);
    std::unique_ptr<ShapeByFrame> state(eased->CreateFrameState(2));
    EXPECT_GT(state->m_X, 40.0f);
    // The end state's terms are cos 90 and sin 90. Following the progress past 1 would push the
    // scale below 0 and the skew above 1.
    EXPECT_FLOAT_EQ(static_cast<float>(eased->GetSymbolScaleX(2, false)), 0.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(eased->GetSymbolSkew0(2, false)), 1.0f);

    // With a rotate effect the pivot is set aside: the translation moves and
    // the terms mix linearly.
    p.start.SetEasing(0);
    p.Pivot(100, 50);
    p.swf.AddSpinRotateEffect(new CRotateEffect);
    auto t = p.Tween(1);
    EXPECT_FALSE(t->UsesAngleInterpolation());
    // Half of the end's 40. If the pivot were still in force this would be 100, and the scale
    // below 0.7071 instead of 0.5.
    EXPECT_FLOAT_EQ(t->GetTranslateXAt(1), 20.0f);
    EXPECT_NEAR(t->GetSymbolScaleX(1, false), 0.5, 1e-5);
}

TEST(SymbolTween, AnglesOfDegenerateStates)
{
    // The arguments are the cosine term, then the sine term. A cosine term of 0.0005 counts as
    // zero: the result is exactly a quarter turn, where the arctangent would give 1.5703.
    EXPECT_FLOAT_EQ(CTweenSymbolShape::StateAngle(0.0005f, 1.0f), 1.570796f);
    // With no cosine term only a positive sine term means 90 degrees; zero falls in with the
    // negative ones at 270. Negative angles come out as their positive equivalent, 270 instead of
    // -90.
    EXPECT_FLOAT_EQ(CTweenSymbolShape::StateAngle(0.0f, 0.0f), 4.712388f);
    EXPECT_FLOAT_EQ(CTweenSymbolShape::StateAngle(0.0f, -1.0f), 4.712388f);
    EXPECT_NEAR(CTweenSymbolShape::StateAngle(-1.0f, 0.0001f), 3.14159f, 1e-3);
}

TEST(SymbolTween, BoundsStatesAndChanges)
{
    SwfPair p;
    p.end.m_X = 100;
    p.end.SetBodyColor(0x0000FF);
    auto t = p.Tween(3);
    EXPECT_TRUE(t->HasChange());
    EXPECT_TRUE(t->IsTransformChanging());
    // Both states have unit scale and no skew. A move makes the transform changing but does not
    // make it non-identity.
    EXPECT_FALSE(t->HasNonIdentityTransform());
    PixelRect a, b;
    t->GetFrameBounds(a, {}, 1.0f, 0);
    t->GetFrameBounds(b, {}, 1.0f, 2);
    // Frame 2 of 3 is half way, so the box has moved half of 100 and kept its width.
    EXPECT_EQ(b.left - a.left, 50);
    EXPECT_EQ(b.Width(), a.Width());
    std::unique_ptr<ShapeByFrame> state(t->CreateFrameState(2));
    // The frozen state has to be of the symbol's own record type, not just some ShapeByFrame. The
    // caller owns it.
    ASSERT_NE(dynamic_cast<CSwfByFrame*>(state.get()), nullptr);
    EXPECT_FLOAT_EQ(state->m_X, 50.0f);
    EXPECT_EQ(state->m_BodyColor, t->GetBodyColorAt(2));

    // Nothing differs: no change.
    SwfPair still;
    EXPECT_FALSE(still.Tween(2)->HasChange());

    // Stretched and skewed alike at both ends is still; any one term that
    // differs at the end is a change.
    auto shape = [](ShapeByFrame& s, const float (&terms)[4]) {
        s.SetSymbolScaleX(terms[0]);
        s.SetSymbolScaleY(terms[1]);
        s.SetSymbolSkew0(terms[2]);
        s.SetSymbolSkew1(terms[3]);
    };
    // None of the terms is that of an identity matrix, so an unchanged stretch cannot pass for
    // "still" by looking untransformed. These values and the step of 0.125 are exact in binary, so
    // equal terms compare equal.
    const float stretched[4] = {2.0f, 0.5f, 0.25f, -0.75f};
    // -1 is the control run with equal ends; 0 to 3 pick the one term that differs. For 2, Skew0
    // runs from 0.25 to 0.375.
    for (int changed = -1; changed < 4; ++changed) {
        SwfPair p2;
        float end[4] = {stretched[0], stretched[1], stretched[2], stretched[3]};
        if (changed >= 0)
            end[changed] += 0.125f;
        shape(p2.start, stretched);
        shape(p2.end, end);
        auto tween = p2.Tween(2);
        EXPECT_EQ(tween->HasChange(), changed >= 0) << "term " << changed;
        EXPECT_EQ(tween->IsTransformChanging(), changed >= 0) << "term " << changed;
    }
}

TEST(SymbolTween, StatesWithoutWidthStillGetABox)
{
    struct Flat : CSwfByFrame {
        // A box from x 10 to x 10, 10 high, whatever the origin and zoom.
        void GetBoundingRect(CRect& rect, CPoint, float) const override { rect = {10, 10, 10, 20}; }
    };
    CShapeSwf swf("movie", "a.swf", CRect{});
    Flat start, end;
    start.SetShape(&swf);
    end.SetShape(&swf);
    std::unique_ptr<CTweenShape> t(swf.CreateTween(nullptr, 1, 0xFFFFFF, &start, 2, &end, 0));
    t->Build();
    PixelRect thin;
    t->GetFrameBounds(thin, {}, 1.0f, 1);
    // The empty width is opened by one pixel on each side, 9 to 11. The height of 10 was not empty
    // and stays.
    EXPECT_EQ(thin.left, 9);
    EXPECT_EQ(thin.Width(), 2);
    EXPECT_EQ(thin.Height(), 10);
    // The states are a local type, so SwfPair cannot hold them, and its detaching is done by hand
    // here.
    start.SetShape(nullptr);
    end.SetShape(nullptr);
}

// Pixels of the surface that are not white.
int Ink(const CDibSurface& s, int x0, int y0, int x1, int y1)
{
    int n = 0;
    // The right and bottom limits are exclusive: 126 to 131 looks at columns 126 to 130.
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            n += s.GetPixel(x, y) != render::MakeColorRef(255, 255, 255);
    return n;
}

TEST(SymbolTweenDrawing, ASwfTurningAQuarterDrawsItsBoxAt45DegreesFullSize)
{
    SwfPair p;
    p.Pivot(100, 20);
    Turn(p.start, 0);
    Turn(p.end, 90);
    auto t = p.Tween(1);
    CDibSurface surface;
    surface.Create(200, 120);
    surface.Clear(255, 255, 255);
    // The last argument is the frame to draw, after the origin and the zoom. The fifth is the mask
    // mode, off here.
    t->RenderFrame(nullptr, surface, nullptr, 1, 0, {}, 1.0f, 1);
    // The corner (40, 0) lands at (128, 48), (0, 40) at (72, 48), the far
    // corner straight below the pivot 56.6 down.
    EXPECT_GT(Ink(surface, 126, 46, 131, 51), 0);
    EXPECT_GT(Ink(surface, 70, 46, 75, 51), 0);
    EXPECT_GT(Ink(surface, 98, 74, 103, 79), 0);
    // The topmost point of the box is the corner on the pivot, at y 20, so the rows above 15 stay
    // white.
    EXPECT_EQ(Ink(surface, 0, 0, 200, 15), 0);
}

// A slider whose state measures 200 x 60.
struct WideSlider : CSliderByFrame {
    void GetBoundingRect(CRect& rect, CPoint origin, float zoom) const override
    {
        rect = {origin.x, origin.y, origin.x + static_cast<int>(200 * zoom), origin.y + static_cast<int>(60 * zoom)};
    }
};

// The frame rectangle's extent: the columns and rows holding ink.
PixelRect InkBox(const CDibSurface& s)
{
    // Starts inside out, so the first inked pixel sets all four edges. Right and bottom are one
    // past the last ink, which makes the width a pixel count. A blank surface leaves the box
    // inside out, with right at -1.
    PixelRect r{s.GetWidth(), s.GetHeight(), -1, -1};
    for (int y = 0; y < s.GetHeight(); ++y)
        for (int x = 0; x < s.GetWidth(); ++x)
            if (s.GetPixel(x, y) != render::MakeColorRef(255, 255, 255)) {
                r.left = std::min(r.left, x), r.right = std::max(r.right, x + 1);
                r.top = std::min(r.top, y), r.bottom = std::max(r.bottom, y + 1);
            }
    return r;
}

TEST(SymbolTweenDrawing, UprightBoxesTakeTheStartSizeAndASliderIs19Thick)
{
    CShapeSlider slider("s");
    EXPECT_TRUE(slider.IsHorizontal());
    WideSlider start, end;
    start.SetShape(&slider);
    end.SetShape(&slider);
    end.m_X = 100;
    for (int horizontal : {1, 0}) {
        // The same definition is flipped between passes, and a new tween is made for each.
        slider.m_Horizontal = horizontal;
        std::unique_ptr<CTweenShape> t(slider.CreateTween(nullptr, 1, 0xFFFFFF, &start, 1, &end, 0));
        t->Build();
        EXPECT_TRUE(t->IsComponentTween());
        for (int zoom : {1, 2}) {
            CDibSurface surface;
            // Wide enough for the largest case: at zoom 2 the horizontal box starts at x 105 and
            // is 400 wide.
            surface.Create(600, 200);
            surface.Clear(255, 255, 255);
            t->RenderFrame(nullptr, surface, nullptr, 1, 0, {5, 5}, static_cast<float>(zoom), 1);
            const PixelRect box = InkBox(surface);
            // Half of the end's 100, scaled by the zoom. The origin of 5 is in surface pixels and
            // is not scaled.
            EXPECT_EQ(box.left, 5 + 50 * zoom);
            // Across the slider it is 19 thick; along it, the state's size.
            EXPECT_EQ(box.Width(), (horizontal ? 200 : 19) * zoom) << zoom;
            EXPECT_EQ(box.Height(), (horizontal ? 19 : 60) * zoom) << zoom;
        }
    }
    start.SetShape(nullptr);
    end.SetShape(nullptr);
}

// A placed movie's box turning about its middle, which stands on the stage
// point (100, 60): half way the middle is still there.
TEST(SymbolTweenDrawing, APlacedMovieTurningAboutItsMiddleKeepsTheMiddleInPlace)
{
    SwfPair p;
    p.Pivot(100, 60);
    // The middle of the 40 x 40 box. This ties the symbol's point (20, 20) to the stage pivot,
    // where the quarter turn test above has its corner on it.
    p.swf.m_fPivotLocalX = p.swf.m_fPivotLocalY = 20;
    Turn(p.start, 0);
    Turn(p.end, 90);
    CDibSurface surface;
    surface.Create(200, 120);
    surface.Clear(255, 255, 255);
    p.Tween(1)->RenderFrame(nullptr, surface, nullptr, 1, 0, {}, 1.0f, 1);
    const PixelRect ink = InkBox(surface);
    EXPECT_NEAR((ink.left + ink.right) / 2, 100, 1);
    EXPECT_NEAR((ink.top + ink.bottom) / 2, 60, 1);
    // The diagonal of a 40 x 40 square is 56.6, the width of the box when it stands at 45 degrees.
    EXPECT_NEAR(ink.Width(), 57, 2);
}

TEST(SymbolTweenDrawing, AShortTextFieldDrawsNoScrollBar)
{
    CTextField field("f");
    field.m_ScrollBar = 1;
    field.m_ScrollSpecs.sliderSize = 16;
    // This colour is the marker: pixels that have it are counted below as scroll bar track.
    field.m_ScrollSpecs.trackFillColor = 0x0000FF;
    CTextFieldByFrame start, end;
    start.SetShape(&field);
    end.SetShape(&field);
    start.m_Width = end.m_Width = 100;
    end.m_X = 20;
    // One height on each side of 32, which is twice the slider size of 16.
    for (float height : {30.0f, 40.0f}) {
        // Both states get the same height, so only the position changes over the tween.
        start.m_Height = end.m_Height = height;
        std::unique_ptr<CTweenShape> t(field.CreateTween(nullptr, 1, 0xFFFFFF, &start, 1, &end, 0));
        t->Build();
        CDibSurface surface;
        surface.Create(200, 100);
        surface.Clear(255, 255, 255);
        t->RenderFrame(nullptr, surface, nullptr, 1, 0, {}, 1.0f, 1);
        int track = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                track += surface.GetPixel(x, y) == 0x0000FFu;
        EXPECT_EQ(track > 0, height > 32.0f) << height;
        // Half way: the box's left edge at x 10.
        EXPECT_NE(surface.GetPixel(10, 15), render::MakeColorRef(255, 255, 255));
    }
    start.SetShape(nullptr);
    end.SetShape(nullptr);
}

// ---- The kind answers of every tween class ----

struct KindCase {
    // The class name the tween must report, which also names the test instance.
    const char* name;
    std::function<CTweenShape*()> make;
    // Names from Tests() that must answer true. A name left out must answer false.
    std::set<std::string> yes;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter. Without it a
// failure would show the struct as raw bytes.
void PrintTo(const KindCase& c, std::ostream* os) { *os << c.name; }

// Makes a tween with no host and no states, so a kind answer can come only from the class itself.
// The caller owns the result.
template <class T>
std::function<CTweenShape*()> Plain()
{
    return [] { return new T(nullptr, 1, 0, nullptr, 1, nullptr, 0); };
}
// As Plain(), for the mask classes, whose constructor takes no background colour and so has one
// argument fewer.
template <class T>
std::function<CTweenShape*()> Mask()
{
    return [] { return new T(nullptr, 1, nullptr, 1, nullptr, 0); };
}

const std::vector<std::pair<std::string, std::function<bool(const CTweenShape&)>>>& Tests()
{
    static const std::vector<std::pair<std::string, std::function<bool(const CTweenShape&)>>> tests = {
        {"IsGroupButtonTween", [](const CTweenShape& t) { return t.IsGroupButtonTween(); }},
        {"IsCubicTween", [](const CTweenShape& t) { return t.IsCubicTween(); }},
        {"IsMaskTween", [](const CTweenShape& t) { return t.IsMaskTween(); }},
        {"IsSymbolTween", [](const CTweenShape& t) { return t.IsSymbolTween(); }},
        {"IsTextTween", [](const CTweenShape& t) { return t.IsTextTween(); }},
        {"IsTextFieldTween", [](const CTweenShape& t) { return t.IsTextFieldTween(); }},
        {"IsNonTextTween", [](const CTweenShape& t) { return t.IsNonTextTween(); }},
        {"IsSwfTween", [](const CTweenShape& t) { return t.IsSwfTween(); }},
        {"IsFlvSpriteTween", [](const CTweenShape& t) { return t.IsFlvSpriteTween(); }},
        {"IsButtonTween", [](const CTweenShape& t) { return t.IsButtonTween(); }},
        {"IsFlvTween", [](const CTweenShape& t) { return t.IsFlvTween(); }},
        {"IsGifSpriteTween", [](const CTweenShape& t) { return t.IsGifSpriteTween(); }},
        {"IsImported3DSpriteTween", [](const CTweenShape& t) { return t.IsImported3DSpriteTween(); }},
        {"IsComponentTween", [](const CTweenShape& t) { return t.IsComponentTween(); }},
        {"IsSpriteTween", [](const CTweenShape& t) { return t.IsSpriteTween(); }},
        {"IsDivTween",
         [](const CTweenShape& t) {
             // This question is asked through the subclass, so the cast comes first and a tween of
             // another class counts as a "no". IsJQueryTween below works the same way.
             const auto* d = dynamic_cast<const CTweenShapeDiv*>(&t);
             return d && d->IsDivTween();
         }},
        {"IsJQueryTween",
         [](const CTweenShape& t) {
             const auto* j = dynamic_cast<const CTweenShapeJQuery*>(&t);
             return j && j->IsJQueryTween();
         }},
    };
    return tests;
}

// Has to stand before kKinds: both are set up at start-up in the order they are written, and the
// rows of kKinds copy this set.
const std::set<std::string> kSymbol{"IsSymbolTween"};
// Takes the base by value, so kSymbol itself stays unchanged from row to row.
std::set<std::string> With(std::set<std::string> base, const std::set<std::string>& more)
{
    base.insert(more.begin(), more.end());
    return base;
}

// The answers add up along a family: a text field tween is also a text and a symbol tween. The
// mask sprites do not follow this fully: the mask of a button, GIF, FLV or imported 3D sprite
// answers only the general sprite and mask tests. No row lists IsCubicTween, so it must be false
// throughout.
const KindCase kKinds[] = {
    {"CTweenShape", Plain<CTweenShape>(), {}},
    {"CTweenGroupBtn", Plain<CTweenGroupBtn>(), {"IsGroupButtonTween"}},
    {"CTweenShapeWV", Plain<CTweenShapeWV>(), {}},
    {"CTweenMaskWV", Mask<CTweenMaskWV>(), {"IsMaskTween"}},
    {"CTweenShapeText", Plain<CTweenShapeText>(), With(kSymbol, {"IsTextTween"})},
    {"CTweenMaskText", Mask<CTweenMaskText>(), With(kSymbol, {"IsTextTween", "IsMaskTween"})},
    {"CTweenTextField", Plain<CTweenTextField>(), With(kSymbol, {"IsTextTween", "IsTextFieldTween"})},
    {"CTweenMaskTextField", Mask<CTweenMaskTextField>(),
     With(kSymbol, {"IsTextTween", "IsTextFieldTween", "IsMaskTween"})},
    {"CTweenShapeNonText", Plain<CTweenShapeNonText>(), With(kSymbol, {"IsNonTextTween"})},
    {"CTweenMaskNonText", Mask<CTweenMaskNonText>(), With(kSymbol, {"IsNonTextTween", "IsMaskTween"})},
    {"CTweenShapeSwf", Plain<CTweenShapeSwf>(), With(kSymbol, {"IsSwfTween"})},
    {"CTweenShapeFlv", Plain<CTweenShapeFlv>(), With(kSymbol, {"IsFlvTween"})},
    {"CTweenShapeGifSprite", Plain<CTweenShapeGifSprite>(), With(kSymbol, {"IsGifSpriteTween", "IsSpriteTween"})},
    {"CTweenShapeImported3DSprite", Plain<CTweenShapeImported3DSprite>(),
     With(kSymbol, {"IsImported3DSpriteTween", "IsSpriteTween"})},
    {"CTweenShapeDiv", Plain<CTweenShapeDiv>(), With(kSymbol, {"IsDivTween"})},
    {"CTweenShapeJQuery", Plain<CTweenShapeJQuery>(), With(kSymbol, {"IsJQueryTween"})},
    {"CTweenShapeSprite", Plain<CTweenShapeSprite>(), With(kSymbol, {"IsSpriteTween"})},
    {"CTweenShapeFlvSprite", Plain<CTweenShapeFlvSprite>(), With(kSymbol, {"IsSpriteTween", "IsFlvSpriteTween"})},
    {"CTweenShapeButton", Plain<CTweenShapeButton>(), With(kSymbol, {"IsSpriteTween", "IsButtonTween"})},
    {"CTweenMaskSprite", Mask<CTweenMaskSprite>(), With(kSymbol, {"IsSpriteTween", "IsMaskTween"})},
    {"CTweenMaskFlvSprite", Mask<CTweenMaskFlvSprite>(), With(kSymbol, {"IsSpriteTween", "IsMaskTween"})},
    {"CTweenMaskGifSprite", Mask<CTweenMaskGifSprite>(), With(kSymbol, {"IsSpriteTween", "IsMaskTween"})},
    {"CTweenMaskImported3DSprite", Mask<CTweenMaskImported3DSprite>(),
     With(kSymbol, {"IsSpriteTween", "IsMaskTween"})},
    {"CTweenMaskButton", Mask<CTweenMaskButton>(), With(kSymbol, {"IsSpriteTween", "IsMaskTween"})},
    {"CTweenShapeComponent", Plain<CTweenShapeComponent>(), With(kSymbol, {"IsComponentTween"})},
};

class TweenKinds : public ::testing::TestWithParam<KindCase> {};

TEST_P(TweenKinds, AnswerExactlyTheirKindTests)
{
    const KindCase& c = GetParam();
    std::unique_ptr<CTweenShape> tween(c.make());
    EXPECT_STREQ(tween->GetRuntimeClass(), c.name);
    for (const auto& [name, test] : Tests())
        EXPECT_EQ(test(*tween), c.yes.count(name) == 1) << name;
    // The neutral answers of a tween without states.
    EXPECT_FALSE(tween->UsesAngleInterpolation());
    EXPECT_EQ(tween->CreateFrameState(1), nullptr);
    if (!tween->IsSymbolTween()) {
        // The scaled value comes back although plain factors were asked for; only the group button
        // answers 1.0.
        EXPECT_DOUBLE_EQ(tween->GetSymbolScaleX(1, false), tween->IsGroupButtonTween() ? 1.0 : 65536.0);
        EXPECT_FALSE(tween->HasNonIdentityTransform());
        // The morphs answer their own change test.
        if (!dynamic_cast<CTweenShapeWV*>(tween.get())) {
            // With no states to compare, such a tween reports a change rather than none.
            EXPECT_TRUE(tween->HasChange());
        }
    }
}

// The generator replaces the default index with the class name, as in
// EveryClass/TweenKinds.AnswerExactlyTheirKindTests/CTweenShapeSwf. GoogleTest needs these names
// to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryClass, TweenKinds, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(info.param.name); });

// The definitions make their own kind's tweens; the kinds without a mask
// tween answer none.
TEST(SymbolTweenCreation, DefinitionsMakeTheirKindsTweens)
{
    struct Case {
        std::unique_ptr<CShapeParent> definition;
        // Null here means that the definition makes no tween at all.
        const char* tween;
        const char* mask;  // null: none
    };
    std::vector<Case> cases;
    // Case holds a unique_ptr and cannot be copied, so the rows are moved in one by one instead of
    // coming from a braced list.
    cases.push_back({std::make_unique<CShapeNonText>("a"), "CTweenShapeNonText", "CTweenMaskNonText"});
    cases.push_back({std::make_unique<CShapeSwf>("a", "a.swf", CRect{}), "CTweenShapeSwf", nullptr});
    cases.push_back({std::make_unique<CShapeButton>("a"), "CTweenShapeButton", "CTweenMaskButton"});
    cases.push_back({std::make_unique<CShapeGifSprite>("a"), "CTweenShapeGifSprite", "CTweenMaskGifSprite"});
    cases.push_back({std::make_unique<CShapeSpriteImport>("a"), "CTweenShapeSprite", "CTweenMaskSprite"});
    cases.push_back({std::make_unique<CShapeComboBox>("a"), "CTweenComboBox", nullptr});
    cases.push_back({std::make_unique<CShapeJQueryNavbar>("a"), "CTweenShapeJQueryNavbar", nullptr});
    cases.push_back({std::make_unique<CShapeJQueryText>("a"), "CTweenShapeJQueryText", nullptr});
    cases.push_back({std::make_unique<CShapeSlider>("a"), "CTweenSlider", nullptr});
    cases.push_back({std::make_unique<CShapeWindow>("a"), "CTweenWindow", nullptr});
    // A component or widget of no kind makes its base's tweens.
    cases.push_back({std::make_unique<CShapeComponent>("a"), "CTweenShapeSprite", "CTweenMaskSprite"});
    cases.push_back({std::make_unique<CShapeJQuery>("a"), nullptr, nullptr});
    cases.push_back({std::make_unique<CTextGlyphParent>("a"), "CTweenShapeText", "CTweenMaskText"});
    cases.push_back({std::make_unique<CTextField>("a"), "CTweenTextField", "CTweenMaskTextField"});
    for (const Case& c : cases) {
        std::unique_ptr<CTweenShape> tween(c.definition->CreateTween(nullptr, 1, 0, nullptr, 1, nullptr, 0));
        std::unique_ptr<CTweenShape> cubic(c.definition->CreateCubicTween(nullptr, 1, 0, nullptr, 1, nullptr, 0));
        std::unique_ptr<CTweenShape> mask(c.definition->CreateMaskTween(nullptr, 1, nullptr, 1, nullptr, 0));
        if (!c.tween) {
            EXPECT_EQ(tween, nullptr);
            EXPECT_EQ(mask, nullptr);
            continue;
        }
        ASSERT_NE(tween, nullptr) << c.tween;
        EXPECT_STREQ(tween->GetRuntimeClass(), c.tween);
        // Asking for a cubic tween gives these kinds the same class as asking for a plain one.
        EXPECT_STREQ(cubic->GetRuntimeClass(), c.tween);
        // A kind named by its row draws as its family does.
        if (std::string_view(c.tween).starts_with("CTweenShapeJQuery")) {
            EXPECT_NE(dynamic_cast<CTweenShapeJQuery*>(tween.get()), nullptr) << c.tween;
        } else if (c.definition->IsComponent() && c.definition->GetObjectKind()) {
            // Reached by the combo box, the slider and the window. The plain CShapeComponent has
            // no object kind and makes a sprite tween, so it is left out.
            EXPECT_TRUE(tween->IsComponentTween()) << c.tween;
        }
        if (c.mask) {
            ASSERT_NE(mask, nullptr) << c.tween;
            EXPECT_STREQ(mask->GetRuntimeClass(), c.mask);
            // CreateMaskTween has no background parameter; the colour is left at 0.
            EXPECT_EQ(mask->m_Background[0], 0);
        } else {
            EXPECT_EQ(mask, nullptr) << c.tween;
        }
    }
}

// A placed SWF in key frames of a movie, each state turned and moved.
struct TurningMovie {
    TurningMovie()
    {
        host.m_CurrentMovie = &movie;
        swf = new CShapeSwf("turning", "a.swf", CRect{0, 0, 40, 40});
        // The movie takes the definition over; `swf` stays as a plain pointer for the tests to
        // look at.
        movie.AddShapeParent(swf);
    }
    // Runs while the host and the frame state still exist, as members are destroyed only after
    // this body and `movie` goes before those two.
    ~TurningMovie() { movie.DeleteContents(); }
    // A state turned by `degrees` that puts its own point (20, 20) on the
    // stage point (px, py).
    void Frame(float degrees, float px = 100, float py = 50)
    {
        auto* state = new CSwfByFrame;
        state->SetShape(swf);
        Turn(*state, degrees);
        const float c = std::cos(degrees * kDegree), n = std::sin(degrees * kDegree);
        // Solves for the translation: the turned point (20, 20) plus (m_X, m_Y) must be (px, py).
        // At 90 degrees the point turns to (-20, 20), so for (100, 50) the state sits at (120,
        // 30).
        state->m_X = px - (c * 20 - n * 20);
        state->m_Y = py - (n * 20 + c * 20);
        CVKeyFrame* frame = movie.AppendNewKeyFrame();
        frame->SetTweensRaw(2);
        frame->AddShape(state);
    }
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
    CShapeSwf* swf = nullptr;
};

TEST(SymbolPivot, StatesTurningAboutOnePointMarkTheSymbol)
{
    {
        TurningMovie m;
        // Three key frames give two turns in a row about the same point. A single turn is not
        // enough, as the "one pair" case below shows.
        m.Frame(0), m.Frame(90), m.Frame(180);
        m.movie.DetectPivotRotations(0);
        EXPECT_EQ(m.swf->m_bPivotRotation, 1);
        EXPECT_NEAR(m.swf->m_fPivotX, 100.0f, 1e-3);
        EXPECT_NEAR(m.swf->m_fPivotY, 50.0f, 1e-3);
        // The local pivot is found from the states alone: it is the point (20, 20) that Frame()
        // kept in place.
        EXPECT_NEAR(m.swf->m_fPivotLocalX, 20.0f, 1e-3);
        EXPECT_NEAR(m.swf->m_fPivotLocalY, 20.0f, 1e-3);
        // The frame build looks again first: the tween turns about the pivot.
        const CFrameTweens built = m.movie.BuildFrameTweens(0);
        ASSERT_EQ(built.GetTweenShapeCount(), 1);
        EXPECT_TRUE(built.GetAt(0)->UsesAngleInterpolation());
    }
    struct Case {
        const char* name;
        std::vector<float> degrees;
        // Used for the third state only, so it has no effect in the "one pair" case.
        float secondPivotX;
    };
    for (const Case& c : {Case{"one pair", {0, 90}, 100}, Case{"pivot moves", {0, 90, 180}, 120},
                          Case{"no turn", {0, 0, 0}, 100}}) {
        TurningMovie m;
        // Set beforehand, so the checks show that the detection clears an old mark and not merely
        // that it adds none.
        m.swf->m_bPivotRotation = 1;
        for (size_t k = 0; k < c.degrees.size(); ++k)
            m.Frame(c.degrees[k], k == 2 ? c.secondPivotX : 100);
        m.movie.DetectPivotRotations(0);
        EXPECT_EQ(m.swf->m_bPivotRotation, 0) << c.name;
        EXPECT_EQ(m.swf->m_fPivotX, 0.0f) << c.name;
    }
}

// A filter whose parameters change over its schedule.
struct AnimatedFilter : CEffect {
    bool HasVaryingSchedule() const override { return true; }
};

TEST(SymbolTween, AnAnimatedFilterIsAChange)
{
    // The two states stay identical throughout, so a reported change can come only from the
    // filters on the definition.
    SwfPair p;
    EXPECT_FALSE(p.Tween(2)->HasChange());
    p.swf.AddFilterEffectV8(new CEffect);
    // A filter with a fixed schedule looks the same in every frame, so its presence alone is no
    // change.
    EXPECT_FALSE(p.Tween(2)->HasChange());
    p.swf.AddFilterEffectV8(new AnimatedFilter);
    EXPECT_TRUE(p.Tween(2)->HasChange());
}

}  // namespace
