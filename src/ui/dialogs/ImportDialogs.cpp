/*
 * Runs the dialogs that collect a file, a size or an option before an import or export, and the
 * one that lists import warnings. Radio groups are kept as a number: a click stores the choice,
 * and DoDataExchange turns the number into check marks. In the two object imports a browse button
 * opens a file dialog and hands the result to a Take method, which checks the extension, tells the
 * host the folder and puts a name in the edit box. The host's callbacks are optional and are
 * tested before each call.
 */
#include "ui/dialogs/ImportDialogs.h"

#include <cctype>
#include <string>

#include "importdialogs.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Backend.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"
#include "ui/DataChecks.h"
#include "ui/dialogs/ValueDialogs.h"

namespace {

// The radio buttons in the order of their levels.
constexpr int kLevelButtons[] = {IDC_REDUCE_NONE, IDC_REDUCE_2_TO_1, IDC_REDUCE_4_TO_1, IDC_REDUCE_9_TO_1};

}  // namespace

// The title goes to the file dialog's own m_Title, which is the caption, and a copy stays in
// m_strTitle for callers.
CImportDlg::CImportDlg(const std::string& title, bool openFileDialog, const std::string& defaultExt,
                       const std::string& fileName, unsigned flags, const std::string& filter, platform::HWND parent)
    : CFileDialog(openFileDialog, defaultExt, fileName, flags, filter, parent), m_strTitle(title)
{
    m_Title = title;
}

CWmfOptions::CWmfOptions(ui::CWnd* parent) : CDialog(IDD_WMF_OPTIONS, parent)
{
    // The level is captured by value, so each handler keeps the number its button had in the loop;
    // capturing by reference would leave all four with a dead variable.
    for (int level = 0; level < 4; ++level)
        OnCommandId(static_cast<platform::UINT>(kLevelButtons[level]), [this, level] { m_nLevel = level; });
}

void CWmfOptions::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    for (int level = 0; level < 4; ++level) {
        // One integer is exchanged as four check marks. With m_nLevel 2, the buttons receive 0, 0,
        // 1, 0. On saving, the marked button's index is written back, and if none is marked the
        // old level stays.
        int on = m_nLevel == level ? 1 : 0;
        ui::DDX_Check(dx, kLevelButtons[level], on);
        if (dx->m_bSaveAndValidate && on)
            m_nLevel = level;
    }
}

CImportErrorsDlg::CImportErrorsDlg(const std::string& text, ui::CWnd* parent)
    : CDialog(IDD_IMPORT_WARNINGS, parent), m_strText(text)
{
}

bool CImportErrorsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The text can be set only after the base call, when the dialog's controls are ready.
    SetDlgItemText(IDC_IMPORT_WARNINGS_TEXT, m_strText);
    return true;
}

CSvgOptionsDlg::CSvgOptionsDlg(ui::CWnd* parent) : CDialog(IDD_SVG_OPTIONS, parent)
{
    OnCommandId(IDC_SVG_SELECTED_SHAPES, [this] { m_nScope = 0; });
    OnCommandId(IDC_SVG_ALL_SHAPES, [this] { m_nScope = 1; });
}

void CSvgOptionsDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    const int buttons[] = {IDC_SVG_SELECTED_SHAPES, IDC_SVG_ALL_SHAPES};
    // Works like the level exchange in CWmfOptions: the position in buttons[] is the value of
    // m_nScope, so the array order must match 0 for selected and 1 for all.
    for (int scope = 0; scope < 2; ++scope) {
        int on = m_nScope == scope ? 1 : 0;
        ui::DDX_Check(dx, buttons[scope], on);
        if (dx->m_bSaveAndValidate && on)
            m_nScope = scope;
    }
}

