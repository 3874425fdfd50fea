// "Content of ...": a jQuery Mobile group's widgets added, ordered, renamed
// and deleted in the editor, each at once on the group; the add menu by the
// group's kind; the widget's own property window whose rows reach the
// widget and not the stage's selection; and the main window's content row,
// whose whole session is one undo step.
#include "html5export.h"
#include "AppTestSupport.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/JQueryGroupWidgets.h"
#include "app/MainFrame.h"
#include "app/PropertiesDlg.h"
#include "document/ZevDoc.h"
#include "jquerygroup.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "properties/PropertyList.h"

namespace {


// The constructor leaves an empty toolbar and an empty list view in the current key frame, with
// nothing selected. A test then opens the editor on one of these groups, or on a group it makes
// itself, and reads the result back from the group's children, not from the editor alone.
class JQueryGroupWidgetsTest : public AppTest {
protected:
    JQueryGroupWidgetsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        Shown().DeselectShapes();
        toolbar = AddGroup<CShapeJQueryToolbar, CJQueryToolbarShapeGroup>("bar");
        list = AddGroup<CShapeJQueryListView, CJQueryListViewShapeGroup>("fruit");
    }
    // The editor holds pointers to the frame and to a group, so it goes first, before the
    // application lets go of the frame. The working directory is put back last, to what it was
    // before the constructor's body ran.
    ~JQueryGroupWidgetsTest() override
    {
        editor.reset();
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }

    // Definition is the shared shape registered with the movie, Record its placement in the key
    // frame; the two must be of the same kind, as in CShapeJQueryToolbar with
    // CJQueryToolbarShapeGroup. The record is returned because the widgets hang on it as children.
    template <class Definition, class Record> ShapeByFrame* AddGroup(const char* name)
    {
        auto* group = new Definition(name);
        group->LoadWidgetDefinition();
        doc.CurrentMovie().AddShapeParent(group);
        auto* record = new Record;
        record->SetShape(group);
        record->m_Height = 45;
        Shown().AddShape(record);
        return record;
    }
    CVKeyFrame& Shown() { return *doc.GetKeyFrame(frame.State().m_CurrentFrame); }

    void Open(ShapeByFrame* group)
    {
        // A second call builds the new editor before the old one is destroyed, since the
        // assignment comes after make_unique. A failed ASSERT_TRUE leaves this method only, and
        // the calling test runs on.
        editor = std::make_unique<CJQueryGroupWidgets>(group, &frame);
        ASSERT_TRUE(editor->Create(IDD_JQUERY_GROUP_WIDGETS));
        editor->ShowWindow(platform::SW_SHOW);
    }
    // "add", the menu's entry, the caption typed into the question (none:
    // the question is cancelled).
    void Add(unsigned command, const char* caption, const char* refusal = nullptr)
    {
        // The expected window must be registered before the click that opens it. There are three
        // cases: with a refusal a message box is expected and no question, a navbar is added with
        // no window at all, and other kinds ask for their caption.
        platform::DialogDriver driver;
        if (refusal)
            driver.ExpectMessage(refusal, platform::IDOK);
        else if (command != ID_GROUP_ADD_NAVBAR)
            driver.ExpectDialog(IDD_JQUERY_WIDGET_TEXT, [caption](platform::HWND prompt) {
                if (!caption) {
                    platform::ClickButton(platform::GetDlgItem(prompt, platform::IDCANCEL));
                    return;
                }
                platform::SetWindowText(platform::GetDlgItem(prompt, IDC_WIDGET_TEXT), caption);
                platform::ClickButton(platform::GetDlgItem(prompt, platform::IDOK));
            });
        // This hook answers in place of the popup menu and also checks that the wanted entry was
        // offered. The command is captured by value because the editor keeps the function after
        // this call has ended.
        editor->m_ChooseAdd = [command](const std::vector<unsigned>& offered) {
            EXPECT_NE(std::find(offered.begin(), offered.end(), command), offered.end());
            return command;
        };
        Click(IDC_GROUP_WIDGET_ADD);
        EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    }
    // The queue is emptied before returning, so a check after the click also sees work that the
    // click merely posted.
    void Click(int id)
    {
        platform::ClickButton(platform::GetDlgItem(editor->m_hWnd, id));
        platform::PumpPostedMessages();
    }
    bool Enabled(int id) { return platform::IsWindowEnabled(platform::GetDlgItem(editor->m_hWnd, id)); }
    // The captions come from the group's children in their stored order, so comparing the whole
    // vector checks order, number and text at once.
    static std::vector<std::string> Captions(const ShapeByFrame& group)
    {
        std::vector<std::string> out;
        for (int i = 0; i < group.GetChildCount(); ++i) {
            std::string text;
            group.GetChildAt(i)->GetShape()->GetText(text);
            out.push_back(text);
        }
        return out;
    }

