/*
 * Carries the parameters of frame actions between plain members and dialog controls. A dialog
 * keeps its constructor arguments in public members; DoDataExchange writes them to the controls
 * when the dialog opens and reads them back on OK, with m_bSaveAndValidate telling the direction.
 * Combo lists are filled in OnInitDialog, and where the exchange itself picks a combo entry the
 * list has to be filled before the base OnInitDialog runs the first exchange. The dynamic text
 * dialog goes another way: its object and variable follow the list through a selection handler and
 * never pass through the exchange.
 */
#include "actions/FrameActionDialogs.h"

#include <algorithm>
#include <vector>

#include "actiondialogs.h"
#include "model/DocumentHost.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/ShapeText.h"
#include "platform/Ascii.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "ui/ButtonGlyphs.h"
#include "ui/DataChecks.h"
#include "ui/UiHost.h"

namespace actions {

namespace {

constexpr int kHelpTip = 2793;  // "Help"

// Appends the items in the order given. The message is sent, not posted, so each string only has
// to live for the duration of its call.
void AddItems(platform::HWND combo, const std::vector<std::string>& items)
{
    for (const std::string& item : items)
        platform::SendMessage(combo, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(item.c_str()));
}

// Shows `text` in an editable combo: the first entry that begins with it,
// letter case aside, is chosen; with none the text stands as typed.
void ShowComboText(platform::HWND combo, const std::string& text)
{
    // The entries are read back from the control, not from the vector that filled it, so the index
    // found below fits the combo's own order even if the combo sorts.
    const std::vector<std::string> items = platform::GetListItems(combo);
    const std::string wanted = platform::AsciiLower(text);
    // A prefix match: "_B" finds "_blank". An empty text is a prefix of every string, so it takes
    // whatever entry comes first.
    const auto found = std::find_if(items.begin(), items.end(), [&](const std::string& item) {
        return platform::AsciiLower(item).starts_with(wanted);
    });
    // The text is set without touching the selection, so a window name of the user's own survives
    // reopening the dialog.
    if (found == items.end()) {
        platform::SetWindowText(combo, text);
        return;
    }
    platform::SendMessage(combo, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(found - items.begin()));
    // The edit part gets the entry's full spelling, so a stored "_s" shows as "_self" and is read
    // back that way on OK.
    platform::SetWindowText(combo, *found);
}

// The targets a link or a form answer may open in.
const std::vector<std::string> kWindows = {"", "_self", "_blank", "_parent", "_top"};

}  // namespace

// The page number is captured by value because the handler runs long after the constructor has
// returned.
CHelpedDialog::CHelpedDialog(platform::UINT templateId, int helpPage, ui::CWnd* parent)
    : CDialog(templateId, parent)
{
    OnCommandId(IDC_ACTION_HELP, [helpPage] { ui::UiHost().ShowContextHelp(helpPage); });
}

bool CHelpedDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The help button shows the help picture, as every dialog's does.
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_ACTION_HELP), ui::Glyph::Help);
    // The tip is optional: if the control can't be created the dialog still opens. The tool is
    // added only when the template has a help button, as a caller may pass a template of its own.
    if (m_ToolTip.Create(this)) {
        if (platform::GetDlgItem(m_hWnd, IDC_ACTION_HELP))
            m_ToolTip.AddTool(GetDlgItem(IDC_ACTION_HELP), platform::LoadString(kHelpTip));
        m_ToolTip.Activate(true);
    }
    return true;
}

// The tip window needs to see mouse messages bound for the child controls, and they pass through
// here before being dispatched. The relay comes first because the base may consume the message.
bool CHelpedDialog::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

// ---- QuickTime movie

CDefineMovieDlg::CDefineMovieDlg(std::string url, int layer, ui::CWnd* parent)
    : CDialog(IDD_DEFINE_MOVIE, parent), m_strUrl(std::move(url)), m_nLayer(layer)
{
}

