/*
 * Exercises the registry emulation at two levels: typed reads and writes through CRegistry and
 * CRegistryValue, and raw key and value calls on RegistryStore. A ScopedRegistryStore makes a
 * given store the one that a default-constructed CRegistry works on, so it has to be in place
 * before the first CRegistry call. The store-level tests compare exported text byte for byte, feed
 * in damaged or foreign text, and open the same file from a second store or a second process. The
 * files have fixed names in the temporary folder, so leftovers are removed before a store opens
 * one.
 */
#include "common/Registry.h"
#include "platform/CodePage.h"
#include "platform/Folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;

namespace {

// Relative to the root key, which is HKEY_CURRENT_USER unless a test changes it. Calls made on a
// store name the same key as a list of parts that starts with the root.
const char* const kKey = "Software\\Pellwick";

// Gives a path at which no file exists: a leftover is removed, and removing a file that is not
// there is no error. Nothing is created, so a store opened on the path starts from a missing file.
std::filesystem::path FreshFile(const char* name)
{
    std::filesystem::path file = TempFolder() / name;
    std::filesystem::remove(file);
    return file;
}

std::string ReadAll(const std::filesystem::path& file)
{
    // A file that cannot be opened yields an empty string, so it shows up in the caller's text
    // comparison and not as an error here.
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A new fixture is built for each test, so no test sees values that another one wrote. The order
// of the members matters: the scope refers to the store, so it is made after it and ends before
// it.
class RegistryTest : public ::testing::Test {
protected:
    RegistryStore store{FreshFile("registry-test.reg")};
    ScopedRegistryStore scoped{store};
    CRegistry reg;
};

// Copies the stored bytes, terminators included, so that a layout can be compared exactly and not
// just as text.
std::vector<uint8_t> Bytes(const CRegistryValue& value)
{
    return std::vector<uint8_t>(value.GetData(), value.GetData() + value.GetSize());
}

}  // namespace

TEST_F(RegistryTest, TypedReadsRefuseOtherTypesAndLeaveTheOutputAlone)
{
    ASSERT_TRUE(reg.WriteString(kKey, "sText", "hello"));
    ASSERT_TRUE(reg.WriteDWord(kKey, "nNumber", 12));
    ASSERT_TRUE(reg.WriteBinary(kKey, "bin8", "12345678", 8));
    ASSERT_TRUE(reg.WriteMultiString(kKey, "list", {"a", "b"}));

    // 77 is stored nowhere, so a refused read that still touched its output would show. The three
    // refusals have different causes: wrong type, missing value, missing key.
    uint32_t number = 77;
    EXPECT_FALSE(reg.ReadDWord(kKey, "sText", number));
    EXPECT_FALSE(reg.ReadDWord(kKey, "missing", number));
    EXPECT_FALSE(reg.ReadDWord("Software\\Nowhere", "nNumber", number));
    EXPECT_EQ(number, 77u);
    EXPECT_TRUE(reg.ReadDWord(kKey, "nNumber", number));
    EXPECT_EQ(number, 12u);

    std::string text = "kept";
    EXPECT_FALSE(reg.ReadString(kKey, "nNumber", text));
    // A string list does not count as a string here, although GetStringPointer on such a value
    // does give its first text.
    EXPECT_FALSE(reg.ReadString(kKey, "list", text));
    EXPECT_EQ(text, "kept");
    EXPECT_TRUE(reg.ReadString(kKey, "STEXT", text));  // names ignore case
    EXPECT_EQ(text, "hello");

    std::vector<std::string> list = {"kept"};
    EXPECT_FALSE(reg.ReadMultiString(kKey, "sText", list));
    EXPECT_EQ(list, std::vector<std::string>{"kept"});

    // The size asked for has to fit: bin8 holds 8 bytes, and a request for 16 is refused as a
    // whole, not filled in part. For sText the request is 6, the length of "hello" with its
    // terminator, so that the type is the reason for the refusal.
    char buffer[16] = "untouched";
    EXPECT_FALSE(reg.ReadBinary(kKey, "bin8", buffer, 16));
    EXPECT_STREQ(buffer, "untouched");
    EXPECT_FALSE(reg.ReadBinary(kKey, "sText", buffer, 6));
    EXPECT_TRUE(reg.ReadBinary(kKey, "bin8", buffer, 8));
    // The length is passed because the eight bytes bring no terminator with them; buffer[8] still
    // holds the 'd' of "untouched".
    EXPECT_EQ(std::string(buffer, 8), "12345678");
}

TEST_F(RegistryTest, ReadsAcceptTheirTypeFamilies)
{
    // One stored value, and for each of the three typed reads whether it has to accept that value.
    struct Case {
        uint32_t type;
        std::vector<uint8_t> data;
        bool dword, string, binary;
    };
    // The string rows with one letter and the short number are two bytes long, just what the
    // binary read below asks for, so only their type can make that read refuse them.
    const Case cases[] = {
        {REG_DWORD, {1, 2, 3, 4}, true, false, false},
        {REG_DWORD_BIG_ENDIAN, {1, 2, 3, 4}, true, false, false},
        {REG_SZ, {'a', 0}, false, true, false},
        {REG_EXPAND_SZ, {'%', 'X', '%', 0}, false, true, false},
        {REG_LINK, {'l', 0}, false, true, false},
        {REG_BINARY, {1, 2}, false, false, true},
        {REG_RESOURCE_LIST, {1, 2}, false, false, true},
        {REG_FULL_RESOURCE_DESCRIPTOR, {1, 2}, false, false, true},
        {REG_NONE, {1, 2}, false, false, false},
        {REG_DWORD, {1, 2}, false, false, false},  // too short to be a number
    };
    for (const Case& c : cases) {
        CRegistryValue value;
        // Filling the buffer by hand and setting the type afterwards allows pairs that the typed
        // writers would not produce, such as a REG_DWORD of two bytes. Each row overwrites the
        // value "v" of the row before, type included.
        std::copy(c.data.begin(), c.data.end(), value.Allocate(uint32_t(c.data.size())));
        value.SetType(c.type);
        ASSERT_TRUE(reg.WriteValue(kKey, "v", value));
        uint32_t number = 0;
        std::string text;
        uint8_t two[2] = {};
        EXPECT_EQ(reg.ReadDWord(kKey, "v", number), c.dword) << c.type;
        EXPECT_EQ(reg.ReadString(kKey, "v", text), c.string) << c.type;
        EXPECT_EQ(reg.ReadBinary(kKey, "v", two, 2), c.binary) << c.type;
        if (c.dword) {
            // Both number types read their bytes with the lowest first: 1, 2, 3, 4 gives
            // 0x04030201, even for the type whose name says big endian.
            EXPECT_EQ(number, 0x04030201u) << "no byte swap for type " << c.type;
        }
    }
    // Environment references are not expanded.
    CRegistryValue expand;
    // The second argument selects REG_EXPAND_SZ, which the type check below confirms after a trip
    // through the store.
    expand.SetString("%HOME%\\x", true);
    ASSERT_TRUE(reg.WriteValue(kKey, "e", expand));
    CRegistryValue back;
    ASSERT_TRUE(reg.ReadValue(kKey, "e", back));
    EXPECT_EQ(back.GetType(), REG_EXPAND_SZ);
    std::string text;
    EXPECT_TRUE(back.GetString(text));
    EXPECT_EQ(text, "%HOME%\\x");
}

TEST_F(RegistryTest, MultiStringLayout)
{
    ASSERT_TRUE(reg.WriteMultiString(kKey, "empty", {}));
    CRegistryValue value;
    ASSERT_TRUE(reg.ReadValue(kKey, "empty", value));
    EXPECT_EQ(value.GetType(), REG_MULTI_SZ);
    // Each text ends in a zero and the list adds one more: "ab" and "c" take 3 + 2 + 1 = 6 bytes.
    // A list without texts is still two zeros, not one and not an empty value.
    EXPECT_EQ(Bytes(value), (std::vector<uint8_t>{0, 0}));
    // A successful read replaces the list, so "old" has to go even though there is nothing to put
    // in its place.
    std::vector<std::string> list = {"old"};
    EXPECT_TRUE(reg.ReadMultiString(kKey, "empty", list));
    EXPECT_TRUE(list.empty());

    ASSERT_TRUE(reg.WriteMultiString(kKey, "two", {"ab", "c"}));
    ASSERT_TRUE(reg.ReadValue(kKey, "two", value));
    EXPECT_EQ(Bytes(value), (std::vector<uint8_t>{'a', 'b', 0, 'c', 0, 0}));
    EXPECT_TRUE(reg.ReadMultiString(kKey, "two", list));
    EXPECT_EQ(list, (std::vector<std::string>{"ab", "c"}));

    // Reading stops at the first empty text; the pointer form sees the first.
    const char* texts[] = {"x", "", "y"};
    CRegistryValue gap;
    // The count returned includes the empty text. With the layout above, "x" and an empty text
    // after it put two zeros in a row, the same bytes that end a list, which is why "y" cannot be
    // reached.
    EXPECT_EQ(gap.SetMultiString(texts, 3), 3);
    EXPECT_TRUE(gap.GetMultiString(list));
    EXPECT_EQ(list, std::vector<std::string>{"x"});
    const char* pointer = nullptr;
    EXPECT_TRUE(gap.GetStringPointer(pointer));
    EXPECT_STREQ(pointer, "x");
}

TEST_F(RegistryTest, TextWithoutTerminatorReadsAsItsBytes)
{
    CRegistryValue raw;
    // Three bytes with no zero after them: the reader has to take the length from the value's
    // size, since a search for a terminator would run past the data.
    std::memcpy(raw.Allocate(3), "abc", 3);
    raw.SetType(REG_SZ);
    ASSERT_TRUE(reg.WriteValue(kKey, "raw", raw));
    std::string text;
    EXPECT_TRUE(reg.ReadString(kKey, "raw", text));
    EXPECT_EQ(text, "abc");
}

TEST_F(RegistryTest, DeletingKeysAndValues)
{
    // A write creates the keys missing on its path, so this single call makes Tree, A and Deep.
    ASSERT_TRUE(reg.WriteDWord("Software\\Pellwick\\Tree\\A\\Deep", "n", 1));
    ASSERT_TRUE(reg.WriteDWord("Software\\Pellwick\\Tree\\B", "n", 2));
    ASSERT_TRUE(reg.WriteDWord("Software\\Pellwick\\Tree", "n", 3));
    ASSERT_TRUE(reg.WriteDWord(kKey, "keep", 4));

    // Starting at -1 makes it visible that the call sets both counts. Only direct children count:
    // A and B give 2, and Deep is left out.
    int subKeys = -1, values = -1;
    EXPECT_TRUE(reg.GetKeyInfo("Software\\Pellwick\\Tree", &subKeys, &values));
    EXPECT_EQ(subKeys, 2);
    EXPECT_EQ(values, 1);

    // With a null entry name the key itself goes, along with the keys and values below it; with a
    // name, only that value goes.
    EXPECT_TRUE(reg.DeleteEntry("Software\\Pellwick\\Tree", nullptr));
    EXPECT_FALSE(reg.GetKeyInfo("Software\\Pellwick\\Tree", &subKeys, &values));
    // Unlike the typed reads, a failed GetKeyInfo does change its outputs: both counts are set to
    // 0, so the 2 and 1 from before must not remain.
    EXPECT_EQ(subKeys, 0);
    EXPECT_EQ(values, 0);
    EXPECT_FALSE(reg.GetKeyInfo("Software\\Pellwick\\Tree\\A\\Deep", nullptr, nullptr));
    uint32_t n = 0;
    EXPECT_TRUE(reg.ReadDWord(kKey, "keep", n));
    // Deleting what is already gone is a failure, for keys here and for values below.
    EXPECT_FALSE(reg.DeleteEntry("Software\\Pellwick\\Tree", nullptr));

    EXPECT_TRUE(reg.DeleteEntry(kKey, "keep"));
    EXPECT_FALSE(reg.ReadDWord(kKey, "keep", n));
    EXPECT_FALSE(reg.DeleteEntry(kKey, "keep"));
    // An empty key reports no content but still exists.
    EXPECT_FALSE(reg.GetKeyInfo(kKey, &subKeys, &values));
    EXPECT_TRUE(reg.WriteDWord(kKey, "again", 1));

    // A null sub key would name the root itself: refused, nothing lost.
    EXPECT_FALSE(reg.DeleteEntry(nullptr, nullptr));
    // An empty sub key is refused just like a null one; the read after it proves that the key's
    // content is still there.
    EXPECT_FALSE(reg.DeleteEntry("", nullptr));
    EXPECT_TRUE(reg.ReadDWord(kKey, "again", n));
}

TEST_F(RegistryTest, ConnectReachesOnlyThisMachine)
{
    // A refused connection must leave the root key as it was, or later calls would work on another
    // tree.
    EXPECT_FALSE(reg.Connect("otherhost", HKEY_LOCAL_MACHINE));
    EXPECT_EQ(reg.GetRootKey(), HKEY_CURRENT_USER);
    EXPECT_TRUE(reg.Connect(nullptr, HKEY_LOCAL_MACHINE));
    EXPECT_EQ(reg.GetRootKey(), HKEY_LOCAL_MACHINE);
    // The return value is the root key that was replaced, not the new one, so a caller can put it
    // back afterwards.
    EXPECT_EQ(reg.SetRootKey(HKEY_CURRENT_USER), HKEY_LOCAL_MACHINE);
}

TEST(RegistryStoreFile, EveryTypeSurvivesTheFile)
{
    std::filesystem::path file = FreshFile("registry-types.reg");
    // The pattern wraps at 256 (i = 37 gives 259, stored as 3) and repeats only after 256 bytes,
    // so a byte lost or moved within these 300 would be noticed.
    std::vector<uint8_t> longBinary(300);
    for (size_t i = 0; i < longBinary.size(); ++i)
        longBinary[i] = uint8_t(i * 7);
    struct Item {
        const char* name;
        uint32_t type;
        std::vector<uint8_t> data;
    };
    // Several rows do not fit the plain text forms: a REG_SZ with no terminator or with two, and a
    // REG_DWORD of two bytes. Type, bytes and length must all come back, so a form that implies
    // one terminator or four bytes will not do for them.
    const std::vector<Item> items = {
        {"", REG_SZ, {'d', 'e', 'f', 0}},
        {"sPlain", REG_SZ, {'C', ':', '\\', 'a', ' ', '"', 'q', '"', 0}},
        {"sNonAscii", REG_SZ, {'J', 0xFC, 'r', 'g', 0}},
        {"sNoEnd", REG_SZ, {'a', 'b'}},
        {"sTwoEnds", REG_SZ, {'a', 0, 0}},
        {"name \"with\" \\ marks", REG_DWORD, {0xFF, 0, 0, 0x80}},
        {"none", REG_NONE, {}},
        {"expand", REG_EXPAND_SZ, {'%', 'P', '%', 0}},
        {"binary", REG_BINARY, longBinary},
        {"emptyBinary", REG_BINARY, {}},
        {"big", REG_DWORD_BIG_ENDIAN, {0, 0, 0, 1}},
        {"link", REG_LINK, {'x', 0}},
        {"multi", REG_MULTI_SZ, {'a', 0, 'b', 0, 0}},
        {"resources", REG_RESOURCE_LIST, {9, 8, 7}},
        {"descriptor", REG_FULL_RESOURCE_DESCRIPTOR, {6, 5}},
        {"shortNumber", REG_DWORD, {1, 2}},
    };
    {
        // The inner scope ends the writer before the file is examined, so the checks that follow
        // rest on the file alone.
        RegistryStore writer(file);
        ASSERT_EQ(writer.CreateKey({"HKEY_CURRENT_USER", "Software", "Pellwick", "Empty"}, nullptr), ERROR_SUCCESS);
        for (const Item& item : items)
            ASSERT_EQ(writer.SetValue({"HKEY_CURRENT_USER", "Software", "Pellwick"}, item.name, item.type,
                                      item.data.data(), item.data.size()),
                      ERROR_SUCCESS)
                << item.name;
    }
    std::string text = ReadAll(file);
    // Searching backwards from position 0 can only match at the start, which makes this a test for
    // the prefix.
    EXPECT_EQ(text.rfind("Windows Registry Editor Version 5.00\n\n", 0), 0u);
    // The value with the empty name is written as @. In quoted text a backslash or a quote gets a
    // backslash before it, so C:\a "q" becomes C:\\a \"q\".
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Pellwick]\n@=\"def\"\n\"sPlain\"=\"C:\\\\a \\\"q\\\"\"\n"),
              std::string::npos)
        << text;
    // Names are escaped in the same way as texts. The bytes FF 00 00 80 have the lowest first and
    // so read as 800000ff.
    EXPECT_NE(text.find("\"name \\\"with\\\" \\\\ marks\"=dword:800000ff\n"), std::string::npos) << text;
    EXPECT_NE(text.find("[HKEY_CURRENT_USER\\Software\\Pellwick\\Empty]\n"), std::string::npos) << text;

    RegistryStore reader(file);
    for (const Item& item : items) {
        uint32_t type = 99;
        std::vector<uint8_t> data;
        // The key is spelled in a different case than it was written in, because the lookup of
        // keys ignores case as that of value names does.
        ASSERT_EQ(reader.QueryValue({"HKEY_CURRENT_USER", "software", "PELLWICK"}, item.name, &type, &data),
                  ERROR_SUCCESS)
            << item.name;
        EXPECT_EQ(type, item.type) << item.name;
        EXPECT_EQ(data, item.data) << item.name;
    }
    // A key without values has only its section line in the file, and that line must be enough to
    // bring it back.
    EXPECT_TRUE(reader.KeyExists({"HKEY_CURRENT_USER", "Software", "Pellwick", "empty"}));
    // Written again, the text is the same.
    EXPECT_EQ(reader.ExportText(), text);
}

