// Frame commands on the main window over the selected key frames (delete,
// reverse, move earlier and later), the ruler's frame menu that posts them,
// renaming a key frame, adding a scene, the Key Frames palette and the
// span-edge drags of the effects page.
#include "ScoreDocument.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "model/action/ActionKinds.h"
#include "model/effect/Effect.h"
#include "model/effect/EffectFactory.h"
#include "model/movie/FrameGroup.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "model/shape/ShapeParent.h"
#include "platform/ui/DialogDriver.h"
#include "resource.h"
#include "scenelists.h"
#include "timeline/EffectSpanDrag.h"
#include "ui/controls/EffectsWndBtn.h"
#include "timeline/FrameEvents.h"
#include "timeline/FrameSoundPage.h"
#include "timeline/KeyFrameCommands.h"
#include "timeline/KeyFramesDlg.h"
#include "timeline/SceneDialogs.h"
#include "timeline/ScoreDlg.h"
#include "timeline/StoryBoardDlg.h"
#include "render/surface/DibSurface.h"
#include "ui/Dc.h"
#include "ui/Paint.h"
#include "ui/Menu.h"
#include "contentdialogs.h"
#include "effectdialogs.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/ui/Controls.h"

using namespace platform;

namespace {

constexpr int kDelete = 4143, kReverse = 32864, kEarlier = 550, kLater = 551, kAddScene = 33200;

class KeyFrameCommandsTest : public ScoreDocumentTest {
protected:
    KeyFrameCommandsTest()
    {
        CZevMovie& movie = doc.CurrentMovie();
        for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
            movie.m_KeyFrames.GetAt(i)->SetName(std::string(1, static_cast<char>('A' + i)));
    }

    // The key frames' names in order, selected ones in brackets.
    std::string Order()
    {
        std::string out;
        const CZevMovie& movie = doc.CurrentMovie();
        for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
            std::string name;
            const CVKeyFrame* key = movie.m_KeyFrames.GetAt(i);
            key->GetName(name);
            out += key->IsSelected() ? "[" + name + "]" : name;
        }
        return out;
    }
    // The text a save would write now.
    std::string SavedText()
    {
        std::string text;
        EXPECT_TRUE(doc.WriteRecoveryText(text));
        return text;
    }
    void Select(const std::string& names)
    {
        CZevMovie& movie = doc.CurrentMovie();
        for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
            std::string name;
            movie.m_KeyFrames.GetAt(i)->GetName(name);
            movie.m_KeyFrames.GetAt(i)->m_Selected = names.find(name) != std::string::npos ? 1 : 0;
        }
    }

};

TEST_F(KeyFrameCommandsTest, SelectedKeyFramesAreReversedMovedAndDeleted)
{
    struct Case {
        const char* selected;
        int command;
        const char* after;
        bool changes;
    };
    const Case cases[] = {
        {"BD", kReverse, "A[D]C[B]", true},
        {"ABCD", kReverse, "[D][C][B][A]", true},
        {"B", kReverse, "A[B]CD", true},  // one alone stays, still an edit
        {"CD", kEarlier, "A[C][D]B", true},
        {"BD", kEarlier, "[B][D]AC", true},
        {"A", kEarlier, "[A]BCD", false},  // the first frame cannot go earlier
        {"B", kLater, "AC[B]D", true},
        {"D", kLater, "ABC[D]", false},
        {"BC", kDelete, "AD", true},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_TEST_DATA) / "timeline" / "score.zev").string()));
        CZevMovie& movie = doc.CurrentMovie();
        for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
            movie.m_KeyFrames.GetAt(i)->SetName(std::string(1, static_cast<char>('A' + i)));
        doc.SetModifiedFlag(0);
        Select(c.selected);
        frame.RunCommand(c.command);
        EXPECT_EQ(Order(), c.after) << c.selected << " " << c.command;
        EXPECT_EQ(doc.IsModified() != 0, c.changes) << c.selected << " " << c.command;
    }
}

TEST_F(KeyFrameCommandsTest, DeletingEveryFrameIsRefusedAndTheNavigationDeleteTakesTheCurrentOne)
{
    DialogDriver driver;
    driver.ExpectMessage("Not allowed to delete all the frames.", IDOK);
    Select("ABCD");
    frame.RunCommand(kDelete);
    EXPECT_EQ(Order(), "[A][B][C][D]");
    EXPECT_FALSE(doc.IsModified());

    // Nothing marked: the current frame goes, and its neighbour becomes current.
    driver.ExpectMessage("Are you sure you want to delete frame(s)?", IDYES);
    Select("");
    frame.GoToFrame(3);
    frame.RunCommand(kDelete);
    EXPECT_EQ(Order(), "ABC");
    EXPECT_EQ(frame.State().m_CurrentFrame, 2);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(KeyFrameCommandsTest, TheRulerMenuPostsTheFrameCommandsItsRulesAllow)
{
    frame.RunCommand(638);  // the score
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    frame.GoToFrame(1);
    Select("B");
    score->RunFrameMenuCommand(33166);  // Reverse Frames: one selected, refused
    score->RunFrameMenuCommand(33055);  // Swap with Frame to Right
    PumpPostedMessages();
    EXPECT_EQ(Order(), "AC[B]D");
    EXPECT_EQ(frame.State().m_CurrentFrame, 2) << "the current frame moves with its block";
    Select("AB");
    score->RunFrameMenuCommand(33166);
    score->RunFrameMenuCommand(33054);  // Swap with Frame to Left: the first frame is selected
    PumpPostedMessages();
    EXPECT_EQ(Order(), "[B]C[A]D");
    score->RunFrameMenuCommand(33052);  // Delete
    PumpPostedMessages();
    EXPECT_EQ(Order(), "CD");
}

TEST_F(KeyFrameCommandsTest, RenamingTheCurrentKeyFrameKeepsAtMost74Characters)
{
    frame.RunCommand(638);
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    frame.GoToFrame(2);
    doc.SetModifiedFlag(0);
    DialogDriver driver;
    std::string shown;
    driver.ExpectDialog(IDD_RENAME_FRAME, std::vector<DialogDriver::Script>{
                                              [&](HWND dialog) {
                                                  shown = GetWindowText(GetDlgItem(dialog, IDC_RENAME_FRAME_NAME));
                                                  SetWindowText(GetDlgItem(dialog, IDC_RENAME_FRAME_NAME),
                                                                std::string(75, 'x'));
                                                  SendMessage(dialog, WM_COMMAND, ui::IDOK, 0);
                                              },
                                              [&](HWND dialog) {
                                                  SetWindowText(GetDlgItem(dialog, IDC_RENAME_FRAME_NAME), "Intro");
                                                  SendMessage(dialog, WM_COMMAND, ui::IDOK, 0);
                                              }});
    driver.ExpectMessage("no more than 74 characters", IDOK);
    score->RunFrameMenuCommand(33182);
    EXPECT_EQ(shown, "C");
    EXPECT_EQ(Order(), "ABIntroD");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(KeyFrameCommandsTest, NewSceneNamesAreCheckedAndTheSceneIsAdded)
{
    struct Case {
        const char* name;
        bool page;
        const char* refusal;
    };
    std::string first;
    doc.GetScene(0)->GetName(first);
    const Case cases[] = {
        {"", false, "Name is blank."},
        {"Page 2", true, "A space is not allowed in the name."},
        {"Page 2", false, nullptr},
        {first.c_str(), false, "Name already used."},
        {"scene 1", false, nullptr},  // letter case counts
    };
    for (const Case& c : cases) {
        const char* refusal = CheckNewSceneName(doc, c.name, c.page);
        EXPECT_STREQ(refusal, c.refusal) << c.name << " " << c.page;
    }

    DialogDriver driver;
    driver.ExpectDialog(IDD_ADD_SCENE, std::vector<DialogDriver::Script>{
                                           [](HWND dialog) { SendMessage(dialog, WM_COMMAND, ui::IDOK, 0); },
                                           [](HWND dialog) {
                                               SetWindowText(GetDlgItem(dialog, IDC_ADD_SCENE_NAME), "Credits");
                                               SendMessage(dialog, WM_COMMAND, ui::IDOK, 0);
                                           }});
    driver.ExpectMessage("Name is blank.", IDOK);
    frame.RunCommand(kAddScene);
    ASSERT_EQ(doc.GetSceneCount(), 2);
    std::string added;
    doc.GetScene(1)->GetName(added);
    EXPECT_EQ(added, "Credits");
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), 5);
    EXPECT_EQ(frame.State().m_CurrentFrame, 4) << "the new scene's first frame is current";
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

// An added scene is taken back by Undo (the key frames, the current frame
// and the paste buffer as before) and added again by Redo; once something
// is drawn in it Undo works on that instead. Saved after the redo, the
// document opens with the scene.
TEST_F(KeyFrameCommandsTest, AnAddedSceneIsUndoneAndRedone)
{
    constexpr UINT kUndo = 57643, kRedo = 57644, kCopyFrames = 32937;
    frame.State().m_CurrentFrame = 1;
    Select("B");
    frame.RunCommand(kCopyFrames);
    const int buffered = doc.CurrentMovie().GetBufferKeyFrameCount();
    ASSERT_GT(buffered, 0);
    DialogDriver driver;
    driver.ExpectDialog(IDD_ADD_SCENE, [](HWND dialog) {
        SetWindowText(GetDlgItem(dialog, IDC_ADD_SCENE_NAME), "Credits");
        SendMessage(dialog, WM_COMMAND, ui::IDOK, 0);
    });
    frame.RunCommand(kAddScene);
    ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    ASSERT_EQ(doc.GetSceneCount(), 2);

    // The new scene's one frame cannot go; the first scene's can.
    EXPECT_FALSE(frame.QueryCommand(kDelete).m_bEnabled);
    doc.m_CurrentScene = 0;
    EXPECT_TRUE(frame.QueryCommand(kDelete).m_bEnabled);
    doc.m_CurrentScene = 1;

    EXPECT_TRUE(frame.QueryCommand(kUndo).m_bEnabled);
    frame.RunCommand(kUndo);
    EXPECT_EQ(doc.GetSceneCount(), 1);
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), 4);
    EXPECT_EQ(doc.m_CurrentScene, 0);
    EXPECT_EQ(doc.CurrentMovie().GetBufferKeyFrameCount(), buffered) << "the copied frames stay";

    EXPECT_TRUE(frame.QueryCommand(kRedo).m_bEnabled);
    frame.RunCommand(kRedo);
    ASSERT_EQ(doc.GetSceneCount(), 2);
    std::string name;
    doc.GetScene(1)->GetName(name);
    EXPECT_EQ(name, "Credits");
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), 5);
    EXPECT_EQ(frame.State().m_CurrentFrame, 4);
    EXPECT_FALSE(frame.QueryCommand(kRedo).m_bEnabled);

    const std::filesystem::path saved = scratch.Path() / "scene-redo.zev";
    ASSERT_TRUE(doc.OnSaveDocument(saved));
    ASSERT_TRUE(frame.OpenDocumentFile(saved.string()));
    ASSERT_EQ(doc.GetSceneCount(), 2);
    doc.GetScene(1)->GetName(name);
    EXPECT_EQ(name, "Credits");
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrameCount(), 5);
}

