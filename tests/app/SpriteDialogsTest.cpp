// A movie clip's two dialogs on a clip of three scripts or three
// parameters: which buttons each state allows, what a delete leaves
// selected, and the values the parameter rows hand back to the clip.
#include <gtest/gtest.h>

#include "AppTestSupport.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/SpriteDialogs.h"
#include "model/action/ActionKinds.h"
#include "model/effect/Parameter.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "parameterdialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "properties/PropertyItem.h"
#include "resource.h"
#include "../common/ScratchFolder.h"
#include "spritedialogs.h"

// Named, so that the using directive stays out of the files built with this one.
namespace sprite_dialogs_test {

using namespace platform;

// A record without "$v$" reads as an empty string, so a missing value fails a comparison and does
// not crash the test.
std::string Value(const CParameter& parameter)
{
    const std::string* text = parameter.m_Record.Find("$v$");
    return text ? *text : std::string();
}

TEST(SpriteParameterColour, TextIsTheOpaqueArgbInDecimal)
{
    // A COLORREF has red in its low byte, while ARGB has blue there, so the two are swapped and an
    // alpha of FF is put on top. Red, 0x0000FF, becomes 0xFFFF0000, which is 4294901760 in
    // decimal.
    struct Case {
        std::uint32_t colorRef;
        const char* text;
    } cases[] = {
        {0x0000FF, "#4294901760"},  // pure red
        {0x00FF00, "#4278255360"},
        {0xFF0000, "#4278190335"},
        {0xFFFFFF, "#4294967295"},
        {0x000000, "#4278190080"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Both directions are checked on the same pair. Reading back has to drop the alpha byte,
        // or the result would not equal the COLORREF.
        EXPECT_EQ(ParameterTextOfColor(c.colorRef), c.text);
        EXPECT_EQ(ColorFromParameterText(c.text), c.colorRef);
    }
    EXPECT_EQ(ColorFromParameterText(""), 0u) << "an empty text reads as black";
}

// The clip gets three parameters and the dialog works on it directly, so tests compare the
// dialog's rows with the clip's records. The callbacks count changes and take the place of the
// colour chooser.
class SpriteParametersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* tag : {"$npm$", "$bpm$", "$cpm$"}) {
            // The parameter is built from the layout found for its tag. The pointer is used
            // without a check, so a tag added here must have a layout.
            auto parameter = std::make_unique<CParameter>(*FindParameterLayout(tag));
            // The tag's second character names the parameter and picks its starting value: "$npm$"
            // gives "pn" with help "help n" and value "3".
            parameter->m_Record.Assign("$n$", std::string("p") + tag[1]);
            parameter->m_Record.Assign("$h$", std::string("help ") + tag[1]);
            parameter->m_Record.Assign("$v$", tag[1] == 'n' ? "3" : tag[1] == 'b' ? "1" : "#4278190080");
            clip.AddParameter(std::move(parameter));
        }
        dialog = std::make_unique<CSpriteParameters>(&clip);
        // The callbacks are in place before the window is created, so no change or colour request
        // can miss them.
        dialog->m_OnModified = [this] { ++modified; };
        // This replaces the chooser: it notes the colour it was offered, answers with pure red and
        // reports that a colour was picked.
        dialog->m_ChooseColor = [this](std::uint32_t& colour) {
            offered = colour;
            colour = 0x0000FF;
            return true;
        };
        ASSERT_TRUE(dialog->Create(IDD_SPRITE_PARAMETERS));
        dialog->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // The dialog is destroyed before the window layer is reset, so that its window does not
        // outlast the layer it belongs to.
        dialog.reset();
        ResetWindowLayer();
    }
    std::vector<std::string> Names() const
    {
        std::vector<std::string> out;
        for (int i = 0; i < dialog->m_List.GetItemCount(); ++i)
            out.push_back(dialog->m_List.GetItem(i)->m_strLabel);
        return out;
    }
    bool Enabled(int id) const { return IsWindowEnabled(GetDlgItem(dialog->m_hWnd, id)); }

    CShapeSprite clip{"Clip"};
    std::unique_ptr<CSpriteParameters> dialog;
    int modified = 0;
    // It starts at 1 so that the expected black, 0, can come only from the chooser having been
    // called.
    std::uint32_t offered = 1;
};

