#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "AbcReader.h"
#include "AbcTestModel.h"
#include "RuffleHarness.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

fs::path Output(const std::string& name) {
    fs::path folder = fs::path(PELLWICK_BUILD_DIR) / "tests" / "abc" / "client-out";
    fs::create_directories(folder);
    return folder / name;
}

// The timeline class of the tests: frames 1 and 3 each trace a line, and
// frame 3 stops the timeline so that the lines come once.
fs::path WriteTimelineMovie(const std::string& name) {
    abc_test::TimelineModel model("demo_zev", "MainTimeline", {{1, "frame one"}, {3, "frame three"}});
    model.compiler.stopping.insert(model.frames.back());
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
    if (!missing.empty()) PELLWICK_CLIENT_MISSING("SWF clients unavailable: " << missing);
    fs::path swf = WriteTimelineMovie("timeline.swf");
    clients::RuffleOptions options;
    options.frames = 8;  // well past frame 3, where a looping timeline would trace again
    options.traces = 2;
    clients::RuffleResult result = clients::RunRuffle(swf, options);
    ASSERT_TRUE(result.ran) << result.report;
    EXPECT_TRUE(result.ok) << result.report;
    EXPECT_EQ(result.traces, (std::vector<std::string>{"frame one", "frame three"})) << result.report;
    for (const std::string& line : result.log) EXPECT_EQ(line.find("VerifyError"), std::string::npos) << line;
    for (const std::string& line : result.errors) ADD_FAILURE() << line;
}

// Compiles a haxe program that constructs `className` against the movie as
// a library; the exit code, or -2 when haxe is not installed.
clients::ProcessResult CompileAgainstMovie(const std::string& className, const std::string& folderName) {
    auto which = clients::RunProcess({"/bin/sh", "-c", "command -v haxe"}, 10);
    if (which.exitCode != 0) return {-2, "", ""};
    std::string haxe = which.out.substr(0, which.out.find('\n'));
    fs::path swf = WriteTimelineMovie(folderName + ".swf");
    fs::path folder = Output(folderName);
    fs::create_directories(folder);
    std::ofstream(folder / "Main.hx") << "class Main {\n"
                                         "    static function main() {\n"
                                         "        var timeline:" << className << " = new " << className << "();\n"
                                         "        timeline.gotoAndStop(3);\n"
                                         "    }\n"
                                         "}\n";
    return clients::RunProcess({haxe, "--cwd", folder.string(), "--swf-lib", swf.string(), "--swf-version", "10",
                                "--main", "Main", "--swf", (folder / "out.swf").string()},
                               120);
}

TEST(AbcClients, HaxeAcceptsTheMovieAsALibrary) {
    clients::ProcessResult result = CompileAgainstMovie("demo_zev.MainTimeline", "haxe");
    if (result.exitCode == -2) PELLWICK_CLIENT_MISSING("haxe is not installed (Debian package haxe)");
    EXPECT_EQ(result.exitCode, 0) << result.out << result.err;
}

// The control: the same program against a class the movie does not define
// must fail, or the test above would prove nothing.
TEST(AbcClients, HaxeRefusesAClassTheMovieLacks) {
    clients::ProcessResult result = CompileAgainstMovie("demo_zev.OtherTimeline", "haxe-missing");
    if (result.exitCode == -2) PELLWICK_CLIENT_MISSING("haxe is not installed (Debian package haxe)");
    EXPECT_NE(result.exitCode, 0) << result.out << result.err;
    EXPECT_NE((result.out + result.err).find("OtherTimeline"), std::string::npos) << result.out << result.err;
}