// Rename Scene and the Scenes palette's Up and Down are each one step that
// Undo takes back and Redo makes again, the key frames going along with
// their scenes; an edit in between ends what Undo may take back.
TEST_F(KeyFrameCommandsTest, SceneRenamesAndMovesAreUndoneAndRedone)
{
    constexpr UINT kUndo = 57643, kRedo = 57644, kRenameScene = 33202, kScenesUp = 33720;
    doc.AddNewScene("Credits");
    frame.GoToFrame(doc.GetCurSceneStartFrame());
    doc.CurrentMovie().m_KeyFrames.GetAt(4)->SetName("E");
    auto names = [this] {
        std::string out, name;
        for (int i = 0; i < doc.GetSceneCount(); ++i) {
            doc.GetScene(i)->GetName(name);
            out += (i ? "," : "") + name;
        }
        return out;
    };
    std::string first;
    doc.GetScene(0)->GetName(first);

    DialogDriver driver;
    driver.ExpectDialog(IDD_RENAME_SCENE, [](HWND dialog) {
        SetWindowText(GetDlgItem(dialog, IDC_RENAME_SCENE_NAME), "Titles");
        SendMessage(dialog, WM_COMMAND, ui::IDOK, 0);
    });
    frame.RunCommand(kRenameScene);
    ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    ASSERT_EQ(names(), first + ",Titles");
    ASSERT_TRUE(frame.QueryCommand(kUndo).m_bEnabled);
    frame.RunCommand(kUndo);
    EXPECT_EQ(names(), first + ",Credits");
    ASSERT_TRUE(frame.QueryCommand(kRedo).m_bEnabled);
    frame.RunCommand(kRedo);
    EXPECT_EQ(names(), first + ",Titles");

    // The second scene moves in front of the first, its key frame with it.
    doc.GetScene(0)->Deselect();
    doc.GetScene(1)->Select();
    frame.RunCommand(kScenesUp);
    ASSERT_EQ(names(), "Titles," + first);
    EXPECT_EQ(Order(), "EABCD");
    ASSERT_TRUE(frame.QueryCommand(kUndo).m_bEnabled);
    frame.RunCommand(kUndo);
    EXPECT_EQ(names(), first + ",Titles");
    EXPECT_EQ(Order(), "ABCDE");
    EXPECT_EQ(doc.GetSceneFrameCount(1), 1);
    frame.RunCommand(kRedo);
    EXPECT_EQ(names(), "Titles," + first);
    EXPECT_EQ(Order(), "EABCD");
    EXPECT_EQ(frame.State().m_CurrentFrame, doc.GetCurSceneStartFrame());

    // A drawing step after the move: Undo works on that, not on the order.
    frame.RunCommand(kUndo);
    ASSERT_EQ(Order(), "ABCDE");
    frame.GoToFrame(0);
    CVKeyFrame* current = doc.CurrentMovie().m_KeyFrames.GetAt(0);
    current->BeginModification(0, "Move", 0);
    frame.RunCommand(kRedo);
    EXPECT_EQ(Order(), "ABCDE") << "Redo no longer moves the scenes";
}

