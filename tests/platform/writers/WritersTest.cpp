// Every command that writes a file treats its target the same way: a
// read-only file, a folder, a FIFO, a device and its own input are refused
// and left as they are; a link is written through.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../support/RunProgram.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string Content(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Creates or truncates the file. The temporary stream closes at the end of the statement, so a
// program started next sees the whole text.
void Put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// One command line that writes a file. The input also stands in args; it is kept apart so that a
// test can aim the output at it and compare its content.
struct Writer {
    const char* name;
    std::string program;
    // The arguments before "-o TARGET", and the input among them.
    std::vector<std::string> args;
    fs::path input;
    const char* extension;
};

class Writers : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Named after the test, so different tests run side by side do not share files; leftovers
        // of an aborted run are cleared first.
        folder = platform::TempFolder() / ("writers-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::copy_file(fs::path(PELLWICK_SOURCE_DIR) / "examples" / "hello.zev", folder / "hello.zev");
        Put(folder / "hello.as", "trace(1);\n");
        Put(folder / "square.svg",
            "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"><rect width=\"5\" height=\"5\"/></svg>");
    }
    void TearDown() override { fs::remove_all(folder); }

    // The paths are built from folder, so SetUp must have run before this is called.
    std::vector<Writer> All() const
    {
        const std::string doc = (folder / "hello.zev").string(), script = (folder / "hello.as").string(),
                          drawing = (folder / "square.svg").string();
        return {{"save", PELLWICK_PROGRAM, {"save", doc}, doc, ".zev"},
                {"render", PELLWICK_PROGRAM, {"render", doc}, doc, ".png"},
                {"export", PELLWICK_PROGRAM, {"export", doc, "--swf"}, doc, ".swf"},
                {"import", PELLWICK_PROGRAM, {"import", drawing}, drawing, ".zev"},
                {"swfscript", PELLWICK_SWFSCRIPT, {script}, script, ".swf"}};
    }

    static ProgramRun Run(const Writer& writer, const fs::path& target)
    {
        std::vector<std::string> args = writer.args;
        args.insert(args.end(), {"-o", target.string()});
        return RunProgram(writer.program, args);
    }

    fs::path folder;
};

}  // namespace

TEST_F(Writers, RefuseWhatTheyMustNotReplaceAndLeaveItAsItIs)
{
    // Named as documents, so the save gets past its own check of the name.
    Put(folder / "readonly.zev", "old");
    ::chmod((folder / "readonly.zev").c_str(), 0444);
    fs::create_directory(folder / "folder.zev");
    // An ordinary open of a FIFO for writing blocks while nobody reads it, so a command has to
    // refuse it before that or this test would hang.
    ASSERT_EQ(::mkfifo((folder / "fifo.zev").c_str(), 0600), 0);
    // A device under a document's name: writing to it would succeed and keep
    // nothing.
    fs::create_symlink("/dev/null", folder / "device.zev");
    // Five writers times five targets make 25 runs, each of which must fail with exit code 1 and
    // name its target. The first four targets are shared by the writers, so damage done by one can
    // show in the checks at the end.
    for (const Writer& writer : All()) {
        const std::string input = Content(writer.input);
        for (const fs::path& target :
             {folder / "readonly.zev", folder / "folder.zev", folder / "fifo.zev", folder / "device.zev", writer.input}) {
            SCOPED_TRACE(std::string(writer.name) + " -o " + target.filename().string());
            const ProgramRun run = Run(writer, target);
            EXPECT_EQ(run.exitCode, 1) << run.err;
            EXPECT_NE(run.err.find("cannot write " + target.string() + ": "), std::string::npos) << run.err;
        }
        EXPECT_EQ(Content(writer.input), input);
    }
    EXPECT_EQ(Content(folder / "readonly.zev"), "old");
    struct stat info {};
    ASSERT_EQ(::stat((folder / "readonly.zev").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    EXPECT_TRUE(fs::is_fifo(folder / "fifo.zev"));
    EXPECT_TRUE(fs::is_empty(folder / "folder.zev"));
}

TEST_F(Writers, WriteThroughALinkToTheFileItNames)
{
    for (const Writer& writer : All()) {
        SCOPED_TRACE(writer.name);
        const fs::path file = folder / (std::string(writer.name) + writer.extension),
                       link = folder / (std::string("link") + writer.extension);
        Put(file, "old");
        ::chmod(file.c_str(), 0600);
        // save and import share the .zev link name, export and swfscript the .swf one, and
        // create_symlink fails on an existing name.
        fs::remove(link);
        // The link holds a bare file name, which resolves against the link's own folder.
        fs::create_symlink(file.filename(), link);
        const ProgramRun run = Run(writer, link);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(fs::is_symlink(link));
        EXPECT_NE(Content(file), "old");
        // A command that swapped in a new file instead of writing to this one could lose the 0600
        // mode.
        EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    }
}

TEST_F(Writers, TheSaveBackupReplacesALinkInsteadOfWritingThroughIt)
{
    // The save keeps the target's old content in ~backup.zev beside it. A link already waits under
    // that name: following it would turn victim from "keep" into "previous".
    Put(folder / "victim", "keep");
    fs::create_symlink(folder / "victim", folder / "~backup.zev");
    const fs::path target = folder / "saved.zev";
    Put(target, "previous");
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"save", (folder / "hello.zev").string(), "-o", target.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Content(folder / "victim"), "keep");
    EXPECT_FALSE(fs::is_symlink(folder / "~backup.zev"));
    EXPECT_EQ(Content(folder / "~backup.zev"), "previous");
}
