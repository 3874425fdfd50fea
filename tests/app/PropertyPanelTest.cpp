// The property window as the main window keeps it: a new style rebuilds it,
// widgets of several kinds keep the widget window, and the editor rows that
// start from or change the selected object ("Line style...", "Tree items").
#include "AppTestSupport.h"

#include <filesystem>
#include <string>
#include <vector>

#include "resource.h"
#include "valuedialogs.h"
#include "app/MainFrame.h"
#include "app/PropertiesDlg.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "properties/PropertyPages.h"
#include "swfstatistics.h"

namespace {

using platform::HWND;

// The tests hand these numbers straight to RunCommand, so they reach the two commands without
// opening the window or clicking a row.
constexpr platform::UINT kLineStyle = 943;
constexpr platform::UINT kTreeItems = 6195;

// Each test gets its own document and main window with the steps document open and no shape
// selected. A test then selects by setting m_Selected on a record, through Place or by hand, and
// drives the window through frame.
class PropertyPanelTest : public AppTest {
protected:
    PropertyPanelTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        // Clears whatever selection the opened document brings, so the window's contents depend
        // only on what a test selects itself.
        Shown().DeselectShapes();
    }
    ~PropertyPanelTest() override
    {
        // This body runs before the members are destroyed, so app lets go of the pointer while
        // frame is still alive and is not left with a dangling one.
        app.SetMainFrame(nullptr);
        // The working directory belongs to the whole process, so a change left behind here would
        // reach the tests that run later.
        std::filesystem::current_path(cwd_);
    }
    // Looked up again at each call, so it follows m_CurrentFrame. The result is dereferenced
    // unchecked, so the current frame number must name an existing key frame.
    CVKeyFrame& Shown() { return *doc.GetKeyFrame(frame.State().m_CurrentFrame); }
    // Puts a new object on the shown key frame in two parts: the definition goes into the movie,
    // and a 120 by 40 record that points to it goes into the frame. The definition is returned,
    // not the record. Earlier selections are left alone, so repeated calls with true build up a
    // multiple selection.
    template <class Definition, class Record>
    Definition* Place(const char* name, bool selected)
    {
        auto* definition = new Definition(name);
        doc.CurrentMovie().AddShapeParent(definition);
        auto* record = new Record;
        record->SetShape(definition);
        record->m_Width = 120;
        record->m_Height = 40;
        record->m_Selected = selected ? 1 : 0;
        Shown().AddShape(record);
        // The window's state holds this flag apart from the records' m_Selected, so both have to
        // be set. Tests that select a record by hand set it too.
        frame.State().m_bShapesSelected = 1;
        return definition;
    }
    // The root's element labels, two blanks a level.
    static void Labels(const CTreeComponentTreeItem* item, int depth, std::vector<std::string>& out)
    {
        // The root is at depth 0 and gets no blanks; its child "Fruit" at depth 1 becomes "
        // Fruit". Nesting therefore shows in a flat list that can be compared in one go.
        out.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + item->GetLabel());
        for (int i = 0; i < item->GetChildCount(); ++i)
            Labels(item->GetChildAt(i), depth + 1, out);
    }
    // A tree without a root gives an empty list rather than a null access.
    static std::vector<std::string> Labels(const CShapeTree& tree)
    {
        std::vector<std::string> out;
        if (tree.GetTreeRoot())
            Labels(tree.GetTreeRoot(), 0, out);
        return out;
    }

    // Members are built in this order and destroyed in reverse. The directory is recorded before
    // the constructor body opens the document, and frame goes away before doc, which it shows.
    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(PropertyPanelTest, ANewStyleRebuildsTheOpenWindow)
{
    Place<CShapePushButton, CPushButtonByFrame>("push", true);
    frame.SwitchStyle(ID_STYLE_HTML5);
    frame.OpenPropertiesPanel();
    ASSERT_NE(frame.GetPropertiesPanel(), nullptr);
    ASSERT_EQ(frame.GetPropertiesPanel()->Context().style, kStyleHtml5);

    // The switch is followed by an explicit update, since no idle loop runs in the test to do it.
    frame.SwitchStyle(ID_STYLE_JQUERY);
    frame.UpdatePropertiesPanel();
    // Fetched again because the rebuild may have replaced the window. A new window could land at
    // the old address, so the style in Context() is the evidence of a rebuild, not a changed
    // pointer.
    CPropertiesDlg* panel = frame.GetPropertiesPanel();
    ASSERT_NE(panel, nullptr) << "the window stays open";
    EXPECT_EQ(panel->Context().style, kStyleJQuery) << "built again for the new style";
    EXPECT_STREQ(panel->ClassName(), "CPushButtonPropertiesDlg");
    // With nothing changed the pointer must stay the same; otherwise each idle update would build
    // the window anew.
    frame.UpdatePropertiesPanel();
    EXPECT_EQ(frame.GetPropertiesPanel(), panel) << "the same style keeps the window";
}

