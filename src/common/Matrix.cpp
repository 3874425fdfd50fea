/*
 * Changes the six floats of an affine matrix in place, each step acting on the result of the
 * mapping so far. Rotate, Translate and Scale are thus shortcuts for Multiply, and Apply runs one
 * point through the result. Order matters: a translation of 5 followed by a scale of 2 leaves m_tx
 * at 10.
 */
#include "common/Matrix.h"

#include <cmath>

namespace {

void RotatePair(float& first, float& second, float c, float s) {
    // Both inputs are saved first, since the second result needs the old first value.
    const float x = first;
    const float y = second;
    first = x * c - y * s;
    second = x * s + y * c;
}

}  // namespace

void CMatrix::Rotate(float angle) {
    if (angle == 0.0f)
        return;
    const float c = std::cos(angle);
    const float s = std::sin(angle);
    RotatePair(m_a, m_b, c, s);
    RotatePair(m_c, m_d, c, s);
    RotatePair(m_tx, m_ty, c, s);
}

CMatrix& CMatrix::Translate(float dx, float dy) {
    m_tx += dx;
    m_ty += dy;
    return *this;
}

void CMatrix::Scale(float sx, float sy) {
    if (sx != 1.0f) {
        m_a *= sx;
        m_c *= sx;
        m_tx *= sx;
    }
    if (sy != 1.0f) {
        m_b *= sy;
        m_d *= sy;
        m_ty *= sy;
    }
}

void CMatrix::Multiply(const CMatrix& o) {
    const CMatrix t = *this;
    m_a = t.m_a * o.m_a + t.m_b * o.m_c;
    m_b = t.m_a * o.m_b + t.m_b * o.m_d;
    m_c = t.m_c * o.m_a + t.m_d * o.m_c;
    m_d = t.m_c * o.m_b + t.m_d * o.m_d;
    m_tx = t.m_tx * o.m_a + t.m_ty * o.m_c + o.m_tx;
    m_ty = t.m_tx * o.m_b + t.m_ty * o.m_d + o.m_ty;
}

void CMatrix::Invert() {
    const float det = m_a * m_d - m_c * m_b;
    if (det == 0.0f)
        return;
    // The translation below uses these double factors, not the rounded members. With a = 2, d = 4,
    // tx = 6 and the rest 0, det is 8 and the result has a = 0.5, d = 0.25, tx = -3.
    const double dd = det;
    const double a = m_d / dd;
    const double b = -m_b / dd;
    const double c = -m_c / dd;
    const double d = m_a / dd;
    const double tx = m_tx;
    const double ty = m_ty;
    m_a = static_cast<float>(a);
    m_b = static_cast<float>(b);
    m_c = static_cast<float>(c);
    m_d = static_cast<float>(d);
    m_tx = static_cast<float>(-(tx * a + ty * c));
    m_ty = static_cast<float>(-(tx * b + ty * d));
}

void CMatrix::Copy(const CMatrix& other) {
    m_a = other.m_a;
    m_b = other.m_b;
    m_c = other.m_c;
    m_d = other.m_d;
    m_tx = other.m_tx;
    m_ty = other.m_ty;
}

void CMatrix::Apply(float x, float y, float& outX, float& outY) const {
    outX = x * m_a + y * m_c + m_tx;
    outY = x * m_b + y * m_d + m_ty;
}
