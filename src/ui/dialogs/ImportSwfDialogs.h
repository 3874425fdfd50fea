// The dialogs around a SWF import: how to import, the folder for what the
// movie holds, the report while it reads, and the options of an import as
// one object.
#pragma once

#include <string>

#include "ui/Wnd.h"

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

private:
    void SetMode(int mode);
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
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// "SWF Import Report": progress, the elements left out, and Stop.
class CSwfImportProgressDlg : public ui::CDialog {
public:
    // `keepGoing` is cleared when the user stops the import; may be null.
    CSwfImportProgressDlg(int range, bool* keepGoing, ui::CWnd* parent = nullptr);

    bool HasMissingElements() const { return m_nMissing > 0; }
    void SetProgress(int position);
    void AddMissingElement(const std::string& text);
    void ShowDone();

    int m_nRange;
    bool* m_pKeepGoing;
    int m_nMissing = 0;
    int m_nPosition = 0;

protected:
    bool OnInitDialog() override;
    void OnCancel() override;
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