// Both directions go through the same calls. The length cut works only on the way out, so a longer
// URL is shown whole and shortened to 511 on OK.
void CDefineMovieDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_ACTION_URL, m_strUrl);
    constexpr size_t kUrlLimit = 511;
    if (dx->m_bSaveAndValidate && m_strUrl.size() > kUrlLimit)
        m_strUrl.resize(kUrlLimit);
    // The radio group as the index of its checked button, -1 for none.
    int top = m_nLayer == 0, bottom = m_nLayer == 1;
    // The two flags serve as input and output. Opening with layer 1 gives top 0 and bottom 1, and
    // layer -1 leaves both buttons clear; on OK the calls overwrite the flags from the buttons and
    // the layer is worked out again, top being asked first.
    ui::DDX_Check(dx, IDC_ACTION_LAYER_TOP, top);
    ui::DDX_Check(dx, IDC_ACTION_LAYER_BOTTOM, bottom);
    if (dx->m_bSaveAndValidate)
        m_nLayer = top ? 0 : bottom ? 1 : -1;
}

// ---- FS command

CFSCommandDlg::CFSCommandDlg(std::string command, std::string arguments, ui::CWnd* parent)
    : CDialog(IDD_FS_COMMAND, parent), m_strCommand(std::move(command)), m_strArguments(std::move(arguments))
{
}

// A limit of 0 replaces the default of 1023 and switches off the cut at the end of DoDataExchange.
// This form is created without a parent.
CFSCommandDlg::CFSCommandDlg(platform::UINT templateId, std::string command, std::string arguments)
    : CDialog(templateId, nullptr), m_strCommand(std::move(command)), m_strArguments(std::move(arguments)),
      m_nLimit(0)
{
}

// The prefix goes into the member itself before the exchange, so pressing OK without typing
// returns the prefix and not an empty command.
void CFSCommandDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // An empty command starts from the prefix the player answers to.
    if (!dx->m_bSaveAndValidate && m_strCommand.empty())
        m_strCommand = "FScommand:";
    ui::DDX_Text(dx, IDC_ACTION_COMMAND, m_strCommand);
    ui::DDX_Text(dx, IDC_ACTION_ARGUMENTS, m_strArguments);
    // Both fields are cut separately: with the limit at 1023, a command of 1100 characters comes
    // back as its first 1023 while a short argument is untouched.
    if (dx->m_bSaveAndValidate && m_nLimit > 0)
        for (std::string* field : {&m_strCommand, &m_strArguments})
            if (field->size() > m_nLimit)
                field->resize(m_nLimit);
}

// ---- load and unload a movie, load variables

CLoadMovieDlg::CLoadMovieDlg(std::string url, int level, ui::CWnd* parent, platform::UINT templateId)
    : CHelpedDialog(templateId ? templateId : IDD_LOAD_MOVIE, IDS_LOAD_MOVIE_HELP, parent), m_strUrl(std::move(url)), m_nLevel(level)
{
}

// The level is read and checked before the URL. A level such as 101 sets m_bFailed, and the URL is
// then skipped, so m_strUrl keeps its earlier value while the user corrects the number.
void CLoadMovieDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CHelpedDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_ACTION_LEVEL, m_nLevel);
    // The check follows the exchange of the same member so that it tests the number just read; 0
    // and 100 are both accepted.
    ui::DDV_MinMaxInt(dx, m_nLevel, 0, 100);
    if (!dx->m_bFailed)
        ui::DDX_Text(dx, IDC_ACTION_MOVIE_URL, m_strUrl);
}

// A templateId of 0 selects the plain form. Any other template must hold an IDC_ACTION_LEVEL
// control, because the exchange finds the field by that id.
CUnloadMovieDlg::CUnloadMovieDlg(int level, ui::CWnd* parent, platform::UINT templateId)
    : CDialog(templateId ? templateId : IDD_UNLOAD_MOVIE, parent), m_nLevel(level)
{
}

void CUnloadMovieDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_ACTION_LEVEL, m_nLevel);
    ui::DDV_MinMaxInt(dx, m_nLevel, 0, 100);
}

CLoadVariablesDlg::CLoadVariablesDlg(std::string file, ui::CWnd* parent, platform::UINT templateId)
    : CHelpedDialog(templateId ? templateId : IDD_LOAD_VARIABLES, IDS_LOAD_DYNAMIC_TEXT_HELP, parent), m_strFile(std::move(file))
{
}

