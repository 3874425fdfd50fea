// Skeletons and bones: their records, copies and kites.
#include <gtest/gtest.h>

#include <memory>

#include "RecordTestSupport.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/movie/BonesFrame.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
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

// A drawn shape whose skeleton holds the scene's one bone.
struct BonedShape : BoneScene {
    BonedShape(float x0, float x1, float y = 10) : BoneScene(x0, x1, y)
    {
        owner.CreateSkeleton();
        owner.GetSkeleton()->AddBone(bone);
        bone = nullptr;
    }
    NSidedShape shape{"S", 1};
    NSidedByFrame owner{&shape, 0, 0, 0, 1};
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

// The skeleton takes the bone, a joint on its second point and a mapping
// of the shape's first point to its two points.
void AddBoundBone(CSkeleton& skeleton, CBonesByFrame* bone, ShapeByFrame* shape)
{
    skeleton.AddBone(bone);
    auto* joint = new CSharedJoint;
    joint->AddPoint(new CBonesPoint(bone, bone->GetVertexAt(1)));
    skeleton.AddJoint(joint);
    auto* mapping = new CLineBonesMapping;
    mapping->m_Shape = shape;
    mapping->m_Point = shape->GetVertexAt(0);
    mapping->m_FirstBone = mapping->m_SecondBone = bone;
    mapping->m_FirstAnchor = bone->GetVertexAt(0);
    mapping->m_SecondAnchor = bone->GetVertexAt(1);
    skeleton.AddMapping(mapping);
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
        AddBoundBone(*group->GetSkeleton(), bone, child);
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

// A group selected whole takes its bones along when it is flipped: each
// bone point goes to the other side of the line, and a second flip brings
// it back; a group not selected leaves its bones alone.
TEST(Skeleton, AFlippedGroupFlipsItsBones)
{
    GroupWithBones scene;  // the bone along (0, 10) - (10, 10)
    scene.group->GetShape()->m_Visible = 1;
    scene.owned->m_X = 5;
    const CVertexByFrame* first = scene.owned->GetVertexAt(0);
    scene.group->FlipHorizontal(50);
    EXPECT_FLOAT_EQ(first->GetX(), 0) << "not selected";
    scene.group->Select();
    scene.group->FlipHorizontal(50);
    // Seen at 5, the point lands at 95 on the stage: 90 in the bone.
    EXPECT_FLOAT_EQ(first->GetX(), 90);
    EXPECT_FLOAT_EQ(scene.owned->GetVertexAt(1)->GetX(), 80);
    scene.group->FlipVertical(20);
    EXPECT_FLOAT_EQ(first->GetY(), 30);
    scene.group->FlipHorizontal(50);
    scene.group->FlipVertical(20);
    EXPECT_FLOAT_EQ(first->GetX(), 0);
    EXPECT_FLOAT_EQ(first->GetY(), 10);
}

// The use counts and the list checks reach the bones of a skeleton as well
// as the children: a bone whose definition or point parent is not listed
// fails the group's check.
TEST(Skeleton, UseCountsAndListChecksReachTheBones)
{
    CBonesShape stranger("B9");
    CBonesByFrame helper(&stranger);
    helper.AddLineVertex(0, 0, 0);
    GroupWithBones scene;
    const ShapeByFrame& group = *scene.group;
    const struct {
        const char* label;
        const CShapeParent* definition;
        int uses;
    } definitions[] = {
        {"bone", scene.definition, 1},
        {"child", scene.child->GetShape(), 1},
        {"group", group.GetShape(), 1},
        {"unused", &stranger, 0},
    };
    for (const auto& d : definitions) {
        int count = 0;
        group.CountDefinitionUses(d.definition, count);
        EXPECT_EQ(count, d.uses) << d.label;
    }
    const struct {
        const char* label;
        const CVertexParent* parent;
        int uses;
    } parents[] = {
        {"bone point", scene.owned->GetVertexAt(1)->GetParent(), 1},
        {"child point", scene.child->GetVertexAt(0)->GetParent(), 1},
        {"other", helper.GetVertexAt(0)->GetParent(), 0},
    };
    for (const auto& p : parents) {
        int count = 0;
        group.CountVertexParentUses(p.parent, count);
        EXPECT_EQ(count, p.uses) << p.label;
    }
    EXPECT_TRUE(group.CheckDefinitionListed(scene.movie));
    EXPECT_TRUE(group.CheckVertexParentsListed());

    // A bone of an unlisted definition, then a bone point whose parent its
    // definition does not list.
    auto* unlisted = new CBonesByFrame(&stranger);
    scene.group->GetSkeleton()->AddBone(unlisted);
    EXPECT_FALSE(group.CheckDefinitionListed(scene.movie));
    EXPECT_TRUE(group.CheckVertexParentsListed());
    scene.owned->AddVertex(new CLineVertexByFrame(helper.GetVertexAt(0)->GetParent(), 5, 5));
    EXPECT_FALSE(group.CheckVertexParentsListed());
    int count = 0;
    group.CountVertexParentUses(helper.GetVertexAt(0)->GetParent(), count);
    EXPECT_EQ(count, 1);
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

// A shape moved on the stage takes its bones along: each bone stands where
// the start state's bone stood, moved by the same offset.
TEST(Bones, AMovedShapeTakesItsBonesAlong)
{
    BonedShape scene(0, 10);
    NSidedByFrame& owner = scene.owner;
    std::unique_ptr<ShapeByFrame> start(owner.Clone());
    start->GetSkeleton()->GetBoneAt(0)->m_X = 2.0f;
    EXPECT_EQ(owner.MatchPlacement(*start, 7.0f, 3.0f), 1);
    EXPECT_FLOAT_EQ(owner.m_X, 7.0f);
    const ShapeByFrame* bone = owner.GetSkeleton()->GetBoneAt(0);
    EXPECT_FLOAT_EQ(bone->m_X, 9.0f);
    EXPECT_FLOAT_EQ(bone->m_Y, 3.0f);
    EXPECT_FLOAT_EQ(bone->GetVertexAt(1)->GetX(), 10.0f);
}

// Aligned or centred, a shape moves by a step of its own box: its bones
// take the same step.
TEST(Bones, AnAlignedShapeTakesItsBonesAlong)
{
    const struct {
        const char* what;
        int (ShapeByFrame::*align)(float);
        float to, dx, dy;  // the edge aligned to, and the step the box (0, 0) - (10, 10) takes
    } cases[] = {
        {"left", &ShapeByFrame::AlignLeft, 30, 30, 0},
        {"right", &ShapeByFrame::AlignRight, 5, -5, 0},
        {"top", &ShapeByFrame::AlignTop, 20, 0, 20},
        {"bottom", &ShapeByFrame::AlignBottom, 4, 0, -6},
        {"horizontal centre", &ShapeByFrame::AlignHorizCenter, 15, 10, 0},
        {"vertical centre", &ShapeByFrame::AlignVertCenter, 0, 0, -5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        BonedShape scene(0, 10);
        NSidedByFrame& owner = scene.owner;
        owner.AddLineVertex(0, 0, 0);
        owner.AddLineVertex(10, 0, 0);
        owner.AddLineVertex(10, 10, 0);
        owner.Select();
        ASSERT_EQ((owner.*c.align)(c.to), 1);
        EXPECT_FLOAT_EQ(owner.m_X, c.dx);
        EXPECT_FLOAT_EQ(owner.m_Y, c.dy);
        const ShapeByFrame* bone = owner.GetSkeleton()->GetBoneAt(0);
        EXPECT_FLOAT_EQ(bone->m_X, c.dx);
        EXPECT_FLOAT_EQ(bone->m_Y, c.dy);
    }
}

// A shape turned, flipped or stretched as a whole takes its bones along;
// with only a point of it selected they stay.
TEST(Bones, AShapeTransformedAsAWholeTransformsItsBones)
{
    const struct {
        const char* what;
        bool whole;
        void (*apply)(NSidedByFrame& shape, const NSidedByFrame& start);
        float x, y;  // where the bone's second point (10, 10) goes
    } cases[] = {
        {"quarter turn about (0, 0)", true,
         [](NSidedByFrame& s, const NSidedByFrame& r) { s.RotateSelected(r, 0, 0, 0, 0, 1, 0, 0, 0); }, 10, -10},
        {"flip about x = 5", true, [](NSidedByFrame& s, const NSidedByFrame&) { s.FlipSelectedHorizontally(5); }, 0,
         10},
        {"flip about y = 4", true, [](NSidedByFrame& s, const NSidedByFrame&) { s.FlipSelectedVertically(4); }, 10,
         -2},
        {"stretch of the right edge", true,
         [](NSidedByFrame& s, const NSidedByFrame& r) { s.StretchSelected(r, 0, 10, 0, 10, 0, 1, 0, 0); }, 20, 10},
        {"turn with a point selected", false,
         [](NSidedByFrame& s, const NSidedByFrame& r) { s.RotateSelected(r, 0, 0, 0, 0, 1, 0, 0, 0); }, 10, 10},
    };
    for (const auto& c : cases) {
        BonedShape scene(0, 10);
        NSidedByFrame& owner = scene.owner;
        owner.AddLineVertex(0, 0, 0);
        owner.AddLineVertex(10, 0, 0);
        owner.AddLineVertex(10, 10, 0);
        if (c.whole)
            owner.Select();
        else
            owner.GetVertexAt(0)->Select();
        std::unique_ptr<ShapeByFrame> start(owner.Clone());
        c.apply(owner, static_cast<const NSidedByFrame&>(*start));
        const CVertexByFrame* point = owner.GetSkeleton()->GetBoneAt(0)->GetVertexAt(1);
        EXPECT_NEAR(point->GetX(), c.x, 1e-4) << c.what;
        EXPECT_NEAR(point->GetY(), c.y, 1e-4) << c.what;
    }
}

// A dragged bone point keeps its bone's length: it goes where the drag
// points, at the old distance from the point next to it; a drag onto that
// point leaves it where it was.
TEST(Bones, ADraggedBonePointKeepsTheBonesLength)
{
    const struct {
        int point;
        float dx, dy;
        float x, y;  // where the point lands
    } cases[] = {
        {1, 0, 5, 10 * 10 / 11.18034f, 5 * 10 / 11.18034f},  // (10, 5) seen from (0, 0), 10 away
        {1, -20, 0, -10, 0},
        {0, 0, -10, 10 - 10 / 1.41421356f, -10 / 1.41421356f},
        {1, -10, 0, 10, 0},
    };
    for (const auto& c : cases) {
        BonedShape scene(0, 10, 0);
        NSidedByFrame& owner = scene.owner;
        std::unique_ptr<ShapeByFrame> start(owner.Clone());
        ShapeByFrame* bone = owner.GetSkeleton()->GetBoneAt(0);
        bone->GetVertexAt(c.point)->Select();
        owner.MoveSelectedBonePoints(*start, c.dx, c.dy);
        EXPECT_NEAR(bone->GetVertexAt(c.point)->GetX(), c.x, 1e-4) << c.point << " by " << c.dx << "," << c.dy;
        EXPECT_NEAR(bone->GetVertexAt(c.point)->GetY(), c.y, 1e-4) << c.point << " by " << c.dx << "," << c.dy;
        const CVertexByFrame* other = bone->GetVertexAt(1 - c.point);
        EXPECT_FLOAT_EQ(other->GetX(), c.point ? 0.0f : 10.0f);
        EXPECT_FLOAT_EQ(other->GetY(), 0.0f);
    }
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

// Which marks a bone's handle drawing leaves around its points at (20, 30)
// and (30, 30): a triangle over the 4-pixel handle square (base row thick
// with the 2-pixel pen), or the six dots of an unselected point.
TEST(Bones, HandlesAreTrianglesOrDotsByStepAndSelection)
{
    const COLORREF red = render::MakeColorRef(255, 0, 0);
    const COLORREF blue = render::MakeColorRef(0, 0, 255);
    enum Mark { kNone, kTriangle, kThinTriangle, kDots };
    struct Case {
        const char* name;
        bool recordSelected, pointSelected;
        int skip, showAll, pointEditing, drawStep, orientStep;
        Mark first, second;
    };
    const Case cases[] = {
        {"selected bone", true, false, 0, 0, 1, 0, 0, kTriangle, kTriangle},
        {"selected point only", false, true, 0, 0, 1, 0, 0, kNone, kTriangle},
        {"other points dotted", false, true, 0, 1, 1, 0, 0, kDots, kTriangle},
        {"points hidden by the record", false, true, 0, 1, 0, 0, 0, kNone, kTriangle},
        {"marks hidden", true, false, 1, 1, 1, 0, 0, kNone, kNone},
        {"draw step thin pen", true, false, 0, 0, 1, 1, 0, kThinTriangle, kThinTriangle},
        {"orient step", true, true, 0, 1, 1, 0, 1, kNone, kNone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CScopedDocumentHost host;
        host.m_BonesDrawStep = c.drawStep;
        host.m_BonesOrientStep = c.orientStep;
        BoneScene scene(0, 10);
        if (c.recordSelected)
            scene.bone->Select();
        if (c.pointSelected)
            scene.bone->GetVertexAt(1)->Select();
        scene.bone->m_PointEditing = c.pointEditing;
        CDibSurface surface;
        surface.Create(60, 60);
        surface.Clear(255, 255, 255);
        scene.bone->DrawHandles(surface, c.skip, c.showAll, red, blue, IntPoint{20, 20}, 1.0f);
        int at = 20;
        for (Mark expected : {c.first, c.second}) {
            const bool triangle = expected == kTriangle || expected == kThinTriangle;
            int edges = 0;  // the two slanted sides cross the row above the point
            for (int x = at - 3; x <= at + 3; ++x)
                edges += surface.GetPixel(x, 28) == red ? 1 : 0;
            EXPECT_EQ(edges, triangle ? 2 : 0) << at;
            EXPECT_EQ(surface.GetPixel(at - 4, 34) == red, triangle) << at;      // base corner
            EXPECT_EQ(surface.GetPixel(at, 33) == red, expected == kTriangle) << at;
            EXPECT_NE(surface.GetPixel(at, 30), red) << at;                      // hollow
            EXPECT_EQ(surface.GetPixel(at, 28) == blue, expected == kDots) << at;
            EXPECT_EQ(surface.GetPixel(at + 2, 32) == blue, expected == kDots) << at;
            at += 10;
        }
    }
}

// A bone point that a selected shape point follows gets a triangle in the
// colour of its part: first anchor, second anchor or both.
TEST(Bones, BindingMarkersColourFirstSecondAndBothAnchors)
{
    for (int orient : {0, 1}) {
        CScopedDocumentHost host;
        host.m_BonesOrientStep = orient;
        BoneScene scene(0, 10);
        scene.bone->AddLineVertex(20, 10, 0);
        scene.bone->AddLineVertex(30, 10, 0);
        scene.bone->m_X = 5;  // the marks follow the bone's translation
        const int marks[4][2] = {{1, 1}, {1, 0}, {0, 1}, {0, 0}};
        for (int k = 0; k < 4; ++k) {
            scene.bone->GetVertexAt(k)->m_bFirstBound = marks[k][0];
            scene.bone->GetVertexAt(k)->m_bSecondBound = marks[k][1];
        }
        CDibSurface surface;
        surface.Create(80, 60);
        surface.Clear(255, 255, 255);
        scene.bone->DrawBindingMarkers(surface, IntPoint{20, 20}, 1.0f);
        const COLORREF white = render::MakeColorRef(255, 255, 255);
        const COLORREF expected[4] = {render::MakeColorRef(60, 122, 40), render::MakeColorRef(122, 60, 40),
                                      render::MakeColorRef(40, 60, 122), white};
        for (int k = 0; k < 4; ++k) {
            const int x = 25 + 10 * k;
            EXPECT_EQ(surface.GetPixel(x, 34), orient ? white : expected[k]) << k;
            EXPECT_EQ(surface.GetPixel(x - 4, 34), orient ? white : expected[k]) << k;
        }
    }
}

// A drawn shape at (60, 40) - (70, 40) - (65, 50) whose skeleton holds one
// bone (10, 10) - (40, 10); the shape's first point follows the bone's
// first point first and its second point second.
struct ShapeWithBones {
    ShapeWithBones()
    {
        host.m_CurrentMovie = &movie;
        auto* definition = new NSidedShape("S1", 1);
        definition->m_Visible = 1;
        movie.AddShapeParent(definition);
        owner = new NSidedByFrame(definition, 0x808080, 0, 0, 0);
        for (const auto& p : {IntPoint{60, 40}, IntPoint{70, 40}, IntPoint{65, 50}})
            owner->AddLineVertex(static_cast<float>(p.x), static_cast<float>(p.y), 0);
        bonesDefinition = new CBonesShape("B1");
        movie.AddBonesParent(bonesDefinition);
        bone = new CBonesByFrame(bonesDefinition);
        bone->AddLineVertex(10, 10, 0);
        bone->AddLineVertex(40, 10, 0);
        owner->CreateSkeleton();
        AddBoundBone(*owner->GetSkeleton(), bone, owner);
        frame = CVKeyFrame::CreateEmpty();
        frame->AddShape(owner);
        movie.AddKeyFrame(frame);
    }
    ~ShapeWithBones() { movie.DeleteContents(); }
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CZevMovie movie;
    NSidedByFrame* owner = nullptr;
    CBonesShape* bonesDefinition = nullptr;
    CBonesByFrame* bone = nullptr;
    CVKeyFrame* frame = nullptr;
};

// On the stage: with a bones tool an editable shape's bones show their
// triangles, with another tool they do not; with the joint display, the one selected
// shape point marks the bone points it follows.
TEST(Bones, TheStageShowsBoneHandlesAndBindingMarkers)
{
    ShapeWithBones scene;
    CMainFrameState& main = GetMainFrameState();
    scene.bone->Select();
    CHeadlessStageView view(100, 60);
    const COLORREF selected = render::MakeColorRef(0, 120, 100);
    const struct {
        int tool, locked;
        bool shown;
    } cases[] = {{625, 0, true}, {0, 0, false}, {625, 1, false}};
    for (const auto& c : cases) {
        main.m_nCurrentTool = c.tool;
        scene.owner->GetShape()->m_Locked = c.locked;  // a locked shape's bones stay unmarked
        scene.frame->Draw(view, nullptr, {0, 0}, 1.0f);
        const CDibSurface& surface = view.GetDibSurface();
        for (int x : {10, 40}) {
            EXPECT_EQ(surface.GetPixel(x, 14) == selected, c.shown) << c.tool << " " << c.locked << " " << x;
            EXPECT_EQ(surface.GetPixel(x - 4, 14) == selected, c.shown) << c.tool << " " << c.locked << " " << x;
        }
    }
    scene.owner->GetShape()->m_Locked = 0;
    scene.bone->Deselect();
    main.m_JointDisplay = 1;
    main.m_PointEditMode = 1;
    scene.owner->GetVertexAt(0)->Select();
    EXPECT_EQ(scene.owner->GetSingleSelectedPointParent(), scene.owner->GetVertexAt(0)->GetParent());
    scene.frame->Draw(view, nullptr, {0, 0}, 1.0f);
    const CDibSurface& surface = view.GetDibSurface();
    EXPECT_EQ(surface.GetPixel(10, 14), render::MakeColorRef(122, 60, 40));
    EXPECT_EQ(surface.GetPixel(40, 14), render::MakeColorRef(40, 60, 122));
    // Two selected points mark nothing; the marks are cleared again before
    // the next drawing.
    scene.owner->GetVertexAt(1)->Select();
    EXPECT_EQ(scene.owner->GetSingleSelectedPointParent(), nullptr);
    scene.frame->Draw(view, nullptr, {0, 0}, 1.0f);
    EXPECT_NE(view.GetDibSurface().GetPixel(10, 14), render::MakeColorRef(122, 60, 40));
    scene.owner->GetVertexAt(0)->Deselect();
    scene.frame->Draw(view, nullptr, {0, 0}, 1.0f);
    EXPECT_NE(view.GetDibSurface().GetPixel(10, 14), render::MakeColorRef(122, 60, 40));
}

// A copy of a shape keeps its skeleton's bindings on its own points; a
// duplicate's bones show new bones definitions "B<n>" stacked on top.
TEST(Bones, ShapeCopiesBindTheirOwnPointsAndDuplicatesGetNewBones)
{
    ShapeWithBones scene;
    std::unique_ptr<ShapeByFrame> clone(scene.owner->Clone());
    const CBonesMapping* mapping = clone->GetSkeleton()->GetMappingAt(0);
    EXPECT_EQ(mapping->m_Shape, clone.get());
    EXPECT_EQ(mapping->m_Point, clone->GetVertexAt(0));
    EXPECT_EQ(clone->GetSkeleton()->GetBoneAt(0)->GetShape(), scene.bonesDefinition);

    scene.bonesDefinition->m_Level = 3;
    std::unique_ptr<ShapeByFrame> duplicate(scene.owner->DuplicateWithNewDefinition());
    ASSERT_NE(duplicate, nullptr);
    const CSkeleton* skeleton = duplicate->GetSkeleton();
    ASSERT_NE(skeleton, nullptr);
    ASSERT_EQ(skeleton->GetBoneCount(), 1);
    const ShapeByFrame* bone = skeleton->GetBoneAt(0);
    ASSERT_TRUE(bone->IsBones());
    const CShapeParent* fresh = bone->GetShape();
    ASSERT_NE(fresh, scene.bonesDefinition);
    EXPECT_EQ(dynamic_cast<const CBonesShape*>(fresh) != nullptr, true);
    std::string name;
    fresh->GetName(name);
    EXPECT_EQ(name, "B2");
    EXPECT_EQ(fresh->m_Level, 4);
    EXPECT_EQ(scene.movie.FindBonesParent(fresh), 1);
    EXPECT_NE(bone->GetVertexAt(0)->GetParent(), scene.bone->GetVertexAt(0)->GetParent());
    mapping = skeleton->GetMappingAt(0);
    EXPECT_EQ(mapping->m_Shape, duplicate.get());
    EXPECT_EQ(mapping->m_Point, duplicate->GetVertexAt(0));
    EXPECT_EQ(mapping->m_SecondAnchor, bone->GetVertexAt(1));
    EXPECT_EQ(skeleton->GetJointAt(0)->GetPointAt(0)->m_Vertex, bone->GetVertexAt(1));
}

TEST(Bones, FirstBonesDefinitionSitsAtLevelZero)
{
    CZevMovie movie;
    CBonesShape first("B1");
    first.m_Level = 7;
    first.AssignTopLevel(movie);
    EXPECT_EQ(first.m_Level, 0);
}

// Gathering for a partial write: every call, or once; a definition the
// movie does not list is never gathered.
TEST(Bones, CollectingTheDefinitionForAPartialWrite)
{
    BoneScene scene(0, 10);
    scene.bone->CollectDefinition(scene.movie);
    scene.bone->CollectDefinition(scene.movie);
    EXPECT_EQ(scene.movie.GetSelBonesParentCount(), 2);
    scene.movie.m_SelectedBonesParents.RemoveAll();
    scene.bone->CollectDefinitionOnce(scene.movie);
    scene.bone->CollectDefinitionOnce(scene.movie);
    EXPECT_EQ(scene.movie.GetSelBonesParentCount(), 1);

    CBonesShape stranger("B9");
    CBonesByFrame lost(&stranger);
    lost.CollectDefinition(scene.movie);
    lost.CollectDefinitionOnce(scene.movie);
    EXPECT_EQ(scene.movie.GetSelBonesParentCount(), 1);
}

}  // namespace

namespace {

// A drawn square in the movie's one key frame, alone or inside a group, its
// first point bound to the scene's bone by the skeleton of the square or of
// the group.
struct BoundSquare : BoneScene {
    explicit BoundSquare(bool grouped) : BoneScene(0, 10)
    {
        host.m_CurrentMovie = &movie;
        frame = CVKeyFrame::CreateEmpty();
        movie.AddKeyFrame(frame);
        auto* member = new NSidedShape("A", 1);
        movie.AddShapeParent(member);
        square = new NSidedByFrame(member, 0x112233, 1, 0, 1);
        for (int i = 0; i < 4; ++i)
            square->AddLineVertex(static_cast<float>(i % 3 ? 10 : 0), static_cast<float>(i / 2 * 10), 0);
        ShapeByFrame* owner = square;
        if (grouped) {
            auto* definition = new CShapeGroupParent("G1");
            movie.AddShapeParent(definition);
            auto* group = new CShapeGroup(definition);
            group->AddChild(square);
            owner = group;
        }
        frame->AddShape(owner);
        owner->CreateSkeleton();
        skeleton = owner->GetSkeleton();
        AddBoundBone(*skeleton, bone, square);
        bone = nullptr;  // the skeleton owns it
    }
    CScopedDocumentHost host;
    CVKeyFrame* frame = nullptr;
    NSidedByFrame* square = nullptr;
    CSkeleton* skeleton = nullptr;
};

}  // namespace

TEST(BoundPoints, ConvertingAndDeletingABoundPointKeepTheBindingsValid)
{
    for (const bool grouped : {false, true}) {
        SCOPED_TRACE(grouped ? "in a group" : "alone");
        BoundSquare s(grouped);
        ASSERT_NE(s.skeleton, nullptr);
        ASSERT_EQ(s.skeleton->GetMappingCount(), 1);

        // Converted to a curve: the binding follows the new point and turns
        // into a curve-handle binding.
        s.square->ConvertVertexKind(s.square->GetVertexAt(0)->GetParent());
        const CVertexByFrame* converted = s.square->GetVertexAt(0);
        ASSERT_TRUE(converted->IsCurve());
        ASSERT_EQ(s.skeleton->GetMappingCount(), 1);
        EXPECT_EQ(s.skeleton->GetMappingAt(0)->m_Point, converted);
        EXPECT_TRUE(s.skeleton->GetMappingAt(0)->IsSpline());
        s.square->GetVertexAt(0)->SelectControl();
        s.frame->MarkBoundBones();
        EXPECT_EQ(s.skeleton->GetBoneAt(0)->GetVertexAt(0)->m_bFirstBound, 1);

        // Deleted: the binding goes with it, and the marks pass over it.
        s.frame->ClearBoundBoneMarks();
        s.square->GetVertexAt(0)->Select();
        int warned = 0;
        s.frame->DeleteSelectedPoints(warned);
        EXPECT_EQ(s.square->GetVertexCount(), 3);
        EXPECT_EQ(s.skeleton->GetMappingCount(), 0);
        s.frame->MarkBoundBones();
    }
}
