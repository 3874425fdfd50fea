/*
 * Starts child programs from argument vectors and collects their exit status, either on a detached
 * thread that blocks in waitpid and then calls back, or by waiting on the caller's own thread. A
 * child's status can be collected once, so a given id belongs to one of the two ways, not both.
 * The watcher threads share a mutex-guarded set and a counter, which WaitForWatchers waits on
 * until it reaches zero. The shell-open functions first check the target, then build an xdg-open
 * command and either hand it to the current recorder or spawn it.
 */
#include "platform/process/Process.h"

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <set>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

#include "platform/FileSystem.h"
#include "platform/ui/Window.h"

extern char** environ;

namespace platform {

pid_t SpawnProcess(const std::vector<std::string>& argv, std::string* error) {
    return SpawnProcessIn(argv, {}, error);
}

pid_t SpawnProcessIn(const std::vector<std::string>& argv, const std::string& folder, std::string* error) {
    if (argv.empty() || argv[0].empty()) {
        if (error)
            *error = "no program to start";
        return -1;
    }
    std::error_code ec;
    // Checked before the spawn so that the error can name the folder; a failed folder change
    // during the spawn would be reported against argv[0].
    if (!folder.empty() && !std::filesystem::is_directory(folder, ec)) {
        if (error)
            *error = folder + ": no such folder";
        return -1;
    }
    // posix_spawnp wants a null-terminated array of pointers. They borrow the strings in argv,
    // which outlive the call.
    std::vector<char*> args;
    for (const auto& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // The spawn returns its error number instead of setting errno, so the message below is built
    // from rc.
    const int rc = posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        if (error)
            *error = argv[0] + ": " + std::strerror(rc);
        return -1;
    }
    return pid;
}

namespace {

// The mutex guards both watched and running. A watcher is counted before its thread exists and
// uncounted after its callback has returned, so zero means that no callback is still at work.
struct Watchers {
    std::mutex mutex;
    std::condition_variable done;
    std::set<pid_t> watched;
    int running = 0;
};
Watchers& W() {
    static Watchers w;
    return w;
}

}  // namespace

bool WatchProcess(pid_t pid, std::function<void(pid_t, int)> ended) {
    // waitpid takes 0 and negative ids to mean process groups or any child, so one of those could
    // reap somebody else's child. This also turns away the -1 of a failed spawn.
    if (pid <= 0)
        return false;
    auto& w = W();
    {
        std::lock_guard lock(w.mutex);
        // Two threads waiting for one child would race for its single status, so a second watch is
        // refused.
        if (!w.watched.insert(pid).second)
            return false;
        // Counted here and not in the thread, so a WaitForWatchers call made right after this one
        // returns already sees it.
        ++w.running;
    }
    std::thread([pid, ended = std::move(ended)] {
        int raw = 0;
        pid_t got;
        do
            got = waitpid(pid, &raw, 0);
        while (got < 0 && errno == EINTR);
        // Stays -1 when waitpid fails, for instance because the id is no child of ours; the
        // callback still runs. An exit with 3 gives 3, a kill by signal 9 gives 137.
        int status = -1;
        if (got == pid)
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : WIFSIGNALED(raw) ? 128 + WTERMSIG(raw) : -1;
        // Called without the lock, so the callback may watch another child. It must not call
        // WaitForWatchers: its own watcher is still counted, and the wait would not end.
        if (ended)
            ended(pid, status);
        auto& w = W();
        std::lock_guard lock(w.mutex);
        w.watched.erase(pid);
        --w.running;
        w.done.notify_all();
    }).detach();
    return true;
}

bool PostWhenProcessEnds(pid_t pid, HWND hwnd, UINT message) {
    return WatchProcess(pid, [hwnd, message](pid_t child, int status) {
        PostMessage(hwnd, message, static_cast<WPARAM>(status), static_cast<LPARAM>(child));
    });
}

void WaitForWatchers() {
    auto& w = W();
    std::unique_lock lock(w.mutex);
    w.done.wait(lock, [&] { return w.running == 0; });
}

namespace {
ShellOpenRecorder* g_shellRecorder = nullptr;
// How long a shell open waits for the opener to refuse.
constexpr int kOpenerVerdictMs = 1500;
std::mutex g_shellMutex;

// Lowers the text but not the prefix, which must therefore be given in lower case.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i])
            return false;
    return true;
}
}  // namespace

