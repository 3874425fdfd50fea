#include <gtest/gtest.h>

#include <string>

#include "common/CompactString.h"

namespace {

using common::CompactString;

// Copies share one text; giving one of them a new text leaves the others,
// and an empty text holds nothing.
TEST(CompactString, CopiesShareUntilOneIsGivenANewText)
{
    CompactString label(std::string("Initial empty mod"));
    CompactString copy = label;
    EXPECT_EQ(&copy.str(), &label.str());
    copy = "changed";
    EXPECT_EQ(label, "Initial empty mod");
    EXPECT_EQ(copy, "changed");
    {
        CompactString last = label;
        label = std::string();
        EXPECT_TRUE(label.empty());
        EXPECT_EQ(label.str(), "");
        EXPECT_EQ(last, "Initial empty mod");
    }
    CompactString moved = std::move(copy);
    EXPECT_EQ(moved, "changed");
    EXPECT_EQ(std::string("frame ") + moved, "frame changed");
    EXPECT_EQ(moved.size(), 7u);
    EXPECT_TRUE(CompactString("").empty());
    EXPECT_TRUE(CompactString(static_cast<const char*>(nullptr)).empty());
}

}  // namespace
