/*
 * The cases build CPath objects from Windows-style text and check how it is split, put together,
 * resolved against a folder and parsed into arguments; the MapPath cases then check which file on
 * disk such a path leads to. The splitting, resolving and argument cases work on text alone, while
 * the file time and MapPath cases create real files. Cases that depend on a code page set it
 * before they build or map a path, because it decides which bytes belong together as one
 * character.
 */
#include "common/Path.h"
#include "platform/CodePage.h"
#include "platform/FileSystem.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// One row of the splitting table: the path given, then what each getter must return for it.
struct Parts {
    const char* path;
    const char* drive;
    // Keeps its leading and closing separators, with slashes turned into backslashes. For a
    // network path it starts with the server and share.
    const char* dir;
    // Runs up to the last dot, so "archive.tar.gz" has the title "archive.tar".
    const char* title;
    const char* extension;  // GetExtension
    // The drive and folder without the closing separator; empty for a bare file name.
    const char* location;
    // The folder names in the order GetDir(i) gives them. Its size is also the expected
    // GetDirCount.
    std::vector<std::string> dirs;
    // Needs a folder part that does not begin with a separator: "images/a.png" counts as relative,
    // a bare "a.txt" does not.
    bool relative;
    // True for the rows with a drive letter. A path from the root without a drive is not local.
    bool local;
};

TEST(CPath, SplitsWindowsPaths)
{
    // The less obvious rows: quotes around a path are removed, and the dot in the folder "a.b"
    // does not give "file" an extension.
    const Parts rows[] = {
        {"C:\\Web\\index.html", "C:", "\\Web\\", "index", ".html", "C:\\Web", {"Web"}, false, true},
        {"images/a.png", "", "images\\", "a", ".png", "images", {"images"}, true, false},
        {"\\\\server\\share\\dir\\a.txt", "", "\\\\server\\share\\dir\\", "a", ".txt", "\\\\server\\share\\dir",
         {"server", "share", "dir"}, false, false},
        {"a.txt", "", "", "a", ".txt", "", {}, false, false},
        {"archive.tar.gz", "", "", "archive.tar", ".gz", "", {}, false, false},
        {"README", "", "", "README", "", "", {}, false, false},
        {"\"C:\\My Files\\a b.txt\"", "C:", "\\My Files\\", "a b", ".txt", "C:\\My Files", {"My Files"}, false, true},
        {"\\Web\\img\\a.png", "", "\\Web\\img\\", "a", ".png", "\\Web\\img", {"Web", "img"}, false, false},
        {"C:\\a.b\\file", "C:", "\\a.b\\", "file", "", "C:\\a.b", {"a.b"}, false, true},
    };
    for (const Parts& row : rows) {
        SCOPED_TRACE(row.path);
        CPath path(row.path);
        EXPECT_EQ(path.GetDrive(), row.drive);
        EXPECT_EQ(path.GetDir(), row.dir);
        EXPECT_EQ(path.GetFileTitle(), row.title);
        EXPECT_EQ(path.GetExtension(), row.extension);
        EXPECT_EQ(path.GetLocation(), row.location);
        EXPECT_EQ(path.IsRelativePath(), row.relative);
        EXPECT_EQ(path.IsLocalPath(), row.local);
        // A wrong count ends the test here, because comparing the names one by one would then tell
        // nothing.
        ASSERT_EQ(path.GetDirCount(), static_cast<int>(row.dirs.size()));
        for (std::size_t i = 0; i < row.dirs.size(); ++i)
            EXPECT_EQ(path.GetDir(static_cast<int>(i)), row.dirs[i]);
        // The index just past the last folder gives empty text.
        EXPECT_EQ(path.GetDir(static_cast<int>(row.dirs.size())), "");
    }
}

