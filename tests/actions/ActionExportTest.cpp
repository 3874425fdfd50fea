// Documents with actions: saved and opened again unchanged, and exported
// as movies in which a script that does not compile stops the export.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "../export_movie/ExportFixture.h"
#include "ActionDocument.h"
#include "export/swf/SwfMovieExport.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

// Puts documents with actions through saving, opening and SWF export, and checks the files and
// messages that come out. The fixture gives the tests a folder of their own next to the document
// and message recorder they share with ExportFixture. One test compares two successive saves byte
// for byte; the others attach a script and check whether the export succeeds and what it reports.
// A test that works on a second document has to make it the document host first and hand the role
// back to m_Doc afterwards.
std::string FileText(const fs::path& path)
{
    // Binary mode keeps each \r\n as it is in the file, which the record searches below rely on. A
    // file that cannot be opened reads as empty text.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ActionExport : public ExportFixture {
protected:
    // The process id and the test name together keep tests that run at the same time out of each
    // other's folders.
    ActionExport() : m_Folder(platform::TempFolder() / ("actions-" + std::to_string(::getpid()) + "-" + Name()))
    {
        fs::create_directories(m_Folder);
    }
    ~ActionExport() override
    {
        // With an error code, remove_all reports a failed deletion instead of throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }
    // Static because the constructor calls it while m_Folder is still being made. It needs a
    // running test: outside one, current_test_info() is null.
    static std::string Name() { return ::testing::UnitTest::GetInstance()->current_test_info()->name(); }
    // Exports to a fresh file; the messages shown meanwhile.
    SwfExportResult Export(const fs::path& out, std::string& messages)
    {
        // Drops what earlier steps showed, so only messages of this export are collected. They are
        // appended to the caller's string, one per line.
        m_Messages.shown.clear();
        SwfExportResult result = ExportSwfMovie(m_Doc, out.string(), {});
        for (const auto& m : m_Messages.shown)
            messages += m.text + "\n";
        return result;
    }
    fs::path m_Folder;
};

TEST_F(ActionExport, ADocumentWithEveryActionKindSavesAsItWasOpened)
{
    action_document::Build(m_Doc);
    const fs::path made = m_Folder / "made.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(made), 1) << m_Messages.LastText();
    // Opens `from` in a document of its own and saves it as `to`.
    auto openAndSave = [&](const fs::path& from, const fs::path& to) {
        // The checks in here are EXPECT, not ASSERT, so a failure does not leave early and the
        // host is set back to m_Doc before `doc` is destroyed.
        CZevDoc doc;
        SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        EXPECT_EQ(doc.OnOpenDocument(from), 1) << m_Messages.LastText();
        EXPECT_EQ(doc.OnSaveDocument(to), 1) << m_Messages.LastText();
        SetDocumentHost(&m_Doc);
    };
    // Both compared files are saves of a document that was opened, not built in memory. If they
    // are equal, opening kept everything that saving wrote.
    const fs::path first = m_Folder / "first.zev", second = m_Folder / "second.zev";
    openAndSave(made, first);
    openAndSave(first, second);
    const std::string text = FileText(first);
    EXPECT_EQ(text, FileText(second));
    // Every kind is there with the values it was made with.
    for (const char* tag : action_document::kTags)
        EXPECT_NE(text.find(std::string("\r\n") + tag + "\r\n"), std::string::npos) << tag;
    const std::string madeText = FileText(made);
    // A script line that is exactly the end marker $cde$ is saved as $$cde$, while the same marker
    // inside a comment line stays as it is. Build turns on press and roll out, and release is on
    // from the start, so three of the five event flags are 1.
    for (const char* record : {"$bdyt$\r\n$txm$\r\ntwo\r\nlines\r\n$txe$\r\n", "$cdm$\r\ntrace(\"a\");\r\n// $cde$\r\n$$cde$\r\n\r\n$cde$\r\n",
                               "$bststt$\r\n$pr$\r\n1\r\n$rl$\r\n1\r\n$ro$\r\n0\r\n$rv$\r\n0\r\n$ru$\r\n1\r\n"}) {
        EXPECT_NE(madeText.find(record), std::string::npos) << record;
        EXPECT_NE(text.find(record), std::string::npos) << record;
    }
}

// A script that does not compile stops the export and names where it is.
TEST_F(ActionExport, AScriptThatDoesNotCompileFailsTheExportNamingItsPlace)
{
    // Places are counted from 1 in the messages: the script on GetKeyFrame(0) is reported as key
    // frame 1.
    const struct {
        const char* place;
        const char* where;
    } cases[] = {
        {"frame", "key frame 1 of the main movie"},
        {"button", "button \"Go\", mouse events"},
        {"clip", "movie clip \"Ball\", clip events"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.place);
        CZevDoc doc;
        SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        ASSERT_EQ(doc.OnNewDocument(), 1);
        doc.m_CompressSwf = 0;
        const std::string bad = "var a = 1;\r\ntrace(a +);";
        const std::string place = c.place;
        if (place == "frame")
            doc.GetKeyFrame(0)->AddAction(new CActionScripting(bad));
        else if (place == "button")
            action_document::AddButton(doc, "Go", 100, 100)->AddAction(
                new CBtnActionScripting("on (release) {\r\n  trace(1 +);\r\n}"));
        else
            action_document::AddClip(doc, "Ball", 200, 100)->AddAction(
                new CSpriteActionScripting("onClipEvent (load) {\r\n  trace(1 +);\r\n}"));
        const fs::path out = m_Folder / (place + ".swf");
        m_Messages.shown.clear();
        SwfExportResult result = ExportSwfMovie(doc, out.string(), {});
        std::string messages;
        for (const auto& m : m_Messages.shown)
            messages += m.text + "\n";
        EXPECT_FALSE(result.ok) << messages;
        EXPECT_NE(messages.find(c.where), std::string::npos) << messages;
        EXPECT_NE(messages.find("Line 2"), std::string::npos) << messages;
        EXPECT_FALSE(fs::exists(out));
        SetDocumentHost(&m_Doc);
    }
}

// A second #initclip block is told, and the script up to it still goes out.
TEST_F(ActionExport, ASecondInitClipBlockIsToldAndTheScriptStillGoesOut)
{
    m_Doc.GetKeyFrame(0)->AddAction(
        new CActionScripting("#initclip\r\nx = 1;\r\n#endinitclip\r\n#initclip\r\ny = 2;\r\n#endinitclip"));
    std::string messages;
    const fs::path out = m_Folder / "two.swf";
    SwfExportResult result = Export(out, messages);
    EXPECT_TRUE(result.ok) << result.problem << messages;
    // Comparing the whole text also proves that the block is reported only once.
    EXPECT_EQ(messages, "There can only be 1 initclip block.\n");
    EXPECT_TRUE(fs::exists(out));
}

// Init actions whose block spans more than a jump can reach are refused
// with the reason, and no movie is written.
TEST_F(ActionExport, InitActionsTooLongForOneJumpAreRefusedWithTheReason)
{
    // The `if` has to jump over the whole body, and a jump offset is a signed 16-bit number, at
    // most 32767. At only 6 bytes a statement, 6000 of them already take 36000.
    std::string body;
    for (int i = 0; i < 6000; ++i)
        body += "total = total + " + std::to_string(100000 + i) + ";\r\n";
    action_document::AddClip(m_Doc, "Big", 100, 100)
        ->GetMovie()
        ->GetKeyFrame(0)
        ->AddAction(new CActionScripting("#initclip\r\nif (go) {\r\n" + body + "}\r\n#endinitclip"));
    std::string messages;
    const fs::path out = m_Folder / "big.swf";
    SwfExportResult result = Export(out, messages);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(messages.find("The script is too long to compile"), std::string::npos) << messages;
    EXPECT_FALSE(fs::exists(out));
}

TEST_F(ActionExport, AScriptLastCheckedWithErrorsIsLeftOut)
{
    auto* script = new CActionScripting("trace(1 +);");
    // The mark decides here: the same kind of text without it stops the export, as the test of the
    // three places shows.
    script->SetBad(true);
    m_Doc.GetKeyFrame(0)->AddAction(script);
    std::string messages;
    SwfExportResult result = Export(m_Folder / "bad.swf", messages);
    EXPECT_TRUE(result.ok) << result.problem << messages;
    EXPECT_TRUE(messages.empty()) << messages;
}

}  // namespace
