// Turning, stretching and moving the fill of a drawn shape during a drag.
#include <gtest/gtest.h>

#include "TweenScenes.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/gradient/Gradient.h"

namespace {

// Each drag takes twin, a copy made before the drag, as the state to start from and writes the
// result into the record it is called on. Repeated calls on one record therefore do not add up.
struct FillFixture : ::testing::Test {
    FillFixture()
    {
        morph.definition->SetFillBitmap(&bitmap);
        twin.reset(static_cast<NSidedByFrame*>(morph.start->Clone()));
    }
    // The bitmap is a member of this fixture, so the definition lets go of it while both still
    // exist.
    ~FillFixture() override { morph.definition->SetFillBitmap(nullptr); }
    CScopedMainFrameState main;
    CShapeBitmap bitmap;
    tweenscenes::Morph morph{{{0, 0}, {10, 0}, {10, 10}}};
    std::unique_ptr<NSidedByFrame> twin;
};

TEST_F(FillFixture, BitmapFillTurnsAboutTheChosenPoint)
{
    NSidedByFrame& r = *morph.start;
    r.m_Selected = 1;
    // The pair 0.0, 1.0 is the sine and cosine of no turn, and the last two values place the
    // turning point as fractions of the box: 0.5 of 0..10 is 5.
    r.RotateBitmapFill(*twin, 0, 10, 0, 10, 0.0, 1.0, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(r.GetBsx(), 1.0f);
    EXPECT_FLOAT_EQ(r.GetBco(), 0.0f);
    // A quarter turn. The origin lies (-5, -5) from the centre, the turn makes that (-5, 5), and
    // so it lands on (0, 10).
    r.RotateBitmapFill(*twin, 0, 10, 0, 10, 1.0, 0.0, 0.5f, 0.5f);
    EXPECT_FLOAT_EQ(r.GetBsx(), 0.0f);
    EXPECT_FLOAT_EQ(r.GetBco(), -1.0f);
    EXPECT_FLOAT_EQ(r.GetBsi(), 1.0f);
    EXPECT_FLOAT_EQ(r.GetBsy(), 0.0f);
    // The fill's origin (0, 0) turns about the centre (5, 5).
    EXPECT_FLOAT_EQ(r.GetFillBitmapX(), 0.0f);
    EXPECT_FLOAT_EQ(r.GetFillBitmapY(), 10.0f);
    // Point editing leaves the fill alone.
    main.m_PointEditMode = 1;
    r.ShiftBitmapFill(*twin, 3, 4);
    EXPECT_FLOAT_EQ(r.GetFillBitmapY(), 10.0f);
    main.m_PointEditMode = 0;
    // The shift is added to twin's origin (0, 0), not to the (0, 10) left by the turn, so the
    // result is (3, 4) and not (3, 14).
    r.ShiftBitmapFill(*twin, 3, 4);
    EXPECT_FLOAT_EQ(r.GetFillBitmapX(), 3.0f);
    EXPECT_FLOAT_EQ(r.GetFillBitmapY(), 4.0f);
}

TEST_F(FillFixture, StretchesFollowEdgesMovedMoreThanAPixel)
{
    NSidedByFrame& r = *morph.start;
    r.m_Selected = 1;
    // Zero width: nothing.
    r.ScaleBitmapFill(*twin, {5, 5, 0, 10, 0, 0.5f, 0, 0.5f});
    EXPECT_FLOAT_EQ(r.GetBsx(), 1.0f);
    // The right edge moved by half a pixel: only the height could stretch.
    r.ScaleBitmapFill(*twin, {0, 10, 0, 10, 0, 0.05f, 0, 0});
    EXPECT_FLOAT_EQ(r.GetBsx(), 1.0f);
    EXPECT_FLOAT_EQ(r.GetBsy(), 1.0f);
    // The right edge moves by 1.0 of the width, 10 pixels, so the box grows from 10 to 20 and the
    // x scale doubles. In the call before, 0.05 of 10 was only half a pixel.
    r.ScaleBitmapFill(*twin, {0, 10, 0, 10, 0, 1.0f, 0, 0});
    EXPECT_FLOAT_EQ(r.GetBsx(), 2.0f);
    EXPECT_FLOAT_EQ(r.GetBsy(), 1.0f);
}

}  // namespace

// A fill drag changes the selected shapes only, or every shape while a
// command applies to the whole frame.
TEST_F(FillFixture, FillDragsLeaveUnselectedShapesAlone)
{
    twin->SetGradient(new CGradient);
    const std::pair<const char*, std::function<void(NSidedByFrame&)>> drags[] = {
        {"gradient turn", [&](NSidedByFrame& r) { r.ReshapeGradient(*twin, 0, 10, 0, 10, 1.0, 0.0, 0.7f, 0.5f); }},
        {"image turn", [&](NSidedByFrame& r) { r.RotateBitmapFill(*twin, 0, 10, 0, 10, 1.0, 0.0, 0.5f, 0.5f); }},
        {"image shift", [&](NSidedByFrame& r) { r.ShiftBitmapFill(*twin, 3, 4); }},
    };
    // Of the gradient only m_CenterX is compared. That is why the gradient turn uses a point at x
    // 0.7: a turn about the gradient's own centre would not show here.
    auto fill = [](const NSidedByFrame& r) {
        return std::vector<float>{r.GetGradient()->m_CenterX, r.GetBsx(), r.GetBco(), r.GetFillBitmapX(),
                                  r.GetFillBitmapY()};
    };
    for (const auto& [name, drag] : drags)
        for (const auto& [selected, whole] : {std::pair{0, 0}, {1, 0}, {0, 1}}) {
            SCOPED_TRACE(std::string(name) + (selected ? " selected" : whole ? " whole frame" : " unselected"));
            // Every combination starts from a fresh copy, so a change made by one drag cannot hide
            // or imitate that of the next.
            std::unique_ptr<NSidedByFrame> r(static_cast<NSidedByFrame*>(twin->Clone()));
            r->SetGradient(new CGradient);
            r->m_Selected = selected;
            main.m_ApplyToUnselected = whole;
            const std::vector<float> before = fill(*r);
            drag(*r);
            // With both flags 0 all five values must be exactly equal to those before; with either
            // flag set at least one must differ.
            EXPECT_EQ(fill(*r) != before, selected || whole);
        }
    main.m_ApplyToUnselected = 0;
}
