// A menu component's entries and a multipage scroll pane's pages edited in
// their list dialogs from the property rows: changes are live, the menu's
// layout values wait for the close (the close box keeps them, Escape does
// not, a width out of range keeps the dialog open), submenus nest one level
// deeper each, and everything reads back from the saved document.
#include "AppTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "app/dialogs/MenuContentsDlg.h"
#include "colordialogs.h"
#include "document/ZevDoc.h"
#include "itemtexts.h"
#include "menucontents.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"

namespace menu_contents_test {

using platform::HWND;
using platform::LPARAM;
using platform::WPARAM;
using platform::ClickButton;
using platform::GetDlgItem;
using platform::SendMessage;
using platform::SetWindowText;

std::vector<std::string> Lines(HWND list)
{
    std::vector<std::string> lines;
    const int count = static_cast<int>(SendMessage(list, platform::LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        std::string line;
        SendMessage(list, platform::LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&line));
        lines.push_back(line);
    }
    return lines;
}

// Selects a line as a click would. LB_SETCURSEL alone does not tell the dialog, so the
// LBN_SELCHANGE has to follow for its buttons to act on the new line.
void Select(HWND dialog, int line)
{
    const HWND list = GetDlgItem(dialog, IDC_MC_LIST);
    SendMessage(list, platform::LB_SETCURSEL, static_cast<WPARAM>(line), 0);
    SendMessage(dialog, platform::WM_COMMAND, platform::MAKEWPARAM(IDC_MC_LIST, platform::LBN_SELCHANGE),
                reinterpret_cast<LPARAM>(list));
}

// Sends a command with a zero high word and no control, as a menu choice does. This suits the add
// commands, and IDCANCEL sent this way stands for Escape.
void Command(HWND dialog, int id) { SendMessage(dialog, platform::WM_COMMAND, static_cast<WPARAM>(id), 0); }

// Screen coordinates, so the corners of different dialogs can be subtracted from each other.
platform::POINT TopLeft(HWND window)
{
    platform::RECT r{};
    platform::GetWindowRect(window, &r);
    return {r.left, r.top};
}

// Describes one level of a menu as list text and value joined by "=", such as "Home=home.html"; an
// entry without a value ends in "=". A submenu is one line here, and its own entries need a second
// call on its popup.
std::vector<std::string> Entries(const CMenuPopup& popup)
{
    std::vector<std::string> entries;
    for (int i = 0; i < popup.GetItemCount(); ++i) {
        std::string line;
        popup.GetItemAt(i)->GetListText(line);
        entries.push_back(line + "=" + popup.GetItemAt(i)->GetValue());
    }
    return entries;
}

// Holds a document open in a main frame. A test places a shape, runs the property command that
// opens its list dialog, and may then save and reopen the document to see what was kept. `doc` is
// declared before `frame`, so the frame is destroyed first.
class MenuContentsTest : public AppTest {
protected:
    MenuContentsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        // Leaves the shape added by Place as the one that is selected when a command runs.
        Shown().DeselectShapes();
    }
    ~MenuContentsTest() override
    {
        // The frame is a member and is destroyed after this body, so the application must let go
        // of it first.
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    // Adds a definition to the movie and a selected record of it to the shown key frame. Both
    // objects are handed over to the document and not freed here; the returned definition is for
    // setting up contents before the dialog opens.
    template <class Definition, class Record> Definition* Place(const char* name)
    {
        auto* definition = new Definition(name);
        doc.CurrentMovie().AddShapeParent(definition);
        auto* record = new Record;
        record->SetShape(definition);
        Shown().AddShape(record);
        // The commands take no shape as an argument, so the selection tells them which one to
        // edit.
        record->m_Selected = 1;
        return definition;
    }
    // Looks the key frame up afresh on each call, by the frame number the main window currently
    // shows.
    CVKeyFrame& Shown() { return *doc.GetKeyFrame(frame.State().m_CurrentFrame); }
    // Saves the document, loads it into `reopened` and searches the same frame for a shape of the
    // given type and name. The result points into `reopened`, which must therefore outlive it. If
    // nothing matches, the test is marked as failed and null comes back, so callers check before
    // they dereference.
    template <class Definition> Definition* Reopened(CZevDoc& reopened, const char* name)
    {
        const std::filesystem::path saved = scratch.Path() / "lists.zev";
        // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
        // returns a value.
        EXPECT_EQ(doc.OnSaveDocument(saved), 1);
        EXPECT_EQ(reopened.OnOpenDocument(saved), 1);
        CVKeyFrame* first = reopened.GetKeyFrame(frame.State().m_CurrentFrame);
        // A missing key frame is treated as an empty list, which leads to the failure message
        // below and not to a null dereference.
        for (ShapeByFrame* record : first ? first->CurrentShapes() : std::vector<ShapeByFrame*>{})
            if (auto* definition = dynamic_cast<Definition*>(record->GetShape())) {
                std::string shown;
                definition->GetName(shown);
                if (shown == name)
                    return definition;
            }
        ADD_FAILURE() << "no " << name << " after reopening";
        return nullptr;
    }

    // A control of a dialog, however deep in its pages.
    static HWND Find(HWND root, int id)
    {
        // Depth first: a child's id is compared before its own children are searched, and the
        // first match ends the walk. GetDlgItem looks at direct children alone, which is not
        // enough for the colour chooser's fields.
        for (HWND child = platform::GetWindow(root, platform::GW_CHILD); child;
             child = platform::GetWindow(child, platform::GW_HWNDNEXT)) {
            if (platform::GetDlgCtrlID(child) == id)
                return child;
            if (HWND inner = Find(child, id))
                return inner;
        }
        return nullptr;
    }

    // Recorded before the constructor body opens the document, and restored by the destructor.
    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
    platform::DialogDriver driver;
};

// Builds Home, a submenu More and Last through the dialogs, with a further empty submenu and Deep
// inside More. Entries are live at once, while orientation and width are taken when the close box
// accepts them.
TEST_F(MenuContentsTest, EntriesChangeInPlaceAndTheLayoutWaitsForTheCloseBox)
{
    auto* menu = Place<CShapeMenu, CMenuByFrame>("menu");
    menu->SetMainPopup(std::make_unique<CMainmenuPopup>());
    // Cleared after the setup, so that a modified document later can be put down to the dialog.
    doc.SetModifiedFlag(0);
    const platform::RECT area = platform::GetWorkArea();
    // The expected corner of the first dialog. In a work area of 1920 by 1080 it is 820, 250,
    // which puts the submenu at 840, 270 and the one inside it at 860, 290.
    const platform::POINT main{area.Width() / 2 - 140, area.Height() / 2 - 290};
    std::vector<std::string> lines, subLines;
    platform::POINT subAt{}, deepAt{};
    driver.ExpectDialog(IDD_MENU_CONTENTS, [&](HWND w) {
        EXPECT_EQ(TopLeft(w).x, main.x);
        EXPECT_EQ(TopLeft(w).y, main.y);
        // A new text entry whose dialog is cancelled is no entry.
        driver.ExpectDialog(IDD_MENU_ITEM_TEXT, [](HWND text) { ClickButton(GetDlgItem(text, platform::IDCANCEL)); });
        Command(w, ID_MENU_ADD_ITEM);
        EXPECT_TRUE(Lines(GetDlgItem(w, IDC_MC_LIST)).empty());
        EXPECT_FALSE(doc.IsModified());
        driver.ExpectDialog(IDD_MENU_ITEM_TEXT, [](HWND text) {
            EXPECT_EQ(platform::GetWindowText(GetDlgItem(text, IDC_ITEM_LABEL)), "label");
            SetWindowText(GetDlgItem(text, IDC_ITEM_LABEL), "Home");
            SetWindowText(GetDlgItem(text, IDC_ITEM_SECOND), "home.html");
            ClickButton(GetDlgItem(text, platform::IDOK));
        });
        Command(w, ID_MENU_ADD_ITEM);
        // A submenu, and a submenu inside it, each 20 pixels further on.
        driver.ExpectDialog(IDD_MENU_SUBMENU, [&](HWND sub) {
            subAt = TopLeft(sub);
            EXPECT_EQ(platform::GetWindowText(GetDlgItem(sub, IDC_MC_NAME)), "submenu");
            driver.ExpectDialog(IDD_MENU_SUBMENU, [&](HWND deep) {
                deepAt = TopLeft(deep);
                // A submenu closed at once with no entries is still kept, unlike a text entry
                // whose dialog is cancelled.
                SendMessage(deep, platform::WM_CLOSE, 0, 0);
            });
            Command(sub, ID_MENU_ADD_SUBMENU);
            driver.ExpectDialog(IDD_MENU_ITEM_TEXT, [](HWND text) {
                SetWindowText(GetDlgItem(text, IDC_ITEM_LABEL), "Deep");
                ClickButton(GetDlgItem(text, platform::IDOK));
            });
            Command(sub, ID_MENU_ADD_ITEM);
            // Read before the dialog closes. The nested submenu comes first, as it was added
            // before Deep.
            subLines = Lines(GetDlgItem(sub, IDC_MC_LIST));
            // The name belongs to this submenu's line in the parent list, which therefore reads
            // "More [submenu]" after the close.
            SetWindowText(GetDlgItem(sub, IDC_MC_NAME), "More");
            SendMessage(GetDlgItem(sub, IDC_MC_ORIENTATION), platform::CB_SETCURSEL, 1, 0);
            SendMessage(sub, platform::WM_CLOSE, 0, 0);
        });
        Command(w, ID_MENU_ADD_SUBMENU);
        driver.ExpectDialog(IDD_MENU_ITEM_TEXT, [](HWND text) {
            SetWindowText(GetDlgItem(text, IDC_ITEM_LABEL), "Last");
            ClickButton(GetDlgItem(text, platform::IDOK));
        });
        Command(w, ID_MENU_ADD_ITEM);
        // The new entry is the selected one, so Home, More, Last becomes Home, Last, More. That
        // puts the submenu at index 2, where it is looked up after reopening.
        ClickButton(GetDlgItem(w, IDC_MC_UP));
        lines = Lines(GetDlgItem(w, IDC_MC_LIST));
        // Out of range: the message, and the dialog stays.
        SendMessage(GetDlgItem(w, IDC_MC_ORIENTATION), platform::CB_SETCURSEL, 1, 0);
        SetWindowText(GetDlgItem(w, IDC_MC_WIDTH), "5");
        // The expected message has to be registered before WM_CLOSE, which shows it while the send
        // is still running.
        driver.ExpectMessage("an integer between 10 and 500.", platform::IDOK);
        SendMessage(w, platform::WM_CLOSE, 0, 0);
        EXPECT_TRUE(platform::IsWindowVisible(w));
        // 150 lies between 10 and 500, so this second close goes through and stores the width
        // together with orientation 1.
        SetWindowText(GetDlgItem(w, IDC_MC_WIDTH), "150");
        SendMessage(w, platform::WM_CLOSE, 0, 0);
    });
    // Returns after the dialog has closed, so the handler has run and the captured lists and
    // corners are filled.
    frame.RunCommand(6192);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    EXPECT_EQ(lines, (std::vector<std::string>{"Home", "Last", "More [submenu]"}));
    EXPECT_EQ(subLines, (std::vector<std::string>{"submenu [submenu]", "Deep"}));
    EXPECT_EQ(subAt.x - main.x, 20);
    EXPECT_EQ(subAt.y - main.y, 20);
    EXPECT_EQ(deepAt.x - main.x, 40);
    EXPECT_EQ(deepAt.y - main.y, 40);
    EXPECT_TRUE(doc.IsModified());

    CZevDoc reopened;
    const CShapeMenu* kept = Reopened<CShapeMenu>(reopened, "menu");
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(kept->GetMainPopup(), nullptr);
    const CMenuPopup& popup = *kept->GetMainPopup();
    EXPECT_EQ(Entries(popup), (std::vector<std::string>{"Home=home.html", "Last=", "More [submenu]=_blank"}));
    EXPECT_EQ(popup.GetOrientation(), 1);
    EXPECT_EQ(popup.GetItemWidth(), 150);
    const CMenuPopup* sub = popup.GetItemAt(2)->GetPopup();
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(Entries(*sub), (std::vector<std::string>{"submenu [submenu]=_blank", "Deep="}));
    EXPECT_EQ(sub->GetOrientation(), 1);
    ASSERT_NE(sub->GetItemAt(0)->GetPopup(), nullptr);
    EXPECT_EQ(sub->GetItemAt(0)->GetPopup()->GetItemCount(), 0);
}

// The menu starts with one entry, a width of 80 and orientation 0, and all of that must still hold
// after a refused close followed by Escape.
TEST_F(MenuContentsTest, EscapeKeepsTheLayoutAndAnUnchangedEntryMarksNothing)
{
    auto* menu = Place<CShapeMenu, CMenuByFrame>("menu");
    menu->SetMainPopup(std::make_unique<CMainmenuPopup>());
    auto item = std::make_unique<CMenuTextItem>();
    item->SetLabelAndValue("Home", "home.html");
    menu->GetMainPopup()->AddItem(std::move(item));
    menu->GetMainPopup()->SetItemWidth(80);
    // Built directly and not through a command, so that its fields can be read after it closes.
    // For the same reason the document has to be set by hand on the next line.
    CMenuContentsDlg dialog(IDD_MENU_CONTENTS, menu->GetMainPopup(), 0, "", "");
    dialog.m_pDoc = &doc;
    doc.SetModifiedFlag(0);
    driver.ExpectDialog(IDD_MENU_CONTENTS, [&](HWND w) {
        EXPECT_TRUE(dialog.CanEdit() && dialog.CanDelete());
        // The single entry is selected from the start and can be edited or deleted, but it has no
        // neighbour to change places with.
        EXPECT_FALSE(dialog.CanMoveUp() || dialog.CanMoveDown());
        // OK with both fields untouched must not mark the document as modified.
        driver.ExpectDialog(IDD_MENU_ITEM_TEXT, [](HWND text) { ClickButton(GetDlgItem(text, platform::IDOK)); });
        ClickButton(GetDlgItem(w, IDC_MC_EDIT));
        EXPECT_FALSE(doc.IsModified());
        // The close box refused first: what it read stays unread for Escape.
        SendMessage(GetDlgItem(w, IDC_MC_ORIENTATION), platform::CB_SETCURSEL, 1, 0);
        SetWindowText(GetDlgItem(w, IDC_MC_WIDTH), "5");
        driver.ExpectMessage("an integer between 10 and 500.", platform::IDOK);
        SendMessage(w, platform::WM_CLOSE, 0, 0);
        EXPECT_TRUE(platform::IsWindowVisible(w));
        Command(w, platform::IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), platform::IDCANCEL);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    // The refused attempt had 5 and 1 in the controls; the fields still hold the 80 and 0 the
    // dialog began with.
    EXPECT_EQ(dialog.m_nItemWidth, 80);
    EXPECT_EQ(dialog.m_nOrientation, 0);
    EXPECT_EQ(dialog.m_bChanged, 0);
}

TEST_F(MenuContentsTest, PagesAndTheirNumberColourReachTheSavedPaneAndItsScript)
{
    auto* pane = Place<CShapeScrollPane, CScrollPaneByFrame>("pane");
    pane->SetComponentVersion(1);
    pane->SetKindValue("$mp$", "1");
    auto image = std::make_unique<CContentPage>();
    image->SetKindAndText(6, "Logo");
    pane->AddContentPage(std::move(image));
    std::vector<std::string> before, afterDelete;
    driver.ExpectDialog(IDD_MULTIPAGE, [&](HWND w) {
        before = Lines(GetDlgItem(w, IDC_MC_LIST));
        driver.ExpectDialog(IDD_CONTENT_PAGE, [](HWND page) {
            SendMessage(GetDlgItem(page, IDC_CP_KIND), platform::CB_SETCURSEL, 1, 0);
            SetWindowText(GetDlgItem(page, IDC_CP_TEXT), "<b>Second</b>");
            ClickButton(GetDlgItem(page, platform::IDOK));
        });
        ClickButton(GetDlgItem(w, IDC_MC_ADD));
        driver.ExpectDialog(IDD_CONTENT_PAGE, [](HWND page) { ClickButton(GetDlgItem(page, platform::IDCANCEL)); });
        ClickButton(GetDlgItem(w, IDC_MC_ADD));
        // Moves the html page, which shows that the selection was still on it after the cancelled
        // addition.
        ClickButton(GetDlgItem(w, IDC_MC_UP));
        // The options' swatch opens the colour chooser.
        driver.ExpectDialog(IDD_MULTIPAGE_OPTIONS, [&](HWND options) {
            // The third dialog down: page list, options, colour chooser. The chooser has to be
            // confirmed first and the options after it, or the colour would not reach the pane.
            driver.ExpectDialog(IDD_COLOR_OPTION, [](HWND chooser) {
                SetWindowText(Find(chooser, IDC_FILL_RED), "0");
                SetWindowText(Find(chooser, IDC_FILL_GREEN), "0");
                SetWindowText(Find(chooser, IDC_FILL_BLUE), "255");
                SendMessage(chooser, platform::WM_COMMAND, platform::IDOK, 0);
            });
            ClickButton(GetDlgItem(options, IDC_MP_COLOUR));
            ClickButton(GetDlgItem(options, platform::IDOK));
        });
        ClickButton(GetDlgItem(w, IDC_MP_OPTIONS));
        Select(w, 1);
        ClickButton(GetDlgItem(w, IDC_MC_DELETE));
        afterDelete = Lines(GetDlgItem(w, IDC_MC_LIST));
        SendMessage(w, platform::WM_CLOSE, 0, 0);
    });
    frame.RunCommand(821);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    EXPECT_EQ(before, std::vector<std::string>{"symbol image"});
    EXPECT_EQ(afterDelete, std::vector<std::string>{"html"});

    CZevDoc reopened;
    const CShapeScrollPane* kept = Reopened<CShapeScrollPane>(reopened, "pane");
    ASSERT_NE(kept, nullptr);
    // Fatal, because page 0 is read next.
    ASSERT_EQ(kept->GetPageCount(), 1);
    EXPECT_EQ(kept->GetPage(0)->GetKind(), 1);
    EXPECT_EQ(kept->GetPage(0)->GetText(), "<b>Second</b>");
    // The number keeps blue in its high byte and red in its low one, so red 0, green 0, blue 255
    // is 0xff0000. The script writes red first, and the same colour appears there as 0x0000ff.
    EXPECT_EQ(kept->GetPageNumberColor(), 0xff0000u);
    std::string script;
    kept->BuildAS2ClipEventScript(script, 200, 100);
    EXPECT_NE(script.find(",0x0000ff];"), std::string::npos) << script;
    EXPECT_NE(script.find("setContent(1,\"<b>Second</b>\""), std::string::npos) << script;
}

// Uses a pane that is not placed in the document. Its only page is selected when the dialog opens;
// deleting it takes m_nSel from 0 to -1 and the four buttons that need a page go grey.
TEST_F(MenuContentsTest, DeletingTheOnlyPageLeavesNothingToEditOrMove)
{
    // Declared before the dialog, which holds a pointer to it, so the pane is destroyed last.
    CShapeScrollPane pane("pane");
    pane.AddContentPage(std::make_unique<CContentPage>());
    CMultiPageDlg dialog(&pane, &doc);
    driver.ExpectDialog(IDD_MULTIPAGE, [&](HWND w) {
        EXPECT_EQ(dialog.m_nSel, 0);
        ClickButton(GetDlgItem(w, IDC_MC_DELETE));
        EXPECT_TRUE(Lines(GetDlgItem(w, IDC_MC_LIST)).empty());
        EXPECT_EQ(dialog.m_nSel, -1);
        for (int id : {IDC_MC_EDIT, IDC_MC_DELETE, IDC_MC_UP, IDC_MC_DOWN})
            EXPECT_FALSE(platform::IsWindowEnabled(GetDlgItem(w, id))) << id;
        SendMessage(w, platform::WM_CLOSE, 0, 0);
    });
    dialog.DoModal();
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    EXPECT_EQ(pane.GetPageCount(), 0);
}

}  // namespace menu_contents_test
