// pellwick export --html5: what it writes and what it refuses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

int RunExport(const std::string& args, std::string& out, const std::string& env = "")
{
    out.clear();
    FILE* pipe = popen((env + "'" PELLWICK_PROGRAM "' export " + args + " 2>&1").c_str(), "r");
    if (!pipe)
        return -1;
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe))
        out += buffer;
    const int status = pclose(pipe);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(Html5Command, WritesThePageItsScriptAndTheRuntime)
{
    const fs::path folder = platform::TempFolder() / "html5-command";
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string out;
    ASSERT_EQ(RunExport("'" PELLWICK_EXAMPLES "/hello.zev' --html5 -o '" + (folder / "hello.html").string() + "'", out), 0)
        << out;
    for (const char* name : {"hello.html", "hello.js", "movieclip.min.js", "tweenx.min.js", "vornjs.min.js"})
        EXPECT_TRUE(fs::exists(folder / name)) << name << "\n" << out;
    EXPECT_NE(out.find("wrote " + (folder / "hello.html").string()), std::string::npos) << out;
    std::ifstream page(folder / "hello.html");
    const std::string html((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
    EXPECT_NE(html.find("<script type=\"text/javascript\" src=\"hello.js\"></script>"), std::string::npos);
    EXPECT_NE(html.find("<canvas id=\"canvas1\""), std::string::npos);
    fs::remove_all(folder);
}

TEST(Html5Command, RefusesBadArgumentsAndTargets)
{
    const fs::path folder = platform::TempFolder() / "html5-command-bad";
    fs::remove_all(folder);
    fs::create_directories(folder / "taken.html");
    std::string out;
    EXPECT_EQ(RunExport("'" PELLWICK_EXAMPLES "/hello.zev' --html5 --style sideways -o '" + (folder / "a.html").string() + "'",
                  out),
              2);
    EXPECT_EQ(RunExport("'" PELLWICK_EXAMPLES "/hello.zev' --html5", out), 2);
    // A folder where the page would go: nothing is written.
    EXPECT_EQ(RunExport("'" PELLWICK_EXAMPLES "/hello.zev' --html5 -o '" + (folder / "taken.html").string() + "'", out), 1)
        << out;
    EXPECT_FALSE(fs::exists(folder / "movieclip.min.js"));
    fs::remove_all(folder);
}

// A program folder whose runtime lacks one published library: the export
// fails naming it and writes no page, where before the page came out blank.
TEST(Html5Command, FailsWhenTheRuntimeIsIncomplete)
{
    const fs::path root = platform::TempFolder() / "html5-command-runtime";
    for (const char* lacking : {"easeljs.min.js", "tweenx.min.js"}) {
        SCOPED_TRACE(lacking);
        fs::remove_all(root);
        fs::create_directories(root / "out");
        fs::copy(platform::ProgramFolder(), root / "home", fs::copy_options::recursive);
        ASSERT_TRUE(fs::remove(root / "home" / "Javascripts for HTML" / lacking));
        std::string out;
        EXPECT_EQ(RunExport("'" PELLWICK_EXAMPLES "/hello.zev' --html5 -o '" + (root / "out/hello.html").string() + "'",
                            out, "PELLWICK_HOME='" + (root / "home").string() + "' "),
                  1)
            << out;
        EXPECT_NE(out.find(lacking), std::string::npos) << out;
        EXPECT_TRUE(fs::is_empty(root / "out")) << out;
    }
    fs::remove_all(root);
}

}  // namespace
