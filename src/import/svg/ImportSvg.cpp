// The element loop: known start tags found by text search in file order,
// each handed to its reader with the state of its nesting level.
#include "import/svg/ImportSvg.h"

#include <algorithm>
#include <array>

#include "document/ZevDoc.h"
#include "import/VectorImport.h"
#include "model/gradient/SvgGradient.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/Ascii.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"

namespace {

struct Marker {
    const char* name;  // the tag name with its "<"
    int kind;
    bool bracket;      // ">" may follow the name directly
};

// White space or (for g, defs and text) ">" must follow the name, so "<g" does not
// match "<glyph" and a tag written with a tab or CR LF is still found.
constexpr std::array<Marker, 16> kMarkers = {{
    {"<!--", 1, false},
    {"<g", 2, true},
    {"</g>", 3, false},
    {"<text", 4, true},
    {"<rect", 5, false},
    {"<circle", 6, false},
    {"<ellipse", 7, false},
    {"<line", 8, false},
    {"<polyline", 9, false},
    {"<polygon", 10, false},
    {"<path", 11, false},
    {"<defs", 12, true},
    {"</defs>", 13, false},
    {"<use", 14, false},
    {"<linearGradient", 15, false},
    {"<radialGradient", 16, false},
}};

bool IsXmlBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The first place at or after `from` where the marker stands as a tag.
long long FindMarker(const std::string& text, const Marker& marker, long long from)
{
    const std::string name = marker.name;
    const bool complete = marker.kind == 1 || marker.kind == 3 || marker.kind == 13;
    for (std::size_t at = text.find(name, static_cast<std::size_t>(from)); at != std::string::npos;
         at = text.find(name, at + 1)) {
        if (complete)
            return static_cast<long long>(at);
        const std::size_t next = at + name.size();
        if (next < text.size() && (IsXmlBlank(text[next]) || (marker.bracket && text[next] == '>')))
            return static_cast<long long>(at);
    }
    return -1;
}

long long FindFrom(const std::string& text, const char* what, long long from)
{
    if (from < 0 || static_cast<std::size_t>(from) > text.size())
        return -1;
    const std::size_t at = text.find(what, static_cast<std::size_t>(from));
    return at == std::string::npos ? -1 : static_cast<long long>(at);
}

}  // namespace

CImportSvg::CImportSvg(std::string path, CZevDoc& doc) : CImportTarget(doc), m_FileName(std::move(path)) {}

CImportSvg::~CImportSvg() = default;

int CImportSvg::FindNextElement(const std::string& text, int from, int& start, int& end)
{
    start = end = -1;
    if (from < 0)
        return 0;
    if (m_MarkerCache.size() != kMarkers.size())
        m_MarkerCache.assign(kMarkers.size(), -2);
    long long best = -1;
    int which = -1;
    for (std::size_t i = 0; i < kMarkers.size(); ++i) {
        // Each marker's next place is searched again only once passed.
        if (m_MarkerCache[i] == -2 || (m_MarkerCache[i] >= 0 && m_MarkerCache[i] < from))
            m_MarkerCache[i] = FindMarker(text, kMarkers[i], from);
        long long at = m_MarkerCache[i];
        if (at < 0)
            continue;
        if (kMarkers[i].kind == 12) {
            // Kept like the markers: searched anew for every element, a far
            // "</defs>" made a long drawing take quadratic time.
            if (m_DefsEndCache == -2 || (m_DefsEndCache >= 0 && m_DefsEndCache < from))
                m_DefsEndCache = FindFrom(text, "</defs>", from);
            if (m_DefsEndCache < 0)
                continue;
        }
        if (best < 0 || at < best) {
            best = at;
            which = static_cast<int>(i);
        }
    }
    if (best < 0)
        return 0;
    const int kind = kMarkers[static_cast<std::size_t>(which)].kind;
    long long e = -1;
    switch (kind) {
    case 1: e = FindFrom(text, "-->", best + 2); if (e >= 0) e += 2; break;
    case 2:
    case 12: e = FindFrom(text, ">", best + 1); break;
    case 3: e = best + 3; break;
    case 13: e = best + 6; break;
    case 14: e = FindFrom(text, "/>", best + 1); if (e >= 0) e += 1; break;
    case 4: e = FindFrom(text, "</text>", best + 2); if (e >= 0) e += 6; break;
    case 15:
    case 16: {
        const long long s = FindFrom(text, "/>", best + 1);
        const std::string_view head = s >= 0 ? std::string_view(text).substr(static_cast<std::size_t>(best),
                                                                           static_cast<std::size_t>(s - best + 2))
                                             : std::string_view();
        if (s >= 0 && head.find("xlink:href") != std::string_view::npos)
            e = s + 1;
        else
            e = FindFrom(text, kind == 15 ? "</linearGradient>" : "</radialGradient>", best + 2);
        break;
    }
    default:
        e = FindFrom(text, "/>", best + 1);
        if (e < 0 && kind == 11) {
            e = FindFrom(text, "</path>", best + 2);
            if (e >= 0)
                e += 6;
        }
        break;
    }
    start = static_cast<int>(best);
    end = e < 0 ? -1 : static_cast<int>(e);
    return kind;
}

int CImportSvg::Import()
{
    std::string bytes, problem;
    if (!vector_import::ReadInputFile(m_FileName, vector_import::kMaxInputBytes, bytes, problem)) {
        platform::AfxMessageBox("Could not open the file " + m_FileName + " (" + problem + ")", platform::MB_OK);
        m_Failed = true;
        return 0;
    }
    // The document text ends at the first zero byte.
    if (const std::size_t zero = bytes.find('\0'); zero != std::string::npos)
        bytes.resize(zero);
    return ImportText(bytes);
}

