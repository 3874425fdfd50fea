/*
 * Runs the script editing dialog and its class file variant. The text comes in through the
 * constructor as m_Script and moves into m_TextBuffer when the dialog is initialised; from then on
 * the buffer holds the live text, and ReadTextBack has to copy it out before a check or a save.
 * ValidateScript picks a compiler from the editor's kind, the dialect and the script's owner, and
 * leaves the outcome in m_bHasErrors. Editing buttons post their commands on to the edit control.
 * The class file variant closes with IDOK once the text is written under a fitting path.
 */
#include "actions/ScriptEditorDlg.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "actions/ScriptDictionary.h"
#include "actions/ScriptPrinting.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/action/Action.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/fonts/GlyphOutline.h"
#include "platform/ui/Controls.h"
#include "resource.h"
#include "script/as3/DeclarationNodes.h"
#include "script/as3/SymbolHolder.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ScriptDocument.h"
#include "scripteditor.h"
#include "ui/ButtonGlyphs.h"
#include "ui/Menu.h"
#include "ui/UiHost.h"
#include "ui/dialogs/FileDialog.h"

namespace actions {

using namespace platform;

namespace {

constexpr std::uintptr_t kFocusTimer = 1228;
constexpr UINT kContextHelpCommand = 1674;
constexpr UINT kSyntaxAssistanceCommand = 33197;
constexpr int kScriptEditorHelp = IDS_SCRIPT_EDITOR_HELP_PAGE;
constexpr int kPackageEditorHelp = IDS_PACKAGE_EDITOR_HELP_PAGE;
constexpr int kAS3Documentation = IDS_AS3_DOCUMENTATION_PAGE;
constexpr std::size_t kAppendLineLimit = 20480;
constexpr std::size_t kAppendFileLimit = 64u << 20;

struct Tool {
    int id;
    ui::Glyph glyph;
    int tip;
    bool disabledCell;  // greys while its command cannot run
};

const Tool kTools[] = {
    {IDC_SCRIPT_DICT, ui::Glyph::Dict, IDS_SCRIPT_ADD_SYNTAX_TIP, false},
    {IDC_SCRIPT_LIBRARY, ui::Glyph::Library, IDS_SCRIPT_LIBRARY_TIP, false},
    {IDC_SCRIPT_DOC, ui::Glyph::Doc, IDS_SCRIPT_DOC_TIP, false},
    {IDC_SCRIPT_TEST, ui::Glyph::Check, IDS_SCRIPT_CHECK_TIP, false},
    {IDC_SCRIPT_LINKS, ui::Glyph::Links, 0, false},
    {IDC_SCRIPT_OPEN, ui::Glyph::Open, IDS_SCRIPT_APPEND_TIP, false},
    {IDC_SCRIPT_SAVE, ui::Glyph::ToFile, IDS_SCRIPT_SAVE_TIP, false},
    {IDC_SCRIPT_PRINT, ui::Glyph::Print, IDS_SCRIPT_PRINT_TIP, false},
    {IDC_SCRIPT_CUT, ui::Glyph::Cut, IDS_CUT_TIP, true},
    {IDC_SCRIPT_COPY, ui::Glyph::Copy, IDS_COPY_TIP, true},
    {IDC_SCRIPT_PASTE, ui::Glyph::Paste, IDS_PASTE_TIP, true},
    {IDC_SCRIPT_UNDO, ui::Glyph::Undo, IDS_SCRIPT_UNDO_TIP, true},
    {IDC_SCRIPT_REDO, ui::Glyph::Redo, IDS_SCRIPT_REDO_TIP, true},
    {IDC_SCRIPT_FIND, ui::Glyph::Find, IDS_SCRIPT_FIND_TIP, true},
    {IDC_SCRIPT_AGAIN, ui::Glyph::FindAgain, IDS_SCRIPT_AGAIN_TIP, true},
    {IDC_SCRIPT_REPLACE, ui::Glyph::Replace, IDS_SCRIPT_REPLACE_TIP, true},
    {IDC_SCRIPT_HELP, ui::Glyph::Help, IDS_SCRIPT_HELP_TIP, false},
    {IDC_SCRIPT_NAV, ui::Glyph::Nav, IDS_SCRIPT_NAV_TIP, false},
};

// The filter of the string table in the file dialog's form: the Part's
// string names each pattern twice ("*.as|*.as|...").
std::string FileFilter() { return LoadString(IDS_SCRIPT_FILE_FILTER); }

}  // namespace

// Brings a file's text into the editor's form: '\r' is dropped, a tab becomes three spaces, and
// lines are joined with CR LF, with none after the last. "a\tb\r\nc\n" gives "a   b\r\nc".
std::string AppendedFileText(const std::string& bytes)
{
    std::string out;
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // The final line may lack its '\n' and then counts one byte less against kAppendLineLimit.
        // A line that ends in '\n' may hold 20478 bytes before it, since 20478 + 1 stays under
        // 20480, while 20479 + 1 does not. What was gathered before the long line is still
        // returned.
        const bool last = end == std::string::npos;
        if (last)
            end = bytes.size();
        // A line too long for the reading's buffer ends it there.
        if (end - start + (last ? 0 : 1) >= kAppendLineLimit)
            break;
        std::string line;
        for (std::size_t i = start; i < end; ++i) {
            if (bytes[i] == '\r')
                continue;
            if (bytes[i] == '\t')
                line += "   ";
            else
                line += bytes[i];
        }
        if (!out.empty())
            out += "\r\n";
        out += line;
        start = end + 1;
    }
    return out;
}

