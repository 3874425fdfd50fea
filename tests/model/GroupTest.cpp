// Groups: their two records, child links, copies and the rules by which a
// group answers for its children.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "RecordTestSupport.h"
#include "model/DocumentHost.h"
#include "model/action/ActionKinds.h"
#include "model/MainFrameState.h"
#include "model/effect/Effect.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/sound/SwfSound.h"
#include "model/tween/TweenBuild.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/Messages.h"
#include "render/surface/DibSurface.h"

namespace {

// The records with their line breaks as LF only.
std::string Plain(std::string text)
{
    std::erase(text, '\r');
    return text;
}

// Changes the first occurrence only, and hands the text back unchanged when the pattern is absent.
// A refusal case whose pattern no longer matches the record therefore loads a good record and
// fails on the expected 0, so it cannot pass unnoticed.
std::string Replace(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// The movie is declared last, so it is constructed after the host, the frame state and the message
// recorder and destroyed before them. Groups that a test keeps on the stack go earlier still, when
// the test body ends, so their definitions are alive while the groups let go of them.
class GroupRecordTest : public ::testing::Test {
protected:
    // Calls such as Duplicate take no movie argument, yet their results are looked up in m_Movie
    // afterwards. Making it the host's current movie is what ties the two together.
    GroupRecordTest() { m_Host.m_CurrentMovie = &m_Movie; }
    // Definitions, sounds and holders made with new and added to the movie are not deleted by the
    // tests; this call is where they go. A test that deletes one of them itself would leave the
    // movie with a dangling pointer.
    ~GroupRecordTest() override { m_Movie.DeleteContents(); }
    // The position in the movie's list follows the order of the calls: the first definition of a
    // test is 0, the next 1. The record texts below rely on this, since "$p$" and "$gp$" hold such
    // positions. The movie keeps the definition, and the caller only borrows the pointer.
    CShapeGroupParent* NewGroupDefinition(const std::string& name)
    {
        auto* d = new CShapeGroupParent(name);
        m_Movie.AddShapeParent(d);
        return d;
    }
    // For a group definition the result starts with the line "$sgp$", which Load does not expect.
    // Callers cut it off with substr(6), five characters of tag and one line feed, before they
    // read the text back.
    std::string SaveDefinition(CShapeParent& definition)
    {
        RecordWriting w(m_Movie);
        // A fatal ASSERT needs a function returning void, so a failed save is reported here and
        // the text written so far is still returned.
        EXPECT_EQ(definition.Save(w.writer, 1), 1);
        return Plain(w.Text());
    }

    CScopedDocumentHost m_Host;
    CScopedMainFrameState m_Main;
    platform::ScopedMessageRecorder m_Messages;
    CZevMovie m_Movie;
};

TEST_F(GroupRecordTest, DefinitionValuesRoundTrip)
{
    // The three values set here differ from the defaults, so a field that was skipped in writing
    // or reading would show up in the copy.
    CShapeGroupParent* group = NewGroupDefinition("G1");
    group->m_HasButtonStates = 1;
    group->m_OverSoundLoops = 3;
    group->m_HitAreaValue = 80;
    const std::string text = SaveDefinition(*group);
    // rfind with position 0 can match only at the very start, which makes it a prefix test.
    ASSERT_EQ(text.rfind("$sgp$\n", 0), 0u);

    CShapeGroupParent copy;
    RecordReading r(text.substr(6), m_Movie);
    ASSERT_EQ(copy.Load(r.reader), 1) << m_Messages.LastText();
    EXPECT_EQ(copy.m_HasButtonStates, 1);
    EXPECT_EQ(copy.m_OverSoundLoops, 3);
    EXPECT_EQ(copy.GetHitAreaValue(), 80);
    // Saving the copy again and comparing whole texts also covers the fields that are not checked
    // by name above.
    EXPECT_EQ(SaveDefinition(copy), text);
}

TEST_F(GroupRecordTest, OldFilesKeepTheDefaultsAndBadValuesAreRefused)
{
    CShapeGroupParent* group = NewGroupDefinition("G1");
    group->m_HitAreaValue = 50;
    const std::string text = SaveDefinition(*group).substr(6);
    // Before version 49 the record ends with the common block (which then
    // has no blend mode or rotation centre either).
    std::string old = text.substr(0, text.find("$bm$"));
    CShapeGroupParent fromOld;
    RecordReading r(old, m_Movie, 48);
    ASSERT_EQ(fromOld.Load(r.reader), 1) << m_Messages.LastText();
    // The saved group had 50 as its hit area, so the 100 found here is the default of a new
    // definition and not a value carried over from the record.
    EXPECT_EQ(fromOld.GetHitAreaValue(), 100);
    EXPECT_EQ(fromOld.m_HasButtonStates, 0);

    struct Case {
        const char* name;
        std::string from, to, message;
    };
    // Each case spoils one entry of an otherwise good record. The movie lists no holders and no
    // sounds in this test, so position 0 is already past the end and -1, for none, is the only
    // value that loads. The missing sound case removes the tag together with its value, so the
    // reader meets the wrong tag and reports what it expected.
    const std::vector<Case> cases = {
        {"states flag 2", "$hs$\n0", "$hs$\n2", "bad value for $hs$ in CShapeGroupParent"},
        {"over holder past the list", "$oh$\n-1", "$oh$\n0", "bad value for $oh$ in CShapeGroupParent"},
        {"down holder below -1", "$dh$\n-1", "$dh$\n-4", "bad value for $dh$ in CShapeGroupParent"},
        {"up sound past the list", "$us$\n-1", "$us$\n3", "bad value for $us$ in CShapeGroupParent"},
        {"over sound missing", "$os$\n-1\n", "", "expected $os$ in CShapeGroupParent"},
        {"down sound past the list", "$ds$\n-1", "$ds$\n0", "bad value for $ds$ in CShapeGroupParent"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorder keeps what earlier cases showed. Without clearing it, front() below would
        // still be the message of the first case.
        m_Messages.shown.clear();
        CShapeGroupParent bad;
        RecordReading reading(Replace(text, c.from, c.to), m_Movie);
        EXPECT_EQ(bad.Load(reading.reader), 0);
        ASSERT_FALSE(m_Messages.shown.empty());
        // The first message is the one compared, because it is shown where reading stopped; any
        // that follow it do not matter here.
        EXPECT_EQ(m_Messages.shown.front().text, c.message);
    }
}

TEST_F(GroupRecordTest, SoundsAreCountedAndWrittenByPosition)
{
    auto* sound = new CSwfSound("a.wav");
    m_Movie.AddSound(sound);
    CShapeGroupParent* group = NewGroupDefinition("G1");
    group->SetDownSound(sound);
    EXPECT_EQ(sound->GetUseCount(), 1);
    const std::string text = SaveDefinition(*group);
    // The sound is written as its position in the movie's list, not by name. A reader gets the
    // same sound back only if its movie lists the sounds in the same order.
    EXPECT_NE(text.find("$ds$\n0\n"), std::string::npos);
    {
        // The inner block ends the copy's life before the last check. The use count goes from 1 to
        // 2 when Load finds the sound, and back to 1 when the copy is destroyed.
        CShapeGroupParent copy;
        RecordReading r(text.substr(6), m_Movie);
        ASSERT_EQ(copy.Load(r.reader), 1);
        EXPECT_EQ(copy.GetDownSound(), sound);
        EXPECT_EQ(sound->GetUseCount(), 2);
    }
    EXPECT_EQ(sound->GetUseCount(), 1);
}

// The list checks walk every child: one definition or sound the movie does
// not list makes the whole group answer false.
// A group button's state drawings answer through the definition interface:
// the holder searches find them, an empty one is written as none, and a copy
// owns copies of them.
TEST_F(GroupRecordTest, StateHoldersAnswerAsASymbolsDo)
{
    CShapeGroupParent* button = NewGroupDefinition("G1");
    // The definition behind a holder's drawing goes into the movie's symbol glyph list, not into
    // the list of shape definitions that "$p$" positions refer to.
    auto* drawingDefinition = new NSidedShape("over drawing", 1);
    m_Movie.AddSymbolGlyphParent(drawingDefinition);
    auto* drawing = new NSidedByFrame(drawingDefinition, 0x112233, 1, 0, 1);
    drawing->AddLineVertex(0, 0, 0);
    auto* over = new CGlyphHolder;
    over->SetCurrentShape(drawing);
    m_Movie.AddGlyphHolder(over);
    auto* down = new CGlyphHolder;  // no drawing
    m_Movie.AddGlyphHolder(down);
    button->SetOverStateHolder(over);
    button->SetDownStateHolder(down);
    EXPECT_EQ(button->GetOverStateHolder(), over);
    EXPECT_EQ(button->GetDownStateHolder(), down);

    // This group has no children, so the holder can be found only through its definition.
    CShapeGroup group(button);
    // The count is an in and out argument that the search adds to, so it has to start at 0 for the
    // 1 below to mean a single match.
    int found = 0;
    EXPECT_TRUE(group.UsesGlyphHolder(found, over));
    EXPECT_EQ(found, 1);

    const std::string text = SaveDefinition(*button);
    // The expected position is asked from the movie rather than written as a number, so the check
    // holds wherever the holder stands in the list.
    EXPECT_NE(text.find("$oh$\n" + std::to_string(m_Movie.FindGlyphHolder(over)) + "\n"), std::string::npos);
    // The down holder is listed in the movie and set on the button, yet it is written as -1
    // because it has no drawing. Being listed is not enough to be saved.
    EXPECT_NE(text.find("$dh$\n-1\n"), std::string::npos);

    // The test owns the duplicated definition and deletes it through the pointer. The copied
    // holder, on the other hand, is found in the movie's list.
    std::unique_ptr<CShapeParent> copy(button->Duplicate());
    const CGlyphHolder* copied = copy->GetOverStateHolder();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, over);
    EXPECT_GE(m_Movie.FindGlyphHolder(copied), 0);
    ASSERT_NE(copied->GetCurrentShape(), nullptr);
    // Both levels have to be new objects. A new holder around the same drawing would let an edit
    // of the copy's over state change the original button as well.
    EXPECT_NE(copied->GetCurrentShape(), drawing);
}

TEST_F(GroupRecordTest, ACopiedButtonGroupHasCopiesOfItsActionsInOrder)
{
    CShapeGroupParent* button = NewGroupDefinition("G1");
    button->AddAction(new CStopMovie);
    auto* link = new CGetURL("http://example.org/", "_blank");
    button->AddAction(link);
    // The order of the two AddAction calls is what the indices below test: the stop action must
    // come back at 0 and the link at 1.
    std::unique_ptr<CShapeParent> copy(button->DuplicateWithName("G2"));
    ASSERT_EQ(copy->GetActionCount(), 2);
    EXPECT_NE(dynamic_cast<CStopMovie*>(copy->GetActionAt(0)), nullptr);
    auto* copiedLink = dynamic_cast<CGetURL*>(copy->GetActionAt(1));
    ASSERT_NE(copiedLink, nullptr);
    // Equal text in a different object is what makes this a copy; the same pointer in both lists
    // would give one action two owners.
    EXPECT_NE(copiedLink, link);
    EXPECT_EQ(copiedLink->m_strUrl, "http://example.org/");
    // The original still has both actions, so they were copied and not moved over.
    EXPECT_EQ(button->GetActionCount(), 2);
}

TEST_F(GroupRecordTest, ListChecksReachNestedChildren)
{
    CShapeGroupParent* outer = NewGroupDefinition("G1");
    CShapeGroupParent* inner = NewGroupDefinition("G2");
    auto* shape = new NSidedShape("A", 1);
    CShapeGroup group(outer);
    auto* nested = new CShapeGroup(inner);
    nested->AddChild(new NSidedByFrame(shape, 0, 1, 0, 1));
    group.AddChild(nested);
    // Both group definitions are listed, and only the shape two levels down is not. The false
    // answer shows that the check passes through the nested group to its child.
    EXPECT_FALSE(group.CheckDefinitionListed(m_Movie));
    m_Movie.AddShapeParent(shape);
    EXPECT_TRUE(group.CheckDefinitionListed(m_Movie));

    auto* sound = new CSwfSound("a.wav");
    // The sound sits on the nested group's definition, not on a record, so the check has to look
    // at the definition of each group it walks through as well as at its children.
    inner->SetOverSound(sound);
    EXPECT_FALSE(group.CheckSoundsListed(m_Movie));
    m_Movie.AddSound(sound);
    EXPECT_TRUE(group.CheckSoundsListed(m_Movie));
    // No fill bitmap or font has been set up here, and the remaining checks answer true when there
    // is nothing to object to.
    EXPECT_TRUE(group.CheckFillBitmapListed(m_Movie));
    EXPECT_TRUE(group.CheckFontListed(m_Movie));
    EXPECT_TRUE(group.CheckVertexParentsListed());
    EXPECT_TRUE(group.CheckPoints());
}

// Scaling a group by a factor about a point reaches the shapes of nested
// groups as well.
TEST_F(GroupRecordTest, ScalingByAFactorReachesNestedShapes)
{
    auto* shape = new NSidedShape("A", 1);
    m_Movie.AddShapeParent(shape);
    CShapeGroup group(NewGroupDefinition("G1"));
    auto* nested = new CShapeGroup(NewGroupDefinition("G2"));
    auto* member = new NSidedByFrame(shape, 0, 1, 0, 1);
    member->AddLineVertex(10, 20, 0);
    member->AddLineVertex(30, 20, 0);
    nested->AddChild(member);
    group.AddChild(nested);
    // Each coordinate moves to centre + (value - centre) * factor. The first point (10, 20)
    // becomes 10 + 0 * 2 = 10 and 0 + 20 * 2 = 40, and the second point's x becomes 10 + 20 * 2 =
    // 50. The factor must be applied once however deep the shape lies: a second pass by the nested
    // group would give y = 80.
    group.ScaleByFactorAbout(2.0f, 10, 0);
    EXPECT_FLOAT_EQ(member->GetVertexAt(0)->GetX(), 10.0f);
    EXPECT_FLOAT_EQ(member->GetVertexAt(0)->GetY(), 40.0f);
    EXPECT_FLOAT_EQ(member->GetVertexAt(1)->GetX(), 50.0f);
}

// The skeleton hook reaches the selected shapes of nested groups, lowest
// first; the group answers as its last child did.
TEST_F(GroupRecordTest, TheSkeletonHookReachesSelectedShapesOfNestedGroups)
{
    auto* shape = new NSidedShape("A", 1);
    shape->m_Visible = 1;
    m_Movie.AddShapeParent(shape);
    CShapeGroup group(NewGroupDefinition("G1"));
    auto* nested = new CShapeGroup(NewGroupDefinition("G2"));
    std::vector<NSidedByFrame*> members;
    for (int i = 0; i < 3; ++i) {
        auto* member = new NSidedByFrame(shape, 0, 1, 0, 1);
        member->AddLineVertex(0, 0, 0);
        member->CreateSkeleton();
        members.push_back(member);
    }
    // The first two members go into the nested group and the third stands directly in the outer
    // one, above it. That makes the third the last child, whose answer decides the group's.
    nested->AddChild(members[0]);
    nested->AddChild(members[1]);
    group.AddChild(nested);
    group.AddChild(members[2]);
    members[0]->m_Selected = members[1]->m_Selected = 1;
    std::vector<const CSkeleton*> reached;
    const auto note = [&reached](CSkeleton& s) { reached.push_back(&s); };
    // The result is 0 although two skeletons were reached, so it must not be read as "nothing was
    // done".
    EXPECT_EQ(group.ApplyToSelectedSkeleton(note), 0);  // the last child is not selected
    EXPECT_EQ(reached, (std::vector<const CSkeleton*>{members[0]->GetSkeleton(), members[1]->GetSkeleton()}));
    members[2]->m_Selected = 1;
    EXPECT_EQ(group.ApplyToSelectedSkeleton(note), 1);
    // The list is not emptied between the calls: two skeletons from the first call and three from
    // the second make five.
    EXPECT_EQ(reached.size(), 5u);
}

TEST_F(GroupRecordTest, ChildLinksFollowAddAndRemove)
{
    CShapeGroupParent* outer = NewGroupDefinition("G1");
    CShapeGroupParent* inner = NewGroupDefinition("G2");
    auto* shape = new NSidedShape("A", 1);
    m_Movie.AddShapeParent(shape);
    CShapeGroup group(outer);
    auto* nested = new CShapeGroup(inner);
    auto* record = new NSidedByFrame(shape, 0, 1, 0, 1);
    // The record joins the nested group before that group joins the outer one. The depth of 2
    // checked below shows that adding a group also updates what is already inside it.
    nested->AddChild(record);
    group.AddChild(nested);
    // A record's group link names the definition of the group directly around it, not the
    // outermost one and not the group record itself.
    EXPECT_EQ(record->GetGroupParent(), inner);
    EXPECT_EQ(shape->m_GroupDefinition, inner);
    EXPECT_EQ(inner->m_GroupDefinition, outer);
    EXPECT_EQ(shape->m_NestingDepth, 2);
    EXPECT_EQ(group.FindGroupByShape(inner), nested);
    EXPECT_EQ(group.FindByShape(shape), record);

    // An empty entry is filled before anything is appended.
    group.m_Children.SetSize(3);
    auto* second = new NSidedByFrame(shape, 0, 1, 0, 1);
    // After the resize, entry 0 holds the nested group and entries 1 and 2 are empty, so the
    // record lands in entry 1 and the array does not grow.
    group.InsertChild(second);
    EXPECT_EQ(group.GetChildAt(1), second);
    EXPECT_EQ(second->GetGroupParent(), nullptr);  // InsertChild leaves it

    nested->RemoveChild(record);
    EXPECT_EQ(nested->GetChildCount(), 0);
    EXPECT_EQ(record->GetGroupParent(), nullptr);
    // The definition has a single group link, shared by the records that use it. It is cleared
    // here although the second record, placed by InsertChild, still uses this shape inside the
    // outer group.
    EXPECT_EQ(shape->m_GroupDefinition, nullptr);
    nested->RemoveChild(record);  // not a child: nothing happens
    // RemoveChild takes the record out without deleting it, so from then on the caller owns it.
    // Had the group kept it, this line would delete it twice.
    delete record;
}

TEST_F(GroupRecordTest, ANestedGroupWrittenAloneLeavesItsGroupButNotItsChildren)
{
    CShapeGroupParent* outer = NewGroupDefinition("G1");
    CShapeGroupParent* inner = NewGroupDefinition("G2");
    auto* shape = new NSidedShape("A", 1);
    m_Movie.AddShapeParent(shape);
    CShapeGroup group(outer);
    auto* nested = new CShapeGroup(inner);
    nested->AddChild(new NSidedByFrame(shape, 0, 1, 0, 1));
    group.AddChild(nested);

    RecordWriting w(m_Movie);
    // The flag asks for the next record to be written as if it stood in no group, which is why
    // "$gp$" is -1 below although the nested group has a parent.
    w.state.m_DetachFromGroup = 1;
    ASSERT_EQ(nested->Save(w.writer, 1), 1);
    const std::string text = Plain(w.Text());
    // The definitions are listed in the order outer, inner, shape. "$p$" 1 is therefore the inner
    // definition, and "$ngi$" 1 is the number of children that follow.
    EXPECT_EQ(text.rfind("$sg$\n$p$\n1\n$gp$\n-1\n$ngi$\n1\n", 0), 0u) << text;
    // The child keeps its group: "$gp$" names the nested group's definition.
    EXPECT_NE(text.find("$p$\n2\n$gp$\n1\n"), std::string::npos) << text;
    // Writing the group's own record uses the flag up. If it stayed set, the child would be
    // written with -1 as well and would lose its group when read.
    EXPECT_EQ(w.state.m_DetachFromGroup, 0);
}

TEST_F(GroupRecordTest, GroupRecordReadsItsCountsAndDropsWhatNamesNothing)
{
    CShapeGroupParent* outer = NewGroupDefinition("G1");
    CShapeGroup group;
    // The text holds a count of 2 but no child records. Load reads only the count and makes two
    // empty entries, which GetChildCount already includes, so code that walks a freshly loaded
    // group has to expect empty ones.
    RecordReading r("$p$\n0\n$gp$\n-1\n$ngi$\n2\n", m_Movie);
    ASSERT_EQ(group.Load(r.reader), 1);
    EXPECT_EQ(group.GetShape(), outer);
    EXPECT_EQ(group.GetChildCount(), 2);
    EXPECT_EQ(outer->GetUseCount(), 1);

    CShapeGroup nothing;
    // Position 7 is past the only definition in the list. Loading still succeeds and leaves the
    // group without a definition, unlike a bad holder or sound position in a group definition,
    // which is refused.
    RecordReading past("$p$\n7\n$gp$\n-1\n$ngi$\n0\n", m_Movie);
    ASSERT_EQ(nothing.Load(past.reader), 1);
    EXPECT_EQ(nothing.GetShape(), nullptr);

    CShapeGroup old;
    // A version 34 record has no "$ngi$" line, so its text ends after "$gp$" and the group starts
    // with no children.
    RecordReading v34("$p$\n0\n$gp$\n-1\n", m_Movie, 34);
    ASSERT_EQ(old.Load(v34.reader), 1);
    EXPECT_EQ(old.GetChildCount(), 0);

    CShapeGroup huge;
    // Two billion still fits a 32-bit signed integer, whose largest value is 2147483647. The
    // refusal is thus a limit on the count, made before an array of that size is asked for.
    RecordReading many("$p$\n0\n$gp$\n-1\n$ngi$\n2000000000\n", m_Movie);
    EXPECT_EQ(huge.Load(many.reader), 0);
    EXPECT_EQ(m_Messages.LastText(), "bad value for $ngi$ in CShapeGroup");
}

// A widget group reads its size and place, then the plain group's lines;
// every message names the widget group, and its place the long tag.
TEST_F(GroupRecordTest, AWidgetGroupsReadingNamesItself)
{
    NewGroupDefinition("G1");
    // Tags stand at the even indices and their values right after them, so a case picks the tag to
    // spoil by an even number, for example 8 for "$p$".
    const std::vector<std::string> lines = {"$w$", "200", "$h$", "45", "$x$", "204", "$y$", "193",
                                            "$p$", "0",   "$gp$", "-1", "$ngi$", "1"};
    // Builds the record with one line replaced by a tag that nothing expects. An index equal to
    // the number of lines matches none of them and gives the intact record.
    const auto body = [&](size_t broken) {
        std::string text;
        for (size_t i = 0; i < lines.size(); ++i)
            text += (i == broken ? std::string("$zz$") : lines[i]) + "\n";
        return text;
    };
    {
        CJQueryShapeGroup group;
        RecordReading r(body(lines.size()), m_Movie);
        ASSERT_EQ(group.Load(r.reader), 1);
        EXPECT_EQ(group.GetChildCount(), 1);
        EXPECT_FLOAT_EQ(group.m_X, 204.0f);
    }
    const std::pair<size_t, const char*> cases[] = {
        {0, "expected $w$ in CJQueryShapeGroup"},          {2, "expected $h$ in CJQueryShapeGroup"},
        {4, "expected $xtranslate$ in CJQueryShapeGroup"}, {6, "expected $ytranslate$ in CJQueryShapeGroup"},
        {8, "expected $p$ in CJQueryShapeGroup"},          {10, "expected $gp$ in CJQueryShapeGroup"},
        {12, "expected $ngi$ in CJQueryShapeGroup"}};
    for (const auto& [broken, message] : cases) {
        CJQueryShapeGroup group;
        RecordReading r(body(broken), m_Movie);
        EXPECT_EQ(group.Load(r.reader), 0) << message;
        EXPECT_EQ(m_Messages.LastText(), message);
    }
    // Before the child count was written, a group has none to read.
    CJQueryShapeGroup old;
    // The old text is cut just before "$ngi$", so the size, the place and the two position lines
    // remain.
    RecordReading v34(body(lines.size()).substr(0, body(lines.size()).find("$ngi$")), m_Movie, 34);
    ASSERT_EQ(old.Load(v34.reader), 1);
    EXPECT_EQ(old.GetChildCount(), 0);
}

TEST_F(GroupRecordTest, TextGroupsDuplicateAsTextGroups)
{
    auto* definition = new CTextGroupParent("T1");
    definition->m_TextSize = 24;
    m_Movie.AddShapeParent(definition);
    m_Movie.AddShapeParent(new CShapeGroupParent("G1"));
    CTextGroup group(definition);
    // The duplicate is made through the group interface and must still be a text group, with a
    // text definition of its own. The movie already lists a "G1", and the new definition gets the
    // name "G2" rather than one derived from "T1".
    std::unique_ptr<CShapeGroup> copy(group.DuplicateWithNewDefinition());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(dynamic_cast<CTextGroup*>(copy.get()), nullptr);
    auto* copied = dynamic_cast<CTextGroupParent*>(copy->GetShape());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->m_Name, "G2");
    EXPECT_EQ(copied->m_TextSize, 0);  // the text values stay behind
    // The new definition is in the movie's list, so deleting the copied record leaves the
    // definition to the movie.
    EXPECT_GE(m_Movie.FindShapeParent(copied), 0);
    std::unique_ptr<ShapeByFrame> clone(group.Clone());
    EXPECT_NE(dynamic_cast<CTextGroup*>(clone.get()), nullptr);
}

TEST_F(GroupRecordTest, BoundsAreTheChildrensUnion)
{
    ShapeByFrame plain;
    CRect rect;
    // A record without any geometry answers with a fixed small box; its left 1 and bottom 2 serve
    // as a known child box further down.
    plain.GetBoundingRect(rect, CPoint{}, 1.0f);
    EXPECT_EQ(rect.left, 1);
    EXPECT_EQ(rect.bottom, 2);
    CShapeGroup empty(NewGroupDefinition("G1"));
    // The rectangle still holds the plain record's box. Getting 0, 0, 1, 1 shows that the group
    // overwrites what was passed in and does not join its box to it.
    empty.GetBoundingRect(rect, CPoint{}, 1.0f);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 0);
    EXPECT_EQ(rect.right, 1);
    EXPECT_EQ(rect.bottom, 1);
    empty.AddChild(new ShapeByFrame);
    empty.GetBoundingRect(rect, CPoint{}, 1.0f);
    EXPECT_EQ(rect.right, 2);
}

