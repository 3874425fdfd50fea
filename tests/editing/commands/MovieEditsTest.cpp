// Scaling and moving through the timeline and the List of Objects' lock
// buttons, on a document with three shapes in each of two key frames,
// reached through the command ids the menus and the list post.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "CommandsTestHost.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/MovieEdits.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "ui/Wnd.h"

using namespace editing;

namespace {

// Loads a document into a command window the way the application would, and answers the dialogs
// from fields instead of the screen. A test sets the answer, posts a command id with Run, then
// reads the objects back through Frame, Record and Box. The dialog callbacks also record what they
// were given, so a test can check the title, the entries and the preselected choice as well as the
// result.
class MovieEditsTest : public ::testing::Test {
protected:
    MovieEditsTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_ComponentsLoaded = 1;
        // An EXPECT, because gtest's ASSERT macros return from the function and cannot be used in
        // a constructor. A failed load is reported, but the test body still runs.
        EXPECT_TRUE(m_Doc.OnOpenDocument(std::filesystem::path(PELLWICK_TEST_DATA) / "window" / "steps.zev"));
        m_Edits.Map(m_Window);
        m_Edits.m_AskMorphSource = [this](const std::vector<std::string>& entries, int& chosen) {
            m_Entries = entries;
            m_Preselected = chosen;
            // A negative choice plays Cancel: the entries are already recorded, but the caller's
            // choice is left untouched.
            if (m_MorphChoice < 0)
                return false;
            chosen = m_MorphChoice;
            return true;
        };
        m_Edits.m_AskScale = [this](const std::string& title, ScaleRequest& request) {
            m_Title = title;
            // An empty percent plays Cancel. The title is stored first, so it is known even then.
            if (m_Answer.percent.empty())
                return false;
            request = m_Answer;
            return true;
        };
    }
    // The body runs before the members are destroyed, so the host stops pointing at m_Doc while
    // m_Doc still exists.
    ~MovieEditsTest() override { SetDocumentHost(m_Previous); }

    CVKeyFrame& Frame(int index) { return *m_Doc.CurrentMovie().m_KeyFrames.GetAt(index); }
    ShapeByFrame& Record(int index, int frame = 0) { return ObjectAt(Frame(frame), index); }
    CRect Box(int index, int frame = 0)
    {
        CRect r;
        Record(index, frame).GetBoundingRect(r, CPoint(0, 0), 1.0f);
        return r;
    }
    // The result of OnCmdMsg is dropped, so an id that nothing handles passes silently here and
    // shows up only in the checks that follow.
    void Run(unsigned id) { m_Window.OnCmdMsg(id, ui::CN_COMMAND, nullptr); }
    bool Enabled(unsigned id)
    {
        ui::CCmdUI state;
        state.m_nID = id;
        m_Window.OnCmdMsg(id, ui::CN_UPDATE_COMMAND_UI, &state);
        return state.m_bEnabled;
    }

    CDocumentHost* m_Previous;
    // The order of declaration matters: m_Host is built on m_Doc and m_Edits on m_Host, so each
    // must come after the one it refers to.
    CZevDoc m_Doc;
    CommandsTestHost m_Host{m_Doc};
    ui::CWnd m_Window;
    CMovieEdits m_Edits{m_Host};
    ScaleRequest m_Answer;
    std::string m_Title;
    std::vector<std::string> m_Entries;
    // Stays -1 until the morph source dialog is asked for.
    int m_Preselected = -1;
    int m_MorphChoice = -1;
    // Constructed before the constructor body runs, so a message shown while the document loads is
    // recorded too.
    platform::ScopedMessageRecorder m_Messages;
};

