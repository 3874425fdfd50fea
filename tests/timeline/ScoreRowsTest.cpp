// The score's selection rows against a document's key frames: one row per
// object, top-most first, a state per key frame; selection marks; a scene
// that is part of the movie; the cell under a point.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "common/Notices.h"
#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/action/ActionKinds.h"
#include "model/effect/Effect.h"
#include "model/effect/EffectFactory.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/sound/SwfSound.h"
#include "platform/Messages.h"
#include "timeline/FrameDurationDlg.h"
#include "timeline/ScoreRows.h"
#include "timeline/MovieOverview.h"
#include "model/ModelStrings.h"
#include "model/tree/MovieItems.h"

namespace {

class ScoreRowsTest : public testing::Test {
public:
    // S3: the top-most object, in key frames 1 and 2 only.
    static CShapeParent* TopMost(const CZevMovie& movie) { return BuildSelectionRows(movie, 0, 4, {})[0]->GetShape(); }

protected:
    ScoreRowsTest()
    {
        SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        const auto path = std::filesystem::path(PELLWICK_TEST_DATA) / "timeline" / "score.zev";
        EXPECT_EQ(doc.OnOpenDocument(path), 1) << messages.LastText();
    }
    ~ScoreRowsTest() override { SetDocumentHost(nullptr); }

    // Each row as its name and a character per frame: . absent, o present, * selected.
    static std::vector<std::string> Show(const ScoreRows& rows)
    {
        std::vector<std::string> out;
        for (const auto& row : rows) {
            std::string line = row->Name() + " ";
            for (int f = 0; f < row->FrameCount(); ++f)
                line += ".o*"[row->GetPresence(f)];
            out.push_back(line);
        }
        return out;
    }

    platform::ScopedMessageRecorder messages;
    CScopedMainFrameState state;
    CZevDoc doc;
};

TEST_F(ScoreRowsTest, OneRowPerObjectTopMostFirstWithItsKeyFrames)
{
    CZevMovie& movie = doc.CurrentMovie();
    ASSERT_EQ(movie.GetKeyFrameCount(), 4);
    EXPECT_EQ(Show(BuildSelectionRows(movie, 0, 4, {})),
              (std::vector<std::string>{"S3 oo..", "S2 o.oo", "S1 oo.o"}));
    // Part of the movie: frame indices count from the range's start, and an
    // object absent from every frame of it gets no row.
    EXPECT_EQ(Show(BuildSelectionRows(movie, 2, 3, {})), (std::vector<std::string>{"S2 o"}));
    EXPECT_TRUE(BuildSelectionRows(movie, 3, 3, {}).empty());
    EXPECT_TRUE(BuildSelectionRows(movie, 9, 2, {}).empty());
}

// G2 holds S3 and G1, G1 holds S2 and S1, in both key frames.
TEST_F(ScoreRowsTest, AnExpandedGroupListsItsMembersUnderIt)
{
    CZevDoc grouped;
    SetDocumentHost(&grouped);
    ASSERT_EQ(grouped.OnOpenDocument(std::filesystem::path(PELLWICK_TEST_DATA) / "timeline" / "groups.zev"), 1);
    const CZevMovie& movie = grouped.CurrentMovie();
    std::set<const CShapeParent*> expanded;
    const auto byName = [&](const std::string& name) -> const CShapeParent* {
        for (const auto& row : BuildSelectionRows(movie, 0, 2, expanded))
            if (row->Name() == name)
                return row->GetShape();
        return nullptr;
    };
    EXPECT_EQ(Show(BuildSelectionRows(movie, 0, 2, expanded)), (std::vector<std::string>{"G2 oo"}));
    expanded.insert(byName("G2"));
    EXPECT_EQ(Show(BuildSelectionRows(movie, 0, 2, expanded)),
              (std::vector<std::string>{"G2 oo", "S3 oo", "G1 oo"}));
    expanded.insert(byName("G1"));
    EXPECT_EQ(Show(BuildSelectionRows(movie, 0, 2, expanded)),
              (std::vector<std::string>{"G2 oo", "S3 oo", "G1 oo", "S2 oo", "S1 oo"}));
    SetDocumentHost(&doc);
}

TEST_F(ScoreRowsTest, SelectionMarksFollowTheRecordsAndTheAllFramesFlag)
{
    CZevMovie& movie = doc.CurrentMovie();
    ScoreRows rows = BuildSelectionRows(movie, 0, 4, {});
    CVKeyFrame* second = movie.m_KeyFrames.GetAt(1);
    ShapeByFrame* s1 = second->FindShapeByDefinition(rows[2]->GetShape());
    ASSERT_NE(s1, nullptr);
    s1->Select();
    RefreshSelectionMarks(rows, movie, 0);
    EXPECT_EQ(Show(rows)[2], "S1 o*.o");
    rows[1]->GetShape()->m_SelectedInAllFrames = 1;
    RefreshSelectionMarks(rows, movie, 0);
    EXPECT_EQ(Show(rows)[1], "S2 *.**");
    // A fresh build sees the same.
    EXPECT_EQ(Show(BuildSelectionRows(movie, 0, 4, {})), (std::vector<std::string>{"S3 oo..", "S2 *.**", "S1 o*.o"}));
}

TEST_F(ScoreRowsTest, AMarkerDroppedOnAnotherKeyFrameMovesTheObjectThereAndUndoTakesItBack)
{
    CZevMovie& movie = doc.CurrentMovie();
    ScoreRows rows = BuildSelectionRows(movie, 0, 4, {});
    CShapeParent* s1 = rows[2]->GetShape();
    // Refused, with nothing changed: the target shows it, the source lacks
    // it, outside the movie, the same frame.
    struct Refused {
        int from, to;
    };
    for (const Refused r : {Refused{0, 1}, Refused{2, 3}, Refused{0, 9}, Refused{-1, 2}, Refused{3, 3}})
        EXPECT_FALSE(MoveObjectToKeyFrame(movie, s1, r.from, r.to, doc.NewObjectId())) << r.from << "->" << r.to;
    EXPECT_FALSE(movie.GetKeyFrame(2)->CanUndo());

    ASSERT_TRUE(MoveObjectToKeyFrame(movie, s1, 3, 2, doc.NewObjectId()));
    EXPECT_EQ(Show(BuildSelectionRows(movie, 0, 4, {})), (std::vector<std::string>{"S3 oo..", "S2 o.oo", "S1 ooo."}));
    // The record sits below S2 by its level.
    const auto records = movie.GetKeyFrame(2)->CurrentShapes();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0]->GetShape(), s1);

    // One step of both frames: undone from either, both go back.
    movie.Undo(2);
    EXPECT_EQ(Show(BuildSelectionRows(movie, 0, 4, {})), (std::vector<std::string>{"S3 oo..", "S2 o.oo", "S1 oo.o"}));
    movie.Redo(3);
    EXPECT_EQ(Show(BuildSelectionRows(movie, 0, 4, {}))[2], "S1 ooo.");
    movie.Undo(3);
    EXPECT_EQ(Show(BuildSelectionRows(movie, 0, 4, {}))[2], "S1 oo.o");
}

