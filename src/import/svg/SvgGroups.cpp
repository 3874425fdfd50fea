// g start tags (the state their content inherits) and use elements (shapes
// read inside defs brought into the drawing).
#include <algorithm>
#include <cmath>

#include "import/svg/ImportSvg.h"
#include "import/svg/SvgElementText.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/vector/ShapeWVByFrame.h"

// Changes s in place, so on entry it must hold the state inherited from outside the group. Most
// attributes take effect at once, while the transform is gathered in matrix and written back at
// the end. After a return of 0, s may hold some of the new values but not the new matrix. A range
// under four characters leaves the state as inherited.
int CImportSvg::ReadGroup(const std::string& text, std::string& groupId, int start, int end, SvgStyleState& s)
{
    groupId.clear();
    if (end - start < 4)
        return 1;
    CSvgString source(svg_import::AttributeText(text, start, end));
    ResetLexer();
    SvgMatrix matrix = SvgMatrix::Of(s);
    SvgTokenValue value;
    int line = 0;
    for (;;) {
        const int token = PeekToken(source);
        if (token == SVG_END || token == 0)
            break;
        std::string v;
        switch (token) {
        case SVG_FONT_SIZE: if (!ReadFontSize(source, s.m_nFontSize)) return 0; continue;
        case SVG_FONT_WEIGHT: if (!ReadFontWeight(source, s.m_nFontWeight)) return 0; continue;
        case SVG_FONT_STYLE: if (!ReadFontStyle(source, s.m_nFontStyle)) return 0; continue;
        case SVG_FONT_FAMILY: if (!ReadFontFamily(source, s.m_strFontFamily)) return 0; continue;
        // These attributes share one read into v and are told apart by the second switch. A class
        // value is read only to move past it.
        case SVG_ID: case SVG_FILL: case SVG_STROKE: case SVG_STROKE_WIDTH: case SVG_FILL_OPACITY:
        case SVG_STROKE_OPACITY: case SVG_CLASS: case SVG_TRANSFORM: case SVG_STYLE:
            if (!ReadAttributeValue(source, value, line, v))
                return 0;
            break;
        default:
            GetToken(source, value, line);
            continue;
        }
        switch (token) {
        case SVG_ID:
            m_LastId = v;
            groupId = v;
            break;
        case SVG_FILL:
            if (v == "none") {
                s.m_nFillKind = 0;
            } else if (v.find("url(#") == std::string::npos) {
                s.m_nFillColor = ParseColor(v, &s.m_fFillAlpha);
                s.m_nFillKind = 1;
            }
            break;
        case SVG_STROKE:
            if (v == "none") {
                s.m_nStrokeKind = 0;
            } else {
                s.m_nStrokeColor = ParseColor(v, &s.m_fStrokeAlpha);
                s.m_nStrokeKind = 1;
                if (s.m_nStrokeWidth == 0)
                    s.m_nStrokeWidth = 1;
            }
            break;
        // Adding 0.9 before the cut rounds most fractions up: 0.5 gives 1, 1.2 gives 2, and 2
        // stays 2. The upper limit keeps the conversion to int in range.
        case SVG_STROKE_WIDTH: s.m_nStrokeWidth = static_cast<int>(std::fmin(ParseLength(v, LengthAxis::Diagonal) + 0.9f, 1.0e6f)); break;
        case SVG_FILL_OPACITY: s.m_fFillOpacity = ParseOpacity(v); break;
        case SVG_STROKE_OPACITY: s.m_fStrokeOpacity = ParseOpacity(v); break;
        case SVG_TRANSFORM:
            if (!ApplyTransform(v, matrix))
                return 0;
            break;
        case SVG_STYLE: {
            std::string gradientId;  // a group's gradient goes nowhere
            if (!ApplyStyle(v, s, gradientId))
                return 0;
            break;
        }
        default: break;
        }
    }
    s.m_fTx = matrix.tx, s.m_fTy = matrix.ty, s.m_fA = matrix.a, s.m_fD = matrix.d, s.m_fC = matrix.c,
    s.m_fB = matrix.b;
    return 1;
}

