#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>

#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/LoadedText.h"

namespace {

std::string Pattern(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>('a' + i % 23);
    return bytes;
}

TEST(LoadedText, AppendsGrowInPlaceOfACopyAndKeepEveryByte)
{
    const std::string bytes = Pattern(3 * 1024 * 1024 + 17);
    platform::LoadedText text;
    EXPECT_TRUE(text.Empty());
    // Uneven pieces, past several growths, with and without room made ahead.
    for (size_t at = 0, piece = 1; at < bytes.size(); at += piece, piece = piece * 3 + 1)
        text.Append(std::string_view(bytes).substr(at, piece));
    EXPECT_EQ(text.View(), bytes);
    platform::LoadedText reserved;
    reserved.Reserve(10);
    reserved.Append(bytes);
    EXPECT_EQ(reserved.View(), bytes);

    platform::LoadedText moved(std::move(text));
    EXPECT_EQ(moved.View(), bytes);
    EXPECT_TRUE(text.Empty());
    moved.Clear();
    EXPECT_EQ(moved.Size(), 0u);
}

TEST(LoadedText, ReleaseGivesBackOnlyWholePagesBeforeTheOffset)
{
    const std::string bytes = Pattern(9 * 1024 * 1024);
    // Made whole, and grown from a text of small pages.
    for (const size_t first : {bytes.size(), size_t{100}}) {
        SCOPED_TRACE(first);
        platform::LoadedText text;
        text.Append(std::string_view(bytes).substr(0, first));
        text.Append(std::string_view(bytes).substr(first));
        const struct {
            size_t offset;
        } steps[] = {{100}, {2200000}, {60000}, {5000001}, {50 * 1024 * 1024}};
        // A release never goes back: an offset below an earlier one does nothing.
        size_t furthest = 0;
        for (const auto& step : steps) {
            text.Release(step.offset);
            furthest = std::max(furthest, std::min(step.offset, bytes.size()));
            const size_t released = text.Released();
            SCOPED_TRACE(step.offset);
            EXPECT_LE(released, furthest);
            EXPECT_GT(released + 2 * 1024 * 1024, furthest);
            // What lies from the released edge on is untouched.
            EXPECT_EQ(text.View().substr(released), std::string_view(bytes).substr(released));
        }
        EXPECT_EQ(text.Size(), bytes.size());
    }
}

// A text of small pages goes back in smaller steps than one of huge pages,
// so that a text under a huge page is given back as it is read; what went
// back reads as zero bytes and the rest is untouched.
TEST(LoadedText, ReleaseStepFollowsThePagesTheTextHas)
{
    constexpr size_t kMB = 1024 * 1024;
    const struct {
        size_t reserved;  // room made ahead, 0 for none
        size_t size;
        bool hugePages;
    } cases[] = {
        {0, kMB, false},           // under a huge page: small pages
        {kMB, kMB, false},         // the same, room made ahead
        {0, 3 * kMB, true},        // past a huge page at the first append
        {kMB, 5 * kMB, false},     // small pages grown past a huge page
        {5 * kMB, 5 * kMB, true},  // room for a large text made ahead
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.reserved << " " << c.size);
        const std::string bytes = Pattern(c.size);
        platform::LoadedText text;
        // Room made ahead and filled in pieces, or the whole text at once.
        if (c.reserved) {
            text.Reserve(c.reserved);
            for (size_t at = 0; at < bytes.size(); at += 300000)
                text.Append(std::string_view(bytes).substr(at, 300000));
        } else {
            text.Append(bytes);
        }
        ASSERT_EQ(text.View(), bytes);
        const size_t step = text.ReleaseStep();
        EXPECT_EQ(step == 2 * kMB, c.hugePages);
        EXPECT_LT(step, c.hugePages ? 4 * kMB : kMB / 2);
        const size_t offset = bytes.size() * 3 / 4 + 1;
        text.Release(offset);
        const size_t released = text.Released();
        EXPECT_EQ(released, offset / step * step);
        EXPECT_GT(released, size_t{0});
        const std::string zeros(released, '\0');
        EXPECT_EQ(std::memcmp(text.View().data(), zeros.data(), released), 0);
        EXPECT_EQ(text.View().substr(released), std::string_view(bytes).substr(released));
    }
}

