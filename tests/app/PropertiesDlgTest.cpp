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
    for (const auto& c : cases) {
        std::unique_ptr<CPropertiesDlg> dlg = Open(Selected(c.kind), c.style);
        properties::CPropertyList* lists[] = {dlg->GetAllList(), dlg->GetLookList(), dlg->GetEffectsList(),
                                              dlg->GetBehaviorList()};
        EXPECT_EQ(Labels(lists[c.page]), c.labels) << c.kind << " style " << c.style << " page " << c.page;
        dlg->DestroyWindow();
    }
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

TEST_F(PropertiesDlgTest, Captions)
{
    CSelectionValues unnamed = Selected("CButtonPropertiesDlg");
    unnamed.summary.m_sName = "";
    CSelectionValues drawnButton = Selected("CNonTextPropertiesDlg");
    drawnButton.summary.m_nButton = 1;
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
        {Selected(""), "Nothing Selected"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CPropertiesDlg> dlg = MakePropertiesDlg(c.values, {});
        EXPECT_EQ(dlg->Caption(c.values), c.caption) << c.values.dialogClass;
    }
}

}  // namespace
