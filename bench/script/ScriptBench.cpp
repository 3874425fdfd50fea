// Parses one large generated program with our front end and with acorn in
// Node (one process each, rounds alternating), then parses and compiles it to
// AVM1 code, and last runs swfscript against gzip -9 of what it wrote. Times
// are CPU times, which a busy machine disturbs less than wall-clock time;
// the cold first parse of each side is reported apart. Then an ActionScript
// 3 frame script of many top-level var lines, at doubling lengths, through
// swfscript --as3 and through pellwick export of a saved document, both
// writing the movie uncompressed: the time per line stays flat while the
// compile is linear in the script's length.
//
//   script_bench [rounds]
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../common/Processes.h"
#include "../common/Rounds.h"
#include "document/ZevDoc.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "script/avm1/Avm1ScriptMovie.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ScriptDocument.h"

namespace fs = std::filesystem;

namespace {

// Ordinary script, valid both as ActionScript and as JavaScript: functions,
// loops, object and array literals, calls. Deterministic for a given count.
std::string GenerateProgram(int functions) {
    std::string out;
    unsigned seed = 12345;
    auto next = [&seed]() {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7FFF;
    };
    out += "var table = [];\nvar settings = {width: 550, height: 400, title: \"demo\", rate: 12};\n";
    for (int f = 0; f < functions; ++f) {
        const unsigned a = next() % 97, b = next() % 13 + 1;
        out += "function step" + std::to_string(f) + "(count, values) {\n";
        out += "    var total = " + std::to_string(a) + ";\n";
        out += "    var shape = {x: " + std::to_string(b) + ", y: total * 2, name: \"s" + std::to_string(f) +
               "\", points: [1, 2, 3, " + std::to_string(a) + "]};\n";
        out += "    for (var i = 0; i < count; i++) {\n";
        out += "        total += values[i % " + std::to_string(b) + "] * shape.points[i % 4];\n";
        out += "        if (total > " + std::to_string(100 + a) + " && !(shape.x == 0)) {\n";
        out += "            total = total - shape.y / 2;\n";
        out += "        } else {\n";
        out += "            table.push({index: i, value: total});\n";
        out += "        }\n";
        out += "    }\n";
        out += "    while (total > 0) {\n";
        out += "        total -= Math.max(shape.x, 1);\n";
        out += "    }\n";
        out += "    return report(total, shape.points.length, \"step\" + count);\n";
        out += "}\n";
        out += "step" + std::to_string(f) + "(" + std::to_string(b) + ", [" + std::to_string(a) + ", 4, 5]);\n";
    }
    return out;
}

void WriteText(const fs::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary) << text;
}

bool AcornPresent(const fs::path& dir) {
    if (fs::exists(dir / "node_modules" / "acorn"))
        return true;
    if (bench::Smoke())
        return false;  // the suite's run goes without the reference
    bench::RunCommand({"npm", "ci", "--prefix", dir.string(), "--no-audit", "--no-fund", "--loglevel=error"});
    return fs::exists(dir / "node_modules" / "acorn");
}

// CPU seconds of one acorn parse, 0 when Node did not answer.
double AskAcorn(bench::Helper& node) {
    std::istringstream answer(node.Ask("parse"));
    double wallNs = 0, cpuNs = 0;
    answer >> wallNs >> cpuNs;
    return cpuNs / 1e9;
}

size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

// A frame script of `lines` top-level variables, each made from the one
// before it.
std::string VarLines(int lines) {
    std::string out = "var v0:int = 0;\n";
    for (int i = 1; i < lines; ++i)
        out += "var v" + std::to_string(i) + ":int = v" + std::to_string(i - 1) + " + 1;\n";
    out += "trace(v" + std::to_string(lines - 1) + ");\n";
    return out;
}

// A saved ActionScript 3 document whose first frame holds `script`.
bool SaveScriptDocument(const fs::path& path, const std::string& script) {
    CZevDoc doc;
    CDocumentHost* previous = SetDocumentHost(&doc);
    doc.m_Defaults.m_ObjectLibrary = 0;
    doc.m_ComponentsLoaded = 1;
    bool ok = doc.OnNewDocument() == 1;
    doc.m_SwfVersion = 9;
    // swfscript writes its movie uncompressed: so does the document, and the
    // two sides do the same work (zlib -9 has a benchmark of its own).
    doc.m_CompressSwf = 0;
    if (ok) {
        doc.GetMovie()->GetKeyFrame(0)->AddAction(new CActionScripting(script));
        ok = doc.SaveDocumentFile(path, 0) == 1;
    }
    SetDocumentHost(previous);
    return ok;
}