// The file name passes through as typed, with no length limit or check for an empty field here.
void CLoadVariablesDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CHelpedDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_ACTION_URL, m_strFile);
}

// ---- send variables

CSendVariablesDlg::CSendVariablesDlg(std::string url, std::string window, int method, ui::CWnd* parent,
                                     platform::UINT templateId)
    : CDialog(templateId ? templateId : IDD_SEND_VARIABLES, parent), m_strUrl(std::move(url)), m_strWindow(std::move(window)), m_nMethod(method)
{
    // Keeps m_nMethod in step with the list while the dialog is open. The entry index is the
    // stored value, and the exchange on OK reads the same index again.
    OnNotifyCode(IDC_ACTION_METHOD, platform::CBN_SELCHANGE, [this] {
        m_nMethod = static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_ACTION_METHOD), platform::CB_GETCURSEL));
    });
}

void CSendVariablesDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_CBIndex(dx, IDC_ACTION_METHOD, m_nMethod);
    ui::DDX_Text(dx, IDC_ACTION_SEND_URL, m_strUrl);
    // The window name needs two paths: reading takes the plain text of the combo, while showing
    // has to look for a matching entry first.
    if (dx->m_bSaveAndValidate) {
        ui::DDX_Text(dx, IDC_ACTION_WINDOW, m_strWindow);
        ui::DDV_MaxChars(dx, m_strWindow, 500);
    } else {
        ShowComboText(dx->PrepareCtrl(IDC_ACTION_WINDOW), m_strWindow);
        ui::DDV_MaxChars(dx, m_strWindow, 500);
    }
}

// Both lists are filled before the base call, which runs the first exchange. In the other order
// DDX_CBIndex would have no entry to select and ShowComboText would find nothing to match.
bool CSendVariablesDlg::OnInitDialog()
{
    AddItems(platform::GetDlgItem(m_hWnd, IDC_ACTION_WINDOW), kWindows);
    // The order of these entries gives m_nMethod its meaning, 0 for POST and 1 for GET, so it
    // can't change without changing stored actions.
    AddItems(platform::GetDlgItem(m_hWnd, IDC_ACTION_METHOD), {"POST", "GET"});
    CDialog::OnInitDialog();
    return true;
}

// ---- set dynamic text

CSetDynamicTextDlg::CSetDynamicTextDlg(std::string text, std::string object, ui::CWnd* parent,
                                       platform::UINT templateId)
    : CDialog(templateId ? templateId : IDD_SET_DYNAMIC_TEXT, parent), m_strText(std::move(text)), m_strObject(std::move(object))
{
    // A new choice updates the object name first and then looks up its variable, since
    // TakeVariableName searches by m_strObject. With no valid selection the name stays as it was.
    OnNotifyCode(IDC_ACTION_TEXT_OBJECT, platform::CBN_SELCHANGE, [this] {
        const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_ACTION_TEXT_OBJECT);
        const std::vector<std::string> names = platform::GetListItems(list);
        const int chosen = platform::GetListSelection(list);
        if (chosen >= 0 && chosen < static_cast<int>(names.size()))
            m_strObject = names[static_cast<std::size_t>(chosen)];
        TakeVariableName();
    });
}

// Only the text is exchanged here. The object and its variable are already up to date, set by
// OnInitDialog and by the selection handler.
void CSetDynamicTextDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_ACTION_TEXT, m_strText);
    ui::DDV_MaxChars(dx, m_strText, 5000);
}

// The variable of the current movie's text field named as the object; the
// last such field counts, and none leaves it as it is.
void CSetDynamicTextDlg::TakeVariableName()
{
    const CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    if (!movie)
        return;
    for (int i = 0; i < movie->GetShapeParentCount(); ++i) {
        const CShapeParent* shape = movie->GetShapeParent(i);
        if (!shape || !shape->IsTextField())
            continue;
        std::string name;
        shape->GetName(name);
        // The name must match exactly, letter case included. The cast guards the access to
        // m_VariableName, which belongs to CTextField and not to the shape base class.
        if (const auto* field = dynamic_cast<const CTextField*>(shape); field && name == m_strObject)
            m_strVariable = field->m_VariableName;
    }
}