// A move is remembered at once, as the client area's place less 24: the
// next window opens there even if this one is never closed.
TEST_F(PropertyPanelTest, AMovedWindowsPlaceIsKeptAtOnce)
{
    frame.OpenPropertiesPanel();
    CPropertiesDlg* panel = frame.GetPropertiesPanel();
    ASSERT_NE(panel, nullptr);
    // The flags make the call ignore the null window and the zero size, so only the position
    // changes.
    platform::SetWindowPos(panel->m_hWnd, nullptr, 140, 260, 0, 0,
                           platform::SWP_NOSIZE | platform::SWP_NOZORDER | platform::SWP_NOACTIVATE);
    // 140 and 260 place the outer window, while the settings are based on the client area, which
    // may lie further in because of the border and caption. The expected values are therefore
    // measured: a client top of 290 would be stored as 266, and x is stored unchanged.
    const platform::POINT client = platform::ClientToScreen(panel->m_hWnd, platform::POINT{0, 0});
    EXPECT_EQ(app.Settings().nXPropertyDlg, client.x);
    EXPECT_EQ(app.Settings().nYPropertyDlg, client.y - 24) << "the client area's top, less 24";
}

TEST_F(PropertyPanelTest, WidgetsOfSeveralKindsKeepTheWidgetWindow)
{
    auto* button = Place<CShapeJQueryButton, CJQueryButtonByFrame>("go", true);
    button->LoadWidgetDefinition();
    frame.OpenPropertiesPanel();
    CPropertiesDlg* panel = frame.GetPropertiesPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_STREQ(panel->ClassName(), "CJQueryButtonPropertiesDlg");

    // The button stays selected, so the selection now holds two widgets of different kinds.
    auto* box = Place<CShapeJQueryCheckBox, CJQueryCheckBoxByFrame>("tick", true);
    box->LoadWidgetDefinition();
    frame.UpdatePropertiesPanel();
    EXPECT_EQ(frame.GetPropertiesPanel(), panel) << "a check box added to the selection keeps the button's window";

    // Opened for that selection, the window is the empty one; anything not
    // a widget in the selection ends the rule.
    frame.ClosePropertiesPanel();
    // The same two widgets are still selected, yet the outcome differs: a window already open is
    // kept, but one opened afresh finds no single kind to show.
    frame.OpenPropertiesPanel();
    ASSERT_NE(frame.GetPropertiesPanel(), nullptr);
    EXPECT_STREQ(frame.GetPropertiesPanel()->ClassName(), "CEmptyPropertiesDlg");
    frame.ClosePropertiesPanel();
    Shown().DeselectShapes();
    button->LoadWidgetDefinition();
    Place<CShapeJQueryButton, CJQueryButtonByFrame>("back", true)->LoadWidgetDefinition();
    frame.OpenPropertiesPanel();
    ASSERT_STREQ(frame.GetPropertiesPanel()->ClassName(), "CJQueryButtonPropertiesDlg");
    // A push button is not a jQuery widget, so this time the update replaces the open window
    // instead of keeping it.
    Place<CShapePushButton, CPushButtonByFrame>("push", true);
    frame.UpdatePropertiesPanel();
    EXPECT_STREQ(frame.GetPropertiesPanel()->ClassName(), "CEmptyPropertiesDlg");
}

