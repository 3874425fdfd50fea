// Groups in a document: nested groups written by their records come back
// with their children, parents and order.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "document/ZevDoc.h"
#include "format/zev/RecordWriter.h"
#include "format/zev/WritingState.h"
#include "model/MainFrameState.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "resource.h"

namespace {

// The lines made here end in "\n" while the record writer ends its own in "\r\n". The tests join
// both kinds in one text and the reader takes either.
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// A document of one movie and one key frame around definition and record
// text.
std::string Document(const std::string& definitions, const std::string& records, int shapes)
{
    // Definitions come before the key frame because the records in it name them by index. The
    // argument shapes must be the number of records at the top of the frame: a group counts as
    // one, whatever it holds, so the nested groups below are passed as 1. "$nfr$" is fixed at 1,
    // and a test that wants a second key frame edits the text.
    return Lines({"$v$", "113", "$mw$", "640", "$mh$", "480", "$fr$", "12", "$bgc$", "255", "$jpeg$", "", "$xi$", "3",
               "$yi$", "4", "$q$", "80", "$sq$", "70", "$sb$", "5", "$dt$", "8", "$fnm$", "$si$", "1", "$nr$", "1",
               "$des$", "", "$lnk$", "", "$cl$", "", "$bc$", "", "$ex$", "1", "$nso$", "0", "$nbi$", "0", "$ncp$",
               "0", "$nfo$", "0", "$ngp$", "0", "$nho$", "0", "$nbp$", "0", "$nsp$", "0", "$nfr$", "1"}) +
           definitions +
           Lines({"$kf$", "$n$", "", "$g$", "-1", "$t$", "-1", "$tu$", "0", "$sl$", "0", "$ss$", "0", "$nsh$",
                  std::to_string(shapes)}) +
           records + "$end$\n";
}

// Writes every definition of the movie, then the records.
std::string WriteMovie(CZevMovie& movie, const std::vector<ShapeByFrame*>& records, std::string& recordText)
{
    // Definitions and records go to separate streams so that Document can put the key frame header
    // between them; the definitions are returned and the records come back through recordText.
    // Both writers share one state and with it the movie in which indexes are looked up.
    std::ostringstream defs, recs;
    CWritingState state;
    state.m_CurrentMovie = &movie;
    CRecordWriter definitionWriter(defs, state);
    // The list order decides the index by which a record names its definition: the first one saved
    // is 0.
    for (int i = 0; i < movie.m_ShapeParents.GetSize(); ++i)
        EXPECT_EQ(movie.m_ShapeParents.GetAt(i)->Save(definitionWriter, 1), 1);
    CRecordWriter recordWriter(recs, state);
    // Just the top records are passed in. A group writes its children after itself, so passing a
    // child as well would write it twice.
    for (ShapeByFrame* record : records)
        EXPECT_EQ(record->Save(recordWriter, 1), 1);
    recordText = recs.str();
    return defs.str();
}

class GroupDocumentTest : public ::testing::Test {
protected:
    // SetDocumentHost hands back the host it replaces. It is kept here and put back by the
    // destructor, so that one test's document does not remain the host for the next.
    GroupDocumentTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Doc.m_ComponentsLoaded = 1;
        m_Doc.m_Defaults.m_ObjectLibrary = 0;
    }
    ~GroupDocumentTest() override { SetDocumentHost(m_Previous); }

    platform::ScopedMessageRecorder m_Messages;
    CScopedMainFrameState m_Frame;
    CZevDoc m_Doc;
    CDocumentHost* m_Previous;
};