// `version10` outranks `as3`: the dialect index becomes 2, 1 or 0, the order in which OnInitDialog
// fills the list. `text` is used during construction alone; later edits are found in m_Script and
// don't flow back into it.
CScriptEditorDlg::CScriptEditorDlg(platform::UINT templateId, std::string& text, bool as3, bool version10,
                                   ui::CWnd* parent)
    : CResizingDialog(templateId, parent), m_nDialect(version10 ? 2 : as3 ? 1 : 0)
{
    SetControlInfo(IDC_SCRIPT_TEXT, RSZ_SIZE_X | RSZ_SIZE_Y);
    SetControlInfo(IDC_SCRIPT_FRAME, RSZ_SIZE_X | RSZ_SIZE_Y);
    SetControlInfo(ui::IDOK, RSZ_MOVE_X | RSZ_MOVE_Y);
    SetControlInfo(ui::IDCANCEL, RSZ_MOVE_X | RSZ_MOVE_Y);
    for (UINT id : {IDC_SCRIPT_STATUS, IDC_SCRIPT_NAV, IDC_SCRIPT_FRAME_LABEL, IDC_SCRIPT_DIALECT})
        SetControlInfo(id, RSZ_MOVE_Y);
    // The byte order mark is cut from the caller's own string, as `text` is a reference, and
    // m_Script is copied after that. Left in, the three bytes would stand as characters before the
    // first statement.
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    m_Script = text;
    OnCommandId(IDC_SCRIPT_TEST, [this] { OnTest(); });
    OnCommandId(IDC_SCRIPT_SAVE, [this] { OnSaveToFile(); });
    OnCommandId(IDC_SCRIPT_OPEN, [this] { OnAppendFile(); });
    OnCommandId(IDC_SCRIPT_PRINT, [this] { OnPrint(); });
    OnCommandId(IDC_SCRIPT_HELP, [this] { OnHelpMenu(); });
    OnCommandId(kContextHelpCommand, [this] { OnContextHelp(); });
    OnCommandId(kSyntaxAssistanceCommand, [this] { OnSyntaxAssistance(); });
    OnCommandId(IDC_SCRIPT_DOC, [this] { OnAS3Documentation(); });
    OnCommandId(IDC_SCRIPT_DICT, [this] { OnInsertFromLanguageMenu(); });
    OnCommandId(IDC_SCRIPT_LIBRARY, [this] { OnScriptLibrary(); });
    OnCommandId(IDC_SCRIPT_LINKS, [this] { ui::UiHost().ShowLinkNames(m_hWnd); });
    OnNotifyCode(IDC_SCRIPT_DIALECT, CBN_SELCHANGE, [this] { OnDialectChanged(); });
    OnCommandId(IDC_SCRIPT_CUT, [this] { Forward(ui::ID_EDIT_CUT, false); });
    OnCommandId(IDC_SCRIPT_COPY, [this] { Forward(ui::ID_EDIT_COPY, false); });
    OnCommandId(IDC_SCRIPT_PASTE, [this] { Forward(ui::ID_EDIT_PASTE, false); });
    OnCommandId(IDC_SCRIPT_UNDO, [this] { Forward(ui::ID_EDIT_UNDO, false); });
    OnCommandId(IDC_SCRIPT_REDO, [this] { Forward(ui::ID_EDIT_REDO, false); });
    OnCommandId(IDC_SCRIPT_FIND, [this] { Forward(ui::ID_EDIT_FIND, true); });
    OnCommandId(IDC_SCRIPT_AGAIN, [this] { Forward(ui::ID_EDIT_REPEAT, true); });
    OnCommandId(IDC_SCRIPT_REPLACE, [this] { Forward(ui::ID_EDIT_REPLACE, true); });
    // Binds a button's enabled state to the editor's own answer for the command. The question is
    // asked anew at each update pass, which OnKickIdle starts; `command` is captured by value
    // because the handler outlives this call.
    const auto enabled = [this](UINT id, UINT command) {
        OnUpdateId(id, [this, command](ui::CCmdUI* cmd) { cmd->Enable(m_Editor.IsCommandEnabled(command)); });
    };
    enabled(IDC_SCRIPT_CUT, ui::ID_EDIT_CUT);
    enabled(IDC_SCRIPT_COPY, ui::ID_EDIT_COPY);
    enabled(IDC_SCRIPT_PASTE, ui::ID_EDIT_PASTE);
    enabled(IDC_SCRIPT_UNDO, ui::ID_EDIT_UNDO);
    enabled(IDC_SCRIPT_REDO, ui::ID_EDIT_REDO);
    enabled(IDC_SCRIPT_AGAIN, ui::ID_EDIT_REPEAT);
}

