/*
 * Paints polygon spans with a linear or radial gradient. A pixel is mapped back through two
 * inverted matrices to gradient coordinates, these give an index into 256 colour entries, and the
 * entry is stored or blended. PrepareFill has to run before any drawing, because the inverses, the
 * column cache and the entry table's state come from it. A linear fill whose index ignores the row
 * keeps finished pixels by column; other fills work out indices row by row. Edge pixels and ramps
 * take their colours from ColourAt, so they agree with the spans beside them.
 */
#include "render/polygon/GradientPolygon.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <immintrin.h>
#include <limits>

#include "common/Mask.h"
#include "render/polygon/EdgeRamps.h"
#include "render/surface/DibSurface.h"

using render::Rgb;

namespace {

// Fixed-point factor with 9 fraction bits: 130560 is 255 * 512, so an offset equal to the extent
// lands near index 255. An extent of 100 gives 1305, and offset 50 then gives 50 * 1305 >> 9 =
// 127. An extent of 0 counts as 1 to keep the division defined.
int ScaleFor(int extent) {
    return 130560 / (extent == 0 ? 1 : extent);
}

// A row of ready pixels into `rows` rows of the surface, `stride` pixels
// apart. Rows of a few hundred pixels are copied row after row: 32-byte
// stores, each within a cache line where the row starts on a 32-byte
// boundary, beat a call of memmove per row.
__attribute__((target("avx2"))) void CopyRowsWide(std::uint32_t* to, std::size_t stride, int rows,
                                                  const std::uint32_t* from, int count) {
    for (int row = 0; row < rows; ++row, to += stride) {
        int i = 0;
        // Blocks of eight pixels while a whole block fits, then the rest singly, so nothing past
        // count is read or written: 19 pixels are two blocks and three singles.
        for (; i + 8 <= count; i += 8)
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(to + i),
                                _mm256_loadu_si256(reinterpret_cast<const __m256i*>(from + i)));
        for (; i < count; ++i)
            to[i] = from[i];
    }
}

// Whether this processor runs the wide forms below.
bool HasAvx2() {
    // Asked once and remembered. The functions marked for avx2 must stay behind this test, since a
    // processor without it faults on their instructions.
    static const bool wide = __builtin_cpu_supports("avx2");
    return wide;
}

void CopyRows(std::uint32_t* to, std::size_t stride, int rows, const std::uint32_t* from, int count) {
    if (HasAvx2()) {
        CopyRowsWide(to, stride, rows, from, count);
        return;
    }
    for (int row = 0; row < rows; ++row, to += stride)
        std::copy(from, from + count, to);
}

// The terms of a linear fill's indices along a row, where nothing
// saturates (CLinGradientPolygon::IndexRowInRange).
struct LinearRow {
    // Here first is the column's distance from the origin, not a surface column, and offset is
    // half the shape's width, which puts the centre in the middle of the gradient.
    int first, centreX, centreY, offset;
    double scale;
    // s2 and s3 already contain the row's distance from the origin; s0, s1, q0 and q2 are plain
    // matrix terms.
    float s0, s1, s2, s3, q0, q2;
};

// The same steps in either build; the wide one takes eight columns at once
// with the same roundings (AVX2 alone brings no fused multiply-adds).
[[gnu::always_inline]] inline void LinearIndicesOf(const LinearRow& r, int count, int* __restrict out) {
    for (int i = 0; i < count; ++i) {
        const float dx = static_cast<float>(r.first + i);
        // The order of truncating and then subtracting the centre matters: subtracting first would
        // round differently left of the origin and shift colours by a step.
        const int u = static_cast<int>(dx * r.s0 + r.s2) - r.centreX;
        const int v = static_cast<int>(dx * r.s1 + r.s3) - r.centreY;
        const int t = static_cast<int>(static_cast<float>(u) * r.q0 + static_cast<float>(v) * r.q2) + r.offset;
        // Held in double before the cast, so a huge product cannot overflow the int. With a scale
        // of 1305 / 512, t = 50 gives 127.4 and so 127, while t = -1 gives -2.5, held at -1.
        out[i] = static_cast<int>(std::clamp(static_cast<double>(t) * r.scale, -1.0, 256.0));
    }
}

// The shared body is inlined here and in the wide form, so each is built for its own instruction
// set from one source and the two cannot drift apart.
void LinearIndices(const LinearRow& r, int count, int* out) { LinearIndicesOf(r, count, out); }

__attribute__((target("avx2"))) void LinearIndicesWide(const LinearRow& r, int count, int* out) {
    LinearIndicesOf(r, count, out);
}

// What a column cache is worked out from, and where it goes.
struct ColumnEntries {
    // Points at rows of 256 values, one row per channel, picked by the GradientTables constants.
    const std::int32_t (*table)[256];
    bool greenTint, blueTint;  // at most one of them
    const int* indices;
    // The three outputs are promised not to overlap one another or the inputs written through
    // them, which lets the loop run on vectors.
    std::uint8_t* __restrict entry;
    std::uint32_t* __restrict pixel;
    std::uint8_t* __restrict opaque;
};

