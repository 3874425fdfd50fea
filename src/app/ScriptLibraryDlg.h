// The script library dialog: a file chosen in the library's tree shows its
// description, its parameters as rows and its code with each placeholder
// replaced by the value typed, rebuilt every 200 ms; Insert hands the
// preview's text to the script editor.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/ParameterLists.h"
#include "effects/Parameters.h"
#include "objectlist/TreeCtrlEx.h"
#include "ui/controls/RichEditCtrl.h"
#include "ui/dialogs/ResizingDialog.h"

class CScriptLibraryFile;
class CScriptLibraryTreeItem;
class CScriptLibraryDlg;

// The shown file's parameters, one text parameter per placeholder, keyed 1,
// 2, 3 ... in order; the rows point at them.
class CScriptLibraryParameters {
public:
    CScriptLibraryParameters(CScriptLibraryFile& file, CScriptLibraryDlg& dialog);
    void BuildParameters();
    int GetCount() const { return static_cast<int>(m_Parameters.size()); }
    effects::CParameter& GetAt(int index) const { return *m_Parameters[static_cast<size_t>(index)]; }
    // Each row's value text back into the file.
    void ReadFromList(const CMotionScriptParmList& list) const;
    CScriptLibraryFile& GetFile() const { return m_File; }

private:
    CScriptLibraryFile& m_File;
    CScriptLibraryDlg& m_Dialog;
    std::vector<std::unique_ptr<effects::CTextParm>> m_Parameters;
};

// The multi-selection tree; selected nodes get the frame trees' marker
// after their label.
class CScriptLibTreeCtrl : public ui::CTreeCtrlEx {
public:
    CScriptLibTreeCtrl();

protected:
    int PaintAfterLabel(ui::CDC& dc, ui::TreeHandle item, const platform::RECT& label) override;

private:
    ui::CBitmap m_Marker;
};

class CScriptLibraryDlg : public CResizingDialog {
public:
    // `roots` are the application's library nodes, which outlive the dialog.
    CScriptLibraryDlg(const std::vector<CScriptLibraryTreeItem*>& roots, ui::CWnd* parent = nullptr);
    ~CScriptLibraryDlg() override;

    void SetScript(const std::string& code, const std::vector<std::string>& placeholders,
                   const std::vector<std::string>& values);
    void SetDescription(const std::string& text);
    void SetParameters(std::unique_ptr<CScriptLibraryParameters> parameters);
    CScriptLibraryParameters* GetParameters() const { return m_pParameters.get(); }
    void RefreshParameterList();
    void StartPreviewTimer(unsigned milliseconds);
    void StopPreviewTimer();
    // The tree's selection into the nodes, then the last selected one shown.
    void SelectionChanged();
    void OnRebuildPreview();
    void OnParameterCommitted();
    void OnSearch();

    static constexpr unsigned kRebuildPreview = 837;
    static constexpr unsigned kParameterCommitted = 761;
    static constexpr std::uintptr_t kPreviewTimer = 1228;

    CScriptLibTreeCtrl m_treeLibrary;
    CScriptLibraryParmList m_listParameters;
    // The preview: the filled code, its values in dark red.
    ui::CAutoRichEditCtrl m_richScript;
    std::uintptr_t m_nPreviewTimer = 0;
    std::string m_strCode;
    std::vector<std::string> m_astrPlaceholders;
    std::vector<std::string> m_astrValues;
    // Empty until Insert; then the text the editor inserts at its caret.
    std::string m_strInsertText;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnTimer(std::uintptr_t id) override;
    void OnSize(platform::UINT type, int cx, int cy) override;
    void OnKickIdle() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool OnNotify(platform::WPARAM wParam, platform::LPARAM lParam, platform::LRESULT* result) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void StopTimers();
    void CommitAndHideEditors();
    std::vector<CScriptLibraryTreeItem*> m_Roots;
    std::unique_ptr<CScriptLibraryParameters> m_pParameters;
    bool m_bRestoring = false;
};