// The score's changes that reach over several key frames, and the ones that
// lengthen the movie, are one step each: Ctrl+Z gives back the saved text of
// before and Ctrl+Y that of after, whichever key frame is current, with one
// scene and with two (the first of two key frames).
TEST_F(KeyFrameCommandsTest, TheScoresChangesOverSeveralKeyFramesAreOneUndoStepEach)
{
    constexpr UINT kUndo = 57643, kRedo = 57644, kDuplicateLast = 33157, kAddBlank = 33158;
    const std::filesystem::path scenes = scratch.Path() / "two-scenes.zev";
    {
        std::ifstream in(std::filesystem::path(PELLWICK_TEST_DATA) / "timeline" / "score.zev", std::ios::binary);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        const std::string one = "$sce$\n$n$\nScene 1\n$s$\n1\n$t$\na\n$d$\n0\n";
        const std::size_t at = text.find(one);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, one.size(),
                     "$sce$\n$n$\nIntro\n$s$\n2\n$t$\na\n$d$\n0\n$sce$\n$n$\nMain\n$s$\n2\n$t$\na\n$d$\n0\n");
        std::ofstream(scenes, std::ios::binary) << text;
    }
    // Where two saves part, for the log.
    auto same = [](const std::string& a, const std::string& b) {
        const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin();
        return a == b ? testing::AssertionSuccess()
                      : testing::AssertionFailure() << "the saves part at \"" << a.substr(at, 80) << "\"";
    };
    CScoreDlg* score = nullptr;
    auto button = [&](int id, char key) {
        return [&, id, key] {
            if (key)
                PostMessage(score->m_hWnd, WM_CHAR, static_cast<WPARAM>(key), 0);
            SendMessage(score->m_hWnd, WM_COMMAND, static_cast<WPARAM>(id), 0);
        };
    };
    auto lengthen = [&](UINT command, const char* count) {
        return [&, command, count] {
            // Only around the dialog: the score's menus are modal loops too.
            DialogDriver driver;
            driver.ExpectDialog(IDD_NUMBER_FRAMES, [count](HWND d) {
                SetWindowText(GetDlgItem(d, IDC_NUMBER_FRAMES), count);
                ClickButton(GetDlgItem(d, ui::IDOK));
            });
            frame.RunCommand(command);
            EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        };
    };
    struct Case {
        const char* what;
        int shown, record;          // the key frame and its record selected
        std::function<void()> run;
        int keyFrames[2];           // after, with one scene and with two
        int undoneIn;               // the key frame current for Ctrl+Z
    };
    const Case cases[] = {
        // S1 shows in key frames 0, 1 and 3, S2 in 0, 2 and 3, S3 in 0 and 1.
        {"Shift Right to a new last frame", 3, 0, button(CScoreDlg::kShiftButtonId, 'r'), {5, 5}, 0},
        {"Shift Right to the first scene's end", 0, 2, button(CScoreDlg::kShiftButtonId, 'r'), {4, 5}, 3},
        {"Shift Left", 1, 0, button(CScoreDlg::kShiftButtonId, 'l'), {4, 4}, 3},
        {"Copy to Next Frame", 0, 1, button(CScoreDlg::kCloneButtonId, 0), {4, 4}, 2},
        {"Copy to Next Frame into a new frame", 3, 0, button(CScoreDlg::kCloneButtonId, 0), {5, 5}, 0},
        {"Add Blank Frames", 0, 0, lengthen(kAddBlank, "2"), {6, 6}, 3},
        {"Duplicate Last Frame", 0, 0, lengthen(kDuplicateLast, "1"), {5, 5}, 1},
    };
    for (int twoScenes = 0; twoScenes < 2; ++twoScenes) {
        if (twoScenes) {
            ASSERT_TRUE(frame.OpenDocumentFile(scenes.string()));
        }
        if (!frame.GetScoreWindow())
            frame.RunCommand(638);  // the score
        score = frame.GetScoreWindow();
        ASSERT_NE(score, nullptr);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (twoScenes ? ", two scenes" : ", one scene"));
            CZevMovie& movie = doc.CurrentMovie();
            frame.GoToFrame(c.shown);
            CVKeyFrame& shown = *movie.GetKeyFrame(c.shown);
            shown.DeselectShapes();
            ASSERT_LT(static_cast<std::size_t>(c.record), shown.CurrentShapes().size());
            shown.CurrentShapes()[static_cast<std::size_t>(c.record)]->Select();
            frame.State().UpdateSelectionKind();
            score->RefreshAll();
            const std::string before = SavedText();
            c.run();
            PumpPostedMessages();
            const std::string after = SavedText();
            ASSERT_NE(after, before) << "the command changed nothing";
            EXPECT_EQ(movie.GetKeyFrameCount(), c.keyFrames[twoScenes]);
            frame.GoToFrame(c.undoneIn);
            ASSERT_TRUE(frame.QueryCommand(kUndo).m_bEnabled);
            frame.RunCommand(kUndo);
            EXPECT_TRUE(same(SavedText(), before)) << "Ctrl+Z";
            EXPECT_EQ(doc.FindSceneOfFrame(frame.State().m_CurrentFrame), doc.m_CurrentScene)
                << "the frame shown lies in the scene shown";
            ASSERT_TRUE(frame.QueryCommand(kRedo).m_bEnabled);
            frame.RunCommand(kRedo);
            EXPECT_TRUE(same(SavedText(), after)) << "Ctrl+Y";
            frame.RunCommand(kUndo);
            ASSERT_TRUE(same(SavedText(), before)) << "Ctrl+Z again";
        }
    }
}

// Two such steps one after the other, each adding a key frame, are taken
// back one by one and made again in their order.
TEST_F(KeyFrameCommandsTest, TwoStepsThatAddKeyFramesAreUndoneAndRedoneInTurn)
{
    constexpr UINT kUndo = 57643, kRedo = 57644, kCopyToNextFrame = 33159;
    auto copyLastFrame = [this] {
        const int last = doc.CurrentMovie().GetKeyFrameCount() - 1;
        frame.GoToFrame(last);
        CVKeyFrame& shown = *doc.CurrentMovie().GetKeyFrame(last);
        shown.CurrentShapes().front()->Select();
        frame.State().UpdateSelectionKind();
        frame.RunCommand(kCopyToNextFrame);
        PumpPostedMessages();
    };
    const std::string start = SavedText();
    copyLastFrame();
    const std::string one = SavedText();
    copyLastFrame();
    const std::string two = SavedText();
    ASSERT_EQ(doc.CurrentMovie().GetKeyFrameCount(), 6);
    const std::vector<std::pair<UINT, const std::string*>> steps = {
        {kUndo, &one}, {kUndo, &start}, {kRedo, &one}, {kRedo, &two}, {kUndo, &one}};
    for (const auto& [command, expected] : steps) {
        ASSERT_TRUE(frame.QueryCommand(command).m_bEnabled);
        frame.RunCommand(command);
        EXPECT_TRUE(SavedText() == *expected) << (command == kUndo ? "Ctrl+Z" : "Ctrl+Y") << " to "
                                          << (expected == &start ? "the start" : expected == &one ? "one" : "two");
    }
}

// A copy into a next frame that shows the object already changes nothing
// and leaves no step for Ctrl+Z.
TEST_F(KeyFrameCommandsTest, ACopyToTheNextFrameThatShowsItAlreadyRecordsNoStep)
{
    constexpr UINT kUndo = 57643, kCopyToNextFrame = 33159;
    frame.GoToFrame(0);
    CVKeyFrame& shown = *doc.CurrentMovie().GetKeyFrame(0);
    shown.DeselectShapes();
    shown.CurrentShapes().front()->Select();  // S1, which key frame 1 shows too
    frame.State().UpdateSelectionKind();
    const std::string before = SavedText();
    ASSERT_FALSE(frame.QueryCommand(kUndo).m_bEnabled);
    frame.RunCommand(kCopyToNextFrame);
    PumpPostedMessages();
    EXPECT_EQ(SavedText(), before);
    EXPECT_FALSE(frame.QueryCommand(kUndo).m_bEnabled);
    EXPECT_EQ(doc.CurrentMovie().GetKeyFrame(1)->GetModifiedFrameCount(), 1);
}

}  // namespace

namespace {

class KeyFramesPaletteTest : public KeyFrameCommandsTest {
protected:
    CFramesDlg* Open()
    {
        frame.RunCommand(4145);  // Ctrl+K
        return frame.GetKeyFramesPalette();
    }
    // The rows under the list's one root item.
    static std::vector<platform::HTREEITEM> Rows(const CFramesDlg& palette)
    {
        const auto roots = TreeGetChildren(palette.GetTree(), TVI_ROOT);
        return roots.size() == 1 ? TreeGetChildren(palette.GetTree(), roots[0]) : std::vector<platform::HTREEITEM>{};
    }
    void Click(CFramesDlg& palette, int row)
    {
        const auto items = Rows(palette);
        ASSERT_LT(static_cast<std::size_t>(row), items.size());
        TreeSelectItem(palette.GetTree(), items[static_cast<std::size_t>(row)]);
    }
    bool Enabled(CFramesDlg& palette, int id) { return IsWindowEnabled(GetDlgItem(palette.m_hWnd, id)); }
};

TEST_F(KeyFramesPaletteTest, ListsTheKeyFramesAndItsButtonsRunTheFrameCommands)
{
    CFramesDlg* palette = Open();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->IsScenesVariant(), 0);
    EXPECT_EQ(palette->RowFrames(), (std::vector<int>{0, 1, 2, 3}));
    Click(*palette, 1);
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
    EXPECT_EQ(Order(), "A[B]CD");
    EXPECT_TRUE(Enabled(*palette, IDC_KEY_FRAMES_UP));
    EXPECT_FALSE(Enabled(*palette, IDC_KEY_FRAMES_REVERSE)) << "one key frame selected";
    EXPECT_FALSE(Enabled(*palette, IDC_KEY_FRAMES_PASTE)) << "nothing on the frame clipboard";
    SendMessage(palette->m_hWnd, WM_COMMAND, IDC_KEY_FRAMES_UP, 0);
    PumpPostedMessages();
    EXPECT_EQ(Order(), "[B]ACD");
    frame.OnIdle(0);
    EXPECT_FALSE(Enabled(*palette, IDC_KEY_FRAMES_UP)) << "the first key frame is selected";
    const auto items = Rows(*palette);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(TreeGetItemText(palette->GetTree(), items[0]), "B");
    EXPECT_EQ(palette->GetFrameTree().GetMarkedItem(), items[0]) << "the current key frame carries the marker";

