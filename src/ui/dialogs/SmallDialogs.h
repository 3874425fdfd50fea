// Eight small dialogs other parts of the program open for one value or one
// piece of information.
#pragma once

#include <string>

#include "ui/Wnd.h"
#include "ui/dialogs/HyperlinkStatic.h"
#include "ui/dialogs/ResizingDialog.h"

// The documentation text of a movie; the text grows with the dialog.
class CDocumentationDlg : public CResizingDialog {
public:
    CDocumentationDlg(std::string text, ui::CWnd* parent = nullptr);
    ui::CFont m_Font;
    ui::CEdit m_Edit;
    std::string m_strText;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
};

class CDocumentClass : public ui::CDialog {
public:
    CDocumentClass(std::string className, ui::CWnd* parent = nullptr);
    std::string m_strClassName;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// Where the image converter comes from.
class CDownloadImageMagick : public ui::CDialog {
public:
    explicit CDownloadImageMagick(ui::CWnd* parent = nullptr);
    CHyperlinkStatic m_Link;
    CHyperlinkStatic m_Link2;
    static const char* const kPackageUrl;
    static const char* const kNewsUrl;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
};

// Where the GIF player classes an exported animated GIF needs come from:
// their licence keeps them out of the program's folder.
class CInstallOrgGifDlg : public ui::CDialog {
public:
    explicit CInstallOrgGifDlg(ui::CWnd* parent = nullptr);
    CHyperlinkStatic m_Link;
    static const char* const kProjectUrl;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
};

class CEditableSwfOptionsDlg : public ui::CDialog {
public:
    CEditableSwfOptionsDlg(int useSwfSize, ui::CWnd* parent = nullptr);
    int m_bUseSwfSize;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

class CFlash8ComponentMoreDlg : public ui::CDialog {
public:
    CFlash8ComponentMoreDlg(int exportTransitionsImage, ui::CWnd* parent = nullptr);
    int m_bExportTransitionsImage;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// The SWF player version to export for, as a list index (0: the recommended
// minimum, 1 to 6: versions 5 to 10).
class CFlashVersion : public ui::CDialog {
public:
    CFlashVersion(int recommendedVersion, int versionCode, ui::CWnd* parent = nullptr);
    // The list index of a version code (-1, -2 or 5 to 10); -1 for none.
    static int IndexOfCode(int versionCode, int recommendedVersion);
    static int CodeOfIndex(int index);

    int m_nPrevIndex;
    ui::CComboBox m_Combo;
    std::string m_strRecommended;
    int m_nVersionIndex;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnSelChange();
};

// What owns the edit strip: the property list.
class CEditCtrlOwner {
public:
    virtual ~CEditCtrlOwner() = default;
    // Takes the value and hides the strip.
    virtual void EndEdit() = 0;
    virtual void ClearEditing() = 0;
    virtual void HideEditStrip() = 0;
};

// The modeless strip that edits a long property value in place.
class CEditCtrlDlg : public ui::CDialog {
public:
    explicit CEditCtrlDlg(ui::CWnd* parent = nullptr);
    ~CEditCtrlDlg() override;
    using CDialog::Create;
    bool Create(ui::CWnd* parent) { return CDialog::Create(GetTemplateId(), parent); }

    void SetValue(const std::string& text);
    std::string GetValue();

    int m_cxPrev = 0;
    int m_cyPrev = 0;
    CEditCtrlOwner* m_pOwnerList = nullptr;
    std::string m_strOriginal;
    ui::CToolTipCtrl m_ToolTip;
    ui::CButton m_Cancel;
    ui::CButton m_Accept;
    ui::CEdit m_Edit;
    std::string m_strValue;
    ui::CBitmap m_AcceptBitmap;
    ui::CBitmap m_CancelBitmap;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void OnSize(platform::UINT type, int cx, int cy) override;
};