CScriptEditorDlg::~CScriptEditorDlg()
{
    // The editor was given the buffer's address in OnInitDialog, so it lets go before the buffer
    // is freed. A dialog that was never shown has no loaded buffer, hence the test.
    m_Editor.DetachFromBuffer();
    if (m_TextBuffer.IsLoaded())
        m_TextBuffer.FreeAll();
}

void CScriptEditorDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CResizingDialog::DoDataExchange(dx);
    const HWND list = platform::GetDlgItem(m_hWnd, IDC_SCRIPT_DIALECT);
    if (!list)
        return;
    if (dx->m_bSaveAndValidate) {
        // CB_GETCURSEL answers -1 when nothing is selected; m_nDialect then keeps its value, so it
        // stays one of 0, 1 and 2.
        const auto sel = static_cast<int>(platform::SendMessage(list, CB_GETCURSEL));
        if (sel >= 0)
            m_nDialect = sel;
    } else {
        platform::SendMessage(list, CB_SETCURSEL, static_cast<WPARAM>(m_nDialect));
    }
}

bool CScriptEditorDlg::OnInitDialog()
{
    const HWND dialect = platform::GetDlgItem(m_hWnd, IDC_SCRIPT_DIALECT);
    // The position of each string is the value of m_nDialect, so the order must not change: 0 is
    // ActionScript 1.0, 1 and 2 are ActionScript 3.0. The strings go in before the base class is
    // initialised, because DoDataExchange can select an index only once the list has it.
    for (const char* item : {"ActionScript 1.0", "ActionScript 3.0 (Flash 9)", "ActionScript 3.0 (Flash 10)"})
        platform::SendMessage(dialect, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    CResizingDialog::OnInitDialog();

    m_Editor.CreateInPlaceOf(this, IDC_SCRIPT_TEXT);
    m_TextBuffer.InitNew("\r\n");
    m_Editor.AttachToBuffer(&m_TextBuffer);
    int endLine = 0, endChar = 0;
    m_TextBuffer.InsertText(nullptr, 0, 0, m_Script, endLine, endChar);
    // What was loaded cannot be undone.
    m_TextBuffer.ClearUndoHistory();
    m_TextBuffer.SetModified(false);

    for (const Tool& tool : kTools)
        ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, tool.id), tool.glyph);
    if (m_ToolTip.Create(this)) {
        for (const Tool& tool : kTools) {
            const int tip = tool.id == IDC_SCRIPT_LINKS
                                ? (m_nDialect == 0 ? IDS_SCRIPT_LINKS_AS1_TIP : IDS_SCRIPT_LINKS_AS3_TIP)
                                : tool.tip;
            m_ToolTip.AddTool(ui::CWnd::FromHandle(platform::GetDlgItem(m_hWnd, tool.id)), LoadString(static_cast<unsigned>(tip)));
        }
        m_ToolTip.AddTool(ui::CWnd::FromHandle(dialect), LoadString(IDS_SCRIPT_DIALECT_TIP));
        m_ToolTip.Activate(true);
    }
    for (int id : {IDC_SCRIPT_TREE, IDC_SCRIPT_NAV, IDC_SCRIPT_FRAME_LABEL}) {
        platform::ShowWindow(platform::GetDlgItem(m_hWnd, id), SW_HIDE);
        platform::EnableWindow(platform::GetDlgItem(m_hWnd, id), false);
    }

    // The script font: a fixed-pitch face, the user's size and weight.
    ui::CUiHost& host = ui::UiHost();
    std::vector<std::string> fixed;
    for (const InstalledFace& face : ListInstalledFaces())
        if (face.fixedPitch && std::find(fixed.begin(), fixed.end(), face.family) == fixed.end())
            fixed.push_back(face.family);
    // A stored face name that isn't among the installed fixed-pitch families is replaced in the
    // host's setting itself, not just for this dialog. With no such family installed the name
    // stays as it is.
    if (!fixed.empty() && std::find(fixed.begin(), fixed.end(), host.ScriptFontName()) == fixed.end())
        host.SetScriptFontName(fixed.front());
    if (!host.IsDoubleByteSystem()) {
        LOGFONT log;
        // A negative height asks for the character height without the internal leading. Points
        // become pixels by dpi / 72: 10 points at 96 dpi give MulDiv(10, 96, 72) = 13, so lfHeight
        // is -13.
        log.lfHeight = -MulDiv(host.ScriptFontSize(), GetScreenDpi(), 72);
        log.lfWeight = host.ScriptFontWeight();
        log.lfCharSet = static_cast<std::uint8_t>(host.ScriptCharSet());
        log.lfPitchAndFamily = 1;  // fixed pitch
        log.lfFaceName = host.ScriptFontName();
        if (m_EditorFont.CreateFontIndirect(log))
            m_Editor.SetFont(m_EditorFont, true);
    }
    CenterWindow();
    m_Editor.m_bAS3Keywords = m_nDialect == 1 || m_nDialect == 2;
    OnUpdateCaretStatus();
    m_Editor.SetFocus();
    StartFocusTimer();
    return false;
}

