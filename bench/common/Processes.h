// Child processes for the benchmarks' references: a command run to its end
// with its CPU time, and a helper that answers one line per request.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Rounds.h"

extern char** environ;

namespace bench {

struct ChildTimes {
    bool ok = false;
    double wall = 0;
    double cpu = 0;  // user + system of the child
    double peakBytes = 0;  // largest resident size of the child
};

inline double CpuSeconds(const rusage& usage) {
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

inline std::vector<char*> ArgumentVector(const std::vector<std::string>& argv) {
    std::vector<char*> args;
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    return args;
}

// Runs a command with its standard output to `output` (/dev/null when empty)
// and, when `errors` is given, its standard error to that file, and waits
// for it.
inline ChildTimes RunCommand(const std::vector<std::string>& argv, const std::string& output = "",
                             const std::string& errors = "") {
    ChildTimes times;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.empty() ? "/dev/null" : output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!errors.empty())
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> args = ArgumentVector(argv);
    const auto start = Clock::now();
    pid_t pid;
    const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return times;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid)
        return times;
    times.wall = SecondsSince(start);
    times.cpu = CpuSeconds(usage);
    times.peakBytes = static_cast<double>(usage.ru_maxrss) * 1024;
    times.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return times;
}

// A child that reads one request line on its standard input and answers one
// line on its standard output, until its input closes.
class Helper {
public:
    explicit Helper(const std::vector<std::string>& argv) {
        int in[2], out[2];
        if (pipe(in) != 0)
            return;
        if (pipe(out) != 0) {
            close(in[0]);
            close(in[1]);
            return;
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, in[1]);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        std::vector<char*> args = ArgumentVector(argv);
        const int rc = posix_spawnp(&pid_, args[0], &actions, nullptr, args.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        if (rc != 0) {
            close(in[1]);
            close(out[0]);
            pid_ = -1;
            return;
        }
        to_ = fdopen(in[1], "w");
        from_ = fdopen(out[0], "r");
    }
    Helper(const Helper&) = delete;
    Helper& operator=(const Helper&) = delete;
    ~Helper() {
        if (to_)
            std::fclose(to_);
        if (from_)
            std::fclose(from_);
        if (pid_ > 0)
            waitpid(pid_, nullptr, 0);
    }

    // The answer line to `request`, empty when the helper is gone.
    std::string Ask(const std::string& request) {
        if (!to_ || !from_)
            return {};
        std::fprintf(to_, "%s\n", request.c_str());
        std::fflush(to_);
        std::string line;
        for (int c; (c = std::fgetc(from_)) != EOF && c != '\n';)
            line += static_cast<char>(c);
        return line;
    }

private:
    pid_t pid_ = -1;
    std::FILE* to_ = nullptr;
    std::FILE* from_ = nullptr;
};

}  // namespace bench