TEST_F(ScoreRowsTest, ADurationIsAnUndoStepOfItsFrame)
{
    CZevMovie& movie = doc.CurrentMovie();
    CVKeyFrame* frame = movie.GetKeyFrame(1);
    const int initial = frame->m_Tweens;
    EXPECT_FALSE(SetFrameDurationAsStep(*frame, frame->GetTweens(), frame->GetTweenUnit(), doc.NewObjectId()));
    EXPECT_FALSE(frame->CanUndo());

    ASSERT_TRUE(SetFrameDurationAsStep(*frame, 7, kDurationSeconds, doc.NewObjectId()));
    EXPECT_EQ(frame->GetTweens(), 7);
    EXPECT_EQ(frame->GetTweenUnit(), kDurationSeconds);
    // An object edit of the frame after it: undoing that leaves the duration.
    ASSERT_TRUE(MoveObjectToKeyFrame(movie, TopMost(movie), 1, 2, doc.NewObjectId()));
    EXPECT_EQ(frame->GetShapeCount(), 1);
    movie.Undo(1);
    EXPECT_EQ(frame->GetTweens(), 7);
    EXPECT_EQ(frame->GetShapeCount(), 2);

    movie.Undo(1);
    EXPECT_EQ(frame->m_Tweens, initial);
    EXPECT_EQ(frame->GetTweenUnit(), kDurationTweens);
    EXPECT_EQ(movie.GetKeyFrame(0)->m_Tweens, initial);  // no other frame's
    movie.Redo(1);
    EXPECT_EQ(frame->GetTweens(), 7);
    // The document's default stays the default (-1), and undo returns to 7.
    ASSERT_TRUE(SetFrameDurationAsStep(*frame, doc.GetDefaultTweens(), kDurationSeconds, doc.NewObjectId()));
    EXPECT_EQ(frame->m_Tweens, -1);
    movie.Undo(1);
    EXPECT_EQ(frame->m_Tweens, 7);
}

