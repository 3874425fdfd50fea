/*
 * Exercises the editing commands of a key frame, such as spacing, aligning, turning, deleting and
 * masking, and then those of its relatives: the frame group, the bones frame and the skeleton.
 * Each test builds a Stage, which supplies a current movie with one frame, places recording boxes
 * and compares what a command leaves behind. BeginModification makes a copied state current, so
 * tests that open a step read the boxes back through the frame instead of through the pointers
 * they first made. The boxes can also append to the stage's shared log, which shows in what order
 * a command reached them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/effect/HeldEffect.h"
#include "model/movie/BonesFrame.h"
#include "model/movie/FrameGroup.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/sound/SwfSound.h"
#include "platform/Messages.h"
#include "RecordTestSupport.h"
#include "RecordingShape.h"

namespace {

// A current movie with one key frame, definitions made on demand.
struct Stage {
    Stage()
    {
        // The movie is made current before the first frame is created, so whatever the frame looks
        // up through the host finds this movie.
        host.m_CurrentMovie = &movie;
        frame = AddFrame();
    }
    // The destructor body runs before the members are destroyed. The records therefore go while
    // the log they point to, the main frame state and the host with its current movie still exist.
    ~Stage() { movie.DeleteContents(); }
    CVKeyFrame* AddFrame()
    {
        auto* f = CVKeyFrame::CreateEmpty();
        movie.AddKeyFrame(f);
        return f;
    }
    CShapeParent* Definition(int level = 0)
    {
        // The count is read before the new definition is added, so the names run S1, S2, S3 and
        // stay distinct within one movie.
        auto* d = new ShapeWV("S" + std::to_string(movie.GetShapeParentCount() + 1));
        movie.AddShapeParent(d);
        d->SetLevel(level);
        return d;
    }
    // A selected box in `into` (the stage's frame when null).
    CRecordingShape* Box(float left, float top, float right, float bottom, CVKeyFrame* into = nullptr,
        bool selected = true)
    {
        // A fresh definition for each box is essential, because a frame refuses a second record of
        // a definition it already shows. The box also receives the address of the stage's log, so
        // the stage must outlive it.
        auto* r = CRecordingShape::Box(Definition(), left, top, right, bottom, &log);
        if (selected)
            r->Select();
        (into ? into : frame)->AddShape(r);
        return r;
    }
    // The record at `index` of the frame's current state, as the test kind.
    CRecordingShape* At(int index, CVKeyFrame* in = nullptr) const
    {
        // The cast is unchecked, so this may be used only on frames filled with recording shapes.
        // After a step has been opened it returns the copy in the new state, not the pointer that
        // Box handed out.
        return static_cast<CRecordingShape*>((in ? in : frame)->GetShapeAt(index));
    }
    static float Left(const ShapeByFrame* r)
    {
        float l = 0, t = 0, rr = 0, b = 0;
        // Zoom 1 and a zero offset make the bounds come back in the same units the boxes were
        // created with.
        r->GetBounds(l, t, rr, b, CPoint{}, 1.0f);
        return l;
    }
    static void Centre(const ShapeByFrame* r, float& x, float& y)
    {
        float l = 0, t = 0, rr = 0, b = 0;
        r->GetBounds(l, t, rr, b, CPoint{}, 1.0f);
        x = (l + rr) / 2.0f;
        y = (t + b) / 2.0f;
    }

    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
    CVKeyFrame* frame;
    std::vector<std::string> log;
};

TEST(KeyFrameGeometry, SpacingLeavesEqualGapsBetweenTheOuterObjects)
{
    Stage s;
    s.Box(0, 0, 10, 10);
    s.Box(15, 0, 35, 10);
    s.Box(100, 0, 110, 10);
    // The outer boxes span 0 to 110 and the three widths add up to 10 + 20 + 10 = 40. That leaves
    // 70 for two gaps of 35, so the middle box starts at 10 + 35 = 45 while the outer two keep
    // their places.
    s.frame->SpaceHorizontally();
    EXPECT_FLOAT_EQ(Stage::Left(s.At(0)), 0.0f);
    EXPECT_FLOAT_EQ(Stage::Left(s.At(1)), 45.0f);
    EXPECT_FLOAT_EQ(Stage::Left(s.At(2)), 100.0f);
}

TEST(KeyFrameGeometry, OverlapsGetEqualNegativeGapsAndTwoObjectsStay)
{
    Stage s;
    s.Box(0, 0, 10, 50);
    s.Box(0, 20, 10, 40);
    s.Box(0, 30, 10, 80);
    // Heights of 50, 20 and 50 add up to 120 in a span of only 80, so the two gaps share -40 and
    // become -20 each. The middle box starts at 50 - 20 = 30, ends at 50, and the last one still
    // starts at 30.
    s.frame->SpaceVertically();
    float l = 0, r = 0, top[3] = {}, bottom[3] = {};
    for (int i = 0; i < 3; ++i)
        s.At(i)->GetBounds(l, top[i], r, bottom[i], CPoint{}, 1.0f);
    EXPECT_FLOAT_EQ(top[1], 30.0f);
    EXPECT_FLOAT_EQ(top[1] - bottom[0], -20.0f);
    EXPECT_FLOAT_EQ(top[2] - bottom[1], -20.0f);

    // With two objects there is a single gap and nothing between them to distribute, so both the
    // one-way command and SpaceBoth must leave the second box at 50.
    Stage two;
    two.Box(0, 0, 10, 10);
    two.Box(50, 0, 60, 10);
    two.frame->SpaceHorizontally();
    EXPECT_FLOAT_EQ(Stage::Left(two.At(1)), 50.0f);
    two.frame->SpaceBoth();
    EXPECT_FLOAT_EQ(Stage::Left(two.At(1)), 50.0f);
}

TEST(KeyFrameGeometry, CentringTakesTheStageCentreOrTheClipOrigin)
{
    for (auto [width, height] : {std::pair{550u, 300u}, std::pair{800u, 600u}}) {
        Stage s;
        s.host.m_DefaultMovieWidth = width;
        s.host.m_DefaultMovieHeight = height;
        // The corner is chosen so that the stage centre is (304, 203) for both sizes: width 550
        // gives a left edge of 304 - 275 = 29, width 800 gives 304 - 400 = -96. The cast makes the
        // subtraction signed, since the result can be negative.
        s.main.m_StageLeft = 304 - static_cast<int>(width / 2);
        s.main.m_StageTop = 203 - static_cast<int>(height / 2);
        s.Box(10, 10, 30, 50);
        s.Box(60, 20, 70, 30, nullptr, false);
        s.frame->CenterOnStage();
        float x = 0, y = 0;
        Stage::Centre(s.At(0), x, y);
        EXPECT_FLOAT_EQ(x, 304.0f);
        EXPECT_FLOAT_EQ(y, 203.0f);
        // The unselected record stays.
        EXPECT_FLOAT_EQ(Stage::Left(s.At(1)), 60.0f);

        // Outside the main movie the same command centres on the origin (0, 0) instead of the
        // stage, whatever stage size was set above.
        s.movie.m_IsMainMovie = 0;
        s.frame->CenterOnStage();
        Stage::Centre(s.At(0), x, y);
        EXPECT_FLOAT_EQ(x, 0.0f);
        EXPECT_FLOAT_EQ(y, 0.0f);
    }
}

TEST(KeyFrameGeometry, RectangleQueriesFindBoxesFarOut)
{
    Stage s;
    s.Box(2600, 100, 2700, 200);
    CRect box;
    // The rectangle comes back scaled by the zoom: 2600 * 2 = 5200 and 2700 * 2 = 5400. The box
    // lies far from the origin to show that the search for the extremes is not cut off at some
    // smaller coordinate.
    ASSERT_TRUE(s.frame->GetSelectedShapesRect(box, CPoint{}, 2.0f));
    EXPECT_EQ(box.left, 5200);
    EXPECT_EQ(box.right, 5400);
    s.frame->DeselectShapes();
    // The return value is the only sign of an empty selection, so callers have to test it before
    // using the rectangle.
    EXPECT_FALSE(s.frame->GetSelectedShapesRect(box, CPoint{}, 2.0f));
}

TEST(KeyFrameGeometry, AlignmentUsesTheSelectionBoxAndSkipsLinesAndPoints)
{
    Stage s;
    s.Box(10, 0, 20, 10);
    s.Box(40, 5, 60, 30);
    // The selection spans 10 to 60, so the first box, 10 wide, moves to 50..60. The selection then
    // spans 40 to 60 with its centre at 50, which is why the centring that follows puts the same
    // box at 45.
    s.frame->AlignRight();
    EXPECT_FLOAT_EQ(Stage::Left(s.At(0)), 50.0f);
    s.frame->AlignHorizCenter();
    EXPECT_FLOAT_EQ(Stage::Left(s.At(0)), 45.0f);
    // Points are not aligned.
    s.main.m_bPointsSelected = 1;
    s.frame->AlignLeft();
    EXPECT_FLOAT_EQ(Stage::Left(s.At(0)), 45.0f);

    // A box with no height changes nothing.
    Stage flat;
    // Both boxes run from y = 5 to y = 5. Without the check for an empty height, aligning left
    // would pull the second one from 30 to 0.
    flat.Box(0, 5, 10, 5);
    flat.Box(30, 5, 50, 5);
    flat.frame->AlignLeft();
    EXPECT_FLOAT_EQ(Stage::Left(flat.At(1)), 30.0f);
}

// (x, y) turned by theta about (px, py) with the rotation matrix of angle
// -theta (y grows downwards), as a 2D graphics library builds it.
void Reference(double theta, double px, double py, double x, double y, double& outX, double& outY)
{
    // For a quarter turn the cosines are 0, yx is -1 and xy is 1. The point (110, 50) about (100,
    // 50) therefore goes to (100, 50 - 10) = (100, 40), which is up on the screen and so a turn to
    // the left.
    const double xx = std::cos(-theta), yx = std::sin(-theta), xy = -std::sin(-theta), yy = std::cos(-theta);
    outX = px + xx * (x - px) + xy * (y - py);
    outY = py + yx * (x - px) + yy * (y - py);
}

TEST(KeyFrameGeometry, QuarterTurnsAndRotationsFollowTheRotationMatrix)
{
    struct Case {
        const char* name;
        float zoom;
        int originX, originY;
        double theta;  // 0 for the quarter turn left
    };
    // The second case repeats the first with another zoom and stage origin and expects the same
    // points, so the view settings must not leak into the stored coordinates. A theta of 0 selects
    // RotateLeft90 and is replaced by pi / 2 for the reference.
    for (const Case& c : {Case{"left turn", 1.0f, 0, 0, 0.0}, Case{"left turn at zoom 2", 2.0f, 37, 11, 0.0},
             Case{"30 degrees", 1.0f, 0, 0, std::numbers::pi / 6}}) {
        SCOPED_TRACE(c.name);
        Stage s;
        s.main.m_Zoom = c.zoom;
        s.main.m_StageOriginX = c.originX;
        s.main.m_StageOriginY = c.originY;
        CRecordingShape* box = s.Box(90, 40, 110, 60);
        // The four corners hold indexes 0 to 3, so this extra point becomes index 4. It lies level
        // with the centre (100, 50), which makes its turned position easy to check by hand.
        box->AddPoint(110, 50);
        s.frame->BeginModification(0, "turn", 0);
        if (c.theta == 0.0)
            s.frame->RotateLeft90();
        else
            s.frame->Rotate(90, 110, 40, 60, std::sin(c.theta), std::cos(c.theta), 0.5f, 0.5f);
        // This has to be fetched after the step was opened, because the pointer in box still
        // refers to the record of the earlier state.
        const CRecordingShape* turned = s.At(0);
        const double theta = c.theta == 0.0 ? std::numbers::pi / 2 : c.theta;
        const float original[5][2] = {{90, 40}, {110, 40}, {110, 60}, {90, 60}, {110, 50}};
        for (int i = 0; i < 5; ++i) {
            double x = 0, y = 0;
            Reference(theta, 100, 50, original[i][0], original[i][1], x, y);
            // The points are floats and the cosine of pi / 2 is not exactly zero in floating
            // point, so a small tolerance is needed instead of equality.
            EXPECT_NEAR(turned->m_Points[static_cast<size_t>(i)]->GetX(), x, 1e-4) << i;
            EXPECT_NEAR(turned->m_Points[static_cast<size_t>(i)]->GetY(), y, 1e-4) << i;
        }
        if (c.theta == 0.0) {
            EXPECT_NEAR(turned->m_Points[4]->GetX(), 100.0, 1e-4);
            EXPECT_NEAR(turned->m_Points[4]->GetY(), 40.0, 1e-4);
            // The turn's centre became the rotation centre.
            EXPECT_FLOAT_EQ(turned->GetShape()->m_Rx, 100.0f);
        }
        // The state the step began from is untouched.
        EXPECT_FLOAT_EQ(static_cast<CRecordingShape*>(s.frame->GetPreviousModifiedFrame()->m_Shapes.GetAt(0))
                            ->m_Points[4]->GetX(), 110.0f);
    }
}

TEST(KeyFrameGeometry, FlippingTwiceRestoresThePoints)
{
    Stage s;
    s.Box(10, 0, 30, 10)->AddPoint(12, 3);
    s.frame->FlipHorizontal();
    // Flipping mirrors x within the box: 10 + 30 - 12 = 28. No step is opened here, so the second
    // flip starts from the result of the first and leads back to 12.
    EXPECT_FLOAT_EQ(s.At(0)->m_Points[4]->GetX(), 28.0f);
    s.frame->FlipHorizontal();
    EXPECT_FLOAT_EQ(s.At(0)->m_Points[4]->GetX(), 12.0f);
}

TEST(KeyFrameEdits, DeletingTheSelectionKeepsTheOrderOfTheRest)
{
    Stage s;
    std::vector<CRecordingShape*> boxes;
    for (int i = 0; i < 5; ++i)
        boxes.push_back(s.Box(static_cast<float>(i), 0, static_cast<float>(i + 1), 1, nullptr, i == 1 || i == 3));
    s.frame->DeleteSelectedShapes();
    ASSERT_EQ(s.frame->GetShapeCount(), 3);
    // Comparing pointers rather than positions shows that the survivors are the same records,
    // closed up from slots 0, 2 and 4 without being copied.
    EXPECT_EQ(s.At(0), boxes[0]);
    EXPECT_EQ(s.At(1), boxes[2]);
    EXPECT_EQ(s.At(2), boxes[4]);
}

TEST(KeyFrameEdits, PointsThatCannotGoAreToldOncePerCommand)
{
    Stage s;
    platform::ScopedMessageRecorder messages;
    std::vector<CVKeyFrame*> frames{s.frame, s.AddFrame(), s.AddFrame()};
    for (CVKeyFrame* f : frames)
        s.Box(0, 0, 10, 10, f)->m_OkToDelete = 0;
    // One counter is passed to the call for each frame of the command. The first refusal shows the
    // message and the later ones find it already reported, so every new command has to start again
    // from 0.
    int warned = 0;
    for (CVKeyFrame* f : frames)
        f->DeleteSelectedPoints(warned);
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText(), "One or more points could not be deleted.");
    // A command that deletes them all says nothing.
    int next = 0;
    static_cast<CRecordingShape*>(s.frame->GetShapeAt(0))->m_OkToDelete = 1;
    s.frame->DeleteSelectedPoints(next);
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST(KeyFrameEdits, StylesClearTheSymbolMarksBeforeTheFirstEdit)
{
    Stage s;
    s.Box(0, 0, 1, 1)->SetUnfilled();
    s.Box(2, 0, 3, 1, nullptr, false)->SetUnfilled();
    s.frame->ApplyFillColor();
    // The two clears must both precede the first fill; handling one record completely before the
    // next would log clear, fill, clear, fill. The selection decides the outcome, not the log:
    // only the selected box ends up filled.
    EXPECT_EQ(s.log, (std::vector<std::string>{"clear", "clear", "fill", "fill"}));
    EXPECT_TRUE(s.At(0)->HasFill());
    EXPECT_FALSE(s.At(1)->HasFill()) << "not selected";

    // The drag transforms that touch fills prepare too; a turn does not.
    s.log.clear();
    s.frame->BeginModification(0, "drag", 0);
    // A sine of 0 and a cosine of 1 describe no turn at all, which is enough because only the
    // calls are compared. RotateBitmap accounts for the two clears and Rotate for the two entries
    // after them.
    s.frame->RotateBitmap(0, 1, 0, 1, 0.0, 1.0, 0.5f, 0.5f);
    s.frame->Rotate(0, 1, 0, 1, 0.0, 1.0, 0.5f, 0.5f);
    EXPECT_EQ(s.log, (std::vector<std::string>{"clear", "clear", "rotate", "rotate"}));
}

TEST(KeyFrameEdits, ReplacingADefinitionInsertsByLevel)
{
    Stage s;
    s.frame->DetachAllShapes();
    auto* low = s.Definition(1);
    auto* high = s.Definition(5);
    // The definition with the middle level is created last, so the expected slot 1 can come only
    // from the level and not from the order of creation.
    auto* middle = s.Definition(3);
    s.frame->AddShape(CRecordingShape::Box(low, 0, 0, 1, 1));
    s.frame->AddShape(CRecordingShape::Box(high, 0, 0, 1, 1));
    auto* added = CRecordingShape::Box(middle, 0, 0, 1, 1);
    EXPECT_EQ(s.frame->ReplaceShapeOfDefinition(middle, added), nullptr);
    EXPECT_EQ(s.frame->GetShapeAt(1), added);
    // With the definition present the old record comes back.
    auto* replacement = CRecordingShape::Box(middle, 0, 0, 1, 1);
    EXPECT_EQ(s.frame->ReplaceShapeOfDefinition(middle, replacement), added);
    EXPECT_EQ(s.frame->GetShapeAt(1), replacement);
    // A record handed back by the replacement no longer belongs to the frame, so the caller has to
    // delete it.
    delete added;
    EXPECT_EQ(s.frame->FindShapeOfDefinition(middle, 1), replacement);
    EXPECT_EQ(s.frame->FindShapeOfDefinition(middle, 0), replacement);
}

TEST(KeyFrameEdits, MasksCoverTheLayersWithinTheirDepth)
{
    Stage s;
    std::vector<ShapeByFrame*> records;
    for (int level : {2, 3, 4, 5}) {
        auto* r = CRecordingShape::Box(s.Definition(level), 0, 0, 1, 1);
        s.frame->AddShape(r);
        records.push_back(r);
    }
    records[3]->GetShape()->SetIsMask(1);
    // The mask sits at level 5 with a depth of 2, so it reaches the records at levels 4 and 3 but
    // not the one at level 2.
    records[3]->GetShape()->SetMaskDepth(2);
    // A stale link is planted on the record out of reach, to show that resolving also removes
    // links that no longer hold and does not just add new ones.
    records[0]->m_MaskRecord = records[3];
    s.frame->ResolveMasks(0);
    EXPECT_EQ(records[0]->m_MaskRecord, nullptr);
    EXPECT_EQ(records[1]->m_MaskRecord, records[3]);
    EXPECT_EQ(records[2]->m_MaskRecord, records[3]);
    EXPECT_EQ(records[3]->m_MaskRecord, nullptr);
    // Skipping leaves the links as they are.
    records[1]->m_MaskRecord = nullptr;
    s.frame->ResolveMasks(1);
    EXPECT_EQ(records[1]->m_MaskRecord, nullptr);
}

// While a document opens no movie is current yet: a mask still reaches
// only its depth in the frame, and a mask below that stays a mask.
TEST(KeyFrameEdits, AMaskReachesOnlyItsDepthWhileNoMovieIsCurrent)
{
    Stage s;
    std::vector<ShapeByFrame*> records;
    for (int level : {1, 2, 3}) {
        auto* r = CRecordingShape::Box(s.Definition(level), 0, 0, 1, 1);
        s.frame->AddShape(r);
        records.push_back(r);
    }
    // The masks are at levels 1 and 3, each with a depth of 1. The upper one may reach only level
    // 2, so the lower one must be left without a mask of its own and keep its mask settings.
    for (const int i : {0, 2})
        records[static_cast<std::size_t>(i)]->GetShape()->SetIsMask(1)->SetMaskDepth(1);
    s.host.m_CurrentMovie = nullptr;
    s.frame->ResolveMasks(0);
    // The movie is put back before the checks and before the stage is torn down, so only
    // ResolveMasks itself runs without a current movie.
    s.host.m_CurrentMovie = &s.movie;
    EXPECT_EQ(records[0]->m_MaskRecord, nullptr);
    EXPECT_EQ(records[1]->m_MaskRecord, records[2]);
    EXPECT_TRUE(records[0]->GetShape()->IsMask());
    EXPECT_EQ(records[0]->GetShape()->GetMaskDepth(), 1);
}

TEST(KeyFrameEdits, QueriesFindTheTopSelectionAndCountUses)
{
    Stage s;
    auto* a = s.Box(0, 0, 1, 1);
    auto* b = s.Box(0, 0, 1, 1);
    s.Box(0, 0, 1, 1, nullptr, false);
    // The third box lies on top but is not selected, so the search has to pass over it and stop at
    // b.
    EXPECT_EQ(s.frame->GetTopSelectedShape(), b);
    EXPECT_EQ(s.frame->FindTopSelectedShape(), b);
    EXPECT_EQ(s.frame->GetSingleSelectedSymbol(), nullptr);
    s.frame->BeginModification(0, "step", 0);
    int count = 0;
    s.frame->CountDefinitionUses(a->GetShape(), count);
    // The step left two states, each with a record of this definition: the current state counts 1,
    // all states together count 2. The functions add to the variable, so it is set back to 0
    // between the calls.
    EXPECT_EQ(count, 1);
    count = 0;
    s.frame->CountDefinitionUsesInAllStates(a->GetShape(), count);
    EXPECT_EQ(count, 2);

    s.frame->MarkSelectedShapes(0);
    s.frame->DeselectShapes();
    // The marks survive the deselection and bring back the selection they were taken from, so the
    // third box, never selected, stays unselected.
    s.frame->SelectMarkedShapes();
    EXPECT_TRUE(s.frame->GetShapeAt(0)->IsSelected());
    EXPECT_FALSE(s.frame->GetShapeAt(2)->IsSelected());
}

TEST(KeyFrameEdits, TextConversionOpensAStepAndPicksTheObjectTool)
{
    Stage s;
    // An empty frame gives the command nothing to work on, so it must neither open a step, which
    // would raise the count to 2, nor post a command.
    s.frame->ConvertTextToShapes();
    EXPECT_EQ(s.frame->GetModifiedFrameCount(), 1);
    EXPECT_TRUE(s.main.m_PostedCommands.empty());
    s.Box(0, 0, 1, 1);
    s.frame->BreakIntoCharacters();
    EXPECT_EQ(s.frame->GetCurrentModifiedFrame()->m_Label, "Break into characters");
    EXPECT_EQ(s.main.m_PostedCommands, std::vector<int>{32882});
}

TEST(FrameGroup, WritesFiveLinesAndAnswersNeutrally)
{
    Stage s;
    auto* outer = new CFrameGroup;
    outer->SetName("Intro part");
    auto* inner = new CFrameGroup;
    // The enclosing group is held as a pointer and turned into an index only on saving. With the
    // stage's frame at 0, outer becomes index 1, which is what the inner group writes; a group
    // without one writes -1.
    inner->SetGroup(outer);
    s.movie.AddKeyFrame(outer);
    s.movie.AddKeyFrame(inner);
    s.frame->SetGroup(inner);

    RecordWriting w(s.movie);
    ASSERT_EQ(outer->Save(w.writer, 1), 1);
    EXPECT_EQ(w.Text(), "$gf$\r\n$n$\r\nIntro part\r\n$g$\r\n-1\r\n");
    RecordWriting w2(s.movie);
    ASSERT_EQ(inner->Save(w2.writer, 1), 1);
    EXPECT_EQ(w2.Text(), "$gf$\r\n$n$\r\n\r\n$g$\r\n1\r\n");
    EXPECT_EQ(s.frame->GetGroupDepth(), 2);

    // No content: records offered are not kept, nothing is counted.
    auto* record = CRecordingShape::Box(s.Definition(), 0, 0, 1, 1);
    // The group reports success although it does not take the record, so the record remains the
    // test's and is deleted below.
    EXPECT_TRUE(inner->AddShape(record));
    EXPECT_EQ(inner->GetShapeCount(), 0);
    EXPECT_EQ(inner->GetCurrentModifiedFrame(), nullptr);
    EXPECT_EQ(inner->Duplicate(), nullptr);
    inner->DeleteSelectedShapes();
    inner->FlipHorizontal();
    EXPECT_EQ(inner->GetCurrentModifiedFrame(), nullptr);
    delete record;

    // Nor sounds or actions: a sound offered keeps its uses, an action stays
    // the caller's.
    CWavSound sound("a.wav");
    inner->AddSound(&sound);
    EXPECT_EQ(sound.GetUseCount(), 0);
    EXPECT_EQ(inner->GetSoundCount(), 0);
    CHeldAction action(*FindHeldKind("$stm$"));
    EXPECT_FALSE(inner->AddAction(&action));
    EXPECT_EQ(inner->GetActionCount(), 0);
    inner->SwapActions(0, 1);
    EXPECT_EQ(inner->GetActionAt(0), nullptr);
    EXPECT_EQ(inner->GetSoundAt(0), nullptr);
}

TEST(FrameGroup, ReadsItsLinesAndRefusesABadEnclosingGroup)
{
    Stage s;
    auto* outer = new CFrameGroup;
    s.movie.AddKeyFrame(outer);  // index 1, after the stage's frame
    struct Case {
        const char* text;
        bool ok;
        const char* message;
    };
    // The movie has two frames, so 9 is out of range, 0 is in range but names a plain key frame
    // instead of a group, and -2 lies below the one negative value allowed. The first two cases
    // show that short and long tags are equally accepted.
    for (const Case& c : {Case{"$n$\nA b\n$g$\n-1\n", true, ""}, Case{"$name$\nA b\n$group$\n1\n", true, ""},
             Case{"$g$\n1\n", false, "expected $name$ in CFrameGroup"},
             Case{"$n$\nA\n$x$\n1\n", false, "expected $group$ in CFrameGroup"},
             Case{"$n$\nA\n$g$\n9\n", false, "bad value for $g$ in CFrameGroup"},
             Case{"$n$\nA\n$g$\n0\n", false, "bad value for $g$ in CFrameGroup"},
             Case{"$n$\nA\n$g$\n-2\n", false, "bad value for $g$ in CFrameGroup"}}) {
        SCOPED_TRACE(c.text);
        platform::ScopedMessageRecorder messages;
        CFrameGroup group;
        RecordReading r(c.text, s.movie);
        EXPECT_EQ(group.Load(r.reader) != 0, c.ok);
        if (c.ok) {
            EXPECT_EQ(group.m_Name, "A b");
            // The expected group is derived from the text itself: a case containing -1 means no
            // group, the other accepted case names index 1 and so outer.
            EXPECT_EQ(group.GetGroup(), std::string(c.text).find("-1") == std::string::npos ? outer : nullptr);
        } else {
            EXPECT_EQ(messages.LastText(), c.message);
        }
    }
}

TEST(BonesFrame, JointsMeetSplitAndFollowUndo)
{
    Stage s;
    auto* bones = new CBonesFrame;
    bones->Init();
    s.movie.AddKeyFrame(bones);
    auto* a = CRecordingShape::Box(s.Definition(), 0, 0, 10, 10);
    auto* b = CRecordingShape::Box(s.Definition(), 0, 0, 10, 10);
    auto* c = CRecordingShape::Box(s.Definition(), 0, 0, 10, 10);
    b->SetXTranslate(5);
    c->SetYTranslate(-4);
    for (auto* r : {a, b, c})
        bones->AddShape(r);
    auto* joint = new CSharedJoint;
    // With the translations added, the three points start at (10, 10), (5, 0) and (10, -4).
    // Syncing has to bring them together on the first point of the joint, (10, 10).
    joint->AddPoint(new CBonesPoint(a, a->m_Points[2]));
    joint->AddPoint(new CBonesPoint(b, b->m_Points[0]));
    joint->AddPoint(new CBonesPoint(c, c->m_Points[1]));
    bones->AddJoint(joint);
    EXPECT_NE(dynamic_cast<CModifiedBonesFrame*>(bones->GetCurrentModifiedFrame()), nullptr);

    bones->SyncJoints(0);
    for (auto* r : {b, c}) {
        const CBonesPoint* p = joint->GetPointAt(r == b ? 1 : 2);
        EXPECT_FLOAT_EQ(p->m_Vertex->GetX() + r->GetXTranslate(), 10.0f);
        EXPECT_FLOAT_EQ(p->m_Vertex->GetY() + r->GetYTranslate(), 10.0f);
    }

    // A step clones the joints with the bones; undo brings the old ones back.
    bones->BeginModification(0, "split", 0);
    ASSERT_EQ(bones->GetJointCount(), 1);
    CSharedJoint* cloned = bones->GetJointAt(0);
    EXPECT_NE(cloned, joint);
    cloned->GetPointAt(0)->m_Vertex->Select();
    std::vector<float> before;
    for (int i = 0; i < 3; ++i)
        before.push_back(cloned->GetPointAt(i)->m_Vertex->GetX());
    // The joint disappears with the split while its vertices stay with the bones, so the vertex
    // pointers must be collected beforehand.
    std::vector<CVertexByFrame*> points;
    for (int i = 0; i < 3; ++i)
        points.push_back(cloned->GetPointAt(i)->m_Vertex);
    // Selecting one point is enough to split the whole joint. Its three points are then spread by
    // 6, 3 and 0 so that neighbours end up 3 apart instead of on top of each other.
    bones->SplitSelectedJoints();
    EXPECT_EQ(bones->GetJointCount(), 0);
    EXPECT_FLOAT_EQ(points[0]->GetX() - before[0], 6.0f);
    EXPECT_FLOAT_EQ(points[1]->GetX() - before[1], 3.0f);
    EXPECT_FLOAT_EQ(points[2]->GetX() - before[2], 0.0f);
    bones->Undo(1);
    ASSERT_EQ(bones->GetJointCount(), 1);
    EXPECT_EQ(bones->GetJointAt(0), joint);

    // Deleting two bones leaves a one-point joint, which goes.
    bones->BeginModification(0, "delete", 0);
    // The bones are selected after the step was opened, so the selection and the deletion touch
    // only the copies and undo can bring back the intact joint.
    bones->GetShapeAt(1)->Select();
    bones->GetShapeAt(2)->Select();
    bones->DeleteSelectedShapes();
    bones->RemoveStaleJoints();
    EXPECT_EQ(bones->GetJointCount(), 0);
    bones->Undo(1);
    EXPECT_EQ(bones->GetJointCount(), 1);
}

TEST(Skeleton, NeighboursCountAcrossJointsAndSelectedPointsStay)
{
    Stage s;
    // Two bones of three points each; the last point of the first is glued
    // to the first point of the second.
    auto skeleton = std::make_unique<CSkeleton>();
    auto* a = CRecordingShape::Box(s.Definition(), 0, 0, 10, 10);
    auto* b = CRecordingShape::Box(s.Definition(), 0, 0, 10, 10);
    b->SetXTranslate(20);
    skeleton->AddBone(a);
    skeleton->AddBone(b);
    auto* joint = new CSharedJoint;
    joint->AddPoint(new CBonesPoint(a, a->m_Points[2]));
    joint->AddPoint(new CBonesPoint(b, b->m_Points[0]));
    skeleton->AddJoint(joint);

    EXPECT_TRUE(skeleton->IsJoinedWith(a->m_Points[2], b->m_Points[0]));
    EXPECT_FALSE(skeleton->IsJoinedWith(a->m_Points[1], b->m_Points[0]));
    EXPECT_FALSE(skeleton->AreApart(a->m_Points[0], a, a->m_Points[1], a));
    EXPECT_TRUE(skeleton->AreApart(a->m_Points[0], a, a->m_Points[2], a));
    // Points count as neighbours through a joint: a's point 2 is glued to b's point 0, which is
    // next to b's point 1. Point 2 of b is one step further and therefore apart.
    EXPECT_FALSE(skeleton->AreApart(a->m_Points[2], a, b->m_Points[1], b));
    EXPECT_TRUE(skeleton->AreApart(a->m_Points[2], a, b->m_Points[2], b));
    EXPECT_FALSE(skeleton->AreApart(b->m_Points[1], b, a->m_Points[2], a));
    EXPECT_TRUE(skeleton->AreApart(a->m_Points[0], a, b->m_Points[0], b));
    EXPECT_FALSE(skeleton->AreApart(nullptr, a, b->m_Points[0], b));
    EXPECT_EQ(skeleton->FindBoneByShape(b->GetShape()), b);

    // The selected point stays; the other comes to it.
    b->m_Points[0]->Select();
    // The selected vertex lies at 0 + 20 = 20 with its bone's translation, so a's point moves from
    // 10 to 20. The second call finds the two already together and moves nothing.
    skeleton->AlignJoints(true);
    EXPECT_FLOAT_EQ(a->m_Points[2]->GetX(), 20.0f);
    EXPECT_FLOAT_EQ(b->m_Points[0]->GetX(), 0.0f);
    skeleton->AlignJoints(false);
    EXPECT_FLOAT_EQ(b->m_Points[0]->GetX(), 0.0f);

    auto* line = new CLineBonesMapping;
    line->m_Point = a->m_Points[0];
    skeleton->AddMapping(line);
    CBonesMapping* copy = line->Clone();
    EXPECT_FALSE(copy->IsSpline());
    EXPECT_EQ(copy->m_Point, a->m_Points[0]);
    // The replaced mapping passes back to the caller, which is why removing it finds nothing and
    // the test deletes it. The copy takes its place in the skeleton and refers to the same vertex.
    EXPECT_EQ(skeleton->ReplaceMapping(line, copy), 1);
    EXPECT_EQ(skeleton->RemoveMapping(line), 0);
    delete line;
}

}  // namespace