TEST_F(PropertyPanelTest, LineStyleStartsFromTheSelectedShape)
{
    ShapeWVByFrame* shape = nullptr;
    // The loop runs through all records but keeps the first drawn one, because the test on shape
    // blocks later matches.
    for (ShapeByFrame* record : Shown().CurrentShapes())
        if (auto* drawn = dynamic_cast<ShapeWVByFrame*>(record); drawn && !shape)
            shape = drawn;
    ASSERT_NE(shape, nullptr) << "steps.zev has a drawn shape";
    // The shape gets 2 and 5, the drawing's state below 0 and 2. Had the dialog started from the
    // state, the lists would show 0 and 2 - 2 = 0 instead of 2 and 5 - 2 = 3.
    shape->SetBos(2);
    shape->SetT2(5);
    shape->m_Selected = 1;
    frame.State().m_bShapesSelected = 1;
    frame.State().m_BorderStyle = 0;
    frame.State().m_BorderT2 = 2;

    // No list selection expected here is -1, so a dialog that never opened fails the checks below.
    int style = -1, widest = -1;
    {
        platform::DialogDriver driver;
        // The script is registered before the command runs, because RunCommand does not return
        // until the modal dialog has closed. It reads the lists first, while the controls still
        // exist, and then ends the dialog itself.
        driver.ExpectDialog(IDD_LINE_STYLE, [&](HWND dialog) {
            style = platform::GetListSelection(platform::GetDlgItem(dialog, IDC_LINE_STYLE_LIST));
            widest = platform::GetListSelection(platform::GetDlgItem(dialog, IDC_WIDEST_WIDTH_LIST));
            platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDCANCEL, 0);
        });
        frame.RunCommand(kLineStyle);
        // Comparing with an empty vector prints the failure texts themselves when the check fails.
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    }
    EXPECT_EQ(style, 2) << "the shape's line style, not the drawing's";
    EXPECT_EQ(widest, 3) << "its end count 5, the list counting from 2";
    EXPECT_EQ(shape->GetBos(), 2) << "Cancel changes nothing";

    // OK applies it as one step, listed under the easing change's label.
    {
        platform::DialogDriver driver;
        // Nothing is changed before OK, and a step is still expected.
        driver.ExpectDialog(IDD_LINE_STYLE, [&](HWND dialog) {
            platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDOK, 0);
        });
        frame.RunCommand(kLineStyle);
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    }
    ASSERT_NE(Shown().GetCurrentModifiedFrame(), nullptr);
    EXPECT_EQ(Shown().GetCurrentModifiedFrame()->m_Label.str(), "Easing");
}

// The Masking depth row posts 611 with what was typed; an empty row is 0.
TEST_F(PropertyPanelTest, TheMaskingDepthRowSetsTheSelectedMasksDepth)
{
    ShapeWVByFrame* shape = nullptr;
    for (ShapeByFrame* record : Shown().CurrentShapes())
        if (auto* drawn = dynamic_cast<ShapeWVByFrame*>(record); drawn && !shape)
            shape = drawn;
    ASSERT_NE(shape, nullptr) << "steps.zev has a drawn shape";
    // Mask flag and depth belong to the definition, reached through GetShape(), while the
    // selection belongs to the record. Depth starts at 1, so both 3 and 0 below are real changes.
    shape->GetShape()->SetIsMask(1);
    shape->GetShape()->SetMaskDepth(1);
    shape->m_Selected = 1;
    frame.State().m_bShapesSelected = 1;
    frame.OpenPropertiesPanel();
    ASSERT_NE(frame.GetPropertiesPanel(), nullptr);
    properties::CPropertyList* list = frame.GetPropertiesPanel()->GetActivePropertyList();
    ASSERT_NE(list, nullptr);
    // Cleared after the setup, so the modified flag checked below can only come from the command.
    doc.SetModifiedFlag(0);

    // Stands in for typing: the command takes its text from the active list. The blanks around the
    // 3 must not disturb the number.
    list->m_strLastText = " 3 ";
    frame.RunCommand(CPropertiesDlg::kMaskDepthCommand);
    EXPECT_EQ(shape->GetShape()->GetMaskDepth(), 3);
    EXPECT_TRUE(doc.IsModified());
    list->m_strLastText = "";
    frame.RunCommand(CPropertiesDlg::kMaskDepthCommand);
    EXPECT_EQ(shape->GetShape()->GetMaskDepth(), 0);
}

