// Scripts of imported movies: every ActionScript 1 and 2 program of the
// script tests, compiled by our compiler into a frame of its own, comes back
// through pellwick import as source that pellwick export compiles again, and
// the Ruffle player traces the lines the program traces. An expression too
// deep to read back ends its script with a message.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../../avm1/clients/Avm1ScriptCases.h"
#include "../../support/RunProgram.h"
#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "SwfBuilder.h"
#include "platform/Messages.h"
#include "script/avm1/Avm1ScriptMovie.h"

namespace fs = std::filesystem;

// Named: the test files of this folder are built as one unit.
namespace script_round_trip {

fs::path Output(const std::string& name) { return clients::ClientOutput("import_swf_scripts", name); }

ProgramRun Pellwick(const std::vector<std::string>& args)
{
    return RunProgram(PELLWICK_PROGRAM, args, {{"PELLWICK_HOME", PELLWICK_RESOURCE_DIR}});
}

// Compiled for each player from 5 to 8: names keep or lose their case, text
// is UTF-8 or the code page's, and the export keeps the movie's version.
TEST(ImportedScripts, EveryProgramCompilesAgainAndTracesAsTheOriginal)
{
    const std::string missing = clients::MissingPlayer();
    ASSERT_TRUE(missing.empty()) << "SWF player unavailable: " << missing;
    std::vector<const avm1_cases::ScriptCase*> cases;
    std::vector<std::string> scripts;
    for (const auto* list : {&avm1_cases::Cases(), &avm1_cases::VersionCases()})
        for (const avm1_cases::ScriptCase& c : *list) {
            cases.push_back(&c);
            scripts.push_back(c.script);
        }
    clients::RuffleOptions run;
    run.frames = static_cast<int>(cases.size()) + 2;
    run.traces = 0;
    for (const auto* c : cases)
        run.traces += 1 + static_cast<int>(c->expected.size());
    const std::vector<int> versions = {5, 6, 7, 8};
    std::vector<clients::BatchMovie> batch;
    for (const int version : versions) {
        // The movie's own trace function comes first, as the script tests
        // write it: imported, it must not become a function that calls itself.
        ScriptMovieOptions options;
        options.swfVersion = version;
        options.tracePrelude = true;
        options.markScripts = true;
        options.framePerScript = true;
        const std::string name = "programs" + std::to_string(version);
        const fs::path original = Output(name + ".swf"), document = Output(name + ".zev"),
                       again = Output(name + "-again.swf");
        {
            platform::ScopedMessageRecorder messages;
            const ScriptMovieResult written = WriteScriptMovie(scripts, options, original);
            ASSERT_TRUE(written.ok) << "script " << written.failedScript << ": " << messages.LastText();
        }
        const ProgramRun imported = Pellwick({"import", original.string(), "-o", document.string()});
        ASSERT_EQ(imported.exitCode, 0) << imported.out << imported.err;
        // The movie's line and the count's line, and no warning.
        EXPECT_EQ(std::count(imported.out.begin(), imported.out.end(), '\n'), 2) << imported.out;
        const ProgramRun exported =
            Pellwick({"export", document.string(), "--swf", "--trace-prelude", "-o", again.string()});
        ASSERT_EQ(exported.exitCode, 0) << exported.out << exported.err;
        EXPECT_EQ(exported.out.rfind("player version " + std::to_string(version), 0), 0u) << exported.out;
        batch.push_back({original, run});
        batch.push_back({again, run});
    }
    const auto played = clients::RunRuffleBatch(batch);
    ASSERT_EQ(played.size(), batch.size());
    for (size_t v = 0; v < versions.size(); ++v) {
        std::map<int, avm1_cases::Lines> printed[2];
        for (int m = 0; m < 2; ++m) {
            const clients::RuffleResult& result = played[2 * v + static_cast<size_t>(m)];
            ASSERT_TRUE(result.ran) << result.report;
            EXPECT_TRUE(result.errors.empty()) << result.report;
            int current = -1;
            for (const std::string& line : result.traces) {
                if (line.size() > 1 && line[0] == '#')
                    current = std::stoi(line.substr(1));
                else
                    printed[m][current].push_back(line);
            }
        }
        EXPECT_TRUE(printed[1][-1].empty());
        // Each program in a frame of its own: the frame number it traces is
        // its frame's, the same in both movies.
        for (size_t i = 0; i < cases.size(); ++i) {
            const int n = static_cast<int>(i);
            EXPECT_EQ(printed[1][n], printed[0][n])
                << "player " << versions[v] << ", " << cases[i]->name << ": " << cases[i]->script;
            EXPECT_EQ(printed[1][n].size(), cases[i]->expected.size()) << "player " << versions[v] << ", " << cases[i]->name;
        }
    }
}

// 100,000 additions, each inside the next: 200,000 pushes.
swfbuild::Bytes DeepExpression(int additions)
{
    using namespace swfbuild;
    Bytes actions;
    const Bytes pushOne = {0x96, 0x05, 0x00, 0x07, 0x01, 0x00, 0x00, 0x00};
    Append(actions, {0x96, 0x03, 0x00, 0x00, 'x', 0x00});
    Append(actions, pushOne);
    for (int i = 0; i < additions; ++i) {
        Append(actions, pushOne);
        actions.push_back(0x47);
    }
    Append(actions, {0x1D, 0x00});
    Bytes after;
    Append(after, {0x96, 0x07, 0x00, 0x00, 'a', 'f', 't', 'e', 'r', 0x00, 0x26, 0x00});
    return Movie({Tag(12, actions, true), Tag(12, after), ShowFrame()}, 6);
}

TEST(ImportedScripts, ADeepExpressionEndsItsScriptWithAMessage)
{
    const swfbuild::Bytes movie = DeepExpression(100000);
    const fs::path swf = Output("deep.swf"), document = Output("deep.zev"), again = Output("deep-again.swf");
    std::ofstream(swf, std::ios::binary).write(reinterpret_cast<const char*>(movie.data()),
                                               static_cast<std::streamsize>(movie.size()));
    const ProgramRun imported = Pellwick({"import", swf.string(), "-o", document.string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.out << imported.err;
    const std::string said = imported.out + imported.err;
    EXPECT_NE(said.find("an expression nested more than 300 levels deep or too long to write: the rest of its "
                        "action list was left out"),
              std::string::npos)
        << said;
    // What was read compiles again, the next list included.
    const ProgramRun exported = Pellwick({"export", document.string(), "--swf", "-o", again.string()});
    EXPECT_EQ(exported.exitCode, 0) << exported.out << exported.err;
    std::ifstream text(document);
    const std::string saved((std::istreambuf_iterator<char>(text)), std::istreambuf_iterator<char>());
    EXPECT_NE(saved.find("trace(\"after\");"), std::string::npos);
}

}  // namespace script_round_trip
