// text elements: runs of content (before, inside and after each tspan) as
// text shapes on one line from the element's x and y.
#include "document/ZevDoc.h"
#include "import/svg/ImportSvg.h"
#include "import/svg/SvgElementText.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/fonts/Fonts.h"

namespace {

// The search resumes behind the inserted text, so a replacement that contains the pattern's first
// character, as "&" does for "&amp;", is not examined again. The pattern must not be empty,
// because that matches everywhere.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// A text shape's size is the height of the font's whole cell, an SVG font
// size that of its em: the cell that holds an em of `em` pixels. The cell is
// measured at 16 times the size, so rounding its parts to whole pixels does
// not make the text larger.
int CellHeightForEm(const std::string& family, int weight, int italic, int em)
{
    constexpr int kFine = 16;
    // Sizes outside this range are returned unchanged, which also keeps the multiplication by 16
    // small.
    if (em <= 0 || em > 100000)
        return em;
    // A negative height asks for that em height, as in GDI; a positive one would mean the cell.
    platform::HFONT font = platform::CreateFont(-em * kFine, weight, italic != 0, false, family);
    if (!font)
        return em;
    platform::TEXTMETRIC metrics;
    const int fine = platform::GetTextMetrics(font, &metrics) ? metrics.tmHeight : 0;
    platform::DeleteFont(font);
    // Rounds to the nearest pixel: an em of 20 is measured at 320, and a cell of 362 there gives
    // (362 + 8) / 16 = 23. If the metrics fail, the result is 0 and the em itself is returned.
    const int cell = (fine + kFine / 2) / kFine;
    return cell >= em ? cell : em;
}

}  // namespace

// Reads the attributes of the opening tag into local values that start from the inherited state,
// then hands the content after ">" to ReadTextContent. A malformed attribute returns 0 before any
// run is made.
int CImportSvg::ReadText(const std::string& text, int start, int end, const SvgStyleState& state)
{
    // Here end is the position of the last character, while AttributeText expects the one after
    // it.
    std::string element = svg_import::AttributeText(text, start, end + 1);
    DecodeCharRefs(element);
    CSvgString source(element);
    ResetLexer();
    float x = 0, y = 0;
    uint32_t color = state.m_nFillColor;
    int size = state.m_nFontSize, weight = state.m_nFontWeight, italic = state.m_nFontStyle;
    std::string family = state.m_strFontFamily;
    // The transform is parsed so that a malformed one fails the element; the runs themselves are
    // placed by x and y.
    SvgMatrix unused = SvgMatrix::Of(state);
    SvgTokenValue value;
    int line = 0;
    for (;;) {
        const int token = PeekToken(source);
        if (token == SVG_END || token == 0)
            return 1;
        std::string v;
        switch (token) {
        // These readers take the whole attribute from the source, so the loop goes straight on to
        // the next token.
        case SVG_FONT_SIZE: if (!ReadFontSize(source, size)) return 0; continue;
        case SVG_FONT_WEIGHT: if (!ReadFontWeight(source, weight)) return 0; continue;
        case SVG_FONT_STYLE: if (!ReadFontStyle(source, italic)) return 0; continue;
        case SVG_FONT_FAMILY: if (!ReadFontFamily(source, family)) return 0; continue;
        case SVG_ID: case SVG_X: case SVG_Y: case SVG_FILL: case SVG_CLASS: case SVG_TRANSFORM: case SVG_STYLE:
            if (!ReadAttributeValue(source, value, line, v))
                return 0;
            break;
        case '>':
            // The ">" is consumed first, or it would be read as the first character of the
            // content.
            GetToken(source, value, line);
            // The content is read by words from here.
            ReadTextContent(source, x, y, color, size, weight, italic, family);
            return 1;
        default:
            GetToken(source, value, line);
            continue;
        }
        switch (token) {
        case SVG_ID: m_LastId = v; break;
        case SVG_X: x = ParseLength(v, LengthAxis::Width); break;
        case SVG_Y: y = ParseLength(v, LengthAxis::Height); break;
        case SVG_FILL:
            // A run has one plain colour, so "none" and gradient references leave the current one
            // in place.
            if (v != "none" && v.find("url(#") == std::string::npos)
                color = ParseColor(v);
            break;
        case SVG_TRANSFORM:
            if (!ApplyTransform(v, unused))
                return 0;
            break;
        case SVG_STYLE: {
            // The style text goes through a parser of its own, so the lookahead of this source is
            // held and put back before the result is tested.
            const HeldToken held = SaveLookahead();
            int fillKind = 0, strokeKind = 0, strokeWidth = 0;
            uint32_t strokeColor = 0;
            float fillOpacity = 1, strokeOpacity = 1;
            std::string gradientId;
            // Colour, size and family are written straight into the values used for the runs. The
            // other results go to locals and are dropped.
            SvgStyleOutputs out{&fillKind, &color, &strokeColor, &strokeKind, &strokeWidth, &fillOpacity,
                                &strokeOpacity, &size, &family, &gradientId};
            const int ok = ParseStyle(v, out);
            RestoreLookahead(held);
            if (!ok)
                return 0;
            break;
        }
        default: break;
        }
    }
}

