// The two-text entry dialog: OK takes both texts as typed (empty ones too)
// and says whether they changed; Cancel leaves the entry alone.
#include <gtest/gtest.h>

#include "app/dialogs/TextMenuItemDlg.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "itemtexts.h"
#include "resource.h"

using namespace platform;

namespace {

struct Typing {
    std::string label;
    std::string second;
    int end;  // IDOK or IDCANCEL
};

DialogDriver::Script Type(const Typing& t) {
    return [t](HWND dialog) {
        TypeIntoEdit(GetDlgItem(dialog, IDC_ITEM_LABEL), t.label);
        TypeIntoEdit(GetDlgItem(dialog, IDC_ITEM_SECOND), t.second);
        ClickButton(GetDlgItem(dialog, t.end));
    };
}

TEST(ItemTextsDialog, OkTakesTheTextsAndReportsAChangeCancelKeepsThem) {
    const struct {
        UINT templateId;
        Typing typing;
        bool reportAnyway;
        bool changed;
        std::string label, second;
    } cases[] = {
        {IDD_MENU_ITEM_TEXT, {"Open", "open.html", 1}, false, true, "Open", "open.html"},
        {IDD_TREE_ELEMENT_TEXT, {"", "", 1}, false, true, "", ""},            // empty texts are taken as they are
        {IDD_MENU_ITEM_TEXT, {"Home", "index", 1}, false, false, "Home", "index"},  // the same texts
        {IDD_MENU_ITEM_TEXT, {"Home", "index", 1}, true, true, "Home", "index"},    // a report asked for anyway
        {IDD_TREE_ELEMENT_TEXT, {"Edited", "x", 2}, true, false, "Home", "index"},  // Cancel: untouched
    };
    for (const auto& c : cases) {
        DialogDriver driver;
        std::string seenCaption;
        driver.ExpectDialog(static_cast<int>(c.templateId), [&](HWND dialog) {
            seenCaption = GetWindowText(dialog);
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_ITEM_LABEL)), "Home");
            Type(c.typing)(dialog);
        });
        std::string label = "Home", second = "index";
        EXPECT_EQ(CTextMenuItemDlg::EditTexts(c.templateId, label, second, c.reportAnyway), c.changed) << c.typing.label;
        EXPECT_EQ(label, c.label);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(seenCaption, c.templateId == IDD_MENU_ITEM_TEXT ? "Menu Item" : "Tree Element");
        EXPECT_TRUE(driver.Failures().empty());
        ResetWindowLayer();
    }
}

}  // namespace
