// The skin pickers of the components ("Media Player Skins", "AS3 Component
// Skins for ...", "Scroll Bar Skins") and the movie-wide skin change. The
// pickers list the document's styles or skins that fit the component, say
// what the chosen one offers and, in the two larger ones, play the component
// in that look in the web view.
#pragma once

#include <string>
#include <vector>

#include "ui/Wnd.h"
#include "ui/controls/ListBoxes.h"
#include "ui/dialogs/ResizingDialog.h"

class CAS3ComponentInfo;
class CAS3ComponentSkin;
class CMainFrame;
class CMediaPlayerStyle;
class CShapeComponent;
class CShapeParent;
class CZevApp;
class CZevDoc;

// The description lines: phrases joined by ", ".
std::string DescribeMediaPlayerStyle(const CMediaPlayerStyle& style);
// `kindName` decides whether the media phrases show ("MediaPlayer" only).
std::string DescribeComponentSkin(const CAS3ComponentInfo& info, const std::string& kindName);
std::string DescribeScrollBarSkin(const CAS3ComponentSkin& skin);

// The test movie of `component` in `skinName` (the skin name put back after
// it) and its page; the page's path goes into the document's m_TestPagePath,
// which is emptied when nothing could be written.
void WriteComponentSkinPreview(CZevDoc& doc, CShapeParent& component, const std::string& skinName);
// The same for a media player in the style `styleName`.
void WriteMediaPlayerSkinPreview(CZevDoc& doc, CShapeParent& player, const std::string& styleName);

// What the three pickers share: the list of fitting looks, sorted by their
// shown names, each entry knowing its record; the chosen name; the busy flag
// that holds OK, Cancel and further refreshes while a preview is made.
class CSkinPickerDlg : public CResizingDialog {
public:
    static constexpr platform::UINT kRefreshCommand = 837;

    CSkinPickerDlg(platform::UINT templateId, CShapeParent* shape, CMainFrame* mainFrame, CZevDoc* doc,
                   CZevApp* app, ui::CWnd* parent);

    // Chooses list entry `index` as a click would; false outside the list.
    bool SelectEntry(int index);
    int GetEntryCount() const { return static_cast<int>(m_Entries.size()); }
    std::string GetEntryText(int index) const;
    std::string GetDescription() const { return m_Description; }

    CShapeParent* m_pShape;
    CMainFrame* m_pMainFrame;
    CZevDoc* m_pDoc;
    CZevApp* m_pApp;
    int m_bBusy = 0;
    int m_nRequiredVersion = 9;
    ui::CCheckedListBox m_List;
    int m_nListIndex = -1;

protected:
    struct Entry {
        std::string text;
        const void* record;
    };
    // The looks that fit, in list order; the name and description of one.
    virtual std::vector<Entry> FitEntries() const = 0;
    virtual std::string EntryName(const Entry& entry) const = 0;
    virtual int EntryVersion(const Entry& /*entry*/) const { return 9; }
    virtual std::string Describe(const Entry& entry) const = 0;
    virtual std::string CurrentName() const = 0;
    virtual std::string DefaultName() const = 0;
    virtual bool HasPreview() const { return true; }
    virtual void WritePreview(const std::string& name) = 0;
    virtual std::string& ChosenName() = 0;

    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;
    void OnKickIdle() override;
    void RefreshPreview();
    void ShowDescription(const Entry& entry);

    std::vector<Entry> m_Entries;
    std::string m_Description;
};

class CMediaPlayerSkinsDlg : public CSkinPickerDlg {
public:
    CMediaPlayerSkinsDlg(CShapeParent* shape, CMainFrame* mainFrame, CZevDoc* doc, CZevApp* app,
                         ui::CWnd* parent = nullptr);
    std::string m_StyleName;

protected:
    std::vector<Entry> FitEntries() const override;
    std::string EntryName(const Entry& entry) const override;
    std::string Describe(const Entry& entry) const override;
    std::string CurrentName() const override;
    std::string DefaultName() const override { return "iSilver"; }
    void WritePreview(const std::string& name) override;
    std::string& ChosenName() override { return m_StyleName; }
};

class CAS3ComponentSkinsDlg : public CSkinPickerDlg {
public:
    CAS3ComponentSkinsDlg(CShapeParent* shape, CMainFrame* mainFrame, CZevDoc* doc, CZevApp* app,
                          ui::CWnd* parent = nullptr);
    std::string m_SkinName;

protected:
    CAS3ComponentSkinsDlg(platform::UINT templateId, CShapeParent* shape, CMainFrame* mainFrame, CZevDoc* doc,
                          CZevApp* app, ui::CWnd* parent);
    bool OnInitDialog() override;
    virtual std::string KindName() const;
    std::vector<Entry> FitEntries() const override;
    std::string EntryName(const Entry& entry) const override;
    int EntryVersion(const Entry& entry) const override;
    std::string Describe(const Entry& entry) const override;
    std::string CurrentName() const override;
    std::string DefaultName() const override { return "Azure"; }
    void WritePreview(const std::string& name) override;
    std::string& ChosenName() override { return m_SkinName; }
};

// The skin of a text field's scroll bar: the skins that have a "ScrollBar"
// kind, with no preview.
class CTextFieldScrollBarDlg : public CAS3ComponentSkinsDlg {
public:
    CTextFieldScrollBarDlg(CShapeParent* shape, CMainFrame* mainFrame, CZevDoc* doc, CZevApp* app,
                           ui::CWnd* parent = nullptr);

protected:
    std::string KindName() const override { return "ScrollBar"; }
    std::string Describe(const Entry& entry) const override;
    bool HasPreview() const override { return false; }
    void WritePreview(const std::string&) override {}
};

// Whether the document may take `required` as its player version: nothing
// asked when it has it already; otherwise the question, and on Yes the
// document's version (and its SWF writer's) raised. False on No.
bool AcceptSkinVersion(CZevDoc& doc, int required);

// "Change Component Skins over Entire Movie": one row per component kind
// used by the collected definitions, with how many use it and their skins;
// "Edit" picks a new skin for every definition of the row's kind and sizes
// their placed records alike. Each pick is kept at once.
class CChangeSkinDlg : public ui::CDialog {
public:
    CChangeSkinDlg(CZevDoc& doc, CMainFrame* mainFrame, ui::CWnd* parent = nullptr);

    void FillRows();
    // Every record of `definition` in its timeline's key frames takes the
    // size of the first one, made what the skin prefers.
    void ResizeInstances(CShapeComponent& definition);
    void OnEdit();
    int GetRowCount() const { return static_cast<int>(m_RowDefinitions.size()); }

    int m_nSelRow = -1;
    ui::CToolTipCtrl m_ToolTip;
    std::vector<std::string> m_TypeNames;
    std::vector<std::string> m_SkinNames;
    std::vector<CShapeComponent*> m_Definitions;
    std::vector<CShapeComponent*> m_RowDefinitions;

protected:
    bool OnInitDialog() override;
    bool OnNotify(platform::WPARAM wParam, platform::LPARAM lParam, platform::LRESULT* result) override;
    void OnKickIdle() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    void Refresh();
    CZevDoc& m_Doc;
    CMainFrame* m_pMainFrame;
};