namespace {

// The extension after the last dot of the name, lower case.
std::string LowerExtension(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    const std::size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a folder. In "a.b/movie" the dot is at 1 and the
    // slash at 3, so the result is empty, while "a.b/Clip.FLV" gives "flv".
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    std::string ext = path.substr(dot + 1);
    // The cast to unsigned char matters for UTF-8 names: tolower is undefined for negative values
    // other than EOF.
    for (char& c : ext)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext;
}

std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    // The separator is dropped: "/v/clip.flv" gives "/v", and a bare name gives an empty string.
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string NameOf(const std::string& path)
{
    const std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Filters are pairs of description and pattern separated by bars, closed by a double bar. The
// extensions here must agree with the check in TakeModelFile, or the dialog would offer files that
// are then refused.
constexpr const char* kModelFilter =
    "All Formats|*.3ds;*.ase;*.md2;*.obj|3DS (3D Studio Max)|*.3ds|ASE (ASCII Scene Export)|*.ase|MD2 (Quake II)|*.md2|"
    "OBJ (Object 3D Wavefront)|*.obj||";
constexpr const char* kTextureFilter =
    "All Formats|*.gif;*.jpg;*.png|GIF (Graphics Interchange Format)|*.gif|JPG (JPEG)|*.jpg|PNG (Portable Network "
    "Graphics)|*.png||";
// The same extensions are tested in TakeVideoFile; a new format has to be added in both places.
constexpr const char* kVideoFilter =
    "All Formats|*.flv;*.mp4;*.m4v;*.mov;*.3gp|FLV (Flash Video)|*.flv|MPEG-4|*.mp4;*.m4v|QuickTime Movie|*.mov|3GP|"
    "*.3gp||";
constexpr const char* kH264Note =
    "If this video doesn't display in the Flash player, it is probably because it's video format is not H.264 (the "
    "only codec supported by the Flash player). There are applications which can convert movies to different formats, "
    "e.g. AVS Video Converter. The minimum version of the Flash player to support H.264 encoded movies is 9.0.115.0.";
constexpr unsigned kBrowseFlags = CImportDlg::OFN_HIDEREADONLY | ui::CFileDialog::OFN_PATHMUSTEXIST;

struct FixedSize {
    int button, width, height;
};
// The row number is the size choice, 0 to 4, and the button arrays in DoDataExchange and
// ChooseSize follow the same order. Choice 5, the custom size, has no row.
constexpr FixedSize kVideoSizes[] = {{IDC_FLV_SIZE_128, 128, 96}, {IDC_FLV_SIZE_160, 160, 120},
                                     {IDC_FLV_SIZE_176, 176, 144}, {IDC_FLV_SIZE_320, 320, 240},
                                     {IDC_FLV_SIZE_352, 352, 288}};

}  // namespace

// ---- 3D model

CImport3DDlg::CImport3DDlg(ui::CWnd* parent) : CDialog(IDD_IMPORT_3D, parent)
{
    OnCommandId(IDC_IMPORT3D_MODEL_BROWSE, [this] {
        CImportDlg chooser("Open", true, "", "", kBrowseFlags, kModelFilter, m_hWnd);
        if (chooser.DoModal() == ui::IDOK)
            TakeModelFile(chooser.GetPathName());
    });
    OnCommandId(IDC_IMPORT3D_TEXTURE_BROWSE, [this] {
        CImportImageDlg chooser("Import Image Graphic", true, "", "", kBrowseFlags | CImportDlg::OFN_EXPLORER,
                                kTextureFilter, m_hWnd);
        if (chooser.DoModal() == ui::IDOK)
            TakeTextureFile(chooser.GetPathName());
    });
}

std::string CImport3DDlg::Stored(const std::string& path) const
{
    // Calling an empty std::function throws, so without a host the path is kept as it was given.
    return m_Host.makeRelative ? m_Host.makeRelative(path) : path;
}

bool CImport3DDlg::TakeModelFile(const std::string& path)
{
    // The check comes first, so a refused file leaves the import folder, the member and the edit
    // box unchanged.
    const std::string ext = LowerExtension(path);
    if (ext != "3ds" && ext != "ase" && ext != "obj" && ext != "md2") {
        platform::AfxMessageBox("Not a supported 3D format");
        return false;
    }
    // The folder is taken from the full path, before Stored may shorten it to a relative one.
    if (m_Host.setImportFolder)
        m_Host.setImportFolder(FolderOf(path));
    m_strModelFile = Stored(path);
    SetDlgItemText(IDC_IMPORT3D_MODEL, m_strModelFile);
    return true;
}

bool CImport3DDlg::TakeTextureFile(const std::string& path)
{
    const std::string ext = LowerExtension(path);
    if (ext != "jpg" && ext != "png" && ext != "gif") {
        platform::AfxMessageBox("Not a supported image format");
        return false;
    }
    // Unlike the model, a texture does not change the folder the next import starts in.
    m_strTextureFile = Stored(path);
    SetDlgItemText(IDC_IMPORT3D_TEXTURE, m_strTextureFile);
    return true;
}

bool CImport3DDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (const int browse : {IDC_IMPORT3D_MODEL_BROWSE, IDC_IMPORT3D_TEXTURE_BROWSE})
        ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, browse), ui::Glyph::Open);
    return true;
}