TEST(CPath, WholePathFolderFormAndNames)
{
    // The closing blank stays in the path and the file name, but GetExtName returns the extension
    // without its dot and without that blank.
    CPath path("C:/Projects/Web/site.HTML ");
    EXPECT_EQ(path.GetPath(), "C:\\Projects\\Web\\site.HTML ");
    EXPECT_EQ(path.GetExtName(), "HTML");
    EXPECT_EQ(path.GetFileName(), "site.HTML ");
    EXPECT_EQ(path.GetPath(false, true), "C:/Projects/Web/site.HTML ");
    EXPECT_EQ(std::string(static_cast<const char*>(path)), "C:\\Projects\\Web\\site.HTML ");

    // The second argument marks the text as a folder. Without it "Web" would be taken for a file
    // name and the folder would end at "Projects".
    CPath folder("C:\\Projects\\Web", true);
    EXPECT_EQ(folder.GetDir(), "\\Projects\\Web\\");
    EXPECT_FALSE(folder.HasFileName());
    EXPECT_EQ(folder.GetExtension(), "");

    // A new path replaces every part of the old one, even when it is empty.
    path = "";
    EXPECT_EQ(path.GetPath(), "");
    EXPECT_EQ(path.GetDrive(), "");

    EXPECT_EQ(AddTrailingSeparator("a"), "a\\");
    EXPECT_EQ(AddTrailingSeparator("a", true), "a/");
    // A slash already closes the path, so no backslash is added. Empty text stays empty too: a
    // lone separator would turn it into the root.
    EXPECT_EQ(AddTrailingSeparator("a/"), "a/");
    EXPECT_EQ(AddTrailingSeparator(""), "");
    EXPECT_EQ(RemoveTrailingSeparator("a\\"), "a");
    EXPECT_EQ(GetFileTitleOf("C:\\x\\movie.zev"), "movie");
}

TEST(CPath, DoubleByteNamesEndingInABackslashByte)
{
    // In code page 932 the byte 0x95 leads a two-byte character, so the 0x5C after it is no
    // separator. Read byte by byte, the folder name would be cut in two.
    platform::ScopedCodePage japanese(932);
    // The kanji 0x95 0x5C ends in the byte of "\".
    CPath path("C:\\\x95\x5c\\a.txt");
    EXPECT_EQ(path.GetDir(), "\\\x95\x5c\\");
    EXPECT_EQ(path.GetDir(0), "\x95\x5c");
    // The text ends in a 0x5C byte, yet still gets a separator, as that byte is half of the
    // character.
    EXPECT_EQ(AddTrailingSeparator("\x95\x5c"), "\x95\x5c\\");
    CPath name("\x95\x5c");
    EXPECT_EQ(name.GetFileTitle(), "\x95\x5c");
}

