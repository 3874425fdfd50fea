/*
 * Keeps registry keys and values as a tree in memory, backed by one text file in the registry
 * editor's export form, with the Reg* calls on top. A Reg* call that touches keys or values turns
 * its handle into a store and a key path, then calls a RegistryStore method. That method takes
 * StoreLock, lets Refresh reread the file if it has changed, works on the tree, and after a change
 * has Commit write the whole tree back. Methods that commit also hold FileLock from before Refresh
 * until after Commit, so that their change builds on the newest content.
 */
#include "platform/RegistryStore.h"
#include "platform/Ascii.h"

#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <fcntl.h>
#include <iterator>
#include <unordered_map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr std::string_view kHeader = "Windows Registry Editor Version 5.00";


// Names are kept on lines of the file, so they may hold anything but a line end.
bool IsStorableName(std::string_view name) { return name.find_first_of("\r\n") == std::string_view::npos; }

struct RootName {
    uintptr_t handle;
    const char* name;
};
// Handles are compared by number alone. These values are the roots' fixed handles, so they need no
// entry in g_handles and no closing.
constexpr RootName kRoots[] = {
    {0x80000000, "HKEY_CLASSES_ROOT"},  {0x80000001, "HKEY_CURRENT_USER"}, {0x80000002, "HKEY_LOCAL_MACHINE"},
    {0x80000003, "HKEY_USERS"},         {0x80000005, "HKEY_CURRENT_CONFIG"},
};

const char* RootNameOf(HKEY key)
{
    for (const RootName& root : kRoots) {
        if (reinterpret_cast<uintptr_t>(key) == root.handle)
            return root.name;
    }
    return nullptr;
}

// Gives the table's own spelling for a root named in any ASCII case, or null for an unknown root.
// Parse leaves out sections whose root is not listed here.
const char* CanonicalRoot(std::string_view name)
{
    for (const RootName& root : kRoots) {
        if (AsciiEqualNoCase(name, root.name))
            return root.name;
    }
    return nullptr;
}

// Holds an exclusive lock on the store's lock file, so that the read, change
// and write of two processes do not interleave.
class FileLock {
public:
    // flock belongs to the open file, which all threads of this process share through one
    // descriptor, so it does not keep them apart. The store's mutex does that and must be taken
    // first. With a descriptor of -1 nothing is locked and the caller goes on.
    explicit FileLock(int fd) : fd_(fd)
    {
        // A signal may interrupt the wait, so EINTR tries again.
        if (fd_ >= 0)
            while (flock(fd_, LOCK_EX) != 0 && errno == EINTR) {
            }
    }
    ~FileLock()
    {
        if (fd_ >= 0)
            flock(fd_, LOCK_UN);
    }

private:
    int fd_;
};

// Puts a backslash before each backslash and quote, the two characters ParseQuoted takes back:
// C:\a becomes "C:\\a".
std::string Quote(std::string_view text)
{
    std::string out = "\"";
    for (char c : text) {
        if (c == '\\' || c == '"')
            out += '\\';
        out += c;
    }
    return out + '"';
}

// A REG_SZ that is plain printable ASCII and ends with its one terminator is
// written as a quoted text; every other value as its bytes, so that each
// reads back byte for byte whatever code page the next process uses.
bool IsPlainText(const std::vector<uint8_t>& data)
{
    // The empty text, a single zero byte, counts as plain and is written as "". A zero byte before
    // the last one fails the range test, so a text with several parts goes out as hex.
    if (data.empty() || data.back() != 0)
        return false;
    return std::all_of(data.begin(), data.end() - 1, [](uint8_t b) { return b >= 0x20 && b < 0x7F; });
}

// Writes the bytes as "01,02,..." and breaks the line after the comma that takes it past 76
// characters. `lineStart` is where the current line begins in `out`, so the value's name and type
// prefix count towards the width. Empty data adds nothing.
void AppendHexList(std::string& out, const std::vector<uint8_t>& data, size_t lineStart)
{
    static const char digits[] = "0123456789abcdef";
    for (size_t i = 0; i < data.size(); ++i) {
        out += digits[data[i] >> 4];
        out += digits[data[i] & 15];
        if (i + 1 < data.size()) {
            out += ',';
            if (out.size() - lineStart > 76) {
                out += "\\\n  ";
                // The two blanks of the indent already belong to the new line.
                lineStart = out.size() - 2;
            }
        }
    }
}

// The digit's value in either case, or -1 for any other character; callers test for -1 before they
// shift.
int HexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    c = AsciiLower(c);
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