// A definition that plays a movie of its own.
struct ClipDefinition : CShapeParent {
    explicit ClipDefinition(CZevMovie* movie) : CShapeParent("C"), m_Plays(movie) {}
    CZevMovie* GetMovie() const override { return m_Plays; }
    CZevMovie* m_Plays;
};

// The returned record has no owner yet; it has to be added to a group, or handed back to one, to
// be deleted later.
ShapeByFrame* MemberOf(CShapeParent* definition)
{
    auto* record = new ShapeByFrame;
    record->SetShape(definition);
    return record;
}

TEST_F(GroupRecordTest, MembersPlayingADeletedMovieGoAtEveryDepth)
{
    CZevMovie clip;
    auto* played = new ClipDefinition(&clip);
    auto* other = new ClipDefinition(nullptr);
    m_Movie.AddShapeParent(played);
    m_Movie.AddShapeParent(other);
    CShapeGroup outer(NewGroupDefinition("G1"));
    auto* inner = new CShapeGroup(NewGroupDefinition("G2"));
    ShapeByFrame* kept = MemberOf(other);
    outer.AddChild(MemberOf(played));
    outer.AddChild(kept);
    outer.AddChild(inner);
    inner->AddChild(MemberOf(played));
    // Makes sure that the link exists beforehand, so the null found at the end is the work of the
    // deletion.
    ASSERT_NE(played->m_GroupDefinition, nullptr);

    // A record that is no group keeps what it is.
    ShapeByFrame plain;
    plain.SetShape(played);
    plain.DeleteChildrenOfDefinition(&clip);
    EXPECT_EQ(plain.GetShape(), played);

    // The call goes through the base type, the same way as for the plain record above, so it is
    // virtual dispatch that selects the group's version.
    static_cast<ShapeByFrame&>(outer).DeleteChildrenOfDefinition(&clip);
    ASSERT_EQ(outer.GetChildCount(), 2);
    // Entry 0 was deleted and the rest moved down, so the kept member is now 0 and the nested
    // group 1. A walk that deletes while it counts upwards has to allow for this shift, or it
    // skips the entry after each deleted one.
    EXPECT_EQ(outer.GetChildAt(0), kept);
    EXPECT_EQ(outer.GetChildAt(1), inner);
    // The nested group loses its member but stays in place, even though it is now empty.
    EXPECT_EQ(inner->GetChildCount(), 0);
    EXPECT_EQ(played->m_GroupDefinition, nullptr);
    EXPECT_NE(other->m_GroupDefinition, nullptr);
}