void CImport3DDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_IMPORT3D_MODEL, m_strModelFile);
    ui::DDX_Text(dx, IDC_IMPORT3D_TEXTURE, m_strTextureFile);
    ui::DDX_Text(dx, IDC_IMPORT3D_WIDTH, m_nWidth);
    // The range check directly follows the exchange of its own field, since a failed check refers
    // to the control exchanged last.
    ui::DDV_MinMaxInt(dx, m_nWidth, 1, 2000);
    ui::DDX_Text(dx, IDC_IMPORT3D_HEIGHT, m_nHeight);
    ui::DDV_MinMaxInt(dx, m_nHeight, 1, 2000);
}

void CImport3DDlg::OnOK()
{
    // A failed exchange, such as a width of 0 or 2001, leaves the dialog open for correction.
    if (!UpdateData(true))
        return;
    // Tested only after UpdateData, because the name may have been typed rather than browsed. The
    // texture may stay empty.
    if (m_strModelFile.empty()) {
        platform::AfxMessageBox("Missing 3D model file.");
        return;
    }
    EndDialog(ui::IDOK);
}

// ---- video

namespace {
constexpr unsigned kHelpTip = 2793;  // "Help"
}  // namespace

CImportFlvObjectDlg::CImportFlvObjectDlg(ui::CWnd* parent) : CDialog(IDD_IMPORT_FLV, parent)
{
    for (int choice = 0; choice < 5; ++choice)
        OnCommandId(static_cast<platform::UINT>(kVideoSizes[choice].button), [this, choice] { ChooseSize(choice); });
    OnCommandId(IDC_FLV_SIZE_OTHER, [this] { ChooseSize(5); });
    OnCommandId(IDC_FLV_CUSTOM_BUTTON, [this] {
        // The custom dialog starts from the current size, and its values are taken over only on
        // OK.
        ui::CCustomSize size(m_nWidth, m_nHeight, this);
        if (size.DoModal() == ui::IDOK)
            TakeCustomSize(size.m_nWidth, size.m_nHeight);
    });
    OnCommandId(IDC_FLV_HELP, [] { ui::UiHost().ShowContextHelp(IDS_IMPORT_FLV_HELP); });
    OnCommandId(IDC_FLV_BROWSE, [this] {
        CImportDlg chooser("Open", true, "", "", kBrowseFlags, kVideoFilter, m_hWnd);
        if (chooser.DoModal() == ui::IDOK)
            TakeVideoFile(chooser.GetPathName());
    });
}

bool CImportFlvObjectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    // A custom choice keeps the width and height the caller set, whereas a fixed one resets both
    // from the table. m_nSizeChoice must be 0 to 5 here, as ChooseSize uses it as an index without
    // checking.
    if (m_nSizeChoice == 5)
        ShowCustomSize();
    else
        ChooseSize(m_nSizeChoice);
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_FLV_HELP), ui::Glyph::Help);
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_FLV_BROWSE), ui::Glyph::Open);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_FLV_HELP), platform::LoadString(kHelpTip));
        m_ToolTip.AddTool(GetDlgItem(IDC_FLV_BROWSE), platform::LoadString(IDS_IMPORT_FLV_BROWSE_TIP));
        m_ToolTip.Activate(true);
    }
    return true;
}

