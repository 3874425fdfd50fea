// linearGradient and radialGradient elements, their stops and references.
#include <algorithm>
#include <cmath>

#include "import/svg/ImportSvg.h"
#include "model/gradient/SvgGradient.h"

namespace {

// Goes on behind each replacement, so a new text that contains the old one is not replaced again.
// The searched text must not be empty, as it would match at every position.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// "50%" and "0.5" both give 0.5; "50" gives 50.
float CoordinateValue(std::string value)
{
    // The sign is noted and removed before the blanks are trimmed, so "50 %" loses its sign, then
    // the blank left at its end, and gives 0.5.
    const bool percent = value.find('%') != std::string::npos;
    std::erase(value, '%');
    const auto blank = [](char c) { return c == ' ' || (c >= 9 && c <= 13); };
    while (!value.empty() && blank(value.back()))
        value.pop_back();
    std::size_t first = 0;
    while (first < value.size() && blank(value[first]))
        ++first;
    const float number = CImportSvg::ParseNumber(value.substr(first));
    return percent ? number * 0.01f : number;
}

// Turns an opacity into the opposite scale from 0 (opaque) to 255 (fully transparent), cutting
// fractions: 1 gives 0, 0.25 gives 191 and 0 gives 255. The inner clamp keeps huge values within
// what the integer conversion can hold; the last line then limits the result, so an opacity of 2
// gives 0.
int Transparency(float opacity)
{
    const auto t = static_cast<long long>(std::clamp((1.0 - opacity) * 255.0, -1.0e9, 1.0e9));
    return t < 0 ? 0 : t >= 256 ? 255 : static_cast<int>(t);
}

}  // namespace

// Returns the first gradient with this id, so of two with the same id the one read earlier wins.
// The object stays owned by m_Gradients; callers must not delete it. Null means there is no such
// gradient.
CSvgGradient* CImportSvg::FindGradient(const std::string& id) const
{
    for (const auto& g : m_Gradients)
        if (g->m_Id == id)
            return g.get();
    return nullptr;
}

// Cuts by fixed positions: five characters for "url(#" and one for the closing bracket, so
// "url(#a)" gives "a". The text has to be exactly of that form. Anything shorter than six
// characters would make the length wrap around and is turned away first.
CSvgGradient* CImportSvg::FindGradientByUrl(const std::string& value) const
{
    if (value.size() < 6)
        return nullptr;
    return FindGradient(value.substr(5, value.size() - 6));
}

// Reads the attributes of the start tag, then the stops after its ">", and adds the gradient to
// m_Gradients only at the end. A return of 0 on the way discards it, since the local pointer still
// owns it. The range excludes the character at end.
int CImportSvg::ReadGradient(const std::string& text, int start, int end, int linear)
{
    std::string element = text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    const std::size_t blank = element.find(' ');
    // Drops the element name. Without a blank there are no attributes, and a gradient with its
    // default values is stored.
    element = blank == std::string::npos ? std::string() : element.substr(blank);
    ReplaceAll(element, "xlink:href", "xlink-href");
    CSvgString source(element);
    ResetLexer();
    auto gradient = std::make_unique<CSvgGradient>();
    gradient->m_Linear = linear;
    // Remembers which coordinates the element gave itself, so that a reference read later does not
    // overwrite them. Coordinates read after the reference simply replace the copied ones.
    bool set[9] = {};  // x1 y1 x2 y2 cx cy fx fy r
    bool transformRead = false, stopsRead = false;
    int units = 1;
    SvgTokenValue value;
    int line = 0;
    for (;;) {
        const int token = PeekToken(source);
        if (token == SVG_END || token == 0)
            break;
        std::string v;
        auto read = [&]() { return ReadAttributeValue(source, value, line, v); };
        float* field = nullptr;
        int which = -1;
        switch (token) {
        case SVG_ID:
            if (!read())
                return 0;
            m_LastId = v;
            gradient->m_Id = v;
            continue;
        // Coordinates of the other gradient kind leave field null, and the code after the switch
        // then passes over the token.
        case SVG_X1: if (linear) field = &gradient->m_X1, which = 0; break;
        case SVG_Y1: if (linear) field = &gradient->m_Y1, which = 1; break;
        case SVG_X2: if (linear) field = &gradient->m_X2, which = 2; break;
        case SVG_Y2: if (linear) field = &gradient->m_Y2, which = 3; break;
        case SVG_CX: if (!linear) field = &gradient->m_Cx, which = 4; break;
        case SVG_CY: if (!linear) field = &gradient->m_Cy, which = 5; break;
        case SVG_FX: if (!linear) field = &gradient->m_Fx, which = 6; break;
        case SVG_FY: if (!linear) field = &gradient->m_Fy, which = 7; break;
        case SVG_R: if (!linear) field = &gradient->m_R, which = 8; break;
        case SVG_GRADIENTUNITS:
            if (!read())
                return 0;
            if (v == "userSpaceOnUse")
                units = 0;
            else if (v == "objectBoundingBox")
                units = 1;
            gradient->m_ObjectBoundingBox = units;
            continue;
        case SVG_GRADIENTTRANSFORM: {
            if (!read())
                return 0;
            SvgMatrix m;
            if (!ApplyTransform(v, m))
                return 0;
            gradient->m_Transform = CMatrix(m.a, m.b, m.c, m.d, m.tx, m.ty);
            gradient->m_HasTransform = 1;
            transformRead = true;
            continue;
        }
        case SVG_XLINK_HREF: {
            if (!read())
                return 0;
            // The first character, the "#", is dropped. The referenced gradient has to be in
            // m_Gradients already; otherwise the reference has no effect.
            const CSvgGradient* from = v.empty() ? nullptr : FindGradient(v.substr(1));
            if (!from)
                continue;
            const float* source_fields[9] = {&from->m_X1, &from->m_Y1, &from->m_X2, &from->m_Y2, &from->m_Cx,
                                             &from->m_Cy, &from->m_Fx, &from->m_Fy, &from->m_R};
            float* target_fields[9] = {&gradient->m_X1, &gradient->m_Y1, &gradient->m_X2, &gradient->m_Y2,
                                       &gradient->m_Cx, &gradient->m_Cy, &gradient->m_Fx, &gradient->m_Fy,
                                       &gradient->m_R};
            // Indices follow the order of set: 0 to 3 belong to linear gradients, 4 to 8 to radial
            // ones. A linear gradient that refers to a radial one thus takes no coordinates from
            // it.
            for (int i = linear ? 0 : 4; i < (linear ? 4 : 9); ++i)
                if (!set[i])
                    *target_fields[i] = *source_fields[i];
            // The element's own transform wins in either order: one read earlier blocks the copy,
            // one read later replaces it.
            if (!transformRead && from->m_HasTransform) {
                gradient->m_Transform = from->m_Transform;
                gradient->m_HasTransform = 1;
            }
            if (!stopsRead)
                for (const auto& band : from->m_GradientBands)
                    gradient->AddBand(band->Clone());
            continue;
        }
        case '>':
            GetToken(source, value, line);
            stopsRead = true;
            if (!ReadGradientStops(source, *gradient))
                return 0;
            goto done;
        default:
            break;
        }
        if (field) {
            if (!read())
                return 0;
            *field = CoordinateValue(v);
            set[which] = true;
            if (which == 4)
                gradient->m_Fx = *field;
            if (which == 5)
                gradient->m_Fy = *field;
            continue;
        }
        GetToken(source, value, line);
    }
done:
    m_Gradients.push_back(std::move(gradient));
    return 1;
}