std::string_view Trim(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    // The carriage return goes only at the end, which lets files with CR LF line ends read like
    // those with LF.
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// The values of one key by name, without regard to ASCII case: open
// addressing over 8-byte slots (the name's hash and the value's place) that
// compare against the values' own names, so a file of many values reads in
// linear time without a node or a name copy per value.
class ValueIndex {
public:
    // `nameAt(i)` gives the name of the key's value i.
    using NameAt = std::function<std::string_view(size_t)>;
    // Enters the names the key already has. The callback is kept and called on later lookups, so
    // what it refers to must outlive the index.
    ValueIndex(size_t count, NameAt nameAt) : nameAt_(std::move(nameAt))
    {
        for (size_t i = 0; i < count; ++i)
            FindOrAdd(nameAt_(i), i);
    }

    // The place of the value named `name`, or `next` recorded as its place
    // (second true) when the key has none of that name.
    std::pair<size_t, bool> FindOrAdd(std::string_view name, size_t next)
    {
        // Keeps at least half of the slots empty, so the probe below meets an empty slot and ends.
        // The first call makes 16 slots; a call that finds 8 in use doubles them to 32.
        if ((used_ + 1) * 2 > slots_.size())
            Grow();
        const uint32_t hash = Hash(name);
        // The slot count is a power of two (16, doubled), so the mask keeps the low bits of the
        // hash and wraps the probe at the end.
        const size_t mask = slots_.size() - 1;
        for (size_t at = hash & mask;; at = (at + 1) & mask) {
            const uint64_t slot = slots_[at];
            if (slot == 0) {
                // The hash fills the upper half and the place plus one the lower half. The plus
                // one keeps place 0 apart from an empty slot. After an added name the caller must
                // store the value at `next` before the next lookup, which may ask for its name.
                slots_[at] = uint64_t{hash} << 32 | (next + 1);
                ++used_;
                return {next, true};
            }
            const size_t place = static_cast<uint32_t>(slot) - 1;
            // The stored hash rules out nearly all other names before the names themselves are
            // compared; equal hashes alone do not prove equal names.
            if (slot >> 32 == hash && AsciiEqualNoCase(nameAt_(place), name))
                return {place, false};
        }
    }

private:
    // FNV-1a over lower-cased characters. It must fold case exactly as AsciiEqualNoCase does, or
    // two spellings of one name would land in different slots and both be added.
    static uint32_t Hash(std::string_view name)
    {
        uint32_t hash = 2166136261u;
        for (char c : name)
            hash = (hash ^ static_cast<unsigned char>(AsciiLower(c))) * 16777619u;
        return hash;
    }
    void Grow()
    {
        std::vector<uint64_t> old = std::move(slots_);
        slots_.assign(std::max<size_t>(16, old.size() * 2), 0);
        const size_t mask = slots_.size() - 1;
        for (uint64_t slot : old)
            if (slot != 0) {
                // The hash kept in the slot is enough to place it again, so growing asks for no
                // names. The old names are all different, so no comparison is needed.
                size_t at = (slot >> 32) & mask;
                while (slots_[at] != 0)
                    at = (at + 1) & mask;
                slots_[at] = slot;
            }
    }

    NameAt nameAt_;
    std::vector<uint64_t> slots_;
    size_t used_ = 0;
};

// A quoted text at the start of `s`; `s` moves past the closing quote.
bool ParseQuoted(std::string_view& s, std::string& out)
{
    if (s.empty() || s.front() != '"')
        return false;
    out.clear();
    for (size_t i = 1; i < s.size(); ++i) {
        if (s[i] == '\\' && i + 1 < s.size() && (s[i + 1] == '\\' || s[i + 1] == '"')) {
            out += s[++i];
        } else if (s[i] == '"') {
            s.remove_prefix(i + 1);
            return true;
        } else {
            out += s[i];
        }
    }
    // No closing quote was found: `s` has not moved, but `out` holds what was read so far.
    return false;
}

// Reads "01,02,ff" with blanks allowed around the bytes. Each byte needs exactly two digits. An
// empty list is valid and gives no bytes, which is how a value without data reads back.
bool ParseHexList(std::string_view s, std::vector<uint8_t>& out)
{
    out.clear();
    s = Trim(s);
    while (!s.empty()) {
        s = Trim(s);
        if (s.size() < 2 || HexDigit(s[0]) < 0 || HexDigit(s[1]) < 0)
            return false;
        out.push_back(uint8_t(HexDigit(s[0]) << 4 | HexDigit(s[1])));
        s = Trim(s.substr(2));
        if (!s.empty()) {
            if (s.front() != ',')
                return false;
            s.remove_prefix(1);
            // A comma must be followed by another byte, so a list cut off after a comma is refused
            // rather than read as a shorter value.
            if (Trim(s).empty())
                return false;
        }
    }
    return true;
}

// The data part of a value line: "text", dword:xxxxxxxx, hex:.., hex(n):..
bool ParseData(std::string_view s, uint32_t& type, std::vector<uint8_t>& data)
{
    s = Trim(s);
    if (!s.empty() && s.front() == '"') {
        std::string text;
        // Anything but blanks after the closing quote refuses the whole value.
        if (!ParseQuoted(s, text) || !Trim(s).empty())
            return false;
        type = REG_SZ;
        data.assign(text.begin(), text.end());
        // Write leaves the terminator out of a quoted text, so it is put back here.
        data.push_back(0);
        return true;
    }
    if (s.starts_with("dword:")) {
        s.remove_prefix(6);
        // Up to 8 digits fit 32 bits without losing any. Fewer are accepted: dword:1f gives 31.
        if (s.empty() || s.size() > 8)
            return false;
        uint32_t v = 0;
        for (char c : s) {
            if (HexDigit(c) < 0)
                return false;
            v = v << 4 | uint32_t(HexDigit(c));
        }
        type = REG_DWORD;
        // Stored with the lowest byte first on any machine: dword:12345678 becomes 78 56 34 12.
        // Write puts the number together in the same order.
        data = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
        return true;
    }
    if (s.starts_with("hex:")) {
        type = REG_BINARY;
        return ParseHexList(s.substr(4), data);
    }
    if (s.starts_with("hex(")) {
        size_t close = s.find("):");
        // The type begins at index 4, so a `close` of 4 means no digits and 12 means eight, the
        // most a 32-bit type can have. In "hex(2):" `close` is 5.
        if (close == std::string_view::npos || close == 4 || close > 12)
            return false;
        uint32_t t = 0;
        for (char c : s.substr(4, close - 4)) {
            if (HexDigit(c) < 0)
                return false;
            t = t << 4 | uint32_t(HexDigit(c));
        }
        type = t;
        return ParseHexList(s.substr(close + 2), data);
    }
    return false;
}

// The system's registry editor writes its export text as UTF-16 (little
// endian, after a byte-order mark); this store reads and writes code-page
// bytes. True when `text` was such a file, which it then holds converted.
bool FromWideExport(std::string& text)
{
    // The casts matter where char is signed: 0xFF would otherwise compare as -1.
    const bool little = text.size() >= 2 && static_cast<uint8_t>(text[0]) == 0xFF && static_cast<uint8_t>(text[1]) == 0xFE;
    const bool big = text.size() >= 2 && static_cast<uint8_t>(text[0]) == 0xFE && static_cast<uint8_t>(text[1]) == 0xFF;
    if (!little && !big)
        return false;
    std::u16string wide;
    wide.reserve(text.size() / 2);
    // Starts after the two bytes of the mark; an odd byte at the end is dropped. Little endian 41
    // 00 and big endian 00 41 both give U+0041.
    for (size_t i = 2; i + 1 < text.size(); i += 2) {
        const auto a = static_cast<uint8_t>(text[i]), b = static_cast<uint8_t>(text[i + 1]);
        wide.push_back(static_cast<char16_t>(little ? a | b << 8 : a << 8 | b));
    }
    text = FromUtf16(wide);
    return true;
}

// In such a file the bytes of the text values written as hex lists (expand
// strings, links, string lists) are UTF-16 too.
void TextValueFromWide(uint32_t type, std::vector<uint8_t>& data)
{
    // Data of odd length cannot be whole UTF-16 units and stays as it is, as do types that hold no
    // text.
    if ((type != REG_SZ && type != REG_EXPAND_SZ && type != REG_LINK && type != REG_MULTI_SZ) || data.size() % 2 != 0)
        return;
    // Hex lists hold the low byte first: 41,00,00,00 becomes the two bytes 41 00, "A" and its
    // terminator.
    std::u16string wide;
    for (size_t i = 0; i + 1 < data.size(); i += 2)
        wide.push_back(static_cast<char16_t>(data[i] | data[i + 1] << 8));
    // Each terminator stays one zero byte.
    const std::string narrow = FromUtf16(wide);
    data.assign(narrow.begin(), narrow.end());
}

RegistryStore::KeyPath SplitKeyPath(std::string_view text)
{
    RegistryStore::KeyPath parts;
    size_t start = 0;
    while (start <= text.size()) {
        size_t stop = text.find('\\', start);
        if (stop == std::string_view::npos)
            stop = text.size();
        if (stop > start)
            parts.emplace_back(text.substr(start, stop - start));
        start = stop + 1;
    }
    return parts;
}

RegistryStore::Stamp FileStamp(const fs::path& file);

}  // namespace

