#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>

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

}  // namespace