// Skips tokens until a "<" followed by a name, which has to be "stop". Another element name
// returns 0, and ReadGradient then drops the whole gradient. Reaching the end of the text is the
// normal way out.
int CImportSvg::ReadGradientStops(CSvgString& source, CSvgGradient& gradient)
{
    SvgTokenValue value;
    int line = 0;
    for (;;) {
        const int token = PeekWordToken(source);
        if (token == SVG_END)
            return 1;
        GetWordToken(source, value, line);
        if (token != '<')
            continue;
        if (PeekWordToken(source) != SVG_NAME)
            continue;
        GetWordToken(source, value, line);
        if (value.text != "stop" || !ReadStop(source, gradient))
            return 0;
    }
}

int CImportSvg::ReadStop(CSvgString& source, CSvgGradient& gradient)
{
    // The band joins the gradient before its attributes are read; the gradient owns it, and the
    // pointer is used here to fill it in.
    CGradientBand* band = gradient.AddBand(std::make_unique<CGradientBand>());
    SvgTokenValue value;
    int line = 0;
    for (;;) {
        const int token = PeekToken(source);
        if (token == SVG_END || token == 0)
            return 1;
        std::string v;
        switch (token) {
        case SVG_OFFSET:
            if (!ReadAttributeValue(source, value, line, v))
                return 0;
            band->m_Position = CoordinateValue(v);
            break;
        case SVG_STOP_COLOR: {
            uint32_t color = 0;
            int kind = 1;
            if (!ReadStopColorAttribute(source, color, kind))
                return 0;
            band->m_Color = color;
            break;
        }
        case SVG_STOP_OPACITY:
            if (!ReadAttributeValue(source, value, line, v))
                return 0;
            band->m_Transparency = Transparency(ParseNumber(v));
            break;
        case SVG_STYLE: {
            if (!ReadAttributeValue(source, value, line, v))
                return 0;
            // ParseStopStyle resets the lexer to read the style text, so the lookahead of this
            // element is put aside and restored afterwards, also when the style fails. The colour
            // and transparency go in with the band's present values, so a style that names only
            // one of them keeps the other.
            const HeldToken held = SaveLookahead();
            uint32_t color = band->m_Color;
            int transparency = band->m_Transparency;
            const int ok = ParseStopStyle(v, color, transparency);
            RestoreLookahead(held);
            if (!ok)
                return 0;
            band->m_Color = color;
            band->m_Transparency = transparency;
            break;
        }
        case SVG_EMPTY_TAG_END:
            GetToken(source, value, line);
            return 1;
        default:
            GetToken(source, value, line);
            break;
        }
    }
}

// Both results are changed only by their own property; other tokens are passed over one at a time.
// A value that cannot be read ends the work with 0.
int CImportSvg::ParseStopStyle(const std::string& style, uint32_t& color, int& transparency)
{
    CSvgString source(style);
    ResetLexer();
    SvgTokenValue value;
    int line = 0;
    for (;;) {
        const int token = PeekToken(source);
        if (token == SVG_END || token == 0)
            return 1;
        if (token == SVG_STOP_COLOR) {
            uint32_t c = 0;
            int kind = 1;
            if (!ReadStyleColor(source, c, kind, nullptr))
                return 0;
            color = c;
        } else if (token == SVG_STOP_OPACITY) {
            float opacity = 1.0f;
            if (!ReadStyleNumber(source, opacity))
                return 0;
            transparency = Transparency(opacity);
        } else {
            GetToken(source, value, line);
        }
    }
}
