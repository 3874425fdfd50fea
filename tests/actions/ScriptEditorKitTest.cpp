// The script editor's text kit: the buffer's edits and undo steps, the view
// typed into by keys, its colours on the screen, find and replace, the
// printed page layout and the appended file's lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "actions/ScriptDictionary.h"
#include "actions/ScriptEditorDlg.h"
#include "actions/ScriptPrinting.h"
#include "actions/ScriptView.h"
#include "model/action/ActionKinds.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "render/surface/DibSurface.h"
#include "ui/Dc.h"
#include "ui/Paint.h"
#include "scripteditor.h"
#include "ui/UiHost.h"
#include "ui/controls/CrystalTextBuffer.h"

namespace script_editor_kit {

using namespace platform;
using ui::CCrystalTextBuffer;
using ui::CTextPoint;

TEST(ScriptTextBuffer, EditsAndTheirUndoSteps)
{
    struct Case {
        const char* name;
        std::function<void(CCrystalTextBuffer&)> edit;
        std::string text;      // after the edit
        int undos;             // steps taken back
        std::string undone;    // the text then
    };
    const auto insert = [](CCrystalTextBuffer& b, int line, int pos, const std::string& text, int action = 0) {
        int y = 0, x = 0;
        ASSERT_TRUE(b.InsertText(nullptr, line, pos, text, y, x, action));
    };
    const std::vector<Case> cases = {
        {"every line end becomes the buffer's own",
         [&](CCrystalTextBuffer& b) { insert(b, 0, 0, "a\nb\r\nc\rd"); }, "a\r\nb\r\nc\r\nd", 1, ""},
        {"an insertion inside a line splits it",
         [&](CCrystalTextBuffer& b) {
             insert(b, 0, 0, "head tail");
             insert(b, 0, 4, "\r\nmid\r\n");
         },
         "head\r\nmid\r\n tail", 1, "head tail"},
        {"a deletion over lines joins them",
         [&](CCrystalTextBuffer& b) {
             insert(b, 0, 0, "one\r\ntwo\r\nthree");
             ASSERT_TRUE(b.DeleteText(nullptr, 0, 2, 2, 3));
         },
         "onee", 1, "one\r\ntwo\r\nthree"},
        {"typed characters are one step up to a blank",
         [&](CCrystalTextBuffer& b) {
             int x = 0;
             for (char c : std::string("var n")) {
                 insert(b, 0, x++, std::string(1, c), CCrystalTextBuffer::kTyping);
             }
         },
         "var n", 1, "var"},
        {"a group is one step",
         [&](CCrystalTextBuffer& b) {
             insert(b, 0, 0, "abc");
             b.BeginUndoGroup();
             ASSERT_TRUE(b.DeleteText(nullptr, 0, 0, 0, 1));
             insert(b, 0, 0, "X");
             b.FlushUndoGroup(nullptr);
         },
         "Xbc", 1, "abc"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CCrystalTextBuffer buffer;
        buffer.InitNew();
        c.edit(buffer);
        EXPECT_EQ(buffer.GetAllText(), c.text);
        CTextPoint at;
        for (int i = 0; i < c.undos; ++i)
            EXPECT_TRUE(buffer.Undo(at));
        EXPECT_EQ(buffer.GetAllText(), c.undone);
        while (buffer.CanRedo())
            buffer.Redo(at);
        EXPECT_EQ(buffer.GetAllText(), c.text);
    }

    // Outside the text nothing happens; a cleared history cannot be undone.
    CCrystalTextBuffer buffer;
    buffer.InitNew();
    int y = 0, x = 0;
    EXPECT_FALSE(buffer.InsertText(nullptr, 1, 0, "x", y, x));
    EXPECT_FALSE(buffer.InsertText(nullptr, 0, 1, "x", y, x));
    ASSERT_TRUE(buffer.InsertText(nullptr, 0, 0, "loaded", y, x));
    buffer.ClearUndoHistory();
    EXPECT_FALSE(buffer.CanUndo());
    // A new edit after an undo drops the redo steps.
    ASSERT_TRUE(buffer.InsertText(nullptr, 0, 6, "!", y, x));
    CTextPoint at;
    ASSERT_TRUE(buffer.Undo(at));
    ASSERT_TRUE(buffer.InsertText(nullptr, 0, 0, "?", y, x));
    EXPECT_FALSE(buffer.CanRedo());
    EXPECT_EQ(buffer.GetAllText(), "?loaded");
}

class ScriptEditorView : public ::testing::Test {
protected:
    void SetUp() override
    {
        CreateParams p;
        p.className = "#32770";
        p.style = WS_POPUP | WS_VISIBLE;
        p.rect = RECT{0, 0, 420, 200};
        parent_.Attach(CreateWindowEx(p));
        buffer_.InitNew();
        ASSERT_TRUE(view_.Create(&parent_, RECT{0, 0, 400, 180}, CCrystalEditControl::kControlId, WS_VISIBLE));
        view_.AttachToBuffer(&buffer_);
        view_.SetFocus();
    }
    void TearDown() override
    {
        view_.DestroyWindow();
        parent_.Detach();
        ResetWindowLayer();
    }
    void Keys(std::initializer_list<unsigned> held, unsigned key)
    {
        for (unsigned k : held)
            InjectKeyDown(k);
        InjectKey(key);
        for (unsigned k : held)
            InjectKeyUp(k);
        PumpPostedMessages();
    }
    void Type(const std::string& text)
    {
        InjectText(text);
        PumpPostedMessages();
    }
    std::string Text() const { return buffer_.GetAllText(); }

    ui::CWnd parent_;
    CCrystalTextBuffer buffer_;
    CCrystalEditControl view_;
};

TEST_F(ScriptEditorView, KeysTypeSelectUndoAndPaste)
{
    ScopedClipboardRecorder clipboard;
    Type("if (a) {");
    Keys({}, VK_RETURN);
    Keys({}, VK_TAB);
    Type("trace(a);");
    Keys({}, VK_RETURN);
    // The new line keeps the tab the line above starts with.
    EXPECT_EQ(Text(), "if (a) {\r\n\ttrace(a);\r\n\t");
    EXPECT_EQ(view_.GetCursorPos(), (CTextPoint{1, 2}));
    Keys({}, VK_BACK);
    Type("}");
    EXPECT_EQ(Text(), "if (a) {\r\n\ttrace(a);\r\n}");

    // Ctrl+Z takes back the last word typed, then the line end; Ctrl+Y redoes.
    Keys({VK_CONTROL}, 'Z');
    EXPECT_EQ(Text(), "if (a) {\r\n\ttrace(a);\r\n");
    Keys({VK_CONTROL}, 'Y');
    EXPECT_EQ(Text(), "if (a) {\r\n\ttrace(a);\r\n}");

    // Shift+Up twice and Shift+End select back to the end of line 1;
    // Ctrl+C copies, Delete removes, Ctrl+V puts it back twice.
    Keys({VK_SHIFT}, VK_UP);
    Keys({VK_SHIFT}, VK_UP);
    Keys({VK_SHIFT}, VK_END);
    EXPECT_EQ(view_.GetSelectedText(), "\r\n\ttrace(a);\r\n}");
    Keys({VK_CONTROL}, 'C');
    Keys({}, VK_DELETE);
    EXPECT_EQ(Text(), "if (a) {");
    Keys({VK_CONTROL}, 'V');
    Keys({VK_CONTROL}, 'V');
    const std::string twice = "if (a) {\r\n\ttrace(a);\r\n}\r\n\ttrace(a);\r\n}";
    EXPECT_EQ(Text(), twice);
    // Home goes to the first non-blank, then to the line's start.
    Keys({}, VK_UP);
    Keys({}, VK_END);
    Keys({}, VK_HOME);
    EXPECT_EQ(view_.GetCursorPos(), (CTextPoint{1, 3}));
    Keys({}, VK_HOME);
    EXPECT_EQ(view_.GetCursorPos(), (CTextPoint{0, 3}));

    // Ctrl+A and a typed character replace everything, one step to undo.
    Keys({VK_CONTROL}, 'A');
    Type("x");
    EXPECT_EQ(Text(), "x");
    Keys({VK_CONTROL}, 'Z');
    EXPECT_EQ(Text(), twice);

    // Tab over two selected lines indents both; Shift+Tab takes it back out.
    buffer_.FreeAll();
    buffer_.InitNew();
    view_.AttachToBuffer(&buffer_);
    view_.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("a\r\nb\r\nc"));
    Keys({VK_SHIFT}, VK_DOWN);
    Keys({VK_SHIFT}, VK_DOWN);
    Keys({}, VK_TAB);
    EXPECT_EQ(Text(), "\ta\r\n\tb\r\nc");
    Keys({VK_SHIFT}, VK_TAB);
    EXPECT_EQ(Text(), "a\r\nb\r\nc");
}

TEST_F(ScriptEditorView, KeywordsStringsAndCommentsShowInTheirColours)
{
    view_.m_bAS3Keywords = 1;
    const std::string line = "var s = \"text\"; // note";
    view_.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(line.c_str()));
    CDibSurface picture;
    ASSERT_TRUE(ui::PaintWindow(parent_.m_hWnd, picture));
    const POINT origin = ScreenToClient(parent_.m_hWnd, ClientToScreen(view_.m_hWnd, POINT{0, 0}));
    // The colours found between two characters of the line.
    const auto colours = [&](int from, int to) {
        std::set<ui::COLORREF> found;
        const POINT a = view_.TextToClient({from, 0}), b = view_.TextToClient({to, 0});
        ui::CDC dc(&picture);
        for (int x = a.x; x < b.x; ++x)
            for (int y = 0; y < view_.GetLineHeight(); ++y)
                found.insert(dc.GetPixel(origin.x + x, origin.y + y));
        return found;
    };
    const auto has = [](const std::set<ui::COLORREF>& s, ui::COLORREF c) { return s.count(c) != 0; };
    const ui::COLORREF blue = ui::RGB(0, 0, 255), red = ui::RGB(255, 0, 0), grey = ui::RGB(128, 128, 128);
    const auto keyword = colours(0, 3), string = colours(8, 14), comment = colours(16, static_cast<int>(line.size()));
    EXPECT_TRUE(has(keyword, blue));
    EXPECT_FALSE(has(keyword, red) || has(keyword, grey));
    EXPECT_TRUE(has(string, red));
    EXPECT_FALSE(has(string, blue));
    EXPECT_TRUE(has(comment, grey));
    EXPECT_FALSE(has(comment, red) || has(comment, blue));

