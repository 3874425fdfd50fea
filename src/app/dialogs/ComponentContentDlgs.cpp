#include "app/dialogs/ComponentContentDlgs.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "componentskins.h"
#include "colordialogs.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "import/swf/SwfAsObjectDetails.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentParts.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "ui/ButtonGlyphs.h"
#include "resource.h"
#include "ui/UiHost.h"
#include "ui/dialogs/ImportDialogs.h"

namespace {

std::string LowerExtension(const std::string& name)
{
    const size_t dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return ext;
}

// A library clip scripts can reach by `name`: neither a button nor a component.
bool IsExportedClip(const CZevDoc& doc, const CLibMovieClip& entry, std::string& name)
{
    const CZevMovie* movie = entry.GetMovie();
    if (!movie || entry.m_IsButton || entry.m_IsComponent || movie->m_IsComponentTimeline)
        return false;
    std::string linkage, className, baseClass;
    int order = 0, exported = 0;
    movie->GetLinkageSettings(linkage, className, baseClass, order, exported);
    movie->GetLinkageOrClassName(name, doc);
    return !name.empty() && (!doc.IsAS3() || exported);
}

bool IsExportedBitmap(const CZevDoc& doc, const CLibBitmap& entry, std::string& name)
{
    const auto* bitmap = dynamic_cast<const CShapeBitmap*>(entry.GetItem());
    if (!bitmap || !bitmap->IsExportedSymbol(doc))
        return false;
    name = bitmap->GetExportName(doc);
    return !name.empty();
}

// The edit box shows lines as the platform separates them; the page keeps
// line feeds.
std::string ShownLines(const std::string& text)
{
    std::string shown;
    for (char c : text) {
        if (c == '\n' && (shown.empty() || shown.back() != '\r'))
            shown += '\r';
        shown += c;
    }
    return shown;
}

std::string StoredLines(const std::string& text)
{
    std::string out;
    for (char c : text)
        if (c != '\r')
            out += c;
    return out;
}

int ValueOf(const CContentPage& page, const char* tag)
{
    const std::string* value = page.m_Record.Find(tag);
    return value ? std::atoi(value->c_str()) : 0;
}

}  // namespace

// ---- "Content File for Scroll Pane"

CScrollPaneImageDlg::CScrollPaneImageDlg(std::string fileName, CZevDoc* doc, ui::CWnd* parent)
    : CDialog(IDD_SCROLL_PANE_FILE, parent), m_FileName(std::move(fileName)), m_pDoc(doc)
{
    OnNotifyCode(IDC_SPF_FILE, platform::EN_CHANGE, [this] { m_FileName = GetDlgItemText(IDC_SPF_FILE); });
    OnCommandId(IDC_SPF_BROWSE, [this] { OnBrowse(); });
}

bool CScrollPaneImageDlg::OnInitDialog()
{
    const bool result = CDialog::OnInitDialog();
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_SPF_BROWSE), platform::LoadString(IDS_SELECT_IMAGE));
        m_ToolTip.Activate(true);
    }
    return result;
}

void CScrollPaneImageDlg::DoDataExchange(ui::CDataExchange* dx) { ui::DDX_Text(dx, IDC_SPF_FILE, m_FileName); }

bool CScrollPaneImageDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

void CScrollPaneImageDlg::OnBrowse()
{
    CImportImageDlg dialog(platform::LoadString(IDS_SCROLL_PANE_IMAGE_TITLE), true, "", "",
                           CImportDlg::OFN_EXPLORER | CImportDlg::OFN_HIDEREADONLY | ui::CFileDialog::OFN_PATHMUSTEXIST,
                           platform::LoadString(IDS_SCROLL_PANE_IMAGE_FILTER), m_hWnd);
    dialog.m_Title = dialog.m_strTitle;
    if (dialog.DoModal() != platform::IDOK)
        return;
    const std::filesystem::path chosen = platform::MapPath(dialog.GetPathName());
    // The pane names its file alone, so the test movie plays beside it; the
    // document's own folder stays, or its other files would be sought there.
    if (m_pDoc)
        m_pDoc->m_Settings.m_WorkingFolder = platform::StoredFolderOf(chosen.parent_path());
    m_FileName = dialog.GetFileName();
    SetDlgItemText(IDC_SPF_FILE, m_FileName);
}

// ---- "Content" and "Content Pane"