TEST_F(SpriteParametersTest, LockDisablesAllButTheValues)
{
    EXPECT_EQ(Names(), (std::vector<std::string>{"pn", "pb", "pc"}));
    EXPECT_EQ(dialog->SelectedRow(), 0);
    // The middle row is chosen because it is the one of the three that can move both up and down,
    // so any button found disabled later is due to the lock.
    dialog->m_List.SelectRow(1);
    EXPECT_TRUE(dialog->CanAdd() && dialog->CanEdit() && dialog->CanDelete() && dialog->CanMoveUp() &&
                dialog->CanMoveDown());
    ClickButton(GetDlgItem(dialog->m_hWnd, IDC_SPRITE_LOCK));
    // Posted messages have to be delivered before the result is read, as the dialog may act on the
    // click through them.
    PumpPostedMessages();
    EXPECT_EQ(dialog->m_bLock, 1);
    EXPECT_FALSE(dialog->CanAdd() || dialog->CanEdit() || dialog->CanDelete() || dialog->CanMoveUp() ||
                 dialog->CanMoveDown());
    for (int id : {IDC_SPRITE_ADD, IDC_SPRITE_EDIT, IDC_SPRITE_DELETE, IDC_SPRITE_UP, IDC_SPRITE_DOWN})
        EXPECT_FALSE(Enabled(id)) << id;
    EXPECT_EQ(clip.GetLockParameters(), 0) << "the clip takes the lock only on OK, from the caller";
    // A value still reaches the clip.
    dialog->m_List.SelectRow(2);
    // The colour row is selected first, since the command carries no row of its own. The text it
    // starts from is black, and the red answer is stored as opaque ARGB.
    PostMessage(dialog->m_hWnd, WM_COMMAND, 758, 0);
    PumpPostedMessages();
    EXPECT_EQ(offered, 0x000000u) << "the chooser starts from the row's colour";
    EXPECT_EQ(Value(*clip.GetSpriteParameter(2)), "#4294901760");
    EXPECT_EQ(dialog->m_List.GetItem(2)->m_strValue, "#4294901760");
    // One change is counted, the colour. Pressing the lock is not reported as one.
    EXPECT_EQ(modified, 1);
}

TEST_F(SpriteParametersTest, DeleteKeepsARowSelectedUntilTheListIsEmpty)
{
    // Rows pn, pb and pc are removed by way of row 0, then the last row, then the only one left.
    // After the second delete index 1 no longer exists, so the selection must step back to 0.
    dialog->OnDelete();
    EXPECT_EQ(Names(), (std::vector<std::string>{"pb", "pc"}));
    EXPECT_EQ(dialog->SelectedRow(), 0) << "deleting row 0 selects the new row 0";
    EXPECT_EQ(GetWindowText(GetDlgItem(dialog->m_hWnd, IDC_SPRITE_DESCRIPTION)), "help b") << "with its help";
    dialog->m_List.SelectRow(1);
    dialog->OnDelete();
    EXPECT_EQ(dialog->SelectedRow(), 0);
    dialog->OnDelete();
    EXPECT_TRUE(Names().empty());
    EXPECT_EQ(clip.GetParameterCount(), 0);
    EXPECT_EQ(dialog->SelectedRow(), -1);
    EXPECT_FALSE(dialog->CanEdit() || dialog->CanDelete() || dialog->CanMoveUp() || dialog->CanMoveDown());
    // One report for each of the three deletes.
    EXPECT_EQ(modified, 3);
}

