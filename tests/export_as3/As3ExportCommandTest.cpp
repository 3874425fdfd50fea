// pellwick export of documents set to player 8 and 9: the version it
// prints, the ActionScript 3 movie, a frame-script error that writes
// nothing, and a player-8 movie that keeps the bytes it had before the
// ActionScript 3 export existed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "../support/RunProgram.h"
#include "../support/SwfTags.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = fs::path(PELLWICK_TEST_DATA) / "as3doc";

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class As3ExportCommand : public ::testing::Test {
protected:
    As3ExportCommand()
    {
        m_Folder = platform::TempFolder() / "as3-export-command";
        fs::create_directories(m_Folder / "tmp");
    }
    ~As3ExportCommand() override
    {
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }
    ProgramRun Export(const std::string& document, const fs::path& out)
    {
        return RunProgram(PELLWICK_PROGRAM, {"export", (kFixtures / document).string(), "--swf", "-o", out.string()},
                          {{"TMPDIR", (m_Folder / "tmp").string()}, {"PELLWICK_HOME", PELLWICK_RESOURCE_DIR}});
    }
    fs::path m_Folder;
};

// The same timeline (frame scripts, a named clip, a button, a text field)
// saved for player 8 and for player 9.
TEST_F(As3ExportCommand, EachKindOfDocumentExportsByItsPlayerSetting)
{
    const fs::path as2 = m_Folder / "timeline8.swf";
    ProgramRun run = Export("timeline8.zev", as2);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "player version 8\n");
    // Written by the export as it stood before ActionScript 3 documents.
    EXPECT_EQ(ReadAll(as2), ReadAll(kFixtures / "timeline8.swf"));

    const fs::path as3 = m_Folder / "timeline9.swf";
    run = Export("timeline9.zev", as3);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out.rfind("player version 9", 0), 0u) << run.out;
    swf_read::Movie movie = swf_read::ReadMovie(as3);
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(movie.version, 9);
    EXPECT_EQ(swf_read::Count(movie.tags, 82), 1);  // DoABC
    EXPECT_EQ(swf_read::Count(movie.tags, 12), 0);  // DoAction
    EXPECT_TRUE(fs::is_empty(m_Folder / "tmp"));
}

TEST_F(As3ExportCommand, AFrameScriptErrorNamesItsPlaceAndWritesNothing)
{
    const fs::path out = m_Folder / "broken.swf";
    ProgramRun run = Export("broken9.zev", out);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.err.find("frame 2 of the main timeline: Line 2: var ="), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(out));
    EXPECT_TRUE(fs::is_empty(m_Folder / "tmp"));
}

}  // namespace
