// The property panel's summary of a selection: which records take part and
// how their values merge into one text or number.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/gradient/Gradient.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/SelectionProperties.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/effect/HeldEffect.h"
#include "format/zev/RecordReader.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"

namespace {

// Holds the stand-alone world a test needs: a host and main frame state, a movie that receives the
// definitions, and the records placed on them. Tests fill records through Rectangle() or Place(),
// adjust them through the returned pointers, then call Summary() and compare its members. The host
// keeps the address of movie; the vector of unique_ptr rules out copying and the declared
// destructor suppresses moving, so that address stays good for the fixture's life.
struct Selection {
    Selection() { host.m_CurrentMovie = &movie; }
    ~Selection()
    {
        // The records point at definitions that were handed to the movie, so they are destroyed
        // before the movie drops its contents. With the order swapped, a record's destructor could
        // run against a definition that is already gone.
        records.clear();
        movie.DeleteContents();
    }
    // A selected rectangle of a definition of its own.
    NSidedByFrame* Rectangle(const std::string& name, uint32_t color = 0x0000FF, int transparency = 0)
    {
        auto* definition = new NSidedShape(name, 1);
        definition->m_Visible = 1;
        movie.AddShapeParent(definition);
        auto r = std::make_unique<NSidedByFrame>(definition, color, 1, 0, 1);
        r->m_BodyTransparency = transparency;
        // Three corners are enough here: OneRedRectangle expects this outline to be reported as
        // both closed and filled.
        r->AddLineVertex(0, 0, 1);
        r->AddLineVertex(10, 0, 0);
        r->AddLineVertex(10, 10, 0);
        r->Select();
        records.push_back(std::move(r));
        // The pointer is non-owning. It survives later calls, because a growing vector moves the
        // unique_ptrs and not the records they hold.
        return static_cast<NSidedByFrame*>(records.back().get());
    }
    // Folds the records, in vector order, into a fresh summary, so a test may add or change a
    // record and call it again without leftovers. Unselected records are visited too; leaving
    // themselves out is up to AddToSelectionProperties. Order matters for members that keep the
    // first or the last record's value.
    CSelectionProperties Summary() const
    {
        CSelectionProperties p;
        for (const auto& r : records)
            r->AddToSelectionProperties(p);
        return p;
    }

