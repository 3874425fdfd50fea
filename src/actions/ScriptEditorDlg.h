// The script editor: the text of a script action typed in the colouring
// editor and, on OK, checked with the script compiler of the document's
// version. Modal; after OK the caller reads the text and whether it had
// errors.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "actions/ScriptView.h"
#include "ui/controls/CrystalTextBuffer.h"
#include "ui/dialogs/ResizingDialog.h"

class CJSCompiler;

namespace actions {

class CScriptEditorDlg : public CResizingDialog {
public:
    // `text` loses a leading UTF-8 byte-order mark here, even on Cancel.
    CScriptEditorDlg(platform::UINT templateId, std::string& text, bool as3, bool version10,
                     ui::CWnd* parent = nullptr);
    ~CScriptEditorDlg() override;

    std::string m_Script;
    int m_bHasErrors = 0;
    int m_bPackage = 0;
    int m_nDialect;  // 0 ActionScript 1.0, 1 ActionScript 3 for player 9, 2 for player 10
    int m_nLastCx = 0;
    int m_nLastCy = 0;
    std::uintptr_t m_nTimer = 0;
    // What the status line shows: the idle update compares with this, not
    // with the control, so that a resting editor sends no message at all.
    std::string m_strStatus;
    // Button and movie-clip scripts are checked as such.
    enum Owner { kFrame, kButton, kClip } m_Owner = kFrame;
    // The JavaScript editors check with the JavaScript parser.
    bool m_bJavascript = false;

    ui::CCrystalTextBuffer m_TextBuffer;
    CCrystalEditControl m_Editor;
    ui::CToolTipCtrl m_ToolTip;

    // Checks `m_Script`; the compiler shows the first error with its line,
    // and with `showNoErrors` a clean text says so.
    void ValidateScript(bool showNoErrors);
    // "test": the check now, saying "No errors." when there are none.
    void OnTest();
    // The buffer's text into `m_Script` (and the dialect list into `m_nDialect`).
    void ReadTextBack();
    virtual bool IsPackageEditor() const { return false; }

    // The tool buttons; the file ones take the chosen path (tests give it).
    void OnSaveToFile();
    bool SaveToFile(const std::string& path);
    void OnAppendFile();
    bool AppendFile(const std::string& path);
    void OnPrint();
    // Prints the text into a PDF or PostScript file (by its extension).
    bool PrintToFile(const std::string& path);
    void OnHelpMenu();
    void OnContextHelp();
    void OnSyntaxAssistance();
    void OnAS3Documentation();
    // The "dict" button: a word of the language menu at the caret.
    void OnInsertFromLanguageMenu();
    // The "scripts" button: a filled-in snippet of the script library at the caret.
    void OnScriptLibrary();
    void OnDialectChanged();
    void StartFocusTimer();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void OnSize(platform::UINT type, int cx, int cy) override;
    void OnTimer(std::uintptr_t id) override;
    void OnKickIdle() override;
    void OnUpdateCaretStatus();
    void Forward(platform::UINT command, bool focus);

    ui::CFont m_EditorFont;
};

// The editors of a button's and a movie clip's script: the text is checked
// on its own, with the compiler of its owner.
class CBtnScriptEditorDlg : public CScriptEditorDlg {
public:
    CBtnScriptEditorDlg(std::string& text, bool as3, bool version10, ui::CWnd* parent = nullptr)
        : CScriptEditorDlg(445, text, as3, version10, parent) { m_Owner = kButton; }
};

class CSpriteScriptEditorDlg : public CScriptEditorDlg {
public:
    CSpriteScriptEditorDlg(std::string& text, bool as3, bool version10, ui::CWnd* parent = nullptr)
        : CScriptEditorDlg(445, text, as3, version10, parent) { m_Owner = kClip; }
};

// The editors of the HTML5 JavaScript actions of frames and of buttons: the
// text is checked as JavaScript whatever the document's script version.
class CJavascriptEditorDlg : public CScriptEditorDlg {
public:
    CJavascriptEditorDlg(std::string& text, bool as3, bool version10, ui::CWnd* parent = nullptr)
        : CScriptEditorDlg(4812, text, as3, version10, parent) { m_bJavascript = true; }
};

class CBtnJavascriptEditorDlg : public CScriptEditorDlg {
public:
    CBtnJavascriptEditorDlg(std::string& text, bool as3, bool version10, ui::CWnd* parent = nullptr)
        : CScriptEditorDlg(4812, text, as3, version10, parent) { m_bJavascript = true; }
};

// The editor of an ActionScript 3 class file: a package holding one class
// or function. "Save to File" checks the text as a class file and writes it
// to an ".as" file named after the class, in the folder its package names.
class CPackageScriptEditorDlg : public CScriptEditorDlg {
public:
    CPackageScriptEditorDlg(std::string& text, bool as3, bool version10, ui::CWnd* parent = nullptr);
    bool IsPackageEditor() const override { return true; }

    // Where "Save to File" writes; empty when the user cancels. A save file
    // dialog unless set (tests give the path).
    std::function<std::string()> m_ChooseFile;

    // What the structure of a checked text allows: the package's name parts
    // and its class or function, or the message that refuses it.
    struct ClassSource {
        std::vector<std::string> packageParts;
        std::string memberName;
        unsigned problem = 0;  // a string id; 0 when the text may be saved
    };
    static ClassSource ReadClassSource(const CJSCompiler& compiler);
    // The message refusing `path` for that class (its name, then its
    // folder against the package); 0 when the class may be saved there.
    static unsigned CheckClassPath(const ClassSource& source, const std::string& path);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

// The lines of an appended file as the editor takes them: '\r' removed,
// tabs as three blanks, lines joined by "\r\n"; a line of 20,480 characters
// or more ends the reading.
std::string AppendedFileText(const std::string& bytes);

}  // namespace actions
