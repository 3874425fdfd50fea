#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AbcReader.h"
#include "AbcTestModel.h"
#include "RuffleHarness.h"

namespace fs = std::filesystem;

namespace {

fs::path Output(const std::string& name) {
    fs::path folder = fs::path(PELLWICK_BUILD_DIR) / "tests" / "abc" / "client-out";
    fs::create_directories(folder);
    return folder / name;
}

// The timeline class of the tests: frames 1 and 3 each trace a line.
fs::path WriteTimelineMovie(const std::string& name) {
    abc_test::TimelineModel model("demo_zev", "MainTimeline", {{1, "frame one"}, {3, "frame three"}});
    std::vector<uint8_t> block = abc_test::AssembleAbc(model.pool, &model.compiler);
    abc_check::Abc abc = abc_check::ReadAbc(block);
    EXPECT_TRUE(abc.ok()) << abc_check::ErrorText(abc);
    fs::path path = Output(name);
    EXPECT_TRUE(abc_test::WriteTimelineSwf(block, "demo_zev.MainTimeline", 3, path));
    return path;
}

}  // namespace

TEST(AbcClients, RufflePlaysTheTimelineClassFrameScripts) {
    std::string missing = clients::MissingClients();
    if (!missing.empty()) GTEST_SKIP() << "SWF clients unavailable: " << missing;
    fs::path swf = WriteTimelineMovie("timeline.swf");
    clients::RuffleOptions options;
    options.frames = 5;
    options.traces = 2;
    clients::RuffleResult result = clients::RunRuffle(swf, options);
    ASSERT_TRUE(result.ran) << result.report;
    EXPECT_TRUE(result.ok) << result.report;
    ASSERT_GE(result.traces.size(), 2u) << result.report;
    EXPECT_EQ(result.traces[0], "frame one");
    EXPECT_EQ(result.traces[1], "frame three");
    for (const std::string& line : result.log) EXPECT_EQ(line.find("VerifyError"), std::string::npos) << line;
    for (const std::string& line : result.errors) ADD_FAILURE() << line;
}

TEST(AbcClients, HaxeAcceptsTheMovieAsALibrary) {
    auto which = clients::RunProcess({"/bin/sh", "-c", "command -v haxe"}, 10);
    if (which.exitCode != 0) GTEST_SKIP() << "haxe is not installed (Debian package haxe)";
    std::string haxe = which.out.substr(0, which.out.find('\n'));
    fs::path swf = WriteTimelineMovie("timeline-lib.swf");
    fs::path folder = Output("haxe");
    fs::create_directories(folder);
    std::ofstream(folder / "Main.hx") << "class Main {\n"
                                         "    static function main() {\n"
                                         "        var timeline:demo_zev.MainTimeline = new demo_zev.MainTimeline();\n"
                                         "        timeline.gotoAndStop(3);\n"
                                         "    }\n"
                                         "}\n";
    clients::ProcessResult result = clients::RunProcess(
        {haxe, "--cwd", folder.string(), "--swf-lib", swf.string(), "--swf-version", "10", "--main", "Main",
         "--swf", (folder / "out.swf").string()},
        120);
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}