    // Members are destroyed in reverse order, so the host, main frame state and recorder outlive
    // the movie and the records. Keep records last and the scoped objects first.
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    CZevMovie movie;
    std::vector<std::unique_ptr<ShapeByFrame>> records;
};

TEST(SelectionProperties, EveryMemberStartsAtItsNeutralValue)
{
    Selection s;
    // The record exists but is deselected, so the merge does visit it, and the values below show
    // that the visit changed nothing.
    s.Rectangle("R1")->Deselect();
    const CSelectionProperties p = s.Summary();
    EXPECT_EQ(p.m_nCount, 0);
    // The "all" flags start at 1 and the "any" flags at 0, so that records can knock the former
    // down and raise the latter. An empty selection therefore reads as all drawn shapes and all
    // buttons at once; m_nCount is what tells it apart.
    EXPECT_EQ(p.m_bAllDrawnShapes, 1);
    EXPECT_EQ(p.m_bAllButtons, 1);
    EXPECT_EQ(p.m_bAnyBones, 0);
    // -1, as a number or as the text "-1", means that no record has supplied a value yet.
    // Transparency and the first colour start at 0 instead, so 0 there does not prove that a
    // record was merged.
    EXPECT_EQ(p.m_nFilled, -1);
    EXPECT_EQ(p.m_nHitArea, -1);
    EXPECT_EQ(p.m_nBodyTransparency, 0);
    EXPECT_EQ(p.m_nSwfEm, -1);
    EXPECT_EQ(p.m_sFill, "-1");
    EXPECT_EQ(p.m_sCameraLp, "-1");
    EXPECT_EQ(p.m_nFirstCl2Color, 0u);
}

TEST(SelectionProperties, OneRedRectangle)
{
    Selection s;
    s.Rectangle("Box");
    const CSelectionProperties p = s.Summary();
    EXPECT_EQ(p.m_nCount, 1);
    EXPECT_EQ(p.m_bAllDrawnShapes, 1);
    EXPECT_EQ(p.m_bAllTextShapes, 0);
    EXPECT_EQ(p.m_bAllScrollBars, 0);
    EXPECT_EQ(p.m_bAllJQueryContainers, 0);
    EXPECT_EQ(p.m_bAllGroups, 0);
    // Colour texts are decimal numbers with opacity in the top byte and red above green and blue:
    // the stored 0x0000FF becomes 0xFFFF0000, which is 4294901760. The border's 4278190080 is
    // 0xFF000000, opaque black.
    EXPECT_EQ(p.m_sFill, "#4294901760");
    EXPECT_EQ(p.m_sBorderColor, "#4278190080");
    EXPECT_EQ(p.m_sName, "Box");
    EXPECT_EQ(p.m_sTransitions, "none");
    EXPECT_EQ(p.m_sBlendMode, "normal");
    EXPECT_EQ(p.m_nFilled, 1);
    EXPECT_EQ(p.m_nClosed, 1);
    EXPECT_EQ(p.m_nSymbol, 0);
    EXPECT_EQ(p.m_nHitArea, 0);
    // Still the neutral value: this rectangle is selected and counted, yet supplies no mask depth.
    EXPECT_EQ(p.m_sMaskDepth, "-1");
    EXPECT_EQ(p.m_bAnyUnmaskedNonButton, 1);
}

TEST(SelectionProperties, FillsMergeByColourAndByType)
{
    {
        Selection s;
        s.Rectangle("A", 0x0000FF, 0);
        // Same red as A, but transparency 40 instead of 0. Opacity is part of the compared colour,
        // so the two fills differ.
        s.Rectangle("B", 0x0000FF, 40);
        const CSelectionProperties p = s.Summary();
        EXPECT_EQ(p.m_sFill, "mixed colors");
        // Differing names merge to an empty text, unlike fills, which get a "mixed" wording.
        EXPECT_EQ(p.m_sName, "");
        EXPECT_EQ(p.m_nCount, 2);
    }
    {
        Selection s;
        s.Rectangle("A");
        // A plain colour beside a gradient differs in type, and that is reported rather than a
        // difference in colours.
        s.Rectangle("B")->SetGradient(new CGradient);
        EXPECT_EQ(s.Summary().m_sFill, "mixed type");
    }
    {
        Selection s;
        s.Rectangle("A")->SetGradient(new CGradient);
        // Two separate gradient objects still merge to one "gradient": the objects need not be the
        // same one.
        s.Rectangle("B")->SetGradient(new CGradient);
        EXPECT_EQ(s.Summary().m_sFill, "gradient");
    }
}

TEST(SelectionProperties, BorderThicknessChoices)
{
    // Expected choices for width and scale pairs. At scale 1 the widths 1, 8 and 9 land on width +
    // 2, giving 3, 10 and 11; choices 1 and 2 belong to width 1 scaled down to 0.3 and 0.5, and
    // width 0 is choice 0.
    const struct {
        int width;
        float scale;
        int choice;
    } cases[] = {{1, 0.3f, 1}, {1, 0.5f, 2}, {1, 1.0f, 3}, {8, 1.0f, 10}, {9, 1.0f, 11}, {0, 1.0f, 0}};
    for (const auto& c : cases) {
        // A new selection for each case, since a rectangle left from the previous one would merge
        // its thickness into this result.
        Selection s;
        NSidedByFrame* r = s.Rectangle("A");
        r->SetOutlineThickness(c.width);
        r->SetSu(c.scale);
        EXPECT_EQ(s.Summary().m_nThickness, c.choice) << c.width << " x " << c.scale;
    }
}

TEST(SelectionProperties, AGroupSelectedWholeCountsOnce)
{
    Selection s;
    auto* definition = new CShapeGroupParent("G1");
    definition->m_Visible = 1;
    s.movie.AddShapeParent(definition);
    auto group = std::make_unique<CShapeGroup>(definition);
    // Rectangle() puts both into s.records first; the loop below then hands them to the group. The
    // objects themselves do not move, so a and b stay usable afterwards.
    NSidedByFrame* a = s.Rectangle("A", 0x0000FF);
    NSidedByFrame* b = s.Rectangle("B", 0x00FF00);
    for (auto& r : s.records)
        group->AddChild(r.release());
    // release() left null entries behind. Summary() calls through each entry, so they must be
    // removed before the group goes in.
    s.records.clear();
    s.records.push_back(std::move(group));
    auto* g = static_cast<CShapeGroup*>(s.records.back().get());

    // Selected as a whole, the group counts as 1 under its own name, and neither A nor B shows
    // through although it holds both.
    g->Select();
    CSelectionProperties whole = s.Summary();
    EXPECT_EQ(whole.m_nCount, 1);
    EXPECT_EQ(whole.m_bAllGroups, 1);
    EXPECT_EQ(whole.m_bAllDrawnShapes, 0);
    EXPECT_EQ(whole.m_sName, "G1");

    // Not selected itself, its selected children merge one by one.
    g->m_Selected = 0;
    // Both children are selected explicitly, so the result does not depend on what selecting the
    // group did to them. Their red and green then merge to "mixed colors".
    a->Select();
    b->Select();
    CSelectionProperties children = s.Summary();
    EXPECT_EQ(children.m_nCount, 2);
    EXPECT_EQ(children.m_sFill, "mixed colors");
    EXPECT_EQ(children.m_bAllGroups, 0);
}

// Selected records of any kind, each on a definition of its own.
template <class Record>
Record* Place(Selection& s, CShapeParent* definition)
{
    // The definition arrives as a plain new and goes to the movie, while s.records owns the record
    // that refers to it. A definition must therefore be passed in only once.
    definition->m_Visible = 1;
    s.movie.AddShapeParent(definition);
    auto r = std::make_unique<Record>();
    // The record is default constructed and has no definition until here, so this comes before
    // Select() and before any summary.
    r->SetShape(definition);
    r->Select();
    s.records.push_back(std::move(r));
    return static_cast<Record*>(s.records.back().get());
}

// Components whose contents the tests set: pages, slides, items and colours.
template <class Base>
struct Filled : Base {
    // Base must be constructible from a name and must declare each getter below as virtual, or the
    // overrides do not compile. Version 0 is how the tests make an unattached component.
    explicit Filled(int version, int count = 0, int kind = 0) : Base("C"), m_Count(count), m_Kind(kind)
    {
        // Base depends on the template parameter, so its member is found only through this->.
        this->m_ComponentVersion = version;
    }
    // One count answers for pages, slides, media items and menu items alike, so the same
    // constructor argument serves each component type.
    int GetPageCount() const override { return m_Count; }
    int GetPageKind(int) const override { return m_Kind; }
    int GetSlideCount() const override { return m_Count; }
    int GetMediaItemCount() const override { return m_Count; }
    int GetMenuItemCount() const override { return m_Count; }
    void GetFilePath(std::string& out) const override { out = "clips\\c.swf"; }
    int GetStyleArk() const override { return m_Arrow; }
    uint32_t GetDc() const override { return m_Dc; }
    uint32_t GetCb() const override { return 0xE9DFD7; }
    uint32_t GetBc() const override { return 0xFCFCFC; }
    uint32_t GetColor1() const override { return 0xBB9983; }
    uint32_t GetColor2() const override { return 0xBB9983; }
    uint32_t GetColor3() const override { return 0xE9DFD7; }
    void GetSkinName(std::string& out) const override { out = m_Skin; }
    int m_Count;
    int m_Kind;
    int m_Arrow = 0x0000FF;
    // Together with the fixed colours above, this value makes a component read as "default specs".
    // Setting it to 0 is how a test leaves the defaults.
    uint32_t m_Dc = 0xF1E7DF;
    std::string m_Skin;
};

// A tree whose root holds `items` nodes.
CShapeTree* Tree(int items)
{
    auto* tree = new Filled<CShapeTree>(1);
    // The root is created even for zero items, which gives a bare root. That is a different input
    // from a tree on which SetTreeRoot was never called, and the cases below check both.
    auto root = std::make_unique<CTreeComponentTreeItem>();
    for (int i = 0; i < items; ++i)
        root->AddChild(std::make_unique<CTreeComponentTreeItem>());
    tree->SetTreeRoot(std::move(root));
    return tree;
}

// One row of the content table. The placing is a function because each row needs its own record
// and component types, and because the components must be created inside that row's own Selection.
struct ContentCase {
    const char* name;
    std::function<void(Selection&)> place;
    std::string source;
    std::string parameters;
};

TEST(SelectionProperties, ComponentsDescribeWhereTheirContentComesFrom)
{
    // In the source column "-1" means that menus and trees leave the member untouched, whereas
    // "none" is a text written by a component without content. The page kind, 6 in the third row,
    // shows up with a single page; two pages give "multiple".
    const ContentCase cases[] = {
        {"pane without pages", [](Selection& s) { Place<CScrollPaneByFrame>(s, new Filled<CShapeScrollPane>(1)); },
            "none", "none"},
        {"pane of two pages", [](Selection& s) { Place<CScrollPaneByFrame>(s, new Filled<CShapeScrollPane>(2, 2)); },
            "multiple", "none"},
        {"pane of one image page",
            [](Selection& s) { Place<CScrollPaneByFrame>(s, new Filled<CShapeScrollPane>(2, 1, 6)); },
            "symbol image", "none"},
        {"one slide", [](Selection& s) { Place<CSlideShowByFrame>(s, new Filled<CShapeSlideShow>(1, 1)); },
            "single slide", "none"},
        {"three slides", [](Selection& s) { Place<CSlideShowByFrame>(s, new Filled<CShapeSlideShow>(1, 3)); },
            "multiple slides", "none"},
        {"empty player", [](Selection& s) { Place<CMediaPlayerByFrame>(s, new Filled<CShapeMediaPlayer>(2)); },
            "empty", "none"},
        {"player with items", [](Selection& s) { Place<CMediaPlayerByFrame>(s, new Filled<CShapeMediaPlayer>(2, 4)); },
            "has items", "none"},
        {"menu with items", [](Selection& s) { Place<CMenuByFrame>(s, new Filled<CShapeMenu>(1, 3)); }, "-1", "yes"},
        {"menu without items", [](Selection& s) { Place<CMenuByFrame>(s, new Filled<CShapeMenu>(1)); }, "-1", "none"},
        {"tree with items", [](Selection& s) { Place<CTreeByFrame>(s, Tree(1)); }, "-1", "yes"},
        {"tree of a bare root", [](Selection& s) { Place<CTreeByFrame>(s, Tree(0)); }, "-1", "none"},
        {"tree without root", [](Selection& s) { Place<CTreeByFrame>(s, new Filled<CShapeTree>(1)); }, "-1", "none"},
        {"unattached component", [](Selection& s) { Place<CKnobByFrame>(s, new Filled<CShapeKnob>(0)); },
            "clips\\c.swf", "none"},
        {"two panes",
            [](Selection& s) {
                // Each of these panes alone would read "none", as in the first row. Together they
                // give "mixed", so equal sources do not merge to their common text.
                Place<CScrollPaneByFrame>(s, new Filled<CShapeScrollPane>(1));
                Place<CScrollPaneByFrame>(s, new Filled<CShapeScrollPane>(1));
            },
            "mixed", "none"},
    };
    for (const ContentCase& c : cases) {
        SCOPED_TRACE(c.name);
        Selection s;
        c.place(s);
        const CSelectionProperties p = s.Summary();
        EXPECT_EQ(p.m_sSource, c.source);
        EXPECT_EQ(p.m_sClipParameters, c.parameters);
        EXPECT_EQ(p.m_bAllDrawnShapes, 0);
    }
}

TEST(SelectionProperties, ComponentColoursSpecsAndSkins)
{
    // A host that knows a single skin: "Azure" resolves to "Azure blue", and any other id is
    // reported as not found with name left alone.
    struct SkinHost : CScopedDocumentHost {
        bool FindComponentSkinName(const std::string& id, std::string& name) const override
        {
            if (id != "Azure")
                return false;
            name = "Azure blue";
            return true;
        }
    };
    {
        Selection s;
        SkinHost host;
        // The Selection constructor set the movie on its own host only, so this one needs it as
        // well. Being declared after s, it is destroyed before s and the movie.
        host.m_CurrentMovie = &s.movie;
        auto* first = new Filled<CShapeSlideShow>(2);
        first->m_Skin = "Azure";
        Place<CSlideShowByFrame>(s, first);
        CSelectionProperties p = s.Summary();
        EXPECT_EQ(p.m_sArrowColor, "#4294901760");
        EXPECT_EQ(p.m_nFirstArrowColor, 0x0000FFu);
        EXPECT_EQ(p.m_sColorSpecs, "default specs");
        EXPECT_EQ(p.m_sSkin, "Azure blue");
        EXPECT_EQ(p.m_sLibraryClip, "no");

        // Differs from the first in arrow colour, one spec colour and skin, but not in background.
        // The second summary therefore has to turn three members to their mixed texts and leave
        // the fourth alone.
        auto* second = new Filled<CShapeSlideShow>(2);
        second->m_Arrow = 0x00FF00;
        second->m_Dc = 0;
        second->m_Skin = "Halo";
        Place<CSlideShowByFrame>(s, second);
        p = s.Summary();
        EXPECT_EQ(p.m_sArrowColor, "mixed colors");
        EXPECT_EQ(p.m_sBackgroundColor, "#4294967295") << "equal colours (a new component's white) stay one text";
        EXPECT_EQ(p.m_sColorSpecs, "mixed");
        EXPECT_EQ(p.m_sSkin, "mixed") << "a skin not found compares as an empty text";
    }
    {
        // A skin not found leaves the member unset; an unattached component
        // is no library clip.
        Selection s;
        auto* only = new Filled<CShapeSlideShow>(2);
        only->m_Skin = "Halo";
        Place<CSlideShowByFrame>(s, only);
        EXPECT_EQ(s.Summary().m_sSkin, "-1");
        // The slide show by itself reads "no", as in the block above; adding the version 0 knob is
        // what makes the text "mixed".
        Place<CKnobByFrame>(s, new Filled<CShapeKnob>(0));
        EXPECT_EQ(s.Summary().m_sLibraryClip, "mixed");
    }
}

TEST(SelectionProperties, FieldsClipsAndModelsReportTheirTexts)
{
    Selection s;
    auto* field = new CTextField("T1");
    field->m_VariableName = "score";
    field->SetEmbedFlags(3);
    field->SetTextFieldLe(5);
    field->SetText("one\ntwo");
    Place<CTextFieldByFrame>(s, field);
    CSelectionProperties p = s.Summary();
    EXPECT_EQ(p.m_sVariableName, "score");
    EXPECT_EQ(p.m_sFieldSpecs, "default specs");
    // The field's own embedding, leading and line breaks.
    EXPECT_EQ(p.m_sTextFieldEf, "yes");
    EXPECT_EQ(p.m_sTextFieldLe, "5");
    EXPECT_EQ(p.m_nMultiline, 1);
    auto* other = new CTextField("T2");
    other->m_VariableName = "lives";
    Place<CTextFieldByFrame>(s, other);
    // Both fields are in s now, so this summary merges T1 with T2. The names differ, while the
    // equal specs text is kept as it is.
    p = s.Summary();
    EXPECT_EQ(p.m_sVariableName, "") << "a second name empties the text";
    EXPECT_EQ(p.m_sFieldSpecs, "default specs");

    // A further Selection brings its own host and movie while the earlier ones are still alive; at
    // the end of the test they unwind in reverse order.
    Selection clips;
    auto* swf = new CShapeSwf("S1", "a.swf", CRect{0, 0, 10, 10});
    swf->SetParameters("loop=1");
    Place<CSwfByFrame>(clips, swf);
    auto* clip = new CShapeSprite("M1");
    clip->m_Documentation = "notes";
    // Placed after the movie on purpose of the check below: the script text comes from the last
    // record, so swapping the two placements would change which one decides it.
    Place<CSpriteByFrame>(clips, clip);
    p = clips.Summary();
    EXPECT_EQ(p.m_sClipParameters, "loop=1") << "a clip without parameters leaves the movie's text";
    EXPECT_EQ(p.m_sScript, "yes") << "the last record decides";

    // Load/embed follows what the command set on the movie.
    Selection movies;
    auto* loaded = new CShapeSwf("S2", "b.swf", CRect{0, 0, 10, 10});
    Place<CSwfByFrame>(movies, loaded);
    EXPECT_EQ(movies.Summary().m_nSwfEm, 0) << "dynamically load";
    // Changes the definition behind a record that is already placed. The next summary reads the
    // current state, so nothing has to be placed again.
    loaded->SetEmbed(1);
    EXPECT_EQ(movies.Summary().m_nSwfEm, 1) << "embed swf";

    Selection models;
    auto* model = new CShapeImported3DSprite("X");
    model->m_TextureFile = "skin.png";
    model->m_TextureClass = "Skin";
    model->m_SequenceName = "run";
    Place<CImported3DSpriteByFrame>(models, model);
    p = models.Summary();
    EXPECT_EQ(p.m_sImported3DString1, "skin.png");
    EXPECT_EQ(p.m_sImported3DString2, "Skin");
    EXPECT_EQ(p.m_sImported3DString3, "run");
    EXPECT_EQ(p.m_sScript, "none");
    // The camera and the loops as the model keeps them.
    EXPECT_EQ(p.m_sCameraX, "350");
    EXPECT_EQ(p.m_sCameraZ, "350");
    EXPECT_EQ(p.m_sCameraLp, "4");
}

}  // namespace

