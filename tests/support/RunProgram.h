// Runs one of the project's programs as a child process, for tests that
// judge a whole run: exit code, output, error text and peak memory.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/Folders.h"

struct ProgramRun {
    int exitCode = -1;  // 128 + the signal when a signal ended it
    std::string out, err;
    long peakKb = 0;
};

// Runs `program` with `args` and the extra environment `env`; a run that
// hangs is ended after five minutes.
inline ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                             const std::vector<std::pair<std::string, std::string>>& env = {})
{
    namespace fs = std::filesystem;
    const fs::path folder = platform::TempFolder();
    const fs::path out = folder / "run.out", err = folder / "run.err";
    const pid_t child = ::fork();
    if (child == 0) {
        if (!std::freopen(out.c_str(), "w", stdout) || !std::freopen(err.c_str(), "w", stderr))
            ::_exit(126);
        // A run slowed down by a loaded machine would otherwise add progress
        // lines to what a test reads; a test of them asks for them.
        ::setenv("PELLWICK_PROGRESS_MS", "3600000", 0);
        for (const auto& [name, value] : env)
            ::setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::alarm(300);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ProgramRun run;
    int status = 0;
    struct rusage usage {};
    ::wait4(child, &status, 0, &usage);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.peakKb = usage.ru_maxrss;
    std::stringstream o, e;
    o << std::ifstream(out).rdbuf();
    e << std::ifstream(err).rdbuf();
    run.out = o.str();
    run.err = e.str();
    return run;
}