// Starts a one-shot timer that gives the editor the focus again 500 ms after opening. A non-zero
// m_nTimer means one is pending; it is killed first, so no two run at once.
void CScriptEditorDlg::StartFocusTimer()
{
    if (m_nTimer)
        KillTimer(m_nTimer);
    m_nTimer = SetTimer(kFocusTimer, 500);
    if (!m_nTimer)
        MessageBox("Unable to obtain timer", "IDT_TIMER_0", MB_OK);
}

void CScriptEditorDlg::OnTimer(std::uintptr_t id)
{
    // A timer message may still be queued after KillTimer; with m_nTimer back at 0 it falls
    // through to the base class without taking the focus a second time.
    if (id == kFocusTimer && m_nTimer) {
        KillTimer(m_nTimer);
        m_nTimer = 0;
        if (m_Editor.m_hWnd)
            m_Editor.SetFocus();
    }
    CResizingDialog::OnTimer(id);
}

bool CScriptEditorDlg::PreTranslateMessage(MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return CResizingDialog::PreTranslateMessage(msg);
}

void CScriptEditorDlg::OnKickIdle()
{
    // False leaves buttons without an update handler as they are instead of greying them.
    UpdateDialogControls(this, false);
    OnUpdateCaretStatus();
}

// Hands a toolbar command to the edit control. It is posted, not sent, so it runs from the message
// loop after the button's own handler has returned. Find, find again and replace pass `focus` to
// put the keyboard in the editor.
void CScriptEditorDlg::Forward(UINT command, bool focus)
{
    if (!m_Editor.m_hWnd)
        return;
    if (focus)
        m_Editor.SetFocus();
    m_Editor.PostMessage(WM_COMMAND, command, 0);
    if (focus)
        m_Editor.SetFocus();
}

// Resizes the editor by the change of the client area: from 600 x 400 to 640 x 390 its right edge
// moves by 40 and its bottom edge by -10. The first call, with m_nLastCx at 0, just records the
// size. A minimised size is not recorded, so restoring is measured against the last real one.
void CScriptEditorDlg::OnSize(UINT type, int cx, int cy)
{
    CResizingDialog::OnSize(type, cx, cy);
    if (type == 1 /* minimised */)
        return;
    if (m_nLastCx && m_Editor.m_hWnd) {
        RECT r;
        m_Editor.GetWindowRect(&r);
        ScreenToClient(&r);
        r.right += cx - m_nLastCx;
        r.bottom += cy - m_nLastCy;
        m_Editor.MoveWindow(r);
        for (int id : {ui::IDOK, ui::IDCANCEL})
            platform::InvalidateRect(platform::GetDlgItem(m_hWnd, id), nullptr, true);
    }
    m_nLastCx = cx;
    m_nLastCy = cy;
}

// Brings m_nDialect and m_Script up to date with the controls. Without a loaded buffer m_Script
// keeps what it had.
void CScriptEditorDlg::ReadTextBack()
{
    UpdateData(true);
    m_Script = m_TextBuffer.IsLoaded() ? m_TextBuffer.GetAllText() : m_Script;
}