TEST_F(GroupDocumentTest, NestedGroupsComeBackWithParentsAndOrder)
{
    // G1 holds A and G2; G2 holds B. The levels are those the reader gives
    // the definitions, in stacking order.
    CZevMovie source;
    auto* a = new NSidedShape("A", 1);
    auto* b = new NSidedShape("B", 1);
    auto* inner = new CShapeGroupParent("G2");
    auto* outer = new CShapeGroupParent("G1");
    inner->m_HitAreaValue = 70;
    int level = 0;
    // List position and level are the same number here: G1 0, A 1, B 2, G2 3. With other levels
    // the definitions written again after the read would differ from the first ones, as the reader
    // numbers them itself.
    for (CShapeParent* d : std::vector<CShapeParent*>{outer, a, b, inner}) {
        d->m_Level = level++;
        source.AddShapeParent(d);
    }
    {
        // The group stands in a block of its own so that it and its children are gone before
        // source.DeleteContents() removes the definitions they point to.
        CShapeGroup group(outer);
        auto* first = new NSidedByFrame(a, 0x112233, 1, 0, 1);
        first->AddLineVertex(1, 2, 0);
        group.AddChild(first);
        auto* nested = new CShapeGroup(inner);
        nested->AddChild(new NSidedByFrame(b, 0x445566, 1, 0, 1));
        group.AddChild(nested);
        std::string records;
        const std::string definitions = WriteMovie(source, {&group}, records);
        const std::string text = Document(definitions, records, 1);

        ASSERT_EQ(m_Doc.OpenDocumentText(text), 1) << m_Messages.LastText();
        CZevMovie* movie = m_Doc.GetMovie();
        CVKeyFrame* frame = movie->m_KeyFrames.GetAt(0);
        // The frame lists the outer group alone; A and the inner group are reached through it.
        ASSERT_EQ(frame->CurrentShapes().size(), 1u);
        auto* read = dynamic_cast<CShapeGroup*>(frame->CurrentShapes()[0]);
        ASSERT_NE(read, nullptr);
        ASSERT_EQ(read->GetChildCount(), 2);
        EXPECT_EQ(read->GetChildAt(0)->GetShape()->m_Name, "A");
        EXPECT_EQ(read->GetChildAt(0)->GetVertexCount(), 1);
        auto* readInner = dynamic_cast<CShapeGroup*>(read->GetChildAt(1));
        ASSERT_NE(readInner, nullptr);
        // GetGroupParent gives the definition of the enclosing group and not its record, so it is
        // compared with the outer group's GetShape().
        EXPECT_EQ(readInner->GetGroupParent(), read->GetShape());
        ASSERT_EQ(readInner->GetChildCount(), 1);
        EXPECT_EQ(readInner->GetChildAt(0)->GetBodyColor(), 0x445566u);
        EXPECT_EQ(readInner->GetShape()->GetHitAreaValue(), 70);
        // B lies two groups down, in G2 within G1, hence 2.
        EXPECT_EQ(readInner->GetChildAt(0)->GetShape()->m_NestingDepth, 2);

        // A member written alone leaves its group; the group keeps it.
        ASSERT_EQ(movie->WriteShapeDocument(read->GetChildAt(0)), 1) << m_Messages.LastText();
        {
            // Binary mode keeps "\r\n" as it stands in the file, which the searches below rely on.
            // The inner block closes the file before the next WriteShapeDocument writes to the
            // same path.
            std::ifstream in(platform::MapPath(CZevMovie::BufferFilePath(m_Doc)), std::ios::binary);
            std::stringstream alone;
            alone << in.rdbuf();
            const std::string written = alone.str();
            // The search starts at the key frame so that the definitions ahead of it cannot answer
            // for the records.
            const size_t record = written.find("$kf$");
            ASSERT_NE(record, std::string::npos);
            EXPECT_NE(written.find("$gp$\r\n-1\r\n", record), std::string::npos) << written;
            EXPECT_EQ(written.find("$sg$", record), std::string::npos) << written;
        }
        // A nested group written alone leaves its group too; its member
        // still names it.
        ASSERT_EQ(movie->WriteShapeDocument(readInner), 1) << m_Messages.LastText();
        {
            std::ifstream in(platform::MapPath(CZevMovie::BufferFilePath(m_Doc)), std::ios::binary);
            std::stringstream alone;
            alone << in.rdbuf();
            const std::string written = alone.str();
            // Finds the record of the nested group behind the key frame. The two lines searched
            // for together leave the position at the value of "$p$".
            const size_t group = written.find("$sg$\r\n$p$\r\n", written.find("$kf$"));
            ASSERT_NE(group, std::string::npos) << written;
            const size_t at = group + std::string("$sg$\r\n$p$\r\n").size();
            // The index is read from the text and not assumed, because the document written for
            // one group need not number its definitions as the whole movie does.
            const std::string groupIndex = written.substr(at, written.find("\r\n", at) - at);
            // Both searches must land on the same spot: the first "$gp$" after the group's index
            // has to be the one that reads -1 and is followed by one child.
            EXPECT_EQ(written.find("$gp$\r\n-1\r\n$ngi$\r\n1\r\n", at), written.find("$gp$", at)) << written;
            const size_t member = written.find("$gp$", written.find("$ngi$", at));
            ASSERT_NE(member, std::string::npos) << written;
            // The 8 is the 6 characters of "$gp$\r\n" plus the closing "\r\n". For an index of one
            // digit, 9 characters are compared, so a longer number starting with the same digit
            // does not match.
            EXPECT_EQ(written.substr(member, 8 + groupIndex.size()), "$gp$\r\n" + groupIndex + "\r\n") << written;
        }

        // Written again, the document gives the same records.
        std::string again;
        // This comes after the two WriteShapeDocument calls on purpose. Equal text also shows that
        // writing a member alone did not take it out of its group for good.
        EXPECT_EQ(WriteMovie(*movie, {read}, again), definitions);
        EXPECT_EQ(again, records);
    }
    source.DeleteContents();
}

