#include "model/font/Glyph.h"

#include <cmath>

#include "model/font/ShapeFont.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"

namespace {

constexpr double kPi = 3.14159265358979;

std::uint32_t Read32(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

std::uint16_t Read16(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

struct Fixed2 {
    std::int32_t x = 0, y = 0;
    bool operator==(const Fixed2&) const = default;
};

Fixed2 PointAt(const std::vector<std::uint8_t>& b, std::size_t at)
{
    return {static_cast<std::int32_t>(Read32(b, at)), static_cast<std::int32_t>(Read32(b, at + 4))};
}

Fixed2 Mid(Fixed2 a, Fixed2 b)
{
    return {static_cast<std::int32_t>((static_cast<std::int64_t>(a.x) + b.x) >> 1),
            static_cast<std::int32_t>((static_cast<std::int64_t>(a.y) + b.y) >> 1)};
}

// True when every contour header and record lies inside the buffer, so the
// replay can read without further checks.
bool IsWellFormed(const std::vector<std::uint8_t>& b)
{
    std::size_t offset = 0;
    while (b.size() - offset >= 16) {
        const std::uint32_t cb = Read32(b, offset);
        if (Read32(b, offset + 4) != platform::TT_POLYGON_TYPE || cb < 16 || cb > b.size() - offset)
            return false;
        std::size_t record = 16;
        while (cb >= record + 12) {
            const std::size_t count = Read16(b, offset + record + 2);
            const std::size_t size = 4 + 8 * count;
            if (size > cb - record)
                return false;
            record += size;
        }
        offset += cb;
    }
    return true;
}

float X(Fixed2 p)
{
    return CGlyph::FixedToFloat(p.x);
}

float Y(Fixed2 p)
{
    return -CGlyph::FixedToFloat(p.y);
}

// A cubic segment from `from` as two quadratic curve points per half.
void AddCubic(ShapeWVByFrame& target, Fixed2 from, Fixed2 c1, Fixed2 c2, Fixed2 to)
{
    struct P {
        double x, y;
    };
    auto f = [](Fixed2 p) { return P{p.x / 65536.0, p.y / 65536.0}; };
    auto mid = [](P a, P b) { return P{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
    const P p0 = f(from), p1 = f(c1), p2 = f(c2), p3 = f(to);
    const P a = mid(p0, p1), b = mid(p1, p2), c = mid(p2, p3), d = mid(a, b), e = mid(b, c), m = mid(d, e);
    // Each half's quadratic control: where its two end tangents meet,
    // approximated by the mean of the tangents' extensions.
    auto control = [](P s, P t1, P t2, P end) {
        return P{(3 * (t1.x + t2.x) - s.x - end.x) / 4, (3 * (t1.y + t2.y) - s.y - end.y) / 4};
    };
    const P q1 = control(p0, a, d, m), q2 = control(m, e, c, p3);
    target.AddCurveVertex(static_cast<float>(m.x), static_cast<float>(-m.y), static_cast<float>(q1.x),
                          static_cast<float>(-q1.y), 0);
    target.AddCurveVertex(static_cast<float>(p3.x), static_cast<float>(-p3.y), static_cast<float>(q2.x),
                          static_cast<float>(-q2.y), 0);
}

}  // namespace

void CGlyph::Reset()
{
    m_Metrics = {};
    m_cbBuffer = 0;
    m_Buffer.clear();
    m_bLoaded = 0;
}

platform::MAT2 CGlyph::BuildTransform() const
{
    const double a = m_Angle * kPi / 180.0;
    platform::MAT2 m;
    m.eM11 = DoubleToFixed(std::cos(a));
    m.eM12 = DoubleToFixed(std::sin(a));
    m.eM21 = DoubleToFixed(-std::sin(a));
    m.eM22 = DoubleToFixed(std::cos(a));
    return m;
}

bool CGlyph::Load(unsigned code, const platform::LOGFONT* font, CShapeFont* record)
{
    if (m_bLoaded)
        Reset();
    m_Char = code;
    m_Mat2 = BuildTransform();
    if (!font)
        return false;
    platform::TEXTMETRIC metrics;
    if (!platform::GetOutlineTextMetrics(*font, &metrics)) {
        Reset();
        return false;
    }
    if (record)
        record->SetLineHeight(metrics.tmHeight + metrics.tmExternalLeading);
    std::vector<std::uint8_t> buffer;
    platform::GLYPHMETRICS glyph;
    if (!platform::GetGlyphOutlineNative(*font, code, m_Mat2, &glyph, &buffer)) {
        Reset();
        return false;
    }
    SetOutline(code, std::move(buffer), glyph);
    return true;
}

void CGlyph::SetOutline(unsigned code, std::vector<std::uint8_t> buffer, const platform::GLYPHMETRICS& metrics)
{
    m_Char = code;
    m_Buffer = std::move(buffer);
    m_cbBuffer = m_Buffer.size();
    m_Metrics = metrics;
    m_bLoaded = 1;
}

int CGlyph::BuildShape(ShapeWVByFrame& target) const
{
    if (!m_bLoaded || !IsWellFormed(m_Buffer))
        return 0;
    const std::vector<std::uint8_t>& b = m_Buffer;
    int contours = 0;
    std::size_t offset = 0;
    while (b.size() - offset >= 16) {
        const std::uint32_t cb = Read32(b, offset);
        const Fixed2 start = PointAt(b, offset + 8);
        target.AddLineVertex(X(start), Y(start), 1);
        ++contours;
        Fixed2 last = start;
        std::size_t record = 16;
        while (cb >= record + 12) {
            const std::size_t at = offset + record;
            const std::uint16_t type = Read16(b, at);
            const int n = Read16(b, at + 2);
            auto point = [&](int i) { return PointAt(b, at + 4 + 8 * static_cast<std::size_t>(i)); };
            if (type == platform::TT_PRIM_LINE) {
                for (int i = 0; i < n; ++i) {
                    last = point(i);
                    target.AddLineVertex(X(last), Y(last), 0);
                }
            } else if (type == platform::TT_PRIM_QSPLINE) {
                for (int i = 0; i + 1 < n; ++i) {
                    const Fixed2 control = point(i);
                    const Fixed2 end = i + 2 == n ? point(i + 1) : Mid(point(i), point(i + 1));
                    target.AddCurveVertex(X(end), Y(end), X(control), Y(control), 0);
                    last = end;
                }
            } else if (type == platform::TT_PRIM_CSPLINE) {
                // Faces with cubic outlines would lose every curve otherwise.
                for (int i = 0; i + 2 < n; i += 3) {
                    AddCubic(target, last, point(i), point(i + 1), point(i + 2));
                    last = point(i + 2);
                }
            }
            record += 4 + 8 * static_cast<std::size_t>(n);
        }
        if (!(last == start))
            target.AddLineVertex(X(start), Y(start), 0);
        offset += cb;
    }
    if (contours == 1) {
        const int count = target.GetVertexCount();
        CVertexByFrame* lastVertex = target.GetVertexAt(count - 1);
        if (lastVertex && lastVertex->IsCurve()) {
            const int restart = lastVertex->IsRestart() ? 1 : 0;
            if (lastVertex->GetParent())
                lastVertex->GetParent()->SetRestart(0);
            target.AddLineVertex(lastVertex->GetX(), lastVertex->GetY(), restart);
        }
        target.RemoveLastVertex();
    }
    return 1;
}