    // Member order matters here: the directory is noted before the document and frame exist, and
    // on destruction the frame goes before the document it shows.
    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
    ShapeByFrame* toolbar = nullptr;
    ShapeByFrame* list = nullptr;
    std::unique_ptr<CJQueryGroupWidgets> editor;
};

TEST_F(JQueryGroupWidgetsTest, TheAddMenuOffersWhatTheGroupsKindHolds)
{
    // The fixture has no container or navbar, so these two are made here to cover the remaining
    // kinds.
    auto* container = AddGroup<CShapeJQueryContainer, CJQueryContainerShapeGroup>("sizes");
    auto* navbar = AddGroup<CShapeJQueryNavbar, CJQueryNavbarShapeGroup>("nav");
    const std::vector<std::pair<ShapeByFrame*, std::vector<unsigned>>> cases = {
        {toolbar, {ID_GROUP_ADD_BUTTON, ID_GROUP_ADD_TEXT, ID_GROUP_ADD_NAVBAR}},
        {list, {ID_GROUP_ADD_BUTTON}},
        {navbar, {ID_GROUP_ADD_BUTTON}},
        {container, {ID_GROUP_ADD_BUTTON, ID_GROUP_ADD_CHECK_BOX, ID_GROUP_ADD_RADIO_BOX, ID_GROUP_ADD_TEXT,
                     ID_GROUP_ADD_TEXT_INPUT}},
    };
    for (const auto& [group, offered] : cases) {
        // The loop opens a fresh editor for each group. The comparison is of whole vectors, so an
        // entry too many or in another place fails as well as a missing one.
        Open(group);
        EXPECT_EQ(editor->AddCommands(), offered) << group->GetShape()->GetRuntimeClass();
    }
}

TEST_F(JQueryGroupWidgetsTest, AnEmptyGroupOffersOnlyAdd)
{
    Open(toolbar);
    EXPECT_EQ(platform::GetWindowText(editor->m_hWnd), "Content of Toolbar bar");
    // -1 stands for no selection, which is why the four buttons below, which need a selected
    // widget, are disabled.
    EXPECT_EQ(editor->m_nSelection, -1);
    EXPECT_TRUE(Enabled(IDC_GROUP_WIDGET_ADD));
    for (int id : {IDC_GROUP_WIDGET_EDIT, IDC_GROUP_WIDGET_DELETE, IDC_GROUP_WIDGET_UP, IDC_GROUP_WIDGET_DOWN})
        EXPECT_FALSE(Enabled(id)) << id;
}

