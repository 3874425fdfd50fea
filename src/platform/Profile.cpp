#include "platform/Profile.h"
#include "platform/Ascii.h"

#include "platform/FileSystem.h"
#include "platform/Messages.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

namespace {

// The largest profile file read.
constexpr size_t kMaxProfileFile = size_t{16} << 20;

// Files already said to be unreadable, and the message for the one found
// last, shown once the profile lock is released (a message window may read
// settings itself). Both are under the profile lock.
std::set<std::string> g_Reported;
std::string g_Report;

void ReportUnreadable(const std::string& path, const std::string& problem)
{
    if (g_Reported.insert(path).second)
        g_Report = "The settings in " + path + " are not read: " + problem + ".";
}

std::string_view TrimBlanks(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// Holds an exclusive lock on the profile file for a read, change and write,
// so that two processes writing keys of one file lose none of them. A write
// replaces the file by renaming a new one over it, so once the lock is held
// the name must still lead to the locked file; else the new one is locked.
// A busy writer can replace the file many times while another waits, so the
// wait has no attempt limit: going on unlocked would lose keys.
class ProfileLock {
public:
    // `create`: the change adds to the file, which may not exist yet.
    ProfileLock(const char* file, bool create)
    {
        for (;;) {
            m_Fd = ::open(file, O_RDONLY | O_CLOEXEC | O_NONBLOCK | (create ? O_CREAT : 0), 0666);
            if (m_Fd < 0)
                return;  // nothing to lose, or the write itself fails and says so
            while (::flock(m_Fd, LOCK_EX) != 0 && errno == EINTR) {
            }
            struct stat held {}, named {};
            if (::fstat(m_Fd, &held) == 0 && ::stat(file, &named) == 0 && held.st_dev == named.st_dev &&
                held.st_ino == named.st_ino)
                return;
            ::close(m_Fd);
            m_Fd = -1;
        }
    }
    ~ProfileLock()
    {
        if (m_Fd >= 0)
            ::close(m_Fd);  // closing releases the lock
    }
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

private:
    int m_Fd = -1;
};

// One line of a section: a key line, or anything else kept as it stands
// (comments, blank lines).
struct Line {
    std::string text;
    bool isKey = false;
    std::string key, value;
};

struct Section {
    bool hasHeader = false;  // the lines before the first header have none
    std::string header;      // the header line as it stands
    std::string name;
    std::vector<Line> lines;
};

Line MakeKeyLine(std::string_view key, std::string_view value)
{
    Line line;
    line.isKey = true;
    line.key = key;
    line.value = value;
    line.text = line.key + "=" + line.value;
    return line;
}

// The whole file, parsed. Every call reads the file again, so that edits by
// others (and by hand) are seen at once.
class ProfileFile {
public:
    explicit ProfileFile(const char* file) : path_(file ? file : "")
    {
        if (path_.empty())
            return;
        std::string text, problem;
        if (ReadRegularFile(path_, text, kMaxProfileFile, problem)) {
            Parse(text);
        } else if (struct stat info {}; ::stat(path_.c_str(), &info) == 0 || errno != ENOENT) {
            // A file that is there but cannot be read is never written over.
            unreadable_ = true;
            ReportUnreadable(path_, problem);
        }
    }

    std::vector<Section>& Sections() { return sections_; }

    Section* Find(std::string_view name)
    {
        for (Section& s : sections_) {
            if ((s.hasHeader || name.empty()) && AsciiEqualNoCase(s.name, name))
                return &s;
        }
        return nullptr;
    }

    static Line* FindKey(Section& section, std::string_view key)
    {
        for (Line& line : section.lines) {
            if (line.isKey && AsciiEqualNoCase(line.key, key))
                return &line;
        }
        return nullptr;
    }

    Section& Add(std::string_view name)
    {
        Section s;
        s.hasHeader = true;
        s.name = TrimBlanks(name);
        s.header = "[" + s.name + "]";
        // A blank line between sections, as people write them.
        if (!sections_.empty()) {
            Section& last = sections_.back();
            bool blankEnd = !last.lines.empty() && TrimBlanks(last.lines.back().text).empty();
            if (!blankEnd && (last.hasHeader || !last.lines.empty()))
                last.lines.push_back(Line{});
        }
        sections_.push_back(std::move(s));
        return sections_.back();
    }

    // Deletes the section; true when there was none or the file was written.
    bool RemoveAndSave(std::string_view name)
    {
        if (!std::erase_if(sections_, [&](const Section& s) { return s.hasHeader && AsciiEqualNoCase(s.name, name); }))
            return true;
        return Save();
    }

    // A failed write leaves the old file whole.
    bool Save() const
    {
        if (path_.empty() || unreadable_)
            return false;
        std::string text;
        for (const Section& s : sections_) {
            if (s.hasHeader)
                text.append(s.header).append(eol_);
            for (const Line& line : s.lines)
                text.append(line.text).append(eol_);
        }
        return WriteWholeFile(path_, text) == WriteFailure::None;
    }

private:
    void Parse(std::string_view text)
    {
        if (text.find("\r\n") == std::string_view::npos && text.find('\n') != std::string_view::npos)
            eol_ = "\n";
        Section* current = nullptr;
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find('\n', at);
            if (end == std::string_view::npos)
                end = text.size();
            std::string_view raw = text.substr(at, end - at);
            at = end + 1;
            if (!raw.empty() && raw.back() == '\r')
                raw.remove_suffix(1);
            std::string_view trimmed = TrimBlanks(raw);
            if (!trimmed.empty() && trimmed.front() == '[') {
                Section s;
                s.hasHeader = true;
                s.header = raw;
                size_t close = trimmed.find(']');
                s.name = TrimBlanks(trimmed.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
                sections_.push_back(std::move(s));
                current = &sections_.back();
                continue;
            }
            if (!current) {
                sections_.emplace_back();
                current = &sections_.back();
            }
            Line line;
            line.text = raw;
            if (!trimmed.empty() && trimmed.front() != ';') {
                line.isKey = true;
                size_t equals = trimmed.find('=');
                line.key = TrimBlanks(trimmed.substr(0, equals));
                if (equals != std::string_view::npos)
                    line.value = TrimBlanks(trimmed.substr(equals + 1));
            }
            current->lines.push_back(std::move(line));
        }
    }

    std::string path_;
    bool unreadable_ = false;
    std::string eol_ = "\r\n";
    std::vector<Section> sections_;
};

// One process-wide lock: each call reads, changes and writes the whole file.
std::mutex g_mutex;

class ProcessLock {
public:
    ProcessLock() { g_mutex.lock(); }
    ~ProcessLock()
    {
        std::string report = std::move(g_Report);
        g_Report.clear();
        g_mutex.unlock();
        if (!report.empty())
            AfxMessageBox(report, MB_ICONWARNING);
    }
    ProcessLock(const ProcessLock&) = delete;
    ProcessLock& operator=(const ProcessLock&) = delete;
};

// Copies `texts` as a list (each text and a zero byte, one more at the end);
// a list that does not fit is cut and gives size - 2.
uint32_t CopyList(const std::vector<std::string>& texts, char* buffer, uint32_t size)
{
    if (!buffer || size == 0)
        return 0;
    if (size == 1) {
        buffer[0] = 0;
        return 0;
    }
    uint32_t at = 0;
    for (const std::string& text : texts) {
        // Room for the text, its zero byte and the final zero byte.
        if (at + text.size() + 2 > size) {
            uint32_t room = at < size - 2 ? size - 2 - at : 0;
            std::memcpy(buffer + at, text.data(), room);
            buffer[size - 2] = 0;
            buffer[size - 1] = 0;
            return size - 2;
        }
        std::memcpy(buffer + at, text.data(), text.size());
        at += uint32_t(text.size());
        buffer[at++] = 0;
    }
    buffer[at] = 0;
    if (at == 0 && size > 1)
        buffer[1] = 0;
    return at;
}

uint32_t CopyValue(std::string_view text, char* buffer, uint32_t size)
{
    if (!buffer || size == 0)
        return 0;
    uint32_t n = uint32_t(std::min<size_t>(text.size(), size - 1));
    std::memcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return n;
}

std::vector<std::string> SectionNames(ProfileFile& profile)
{
    std::vector<std::string> names;
    for (const Section& s : profile.Sections()) {
        if (s.hasHeader)
            names.push_back(s.name);
    }
    return names;
}

std::vector<std::string> SectionLines(Section& section)
{
    std::vector<std::string> lines;
    for (const Line& line : section.lines) {
        if (line.isKey)
            lines.push_back(TrimBlanks(line.text).find('=') == std::string::npos ? line.key : line.key + "=" + line.value);
    }
    return lines;
}

}  // namespace

uint32_t GetPrivateProfileString(const char* section, const char* key, const char* defaultValue, char* buffer,
                                 uint32_t size, const char* file)
{
    if (!buffer || size == 0)
        return 0;
    ProcessLock lock;
    ProfileFile profile(file);
    if (!section)
        return CopyList(SectionNames(profile), buffer, size);
    Section* s = profile.Find(section);
    if (!key) {
        std::vector<std::string> keys;
        if (s) {
            for (const Line& line : s->lines) {
                if (line.isKey)
                    keys.push_back(line.key);
            }
        }
        return CopyList(keys, buffer, size);
    }
    if (s) {
        if (Line* line = ProfileFile::FindKey(*s, key))
            return CopyValue(line->value, buffer, size);
    }
    std::string_view fallback = defaultValue ? defaultValue : "";
    while (!fallback.empty() && fallback.back() == ' ')
        fallback.remove_suffix(1);
    return CopyValue(fallback, buffer, size);
}

unsigned GetPrivateProfileInt(const char* section, const char* key, int defaultValue, const char* file)
{
    char buffer[64];
    if (GetPrivateProfileString(section, key, "", buffer, sizeof buffer, file) == 0)
        return unsigned(defaultValue);
    const char* p = buffer;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    unsigned value = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        value = value * 10 + unsigned(*p - '0');
    return negative ? 0u - value : value;
}

bool WritePrivateProfileString(const char* section, const char* key, const char* value, const char* file)
{
    if (!section || !file || !*file)
        return false;
    ProcessLock lock;
    ProfileLock fileLock(file, key && value);
    ProfileFile profile(file);
    if (!key)
        return profile.RemoveAndSave(section);
    std::string_view k = TrimBlanks(key);
    // A key the file could not give back as a key (a header, a comment, a
    // line end or "=" in it) is refused.
    if (k.empty() || k.front() == '[' || k.front() == ';' || k.find_first_of("\r\n=") != std::string_view::npos ||
        TrimBlanks(section).find_first_of("\r\n]") != std::string_view::npos)
        return false;
    Section* s = profile.Find(TrimBlanks(section));
    if (!value) {
        if (!s)
            return true;
        size_t before = s->lines.size();
        std::erase_if(s->lines, [&](const Line& line) { return line.isKey && AsciiEqualNoCase(line.key, k); });
        return before == s->lines.size() || profile.Save();
    }
    std::string_view v = value;
    if (v.find_first_of("\r\n") != std::string_view::npos)
        return false;  // a line end would start a new line of the file
    v = TrimBlanks(v);
    if (!s)
        s = &profile.Add(section);
    if (Line* line = ProfileFile::FindKey(*s, k)) {
        *line = MakeKeyLine(line->key, v);  // the key keeps the case it has
    } else {
        // After the last key line, before the blank lines that end the section.
        auto at = s->lines.end();
        while (at != s->lines.begin() && !std::prev(at)->isKey && TrimBlanks(std::prev(at)->text).empty())
            --at;
        s->lines.insert(at, MakeKeyLine(k, v));
    }
    return profile.Save();
}

uint32_t GetPrivateProfileSection(const char* section, char* buffer, uint32_t size, const char* file)
{
    if (!buffer || size == 0)
        return 0;
    ProcessLock lock;
    ProfileFile profile(file);
    Section* s = section ? profile.Find(section) : nullptr;
    return CopyList(s ? SectionLines(*s) : std::vector<std::string>(), buffer, size);
}

bool WritePrivateProfileSection(const char* section, const char* lines, const char* file)
{
    if (!section || !file || !*file)
        return false;
    if (TrimBlanks(section).find_first_of("\r\n]") != std::string_view::npos)
        return false;
    ProcessLock lock;
    ProfileLock fileLock(file, lines != nullptr);
    ProfileFile profile(file);
    if (!lines)
        return profile.RemoveAndSave(section);
    // A line that would read back as a header or as two lines is refused.
    for (const char* p = lines; *p; p += std::strlen(p) + 1) {
        std::string_view text = TrimBlanks(p);
        if ((!text.empty() && text.front() == '[') || text.find_first_of("\r\n") != std::string_view::npos)
            return false;
    }
    Section* s = profile.Find(TrimBlanks(section));
    if (!s)
        s = &profile.Add(section);
    // Keep the blank lines that separate this section from the next.
    std::vector<Line> tail;
    while (!s->lines.empty() && !s->lines.back().isKey && TrimBlanks(s->lines.back().text).empty()) {
        tail.push_back(std::move(s->lines.back()));
        s->lines.pop_back();
    }
    s->lines.clear();
    for (const char* p = lines; *p; p += std::strlen(p) + 1) {
        std::string_view text = TrimBlanks(p);
        if (text.empty())
            continue;
        size_t equals = text.find('=');
        if (equals == std::string_view::npos) {
            Line line;
            line.isKey = true;
            line.key = text;
            line.text = text;
            s->lines.push_back(std::move(line));
        } else {
            s->lines.push_back(MakeKeyLine(TrimBlanks(text.substr(0, equals)), TrimBlanks(text.substr(equals + 1))));
        }
    }
    s->lines.insert(s->lines.end(), tail.rbegin(), tail.rend());
    return profile.Save();
}

uint32_t GetPrivateProfileSectionNames(char* buffer, uint32_t size, const char* file)
{
    if (!buffer || size == 0)
        return 0;
    ProcessLock lock;
    ProfileFile profile(file);
    return CopyList(SectionNames(profile), buffer, size);
}

}  // namespace platform