// A member that converts into a record of the given definition.
struct ConvertingMember : ShapeByFrame {
    explicit ConvertingMember(CShapeParent* into) : m_Into(into) {}
    // A null answer means that the member stays as it is; a new record is meant to take its place
    // in the group.
    ShapeByFrame* ConvertFromSymbol() override { return m_Into ? MemberOf(m_Into) : nullptr; }
    CShapeParent* m_Into;
};

TEST_F(GroupRecordTest, AConvertedMemberDrawsAtTheLevelOfTheOneItReplaces)
{
    std::vector<CShapeParent*> levels;
    for (const char* name : {"A", "B", "C", "New"}) {
        auto* d = new CShapeParent(name);
        m_Movie.AddShapeParent(d);
        // The levels start as 1 to 4 in the order A, B, C, New. The new definition begins on top,
        // so the test can tell whether it was moved down to the level of the one it replaces.
        d->m_Level = static_cast<int>(levels.size()) + 1;
        levels.push_back(d);
    }
    CShapeGroup group(NewGroupDefinition("G1"));
    auto* staying = new ConvertingMember(nullptr);
    staying->SetShape(levels[0]);
    auto* converted = new ConvertingMember(levels[3]);
    converted->SetShape(levels[1]);
    group.AddChild(staying);
    group.AddChild(converted);

    // The group converts its children in place and answers null for itself, which tells its own
    // caller not to replace it.
    EXPECT_EQ(group.ConvertFromSymbol(), nullptr);
    ASSERT_EQ(group.GetChildCount(), 2);
    EXPECT_EQ(group.GetChildAt(0), staying);
    EXPECT_EQ(group.GetChildAt(1)->GetShape(), levels[3]);
    // B's level goes to the new definition; B and C move up one.
    const int expected[] = {1, 3, 4, 2};
    for (size_t i = 0; i < levels.size(); ++i)
        EXPECT_EQ(levels[i]->m_Level, expected[i]) << levels[i]->Name();
}