TEST_F(SpriteParametersTest, MovesSwapTheClipsParameters)
{
    // The parameter pn goes from 0 to 1 to 2 and back to 1, and the selection goes with it. The
    // order runs pb pn pc, then pb pc pn, then pb pn pc again.
    dialog->OnDown();
    EXPECT_EQ(Names(), (std::vector<std::string>{"pb", "pn", "pc"}));
    EXPECT_EQ(dialog->SelectedRow(), 1);
    dialog->OnDown();
    EXPECT_EQ(dialog->SelectedRow(), 2);
    EXPECT_FALSE(dialog->CanMoveDown()) << "the last row";
    dialog->OnUp();
    EXPECT_EQ(Names(), (std::vector<std::string>{"pb", "pn", "pc"}));
    EXPECT_EQ(dialog->SelectedRow(), 1);
    EXPECT_EQ(Value(*clip.GetSpriteParameter(1)), "3") << "the value moves with its parameter";
}

TEST_F(SpriteParametersTest, BooleanTakesTheChoiceTheRowShows)
{
    // The record keeps the index: 0 is true, 1 false.
    dialog->m_List.SelectRow(1);
    properties::CPropertyItem& row = *dialog->m_List.GetItem(1);
    // It starts at -1, which is neither choice, so a row that fails to report its selection is
    // noticed.
    int shown = -1;
    row.GetCurSel(shown);
    EXPECT_EQ(shown, 1) << "a stored 1 shows false";
    // The row's choice is changed first and the command then posted, so what reaches the record
    // has to be the choice the row shows at that moment.
    row.SetCurSel(0);
    PostMessage(dialog->m_hWnd, WM_COMMAND, 764, 0);
    PumpPostedMessages();
    EXPECT_EQ(Value(*clip.GetSpriteParameter(1)), "0");
    row.SetCurSel(1);
    PostMessage(dialog->m_hWnd, WM_COMMAND, 765, 0);
    PumpPostedMessages();
    EXPECT_EQ(Value(*clip.GetSpriteParameter(1)), "1");
}

// The counterpart for the actions dialog: three scripts whose texts tell them apart, and a counter
// for reported changes.
class SpriteActionsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* script : {"a();", "b();", "c();"})
            clip.AddAction(new CSpriteActionScripting(script));
        dialog = std::make_unique<CSpriteActionsDlg>(&clip);
        dialog->m_OnModified = [this] { ++modified; };
        ASSERT_TRUE(dialog->Create(IDD_SPRITE_ACTIONS));
        dialog->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        dialog.reset();
        ResetWindowLayer();
    }
    HWND List() const { return GetDlgItem(dialog->m_hWnd, IDC_SPRITE_ACTION_LIST); }
    int Rows() const { return static_cast<int>(SendMessage(List(), LB_GETCOUNT)); }

    CShapeSprite clip{"Clip"};
    std::unique_ptr<CSpriteActionsDlg> dialog;
    int modified = 0;
};

TEST_F(SpriteActionsTest, DeletingTheFirstLeavesNoSelection)
{
    EXPECT_EQ(Rows(), 3);
    EXPECT_EQ(dialog->m_nSelRow, 0);
    EXPECT_FALSE(dialog->CanMoveUp()) << "the first row";
    dialog->OnDelete();
    EXPECT_EQ(Rows(), 2);
    EXPECT_EQ(clip.GetActionCount(), 2);
    // Unlike the parameters dialog, which selects the new first row, this one drops the selection.
    // A row has to be picked again before the other buttons work.
    EXPECT_EQ(dialog->m_nSelRow, -1);
    EXPECT_FALSE(dialog->CanDelete() || dialog->CanEdit() || dialog->CanMoveUp() || dialog->CanMoveDown());
    EXPECT_EQ(modified, 1);
}