// Neither "App" nor "APP" sorts before the other, so an ordered container using this takes them as
// one key, and lookups find it under either spelling.
bool RegistryStore::NoCaseLess::operator()(const std::string& a, const std::string& b) const
{
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) { return AsciiLower(x) < AsciiLower(y); });
}

RegistryStore::Key::~Key()
{
    // A key thousands of levels deep would overflow the stack through nested
    // destructors: the sub keys are emptied level by level instead.
    std::vector<std::unique_ptr<Key>> pending;
    for (auto& [subName, sub] : subKeys)
        pending.push_back(std::move(sub));
    subKeys.clear();
    while (!pending.empty()) {
        std::unique_ptr<Key> key = std::move(pending.back());
        pending.pop_back();
        for (auto& [subName, sub] : key->subKeys)
            pending.push_back(std::move(sub));
        // `key` ends here without sub keys, so its own destructor has nothing left to walk and
        // nests no further.
        key->subKeys.clear();
    }
}

RegistryStore::RegistryStore(fs::path file) : file_(std::move(file))
{
    if (!file_.empty()) {
        std::string lock = file_.string() + ".lock";
        // The lock has a file of its own, so it does not depend on what a write does to the
        // settings file. O_CLOEXEC keeps started programs from inheriting the descriptor, and with
        // it the lock. If the open fails, the descriptor is negative and FileLock does nothing.
        lockFd_ = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    }
}