void CScriptEditorDlg::OnUpdateCaretStatus()
{
    const ui::CTextPoint caret = m_Editor.GetCursorPos();
    const std::string status = "Ln " + std::to_string(caret.y + 1) + ", Col " + std::to_string(caret.x + 1);
    // This runs at each idle pass, so an unchanged text is not written to the control again.
    if (status == m_strStatus)
        return;
    m_strStatus = status;
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_SCRIPT_STATUS), status);
}

namespace {

// Folds the ASCII letters alone, whatever the locale, and leaves the bytes of UTF-8 sequences
// untouched. Used to compare class names and folders without regard to case.
std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); });
    return text;
}

// The key frames of the movie edited, as the frame script check reads
// them: each frame's scripts and the statements of its actions that run in
// ActionScript 3, after their import lines.
class MovieScriptTimeline : public CEditorTimeline {
public:
    explicit MovieScriptTimeline(const CZevMovie& movie) : m_Movie(movie) {}
    int GetKeyFrameCount() const override { return m_Movie.GetKeyFrameCount(); }
    std::string GetKeyFrameScript(int keyFrame) const override
    {
        const CVKeyFrame* frame = m_Movie.GetKeyFrame(keyFrame);
        std::string imports, code;
        for (int i = 0; frame && i < frame->GetActionCount(); ++i) {
            const CAction* action = frame->GetActionAt(i);
            std::string text;
            if (action->IsActionScripting()) {
                action->GetText(text);
                code += text + "\r\n";
            } else if (action->HasAs3Form()) {
                // `imports` is kept apart from `code` and passed on from action to action, so that
                // import lines come before the statements of earlier actions too.
                action->GetAS3Imports(imports);
                action->GetScriptText(text, &m_Movie);
                code += text;
            }
        }
        return imports + code;
    }
    std::string GetKeyFrameLabel(int keyFrame, int frameNumber) const override
    {
        std::string label;
        if (CVKeyFrame* frame = m_Movie.GetKeyFrame(keyFrame))
            frame->GetNumberLabel(label, frameNumber, true);
        return label;
    }
    int GetTweenCount(int keyFrame) const override
    {
        const CVKeyFrame* frame = m_Movie.GetKeyFrame(keyFrame);
        return frame ? frame->GetTweens() : 0;
    }
    std::vector<std::string> GetInstanceNames() const override
    {
        std::vector<std::string> names;
        for (int i = 0; i < m_Movie.GetShapeParentCount(); ++i)
            if (const CShapeParent* shape = m_Movie.GetShapeParent(i); shape && (shape->IsSprite() || shape->IsText()))
                names.push_back(shape->Name());
        return names;
    }

private:
    const CZevMovie& m_Movie;
};

// A class file checked on its own: its package's folder is the one it is
// about to be saved in, so no folder is looked up for it.
class ClassFileDocument : public SimpleScriptDocument {
public:
    using SimpleScriptDocument::SimpleScriptDocument;
    const CClassPaths* GetClassPaths() const override { return nullptr; }
};

// Compiles `text` as a class file (a package first); the compiler shows the
// first error. `failed` takes its error flag.
CPackageScriptEditorDlg::ClassSource CompileClassFile(const std::string& text, bool showNoErrors, bool& failed)
{
    // A class is ActionScript 3 whatever the document exports.
    ClassFileDocument document(std::max(9, GetDocumentHost().GetExportFlashVersion()));
    // The player classes' ancestry, as the export knows it.
    document.GetAs3Tables()->BuildBuiltinClassHierarchy();
    CSymbolHolder holder;
    auto compiler = std::make_unique<CAS3Compiler>(&document, -1, nullptr, &holder);
    compiler->m_ClassFileMode = 1;
    failed = !compiler->CheckScript(text, showNoErrors);
    // The names are read while the compiler still owns its statements; after the reset below there
    // would be nothing to read them from.
    CPackageScriptEditorDlg::ClassSource source = CPackageScriptEditorDlg::ReadClassSource(*compiler);
    // The holder's records point into the compiler's trees: they go first.
    holder.DeleteFunctionVariables();
    holder.DeleteWithVariables();
    holder.DeleteSlots();
    compiler.reset();
    return source;
}

}  // namespace