TEST_F(SpriteActionsTest, MovesFollowTheRow)
{
    // The first script goes down twice: a b c becomes b a c and then b c a. The selection follows
    // it to the last row, where Down is refused.
    dialog->OnDown();
    EXPECT_EQ(dialog->m_nSelRow, 1);
    dialog->OnDown();
    EXPECT_EQ(dialog->m_nSelRow, 2);
    EXPECT_FALSE(dialog->CanMoveDown()) << "the last row";
    std::string first, last;
    // The clip is read here and not the list, so a move made in the dialog's rows alone would be
    // caught.
    clip.GetActionAt(0)->GetText(first);
    clip.GetActionAt(2)->GetText(last);
    EXPECT_EQ(first, "b();");
    EXPECT_EQ(last, "a();");
    EXPECT_EQ(modified, 2);
}

// The commands of the clip's Parameters and Actions rows on a player-8
// document whose one placed clip is selected.
class SpriteCommandsTest : public AppTest {
protected:
    SpriteCommandsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        // The application is told of the document and the frame before the frame is created and
        // the instance started, so both can be found from the application during start-up.
        app.SetDocument(&doc);
        app.SetMainFrame(&frame);
        EXPECT_TRUE(frame.Create());
        EXPECT_TRUE(app.InitInstance());
        // The path is built from the source folder given at compile time, so the test does not
        // depend on the directory it is run from.
        EXPECT_TRUE(frame.OpenDocumentFile(
            (std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/as3doc/timeline8.zev").string()));
        // The first keyframe's records are searched, skipping null entries, and the test on clip
        // stops at the first sprite. If there is none, clip stays null, which the tests check
        // before using it.
        for (ShapeByFrame* record : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
            if (record && record->IsSprite() && !clip) {
                record->Select();
                clip = dynamic_cast<CShapeSprite*>(record->GetShape());
            }
        // The record was selected directly and not through the frame, so the frame has to work out
        // again what kind of thing is selected before its commands are run.
        frame.State().UpdateSelectionKind();
    }
    ~SpriteCommandsTest() override { app.SetMainFrame(nullptr); }
    void Report()
    {
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }
    // The add menu's Number entry, named in its dialog.
    DialogDriver::Script AddNumber(const char* name)
    {
        // The name dialog's script is registered before the command that opens it. The command is
        // posted, so this script can return before that nested dialog begins its own loop.
        return [this, name](HWND d) {
            driver.ExpectDialog(IDD_NUMBER_PARAMETER, [name](HWND named) {
                SetWindowText(GetDlgItem(named, IDC_PARAMETER_NAME), name);
                ClickButton(GetDlgItem(named, IDOK));
            });
            PostMessage(d, WM_COMMAND, CSpriteParameters::kAddNumber, 0);
        };
    }

    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
    CShapeSprite* clip = nullptr;
};

TEST_F(SpriteCommandsTest, CancelPutsTheParametersBackOkKeepsThemAndTheLock)
{
    ASSERT_NE(clip, nullptr);
    ASSERT_EQ(clip->GetParameterCount(), 0);
    ASSERT_FALSE(doc.IsModified());
    const auto run = [&](int button, bool lock) {
        // The steps run in turn on the same open dialog: two adds, a look at the clip, then the
        // closing button. They may refer to run's locals because the dialog is over before run
        // returns.
        std::vector<DialogDriver::Script> steps{AddNumber("speed"), AddNumber("size"),
                                                [&](HWND d) {
                                                    const HWND rows = GetDlgItem(d, IDC_SPRITE_PARAMETER_LIST);
                                                    EXPECT_TRUE(rows && IsWindowVisible(rows));
                                                    // The clip already holds both parameters while the
                                                    // dialog is open. Cancel therefore has to take them
                                                    // out again; it is not enough to skip a final copy.
                                                    EXPECT_EQ(clip->GetParameterCount(), 2) << "added in place";
                                                    if (lock)
                                                        ClickButton(GetDlgItem(d, IDC_SPRITE_LOCK));
                                                }};
        steps.push_back([button](HWND d) { ClickButton(GetDlgItem(d, button)); });
        driver.ExpectDialog(IDD_SPRITE_PARAMETERS, steps);
        frame.RunCommand(755);
        PumpPostedMessages();
    };
    run(IDCANCEL, true);
    EXPECT_EQ(clip->GetParameterCount(), 0) << "Cancel leaves the clip as it was";
    EXPECT_EQ(clip->GetLockParameters(), 0);
    EXPECT_FALSE(doc.IsModified()) << "and the document unchanged";
    // The second pass starts from the clip the first one left. Had Cancel kept its two parameters,
    // the count here would be 4 and not 2.
    run(IDOK, true);
    ASSERT_EQ(clip->GetParameterCount(), 2);
    EXPECT_EQ(Value(*clip->GetSpriteParameter(0)), "0") << "a new number starts at 0";
    EXPECT_EQ(clip->GetLockParameters(), 1) << "OK stores the lock";
    EXPECT_TRUE(doc.IsModified());
    Report();
}

// With no actions on the clip there is no row to edit, delete or move, so Add is the one button of
// the five that is enabled.
TEST_F(SpriteCommandsTest, ActionsOpenOnTheClipWithOnlyAddEnabled)
{
    ASSERT_NE(clip, nullptr);
    driver.ExpectDialog(IDD_SPRITE_ACTIONS, [](HWND d) {
        EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_SPRITE_ACTION_LIST), LB_GETCOUNT), 0);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(d, IDC_SPRITE_ADD)));
        for (int id : {IDC_SPRITE_EDIT, IDC_SPRITE_DELETE, IDC_SPRITE_UP, IDC_SPRITE_DOWN})
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, id))) << id;
        // The cancel is posted, so the script finishes before the dialog closes.
        PostMessage(d, WM_COMMAND, IDCANCEL, 0);
    });
    frame.RunCommand(1498);
    EXPECT_EQ(clip->GetActionCount(), 0);
    Report();
}

