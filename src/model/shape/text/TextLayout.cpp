// Static text laid out from its font's outlines: measures, the lines'
// alignment, drawing and SVG.
#include <algorithm>
#include <climits>
#include <cmath>
#include <ostream>

#include "common/Mask.h"
#include "common/TextUtils.h"
#include "common/Xml.h"
#include "model/font/ShapeFont.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/CodePage.h"
#include "platform/Numbers.h"
#include "platform/fonts/Fonts.h"
#include "render/surface/DibSurface.h"

namespace {

// Characters that take no room and draw nothing.
bool IsSkipped(int code)
{
    // The control codes CR, bell, backspace, form feed, tab and vertical tab. LF (10) is not among
    // them, because the callers handle it as a line break.
    return code == 13 || code == 7 || code == 8 || code == 12 || code == 9 || code == 11;
}

// Grows `rect` by `add`; `empty` is cleared by the first.
void Unite(PixelRect& rect, const PixelRect& add, bool& empty)
{
    // While `empty` is set the old content of `rect` is ignored, so a caller need not initialise
    // it.
    if (empty) {
        rect = add;
        empty = false;
        return;
    }
    rect.left = std::min(rect.left, add.left);
    rect.top = std::min(rect.top, add.top);
    rect.right = std::max(rect.right, add.right);
    rect.bottom = std::max(rect.bottom, add.bottom);
}

// The lines of a text, split at LF.
std::vector<std::string> SplitLines(const std::string& text)
{
    // There is at least one line: an empty text gives one empty line, and "a\n" gives "a" and an
    // empty one. A CR before the LF stays in its line. Draw depends on one entry per LF plus one
    // to match lines with their starts.
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t lf = text.find('\n', start);
        lines.push_back(text.substr(start, lf == std::string::npos ? std::string::npos : lf - start));
        if (lf == std::string::npos)
            return lines;
        start = lf + 1;
    }
}

}  // namespace

// The factor from glyph units to the text's size. Pens, spacing and line steps in this file are
// kept in glyph units until it is applied.
float CShapeText::GetScale() const
{
    return static_cast<float>(m_FontSize) / static_cast<float>(kGlyphReferenceHeight);
}

// In glyph units, with m_LineSpacing as a percentage: a font line height of 60 at 150 gives 90.
// Without a font it is 0.
float CShapeText::GetLineStep() const
{
    const int height = m_pFont ? m_pFont->GetLineHeight() : 0;
    return static_cast<float>(height) * static_cast<float>(m_LineSpacing) / 100.0f;
}

// Unites the boxes of the drawn glyphs as they lie on the surface, placed by the matrix and
// origin. Returns false, leaving `rect` as it was, when there is no font or nothing to measure.
// The measuring methods below call it with the origin at zero, zoom 1 and a default matrix, while
// the per-frame record passes its own place.
bool CShapeText::LayoutBounds(const std::string& text, PixelRect& rect, IntPoint origin, float zoom, float factor,
                              const CPlacementMatrix& m, float originX, float originY, bool firstLineOnly) const
{
    if (!m_pFont)
        return false;
    const float s = GetScale();
    const std::vector<std::uint16_t> codes = GetCharCodes(text);
    // A lone character goes its own way so that a single blank still has a box. In a longer text
    // blanks only move the pen, so a text made of several blanks gives false.
    if (codes.size() == 1) {
        const int code = codes[0];
        CCharGlyph* glyph = code == 10 || code == 13 ? nullptr : m_pFont->FindGlyph(code);
        if (!glyph)
            return false;
        if (glyph->GetVertexCount() > 0) {
            rect = glyph->GetBoundingRectAt(originX, originY, origin, zoom, s * factor, m.m_Sx, m.m_Sy, m.m_Cos,
                                            m.m_Sin);
        } else {
            // A blank: its advance wide, ten units high above the baseline.
            const int x = origin.x + static_cast<int>(originX * zoom), y = origin.y + static_cast<int>(originY * zoom);
            // With a scale of 2, factor and zoom 1 and an advance of 20, the box is 40 wide and 20
            // high.
            rect = PixelRect{x, y - static_cast<int>(s * factor * 10.0f * zoom), x + static_cast<int>(s * factor *
                                                                                                      glyph->m_fWidth *
                                                                                                      zoom),
                             y};
        }
        return true;
    }
    const float step = GetLineStep();
    float penX = 0, penY = 0;
    bool empty = true;
    for (const int code : codes) {
        if (IsSkipped(code))
            continue;
        if (code == 10) {
            // Stopping at the first LF is what lets GetFirstLineAscent measure the first line
            // alone.
            if (firstLineOnly)
                break;
            penX = 0;
            penY += step;
            continue;
        }
        CCharGlyph* glyph = m_pFont->FindGlyph(code);
        if (!glyph)
            continue;
        if (glyph->GetVertexCount() > 0) {
            Unite(rect,
                  glyph->GetBoundingRectAt(originX, originY, origin, zoom, s * factor, m.m_Sx, m.m_Sy, m.m_Cos,
                                           m.m_Sin, penX, penY),
                  empty);
        }
        // The pen moves after the glyph is measured, so the spacing behind the last letter does
        // not widen the box.
        penX += static_cast<float>(m_LetterSpacing) + glyph->m_fWidth;
    }
    if (empty)
        return false;
    // Truncation can leave a thin outline without width or height, so the box is kept at least one
    // pixel each way.
    if (rect.right == rect.left)
        rect.right = rect.left + 1;
    if (rect.bottom == rect.top)
        rect.bottom = rect.top + 1;
    return true;
}

