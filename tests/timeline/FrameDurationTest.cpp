// Key frame durations in tweens and seconds: the texts shown, the texts
// typed, and what is refused.
#include <gtest/gtest.h>

#include "timeline/FrameDurationDlg.h"

namespace {

TEST(FrameDuration, FormatsTweensAndSeconds)
{
    EXPECT_EQ(FormatDuration(5, kDurationTweens, 12), "5");
    EXPECT_EQ(FormatDuration(5, kDurationSeconds, 12), "0.500");
    EXPECT_EQ(FormatDuration(0, kDurationSeconds, 10), "0.100");
    EXPECT_EQ(FormatDuration(159, kDurationSeconds, 1), "160.000");
    EXPECT_EQ(FormatDuration(3, kDurationSeconds, 0), "4.000");  // a rate of 0 reads as 1
}

TEST(FrameDuration, ParsesTypedTextAtARateOf10)
{
    struct Case {
        const char* text;
        int unit;
        bool valid;
        int tweens;  // after the parse; 77 = untouched
    };
    const Case cases[] = {
        {"1", kDurationSeconds, true, 9},     {"0", kDurationSeconds, true, 0},
        {"0.25", kDurationSeconds, true, 2},  {"", kDurationSeconds, true, 0},
        {"1..5", kDurationSeconds, false, 77}, {"12", kDurationTweens, true, 12},
        {"", kDurationTweens, true, 0},        {"1.5", kDurationTweens, false, 77},
        {"-3", kDurationTweens, false, 77},    {"1 ", kDurationSeconds, false, 77},
        {"99999999999", kDurationTweens, false, 77},
    };
    for (const Case& c : cases) {
        int tweens = 77;
        EXPECT_EQ(ParseDuration(c.text, c.unit, 10, tweens), c.valid) << c.text;
        EXPECT_EQ(tweens, c.tweens) << c.text;
    }
    // The seconds text shown after a parse is the whole frames it came to.
    int tweens = 0;
    ASSERT_TRUE(ParseDuration("0.25", kDurationSeconds, 10, tweens));
    EXPECT_EQ(FormatDuration(tweens, kDurationSeconds, 10), "0.300");
}

}  // namespace
