// The library's binary items as DefineBinaryData tags, read back by the
// independent swf-parser.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "SwfTestSupport.h"
#include "export/swf/BinaryDataTags.h"
#include "format/swf/ExportSwf0.h"
#include "format/swf/SimpleSwfDocument.h"
#include "model/DocumentHost.h"
#include "model/binary/SwfBinary.h"
#include "platform/Messages.h"

using namespace swf_test;
namespace fs = std::filesystem;

namespace {

// Writes two lowercase hex digits per byte, the form the parser's "data" string is compared in.
// The loop takes unsigned chars because a negative char would widen to ffffff80 for 0x80 and be
// cut to "ff" by the three-byte buffer.
std::string HexOf(const std::string& bytes)
{
    std::string out;
    char digits[3];
    for (unsigned char c : bytes) {
        std::snprintf(digits, sizeof digits, "%02x", c);
        out += digits;
    }
    return out;
}

// Builds an item with the default export id; className is the name expected back in
// SwfBinaryClass, and exported = 0 makes an item the writer must pass over.
CSwfBinary Item(const std::string& file, const std::string& className, int exported = 1)
{
    CSwfBinary item(file);
    item.m_ClassName = className;
    item.m_Export = exported;
    return item;
}

TEST(BinaryDataClients, ExportedItemsCarryTheirFilesBytesUnderNewIds)
{
    SKIP_WITHOUT_SWF_PARSER();
    const fs::path folder = clients::ClientOutput("export_swf", "binary");
    // Clears what an earlier run left, then makes "data" along with a directory whose name looks
    // like a file's, so that opening it as one fails.
    fs::remove_all(folder);
    fs::create_directories(folder / "data" / "folder.bin");
    std::string first;
    // The cast keeps the low byte: i = 37 gives 259, stored as 3. As 7 is odd, the first 256 bytes
    // take every value once, zero included, so a copy that stops at a zero byte would show.
    for (int i = 0; i < 300; ++i)
        first += static_cast<char>(i * 7);
    const std::string second = "second file\r\n";
    // Binary mode keeps the bytes as they are, and each temporary stream closes at the end of its
    // statement, so both files are complete before the export reads them.
    std::ofstream(folder / "data" / "a.bin", std::ios::binary) << first;
    std::ofstream(folder / "e.bin", std::ios::binary) << second;

    CScopedDocumentHost host;
    host.m_ExportFlashVersion = 9;
    host.SetDocFolder(folder.string());
    // In library order: a file under the document folder, one not exported,
    // a missing one, a folder and a file named by its full path.
    CSwfBinary a = Item("data\\a.bin", "pk.DataA"), b = Item("data\\a.bin", "DataB", 0),
               c = Item("data\\gone.bin", "DataC"), d = Item("data\\folder.bin", "DataD"),
               e = Item((folder / "e.bin").string(), "DataE");
    // A stale id in every item shows that the export itself sets the -1 checked below.
    for (CSwfBinary* item : {&a, &b, &c, &d, &e})
        item->m_ExportId = 40;

    platform::ScopedMessageRecorder messages;
    std::vector<SwfBinaryClass> written;
    SimpleSwfDocument doc;
    CExportSwf0 writer;
    const fs::path path = clients::ClientOutput("export_swf", "binary.swf");
    ASSERT_EQ(WriteMovie(writer, doc, 9, path,
                         [&](CExportSwf& w) {
                             int lastId = 4;
                             written = WriteLibraryBinaryData(w, host, {&a, &b, &c, &d, &e}, lastId);
                             // Ids count up from lastId only for items written: 4 becomes 5 for a
                             // and 6 for e, and the three skipped between them use none.
                             EXPECT_EQ(lastId, 6);
                             w.WriteShowFrame();
                             return 1;
                         }),
              1);
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].id, 5);
    EXPECT_EQ(written[0].name, "pk.DataA");
    EXPECT_EQ(written[1].id, 6);
    EXPECT_EQ(written[1].name, "DataE");
    EXPECT_EQ(a.m_ExportId, 5);
    EXPECT_EQ(e.m_ExportId, 6);
    for (CSwfBinary* item : {&b, &c, &d})
        EXPECT_EQ(item->m_ExportId, -1);
    // The missing file and the folder are each reported, with the cause's
    // number.
    ASSERT_EQ(messages.shown.size(), 2u);
    // Error 2 is ENOENT and 21 is EISDIR on Linux; b, not exported, gives no message.
    EXPECT_EQ(messages.shown[0].text,
              "Could not open the file " + (folder / "data" / "gone.bin").string() + "\r\nError number = 2");
    EXPECT_EQ(messages.shown[1].text,
              "Could not open the file " + (folder / "data" / "folder.bin").string() + "\r\nError number = 21");

    clients::ParseResult parsed = clients::ParseSwf(path);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    std::vector<nlohmann::json> tags;
    for (const nlohmann::json& tag : parsed.movie["tags"])
        if (tag["type"] == "DefineBinaryData")
            tags.push_back(tag);
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0]["id"], 5);
    EXPECT_EQ(tags[0]["data"], HexOf(first));
    EXPECT_EQ(tags[1]["id"], 6);
    EXPECT_EQ(tags[1]["data"], HexOf(second));
}

}  // namespace
