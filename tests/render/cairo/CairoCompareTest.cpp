// Our fills against cairo's: the same scenes may differ only by how their
// edges are anti-aliased, which ImageMagick's PSNR measures.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Folders.h"
#include "render/surface/SurfacePng.h"
#include "scenes/RasterScenes.h"

#ifdef PELLWICK_HAVE_CAIRO
#include "scenes/CairoScenes.h"
#endif
#include "../../support/ClientMissing.h"

// Draws each comparable scene twice, once with our rasteriser and once with cairo, writes both
// pictures as PNG files and reads the PSNR that ImageMagick's compare prints to stderr. RunProgram
// does the launching, both for the probe in HaveCompare and for the measurement. The suite's
// parameters come from Comparable(), so a scene joins through its flag in AllScenes(). When the
// build has no cairo, the test body is only the client-missing report.
extern char** environ;

namespace {

constexpr double kMinimumPsnr = 30.0;

// Runs a program found on PATH with an argument vector; returns its exit code
// (-1 when it cannot run) and what it wrote to stderr.
int RunProgram(const std::vector<std::string>& args, std::string& errors) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0)
        return -1;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stderr becomes the write end of the pipe and its stdout goes to /dev/null, so
    // errors receives nothing but stderr text.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    // posix_spawnp needs a null-terminated vector. The pointers borrow from args, which outlives
    // the call.
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its own write end before reading: read reports the end only when no
    // write end is open, so the loop below would otherwise never finish.
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return -1;
    }
    char buffer[512];
    // Drained before waitpid, so a child that writes more than the pipe holds is not left blocked
    // while we wait for it.
    for (ssize_t n; (n = read(pipeFds[0], buffer, sizeof buffer)) > 0;)
        errors.append(buffer, static_cast<std::size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool HaveCompare() {
    std::string ignored;
    return RunProgram({"compare", "-version"}, ignored) == 0;
}

class CairoCompareTest : public testing::TestWithParam<scenes::Scene> {};

TEST_P(CairoCompareTest, DiffersOnlyAtTheEdges) {
#ifndef PELLWICK_HAVE_CAIRO
    PELLWICK_CLIENT_MISSING("cairo was not found when this test was built (Debian package libcairo2-dev)");
#else
    if (!HaveCompare())
        PELLWICK_CLIENT_MISSING("ImageMagick's compare is not installed (Debian package imagemagick)");
    const std::string name = GetParam().name;
    CDibSurface ours, theirs;
    scenes::Draw(name, ours);
    scenes::DrawWithCairo(name, theirs);
    // Kept in the build tree so that a failure can be looked at.
    const auto folder = std::filesystem::path(PELLWICK_BUILD_DIR) / "render-pictures";
    std::filesystem::create_directories(folder);
    const auto oursPath = folder / (name + "-ours.png");
    const auto theirsPath = folder / (name + "-cairo.png");
    std::string error;
    ASSERT_TRUE(render::WriteSurfacePng(ours, oursPath, &error)) << error;
    ASSERT_TRUE(render::WriteSurfacePng(theirs, theirsPath, &error)) << error;

    std::string output;
    const int code = RunProgram({"compare", "-metric", "PSNR", oursPath.string(), theirsPath.string(), "null:"}, output);
    // compare exits with 0 for similar pictures, 1 for different ones and 2 on an error, so 1 is
    // an ordinary result here.
    ASSERT_GE(code, 0) << "compare did not run";
    ASSERT_LE(code, 1) << "compare failed: " << output;
    // "inf" for identical pictures, else the ratio in dB.
    const double psnr = output.rfind("inf", 0) == 0 ? 1e9 : std::strtod(output.c_str(), nullptr);
    EXPECT_GE(psnr, kMinimumPsnr) << name << ": PSNR " << output;
    RecordProperty("psnr", output);
#endif
}

std::vector<scenes::Scene> Comparable() {
    std::vector<scenes::Scene> list;
    for (const auto& s : scenes::AllScenes())
        if (s.comparable)
            list.push_back(s);
    return list;
}

INSTANTIATE_TEST_SUITE_P(Scenes, CairoCompareTest, testing::ValuesIn(Comparable()),
                         [](const testing::TestParamInfo<scenes::Scene>& info) { return info.param.name; });

}  // namespace
