/*
 * Checks, class by class, which kind tests a new definition object and a new per-frame record
 * answer true, along with their starting values. Two collector functions call a long list of
 * predicates and gather the names of the true ones into a set. Table rows pair a class name with a
 * factory and the expected set, and a loop builds each object, checks its runtime class name and
 * compares the two sets whole, so an unexpected true fails as surely as a missing one. The
 * remaining tests cover behaviour that sets cannot express: button states and actions, exporter
 * values, inheritance, boxes, forced selection, drawing and cloning.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "model/action/ActionKinds.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace {

using Names = std::set<std::string>;

// Every kind test of the definition interface that answers true.
Names DefinitionKinds(const CShapeParent& p)
{
    // The strings are typed by hand beside the calls, and the expected sets must spell them the
    // same way. A predicate that is not listed here goes unchecked for the whole definition table,
    // so a new kind test needs an entry here as well as in the rows that answer it.
    const std::pair<const char*, bool> tests[] = {
        {"IsVectorShape", p.IsVectorShape()}, {"IsClosed", p.IsClosed()}, {"IsText", p.IsText()},
        {"IsSymbolKind", p.IsSymbolKind()}, {"IsNonText", p.IsNonText()}, {"IsSwf", p.IsSwf()},
        {"IsFlvSprite", p.IsFlvSprite()}, {"IsSpriteImport", p.IsSpriteImport()}, {"IsGifSprite", p.IsGifSprite()},
        {"IsImported3DSprite", p.IsImported3DSprite()}, {"IsSprite", p.IsSprite()}, {"IsTextField", p.IsTextField()},
        {"IsGlyphParent", p.IsGlyphParent()}, {"IsComponent", p.IsComponent()}, {"IsDiv", p.IsDiv()},
        {"IsComponentUnattached", p.IsComponentUnattached()}, {"IsComponentAS2", p.IsComponentAS2()},
        {"IsComponentAS3", p.IsComponentAS3()}, {"IsScrollBar", p.IsScrollBar()}, {"IsPushButton", p.IsPushButton()},
        {"IsCheckBox", p.IsCheckBox()}, {"IsListBox", p.IsListBox()}, {"IsComboBox", p.IsComboBox()},
        {"IsSlider", p.IsSlider()}, {"IsReservedComponent", p.IsReservedComponent()}, {"IsScrollPane", p.IsScrollPane()},
        {"IsSlideShow", p.IsSlideShow()}, {"IsMediaPlayer", p.IsMediaPlayer()},
        {"IsSpectrumAnalyzer", p.IsSpectrumAnalyzer()}, {"IsRichTextEditor", p.IsRichTextEditor()},
        {"IsDateChooser", p.IsDateChooser()}, {"IsColorPicker", p.IsColorPicker()}, {"IsKnob", p.IsKnob()},
        {"IsMenu", p.IsMenu()}, {"IsTree", p.IsTree()}, {"IsWindow", p.IsWindow()}, {"IsJQuery", p.IsJQuery()},
        {"IsJQueryText", p.IsJQueryText()}, {"IsJQueryButton", p.IsJQueryButton()},
        {"IsJQueryToolbar", p.IsJQueryToolbar()}, {"IsJQueryListView", p.IsJQueryListView()},
        {"IsJQueryNavbar", p.IsJQueryNavbar()}, {"IsJQueryTextInput", p.IsJQueryTextInput()},
        {"IsJQueryCheckBox", p.IsJQueryCheckBox()}, {"IsJQueryRadioBox", p.IsJQueryRadioBox()},
        {"IsJQueryContainer", p.IsJQueryContainer()}, {"IsHeaderToolbar", p.IsHeaderToolbar()},
        {"IsFooterToolbar", p.IsFooterToolbar()}, {"IsHeaderNavbar", p.IsHeaderNavbar()},
        {"IsFooterNavbar", p.IsFooterNavbar()}, {"IsButton", p.IsButton()}, {"HasButtonStates", p.HasButtonStates()},
        {"AllowsMultipleSelection", p.AllowsMultipleSelection()}, {"IsGroupParent", p.IsGroupParent()},
        {"IsGroupParentJQuery", p.IsGroupParentJQuery()}, {"IsPlacedInstance", p.IsPlacedInstance()},
        {"IsComponentSetA", p.IsComponentSetA()}, {"IsComponentSetB", p.IsComponentSetB()},
        {"IsComponentSetC", p.IsComponentSetC()}, {"HasPlayerControls", p.HasPlayerControls()},
    };
    // A sorted set makes the order of the entries above irrelevant when it is compared with an
    // expected set.
    Names out;
    for (const auto& [name, value] : tests)
        if (value)
            out.insert(name);
    return out;
}

// Every kind test of the per-frame interface that answers true.
Names RecordKinds(const ShapeByFrame& s)
{
    // The vocabulary differs from the definition side: here it is IsSymbol rather than
    // IsSymbolKind, and IsKindReserved rather than IsReservedComponent. The expected sets of the
    // two tables therefore cannot be shared. IsClosed and HasFill are not in this list; the
    // per-frame test asserts them separately.
    const std::pair<const char*, bool> tests[] = {
        {"IsButton", s.IsButton()}, {"IsNonTextGlyph", s.IsNonTextGlyph()}, {"IsTextGlyph", s.IsTextGlyph()},
        {"IsSpriteGlyph", s.IsSpriteGlyph()}, {"IsSymbol", s.IsSymbol()}, {"IsNonText", s.IsNonText()},
        {"IsSwf", s.IsSwf()}, {"IsFlvSprite", s.IsFlvSprite()}, {"IsGifSprite", s.IsGifSprite()},
        {"IsImported3DSprite", s.IsImported3DSprite()}, {"IsSprite", s.IsSprite()}, {"IsTextField", s.IsTextField()},
        {"IsGlyphParent", s.IsGlyphParent()}, {"IsComponent", s.IsComponent()}, {"IsDiv", s.IsDiv()},
        {"IsScrollBar", s.IsScrollBar()}, {"IsPushButton", s.IsPushButton()}, {"IsCheckBox", s.IsCheckBox()},
        {"IsListBox", s.IsListBox()}, {"IsComboBox", s.IsComboBox()}, {"IsSlider", s.IsSlider()},
        {"IsKindReserved", s.IsKindReserved()}, {"IsScrollPane", s.IsScrollPane()}, {"IsSlideShow", s.IsSlideShow()},
        {"IsMediaPlayer", s.IsMediaPlayer()}, {"IsSpectrumAnalyzer", s.IsSpectrumAnalyzer()},
        {"IsRichTextEditor", s.IsRichTextEditor()}, {"IsDateChooser", s.IsDateChooser()},
        {"IsColorPicker", s.IsColorPicker()}, {"IsKnob", s.IsKnob()}, {"IsMenu", s.IsMenu()}, {"IsTree", s.IsTree()},
        {"IsWindow", s.IsWindow()}, {"IsJQuery", s.IsJQuery()}, {"IsJQueryText", s.IsJQueryText()},
        {"IsJQueryButton", s.IsJQueryButton()}, {"IsJQueryToolbar", s.IsJQueryToolbar()},
        {"IsJQueryListView", s.IsJQueryListView()}, {"IsJQueryNavbar", s.IsJQueryNavbar()},
        {"IsJQueryTextInput", s.IsJQueryTextInput()}, {"IsJQueryCheckBox", s.IsJQueryCheckBox()},
        {"IsJQueryRadioBox", s.IsJQueryRadioBox()}, {"IsJQueryContainer", s.IsJQueryContainer()},
        {"IsVectorShape", s.IsVectorShape()}, {"HasVertices", s.HasVertices()}, {"IsText", s.IsText()},
        {"IsCharGlyph", s.IsCharGlyph()}, {"IsBones", s.IsBones()}, {"IsPlacedInstance", s.IsPlacedInstance()},
        {"IsGroup", s.IsGroup()}, {"HasButtonStates", s.HasButtonStates()}, {"ContainsSymbol", s.ContainsSymbol()},
    };
    Names out;
    for (const auto& [name, value] : tests)
        if (value)
            out.insert(name);
    return out;
}

// Wraps construction in a callable so that a table row holds only a recipe and the object is built
// when the loop reaches that row. The caller owns the raw pointer that comes back. T needs a
// default constructor and must convert to CShapeParent*.
template <class T>
std::function<CShapeParent*()> Make() { return [] { return new T; }; }
// Per-frame counterpart of Make; a T that does not derive from ShapeByFrame fails to compile.
// Ownership passes to the caller here too.
template <class T>
std::function<ShapeByFrame*()> MakeRecord() { return [] { return new T; }; }

// The expected answers of a symbol kind that can be placed. CShapeText and CShapeNonText answer
// IsSymbolKind without IsPlacedInstance, so their rows spell out their sets instead of starting
// from this one.
const Names kSymbol = {"IsSymbolKind", "IsPlacedInstance"};
const Names kSprite = {"IsSprite", "IsSymbolKind", "IsPlacedInstance"};
// IsComponentUnattached is part of the base set because the components under test are newly built.
// IsComponentSetC is the general case; the scroll bar and push button rows take it out again.
const Names kComponent = {"IsComponent", "IsSymbolKind", "IsPlacedInstance", "IsComponentUnattached", "IsComponentSetC"};
// A widget group answers IsGroupParentJQuery but not IsGroupParent, so code that asks only the
// latter does not see it as a group.
const Names kJQueryGroup = {"IsGroupParentJQuery", "IsJQuery", "IsSymbolKind", "IsPlacedInstance"};

// Derives an expected set from a shared one. The base is taken by value, so the constants above
// stay unchanged. Names are inserted first and erased second, so a name in both lists ends up
// absent, and erasing a name that is not there does nothing. For example, kComponent has five
// names; adding IsScrollBar and removing IsComponentSetC leaves five again.
Names With(Names base, std::initializer_list<const char*> more, std::initializer_list<const char*> less = {})
{
    for (const char* m : more)
        base.insert(m);
    for (const char* l : less)
        base.erase(l);
    return base;
}

// One row of the definition table: how to build the object and what it must answer.
struct DefinitionKind {
    // Serves both as the label in failure messages and as the exact text GetRuntimeClass must
    // return, so it has to match the class name letter for letter.
    const char* name;
    std::function<CShapeParent*()> make;
    // The complete set of true answers; any listed predicate not named here must answer false.
    Names kinds;
};

// Builds one new object per row and checks its name, its kinds and the values it starts with. The
// defaults are asserted inside the loop, so a class that changes one of them needs an exception
// there, as text fields and some components have.
TEST(ShapeKinds, EveryDefinitionClassAnswersItsKindTestsAndTheDefaults)
{
    // Some predicates appear in no row, such as IsFooterToolbar, IsFooterNavbar, HasButtonStates,
    // AllowsMultipleSelection, IsComponentAS2 and IsComponentAS3, which pins them to false on a
    // new object. A row describes exact answers, not ancestry: the combo box does not answer
    // IsListBox, and CShapeFlv does not answer IsFlvSprite.
    const DefinitionKind table[] = {
        {"CShapeParent", Make<CShapeParent>(), {}},
        {"CShapeGroupParent", Make<CShapeGroupParent>(), {"IsGroupParent"}},
        {"CTextGroupParent", Make<CTextGroupParent>(), {"IsGroupParent"}},
        {"CShapeGroupParentJQuery", Make<CShapeGroupParentJQuery>(), kJQueryGroup},
        // A new bar is a header by its definition file's default place.
        {"CShapeJQueryToolbar", Make<CShapeJQueryToolbar>(), With(kJQueryGroup, {"IsJQueryToolbar", "IsHeaderToolbar"})},
        {"CShapeJQueryContainer", Make<CShapeJQueryContainer>(), With(kJQueryGroup, {"IsJQueryContainer"})},
        {"CShapeJQueryListView", Make<CShapeJQueryListView>(), With(kJQueryGroup, {"IsJQueryListView"})},
        {"CShapeJQueryNavbar", Make<CShapeJQueryNavbar>(), With(kJQueryGroup, {"IsJQueryNavbar", "IsHeaderNavbar"})},
        {"ShapeWV", Make<ShapeWV>(), {"IsVectorShape", "IsClosed"}},
        {"NSidedShape", Make<NSidedShape>(), {"IsVectorShape", "IsClosed"}},
        {"CShapeWHole", Make<CShapeWHole>(), {"IsVectorShape", "IsClosed"}},
        {"CGlyphParent", Make<CGlyphParent>(), {"IsVectorShape", "IsClosed"}},
        {"CBonesShape", Make<CBonesShape>(), {"IsVectorShape"}},  // a bone is open
        {"CNonTextGlyphParent", Make<CNonTextGlyphParent>(), {"IsVectorShape", "IsClosed", "IsGlyphParent"}},
        {"CLibFontGlyphParent", Make<CLibFontGlyphParent>(), {"IsVectorShape", "IsClosed"}},
        {"CShapeSymbol", Make<CShapeSymbol>(), {}},
        {"CShapeNonText", Make<CShapeNonText>(), {"IsNonText", "IsSymbolKind"}},
        {"CShapeSwf", Make<CShapeSwf>(), With(kSymbol, {"IsSwf"})},
        {"CShapeFlv", Make<CShapeFlv>(), kSymbol},
        {"CShapeDiv", Make<CShapeDiv>(), With(kSymbol, {"IsDiv"})},
        {"CShapeText", Make<CShapeText>(), {"IsText", "IsSymbolKind"}},
        {"CTextField", Make<CTextField>(), {"IsSymbolKind", "IsTextField", "IsPlacedInstance"}},
        {"CTextGlyphParent", Make<CTextGlyphParent>(), {"IsText", "IsSymbolKind", "IsGlyphParent"}},
        {"CShapeJQuery", Make<CShapeJQuery>(), With(kSymbol, {"IsJQuery"})},
        {"CShapeJQueryText", Make<CShapeJQueryText>(), With(kSymbol, {"IsJQuery", "IsJQueryText"})},
        {"CShapeJQueryButton", Make<CShapeJQueryButton>(), With(kSymbol, {"IsJQuery", "IsJQueryButton"})},
        {"CShapeJQueryTextInput", Make<CShapeJQueryTextInput>(), With(kSymbol, {"IsJQuery", "IsJQueryTextInput"})},
        {"CShapeJQueryCheckBox", Make<CShapeJQueryCheckBox>(), With(kSymbol, {"IsJQuery", "IsJQueryCheckBox"})},
        {"CShapeJQueryRadioBox", Make<CShapeJQueryRadioBox>(), With(kSymbol, {"IsJQuery", "IsJQueryRadioBox"})},
        {"CShapeSprite", Make<CShapeSprite>(), kSprite},
        {"CShapeButton", Make<CShapeButton>(), With(kSprite, {"IsButton"})},
        {"CShapeFlvSprite", Make<CShapeFlvSprite>(), With(kSprite, {"IsFlvSprite"})},
        {"CShapeSpriteImport", Make<CShapeSpriteImport>(), With(kSprite, {"IsSpriteImport"})},
        {"CSpriteGlyphParent", Make<CSpriteGlyphParent>(), With(kSprite, {"IsGlyphParent"})},
        {"CShapeGifSprite", Make<CShapeGifSprite>(), With(kSprite, {"IsSpriteImport", "IsGifSprite"})},
        {"CShapeImported3DSprite", Make<CShapeImported3DSprite>(), With(kSprite, {"IsSpriteImport", "IsImported3DSprite"})},
        {"CShapeComponent", Make<CShapeComponent>(), kComponent},
        {"CShapeScrollBar", Make<CShapeScrollBar>(), With(kComponent, {"IsScrollBar"}, {"IsComponentSetC"})},
        {"CShapePushButton", Make<CShapePushButton>(), With(kComponent, {"IsPushButton"}, {"IsComponentSetC"})},
        {"CShapeCheckBox", Make<CShapeCheckBox>(), With(kComponent, {"IsCheckBox", "IsComponentSetA"})},
        {"CShapeSlider", Make<CShapeSlider>(), With(kComponent, {"IsSlider", "IsComponentSetB"})},
        {"CShapeListBox", Make<CShapeListBox>(), With(kComponent, {"IsListBox", "IsComponentSetA", "IsComponentSetB"})},
        {"CShapeComboBox", Make<CShapeComboBox>(), With(kComponent, {"IsComboBox", "IsComponentSetA", "IsComponentSetB"})},
        {"CShapeScrollPane", Make<CShapeScrollPane>(), With(kComponent, {"IsScrollPane", "IsComponentSetA", "IsComponentSetB"})},
        {"CShapeSlideShow", Make<CShapeSlideShow>(), With(kComponent, {"IsSlideShow", "IsComponentSetB", "HasPlayerControls"})},
        {"CShapeMediaPlayer", Make<CShapeMediaPlayer>(), With(kComponent, {"IsMediaPlayer", "IsComponentSetB", "HasPlayerControls"})},
        {"CShapeSpectrumAnalyzer", Make<CShapeSpectrumAnalyzer>(), With(kComponent, {"IsSpectrumAnalyzer"})},
        {"CShapeRichTextEditor", Make<CShapeRichTextEditor>(), With(kComponent, {"IsRichTextEditor"})},
        {"CShapeDateChooser", Make<CShapeDateChooser>(), With(kComponent, {"IsDateChooser"})},
        {"CShapeColorPicker", Make<CShapeColorPicker>(), With(kComponent, {"IsColorPicker"})},
        {"CShapeKnob", Make<CShapeKnob>(), With(kComponent, {"IsKnob"})},
        {"CShapeMenu", Make<CShapeMenu>(), With(kComponent, {"IsMenu"})},
        {"CShapeTree", Make<CShapeTree>(), With(kComponent, {"IsTree"})},
        {"CShapeWindow", Make<CShapeWindow>(), With(kComponent, {"IsWindow"})},
    };
    for (const DefinitionKind& k : table) {
        // The assertions below share their source lines across all rows, so the class name has to
        // be attached for a failure to show which row it came from.
        SCOPED_TRACE(k.name);
        // Takes over the pointer from the factory, so the object is destroyed at the end of its
        // iteration and no state carries over to the next row.
        std::unique_ptr<CShapeParent> p(k.make());
        // Compares the characters; a plain equality check would compare the two pointers.
        EXPECT_STREQ(p->GetRuntimeClass(), k.name);
        EXPECT_EQ(DefinitionKinds(*p), k.kinds);

        // Every kind starts from the common defaults.
        EXPECT_EQ(p->m_Level, -1);
        EXPECT_EQ(p->GetMaskDepth(), -1);
        EXPECT_EQ(p->GetBlendMode(), 1);
        EXPECT_EQ(p->GetShadowTransparency(), 192);
        // With nothing to look for, the search answers -1, the not-found index, rather than 0,
        // which would name the first vertex.
        EXPECT_EQ(p->FindVertexParent(nullptr), -1);
        EXPECT_EQ(p->GetLineCount(), 1);
        EXPECT_EQ(p->GetLineSpacing(), 100);
        EXPECT_EQ(p->GetActionCount(), 0);
        EXPECT_TRUE(p->AllowsComponentConversion());
        // Taken from the expected set and not from the object, so a wrong IsTextField answer
        // cannot also shift the hit area value expected below.
        bool textField = k.kinds.count("IsTextField") != 0;
        EXPECT_EQ(p->GetHitAreaValue(), textField ? 0 : 100);
        // The expected target is 8 unless a branch below changes it: 6 for the check box and -1
        // for the eight component kinds named there. A combo box matches neither branch and keeps
        // 8, as does the plain CShapeParent.
        int fallback = 8;
        if (p->IsCheckBox())
            fallback = 6;
        else if (p->IsSpectrumAnalyzer() || p->IsRichTextEditor() || p->IsDateChooser() || p->IsColorPicker() ||
                 p->IsKnob() || p->IsMenu() || p->IsTree() || p->IsWindow())
            fallback = -1;
        EXPECT_EQ(p->GetFallbackTarget(), fallback);
        // Starts with text in it so that a GetText that left its argument untouched would fail;
        // the kinds must actively clear it.
        std::string text = "kept";
        p->GetText(text);
        EXPECT_EQ(text, "");
        EXPECT_EQ(p->GetMovie(), nullptr);
    }
}

// The same few objects run through several sections, so the order counts: the symbol loses its
// button states before the action checks, and the action lists are emptied again before the
// exporter values are tried.
TEST(ShapeKinds, ButtonStatesOfSymbolsGroupsAndTextFields)
{
    CShapeSymbol symbol;
    // The return value reports whether anything changed: 1 when the states are added, 0 on the
    // repeat, and 1 again when they are removed.
    EXPECT_EQ(symbol.AddButtonStates(), 1);
    EXPECT_TRUE(symbol.HasButtonStates());
    EXPECT_EQ(symbol.AddButtonStates(), 0);  // already had them
    EXPECT_EQ(symbol.RemoveButtonStates(), 1);

    CShapeGroupParent group;
    group.SetHitAreaValue(40);
    EXPECT_EQ(group.GetHitAreaValue(), 40);

    CTextField field;
    // Unlike the symbol, a text field answers 0 on the very first call. The setters below are
    // accepted without effect, so the states stay off and the loop count reads 0 instead of 3.
    EXPECT_EQ(field.AddButtonStates(), 0);
    field.SetHitAreaValue(40);
    field.SetUpSoundLoops(3);
    EXPECT_FALSE(field.HasButtonStates());
    EXPECT_EQ(field.GetUpSoundLoops(), 0);

    // Button actions leave a symbol or a group by object or by place; one
    // not in the list, or a place outside it, removes nothing and answers 0.
    for (CShapeParent* p : std::initializer_list<CShapeParent*>{&symbol, &group}) {
        // The pointer is kept to identify the entry to remove later; it is not used again after
        // that removal.
        auto* first = new CStopMovie;
        ASSERT_TRUE(p->AddAction(first));
        ASSERT_TRUE(p->AddAction(new CStopMovie));
        // An action of the same class that was never added. That it removes nothing shows the
        // match is made on the object itself and not on its type.
        CStopMovie stranger;
        EXPECT_EQ(p->RemoveAction(&stranger), 0);
        // With two actions the places are 0 and 1, so 2 is the first one outside the list.
        EXPECT_EQ(p->RemoveActionAt(2), 0);
        EXPECT_EQ(p->GetActionCount(), 2);
        EXPECT_EQ(p->RemoveAction(first), 1);
        EXPECT_EQ(p->GetActionCount(), 1);
        // Removing the first action moved the second one down, so it is now found at place 0.
        EXPECT_EQ(p->RemoveActionAt(0), 1);
        EXPECT_EQ(p->GetActionCount(), 0);
    }
    // A text field given no action answers 0 here too, even for the first place.
    EXPECT_EQ(field.RemoveActionAt(0), 0);

    // The exporters' values: symbols and groups keep them, uncopied; a text
    // field keeps only the two pointers, a drawn shape none.
    int marker = 0;
    ShapeWV drawn;
    for (CShapeParent* p : std::initializer_list<CShapeParent*>{&symbol, &group, &field, &drawn}) {
        // True for the symbol and the group only; it decides which of the values set below should
        // read back.
        const bool keeps = p != &field && p != &drawn;
        // The setters return the definition they were called on, so calls can be chained. This
        // must hold even for kinds that drop the value, as the chain would break otherwise.
        EXPECT_EQ(p->SetAuxValue1(11)->SetAuxValue5(55)->SetAuxPointerB(&marker), p);
        EXPECT_EQ(p->GetAuxValue1(), keeps ? 11 : 0);
        EXPECT_EQ(p->GetAuxValue5(), keeps ? 55 : 0);
        // The condition differs from the integer ones: the text field drops 11 and 55 but still
        // holds the pointer, and only the drawn shape answers null.
        EXPECT_EQ(p->GetAuxPointerB(), p != &drawn ? &marker : nullptr);
        std::unique_ptr<CShapeParent> copy(p->Duplicate());
        // Duplicate may answer null, in which case there is no copy to check. Any copy that is
        // made must start with these values empty, even if its source holds 55 and the marker.
        if (copy) {
            EXPECT_EQ(copy->GetAuxValue5(), 0);
            EXPECT_EQ(copy->GetAuxPointerB(), nullptr);
        }
    }

    CTextGroupParent textGroup;
    CShapeText text;
    // The two objects have different types, and the braced list needs a single element type for
    // the loop to compile, hence the casts.
    for (CShapeParent* p : {static_cast<CShapeParent*>(&textGroup), static_cast<CShapeParent*>(&text)}) {
        EXPECT_TRUE(p->IsAlignedLeft());
        // Alignment 3 reads as justified and also ends the left alignment a new object starts
        // with, so the two answers exclude each other here.
        p->SetTextAlignment(3);
        EXPECT_TRUE(p->IsJustified());
        EXPECT_FALSE(p->IsAlignedLeft());
    }

    // A setter the kind does not answer leaves the definition unchanged.
    ShapeWV vector;
    // Both setters are given values that differ from the defaults, 40 against 100 and 2 against 0,
    // so a stored value would show up in the checks that follow.
    vector.SetHitAreaValue(40);
    vector.SetTextAlignment(2);
    EXPECT_EQ(vector.GetHitAreaValue(), 100);
    EXPECT_EQ(vector.GetTextAlignment(), 0);
    // IsClosed on a drawn shape follows this field: a new shape answers true, and clearing the
    // field turns the answer to false.
    vector.m_Closed = 0;
    EXPECT_FALSE(vector.IsClosed());
}

// The per-frame equivalent of DefinitionKind, with the same demand that the name be the exact
// runtime class name.
struct RecordKind {
    const char* name;
    std::function<ShapeByFrame*()> make;
    Names kinds;
};

// Mirrors the definition test for per-frame records and adds a cloning check. The local sets build
// on one another, so a change to symbol or placed reaches the rows built from sprite, component
// and jquery as well.
TEST(ShapeKinds, EveryPerFrameClassAnswersItsKindTestsAndTheDefaults)
{
    // Used without additions for the plain symbol record, and as the start for text and non-text
    // records, which are not placed instances.
    const Names symbol = {"IsSymbol", "ContainsSymbol"};
    const Names placed = With(symbol, {"IsPlacedInstance"});
    const Names sprite = With(placed, {"IsSprite"});
    const Names component = With(placed, {"IsComponent"});  // a component without its timeline
    const Names jquery = With(placed, {"IsJQuery"});
    // No group to the group commands: a widget group keeps its members.
    const Names jqueryGroup = {"IsJQuery", "IsPlacedInstance"};
    // Has no IsClosed entry, unlike the definition side, because the per-frame collector does not
    // ask for it.
    const Names vector = {"IsVectorShape", "HasVertices"};
    // IsKindReserved and HasButtonStates appear in no row, so a new record must answer false to
    // both. The imported sprite has the same answers as a plain sprite, since the collector has no
    // import test to tell them apart.
    const RecordKind table[] = {
        {"ShapeByFrame", MakeRecord<ShapeByFrame>(), {}},
        {"CShapeGroup", MakeRecord<CShapeGroup>(), {"IsGroup"}},
        {"CTextGroup", MakeRecord<CTextGroup>(), {"IsGroup"}},
        {"CJQueryShapeGroup", MakeRecord<CJQueryShapeGroup>(), jqueryGroup},
        {"CJQueryToolbarShapeGroup", MakeRecord<CJQueryToolbarShapeGroup>(), With(jqueryGroup, {"IsJQueryToolbar"})},
        {"CJQueryContainerShapeGroup", MakeRecord<CJQueryContainerShapeGroup>(), With(jqueryGroup, {"IsJQueryContainer"})},
        {"CJQueryListViewShapeGroup", MakeRecord<CJQueryListViewShapeGroup>(), With(jqueryGroup, {"IsJQueryListView"})},
        {"CJQueryNavbarShapeGroup", MakeRecord<CJQueryNavbarShapeGroup>(), With(jqueryGroup, {"IsJQueryNavbar"})},
        {"ShapeWVByFrame", MakeRecord<ShapeWVByFrame>(), vector},
        {"NSidedByFrame", MakeRecord<NSidedByFrame>(), vector},
        {"CShapeWHoleByFrame", MakeRecord<CShapeWHoleByFrame>(), vector},
        {"CBonesByFrame", MakeRecord<CBonesByFrame>(), With(vector, {"IsBones"})},
        {"CCharGlyph", MakeRecord<CCharGlyph>(), With(vector, {"IsCharGlyph"})},
        {"CLibFontCharGlyph", MakeRecord<CLibFontCharGlyph>(), With(vector, {"IsCharGlyph"})},
        {"CNonTextGlyph", MakeRecord<CNonTextGlyph>(), With(vector, {"IsNonTextGlyph", "IsGlyphParent"})},
        {"CSymbolByFrame", MakeRecord<CSymbolByFrame>(), symbol},
        {"CNonTextByFrame", MakeRecord<CNonTextByFrame>(), With(symbol, {"IsNonText"})},
        {"CSwfByFrame", MakeRecord<CSwfByFrame>(), With(placed, {"IsSwf"})},
        {"CFlvByFrame", MakeRecord<CFlvByFrame>(), placed},
        {"CDivByFrame", MakeRecord<CDivByFrame>(), With(placed, {"IsDiv"})},
        {"CTextByFrame", MakeRecord<CTextByFrame>(), With(symbol, {"IsText"})},
        {"CTextGlyph", MakeRecord<CTextGlyph>(), With(symbol, {"IsText", "IsTextGlyph", "IsGlyphParent"})},
        {"CTextFieldByFrame", MakeRecord<CTextFieldByFrame>(), With(placed, {"IsTextField"})},
        {"CJQueryByFrame", MakeRecord<CJQueryByFrame>(), jquery},
        {"CJQueryTextByFrame", MakeRecord<CJQueryTextByFrame>(), With(jquery, {"IsJQueryText"})},
        {"CJQueryButtonByFrame", MakeRecord<CJQueryButtonByFrame>(), With(jquery, {"IsJQueryButton"})},
        {"CJQueryTextInputByFrame", MakeRecord<CJQueryTextInputByFrame>(), With(jquery, {"IsJQueryTextInput"})},
        {"CJQueryCheckBoxByFrame", MakeRecord<CJQueryCheckBoxByFrame>(), With(jquery, {"IsJQueryCheckBox"})},
        {"CJQueryRadioBoxByFrame", MakeRecord<CJQueryRadioBoxByFrame>(), With(jquery, {"IsJQueryRadioBox"})},
        {"CSpriteByFrame", MakeRecord<CSpriteByFrame>(), sprite},
        {"CButtonByFrame", MakeRecord<CButtonByFrame>(), With(sprite, {"IsButton"})},
        {"CFlvSpriteByFrame", MakeRecord<CFlvSpriteByFrame>(), With(sprite, {"IsFlvSprite"})},
        {"CSpriteImportByFrame", MakeRecord<CSpriteImportByFrame>(), sprite},
        {"CSpriteGlyph", MakeRecord<CSpriteGlyph>(), With(sprite, {"IsSpriteGlyph", "IsGlyphParent"})},
        {"CGifSpriteByFrame", MakeRecord<CGifSpriteByFrame>(), With(sprite, {"IsGifSprite"})},
        {"CImported3DSpriteByFrame", MakeRecord<CImported3DSpriteByFrame>(), With(sprite, {"IsImported3DSprite"})},
        {"CComponentByFrame", MakeRecord<CComponentByFrame>(), component},
        {"CScrollBarByFrame", MakeRecord<CScrollBarByFrame>(), With(component, {"IsScrollBar"})},
        {"CPushButtonByFrame", MakeRecord<CPushButtonByFrame>(), With(component, {"IsPushButton"})},
        {"CCheckBoxByFrame", MakeRecord<CCheckBoxByFrame>(), With(component, {"IsCheckBox"})},
        {"CSliderByFrame", MakeRecord<CSliderByFrame>(), With(component, {"IsSlider"})},
        {"CListBoxByFrame", MakeRecord<CListBoxByFrame>(), With(component, {"IsListBox"})},
        {"CComboBoxByFrame", MakeRecord<CComboBoxByFrame>(), With(component, {"IsComboBox"})},
        {"CScrollPaneByFrame", MakeRecord<CScrollPaneByFrame>(), With(component, {"IsScrollPane"})},
        {"CSlideShowByFrame", MakeRecord<CSlideShowByFrame>(), With(component, {"IsSlideShow"})},
        {"CMediaPlayerByFrame", MakeRecord<CMediaPlayerByFrame>(), With(component, {"IsMediaPlayer"})},
        {"CSpectrumAnalyzerByFrame", MakeRecord<CSpectrumAnalyzerByFrame>(), With(component, {"IsSpectrumAnalyzer"})},
        {"CRichTextEditorByFrame", MakeRecord<CRichTextEditorByFrame>(), With(component, {"IsRichTextEditor"})},
        {"CDateChooserByFrame", MakeRecord<CDateChooserByFrame>(), With(component, {"IsDateChooser"})},
        {"CColorPickerByFrame", MakeRecord<CColorPickerByFrame>(), With(component, {"IsColorPicker"})},
        {"CKnobByFrame", MakeRecord<CKnobByFrame>(), With(component, {"IsKnob"})},
        {"CMenuByFrame", MakeRecord<CMenuByFrame>(), With(component, {"IsMenu"})},
        {"CTreeByFrame", MakeRecord<CTreeByFrame>(), With(component, {"IsTree"})},
        {"CWindowByFrame", MakeRecord<CWindowByFrame>(), With(component, {"IsWindow"})},
    };
    for (const RecordKind& k : table) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<ShapeByFrame> s(k.make());
        EXPECT_STREQ(s->GetRuntimeClass(), k.name);
        EXPECT_EQ(RecordKinds(*s), k.kinds);
        // Holds for bones too, although the definition class CBonesShape is expected to be open;
        // the record and its definition answer this question differently.
        EXPECT_TRUE(s->IsClosed());
        // Bones start unfilled; every other kind starts filled.
        EXPECT_EQ(s->HasFill(), !s->IsBones());
        EXPECT_EQ(s->FindVertex(nullptr), -1);
        EXPECT_FLOAT_EQ(s->GetScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(s->GetSu(), 1.0f);
        EXPECT_FLOAT_EQ(s->GetNSidedParam3(), 0.0f);
        EXPECT_FLOAT_EQ(s->GetRx(), -1.0f);
        EXPECT_EQ(s->GetGradient(), nullptr);
        EXPECT_EQ(s->m_BorderThickness, 1);
        EXPECT_EQ(s->m_WorkValue, -1);
        // Each concrete kind clones into its own class; the base, a bare
        // imported-file clip and a widget group of no kind make none.
        std::unique_ptr<ShapeByFrame> copy(s->Clone());
        // Held as a std::string so that the comparisons below look at the text and not at pointer
        // values.
        const std::string name = k.name;
        if (name == "ShapeByFrame" || name == "CSpriteImportByFrame" || name == "CJQueryShapeGroup") {
            EXPECT_EQ(copy, nullptr);
        } else {
            // Stops the test before the null pointer would be dereferenced, which also means the
            // rows after a failing one are not run.
            ASSERT_NE(copy, nullptr);
            // Catches a class that relies on a base version of Clone that builds the base: the
            // copy would then carry the name of the base class.
            EXPECT_STREQ(copy->GetRuntimeClass(), k.name);
        }
    }
}

// Separates inheritance from kind answers. Casts succeed to the base classes, while the predicates
// describe only the exact kind.
TEST(ShapeKinds, KindsAreKindsOfTheirBases)
{
    std::unique_ptr<CShapeParent> glyph(new CLibFontGlyphParent);
    EXPECT_NE(dynamic_cast<CGlyphParent*>(glyph.get()), nullptr);
    EXPECT_NE(dynamic_cast<ShapeWV*>(glyph.get()), nullptr);
    // A combo box is a list box by inheritance yet answers false to IsListBox. Code that wants
    // both kinds must ask both questions or use a cast.
    std::unique_ptr<CShapeParent> combo(new CShapeComboBox);
    EXPECT_NE(dynamic_cast<CShapeListBox*>(combo.get()), nullptr);
    EXPECT_TRUE(combo->IsComboBox());
    EXPECT_FALSE(combo->IsListBox());
}

// One row of the box test. The name is only a label for failure messages, not a class name, and
// the last two members have defaults so that simple rows can leave them out.
struct BoxedKind {
    const char* name;
    std::function<ShapeByFrame*()> make;
    // Whether ForceSelect marks the record as selected and returns it; when false, it must return
    // null and leave the selection at 0.
    bool forceSelects;
    // The box shown is the kind's own (from its caption, or the movie's
    // width), not the stored one; the room kept above it for the label.
    bool ownSize = false;
    // Expected GetVerticalOffset of a new record: 8 for the check box widget, 0 for the other
    // rows.
    int labelOffset = 0;
};

// Boxed records are sized by width and height, so the scale and skew getters must go on reporting
// an unscaled, unskewed symbol whatever the setters were given.
TEST(ShapeKinds, BoxedRecordsKeepTheirBoxAndAnswerNoTerms)
{
    const BoxedKind table[] = {
        {"div", MakeRecord<CDivByFrame>(), false},
        {"text field", MakeRecord<CTextFieldByFrame>(), false},
        {"widget", MakeRecord<CJQueryByFrame>(), true},
        {"check box widget", MakeRecord<CJQueryCheckBoxByFrame>(), true, true, 8},
        {"widget group", MakeRecord<CJQueryShapeGroup>(), false},
        {"navbar group", MakeRecord<CJQueryNavbarShapeGroup>(), false, true},
    };
    for (const BoxedKind& k : table) {
        SCOPED_TRACE(k.name);
        std::unique_ptr<ShapeByFrame> s(k.make());
        // The four inputs differ from the neutral answers 1, 1, 0 and 0 checked below, so a getter
        // that passed a stored term through would be noticed.
        s->SetSymbolScaleX(2.0f);
        s->SetSymbolScaleY(3.0f);
        s->SetSymbolSkew0(0.5f);
        s->SetSymbolSkew1(0.25f);
        EXPECT_FLOAT_EQ(s->GetSymbolScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(s->GetSymbolScaleY(), 1.0f);
        EXPECT_FLOAT_EQ(s->GetSymbolSkew0(), 0.0f);
        EXPECT_FLOAT_EQ(s->GetSymbolSkew1(), 0.0f);
        // The fractional width also shows that the size is not rounded to whole units on its way
        // through.
        s->SetBoxWidth(40.5f);
        s->SetBoxHeight(12.0f);
        // Kinds that work out their own box are not expected to return the stored size, so the
        // read-back is skipped for the check box widget and the navbar group.
        if (!k.ownSize) {
            EXPECT_FLOAT_EQ(s->GetBoxWidth(), 40.5f);
            EXPECT_FLOAT_EQ(s->GetBoxHeight(), 12.0f);
        }
        EXPECT_EQ(s->GetVerticalOffset(), k.labelOffset);
        EXPECT_EQ(s->ForceSelect(), k.forceSelects ? s.get() : nullptr);
        // Checked after ForceSelect on purpose, since that call is what changes the field. For the
        // plain widget it becomes 1; for the div it stays 0.
        EXPECT_EQ(s->m_Selected, k.forceSelects ? 1 : 0);
    }
    // A widget keeps the scale terms it was given for its layout.
    CJQueryByFrame widget;
    widget.SetSymbolScaleX(2.0f);
    widget.SetSymbolSkew0(0.5f);
    // The field holds 2 even though GetSymbolScaleX on the same class answers 1 in the loop above,
    // so layout code has to read the field and not the getter. The skew is different: m_fCos still
    // reads 0 after 0.5 was given.
    EXPECT_FLOAT_EQ(widget.m_fSx, 2.0f);
    EXPECT_FLOAT_EQ(widget.m_fCos, 0.0f);
    widget.m_LabelOffset = 7;
    // The offset follows the field directly: 0 on a new widget, as in the table, and 7 once it is
    // set.
    EXPECT_EQ(widget.GetVerticalOffset(), 7);
    // The base record has no box and cannot be force-selected, which is what a kind gets if it
    // overrides neither.
    ShapeByFrame plain;
    EXPECT_FLOAT_EQ(plain.GetBoxWidth(), 0.0f);
    EXPECT_EQ(plain.ForceSelect(), nullptr);
}

// A member that counts the times it was drawn.
struct CountingDraw : ShapeByFrame {
    // Ignores the request and only counts, so the test needs no real drawing target.
    void Draw(const ShapeDrawRequest&) override { ++draws; }
    int draws = 0;
};

// Sets a bare widget group against one of its specific kinds for copying, and against a plain
// group for drawing.
TEST(ShapeKinds, AWidgetGroupDrawsNothingAndOnlyItsKindsCopy)
{
    CJQueryShapeGroup group;
    // The pointer is kept beside the group so that the count can be read after drawing, while the
    // group is still alive.
    auto* member = new CountingDraw;
    group.AddChild(member);
    group.Draw(ShapeDrawRequest{});
    EXPECT_EQ(member->draws, 0);
    // All three ways of copying must agree on null, so a caller has to handle a missing copy
    // whichever one it uses.
    EXPECT_EQ(group.Clone(), nullptr);
    EXPECT_EQ(group.CloneForShape(nullptr), nullptr);
    EXPECT_EQ(group.DuplicateWithNewDefinition(), nullptr);

    // A specific kind of widget group does copy, and the copy still answers its own kind test.
    CJQueryToolbarShapeGroup toolbar;
    std::unique_ptr<ShapeByFrame> copy(toolbar.Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsJQueryToolbar());
    // The control case: with the same kind of member and the same empty request, a plain group
    // draws its child once. This shows that the zero above comes from the widget group and not
    // from a counter that is never reached.
    CShapeGroup plain;
    auto* drawn = new CountingDraw;
    plain.AddChild(drawn);
    plain.Draw(ShapeDrawRequest{});
    EXPECT_EQ(drawn->draws, 1);
}

}  // namespace