// A child that records what it was asked and answers as told.
struct RecordingChild : ShapeByFrame {
    // The children of one group share a single log by reference, so the log must outlive them. The
    // id is the child's position, which lets the log be read as the order of the walk.
    RecordingChild(std::vector<int>& log, int id, bool answer) : m_Log(log), m_Id(id), m_Answer(answer) {}
    bool AreSelectedAllTexts() const override { return Note(); }
    bool IsSelectedEditable() const override { return Note(); }
    int IsPointAt(IntPoint) const override { return Note(); }
    int DeletePointAt(IntPoint) override { return Note(); }
    // Returning itself stands for yes and null for no, so searches can be tested with the same
    // answers as the yes or no questions.
    ShapeByFrame* FindSelected() override { return Note() ? this : nullptr; }
    void SetEasing(int) override { Note(); }
    void SetBodyColor(uint32_t) override { Note(); }
    // The counter passed in is left alone, so the value that a case gets back is the one it
    // started with unless the group itself changes it.
    void DeleteSelectedPoints(int&) override { Note(); }
    int MoveSelectedPointTo(float, float) override { return Note(); }
    void SetBoneMarks(int) override { Note(); }
    void ReplaceDefinition(const CShapeParent*, CShapeParent*) override { Note(); }
    void ResetJQueryOnSelected() override { Note(); }
    bool Note() const
    {
        m_Log.push_back(m_Id);
        return m_Answer;
    }
    std::vector<int>& m_Log;
    int m_Id;
    bool m_Answer;
};