CSetContentDlg::CSetContentDlg(platform::UINT templateId, int applyTransition, int transition, int duration, int source,
                               std::string content, int html, int swfWidth, int swfHeight, CZevDoc* doc,
                               ui::CWnd* parent)
    : CDialog(templateId, parent),
      m_nSwfWidth(swfWidth),
      m_nSwfHeight(swfHeight),
      m_Content(std::move(content)),
      m_nTransition(transition),
      m_bApplyTransition(applyTransition),
      m_bHtml(html),
      m_nDuration(duration),
      m_nSource(source),
      m_pDoc(doc)
{
    OnCommandId(IDC_SC_SOURCE_FILE, [this] { SetSource(kFile); });
    OnCommandId(IDC_SC_SOURCE_LINK, [this] { SetSource(kLinkName); });
    OnCommandId(IDC_SC_SOURCE_TEXT, [this] { SetSource(kText); });
    OnCommandId(IDC_SC_BROWSE, [this] { OnBrowse(); });
    OnCommandId(IDC_SC_TRANSITION_ON, [this] {
        m_bApplyTransition = !m_bApplyTransition;
        EnableTransitionLists();
    });
    OnCommandId(IDC_SC_HTML, [this] { m_bHtml = !m_bHtml; });
    OnCommandId(IDC_SC_HELP, [] { ui::UiHost().ShowContextHelp(IDS_SET_CONTENT_HELP); });
}

std::vector<std::string> CSetContentDlg::LinkNames(const CZevDoc& doc, int* clipCount)
{
    std::vector<std::string> names;
    std::string name;
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        if (const CLibMovieClip* entry = doc.GetLibMovieClip(i); entry && IsExportedClip(doc, *entry, name))
            names.push_back(name);
    if (clipCount)
        *clipCount = static_cast<int>(names.size());
    for (int i = 0; i < doc.GetLibBitmapCount(); ++i)
        if (const CLibBitmap* entry = doc.GetLibBitmap(i); entry && IsExportedBitmap(doc, *entry, name))
            names.push_back(name);
    return names;
}

bool CSetContentDlg::OnInitDialog()
{
    if (m_nSource == kText)
        m_Text = ShownLines(m_Content);
    else if (m_nSource == kFile)
        m_FileName = m_Content;
    CDialog::OnInitDialog();
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_SC_HELP), ui::Glyph::Help);
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_SC_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.AddTool(GetDlgItem(IDC_SC_BROWSE), platform::LoadString(IDS_SELECT_PATH));
        m_ToolTip.Activate(true);
    }
    const platform::HWND transitions = platform::GetDlgItem(m_hWnd, IDC_SC_TRANSITION);
    for (const unsigned id : {IDS_TRANSITION_CROSS_FADE, IDS_TRANSITION_DISSOLVE, IDS_TRANSITION_LEFT_TO_RIGHT,
                              IDS_TRANSITION_TOP_TO_BOTTOM}) {
        const std::string text = platform::LoadString(id);
        platform::SendMessage(transitions, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text.c_str()));
    }
    platform::SendMessage(transitions, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(m_nTransition), 0);
    const platform::HWND durations = platform::GetDlgItem(m_hWnd, IDC_SC_DURATION);
    for (const char* text : {"1", "2", "3", "4", "5"})
        platform::SendMessage(durations, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text));
    platform::SendMessage(durations, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(m_nDuration), 0);

    const platform::HWND links = platform::GetDlgItem(m_hWnd, IDC_SC_LINK);
    const std::vector<std::string> names = m_pDoc ? LinkNames(*m_pDoc) : std::vector<std::string>();
    for (const std::string& name : names)
        platform::SendMessage(links, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(name.c_str()));
    if (m_nSource == kLinkName) {
        const auto found = std::find(names.begin(), names.end(), m_Content);
        if (found != names.end())
            platform::SendMessage(links, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(found - names.begin()), 0);
    }
    for (const int id : {IDC_SC_SOURCE_FILE, IDC_SC_SOURCE_LINK, IDC_SC_SOURCE_TEXT})
        platform::SendMessage(platform::GetDlgItem(m_hWnd, id), platform::BM_SETCHECK,
                              id - IDC_SC_SOURCE_FILE == m_nSource ? platform::BST_CHECKED : platform::BST_UNCHECKED, 0);
    EnableForSource();
    EnableTransitionLists();
    return true;
}

void CSetContentDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_Text(dx, IDC_SC_TEXT, m_Text);
    ui::DDX_Text(dx, IDC_SC_FILE, m_FileName);
    ui::DDX_Check(dx, IDC_SC_TRANSITION_ON, m_bApplyTransition);
    ui::DDX_Check(dx, IDC_SC_HTML, m_bHtml);
    ui::DDX_CBIndex(dx, IDC_SC_TRANSITION, m_nTransition);
    ui::DDX_CBIndex(dx, IDC_SC_DURATION, m_nDuration);
}

void CSetContentDlg::SetSource(int source)
{
    m_nSource = source;
    EnableForSource();
}

void CSetContentDlg::EnableForSource()
{
    // The pane's form hides the link list for good.
    const bool links = GetTemplateId() != IDD_SET_CONTENT_PANE;
    const auto enable = [this](int id, bool on) { platform::EnableWindow(platform::GetDlgItem(m_hWnd, id), on); };
    enable(IDC_SC_BROWSE, m_nSource == kFile);
    enable(IDC_SC_LINK, links && m_nSource == kLinkName);
    enable(IDC_SC_TEXT, m_nSource == kText);
    enable(IDC_SC_HTML, m_nSource == kText);
}