RegistryStore::~RegistryStore()
{
    if (lockFd_ >= 0)
        close(lockFd_);
}

// Walks down from the root, one name per level; an empty path gives the root itself. The pointer
// is good only under the store's lock and until the next Refresh or Commit, either of which may
// replace the tree.
RegistryStore::Key* RegistryStore::Find(const KeyPath& key)
{
    Key* k = &root_;
    for (const std::string& name : key) {
        auto it = k->subKeys.find(name);
        if (it == k->subKeys.end())
            return nullptr;
        k = it->second.get();
    }
    return k;
}

namespace {

RegistryStore::Stamp FileStamp(const fs::path& file)
{
    RegistryStore::Stamp stamp;
    struct stat st;
    if (stat(file.c_str(), &st) == 0) {
        stamp.exists = true;
        stamp.modified = int64_t(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
        // The inode number is mixed in so that another file put in this one's place is noticed
        // even when time and size agree.
        stamp.sizeAndNode = uintmax_t(st.st_size) ^ (uintmax_t(st.st_ino) << 32);
    }
    return stamp;
}

}  // namespace

// Declared before FileLock in each method that uses both, so it is released after it. The message
// its destructor may show then waits for the user with neither lock held.
RegistryStore::StoreLock::StoreLock(RegistryStore& store) : store_(store)
{
    store_.mutex_.lock();
}

RegistryStore::StoreLock::~StoreLock()
{
    // Taken while the mutex is still held, since another thread may set a new report as soon as it
    // is released. Moving it out also means that each report is shown once.
    std::string report = std::move(store_.report_);
    store_.report_.clear();
    store_.mutex_.unlock();
    // Shown outside the lock: a message window may read settings itself.
    if (!report.empty())
        AfxMessageBox(report, MB_ICONWARNING);
}

// Brings the tree up to date with the file; call it with the store's lock held. It may replace the
// whole tree, so no Key pointer from before the call can be used after it. A store without a file
// lives in memory only.
void RegistryStore::Refresh()
{
    if (file_.empty())
        return;
    // Taken before the read: if the file changes in between, the older stamp is kept and the next
    // call reads again.
    Stamp now = FileStamp(file_);
    // While a problem stands, an equal stamp is not enough, so each call tries the file again.
    if (now == stamp_ && problem_.empty())
        return;
    std::string text, problem;
    // A missing file is no problem: the text stays empty and so does the tree.
    if (now.exists && !ReadRegularFile(file_, text, kMaxSettingsFile, problem)) {
        // Keep what we have rather than forget every setting, and write none
        // over a file we could not read.
        if (problem != problem_)
            report_ = "The settings in " + file_.string() + " are not read: " + problem +
                      ". Changes are kept until the program ends.";
        problem_ = problem;
        return;
    }
    problem_.clear();
    // Parse adds to the tree it finds, so the old one goes first; otherwise keys deleted by
    // another process would live on.
    root_ = Key();
    const bool wide = FromWideExport(text);
    Parse(text, wide);
    stamp_ = now;
}

// Writes the whole tree to the file. Expects the store's lock and, against other processes, the
// file lock. Pointers into the tree may be dead after a failure, because the tree is then read
// again from the file.
long RegistryStore::Commit()
{
    if (file_.empty())
        return ERROR_SUCCESS;
    // The file could not be read, so writing would replace content never seen. The change stays in
    // memory although the caller gets an error.
    if (!problem_.empty())
        return ERROR_WRITE_FAULT;
    std::string text = Text();
    // A failed write keeps the old file whole, and the store goes back to it.
    if (WriteWholeFile(file_, text) == WriteFailure::None) {
        // The new stamp spares the next Refresh from reading back what was just written.
        stamp_ = FileStamp(file_);
        return ERROR_SUCCESS;
    }
    stamp_ = Stamp{true, -1, 0};  // forces the next Refresh to read the file again
    Refresh();
    return ERROR_WRITE_FAULT;
}

// Writes `key` as a [path] section, then its sub keys by recursion, one call per level;
// kMaxKeyDepth bounds the depth. `path` is the parent's path on entry and is cut back to it at the
// end, so one string serves the whole walk. The root of the tree has no section, only children.
void RegistryStore::Write(const Key& key, std::string& path, std::string& out) const
{
    size_t pathLength = path.size();
    if (&key != &root_) {
        if (!path.empty())
            path += '\\';
        path += key.name;
        // A root key is written only for its own values.
        bool isRoot = pathLength == 0;
        if (!isRoot || !key.values.empty()) {
            out.append("[").append(path).append("]\n");
            for (const Value& v : key.values) {
                size_t lineStart = out.size();
                // The value with the empty name is the key's default value, written as @.
                out += v.name.empty() ? std::string("@") : Quote(v.name);
                out += '=';
                if (v.type == REG_SZ && IsPlainText(v.data)) {
                    out += Quote(std::string_view(reinterpret_cast<const char*>(v.data.data()), v.data.size() - 1));
                } else if (v.type == REG_DWORD && v.data.size() == 4) {
                    char buffer[16];
                    uint32_t n = v.data[0] | v.data[1] << 8 | v.data[2] << 16 | uint32_t(v.data[3]) << 24;
                    std::snprintf(buffer, sizeof buffer, "dword:%08x", n);
                    out += buffer;
                } else {
                    if (v.type == REG_BINARY) {
                        out += "hex:";
                    } else {
                        char buffer[24];
                        std::snprintf(buffer, sizeof buffer, "hex(%x):", unsigned(v.type));
                        out += buffer;
                    }
                    AppendHexList(out, v.data, lineStart);
                }
                out += '\n';
            }
            out += '\n';
        }
    }
    for (const auto& [name, sub] : key.subKeys)
        Write(*sub, path, out);
    path.resize(pathLength);
}

// Adds the sections and values of `text` to the tree. A line it cannot read is skipped without
// ending the read. The next Commit writes the tree alone, so comments and skipped lines do not
// come back. `wide` says that the text came from UTF-16, so hex lists of text types need
// converting too.
void RegistryStore::Parse(std::string_view text, bool wide)
{
    Key* current = nullptr;
    // The values of each key read into, by name, so that a file of many
    // values reads in linear time.
    std::unordered_map<const Key*, ValueIndex> valueIndex;
    // Points into `valueIndex`. An unordered_map does not move its elements when it grows, so the
    // pointer stays good as more keys are added.
    ValueIndex* currentValues = nullptr;
    size_t lineNumber = 0;
    bool tooDeepReported = false;
    size_t at = 0;
    std::string line;
    while (at < text.size()) {
        // One logical line: a hex list may go on over lines ending in "\".
        line.clear();
        const size_t firstLine = lineNumber + 1;
        bool hex = false;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view part = Trim(text.substr(at, end - at));
            at = end + 1;
            ++lineNumber;
            // Only a hex list goes on over lines; "=hex" may straddle the
            // join, so the end of the text so far is looked at with the part.
            if (!hex)
                hex = line.empty() ? part.find("=hex") != std::string_view::npos
                                   : (line.substr(line.size() - std::min<size_t>(line.size(), 3)) + std::string(part))
                                             .find("=hex") != std::string::npos;
            bool more = !part.empty() && part.back() == '\\' && hex;
            if (more)
                part.remove_suffix(1);
            // Both the backslash and the next line's indent are gone by now, so "hex:01,\"
            // followed by "  02" joins to "hex:01,02".
            line += part;
            if (!more)
                break;
        }
        std::string_view s = Trim(line);
        if (s.empty() || s.front() == ';' || s == kHeader)
            continue;
        if (s.front() == '[') {
            // Cleared before the checks, so that values under a refused header are skipped rather
            // than added to the key before it.
            current = nullptr;
            // The last bracket counts, so a key name may itself hold "]". A `close` below 2 is
            // "[]", and "[-" marks a key to delete, which is not carried out here.
            size_t close = s.rfind(']');
            if (close == std::string_view::npos || close < 2 || s[1] == '-')
                continue;
            KeyPath path = SplitKeyPath(s.substr(1, close - 1));
            const char* root = path.empty() ? nullptr : CanonicalRoot(path[0]);
            if (!root)
                continue;
            // The root counts as a level. Deeper keys would make Write recurse further; CreateKey
            // keeps the same limit.
            if (path.size() > kMaxKeyDepth) {
                if (!tooDeepReported)
                    report_ = "The settings in " + file_.string() + " hold a key " + std::to_string(path.size()) +
                              " levels deep at line " + std::to_string(firstLine) + "; keys deeper than " +
                              std::to_string(kMaxKeyDepth) + " levels are left out.";
                tooDeepReported = true;
                continue;
            }
            path[0] = root;
            Key* k = &root_;
            for (const std::string& name : path) {
                std::unique_ptr<Key>& sub = k->subKeys[name];
                if (!sub) {
                    sub = std::make_unique<Key>();
                    sub->name = name;
                }
                k = sub.get();
            }
            current = k;
            // A key whose section comes again keeps its index, as try_emplace then builds nothing.
            // The callback holds `k`, which stays valid because each key is allocated on its own.
            currentValues = &valueIndex
                                 .try_emplace(k, k->values.size(),
                                              [k](size_t i) { return std::string_view(k->values[i].name); })
                                 .first->second;
            continue;
        }
        if (!current)
            continue;
        std::string name;
        if (s.front() == '@') {
            s.remove_prefix(1);
        } else if (!ParseQuoted(s, name)) {
            continue;
        }
        s = Trim(s);
        if (s.empty() || s.front() != '=')
            continue;
        Value value;
        value.name = std::move(name);
        if (!ParseData(s.substr(1), value.type, value.data))
            continue;
        if (wide && Trim(s.substr(1)).starts_with("hex"))
            TextValueFromWide(value.type, value.data);
        // When a name comes twice, the later line wins but keeps the place of the first. The index
        // stays right, since both spellings have the same hash.
        const auto [same, added] = currentValues->FindOrAdd(value.name, current->values.size());
        if (added)
            current->values.push_back(std::move(value));
        else
            current->values[same] = std::move(value);
    }
}

