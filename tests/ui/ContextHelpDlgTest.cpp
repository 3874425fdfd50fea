// The help pages behind the help buttons: every help id the program's
// windows open (as its sources give them) names a page of the program
// folder, and a missing one says which.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../support/HelpIds.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "ui/dialogs/ContextHelpDlg.h"

namespace {

// Every string of the table that names a help page.
std::vector<int> HelpStrings()
{
    std::vector<int> ids;
    for (int id = 1; id < 0x10000; ++id)
        for (const char* folder : {"Context Help\\", "Browser Issues\\"})
            if (platform::LoadString(static_cast<unsigned>(id)).rfind(folder, 0) == 0)
                ids.push_back(id);
    return ids;
}

}  // namespace

TEST(ContextHelp, EveryHelpIdTheProgramOpensHasItsPage)
{
    std::vector<int> ids = UsedHelpIds();
    // The property windows, the Symbol Library and the dialogs' buttons are among them.
    for (int used : {4457, 4459, 819, 6228, 927, 871, 21790})
        EXPECT_NE(std::find(ids.begin(), ids.end(), used), ids.end()) << "help_ids.py misses help id " << used;
    const std::vector<int> strings = HelpStrings();
    ids.insert(ids.end(), strings.begin(), strings.end());
    for (int id : ids) {
        EXPECT_EQ(HelpPageProblem(id), "") << "help id " << id;
        std::stringstream text;
        text << std::ifstream(HelpPagePath(id)).rdbuf();
        // A page with a title of its own and something to say.
        EXPECT_NE(text.str().find("<title>"), std::string::npos) << HelpPagePath(id);
        EXPECT_NE(text.str().find("<p>"), std::string::npos) << HelpPagePath(id);
    }
}

TEST(ContextHelp, AMissingPageIsNamedNeverTheFolder)
{
    EXPECT_EQ(HelpPageProblem(0xFFFF), "This copy of the program has no help page for topic 65535.");
    // A program folder that has lost its help pages (the strings are read already).
    ASSERT_FALSE(platform::LoadString(871).empty());
    const std::string home = platform::ProgramFolder().string();
    const std::filesystem::path empty = platform::TempFolder() / "no help";
    std::filesystem::create_directories(empty);
    ::setenv("PELLWICK_HOME", empty.c_str(), 1);
    const std::string problem = HelpPageProblem(871);
    ::setenv("PELLWICK_HOME", home.c_str(), 1);
    EXPECT_EQ(problem, "The help page \"Context Help/loadmovie.htm\" is missing from the program folder " +
                           empty.string() + ".");
}
