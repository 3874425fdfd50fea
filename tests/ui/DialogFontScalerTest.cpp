/*
 * Checks that a stacked dialog's pages are laid out anew in a font scaled for the resolution, and
 * that the font is released again. The fixture registers small templates, Host puts one of them up
 * as its page during Create, and the tests then read the page's own scaler, which works at 130
 * dots per inch although the screen is set to 96. Two tests run a second scaler over such a page,
 * so what it finds in place is the page's scaled font and not an unscaled one.
 */
#include <gtest/gtest.h>

#include "TestTemplates.h"
#include "platform/ui/DialogDriver.h"
#include "resource.h"
#include "ui/dialogs/DialogFontScaler.h"

using namespace platform;

namespace {

constexpr int kHost = 9200, kPlaceholder = 9299, kOptions = 9201, kNoFont = 9202;

// The templates are members, so they outlive TearDown, which resets the window layer before the
// fixture is destroyed.
class FontScaler : public ::testing::Test {
protected:
    FontScaler()
        : host(kHost, Template(kPopup, 200, 120,
                               {Item("Static", kPlaceholder, 10, 10, 100, 100, SS_BLACKFRAME),
                                Item("Button", 2, 140, 10, 50, 14, WS_TABSTOP, "Cancel")})),
          options(kOptions, Template(kPage, 35, 47,
                                     {Item("Static", -1, 2, 2, 30, 8, 0, "Size"),
                                      Item("Edit", 300, 2, 12, 30, 12, WS_TABSTOP),
                                      Item("Static", -1, 2, 30, 30, 8, 0, "px")})),
          noFont(kNoFont, Template(kPage, 35, 47, {}, false)) {
        SetScreenDpi(96);
    }
    void TearDown() override { ResetWindowLayer(); }
    ScopedDialogTemplate host, options, noFont;
};

struct Host : TStackedDialog {
    explicit Host(UINT pageId) : TStackedDialog(kPlaceholder, kHost), pageId_(pageId) {}
    TStackedPage* CreatePage(UINT id) override {
        return id == IDD_BLANK_OPTIONS ? static_cast<TStackedPage*>(new CBlankOptions) : new TStackedSetDpiPage(id);
    }
    void OnPageChanged(UINT, bool) override {}
    // Adds and selects the page while the dialog is being created, so a test can call FindPage as
    // soon as Create returns.
    bool OnInitDialog() override {
        TStackedDialog::OnInitDialog();
        AddPage(pageId_);
        SetPage(pageId_);
        return true;
    }
    UINT pageId_;
};

TEST(FontScalerHeights, EightPointsFollowTheResolution) {
    // The height is points times resolution over 72, rounded to nearest and negated: 8 * 96 / 72 =
    // 10.67 gives -11, and 8 * 130 / 72 = 14.44 gives -14.
    const std::pair<int, int> cases[] = {{96, -11},  {120, -13}, {130, -14}, {140, -16},
                                         {150, -17}, {160, -18}, {170, -19}};
    for (auto [dpi, height] : cases)
        EXPECT_EQ(ScaledFontHeight(8, dpi), height) << dpi;
}

TEST_F(FontScaler, BlankOptionsPageAt130DotsPerInch) {
    // Counted before the dialog exists, so that the count after DestroyWindow shows whether the
    // page's scaled font was released with its window.
    const std::size_t fontsBefore = LiveFontCount();
    Host dialog(IDD_BLANK_OPTIONS);
    ASSERT_TRUE(dialog.Create(kHost));
    auto* page = static_cast<TStackedSetDpiPage*>(dialog.FindPage(IDD_BLANK_OPTIONS)->m_pPage);
    ASSERT_TRUE(page);
    LOGFONT log;
    ASSERT_TRUE(GetFontInfo(page->m_FontScaler.m_hFont, &log));
    EXPECT_EQ(log.lfHeight, -14);
    RECT client;
    page->GetClientRect(&client);
    EXPECT_EQ((SIZE{client.right, client.bottom}), (SIZE{79, 100}));
    dialog.DestroyWindow();
    EXPECT_EQ(LiveFontCount(), fontsBefore) << "the scaled font goes with the page, once";
}

TEST_F(FontScaler, ControlsMoveToTheirTemplateRectanglesInTheNewUnits) {
    Host dialog(kOptions);
    ASSERT_TRUE(dialog.Create(kHost));
    auto* page = static_cast<TStackedSetDpiPage*>(dialog.FindPage(kOptions)->m_pPage);
    const SIZE base = GetDialogBaseUnits(page->m_FontScaler.m_hFont);
    // The rectangles below follow from this base: x units are multiplied by 9 / 4 and y units by
    // 17 / 8.
    EXPECT_EQ(base, (SIZE{9, 17})) << "DejaVu Sans at 14 pixels";
    const auto children = GetChildren(page->m_hWnd);
    ASSERT_EQ(children.size(), 3u);
    // Statics with id -1 are matched like any other control.
    EXPECT_EQ(GetWindowRectInParent(children[2]), (RECT{5, 64, 5 + 68, 64 + 17}));
    EXPECT_EQ(GetWindowRectInParent(children[1]), (RECT{5, 26, 73, 26 + 26}));
    for (HWND c : children)
        EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(c, WM_GETFONT)), page->m_FontScaler.m_hFont);
}