// Checks m_Script as it stands, so ReadTextBack has to run first, and sets m_bHasErrors. The kind
// of editor decides before the dialect does: JavaScript, then a class file, then ActionScript 3,
// and otherwise ActionScript 1/2. `showNoErrors` is true from the check button and false on
// closing.
void CScriptEditorDlg::ValidateScript(bool showNoErrors)
{
    const CDocumentHost& host = GetDocumentHost();
    if (m_bJavascript) {
        SimpleScriptDocument document(std::max(9, host.GetExportFlashVersion()));
        CSymbolHolder holder;
        auto compiler = std::make_unique<CJavascriptHtml5Compiler>(&document);
        compiler->m_ClassHolder = &holder;
        m_bHasErrors = !compiler->CheckScript(m_Script, showNoErrors);
        // Locals are destroyed in reverse order, so left to themselves the compiler would go
        // before the holder. Clearing the holder by hand first keeps its records from pointing
        // into trees already freed.
        holder.DeleteFunctionVariables();
        holder.DeleteWithVariables();
        holder.DeleteSlots();
        compiler.reset();
        return;
    }
    if (m_bPackage) {
        bool failed = false;
        CompileClassFile(m_Script, showNoErrors, failed);
        m_bHasErrors = failed;
        return;
    }
    // The dialect picked here is checked at once, though the document takes
    // it only when the editor closes.
    const bool as3 = m_nDialect == 1 || m_nDialect == 2;
    // The document's version holds while the picked dialect is of the document's own kind;
    // otherwise the dialect supplies one. For an ActionScript 1 document, index 2 is checked as
    // version 10 and index 1 as 9; for an ActionScript 3 document, index 0 is checked as 8.
    const int version = as3 == host.IsAS3() ? host.GetExportFlashVersion() : m_nDialect == 2 ? 10 : as3 ? 9 : 8;
    SimpleScriptDocument document(version);
    if (as3) {
        document.GetAs3Tables()->BuildBuiltinClassHierarchy();
        CSymbolHolder holder;
        // A frame's script is checked after the scripts of the key frames
        // before it, so that what they declare is known.
        if (const CZevMovie* movie = host.GetCurrentMovie(); m_Owner == kFrame && movie) {
            const MovieScriptTimeline timeline(*movie);
            // CheckFrameScript's result is taken as the error flag as it stands, whereas
            // CheckScript's is negated. The scripts of the key frames are fetched through
            // `timeline`, which stays alive for the call.
            m_bHasErrors = holder.CheckFrameScript(&document, m_Script, 0, 0, GetMainFrameState().m_CurrentFrame,
                                                   &timeline, nullptr, showNoErrors);
            return;
        }
        holder.ResetMembers();
        auto compiler = std::make_unique<CAS3Compiler>(&document, -1, nullptr, &holder);
        m_bHasErrors = !compiler->CheckScript(m_Script, showNoErrors);
        // The holder's records point into the compiler's tree: they go first.
        holder.ResetMembers();
        compiler.reset();
        return;
    }
    std::unique_ptr<CActionScriptCompiler> compiler =
        m_Owner == kButton ? std::make_unique<CBtnActionScriptCompiler>(&document)
        : m_Owner == kClip ? std::make_unique<CSpriteActionScriptCompiler>(&document)
                           : std::make_unique<CActionScriptCompiler>(&document);
    compiler->Parse(m_Script, showNoErrors);
    m_bHasErrors = compiler->HasError();
}

void CScriptEditorDlg::OnTest()
{
    ReadTextBack();
    ValidateScript(true);
}

// Yes to the question returns to the editor; No closes with IDOK and leaves the text in m_Script
// with its errors.
void CScriptEditorDlg::OnOK()
{
    ReadTextBack();
    ValidateScript(false);
    // Errors never keep the text back: the user may close with them.
    if (m_bHasErrors && MessageBox(LoadString(IDS_SCRIPT_ERRORS_FOUND), "", MB_YESNO | MB_ICONQUESTION) == IDYES)
        return;
    EndDialog(ui::IDOK);
}

void CScriptEditorDlg::OnSaveToFile()
{
    ui::CFileDialog dialog(false, "as", {}, ui::CFileDialog::OFN_OVERWRITEPROMPT, FileFilter(), m_hWnd);
    if (dialog.DoModal() == ui::IDOK)
        SaveToFile(dialog.GetPathName());
}

bool CScriptEditorDlg::SaveToFile(const std::string& path)
{
    ReadTextBack();
    // Lines end in CR LF, the last one too.
    return WriteWholeFile(path, m_Script + "\r\n") == WriteFailure::None;
}