TEST(RegistryStoreFile, DamagedLinesAreSkipped)
{
    // This store is given no path; its content comes from ImportText. The lines here end in CR LF
    // while the store's own export uses LF, and both have to be read.
    RegistryStore store;
    store.ImportText("Windows Registry Editor Version 5.00\r\n"
                     "\r\n"
                     "[HKEY_CURRENT_USER\\Software\\Pellwick]\r\n"
                     "\"good\"=dword:0000002a\r\n"
                     "\"badNumber\"=dword:xyz\r\n"
                     "\"badHex\"=hex:1,zz\r\n"
                     "\"unterminated=\"x\"\r\n"
                     "no equals sign\r\n"
                     "\"wrapped\"=hex(7):61,00,\\\r\n"
                     "  62,00,00\r\n"
                     "[NOT_A_ROOT\\Key]\r\n"
                     "\"lost\"=dword:00000001\r\n"
                     "[-HKEY_CURRENT_USER\\Gone]\r\n"
                     "\"lost\"=dword:00000001\r\n");
    RegistryStore::KeyPath key = {"HKEY_CURRENT_USER", "Software", "Pellwick"};
    uint32_t values = 0, type = 0;
    ASSERT_EQ(store.QueryInfo(key, nullptr, &values), ERROR_SUCCESS);
    // Only "good" and "wrapped" count. Each "lost" line follows a section that opens no key; if
    // such a section left the earlier key current, "lost" would land there and make the count 3.
    EXPECT_EQ(values, 2u);
    std::vector<uint8_t> data;
    ASSERT_EQ(store.QueryValue(key, "wrapped", &type, &data), ERROR_SUCCESS);
    EXPECT_EQ(type, REG_MULTI_SZ);
    // The backslash at the end of the line joins it to the next, whose indent is skipped: 61,00,
    // and 62,00,00 make one list of five bytes.
    EXPECT_EQ(data, (std::vector<uint8_t>{'a', 0, 'b', 0, 0}));
    EXPECT_FALSE(store.KeyExists({"HKEY_CURRENT_USER", "Gone"}));
}

