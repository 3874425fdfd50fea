// The property window: one class per kind of selected object, each a sheet
// of four tabs (All, Look, Effects, Behavior) whose lists hold the kind's
// rows, a description box with the selected row's help below it. The rows
// are built once from the kind's row table and refreshed in place while the
// selection keeps its kind; the main window replaces the window when the
// kind changes. Rows post their commands to the main window, which applies
// them (MainFrameProperties.cpp).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/MainFrameState.h"
#include "model/shape/SelectionProperties.h"
#include "model/shape/jquery/JQueryAttributes.h"
#include "properties/PropertyPages.h"
#include "ui/Wnd.h"

namespace properties {
class CPropertyItem;
struct CJQueryPending;
}  // namespace properties
class CJQueryGroupWidgets;

// What the jQuery Mobile rows read of the selected widgets: the topmost
// widget's attribute set, each attribute's choice (-1 where the selected
// widgets differ), the group that widget belongs to, and its texts.
struct CJQueryWidgetValues {
    CJQueryWidgetParameters attributes;
    std::vector<int> choices;
    bool toolbarMember = false, containerMember = false, listViewMember = false, navbarMember = false;
    bool soleToolbarButton = false;
    bool textWidget = false, navbarWidget = false;
    std::string text;        // caption or label
    std::string secondText;  // a button's action, a group's content
};

// Whether a widget's window offers attribute `name`: a group member leaves
// out what its group decides.
bool ShowsWidgetAttribute(const std::string& name, const CJQueryWidgetValues& widget);
// The row of attribute `index` (id 200 + index, keyed by the attribute's
// name) showing `choice`; null for an attribute that is neither a choice
// nor a Boolean. Its choice goes to `target`, null for the main window.
properties::CPropertyItem* CreateWidgetAttributeRow(const CJQueryWidgetParameters& attributes, int index, int choice,
                                                    properties::CJQueryPending* target);

// What the window shows of the selection.
struct CSelectionValues {
    bool any = false;    // something is selected
    bool drawn = false;  // every selected object is a drawn shape
    float x = 0, y = 0, width = 0, height = 0;  // the selection's box
    CSelectionProperties summary;               // the merged values; differing ones say so
    bool listBoxes = false;                     // every selected object is a list or combo box
    std::string items;                          // the first list box's item names
    // The dialog class the kind table gives every selected object; empty
    // when they differ or nothing is selected.
    std::string dialogClass;
    // Of the selected objects' definitions: their actions ("yes", "none",
    // or empty when they differ) and bitmap caching (-1 none, 0, 1, 2 mixed).
    std::string actions;
    int cacheAsBitmap = -1;
    CJQueryWidgetValues widget;
    // Bones picked among drawn shapes (while they are edited): the bones
    // window shows them.
    bool BonesAmongDrawnShapes() const { return any && summary.m_bAnyBones == 1 && summary.m_bAllDrawnShapes == 1; }
};

// Where the window stands when it is built or refreshed: the user-interface
// style, whether the edited movie is a button's own timeline (effects
// locked), bones editing, and an ActionScript 3 document.
struct CPropertiesContext {
    int style = 6196;
    bool effectsLocked = false;
    bool bonesEditing = false;
    bool as3 = false;
};

// User-interface styles.
enum : int {
    kStyleWizards = 779,
    kStyleBasic = 33095,
    kStyleAdvanced = 33096,
    kStyleBones = 773,
    kStyleHtml5 = 6196,
    kStyleJQuery = 6213,
};
// Advanced or bones ("full" styles); the HTML5 styles are IsHtml5Style's.
bool IsFullStyle(int style);

// One row of a kind: where it shows, under which condition it exists, and
// how its value and enabled state come from the selection. Building and
// refreshing read the same entry, so a refresh touches exactly the rows
// that were built.
struct CPropertyRowDef;
using CPropertyRowTable = std::vector<CPropertyRowDef>;

