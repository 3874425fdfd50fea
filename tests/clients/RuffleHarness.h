// Runs the independent SWF clients (the Ruffle player in headless Chromium,
// the swf-parser and avm1-parser packages) from GoogleTest. The programs live
// beside this file; scripts/test-setup.d/20-clients.sh installs them.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace clients {

// Why a client cannot run here (Node, Chromium or an npm package is
// missing), or an empty text when it can. Tests skip with this message.
std::string MissingParser();  // swf-parser and avm1-parser
std::string MissingPlayer();  // Ruffle in Chromium
std::string MissingClients();  // any of them

struct ProcessResult {
    int exitCode = -1;  // -1 when the program could not start or was killed
    std::string out;
    std::string err;
};

// Runs a program with an argument vector (no shell), with a time limit.
ProcessResult RunProcess(const std::vector<std::string>& argv, int timeoutSeconds);

struct RuffleOptions {
    int frames = 1;        // frames to wait, at the movie's own rate
    int milliseconds = -1; // when set, wait this long instead
    int traces = -1;       // when set, wait on (up to the time-out) until this many trace lines came
    std::filesystem::path screenshot;  // PNG of the stage when not empty
    int timeoutMs = 90000;
    // Batch runs: stage points (pixels) clicked one after the other once the
    // wait is over, a few frames apart; the screenshot is taken after them.
    std::vector<std::pair<int, int>> clicks;
    // Batch runs: after the clicks, presses at the first point (x, y), moved
    // to the second with the mouse button held and released there.
    std::vector<std::array<int, 4>> drags;
    // Batch runs: text typed key by key after the click of that index.
    std::vector<std::pair<std::size_t, std::string>> typed;
    // Batch runs: the movie may open addresses; each request is reported in
    // `navigations` ("<url> <window>") and goes nowhere.
    bool navigation = false;
    // With `navigation`: addresses opened in the movie's own window too,
    // reported as "<url> _self" and stopped there.
    bool sameWindow = false;
    // Batch runs: the player's renderer, when not its canvas one (which
    // draws no bitmap filters): "wgpu-webgl".
    std::string renderer;
    // Batch runs: more pictures of the same run after the screenshot, each
    // this many milliseconds after the movie loaded (in rising order).
    std::vector<std::pair<int, std::filesystem::path>> laterShots;
    // Batch runs: when set, the later shots' times count from the first
    // trace line starting with this, so that they show a moment of the movie
    // however late a loaded machine plays it.
    std::string laterShotsAfterTrace;
    // Batch runs with a screenshot: up to this many more pictures 250 ms
    // apart until two in a row are the same (the movie came to rest).
    int settle = 0;
};

struct RuffleResult {
    bool ran = false;  // the player loaded the movie and gave a report
    bool ok = false;   // ... and logged no error
    std::vector<std::string> traces;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    std::vector<std::string> log;
    std::vector<std::string> navigations;
    std::filesystem::path screenshot;
    double frameRate = 0;
    // With `settle`: the last two pictures were the same.
    bool settled = false;
    std::string report;  // the raw output, for failure messages
};

RuffleResult RunRuffle(const std::filesystem::path& swf, const RuffleOptions& options = {});

// Plays many movies one after the other in one browser (one start-up for
// all); a result per movie, in order, with its screenshot when asked. With
// more than one player, the list is shared among that many browsers
// playing at once: for long tables whose movies mostly wait on the clock.
struct BatchMovie {
    std::filesystem::path swf;
    RuffleOptions options;
};
std::vector<RuffleResult> RunRuffleBatch(const std::vector<BatchMovie>& movies, int timeoutMs = 180000,
                                         int players = 1);

struct ParseResult {
    bool ok = false;
    // {"header": {...}, "tags": [{"type": "ShowFrame", ...}, ...]}; action
    // tags carry "decoded": the actions avm1-parser read.
    nlohmann::json movie;
    std::string error;
};

ParseResult ParseSwf(const std::filesystem::path& swf);
// The tag type names in file order.
std::vector<std::string> TagTypes(const ParseResult& parsed);
// The main timeline's frame labels and the frames (from 1) they name.
std::map<std::string, int> FrameLabels(const ParseResult& parsed);

// The classic easing equations of an independent package at t = i / 100,
// i = 0 .. 100, by family and form ("Quadratic.In", "Bounce.InOut",
// "Linear.None"); an error text instead when the client could not run.
std::string MissingEasing();
struct EasingResult {
    bool ok = false;
    std::string error;
    nlohmann::json values;
};
EasingResult EasingReference();

}  // namespace clients