    frame.RunCommand(4145);  // Ctrl+K again closes it
    EXPECT_EQ(frame.GetKeyFramesPalette(), nullptr);
}

// The list is a tree: one "Key frames" root, a frame group's key frames
// under the group's row. The group opens as the user leaves it, also when
// the list is filled again; a click on the root or the group moves nothing.
TEST_F(KeyFramesPaletteTest, KeyFramesHangUnderOneRootAndAGroupsOnesUnderTheGroup)
{
    CZevMovie& movie = doc.CurrentMovie();
    auto* group = new CFrameGroup;
    movie.InsertKeyFrameBefore(1, group);
    movie.GetKeyFrame(2)->SetGroup(group);
    movie.GetKeyFrame(3)->SetGroup(group);
    frame.GoToFrame(0);
    CFramesDlg* palette = Open();
    ASSERT_NE(palette, nullptr);
    const platform::HWND tree = palette->GetTree();
    const auto texts = [&](platform::HTREEITEM parent) {
        std::vector<std::string> out;
        for (platform::HTREEITEM item : TreeGetChildren(tree, parent))
            out.push_back(TreeGetItemText(tree, item));
        return out;
    };
    const auto roots = TreeGetChildren(tree, TVI_ROOT);
    ASSERT_EQ(roots.size(), 1u) << ::testing::PrintToString(texts(TVI_ROOT));
    EXPECT_EQ(TreeGetItemText(tree, roots[0]), "Key frames");
    EXPECT_TRUE(TreeIsExpanded(tree, roots[0]));
    auto rows = Rows(*palette);
    ASSERT_EQ(rows.size(), 3u) << ::testing::PrintToString(texts(roots[0]));
    EXPECT_EQ(texts(roots[0]), (std::vector<std::string>{"A", group->GetLabel(), "D"}));
    EXPECT_EQ(texts(rows[1]), (std::vector<std::string>{"B", "C"}));
    EXPECT_FALSE(TreeIsExpanded(tree, rows[1]));

    TreeExpand(tree, rows[1], TVE_EXPAND);
    TreeSelectItem(tree, rows[1]);
    EXPECT_EQ(frame.State().m_CurrentFrame, 0) << "a click on the group";
    // A plain click leaves the group the only selected row, the current key frame's too.
    const auto selectedRows = [&] {
        std::vector<std::string> out;
        for (platform::HTREEITEM item : Rows(*palette)) {
            if (TreeGetItemState(tree, item) & TVIS_SELECTED)
                out.push_back(TreeGetItemText(tree, item));
            for (platform::HTREEITEM member : TreeGetChildren(tree, item))
                if (TreeGetItemState(tree, member) & TVIS_SELECTED)
                    out.push_back(TreeGetItemText(tree, member));
        }
        return out;
    };
    EXPECT_EQ(selectedRows(), (std::vector<std::string>{group->GetLabel()}));
    TreeSelectItem(tree, TreeGetChildren(tree, TVI_ROOT)[0]);
    EXPECT_EQ(frame.State().m_CurrentFrame, 0) << "a click on the root";
    frame.GoToFrame(4);
    frame.OnIdle(0);
    rows = Rows(*palette);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_TRUE(TreeIsExpanded(tree, rows[1])) << "filled again, the group stays open";
    EXPECT_EQ(palette->GetFrameTree().GetMarkedItem(), rows[2]);

    // Nothing chosen: the current key frame's row is shown chosen, and a Ctrl+click adds to it.
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        movie.m_KeyFrames.GetAt(i)->m_Selected = 0;
    frame.OnIdle(0);
    EXPECT_EQ(selectedRows(), (std::vector<std::string>{"D"}));
    platform::SetKeyState(VK_CONTROL, true);
    TreeSelectItem(tree, Rows(*palette)[0]);
    platform::SetKeyState(VK_CONTROL, false);
    EXPECT_EQ(frame.State().m_CurrentFrame, 4) << "two chosen key frames leave the stage where it is";
    EXPECT_EQ(selectedRows(), (std::vector<std::string>{"A", "D"}));
}