// The kind queries, in their declared order.
#define PELLWICK_DIALOG_KINDS(KIND)                                                                                 \
    KIND(Text) KIND(Group) KIND(NonText) KIND(Button) KIND(Bones) KIND(Swf) KIND(Flv) KIND(ScrollBar)             \
    KIND(PushButton) KIND(CheckBox) KIND(Slider) KIND(ListBox) KIND(ComboBox) KIND(ScrollPane) KIND(SlideShow)     \
    KIND(MediaPlayer) KIND(ColorPicker) KIND(DateChooser) KIND(Knob) KIND(RichText) KIND(Spectrum) KIND(Menu)      \
    KIND(Tree) KIND(Window) KIND(HtmlDiv) KIND(JQueryWidget) KIND(JQueryButton) KIND(JQueryText)                  \
    KIND(JQueryToolbar) KIND(JQueryListView) KIND(JQueryNavbar) KIND(JQueryTextInput) KIND(JQueryCheckBox)        \
    KIND(JQueryRadioBox) KIND(JQueryContainer) KIND(Sprite) KIND(AnimatedGif) KIND(Imported3D) KIND(TextField)    \
    KIND(Empty)

class CPropertiesDlg : public ui::CWnd {
public:
    static constexpr unsigned kMaskDepthCommand = 611;  // the Masking depth row
    static constexpr unsigned kCloseCommand = 499;
    static constexpr int kDescriptionId = 1250;
    static constexpr int kCollapseId = 1626;
    static constexpr int kHelpId = 1674;
    // Every kind keeps its size under the one profile section.
    static constexpr const char* kSizeSection = "148";
    static constexpr const char* kWindowClass = "PellwickProperties";

    CPropertiesDlg(int templateId, std::string captionWord, CPropertiesContext context);
    ~CPropertiesDlg() override;

    // The class the kind table names for the dialog.
    virtual const char* ClassName() const = 0;
#define PELLWICK_DIALOG_KIND_QUERY(Name) \
    virtual bool Is##Name##Dlg() const { return false; }
    PELLWICK_DIALOG_KINDS(PELLWICK_DIALOG_KIND_QUERY)
#undef PELLWICK_DIALOG_KIND_QUERY

    virtual properties::CPropertiesPropSheet* GetPropertySheet() = 0;
    properties::CPropertyList* GetAllList() { return ListOf(0); }
    properties::CPropertyList* GetLookList() { return ListOf(1); }
    properties::CPropertyList* GetEffectsList() { return ListOf(2); }
    properties::CPropertyList* GetBehaviorList() { return ListOf(3); }
    // The list of the tab shown: the one whose rows the user commits.
    properties::CPropertyList* GetActivePropertyList();
    // The list whose row committed last, whichever tab shows now (the
    // active one before any commit): the list a row's command reads.
    properties::CPropertyList* GetCommittedPropertyList();
    void EndEditAll();

    // The window, its sheet, lists and rows; shown by the owner.
    bool Create(ui::CWnd* owner, const platform::RECT& rect, const CSelectionValues& values);
    // New values into the existing rows of every tab; the editors stay as they are.
    virtual void Refresh(const CSelectionValues& values);
    // Everything the rows would show for these values: equal texts, equal rows.
    std::string Signature(const CSelectionValues& values) const;
    // Commits over all tabs.
    int Commits();
    int TemplateId() const { return m_nTemplate; }
    const CPropertiesContext& Context() const { return m_Context; }
    int HelpTopic() const { return m_nHelpId; }
    // The tip the button above the tabs with that id shows; empty for none.
    std::string ToggleTip(int id) const;
    // The collapse button: the owner hides the window behind its title bar.
    std::function<void()> m_OnCollapse;
    // A move once the window stands where it was opened: the owner keeps
    // the client area's place, less the caption's height.
    std::function<void(int x, int y)> m_OnMoved;
    // The widget-group editor that owns the window: the close goes to it.
    void SetWidgetGroupDlg(CJQueryGroupWidgets* editor) { m_pWidgetGroupDlg = editor; }
    // Where the jQuery Mobile rows post their commands (and hand their
    // attribute choice); the main window when not set. Before Create.
    CPropertiesDlg* SetNotifyWindow(ui::CWnd* window, properties::CJQueryPending* pending)
    {
        m_pNotifyWindow = window;
        m_pNotifyPending = pending;
        return this;
    }
    ui::CWnd* NotifyWindow() const { return m_pNotifyWindow; }
    properties::CJQueryPending* NotifyPending() const { return m_pNotifyPending; }
    // Set while the edited movie is a button's own timeline: effects locked.
    const int m_bEffectsLocked;
    // The caption for these values.
    virtual std::string Caption(const CSelectionValues& values) const;

protected:
    // The kind's rows; built by BuildRows, refreshed by Refresh.
    virtual const CPropertyRowTable& Rows() const = 0;
    virtual void BuildRows(const CSelectionValues& values);
    // Two buttons above the tabs (movie clips, buttons, bones): their
    // labels and commands; none by default.
    struct ToggleButton {
        const char* label;
        int id;
        unsigned command;
        const char* tip;
    };
    virtual std::vector<ToggleButton> ToggleButtons() const { return {}; }
    // Which of them shows pressed after building and refreshing.
    virtual int PressedToggle() const { return 0; }
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnSize(platform::UINT type, int cx, int cy) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

