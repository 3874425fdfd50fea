/*
 * Checks the resource file parser and the string, custom and version lookups on top of it, first
 * on files built in memory, then on the program's own resources. ResWriter lays out the bytes,
 * ResourceFile parses them into entries, and ScopedResourceFile makes LoadString read from that
 * file while it is in scope. The tests on damaged files change bytes at fixed offsets, so they
 * depend on the writer's exact layout.
 */
#include "platform/CodePage.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "resource.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

using namespace platform;

namespace {

// Writes resource entries the way a resource compiler lays them out.
class ResWriter {
public:
    // The file opens with an empty entry: 8 bytes of sizes, 4 for each id and 16 of fixed fields
    // make 32, so the first real entry starts at offset 32.
    ResWriter() { Add(ResourceId(0), ResourceId(0), {}); }

    void Add(const ResourceId& type, const ResourceId& name, const std::vector<uint8_t>& data, uint16_t language = 0x409)
    {
        std::vector<uint8_t> header;
        Put32(header, uint32_t(data.size()));
        Put32(header, 0);  // header size, patched below
        PutId(header, type);
        PutId(header, name);
        // Padding counts from the header's start, which works because each entry is itself padded
        // to a multiple of 4.
        Pad(header);
        Put32(header, 0);
        Put16(header, 0x1030);
        Put16(header, language);
        Put32(header, 0);
        Put32(header, 0);
        // Known only now, since ids given as text vary in length. It covers the header with its
        // two size fields, not the data.
        uint32_t size = uint32_t(header.size());
        for (int i = 0; i < 4; ++i)
            header[4 + i] = uint8_t(size >> (8 * i));
        bytes.insert(bytes.end(), header.begin(), header.end());
        bytes.insert(bytes.end(), data.begin(), data.end());
        Pad(bytes);
    }

    // A string block: 16 slots, each a length and UTF-16 units.
    static std::vector<uint8_t> StringBlock(const std::vector<std::u16string>& slots)
    {
        std::vector<uint8_t> data;
        // All 16 slots are written, missing ones with length 0, because a string's id follows from
        // its slot's position.
        for (size_t i = 0; i < 16; ++i) {
            std::u16string text = i < slots.size() ? slots[i] : u"";
            Put16(data, uint16_t(text.size()));
            for (char16_t c : text)
                Put16(data, c);
        }
        return data;
    }

    static void Put16(std::vector<uint8_t>& out, uint16_t v)
    {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    }
    static void Put32(std::vector<uint8_t>& out, uint32_t v)
    {
        Put16(out, uint16_t(v));
        Put16(out, uint16_t(v >> 16));
    }
    static void PutId(std::vector<uint8_t>& out, const ResourceId& id)
    {
        // 0xFFFF marks a number; a text is written as its units and a closing zero.
        if (id.IsOrdinal()) {
            Put16(out, 0xFFFF);
            Put16(out, id.ordinal);
            return;
        }
        for (char16_t c : id.text)
            Put16(out, c);
        Put16(out, 0);
    }
    static void Pad(std::vector<uint8_t>& out)
    {
        while (out.size() % 4)
            out.push_back(0);
    }

    std::vector<uint8_t> bytes;
};

}  // namespace

TEST(Resources, StringTableFindsEachSlotOfEachBlock)
{
    ResWriter res;
    // Block 1 holds ids 0-15, block 126 holds ids 2000-2015.
    res.Add(RT_STRING, 1, ResWriter::StringBlock({u"", u"one", u"", u"three"}));
    std::vector<std::u16string> slots(16);
    // 2009 = 125 * 16 + 9, so the text sits in slot 9 of block 126.
    slots[2009 % 16] = u"caf\u00e9";
    slots[15] = u"last";
    res.Add(RT_STRING, 2009 / 16 + 1, ResWriter::StringBlock(slots));
    res.Add(std::u16string(u"CUSTOM"), std::u16string(u"Data"), {1, 2, 3});

    ResourceFile file;
    ASSERT_TRUE(file.Parse(res.bytes));
    ScopedResourceFile scoped(file);
    // In code page 1252 the accented letter is the single byte E9 expected below.
    ScopedCodePage cp(1252);
    EXPECT_EQ(LoadString(1), "one");
    EXPECT_EQ(LoadString(3), "three");
    EXPECT_EQ(LoadString(2), "");      // empty slot
    EXPECT_EQ(LoadString(16), "");     // block 2 is missing
    EXPECT_EQ(LoadString(2009), "caf\xe9");
    EXPECT_EQ(LoadString(2015), "last");
    EXPECT_EQ(LoadString(70000), "");
    // Type and name are found whatever their case.
    const ResourceEntry* custom = file.Find(std::u16string(u"custom"), std::u16string(u"DATA"));
    ASSERT_NE(custom, nullptr);
    EXPECT_EQ(custom->data, (std::vector<uint8_t>{1, 2, 3}));
}