bool Same(const CRect& a, const CRect& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
int Width(const CRect& r) { return r.right - r.left; }
// Integer division drops a half unit, one reason the centre checks allow a tolerance.
int CentreX(const CRect& r) { return (r.left + r.right) / 2; }

TEST_F(MovieEditsTest, ScaleMovieScalesEveryFrameAboutTheMovieCentreAndUndoTakesItBack)
{
    // Taken before the command, since Box measures the object afresh at each call.
    const CRect before0 = Box(0), before1 = Box(2, 1);
    m_Answer = {"200", 10, -5};
    Run(kCmdScaleMovie);
    EXPECT_EQ(m_Title, "Scale/Translate Movie");
    for (auto [index, frame, before] : {std::tuple{0, 0, before0}, std::tuple{2, 1, before1}}) {
        const CRect after = Box(index, frame);
        EXPECT_NEAR(Width(after), 2 * Width(before), 2);
        // About the centre of the movie frame, then moved.
        EXPECT_NEAR(CentreX(after), 304 + 2 * (CentreX(before) - 304) + 10, 2);
        EXPECT_NEAR(after.top, 203 + 2 * (before.top - 203) - 5, 2);
    }
    EXPECT_TRUE(m_Doc.IsModified());
    // One step across the frames: Undo in the shown frame restores it.
    CEditCommands history(m_Host);
    history.Undo();
    // Compared exactly, without the tolerance above: Undo has to bring back the old edges, not a
    // box scaled back to about the same size.
    EXPECT_TRUE(Same(Box(0), before0));
}

TEST_F(MovieEditsTest, ScaleSelectedFramesLeavesTheOthers)
{
    const CRect before0 = Box(1), before1 = Box(1, 1);
    // Only the second key frame is marked. The check on the first relies on the loaded document
    // not having it selected.
    Frame(1).m_Selected = 1;
    m_Answer = {"50", 0, 0};
    Run(kCmdScaleSelectedFrames);
    EXPECT_TRUE(Same(Box(1), before0));
    EXPECT_NEAR(Width(Box(1, 1)), Width(before1) / 2, 2);
}

TEST_F(MovieEditsTest, ScaleSelectedShapesScalesThemAboutTheirOwnCentreInEveryFrame)
{
    Frame(0).DeselectAll(1);
    // Selected in the first key frame only, yet the second is expected to scale too: the command
    // follows the object across frames. The shift is zero, so each centre should stay in place.
    Record(1).Select();
    const CRect mine0 = Box(1), mine1 = Box(1, 1), other = Box(0, 1);
    m_Answer = {"200", 0, 0};
    Run(kCmdScaleSelectedShapes);
    EXPECT_EQ(m_Title, "Scale/Translate Selected Objects");
    for (auto [frame, before] : {std::pair{0, mine0}, std::pair{1, mine1}}) {
        EXPECT_NEAR(Width(Box(1, frame)), 2 * Width(before), 2);
        EXPECT_NEAR(CentreX(Box(1, frame)), CentreX(before), 1);
    }
    EXPECT_TRUE(Same(Box(0, 1), other));
}

TEST_F(MovieEditsTest, CancelOrANonPositiveScaleChangesNothing)
{
    const CRect before = Box(0);
    m_Answer = {"", 0, 0};
    Run(kCmdScaleMovie);
    // Checked before the loop, which adds messages of its own. Cancel must not be reported as a
    // bad scale.
    EXPECT_TRUE(m_Messages.shown.empty());
    for (const char* bad : {"0", "-50", "abc"}) {
        // The shift is not zero, so a command that refused the scale but still moved the objects
        // would be caught by the box comparison.
        m_Answer = {bad, 10, 10};
        Run(kCmdScaleMovie);
        EXPECT_EQ(m_Messages.LastText(), "Enter a scale greater than 0.") << bad;
    }
    EXPECT_TRUE(Same(Box(0), before));
    EXPECT_FALSE(m_Doc.IsModified());
}

TEST_F(MovieEditsTest, ScaleCommandsFollowTheirEnableRules)
{
    Frame(0).DeselectAll(1);
    EXPECT_TRUE(Enabled(kCmdScaleMovie));
    // Needs no selected shape, unlike the command for shapes below.
    EXPECT_TRUE(Enabled(kCmdScaleSelectedFrames));
    EXPECT_FALSE(Enabled(kCmdScaleSelectedShapes));
    Record(0).Select();
    EXPECT_TRUE(Enabled(kCmdScaleSelectedShapes));
    m_Host.m_State.m_EditingButtonState = 1;
    EXPECT_FALSE(Enabled(kCmdScaleSelectedFrames));
    // Put back before playing starts, so that playing alone accounts for the refusals in the loop.
    // Record 0 is still selected, which rules out a missing selection as well.
    m_Host.m_State.m_EditingButtonState = 0;
    m_Host.m_Playing = true;
    for (unsigned id : {kCmdScaleMovie, kCmdScaleSelectedFrames, kCmdScaleSelectedShapes})
        EXPECT_FALSE(Enabled(id)) << id;
    // Only the main movie scales as a whole.
    m_Host.m_Playing = false;
    m_Doc.CurrentMovie().m_IsMainMovie = 0;
    EXPECT_FALSE(Enabled(kCmdScaleMovie));
    EXPECT_TRUE(Enabled(kCmdScaleSelectedFrames));
}

TEST_F(MovieEditsTest, LockButtonsFlipTheSelectedOrEveryDefinition)
{
    Frame(0).DeselectAll(1);
    Record(1).Select();
    Run(kCmdLockSelected);
    // The lock sits on the definition the record points to, not on the record in the key frame.
    EXPECT_EQ(Record(1).GetShape()->m_Locked, 1);
    EXPECT_EQ(Record(0).GetShape()->m_Locked, 0);
    EXPECT_FALSE(Record(1).IsEditable());
    // The second run finds the object again only because locking it leaves it selected.
    Run(kCmdLockSelected);
    EXPECT_EQ(Record(1).GetShape()->m_Locked, 0);
    // Lock all gives every object the flipped value, twice over.
    Record(2).GetShape()->m_Locked = 1;
    // The locks start as 0, 0, 1. Flipping each by itself would give 1, 1, 0; one common value
    // gives 1, 1, 1, and the next run 0, 0, 0.
    Run(kCmdLockAll);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Record(i).GetShape()->m_Locked, 1) << i;
    Run(kCmdLockAll);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Record(i).GetShape()->m_Locked, 0) << i;
}

