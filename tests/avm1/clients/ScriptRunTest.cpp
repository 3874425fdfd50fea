// Small scripts compiled by our compiler, played by Ruffle, checked against
// the lines the language's rules give; the scripts that are also plain
// JavaScript run in Node too, and every compiled block is read back by
// avm1-parser with each jump landing on an action.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "Avm1ScriptCases.h"
#include "RuffleHarness.h"
#include "platform/Messages.h"
#include "script/avm1/Avm1ScriptMovie.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

namespace {

using avm1_cases::Cases;
using avm1_cases::ScriptCase;
using avm1_cases::VersionCases;

// Tries fixed paths in order and ignores PATH, so a Node installed elsewhere is not found. An
// empty result means none exists, and the caller reports the client as missing.
std::string FindNode()
{
    for (const char* candidate : {"/usr/bin/node", "/usr/local/bin/node", "/usr/bin/nodejs"}) {
        if (fs::exists(candidate))
            return candidate;
    }
    return {};
}

// Creates the folder on demand, so tests can run alone and in any order. A name used twice is
// overwritten, as the two drag movies do.
fs::path Output(const std::string& name)
{
    fs::path folder = fs::path(PELLWICK_BUILD_DIR) / "tests" / "avm1" / "client-out";
    fs::create_directories(folder);
    return folder / name;
}

// Keeps the order of the cases, which the marker numbers depend on: script i must belong to case
// i.
std::vector<std::string> Scripts(const std::vector<ScriptCase>& cases)
{
    std::vector<std::string> scripts;
    for (const ScriptCase& c : cases)
        scripts.push_back(c.script);
    return scripts;
}

// Plays the cases in one movie and checks each one's lines.
void ExpectLinesInRuffle(const std::vector<ScriptCase>& cases, int version, const std::string& file)
{
    std::string missing = clients::MissingPlayer();
    if (!missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    ScriptMovieOptions options;
    options.swfVersion = version;
    options.tracePrelude = true;
    // The marker lines are what lets the reader below divide one stream of traces among the cases.
    options.markScripts = true;
    fs::path movie = Output(file);
    // Set up before the movie is written, so that a failed compile can be explained with the
    // message it reported.
    platform::ScopedMessageRecorder messages;
    ScriptMovieResult written = WriteScriptMovie(Scripts(cases), options, movie);
    ASSERT_TRUE(written.ok) << "script " << written.failedScript << ": " << messages.LastText();

    clients::RuffleOptions run;
    run.milliseconds = 2000;  // the whole frame takes longer than a frame period to run
    run.traces = 0;
    // The exact total for the list: "arithmetic" with its five lines adds 6. It must match what
    // the movie traces, or the run would wait for too many lines or could end too early.
    for (const ScriptCase& c : cases)
        run.traces += 1 + static_cast<int>(c.expected.size());  // its marker and its lines
    clients::RuffleResult result = clients::RunRuffle(movie, run);
    ASSERT_TRUE(result.ran) << result.report;
    EXPECT_TRUE(result.errors.empty()) << result.report;
    std::map<int, Lines> printed;
    // Lines traced before the first marker are collected under -1, which no case uses, and must
    // turn out empty.
    int current = -1;
    for (const std::string& line : result.traces) {
        // A lone # counts as ordinary output. After a longer one stoi needs digits and would throw
        // without them.
        if (line.size() > 1 && line[0] == '#')
            current = std::stoi(line.substr(1));
        else
            printed[current].push_back(line);
    }
    EXPECT_TRUE(printed[-1].empty());
    // A case whose marker never came gets an empty list from operator[], so it fails by name
    // instead of being skipped.
    for (size_t i = 0; i < cases.size(); ++i)
        EXPECT_EQ(printed[static_cast<int>(i)], cases[i].expected) << cases[i].name << ": " << cases[i].script;
}

TEST(Avm1Scripts, PrintTheirLinesInRuffle) { ExpectLinesInRuffle(Cases(), 7, "scripts.swf"); }

class Avm1ScriptsAtVersion : public testing::TestWithParam<int> {};

TEST_P(Avm1ScriptsAtVersion, PrintTheirLinesInRuffle)
{
    // The version in the file name keeps the three runs from overwriting each other's movie.
    ExpectLinesInRuffle(VersionCases(), GetParam(), "versions-v" + std::to_string(GetParam()) + ".swf");
}

INSTANTIATE_TEST_SUITE_P(Players, Avm1ScriptsAtVersion, testing::Values(6, 7, 8),
                         [](const testing::TestParamInfo<int>& info) { return "Swf" + std::to_string(info.param); });

// The global startDrag: the bounds keep the dragged clip inside them as
// the frames pass, with the centre locked to the mouse or not, whether the
// target is named by a string or by the clip itself.
TEST(Avm1Scripts, StartDragKeepsTheClipWithinItsBounds)
{
    std::string missing = clients::MissingPlayer();
    if (!missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    const char* drags[] = {"startDrag(\"nc\", true, 50, 60, 70, 80);", "startDrag(nc, false, 50, 60, 70, 80);"};
    for (const char* drag : drags) {
        // The clip starts at 5,5, left of and above the bounds 50 to 70 and 60 to 80, so it has to
        // be pulled to the corner 50,60. The handler looks on its third call, when the drag has
        // had frames to act, and then deletes itself, so that there is one trace.
        const std::string script = std::string("_root.createEmptyMovieClip(\"nc\", 2); nc._x = 5; nc._y = 5; ") + drag +
                                   " var n = 0; this.onEnterFrame = function() { if (++n == 3) {"
                                   " trace(nc._x + \",\" + nc._y); stopDrag(); delete this.onEnterFrame; } };";
        ScriptMovieOptions options;
        options.swfVersion = 6;
        const fs::path movie = Output("drag.swf");
        platform::ScopedMessageRecorder messages;
        ASSERT_TRUE(WriteScriptMovie({script}, options, movie).ok) << messages.LastText();
        clients::RuffleOptions run;
        run.frames = 6;
        run.traces = 1;
        clients::RuffleResult result = clients::RunRuffle(movie, run);
        ASSERT_TRUE(result.ran) << result.report;
        EXPECT_EQ(result.traces, Lines{"50,60"}) << drag;
    }
}

TEST(Avm1Scripts, JavaScriptAgreesWithTheExpectedLines)
{
    // Filled in step with sources, so result i belongs to shared[i]. The pointers stay valid
    // because both lists are static.
    std::vector<const ScriptCase*> shared;
    nlohmann::json sources = nlohmann::json::array();
    for (const auto* list : {&Cases(), &VersionCases()}) {
        for (const ScriptCase& c : *list) {
            if (c.javaScript) {
                shared.push_back(&c);
                sources.push_back(c.script);
            }
        }
    }
    fs::path input = Output("scripts.json");
    // The temporary stream closes at the end of this statement, so the file is complete before
    // Node opens it.
    std::ofstream(input) << sources.dump();
    std::string node = FindNode();
    if (node.empty())
        PELLWICK_CLIENT_MISSING("Node.js is not installed (Debian package nodejs)");
    clients::ProcessResult run =
        clients::RunProcess({node, std::string(PELLWICK_AVM1_CLIENTS) + "/run-js.mjs", input.string()}, 60);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    nlohmann::json results = nlohmann::json::parse(run.out);
    // Stops the test on a mismatch, since the loop below indexes both lists with the same i.
    ASSERT_EQ(results.size(), shared.size());
    for (size_t i = 0; i < shared.size(); ++i)
        EXPECT_EQ(results[i].get<Lines>(), shared[i]->expected) << shared[i]->name;
}

// Action positions of a decoded block. The parser's records carry their
// byte offset, except If and Jump, whose "offset" is the branch; those are
// the 5 bytes before the next action.
std::vector<int> Positions(const nlohmann::json& decoded)
{
    std::vector<int> positions(decoded.size(), 0);
    // Runs from the end because a branch takes its position from the action after it, which may be
    // a branch too. With an action at 20, a Jump before it is at 15 and an If before that at 10.
    for (size_t i = decoded.size(); i-- > 0;) {
        std::string action = decoded[i]["action"];
        bool branch = action == "If" || action == "Jump";
        positions[i] = branch ? (i + 1 < decoded.size() ? positions[i + 1] - 5 : -1) : decoded[i]["offset"].get<int>();
    }
    return positions;
}

TEST(Avm1Scripts, EveryJumpLandsOnAnActionInVersion6)
{
    std::string missing = clients::MissingParser();
    if (!missing.empty())
        PELLWICK_CLIENT_MISSING("SWF parser unavailable: " << missing);
    ScriptMovieOptions options;
    options.swfVersion = 6;
    std::vector<std::string> scripts = Scripts(Cases());
    for (const std::string& script : Scripts(VersionCases()))
        scripts.push_back(script);
    // Forms the run above does not reach.
    for (const char* extra : {"tellTarget(\"mc\") { gotoAndStop(2); }", "while (c) { with (o) { if (a) break; } }",
                              "for (k in o.p) { if (k) continue; }", "x = a ? b : c ? d : e;",
                              "getURL(u, \"_blank\", \"POST\"); loadMovieNum(\"m.swf\", 1); startDrag(\"mc\", true);"})
        scripts.push_back(extra);
    fs::path movie = Output("scripts-v6.swf");
    platform::ScopedMessageRecorder messages;
    ScriptMovieResult written = WriteScriptMovie(scripts, options, movie);
    ASSERT_TRUE(written.ok) << "script " << written.failedScript << ": " << messages.LastText();
    clients::ParseResult parsed = clients::ParseSwf(movie);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.movie["header"]["swfVersion"], 6);
    int blocks = 0;
    for (const auto& tag : parsed.movie["tags"]) {
        if (tag["type"] != "DoAction")
            continue;
        ++blocks;
        const auto& decoded = tag["decoded"];
        ASSERT_FALSE(decoded.empty());
        // The closing End also means that no branch is last in a block, so the -1 of Positions
        // does not enter the sums below.
        ASSERT_EQ(decoded.back()["action"], "End") << tag.dump();
        std::vector<int> positions = Positions(decoded);
        std::set<int> starts(positions.begin(), positions.end());
        for (size_t i = 0; i < decoded.size(); ++i) {
            std::string action = decoded[i]["action"];
            if (action != "If" && action != "Jump")
                continue;
            // A branch counts from the end of its own 5 bytes: a Jump at 15 with offset -12 goes
            // to 8, which must be the start of an action and not a byte inside one.
            int target = positions[i] + 5 + decoded[i]["offset"].get<int>();
            EXPECT_TRUE(starts.count(target)) << "block " << blocks << ": " << action << " at " << positions[i]
                                              << " goes to " << target;
        }
    }
    EXPECT_EQ(blocks, static_cast<int>(scripts.size()) + 1);  // and the closing Stop
}

}  // namespace
