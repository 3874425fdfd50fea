// The bones commands on a drawn shape: the has-bones refusals, entering
// bones mode and its two steps, the human skeleton placed on the shape,
// joints made with the join tool and split again, and leaving bones mode
// with the bones written back into the shape's skeleton.
#include "ToolTestFrame.h"

#include <algorithm>

#include "../commands/CommandsTestHost.h"
#include "editing/commands/EditCommands.h"
#include "editing/tools/BonesCommands.h"
#include "editing/tools/PointSelectTools.h"
#include "editing/tools/Transforms.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/movie/BonesFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"

namespace {

using namespace tools;
using tools_test::ToolTest;

class FakeBonesUi : public CBonesUi {
public:
    void ShowBonesContext(bool on, const std::string& name) override
    {
        contextShown = on;
        shapeName = name;
    }
    void ShowBonesStep(int mode) override { step = mode; }
    void UpdatePropertiesPanel() override { ++panels; }
    void RefreshLists() override { ++lists; }

    bool contextShown = false;
    std::string shapeName;
    int step = 0, panels = 0, lists = 0;
};

class BonesTest : public ToolTest {
protected:
    // A rectangle at stage (300, 100)-(500, 455), selected.
    ShapeByFrame* DrawShape(IntPoint a = {400, 150}, IntPoint b = {600, 505})
    {
        Choose(kToolRectangle);
        Drag(a, b);
        return Shape(ShapeCount() - 1);
    }
    // The view point of point k of record i.
    IntPoint At(int i, int k)
    {
        const ShapeByFrame* s = Shape(i);
        const CVertexByFrame* v = s->GetVertexAt(k);
        return {static_cast<int>(v->GetX() + s->GetXTranslate()) + frame.origin.x,
                static_cast<int>(v->GetY() + s->GetYTranslate()) + frame.origin.y};
    }

