// The dialogs around a SWF import: how to import, the folder for what the
// movie holds, the report while it reads, and the options of an import as
// one object.
#pragma once

#include <string>

#include "ui/Wnd.h"
#include "ui/controls/ProgressCtrlExx.h"

// "Import SWF Flash Movie": as one object (mode 0) or as an editable movie
// (mode 1), each with its options.
class CImportSwfWarningsDlg : public ui::CDialog {
public:
    CImportSwfWarningsDlg(int importMode, int useSwfSize, int objectOption1, int objectOption2, int objectOption3,
                          ui::CWnd* parent = nullptr);

    int m_nImportMode;
    int m_bUseSwfSize;
    int m_nObjectOption1, m_nObjectOption2, m_nObjectOption3;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    void SetMode(int mode);
    ui::CToolTipCtrl m_ToolTip;
};

// "Folder for Imported Images and Sounds", or with the metafile import's
// template "Folder for Images".
class CImportedSwfFolder : public ui::CDialog {
public:
    CImportedSwfFolder(const std::string& folder, ui::CWnd* parent = nullptr);
    CImportedSwfFolder(unsigned templateId, const std::string& folder, ui::CWnd* parent = nullptr);
    // The folder of a movie's path: up to its last separator, empty without one.
    static std::string FolderOf(const std::string& path);

    std::string m_strFolder;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    ui::CToolTipCtrl m_ToolTip;
};

// "SWF Import Report": progress, the elements left out, and Stop; Close
// once done. Modeless over the main window, which it asks to destroy it
// (`kCloseCommand`) when the user stops or closes it.
class CSwfImportProgressDlg : public ui::CDialog {
public:
    static constexpr platform::UINT kCloseCommand = 839;
    // `keepGoing` is cleared when the user stops the import; may be null.
    CSwfImportProgressDlg(int range, bool* keepGoing, ui::CWnd* parent = nullptr);
    // The modeless window, shown; false when it cannot be made.
    bool Create(ui::CWnd* parent);

    bool HasMissingElements() const { return m_nMissing > 0; }
    void SetProgress(int position);
    void AddMissingElement(const std::string& text);
    void ShowDone();
    // Answers the user's clicks and keys while the import runs.
    void Pump();

    int m_nRange;
    bool* m_pKeepGoing;
    int m_nMissing = 0;
    int m_nPosition = 0;
    ui::CProgressCtrlExx m_Progress;

protected:
    bool OnInitDialog() override;
    void OnCancel() override;

private:
    ui::CWnd* m_pOwner;
};

// "SWF Object Options": how the movie's frames become key frames.
class CSwfObjectOptions : public ui::CDialog {
public:
    CSwfObjectOptions(int labelledKeyFrames, int overrideLabels, int frameMapping, ui::CWnd* parent = nullptr);

    int m_bLabelledKeyFrames;
    int m_bOverrideLabels;
    int m_nFrameMapping;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;

private:
    ui::CComboBox m_Combo;
};