TEST_F(JQueryGroupWidgetsTest, WidgetsAddedMovedAndDeletedChangeTheGroupAtOnce)
{
    Open(toolbar);
    Add(ID_GROUP_ADD_BUTTON, "Back");
    Add(ID_GROUP_ADD_TEXT, "Title");
    Add(ID_GROUP_ADD_BUTTON, nullptr);  // the question cancelled: nothing added
    Add(ID_GROUP_ADD_BUTTON, "Home");
    // The cancelled question leaves no blank entry between Title and Home: four calls give three
    // widgets.
    EXPECT_EQ(Captions(*toolbar), (std::vector<std::string>{"Back", "Title", "Home"}));
    EXPECT_EQ(editor->ListedLabels().size(), 3u);
    // The newest widget becomes the selected one, so after three additions the index is 2.
    EXPECT_EQ(editor->m_nSelection, 2);
    EXPECT_TRUE(toolbar->GetChildAt(0)->GetShape()->IsToolbarItem());
    EXPECT_TRUE(doc.IsModified());

    // A second navbar is refused.
    Add(ID_GROUP_ADD_NAVBAR, nullptr);
    // Three captioned widgets and the navbar make four. The ASSERT guards the child at index 3
    // that is read next.
    ASSERT_EQ(toolbar->GetChildCount(), 4);
    EXPECT_TRUE(toolbar->GetChildAt(3)->IsJQueryNavbar());
    Add(ID_GROUP_ADD_NAVBAR, nullptr, "Toolbar already has a Navbar");
    EXPECT_EQ(toolbar->GetChildCount(), 4);
    Click(IDC_GROUP_WIDGET_DELETE);  // the navbar, the selected last entry
    // Deleting moves the selection to the entry before: index 3 goes and 2, Home, is selected. The
    // two moves up below start from there.
    EXPECT_EQ(editor->m_nSelection, 2);

    // Down on the last does nothing; up moves the widget and its selection.
    EXPECT_FALSE(Enabled(IDC_GROUP_WIDGET_DOWN));
    // The first click turns Back, Title, Home into Back, Home, Title and the second gives Home,
    // Back, Title. The selection goes with the widget from 2 through 1 to 0, where moving up is no
    // longer offered.
    Click(IDC_GROUP_WIDGET_UP);
    Click(IDC_GROUP_WIDGET_UP);
    EXPECT_EQ(Captions(*toolbar), (std::vector<std::string>{"Home", "Back", "Title"}));
    EXPECT_EQ(editor->m_nSelection, 0);
    EXPECT_FALSE(Enabled(IDC_GROUP_WIDGET_UP));
    EXPECT_EQ(editor->ListedLabels()[0].find("Home") != std::string::npos, true) << editor->ListedLabels()[0];

    // Deleting the first leaves no selection.
    Click(IDC_GROUP_WIDGET_DELETE);
    EXPECT_EQ(Captions(*toolbar), (std::vector<std::string>{"Back", "Title"}));
    // The same step back as for the navbar, from 0 to -1, though two widgets remain. Nothing is
    // then left for Delete to act on.
    EXPECT_EQ(editor->m_nSelection, -1);
    EXPECT_FALSE(Enabled(IDC_GROUP_WIDGET_DELETE));
}