TEST(CPath, RelativeAndAbsoluteForms)
{
    // Both tables use this row. "from" is the base folder and "relative" the expected result,
    // which in the second table is an absolute path.
    struct Row {
        const char* path;
        const char* from;
        const char* relative;
    };
    // From C:\Other\Deep only the drive is shared, so two "..\" climb out of Deep and Other before
    // Web\a.png follows. Names are compared without regard to case. Another drive or server, or a
    // path with no root of its own, gives empty text.
    const Row relatives[] = {
        {"C:\\Web\\img\\a.png", "C:\\Web", "img\\a.png"},
        {"C:\\Web\\img\\a.png", "c:\\web\\", "img\\a.png"},
        {"C:\\Web\\a.png", "C:\\Other\\Deep", "..\\..\\Web\\a.png"},
        {"C:\\Web\\a.png", "D:\\Web", ""},
        {"img\\a.png", "C:\\Web", ""},
        {"\\\\srv\\share\\a.png", "\\\\srv\\share\\x", "..\\a.png"},
        {"\\\\srv\\share\\a.png", "\\\\SRV\\Share", "a.png"},
        {"\\\\srv\\share\\a.png", "\\\\other\\share", ""},
    };
    for (const Row& row : relatives)
        EXPECT_EQ(CPath(row.path).GetRelativePath(row.from), row.relative) << row.path << " from " << row.from;

    // Extra ".." steps stop at the root: three of them from C:\x still give C:\a.txt. On a network
    // path the server and share are the root and are not climbed out of. A path that is already
    // absolute, or an empty base, gives empty text.
    const Row absolutes[] = {
        {"..\\b.txt", "C:\\x\\y", "C:\\x\\b.txt"},
        {"img\\.\\a.png", "C:\\Web\\", "C:\\Web\\img\\a.png"},
        {"a.txt", "C:\\Web", "C:\\Web\\a.txt"},
        {"..\\..\\..\\a.txt", "C:\\x", "C:\\a.txt"},
        {"..\\..\\a.txt", "\\\\srv\\share\\x", "\\\\srv\\share\\a.txt"},
        {"C:\\abs.txt", "C:\\Web", ""},
        {"a.txt", "", ""},
    };
    for (const Row& row : absolutes)
        EXPECT_EQ(CPath(row.path).GetAbsolutePath(row.from), row.relative) << row.path << " against " << row.from;

    // A document in a folder deeper than the documents' system allows still
    // finds its files; past what this system opens, nothing.
    const std::string deep(300, 'd');
    // 300 letters exceed the 260 characters of MAX_PATH on Windows and still resolve. The second
    // base reaches kMaxSystemPath with its folder name alone, so the drive and file name take it
    // over the limit.
    EXPECT_EQ(CPath("a.txt").GetAbsolutePath("C:\\" + deep), "C:\\" + deep + "\\a.txt");
    EXPECT_EQ(CPath("a.txt").GetAbsolutePath("C:\\" + std::string(kMaxSystemPath, 'd')), "")
        << "longer than this system's path limit";
}

TEST(CPath, Arguments)
{
    // The third argument asks for the rest of the text to be split into arguments. A word with a
    // flag sign takes the next word as its value unless that has a sign too: "/x 1" is one
    // argument, "/y" stays without a value because "-File" follows, and "plain" is a value without
    // a flag.
    CPath command("\"C:\\Program Files\\tool.exe\" /x 1 /y -File \"C:\\a b\\c.txt\" plain", false, true);
    EXPECT_EQ(command.GetPath(), "C:\\Program Files\\tool.exe");
    ASSERT_EQ(command.GetArgCount(), 4);
    EXPECT_EQ(command.GetArgument(0, true), "x");
    EXPECT_EQ(command.GetArgument(0), "1");
    EXPECT_EQ(command.GetArgument(1, true), "y");
    EXPECT_EQ(command.GetArgument(1), "");
    EXPECT_EQ(command.GetArgument(2, true), "File");
    EXPECT_EQ(command.GetArgument(2), "C:\\a b\\c.txt");
    EXPECT_EQ(command.GetArgument(3, true), "");
    EXPECT_EQ(command.GetArgument(3), "plain");
    EXPECT_EQ(command.GetArgument(4), "");
    // The search ignores case and, as "-OUT" finding "/out" shows below, which sign is used. Empty
    // text finds nothing, although argument 3 has an empty flag.
    EXPECT_EQ(command.FindArgument("-FILE"), 2);
    EXPECT_EQ(command.FindArgument("/z"), -1);
    EXPECT_EQ(command.FindArgument(""), -1);

    CPath out("a.exe", false, false);
    out.SetArguments("/out x");
    EXPECT_EQ(out.FindArgument("-OUT"), 0);
    // The flag is already there, so its value "x" is replaced in place; "-q" is new and goes to
    // the end. A value with a blank is written in quotes, so that it reads back as one word.
    out.AddSetArgument("/out", "a b");
    out.AddSetArgument("-q", "");
    EXPECT_EQ(out.GetArgument(), " /out \"a b\" -q");
    EXPECT_EQ(out.GetPath(true), "a.exe /out \"a b\" -q");
    out.RemoveArgument(0);
    EXPECT_EQ(out.GetArgument(), " -q");

    // Removing from arguments still only held as text removes one, not all.
    CPath text("a.exe /a 1 /b 2", false, true);
    EXPECT_EQ(text.GetPath(true), "a.exe /a 1 /b 2");
    text.RemoveArgument(0);
    EXPECT_EQ(text.GetArgument(), " /b 2");

    CPath values("x.exe a b", false, true);
    // Words without a sign are an argument each; "b" does not become the value of "a".
    ASSERT_EQ(values.GetArgCount(), 2);
    EXPECT_EQ(values.GetArgument(1), "b");
    // Text before a quote in the same word is dropped; a value with a blank
    // and no flag is written back quoted.
    CPath quoted("x.exe /in pre\"a b\" /v", false, true);
    ASSERT_EQ(quoted.GetArgCount(), 2);
    EXPECT_EQ(quoted.GetArgument(0, true), "in");
    EXPECT_EQ(quoted.GetArgument(0), "a b");
    EXPECT_EQ(quoted.GetArgument(1, true), "v");
    CPath::CArgument bare;
    bare.m_sValue = "a b";
    EXPECT_EQ(bare.GetString(), " \"a b\"");
    CPath blanks("x.exe    ", false, true);
    EXPECT_EQ(blanks.GetArgCount(), 0);

    CPath::CArgument arg;
    // The first sign is kept as the flag character, and the second is dropped from the name.
    arg.SetFlag("-/name");
    EXPECT_EQ(arg.m_cFlag, '-');
    EXPECT_EQ(arg.m_sFlag, "name");
}

