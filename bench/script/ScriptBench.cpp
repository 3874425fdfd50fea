// Parses one large generated program with our front end and with acorn in
// Node, in one run, and reports our time over acorn's.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Folders.h"
#include "platform/Messages.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ScriptDocument.h"

extern char** environ;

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

const std::string& Program() {
    static const std::string program = GenerateProgram(2500);
    return program;
}

// Runs a program with an argument vector and returns its standard output.
bool RunAndRead(const std::vector<std::string>& argv, std::string& output) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return false;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    std::vector<char*> args;
    for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
    args.push_back(nullptr);
    pid_t pid;
    int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (rc != 0) {
        close(pipeFds[0]);
        return false;
    }
    char buffer[4096];
    ssize_t n;
    while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) output.append(buffer, static_cast<size_t>(n));
    close(pipeFds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

struct AcornTimes {
    double wallNs = 0, cpuNs = 0;  // 0 when Node or acorn is missing
};

double ReadNumber(const std::string& json, const std::string& key) {
    size_t at = json.find("\"" + key + "\":");
    return at == std::string::npos ? 0 : std::stod(json.substr(at + key.size() + 3));
}

// Mean times of one acorn parse in nanoseconds.
AcornTimes AcornMeanNs() {
    namespace fs = std::filesystem;
    const fs::path dir = PELLWICK_BENCH_DIR;
    if (!fs::exists(dir / "node_modules" / "acorn")) {
        std::string ignored;
        RunAndRead({"npm", "ci", "--prefix", dir.string(), "--no-audit", "--no-fund", "--loglevel=error"}, ignored);
    }
    const fs::path file = platform::TempFolder() / "script-bench.js";
    {
        std::ofstream out(file, std::ios::binary);
        out << Program();
    }
    std::string output;
    if (!RunAndRead({"node", (dir / "acorn_parse.js").string(), file.string(), "20"}, output)) return {};
    return {ReadNumber(output, "meanNs"), ReadNumber(output, "cpuMeanNs")};
}

void BM_ScriptParser(benchmark::State& state) {
    platform::RecordingMessageSink sink;
    platform::MessageSink* previous = platform::SetMessageSink(&sink);
    SimpleScriptDocument document(8);
    const std::string& program = Program();
    for (auto _ : state) {
        CActionScriptCompiler compiler(&document);
        compiler.Parse(program);
        if (compiler.HasError()) state.SkipWithError(sink.LastText().c_str());
        benchmark::DoNotOptimize(compiler.GetStatementCount());
    }
    platform::SetMessageSink(previous);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(program.size()));
    state.counters["lines"] = static_cast<double>(std::count(program.begin(), program.end(), '\n'));
}
BENCHMARK(BM_ScriptParser)->Unit(benchmark::kMillisecond);

// Sets acorn's times beside ours. The ratio is taken on CPU time, which a
// busy machine disturbs less than wall-clock time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        std::vector<Run> copy = runs;
        for (Run& run : copy) {
            if (run.benchmark_name().rfind("BM_ScriptParser", 0) != 0 || run.iterations == 0) continue;
            const double oursCpuNs = run.GetAdjustedCPUTime() * 1e6;  // reported in milliseconds
            const AcornTimes acorn = AcornMeanNs();
            run.counters["acorn_ms"] = acorn.wallNs / 1e6;
            run.counters["acorn_cpu_ms"] = acorn.cpuNs / 1e6;
            if (acorn.cpuNs > 0) run.counters["ours_over_acorn"] = oursCpuNs / acorn.cpuNs;
        }
        ConsoleReporter::ReportRuns(copy);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
