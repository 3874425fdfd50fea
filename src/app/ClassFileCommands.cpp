/*
 * Fills the shared class paths dialog and hooks the class commands to the main window's command
 * and update handlers. Each command needs an open document and a stopped player, ends the current
 * operation, and then goes through EnsureAs3ForClasses, so a refused switch to ActionScript 3
 * stops it before its dialog opens. The paths dialog writes folders and search orders straight
 * into the application object, which leaves closing with nothing to commit. Its m_nSelected serves
 * both as the list box row and as the index into the application's folders, so the two must stay
 * in the same order.
 */
#include "app/ClassFileCommands.h"

#include <algorithm>
#include <string>

#include "actions/ScriptEditorDlg.h"
#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "classpaths.h"
#include "common/TextFile.h"
#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "scripteditor.h"
#include "ui/dialogs/ContextHelpDlg.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/dialogs/FolderChoosers.h"
#include "ui/dialogs/SmallDialogs.h"
#include "resource.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"

namespace {

constexpr platform::UINT kNewClass = 33247;
constexpr platform::UINT kOpenClass = 33248;
constexpr platform::UINT kDocumentClass = 33260;
constexpr platform::UINT kRootPathsForClasses = 33251;

// Strips blanks, tabs and line ends from both ends and keeps those inside. For "  Main " the first
// kept character is at 2 and the last at 5, so 5 - 2 + 1 = 4 characters are taken.
std::string Trimmed(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t\r\n");
    // Text of blanks alone gives an empty string; without this test substr would be called with
    // npos and throw.
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

}  // namespace

// The two orders start as copies of the application's values; the data exchange shows them in the
// combo boxes.
CSharedClassPathsDlg::CSharedClassPathsDlg(CZevApp& app, ui::CWnd* parent)
    : CDialog(IDD_SHARED_CLASS_PATHS, parent), m_nCoreOrder(app.m_nCoreClassesOrder),
      m_nProjectOrder(app.m_nProjectFolderOrder), m_App(app)
{
    OnCommandId(IDC_SCP_HELP, [] { ui::UiHost().ShowContextHelp(IDS_SCP_HELP); });
}

void CSharedClassPathsDlg::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_CBIndex(dx, IDC_SCP_PROJECT_ORDER, m_nProjectOrder);
    ui::DDX_CBIndex(dx, IDC_SCP_CORE_ORDER, m_nCoreOrder);
}

bool CSharedClassPathsDlg::OnInitDialog()
{
    const std::pair<int, ui::Glyph> pictures[] = {{IDC_SCP_ADD, ui::Glyph::Add}, {IDC_SCP_REMOVE, ui::Glyph::Delete},
        {IDC_SCP_UP, ui::Glyph::Up}, {IDC_SCP_DOWN, ui::Glyph::Down}, {IDC_SCP_HELP, ui::Glyph::Help}};
    for (const auto& [id, glyph] : pictures)
        ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, id), glyph);
    // Tips are optional: if the tooltip window cannot be created, the dialog still works without
    // them.
    if (m_ToolTip.Create(this)) {
        const std::pair<int, platform::UINT> tips[] = {{IDC_SCP_ADD, IDS_SCP_ADD_TIP}, {IDC_SCP_REMOVE, IDS_SCP_DELETE_TIP},
            {IDC_SCP_UP, IDS_SCP_UP_TIP}, {IDC_SCP_DOWN, IDS_SCP_DOWN_TIP}, {IDC_SCP_HELP, IDS_IMPORT_SWF_HELP}};
        for (const auto& [id, tip] : tips)
            m_ToolTip.AddTool(GetDlgItem(id), platform::LoadString(tip));
        m_ToolTip.Activate(true);
    }
    // The combo boxes need their entries before the exchange can select an index in them, so they
    // are filled ahead of the base class call below. The entry's position is the stored order
    // itself: 0 searches first, 1 last and 2 not at all, so these strings cannot be rearranged on
    // their own.
    for (int id : {IDC_SCP_PROJECT_ORDER, IDC_SCP_CORE_ORDER}) {
        const platform::HWND combo = platform::GetDlgItem(m_hWnd, id);
        for (platform::UINT text : {IDS_SCP_SEARCH_FIRST, IDS_SCP_SEARCH_LAST, IDS_SCP_DONT_SEARCH})
            platform::SendMessage(combo, platform::CB_ADDSTRING, 0,
                                  reinterpret_cast<platform::LPARAM>(platform::LoadString(text).c_str()));
    }
    // The program's interface font: the message face at the user's size.
    const int height = -(m_App.Settings().nFontSize * platform::GetScreenDpi() + 36) / 72;
    // Adding 36, half of 72, rounds the point size to the nearest pixel: size 10 at 96 dpi gives
    // 996 / 72, cut to 13. The negative sign asks for character height rather than cell height.
    // The font is a member because the list box uses it without owning it.
    if (m_ListFont.CreateFont(height, 500, false, false, m_App.MessageFace()))
        platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_SCP_LIST), platform::WM_SETFONT,
                              reinterpret_cast<platform::WPARAM>(static_cast<platform::HFONT>(m_ListFont)), 0);
    const bool result = CDialog::OnInitDialog();
    // With no folders m_nSelected keeps its initial -1, and FillList then shows no selection.
    if (m_App.GetSharedClassPathCount() > 0)
        m_nSelected = 0;
    FillList();
    return result;
}

