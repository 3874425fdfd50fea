// The swfscript developer tool from the command line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RuffleHarness.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

// Runs the built program through clients::RunProcess, without a shell. Scripts and movies go to
// one fixed folder of the build tree that is not emptied, so files of an earlier run can still be
// there when a test starts.
class SwfScriptTool : public testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::path(PELLWICK_BUILD_DIR) / "tests" / "avm1" / "tool-out";
        fs::create_directories(folder);
    }

    fs::path Script(const std::string& name, const std::string& text)
    {
        fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    clients::ProcessResult Run(const std::vector<std::string>& arguments)
    {
        std::vector<std::string> argv = {PELLWICK_SWFSCRIPT};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return clients::RunProcess(argv, 60);
    }

    fs::path folder;
};

TEST_F(SwfScriptTool, WritesAOneFrameMovieTheParserReads)
{
    std::string missing = clients::MissingParser();
    if (!missing.empty())
        PELLWICK_CLIENT_MISSING("SWF parser unavailable: " << missing);
    fs::path in = Script("ok.as", "var total = 0;\nfor (var i = 0; i < 3; i++) total += i;\ntrace(total);\n");
    fs::path out = folder / "ok.swf";
    // A movie left by an earlier run could otherwise be parsed in place of this run's output.
    fs::remove(out);
    clients::ProcessResult run = Run({"--trace-prelude", "--swf-version", "7", in.string(), "-o", out.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    clients::ParseResult parsed = clients::ParseSwf(out);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.movie["header"]["swfVersion"], 7);
    EXPECT_EQ(parsed.movie["header"]["frameCount"], 1);
    // Movie headers count in twips, 20 to a pixel, so a stage 550 pixels wide reads 11000.
    EXPECT_EQ(parsed.movie["header"]["frameSize"]["xMax"], 550 * 20);
    // The frame rate is a fixed-point number in 1/256ths: 24 frames a second read 6144.
    EXPECT_EQ(parsed.movie["header"]["frameRate"]["epsilons"], 24 * 256);
    EXPECT_EQ(clients::TagTypes(parsed),
              (std::vector<std::string>{"SetBackgroundColor", "DoAction", "DoAction", "DoAction", "ShowFrame"}));
    // Tag 0 is the background colour, so the three DoAction tags sit at 1 to 3: the prelude has to
    // come first and the Stop last.
    const auto& prelude = parsed.movie["tags"][1]["decoded"];
    EXPECT_EQ(prelude[0]["action"], "DefineFunction");
    EXPECT_EQ(prelude[0]["name"], "trace");
    const auto& stop = parsed.movie["tags"][3]["decoded"];
    EXPECT_EQ(stop[0]["action"], "Stop");
}

TEST_F(SwfScriptTool, ReportsErrorsAndWritesNothing)
{
    fs::path in = Script("bad.as", "x = ;\n");
    fs::path out = folder / "bad.swf";
    fs::remove(out);
    clients::ProcessResult run = Run({in.string(), "-o", out.string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("Line 1"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out));

    // Exit code 2 stands for a command line the tool turns down, 1 for a proper command line whose
    // input fails, as with the bad script above.
    struct {
        std::vector<std::string> arguments;
        int exitCode;
    } misuse[] = {
        {{}, 2},
        {{in.string()}, 2},
        {{"--swf-version", "12", in.string(), "-o", out.string()}, 2},
        {{"--bogus", in.string(), "-o", out.string()}, 2},
        {{(folder / "missing.as").string(), "-o", out.string()}, 1},
    };
    for (const auto& m : misuse) {
        clients::ProcessResult r = Run(m.arguments);
        EXPECT_EQ(r.exitCode, m.exitCode) << r.err;
        // Whatever the exit code, a failure has to say something on standard error.
        EXPECT_FALSE(r.err.empty());
    }
}

}  // namespace
