/*
 * The cases take a CMask through creating, resizing, setting single coverage values and filling
 * rows, and check the size and coverage it reports. While m_bUsed is 0 each read gives 255
 * whatever is stored, so a case sets the flag after Create, or after an EnsureSize that changes
 * the size, before it looks at the content.
 */
#include "common/Mask.h"

#include <gtest/gtest.h>

namespace {

TEST(MaskTest, CreateClearsAndCoverageDependsOnTheFlag) {
    CMask mask;
    ASSERT_EQ(mask.Create(4, 3), 1);
    EXPECT_TRUE(mask.HasSize(4, 3));
    // Not in use: everything counts as covered, outside too.
    EXPECT_EQ(mask.GetCoverage(2, 1), 255);
    EXPECT_EQ(mask.GetCoverage(-1, 0), 255);
    mask.m_bUsed = 1;
    EXPECT_EQ(mask.GetCoverage(2, 1), 0);
    // 300 is beyond one byte: it is held at 255, where plain truncation would give 44.
    mask.SetCoverage(2, 1, 300);
    EXPECT_EQ(mask.GetCoverage(2, 1), 255);
    mask.SetCoverage(-1, 1, 9);  // outside: dropped
    mask.SetCoverage(4, 1, 9);
    EXPECT_EQ(mask.GetCoverage(-1, 1), 0);
    EXPECT_EQ(mask.GetCoverage(4, 1), 0);
}

TEST(MaskTest, EnsureSizeKeepsContentOnlyForTheSameSize) {
    CMask mask;
    mask.Create(4, 4);
    mask.m_bUsed = 1;
    mask.SetCoverage(1, 1, 77);
    mask.EnsureSize(4, 4);
    EXPECT_EQ(mask.m_bUsed, 1);
    EXPECT_EQ(mask.GetCoverage(1, 1), 77);
    // A new size resets the flag together with the content, so the flag is set again below;
    // without that the read would give 255.
    mask.EnsureSize(5, 4);
    EXPECT_EQ(mask.m_bUsed, 0);
    mask.m_bUsed = 1;
    EXPECT_EQ(mask.GetCoverage(1, 1), 0);
}

TEST(MaskTest, EmptyAndInvalidSizes) {
    CMask mask;
    EXPECT_EQ(mask.Create(0, 0), 1);
    EXPECT_TRUE(mask.HasSize(0, 0));
    mask.m_bUsed = 1;
    EXPECT_EQ(mask.GetCoverage(0, 0), 0);
    mask.FillRow(0, 5, 0, 255);  // no buffer: nothing to write
    EXPECT_EQ(mask.Create(-1, 5), 0);
    // 2^20 by 2^20 is 2^40 cells, past a 32-bit int. Both refused calls leave the 0 by 0 size in
    // place.
    EXPECT_EQ(mask.Create(1 << 20, 1 << 20), 0);  // more than a mask can hold
    EXPECT_TRUE(mask.HasSize(0, 0));
}

TEST(MaskTest, FillRowClampsAndDropsCoincidingEnds) {
    CMask mask;
    mask.Create(6, 2);
    mask.m_bUsed = 1;
    // The start clamps to 0 and the end column is filled too, so columns 0 to 2 get 200.
    mask.FillRow(-3, 2, 0, 200);
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(mask.GetCoverage(x, 0), x <= 2 ? 200 : 0) << x;
    mask.FillRow(3, 3, 1, 99);      // one column: ends coincide
    mask.FillRow(8, 12, 1, 99);     // both clamp to 5
    mask.FillRow(0, 5, 2, 99);      // row outside
    for (int x = 0; x < 6; ++x)
        EXPECT_EQ(mask.GetCoverage(x, 1), 0) << x;
}

}  // namespace
