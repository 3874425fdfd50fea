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
    EXPECT_EQ(relative.front(), '\\');
    EXPECT_EQ(relative.substr(relative.size() - 5), "\\sub\\");
}

TEST(StoredFolder, NamesOutsideAsciiGoToTheCodePage)
{
    EXPECT_EQ(platform::StoredFolderOf("/tmp/caf\xC3\xA9"), "\\tmp\\caf\xE9\\");
}

}  // namespace
