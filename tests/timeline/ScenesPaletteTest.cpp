// The Scenes palette on the real main frame: opened by its command, its
// tree follows the document's scenes and its buttons run the scene list's
// commands under their enable rules.
#include <gtest/gtest.h>

#include "ScoreDocument.h"

#include <filesystem>
#include <string>

#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "scenelists.h"
#include "timeline/ScenesDlg.h"

using namespace platform;

namespace {

// Drives the palette by selecting tree rows and sending button commands, then compares the
// document with short layout strings. The constructor gives the key frames and scenes known names,
// Layout turns the document back into such a string, and Click, ClickRoot, Press and Enabled work
// on the palette's own windows. Tests open the palette through a frame command first, since the
// frame hands out the palette pointer. Scenes carry two separate states, the current one and the
// selected ones, and several tests change the selection directly in the model to tell them apart.
class ScenesPaletteTest : public ScoreDocumentTest {
protected:
    ScenesPaletteTest()
    {
        // Key frames a b c d in the scenes X (a b), Y (c) and Z (d).
        CZevMovie& movie = doc.CurrentMovie();
        // One letter per key frame in movie order, so a frame that moves or is copied can be
        // recognised in Layout.
        for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
            movie.m_KeyFrames.GetAt(i)->SetName(std::string(1, static_cast<char>('a' + i)));
        doc.GetScene(0)->SetName("X");
        // X takes two frames and the new scenes one each, which together cover the four key
        // frames; Layout relies on these counts matching the movie.
        doc.GetScene(0)->SetFrameCount(2);
        doc.AddScene(new CScene("Y"));
        doc.AddScene(new CScene("Z"));
    }

    // "X:ab|Y:c|Z:d", the current scene in brackets.
    std::string Layout()
    {
        std::string out;
        const CZevMovie& movie = doc.CurrentMovie();
        // Scenes hold frame counts, not frames, so f runs on across scenes while k restarts. With
        // counts 2, 1, 1, scene Z reads key frame 3.
        for (int i = 0, f = 0; i < doc.GetSceneCount(); ++i) {
            const CScene* scene = doc.GetScene(i);
            out += (i ? "|" : "") + (i == doc.m_CurrentScene ? "[" + scene->m_Name + "]" : scene->m_Name) + ":";
            for (int k = 0; k < scene->GetFrameCount(); ++k, ++f) {
                std::string name;
                movie.m_KeyFrames.GetAt(f)->GetName(name);
                out += name;
            }
        }
        return out;
    }
    void Click(CScenesDlg& palette, int row)
    {
        // Rows count from 0 beneath the single root item. A failed ASSERT here leaves just this
        // helper, and the calling test carries on.
        const auto root = TreeGetChildren(palette.GetTree(), TVI_ROOT);
        ASSERT_EQ(root.size(), 1u);
        const auto items = TreeGetChildren(palette.GetTree(), root[0]);
        ASSERT_LT(static_cast<std::size_t>(row), items.size());
        TreeSelectItem(palette.GetTree(), items[static_cast<std::size_t>(row)]);
    }
    void ClickRoot(CScenesDlg& palette)
    {
        const auto root = TreeGetChildren(palette.GetTree(), TVI_ROOT);
        ASSERT_EQ(root.size(), 1u);
        TreeSelectItem(palette.GetTree(), root[0]);
        frame.OnIdle(0);
    }
    void Press(CScenesDlg& palette, int id)
    {
        // The command goes to the palette's window rather than through the button, so a button's
        // enabled state is checked separately with Enabled. Posted messages and one idle pass then
        // run, so the checks that follow see the settled state.
        SendMessage(palette.m_hWnd, WM_COMMAND, static_cast<WPARAM>(id), 0);
        PumpPostedMessages();
        frame.OnIdle(0);
    }
    bool Enabled(CScenesDlg& palette, int id) { return IsWindowEnabled(GetDlgItem(palette.m_hWnd, id)); }

    ScopedMessageRecorder messages;
};

TEST_F(ScenesPaletteTest, ItsButtonsMoveCopyAndPasteWholeScenes)
{
    frame.RunCommand(kCmdListOfScenes);
    CScenesDlg* palette = frame.GetScenesPalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->RowScenes(), (std::vector<int>{0, 1, 2}));

    // A click on Z makes it current; the stage goes to its key frame.
    Click(*palette, 2);
    EXPECT_EQ(doc.m_CurrentScene, 2);
    // X holds frames 0 and 1 and Y holds 2, so Z starts at 3.
    EXPECT_EQ(frame.State().m_CurrentFrame, 3);
    EXPECT_TRUE(Enabled(*palette, IDC_SCENES_UP));
    EXPECT_FALSE(Enabled(*palette, IDC_SCENES_DOWN)) << "the last scene is selected";
    EXPECT_FALSE(Enabled(*palette, IDC_SCENES_PASTE)) << "the scene clipboard is empty";