bool IsOpenableTarget(std::string_view target) {
    // An embedded zero would cut the argument short at c_str(), so the program would get another
    // target than the one checked here.
    if (target.empty() || target.find('\0') != std::string_view::npos)
        return false;
    for (std::string_view scheme : {"http://", "https://", "mailto:"})
        if (StartsWithNoCase(target, scheme))
            return target.size() > scheme.size();
    // Something else with a scheme ("file:", "javascript:", ...) is not opened.
    const auto colon = target.find(':');
    if (colon != std::string_view::npos && colon > 1 && target.find_first_of("\\/") > colon)
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(MapPath(target), ec);
}

namespace {

// The opener's argument vector; false when the target is refused. True with
// `recorded` when a recorder took it instead.
bool ShellOpenArguments(std::string_view target, std::vector<std::string>& argv, bool& recorded) {
    if (!IsOpenableTarget(target))
        return false;
    std::string argument(target);
    if (!StartsWithNoCase(target, "http://") && !StartsWithNoCase(target, "https://") &&
        !StartsWithNoCase(target, "mailto:"))
    {
        // An absolute path: a name starting with "-" must not read as an option.
        std::error_code ec;
        const auto absolute = std::filesystem::absolute(MapPath(target), ec);
        argument = ec ? MapPath(target).string() : absolute.string();
        if (!argument.empty() && argument[0] == '-')
            argument = "./" + argument;
    }
    argv = {"xdg-open", argument};
    // Held over both the test and the append, so the recorder cannot be unregistered between them.
    std::lock_guard lock(g_shellMutex);
    recorded = g_shellRecorder != nullptr;
    if (recorded)
        g_shellRecorder->opened.push_back(argv);
    return true;
}

}  // namespace

bool ShellOpen(std::string_view target) {
    std::vector<std::string> argv;
    bool recorded = false;
    if (!ShellOpenArguments(target, argv, recorded))
        return false;
    if (recorded)
        return true;
    const pid_t pid = SpawnProcess(argv);
    if (pid < 0)
        return false;
    // The empty callback leaves the watcher one task: reaping the opener so that it does not stay
    // behind as a zombie.
    WatchProcess(pid, {});
    return true;
}

int ShellOpenAndWait(std::string_view target, std::string* error) {
    std::vector<std::string> argv;
    bool recorded = false;
    if (!ShellOpenArguments(target, argv, recorded)) {
        if (error)
            *error = "only http, https and mailto addresses and existing local files can be opened";
        return -1;
    }
    if (recorded)
        return 0;
    const pid_t pid = SpawnProcess(argv, error);
    if (pid < 0)
        return -1;
    // The opener's verdict on a bad request comes at once; an opener still
    // running after that runs the program itself (a browser), which is not
    // waited for: a watcher reaps it.
    for (int waited = 0; waited < kOpenerVerdictMs; waited += 10) {
        int status = 0;
        // Returns 0 while the opener is running. With 10 ms sleeps this makes up to 150 polls. No
        // watcher may hold the id yet, or it could take the status first.
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : (WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1);
        if (done < 0 && errno != EINTR)
            return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    WatchProcess(pid, {});
    return 0;
}

int WaitForProcess(pid_t pid) {
    if (pid <= 0)
        return -1;
    int status = 0;
    pid_t done;
    do
        done = waitpid(pid, &status, 0);
    while (done < 0 && errno == EINTR);
    if (done != pid)
        return -1;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// Recorders nest: each remembers the one before it and puts it back, so they must be destroyed in
// reverse order of creation.
ShellOpenRecorder::ShellOpenRecorder() {
    std::lock_guard lock(g_shellMutex);
    previous_ = g_shellRecorder;
    g_shellRecorder = this;
}

ShellOpenRecorder::~ShellOpenRecorder() {
    std::lock_guard lock(g_shellMutex);
    g_shellRecorder = previous_;
}

}  // namespace platform