void CSetContentDlg::EnableTransitionLists()
{
    const bool on = m_bApplyTransition && GetTemplateId() != IDD_SET_CONTENT_PANE;
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_SC_TRANSITION), on);
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_SC_DURATION), on);
}

void CSetContentDlg::TakeFile(const std::string& path)
{
    const std::filesystem::path chosen = platform::MapPath(path);
    m_FileName = chosen.filename().string();
    // As the scroll pane's file: the test movie plays beside it.
    if (m_pDoc)
        m_pDoc->m_Settings.m_WorkingFolder = platform::StoredFolderOf(chosen.parent_path());
    m_nSwfWidth = m_nSwfHeight = 0;
    if (LowerExtension(m_FileName) == ".swf" && m_pDoc) {
        const std::string folder = m_pDoc->GetDocFolder();
        swfimport::CSwfAsObjectDetails details(*m_pDoc);
        if (details.ImportFile(path)) {
            m_nSwfWidth = details.m_Width;
            m_nSwfHeight = details.m_Height;
        }
        m_pDoc->SetDocFolder(folder);
    }
    SetDlgItemText(IDC_SC_FILE, m_FileName);
}

void CSetContentDlg::OnBrowse()
{
    ui::CFileDialog dialog(true, "", "", ui::CFileDialog::OFN_PATHMUSTEXIST, platform::LoadString(IDS_CONTENT_FILTER),
                           m_hWnd);
    if (dialog.DoModal() == platform::IDOK)
        TakeFile(dialog.GetPathName());
}

void CSetContentDlg::OnOK()
{
    if (!UpdateData(true))
        return;
    if (m_nSource == kFile)
        m_Content = m_FileName;
    else if (m_nSource == kLinkName)
        m_Content = platform::GetWindowText(platform::GetDlgItem(m_hWnd, IDC_SC_LINK));
    else
        m_Content = m_Text;
    EndDialog(platform::IDOK);
}

bool CSetContentDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

int ContentKindFor(const CZevDoc& doc, int source, const std::string& content, int html, int kind)
{
    if (source == CSetContentDlg::kText)
        return html ? 1 : 0;
    if (source == CSetContentDlg::kFile) {
        const std::string ext = LowerExtension(content);
        if (ext == ".txt")
            return 2;
        if (ext == ".html" || ext == ".htm")
            return 3;
        if (ext == ".swf" || ext == ".gif" || ext == ".png" || ext == ".jpg")
            return 4;
        return kind;
    }
    int clips = 0;
    const std::vector<std::string> names = CSetContentDlg::LinkNames(doc, &clips);
    // A picture of the name is what the page shows, even where a clip has it too.
    const auto pictures = names.begin() + clips;
    if (std::find(pictures, names.end(), content) != names.end())
        return 6;
    return std::find(names.begin(), pictures, content) != pictures ? 5 : kind;
}

bool EditContentPageSource(CContentPage& page, CZevDoc& doc, bool as3, ui::CWnd* parent)
{
    const int kind = page.GetKind();
    const int source = kind <= 1 ? CSetContentDlg::kText : kind <= 4 ? CSetContentDlg::kFile : CSetContentDlg::kLinkName;
    const std::string* duration = page.m_Record.Find("$du$");
    const int durationIndex = static_cast<int>(std::trunc(duration ? std::atof(duration->c_str()) : 0.0)) - 1;
    std::string text = page.GetText();
    CSetContentDlg dialog(as3 ? IDD_SET_CONTENT_PANE : IDD_SET_CONTENT, ValueOf(page, "$bt$") ? 1 : 0,
                          ValueOf(page, "$nt$"), durationIndex, source, text, kind == 1 ? 1 : 0, ValueOf(page, "$wd$"),
                          ValueOf(page, "$ht$"), &doc, parent);
    if (dialog.DoModal() != platform::IDOK)
        return false;
    page.m_Record.Assign("$bt$", dialog.m_bApplyTransition ? "1" : "0");
    page.m_Record.Assign("$nt$", std::to_string(std::max(dialog.m_nTransition, 0)));
    page.m_Record.Assign("$du$", std::to_string(std::max(dialog.m_nDuration, 0) + 1));
    page.m_Record.Assign("$wd$", std::to_string(dialog.m_nSwfWidth));
    page.m_Record.Assign("$ht$", std::to_string(dialog.m_nSwfHeight));
    const int newKind = ContentKindFor(doc, dialog.m_nSource, dialog.m_Content, dialog.m_bHtml, kind);
    page.SetKindAndText(newKind, StoredLines(dialog.m_Content));
    return true;
}
