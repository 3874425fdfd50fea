// The Button Actions Overview: the key-frame rows (numbered per scene), the
// buttons that go to them and their stops; the links of the buttons; the
// changes made through the cell picker; and the picker itself in the
// dialog: laid over the clicked cell, following the list's scrolling,
// hidden when the dialog moves.
#include <gtest/gtest.h>

#include "../actions/ActionDocument.h"
#include "actiondialogs.h"
#include "buttonactions.h"
#include "actions/InstalledActionDialogs.h"
#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/action/ActionKinds.h"
#include "model/scene/Scene.h"
#include "navigation.h"
#include "platform/Messages.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "timeline/NavigationDlg.h"
#include "timeline/NavigationRows.h"
#include "ui/Paint.h"
#include "ui/UiHost.h"
#include "render/surface/DibSurface.h"

using namespace platform;
using action_document::AddButton;

namespace {

class NavigationTest : public testing::Test {
protected:
    NavigationTest()
    {
        SetDocumentHost(&doc);
        ScopedMessageRecorder messages;
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        doc.OnNewDocument();
        while (doc.CurrentMovie().GetKeyFrameCount() < 5) {
            doc.CurrentMovie().AppendNewKeyFrame();
            doc.AddFramesToScene(0, 1);
        }
    }
    ~NavigationTest() override
    {
        ResetWindowLayer();
        SetDocumentHost(nullptr);
    }

    static CBtnGoToFrame* GoTo(CShapeParent* button, int target)
    {
        auto* action = new CBtnGoToFrame(false, true, false, false, target);
        button->AddAction(action);
        return action;
    }
    static std::vector<int> Targets(CShapeParent* button)
    {
        std::vector<int> targets;
        for (int a = 0; a < button->GetActionCount(); ++a)
            if (button->GetActionAt(a)->IsBtnGoToFrame())
                targets.push_back(button->GetActionAt(a)->GetTargetFrame());
        return targets;
    }
    static int Stops(CVKeyFrame* frame)
    {
        int stops = 0;
        for (int a = 0; a < frame->GetActionCount(); ++a)
            stops += frame->GetActionAt(a)->IsStopMovie() ? 1 : 0;
        return stops;
    }