// Measured with the first line's baseline at y = 0, so what rises above it has a negative top. The
// two ascent methods turn that sign round.
bool CShapeText::GetTextBounds(PixelRect& rect) const
{
    return LayoutBounds(GetText(), rect, IntPoint{}, 1.0f, 1.0f, CPlacementMatrix{}, 0, 0, false);
}

// The width of the outlines, not of the advances: blanks at either end of a longer text add
// nothing. A lone blank is the exception and counts with its advance, while a lone line break or
// an unknown character gives 0.
int CShapeText::GetTextWidth(const std::string& text) const
{
    const std::vector<std::uint16_t> codes = GetCharCodes(text);
    if (codes.size() == 1) {
        if (codes[0] == 10 || codes[0] == 13 || !m_pFont)
            return 0;
        const CCharGlyph* glyph = m_pFont->FindGlyph(codes[0]);
        if (!glyph)
            return 0;
        if (glyph->GetVertexCount() == 0)
            return static_cast<int>(GetScale() * glyph->m_fWidth);
    }
    PixelRect rect;
    if (!LayoutBounds(text, rect, IntPoint{}, 1.0f, 1.0f, CPlacementMatrix{}, 0, 0, false))
        return 0;
    return rect.right - rect.left;
}

int CShapeText::GetBoxWidth() const
{
    PixelRect rect;
    return GetTextBounds(rect) ? rect.right - rect.left : 0;
}

int CShapeText::GetBoxHeight() const
{
    PixelRect rect;
    return GetTextBounds(rect) ? rect.bottom - rect.top : 0;
}

// The sum of the advances for the widest line, including blanks and the spacing after the last
// letter. Two glyphs of width 10 with spacing 1 at scale 2 give 44, where GetTextWidth would give
// the extent of their outlines.
float CShapeText::GetStringAdvanceWidth(const std::string& text) const
{
    if (!m_pFont)
        return 0;
    float widest = 0, line = 0;
    for (const int code : GetCharCodes(text)) {
        if (code == 10) {
            widest = std::max(widest, line);
            line = 0;
            continue;
        }
        if (const CCharGlyph* glyph = m_pFont->FindGlyph(code))
            line += static_cast<float>(m_LetterSpacing) + glyph->m_fWidth;
    }
    // The last line has no LF to end it, so it is compared here.
    return GetScale() * std::max(widest, line);
}

// Taken from the top of the whole text's box: a top of -30 gives 30. If the first line has no
// outlines, the value comes from a later line, whereas GetFirstLineAscent then returns 0.
int CShapeText::GetAscent() const
{
    PixelRect rect;
    return GetTextBounds(rect) ? -rect.top : 0;
}

float CShapeText::GetFirstLineAscent() const
{
    PixelRect rect;
    if (!LayoutBounds(GetText(), rect, IntPoint{}, 1.0f, 1.0f, CPlacementMatrix{}, 0, 0, true))
        return 0;
    return -static_cast<float>(rect.top);
}

