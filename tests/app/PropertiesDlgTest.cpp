// The property window's kinds without a screen: which class a selection
// gets, the kind queries each class answers, the rows each kind builds per
// user-interface style, their enabled rules and their refresh.
#include "AppTestSupport.h"

#include <map>
#include <nlohmann/json.hpp>

#include "app/PropertiesDlg.h"
#include "properties/PropertyList.h"
#include "ui/UiTree.h"
#include "ui/UiHost.h"

namespace {

// A selection of one object named "box" whose window class is given by name. The other summary
// fields keep their defaults, so a test changes only the field it is about. The any flag matters:
// a selection that names a class but leaves the flag alone gets the empty window.
CSelectionValues Selected(const char* dialogClass)
{
    CSelectionValues values;
    values.any = true;
    values.dialogClass = dialogClass;
    values.summary.m_nCount = 1;
    values.summary.m_sName = "box";
    return values;
}

// The labels of a list in row order, without their indent, so that the expected lists can be
// written plainly. A null list gives an empty result, the same as a page without rows.
std::vector<std::string> Labels(properties::CPropertyList* list)
{
    std::vector<std::string> out;
    for (int i = 0; list && i < list->GetItemCount(); ++i) {
        std::string label = list->GetItem(i)->m_strLabel;
        // A label made only of spaces becomes empty, since find_first_not_of then returns npos and
        // erase removes everything.
        label.erase(0, label.find_first_not_of(' '));
        out.push_back(label);
    }
    return out;
}

// Finds a row by its label behind an indent of exactly two spaces; a label with any other indent
// does not match. The first match wins. Null means that the page has no such row or that there is
// no list, and several tests use this to skip pages. The item stays the list's own, so callers
// look it up again instead of keeping it.
properties::CPropertyItem* Row(properties::CPropertyList* list, const std::string& label)
{
    for (int i = 0; list && i < list->GetItemCount(); ++i)
        if (list->GetItem(i)->m_strLabel == "  " + label)
            return list->GetItem(i);
    return nullptr;
}

class PropertiesDlgTest : public AppTest {
protected:
    // Makes the window the selection calls for and creates it without a parent, from the same
    // values that chose its class. The check is an EXPECT because an ASSERT cannot be used in a
    // function that returns a value. The caller calls DestroyWindow when done; locked stands for
    // being inside a button's own timeline.
    std::unique_ptr<CPropertiesDlg> Open(const CSelectionValues& values, int style, bool locked = false)
    {
        CPropertiesContext context;
        context.style = style;
        context.effectsLocked = locked;
        std::unique_ptr<CPropertiesDlg> dlg = MakePropertiesDlg(values, context);
        EXPECT_TRUE(dlg->Create(nullptr, platform::RECT{0, 0, 300, 400}, values));
        return dlg;
    }
    // The labels of one page (0 All ... 3 Behavior) of a kind in a style.
    void ExpectPage(const char* kind, int style, int page, const std::vector<std::string>& labels)
    {
        std::unique_ptr<CPropertiesDlg> dlg = Open(Selected(kind), style);
        // The order of this array gives the page numbers their meaning: 0 All, 1 Look, 2 Effects,
        // 3 Behavior. The page number is used as an index without a check, so a case must stay
        // within 0 to 3.
        properties::CPropertyList* lists[] = {dlg->GetAllList(), dlg->GetLookList(), dlg->GetEffectsList(),
                                              dlg->GetBehaviorList()};
        // The vectors are compared element by element, so the order of the rows counts as well as
        // their presence.
        EXPECT_EQ(Labels(lists[page]), labels) << kind << " style " << style << " page " << page;
        dlg->DestroyWindow();
    }
};

TEST_F(PropertiesDlgTest, TheSelectionsKindPicksTheClass)
{
    CPropertiesContext flash;
    flash.style = kStyleAdvanced;
    CPropertiesContext bones;
    bones.style = kStyleBones;
    CSelectionValues withBones = Selected("CNonTextPropertiesDlg");
    // The class name still asks for the plain shape window; the skeleton alone turns the choice to
    // the bones window.
    withBones.summary.m_nSkeleton = 1;
    CSelectionValues nothing;
    // The class is named but the any flag is left alone, so the case shows that having nothing
    // selected outweighs the named class.
    nothing.dialogClass = "CTextPropertiesDlg";
    // Bones (a kind without a window of its own) among drawn shapes, and with a text.
    CSelectionValues bonesAmongShapes = Selected("");
    bonesAmongShapes.summary.m_bAnyBones = 1;
    CSelectionValues bonesAndText = bonesAmongShapes;
    // Bones together with something that is not a drawn shape have no window in common. Only this
    // field differs from the case before, which gets the bones window.
    bonesAndText.summary.m_bAllDrawnShapes = 0;
    // Each case pairs a selection with a style. The group appears twice with the same selection:
    // in the advanced style it gets CGroupPropertiesDlg, in the bones style
    // CGroupBonesPropertiesDlg, so there the style alone decides.
    const struct {
        CSelectionValues values;
        CPropertiesContext context;
        const char* expected;
    } cases[] = {
        {Selected("CNonTextPropertiesDlg"), flash, "CNonTextPropertiesDlg"},
        {withBones, flash, "CNonTextBonesPropertiesDlg"},
        {bonesAmongShapes, flash, "CNonTextBonesPropertiesDlg"},
        {bonesAndText, flash, "CEmptyPropertiesDlg"},
        {Selected("CGroupPropertiesDlg"), flash, "CGroupPropertiesDlg"},
        {Selected("CGroupPropertiesDlg"), bones, "CGroupBonesPropertiesDlg"},
        {Selected("CSpritePropertiesDlg"), flash, "CSpritePropertiesDlg"},
        {Selected("CTextFieldPropertiesDlg"), flash, "CTextFieldPropertiesDlg"},
        // Kinds that differ, nothing selected, a kind whose window is not there.
        {Selected(""), flash, "CEmptyPropertiesDlg"},
        {nothing, flash, "CEmptyPropertiesDlg"},
        {Selected("CNoSuchPropertiesDlg"), flash, "CEmptyPropertiesDlg"},
        {Selected("CJQueryButtonPropertiesDlg"), flash, "CJQueryButtonPropertiesDlg"},
        {Selected("CKnobPropertiesDlg"), flash, "CKnobPropertiesDlg"},
    };
    // Only the name of the class is asked for; no window is made, so a wrong choice shows up here
    // apart from any trouble in building the rows.
    for (const auto& c : cases)
        EXPECT_EQ(ChoosePropertiesDlgClass(c.values, c.context), c.expected) << c.values.dialogClass;
}

TEST_F(PropertiesDlgTest, EachClassAnswersItsOwnKindQueryAndItsBases)
{
    // The kinds each class must answer to. The bones windows answer to two, their base kind and
    // Bones, and each jQuery class answers to JQueryWidget besides its own kind.
    const std::map<std::string, std::vector<std::string>> expected{
        {"CEmptyPropertiesDlg", {"Empty"}},
        {"CSwfPropertiesDlg", {"Swf"}},
        {"CAnimatedGifPropertiesDlg", {"AnimatedGif"}},
        {"CImported3DPropertiesDlg", {"Imported3D"}},
        {"CFlvPropertiesDlg", {"Flv"}},
        {"CTextPropertiesDlg", {"Text"}},
        {"CGroupPropertiesDlg", {"Group"}},
        {"CGroupBonesPropertiesDlg", {"Group", "Bones"}},
        {"CSpritePropertiesDlg", {"Sprite"}},
        {"CButtonPropertiesDlg", {"Button"}},
        {"CTextFieldPropertiesDlg", {"TextField"}},
        {"CNonTextPropertiesDlg", {"NonText"}},
        {"CNonTextBonesPropertiesDlg", {"NonText", "Bones"}},
        {"CListBoxPropertiesDlg", {"ListBox"}},
        {"CComboBoxPropertiesDlg", {"ComboBox"}},
        {"CCheckBoxPropertiesDlg", {"CheckBox"}},
        {"CScrollPanePropertiesDlg", {"ScrollPane"}},
        {"CScrollBarPropertiesDlg", {"ScrollBar"}},
        {"CPushButtonPropertiesDlg", {"PushButton"}},
        {"CSliderPropertiesDlg", {"Slider"}},
        {"CSlideShowPropertiesDlg", {"SlideShow"}},
        {"CMediaPlayerPropertiesDlg", {"MediaPlayer"}},
        {"CColorPickerPropertiesDlg", {"ColorPicker"}},
        {"CKnobPropertiesDlg", {"Knob"}},
        {"CDateChooserPropertiesDlg", {"DateChooser"}},
        {"CRichTextPropertiesDlg", {"RichText"}},
        {"CSpectrumPropertiesDlg", {"Spectrum"}},
        {"CMenuPropertiesDlg", {"Menu"}},
        {"CTreePropertiesDlg", {"Tree"}},
        {"CWindowPropertiesDlg", {"Window"}},
        {"CHtmlDivPropertiesDlg", {"HtmlDiv"}},
        {"CJQueryButtonPropertiesDlg", {"JQueryWidget", "JQueryButton"}},
        {"CJQueryTextPropertiesDlg", {"JQueryWidget", "JQueryText"}},
        {"CJQueryToolbarPropertiesDlg", {"JQueryWidget", "JQueryToolbar"}},
        {"CJQueryNavbarPropertiesDlg", {"JQueryWidget", "JQueryNavbar"}},
        {"CJQueryListViewPropertiesDlg", {"JQueryWidget", "JQueryListView"}},
        {"CJQueryTextInputPropertiesDlg", {"JQueryWidget", "JQueryTextInput"}},
        {"CJQueryCheckBoxPropertiesDlg", {"JQueryWidget", "JQueryCheckBox"}},
        {"CJQueryRadioBoxPropertiesDlg", {"JQueryWidget", "JQueryRadioBox"}},
        {"CJQueryContainerPropertiesDlg", {"JQueryWidget", "JQueryContainer"}},
    };
    // The walk goes over the program's own list of classes, not over the map. A class added there
    // without an entry here stops the test at the count check below, so the map has to grow with
    // the list.
    for (const std::string& name : PropertiesDlgClasses()) {
        // The dialogs are made but not created, so the kind queries have to answer without a
        // window.
        std::unique_ptr<CPropertiesDlg> dlg = MakePropertiesDlgByClass(name, {});
        ASSERT_TRUE(dlg) << name;
        EXPECT_EQ(dlg->ClassName(), name);
        std::vector<std::string> answered;
// Turns a kind's name into a call and a string. For Knob it becomes: if (dlg->IsKnobDlg())
// answered.push_back("Knob"). The list macro below applies it to the kinds it holds, so a kind
// added there is asked of every class here, and a class that wrongly answers to it fails.
#define PELLWICK_ASK(Kind)      \
    if (dlg->Is##Kind##Dlg())   \
        answered.push_back(#Kind);
        PELLWICK_DIALOG_KINDS(PELLWICK_ASK)
#undef PELLWICK_ASK
        ASSERT_TRUE(expected.count(name)) << name;
        // The copy is sorted because the map is const and the order in which the macro asks the
        // kinds should not matter. For the group with bones, both sides end up as Bones, Group.
        std::vector<std::string> wanted = expected.at(name);
        std::sort(wanted.begin(), wanted.end());
        std::sort(answered.begin(), answered.end());
        EXPECT_EQ(answered, wanted) << name;
    }
}

// Which rows each page holds, by kind and style.
TEST_F(PropertiesDlgTest, RowsFollowTheStyle)
{
    using Labels_ = std::vector<std::string>;
    // Each case names a kind, a style, a page and the labels expected in order. The All page
    // carries the group headings, as in "Look", "Position/size" for the basic movie clip, while
    // the other pages hold the rows alone. An empty list states that the page has no rows in that
    // style, as for the text field's Effects page in the basic style, which gets "CSS3 animation"
    // in the HTML5 style.
    const struct {
        const char* kind;
        int style;
        int page;
        Labels_ labels;
    } cases[] = {
        {"CSpritePropertiesDlg", kStyleBasic, 0, {"Look", "Position/size"}},
        {"CSpritePropertiesDlg", kStyleBasic, 3, {}},
        {"CSpritePropertiesDlg", kStyleAdvanced, 3,
         {"Library symbol", "Actions", "Parameters", "Documentation", "Is a mask", "Masking depth", "Ease in/out",
          "Motion path", "Morphing hints", "Bitmap caching"}},
        {"CButtonPropertiesDlg", kStyleBasic, 0,
         {"Look", "Position/size", "Effects", "Fade/size", "Spin/rotate", "Behavior", "Actions", "Sound",
          "Hit area"}},
        {"CButtonPropertiesDlg", kStyleHtml5, 3, {"Actions", "Sound", "Hit area", "Ease in/out"}},
        {"CTextFieldPropertiesDlg", kStyleBasic, 0, {"Look", "Position/size", "Text", "Color", "Is read only",
                                                     "Word wrap"}},
        {"CTextFieldPropertiesDlg", kStyleBasic, 2, {}},
        {"CTextFieldPropertiesDlg", kStyleHtml5, 2, {"CSS3 animation"}},
        {"CTextPropertiesDlg", kStyleJQuery, 1, {"Position/size", "Text", "Color", "Alignment"}},
        {"CTextPropertiesDlg", kStyleJQuery, 2,
         {"Motion script", "CSS3 animation", "Letter animation", "3D", "Drop shadow"}},
        {"CTextPropertiesDlg", kStyleAdvanced, 3,
         {"Is a button", "Is a mask", "Masking depth", "Ease in/out", "Motion path", "Morphing hints"}},
        {"CTextPropertiesDlg", kStyleHtml5, 3, {"Is a button", "Ease in/out"}},
        {"CTextPropertiesDlg", kStyleJQuery, 3, {"Is a button"}},
        {"CGroupPropertiesDlg", kStyleAdvanced, 1, {}},
        {"CGroupPropertiesDlg", kStyleBasic, 3, {"Is a button"}},
        {"CGroupPropertiesDlg", kStyleHtml5, 2, {"Fade/size", "Spin/rotate"}},
        {"CNonTextPropertiesDlg", kStyleJQuery, 2, {"Motion script", "CSS3 animation", "Drop shadow"}},
        {"CNonTextPropertiesDlg", kStyleJQuery, 3, {"Is a button", "Is a symbol", "Is a mask", "Masking depth"}},
        {"CNonTextPropertiesDlg", kStyleBones, 1,
         {"Position/size", "Is filled", "Color/fill", "Line width", "Line color", "Line style", "Is closed"}},
        {"CSwfPropertiesDlg", kStyleBasic, 3, {"Imported object", "Load/embed", "Parameters passed"}},
        {"CImported3DPropertiesDlg", kStyleBasic, 3,
         {"Imported object", "Texture file", "Texture class", "Sequence name", "Animation loops"}},
    };
    // The output of a failed case names the kind, style and page, since all cases run through this
    // one call.
    for (const auto& c : cases)
        ExpectPage(c.kind, c.style, c.page, c.labels);
}

// A text's line spacing, which only the retired styles show, tells what
// its percentages measure (the window walks check the rows a user reaches).
TEST_F(PropertiesDlgTest, TheLineSpacingRowSaysWhatItsPercentagesMeasure)
{
    std::unique_ptr<CPropertiesDlg> dlg = Open(Selected("CTextPropertiesDlg"), kStyleBasic);
    // The row stands on the All and the Look page as two separate items, so the help text is
    // checked on both.
    for (properties::CPropertyList* list : {dlg->GetAllList(), dlg->GetLookList()}) {
        properties::CPropertyItem* row = Row(list, "Line spacing");
        // An ASSERT, because the next line reads through the pointer.
        ASSERT_TRUE(row);
        EXPECT_EQ(row->m_strHelp, "Spacing between multiline text expressed as a percentage of the natural spacing.");
    }
    dlg->DestroyWindow();
}

// Every kind in every style, as the window tree gives the All page: each
// kind's rows with the styles that build them. A retired style (basic,
// advanced, bones: start-up turns them into the HTML5 key-frame one) keeps
// its rows so that an old setting reads as it did.
TEST_F(PropertiesDlgTest, TheWindowTreeShowsEachKindsRowsPerStyle)
{
    // Style sets.
    enum : unsigned {
        // One bit for each style, joined into the sets the tables below use. A is 2 + 4 = 6, H is
        // 8 + 16 = 24, B is 6 + 24 = 30 (all but basic), NotJQuery is 31 - 16 = 15 and Eased is 6
        // + 8 = 14. All must cover every style bit, so a new style needs a bit here, a wider All
        // and a line in the table that follows.
        Basic = 1, Advanced = 2, Bones = 4, Html5 = 8, JQuery = 16,
        All = 31, A = Advanced | Bones, H = Html5 | JQuery, B = A | H, NotJQuery = All & ~JQuery,
        Eased = A | Html5
    };
    // Ties the program's style numbers to the bits above. The sets are kept apart from the style
    // constants so that no test depends on what numbers those constants have.
    const std::pair<int, unsigned> styles[] = {
        {kStyleBasic, Basic}, {kStyleAdvanced, Advanced}, {kStyleBones, Bones}, {kStyleHtml5, Html5},
        {kStyleJQuery, JQuery}};
    using Rows = std::vector<std::pair<const char*, unsigned>>;
    const Rows mediaLook = {{"Look", All}, {"Position/size", All}};
    // Builds the rows of an imported media kind in the order of the All page: its look rows, the
    // Effects heading with the three shared rows, the kind's own effects, the Behavior heading
    // with "Imported object", then its own behavior rows. The result is compared in order, so a
    // kind's extra rows can only follow the shared ones of their group.
    const auto media = [&](Rows look, Rows effects, Rows behavior) {
        Rows rows = std::move(look);
        rows.push_back({"Effects", All});
        for (const char* e : {"Motion script", "Fade/size", "Spin/rotate"})
            rows.push_back({e, All});
        rows.insert(rows.end(), effects.begin(), effects.end());
        rows.push_back({"Behavior", All});
        rows.push_back({"Imported object", All});
        rows.insert(rows.end(), behavior.begin(), behavior.end());
        return rows;
    };
    // The expected All page of each kind as one table for the five styles. A row's set tells where
    // it appears: the text's "Line spacing" has All & ~H, which is 31 - 24 = 7, so it is built in
    // the basic, advanced and bones styles and not in the two HTML5 ones.
    const struct {
        const char* kind;
        Rows rows;
    } kinds[] = {
        {"CEmptyPropertiesDlg", {}},
        {"CSwfPropertiesDlg", media(mediaLook, {},
                                    {{"Load/embed", All}, {"Ease in/out", A}, {"Motion path", A},
                                     {"Parameters passed", All}})},
        {"CAnimatedGifPropertiesDlg",
         media(mediaLook, {{"Filters (Flash 10)", All}}, {{"Ease in/out", A}, {"Motion path", A}})},
        {"CImported3DPropertiesDlg",
         media({{"Look", All}, {"Position/size", All}, {"X rotation", All}, {"Y rotation", All},
                {"X camera position", All}, {"Y camera position", All}, {"Z camera position", All},
                {"Scaling", All}},
               {{"Filters (Flash 10)", All}},
               {{"Texture file", All}, {"Texture class", All}, {"Animation loops", All}, {"Sequence name", All},
                {"Ease in/out", A}, {"Motion path", A}})},
        {"CFlvPropertiesDlg",
         media(mediaLook, {{"Filters (Flash 8)", All}, {"Filters (Flash 10)", All}, {"Blend mode", All}},
               {{"Ease in/out", A}, {"Motion path", A}})},
        {"CTextPropertiesDlg",
         {{"Look", All}, {"Position/size", All}, {"Text", All}, {"Color", All}, {"Alignment", All},
          {"Line spacing", All & ~H}, {"Effects", All}, {"Motion script", All}, {"CSS3 animation", H},
          {"Letter animation", H}, {"3D", B}, {"Fade/size", NotJQuery}, {"Spin/rotate", NotJQuery},
          {"Drop shadow", All}, {"Behavior", All}, {"Is a button", All}, {"Is a mask", A}, {"Masking depth", A},
          {"Ease in/out", Eased}, {"Motion path", A}, {"Morphing hints", A}}},
        // The HTML5 key-frame style keeps a drawn shape's Motion path: the
        // Motion Path window has no other way in.
        {"CNonTextPropertiesDlg",
         {{"Look", All}, {"Position/size", All}, {"Is filled", All}, {"Color/fill", All}, {"Line width", All}, {"Line color", All}, {"Line style", Bones},
          {"Is closed", All}, {"Effects", All}, {"Motion script", All}, {"CSS3 animation", H}, {"3D", A},
          {"Fade/size", NotJQuery}, {"Spin/rotate", NotJQuery}, {"Drop shadow", All}, {"Behavior", All},
          {"Is a button", All}, {"Is a symbol", B}, {"Is a mask", B}, {"Masking depth", B}, {"Ease in/out", Eased},
          {"Motion path", Eased}, {"Morphing hints", A}, {"Morphing", Bones}, {"Has bones", Bones}}},
    };
    // Every kind in the table is opened once in each of the five styles, with a new window each
    // time, because the rows are expected to follow the style given when the window is made.
    for (const auto& kind : kinds)
        for (const auto& [style, bit] : styles) {
            // Keeps the rows whose set holds this style's bit, in table order. "CSS3 animation"
            // has the set 24: in the HTML5 style 24 & 8 is 8 and the row is wanted, in the
            // advanced style 24 & 2 is 0 and it is left out.
            std::vector<std::string> wanted;
            for (const auto& [label, in] : kind.rows)
                if (in & bit)
                    wanted.push_back(label);
            // The helper Open is not used here: this test needs a taller window and has to show
            // it, since the search below takes visible lists only.
            CPropertiesContext context;
            context.style = style;
            const CSelectionValues values = Selected(kind.kind);
            std::unique_ptr<CPropertiesDlg> dlg = MakePropertiesDlg(values, context);
            ASSERT_TRUE(dlg->Create(nullptr, platform::RECT{0, 0, 300, 1400}, values)) << kind.kind;
            dlg->ShowWindow(platform::SW_SHOW);
            const nlohmann::json tree = nlohmann::json::parse(ui::DescribeWindowTree());
            // The shown list: the All page's.
            std::vector<std::string> shown;
            bool found = false;
            // Goes down the tree depth first and stops at the first visible property list. The
            // found flag is tested on entry, so the brothers of that list and of its parents are
            // passed over; without this, rows of a second list could be added to the same result.
            // It is a std::function because the lambda calls itself by name. Each key is read with
            // a default, so a node without it does not throw.
            const std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& node) {
                if (found)
                    return;
                if (node.value("class", "") == properties::CBasePropertyList::kClassName && node.value("visible", false)) {
                    found = true;
                    for (const nlohmann::json& row : node.value("rows", nlohmann::json::array())) {
                        std::string label = row.value("label", "");
                        // The tree gives the labels with their indent, so it is cut off as in
                        // Labels before the comparison.
                        label.erase(0, label.find_first_not_of(' '));
                        shown.push_back(label);
                    }
                    return;
                }
                for (const nlohmann::json& child : node.value("children", nlohmann::json::array()))
                    walk(child);
            };
            // The dialog's own window: a panel of the fixture's frame may show too.
            for (const nlohmann::json& window : tree["windows"])
                if (window.value("title", "") == dlg->GetWindowText())
                    walk(window);
            // A kind with no rows may have no visible list at all, as with the empty window. For
            // the others this check tells a list that was not found from a list with the wrong
            // rows.
            EXPECT_TRUE(found || wanted.empty()) << kind.kind << " style " << style;
            EXPECT_EQ(shown, wanted) << kind.kind << " style " << style;
            // The window is destroyed before the next one opens. The search goes by window title,
            // and another style of the same kind would otherwise leave a window with the same
            // title in the tree.
            dlg->DestroyWindow();
        }
}

TEST_F(PropertiesDlgTest, EnabledRulesAndRefreshReadTheSameValues)
{
    // A single-line field: its multi-line rows are off, the password row on.
    CSelectionValues field = Selected("CTextFieldPropertiesDlg");
    // The value that decides the rows below: 0 turns the multi-line rows off and the password row
    // on, 1 does the reverse.
    field.summary.m_nMultilineField = 0;
    std::unique_ptr<CPropertiesDlg> dlg = Open(field, kStyleAdvanced);
    for (const char* label : {"Leading", "Word wrap", "Has scroll bar", "Has html"}) {
        // Checked first because the next line reads through the pointer; the row has to be present
        // and disabled, not absent.
        ASSERT_TRUE(Row(dlg->GetAllList(), label)) << label;
        EXPECT_FALSE(Row(dlg->GetAllList(), label)->IsEnabled()) << label;
    }
    EXPECT_TRUE(Row(dlg->GetAllList(), "Is a password")->IsEnabled());
    // Multi-line after a refresh: the opposite, on the All and the Look page.
    field.summary.m_nMultilineField = 1;
    // The same window takes the new values, so this shows that a refresh works out the enabled
    // states again and does not keep those from when the rows were built.
    dlg->Refresh(field);
    for (properties::CPropertyList* list : {dlg->GetAllList(), dlg->GetLookList()}) {
        EXPECT_TRUE(Row(list, "Word wrap")->IsEnabled());
        EXPECT_FALSE(Row(list, "Is a password")->IsEnabled());
    }
    dlg->DestroyWindow();

    // A text's paragraph rows are on while a text is selected and go off
    // when a refresh finds the selection cleared, on both pages.
    std::unique_ptr<CPropertiesDlg> text = Open(Selected("CTextPropertiesDlg"), kStyleAdvanced);
    for (const char* label : {"Alignment", "Line spacing"})
        EXPECT_TRUE(Row(text->GetLookList(), label)->IsEnabled()) << label;
    // Default values stand for a cleared selection. The window stays open and keeps its rows; they
    // are only disabled.
    text->Refresh(CSelectionValues{});
    for (properties::CPropertyList* list : {text->GetAllList(), text->GetLookList()})
        for (const char* label : {"Alignment", "Line spacing"})
            EXPECT_FALSE(Row(list, label)->IsEnabled()) << label;
    text->DestroyWindow();

    // Inside a button's own timeline the clip's effects and its motion rows
    // are off; its parameters stay on.
    std::unique_ptr<CPropertiesDlg> clip = Open(Selected("CSpritePropertiesDlg"), kStyleAdvanced, true);
    // The label is looked for on the Behavior page and, if it is not there, on the All page.
    // "Motion path" is found on the Behavior page; "Fade/size" is an effect row, so the first
    // lookup gives null and the All page answers. A label added here must be on one of the two
    // pages.
    for (const char* label : {"Fade/size", "Motion path", "Morphing hints", "Bitmap caching"})
        EXPECT_FALSE(Row(clip->GetBehaviorList(), label) ? Row(clip->GetBehaviorList(), label)->IsEnabled()
                                                          : Row(clip->GetAllList(), label)->IsEnabled())
            << label;
    // The counterpart of the loop above: the lock must not turn off the whole Behavior page.
    EXPECT_TRUE(Row(clip->GetBehaviorList(), "Parameters")->IsEnabled());
    clip->DestroyWindow();

    // A refresh gives both copies of a row the new value.
    CSelectionValues shape = Selected("CNonTextPropertiesDlg");
    shape.summary.m_sPosition = "(1.0, 2.0)";
    std::unique_ptr<CPropertiesDlg> drawn = Open(shape, kStyleAdvanced);
    // Changed after the window was built, so the window still holds the old position until the
    // refresh two lines down.
    shape.summary.m_sPosition = "(5.0, 6.0)";
    // The two selections differ in their position only, so a signature that left the position out
    // would be equal here and fail the check.
    EXPECT_NE(drawn->Signature(shape), drawn->Signature(Selected("CNonTextPropertiesDlg")));
    drawn->Refresh(shape);
    EXPECT_EQ(Row(drawn->GetAllList(), "Position/size")->m_strValue, "(5.0, 6.0)");
    EXPECT_EQ(Row(drawn->GetLookList(), "Position/size")->m_strValue, "(5.0, 6.0)");
    drawn->DestroyWindow();

    // The morphing-hints row shows whether the object has a hint.
    for (const char* hint : {"yes", "none"}) {
        // The row shows this field's text unchanged, so "yes" and "none" are both the input and
        // the expected value.
        shape.summary.m_sSymbolPuNu = hint;
        std::unique_ptr<CPropertiesDlg> hinted = Open(shape, kStyleAdvanced);
        ASSERT_TRUE(Row(hinted->GetAllList(), "Morphing hints"));
        EXPECT_EQ(Row(hinted->GetAllList(), "Morphing hints")->m_strValue, hint);
        hinted->DestroyWindow();
    }
}

// The component kinds: their rows per style and page.
TEST_F(PropertiesDlgTest, ComponentRowsFollowTheStyle)
{
    using Labels_ = std::vector<std::string>;
    // The list box has a long look page, kept apart so that the table below stays readable. Its
    // order is the order of the rows in the window.
    const Labels_ listLook{"Position/size", "Items", "Version", "Skin", "Bevel settings", "Hide scrollbar",
                           "Multiple selection", "Font", "Arrow color", "Background color", "Button color",
                           "Scroll bar color", "Scroll track color", "Selection bar color", "Text color",
                           "Selected text color", "Text background color", "Border color", "Has gradient style",
                           "Has liquid style", "Has shaded style"};
    // A heading on the All page comes with the rows of its group. The basic check box has
    // "Behavior" because "On change" stands under it, but no "Effects", as its Effects page is
    // empty; the advanced style adds "Filters (Flash 10)" and with it the heading. The cases for
    // pages 2 and 3 check the same split from the side of the single pages.
    const struct {
        const char* kind;
        int style;
        int page;
        Labels_ labels;
    } cases[] = {
        {"CCheckBoxPropertiesDlg", kStyleBasic, 0,
         {"Look", "Position/size", "Label", "Version", "Skin", "Background color", "Border color", "Check color",
          "Text color", "Has gradient style", "Has shaded style", "Behavior", "On change"}},
        {"CCheckBoxPropertiesDlg", kStyleAdvanced, 0,
         {"Look", "Position/size", "Label", "Version", "Skin", "Background color", "Border color", "Check color",
          "Text color", "Has gradient style", "Has shaded style", "Effects", "Filters (Flash 10)", "Behavior",
          "Ease in/out", "Motion path", "On change"}},
        {"CCheckBoxPropertiesDlg", kStyleBasic, 2, {}},
        {"CCheckBoxPropertiesDlg", kStyleBasic, 3, {"On change"}},
        {"CCheckBoxPropertiesDlg", kStyleBones, 2, {"Filters (Flash 10)"}},
        {"CCheckBoxPropertiesDlg", kStyleBones, 3, {"Ease in/out", "Motion path", "On change"}},
        {"CListBoxPropertiesDlg", kStyleBasic, 1, listLook},
        {"CListBoxPropertiesDlg", kStyleHtml5, 3, {"On change"}},
        {"CComboBoxPropertiesDlg", kStyleBasic, 1,
         {"Position/size", "Items", "Version", "Skin", "Hide scrollbar", "Font", "Arrow color", "Background color",
          "Button color", "Scroll bar color", "Scroll track color", "Selection bar color", "Text color",
          "Selected text color", "Text background color", "Bevel settings"}},
        {"CComboBoxPropertiesDlg", kStyleAdvanced, 3, {"Ease in/out", "Motion path", "On change"}},
        // The content pane has no script row: no Behavior heading outside the full styles.
        {"CScrollPanePropertiesDlg", kStyleBasic, 0,
         {"Look", "Position/size", "Version", "Skin", "Multipage content", "Content", "Text/html settings",
          "Bevel settings", "Arrow color", "Background color", "Button color", "Scroll bar color",
          "Scroll track color", "Border color", "Hide scrollbars", "Has gradient style", "Has liquid style",
          "Has shaded style"}},
        {"CScrollPanePropertiesDlg", kStyleBasic, 3, {}},
        // The scroll bar's Behavior heading only in the full styles; the push
        // button and the slider keep theirs for the script row.
        {"CScrollBarPropertiesDlg", kStyleBasic, 0,
         {"Look", "Position/size", "Version", "Skin", "Arrow color", "Border color", "Button color",
          "Scroll bar color", "Scroll track color", "Has gradient style", "Has liquid style", "Has shaded style"}},
        {"CScrollBarPropertiesDlg", kStyleBasic, 3, {}},
        {"CScrollBarPropertiesDlg", kStyleAdvanced, 3, {"Ease in/out", "Motion path"}},
        {"CPushButtonPropertiesDlg", kStyleBasic, 0,
         {"Look", "Position/size", "Version", "Skin", "Bevel settings", "Label", "Button color", "Text color",
          "Border color", "Has gradient style", "Has liquid style", "Has shaded style", "Behavior", "On click"}},
        {"CPushButtonPropertiesDlg", kStyleBones, 2, {"Filters (Flash 10)"}},
        {"CSliderPropertiesDlg", kStyleAdvanced, 0,
         {"Look", "Position/size", "Version", "Skin", "Orientation", "Bevel settings", "Slider settings",
          "Arrow color", "Button color", "Scroll bar color", "Scroll track color", "Effects", "Filters (Flash 10)",
          "Behavior", "Ease in/out", "Motion path", "On move"}},
        {"CSliderPropertiesDlg", kStyleBasic, 3, {"On move"}},
        {"CScrollPanePropertiesDlg", kStyleAdvanced, 3, {"Ease in/out", "Motion path"}},
    };
    for (const auto& c : cases)
        ExpectPage(c.kind, c.style, c.page, c.labels);
}

// Which rows each version of a component enables, when built and after a
// refresh with another version, on every page that shows the row.
TEST_F(PropertiesDlgTest, ComponentVersionsEnableTheirRows)
{
    // For each kind and version, the rows that must be enabled and those that must be disabled. A
    // row in neither list is not checked, so a case names only the rows that its version decides.
    // The skin shows the pattern: it is on for version 0 and off for 1 and 2, while the three
    // style rows, where a kind has them, come on with its last version.
    const struct {
        const char* kind;
        int version;
        std::vector<std::string> on, off;
    } cases[] = {
        {"CCheckBoxPropertiesDlg", 0, {"Skin", "Background color", "Label", "Position/size"},
         {"Has gradient style", "Has shaded style", "On change"}},
        {"CCheckBoxPropertiesDlg", 1, {"Has gradient style", "Has shaded style", "On change", "Check color"},
         {"Skin"}},
        {"CListBoxPropertiesDlg", 0, {"Skin", "Bevel settings", "Hide scrollbar", "Multiple selection"},
         {"On change", "Border color", "Has liquid style"}},
        {"CListBoxPropertiesDlg", 1,
         {"Bevel settings", "Hide scrollbar", "Multiple selection", "Text background color", "On change"},
         {"Skin", "Border color", "Has gradient style", "Has liquid style", "Has shaded style"}},
        {"CListBoxPropertiesDlg", 2, {"Border color", "Has gradient style", "Has liquid style", "On change"},
         {"Skin", "Bevel settings", "Hide scrollbar", "Multiple selection", "Text background color"}},
        {"CComboBoxPropertiesDlg", 0, {"Skin", "Bevel settings", "Hide scrollbar"}, {"On change"}},
        {"CComboBoxPropertiesDlg", 1, {"On change", "Bevel settings", "Hide scrollbar", "Text background color"},
         {"Skin"}},
        {"CScrollBarPropertiesDlg", 0, {"Skin", "Arrow color"}, {"Has gradient style", "Has shaded style"}},
        {"CScrollBarPropertiesDlg", 1, {"Has gradient style", "Has liquid style", "Border color"}, {"Skin"}},
        {"CPushButtonPropertiesDlg", 0, {"Skin", "Bevel settings"},
         {"Border color", "Has gradient style", "Has liquid style", "Has shaded style", "On click"}},
        {"CPushButtonPropertiesDlg", 1, {"Bevel settings", "On click"},
         {"Skin", "Border color", "Has gradient style", "Has liquid style", "Has shaded style"}},
        {"CPushButtonPropertiesDlg", 2,
         {"Border color", "Has gradient style", "Has liquid style", "Has shaded style", "On click"},
         {"Skin", "Bevel settings"}},
        {"CSliderPropertiesDlg", 0, {"Bevel settings", "Slider settings", "Skin"}, {"On move"}},
        {"CSliderPropertiesDlg", 1, {"Bevel settings", "Slider settings", "On move"}, {"Skin"}},
        {"CScrollPanePropertiesDlg", 0, {"Skin", "Text/html settings", "Bevel settings"},
         {"Multipage content", "Hide scrollbars", "Border color"}},
        {"CScrollPanePropertiesDlg", 1, {"Multipage content", "Hide scrollbars", "Text/html settings"},
         {"Skin", "Border color", "Has gradient style"}},
        {"CScrollPanePropertiesDlg", 2, {"Border color", "Has gradient style", "Has liquid style", "Content"},
         {"Skin", "Multipage content", "Hide scrollbars", "Text/html settings", "Bevel settings"}},
    };
    for (const auto& c : cases) {
        CSelectionValues values = Selected(c.kind);
        values.summary.m_nComponentVersion = c.version;
        CSelectionValues other = Selected(c.kind);
        // Any version other than the tested one would do: version 0 is built as 1, versions 1 and
        // 2 are built as 0. The refresh therefore really has to change states.
        other.summary.m_nComponentVersion = c.version == 0 ? 1 : 0;
        // Built with another version, then refreshed: the same rules.
        for (bool refreshed : {false, true}) {
            // The first pass opens the window with the tested version, the second opens it with
            // the other one and refreshes. Both have to end in the same state, whichever path set
            // the rows.
            std::unique_ptr<CPropertiesDlg> dlg = Open(refreshed ? other : values, kStyleAdvanced);
            if (refreshed)
                dlg->Refresh(values);
            for (properties::CPropertyList* list : {dlg->GetAllList(), dlg->GetLookList(), dlg->GetBehaviorList()})
                for (const auto& [labels, enabled] : {std::pair{&c.on, true}, std::pair{&c.off, false}})
                    for (const std::string& label : *labels) {
                        // A page need not hold every row, so a row that is not on this page is
                        // passed over. The loop over the All page further down makes sure that
                        // this cannot hide a wrong label.
                        if (properties::CPropertyItem* row = Row(list, label)) {
                            EXPECT_EQ(row->IsEnabled(), enabled)
                                << c.kind << " version " << c.version << " " << label << (refreshed ? " refreshed" : "");
                        }
                    }
            // Each label must exist on the All page. Without this check a misspelt label would be
            // skipped above on every page and its case would pass without testing anything.
            for (const auto* labels : {&c.on, &c.off})
                for (const std::string& label : *labels)
                    EXPECT_TRUE(Row(dlg->GetAllList(), label)) << c.kind << " " << label;
            dlg->DestroyWindow();
        }
        // The HTML5 styles, which publish the SWF movie too, follow the
        // same version rule for the skin.
        for (const int style : {kStyleHtml5, kStyleJQuery}) {
            std::unique_ptr<CPropertiesDlg> dlg = Open(values, style);
            properties::CPropertyItem* skin = Row(dlg->GetAllList(), "Skin");
            // The row must exist, and its state must match the version: enabled for 0, disabled
            // for the others. A null row makes the first half false and fails the check without
            // being read.
            EXPECT_TRUE(skin && skin->IsEnabled() == (c.version == 0))
                << c.kind << " version " << c.version << " style " << style;
            dlg->DestroyWindow();
        }
    }
}

TEST_F(PropertiesDlgTest, PlayerPickerAndScriptedKindsFollowTheStyle)
{
    using Labels_ = std::vector<std::string>;
    // The slide show's Look page in the basic style. The HTML5 style keeps only the position,
    // content and skin of it, as the first cases of the table show.
    const Labels_ slideLook{"Position/size", "Content", "Version", "Skin", "Loop", "Shuffle play",
                            "Sound/slide timing", "Navigation controls", "Border", "Background color", "Arrow color",
                            "Button color", "Scroll bar color", "Scroll track color", "Color options",
                            "Border shadow", "Bevel settings", "Font", "Text color", "Alignment"};
    // What the advanced style adds at the end of the All page for the kinds below that have no
    // script row: the filters under Effects and the two motion rows under Behavior.
    const Labels_ full{"Effects", "Filters (Flash 10)", "Behavior", "Ease in/out", "Motion path"};
    // Joins two label lists. The first is taken by value, so the caller's list is not changed. For
    // the knob, its four labels followed by the five of full give nine in page order.
    const auto with = [](Labels_ a, const Labels_& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // The same check as for the other components, for kinds whose rows change more with the style.
    // The media player has fourteen look rows in the basic style, but in the HTML5 style its whole
    // All page is five labels, headings included, with "Video sources" in place of the playlist
    // rows.
    const struct {
        const char* kind;
        int style;
        int page;
        Labels_ labels;
    } cases[] = {
        {"CSlideShowPropertiesDlg", kStyleBasic, 1, slideLook},
        {"CSlideShowPropertiesDlg", kStyleBasic, 2, {}},
        {"CSlideShowPropertiesDlg", kStyleHtml5, 0, {"Look", "Position/size", "Content", "Skin"}},
        {"CSlideShowPropertiesDlg", kStyleJQuery, 3, {}},
        {"CSlideShowPropertiesDlg", kStyleBones, 3, {"Ease in/out", "Motion path"}},
        {"CMediaPlayerPropertiesDlg", kStyleBasic, 1,
         {"Position/size", "Version", "Skin", "Playlist", "Repeat playlist", "Start paused", "Shuffle play",
          "Stills duration (s)", "FLV/MP4 buffer time (s)", "Starting volume", "Scale/crop", "Color options",
          "Border shadow", "Bevel settings"}},
        {"CMediaPlayerPropertiesDlg", kStyleHtml5, 0,
         {"Look", "Position/size", "Video sources", "Effects", "CSS3 animation"}},
        {"CMediaPlayerPropertiesDlg", kStyleJQuery, 2, {"CSS3 animation"}},
        {"CMediaPlayerPropertiesDlg", kStyleAdvanced, 2, {"Filters (Flash 10)"}},
        {"CColorPickerPropertiesDlg", kStyleHtml5, 1, {"Position/size", "Version", "Skin"}},
        {"CKnobPropertiesDlg", kStyleAdvanced, 0, with({"Look", "Position/size", "Version", "Skin"}, full)},
        {"CDateChooserPropertiesDlg", kStyleBasic, 1,
         {"Position/size", "Version", "Duotone color 1", "Duotone color 2"}},
        {"CRichTextPropertiesDlg", kStyleJQuery, 1,
         {"Position/size", "Version", "Duotone color 1", "Duotone color 2", "Text color", "Text"}},
        {"CSpectrumPropertiesDlg", kStyleBasic, 0,
         {"Look", "Position/size", "Version", "Afterglow effect", "Solid bars", "Bar color", "Peak color"}},
        {"CSpectrumPropertiesDlg", kStyleBasic, 3, {}},
        {"CMenuPropertiesDlg", kStyleAdvanced, 0,
         with({"Look", "Position/size", "Menu items", "Version", "Skin", "Font", "Menu item height"}, full)},
        {"CTreePropertiesDlg", kStyleBasic, 1, {"Position/size", "Tree items", "Version", "Skin", "Font"}},
        {"CWindowPropertiesDlg", kStyleBones, 2, {"Filters (Flash 10)"}},
        {"CWindowPropertiesDlg", kStyleBasic, 0, {"Look", "Position/size", "Version", "Skin", "Font"}},
        // The div's rows do not follow the style.
        {"CHtmlDivPropertiesDlg", kStyleBasic, 0,
         {"Look", "Position/size", "Html inside Div", "Effects", "CSS3 animation"}},
        {"CHtmlDivPropertiesDlg", kStyleAdvanced, 0,
         {"Look", "Position/size", "Html inside Div", "Effects", "CSS3 animation"}},
        {"CHtmlDivPropertiesDlg", kStyleAdvanced, 3, {}},
        {"CHtmlDivPropertiesDlg", kStyleHtml5, 2, {"CSS3 animation"}},
    };
    for (const auto& c : cases)
        ExpectPage(c.kind, c.style, c.page, c.labels);
}

// The slide show's and the media player's rows by version, built and refreshed.
TEST_F(PropertiesDlgTest, SlideShowAndPlayerVersionsEnableTheirRows)
{
    // Asks for a row's state and at the same time checks that the All and the Look page agree on
    // it. A row that is not on both pages is reported as a failure; one absent from the All page
    // also counts as disabled, so the null pointer is never read. The rows asked for here must
    // therefore be look rows.
    const auto enabled = [](CPropertiesDlg& dlg, const char* label) {
        properties::CPropertyItem* all = Row(dlg.GetAllList(), label);
        properties::CPropertyItem* look = Row(dlg.GetLookList(), label);
        EXPECT_TRUE(all && look) << label;
        EXPECT_EQ(all && all->IsEnabled(), look && look->IsEnabled()) << label;
        return all && all->IsEnabled();
    };
    const char* navigationColours[] = {"Arrow color", "Button color", "Scroll bar color", "Scroll track color"};
    // A row that is not there gives -1, which no count can equal, so the comparison fails instead
    // of reading a null pointer.
    const auto choices = [](properties::CPropertyItem* row) { return row ? row->GetChoiceCount() : -1; };

    // Flash 9 show: skin and shuffle, no navigation, border or style colours; two timings.
    CSelectionValues flash9 = Selected("CSlideShowPropertiesDlg");
    flash9.summary.m_nComponentVersion = 0;
    // With this field at 1 the navigation's colours could be on, so their being off in this show
    // comes from the version.
    flash9.summary.m_nSlideShowNa = 1;
    std::unique_ptr<CPropertiesDlg> dlg = Open(flash9, kStyleBasic);
    for (const char* on : {"Skin", "Shuffle play", "Loop", "Bevel settings"})
        EXPECT_TRUE(enabled(*dlg, on)) << on;
    for (const char* off : {"Navigation controls", "Border", "Background color", "Arrow color", "Scroll bar color"})
        EXPECT_FALSE(enabled(*dlg, off)) << off;
    // The count is one more than the number of timings: two timings give 3 here, and the three
    // timings of the other version give 4 further down.
    EXPECT_EQ(choices(Row(dlg->GetLookList(), "Sound/slide timing")), 3);
    // A refresh with the Flash 8 version leaves shuffle and the timing row as built.
    CSelectionValues flash8 = flash9;
    flash8.summary.m_nComponentVersion = 1;
    dlg->Refresh(flash8);
    // Shuffle keeps the state it was built with, although a show opened with this same version has
    // it off, as checked below. Skin and navigation do follow the refresh, so the rows of one
    // window can take their state from different moments.
    EXPECT_TRUE(enabled(*dlg, "Shuffle play"));
    EXPECT_FALSE(enabled(*dlg, "Skin"));
    EXPECT_TRUE(enabled(*dlg, "Navigation controls"));
    EXPECT_EQ(choices(Row(dlg->GetAllList(), "Sound/slide timing")), 3);
    dlg->DestroyWindow();

    // Flash 8 show: the reverse, three timings. Opened, the navigation's
    // colours follow the version alone; refreshed, the navigation too.
    flash8.summary.m_nSlideShowNa = 0;
    // An alignment of 7 is expected to end up as choice 3, which is checked at the end of this
    // part.
    flash8.summary.m_nAlignment = 7;
    // The pointer is used again for a new window; the old one was closed by DestroyWindow before
    // its object is released here.
    dlg = Open(flash8, kStyleBasic);
    EXPECT_FALSE(enabled(*dlg, "Skin"));
    EXPECT_FALSE(enabled(*dlg, "Shuffle play"));
    EXPECT_TRUE(enabled(*dlg, "Border"));
    EXPECT_EQ(choices(Row(dlg->GetLookList(), "Sound/slide timing")), 4);
    for (const char* colour : navigationColours)
        EXPECT_TRUE(enabled(*dlg, colour)) << colour;
    // The values are the same as at the opening, yet the four colours change: only the refresh
    // takes the navigation field, 0 here, into account.
    dlg->Refresh(flash8);
    for (const char* colour : navigationColours)
        EXPECT_FALSE(enabled(*dlg, colour)) << colour;
    // The background colour does not belong to the navigation, so it stays on when the four
    // colours go off.
    EXPECT_TRUE(enabled(*dlg, "Background color"));
    int alignment = -1;
    Row(dlg->GetAllList(), "Alignment")->GetCurSel(alignment);
    EXPECT_EQ(alignment, 3);
    dlg->DestroyWindow();

    // The player: shuffle for Flash 9, scale/crop for Flash 8, after a refresh too.
    CSelectionValues player = Selected("CMediaPlayerPropertiesDlg");
    player.summary.m_nComponentVersion = 0;
    dlg = Open(player, kStyleAdvanced);
    EXPECT_TRUE(enabled(*dlg, "Shuffle play"));
    EXPECT_FALSE(enabled(*dlg, "Scale/crop"));
    // The refresh swaps the two rows: the one that version 0 enables goes off and the other comes
    // on. The advanced style is used because the player's HTML5 page has neither row.
    player.summary.m_nComponentVersion = 1;
    dlg->Refresh(player);
    EXPECT_FALSE(enabled(*dlg, "Shuffle play"));
    EXPECT_TRUE(enabled(*dlg, "Scale/crop"));
    dlg->DestroyWindow();

    // The Flash filters and blend modes of a video and a GIF: their commands
    // run in the Flash styles only, so the HTML5 styles show them disabled.
    for (const char* kind : {"CFlvPropertiesDlg", "CAnimatedGifPropertiesDlg"})
        for (const int style : {static_cast<int>(kStyleAdvanced), kStyleHtml5KeyFrames}) {
            std::unique_ptr<CPropertiesDlg> media = Open(Selected(kind), style);
            // The two kinds do not have the same filter rows: the animated GIF has only "Filters
            // (Flash 10)", the video has all three. Rows a kind lacks are passed over, and the
            // ASSERT below makes sure that at least the shared one was there to be checked.
            for (const char* label : {"Filters (Flash 8)", "Filters (Flash 10)", "Blend mode"})
                if (properties::CPropertyItem* row = Row(media->GetAllList(), label)) {
                    EXPECT_EQ(row->IsEnabled(), style == static_cast<int>(kStyleAdvanced))
                        << kind << " " << style << " " << label;
                }
            ASSERT_TRUE(Row(media->GetAllList(), "Filters (Flash 10)")) << kind;
            media->DestroyWindow();
        }

    // Inside a button's timeline the effect rows are locked on every page,
    // also after a refresh; the div's CSS3 row too.
    // Each kind's locked rows over the pages: the components' three on All, then Effects and Behavior.
    const std::pair<const char*, int> lockedKinds[] = {{"CMenuPropertiesDlg", 6},       {"CHtmlDivPropertiesDlg", 2},
                                                       {"CScrollBarPropertiesDlg", 6},  {"CPushButtonPropertiesDlg", 6},
                                                       {"CSliderPropertiesDlg", 6}};
    // The number is how many locked rows must be found over the three pages. For the menu,
    // filters, ease and motion path on the All page make 3, the filters on the Effects page 1 and
    // the two motion rows on the Behavior page 2, so 6. The div has only its CSS3 row, on the All
    // and the Effects page, so 2.
    for (const auto& [kind, rows] : lockedKinds) {
        std::unique_ptr<CPropertiesDlg> locked = Open(Selected(kind), kStyleAdvanced, true);
        EXPECT_EQ(locked->m_bEffectsLocked, 1);
        for (const bool refreshed : {false, true}) {
            if (refreshed)
                locked->Refresh(Selected(kind));
            // Starts again at 0 for each pass, so the count has to be right both after building
            // and after the refresh.
            int found = 0;
            for (properties::CPropertyList* list : {locked->GetAllList(), locked->GetEffectsList(),
                                                    locked->GetBehaviorList()})
                for (const char* label : {"Filters (Flash 10)", "Ease in/out", "Motion path", "CSS3 animation"})
                    if (properties::CPropertyItem* row = Row(list, label)) {
                        ++found;
                        EXPECT_FALSE(row->IsEnabled()) << kind << " " << label << " refreshed " << refreshed;
                    }
            // Since rows not on a page are skipped, a window without any of these rows would pass
            // the loop above. The exact count rules that out, and it has to change when a kind
            // gains or loses a locked row.
            EXPECT_EQ(found, rows) << kind;
        }
        // The lock is for effects and motion only; the position can still be edited.
        EXPECT_TRUE(Row(locked->GetAllList(), "Position/size")->IsEnabled()) << kind;
        locked->DestroyWindow();
    }
}

// The model's file type opens its rows, read again at each refresh.
TEST_F(PropertiesDlgTest, TheModelsFileTypeOpensScalingLoopsAndSequence)
{
    // The type comes from the ending of the path, with letter case ignored: "walker.MD2" opens all
    // three rows, "box.OBJ" only the scaling. A .3ds model opens none of them, and neither does a
    // name without an ending.
    const struct {
        const char* path;
        bool scaling, md2;
    } cases[] = {{"pics\\walker.MD2", true, true}, {"box.3ds", false, false}, {"box.OBJ", true, false},
                 {"head.ase", true, false}, {"noextension", false, false}};
    // Looks on three pages because the rows are spread: "Scaling" is a look row, the loops and the
    // sequence name are behavior rows, and the All page has them all. A page without the row is
    // skipped.
    const auto expect = [](CPropertiesDlg& dlg, bool scaling, bool md2, const char* path) {
        for (properties::CPropertyList* list : {dlg.GetAllList(), dlg.GetLookList(), dlg.GetBehaviorList()})
            for (const auto& [label, open] : {std::pair{"Scaling", scaling}, {"Animation loops", md2},
                                              {"Sequence name", md2}})
                if (properties::CPropertyItem* row = Row(list, label)) {
                    EXPECT_EQ(row->IsEnabled(), open) << path << " " << label;
                }
    };
    CSelectionValues md2 = Selected("CImported3DPropertiesDlg");
    md2.summary.m_sSource = "walker.md2";
    for (const auto& c : cases) {
        CSelectionValues values = Selected("CImported3DPropertiesDlg");
        values.summary.m_sSource = c.path;
        std::unique_ptr<CPropertiesDlg> dlg = Open(values, kStyleHtml5KeyFrames);
        expect(*dlg, c.scaling, c.md2, c.path);
        // Going to an MD2 model and back shows that each refresh decides from its own path. For
        // "box.3ds" the rows are off, then on, then off again; a refresh that could only open rows
        // would fail at the last step.
        dlg->Refresh(md2);
        expect(*dlg, true, true, "refreshed to walker.md2");
        dlg->Refresh(values);
        expect(*dlg, c.scaling, c.md2, c.path);
        dlg->DestroyWindow();
    }
}

// The help and collapse buttons, and the size every kind shares.
TEST_F(PropertiesDlgTest, HelpCollapseAndTheRememberedSize)
{
    // The help topic of each kind. Some share one: the div and the group both use 4457, and the
    // two bones windows both use 4460, so a topic does not identify a kind.
    const struct {
        const char* kind;
        int topic;
    } topics[] = {{"CSlideShowPropertiesDlg", 6210},  {"CMediaPlayerPropertiesDlg", 6211},
                  {"CMenuPropertiesDlg", 125},        {"CTreePropertiesDlg", 819},
                  {"CHtmlDivPropertiesDlg", 4457},    {"CGroupPropertiesDlg", 4457},
                  {"CSpritePropertiesDlg", 4459},     {"CButtonPropertiesDlg", 4458},
                  {"CTextFieldPropertiesDlg", 4478},  {"CGroupBonesPropertiesDlg", 4460},
                  {"CNonTextBonesPropertiesDlg", 4460}, {"CJQueryButtonPropertiesDlg", 6228}};
    for (const auto& t : topics) {
        std::unique_ptr<CPropertiesDlg> dlg = Open(Selected(t.kind), kStyleBasic);
        EXPECT_EQ(dlg->HelpTopic(), t.topic) << t.kind;
        // Sends the command a click on the button would send, so the route from the button's id to
        // the host is tested and not just the topic number.
        dlg->SendMessage(platform::WM_COMMAND, CPropertiesDlg::kHelpId, 0);
        EXPECT_EQ(ui::UiHost().lastHelpId, t.topic) << t.kind;
        int collapsed = 0;
        // The callback holds a reference to a local of this pass, so it must be set before the
        // command is sent and not run after the pass ends. The count of 1 shows that one click
        // collapses once.
        dlg->m_OnCollapse = [&collapsed] { ++collapsed; };
        dlg->SendMessage(platform::WM_COMMAND, CPropertiesDlg::kCollapseId, 0);
        EXPECT_EQ(collapsed, 1) << t.kind;
        dlg->DestroyWindow();
    }

    // Only a size the user gave is written, under the one section of every kind.
    ui::UiHost().WriteProfileInt(CPropertiesDlg::kSizeSection, "CX", 0);
    // The stored width was just set to 0 as a known start. Opening and closing the window without
    // resizing it must leave that 0, although the window itself has a real width.
    std::unique_ptr<CPropertiesDlg> same = Open(Selected("CKnobPropertiesDlg"), kStyleBasic);
    same->DestroyWindow();
    EXPECT_EQ(ui::UiHost().GetProfileInt(CPropertiesDlg::kSizeSection, "CX", 0), 0);
    // A different kind from the one before, yet its size goes into the same section, which is how
    // one kind's size reaches the others.
    std::unique_ptr<CPropertiesDlg> resized = Open(Selected("CSpectrumPropertiesDlg"), kStyleBasic);
    // The flags keep place and stacking order, so the zeros and the null are ignored and only the
    // size 340 by 420 takes effect.
    resized->SetWindowPos(nullptr, 0, 0, 340, 420, platform::SWP_NOMOVE | platform::SWP_NOZORDER);
    resized->DestroyWindow();
    // Read after the window has been destroyed, by which time the size must have been written.
    EXPECT_EQ(ui::UiHost().GetProfileInt(CPropertiesDlg::kSizeSection, "CX", 0), 340);
    EXPECT_EQ(ui::UiHost().GetProfileInt(CPropertiesDlg::kSizeSection, "CY", 0), 420);
}

// The two buttons above the tabs name what each stands for.
TEST_F(PropertiesDlgTest, TheButtonsAboveTheTabsHaveTheirTips)
{
    // The buttons are found by their control ids, and the ids differ between the kinds. The last
    // case asks the plain shape window for an id that belongs to the bones window and expects an
    // empty tip.
    const struct {
        const char* kind;
        int id;
        const char* tip;
    } tips[] = {{"CSpritePropertiesDlg", 1485, "Properties of movie clip symbol"},
                {"CSpritePropertiesDlg", 1490, "Frames defining the movie clip"},
                {"CButtonPropertiesDlg", 1911, "Properties of button symbol"},
                {"CButtonPropertiesDlg", 1910, "Up/over/down button states"},
                {"CNonTextBonesPropertiesDlg", 1320, "Shape points can be edited"},
                {"CNonTextBonesPropertiesDlg", 1321, "Add, edit, and delete bones"},
                {"CNonTextPropertiesDlg", 1320, ""}};
    for (const auto& t : tips) {
        CPropertiesContext context;
        context.style = kStyleBones;
        // Made by class name, so the table decides the window and not the rules that pick a class
        // from a selection.
        std::unique_ptr<CPropertiesDlg> dlg = MakePropertiesDlgByClass(t.kind, context);
        // The pointer is tested first, so Create is not called when the name gave no window.
        ASSERT_TRUE(dlg && dlg->Create(nullptr, platform::RECT{0, 0, 300, 400}, Selected(t.kind))) << t.kind;
        EXPECT_EQ(dlg->ToggleTip(t.id), t.tip) << t.kind << " " << t.id;
        dlg->DestroyWindow();
    }
}

TEST_F(PropertiesDlgTest, ComponentValuesAndTheirKeptCopies)
{
    // Differing versions show the version row's empty last choice.
    CSelectionValues mixed = Selected("CCheckBoxPropertiesDlg");
    mixed.summary.m_nComponentVersion = 3;
    std::unique_ptr<CPropertiesDlg> check = Open(mixed, kStyleBasic);
    // Starts at -1, which is no entry of the list, so a call that leaves it untouched cannot pass
    // as a choice.
    int choice = -1;
    Row(check->GetAllList(), "Version")->GetCurSel(choice);
    // The check box has two versions, at 0 and 1, so its empty entry is choice 2, although the
    // record says 3.
    EXPECT_EQ(choice, 2);
    check->DestroyWindow();

    // The record numbers versions as the three-version kinds do (2 for an
    // unattached slider, list or combo box, 1 for other unattached kinds);
    // a kind with fewer versions shows its oldest one, never the empty entry.
    const struct {
        const char* kind;
        int record;
        std::string shown;
    } versions[] = {
        {"CColorPickerPropertiesDlg", 1, "Flash 9"}, {"CKnobPropertiesDlg", 1, "Flash 9"},
        {"CDateChooserPropertiesDlg", 1, "Flash 9"}, {"CRichTextPropertiesDlg", 1, "Flash 9"},
        {"CMenuPropertiesDlg", 1, "Flash 9"},        {"CTreePropertiesDlg", 1, "Flash 9"},
        {"CWindowPropertiesDlg", 1, "Flash 9"},      {"CSpectrumPropertiesDlg", 1, "Flash 9"},
        {"CColorPickerPropertiesDlg", 0, "Flash 9"}, {"CSliderPropertiesDlg", 2, "Flash 8"},
        {"CComboBoxPropertiesDlg", 2, "Flash 8"},    {"CComboBoxPropertiesDlg", 0, "Flash 9"},
        {"CListBoxPropertiesDlg", 2, "Flash 6"},     {"CCheckBoxPropertiesDlg", 1, "Flash 6"},
        {"CComboBoxPropertiesDlg", 3, ""},           {"CColorPickerPropertiesDlg", 3, ""},
    };
    // The record is brought into the kind's own range before it is shown. A combo box has two
    // versions, so record 2 shows its older one, "Flash 8"; a colour picker has one, so records 0
    // and 1 both show "Flash 9". Record 3 stands for differing versions and shows an empty text
    // for both kinds.
    for (const auto& v : versions) {
        CSelectionValues one = Selected(v.kind);
        one.summary.m_nComponentVersion = v.record;
        std::unique_ptr<CPropertiesDlg> dlg = Open(one, kStyleAdvanced);
        for (properties::CPropertyList* list : {dlg->GetAllList(), dlg->GetLookList()}) {
            properties::CPropertyItem* row = Row(list, "Version");
            ASSERT_TRUE(row) << v.kind;
            std::string shown;
            row->GetDisplayText(shown);
            EXPECT_EQ(shown, v.shown) << v.kind << " record " << v.record;
        }
        // The same values again: the refresh must bring the record into range as the building did,
        // and not select the raw number.
        dlg->Refresh(one);
        std::string shown;
        Row(dlg->GetAllList(), "Version")->GetDisplayText(shown);
        EXPECT_EQ(shown, v.shown) << v.kind << " refreshed";
        dlg->DestroyWindow();
    }

    // The content pane keeps its filters text in the basic style, which shows
    // no filters row; a refresh leaves the kept values as they were built.
    CSelectionValues pane = Selected("CScrollPanePropertiesDlg");
    pane.summary.m_sFilters10 = "2 filters";
    pane.summary.m_sSkin = "Halo";
    pane.summary.m_nComponentVersion = 0;
    std::unique_ptr<CPropertiesDlg> dlg = Open(pane, kStyleBasic);
    // The kept copies are members of the component class, so the plain dialog pointer is not
    // enough. The cast pointer owns nothing and may only be used while dlg lives.
    auto* component = dynamic_cast<CComponentPropertiesDlg*>(dlg.get());
    ASSERT_TRUE(component);
    // The basic style builds no filters row, so the text checked next can only come from the
    // member.
    EXPECT_FALSE(Row(dlg->GetAllList(), "Filters (Flash 10)"));
    EXPECT_EQ(component->m_strFiltersV10, "2 filters");
    EXPECT_EQ(Row(dlg->GetLookList(), "Skin")->m_strValue, "Halo");
    pane.summary.m_sSkin = "Sample";
    pane.summary.m_nComponentVersion = 1;
    dlg->Refresh(pane);
    // After the refresh the row shows the new skin while the members keep "Halo" and version 0.
    // Code that needs the current value must therefore take it from the row or the selection and
    // not from these members.
    EXPECT_EQ(Row(dlg->GetLookList(), "Skin")->m_strValue, "Sample");
    EXPECT_EQ(component->m_strSkin, "Halo");
    EXPECT_EQ(component->m_nVersion, 0);
    dlg->DestroyWindow();
}

// A caption is the kind's title followed by the object's name. Without a name, a button gets
// "Button Properties", while the slider falls back to the general "Object Properties".
TEST_F(PropertiesDlgTest, Captions)
{
    CSelectionValues unnamed = Selected("CButtonPropertiesDlg");
    unnamed.summary.m_sName = "";
    CSelectionValues drawnButton = Selected("CNonTextPropertiesDlg");
    // The button flag changes the title and not the class: the same shape window says "Shape box"
    // without it and "Button box" with it. For a text it gives "Text Button box".
    drawnButton.summary.m_nButton = 1;
    CSelectionValues unnamedSlider = Selected("CSliderPropertiesDlg");
    unnamedSlider.summary.m_sName = "";
    CSelectionValues textButton = Selected("CTextPropertiesDlg");
    textButton.summary.m_nButton = 1;
    const struct {
        CSelectionValues values;
        const char* caption;
    } cases[] = {
        {Selected("CSpritePropertiesDlg"), "Movie Clip box"},
        {unnamed, "Button Properties"},
        {Selected("CNonTextPropertiesDlg"), "Shape box"},
        {drawnButton, "Button box"},
        {textButton, "Text Button box"},
        {Selected("CTextFieldPropertiesDlg"), "Dynamic Text box"},
        {Selected("CCheckBoxPropertiesDlg"), "Check Box box"},
        {Selected("CScrollPanePropertiesDlg"), "Content Pane box"},
        {Selected("CScrollBarPropertiesDlg"), "Scroll Bar box"},
        {unnamedSlider, "Object Properties"},
        {Selected("CSlideShowPropertiesDlg"), "Slide Show box"},
        {Selected("CRichTextPropertiesDlg"), "Rich Text Editor box"},
        {Selected("CSpectrumPropertiesDlg"), "Spectrum Analyzer box"},
        {Selected("CHtmlDivPropertiesDlg"), "Div box"},
        {Selected(""), "Nothing Selected"},
    };
    for (const auto& c : cases) {
        // No window is created: the caption is worked out from the values passed in, so it can be
        // asked for before Create.
        std::unique_ptr<CPropertiesDlg> dlg = MakePropertiesDlg(c.values, {});
        EXPECT_EQ(dlg->Caption(c.values), c.caption) << c.values.dialogClass;
    }
}

}  // namespace
