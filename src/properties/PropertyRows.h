// The row families of the object property pages: each named row class
// carries its id, label, help, choices or limits and the command it posts,
// from one table (PropertyRows.cpp), so a page builds a row by its class
// alone and the command handlers find it again by id.
#pragma once

#include <string>
#include <vector>

#include "properties/PropertyItem.h"

namespace properties {

// What a row class is given by its table entry.
struct RowSpec {
    const char* name = "";
    int id = 0;
    const char* label = "";
    const char* help = "";
    std::vector<std::string> choices;
    std::vector<unsigned> commands;  // by choice index; one entry for the other rows
    bool enabledOnly = false;        // posts nothing while disabled
    int min = 0, max = 1000;         // number rows
};

// The entry of a row class by its name; a program fault when missing.
const RowSpec& FindRowSpec(const char* name);
// Every entry, for the tests and the window tree.
const std::vector<RowSpec>& AllRowSpecs();

// ---- choice rows

class CCommandCboPropertyItem : public CCboPropertyItem {
public:
    CCommandCboPropertyItem(const RowSpec& spec, int current, bool enabled);
};

#define PELLWICK_CHOICE_ROW(Name)                                                                         \
    class Name : public CCommandCboPropertyItem {                                                         \
    public:                                                                                               \
        explicit Name(int current = -1, bool enabled = true)                                              \
            : CCommandCboPropertyItem(FindRowSpec(#Name), current, enabled) {}                            \
    };

PELLWICK_CHOICE_ROW(CIsFilledPropertyItem)
PELLWICK_CHOICE_ROW(CLineThicknessPropertyItem)
PELLWICK_CHOICE_ROW(CIsClosedPropertyItem)
PELLWICK_CHOICE_ROW(CIsAButtonPropertyItem)
PELLWICK_CHOICE_ROW(CHasStatesPropertyItem)
PELLWICK_CHOICE_ROW(CIsASymbolPropertyItem)
PELLWICK_CHOICE_ROW(CHitAreaPropertyItem)
PELLWICK_CHOICE_ROW(CHasBonesPropertyItem)
PELLWICK_CHOICE_ROW(CTextAlignPropertyItem)
PELLWICK_CHOICE_ROW(CTextLeadingPropertyItem)
PELLWICK_CHOICE_ROW(CMorphingPropertyItem)
PELLWICK_CHOICE_ROW(CIsAMaskPropertyItem)
PELLWICK_CHOICE_ROW(CIsReadOnlyPropertyItem)
PELLWICK_CHOICE_ROW(CHasWordWrapPropertyItem)
PELLWICK_CHOICE_ROW(CIsMultilinePropertyItem)
PELLWICK_CHOICE_ROW(CHasFieldBorderPropertyItem)
PELLWICK_CHOICE_ROW(CIsPasswordPropertyItem)
PELLWICK_CHOICE_ROW(CHasScrollBarPropertyItem)
PELLWICK_CHOICE_ROW(CHasHtmlPropertyItem)
PELLWICK_CHOICE_ROW(CIsTextSelectablePropertyItem)
PELLWICK_CHOICE_ROW(CGradientVStyleItem)
PELLWICK_CHOICE_ROW(CLiquidVStyleItem)
PELLWICK_CHOICE_ROW(CShadedVStyleItem)
PELLWICK_CHOICE_ROW(CMultiPageContentItem)
PELLWICK_CHOICE_ROW(CAutoHideBarItem)
PELLWICK_CHOICE_ROW(CAutoHideBar1Item)
PELLWICK_CHOICE_ROW(CMultipleSelectionItem)
PELLWICK_CHOICE_ROW(CHorizontalPropertyItem)
PELLWICK_CHOICE_ROW(CBitmapCachingPropertyItem)
PELLWICK_CHOICE_ROW(CComponentBorderPropertyItem)
PELLWICK_CHOICE_ROW(CSlideNavigationPropertyItem)
PELLWICK_CHOICE_ROW(CComponentShadowPropertyItem)
PELLWICK_CHOICE_ROW(CLoopPropertyItem)
PELLWICK_CHOICE_ROW(CSlideSoundModePropertyItem)
PELLWICK_CHOICE_ROW(CSlideSoundMode9PropertyItem)
PELLWICK_CHOICE_ROW(CRepeatPropertyItem)
PELLWICK_CHOICE_ROW(CScaleModePropertyItem)
PELLWICK_CHOICE_ROW(CStartPausedPropertyItem)
PELLWICK_CHOICE_ROW(CComponentVersion689Item)
PELLWICK_CHOICE_ROW(CComponentVersion89Item)
PELLWICK_CHOICE_ROW(CComponentVersion69Item)
PELLWICK_CHOICE_ROW(CComponentVersion9Item)
PELLWICK_CHOICE_ROW(CAfterGlowPropertyItem)
PELLWICK_CHOICE_ROW(CSolidBarsPropertyItem)
PELLWICK_CHOICE_ROW(CShufflePropertyItem)
PELLWICK_CHOICE_ROW(CEmbedSwfPropertyItem)

// The jQuery Mobile rows hand the edited option (m_strKey) and the chosen
// index to a window through its pending fields and post 6219 to it.
struct CJQueryPending {
    platform::HWND window = nullptr;
    std::string key;
    int index = -1;
};
// The main window's pending option.
CJQueryPending& MainJQueryPending();

class CJQueryEnumeratedPropertyItem : public CCboPropertyItem {
public:
    // `target` may be null: the main window then takes the choice.
    CJQueryEnumeratedPropertyItem(CJQueryPending* target, int id, std::string label, int current, std::string help,
                                  bool enabled);
    void Activate() override;
    CJQueryPending* m_pTarget;
};

// A Boolean attribute goes where a choice goes: a group member's row must
// not reach the widgets selected on the stage.
class CJQueryBooleanPropertyItem : public CCboPropertyItem {
public:
    CJQueryBooleanPropertyItem(CJQueryPending* target, int id, std::string label, int current, std::string help,
                               bool enabled);
    void Activate() override;
    CJQueryPending* m_pTarget;
};

// ---- colour rows

#define PELLWICK_COLOR_ROW(Name)                                                                     \
    class Name : public CColorPropertyItem {                                                         \
    public:                                                                                          \
        explicit Name(std::string value = {}, bool enabled = true, const char* label = nullptr)      \
            : CColorPropertyItem(FindRowSpec(#Name), std::move(value), enabled, label) {}            \
    };

PELLWICK_COLOR_ROW(CBodyColorPropertyItem)
PELLWICK_COLOR_ROW(CLineColorPropertyItem)
PELLWICK_COLOR_ROW(CDropShadowPropertyItem)
PELLWICK_COLOR_ROW(CArrowVStyleItem)
PELLWICK_COLOR_ROW(CBackgroundVStyleItem)
PELLWICK_COLOR_ROW(CBorderVStyleItem)
PELLWICK_COLOR_ROW(CCheckVStyleItem)
PELLWICK_COLOR_ROW(CFaceVStyleItem)
PELLWICK_COLOR_ROW(CRadioDotVStyleItem)
PELLWICK_COLOR_ROW(CScrollBarVStyleItem)
PELLWICK_COLOR_ROW(CScrollTrackVStyleItem)
PELLWICK_COLOR_ROW(CSelectionVStyleItem)
PELLWICK_COLOR_ROW(CTextColorVStyleItem)
PELLWICK_COLOR_ROW(CTextSelectedVStyleItem)
PELLWICK_COLOR_ROW(CTextBackgroundColorItem)
PELLWICK_COLOR_ROW(CDuotoneColor1Item)
PELLWICK_COLOR_ROW(CDuotoneColor2Item)
PELLWICK_COLOR_ROW(CBarColorItem)
PELLWICK_COLOR_ROW(CPeakColorItem)

// ---- rows that open an editor ("...") or take a typed text

class CEditorPropertyItem : public CPropertyItem {
public:
    CEditorPropertyItem(const RowSpec& spec, std::string value, bool enabled, const char* label);
    void Activate() override;

protected:
    unsigned m_nCommand;
    bool m_bEnabledOnly;
};

// Rows whose value holds several lines: shown on one line, also while disabled.
class CFontPropertyItem : public CEditorPropertyItem {
public:
    explicit CFontPropertyItem(std::string value = {}, bool enabled = true, const char* label = nullptr)
        : CFontPropertyItem(FindRowSpec("CFontPropertyItem"), std::move(value), enabled, label) {}
    CFontPropertyItem(const RowSpec& spec, std::string value, bool enabled, const char* label)
        : CEditorPropertyItem(spec, std::move(value), enabled, label) {}
    void DrawValue(ui::CDC& dc, const platform::RECT& rect) const override;
    // The value on one line: carriage returns dropped, line feeds as blanks.
    std::string SummaryText() const;
};

#define PELLWICK_EDITOR_ROW(Name, Base)                                                               \
    class Name : public Base {                                                                        \
    public:                                                                                           \
        explicit Name(std::string value = {}, bool enabled = true, const char* label = nullptr)       \
            : Base(FindRowSpec(#Name), std::move(value), enabled, label) {}                           \
    };
#define PELLWICK_SUMMARY_ROW(Name) PELLWICK_EDITOR_ROW(Name, CFontPropertyItem)
#define PELLWICK_BROWSE_ROW(Name) PELLWICK_EDITOR_ROW(Name, CEditorPropertyItem)

PELLWICK_SUMMARY_ROW(CDynamicTypePropertyItem)
PELLWICK_SUMMARY_ROW(CCheckBoxTextPropertyItem)
PELLWICK_SUMMARY_ROW(CListBoxTextPropertyItem)
PELLWICK_SUMMARY_ROW(CSlideShowTextPropertyItem)
PELLWICK_SUMMARY_ROW(CRichTextTextPropertyItem)
PELLWICK_SUMMARY_ROW(CScrollBarSpecsPropertyItem)
PELLWICK_SUMMARY_ROW(CDocumentationPropertyItem)
PELLWICK_SUMMARY_ROW(CParametersPropertyItem)
PELLWICK_BROWSE_ROW(CActionsPropertyItem)
PELLWICK_BROWSE_ROW(CBtnSoundPropertyItem)
PELLWICK_BROWSE_ROW(CTransitionsPropertyItem)
PELLWICK_BROWSE_ROW(CSpriteActionsPropertyItem)
PELLWICK_BROWSE_ROW(CSpinRotatePropertyItem)
PELLWICK_BROWSE_ROW(CMotionScriptPropertyItem)
PELLWICK_BROWSE_ROW(COnChangePropertyItem)
PELLWICK_BROWSE_ROW(CFileNamePropertyItem)
PELLWICK_BROWSE_ROW(CListItemsPropertyItem)
PELLWICK_BROWSE_ROW(CBorderStylePropertyItem)
PELLWICK_BROWSE_ROW(CVarNamePropertyItem)
PELLWICK_BROWSE_ROW(CMorphingHintsPropertyItem)
PELLWICK_BROWSE_ROW(CEmbedFlagsPropertyItem)
PELLWICK_BROWSE_ROW(CTextFieldLeadingPropertyItem)
PELLWICK_BROWSE_ROW(CTextHtmlSettingsPropertyItem)
PELLWICK_BROWSE_ROW(CBevelSettingsPropertyItem)
PELLWICK_BROWSE_ROW(CSliderSettingsPropertyItem)
PELLWICK_BROWSE_ROW(C3dEffectPropertyItem)
PELLWICK_BROWSE_ROW(CFiltersPropertyItem)
PELLWICK_BROWSE_ROW(CBlendModePropertyItem)
PELLWICK_BROWSE_ROW(CSlideContentPropertyItem)
PELLWICK_BROWSE_ROW(CParametersPassedPropertyItem)
PELLWICK_BROWSE_ROW(CEaseInOutPropertyItem)
PELLWICK_BROWSE_ROW(CPositionPropertyItem)
PELLWICK_BROWSE_ROW(CMediaPlayerContentPropertyItem)
PELLWICK_BROWSE_ROW(CMediaPlayerSkinPropertyItem)
PELLWICK_BROWSE_ROW(CMediaPlayerColorsPropertyItem)
PELLWICK_BROWSE_ROW(CMotionPathPropertyItem)
PELLWICK_BROWSE_ROW(CFiltersV10PropertyItem)
PELLWICK_BROWSE_ROW(CScrollBarSkinPropertyItem)
PELLWICK_BROWSE_ROW(CAnimationPropertyItem)
PELLWICK_BROWSE_ROW(CMenuItemsPropertyItem)
PELLWICK_BROWSE_ROW(CTreeItemsPropertyItem)
PELLWICK_BROWSE_ROW(CCSSEffectPropertyItem)
PELLWICK_BROWSE_ROW(CHtmlDivPropertyItem)
PELLWICK_BROWSE_ROW(CTextillateEffectPropertyItem)

// The jQuery Mobile editor rows post to their target window, else the main one.
class CJQueryTextPropertyItem : public CFontPropertyItem {
public:
    CJQueryTextPropertyItem(platform::HWND target, std::string label, std::string value, std::string help,
                            bool enabled);
    void Activate() override;
    platform::HWND m_pTarget;
};

#define PELLWICK_JQUERY_ROW(Name)                                                                                 \
    class Name : public CEditorPropertyItem {                                                                     \
    public:                                                                                                       \
        Name(platform::HWND target, std::string label, std::string value, std::string help, bool enabled);        \
        void Activate() override;                                                                                 \
        platform::HWND m_pTarget;                                                                                 \
    };
PELLWICK_JQUERY_ROW(CJQueryBtnActionPropertyItem)
PELLWICK_JQUERY_ROW(CJQueryContentPropertyItem)

// ---- number rows

#define PELLWICK_NUMBER_ROW(Name, Base)                                                          \
    class Name : public Base {                                                                   \
    public:                                                                                      \
        explicit Name(std::string value = {}, bool enabled = true)                               \
            : Base(FindRowSpec(#Name), std::move(value), enabled) {}                             \
    };

PELLWICK_NUMBER_ROW(CClippingDepthPropertyItem, CIntegerPropertyItem)
PELLWICK_NUMBER_ROW(CStillsDurationPropertyItem, CIntegerPropertyItem)
PELLWICK_NUMBER_ROW(CFlvBufferTimePropertyItem, CIntegerPropertyItem)
PELLWICK_NUMBER_ROW(CAudioVolumePropertyItem, CIntegerPropertyItem)
PELLWICK_NUMBER_ROW(CRotationXPropertyItem, CIntegerPropertyItem)
PELLWICK_NUMBER_ROW(CRotationYPropertyItem, CIntegerPropertyItem)
PELLWICK_NUMBER_ROW(CCameraXPropertyItem, CIntegerPropertyItem)
PELLWICK_NUMBER_ROW(CCameraYPropertyItem, CIntegerPropertyItem)
PELLWICK_NUMBER_ROW(CCameraZPropertyItem, CIntegerPropertyItem)
PELLWICK_NUMBER_ROW(CScalingPropertyItem, CNumericPropertyItem)
PELLWICK_NUMBER_ROW(CLoopsPropertyItem, CIntegerPropertyItem)
PELLWICK_NUMBER_ROW(CMenuHeightPropertyItem, CIntegerPropertyItem)

// The plain rows the building code names by their table entry: the group
// headings "Look", "Behavior", "Effects" and the read-only values.
CGroupPropertyItem* MakeGroupRow(const char* name, bool enabled = true);
CStaticPropertyItem* MakeStaticRow(const char* name, std::string value, bool enabled = true);

}  // namespace properties
