// pellwick export run as a program: what it prints, and that a failure
// leaves the destination as it was and no temporary file behind.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../support/RunProgram.h"
#include "../support/SwfTags.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteAll(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class ExportCommand : public ::testing::Test {
protected:
    ExportCommand()
    {
        m_Folder = platform::TempFolder() / "export-command";
        fs::create_directories(m_Folder / "tmp");
        m_Out = m_Folder / "out.swf";
    }
    ~ExportCommand() override
    {
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }
    ProgramRun Export(const std::string& document, const fs::path& out, std::vector<std::string> extra = {},
                      std::vector<std::pair<std::string, std::string>> env = {})
    {
        std::vector<std::string> args{"export", document, "--swf", "-o", out.string()};
        args.insert(args.end(), extra.begin(), extra.end());
        env.emplace_back("TMPDIR", (m_Folder / "tmp").string());
        env.emplace_back("PELLWICK_HOME", PELLWICK_RESOURCE_DIR);
        return RunProgram(PELLWICK_PROGRAM, args, env);
    }
    bool TempIsEmpty() const { return fs::is_empty(m_Folder / "tmp"); }

    fs::path m_Folder, m_Out;
};

TEST_F(ExportCommand, TheExampleExportsWithItsVersionAndFrameCount)
{
    ProgramRun run = Export(PELLWICK_EXAMPLES "/hello.zev", m_Out);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("player version 6"), std::string::npos) << run.out;
    EXPECT_EQ(run.err.find("frame "), std::string::npos) << "no progress in a short run: " << run.err;
    EXPECT_TRUE(TempIsEmpty());
    const std::string bytes = ReadAll(m_Out);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes.substr(0, 3), "CWS");
}

TEST_F(ExportCommand, ProgressComesAtAShortenedInterval)
{
    ProgramRun run = Export(PELLWICK_EXAMPLES "/hello.zev", m_Out, {}, {{"PELLWICK_PROGRESS_MS", "0"}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("frame 1 of "), std::string::npos) << run.err;
}

TEST_F(ExportCommand, AFailureLeavesTheDestinationAsItWas)
{
    const std::string before = "an earlier movie";
    WriteAll(m_Out, before);

    // A document that does not open.
    ProgramRun bad = Export(PELLWICK_TEST_DATA "/document/empty.zev", m_Out);
    EXPECT_NE(bad.exitCode, 0);
    EXPECT_EQ(ReadAll(m_Out), before);

    // A document set to an ActionScript 3 player whose frame script does
    // not compile.
    ProgramRun as3 = Export(PELLWICK_TEST_DATA "/as3doc/broken9.zev", m_Out);
    EXPECT_NE(as3.exitCode, 0);
    // A failed export names no player version: nothing was written for one.
    EXPECT_EQ(as3.out.find("player version"), std::string::npos) << as3.out;
    EXPECT_NE(as3.err.find("frame 2 of the main timeline"), std::string::npos) << as3.err;
    EXPECT_EQ(ReadAll(m_Out), before);

    // A frame script past what the compilers take is refused before it is
    // parsed, which would take a hundred times its size.
    std::string script = ReadAll(PELLWICK_TEST_DATA "/window/script-frame.zev");
    const size_t code = script.find("$cdm$\n");
    ASSERT_NE(code, std::string::npos);
    std::string statements;
    for (int i = 0; statements.size() <= (5u << 20); ++i)
        statements += "var v" + std::to_string(i) + " = " + std::to_string(i) + ";\n";
    script.insert(code + 6, statements);
    WriteAll(m_Folder / "script.zev", script);
    ProgramRun tooLong = Export((m_Folder / "script.zev").string(), m_Out);
    EXPECT_NE(tooLong.exitCode, 0);
    EXPECT_NE(tooLong.err.find("The script is larger than 4 MB"), std::string::npos) << tooLong.err;
    EXPECT_EQ(ReadAll(m_Out), before);

    // A destination whose folder cannot hold it.
    WriteAll(m_Folder / "plain", "x");
    ProgramRun unwritable = Export(PELLWICK_EXAMPLES "/hello.zev", m_Folder / "plain" / "out.swf");
    EXPECT_NE(unwritable.exitCode, 0);
    EXPECT_NE(unwritable.err.find("as it was"), std::string::npos) << unwritable.err;
    EXPECT_TRUE(TempIsEmpty());
    EXPECT_EQ(ReadAll(m_Out), before);
}

TEST_F(ExportCommand, BadArgumentsAreRefused)
{
    EXPECT_EQ(RunProgram(PELLWICK_PROGRAM, {"export", "a.zev", "-o", "b.swf"}).exitCode, 2);  // no --swf
    EXPECT_EQ(RunProgram(PELLWICK_PROGRAM, {"export", "a.zev", "--swf"}).exitCode, 2);
}

}  // namespace
