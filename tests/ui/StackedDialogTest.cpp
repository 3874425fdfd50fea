/*
 * Checks dialogs that show one of several child pages in the place of a placeholder control. Host
 * adds three pages while it is being initialised and shows the first; pages and host write each
 * hook call into one shared log, which the tests compare line by line. A second global counts the
 * living page objects, so a page the dialog fails to delete is noticed. The same Host is put on
 * three base classes to cover plain, tabbed and modal resizing dialogs.
 */
#include <gtest/gtest.h>

#include "TestTemplates.h"
#include "platform/RegistryStore.h"
#include "platform/ui/DialogDriver.h"
#include "ui/dialogs/StackedDialog.h"

using namespace platform;

namespace {

constexpr int kHost = 9100, kPlaceholder = 9199, kPageA = 9101, kPageB = 9102, kPageC = 9103, kHostEdit = 9198;

// Global because the dialog creates and deletes the pages itself, so a test has no object of its
// own to collect their calls in.
std::vector<std::string> g_log;
int g_pagesAlive = 0;

struct Page : TStackedPage {
    explicit Page(UINT id) : TStackedPage(id) { ++g_pagesAlive; }
    ~Page() override { --g_pagesAlive; }
    void OnSetActive() override { g_log.push_back("set " + std::to_string(GetTemplateId())); }
    void OnKillActive() override { g_log.push_back("kill " + std::to_string(GetTemplateId())); }
    void OnCreatePage() override { g_log.push_back("create " + std::to_string(GetTemplateId())); }
    void OnDestroyPage() override { g_log.push_back("destroy " + std::to_string(GetTemplateId())); }
};

// The base is a template parameter, which is why inherited members are reached through this->:
// without it the compiler would not look them up in the base.
template <class Base>
struct Host : Base {
    Host() : Base(kPlaceholder, kHost) {}
    // Hands a new object to the dialog, which has to delete it; g_pagesAlive returning to 0 proves
    // that it did.
    TStackedPage* CreatePage(UINT id) override { return new Page(id); }
    void OnPageChanged(UINT id, bool shown) override {
        g_log.push_back("changed " + std::to_string(id) + (shown ? " 1" : " 0"));
    }
    bool OnInitDialog() override {
        Base::OnInitDialog();
        // The order of adding sets the index: 9101 is 0 and 9103 is the last, 2.
        for (int id : {kPageA, kPageB, kPageC})
            this->AddPage(static_cast<UINT>(id));
        this->SetPage(kPageA);
        return true;
    }
};

struct StackedDialog : TStackedDialog {
    using TStackedDialog::TStackedDialog;
};

class Stacked : public ::testing::Test {
protected:
    Stacked()
        : scoped(store),
          host(kHost, Template(kPopup, 220, 140,
                               {Item("Static", kPlaceholder, 10, 10, 150, 100, SS_BLACKFRAME),
                                Item("Edit", kHostEdit, 165, 60, 50, 14, WS_TABSTOP),
                                Item("Button", 1, 165, 10, 50, 14, WS_TABSTOP | BS_DEFPUSHBUTTON, "OK"),
                                Item("Button", 2, 165, 30, 50, 14, WS_TABSTOP, "Cancel")})),
          pageA(kPageA, Template(kPage, 60, 30, {Item("Edit", 10, 5, 5, 40, 12, WS_TABSTOP)})),
          pageB(kPageB, Template(kPage, 60, 30, {Item("Edit", 10, 5, 5, 40, 12, WS_TABSTOP)})),
          pageC(kPageC, Template(kPage, 60, 30, {Item("Edit", 10, 5, 5, 40, 12, WS_TABSTOP)})) {
        // The log is a global and still holds the lines of the test before.
        g_log.clear();
        SetScreenDpi(96);
    }
    void TearDown() override {
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
        ResetWindowLayer();
        // Checked after the reset, when the test's dialog and its windows are gone.
        EXPECT_EQ(g_pagesAlive, 0);
    }
    RegistryStore store;
    ScopedRegistryStore scoped;
    ScopedDialogTemplate host, pageA, pageB, pageC;
    DialogDriver driver;
};

TEST_F(Stacked, PagesSitOnThePlaceholderAndSwitchWithTheirHooks) {
    Host<StackedDialog> dialog;
    ASSERT_TRUE(dialog.Create(kHost));
    dialog.ShowWindow(SW_SHOW);
    // All three pages are created before any is set, and a page that was only added gets neither
    // "set" nor "changed".
    EXPECT_EQ(g_log, (std::vector<std::string>{"create 9101", "create 9102", "create 9103", "set 9101",
                                               "changed 9101 1"}));
    TStackedPageHelper* a = dialog.FindPage(kPageA);
    TStackedPageHelper* b = dialog.FindPage(kPageB);
    ASSERT_TRUE(a && b && a->m_pPage && b->m_pPage);
    const RECT placeholder = GetWindowRectInParent(dialog.GetDlgItem(kPlaceholder)->m_hWnd);
    const RECT pageRect = GetWindowRectInParent(b->m_pPage->m_hWnd);
    // Only the top left corner is taken from the placeholder. The page stays 60 by 30 units
    // although the placeholder is 150 by 100.
    EXPECT_EQ((POINT{pageRect.left, pageRect.top}), (POINT{placeholder.left, placeholder.top}));
    EXPECT_NE(pageRect.Width(), placeholder.Width()) << "a page keeps its own size";
    EXPECT_TRUE(a->m_pPage->IsWindowVisible());
    EXPECT_FALSE(b->m_pPage->IsWindowVisible()) << "added pages stay hidden";
    // Without this style, keyboard navigation would not go into the controls of a page, which are
    // children of a child window.
    EXPECT_TRUE(GetExStyle(dialog.m_hWnd) & WS_EX_CONTROLPARENT);

    g_log.clear();
    // Choosing the page already shown is not skipped: it is taken down and set again with all four
    // calls.
    dialog.SetPage(kPageA);
    EXPECT_EQ(g_log, (std::vector<std::string>{"kill 9101", "changed 9101 0", "set 9101", "changed 9101 1"}));

    g_log.clear();
    // An id without a page still takes down the current one and leaves no page active.
    dialog.SetPage(4242);
    EXPECT_EQ(g_log, (std::vector<std::string>{"kill 9101", "changed 9101 0"}));
    EXPECT_EQ(dialog.GetActivePage(), nullptr);
    EXPECT_FALSE(a->m_pPage->IsWindowVisible());
    dialog.ShowNextPage();
    EXPECT_EQ(dialog.GetActivePage(), nullptr) << "nothing shown: nothing next";

    dialog.SetPage(kPageC);
    // From index 2, the last, the next page is index 0.
    dialog.ShowNextPage();
    EXPECT_EQ(dialog.GetActivePageIndex(), 0) << "the last page wraps to the first";

    dialog.DestroyWindow();
    EXPECT_EQ(g_pagesAlive, 0) << "every page object deleted, hidden ones too";
    EXPECT_TRUE(dialog.Pages().empty());
}

TEST_F(Stacked, ClosingTheHostDestroysHiddenPagesFirst) {
    Host<StackedDialog> dialog;
    ASSERT_TRUE(dialog.Create(kHost));
    g_log.clear();
    dialog.DestroyWindow();
    // Hidden pages are taken down like the shown one: each gets its kill and then its destroy, in
    // the order they were added, though two of them were never set.
    EXPECT_EQ(g_log, (std::vector<std::string>{"kill 9101", "destroy 9101", "kill 9102", "destroy 9102", "kill 9103",
                                               "destroy 9103"}));
    EXPECT_EQ(g_pagesAlive, 0);
}

TEST_F(Stacked, TabbedDialogRaisesTheShownPage) {
    Host<CTabbedDialog> dialog;
    ASSERT_TRUE(dialog.Create(kHost));
    dialog.SetPage(kPageC);
    // GW_CHILD returns the child at the top of the Z order, so the shown page must have been
    // raised above its siblings and the placeholder.
    EXPECT_EQ(GetWindow(dialog.m_hWnd, GW_CHILD), dialog.FindPage(kPageC)->m_pPage->m_hWnd);
    dialog.SetPage(kPageB);
    EXPECT_EQ(GetWindow(dialog.m_hWnd, GW_CHILD), dialog.FindPage(kPageB)->m_pPage->m_hWnd);
}

TEST_F(Stacked, EnterAndEscapeInAPageCloseNothingButTheHostsButtonsWork) {
    Host<CStackedResizingDialog> dialog;
    // The second script needs the dialog still open, so the keys are pressed in the first and
    // their effect is checked in the second.
    driver.ExpectDialog(kHost, std::vector<DialogDriver::Script>{
                                   [&](HWND) {
                                       HWND pageEdit = GetDlgItem(dialog.FindPage(kPageA)->m_pPage->m_hWnd, 10);
                                       ASSERT_TRUE(pageEdit);
                                       SetFocus(pageEdit);
                                       InjectKey(VK_RETURN);
                                       InjectKey(VK_ESCAPE);
                                   },
                                   [&](HWND d) {
                                       EXPECT_FALSE(IsDialogEnded(d)) << "the page swallowed Enter and Escape";
                                       SetFocus(GetDlgItem(d, kHostEdit));
                                       // The same key in the host's own edit box reaches the
                                       // default button, OK, and gives the IDOK expected below.
                                       InjectKey(VK_RETURN);
                                   }});
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
}

}  // namespace