TEST_F(ScoreRowsTest, EffectRowsSpanTheEntranceTheExitAndTheWholeLife)
{
    CZevMovie& movie = doc.CurrentMovie();
    CShapeParent* s1 = BuildSelectionRows(movie, 0, 4, {})[2]->GetShape();  // key frames 1, 2 and 4
    auto add = [](CShapeParent& shape, const char* tag, int frames, bool transition) {
        CEffect* effect = CreateEffectForTag(tag);
        ASSERT_NE(effect, nullptr) << tag;
        effect->SetKeyFrameCount(frames);
        transition ? shape.AddTransition(effect) : shape.AddSpinRotateEffect(effect);
    };
    add(*s1, "$fai$", 2, true);
    add(*s1, "$exp$", 1, true);  // the longer of the entrance lengths counts
    add(*s1, "$fao$", 1, true);
    add(*s1, "$se$", 0, false);
    const ScoreRows rows = BuildEffectRows(movie, 0, 4, {});
    ASSERT_EQ(rows.size(), 3u);
    const EffectSpans& s = static_cast<const CEffectScoreItem&>(*rows[2]).Spans();
    EXPECT_EQ(rows[2]->Name(), "S1");
    EXPECT_EQ((std::vector<int>{s.entranceFirst, s.entranceEnd, s.exitFirst, s.exitEnd, s.lifeFirst, s.lifeEnd}),
              (std::vector<int>{0, 2, 3, 4, 0, 4}));
    EXPECT_EQ(s.entranceKinds + "|" + s.exitKinds + "|" + s.lifeKinds, "fg|f|s");
    // Each kind keeps a span of its own: start and length, first and last frame.
    const auto& row = static_cast<const CEffectScoreItem&>(*rows[2]);
    EXPECT_EQ((std::vector<int>{row.GetFadeInStart(), row.GetFadeInLength(), row.GetGrowStart(), row.GetGrowLength(),
                                row.GetFadeOutStart(), row.GetFadeOutLength(), row.GetSpinFirstFrame(),
                                row.GetSpinLastFrame(), row.GetZoomInStart(), row.GetShrinkStart(),
                                row.GetRotationFirstFrame(), row.GetMotionScriptStart(), row.Get3dStart()}),
              (std::vector<int>{0, 2, 0, 1, 2, 1, 0, 3, -1, -1, -1, -1, -1}));
    // A scene from key frame 2: the spans count from its first frame.
    const ScoreRows scene = BuildEffectRows(movie, 1, 4, {});
    const EffectSpans& later = static_cast<const CEffectScoreItem&>(*scene[2]).Spans();
    EXPECT_EQ((std::vector<int>{later.entranceFirst, later.entranceEnd, later.exitFirst, later.exitEnd}),
              (std::vector<int>{0, 2, 2, 3}));
    const EffectSpans& none = static_cast<const CEffectScoreItem&>(*rows[0]).Spans();
    EXPECT_TRUE(none.entranceKinds.empty() && none.entranceFirst == none.entranceEnd && none.lifeEnd == 0);
}

// Action and sound rows as their names and a character per frame: . empty,
// the action's index, > a sound starts, - it plays on.
std::vector<std::string> ShowEvents(const ScoreRows& rows)
{
    std::vector<std::string> out;
    for (const auto& row : rows) {
        std::string line = row->Name() + " ";
        for (int f = 0; f < row->FrameCount(); ++f)
            line += row->IsAction() ? (row->GetActionAt(f) < 0 ? '.' : static_cast<char>('0' + row->GetActionAt(f)))
                                    : ".->"[row->GetSoundAt(f)];
        out.push_back(line);
    }
    return out;
}

TEST_F(ScoreRowsTest, ActionRowsPerKindAndSoundRowsThatPlayOnForTheirLength)
{
    CZevMovie& movie = doc.CurrentMovie();
    while (movie.GetKeyFrameCount() < 12)
        movie.AppendNewKeyFrame();
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        movie.GetKeyFrame(k)->SetTweensRaw(0);
    // Two stops in one frame: two rows; a later stop reuses the first.
    movie.GetKeyFrame(1)->AddAction(new CStopMovie);
    movie.GetKeyFrame(1)->AddAction(new CStopMovie);
    movie.GetKeyFrame(3)->AddAction(new CStopMovie);
    // One second at 4 frames a second: it starts, then plays on through
    // the frames of two whole seconds; a Stop Sounds ends the second one.
    auto* drum = new CSwfSound("C:\\sounds\\drum.wav");
    drum->m_fDuration = 1.0f;
    movie.m_Sounds.Add(drum);
    movie.GetKeyFrame(2)->AddSound(drum);
    auto* bell = new CSwfSound("bell.wav");
    bell->m_fDuration = 5.0f;
    movie.m_Sounds.Add(bell);
    movie.GetKeyFrame(0)->AddSound(bell);
    movie.GetKeyFrame(4)->AddAction(new CStopSounds);
    EXPECT_EQ(ShowEvents(BuildActionSoundRows(movie, 0, 12, 4)),
              (std::vector<std::string>{"bell.wav >---........", "Stop Movie .0.0........", "Stop Movie .1..........",
                                        "drum.wav ..>-........", "Stop Sounds ....0......."}));
    // A scene from frame 3: the drum plays into it without its start; frames
    // before give no actions.
    EXPECT_EQ(ShowEvents(BuildActionSoundRows(movie, 3, 6, 4)),
              (std::vector<std::string>{"bell.wav -..", "drum.wav -..", "Stop Movie 0..", "Stop Sounds .0."}));
    movie.GetKeyFrame(4)->RemoveActionAt(0);
    EXPECT_EQ(ShowEvents(BuildActionSoundRows(movie, 0, 12, 4))[3], "drum.wav ..>-------..");
}

