// The rules for files the program reads and writes: every reader takes only a
// regular file of bounded size and never waits on a FIFO; every writer
// refuses what it must not replace; settings without a home stay private.
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/Profile.h"
#include "platform/RegistryStore.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace platform;

namespace {

std::string Content(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Put(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

// A folder of the test's own holding files no reader may take whole.
class FileRulesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = TempFolder() / ("file-rules-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(folder);
        fs::create_directories(folder / "folder");
        ASSERT_EQ(::mkfifo((folder / "fifo").c_str(), 0600), 0);
        fs::create_symlink("/dev/zero", folder / "zero");
        // A sparse file of 2 GB costs nothing on disk.
        std::ofstream(folder / "big").close();
        fs::resize_file(folder / "big", uintmax_t{2} << 30);
    }
    void TearDown() override { fs::remove_all(folder); }

    // The FIFO, the endless device and the huge file.
    std::vector<fs::path> Hostile() const { return {folder / "fifo", folder / "zero", folder / "big"}; }

    fs::path folder;
};

}  // namespace

TEST_F(FileRulesTest, ReadersTakeOnlyBoundedRegularFiles)
{
    struct Case {
        fs::path file;
        int error;
        const char* problem;
    };
    for (const Case& c : {Case{folder / "fifo", EINVAL, "it is not a regular file"},
                          Case{folder / "zero", EINVAL, "it is not a regular file"},
                          Case{folder / "big", EFBIG, "it is larger than 64 MB"},
                          Case{folder / "folder", EISDIR, "it is a folder, not a file"}}) {
        SCOPED_TRACE(c.file.string());
        std::string bytes, problem;
        int error = 0;
        EXPECT_FALSE(ReadWholeFile(c.file, bytes, &error));
        EXPECT_EQ(error, c.error);
        EXPECT_FALSE(ReadRegularFile(c.file, bytes, kMaxWholeFile, problem));
        EXPECT_EQ(problem, c.problem);
        EXPECT_EQ(OpenRegularFile(c.file, kMaxWholeFile, problem), nullptr);
        EXPECT_EQ(problem, c.problem);
    }
    Put(folder / "plain", "text");
    std::string bytes, problem;
    ASSERT_TRUE(ReadWholeFile(folder / "plain", bytes));
    EXPECT_EQ(bytes, "text");
    std::FILE* stream = OpenRegularFile(folder / "plain", 4, problem);
    ASSERT_NE(stream, nullptr) << problem;
    char got[8] = {};
    EXPECT_EQ(std::fread(got, 1, sizeof got, stream), 4u);
    std::fclose(stream);
    EXPECT_EQ(OpenRegularFile(folder / "plain", 3, problem), nullptr);
    EXPECT_EQ(problem, "it is larger than 3 bytes");
}

TEST_F(FileRulesTest, SettingsInHostileFilesAreReportedOnceAndNeverWrittenOver)
{
    for (const fs::path& file : Hostile()) {
        SCOPED_TRACE(file.string());
        ScopedMessageRecorder messages;
        {
            RegistryStore store(file);
            const RegistryStore::KeyPath key{"HKEY_CURRENT_USER", "Software", "Pellwick"};
            EXPECT_FALSE(store.KeyExists(key));
            bool created = false;
            // The change is kept for the process, never written over the file.
            EXPECT_EQ(store.CreateKey(key, &created), ERROR_WRITE_FAULT);
            EXPECT_TRUE(store.KeyExists(key));
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].text.find(file.string()), std::string::npos) << messages.shown[0].text;

        char value[16];
        EXPECT_EQ(GetPrivateProfileString("Settings", "Name", "none", value, sizeof value, file.c_str()), 4u);
        EXPECT_STREQ(value, "none");
        EXPECT_FALSE(WritePrivateProfileString("Settings", "Name", "x", file.c_str()));
        EXPECT_EQ(GetPrivateProfileInt("Settings", "Name", 3, file.c_str()), 3u);
        ASSERT_EQ(messages.shown.size(), 2u);
        EXPECT_NE(messages.shown[1].text.find(file.string()), std::string::npos) << messages.shown[1].text;
    }
    EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
    EXPECT_TRUE(fs::is_symlink(folder / "zero"));
    EXPECT_EQ(fs::file_size(folder / "big"), uintmax_t{2} << 30);
}

