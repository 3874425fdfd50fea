/*
 * The cases apply operations to a CMatrix and check its six fields or where it sends a point. A
 * point maps to x' = a*x + c*y + tx and y' = b*x + d*y + ty, and each operation changes the matrix
 * in place, so the order of calls decides the result.
 */
#include "common/Matrix.h"

#include <gtest/gtest.h>

#include <numbers>

namespace {

void ExpectMaps(const CMatrix& m, float x, float y, float ex, float ey) {
    float ox = 0, oy = 0;
    m.Apply(x, y, ox, oy);
    EXPECT_NEAR(ox, ex, 1e-6f);
    EXPECT_NEAR(oy, ey, 1e-6f);
}

TEST(MatrixTest, QuarterTurnMapsXAxisOntoYAxis) {
    CMatrix m;
    m.Rotate(static_cast<float>(std::numbers::pi / 2));
    EXPECT_NEAR(m.m_a, 0.0f, 1e-6f);
    EXPECT_NEAR(m.m_b, 1.0f, 1e-6f);
    EXPECT_NEAR(m.m_c, -1.0f, 1e-6f);
    EXPECT_NEAR(m.m_d, 0.0f, 1e-6f);
    ExpectMaps(m, 1, 0, 0, 1);
}

TEST(MatrixTest, OperationsApplyAfterTheCurrentMapping) {
    CMatrix m;
    m.Translate(5, 0);
    // The scale acts on the shift already there: 5 * 2 = 10. Scaling first would leave 5.
    m.Scale(2, 1);
    EXPECT_FLOAT_EQ(m.m_tx, 10.0f);

    // Translate then rotate: the translation is rotated too.
    CMatrix r;
    r.Translate(3, 0).Rotate(static_cast<float>(std::numbers::pi / 2));
    // The origin moves to (3, 0), and the quarter turn takes that to (0, 3).
    ExpectMaps(r, 0, 0, 0, 3);

    CMatrix same;
    same.Rotate(0.0f);
    same.Scale(1, 1);
    EXPECT_EQ(same.m_a, 1.0f);
    EXPECT_EQ(same.m_d, 1.0f);
}

TEST(MatrixTest, MultiplyComposesThisThenOther) {
    CMatrix scale(2, 0, 0, 3, 0, 0);
    const CMatrix shift(1, 0, 0, 1, 10, 20);
    // (1, 1) scales to (2, 3), then shifts to (12, 23). The other order would give (22, 63).
    scale.Multiply(shift);
    ExpectMaps(scale, 1, 1, 12, 23);
}

TEST(MatrixTest, InverseUndoesTheMatrix) {
    CMatrix m(1.5f, 0.25f, -0.75f, 2.0f, 7.0f, -3.0f);
    CMatrix inverse;
    // Invert overwrites its object, so a copy is inverted and m stays available for the product.
    inverse.Copy(m);
    inverse.Invert();
    m.Multiply(inverse);
    EXPECT_NEAR(m.m_a, 1.0f, 1e-6f);
    EXPECT_NEAR(m.m_b, 0.0f, 1e-6f);
    EXPECT_NEAR(m.m_c, 0.0f, 1e-6f);
    EXPECT_NEAR(m.m_d, 1.0f, 1e-6f);
    EXPECT_NEAR(m.m_tx, 0.0f, 1e-5f);
    EXPECT_NEAR(m.m_ty, 0.0f, 1e-5f);
}

TEST(MatrixTest, SingularMatrixIsLeftAsItIs) {
    // The determinant is 1 * 4 - 2 * 2 = 0, so no inverse exists; the translation must stay
    // untouched as well.
    CMatrix m(1, 2, 2, 4, 5, 6);  // rows proportional
    m.Invert();
    EXPECT_EQ(m.m_a, 1.0f);
    EXPECT_EQ(m.m_b, 2.0f);
    EXPECT_EQ(m.m_c, 2.0f);
    EXPECT_EQ(m.m_d, 4.0f);
    EXPECT_EQ(m.m_tx, 5.0f);
    EXPECT_EQ(m.m_ty, 6.0f);
}

}  // namespace