bool RegistryStore::KeyExists(const KeyPath& key)
{
    StoreLock lock(*this);
    Refresh();
    return Find(key) != nullptr;
}

long RegistryStore::CreateKey(const KeyPath& key, bool* created)
{
    // A line end in a name would break the section line in the file, so it is refused before
    // anything changes.
    if (key.empty() || key.size() > kMaxKeyDepth || !std::all_of(key.begin(), key.end(), [](const std::string& n) { return IsStorableName(n); }))
        return ERROR_INVALID_PARAMETER;
    StoreLock lock(*this);
    FileLock fileLock(lockFd_);
    Refresh();
    bool made = false;
    Key* k = &root_;
    for (const std::string& name : key) {
        std::unique_ptr<Key>& sub = k->subKeys[name];
        if (!sub) {
            sub = std::make_unique<Key>();
            sub->name = name;
            made = true;
        }
        k = sub.get();
    }
    // Set before Commit, so it tells whether the key was missing even when the write then fails.
    if (created)
        *created = made;
    // Opening a key that already exists writes nothing.
    return made ? Commit() : ERROR_SUCCESS;
}

long RegistryStore::DeleteKey(const KeyPath& key)
{
    if (key.size() < 2)
        return ERROR_ACCESS_DENIED;  // the root keys stay
    StoreLock lock(*this);
    FileLock fileLock(lockFd_);
    Refresh();
    KeyPath parentPath(key.begin(), key.end() - 1);
    Key* parent = Find(parentPath);
    if (!parent)
        return ERROR_FILE_NOT_FOUND;
    auto it = parent->subKeys.find(key.back());
    if (it == parent->subKeys.end())
        return ERROR_FILE_NOT_FOUND;
    // Only a key without sub keys can go; the caller deletes from the bottom up. Its values go
    // with it.
    if (!it->second->subKeys.empty())
        return ERROR_ACCESS_DENIED;
    parent->subKeys.erase(it);
    return Commit();
}