struct RuleCase {
    // The name ends up in the name of the generated test, so it has to be unique and may contain
    // only letters, digits and underscores.
    std::string name;
    std::vector<bool> answers;
    // Operations without a result of their own return 0 here; for those cases it is the log that
    // carries the check.
    std::function<int(CShapeGroup&)> ask;
    std::vector<int> asked;
    int answer;
};

// GoogleTest finds this function by argument lookup, so it must stay in the namespace of RuleCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const RuleCase& c, std::ostream* out) { *out << c.name; }

class GroupRules : public GroupRecordTest, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(GroupRules, WalkAndAnswer)
{
    const RuleCase& c = GetParam();
    // Declared before the group, so the log is destroyed after the children that refer to it.
    std::vector<int> log;
    CShapeGroup group(NewGroupDefinition("G1"));
    for (size_t i = 0; i < c.answers.size(); ++i)
        group.AddChild(new RecordingChild(log, static_cast<int>(i), c.answers[i]));
    EXPECT_EQ(c.ask(group), c.answer);
    EXPECT_EQ(log, c.asked);
}

const IntPoint kAt{3, 3};

// Each row fixes the direction of the walk, where it stops, and the answer. In
// first_answer_reverse the children answer yes, yes, no: the walk asks child 2, which says no,
// then child 1, which says yes, and stops, so the log is 2, 1 and child 0 is not asked. The empty
// rows fix the answers without children: 1 where all must agree, 0 where any one is enough. A
// change from forward to reverse would alter which overlapping child wins, even where the answer
// stays the same.
INSTANTIATE_TEST_SUITE_P(
    Table, GroupRules,
    ::testing::Values(
        RuleCase{"each_child_forward", {true, false, true}, [](CShapeGroup& g) { g.SetBodyColor(1); return 0; },
                 {0, 1, 2}, 0},
        RuleCase{"each_child_reverse", {true, false, true}, [](CShapeGroup& g) { g.SetEasing(1); return 0; },
                 {2, 1, 0}, 0},
        RuleCase{"all_children_stop_at_first_no", {true, false, true},
                 [](CShapeGroup& g) { return int(g.AreSelectedAllTexts()); }, {0, 1}, 0},
        RuleCase{"all_children_yes", {true, true}, [](CShapeGroup& g) { return int(g.AreSelectedAllTexts()); },
                 {0, 1}, 1},
        RuleCase{"all_children_empty", {}, [](CShapeGroup& g) { return int(g.AreSelectedAllTexts()); }, {}, 1},
        RuleCase{"any_child_stop_at_first_yes", {false, true, true},
                 [](CShapeGroup& g) { return int(g.IsSelectedEditable()); }, {0, 1}, 1},
        RuleCase{"any_child_empty", {}, [](CShapeGroup& g) { return int(g.IsSelectedEditable()); }, {}, 0},
        RuleCase{"first_answer_reverse", {true, true, false},
                 [](CShapeGroup& g) { return g.FindSelected() ? 1 : 0; }, {2, 1}, 1},
        RuleCase{"first_answer_empty", {}, [](CShapeGroup& g) { return g.FindSelected() ? 1 : 0; }, {}, 0},
        RuleCase{"point_at_forward", {false, true}, [](CShapeGroup& g) { return g.IsPointAt(kAt); }, {0, 1}, 1},
        RuleCase{"delete_point_topmost_first", {false, true, false},
                 [](CShapeGroup& g) { return g.DeletePointAt(kAt); }, {2, 1}, 1},
        RuleCase{"delete_selected_points_each_child", {false, true},
                 [](CShapeGroup& g) { int ok = 1; g.DeleteSelectedPoints(ok); return ok; }, {0, 1}, 1},
        RuleCase{"move_point_to_first_child_that_moves", {false, true, true},
                 [](CShapeGroup& g) { return g.MoveSelectedPointTo(1, 2); }, {0, 1}, 1},
        RuleCase{"move_point_to_none_moves", {false, false},
                 [](CShapeGroup& g) { return g.MoveSelectedPointTo(1, 2); }, {0, 1}, 0},
        RuleCase{"bone_marks_every_child", {true, false}, [](CShapeGroup& g) { g.SetBoneMarks(1); return 0; },
                 {0, 1}, 0},
        RuleCase{"replace_definition_every_child", {true, true},
                 [](CShapeGroup& g) { g.ReplaceDefinition(nullptr, nullptr); return 0; }, {0, 1}, 0},
        RuleCase{"reset_jquery_topmost_first", {true, true, true},
                 [](CShapeGroup& g) { g.ResetJQueryOnSelected(); return 0; }, {2, 1, 0}, 0}),
    [](const ::testing::TestParamInfo<RuleCase>& info) { return info.param.name; });

