// Movies of another player's test suite, each imported, saved twice,
// exported again and played before and after in the Ruffle player: every
// movie exports, the second save gives the first one's bytes, the copy
// traces the original's lines and, where the original comes to rest, draws
// its picture. A movie that differs for a reason the program keeps stands in
// movies/known-differences.tsv with that reason.
//
// The suite plays the fixed sample of movies/ beside this file. With
// PELLWICK_SWF_MOVIES naming a folder it takes every movie of that folder
// instead, plays each original twice to tell what varies between two plays,
// and PELLWICK_SWF_MOVIES_REPORT names a file for a line per movie and the
// totals (scripts/swf-corpus-round-trip.sh runs the whole corpus).
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ClientOutput.h"
#include "PictureShift.h"
#include "RuffleHarness.h"
#include "render/image/Image.h"

namespace fs = std::filesystem;

// Named: the test files of this folder are built as one unit.
namespace outside_movies {

// Movies that differ after the round trip for a reason the program keeps,
// with what differs (traces, picture, both, or export: it does not export)
// and why: the lines of movies/known-differences.tsv,
// "movie<TAB>traces|picture|both|export<TAB>why".
struct Known {
    bool traces = false, picture = false, exports = true;
    std::string why;
};

const std::map<std::string, Known>& KnownDifferences()
{
    static const std::map<std::string, Known> known = [] {
        std::map<std::string, Known> out;
        std::ifstream in(fs::path(PELLWICK_SOURCE_DIR) / "tests" / "import_swf" / "clients" / "movies" /
                         "known-differences.tsv");
        for (std::string line; std::getline(in, line);) {
            const size_t a = line.find('\t'), b = a == std::string::npos ? a : line.find('\t', a + 1);
            if (line.empty() || line[0] == '#' || b == std::string::npos)
                continue;
            const std::string what = line.substr(a + 1, b - a - 1);
            out[line.substr(0, a)] = {what == "traces" || what == "both", what == "picture" || what == "both",
                                      what != "export", line.substr(b + 1)};
        }
        return out;
    }();
    return known;
}

const Known* KnownDifference(const std::string& movie)
{
    const auto found = KnownDifferences().find(movie);
    return found == KnownDifferences().end() ? nullptr : &found->second;
}

// Below this the copy's picture is another picture (the best of the copy in
// place and moved by a pixel, in dB).
constexpr double kSamePicture = 30;

struct Movie {
    std::string name;
    fs::path folder, original, first, second, third, again;
    std::string problem;  // the step that failed and what it said
    bool exported = false, sameSave = false;
};

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

clients::ProcessResult Pellwick(const std::vector<std::string>& args)
{
    std::vector<std::string> argv = {PELLWICK_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    return clients::RunProcess(argv, 300);
}

std::string Contents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Import, save, save again, export; the steps stop at the first that fails.
void RoundTrip(Movie& m)
{
    const auto step = [&](const char* what, const std::vector<std::string>& args) {
        const clients::ProcessResult run = Pellwick(args);
        if (run.exitCode != 0 && m.problem.empty())
            m.problem = std::string(what) + " (exit " + std::to_string(run.exitCode) + "): " + run.err + run.out;
        return run.exitCode == 0;
    };
    if (!step("import", {"import", m.original.string(), "-o", m.first.string()}) ||
        !step("save", {"save", m.first.string(), "-o", m.second.string()}) ||
        !step("second save", {"save", m.second.string(), "-o", m.third.string()}))
        return;
    m.sameSave = Contents(m.second) == Contents(m.third);
    // trace() is a function of the movie in this script language: the
    // export defines it as the player's trace.
    m.exported = step("export", {"export", m.second.string(), "--swf", "--trace-prelude", "-o", m.again.string()});
}

std::vector<Movie> Movies(const fs::path& output)
{
    std::string folder = Environment("PELLWICK_SWF_MOVIES");
    if (folder.empty())
        folder = (fs::path(PELLWICK_SOURCE_DIR) / "tests" / "import_swf" / "clients" / "movies").string();
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".swf")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    std::vector<Movie> movies;
    for (const fs::path& file : files) {
        Movie m;
        m.name = file.stem().string();
        m.folder = output / m.name;
        fs::create_directories(m.folder);
        // Copied: what plays a movie writes beside it.
        m.original = m.folder / file.filename();
        fs::copy_file(file, m.original, fs::copy_options::overwrite_existing);
        m.first = m.folder / "imported.zev";
        m.second = m.folder / "saved.zev";
        m.third = m.folder / "saved-again.zev";
        m.again = m.folder / "again.swf";
        fs::remove(m.again);
        movies.push_back(std::move(m));
    }
    return movies;
}

// The best PSNR of the copy's picture against the original's, in place or
// a pixel off; 0 when either is missing or they differ in size.
double PictureMatch(const fs::path& original, const fs::path& copy)
{
    render::Image a, b;
    if (render::ReadImageFile(original.string(), a) != render::kImageOk ||
        render::ReadImageFile(copy.string(), b) != render::kImageOk || a.width != b.width || a.height != b.height)
        return 0;
    // The edge pixels are left out so that the moved pictures stay inside.
    const clients::Alignment aligned = clients::Align(a, b, {1, 1, a.width - 1, a.height - 1});
    return std::max(aligned.InPlace(), aligned.BestMoved());
}

// The first line where the copy's traces leave the original's, or -1.
long FirstDifferentLine(const std::vector<std::string>& expected, const std::vector<std::string>& traced)
{
    for (size_t i = 0; i < expected.size(); ++i)
        if (i >= traced.size() || traced[i] != expected[i])
            return static_cast<long>(i);
    return -1;
}

TEST(OutsideMovies, RoundTripPlaysAsTheOriginal)
{
    const std::string missing = clients::MissingPlayer();
    if (!missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    const fs::path output = clients::ClientOutput("import_swf_outside", "movies");
    std::vector<Movie> movies = Movies(output);
    ASSERT_FALSE(movies.empty());
    const bool whole = !Environment("PELLWICK_SWF_MOVIES").empty();

    // The command runs a few movies at a time.
    const auto started = std::chrono::steady_clock::now();
    const size_t workers = whole ? 4 : 2;
    std::vector<std::future<void>> running;
    for (size_t w = 0; w < workers; ++w)
        running.push_back(std::async(std::launch::async, [&, w] {
            for (size_t i = w; i < movies.size(); i += workers)
                RoundTrip(movies[i]);
        }));
    for (auto& r : running)
        r.get();
    const double roundTripSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    // The originals first: how many lines each traces in its first 0.7 s
    // decides how long its copy plays. Both come to rest, where they do,
    // before their picture is taken. The whole folder's originals play a
    // second time beside their copies: what differs between two plays of
    // the same movie (a date, a random number) is not the round trip's.
    auto options = [&](const Movie& m, const std::string& picture, int milliseconds, int traces) {
        clients::RuffleOptions o;
        o.milliseconds = milliseconds;
        o.traces = traces;
        o.navigation = true;
        o.timeoutMs = 30000;
        o.screenshot = m.folder / picture;
        o.settle = 8;
        return o;
    };
    const int players = whole ? 4 : 1;
    const int timeout = static_cast<int>(std::min<size_t>(3600000, 120000 + movies.size() * 20000 / players));
    std::vector<clients::BatchMovie> originals, again;
    for (const Movie& m : movies)
        originals.push_back({m.original, options(m, "original.png", 700, -1)});
    const auto first = clients::RunRuffleBatch(originals, timeout, players);
    ASSERT_EQ(first.size(), movies.size());
    std::vector<long> copyAt(movies.size(), -1), replayAt(movies.size(), -1);
    for (size_t i = 0; i < movies.size(); ++i) {
        const int traces = static_cast<int>(first[i].traces.size());
        if (movies[i].exported) {
            copyAt[i] = static_cast<long>(again.size());
            again.push_back({movies[i].again, options(movies[i], "again.png", 400, traces)});
        }
        if (whole && movies[i].exported && first[i].ran) {
            replayAt[i] = static_cast<long>(again.size());
            again.push_back({movies[i].original, options(movies[i], "original-again.png", 400, traces)});
        }
    }
    const auto second = clients::RunRuffleBatch(again, timeout, players);
    ASSERT_EQ(second.size(), again.size());

    int exported = 0, sameSaves = 0, played = 0, sameTraces = 0, resting = 0, samePictures = 0, varying = 0;
    std::ostringstream report;
    report << "movie\texported\tsecond save\ttraces\tpicture\tnote\n";
    const auto lines = [](const std::vector<std::string>& traces) {
        std::string text;
        for (const std::string& line : traces)
            text += line + "\n";
        return text;
    };
    for (size_t i = 0; i < movies.size(); ++i) {
        const Movie& m = movies[i];
        const Known* known = KnownDifference(m.name);
        exported += m.exported;
        sameSaves += m.sameSave;
        EXPECT_TRUE(m.exported || (known && !known->exports)) << m.name << ": " << m.problem;
        EXPECT_TRUE(m.sameSave || !m.problem.empty()) << m.name << ": the second save differs from the first";
        std::ofstream(m.folder / "original.txt") << lines(first[i].traces);
        std::string traces = "-", picture = "-", note = m.problem.substr(0, m.problem.find('\n'));
        if (m.exported && first[i].ran) {
            ++played;
            const clients::RuffleResult& copy = second[static_cast<size_t>(copyAt[i])];
            const clients::RuffleResult* replay = replayAt[i] >= 0 ? &second[static_cast<size_t>(replayAt[i])] : nullptr;
            std::ofstream(m.folder / "again.txt") << lines(copy.traces);
            const long line = copy.ran ? FirstDifferentLine(first[i].traces, copy.traces) : 0;
            const bool same = copy.ran && line < 0;
            const bool steady = !replay || (replay->ran && FirstDifferentLine(first[i].traces, replay->traces) < 0);
            sameTraces += same;
            varying += !steady;
            traces = same ? "same" : steady ? "differs" : "varies";
            if (!same && steady && !(known && known->traces))
                ADD_FAILURE() << m.name << ": line " << line + 1 << " of " << first[i].traces.size() << " traced "
                              << (line < static_cast<long>(copy.traces.size()) ? "\"" + copy.traces[line] + "\""
                                                                               : std::string("nothing"))
                              << " for \"" << first[i].traces[line] << "\"";
            if (!same)
                note = copy.ran ? "line " + std::to_string(line + 1) + ": " +
                                      (line < static_cast<long>(copy.traces.size()) ? copy.traces[line] : "") + " for " +
                                      first[i].traces[line]
                                : "the copy did not play: " + copy.report.substr(0, 200);
            if (first[i].settled) {
                ++resting;
                const double psnr = PictureMatch(first[i].screenshot, copy.screenshot);
                const bool samePicture = psnr >= kSamePicture;
                const bool still = !replay || PictureMatch(first[i].screenshot, replay->screenshot) >= kSamePicture;
                samePictures += samePicture;
                picture = samePicture ? "same"
                          : still     ? "differs (" + std::to_string(static_cast<int>(psnr)) + " dB)"
                                      : "varies";
                if (!samePicture && still && !(known && known->picture))
                    ADD_FAILURE() << m.name << ": the copy's picture is " << psnr << " dB from the original's";
            } else {
                picture = "moves";
            }
            if (known && same && (picture == "same" || !known->picture))
                note = "listed, yet plays as the original";
        } else if (m.exported) {
            note = "the original does not play: " + first[i].report.substr(0, 200);
        }
        if (known)
            note += std::string(note.empty() ? "" : "; ") + "known: " + known->why;
        report << m.name << '\t' << (m.exported ? "yes" : "no") << '\t' << (m.sameSave ? "same" : "differs") << '\t'
               << traces << '\t' << picture << '\t' << note << '\n';
    }
    report << "\n" << movies.size() << " movies, " << exported << " exported, " << sameSaves
           << " identical second saves; of " << played << " played: " << sameTraces << " trace the same ("
           << varying << " trace differently when played again); of " << resting
           << " that come to rest: " << samePictures << " draw the same; import, saves and export took "
           << static_cast<int>(roundTripSeconds) << " s\n";
    std::printf("%s", report.str().c_str());
    // Flushed now: a process the later tests start must not inherit it.
    std::fflush(stdout);
    if (const std::string file = Environment("PELLWICK_SWF_MOVIES_REPORT"); !file.empty())
        std::ofstream(file) << report.str();
}

}  // namespace outside_movies
