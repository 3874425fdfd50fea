/*
 * Each dialog here works on a value held in a public member: a constructor or setter puts it
 * there, DoDataExchange moves it between the member and its control, and the caller reads the
 * member afterwards. The link dialogs differ in that they only give fixed addresses to their link
 * controls. The version dialog turns version codes into list indexes and asks the host before it
 * accepts a new choice. The edit strip stays open beside its owner, so its buttons report through
 * CEditCtrlOwner instead of closing a dialog.
 */
#include "ui/dialogs/SmallDialogs.h"

#include "platform/Resources.h"
#include "resource.h"
#include "ui/UiHost.h"

using namespace platform;

// --- documentation

CDocumentationDlg::CDocumentationDlg(std::string text, ui::CWnd* parent)
    : CResizingDialog(IDD_DOCUMENTATION, parent), m_strText(std::move(text)) {
    SetControlInfo(IDC_DOCUMENTATION_TEXT, RSZ_SIZE_X | RSZ_SIZE_Y);
    // The buttons follow the right edge only; their vertical place and their size stay as the
    // template gives them.
    SetControlInfo(ui::IDOK, RSZ_MOVE_X);
    SetControlInfo(ui::IDCANCEL, RSZ_MOVE_X);
}

void CDocumentationDlg::DoDataExchange(ui::CDataExchange* dx) {
    CResizingDialog::DoDataExchange(dx);
    ui::DDX_Control(dx, IDC_DOCUMENTATION_TEXT, m_Edit);
    ui::DDX_Text(dx, IDC_DOCUMENTATION_TEXT, m_strText);
    // The length check belongs right after the DDX_Text of the same control, since a failed check
    // refers to the control exchanged last.
    ui::DDV_MaxChars(dx, m_strText, 30000);
}

// The base call comes first because it runs DoDataExchange, which binds m_Edit; the font can only
// be set on a bound control. On a double-byte system the edit keeps the dialog's own font.
bool CDocumentationDlg::OnInitDialog() {
    CResizingDialog::OnInitDialog();
    auto& host = ui::UiHost();
    if (!host.IsDoubleByteSystem()) {
        LOGFONT log;
        // Points become pixels, and the minus sign asks for character height rather than cell
        // height: 10 points at 96 dpi give 10 * 96 / 72, rounded to 13, so -13.
        log.lfHeight = -MulDiv(host.ScriptFontSize(), GetScreenDpi(), 72);
        log.lfWeight = host.ScriptFontWeight();
        log.lfCharSet = DEFAULT_CHARSET;
        log.lfQuality = PROOF_QUALITY;
        log.lfFaceName = host.MessageFace();
        // The font is a member because the edit goes on using it after this method returns. If it
        // can't be created, the edit keeps the font it has.
        if (m_Font.CreateFontIndirect(log))
            m_Edit.SetFont(m_Font, true);
    }
    CenterWindow();
    return true;
}

// --- document class

CDocumentClass::CDocumentClass(std::string className, ui::CWnd* parent)
    : CDialog(IDD_DOCUMENT_CLASS, parent), m_strClassName(std::move(className)) {}

void CDocumentClass::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_DOCUMENT_CLASS_NAME, m_strClassName);
}

// --- image converter

// The converter comes from the distribution: its package page and its news.
const char* const CDownloadImageMagick::kPackageUrl = "https://packages.debian.org/stable/imagemagick";
const char* const CDownloadImageMagick::kNewsUrl = "https://tracker.debian.org/pkg/imagemagick";

CDownloadImageMagick::CDownloadImageMagick(ui::CWnd* parent) : CDialog(IDD_DOWNLOAD_IMAGEMAGICK, parent) {}

void CDownloadImageMagick::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    ui::DDX_Control(dx, IDC_IMAGEMAGICK_LINK, m_Link);
    ui::DDX_Control(dx, IDC_IMAGEMAGICK_LINK2, m_Link2);
}

bool CDownloadImageMagick::OnInitDialog() {
    CDialog::OnInitDialog();
    // The link controls are bound by the data exchange in the base call, so the addresses can't be
    // set any earlier.
    m_Link.SetLinkUrl(kPackageUrl);
    m_Link2.SetLinkUrl(kNewsUrl);
    return true;
}

const char* const CInstallOrgGifDlg::kProjectUrl = "https://code.google.com/archive/p/as3gif/";

CInstallOrgGifDlg::CInstallOrgGifDlg(ui::CWnd* parent) : CDialog(IDD_INSTALL_ORG_GIF, parent) {}

