/*
 * Checks that the audit trail holds a bounded list of logged actions, oldest at index 0, and
 * writes them newest first below a fixed heading.
 */
#include "model/AuditTrail.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

TEST(AuditTrailTest, KeepsTheLastSixtyAndWritesNewestFirst)
{
    CAuditTrail trail;
    // One more than the trail holds, so action 1 drops out and action 2 moves to index 0.
    for (int i = 1; i <= 61; ++i)
        trail.LogAction(("action " + std::to_string(i)).c_str());
    ASSERT_EQ(trail.GetCount(), 60);
    std::string text;
    ASSERT_TRUE(trail.GetAction(0, text));
    EXPECT_EQ(text, "action 2");
    EXPECT_FALSE(trail.GetAction(60, text));

    std::ostringstream out;
    trail.WriteTo(out);
    std::string expected = "\nUser actions (last is on top):\n";
    for (int i = 61; i >= 2; --i)
        expected += "action " + std::to_string(i) + "\n";
    EXPECT_EQ(out.str(), expected);
}

TEST(AuditTrailTest, EmptyTrailWritesTheBlankLineAndHeadingOnly)
{
    CAuditTrail trail;
    std::ostringstream out;
    trail.WriteTo(out);
    EXPECT_EQ(out.str(), "\nUser actions (last is on top):\n");
}