// A number typed into a row and left for another tab is what the row
// applies, not the other tab's last text.
TEST_F(PropertyPanelTest, ANumberTypedThenLeftForAnotherTabIsApplied)
{
    ShapeWVByFrame* shape = nullptr;
    for (ShapeByFrame* record : Shown().CurrentShapes())
        if (auto* drawn = dynamic_cast<ShapeWVByFrame*>(record); drawn && !shape)
            shape = drawn;
    ASSERT_NE(shape, nullptr) << "steps.zev has a drawn shape";
    shape->GetShape()->SetIsMask(1);
    shape->GetShape()->SetMaskDepth(1);
    shape->m_Selected = 1;
    frame.State().m_bShapesSelected = 1;
    frame.OpenPropertiesPanel();
    CPropertiesDlg* panel = frame.GetPropertiesPanel();
    ASSERT_NE(panel, nullptr);
    properties::CPropertiesPropSheet* sheet = panel->GetPropertySheet();
    ASSERT_TRUE(sheet && sheet->m_hWnd);
    // Fetched while the first tab is active; the pointer goes on naming that tab's list after the
    // switch.
    properties::CPropertyList* all = panel->GetActivePropertyList();
    ASSERT_NE(all, nullptr);
    int index = -1;
    for (int i = 0; i < all->GetItemCount(); ++i)
        if (all->GetItem(i)->m_strLabel == "  Masking depth")
            index = i;
    ASSERT_GE(index, 0);
    // ShownRows() is read after scrolling, so that the row is among those shown and its rectangle
    // is current. If it were missing, rect would stay all zero and the check on its height would
    // stop the test.
    all->ScrollTo(index);
    platform::RECT rect{};
    for (const auto& shown : all->ShownRows())
        if (shown.label == "  Masking depth")
            rect = shown.rect;
    ASSERT_GT(rect.bottom, rect.top);
    // Clicks 10 pixels in from the right edge, halfway down the row, to open the edit box over the
    // value. A row from 100 to 118 is hit at 109.
    all->SendMessage(platform::WM_LBUTTONDOWN, 0, platform::MAKELPARAM(rect.right - 10, (rect.top + rect.bottom) / 2));
    const platform::HWND edit = platform::GetDlgItem(all->m_hWnd, 1);
    ASSERT_TRUE(platform::IsWindowVisible(edit));
    platform::SetWindowText(edit, "42");
    // No Enter is sent; leaving the tab is what has to commit the 42.
    sheet->SetActivePage(1);
    // The row posts its command instead of running it at once, so without this the depth would
    // still be 1.
    platform::PumpPostedMessages();
    EXPECT_EQ(shape->GetShape()->GetMaskDepth(), 42);
}

TEST_F(PropertyPanelTest, TreeItemsAreOneStepSavedWithTheDocument)
{
    auto* tree = Place<CShapeTree, CTreeByFrame>("menu tree", true);
    // Every element is moved into its parent and the root into the tree, so the local pointers are
    // empty afterwards. Both children carry the id "1", and the test tells them apart by label.
    auto root = std::make_unique<CTreeComponentTreeItem>();
    root->SetLabelAndId("Tree", "0");
    for (const char* label : {"Fruit", "Nuts"}) {
        auto element = std::make_unique<CTreeComponentTreeItem>();
        element->SetLabelAndId(label, "1");
        root->AddChild(std::move(element));
    }
    tree->SetTreeRoot(std::move(root));
    doc.SetModifiedFlag(0);

    // Cancel at once: no change, no step.
    const bool couldUndo = Shown().CanUndo();
    {
        platform::DialogDriver driver;
        driver.ExpectDialog(IDD_TREE_CONTENTS, [](HWND dialog) {
            platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDCANCEL, 0);
        });
        frame.RunCommand(kTreeItems);
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    }
    // Compared with the state before the dialog, not with false, so a step left by the setup does
    // not matter.
    EXPECT_EQ(Shown().CanUndo(), couldUndo);
    EXPECT_FALSE(doc.IsModified());

    // Nuts selected and deleted, then OK.
    {
        platform::DialogDriver driver;
        // The two scripts run in turn on the same dialog: the first deletes and leaves it open,
        // the second closes it with OK.
        driver.ExpectDialog(IDD_TREE_CONTENTS, std::vector<platform::DialogDriver::Script>{
            [](HWND dialog) {
                HWND shown = platform::GetDlgItem(dialog, IDC_SHAPE_TREE);
                const auto top = platform::TreeGetChildren(shown, platform::TVI_ROOT);
                // A failed ASSERT leaves only this lambda. The second script can still close the
                // dialog, so the command returns.
                ASSERT_EQ(top.size(), 1u);
                // Delete acts on the selected item, so Nuts has to be selected before the button's
                // command is sent.
                for (platform::HTREEITEM item : platform::TreeGetChildren(shown, top[0]))
                    if (platform::TreeGetItemText(shown, item) == "Nuts")
                        platform::TreeSelectItem(shown, item);
                platform::SendMessage(dialog, platform::WM_COMMAND, IDC_TREE_DELETE, 0);
            },
            [](HWND dialog) { platform::SendMessage(dialog, platform::WM_COMMAND, platform::IDOK, 0); }});
        frame.RunCommand(kTreeItems);
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    }
    EXPECT_EQ(Labels(*tree), (std::vector<std::string>{"Tree", "  Fruit"}));
    EXPECT_TRUE(doc.IsModified());

    // The checks after undo and redo go on using tree, so both must change the contents of the
    // same definition and not put another object in its place.
    frame.RunCommand(editing::kCmdUndo);
    EXPECT_EQ(Labels(*tree), (std::vector<std::string>{"Tree", "  Fruit", "  Nuts"})) << "undo puts Nuts back";
    // If couldUndo was false, a second step left over would show here as true.
    EXPECT_EQ(Shown().CanUndo(), couldUndo) << "in one step";
    frame.RunCommand(editing::kCmdRedo);
    EXPECT_EQ(Labels(*tree), (std::vector<std::string>{"Tree", "  Fruit"}));

    const std::filesystem::path saved = scratch.Path() / "tree.zev";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    // A second document reads the file, so the labels come from disk and not from the tree in
    // memory. It also owns the tree that reopened points to and must outlive it. The save follows
    // the redo, so Nuts is expected to be absent.
    CZevDoc again;
    ASSERT_EQ(again.OnOpenDocument(saved), 1);
    const CShapeTree* reopened = nullptr;
    for (int i = 0; i < again.CurrentMovie().GetShapeParentCount(); ++i)
        if (auto* found = dynamic_cast<const CShapeTree*>(again.CurrentMovie().GetShapeParent(i)))
            reopened = found;
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Labels(*reopened), (std::vector<std::string>{"Tree", "  Fruit"}));
}

}  // namespace