TEST(RegistryStoreFile, ARepeatedNameKeepsOneValueTheLastRead)
{
    // Enough values that the read's index of names grows several times; a
    // name read again (in any case, in a later section of the same key)
    // replaces the value in its place, with the case last read.
    std::string text = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Pellwick]\n";
    // Each number has eight digits, 00000001, and is stored as the bytes 1, 0, 0, 0.
    for (int i = 0; i < 1000; ++i)
        text += "\"v" + std::to_string(i) + "\"=dword:" + std::string(7, '0') + "1\n";
    text += "\"Mixed\"=\"first\"\n\"MIXED\"=\"second\"\n";
    text += "[HKEY_CURRENT_USER\\Other]\n\"v5\"=\"elsewhere\"\n";
    text += "[hkey_current_user\\SOFTWARE\\pellwick]\n\"V7\"=\"again\"\n\"mixed\"=\"third\"\n\"new\"=\"last\"\n";
    RegistryStore store;
    store.ImportText(text);
    const RegistryStore::KeyPath key = {"HKEY_CURRENT_USER", "Software", "Pellwick"};
    uint32_t values = 0;
    ASSERT_EQ(store.QueryInfo(key, nullptr, &values), ERROR_SUCCESS);
    // 1000 numbered values, "Mixed" and "new" make 1002. "V7" and the later spellings of "Mixed"
    // replace values, and the second "v5" belongs to another key.
    EXPECT_EQ(values, 1002u);
    // Lengths are given explicitly so that zero bytes are kept: 6 for "again" takes in its
    // terminator. The v5 row checks that the text stored under Other did not reach this key.
    const struct {
        const char* name;
        uint32_t type;
        std::string bytes;
    } cases[] = {
        {"v0", REG_DWORD, std::string("\1\0\0\0", 4)},
        {"V999", REG_DWORD, std::string("\1\0\0\0", 4)},
        {"v7", REG_SZ, std::string("again", 6)},
        {"v5", REG_DWORD, std::string("\1\0\0\0", 4)},
        {"MiXeD", REG_SZ, std::string("third", 6)},
        {"new", REG_SZ, std::string("last", 5)},
    };
    for (const auto& c : cases) {
        uint32_t type = 0;
        std::vector<uint8_t> data;
        ASSERT_EQ(store.QueryValue(key, c.name, &type, &data), ERROR_SUCCESS) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(std::string(data.begin(), data.end()), c.bytes) << c.name;
    }
    // The numbers end at v999, so this name is the first one absent. Both outputs may be null when
    // only the result code is wanted.
    EXPECT_EQ(store.QueryValue(key, "v1000", nullptr, nullptr), ERROR_FILE_NOT_FOUND);
    // The replaced values keep their places and take the case last read.
    const std::string exported = store.ExportText();
    // The closing quote in each pattern keeps v6 from matching v60 or v600.
    const size_t v6 = exported.find("\"v6\"="), v7 = exported.find("\"V7\"="), v8 = exported.find("\"v8\"=");
    ASSERT_NE(v7, std::string::npos);
    EXPECT_LT(v6, v7);
    EXPECT_LT(v7, v8);
    EXPECT_NE(exported.find("\"mixed\"=\"third\""), std::string::npos);
    EXPECT_EQ(exported.find("\"Mixed\""), std::string::npos);
}

