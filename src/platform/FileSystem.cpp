#include "platform/FileSystem.h"

#include "platform/LoadedText.h"
#include "platform/Ascii.h"

#include "platform/CodePage.h"
#include "platform/Leftovers.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <new>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <locale.h>
#include <wctype.h>

namespace fs = std::filesystem;

namespace platform {

namespace {

bool IsAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The UTF-8 text with each character made lower case (in the C.UTF-8
// locale's tables; ASCII only when that locale is missing).
std::u32string Folded(std::string_view utf8)
{
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    std::u32string out;
    size_t i = 0;
    while (i < utf8.size()) {
        auto b = static_cast<unsigned char>(utf8[i]);
        size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 1;
        if (i + n > utf8.size())
            n = 1;
        char32_t cp = n == 1 ? b : b & (0xFF >> (n + 1));
        for (size_t k = 1; k < n; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        if (cp < 0x80)
            cp = static_cast<char32_t>(AsciiLower(static_cast<char>(cp)));
        else if (unicode)
            cp = static_cast<char32_t>(towlower_l(static_cast<wint_t>(cp), unicode));
        out += cp;
        i += n;
    }
    return out;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (IsAscii(a) && IsAscii(b))
        return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                                  [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
    return Folded(a) == Folded(b);
}

bool Exists(const fs::path& path)
{
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

// The UTF-8 text of a Windows path as a path of this file system, before any
// lookup: separators turned, a drive letter taken as the root.
fs::path Translate(std::string text)
{
    std::replace(text.begin(), text.end(), '\\', '/');
    bool hasDrive = text.size() >= 2 && text[1] == ':' &&
                    ((text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z'));
    if (hasDrive) {
        text.erase(0, 2);
        if (text.empty() || text[0] != '/')
            text.insert(text.begin(), '/');
    }
    return fs::path(text);
}

// Finds each component of `path` on disk, exactly first, then without regard
// to case. Stops looking at the first component that matches nothing.
fs::path LookUp(const fs::path& path)
{
    if (Exists(path))
        return path;
    fs::path result = path.root_path();
    bool searching = true;
    for (const fs::path& part : path.relative_path()) {
        std::string name = part.string();
        if (!searching || name.empty() || name == "." || name == "..") {
            result /= part;
            continue;
        }
        if (Exists(result / part)) {
            result /= part;
            continue;
        }
        std::string best;
        std::error_code ec;
        fs::directory_iterator it(result.empty() ? fs::path(".") : result, ec), end;
        for (; !ec && it != end; it.increment(ec)) {
            std::string candidate = it->path().filename().string();
            // Several spellings may match; take the same one every time.
            if (EqualsIgnoringCase(candidate, name) && (best.empty() || candidate < best))
                best = candidate;
        }
        if (best.empty()) {
            searching = false;
            result /= part;
        } else {
            result /= best;
        }
    }
    return result;
}

}  // namespace

fs::path MapPath(std::string_view windowsPath)
{
    if (windowsPath.empty())
        return {};
    bool ascii = IsAscii(windowsPath);
    std::string utf8 = ascii ? std::string(windowsPath) : ToUtf8(windowsPath);
    fs::path mapped = LookUp(Translate(utf8));
    if (!ascii && !Exists(mapped) && IsValidUtf8(windowsPath) && utf8 != windowsPath) {
        fs::path raw = LookUp(Translate(std::string(windowsPath)));
        // A file still to be made goes into the folder that is there.
        if (Exists(raw) || (Exists(raw.parent_path()) && !Exists(mapped.parent_path())))
            return raw;
    }
    return mapped;
}

std::string SizeText(size_t bytes)
{
    if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MB";
    if (bytes >= 1024 && bytes % 1024 == 0)
        return std::to_string(bytes >> 10) + " KB";
    return std::to_string(bytes) + " bytes";
}

namespace {

// The read of ReadRegularFile into any buffer: `resize(n)` sizes it (and may
// throw std::bad_alloc), `data()` gives its bytes.
// The descriptor of a regular file of at most `limit` bytes, open for
// reading, and its size; -1 with `problem` and `code` (an errno value) set.
int OpenRegular(const fs::path& file, size_t limit, std::string& problem, int& code, size_t& size)
{
    // Non-blocking, so that opening a FIFO cannot wait for a writer.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        code = errno;
        problem = std::strerror(errno);
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        code = errno;
        problem = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        code = S_ISDIR(info.st_mode) ? EISDIR : EINVAL;
        problem = S_ISDIR(info.st_mode) ? "it is a folder, not a file" : "it is not a regular file";
    } else if (static_cast<unsigned long long>(info.st_size) > limit) {
        code = EFBIG;
        problem = "it is larger than " + SizeText(limit);
    } else {
        size = static_cast<size_t>(info.st_size);
        return fd;
    }
    ::close(fd);
    return -1;
}

// The read of ReadRegular, from `fd`, open on a regular file of `size` bytes;
// closes it.
template <class Resize, class Data>
bool ReadOpened(int fd, size_t size, std::string& problem, Resize&& resize, Data&& data, int& code)
{
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    try {
        resize(size);
    } catch (const std::bad_alloc&) {
        code = ENOMEM;
        problem = "not enough memory to read it";
        return false;
    }
    size_t got = 0;
    // Read one byte past the size taken, to notice a file that grew.
    while (got <= size) {
        if (got == size) {
            char extra;
            const ssize_t n = ::read(fd, &extra, 1);
            if (n > 0) {
                code = EAGAIN;
                problem = "it changed while it was read";
                return false;
            }
            if (n < 0 && errno == EINTR)
                continue;
            break;
        }
        const ssize_t n = ::read(fd, data() + got, size - got);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            code = errno;
            problem = std::strerror(errno);
            return false;
        }
        if (n == 0) {
            resize(got);  // it shrank meanwhile
            break;
        }
        got += static_cast<size_t>(n);
    }
    problem.clear();
    return true;
}

// `error` gets an errno value for the failure.
template <class Resize, class Data>
bool ReadRegular(const fs::path& file, size_t limit, std::string& problem, Resize&& resize, Data&& data,
                 int* error = nullptr)
{
    int ignored = 0;
    int& code = error ? *error : ignored;
    size_t size = 0;
    const int fd = OpenRegular(file, limit, problem, code, size);
    if (fd < 0)
        return false;
    return ReadOpened(fd, size, problem, resize, data, code);
}

}  // namespace

bool ReadRegularFile(const fs::path& file, std::string& bytes, size_t limit, std::string& problem)
{
    std::string out;
    if (!ReadRegular(file, limit, problem, [&](size_t n) { out.resize(n); }, [&] { return out.data(); }))
        return false;
    bytes = std::move(out);
    return true;
}

bool ReadWholeFile(const fs::path& file, std::string& bytes, int* error)
{
    std::string out, problem;
    if (!ReadRegular(file, kMaxWholeFile, problem, [&](size_t n) { out.resize(n); }, [&] { return out.data(); },
                     error))
        return false;
    bytes = std::move(out);
    return true;
}

std::FILE* OpenRegularFile(const fs::path& file, size_t limit, std::string& problem)
{
    int code = 0;
    size_t size = 0;
    const int fd = OpenRegular(file, limit, problem, code, size);
    if (fd < 0)
        return nullptr;
    // Reads of a regular file never wait; the flag goes all the same.
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    std::FILE* stream = ::fdopen(fd, "rb");
    if (!stream) {
        problem = std::strerror(errno);
        ::close(fd);
    }
    return stream;
}

bool ReadRegularFile(const fs::path& file, LoadedText& bytes, size_t limit, std::string& problem, size_t window)
{
    int code = 0;
    size_t size = 0;
    const int fd = OpenRegular(file, limit, problem, code, size);
    if (fd < 0)
        return false;
    LoadedText out;
    if (window && size > window) {
        try {
            out.Follow(fd, size, window);  // the text closes the descriptor, whatever happens
        } catch (const std::bad_alloc&) {
            problem = "not enough memory to read it";
            return false;
        }
        if (!out.Problem().empty()) {
            problem = out.Problem();
            return false;
        }
    } else if (!ReadOpened(fd, size, problem, [&](size_t n) { out.Resize(n); }, [&] { return out.Data(); }, code)) {
        return false;
    }
    bytes = std::move(out);
    problem.clear();
    return true;
}

namespace {

// A link the kernel's protected-link rule would not follow: one in a sticky
// folder that others may write (/tmp), owned by neither us nor the folder's
// owner. Writing through it would let anyone point our output at our files.
bool PlantedLink(const fs::path& link, const struct stat& linkInfo)
{
    const fs::path parent = link.parent_path().empty() ? fs::path(".") : link.parent_path();
    struct stat folder {};
    if (::stat(parent.c_str(), &folder) != 0 || !(folder.st_mode & S_ISVTX) || !(folder.st_mode & S_IWOTH))
        return false;
    return linkInfo.st_uid != ::geteuid() && linkInfo.st_uid != folder.st_uid;
}

// OutputProblem, with the file that writing `target` lands on in `resolved`
// and an errno value for the refusal in `error`.
std::string CheckOutput(const fs::path& target, const std::vector<fs::path>& inputs, fs::path& resolved, int& error)
{
    resolved = target;
    struct stat info {};
    for (int depth = 0;; ++depth) {
        if (::lstat(resolved.c_str(), &info) != 0) {
            // A new file, unless a link promised one that is not there; a
            // path that cannot hold a file fails when the file is made.
            error = errno == ENOENT && depth > 0 ? ENOENT : 0;
            return error ? "it is a link to a file that does not exist" : std::string();
        }
        if (!S_ISLNK(info.st_mode))
            break;
        error = ELOOP;
        if (depth >= 40)
            return std::strerror(ELOOP);
        error = EPERM;
        if (PlantedLink(resolved, info))
            return "it is a link in a shared folder, made by someone else";
        std::error_code ec;
        const fs::path next = fs::read_symlink(resolved, ec);
        if (ec) {
            error = ec.value();
            return ec.message();
        }
        resolved = next.is_absolute() ? next : resolved.parent_path() / next;
    }
    if (S_ISDIR(info.st_mode)) {
        error = EISDIR;
        return "it is a folder, not a file";
    }
    if (!S_ISREG(info.st_mode)) {
        error = EINVAL;
        return "it is not a regular file";
    }
    // Write bits count even for a user whom the system would let write.
    if ((info.st_mode & 0222) == 0) {
        error = EACCES;
        return "it is read-only";
    }
    if (::access(resolved.c_str(), W_OK) != 0) {
        error = errno;
        return std::strerror(errno);
    }
    for (const fs::path& input : inputs) {
        struct stat in {};
        if (::stat(input.c_str(), &in) == 0 && in.st_dev == info.st_dev && in.st_ino == info.st_ino) {
            error = EEXIST;
            return "it is the input file";
        }
    }
    error = 0;
    return {};
}

}  // namespace

std::string OutputProblem(const fs::path& target, const std::vector<fs::path>& inputs)
{
    fs::path resolved;
    int error = 0;
    return CheckOutput(target, inputs, resolved, error);
}

namespace {

// SideFileProblem, with an errno value for the refusal in `error`.
std::string CheckSideFile(const fs::path& target, int& error)
{
    struct stat info {};
    if (::lstat(target.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        error = 0;
        return {};
    }
    fs::path resolved;
    return CheckOutput(target, {}, resolved, error);
}

}  // namespace

std::string SideFileProblem(const fs::path& target)
{
    int error = 0;
    return CheckSideFile(target, error);
}

namespace {

std::atomic<int> g_Fault{static_cast<int>(FileFault::None)};
std::atomic<int> g_FaultError{EIO};

// True (with errno set) when the test fault for `step` is armed; it fires
// once.
bool FaultFires(FileFault step)
{
    int expected = static_cast<int>(step);
    if (!g_Fault.compare_exchange_strong(expected, static_cast<int>(FileFault::None)))
        return false;
    errno = g_FaultError.load();
    return true;
}

}  // namespace

void InjectFileFault(FileFault fault, int error)
{
    g_FaultError = error ? error : EIO;
    g_Fault = static_cast<int>(fault);
}

bool ReplacingFile::Fail(const char* step, int error, std::string problem)
{
    if (m_Error == 0) {
        m_Error = error ? error : EIO;
        m_FailedStep = step;
        m_Problem = std::move(problem);
    }
    return false;
}

std::string ReplacingFile::Problem() const
{
    return !m_Problem.empty() ? m_Problem : m_Error ? std::strerror(m_Error) : std::string();
}

bool ReplacingFile::Faulted(FileFault step) const
{
    // Test faults stand for the target's disk; a side copy such as a backup
    // leaves them for the file they were armed for.
    return m_Links != LinkRule::ReplaceName && FaultFires(step);
}

bool ReplacingFile::Open(const fs::path& file, LinkRule links)
{
    Abandon();
    m_Links = links;
    m_Error = 0;
    m_FailedStep = "";
    m_Problem.clear();
    m_Target = file;
    fs::path staged;
    if (links != LinkRule::ReplaceName) {
        // A file of a set written together waits in the set's private
        // folder; of the set only the files the user named are written
        // through links.
        bool named = true;
        staged = StagedFiles::StagedPath(file, &named);
        if (!named)
            m_Links = links = LinkRule::ReplaceLink;
        // A file we may not write stays as it is, though its folder would let
        // us replace it.
        int error = 0;
        std::string problem =
            links == LinkRule::WriteThrough ? CheckOutput(file, {}, m_Target, error) : CheckSideFile(file, error);
        if (!problem.empty())
            return Fail("creating", error, std::move(problem));
    } else {
        struct stat own {};
        if (::lstat(file.c_str(), &own) == 0 && S_ISDIR(own.st_mode))
            return Fail("creating", EISDIR, "it is a folder, not a file");
    }
    if (Faulted(FileFault::Create))
        return Fail("creating", errno);

    if (!staged.empty())
        m_Target = std::move(staged);

    const fs::path folder = m_Target.parent_path();
    const std::string base = m_Target.filename().string();
    RemoveStaleTemporaries(folder);
    SignalsHeld held;
    for (int attempt = 0; attempt < 100 && m_Fd < 0; ++attempt) {
        m_Temp = folder / HiddenTemporaryName(base);
        m_Fd = ::open(m_Temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (m_Fd < 0 && errno != EEXIST)
            break;
    }
    if (m_Fd < 0) {
        m_Temp.clear();
        return Fail("creating", errno);
    }
    m_TempGuard.Guard(m_Temp);
    // The file replaced keeps its permissions; a link replaced gives none.
    struct stat existing;
    if (links != LinkRule::ReplaceName && ::lstat(m_Target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
        ::fchmod(m_Fd, existing.st_mode & 07777);
    return true;
}

void ReplacingFile::SetMode(unsigned mode)
{
    if (m_Fd >= 0)
        ::fchmod(m_Fd, static_cast<mode_t>(mode & 07777));
}

bool ReplacingFile::Write(const void* data, size_t size)
{
    if (!Ok())
        return false;
    const char* bytes = static_cast<const char*>(data);
    size_t done = 0;
    while (done < size) {
        if (Faulted(FileFault::Write))
            return Fail("writing", errno);
        const ssize_t n = ::write(m_Fd, bytes + done, size - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return Fail("writing", n < 0 ? errno : ENOSPC);
        done += static_cast<size_t>(n);
    }
    return true;
}

bool ReplacingFile::Commit()
{
    if (!Ok()) {
        const int error = m_Error ? m_Error : EBADF;
        Abandon();
        m_Error = error;
        return false;
    }
    bool ok = true;
    if (Faulted(FileFault::Flush) || (::fsync(m_Fd) != 0 && errno != EINVAL))
        ok = Fail("flushing", errno);
    if (ok && Faulted(FileFault::Close)) {
        ::close(m_Fd);
        m_Fd = -1;
        ok = Fail("closing", errno);
    }
    if (ok) {
        const int closed = ::close(m_Fd);
        m_Fd = -1;
        if (closed != 0)
            ok = Fail("closing", errno);
    }
    if (ok && (Faulted(FileFault::Rename) || ::rename(m_Temp.c_str(), m_Target.c_str()) != 0))
        ok = Fail("renaming", errno);
    if (!ok) {
        const int error = m_Error;
        const char* step = m_FailedStep;
        Abandon();
        m_Error = error;
        m_FailedStep = step;
        return false;
    }
    m_Temp.clear();
    m_TempGuard.Release();
    // The new name reaches the disk with the folder.
    const int folder = ::open(m_Target.parent_path().empty() ? "." : m_Target.parent_path().c_str(),
        O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
    return true;
}

void ReplacingFile::Abandon()
{
    if (m_Fd >= 0) {
        ::close(m_Fd);
        m_Fd = -1;
    }
    if (!m_Temp.empty()) {
        ::unlink(m_Temp.c_str());
        m_Temp.clear();
    }
    m_TempGuard.Release();
}

namespace {

std::mutex g_StagingMutex;
StagedFiles* g_Staging = nullptr;

// `path` lies in `folder` or below it (both absolute and normal): the part
// below it, else empty.
fs::path Below(const fs::path& folder, const fs::path& path)
{
    const fs::path relative = path.lexically_relative(folder);
    if (relative.empty() || *relative.begin() == ".." || *relative.begin() == ".")
        return {};
    return relative;
}

}  // namespace

StagedFiles::StagedFiles(const fs::path& destination, const std::vector<fs::path>& named)
{
    std::error_code ec;
    for (const fs::path& file : named)
        m_Named.push_back(fs::absolute(file, ec).lexically_normal());
    m_Destination = fs::absolute(destination, ec).lexically_normal();
    if (!fs::is_directory(m_Destination, ec)) {
        m_Problem = "the folder " + m_Destination.string() + " does not exist";
        return;
    }
    RemoveStaleTemporaries(m_Destination);
    std::string pattern = (m_Destination / StagedFolderPattern()).string();
    SignalsHeld held;
    if (!::mkdtemp(pattern.data())) {
        m_Problem = "cannot make a private folder in " + m_Destination.string() + ": " + std::strerror(errno);
        return;
    }
    m_Folder = pattern;
    m_Guard.Guard(m_Folder);
    std::lock_guard lock(g_StagingMutex);
    if (!g_Staging)
        g_Staging = this;
}

StagedFiles::~StagedFiles()
{
    {
        std::lock_guard lock(g_StagingMutex);
        if (g_Staging == this)
            g_Staging = nullptr;
    }
    std::error_code ec;
    if (!m_Folder.empty())
        fs::remove_all(m_Folder, ec);
}

fs::path StagedFiles::StagedPath(const fs::path& target, bool* named)
{
    if (named)
        *named = true;
    std::lock_guard lock(g_StagingMutex);
    StagedFiles* staging = g_Staging;
    if (!staging)
        return {};
    std::error_code ec;
    const fs::path absolute = fs::absolute(target, ec).lexically_normal();
    const fs::path relative = Below(staging->m_Destination, absolute);
    // Nothing of the private folder itself is staged again.
    if (relative.empty() || !Below(staging->m_Folder, absolute).empty() || absolute == staging->m_Folder)
        return {};
    const fs::path staged = staging->m_Folder / relative;
    fs::create_directories(staged.parent_path(), ec);
    staging->m_Files.emplace(absolute, staged);
    if (named)
        *named = std::find(staging->m_Named.begin(), staging->m_Named.end(), absolute) != staging->m_Named.end();
    return staged;
}

namespace {

// The first folder between `destination` and `target` that is a symbolic
// link, or empty.
fs::path LinkOnTheWay(const fs::path& destination, const fs::path& target)
{
    fs::path folder = destination;
    const fs::path relative = Below(destination, target).parent_path();
    for (const fs::path& part : relative) {
        folder /= part;
        struct stat info {};
        if (::lstat(folder.c_str(), &info) == 0 && S_ISLNK(info.st_mode))
            return folder;
    }
    return {};
}

}  // namespace

bool StagedFiles::Commit()
{
    {
        std::lock_guard lock(g_StagingMutex);
        if (g_Staging == this)
            g_Staging = nullptr;
    }
    if (!Ok())
        return false;
    // Every target is checked before any is moved. A file the user named
    // goes where a link of its name leads; every other one replaces such a
    // link and never reaches a folder through one.
    struct Move {
        fs::path staged, to;
        bool named;
    };
    std::vector<Move> moves;
    for (const auto& [target, staged] : m_Files) {
        struct stat info {};
        if (::lstat(staged.c_str(), &info) != 0)
            continue;  // written and abandoned
        const bool named = std::find(m_Named.begin(), m_Named.end(), target) != m_Named.end();
        fs::path resolved = target;
        int error = 0;
        std::string problem = named ? CheckOutput(target, {}, resolved, error) : CheckSideFile(target, error);
        if (const fs::path link = named ? fs::path() : LinkOnTheWay(m_Destination, target); !link.empty())
            problem = "the folder " + link.string() + " is a link, and only the file named is written through one";
        if (!problem.empty()) {
            m_Problem = "cannot write " + target.string() + ": " + problem;
            return false;
        }
        moves.push_back({staged, resolved, named});
    }
    for (const Move& move : moves) {
        std::error_code ec;
        fs::create_directories(move.to.parent_path(), ec);
        // A file replaced keeps its own permissions, as ReplacingFile keeps them.
        struct stat existing {};
        if (::lstat(move.to.c_str(), &existing) == 0 && S_ISREG(existing.st_mode))
            ::chmod(move.staged.c_str(), existing.st_mode & 07777);
        if (::rename(move.staged.c_str(), move.to.c_str()) == 0)
            continue;
        // A link to another file system: the bytes are copied over.
        const int error = errno;
        std::string bytes, problem;
        ReplacingFile out;
        if (error != EXDEV || !ReadRegularFile(move.staged, bytes, std::string::npos / 2, problem) ||
            !out.Open(move.to, move.named ? ReplacingFile::LinkRule::WriteThrough
                                          : ReplacingFile::LinkRule::ReplaceLink) ||
            !out.Write(bytes) || !out.Commit()) {
            m_Problem = "cannot move " + move.to.filename().string() + " into place: " +
                        (error != EXDEV ? std::strerror(error) : !problem.empty() ? problem : out.Problem());
            return false;
        }
    }
    return true;
}

WriteFailure WriteWholeFile(const fs::path& file, std::string_view bytes, int* error)
{
    ReplacingFile out;
    WriteFailure failure = WriteFailure::None;
    if (!out.Open(file))
        failure = WriteFailure::Create;
    else if (!out.Write(bytes) || !out.Commit())
        failure = std::string_view(out.FailedStep()) == "renaming" ? WriteFailure::Create : WriteFailure::Write;
    if (failure != WriteFailure::None && error)
        *error = out.Error();
    return failure;
}

bool CopyFileReplacingName(const fs::path& from, const fs::path& to, size_t limit, std::string& problem)
{
    std::string bytes;
    if (!ReadRegularFile(from, bytes, limit, problem)) {
        problem = from.string() + ": " + problem;
        return false;
    }
    struct stat info {};
    ReplacingFile out;
    if (!out.Open(to, ReplacingFile::LinkRule::ReplaceName)) {
        problem = to.string() + ": " + out.Problem();
        return false;
    }
    if (::stat(from.c_str(), &info) == 0)
        out.SetMode(info.st_mode);
    if (!out.Write(bytes) || !out.Commit()) {
        problem = to.string() + ": " + out.Problem();
        return false;
    }
    problem.clear();
    return true;
}

bool KeepFileReplacingName(const fs::path& from, const fs::path& to, size_t limit, std::string& problem)
{
    struct stat source {}, own {};
    const bool linkable = ::stat(from.c_str(), &source) == 0 && S_ISREG(source.st_mode) && source.st_nlink == 1 &&
        static_cast<unsigned long long>(source.st_size) <= limit &&
        !(::lstat(to.c_str(), &own) == 0 && S_ISDIR(own.st_mode));
    if (linkable) {
        // A new name beside `to`, then renamed over it: whatever `to` named
        // (a link too) is replaced, never followed.
        const fs::path temp = to.parent_path() / HiddenTemporaryName(to.filename().string());
        SignalsHeld held;
        if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, temp.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            const bool renamed = ::rename(temp.c_str(), to.c_str()) == 0;
            // Still there when the rename failed, or when `to` already named
            // the file (the rename then does nothing).
            ::unlink(temp.c_str());
            if (renamed) {
                problem.clear();
                return true;
            }
        }
    }
    return CopyFileReplacingName(from, to, limit, problem);
}

}  // namespace platform