namespace {

// The encoding the XML declaration names, lower case; empty without one.
std::string DeclaredEncoding(const std::string& text)
{
    if (!text.starts_with("<?xml"))
        return {};
    const std::string declaration = platform::AsciiLower(std::string_view(text).substr(0, text.find("?>")));
    std::size_t at = declaration.find("encoding");
    if (at == std::string::npos || (at = declaration.find_first_of("\"'", at)) == std::string::npos)
        return {};
    const std::size_t close = declaration.find(declaration[at], at + 1);
    return close == std::string::npos ? std::string() : declaration.substr(at + 1, close - at - 1);
}

// Shapes keep text in the code page. An XML file is UTF-8 unless its
// declaration names another encoding; that one is taken byte for byte, as
// are bytes that are not UTF-8 at all.
std::string InCodePage(const std::string& text)
{
    const std::string body = text.starts_with("\xEF\xBB\xBF") ? text.substr(3) : text;
    const std::string encoding = DeclaredEncoding(body);
    if (!encoding.empty() && encoding != "utf-8" && encoding != "utf8")
        return body;
    return platform::IsValidUtf8(body) ? platform::FromUtf8(body) : body;
}

}  // namespace

int CImportSvg::ImportText(const std::string& file)
{
    const std::string text = InCodePage(file);
    if (text.find("<i:pgf id=\"adobe_illustrator_pgf\">") != std::string::npos) {
        platform::AfxMessageBox("This SVG file contains contains a block of Adobe Illustrator pgf code. It can't be "
                                "imported.",
                                platform::MB_OK);
        m_Failed = true;
        return 1;
    }
    CVKeyFrame* frame = KeyFrame();
    if (!frame) {
        m_Failed = true;
        return 0;
    }
    frame->DeselectShapes();
    std::array<SvgStyleState, 25> stack;
    int depth = 0;
    int position = 0;
    int error = 0;
    int kind = -1;
    m_bInDefs = 0;
    m_MarkerCache.clear();
    m_DefsEndCache = -2;
    // Percentages refer to the root's viewport (100 by 100 when it gives none).
    LengthContext& lengths = CurrentLengthContext();
    lengths = LengthContext();
    float viewWidth = 0, viewHeight = 0;
    if (vector_import::SvgRootSize(text, viewWidth, viewHeight, true))
        lengths.width = viewWidth, lengths.height = viewHeight;
    // The root's colour is what currentColor names everywhere below it.
    if (std::string own; FindElementProperty(vector_import::SvgRootTag(text), "color", own))
        stack[0].m_nColor = ParseColor(own);
    while (kind != 0 && !error) {
        int start = -1, end = -1;
        kind = FindNextElement(text, position, start, end);
        if (kind == 0)
            break;
        // An element without its end is not read, and nothing after it.
        if (end < 0) {
            AddError(0, "The element at character " + std::to_string(start) + " has no end.");
            error = 1;
            break;
        }
        position = end;
        depth = std::clamp(depth, 0, 24);
        SvgStyleState work = stack[static_cast<std::size_t>(depth)];
        lengths.fontSize = lengths.parentFontSize = static_cast<float>(work.m_nFontSize);
        // An element's em and currentColor are its own font size and colour,
        // whichever of its attributes comes first; its font size's em is its
        // parent's.
        const std::size_t tagEnd = text.find('>', static_cast<std::size_t>(start));
        const std::string element = text.substr(static_cast<std::size_t>(start),
                                                std::min<std::size_t>(tagEnd, static_cast<std::size_t>(end)) -
                                                    static_cast<std::size_t>(start));
        if (std::string own; FindElementProperty(element, "font-size", own))
            lengths.fontSize = ParseLength(platform::AsciiLower(own));
        lengths.currentColor = work.m_nColor;
        if (std::string own; FindElementProperty(element, "color", own))
            work.m_nColor = lengths.currentColor = ParseColor(own);
        int ok = 1;
        switch (kind) {
        case 2: {
            std::string id;
            ok = ReadGroup(text, id, start, end, work);
            if (ok) {
                // Past the deepest level the content shares level 24.
                ++depth;
                work.m_strGroupId = id;
                if (depth <= 24)
                    stack[static_cast<std::size_t>(depth)] = work;
            }
            break;
        }
        case 3: --depth; break;
        case 4: ok = ReadText(text, start, end, work); break;
        case 5: ok = ReadRect(text, start, end, work); break;
        case 6: ok = ReadCircle(text, start, end, work); break;
        case 7: ok = ReadEllipse(text, start, end, work); break;
        case 8: ok = ReadLine(text, start, end, work); break;
        case 9: ok = ReadPolyline(text, start, end, work); break;
        case 10: ok = ReadPolygon(text, start, end, work); break;
        case 11: ok = ReadPath(text, start, end, work); break;
        case 12: m_bInDefs = 1; break;
        case 13: m_bInDefs = 0; break;
        case 14: ok = ReadUse(text, start, end, work); break;
        case 15: ok = ReadLinearGradient(text, start, end); break;
        case 16: ok = ReadRadialGradient(text, start, end); break;
        default: break;
        }
        if (TooManyShapes()) {
            AddError(0, "The drawing holds more than " + std::to_string(m_Limit) + " shapes.");
            ok = 0;
        }
        if (!ok)
            error = 1;
    }
    // Shapes read inside defs that no use showed go.
    for (ShapeByFrame* record : frame->CurrentShapes()) {
        const vector_import::ImportedShape* info = record ? FindInfo(record) : nullptr;
        if (info && !info->m_bShown)
            RemoveShape(record);
    }
    m_Failed = error != 0;
    return error ? 0 : 1;
}