    CZevDoc doc;
};

std::vector<std::string> Labels(const std::vector<FrameNavRow>& rows)
{
    std::vector<std::string> labels;
    for (const FrameNavRow& row : rows)
        labels.push_back(row.label);
    return labels;
}

TEST_F(NavigationTest, RowsAreNumberedPerSceneAndNamedFramesShowTheirNames)
{
    int selected = -1;
    EXPECT_EQ(Labels(BuildFrameNavRows(doc, selected)), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
    doc.GetScene(0)->SetName("Intro");
    doc.GetScene(0)->SetFrameCount(3);
    auto* second = new CScene("Main");
    second->SetFrameCount(2);
    doc.AddScene(second);
    doc.CurrentMovie().GetKeyFrame(4)->SetName("End");
    EXPECT_EQ(Labels(BuildFrameNavRows(doc, selected)),
              (std::vector<std::string>{"1 [Intro]", "2", "3", "1 [Main]", "End"}));
    // A movie of more key frames than the list holds gives its first 4096.
    while (doc.CurrentMovie().GetKeyFrameCount() < 4100)
        doc.CurrentMovie().AddKeyFrame(CVKeyFrame::CreateEmpty());
    const std::vector<FrameNavRow> many = BuildFrameNavRows(doc, selected);
    ASSERT_EQ(many.size(), 4096u);
    EXPECT_EQ(many.back().keyFrameIndex, 4095);
}

TEST_F(NavigationTest, ButtonCellsNameTheButtonsGoingToTheRowAndTheStopCellItsStops)
{
    CShapeButton* first = AddButton(doc, "First", 50, 50);
    CShapeButton* second = AddButton(doc, "Second", 150, 50);
    GoTo(second, 2);
    GoTo(first, 2);
    GoTo(first, 1);
    doc.CurrentMovie().GetKeyFrame(1)->AddAction(new CStopMovie);
    int selected = -1;
    const std::vector<FrameNavRow> rows = BuildFrameNavRows(doc, selected);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(selected, 0) << "the current key frame's row";
    // The first in the movie's definition order fills column 1.
    EXPECT_EQ(rows[2].firstButton, "First");
    EXPECT_EQ(rows[2].secondButton, "Second");
    EXPECT_EQ(rows[1].firstButton, "First");
    EXPECT_EQ(rows[1].secondButton, "");
    EXPECT_EQ(rows[1].stopText, "yes");
    EXPECT_EQ(rows[0].firstButton, "");
    EXPECT_EQ(rows[0].stopText, "no");
}

TEST_F(NavigationTest, ChoosingAButtonMovesItsGoToActionsAndStopsAreAddedOrRemoved)
{
    CShapeButton* a = AddButton(doc, "A", 50, 50);
    CShapeButton* b = AddButton(doc, "B", 150, 50);
    GoTo(b, 4);
    b->AddAction(new CBtnGetURL("https://example.com/b", ""));
    // B into the empty cell of row 2: aimed at 2 on release, its other go-to gone, its link kept.
    EXPECT_TRUE(SetFrameNavButton(2, nullptr, b));
    EXPECT_EQ(Targets(b), std::vector<int>{2});
    EXPECT_EQ(b->GetActionCount(), 2);
    auto* made = b->GetActionAt(1);
    EXPECT_EQ(made->m_bRelease, 1);
    // The cell taken from B by A: B loses every go-to, A gains one.
    EXPECT_TRUE(SetFrameNavButton(2, b, a));
    EXPECT_TRUE(Targets(b).empty());
    EXPECT_EQ(Targets(a), std::vector<int>{2});
    // The same button again changes nothing; the empty entry empties the cell.
    EXPECT_FALSE(SetFrameNavButton(2, a, a));
    EXPECT_TRUE(SetFrameNavButton(2, a, nullptr));
    EXPECT_TRUE(Targets(a).empty());

    CVKeyFrame* frame = doc.CurrentMovie().GetKeyFrame(3);
    EXPECT_FALSE(SetFrameNavStop(*frame, false)) << "no stop to remove";
    EXPECT_TRUE(SetFrameNavStop(*frame, true));
    frame->AddAction(new CStopMovie);
    EXPECT_EQ(Stops(frame), 2);
    EXPECT_FALSE(SetFrameNavStop(*frame, true)) << "yes on a stopping key frame changes nothing";
    EXPECT_TRUE(SetFrameNavStop(*frame, false));
    EXPECT_EQ(Stops(frame), 0) << "no removes every stop";
}

TEST_F(NavigationTest, LinksListTheirWindowAndMoveWithTheirEvents)
{
    EXPECT_FALSE(CanAddGoToUrl(doc)) << "no button is placed";
    auto* unplaced = new CShapeButton("Unplaced");
    doc.CurrentMovie().AddShapeParent(unplaced);
    unplaced->AddRef();
    EXPECT_FALSE(CanAddGoToUrl(doc)) << "a button used but in no key frame";
    CShapeButton* a = AddButton(doc, "A", 50, 50);
    CShapeButton* b = AddButton(doc, "B", 150, 50);
    a->AddRef();
    EXPECT_TRUE(CanAddGoToUrl(doc));
    auto* first = new CBtnGetURL("https://example.com/one", "_blank");
    first->m_bRelease = 0;
    first->m_bRollOver = 1;
    a->AddAction(first);
    a->AddAction(new CBtnGetURL("https://example.com/two", ""));
    b->AddAction(new CBtnGetURL("https://example.com/other", ""));
    std::vector<UrlNavRow> rows = BuildUrlNavRows(doc);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text, "https://example.com/one (_blank)");
    EXPECT_EQ(rows[1].text, "https://example.com/two");
    EXPECT_EQ(rows[0].buttonName, "A");
    EXPECT_EQ(rows[1].buttonName, "A");

    EXPECT_FALSE(MoveUrlLinks(a, a));
    // Every link leaves A; B ends with exactly one, A's first, with its events.
    EXPECT_TRUE(MoveUrlLinks(a, b));
    rows = BuildUrlNavRows(doc);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text, "https://example.com/one (_blank)");
    EXPECT_EQ(rows[0].button, b);
    EXPECT_EQ(rows[0].action->m_bRollOver, 1);
    EXPECT_EQ(rows[0].action->m_bRelease, 0);