TEST(CPath, TheProgramsOwnFileAndCommandLine)
{
    // These checks hold only while the test program is built under the name common_tests.
    CPath program(CPath::ProgramFile);
    EXPECT_EQ(program.GetFileTitle(), "common_tests");
    EXPECT_TRUE(program.FileExists());
    CPath command(CPath::CommandLine);
    EXPECT_EQ(command.GetFileTitle(), "common_tests");
    // 7 stands for neither of the two kinds above and leaves the path empty.
    EXPECT_TRUE(CPath(7).GetPath().empty());
}

// A file time before 1900 is no time. tmpfs keeps such times; where there is
// none to keep it, the case cannot be made.
TEST(CPath, AFileTimeBefore1900GivesTimeZero)
{
    // The process id keeps test programs running at the same time from sharing the file.
    const fs::path file = "/dev/shm/pellwick-common-old-" + std::to_string(::getpid());
    std::error_code ec;
    // The temporary stream creates the file and closes it within the condition, before its times
    // are set.
    if (!std::ofstream(file).good())
        GTEST_SKIP() << "no /dev/shm";
    // 120 years with 29 leap days are 43829 days; times 86400 seconds that is 3786825600 before
    // 1970.
    const std::time_t old1850 = -3786825600;  // 1850-01-01
    const timespec times[2] = {{old1850, 0}, {old1850, 0}};
    ::utimensat(AT_FDCWD, file.c_str(), times, 0);
    struct stat st {};
    ::stat(file.c_str(), &st);
    if (st.st_mtime != old1850) {
        fs::remove(file, ec);
        GTEST_SKIP() << "this file system clamps old times";
    }
    CPath path(ScratchFolder::AsWindowsPath(file));
    // Starting from 1 shows that the zeros below were written by the calls, which still report
    // success.
    std::time_t written = 1, accessed = 1;
    EXPECT_TRUE(path.GetFileTime(written, 2));
    EXPECT_TRUE(path.GetFileTime(accessed, 1));
    fs::remove(file, ec);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(accessed, 0);
}

TEST(CPath, NetworkServerAsDriveLabel)
{
    CPath network("\\\\server\\share\\dir\\a.txt");
    // A network path has no drive, so its server name serves as the label; a relative path has
    // neither.
    EXPECT_EQ(network.GetDriveLabel(true), "server");
    EXPECT_EQ(CPath("images\\a.png").GetDriveLabel(true), "");
}

