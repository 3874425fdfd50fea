/*
 * Starts the Node scripts in the clients folder as child processes and turns the JSON they print
 * into C++ results. Each run builds an argument vector, passes through RunProcess, which collects
 * both output streams under a time limit, and has its last JSON line picked out by LastJson. When
 * no such line comes, the result stays marked as failed and carries the raw output for the test's
 * message. The Missing functions look for the programs and packages beforehand, so a test asks
 * them first and skips when they return a text. The functions share no mutable state, which lets
 * RunRuffleBatch call itself on several threads.
 */
#include "RuffleHarness.h"

#include <algorithm>
#include <fstream>
#include <future>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// POSIX leaves this declaration to the program; RunProcess hands it on so that the child inherits
// the environment.
extern char** environ;

namespace fs = std::filesystem;

namespace clients {

namespace {

fs::path ClientsFolder() { return fs::path(PELLWICK_CLIENTS_DIR); }

// Tries fixed places and not PATH, and returns the first that can be executed. An empty text means
// no Node, which MissingPackages turns into a reason to skip.
std::string FindNode()
{
    for (const char* candidate : {"/usr/bin/node", "/usr/local/bin/node", "/usr/bin/nodejs"}) {
        if (::access(candidate, X_OK) == 0)
            return candidate;
    }
    return {};
}

// An empty variable counts as unset, so both give the default path.
std::string ChromiumPath()
{
    const char* path = std::getenv("PELLWICK_CHROMIUM");
    return path && *path ? path : "/usr/bin/chromium";
}

// Anything but an array gives an empty list, which covers keys absent from a report. Items that
// are not strings are kept as their JSON text: the number 3 becomes "3".
std::vector<std::string> Strings(const nlohmann::json& value)
{
    std::vector<std::string> out;
    if (value.is_array()) {
        for (const auto& item : value)
            out.push_back(item.is_string() ? item.get<std::string>() : item.dump());
    }
    return out;
}

// The last line of the output that is a JSON object.
nlohmann::json LastJson(const std::string& out)
{
    // Walks backwards line by line, with `end` one past the current line. For "log\n{...}\n" the
    // first line seen is the empty one after the last newline, the second is the object.
    size_t end = out.size();
    while (end > 0) {
        size_t start = out.rfind('\n', end - 1);
        start = start == std::string::npos ? 0 : start + 1;
        std::string line = out.substr(start, end - start);
        if (!line.empty() && line.front() == '{') {
            // With exceptions turned off, a broken line comes back as discarded and the search
            // goes on to the line before it.
            auto parsed = nlohmann::json::parse(line, nullptr, false);
            if (!parsed.is_discarded())
                return parsed;
        }
        if (start == 0)
            break;
        end = start - 1;
    }
    return nlohmann::json();
}

std::string MissingPackages(std::initializer_list<const char*> packages)
{
    if (FindNode().empty())
        return "Node.js is not installed (Debian package nodejs)";
    for (const char* package : packages) {
        if (!fs::exists(ClientsFolder() / "node_modules" / package / "package.json"))
            return std::string("npm package ") + package + " is missing; run scripts/test-setup.d/20-clients.sh";
    }
    return {};
}

}  // namespace

std::string MissingParser() { return MissingPackages({"swf-parser", "avm1-parser", "avm1-types"}); }

std::string MissingPlayer()
{
    if (::access(ChromiumPath().c_str(), X_OK) != 0)
        return "Chromium is not installed at " + ChromiumPath() + " (Debian package chromium)";
    return MissingPackages({"@ruffle-rs/ruffle", "playwright-core"});
}

std::string MissingClients()
{
    std::string missing = MissingParser();
    return missing.empty() ? MissingPlayer() : missing;
}

// Blocks until the child closes both its outputs or the time is up, then collects its exit status.
// On a failure to start, on a time-out or when a signal ended the child, exitCode is -1.
ProcessResult RunProcess(const std::vector<std::string>& argv, int timeoutSeconds)
{
    ProcessResult result;
    if (argv.empty())
        return result;
    int outPipe[2], errPipe[2];
    // Without O_CLOEXEC a child started by another thread at the same moment could inherit the
    // write end, and this read would not see the end of the output until that child ended too. The
    // dup2 copies at 1 and 2 do not carry the flag.
    if (::pipe2(outPipe, O_CLOEXEC) != 0)
        return result;
    if (::pipe2(errPipe, O_CLOEXEC) != 0) {
        ::close(outPipe[0]);
        ::close(outPipe[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // A child that reads its input gets the end of file at once and does not wait on the terminal.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Its own process group, so a time-out ends the browser it started too.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    // Group 0 means that the child's own pid becomes the group's id, which the kill(-pid) below
    // relies on.
    posix_spawnattr_setpgroup(&attributes, 0);

    std::vector<char*> args;
    for (const auto& arg : argv)
        args.push_back(const_cast<char*>(arg.c_str()));
    // The list must end in a null pointer. The entries point into argv's own strings, so argv has
    // to outlive the spawn.
    args.push_back(nullptr);
    pid_t pid = -1;
    // posix_spawn does not search PATH, so argv[0] has to be a path. It returns the error number
    // and does not report through errno.
    int spawned = ::posix_spawn(&pid, args[0], &actions, &attributes, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    if (spawned != 0) {
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        result.err = "cannot start " + argv[0];
        return result;
    }

    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(timeoutSeconds);
    // Both pipes are read in turn: a child that fills one of them while the parent waits on the
    // other would stall.
    pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
    std::string* sinks[2] = {&result.out, &result.err};
    // Counts the pipes not yet at their end. A pipe ends only when all its write ends are closed,
    // which is why the parent gave up its own two above.
    int open = 2;
    bool timedOut = false;
    while (open > 0) {
        // Worked out anew each round, so a child that keeps printing cannot stretch the limit.
        // Less than a whole millisecond left rounds to 0 and counts as a time-out.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            timedOut = true;
            break;
        }
        int ready = ::poll(fds, 2, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            continue;
        for (int i = 0; i < 2; ++i) {
            // POLLHUP matters as much as POLLIN: a closed pipe may report nothing else, and only
            // the read that returns 0 takes it off the count.
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            char chunk[8192];
            ssize_t got = ::read(fds[i].fd, chunk, sizeof chunk);
            if (got > 0) {
                sinks[i]->append(chunk, static_cast<size_t>(got));
            } else if (got == 0 || errno != EINTR) {
                ::close(fds[i].fd);
                // poll skips negative descriptors, and the clean-up below uses the same mark to
                // avoid closing twice.
                fds[i].fd = -1;
                open--;
            }
        }
    }
    if (timedOut)
        ::kill(-pid, SIGKILL);
    for (auto& fd : fds) {
        if (fd.fd >= 0)
            ::close(fd.fd);
    }
    int status = 0;
    // The wait is needed after a kill too, or the child would stay behind as a zombie; a signal
    // that interrupts it only repeats it.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    result.exitCode = !timedOut && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (timedOut)
        result.err += "\n(timed out after " + std::to_string(timeoutSeconds) + " s)";
    return result;
}

// One movie's part of the player's report.
static void ReadMovieReport(const nlohmann::json& report, RuffleResult& result)
{
    result.ran = true;
    result.ok = report.value("ok", false);
    // These four keys must be in the report, because operator[] on a const object may not be used
    // with an absent key. The optional ones are asked for with contains() first.
    result.traces = Strings(report["traces"]);
    result.errors = Strings(report["errors"]);
    result.warnings = Strings(report["warnings"]);
    result.log = Strings(report["log"]);
    if (report.contains("navigations"))
        result.navigations = Strings(report["navigations"]);
    if (report.contains("screenshot") && report["screenshot"].is_string())
        result.screenshot = report["screenshot"].get<std::string>();
    result.settled = report.value("settled", false);
}

// Passes on the wait, the trace count, the screenshot and the time-out; the options marked for
// batch runs have no effect here.
RuffleResult RunRuffle(const fs::path& swf, const RuffleOptions& options)
{
    RuffleResult result;
    std::vector<std::string> argv = {FindNode(), (ClientsFolder() / "ruffle-run.mjs").string(), "--swf",
                                     fs::absolute(swf).string(), "--timeout", std::to_string(options.timeoutMs)};
    // 0 is a real wait of no time; only a negative value falls back to counting frames.
    if (options.milliseconds >= 0) {
        argv.insert(argv.end(), {"--ms", std::to_string(options.milliseconds)});
    } else {
        argv.insert(argv.end(), {"--frames", std::to_string(options.frames)});
    }
    if (options.traces >= 0)
        argv.insert(argv.end(), {"--traces", std::to_string(options.traces)});
    if (!options.screenshot.empty())
        argv.insert(argv.end(), {"--screenshot", fs::absolute(options.screenshot).string()});
    // The script gets the time-out itself and 30 seconds more before it is killed, so it can still
    // report: 90000 ms give 120 s.
    ProcessResult run = RunProcess(argv, options.timeoutMs / 1000 + 30);
    result.report = run.out + run.err;
    nlohmann::json report = LastJson(run.out);
    if (!report.is_object())
        return result;
    ReadMovieReport(report, result);
    // This object is not const, so an absent key is added as null and simply fails the type test.
    if (report["screenshot"].is_string())
        result.screenshot = report["screenshot"].get<std::string>();
    if (report["frameRate"].is_number())
        result.frameRate = report["frameRate"].get<double>();
    return result;
}

// The result has one entry per movie in the order given, also when the player fails.
std::vector<RuffleResult> RunRuffleBatch(const std::vector<BatchMovie>& movies, int timeoutMs, int players)
{
    if (players > 1 && movies.size() > 1) {
        // Contiguous shares, each in a player of its own, at the same time.
        players = std::min<int>(players, static_cast<int>(movies.size()));
        std::vector<std::future<std::vector<RuffleResult>>> runs;
        for (int p = 0; p < players; ++p) {
            // The cuts are whole-number divisions, so shares differ by one movie at most and leave
            // none out: 5 movies for 2 players give 0 to 2 and 2 to 5.
            const auto begin = movies.begin() + static_cast<std::ptrdiff_t>(movies.size() * p / players);
            const auto end = movies.begin() + static_cast<std::ptrdiff_t>(movies.size() * (p + 1) / players);
            // The iterators point into the caller's list, which stays valid because every future
            // is collected before the return. The player count of 1 ends the recursion.
            runs.push_back(std::async(std::launch::async, [begin, end, timeoutMs] {
                return RunRuffleBatch(std::vector<BatchMovie>(begin, end), timeoutMs, 1);
            }));
        }
        std::vector<RuffleResult> results;
        // Collected in the order of the shares, not of finishing, which keeps the results in line
        // with the movies.
        for (auto& run : runs)
            for (RuffleResult& result : run.get())
                results.push_back(std::move(result));
        return results;
    }
    std::vector<RuffleResult> results(movies.size());
    if (movies.empty())
        return results;
    nlohmann::json list = nlohmann::json::array();
    for (const BatchMovie& movie : movies) {
        nlohmann::json entry = {{"swf", fs::absolute(movie.swf).string()}};
        if (movie.options.milliseconds >= 0)
            entry["ms"] = movie.options.milliseconds;
        else
            entry["frames"] = movie.options.frames;
        if (movie.options.traces >= 0)
            entry["traces"] = movie.options.traces;
        if (!movie.options.screenshot.empty())
            entry["screenshot"] = fs::absolute(movie.options.screenshot).string();
        if (!movie.options.clicks.empty()) {
            entry["clicks"] = nlohmann::json::array();
            for (auto [x, y] : movie.options.clicks)
                entry["clicks"].push_back({x, y});
        }
        // push_back turns the absent entry into an array, so the key appears only when there is
        // something to list. The same holds for "typed" and "shots".
        for (const auto& drag : movie.options.drags)
            entry["drags"].push_back(drag);
        for (const auto& [after, text] : movie.options.typed)
            entry["typed"].push_back({after, text});
        if (movie.options.navigation)
            entry["navigation"] = true;
        if (movie.options.sameWindow)
            entry["sameWindow"] = true;
        if (!movie.options.renderer.empty())
            entry["renderer"] = movie.options.renderer;
        if (movie.options.settle > 0)
            entry["settle"] = movie.options.settle;
        if (!movie.options.laterShotsAfterTrace.empty())
            entry["shotsAfterTrace"] = movie.options.laterShotsAfterTrace;
        for (const auto& [ms, picture] : movie.options.laterShots)
            entry["shots"].push_back({{"ms", ms}, {"screenshot", fs::absolute(picture).string()}});
        list.push_back(entry);
    }
    // Named after the share's first movie, so shares playing at once need first movies that differ
    // in folder or file name to keep their lists apart.
    fs::path listFile = fs::absolute(movies.front().swf).parent_path() /
                        ("ruffle-batch-" + movies.front().swf.stem().string() + ".json");
    // The temporary stream closes at the end of this statement, so the list is complete on disk
    // before the player starts.
    std::ofstream(listFile) << list.dump();
    ProcessResult run = RunProcess({FindNode(), (ClientsFolder() / "ruffle-run.mjs").string(), "--batch",
                                    listFile.string(), "--timeout", std::to_string(timeoutMs)},
                                   timeoutMs / 1000 + 30);
    nlohmann::json report = LastJson(run.out);
    // Movies and reports are matched by index. A movie without a report keeps `ran` false and the
    // raw output of the whole run.
    for (size_t i = 0; i < movies.size(); ++i) {
        RuffleResult& result = results[i];
        result.report = run.out + run.err;
        if (!report.is_object() || !report["movies"].is_array() || i >= report["movies"].size())
            continue;
        const nlohmann::json& movie = report["movies"][i];
        ReadMovieReport(movie, result);
        // Errors of the run as a whole are added to each movie's list, after ReadMovieReport
        // because that replaces the list. They leave `ok` as the movie reported it.
        for (const std::string& error : Strings(report["errors"]))
            result.errors.push_back(error);
        result.report = movie.dump();
    }
    return results;
}

// Output without a JSON object becomes the error text. A report of a failed parse is still kept in
// `movie`.
ParseResult ParseSwf(const fs::path& swf)
{
    ParseResult result;
    ProcessResult run =
        RunProcess({FindNode(), (ClientsFolder() / "swf-parse.mjs").string(), fs::absolute(swf).string()}, 60);
    nlohmann::json report = LastJson(run.out);
    if (!report.is_object()) {
        result.error = run.out + run.err;
        return result;
    }
    result.ok = report.value("ok", false);
    if (!result.ok)
        result.error = report.value("error", std::string("parse failed"));
    // The move comes last because `ok` and `error` are read from the report before it.
    result.movie = std::move(report);
    return result;
}

std::string MissingEasing() { return MissingPackages({"@tweenjs/tween.js"}); }

EasingResult EasingReference()
{
    EasingResult result;
    ProcessResult run = RunProcess({FindNode(), (ClientsFolder() / "easing-values.mjs").string()}, 60);
    nlohmann::json report = LastJson(run.out);
    // Returns the raw output as the error both when no report came and when the report says it
    // failed.
    if (!report.is_object() || !report.value("ok", false)) {
        result.error = run.out + run.err;
        return result;
    }
    result.ok = true;
    result.values = std::move(report["values"]);
    return result;
}

std::vector<std::string> TagTypes(const ParseResult& parsed)
{
    std::vector<std::string> types;
    if (parsed.movie.contains("tags")) {
        for (const auto& tag : parsed.movie["tags"])
            types.push_back(tag.value("type", std::string("?")));
    }
    return types;
}

// Needs a movie that is a JSON object, since value() throws on the null of a result without a
// report.
std::map<std::string, int> FrameLabels(const ParseResult& parsed)
{
    std::map<std::string, int> labels;
    // A label names the frame that the next ShowFrame completes: label, ShowFrame, ShowFrame,
    // label gives frames 1 and 3. A name used twice keeps the later frame.
    int frame = 1;
    for (const auto& tag : parsed.movie.value("tags", nlohmann::json::array())) {
        if (tag["type"] == "ShowFrame")
            ++frame;
        else if (tag["type"] == "FrameLabel")
            labels[tag["name"]] = frame;
    }
    return labels;
}

}  // namespace clients
