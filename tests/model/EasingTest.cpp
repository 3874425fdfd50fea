// The easing equations: end points, overshoot, the curve picture's grid.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/easing/EasingEqn.h"
#include "render/surface/DibSurface.h"
#include "render/surface/PixelFormat.h"

namespace {

const CEasingEqn& Eqn(int id) { return *StandardEasingEqns().at(static_cast<size_t>(id)); }

TEST(Easing, EveryEquationRunsFromZeroToOne)
{
    ASSERT_EQ(StandardEasingEqns().size(), 31u);
    for (int id = 0; id < 31; ++id) {
        SCOPED_TRACE(Eqn(id).GetRuntimeClass());
        EXPECT_EQ(Eqn(id).m_Id, id);
        EXPECT_EQ(Eqn(id).m_CommandId, 3658 + id);
        EXPECT_NEAR(Eqn(id).Evaluate(0.0f), 0.0, 1e-6);
        EXPECT_NEAR(Eqn(id).Evaluate(1.0f), 1.0, 1e-6);
        // Only the elastic and overshooting curves leave the range.
        EXPECT_EQ(Eqn(id).StaysInRange(), id < 22 || id > 27);
    }
    EXPECT_EQ(CEasingEqn::Create(31), nullptr);
    EXPECT_EQ(CEasingEqn::Create(-1), nullptr);
}

TEST(Easing, OvershootAndBounceSeams)
{
    EXPECT_GT(Eqn(23).Evaluate(0.1f), 1.0);  // elastic out
    EXPECT_LT(Eqn(25).Evaluate(0.2f), 0.0);  // back in
    // Bounce out meets itself at its first threshold.
    const float seam = static_cast<float>(1 / 2.75);
    EXPECT_NEAR(Eqn(29).Evaluate(std::nextafter(seam, 0.0f)), 1.0, 1e-5);
    EXPECT_NEAR(Eqn(29).Evaluate(std::nextafter(seam, 1.0f)), 1.0, 1e-5);
    EXPECT_DOUBLE_EQ(Eqn(0).Evaluate(0.25f), 0.25);
    EXPECT_DOUBLE_EQ(Eqn(3).Evaluate(0.75f), 0.875);
}

TEST(Easing, NamesComeFromTheStringTable)
{
    EXPECT_EQ(Eqn(22).GetName(), "elastic ease in*");
    EXPECT_EQ(Eqn(27).GetName(), "overshooting cubic ease in/out");
}

// A preview button of fixed text metrics that records the labels.
class FakeView : public CEasingCurveView {
public:
    FakeView(int width, int height) : m_Width(width), m_Height(height) { m_Surface.Create(width, height); }
    CDibSurface& GetSurface() override { return m_Surface; }
    void GetItemRect(int& left, int& top, int& right, int& bottom) const override
    {
        left = 0, top = 0, right = m_Width, bottom = m_Height;
    }
    Extent GetTextExtent(const std::string& text) override { return {static_cast<int>(text.size()) * 6, 12}; }
    void DrawText(int x, int y, const std::string& text, unsigned) override { texts.push_back({x, y, text}); }
    void Present() override { ++presented; }

    struct Text {
        int x, y;
        std::string text;
    };
    std::vector<Text> texts;
    int presented = 0;
    CDibSurface m_Surface;
    int m_Width, m_Height;
};

TEST(Easing, CurvePictureSitsOnATenCellGrid)
{
    FakeView view(300, 200);
    Eqn(0).DrawCurve(view);
    EXPECT_EQ(view.presented, 1);
    // "100%" is 24 wide: the plot starts at 31; 20 % of 200 puts its top at 40.
    const int x0 = 24 + 7, y0 = 40;
    const int cx = static_cast<int>((300 - 15 - x0) * 0.1), cy = static_cast<int>((160 - y0) * 0.1);
    const COLORREF grey = render::MakeColorRef(127, 127, 127);
    EXPECT_EQ(view.m_Surface.GetPixel(x0 + 5, y0), grey);
    EXPECT_EQ(view.m_Surface.GetPixel(x0 + 5, y0 - 1), render::MakeColorRef(255, 255, 255));
    EXPECT_EQ(view.m_Surface.GetPixel(x0 + 5, y0 + 10 * cy), grey);
    EXPECT_EQ(view.m_Surface.GetPixel(x0 + 10 * cx, y0 + 5), grey);
    // Labels right-aligned 4 pixels left of the plot, centred on their lines.
    ASSERT_EQ(view.texts.size(), 7u);
    EXPECT_EQ(view.texts[0].text, "100%");
    EXPECT_EQ(view.texts[0].x, x0 - 24 - 4);
    EXPECT_EQ(view.texts[0].y, y0 - 6);
    EXPECT_EQ(view.texts[5].text, "0%");
    EXPECT_EQ(view.texts[5].y, y0 + 10 * cy - 6);
    EXPECT_EQ(view.texts[6].text, "Tweens");
    EXPECT_EQ(view.texts[6].y, y0 + 10 * cy + 3);
    // Linear is the diagonal: red at its middle.
    const COLORREF mid = view.m_Surface.GetPixel(x0 + 5 * cx, y0 + 5 * cy);
    EXPECT_GT(render::RedOf(mid), render::GreenOf(mid) + 50);
}

}  // namespace