// The entries, pixels and opacity of `count` columns from their indices, as
// GradientTables::GetColour gives them.
[[gnu::always_inline]] inline void ColumnEntriesOf(const ColumnEntries& e, int count) {
    const std::int32_t* red = e.table[GradientTables::kRed];
    const std::int32_t* green = e.table[GradientTables::kGreen];
    const std::int32_t* blue = e.table[GradientTables::kBlue];
    const std::int32_t* transparency = e.table[GradientTables::kTransparency];
    for (int i = 0; i < count; ++i) {
        // Indices arrive as -1 or 256 when a column lies past an end of the gradient; they take
        // the nearest end entry, and the result fits the byte stored below.
        const int index = std::clamp(e.indices[i], 0, 255);
        // The tint lifts one channel by 30 and stops at 255, so 100 becomes 130 and 240 becomes
        // 255.
        const int g = e.greenTint ? std::min(green[index] + 30, 255) : green[index];
        const int b = e.blueTint ? std::min(blue[index] + 30, 255) : blue[index];
        e.entry[i] = static_cast<std::uint8_t>(index);
        e.pixel[i] = render::PixelFromColorRef(render::MakeColorRef(red[index], g, b));
        // One byte per column, 1 for a colour that covers fully. The callers search these bytes
        // for a 0 with memchr, so the value must stay exactly 0 or 1.
        e.opaque[i] = transparency[index] <= 0;
    }
}

__attribute__((target("avx2"))) void ColumnEntriesWide(const ColumnEntries& e, int count) { ColumnEntriesOf(e, count); }

}  // namespace

// The gradient must not be null, as its centre is read while the members are set up. The pointer
// is kept, so the tables must outlive the polygon. A centre fraction of 0.5 on a box from 10 to
// 110 gives the centre 60.
CGradientPolygon::CGradientPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor,
                                   int shift, const GradientTables* gradient, int left, int top, int right, int bottom,
                                   int greenTint, int blueTint, float zoom, float m0, float m1, float m2, float m3,
                                   float f0, float f1, float f2, float f3, float, float, float, float, float originX,
                                   float originY)
    : CTransparentPolygon(surface, mask, masked, antiAlias, factor, shift, 0, 0, greenTint, blueTint),
      m_nLeft(left),
      m_nRight(right),
      m_nTop(top),
      m_nBottom(bottom),
      m_nScaleX(ScaleFor(right - left)),
      m_nScaleY(ScaleFor(bottom - top)),
      m_nCenterX(left + Truncate(static_cast<float>(right - left) * gradient->m_CenterX)),
      m_nCenterY(top + Truncate(static_cast<float>(bottom - top) * gradient->m_CenterY)),
      m_nOriginX(Truncate(originX)),
      m_nOriginY(Truncate(originY)),
      m_fZoom(zoom),
      m_Shape{m0, m1, m2, m3},
      m_Fill{f0, f1, f2, f3},
      m_pGradient(gradient) {}

CRadGradientPolygon::CRadGradientPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor,
                                         int shift, const GradientTables* gradient, int left, int top, int right,
                                         int bottom, int greenTint, int blueTint, float zoom, float m0, float m1,
                                         float m2, float m3, float f0, float f1, float f2, float f3, float unused0,
                                         float unused1, float unused2, float unused3, float originX, float originY)
    : CGradientPolygon(surface, mask, masked, antiAlias, factor, shift, gradient, left, top, right, bottom, greenTint,
                       blueTint, zoom, m0, m1, m2, m3, f0, f1, f2, f3, unused0, unused1, unused2, unused3, originX,
                       originY) {
    // A radial fill runs from the centre outwards, so half the extent must span the whole
    // gradient. For a width of 100 the scale becomes 2610, and offset 50 gives 50 * 2610 >> 9 =
    // 254.
    m_nScaleX *= 2;
    m_nScaleY *= 2;
}

// The input holds its diagonal in elements 0 and 1, the result in 0 and 3, so the two layouts must
// not be mixed up. {2, 4, 0, 0} has determinant 8 and becomes 0.5 and 0.25 in elements 0 and 3,
// with zeros between.
void CGradientPolygon::Invert(const float a[4], float inverse[4]) {
    // Worked out in double to lose less when the two products nearly cancel. A determinant of
    // exactly 0 is replaced by 1, so the divisions below never divide by zero.
    double det = static_cast<double>(a[0]) * a[1] - static_cast<double>(a[2]) * a[3];
    if (det == 0.0)
        det = 1.0;
    inverse[0] = static_cast<float>(a[1] / det);
    inverse[1] = static_cast<float>(-a[2] / det);
    inverse[2] = static_cast<float>(-a[3] / det);
    inverse[3] = static_cast<float>(a[0] / det);
}

void CGradientPolygon::PrepareFill() {
    Invert(m_Shape, m_ShapeInverse);
    Invert(m_Fill, m_FillInverse);
    // The entry table is rebuilt by the first span that needs it, not here, so a fill served by
    // the column cache does not pay for it.
    m_EntriesReady = false;
    // First above last means an empty range, so nothing cached for an earlier fill is taken for
    // this one.
    m_KnownFirst = m_OpaqueFirst = 0;
    m_KnownLast = m_OpaqueLast = -1;
    // Needs the inverses from above, as the test reads them. A count of 0 switches column caching
    // off for this fill.
    const int columns = IndexIgnoresRow() && m_pSurface ? std::max(m_pSurface->GetWidth(), 0) : 0;
    if (columns > m_nColumns) {
        const auto n = static_cast<std::size_t>(columns);
        // The new arrays hold no defined values. Reads are valid only for columns inside the known
        // range, which CacheColumns fills before widening it.
        m_ColumnIndex = std::make_unique_for_overwrite<std::uint8_t[]>(n);
        m_ColumnPixels = std::make_unique_for_overwrite<std::uint32_t[]>(n);
        m_ColumnOpaque = std::make_unique_for_overwrite<std::uint8_t[]>(n);
    }
    m_nColumns = columns;
}

