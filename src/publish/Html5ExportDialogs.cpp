#include "publish/Html5ExportDialogs.h"

#include "publish/RequiredFilesDlg.h"

#include <filesystem>

#include "common/TextFile.h"
#include "document/ZevDoc.h"
#include "export/html5/page/RequiredFiles.h"
#include "export/html5/script/ClipWalkers.h"
#include "html5export.h"
#include "model/MainFrameState.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"
#include "publish/HelpTip.h"
#include "publish/SwfPublishing.h"
#include "ui/DataChecks.h"
#include "ui/UiHost.h"
#include "ui/dialogs/FileDialog.h"

namespace fs = std::filesystem;

namespace publish {

namespace {

constexpr int kHtml5SettingsHelp = 152, kHtml5ExportHelp = 6255, kSlideshowExportHelp = 6282;

void TellSettings(const std::string& text) { platform::AfxMessageBox(text, platform::MB_OK); }

bool HasSlash(const std::string& name) { return name.find_first_of("\\/") != std::string::npos; }

bool BoxChecked(const ui::CWnd& dialog, int id)
{
    const ui::CWnd* box = dialog.GetDlgItem(id);
    return box && box->SendMessage(platform::BM_GETCHECK) != 0;
}

void SetBox(ui::CWnd& dialog, int id, bool on)
{
    if (ui::CWnd* box = dialog.GetDlgItem(id))
        box->SendMessage(platform::BM_SETCHECK, on ? 1 : 0);
}

void EnableItem(ui::CWnd& dialog, int id, bool on)
{
    if (ui::CWnd* control = dialog.GetDlgItem(id))
        control->EnableWindow(on);
}

void FillCombo(ui::CWnd* combo, std::initializer_list<const char*> texts)
{
    if (!combo)
        return;
    combo->SendMessage(platform::CB_RESETCONTENT);
    for (const char* text : texts)
        combo->SendMessage(platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text));
}

bool MobilePagesStyle() { return GetMainFrameState().m_SkillLevel == kStyleHtml5Pages; }

}  // namespace

// ---- the subfolder's name

CJavascriptSubdirectory::CJavascriptSubdirectory(std::string name, ui::CWnd* parent)
    : ui::CDialog(IDD_JAVASCRIPT_SUBDIRECTORY, parent), m_sSubdir(std::move(name))
{
}

void CJavascriptSubdirectory::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_JS_SUBDIRECTORY, m_sSubdir);
}

void CJavascriptSubdirectory::OnOK()
{
    if (!UpdateData(true))
        return;
    if (HasSlash(m_sSubdir)) {
        TellSettings("Subdirectory name shouldn't contain a slash or backslash");
        return;
    }
    if (m_sSubdir.empty()) {
        TellSettings("Subdirectory name shouldn't be blank");
        return;
    }
    EndDialog(platform::IDOK);
}

// ---- the settings