// The Documentation row's command: Cancel keeps the clip's notes and the
// document as they were, OK stores the typed notes, which the saved
// document holds when it is read again.
TEST_F(SpriteCommandsTest, DocumentationCancelKeepsOkStoresAndSaves)
{
    ASSERT_NE(clip, nullptr);
    ASSERT_FALSE(doc.IsModified());
    const auto run = [&](const char* text, int button) {
        driver.ExpectDialog(IDD_DOCUMENTATION, [text, button](HWND d) {
            SetWindowText(GetDlgItem(d, IDC_DOCUMENTATION_TEXT), text);
            ClickButton(GetDlgItem(d, button));
        });
        frame.RunCommand(754);
        PumpPostedMessages();
    };
    // The text is typed before Cancel, so an empty result shows that it was thrown away and not
    // that nothing was entered.
    run("dropped", IDCANCEL);
    EXPECT_EQ(clip->m_Documentation, "");
    EXPECT_FALSE(doc.IsModified());
    // The line break is part of the check: it has to come through the dialog, and later the saved
    // file, as the same two characters.
    run("Says hello\r\nwhen it loads", IDOK);
    EXPECT_EQ(clip->m_Documentation, "Says hello\r\nwhen it loads");
    EXPECT_TRUE(doc.IsModified());

    ScratchFolder scratch;
    const std::filesystem::path saved = scratch.Path() / "notes.zev";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    // A second document reads the file, so the notes found below come from what was saved and not
    // from the clip still in memory.
    CZevDoc again;
    ASSERT_EQ(again.OnOpenDocument(saved), 1);
    // The starting text makes a clip that is not found show up in the failure message, where an
    // empty string would look like lost notes.
    std::string name, notes = "no clip of that name";
    // The clip read from the file is a different object, so the two are matched by name.
    clip->GetName(name);
    for (int i = 0; i < again.CurrentMovie().GetShapeParentCount(); ++i)
        if (auto* read = dynamic_cast<CShapeSprite*>(again.CurrentMovie().GetShapeParent(i))) {
            std::string readName;
            read->GetName(readName);
            if (readName == name)
                read->GetDocumentation(notes);
        }
    EXPECT_EQ(notes, "Says hello\r\nwhen it loads");
    Report();
}

}  // namespace sprite_dialogs_test
