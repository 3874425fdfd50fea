// pellwick import of a movie whose one script is a single expression of n
// additions, each inside the next (2n pushes), and of one whose script is n
// short statements, at doubling n: CPU seconds of the least of the rounds
// and microseconds per action. The translator's work is linear: the time
// per action stays flat (a deep expression is cut at its depth bound with a
// warning, so its rows measure the decoding and the bound). Then movies of
// n frames, each with a one-action script of its own, so that each becomes
// a key frame: the time per key frame stays flat too.
//
//   swf_import_bench [rounds]
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/Processes.h"
#include "../common/Scratch.h"
#include "../common/Rounds.h"
#include "SwfBuilder.h"

namespace fs = std::filesystem;

namespace {

using swfbuild::Bytes;

const Bytes kPushOne = {0x96, 0x05, 0x00, 0x07, 0x01, 0x00, 0x00, 0x00};

// x = 1 + (1 + (1 + ...)): every value pushed first, then the additions.
Bytes DeepMovie(int additions) {
    Bytes actions = {0x96, 0x03, 0x00, 0x00, 'x', 0x00};
    for (int i = 0; i <= additions; ++i)
        swfbuild::Append(actions, kPushOne);
    actions.insert(actions.end(), static_cast<size_t>(additions), 0x47);
    swfbuild::Append(actions, {0x1D, 0x00});
    return swfbuild::Movie({swfbuild::Tag(12, actions, true), swfbuild::ShowFrame()}, 6);
}

// x = 1; repeated: as many actions, in statements of their own.
Bytes FlatMovie(int statements) {
    Bytes actions;
    for (int i = 0; i < statements; ++i) {
        swfbuild::Append(actions, {0x96, 0x03, 0x00, 0x00, 'x', 0x00});
        swfbuild::Append(actions, kPushOne);
        actions.push_back(0x1D);
    }
    actions.push_back(0x00);
    return swfbuild::Movie({swfbuild::Tag(12, actions, true), swfbuild::ShowFrame()}, 6);
}

// n frames, each with a stop of its own.
Bytes ScriptedFrames(int frames) {
    std::vector<Bytes> tags;
    for (int i = 0; i < frames; ++i) {
        tags.push_back(swfbuild::Stop());
        tags.push_back(swfbuild::ShowFrame());
    }
    return swfbuild::Movie(tags, 6);
}

// The least CPU seconds of the rounds of pellwick's import of the movie; a
// negative number, told, when an import failed.
double ImportSeconds(const fs::path& temp, const Bytes& movie, int rounds) {
    const fs::path swf = temp / "bench.swf", document = temp / "bench.zev";
    std::ofstream(swf, std::ios::binary)
        .write(reinterpret_cast<const char*>(movie.data()), static_cast<std::streamsize>(movie.size()));
    bool ok = true;
    const auto series = bench::Interleave(rounds, {[&] {
        const auto t = bench::RunCommand({PELLWICK_PROGRAM, "import", swf.string(), "-o", document.string()});
        ok &= t.ok;
        return t.cpu;
    }});
    if (!ok)
        std::fprintf(stderr, "swf_import_bench: pellwick import failed\n");
    return ok ? series[0].Min() : -1;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    ::setenv("PELLWICK_HOME", PELLWICK_RESOURCE_DIR, 1);
    const bench::ScratchFolder scratch("pellwick-swf-import-bench");
    const fs::path& temp = scratch.Path();
    bench::Table table({"movie", "actions", "pellwick import (ms)", "us/action", "per action vs first"});
    for (const bool deep : {true, false}) {
        double first = 0;
        for (int n : bench::Smoke() ? std::vector<int>{5000, 10000} : std::vector<int>{50000, 100000, 200000, 400000}) {
            const double seconds = ImportSeconds(temp, deep ? DeepMovie(n / 2) : FlatMovie(n / 3), rounds);
            if (seconds < 0)
                return 1;
            const double perAction = seconds / n;
            if (first == 0)
                first = perAction;
            table.Add({deep ? "one deep expression" : "short statements", std::to_string(n),
                       bench::Fixed(seconds * 1e3, 0), bench::Fixed(perAction * 1e6, 2),
                       bench::Fixed(perAction / first)});
        }
    }
    table.Print("SWF import of long action lists, least CPU time of " + std::to_string(rounds) + " rounds");
    bench::Table frames({"key frames", "pellwick import (ms)", "us/key frame", "per key frame vs first"});
    double first = 0;
    for (int n : bench::Smoke() ? std::vector<int>{1000, 2000} : std::vector<int>{5000, 10000, 20000, 40000}) {
        const double seconds = ImportSeconds(temp, ScriptedFrames(n), rounds);
        if (seconds < 0)
            return 1;
        if (first == 0)
            first = seconds / n;
        frames.Add({std::to_string(n), bench::Fixed(seconds * 1e3, 0), bench::Fixed(seconds / n * 1e6, 2),
                    bench::Fixed(seconds / n / first)});
    }
    frames.Print("SWF import of a script in every frame, least CPU time of " + std::to_string(rounds) + " rounds");
    fs::remove_all(temp);
    return 0;
}