// With both row terms exactly 0 the row only ever adds ±0 to the products,
// which leaves every truncated value as it is.
bool CLinGradientPolygon::IndexIgnoresRow() const {
    // The second gradient coordinate may still change with the row, but the fill's zero term takes
    // it out of the sum.
    return m_ShapeInverse[2] == 0.0f && m_FillInverse[2] == 0.0f;
}

// Products in 64 bits: far from the shape they would wrap in 32 and pick a
// colour from the middle of the gradient instead of its end.
int CLinGradientPolygon::IndexOf(int u, int v) const {
    const float* q = m_FillInverse;
    // u and v are measured from the centre, and half the width moves the centre to the middle
    // entry: on a width of 100 with unit matrices, u = 0 gives t = 50 and index 127.
    const long long t = static_cast<long long>(Truncate(static_cast<float>(u) * q[0] + static_cast<float>(v) * q[2])) +
                        ((m_nRight - m_nLeft) >> 1);
    const long long p = t * m_nScaleX;
    // Rounds toward zero on both sides. A plain shift would turn p = -100 into -1, where this
    // gives 0, and the fast row path's cast truncates the same way.
    const long long index = p < 0 ? -((-p) >> 9) : p >> 9;
    return static_cast<int>(std::clamp<long long>(index, -1, 256));
}

// The shift rounds down for negative products, so -100 gives -1. Callers take the absolute value
// afterwards, and the fast row path has to keep that order to give the same index.
long long CRadGradientPolygon::Axis(float fu, float fv, float qu, float qv, int scale) {
    return (static_cast<long long>(Truncate(fu * qu + fv * qv)) * scale) >> 9;
}

int CRadGradientPolygon::IndexOf(int u, int v) const {
    const float* q = m_FillInverse;
    const float fu = static_cast<float>(u), fv = static_cast<float>(v);
    const long long a = Axis(fu, fv, q[0], q[2], m_nScaleX);
    const long long b = Axis(fu, fv, q[1], q[3], m_nScaleY);
    // Beyond 65536 every distance is the outer colour; clamp before squaring.
    const long long ca = std::min<long long>(a < 0 ? -a : a, 65536);
    const long long cb = std::min<long long>(b < 0 ? -b : b, 65536);
    // Two values of up to 65536 square and add up to as much as 2^33, so the sum needs 64 bits.
    return GradientTables::SqrtIndex(ca * ca + cb * cb);
}

// General walk, one column at a time, with x2 included: out needs room for x2 - x1 + 1 indices.
// They may lie outside 0..255, so users clamp them.
void CGradientPolygon::IndexRow(int x1, int x2, int row, int* out) const {
    for (int c = x1; c <= x2; ++c) {
        int u = 0, v = 0;
        MapToGradient(c, row, u, v);
        *out++ = GradientIndex(u, v);
    }
}

// On false nothing has been written to out, and the caller walks the row with 64-bit products
// instead.
bool CLinGradientPolygon::IndexRowInRange(int x1, int x2, int row, int* out) const {
    // Below 2^22 every float here is an exact integer or truncates like one,
    // nothing saturates and the offsets cannot overflow. The shape's map is
    // monotonic along the row, so its two ends bound it; the fill's map
    // mixes two values and is bounded by their largest sizes.
    constexpr double kSafe = 4194304.0;
    const float* s = m_ShapeInverse;
    const float* q = m_FillInverse;
    const float dy = static_cast<float>(row - m_nOriginY);
    const float first = static_cast<float>(x1 - m_nOriginX), last = static_cast<float>(x2 - m_nOriginX);
    const float u1 = first * s[0] + dy * s[2], u2 = last * s[0] + dy * s[2];
    const float v1 = first * s[1] + dy * s[3], v2 = last * s[1] + dy * s[3];
    // The extra 1 leaves room for rounding when the mapped value is truncated and the centre taken
    // off.
    const double uMax = std::max(std::fabs(static_cast<double>(u1)), std::fabs(static_cast<double>(u2))) +
                        std::abs(static_cast<double>(m_nCenterX)) + 1;
    const double vMax = std::max(std::fabs(static_cast<double>(v1)), std::fabs(static_cast<double>(v2))) +
                        std::abs(static_cast<double>(m_nCenterY)) + 1;
    // Put as a negated comparison so that a bound that is not a number is refused too: any
    // comparison with NaN is false.
    if (!(uMax < kSafe && vMax < kSafe))
        return false;
    // The sum of the absolute terms, since u and v may reach their extremes at different columns
    // and with either sign.
    const double wMax = uMax * std::fabs(static_cast<double>(q[0])) + vMax * std::fabs(static_cast<double>(q[2]));
    const long long half = (static_cast<long long>(m_nRight) - m_nLeft) >> 1;
    if (!(wMax < kSafe) || std::abs(half) > kSafe)
        return false;
    // The product of t and the scale stays below 2^53, so doubles hold it
    // exactly, and its quotient by 512 truncated toward 0 is the shift of
    // |p| with the sign put back.
    const LinearRow r{x1 - m_nOriginX, m_nCenterX, m_nCenterY, static_cast<int>(half), m_nScaleX / 512.0,
                      s[0], s[1], dy * s[2], dy * s[3], q[0], q[2]};
    // Both forms give the same indices, so the choice affects speed and not the picture.
    if (HasAvx2())
        LinearIndicesWide(r, x2 - x1 + 1, out);
    else
        LinearIndices(r, x2 - x1 + 1, out);
    return true;
}

