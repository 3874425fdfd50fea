// Effects, their bands and parts, actions and the document's preloader:
// attached as the body places them and written back as read.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DocumentTextTest.h"
#include "document/ZevDoc.h"
#include "document/file/ZevFile.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "format/zev/WritingState.h"
#include "model/MainFrameState.h"
#include "model/effect/HeldEffect.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "platform/Messages.h"

namespace {

class HeldRecordsTest : public DocumentTextTest {
protected:
    // Looks in one effect list of the movie's first definition. The result is null when there is
    // no definition, when the index is past the end of the list or when the entry is an effect of
    // another class, so the tests check it before use.
    const CHeldEffect* Effect(int list, int index)
    {
        CShapeParent* shape = m_Doc.GetMovie()->GetShapeParent(0);
        if (!shape || index >= shape->EffectList(list).GetSize())
            return nullptr;
        return dynamic_cast<const CHeldEffect*>(shape->EffectList(list).RawAt(index));
    }
};

// These are list numbers for EffectList. A definition keeps its effects in several lists, and an
// index counts within one list: the chroma key is read third but is entry 0 of list 5.
constexpr int kFilterV8 = 4, kFilterV10 = 5, kTextillate = 7;

// A band goes to the effect read just before it. The two bands after the glow are therefore its
// own, the shadow ahead of it has none, and the chroma key is a kind that does not take the one
// that follows it.
TEST_F(HeldRecordsTest, FiltersKeepTheirOrderAndOnlyGradientKindsKeepBands)
{
    ASSERT_EQ(Open(MovieRecord(1, 0) + PlainShapeDefinition() + DropShadow() + GradientGlow() +
                   Band("$fbd$", 255) + Band("$fbd$", 65280) + ChromaKey() + Band("$fbd$", 1)),
        1)
        << m_Messages.LastText();
    const CHeldEffect* shadow = Effect(kFilterV8, 0);
    const CHeldEffect* glow = Effect(kFilterV8, 1);
    ASSERT_TRUE(shadow && glow);
    EXPECT_STREQ(shadow->Kind().layout.tag, "$dsf$");
    EXPECT_EQ(shadow->GetPartCount(HeldRole::FilterBand), 0);
    EXPECT_EQ(glow->GetPartCount(HeldRole::FilterBand), 2);
    EXPECT_EQ(m_Doc.GetMovie()->GetShapeParent(0)->EffectList(kFilterV8).GetSize(), 2);
    // The band after the chroma key is read through and not kept.
    const CHeldEffect* key = Effect(kFilterV10, 0);
    ASSERT_TRUE(key);
    EXPECT_EQ(key->GetPartCount(HeldRole::FilterBand), 0);
    // The record holds its values as text, so the comparison is with "0.4" and not with a number.
    EXPECT_EQ(*key->Record().Find("$ct$"), "0.4");

    const std::string saved = Save();
    EXPECT_NE(saved.find("$ggf$\r\n$an$"), std::string::npos);
    // One search covers the end of the glow's record and both bands, so it fails if anything is
    // written between them or if the bands change places.
    EXPECT_NE(saved.find("$dis$\r\n#100|0\r\n$fbd$\r\n$col$\r\n255\r\n$pos$\r\n0.5\r\n$tra$\r\n0\r\n$fbd$\r\n$col$\r\n65280"),
        std::string::npos);
    EXPECT_EQ(saved.find("$col$\r\n1\r\n"), std::string::npos);
}

// The parts are read as options, in, out, in. Each has a slot for one part, so four records leave
// three parts and the later in-effect takes the slot.
TEST_F(HeldRecordsTest, TextillatePartsLandInTheirSlotsInAnyOrderAndTheLastWins)
{
    ASSERT_EQ(Open(MovieRecord(1, 0) + PlainShapeDefinition() + "$till$\n" + CssSet("$tip$", "options") +
                   CssSet("$tii$", "first in") + CssSet("$tio$", "out") + CssSet("$tii$", "second in")),
        1)
        << m_Messages.LastText();
    const CHeldEffect* textillate = Effect(kTextillate, 0);
    ASSERT_TRUE(textillate);
    for (HeldRole role : {HeldRole::TextillateIn, HeldRole::TextillateOut, HeldRole::TextillateOptions})
        EXPECT_EQ(textillate->GetPartCount(role), 1);
    // Written in, out, options; the second in-effect part replaced the first.
    const std::string saved = Save();
    const size_t in = saved.find("$tii$"), out = saved.find("$tio$"), options = saved.find("$tip$");
    // This one check covers all three tags: npos is the largest value of its type, so if options
    // was found and in < out < options holds, the other two were found as well.
    ASSERT_NE(options, std::string::npos);
    EXPECT_LT(in, out);
    EXPECT_LT(out, options);
    EXPECT_NE(saved.find("second in"), std::string::npos);
    EXPECT_EQ(saved.find("first in"), std::string::npos);
}

// Two preloaders stand in front of the movie record, and the later one replaces the earlier. The
// file opens without complaint, and the save writes one preloader.
TEST_F(HeldRecordsTest, TheLastPreloaderOfTheFileIsTheDocuments)
{
    ASSERT_EQ(Open(TextPreloader("first") + TextPreloader("Loading...") + MovieRecord(1, 1) + KeyFrame("a")), 1)
        << m_Messages.LastText();
    ASSERT_TRUE(m_Doc.m_PreloaderEffect);
    EXPECT_EQ(m_Doc.m_HasPreloader, 1);
    const std::string saved = Save();
    // Right after the header's tween count, before the options.
    EXPECT_NE(saved.find("$dt$\r\n8\r\n$tpr$\r\n$pm$\r\nLoading...\r\n"), std::string::npos);
    EXPECT_EQ(saved.find("first"), std::string::npos);
}

// The document already has a preloader and a script when a second reader goes over another text on
// its behalf. That text has both kinds too and must be read to its end, but neither may reach the
// document.
TEST_F(HeldRecordsTest, ReadersThatDoNotTakeTheHeaderLeaveThePreloaderAndScriptAlone)
{
    const std::string script = Lines({"$jq5$", "$cdm$", "kept script", "$cde$"});
    ASSERT_EQ(Open(TextPreloader("kept") + MovieRecord(1, 1) + KeyFrame("a") + script), 1) << m_Messages.LastText();
    // Raw pointers are kept to compare identity later: the document must still hold the very same
    // objects, not new ones of the same kind.
    const CEffect* kept = m_Doc.m_PreloaderEffect.get();
    const auto* keptScript = m_Doc.m_CustomJavascript.get();
    ASSERT_NE(keptScript, nullptr);
    // A gradient-bar preloader in a previewed document keeps its bands while
    // it is read; a glow bar is read and dropped.
    CPreviewMovie reader(m_Doc, "preview.zev");
    m_Doc.SetIndexBases(true);
    // The records follow each other as in a real file: the gradient bar with its three bands, then
    // the glow bar, then the key frame and the script. A result of 1 means that reading a record
    // for nobody still leaves the reader at the start of the next.
    ASSERT_EQ(reader.ParseText(Header() + GradientBarPreloader() + Band("$fbi$", 1) + Band("$fbi$", 2) +
                               Band("$fbo$", 3) +
                               Lines({"$gbp$", "$dx$", "100", "$dy$", "10", "$c1$", "1", "$c2$", "2", "$c3$", "3",
                                   "$sh$", "1"}) +
                               KeyFrame("outer") + Lines({"$jq5$", "$cdm$", "previewed", "$cde$"}) + "$end$\n"),
        1)
        << m_Messages.LastText();
    EXPECT_EQ(m_Doc.m_PreloaderEffect.get(), kept);
    // So is the document's script: the one read here is read and dropped.
    EXPECT_EQ(m_Doc.m_CustomJavascript.get(), keptScript);
    EXPECT_EQ(m_Doc.m_HasPreloader, 1);
}

// The outer band is read first and written last: the save goes by role, inner before outer, and
// not by the order of the file.
TEST_F(HeldRecordsTest, GradientBarBandsComeBackInnerThenOuter)
{
    ASSERT_EQ(Open(GradientBarPreloader() + Band("$fbo$", 3) + Band("$fbi$", 1) + Band("$fbi$", 2) +
                   MovieRecord(1, 1) + KeyFrame("a")),
        1)
        << m_Messages.LastText();
    const auto* preloader = dynamic_cast<const CHeldEffect*>(m_Doc.m_PreloaderEffect.get());
    ASSERT_TRUE(preloader);
    EXPECT_EQ(preloader->GetPartCount(HeldRole::InnerBand), 2);
    EXPECT_EQ(preloader->GetPartCount(HeldRole::OuterBand), 1);
    const std::string saved = Save();
    // Looks for the second inner band, so the last of the inner ones is compared with the outer
    // one.
    const size_t inner = saved.find("$fbi$\r\n$col$\r\n2"), outer = saved.find("$fbo$\r\n$col$\r\n3");
    ASSERT_NE(inner, std::string::npos);
    EXPECT_LT(inner, outer);
}

TEST_F(HeldRecordsTest, BadRecordsStopTheReadNamingTheirClass)
{
    // The cases in turn: a wrong tag where "$zf$" is due, a flag of 2, an effect with no
    // definition before it, a band with no effect before it, and a "$num$" that announces 3
    // settings where one name and value follow. The message names the class whose record failed,
    // or CZevFile when the record has no owner.
    const struct {
        std::string body;
        const char* message;
    } cases[] = {
        {MovieRecord(1, 0) + PlainShapeDefinition() + Lines({"$zi$", "$nk$", "2", "$af$", "1", "$zx$", "5"}),
            "expected $zf$ in CZoom"},
        {MovieRecord(1, 0) + PlainShapeDefinition() +
             Lines({"$re$", "$di$", "0", "$de$", "9", "$af$", "1", "$bif$", "0", "$bff$", "0", "$baf$", "2"}),
            "bad value for $baf$ in CRotateEffect"},
        {MovieRecord(1, 0) + DropShadow(), "$dsf$ without its definition in CZevFile"},
        {Band("$fbd$", 1), "$fbd$ without its effect in CZevFile"},
        {MovieRecord(1, 0) + PlainShapeDefinition() + Lines({"$css$", "$id$", "1", "$n$", "a", "$lib$", "b", "$num$",
                                                               "3", "x", "1"}),
            "expected $num$ in CCSSEffectParameters"},
    };
    for (const auto& c : cases) {
        // All cases share the fixture's document, so the messages are cleared each time; otherwise
        // one from an earlier case could be found again.
        m_Messages.shown.clear();
        EXPECT_EQ(Open(c.body), 0) << c.message;
        bool found = false;
        // The whole list is searched because the record's message need not be the last one shown.
        for (const auto& shown : m_Messages.shown)
            found = found || shown.text == c.message;
        EXPECT_TRUE(found) << c.message << " / " << m_Messages.LastText();
    }
    // A carriage return inside a flag's line ends its number as any other
    // character would: the flag is the 0 before it, and the save writes 0,
    // which reads back.
    m_Messages.shown.clear();
    // The text is cut into lines at "\n", so the lone "\r" stays inside the value. Were the digits
    // after it taken as well, the flag would be neither 0 nor 1 and the open would fail.
    const std::string rotate = MovieRecord(1, 0) + PlainShapeDefinition() +
                               Lines({"$re$", "$di$", "0", "$de$", "9", "$af$", "1", "$bif$", "0", "$bff$", "0", "$baf$",
                                      "0\r44444444444", "$if$", "4", "$ff$", "4"});
    ASSERT_EQ(Open(rotate), 1) << m_Messages.LastText();
    const std::string saved = Save();
    // "$if$" right after the 0 shows that nothing of the digits behind the carriage return was
    // kept.
    EXPECT_NE(saved.find("$baf$\r\n0\r\n$if$"), std::string::npos);
    EXPECT_EQ(m_Doc.OpenDocumentText(saved), 1) << m_Messages.LastText();
}

// These two kinds have no fields, so the next line is already the next record. The reader must not
// take "$3d2$" as a value of "$ms3$", nor "$kf$" as a value of "$3d2$". They land in lists 2 and
// 3.
TEST_F(HeldRecordsTest, UserSlotsAreTheirTagLineAlone)
{
    ASSERT_EQ(Open(MovieRecord(1, 1) + PlainShapeDefinition() + "$ms3$\n$3d2$\n" + KeyFrame("a")), 1)
        << m_Messages.LastText();
    ASSERT_TRUE(Effect(2, 0));
    ASSERT_TRUE(Effect(3, 0));
    EXPECT_NE(Save().find("$nvp$\r\n0\r\n$ms3$\r\n$3d2$\r\n$kf$"), std::string::npos);
}

// The block of flags that ends an action record. The release flag can be set, and the others are
// 0, so an action that runs on release is Events(1).
std::string Events(int release)
{
    return Lines({"$pr$", "0", "$rl$", std::to_string(release), "$ro$", "0", "$rv$", "0", "$ru$", "0", "$dv$", "0",
        "$du$", "0", "$dk$", "0"});
}

// "$plr$" and "$gor$" have no event flags in the file. They come back as "$bplm$" and "$bgur$"
// with "$rl$" 1, so that what used to lie in the record's name now stands in a flag. "$bfsc$" is a
// current kind already and brings its own flags. The clip keeps all three, and its body between
// "$mc$" and "$mce$" follows the actions.
TEST_F(HeldRecordsTest, OldReleaseRecordsComeBackAsTheCurrentKinds)
{
    ASSERT_EQ(Open(MovieRecord(1, 1) + Clip("button", 0) + "$plr$\n" +
                   Lines({"$gor$", "$url$", "http://a.example/", "$win$", "_blank", "$bfsc$", "$url$",
                       "FScommand:quit", "$win$", "true"}) +
                   Events(1) + "$mc$\n" + MovieRecord(2, 1) + KeyFrame("inside") + "$mce$\n" + KeyFrame("outer")),
        1)
        << m_Messages.LastText();
    EXPECT_EQ(m_Doc.GetMovie()->GetShapeParent(0)->GetActionCount(), 3);
    const std::string saved = Save();
    EXPECT_NE(saved.find("$mci$\r\n0\r\n$bplm$\r\n$pr$\r\n0\r\n$rl$\r\n1\r\n$ro$\r\n0"), std::string::npos);
    EXPECT_NE(saved.find("$bgur$\r\n$url$\r\nhttp://a.example/\r\n$win$\r\n_blank\r\n$pr$\r\n0\r\n$rl$\r\n1"),
        std::string::npos);
    EXPECT_NE(saved.find("$bfsc$\r\n$url$\r\nFScommand:quit"), std::string::npos);
    EXPECT_EQ(saved.find("$plr$"), std::string::npos);
    EXPECT_EQ(saved.find("$gor$"), std::string::npos);
}

// An action belongs to the key frame read last before it, so both go to "a" and none to "b".
TEST_F(HeldRecordsTest, FrameActionsFollowTheirKeyFrameInOrder)
{
    const std::string script = Lines({"$as$", "$bad$", "0", "$cdm$", "stop();", "", "trace(1);", "$cde$"});
    ASSERT_EQ(Open(MovieRecord(1, 2) + KeyFrame("a") + "$stm$\n" + script + KeyFrame("b")), 1)
        << m_Messages.LastText();
    const CVKeyFrame* first = m_Doc.GetMovie()->m_KeyFrames.GetAt(0);
    ASSERT_EQ(first->GetActionCount(), 2);
    EXPECT_EQ(m_Doc.GetMovie()->m_KeyFrames.GetAt(1)->GetActionCount(), 0);
    // Starting at "$nsh$" and ending at the next "$kf$" leaves no room for anything else between
    // the frame's header and its actions. The empty script line has to come back as an empty line,
    // since the script runs up to "$cde$" and does not stop at a gap.
    std::string expected = "$nsh$\r\n0\r\n$stm$\r\n$as$\r\n$bad$\r\n0\r\n$cdm$\r\nstop();\r\n\r\ntrace(1);\r\n$cde$\r\n$kf$";
    EXPECT_NE(Save().find(expected), std::string::npos);
}

TEST_F(HeldRecordsTest, GroupDefinitionsKeepTheirActionsAndEffects)
{
    // The group definition's own record, as a group writes it.
    std::ostringstream definition;
    {
        CShapeGroupParent group("G1");
        // The state names no movie. That is enough here because a group without state holders has
        // no index to look up.
        CWritingState state;
        CRecordWriter writer(definition, state);
        ASSERT_EQ(group.Save(writer, 1), 1);
    }
    // The effect stands before the action in this text, while the save puts the action first. Both
    // must attach to the group definition as they would to any other definition that keeps them.
    ASSERT_EQ(Open(MovieRecord(1, 1) + definition.str() + DropShadow() + "$bplm$\n" + Events(1) + KeyFrame("a")), 1)
        << m_Messages.LastText();
    CShapeParent* group = m_Doc.GetMovie()->GetShapeParent(0);
    ASSERT_NE(dynamic_cast<CShapeGroupParent*>(group), nullptr);
    EXPECT_EQ(group->GetActionCount(), 1);
    const CHeldEffect* shadow = Effect(kFilterV8, 0);
    ASSERT_NE(shadow, nullptr);
    EXPECT_STREQ(shadow->Kind().layout.tag, "$dsf$");

    // Actions come first, then the effects, each as it was read.
    const std::string saved = Save();
    // The later searches start at the group's definition and are compared with the next "$kf$", so
    // a match counts when it lies within this definition's part of the text.
    const size_t at = saved.find("$sgp$");
    ASSERT_NE(at, std::string::npos);
    const size_t action = saved.find("$bplm$\r\n$pr$\r\n0\r\n$rl$\r\n1", at);
    const size_t effect = saved.find("$dsf$\r\n$al$\r\n127", at);
    EXPECT_NE(action, std::string::npos);
    EXPECT_NE(effect, std::string::npos);
    EXPECT_LT(action, effect);
    EXPECT_LT(effect, saved.find("$kf$", at));
    EXPECT_LT(saved.find("$dis$\r\n#100|0", effect), saved.find("$kf$", at));
}

// A vertex definition after a definition of another kind belongs to nobody:
// it is read past and the rest of the file follows.
TEST_F(HeldRecordsTest, AVertexDefinitionAfterAGroupDefinitionIsReadPast)
{
    std::ostringstream definition;
    {
        CShapeGroupParent group("G1");
        CWritingState state;
        CRecordWriter writer(definition, state);
        ASSERT_EQ(group.Save(writer, 1), 1);
    }
    // The vertex record has no definition of its own kind to join. The key frame behind it is
    // found all the same, so its fields were read and not left to be taken for the next record.
    ASSERT_EQ(Open(MovieRecord(1, 1) + definition.str() + Lines({"$lv$", "$rn$", "0", "$r$", "0"}) + KeyFrame("a")), 1)
        << m_Messages.LastText();
    // Still 1: the vertex record made no definition of its own.
    ASSERT_EQ(m_Doc.GetMovie()->GetShapeParentCount(), 1);
    EXPECT_EQ(m_Doc.GetMovie()->GetKeyFrameCount(), 1);
}

// A plain shape does not keep actions, so the action is read with its flags and then let go. The
// scripts behind it are read as records of their own, and of the two the second becomes the
// document's.
TEST_F(HeldRecordsTest, OwnersThatKeepNoActionsLetThemGo)
{
    ASSERT_EQ(Open(MovieRecord(1, 1) + PlainShapeDefinition() + "$bplm$\n" + Events(1) +
                   Lines({"$jq5$", "$cdm$", "first", "$cde$", "$jq5$", "$cdm$", "second", "$cde$"}) + KeyFrame("a")),
        1)
        << m_Messages.LastText();
    EXPECT_EQ(m_Doc.GetMovie()->GetShapeParent(0)->GetActionCount(), 0);
    ASSERT_TRUE(m_Doc.m_CustomJavascript);
    const std::string saved = Save();
    EXPECT_EQ(saved.find("$bplm$"), std::string::npos);
    EXPECT_NE(saved.find("$jq5$\r\n$cdm$\r\nsecond\r\n$cde$\r\n"), std::string::npos);
    EXPECT_EQ(saved.find("first"), std::string::npos);
}

TEST_F(HeldRecordsTest, EventFlagsAreChecked)
{
    m_Messages.shown.clear();
    // The text breaks off after "$pr$" because the 2 already stops the read. The message names
    // CAction and not the kind of action, as the flags are read in one place for the kinds that
    // have them.
    EXPECT_EQ(Open(MovieRecord(1, 1) + Clip("b", 0) + "$bstm$\n" +
                   Lines({"$pr$", "2"})),
        0);
    bool found = false;
    for (const auto& shown : m_Messages.shown)
        found = found || shown.text == "bad value for $pr$ in CAction";
    EXPECT_TRUE(found) << m_Messages.LastText();
}

// Per-character and 3D text effects join their lists and are written back
// line for line.
TEST_F(HeldRecordsTest, TextEffectsComeBackLineForLine)
{
    const std::string spin = Lines({"$spms$", "$sp$", "-0.5", "$nc$", "1", "$ra$", "0", "$re$", "0", "$lo$", "1",
        "$ld$", "0", "$ax$", "v", "$wc$", "0", "$de$", "0"});
    // Rows and rotation share "$ro$".
    const std::string growing = Lines({"$grm$", "$pau$", "3", "$lsf$", "12", "$oe$", "0", "$ro$", "4", "$co$", "5",
        "$sh$", "0", "$ro$", "30", "$ew$", "1", "$ld$", "-1"});
    const std::string shapes = Lines({"$shs$", "$pau$", "10", "$si$", "star shape", "$sp$", "7", "$sn$", "70",
        "$sx$", "100", "$sb$", "2", "$va$", "1", "$bc$", "16777119", "$ga$", "100", "$go$", "0", "$md$", "10",
        "$fs$", "2", "$so$", "2", "$sd$", "3", "$lsf$", "30", "$oe$", "0", "$ld$", "-1"}) +
        Band("$fbd$", 7) + Band("$fbd$", 8);
    const std::string base3d = Lines({"$nf$", "40", "$lo$", "0", "$fl$", "200", "$t$", "10", "$lt$", "0", "$pa$",
        "37", "$lx$", "0", "$ly$", "276", "$lz$", "155", "$ms$", "1", "$hf$", "0.3"});
    const std::string tossing =
        "$ts3d$\n" + base3d + Lines({"$so$", "0", "$rs$", "0", "$xr$", "1", "$zr$", "1", "$my$", "50"});
    const std::string test3d = "$t3d$\n" + base3d;
    const std::string html5 = Lines({"$msh$", "$id$", "fade", "$n$", "Fade in", "$num$", "2", "#duration", "2",
        "#easing", "linear"});
    const std::string html53d = Lines({"$3dh$", "$id$", "spin", "$n$", "Spin", "$num$", "0"});
    // The records are given in the order in which they are saved, list by list: four for list 2,
    // then three for list 3. That lets the whole block be compared as one piece further down.
    ASSERT_EQ(Open(MovieRecord(1, 1) + PlainShapeDefinition() + spin + growing + shapes + html5 + html53d + tossing +
                   test3d + KeyFrame("a")),
        1)
        << m_Messages.LastText();
    constexpr int kMotionScripts = 2, k3d = 3;
    // Indexes count within a list. In list 2 the order is "$spms$" 0, "$grm$" 1, "$shs$" 2 and
    // "$msh$" 3, so entry 3 being there means all four joined, and the two bands belong to entry
    // 2.
    ASSERT_TRUE(Effect(kMotionScripts, 3));
    EXPECT_EQ(Effect(kMotionScripts, 2)->GetPartCount(HeldRole::FilterBand), 2);
    // The HTML5 3D effect read first stays first.
    ASSERT_TRUE(Effect(k3d, 2));
    EXPECT_STREQ(Effect(k3d, 0)->Kind().layout.tag, "$3dh$");
    EXPECT_STREQ(Effect(k3d, 2)->Kind().layout.tag, "$t3d$");

    // The records above are written with "\n" for the reader, while the save ends its lines with
    // "\r\n"; this turns the first into the second for the comparison.
    auto crlf = [](std::string text) {
        std::string out;
        for (char c : text)
            out += c == '\n' ? std::string("\r\n") : std::string(1, c);
        return out;
    };
    const std::string saved = Save();
    EXPECT_NE(saved.find(crlf(spin + growing + shapes + html5 + html53d + tossing + test3d + "$kf$")),
        std::string::npos)
        << saved;
}

// Records of older files keep their meaning in today's form.
TEST(HeldTextEffects, OlderRecordsAreWrittenInTodaysForm)
{
    struct Case {
        const char* name;
        int version;
        std::vector<std::string> read, written;
    };
    const std::vector<std::string> base77 = {"$nf$", "50", "$lo$", "1", "$fl$", "200", "$t$", "20", "$lt$", "0",
        "$pa$", "37", "$lx$", "30", "$ly$", "100", "$lz$", "155"};
    // Takes the first list by value, so it can be extended without changing base77, which several
    // cases share.
    auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Trace of the first case: "$ly$" 100 becomes 10, a quarter turn of 90 less, "$lx$" 30 becomes
    // 0, and "$ms$" 1 and "$hf$" 0 are added. The disco record gets the same angles but an "$hf$"
    // of 0.3. At version 82 the same angles stay as read. The other cases add one field each with
    // a value that depends on the kind: "$pau$" is 0 for "$ftc$" but 10 for "$mvb$", "$cs$" is 30,
    // and "$cr$" is 1 between "$ro$" and "$os$".
    const Case cases[] = {
        // Before 78 the 3D record ends after "$lz$"; before 82 the light
        // had no x angle and its y angle was a quarter turn short.
        {"3d record of 77", 77, with({"$t3d$"}, base77),
            {"$t3d$", "$nf$", "50", "$lo$", "1", "$fl$", "200", "$t$", "20", "$lt$", "0", "$pa$", "37", "$lx$", "0",
                "$ly$", "10", "$lz$", "155", "$ms$", "1", "$hf$", "0"}},
        {"disco of 77 keeps its hue", 77,
            with(with({"$di3d$"}, base77), {"$so$", "0", "$rs$", "0", "$bs$", "4", "$bh$", "100", "$us$", "1", "$al$",
                                                 "1"}),
            {"$di3d$", "$nf$", "50", "$lo$", "1", "$fl$", "200", "$t$", "20", "$lt$", "0", "$pa$", "37", "$lx$", "0",
                "$ly$", "10", "$lz$", "155", "$ms$", "1", "$hf$", "0.3", "$so$", "0", "$rs$", "0", "$bs$", "4", "$bh$",
                "100", "$us$", "1", "$al$", "1"}},
        {"3d record of 82", 82,
            with(with({"$t3d$"}, base77), {"$ms$", "2", "$hf$", "1.5"}),
            with(with({"$t3d$"}, base77), {"$ms$", "2", "$hf$", "1.5"})},
        {"float to center of 55", 55,
            {"$ftc$", "$oe$", "1", "$lsf$", "12", "$sd$", "5", "$so$", "0", "$gd$", "2", "$gf$", "0.5", "$ld$", "-1"},
            {"$ftc$", "$pau$", "0", "$oe$", "1", "$lsf$", "12", "$sd$", "5", "$so$", "0", "$gd$", "2", "$gf$", "0.5",
                "$ld$", "-1"}},
        {"moving bars of 55 wait 10", 55,
            {"$mvb$", "$lsf$", "30", "$ls$", "0", "$di$", "200", "$bs$", "4", "$ba$", "75", "$fa$", "0", "$sc$", "1",
                "$an$", "75", "$ar$", "0", "$br$", "0", "$oe$", "0", "$ld$", "-1"},
            {"$mvb$", "$pau$", "10", "$lsf$", "30", "$ls$", "0", "$di$", "200", "$bs$", "4", "$ba$", "75", "$fa$", "0",
                "$sc$", "1", "$an$", "75", "$ar$", "0", "$br$", "0", "$oe$", "0", "$ld$", "-1"}},
        {"matrix of 45", 45,
            {"$mat$", "$le$", "5", "$sb$", "0", "$tv$", "1", "$lc$", "65280", "$ad$", "2", "$fs$", "4"},
            {"$mat$", "$le$", "5", "$sb$", "0", "$tv$", "1", "$lc$", "65280", "$ad$", "2", "$fs$", "4", "$cs$", "30"}},
        {"explosion of 56", 56,
            {"$exl$", "$pau$", "0", "$lsf$", "24", "$pa$", "9", "$di$", "70", "$ro$", "45", "$os$", "100", "$so$",
                "14", "$sd$", "3", "$oe$", "1", "$ld$", "-1"},
            {"$exl$", "$pau$", "0", "$lsf$", "24", "$pa$", "9", "$di$", "70", "$ro$", "45", "$cr$", "1", "$os$", "100",
                "$so$", "14", "$sd$", "3", "$oe$", "1", "$ld$", "-1"}},
    };
    platform::ScopedMessageRecorder messages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The kind is found by the tag, the first line of the case, and must exist before an
        // effect can be made from it.
        const HeldKind* kind = FindHeldKind(c.read.front());
        ASSERT_TRUE(kind);
        std::string text;
        // Starts at 1 because the tag has already served to choose the kind, and Load expects the
        // reader to stand on the first field. Save does write the tag, so the expected text below
        // takes every line.
        for (size_t i = 1; i < c.read.size(); ++i)
            text += c.read[i] + "\n";
        CReadingState state;
        // The version has to be set before Load, as it decides which fields are expected in the
        // record and how the angles are taken.
        state.m_LoadedVersion = c.version;
        CRecordReader reader(text, state);
        CHeldEffect effect(*kind);
        ASSERT_EQ(effect.Load(reader), 1) << messages.LastText();
        std::ostringstream out;
        CWritingState writing;
        CRecordWriter writer(out, writing);
        ASSERT_EQ(effect.Save(writer), 1);
        std::string expected;
        for (const std::string& line : c.written)
            expected += line + "\r\n";
        // The whole output is compared, so an extra or missing line fails as well as a wrong
        // value.
        EXPECT_EQ(out.str(), expected);
    }
}

}  // namespace