namespace fs = std::filesystem;

fs::path WriteOldFile(const std::string& name, const std::string& bytes)
{
    const fs::path path = platform::TempFolder() / name;
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    // An old time of writing, so that any write changes it.
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
    return path;
}

// A file followed a window at a time gives every byte across the slides,
// keeping what the reader still holds, with the window widened for a long
// held part; a file no larger than its window is read whole at once.
TEST(LoadedText, AFollowedFileGivesEveryByteAcrossItsWindows)
{
    const std::string bytes = Pattern(300000);
    const fs::path path = WriteOldFile("followed.txt", bytes);
    for (const size_t window : {size_t{1}, size_t{7}, size_t{4096}, size_t{299999}, size_t{300000}}) {
        for (const size_t held : {size_t{0}, size_t{3}, size_t{5000}}) {
            SCOPED_TRACE(testing::Message() << window << " " << held);
            platform::LoadedText text;
            std::string problem;
            ASSERT_TRUE(platform::ReadRegularFile(path, text, bytes.size(), problem, window)) << problem;
            EXPECT_EQ(text.Following(), window < bytes.size());
            EXPECT_EQ(text.FullSize(), bytes.size());
            std::string read(text.View());
            while (text.Following()) {
                const size_t keep = std::min(held, text.Size());
                const std::string tail(text.View().substr(text.Size() - keep));
                text.Slide(text.Size() - keep);
                ASSERT_GE(text.Size(), keep);
                ASSERT_EQ(text.View().substr(0, keep), tail);
                ASSERT_GT(text.Size(), keep) << "a slide reads on";
                read += text.View().substr(keep);
            }
            EXPECT_TRUE(text.Problem().empty()) << text.Problem();
            EXPECT_TRUE(read == bytes);
            text.Finish();
            EXPECT_TRUE(text.Problem().empty());
        }
    }
}

// Whatever happens to a followed file before its end is read, the bytes
// already given stay as they were, and a file that is no longer the one
// opened is reported at its end; one replaced under its name is read on.
TEST(LoadedText, AFollowedFileThatChangesIsReported)
{
    const std::string bytes = Pattern(100000);
    const fs::path path = platform::TempFolder() / "changing.txt";
    const auto overwrite = [&](size_t at, const std::string& with) {
        std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
        file.seekp(static_cast<std::streamoff>(at));
        file << with;
    };
    const struct {
        const char* name;
        std::function<void()> change;
        bool changed;
    } cases[] = {
        {"unchanged", [] {}, false},
        {"cut", [&] { fs::resize_file(path, 50000); }, true},
        {"cut to nothing", [&] { fs::resize_file(path, 0); }, true},
        {"cut by a byte", [&] { fs::resize_file(path, bytes.size() - 1); }, true},
        {"grown", [&] { std::ofstream(path, std::ios::binary | std::ios::app) << "more"; }, true},
        {"written in what was read", [&] { overwrite(5, "XY"); }, true},
        {"written in what was not", [&] { overwrite(90000, "XY"); }, true},
        {"replaced", [&] { fs::rename(WriteOldFile("other.txt", "other"), path); }, false},
        {"removed", [&] { fs::remove(path); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteOldFile("changing.txt", bytes);
        platform::LoadedText text;
        std::string problem;
        ASSERT_TRUE(platform::ReadRegularFile(path, text, bytes.size(), problem, 4096)) << problem;
        const std::string first(text.View());
        c.change();
        text.Finish();
        EXPECT_FALSE(text.Following());
        EXPECT_EQ(text.Problem(), c.changed ? "it changed while it was read" : "");
        EXPECT_EQ(first, bytes.substr(0, 4096));
    }
    // Room for the rest made at once: the whole file behind its first window.
    WriteOldFile("changing.txt", bytes);
    platform::LoadedText text;
    std::string problem;
    ASSERT_TRUE(platform::ReadRegularFile(path, text, bytes.size(), problem, 10)) << problem;
    text.ReadRest();
    EXPECT_FALSE(text.Following());
    EXPECT_TRUE(text.Problem().empty());
    EXPECT_TRUE(text.View() == bytes);
}

}  // namespace
