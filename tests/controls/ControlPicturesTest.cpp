// Each self-drawn control in its states, drawn side by side on one sheet and
// compared with its checked-in picture under tests/data/controls, allowing a
// small difference per channel. PELLWICK_UPDATE_GOLDEN=1 rewrites the
// pictures; a sheet that differs is kept in the build folder for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <tuple>

#include "../render/PngRead.h"
#include "objectlist/gradient/GradientStrip.h"
#include "render/surface/SurfacePng.h"
#include "ui/Paint.h"
#include "ui/controls/ButtonST.h"
#include "ui/controls/ColorBtn.h"
#include "ui/controls/ProgressCtrlExx.h"
#include "ui/controls/ScrollBtn.h"
#include "ui/controls/XColorHexagonCtrl.h"

using namespace platform;
using namespace ui;

namespace {

constexpr int kTolerance = 12;  // per channel

void ExpectSheet(const CDibSurface& sheet, const std::string& name) {
    const auto golden = std::filesystem::path(PELLWICK_TEST_DATA) / "controls" / (name + ".png");
    const char* update = std::getenv("PELLWICK_UPDATE_GOLDEN");
    if (update && *update == '1') {
        std::filesystem::create_directories(golden.parent_path());
        std::string error;
        ASSERT_TRUE(render::WriteSurfacePng(sheet, golden, &error)) << error;
        GTEST_SKIP() << "rewrote " << golden;
    }
    rendertest::Picture expected;
    std::string error;
    ASSERT_TRUE(rendertest::ReadPng(golden.string(), expected, error)) << golden << ": " << error;
    ASSERT_EQ(expected.width, sheet.GetWidth());
    ASSERT_EQ(expected.height, sheet.GetHeight());
    int differing = 0;
    for (int i = 0; i < expected.width * expected.height; ++i) {
        const std::uint32_t a = expected.pixels[static_cast<size_t>(i)], b = sheet.GetBits()[i];
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)) > kTolerance) {
                ++differing;
                break;
            }
    }
    if (differing) {
        const auto folder = std::filesystem::path(PELLWICK_BUILD_DIR) / "control-pictures";
        std::filesystem::create_directories(folder);
        render::WriteSurfacePng(sheet, folder / (name + ".png"));
        ADD_FAILURE() << differing << " pixels differ from " << golden << "; the drawing is in " << folder;
    }
}

// A sheet of equal cells, one per state, drawn left to right.
class Sheet {
public:
    Sheet(int cellWidth, int cellHeight, int cells) : w_(cellWidth), h_(cellHeight) {
        surface.Create(cellWidth * cells + 2 * (cells + 1), cellHeight + 4);
        CDC(&surface).FillRect(RECT{0, 0, surface.GetWidth(), surface.GetHeight()}, RGB(255, 0, 255));
    }
    void Draw(const std::function<void(CDC&, const RECT&)>& draw) {
        const int x = 2 + next_++ * (w_ + 2);
        CDC dc(&surface, POINT{x, 2}, RECT{x, 2, x + w_, 2 + h_});
        draw(dc, RECT{0, 0, w_, h_});
    }
    CDibSurface surface;

private:
    int w_, h_, next_ = 0;
};

HBITMAP Strip() {
    auto s = std::make_unique<CDibSurface>();
    s->Create(32, 16);
    CDC dc(s.get());
    dc.FillRect(RECT{0, 0, 32, 16}, GetSysColor(COLOR_BTNFACE));
    dc.FillRect(RECT{3, 3, 13, 13}, RGB(30, 90, 200));
    dc.FillRect(RECT{19, 3, 29, 13}, RGB(200, 60, 30));
    return CreateBitmapFromSurface(std::move(s));
}

}  // namespace

TEST(ControlPictures, BitmapButtonStates) {
    HBITMAP strip = Strip();
    Sheet sheet(32, 32, 6);
    auto button = [&](auto setup, unsigned state) {
        CButtonST b;
        b.m_bHasDrawer = 1;
        b.SetBitmapCell(strip, 0, 16, 1);
        setup(b);
        sheet.Draw([&](CDC& dc, const RECT& r) { b.DrawItem(dc, r, ODA_DRAWENTIRE, state); });
    };
    button([](CButtonST&) {}, 0);
    button([](CButtonST& b) { b.m_bHot = 1; }, 0);
    button([](CButtonST& b) { b.m_bMouseDown = 1; }, ODS_SELECTED);
    button([](CButtonST& b) { b.m_bSelected = 1; }, 0);
    button([&](CButtonST& b) { b.m_bSelected = 1, b.SetSelectedBitmapCell(strip, 1, 16); }, 0);
    button([](CButtonST& b) { b.m_NormalCellX = -1, b.m_ImageSize = SIZE{32, 16}; }, ODS_DISABLED);
    ExpectSheet(sheet.surface, "bitmap-button");
    DeleteBitmap(strip);
}