    // The ActionScript 1/2 table has no "var": the word is plain text then.
    view_.m_bAS3Keywords = 0;
    view_.Invalidate();
    ASSERT_TRUE(ui::PaintWindow(parent_.m_hWnd, picture));
    EXPECT_FALSE(has(colours(0, 3), blue));
}

TEST_F(ScriptEditorView, FindAndReplace)
{
    view_.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("stop();\r\nvar Stop = stopper;\r\nstop();"));
    using V = ui::CCrystalTextView;
    struct Case {
        const char* what;
        CTextPoint from;
        unsigned flags;
        bool wrap;
        bool found;
        CTextPoint at;
    };
    const Case cases[] = {
        {"stop", {0, 0}, 0, true, true, {0, 0}},
        {"stop", {1, 0}, 0, true, true, {4, 1}},  // any case
        {"stop", {1, 0}, V::FIND_MATCH_CASE, true, true, {11, 1}},
        {"stop", {1, 0}, V::FIND_MATCH_CASE | V::FIND_WHOLE_WORD, true, true, {0, 2}},
        {"stop", {1, 2}, V::FIND_MATCH_CASE | V::FIND_WHOLE_WORD, true, true, {0, 0}},  // round the end
        {"stop", {1, 2}, V::FIND_MATCH_CASE | V::FIND_WHOLE_WORD, false, false, {}},
        {"stop", {0, 2}, V::FIND_DIRECTION_UP | V::FIND_MATCH_CASE, true, true, {11, 1}},
        {"play", {0, 0}, 0, true, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " from " + std::to_string(c.from.y) + ":" + std::to_string(c.from.x));
        CTextPoint at;
        EXPECT_EQ(view_.FindText(c.what, c.from, c.flags, c.wrap, &at), c.found);
        if (c.found) {
            EXPECT_EQ(at, c.at);
        }
    }
    // Replace all is one step to undo.
    EXPECT_EQ(view_.ReplaceAll("stop", "go", V::FIND_MATCH_CASE | V::FIND_WHOLE_WORD), 2);
    EXPECT_EQ(buffer_.GetAllText(), "go();\r\nvar Stop = stopper;\r\ngo();");
    view_.Undo();
    EXPECT_EQ(buffer_.GetAllText(), "stop();\r\nvar Stop = stopper;\r\nstop();");
}