// Gives each line the offset its pen starts at and the extra gap for its blanks, both in glyph
// units, because Draw adds them to its pen before scaling. Entry i belongs to the i-th line as
// split at LF. Alignment 2 is right, 1 centred and 3 justified; with other values the start stays
// at its defaults.
std::vector<CTextLineStart> CShapeText::LayOutLines(const std::string& text) const
{
    std::vector<CTextLineStart> starts;
    const std::vector<std::string> lines = SplitLines(text);
    const float s = GetScale();
    // A text of one line is never moved by its alignment, so only a text
    // of several lines needs its box measured (every glyph's bounds, on
    // each draw).
    const int box = lines.size() > 1 ? GetBoxWidth() : 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        CTextLineStart start;
        const int w = lines.size() > 1 ? GetTextWidth(lines[i]) : 0;
        // A line without outlines keeps its default start, and a scale of zero would otherwise be
        // divided by.
        if (w > 0 && s > 0) {
            if (m_TextAlignment == 2) {
                // With a box of 200, a line of 120 and a scale of 2 this gives 40 units; centred,
                // the offset is 20.
                start.offset = static_cast<float>(box - w) / s;
            } else if (m_TextAlignment == 1) {
                // Half of the free room goes in front of the line.
                start.offset = static_cast<float>(box - w) / 2.0f / s;
            } else if (m_TextAlignment == 3 && i + 1 < lines.size()) {
                // The last line is not stretched. The gap is rounded down twice, so a line can
                // fall short of the box but not run past it: 30 free pixels over 4 blanks give 7
                // each, which at scale 2 is 3.5 and then 3 units, filling 24 of the 30.
                int blanks = 0;
                CountSpaces(lines[i], blanks);
                if (blanks > 0)
                    start.gap = static_cast<float>(static_cast<int>(static_cast<float>((box - w) / blanks) / s));
            }
        }
        starts.push_back(start);
    }
    return starts;
}

// ---- Per-frame text ----

namespace {

// Null when the record's shape is not a text; the callers then stop.
const CShapeText* TextOf(const ShapeByFrame& record)
{
    return dynamic_cast<const CShapeText*>(record.GetShape());
}

}  // namespace

// `rect` is left untouched when the record has no text or the text has no bounds, so a caller that
// reads it has to give it a value first.
void CTextByFrame::GetBoundingRect(CRect& rect, CPoint origin, float zoom) const
{
    const CShapeText* text = TextOf(*this);
    PixelRect r;
    if (!text ||
        !text->LayoutBounds(text->GetText(), r, IntPoint{origin.x, origin.y}, zoom, 1.0f, GetPlacementMatrix(), m_X,
                            m_Y, false))
        return;
    rect = CRect{r.left, r.top, r.right, r.bottom};
}

int CTextByFrame::GetWidth() const
{
    CRect rect;
    GetBoundingRect(rect, CPoint{}, 1.0f);
    return rect.right - rect.left;
}