// "Morphing Hints" opens on the first selected object's hint; OK gives the
// choice to the selected objects only, Cancel to none; the hint is saved.
TEST_F(MovieEditsTest, MorphingHintsGoToTheSelectedObjectsAndAreSaved)
{
    int shown = -1, answer = 1;
    bool ok = true;
    // Captures by reference, so changing answer and ok below changes what the next run of the
    // command gets.
    m_Edits.m_AskMorphingHints = [&](int& notRotation) {
        shown = notRotation;
        notRotation = answer;
        return ok;
    };
    Frame(0).DeselectAll(1);
    Record(0).Select();
    Record(2).Select();
    ASSERT_TRUE(Enabled(kCmdMorphingHints));
    Run(kCmdMorphingHints);
    EXPECT_EQ(shown, 0);
    EXPECT_NE(Record(0).GetShape()->GetNu(), nullptr);
    EXPECT_NE(Record(2).GetShape()->GetNu(), nullptr);
    EXPECT_EQ(Record(1).GetShape()->GetNu(), nullptr);
    EXPECT_TRUE(m_Doc.IsModified());

    // Cancel: what the dialog held is not applied.
    ok = false;
    answer = 0;
    Run(kCmdMorphingHints);
    // The dialog opens on 1, the value the first run stored, which shows that the hint is read
    // back from the object.
    EXPECT_EQ(shown, 1);
    EXPECT_NE(Record(0).GetShape()->GetNu(), nullptr);

    // The process id keeps test processes running at the same time from sharing one file.
    const std::filesystem::path saved = std::filesystem::temp_directory_path() /
                                        ("hints-" + std::to_string(::getpid()) + ".zev");
    ASSERT_EQ(m_Doc.OnSaveDocument(saved), 1);
    CZevDoc again;
    ASSERT_TRUE(again.OnOpenDocument(saved));
    std::filesystem::remove(saved);
    const auto nu = [&again](int index) {
        return ObjectAt(*again.CurrentMovie().m_KeyFrames.GetAt(0), index).GetShape()->GetNu() != nullptr;
    };
    EXPECT_TRUE(nu(0));
    EXPECT_FALSE(nu(1));
    EXPECT_TRUE(nu(2));
}

// The second key frame shows the rectangle and the triangle (its circle
// taken out); the triangle is selected there.
class MorphSourceTest : public MovieEditsTest {
protected:
    MorphSourceTest()
    {
        ShapeByFrame& circle = Record(1, 1);
        // Fetched before the record is deleted. The definition outlives it, as the first key frame
        // still shows the circle.
        m_Circle = circle.GetShape();
        Frame(1).RemoveShape(&circle);
        // RemoveShape only takes the record out of the key frame; freeing it is left to the
        // caller.
        delete &circle;
        // With the circle gone the triangle moves from index 2 to 1 here, while in the first key
        // frame it keeps index 2.
        m_Triangle = Record(1, 1).GetShape();
        m_Host.m_State.m_CurrentFrame = 1;
        Frame(1).DeselectAll(1);
        Record(1, 1).Select();
    }
    CShapeParent* m_Circle;
    CShapeParent* m_Triangle;
};

