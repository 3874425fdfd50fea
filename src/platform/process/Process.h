// Starting other programs and learning when they end. Programs start from an
// argument vector (never a command line through a shell); a watcher thread
// per child reaps it and reports its end exactly once.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

#include "platform/ui/WinTypes.h"

namespace platform {

// Starts argv[0] (looked up on PATH when it has no "/") with the arguments as
// they stand. Returns the child's id, or -1 with `error` set.
pid_t SpawnProcess(const std::vector<std::string>& argv, std::string* error = nullptr);
// The same with `folder` as the child's working folder (none: ours). A
// folder that cannot be entered fails the start (the error names it).
pid_t SpawnProcessIn(const std::vector<std::string>& argv, const std::string& folder, std::string* error = nullptr);

// Calls `ended(pid, status)` on a worker thread once the child has ended and
// been reaped; `status` is the exit code, or 128 + the signal that ended it.
// False when the id is no child being watched already.
bool WatchProcess(pid_t pid, std::function<void(pid_t, int)> ended);
// Posts `message` (wParam = status, lParam = pid) to the window when the child
// ends; a window gone by then gets nothing.
bool PostWhenProcessEnds(pid_t pid, HWND hwnd, UINT message);
// Waits until every watcher started so far has reported (tests, shutdown).
void WaitForWatchers();
// Waits for a child that no watcher reaps: its exit code, or 128 + the
// signal that ended it; -1 when it is no child of ours.
int WaitForProcess(pid_t pid);

// --- opening pages and files elsewhere
// Opens an http, https or mailto address, or an existing local file, in the
// user's program for it ("xdg-open" with the target as its one argument).
// Anything else is refused (false).
bool ShellOpen(std::string_view target);
// The same, waiting a moment for the opener's verdict: its exit status (0
// done, 1 bad request, 2 no such file, 3 no program for it, 4 the program
// failed); 0 when it is still running then (it runs the program itself, which
// is never waited for) and while recorded; -1 when refused or not started
// (`error` then says why).
int ShellOpenAndWait(std::string_view target, std::string* error = nullptr);
bool IsOpenableTarget(std::string_view target);

// Keeps the opens instead of running them, for the life of the object (tests).
class ShellOpenRecorder {
public:
    ShellOpenRecorder();
    ~ShellOpenRecorder();
    ShellOpenRecorder(const ShellOpenRecorder&) = delete;
    ShellOpenRecorder& operator=(const ShellOpenRecorder&) = delete;
    // Every argument vector that would have been started.
    std::vector<std::vector<std::string>> opened;

private:
    ShellOpenRecorder* previous_;
};

}  // namespace platform
