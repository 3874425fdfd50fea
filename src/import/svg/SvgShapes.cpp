// rect, circle, ellipse, line, polyline and polygon: one vector shape each.
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "document/ZevDoc.h"
#include "import/svg/ImportSvg.h"
#include "import/svg/SvgElementText.h"
#include "model/gradient/SvgGradient.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace svg_import {

// Cuts out [start, end) and drops the "<" and the element name, so <rect x="1"> leaves the text
// from the blank before x onwards. An end past the text is cut to its length by substr, but start
// must lie within the text or substr throws.
std::string AttributeText(const std::string& text, int start, int end)
{
    const std::string element = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    // The name ends where a blank, or the ">" of a tag without attributes,
    // starts: "<text>Hello World</text>" keeps its whole content.
    std::size_t at = !element.empty() && element[0] == '<' ? 1 : 0;
    // The cast matters: isalnum is undefined for negative values, which a plain char can have for
    // bytes above 127.
    while (at < element.size() && (std::isalnum(static_cast<unsigned char>(element[at])) || element[at] == ':' ||
                                   element[at] == '_' || element[at] == '-' || element[at] == '.'))
        ++at;
    return element.substr(at);
}

// Settles the outline width by rules that build on each other, then stores colours, width and
// opacities. The parameter keepWidthWithoutStroke is set by ReadBasic for polylines.
void ApplyFillAndBorder(NSidedByFrame& record, int fillKind, uint32_t fillColor, uint32_t strokeColor, int strokeKind,
                        int strokeWidth, float fillOpacity, float strokeOpacity, bool keepWidthWithoutStroke)
{
    if (fillKind == 0) {
        record.SetUnfilled();
        // An unfilled shape without a width gets 1. This must come before the stroke test below,
        // which takes the width back to 0 when there is no stroke; a polyline skips that test and
        // stays 1 wide.
        if (strokeWidth == 0)
            strokeWidth = 1;
    } else {
        record.SetFilled();
    }
    if (strokeWidth < 0)
        strokeWidth = 1;
    if (strokeKind == 0 && !keepWidthWithoutStroke)
        strokeWidth = 0;
    record.SetBodyColor(fillColor);
    record.SetOutlineColor(strokeColor);
    record.SetOutlineThickness(strokeWidth);
    record.SetSu(1.0f);
    // Opacity becomes its opposite on a scale of 255: 0.5 gives 127 after the cast and so a
    // transparency of 128. The lower bound keeps the product within the range of an int. An
    // opacity of 1 or more leaves the record's value alone.
    if (fillOpacity < 1.0f)
        record.SetBodyTransparency(255 - static_cast<int>(std::fmax(fillOpacity, -1.0e6f) * 255.0f));
    if (strokeOpacity < 1.0f)
        record.SetBorderTransparency(255 - static_cast<int>(std::fmax(strokeOpacity, -1.0e6f) * 255.0f));
}

}  // namespace svg_import

using svg_import::ApplyFillAndBorder;
using svg_import::AttributeText;

// Adds each x,y pair of the list to the record and returns 0 at the first thing that is not a
// number, including a missing last y. Pairs read before the error stay in the record. The lexer is
// reset here, so a caller in the middle of its own source must save and restore its lookahead.
int CImportSvg::ReadPointList(const std::string& text, NSidedByFrame& record)
{
    CSvgString source(text);
    ResetLexer();
    SvgTokenValue value;
    int line = 0;
    // Reads one number after an optional comma, so "10,20 30,40" and "10 20 30 40" give the same
    // two points.
    auto number = [&](float& out) {
        if (PeekToken(source) == ',')
            GetToken(source, value, line);
        const int token = GetToken(source, value, line);
        if (token != SVG_INTEGER && token != SVG_REAL) {
            AddErrorAt(source, line, "expecting float or integer");
            return false;
        }
        out = token == SVG_REAL ? ParseNumber(value.text) : static_cast<float>(std::atoi(value.text.c_str()));
        return true;
    };
    for (;;) {
        if (PeekToken(source) == ',')
            GetToken(source, value, line);
        int next = PeekToken(source);
        // An empty list, or one that ends in a comma, is accepted.
        if (next == SVG_END || next == 0)
            return 1;
        float x = 0, y = 0;
        if (!number(x) || !number(y))
            return 0;
        // Past the limit the points are dropped, but the rest of the list is still parsed and its
        // errors still found.
        if (CheckVertexLimit(record))
            AddLine(record, x, y);
        next = PeekToken(source);
        if (next == SVG_END || next == 0)
            return 1;
    }
}