void CInstallOrgGifDlg::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    ui::DDX_Control(dx, IDC_ORG_GIF_LINK, m_Link);
}

bool CInstallOrgGifDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_Link.SetLinkUrl(kProjectUrl);
    return true;
}

// --- check-box options

CEditableSwfOptionsDlg::CEditableSwfOptionsDlg(int useSwfSize, ui::CWnd* parent)
    : CDialog(IDD_EDITABLE_SWF_OPTIONS, parent), m_bUseSwfSize(useSwfSize) {}

void CEditableSwfOptionsDlg::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    ui::DDX_Check(dx, IDC_USE_SWF_SIZE, m_bUseSwfSize);
}

CFlash8ComponentMoreDlg::CFlash8ComponentMoreDlg(int exportTransitionsImage, ui::CWnd* parent)
    : CDialog(IDD_FLASH8_COMPONENT_MORE, parent), m_bExportTransitionsImage(exportTransitionsImage) {}

void CFlash8ComponentMoreDlg::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    ui::DDX_Check(dx, IDC_EXPORT_TRANSITIONS_IMAGE, m_bExportTransitionsImage);
}

// --- player version

int CFlashVersion::IndexOfCode(int code, int recommended) {
    // The result is a list index: -1 gives entry 0, and a version gives its number less 4, so 9
    // gives 5.
    if (code == -1)
        return 0;
    if (code >= 5 && code <= 10)
        return code - 4;
    // Code -2 picks the recommended version as an explicit entry, but never one below version 6:
    // recommended 5 gives index 2 (version 6), and recommended 8 gives index 4 (version 8). Above
    // 10 there is no entry, and the result is -1.
    if (code == -2) {
        if (recommended <= 6)
            return 2;
        if (recommended <= 10)
            return recommended - 4;
    }
    return -1;
}

// Reverses IndexOfCode for entries 0 to 6: index 5 gives version 9. An index outside the list,
// such as -1 for no selection, gives -2. A -2 that IndexOfCode resolved to an entry comes back as
// that entry's version, not as -2.
int CFlashVersion::CodeOfIndex(int index) {
    if (index == 0)
        return -1;
    if (index >= 1 && index <= 6)
        return index + 4;
    return -2;
}

CFlashVersion::CFlashVersion(int recommendedVersion, int versionCode, ui::CWnd* parent)
    : CDialog(IDD_FLASH_VERSION, parent), m_strRecommended(std::to_string(recommendedVersion)),
      m_nVersionIndex(IndexOfCode(versionCode, recommendedVersion)) {
    // Set in the body because m_nPrevIndex is declared before m_nVersionIndex: in the initializer
    // list it would be set first and read an index that has no value yet.
    m_nPrevIndex = m_nVersionIndex;
    OnNotifyCode(IDC_FLASH_VERSION_LIST, CBN_SELCHANGE, [this] { OnSelChange(); });
}

void CFlashVersion::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    ui::DDX_Control(dx, IDC_FLASH_VERSION_LIST, m_Combo);
    ui::DDX_Text(dx, IDC_RECOMMENDED_VERSION, m_strRecommended);
    ui::DDX_CBIndex(dx, IDC_FLASH_VERSION_LIST, m_nVersionIndex);
}

bool CFlashVersion::OnInitDialog() {
    CDialog::OnInitDialog();
    // The entries must keep this order, as IndexOfCode and CodeOfIndex calculate with their
    // positions. The selection is set again after filling, because the exchange in the base call
    // ran before these entries existed.
    m_Combo.ResetContent();
    m_Combo.AddString(LoadString(IDS_USE_MINIMUM_VERSION));
    for (const char* text : {"5 - ActionScript 1.0", "6 - ActionScript 1.0", "7 - ActionScript 1.0",
                             "8 - ActionScript 1.0", "9 - ActionScript 3.0", "10 - ActionScript 3.0"})
        m_Combo.AddString(text);
    m_Combo.SetCurSel(m_nVersionIndex);
    m_Combo.Invalidate();
    return true;
}

// m_nPrevIndex is the last accepted choice. When the host refuses the change, both the list and
// m_nVersionIndex go back to it, so the member never keeps a refused index.
void CFlashVersion::OnSelChange() {
    const int index = m_Combo.GetCurSel();
    if (ui::UiHost().ConfirmExportVersionChange(m_nPrevIndex, index)) {
        m_nPrevIndex = m_nVersionIndex = index;
        return;
    }
    m_Combo.SetCurSel(m_nPrevIndex);
    m_nVersionIndex = m_nPrevIndex;
}

