// A vector shape as one SVG path element.
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <string>

#include "common/TextUtils.h"
#include "model/gradient/Gradient.h"
#include "model/shape/ShapeDraw.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/OutlinePoint.h"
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

// The gradient as the renderer lays it over the shape's bounding box `box`
// (stage pixels): the box's centre plus the gradient's matrix; a linear
// gradient runs across the box's width, a radial one fills the ellipse of
// the box's half-sizes. Returns the element's id.
std::string WriteGradient(std::ostream& out, const CGradient& gradient, const PixelRect& box)
{
    const std::string id = "gradient" + std::to_string(static_cast<long long>(out.tellp()));
    const int w = box.right - box.left, h = box.bottom - box.top;
    const float cx = static_cast<float>(box.left + static_cast<int>(static_cast<float>(w) * gradient.m_CenterX));
    const float cy = static_cast<float>(box.top + static_cast<int>(static_cast<float>(h) * gradient.m_CenterY));
    const std::string matrix = "matrix(" + Number(gradient.m_ScaleX) + " " + Number(gradient.m_RotateSkew0) + " " +
                               Number(gradient.m_RotateSkew1) + " " + Number(gradient.m_ScaleY) + " " + Number(cx) +
                               " " + Number(cy) + ")";
    out << "<defs>\n";
    if (gradient.m_Linear) {
        out << "<linearGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\" x1=\"" << -(w / 2)
            << "\" y1=\"0\" x2=\"" << w - w / 2 << "\" y2=\"0\" gradientTransform=\"" << matrix << "\">\n";
    } else {
        out << "<radialGradient id=\"" << id << "\" gradientUnits=\"userSpaceOnUse\" cx=\"0\" cy=\"0\" r=\"1\""
            << " gradientTransform=\"" << matrix << " scale(" << Number(std::max(w, 1) / 2.0f) << " "
            << Number(std::max(h, 1) / 2.0f) << ")\">\n";
    }
    for (int i = 0; i < gradient.GetBandCount(); ++i) {
        const CGradientBand* band = gradient.GetBand(i);
        const float offset = band->m_Position < 0 ? 0 : band->m_Position > 1 ? 1 : band->m_Position;
        out << "<stop offset=\"" << Number(offset) << "\" stop-color=\"" << Colour(band->m_Color) << "\"";
        if (band->m_Transparency > 0)
            out << " stop-opacity=\"" << Opacity(band->m_Transparency) << "\"";
        out << "/>\n";
    }
    out << (gradient.m_Linear ? "</linearGradient>" : "</radialGradient>") << "\n</defs>\n";
    return id;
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
    // A gradient is declared before the path that fills with it.
    std::string gradientId;
    if (m_HasFill && GetGradient() && !(m_Shape && m_Shape->GetFillBitmap()) && n > 0) {
        PixelRect box;
        GetEffectBoundingRect(box, IntPoint{offsetX, offsetY}, 1.0f, ShapeDrawRequest{});
        gradientId = WriteGradient(out, *GetGradient(), box);
    }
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
        const bool bitmap = m_Shape && m_Shape->GetFillBitmap();
        const std::string paint =
            bitmap ? std::string("#f0f0f0") : gradientId.empty() ? Colour(m_BodyColor) : "url(#" + gradientId + ")";
        out << " fill=\"" << paint << "\"";
        out << " fill-rule=\"evenodd\"";
        // A see-through body stays see-through in the picture, gradients too.
        if (m_BodyTransparency > 0 && !bitmap)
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