// Rebuilds the rows from the application's folders, so row i is folder i. A selection of -1 clears
// the highlight, and the button states are worked out again at the end.
void CSharedClassPathsDlg::FillList()
{
    const platform::HWND list = platform::GetDlgItem(m_hWnd, IDC_SCP_LIST);
    platform::SendMessage(list, platform::LB_RESETCONTENT, 0, 0);
    for (int i = 0; i < m_App.GetSharedClassPathCount(); ++i)
        platform::SendMessage(list, platform::LB_ADDSTRING, 0,
                              reinterpret_cast<platform::LPARAM>(m_App.GetSharedClassPath(i).c_str()));
    platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(m_nSelected), 0);
    UpdateDialogControls(this, false);
}

void CSharedClassPathsDlg::Select(int index)
{
    m_nSelected = index;
    FillList();
}

void CSharedClassPathsDlg::OnAdd()
{
    std::string folder;
    if (m_ChooseFolder) {
        folder = m_ChooseFolder();
    } else {
        // The caption stays in a named string because the chooser is given only a pointer to its
        // characters.
        const std::string caption = platform::LoadString(IDS_SELECT_FOLDER);
        CPathDialog chooser(caption.c_str(), "", "", this);
        if (chooser.DoModal() == platform::IDOK)
            folder = chooser.GetPathName();
    }
    // An empty folder means the user backed out, and nothing changes.
    if (folder.empty())
        return;
    m_App.AddSharedClassPath(folder);
    const auto at = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_SCP_LIST), platform::LB_ADDSTRING, 0,
                                          reinterpret_cast<platform::LPARAM>(folder.c_str()));
    // The new row becomes the selection; a negative answer from the list box is an error and is
    // stored as -1, no selection.
    m_nSelected = at < 0 ? -1 : static_cast<int>(at);
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_SCP_LIST), platform::LB_SETCURSEL,
                          static_cast<platform::WPARAM>(m_nSelected), 0);
    UpdateDialogControls(this, false);
}

void CSharedClassPathsDlg::OnDelete()
{
    // Guards the index passed to the application, since -1 stands for no selection.
    if (m_nSelected < 0 || m_App.GetSharedClassPathCount() == 0)
        return;
    m_App.RemoveSharedClassPath(m_nSelected);
    // The folder above takes the selection; none when the first went.
    Select(m_nSelected - 1);
}

// Swaps the chosen folder with its neighbour, by being -1 for up and 1 for down. The selection
// follows the folder. With three folders and row 2 chosen, moving down gives 3, which is out of
// range and does nothing.
void CSharedClassPathsDlg::Move(int by)
{
    const int to = m_nSelected + by;
    if (m_nSelected < 0 || to < 0 || to >= m_App.GetSharedClassPathCount())
        return;
    m_App.SwapSharedClassPaths(m_nSelected, to);
    Select(to);
}