// Both outputs may be null, for a caller that only asks whether the value exists. A missing key
// and a missing value give different errors.
long RegistryStore::QueryValue(const KeyPath& key, std::string_view name, uint32_t* type, std::vector<uint8_t>* data)
{
    StoreLock lock(*this);
    Refresh();
    Key* k = Find(key);
    if (!k)
        return ERROR_KEY_DELETED;
    for (const Value& v : k->values) {
        if (AsciiEqualNoCase(v.name, name)) {
            if (type)
                *type = v.type;
            if (data)
                *data = v.data;
            return ERROR_SUCCESS;
        }
    }
    return ERROR_FILE_NOT_FOUND;
}

long RegistryStore::SetValue(const KeyPath& key, std::string_view name, uint32_t type, const uint8_t* data, size_t size)
{
    if (!IsStorableName(name) || (size && !data))
        return ERROR_INVALID_PARAMETER;
    StoreLock lock(*this);
    FileLock fileLock(lockFd_);
    Refresh();
    Key* k = Find(key);
    if (!k)
        return ERROR_KEY_DELETED;
    auto it = std::find_if(k->values.begin(), k->values.end(), [&](const Value& v) { return AsciiEqualNoCase(v.name, name); });
    // A new value skips the comparison below, so one with empty data is still written.
    if (it == k->values.end()) {
        k->values.push_back(Value{std::string(name), type, {}});
        it = k->values.end() - 1;
    } else if (it->type == type && it->data.size() == size && std::equal(it->data.begin(), it->data.end(), data)) {
        return ERROR_SUCCESS;  // the main window writes back mostly unchanged values
    }
    it->type = type;
    it->data.assign(data, data + size);
    return Commit();
}