// Tries the float path first; the loop below handles rows too far out for it.
void CLinGradientPolygon::IndexRow(int x1, int x2, int row, int* out) const {
    if (IndexRowInRange(x1, x2, row, out))
        return;
    for (int c = x1; c <= x2; ++c) {
        int u = 0, v = 0;
        MapToGradient(c, row, u, v);
        *out++ = IndexOf(u, v);
    }
}

bool CRadGradientPolygon::IndexRowInRange(int x1, int x2, int row, int* out) const {
    // As for the linear fill: below 2^22 the floats are exact integers or
    // truncate like them, and the two ends of the row bound the shape's map.
    constexpr double kSafe = 4194304.0;
    const float* s = m_ShapeInverse;
    const float* q = m_FillInverse;
    // The differences are taken in double first because the int subtractions further down could
    // overflow for far-off coordinates; once these tests pass, they cannot.
    const double rowOffset = static_cast<double>(row) - m_nOriginY;
    const double firstOffset = static_cast<double>(x1) - m_nOriginX, lastOffset = static_cast<double>(x2) - m_nOriginX;
    if (!(std::fabs(rowOffset) < kSafe && std::fabs(firstOffset) < kSafe && std::fabs(lastOffset) < kSafe))
        return false;
    const float dy = static_cast<float>(row - m_nOriginY);
    const float first = static_cast<float>(x1 - m_nOriginX), last = static_cast<float>(x2 - m_nOriginX);
    const float u1 = first * s[0] + dy * s[2], u2 = last * s[0] + dy * s[2];
    const float v1 = first * s[1] + dy * s[3], v2 = last * s[1] + dy * s[3];
    const double uMax = std::max(std::fabs(static_cast<double>(u1)), std::fabs(static_cast<double>(u2))) +
                        std::abs(static_cast<double>(m_nCenterX)) + 1;
    const double vMax = std::max(std::fabs(static_cast<double>(v1)), std::fabs(static_cast<double>(v2))) +
                        std::abs(static_cast<double>(m_nCenterY)) + 1;
    if (!(uMax < kSafe && vMax < kSafe))
        return false;
    // Both axes need a bound of their own, as each mixes u and v with different terms of the
    // fill's matrix.
    const double aMax = uMax * std::fabs(static_cast<double>(q[0])) + vMax * std::fabs(static_cast<double>(q[2]));
    const double bMax = uMax * std::fabs(static_cast<double>(q[1])) + vMax * std::fabs(static_cast<double>(q[3]));
    if (!(aMax < kSafe && bMax < kSafe))
        return false;
    // A distance of 256 or more on either axis gives the last entry, so
    // each axis may stop there: a truncated value past `limit` scales past
    // 257 and is held at `limit`, which scales past it too, and the product
    // of what is held stays within 32 bits.
    auto limit = [](int scale) { return scale == 0 ? 0 : 257 * 512 / std::abs(scale) + 1; };
    // With a scale of 2610 the limit is 257 * 512 / 2610 + 1 = 51, and 51 * 2610 >> 9 = 259,
    // already beyond the 256 the distance is held at. A scale of 0 makes the limit 0, which avoids
    // dividing by it.
    const int scaleX = m_nScaleX, scaleY = m_nScaleY, limitX = limit(scaleX), limitY = limit(scaleY);
    const int centreX = m_nCenterX, centreY = m_nCenterY, originX = m_nOriginX;
    const float s0 = s[0], s1 = s[1], s2 = dy * s[2], s3 = dy * s[3], q0 = q[0], q1 = q[1], q2 = q[2], q3 = q[3];
    const int count = x2 - x1 + 1;
    // The squared distances first, then their roots from the table.
    for (int i = 0; i < count; ++i) {
        const float dx = static_cast<float>(x1 + i - originX);
        const float u = static_cast<float>(static_cast<int>(dx * s0 + s2) - centreX);
        const float v = static_cast<float>(static_cast<int>(dx * s1 + s3) - centreY);
        // Clamped before the multiplication, not after, because it is the product that could
        // overflow.
        const int ta = std::clamp(static_cast<int>(u * q0 + v * q2), -limitX, limitX);
        const int tb = std::clamp(static_cast<int>(u * q1 + v * q3), -limitY, limitY);
        const int a = std::min(std::abs((ta * scaleX) >> 9), 256);
        const int b = std::min(std::abs((tb * scaleY) >> 9), 256);
        // Both parts are at most 256, so the sum is at most 131072. The output array doubles as
        // scratch space until the next loop turns the sums into indices.
        out[i] = a * a + b * b;
    }
    for (int i = 0; i < count; ++i)
        out[i] = GradientTables::SqrtIndex(out[i]);
    return true;
}

void CRadGradientPolygon::PrepareFill() {
    // The base must go first: Separable reads the inverses it computes.
    CGradientPolygon::PrepareFill();
    m_bSeparable = Separable();
    // Cached squares depend on the matrices of one fill. An empty vector also marks m_SquaresFirst
    // as meaningless until the next lookup.
    m_ColumnSquares.clear();
}

// A zero term adds ±0 to the other, which no truncation sees.
bool CRadGradientPolygon::Separable() const {
    // With these four terms zero, the column affects just one axis and the row just the other, so
    // the squared distance is ColumnSquare plus RowSquare and the column part can be reused on
    // later rows.
    return m_ShapeInverse[1] == 0.0f && m_ShapeInverse[2] == 0.0f && m_FillInverse[1] == 0.0f &&
           m_FillInverse[2] == 0.0f;
}