// The walk pairs items with controls in template order: a control that is
// gone ends it, and the controls after it keep their place and font.
TEST_F(FontScaler, AMissingControlEndsTheLayoutAtItsItem) {
    Host dialog(kOptions);
    ASSERT_TRUE(dialog.Create(kHost));
    auto* page = static_cast<TStackedSetDpiPage*>(dialog.FindPage(kOptions)->m_pPage);
    auto children = GetChildren(page->m_hWnd);
    ASSERT_EQ(children.size(), 3u);
    // Taken after the page's own layout at 130, so a change seen later comes from the second
    // scaler.
    const RECT lastBefore = GetWindowRectInParent(children[2]);
    const RECT firstBefore = GetWindowRectInParent(children[0]);
    DestroyWindow(children[1]);
    CDialogFontScaler scaler;
    scaler.Apply(nullptr, page->m_hWnd, kOptions, 170);
    EXPECT_NE(GetWindowRectInParent(children[0]), firstBefore) << "the first item is laid out anew";
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(children[0], WM_GETFONT)), scaler.m_hFont);
    EXPECT_EQ(GetWindowRectInParent(children[2]), lastBefore);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(children[2], WM_GETFONT)), page->m_FontScaler.m_hFont);
}

TEST_F(FontScaler, ApplyingTwiceKeepsOneScaledFontAndRestoreGivesTheOldOneBack) {
    Host dialog(kOptions);
    ASSERT_TRUE(dialog.Create(kHost));
    auto* page = static_cast<TStackedSetDpiPage*>(dialog.FindPage(kOptions)->m_pPage);
    const HFONT original = reinterpret_cast<HFONT>(SendMessage(GetChildren(page->m_hWnd)[0], WM_GETFONT));
    const std::size_t fonts = LiveFontCount();
    CDialogFontScaler scaler;
    scaler.Apply(nullptr, page->m_hWnd, kOptions, 150);
    // The second Apply has to drop the font made for 150 yet still remember the one from before
    // the first Apply. Otherwise the count would grow by two, or Restore would hand back the wrong
    // font.
    scaler.Apply(nullptr, page->m_hWnd, kOptions, 170);
    EXPECT_EQ(LiveFontCount(), fonts + 1);
    LOGFONT log;
    GetFontInfo(scaler.m_hFont, &log);
    EXPECT_EQ(log.lfHeight, -19);
    scaler.Restore();
    EXPECT_EQ(LiveFontCount(), fonts);
    EXPECT_EQ(scaler.m_hWnd, nullptr);
    EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(GetChildren(page->m_hWnd)[0], WM_GETFONT)), original)
        << "the font the controls had before";
    EXPECT_EQ(original, page->m_FontScaler.m_hFont);
}

TEST_F(FontScaler, TemplateWithoutFontIsLaidOutInTahomaEight) {
    // A template that names no font falls back to these values, and the page built from it then
    // scales them like a font of its own: 8 points at 130 is -14.
    const TemplateFont font = ReadTemplateFont(*LoadDialogTemplate(kNoFont));
    EXPECT_EQ(font.face, "Tahoma");
    EXPECT_EQ(font.pointSize, 8);
    EXPECT_EQ(font.weight, 400);
    EXPECT_FALSE(font.italic);
    Host dialog(kNoFont);
    ASSERT_TRUE(dialog.Create(kHost));
    auto* page = static_cast<TStackedSetDpiPage*>(dialog.FindPage(kNoFont)->m_pPage);
    LOGFONT log;
    ASSERT_TRUE(GetFontInfo(page->m_FontScaler.m_hFont, &log));
    EXPECT_EQ(log.lfFaceName, "Tahoma");
    EXPECT_EQ(log.lfHeight, -14);
}

}  // namespace