TEST_F(GroupRecordTest, PointOperationsSkipAGroupSelectedWholeInObjectMode)
{
    std::vector<int> log;
    CShapeGroup group(NewGroupDefinition("G1"));
    // The child would answer yes if it were asked, so the zeros below can come only from the group
    // itself.
    group.AddChild(new RecordingChild(log, 0, true));
    group.Select();
    m_Main.m_PointEditMode = 0;
    EXPECT_EQ(group.IsPointAt(kAt), 0);
    EXPECT_EQ(group.DeletePointAt(kAt), 0);
    EXPECT_TRUE(log.empty());
    // The group is still selected; only the mode has changed, and that alone lets the question
    // through to the child.
    m_Main.m_PointEditMode = 1;
    EXPECT_EQ(group.IsPointAt(kAt), 1);
}

TEST_F(GroupRecordTest, SelectReachesChildrenThenTheGroup)
{
    CShapeGroupParent* definition = NewGroupDefinition("G1");
    auto* shape = new NSidedShape("A", 1);
    m_Movie.AddShapeParent(shape);
    CShapeGroup group(definition);
    auto* child = new NSidedByFrame(shape, 0, 1, 0, 1);
    group.AddChild(child);
    group.Select();
    EXPECT_EQ(child->m_Selected, 1);
    EXPECT_EQ(group.m_Selected, 1);
    // Unlike Select, which marks the records, this marks the definitions of the group and its
    // children. SetLock below does the same, so both affect the other records that use these
    // definitions.
    group.SelectInAllFrames();
    EXPECT_EQ(definition->m_SelectedInAllFrames, 1);
    EXPECT_EQ(shape->m_SelectedInAllFrames, 1);
    group.SetLock(1);
    EXPECT_EQ(definition->m_Locked, 1);
    EXPECT_EQ(shape->m_Locked, 1);
    EXPECT_TRUE(group.CanHaveBones());
}