// Collects words into a run and adds it whenever a tspan, a tref or the end of the text is
// reached. The pen position x is shared by reference with the tspan readers, so each run starts
// where the last one stopped.
int CImportSvg::ReadTextContent(CSvgString& source, float& x, float y, uint32_t color, int size, int weight,
                                int italic, std::string& family)
{
    std::string run;
    SvgTokenValue value;
    int line = 0;
    auto flush = [&]() {
        if (run.empty())
            return;
        // AddTextRun leaves the width alone when it adds nothing, so it must start at 0 for the
        // pen to stay where it is.
        float width = 0;
        AddTextRun(run, x, y, color, size, weight, italic, family, width);
        run.clear();
        x += width;
    };
    for (;;) {
        const int token = PeekWordToken(source);
        if (token == SVG_END) {
            // Content that stops without a closing tag still becomes a shape.
            flush();
            return 1;
        }
        GetWordToken(source, value, line);
        if (token == '<') {
            if (PeekWordToken(source) != SVG_NAME)
                continue;
            GetWordToken(source, value, line);
            if (value.text == "tspan") {
                // The text so far has to be placed first: it keeps the element's own colour and
                // size, and the tspan begins at the pen position behind it.
                flush();
                ReadTspan(source, x, y, color, size, weight, italic, family);
            } else if (value.text == "/text") {
                if (PeekWordToken(source) == '>')
                    GetWordToken(source, value, line);
                flush();
                return 1;
            } else if (value.text == "tref") {
                // A tref adds no text of its own, and its attributes are skipped so that they do
                // not end up in the content.
                flush();
                SkipToTagEnd(source);
            }
            continue;
        }
        if (token == SVG_SPACE) {
            // Blanks are dropped at the start of a run but kept later: "Hello " before a tspan
            // holds its closing blank, which sets the next word apart.
            if (!run.empty())
                run += ' ';
        } else if (token == SVG_NAME) {
            run += value.text;
        } else if (token == SVG_STRING) {
            run += value.text;
        } else {
            // Other tokens are single characters whose token value is the character itself.
            run += static_cast<char>(token);
        }
    }
}

// Reads the tspan's attributes, then its content. Colour, size, weight and italic are passed by
// value and so end with the tspan, while x is a reference and carries the pen on. The tspan's own
// x and y fall to the default case and are skipped, which keeps it on the line.
int CImportSvg::ReadTspan(CSvgString& source, float& x, float y, uint32_t color, int size, int weight, int italic,
                          std::string& family)
{
    SvgTokenValue value;
    int line = 0;
    for (;;) {
        const int token = PeekToken(source);
        if (token == SVG_END || token == 0)
            return 1;
        std::string v;
        switch (token) {
        case SVG_FONT_SIZE: if (!ReadFontSize(source, size)) return 0; continue;
        case SVG_FONT_WEIGHT: if (!ReadFontWeight(source, weight)) return 0; continue;
        case SVG_FONT_STYLE: if (!ReadFontStyle(source, italic)) return 0; continue;
        case SVG_FONT_FAMILY: if (!ReadFontFamily(source, family)) return 0; continue;
        case SVG_FILL: case SVG_CLASS: case SVG_TRANSFORM: case SVG_STYLE:
            // The values of class and transform are read only to get past them.
            if (!ReadAttributeValue(source, value, line, v))
                return 0;
            break;
        case '>':
            GetToken(source, value, line);
            ReadTspanContent(source, x, y, color, size, weight, italic, family);
            return 1;
        default:
            GetToken(source, value, line);
            continue;
        }
        if (token == SVG_FILL && v != "none" && v.find("url(#") == std::string::npos)
            color = ParseColor(v);
        if (token == SVG_STYLE) {
            // As in ReadText, parsing the style must not lose the token held for this source.
            const HeldToken held = SaveLookahead();
            int fillKind = 0, strokeKind = 0, strokeWidth = 0;
            uint32_t strokeColor = 0;
            float fillOpacity = 1, strokeOpacity = 1;
            std::string gradientId;
            SvgStyleOutputs out{&fillKind, &color, &strokeColor, &strokeKind, &strokeWidth, &fillOpacity,
                                &strokeOpacity, &size, &family, &gradientId};
            const int ok = ParseStyle(v, out);
            RestoreLookahead(held);
            if (!ok)
                return 0;
        }
    }
}