    Press(*palette, IDC_SCENES_UP);
    // The frame d travels with its scene: Z now starts at index 2, right after X's two frames.
    EXPECT_EQ(Layout(), "X:ab|[Z]:d|Y:c");
    EXPECT_EQ(frame.State().m_CurrentFrame, 2) << "the stage shows Z's first key frame";
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(Enabled(*palette, IDC_SCENES_DOWN));

    // Copy X, paste it before Y.
    Click(*palette, 0);
    Press(*palette, IDC_SCENES_COPY);
    EXPECT_TRUE(Enabled(*palette, IDC_SCENES_PASTE));
    // The selection moves to Y in the model while X stays current. The paste therefore shows that
    // the selected scene sets the insertion point.
    doc.GetScene(0)->Deselect();
    doc.GetScene(2)->Select();
    Press(*palette, IDC_SCENES_PASTE);
    EXPECT_EQ(Layout(), "[X]:ab|Z:d|Copy of X:ab|Y:c");
    EXPECT_EQ(doc.GetScene(2)->GetFrameCount(), 2);
    // Four frames plus copies of a and b.
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), 6);
    EXPECT_EQ(palette->RowScenes().size(), 4u) << "the tree follows";

    // The command that opened the palette closes it when it is already open.
    frame.RunCommand(kCmdListOfScenes);
    EXPECT_EQ(frame.GetScenesPalette(), nullptr);
}

TEST_F(ScenesPaletteTest, DeleteAsksFirstAndKeepsAtLeastOneScene)
{
    frame.RunCommand(kCmdListOfScenes);
    CScenesDlg* palette = frame.GetScenesPalette();
    ASSERT_NE(palette, nullptr);
    Click(*palette, 1);
    // The answer must be queued before the press, because the question comes up while the command
    // runs.
    messages.Answer(IDNO);
    Press(*palette, IDC_SCENES_DELETE);
    EXPECT_EQ(Layout(), "X:ab|[Y]:c|Z:d");

    for (int i = 0; i < doc.GetSceneCount(); ++i)
        doc.GetScene(i)->Select();
    Press(*palette, IDC_SCENES_DELETE);
    // A scene count of 3 would also follow from a "no", so the text is what proves the refusal.
    EXPECT_EQ(messages.LastText(), "You can't delete all the scenes.");
    EXPECT_EQ(doc.GetSceneCount(), 3);

    Click(*palette, 1);
    messages.Answer(IDYES);
    Press(*palette, IDC_SCENES_DELETE);
    // Y was current and is gone, so X becomes current; losing frame c leaves three.
    EXPECT_EQ(Layout(), "[X]:ab|Z:d");
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), 3);

    // The root row alone selects no scene: Delete takes none away.
    ClickRoot(*palette);
    Press(*palette, IDC_SCENES_DELETE);
    EXPECT_EQ(Layout(), "[X]:ab|Z:d");
}

TEST_F(ScenesPaletteTest, WithOneSceneLeftNeitherUpNorDownIsOffered)
{
    frame.RunCommand(kCmdListOfScenes);
    CScenesDlg* palette = frame.GetScenesPalette();
    ASSERT_NE(palette, nullptr);
    // The current scene X is selected when the tree is filled.
    EXPECT_FALSE(Enabled(*palette, IDC_SCENES_UP));
    EXPECT_TRUE(Enabled(*palette, IDC_SCENES_DOWN));
    // Selects Y and Z but not X, so one delete removes both and leaves a single scene.
    doc.GetScene(0)->Deselect();
    doc.GetScene(1)->Select();
    doc.GetScene(2)->Select();
    messages.Answer(IDYES);
    Press(*palette, IDC_SCENES_DELETE);
    ASSERT_EQ(doc.GetSceneCount(), 1);
    doc.GetScene(0)->Deselect();
    // The selection was cleared in the model, not by a click, so an idle pass runs before the
    // buttons are read.
    frame.OnIdle(0);
    EXPECT_FALSE(Enabled(*palette, IDC_SCENES_UP));
    EXPECT_FALSE(Enabled(*palette, IDC_SCENES_DOWN));
}