TEST_F(ScoreRowsTest, ChosenActionsAndSoundsShiftWithinTheSceneAndAreDeleted)
{
    CZevMovie& movie = doc.CurrentMovie();
    CAction* stop = new CStopMovie;
    movie.GetKeyFrame(0)->AddAction(stop);
    auto* drum = new CSwfSound("drum.wav");
    movie.m_Sounds.Add(drum);
    movie.GetKeyFrame(3)->AddSound(drum);
    // Not past the scene's ends, nor with nothing chosen.
    EXPECT_FALSE(ShiftFrameEvent(movie, {0, stop, false}, -1, 0, 4));
    EXPECT_FALSE(ShiftFrameEvent(movie, {3, nullptr, true}, 1, 0, 4));
    EXPECT_FALSE(ShiftFrameEvent(movie, {1, stop, false}, 1, 1, 4));
    EXPECT_FALSE(ShiftFrameEvent(movie, {2, nullptr, false}, 1, 0, 4));

    ASSERT_TRUE(ShiftFrameEvent(movie, {0, stop, false}, 1, 0, 4));
    EXPECT_EQ(movie.GetKeyFrame(0)->GetActionCount(), 0);
    ASSERT_EQ(movie.GetKeyFrame(1)->GetActionCount(), 1);
    EXPECT_TRUE(movie.GetKeyFrame(1)->GetActionAt(0)->IsStopMovie());
    ASSERT_TRUE(ShiftFrameEvent(movie, {3, nullptr, true}, -1, 0, 4));
    EXPECT_EQ(movie.GetKeyFrame(3)->GetSoundCount(), 0);
    EXPECT_EQ(movie.GetKeyFrame(2)->GetSoundAt(0), drum);
    EXPECT_EQ(drum->GetUseCount(), 1);

    EXPECT_TRUE(DeleteFrameEvent(movie, {1, movie.GetKeyFrame(1)->GetActionAt(0), false}));
    EXPECT_EQ(movie.GetKeyFrame(1)->GetActionCount(), 0);
    EXPECT_TRUE(DeleteFrameEvent(movie, {2, nullptr, true}));
    EXPECT_EQ(movie.GetKeyFrame(2)->GetSoundCount(), 0);
    EXPECT_EQ(movie.m_Sounds.GetSize(), 0);  // its last use: gone from the movie
    EXPECT_FALSE(DeleteFrameEvent(movie, {2, nullptr, true}));
}

TEST_F(ScoreRowsTest, AKeyFramesActionsChangedAreOneUndoStepAndAShiftOneStepOfBothFrames)
{
    CZevMovie& movie = doc.CurrentMovie();
    CVKeyFrame* first = movie.GetKeyFrame(0);
    CVKeyFrame* second = movie.GetKeyFrame(1);
    // What saves the same is no step.
    EXPECT_FALSE(first->ChangeActionsAsStep("Edit action", [] {}));
    EXPECT_FALSE(first->CanUndo());
    ASSERT_TRUE(first->ChangeActionsAsStep("Add action", [&] { first->AddAction(new CPlayMovie); }));
    ASSERT_TRUE(first->ChangeActionsAsStep("Add action", [&] { first->AddAction(new CStopMovie); }));
    movie.Undo(0);
    ASSERT_EQ(first->GetActionCount(), 1);
    EXPECT_FALSE(first->GetActionAt(0)->IsStopMovie());
    movie.Redo(0);
    ASSERT_EQ(first->GetActionCount(), 2);
    EXPECT_TRUE(first->GetActionAt(1)->IsStopMovie());

    // Shifted into the next key frame, which becomes current: one step of
    // both, taken back from there.
    const int stamp = doc.NewObjectId();
    const auto shift = [&] { ShiftFrameEvent(movie, {0, first->GetActionAt(1), false}, 1, 0, 4); };
    first->ChangeActionsAsStep("Shift action", [&] { second->ChangeActionsAsStep("Shift action", shift, stamp, 1); },
                               stamp, 1);
    ASSERT_EQ(second->GetActionCount(), 1);
    EXPECT_EQ(first->GetActionCount(), 1);
    movie.Undo(1);
    EXPECT_EQ(first->GetActionCount(), 2);
    EXPECT_EQ(second->GetActionCount(), 0);
    movie.Redo(1);
    EXPECT_EQ(first->GetActionCount(), 1);
    ASSERT_EQ(second->GetActionCount(), 1);
    EXPECT_TRUE(second->GetActionAt(0)->IsStopMovie());
}