// Gathers the content up to "/tspan" into one run, adds it there and moves x by its width. Other
// tags inside do not split the run.
int CImportSvg::ReadTspanContent(CSvgString& source, float& x, float y, uint32_t color, int size, int weight,
                                 int italic, const std::string& family)
{
    std::string run;
    SvgTokenValue value;
    int line = 0;
    for (;;) {
        const int token = PeekWordToken(source);
        if (token == SVG_END)
            return 1;
        GetWordToken(source, value, line);
        if (token == '<') {
            if (PeekWordToken(source) != SVG_NAME)
                continue;
            GetWordToken(source, value, line);
            if (value.text == "/tspan") {
                if (!run.empty()) {
                    float width = 0;
                    AddTextRun(run, x, y, color, size, weight, italic, family, width);
                    x += width;
                }
                // The ">" is taken here, since ReadTextContent would otherwise add it to the text
                // that follows.
                if (PeekWordToken(source) == '>')
                    GetWordToken(source, value, line);
                return 1;
            }
            continue;
        }
        if (token == SVG_SPACE) {
            if (!run.empty())
                run += ' ';
        } else if (token == SVG_NAME || token == SVG_STRING) {
            run += value.text;
        } else {
            run += static_cast<char>(token);
        }
    }
}

// Reads up to and including the next ">", or to the end of the source.
int CImportSvg::SkipToTagEnd(CSvgString& source)
{
    SvgTokenValue value;
    int line = 0;
    for (;;) {
        const int token = GetWordToken(source, value, line);
        if (token == SVG_END || token == '>')
            return 1;
    }
}

// Makes one text shape from a run: cleans the text, finds or creates the font, then adds the
// definition to the document and a record to the key frame. The width is written only once the
// record has been added.
void CImportSvg::AddTextRun(const std::string& source, float x, float y, uint32_t color, int size, int weight,
                            int italic, const std::string& family, float& width)
{
    std::string text = source;
    // The angle brackets are replaced before "&amp;", so "&amp;lt;" ends as the text "&lt;" and
    // not as "<".
    ReplaceAll(text, "&gt;", ">");
    ReplaceAll(text, "&GT;", ">");
    ReplaceAll(text, "&lt;", "<");
    ReplaceAll(text, "&LT;", "<");
    ReplaceAll(text, "&amp;", "&");
    ReplaceAll(text, "&quot;", "\"");
    // Line ends at the close of a run are removed, and a run of nothing else makes no shape.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (text.empty() || size <= 0 || size > 10000)
        return;
    CVKeyFrame* frame = KeyFrame();
    CZevMovie* movie = m_Doc.GetCurrentMovie();
    if (!frame || !movie)
        return;
    if (m_Made >= m_Limit) {
        // The flag tells that runs were left out because of the limit.
        m_TooMany = true;
        return;
    }
    const int charSet = GetKeyboardCharSet();
    // Runs with the same family, weight, italic and character set share one font; a new one is
    // handed to the movie.
    CShapeFont* font = m_Doc.FindShapeFont(family, weight, 0, 0, italic, charSet, 0);
    if (!font) {
        font = new CShapeFont(family, weight, italic, charSet, 0);
        movie->AddShapeFont(font);
    }
    platform::LOGFONT described = DescribeForOutlines(*font);
    // Done for a font that was found as well, since this run may use characters that earlier ones
    // did not.
    BuildGlyphs(described, *font, text, 0);
    // The size asked for is an em height, while the shape is sized by its cell.
    auto* definition = new CShapeText(text, text, font, CellHeightForEm(family, weight, italic, size), 0);
    definition->AssignTopLevelInMovie();
    m_Doc.AddShapeParent(definition);
    auto* record = new CTextByFrame;
    record->SetShape(definition);
    record->SetBodyColor(color);
    record->m_X = vector_import::FiniteCoordinate(x);
    record->m_Y = vector_import::FiniteCoordinate(y);
    if (!frame->AddShape(record)) {
        // The frame did not take the record, so it is deleted here. The definition has already
        // been handed to the document and is left there.
        delete record;
        return;
    }
    record->Select();
    ++m_Made;
    // The pen moves by the run's advance: its ink width would let the next
    // run overlap the last letter and drop a closing blank.
    width = definition->GetStringAdvanceWidth(text);
    // Text inside defs is built like any other and still moves the pen, but is marked as not
    // shown.
    if (m_bInDefs)
        Info(record).m_bShown = 0;
}
