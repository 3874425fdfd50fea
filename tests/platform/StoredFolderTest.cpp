/*
 * Checks the conversions between file system paths, in UTF-8 with forward slashes, and the stored
 * form with backslashes and code page 1252 letters. StoredFolderOf and StoredPathOf lead to the
 * stored form, MapPath leads back, and ShownPathOf and PathText give text for display. A stored
 * folder ends in a backslash, while a stored path drops it except for the root.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/FileSystem.h"
#include "platform/StoredFolder.h"

namespace {

TEST(StoredFolder, AFolderBecomesItsStoredFormWithATrailingBackslash)
{
    EXPECT_EQ(platform::StoredFolderOf("/home/u/Work"), "\\home\\u\\Work\\");
    EXPECT_EQ(platform::StoredFolderOf("/home/u/Work/"), "\\home\\u\\Work\\");
    EXPECT_EQ(platform::StoredFolderOf("/"), "\\");
    EXPECT_EQ(platform::StoredFolderOf(""), "");
}

TEST(StoredFolder, MapPathFindsTheFolderAgain)
{
    auto folder = std::filesystem::temp_directory_path();
    EXPECT_EQ(platform::MapPath(platform::StoredFolderOf(folder)), std::filesystem::path(folder.string() + "/"));
    auto relative = platform::StoredFolderOf("sub");
    // Just the two ends are checked, since what lies between is not fixed here. The leading
    // backslash shows that a relative name comes out rooted, and 5 is the length of "\sub\".
    EXPECT_EQ(relative.front(), '\\');
    EXPECT_EQ(relative.substr(relative.size() - 5), "\\sub\\");
}

TEST(StoredFolder, NamesOutsideAsciiGoToTheCodePage)
{
    // The UTF-8 pair C3 A9 becomes the single byte E9.
    EXPECT_EQ(platform::StoredFolderOf("/tmp/caf\xC3\xA9"), "\\tmp\\caf\xE9\\");
}

TEST(StoredFolder, APathGoesToTheStoredFormAndBackToTheFileSystem)
{
    const std::pair<const char*, const char*> stored[] = {
        {"/home/u/a.png", "\\home\\u\\a.png"},
        {"/home/u/Work/", "\\home\\u\\Work"},
        {"/home/u/./x/../site", "\\home\\u\\site"},
        {"/", "\\"},
        {"", ""},
    };
    for (auto [path, text] : stored)
        EXPECT_EQ(platform::StoredPathOf(path), text) << path;

    // What the user reads: slashes, the code page's letters as the windows
    // show them, no trailing separator but the root's.
    const std::pair<const char*, const char*> shown[] = {
        {"\\home\\u\\Work\\", "/home/u/Work"},
        {"\\tmp\\caf\xE9.png", "/tmp/caf\xE9.png"},
        {"C:\\site\\", "/site"},
        {"pics\\a.png", "pics/a.png"},
        {"\\", "/"},
        {"", ""},
    };
    for (auto [text, path] : shown)
        EXPECT_EQ(platform::ShownPathOf(text), path) << text;

    const auto folder = std::filesystem::temp_directory_path();
    EXPECT_EQ(platform::ShownPathOf(platform::StoredPathOf(folder)), folder.string());
}

TEST(StoredFolder, APathIsShownInTheCodePageUnlessItHasLettersTheCodePageLacks)
{
    EXPECT_EQ(platform::PathText("/w/my site \xC3\xA9/a.png"), "/w/my site \xE9/a.png");
    // MapPath undoes PathText: the byte E9 opens the file whose name holds C3 A9.
    EXPECT_EQ(platform::MapPath(platform::PathText("/w/my site \xC3\xA9/a.png")), "/w/my site \xC3\xA9/a.png");
    // Greek is not in code page 1252: the name stays as the file system has it.
    EXPECT_EQ(platform::PathText("/w/\xCE\xB1.png"), "/w/\xCE\xB1.png");
}

}  // namespace
