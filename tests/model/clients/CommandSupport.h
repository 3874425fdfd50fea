// Running outside programs from the client tests.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

// Runs a shell command and gives its exit status and output (both streams).
inline int RunCommand(const std::string& command, std::string& output)
{
    output.clear();
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline bool Have(const char* program)
{
    std::string out;
    return RunCommand(std::string("command -v ") + program, out) == 0;
}

// The figure ImageMagick's "compare -metric PSNR" printed ("inf" for equal
// pictures counts as 1000 dB).
inline double ParsePsnr(const std::string& out)
{
    if (out.rfind("inf", 0) == 0)
        return 1000;
    try {
        return std::stod(out);
    } catch (...) {
        return 0;
    }
}
