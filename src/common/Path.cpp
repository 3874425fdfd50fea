/*
 * Takes a path apart in SetPath and builds its other forms from the stored parts. The relative,
 * absolute and on-disk forms start from GetPath and cut it into components again with Split.
 * Arguments are held as text in m_sArgs and as a list in m_aArgs: ParseArguments fills the list
 * from the text on first need, and a change to one form clears the other. The folder list and the
 * drive label are also built on first use and stay until the next SetPath.
 */
#include "common/Path.h"

#include "common/TextUtils.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Whether the last character (not merely the last byte, which may be the
// trail byte of a double-byte character) is a separator.
bool EndsWithSeparator(const std::string& text)
{
    // Characters can only be told apart from the front, because a trail byte may have the same
    // value as a backslash.
    std::size_t last = std::string::npos;
    for (std::size_t i = 0; i < text.size(); i += CharLength(text, i))
        last = i;
    // The sum equals the size only when the last character is a single byte; empty text leaves
    // npos and answers false.
    return last != std::string::npos && last + 1 == text.size() && IsSeparator(text[last]);
}
bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Byte position of the last single-byte character for which `match` holds.
template <typename Match>
std::size_t FindLast(const std::string& text, Match match, std::size_t from = 0)
{
    // The walk has to begin on a character boundary, so `from` must not point at a trail byte.
    // Without a match the result is npos.
    std::size_t found = std::string::npos;
    for (std::size_t i = from; i < text.size(); i += CharLength(text, i))
        if (CharLength(text, i) == 1 && match(text[i]))
            found = i;
    return found;
}

// A path taken apart for relating and resolving: its root ("C:\",
// "\\server\share\", "\" or empty for a relative path) and its components.
struct SplitPath {
    std::string root;
    std::vector<std::string> parts;
    bool trailingSeparator = false;
};

// "C:\a\b" gives the root "C:\" and the parts a and b, while "C:a" gives the root "C:" without a
// separator. Repeated separators add no empty parts.
SplitPath Split(const std::string& path)
{
    SplitPath split;
    std::size_t i = 0;
    if (path.size() >= 2 && path[1] == ':') {
        split.root = path.substr(0, 2);
        i = 2;
    }
    if (i < path.size() && IsSeparator(path[i])) {
        // Two leading separators mark a network path only when no drive came before them.
        bool unc = split.root.empty() && i + 1 < path.size() && IsSeparator(path[i + 1]);
        split.root += unc ? "\\\\" : "\\";
        i += unc ? 2 : 1;
    }
    std::string part;
    for (; i < path.size(); i += CharLength(path, i)) {
        std::size_t n = CharLength(path, i);
        if (n == 1 && IsSeparator(path[i])) {
            if (!part.empty())
                split.parts.push_back(part);
            part.clear();
        } else {
            part.append(path, i, n);
        }
    }
    if (!part.empty())
        split.parts.push_back(part);
    // A network path's server and share belong to its root: ".." stops there,
    // and two shares are never related.
    if (split.root == "\\\\") {
        // "\\srv\share\dir\f" ends up with the root "\\srv\share\" and the parts dir and f. The
        // minimum covers a path that names a server only, or nothing at all.
        std::size_t n = std::min<std::size_t>(2, split.parts.size());
        for (std::size_t k = 0; k < n; ++k)
            split.root += split.parts[k] + "\\";
        split.parts.erase(split.parts.begin(), split.parts.begin() + static_cast<std::ptrdiff_t>(n));
    }
    // A bare root such as "C:\" already ends with its separator, so it does not count as trailing
    // and is not written twice.
    split.trailingSeparator = EndsWithSeparator(path) && !split.parts.empty();
    return split;
}

std::string Join(const std::vector<std::string>& parts, std::size_t from = 0)
{
    std::string out;
    for (std::size_t i = from; i < parts.size(); ++i) {
        if (i > from)
            out += '\\';
        out += parts[i];
    }
    return out;
}

// Resolves "." and ".." parts; ".." never climbs above a root.
std::string Canonicalize(const std::string& path)
{
    SplitPath split = Split(path);
    std::vector<std::string> parts;
    for (const std::string& part : split.parts) {
        if (part == ".")
            continue;
        if (part == "..") {
            // A ".." removes the part before it unless that is itself a kept "..". So "a\..\..\b"
            // becomes "..\b", while "C:\..\b" becomes "C:\b" because the root stops the climb.
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (split.root.empty())
                parts.push_back(part);
            continue;
        }
        parts.push_back(part);
    }
    std::string out = split.root + Join(parts);
    if (split.trailingSeparator && !parts.empty())
        out += '\\';
    return out;
}