TEST_F(JQueryGroupWidgetsTest, TheWidgetsWindowChangesTheWidgetNotTheStagesSelection)
{
    // A button selected on the stage, which the child's rows must not reach.
    auto* stageButton = new CShapeJQueryButton("stage");
    stageButton->LoadWidgetDefinition();
    doc.CurrentMovie().AddShapeParent(stageButton);
    auto* stageRecord = new CJQueryButtonByFrame;
    stageRecord->SetShape(stageButton);
    // This is the state that would draw a change to the wrong widget: the stage has a selected
    // button of the very kind whose window is about to open.
    stageRecord->m_Selected = 1;
    Shown().AddShape(stageRecord);

    Open(toolbar);
    Add(ID_GROUP_ADD_BUTTON, "Back");
    // Adding a widget opens its property window without a further click. The class name shows that
    // the window was chosen by the widget's kind.
    CPropertiesDlg* window = editor->m_pPropertyWindow.get();
    ASSERT_NE(window, nullptr);
    EXPECT_STREQ(window->ClassName(), "CJQueryButtonPropertiesDlg");
    ASSERT_NE(editor->m_pTitleWindow, nullptr) << "the window's caption bar is made with it";
    EXPECT_FALSE(platform::IsWindowVisible(editor->m_pTitleWindow->m_hWnd));
    EXPECT_EQ(toolbar->GetChildAt(0)->GetShape()->m_SoleToolbarButton, 1) << "the toolbar's only button";
    auto* back = static_cast<CShapeJQuery*>(toolbar->GetChildAt(0)->GetShape());
    EXPECT_FALSE(toolbar->GetChildAt(0)->IsSelected()) << "the forced selection is taken back";

    // A choice row and a Boolean row of the child's window.
    properties::CPropertyList& all = *window->GetAllList();
    // Labels are compared whole, including the two leading spaces of the indented rows. For an
    // unknown label the failure is recorded and the first row is returned, since a reference has
    // to be given.
    auto row = [&](const char* label) -> properties::CPropertyItem& {
        for (int i = 0; i < all.GetItemCount(); ++i)
            if (all.GetItem(i)->m_strLabel == label)
                return *all.GetItem(i);
        ADD_FAILURE() << "no row " << label;
        return *all.GetItem(0);
    };
    // The stage button's values are noted before any row is touched, so the later comparison does
    // not depend on what the defaults are.
    std::string before, beforeIcon;
    stageButton->GetAttribute("data-mini", before);
    stageButton->GetAttribute("data-icon", beforeIcon);
    // SetCurSel makes the pick and Activate applies it. Index 3 of the icon choices is arrow-r; in
    // a Boolean row index 0 is true.
    row("  Icon").SetCurSel(3);
    row("  Icon").Activate();
    platform::PumpPostedMessages();
    row("  Mini").SetCurSel(0);
    row("  Mini").Activate();
    platform::PumpPostedMessages();
    std::string icon, mini, stageIcon, stageMini;
    back->GetAttribute("data-icon", icon);
    back->GetAttribute("data-mini", mini);
    stageButton->GetAttribute("data-icon", stageIcon);
    stageButton->GetAttribute("data-mini", stageMini);
    EXPECT_EQ(icon, "arrow-r");
    EXPECT_EQ(mini, "true");
    EXPECT_EQ(stageIcon, beforeIcon);
    EXPECT_EQ(stageMini, before);
    ASSERT_NE(editor->m_pPropertyWindow, nullptr) << "the window stays for its kind";

    // The caption row asks again; the list shows the new caption.
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_JQUERY_WIDGET_TEXT, [](platform::HWND prompt) {
        EXPECT_EQ(platform::GetWindowText(prompt), "Button Label");
        EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(prompt, IDC_WIDGET_TEXT)), "Back");
        platform::SetWindowText(platform::GetDlgItem(prompt, IDC_WIDGET_TEXT), "Return");
        platform::ClickButton(platform::GetDlgItem(prompt, platform::IDOK));
    });
    // The command is posted, not sent, so the question opens while the queue is pumped on the next
    // line. Its script therefore has to be registered by now.
    platform::PostMessage(editor->m_hWnd, platform::WM_COMMAND, 6220, 0);
    platform::PumpPostedMessages();
    EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    EXPECT_EQ(Captions(*toolbar), std::vector<std::string>{"Return"});
    EXPECT_NE(editor->ListedLabels().at(0).find("Return"), std::string::npos) << editor->ListedLabels().at(0);

    // A second button is not the only one; a list view's button never is.
    Add(ID_GROUP_ADD_BUTTON, "Home");
    EXPECT_EQ(toolbar->GetChildAt(1)->GetShape()->m_SoleToolbarButton, 0);
    // Any list operation closes the window first; so does its close box.
    Click(IDC_GROUP_WIDGET_UP);
    EXPECT_EQ(editor->m_pPropertyWindow, nullptr);
    EXPECT_EQ(editor->m_pTitleWindow, nullptr) << "and goes with it";
    Open(list);
    Add(ID_GROUP_ADD_BUTTON, "Apple");
    EXPECT_EQ(list->GetChildAt(0)->GetShape()->m_SoleToolbarButton, 0);
    ASSERT_NE(editor->m_pPropertyWindow, nullptr);
    // Here the window is closed from its own side. The editor must drop its pointer then too, and
    // not just when one of its buttons is used.
    platform::SendMessage(editor->m_pPropertyWindow->m_hWnd, platform::WM_CLOSE, 0, 0);
    platform::PumpPostedMessages();
    EXPECT_EQ(editor->m_pPropertyWindow, nullptr);
}

