// Where the program finds its files: the program folder (resources and the
// Bin tree), the per-user settings and data folders, and one private
// temporary folder per process.
#pragma once

#include <signal.h>

#include <filesystem>
#include <string>

namespace platform {

// PELLWICK_HOME when set, else the resource tree the build laid out.
std::filesystem::path ProgramFolder();
// $XDG_CONFIG_HOME/pellwick (else ~/.config/pellwick); created on demand.
// With neither variable nor HOME set, it lies in TempFolder() and goes with
// the process.
std::filesystem::path ConfigFolder();
// $XDG_DATA_HOME/pellwick (else ~/.local/share/pellwick): the application-data
// folder, placed as ConfigFolder is. Created on demand; empty when it cannot
// be created.
std::filesystem::path AppDataFolder();
// A folder of this process only (mode 0700), removed at exit. Every "~temp"
// working file lives here. It is made in $TMPDIR when that names a folder,
// else in /tmp, else in the working folder; empty when it cannot be made.
std::filesystem::path TempFolder();
// Why TempFolder is empty, in words; empty when it is not.
std::string TempFolderProblem();
// Removes the temporary folder when the process is ended by SIGTERM, SIGINT
// or SIGHUP, then ends it as the signal would have.
void RemoveTempFolderOnSignals();
// Removes the temporary folder at once, for an end of the process that
// skips the static destructors which otherwise remove it.
void RemoveTempFolderNow();

// Holds those signals off the calling thread for the life of the object, so
// that a temporary made and then guarded is never left between the two: a
// signal that came meanwhile ends the process once the guard is set.
class SignalsHeld {
public:
    SignalsHeld();
    ~SignalsHeld();
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t m_Before;
};

// For the life of the object, `path` (a file, or a folder with what it
// holds) is removed too when one of those signals ends the process: the
// temporaries an export makes beside its target. A few are guarded at a
// time; past that a path is simply not guarded.
class RemovedOnSignal {
public:
    RemovedOnSignal() = default;
    explicit RemovedOnSignal(const std::filesystem::path& path) { Guard(path); }
    ~RemovedOnSignal() { Release(); }
    RemovedOnSignal(const RemovedOnSignal&) = delete;
    RemovedOnSignal& operator=(const RemovedOnSignal&) = delete;
    void Guard(const std::filesystem::path& path);
    // The path is no longer removed on a signal (it was moved into place).
    void Release();

private:
    int m_Slot = -1;
};

}  // namespace platform