// A member standing on (10, 10)-(30, 20) that counts the handles it drew.
struct BoxedMember : ShapeByFrame {
    void GetBoundingRect(CRect& rect, CPoint, float) const override { rect = {10, 10, 30, 20}; }
    void DrawHandles(CDibSurface&, int, int, uint32_t, uint32_t, IntPoint, float) const override { ++drawn; }
    // DrawHandles is const, so the counter has to be mutable.
    mutable int drawn = 0;
};

TEST_F(GroupRecordTest, AGroupSelectedWholeMarksItsBoxCornersInsteadOfItsMembers)
{
    CShapeGroup outer(NewGroupDefinition("G1"));
    auto* inner = new CShapeGroup(NewGroupDefinition("G2"));
    auto* member = new BoxedMember;
    inner->AddChild(member);
    outer.AddChild(inner);
    CDibSurface surface;
    surface.Create(40, 30);
    const auto draw = [&](int showAll) {
        // Each call starts from a black surface, so the pixel checks see the marks of the latest
        // call only, while the member's counter keeps adding up.
        surface.Clear(0, 0, 0);
        outer.DrawHandles(surface, 0, showAll, render::MakeColorRef(0, 0, 255), 0, IntPoint{}, 1.0f);
    };
    // Half the side of a square: the mark at (10, 10) starts at (7, 7). The outermost marks reach
    // about x = 33 and y = 23, which still fits the 40 by 30 surface.
    m_Main.m_HandleSize = 3;

    // Selected as a whole: four white-blended squares of side 6, framed in
    // the pen colour, centred on the corners; the members draw nothing.
    outer.Select();
    // The outer group is selected as a whole and not every point is asked for; both conditions are
    // needed for the corner marks.
    draw(0);
    EXPECT_EQ(member->drawn, 0);
    for (const CPoint corner : {CPoint{10, 10}, CPoint{30, 10}, CPoint{30, 20}, CPoint{10, 20}}) {
        SCOPED_TRACE(corner.x * 100 + corner.y);
        EXPECT_EQ(surface.GetPixel(corner.x - 3, corner.y - 3), render::MakeColorRef(0, 0, 255));
        const COLORREF inside = surface.GetPixel(corner.x, corner.y);
        EXPECT_EQ(render::RedOf(inside), render::GreenOf(inside));
        // White blended over black gives a grey, so red and green are equal and lie between black
        // and full white. The range leaves room for rounding in the blend.
        EXPECT_GT(render::RedOf(inside), 150);
        EXPECT_LT(render::RedOf(inside), 190);
    }
    EXPECT_EQ(surface.GetPixel(20, 15), 0u) << "the box itself is not filled";

    // Every point shown, or the outer group not selected as a whole: the
    // members draw their own marks, through the inner group.
    draw(1);
    EXPECT_EQ(member->drawn, 1);
    outer.Deselect();
    draw(0);
    // The counter goes from 1 to 2, one for each of the two draws that reached the member.
    EXPECT_EQ(member->drawn, 2);
    // The member stub draws nothing visible, so a black corner means that the group has not drawn
    // its own mark there.
    EXPECT_EQ(surface.GetPixel(10, 10), 0u);
}

// An expanding transition that doubles the size at every frame.
struct Doubling : CEffect {
    bool IsExpand() const override { return true; }
    void ApplyScale(int, int, int, int, float& value) const override { value *= 2.0f; }
};

// A member on (10, 10)-(30, 20) that keeps the request it was drawn with.
struct DrawnMember : BoxedMember {
    // The request is kept by value, so each entry still shows what that draw received after the
    // test changes its own request.
    void DrawWithMask(const ShapeDrawRequest& r) override { seen.push_back(r); }
    std::vector<ShapeDrawRequest> seen;
};