void CScriptEditorDlg::OnAppendFile()
{
    ui::CFileDialog dialog(true, {}, {}, ui::CFileDialog::OFN_FILEMUSTEXIST | ui::CFileDialog::OFN_PATHMUSTEXIST,
                           FileFilter(), m_hWnd);
    if (dialog.DoModal() == ui::IDOK)
        AppendFile(dialog.GetPathName());
}

bool CScriptEditorDlg::AppendFile(const std::string& path)
{
    std::string bytes, problem;
    if (!ReadRegularFile(path, bytes, kAppendFileLimit, problem)) {
        MessageBox(LoadString(IDS_COULD_NOT_OPEN_FILE) + " " + path, "", MB_OK);
        return false;
    }
    // m_Script serves as a carrier here and holds the file's text alone until the next
    // ReadTextBack fetches the whole buffer. The text goes in at the caret, not at the end of the
    // script.
    m_Script = AppendedFileText(bytes);
    InsertTextAtCaret(m_Editor, m_Script, m_TextBuffer);
    return true;
}

void CScriptEditorDlg::OnPrint()
{
    // Printers are the desktop's: the text is printed into a PDF or
    // PostScript file the user names.
    ui::CFileDialog dialog(false, "pdf", {}, ui::CFileDialog::OFN_OVERWRITEPROMPT,
                           "PDF Files (*.pdf)|*.pdf|PostScript Files (*.ps)|*.ps||", m_hWnd);
    dialog.m_Title = "Print";
    if (dialog.DoModal() == ui::IDOK && !PrintToFile(dialog.GetPathName()))
        MessageBox("The script could not be printed to " + dialog.GetPathName(), "", MB_OK | MB_ICONEXCLAMATION);
}

bool CScriptEditorDlg::PrintToFile(const std::string& path)
{
    if (!m_TextBuffer.IsLoaded())
        return false;
    return PrintScriptToFile(m_TextBuffer.GetAllText(), ui::UiHost().ScriptFontSize() + 2, path);
}

void CScriptEditorDlg::OnHelpMenu()
{
    ui::CMenu menu;
    menu.AppendMenu(ui::MF_ENABLED, kContextHelpCommand, "Context Help...");
    menu.AppendMenu(ui::MF_ENABLED, kSyntaxAssistanceCommand, "Syntax Assistance...");
    RECT r;
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_SCRIPT_HELP), &r);
    // The menu's right edge lines up with the button's right edge. The chosen item comes back as a
    // command with the item's id, which the constructor has bound.
    ui::TrackPopupMenu(menu, ui::TPM_RIGHTALIGN, POINT{r.right, r.top}, m_hWnd);
}

void CScriptEditorDlg::OnContextHelp() { ui::UiHost().ShowContextHelp(IsPackageEditor() ? kPackageEditorHelp : kScriptEditorHelp); }

void CScriptEditorDlg::OnInsertFromLanguageMenu()
{
    RECT r;
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_SCRIPT_DICT), &r);
    const std::string file = (ProgramFolder() / "Bin" / "language.xml").string();
    const std::string chosen = ui::UiHost().ChooseFromXmlMenu(m_hWnd, file, "name", r.left, r.bottom, 500);
    if (!chosen.empty())
        InsertTextAtCaret(m_Editor, chosen, m_TextBuffer);
}

void CScriptEditorDlg::OnScriptLibrary()
{
    const std::string chosen = ui::UiHost().ChooseFromScriptLibrary(m_hWnd);
    if (!chosen.empty())
        InsertTextAtCaret(m_Editor, chosen, m_TextBuffer);
}

void CScriptEditorDlg::OnSyntaxAssistance()
{
    CScriptDictionary dictionary(this);
    dictionary.DoModal();
}

void CScriptEditorDlg::OnAS3Documentation() { ui::UiHost().ShowContextHelp(kAS3Documentation); }

void CScriptEditorDlg::OnDialectChanged()
{
    UpdateData(true);
    ui::UiHost().ChangeScriptVersion(m_hWnd, m_nDialect == 2 ? 10 : m_nDialect == 1 ? 9 : 8);
    // The colouring follows the dialect at once.
    m_Editor.m_bAS3Keywords = m_nDialect == 1 || m_nDialect == 2;
    m_Editor.Invalidate(false);
}

CPackageScriptEditorDlg::CPackageScriptEditorDlg(std::string& text, bool as3, bool version10, ui::CWnd* parent)
    : CScriptEditorDlg(445, text, as3, version10, parent)
{
    m_bPackage = 1;
}