// --- edit strip

CEditCtrlDlg::CEditCtrlDlg(ui::CWnd* parent) : CDialog(IDD_EDIT_CTRL, parent) {
    OnCommandId(IDC_EDIT_CTRL_ACCEPT, [this] {
        if (m_pOwnerList)
            m_pOwnerList->EndEdit();
    });
    // Cancel ends the owner's editing state first, then puts m_strOriginal back into both the
    // member and the control, and hides the strip last. Without an owner only the text is
    // restored.
    OnCommandId(IDC_EDIT_CTRL_CANCEL, [this] {
        if (m_pOwnerList)
            m_pOwnerList->ClearEditing();
        m_strValue = m_strOriginal;
        m_Edit.SetWindowText(m_strValue);
        if (m_pOwnerList)
            m_pOwnerList->HideEditStrip();
    });
    OnNotifyCode(IDC_EDIT_CTRL_VALUE, EN_CHANGE, [] {});
}

CEditCtrlDlg::~CEditCtrlDlg() = default;

void CEditCtrlDlg::SetValue(const std::string& text) {
    m_strOriginal = m_strValue;
    m_Edit.SetWindowText(text);
    m_strValue = text;
}

// Typing does not update m_strValue, as the change handler is empty; the text is fetched from the
// control here, so callers should use this rather than read the member.
std::string CEditCtrlDlg::GetValue() {
    m_strValue = m_Edit.GetWindowText();
    return m_strValue;
}

void CEditCtrlDlg::DoDataExchange(ui::CDataExchange* dx) {
    CDialog::DoDataExchange(dx);
    ui::DDX_Control(dx, IDC_EDIT_CTRL_CANCEL, m_Cancel);
    ui::DDX_Control(dx, IDC_EDIT_CTRL_ACCEPT, m_Accept);
    ui::DDX_Control(dx, IDC_EDIT_CTRL_VALUE, m_Edit);
}

bool CEditCtrlDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    m_Edit.SetMargins(0, 0);
    auto& host = ui::UiHost();
    // A bitmap that fails to load leaves its button without a picture and the strip still works.
    // The background is recoloured before the button gets the bitmap, and the bitmaps are members
    // so that they last as long as the buttons.
    if (m_AcceptBitmap.LoadBitmap(IDB_EDIT_ACCEPT)) {
        host.BitmapBackgroundToFace(m_AcceptBitmap, 0);
        m_Accept.SetBitmap(m_AcceptBitmap);
    }
    if (m_CancelBitmap.LoadBitmap(IDB_EDIT_CANCEL)) {
        host.BitmapBackgroundToFace(m_CancelBitmap, 0);
        m_Cancel.SetBitmap(m_CancelBitmap);
    }
    m_ToolTip.Create(this);
    m_ToolTip.AddTool(&m_Accept, LoadString(IDS_EDIT_CTRL_OK));
    m_ToolTip.AddTool(&m_Cancel, LoadString(IDS_EDIT_CTRL_CANCEL));
    m_ToolTip.Activate(true);
    return true;
}

bool CEditCtrlDlg::PreTranslateMessage(MSG* msg) {
    // The tooltip has to see the mouse messages itself, and it gets them before the base class can
    // consume them.
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

// Lays out by difference: each control is shifted or stretched by the change since the last size.
// From 200x20 to 260x24 the edit gets 60 wider, both buttons move 60 to the right, and all three
// get 4 taller.
void CEditCtrlDlg::OnSize(UINT type, int cx, int cy) {
    // Minimizing must not reach the stored size, or the next difference would be taken from the
    // minimized size.
    if (type == SIZE_MINIMIZED)
        return;
    // Zero means no size has been recorded yet; the first call only stores one, as there is
    // nothing to compare with.
    if (m_cxPrev) {
        const int dx = cx - m_cxPrev, dy = cy - m_cyPrev;
        auto adjust = [&](ui::CWnd& control, bool move) {
            // A size message can arrive before the data exchange has bound the controls.
            if (!control.m_hWnd)
                return;
            RECT r;
            control.GetWindowRect(&r);
            ScreenToClient(&r);
            if (move)
                r.Offset(dx, 0);
            else
                r.right += dx;
            r.bottom += dy;
            control.MoveWindow(r, true);
        };
        adjust(m_Edit, false);
        adjust(m_Accept, true);
        adjust(m_Cancel, true);
    }
    m_cxPrev = cx;
    m_cyPrev = cy;
    CDialog::OnSize(type, cx, cy);
}
