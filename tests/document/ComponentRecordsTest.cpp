// Components, their slides, playlist items, menus and trees, and clip
// parameters: each placed with its owner as the body reads it and written
// back as read.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "model/action/ActionKinds.h"
#include "DocumentTextTest.h"
#include "document/JssorSlider.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/effect/HeldEffect.h"
#include "model/effect/Parameter.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentSkins.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"

namespace {

// A definition's block under `tag` with the kind's own lines before it.
std::string ComponentDefinition(const std::string& tag, const std::vector<std::string>& own,
                                const std::string& name = "c1", const std::string& version = "0")
{
    // The kind's own lines go between the tag and the shared block, as tag and value in turn. The
    // ten colours from "$ark$" to "$tsk$" hold 1 to 10, so a script that mixes two of them up
    // shows it. The low byte of a stored colour is red: the face, "$fak$" 5, comes out in a script
    // as 0x050000. The `version` given lands in "$cv$".
    return Lines({tag}) + Lines(own) +
        Lines({"$n$", name, "$c$", "0", "$l$", "0", "$bt$", "0", "$nm$", "0", "$md$", "-1", "$sw$", "0", "$wx$", "5",
            "$wy$", "5", "$wc$", "0", "$wt$", "75", "$bm$", "0", "$rx$", "-1", "$ry$", "-1", "$fn$", "Verdana",
            "$fan$", "Verdana", "$cs$", "0", "$w$", "700", "$z$", "12", "$tx$", "Press", "$grk$", "1", "$lik$", "0",
            "$shk$", "0", "$ark$", "1", "$bgk$", "2", "$brk$", "3", "$chk$", "4", "$fak$", "5", "$sbk$", "6",
            "$stk$", "7", "$sek$", "8", "$tck$", "9", "$tsk$", "10", "$cv$", version, "$bth$", "3", "$ban$", "30",
            "$bo$", "0", "$ds$", "10", "$sk9$", "Azure"});
}

// A component's state in a key frame.
std::string ComponentState(const std::string& tag, int definition = 0)
{
    // The width 100.5 is not a whole number, so a reader that takes it for an integer fails the
    // float check in the kinds test. "$p$" is the definition's place among the movie's
    // definitions, counted from 0, so a test that puts several components on the stage must pass
    // the matching index.
    return Lines({tag, "$p$", std::to_string(definition), "$gp$", "-1", "$x$", "10", "$y$", "5", "$bc$", "255",
        "$fc$", "1", "$ot$", "1", "$oc$", "0", "$ba$", "0", "$oa$", "0", "$rx$", "-1", "$ry$", "-1", "$ea$", "0",
        "$sx$", "2", "$sy$", "1", "$cos$", "0", "$sin$", "0", "$wd$", "100.5", "$ht$", "20"});
}

// Opens and saves go through the inherited `m_Doc`, `Open` and `Save`, and messages collect in
// `m_Messages`. A helper that opens a second document must make it the document host first and
// give the host back to `m_Doc` afterwards, because the host is one setting shared by the whole
// program.
class ComponentRecordsTest : public DocumentTextTest {
protected:
    // Saves, opens the save in a new document and saves that: both saves
    // must agree.
    std::string SaveTwice()
    {
        // The comparison is between two saves and not between a save and the test's input. An
        // input in an older or looser form is rewritten by the first save, and what has to hold is
        // that this rewritten form reads back and saves to the same bytes.
        const std::string first = Save();
        // A second document is used instead of opening into `m_Doc` again, so nothing left over in
        // `m_Doc` can help the text come out the same, and the pointers a test already took from
        // `m_Doc` stay good after the call.
        CZevDoc again;
        again.m_ComponentsLoaded = 1;
        again.m_Defaults.m_ObjectLibrary = 0;
        // The host is switched before the open so that reading and writing both run against
        // `again`. The checks that follow are EXPECT and not ASSERT: this function returns a
        // value, where ASSERT does not compile, and going on after a failure also makes sure that
        // the host is given back.
        SetDocumentHost(&again);
        EXPECT_EQ(again.OpenDocumentText(first), 1) << m_Messages.LastText();
        std::ostringstream out;
        std::vector<std::string> problems;
        EXPECT_EQ(again.WriteDocumentText(out, &problems), 1) << (problems.empty() ? "" : problems.front());
        // Byte equality covers order, line ends and number formats together. A value that changes
        // a little on each save, such as a float printed with other digits, is caught here even if
        // the test itself looks at one line.
        EXPECT_EQ(out.str(), first);
        // `again` is destroyed when this function returns, so the host must point at `m_Doc`
        // before that. Otherwise the next call that asks for the host would use a dead object.
        SetDocumentHost(&m_Doc);
        return first;
    }

    // `index` counts definitions of every kind in the movie's list, not those of kind T: a show
    // read after a player is `Definition<CShapeSlideShow>(1)`. A definition of another kind gives
    // null through the dynamic_cast, which is why callers check the result before using it.
    template <class T>
    T* Definition(int index = 0)
    {
        return dynamic_cast<T*>(m_Doc.GetMovie()->GetShapeParent(index));
    }
    // The first definition of kind T.
    template <class T>
    T* First()
    {
        // The search goes by type and takes the lowest index, so it suits tests with one
        // definition of a kind, or tests where a save may have put the definitions in another
        // order. A derived kind also matches its base: a combo box read before a list box would be
        // found as the list box.
        for (int i = 0; i < m_Doc.GetMovie()->GetShapeParentCount(); ++i)
            if (auto* found = dynamic_cast<T*>(m_Doc.GetMovie()->GetShapeParent(i)))
                return found;
        // Null tells the caller that the movie holds no such kind, so the result needs an ASSERT
        // before it is used.
        return nullptr;
    }
};

// One component kind for the round trip below. Each case needs both halves, because the definition
// and the state in a key frame are separate records with their own tags, read at different places
// in the body.
struct KindCase {
    // Becomes part of the test's name through the lambda at the end of the instantiation.
    // GoogleTest takes letters, digits and underscores there, hence "scroll_bar" and not "scroll
    // bar", and two cases may not share a name.
    const char* name;
    const char* tag;
    // Tag and value in turn, in the order the record has them. A tag here may also occur in the
    // shared block with another meaning: the slide show's own "$l$" is 1 while the shared "$l$" is
    // 0, so such lines are told apart by their place in the record.
    std::vector<std::string> own;
    const char* stateTag;
    // The name that the state object answers from `GetRuntimeClass`. The test compares it as text,
    // so it proves that the reader made the right class for the tag and not just some component
    // state.
    const char* stateClass;
};

// GoogleTest finds this overload by the argument's namespace, so it has to stay beside `KindCase`.
// Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const KindCase& kind, std::ostream* out)
{
    *out << kind.name;
}

// Joins the document fixture with GoogleTest's parameter interface, so a case gets a fresh
// document as well as its `KindCase` through `GetParam`.
class ComponentKinds : public ComponentRecordsTest, public ::testing::WithParamInterface<KindCase> {};

// Follows one kind through the whole path: text to objects, checks on the objects, then two saves.
// The object checks come first because a reader that merely kept the lines as text could pass the
// save checks alone.
TEST_P(ComponentKinds, DefinitionAndStateComeBackAsRead)
{
    const KindCase& kind = GetParam();
    const std::string definition = ComponentDefinition(kind.tag, kind.own);
    const std::string state = ComponentState(kind.stateTag);
    // The movie announces one key frame and the key frame one shape, which is the state. Its "$p$"
    // of 0 points at the definition just before it. The counts must match the records that follow.
    ASSERT_EQ(Open(MovieRecord(1, 1) + definition + KeyFrameWith(1) + state), 1) << m_Messages.LastText();
    auto* component = Definition<CShapeComponent>();
    ASSERT_TRUE(component);
    ASSERT_TRUE(m_Doc.GetMovie()->GetKeyFrame(0));
    auto* record = dynamic_cast<CComponentByFrame*>(m_Doc.GetMovie()->GetKeyFrame(0)->GetShapeAt(0));
    ASSERT_TRUE(record);
    EXPECT_STREQ(record->GetRuntimeClass(), kind.stateClass);
    EXPECT_FLOAT_EQ(record->m_Width, 100.5f);
    EXPECT_FLOAT_EQ(record->m_Height, 20.0f);
    // Looks in the shared record after the kind's own lines were taken off. For a kind with many
    // lines of its own, such as the scroll pane, this shows that the reader knew where they end
    // and where the shared block begins.
    EXPECT_EQ(*component->ComponentRecord()->Find("$w$"), "700");

    const std::string saved = SaveTwice();
    // Test texts are built with bare LF line ends while a save writes CR LF, so the expected block
    // is converted first. The whole block is searched for in one piece, which pins the order of
    // its lines as well as their values.
    EXPECT_NE(saved.find(WithCrlf(definition)), std::string::npos) << saved;
    EXPECT_NE(saved.find(WithCrlf(state)), std::string::npos) << saved;
}

// Sixteen kinds, three of which, the scroll bar, the colour picker and the knob, have no lines of
// their own. A new kind is covered by adding a case with its two tags, its own lines in file order
// and the name of its state class.
INSTANTIATE_TEST_SUITE_P(Kinds, ComponentKinds,
    ::testing::Values(KindCase{"scroll_bar", "$sbr$", {}, "$sbs$", "CScrollBarByFrame"},
        KindCase{"push_button", "$pbn$", {"$it$", "1"}, "$pbs$", "CPushButtonByFrame"},
        KindCase{"check_box", "$cbx$", {"$it$", "0"}, "$cbs$", "CCheckBoxByFrame"},
        KindCase{"slider", "$sdr$", {"$hz$", "0", "$ma$", "50", "$mi$", "-5", "$st$", "3"}, "$sls$", "CSliderByFrame"},
        KindCase{"list_box", "$lbx$", {"$tbg$", "255", "$it$", "1", "$ms$", "1", "$ah$", "5"}, "$lbs$",
            "CListBoxByFrame"},
        KindCase{"combo_box", "$obx$", {"$tbg$", "255", "$it$", "0", "$ms$", "1", "$ah$", "0"}, "$obs$",
            "CComboBoxByFrame"},
        KindCase{"scroll_pane", "$spn$",
            {"$ip$", "a.png", "$tbg$", "1", "$ww$", "1", "$cr$", "0", "$it$", "0", "$mp$", "1", "$bt$", "1", "$ah$",
                "2", "$pc$", "3"},
            "$scs$", "CScrollPaneByFrame"},
        KindCase{"slide_show", "$ssh$",
            {"$na$", "1", "$l$", "1", "$it$", "0", "$ta$", "2", "$ss$", "1", "$dc$", "1", "$cb$", "2", "$bc$", "3",
                "$c1$", "4", "$c2$", "5", "$c3$", "6", "$uf$", "1"},
            "$sss$", "CSlideShowByFrame"},
        KindCase{"media_player", "$smp$",
            {"$st$", "iBlack", "$r$", "1", "$sb$", "1", "$sd$", "9", "$ft$", "2", "$av$", "50", "$sm$", "0", "$dc$",
                "1", "$cb$", "2", "$bc$", "3", "$c1$", "4", "$c2$", "5", "$c3$", "6", "$it$", "1", "$uf$", "0"},
            "$mps$", "CMediaPlayerByFrame"},
        KindCase{"spectrum_analyzer", "$ssz$",
            {"$sba$", "1", "$agl$", "0", "$bct$", "10", "$pct$", "20", "$cl1$", "30", "$cl2$", "40"}, "$szs$",
            "CSpectrumAnalyzerByFrame"},
        KindCase{"rich_text_editor", "$srt$", {"$it$", "1", "$cl1$", "5", "$cl2$", "6"}, "$rts$",
            "CRichTextEditorByFrame"},
        KindCase{"date_chooser", "$sdc$", {"$cl1$", "5", "$cl2$", "6"}, "$dcs$", "CDateChooserByFrame"},
        KindCase{"colour_picker", "$scp$", {}, "$cps$", "CColorPickerByFrame"},
        KindCase{"knob", "$skb$", {}, "$kns$", "CKnobByFrame"},
        KindCase{"menu", "$smu$", {"$it$", "1", "$ih$", "25"}, "$mns$", "CMenuByFrame"},
        KindCase{"tree", "$ste$", {"$it$", "0"}, "$trs$", "CTreeByFrame"}),
    [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// An old file leaves lines out instead of giving them empty, so the reader has to know from the
// version which tags to expect and then fill in the rest. The test pins what is filled in and that
// the save writes those values out like any others.
TEST_F(ComponentRecordsTest, OlderFilesTakeTheValuesTheirVersionLacks)
{
    // Version 72: no border, shadow, skin or script font lines yet.
    std::string text = Header();
    // The header text holds the file version 113, and the first match is replaced. The number
    // decides which lines the reader expects, so the body below must leave out just the lines that
    // version 72 does not have, or the open fails.
    text.replace(text.find("113"), 3, "72");
    // Missing here, compared with `ComponentDefinition`, are "$rx$", "$ry$", "$fan$", "$bo$",
    // "$ds$" and "$sk9$". The label is in its block form, "$txm$" to "$txe$", which holds two
    // lines where "$tx$" holds one.
    const std::string body = MovieRecord(1, 0) + Lines({"$pbn$", "$it$", "1", "$n$", "b", "$c$", "0", "$l$", "0",
        "$bt$", "0", "$nm$", "0", "$md$", "0", "$sw$", "0", "$wx$", "5", "$wy$", "5", "$wc$", "0", "$wt$", "75",
        "$bm$", "0", "$fn$", "Tahoma", "$cs$", "0", "$w$", "400", "$z$", "16", "$txm$", "two", "lines", "$txe$",
        "$grk$", "0", "$lik$", "0", "$shk$", "0", "$ark$", "1", "$bgk$", "2", "$brk$", "3", "$chk$", "4", "$fak$",
        "5", "$sbk$", "6", "$stk$", "7", "$sek$", "8", "$tck$", "9", "$tsk$", "10", "$cv$", "1", "$bth$", "3",
        "$ban$", "30"});
    // Opened through the document itself because the text brings its own changed header, while the
    // `Open` helper is given a body alone.
    ASSERT_EQ(m_Doc.OpenDocumentText(text + body + "$end$\n"), 1) << m_Messages.LastText();
    auto* button = Definition<CShapePushButton>();
    ASSERT_TRUE(button);
    EXPECT_EQ(button->m_ComponentVersion, 1);
    const CHeldRecord& shared = *button->ComponentRecord();
    // The script font has no line in the file and takes the value of the normal font, Tahoma. The
    // three values after it are fixed ones: border 1, shadow 20, skin "Azure". They differ from
    // the 0 and 10 that `ComponentDefinition` writes for border and shadow, so they cannot come
    // from there.
    EXPECT_EQ(*shared.Find("$fan$"), "Tahoma");
    EXPECT_EQ(*shared.Find("$bo$"), "1");
    EXPECT_EQ(*shared.Find("$ds$"), "20");
    EXPECT_EQ(*shared.Find("$sk9$"), "Azure");
    EXPECT_EQ(*button->KindRecord()->Find("$it$"), "1");
    // Saved in today's form; the label keeps its two lines.
    const std::string saved = SaveTwice();
    EXPECT_NE(saved.find("$pbn$\r\n$it$\r\n1\r\n$n$\r\nb\r\n"), std::string::npos);
    EXPECT_NE(saved.find("$fn$\r\nTahoma\r\n$fan$\r\nTahoma\r\n"), std::string::npos);
    EXPECT_NE(saved.find("$txm$\r\ntwo\r\nlines\r\n$txe$\r\n"), std::string::npos);
    EXPECT_NE(saved.find("$cv$\r\n1\r\n$bth$\r\n3\r\n$ban$\r\n30\r\n$bo$\r\n1\r\n$ds$\r\n20\r\n$sk9$\r\nAzure\r\n"),
        std::string::npos);
}

// Runs the two versions on either side of a change through the same body. The file says Tahoma in
// both, and version 80 still ends up with Arial, so the font line is read there and then
// overruled.
TEST_F(ComponentRecordsTest, SlideShowsOfVersion80AndBeforeUseArialAndNoSound)
{
    // Before version 102 the shared lines come first; version 81 brought the
    // italic flag, the alignment and the sound mode.
    for (const int version : {80, 81}) {
        // Two characters take the place of the three of "113", so the header has "80" or "81" on
        // its version line and nothing else moves.
        std::string text = Header();
        text.replace(text.find("113"), 3, std::to_string(version));
        // "$na$" and "$l$" are in both versions. The three lines added for 81 end with sound mode
        // 2, a value other than the 0 that version 80 falls back to, so a reader that ignored the
        // line would be noticed.
        std::vector<std::string> own = {"$na$", "0", "$l$", "1"};
        if (version > 80)
            own.insert(own.end(), {"$it$", "0", "$ta$", "2", "$ss$", "2"});
        // The shared lines stop at "$ds$": neither version has "$fan$" or "$sk9$" here, and the
        // show's own lines follow at the end instead of standing first. Later versions may use
        // either order, which another test below covers.
        const std::string body = MovieRecord(1, 0) + Lines({"$ssh$", "$n$", "s", "$c$", "0", "$l$", "0", "$bt$",
            "0", "$nm$", "0", "$md$", "0", "$sw$", "0", "$wx$", "5", "$wy$", "5", "$wc$", "0", "$wt$", "75", "$bm$",
            "0", "$rx$", "-1", "$ry$", "-1", "$fn$", "Tahoma", "$cs$", "0", "$w$", "400", "$z$", "16", "$tx$", "",
            "$grk$", "0", "$lik$", "0", "$shk$", "0", "$ark$", "1", "$bgk$", "2", "$brk$", "3", "$chk$", "4", "$fak$",
            "5", "$sbk$", "6", "$stk$", "7", "$sek$", "8", "$tck$", "9", "$tsk$", "10", "$cv$", "0", "$bth$", "3",
            "$ban$", "30", "$bo$", "1", "$ds$", "20"}) + Lines(own);
        ASSERT_EQ(m_Doc.OpenDocumentText(text + body + "$end$\n"), 1) << version << ": " << m_Messages.LastText();
        auto* show = Definition<CShapeSlideShow>();
        ASSERT_TRUE(show) << version;
        // The same expected name serves both faces, because "$fan$" is not in the file and follows
        // whatever "$fn$" ends up as: Tahoma for 81, Arial for 80.
        const char* font = version > 80 ? "Tahoma" : "Arial";
        EXPECT_EQ(*show->ComponentRecord()->Find("$fn$"), font) << version;
        EXPECT_EQ(*show->ComponentRecord()->Find("$fan$"), font) << version;
        EXPECT_EQ(*show->KindRecord()->Find("$ss$"), version > 80 ? "2" : "0") << version;
    }
}

// The kinds that show text start with Arial for both faces, kept through a
// save and an open; the others start with none.
TEST_F(ComponentRecordsTest, NewComponentsThatShowTextStartWithArial)
{
    using Make = std::function<CShapeComponent*(const std::string&)>;
    // The constructors are wrapped in lambdas so that different classes fit one table. The combo
    // box is worth its case: it can be used as a `CShapeListBox` and yet starts without a face,
    // while the list box itself starts with Arial.
    const struct {
        const char* kind;
        Make make;
        const char* font;
    } cases[] = {
        {"push button", [](const std::string& n) { return new CShapePushButton(n); }, "Arial"},
        {"check box", [](const std::string& n) { return new CShapeCheckBox(n); }, "Arial"},
        {"list box", [](const std::string& n) { return new CShapeListBox(n); }, "Arial"},
        {"scroll pane", [](const std::string& n) { return new CShapeScrollPane(n); }, "Arial"},
        {"slide show", [](const std::string& n) { return new CShapeSlideShow(n); }, "Arial"},
        {"rich text editor", [](const std::string& n) { return new CShapeRichTextEditor(n); }, "Arial"},
        {"menu", [](const std::string& n) { return new CShapeMenu(n); }, "Arial"},
        {"tree", [](const std::string& n) { return new CShapeTree(n); }, "Arial"},
        {"combo box", [](const std::string& n) { return new CShapeComboBox(n); }, ""},
        {"knob", [](const std::string& n) { return new CShapeKnob(n); }, ""},
        {"media player", [](const std::string& n) { return new CShapeMediaPlayer(n); }, ""},
    };
    ASSERT_EQ(Open(MovieRecord(1, 0)), 1) << m_Messages.LastText();
    // The definitions go in one after the other, and the second loop looks them up by the same
    // number after the save and the open. The test therefore relies on their order in the file
    // being the order in which they were added.
    for (size_t i = 0; i < std::size(cases); ++i) {
        CShapeComponent* made = cases[i].make("c" + std::to_string(i));
        m_Doc.GetMovie()->AddShapeParent(made);
        // Setting another value first must not lose the faces.
        made->SetComponentValue("$z$", "12");
    }
    const std::string saved = Save();
    CZevDoc reopened;
    reopened.m_ComponentsLoaded = 1;
    reopened.m_Defaults.m_ObjectLibrary = 0;
    // The reopened document has to be the host while it is read, as in `SaveTwice`. Its movie is
    // looked at afterwards by the loop, so the host goes back to `m_Doc` only at the end.
    SetDocumentHost(&reopened);
    ASSERT_EQ(reopened.OpenDocumentText(saved), 1) << m_Messages.LastText();
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].kind);
        auto* component = dynamic_cast<CShapeComponent*>(reopened.GetMovie()->GetShapeParent(static_cast<int>(i)));
        ASSERT_NE(component, nullptr);
        // Both faces are checked through the reopened definition and not through the one that was
        // made, so a start value that lives in memory but is not written would fail here.
        EXPECT_EQ(component->ComponentValue("$fn$"), cases[i].font);
        EXPECT_EQ(component->ComponentValue("$fan$"), cases[i].font);
    }
    SetDocumentHost(&m_Doc);
}