TEST_F(FileRulesTest, EveryOutputFollowsOneRule)
{
    Put(folder / "input", "input");
    Put(folder / "plain", "plain");
    Put(folder / "readonly", "readonly");
    fs::permissions(folder / "readonly", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_symlink("plain", folder / "link");
    fs::create_symlink("input", folder / "link-to-input");
    fs::create_hard_link(folder / "input", folder / "hard-input");
    fs::create_symlink("missing", folder / "dangling");
    struct Case {
        fs::path target;
        const char* problem;
    };
    const std::vector<fs::path> inputs{folder / "input"};
    for (const Case& c : {Case{folder / "plain", ""}, Case{folder / "new", ""}, Case{folder / "link", ""},
                          Case{folder / "folder", "it is a folder, not a file"},
                          Case{folder / "fifo", "it is not a regular file"},
                          Case{"/dev/null", "it is not a regular file"},
                          Case{folder / "zero", "it is not a regular file"},
                          Case{folder / "readonly", "it is read-only"},
                          Case{folder / "input", "it is the input file"},
                          Case{folder / "link-to-input", "it is the input file"},
                          Case{folder / "hard-input", "it is the input file"},
                          Case{folder / "dangling", "it is a link to a file that does not exist"}}) {
        SCOPED_TRACE(c.target.string());
        EXPECT_EQ(OutputProblem(c.target, inputs), c.problem);
        if (!*c.problem || std::string(c.problem) == "it is the input file")
            continue;
        // The file writer itself refuses the same targets and leaves them be.
        ReplacingFile file;
        EXPECT_FALSE(file.Open(c.target));
        EXPECT_EQ(file.Problem(), c.problem);
    }
    EXPECT_TRUE(fs::is_fifo(folder / "fifo"));
    EXPECT_TRUE(fs::is_character_file("/dev/null"));
    EXPECT_TRUE(fs::is_symlink(folder / "dangling"));
    EXPECT_EQ(WriteWholeFile(folder / "readonly", "changed"), WriteFailure::Create);
    EXPECT_EQ(Content(folder / "readonly"), "readonly");

    // A link is written through: the file it names changes, the link stays.
    EXPECT_EQ(WriteWholeFile(folder / "link", "through"), WriteFailure::None);
    EXPECT_TRUE(fs::is_symlink(folder / "link"));
    EXPECT_EQ(Content(folder / "plain"), "through");
}

TEST_F(FileRulesTest, ALinkPlantedInASharedFolderIsNotWrittenThrough)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to give a link to another user";
    const fs::path shared = folder / "shared";
    fs::create_directory(shared);
    ::chmod(shared.c_str(), 01777);
    Put(folder / "mine", "mine");
    fs::create_symlink(folder / "mine", shared / "out.png");
    ASSERT_EQ(::lchown((shared / "out.png").c_str(), 4321, 4321), 0);
    EXPECT_EQ(OutputProblem(shared / "out.png"), "it is a link in a shared folder, made by someone else");
    EXPECT_EQ(WriteWholeFile(shared / "out.png", "x"), WriteFailure::Create);
    EXPECT_EQ(Content(folder / "mine"), "mine");
}

TEST_F(FileRulesTest, ABackupReplacesALinkOfItsNameAndKeepsTheModeOfItsSource)
{
    Put(folder / "doc.zev", "document");
    fs::permissions(folder / "doc.zev", fs::perms::owner_read | fs::perms::owner_write);
    Put(folder / "victim", "keep");
    fs::create_symlink(folder / "victim", folder / "~backup.zev");
    std::string problem;
    ASSERT_TRUE(CopyFileReplacingName(folder / "doc.zev", folder / "~backup.zev", 1 << 20, problem)) << problem;
    EXPECT_EQ(Content(folder / "victim"), "keep");
    EXPECT_FALSE(fs::is_symlink(folder / "~backup.zev"));
    EXPECT_EQ(Content(folder / "~backup.zev"), "document");
    EXPECT_EQ(fs::status(folder / "~backup.zev").permissions(), fs::perms::owner_read | fs::perms::owner_write);
    // A source no reader may take is not copied.
    EXPECT_FALSE(CopyFileReplacingName(folder / "fifo", folder / "~backup.zev", 1 << 20, problem));
    EXPECT_EQ(Content(folder / "~backup.zev"), "document");
}

