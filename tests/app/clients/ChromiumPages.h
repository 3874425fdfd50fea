// Exported pages played by Chromium through the clients' page runner
// (html5-run.mjs), for the tests of what the program's dialogs export.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "RuffleHarness.h"

namespace chromium_pages {

// The node program that runs the page runner, or empty when node, Chromium
// or the runner's playwright-core is missing.
inline std::string Node()
{
    namespace fs = std::filesystem;
    const char* chromium = std::getenv("PELLWICK_CHROMIUM") ? std::getenv("PELLWICK_CHROMIUM") : "/usr/bin/chromium";
    if (!fs::exists(chromium) || !fs::exists(fs::path(PELLWICK_CLIENTS_DIR) / "node_modules" / "playwright-core"))
        return {};
    for (const char* candidate : {"/usr/bin/node", "/usr/local/bin/node", "/usr/bin/nodejs"})
        if (fs::exists(candidate))
            return candidate;
    return {};
}

struct Run {
    nlohmann::json report;  // not an object when the runner gave none
    std::string output;     // what the runner printed, to show on a failure
    bool Ok() const { return report.is_object() && report.value("ok", false); }
};

// Writes the batch `list` to `folder`/pages.json and plays it.
inline Run RunPages(const std::string& node, const std::filesystem::path& folder, const nlohmann::json& list)
{
    std::ofstream(folder / "pages.json") << list.dump(1);
    const clients::ProcessResult shown = clients::RunProcess(
        {node, PELLWICK_CLIENTS_DIR "/html5-run.mjs", "--batch", (folder / "pages.json").string(), "--timeout", "120000"},
        180);
    const std::size_t brace = shown.out.find('{');
    Run run;
    run.report = nlohmann::json::parse(brace == std::string::npos ? "{}" : shown.out.substr(brace), nullptr, false);
    run.output = shown.out + shown.err;
    return run;
}

}  // namespace chromium_pages