// After a delete the palette numbers the key frames afresh; a number that
// changed shows the old one beside it until the list is filled again.
TEST_F(KeyFramesPaletteTest, ADeleteRenumbersTheRowsAndNamesTheOldNumber)
{
    CZevMovie& movie = doc.CurrentMovie();
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        movie.m_KeyFrames.GetAt(i)->SetName("");
    CFramesDlg* palette = Open();
    ASSERT_NE(palette, nullptr);
    const auto texts = [&] {
        std::vector<std::string> out;
        for (platform::HTREEITEM item : Rows(*palette))
            out.push_back(TreeGetItemText(palette->GetTree(), item));
        return out;
    };
    // The row carrying the marker: the current key frame's.
    const auto marked = [&] {
        const auto items = Rows(*palette);
        const auto at = std::find(items.begin(), items.end(), palette->GetFrameTree().GetMarkedItem());
        return at == items.end() ? -1 : static_cast<int>(at - items.begin());
    };
    EXPECT_EQ(texts(), (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(marked(), 0);
    DialogDriver driver;
    driver.ExpectMessage("Are you sure you want to delete frame(s)?", IDYES);
    // The third key frame alone (the names are empty: Select cannot pick it).
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        movie.m_KeyFrames.GetAt(i)->m_Selected = i == 2 ? 1 : 0;
    frame.GoToFrame(2);
    frame.RunCommand(kDelete);
    frame.OnIdle(0);
    // The key frame before the deleted one is current.
    EXPECT_EQ(texts(), (std::vector<std::string>{"1", "2", "3 [4 last]"}));
    EXPECT_EQ(marked(), 1);
    frame.GoToFrame(0);
    frame.OnIdle(0);
    EXPECT_EQ(texts(), (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(marked(), 0);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(KeyFramesPaletteTest, TheDurationButtonGivesEverySelectedKeyFrameOfTheSceneTheDuration)
{
    CFramesDlg* palette = Open();
    ASSERT_NE(palette, nullptr);
    frame.GoToFrame(0);
    Select("AC");
    DialogDriver driver;
    driver.ExpectDialog(IDD_FRAME_DURATION, [](HWND dialog) {
        SetWindowText(GetDlgItem(dialog, IDC_FRAME_DURATION_VALUE), "9");
        SendMessage(dialog, WM_COMMAND, ui::IDOK, 0);
    });
    const int before = doc.CurrentMovie().m_KeyFrames.GetAt(1)->GetTweens();
    SendMessage(palette->m_hWnd, WM_COMMAND, IDC_KEY_FRAMES_DURATION, 0);
    const CZevMovie& movie = doc.CurrentMovie();
    EXPECT_EQ(movie.m_KeyFrames.GetAt(0)->GetTweens(), 9);
    EXPECT_EQ(movie.m_KeyFrames.GetAt(2)->GetTweens(), 9);
    EXPECT_EQ(movie.m_KeyFrames.GetAt(1)->GetTweens(), before);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(KeyFramesPaletteTest, ASecondSceneBringsTheSceneSelector)
{
    ASSERT_NE(Open(), nullptr);
    doc.AddNewScene("Credits");
    frame.GoToFrame(doc.GetCurSceneStartFrame());
    frame.OnIdle(0);
    CFramesDlg* palette = frame.GetKeyFramesPalette();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->IsScenesVariant(), 1);
    EXPECT_EQ(palette->RowFrames(), (std::vector<int>{4})) << "the current scene's key frames";
    const HWND scenes = GetDlgItem(palette->m_hWnd, IDC_KEY_FRAMES_SCENE);
    EXPECT_EQ(SendMessage(scenes, CB_GETCURSEL, 0, 0), 1);
    SendMessage(scenes, CB_SETCURSEL, 0, 0);
    SendMessage(palette->m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_KEY_FRAMES_SCENE, CBN_SELCHANGE),
                reinterpret_cast<LPARAM>(scenes));
    EXPECT_EQ(doc.m_CurrentScene, 0);
    EXPECT_EQ(frame.State().m_CurrentFrame, 0);
    EXPECT_EQ(palette->RowFrames(), (std::vector<int>{0, 1, 2, 3}));

    // The other scene's selection does not count as chosen here: a Ctrl+click keeps the current key frame.
    CZevMovie& movie = doc.CurrentMovie();
    movie.m_KeyFrames.GetAt(4)->SetName("E");
    Select("E");
    frame.OnIdle(0);
    platform::SetKeyState(VK_CONTROL, true);
    Click(*palette, 1);
    platform::SetKeyState(VK_CONTROL, false);
    EXPECT_EQ(Order(), "[A][B]CD[E]");
}

}  // namespace

namespace {

TEST(EffectSpanDrag, TheInnerEdgeKeepsAFrameAndTheWidthGivesTheLength)
{
    const ScoreGeometry g{153, 0};
    EffectSpans spans;
    spans.entranceFirst = 0, spans.entranceEnd = 5;
    spans.exitFirst = 17, spans.exitEnd = 20;
    EffectSpanDrag drag;
    ui::CEffectsWndBtn popup;
    // The drag window follows the pointer; the drag takes the span back.
    auto follow = [&](int x) {
        const bool moved = popup.FollowTo(x);
        drag.Take(popup);
        return moved;
    };
    EXPECT_FALSE(drag.Begin(nullptr, spans, g, 19, 600, g.CentreX(10))) << "between the spans";
    ASSERT_TRUE(drag.Begin(nullptr, spans, g, 19, 600, g.CentreX(2)));
    EXPECT_TRUE(drag.entrance);
    drag.Arm(popup);
    EXPECT_TRUE(popup.m_bDragEnd && !popup.m_bDragStart) << "the entrance span's right edge";
    EXPECT_EQ(drag.Length(), 5) << "a release without a move keeps the length";
    struct Step {
        int x;
        bool moves;
        int length;
    };
    const int left = g.CentreX(0) - 2;
    for (const Step s : {Step{g.CentreX(3) - 4, true, 3}, Step{left + 8, false, 3},  // would leave no frame
                         Step{left + 9, true, 1}, Step{g.CentreX(17) - 2, false, 1},  // into the exit span
                         Step{g.CentreX(8) - 4, true, 8}})
        EXPECT_EQ(follow(s.x), s.moves) << s.x;
    EXPECT_EQ(drag.Length(), 8);

    ASSERT_TRUE(drag.Begin(nullptr, spans, g, 19, 600, g.CentreX(18)));
    EXPECT_FALSE(drag.entrance);
    drag.Arm(popup);
    EXPECT_TRUE(popup.m_bDragStart && !popup.m_bDragEnd) << "the exit span's left edge";
    EXPECT_EQ(drag.Length(), 3);
    EXPECT_TRUE(follow(g.CentreX(12) - 2));
    EXPECT_EQ(drag.Length(), 8);
    EXPECT_FALSE(follow(g.CentreX(20) - 4 - 8)) << "the exit edge keeps a frame too";
}

// The score's name column: 150 pixels for short names; a long name widens it
// (never past half the window), and the frame cells follow it.
TEST_F(KeyFrameCommandsTest, TheScoresNameColumnFitsTheLongestName)
{
    frame.RunCommand(638);
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->RefreshAll();
    EXPECT_EQ(score->NameColumnWidth(), CScoreDlg::kMinNameColumnWidth);
    CShapeParent* s1 = score->Rows()[2]->GetShape();
    const std::string name = "A rather long name for the third object of the score";
    s1->SetName(name);
    score->RefreshAll();
    CDibSurface scratch;
    scratch.Create(1, 1);
    ui::CDC dc(&scratch);
    const int text = dc.GetTextExtent(name).cx;
    RECT client;
    platform::GetClientRect(score->m_hWnd, &client);
    ASSERT_GT(client.right / 2, 3 + 13 + text + 4) << "the window leaves the name its room";
    EXPECT_GE(score->NameColumnWidth(), 3 + 13 + text + 4);
    EXPECT_EQ(score->FrameAreaLeft(), score->NameColumnWidth() + 3);
    // A click on the second frame's cell, right of the wider column, goes there.
    const int x = ScoreGeometry{score->FrameAreaLeft(), score->GetFirstVisibleFrame()}.CentreX(1);
    const int y = CScoreDlg::kTabHeight + CScoreDlg::kRulerHeight / 2;
    SendMessage(score->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    SendMessage(score->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
    // A name longer than half the window is cut there.
    s1->SetName(std::string(400, 'W'));
    score->RefreshAll();
    EXPECT_EQ(score->NameColumnWidth(), static_cast<int>(client.right) / 2);
}

TEST_F(KeyFrameCommandsTest, DraggingAnEntranceSpansEdgeSetsEveryEntranceEffectsLength)
{
    CZevMovie& movie = doc.CurrentMovie();
    CShapeParent* s1 = BuildSelectionRows(movie, 0, 4, {})[2]->GetShape();  // key frames 1, 2 and 4
    auto add = [&](const char* tag, int frames) {
        CEffect* effect = CreateEffectForTag(tag);
        ASSERT_NE(effect, nullptr) << tag;
        effect->SetKeyFrameCount(frames);
        s1->AddTransition(effect);
    };
    add("$fai$", 2);
    add("$exp$", 2);
    add("$fao$", 1);
    doc.SetModifiedFlag(0);
    frame.RunCommand(638);
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->SetPage(CScoreDlg::kEffectsPage);
    score->RefreshAll();
    // S1's row (the third), its entrance span from x 151 to 165; the edge
    // dragged to 161 leaves one frame.
    const int y = CScoreDlg::kListTop + 2 * ScoreGeometry::kRowHeight + 9;
    SendMessage(score->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(160, y));
    // The drag window over the span, from 149, takes the mouse.
    const HWND popup = score->DragPopup();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(IsWindowVisible(popup));
    EXPECT_EQ(GetCapture(), popup);
    SendMessage(popup, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(161 - 149, 5));
    SendMessage(popup, WM_LBUTTONUP, 0, MAKELPARAM(161 - 149, 5));
    EXPECT_FALSE(IsWindowVisible(popup));
    std::vector<int> lengths;
    for (int i = 0; i < s1->GetTransitionCount(); ++i)
        lengths.push_back(s1->GetTransitionAt(i)->GetKeyFrameCount());
    EXPECT_EQ(lengths, (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(doc.IsModified());
    const EffectSpans& spans = static_cast<const CEffectScoreItem&>(*score->EffectRows()[2]).Spans();
    EXPECT_EQ(spans.entranceEnd, 1) << "the rows follow";
}

// The effects page draws each span as a grey outline on a row without grid
// lines, with the icon of its kinds from the strip: fade in and grow at the
// entrance's left, the fade out's right-hand cells in a span too narrow for
// a whole icon.
TEST_F(KeyFrameCommandsTest, EffectSpansShowTheIconsOfTheirKinds)
{
    CShapeParent* s1 = BuildSelectionRows(doc.CurrentMovie(), 0, 4, {})[2]->GetShape();  // key frames 1, 2 and 4
    for (const auto& [tag, frames] : {std::pair{"$fai$", 2}, {"$exp$", 2}, {"$fao$", 1}}) {
        CEffect* effect = CreateEffectForTag(tag);
        ASSERT_NE(effect, nullptr) << tag;
        effect->SetKeyFrameCount(frames);
        s1->AddTransition(effect);
    }
    frame.RunCommand(638);
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->SetPage(CScoreDlg::kEffectsPage);
    score->RefreshAll();
    ui::CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(kEffectIconStrip));
    const CDibSurface* strip = ui::BitmapSurface(bitmap);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetWidth(), 24 * 12);
    EXPECT_EQ(strip->GetHeight(), 11);
    CDibSurface surface;
    ASSERT_TRUE(ui::PaintWindow(score->m_hWnd, surface));
    const RECT insets = GetNonClientInsets(score->m_hWnd);  // the surface holds the whole window
    const int top = CScoreDlg::kListTop + 2 * ScoreGeometry::kRowHeight;
    auto at = [&](int x, int y) { return surface.GetPixel(insets.left + x, insets.top + y); };
    // S1's entrance span runs from x 151 to 165 (frames 0 and 1), its exit
    // span from x 175 to 181 (frame 3).
    EXPECT_EQ(at(151, top + 3), ui::RGB(102, 102, 102));
    EXPECT_EQ(at(180, top + 15), ui::RGB(102, 102, 102));
    struct Icon {
        const char* what;
        int x, offset, width;
    } icons[] = {{"fade in and grow", 152, 108, 12}, {"fade out, narrow", 181 - 1 - 4, 12 + 8, 4}};
    for (const Icon& icon : icons) {
        int differing = 0;
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < icon.width; ++x)
                differing += at(icon.x + x, top + 4 + y) != strip->GetPixel(icon.offset + x, y);
        EXPECT_EQ(differing, 0) << icon.what;
    }
    // No grid: the row is white between the spans and in the frames after them.
    for (int x = 166; x < 175; ++x)
        EXPECT_EQ(at(x, top + 1), ui::RGB(255, 255, 255)) << x;
}

// The name column ends in the object's kind icon and, 15 pixels on, its mask
// icon: the mask's on the mask, the masked one's on the object under it.
TEST_F(KeyFrameCommandsTest, TheNameColumnShowsTheKindAndMaskIcons)
{
    const ScoreRows rows = BuildSelectionRows(doc.CurrentMovie(), 0, 4, {});
    ASSERT_EQ(rows.size(), 3u);
    rows[0]->GetShape()->SetIsMask(1);
    rows[0]->GetShape()->SetMaskDepth(1);
    frame.RunCommand(638);
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    ui::CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(kKindIconStrip));
    const CDibSurface* strip = ui::BitmapSurface(bitmap);
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->GetWidth(), 34 * 10);
    EXPECT_EQ(strip->GetHeight(), 11);
    for (const int page : {CScoreDlg::kSelectionPage, CScoreDlg::kEffectsPage}) {
        score->SetPage(page);
        score->RefreshAll();
        CDibSurface surface;
        ASSERT_TRUE(ui::PaintWindow(score->m_hWnd, surface));
        const RECT insets = GetNonClientInsets(score->m_hWnd);
        const int icons = score->NameColumnWidth() - 31;
        // What the icon places of each row show: the strip's cell, or white (-1).
        struct Row {
            const char* name;
            int kind, mask;
        } expected[] = {{"S3, the mask", -1, 80}, {"S2, under it", -1, 70}, {"S1", -1, -1}};
        for (int r = 0; r < 3; ++r) {
            const int top = CScoreDlg::kListTop + r * ScoreGeometry::kRowHeight;
            for (int i = 0; i < 2; ++i) {
                const int offset = i == 0 ? expected[r].kind : expected[r].mask;
                int differing = 0;
                for (int y = 0; y < 11; ++y)
                    for (int x = 0; x < 10; ++x)
                        differing += surface.GetPixel(insets.left + icons + 15 * i + x, insets.top + top + 4 + y) !=
                                     (offset < 0 ? ui::RGB(255, 255, 255) : strip->GetPixel(offset + x, y));
                EXPECT_EQ(differing, 0) << page << " " << expected[r].name << " icon " << i;
            }
        }
    }
}

// The row menu offers the object library only while its folder is usable,
// and the symbol library only in the styles that keep it.
TEST_F(KeyFrameCommandsTest, TheRowMenuOffersOnlyTheLibrariesThereAre)
{
    CVKeyFrame& shown = *doc.CurrentMovie().GetKeyFrame(frame.State().m_CurrentFrame);
    shown.DeselectShapes();
    shown.CurrentShapes().front()->Select();
    frame.RunCommand(638);
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->SetPage(CScoreDlg::kSelectionPage);
    score->RefreshAll();
    const auto entries = [&] {
        ui::CMenu menu;
        score->BuildSelectionMenu(menu);
        std::string out;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i)
            if (const std::string text = ui::CMenu::PlainText(menu.GetItem(i).text);
                text.find("Library") != std::string::npos)
                out += "<" + text + ">";
        return out;
    };
    struct Case {
        int style, usable;
        const char* shown;
    } cases[] = {
        {6196, 1, "<Add to Object/Script Library...>"},
        {6213, 1, "<Add to Object/Script Library...>"},
        {6196, 0, ""},
        {33096, 1, "<Add to Symbol Library...><Add to Object/Script Library...>"},
        {33096, 0, "<Add to Symbol Library...>"},
        {6268, 1, ""},
    };
    const int keptStyle = frame.State().m_SkillLevel;
    const int keptUsable = app.m_bAppDataUsable;
    for (const Case& c : cases) {
        frame.State().m_SkillLevel = c.style;
        app.m_bAppDataUsable = c.usable;
        EXPECT_EQ(entries(), c.shown) << c.style << " usable " << c.usable;
    }
    frame.State().m_SkillLevel = keptStyle;
    app.m_bAppDataUsable = keptUsable;
}

// The effects page's names are highlighted as the selection page's: the
// object selected in the current key frame, and no other. Rows older than
// the document catch up at the pointer's next move over them.
TEST_F(KeyFrameCommandsTest, BothPagesHighlightTheNameOfTheSelectedObject)
{
    CVKeyFrame& shown = *doc.CurrentMovie().GetKeyFrame(frame.State().m_CurrentFrame);
    shown.DeselectShapes();
    shown.CurrentShapes().front()->Select();  // S1, the lowest: the third row
    frame.RunCommand(638);
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    const auto highlighted = [&] {
        CDibSurface surface;
        EXPECT_TRUE(ui::PaintWindow(score->m_hWnd, surface));
        const RECT insets = GetNonClientInsets(score->m_hWnd);
        std::vector<bool> out;
        for (int r = 0; r < 3; ++r)
            out.push_back(surface.GetPixel(insets.left + 2, insets.top + CScoreDlg::kListTop +
                                                                r * ScoreGeometry::kRowHeight + 2) ==
                          ui::GetSysColor(ui::COLOR_HIGHLIGHT));
        return out;
    };
    for (const int page : {CScoreDlg::kSelectionPage, CScoreDlg::kEffectsPage}) {
        score->SetPage(page);
        score->RefreshAll();
        EXPECT_EQ(highlighted(), (std::vector<bool>{false, false, true})) << page;
        shown.DeselectShapes();
        shown.CurrentShapes().back()->Select();  // S3, the first row: not shown yet
        SendMessage(score->m_hWnd, WM_MOUSEMOVE, 0, MAKELPARAM(60, CScoreDlg::kListTop + 40));
        EXPECT_EQ(highlighted(), (std::vector<bool>{true, false, false})) << page << " after a move";
        shown.DeselectShapes();
        shown.CurrentShapes().front()->Select();
    }
}

// The effects page opens and closes groups by their boxes as the selection
// page does; its minus line is grey, the plus sign's upright stays black.
TEST_F(KeyFrameCommandsTest, TheEffectsPageOpensAndClosesGroupsByTheirBoxes)
{
    ASSERT_TRUE(frame.OpenDocumentFile((std::filesystem::path(PELLWICK_TEST_DATA) / "timeline" / "groups.zev").string()));
    frame.RunCommand(638);
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->SetPage(CScoreDlg::kEffectsPage);
    score->RefreshAll();
    ASSERT_EQ(score->EffectRows().size(), 1u) << "G2, closed";
    const int top = CScoreDlg::kListTop;
    auto paint = [&] {
        CDibSurface surface;
        EXPECT_TRUE(ui::PaintWindow(score->m_hWnd, surface));
        const RECT insets = GetNonClientInsets(score->m_hWnd);
        // The box's left edge, its plus sign's upright, its bar.
        return std::vector<COLORREF>{surface.GetPixel(insets.left + 4, insets.top + top + 9),
                                     surface.GetPixel(insets.left + 8, insets.top + top + 7),
                                     surface.GetPixel(insets.left + 6, insets.top + top + 9)};
    };
    const COLORREF grey = ui::RGB(128, 128, 128), black = ui::RGB(0, 0, 0), white = ui::RGB(255, 255, 255);
    EXPECT_EQ(paint(), (std::vector<COLORREF>{grey, black, grey})) << "closed: a plus";
    SendMessage(score->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, top + 9));
    SendMessage(score->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(8, top + 9));
    EXPECT_EQ(score->EffectRows().size(), 3u) << "G2, S3, G1";
    EXPECT_EQ(paint(), (std::vector<COLORREF>{grey, white, grey})) << "open: a grey minus";
    SendMessage(score->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, top + 9));
    SendMessage(score->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(8, top + 9));
    EXPECT_EQ(score->EffectRows().size(), 1u);
}

}  // namespace