Html5ExportSettings::Html5ExportSettings(int library, int center, int absolute, int responsive, int inTable,
                                         int separateScript, int preloadImages, int onload, int subfolderChoice,
                                         int precision, std::string subfolder, int viewport,
                                         CDocumentSettings& session, ui::CWnd* parent)
    : ui::CDialog(IDD_HTML5_EXPORT_SETTINGS, parent),
      m_nLibrary(library),
      m_bCenterDiv(center),
      m_bCanvasAbsolute(absolute),
      m_bCanvasResponsive(responsive),
      m_bCanvasInTable(inTable),
      m_nJavascriptExport(separateScript ? 0 : 1),
      m_bPreloadImages(preloadImages),
      m_nOnload(onload),
      m_nSubfolderChoice(subfolderChoice),
      m_nPrecision(precision),
      m_sSubfolder(std::move(subfolder)),
      m_bViewport(viewport),
      m_Session(session),
      m_bMobile(MobilePagesStyle())
{
    OnNotifyCode(IDC_H5S_SAME_FOLDER, platform::BN_CLICKED, [this] { OnSameFolder(); });
    OnNotifyCode(IDC_H5S_SUBFOLDER, platform::BN_CLICKED, [this] { OnSubfolder(); });
    OnCommandId(IDC_H5S_CHANGE, [this] { OnChangeSubfolder(); });
    OnNotifyCode(IDC_H5S_VIEWPORT, platform::BN_CLICKED, [this] { m_bViewport = BoxChecked(*this, IDC_H5S_VIEWPORT); });
    OnNotifyCode(IDC_H5S_CENTER, platform::BN_CLICKED, [this] {
        OnCanvasOption(IDC_H5S_CENTER, m_bCenterDiv, {{IDC_H5S_TABLE_CELL, &m_bCanvasInTable}},
                       "Centering option is incompatible with canvas inside table cell, so canvas inside table "
                       "cell has been unchecked.");
    });
    OnNotifyCode(IDC_H5S_ABSOLUTE, platform::BN_CLICKED, [this] {
        OnCanvasOption(IDC_H5S_ABSOLUTE, m_bCanvasAbsolute,
                       {{IDC_H5S_RESPONSIVE, &m_bCanvasResponsive}, {IDC_H5S_TABLE_CELL, &m_bCanvasInTable}},
                       "Absolute positioning is incompatible with responsive canvas or canvas inside table cell, "
                       "so responsive canvas and canvas inside table cell have been unchecked.");
    });
    OnNotifyCode(IDC_H5S_RESPONSIVE, platform::BN_CLICKED, [this] {
        OnCanvasOption(IDC_H5S_RESPONSIVE, m_bCanvasResponsive,
                       {{IDC_H5S_ABSOLUTE, &m_bCanvasAbsolute}, {IDC_H5S_TABLE_CELL, &m_bCanvasInTable}},
                       "Responsive canvas is incompatible with absolute positioning or canvas inside table cell, "
                       "so absolute positioning and canvas inside table cell have been unchecked.");
    });
    OnNotifyCode(IDC_H5S_TABLE_CELL, platform::BN_CLICKED, [this] {
        OnCanvasOption(IDC_H5S_TABLE_CELL, m_bCanvasInTable,
                       {{IDC_H5S_ABSOLUTE, &m_bCanvasAbsolute},
                        {IDC_H5S_RESPONSIVE, &m_bCanvasResponsive},
                        {IDC_H5S_CENTER, &m_bCenterDiv}},
                       "Canvas inside table cell is incompatible with other canvas positioning options, so the "
                       "other positioning options have been unchecked.");
    });
    OnCommandId(IDC_H5_HELP, [] { ui::UiHost().ShowContextHelp(kHtml5SettingsHelp); });
}

bool Html5ExportSettings::OnInitDialog()
{
    FillCombo(GetDlgItem(IDC_H5S_JAVASCRIPT), {"Save to a separate .js file", "Embed on web page"});
    FillCombo(GetDlgItem(IDC_H5S_PRECISION), {"1 decimal", "2 decimals"});
    FillCombo(GetDlgItem(IDC_H5S_LIBRARY), {"CreateJS based", "Tarviston"});
    FillCombo(GetDlgItem(IDC_H5S_ONLOAD), {"body tag onload", "window.addEventListener"});
    CDialog::OnInitDialog();
    AttachHelpTip(m_HelpTip, *this);
    if (ui::CWnd* library = GetDlgItem(IDC_H5S_LIBRARY)) {
        const int count = static_cast<int>(library->SendMessage(platform::CB_GETCOUNT));
        if (m_nLibrary >= 0 && m_nLibrary < count)
            library->SendMessage(platform::CB_SETCURSEL, static_cast<platform::WPARAM>(m_nLibrary));
    }
    if (m_bMobile) {
        if (ui::CWnd* onload = GetDlgItem(IDC_H5S_ONLOAD)) {
            onload->SendMessage(platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(" "));
            onload->SendMessage(platform::CB_SETCURSEL, 2);
        }
        EnableItem(*this, IDC_H5S_LIBRARY, false);
        EnableItem(*this, IDC_H5S_ONLOAD, false);
    }
    m_Session.m_HtmlFileName.clear();
    SetBox(*this, IDC_H5S_SAME_FOLDER, m_nSubfolderChoice != 1);
    SetBox(*this, IDC_H5S_SUBFOLDER, m_nSubfolderChoice == 1);
    if (m_nSubfolderChoice == 1) {
        m_Session.m_sLastHtml5Subdir = m_sSubfolder;
        SetDlgItemText(IDC_H5S_SUBFOLDER_NAME, m_sSubfolder);
    }
    EnableSubfolder(m_nSubfolderChoice == 1);
    return true;
}