// Takes the column's share of the squared distance: u = 25 at a scale of 2610 gives 25 * 2610 >> 9
// = 127 and the square 16129. The 0.0f factors stand for the row, which has no influence once
// Separable holds.
int CRadGradientPolygon::ColumnSquare(int column) const {
    const float* s = m_ShapeInverse;
    const int u = Offset(Truncate(static_cast<float>(column - m_nOriginX) * s[0] + 0.0f * s[2]), m_nCenterX);
    const long long a = Axis(static_cast<float>(u), 0.0f, m_FillInverse[0], m_FillInverse[2], m_nScaleX);
    // Held at 256, since one axis that far out already reaches the outer colour. The sum with the
    // row's square then stays within 131072.
    const long long held = std::min<long long>(a < 0 ? -a : a, 256);
    return static_cast<int>(held * held);
}

// Counterpart of ColumnSquare for the other axis. Row loops call it once before they start, as it
// is constant along a row.
int CRadGradientPolygon::RowSquare(int row) const {
    const float* s = m_ShapeInverse;
    const int v = Offset(Truncate(0.0f * s[1] + static_cast<float>(row - m_nOriginY) * s[3]), m_nCenterY);
    const long long b = Axis(0.0f, static_cast<float>(v), m_FillInverse[1], m_FillInverse[3], m_nScaleY);
    const long long held = std::min<long long>(b < 0 ? -b : b, 256);
    return static_cast<int>(held * held);
}

// Returns a pointer whose element 0 belongs to x1, or null when the range is too wide to keep, in
// which case callers must compute without it. A later call may replace the vector, so the pointer
// must not be held across calls.
const int* CRadGradientPolygon::ColumnSquares(int x1, int x2) const {
    const int known = static_cast<int>(m_ColumnSquares.size());
    if (m_ColumnSquares.empty() || x1 < m_SquaresFirst || x2 >= m_SquaresFirst + known) {
        // Widened to take in what was known and half as much again on each
        // side (within the surface), so that a shape that widens row by row
        // has each column worked out once or twice.
        long long first = known ? std::min(x1, m_SquaresFirst) : x1;
        // Old and new columns are joined into one unbroken range, so a request far from the known
        // part also pays for the gap and may exceed the limit.
        long long last = known ? std::max(x2, m_SquaresFirst + known - 1) : x2;
        if (last - first >= kMostSquares)
            return nullptr;
        // The first request gets no margin, later ones do: with 40..59 known, asking for 38..61
        // spans 24 columns and grows by 12 to 26..73, if the limit and the surface allow it.
        const long long grow = known ? std::min((last - first + 1) / 2, (kMostSquares - 1 - (last - first)) / 2) : 0;
        first = std::max<long long>(first - grow, std::numeric_limits<int>::min());
        last = std::min<long long>(last + grow, std::numeric_limits<int>::max());
        // Trimmed to the surface only if the request itself lies on it; otherwise the trim could
        // cut away columns the caller is about to read.
        if (m_pSurface && x1 >= 0 && x2 < m_pSurface->GetWidth()) {
            first = std::max(first, 0LL);
            last = std::min(last, static_cast<long long>(m_pSurface->GetWidth()) - 1);
        }
        // Built beside the old vector, because the loop copies the known squares out of it; the
        // vector and its first column are then replaced together.
        std::vector<int> squares(static_cast<std::size_t>(last - first + 1));
        for (long long c = first; c <= last; ++c)
            squares[static_cast<std::size_t>(c - first)] =
                c >= m_SquaresFirst && c < m_SquaresFirst + known
                    ? m_ColumnSquares[static_cast<std::size_t>(c - m_SquaresFirst)]
                    : ColumnSquare(static_cast<int>(c));
        m_ColumnSquares = std::move(squares);
        m_SquaresFirst = static_cast<int>(first);
    }
    return m_ColumnSquares.data() + (x1 - m_SquaresFirst);
}

// Writes finished pixels straight to out. When the fill is not separable or the range is too wide,
// the base version goes through an index array instead.
void CRadGradientPolygon::EntryRow(int x1, int x2, int row, const std::uint32_t* entries, std::uint32_t* out) {
    const int* columns = m_bSeparable ? ColumnSquares(x1, x2) : nullptr;
    if (!columns) {
        CGradientPolygon::EntryRow(x1, x2, row, entries, out);
        return;
    }
    const int rowSquare = RowSquare(row);
    for (int i = 0, count = x2 - x1 + 1; i < count; ++i)
        out[i] = entries[GradientTables::SqrtIndexOfSum(columns[i] + rowSquare)];
}

// Shares the cached squares with the spans, so an edge pixel gets the same index as a span pixel
// at that place. Too wide a range falls back to computing the one column.
int CRadGradientPolygon::IndexAt(int column, int row) const {
    if (!m_bSeparable)
        return CGradientPolygon::IndexAt(column, row);
    const int* known = ColumnSquares(column, column);
    return GradientTables::SqrtIndexOfSum((known ? *known : ColumnSquare(column)) + RowSquare(row));
}

void CRadGradientPolygon::IndexRow(int x1, int x2, int row, int* out) const {
    // Tried from cheapest to most general: cached squares, then the float path, then the 64-bit
    // walk below.
    if (const int* columns = m_bSeparable ? ColumnSquares(x1, x2) : nullptr) {
        const int rowSquare = RowSquare(row);
        for (int i = 0, count = x2 - x1 + 1; i < count; ++i)
            out[i] = GradientTables::SqrtIndexOfSum(columns[i] + rowSquare);
        return;
    }
    if (IndexRowInRange(x1, x2, row, out))
        return;
    for (int c = x1; c <= x2; ++c) {
        int u = 0, v = 0;
        MapToGradient(c, row, u, v);
        *out++ = IndexOf(u, v);
    }
}