TEST(Resources, DamagedFilesLoadNothing)
{
    ResWriter res;
    res.Add(RT_STRING, 1, ResWriter::StringBlock({u"", u"one"}));
    // 104 bytes: the empty entry's 32, a 32-byte header, and 38 bytes of data (16 lengths and 3
    // letters) padded to 40. Cutting 8 therefore takes 6 bytes of real data, not just padding.
    std::vector<uint8_t> good = res.bytes;

    std::vector<std::vector<uint8_t>> damaged;
    damaged.emplace_back(good.begin(), good.end() - 8);  // data cut short
    damaged.push_back(good);
    damaged.back()[32 + 4] = 0xFF;                        // header size past the end
    damaged.push_back(good);
    damaged.back()[32] = 0xF0;                            // data size past the end
    // The first entry is whole and the second ends after its data size; even so, no entry may be
    // kept.
    damaged.emplace_back(good.begin(), good.begin() + 36);
    for (const std::vector<uint8_t>& bytes : damaged) {
        ResourceFile file;
        EXPECT_FALSE(file.Parse(bytes));
        EXPECT_TRUE(file.Entries().empty());
    }

    // A string block whose lengths run past its data finds nothing.
    ResWriter bad;
    std::vector<uint8_t> block = ResWriter::StringBlock({u"", u"one"});
    // The low byte of slot 1's length: 3 becomes 64 units, 128 bytes in a block of 38. The entry's
    // own sizes still agree, so Parse succeeds and the lookup has to notice.
    block[2] = 0x40;
    bad.Add(RT_STRING, 1, block);
    ResourceFile file;
    ASSERT_TRUE(file.Parse(bad.bytes));
    EXPECT_EQ(file.FindString(1), std::nullopt);

    EXPECT_FALSE(file.Load(std::string(PELLWICK_BUILD_DIR) + "/no-such-file.res"));
}

TEST(Resources, ProgramStringTableAndVersionBlock)
{
    // No file is scoped here, so the strings come from the program's own table.
    EXPECT_EQ(LoadString(IDS_PRODUCT_NAME), "Pellwick");
    EXPECT_EQ(LoadString(IDS_FILE_NOT_FOUND), "The following file was not found");
    EXPECT_EQ(LoadString(IDS_COULD_NOT_OPEN_FILE), "Could not open the file");

    // The module name beside the resource file stands for it.
    std::optional<std::vector<uint8_t>> block = ReadVersionBlock(ProgramFolder() / "pellwick.exe");
    ASSERT_TRUE(block);
    std::optional<VersionValue> name = QueryVersionValue(*block, "\\StringFileInfo\\040904B0\\productname");
    ASSERT_TRUE(name);
    EXPECT_TRUE(name->isText);
    EXPECT_EQ(name->text, "Pellwick");
    std::optional<VersionValue> translation = QueryVersionValue(*block, "\\VarFileInfo\\Translation");
    ASSERT_TRUE(translation);
    // The same pair as in the path above, 0409 and 04B0, each stored low byte first.
    EXPECT_EQ(translation->bytes, (std::vector<uint8_t>{0x09, 0x04, 0xb0, 0x04}));
    std::optional<VersionValue> root = QueryVersionValue(*block, "\\");
    ASSERT_TRUE(root);
    // The root value is the fixed version record, 13 fields of 4 bytes.
    EXPECT_EQ(root->bytes.size(), 52u);
    EXPECT_FALSE(QueryVersionValue(*block, "\\StringFileInfo\\040904b0\\NoSuchValue"));
    // A block cut to 10 bytes gives no value.
    EXPECT_FALSE(QueryVersionValue(std::span<const uint8_t>(block->data(), 10), "\\VarFileInfo\\Translation"));
}