TEST(ScriptPrinting, LinesBreakAtWordsAndPagesCountThem)
{
    // Ten units a character, lines 60 units wide: five characters fit.
    const actions::PrintMeasure measure = [](std::string_view s) { return static_cast<int>(s.size()) * 10; };
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ab\r\ncd\ref\ngh", {"ab", "cd", "ef", "gh"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"ab cdef", {"ab ", "cdef"}},       // the word that overflows starts the next line
        {"abcdefgh", {"abcde", "fgh"}},     // no blank: cut at the last character that fits
        {"abcd ef", {"abcd ", "ef"}},    // the blank that reaches the edge stays on its line
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::string> got;
        for (std::size_t p = 0; p < std::string(c.text).size();)
            got.push_back(actions::NextPrintLine(c.text, p, 60, measure));
        EXPECT_EQ(got, c.lines);
        EXPECT_EQ(actions::CountPrintLines(c.text, 60, measure), static_cast<int>(c.lines.size()));
    }
    // A character wider than the page still moves on.
    std::size_t p = 0;
    EXPECT_EQ(actions::NextPrintLine("WW", p, 5, measure), "W");
    EXPECT_EQ(p, 1u);
    EXPECT_EQ(actions::PrintPageCount(0, 50), 0);
    EXPECT_EQ(actions::PrintPageCount(50, 50), 1);
    EXPECT_EQ(actions::PrintPageCount(51, 50), 2);

    // Into a file: 80 lines at 12 points fill two A4 pages.
    const std::filesystem::path pdf = std::filesystem::path(testing::TempDir()) / "script-print.pdf";
    std::string text;
    for (int i = 0; i < 80; ++i)
        text += "trace(" + std::to_string(i) + ");\r\n";
    ASSERT_TRUE(actions::PrintScriptToFile(text, 12, pdf.string()));
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(bytes.rfind("%PDF-", 0), 0u);
    EXPECT_NE(bytes.find("/Count 2"), std::string::npos);
    // A folder is no printer.
    EXPECT_FALSE(actions::PrintScriptToFile(text, 12, testing::TempDir()));

    // An empty script is a job with no page, in either kind of file.
    for (const char* name : {"empty.pdf", "empty.ps"}) {
        const std::filesystem::path file = std::filesystem::path(testing::TempDir()) / name;
        ASSERT_TRUE(actions::PrintScriptToFile("", 12, file.string())) << name;
        std::ifstream emptyIn(file, std::ios::binary);
        const std::string got((std::istreambuf_iterator<char>(emptyIn)), {});
        if (file.extension() == ".pdf") {
            EXPECT_EQ(got.rfind("%PDF-", 0), 0u);
            EXPECT_NE(got.find("/Count 0"), std::string::npos) << got;
            EXPECT_EQ(got.find("/Type /Page "), std::string::npos) << got;
            // The cross-reference table points at the objects it names.
            const std::size_t start = std::stoul(got.substr(got.rfind("startxref") + 10));
            EXPECT_EQ(got.compare(start, 4, "xref"), 0) << got;
            EXPECT_EQ(got.compare(std::stoul(got.substr(got.find("0000000000 65535 f") + 20)), 7, "1 0 obj"), 0) << got;
        } else {
            EXPECT_EQ(got.rfind("%!PS-Adobe-3.0", 0), 0u);
            EXPECT_NE(got.find("%%Pages: 0"), std::string::npos) << got;
            EXPECT_EQ(got.find("showpage"), std::string::npos) << got;
        }
    }
}

