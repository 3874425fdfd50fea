// Skeletons and bones: their records, copies and kites.
#include <gtest/gtest.h>

#include <memory>

#include "RecordTestSupport.h"
#include "model/MainFrameState.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/movie/ZevMovie.h"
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

}  // namespace
