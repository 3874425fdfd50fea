/*
 * Checks how a key frame keeps its undo states, its shape records and its saved form. A Fixture
 * makes a movie current and supplies one definition; tests add frames and records to it and then
 * step, move, copy, save or load. A frame holds a list of states with one of them current, and its
 * shape methods work on that one, so a record pointer taken before BeginModification belongs to
 * the earlier state. Records accepted by a frame belong to it, while refused or detached ones stay
 * with the caller, and several tests delete them for that reason.
 */
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <vector>
#include <string>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/motionpath/MotionPath.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"
#include "RecordTestSupport.h"

namespace {

// A movie made current in a fresh document host, with one definition.
struct Fixture {
    Fixture()
    {
        host.m_CurrentMovie = &movie;
        // The definition is handed to the movie at once, so tests may use the pointer freely but
        // must not delete it. Unlike the frames, it is there from the start.
        definition = new ShapeWV("S1");
        movie.AddShapeParent(definition);
    }
    // Contents are deleted while the host and the main frame state still exist, since members are
    // destroyed only after this body has run.
    ~Fixture() { movie.DeleteContents(); }
    CVKeyFrame* AddFrame()
    {
        auto* frame = CVKeyFrame::CreateEmpty();
        movie.AddKeyFrame(frame);
        return frame;
    }
    ShapeWVByFrame* Record(CShapeParent* p = nullptr)
    {
        // The record belongs to the caller until a frame accepts it. Without an argument it uses
        // the shared definition, so two such records cannot be added to the same frame.
        auto* r = new ShapeWVByFrame;
        r->SetShape(p ? p : definition);
        return r;
    }
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
    CShapeParent* definition;
};

TEST(KeyFrameHistory, StepsUndoAndRedo)
{
    Fixture f;
    platform::ScopedMessageRecorder messages;
    CVKeyFrame* frame = f.AddFrame();
    EXPECT_EQ(frame->GetModifiedFrameCount(), 1);
    EXPECT_FALSE(frame->CanUndo());
    EXPECT_FALSE(frame->CanRedo());
    EXPECT_EQ(frame->GetCurrentModifiedFrame()->m_Label, "Initial empty mod");

    frame->BeginModification(0, "one", 0);
    frame->BeginModification(0, "two", 0);
    EXPECT_TRUE(frame->CanUndo());
    // The states are the initial one, "one" and "two", at indexes 0 to 2. Undoing moves the
    // current position back to 1 and removes nothing.
    EXPECT_TRUE(frame->Undo(1));
    EXPECT_TRUE(frame->CanRedo());
    EXPECT_EQ(frame->GetRedoCount(), 1);
    EXPECT_EQ(frame->GetCurrentModifiedFrame()->m_Label, "one");

    // A new step after an undo forbids redo; the undone state stays behind.
    frame->BeginModification(0, "three", 0);
    EXPECT_FALSE(frame->CanRedo());
    // The new state goes in directly after the current one, giving the initial state, "one",
    // "three", "two". The count is therefore 4 while the current index is 2, and "two" can no
    // longer be reached by redo.
    EXPECT_EQ(frame->GetModifiedFrameCount(), 4);
    EXPECT_EQ(frame->IndexOfCurrentModifiedFrame(), 2);
    std::string newest;
    EXPECT_TRUE(f.host.m_AuditTrail.GetAction(f.host.m_AuditTrail.GetCount() - 1, newest));
    EXPECT_EQ(newest, "three");
    EXPECT_EQ(f.host.m_Modified, 1);

    // Many steps at once stop at the first and at the newest state.
    EXPECT_TRUE(frame->Undo(50));
    EXPECT_EQ(frame->IndexOfCurrentModifiedFrame(), 0);
    // Redo has to stop at index 2 even though a fourth state follows, because "two" was abandoned
    // when "three" was made. Asking for more steps than there are still succeeds without a
    // message, as long as at least one step can be taken.
    EXPECT_TRUE(frame->Redo(50));
    EXPECT_EQ(frame->GetCurrentModifiedFrame()->m_Label, "three");
    EXPECT_TRUE(messages.shown.empty());

    // Here no step at all is possible, so the call fails, tells the user and leaves the position
    // where it was.
    EXPECT_FALSE(frame->Redo(1));
    EXPECT_EQ(messages.LastText(), "Redo button should not have been enabled");
    frame->Undo(2);
    EXPECT_FALSE(frame->Undo(1));
    EXPECT_EQ(messages.LastText(), "Undo button should not have been enabled");
    EXPECT_EQ(frame->IndexOfCurrentModifiedFrame(), 0);
}

TEST(KeyFrameHistory, TheSingleFrameDepthKeepsThreeEarlierStates)
{
    Fixture f;
    // The limit counts earlier states and not the current one, so four remain. Five steps on top
    // of the initial state make six; the initial state and "step 0" are dropped, and "step 4" ends
    // up at index 3.
    f.host.m_SingleFrameUndoDepth = 3;
    CVKeyFrame* frame = f.AddFrame();
    for (int i = 0; i < 5; ++i)
        frame->BeginModification(0, "step " + std::to_string(i), 0);
    EXPECT_EQ(frame->IndexOfCurrentModifiedFrame(), 3);
    EXPECT_EQ(frame->GetModifiedFrameCount(), 4);
    EXPECT_EQ(frame->GetCurrentModifiedFrame()->m_Label, "step 4");
    // Passing -1 asks for the state after the position before the list, which is the oldest one
    // still kept.
    EXPECT_EQ(frame->GetModifiedFrameAfterIndex(-1)->m_Label, "step 1");
}

TEST(KeyFrameHistory, AllFramesStepsShareTheirIdUntilASingleFrameStep)
{
    Fixture f;
    f.host.m_AllFramesUndoDepth = 10;
    CVKeyFrame* a = f.AddFrame();
    CVKeyFrame* b = f.AddFrame();
    // One number is drawn and given to both frames. The shared id is what lets a later undo find
    // the matching step in each frame, so drawing a new number per frame would break the link.
    int id = a->NextSerialNumber();
    a->BeginModification(1, "colour", id);
    b->BeginModification(1, "colour", id);
    EXPECT_EQ(a->GetCurrentAllFramesMark(), 1);
    a->UndoToStep(id);
    b->UndoToStep(id);
    EXPECT_EQ(a->IndexOfCurrentModifiedFrame(), 0);
    // After the undo the marked state lies ahead of the current one, so it now shows up through
    // the mark of the next state, not of the current one.
    EXPECT_EQ(a->GetNextAllFramesMark(), 1);
    // Redo names the step of the current state; the state after it returns.
    a->RedoToStep(a->GetCurrentStepId());
    EXPECT_EQ(a->GetCurrentStepId(), id);
    EXPECT_EQ(a->GetNextAllFramesMark(), 0);

    // A single-frame step ends the shared undo in every frame.
    a->BeginModification(0, "move", 0);
    EXPECT_EQ(b->GetCurrentAllFramesMark(), 0);

    // UndoToStep with the id of the first state moves nothing.
    b->UndoToStep(0);
    EXPECT_EQ(b->IndexOfCurrentModifiedFrame(), 0);
}

TEST(KeyFrameHistory, ADragMovesFromThePreviousStateAndDoesNotAddUp)
{
    Fixture f;
    CVKeyFrame* frame = f.AddFrame();
    ShapeWVByFrame* record = f.Record();
    record->m_X = 10.0f;
    ASSERT_TRUE(frame->AddShape(record));
    // The selection is made before the step is opened, so the copy in the new state is selected
    // too and the moves below have something to act on.
    record->Select();
    frame->BeginModification(0, "Move", 0);
    frame->MoveSelectionBy(5.0f, 0.0f);
    frame->MoveSelectionBy(5.0f, 0.0f);
    // Each move is measured from the position in the previous state: 10 + 5 = 15 both times, not
    // 20 after the second call. A drag can thus pass its total distance on every mouse movement.
    EXPECT_FLOAT_EQ(frame->GetShapeAt(0)->m_X, 15.0f);
    EXPECT_FLOAT_EQ(record->m_X, 10.0f);  // the state the drag started from
    // The distances are divided by the scale, 8 / 2 = 4 and 4 / 2 = 2, and again start from the
    // previous state, so x becomes 14 rather than 19.
    frame->MoveSelectionByScaled(8.0f, 4.0f, 2.0f);
    EXPECT_FLOAT_EQ(frame->GetShapeAt(0)->m_X, 14.0f);
    EXPECT_FLOAT_EQ(frame->GetShapeAt(0)->m_Y, 2.0f);
}

TEST(KeyFrame, TweensNamesAndUniqueDefinitions)
{
    Fixture f;
    f.host.m_DefaultTweens = 6;
    CVKeyFrame* frame = f.AddFrame();
    // A stored -1 stands for "use the default", so GetTweens looks up the host's value, here 6.
    EXPECT_EQ(frame->m_Tweens, -1);
    EXPECT_EQ(frame->GetTweens(), 6);
    frame->SetTweens(6);
    EXPECT_EQ(frame->m_Tweens, -1);
    frame->SetTweens(4);
    EXPECT_EQ(frame->m_Tweens, 4);
    // Setting a value equal to the default stores -1 again. The frame therefore follows when the
    // default changes to 9, whereas a stored 4 would have stayed 4.
    frame->SetTweens(6);
    f.host.m_DefaultTweens = 9;
    EXPECT_EQ(frame->GetTweens(), 9);

    std::string name;
    // A label made only of digits gets words put in front of it, which the last two arguments turn
    // off or shorten. A label such as "A" is shown as it is, and an empty one falls back on the
    // number passed in.
    frame->SetLabel("12");
    frame->GetDisplayName(name, 0, true, false);
    EXPECT_EQ(name, "Key frame 12");
    frame->GetDisplayName(name, 0, true, true);
    EXPECT_EQ(name, "frame 12");
    frame->GetDisplayName(name, 0, false, false);
    EXPECT_EQ(name, "12");
    frame->SetLabel("A");
    frame->GetDisplayName(name, 0, true, false);
    EXPECT_EQ(name, "A");
    frame->SetLabel("");
    frame->GetDisplayName(name, 3, true, false);
    EXPECT_EQ(name, "Key frame 3");
    frame->GetNumberLabel(name, 5, false);
    EXPECT_EQ(name, "5");
    frame->m_Name = "Intro";
    frame->GetNumberLabel(name, 5, true);
    EXPECT_EQ(name, "Intro");

    platform::ScopedMessageRecorder messages;
    ASSERT_TRUE(frame->AddShape(f.Record()));
    ShapeWVByFrame* second = f.Record();
    // The definition already has a record in this frame, so the second one is refused, a message
    // is shown and the record remains the test's.
    EXPECT_FALSE(frame->AddShape(second));
    EXPECT_EQ(messages.LastText(), "Cannot add this shape -- parent is not unique");
    EXPECT_EQ(frame->GetShapeCount(), 1);
    // The step is opened although the record is refused. The frame then has two states, each with
    // its own record of the definition, which explains the use count of 2 once the refused record
    // is deleted.
    EXPECT_FALSE(frame->AddShapeAsStep(second));
    EXPECT_EQ(frame->GetShapeCount(), 1);
    delete second;
    EXPECT_EQ(f.definition->GetUseCount(), 2);  // the frame's record in both states
}

TEST(KeyFrame, AddingFillsTheFirstEmptySlotAndLevelsPlaceRecords)
{
    Fixture f;
    CVKeyFrame* frame = f.AddFrame();
    std::vector<ShapeWV*> defs;
    for (int level : {10, 20, 30}) {
        auto* p = new ShapeWV;
        p->m_Level = level;
        f.movie.AddShapeParent(p);
        defs.push_back(p);
    }
    // This leaves two empty slots. Adding fills the first of them instead of growing the list, and
    // the count of 2 shows that empty slots are counted as well.
    frame->Shapes().SetSize(2);
    ShapeWVByFrame* first = f.Record(defs[1]);
    ASSERT_TRUE(frame->AddShape(first));
    EXPECT_EQ(frame->GetShapeAt(0), first);
    EXPECT_EQ(frame->GetShapeCount(), 2);
    // The remaining empty slot is cut off so that the inserts by level see only real records.
    frame->Shapes().SetSize(1);

    ShapeWVByFrame* low = f.Record(defs[0]);
    ShapeWVByFrame* high = f.Record(defs[2]);
    // The record already present has level 20. Level 30 goes behind it and level 10 in front,
    // although the higher one is inserted first.
    frame->InsertShapeByLevel(high);
    frame->InsertShapeByLevel(low);
    EXPECT_EQ(frame->GetShapeAt(0), low);
    EXPECT_EQ(frame->GetShapeAt(2), high);
    // The first argument is the reference and the second the one being judged: level 10 is below
    // level 20, and level 30 is above it.
    EXPECT_TRUE(frame->IsBelow(defs[1], defs[0]));
    EXPECT_TRUE(frame->IsAbove(defs[1], defs[2]));
}

TEST(KeyFrame, CloneHasOneStateWithCopiesOfTheCurrentRecords)
{
    Fixture f;
    CVKeyFrame* frame = f.AddFrame();
    frame->AddShape(f.Record());
    frame->BeginModification(0, "a", 0);
    frame->BeginModification(0, "b", 0);
    ASSERT_EQ(frame->GetModifiedFrameCount(), 3);
    frame->SetTweensRaw(4);
    frame->SetSoundLoops(2);
    frame->m_Name = "named";

    // The clone is not part of the movie, so the test owns it. Declared after the fixture, it is
    // destroyed first, while the definition its record refers to still exists.
    std::unique_ptr<CVKeyFrame> copy(frame->Clone(false));
    EXPECT_EQ(copy->GetModifiedFrameCount(), 1);
    ASSERT_EQ(copy->GetShapeCount(), 1);
    EXPECT_NE(copy->GetShapeAt(0), frame->GetShapeAt(0));
    EXPECT_EQ(copy->GetShapeAt(0)->GetShape(), f.definition);
    EXPECT_EQ(copy->m_Tweens, 4);
    EXPECT_EQ(copy->GetSoundLoops(), 2);
    EXPECT_EQ(copy->m_Name, "named");  // what Paste to File writes

    // A duplicate differs from a clone in its name: the records and tweens come along, but the
    // name is left blank.
    std::unique_ptr<CVKeyFrame> duplicate(frame->Duplicate());
    EXPECT_EQ(duplicate->GetShapeCount(), 1);
    EXPECT_EQ(duplicate->m_Tweens, 4);
    EXPECT_EQ(duplicate->m_Name, "");
}

TEST(KeyFrame, CopySelectionToTheNextFrameSkipsDefinitionsItShows)
{
    Fixture f;
    auto* other = new ShapeWV("S2");
    other->m_Level = 5;
    f.movie.AddShapeParent(other);
    CVKeyFrame* first = f.AddFrame();
    CVKeyFrame* second = f.AddFrame();
    ShapeWVByFrame* a = f.Record();
    ShapeWVByFrame* b = f.Record(other);
    first->AddShape(a);
    first->AddShape(b);
    second->AddShape(f.Record());
    a->Select();
    b->Select();
    // The next frame is found from the main frame's current index, not from the frame the method
    // is called on, so the index has to be set to match.
    f.main.m_CurrentFrame = 0;
    EXPECT_EQ(first->CopySelectionToNextFrame(), second);
    // The selection holds S1 and S2, but the target already shows S1. Only S2 is copied, which
    // makes two records and keeps each definition unique in the frame.
    ASSERT_EQ(second->GetShapeCount(), 2);
    EXPECT_EQ(second->GetShapeAt(1)->GetShape(), other);

    // From the last frame the selection (the copy came selected) goes into
    // a new frame.
    f.main.m_CurrentFrame = 1;
    second->GetShapeAt(0)->Select();
    // The new frame is returned without being added to the movie, hence the -1 from FindKeyFrame
    // and the owning pointer here.
    std::unique_ptr<CVKeyFrame> fresh(second->CopySelectionToNextFrame());
    EXPECT_EQ(f.movie.FindKeyFrame(fresh.get()), -1);
    EXPECT_EQ(fresh->GetShapeCount(), 2);
}

// ---- The key-frame record ----

std::string Save(CZevMovie& movie, CVKeyFrame& frame)
{
    RecordWriting w(movie);
    EXPECT_EQ(frame.Save(w.writer, 1), 1);
    return w.Text();
}

using Reading = RecordReading;

TEST(KeyFrameRecord, AnEmptyFrameWritesItsFifteenLinesAndReadsBackEqual)
{
    Fixture f;
    CVKeyFrame* group = f.AddFrame();
    CVKeyFrame* frame = f.AddFrame();
    frame->m_Name = "Intro";
    // The group is written as its index in the movie's frame list, which is 0 here because it was
    // added first, and the reader turns that index back into the pointer.
    frame->SetGroup(group);
    frame->SetTweensRaw(12);
    frame->m_TweenUnit = 1;
    frame->SetSoundLoops(3);
    frame->SetSoundStream(1);
    std::string text = Save(f.movie, *frame);
    EXPECT_EQ(text,
              "$kf$\r\n$n$\r\nIntro\r\n$g$\r\n0\r\n$t$\r\n12\r\n$tu$\r\n1\r\n$sl$\r\n3\r\n$ss$\r\n1\r\n$nsh$\r\n0\r\n");

    Reading r(text.substr(6), f.movie);  // the body reader consumed "$kf$"
    CVKeyFrame loaded;
    // Init has to run before anything is loaded; the frames the test makes directly, without
    // CreateEmpty, all get this call.
    loaded.Init();
    ASSERT_EQ(loaded.Load(r.reader), 1);
    EXPECT_EQ(loaded.m_Name, "Intro");
    EXPECT_EQ(loaded.GetGroup(), group);
    EXPECT_EQ(loaded.m_Tweens, 12);
    EXPECT_EQ(loaded.m_TweenUnit, 1);
    EXPECT_EQ(loaded.GetSoundLoops(), 3);
    EXPECT_EQ(loaded.GetSoundStream(), 1);
    EXPECT_EQ(loaded.GetShapeCount(), 0);
    // The full record has 15 lines, the opening tag and seven pairs of tag and value. The tag was
    // cut off above, so the reader counts 14.
    EXPECT_EQ(r.state.m_ReaderLine, 14);
    EXPECT_EQ(r.state.m_ReaderClass, "CVKeyFrame");
    EXPECT_EQ(Save(f.movie, loaded), text);
}

TEST(KeyFrameRecord, VersionGatesAndLongAliases)
{
    Fixture f;
    platform::ScopedMessageRecorder messages;
    struct Case {
        int version;
        std::string text;
        int unit, loops, stream, slots;
    };
    // Each text holds just the fields its version carries: $tu$ at 43 but not at 42, $ss$ at 42
    // but not at 36, $nsh$ at 36 but not at 34, and $sl$ at 34 but not at 12. The first one also
    // uses the long tag names.
    const Case cases[] = {
        {42, "$name$\nA\n$group$\n-1\n$ntweens$\n3\n$sl$\n2\n$ss$\n1\n$nsh$\n3\n", 0, 2, 1, 3},
        {43, "$n$\nA\n$g$\n-1\n$t$\n3\n$tu$\n1\n$sl$\n2\n$ss$\n0\n$nsh$\n0\n", 1, 2, 0, 0},
        {36, "$n$\nA\n$g$\n-1\n$t$\n3\n$sl$\n4\n$nsh$\n1\n", 0, 4, 0, 1},
        {34, "$n$\nA\n$g$\n-1\n$t$\n3\n$sl$\n4\n", 0, 4, 0, 0},
        {12, "$n$\nA\n$g$\n-1\n$t$\n3\n", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        Reading r(c.text, f.movie, c.version);
        CVKeyFrame frame;
        frame.Init();
        // An odd value is planted so that versions without $tu$ show whether loading resets the
        // unit to 0 or just leaves the field alone.
        frame.m_TweenUnit = 7;
        ASSERT_EQ(frame.Load(r.reader), 1);
        EXPECT_EQ(frame.m_Name, "A");
        EXPECT_EQ(frame.m_Tweens, 3);
        EXPECT_EQ(frame.m_TweenUnit, c.unit);
        EXPECT_EQ(frame.GetSoundLoops(), c.loops);
        EXPECT_EQ(frame.GetSoundStream(), c.stream);
        // Loading the frame only reserves the slots that $nsh$ announces. The records follow the
        // frame in the file, so at this point the slots are still empty.
        EXPECT_EQ(frame.GetShapeCount(), c.slots);
        // The reserved slots are filled in order; the first empty one first.
        if (c.slots == 3) {
            auto* p = new ShapeWV;
            f.movie.AddShapeParent(p);
            ShapeWVByFrame* r0 = f.Record(p);
            // An index of -1 means the first empty slot. The record lands in slot 0 and the count
            // stays at 3, as nothing is appended.
            ASSERT_TRUE(frame.InsertShapeAt(r0, -1));
            EXPECT_EQ(frame.GetShapeAt(0), r0);
            EXPECT_EQ(frame.GetShapeCount(), 3);
            // Empty slots never reach the file.
            std::string saved = Save(f.movie, frame);
            EXPECT_NE(saved.find("$nsh$\r\n1\r\n"), std::string::npos);
        }
    }
    EXPECT_TRUE(messages.shown.empty());
}

TEST(KeyFrameRecord, BadValuesAndTagsStopTheRead)
{
    Fixture f;
    // The movie has exactly one frame, so a group index of 1 in the cases below is just past the
    // end.
    f.AddFrame();
    struct Case {
        std::string text;
        const char* message;
    };
    const Case cases[] = {
        {"$n$\nA\n$g$\n-1\n$t$\n3\n$tu$\n0\n$sl$\n0\n$ss$\n2\n", "bad value for $ss$ in CVKeyFrame"},
        {"$nm$\nA\n", "expected $name$ in CVKeyFrame"},
        {"$n$\nA\n$gr$\n-1\n", "expected $group$ in CVKeyFrame"},
        {"$n$\nA\n$g$\n-1\n$tw$\n3\n", "expected $ntweens$ in CVKeyFrame"},
        {"$n$\nA\n$g$\n-1\n$t$\n3\n$sl$\n0\n", "expected $tu$ in CVKeyFrame"},
        {"$n$\nA\n$g$\n-1\n$t$\n3\n$tu$\n0\n$sl$\n0\n$ss$\n0\n$nshx$\n0\n", "expected $nsh$ in CVKeyFrame"},
        // Indexes and counts from the file are bounded.
        {"$n$\nA\n$g$\n1\n", "bad value for $g$ in CVKeyFrame"},
        {"$n$\nA\n$g$\n-5\n", "bad value for $g$ in CVKeyFrame"},
        {"$n$\nA\n$g$\n-1\n$t$\n3\n$tu$\n0\n$sl$\n0\n$ss$\n0\n$nsh$\n2000000000\n", "bad value for $nsh$ in CVKeyFrame"},
        {"$n$\nA\n$g$\n-1\n$t$\n3\n$tu$\n0\n$sl$\n0\n$ss$\n0\n$nsh$\n-3\n", "bad value for $nsh$ in CVKeyFrame"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        platform::ScopedMessageRecorder messages;
        Reading r(c.text, f.movie);
        CVKeyFrame frame;
        frame.Init();
        EXPECT_EQ(frame.Load(r.reader), 0);
        // A failed read must report once. The recorder is created anew for each case, so earlier
        // messages cannot satisfy the check.
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.LastText(), c.message);
    }

    // A frame cannot be its own group.
    platform::ScopedMessageRecorder messages;
    // Index 0 is within range here, yet it names the very frame that is being loaded, so it is
    // refused with the same message as an index out of range.
    Reading r("$n$\nA\n$g$\n0\n", f.movie);
    EXPECT_EQ(f.movie.m_KeyFrames.GetAt(0)->Load(r.reader), 0);
    EXPECT_EQ(messages.LastText(), "bad value for $g$ in CVKeyFrame");
}

TEST(KeyFrameRecord, RecordsFollowTheFrameAndAFailingRecordFailsTheSave)
{
    Fixture f;
    CVKeyFrame* frame = f.AddFrame();
    frame->AddShape(f.Record());
    std::string text = Save(f.movie, *frame);
    // The record comes directly after the count, and its first field is the index of its
    // definition in the movie, here 0.
    EXPECT_NE(text.find("$nsh$\r\n1\r\n$p$\r\n0\r\n"), std::string::npos);

    // A record whose definition left the movie names none and the save
    // goes on; a broken record fails it.
    ShapeWV stray("not in the movie");
    CVKeyFrame other;
    other.Init();
    other.AddShape(f.Record(&stray));
    {
        RecordWriting w(f.movie);
        EXPECT_EQ(other.Save(w.writer, 1), 1);
        EXPECT_NE(w.Text().find("$p$\r\n-1\r\n"), std::string::npos);
        // The save succeeds, so this flag is the only trace that a record was written with -1 in
        // place of a definition.
        EXPECT_EQ(w.state.m_SaveProblem, 1);
    }
    other.GetShapeAt(0)->m_Valid = 0;
    {
        RecordWriting w(f.movie);
        EXPECT_EQ(other.Save(w.writer, 1), 0);
    }
    other.GetShapeAt(0)->m_Valid = 1;
    other.Shapes().DeleteAll();
}

}  // namespace

namespace {

TEST(KeyFrameHistory, AMotionPathKeepsTheInnerFramesInPlace)
{
    Fixture f;
    platform::ScopedMessageRecorder messages;
    f.definition->SetMotionPath(new CLinearMotionPath);
    std::vector<CVKeyFrame*> frames;
    for (int i = 0; i < 3; ++i) {
        CVKeyFrame* frame = f.AddFrame();
        ShapeWVByFrame* record = f.Record();
        record->Select();
        frame->AddShape(record);
        frame->BeginModification(0, "Move", 0);
        frames.push_back(frame);
    }
    // The second round repeats the same distances. The outer records stay at 4 because each move
    // starts from the previous state, and the middle frame refuses a second time without showing
    // the notice again.
    for (int round = 0; round < 2; ++round)
        for (CVKeyFrame* frame : frames)
            frame->MoveSelectionBy(4.0f, 0.0f);
    EXPECT_FLOAT_EQ(frames[0]->GetShapeAt(0)->m_X, 4.0f);
    EXPECT_FLOAT_EQ(frames[1]->GetShapeAt(0)->m_X, 0.0f);
    EXPECT_FLOAT_EQ(frames[2]->GetShapeAt(0)->m_X, 4.0f);
    ASSERT_EQ(messages.shown.size(), 1u);  // the notice comes once
    EXPECT_EQ(messages.LastText(), "Position of the object is set by the motion path.");
}

TEST(KeyFrame, ADefinitionIsUnusedOnlyWhenNoFrameShowsIt)
{
    Fixture f;
    EXPECT_TRUE(f.definition->IsUnusedInMovie(f.movie));
    CVKeyFrame* frame = f.AddFrame();
    frame->AddShape(f.Record());
    EXPECT_FALSE(f.definition->IsUnusedInMovie(f.movie));
    EXPECT_TRUE(f.movie.IsShapeReferenced(f.definition));
    int count = 0, first = 0, last = 0;
    // One frame shows the definition, so the range begins and ends at index 0.
    EXPECT_EQ(f.movie.FindShapeFrameRange(f.definition, count, first, last, false), 1);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 0);
}

}  // namespace

