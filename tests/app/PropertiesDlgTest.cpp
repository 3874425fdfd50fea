// The property window's kinds without a screen: which class a selection
// gets, the kind queries each class answers, the rows each kind builds per
// user-interface style, their enabled rules and their refresh.
#include "AppTestSupport.h"

#include <map>

#include "app/PropertiesDlg.h"
#include "properties/PropertyList.h"

namespace {

CSelectionValues Selected(const char* dialogClass)
{
    CSelectionValues values;
    values.any = true;
    values.dialogClass = dialogClass;
    values.summary.m_nCount = 1;
    values.summary.m_sName = "box";
    return values;
}

std::vector<std::string> Labels(properties::CPropertyList* list)
{
    std::vector<std::string> out;
    for (int i = 0; list && i < list->GetItemCount(); ++i) {
        std::string label = list->GetItem(i)->m_strLabel;
        label.erase(0, label.find_first_not_of(' '));
        out.push_back(label);
    }
    return out;
}

properties::CPropertyItem* Row(properties::CPropertyList* list, const std::string& label)
{
    for (int i = 0; list && i < list->GetItemCount(); ++i)
        if (list->GetItem(i)->m_strLabel == "  " + label)
            return list->GetItem(i);
    return nullptr;
}

class PropertiesDlgTest : public AppTest {
protected:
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
        properties::CPropertyList* lists[] = {dlg->GetAllList(), dlg->GetLookList(), dlg->GetEffectsList(),
                                              dlg->GetBehaviorList()};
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
    withBones.summary.m_nSkeleton = 1;
    CSelectionValues nothing;
    nothing.dialogClass = "CTextPropertiesDlg";
    const struct {
        CSelectionValues values;
        CPropertiesContext context;
        const char* expected;
    } cases[] = {
        {Selected("CNonTextPropertiesDlg"), flash, "CNonTextPropertiesDlg"},
        {withBones, flash, "CNonTextBonesPropertiesDlg"},
        {Selected("CGroupPropertiesDlg"), flash, "CGroupPropertiesDlg"},
        {Selected("CGroupPropertiesDlg"), bones, "CGroupBonesPropertiesDlg"},
        {Selected("CSpritePropertiesDlg"), flash, "CSpritePropertiesDlg"},
        {Selected("CTextFieldPropertiesDlg"), flash, "CTextFieldPropertiesDlg"},
        // Kinds that differ, nothing selected, a kind whose window is not there.
        {Selected(""), flash, "CEmptyPropertiesDlg"},
        {nothing, flash, "CEmptyPropertiesDlg"},
        {Selected("CKnobPropertiesDlg"), flash, "CEmptyPropertiesDlg"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChoosePropertiesDlgClass(c.values, c.context), c.expected) << c.values.dialogClass;
}

TEST_F(PropertiesDlgTest, EachClassAnswersItsOwnKindQueryAndItsBases)
{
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
    };
    for (const std::string& name : PropertiesDlgClasses()) {
        std::unique_ptr<CPropertiesDlg> dlg = MakePropertiesDlgByClass(name, {});
        ASSERT_TRUE(dlg) << name;
        EXPECT_EQ(dlg->ClassName(), name);
        std::vector<std::string> answered;
#define PELLWICK_ASK(Kind)      \
    if (dlg->Is##Kind##Dlg())   \
        answered.push_back(#Kind);
        PELLWICK_DIALOG_KINDS(PELLWICK_ASK)
#undef PELLWICK_ASK
        ASSERT_TRUE(expected.count(name)) << name;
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
        {"CGroupPropertiesDlg", kStyleAdvanced, 1, {}},
        {"CGroupPropertiesDlg", kStyleBasic, 3, {"Is a button"}},
        {"CGroupPropertiesDlg", kStyleHtml5, 2, {"Fade/size", "Spin/rotate"}},
        {"CNonTextPropertiesDlg", kStyleJQuery, 2, {"Motion script", "CSS3 animation", "Drop shadow"}},
        {"CNonTextPropertiesDlg", kStyleJQuery, 3, {"Is a button", "Is a symbol", "Is a mask", "Masking depth"}},
        {"CNonTextPropertiesDlg", kStyleBones, 1,
         {"Position/size", "X", "Y", "Width", "Height", "Is filled", "Color/fill", "Line width", "Line color",
          "Line style", "Is closed"}},
        {"CSwfPropertiesDlg", kStyleBasic, 3, {"Imported object", "Load/embed", "Parameters passed"}},
        {"CImported3DPropertiesDlg", kStyleBasic, 3,
         {"Imported object", "Texture file", "Texture class", "Sequence name", "Animation loops"}},
    };
    for (const auto& c : cases)
        ExpectPage(c.kind, c.style, c.page, c.labels);
}

TEST_F(PropertiesDlgTest, EnabledRulesAndRefreshReadTheSameValues)
{
    // A single-line field: its multi-line rows are off, the password row on.
    CSelectionValues field = Selected("CTextFieldPropertiesDlg");
    field.summary.m_nMultilineField = 0;
    std::unique_ptr<CPropertiesDlg> dlg = Open(field, kStyleAdvanced);
    for (const char* label : {"Leading", "Word wrap", "Has scroll bar", "Has html"}) {
        ASSERT_TRUE(Row(dlg->GetAllList(), label)) << label;
        EXPECT_FALSE(Row(dlg->GetAllList(), label)->IsEnabled()) << label;
    }
    EXPECT_TRUE(Row(dlg->GetAllList(), "Is a password")->IsEnabled());
    // Multi-line after a refresh: the opposite, on the All and the Look page.
    field.summary.m_nMultilineField = 1;
    dlg->Refresh(field);
    for (properties::CPropertyList* list : {dlg->GetAllList(), dlg->GetLookList()}) {
        EXPECT_TRUE(Row(list, "Word wrap")->IsEnabled());
        EXPECT_FALSE(Row(list, "Is a password")->IsEnabled());
    }
    dlg->DestroyWindow();

    // Inside a button's own timeline the clip's effects and its motion rows
    // are off; its parameters stay on.
    std::unique_ptr<CPropertiesDlg> clip = Open(Selected("CSpritePropertiesDlg"), kStyleAdvanced, true);
    for (const char* label : {"Fade/size", "Motion path", "Morphing hints", "Bitmap caching"})
        EXPECT_FALSE(Row(clip->GetBehaviorList(), label) ? Row(clip->GetBehaviorList(), label)->IsEnabled()
                                                          : Row(clip->GetAllList(), label)->IsEnabled())
            << label;
    EXPECT_TRUE(Row(clip->GetBehaviorList(), "Parameters")->IsEnabled());
    clip->DestroyWindow();

    // A refresh gives both copies of a row the new value.
    CSelectionValues shape = Selected("CNonTextPropertiesDlg");
    shape.summary.m_sPosition = "(1.0, 2.0)";
    std::unique_ptr<CPropertiesDlg> drawn = Open(shape, kStyleAdvanced);
    shape.summary.m_sPosition = "(5.0, 6.0)";
    EXPECT_NE(drawn->Signature(shape), drawn->Signature(Selected("CNonTextPropertiesDlg")));
    drawn->Refresh(shape);
    EXPECT_EQ(Row(drawn->GetAllList(), "Position/size")->m_strValue, "(5.0, 6.0)");
    EXPECT_EQ(Row(drawn->GetLookList(), "Position/size")->m_strValue, "(5.0, 6.0)");
    drawn->DestroyWindow();
}

// The component kinds: their rows per style and page.
TEST_F(PropertiesDlgTest, ComponentRowsFollowTheStyle)
{
    using Labels_ = std::vector<std::string>;
    const Labels_ listLook{"Position/size", "Items", "Version", "Skin", "Bevel settings", "Hide scrollbar",
                           "Multiple selection", "Font", "Arrow color", "Background color", "Button color",
                           "Scroll bar color", "Scroll track color", "Selection bar color", "Text color",
                           "Selected text color", "Text background color", "Border color", "Has gradient style",
                           "Has liquid style", "Has shaded style"};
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
        other.summary.m_nComponentVersion = c.version == 0 ? 1 : 0;
        // Built with another version, then refreshed: the same rules.
        for (bool refreshed : {false, true}) {
            std::unique_ptr<CPropertiesDlg> dlg = Open(refreshed ? other : values, kStyleAdvanced);
            if (refreshed)
                dlg->Refresh(values);
            for (properties::CPropertyList* list : {dlg->GetAllList(), dlg->GetLookList(), dlg->GetBehaviorList()})
                for (const auto& [labels, enabled] : {std::pair{&c.on, true}, std::pair{&c.off, false}})
                    for (const std::string& label : *labels) {
                        if (properties::CPropertyItem* row = Row(list, label)) {
                            EXPECT_EQ(row->IsEnabled(), enabled)
                                << c.kind << " version " << c.version << " " << label << (refreshed ? " refreshed" : "");
                        }
                    }
            for (const auto* labels : {&c.on, &c.off})
                for (const std::string& label : *labels)
                    EXPECT_TRUE(Row(dlg->GetAllList(), label)) << c.kind << " " << label;
            dlg->DestroyWindow();
        }
    }
}

TEST_F(PropertiesDlgTest, ComponentValuesAndTheirKeptCopies)
{
    // Differing versions show the version row's empty last choice.
    CSelectionValues mixed = Selected("CCheckBoxPropertiesDlg");
    mixed.summary.m_nComponentVersion = 3;
    std::unique_ptr<CPropertiesDlg> check = Open(mixed, kStyleBasic);
    int choice = -1;
    Row(check->GetAllList(), "Version")->GetCurSel(choice);
    EXPECT_EQ(choice, 2);
    check->DestroyWindow();

    // The content pane keeps its filters text in the basic style, which shows
    // no filters row; a refresh leaves the kept values as they were built.
    CSelectionValues pane = Selected("CScrollPanePropertiesDlg");
    pane.summary.m_sFilters10 = "2 filters";
    pane.summary.m_sSkin = "Halo";
    pane.summary.m_nComponentVersion = 0;
    std::unique_ptr<CPropertiesDlg> dlg = Open(pane, kStyleBasic);
    auto* component = dynamic_cast<CComponentPropertiesDlg*>(dlg.get());
    ASSERT_TRUE(component);
    EXPECT_FALSE(Row(dlg->GetAllList(), "Filters (Flash 10)"));
    EXPECT_EQ(component->m_strFiltersV10, "2 filters");
    EXPECT_EQ(Row(dlg->GetLookList(), "Skin")->m_strValue, "Halo");
    pane.summary.m_sSkin = "Sample";
    pane.summary.m_nComponentVersion = 1;
    dlg->Refresh(pane);
    EXPECT_EQ(Row(dlg->GetLookList(), "Skin")->m_strValue, "Sample");
    EXPECT_EQ(component->m_strSkin, "Halo");
    EXPECT_EQ(component->m_nVersion, 0);
    dlg->DestroyWindow();
}

TEST_F(PropertiesDlgTest, Captions)
{
    CSelectionValues unnamed = Selected("CButtonPropertiesDlg");
    unnamed.summary.m_sName = "";
    CSelectionValues drawnButton = Selected("CNonTextPropertiesDlg");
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
        {Selected(""), "Nothing Selected"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CPropertiesDlg> dlg = MakePropertiesDlg(c.values, {});
        EXPECT_EQ(dlg->Caption(c.values), c.caption) << c.values.dialogClass;
    }
}

}  // namespace
