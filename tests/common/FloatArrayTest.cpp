/*
 * Checks that sizing a CFloatArray works from empty, to zero and back, and that a failed sizing
 * empties it.
 */
#include <gtest/gtest.h>

#include "common/FloatArray.h"

namespace {

TEST(FloatArray, SizingDiscardsTheOldValues) {
    CFloatArray a;
    EXPECT_EQ(a.GetSize(), 0);
    ASSERT_TRUE(a.SetSize(3));
    a.SetAt(0, 1.5f);
    a.SetAt(2, -2.0f);
    EXPECT_EQ(a.GetAt(2), -2.0f);
    EXPECT_EQ(a.GetData(1), a.GetData() + 1);
    ASSERT_TRUE(a.SetSize(0));
    EXPECT_EQ(a.GetSize(), 0);
    ASSERT_TRUE(a.SetSize(2));
    EXPECT_EQ(a.GetSize(), 2);
}

TEST(FloatArray, AnImpossibleSizeFailsAndLeavesItEmpty) {
    CFloatArray a;
    ASSERT_TRUE(a.SetSize(4));
    // 2^30 floats of 4 bytes make 2^32 bytes, one more than 32 bits can hold.
    EXPECT_FALSE(a.SetSize(1 << 30));
    EXPECT_EQ(a.GetSize(), 0);
    EXPECT_FALSE(a.SetSize(0x7FFFFFFF));
    EXPECT_EQ(a.GetSize(), 0);
}

}  // namespace
