// The recovery copy: written beside nothing of the document's own, left for
// the next start when its program is gone, offered with the document's
// name, removed on a clean exit.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/RecoveryCopy.h"
#include "platform/FileSystem.h"

namespace fs = std::filesystem;

namespace {

class RecoveryCopyTest : public ::testing::Test {
protected:
    RecoveryCopyTest() : folder(fs::temp_directory_path() / ("recovery-test-" + std::to_string(::getpid()))) {}
    ~RecoveryCopyTest() override
    {
        std::error_code error;
        fs::remove_all(folder, error);
    }
    fs::path folder;
};

TEST_F(RecoveryCopyTest, ACopyOfAProgramThatIsGoneIsFoundWithItsDocumentsName)
{
    auto first = std::make_unique<CRecoveryCopy>(folder, 101);
    CRecoveryCopy second(folder, 102);
    first->Write("$v$\n113\n", "/home/user/films/walk.zev");
    first->Flush();
    ASSERT_TRUE(fs::exists(first->CopyPath()));
    // Its program still runs: nothing is left behind yet.
    EXPECT_TRUE(second.FindLeftBehind().empty());

    // The program ends without a clean exit: the copy stays and is found.
    const fs::path path = first->CopyPath();
    first.reset();
    ASSERT_TRUE(fs::exists(path));
    const auto left = second.FindLeftBehind();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].copy, path);
    EXPECT_EQ(left[0].original, "/home/user/films/walk.zev");
    std::string text;
    ASSERT_TRUE(CRecoveryCopy::Read(left[0], text));
    EXPECT_EQ(text, "$v$\n113\n");
    CRecoveryCopy::Remove(left[0]);
    EXPECT_TRUE(second.FindLeftBehind().empty());
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(RecoveryCopyTest, ACleanExitRemovesTheCopyAndAnUntitledDocumentHasNoName)
{
    CRecoveryCopy copy(folder, 103);
    copy.Write("first", "");
    copy.Write("second", "");
    copy.Flush();
    std::string text;
    ASSERT_TRUE(platform::ReadWholeFile(copy.CopyPath(), text));
    EXPECT_EQ(text, "second");
    // The same text again is not written again.
    const auto written = fs::last_write_time(copy.CopyPath());
    copy.Write("second", "");
    copy.Flush();
    EXPECT_EQ(fs::last_write_time(copy.CopyPath()), written);
    copy.Remove();
    EXPECT_FALSE(fs::exists(copy.CopyPath()));
    CRecoveryCopy other(folder, 104);
    EXPECT_TRUE(other.FindLeftBehind().empty());
    // After a removal (a save) the next change is written afresh.
    copy.Write("second", "");
    copy.Flush();
    EXPECT_TRUE(fs::exists(copy.CopyPath()));
}

}  // namespace
