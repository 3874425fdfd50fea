// Skeletons and bones: their records, copies and kites.
#include <gtest/gtest.h>

#include <memory>

#include "RecordTestSupport.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/movie/BonesFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"
#include "platform/Messages.h"
#include "render/surface/DibSurface.h"
#include "render/surface/PixelFormat.h"

namespace {

// A movie with one bones definition and a bone of it along (x0, y) - (x1, y).
struct BoneScene {
    BoneScene(float x0, float x1, float y = 10)
    {
        definition = new CBonesShape("B1");
        movie.AddBonesParent(definition);
        bone = new CBonesByFrame(definition);
        bone->AddLineVertex(x0, y, 0);
        bone->AddLineVertex(x1, y, 0);
    }
    ~BoneScene()
    {
        delete bone;
        movie.DeleteContents();
    }
    CScopedMainFrameState main;
    CZevMovie movie;
    CBonesShape* definition = nullptr;
    CBonesByFrame* bone = nullptr;
};

TEST(Skeleton, EmptyRecordAndCopiesNamingTheirOwnBones)
{
    CZevMovie movie;
    RecordWriting writing(movie);
    CSkeleton empty;
    ASSERT_EQ(empty.Save(writing.writer, 1), 1);
    EXPECT_EQ(writing.Text(), "$sk$\r\n$nb$\r\n0\r\n$nj$\r\n0\r\n");

    BoneScene scene(0, 10);
    CSkeleton skeleton;
    skeleton.AddBone(scene.bone);
    auto* joint = new CSharedJoint;
    joint->AddPoint(new CBonesPoint(scene.bone, scene.bone->GetVertexAt(1)));
    skeleton.AddJoint(joint);
    std::unique_ptr<CSkeleton> copy(skeleton.CloneForGroup());
    ASSERT_EQ(copy->GetBoneCount(), 1);
    const CBonesPoint* point = copy->GetJointAt(0)->GetPointAt(0);
    EXPECT_EQ(point->m_Bone, copy->GetBoneAt(0));
    EXPECT_EQ(point->m_Vertex, copy->GetBoneAt(0)->GetVertexAt(1));
    scene.bone = nullptr;  // the skeleton owns it now

    // A point whose vertex left its bone cannot be written.
    RecordWriting broken(scene.movie);
    joint->GetPointAt(0)->m_Vertex = nullptr;
    EXPECT_EQ(skeleton.Save(broken.writer, 1), 0);
}

// A group of one drawn child whose skeleton holds the scene's bone, one
// joint on the bone's second point and one mapping of the child's point.
struct GroupWithBones : BoneScene {
    GroupWithBones() : BoneScene(0, 10)
    {
        host.m_CurrentMovie = &movie;
        auto* member = new NSidedShape("A", 1);
        movie.AddShapeParent(member);
        auto* definition = new CShapeGroupParent("G1");
        movie.AddShapeParent(definition);
        group = std::make_unique<CShapeGroup>(definition);
        child = new NSidedByFrame(member, 0x112233, 1, 0, 1);
        child->AddLineVertex(3, 4, 0);
        group->AddChild(child);
        group->CreateSkeleton();
        CSkeleton* skeleton = group->GetSkeleton();
        skeleton->AddBone(bone);
        auto* joint = new CSharedJoint;
        joint->AddPoint(new CBonesPoint(bone, bone->GetVertexAt(1)));
        skeleton->AddJoint(joint);
        auto* mapping = new CLineBonesMapping;
        mapping->m_Shape = child;
        mapping->m_Point = child->GetVertexAt(0);
        mapping->m_FirstBone = mapping->m_SecondBone = bone;
        mapping->m_FirstAnchor = bone->GetVertexAt(0);
        mapping->m_SecondAnchor = bone->GetVertexAt(1);
        skeleton->AddMapping(mapping);
        owned = bone;
        bone = nullptr;  // the skeleton owns it
    }
    ~GroupWithBones() { group.reset(); }
    CScopedDocumentHost host;
    std::unique_ptr<CShapeGroup> group;
    NSidedByFrame* child = nullptr;
    CBonesByFrame* owned = nullptr;
};

// Nothing in the copy's skeleton names the source's bones, points or child.
void ExpectOwnSkeleton(const ShapeByFrame& copy, const GroupWithBones& source)
{
    const CSkeleton* skeleton = copy.GetSkeleton();
    ASSERT_NE(skeleton, nullptr);
    ASSERT_NE(skeleton, source.group->GetSkeleton());
    ASSERT_EQ(skeleton->GetBoneCount(), 1);
    const ShapeByFrame* bone = skeleton->GetBoneAt(0);
    ASSERT_NE(bone, nullptr);
    EXPECT_NE(bone, source.owned);
    ASSERT_EQ(bone->GetVertexCount(), 2);
    const CBonesPoint* point = skeleton->GetJointAt(0)->GetPointAt(0);
    EXPECT_EQ(point->m_Bone, bone);
    EXPECT_EQ(point->m_Vertex, bone->GetVertexAt(1));
    const CBonesMapping* mapping = skeleton->GetMappingAt(0);
    ASSERT_EQ(copy.GetChildCount(), 1);
    EXPECT_EQ(mapping->m_Shape, copy.GetChildAt(0));
    EXPECT_EQ(mapping->m_Point, copy.GetChildAt(0)->GetVertexAt(0));
    EXPECT_EQ(mapping->m_FirstAnchor, bone->GetVertexAt(0));
    EXPECT_EQ(mapping->m_SecondBone, bone);
}

TEST(Skeleton, AGroupsCopiesCarryTheirOwnSkeleton)
{
    GroupWithBones scene;
    std::unique_ptr<ShapeByFrame> clone(scene.group->Clone());
    ExpectOwnSkeleton(*clone, scene);
    // A clone shares the bones definitions.
    EXPECT_EQ(clone->GetSkeleton()->GetBoneAt(0)->GetShape(), scene.definition);

    std::unique_ptr<ShapeByFrame> duplicate(scene.group->DuplicateWithNewDefinition());
    ASSERT_NE(duplicate, nullptr);
    ExpectOwnSkeleton(*duplicate, scene);
    const CShapeParent* fresh = duplicate->GetSkeleton()->GetBoneAt(0)->GetShape();
    EXPECT_NE(fresh, scene.definition);
    EXPECT_GE(scene.movie.FindBonesParent(fresh), 0);
}

TEST(Skeleton, AGroupWritesItsSkeletonBeforeItsChildren)
{
    GroupWithBones scene;
    RecordWriting writing(scene.movie);
    ASSERT_EQ(scene.group->Save(writing.writer, 1), 1);
    const std::string text = writing.Text();
    const size_t count = text.find("$ngi$\r\n1\r\n$sk$\r\n$nb$\r\n1\r\n$nj$\r\n1\r\n$bs$");
    ASSERT_NE(count, std::string::npos) << text;
    EXPECT_LT(text.find("$sj$\r\n$sbp$\r\n$sh$\r\n0\r\n$ve$\r\n1"), text.find("$ns$"));
}

TEST(Skeleton, TheEditedBonesFrameBecomesTheOwnersSkeleton)
{
    GroupWithBones scene;
    scene.movie.AppendNewKeyFrame();
    scene.movie.BeginBonesEdit();
    CVKeyFrame* frame = scene.movie.AppendBonesFrame();
    std::vector<CBonesByFrame*> edited;
    for (float x : {0.0f, 20.0f}) {
        // A key frame shows each definition once.
        auto* definition = new CBonesShape("edited");
        scene.movie.AddBonesParent(definition);
        auto* bone = new CBonesByFrame(definition);
        bone->AddLineVertex(0, 0, 0);
        bone->AddLineVertex(5, 0, 0);
        bone->SetXTranslate(x + 10);
        bone->SetYTranslate(20);
        frame->AddShape(bone);
        edited.push_back(bone);
    }
    auto* joint = new CSharedJoint;
    joint->AddPoint(new CBonesPoint(edited[1], edited[1]->GetVertexAt(1)));
    frame->AddJoint(joint);
    CMainFrameState& state = GetMainFrameState();
    state.m_BonesFrameMade = 1;
    state.m_BonesOwner = scene.group.get();

    scene.movie.EndBonesEdit();
    EXPECT_EQ(scene.movie.GetKeyFrameCount(), 1);
    EXPECT_EQ(state.m_BonesFrameMade, 0);
    EXPECT_EQ(state.m_BonesOwner, nullptr);
    const CSkeleton* skeleton = scene.group->GetSkeleton();
    ASSERT_EQ(skeleton->GetBoneCount(), 2);
    const ShapeByFrame* second = skeleton->GetBoneAt(1);
    // The translation moved into the points.
    EXPECT_FLOAT_EQ(second->GetXTranslate(), 0.0f);
    EXPECT_FLOAT_EQ(second->GetVertexAt(1)->GetX(), 35.0f);
    EXPECT_FLOAT_EQ(second->GetVertexAt(1)->GetY(), 20.0f);
    ASSERT_EQ(skeleton->GetJointCount(), 1);
    EXPECT_EQ(skeleton->GetJointAt(0)->GetPointAt(0)->m_Bone, second);
    EXPECT_EQ(skeleton->GetJointAt(0)->GetPointAt(0)->m_Vertex, second->GetVertexAt(1));
    EXPECT_EQ(skeleton->GetMappingCount(), 0);
}

TEST(Bones, RecordKeepsOnlyPlaceAndPoints)
{
    BoneScene scene(0, 10);
    scene.bone->m_BodyColor = 0x123456;
    scene.bone->m_BorderThickness = 4;
    scene.bone->m_X = 7;
    RecordWriting writing(scene.movie);
    ASSERT_EQ(scene.bone->Save(writing.writer, 1), 1);
    EXPECT_EQ(writing.Text().rfind("$bs$\r\n$p$\r\n0\r\n$x$\r\n7\r\n", 0), 0u) << writing.Text();

    RecordReading reading("$p$\n0\n$x$\n7\n$y$\n0\n$nv$\n2\n", scene.movie);
    CBonesByFrame read;
    ASSERT_EQ(read.Load(reading.reader), 1);
    EXPECT_EQ(read.GetShape(), scene.definition);
    EXPECT_EQ(read.m_BodyColor, 0xFFFFFFu);
    EXPECT_EQ(read.m_BorderThickness, 1);
    EXPECT_EQ(read.m_X, 7.0f);
    EXPECT_EQ(read.m_Vertices.GetSize(), 2);

    // A bone whose definition is not in the movie is not written.
    CBonesShape stranger("B9");
    CBonesByFrame lost(&stranger);
    RecordWriting refused(scene.movie);
    EXPECT_EQ(lost.Save(refused.writer, 1), 0);
}

TEST(Bones, KitesWidenToEightOrHalfTheSegment)
{
    IntPoint a, b;
    CBonesByFrame::KiteCorners(10, 10, 14, 10, 1.0f, a, b);
    EXPECT_EQ(a.x, 12);
    EXPECT_EQ(b.x, 12);
    EXPECT_EQ(b.y - a.y, 2);
    CBonesByFrame::KiteCorners(10, 10, 90, 10, 1.0f, a, b);
    EXPECT_EQ(a.x, 18);
    EXPECT_EQ(b.y - a.y, 8);
    // Fade 255 raises an opaque bone to 254.
    EXPECT_EQ(ShapeWVByFrame::FadeTransparency(0, CBonesByFrame::BoneFade(255)), 254);
}

TEST(Bones, KiteWideEndFollowsTheReverseFlag)
{
    const COLORREF white = render::MakeColorRef(255, 255, 255);
    for (int reversed : {0, 1}) {
        BoneScene scene(10, 90);
        scene.bone->GetVertexAt(0)->GetParent()->SetReverseNormal(reversed);
        CDibSurface surface;
        surface.Create(100, 20);
        surface.Clear(255, 255, 255);
        ShapeDrawRequest request;
        request.surface = &surface;
        scene.bone->m_X = 0;
        scene.bone->m_Y = 0;
        scene.bone->Draw(request);
        const int wide = reversed ? 83 : 17, narrow = reversed ? 18 : 82;
        EXPECT_NE(surface.GetPixel(wide, 11), white) << reversed;
        EXPECT_EQ(surface.GetPixel(narrow, 13), white) << reversed;
    }
    // A zero-length bone draws nothing.
    BoneScene still(40, 40);
    CDibSurface surface;
    surface.Create(100, 20);
    surface.Clear(255, 255, 255);
    ShapeDrawRequest request;
    request.surface = &surface;
    still.bone->Draw(request);
    for (int x = 30; x < 50; ++x)
        EXPECT_EQ(surface.GetPixel(x, 10), white);
}

TEST(Bones, ShapesOwnAndCopyTheirSkeleton)
{
    BoneScene scene(0, 10);
    NSidedShape shape("S", 1);
    NSidedByFrame owner(&shape, 0, 0, 0, 1);
    EXPECT_EQ(owner.CreateSkeleton(), 1);
    EXPECT_EQ(owner.CreateSkeleton(), 0);
    owner.GetSkeleton()->AddBone(scene.bone);
    scene.bone = nullptr;
    std::unique_ptr<ShapeByFrame> copy(owner.Clone());
    ASSERT_NE(copy->GetSkeleton(), nullptr);
    EXPECT_NE(copy->GetSkeleton(), owner.GetSkeleton());
    EXPECT_NE(copy->GetSkeleton()->GetBoneAt(0), owner.GetSkeleton()->GetBoneAt(0));
    EXPECT_EQ(owner.DeleteSkeleton(), 1);
    EXPECT_FALSE(owner.HasSkeleton());
}

TEST(Skeleton, BoneHandlesFrameTheSelectedBonesPoints)
{
    const COLORREF white = render::MakeColorRef(255, 255, 255);
    const COLORREF red = render::MakeColorRef(255, 0, 0);
    for (int skip : {0, 1}) {
        BoneScene scene(0, 10);
        CSkeleton skeleton;
        skeleton.AddBone(scene.bone);
        scene.bone->Select();
        scene.bone = nullptr;
        CDibSurface surface;
        surface.Create(60, 60);
        surface.Clear(255, 255, 255);
        skeleton.DrawBoneHandles(surface, skip, 0, red, white, IntPoint{20, 20}, 1.0f);
        // Around each point (20, 30) and (30, 30) some pixel is marked.
        for (int px : {20, 30}) {
            int marked = 0;
            for (int y = 25; y <= 35; ++y)
                for (int x = px - 4; x <= px + 4; ++x)
                    marked += surface.GetPixel(x, y) == red ? 1 : 0;
            EXPECT_EQ(marked > 0, skip == 0) << px;
        }
    }
}

}  // namespace