TEST(SelectionProperties, AGroupShowsTheIconOfItsOnlyMember)
{
    // A group of the given widgets, each with its "data-icon" value.
    const auto groupOf = [](Selection& s, std::vector<std::string> icons) {
        // Builds one group per call, with one button per icon. Group and button definitions go to
        // the movie, the buttons go to the group, and s.records keeps just the group.
        auto* definition = new CShapeGroupParent("G");
        definition->m_Visible = 1;
        s.movie.AddShapeParent(definition);
        auto group = std::make_unique<CShapeGroup>(definition);
        for (const std::string& icon : icons) {
            auto* widget = new CShapeJQueryButton("B");
            // The parameters are loaded from record text with one item per CRLF line: a tag, the
            // count 2, then two name and value pairs. The count has to match the pairs if one is
            // added or removed.
            std::istringstream in("$num$\r\n2\r\ndata-mini\r\nfalse\r\ndata-icon\r\n" + icon + "\r\n");
            CReadingState reading;
            CRecordReader reader(in, reading);
            // Checked here so that a failed load is reported as such and not merely as a wrong
            // icon further down.
            EXPECT_TRUE(widget->m_Parameters.Load(reader));
            s.movie.AddShapeParent(widget);
            auto member = std::make_unique<CJQueryButtonByFrame>();
            member->SetShape(widget);
            group->AddChild(member.release());
        }
        // The group is selected but its members are not, so the icon has to be fetched through the
        // group.
        group->Select();
        s.records.push_back(std::move(group));
    };
    // The outer list has one entry per group and the inner list one icon per member. The rectangle
    // flag serves the row that has no group at all.
    struct Case {
        const char* name;
        std::vector<std::vector<std::string>> groups;
        bool rectangle;
        std::string icon;
    };
    // Merging happens on two levels: several members inside one group give "multiple", while
    // groups that disagree with each other give "mixed". A plain rectangle writes "none" rather
    // than leaving the neutral "-1".
    const Case cases[] = {
        {"one member", {{"home"}}, false, "home"},
        {"two members", {{"home", "star"}}, false, "multiple"},
        {"a record without members", {}, true, "none"},
        {"two groups, one icon each", {{"home"}, {"star"}}, false, "mixed"},
        {"two groups of the same icon", {{"home"}, {"home"}}, false, "home"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Selection s;
        if (c.rectangle)
            s.Rectangle("R");
        for (const auto& icons : c.groups)
            groupOf(s, icons);
        EXPECT_EQ(s.Summary().m_sWidgetIcon, c.icon);
    }
}

TEST(SelectionProperties, AnHtml5SlideShowShowsItsNavigationSkin)
{
    const auto show = [](Selection& s, const char* skinName) {
        auto* definition = new Filled<CShapeSlideShow>(2);
        // The fixture's host does not resolve this id, so a name that appears in the result can
        // only have come from the attached HTML5 skin.
        definition->m_Skin = "Azure";
        // A null name means that no HTML5 skin is attached, which the table uses for its nullptr
        // entries.
        if (skinName) {
            auto skin = std::make_unique<CHeldEffect>(*FindHeldKind("$ch5$"));
            // The name is stored under the key "$n$", and the summary is expected to show exactly
            // this text.
            skin->Record().Assign("$n$", skinName);
            definition->SetHtml5Skin(std::move(skin));
        }
        Place<CSlideShowByFrame>(s, definition);
    };
    struct Case {
        const char* name;
        int style;
        std::vector<const char*> skins;
        std::string shown;
    };
    // Styles 6196 and 6213 show the attached skin's name; style 0 ignores it even though it is
    // there. A show without a skin leaves "-1" when alone, but beside one that has a skin it
    // counts as different.
    const Case cases[] = {
        {"one skin", 6196, {"Arrows 05"}, "Arrows 05"},
        {"the widget style too", 6213, {"Arrows 05"}, "Arrows 05"},
        {"two alike", 6196, {"Arrows 05", "Arrows 05"}, "Arrows 05"},
        {"two different", 6196, {"Arrows 05", "Bullets"}, "mixed"},
        {"none attached", 6196, {nullptr}, "-1"},
        {"one with, one without", 6196, {"Arrows 05", nullptr}, "mixed"},
        // Outside the HTML5 styles the component skin is looked up (and
        // here not found).
        {"flash style", 0, {"Arrows 05"}, "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Selection s;
        // The style lives in the main frame state and not in the records, so it must be set before
        // Summary() runs. Each case has its own Selection and so its own state.
        s.main.m_SkillLevel = c.style;
        for (const char* skin : c.skins)
            show(s, skin);
        EXPECT_EQ(s.Summary().m_sSkin, c.shown);
    }
}

namespace {

// Texts of clips and elements that two records compare, or that one record
// shortens.
TEST(SelectionProperties, ClipPairsAndElementLabels)
{
    {
        // Two movies of one transparency are "mixed" all the same.
        Selection s;
        // Place() returns the record, so the transparency is set on the placed movie and not on
        // its definition. Transparency runs to 255, so 51 is 51 / 255 = 20 %.
        for (const char* name : {"S1", "S2"})
            Place<CSwfByFrame>(s, new CShapeSwf(name, "a.swf", CRect{0, 0, 10, 10}))->m_BodyTransparency = 51;
        // Merges the first record alone by hand, to show the text one movie gives before the pair
        // is summarised.
        CSelectionProperties one;
        s.records[0]->AddToSelectionProperties(one);
        EXPECT_EQ(one.m_sTransparency, "20 %");
        EXPECT_EQ(s.Summary().m_sTransparency, "mixed");
    }
    {
        // Models of different scales differ in the scale only.
        Selection s;
        // The two models share texture and camera values and differ in scaling, so a "mixed" in
        // any other member checked below would mean that the scale had leaked into it.
        for (float scale : {1.0f, 2.5f}) {
            auto* model = new CShapeImported3DSprite("X");
            model->SetModelScaling(scale);
            model->m_TextureFile = "skin.png";
            Place<CImported3DSpriteByFrame>(s, model);
        }
        const CSelectionProperties p = s.Summary();
        EXPECT_EQ(p.m_sScale3D, "mixed");
        EXPECT_EQ(p.m_sImported3DString1, "skin.png");
        EXPECT_EQ(p.m_sCameraX, "350");
    }
    // Labels keep at most nine characters of the HTML, tags included. "<b>hi</b>" has exactly nine
    // and stays whole; "<b>hi!</b>" has ten, so its first nine are kept and "..." is added, which
    // makes the label longer than the text it shortens.
    const struct {
        const char* html;
        const char* label;
    } elements[] = {
        {"<b>hi</b>", "<b>hi</b>"},
        {"<b>hi!</b>", "<b>hi!</b..."},
        {"<p>hello</p>", "<p>hello<..."},
    };
    for (const auto& e : elements) {
        Selection s;
        auto* div = new CShapeDiv("D");
        div->SetText(e.html);
        Place<CDivByFrame>(s, div);
        EXPECT_EQ(s.Summary().m_sWidgetLabel, e.label) << e.html;
    }
}

}  // namespace