// Builds one basic shape: creates the record, reads the attributes in the order written, then sets
// style, points, transform and gradient. A bad attribute ends the reading, but the shape is still
// finished from what was read before 0 is returned.
int CImportSvg::ReadBasic(int kind, const std::string& text, int start, int end, const SvgStyleState& state)
{
    // The values index kSlots below and must match the kind numbers that callers pass.
    enum { kRect, kCircle, kEllipse, kLine, kPolyline, kPolygon };
    const std::string attributes = AttributeText(text, start, end);
    CSvgString source(attributes);
    ResetLexer();
    // Attributes change this copy only, so they do not leak into the state the caller uses for
    // other elements.
    SvgStyleState s = state;
    SvgMatrix matrix = SvgMatrix::Of(state);
    const bool closed = kind != kLine && kind != kPolyline;
    NSidedByFrame* record =
        NewVectorShape(closed ? 1 : 0, kind == kLine ? 0xFFFFFF : s.m_nFillColor, s.m_nStrokeWidth, s.m_nStrokeColor, 1);
    // A missing record is an error only when the shape limit was the cause; otherwise the element
    // is skipped and reading goes on.
    if (!record)
        return TooManyShapes() ? 0 : 1;
    vector_import::ImportedShape& info = Info(record);
    info.m_nPathMark = 1;
    if (m_bInDefs)
        info.m_bShown = 0;
    static const int kSlots[] = {4, 4, 8, 2, 4000, 4000};
    // TrimOutline compares the vertex count with this number, and in this function it is called
    // for lines, polylines and polygons.
    info.m_nReservedSlots = kSlots[kind];
    info.m_strSvgGroupId = state.m_strGroupId;
    const CSvgGradient* gradient = nullptr;
    // These values stand for attributes that are absent: a rect without any geometry is 10 by 10
    // at the origin.
    float x = 0, y = 0, width = 10, height = 10, cx = 0, cy = 0, r = 10, rx = 10, ry = 10;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool failed = false;
    SvgTokenValue value;
    int line = 0;
    while (!failed) {
        // The token is only peeked at here, so each pass must consume it, through read() or the
        // GetToken at the end of the loop.
        const int token = PeekToken(source);
        if (token == SVG_END || token == 0)
            break;
        std::string v;
        // On failure this sets the flag, and the break that follows only leaves the switch; the
        // test of failed after the switch ends the loop.
        auto read = [&]() {
            if (!ReadAttributeValue(source, value, line, v)) {
                failed = true;
                return false;
            }
            return true;
        };
        // Stays null unless the attribute belongs to this kind of shape. An rx on a circle, for
        // example, is then passed over token by token.
        float* geometry = nullptr;
        LengthAxis axis = LengthAxis::Width;
        switch (token) {
        case SVG_X: if (kind == kRect) geometry = &x; break;
        case SVG_Y: if (kind == kRect) geometry = &y, axis = LengthAxis::Height; break;
        case SVG_WIDTH: if (kind == kRect) geometry = &width; break;
        case SVG_HEIGHT: if (kind == kRect) geometry = &height, axis = LengthAxis::Height; break;
        case SVG_RX: if (kind == kRect || kind == kEllipse) geometry = &rx; break;
        case SVG_RY: if (kind == kRect || kind == kEllipse) geometry = &ry, axis = LengthAxis::Height; break;
        case SVG_CX: if (kind == kCircle || kind == kEllipse) geometry = &cx; break;
        case SVG_CY: if (kind == kCircle || kind == kEllipse) geometry = &cy, axis = LengthAxis::Height; break;
        case SVG_R: if (kind == kCircle) geometry = &r, axis = LengthAxis::Diagonal; break;
        case SVG_X1: if (kind == kLine) geometry = &x1; break;
        case SVG_Y1: if (kind == kLine) geometry = &y1, axis = LengthAxis::Height; break;
        case SVG_X2: if (kind == kLine) geometry = &x2; break;
        case SVG_Y2: if (kind == kLine) geometry = &y2, axis = LengthAxis::Height; break;
        case SVG_POINTS:
            if (kind == kPolyline || kind == kPolygon) {
                if (!read())
                    break;
                // ReadPointList resets the lexer for its own text, so the token held for this
                // source must be put back, on failure too.
                const HeldToken held = SaveLookahead();
                if (!ReadPointList(v, *record))
                    failed = true;
                RestoreLookahead(held);
                continue;
            }
            break;
        case SVG_FILL:
            if (kind == kLine)
                break;
            if (!read())
                break;
            if (v == "none") {
                s.m_nFillKind = 0;
            } else if (v.find("url(#") != std::string::npos) {
                // Only noted here: the gradient is applied at the end, when the outline it is
                // fitted to is complete.
                gradient = FindGradientByUrl(v);
                if (kind != kPolyline)
                    StoreElementMatrix(*record, matrix);
            } else {
                // The alpha of the colour is kept apart from fill-opacity, and the two are
                // multiplied when the style is applied.
                s.m_nFillColor = ParseColor(v, &s.m_fFillAlpha);
                s.m_nFillKind = 1;
            }
            continue;
        case SVG_STROKE:
            if (!read())
                break;
            if (v == "none") {
                s.m_nStrokeKind = 0;
            } else {
                s.m_nStrokeColor = ParseColor(v, &s.m_fStrokeAlpha);
                s.m_nStrokeKind = 1;
                // A stroke with no width of its own is drawn 1 wide.
                if (s.m_nStrokeWidth == 0)
                    s.m_nStrokeWidth = 1;
            }
            continue;
        case SVG_STROKE_WIDTH:
            // Adding 0.9 before the cast keeps thin lines visible: 0.2 becomes 1, 1 stays 1 and
            // 1.5 becomes 2. The upper bound keeps the cast in range.
            if (read())
                s.m_nStrokeWidth = static_cast<int>(std::fmin(ParseLength(v, LengthAxis::Diagonal) + 0.9f, 1.0e6f));
            continue;
        case SVG_FILL_OPACITY:
            if (read())
                s.m_fFillOpacity = ParseOpacity(v);
            continue;
        case SVG_STROKE_OPACITY:
            if (read())
                s.m_fStrokeOpacity = ParseOpacity(v);
            continue;
        case SVG_TRANSFORM:
            if (read() && !ApplyTransform(v, matrix))
                failed = true;
            continue;
        case SVG_STYLE: {
            if (!read())
                break;
            std::string gradientId;
            if (!ApplyStyle(v, s, gradientId))
                failed = true;
            if (!gradientId.empty() && kind != kLine) {
                gradient = FindGradient(gradientId);
                if (kind != kPolyline)
                    StoreElementMatrix(*record, matrix);
            }
            continue;
        }
        case SVG_ID:
            if (!read())
                break;
            m_LastId = v;
            // The id is kept as written even when it cannot serve as the shape's name.
            info.m_strSvgId = v;
            if (!IsIdUnusableAsName(v))
                record->GetShape()->SetName(v);
            continue;
        case SVG_CLASS:
            // The class is not used, but its value has to be consumed.
            read();
            continue;
        default:
            break;
        }
        if (failed)
            break;
        if (geometry) {
            if (!read())
                break;
            *geometry = ParseLength(v, axis);
            // A rectangle of no width or height is no shape.
            if (kind == kRect && (token == SVG_WIDTH || token == SVG_HEIGHT) && *geometry == 0) {
                // Reading succeeds here, because an empty rectangle is valid input. The record is
                // gone, so nothing after the loop may run.
                RemoveShape(record);
                return 1;
            }
            continue;
        }
        // Consumes what no case has read; without it the loop would peek at the same token for
        // ever.
        GetToken(source, value, line);
    }

    if (kind == kPolyline || kind == kPolygon) {
        // A result of 1 means the record has been removed, so the code below must not reach it.
        if (TrimOutline(record))
            return failed ? 0 : 1;
    }
    if (kind == kLine) {
        record->SetUnfilled();
        // A line has no fill to show, so its outline is at least 1 wide.
        int width = s.m_nStrokeWidth <= 0 ? 1 : s.m_nStrokeWidth;
        record->SetOutlineColor(s.m_nStrokeColor);
        record->SetOutlineThickness(width);
        record->SetSu(1.0f);
    } else {
        ApplyFillAndBorder(*record, s.m_nFillKind, s.m_nFillColor, s.m_nStrokeColor, s.m_nStrokeKind,
                           s.m_nStrokeWidth, s.m_fFillOpacity * s.m_fFillAlpha,
                           s.m_fStrokeOpacity * s.m_fStrokeAlpha, kind == kPolyline);
    }
    // This also protects the division by rx further down.
    if (kind == kEllipse && rx == 0) {
        // No horizontal extent: nothing to draw, as with a zero-size rect.
        RemoveShape(record);
        return failed ? 0 : 1;
    }
    switch (kind) {
    case kRect:
        if (CheckVertexLimit(*record)) {
            AddLine(*record, x, y);
            AddLine(*record, x + width, y);
            AddLine(*record, x + width, y + height);
            AddLine(*record, x, y + height);
        }
        break;
    case kCircle:
    case kEllipse: {
        // Centre and radius are cut to whole numbers towards zero, so 10.7 becomes 10.
        const float X = std::trunc(vector_import::FiniteCoordinate(cx));
        const float Y = std::trunc(vector_import::FiniteCoordinate(cy));
        const float R = std::trunc(vector_import::FiniteCoordinate(kind == kCircle ? r : rx));
        if (!CheckVertexLimit(*record))
            break;
        // Small circles manage with four curves; larger ones and every ellipse take eight.
        if (kind == kEllipse || R >= 20) {
            // Vertices lie 45 degrees apart, with each control point halfway between two of them
            // and a little outside the circle. For R = 100, p is about 100, q about 41.4 and t
            // about 70.7. Each call gives a vertex and the control point of the curve that leads
            // to it.
            const double angle = 22.5 / (180.0 / 3.1415926535);
            const auto p = static_cast<float>(R * std::cos(angle) * 1.082);
            const auto q = static_cast<float>(R * std::sin(angle) * 1.082);
            const auto t = static_cast<float>(R * 0.7071068);
            AddCurve(*record, X, Y - R, X - q, Y - p);
            AddCurve(*record, X + t, Y - t, X + q, Y - p);
            AddCurve(*record, X + R, Y, X + p, Y - q);
            AddCurve(*record, X + t, Y + t, X + p, Y + q);
            AddCurve(*record, X, Y + R, X + q, Y + p);
            AddCurve(*record, X - t, Y + t, X - q, Y + p);
            AddCurve(*record, X - R, Y, X - p, Y + q);
            AddCurve(*record, X - t, Y - t, X - p, Y - q);
        } else {
            // With four curves the control points sit near the corners of the surrounding square:
            // 9.5 out on both axes for R = 10.
            const float k = R * 0.95f;
            AddCurve(*record, X, Y - R, X - k, Y - k);
            AddCurve(*record, X + R, Y, X + k, Y - k);
            AddCurve(*record, X, Y + R, X + k, Y + k);
            AddCurve(*record, X - R, Y, X - k, Y + k);
        }
        if (kind == kEllipse) {
            // An ellipse is first drawn as a circle of radius rx and then scaled in y about its
            // centre: rx 40 and ry 20 give 0.5, which brings the top from 40 to 20 above the
            // centre.
            const auto factor = static_cast<float>(static_cast<double>(ry) / rx);
            for (int i = 0; i < record->GetVertexCount(); ++i) {
                CVertexByFrame* v = record->GetVertexAt(i);
                v->SetY(vector_import::FiniteCoordinate(Y + (v->GetY() - Y) * factor));
                if (v->IsCurve())
                    v->SetControlY(vector_import::FiniteCoordinate(Y + (v->GetControlY() - Y) * factor));
            }
        }
        break;
    }
    case kLine:
        if (CheckVertexLimit(*record)) {
            AddLine(*record, x1, y1);
            AddLine(*record, x2, y2);
        }
        // When both ends fill the two reserved slots the line is kept as it is, even if they
        // coincide.
        if (TrimOutline(record))
            return failed ? 0 : 1;
        break;
    default:
        break;
    }
    // The transform waits until the points are final, since the ellipse scaling works on upright
    // coordinates. The gradient follows because it measures the transformed outline.
    ApplyElementTransform(*record, matrix);
    if (gradient && kind != kLine)
        ApplyGradientFill(record, gradient);
    return failed ? 0 : 1;
}
