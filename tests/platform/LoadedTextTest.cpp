#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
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

}  // namespace