namespace {

TEST_F(KeyFrameCommandsTest, TheStoryBoardGoesToTheFrameClickedOnlyWithGoTo)
{
    frame.GoToFrame(0);
    DialogDriver driver;
    std::string title;
    bool paging = true;
    auto clickThird = [&](HWND dialog) {
        title = GetWindowText(dialog);
        paging = IsWindowEnabled(GetDlgItem(dialog, IDC_STORY_BOARD_NEXT)) ||
                 IsWindowEnabled(GetDlgItem(dialog, IDC_STORY_BOARD_PREVIOUS));
        const HWND frames = GetDlgItem(dialog, IDC_STORY_BOARD_FRAMES);
        RECT r{};
        GetClientRect(frames, &r);
        const int d = (r.right - r.left) / 6;
        SendMessage(frames, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2 * d + d / 2, d / 2));
    };
    driver.ExpectDialog(IDD_STORY_BOARD, [&](HWND dialog) {
        clickThird(dialog);
        SendMessage(dialog, WM_COMMAND, ui::IDCANCEL, 0);  // Esc goes nowhere
    });
    driver.ExpectDialog(IDD_STORY_BOARD, [&](HWND dialog) {
        clickThird(dialog);
        SendMessage(dialog, WM_COMMAND, IDC_STORY_BOARD_GOTO, 0);
    });
    frame.RunCommand(33067);
    EXPECT_EQ(frame.State().m_CurrentFrame, 0);
    frame.RunCommand(33067);
    EXPECT_EQ(frame.State().m_CurrentFrame, 2);
    EXPECT_EQ(title, "Story Board of Frames 1 to 4");
    EXPECT_FALSE(paging);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();