TEST_F(ComponentRecordsTest, SlideShowAndPlayerWithTheSharedLinesFirst)
{
    // From version 102 the record may start with the definition's block.
    std::string show = ComponentDefinition("$ssh$", {});
    // "$sk9$" and "Azure" with their line ends are 6 + 6 = 12 characters, so adding 12 to the
    // place of the match lands right behind the shared block. The show's own lines then follow it,
    // the reverse of what `ComponentDefinition` builds by itself.
    show.insert(show.find("$sk9$\nAzure\n") + 12, Lines({"$na$", "0", "$l$", "1", "$it$", "0", "$ta$", "1", "$ss$",
        "0", "$dc$", "1", "$cb$", "2", "$bc$", "3", "$c1$", "4", "$c2$", "5", "$c3$", "6", "$uf$", "0"}));
    ASSERT_EQ(Open(MovieRecord(1, 0) + show), 1) << m_Messages.LastText();
    auto* slides = Definition<CShapeSlideShow>();
    ASSERT_TRUE(slides);
    EXPECT_EQ(slides->Name(), "c1");
    EXPECT_EQ(*slides->KindRecord()->Find("$l$"), "1");
    // Written with its own lines first.
    EXPECT_NE(SaveTwice().find("$ssh$\r\n$na$\r\n0\r\n$l$\r\n1\r\n"), std::string::npos);
}

std::string Slide(const std::string& image)
{
    // A slide's lines are told apart by their order as well as by their tags: "$tt$" stands here
    // twice, once after "$sm$" and once after "$to$". Moving a line changes which value it is read
    // as.
    return Lines({"$shp$", "$em$", "1", "$tr$", "0x4013ff40", "$sm$", "2", "$tt$", "1", "$it$", "4", "$to$", "0",
        "$tt$", "1", "$ei$", "0", "$es$", "1", "$im$", image, "$au$", "", "$bg$", "0", "$lab$", "", "$ot1$", "4",
        "$ot2$", "0", "$hyp$", "", "$tar$", ""});
}

std::string Overlay(const std::string& text)
{
    // The show's script test further down gives these lines their meaning: "$l$" is the left edge,
    // "$t$" the distance from the top or, with "$ra$" 1, from the bottom, "$r$" the corner radius,
    // "$h$" the height, "$bg$" the fill and "$bo$" the line colour.
    return Lines({"$toi$", "$l$", "1", "$t$", "2", "$r$", "3", "$h$", "4", "$ra$", "0", "$tx$", text, "$ur$", "",
        "$bg$", "0", "$bo$", "0"});
}

std::string PlayerItem(const std::string& file)
{
    // The overlay timing closes the item: "$ot1$" is the duration and "$ot2$" the transition time.
    // `PlayItem` near the end builds the same record with these values open to the caller.
    return Lines({"$pli$", "$la$", "clip", "$fi$", file, "$fd$", "0", "$sm$", "2", "$tt$", "1", "$ot1$", "5", "$ot2$",
        "0"});
}

std::string Transition(const std::string& name)
{
    // "$num$" counts the name and value pairs that follow it, here the one pair "speed" and 2. The
    // pairs have no tags of their own, so the count is what tells the reader where the record
    // ends.
    return Lines({"$th5$", "$id$", "3", "$n$", name, "$num$", "1", "speed", "2"});
}

// Tag and value in turn, and the positions matter: the loop test further down changes element 3,
// the value of "$l$", to get a looping show. Lines added before it would make that test change
// something else.
const std::vector<std::string> kSlideShowLines = {"$na$", "1", "$l$", "0", "$it$", "0", "$ta$", "1", "$ss$", "0",
    "$dc$", "1", "$cb$", "2", "$bc$", "3", "$c1$", "4", "$c2$", "5", "$c3$", "6", "$uf$", "0"};
// Values that differ from one another where they can, so that a swapped line shows in a script.
// `PlayerLines` replaces single values by their tag and relies on tags standing at the even
// positions.
const std::vector<std::string> kPlayerLines = {"$st$", "iSilver", "$r$", "2", "$sb$", "0", "$sd$", "7", "$ft$", "3",
    "$av$", "70", "$sm$", "3", "$dc$", "1", "$cb$", "2", "$bc$", "3", "$c1$", "4", "$c2$", "5", "$c3$", "6", "$it$",
    "0", "$uf$", "0"};

// Checks the parts of a show against the records around them: what comes before the first slide
// belongs to the show, and what comes after a slide belongs to that slide until the next one
// starts.
TEST_F(ComponentRecordsTest, SlidesKeepTheirOverlaysTransitionAndTheShowItsSkin)
{
    const std::string skin = Lines({"$ch5$", "$c$", "SlideShow", "$id$", "VCRControls", "$n$", "Dark", "$num$", "0"});
    // The second slide is followed by a transition, an overlay and another transition. The overlay
    // does not end the slide's turn: the later transition still reaches the slide and takes the
    // place of the earlier one.
    ASSERT_EQ(Open(MovieRecord(1, 0) + ComponentDefinition("$ssh$", kSlideShowLines) + DropShadow() + Slide("a.png") +
                   Overlay("one") + Overlay("two") + Slide("b.png") + Transition("first") + Overlay("three") +
                   Transition("second") + skin),
        1)
        << m_Messages.LastText();
    auto* show = Definition<CShapeSlideShow>();
    ASSERT_TRUE(show);
    ASSERT_EQ(show->GetSlideCount(), 2);
    EXPECT_EQ(show->m_Slides[0]->m_Overlays.size(), 2u);
    EXPECT_EQ(*show->m_Slides[0]->m_Overlays[1]->m_Record.Find("$tx$"), "two");
    ASSERT_EQ(show->m_Slides[1]->m_Overlays.size(), 1u);
    // The second transition replaced the first.
    ASSERT_TRUE(show->m_Slides[1]->GetHtml5Transition());
    EXPECT_EQ(*show->m_Slides[1]->GetHtml5Transition()->Record().Find("$n$"), "second");
    ASSERT_TRUE(show->GetHtml5Skin());
    // The drop shadow stood between the definition and the first slide, so it is in the show's own
    // list of filters and in no slide.
    EXPECT_EQ(show->EffectList(4).GetSize(), 1);

    // The filter with the definition; each slide with its transition, then
    // its overlays; the skin last.
    const std::string saved = SaveTwice();
    EXPECT_NE(saved.find(WithCrlf(DropShadow() + Slide("a.png") + Overlay("one") + Overlay("two") + Slide("b.png") +
                              Transition("second") + Overlay("three") + skin)),
        std::string::npos)
        << saved;
}

// Starts from a show that has both kinds of record, because deleting must take away what was read
// and not merely leave an empty object that still writes its tag.
TEST_F(ComponentRecordsTest, ADeletedSkinAndTransitionAreGoneFromTheSavedShow)
{
    const std::string skin = Lines({"$ch5$", "$c$", "SlideShow", "$id$", "VCRControls", "$n$", "Dark", "$num$", "0"});
    ASSERT_EQ(Open(MovieRecord(1, 0) + ComponentDefinition("$ssh$", kSlideShowLines) + Slide("a.png") +
                   Transition("first") + Slide("b.png") + Transition("second") + skin),
        1)
        << m_Messages.LastText();
    auto* show = Definition<CShapeSlideShow>();
    ASSERT_TRUE(show);
    ASSERT_EQ(show->GetSlideCount(), 2);
    EXPECT_TRUE(show->HasHtml5Skin());
    EXPECT_STREQ(show->GetHtml5SkinKind(), "SlideShow");
    // A kind without skins of this sort answers an empty name and not null, so the answer can be
    // compared as text without a check before it.
    EXPECT_STREQ(CShapeMediaPlayer().GetHtml5SkinKind(), "");
    EXPECT_TRUE(show->m_Slides[0]->HasHtml5Transition());
    EXPECT_TRUE(show->m_Slides[1]->HasHtml5Transition());

    // One slide keeps its transition on purpose. It shows that the deletion reaches the one slide
    // it is called on and that the writer decides for each slide whether there is a transition to
    // write.
    show->DeleteHtml5Skin();
    show->m_Slides[0]->DeleteHtml5Transition();
    EXPECT_FALSE(show->HasHtml5Skin());
    EXPECT_EQ(show->GetHtml5Skin(), nullptr);
    EXPECT_FALSE(show->m_Slides[0]->HasHtml5Transition());
    EXPECT_TRUE(show->m_Slides[1]->HasHtml5Transition());

    // Saved and opened again: only the second slide's transition is left.
    const std::string saved = SaveTwice();
    EXPECT_EQ(saved.find("$ch5$"), std::string::npos) << saved;
    // The word "first" occurs in the input solely as the name of the deleted transition, so its
    // absence proves that the record is gone along with its tag.
    EXPECT_EQ(saved.find("first"), std::string::npos) << saved;
    EXPECT_NE(saved.find(WithCrlf(Slide("a.png") + Slide("b.png") + Transition("second"))), std::string::npos) << saved;
}

TEST_F(ComponentRecordsTest, AnOverlayBelongsToThePartReadLast)
{
    // The overlays follow three different owners in turn: a player's item, and then an item read
    // while a slide show is the current definition. The texts name the owner expected, so a wrong
    // one can be read off the saved file.
    ASSERT_EQ(Open(MovieRecord(1, 0) + ComponentDefinition("$smp$", kPlayerLines, "player") + PlayerItem("a.mp4") +
                   Overlay("for the item") + ComponentDefinition("$ssh$", kSlideShowLines, "show") + Slide("s.png") +
                   PlayerItem("b.mp3") + Overlay("for nobody's item")),
        1)
        << m_Messages.LastText();
    auto* player = Definition<CShapeMediaPlayer>(0);
    auto* show = Definition<CShapeSlideShow>(1);
    ASSERT_TRUE(player && show);
    // The count is still one after "b.mp3" was read: an item after the show does not go back to
    // the player that was defined earlier, although that player could hold it.
    ASSERT_EQ(player->GetMediaItemCount(), 1);
    EXPECT_EQ(player->m_Items[0]->m_Overlays.size(), 1u);
    // A playlist item of a slide show is read and kept by nobody; the
    // overlay after it is its, not the slide's.
    ASSERT_EQ(show->GetSlideCount(), 1);
    EXPECT_TRUE(show->m_Slides[0]->m_Overlays.empty());
    const std::string saved = SaveTwice();
    EXPECT_NE(saved.find(WithCrlf(PlayerItem("a.mp4") + Overlay("for the item"))), std::string::npos);
    EXPECT_EQ(saved.find("for nobody"), std::string::npos);
}

std::string Entry(const char* tag, const std::string& label)
{
    // The value is made from the label, "Home" giving "Home-value", so a reader that mixes up the
    // two lines shows in the saved text.
    return Lines({tag, "$n$", label, "$v$", label + "-value"});
}

std::string Popup(const char* tag, int orientation)
{
    // The tag decides which popup this is: "$mpb$" opens a menu's main popup and "$spb$" a
    // sub-menu. Entries that follow go to the popup opened last, until its own end tag, "$mpe$" or
    // "$spe$", closes it.
    return Lines({tag, "$or$", std::to_string(orientation), "$wi$", "100"});
}

// The player's style serves as its text for searching too. The test reads it through three ways
// in, the text getter, the skin getter and the movie-wide search, and then sees a change made
// through the setter arrive in the search and in the save.
TEST_F(ComponentRecordsTest, AMediaPlayerAnswersItsPlayerStyleAsItsPlayerText)
{
    ASSERT_EQ(Open(MovieRecord(1, 0) + ComponentDefinition("$smp$", kPlayerLines, "player")), 1)
        << m_Messages.LastText();
    auto* player = Definition<CShapeMediaPlayer>();
    ASSERT_TRUE(player);
    std::string text;
    player->GetMediaPlayerString(text);
    EXPECT_EQ(player->GetPlayerSkin(), "iSilver");
    EXPECT_EQ(text, "iSilver");

    player->SetPlayerSkin("Graphite");
    // Starts at 0 because the search reports through this argument: it is expected to be 1 once a
    // player with the wanted text was met.
    int found = 0;
    m_Doc.GetMovie()->FindMediaPlayerText("Graphite", found);
    EXPECT_EQ(found, 1);
    const std::string saved = SaveTwice();
    EXPECT_NE(saved.find("$smp$\r\n$st$\r\nGraphite\r\n"), std::string::npos) << saved;
}

// A play-list file and a slide picture are looked for as the pictures are:
// an address stays, the alternate folder comes first, then the user's
// choice; a refusal marks the item or slide missing and keeps its path.
TEST_F(ComponentRecordsTest, PlayListFilesAndSlidePicturesAreLookedFor)
{
    // The folder is emptied first, so files from an earlier run cannot make a lookup succeed.
    const std::filesystem::path media = platform::TempFolder() / "player-items";
    std::filesystem::remove_all(media);
    std::filesystem::create_directories(media);
    std::ofstream(media / "moved.mp4") << "mp4";
    // The five items take the five ways through the lookup: two addresses, one of them with
    // "HTTPS" in capitals, a file found in the alternate folder, one the user finds and one the
    // user gives up on. The two slides repeat the first and the last way for pictures.
    ASSERT_EQ(Open(MovieRecord(1, 0) + ComponentDefinition("$smp$", kPlayerLines, "player") +
                   PlayerItem("http://example.com/a.mp4") + PlayerItem("HTTPS://example.com/b.mp4") +
                   PlayerItem("C:\\gone\\moved.mp4") + PlayerItem("img\\lost.mp4") + PlayerItem("img\\refused.mp4") +
                   ComponentDefinition("$ssh$", kSlideShowLines, "show") + Slide("http://example.com/s.png") +
                   Slide("img\\refused.png")),
        1)
        << m_Messages.LastText();
    // Set after the open, since the lookups are started by hand below through `CheckFile` and
    // `CheckImageFile`.
    m_Doc.m_AlternateFolder = platform::StoredFolderOf(media);
    std::vector<std::string> asked;
    // Stands in for the user: true with `chosen` filled in is an answer, false a refusal. It holds
    // `asked` by reference, a local of this test, while the document outlives the test body, so it
    // is taken off again before the end.
    m_Doc.m_MissingFileDialog = [&](const std::string& message, const std::string&, std::string& chosen,
                                    CDocumentHost::MissingFileKind) {
        asked.push_back(message);
        if (message.find("lost.mp4") == std::string::npos)
            return false;
        chosen = "/chosen/lost.mp4";
        return true;
    };
    auto* player = Definition<CShapeMediaPlayer>();
    auto* show = Definition<CShapeSlideShow>(1);
    ASSERT_TRUE(player && show);
    ASSERT_EQ(player->GetPlayItemCount(), 5);
    ASSERT_EQ(show->GetSlideCount(), 2);
    // In the order of the items: two addresses that need no file, the file found by its name in
    // the alternate folder, the one chosen, and the one refused. A 0 means that the item still has
    // no file.
    const int expected[] = {1, 1, 1, 1, 0};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(player->GetPlayItem(i)->CheckFile(m_Doc), expected[i]) << i;
    EXPECT_EQ(show->m_Slides[0]->CheckImageFile(m_Doc), 1);
    EXPECT_EQ(show->m_Slides[1]->CheckImageFile(m_Doc), 0);

    EXPECT_EQ(player->GetPlayItem(0)->GetFile(), "http://example.com/a.mp4");
    EXPECT_EQ(player->GetPlayItem(1)->GetFile(), "HTTPS://example.com/b.mp4");
    // The old folder "gone" must have left the path. The alternate folder is searched by the bare
    // file name, "moved.mp4", without the drive and folder that were stored.
    const std::string moved = player->GetPlayItem(2)->GetFile();
    EXPECT_NE(moved.find("moved.mp4"), std::string::npos);
    EXPECT_EQ(moved.find("gone"), std::string::npos) << moved;
    EXPECT_EQ(player->GetPlayItem(3)->GetFile(), "/chosen/lost.mp4");
    EXPECT_EQ(player->GetPlayItem(4)->GetFile(), "img\\refused.mp4");
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(player->GetPlayItem(i)->m_FileMissing, 0) << i;
    EXPECT_EQ(player->GetPlayItem(4)->m_FileMissing, 1);
    EXPECT_EQ(show->m_Slides[0]->m_ImageMissing, 0);
    EXPECT_EQ(show->m_Slides[1]->m_ImageMissing, 1);
    EXPECT_EQ(show->m_Slides[1]->GetImageFile(), "img\\refused.png");
    EXPECT_EQ(show->m_Slides[1]->Clone()->m_ImageMissing, 0) << "the mark is not copied";
    // Three questions for seven names: "lost.mp4", "refused.mp4" and "refused.png". The addresses
    // and the file in the alternate folder were settled without asking.
    ASSERT_EQ(asked.size(), 3u);
    // Searching backwards from position 0 can match at the start alone, so this checks how the
    // message begins. Items say "media file" and slides "image file".
    EXPECT_EQ(asked[1].rfind("Can't find media file  ", 0), 0u) << asked[1];
    EXPECT_EQ(asked[2].rfind("Can't find image file  ", 0), 0u) << asked[2];

    // The paths found are the ones saved.
    m_Doc.m_MissingFileDialog = nullptr;
    // Saved with the dialog gone. The chosen path has replaced the stored one, so the next open of
    // this text has a different name to look for.
    const std::string saved = SaveTwice();
    EXPECT_NE(saved.find("$fi$\r\n/chosen/lost.mp4\r\n"), std::string::npos);
    EXPECT_EQ(saved.find("gone"), std::string::npos);
    std::filesystem::remove_all(media);
}