// The system's registry editor exports in UTF-16 with a byte-order mark and
// CR LF lines, its expand strings and string lists as UTF-16 hex lists. The
// values read as the program keeps them (code-page bytes), and a write keeps
// every one of them.
TEST(RegistryStoreFile, TheRegistryEditorsUtf16ExportIsRead)
{
    const std::u16string wide = u"Windows Registry Editor Version 5.00\r\n\r\n"
                                u"[HKEY_CURRENT_USER\\Software\\Pellwick]\r\n"
                                u"\"nMovieWidth\"=dword:00000321\r\n"
                                u"\"Clip Art Path\"=\"C:\\\\J\u00fcrg\\\\Art\"\r\n"
                                u"\"Insert Movie Path\"=hex(2):25,00,50,00,25,00,00,00\r\n"
                                u"\"AudEditors\"=hex(7):61,00,00,00,fc,00,00,00,00,00\r\n"
                                u"\"Raw\"=hex:01,02,03\r\n";
    const std::filesystem::path file = FreshFile("registry-utf16.reg");
    {
        std::ofstream out(file, std::ios::binary);
        // The bytes FF FE mark little-endian UTF-16, so the loop writes the low byte of each unit
        // first.
        out << '\xFF' << '\xFE';
        for (char16_t c : wide)
            out << static_cast<char>(c & 0xFF) << static_cast<char>(c >> 8);
    }
    // Set before a store opens the file, as the expected bytes hold for this code page: U+00FC is
    // the single byte FC in it.
    const ScopedCodePage westernEurope(1252);
    const RegistryStore::KeyPath key = {"HKEY_CURRENT_USER", "Software", "Pellwick"};
    // Text types shrink to one byte for each character: the ten bytes of AudEditors become five.
    // "Raw" is plain binary, so its bytes must stay as they are.
    const std::vector<std::pair<const char*, std::vector<uint8_t>>> expected = {
        {"nMovieWidth", {0x21, 3, 0, 0}},
        {"Clip Art Path", {'C', ':', '\\', 'J', 0xFC, 'r', 'g', '\\', 'A', 'r', 't', 0}},
        {"Insert Movie Path", {'%', 'P', '%', 0}},
        {"AudEditors", {'a', 0, 0xFC, 0, 0}},
        {"Raw", {1, 2, 3}},
    };
    // The first pass reads the UTF-16 file and then sets a value, which makes the store write the
    // file. The second pass opens the result and must find the same values.
    for (const bool written : {false, true}) {
        SCOPED_TRACE(written ? "after a write" : "as read");
        RegistryStore store(file);
        for (const auto& [name, bytes] : expected) {
            std::vector<uint8_t> data;
            ASSERT_EQ(store.QueryValue(key, name, nullptr, &data), ERROR_SUCCESS) << name;
            EXPECT_EQ(data, bytes) << name;
        }
        const uint8_t one[] = {1, 0, 0, 0};
        ASSERT_EQ(store.SetValue(key, "bViewToolbar", REG_DWORD, one, 4), ERROR_SUCCESS);
    }
}