    CPropertiesContext m_Context;
    std::string m_strCaptionWord;
    int m_nHelpId = 4457;  // the context help topic
    ui::CWnd* m_pOwner = nullptr;
    CJQueryGroupWidgets* m_pWidgetGroupDlg = nullptr;
    ui::CWnd* m_pNotifyWindow = nullptr;
    properties::CJQueryPending* m_pNotifyPending = nullptr;

private:
    properties::CPropertyList* ListOf(int page);
    void Layout(int cx, int cy);
    void ShowHelp();
    void RememberSize();
    void ShowPressedToggle();

    int m_nTemplate;
    ui::CEdit m_editDescription;
    ui::CButton m_btnCollapse;
    ui::CButton m_btnHelp;
    platform::SIZE m_CreatedSize{};
    bool m_bResized = false;
    bool m_bPlaced = false;
    std::vector<std::unique_ptr<ui::CButton>> m_Toggles;
    ui::CToolTipCtrl m_ToggleTips;
};

// The base of the component kinds. Its fields keep the values the window
// was built with; the rows refresh from each new selection record.
class CComponentPropertiesDlg : public CPropertiesDlg {
public:
    CComponentPropertiesDlg(int templateId, std::string captionWord, CPropertiesContext context);
    ~CComponentPropertiesDlg() override;

    int m_nVersion = -1;
    int m_nGradient = -1;
    int m_nLiquid = -1;
    int m_nShaded = -1;
    std::string m_strArrowColor;
    std::string m_strBackgroundColor;
    std::string m_strBorderColor;
    std::string m_strCheckColor;
    std::string m_strFaceColor;
    std::string m_strScrollBarColor;
    std::string m_strScrollTrackColor;
    std::string m_strSelectionColor;
    std::string m_strTextColor;
    std::string m_strSelectedTextColor;
    std::string m_strLabel;
    std::string m_strOnChange;
    std::string m_strContent;
    std::string m_strItems;
    std::string m_strSkin;
    // Kept even by the kinds that show no filters row.
    std::string m_strFiltersV10;

protected:
    void BuildRows(const CSelectionValues& values) override;
};

// The dialog that the selection's kind asks for, not yet created; the
// empty kind when the kinds differ or nothing is selected.
std::unique_ptr<CPropertiesDlg> MakePropertiesDlg(const CSelectionValues& values, const CPropertiesContext& context);
// The class name MakePropertiesDlg would pick.
std::string ChoosePropertiesDlgClass(const CSelectionValues& values, const CPropertiesContext& context);
// Every dialog class that can be made, by name (tests and the window tree).
std::vector<std::string> PropertiesDlgClasses();
std::unique_ptr<CPropertiesDlg> MakePropertiesDlgByClass(const std::string& name, const CPropertiesContext& context);