// Opening a document from its file looks for what its slide shows and
// players name: an address never, a file beside the document stays, a
// missing file is asked for once however many items name it, and a file
// in the folder the user's answer made the alternate one is taken
// unasked. Saved and opened again, only the still missing file is asked
// for; with nobody to ask it is only marked, and nothing is told.
TEST_F(ComponentRecordsTest, OpeningADocumentLooksForTheFilesOfItsShowsAndPlayers)
{
    namespace fs = std::filesystem;
    // The folder is the document's own here, unlike in the test before: "media" lies beside the
    // document and is found from the stored relative path, while "elsewhere" is known to nobody
    // until the dialog answers.
    const fs::path folder = platform::TempFolder() / "referenced-files";
    fs::remove_all(folder);
    fs::create_directories(folder / "media");
    fs::create_directories(folder / "elsewhere");
    std::ofstream(folder / "media" / "here.mp4") << "mp4";
    std::ofstream(folder / "elsewhere" / "moved.mp4") << "mp4";
    std::ofstream(folder / "elsewhere" / "chosen.png") << "png";
    const fs::path path = folder / "show.zev";
    // The show stands before the player on purpose. Its lost picture is asked for first, and the
    // answer sets the alternate folder in which "moved.mp4" is then found. With the player first,
    // "moved.mp4" would be looked for before that folder was known.
    std::ofstream(path, std::ios::binary)
        << Header() + MovieRecord(1, 0) + ComponentDefinition("$ssh$", kSlideShowLines, "show") +
            Slide("pics\\lost.png") + ComponentDefinition("$smp$", kPlayerLines, "player") +
            PlayerItem("http://example.com/a.mp4") + PlayerItem("media\\here.mp4") + PlayerItem("media\\gone.mp4") +
            PlayerItem("media\\moved.mp4") + PlayerItem("media\\gone.mp4") + "$end$\n";

    std::vector<std::string> asked;
    m_Doc.m_MissingFileDialog = [&](const std::string& message, const std::string&, std::string& chosen,
                                    CDocumentHost::MissingFileKind) {
        // Each message is kept even when the answer is a refusal, so the counts below measure how
        // often the user would have been disturbed and not how often a file was found.
        asked.push_back(message);
        if (message.find("lost.png") == std::string::npos)
            return false;
        // As "Look here first" in the dialog does.
        m_Doc.m_AlternateFolder = platform::StoredFolderOf(folder / "elsewhere");
        // The chosen file has another name than the one that was missing. The slide must take over
        // the whole path and not just the new folder with the old name.
        chosen = platform::StoredFolderOf(folder / "elsewhere") + "\\chosen.png";
        return true;
    };
    ASSERT_EQ(m_Doc.OnOpenDocument(path), 1) << m_Messages.LastText();
    // One question for the picture and one for "gone.mp4", although two items name that file.
    // "moved.mp4" raises none, since the first answer led to it.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].rfind("Can't find image file  ", 0), 0u) << asked[0];
    EXPECT_EQ(asked[1].rfind("Can't find media file  ", 0), 0u) << asked[1];
    EXPECT_NE(asked[1].find("gone.mp4"), std::string::npos) << asked[1];

    // Called three times, so it looks the definitions up anew on each call: an open replaces the
    // movie, and pointers from the call before would be stale. An ASSERT in here leaves the lambda
    // and not the test, and `when` tells which of the calls failed.
    const auto check = [&](const char* when, const std::vector<int>& missing) {
        auto* show = First<CShapeSlideShow>();
        auto* player = First<CShapeMediaPlayer>();
        ASSERT_TRUE(show && player) << when;
        ASSERT_EQ(player->GetPlayItemCount(), 5) << when;
        EXPECT_EQ(show->m_Slides[0]->m_ImageMissing, 0) << when;
        EXPECT_NE(show->m_Slides[0]->GetImageFile().find("chosen.png"), std::string::npos) << when;
        EXPECT_EQ(player->GetPlayItem(0)->GetFile(), "http://example.com/a.mp4") << when;
        // A file found beside the document keeps its stored relative spelling, and so does the
        // missing one after it. Turning them into full paths would tie the document to this
        // folder.
        EXPECT_EQ(player->GetPlayItem(1)->GetFile(), "media\\here.mp4") << when;
        EXPECT_EQ(player->GetPlayItem(2)->GetFile(), "media\\gone.mp4") << when;
        EXPECT_NE(player->GetPlayItem(3)->GetFile().find("elsewhere"), std::string::npos)
            << when << ": " << player->GetPlayItem(3)->GetFile();
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(player->GetPlayItem(i)->m_FileMissing, missing[static_cast<size_t>(i)]) << when << " " << i;
    };
    // Items 2 and 4 both name "gone.mp4". The question comes once, but the mark must be on both.
    check("opened", {0, 0, 1, 0, 1});

    // Saved over the same file, so the document keeps its folder and "media\\here.mp4" still lies
    // beside it for the next open.
    ASSERT_EQ(m_Doc.OnSaveDocument(path), 1);
    asked.clear();
    ASSERT_EQ(m_Doc.OnOpenDocument(path), 1) << m_Messages.LastText();
    ASSERT_EQ(asked.size(), 1u) << "only the file still missing, once";
    EXPECT_NE(asked[0].find("gone.mp4"), std::string::npos) << asked[0];
    check("saved and opened again", {0, 0, 1, 0, 1});

    m_Doc.m_MissingFileDialog = nullptr;
    // Counts the messages before the open because the list may already hold some. What matters is
    // that the open adds none when there is no dialog to ask with.
    const size_t told = m_Messages.shown.size();
    ASSERT_EQ(m_Doc.OnOpenDocument(path), 1) << m_Messages.LastText();
    EXPECT_EQ(m_Messages.shown.size(), told) << m_Messages.LastText();
    check("opened with nobody to ask", {0, 0, 1, 0, 1});
    fs::remove_all(folder);
}

TEST_F(ComponentRecordsTest, MenuPopupsNestThroughTheirEntries)
{
    // "More" is the entry with a sub-menu, and the popup after it becomes that entry's own.
    // "$spe$" makes the main popup current again, so "Last" is the third entry of the main popup
    // and not the third of the sub-menu.
    const std::string menu = Popup("$mpb$", 0) + Entry("$mti$", "Home") + Entry("$mpi$", "More") +
        Popup("$spb$", 1) + Entry("$mti$", "Help") + Entry("$mti$", "About") + "$spe$\n" + Entry("$mti$", "Last") +
        "$mpe$\n";
    ASSERT_EQ(Open(MovieRecord(1, 0) + ComponentDefinition("$smu$", {"$it$", "0", "$ih$", "30"}) + menu), 1)
        << m_Messages.LastText();
    auto* shape = Definition<CShapeMenu>();
    ASSERT_TRUE(shape && shape->GetMainPopup());
    CMenuPopup& main = *shape->GetMainPopup();
    // Home, More and Last. A count of 5 would mean that Help and About were put into the main
    // popup as well.
    ASSERT_EQ(main.GetItemCount(), 3);
    EXPECT_EQ(*main.GetItemAt(2)->m_Record.Find("$n$"), "Last");
    ASSERT_TRUE(main.GetItemAt(1)->GetPopup());
    EXPECT_EQ(main.GetItemAt(1)->GetPopup()->GetItemCount(), 2);
    EXPECT_EQ(main.GetItemAt(0)->GetPopup(), nullptr);
    EXPECT_NE(SaveTwice().find(WithCrlf(menu)), std::string::npos);
}

// A "$mti$" entry is plain text and cannot hold a popup. The sub-menu after it is still read to
// its end, so that its own entries do not fall into the main popup, and is then dropped together
// with "Lost".
TEST_F(ComponentRecordsTest, ASubMenuAfterATextEntryBelongsToNobody)
{
    ASSERT_EQ(Open(MovieRecord(1, 0) + ComponentDefinition("$smu$", {"$it$", "0", "$ih$", "30"}) + Popup("$mpb$", 0) +
                   Entry("$mti$", "Home") + Popup("$spb$", 1) + Entry("$mti$", "Lost") + "$spe$\n" +
                   Entry("$mti$", "Next") + "$mpe$\n"),
        1)
        << m_Messages.LastText();
    auto* shape = Definition<CShapeMenu>();
    ASSERT_TRUE(shape && shape->GetMainPopup());
    // After "$spe$" the main popup was current again.
    EXPECT_EQ(shape->GetMainPopup()->GetItemCount(), 2);
    EXPECT_EQ(SaveTwice().find("Lost"), std::string::npos);
}

std::string TreeItem(const std::string& label)
{
    // The value is the label with a 1 behind it. There is no end tag here: a test adds "$tce$"
    // itself, which is how it decides between children and siblings.
    return Lines({"$tci$", "$n$", label, "$v$", label + "1"});
}

TEST_F(ComponentRecordsTest, TreeItemsNestAndTheRootLineIsCounted)
{
    // Each "$tci$" opens a child of the item that is still open and each "$tce$" closes one. A is
    // closed at once, B stays open for C, and the last two "$tce$" close B and the root, so the
    // root has the children A and B and C lies under B.
    const std::string tree = Lines({"$trb$"}) + TreeItem("root") + TreeItem("A") + "$tce$\n" + TreeItem("B") +
        TreeItem("C") + "$tce$\n$tce$\n$tce$\n$tre$\n";
    // The text goes on with one more "$tce$" and "$tre$" after the tree was closed. The open still
    // succeeds and the saved tree is unchanged, so end tags with nothing left to close do no harm.
    ASSERT_EQ(Open(MovieRecord(1, 0) + ComponentDefinition("$ste$", {"$it$", "0"}) + tree + Lines({"$tce$", "$tre$"})),
        1)
        << m_Messages.LastText();
    auto* shape = Definition<CShapeTree>();
    ASSERT_TRUE(shape && shape->GetTreeRoot());
    CTreeComponentTreeItem& root = *shape->GetTreeRoot();
    EXPECT_EQ(*root.m_Record.Find("$n$"), "root");
    ASSERT_EQ(root.GetChildCount(), 2);
    ASSERT_EQ(root.GetChildAt(1)->GetChildCount(), 1);
    // The link upwards is checked as well as the one downwards, since reading relies on it: a
    // "$tce$" has to find the way back from an item to its parent.
    EXPECT_EQ(root.GetChildAt(1)->GetChildAt(0)->GetParentItem(), root.GetChildAt(1));
    EXPECT_NE(SaveTwice().find(WithCrlf(tree)), std::string::npos);
}

// A copy keeps the whole hierarchy; a copy of a tree read without its
// "$trb$" block starts from a root of its own, so it is saved with one.
TEST_F(ComponentRecordsTest, ACopiedTreeHasARoot)
{
    const std::string tree = Lines({"$trb$"}) + TreeItem("root") + TreeItem("A") + "$tce$\n$tce$\n$tre$\n";
    ASSERT_EQ(Open(MovieRecord(1, 0) + ComponentDefinition("$ste$", {"$it$", "1"}) + tree +
                   ComponentDefinition("$ste$", {"$it$", "0"}, "bare")),
        1)
        << m_Messages.LastText();
    auto* full = Definition<CShapeTree>(0);
    auto* bare = Definition<CShapeTree>(1);
    ASSERT_TRUE(full && bare);
    // A definition without a "$trb$" block has no root at all, and code that uses `GetTreeRoot`
    // must expect null. A copy differs from its original here, as the second half shows.
    ASSERT_EQ(bare->GetTreeRoot(), nullptr);

    // The copy does not join the movie, so the test owns it and the unique_ptr frees it.
    std::unique_ptr<CShapeParent> copy(full->DuplicateWithName("copy"));
    auto* tree1 = dynamic_cast<CShapeTree*>(copy.get());
    ASSERT_TRUE(tree1 && tree1->GetTreeRoot());
    EXPECT_EQ(tree1->GetTreeRoot()->GetLabel(), "root");
    ASSERT_EQ(tree1->GetTreeRoot()->GetChildCount(), 1);
    EXPECT_EQ(tree1->GetTreeRoot()->GetChildAt(0)->GetLabel(), "A");
    EXPECT_EQ(tree1->GetItalic(), 1);

    std::unique_ptr<CShapeParent> copy2(bare->Duplicate());
    auto* tree2 = dynamic_cast<CShapeTree*>(copy2.get());
    ASSERT_TRUE(tree2 && tree2->GetTreeRoot());
    // The root that a copy makes for itself has the label "root label" and the id "0". The id is a
    // text like other ids, not a number.
    EXPECT_EQ(tree2->GetTreeRoot()->GetLabel(), "root label");
    EXPECT_EQ(tree2->GetTreeRoot()->GetId(), "0");
    EXPECT_EQ(tree2->GetTreeRoot()->GetChildCount(), 0);
}

// The XML the published tree reads: one line per opening and closing, CR LF
// after each; backslashes, double quotes and apostrophes escaped for the
// script, the markup characters as entities.
TEST(TreeItemXml, NestsTheChildrenAndEscapesTheirTexts)
{
    auto item = [](const std::string& label, const std::string& id) {
        auto made = std::make_unique<CTreeComponentTreeItem>();
        made->SetLabelAndId(label, id);
        return made;
    };
    CTreeComponentTreeItem root;
    root.SetLabelAndId("Fruit", "0");
    root.AddChild(item("Apple", "1"));
    root.AddChild(item("Pear's", "2"));
    root.GetChildAt(0)->AddChild(item("a\\'b \"<&>\"", "x\\y"));
    // Text already in the string must stay: the writer appends, so a caller can build a larger
    // script around the XML.
    std::string xml = "kept ";
    root.WriteXml(xml);
    // The label a\'b "<&>" shows both layers of escaping. The backslash is doubled, the apostrophe
    // and the quotes get one in front, and the three markup characters become entities. The
    // backslashes that the escaping adds must not be doubled in turn, nor the ampersands of the
    // new entities replaced again.
    EXPECT_EQ(xml, "kept <item label='Fruit' id='0'>\r\n"
                   "<item label='Apple' id='1'>\r\n"
                   "<item label='a\\\\\\'b \\\"&lt;&amp;&gt;\\\"' id='x\\\\y'>\r\n"
                   "</item>\r\n"
                   "</item>\r\n"
                   "<item label='Pear\\'s' id='2'>\r\n"
                   "</item>\r\n"
                   "</item>\r\n");
}

TEST_F(ComponentRecordsTest, ParametersStayWithClipsAndComponentsOnly)
{
    // The two parameters take the two forms a description can have: "$hm$" to "$hme$" for several
    // lines, and "$h$" for one line, here empty. The numeric one also has a lower and an upper
    // limit.
    const std::string parameters = Lines({"$npm$", "$n$", "speed", "$hm$", "how fast", "in pixels", "$hme$", "$v$",
        "5", "$mn$", "0", "$mx$", "10", "$tpn$", "$n$", "item", "$h$", "", "$v$", "value"});
    // A parameter belongs to the definition before it if that is a clip or a component. The "lost"
    // one follows a plain shape and is read and dropped. The clip's parameters stand before its
    // "$mc$", and the last one comes after the clip's timeline has ended and so belongs to the
    // list box.
    ASSERT_EQ(Open(MovieRecord(1, 1) + PlainShapeDefinition() + Lines({"$bpm$", "$n$", "lost", "$h$", "", "$v$", "0"}) +
                   Clip("spinner", 0) + parameters + "$mc$\n" + MovieRecord(2, 1) + KeyFrame("inside") + "$mce$\n" +
                   ComponentDefinition("$lbx$", {"$tbg$", "255", "$it$", "1", "$ms$", "1", "$ah$", "5"}) +
                   Lines({"$tpn$", "$n$", "first", "$h$", "", "$v$", "1"}) + KeyFrame("outer")),
        1)
        << m_Messages.LastText();
    // The plain shape is definition 0, so the clip is 1 and the list box 2. The definitions inside
    // a clip's timeline would be counted in that timeline and not here.
    auto* clip = Definition<CShapeSprite>(1);
    auto* list = Definition<CShapeListBox>(2);
    ASSERT_TRUE(clip && list);
    EXPECT_EQ(clip->GetParameterCount(), 2);
    EXPECT_EQ(list->GetParameterCount(), 1);
    const std::string saved = SaveTwice();
    EXPECT_NE(saved.find(WithCrlf(parameters)), std::string::npos) << saved;
    EXPECT_EQ(saved.find("lost"), std::string::npos);
}

TEST_F(ComponentRecordsTest, ContentPagesStayWithScrollPanesOnly)
{
    // The page's text is in the block form and holds markup, which must come back untouched: the
    // document format has no escaping of its own for it.
    const std::string page = Lines({"$cp$", "$bt$", "1", "$nt$", "2", "$du$", "3", "$ct$", "1", "$wd$", "200",
        "$ht$", "100", "$txm$", "<b>one</b>", "two", "$txe$"});
    ASSERT_EQ(Open(MovieRecord(1, 0) + ComponentDefinition("$spn$", {"$ip$", "", "$tbg$", "1", "$ww$", "1", "$cr$",
                       "0", "$it$", "0", "$mp$", "1", "$bt$", "1", "$ah$", "2", "$pc$", "3"}) + page +
                   ComponentDefinition("$pbn$", {"$it$", "0"}, "b") + page),
        1)
        << m_Messages.LastText();
    EXPECT_EQ(Definition<CShapeScrollPane>(0)->GetPageCount(), 1);
    const std::string saved = SaveTwice();
    // The same page was given twice, once after the scroll pane and once after a push button.
    // Searching again from one character past the first match proves that the button's page was
    // read but not written.
    const size_t first = saved.find(WithCrlf(page));
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(saved.find(WithCrlf(page), first + 1), std::string::npos);
}

// Records whose owner is missing, a component cut short, popups nested
// without end: each ends the read with a message naming the tag.
struct BrokenCase {
    // Goes into the test's name, so it is kept to letters, digits and underscores and is different
    // for each case.
    const char* name;
    std::string body;
    // A piece of the message to look for, not the whole of it: a tag for records without an owner,
    // and a longer phrase where the wording tells one fault from another.
    const char* named;
};

void PrintTo(const BrokenCase& broken, std::ostream* out)
{
    *out << broken.name;
}

class BrokenComponents : public ComponentRecordsTest, public ::testing::WithParamInterface<BrokenCase> {};

// A body that cannot be read must make the open answer 0 and also say why. The first message is
// the one checked, because it names the place where reading stopped.
TEST_P(BrokenComponents, EndTheReadWithAMessage)
{
    EXPECT_EQ(Open(GetParam().body), 0);
    ASSERT_FALSE(m_Messages.shown.empty());
    EXPECT_NE(m_Messages.shown[0].text.find(GetParam().named), std::string::npos) << m_Messages.shown[0].text;
}

std::string DeepMenu(int depth)
{
    // The popups are left open on purpose: each "$spb$" belongs to the entry before it, so `depth`
    // rounds give that many sub-menus inside one another below the main popup.
    std::string text = ComponentDefinition("$smu$", {"$it$", "0", "$ih$", "30"}) + Popup("$mpb$", 0);
    for (int i = 0; i < depth; ++i)
        text += Entry("$mpi$", "m") + Popup("$spb$", 1);
    return text;
}

// A menu without any popup, the starting point for the cases where an entry or an end tag comes
// while no popup is open.
const std::string kMenuLines = ComponentDefinition("$smu$", {"$it$", "0", "$ih$", "30"});

// Three groups of cases. Some records come where their owner is missing: no popup, no entry, no
// slide, or a key frame read in between, which ends the current definition. Others are cut short
// or have a tag in the wrong place. The last group has a value or a depth outside the limits: a
// flag of 2, or 300 popups inside one another.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenComponents,
    ::testing::Values(BrokenCase{"popup_end_without_popup", MovieRecord(1, 0) + kMenuLines + "$mpe$\n", "$mpe$"},
        BrokenCase{"entry_without_popup", MovieRecord(1, 0) + kMenuLines + Entry("$mti$", "x"), "$mti$"},
        BrokenCase{"sub_menu_without_entry", MovieRecord(1, 0) + kMenuLines + Popup("$spb$", 1), "$spb$"},
        // The entry before belongs to an earlier menu.
        BrokenCase{"sub_menu_of_an_earlier_menu",
            MovieRecord(1, 0) + kMenuLines + Popup("$mpb$", 0) + Entry("$mpi$", "x") + "$mpe$\n" +
                ComponentDefinition("$smu$", {"$it$", "0", "$ih$", "30"}, "m2") + Popup("$spb$", 1),
            "$spb$"},
        BrokenCase{"popup_after_a_key_frame", MovieRecord(1, 1) + kMenuLines + KeyFrame("a") + Popup("$mpb$", 0),
            "$mpb$"},
        BrokenCase{"slide_without_definition", MovieRecord(1, 1) + KeyFrame("a") + Slide("a.png"), "$shp$"},
        BrokenCase{"tree_without_definition", MovieRecord(1, 1) + KeyFrame("a") + Lines({"$trb$"}) + TreeItem("r"),
            "$trb$"},
        // A node's id line under another tag is named by the label's tag.
        BrokenCase{"tree_item_without_id",
            MovieRecord(1, 0) + ComponentDefinition("$ste$", {"$it$", "0"}) + Lines({"$trb$"}) + TreeItem("r") +
                Lines({"$tci$", "$n$", "a", "$w$", "a1"}),
            "expected $n$ in CTreeComponentTreeItem"},
        BrokenCase{"transition_without_slide",
            MovieRecord(1, 0) + ComponentDefinition("$ssh$", kSlideShowLines) + Transition("t"), "$th5$"},
        BrokenCase{"parameter_without_definition",
            MovieRecord(1, 1) + KeyFrame("a") + Lines({"$tpm$", "$n$", "x", "$h$", "", "$v$", "1"}), "$tpm$"},
        BrokenCase{"state_without_key_frame", MovieRecord(1, 0) + kMenuLines + ComponentState("$mns$"),
            "without its key frame"},
        BrokenCase{"component_cut_short", MovieRecord(1, 0) + Lines({"$pbn$", "$it$", "0", "$n$", "x", "$c$"}),
            "in CShapeParent"},
        BrokenCase{"bad_flag", MovieRecord(1, 0) + ComponentDefinition("$srt$", {"$it$", "2", "$cl1$", "1", "$cl2$",
            "2"}), "bad value for $it$ in CShapeRichTextEditor"},
        BrokenCase{"menus_nested_too_deep", MovieRecord(1, 0) + DeepMenu(300), "nested too deep"},
        // A text or description line that is neither of its two tags.
        BrokenCase{"parameter_without_description",
            MovieRecord(1, 0) + kMenuLines + Lines({"$tpm$", "$n$", "x", "$v$", "1"}),
            "expected $hm$ or $hme$ in CParameter"},
        BrokenCase{"component_without_text",
            [] {
                // "$tx$" is replaced by a tag of the same length that is neither of the two the
                // reader accepts at this point. The lambda is called on the spot because the
                // change needs statements and a case takes an expression.
                std::string text = MovieRecord(1, 0) + ComponentDefinition("$pbn$", {"$it$", "0"});
                text.replace(text.find("$tx$"), 4, "$tt$");
                return text;
            }(),
            "expected $tx$ or $txm$ in CShapeComponent"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return std::string(info.param.name); });

