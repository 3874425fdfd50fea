/*
 * Reads compiled resource entries into memory and serves strings and version values out of their
 * data. Load hands the file's bytes to Parse, which builds the entry list aside and puts it in
 * place only when the whole input was read. LoadString and FormatString go through
 * ProgramResources, which picks the replacement set by a ScopedResourceFile or else the program's
 * own file, loaded once. FindString converts a text on first request and caches the result.
 * Version queries take two steps: ReadVersionBlock copies the raw block out, and QueryVersionValue
 * walks its tree of nodes along a path of keys.
 */
#include "platform/Resources.h"

#include "platform/CodePage.h"
#include "platform/Folders.h"

#include <atomic>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

namespace platform {

namespace {

char16_t FoldAscii(char16_t c) { return c >= u'a' && c <= u'z' ? c - 32 : c; }

bool EqualNoCase(std::u16string_view a, std::u16string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (FoldAscii(a[i]) != FoldAscii(b[i]))
            return false;
    }
    return true;
}

// Rounds up to a multiple of 4 and leaves such a multiple alone: 5 gives 8, and 8 gives 8.
size_t Align4(size_t offset) { return (offset + 3) & ~size_t(3); }

// Little-endian reads that never pass `bytes`' end; every caller checks the
// room first.
uint16_t Word(std::span<const uint8_t> bytes, size_t at) { return uint16_t(bytes[at] | bytes[at + 1] << 8); }
uint32_t Dword(std::span<const uint8_t> bytes, size_t at)
{
    return uint32_t(Word(bytes, at)) | uint32_t(Word(bytes, at + 2)) << 16;
}

// A zero-terminated UTF-16 text starting at `at` and ending before `end`;
// nullopt when no terminator comes first. `at` moves past the terminator.
std::optional<std::u16string> ReadText16(std::span<const uint8_t> bytes, size_t& at, size_t end)
{
    std::u16string text;
    // A single odd byte before `end` is not read, so a text cut there counts as unterminated.
    while (at + 2 <= end) {
        char16_t c = Word(bytes, at);
        at += 2;
        if (c == 0)
            return text;
        text.push_back(c);
    }
    return std::nullopt;
}

// A type or name field of an entry header: 0xFFFF then an ordinal, or a text.
std::optional<ResourceId> ReadId(std::span<const uint8_t> bytes, size_t& at, size_t end)
{
    if (at + 2 > end)
        return std::nullopt;
    if (Word(bytes, at) == 0xFFFF) {
        if (at + 4 > end)
            return std::nullopt;
        ResourceId id(Word(bytes, at + 2));
        at += 4;
        return id;
    }
    std::optional<std::u16string> text = ReadText16(bytes, at, end);
    // An empty text is refused because ResourceId treats one as an ordinal: it would compare equal
    // to ordinal 0.
    if (!text || text->empty())
        return std::nullopt;
    return ResourceId(std::move(*text));
}

// Null while nothing replaces the program's resources. The file pointed to is not owned here.
std::atomic<const ResourceFile*> g_override{nullptr};

}  // namespace

bool ResourceId::operator==(const ResourceId& other) const
{
    // An ordinal and a text never match, not even 5 and "5".
    if (IsOrdinal() != other.IsOrdinal())
        return false;
    return IsOrdinal() ? ordinal == other.ordinal : EqualNoCase(text, other.text);
}

bool ResourceFile::Load(const fs::path& file)
{
    // Clearing first means that a failed load leaves an empty object, not the entries of an
    // earlier file.
    Clear();
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return false;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return false;
    return Parse(bytes);
}