// A sound shifted leaves one key frame for the next: one step of both; a
// sound deleted with its last use comes back with Ctrl+Z all the same.
TEST_F(ScoreRowsTest, AKeyFramesSoundShiftedOrDeletedIsOneUndoStep)
{
    CZevMovie& movie = doc.CurrentMovie();
    CVKeyFrame* first = movie.GetKeyFrame(0);
    CVKeyFrame* second = movie.GetKeyFrame(1);
    auto* drum = new CWavSound("drum.wav");
    movie.m_Sounds.Add(drum);
    first->AddSound(drum);
    first->SetSoundLoops(2);
    const auto saved = [&] {
        std::string text;
        EXPECT_TRUE(doc.WriteRecoveryText(text));
        return text;
    };
    const std::string start = saved();
    const int stamp = doc.NewObjectId();
    const auto shift = [&] { EXPECT_TRUE(ShiftFrameEvent(movie, {0, nullptr, true}, 1, 0, 4)); };
    first->ChangeActionsAsStep("Shift sound", [&] { second->ChangeActionsAsStep("Shift sound", shift, stamp, 1); },
                               stamp, 1);
    ASSERT_EQ(second->GetSoundAt(0), drum);
    const std::string shifted = saved();
    movie.Undo(1);
    EXPECT_EQ(first->GetSoundAt(0), drum);
    EXPECT_EQ(second->GetSoundCount(), 0);
    EXPECT_EQ(saved(), start);
    movie.Redo(1);
    EXPECT_EQ(saved(), shifted);

    ASSERT_TRUE(second->ChangeActionsAsStep(
        "Delete sound", [&] { EXPECT_TRUE(DeleteFrameEvent(movie, {1, nullptr, true})); }));
    EXPECT_EQ(second->GetSoundCount(), 0);
    EXPECT_NE(saved(), shifted);
    movie.Undo(1);
    EXPECT_EQ(saved(), shifted) << "the sound is back in the movie and the frame";
    movie.Redo(1);
    EXPECT_EQ(second->GetSoundCount(), 0);
}

TEST_F(ScoreRowsTest, DeletingObjectsInAllFramesIsOneUndoStep)
{
    CZevMovie& movie = doc.CurrentMovie();
    ScoreRows rows = BuildSelectionRows(movie, 0, 4, {});
    ASSERT_TRUE(DeleteObjectsInAllFrames(movie, {rows[0]->GetShape(), rows[2]->GetShape()}, doc.NewObjectId()));
    EXPECT_EQ(Show(BuildSelectionRows(movie, 0, 4, {})), (std::vector<std::string>{"S2 o.oo"}));
    movie.Undo(0);
    EXPECT_EQ(Show(BuildSelectionRows(movie, 0, 4, {})), (std::vector<std::string>{"S3 oo..", "S2 o.oo", "S1 oo.o"}));
    EXPECT_FALSE(DeleteObjectsInAllFrames(movie, {nullptr}, doc.NewObjectId()));
}

TEST_F(ScoreRowsTest, ShiftingMovesEveryStateOfTheObjectOneKeyFrameWithinTheBound)
{
    // S3 oo.., S2 o.oo, S1 oo.o to start with.
    struct Case {
        int row, step, bound;
        std::string shown;
    };
    const Case cases[] = {
        {2, 1, 3, "S1 .oo."},   // the state of the last frame is pushed out
        {2, -1, 0, "S1 o.o."},  // the first frame's goes
        {1, 1, 3, "S2 .o.o"},
        {0, 1, 1, "S3 .o.."},   // a bound before the scene's end: nothing runs past it
        {0, 1, 9, "S3 .oo."},   // a bound past the movie: its last frame
        {1, -1, 2, "S2 o.o."},  // earlier frames stay
    };
    for (const Case& c : cases) {
        CZevDoc fresh;
        SetDocumentHost(&fresh);
        fresh.m_Defaults.m_ObjectLibrary = 0;
        fresh.m_ComponentsLoaded = 1;
        ASSERT_EQ(fresh.OnOpenDocument(std::filesystem::path(PELLWICK_TEST_DATA) / "timeline" / "score.zev"), 1);
        CZevMovie& movie = fresh.CurrentMovie();
        const CShapeParent* shape = BuildSelectionRows(movie, 0, 4, {})[c.row]->GetShape();
        bool groupSkipped = true;
        EXPECT_TRUE(ShiftObjectsOneFrame(movie, {shape}, c.step, c.bound, groupSkipped));
        EXPECT_FALSE(groupSkipped);
        // The other objects stay where they were.
        std::vector<std::string> expected{"S3 oo..", "S2 o.oo", "S1 oo.o"};
        expected[static_cast<std::size_t>(c.row)] = c.shown;
        EXPECT_EQ(Show(BuildSelectionRows(movie, 0, 4, {})), expected) << c.row << " by " << c.step << " to " << c.bound;
        SetDocumentHost(&doc);
    }
    bool groupSkipped = false;
    EXPECT_FALSE(ShiftObjectsOneFrame(doc.CurrentMovie(), {nullptr}, 1, 3, groupSkipped));
}