bool Html5ExportSettings::PreTranslateMessage(platform::MSG* msg)
{
    m_HelpTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void Html5ExportSettings::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_CBIndex(dx, IDC_H5S_JAVASCRIPT, m_nJavascriptExport);
    ui::DDV_MinMaxInt(dx, m_nJavascriptExport, 0, 1);
    ui::DDX_CBIndex(dx, IDC_H5S_ONLOAD, m_nOnload);
    ui::DDX_Check(dx, IDC_H5S_PRELOAD, m_bPreloadImages);
    ui::DDX_CBIndex(dx, IDC_H5S_PRECISION, m_nPrecision);
    ui::DDX_Check(dx, IDC_H5S_VIEWPORT, m_bViewport);
    ui::DDX_Check(dx, IDC_H5S_RESPONSIVE, m_bCanvasResponsive);
    ui::DDX_Check(dx, IDC_H5S_TABLE_CELL, m_bCanvasInTable);
    ui::DDX_Check(dx, IDC_H5S_CENTER, m_bCenterDiv);
    ui::DDX_Check(dx, IDC_H5S_ABSOLUTE, m_bCanvasAbsolute);
}

void Html5ExportSettings::OnOK()
{
    if (!UpdateData(true))
        return;
    if (const ui::CWnd* library = GetDlgItem(IDC_H5S_LIBRARY))
        m_nLibrary = static_cast<int>(library->SendMessage(platform::CB_GETCURSEL));
    EndDialog(platform::IDOK);
}

void Html5ExportSettings::EnableSubfolder(bool on)
{
    EnableItem(*this, IDC_H5S_SUBFOLDER_NAME, on);
    EnableItem(*this, IDC_H5S_CHANGE, on);
}

void Html5ExportSettings::OnSameFolder()
{
    SetBox(*this, IDC_H5S_SAME_FOLDER, true);
    SetBox(*this, IDC_H5S_SUBFOLDER, false);
    m_Session.m_sLastHtml5Subdir = GetDlgItemText(IDC_H5S_SUBFOLDER_NAME);
    m_nSubfolderChoice = 0;
    m_sSubfolder.clear();
    SetDlgItemText(IDC_H5S_SUBFOLDER_NAME, {});
    EnableSubfolder(false);
}

void Html5ExportSettings::OnSubfolder()
{
    SetBox(*this, IDC_H5S_SAME_FOLDER, false);
    SetBox(*this, IDC_H5S_SUBFOLDER, true);
    m_nSubfolderChoice = 1;
    EnableSubfolder(true);
    std::string name = GetDlgItemText(IDC_H5S_SUBFOLDER_NAME);
    if (name.empty())
        name = m_Session.m_sLastHtml5Subdir;
    if (name.empty())
        name = "js";
    if (HasSlash(name)) {
        TellSettings("Folder name shouldn't contain a slash or backslash");
        SetDlgItemText(IDC_H5S_SUBFOLDER_NAME, {});
        return;
    }
    SetDlgItemText(IDC_H5S_SUBFOLDER_NAME, name);
    m_sSubfolder = name;
}

