// A vector shape as one SVG path element.
#include <cstdio>
#include <string>

#include "common/TextUtils.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Numbers.h"

namespace {

// Six significant digits, no trailing zeros, in the C locale.
std::string Number(float value)
{
    return platform::FormatC("%g", static_cast<double>(value));
}

std::string Colour(uint32_t color)
{
    std::string hex;
    ColorToHex(color, hex);
    return "#" + hex;
}

// A transparency (0 opaque ... 255 clear) as an SVG opacity.
std::string Opacity(int transparency)
{
    const int clamped = transparency < 0 ? 0 : transparency > 255 ? 255 : transparency;
    return platform::FormatC("%g", static_cast<double>(255 - clamped) / 255.0);
}

}  // namespace

int ShapeWVByFrame::WriteSvg(std::ostream& out, int writeAll, int offsetX, int offsetY) const
{
    if (!writeAll && !(IsSelected() && IsEditable()))
        return 1;
    const int n = m_Vertices.GetSize();
    const float ox = static_cast<float>(offsetX + static_cast<int>(m_X));
    const float oy = static_cast<float>(offsetY + static_cast<int>(m_Y));
    auto point = [&](float x, float y) { return Number(x + ox) + "," + Number(y + oy); };
    const bool closed = IsClosed();
    out << "<path d=\"";
    int onLine = 0;
    for (int i = 0; i < n; ++i) {
        const CVertexByFrame* v = m_Vertices.GetAt(i);
        if (!v)
            continue;
        if (i == 0) {
            out << "M" << point(v->GetX(), v->GetY());
        } else if (v->IsRestart()) {
            // A restart opens a sub-path of its own, so holes stay holes.
            if (closed)
                out << " z";
            out << " M" << point(v->GetX(), v->GetY());
        } else if (v->IsCurve()) {
            out << " Q" << point(v->GetControlX(), v->GetControlY()) << " " << point(v->GetX(), v->GetY());
        } else {
            out << " L" << point(v->GetX(), v->GetY());
        }
        if (++onLine == 6) {
            out << "\n";
            onLine = 0;
        }
    }
    if (closed && n > 0) {
        if (const CVertexByFrame* first = m_Vertices.GetAt(0); first && first->IsCurve())
            out << " Q" << point(first->GetControlX(), first->GetControlY()) << " "
                << point(first->GetX(), first->GetY());
        out << " z";
    }
    out << "\"";
    if (m_HasFill) {
        const bool pattern = (m_Shape && m_Shape->GetFillBitmap()) || GetGradient();
        out << " fill=\"" << (pattern ? std::string("#f0f0f0") : Colour(m_BodyColor)) << "\"";
        out << " fill-rule=\"evenodd\"";
        // A see-through body stays see-through in the picture.
        if (m_BodyTransparency > 0 && !pattern)
            out << " fill-opacity=\"" << Opacity(m_BodyTransparency) << "\"";
    } else {
        out << " fill=\"none\"";
    }
    if (m_BorderThickness != 0) {
        out << " stroke=\"" << Colour(m_BorderColor) << "\" stroke-width=\"" << m_BorderThickness << "\"";
        if (m_BorderTransparency > 0)
            out << " stroke-opacity=\"" << Opacity(m_BorderTransparency) << "\"";
    }
    out << "/>\n";
    return 1;
}