// The content row of the group's window: every change of the session is one
// step of Ctrl+Z, a session that changed nothing leaves none, and the new
// order is what the saved document keeps.
TEST_F(JQueryGroupWidgetsTest, TheContentRowsSessionIsOneUndoStepAndIsSaved)
{
    // The editor is opened anew for the second caption, so Pear is appended to a group that
    // already has a child.
    for (const char* caption : {"Apple", "Pear"}) {
        Open(list);
        Add(ID_GROUP_ADD_BUTTON, caption);
    }
    editor.reset();
    // The constructor cleared the selection, so the list is selected by hand before the content
    // command is run on it.
    list->m_Selected = 1;
    // The count is taken after the preparations; what the sessions add is measured against it.
    const int steps = Shown().GetModifiedFrameCount();
    // One script step is made per click, plus a last one that closes the dialog: an empty list
    // gives one step, a single click two. The steps are registered before the command runs,
    // because the dialog is worked while it is open.
    auto session = [&](std::vector<int> clicks) {
        platform::DialogDriver driver;
        std::vector<platform::DialogDriver::Script> script;
        for (int id : clicks)
            script.push_back([id](platform::HWND dialog) { platform::ClickButton(platform::GetDlgItem(dialog, id)); });
        script.push_back([](platform::HWND dialog) { platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDCANCEL, 0); });
        driver.ExpectDialog(IDD_JQUERY_GROUP_WIDGETS, script);
        frame.RunCommand(6225);
        platform::PumpPostedMessages();
        EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    };
    // The list is looked up among the frame's current shapes and not through the fixture's
    // pointer, so the checks read what the frame holds after a session or an undo.
    auto shownList = [&]() -> ShapeByFrame& {
        for (ShapeByFrame* record : Shown().CurrentShapes())
            if (record->IsJQueryListView())
                return *record;
        ADD_FAILURE() << "no list view";
        return *list;
    };
    session({});
    EXPECT_EQ(Shown().GetModifiedFrameCount(), steps) << "nothing changed, no step";
    session({IDC_GROUP_WIDGET_DOWN});
    EXPECT_EQ(Captions(shownList()), (std::vector<std::string>{"Pear", "Apple"}));
    EXPECT_EQ(Shown().GetModifiedFrameCount(), steps + 1);

    const std::filesystem::path saved = scratch.Path() / "content.zev";
    // Saving comes before the undo. The file must then hold Pear, Apple while the open document
    // goes back to Apple, Pear, which tells the two apart.
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    ASSERT_TRUE(Shown().Undo(1));
    EXPECT_EQ(Captions(shownList()), (std::vector<std::string>{"Apple", "Pear"}));

    CZevDoc reopened;
    ASSERT_EQ(reopened.OnOpenDocument(saved), 1);
    const CVKeyFrame* first = reopened.GetKeyFrame(frame.State().m_CurrentFrame);
    ASSERT_NE(first, nullptr);
    const ShapeByFrame* kept = nullptr;
    for (ShapeByFrame* record : first->CurrentShapes())
        if (record->IsJQueryListView())
            kept = record;
    ASSERT_NE(kept, nullptr);
    EXPECT_EQ(Captions(*kept), (std::vector<std::string>{"Pear", "Apple"}));
    // The order alone could survive with children of a plainer kind, so the reopened child is also
    // asked whether it is still a list view item.
    EXPECT_TRUE(kept->GetChildAt(0)->GetShape()->IsListViewItem());
}

}  // namespace