TEST_F(GroupRecordTest, AGroupsEffectsReachItsMembersAndShowAsAMarker)
{
    CShapeGroupParent* definition = NewGroupDefinition("G1");
    CShapeGroup group(definition);
    auto* member = new DrawnMember;
    group.AddChild(member);
    CDibSurface surface;
    surface.Create(40, 30);
    ShapeDrawRequest request;
    request.surface = &surface;
    const COLORREF marker = render::MakeColorRef(0, 155, 70);
    // Counts the marker colour along row 6 only. The members' box starts at y = 10, and the marker
    // runs four pixels outside it, so its upper edge lies on that row.
    const auto markerPixels = [&] {
        int n = 0;
        for (int x = 0; x < 40; ++x)
            n += surface.GetPixel(x, 6) == marker;
        return n;
    };

    // Without effects the member gets the request as it was; no marker.
    surface.Clear(255, 255, 255);
    group.DrawWithMask(request);
    ASSERT_EQ(member->seen.size(), 1u);
    // The unset values mean that no enclosing group has set an effect. A group without effects
    // must pass them on as they are and not put a neutral scale of 1 in their place.
    EXPECT_EQ(member->seen[0].effectScale, ShapeDrawRequest::kUnsetFloat);
    EXPECT_EQ(member->seen[0].effectCenterX, ShapeDrawRequest::kUnsetInt);
    EXPECT_EQ(markerPixels(), 0);

    // An expanding group: its members grow about the group's centre, and
    // the box shows a marker four pixels out.
    definition->AddTransition(new Doubling);
    surface.Clear(255, 255, 255);
    group.DrawWithMask(request);
    ASSERT_EQ(member->seen.size(), 2u);
    // The transition doubles a scale that starts at 1, which gives 2. The centre is that of the
    // group's box: (10 + 30) / 2 = 20 and (10 + 20) / 2 = 15.
    EXPECT_FLOAT_EQ(member->seen[1].effectScale, 2.0f);
    EXPECT_EQ(member->seen[1].effectCenterX, 20);
    EXPECT_EQ(member->seen[1].effectCenterY, 15);
    EXPECT_GT(markerPixels(), 0);

    // An enclosing group's override wins over the group's own effect.
    request.effectScale = 0.5f;
    group.DrawWithMask(request);
    // The member gets exactly 0.5. The group's own doubling is left out, not multiplied in, which
    // would have given 1.
    EXPECT_FLOAT_EQ(member->seen[2].effectScale, 0.5f);
}

// Points of a drawn shape inside a group are deleted and moved through the
// group, and a bone bound to a deleted point lets go of it.
TEST_F(GroupRecordTest, PointsInsideAGroupAreDeletedAndMovedThroughIt)
{
    auto* shape = new NSidedShape("A", 1);
    m_Movie.AddShapeParent(shape);
    CShapeGroup group(NewGroupDefinition("G1"));
    auto* child = new NSidedByFrame(shape, 0, 1, 0, 1);
    // Gives the corners (0, 0), (10, 0), (0, 10) and (10, 10), in that order, so index 3 is the
    // corner deleted first and index 1 keeps its place afterwards.
    for (int i = 0; i < 4; ++i)
        child->AddLineVertex(static_cast<float>(i % 2 * 10), static_cast<float>(i / 2 * 10), 0);
    group.AddChild(child);
    child->GetVertexAt(3)->Select();
    int ok = 1;
    group.DeleteSelectedPoints(ok);
    EXPECT_EQ(ok, 1);
    ASSERT_EQ(child->GetVertexCount(), 3);
    child->GetVertexAt(1)->Select();
    EXPECT_EQ(group.MoveSelectedPointTo(7, 8), 1);
    // Points are stored relative to the place of their record, so the sum of both is what has to
    // match the requested position (7, 8).
    EXPECT_FLOAT_EQ(child->GetVertexAt(1)->GetX() + child->m_X, 7.0f);
    EXPECT_FLOAT_EQ(child->GetVertexAt(1)->GetY() + child->m_Y, 8.0f);
}

// The index a tween build keeps of the next key frame answers what the
// frame's own search answers: members before their group, first one wins.
TEST_F(GroupRecordTest, TheDefinitionIndexFindsWhatTheFramesSearchFinds)
{
    auto* a = new NSidedShape("A", 1);
    auto* b = new NSidedShape("B", 1);
    auto* unused = new NSidedShape("C", 1);
    m_Movie.AddShapeParent(a);
    m_Movie.AddShapeParent(b);
    m_Movie.AddShapeParent(unused);
    CShapeGroupParent* outer = NewGroupDefinition("G1");
    CShapeGroupParent* inner = NewGroupDefinition("G2");
    CVKeyFrame frame;
    // The order matters: this record of B stands in the frame before the group that holds another
    // record of B, so a search for B has two candidates and must take this one.
    ASSERT_TRUE(frame.AddShape(new NSidedByFrame(b, 0, 1, 0, 1)));
    auto* group = new CShapeGroup(outer);
    auto* nested = new CShapeGroup(inner);
    nested->AddChild(new NSidedByFrame(a, 0, 1, 0, 1));
    group->AddChild(nested);
    group->AddChild(new NSidedByFrame(b, 0, 1, 0, 1));
    // A second record of the inner definition, without children. It makes the search for that
    // definition ambiguous, and the earlier nested group has to win.
    group->AddChild(new CShapeGroup(inner));
    ASSERT_TRUE(frame.AddShape(group));

    const CDefinitionIndex index(frame);
    for (const CShapeParent* definition : {static_cast<CShapeParent*>(a), static_cast<CShapeParent*>(b),
                                           static_cast<CShapeParent*>(outer), static_cast<CShapeParent*>(inner),
                                           static_cast<CShapeParent*>(unused)}) {
        SCOPED_TRACE(definition->Name());
        // Covers a definition used once, two used twice, the outer group's own and one that is not
        // used at all.
        EXPECT_EQ(index.Find(definition), frame.FindShapeByDefinition(definition));
    }
    // The comparison above would also pass if both searches were wrong in the same way, so the
    // expected records are named here as well.
    EXPECT_EQ(index.Find(a), nested->GetChildAt(0));
    EXPECT_EQ(index.Find(b), frame.Shapes().GetAt(0));
    EXPECT_EQ(index.Find(inner), nested);
    EXPECT_EQ(index.Find(unused), nullptr);
}

}  // namespace