void Html5ExportSettings::OnChangeSubfolder()
{
    CJavascriptSubdirectory ask(m_sSubfolder, this);
    if (ask.DoModal() != platform::IDOK)
        return;
    m_sSubfolder = ask.m_sSubdir;
    SetDlgItemText(IDC_H5S_SUBFOLDER_NAME, m_sSubfolder);
}

void Html5ExportSettings::OnCanvasOption(int id, int& member, std::vector<std::pair<int, int*>> conflicts,
                                         const char* message)
{
    member = BoxChecked(*this, id) ? 1 : 0;
    if (!member)
        return;
    bool clash = false;
    for (const auto& [box, flag] : conflicts)
        clash = clash || *flag;
    if (!clash)
        return;
    for (const auto& [box, flag] : conflicts) {
        *flag = 0;
        SetBox(*this, box, false);
    }
    TellSettings(message);
}

Html5ExportChoice Html5ExportChoice::Of(const CZevDoc& doc)
{
    const CDocumentSettings& s = doc.m_Settings;
    return {doc.m_Html5Export,      doc.m_Html5ExportOn,       doc.m_MetaViewport,    s.m_bCenterDiv,
            s.m_bCanvasAbsolute,   s.m_bCanvasResponsive,     s.m_bCanvasInTable,    s.m_bLoadJavascript,
            s.m_bPreloadHtml5Images, s.m_nHtml5Onload,        s.m_nHtml5UseSubdir,   s.m_nPrecision,
            s.m_sHtml5Subdir};
}

void Html5ExportChoice::PutInto(CZevDoc& doc) const
{
    CDocumentSettings& s = doc.m_Settings;
    doc.m_Html5Export = library;
    doc.m_Html5ExportOn = libraryOn;
    doc.m_MetaViewport = viewport;
    s.m_bCenterDiv = centerDiv;
    s.m_bCanvasAbsolute = absolute;
    s.m_bCanvasResponsive = responsive;
    s.m_bCanvasInTable = inTable;
    s.m_bLoadJavascript = loadJavascript;
    s.m_bPreloadHtml5Images = preloadImages;
    s.m_nHtml5Onload = onload;
    s.m_nHtml5UseSubdir = useSubdir;
    s.m_nPrecision = precision;
    s.m_sHtml5Subdir = subdir;
}

void EditHtml5ExportSettings(CZevDoc& doc, ui::CWnd* parent)
{
    const bool mobile = MobilePagesStyle();
    if (mobile)
        doc.m_Html5Export = doc.m_Html5ExportOn = 0;
    CDocumentSettings& s = doc.m_Settings;
    Html5ExportSettings dialog(doc.m_Html5Export, s.m_bCenterDiv, s.m_bCanvasAbsolute, s.m_bCanvasResponsive,
                               s.m_bCanvasInTable, s.m_bLoadJavascript, s.m_bPreloadHtml5Images, s.m_nHtml5Onload,
                               s.m_nHtml5UseSubdir, s.m_nPrecision, s.m_sHtml5Subdir, doc.m_MetaViewport, s, parent);
    if (dialog.DoModal() != platform::IDOK)
        return;
    doc.m_Html5Export = dialog.m_nLibrary;
    doc.m_Html5ExportOn = dialog.m_nLibrary == 1 ? 1 : 0;
    s.m_bLoadJavascript = dialog.m_nJavascriptExport == 0 ? 1 : 0;
    if (!mobile)
        s.m_nHtml5Onload = dialog.m_nOnload;
    s.m_nPrecision = dialog.m_nPrecision;
    s.m_nHtml5UseSubdir = dialog.m_nSubfolderChoice;
    s.m_sHtml5Subdir = dialog.m_sSubfolder;
    s.m_bPreloadHtml5Images = dialog.m_bPreloadImages;
    s.m_bCenterDiv = dialog.m_bCenterDiv;
    s.m_bCanvasAbsolute = dialog.m_bCanvasAbsolute;
    s.m_bCanvasResponsive = dialog.m_bCanvasResponsive;
    s.m_bCanvasInTable = dialog.m_bCanvasInTable;
    doc.m_MetaViewport = dialog.m_bViewport;
}