// On failure the entries held before stay as they were; Load gets its empty state from its own
// Clear.
bool ResourceFile::Parse(std::span<const uint8_t> bytes)
{
    std::vector<ResourceEntry> entries;
    size_t at = 0;
    while (at < bytes.size()) {
        // DataSize, HeaderSize, type, name, (align), DataVersion, MemoryFlags,
        // LanguageId, Version, Characteristics.
        if (bytes.size() - at < 8)
            return false;
        uint32_t dataSize = Dword(bytes, at);
        uint32_t headerSize = Dword(bytes, at + 4);
        // The sizes are compared with the bytes that remain rather than added to `at`, so a huge
        // value cannot wrap around. The header is checked first because the data check subtracts
        // it.
        if (headerSize < 8 || headerSize > bytes.size() - at || dataSize > bytes.size() - at - headerSize)
            return false;
        size_t headerEnd = at + headerSize;
        size_t field = at + 8;
        std::optional<ResourceId> type = ReadId(bytes, field, headerEnd);
        std::optional<ResourceId> name = type ? ReadId(bytes, field, headerEnd) : std::nullopt;
        if (!type || !name)
            return false;
        // Texts can end off a 4-byte boundary. An ordinal type takes offsets 8 to 11 and the name
        // "AB" with its terminator 12 to 17, so the fixed fields start at 20, not 18.
        field = Align4(field);
        if (field + 16 > headerEnd)
            return false;
        ResourceEntry entry;
        entry.type = std::move(*type);
        entry.name = std::move(*name);
        // The 4 bytes of DataVersion come before the flags; the fields after the language are
        // stepped over unread.
        entry.memoryFlags = Word(bytes, field + 4);
        entry.language = Word(bytes, field + 6);
        entry.data.assign(bytes.begin() + headerEnd, bytes.begin() + headerEnd + dataSize);
        // The file opens with an empty entry of type 0 that only marks the format.
        if (!(entry.type.IsOrdinal() && entry.type.ordinal == 0))
            entries.push_back(std::move(entry));
        // This may land past the end when the last data has no padding; the loop condition then
        // ends the walk.
        at = Align4(headerEnd + dataSize);
    }
    // The cached strings came from the old entries, so they must go along with them.
    entries_ = std::move(entries);
    strings_.Clear();
    return true;
}

// The pointer leads into `entries_` and holds only until the next Load, Parse or Clear.
const ResourceEntry* ResourceFile::Find(const ResourceId& type, const ResourceId& name) const
{
    for (const ResourceEntry& entry : entries_) {
        if (entry.type == type && entry.name == name)
            return &entry;
    }
    return nullptr;
}

std::optional<std::string> ResourceFile::FindString(unsigned id) const
{
    // The code page fills the upper 32 bits and the id the lower, so after a change of code page a
    // string is converted anew instead of coming back in the old one. Missing strings are cached
    // too, as nullopt.
    const uint64_t key = static_cast<uint64_t>(static_cast<uint32_t>(GetCodePage())) << 32 | id;
    return strings_.Get(key, [&] { return ConvertString(id); });
}

std::optional<std::string> ResourceFile::ConvertString(unsigned id) const
{
    // Strings come in blocks of 16: block id / 16 + 1 holds them, each a
    // 16-bit length and that many UTF-16 units; an empty slot has length 0.
    if (id > 0xFFFF)
        return std::nullopt;
    // Id 100, for example, is slot 4 of block 7.
    const ResourceEntry* block = Find(ResourceId(RT_STRING), ResourceId(uint16_t(id / 16 + 1)));
    if (!block)
        return std::nullopt;
    std::span<const uint8_t> bytes(block->data);
    size_t at = 0;
    // Slots vary in length, so the ones before the wanted slot must be walked to find where it
    // starts.
    for (unsigned slot = 0; slot < 16; ++slot) {
        if (at + 2 > bytes.size())
            return std::nullopt;
        size_t length = Word(bytes, at);
        at += 2;
        if (length * 2 > bytes.size() - at)
            return std::nullopt;
        if (slot == id % 16) {
            if (length == 0)
                return std::nullopt;
            std::u16string text(length, u'\0');
            for (size_t i = 0; i < length; ++i)
                text[i] = Word(bytes, at + 2 * i);
            return FromUtf16(text);
        }
        at += length * 2;
    }
    return std::nullopt;
}

fs::path ProgramResourcePath() { return ProgramFolder() / "pellwick.res"; }

const ResourceFile& ProgramResources()
{
    // Asked on every call, so a replacement also works after the program's file was loaded.
    if (const ResourceFile* replaced = g_override.load())
        return *replaced;
    static const ResourceFile program = [] {
        ResourceFile file;
        // The result is not needed: a failed load leaves `file` empty, and the static keeps it so
        // without another try.
        file.Load(ProgramResourcePath());
        return file;
    }();
    return program;
}

// Keeps the former pointer, so replacements can nest if they are destroyed in reverse order.
// `file` must outlive this object.
ScopedResourceFile::ScopedResourceFile(const ResourceFile& file)
    : previous_(g_override.exchange(&file))
{
}

ScopedResourceFile::~ScopedResourceFile() { g_override.store(previous_); }

std::string LoadString(unsigned id) { return ProgramResources().FindString(id).value_or(std::string()); }

