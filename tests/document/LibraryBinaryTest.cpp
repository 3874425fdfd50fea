// Library binary items: the "$bflb$" record read into the library and
// written back in library order, their export rules and their file paths.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DocumentTextTest.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/binary/SwfBinary.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"

namespace fs = std::filesystem;

namespace {

// Tags and values alternate in the one order the reader accepts. The exported flag is text, not a
// number, so a test can also pass a value the reader must refuse, such as "2".
std::string BinaryRecord(const std::string& name, const std::string& file, const std::string& linkage,
    const std::string& className, const std::string& base, const std::string& exported)
{
    return Lines({"$bflb$", "$n$", name, "$fi$", file, "$lk$", linkage, "$cl$", className, "$bc$", base, "$ex$",
        exported});
}

// The document around library records: they stand between the scenes and
// the main movie.
std::string WithLibrary(const std::string& library)
{
    return Header() + SolidSamples(1) + Scene("Scene 1", 1) + library + MovieRecord(1, 1) + KeyFrame("first") +
        "$end$\n";
}

class LibraryBinaryTest : public DocumentTextTest {
protected:
    LibraryBinaryTest()
    {
        // The report goes to a file of the test's own, and a leftover from an earlier run is
        // deleted, so text found there later was written by the current test.
        m_Doc.m_BugReportPath = platform::TempFolder() / "binary-bugreport.txt";
        fs::remove(m_Doc.m_BugReportPath);
    }
};

TEST_F(LibraryBinaryTest, ItemsComeBackInLibraryOrderWithEveryField)
{
    const std::string first = BinaryRecord("data", "bin\\level1.dat", "lvl", "Level1", "flash.utils.ByteArray", "0");
    // Empty values are still written after their tags. This record checks that a blank name,
    // linkage, class and base survive the round trip and don't shift the tags behind them.
    const std::string second = BinaryRecord("", "C:\\x\\y.bin", "", "", "", "1");
    ASSERT_EQ(m_Doc.OpenDocumentText(WithLibrary(first + second)), 1) << m_Messages.LastText();
    ASSERT_EQ(m_Doc.GetLibBinaryCount(), 2);
    const CSwfBinary* item = m_Doc.GetLibraryBinaryItem(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_Name, "data");
    EXPECT_EQ(item->m_FileName, "bin\\level1.dat");
    EXPECT_EQ(item->m_LinkageName, "lvl");
    EXPECT_EQ(item->m_ClassName, "Level1");
    EXPECT_EQ(item->m_BaseClassName, "flash.utils.ByteArray");
    EXPECT_EQ(item->m_Export, 0);
    // What the file does not hold starts at its default.
    EXPECT_EQ(item->m_ExportOrder, 0);
    EXPECT_EQ(item->m_FileMissing, 0);
    EXPECT_EQ(item->m_ExportId, -1);

    std::string saved = Save();
    // Saved lines end in CR LF while the expected records are built with LF alone, so the CRs go
    // before comparing. Finding first + second as one piece also proves that the records are
    // adjacent and in order.
    std::erase(saved, '\r');
    EXPECT_THAT(saved, ::testing::HasSubstr(first + second));
    // Reading the saved text and saving again must give the same text, which catches a field that
    // is written in a form the reader takes differently.
    ASSERT_EQ(m_Doc.OpenDocumentText(saved), 1) << m_Messages.LastText();
    std::string again = Save();
    std::erase(again, '\r');
    EXPECT_EQ(again, saved);
}

TEST_F(LibraryBinaryTest, AWrongTagOrValueStopsTheReadNamingIt)
{
    // Messages are compared whole. With $bc$ left out, the text names the absent tag; with $name$
    // or $file$ in place of $n$ or $fi$, it names the tag the record holds.
    const struct {
        std::string record;
        const char* message;
    } cases[] = {
        {BinaryRecord("a", "f", "", "", "", "2"), "bad value for $ex$ in CSwfBinary"},
        {Lines({"$bflb$", "$n$", "a", "$fi$", "f", "$lk$", "", "$cl$", "", "$ex$", "1"}),
            "expected $bc$ in CSwfBinary"},
        {Lines({"$bflb$", "$name$", "a"}), "expected $name$ in CSwfBinary"},
        {Lines({"$bflb$", "$n$", "a", "$file$", "f"}), "expected $file$ in CSwfBinary"},
    };
    for (const auto& c : cases) {
        m_Messages.shown.clear();
        EXPECT_EQ(m_Doc.OpenDocumentText(WithLibrary(c.record)), 0) << c.message;
        // The record's own message, then the reader's with the line.
        ASSERT_GE(m_Messages.shown.size(), 2u) << c.message;
        // The size check above must stay an ASSERT: with fewer than two messages the unsigned
        // subtraction would wrap and index far outside the vector.
        EXPECT_EQ(m_Messages.shown[m_Messages.shown.size() - 2].text, c.message);
        EXPECT_THAT(m_Messages.LastText(), ::testing::HasSubstr("while loading class CSwfBinary"));
    }
}

TEST_F(LibraryBinaryTest, ExportFollowsTheScriptVersion)
{
    // Above version 8 the class name counts and the export flag must be set: {9, "", "Data", 0} is
    // not exported. Up to 8 the linkage name alone decides, so {8, "data", "", 0} is exported
    // despite its flag.
    const struct {
        int playerVersion;
        const char* linkage;
        const char* className;
        int exportFlag;
        bool exported;
        const char* name;
    } cases[] = {
        {9, "", "Data", 1, true, "Data"},
        {9, "", "Data", 0, false, "Data"},
        {9, "data", "", 1, false, ""},
        {8, "data", "", 0, true, "data"},
        {8, "", "Data", 1, false, ""},
    };
    for (const auto& c : cases) {
        m_Doc.m_SwfVersion = c.playerVersion;
        CSwfBinary item("a.bin");
        item.m_LinkageName = c.linkage;
        item.m_ClassName = c.className;
        item.m_Export = c.exportFlag;
        EXPECT_EQ(item.IsExportedForScript(m_Doc), c.exported) << c.playerVersion << c.linkage << c.className;
        EXPECT_EQ(item.GetLinkageOrClassName(m_Doc), c.name);
        item.SetLinkageOrClassName(m_Doc, "Renamed");
        // The setter must write the same field the getter reads for that version, hence the choice
        // by player version.
        EXPECT_EQ(c.playerVersion > 8 ? item.m_ClassName : item.m_LinkageName, "Renamed");
    }
}

TEST_F(LibraryBinaryTest, ACloneKeepsTheFileAndNameButNotTheScriptNames)
{
    CSwfBinary item("media\\a.bin");
    item.m_Name = "a";
    item.m_ClassName = "A";
    item.m_LinkageName = "a";
    // Set to 0 so that the 1 expected in the copy shows a reset; a copied flag would still be 0.
    item.m_Export = 0;
    item.m_FileMissing = 1;
    item.m_ExportId = 7;
    // Clone returns a raw pointer that the caller has to delete, so it is wrapped at once.
    std::unique_ptr<CSwfBinary> copy(item.Clone());
    EXPECT_EQ(copy->m_FileName, "media\\a.bin");
    EXPECT_EQ(copy->m_Name, "a");
    EXPECT_EQ(copy->m_FileMissing, 1);
    EXPECT_EQ(copy->m_ExportId, 7);
    EXPECT_EQ(copy->m_ClassName, "");
    EXPECT_EQ(copy->m_LinkageName, "");
    EXPECT_EQ(copy->m_Export, 1);
    std::string shortName;
    copy->GetShortFileName(shortName);
    EXPECT_EQ(shortName, "a.bin");
    // A name without a folder comes back whole. The string still holds "a.bin" from the call
    // before, so this also shows that the result replaces it.
    CSwfBinary("plain.bin").GetShortFileName(shortName);
    EXPECT_EQ(shortName, "plain.bin");
}

TEST_F(LibraryBinaryTest, AnInvalidItemFailsTheSaveAndIsReported)
{
    ASSERT_EQ(m_Doc.OpenDocumentText(WithLibrary(BinaryRecord("a", "f", "", "", "", "1"))), 1);
    m_Doc.GetLibraryBinaryItem(0)->m_Valid = 0;
    std::ostringstream out;
    EXPECT_EQ(m_Doc.WriteDocumentText(out), 0);
    // Binary mode keeps the CR LF pairs that the expected text contains.
    std::ifstream report(m_Doc.m_BugReportPath, std::ios::binary);
    std::stringstream text;
    text << report.rdbuf();
    EXPECT_THAT(text.str(), ::testing::HasSubstr("\r\nbad CBinaryFile pointer\r\n"));
}

TEST_F(LibraryBinaryTest, AMissingFileIsFoundInTheAlternateFolderOrMarkedMissing)
{
    const fs::path root = platform::TempFolder() / "binary-locate";
    fs::remove_all(root);
    fs::create_directories(root / "doc");
    fs::create_directories(root / "moved");
    // Only a.bin is created, and only in the alternate folder; b.bin exists nowhere, which gives
    // the failing case below.
    std::ofstream(root / "moved" / "a.bin") << "bytes";
    m_Doc.m_DocumentFolder = platform::StoredFolderOf(root / "doc");
    m_Doc.m_AlternateFolder = platform::StoredFolderOf(root / "moved");
    CSwfBinary found("C:\\old\\a.bin");
    EXPECT_EQ(found.LocateFile(m_Doc), 1);
    // The found path is stored relative to the document folder: from doc, one step up and into
    // moved.
    EXPECT_EQ(found.m_FileName, "..\\moved\\a.bin");
    EXPECT_EQ(found.m_FileMissing, 0);
    // Newer than the external editor's return, or not.
    m_Doc.m_ReferenceTime = 0;
    EXPECT_EQ(found.IsFileNewer(m_Doc), 1);
    // An hour ahead of now is later than the time of the file just written, so it no longer counts
    // as newer.
    m_Doc.m_ReferenceTime = std::time(nullptr) + 3600;
    EXPECT_EQ(found.IsFileNewer(m_Doc), 0);
    EXPECT_EQ(found.m_FileMissing, 0);
    CSwfBinary lost("C:\\old\\b.bin");
    EXPECT_EQ(lost.LocateFile(m_Doc), 0);
    EXPECT_EQ(lost.m_FileMissing, 1);
    // A failed search marks the item but leaves its path as it was.
    EXPECT_EQ(lost.m_FileName, "C:\\old\\b.bin");
}

TEST_F(LibraryBinaryTest, TheFilePathFollowsTheDocumentToItsNewFolder)
{
    const fs::path root = platform::TempFolder() / "binary-rebase";
    fs::remove_all(root);
    fs::create_directories(root / "A");
    fs::create_directories(root / "B");
    std::ofstream(root / "A" / "source.zev", std::ios::binary)
        << WithLibrary(BinaryRecord("d", "bin\\x.dat", "", "", "", "1"));
    ASSERT_EQ(m_Doc.OnOpenDocument(root / "A" / "source.zev"), 1) << m_Messages.LastText();
    ASSERT_EQ(m_Doc.OnSaveDocument(root / "B" / "moved.zev"), 1) << m_Messages.LastText();
    // A\bin\x.dat seen from B is ..\A\bin\x.dat. The item in memory changes along with the saved
    // text, and x.dat itself is never created, so the path is rewritten without the file being
    // there.
    EXPECT_EQ(m_Doc.GetLibraryBinaryItem(0)->m_FileName, "..\\A\\bin\\x.dat");
    std::ifstream saved(root / "B" / "moved.zev", std::ios::binary);
    std::stringstream text;
    text << saved.rdbuf();
    EXPECT_THAT(text.str(), ::testing::HasSubstr("$fi$\r\n..\\A\\bin\\x.dat\r\n"));
}

}  // namespace
