// pellwick import, then pellwick export, of every SWF file in the project's
// tree, of the movies the round-trip tests generate and of a movie of 706
// shapes of which 40 move in each frame, at doubling lengths. Prints each
// movie's size and CPU seconds, the share of movies that export again, the
// slowest export against its movie's size, and for the shape movie the time
// per frame, which stays flat: the export's work grows with the movie.
//
//   swf_roundtrip_bench [rounds]
//
// PELLWICK_SWF_ROUNDTRIP_OUTPUTS names a folder that keeps each movie, its
// imported document and the SWF it exports again, to compare two builds'.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "../common/Processes.h"
#include "../common/Scratch.h"
#include "../common/Rounds.h"
#include "GeneratedMovies.h"

namespace fs = std::filesystem;

namespace {

using swfbuild::Bytes;

// 706 rectangles placed in the first frame; then in each frame 40 of them
// move.
Bytes ShapeMovie(int frames)
{
    std::mt19937 random(1);
    std::vector<Bytes> tags;
    const int shapes = 706;
    for (int i = 0; i < shapes; ++i)
        tags.push_back(swfbuild::RectangleShape(i + 1, 0, 0, 200 + i % 300, 200 + (i * 7) % 300, random() & 0xFFFFFF));
    for (int i = 0; i < shapes; ++i)
        tags.push_back(
            swfbuild::PlaceObject2(i + 1, i + 1, static_cast<int>(random() % 8000), static_cast<int>(random() % 6000)));
    tags.push_back(swfbuild::ShowFrame());
    for (int f = 0; f < frames; ++f) {
        for (int k = 0; k < 40; ++k)
            tags.push_back(swfbuild::PlaceObject2(static_cast<int>(random() % shapes) + 1, 0,
                                                  static_cast<int>(random() % 8000),
                                                  static_cast<int>(random() % 6000)));
        tags.push_back(swfbuild::ShowFrame());
    }
    return swfbuild::Movie(tags, 6, 550, 400);
}

// DefineMorphShape (46) of a filled outline of `points` corners round a
// centre (twips), straight, whose end is the same outline turned and
// resized with one edge curved.
Bytes MorphOutline(int id, int points)
{
    const double pi = std::acos(-1.0);
    auto corner = [&](int i, bool end) {
        const double a = 2 * pi * i / points + (end ? 0.4 : 0.0);
        const double r = (i % 2 ? 1500 : 2600) * (end ? 0.7 : 1.0) + 200 * std::sin(7.0 * a);
        return std::pair<int, int>{4000 + static_cast<int>(r * std::cos(a)), 3000 + static_cast<int>(r * std::sin(a))};
    };
    auto edges = [&](bool end) {
        swfbuild::Bits b;
        b.Put(end ? 0 : 1, 4);
        b.Put(0, 4);
        // Move-to, with fill style 1 on the start edges.
        b.Put(0, 1);
        b.Put(end ? 0x01 : 0x05, 5);
        b.Put(16, 5);
        auto [x, y] = corner(0, end);
        b.PutSigned(x, 16);
        b.PutSigned(y, 16);
        if (!end)
            b.Put(1, 1);
        for (int i = 1; i <= points; ++i) {
            const auto [nx, ny] = corner(i % points, end);
            b.Put(1, 1);
            if (end && i == points / 2) {
                // One edge curved where the start is straight: so is each
                // in-between's, unlike the start's.
                const int cx = (nx - x) / 2 + (ny - y) / 4, cy = (ny - y) / 2 - (nx - x) / 4;
                b.Put(0, 1);
                b.Put(14, 4);
                b.PutSigned(cx, 16);
                b.PutSigned(cy, 16);
                b.PutSigned(nx - x - cx, 16);
                b.PutSigned(ny - y - cy, 16);
            } else {
                b.Put(1, 1);
                b.Put(14, 4);
                b.Put(1, 1);
                b.PutSigned(nx - x, 16);
                b.PutSigned(ny - y, 16);
            }
            x = nx, y = ny;
        }
        b.Put(0, 1);
        b.Put(0, 5);
        return b.Bytes();
    };
    Bytes body;
    swfbuild::U16(body, id);
    swfbuild::Append(body, swfbuild::Rect(0, 8000, 0, 6000));
    swfbuild::Append(body, swfbuild::Rect(0, 8000, 0, 6000));
    const Bytes styles = {1, 0x00, 0x30, 0x80, 0xC0, 0xFF, 0xC0, 0x40, 0x30, 0xFF, 0};
    const Bytes start = edges(false);
    swfbuild::U32(body, static_cast<uint32_t>(styles.size() + start.size()));
    swfbuild::Append(body, styles);
    swfbuild::Append(body, start);
    swfbuild::Append(body, edges(true));
    return swfbuild::Tag(46, body, true);
}

// A clip of `frames` frames that moves a morph of 1,400 points on by its
// ratio in each, beside a few still shapes, as in an outside test movie of
// 47 KB (1,418 points, one edge more curved at the end than at the start,
// 60 frames): each frame's outline has vertex definitions of its own, so
// every in-between the export writes has all the frames' points.
Bytes MorphMovie(int frames)
{
    std::vector<Bytes> tags;
    for (int i = 0; i < 4; ++i)
        tags.push_back(swfbuild::RectangleShape(i + 1, 0, 0, 400 + 100 * i, 300, 0x204080u * static_cast<unsigned>(i + 1)));
    tags.push_back(MorphOutline(5, 1400));
    std::vector<Bytes> clip;
    for (int f = 0; f < frames; ++f) {
        clip.push_back(swfbuild::PlaceMorph(1, f == 0 ? 5 : 0, 65535 * f / std::max(frames - 1, 1)));
        clip.push_back(swfbuild::ShowFrame());
    }
    tags.push_back(swfbuild::Sprite(6, clip));
    for (int i = 0; i < 4; ++i)
        tags.push_back(swfbuild::PlaceObject2(i + 2, i + 1, 200 + 1500 * i, 200));
    tags.push_back(swfbuild::PlaceObject2(1, 6, 0, 0));
    tags.push_back(swfbuild::ShowFrame());
    return swfbuild::Movie(tags, 8, 550, 400);
}

void Write(const fs::path& path, const Bytes& bytes)
{
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

struct Result {
    std::string name;
    double kilobytes = 0;
    bool imported = false, exported = false;
    double importSeconds = 0, exportSeconds = 0;
};

// The least CPU time of the rounds for each step; a step that fails once
// fails.
Result RoundTrip(const std::string& name, const fs::path& swf, const fs::path& temp, int rounds)
{
    Result r;
    r.name = name;
    r.kilobytes = static_cast<double>(fs::file_size(swf)) / 1024;
    const fs::path document = temp / "movie.zev", again = temp / "again.swf";
    // A step that fails leaves no file of the movie before.
    fs::remove(document);
    fs::remove(again);
    r.imported = r.exported = true;
    std::vector<double> imports, exports;
    for (int i = 0; i < rounds && r.imported && r.exported; ++i) {
        const auto in = bench::RunCommand({PELLWICK_PROGRAM, "import", swf.string(), "-o", document.string()});
        r.imported = in.ok;
        imports.push_back(in.cpu);
        if (!in.ok)
            break;
        const auto out =
            bench::RunCommand({PELLWICK_PROGRAM, "export", document.string(), "--swf", "-o", again.string()});
        r.exported = out.ok;
        exports.push_back(out.cpu);
    }
    if (const char* keep = std::getenv("PELLWICK_SWF_ROUNDTRIP_OUTPUTS"); keep && *keep) {
        std::string file = name;
        std::replace(file.begin(), file.end(), '/', '_');
        fs::create_directories(keep);
        for (const auto& [from, suffix] :
             {std::pair{swf, ".swf"}, std::pair{document, ".zev"}, std::pair{again, ".again.swf"}})
            if (fs::exists(from))
                fs::copy_file(from, fs::path(keep) / (file + suffix), fs::copy_options::overwrite_existing);
    }
    r.importSeconds = bench::Min(imports);
    r.exportSeconds = bench::Min(exports);
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    ::setenv("PELLWICK_HOME", PELLWICK_RESOURCE_DIR, 1);
    const bench::ScratchFolder scratch("pellwick-swf-roundtrip-bench");
    const fs::path& temp = scratch.Path();

    std::vector<std::pair<std::string, fs::path>> movies;
    // The suite's run takes the generated movies only: the round-trip tests
    // cover the project's own.
    for (const char* folder : {"fuzz", "resources", "tests/data"})
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(PELLWICK_SOURCE_DIR) / folder))
            if (!bench::Smoke() && entry.is_regular_file() && entry.path().extension() == ".swf")
                movies.push_back({fs::relative(entry.path(), PELLWICK_SOURCE_DIR).string(), entry.path()});
    std::sort(movies.begin(), movies.end());
    auto generate = [&](const std::string& name, const Bytes& bytes) {
        Write(temp / (name + ".swf"), bytes);
        movies.push_back({name, temp / (name + ".swf")});
    };
    for (int version : {5, 6, 7})
        generate("legacy-actions-" + std::to_string(version), generated::LegacyActionsMovie(version));
    generate("functions", generated::FunctionsMovie());
    generate("forms", generated::FormsMovie());
    generate("events", generated::EventsMovie());
    for (int version : {6, 8})
        generate("tags-" + std::to_string(version), generated::TagsMovie(version));

