/*
 * Reads dialog templates from the program's resources and compares them with literal expected
 * values, then builds a real window from one of them. The parsing tests cover the extended and the
 * plain format and damaged bytes. The layout test takes the same template on to a font, to base
 * units and to pixel rectangles, so its numbers depend on the DPI it sets first.
 */
#include <gtest/gtest.h>

#include "platform/fonts/Fonts.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Window.h"
#include "resource.h"

using namespace platform;

namespace {

TEST(DialogTemplate, ExtendedTemplateReadsBackAsTheScriptSaysIt) {
    auto t = LoadDialogTemplate(IDD_INFO_ASK_AGAIN);
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->extended);
    EXPECT_EQ(t->title, "Dialog");
    EXPECT_EQ((std::vector<int>{t->cx, t->cy}), (std::vector<int>{264, 57}));
    EXPECT_TRUE(t->hasFont);
    EXPECT_EQ(t->pointSize, 9);
    EXPECT_EQ(t->weight, 400);
    EXPECT_EQ(t->face, "Segoe UI");
    // Stops the test on a wrong count, since the loop below indexes three items.
    ASSERT_EQ(t->items.size(), 3u);
    struct Expected {
        int id;
        const char* cls;
        const char* text;
        int x, y, cx, cy;
        std::uint32_t styleBits;
    } expected[] = {
        {IDC_INFO_MESSAGE, "Static", "Static", 9, 7, 246, 31, WS_CHILD | WS_VISIBLE},
        {2, "Button", "Close", 207, 40, 50, 14, WS_CHILD | WS_VISIBLE | WS_TABSTOP},
        {IDC_DONT_SHOW_AGAIN, "Button", "Don't show again", 10, 42, 71, 10,
         WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& item = t->items[i];
        const auto& e = expected[i];
        SCOPED_TRACE(e.text);
        EXPECT_EQ(static_cast<int>(item.id), e.id);
        EXPECT_EQ(item.ClassName(), e.cls);
        EXPECT_EQ(item.title.text, e.text);
        EXPECT_EQ((std::vector<int>{item.x, item.y, item.cx, item.cy}), (std::vector<int>{e.x, e.y, e.cx, e.cy}));
        // Compares only the listed bits, so an item may carry further styles without failing.
        EXPECT_EQ(item.style & e.styleBits, e.styleBits);
    }
}

TEST(DialogTemplate, PlainTemplateReadsBackToo) {
    auto t = LoadDialogTemplate(IDD_FOLDER_BROWSER);
    ASSERT_TRUE(t);
    EXPECT_FALSE(t->extended);
    EXPECT_EQ(t->face, "MS Shell Dlg");
    EXPECT_EQ(t->pointSize, 8);
    ASSERT_EQ(t->items.size(), 6u);
    EXPECT_EQ(t->items[3].ClassName(), "SysTreeView32");
    EXPECT_EQ(t->items[3].id, static_cast<std::uint32_t>(IDC_BROWSE_TREE));
    EXPECT_EQ(t->items[4].title.text, "OK");
    EXPECT_EQ((std::vector<int>{t->items[5].x, t->items[5].y, t->items[5].cx, t->items[5].cy}),
              (std::vector<int>{170, 186, 50, 14}));
}

TEST(DialogTemplate, DamagedTemplatesAreRefused) {
    const auto* data = FindDialogResource(IDD_INFO_ASK_AGAIN);
    ASSERT_TRUE(data);
    // Every shortened copy is refused, never read past its end.
    for (std::size_t n = 0; n < data->size(); n += 3) {
        std::vector<std::uint8_t> cut(data->begin(), data->begin() + static_cast<std::ptrdiff_t>(n));
        EXPECT_FALSE(ParseDialogTemplate(cut)) << n;
    }
    // An item count far beyond the data.
    std::vector<std::uint8_t> big(*data);
    // Bytes 16 and 17 hold the item count of an extended template, after version, signature, help
    // id and both styles. Setting both to 0xFF claims 65535 items.
    big[16] = 0xFF;
    big[17] = 0xFF;
    EXPECT_FALSE(ParseDialogTemplate(big));
    EXPECT_FALSE(LoadDialogTemplate(4));
}

TEST(DialogTemplate, InfoBoxLaysOutInPixelsFromItsFontsBaseUnits) {
    // At 96 DPI the template's 9 points become 9 * 96 / 72 = 12 pixels, on which the sizes below
    // rest.
    SetScreenDpi(96);
    auto t = LoadDialogTemplate(IDD_INFO_ASK_AGAIN);
    ASSERT_TRUE(t);
    HFONT font = CreateTemplateFont(*t);
    ASSERT_TRUE(font);
    EXPECT_EQ(GetDialogBaseUnits(font), (SIZE{7, 15}));
    DeleteFont(font);

    HWND dialog = CreateDialogFromTemplate(*t, IDD_INFO_ASK_AGAIN, nullptr, {}, 0, false);
    ASSERT_TRUE(dialog);
    RECT client;
    GetClientRect(dialog, &client);
    // Horizontal units are quarters of the base width and vertical ones eighths of the base
    // height: 264 * 7 / 4 = 462, and 57 * 15 / 8 = 106.9 rounds to 107.
    EXPECT_EQ((SIZE{client.right, client.bottom}), (SIZE{462, 107}));
    // The expected right edge is the rounded sum, (9 + 246) * 7 / 4 = 446.25, so 446. Rounding the
    // width by itself would give 16 + 431 = 447.
    EXPECT_EQ(GetWindowRectInParent(GetDlgItem(dialog, IDC_INFO_MESSAGE)), (RECT{16, 13, 446, 71}));
    EXPECT_EQ(GetWindowRectInParent(GetDlgItem(dialog, 2)), (RECT{362, 75, 450, 101}));
    EXPECT_EQ(GetWindowRectInParent(GetDlgItem(dialog, IDC_DONT_SHOW_AGAIN)), (RECT{18, 79, 142, 98}));
    EXPECT_EQ(GetDialogTemplateId(dialog), IDD_INFO_ASK_AGAIN);
    // Counted while the dialog still lives and after the test's own font is gone, so the drop of
    // one below is the dialog's font.
    const std::size_t fonts = LiveFontCount();
    DestroyWindow(dialog);
    EXPECT_EQ(LiveFontCount(), fonts - 1) << "the dialog's font goes with it";
}

}  // namespace
