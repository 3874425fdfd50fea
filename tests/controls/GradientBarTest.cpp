// The gradient bar's stops (adding, selecting, dragging, the order kept, the
// locks), the strip that paints the gradient and the marker swatch.
#include <gtest/gtest.h>

#include "ParentWindow.h"

#include <string>
#include <vector>

#include "objectlist/gradient/GradientStrip.h"
#include "objectlist/gradient/MultiSlider.h"
#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "ui/Paint.h"

using namespace platform;
using namespace objectlist;
using ui::RGB;

namespace {

class Page : public CGradientPageLink {
public:
    CMarkerList& Markers() override { return list; }
    int GetMode() const override { return mode; }
    void SetMode(int m) override { mode = m; }
    void ShowSelectedMarker() override { ++shown; }
    void RepaintPreview() override { ++previews; }
    void SetPositionText(const std::string& text) override { position = text; }
    bool IsMiddleLocked() const override { return middleLocked; }

    void Add(float pos, COLORREF color, int transparency = 0) {
        auto m = std::make_unique<CMarker>();
        m->m_fPos = pos;
        m->m_crColor = color;
        m->m_nTransparency = transparency;
        list.AddMarker(std::move(m));
    }
    std::vector<float> Positions() const {
        std::vector<float> out;
        for (int i = 0; i < list.GetMarkerCount(); ++i)
            out.push_back(list.GetMarker(i)->m_fPos);
        return out;
    }

    CMarkerList list;
    int mode = 0, shown = 0, previews = 0;
    bool middleLocked = false;
    std::string position;
};

class GradientBar : public ParentWindowTest {
protected:
    // The client x of a position on the bar's track.
    int X(const CMultiSlider& s, double pos) const {
        return static_cast<int>(s.m_rcTrack.left + pos * (s.m_rcTrack.right - s.m_rcTrack.left));
    }
    void Drag(CMultiSlider& s, POINT from, POINT to) {
        InjectMouseMove(ClientToScreen(s, from));
        InjectMouseDown(ClientToScreen(s, from));
        InjectMouseMove(ClientToScreen(s, to));
        InjectMouseUp(ClientToScreen(s, to));
        PumpPostedMessages();
    }
};

std::vector<COLORREF> StripColumns(CGradientStrip& strip, int width) {
    CDibSurface surface;
    surface.Create(width, 4);
    ui::CDC dc(&surface);
    strip.m_Surface.Free();
    strip.DrawItem(dc, RECT{0, 0, width, 4});
    std::vector<COLORREF> out;
    for (int x = 0; x < width; ++x)
        out.push_back(surface.GetPixel(x, 2));
    return out;
}

}  // namespace

TEST_F(GradientBar, AddsSelectsAndDragsStopsInOrder) {
    Page page;
    page.Add(0, RGB(255, 0, 0));
    page.Add(0.75f, RGB(0, 0, 255));
    CMultiSlider slider;
    slider.m_pGradientPage = &page;
    ASSERT_TRUE(slider.Create(WS_VISIBLE, RECT{10, 10, 260, 50}, &parent_, 1200));
    slider.LayoutMarkers();
    const int y = slider.m_rcThumb.top + 3;

    // A click while armed adds a black stop between the two and selects it.
    page.mode = CGradientPageLink::kAddMarkerMode;
    Drag(slider, POINT{X(slider, 0.5), (slider.m_rcTrack.top + slider.m_rcTrack.bottom) / 2},
         POINT{X(slider, 0.5), (slider.m_rcTrack.top + slider.m_rcTrack.bottom) / 2});
    ASSERT_EQ(page.list.GetMarkerCount(), 3);
    EXPECT_EQ(slider.m_nSelected, 1);
    EXPECT_NEAR(page.list.GetMarker(1)->m_fPos, 0.5, 0.01);
    EXPECT_EQ(page.list.GetMarker(1)->m_crColor, RGB(0, 0, 0));
    EXPECT_EQ(page.mode, 0);
    EXPECT_EQ(page.shown, 1);

    // Dragging the middle stop moves only it; the position field follows.
    CMarker* middle = page.list.GetMarker(1);
    Drag(slider, POINT{X(slider, 0.5), y}, POINT{X(slider, 0.25), y});
    EXPECT_NEAR(middle->m_fPos, 0.25, 0.01);
    EXPECT_EQ(page.list.GetMarker(0)->m_fPos, 0.0f);
    EXPECT_EQ(page.list.GetMarker(2)->m_fPos, 0.75f);
    EXPECT_EQ(page.position.size(), 5u);
    EXPECT_EQ(page.position.substr(0, 3), "0.2");
    EXPECT_GT(page.previews, 0);

    // Dragging it past the last stop exchanges their places; the selection follows.
    Drag(slider, POINT{X(slider, 0.25), y}, POINT{X(slider, 0.9), y});
    EXPECT_EQ(page.list.GetMarker(2), middle);
    EXPECT_EQ(slider.m_nSelected, 2);

    // With eight stops an armed click adds nothing, and the release disarms.
    while (page.list.GetMarkerCount() < CMultiSlider::kMaxMarkers)
        page.Add(0.9f, RGB(0, 255, 0));
    page.mode = CGradientPageLink::kAddMarkerMode;
    InjectMouseDown(ClientToScreen(slider, POINT{X(slider, 0.6), slider.m_rcTrack.top}));
    PumpPostedMessages();
    EXPECT_EQ(page.list.GetMarkerCount(), 8);
    EXPECT_EQ(page.mode, CGradientPageLink::kAddMarkerMode);
    InjectMouseUp(ClientToScreen(slider, POINT{X(slider, 0.6), slider.m_rcTrack.top}));
    PumpPostedMessages();
    EXPECT_EQ(page.mode, 0);
}

