// swfscript run on hostile scripts and settings: the right exit code and
// message, no output written, an existing output untouched and nothing left
// in the temporary folder.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/RunProgram.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

class SwfScriptTool : public ::testing::Test {
protected:
    SwfScriptTool()
    {
        m_Dir = platform::TempFolder() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::remove_all(m_Dir);
        fs::create_directories(m_Dir / "tmp");
    }

    fs::path Write(const std::string& name, const std::string& text)
    {
        const fs::path path = m_Dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }

    // Compiles `input` into "out.swf", which holds "old" before; TMPDIR is a
    // folder of the test's own unless `tmpdir` is given.
    ProgramRun Compile(const fs::path& input, std::string tmpdir = {}, std::vector<std::string> options = {})
    {
        Write("out.swf", "old");
        if (tmpdir.empty())
            tmpdir = (m_Dir / "tmp").string();
        options.insert(options.end(), {input.string(), "-o", (m_Dir / "out.swf").string()});
        return RunProgram(PELLWICK_SWFSCRIPT, options, {{"TMPDIR", tmpdir}});
    }

    std::string Output() const
    {
        std::ifstream in(m_Dir / "out.swf", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    bool TempIsEmpty() const { return fs::is_empty(m_Dir / "tmp"); }

    fs::path m_Dir;
};

TEST_F(SwfScriptTool, HostileScriptsFailWithTheirMessageAndWriteNothing)
{
    fs::create_directories(m_Dir / "folder.as");
    const fs::path fifo = m_Dir / "fifo.as";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    Write("broken.as", "x = (;\n");
    Write("cycle-b.as", "#include \"cycle-a.as\"\n");
    // Each file includes the next twice: 2^24 copies of the last one.
    for (int level = 0; level < 24; ++level) {
        const std::string next = "dag" + std::to_string(level + 1) + ".as";
        Write("dag" + std::to_string(level) + ".as", "#include \"" + next + "\"\n#include \"" + next + "\"\n");
    }
    Write("dag24.as", "trace(1);\n");
    // One limit for every script source, ActionScript 3 classes and the
    // classes they import too.
    const std::string huge(5u << 20, ' ');
    fs::create_directories(m_Dir / "as3");
    const fs::path bigClass = Write("as3/Big.as", "package {\npublic class Big {}\n}\n" + huge);
    const fs::path importer = Write("as3/Main.as", "package {\nimport flash.display.Sprite;\n"
                                                   "public class Main extends Sprite {\n"
                                                   "public function Main() { var b:Big = new Big(); }\n}\n}\n");
    const std::vector<std::string> as3{"--as3"};
    const struct {
        const char* name;
        fs::path input;
        const char* message;
        std::vector<std::string> options;
    } cases[] = {
        {"include of /dev/zero", Write("zero.as", "#include \"/dev/zero\"\ntrace(1);\n"), "not a regular file", {}},
        {"missing include", Write("missing.as", "#include \"nowhere.as\"\n"), "nowhere.as: No such file", {}},
        {"include of a folder", Write("incfolder.as", "#include \"folder.as\"\n"), "it is a folder", {}},
        {"include with errors", Write("incbroken.as", "#include \"broken.as\"\n"), "broken.as has errors", {}},
        {"cyclic include", Write("cycle-a.as", "#include \"cycle-b.as\"\ntrace(1);\n"), "includes itself", {}},
        {"includes doubling at every level", m_Dir / "dag0.as", "includes expand to more than 4096 files", {}},
        {"folder as input", m_Dir / "folder.as", "it is a folder", {}},
        {"FIFO as input", fifo, "it is not a regular file", {}},
        {"script past the size limit", Write("huge.as", huge), "larger than 4 MB", {}},
        {"class past the size limit", bigClass, "larger than 4 MB", as3},
        {"imported class past the size limit", importer, "Big.as: it is larger than 4 MB", as3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ProgramRun run = Compile(c.input, {}, c.options);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_THAT(run.err, ::testing::HasSubstr(c.message));
        // The compiler's own reports too speak as the tool, not as the window.
        EXPECT_THAT(run.err, ::testing::StartsWith("swfscript: "));
        EXPECT_EQ(Output(), "old");
        EXPECT_TRUE(TempIsEmpty());
    }
}

TEST_F(SwfScriptTool, OutputOverflowStopsAtOnceWithAScriptMessage)
{
    std::string text;
    // Each statement pushes a double and sets a variable: about 16 bytes of
    // actions, so the 3,060,000-byte buffer overflows near the end.
    for (int i = 0; i < 220000; ++i)
        text += "a=1.5;\n";
    const ProgramRun run = Compile(Write("long.as", text));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, ::testing::HasSubstr("The compiled script does not fit in the SWF output buffer"));
    EXPECT_THAT(run.err, ::testing::Not(::testing::HasSubstr("WAV")));
    EXPECT_EQ(Output(), "old");
    EXPECT_TRUE(TempIsEmpty());
}

TEST_F(SwfScriptTool, TemporaryFolderFallsBackOrSaysWhyNot)
{
    const fs::path script = Write("ok.as", "trace(1);\n");
    const fs::path plain = Write("plain-file", "");
    for (const std::string& tmpdir : {(m_Dir / "missing").string(), plain.string()}) {
        SCOPED_TRACE(tmpdir);
        const ProgramRun run = Compile(script, tmpdir);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(Output().substr(0, 3), "FWS");
    }
    // A folder that takes no new entries, even from root.
    const ProgramRun run = Compile(script, "/proc");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, ::testing::HasSubstr("no temporary folder: cannot create a folder in /proc"));
    EXPECT_EQ(Output(), "old");
}

}  // namespace