TEST_F(ScenesPaletteTest, ThePagesPaletteEditsTheSelectedPagesThemeAndDialogStyle)
{
    frame.RunCommand(kCmdListOfPages);
    CScenesDlg* palette = frame.GetPagesPalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->IsPages());
    Click(*palette, 1);
    // Cleared so that the later IsModified check can be credited to the dialog's edit.
    doc.SetModifiedFlag(0);
    DialogDriver driver;
    // Registered before the press, since the dialog opens and is answered inside it.
    driver.ExpectDialog(IDD_PAGE_OPTIONS, [](HWND dialog) {
        // Entry 2, counting from 0, is theme "c"; the untouched page 0 still has "a".
        SendMessage(GetDlgItem(dialog, IDC_PAGE_THEME), CB_SETCURSEL, 2, 0);
        SendMessage(GetDlgItem(dialog, IDC_PAGE_DIALOG), BM_SETCHECK, 1, 0);
        SendMessage(dialog, WM_COMMAND, ui::IDOK, 0);
    });
    Press(*palette, IDC_SCENES_PLAY);
    // The streamed front() is evaluated just on failure, so an empty list is never read.
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(doc.GetScene(1)->GetTheme(), "c");
    EXPECT_EQ(doc.GetScene(1)->IsDialog(), 1);
    EXPECT_EQ(doc.GetScene(0)->GetTheme(), "a");
    EXPECT_TRUE(doc.IsModified());
    // One undo step takes back the theme and the look together.
    frame.RunCommand(editing::kCmdUndo);
    EXPECT_EQ(doc.GetScene(1)->GetTheme(), "a");
    EXPECT_EQ(doc.GetScene(1)->IsDialog(), 0);
    frame.RunCommand(editing::kCmdRedo);
    EXPECT_EQ(doc.GetScene(1)->GetTheme(), "c");
    EXPECT_EQ(doc.GetScene(1)->IsDialog(), 1);

    // With the root row alone selected no page is: nothing is edited.
    ClickRoot(*palette);
    driver.ExpectMessage("No page has been selected", IDOK);
    Press(*palette, IDC_SCENES_PLAY);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(doc.GetScene(1)->GetTheme(), "c");

    frame.RunCommand(kCmdClosePagesList);
    EXPECT_EQ(frame.GetPagesPalette(), nullptr);
}

TEST_F(ScenesPaletteTest, ItsCollapseButtonHidesItAndItsCloseCommandClosesIt)
{
    frame.RunCommand(kCmdListOfScenes);
    CScenesDlg* palette = frame.GetScenesPalette();
    ASSERT_NE(palette, nullptr);
    ASSERT_TRUE(IsWindowVisible(palette->m_hWnd));
    MSG press{};
    press.hwnd = GetDlgItem(palette->m_hWnd, IDC_SCENES_COLLAPSE);
    press.message = WM_LBUTTONDOWN;
    // The press is handed to the frame's pre-translation, and true means it was consumed there.
    EXPECT_TRUE(frame.PreTranslateMessage(&press));
    EXPECT_FALSE(IsWindowVisible(palette->m_hWnd));
    ASSERT_EQ(frame.GetScenesPalette(), palette) << "collapsed, not closed";

    // The scene list's commands still reach it while collapsed.
    doc.GetScene(0)->Deselect();
    doc.GetScene(1)->Select();
    frame.RunCommand(kCmdScenesDown);
    // The selected Y moved down past Z, although X is the current scene.
    EXPECT_EQ(Layout(), "[X]:ab|Z:d|Y:c");

    frame.RunCommand(kCmdCloseScenesList);
    EXPECT_EQ(frame.GetScenesPalette(), nullptr);
}

// The palette opens at the run's one palette place, the one the Tools and
// bones palettes keep, and opens again where it was moved to.
TEST_F(ScenesPaletteTest, ItOpensAtThePalettePlaceAndAgainWhereItWasMovedTo)
{
    AppSettings& settings = app.Settings();
    settings.nXToolsDlg = 210;
    settings.nYToolsDlg = 130;
    frame.RunCommand(kCmdListOfScenes);
    CScenesDlg* palette = frame.GetScenesPalette();
    ASSERT_NE(palette, nullptr);
    RECT r{};
    GetWindowRect(palette->m_hWnd, &r);
    EXPECT_EQ(r.left, 210);
    EXPECT_EQ(r.top, 130);

    // SWP_NOSIZE and SWP_NOZORDER make the zero size and the null window ignored, so this is
    // purely a move.
    SetWindowPos(palette->m_hWnd, nullptr, 300, 200, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(settings.nXToolsDlg, 300);
    EXPECT_EQ(settings.nYToolsDlg, 200);
    frame.RunCommand(kCmdCloseScenesList);
    PumpPostedMessages();
    frame.RunCommand(kCmdListOfScenes);
    // Fetched from the frame again, as the earlier pointer belongs to the closed palette.
    ASSERT_NE(frame.GetScenesPalette(), nullptr);
    GetWindowRect(frame.GetScenesPalette()->m_hWnd, &r);
    EXPECT_EQ(r.left, 300);
    EXPECT_EQ(r.top, 200);
}

}  // namespace
