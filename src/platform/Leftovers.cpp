/*
 * Builds temporary names that carry the process id, parses that id back out of names found in a
 * folder, and deletes the entries whose maker no longer runs. A sweep turns each name into an
 * owner id, 0 for a foreign name, and Stale then checks that id, the user, the file type and last
 * the process. Stale files are unlinked during the listing, while stale folders are collected and
 * removed after it. Name builders and parsers must change together, since a name that parses to 0
 * is left alone.
 */
#include "platform/Leftovers.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>
#include <set>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace platform {

namespace {

constexpr std::string_view kStagedPrefix = ".pellwick-staged-";
constexpr std::string_view kTempPrefix = "pellwick-";
constexpr std::size_t kRandomPart = 6;  // mkdtemp's XXXXXX

bool AllDigits(std::string_view text)
{
    // Eighteen digits stay below 10^18, so Number cannot overflow a 64-bit long.
    if (text.empty() || text.size() > 18)
        return false;
    for (char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

long Number(std::string_view digits)
{
    long value = 0;
    for (char c : digits)
        value = value * 10 + (c - '0');
    return value;
}

// PREFIX + PID + "-" + six characters of mkdtemp.
long FolderMaker(std::string_view name, std::string_view prefix)
{
    // The extra 1 is the dash, and "<=" demands at least one character of process id, so the
    // subtraction below cannot wrap.
    if (name.size() <= prefix.size() + kRandomPart + 1 || name.substr(0, prefix.size()) != prefix)
        return 0;
    const std::string_view rest = name.substr(prefix.size());
    // For "pellwick-123-AbCdEf" the rest has 10 characters; 10 - 6 - 1 leaves "123", and rest[3]
    // must be the dash.
    const std::string_view pid = rest.substr(0, rest.size() - kRandomPart - 1);
    if (rest[pid.size()] != '-' || !AllDigits(pid))
        return 0;
    return Number(pid);
}

// The leftover is this user's and its maker is gone: a file (never a link)
// or a folder, as its name says.
bool Stale(int folder, const char* name, long owner, bool directory)
{
    if (owner <= 0 || owner == static_cast<long>(::getpid()))
        return false;
    struct stat info {};
    if (::fstatat(folder, name, &info, AT_SYMLINK_NOFOLLOW) != 0 || info.st_uid != ::geteuid())
        return false;
    if (directory ? !S_ISDIR(info.st_mode) : !S_ISREG(info.st_mode))
        return false;
    return ProcessGone(owner);
}

template <class Visit>
void ForEachName(const fs::path& folder, Visit&& visit)
{
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return;
    while (const dirent* entry = ::readdir(dir))
        visit(::dirfd(dir), entry->d_name);
    ::closedir(dir);
}

// Whether `folder` is looked at for the first time in this process.
bool FirstLook(const fs::path& folder)
{
    static std::mutex mutex;
    static std::set<fs::path> seen;
    std::error_code ec;
    // Made absolute so that "." and its full path share one entry; symbolic links are not
    // resolved.
    fs::path key = fs::absolute(folder.empty() ? fs::path(".") : folder, ec).lexically_normal();
    std::lock_guard lock(mutex);
    return seen.insert(std::move(key)).second;
}

}  // namespace

std::string HiddenTemporaryName(std::string_view name)
{
    // Atomic, so threads writing the same target at once get different names.
    static std::atomic<unsigned> counter{0};
    return "." + std::string(name) + ".~" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

std::string StagedFolderPattern() { return std::string(kStagedPrefix) + std::to_string(::getpid()) + "-XXXXXX"; }

std::string TempFolderPattern() { return std::string(kTempPrefix) + std::to_string(::getpid()) + "-XXXXXX"; }

long HiddenTemporaryMaker(std::string_view name)
{
    // "." NAME ".~" PID "-" N, NAME not empty.
    const std::size_t mark = name.rfind(".~");
    // The last mark counts, as NAME may itself contain ".~". A mark at 1, as in "..~12-0", means
    // an empty NAME.
    if (name.size() < 2 || name[0] != '.' || mark == std::string_view::npos || mark < 2)
        return 0;
    const std::string_view tail = name.substr(mark + 2);
    const std::size_t dash = tail.find('-');
    if (dash == std::string_view::npos || !AllDigits(tail.substr(0, dash)) || !AllDigits(tail.substr(dash + 1)))
        return 0;
    return Number(tail.substr(0, dash));
}

long StagedFolderMaker(std::string_view name) { return FolderMaker(name, kStagedPrefix); }

long TempFolderMaker(std::string_view name) { return FolderMaker(name, kTempPrefix); }

bool ProcessGone(long pid)
{
    // For kill, zero and negative ids address process groups, and a too large one would change in
    // the cast; such ids count as not gone.
    if (pid <= 0 || pid > 0x3fffffff)
        return false;
    // Signal 0 delivers nothing and only tests for existence.
    return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

void RemoveStaleTemporaries(const fs::path& folder)
{
    if (!FirstLook(folder))
        return;
    std::vector<fs::path> folders;
    ForEachName(folder, [&](int dir, const char* name) {
        if (Stale(dir, name, HiddenTemporaryMaker(name), false))
            ::unlinkat(dir, name, 0);
        else if (Stale(dir, name, StagedFolderMaker(name), true))
            folders.push_back(folder / name);
    });
    // Errors are dropped, so a folder that cannot be removed does not stop the rest.
    std::error_code ec;
    for (const fs::path& staged : folders)
        fs::remove_all(staged, ec);
}

void RemoveStaleTempFolders(const fs::path& base)
{
    std::vector<fs::path> folders;
    ForEachName(base, [&](int dir, const char* name) {
        if (Stale(dir, name, TempFolderMaker(name), true))
            folders.push_back(base / name);
    });
    std::error_code ec;
    for (const fs::path& folder : folders)
        fs::remove_all(folder, ec);
}

}  // namespace platform