// Needs 256 entries. The index array is a member, so its memory is reused from row to row.
void CGradientPolygon::EntryRow(int x1, int x2, int row, const std::uint32_t* entries, std::uint32_t* out) {
    m_RowIndices.resize(static_cast<std::size_t>(x2 - x1 + 1));
    int* indices = m_RowIndices.data();
    IndexRow(x1, x2, row, indices);
    for (int i = 0, count = x2 - x1 + 1; i < count; ++i)
        out[i] = entries[std::clamp(indices[i], 0, 255)];
}

// Looks the colour up again from the stored index, because the cached pixel does not carry the
// transparency. The column must already be known.
CGradientPolygon::Colour CGradientPolygon::ColumnColour(int column) const {
    Colour c;
    m_pGradient->GetColour(m_ColumnIndex[static_cast<std::size_t>(column)], c.rgb.r, c.rgb.g, c.rgb.b, c.transparency,
                           m_bGreenTint, m_bBlueTint);
    return c;
}

// Requires 0 <= x1 <= x2 < m_nColumns, as the output pointers are moved to x1 without a check. The
// row is merely passed on; it does not change the result in this mode.
void CGradientPolygon::ComputeColumns(int x1, int x2, int row) {
    m_RowIndices.resize(static_cast<std::size_t>(x2 - x1 + 1));
    IndexRow(x1, x2, row, m_RowIndices.data());
    // If both tints are set, green wins.
    const ColumnEntries e{m_pGradient->m_ColorTable, m_bGreenTint != 0, !m_bGreenTint && m_bBlueTint,
                          m_RowIndices.data(), m_ColumnIndex.get() + x1, m_ColumnPixels.get() + x1,
                          m_ColumnOpaque.get() + x1};
    if (HasAvx2())
        ColumnEntriesWide(e, x2 - x1 + 1);
    else
        ColumnEntriesOf(e, x2 - x1 + 1);
}

// Makes x1..x2 known and tells whether those columns are opaque throughout.
bool CGradientPolygon::CacheColumns(int x1, int x2, int row) {
    // The same values ComputeColour gives column by column: the index does
    // not depend on the row.
    if (m_KnownFirst > m_KnownLast) {
        ComputeColumns(x1, x2, row);
        m_KnownFirst = x1;
        m_KnownLast = x2;
    } else {
        // The known range stays free of holes, so two bounds describe it: with 10..20 known,
        // asking for 30..40 computes 21..40 and leaves 10..40 known.
        if (x1 < m_KnownFirst)
            ComputeColumns(x1, m_KnownFirst - 1, row);
        if (x2 > m_KnownLast)
            ComputeColumns(m_KnownLast + 1, x2, row);
        m_KnownFirst = std::min(m_KnownFirst, x1);
        m_KnownLast = std::max(m_KnownLast, x2);
    }
    // Looks for a 0 among the opacity bytes of the requested columns; finding none means the
    // pixels can be copied without blending.
    return std::memchr(m_ColumnOpaque.get() + x1, 0, static_cast<std::size_t>(x2 - x1 + 1)) == nullptr;
}

// The reference returned is to the caller's own object, so it stays valid as long as that object
// does.
const CGradientPolygon::Colour& CGradientPolygon::ColourAt(int column, int row, Colour& computed) {
    computed = ColourAt(column, row);
    return computed;
}

CGradientPolygon::Colour CGradientPolygon::ColourAt(int column, int row) {
    // Covers columns off the surface as well as fills without a column cache, where m_nColumns is
    // 0 and no column passes.
    if (column < 0 || column >= m_nColumns)
        return ComputeColour(column, row);
    if (!KnowsColumns(column, column))
        CacheColumns(column, column, row);
    return ColumnColour(column);
}

CGradientPolygon::Colour CGradientPolygon::ComputeColour(int column, int row) const {
    Colour c;
    m_pGradient->GetColour(IndexAt(column, row), c.rgb.r, c.rgb.g, c.rgb.b, c.transparency, m_bGreenTint,
                           m_bBlueTint);
    return c;
}

// Stores the mixed colour m, or blends it over the given background. That background may come from
// a neighbouring pixel, so it need not be what the target pixel holds.
void CGradientPolygon::PutGradient(int column, int row, COLORREF background, const Rgb& m, int transparency) {
    if (transparency > 0)
        m_pSurface->SetPixelRGB(column, row, Blend(background, m.r, m.g, m.b, transparency));
    else
        m_pSurface->SetPixelRGB(column, row, m.ToColorRef());
}

