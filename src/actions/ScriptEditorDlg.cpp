#include "actions/ScriptEditorDlg.h"

#include <algorithm>
#include <memory>

#include "model/DocumentHost.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ScriptDocument.h"
#include "scripteditor.h"

namespace actions {

namespace {

// The edit control's text has "\r\n" line ends; so has the script.
std::string WithCrLf(const std::string& text)
{
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            out += '\r';
        out += text[i];
    }
    return out;
}

}  // namespace

CScriptEditorDlg::CScriptEditorDlg(platform::UINT templateId, std::string& text, bool as3, bool version10,
                                   ui::CWnd* parent)
    : CDialog(templateId, parent), m_nDialect(version10 ? 2 : as3 ? 1 : 0)
{
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    m_Script = text;
    OnCommandId(IDC_SCRIPT_TEST, [this] { OnTest(); });
    OnNotifyCode(IDC_SCRIPT_TEXT, platform::EN_CHANGE, [this] { OnUpdateCaretStatus(); });
}

bool CScriptEditorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    const platform::HWND dialect = platform::GetDlgItem(m_hWnd, IDC_SCRIPT_DIALECT);
    for (const char* item : {"ActionScript 1.0", "ActionScript 3.0 (Flash 9)", "ActionScript 3.0 (Flash 10)"})
        platform::SendMessage(dialect, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(item));
    platform::SendMessage(dialect, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(m_nDialect));
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_SCRIPT_TEXT), WithCrLf(m_Script));
    OnUpdateCaretStatus();
    platform::SetFocus(platform::GetDlgItem(m_hWnd, IDC_SCRIPT_TEXT));
    return false;
}

void CScriptEditorDlg::ReadTextBack() { m_Script = WithCrLf(platform::GetWindowText(platform::GetDlgItem(m_hWnd, IDC_SCRIPT_TEXT))); }

void CScriptEditorDlg::OnUpdateCaretStatus()
{
    // Line and column of the caret, both from 1.
    const platform::HWND edit = platform::GetDlgItem(m_hWnd, IDC_SCRIPT_TEXT);
    const std::string text = platform::GetWindowText(edit);
    const auto selection = platform::SendMessage(edit, platform::EM_GETSEL);
    const std::size_t caret = std::min<std::size_t>(platform::HIWORD(static_cast<std::uintptr_t>(selection)), text.size());
    int line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < caret; ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    platform::SetWindowText(platform::GetDlgItem(m_hWnd, IDC_SCRIPT_STATUS),
                            "Ln " + std::to_string(line) + ", Col " + std::to_string(caret - lineStart + 1));
}

void CScriptEditorDlg::ValidateScript(bool showNoErrors)
{
    const CDocumentHost& host = GetDocumentHost();
    SimpleScriptDocument document(host.GetExportFlashVersion());
    if (host.IsAS3()) {
        CAS3Compiler compiler(&document, 0, nullptr, nullptr);
        m_bHasErrors = !compiler.CheckScript(m_Script, showNoErrors);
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

void CScriptEditorDlg::OnOK()
{
    ReadTextBack();
    ValidateScript(false);
    // Errors never keep the text back: the user may close with them.
    if (m_bHasErrors &&
        platform::MessageBox(platform::LoadString(IDS_SCRIPT_ERRORS_FOUND), "",
                             platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES)
        return;
    EndDialog(ui::IDOK);
}

}  // namespace actions
