/*
 * Takes the script library from XML files on disk through to the dialog and the script editor that
 * use it. The fixture's tests write snippets below the scratch folder, and loading turns them into
 * a tree of folders and files plus a flat keyword index that points into that tree. Keyword
 * splitting, placeholder filling, the coloured preview and the XML parsing are also called
 * directly, without a dialog. Dialog tests register their scripted steps on a DialogDriver before
 * the modal call that runs them. Values typed for a snippet stay on its tree item, which is how a
 * second opening starts with them.
 */
#include "AppTestSupport.h"

#include "actions/ScriptEditorDlg.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "resource.h"
#include "scripteditor.h"
#include "scriptlibrary.h"
#include "ui/UiHost.h"
#include "ui/controls/RichEditCtrl.h"

namespace {

// Neither argument is escaped, so keywords must hold no quotes and code no ampersands or angle
// brackets if the result is to stay well-formed XML. The one parameter has the text 1.
std::string ScriptFile(const std::string& keywords, const std::string& code)
{
    return "<?xml version=\"1.0\"?>\n<script description=\"d\" author=\"a\" keywords=\"" + keywords +
           "\">\n<parameters><parameter description=\"p\">1</parameter></parameters>\n<code>" + code +
           "</code></script>\n";
}

class ScriptLibraryTest : public AppTest {
protected:
    // The path is relative to the library folder and uses forward slashes. Files have to be
    // written before the library is first loaded.
    void Add(const std::string& path, const std::string& text) { scratch.Write("Bin/AS3/Script library/" + path, text); }
};

TEST(ScriptKeywordsTest, SplitsTrimsAndKeepsAHundred)
{
    // The empty piece between two commas is kept and the blank before c is trimmed, so three
    // commas give four pieces.
    EXPECT_EQ(SplitScriptKeywords("a,,b, c"), (std::vector<std::string>{"a", "", "b", "c"}));
    std::string many;
    // The comma goes in front of each number but the first, so no empty piece appears at either
    // end and the text holds exactly 150 pieces.
    for (int i = 0; i < 150; ++i)
        many += (i ? "," : "") + std::to_string(i);
    const auto pieces = SplitScriptKeywords(many);
    // The limit cuts the tail: 0 to 99 stay and the last fifty are dropped. The size is asserted
    // first because back() needs a non-empty list.
    ASSERT_EQ(pieces.size(), 100u);
    EXPECT_EQ(pieces.back(), "99");
}

TEST_F(ScriptLibraryTest, ReadsTheTreeAndTheIndex)
{
    // The folder names tell an order that ignores case from a byte order: by bytes Empty would
    // come before b folder, but the tree is expected to give A folder, b folder, Empty.
    Add("b folder/Second.xml", ScriptFile("x", "trace(2);"));
    Add("A folder/First.xml", ScriptFile("a,,b, c", "trace(1);"));
    // A snippet with empty code gets neither a tree row nor an index entry, so A folder ends with
    // one child and the keyword gone appears nowhere.
    Add("A folder/No code.xml", ScriptFile("gone", ""));
    // The code element is never closed, so this file fails to parse. It must cost one message and
    // leave its neighbours loaded.
    Add("A folder/Broken.xml", "<script><code>x</script>");
    std::filesystem::create_directories(scratch.Path() / "Bin/AS3/Script library/Empty");
    app.LoadScriptLibrary();
    // The repeated call must change nothing. Appending would give six roots and ten index entries,
    // and parsing again would report Broken.xml twice.
    app.LoadScriptLibrary();

    ASSERT_EQ(app.GetScriptLibraryRootCount(), 3);
    const CScriptLibraryTreeItem* first = app.GetScriptLibraryRootAt(0);
    EXPECT_EQ(first->m_Name, "A folder");
    ASSERT_EQ(first->GetChildCount(), 1);
    // The cast is unchecked. It holds because the only child left in this folder comes from
    // First.xml.
    const auto* file = static_cast<const CScriptLibraryFile*>(first->GetChildAt(0));
    EXPECT_EQ(file->m_Title, "First");
    EXPECT_EQ(file->m_Code, "trace(1);");
    EXPECT_EQ(file->m_Description, "d");
    EXPECT_EQ(app.GetScriptLibraryRootAt(1)->m_Name, "b folder");
    EXPECT_TRUE(app.GetScriptLibraryRootAt(2)->IsFolder());
    EXPECT_EQ(app.GetScriptLibraryRootAt(2)->GetChildCount(), 0);

    // First.xml gives a, an empty keyword, b and c, and Second.xml gives x, so 4 + 1 = 5. The
    // entries follow the tree's order, which puts c at position 3.
    ASSERT_EQ(app.m_ScriptLibraryIndex.size(), 5u);
    EXPECT_EQ(app.m_ScriptLibraryIndex[1].m_Keyword, "");
    EXPECT_EQ(app.m_ScriptLibraryIndex[3].m_Keyword, "c");
    // The index refers to the tree's own item and not to a copy, so an entry is usable only as
    // long as that item exists.
    EXPECT_EQ(app.m_ScriptLibraryIndex[3].m_File, file);

    ASSERT_EQ(messages.shown.size(), 1u);
    // rfind with start 0 can match only at the beginning, so 0 means the message starts with the
    // file name and the resource text. What follows them is left open.
    EXPECT_EQ(messages.LastText().rfind("Broken.xml " + platform::LoadString(IDS_XML_ERROR), 0), 0u);
}

// Which placeholders the preview fills: those followed by one of seven
// characters, also inside a longer word; a value is never filled again.
TEST(ScriptPlaceholdersTest, FillsOnlyBeforeTheSevenFollowers)
{
    // The first row has p before each of the seven followers. In the second, an equals sign, a
    // semicolon and the end of the text do not count. The fourth puts in a backslash and a brace
    // as they are. In the fifth, a becomes "b " and that b stays; filling again would give "c  c
    // ".
    const struct {
        std::string code;
        std::vector<std::string> placeholders, values;
        std::string filled;
    } cases[] = {
        {"p p.p,p(p)p\"p:", {"p"}, {"V"}, "V V.V,V(V)V\"V:"},
        {"p=1; p;\r\nq p", {"p"}, {"V"}, "p=1; p;\r\nq p"},
        {"top.x", {"p"}, {"V"}, "toV.x"},
        {"{a \\ b}", {"a"}, {"\\x{"}, "{\\x{ \\ b}"},
        {"a b ", {"a", "b"}, {"b ", "c"}, "b  c "},
        {"same ", {"same"}, {"same"}, "same "},
        {"x ", {}, {}, "x "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillScriptPlaceholders(c.code, c.placeholders, c.values), c.filled) << c.code;
}

// The preview's RTF reads back as the filled code, with each value, and only
// the values, in dark red; braces, backslashes and line ends of code and
// values come back as they were.
TEST(ScriptPlaceholdersTest, ThePreviewShowsTheValuesInDarkRed)
{
    // The first X stands before a bracket and the second before a blank, so both are filled. The
    // second line end is a bare LF and is expected back as CR LF.
    const std::string code = "a(X)\r\n{b \\ X }\nend";
    const ui::RichText read = ui::ParseRtf(ScriptPreviewRtf(code, {"X"}, {"c:\\{d}"}));
    EXPECT_EQ(read.text, "a(c:\\{d})\r\n{b \\ c:\\{d} }\r\nend");
    std::vector<std::string> red;
    for (size_t i = 0; i < read.runs.size(); ++i) {
        const ui::RichTextRun& run = read.runs[i];
        // A run stores only where it starts, so it ends where the next one begins, and the last
        // one ends with the text.
        const size_t end = i + 1 < read.runs.size() ? read.runs[i + 1].start : read.text.size();
        if (!run.automatic) {
            EXPECT_EQ(run.colour, ui::RGB(128, 0, 0));
            red.push_back(read.text.substr(run.start, end - run.start));
        }
    }
    // Two runs, one for each X, whose text is exactly the value: a run that also took in a
    // neighbouring bracket or blank would show here.
    EXPECT_EQ(red, (std::vector<std::string>{"c:\\{d}", "c:\\{d}"}));
}

TEST_F(ScriptLibraryTest, ExternalEntitiesAreNotRead)
{
    // The entity points at this file and is used in the middle of the code, so a parser that
    // resolved it would give "atop secretb".
    scratch.Write("secret.txt", "top secret");
    const std::string text = "<?xml version=\"1.0\"?>\n<!DOCTYPE s [<!ENTITY x SYSTEM \"file://" +
                             (scratch.Path() / "secret.txt").string() +
                             "\">]>\n<script keywords=\"k\"><code>a&x;b</code></script>\n";
    ScriptLibraryEntry entry;
    std::string error;
    // The result and the error text are not checked: refusing the whole text and leaving the
    // entity out both satisfy the rule.
    ParseScriptLibraryText(text, entry, error);
    EXPECT_EQ(entry.code.find("top secret"), std::string::npos);
}

}  // namespace

TEST_F(ScriptLibraryTest, EachFolderIsWalkedOnceWhateverLinksLeadBackToIt)
{
    Add("Loop/Only.xml", ScriptFile("k", "trace(1);"));
    const std::filesystem::path library = scratch.Path() / "Bin/AS3/Script library";
    // A link to the folder itself and one to the library: without a check by
    // device and inode the walk never ends.
    std::filesystem::create_directory_symlink(".", library / "Loop" / "Again");
    // The first link's target "." is resolved from the folder holding the link, so Again is Loop
    // itself. Up leads one level higher, where Loop would be met again.
    std::filesystem::create_directory_symlink(library, library / "Loop" / "Up");
    app.LoadScriptLibrary();
    ASSERT_EQ(app.GetScriptLibraryRootCount(), 1);
    const CScriptLibraryTreeItem* loop = app.GetScriptLibraryRootAt(0);
    // The links are listed as folders, each empty: their places were seen.
    ASSERT_EQ(loop->GetChildCount(), 3);
    // The order of the three children is left open, so the two links are picked out by being
    // folders.
    for (int i = 0; i < loop->GetChildCount(); ++i) {
        if (loop->GetChildAt(i)->IsFolder()) {
            EXPECT_EQ(loop->GetChildAt(i)->GetChildCount(), 0);
        }
    }
    // Only.xml has one keyword; walking through either link would index it again.
    EXPECT_EQ(app.m_ScriptLibraryIndex.size(), 1u);
}

using namespace platform;

namespace {

// The code tells followers apart: clip stands before a dot twice, while STEP is filled before the
// round bracket but not before the brace. The line feed right after the code tag does not show in
// the preview, and the one between the lines shows as CR LF.
const char kMoveScript[] =
    "<?xml version=\"1.0\"?>\n<script description=\"Moves a clip.\">\n<parameters>\n"
    "<parameter description=\"Clip name\">clip</parameter>\n<parameter description=\"Step\">STEP</parameter>\n"
    "</parameters>\n<code>\nclip.x += (STEP);\nclip.y = {STEP};</code></script>\n";

// Looks at direct children only and takes the first match. 0 means no such row; as a parent, 0
// stands for the top level.
platform::HTREEITEM Child(HWND tree, platform::HTREEITEM parent, const std::string& text)
{
    for (platform::HTREEITEM item : TreeGetChildren(tree, parent))
        if (TreeGetItemText(tree, item) == text)
            return item;
    return 0;
}

// Clicks the middle of the rectangle the tree reports for the row, for example x 40 for a row from
// 20 to 60. FileRow opens the folder beforehand so that the row has a place to click.
void ClickItem(HWND tree, platform::HTREEITEM item)
{
    const RECT r = TreeGetItemRect(tree, item, true);
    SendMessage(tree, WM_LBUTTONDOWN, 1, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
    SendMessage(tree, WM_LBUTTONUP, 0, MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2));
}

// The file row under the folder, its folder opened first.
platform::HTREEITEM FileRow(HWND dialog, const std::string& folder, const std::string& file)
{
    const HWND tree = GetDlgItem(dialog, IDC_SL_TREE);
    const auto roots = TreeGetChildren(tree, 0);
    if (roots.size() != 1 || TreeGetItemText(tree, roots[0]) != "Script Library")
        return 0;
    platform::HTREEITEM holder = Child(tree, roots[0], folder);
    TreeExpand(tree, holder, TVE_EXPAND);
    // An empty file name asks for the folder's own row, which has still been expanded.
    return file.empty() ? holder : Child(tree, holder, file);
}

// Clicks in the value column, 5 pixels into a row of 19, so row 1 is hit at y 24. The click opens
// the edit with id 1, whose text is then replaced. The text is committed later, by a click on
// another row or by Insert.
void TypeIntoRow(HWND dialog, int row, const std::string& text)
{
    const HWND list = GetDlgItem(dialog, IDC_SL_PARAMETERS);
    RECT client{};
    GetClientRect(list, &client);
    SendMessage(list, WM_LBUTTONDOWN, 0, MAKELPARAM(client.right - 10, row * 19 + 5));
    SetWindowText(GetDlgItem(list, 1), text);
}

}  // namespace

// A file chosen in the tree shows its description, one row per parameter and
// its code; a value typed into a row lands in the preview, and Insert gives
// the preview's text. The values and the selection are there at the next
// opening; choosing the folder empties the rows and keeps the preview.
TEST_F(ScriptLibraryTest, TheDialogFillsTheChosenSnippetAndRemembersItsValues)
{
    Add("Motion/Move.xml", kMoveScript);
    Add("Motion/Plain.xml", "<script description=\"p\"><code>stop();</code></script>");
    DialogDriver driver;
    // Each lambda is one step. Command 837 is posted in one step and its effect read in the next,
    // after the posted message has been handled.
    driver.ExpectDialog(IDD_SCRIPT_LIBRARY, std::vector<DialogDriver::Script>{
        [](HWND dialog) {
            EXPECT_EQ(GetWindowText(dialog), "AS3 Script Library");
            const platform::HTREEITEM move = FileRow(dialog, "Motion", "Move");
            // A failed ASSERT leaves only this lambda, not the test body.
            ASSERT_NE(move, 0);
            ClickItem(GetDlgItem(dialog, IDC_SL_TREE), move);
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_SL_DESCRIPTION)), "Moves a clip.");
            PostMessage(dialog, WM_COMMAND, 837, 0);
        },
        [](HWND dialog) {
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_SL_SCRIPT)), "clip.x += (STEP);\r\nclip.y = {STEP};");
            TypeIntoRow(dialog, 0, "ball");
            TypeIntoRow(dialog, 1, "5");
        },
        [](HWND dialog) {
            // Moving to the second row committed the first; the second is
            // committed by Insert but the preview is the one last rebuilt.
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_SL_SCRIPT)), "ball.x += (STEP);\r\nball.y = {STEP};");
            // The value shows in dark red, the code around it in the edit's colour.
            auto* preview = dynamic_cast<ui::CRichEditCtrl*>(ui::CWnd::FromHandlePermanent(GetDlgItem(dialog, IDC_SL_SCRIPT)));
            ASSERT_NE(preview, nullptr);
            // The value ball fills positions 0 to 3 and the dot is at 4, so both ends of the
            // coloured run are checked.
            EXPECT_FALSE(preview->RunAt(0).automatic);
            EXPECT_EQ(preview->RunAt(3).colour, ui::RGB(128, 0, 0));
            EXPECT_TRUE(preview->RunAt(4).automatic);
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
        }});
    EXPECT_EQ(app.ChooseFromScriptLibrary(nullptr), "ball.x += (STEP);\r\nball.y = {STEP};");
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    auto* move = static_cast<CScriptLibraryFile*>(app.GetScriptLibraryRootAt(0)->GetChildAt(0));
    // The 5 is stored although the returned text still shows STEP: Insert committed the row
    // without rebuilding the preview.
    EXPECT_EQ(move->m_Values, (std::vector<std::string>{"ball", "5"}));
    EXPECT_TRUE(move->m_bSelected);

    driver.ExpectDialog(IDD_SCRIPT_LIBRARY, std::vector<DialogDriver::Script>{
        [](HWND dialog) {
            const HWND tree = GetDlgItem(dialog, IDC_SL_TREE);
            const platform::HTREEITEM moveRow = FileRow(dialog, "Motion", "Move");
            EXPECT_TRUE(TreeGetItemState(tree, moveRow) & TVIS_SELECTED);
            // The remembered selection shows nothing until a choice.
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_SL_DESCRIPTION)), "");
            ClickItem(tree, moveRow);
            PostMessage(dialog, WM_COMMAND, 837, 0);
        },
        [](HWND dialog) {
            // The 5 kept from the first opening now fills STEP before the round bracket.
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_SL_SCRIPT)), "ball.x += (5);\r\nball.y = {STEP};");
            ClickItem(GetDlgItem(dialog, IDC_SL_TREE), FileRow(dialog, "Motion", ""));
            PostMessage(dialog, WM_COMMAND, 837, 0);
        },
        [](HWND dialog) {
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_SL_DESCRIPTION)), "");
            EXPECT_EQ(GetWindowText(GetDlgItem(dialog, IDC_SL_SCRIPT)), "ball.x += (5);\r\nball.y = {STEP};");
            SendMessage(dialog, WM_COMMAND, IDC_SL_SEARCH, 0);
            SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        }});
    // The search command in the last step raises this message, so it is registered before the
    // dialog is opened.
    driver.ExpectMessage("not working yet", IDOK);
    EXPECT_EQ(app.ChooseFromScriptLibrary(nullptr), "");
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