void CGradientPolygon::FillSpan(int x1, int x2, int row) {
    // Only columns on the surface can change.
    if (!m_pSurface->IsValidY(row))
        return;
    // Clipped before anything else because the code below indexes the pixel row and the column
    // arrays directly.
    x1 = std::max(x1, 0);
    x2 = std::min(x2, m_pSurface->GetWidth() - 1);
    if (x1 > x2)
        return;
    std::uint32_t* pixels = m_pSurface->GetBits() + static_cast<std::size_t>(row) * m_pSurface->GetWidth();
    if (m_nColumns > 0) {
        // A span inside the range already found opaque skips both the cache lookup and the search
        // for transparent columns.
        bool opaque = x1 >= m_OpaqueFirst && x2 <= m_OpaqueLast;
        if (!opaque && CacheColumns(x1, x2, row)) {
            opaque = true;
            // Ranges that overlap or touch are joined: 10..20 and 21..30 become 10..30. A span of
            // 40..50 replaces the range instead, since the columns between have not been found
            // opaque.
            if (x1 <= m_OpaqueLast + 1 && x2 + 1 >= m_OpaqueFirst) {
                m_OpaqueFirst = std::min(m_OpaqueFirst, x1);
                m_OpaqueLast = std::max(m_OpaqueLast, x2);
            } else {
                m_OpaqueFirst = x1;
                m_OpaqueLast = x2;
            }
        }
        if (opaque) {
            // With a single row the stride is not used to reach another one, so 0 will do.
            CopyRows(pixels + x1, 0, 1, m_ColumnPixels.get() + x1, x2 - x1 + 1);
            return;
        }
        for (int c = x1; c <= x2; ++c) {
            if (m_ColumnOpaque[static_cast<std::size_t>(c)]) {
                pixels[c] = m_ColumnPixels[static_cast<std::size_t>(c)];
                continue;
            }
            // A see-through column is blended over the pixel already there, so its result differs
            // from row to row and cannot come from the cached pixel.
            const Colour g = ColumnColour(c);
            pixels[c] = render::PixelFromColorRef(
                Blend(render::ColorRefFromPixel(pixels[c]), g.rgb.r, g.rgb.g, g.rgb.b, g.transparency));
        }
        return;
    }
    // Built once per PrepareFill, at the first span without a column cache. The 256 colours are
    // kept with their transparency, and also as ready pixels for those that need no blending.
    if (!m_EntriesReady) {
        if (!m_Entries)
            m_Entries = std::make_unique<Colour[]>(256);
        for (int i = 0; i < 256; ++i) {
            Colour& c = m_Entries[i];
            m_pGradient->GetColour(i, c.rgb.r, c.rgb.g, c.rgb.b, c.transparency, m_bGreenTint, m_bBlueTint);
            m_EntryPixels[i] = render::PixelFromColorRef(render::MakeColorRef(c.rgb.r, c.rgb.g, c.rgb.b));
        }
        // One see-through entry anywhere is enough to send the fill down the blending path, even
        // if the shape does not use it.
        m_EntriesOpaque = std::all_of(m_Entries.get(), m_Entries.get() + 256,
                                      [](const Colour& c) { return c.transparency <= 0; });
        m_EntriesReady = true;
    }
    if (m_EntriesOpaque) {
        // Pixels are written directly, with no index pass over them afterwards, as none needs its
        // old value.
        EntryRow(x1, x2, row, m_EntryPixels, pixels + x1);
        return;
    }
    // The row's indices first, then the entries they pick.
    m_RowIndices.resize(static_cast<std::size_t>(x2 - x1 + 1));
    int* indices = m_RowIndices.data();
    IndexRow(x1, x2, row, indices);
    for (int c = x1; c <= x2; ++c) {
        const int index = std::clamp(indices[c - x1], 0, 255);
        const Colour& entry = m_Entries[index];
        // Decided per pixel, as one row may cross both opaque and see-through entries.
        if (entry.transparency > 0)
            pixels[c] = render::PixelFromColorRef(Blend(render::ColorRefFromPixel(pixels[c]), entry.rgb.r,
                                                        entry.rgb.g, entry.rgb.b, entry.transparency));
        else
            pixels[c] = m_EntryPixels[index];
    }
}

// Here y is a sub-pixel row and count a number of pixel rows. Returns count when the rows were
// drawn and 0 when the caller has to draw them; the checks come before the first write, so a 0
// leaves the surface untouched.
int CGradientPolygon::RepeatSteadyRows(int y, int count) {
    // With colours by column, spans on whole pixels and opaque columns, every
    // pixel a row draws (edge pixels included) is its column's colour: the
    // rows are copies of the cached columns.
    if (m_nColumns == 0 || MaskApplies() || m_nFactor != 1 << m_nShift || count <= 0)
        return 0;
    const int row = y >> m_nShift, width = m_pSurface->GetWidth();
    // All the rows must lie on the surface, since the copies below do no clipping.
    if (row < 0 || row + count > m_pSurface->GetHeight())
        return 0;
    struct Run {
        int first, last;
    };
    // Edges are taken in pairs, so half the number of remembered edges is enough; a further pair
    // gives up instead of overrunning the array.
    Run runs[kRememberedEdges / 2];
    int used = 0;
    for (const Edge* e = ActiveEdges(); e && e->next; e = e->next->next) {
        // The right edge is exclusive. With a factor of 4, edges at 8 and 20 give sub-pixels 8..19
        // and pixel columns 2..4.
        const int x1 = e->x, x2 = e->next->x - 1;
        const int first = x1 >> m_nShift, last = x2 >> m_nShift;
        // Columns must already be in the cache, because this method copies and does not compute.
        if (used == kRememberedEdges / 2 || x1 < 0 || last >= width || last < first || !KnowsColumns(first, last))
            return 0;
        // With anti-aliasing on, an edge inside a pixel needs a mix with its neighbour: at a
        // factor of 4, an edge at 8 passes and one at 9 does not.
        if (m_bAntiAlias && ((x1 & (m_nFactor - 1)) != 0 || ((x2 + 1) & (m_nFactor - 1)) != 0))
            return 0;
        const std::uint8_t* opaque = m_ColumnOpaque.get() + first;
        if (std::memchr(opaque, 0, static_cast<std::size_t>(last - first + 1)) != nullptr)
            return 0;
        runs[used++] = {first, last};
    }
    std::uint32_t* pixels = m_pSurface->GetBits() + static_cast<std::size_t>(row) * width;
    if (used == 1) {
        // One run (a box, a column): every row in one call.
        CopyRows(pixels + runs[0].first, static_cast<std::size_t>(width), count, m_ColumnPixels.get() + runs[0].first,
                 runs[0].last - runs[0].first + 1);
        return count;
    }
    for (int k = 0; k < count; ++k, pixels += width)
        for (int i = 0; i < used; ++i)
            CopyRows(pixels + runs[i].first, 0, 1, m_ColumnPixels.get() + runs[i].first,
                     runs[i].last - runs[i].first + 1);
    return count;
}