// The base call can come first here, because the exchange doesn't use the list. Names that differ
// only in case keep the movie's order, and equal names each get an entry.
bool CSetDynamicTextDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    std::vector<std::string> names;
    if (const CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
        for (int i = 0; i < movie->GetShapeParentCount(); ++i)
            if (const CShapeParent* shape = movie->GetShapeParent(i); shape && shape->IsTextField()) {
                std::string name;
                shape->GetName(name);
                names.push_back(name);
            }
    // The list shows the names sorted, letter case aside.
    std::stable_sort(names.begin(), names.end(),
                     [](const std::string& a, const std::string& b) { return platform::AsciiLower(a) < platform::AsciiLower(b); });
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_ACTION_TEXT_OBJECT);
    AddItems(list, names);
    int chosen = -1;
    // An empty object adopts the first sorted name at once, so OK without a choice returns what
    // the list shows. A given name is looked up exactly: with names "b" and "A" the list reads
    // "A", "b", and object "b" selects entry 1.
    if (m_strObject.empty() && !names.empty()) {
        chosen = 0;
        m_strObject = names.front();
    } else if (const auto found = std::find(names.begin(), names.end(), m_strObject); found != names.end()) {
        chosen = static_cast<int>(found - names.begin());
    }
    // An index of -1 clears the selection. That happens when the movie lacks the given name, which
    // then stays in m_strObject.
    platform::SendMessage(list, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(chosen));
    // Runs last because it needs the final m_strObject.
    TakeVariableName();
    return true;
}

// ---- get URL

namespace {

// A link holds at most 511 characters: the field takes no more, and a
// longer link given to the dialog comes back cut to that length.
constexpr std::size_t kMaxUrl = 511;

// EM_LIMITTEXT restrains only what the user types, not text set by the program. A long link put
// into the field therefore gets past it, and the cut on the way out is still needed.
void ExchangeUrl(ui::CDataExchange* dx, std::string& url)
{
    const platform::HWND edit = dx->PrepareCtrl(IDC_ACTION_URL);
    if (!dx->m_bSaveAndValidate)
        platform::SendMessage(edit, platform::EM_LIMITTEXT, static_cast<platform::WPARAM>(kMaxUrl));
    ui::DDX_Text(dx, IDC_ACTION_URL, url);
    if (dx->m_bSaveAndValidate && url.size() > kMaxUrl)
        url.resize(kMaxUrl);
}

}  // namespace

CGetURLDlg::CGetURLDlg(std::string url, std::string window, ui::CWnd* parent, platform::UINT templateId)
    : CHelpedDialog(templateId ? templateId : IDD_GET_URL, IDS_GET_URL_HELP, parent), m_strUrl(std::move(url)), m_strWindow(std::move(window))
{
}

// The window is exchanged before the link. If its length check fails, the link is not read and
// m_strUrl keeps its earlier value.
void CGetURLDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CHelpedDialog::DoDataExchange(dx);
    if (dx->m_bSaveAndValidate)
        ui::DDX_Text(dx, IDC_ACTION_WINDOW, m_strWindow);
    else
        ShowComboText(dx->PrepareCtrl(IDC_ACTION_WINDOW), m_strWindow);
    ui::DDV_MaxChars(dx, m_strWindow, 500);
    if (!dx->m_bFailed)
        ExchangeUrl(dx, m_strUrl);
}

// The entries go in before the base call for ShowComboText's sake, as it searches them during the
// first exchange.
bool CGetURLDlg::OnInitDialog()
{
    // The list as the template's sorted combo shows it.
    AddItems(platform::GetDlgItem(m_hWnd, IDC_ACTION_WINDOW), {"", "_blank", "_parent", "_self", "_top"});
    return CHelpedDialog::OnInitDialog();
}

CGetUrlMobileBtn::CGetUrlMobileBtn(std::string url, ui::CWnd* parent)
    : CDialog(IDD_GET_URL_ONLY, parent), m_strUrl(std::move(url))
{
}

void CGetUrlMobileBtn::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ExchangeUrl(dx, m_strUrl);
}

}  // namespace actions