// A joint refers to a vertex of a bone, so the test looks beyond the counts and checks that the
// joint read back points into the bone read back.
TEST_F(GroupDocumentTest, AGroupsSkeletonComesBackWithItsBonesAndJoints)
{
    CZevMovie source;
    auto* bones = new CBonesShape("B1");
    source.AddBonesParent(bones);
    auto* member = new NSidedShape("A", 1);
    auto* outer = new CShapeGroupParent("G1");
    outer->m_Level = 0;
    member->m_Level = 1;
    source.AddShapeParent(outer);
    source.AddShapeParent(member);
    {
        CShapeGroup group(outer);
        auto* child = new NSidedByFrame(member, 0x112233, 1, 0, 1);
        child->AddLineVertex(1, 2, 0);
        group.AddChild(child);
        // CreateSkeleton has to come before the GetSkeleton() calls below, which use the result
        // without a check.
        group.CreateSkeleton();
        auto* bone = new CBonesByFrame(bones);
        bone->AddLineVertex(0, 0, 0);
        bone->AddLineVertex(10, 0, 0);
        group.GetSkeleton()->AddBone(bone);
        auto* joint = new CSharedJoint;
        // The point takes the bone's second vertex, index 1, by pointer. The check after the read
        // uses the same index.
        joint->AddPoint(new CBonesPoint(bone, bone->GetVertexAt(1)));
        group.GetSkeleton()->AddJoint(joint);

        std::ostringstream boneText;
        CWritingState state;
        state.m_CurrentMovie = &source;
        CRecordWriter boneWriter(boneText, state);
        // WriteMovie goes through m_ShapeParents, and the bones definition sits in another list,
        // so it is saved here and put in front of the other definitions.
        ASSERT_EQ(bones->Save(boneWriter, 1), 1);
        std::string records;
        const std::string definitions = boneText.str() + WriteMovie(source, {&group}, records);
        ASSERT_EQ(m_Doc.OpenDocumentText(Document(definitions, records, 1)), 1) << m_Messages.LastText();

        auto* read = dynamic_cast<CShapeGroup*>(m_Doc.GetMovie()->m_KeyFrames.GetAt(0)->CurrentShapes().at(0));
        ASSERT_NE(read, nullptr);
        EXPECT_EQ(read->GetChildCount(), 1);
        const CSkeleton* skeleton = read->GetSkeleton();
        ASSERT_NE(skeleton, nullptr);
        ASSERT_EQ(skeleton->GetBoneCount(), 1);
        EXPECT_EQ(skeleton->GetBoneAt(0)->GetShape(), m_Doc.GetMovie()->GetBonesParent(0));
        ASSERT_EQ(skeleton->GetJointCount(), 1);
        // Compares addresses: the joint must share the bone's vertex, and a copy with equal
        // coordinates would fail.
        EXPECT_EQ(skeleton->GetJointAt(0)->GetPointAt(0)->m_Vertex, skeleton->GetBoneAt(0)->GetVertexAt(1));

        // Bones of a file older than version 88 are told about once, after
        // the open.
        const std::string written = Document(definitions, records, 1);
        const std::string bonesChanged = platform::LoadString(IDS_BONES_CHANGED);
        // The same records are opened under two version numbers on either side of the limit: 87
        // must bring the message once, 88 must not bring it.
        for (const auto& [version, told] : {std::pair{"87", 1}, std::pair{"88", 0}}) {
            std::string old = written;
            // The version is the second line of the text, so the first "113" found is the
            // header's. It is three characters long, and the replacement may be shorter.
            old.replace(old.find("113"), 3, version);
            m_Messages.shown.clear();
            ASSERT_EQ(m_Doc.OpenDocumentText(old), 1) << version << ": " << m_Messages.LastText();
            int count = 0;
            for (const auto& shown : m_Messages.shown)
                count += shown.text == bonesChanged;
            EXPECT_EQ(count, told) << version;
            // The movie is asked again because the pointers taken before the loop belong to the
            // document opened first.
            EXPECT_NE(m_Doc.GetMovie()->m_KeyFrames.GetAt(0)->CurrentShapes().at(0)->GetSkeleton(), nullptr) << version;
        }
    }
    source.DeleteContents();
}