TEST(ControlPictures, ColourButtonStates) {
    Sheet sheet(24, 20, 7);
    auto draw = [&](CColorBtn&& b, COLORREF color, int transparency, int show, unsigned state) {
        b.SetColor(color);
        b.SetTransparency(transparency);
        b.SetColorVisible(show);
        sheet.Draw([&](CDC& dc, const RECT& r) { b.DrawItem(dc, r, state); });
    };
    CPaletteBtn::SetBackgroundSource([] { return RGB(0, 0, 0); });
    draw(CColorBtn(), RGB(200, 30, 30), 0, 1, 0);
    draw(CColorBtn(), RGB(200, 30, 30), 0, 1, ODS_SELECTED);
    draw(CColorBtn(), RGB(200, 30, 30), 128, 1, 0);
    draw(CColorBtn(), RGB(200, 30, 30), 0, 0, 0);
    draw(CPaletteBtn(), RGB(255, 255, 255), 128, 1, 0);
    draw(CPaletteBtn(), RGB(30, 200, 30), 0, 1, ODS_SELECTED);
    draw(CFlatEllipsisBtn(), 0, 0, 1, 0);
    CPaletteBtn::SetBackgroundSource(nullptr);
    ExpectSheet(sheet.surface, "colour-button");
}

TEST(ControlPictures, GradientSwatchAndStrip) {
    Sheet swatches(20, 40, 3);
    for (int transparency : {0, 100, 200}) {
        objectlist::CMarkerColor swatch;
        swatch.SetColor(RGB(20, 60, 220), transparency);
        swatches.Draw([&](CDC& dc, const RECT& r) { swatch.DrawItem(dc, r); });
    }
    ExpectSheet(swatches.surface, "marker-swatch");
}

namespace {

class Stops : public objectlist::CGradientPageLink {
public:
    objectlist::CMarkerList& Markers() override { return list; }
    int GetMode() const override { return 0; }
    void SetMode(int) override {}
    void ShowSelectedMarker() override {}
    void RepaintPreview() override {}
    void SetPositionText(const std::string&) override {}
    objectlist::CMarkerList list;
};

}  // namespace

TEST(ControlPictures, GradientBarAndStrip) {
    CreateParams p;
    p.className = "#32770";
    p.style = WS_POPUP | WS_VISIBLE;
    p.rect = RECT{0, 0, 220, 80};
    CWnd parent;
    parent.Attach(CreateWindowEx(p));
    Stops stops;
    for (auto [pos, color, transparency] : {std::tuple{0.0f, RGB(255, 0, 0), 0}, std::tuple{0.4f, RGB(0, 160, 0), 60},
                                            std::tuple{1.0f, RGB(0, 0, 255), 0}}) {
        auto m = std::make_unique<objectlist::CMarker>();
        m->m_fPos = pos, m->m_crColor = color, m->m_nTransparency = transparency;
        stops.list.AddMarker(std::move(m));
    }
    objectlist::CMultiSlider bar;
    bar.m_pGradientPage = &stops;
    bar.m_nSelected = 1;
    ASSERT_TRUE(bar.Create(WS_VISIBLE, RECT{0, 0, 200, 36}, &parent, 1));
    objectlist::CGradientStrip strip;
    strip.SetMarkers(&bar);
    ASSERT_TRUE(strip.CreateEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, RECT{6, 40, 194, 60}, &parent, 2));
    CDibSurface sheet;
    ASSERT_TRUE(PaintWindow(parent, sheet));
    ExpectSheet(sheet, "gradient-bar");
    parent.Detach();
    ResetWindowLayer();
}

TEST(ControlPictures, ScrollButtonStates) {
    Sheet sheet(20, 20, 6);
    CStartScrollBtn start;
    CEndScrollBtn end;
    for (CScrollBtn* button : {static_cast<CScrollBtn*>(&start), static_cast<CScrollBtn*>(&end)})
        for (unsigned state : {0u, static_cast<unsigned>(ODS_SELECTED), static_cast<unsigned>(ODS_DISABLED)})
            sheet.Draw([&](CDC& dc, const RECT& r) { button->DrawItem(dc, r, state); });
    ExpectSheet(sheet.surface, "scroll-button");
}

// The progress bar empty, part way and full; the hexagon picker with no
// cell chosen and with one.
TEST(ControlPictures, ProgressBarAndHexagonPicker) {
    CreateParams p;
    p.className = "#32770";
    p.style = WS_POPUP | WS_VISIBLE;
    p.rect = RECT{0, 0, 410, 290};
    CWnd parent;
    parent.Attach(CreateWindowEx(p));
    CProgressCtrlExx bars[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(bars[i].Create(WS_VISIBLE, RECT{4, 4 + 20 * i, 204, 20 + 20 * i}, &parent, 10 + i));
        bars[i].SetPos(i * 40 + (i == 2) * 20);
    }
    CXColorHexagonCtrl none, chosen;
    ASSERT_TRUE(none.Create(nullptr, WS_VISIBLE, RECT{4, 70, 194, 280}, parent.m_hWnd, 20, CXColorHexagonCtrl::kNone, 0));
    ASSERT_TRUE(chosen.Create(nullptr, WS_VISIBLE, RECT{210, 70, 400, 280}, parent.m_hWnd, 21, RGB(255, 0, 0), 0));
    CDibSurface sheet;
    ASSERT_TRUE(PaintWindow(parent, sheet));
    ExpectSheet(sheet, "progress-and-hexagon");
    parent.Detach();
    ResetWindowLayer();
}
