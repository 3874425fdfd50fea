// What the client tests share around the clients: where they leave the files
// they hand over (kept in the build tree for a look after a failure), and the
// skip when the parser is not installed.
#pragma once

#include <filesystem>
#include <string>

#include "../support/TestFolder.h"
#include "RuffleHarness.h"
#include "../support/ClientMissing.h"

namespace clients {

// <build>/tests/<area>/client-out/<suite.test>/<name>, in the running
// test's own folder; `name` may hold a sub-folder.
inline std::filesystem::path ClientOutput(const std::string& area, const std::string& name)
{
    const std::filesystem::path path =
        OwnTestFolder(std::filesystem::path(PELLWICK_BUILD_DIR) / "tests" / area / "client-out") / name;
    std::filesystem::create_directories(path.parent_path());
    return path;
}

}  // namespace clients

// In a fixture's SetUp or a test body: the test is skipped, with the reason,
// when swf-parser cannot run.
#define SKIP_WITHOUT_SWF_PARSER()                                                   \
    do {                                                                            \
        if (const std::string missing = clients::MissingParser(); !missing.empty()) \
            PELLWICK_CLIENT_MISSING("SWF parser unavailable: " << missing);        \
    } while (0)