    bench::Table table({"movie", "SWF (KB)", "import (ms)", "export (ms)", "export ms per KB"});
    std::vector<Result> results;
    for (const auto& [name, swf] : movies) {
        const Result r = RoundTrip(name, swf, temp, rounds);
        results.push_back(r);
        table.Add({name, bench::Fixed(r.kilobytes, 1), r.imported ? bench::Fixed(r.importSeconds * 1e3, 0) : "fails",
                   r.exported ? bench::Fixed(r.exportSeconds * 1e3, 0) : "fails",
                   r.exported ? bench::Fixed(r.exportSeconds * 1e3 / std::max(r.kilobytes, 0.1), 1) : "-"});
    }
    table.Print("SWF import and export again, least CPU time of " + std::to_string(rounds) + " rounds");

    // The shape movie at doubling lengths: the time per frame stays flat.
    bench::Table growth({"frames", "SWF (KB)", "export (ms)", "ms per frame", "per frame vs first"});
    double first = 0;
    for (int frames : bench::Smoke() ? std::vector<int>{10, 20} : std::vector<int>{30, 60, 120, 240}) {
        const std::string name = "shapes-" + std::to_string(frames);
        const fs::path swf = temp / (name + ".swf");
        Write(swf, ShapeMovie(frames));
        const Result r = RoundTrip(name, swf, temp, rounds);
        results.push_back(r);
        const double perFrame = r.exportSeconds * 1e3 / (frames + 1);
        if (first == 0)
            first = perFrame;
        growth.Add({std::to_string(frames), bench::Fixed(r.kilobytes, 1),
                    r.exported ? bench::Fixed(r.exportSeconds * 1e3, 0) : "fails", bench::Fixed(perFrame, 2),
                    bench::Fixed(perFrame / first)});
    }
    growth.Print("706 shapes, 40 of them moving in each frame");