// A member of a group stays where it is (the caller says so once); the others move.
TEST_F(ScoreRowsTest, ShiftingLeavesAGroupsMemberAndMovesTheOthers)
{
    CZevDoc grouped;
    SetDocumentHost(&grouped);
    ASSERT_EQ(grouped.OnOpenDocument(std::filesystem::path(PELLWICK_TEST_DATA) / "timeline" / "groups.zev"), 1);
    CZevMovie& movie = grouped.CurrentMovie();
    std::set<const CShapeParent*> expanded;
    for (const auto& row : BuildSelectionRows(movie, 0, 2, expanded))
        expanded.insert(row->GetShape());
    const auto rows = BuildSelectionRows(movie, 0, 2, expanded);
    ASSERT_EQ(Show(rows), (std::vector<std::string>{"G2 oo", "S3 oo", "G1 oo"}));
    bool groupSkipped = false;
    EXPECT_TRUE(ShiftObjectsOneFrame(movie, {rows[1]->GetShape(), rows[0]->GetShape()}, -1, 0, groupSkipped));
    EXPECT_TRUE(groupSkipped);
    EXPECT_EQ(Show(BuildSelectionRows(movie, 0, 2, expanded)), (std::vector<std::string>{"G2 o.", "S3 o.", "G1 o."}));
    SetDocumentHost(&doc);
}

TEST(ScoreGeometry, FrameUnderAPointAndItsCentre)
{
    const ScoreGeometry g{100, 2};
    struct Case {
        int x, frame;
    };
    for (const Case c : {Case{95, -1}, Case{96, 2}, Case{100, 2}, Case{103, 2}, Case{104, 3}, Case{108, 3}, Case{180, 12}})
        EXPECT_EQ(g.FrameAt(c.x), c.frame) << c.x;
    EXPECT_EQ(g.CentreX(2), 100);
    EXPECT_EQ(g.CentreX(5), 124);
}

TEST_F(ScoreRowsTest, OverviewWorksOutTheMaskLinksOfTheKeyFramesItLists)
{
    // S3 becomes a mask over the layer below it; nothing drew the frames
    // since, so no record knows it is masked until the overview lists them.
    CZevMovie& movie = doc.CurrentMovie();
    CVKeyFrame& first = *movie.m_KeyFrames.GetAt(0);
    auto record = [&first](const char* name) {
        for (ShapeByFrame* r : first.CurrentShapes())
            if (r->GetShape()->Name() == name)
                return r;
        return static_cast<ShapeByFrame*>(nullptr);
    };
    ASSERT_TRUE(record("S3") && record("S2") && record("S1"));
    record("S3")->GetShape()->SetIsMask(1);
    record("S3")->GetShape()->SetMaskDepth(1);
    EXPECT_FALSE(record("S2")->IsMasked());
    BuildMovieOverview(doc, "score.zev");
    EXPECT_TRUE(record("S2")->IsMasked());
    EXPECT_FALSE(record("S1")->IsMasked());
    EXPECT_FALSE(record("S3")->IsMasked());
}

}  // namespace

#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/text/ShapeText.h"

namespace {

// The first kind that holds names the icon: a button, a video clip and an
// animated picture are clips too.
TEST(KindIcons, TheFirstKindThatHoldsNamesTheIcon)
{
    const std::pair<std::unique_ptr<CShapeParent>, int> cases[] = {
        {std::make_unique<CShapeButton>(), 0},     {std::make_unique<CShapeText>(), 10},
        {std::make_unique<CShapeFlvSprite>(), 50}, {std::make_unique<CShapeGifSprite>(), 290},
        {std::make_unique<CShapeSprite>("c"), 30},
    };
    for (const auto& [shape, offset] : cases)
        EXPECT_EQ(KindIconOffset(*shape), offset) << shape->GetRuntimeClass();
}

}  // namespace