// A number line holding other text: read as far as its digits go and saved
// as that number, as a file holding the number itself.
TEST_F(ComponentRecordsTest, NumberLinesReadAsFarAsTheirDigitsGo)
{
    // The bodies up to `placed` are correct documents. The cases below spoil one line in one of
    // them at a time, so a difference between two saves can come from that line alone.
    const std::string menu = MovieRecord(1, 0) + kMenuLines + Popup("$mpb$", 0) + Entry("$mpi$", "m") + "$mpe$\n";
    const std::string player = MovieRecord(1, 0) + ComponentDefinition("$smp$", kPlayerLines, "player") +
        PlayerItem("a.mp4");
    const std::string slider =
        MovieRecord(1, 0) + ComponentDefinition("$sdr$", {"$hz$", "1", "$ma$", "100", "$mi$", "0", "$st$", "7"});
    const std::string spectrum = MovieRecord(1, 0) + ComponentDefinition("$ssz$",
        {"$sba$", "0", "$agl$", "1", "$bct$", "0", "$pct$", "0", "$cl1$", "8421504", "$cl2$", "8421504"});
    const std::string richText =
        MovieRecord(1, 0) + ComponentDefinition("$srt$", {"$it$", "0", "$cl1$", "8256", "$cl2$", "15792383"});
    const std::string dates = MovieRecord(1, 0) + ComponentDefinition("$sdc$", {"$cl1$", "8256", "$cl2$", "1"});
    const std::string show =
        MovieRecord(1, 0) + ComponentDefinition("$ssh$", kSlideShowLines) + Slide("a.png") + Overlay("hi");
    const std::string list = MovieRecord(1, 0) +
        ComponentDefinition("$lbx$", {"$tbg$", "255", "$it$", "1", "$ms$", "1", "$ah$", "5"});
    const std::string pane = MovieRecord(1, 0) +
        ComponentDefinition("$spn$", {"$ip$", "", "$tbg$", "1", "$ww$", "1", "$cr$", "0", "$it$", "0", "$mp$", "1",
                                         "$bt$", "1", "$ah$", "2", "$pc$", "3"}) +
        Lines({"$cp$", "$bt$", "1", "$nt$", "2", "$du$", "3", "$ct$", "1", "$wd$", "200", "$ht$", "100", "$txm$",
            "one", "$txe$"});
    const std::string placed = MovieRecord(1, 1) + kMenuLines + KeyFrameWith(1) + ComponentState("$mns$");
    // The first value line of the tag set to `value`.
    auto with = [](std::string body, const std::string& tag, const std::string& value) {
        // Finds the first line that is the tag and replaces the line after it. In `show` a tag
        // such as "$tt$" occurs more than once, and the first occurrence is the one changed. The
        // tag has to be in the body, since the place is computed from the match without a check.
        const size_t line = body.find(tag + "\n") + tag.size() + 1;
        return body.replace(line, body.find('\n', line) - line, value);
    };
    // The body, the tag, the line as the file has it and the number it stands for.
    const std::tuple<std::string, std::string, std::string, std::string> cases[] = {
        {slider, "$ma$", "abc", "0"}, {slider, "$mi$", "12px", "12"}, {slider, "$st$", "-3.7", "-3"},
        {player, "$av$", "loud", "0"}, {player, "$dc$", "red", "0"}, {player, "$ot1$", "5s", "5"},
        {menu, "$ih$", "tall", "0"}, {menu, "$wi$", "wide", "0"}, {menu, "$or$", "1a", "1"},
        {slider, "$z$", "big", "0"}, {slider, "$w$", "700 bold", "700"},
        {spectrum, "$bct$", "abc", "0"}, {spectrum, "$pct$", "-5%", "-5"}, {spectrum, "$cl1$", "grey", "0"},
        {spectrum, "$cl2$", "255 ", "255"}, {richText, "$cl1$", "dark", "0"}, {richText, "$cl2$", "9z", "9"},
        {dates, "$cl1$", "x", "0"}, {dates, "$cl2$", "77 light", "77"},
        {show, "$ss$", "fast", "0"}, {show, "$c1$", "12 blue", "12"}, {show, "$sm$", "1abc", "1"},
        {show, "$tt$", "3 s", "3"}, {show, "$es$", "no", "0"}, {show, "$bg$", "white", "0"},
        {show, "$ot1$", "6s", "6"}, {show, "$t$", "+40", "40"}, {show, "$ra$", "1 up", "1"},
        {list, "$tbg$", "pale", "0"}, {list, "$ah$", "4x", "4"}, {pane, "$pc$", "dark", "0"},
        {pane, "$ct$", "2 kinds", "2"}, {pane, "$wd$", "200px", "200"}, {pane, "$du$", "2.5 s", "2.5"},
        {pane, "$du$", "slow", "0"},
        {placed, "$wd$", "wide", "0"}, {placed, "$ht$", "20.5px", "20.5"},
        // Flags too: a line that reads as 0 or 1 is saved as that digit.
        {list, "$it$", "x", "0"}, {list, "$ms$", "1 yes", "1"}, {pane, "$ww$", "01", "1"},
        {richText, "$it$", "no", "0"}};
    // Each case is opened twice, first with the plain number and then with the typed text, and the
    // two saves are compared. The test needs no knowledge of how a number is written that way. For
    // example "-3.7" in a whole-number line must save like "-3", and "2.5 s" in the duration like
    // "2.5".
    for (const auto& [body, tag, typed, number] : cases) {
        ASSERT_EQ(Open(with(body, tag, number)), 1) << m_Messages.LastText();
        const std::string expected = Save();
        ASSERT_EQ(Open(with(body, tag, typed)), 1) << tag << " " << typed << ": " << m_Messages.LastText();
        // Compares with `==` inside EXPECT_TRUE, so a failure prints the one line named here and
        // not two complete documents.
        EXPECT_TRUE(Save() == expected) << tag << " " << typed << " is not saved as " << number;
    }
}

TEST_F(ComponentRecordsTest, ADeepTreeIsReadSavedAndFreed)
{
    std::string tree = Lines({"$trb$"}) + TreeItem("root");
    // No item is closed, so each one lies inside the one before and the tree is 100001 levels
    // deep. Reading, writing and freeing must each get along without a stack frame for every
    // level. This is the opposite of the menus, where 300 levels are refused.
    for (int i = 0; i < 100000; ++i)
        tree += TreeItem("n");
    ASSERT_EQ(Open(MovieRecord(1, 0) + ComponentDefinition("$ste$", {"$it$", "0"}) + tree), 1) << m_Messages.LastText();
    const std::string saved = Save();
    // The input has no "$tre$". Finding one in the save shows that the writer got through all the
    // levels and closed the block itself.
    EXPECT_NE(saved.find("$tre$"), std::string::npos);
}

// jQuery widgets: a toolbar holding a button, and a text beside it.
std::string BlockLines(const std::string& name, int level = 0)
{
    // The part of a definition that widgets, placed files and HTML elements share. `level` goes
    // into "$l$", which decides the order in which a save writes the definitions.
    return Lines({"$n$", name, "$c$", "0", "$l$", std::to_string(level), "$bt$", "0", "$nm$", "0", "$md$", "-1", "$sw$", "0", "$wx$",
        "5", "$wy$", "5", "$wc$", "0", "$wt$", "75", "$bm$", "0", "$rx$", "-1", "$ry$", "-1"});
}

std::string Widget(const char* tag, const std::string& name, const std::string& inToolbar, int level = 0)
{
    // `inToolbar` is the "$ti$" line, the flag that `IsToolbarItem` answers. The record ends with
    // "$num$" 2 and two pairs without tags, so a pair more or less needs the count changed with
    // it.
    return Lines({tag}) + BlockLines(name, level) +
        Lines({"$hs$", "0", "$oh$", "-1", "$dh$", "-1", "$us$", "-1", "$ul$", "0", "$os$", "-1", "$ol$", "0", "$ds$",
            "-1", "$dl$", "0", "$ha$", "0", "$id$", "", "$pu$", "0", "$nu$", "0", "$f$", "-1", "$z$", "18", "$tx$",
            "OK", "$ti$", inToolbar, "$ci$", "0", "$li$", "0", "$ni$", "0", "$num$", "2", "data-icon", "3",
            "data-mini", "false"});
}

std::string WidgetState(const char* tag, int definition, int group)
{
    // `group` is the "$gp$" line: -1 stands for directly on the key frame, and 0 for the first
    // group there. The definition index is the place in the file being read, which a save may
    // change.
    return Lines({tag, "$p$", std::to_string(definition), "$gp$", std::to_string(group), "$x$", "1", "$y$", "2",
        "$bc$", "255", "$fc$", "1", "$ot$", "1", "$oc$", "0", "$ba$", "0", "$oa$", "0", "$rx$", "-1", "$ry$", "-1",
        "$ea$", "0", "$sx$", "1", "$sy$", "1", "$cos$", "0", "$sin$", "0", "$w$", "80", "$h$", "30"});
}

TEST_F(ComponentRecordsTest, OldFadesInsideASymbolBlockOpen)
{
    std::string text = Widget("$jsx$", "label", "0");
    const std::string fades = Lines({"$fai$", "$nk$", "2", "$af$", "0", "$fao$", "$nk$", "3", "$af$", "1"});
    // "$hs$" is the first line after the shared block, so the fades land inside the widget's
    // record and not behind it. A fade behind the record would be an effect record of its own,
    // which another test below has refused at the save.
    text.insert(text.find("$hs$\n"), fades);
    ASSERT_EQ(Open(MovieRecord(1, 0) + text), 1) << m_Messages.LastText();
    auto* widget = First<CShapeJQueryText>();
    ASSERT_TRUE(widget);
    // A widget keeps no transitions: the document saves as one without them.
    EXPECT_EQ(widget->EffectList(0).GetSize(), 0);
    const std::string saved = SaveTwice();
    EXPECT_EQ(saved.find("$fai$"), std::string::npos);
    // A fade record cut short still fails the open, naming its class.
    text = Widget("$jsx$", "label", "0");
    // The "$af$" line is left out, so the reader meets the widget's "$hs$" where the rest of the
    // fade should be.
    text.insert(text.find("$hs$\n"), Lines({"$fai$", "$nk$", "x"}));
    EXPECT_EQ(Open(MovieRecord(1, 0) + text), 0);
}

TEST_F(ComponentRecordsTest, WidgetsInAToolbarComeBackInIt)
{
    const std::string toolbar = Lines({"$jst$"}) + BlockLines("bar") +
        Lines({"$ti$", "0", "$num$", "1", "data-position", "fixed"}) + CssSet("$css$", "fade");
    // The button is at level 2 and stands before the text, which is at level 1. That order is
    // legal in a file but not the one a save uses, so the button moves from place 1 to place 2.
    const std::string buttonRecord = Widget("$jsb$", "ok", "1", 2) + Lines({"$bplm$", "$pr$", "0", "$rl$", "1", "$ro$",
        "0", "$rv$", "0", "$ru$", "0", "$dv$", "0", "$du$", "0", "$dk$", "0"});
    const std::string text = Widget("$jsx$", "label", "0", 1);
    const std::string definitions = toolbar + buttonRecord + text;
    // The key frame announces two shapes although three states follow. The toolbar's "$ngi$" 1
    // says that it holds one child, the button with "$gp$" 0, and the text with "$gp$" -1 is the
    // key frame's second shape.
    const std::string frame = KeyFrameWith(2) +
        Lines({"$jqt$", "$w$", "300", "$h$", "44", "$x$", "0", "$y$", "0", "$p$", "0", "$gp$", "-1", "$ngi$", "1"}) +
        WidgetState("$jqb$", 1, 0) + WidgetState("$jqx$", 2, -1);
    ASSERT_EQ(Open(MovieRecord(1, 1) + definitions + frame), 1) << m_Messages.LastText();
    auto* bar = First<CShapeJQueryToolbar>();
    auto* button = First<CShapeJQueryButton>();
    ASSERT_TRUE(bar && button);
    EXPECT_EQ(bar->m_Parameters.GetValueCount(), 1);
    EXPECT_EQ(bar->EffectList(6).GetSize(), 1);
    EXPECT_EQ(button->GetActionCount(), 1);
    EXPECT_TRUE(button->IsToolbarItem());
    EXPECT_EQ(button->m_Z, 18);
    std::string name, value;
    // Index 1 is the second of the widget's pairs. Reading the last pair shows that the count was
    // followed to its end.
    ASSERT_TRUE(button->m_Parameters.GetNameValueAt(1, name, value));
    EXPECT_EQ(name + "=" + value, "data-mini=false");
    // The button is the toolbar record's child, not the key frame's.
    CVKeyFrame* key = m_Doc.GetMovie()->GetKeyFrame(0);
    ASSERT_TRUE(key);
    auto* group = dynamic_cast<CJQueryToolbarShapeGroup*>(key->GetShapeAt(0));
    ASSERT_TRUE(group);
    EXPECT_FLOAT_EQ(group->m_Width, 300.0f);
    ASSERT_EQ(group->GetChildCount(), 1);
    EXPECT_TRUE(dynamic_cast<CJQueryButtonByFrame*>(group->GetChildAt(0)));
    EXPECT_TRUE(dynamic_cast<CJQueryTextByFrame*>(key->GetShapeAt(1)));

    // Definitions are written in level order: the button's state names it
    // by its place then.
    const std::string saved = SaveTwice();
    EXPECT_NE(saved.find(WithCrlf(toolbar + text + buttonRecord)), std::string::npos) << saved;
    // The state was read with definition 1 and is written with 2, as the definitions now stand
    // bar, label, ok. Writing the old number would put the button's state on the text widget.
    EXPECT_NE(saved.find(WithCrlf(WidgetState("$jqb$", 2, 0))), std::string::npos) << saved;
}

TEST_F(ComponentRecordsTest, EffectsAKindDoesNotWriteRefuseTheSave)
{
    // A transition on a component, actions on a text widget: read, but the
    // save is refused by name rather than written without them.
    const std::pair<std::string, const char*> cases[] = {
        {ComponentDefinition("$pbn$", {"$it$", "0"}) + Lines({"$fai$", "$nk$", "2", "$af$", "0"}), "CShapePushButton"},
        {Widget("$jsx$", "label", "0") + Lines({"$bplm$", "$pr$", "0", "$rl$", "1", "$ro$", "0", "$rv$", "0", "$ru$",
             "0", "$dv$", "0", "$du$", "0", "$dk$", "0"}),
            "CShapeJQueryText"},
        {Lines({"$div$"}) + BlockLines("box") + Lines({"$h$", "<p>x</p>"}) + DropShadow(), "CShapeDiv"}};
    // Each body opens without an error, so nothing is lost before the save is asked for. Every
    // case gets a document of its own, so the problems of one save cannot appear in the next.
    for (const auto& [body, named] : cases) {
        CZevDoc doc;
        doc.m_ComponentsLoaded = 1;
        doc.m_Defaults.m_ObjectLibrary = 0;
        SetDocumentHost(&doc);
        ASSERT_EQ(doc.OpenDocumentText(Header() + MovieRecord(1, 0) + body + "$end$\n"), 1) << m_Messages.LastText();
        std::ostringstream out;
        std::vector<std::string> problems;
        // A refused save answers 0 and lists its reasons in `problems`. The class name has to be
        // in the first one, as it is what lets a user find the object that stands in the way.
        EXPECT_EQ(doc.WriteDocumentText(out, &problems), 0);
        ASSERT_FALSE(problems.empty());
        EXPECT_NE(problems.front().find(named), std::string::npos) << problems.front();
        SetDocumentHost(&m_Doc);
    }
}

TEST_F(ComponentRecordsTest, PlacedFilesAndElementsKeepTheirEffects)
{
    // A placed SWF and FLV keep every list but the textillate effects and
    // their motion path; an HTML element its CSS effects.
    const std::string swf = Lines({"$swp$"}) + BlockLines("movie") +
        Lines({"$lef$", "0", "$top$", "0", "$rig$", "100", "$bot$", "50", "$swfp$", "a.swf", "$parm$", "", "$em$",
            "0"}) + Lines({"$fai$", "$nk$", "2", "$af$", "0"}) + DropShadow() + "$lmp$\n";
    const std::string flv = Lines({"$flv$"}) + BlockLines("video", 1) +
        Lines({"$w$", "320", "$h$", "240", "$flp$", "v.flv", "$se$", "$di$", "1", "$de$", "30"}) + "$lmp$\n";
    const std::string div = Lines({"$div$"}) + BlockLines("box", 2) + Lines({"$h$", "<p>x</p>"}) +
        CssSet("$css$", "fade");
    // The levels 0, 1 and 2 follow the order of the records, so the save keeps that order and each
    // record can be searched for in one piece.
    ASSERT_EQ(Open(MovieRecord(1, 0) + swf + flv + div), 1) << m_Messages.LastText();
    const std::string saved = SaveTwice();
    for (const std::string& record : {swf, flv, div})
        EXPECT_NE(saved.find(WithCrlf(record)), std::string::npos) << record;
}


std::string SliderSettings(const std::string& bullets = "1", bool centred = true)
{
    // `bullets` is open to the caller so that a test can give the flag a bad value, and `centred`
    // leaves out the "$hp$" line altogether, as a file from before version 112 does.
    std::vector<std::string> lines = {"$jssl$", "$rj$", "1", "$ga$", "0", "$lg$", "1", "$ju$", "0", "$jb$", bullets,
        "$ja$", "1"};
    if (centred)
        lines.insert(lines.end(), {"$hp$", "0"});
    lines.insert(lines.end(), {"$bw$", "12", "$bh$", "12", "$bs$", "8", "$bx$", "40", "$by$", "20", "$bo$", "0.5",
        "$bt$", "1", "$bsh$", "2", "$bxc$", "1", "$byc$", "0", "$nf$", "a05", "$mo$", "5", "$du$", "2500", "$bc$",
        "7895160", "$nc$", "1", "$ac$", "2", "$hc$", "3", "$dc$", "4"});
    return Lines(lines);
}

std::string SlideItem(const std::string& file)
{
    // These are the values a save writes, including "$sce$" -1 and the code of the default fade,
    // so the record can be compared with the saved text directly.
    return Lines({"$jssi$", "$file$", file, "$w$", "800", "$h$", "600", "$hyp$", "", "$code$",
        "{$Duration:1200,$Opacity:2}", "$sce$", "-1"});
}

TEST_F(ComponentRecordsTest, TheSliderAndItsSlidesAreSavedWhenTheDocumentHasThem)
{
    const std::string slider = SliderSettings() + SlideItem("beach.jpg") + SlideItem("hill.jpg");
    ASSERT_EQ(Open(MovieRecord(1, 1) + KeyFrame("a") + slider), 1) << m_Messages.LastText();
    ASSERT_TRUE(m_Doc.m_JssorSlider);
    // The slider belongs to the document and not to its movie: the records follow the main movie's
    // key frames, and the items are counted on the document's slider.
    EXPECT_EQ(m_Doc.m_JssorSlider->GetItemCount(), 2);
    // After the main movie, before the end.
    EXPECT_NE(SaveTwice().find(WithCrlf(slider + "$end$\n")), std::string::npos);

    // A document without one writes none.
    ASSERT_EQ(Open(MovieRecord(1, 1) + KeyFrame("a")), 1);
    // The same document held a slider a moment ago. That none is written now also proves that an
    // open drops the slider of the text read before.
    EXPECT_EQ(Save().find("$jssl$"), std::string::npos);
}