TEST(RegistryStoreFile, TwoStoresOnOneFileSeeEachOthersWrites)
{
    std::filesystem::path file = FreshFile("registry-shared.reg");
    // Both stores are opened before anything is written. The second must therefore pick up the
    // first one's changes before it writes, and the first must see "b" without being opened again.
    RegistryStore first(file), second(file);
    RegistryStore::KeyPath key = {"HKEY_CURRENT_USER", "Software", "Pellwick"};
    ASSERT_EQ(first.CreateKey(key, nullptr), ERROR_SUCCESS);
    const uint8_t one[] = {1, 0, 0, 0}, two[] = {2, 0, 0, 0};
    ASSERT_EQ(first.SetValue(key, "a", REG_DWORD, one, 4), ERROR_SUCCESS);
    ASSERT_EQ(second.SetValue(key, "b", REG_DWORD, two, 4), ERROR_SUCCESS);
    std::vector<uint8_t> data;
    EXPECT_EQ(first.QueryValue(key, "b", nullptr, &data), ERROR_SUCCESS);
    // A third store starts from the file alone and shows that the second one's write did not drop
    // "a".
    EXPECT_EQ(RegistryStore(file).QueryValue(key, "a", nullptr, &data), ERROR_SUCCESS);
}

TEST(RegistryStoreFile, FailedWriteIsReportedAndUndone)
{
    // Nobody may create files in /proc, whatever their rights.
    RegistryStore store("/proc/self/registry.reg");
    ScopedRegistryStore scoped(store);
    CRegistry reg;
    EXPECT_FALSE(reg.WriteDWord(kKey, "n", 1));
    uint32_t n = 0;
    // The value must not stay behind in memory when it could not reach the file, or the program
    // would read a setting that is gone at the next start.
    EXPECT_FALSE(reg.ReadDWord(kKey, "n", n));
    // The keys created on the way to the value are taken back as well, from the topmost down.
    EXPECT_FALSE(store.KeyExists({"HKEY_CURRENT_USER", "Software"}));
}