namespace {

TEST(KeyFrame, NeighboursOfTheNavigationBarPosition)
{
    Fixture f;
    std::vector<CVKeyFrame*> frames;
    for (int i = 0; i < 3; ++i)
        frames.push_back(f.AddFrame());
    // Positions on the bar count from 1 while the list counts from 0, so position 1 is frames[0]
    // and position 3 is frames[2]. At either end there is no neighbour, and the result is null.
    f.main.m_NavMin = 1;
    f.main.m_NavMax = 3;
    f.main.m_NavPos = 1;
    EXPECT_EQ(CVKeyFrame::GetPreviousKeyFrame(), nullptr);
    EXPECT_EQ(CVKeyFrame::GetNextKeyFrame(), frames[1]);
    f.main.m_NavPos = 3;
    EXPECT_EQ(CVKeyFrame::GetPreviousKeyFrame(), frames[1]);
    EXPECT_EQ(CVKeyFrame::GetNextKeyFrame(), nullptr);
}

}  // namespace

namespace {

TEST(KeyFrame, ReplacingRecordsByDefinition)
{
    Fixture f;
    auto* other = new ShapeWV("S2");
    other->m_Level = 9;
    f.definition->m_Level = 1;
    f.movie.AddShapeParent(other);
    CVKeyFrame* frame = f.AddFrame();
    ShapeWVByFrame* first = f.Record();
    frame->AddShape(first);

    // A replacement record of the same definition takes the old one's slot.
    ShapeWVByFrame* replacement = f.Record();
    replacement->m_X = 7.0f;
    // The old record is deleted by the call, so its pointer must not be used afterwards. A use
    // count of 1 confirms that only the replacement is left.
    ASSERT_TRUE(frame->ReplaceShape(replacement));
    EXPECT_EQ(frame->GetShapeAt(0), replacement);
    EXPECT_EQ(f.definition->GetUseCount(), 1);  // the old record was deleted
    ShapeWVByFrame* stranger = f.Record(other);
    // ReplaceShape needs an existing record of the same definition. It refuses this one, which
    // stays with the test and is used again below.
    EXPECT_FALSE(frame->ReplaceShape(stranger));

    // A definition the frame does not show yet is inserted by level.
    EXPECT_EQ(frame->ReplaceShapeOfDefinition(other, stranger), nullptr);
    // The new record has level 9 and the existing one level 1, so it goes into the second slot.
    EXPECT_EQ(frame->GetShapeAt(1), stranger);
    EXPECT_TRUE(frame->UsesDefinition(other));
    // Without a replacement the record is taken out and handed back.
    EXPECT_EQ(frame->ReplaceShapeOfDefinition(other, nullptr), stranger);
    EXPECT_FALSE(frame->UsesDefinition(other));
    EXPECT_TRUE(frame->IsShapeParentUnique(other));
    delete stranger;

    // Detaching empties the frame without deleting the records, so the test can then delete the
    // replacement without the frame keeping a pointer to it.
    frame->DetachAllShapes();
    EXPECT_EQ(frame->GetShapeCount(), 0);
    delete replacement;
}

}  // namespace