// Works out the text's transform once, puts it into a copy of the request, then walks the
// characters and has each glyph draw itself with that copy. The pen travels in the copy's vertex
// offsets and the colours in a separate look.
void CTextByFrame::Draw(const ShapeDrawRequest& request)
{
    const CShapeText* text = TextOf(*this);
    if (!text || !request.surface || !text->m_Visible)
        return;
    // The mask is emptied before anything else, even if the text is then left undrawn outside the
    // mask pass.
    if (text->IsMask() && request.mask) {
        request.mask->Clear();
        if (text->m_MaskShown && !request.maskPass)
            return;
    }
    CShapeFont* font = text->GetFont();
    if (!font)
        return;
    const float s = text->GetScale();
    const EffectTransform e = ApplyEffectTransform(request);
    const float m00 = request.a, m11 = request.d, m10 = request.b, m01 = request.c;
    const CPlacementMatrix n = DrawMatrix(request, e);
    float x = e.tx, y = e.ty;
    // When folding, the offset and the place go through the request's matrix together here. The
    // copy given to the glyphs has fold cleared, or it would be applied a second time.
    if (request.fold) {
        const float fx = x + request.vertexOffsetX, fy = y + request.vertexOffsetY;
        x = fx * m00 + fy * m01;
        y = fy * m11 + fx * m10;
    }
    // The effect's offset from the centre it turns about is the stage's:
    // the text's own turn and size, which the pen's offsets go through, are
    // taken off it first, or a turned text would turn about another point.
    float offsetX = e.offsetX, offsetY = e.offsetY;
    const CPlacementMatrix own = GetPlacementMatrix();
    // The determinant of the text's own matrix, needed to invert it. A flattened text with a
    // determinant near zero cannot be inverted and keeps the offset as it is; an unscaled,
    // unturned one has no need of it. With both scales 2 and no turn, an offset of (10, 0) becomes
    // 20 / 4 = 5.
    if (const float det = own.m_Sx * own.m_Sy - own.m_Sin * own.m_Cos;
        std::fabs(det) > 1e-6f && (own.m_Sx != 1.0f || own.m_Sy != 1.0f || own.m_Sin != 0.0f || own.m_Cos != 0.0f)) {
        offsetX = (own.m_Sy * e.offsetX - own.m_Sin * e.offsetY) / det;
        offsetY = (own.m_Sx * e.offsetY - own.m_Cos * e.offsetX) / det;
    }
    // Divided by the scale because it is added to the pen, which is still in glyph units; a scale
    // of zero gives no offset.
    float ox = s != 0 ? offsetX / s : 0, oy = s != 0 ? offsetY / s : 0;
    // A tween turning the text about its pivot hands the pivot's offset in
    // the text's own units, where the pen's offsets are.
    if (!request.fold && (request.vertexOffsetX != 0 || request.vertexOffsetY != 0) &&
        e.offsetX == request.vertexOffsetX && e.offsetY == request.vertexOffsetY)
        ox = request.vertexOffsetX, oy = request.vertexOffsetY;
    int body = m_BodyTransparency;
    // A transparency set in the request takes the place of the record's own.
    if (request.bodyTransparency != ShapeDrawRequest::kUnsetInt)
        body = request.bodyTransparency;

    // A copy, because the loop rewrites offsets, look and transparency for each glyph while the
    // caller's request must stay as it is for the marker at the end.
    ShapeDrawRequest pass = request;
    pass.zoom = request.zoom * e.scale;
    pass.pointScale = s;
    pass.a = n.m_Sx, pass.d = n.m_Sy, pass.b = n.m_Cos, pass.c = n.m_Sin;
    // The effect is already contained in the matrix, the place and the zoom, so its terms are
    // unset here; left in, they would act again on each letter.
    pass.effectScale = pass.effectScaleX = pass.effectScaleY = ShapeDrawRequest::kUnsetFloat;
    pass.effectRotation1 = pass.effectRotation2 = ShapeDrawRequest::kUnsetFloat;
    pass.effectCenterX = pass.effectCenterY = ShapeDrawRequest::kUnsetInt;
    pass.borderTransparency = ShapeDrawRequest::kUnsetInt;
    pass.fold = 0;
    // The glyphs draw no markers of their own; one for the whole text follows after the loop.
    pass.noMarkers = 1;

    // The lines are split from the same string the loop walks, which keeps the line counter in
    // step with `starts`.
    const std::string content = text->GetText();
    const std::vector<CTextLineStart> starts = text->LayOutLines(content);
    const float step = text->GetLineStep();
    const float spacing = static_cast<float>(text->GetLetterSpacing());
    size_t line = 0;
    float u = starts.empty() ? 0 : starts[0].offset, gap = starts.empty() ? 0 : starts[0].gap, lineY = 0;
    // The mask pass takes the letters alone, without their shadow.
    const bool shadow = HasDropShadow() && !request.maskPass;
    int letter = 0;
    for (const int code : GetCharCodes(content)) {
        if (IsSkipped(code))
            continue;
        if (code == 10) {
            ++line;
            lineY += step;
            u = line < starts.size() ? starts[line].offset : 0;
            gap = line < starts.size() ? starts[line].gap : 0;
            continue;
        }
        CCharGlyph* glyph = font->FindGlyph(code);
        if (!glyph)
            continue;
        // A glyph without vertices is taken as a blank: it draws nothing but receives the
        // justified line's gap on top of its normal advance. Gap 3, spacing 1 and width 10 move
        // the pen by 14.
        if (glyph->GetVertexCount() == 0) {
            u += gap;
        } else {
            // The font's glyphs are shared by every text: this text's place
            // and colour go down as values.
            OutlineLook look;
            look.borderColor = glyph->m_BorderColor;
            look.borderThickness = glyph->m_BorderThickness;
            pass.vertexOffsetX = u + ox;
            pass.vertexOffsetY = lineY + oy;
            // The shadow goes first so that its letter lies over it. Its offset is added to the
            // text's place and not to the pen, so it is the same for all letters.
            if (shadow) {
                OutlineLook shade = look;
                shade.x = x + static_cast<float>(text->GetShadowOffsetX());
                shade.y = y + static_cast<float>(text->GetShadowOffsetY());
                shade.bodyColor = text->GetShadowColor();
                pass.bodyTransparency = text->GetShadowTransparency();
                pass.look = &shade;
                // Counts draw calls, not characters: with a shadow the first letter uses 0 and 1
                // and the next 2 and 3, while blanks use none.
                pass.letterIndex = letter++;
                glyph->Draw(pass);
            }
            look.x = x, look.y = y;
            look.bodyColor = m_BodyColor;
            look.masked = IsMasked() ? 1 : 0;
            look.drawState = GetDrawStateFlag() ? 1 : 0;
            // Set anew for each letter, since the shadow has put its own transparency here.
            pass.bodyTransparency = body;
            pass.look = &look;
            pass.letterIndex = letter++;
            glyph->Draw(pass);
            // `look` ends with this block while `pass` lives on, so the pointer must not stay
            // behind.
            pass.look = nullptr;
        }
        u += spacing + glyph->m_fWidth;
    }

    // Uses the caller's request, because `pass` has its markers switched off and its zoom changed
    // by the effect.
    if (!request.noMarkers)
        DrawEffectMarker(*request.surface, request.origin, request.zoom, true);
}