long RegistryStore::DeleteValue(const KeyPath& key, std::string_view name)
{
    StoreLock lock(*this);
    FileLock fileLock(lockFd_);
    Refresh();
    Key* k = Find(key);
    if (!k)
        return ERROR_KEY_DELETED;
    auto it = std::find_if(k->values.begin(), k->values.end(), [&](const Value& v) { return AsciiEqualNoCase(v.name, name); });
    if (it == k->values.end())
        return ERROR_FILE_NOT_FOUND;
    k->values.erase(it);
    return Commit();
}

// Indexes follow the current order of the sub keys, so deleting or adding one between calls shifts
// those after it. Each call walks from the start.
long RegistryStore::EnumKey(const KeyPath& key, uint32_t index, std::string* name)
{
    StoreLock lock(*this);
    Refresh();
    Key* k = Find(key);
    if (!k)
        return ERROR_KEY_DELETED;
    if (index >= k->subKeys.size())
        return ERROR_NO_MORE_ITEMS;
    *name = std::next(k->subKeys.begin(), index)->second->name;
    return ERROR_SUCCESS;
}

long RegistryStore::QueryInfo(const KeyPath& key, uint32_t* subKeys, uint32_t* values)
{
    StoreLock lock(*this);
    Refresh();
    Key* k = Find(key);
    if (!k)
        return ERROR_KEY_DELETED;
    if (subKeys)
        *subKeys = uint32_t(k->subKeys.size());
    if (values)
        *values = uint32_t(k->values.size());
    return ERROR_SUCCESS;
}

std::string RegistryStore::Text() const
{
    std::string text, path;
    text.append(kHeader).append("\n\n");
    Write(root_, path, text);
    return text;
}

std::string RegistryStore::ExportText()
{
    StoreLock lock(*this);
    Refresh();
    return Text();
}

// Replaces the whole tree rather than merging into it, and changes memory only: there is no Commit
// here.
void RegistryStore::ImportText(std::string_view text)
{
    StoreLock lock(*this);
    root_ = Key();
    Parse(text);
}

// --- The process's store and its handles ---

namespace {

std::atomic<RegistryStore*> g_replacement{nullptr};

// An open handle keeps a path, not a Key pointer, because Refresh may rebuild the tree between two
// calls. A handle whose key has gone is still known and gets ERROR_KEY_DELETED from the value
// calls. The store must outlive the handles opened on it.
struct OpenKey {
    RegistryStore* store;
    RegistryStore::KeyPath path;
};

std::mutex g_handlesMutex;
std::map<uintptr_t, OpenKey> g_handles;
uintptr_t g_nextHandle = 0x1000;

// Root handles go to whichever store is current at the time of the call; other handles stay with
// the store they were opened on. The entry is copied out, so g_handlesMutex is free again before
// the store takes its own lock.
bool Resolve(HKEY key, OpenKey& out)
{
    if (const char* root = RootNameOf(key)) {
        out = OpenKey{&CurrentRegistryStore(), {root}};
        return true;
    }
    std::lock_guard lock(g_handlesMutex);
    auto it = g_handles.find(reinterpret_cast<uintptr_t>(key));
    if (it == g_handles.end())
        return false;
    out = it->second;
    return true;
}

HKEY NewHandle(OpenKey key)
{
    std::lock_guard lock(g_handlesMutex);
    uintptr_t handle = g_nextHandle;
    // Numbers go up (0x1000, 0x1004, ...) instead of being reused on close, so a handle just
    // closed is refused and does not reach the key opened next.
    g_nextHandle += 4;
    g_handles.emplace(handle, std::move(key));
    return reinterpret_cast<HKEY>(handle);
}

// The key below `key` that `subKey` names; false for an unknown handle.
bool Below(HKEY key, const char* subKey, OpenKey& out)
{
    if (!Resolve(key, out))
        return false;
    if (subKey) {
        for (std::string& part : SplitKeyPath(subKey))
            out.path.push_back(std::move(part));
    }
    return true;
}

}  // namespace

RegistryStore& CurrentRegistryStore()
{
    if (RegistryStore* replaced = g_replacement.load())
        return *replaced;
    // Built on first use, and the language makes that safe between threads. Without a
    // configuration folder the path is empty, and settings last only as long as the process.
    static RegistryStore store(ConfigFolder().empty() ? fs::path() : ConfigFolder() / "registry.reg");
    return store;
}

// Remembers the store it replaces, so nested scopes must end in reverse order, as local objects
// do.
ScopedRegistryStore::ScopedRegistryStore(RegistryStore& store) : previous_(g_replacement.exchange(&store)) {}

ScopedRegistryStore::~ScopedRegistryStore() { g_replacement.store(previous_); }

// The two unnamed parameters have no effect. A null or empty `subKey` gives a second handle to the
// same key, to be closed on its own. `result` is written only on success.
long RegOpenKeyEx(HKEY key, const char* subKey, uint32_t, uint32_t, HKEY* result)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    OpenKey target;
    if (!Below(key, subKey, target))
        return ERROR_INVALID_HANDLE;
    if (!target.store->KeyExists(target.path))
        return ERROR_FILE_NOT_FOUND;
    *result = NewHandle(std::move(target));
    return ERROR_SUCCESS;
}