TEST(MapPath, DriveLettersSeparatorsAndCase)
{
    ScratchFolder folder;
    auto file = folder.Write("Media/Sounds/Click.WAV", "RIFF");
    const fs::path root = folder.Path();

    EXPECT_EQ(platform::MapPath(ScratchFolder::AsWindowsPath(file)), file);
    // substr(2) cuts off the drive letter and its colon, so the two paths differ in the letter
    // alone.
    EXPECT_EQ(platform::MapPath("d:" + ScratchFolder::AsWindowsPath(file).substr(2)), file) << "any drive letter";
    EXPECT_EQ(platform::MapPath(ScratchFolder::AsWindowsPath(root / "MEDIA" / "sounds" / "click.wav")), file);
    // A missing name keeps its spelling after the folders found.
    EXPECT_EQ(platform::MapPath(ScratchFolder::AsWindowsPath(root / "media" / "New.wav")),
              root / "Media" / "New.wav");
    EXPECT_EQ(platform::MapPath(ScratchFolder::AsWindowsPath(root / "missing" / "SOUNDS")),
              root / "missing" / "SOUNDS");
    EXPECT_EQ(platform::MapPath(""), fs::path());
}

TEST(MapPath, RelativePathsAndCodePageNames)
{
    ScratchFolder folder;
    auto file = folder.Write("Caf\xc3\xa9/A.txt", "x");  // UTF-8 on disk
    std::error_code ec;
    auto previous = fs::current_path();
    // The current folder belongs to the whole process. The relative lookups are made while it is
    // changed, and their results are checked after it is put back.
    fs::current_path(folder.Path());
    platform::ScopedCodePage western(1252);
    // Finding the folder takes a change of encoding and of case: the single byte 0xC9 is the
    // capital of the letter stored on disk as 0xC3 0xA9.
    fs::path mapped = platform::MapPath("CAF\xc9\\a.TXT");  // "CAFÉ" in code page 1252
    // These are the bytes on disk, which code page 1252 would read as two other characters. The
    // name must be found by its raw bytes as well.
    fs::path rawUtf8 = platform::MapPath("Caf\xc3\xa9\\A.txt");
    // A file still to be made in a folder this file system named.
    fs::path rawNew = platform::MapPath("Caf\xc3\xa9\\New.txt");
    // The result takes its case from the disk but stays in the code page, with 0xE9 for the
    // accented letter, and a relative path stays relative.
    std::string relativeLong = CPath("caf\xe9\\a.txt").GetLongPath();
    fs::current_path(previous);
    EXPECT_EQ(relativeLong, "Caf\xe9\\A.txt");
    EXPECT_EQ(mapped, fs::path("Caf\xc3\xa9/A.txt"));
    EXPECT_EQ(rawUtf8, fs::path("Caf\xc3\xa9/A.txt"));
    EXPECT_EQ(rawNew, fs::path("Caf\xc3\xa9/New.txt"));

    CPath stored(ScratchFolder::AsWindowsPath(folder.Path()) + "\\caf\xe9\\a.txt");
    EXPECT_TRUE(stored.FileExists());
    std::uint64_t size = 0;
    ASSERT_TRUE(stored.GetFileSize(size));
    EXPECT_EQ(size, 1u);
    EXPECT_EQ(stored.GetLongPath(), ScratchFolder::AsWindowsPath(folder.Path()) + "\\Caf\xe9\\A.txt");
    EXPECT_TRUE(stored.LocationExists());
    std::time_t written = 0;
    EXPECT_TRUE(stored.GetFileTime(written));
    EXPECT_GT(written, 0);

    // Unlike MapPath, which keeps the spelling of names it does not find, GetLongPath gives empty
    // text when the file is missing.
    CPath missing(ScratchFolder::AsWindowsPath(folder.Path()) + "\\nothing\\a.txt");
    EXPECT_FALSE(missing.FileExists());
    EXPECT_EQ(missing.GetLongPath(), "");
    EXPECT_FALSE(missing.GetFileSize(size));
}

}  // namespace