bool CSharedClassPathsDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    const int id = platform::LOWORD(wParam), code = platform::HIWORD(wParam);
    if (id == IDC_SCP_LIST && code == platform::LBN_SELCHANGE) {
        // The list box answers -1 when no row is selected, which matches this dialog's own mark
        // for none.
        m_nSelected = static_cast<int>(
            platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_SCP_LIST), platform::LB_GETCURSEL, 0, 0));
        UpdateDialogControls(this, false);
        return true;
    }
    // A new order holds at once, whatever happens to the dialog next.
    if ((id == IDC_SCP_PROJECT_ORDER || id == IDC_SCP_CORE_ORDER) && code == platform::CBN_SELCHANGE) {
        // Only the application's value changes here. The members m_nProjectOrder and m_nCoreOrder
        // catch up when OnCancel reads the controls.
        const int index = static_cast<int>(
            platform::SendMessage(platform::GetDlgItem(m_hWnd, id), platform::CB_GETCURSEL, 0, 0));
        (id == IDC_SCP_PROJECT_ORDER ? m_App.m_nProjectFolderOrder : m_App.m_nCoreClassesOrder) = index;
        return true;
    }
    return CDialog::OnCommand(wParam, lParam);
}

// Serves both the enabling of the four buttons and their clicks from one table, so the two cannot
// disagree. The states are computed afresh on each call from the current selection and folder
// count; other ids go to the base class.
bool CSharedClassPathsDlg::OnCmdMsg(platform::UINT id, int code, ui::CCmdUI* update)
{
    const int count = m_App.GetSharedClassPathCount();
    // The upper bound matters as well as -1, since the selection is kept apart from the folder
    // count.
    const bool chosen = m_nSelected >= 0 && m_nSelected < count;
    struct Command {
        platform::UINT id;
        bool enabled;
        std::function<void()> run;
    };
    const Command commands[] = {
        {IDC_SCP_ADD, true, [this] { OnAdd(); }},
        {IDC_SCP_REMOVE, chosen, [this] { OnDelete(); }},
        {IDC_SCP_UP, chosen && m_nSelected > 0, [this] { Move(-1); }},
        {IDC_SCP_DOWN, chosen && m_nSelected < count - 1, [this] { Move(1); }},
    };
    for (const Command& c : commands) {
        if (c.id != id)
            continue;
        if (code == ui::CN_UPDATE_COMMAND_UI && update) {
            update->Enable(c.enabled);
            return true;
        }
        if (code == ui::CN_COMMAND || code == static_cast<int>(platform::BN_CLICKED)) {
            // A click on a command that is not enabled is still taken as handled, but runs
            // nothing.
            if (c.enabled)
                c.run();
            return true;
        }
    }
    return CDialog::OnCmdMsg(id, code, update);
}

void CSharedClassPathsDlg::OnKickIdle() { UpdateDialogControls(this, false); }

// Reads both combo boxes into the members first, as the comparison below depends on them. Refusing
// to close does not take back an order already given to the application; it keeps the user here
// until the two differ.
void CSharedClassPathsDlg::OnCancel()
{
    if (!UpdateData(true))
        return;
    // Both "Don't search" is allowed; both first or both last is not.
    if (m_nCoreOrder == m_nProjectOrder && m_nCoreOrder != CClassPathSearch::DontSearch) {
        platform::AfxMessageBox(platform::LoadString(IDS_SCP_SAME_ORDERS), platform::MB_OK);
        return;
    }
    CDialog::OnCancel();
}

// The tooltip only watches the messages; handling stays with the base class.
bool CSharedClassPathsDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CDialog::PreTranslateMessage(msg);
}

// Answering yes sets the version to 9 and marks the document modified; answering no leaves both
// alone.
bool EnsureAs3ForClasses(CZevDoc& doc)
{
    if (doc.IsAS3())
        return true;
    const int answer = platform::AfxMessageBox(
        "In order to create or edit a class, the editor must be set for Action Script 3.0.\n\n"
        "Do you want the Flash export to be changed to version 9 with Action Script 3.0 capability?",
        platform::MB_YESNO | platform::MB_ICONQUESTION);
    if (answer != platform::IDYES)
        return false;
    doc.m_SwfVersion = 9;
    doc.SetModifiedFlag();
    return true;
}