// A key frame shows a definition once, whether its record stands alone or
// in a group, before or after the other; the next key frame may show it
// again.
TEST_F(GroupDocumentTest, AKeyFrameShowingADefinitionTwiceIsRefused)
{
    CZevMovie source;
    auto* a = new NSidedShape("A", 1);
    auto* b = new NSidedShape("B", 1);
    auto* outer = new CShapeGroupParent("G1");
    int level = 0;
    for (CShapeParent* d : std::vector<CShapeParent*>{outer, a, b}) {
        d->m_Level = level++;
        source.AddShapeParent(d);
    }
    {
        // The records go before the definitions they name.
        NSidedByFrame aloneA(a, 0x112233, 1, 0, 1), aloneB(b, 0x445566, 1, 0, 1);
        CShapeGroup group(outer);
        group.AddChild(new NSidedByFrame(a, 0x778899, 1, 0, 1));
        struct Case {
            const char* name;
            std::vector<ShapeByFrame*> first, second;
            bool opens;
        };
        // The group counts as showing A because its child does. The cases cover both orders of
        // group and lone record, and the fifth shows that the count starts afresh with each key
        // frame: A and B stand in the first, and both may stand in the second. Passing &aloneA
        // twice writes the same record twice.
        const Case cases[] = {
            {"two records of A", {&aloneA, &aloneA}, {}, false},
            {"A in the group, then alone", {&group, &aloneA}, {}, false},
            {"A alone, then in the group", {&aloneA, &group}, {}, false},
            {"A and B", {&aloneA, &aloneB}, {}, true},
            {"A in one key frame and in the next", {&aloneA, &aloneB}, {&group, &aloneB}, true},
            {"the next key frame shows A twice", {&aloneA}, {&group, &aloneA}, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            std::string first, second;
            const std::string definitions = WriteMovie(source, c.first, first);
            // The definitions returned here are dropped: they depend on the movie and not on the
            // records, so those from the call above serve both key frames.
            WriteMovie(source, c.second, second);
            std::string text = Document(definitions, first, static_cast<int>(c.first.size()));
            if (!c.second.empty()) {
                // Copies the key frame header from "$kf$" up to and including the line "$nsh$";
                // the 6 is its five characters and the line break. The number of records is left
                // out, since the second frame adds its own.
                const std::string frame = text.substr(text.find("$kf$"), text.find("$nsh$") + 6 - text.find("$kf$"));
                const std::string one = "$nfr$\n1\n";
                text.replace(text.find(one), one.size(), "$nfr$\n2\n");
                // The second frame goes in front of the last "$end$", so that it is still part of
                // the document. Its "$nsh$" value is the number of its own records, followed by
                // the records themselves.
                text.insert(text.rfind("$end$"), frame + std::to_string(c.second.size()) + "\n" + second);
            }
            m_Messages.shown.clear();
            CZevDoc doc;
            doc.m_ComponentsLoaded = 1;
            doc.m_Defaults.m_ObjectLibrary = 0;
            // The host has to be the document that is being read, and it is set back at the end of
            // the pass, before doc is destroyed. The checks between are not fatal, so no failure
            // can skip that.
            SetDocumentHost(&doc);
            EXPECT_EQ(doc.OpenDocumentText(text), c.opens ? 1 : 0) << m_Messages.LastText();
            const bool refused = std::any_of(m_Messages.shown.begin(), m_Messages.shown.end(), [](const auto& m) {
                return m.text.find("bad value for $p$") != std::string::npos;
            });
            // Checked both ways: a refused text must have this message among those shown, and a
            // text that opens must not. The search looks for part of the message, so the class
            // named after it does not matter.
            EXPECT_EQ(refused, !c.opens) << m_Messages.LastText();
            if (c.opens) {
                EXPECT_EQ(doc.GetMovie()->GetKeyFrameCount(), c.second.empty() ? 1 : 2);
            }
            SetDocumentHost(&m_Doc);
        }
    }
    source.DeleteContents();
}

// "$p$" is 4 while the movie has no definitions. Unlike a definition shown twice, this does not
// stop the open; the group is left out. The loop allows for an empty list as well as for a null
// entry in the record's place.
TEST_F(GroupDocumentTest, AGroupNamingNoDefinitionIsDropped)
{
    const std::string records = Lines({"$sg$", "$p$", "4", "$gp$", "-1", "$ngi$", "0"});
    ASSERT_EQ(m_Doc.OpenDocumentText(Document("", records, 1)), 1) << m_Messages.LastText();
    for (ShapeByFrame* shape : m_Doc.GetMovie()->m_KeyFrames.GetAt(0)->CurrentShapes())
        EXPECT_EQ(shape, nullptr);
}

// A group parent the file names but the movie does not hold leaves the
// group at the top of its key frame: the document still opens.
TEST_F(GroupDocumentTest, AGroupParentNotInTheMovieLeavesTheGroupOnTop)
{
    const std::string group = Lines({"$sgp$", "$n$", "G1", "$c$", "1", "$l$", "0", "$bt$", "0", "$nm$", "0", "$md$",
                                     "-1", "$sw$", "0", "$wx$", "5", "$wy$", "5", "$wc$", "0", "$wt$", "192", "$bm$",
                                     "1", "$rx$", "-1", "$ry$", "-1", "$hs$", "0", "$oh$", "-1", "$dh$", "-1", "$us$",
                                     "-1", "$ul$", "0", "$os$", "-1", "$ol$", "0", "$ds$", "-1", "$dl$", "0", "$ha$",
                                     "100"});
    // The movie holds one definition, at index 0. 40 lies past the end of the list and -5 below
    // it; neither is the -1 that stands for no parent. "$p$" 0 does name a definition, so the
    // group itself is kept.
    for (const char* parent : {"40", "-5"}) {
        const std::string records = Lines({"$sg$", "$p$", "0", "$gp$", parent, "$ngi$", "0"});
        ASSERT_EQ(m_Doc.OpenDocumentText(Document(group, records, 1)), 1) << parent << ": " << m_Messages.LastText();
        const auto shapes = m_Doc.GetMovie()->m_KeyFrames.GetAt(0)->CurrentShapes();
        ASSERT_EQ(shapes.size(), 1u) << parent;
        ASSERT_NE(shapes[0], nullptr) << parent;
        EXPECT_TRUE(shapes[0]->IsGroup()) << parent;
        // Both bad indexes must end up as no parent, the same as if the file had said -1.
        EXPECT_EQ(shapes[0]->GetGroupParent(), nullptr) << parent;
    }
}

}  // namespace