TEST_F(MorphSourceTest, AShapeMissingFromHereOnBecomesTheSelectedShapesSource)
{
    ASSERT_TRUE(Enabled(kCmdMorphSource));
    // An unnamed shape is listed by its place among the movie's shapes.
    m_Circle->SetName("");
    const std::string circle = "S " + std::to_string(m_Doc.CurrentMovie().FindShapeParent(m_Circle) + 1);
    // Choices count from 1 in the list, and 0 stands for none, which is not among the entries. So
    // 1 is the circle and 2 the triangle.
    m_MorphChoice = 1;
    Run(kCmdMorphSource);
    // The rectangle goes on unselected: not offered. The triangle is the
    // selected one and comes chosen.
    EXPECT_EQ(m_Entries, (std::vector<std::string>{circle, m_Triangle->Name()}));
    EXPECT_EQ(m_Preselected, 2);
    EXPECT_EQ(Record(1, 1).GetShape(), m_Circle);
    // The source may have more vertices than the triangle but not fewer.
    EXPECT_GE(m_Circle->GetVertexParentCount(), m_Triangle->GetVertexParentCount());
    EXPECT_EQ(Record(2, 0).GetShape(), m_Triangle) << "the key frame before keeps its shapes";
    EXPECT_TRUE(m_Doc.IsModified());
    // Saved and opened again, the second key frame still shows the circle.
    const std::filesystem::path saved =
        std::filesystem::temp_directory_path() / ("morph-source-" + std::to_string(::getpid()) + ".zev");
    ASSERT_EQ(m_Doc.OnSaveDocument(saved), 1);
    CZevDoc reopened;
    reopened.m_ComponentsLoaded = 1;
    SetDocumentHost(&reopened);
    ASSERT_TRUE(reopened.OnOpenDocument(saved));
    CVKeyFrame& second = *reopened.CurrentMovie().m_KeyFrames.GetAt(1);
    // Compared by name, because the reopened document has definitions of its own and pointers
    // would differ.
    EXPECT_EQ(ObjectAt(second, 1).GetShape()->Name(), m_Circle->Name());
    // Put back before the local document is destroyed at the end of the test, so the host is not
    // left pointing at it.
    SetDocumentHost(&m_Doc);
    std::filesystem::remove(saved);
}

TEST_F(MorphSourceTest, NoneGivesTheShapeACopyOfItsOwnAtItsDepth)
{
    const int definitions = m_Doc.CurrentMovie().GetShapeParentCount();
    const int level = m_Triangle->GetLevel();
    m_MorphChoice = 0;
    Run(kCmdMorphSource);
    ASSERT_EQ(m_Doc.CurrentMovie().GetShapeParentCount(), definitions + 1);
    CShapeParent* copy = Record(1, 1).GetShape();
    EXPECT_NE(copy, m_Triangle);
    EXPECT_NE(copy->Name(), m_Triangle->Name());
    // The copy takes over the triangle's level and the triangle moves up by one: from level 2, the
    // copy would get 2 and the triangle 3.
    EXPECT_EQ(copy->GetLevel(), level);
    EXPECT_EQ(m_Triangle->GetLevel(), level + 1);
    EXPECT_EQ(copy->GetVertexParentCount(), m_Triangle->GetVertexParentCount());
    EXPECT_EQ(Record(2, 0).GetShape(), m_Triangle);
}

TEST_F(MorphSourceTest, CancelTheSameChoiceAndTheEnableRulesChangeNothing)
{
    // -1 is Cancel; 2 is the triangle itself, already the shape shown.
    for (int choice : {-1, 2}) {
        m_MorphChoice = choice;
        Run(kCmdMorphSource);
        EXPECT_EQ(Record(1, 1).GetShape(), m_Triangle) << choice;
    }
    // The fixture took the circle out directly on the key frame, which does not mark the document,
    // so a set flag would come from the command.
    EXPECT_FALSE(m_Doc.IsModified());
    Record(0, 1).Select();
    EXPECT_FALSE(Enabled(kCmdMorphSource)) << "two selected";
    Record(0, 1).Deselect();
    m_Host.m_State.m_CurrentFrame = 0;
    EXPECT_FALSE(Enabled(kCmdMorphSource)) << "the first key frame";
}

TEST_F(MorphSourceTest, GroupMembersCountOneByOneAndAreRefused)
{
    Frame(1).DeselectAll(1);
    Record(0, 1).Select();
    Record(1, 1).Select();
    CEditCommands commands(m_Host);
    commands.Group();
    // The group takes the place of its two members, so it is now record 0 of this key frame.
    ShapeByFrame& group = Record(0, 1);
    ASSERT_TRUE(group.IsGroup());
    ASSERT_EQ(group.GetChildCount(), 2);
    // The selection moves from the group to its members, so that the members are what gets
    // counted.
    group.Deselect();
    group.GetChildAt(0)->Select();
    group.GetChildAt(1)->Select();
    EXPECT_FALSE(Enabled(kCmdMorphSource)) << "two members of the group";
    group.GetChildAt(1)->Deselect();
    ASSERT_TRUE(Enabled(kCmdMorphSource)) << "one member";
    // An answer that would go through if the dialog were asked, so the refusal has to come before
    // it.
    m_MorphChoice = 0;
    Run(kCmdMorphSource);
    EXPECT_EQ(m_Messages.LastText(), "Not yet working for group items.");
    EXPECT_TRUE(m_Entries.empty()) << "no dialog";
}

}  // namespace