bool CPackageScriptEditorDlg::OnInitDialog()
{
    CScriptEditorDlg::OnInitDialog();
    // A class file is ActionScript 3: there is no dialect to choose.
    const HWND dialect = platform::GetDlgItem(m_hWnd, IDC_SCRIPT_DIALECT);
    platform::ShowWindow(dialect, SW_HIDE);
    platform::EnableWindow(dialect, false);
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, ui::IDOK), LoadString(IDS_SCRIPT_SAVE_TIP));
    SetWindowText(LoadString(IDS_CLASS_EDITOR_TITLE));
    return true;
}

// Reads the package and class names from a compiled text, or sets `problem` to the id of a
// message; 0 means the names are usable. The first problem in the chain wins, so two packages
// after an import are reported as multiple packages.
CPackageScriptEditorDlg::ClassSource CPackageScriptEditorDlg::ReadClassSource(const CJSCompiler& compiler)
{
    ClassSource source;
    // Imports and helper classes after the package are statements of the
    // file too; a second package is not.
    int packages = 0;
    for (int i = 0; i < compiler.GetStatementCount(); ++i)
        packages += compiler.GetStatement(i)->IsPackage() ? 1 : 0;
    // The package must be the first statement. The count is tested before that because a text
    // without statements has no index 0, and dynamic_cast gives null for a statement of another
    // kind.
    const auto* package = compiler.GetStatementCount() > 0
                              ? dynamic_cast<const Cstmt_package*>(compiler.GetStatement(0))
                              : nullptr;
    if (packages > 1 || compiler.m_SecondPackage)
        source.problem = IDS_CLASS_MULTIPLE_PACKAGES;
    else if (!package)
        source.problem = IDS_CLASS_NOT_PACKAGE;
    else {
        package->GetPackageNameParts(source.packageParts);
        source.memberName = package->GetPackageMainName();
        if (source.memberName.empty())
            source.problem = IDS_CLASS_NO_MEMBER;
    }
    return source;
}

// Returns 0 when the path fits, otherwise the id of a message. Letter case is ignored. Class Main
// of package a.b fits /src/a/b/main.as: the stem is main, packagePath is /a/b, and the folder
// /src/a/b ends with it.
unsigned CPackageScriptEditorDlg::CheckClassPath(const ClassSource& source, const std::string& path)
{
    const std::filesystem::path file(path);
    if (Lower(source.memberName) != Lower(file.stem().string()))
        return IDS_CLASS_NAME_NOT_FILE;
    if (source.packageParts.empty())
        return 0;
    // The folders of the path end with the package's name parts: a.b is
    // saved in .../a/b.
    std::string packagePath;
    // The slash before each part makes whole folder names count: /src/xa/b ends with a/b but not
    // with /a/b.
    for (const std::string& part : source.packageParts)
        packagePath += "/" + part;
    std::string location = file.parent_path().string();
    while (location.size() > 1 && location.back() == '/')
        location.pop_back();
    return Lower(location).ends_with(Lower(packagePath)) ? 0 : IDS_CLASS_FOLDER_NOT_PACKAGE;
}

// Compiles, picks a path, checks it and writes, in that order, so a refused text or path leaves no
// file behind. Each early return keeps the editor open with the text in it.
void CPackageScriptEditorDlg::OnOK()
{
    ReadTextBack();
    bool failed = false;
    const ClassSource source = CompileClassFile(m_Script, false, failed);
    m_bHasErrors = failed;
    if (m_bHasErrors && MessageBox(LoadString(IDS_SCRIPT_ERRORS_FOUND), "", MB_YESNO | MB_ICONQUESTION) == IDYES)
        return;
    // A text that is no class file stays in the editor to be mended: closing
    // would throw the typed class away.
    if (source.problem) {
        MessageBox(LoadString(source.problem), "", MB_OK);
        return;
    }
    std::string path;
    // m_ChooseFile, when set, supplies the path instead of the file dialog. From either one an
    // empty path means that nothing was chosen, and the editor stays open.
    if (m_ChooseFile) {
        path = m_ChooseFile();
    } else {
        ui::CFileDialog dialog(false, "as", {}, ui::CFileDialog::OFN_OVERWRITEPROMPT, LoadString(IDS_CLASS_FILE_FILTER),
                               m_hWnd);
        if (dialog.DoModal() == ui::IDOK)
            path = dialog.GetPathName();
    }
    if (path.empty())
        return;
    if (const unsigned problem = CheckClassPath(source, path)) {
        MessageBox(LoadString(problem), "", MB_OK);
        return;
    }
    ReadTextBack();
    if (WriteWholeFile(path, m_Script + "\r\n") != WriteFailure::None) {
        MessageBox("The class could not be saved to " + path, "", MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    EndDialog(ui::IDOK);
}

}  // namespace actions
