// The help pages behind the help buttons: every help string of the string
// table names a page that is in the program folder.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Folders.h"
#include "platform/Resources.h"
#include "ui/dialogs/ContextHelpDlg.h"

namespace {

// The help pages' folders: the dialogs' pages and the web views' notes.
constexpr const char* kHelpFolders[] = {"Context Help\\", "Browser Issues\\"};

std::vector<int> HelpIds()
{
    std::vector<int> ids;
    for (int id = 1; id < 0x10000; ++id)
        for (const char* folder : kHelpFolders)
            if (platform::LoadString(static_cast<unsigned>(id)).rfind(folder, 0) == 0)
                ids.push_back(id);
    return ids;
}

}  // namespace

TEST(ContextHelp, EveryHelpIdHasItsPage)
{
    const std::vector<int> ids = HelpIds();
    // The help buttons of the dialogs name at least these ones.
    for (int used : {827, 830, 871, 878, 879, 880, 883, 912, 913, 914, 4476, 4490, 4496, 6081, 6202, 21790})
        EXPECT_NE(std::find(ids.begin(), ids.end(), used), ids.end()) << "help id " << used << " has no page string";
    for (int id : ids) {
        const std::filesystem::path page = HelpPagePath(id);
        std::ifstream in(page);
        std::stringstream text;
        text << in.rdbuf();
        EXPECT_TRUE(in.good() || in.eof()) << "help id " << id << ": no page " << page;
        // A page with a title of its own and something to say.
        EXPECT_NE(text.str().find("<title>"), std::string::npos) << page;
        EXPECT_NE(text.str().find("<p>"), std::string::npos) << page;
    }
}

TEST(ContextHelp, AnIdWithoutStringGivesTheProgramFolder)
{
    EXPECT_EQ(HelpPagePath(0xFFFF).lexically_normal(), (platform::ProgramFolder() / "").lexically_normal());
}