// Collects the hidden shapes that carry the referenced id, then places, transforms and fills them
// in a second pass. Unlike ReadGradient, the range includes the character at end. An empty
// reference or a missing key frame returns 1, as there is nothing to bring in; 0 is kept for
// attributes that cannot be read.
int CImportSvg::ReadUse(const std::string& text, int start, int end, const SvgStyleState& state)
{
    std::string element = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start + 1));
    const std::size_t blank = element.find_first_of(" \t\r\n");
    element = blank == std::string::npos ? std::string() : element.substr(blank);
    for (std::size_t at = element.find("xlink:href"); at != std::string::npos; at = element.find("xlink:href", at))
        element.replace(at, 10, "xlink-href");
    // SVG 2 writes the reference without the xlink prefix.
    for (std::size_t at = element.find(" href="); at != std::string::npos; at = element.find(" href=", at + 1))
        element.replace(at, 6, " xlink-href=");
    DecodeCharRefs(element);
    CSvgString source(element);
    ResetLexer();
    std::string reference;
    float x = 0, y = 0;
    bool xGiven = false, yGiven = false, transformGiven = false, fillGiven = false;
    // Starts from the inherited matrix, so the element's own transform is combined with that of
    // the groups around it.
    SvgMatrix matrix = SvgMatrix::Of(state);
    uint32_t fillColor = 0;
    const CSvgGradient* gradient = nullptr;
    int ok = 1;
    SvgTokenValue value;
    int line = 0;
    for (;;) {
        const int token = PeekToken(source);
        if (token == SVG_END || token == 0)
            break;
        if (token != SVG_ID && token != SVG_XLINK_HREF && token != SVG_X && token != SVG_Y &&
            token != SVG_TRANSFORM && token != SVG_FILL) {
            GetToken(source, value, line);
            continue;
        }
        std::string v;
        if (!ReadAttributeValue(source, value, line, v)) {
            ok = 0;
            break;
        }
        switch (token) {
        case SVG_ID: m_LastId = v; break;
        case SVG_XLINK_HREF: reference = v.empty() ? v : v.substr(1); break;
        case SVG_X: x = ParseLength(v, LengthAxis::Width), xGiven = true; break;
        case SVG_Y: y = ParseLength(v, LengthAxis::Height), yGiven = true; break;
        case SVG_TRANSFORM:
            // The break leaves only the switch; the test of ok below it ends the loop.
            ok = ApplyTransform(v, matrix);
            transformGiven = true;
            break;
        case SVG_FILL:
            // The shapes keep the fill they were read with.
            if (v == "none")
                break;
            fillGiven = true;
            if (v.find("url(#") != std::string::npos)
                gradient = FindGradientByUrl(v);
            else
                fillColor = ParseColor(v);
            break;
        default: break;
        }
        if (!ok)
            break;
    }
    if (!ok)
        return 0;
    if (reference.empty())
        return 1;
    CVKeyFrame* frame = KeyFrame();
    if (!frame)
        return 1;
    std::vector<ShapeByFrame*> selected;
    float left = 2147483648.0f, top = 2147483648.0f;
    for (ShapeByFrame* record : frame->CurrentShapes()) {
        const vector_import::ImportedShape* info = record ? FindInfo(record) : nullptr;
        // A reference may name a group or a single shape, so both ids are compared. Shapes already
        // shown are left out.
        if (!info || info->m_bShown || (info->m_strSvgGroupId != reference && info->m_strSvgId != reference))
            continue;
        selected.push_back(record);
        float l, t, r, b;
        // Takes the top-left corner of all selected shapes together, which is why nothing is moved
        // until this loop is finished.
        if (OutlineBounds(*record, l, t, r, b)) {
            left = std::min(left, l);
            top = std::min(top, t);
        }
    }
    for (ShapeByFrame* record : selected) {
        Info(record).m_bShown = 1;
        // Each shape gets the same shift, measured from the common corner. With shapes starting at
        // 10 and 40 and an x of 100, left is 10 and both are given 90. An axis the element does
        // not mention keeps its translation.
        if (xGiven)
            record->SetXTranslate(vector_import::FiniteCoordinate(x - left));
        if (yGiven)
            record->SetYTranslate(vector_import::FiniteCoordinate(y - top));
        auto* shape = dynamic_cast<NSidedByFrame*>(record);
        // Shapes of other kinds have been shown and moved by now, but take neither transform nor
        // fill.
        if (!shape)
            continue;
        if (transformGiven)
            ApplyElementTransform(*shape, matrix);
        if (fillGiven) {
            if (gradient) {
                ApplyGradientFill(shape, gradient);
            } else {
                shape->SetBodyColor(fillColor);
                shape->SetFilled();
            }
        }
    }
    return 1;
}