std::string ReadProcFile(const char* name)
{
    // Reads up to the end of the stream instead of asking for a size, since files under /proc
    // report a size of 0. A file that does not open gives an empty string.
    std::ifstream in(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace

// ---- CArgument ----

void CPath::CArgument::SetFlag(const std::string& flag)
{
    // The name is built apart from m_sFlag because ParseArguments passes this object's own m_sFlag
    // as `flag`. Marks go wherever they stand: "/my-flag" gives the name "myflag" and the mark
    // "-".
    std::string name;
    bool slash = false, dash = false;
    for (char c : flag) {
        if (c == '/')
            slash = true;
        else if (c == '-')
            dash = true;
        else if (c != ' ')
            name += c;
    }
    m_sFlag = name;
    if (slash)
        m_cFlag = '/';
    if (dash)
        m_cFlag = '-';
}

std::string CPath::CArgument::GetString() const
{
    // Each piece brings its own leading blank, so RebuiltArguments can string the results together
    // without separators.
    std::string out;
    if (!m_sFlag.empty()) {
        out += ' ';
        out += m_cFlag;
        out += m_sFlag;
    }
    if (!m_sValue.empty()) {
        out += ' ';
        if (m_sValue.find(' ') != std::string::npos)
            out += '"' + m_sValue + '"';
        else
            out += m_sValue;
    }
    return out;
}

// ---- construction ----

CPath::CPath(const std::string& path, bool bFolder, bool bArgs) { SetPath(path, bFolder, bArgs); }

CPath::CPath(const char* path, bool bFolder, bool bArgs) { SetPath(path ? path : "", bFolder, bArgs); }

CPath::CPath(int source)
{
    // The kernel ends each argument with a null byte. The quotes put around an argument with a
    // blank keep a program path such as "/opt/my app/x" whole when SetPath cuts at the first blank
    // outside quotes.
    if (source == CommandLine) {
        // The arguments as one command line, quoted where they hold a blank.
        std::string raw = ReadProcFile("/proc/self/cmdline"), line;
        std::size_t from = 0;
        while (from < raw.size()) {
            std::size_t end = raw.find('\0', from);
            if (end == std::string::npos)
                end = raw.size();
            std::string arg = raw.substr(from, end - from);
            if (!line.empty())
                line += ' ';
            line += arg.find(' ') != std::string::npos ? '"' + arg + '"' : arg;
            from = end + 1;
        }
        SetPath(line, false, true);
    } else if (source == ProgramFile) {
        std::error_code ec;
        // If the link cannot be read, the result is an empty path and all parts stay empty.
        SetPath(fs::read_symlink("/proc/self/exe", ec).string(), false, false);
    }
}

CPath& CPath::operator=(const char* path)
{
    SetPath(path ? path : "", false, false);
    return *this;
}

CPath& CPath::operator=(const std::string& path)
{
    SetPath(path, false, false);
    return *this;
}

CPath::operator const char*()
{
    // GetPath returns a temporary, so the text is kept in a member for the pointer to refer to.
    m_sPathBuffer = GetPath();
    return m_sPathBuffer.c_str();
}

void CPath::SetPath(const std::string& path, bool bFolder, bool bArgs)
{
    // Every part goes, so that nothing of an earlier path survives an empty one.
    m_sDriveLabel.clear();
    m_aDir.clear();
    m_sExtension.clear();
    m_aArgs.clear();
    m_sArgs.clear();
    m_sDrive.clear();
    m_sDir.clear();
    m_sFileTitle.clear();
    m_bIsRelative = 0;
    m_sOriginal = path;

    std::string copy = path;
    if (bArgs) {
        // The first blank outside quotes ends the path. From "C:\my app\x.exe" in quotes followed
        // by -v 1, m_sArgs gets "-v 1" and the quoted path remains, to lose its quotes below.
        bool quoted = false;
        for (std::size_t i = 0; i < copy.size(); i += CharLength(copy, i)) {
            if (copy[i] == '"')
                quoted = !quoted;
            else if (copy[i] == ' ' && !quoted) {
                m_sArgs = copy.substr(i + 1);
                copy.erase(i);
                break;
            }
        }
    }
    if (copy.size() >= 2 && copy.front() == '"' && copy.back() == '"')
        copy = copy.substr(1, copy.size() - 2);
    if (copy.empty())
        return;

    std::string drive;
    std::size_t rest = 0;
    if (copy.size() >= 2 && copy[1] == ':') {
        drive = copy.substr(0, 2);
        rest = 2;
    }
    // The search starts behind the drive, so "C:x.txt" has no separator, an empty folder and the
    // name "x.txt".
    std::size_t lastSeparator = FindLast(copy, IsSeparator, rest);
    std::size_t nameStart = lastSeparator == std::string::npos ? rest : lastSeparator + 1;
    std::string dir = copy.substr(rest, nameStart - rest);
    std::string nameAndExt = copy.substr(nameStart);
    // Only the last dot starts the extension: "a.tar.gz" has the title "a.tar" and the extension
    // "gz".
    std::size_t dot = FindLast(nameAndExt, [](char c) { return c == '.'; });
    std::string name = dot == std::string::npos ? nameAndExt : nameAndExt.substr(0, dot);
    std::string ext = dot == std::string::npos ? std::string() : nameAndExt.substr(dot);

    m_sDrive = drive;
    std::replace(dir.begin(), dir.end(), '/', '\\');
    m_sDir = dir;
    // Without a folder part the flag stays 0, so a bare "a.txt" does not count as relative here.
    // GetAbsolutePath therefore looks at the drive and the folder instead of the flag.
    if (!m_sDir.empty())
        m_bIsRelative = m_sDir[0] != '\\';
    // For a folder the last name joins m_sDir and no title is set: "C:\a\b" is stored as "C:" and
    // "\a\b\". The closing separator matters to ParseDirs, which takes a name only when it meets
    // the separator after it.
    if (bFolder)
        m_sDir = AddTrailingSeparator(AddTrailingSeparator(m_sDir) + name + ext);
    else
        m_sFileTitle = name;
    if (!m_sFileTitle.empty()) {
        // The extension is stored without its dot, and GetExtension puts the dot back.
        ext.erase(std::remove(ext.begin(), ext.end(), '.'), ext.end());
        m_sExtension = ext;
    }
}

// ---- whole path ----

std::string CPath::RebuiltArguments() const
{
    std::string out;
    for (const CArgument& arg : m_aArgs)
        out += arg.GetString();
    return out;
}

std::string CPath::GetPath(bool bArgs, bool bOriginal) const
{
    // This is the text as SetPath received it, with any quotes and arguments and with "/"
    // unchanged.
    if (bOriginal)
        return m_sOriginal;
    std::string path = GetDriveDirectory() + GetFileName();
    if (bArgs) {
        std::string args = m_sArgs.empty() ? RebuiltArguments() : m_sArgs;
        // The stored argument text has lost its leading blank; keep the two apart.
        if (!args.empty() && args[0] != ' ' && !path.empty())
            path += ' ';
        path += args;
    }
    return path;
}

std::string CPath::GetShortPath() const
{
    std::error_code ec;
    return fs::exists(platform::MapPath(GetPath()), ec) ? GetPath() : std::string();
}

std::string CPath::GetLongPath() const
{
    std::string path = GetPath();
    SplitPath split = Split(path);
    if (path.empty())
        return {};
    std::string result = split.root;
    for (std::size_t i = 0; i < split.parts.size(); ++i) {
        // Each step looks up one more component below the part already respelled, and the first
        // one missing ends the search with an empty result. A path that is only a root comes back
        // without any lookup.
        fs::path found = platform::MapPath(result + split.parts[i]);
        std::error_code ec;
        if (!fs::exists(found, ec))
            return {};
        // MapPath spells each found component as the disk does.
        result += platform::FromUtf8(found.filename().string());
        if (i + 1 < split.parts.size() || split.trailingSeparator)
            result += '\\';
    }
    return result;
}

std::string CPath::GetAbsolutePath(const std::string& base) const
{
    // A bare file name ("a.txt") is relative to the base as well.
    bool relative = m_sDrive.empty() && (m_sDir.empty() || m_sDir[0] != '\\');
    if (!relative || base.empty() || GetPath().empty())
        return {};
    // With the base "C:\docs", "..\img\a.png" becomes "C:\img\a.png". A result of kMaxSystemPath
    // characters or more is given up as empty.
    std::string result = Canonicalize(AddTrailingSeparator(base) + GetPath());
    return result.size() < kMaxSystemPath ? result : std::string();
}

std::string CPath::GetRelativePath(const std::string& from) const
{
    if (m_bIsRelative)
        return {};
    // All of `from` is taken as folders, its last component included, with or without a closing
    // separator. Roots and components are compared without regard to case.
    SplitPath source = Split(from), target = Split(GetPath());
    if (source.root.empty() || target.root.empty() || !EqualsIgnoringCase(source.root, target.root))
        return {};
    std::size_t common = 0;
    while (common < source.parts.size() && common < target.parts.size() &&
           EqualsIgnoringCase(source.parts[common], target.parts[common]))
        ++common;
    std::string result;
    // From "C:\a\b" to "C:\a\c\x.png" one part is shared, which gives ".." and then "..\c\x.png".
    // When all of `from` is shared the result starts as ".", and ".\x.png" is cut to "x.png"
    // below; the same folder stays ".".
    if (common == source.parts.size()) {
        result = ".";
    } else {
        for (std::size_t i = common; i < source.parts.size(); ++i)
            result += i == common ? ".." : "\\..";
    }
    if (common < target.parts.size())
        result += "\\" + Join(target.parts, common);
    if (result.size() > 1 && result.compare(0, 2, ".\\") == 0)
        result.erase(0, 2);
    return result.size() < kMaxPath ? result : std::string();
}

// ---- parts ----

std::string CPath::GetLocation() const { return RemoveTrailingSeparator(GetDriveDirectory()); }

void CPath::ParseDirs()
{
    // A filled list is still valid, because SetPath clears it whenever the folder changes.
    if (m_sDir.empty() || !m_aDir.empty())
        return;
    // Skip the root: "\" of a rooted path, "\\" of a network path.
    std::size_t start = 0;
    if (!m_bIsRelative)
        start = m_sDir.size() >= 2 && m_sDir[0] == '\\' && m_sDir[1] == '\\' ? 2 : 1;
    // "\a\b\" gives a and b. "\\srv\share\d\" gives srv, share and d, so the server of a network
    // path has index 0, which GetDriveLabel relies on.
    std::size_t i = start;
    while (i < m_sDir.size()) {
        std::size_t n = CharLength(m_sDir, i);
        if (n == 1 && m_sDir[i] == '\\') {
            m_aDir.push_back(m_sDir.substr(start, i - start));
            start = i + 1;
        }
        i += n;
    }
}

int CPath::GetDirCount()
{
    ParseDirs();
    return static_cast<int>(m_aDir.size());
}

std::string CPath::GetDir(int index)
{
    ParseDirs();
    // A negative index, the default, asks for the whole folder text; an index past the end gives
    // an empty string.
    if (index < 0)
        return m_sDir;
    if (index < static_cast<int>(m_aDir.size()))
        return m_aDir[static_cast<std::size_t>(index)];
    return {};
}

std::string CPath::GetExtension() const { return m_sExtension.empty() ? std::string() : "." + m_sExtension; }

std::string CPath::GetExtName() const
{
    // Trailing blanks are dropped from a copy only, so GetExtension and GetPath still show them.
    std::string ext = m_sExtension;
    while (!ext.empty() && IsBlank(ext.back()))
        ext.pop_back();
    return ext;
}

std::string CPath::GetDriveLabel(bool bServerForNetwork)
{
    // A label once found is returned from then on, whatever bServerForNetwork says. A relative
    // path has none.
    if (!m_sDriveLabel.empty() || m_bIsRelative)
        return m_sDriveLabel;
    // This system names no volumes: a local root or share has the empty label.
    if (bServerForNetwork && !IsLocalPath())
        m_sDriveLabel = GetDir(0);
    return m_sDriveLabel;
}

bool CPath::FileExists() const
{
    std::error_code ec;
    // A path set as a folder has no title and answers false here; LocationExists is the question
    // to ask for it.
    return HasFileName() && fs::exists(platform::MapPath(GetPath()), ec);
}

bool CPath::LocationExists() const
{
    std::string location = GetDriveDirectory();
    std::error_code ec;
    // A bare file name has neither drive nor folder, so it answers false.
    return !location.empty() && fs::exists(platform::MapPath(location), ec);
}

// ---- file information ----

bool CPath::FillFileInfo()
{
    // Clearing first means that a failed call leaves zeros, not the facts of an earlier file.
    m_FileInfo = FileInfo();
    fs::path file = platform::MapPath(GetPath());
    if (file.empty())
        return false;
    // The file must open for reading, so one that exists but may not be read counts as a failure.
    // The facts are then taken from the open descriptor, which AT_EMPTY_PATH allows with an empty
    // name.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct statx sx;
    bool ok = ::statx(fd, "", AT_EMPTY_PATH, STATX_BASIC_STATS | STATX_BTIME, &sx) == 0;
    ::close(fd);
    if (!ok)
        return false;
    bool directory = S_ISDIR(sx.stx_mode);
    m_FileInfo.attributes = directory ? 0x10u : 0x20u;  // directory, archive
    // Read-only means that neither owner, group nor others have a write bit, not that this process
    // lacks permission.
    if (!(sx.stx_mode & (S_IWUSR | S_IWGRP | S_IWOTH)))
        m_FileInfo.attributes |= 0x01u;  // read-only
    m_FileInfo.lastAccessTime = static_cast<std::time_t>(sx.stx_atime.tv_sec);
    m_FileInfo.lastWriteTime = static_cast<std::time_t>(sx.stx_mtime.tv_sec);
    // Not every file system records a birth time; the mask tells, and the time of the last status
    // change stands in for it.
    m_FileInfo.creationTime = static_cast<std::time_t>((sx.stx_mask & STATX_BTIME) ? sx.stx_btime.tv_sec
                                                                                   : sx.stx_ctime.tv_sec);
    m_FileInfo.volumeSerialNumber = (static_cast<std::uint64_t>(sx.stx_dev_major) << 32) | sx.stx_dev_minor;
    // A size of 5368709120 is split into high 1 and low 1073741824, which GetFileSize joins again.
    m_FileInfo.fileSizeHigh = static_cast<std::uint32_t>(sx.stx_size >> 32);
    m_FileInfo.fileSizeLow = static_cast<std::uint32_t>(sx.stx_size & 0xFFFFFFFFu);
    m_FileInfo.numberOfLinks = sx.stx_nlink;
    m_FileInfo.fileIndex = sx.stx_ino;
    return true;
}

bool CPath::GetFileSize(std::uint64_t& size)
{
    if (!FillFileInfo())
        return false;
    size = (static_cast<std::uint64_t>(m_FileInfo.fileSizeHigh) << 32) + m_FileInfo.fileSizeLow;
    return true;
}

bool CPath::GetFileTime(std::time_t& time, int which)
{
    if (!FillFileInfo())
        return false;
    time = which == 0 ? m_FileInfo.creationTime : which == 2 ? m_FileInfo.lastWriteTime : m_FileInfo.lastAccessTime;
    // A local year before 1900 is no time the callers can show.
    std::tm local{};
    // tm_year counts from 1900, so a negative value is an earlier year. Such a time, or one that
    // cannot be converted, becomes 0 and the call still succeeds.
    if (!::localtime_r(&time, &local) || local.tm_year < 0)
        time = 0;
    return true;
}

// ---- arguments ----

void CPath::ParseArguments()
{
    // A filled list is never parsed again, since it may hold changes that the text lacks.
    if (!m_aArgs.empty() || m_sArgs.empty())
        return;
    // The added blank ends the last token, so the search below finds it like the others.
    std::string s = TrimWhiteSpace(m_sArgs) + " ";
    CArgument work;
    auto complete = [&] {
        // The flag still has its mark at this point; SetFlag moves it to m_cFlag and leaves the
        // bare name.
        work.SetFlag(work.m_sFlag);
        m_aArgs.push_back(work);
        work.m_sFlag.clear();
        work.m_sValue.clear();
    };
    // A flag waits in `work` until its value arrives. In -o "my file" /v x, the token -o is held,
    // the quoted text completes it as o with "my file", and /v and x then form the second
    // argument.
    for (;;) {
        std::size_t at = s.find_first_of(" \"");
        if (at == std::string::npos)
            break;
        std::size_t tokenEnd;  // one past the token's last character
        if (s[at] == '"') {
            std::size_t close = s.find('"', at + 1);
            // A quote that is never closed ends the parse, and the text from there on gives no
            // argument.
            if (close == std::string::npos)
                break;
            work.m_sValue = s.substr(at + 1, close - at - 1);
            tokenEnd = close + 1;
        } else {
            std::string token = s.substr(0, at);
            // An unquoted token that starts with a mark is taken as a flag, even a number such as
            // -5; in quotes it would be a value. A flag still waiting is stored first, without a
            // value.
            if (!s.empty() && (s[0] == '/' || s[0] == '-')) {
                if (!work.m_sFlag.empty() && work.m_sValue.empty())
                    complete();
                work.m_sFlag = token;
            } else {
                work.m_sValue = token;
            }
            tokenEnd = at;
        }
        if (!work.m_sValue.empty())
            complete();
        // At least one character goes each time, so the loop also ends for text of nothing but
        // blanks, where the token is empty and tokenEnd is 0.
        s = s.substr(std::max<std::size_t>(tokenEnd, 1));
        s.erase(0, std::min(s.find_first_not_of(" \t\r\n"), s.size()));
    }
    // A flag at the very end has no value to complete it in the loop.
    if (!work.m_sFlag.empty())
        complete();
}

int CPath::GetArgCount()
{
    ParseArguments();
    return static_cast<int>(m_aArgs.size());
}

std::string CPath::GetArgument(int index, bool bFlag)
{
    if (index < 0) {
        // The text is missing after AddSetArgument or RemoveArgument and is rebuilt from the list
        // here.
        if (m_sArgs.empty())
            m_sArgs = RebuiltArguments();
        return m_sArgs;
    }
    ParseArguments();
    if (index >= static_cast<int>(m_aArgs.size()))
        return {};
    const CArgument& arg = m_aArgs[static_cast<std::size_t>(index)];
    return bFlag ? arg.m_sFlag : arg.m_sValue;
}

void CPath::SetArguments(const std::string& arguments)
{
    // An old list would keep ParseArguments from reading the new text.
    m_aArgs.clear();
    m_sArgs = arguments;
}

void CPath::AddSetArgument(const std::string& flag, const std::string& value)
{
    int index = FindArgument(flag);
    if (index >= 0) {
        m_aArgs[static_cast<std::size_t>(index)].m_sValue = value;
    } else {
        CArgument arg;
        arg.SetFlag(flag);
        arg.m_sValue = value;
        m_aArgs.push_back(arg);
    }
    // With the text gone, GetPath and GetArgument rebuild it from the changed list.
    m_sArgs.clear();
}

void CPath::RemoveArgument(int index)
{
    // Parse first: the arguments may still be only text.
    ParseArguments();
    if (index >= 0 && index < static_cast<int>(m_aArgs.size()))
        m_aArgs.erase(m_aArgs.begin() + index);
    m_sArgs.clear();
}

int CPath::FindArgument(const std::string& flag)
{
    CArgument probe;
    // The flag is cleaned as the stored ones are, so "/o", "-O" and "o" all find the same
    // argument. Of several equal flags the first is returned, and a flag without a name gives -1.
    probe.SetFlag(flag);
    if (probe.m_sFlag.empty())
        return -1;
    ParseArguments();
    for (std::size_t i = 0; i < m_aArgs.size(); ++i)
        if (EqualsIgnoringCase(m_aArgs[i].m_sFlag, probe.m_sFlag))
            return static_cast<int>(i);
    return -1;
}

// ---- free functions ----

std::string AddTrailingSeparator(const std::string& path, bool bForwardSlash)
{
    // An empty path stays empty, because a lone separator would turn a relative name put after it
    // into a rooted one.
    if (path.empty() || EndsWithSeparator(path))
        return path;
    return path + (bForwardSlash ? '/' : '\\');
}

std::string RemoveTrailingSeparator(const std::string& path)
{
    // Just one separator goes, also that of a root: "C:\" becomes "C:".
    if (EndsWithSeparator(path))
        return path.substr(0, path.size() - 1);
    return path;
}

std::string GetFileTitleOf(const std::string& path) { return CPath(path).GetFileTitle(); }