// ---- the export window

CExportHtml5::CExportHtml5(unsigned templateId, CZevDoc& doc, ui::CWnd* parent)
    : ui::CDialog(templateId, parent), m_Doc(doc)
{
    OnCommandId(IDC_H5_BROWSE, [this] { OnBrowse(); });
    OnCommandId(IDC_H5_COPY, [this] { CopyTextToClipboard(m_hWnd, GetDlgItemText(IDC_H5_FILES)); });
    OnCommandId(IDC_H5_OPTIONS, [this] {
        if (m_Options)
            m_Options();
        UpdateFileList();
    });
    OnCommandId(IDC_H5_HELP,
                [] { ui::UiHost().ShowContextHelp(SlideshowStyleSetting() ? kSlideshowExportHelp : kHtml5ExportHelp); });
}

bool CExportHtml5::OnInitDialog()
{
    CDialog::OnInitDialog();
    AttachHelpTip(m_HelpTip, *this);
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_H5_BROWSE), ui::Glyph::Open);
    m_Doc.m_Settings.m_HtmlFileName.clear();
    SetDlgItemText(IDC_H5_FILES, {});
    return true;
}

bool CExportHtml5::PreTranslateMessage(platform::MSG* msg)
{
    m_HelpTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CExportHtml5::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_H5_PATH, m_HtmlPath);
}

void CExportHtml5::OnBrowse()
{
    std::string name;
    if (!m_Doc.m_SavePath.empty())
        name = fs::path(m_Doc.m_SavePath).stem().string();
    std::string chosen;
    if (m_AskPath) {
        chosen = m_AskPath(name);
    } else {
        ui::CFileDialog ask(false, "html", name, ui::CFileDialog::OFN_OVERWRITEPROMPT, "*.html, *.htm|*.html;*.htm||",
                            m_hWnd);
        if (ask.DoModal() == platform::IDOK)
            chosen = ask.GetPathName();
    }
    // The box holds the path as the user reads it.
    m_HtmlPath = platform::PathText(chosen);
    if (chosen.empty()) {
        SetDlgItemText(IDC_H5_FILES, {});
    } else {
        m_Doc.m_Settings.m_HtmlFileName = fs::path(chosen).filename().string();
        UpdateFileList();
    }
    SetDlgItemText(IDC_H5_PATH, m_HtmlPath);
}

std::string CExportHtml5::BuildFileList() const
{
    const bool slideshow = SlideshowStyleSetting();
    std::string page = slideshow ? "replace_with_name_of_slideshow" : "replace_with_name_of_animation";
    if (!m_Doc.m_SavePath.empty())
        page = fs::path(m_Doc.m_SavePath).stem().string();
    if (!m_HtmlPath.empty())
        page = platform::PathFromText(m_HtmlPath).stem().string();
    const html5::PageStyle style = slideshow          ? html5::PageStyle::Slideshow
                                   : MobilePagesStyle() ? html5::PageStyle::MobilePages
                                                        : html5::PageStyle::KeyFrames;
    return RequiredFilesText(m_Doc, page, style, true);
}

// The page's name as the windows show it.
void CExportHtml5::UpdateFileList() { SetDlgItemText(IDC_H5_FILES, platform::PathText(BuildFileList())); }

void CExportHtml5::OnOK()
{
    if (!UpdateData(true))
        return;
    if (m_HtmlPath.empty()) {
        TellSettings("Html file is blank.");
        return;
    }
    if (m_Export)
        m_Export(platform::PathFromText(m_HtmlPath).string());
    EndDialog(platform::IDOK);
}

void CExportHtml5::OnCancel()
{
    TellSettings("Html file not saved.");
    CDialog::OnCancel();
}

}  // namespace publish