#include "timeline/MovieOverview.h"

namespace {

// The overview as indented labels, a level per two spaces.
std::vector<std::string> Outline(const std::vector<OverviewRow>& rows)
{
    std::vector<std::string> out;
    for (const OverviewRow& row : rows) {
        int depth = 0;
        for (int p = row.parent; p >= 0; p = rows[static_cast<std::size_t>(p)].parent)
            ++depth;
        out.push_back(std::string(static_cast<std::size_t>(2 * depth), ' ') + row.label);
    }
    return out;
}

TEST_F(ScoreRowsTest, OverviewListsScenesKeyFramesActionsAndObjectsAndFindsByName)
{
    CZevMovie& movie = doc.CurrentMovie();
    movie.m_KeyFrames.GetAt(1)->AddAction(new CStopMovie);
    movie.m_KeyFrames.GetAt(2)->SetName("Finale");
    const auto rows = BuildMovieOverview(doc, "score.zev");
    EXPECT_EQ(Outline(rows), (std::vector<std::string>{
                                 "score.zev", "  Main movie", "    Scene 1",
                                 "      Key frame 1", "        Objects", "          S3", "          S2", "          S1",
                                 "      Key frame 2", "        Actions", "          Stop movie", "        Objects",
                                 "          S3", "          S1",
                                 "      Finale", "        Objects", "          S2",
                                 "      Key frame 4", "        Objects", "          S2", "          S1"}));
    struct Case {
        const char* text;
        bool names, labels;
        int occurrence;
        int keyFrame;  // of the row found; -1 none
    };
    for (const Case c : {Case{"s2", true, true, 1, 0}, Case{"S2", true, true, 2, 2}, Case{"S2", true, true, 3, 3},
                         Case{"S2", true, true, 4, -1}, Case{"fINALE", true, true, 1, 2}, Case{"Finale", true, false, 1, -1},
                         Case{"fin", true, true, 1, -1}, Case{"S", true, true, 1, -1},
                         Case{"key frame", true, true, 1, -1}, Case{"S1", false, true, 1, -1}, Case{"", true, true, 1, -1}}) {
        const int row = FindOverviewMatch(rows, c.text, c.names, c.labels, c.occurrence);
        EXPECT_EQ(row < 0 ? -1 : rows[static_cast<std::size_t>(row)].keyFrame, c.keyFrame)
            << c.text << " #" << c.occurrence;
    }
}

}  // namespace