// Run by the next test in a process of its own.
TEST(RegistryChild, DISABLED_WritesAValue)
{
    // The parent passes the file in this variable. The DISABLED_ prefix keeps the test out of
    // ordinary runs, and the skip covers a run that includes disabled tests without being the
    // child.
    const char* file = std::getenv("PELLWICK_REGISTRY_CHILD_FILE");
    if (!file)
        GTEST_SKIP() << "only run as the child of ValueWrittenByOneProcessIsReadByTheNext";
    RegistryStore store(file);
    ScopedRegistryStore scoped(store);
    // A failed assertion makes the child exit with a non-zero status, which is how the parent
    // learns of it.
    ASSERT_TRUE(CRegistry().WriteMultiString(kKey, "sFromChild", {"one", "two"}));
}

TEST(RegistryStoreFile, ValueWrittenByOneProcessIsReadByTheNext)
{
    std::filesystem::path file = FreshFile("registry-child.reg");
    std::string variable = "PELLWICK_REGISTRY_CHILD_FILE=" + file.string();
    // Holds borrowed pointers only: the strings belong to this process's environment and to the
    // variable above, so they must outlive the spawn. The list ends with a null pointer, as does
    // argv.
    std::vector<char*> environment;
    for (char** e = environ; *e; ++e)
        environment.push_back(*e);
    environment.push_back(variable.data());
    environment.push_back(nullptr);
    // The link leads to the running test program, so the child is the same program narrowed to one
    // test by the filter.
    std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::string filter = "--gtest_filter=RegistryChild.DISABLED_WritesAValue";
    std::string disabled = "--gtest_also_run_disabled_tests";
    char* argv[] = {self.data(), filter.data(), disabled.data(), nullptr};
    pid_t child = 0;
    // The error number is the return value itself, so 0 means that the child was started.
    ASSERT_EQ(posix_spawn(&child, self.c_str(), nullptr, nullptr, argv, environment.data()), 0);
    int status = 0;
    // Waiting first guarantees that the child has finished writing before the file is opened
    // below. A child ended by a signal fails the next check too.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    RegistryStore store(file);
    ScopedRegistryStore scoped(store);
    std::vector<std::string> list;
    EXPECT_TRUE(CRegistry().ReadMultiString(kKey, "sFromChild", list));
    EXPECT_EQ(list, (std::vector<std::string>{"one", "two"}));
}