// The editor's "scripts" button puts the filled-in snippet at the caret.
TEST_F(ScriptLibraryTest, TheEditorInsertsTheSnippetAtItsCaret)
{
    Add("Motion/Move.xml", kMoveScript);
    std::string text = "stop();";
    actions::CScriptEditorDlg editor(IDD_SCRIPT_EDITOR, text, true, false);
    std::string shown;
    // The editor asks the program for the library.
    ui::CUiHost* previous = ui::SetUiHost(&app);
    DialogDriver driver;
    driver.ExpectDialog(IDD_SCRIPT_EDITOR, [&](HWND dialog) {
        SendMessage(dialog, WM_COMMAND, IDC_SCRIPT_LIBRARY, 0);
        // The text is read after the nested library dialog has closed and before Cancel, so it
        // shows the insertion itself.
        shown = editor.m_TextBuffer.GetAllText();
        SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    });
    driver.ExpectDialog(IDD_SCRIPT_LIBRARY, std::vector<DialogDriver::Script>{
        [](HWND dialog) {
            ClickItem(GetDlgItem(dialog, IDC_SL_TREE), FileRow(dialog, "Motion", "Move"));
            TypeIntoRow(dialog, 0, "ball");
            TypeIntoRow(dialog, 1, "2");
            // Going back to row 0 commits the 2 in row 1. Without this the preview would still
            // show STEP in the round brackets.
            TypeIntoRow(dialog, 0, "ball");
        },
        [](HWND dialog) { PostMessage(dialog, WM_COMMAND, 837, 0); },
        [](HWND dialog) { SendMessage(dialog, WM_COMMAND, IDOK, 0); }});
    editor.DoModal();
    // The earlier host is put back because the host set above is this fixture's app, which ends
    // with the test.
    ui::SetUiHost(previous);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    // The snippet stands before stop();, so the caret of the newly opened editor is at the start
    // of the text.
    EXPECT_EQ(shown, "ball.x += (2);\r\nball.y = {STEP};stop();");
}