void CGradientPolygon::LeftEdgePixel(int column, int row, int x) {
    // a is the part of the pixel left of the edge, which belongs to the background. With a factor
    // of 4, column 5 and x = 21, a is 1, so background 100 and fill 200 mix to (100 + 600) >> 2 =
    // 175.
    const int a = x - column * m_nFactor, n = m_nFactor, s = m_nShift;
    Colour computed;
    const Colour& g = ColourAt(column, row, computed);
    // The shortcut also requires n to equal 1 << s, because only then do the weights and the shift
    // cancel out exactly.
    if (a == 0 && n == 1 << s && g.transparency <= 0) {
        // A whole pixel of an opaque colour: the mix is the colour itself.
        m_pSurface->SetPixelRGB(column, row, g.rgb.ToColorRef());
        return;
    }
    // The background is taken from the pixel to the left, outside the shape, not from the pixel
    // being written.
    const COLORREF bg = m_pSurface->GetNearestPixel(column - 1, row);
    const Rgb b = Rgb::Of(bg);
    PutGradient(column, row, bg,
                {(a * b.r + g.rgb.r * (n - a)) >> s, (a * b.g + g.rgb.g * (n - a)) >> s,
                 (a * b.b + g.rgb.b * (n - a)) >> s},
                g.transparency);
}

void CGradientPolygon::RightEdgePixel(int column, int row, int x) {
    // Mirror of the left edge: a is now the covered part. With a factor of 4, column 5 and x = 23,
    // a is 3, and background 100 with fill 200 again gives 175.
    const int a = x - column * m_nFactor, n = m_nFactor, s = m_nShift;
    Colour computed;
    const Colour& g = ColourAt(column, row, computed);
    if (a == n && n == 1 << s && g.transparency <= 0) {
        m_pSurface->SetPixelRGB(column, row, g.rgb.ToColorRef());
        return;
    }
    // Outside the shape here means to the right, so the neighbour is column + 1.
    const COLORREF bg = m_pSurface->GetNearestPixel(column + 1, row);
    const Rgb b = Rgb::Of(bg);
    PutGradient(column, row, bg,
                {(b.r * (n - a) + a * g.rgb.r) >> s, (b.g * (n - a) + a * g.rgb.g) >> s,
                 (b.b * (n - a) + a * g.rgb.b) >> s},
                g.transparency);
}

// The weight w out of 512 belongs to the fill and grows to the right: w = 128 with background 100
// and fill 200 gives (100 * 384 + 200 * 128) >> 9 = 125.
void CGradientPolygon::LeftEdgeRamp(int start, int end, int y, int direction) {
    render::WalkLeftRamp(start, end, y, direction, m_nShift, m_pSurface->GetWidth(), [&](int c, int bgRow, int row, int w) {
        const COLORREF bg = m_pSurface->GetNearestPixel(c, bgRow);
        const Rgb b = Rgb::Of(bg);
        // The colour is that of the row being written, while the background comes from the row the
        // walk names beside it.
        const Colour g = ColourAt(c, row);
        PutGradient(c, row, bg,
                    {(b.r * (512 - w) + g.rgb.r * w) >> 9, (b.g * (512 - w) + g.rgb.g * w) >> 9,
                     (b.b * (512 - w) + g.rgb.b * w) >> 9},
                    g.transparency);
    });
}

// The weights swap compared with the left ramp, so the fill fades out to the right: w = 128 with
// background 100 and fill 200 gives 175.
void CGradientPolygon::RightEdgeRamp(int start, int end, int y, int direction) {
    render::WalkRightRamp(start, end, y, direction, m_nShift, m_pSurface->GetWidth(), [&](int c, int bgRow, int row, int w) {
        const COLORREF bg = m_pSurface->GetNearestPixel(c, bgRow);
        const Rgb b = Rgb::Of(bg);
        const Colour g = ColourAt(c, row);
        PutGradient(c, row, bg,
                    {(b.r * w + g.rgb.r * (512 - w)) >> 9, (b.g * w + g.rgb.g * (512 - w)) >> 9,
                     (b.b * w + g.rgb.b * (512 - w)) >> 9},
                    g.transparency);
    });
}

// Span under a mask: the entry's own transparency and the mask's coverage are combined into one
// value for a single blend.
void CGradientPolygon::FillSpanCoverage(int x1, int x2, int row) {
    x2 = std::min(x2, m_pSurface->GetWidth() - 1);
    for (int c = x1; c <= x2; ++c) {
        const int v = m_pMask->GetCoverage(c, row);
        // Pixels without coverage are left alone, and their colour is not worked out.
        if (v == 0)
            continue;
        const Colour g = ColourAt(c, row);
        m_pSurface->SetPixelBlend(c, row, CoverageTransparency(g.transparency, v), g.rgb.ToColorRef());
    }
}