TEST_F(ComponentRecordsTest, SliderSettingsFollowTheFileVersionAndTheirChecks)
{
    // Before version 112 there is no centring flag: it is on.
    std::string text = Header();
    text.replace(text.find("113"), 3, "111");
    ASSERT_EQ(m_Doc.OpenDocumentText(text + MovieRecord(1, 0) + SliderSettings("1", false) + "$end$\n"), 1)
        << m_Messages.LastText();
    // "$hp$" with 1 appears between its neighbours although the file has no such line. The
    // fallback is not the value `SliderSettings` would write, which is 0, so the two cannot be
    // confused.
    EXPECT_NE(Save().find("$ja$\r\n1\r\n$hp$\r\n1\r\n$bw$\r\n12\r\n"), std::string::npos);

    // Sizes, times and colours read as numbers as far as their digits go and
    // the opacity as a real, so they are saved (and used) in plain form.
    std::string loose = SliderSettings();
    // Each replacement takes the tag together with its value, so a value that also occurs
    // elsewhere, such as 12, is changed on the right line. The looser forms are a unit behind the
    // number, a blank or a plus sign before it, and zeros that add nothing.
    for (auto [from, to] : {std::pair{"$bw$\n12", "$bw$\n12px"}, {"$du$\n2500", "$du$\n 2500ms"},
             {"$bo$\n0.5", "$bo$\n0.50000"}, {"$bc$\n7895160", "$bc$\n+7895160;"}, {"$bxc$\n1", "$bxc$\n1x"}})
        loose.replace(loose.find(from), std::string(from).size(), to);
    ASSERT_EQ(Open(MovieRecord(1, 0) + loose), 1) << m_Messages.LastText();
    const std::string plain = Save();
    for (const char* line : {"$bw$\r\n12\r\n", "$du$\r\n2500\r\n", "$bo$\r\n0.5\r\n", "$bc$\r\n7895160\r\n",
             "$bxc$\r\n1\r\n"})
        EXPECT_NE(plain.find(line), std::string::npos) << line;

    // A flag is stricter than a size: 2 is a proper number but neither 0 nor 1, and the open is
    // refused with the tag and the class in the message.
    EXPECT_EQ(Open(MovieRecord(1, 0) + SliderSettings("2")), 0);
    EXPECT_EQ(m_Messages.shown.front().text, "bad value for $jb$ in CJssorSlider");
    // The check reads the first message in the list, so the one from the refused open before has
    // to go.
    m_Messages.shown.clear();
    // "$hyp$" follows "$w$" directly. The reader names the tag it expected there, "$h$", and not
    // the one it found.
    EXPECT_EQ(Open(MovieRecord(1, 0) + Lines({"$jssi$", "$file$", "a.jpg", "$w$", "1", "$hyp$"})), 0);
    EXPECT_EQ(m_Messages.shown.front().text, "expected $h$ in CJssorSlideItem");
}

TEST_F(ComponentRecordsTest, SlidesKeepTheirValuesThroughASaveAndAnOpen)
{
    // Any value after "$sce$" reads; sizes read as far as their digits go.
    const std::string read = Lines({"$jssi$", "$file$", "pics\\a b.jpg", "$w$", "640px", "$h$", "480", "$hyp$",
        "http://x.org/?a=1&b=\"2\"", "$code$", "{$Duration:500,x:1}", "$sce$", "7"});
    ASSERT_EQ(Open(MovieRecord(1, 0) + SliderSettings() + read + SlideItem("b.jpg")), 1) << m_Messages.LastText();
    ASSERT_EQ(m_Doc.m_JssorSlider->GetItemCount(), 2);
    const CJssorSlideItem& first = *m_Doc.m_JssorSlider->GetItem(0);
    EXPECT_EQ(first.m_sImageFile, "pics\\a b.jpg");
    EXPECT_EQ(first.m_nWidth, 640);
    EXPECT_EQ(first.m_nHeight, 480);
    EXPECT_EQ(first.m_sHyperlink, "http://x.org/?a=1&b=\"2\"");
    EXPECT_EQ(first.m_sTransitionCode, "{$Duration:500,x:1}");
    EXPECT_EQ(first.m_bMissing, 0);
    EXPECT_EQ(m_Doc.m_JssorSlider->GetItem(1)->m_sHyperlink, "");

    // A new slide has the default fade; a pasted script's line breaks would
    // end the record's line, so they are written as blanks.
    auto added = std::make_unique<CJssorSlideItem>("c.png", 300, 200);
    EXPECT_EQ(added->m_sTransitionCode, "{$Duration:1200,$Opacity:2}");
    // The line end is two characters, CR and LF, and each becomes a blank of its own. After the
    // open there are therefore two blanks between the comma and "$Opacity".
    added->m_sTransitionCode = "{$Duration:900,\r\n$Opacity:2}";
    m_Doc.m_JssorSlider->AddItem(std::move(added));
    const std::string saved = Save();
    EXPECT_NE(saved.find(WithCrlf(Lines({"$jssi$", "$file$", "pics\\a b.jpg", "$w$", "640", "$h$", "480", "$hyp$",
                  "http://x.org/?a=1&b=\"2\"", "$code$", "{$Duration:500,x:1}", "$sce$", "-1"}))),
        std::string::npos);
    EXPECT_NE(saved.find(WithCrlf(SlideItem("b.jpg"))), std::string::npos);
    // Opening the saved text into the same document replaces the slider, so the pointers and
    // references taken before must not be used any more. The lines below ask for the items again.
    ASSERT_EQ(m_Doc.OpenDocumentText(saved), 1) << m_Messages.LastText();
    ASSERT_EQ(m_Doc.m_JssorSlider->GetItemCount(), 3);
    EXPECT_EQ(m_Doc.m_JssorSlider->GetItem(2)->m_sTransitionCode, "{$Duration:900,  $Opacity:2}");
    EXPECT_EQ(m_Doc.m_JssorSlider->GetItem(2)->m_nWidth, 300);
}

}  // namespace

namespace {

// A push button (italic), a vertical slider (10 to 50, at 20) and a list box
// (background 255, several choices, auto-hide 5), with the shared values of
// `ComponentDefinition`.
std::string ThreeComponents()
{
    // The list box is last, so a parameter record appended by a test becomes an item of the list.
    // The three slider values differ from one another, so a swapped limit or start shows in the
    // script.
    return MovieRecord(1, 1) + ComponentDefinition("$pbn$", {"$it$", "1"}, "b1") +
        ComponentDefinition("$sdr$", {"$hz$", "0", "$ma$", "50", "$mi$", "10", "$st$", "20"}, "s1") +
        ComponentDefinition("$lbx$", {"$tbg$", "255", "$it$", "1", "$ms$", "1", "$ah$", "5"}, "l1");
}

TEST_F(ComponentRecordsTest, ComponentsSetThemselvesUpFromTheirSavedValues)
{
    // Shared values of every definition here: Verdana 12 bold, label
    // "Press", colours 1 to 10 in record order, bevel 3 at 30 degrees.
    ASSERT_EQ(Open(ThreeComponents() +
                   Lines({"$tpn$", "$n$", "say \"hi\"", "$h$", "", "$v$", "1\\2"}) + KeyFrame("k")),
        1)
        << m_Messages.LastText();
    auto* button = First<CShapePushButton>();
    auto* slider = First<CShapeSlider>();
    auto* list = First<CShapeListBox>();
    ASSERT_TRUE(button && slider && list);
    // The button's first action, a script, becomes its click handler.
    auto* action = new CComponentActionScripting("trace(1);");
    ASSERT_TRUE(button->AddAction(action));

    struct Case {
        const char* name;
        const CShapeParent* definition;
        std::string script;
    };
    // The expected scripts can be traced back to the shared values. The button's colour list is
    // the face alone, 5 written as 0x050000. The slider stands upright, so its length is the
    // height 22 and not the width 60. In the list box the sixth colour is its own background: 255
    // becomes 0xff0000.
    const Case cases[] = {
        {"push button", button,
            "onClipEvent(construct){\r\nwidth = 60;\r\nheight = 22;\r\nc = [0x050000];\r\ns = [3,30];\r\n}\r\n"
            "onClipEvent(load){\r\ntf = new TextFormat(\"Verdana\",12,0x090000,1,1);\r\ntf.align = 'center';\r\n"
            "setLabel(\"Press\",tf);\r\nonClick = function() {\r\ntrace(1);\r\n}\r\n}\r\n"},
        {"vertical slider", slider,
            "onClipEvent(construct){\r\nlength = 22;\r\nc = [0x070000,0x060000,0x050000,0x010000];\r\n"
            "s = [3,30];\r\nhorizontal = 0;\r\n}\r\nonClipEvent(load){\r\nsetSlider(10,50,20);\r\n}\r\n"},
        {"list box", list,
            "onClipEvent(construct){\r\nwidth = 60;\r\nheight = 22;\r\n"
            "c = [0x070000,0x060000,0x050000,0x010000,0x020000,0xff0000,0x090000,0x080000,0x0a0000];\r\n"
            "s = [3,30];\r\nboxStyle = 1;\r\nautoHide = 5;\r\n}\r\nonClipEvent(load){\r\nitems = new Array();\r\n"
            "items.push({label:\"say \\\"hi\\\"\",value:\"1\\\\2\"});\r\n"
            "setItems(items,true,new TextFormat(\"Verdana\",12,0x090000,1,1));\r\n}\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts with other text on purpose: building the ActionScript 2 script replaces what the
        // string held, while `GetAS3InitScript` adds to it, as the tests below show.
        std::string script = "left over";
        c.definition->BuildAS2ClipEventScript(script, 60, 22);
        EXPECT_EQ(script, c.script);
    }

    // A script flagged bad gives no handler; other kinds write nothing.
    action->SetBad(true);
    std::string script;
    button->BuildAS2ClipEventScript(script, 60, 22);
    // The rest of the script is still written. A script marked bad costs the button its click
    // handler and not its set-up.
    EXPECT_EQ(script.find("onClick"), std::string::npos);
    CShapeCheckBox box;
    script.clear();
    box.BuildAS2ClipEventScript(script, 60, 22);
    EXPECT_EQ(script, "");
}

}  // namespace

namespace {

TEST_F(ComponentRecordsTest, AScrollPaneSetsUpItsPages)
{
    // `apply` decides whether the scrolling transition values of the page are written, and `kind`
    // is the page's content type, 0 for plain text and 4 for a movie or picture file in the cases
    // here.
    const auto page = [](const std::string& apply, const std::string& kind, const std::vector<std::string>& text) {
        std::vector<std::string> lines{"$cp$", "$bt$", apply, "$nt$", "2", "$du$", "1.5", "$ct$", kind, "$wd$", "0",
            "$ht$", "0", "$txm$"};
        lines.insert(lines.end(), text.begin(), text.end());
        lines.push_back("$txe$");
        return Lines(lines);
    };
    ASSERT_EQ(Open(MovieRecord(1, 1) +
                   ComponentDefinition("$spn$", {"$ip$", "", "$tbg$", "255", "$ww$", "1", "$cr$", "0", "$it$", "0",
                                                    "$mp$", "0", "$bt$", "1", "$ah$", "2", "$pc$", "6299648"}) +
                   page("1", "4", {"clip.SWF"}) + page("0", "0", {"say \"x\"", "line two"}) + KeyFrame("k")),
        1)
        << m_Messages.LastText();
    auto* pane = First<CShapeScrollPane>();
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->GetPageCount(), 2);
    // Emptied before the script is built, so the one message counted below can come from building
    // it and not from the open.
    m_Messages.shown.clear();
    std::string script;
    pane->BuildAS2ClipEventScript(script, 60, 22);
    // The first page has `apply` 1 and so carries its "$nt$" 2 and its duration, with 1.5 cut to
    // 1. The second has `apply` 0 and ends after its text. "$cr$" is 0, so the two lines of text
    // are joined by CR and LF, and the pane's own colour 6299648, which is 0x602000, is turned
    // round to 0x002060.
    EXPECT_EQ(script,
        "onClipEvent(construct){\r\nwidth = 60;\r\nheight = 22;\r\n"
        "c = [0x070000,0x060000,0x050000,0x010000,0x020000,0xff0000,0x002060];\r\ns = [3,30];\r\n"
        "autoHide = 2;\r\nbarTrans = true;\r\n}\r\nonClipEvent(load){\r\n"
        "setNewTextFormat(new TextFormat(\"Verdana\",12,0x090000,1,0));\r\nignoreCR = 0;\r\nwordWrap = 1;\r\n"
        "pages = new Array();\r\npages.push([4,\"clip.SWF\",2,1]);\r\n"
        "pages.push([0,\"say \\\"x\\\"\\r\\nline two\"]);\r\nsetContent(pages,1);\r\n}\r\n");
    // A movie page without its size cannot be framed: said once, left out.
    ASSERT_EQ(m_Messages.shown.size(), 1u);
    EXPECT_EQ(m_Messages.shown[0].text,
        "Re-select the swf file and then export/play again. The Flash 8 component is missing some information.");
}

}  // namespace