    // The page holds 500 links: the 501st is left out, the first 500 stay in order.
    for (int i = 2; i <= 501; ++i)
        b->AddAction(new CBtnGetURL("https://example.com/" + std::to_string(i), ""));
    rows = BuildUrlNavRows(doc);
    ASSERT_EQ(rows.size(), 500u);
    EXPECT_EQ(rows[1].text, "https://example.com/2");
    EXPECT_EQ(rows.back().text, "https://example.com/500");
    EXPECT_EQ(rows.back().button, b);
}

// Clicks into the list as a user makes them, on the dialog run modally.
TEST_F(NavigationTest, ThePickerLiesOverTheCellFollowsTheListAndCommitsAtOnce)
{
    while (doc.CurrentMovie().GetKeyFrameCount() < 20) {
        doc.CurrentMovie().AppendNewKeyFrame();
        doc.AddFramesToScene(0, 1);
    }
    CShapeButton* go = AddButton(doc, "Go", 50, 50);
    go->AddAction(new CBtnGetURL("https://example.com/go", ""));
    CNavigationDlg dialog(NavigationContext{&doc, {}});
    DialogDriver driver;
    driver.ExpectDialog(IDD_NAVIGATION, [&](HWND) {
        ASSERT_NE(dialog.m_pFramePage, nullptr);
        EXPECT_NE(SendMessage(GetDlgItem(dialog.m_pFramePage->m_hWnd, IDC_NAV_HELP), BM_GETIMAGE, 0, 0), 0)
            << "the help button shows its picture";
        CGoToFrameListCtrl& list = dialog.m_pFramePage->GetList();
        // The rows in the application's list font.
        LOGFONT listFont{};
        EXPECT_TRUE(platform::GetFontInfo(list.GetFont(), &listFont));
        EXPECT_EQ(listFont.lfFaceName, ui::UiHost().MessageFace());
        EXPECT_EQ(listFont.lfWeight, 500);
        CCboDlgBase& picker = list.Picker();
        EXPECT_EQ(picker.GetSelectedData(), nullptr) << "no picker yet";
        EXPECT_EQ(picker.GetInitialData(), nullptr);
        const auto click = [&](int row, int column) {
            const RECT cell = list.GetCellRect(row, column);
            SendMessage(list.m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(cell.left + 5, cell.top + 5));
        };
        // Row 3's first button cell: the picker over it, offering the empty entry and the button.
        click(3, 1);
        ASSERT_TRUE(list.PickerShown());
        RECT at, cell = list.GetCellRect(3, 1);
        picker.GetWindowRect(&at);
        const POINT corner = ClientToScreen(list.m_hWnd, POINT{cell.left, cell.top});
        EXPECT_EQ(at.left, corner.x);
        EXPECT_EQ(at.top, corner.y);
        EXPECT_EQ(at.right - at.left, cell.right - cell.left - 1);
        EXPECT_EQ(picker.m_cboChoice.GetCount(), 2);
        EXPECT_EQ(picker.GetCurSel(), 0);
        // Four columns of 60 units, a unit being the client width over 240.
        RECT client;
        list.GetClientRect(&client);
        for (int c = 0; c < 4; ++c)
            EXPECT_EQ(list.GetCellRect(3, c).right - list.GetCellRect(3, c).left, client.right / 240 * 60) << c;
        // The picker's list follows the picker's size once the picker has one.
        RECT combo = GetWindowRectInParent(picker.m_cboChoice.m_hWnd);
        MoveWindow(picker.m_hWnd, at.left, at.top, at.right - at.left + 20, at.bottom - at.top, true);
        EXPECT_EQ(GetWindowRectInParent(picker.m_cboChoice.m_hWnd).Width(), combo.Width() + 20);
        MoveWindow(picker.m_hWnd, at.left, at.top, at.right - at.left, at.bottom - at.top, true);
        // Three rows down: the picker 57 pixels up; far down: out of the list, hidden.
        SendMessage(list.m_hWnd, WM_VSCROLL, SB_LINEDOWN);
        SendMessage(list.m_hWnd, WM_VSCROLL, SB_LINEDOWN);
        SendMessage(list.m_hWnd, WM_VSCROLL, SB_LINEDOWN);
        RECT moved;
        picker.GetWindowRect(&moved);
        EXPECT_EQ(at.top - moved.top, 57);
        EXPECT_TRUE(list.PickerShown());
        SendMessage(list.m_hWnd, WM_VSCROLL, SB_LINEDOWN);
        EXPECT_TRUE(list.PickerShown()) << "still at the list's top edge";
        SendMessage(list.m_hWnd, WM_VSCROLL, SB_LINEDOWN);
        EXPECT_FALSE(list.PickerShown()) << "scrolled above the list";
        list.ScrollTo(0);
        // Choosing the button commits at once: Go goes to row 3's key frame.
        click(3, 1);
        SelectListItem(picker.m_cboChoice.m_hWnd, 1);
        EXPECT_FALSE(list.PickerShown());
        EXPECT_EQ(Targets(go), std::vector<int>{3});
        EXPECT_EQ(dialog.m_pFramePage->Rows()[3].firstButton, "Go");
        EXPECT_TRUE(doc.IsModified());
        // Drawn: the selected row on the highlight, another on the window colour, the link
        // picture 3 right of and 4 below the button cell's corner, the name from 18 right.
        {
            CDibSurface surface;
            ASSERT_TRUE(ui::PaintWindow(list.m_hWnd, surface));
            const RECT insets = GetNonClientInsets(list.m_hWnd);
            const auto at = [&](int x, int y) { return surface.GetPixel(insets.left + x, insets.top + y); };
            const RECT named = list.GetCellRect(3, 1), plain = list.GetCellRect(5, 0);
            EXPECT_EQ(at(list.GetCellRect(3, 0).left + 1, named.top + 1), ui::GetSysColor(ui::COLOR_HIGHLIGHT));
            EXPECT_EQ(at(plain.left + 1, plain.top + 1), ui::GetSysColor(ui::COLOR_WINDOW));
            EXPECT_EQ(at(named.left + 3, named.top + 4), ui::RGB(0, 0, 160)) << "the link picture";
            EXPECT_EQ(at(named.left + 16, named.top + 9), ui::GetSysColor(ui::COLOR_HIGHLIGHT)) << "before the name";
        }
        // The hand over a picker column, at any height; the arrow over the key frames' column.
        for (const auto& [x, hand] : {std::pair{list.GetCellRect(0, 2).left + 5, true},
                                      std::pair{list.GetCellRect(0, 0).left + 5, false}}) {
            SendMessage(list.m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(x, 3));
            SendMessage(list.m_hWnd, WM_SETCURSOR, reinterpret_cast<WPARAM>(list.m_hWnd), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
            EXPECT_EQ(GetCursor(), LoadCursor(hand ? IDC_HAND : IDC_ARROW)) << x;
        }
        // The stop cell: "yes" adds the key frame's stop.
        click(4, 3);
        EXPECT_EQ(picker.m_cboChoice.GetLBText(picker.GetCurSel()), "no");
        SelectListItem(picker.m_cboChoice.m_hWnd, 1);
        EXPECT_EQ(dialog.m_pFramePage->Rows()[4].stopText, "yes");
        EXPECT_EQ(Stops(doc.CurrentMovie().GetKeyFrame(4)), 1);
        // A double click selects its row and opens no picker; leaving the page hides an open one.
        const RECT twice = list.GetCellRect(6, 1);
        SendMessage(list.m_hWnd, WM_LBUTTONDBLCLK, 0, MAKELPARAM(twice.left + 5, twice.top + 5));
        EXPECT_EQ(dialog.m_pFramePage->m_nSelectedRow, 6);
        EXPECT_FALSE(list.PickerShown());
        click(2, 2);
        ASSERT_TRUE(list.PickerShown());
        dialog.ShowRow(1);
        EXPECT_FALSE(list.PickerShown()) << "the page left";
        dialog.ShowRow(0);
        // Moving the dialog leaves no picker behind.
        click(2, 2);
        EXPECT_TRUE(list.PickerShown());
        RECT whole;
        dialog.GetWindowRect(&whole);
        MoveWindow(dialog.m_hWnd, whole.left + 30, whole.top + 20, whole.Width(), whole.Height(), true);
        EXPECT_FALSE(list.PickerShown());
        // The links' page: the picker offers the buttons with the row's own preselected;
        // a click below the last row selects nothing and opens no picker.
        dialog.ShowRow(1);
        ASSERT_NE(dialog.m_pUrlPage, nullptr);
        EXPECT_NE(SendMessage(GetDlgItem(dialog.m_pUrlPage->m_hWnd, IDC_NAV_HELP), BM_GETIMAGE, 0, 0), 0)
            << "the links page's help button shows its picture";
        CGoToUrlListCtrl& links = dialog.m_pUrlPage->GetList();
        // The links in the same list font as the key frames.
        LOGFONT linksFont{};
        EXPECT_TRUE(platform::GetFontInfo(links.GetFont(), &linksFont));
        EXPECT_EQ(linksFont.lfFaceName, ui::UiHost().MessageFace());
        EXPECT_EQ(linksFont.lfWeight, 500);
        ASSERT_EQ(links.GetRowCount(), 1);
        const RECT link = links.GetCellRect(0, 1);
        SendMessage(links.m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(link.left + 5, link.top + 5));
        ASSERT_TRUE(links.PickerShown());
        EXPECT_EQ(links.Picker().GetInitialData(), go);
        const RECT below = links.GetCellRect(2, 0);
        SendMessage(links.m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(below.left + 5, below.top + 5));
        EXPECT_EQ(dialog.m_pUrlPage->m_nSelectedRow, -1);
        EXPECT_FALSE(links.PickerShown());
        SendMessage(dialog.m_hWnd, WM_COMMAND, IDCANCEL, 0);
    });
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

// The links page's own buttons: each shows its picture; edit opens the
// selected link's dialog; delete takes the selected link away at once, and
// the rows made again start from the first one.
TEST_F(NavigationTest, TheLinksPageEditsAndDeletesTheSelectedLink)
{
    actions::RegisterActionDialogs();
    CShapeButton* go = AddButton(doc, "Go", 50, 50);
    for (const char* url : {"https://example.com/one", "https://example.com/two", "https://example.com/three"})
        go->AddAction(new CBtnGetURL(url, ""));
    CNavigationDlg dialog(NavigationContext{&doc, {}});
    DialogDriver driver;
    driver.ExpectDialog(IDD_NAVIGATION, [&](HWND) {
        dialog.ShowRow(1);
        ASSERT_NE(dialog.m_pUrlPage, nullptr);
        const HWND page = dialog.m_pUrlPage->m_hWnd;
        for (int id : {IDC_URL_NAV_ADD, IDC_URL_NAV_EDIT, IDC_URL_NAV_DELETE})
            EXPECT_NE(SendMessage(GetDlgItem(page, id), BM_GETIMAGE, 0, 0), 0) << "button " << id << " shows its picture";
        CGoToUrlListCtrl& links = dialog.m_pUrlPage->GetList();
        const auto select = [&](int row) {
            const RECT cell = links.GetCellRect(row, 0);
            SendMessage(links.m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(cell.left + 5, cell.top + 5));
        };
        EXPECT_EQ(dialog.m_pUrlPage->m_nSelectedRow, 0) << "the first link is selected on opening";
        select(2);
        std::string shown;
        driver.ExpectDialog(IDD_BTN_GET_URL, [&](HWND d) {
            shown = GetWindowText(GetDlgItem(d, IDC_ACTION_URL));
            SetWindowText(GetDlgItem(d, IDC_ACTION_URL), "https://example.com/third");
            SendMessage(d, WM_COMMAND, IDOK, 0);
        });
        SendMessage(page, WM_COMMAND, IDC_URL_NAV_EDIT, 0);
        EXPECT_EQ(shown, "https://example.com/three") << "edit opens the selected link";
        ASSERT_EQ(links.GetRowCount(), 3);
        EXPECT_EQ(dialog.m_pUrlPage->Rows()[2].text, "https://example.com/third");
        EXPECT_TRUE(doc.IsModified());
        select(1);
        SendMessage(page, WM_COMMAND, IDC_URL_NAV_DELETE, 0);
        ASSERT_EQ(links.GetRowCount(), 2);
        EXPECT_EQ(dialog.m_pUrlPage->Rows()[1].text, "https://example.com/third") << "the second link is gone";
        EXPECT_EQ(go->GetActionCount(), 2);
        EXPECT_EQ(dialog.m_pUrlPage->m_nSelectedRow, 0) << "after the change the first row is selected";
        // Cancel in the button chooser, OK there with no button, Cancel in the link's own dialog:
        // nothing is added.
        driver.ExpectDialog(IDD_ADD_GET_URL_BTN, [](HWND d) { SendMessage(d, WM_COMMAND, IDCANCEL, 0); });
        dialog.m_pUrlPage->AddGoToUrl(new CBtnGetURL);
        driver.ExpectDialog(IDD_ADD_GET_URL_BTN, [](HWND d) { SendMessage(d, WM_COMMAND, IDOK, 0); });
        dialog.m_pUrlPage->AddGoToUrl(new CBtnGetURL);
        driver.ExpectDialog(IDD_ADD_GET_URL_BTN, [](HWND d) {
            SelectListItem(GetDlgItem(d, IDC_ADD_URL_BUTTONS), 0);
            SendMessage(d, WM_COMMAND, IDOK, 0);
        });
        driver.ExpectDialog(IDD_BTN_GET_URL, [](HWND d) { SendMessage(d, WM_COMMAND, IDCANCEL, 0); });
        dialog.m_pUrlPage->AddGoToUrl(new CBtnGetURL);
        EXPECT_EQ(links.GetRowCount(), 2);
        EXPECT_EQ(go->GetActionCount(), 2);
        // The picker over a row's button moves the links to the button picked.
        CShapeButton* other = AddButton(doc, "Other", 150, 50);
        const RECT button = links.GetCellRect(1, 1);
        SendMessage(links.m_hWnd, WM_LBUTTONDOWN, 0, MAKELPARAM(button.left + 5, button.top + 5));
        ASSERT_TRUE(links.PickerShown());
        ASSERT_EQ(links.Picker().m_cboChoice.GetCount(), 2) << "the buttons, no empty entry";
        SelectListItem(links.Picker().m_cboChoice.m_hWnd, 1);
        EXPECT_FALSE(links.PickerShown());
        ASSERT_EQ(links.GetRowCount(), 1);
        EXPECT_EQ(dialog.m_pUrlPage->Rows()[0].buttonName, "Other");
        EXPECT_EQ(dialog.m_pUrlPage->Rows()[0].text, "https://example.com/one");
        EXPECT_EQ(go->GetActionCount(), 0);
        EXPECT_EQ(other->GetActionCount(), 1);
        SendMessage(dialog.m_hWnd, WM_COMMAND, IDCANCEL, 0);
    });
    dialog.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

}  // namespace