// The longest script's export: lines, time per line against the shortest's
// and time against swfscript --as3.
struct As3Longest {
    int lines = 0;
    double growth = 0, againstTool = 0;
};

// The ActionScript 3 rows: CPU seconds of swfscript --as3 and of pellwick
// export for each length, the least of `rounds` runs; false when a run failed.
bool As3VarLines(int rounds, const fs::path& temp, bench::Table& table, As3Longest& last) {
    ::setenv("PELLWICK_HOME", PELLWICK_RESOURCE_DIR, 1);
    double firstScript = 0, firstExport = 0;
    // The smallest still passes the usual size of the name table.
    for (int lines : bench::Smoke() ? std::vector<int>{6000} : std::vector<int>{10000, 20000, 40000, 80000}) {
        const std::string script = VarLines(lines);
        const fs::path source = temp / "as3-bench.as", document = temp / "as3-bench.zev",
                       movie = temp / "as3-bench.swf";
        WriteText(source, script);
        if (!SaveScriptDocument(document, script)) return false;
        bool ok = true;
        const auto series = bench::Interleave(rounds, {[&] {
                                                           const auto t = bench::RunCommand(
                                                               {PELLWICK_SWFSCRIPT, "--as3", source.string(), "-o",
                                                                movie.string()});
                                                           ok &= t.ok;
                                                           return t.cpu;
                                                       },
                                                       [&] {
                                                           const auto t = bench::RunCommand(
                                                               {PELLWICK_PROGRAM, "export", document.string(), "--swf",
                                                                "-o", movie.string()});
                                                           ok &= t.ok;
                                                           return t.cpu;
                                                       }});
        if (!ok) return false;
        if (firstScript == 0) {
            // Past the usual size of the name table the export warns, once,
            // and still writes the movie.
            const fs::path errors = temp / "as3-bench.err";
            fs::remove(movie);
            const bool done =
                bench::RunCommand({PELLWICK_PROGRAM, "export", document.string(), "--swf", "-o", movie.string()}, "",
                                  errors.string())
                    .ok;
            std::ifstream in(errors);
            int warnings = 0;
            for (std::string line; std::getline(in, line);)
                warnings += line.find("exceeded") != std::string::npos;
            const bool written = done && fs::exists(movie) && fs::file_size(movie) > 0;
            bench::PrintGoal("export of " + std::to_string(lines) + " AS3 variables", "writes the movie, warns once",
                             std::string(written ? "written" : "not written") + ", " + std::to_string(warnings) +
                                 " warning" + (warnings == 1 ? "" : "s"),
                             written && warnings == 1);
        }
        const double perLineScript = series[0].Min() / lines, perLineExport = series[1].Min() / lines;
        if (firstScript == 0) {
            firstScript = perLineScript;
            firstExport = perLineExport;
        }
        table.Add({std::to_string(lines) + " var lines", bench::Fixed(series[0].Min() * 1e3, 0),
                   bench::Fixed(perLineScript * 1e6, 1), bench::Fixed(series[1].Min() * 1e3, 0),
                   bench::Fixed(perLineExport * 1e6, 1),
                   bench::Fixed(perLineScript / firstScript) + " / " + bench::Fixed(perLineExport / firstExport)});
        last = {lines, perLineExport / firstExport, series[1].Min() / series[0].Min()};
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 15;
    platform::RecordingMessageSink sink;
    platform::SetMessageSink(&sink);
    SimpleScriptDocument document(8);
    const std::string program = GenerateProgram(bench::Smoke() ? 100 : 2500);
    const double megabytes = static_cast<double>(program.size()) / 1e6;
    const fs::path temp = platform::TempFolder();
    const fs::path source = temp / "script-bench.js";
    WriteText(source, program);

    bool failed = false;
    auto parse = [&] {
        return bench::CpuOnce([&] {
            CActionScriptCompiler compiler(&document);
            compiler.Parse(program);
            failed |= compiler.HasError() != 0;
        });
    };
    const fs::path movie = temp / "script-bench.swf";
    auto compile = [&] {
        return bench::CpuOnce([&] { failed |= WriteScriptMovie({program}, ScriptMovieOptions{}, movie).failedScript >= 0; });
    };

    const double oursCold = parse();
    const fs::path dir = PELLWICK_BENCH_DIR;
    double acornCold = 0;
    std::unique_ptr<bench::Helper> node;
    if (AcornPresent(dir)) {
        node = std::make_unique<bench::Helper>(std::vector<std::string>{"node", (dir / "acorn_parse.js").string(),
                                                                         source.string()});
        acornCold = AskAcorn(*node);
        for (int i = 0; i < 3; ++i)
            AskAcorn(*node);  // warm its compiler up
    }
    compile();
    const auto series = bench::Interleave(rounds, {parse, compile, [&] { return node ? AskAcorn(*node) : 0.0; }});
    node.reset();
    if (failed) {
        std::fprintf(stderr, "script_bench: the generated program did not compile: %s\n", sink.LastText().c_str());
        return 1;
    }

    bench::Table table({"step", "ours (ms)", "acorn parse (ms)", "MB/s", "ours/acorn min / median"});
    auto ms = [](double s) { return bench::Fixed(s * 1e3, 1); };
    auto rate = [&](double s) { return bench::Fixed(s > 0 ? megabytes / s : 0, 1); };
    table.Add({"cold parse (first)", ms(oursCold), ms(acornCold), rate(oursCold),
               acornCold > 0 ? "     " + bench::Fixed(oursCold / acornCold) : "no node"});
    const bool haveAcorn = series[2].Median() > 0;
    table.Add({"warm parse", ms(series[0].Median()), ms(series[2].Median()), rate(series[0].Median()),
               haveAcorn ? bench::RatioCell(bench::Ratios(series[0], series[2])) : "no node"});
    table.Add({"parse + AVM1 code", ms(series[1].Median()), ms(series[2].Median()), rate(series[1].Median()),
               haveAcorn ? bench::RatioCell(bench::Ratios(series[1], series[2])) : "no node"});

    // swfscript as a user runs it, against gzip -9 of the movie it wrote.
    const std::string smaller = GenerateProgram(bench::Smoke() ? 50 : 1180);
    const fs::path script = temp / "script-bench.as", output = temp / "script-bench-tool.swf";
    WriteText(script, smaller);
    const auto tools = bench::Interleave(
        rounds, {[&] {
                     const auto t = bench::RunCommand({PELLWICK_SWFSCRIPT, script.string(), "-o", output.string()});
                     failed |= !t.ok;
                     return t.cpu;
                 },
                 [&] { return bench::RunCommand({"gzip", "-9", "-c", output.string()}).cpu; }});
    if (failed) {
        std::fprintf(stderr, "script_bench: swfscript failed on the generated script\n");
        return 1;
    }
    table.Add({"swfscript " + std::to_string(Lines(smaller)) + " lines", ms(tools[0].Median()),
               "gzip -9: " + ms(tools[1].Median()), "", bench::RatioCell(bench::Ratios(tools[0], tools[1]))});
    table.Print("script: " + std::to_string(Lines(program)) + " lines (" + bench::Fixed(megabytes) + " MB), " +
                std::to_string(rounds) + " rounds, CPU time (ratio below 1: ours faster)");

    bench::Table as3({"ActionScript 3 frame script", "swfscript --as3 (ms)", "us/line", "pellwick export (ms)",
                      "us/line", "us/line against 10000"});
    const int as3Rounds = std::min(rounds, 3);
    As3Longest longest;
    if (!As3VarLines(as3Rounds, temp, as3, longest)) {
        std::fprintf(stderr, "script_bench: the ActionScript 3 frame script did not compile: %s\n",
                     sink.LastText().c_str());
        return 1;
    }
    as3.Print("ActionScript 3 frame script of top-level var lines, least CPU time of " + std::to_string(as3Rounds) +
              " runs (last column near 1: linear)");
    if (longest.lines > 10000) {
        bench::PrintGoal("AS3 export per line, " + std::to_string(longest.lines) + " against 10000 lines",
                         "at most 1.15 x", bench::Fixed(longest.growth) + " x", longest.growth <= 1.15);
        bench::PrintGoal("AS3 export of " + std::to_string(longest.lines) + " lines", "at most 1.2 x swfscript --as3",
                         bench::Fixed(longest.againstTool) + " x", longest.againstTool <= 1.2);
    }
    return 0;
}