    // Not offered while a button's states are edited.
    EXPECT_TRUE(frame.QueryCommand(33067).m_bEnabled);
    doc.CurrentMovie().m_ExportsInline = 1;
    EXPECT_FALSE(frame.QueryCommand(33067).m_bEnabled);
    doc.CurrentMovie().m_ExportsInline = 0;
}

TEST_F(KeyFrameCommandsTest, AClickOnTheRulerCentresTheStoryBoardOnTheFrame)
{
    for (int i = 0; i < 46; ++i)
        frame.RunCommand(142);  // Add Copy of Frame to End
    PumpPostedMessages();
    ASSERT_EQ(doc.CurrentMovie().GetKeyFrameCount(), 50);
    frame.RunCommand(638);
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->CenterStoryBoardOn(20);
    EXPECT_EQ(score->GetFirstVisibleFrame(), 0) << "only on the story board page";
    score->SetPage(CScoreDlg::kStoryBoardPage);
    CDibSurface surface;
    ui::PaintWindow(score->m_hWnd, surface);  // lays the thumbnails out
    const int shown = score->StoryBoard().rows * score->StoryBoard().columns;
    ASSERT_GT(shown, 1);
    ASSERT_LT(shown, 40);
    struct Case {
        int frame, first;
    };
    for (const Case c : {Case{25, 25 - shown / 2}, Case{1, 0}, Case{49, 50 - shown}}) {
        score->CenterStoryBoardOn(c.frame);
        EXPECT_EQ(score->GetFirstVisibleFrame(), c.first) << c.frame;
    }
}

}  // namespace

namespace {

// With "Show All Masking" on, the story board draws the frames with the
// masks hidden, as the movie plays them, and the stage keeps its masks shown.
TEST_F(KeyFrameCommandsTest, TheStoryBoardDrawsTheMasksHiddenAndLeavesThemShown)
{
    CShapeParent* mask = nullptr;
    for (int i = 0; i < doc.CurrentMovie().GetShapeParentCount(); ++i)
        if (CShapeParent* shape = doc.CurrentMovie().GetShapeParent(i); shape->Name() == "S3")
            mask = shape;
    ASSERT_NE(mask, nullptr);
    mask->SetIsMask(1);
    mask->SetMaskDepth(1);
    frame.RunCommand(638);
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->SetPage(CScoreDlg::kStoryBoardPage);
    auto paint = [&] {
        CDibSurface surface;
        ui::PaintWindow(score->m_hWnd, surface);
        return std::vector<std::uint32_t>(surface.GetBits(), surface.GetBits() + surface.GetWidth() * surface.GetHeight());
    };
    const std::vector<std::uint32_t> played = paint();
    frame.RunCommand(33005);  // Show All Masking
    ASSERT_EQ(mask->m_MaskShown, 1);
    EXPECT_TRUE(paint() == played) << "the thumbnails as without the masks shown";
    EXPECT_EQ(mask->m_MaskShown, 1) << "the masks are shown again after the drawing";
}

}  // namespace

namespace {

TEST_F(KeyFrameCommandsTest, TheScoreOpensAgainOnThePageLastShown)
{
    frame.RunCommand(638);
    ASSERT_NE(frame.GetScoreWindow(), nullptr);
    EXPECT_EQ(frame.GetScoreWindow()->GetCurrentPage(), CScoreDlg::kSelectionPage);
    frame.GetScoreWindow()->SetPage(CScoreDlg::kEffectsPage);
    frame.RunCommand(639);
    PumpPostedMessages();
    ASSERT_EQ(frame.GetScoreWindow(), nullptr);
    frame.RunCommand(638);
    ASSERT_NE(frame.GetScoreWindow(), nullptr);
    EXPECT_EQ(frame.GetScoreWindow()->GetCurrentPage(), CScoreDlg::kEffectsPage);
    EXPECT_EQ(GetWindowText(frame.GetScoreWindow()->m_hWnd), "Effects");
}

}  // namespace

namespace {

TEST_F(KeyFrameCommandsTest, TheScoreOpensWhereItWasMoved)
{
    frame.RunCommand(638);
    ASSERT_NE(frame.GetScoreWindow(), nullptr);
    RECT r{};
    GetWindowRect(frame.GetScoreWindow()->m_hWnd, &r);
    MoveWindow(frame.GetScoreWindow()->m_hWnd, 300, 200, r.right - r.left, r.bottom - r.top);
    EXPECT_EQ(frame.GetApp().Settings().nXScoreDlg, 300);
    EXPECT_EQ(frame.GetApp().Settings().nYScoreDlg, 200);
    frame.RunCommand(639);
    PumpPostedMessages();
    ASSERT_EQ(frame.GetScoreWindow(), nullptr);
    frame.RunCommand(638);
    ASSERT_NE(frame.GetScoreWindow(), nullptr);
    GetWindowRect(frame.GetScoreWindow()->m_hWnd, &r);
    EXPECT_EQ((std::vector<int>{r.left, r.top}), (std::vector<int>{300, 200}));
}

}  // namespace

namespace {

// The effects page's add button needs a selected row; its effect entries
// take exactly one.
TEST_F(KeyFrameCommandsTest, TheEffectsPageAddButtonAsksForOneSelectedRow)
{
    frame.RunCommand(638);
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->SetPage(CScoreDlg::kEffectsPage);
    messages.shown.clear();
    SendMessage(score->m_hWnd, WM_COMMAND, CScoreDlg::kAddEffectButtonId, 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText(), "First select an object from the list to the right.");
}

// The effects page's quick commands ask their values and add the effect to
// the objects of the selected rows; the page's motion-script command wants
// exactly one row and otherwise does nothing.
TEST_F(KeyFrameCommandsTest, TheEffectsPagesQuickCommandsAddToTheSelectedRowsObjects)
{
    frame.RunCommand(638);
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->SetPage(CScoreDlg::kEffectsPage);
    CVKeyFrame& shown = *doc.CurrentMovie().GetKeyFrame(frame.State().m_CurrentFrame);
    ASSERT_GE(shown.CurrentShapes().size(), 2u);
    ShapeByFrame& record = *shown.CurrentShapes().front();
    CShapeParent& shape = *record.GetShape();
    shape.DeleteTransitions();
    shape.DeleteSpinRotateEffects();
    shown.DeselectShapes();
    record.Select();
    frame.State().UpdateSelectionKind();
    score->RefreshAll();
    auto pump = [] {
        MSG msg;
        while (PeekMessage(&msg))
            DispatchMessage(msg);
    };
    DialogDriver driver;
    struct Case {
        unsigned command;
        int dialog;
        const char* title;
    };
    const Case cases[] = {
        {1540, IDD_FADE_IN, "Initial Fade In"},
        {1545, IDD_ZOOM_EFFECT, "Final Zoom Out"},
        {1539, IDD_SPIN_EFFECT, nullptr},
    };
    for (const Case& c : cases) {
        driver.ExpectDialog(c.dialog, [&](HWND d) {
            if (c.title) {
                EXPECT_EQ(GetWindowText(d), c.title);
            }
            ClickButton(GetDlgItem(d, IDOK));
        });
        SendMessage(score->m_hWnd, WM_COMMAND, c.command, 0);
        pump();
    }
    EXPECT_EQ(shape.GetTransitionCount(), 2);
    EXPECT_EQ(shape.GetSpinRotateEffectCount(), 1);

    // Two rows: the motion-script command says nothing and opens nothing.
    for (ShapeByFrame* r : shown.CurrentShapes())
        r->Select();
    frame.State().UpdateSelectionKind();
    score->RefreshAll();
    SendMessage(score->m_hWnd, WM_COMMAND, 33127, 0);
    pump();
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    EXPECT_TRUE(driver.messages.empty());
}

}  // namespace

