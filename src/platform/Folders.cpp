#include "platform/Folders.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <vector>

#include "platform/Leftovers.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

fs::path XdgFolder(const char* variable, const char* fallback)
{
    const char* value = std::getenv(variable);
    const char* home = std::getenv("HOME");
    fs::path base;
    if (value && *value) {
        base = value;
    } else if (home && *home) {
        base = fs::path(home) / fallback;
    } else {
        // Without a home, a folder of this process only: a shared one such as
        // /tmp/.config would let others read and plant settings.
        const fs::path own = TempFolder();
        if (own.empty())
            return {};
        base = own / fallback;
    }
    fs::path folder = base / "pellwick";
    std::error_code ec;
    fs::create_directories(folder, ec);
    return ec ? fs::path() : folder;
}

struct TempFolderOwner {
    fs::path path;
    std::string problem;
    void Remove()
    {
        if (path.empty())
            return;
        std::error_code ec;
        fs::remove_all(path, ec);
        path.clear();
    }
    ~TempFolderOwner() { Remove(); }
};

TempFolderOwner& TempOwner()
{
    static TempFolderOwner owner;
    return owner;
}

// The folder path for the signal handler, set once the folder exists.
char g_TempPath[4096];

// The paths of RemovedOnSignal, each slot taken (1) while it is written and
// ready (2) once the handler may read it.
constexpr int kGuardedSlots = 16;
char g_Guarded[kGuardedSlots][4096];
std::atomic<int> g_GuardedState[kGuardedSlots];

// Removes a file, or a folder and what it holds (a few levels deep), with
// calls a signal handler may make: the folder is read by the system call
// itself, since opendir allocates and the signal may have come in the
// middle of an allocation, which would then never return.
void RemoveTreeAt(int parent, const char* name, int depth)
{
    if (::unlinkat(parent, name, 0) == 0 || errno == ENOENT)
        return;
    if (depth < 8) {
        const int folder = ::openat(parent, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (folder >= 0) {
            alignas(dirent64) char entries[2048];
            for (;;) {
                const long read = ::syscall(SYS_getdents64, folder, entries, sizeof entries);
                if (read <= 0)
                    break;
                for (long at = 0; at < read;) {
                    const auto* entry = reinterpret_cast<const dirent64*>(entries + at);
                    at += entry->d_reclen;
                    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0)
                        RemoveTreeAt(folder, entry->d_name, depth + 1);
                }
            }
            ::close(folder);
        }
    }
    ::unlinkat(parent, name, AT_REMOVEDIR);
}

void RemoveTree(const char* path, int depth) { RemoveTreeAt(AT_FDCWD, path, depth); }

void RemoveTempFolderAndDie(int signal)
{
    for (int i = 0; i < kGuardedSlots; ++i)
        if (g_GuardedState[i].load() == 2)
            RemoveTree(g_Guarded[i], 0);
    // What this process put there, folders of frames too; then the folder.
    if (g_TempPath[0])
        RemoveTree(g_TempPath, 0);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

}  // namespace

fs::path ProgramFolder()
{
    const char* home = std::getenv("PELLWICK_HOME");
    if (home && *home)
        return fs::path(home);
    return fs::path(PELLWICK_DEFAULT_PROGRAM_FOLDER);
}

fs::path ConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

fs::path AppDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

fs::path TempFolder()
{
    static std::once_flag once;
    std::call_once(once, [] {
        TempFolderOwner& owner = TempOwner();
        // $TMPDIR when it names a folder (a folder the user chose that cannot
        // be written is reported, not passed over); else /tmp, else the
        // working folder.
        std::vector<fs::path> candidates;
        const char* tmpdir = std::getenv("TMPDIR");
        std::error_code ec;
        if (tmpdir && *tmpdir && fs::is_directory(tmpdir, ec)) {
            candidates.emplace_back(tmpdir);
        } else {
            candidates.emplace_back("/tmp");
            candidates.push_back(fs::current_path(ec));
        }
        for (const fs::path& base : candidates) {
            if (base.empty())
                continue;
            RemoveStaleTempFolders(base);
            std::string pattern = (base / TempFolderPattern()).string();
            SignalsHeld held;
            if (char* made = ::mkdtemp(pattern.data())) {
                owner.path = made;
                owner.problem.clear();
                std::snprintf(g_TempPath, sizeof g_TempPath, "%s", made);
                return;
            }
            owner.problem += "cannot create a folder in " + base.string() + ": " + std::strerror(errno) + "; ";
        }
        if (owner.problem.size() >= 2)
            owner.problem.resize(owner.problem.size() - 2);
    });
    return TempOwner().path;
}

std::string TempFolderProblem()
{
    TempFolder();
    return TempOwner().problem;
}

void RemoveTempFolderNow()
{
    g_TempPath[0] = '\0';
    TempOwner().Remove();
}

void RemoveTempFolderOnSignals()
{
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        std::signal(signal, RemoveTempFolderAndDie);
}

SignalsHeld::SignalsHeld()
{
    sigset_t held;
    sigemptyset(&held);
    for (int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&held, signal);
    pthread_sigmask(SIG_BLOCK, &held, &m_Before);
}

SignalsHeld::~SignalsHeld() { pthread_sigmask(SIG_SETMASK, &m_Before, nullptr); }

void RemovedOnSignal::Guard(const fs::path& path)
{
    Release();
    const std::string text = path.string();
    if (text.empty() || text.size() >= sizeof g_Guarded[0])
        return;
    for (int i = 0; i < kGuardedSlots; ++i) {
        int free = 0;
        if (!g_GuardedState[i].compare_exchange_strong(free, 1))
            continue;
        std::memcpy(g_Guarded[i], text.c_str(), text.size() + 1);
        g_GuardedState[i].store(2);
        m_Slot = i;
        return;
    }
}

void RemovedOnSignal::Release()
{
    if (m_Slot >= 0)
        g_GuardedState[m_Slot].store(0);
    m_Slot = -1;
}

}  // namespace platform
