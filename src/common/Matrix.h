// A 2-D affine transformation of six floats, row-vector convention: a point
// (x, y) maps to (x·a + y·c + tx, x·b + y·d + ty), the order of an SVG
// matrix(a b c d e f). Every operation acts after the current mapping.
#pragma once

class CMatrix {
public:
    CMatrix() = default;
    CMatrix(float a, float b, float c, float d, float tx, float ty)
        : m_a(a), m_b(b), m_c(c), m_d(d), m_tx(tx), m_ty(ty) {}
    CMatrix(const CMatrix&) = default;
    CMatrix& operator=(const CMatrix&) = default;
    virtual ~CMatrix() = default;

    // Nothing for an angle of exactly 0; cosine and sine in single precision.
    void Rotate(float angle);
    CMatrix& Translate(float dx, float dy);
    void Scale(float sx, float sy);
    // This matrix followed by the other.
    void Multiply(const CMatrix& other);
    // A matrix without an inverse (determinant 0) is left as it is.
    void Invert();
    void Copy(const CMatrix& other);

    // The image of (x, y).
    void Apply(float x, float y, float& outX, float& outY) const;

    float m_a = 1.0f;
    float m_b = 0.0f;
    float m_c = 0.0f;
    float m_d = 1.0f;
    float m_tx = 0.0f;
    float m_ty = 0.0f;
};