TEST(ScriptEditorFiles, AnAppendedFileKeepsItsLinesWithTabsAsBlanks)
{
    EXPECT_EQ(actions::AppendedFileText("a\tb\r\nc\nd"), "a   b\r\nc\r\nd");
    EXPECT_EQ(actions::AppendedFileText("one\r\n"), "one");
    EXPECT_EQ(actions::AppendedFileText(""), "");
    // A line of 20,480 characters ends the reading there.
    EXPECT_EQ(actions::AppendedFileText("x\n" + std::string(20480, 'y') + "\nz"), "x");
}

// The editor's own buttons on an opened dialog: nothing to undo at first,
// a file appended at the caret and the whole text saved, a missing file
// named, the dialect list choosing the keywords, the help page.
TEST(ScriptEditorDialog, ToolButtonsActOnTheEditorsText)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(testing::TempDir()) / "script-editor-files";
    fs::create_directories(folder);
    const fs::path appended = folder / "part.as", saved = folder / "saved.as";
    std::ofstream(appended, std::ios::binary) << "if (a)\tb();\r\nstop();\n";
    std::string seen, savedBytes;
    int as3Keywords = -1;
    DialogDriver driver;
    driver.ExpectDialog(IDD_SCRIPT_EDITOR, [&](HWND d) {
        auto* dialog = dynamic_cast<actions::CScriptEditorDlg*>(ui::CWnd::FromHandlePermanent(d));
        ASSERT_NE(dialog, nullptr);
        SendMessage(d, WM_KICKIDLE, 0, 0);
        seen = std::to_string(IsWindowEnabled(GetDlgItem(d, IDC_SCRIPT_UNDO))) + "|" +
               GetWindowText(GetDlgItem(d, IDC_SCRIPT_EDITOR)) + "|" + GetWindowText(GetDlgItem(d, IDC_SCRIPT_STATUS));
        // The caret after "play();": the file goes in there.
        dialog->m_Editor.SetCursorPos({7, 0});
        dialog->m_Editor.SetAnchor({7, 0});
        EXPECT_TRUE(dialog->AppendFile(appended.string()));
        SendMessage(d, WM_KICKIDLE, 0, 0);
        seen += "|" + GetWindowText(GetDlgItem(d, IDC_SCRIPT_EDITOR)) + "|" +
                GetWindowText(GetDlgItem(d, IDC_SCRIPT_STATUS)) + "|" +
                std::to_string(IsWindowEnabled(GetDlgItem(d, IDC_SCRIPT_UNDO)));
        EXPECT_TRUE(dialog->SaveToFile(saved.string()));
        std::ifstream in(saved, std::ios::binary);
        savedBytes.assign(std::istreambuf_iterator<char>(in), {});
        EXPECT_FALSE(dialog->AppendFile((folder / "missing.as").string()));
        SendMessage(GetDlgItem(d, IDC_SCRIPT_DIALECT), CB_SETCURSEL, 1);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_SCRIPT_DIALECT, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(GetDlgItem(d, IDC_SCRIPT_DIALECT)));
        as3Keywords = dialog->m_Editor.m_bAS3Keywords;
        // Help > Syntax Assistance...: the dictionary, shown and closed.
        SendMessage(d, WM_COMMAND, 33197, 0);
        SendMessage(d, WM_COMMAND, IDCANCEL, 0);
    });
    driver.ExpectMessage("Could not open the file " + (folder / "missing.as").string(), IDOK);
    std::vector<std::string> categories;
    std::size_t flashSubs = 0, entries = 0;
    driver.ExpectDialog(IDD_SCRIPT_DICTIONARY, [&](HWND d) {
        const HWND tree = GetDlgItem(d, IDC_SCRIPT_DICTIONARY_TREE);
        const auto top = TreeGetChildren(tree, TVI_ROOT);
        ASSERT_EQ(top.size(), 1u);
        EXPECT_EQ(TreeGetItemText(tree, top[0]), "Syntax");
        EXPECT_TRUE(TreeIsExpanded(tree, top[0]));
        for (platform::HTREEITEM category : TreeGetChildren(tree, top[0])) {
            categories.push_back(TreeGetItemText(tree, category));
            EXPECT_FALSE(TreeIsExpanded(tree, category));
            for (platform::HTREEITEM child : TreeGetChildren(tree, category)) {
                const auto grand = TreeGetChildren(tree, child);
                if (grand.empty())
                    ++entries;
                else
                    ++flashSubs, entries += grand.size();
            }
        }
        SendMessage(d, WM_COMMAND, IDCANCEL, 0);
    });
    std::string text = "\xEF\xBB\xBFplay();";
    actions::CScriptEditorDlg dialog(IDD_SCRIPT_EDITOR, text, false, false);
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(text, "play();");
    EXPECT_EQ(seen, "0|play();|Ln 1, Col 1|play();if (a)   b();\r\nstop();|Ln 2, Col 8|1");
    EXPECT_EQ(savedBytes, "play();if (a)   b();\r\nstop();\r\n");
    EXPECT_EQ(as3Keywords, 1);
    EXPECT_EQ(categories.size(), 17u);
    EXPECT_EQ(categories.front(), "Actions");
    EXPECT_EQ(flashSubs, 12u);
    EXPECT_EQ(entries, 426u);
}