// SWF File Statistics moving an ActionScript 3 movie to player 8: a knob,
// which has no older form, leaves the stage, and the open window stops
// showing its rows.
TEST_F(PropertyPanelTest, AVersionChangeThatTakesTheSelectionAwayEmptiesTheWindow)
{
    constexpr platform::UINT kSwfStatistics = 32977;
    constexpr int kVersion8 = 4;  // "8 - ActionScript 1.0"
    doc.m_SwfVersion = 10;
    auto* knob = Place<CShapeKnob, CKnobByFrame>("knob", true);
    knob->m_ComponentVersion = 2;
    frame.OpenPropertiesPanel();
    ASSERT_NE(frame.GetPropertiesPanel(), nullptr);
    // Copied into a string because the window may be replaced later, and because the comparison
    // below then goes by text and not by pointer.
    const std::string shownFirst = frame.GetPropertiesPanel()->ClassName();
    ASSERT_NE(shownFirst, "CEmptyPropertiesDlg");

    DialogDriver driver;
    // The dialogs nest: the first script's click opens the version dialog and the question, and
    // only when they are answered does the second script close the statistics. All answers are
    // registered before the command starts.
    driver.ExpectDialog(IDD_SWF_STATISTICS,
                        std::vector<DialogDriver::Script>{
                            [](HWND d) { platform::ClickButton(platform::GetDlgItem(d, IDC_STAT_CHANGE_VERSION)); },
                            [](HWND d) { platform::SendMessage(d, platform::WM_COMMAND, platform::IDCANCEL, 0); }});
    driver.ExpectDialog(IDD_FLASH_VERSION, [](HWND d) {
        platform::SelectListItem(platform::GetDlgItem(d, IDC_FLASH_VERSION_LIST), kVersion8);
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    driver.ExpectMessage("Change to a Flash version of 8 or earlier?", platform::IDYES);
    frame.RunCommand(kSwfStatistics);
    // The message after << is evaluated only when the check fails, so front() is never called on
    // an empty list.
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    ASSERT_EQ(doc.m_SwfVersion, 8);
    // Checked before the update, so an emptied window is known to follow from the knob's removal.
    ASSERT_EQ(Shown().FindShapeByDefinition(knob), nullptr) << "the knob left the stage";
    frame.UpdatePropertiesPanel();  // what the next idle moment does
    ASSERT_NE(frame.GetPropertiesPanel(), nullptr) << "the window stays open";
    EXPECT_STREQ(frame.GetPropertiesPanel()->ClassName(), "CEmptyPropertiesDlg");
}