TEST_F(GradientBar, LockedMiddleStopIsRefusedOnce) {
    ScopedMessageRecorder messages;
    Page page;
    page.Add(0, RGB(255, 0, 0));
    page.Add(0.5f, RGB(0, 255, 0));
    page.Add(1, RGB(0, 0, 255));
    page.middleLocked = true;
    CMultiSlider slider;
    slider.m_pGradientPage = &page;
    ASSERT_TRUE(slider.Create(WS_VISIBLE, RECT{10, 10, 260, 50}, &parent_, 1200));
    slider.LayoutMarkers();
    const int y = slider.m_rcThumb.top + 3;
    Drag(slider, POINT{X(slider, 0.5), y}, POINT{X(slider, 0.7), y});
    Drag(slider, POINT{X(slider, 0.5), y}, POINT{X(slider, 0.7), y});
    EXPECT_EQ(page.list.GetMarker(1)->m_fPos, 0.5f);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Transparency or position can't be changed.");
}

TEST_F(GradientBar, StripPaintsTheGradientOfTheStops) {
    Page page;
    CMultiSlider slider;
    slider.m_pGradientPage = &page;
    CGradientStrip strip;
    strip.SetMarkers(&slider);

    page.Add(0, RGB(255, 0, 0));
    page.Add(1, RGB(0, 0, 255));
    auto columns = StripColumns(strip, 100);
    EXPECT_EQ(columns[0], RGB(255, 0, 0));
    EXPECT_EQ(columns[1], RGB(252, 0, 2));
    EXPECT_EQ(columns[50], RGB(127, 0, 127));
    EXPECT_EQ(columns[99], RGB(2, 0, 252));

    // One stop colours the whole strip wherever it stands.
    for (float pos : {0.0f, 0.5f}) {
        page.list.RemoveAll();
        page.Add(pos, RGB(0, 128, 0));
        for (COLORREF c : StripColumns(strip, 40))
            EXPECT_EQ(c, RGB(0, 128, 0)) << pos;
    }
    // Fully transparent black is shown lightened to almost white.
    page.list.RemoveAll();
    page.Add(0.3f, RGB(0, 0, 0), 100);
    EXPECT_EQ(StripColumns(strip, 10)[9], RGB(254, 254, 254));
    // Two stops on one spot: the second draws no segment but still the tail.
    page.list.RemoveAll();
    page.Add(0.5f, RGB(255, 0, 0));
    page.Add(0.5f, RGB(0, 0, 255));
    columns = StripColumns(strip, 20);
    EXPECT_EQ(columns[0], RGB(255, 0, 0));
    EXPECT_EQ(columns[19], RGB(0, 0, 255));

    CMarker marker;
    marker.m_nTransparency = 50;
    marker.m_fPos = 0.25f;
    marker.m_crColor = RGB(1, 2, 3);
    auto band = marker.CreateGradientBand();
    EXPECT_EQ(band->m_Transparency, 128);
    EXPECT_EQ(band->m_Position, 0.25f);
    EXPECT_EQ(band->m_Color, RGB(1, 2, 3));
}

TEST_F(GradientBar, SwatchIsHatchedOnlyWhenTransparent) {
    CMarkerColor swatch;
    CDibSurface surface;
    surface.Create(20, 40);
    ui::CDC dc(&surface);
    auto pure = [&] {
        int n = 0;
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 20; ++x)
                n += surface.GetPixel(x, y) == RGB(0, 0, 200);
        return n;
    };
    swatch.SetColor(RGB(0, 0, 200), 0);
    swatch.DrawItem(dc, RECT{0, 0, 20, 40});
    const int opaque = pure();
    EXPECT_GT(opaque, 200);
    swatch.SetColor(RGB(0, 0, 200), 128);
    swatch.DrawItem(dc, RECT{0, 0, 20, 40});
    EXPECT_GT(pure(), 10);
    EXPECT_LT(pure(), opaque / 2);
    // A horizontal hatch line at row 12 (n = 10), in the pure colour.
    EXPECT_EQ(surface.GetPixel(8, 12), RGB(0, 0, 200));
    EXPECT_NE(surface.GetPixel(8, 13), RGB(0, 0, 200));
}