// The handlers run long after this function has returned, so they hold the two local helpers by
// copy and the frame by reference. The frame must therefore outlive them.
void MapClassFileCommands(CMainFrame& frame)
{
    // The class editor writes the file itself: nothing comes back to the document.
    const auto editClass = [](CZevDoc& doc, std::string text, CMainFrame& parent) {
        actions::CPackageScriptEditorDlg editor(text, true, doc.IsSwfVersion10OrLater(), &parent);
        editor.DoModal();
    };
    // The document both class commands work on, once it takes classes.
    const auto classDocument = [&frame]() -> CZevDoc* {
        CZevDoc* doc = frame.GetZevDoc();
        if (!doc || frame.IsPlayerRunning())
            return nullptr;
        // The current operation is ended before the question is asked, so no unfinished edit is
        // open while the version changes or the class editor runs.
        frame.EndCurrentOperation(true, true);
        return EnsureAs3ForClasses(*doc) ? doc : nullptr;
    };
    frame.OnCommandId(kNewClass, [&frame, editClass, classDocument] {
        CZevDoc* doc = classDocument();
        if (!doc)
            return;
        AppSettings& settings = frame.GetApp().Settings();
        // The help page comes before the editor until the user ticks its box; the choice is kept
        // in the settings.
        if (!settings.bDontAskSaveClass) {
            CHelpWithContinue help(IDS_SAVE_CLASS_TITLE, IDS_SAVE_CLASS_HELP_PAGE, 175, 5, &frame);
            help.DoModal();
            settings.bDontAskSaveClass = help.m_bDontShowAgain;
        }
        // A new class starts from empty text.
        editClass(*doc, std::string(), frame);
    });
    frame.OnCommandId(kOpenClass, [&frame, editClass, classDocument] {
        CZevDoc* doc = classDocument();
        if (!doc)
            return;
        // The flags make the dialog accept only an existing path and file.
        ui::CFileDialog dialog(true, "as", {}, ui::CFileDialog::OFN_PATHMUSTEXIST | ui::CFileDialog::OFN_FILEMUSTEXIST,
                               platform::LoadString(IDS_CLASS_FILE_FILTER), frame.m_hWnd);
        if (dialog.DoModal() != platform::IDOK)
            return;
        std::string text;
        // A file that cannot be read says so and opens nothing.
        if (ReadTextFile(dialog.GetPathName(), text))
            editClass(*doc, std::move(text), frame);
    });
    // Both commands share one condition, the same that classDocument checks before it does
    // anything.
    for (platform::UINT id : {kNewClass, kOpenClass})
        frame.OnUpdateId(id, [&frame](ui::CCmdUI* ui) {
            ui->Enable(frame.GetZevDoc() != nullptr && !frame.IsPlayerRunning());
        });
    frame.OnCommandId(kDocumentClass, [&frame] {
        CZevDoc* doc = frame.GetZevDoc();
        if (!doc || !doc->GetMovie() || frame.IsPlayerRunning())
            return;
        frame.EndCurrentOperation(true, true);
        if (!EnsureAs3ForClasses(*doc))
            return;
        CZevMovie& main = *doc->GetMovie();
        CDocumentClass dialog(main.m_ClassName, &frame);
        if (dialog.DoModal() != platform::IDOK)
            return;
        const std::string name = Trimmed(dialog.m_strClassName);
        // The comparison uses the trimmed name, so typing " Main " over "Main" does not mark the
        // document modified. A blank entry trims to an empty string and clears a name that was
        // set.
        if (name == main.m_ClassName)
            return;
        main.m_ClassName = name;
        doc->SetModifiedFlag();
    });
    frame.OnUpdateId(kDocumentClass, [&frame](ui::CCmdUI* ui) {
        ui->Enable(frame.GetZevDoc() != nullptr && !frame.IsPlayerRunning());
    });
    // The folders belong to the application, yet the command still asks for an ActionScript 3
    // document.
    frame.OnCommandId(kRootPathsForClasses, [&frame] {
        CZevDoc* doc = frame.GetZevDoc();
        if (!doc || frame.IsPlayerRunning())
            return;
        frame.EndCurrentOperation(true, true);
        if (!EnsureAs3ForClasses(*doc))
            return;
        // The dialog changes the application's folders and orders itself.
        CSharedClassPathsDlg dialog(frame.GetApp(), &frame);
        dialog.DoModal();
    });
    frame.OnUpdateId(kRootPathsForClasses, [&frame](ui::CCmdUI* ui) {
        ui->Enable(frame.GetZevDoc() != nullptr && !frame.IsPlayerRunning());
    });
}