    FakeBonesUi ui;
    CBonesCommands bones{registry, ui};
};

TEST_F(BonesTest, HasBonesRefusesTwoShapesAndAddsAndRemovesOne)
{
    DrawShape({110, 60}, {150, 100});
    DrawShape({210, 60}, {250, 100});
    // Each drawing stepped the frame: take the records as they are now.
    ShapeByFrame* first = Shape(0);
    ShapeByFrame* second = Shape(1);
    first->Select();
    second->Select();
    bones.SetHasBones(true);
    ASSERT_FALSE(frame.messages.empty());
    EXPECT_EQ(frame.messages.back(), CBonesCommands::kReduceSelection);
    EXPECT_FALSE(first->HasSkeleton());
    first->Deselect();
    // Each change is an undo step of its own: the record is the step's copy.
    bones.SetHasBones(true);
    ASSERT_TRUE(Shape(1)->HasSkeleton());
    EXPECT_FALSE(second->HasSkeleton());
    const CSkeleton* skeleton = Shape(1)->GetSkeleton();
    bones.SetHasBones(true);  // already there: unchanged
    EXPECT_EQ(Shape(1)->GetSkeleton(), skeleton);
    bones.SetHasBones(false);
    EXPECT_FALSE(Shape(1)->HasSkeleton());
}

TEST_F(BonesTest, CreateBonesNeedsOneSelectedShapeAndSwitchesSteps)
{
    DrawShape({110, 60}, {150, 100});
    DrawShape({210, 60}, {250, 100});
    Shape(0)->Select();
    Shape(1)->Select();
    bones.CreateBones();
    EXPECT_FALSE(bones.IsBonesMode());
    Shape(0)->Deselect();
    bones.CreateBones();
    ASSERT_TRUE(bones.IsBonesMode());
    EXPECT_TRUE(ui.contextShown);
    EXPECT_EQ(bones.GetSymbolEditMode(), kModeDrawStep);
    EXPECT_EQ(doc.GetKeyFrameCount(), 1);
    EXPECT_NE(dynamic_cast<CBonesFrame*>(doc.GetKeyFrame(0)), nullptr);
    EXPECT_EQ(doc.m_BonesDrawStep, 1);
    // Again during the draw step: nothing; the orient step and back.
    bones.CreateBones();
    EXPECT_EQ(doc.GetKeyFrameCount(), 1);
    bones.OrientBones();
    EXPECT_EQ(bones.GetSymbolEditMode(), kModeOrientStep);
    EXPECT_EQ(frame.state.m_nCurrentTool, kToolOrientJoint);
    EXPECT_EQ(doc.m_BonesOrientStep, 1);
    bones.CreateBones();
    EXPECT_EQ(ui.step, kModeDrawStep);
    EXPECT_EQ(doc.m_BonesOrientStep, 0);
    frame.state.m_Zoom = 2.0f;
    bones.LeaveBones();
    EXPECT_FALSE(bones.IsBonesMode());
    // The stage is centred at zoom 1, as a document opens.
    EXPECT_EQ(frame.centred, 1);
    EXPECT_FLOAT_EQ(frame.state.m_Zoom, 1.0f);
    EXPECT_FALSE(ui.contextShown);
    EXPECT_EQ(ShapeCount(), 2);
    // No bone was drawn: the shape has no skeleton, as before; one it had
    // before stays.
    EXPECT_FALSE(Shape(1)->HasSkeleton());
    Shape(0)->Deselect();
    Shape(1)->Select();
    bones.SetHasBones(true);
    ASSERT_TRUE(Shape(1)->HasSkeleton());
    Shape(1)->Select();
    bones.CreateBones();
    ASSERT_TRUE(bones.IsBonesMode());
    bones.LeaveBones();
    EXPECT_TRUE(Shape(1)->HasSkeleton());
}

TEST_F(BonesTest, TheHumanSkeletonFitsTheShapeAndGoesBackIntoItsSkeleton)
{
    ShapeByFrame* owner = DrawShape();
    float l = 0, t = 0, r = 0, b = 0;
    owner->GetBounds(l, t, r, b, CPoint{0, 0}, 1.0f);
    bones.CreateBones();
    bones.AddBasicSkeleton();
    ASSERT_EQ(ShapeCount(), 3);
    EXPECT_EQ(Frame().GetJointCount(), 2);
    const float w = (b - t) / 710.0f;
    const float dx = (l + r) / 2 - static_cast<float>(static_cast<int>(370 * w));
    const float dy = (t + b) / 2 - static_cast<float>(static_cast<int>(215 * w));
    // The arms run level from template x 0 to 740; the head tops the spine.
    const auto& arms = *Shape(0);
    EXPECT_FLOAT_EQ(arms.GetVertexAt(0)->GetX() + arms.GetXTranslate(), dx);
    EXPECT_FLOAT_EQ(arms.GetVertexAt(10)->GetX() + arms.GetXTranslate(), 740 * w + dx);
    EXPECT_FLOAT_EQ(arms.GetVertexAt(0)->GetY() + arms.GetYTranslate(), dy);
    EXPECT_FLOAT_EQ(Shape(1)->GetVertexAt(0)->GetY() + Shape(1)->GetYTranslate(), -140 * w + dy);
    // The left half turns the other way.
    EXPECT_EQ(arms.GetVertexAt(0)->GetParent()->GetReverseNormal(), 1);
    EXPECT_EQ(arms.GetVertexAt(6)->GetParent()->GetReverseNormal(), 0);
    // One undo step takes the figure back.
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(ShapeCount(), 0);
    EXPECT_TRUE(RedoToolEdit(frame));
    ASSERT_EQ(ShapeCount(), 3);

    bones.LeaveBones();
    ASSERT_EQ(ShapeCount(), 1);
    const CSkeleton* skeleton = Shape(0)->GetSkeleton();
    ASSERT_NE(skeleton, nullptr);
    EXPECT_EQ(skeleton->GetBoneCount(), 3);
    EXPECT_EQ(skeleton->GetJointCount(), 2);
    // In again: the bones come back as records with their joints.
    Shape(0)->Select();
    bones.CreateBones();
    EXPECT_EQ(ShapeCount(), 3);
    EXPECT_EQ(Frame().GetJointCount(), 2);
    const CBonesPoint* neck = Frame().GetJointAt(0)->GetPointAt(0);
    EXPECT_EQ(neck->m_Bone, Shape(0));
    EXPECT_EQ(neck->m_Vertex, Shape(0)->GetVertexAt(5));
}

TEST_F(BonesTest, TheJoinToolGluesOnePointOfEachBoneAndUnjoinSplitsThem)
{
    DrawShape();
    bones.CreateBones();
    bones.AddBasicSkeleton();
    ASSERT_EQ(Frame().GetJointCount(), 2);
    registry.SelectTool(kToolJoinPoints);
    // The hands: arm point 10 and leg point 0 lie apart; move the leg's
    // first point next to the hand and glue them.
    const IntPoint hand = At(0, 10);
    Frame().GetShapeAt(2)->GetVertexAt(0)->SetX(Frame().GetShapeAt(0)->GetVertexAt(10)->GetX() + 2);
    Frame().GetShapeAt(2)->GetVertexAt(0)->SetY(Frame().GetShapeAt(0)->GetVertexAt(10)->GetY() +
                                                Shape(0)->GetYTranslate() - Shape(2)->GetYTranslate() + 2);
    Frame().GetShapeAt(2)->SetXTranslate(Shape(0)->GetXTranslate());
    // A band holding two points of one bone joins nothing.
    Drag({hand.x - 80, hand.y - 6}, {hand.x + 8, hand.y + 8});
    EXPECT_EQ(Frame().GetJointCount(), 2);
    Drag({hand.x - 4, hand.y - 4}, {hand.x + 8, hand.y + 8});
    ASSERT_EQ(Frame().GetJointCount(), 3);
    // The hand went onto the leg's point, the topmost bone's.
    EXPECT_EQ(At(0, 10).x, At(2, 0).x);
    EXPECT_EQ(At(0, 10).y, At(2, 0).y);
    // Every joint still names its points after the step.
    for (int j = 0; j < 3; ++j)
        for (int p = 0; p < 2; ++p)
            EXPECT_NE(Frame().GetJointAt(j)->GetPointAt(p)->m_Vertex, nullptr) << j << " " << p;
    // Unjoin splits the joints holding a selected point.
    Shape(0)->GetVertexAt(10)->Select();
    bones.UnjoinJoints();
    EXPECT_EQ(Frame().GetJointCount(), 2);
    EXPECT_TRUE(UndoToolEdit(frame));
    EXPECT_EQ(Frame().GetJointCount(), 3);
}

// A bone flipped or moved on its own pulls the joints it shares back
// together, and a deleted bone leaves no joint naming it: a joint of fewer
// than two points goes.
TEST_F(BonesTest, JointsStayTogetherAfterAChangeAndLoseTheBonesDeleted)
{
    DrawShape();
    bones.CreateBones();
    bones.AddBasicSkeleton();
    ASSERT_EQ(Frame().GetJointCount(), 2);
    const auto together = [&] {
        for (int j = 0; j < Frame().GetJointCount(); ++j) {
            const CSharedJoint* joint = Frame().GetJointAt(j);
            const auto at = [&](int p) {
                const CBonesPoint* q = joint->GetPointAt(p);
                return std::pair{q->m_Vertex->GetX() + q->m_Bone->GetXTranslate(),
                                 q->m_Vertex->GetY() + q->m_Bone->GetYTranslate()};
            };
            for (int p = 1; p < joint->GetPointCount(); ++p)
                if (at(p) != at(0))
                    return false;
        }
        return true;
    };
    // A step puts copies of the records in place: the bone is found by its place.
    int joined = -1;
    for (int i = 0; i < ShapeCount(); ++i)
        if (Shape(i) == Frame().GetJointAt(0)->GetPointAt(1)->m_Bone)
            joined = i;
    ASSERT_GE(joined, 0);
    const auto onlyJoinedSelected = [&] {
        for (int i = 0; i < ShapeCount(); ++i)
            i == joined ? Shape(i)->Select() : Shape(i)->Deselect();
    };
    ASSERT_TRUE(together());
    CommandsTestHost host(doc);
    host.m_State.m_CurrentFrame = frame.state.m_CurrentFrame;
    editing::CEditCommands commands(host);
    onlyJoinedSelected();
    commands.Transform(editing::kCmdFlipHorizontally);
    EXPECT_TRUE(together()) << "after a flip";
    onlyJoinedSelected();
    CGlobalMoveShapes(frame, registry.Session(), 25.0f, 10.0f, "Move").Execute();
    EXPECT_TRUE(together()) << "after a move";

    const int bonesBefore = ShapeCount();
    onlyJoinedSelected();
    const ShapeByFrame* deleted = Shape(joined);
    commands.DeleteObjects();
    ASSERT_EQ(ShapeCount(), bonesBefore - 1) << recorder.LastText();
    const std::vector<ShapeByFrame*> shown = Frame().CurrentShapes();
    for (int j = 0; j < Frame().GetJointCount(); ++j) {
        const CSharedJoint* joint = Frame().GetJointAt(j);
        EXPECT_GE(joint->GetPointCount(), 2) << j;
        for (int p = 0; p < joint->GetPointCount(); ++p) {
            const ShapeByFrame* bone = joint->GetPointAt(p)->m_Bone;
            EXPECT_TRUE(bone != deleted && std::find(shown.begin(), shown.end(), bone) != shown.end())
                << "joint " << j << " names a bone the frame no longer shows";
        }
    }
}

TEST_F(BonesTest, ThePopupToolCommandsFollowTheScope)
{
    frame.state.m_SelectionScope = 1;
    bones.ChooseToolOfScope(1);
    frame.state.m_SelectionScope = 2;
    bones.ChooseToolOfScope(2);
    frame.state.m_SelectionScope = 7;
    bones.ChooseToolOfScope(1);
    EXPECT_EQ(frame.posted, (std::vector<int>{kToolSelectPointsAll, kToolSelectJointsToFirst}));
}

}  // namespace