namespace {

// Present in frames 3 to 7 of ten: a fade in of 4 from frame 3, a fade out
// of 2 from frame 5; a motion-script mark covers its first two frames.
TEST(EffectScoreItem, KindsMakeTheSpansTheListDraws)
{
    CEffectScoreItem row(nullptr, "S", 10);
    EXPECT_TRUE(row.Spans().entranceKinds.empty() && row.Spans().lifeKinds.empty());
    row.SetFadeIn(3, 4);
    row.SetGrow(3, 2);
    row.SetFadeOut(5, 2);
    row.SetMotionScriptAt(3);
    const EffectSpans s = row.Spans();
    EXPECT_EQ((std::vector<int>{s.entranceFirst, s.entranceEnd, s.exitFirst, s.exitEnd, s.lifeFirst, s.lifeEnd}),
              (std::vector<int>{3, 7, 6, 8, 3, 5}));
    EXPECT_EQ(s.entranceKinds + "|" + s.exitKinds + "|" + s.lifeKinds, "fg|f|m");
    EXPECT_EQ(row.GetMotionScriptEnd(), 4);
    // The icons name the kinds in view where each span comes into view; the
    // whole life has one only while no entrance kind is in view.
    const EffectIcons icons = row.Icons(0);
    EXPECT_EQ((std::vector<int>{icons.entrance, icons.exit, icons.life}), (std::vector<int>{108, 12, -1}));
    EXPECT_EQ(row.Icons(5).life, -1) << "the motion-script mark ends at frame 4";
    struct Case {
        const char* what;
        std::vector<std::pair<CEffectScoreItem::Kind, std::pair<int, int>>> spans;
        int first;
        EffectIcons icons;
    };
    using K = CEffectScoreItem;
    const Case cases[] = {
        {"spin alone", {{K::kSpin, {2, 8}}}, 0, {-1, -1, 72}},
        {"rotation with a fade in in view", {{K::kRotation, {2, 8}}, {K::kFadeIn, {2, 3}}}, 0, {0, -1, -1}},
        {"rotation once the fade in is scrolled by", {{K::kRotation, {2, 8}}, {K::kFadeIn, {2, 3}}}, 6, {-1, -1, 96}},
        {"3D alone", {{K::k3d, {4, 5}}}, 0, {-1, -1, 276}},
        {"spin and motion script", {{K::kSpin, {2, 8}}, {K::kMotionScript, {2, 3}}}, 0, {-1, -1, -1}},
        {"fade in, zoom in and rotate in", {{K::kFadeIn, {1, 3}}, {K::kZoomIn, {1, 2}}, {K::kRotateIn, {1, 4}}},
         0, {240, -1, -1}},
        {"grow and zoom in have no icon", {{K::kGrow, {1, 3}}, {K::kZoomIn, {1, 3}}}, 0, {-1, -1, -1}},
        {"the longer fade in alone past the grow", {{K::kFadeIn, {1, 5}}, {K::kGrow, {1, 2}}}, 4, {0, -1, -1}},
        {"the shrink comes first, the fade out later", {{K::kShrink, {4, 4}}, {K::kFadeOut, {6, 2}}}, 0,
         {-1, 36, -1}},
        {"fade out, shrink and rotate out together", {{K::kFadeOut, {6, 2}}, {K::kShrink, {6, 2}},
                                                      {K::kRotateOut, {6, 2}}}, 0, {-1, 252, -1}},
    };
    for (const Case& c : cases) {
        CEffectScoreItem item(nullptr, "S", 10);
        for (const auto& [kind, span] : c.spans)
            item.SetSpan(kind, span.first, span.second);
        const EffectIcons got = item.Icons(c.first);
        EXPECT_EQ((std::vector<int>{got.entrance, got.exit, got.life}),
                  (std::vector<int>{c.icons.entrance, c.icons.exit, c.icons.life})) << c.what;
    }
}

// A row destroyed with its marker overwritten tells the user which class it was.
TEST(ScoreItem, ADamagedRowTellsItsClassOnce)
{
    const std::vector<std::pair<std::function<CScoreItem*()>, std::string>> rows = {
        {[] { return new CSelectionScoreItem(nullptr, "a", 2); }, "Bad SelectionScoreItem pointer"},
        {[] { return new CGroupSelectionScoreItem(nullptr, "a", 2); }, "Bad GroupSelectionScoreItem pointer"},
        {[] { return new CEffectScoreItem(nullptr, "a", 2); }, "Bad EffectScoreItem pointer"},
        {[] { return new CGroupEffectScoreItem(nullptr, "a", 2); }, "Bad GroupEffectScoreItem pointer"},
        {[] { return new CActionScoreItem(1, "a", 2); }, "Bad ActionScoreItem pointer"},
        {[] { return new CSoundScoreItem("a", 2); }, "Bad SoundScoreItem pointer"},
    };
    for (const auto& [make, text] : rows) {
        common::NoticeCollector notices;
        delete make();
        EXPECT_TRUE(notices.Notices().empty()) << text;
        CScoreItem* row = make();
        row->m_nValid = 0;
        delete row;
        ASSERT_EQ(notices.Notices().size(), 1u) << text;
        EXPECT_EQ(notices.Notices()[0].text.rfind(text + " -- ", 0), 0u) << notices.Notices()[0].text;
    }
}

// The overview's items check their marker as their owner frees them: a
// damaged one names its class; an object row also names the object-row
// class, goes into the problem report and says the changes cannot be saved.
TEST(MovieOverviewItem, ADamagedItemIsReportedUnderItsClassAsItIsFreed)
{
    struct Case {
        std::function<CMovieItem*()> make;
        std::vector<std::string> told;
        bool reported;
    };
    const Case cases[] = {
        {[] { return new CMovieActionText(nullptr, nullptr); }, {"Bad MovieActionText pointer"}, false},
        {[] { return new CMovieShapeText(nullptr, nullptr, nullptr); },
         {"Bad MovieShapeText pointer", "Bad MovieShape pointer", ModelString(IDS_CHANGES_NOT_SAVED)},
         true},
    };
    CDocumentHost& host = GetDocumentHost();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.told.front());
        host.m_BugReport.clear();
        common::NoticeCollector notices;
        CMovieItem::CheckedDelete(c.make());
        EXPECT_TRUE(notices.Notices().empty());
        CMovieItem* item = c.make();
        item->m_nValid = 0;
        CMovieItem::CheckedDelete(item);
        ASSERT_EQ(notices.Notices().size(), c.told.size());
        for (std::size_t i = 0; i < c.told.size(); ++i)
            EXPECT_EQ(notices.Notices()[i].text.rfind(c.told[i], 0), 0u) << notices.Notices()[i].text;
        EXPECT_EQ(host.m_BugReport, c.reported ? std::vector<std::string>{"Bad movieshape pointer"}
                                               : std::vector<std::string>{});
    }
    host.m_BugReport.clear();
}

}  // namespace