namespace {

// A text's size is the height of its font's whole cell, an SVG font size
// that of the em the cell holds.
int EmHeightOfCell(const CShapeFont* font, int cell)
{
    // Without a font or a positive size there is nothing to convert, and the size is returned as
    // it came. The same happens below if the font cannot be created or measured.
    if (!font || cell <= 0)
        return cell;
    platform::HFONT handle = platform::CreateFont(cell, font->GetWeight(), font->IsItalic(), false, font->GetName());
    if (!handle)
        return cell;
    platform::TEXTMETRIC metrics;
    int em = cell;
    // A cell of 40 with an internal leading of 8 gives an em of 32. A leading as large as the cell
    // is ignored, which keeps the result above zero.
    if (platform::GetTextMetrics(handle, &metrics) && metrics.tmInternalLeading > 0 &&
        metrics.tmInternalLeading < metrics.tmHeight)
        em = metrics.tmHeight - metrics.tmInternalLeading;
    // Reached on all paths once the font exists; a return added before it would leak the handle.
    platform::DeleteFont(handle);
    return em;
}

}  // namespace

// Writes one text element per line, within a group if the text is scaled or turned. Returns 1 even
// when the record is passed over: without writeAll it has to be both selected and editable.
int CTextByFrame::WriteSvg(std::ostream& out, int writeAll, int offsetX, int offsetY) const
{
    if (!writeAll && !(IsSelected() && IsEditable()))
        return 1;
    const CShapeText* text = TextOf(*this);
    if (!text)
        return 1;
    const CShapeFont* font = text->GetFont();
    std::string hex;
    ColorToHex(m_BodyColor, hex);
    // Built once and shared by all lines. Without a font it falls back to weight 400, upright and
    // an empty family. The family name is converted to UTF-8 and escaped, because it lands inside
    // an attribute.
    const std::string style = " fill=\"#" + hex + "\" font-weight=\"" + std::to_string(font ? font->GetWeight() : 400) +
                              "\" font-size=\"" + std::to_string(EmHeightOfCell(font, text->GetFontSize())) + "\" font-style=\"" +
                              (font && font->IsItalic() ? "italic" : "normal") + "\" font-family=\"" +
                              XmlEscape(platform::ToUtf8(font ? font->GetName() : std::string())) + "\"";
    const int x = offsetX + static_cast<int>(m_X), y = offsetY + static_cast<int>(m_Y);
    const bool turned = m_fSx != 1.0f || m_fSy != 1.0f || m_fCos != 0.0f || m_fSin != 0.0f;
    // The terms turn the text about its own place.
    const int baseX = turned ? 0 : x, baseY = turned ? 0 : y;
    if (turned) {
        auto number = [](float v) { return platform::FormatC("%g", static_cast<double>(v)); };
        // SVG takes the terms by column, so the second one carries x into y and the third y into
        // x. That is the place of m_fCos and m_fSin here, both 0 for an unturned text. The matrix
        // acts before the translation, so the lines inside are written from 0, 0.
        out << "<g transform=\"translate(" << x << "," << y << ") matrix(" << number(m_fSx) << " " << number(m_fCos)
            << " " << number(m_fSin) << " " << number(m_fSy) << " 0 0)\">\n";
    }
    // Scaled here, since the SVG positions are in stage units and have no glyph scale applied
    // afterwards.
    const float step = text->GetLineStep() * text->GetScale();
    const std::vector<std::string> lines = SplitLines(text->GetText());
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        // SplitLines cuts at LF and leaves the CR of a CR LF pair at the end of the line.
        std::erase(line, '\r');
        // Multiplied before it is cut to a whole number, so the rounding does not add up: with a
        // step of 10.5 the fifth line lies 42 below the first, not 40. An empty line still takes
        // its step.
        const int lineY = baseY + static_cast<int>(static_cast<float>(i) * step);
        out << "<text x=\"" << baseX << "\" y=\"" << lineY << "\"" << style << ">"
            << XmlEscape(platform::ToUtf8(line)) << "</text>\n";
    }
    if (turned)
        out << "</g>\n";
    return 1;
}