std::string FormatString(unsigned id, std::string_view arg)
{
    const std::string text = LoadString(id);
    std::string out;
    size_t from = 0;
    // The search goes on in the template, never in the inserted text, so a "%1" inside `arg` stays
    // as it is. "Open %1?" with "a.png" gives "Open a.png?".
    for (size_t at; (at = text.find("%1", from)) != std::string::npos; from = at + 2)
        out.append(text, from, at - from).append(arg);
    return out.append(text, from);
}

std::optional<std::vector<uint8_t>> ReadVersionBlock(const fs::path& module)
{
    fs::path file = module;
    if (file.extension() != ".res")
        file.replace_extension(".res");
    ResourceFile resources;
    if (!resources.Load(file))
        return std::nullopt;
    const ResourceEntry* version = resources.Find(ResourceId(RT_VERSION), ResourceId(1));
    if (!version) {
        // Any version resource will do when it is not named 1.
        for (const ResourceEntry& entry : resources.Entries()) {
            if (entry.type == ResourceId(RT_VERSION)) {
                version = &entry;
                break;
            }
        }
    }
    if (!version)
        return std::nullopt;
    // Returned as a copy, since `version` points into the local `resources`.
    return version->data;
}

namespace {

// One node of a version block: wLength, wValueLength, wType, key, padding,
// value, padding, children. Text values count their length in UTF-16 units,
// binary values in bytes.
struct VersionNode {
    std::u16string key;
    bool isText = false;
    size_t valueAt = 0, valueSize = 0;
    size_t childrenAt = 0, end = 0;
};

// `limit` is the end of the enclosing node. A node claiming to reach past it is refused, while a
// value longer than its own node is cut to fit.
std::optional<VersionNode> ReadVersionNode(std::span<const uint8_t> block, size_t at, size_t limit)
{
    if (at + 6 > limit)
        return std::nullopt;
    size_t length = Word(block, at);
    if (length < 6 || length > limit - at)
        return std::nullopt;
    VersionNode node;
    node.end = at + length;
    size_t valueLength = Word(block, at + 2);
    node.isText = Word(block, at + 4) == 1;
    size_t field = at + 6;
    std::optional<std::u16string> key = ReadText16(block, field, node.end);
    if (!key)
        return std::nullopt;
    node.key = std::move(*key);
    // Offsets are aligned from the start of `block`, so the block must be passed from its first
    // byte. The clamp covers a node that ends before its padding.
    node.valueAt = std::min(Align4(field), node.end);
    // A text value of length 5 covers 10 bytes, a binary one 5.
    node.valueSize = std::min(node.isText ? valueLength * 2 : valueLength, node.end - node.valueAt);
    node.childrenAt = std::min(Align4(node.valueAt + node.valueSize), node.end);
    return node;
}

}  // namespace

std::optional<VersionValue> QueryVersionValue(std::span<const uint8_t> block, std::string_view path)
{
    std::optional<VersionNode> node = ReadVersionNode(block, 0, block.size());
    if (!node)
        return std::nullopt;
    size_t start = 0;
    // Empty parts are skipped: "\VarFileInfo\Translation" descends two levels, and "\" alone stays
    // at the root node.
    while (start <= path.size()) {
        size_t stop = path.find('\\', start);
        if (stop == std::string_view::npos)
            stop = path.size();
        std::string_view part = path.substr(start, stop - start);
        start = stop + 1;
        if (part.empty())
            continue;
        std::u16string wanted(part.begin(), part.end());
        std::optional<VersionNode> found;
        for (size_t child = node->childrenAt; child < node->end;) {
            std::optional<VersionNode> next = ReadVersionNode(block, child, node->end);
            // Without a readable length the next sibling cannot be found, so the search at this
            // level ends.
            if (!next)
                break;
            if (EqualNoCase(next->key, wanted)) {
                found = std::move(next);
                break;
            }
            // Siblings start on 4-byte boundaries. The step always moves forward, as a node is at
            // least 6 bytes long.
            child = Align4(next->end);
        }
        if (!found)
            return std::nullopt;
        node = std::move(found);
    }

    VersionValue value;
    value.isText = node->isText;
    std::span<const uint8_t> bytes = block.subspan(node->valueAt, node->valueSize);
    if (value.isText) {
        std::u16string text;
        // Stops at the first zero, so a terminator counted in the value's length does not get into
        // the text.
        for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
            char16_t c = Word(bytes, i);
            if (c == 0)
                break;
            text.push_back(c);
        }
        value.text = FromUtf16(text);
    } else {
        value.bytes.assign(bytes.begin(), bytes.end());
    }
    return value;
}

}  // namespace platform
