/*
 * Collects the installed faces and their scripts into one JSON array and prints it to stdout once
 * it is complete; an argument ends the run with 2 before the fonts are looked up.
 */
#include "cli/FontsCommand.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "model/font/FontName.h"

namespace cli {

int RunFonts(const std::vector<std::string>& args)
{
    if (!args.empty()) {
        std::fprintf(stderr, "pellwick fonts: takes no arguments\n");
        return 2;
    }
    // Starting from an explicit array makes a system without faces print [] rather than null.
    nlohmann::ordered_json faces = nlohmann::ordered_json::array();
    for (const auto& name : BuildInstalledFontNames()) {
        nlohmann::ordered_json scripts = nlohmann::ordered_json::array();
        for (int i = 0; i < name->GetCharSetCount(); ++i) {
            int number = 0;
            std::string label;
            name->GetCharSetAt(i, number, label);
            scripts.push_back({{"name", label}, {"charSet", number}});
        }
        faces.push_back({{"face", name->GetFaceName()}, {"scripts", scripts}});
    }
    // Face names are UTF-8 from fontconfig; a stray byte is replaced, not fatal.
    std::printf("%s\n", faces.dump(2, ' ', false, nlohmann::json::error_handler_t::replace).c_str());
    return 0;
}

}  // namespace cli
