/*
 * Runs the text file, clipboard and message helpers against real files in a ScratchFolder, with
 * recorders standing in for the message boxes and the clipboard. Reading puts CR LF between lines
 * whatever the file used, and writing turns each LF into CR LF, so text already in CR LF form is
 * stored with CR CR LF, which reading takes as one line end. Many outcomes are checked by the text
 * of the last message, so a recorder has to be made before the call whose message it should catch.
 */
#include "common/StandardMessages.h"
#include "common/TextFile.h"
#include "platform/Clipboard.h"
#include "platform/Messages.h"
#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <unistd.h>

namespace {

using platform::ScopedClipboardRecorder;
using platform::ScopedMessageRecorder;

// Starts from an empty string because ReadTextFile appends to what it is given. A failed read is
// noted with EXPECT, as ASSERT cannot be used in a function that returns a value.
std::string ReadBack(const ScratchFolder& folder, const std::string& bytes)
{
    auto file = folder.Write("in.txt", bytes);
    std::string content;
    EXPECT_TRUE(ReadTextFile(file.string(), content));
    return content;
}

TEST(ReadTextFile, LineEndsTabsAndByteOrderMark)
{
    struct Row {
        const char* what;
        std::string bytes;
        std::string expected;
    };
    // A line end at the end of the file adds no empty line. An empty line in the middle is kept,
    // but one at the very start disappears: CR LF, "first" reads as "first". The tab after one
    // character turns into three spaces.
    const Row rows[] = {
        {"byte-order mark", "\xEF\xBB\xBFhello\r\nworld\r\n", "hello\r\nworld"},
        {"only a byte-order mark", "\xEF\xBB\xBF", ""},
        {"tab", "a\tb\r\nc", "a   b\r\nc"},
        {"LF line ends", "a\nb\n", "a\r\nb"},
        {"CR-only line ends", "1\r2\r3\r4\r5\r6\r7", "1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7"},
        {"three CR-only lines", "a\rb\rc\r", "a\r\nb\r\nc"},
        {"a lone CR inside a line", "a\rb\r\nc", "a\r\nb\r\nc"},
        {"CR CR LF as written by WriteTextFile", "x\r\r\ny\r\n", "x\r\ny"},
        {"empty first line", "\r\nfirst\r\n\r\nthird", "first\r\n\r\nthird"},
        {"empty file", "", ""},
    };
    ScratchFolder folder;
    for (const Row& row : rows)
        EXPECT_EQ(ReadBack(folder, row.bytes), row.expected) << row.what;
}

TEST(ReadTextFile, AppendsAndKeepsLongLinesWhole)
{
    ScratchFolder folder;
    // Longer than any fixed line buffer: nothing may be cut.
    std::string longLine(100000, 'x');
    auto file = folder.Write("long.txt", "first\n" + longLine + "\nlast");
    ScopedMessageRecorder messages;
    // Text already present is kept, and the first line read goes on a line of its own after it.
    std::string content = "kept";
    ASSERT_TRUE(ReadTextFile(file.string(), content));
    EXPECT_EQ(content, "kept\r\nfirst\r\n" + longLine + "\r\nlast");
    EXPECT_TRUE(messages.shown.empty());
}

TEST(ReadTextFile, MissingFileIsReported)
{
    ScratchFolder folder;
    std::string path = (folder.Path() / "missing.txt").string();
    ScopedMessageRecorder messages;
    std::string content;
    EXPECT_FALSE(ReadTextFile(path, content));
    EXPECT_EQ(messages.LastText(), "Could not open the file " + path);
    EXPECT_EQ(messages.shown.at(0).caption, platform::AppCaption());
}

TEST(ReadTextFile, AFolderIsAFailureNotAnEmptyText)
{
    ScratchFolder folder;
    ScopedMessageRecorder messages;
    std::string content;
    // On POSIX systems a folder can often be opened for reading and fails only when it is read, so
    // a successful open does not prove that there is text to return.
    EXPECT_FALSE(ReadTextFile(folder.Path().string(), content));
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST(ReadTextFile, OpensAStoredWindowsPathWhoseCaseDiffers)
{
    ScratchFolder folder;
    auto file = folder.Write("Templates/Effect.TXT", "line");
    // Has a drive letter, backslashes and another case in both the folder and the file name, so
    // each part has to be matched to its real spelling on a file system that tells case apart.
    std::string stored = ScratchFolder::AsWindowsPath(folder.Path() / "TEMPLATES" / "effect.txt");
    std::string content;
    ASSERT_TRUE(ReadTextFile(stored, content));
    EXPECT_EQ(content, "line");
}

TEST(WriteTextFile, StoresEveryLineFeedAsCarriageReturnLineFeed)
{
    ScratchFolder folder;
    auto file = folder.Path() / "out.txt";
    ASSERT_TRUE(WriteTextFile(file.string(), "x\r\ny"));
    // The LF gains a CR although one is already before it, and the last line gets a line end of
    // its own: 4 characters become 7 bytes.
    EXPECT_EQ(ScratchFolder::Read(file), "x\r\r\ny\r\n");

    // Larger than any fixed buffer: written whole, and read back the same.
    std::string big;
    // About 20,000 lines already in CR LF form, so this also checks that the doubled CR in the
    // file is undone by reading.
    for (int i = 0; i < 20000; ++i)
        big += "line " + std::to_string(i) + "\r\n";
    big += "end";
    ScopedMessageRecorder messages;
    ASSERT_TRUE(WriteTextFile(file.string(), big));
    EXPECT_TRUE(messages.shown.empty());
    std::string content;
    ASSERT_TRUE(ReadTextFile(file.string(), content));
    EXPECT_EQ(content, big);
}

TEST(WriteTextFile, FailureIsReportedAndLeavesNoFile)
{
    ScratchFolder folder;
    std::string path = (folder.Path() / "no such folder" / "out.txt").string();
    ScopedMessageRecorder messages;
    EXPECT_FALSE(WriteTextFile(path, "text"));
    EXPECT_EQ(messages.LastText(), "Could not open the file " + path);

    // A folder in the way of the file: nothing is replaced.
    auto blocker = folder.Path() / "blocker";
    // The folder inside keeps the blocker from being empty, so it could not vanish through a plain
    // remove, and its survival shows that nothing was cleared away.
    std::filesystem::create_directories(blocker / "inside");
    EXPECT_FALSE(WriteTextFile(blocker.string(), "text"));
    EXPECT_TRUE(std::filesystem::is_directory(blocker / "inside"));
}

TEST(WriteTextFile, AReadOnlyFileIsNotReplaced)
{
    // The superuser may write to the file whatever its mode, so the refusal could not be observed.
    if (geteuid() == 0)
        GTEST_SKIP() << "running with rights that ignore file permissions";
    ScratchFolder folder;
    auto file = folder.Write("locked.txt", "old");
    // Replacing a file by renaming needs rights on its folder only, and this folder stays
    // writable. The refusal therefore has to come from the mode of the file itself.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read);
    ScopedMessageRecorder messages;
    EXPECT_FALSE(WriteTextFile(file.string(), "new"));
    EXPECT_EQ(ScratchFolder::Read(file), "old");
    EXPECT_EQ(messages.shown.size(), 1u);
}

TEST(WriteTextFile, WritesThroughASymbolicLink)
{
    ScratchFolder folder;
    auto target = folder.Write("real.txt", "old");
    auto link = folder.Path() / "link.txt";
    std::filesystem::create_symlink(target, link);
    // Replacing the file under the link's name would leave an ordinary file there and "old" in the
    // target, so the link has to be followed before writing.
    ASSERT_TRUE(WriteTextFile(link.string(), "new"));
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ScratchFolder::Read(target), "new\r\n");
}

TEST(CopyTextToClipboard, PutsPlainTextAndSaysSo)
{
    ScopedClipboardRecorder clipboard;
    ScopedMessageRecorder messages;
    // Only the address matters; it serves as the identity of the owner.
    int owner = 0;
    std::string text(50000, 'c');  // more than any fixed buffer holds
    CopyTextToClipboard(&owner, text);
    EXPECT_EQ(platform::GetClipboardText(), text);
    ASSERT_EQ(clipboard.Puts().size(), 1u);
    EXPECT_EQ(clipboard.Puts()[0].owner, &owner);
    EXPECT_EQ(clipboard.Puts()[0].format, platform::CF_TEXT);
    EXPECT_EQ(platform::GetClipboardOwner(), &owner);
    EXPECT_EQ(messages.LastText(), "Copied to Windows clipboard successfully.");
}

TEST(CopyTextToClipboard, EmptyTextDoesNothing)
{
    ScopedClipboardRecorder clipboard;
    ScopedMessageRecorder messages;
    CopyTextToClipboard(nullptr, "before");
    // Drops the success message of the first copy, so that the check below sees only what the
    // empty copy does.
    messages.shown.clear();
    CopyTextToClipboard(nullptr, "");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(platform::GetClipboardText(), "before");
}

// With a display the plain text is the desktop's: put there in UTF-8 for
// other programs, and what they put there is what the program pastes.
TEST(CopyTextToClipboard, ReachesTheDesktopClipboard)
{
    ScopedClipboardRecorder clipboard;
    ScopedMessageRecorder messages;
    std::string desktop;
    bool refuses = false;
    // The first function supplies the desktop's text and the second one takes new text, returning
    // false to refuse it. Both refer to local variables, so the previous pair must be put back
    // before the test ends.
    platform::SystemClipboard previous = platform::SetSystemClipboard(
        {[&] { return desktop; },
         [&](const std::string& text) {
             if (refuses)
                 return false;
             desktop = text;
             return true;
         }});
    // The literal is split because 'e' is a hex digit and would otherwise become part of the \xDF
    // escape.
    CopyTextToClipboard(nullptr, "Gr\xFC\xDF" "e");  // in the code page
    EXPECT_EQ(desktop, "Gr\u00FC\u00DFe");
    EXPECT_EQ(messages.LastText(), "Copied to Windows clipboard successfully.");
    // Changed behind the program's back: the paste has to ask the desktop again, not return the
    // last copy, and convert U+00E9 to the code page byte E9.
    desktop = "from another program \u00E9";
    EXPECT_EQ(platform::GetClipboardText(), "from another program \xE9");
    refuses = true;
    CopyTextToClipboard(nullptr, "lost");
    EXPECT_EQ(messages.LastText(), "Error copying text to the Clipboard.");
    platform::SetSystemClipboard(std::move(previous));
}

TEST(CopyTextToClipboard, BusyClipboardIsReportedAndLeftAlone)
{
    ScopedClipboardRecorder clipboard;
    ScopedMessageRecorder messages;
    CopyTextToClipboard(nullptr, "before");
    clipboard.SetBusy(true);
    CopyTextToClipboard(nullptr, "after");
    EXPECT_EQ(messages.LastText(), "Clipboard is not available.");
    EXPECT_EQ(platform::GetClipboardText(), "before");
    // The one put is that of "before"; the busy clipboard took no second one.
    EXPECT_EQ(clipboard.Puts().size(), 1u);
}

TEST(Clipboard, FormatsOwnersAndOpening)
{
    ScopedClipboardRecorder clipboard;
    auto format = platform::RegisterClipboardFormat("Pellwick Shapes");
    // Registered formats start at 0xC000, apart from the predefined ones such as CF_TEXT. The same
    // name gives the same number again, and 0 stands for failure.
    EXPECT_GE(format, 0xC000u);
    EXPECT_EQ(platform::RegisterClipboardFormat("Pellwick Shapes"), format);
    EXPECT_NE(platform::RegisterClipboardFormat("Other"), format);
    EXPECT_EQ(platform::RegisterClipboardFormat(""), 0u);

    // Two addresses that tell the openers apart. Data can be set only between a successful open
    // and its close.
    int a = 0, b = 0;
    EXPECT_FALSE(platform::SetClipboardData(platform::CF_TEXT, "x")) << "needs the clipboard open";
    ASSERT_TRUE(platform::OpenClipboard(&a));
    EXPECT_FALSE(platform::OpenClipboard(&b)) << "one opener at a time";
    EXPECT_TRUE(platform::EmptyClipboard());
    // The length is given because the data begins with a zero byte, which would otherwise end it
    // at once.
    EXPECT_TRUE(platform::SetClipboardData(format, std::string("\0\1", 2)));
    EXPECT_TRUE(platform::CloseClipboard());
    EXPECT_FALSE(platform::CloseClipboard());
    EXPECT_EQ(platform::GetClipboardData(format).value(), std::string("\0\1", 2));
    // Only the registered format was put after emptying, so no text is on offer.
    EXPECT_FALSE(platform::IsClipboardFormatAvailable(platform::CF_TEXT));
    EXPECT_TRUE(platform::OpenClipboard(&b));
    EXPECT_TRUE(platform::CloseClipboard());
}

TEST(StandardMessages, FileNotFoundAndRunTimeErrors)
{
    ScopedMessageRecorder messages;
    ShowFileNotFound("C:\\a.txt");
    EXPECT_EQ(messages.LastText(), "The following file was not found: C:\\a.txt");
    // Set directly before the call, since the message is made from errno and other library calls
    // in between could change it.
    errno = ENOENT;
    ShowErrnoMessage("Saving");
    EXPECT_EQ(messages.LastText(), "Saving: No such file or directory");
}

}  // namespace