namespace {

// F8's dialog changes the key frame's actions in place: what it changed,
// OK or Escape, is one undo step of the key frame.
TEST_F(KeyFrameCommandsTest, TheFrameActionsDialogsChangeIsOneUndoStep)
{
    constexpr UINT kFrameEvents = 752;
    frame.GoToFrame(1);
    CVKeyFrame* key = doc.CurrentMovie().GetKeyFrame(1);
    ASSERT_NE(key, nullptr);
    const int actions = key->GetActionCount();
    DialogDriver driver;
    driver.ExpectDialog(IDD_FRAME_EVENTS, [&](HWND d) {
        key->AddAction(new CPlayMovie);
        SendMessage(d, WM_COMMAND, IDCANCEL, 0);
    });
    frame.RunCommand(kFrameEvents);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    ASSERT_EQ(key->GetActionCount(), actions + 1);
    frame.RunCommand(editing::kCmdUndo);
    EXPECT_EQ(key->GetActionCount(), actions);
    frame.RunCommand(editing::kCmdRedo);
    EXPECT_EQ(key->GetActionCount(), actions + 1);
}

}  // namespace

namespace {

// What the dialog's Sound page changes in the current key frame's sound is
// one undo step each: Ctrl+Z gives back the saved bytes of before, Ctrl+Y
// those after; taken back one by one to the start, no sound is left over.
TEST_F(KeyFrameCommandsTest, TheFrameSoundPagesChangesAreOneUndoStepEach)
{
    constexpr UINT kFrameEvents = 752;
    const std::string tone = (std::filesystem::path(PELLWICK_TEST_DATA) / "publish" / "player" / "tone.mp3").string();
    frame.GoToFrame(1);
    CVKeyFrame* key = doc.CurrentMovie().GetKeyFrame(1);
    ASSERT_NE(key, nullptr);
    const auto tick = [](HWND page, int id) {
        SendMessage(GetDlgItem(page, id), BM_SETCHECK, 1, 0);
        SendMessage(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    };
    struct Case {
        const char* name;
        std::function<void(CFrameSoundPage&)> change;
        const char* asks = nullptr;
    };
    const Case cases[] = {
        {"a sound chosen", [&](CFrameSoundPage& page) { EXPECT_TRUE(page.SelectSound(tone)); }},
        {"its loops",
         [](CFrameSoundPage& page) {
             SetWindowText(GetDlgItem(page.m_hWnd, IDC_SOUND_LOOPS), "3");
             SendMessage(page.m_hWnd, WM_COMMAND, MAKEWPARAM(IDC_SOUND_LOOPS, EN_CHANGE), 0);
         }},
        {"streamed", [&](CFrameSoundPage& page) { tick(page.m_hWnd, IDC_SOUND_STREAM); }},
        {"player controls", [&](CFrameSoundPage& page) { tick(page.m_hWnd, IDC_SOUND_PLAYER_CONTROLS); }},
        {"removed", [](CFrameSoundPage& page) { SendMessage(page.m_hWnd, WM_COMMAND, IDC_SOUND_REMOVE, 0); },
         "Are you sure you want to remove the sound?"},
    };
    doc.m_SingleFrameUndoDepth = static_cast<int>(std::size(cases));
    const std::string start = SavedText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string before = SavedText();
        DialogDriver driver;
        driver.ExpectDialog(IDD_FRAME_EVENTS, [&](HWND d) {
            SendMessage(GetDlgItem(d, IDC_FRAME_EVENTS_PAGES), LB_SETCURSEL, 1, 0);
            SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_FRAME_EVENTS_PAGES, LBN_SELCHANGE), 0);
            CFrameSoundPage* page = static_cast<CFrameEvents*>(ui::CWnd::FromHandlePermanent(d))->GetSoundPage();
            ASSERT_NE(page, nullptr);
            c.change(*page);
            SendMessage(d, WM_COMMAND, IDCANCEL, 0);
        });
        if (c.asks)
            driver.ExpectMessage(c.asks, IDYES);
        frame.RunCommand(kFrameEvents);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        const std::string after = SavedText();
        ASSERT_NE(after, before) << "the page changed nothing";
        ASSERT_TRUE(frame.QueryCommand(editing::kCmdUndo).m_bEnabled);
        frame.RunCommand(editing::kCmdUndo);
        EXPECT_EQ(SavedText(), before) << "Ctrl+Z";
        frame.RunCommand(editing::kCmdRedo);
        EXPECT_EQ(SavedText(), after) << "Ctrl+Y";
    }
    EXPECT_EQ(key->GetSoundCount(), 0);
    for (std::size_t i = 0; i < std::size(cases); ++i)
        frame.RunCommand(editing::kCmdUndo);
    EXPECT_EQ(SavedText(), start) << "the sound only the history keeps is not saved";
    frame.RunCommand(editing::kCmdRedo);
    EXPECT_EQ(key->GetSoundCount(), 1);
}

// The score's "+ event > Start Sound" changes the current key frame's sound:
// one step, as F8's Sound page.
TEST_F(KeyFrameCommandsTest, TheScoresStartSoundIsOneUndoStep)
{
    const std::string tone = (std::filesystem::path(PELLWICK_TEST_DATA) / "publish" / "player" / "tone.mp3").string();
    // The HTML5 styles start no sound there.
    frame.SwitchStyle(ID_STYLE_WIZARDS);
    ASSERT_EQ(frame.State().m_SkillLevel, static_cast<int>(ID_STYLE_WIZARDS));
    frame.RunCommand(638);
    CScoreDlg* score = frame.GetScoreWindow();
    ASSERT_NE(score, nullptr);
    score->SetPage(CScoreDlg::kActionsSoundsPage);
    frame.GoToFrame(2);
    CVKeyFrame* key = doc.CurrentMovie().GetKeyFrame(2);
    ASSERT_EQ(key->GetSoundCount(), 0);
    const std::string before = SavedText();
    DialogDriver driver;
    // Start Sound, after Go To URL and Go To Key Frame (the arrow keys pass
    // over the separator).
    driver.ExpectDialog(0, [&](HWND menu) {
        for (int i = 0; i < 3; ++i)
            PostMessage(menu, WM_KEYDOWN, VK_DOWN, 0);
        PostMessage(menu, WM_KEYDOWN, VK_RETURN, 0);
    });
    driver.ExpectDialog(IDD_FRAME_SOUND_DLG, [&](HWND d) {
        auto* page = static_cast<CFrameSoundDlg*>(ui::CWnd::FromHandlePermanent(d));
        EXPECT_TRUE(page->SelectSound(tone));
        SendMessage(d, WM_COMMAND, IDOK, 0);
    });
    SendMessage(score->m_hWnd, WM_COMMAND, CScoreDlg::kAddEventButtonId, 0);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    ASSERT_EQ(key->GetSoundCount(), 1);
    const std::string after = SavedText();
    frame.RunCommand(editing::kCmdUndo);
    EXPECT_EQ(SavedText(), before) << "Ctrl+Z";
    frame.RunCommand(editing::kCmdRedo);
    EXPECT_EQ(SavedText(), after) << "Ctrl+Y";
}

}  // namespace