namespace {

TEST_F(ComponentRecordsTest, ComponentsAnswerTheirSavedValues)
{
    ASSERT_EQ(Open(ThreeComponents() + KeyFrame("k")),
        1)
        << m_Messages.LastText();
    // Held as the base class: the values are asked for through `CShapeParent`, so code that walks
    // over definitions needs no cast. A kind without a value answers 0, as the button does in the
    // last case for the list background.
    const CShapeParent* button = First<CShapePushButton>();
    const CShapeParent* slider = First<CShapeSlider>();
    const CShapeParent* list = First<CShapeListBox>();
    ASSERT_TRUE(button && slider && list);
    std::string font, alias, text, skin;
    // These getters fill in a string of the caller's and are tested together in one comparison, so
    // a wrong one shows beside the others.
    button->GetFontName(font);
    button->GetFontAlias(alias);
    button->GetText(text);
    button->GetSkinName(skin);
    EXPECT_EQ(font + "/" + alias + "/" + text + "/" + skin, "Verdana/Verdana/Press/Azure");
    struct Case {
        const char* name;
        int value;
        int expected;
    };
    const Case cases[] = {
        {"arrow", button->GetStyleArk(), 1},
        {"face", button->GetStyleFak(), 5},
        {"text selected", button->GetStyleTsk(), 10},
        {"gradient style", button->GetStyleGradient(), 1},
        {"bevel angle", button->GetComponentBan(), 30},
        {"bevel thickness", button->GetComponentBth(), 3},
        {"shadow", button->GetComponentDs(), 10},
        {"font size", button->GetFontSize(), 12},
        {"slider minimum", slider->GetSliderMin(), 10},
        {"slider maximum", slider->GetSliderMax(), 50},
        {"slider start", slider->GetSliderStep(), 20},
        {"list background", list->GetTbg(), 255},
        {"list auto-hide", list->GetAutoHide(), 5},
        {"list multiple", list->AllowsMultipleSelection(), 1},
        {"button has no list lines", button->GetTbg(), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.value, c.expected) << c.name;
}

}  // namespace

namespace {

// Components read into a document that has loaded the program's component
// file, which holds the ActionScript 2 clips of the button, the list and
// combo boxes and the slider, and no ActionScript 3 class.
struct BindingCase {
    // Goes into the test's name, so it has the same limits as in the other tables: letters,
    // digits, underscores, and no name twice.
    const char* name;
    // Also the text that the save must contain, so it has to be written in the order in which a
    // save writes its lines.
    std::string body;
    // Whether the first definition shares the clip "VC8_Button".
    bool bound;
    // The one message the read shows, if any.
    const char* message;
};

void PrintTo(const BindingCase& binding, std::ostream* out)
{
    *out << binding.name;
}

// Here the base fixture is told 0, because these tests are about the component file, while the
// other fixtures in use leave that argument out.
class ComponentBinding : public DocumentTextTest, public ::testing::WithParamInterface<BindingCase> {
protected:
    // The program's component file is read with the document.
    ComponentBinding() : DocumentTextTest(0) {}
};

TEST_P(ComponentBinding, TakesTheClipOfItsKindOrReportsItOnce)
{
    ASSERT_EQ(Open(MovieRecord(1, 1) + GetParam().body + KeyFrame("a")), 1) << m_Messages.LastText();
    auto* first = dynamic_cast<CShapeComponent*>(m_Doc.GetMovie()->GetShapeParent(0));
    ASSERT_TRUE(first);
    // A definition that found its clip has a movie and counts as a sprite. One that did not has no
    // movie but remains in the document, so its values are not lost.
    if (GetParam().bound) {
        ASSERT_TRUE(first->GetMovie());
        EXPECT_EQ(first->GetMovie()->m_Linkage, "VC8_Button");
        EXPECT_TRUE(first->IsSprite());
    } else {
        EXPECT_FALSE(first->GetMovie());
    }
    // The whole list of messages is compared and not just the first, so a second report of the
    // same problem fails the case. That matters for the cases with two components that both find
    // no clip.
    std::vector<std::string> shown;
    for (const auto& message : m_Messages.shown)
        shown.push_back(message.text);
    EXPECT_EQ(shown, GetParam().message ? std::vector<std::string>{GetParam().message} : std::vector<std::string>{});

    // Bound or not, the components save as they were read.
    std::string saved = Save();
    // The saved text loses its CR characters so that it can be searched for the body, which is
    // built with LF alone.
    std::erase(saved, '\r');
    EXPECT_NE(saved.find(GetParam().body), std::string::npos);
}

const std::vector<std::string> kButtonLines = {"$it$", "0"};

// The last argument of each definition is its "$cv$": 1 looks for an ActionScript 2 clip in the
// component file, 2 for an ActionScript 3 class, and 0 for neither. The knob of kind 1 stays
// unbound without a message, unlike the scroll bar and the slide show of kind 1.
INSTANTIATE_TEST_SUITE_P(Cases, ComponentBinding,
    ::testing::Values(
        BindingCase{"buttons_of_kind_1_share_their_clip",
            ComponentDefinition("$pbn$", kButtonLines, "b1", "1") + ComponentDefinition("$pbn$", kButtonLines, "b2", "1"),
            true, nullptr},
        BindingCase{"a_kind_1_clip_the_file_lacks_is_reported_once",
            ComponentDefinition("$sbr$", {}, "s1", "1") + ComponentDefinition("$ssh$", kSlideShowLines, "s2", "1"),
            false, "AttachVC8: can't attach to component movie clip"},
        BindingCase{"a_kind_1_knob_binds_nothing", ComponentDefinition("$skb$", {}, "k", "1"), false, nullptr},
        BindingCase{"a_kind_2_class_the_file_lacks_is_reported_once",
            ComponentDefinition("$pbn$", kButtonLines, "b1", "2") + ComponentDefinition("$skb$", {}, "k", "2"), false,
            "VC9: can't find AS3 component movie clip"},
        BindingCase{"kind_0_binds_nothing", ComponentDefinition("$pbn$", kButtonLines, "b", "0"), false, nullptr}),
    [](const ::testing::TestParamInfo<BindingCase>& info) { return std::string(info.param.name); });

TEST(ComponentClip, TheActionScript3FormGetsATimelineOfItsOwn)
{
    CZevDoc doc;
    // The former host is kept to be put back at the end. The inner block makes the components and
    // clips go away while `doc` is still the host, before the host changes again.
    CDocumentHost* previous = SetDocumentHost(&doc);
    {
        CShapePushButton button;
        // A local object, so nothing may take it over and free it. The button must make its own
        // timeline from it, which the comparison of the two pointers below confirms.
        CZevMovie libraryClip;
        ASSERT_EQ(button.AttachAS3ComponentClip(doc, &libraryClip, 1), 1);
        EXPECT_TRUE(button.IsComponentAS3());
        CZevMovie* own = button.GetMovie();
        ASSERT_TRUE(own);
        EXPECT_NE(own, &libraryClip);
        EXPECT_EQ(own->m_ClassName, "zq.components.LabelButton");
        EXPECT_EQ(own->m_IsComponentTimeline, 1);
        // The timeline of its own has one key frame without in-betweens, however the library clip
        // looks: the one passed in here is empty.
        ASSERT_EQ(own->GetKeyFrameCount(), 1);
        EXPECT_EQ(own->GetKeyFrame(0)->GetTweens(), 0);
        // The colours the skins are drawn for.
        EXPECT_EQ(*button.ComponentRecord()->Find("$ark$"), "7178142");
        EXPECT_EQ(*button.ComponentRecord()->Find("$fak$"), "12114150");

        // A copy plays a timeline of its own; a copy of the older form shares
        // the library clip.
        std::unique_ptr<CShapeParent> copy(button.DuplicateWithName("b2"));
        // The copy gets everything the attached button has, the class name, the component mark and
        // the key frame, but in a separate timeline, so a change to one button's timeline does not
        // reach the other.
        ASSERT_TRUE(copy && copy->GetMovie());
        EXPECT_NE(copy->GetMovie(), own);
        EXPECT_EQ(copy->GetMovie()->m_ClassName, "zq.components.LabelButton");
        EXPECT_EQ(copy->GetMovie()->m_IsComponentTimeline, 1);
        ASSERT_EQ(copy->GetMovie()->GetKeyFrameCount(), 1);
        EXPECT_EQ(copy->GetMovie()->GetKeyFrame(0)->GetTweens(), 0);
        // (The holder frees the library clip with its last user.)
        auto* sharedClip = new CZevMovie;
        // The older form is the opposite case: the original and the copy point to one clip.
        // Deleting or changing it through one of them would affect the other, so its life is tied
        // to the last user.
        CShapePushButton older;
        ASSERT_EQ(older.AttachVC8(doc, sharedClip, 0), 1);
        std::unique_ptr<CShapeParent> olderCopy(older.Duplicate());
        ASSERT_TRUE(olderCopy);
        EXPECT_EQ(olderCopy->GetMovie(), sharedClip);

        // Without a clip: the kind is kept, nothing is bound.
        CShapeCheckBox box;
        // The answer 0 says that no clip was bound. The component has become the ActionScript 2
        // kind all the same, so the kind alone does not prove that `GetMovie` gives something.
        EXPECT_EQ(box.AttachVC8(doc, nullptr, 0), 0);
        EXPECT_TRUE(box.IsComponentAS2());
        EXPECT_FALSE(box.GetMovie());
    }
    SetDocumentHost(previous);
}

}  // namespace

namespace {

// The program folder seen by the code under test, for one scope.
class ScopedProgramFolder {
public:
    // Takes effect on construction and is undone on destruction, so an ASSERT that leaves the test
    // early still restores the variable. The environment belongs to the whole process, and two of
    // these must end in the reverse order of their start.
    explicit ScopedProgramFolder(const std::filesystem::path& folder)
    {
        // The pointer leads into the environment itself and may be stale after `setenv`, so the
        // text is copied before the variable is changed.
        const char* old = std::getenv("PELLWICK_HOME");
        // Remembers whether the variable existed. An empty `m_Old` could also mean that it was set
        // to an empty text, and the two have to be restored differently.
        m_Had = old != nullptr;
        m_Old = old ? old : "";
        setenv("PELLWICK_HOME", folder.c_str(), 1);
    }
    ~ScopedProgramFolder()
    {
        if (m_Had)
            setenv("PELLWICK_HOME", m_Old.c_str(), 1);
        else
            unsetenv("PELLWICK_HOME");
    }

private:
    bool m_Had;
    std::string m_Old;
};

TEST_F(ComponentRecordsTest, UnderTheHtml5StylesASlideShowTakesTheProgramsPlayerControls)
{
    // Skins of two kinds of component; the slide show's player controls are
    // the one whose definition is "VCRControls".
    const std::filesystem::path home = platform::TempFolder() / "skins";
    // The files are laid out so that one of four qualifies. The first has the right id but lies
    // with another component, the second has another id, and the last has the word in it but is no
    // XML file. "Dark.XML" remains, and its capitals show that the extension is compared without
    // regard to case.
    const std::filesystem::path skins = home / "Bin" / "Html5" / "Skins";
    std::filesystem::remove_all(home);
    std::filesystem::create_directories(skins / "MediaPlayer");
    std::filesystem::create_directories(skins / "SlideShow");
    std::ofstream(skins / "MediaPlayer" / "Bar.xml") << "<skin id=\"VCRControls\">\n</skin>\n";
    std::ofstream(skins / "SlideShow" / "Arrows.xml") << "<skin id=\"Arrows\">\n</skin>\n";
    std::ofstream(skins / "SlideShow" / "Dark.XML") << "<skin id=\"VCRControls\">\n</skin>\n";
    std::ofstream(skins / "SlideShow" / "notes.txt") << "\"VCRControls\"\n";
    const std::string own = Lines({"$ch5$", "$c$", "SlideShow", "$id$", "Mine", "$n$", "Mine", "$num$", "0"});
    // Two shows side by side, one without a skin record and one with its own, so each open shows
    // both the filling in and the leaving alone.
    const std::string shows = ComponentDefinition("$ssh$", kSlideShowLines, "plain") +
        ComponentDefinition("$ssh$", kSlideShowLines, "skinned") + own;

    // `style` is the program's style number, `withSkins` chooses between the folder made above and
    // one that does not exist, and a null `plainSkin` means that the plain show stays without a
    // skin.
    struct Case {
        int style;
        bool withSkins;
        const char* plainSkin;
        bool reported;
    };
    for (const Case c : {Case{6196, true, "Dark", false}, Case{6213, true, "Dark", false},
             Case{6196, false, nullptr, true}, Case{0, true, nullptr, false}}) {
        SCOPED_TRACE(std::to_string(c.style) + (c.withSkins ? " with skins" : " without skins"));
        // Made anew in each round, so the folder of one case is gone before the next one sets its
        // own.
        ScopedProgramFolder folder(c.withSkins ? home : home / "none");
        // A setting of the whole program and not of the document, so it outlives each round. The
        // last case sets it to 0, the style under which no skin is attached.
        GetMainFrameState().m_SkillLevel = c.style;
        m_Messages.shown.clear();
        CZevDoc doc;
        doc.m_ComponentsLoaded = 1;
        SetDocumentHost(&doc);
        ASSERT_EQ(doc.OpenDocumentText(Header() + MovieRecord(1, 0) + shows + "$end$\n"), 1)
            << m_Messages.LastText();
        auto* plain = dynamic_cast<CShapeSlideShow*>(doc.GetMovie()->GetShapeParent(0));
        auto* skinned = dynamic_cast<CShapeSlideShow*>(doc.GetMovie()->GetShapeParent(1));
        ASSERT_TRUE(plain && skinned);
        if (c.plainSkin) {
            ASSERT_TRUE(plain->GetHtml5Skin());
            // The skin's name is the file's name without its extension, and its kind is the name
            // of the folder it was found in.
            EXPECT_EQ(*plain->GetHtml5Skin()->Record().Find("$n$"), c.plainSkin);
            EXPECT_EQ(*plain->GetHtml5Skin()->Record().Find("$c$"), "SlideShow");
        } else {
            EXPECT_FALSE(plain->GetHtml5Skin());
        }
        // A skin record of its own replaces the program's.
        ASSERT_TRUE(skinned->GetHtml5Skin());
        EXPECT_EQ(*skinned->GetHtml5Skin()->Record().Find("$id$"), "Mine");
        EXPECT_EQ(doc.GetComponentSkinHtml5ParametersCount(), 0);
        // One message although there are two shows: the one with its own record has what it needs.
        // With style 0 there is no message either, because no skin is looked for.
        ASSERT_EQ(m_Messages.shown.size(), c.reported ? 1u : 0u);
        if (c.reported) {
            EXPECT_EQ(m_Messages.shown[0].text, "Html5 skin was not successfully attached to slideshow in loading file");
        }
        // `doc` ends with the round, so the host must be given back before that.
        SetDocumentHost(&m_Doc);
    }
}

}  // namespace

namespace {

// The set-up each kind's ActionScript 3 instance class runs: the skin's
// lines after the arrays, the size, then the kind's values.
TEST_F(ComponentRecordsTest, ActionScript3SetUpOfEachKind)
{
    CShapeCheckBox box("agree");
    box.SetLabel("It's \"on\"");
    box.SetScriptFontName("Arial");
    std::string script = "kept ";
    // The string keeps its "kept ", since this call appends. The size handed in, 100 by 22, does
    // not appear: the check box writes 300 by 42 of its own, while the button below uses what it
    // is given.
    box.GetAS3InitScript(script, 100, 22, "applyColors(c, s);");
    EXPECT_EQ(script, "kept var c:Array = [0xffffff,0x000000,0x808080];\r\nvar s:Array = [2,45];\r\n"
                      "applyColors(c, s); \r\nsetSize(300,42); \r\n"
                      "defaultTextFormat = new TextFormat(\"Arial\",16,0x000000,0,0); \r\n"
                      "text = 'It\\'s \\\"on\\\"'; \r\nchecked = false; \r\nvalign = 'top'; \r\n");

    CShapePushButton button("go");
    button.SetLabel("Go \"now\"");
    script.clear();
    button.GetAS3InitScript(script, 80, 24, "");
    EXPECT_NE(script.find("var s:Array = [2,45];\r\nsetSize(80,24); \r\n"), std::string::npos) << script;
    // The button's label stands in double quotes and the check box's text in apostrophes.
    // Whichever character encloses the text has to be escaped in it.
    EXPECT_NE(script.find("label.text = \"Go \\\"now\\\"\"; \r\n"), std::string::npos) << script;

    // A hundredth of the range, six characters wide.
    for (const auto& [minimum, maximum, step] :
         std::vector<std::tuple<int, int, const char*>>{{0, 100, "  1.000"}, {0, 1, "  0.010"}, {100, 0, " -1.000"}}) {
        // The step is the range divided by 100: 0 to 100 gives 1.000 and 0 to 1 gives 0.010. A
        // range that runs backwards, 100 to 0, gives -1.000, so the sign of the range is kept.
        CShapeSlider slider("volume");
        slider.SetSliderMinimum(minimum);
        slider.SetSliderMaximum(maximum);
        slider.SetSliderStart(5);
        script.clear();
        slider.GetAS3InitScript(script, 150, 19, "");
        EXPECT_NE(script.find("orientation = 1;\r\nsetScrollProperties(0, " + std::to_string(minimum) + ", " +
                              std::to_string(maximum) + ");\r\nlineScrollSize =" + step +
                              ";\r\nscrollPosition = 5;\r\nsetSize(150,19); \r\n"),
                  std::string::npos)
            << script;
    }

    CShapeScrollBar bar("bar");
    script.clear();
    bar.GetAS3InitScript(script, 16, 80, "x();");
    EXPECT_EQ(script, "orientation = 0;\r\nx(); \r\nsetSize(16,80); \r\n");

    // The list sets its own rows; the combo box those of its list, and its
    // label, and has no multiple selection.
    CShapeListBox list("colours");
    CShapeComboBox combo("sizes");
    // Both are filled through the list box class, which the combo box can stand in for. That shows
    // that the items and "$ah$" are stored in one way, so the differences below come from writing
    // the script.
    for (CShapeListBox* kind : {&list, static_cast<CShapeListBox*>(&combo)}) {
        kind->SetKindValue("$ah$", "1");
        auto item = std::make_unique<CParameter>(*FindParameterLayout("$tpn$"));
        item->m_Record.Assign("$n$", "say \"x\"");
        item->m_Record.Assign("$v$", "1");
        kind->AddParameter(std::move(item));
    }
    script.clear();
    list.GetAS3InitScript(script, 120, 100, "");
    EXPECT_NE(script.find("setSize(120,100); \r\nvScrollBar.autoDisable = true;\r\nallowMultipleSelection = false;\r\n"
                          "listItem.label.defaultTextFormat = new TextFormat("),
              std::string::npos)
        << script;
    EXPECT_NE(script.find("listItem.height = 20;var items:Array = new Array();\r\n"
                          "items.push({label:\"say \\\"x\\\"\",value:\"1\"});\r\nsetItemArray(items);"),
              std::string::npos)
        << script;
    script.clear();
    combo.GetAS3InitScript(script, 120, 100, "");
    // The combo box addresses its inner list with "list." before each property and lacks the line
    // for multiple selection, where the list box writes the same properties on itself.
    EXPECT_EQ(script.find("allowMultipleSelection"), std::string::npos) << script;
    EXPECT_NE(script.find("list.vScrollBar.autoDisable = true;\r\nlist.listItem.label.defaultTextFormat = "),
              std::string::npos)
        << script;
    EXPECT_NE(script.find("label.textColor = 0x000000;\r\nlist.listItem.height = 20;var items:Array"), std::string::npos)
        << script;
    EXPECT_NE(script.find("});\r\nlist.setItemArray(items);"), std::string::npos) << script;
}

}  // namespace

namespace {

// Shares its name with the function above that returns a record as text. The number of arguments
// tells them apart: one argument builds document text, two build an item in memory.
std::unique_ptr<CTreeComponentTreeItem> TreeItem(const char* label, const char* id)
{
    auto item = std::make_unique<CTreeComponentTreeItem>();
    item->SetLabelAndId(label, id);
    return item;
}

// Returns the base type, since a popup takes text entries and entries with sub-menus through the
// same `AddItem`.
std::unique_ptr<CMenuItem> TextEntry(const char* label, const char* value)
{
    auto item = std::make_unique<CMenuTextItem>();
    item->SetLabelAndValue(label, value);
    return item;
}

// The set-up of the kinds made for ActionScript 3 alone: the skin's lines
// first, then the kind's values; the trees and menus as XML literals.
TEST_F(ComponentRecordsTest, ActionScript3SetUpOfTheKindsWithoutAnOlderForm)
{
    std::string script;
    CShapeDateChooser dates("dates");
    dates.GetAS3InitScript(script, 300, 300, "x();");
    EXPECT_EQ(script, "x(); \r\nduotone = [0x402000,0xfff8f0]; \r\n") << "no size of its own";

    CShapeColorPicker swatch("swatch");
    script = "kept";
    // The colour picker has nothing to set up, so the string is left exactly as it was, without
    // even a line for the size.
    swatch.GetAS3InitScript(script, 22, 22, "");
    EXPECT_EQ(script, "kept");

    CShapeKnob knob("dial");
    CShapeWindow window("panel");
    script.clear();
    // The two scripts go into one string, which shows again that each call appends. The knob is
    // given no skin lines and writes none, so its script starts with the size.
    knob.GetAS3InitScript(script, 60, 61, "");
    window.GetAS3InitScript(script, 200, 120, "x();");
    EXPECT_EQ(script, "setSize(60,61); \r\nx(); \r\nsetSize(200,120); \r\n");

    // Nested items, each tag on its own line; only backslashes, quotes and
    // apostrophes are escaped.
    CShapeTree tree("outline");
    tree.SetScriptFontName("Arial");
    tree.SetFontWeight(700);
    tree.SetItalic(1);
    auto root = TreeItem("Top", "t'");
    auto a = TreeItem("A", "a");
    // The child is added before `a` is moved into the root. After the move the local pointer is
    // empty and must not be used.
    a->AddChild(TreeItem("A1", "a1"));
    root->AddChild(std::move(a));
    root->AddChild(TreeItem("B's & <b>", "b\\"));
    tree.SetTreeRoot(std::move(root));
    script.clear();
    tree.GetAS3InitScript(script, 150, 120, "x();");
    // The script ends by opening the root by its id, so the id "t'" is escaped in that call as it
    // is in the XML. The weight 700 and the italic flag are the two 1s that close the text format.
    EXPECT_EQ(script, "x(); \r\nhtmlLabels = true; \r\nsetSize(150,120); \r\n"
                      "listItem.label.defaultTextFormat = new TextFormat(\"Arial\",16,0x000000,1,1);\r\n"
                      "var treeData:XML = \r\n<data>\r\n<item label='Top' id='t\\''>\r\n<item label='A' id='a'>\r\n"
                      "<item label='A1' id='a1'>\r\n</item>\r\n</item>\r\n<item label='B\\'s &amp; &lt;b&gt;' id='b\\\\'>\r\n"
                      "</item>\r\n</item>\r\n</data>; \r\nsetDataXML(treeData, false); \r\nexpand('id', 't\\'', true); \r\n");

    // A main popup down is 0 to the component, a sub-menu down too; an entry
    // read without its sub-menu holds an empty one.
    CShapeMenu menu("bar");
    menu.SetScriptFontName("Arial");
    // The height of an entry comes from this value and its width from the main popup:
    // `listItem.setSize(90,24)`. The 500 by 500 passed to the call appears nowhere in the script.
    menu.SetKindValue("$ih$", "24");
    auto main = std::make_unique<CMainmenuPopup>();
    main->SetOrientation(1);
    main->SetItemWidth(90);
    main->AddItem(TextEntry("Home", "a\\b"));
    auto sub = std::make_unique<CSubmenuPopup>();
    sub->SetOrientation(1);
    sub->SetItemWidth(120);
    sub->AddItem(TextEntry("Bob's", "help"));
    // The entry gets its sub-menu before it is moved into the main popup, for after the move the
    // pointer no longer holds it. `bare` below is left without one and is written with orientation
    // 1 and width 100, the values of an empty popup.
    auto more = std::make_unique<CMenuPopupItem>();
    more->SetLabelAndValue("More", "_blank");
    more->SetSubmenu(std::move(sub));
    main->AddItem(std::move(more));
    auto bare = std::make_unique<CMenuPopupItem>();
    bare->SetLabelAndValue("Bare", "_blank");
    main->AddItem(std::move(bare));
    menu.SetMainPopup(std::move(main));
    script.clear();
    menu.GetAS3InitScript(script, 500, 500, "x();");
    const std::string format = "new TextFormat(\"Arial\",16,0x000000,0,0);\r\n";
    // The stored direction is turned round on the way out: 1 becomes 0, for the main popup and the
    // sub-menu alike, and a popup left at its start value is written as 1. A text entry closes
    // itself with "/>", while an entry of the popup kind has an end tag even when it holds
    // nothing.
    EXPECT_EQ(script, "_orientation = 0; \r\nx(); \r\nlistItem.setSize(90,24); \r\n"
                      "listItem.label.defaultTextFormat = " + format +
                      "if (subStyle)\r\n{\r\nsubStyle.listItem.label.defaultTextFormat = " + format + "}\r\n"
                      "subHeight = 24; \r\nvar menuData:XML = \r\n<data>\r\n"
                      "<item label='Home' value='a\\\\b' />\r\n"
                      "<item label='More' value='_blank' orientation='0' subwidth='120'>\r\n"
                      "<item label='Bob\\'s' value='help' />\r\n</item>\r\n"
                      "<item label='Bare' value='_blank' orientation='1' subwidth='100'>\r\n</item>\r\n"
                      "</data>; \r\nsetDataXML(menuData);\r\n");
    CShapeMenu empty("empty");
    empty.SetMainPopup(std::make_unique<CMainmenuPopup>());
    script.clear();
    empty.GetAS3InitScript(script, 10, 10, "");
    // The first 21 characters are the direction line with its line end, 20 characters, and the
    // first letter of what follows. As no skin lines were given, that letter is already the "l" of
    // `listItem`.
    EXPECT_EQ(script.substr(0, 21), "_orientation = 1; \r\nl") << script;
    EXPECT_NE(script.find("var menuData:XML = \r\n<data>\r\n</data>; \r\n"), std::string::npos) << script;

    // A face name cannot end its string either.
    CShapeRichTextEditor odd("odd");
    // The name holds a quote, a closing bracket and a trailing backslash, the characters that
    // could end the literal early. All of it must arrive inside the quotes of the text format.
    odd.SetScriptFontName("A\"); x(\"\\");
    script.clear();
    odd.GetAS3InitScript(script, 10, 10, "");
    EXPECT_NE(script.find("new TextFormat(\"A\\\"); x(\\\"\\\\\",16,"), std::string::npos) << script;

    CShapeRichTextEditor editor("editor");
    editor.SetScriptFontName("Arial");
    editor.SetLabel("a \"q\" \\ it's");
    script.clear();
    editor.GetAS3InitScript(script, 300, 140, "");
    // The text stands in double quotes, so the apostrophe of "it's" stays as it is, while the
    // quotes and the backslash are escaped.
    EXPECT_EQ(script, "setSize(300,140); \r\nduotone = [0x402000,0xfff8f0]; \r\n"
                      "defaultTextFormat = new TextFormat(\"Arial\",16,0x000000,0,0); \r\n"
                      "text = \"a \\\"q\\\" \\\\ it's\"; \r\n");

    // Alpha is 255 less the transparency, kept within a byte.
    for (const auto& [barTransparency, peakTransparency, bar, peak] :
         std::vector<std::tuple<int, int, const char*, const char*>>{
             {0, 0, "0xff808080", "0xff808080"}, {255, -5, "0x00808080", "0xff808080"}, {300, 55, "0x00808080", "0xc8808080"}}) {
        // In the table above, a transparency of 55 leaves 255 - 55 = 200, written as c8. 300 would
        // give a negative alpha and is held at 00, and -5 would give 260 and is held at ff. The
        // colour behind the alpha does not change.
        CShapeSpectrumAnalyzer bars("bars");
        bars.SetKindValue("$bct$", std::to_string(barTransparency));
        bars.SetKindValue("$pct$", std::to_string(peakTransparency));
        script.clear();
        bars.GetAS3InitScript(script, 200, 100, "");
        EXPECT_EQ(script, "setSize(200,100); \r\nbarColor = " + std::string(bar) + "; \r\npeakColor = " + peak +
                              "; \r\nsolidBars = false; \r\nafterglow = true; \r\n");
    }
}

// A slide with the values a test changes; the others as a new slide has them.
std::string SlideOf(const std::string& image, const std::string& embed, const std::string& sound,
                    const std::string& tone = "0", const std::string& transition = "0x4013ff40")
{
    // `embed` goes into "$ei$", where 0 means that the picture is stored in the movie and 1 that
    // it stays a file outside. `tone` is the "$to$" line and `transition` the "$tr$" line. Sounds
    // are counted as embedded here, with "$es$" at 0.
    return Lines({"$shp$", "$em$", "1", "$tr$", transition, "$sm$", "2", "$tt$", "1", "$it$", "4", "$to$", tone,
        "$tt$", "1", "$ei$", embed, "$es$", "0", "$im$", image, "$au$", sound, "$bg$", "0", "$lab$", "", "$ot1$",
        "4", "$ot2$", "0", "$hyp$", "", "$tar$", ""});
}

// Records what the export would write and gives the ids it would.
struct RecordingSink : CSlideMediaSink {
    // Raises the caller's counter first and returns the new value, so with the counter at 10 the
    // first picture gets the id 11.
    int WriteSlideImage(const std::string& path, int& idCounter) override
    {
        written.push_back("image " + path);
        return ++idCounter;
    }
    int WriteSlideSound(const std::string& path, int& idCounter) override
    {
        written.push_back("sound " + path);
        // Only MP3 and WAV sounds have a definition; the id is used all the same.
        ++idCounter;
        // An ogg file answers 0, which stands for no definition, yet the counter has moved on.
        // Whoever uses the counter next must not assume that the ids written have no gaps.
        return path.ends_with(".ogg") ? 0 : idCounter;
    }
    std::vector<std::string> written;
};

// A slide show saved and opened again names each embedded picture once,
// after the last slide that shows it, and hands the clip its slides: an
// external picture by its file name, a caption from the bottom above the
// navigation bar, the ActionScript 3 tones as no value.
TEST_F(ComponentRecordsTest, ASlideShowHandsItsClipEachPictureOnceAndItsCaptions)
{
    const std::string caption = Lines({"$toi$", "$l$", "1", "$t$", "10", "$r$", "3", "$h$", "30", "$ra$", "1",
        "$txm$", "it's \"two\"", "lines\\", "$txe$", "$ur$", "http://x.org/?a='b'", "$bg$", "255", "$bo$", "0"});
    // Three slides show "a.png" from inside the movie, and the second shows "b.png" from outside
    // and carries the caption. The third has a sound that gets no definition, and the last has
    // another transition, no sound and the tone 4.
    ASSERT_EQ(Open(MovieRecord(1, 0) + ComponentDefinition("$ssh$", kSlideShowLines) +
                   SlideOf("p\\a.png", "0", "s\\a.mp3") + SlideOf("p\\b.png", "1", "", "0") + caption +
                   SlideOf("p\\a.png", "0", "s\\c.ogg", "1") + SlideOf("p\\a.png", "0", "", "4", "1")),
        1)
        << m_Messages.LastText();
    const std::string saved = SaveTwice();
    ASSERT_EQ(m_Doc.OpenDocumentText(saved), 1) << m_Messages.LastText();
    auto* show = Definition<CShapeSlideShow>();
    ASSERT_TRUE(show);
    ASSERT_EQ(show->GetSlideCount(), 4);
    // The pictures are counted by file and not by slide: three slides with "a.png" make one.
    // "b.png" is external and is not counted. The two sounds are different files.
    EXPECT_EQ(show->CountDistinctEmbeddedImages(), 1);
    EXPECT_EQ(show->CountDistinctEmbeddedSounds(), 2);

    RecordingSink sink;
    // The images go first and take the id 11, and the sounds go on with 12 and 13 from the same
    // counter. Calling the two exports the other way round would change the ids expected below.
    int ids = 10, images = 0, sounds = 0;
    show->ExportSlideImages(sink, ids, images);
    show->ExportSlideSounds(sink, ids, sounds);
    EXPECT_EQ(sink.written, (std::vector<std::string>{"image p\\a.png", "sound s\\a.mp3", "sound s\\c.ogg"}));
    EXPECT_EQ(show->GetSlideAt(3)->m_ImageSymbolName, "VC8_SLIDEIMAGE_0") << "the last of the three";
    // The name is kept on one slide alone, but the script below writes it for all three. The
    // script must therefore look for the slide that has the name and cannot rely on the slide it
    // is writing.
    EXPECT_EQ(show->GetSlideAt(0)->m_ImageSymbolName, "");
    EXPECT_EQ(show->GetSlideAt(2)->m_SoundCharacterId, 0) << "an ogg sound has no definition";
    std::vector<std::pair<int, std::string>> entries;
    show->WriteSlideAssetEntries(entries);
    // The ogg sound has the id 0 and so gets no entry, although the script still names it as
    // VC8_SLIDESOUND_1.
    EXPECT_EQ(entries, (std::vector<std::pair<int, std::string>>{{11, "VC8_SLIDEIMAGE_0"}, {12, "VC8_SLIDESOUND_0"}}));

    std::string script = "left over";
    show->BuildAS2ClipEventScript(script, 200, 300);
    // The caption's place can be reckoned: the height 300 less the distance 10 and the caption's
    // own 30 is 260, and 19 less for the navigation bar gives 241. The stored tones 0 and 1 are
    // written as 0 and 2, and the tone 4 as undefined. The shadow 10 becomes 0.10.
    EXPECT_EQ(script,
        "onClipEvent(construct){\r\nwidth = 200;\r\nheight = 300;\r\n"
        "c = [0x070000,0x060000,0x050000,0x010000,0x020000];\r\ns = [3,30, 0.10];\r\n"
        "navigation = 1;\r\nborder = 0;\r\nsoundmode = 0;\r\n}\r\n"
        "onClipEvent(load){\r\nslides = new Array();\r\ncc = new Array();\r\n"
        "slides.push([0x4013ff40,2,'VC8_SLIDEIMAGE_0',4,2,0x000000,0,'VC8_SLIDESOUND_0']);\r\n"
        "slides.push([0x4013ff40,2,'b.png',4,2,0x000000,0,null,[0],0]);\r\n"
        "cc.push({x:1, y:241, w:194, h:30, text:'it\\'s \\\"two\\\"\\r\\nlines\\\\', cradius:3, line:0x000000, "
        "fill:0xff0000, link:'http://x.org/?a=\\'b\\''});\r\n"
        "slides.push([0x4013ff40,2,'VC8_SLIDEIMAGE_0',4,2,0x000000,2,'VC8_SLIDESOUND_1']);\r\n"
        "slides.push([1,2,'VC8_SLIDEIMAGE_0',4,2,0x000000,undefined,null]);\r\n"
        "tf = new TextFormat(\"Verdana\",12,0x090000,1,0);\r\ntf.align = 'center';\r\n"
        "setSlides(slides, -1, cc, tf);\r\n}\r\n");

    // The default transition draws from the transitions picture; the
    // program's own table of transitions does not.
    int needs = 0;
    // The answer comes through the argument, which starts at 0 and is set to 1 by a slide that
    // needs the picture. It has to be set back before the second question.
    show->NeedsTransitionBitmap(needs);
    EXPECT_EQ(needs, 1);
    // Changing one slide would not do: a single one that still has the default transition is
    // enough for the picture to be needed.
    for (const auto& slide : show->m_Slides)
        slide->SetTransitionId("3");
    needs = 0;
    show->NeedsTransitionBitmap(needs);
    EXPECT_EQ(needs, 0);
}

// Without captions: the loop decides the last line; without slides only
// the look is set up.
TEST_F(ComponentRecordsTest, ASlideShowWithoutCaptionsEndsOnItsLoop)
{
    std::vector<std::string> looping = kSlideShowLines;
    // Element 3 is the value behind "$l$", the loop flag. The list is copied first, since the
    // constant is shared with the other tests.
    looping[3] = "1";
    ASSERT_EQ(Open(MovieRecord(1, 0) + ComponentDefinition("$ssh$", looping) + SlideOf("a.jpg", "1", "") +
                   ComponentDefinition("$ssh$", kSlideShowLines, "c2")),
        1)
        << m_Messages.LastText();
    auto* show = Definition<CShapeSlideShow>(0);
    auto* empty = Definition<CShapeSlideShow>(1);
    ASSERT_TRUE(show && empty);
    std::string script;
    show->BuildAS2ClipEventScript(script, 100, 80);
    // A looping show passes 0 as the second argument and one that does not loop passes none. With
    // captions, as in the test before, that place holds -1 when there is no loop, because the
    // captions come after it.
    EXPECT_TRUE(script.ends_with("slides.push([0x4013ff40,2,'a.jpg',4,2,0x000000,0,null]);\r\n"
                                 "setSlides(slides, 0);\r\n}\r\n"))
        << script;
    show->SetKindValue("$l$", "0");
    show->BuildAS2ClipEventScript(script, 100, 80);
    EXPECT_TRUE(script.ends_with("setSlides(slides);\r\n}\r\n")) << script;
    // The string still holds the script of the other show. That the load event cannot be found
    // afterwards shows both that the old text was replaced and that a show without slides has no
    // such event.
    empty->BuildAS2ClipEventScript(script, 100, 80);
    EXPECT_TRUE(script.ends_with("soundmode = 0;\r\n}\r\n")) << script;
    EXPECT_EQ(script.find("onClipEvent(load)"), std::string::npos);
}

}  // namespace

namespace {

// Components without a library clip convert their placeholder clips when
// their first key frame plays: each kind its own class, once for a
// component that stays on the stage; a bound clip, the combo box and the
// slide show write nothing. Read from a saved document.
TEST_F(ComponentRecordsTest, PlainComponentsConvertTheirClipsInTheirFirstKeyFrame)
{
    const std::vector<std::string> pane = {"$ip$", "pics\\sea \"1\".png", "$tbg$", "1", "$ww$", "1", "$cr$", "0",
        "$it$", "0", "$mp$", "0", "$bt$", "1", "$ah$", "2", "$pc$", "3"};
    const std::vector<std::string> list = {"$tbg$", "255", "$it$", "0", "$ms$", "0", "$ah$", "0"};
    struct Kind {
        const char* tag;
        std::vector<std::string> own;
        const char* stateTag;
        const char* version;
    };
    // Seven components named c0 to c6. c4 is the combo box, c5 the slide show and c6 a scroll pane
    // of the ActionScript 2 kind. None of these three may appear in the script, although c6 has
    // the same tag as c0, which does.
    const Kind kinds[] = {{"$spn$", pane, "$scs$", "0"}, {"$pbn$", {"$it$", "0"}, "$pbs$", "0"},
        {"$cbx$", {"$it$", "0"}, "$cbs$", "0"}, {"$lbx$", list, "$lbs$", "0"}, {"$obx$", list, "$obs$", "0"},
        {"$ssh$", kSlideShowLines, "$sss$", "0"}, {"$spn$", pane, "$scs$", "1"}};
    // Two key frames with the same seven shapes, so the second one can show that a component which
    // is already on the stage is not converted again.
    std::string body = MovieRecord(1, 2);
    std::string states;
    for (size_t i = 0; i < std::size(kinds); ++i) {
        body += ComponentDefinition(kinds[i].tag, kinds[i].own, "c" + std::to_string(i), kinds[i].version);
        // The index written into the state is the place of the definition made in the same round,
        // so both lists have to grow together.
        states += ComponentState(kinds[i].stateTag, static_cast<int>(i));
    }
    ASSERT_EQ(Open(body + KeyFrameWith(static_cast<int>(std::size(kinds))) + states +
                   KeyFrameWith(static_cast<int>(std::size(kinds))) + states),
        1)
        << m_Messages.LastText();
    ASSERT_EQ(m_Doc.OpenDocumentText(SaveTwice()), 1) << m_Messages.LastText();

    const auto scriptOf = [&](int keyFrame) {
        std::string script;
        // One flag for the whole key frame, passed from shape to shape. It has to end as 1 if any
        // of them wrote something and stay 0 if none did.
        int appended = 0;
        for (ShapeByFrame* record : m_Doc.GetMovie()->GetKeyFrame(keyFrame)->CurrentShapes())
            record->AppendConversionScript(script, keyFrame, appended);
        EXPECT_EQ(appended, script.empty() ? 0 : 1);
        return script;
    };
    // The style lines are the same for all four components, as all definitions share the values of
    // `ComponentDefinition`: the colours 1 to 10 by name, Verdana in size 12, and a gradient flag
    // of 1 written as true.
    const std::string style =
        "myStyle.gradient = true;\r\nmyStyle.liquid = false;\r\nmyStyle.shaded = false;\r\n"
        "myStyle.arrow = 0x010000;\r\nmyStyle.background = 0x020000;\r\nmyStyle.border = 0x030000;\r\n"
        "myStyle.check = 0x040000;\r\nmyStyle.face = 0x050000;\r\nmyStyle.scrollBar = 0x060000;\r\n"
        "myStyle.scrollTrack = 0x070000;\r\nmyStyle.selection = 0x080000;\r\nmyStyle.textColor = 0x090000;\r\n"
        "myStyle.textSelected = 0x0a0000;\r\nmyStyle.textFont = \"Verdana\";\r\nmyStyle.textSize = 12;\r\n";
    const std::string first = scriptOf(0);
    // The width 100.5 of the state is written as the whole number 100. The script goes through the
    // shapes in the order of the key frame, and the scroll pane alone loads something after its
    // style, the picture path with its backslash and quotes escaped.
    EXPECT_EQ(first,
        "c0.vConvertMC(\"VScrollPane\",{'width':100,'height':20,'_x':26,'_y':42,allowDragging:true});\r\n" + style +
            "c0.setStyle(myStyle);c0.loadContent(\"pics\\\\sea \\\"1\\\".png\");\r\n"
            "c1.vConvertMC(\"VPushButton\");\r\nc1.setSize(100,20);\r\nc1._x = 26;\r\nc1._y = 42;\r\n"
            "c1.setLabel(\"Press\");\r\n" + style + "c1.setStyle(myStyle);"
            "c2.vConvertMC(\"VCheckBox\");\r\nc2._x = 26;\r\nc2._y = 42;\r\nc2.setLabel(\"Press\");\r\n" + style +
            "c2.setStyle(myStyle);"
            "c3.vConvertMC(\"VListBox\",{'_x':26,'_y':42,'width':100,'rowcount':1});\r\n" + style +
            "c3.setStyle(myStyle);");
    EXPECT_EQ(scriptOf(1), "") << "the first key frame brought the scripts";
}

}  // namespace

namespace {

// The ActionScript 3 player gets the slides as a play list: embedded
// pictures by their classes, external ones by path, a caption from the
// bottom measured on the whole height with its markup characters as
// entities, and no item for a JPEG named ".jpeg". A show without slides
// still sets its (empty) list.
TEST_F(ComponentRecordsTest, TheActionScript3PlayerGetsTheSlidesAsAPlayList)
{
    const std::string caption = Lines({"$toi$", "$l$", "5", "$t$", "10", "$r$", "3", "$h$", "30", "$ra$", "1", "$tx$",
        "it's <b>&", "$ur$", "", "$bg$", "255", "$bo$", "0"});
    // The first slide is embedded and has the caption, and the second is an outside file with a
    // sound. The third is embedded under the ending ".jpeg", which makes it appear in the list of
    // classes and be missing from the play list. The second show is empty.
    ASSERT_EQ(Open(MovieRecord(1, 0) + ComponentDefinition("$ssh$", kSlideShowLines) +
                   SlideOf("p\\a.png", "0", "") + caption + SlideOf(".\\p\\b's.gif", "1", "s\\b.mp3", "2") +
                   SlideOf("p\\c.jpeg", "0", "") + ComponentDefinition("$ssh$", kSlideShowLines, "c2")),
        1)
        << m_Messages.LastText();
    ASSERT_EQ(m_Doc.OpenDocumentText(SaveTwice()), 1) << m_Messages.LastText();
    auto* show = Definition<CShapeSlideShow>(0);
    auto* empty = Definition<CShapeSlideShow>(1);
    ASSERT_TRUE(show && empty);
    std::vector<std::string> paths, names;
    // Starts at 3 to show that the classes are numbered on from the caller's counter: Image_3 and
    // Image_4. The external picture between the two takes no number.
    int counter = 3;
    show->CollectSlideImageClasses(paths, names, counter);
    EXPECT_EQ(paths, (std::vector<std::string>{"p\\a.png", "p\\c.jpeg"}));
    EXPECT_EQ(names, (std::vector<std::string>{"Image_3", "Image_4"}));

    std::string script;
    show->GetAS3InitScript(script, 200, 300, "skin();");
    // Here the caption's top is 300 - 10 - 30 = 260, with nothing taken off for a navigation bar,
    // and its width 200 less 5 on either side, 190. The slide time 4 gives the time frame 0, 1, 3,
    // 4. The outside picture loses its ".\\" and gets forward slashes, while the sound's path
    // keeps its backslash, escaped.
    EXPECT_EQ(script,
        "setSize(200,300); \r\nvar s:Array = [3,30, 0.10];\r\n"
        "var c:Array = [0x030000,0x040000,0x050000,0x060000,0x020000,0x010000];\r\nskin(); \r\n"
        "defaultTextFormat = new TextFormat('Verdana',12,0x090000,1,0);\r\n"
        "var plist:XML = <playlist start='0' repeat='false' shuffle='false'>\r\n"
        "  <item label=' ' timing='still'>\r\n"
        "    <still asset='zq.slideimages.Image_3' bgcolor='0x000000' scalemode='2' tid='0x4013ff40' ttime='2' "
        "itime='4'/>\r\n"
        "    <overlays transition='0' timeframe='0,1,3,4'>"
        "        <overlay x='5' y='260' width='190' height='30' text='it\\'s &lt;b&gt;&amp;' cradius='3' line='0x000000' "
        "fill='0xff0000' />\r\n"
        "    </overlays>\r\n  </item>\r\n"
        "  <item label=' ' timing='still'>\r\n"
        "    <still src='p/b\\'s.gif' bgcolor='0x000000' scalemode='2' tid='0x4013ff40' ttime='2' itime='4' "
        "effects='4'/>\r\n"
        "    <audio src='s\\\\b.mp3' />\r\n  </item>\r\n"
        "</playlist>;\r\nsetXMLPlaylist(plist);\r\n");
    script.clear();
    empty->GetAS3InitScript(script, 80, 80, "");
    EXPECT_TRUE(script.ends_with("];\r\nvar plist:XML = <playlist start='0' repeat='false' shuffle='false'>\r\n"
                                 "</playlist>;\r\nsetXMLPlaylist(plist);\r\n"))
        << script;
}

}  // namespace

namespace {

// A playlist item of a label, a file, the frequency-data flag, a scale mode
// and the overlay timing (transition, duration, transition time).
std::string PlayItem(const std::string& label, const std::string& file, const std::string& data = "0",
                     const std::string& scale = "2", const std::string& transition = "1",
                     const std::string& duration = "5", const std::string& fade = "0")
{
    // The three pieces of overlay timing at the end apply to the item's overlays together, not to
    // a single one, so they are given here and not in `PlayOverlay`.
    return Lines({"$pli$", "$la$", label, "$fi$", file, "$fd$", data, "$sm$", scale, "$tt$", transition, "$ot1$",
        duration, "$ot2$", fade});
}

std::string PlayOverlay(const std::string& top, const std::string& height, const std::string& fromBottom,
                        const std::string& text, const std::string& link = "")
{
    // Text of several lines takes the block form.
    std::vector<std::string> lines{"$toi$", "$l$", "8", "$t$", top, "$r$", "4", "$h$", height, "$ra$", fromBottom};
    // The one-line form can hold just one line, as the next line of the file would be read as a
    // tag. A text with a line break therefore goes between "$txm$" and "$txe$", one line of text
    // to a line of the file.
    if (text.find('\n') == std::string::npos) {
        lines.insert(lines.end(), {"$tx$", text});
    } else {
        lines.push_back("$txm$");
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        lines.push_back("$txe$");
    }
    // The two colours are chosen to show the order of the bytes: the fill 65280 reads the same
    // both ways, 0x00ff00, but the line colour 255 must come out as 0xff0000.
    lines.insert(lines.end(), {"$ur$", link, "$bg$", "65280", "$bo$", "255"});
    return Lines(lines);
}

// kPlayerLines with some of its values changed.
std::vector<std::string> PlayerLines(const std::vector<std::pair<std::string, std::string>>& changes)
{
    // Steps through the copy two at a time, so only tags are compared and a value that happens to
    // look like one is left alone. A tag that the list does not have changes nothing, so a
    // misspelt one goes unnoticed here.
    std::vector<std::string> lines = kPlayerLines;
    for (const auto& [tag, value] : changes)
        for (size_t i = 0; i + 1 < lines.size(); i += 2)
            if (lines[i] == tag)
                lines[i + 1] = value;
    return lines;
}

class MediaPlayerScripts : public ComponentRecordsTest {
protected:
    // Opens the player of `lines` and `items`, saved and opened again, in a
    // document whose folder is `folder` (none when empty).
    CShapeMediaPlayer* OpenPlayer(const std::vector<std::string>& lines, const std::string& items,
                                  const std::filesystem::path& folder = {})
    {
        // The player goes through two saves and another open before a test sees it, so the scripts
        // below are made from values that survived the file and not from what was first read.
        EXPECT_EQ(Open(MovieRecord(1, 0) + ComponentDefinition("$smp$", lines, "player") + items), 1)
            << m_Messages.LastText();
        EXPECT_EQ(m_Doc.OpenDocumentText(SaveTwice()), 1) << m_Messages.LastText();
        // Set after the last open, so that the open cannot replace it. File names are written
        // relative to this folder, and an empty one stands for a document that has not been saved
        // yet.
        m_Doc.m_DocumentFolder = folder.empty() ? std::string() : platform::StoredFolderOf(folder);
        return Definition<CShapeMediaPlayer>();
    }
    static std::string As3(const CShapeMediaPlayer& player, int w = 320, int h = 300)
    {
        // Begins with text that must survive, while `As2` begins with text that must vanish. Each
        // comparison of a whole script thus also checks whether the call appends or replaces.
        std::string script = "kept\r\n";
        player.GetAS3InitScript(script, w, h, "applyColors(c, s);");
        return script;
    }
    static std::string As2(const CShapeMediaPlayer& player, int w = 320, int h = 300)
    {
        std::string script = "replaced";
        player.BuildAS2ClipEventScript(script, w, h);
        return script;
    }
};

// The whole of both scripts for a player of three items: a still in a
// folder with an apostrophe in its name, a sound, and a video with two
// overlays, one measured from the bottom.
TEST_F(MediaPlayerScripts, BothFormsSetUpTheWholePlaylist)
{
    const std::filesystem::path folder = platform::TempFolder() / "player-scripts";
    std::filesystem::create_directories(folder);
    // The values can be followed into both scripts: the volume 100 becomes 1.00 in the class and
    // 100 in the clip, the still time 4 becomes 4 seconds and 4000 milliseconds, and the buffer
    // time stays at the 3 of `kPlayerLines`.
    CShapeMediaPlayer* player = OpenPlayer(
        PlayerLines({{"$av$", "100"}, {"$sd$", "4"}, {"$sm$", "1"}, {"$r$", "0"}, {"$sb$", "1"}}),
        PlayItem("Say \"it's\" \\", ".\\media\\it's.png", "0", "0") + PlayItem("song", "media\\a.mp3") +
            PlayItem("film", "media\\b.flv", "0", "3", "1", "5", "0") + PlayOverlay("10", "40", "1", "Hi\nthere") +
            PlayOverlay("20", "30", "0", "", "http://x.org/?a=1&b='2'"),
        folder);
    ASSERT_TRUE(player);
    // The first overlay is measured from the bottom: 300 - 10 - 40 = 250. The second is at its 20
    // from the top. Both are 320 less 8 on either side, 304 wide. The second has no text and so a
    // link attribute alone, and the film's scale mode 3 leaves no attribute.
    EXPECT_EQ(As3(*player),
        "kept\r\nsetSize(320,300); \r\nvar s:Array = [3,30, 0.10];\r\n"
        "var c:Array = [0x030000,0x040000,0x050000,0x060000,0x020000,0x010000];\r\n"
        "applyColors(c, s); \r\nvideoBufferTime = 3; \r\nsoundTransform = new SoundTransform(  1.00); \r\n"
        "defaultTextFormat = new TextFormat('Verdana',12,0x090000,1,0);\r\n"
        "var plist:XML = <playlist start='0' pause ='init' repeat='false' shuffle='false'>\r\n"
        "  <item label='Say \\\"it\\'s\\\" \\\\' timing='still'>\r\n"
        "    <still src='media/it\\'s.png' scalemode='0' itime='4'/>\r\n  </item>\r\n"
        "  <item label='song'>\r\n    <audio src='media/a.mp3'/>\r\n  </item>\r\n"
        "  <item label='film'>\r\n    <video src='media/b.flv'/>\r\n"
        "    <overlays transition='0' timeframe='0,1,4,5'>"
        "        <overlay x='8' y='250' width='304' height='40' text='Hi\\r\\nthere' cradius='4' line='0xff0000' "
        "fill='0x00ff00' />\r\n"
        "        <overlay x='8' y='20' width='304' height='30' link='http://x.org/?a=1&amp;b=\\'2\\'' cradius='4' "
        "line='0xff0000' fill='0x00ff00' />\r\n"
        "    </overlays>\r\n  </item>\r\n</playlist>;\r\nsetXMLPlaylist(plist);\r\n");
    // The clip gets labels and files but no overlays, and its path separators are forward slashes
    // as in the class. The empty line after the colours is where a skin's load script would stand,
    // which this player's style does not have here.
    EXPECT_EQ(As2(*player),
        "onClipEvent(construct){\r\nwidth = 320;\r\nheight = 300;\r\ns = [3,30, 0.10];\r\nprefix = 'iSilver_';\r\n}\r\n"
        "onClipEvent(load){\r\nc = [0x030000,0x040000,0x050000,0x060000,0x020000,0x010000];\r\n\r\n"
        "items = new Array();\r\n"
        "items.push({label: 'Say \\\"it\\'s\\\" \\\\', value:'media/it\\'s.png'});\r\n"
        "items.push({label: 'song', value:'media/a.mp3'});\r\n"
        "items.push({label: 'film', value:'media/b.flv'});\r\n"
        "setScaleMode(1,true);\r\nsetBufferTime(3);\r\nsetStillsDuration(4000);\r\nsetVolume(100);\r\n"
        "setRepeat(0);\r\nsetPlaylist(items,0,true);\r\n}\r\n");
    std::filesystem::remove_all(folder);
}

// An empty playlist still opens and closes its list in the class; the
// clip gets its two events and nothing else.
TEST_F(MediaPlayerScripts, AnEmptyPlaylist)
{
    CShapeMediaPlayer* player = OpenPlayer(kPlayerLines, "");
    ASSERT_TRUE(player);
    // The repeat value 2 of `kPlayerLines` is what makes this 'true'. The list is set even without
    // items, so the class drops whatever it had.
    EXPECT_TRUE(As3(*player).ends_with("0);\r\nvar plist:XML = <playlist start='0' repeat='true' shuffle='false'>\r\n"
                                       "</playlist>;\r\nsetXMLPlaylist(plist);\r\n"))
        << As3(*player);
    EXPECT_EQ(As2(*player, 100, 80),
        "onClipEvent(construct){\r\nwidth = 100;\r\nheight = 80;\r\ns = [3,30, 0.10];\r\nprefix = 'iSilver_';\r\n}\r\n"
        "onClipEvent(load){\r\nc = [0x030000,0x040000,0x050000,0x060000,0x020000,0x010000];\r\n\r\n}\r\n");
}

// The playlist's opening line by start paused, repeat and shuffle: repeat
// only for the whole list, and a pause whatever the repeat.
TEST_F(MediaPlayerScripts, ThePlaylistOpensWithOneOfEightLines)
{
    // The first three are the values as the file holds them, under "$sb$", "$r$" and "$uf$".
    // `line` is the opening tag expected from them.
    struct Case {
        const char *paused, *repeat, *shuffle, *line;
    };
    const Case cases[] = {
        {"1", "2", "0", "<playlist start='0' pause ='init' repeat='true' shuffle='false'>"},
        {"1", "0", "0", "<playlist start='0' pause ='init' repeat='false' shuffle='false'>"},
        {"1", "1", "0", "<playlist start='0' pause ='init' repeat='false' shuffle='false'>"},
        {"0", "2", "0", "<playlist start='0' repeat='true' shuffle='false'>"},
        {"0", "1", "0", "<playlist start='0' repeat='false' shuffle='false'>"},
        {"0", "0", "1", "<playlist start='0' repeat='false' shuffle='true'>"},
        {"1", "2", "1", "<playlist start='0' pause ='init' repeat='true' shuffle='true'>"},
        {"1", "0", "1", "<playlist start='0' pause ='init' repeat='false' shuffle='true'>"},
        {"0", "2", "1", "<playlist start='0' repeat='true' shuffle='true'>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.paused) + c.repeat + c.shuffle);
        // The player is opened anew for each case, so the pointer of the round before is not used
        // again.
        CShapeMediaPlayer* player =
            OpenPlayer(PlayerLines({{"$sb$", c.paused}, {"$r$", c.repeat}, {"$uf$", c.shuffle}}), "");
        ASSERT_TRUE(player);
        EXPECT_NE(As3(*player).find(std::string("var plist:XML = ") + c.line + "\r\n</playlist>"), std::string::npos)
            << As3(*player);
    }
}

// What each form does with an item by its file: the class leaves out what
// it cannot play and takes a ".jpeg" for a video; the clip keeps them all.
TEST_F(MediaPlayerScripts, ItemsByTheirFiles)
{
    // Capital and small letters are mixed in the endings: ".OGV" is left out like ".webm", and
    // ".GIF" is taken as a still, so the class compares endings without regard to case. The last
    // item is an address and must not be changed into a path.
    CShapeMediaPlayer* player = OpenPlayer(kPlayerLines,
        PlayItem("w", "m\\a.webm") + PlayItem("o", "m\\b.OGV") + PlayItem("j", "m\\c.jpeg", "0", "1") +
            PlayItem("g", "m\\d.GIF", "0", "3") + PlayItem("u", "http://example.com/e.mp3"));
    ASSERT_TRUE(player);
    const std::string as3 = As3(*player);
    EXPECT_EQ(as3.find("webm"), std::string::npos) << as3;
    EXPECT_EQ(as3.find("OGV"), std::string::npos) << as3;
    EXPECT_NE(as3.find("  <item label='j'>\r\n    <video src='m/c.jpeg' scalemode='1'/>\r\n"), std::string::npos)
        << as3;
    // A scale mode past crop is the skin's own: no attribute.
    EXPECT_NE(as3.find("  <item label='g' timing='still'>\r\n    <still src='m/d.GIF' itime='7'/>\r\n"),
              std::string::npos)
        << as3;
    EXPECT_NE(as3.find("<audio src='http://example.com/e.mp3'/>"), std::string::npos) << as3;
    const std::string as2 = As2(*player);
    for (const char* kept : {"value:'m/a.webm'", "value:'m/b.OGV'", "value:'m/c.jpeg'", "value:'m/d.GIF'",
             "value:'http://example.com/e.mp3'"})
        EXPECT_NE(as2.find(kept), std::string::npos) << kept << "\n" << as2;
    // Scale mode 3 is the skin's default: no call.
    EXPECT_EQ(as2.find("setScaleMode"), std::string::npos) << as2;
}

// The overlays' element: no transition or time frame for transition 0.
TEST_F(MediaPlayerScripts, OverlaysWithoutATransition)
{
    CShapeMediaPlayer* player =
        OpenPlayer(kPlayerLines, PlayItem("v", "v.flv", "0", "2", "0", "6", "2") + PlayOverlay("5", "20", "0", "a<b"));
    ASSERT_TRUE(player);
    EXPECT_NE(As3(*player, 200, 100).find("    <overlays>        <overlay x='8' y='5' width='184' height='20' "
                                          "text='a&lt;b' cradius='4'"),
              std::string::npos)
        << As3(*player, 200, 100);
}

// An mp3 with frequency data: its ".fd" file when the file is there or
// the document has no folder yet, else the mp3 itself.
TEST_F(MediaPlayerScripts, FrequencyDataReplacesTheSoundWhenItIsThere)
{
    const std::filesystem::path folder = platform::TempFolder() / "player-fd";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // One of the ".fd" files exists, and its content does not matter: the script depends on the
    // file being there.
    std::ofstream(folder / "with.fd") << "fd";
    // The third item has the flag set but its ending in capitals, and it keeps its own name in
    // both halves of the test. Unlike the endings of pictures and videos, this one is compared as
    // it is written. The fourth lacks the flag.
    const std::string items = PlayItem("a", "with.mp3", "1") + PlayItem("b", "without.mp3", "1") +
                              PlayItem("c", "upper.MP3", "1") + PlayItem("d", "plain.mp3", "0");
    CShapeMediaPlayer* player = OpenPlayer(kPlayerLines, items, folder);
    ASSERT_TRUE(player);
    std::string as2 = As2(*player);
    for (const char* value : {"value:'with.fd'", "value:'without.mp3'", "value:'upper.MP3'", "value:'plain.mp3'"})
        EXPECT_NE(as2.find(value), std::string::npos) << value << "\n" << as2;

    // Without a document folder there is no place to look for the file, so the name is taken on
    // trust and "without.mp3" becomes "without.fd" as well.
    m_Doc.m_DocumentFolder.clear();
    as2 = As2(*player);
    for (const char* value : {"value:'with.fd'", "value:'without.fd'", "value:'upper.MP3'", "value:'plain.mp3'"})
        EXPECT_NE(as2.find(value), std::string::npos) << value << "\n" << as2;
    // The class always plays the sound itself.
    EXPECT_NE(As3(*player).find("<audio src='without.mp3'/>"), std::string::npos);
    std::filesystem::remove_all(folder);
}

// A file on another drive is named from the alternate media folder when it
// is under it; the skin's blanks leave the prefix and its load script
// comes after the colours.
TEST_F(MediaPlayerScripts, TheAlternateFolderAndTheSkinsLoadScript)
{
    // The document folder is on neither of the two drives, so a path cannot be made relative to
    // it, and the alternate folder is the next choice.
    CShapeMediaPlayer* player = OpenPlayer(PlayerLines({{"$st$", "Dark Glass"}}),
                                           PlayItem("a", "C:\\Media\\clips\\a.flv") + PlayItem("b", "D:\\b.flv"),
                                           platform::TempFolder() / "player-alternate");
    ASSERT_TRUE(player);
    m_Doc.m_AlternateFolder = "C:\\Media\\";
    // The style is found by its name, which must equal the player's "$st$" with its blank. The
    // blank is dropped later, when the prefix 'DarkGlass_' is made from it.
    auto* style = new CMediaPlayerStyle;
    style->m_Name = "Dark Glass";
    style->m_LoadScript = "look = 'dark';";
    m_Doc.m_MediaPlayerStyles.Add(style);
    const std::string as2 = As2(*player);
    EXPECT_NE(as2.find("prefix = 'DarkGlass_';\r\n"), std::string::npos) << as2;
    // The load script takes the place of the line that is empty in the other tests, after the
    // colours it may want to use and before the list of items.
    EXPECT_NE(as2.find("0x010000];\r\nlook = 'dark';\r\nitems = new Array();\r\n"), std::string::npos) << as2;
    EXPECT_NE(as2.find("value:'clips/a.flv'"), std::string::npos) << as2;
    // The class shortens the path in the same way as the clip: "C:\\Media\\" is cut off and the
    // rest gets forward slashes.
    EXPECT_NE(As3(*player).find("<video src='clips/a.flv' scalemode='2'/>"), std::string::npos) << As3(*player);
    // Under neither folder: as stored.
    EXPECT_NE(as2.find("value:'D:/b.flv'"), std::string::npos) << as2;
}

// The scroll pane's class takes its look, its size and its first page.
TEST_F(ComponentRecordsTest, TheScrollPanesClassTakesItsFirstPage)
{
    const auto page = [](const std::string& kind, const std::vector<std::string>& text) {
        std::vector<std::string> lines{"$cp$", "$bt$", "1", "$nt$", "0", "$du$", "2.9", "$ct$", kind, "$wd$", "0",
            "$ht$", "0", "$txm$"};
        lines.insert(lines.end(), text.begin(), text.end());
        lines.push_back("$txe$");
        return Lines(lines);
    };
    // `ignoreCR` is the "$cr$" line. It decides how lines of a page are joined in a script: by LF
    // alone when it is 1 and by CR and LF when it is 0.
    const auto pane = [](const std::string& name, const std::string& ignoreCR) {
        return ComponentDefinition("$spn$", {"$ip$", "", "$tbg$", "15793407", "$ww$", "1", "$cr$", ignoreCR, "$it$",
            "1", "$mp$", "0", "$bt$", "1", "$ah$", "1", "$pc$", "8288"}, name);
    };
    // Three panes: one with two pages, one with a single page and one without any. The class can
    // show one page, so the second page of "p1" must be missing from its script.
    ASSERT_EQ(Open(MovieRecord(1, 0) + pane("p1", "1") + page("0", {"it's \"a\" \\", "line two"}) +
                   page("4", {"b.png"}) + pane("p2", "0") + page("1", {"<b>x</b>", "y"}) + pane("p3", "1")),
        1)
        << m_Messages.LastText();
    ASSERT_EQ(m_Doc.OpenDocumentText(SaveTwice()), 1) << m_Messages.LastText();
    const auto script = [this](int index) {
        std::string out = "kept ";
        Definition<CShapeScrollPane>(index)->GetAS3InitScript(out, 150, 90, "applyColors(c, s);");
        return out;
    };
    // The sixth and seventh colours are the pane's own: 15793407 is 0xf0fcff and becomes 0xfffcf0,
    // and 8288 is 0x002060 and becomes 0x602000. The part up to the background is the same for the
    // three panes, so what differs is the page alone.
    const std::string head =
        "kept var c:Array = [0x070000,0x060000,0x050000,0x010000,0x020000,0xfffcf0,0x602000];\r\n"
        "var s:Array = [3,30];\r\napplyColors(c, s); \r\nsetSize(150,90); \r\n"
        "defaultTextFormat = new TextFormat('Verdana',12,0x090000,1,1);\r\nbackgroundColor = 0x020000;\r\n";
    EXPECT_EQ(script(0), head + "setContent2(0,'it\\'s \\\"a\\\" \\\\\\nline two');\r\n");
    EXPECT_EQ(script(1), head + "setContent2(1,'<b>x</b>\\r\\ny');\r\n");
    // A pane without pages stops after its look and writes no call for the content.
    EXPECT_EQ(script(2), head);
    // A new pane's two own colours.
    const CShapeScrollPane fresh("fresh");
    std::string made;
    fresh.GetAS3InitScript(made, 150, 90, "");
    EXPECT_NE(made.find(",0xfffcf0,0x602000];\r\n"), std::string::npos) << made;
    // The clip's script takes every page and leaves the apostrophe; the
    // duration is whole seconds.
    std::string as2;
    Definition<CShapeScrollPane>(0)->BuildAS2ClipEventScript(as2, 150, 90);
    // Here both pages are written, the picture as kind 4. The duration 2.9 is cut to 2 and not
    // rounded up. The text is in double quotes, which is why its apostrophe needs no backslash,
    // though it has one in the class's script above.
    EXPECT_NE(as2.find("pages.push([0,\"it's \\\"a\\\" \\\\\\nline two\",0,2]);\r\npages.push([4,\"b.png\",0,2]);\r\n"
                       "setContent(pages,1);\r\n"),
              std::string::npos)
        << as2;
}

}  // namespace