bool CImportFlvObjectDlg::PreTranslateMessage(platform::MSG* msg)
{
    // The tooltip control sees mouse messages only if they are relayed to it before normal
    // handling.
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CImportFlvObjectDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_FLV_FILE, m_strVideoFile);
    // The box shows just the file name after browsing. If "/v/clip.flv" was chosen and the box
    // still reads "clip.flv", the stored path replaces the bare name; if the user typed something
    // else, that text is kept.
    if (dx->m_bSaveAndValidate && !m_strBrowsed.empty() && m_strVideoFile == NameOf(m_strBrowsed))
        m_strVideoFile = m_strBrowsed;
    static constexpr int kButtons[] = {IDC_FLV_SIZE_128, IDC_FLV_SIZE_160, IDC_FLV_SIZE_176,
                                       IDC_FLV_SIZE_320, IDC_FLV_SIZE_352, IDC_FLV_SIZE_OTHER};
    // The buttons are only written here, never read back, because every click has already gone
    // through ChooseSize.
    if (!dx->m_bSaveAndValidate)
        for (int choice = 0; choice < 6; ++choice) {
            int on = m_nSizeChoice == choice ? 1 : 0;
            ui::DDX_Check(dx, kButtons[choice], on);
        }
}

void CImportFlvObjectDlg::ChooseSize(int choice)
{
    m_nSizeChoice = choice;
    const bool custom = choice == 5;
    // Choice 5 leaves the size alone, so switching from 320 x 240 to custom starts with 320 x 240.
    if (!custom) {
        m_nWidth = kVideoSizes[choice].width;
        m_nHeight = kVideoSizes[choice].height;
    }
    // Before the window exists only the members change; OnInitDialog brings the controls into line
    // later.
    if (m_hWnd) {
        platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_FLV_CUSTOM_TEXT), custom);
        platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_FLV_CUSTOM_BUTTON), custom);
        static constexpr int kButtons[] = {IDC_FLV_SIZE_128, IDC_FLV_SIZE_160, IDC_FLV_SIZE_176,
                                           IDC_FLV_SIZE_320, IDC_FLV_SIZE_352, IDC_FLV_SIZE_OTHER};
        // All six marks are set explicitly, so the group is also right when the choice comes from
        // code and not from a click.
        for (int i = 0; i < 6; ++i)
            platform::SendMessage(platform::GetDlgItem(m_hWnd, kButtons[i]), platform::BM_SETCHECK,
                                  i == choice ? 1 : 0, 0);
        if (custom)
            ShowCustomSize();
        else
            SetDlgItemText(IDC_FLV_CUSTOM_TEXT, "");
    }
}

void CImportFlvObjectDlg::TakeCustomSize(int width, int height)
{
    m_nWidth = width;
    m_nHeight = height;
    ShowCustomSize();
}

void CImportFlvObjectDlg::ShowCustomSize()
{
    SetDlgItemText(IDC_FLV_CUSTOM_TEXT, std::to_string(m_nWidth) + " x " + std::to_string(m_nHeight));
}

void CImportFlvObjectDlg::TakeVideoFile(const std::string& path)
{
    // The folder is passed on before the extension is looked at, so it is remembered for a refused
    // file too.
    if (m_Host.setImportFolder)
        m_Host.setImportFolder(FolderOf(path));
    const std::string ext = LowerExtension(path);
    // Returns without a message, and the file chosen earlier stays in place.
    if (ext != "flv" && ext != "mp4" && ext != "m4v" && ext != "mov" && ext != "3gp")
        return;
    // These containers can hold codecs other than H.264, so the note is a hint and the file is
    // still accepted. The extensions flv and m4v skip it.
    if (ext == "mp4" || ext == "mov" || ext == "3gp")
        platform::AfxMessageBox(kH264Note);
    // The path kept for DoDataExchange and the bare name shown in the box are set together; the
    // comparison there relies on both coming from the same file.
    m_strBrowsed = m_Host.makeRelative ? m_Host.makeRelative(path) : path;
    m_strVideoFile = NameOf(path);
    SetDlgItemText(IDC_FLV_FILE, m_strVideoFile);
}