long RegCreateKeyEx(HKEY key, const char* subKey, uint32_t, HKEY* result, uint32_t* disposition)
{
    if (!result)
        return ERROR_INVALID_PARAMETER;
    OpenKey target;
    if (!Below(key, subKey, target))
        return ERROR_INVALID_HANDLE;
    bool created = false;
    // ERROR_SUCCESS is 0, so any other code enters the branch and no handle is made.
    if (long error = target.store->CreateKey(target.path, &created))
        return error;
    if (disposition)
        *disposition = created ? REG_CREATED_NEW_KEY : REG_OPENED_EXISTING_KEY;
    *result = NewHandle(std::move(target));
    return ERROR_SUCCESS;
}

long RegCloseKey(HKEY key)
{
    if (RootNameOf(key))
        return ERROR_SUCCESS;
    std::lock_guard lock(g_handlesMutex);
    return g_handles.erase(reinterpret_cast<uintptr_t>(key)) ? ERROR_SUCCESS : ERROR_INVALID_HANDLE;
}

// With null `data` the call only reports type and size, so that a caller can ask first and then
// bring a buffer. The bytes are copied as stored; no terminator is added to a text that lacks one.
long RegQueryValueEx(HKEY key, const char* name, uint32_t* type, uint8_t* data, uint32_t* size)
{
    if (data && !size)
        return ERROR_INVALID_PARAMETER;
    OpenKey target;
    if (!Resolve(key, target))
        return ERROR_INVALID_HANDLE;
    std::vector<uint8_t> bytes;
    uint32_t valueType = REG_NONE;
    if (long error = target.store->QueryValue(target.path, name ? name : "", &valueType, &bytes))
        return error;
    if (type)
        *type = valueType;
    if (!size)
        return ERROR_SUCCESS;
    // Saved first, because `*size` is then set to the size needed. With room for 4 and a value of
    // 6 bytes the caller gets ERROR_MORE_DATA, 6 in `*size`, and no data.
    uint32_t room = *size;
    *size = uint32_t(bytes.size());
    if (!data)
        return ERROR_SUCCESS;
    if (room < bytes.size())
        return ERROR_MORE_DATA;
    std::copy(bytes.begin(), bytes.end(), data);
    return ERROR_SUCCESS;
}

long RegSetValueEx(HKEY key, const char* name, uint32_t type, const uint8_t* data, uint32_t size)
{
    OpenKey target;
    if (!Resolve(key, target))
        return ERROR_INVALID_HANDLE;
    return target.store->SetValue(target.path, name ? name : "", type, data, size);
}

long RegDeleteValue(HKEY key, const char* name)
{
    OpenKey target;
    if (!Resolve(key, target))
        return ERROR_INVALID_HANDLE;
    return target.store->DeleteValue(target.path, name ? name : "");
}

// A null or empty `subKey` deletes the key of the handle itself; the handle still has to be
// closed.
long RegDeleteKey(HKEY key, const char* subKey)
{
    OpenKey target;
    if (!Below(key, subKey, target))
        return ERROR_INVALID_HANDLE;
    return target.store->DeleteKey(target.path);
}

long RegEnumKeyEx(HKEY key, uint32_t index, char* name, uint32_t* nameSize)
{
    if (!name || !nameSize)
        return ERROR_INVALID_PARAMETER;
    OpenKey target;
    if (!Resolve(key, target))
        return ERROR_INVALID_HANDLE;
    std::string found;
    if (long error = target.store->EnumKey(target.path, index, &found))
        return error;
    // `nameSize` counts the zero byte on the way in but not on the way out: "App" needs room for 4
    // and reports 3. When the room is too small it is left unchanged.
    if (found.size() + 1 > *nameSize)
        return ERROR_MORE_DATA;
    std::memcpy(name, found.c_str(), found.size() + 1);
    *nameSize = uint32_t(found.size());
    return ERROR_SUCCESS;
}

long RegQueryInfoKey(HKEY key, uint32_t* subKeys, uint32_t* values)
{
    OpenKey target;
    if (!Resolve(key, target))
        return ERROR_INVALID_HANDLE;
    return target.store->QueryInfo(target.path, subKeys, values);
}

long RegConnectRegistry(const char* machine, HKEY key, HKEY* result)
{
    if (!result || !RootNameOf(key))
        return ERROR_INVALID_HANDLE;
    // Only this machine can be reached, named by null or an empty text. The result is the root
    // handle itself, which RegCloseKey accepts without doing anything.
    if (machine && *machine)
        return ERROR_BAD_NETPATH;
    *result = key;
    return ERROR_SUCCESS;
}

}  // namespace platform