// The backup of a document that a save is about to replace by a rename takes
// the file itself under its name: the bytes stay once the name is replaced,
// a link of the backup's name is replaced, and a file with a second name,
// which could be written in place through it, is copied instead.
TEST_F(FileRulesTest, AKeptBackupHoldsThePreviousBytesOnceTheDocumentIsReplaced)
{
    struct Case {
        const char* name;
        bool secondName;  // the document has another hard link
        bool linkAtBackup;  // "~backup.zev" is a link to another file
    };
    for (const Case& c : {Case{"alone", false, false}, Case{"over a link", false, true},
                          Case{"with a second name", true, false}}) {
        SCOPED_TRACE(c.name);
        const fs::path doc = folder / "doc.zev", backup = folder / "~backup.zev", other = folder / "other.zev";
        for (const fs::path& file : {doc, backup, other, folder / "victim"})
            fs::remove(file);
        Put(doc, "document");
        fs::permissions(doc, fs::perms::owner_read | fs::perms::owner_write);
        if (c.secondName)
            fs::create_hard_link(doc, other);
        if (c.linkAtBackup) {
            Put(folder / "victim", "keep");
            fs::create_symlink(folder / "victim", backup);
        }
        std::string problem = "stale";
        ASSERT_TRUE(KeepFileReplacingName(doc, backup, 1 << 20, problem)) << problem;
        EXPECT_EQ(problem, "");
        // The save: a new file renamed over the document's name.
        ASSERT_EQ(WriteWholeFile(doc, "saved"), WriteFailure::None);
        if (c.secondName) {
            std::ofstream(other, std::ios::binary | std::ios::trunc) << "changed in place";
            EXPECT_EQ(fs::hard_link_count(backup), 1u);
        }
        EXPECT_EQ(Content(doc), "saved");
        EXPECT_EQ(Content(backup), "document");
        EXPECT_FALSE(fs::is_symlink(backup));
        EXPECT_EQ(fs::status(backup).permissions(), fs::perms::owner_read | fs::perms::owner_write);
        if (c.linkAtBackup) {
            EXPECT_EQ(Content(folder / "victim"), "keep");
        }
        // No temporary name is left beside them.
        for (const auto& entry : fs::directory_iterator(folder))
            EXPECT_NE(entry.path().filename().string().front(), '.') << entry.path();
    }
    // A backup of itself keeps the file and leaves nothing beside it.
    std::string problem;
    ASSERT_TRUE(KeepFileReplacingName(folder / "~backup.zev", folder / "~backup.zev", 1 << 20, problem)) << problem;
    EXPECT_EQ(Content(folder / "~backup.zev"), "document");
    // What the copy refuses is refused: a source no reader may take, a
    // folder of the backup's name.
    EXPECT_FALSE(KeepFileReplacingName(folder / "fifo", folder / "~backup.zev", 1 << 20, problem));
    fs::create_directory(folder / "taken");
    EXPECT_FALSE(KeepFileReplacingName(folder / "doc.zev", folder / "taken", 1 << 20, problem));
    EXPECT_EQ(Content(folder / "~backup.zev"), "document");
}

// A set of files written together: the one named goes through its link;
// every other replaces a link of its name, dangling ones too, and one that
// would reach a folder through a link stops the set before anything moves.
TEST_F(FileRulesTest, AStagedSetWritesThroughTheNamedLinkOnly)
{
    const fs::path out = folder / "out", outside = folder / "outside";
    fs::create_directories(out);
    fs::create_directories(outside / "js");
    for (const char* name : {"page.html", "page.js"}) {
        Put(outside / name, "kept");
        fs::create_symlink(outside / name, out / name);
    }
    fs::create_symlink(outside / "gone.js", out / "gone.js");
    {
        StagedFiles staged(out, {out / "page.html"});
        ASSERT_TRUE(staged.Ok()) << staged.Problem();
        for (const char* name : {"page.html", "page.js", "gone.js"})
            EXPECT_EQ(WriteWholeFile(out / name, name), WriteFailure::None) << name;
        ASSERT_TRUE(staged.Commit()) << staged.Problem();
    }
    EXPECT_EQ(Content(outside / "page.html"), "page.html");
    EXPECT_TRUE(fs::is_symlink(out / "page.html"));
    EXPECT_EQ(Content(outside / "page.js"), "kept");
    for (const char* name : {"page.js", "gone.js"}) {
        EXPECT_FALSE(fs::is_symlink(out / name)) << name;
        EXPECT_EQ(Content(out / name), name);
    }
    EXPECT_FALSE(fs::exists(outside / "gone.js"));

    fs::create_directory_symlink(outside / "js", out / "js");
    StagedFiles staged(out, {out / "page.html"});
    EXPECT_EQ(WriteWholeFile(out / "page.html", "new"), WriteFailure::None);
    EXPECT_EQ(WriteWholeFile(out / "js" / "runtime.js", "runtime"), WriteFailure::None);
    EXPECT_FALSE(staged.Commit());
    EXPECT_NE(staged.Problem().find("is a link"), std::string::npos) << staged.Problem();
    EXPECT_FALSE(fs::exists(outside / "js" / "runtime.js"));
    EXPECT_EQ(Content(outside / "page.html"), "page.html");
}

TEST(Folders, WithoutAHomeSettingsAndDataStayInTheProcessFolder)
{
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
    for (const char* name : {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"}) {
        const char* value = std::getenv(name);
        saved.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
        ::unsetenv(name);
    }
    const fs::path config = ConfigFolder(), data = AppDataFolder();
    for (const auto& [name, value] : saved)
        if (value)
            ::setenv(name, value->c_str(), 1);
    const std::string own = TempFolder().string() + "/";
    EXPECT_EQ(config.string().rfind(own, 0), 0u) << config;
    EXPECT_EQ(data.string().rfind(own, 0), 0u) << data;
    EXPECT_NE(config, data);
}