    // A clip whose one morph of many points moves on in every frame: the
    // outside movie's re-export took 16 s.
    bench::Table morphs({"clip frames", "SWF (KB)", "import (ms)", "export (ms)", "ms per frame"});
    for (int frames : bench::Smoke() ? std::vector<int>{4} : std::vector<int>{15, 30, 60}) {
        const std::string name = "morph-clip-" + std::to_string(frames);
        const fs::path swf = temp / (name + ".swf");
        Write(swf, MorphMovie(frames));
        const Result r = RoundTrip(name, swf, temp, rounds);
        results.push_back(r);
        morphs.Add({std::to_string(frames), bench::Fixed(r.kilobytes, 1),
                    r.imported ? bench::Fixed(r.importSeconds * 1e3, 0) : "fails",
                    r.exported ? bench::Fixed(r.exportSeconds * 1e3, 0) : "fails",
                    bench::Fixed(r.exportSeconds * 1e3 / frames, 2)});
    }
    morphs.Print("a clip morphing an outline of 1,400 points, its ratio moved on in each frame");
    for (const Result& r : results)
        if (r.name.rfind("shapes-", 0) == 0)
            bench::PrintGoal("re-export of the imported 706-shape movie, " + r.name.substr(7) + " frames",
                             "below 1 s", r.exported ? bench::Fixed(r.exportSeconds, 2) + " s" : "fails",
                             r.exported && r.exportSeconds < 1.0);
        else if (r.name.rfind("morph-clip-", 0) == 0)
            bench::PrintGoal("re-export of the morphing clip, " + r.name.substr(11) + " frames", "at most 1 s",
                             r.exported ? bench::Fixed(r.exportSeconds, 2) + " s" : "fails",
                             r.exported && r.exportSeconds <= 1.0);

    const auto again = std::count_if(results.begin(), results.end(), [](const Result& r) { return r.exported; });
    const auto slowest = std::max_element(results.begin(), results.end(), [](const Result& a, const Result& b) {
        return a.exportSeconds < b.exportSeconds;
    });
    std::printf("\n%ld of %zu movies export again (%.0f %%); the slowest export, %s, takes %.0f ms for %.1f KB "
                "(%.1f ms per KB)\n",
                static_cast<long>(again), results.size(), 100.0 * static_cast<double>(again) / results.size(),
                slowest->name.c_str(), slowest->exportSeconds * 1e3, slowest->kilobytes,
                slowest->exportSeconds * 1e3 / std::max(slowest->kilobytes, 0.1));
    fs::remove_all(temp);
    return again == static_cast<long>(results.size()) ? 0 : 1;
}
