// Movies imported, saved and exported again: every SWF file the project
// keeps and a generated set that holds every action, event and tag the
// import reads. Every movie exports again, and the Ruffle player traces the
// same lines and opens the same addresses before and after.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../../avm1/clients/Avm1ScriptCases.h"
#include "../../support/RunProgram.h"
#include "ClientOutput.h"
#include "GeneratedMovies.h"
#include "RuffleHarness.h"
#include "platform/Messages.h"
#include "script/avm1/Avm1ScriptMovie.h"

namespace fs = std::filesystem;

// Named: the test files of this folder are built as one unit.
namespace movie_corpus {

fs::path Output(const std::string& name) { return clients::ClientOutput("import_swf_corpus", name); }

ProgramRun Pellwick(const std::vector<std::string>& args)
{
    return RunProgram(PELLWICK_PROGRAM, args, {{"PELLWICK_HOME", PELLWICK_RESOURCE_DIR}});
}

void Write(const fs::path& path, const swfbuild::Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct Movie {
    std::string name;
    fs::path swf;
    std::vector<std::pair<int, int>> clicks;
};

// The generated set, written into the output folder.
std::vector<Movie> GeneratedSet()
{
    std::vector<Movie> movies;
    auto add = [&](const std::string& name, const swfbuild::Bytes& bytes,
                   std::vector<std::pair<int, int>> clicks = {}) {
        const fs::path path = Output(name + ".swf");
        Write(path, bytes);
        movies.push_back({name, path, std::move(clicks)});
    };
    for (int version : {5, 6, 7})
        add("legacy-actions-" + std::to_string(version), generated::LegacyActionsMovie(version));
    add("functions", generated::FunctionsMovie());
    add("forms", generated::FormsMovie());
    add("events", generated::EventsMovie(), {{35, 35}, {125, 35}, {225, 35}, {125, 35}});
    for (int version : {6, 8})
        add("tags-" + std::to_string(version), generated::TagsMovie(version));
    // The script tests' programs, compiled by our compiler.
    std::vector<std::string> scripts;
    for (const auto* list : {&avm1_cases::Cases(), &avm1_cases::VersionCases()})
        for (const avm1_cases::ScriptCase& c : *list)
            scripts.push_back(c.script);
    ScriptMovieOptions options;
    options.swfVersion = 7;
    options.tracePrelude = true;
    options.framePerScript = true;
    const fs::path programs = Output("programs.swf");
    platform::ScopedMessageRecorder messages;
    EXPECT_TRUE(WriteScriptMovie(scripts, options, programs).ok) << messages.LastText();
    movies.push_back({"programs", programs, {}});
    return movies;
}

// Every SWF file of the project's tree: fuzzing finds, buttons, components
// and test data, copied into the output folder (what plays them writes
// beside them).
std::vector<Movie> ProjectMovies()
{
    std::vector<Movie> movies;
    for (const char* folder : {"fuzz", "resources", "tests/data"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(PELLWICK_SOURCE_DIR) / folder)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".swf")
                continue;
            const std::string name = fs::relative(entry.path(), PELLWICK_SOURCE_DIR).string();
            std::string file = name;
            std::replace(file.begin(), file.end(), '/', '_');
            const fs::path copy = Output(file);
            fs::copy_file(entry.path(), copy, fs::copy_options::overwrite_existing);
            movies.push_back({name, copy, {}});
        }
    std::sort(movies.begin(), movies.end(), [](const Movie& a, const Movie& b) { return a.name < b.name; });
    return movies;
}

// What a parse of the movie shows of its scripts: the names of its actions
// and the keys its buttons wait for.
struct Scripts {
    std::set<std::string> actions;
    std::multiset<int> keys;
};

Scripts ScriptsOf(const fs::path& swf)
{
    Scripts out;
    const clients::ParseResult parsed = clients::ParseSwf(swf);
    EXPECT_TRUE(parsed.ok) << swf << ": " << parsed.error;
    auto decoded = [&](const nlohmann::json& list) {
        if (list.is_array())
            for (const auto& a : list)
                out.actions.insert(a.value("action", ""));
    };
    std::function<void(const nlohmann::json&)> walk = [&](const nlohmann::json& tags) {
        for (const auto& t : tags) {
            decoded(t.value("decoded", nlohmann::json()));
            for (const auto& a : t.value("actions", nlohmann::json::array()))
                if (a.is_object()) {
                    decoded(a.value("decoded", nlohmann::json()));
                    if (a.contains("conditions") && a["conditions"].contains("keyPress"))
                        out.keys.insert(a["conditions"]["keyPress"].get<int>());
                }
            for (const auto& c : t.value("clipActions", nlohmann::json::array()))
                decoded(c.value("decoded", nlohmann::json()));
            if (t.contains("tags"))
                walk(t["tags"]);
        }
    };
    walk(parsed.movie.value("tags", nlohmann::json::array()));
    return out;
}

// Every action the import translates stands in the generated set, so that
// the round trip below plays each of them.
TEST(MovieCorpus, TheGeneratedSetHoldsEveryActionTheImportReads)
{
    const std::string missing = clients::MissingParser();
    ASSERT_TRUE(missing.empty()) << "SWF parser unavailable: " << missing;
    std::set<std::string> seen;
    for (const Movie& m : GeneratedSet())
        for (const std::string& name : ScriptsOf(m.swf).actions)
            seen.insert(name);
    // The names the parser gives the actions.
    std::istringstream translated(
        "Add Add2 And AsciiToChar BitAnd BitLShift BitOr BitRShift BitURShift BitXor Call CallFunction "
        "CallMethod CastOp CharToAscii CloneSprite ConstantPool Decrement DefineFunction DefineFunction2 "
        "DefineLocal DefineLocal2 Delete Delete2 Divide EndDrag Enumerate Enumerate2 Equals Equals2 Extends "
        "GetMember GetProperty GetTime GetUrl GetUrl2 GetVariable GotoFrame GotoFrame2 GotoLabel Greater If "
        "Increment InitArray InitObject InstanceOf Jump Less Less2 MbAsciiToChar MbCharToAscii "
        "MbStringExtract MbStringLength Modulo Multiply NewMethod NewObject NextFrame Not Or Play Pop "
        "PreviousFrame Push PushDuplicate RandomNumber RemoveSprite Return SetMember SetProperty SetTarget "
        "SetTarget2 SetVariable StackSwap StartDrag Stop StopSounds StoreRegister StrictEquals StringAdd "
        "StringEquals StringExtract StringGreater StringLength StringLess Subtract TargetPath Throw ToInteger "
        "ToNumber ToString ToggleQuality Trace Try TypeOf WaitForFrame WaitForFrame2 With");
    for (std::string name; translated >> name;)
        EXPECT_EQ(seen.count(name), 1u) << name;
}

TEST(MovieCorpus, EveryMovieExportsAgainAndPlaysAsTheOriginal)
{
    const std::string missing = clients::MissingPlayer();
    ASSERT_TRUE(missing.empty()) << "SWF player unavailable: " << missing;
    std::vector<Movie> movies = ProjectMovies();
    ASSERT_GE(movies.size(), 40u);
    for (Movie& m : GeneratedSet())
        movies.push_back(std::move(m));

    // Import, save, export again.
    std::vector<fs::path> again(movies.size());
    for (size_t i = 0; i < movies.size(); ++i) {
        std::string file = movies[i].name;
        std::replace(file.begin(), file.end(), '/', '_');
        const fs::path document = Output(file + ".zev");
        again[i] = Output(file + "-again.swf");
        const ProgramRun imported = Pellwick({"import", movies[i].swf.string(), "-o", document.string()});
        EXPECT_EQ(imported.exitCode, 0) << movies[i].name << ": " << imported.out << imported.err;
        // trace() is a function of the movie in this script language: the
        // export defines it as the player's trace, as the script tests do.
        const ProgramRun exported =
            Pellwick({"export", document.string(), "--swf", "--trace-prelude", "-o", again[i].string()});
        EXPECT_EQ(exported.exitCode, 0) << movies[i].name << ": " << exported.out << exported.err;
    }

    // The originals first: how many lines each traces in its first 0.7 s
    // decides how long its copy is played. Time, not frames: some finds
    // play a frame a minute.
    auto options = [&](size_t i, int milliseconds, int traces) {
        clients::RuffleOptions o;
        o.milliseconds = milliseconds;
        o.traces = traces;
        o.navigation = true;
        o.clicks = movies[i].clicks;
        o.timeoutMs = 30000;
        return o;
    };
    std::vector<clients::BatchMovie> originals, copies;
    for (size_t i = 0; i < movies.size(); ++i)
        originals.push_back({movies[i].swf, options(i, 700, -1)});
    const auto first = clients::RunRuffleBatch(originals, 600000, 2);
    ASSERT_EQ(first.size(), movies.size());
    for (size_t i = 0; i < movies.size(); ++i)
        copies.push_back({again[i], options(i, 400, static_cast<int>(first[i].traces.size()))});
    const auto second = clients::RunRuffleBatch(copies, 600000, 2);
    ASSERT_EQ(second.size(), movies.size());
    for (size_t i = 0; i < movies.size(); ++i) {
        if (!first[i].ran)
            continue;  // a damaged find the player refuses too
        EXPECT_TRUE(second[i].ran) << movies[i].name << ": " << second[i].report;
        const std::vector<std::string>& traced = second[i].traces;
        const std::vector<std::string>& expected = first[i].traces;
        size_t same = 0;
        while (same < expected.size() && same < traced.size() && traced[same] == expected[same])
            ++same;
        EXPECT_EQ(same, expected.size()) << movies[i].name << ": line " << same << " of " << expected.size()
                                         << " traced "
                                         << (same < traced.size() ? "\"" + traced[same] + "\"" : "nothing") << " for \""
                                         << (same < expected.size() ? expected[same] : "") << "\"";
        EXPECT_EQ(second[i].navigations, first[i].navigations) << movies[i].name;
        // The limit of recursion shows in the player's message only.
        if (movies[i].name == "forms") {
            EXPECT_EQ(second[i].errors, first[i].errors);
        }
    }
    // Keys the player was not given: the buttons keep them.
    for (size_t i = 0; i < movies.size(); ++i)
        if (movies[i].name == "events") {
            EXPECT_EQ(ScriptsOf(movies[i].swf).keys, (std::multiset<int>{1, 13, 'a'}));
            EXPECT_EQ(ScriptsOf(again[i]).keys, ScriptsOf(movies[i].swf).keys);
        }
}

}  // namespace movie_corpus