// Opens the editor on `script`, picks the ActionScript 3 dialect, tests and
// closes with OK, answering `messages` in turn; `testFirst` also tests once
// before the pick. The check then has found no errors.
static void CheckInThePickedDialect(const std::string& script, bool testFirst, const std::vector<std::string>& messages)
{
    DialogDriver driver;
    driver.ExpectDialog(IDD_SCRIPT_EDITOR, [&](HWND d) {
        if (testFirst)
            SendMessage(d, WM_COMMAND, IDC_SCRIPT_TEST, 0);
        SendMessage(GetDlgItem(d, IDC_SCRIPT_DIALECT), CB_SETCURSEL, 1);
        SendMessage(d, WM_COMMAND, MAKEWPARAM(IDC_SCRIPT_DIALECT, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(GetDlgItem(d, IDC_SCRIPT_DIALECT)));
        SendMessage(d, WM_COMMAND, IDC_SCRIPT_TEST, 0);
        SendMessage(d, WM_COMMAND, IDOK, 0);
    });
    for (const std::string& message : messages)
        driver.ExpectMessage(message, IDOK);
    std::string text = script;
    actions::CScriptEditorDlg dialog(IDD_SCRIPT_EDITOR, text, false, false);
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_FALSE(dialog.m_bHasErrors);
}

// A dialect picked in the list is the one "test" and OK check with, before
// the document has taken it.
TEST(ScriptEditorDialog, TheDialectPickedIsTheOneChecked)
{
    CheckInThePickedDialect("var k:int = 2 + 3;", true,
                            {"Line 1: var k:int = 2 + 3;\r\n\r\nActionScript 1 doesn't support type assignment in "
                             "variable declaration",
                             "No errors."});
}

// The check knows the player classes' ancestry as the export does: a movie
// clip is a sprite.
TEST(ScriptEditorDialog, TheCheckKnowsWhichPlayerClassesDeriveFromWhich)
{
    CheckInThePickedDialect("import flash.display.Sprite;\nvar s:Sprite = new MovieClip();", false, {"No errors."});
}

// In an ActionScript 3 movie a frame's script is checked after the scripts
// of the key frames before it; a button's or a clip's is checked alone.
TEST(ScriptEditorDialog, ButtonAndClipScriptsAreCheckedWithoutTheKeyFramesScripts)
{
    CScopedDocumentHost host;
    host.m_ExportFlashVersion = 9;
    CZevMovie movie;
    for (int i = 0; i < 2; ++i)
        movie.AddKeyFrame(CVKeyFrame::CreateEmpty());
    movie.GetKeyFrame(0)->AddAction(new CActionScripting("var n = 6 *;"));
    host.m_CurrentMovie = &movie;
    const int current = GetMainFrameState().m_CurrentFrame;
    GetMainFrameState().m_CurrentFrame = 1;
    // The frame's check names the earlier key frame's error before its own
    // "No errors."; the button's and the clip's see only their own text.
    const struct {
        int owner;
        std::vector<std::string> messages;
    } cases[] = {{0, {"Line 1: var n = 6 *;", "No errors."}}, {1, {"No errors."}}, {2, {"No errors."}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.owner);
        DialogDriver driver;
        driver.ExpectDialog(IDD_SCRIPT_EDITOR, [&](HWND d) {
            SendMessage(d, WM_COMMAND, IDC_SCRIPT_TEST, 0);
            SendMessage(d, WM_COMMAND, IDCANCEL, 0);
        });
        for (const std::string& message : c.messages)
            driver.ExpectMessage(message, IDOK);
        std::string text = "trace(1);";
        std::unique_ptr<actions::CScriptEditorDlg> dialog;
        if (c.owner == 1)
            dialog = std::make_unique<actions::CBtnScriptEditorDlg>(text, true, false);
        else if (c.owner == 2)
            dialog = std::make_unique<actions::CSpriteScriptEditorDlg>(text, true, false);
        else
            dialog = std::make_unique<actions::CScriptEditorDlg>(IDD_SCRIPT_EDITOR, text, true, false);
        EXPECT_EQ(dialog->DoModal(), ui::IDCANCEL);
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        EXPECT_FALSE(dialog->m_bHasErrors);
    }
    GetMainFrameState().m_CurrentFrame = current;
    movie.DeleteContents();
}

// The class editor's "Save to File": the class name against the file's
// name and the package against its folders, case ignored.
TEST(ClassEditor, TheFileIsNamedAfterTheClassInItsPackagesFolder)
{
    using Dlg = actions::CPackageScriptEditorDlg;
    Dlg::ClassSource packaged{{"a", "b"}, "C", 0}, unnamed{{}, "C", 0};
    const struct {
        const Dlg::ClassSource* source;
        const char* path;
        unsigned problem;
    } cases[] = {
        {&packaged, "/work/a/b/C.as", 0},
        {&packaged, "/work/a/b/c.as", 0},
        {&packaged, "/work/A/B/C.as", 0},
        {&packaged, "/work/a/C.as", IDS_CLASS_FOLDER_NOT_PACKAGE},
        {&packaged, "/work/xa/b/C.as", IDS_CLASS_FOLDER_NOT_PACKAGE},
        {&packaged, "/C.as", IDS_CLASS_FOLDER_NOT_PACKAGE},
        {&packaged, "/work/a/b/D.as", IDS_CLASS_NAME_NOT_FILE},
        {&unnamed, "/anywhere/C.as", 0},
        {&unnamed, "/anywhere/D.as", IDS_CLASS_NAME_NOT_FILE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Dlg::CheckClassPath(*c.source, c.path), c.problem) << c.path;
}

// Save to File on the dialog: a folder that does not fit the package says so
// and keeps the editor, the right one gets the text with CR LF line ends; a
// text that is no class file names why and keeps the editor open, so that
// the typed class is not lost; an unwritable file says so.
TEST(ClassEditor, SaveToFileChecksTheTextThenWritesTheClass)
{
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(testing::TempDir()) / "class-editor";
    fs::remove_all(folder);
    fs::create_directories(folder / "a" / "b");
    const std::string text = "package a.b {\r\npublic class C {\r\n}\r\n}";
    const struct {
        std::string text;
        std::vector<std::string> paths;  // chosen at each "Save to File"
        std::vector<std::pair<std::string, int>> messages;
        int result;
    } cases[] = {
        {text, {(folder / "a" / "C.as").string(), (folder / "a" / "b" / "C.as").string()},
         {{"not consistent with the name of the package", IDOK}}, ui::IDOK},
        {"package a {\r\n}", {}, {{"no class or function within package", IDOK}}, ui::IDCANCEL},
        {"public class C {\r\n}", {},
         {{"expecting a package", IDOK}, {"Errors were found", IDNO}, {"First line is not a package.", IDOK}},
         ui::IDCANCEL},
        {"package a {\r\npublic class C {\r\n}\r\n}\r\npackage b {\r\n}", {},
         {{"one package block", IDOK}, {"Errors were found", IDNO},
          {"The compiler is intrepreting this file as having multiple packages.", IDOK}},
         ui::IDCANCEL},
        {text, {(folder / "missing" / "a" / "b" / "C.as").string()},
         {{"The class could not be saved to", IDOK}}, ui::IDCANCEL},
    };
    for (const auto& c : cases) {
        DialogDriver driver;
        std::string title, okCaption;
        bool dialectShown = true;
        std::size_t chosen = 0;
        actions::CPackageScriptEditorDlg* editor = nullptr;
        driver.ExpectDialog(IDD_SCRIPT_EDITOR, [&](HWND d) {
            title = GetWindowText(d);
            okCaption = GetWindowText(GetDlgItem(d, IDOK));
            dialectShown = IsWindowVisible(GetDlgItem(d, IDC_SCRIPT_DIALECT));
            // Each "Save to File" until the dialog ends; the editor stays
            // open after each refusal.
            for (std::size_t tries = 0; tries <= c.paths.size() && IsWindow(d) && !IsDialogEnded(d); ++tries)
                SendMessage(d, WM_COMMAND, IDOK, 0);
            if (IsWindow(d) && !IsDialogEnded(d))
                SendMessage(d, WM_COMMAND, IDCANCEL, 0);
        });
        for (const auto& [message, answer] : c.messages)
            driver.ExpectMessage(message, answer);
        std::string script = c.text;
        actions::CPackageScriptEditorDlg dialog(script, true, false);
        editor = &dialog;
        editor->m_ChooseFile = [&] { return chosen < c.paths.size() ? c.paths[chosen++] : std::string(); };
        EXPECT_EQ(dialog.DoModal(), c.result) << c.text;
        EXPECT_TRUE(driver.Failures().empty()) << c.text << ": " << driver.Failures().front();
        EXPECT_EQ(title, "Action Script Class Editor");
        EXPECT_EQ(okCaption, "Save to File");
        EXPECT_FALSE(dialectShown);
        EXPECT_EQ(dialog.m_bHasErrors, c.messages.size() > 1 ? 1 : 0) << c.text;
    }
    std::ifstream in(folder / "a" / "b" / "C.as", std::ios::binary);
    const std::string saved(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(saved, text + "\r\n");
    EXPECT_FALSE(fs::exists(folder / "a" / "C.as"));
}

}  // namespace script_editor_kit

