// A text field's box on the stage.
#include <algorithm>
#include <cmath>

#include "common/Mask.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/MainFrameState.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "render/surface/DibSurface.h"

namespace {

// At least one pixel once zoomed.
int Zoomed(float size, float zoom)
{
    // Truncates first: a size of 3 at zoom 0.25 gives 0.75, which becomes 0 and is then raised to
    // 1.
    const int n = static_cast<int>(size * zoom);
    return n == 0 ? 1 : n;
}

int Opacity(int transparency)
{
    // Transparency runs the other way from opacity: 0 gives 255, fully opaque, and 255 gives 0.
    // Values outside the range are held at its ends, so 300 also gives 0.
    return std::clamp(255 - transparency, 0, 255);
}

void Blend(CDibSurface& surface, int x, int y, int w, int h, uint32_t color, int transparency)
{
    surface.BlendRect(x, y, w, h, render::RedOf(color), render::GreenOf(color), render::BlueOf(color),
                      Opacity(transparency));
}

}  // namespace

ShapeByFrame* CTextFieldByFrame::Clone() const
{
    auto* copy = new CTextFieldByFrame;
    CopyTo(*copy);
    return copy;
}

// The size is copied only when the target is a text field; the rest is left to the base class,
// whose result is returned. Clone relies on this to fill its new object.
ShapeByFrame* CTextFieldByFrame::CopyTo(ShapeByFrame& target) const
{
    if (auto* field = dynamic_cast<CTextFieldByFrame*>(&target)) {
        field->m_Width = m_Width;
        field->m_Height = m_Height;
    }
    return CSymbolByFrame::CopyTo(target);
}

// The shared part goes first and the size after it, the order Load follows. The two size writes
// are not checked singly; the writer is asked once at the end.
int CTextFieldByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    if (!SaveTagged(writer, wholeDocument, "$tfs$", "CTextFieldByFrame"))
        return 0;
    writer.Real("$wd$", m_Width);
    writer.Real("$ht$", m_Height);
    return writer.Ok() ? 1 : 0;
}

int CTextFieldByFrame::Load(CRecordReader& reader)
{
    if (!CSymbolByFrame::Load(reader))
        return 0;
    reader.SetClass("CTextFieldByFrame");
    return reader.Float(m_Width, "$wd$") && reader.Float(m_Height, "$ht$") ? 1 : 0;
}

// The size is added to the already truncated left and top, so it does not vary with the position.
// With m_X 10.6, width 20.7 and zoom 1 the box runs from 10 to 30.
void CTextFieldByFrame::GetBoundingRect(CRect& rect, CPoint origin, float zoom) const
{
    rect.left = static_cast<int>(m_X * zoom) + origin.x;
    rect.top = static_cast<int>(m_Y * zoom) + origin.y;
    rect.right = rect.left + Zoomed(m_Width, zoom);
    rect.bottom = rect.top + Zoomed(m_Height, zoom);
}

// Measured at zoom 1 through the box above, so a field less than one unit wide counts as 1.
int CTextFieldByFrame::GetWidth() const
{
    CRect r;
    GetBoundingRect(r, CPoint{}, 1.0f);
    return r.right - r.left;
}

// Scales the box about the point (x, y), which stays where it is: with m_X 30, x 10 and k 2 the
// left edge moves to 50 and the width doubles. The size itself is changed, not a scale term,
// because the field is drawn as an upright box without a matrix.
void CTextFieldByFrame::ScaleAbout(float k, float x, float y)
{
    m_X = x - (x - m_X) * k;
    m_Y = y - (y - m_Y) * k;
    m_Width *= k;
    m_Height *= k;
}

void CTextFieldByFrame::ScaleYAbout(float k, float y)
{
    m_Y = y - (y - m_Y) * k;
    m_Height *= k;
}

// Works out place and size from `from`, not from this record's present values, so repeated calls
// with the same source do not add up. Horizontally, f grows the box about a, and e shrinks it
// about b; h with c and g with d do the same vertically. With the source at 100, width 50, a 80, f
// 0.5 and e 0, the field moves to 110 and becomes 75 wide.
void CTextFieldByFrame::StretchSelected(const CSymbolByFrame& from, float a, float b, float c, float d, float e,
                                        float f, float g, float h)
{
    const auto* source = dynamic_cast<const CTextFieldByFrame*>(&from);
    if (!source || !CanEditTransform())
        return;
    const float w = source->m_Width, ht = source->m_Height;
    // The divisions by w and ht below need both to be other than zero.
    if (w == 0 || ht == 0)
        return;
    const float sx = source->m_X, sy = source->m_Y;
    m_X = sx + (sx - a) * f + (b - sx) * e;
    m_Y = sy + (sy - c) * h + (d - sy) * g;
    const float dw = w * f - w * e, dh = ht * h - ht * g;
    m_Width = w;
    m_Height = ht;
    if (std::fabs(dw) > 1 && std::fabs(dh) > 1) {
        m_Width = w * (1 + dw / w);
        m_Height = ht * (1 + dh / ht);
    } else if (std::fabs(dw) > 1) {
        m_Width = w * (1 + dw / w);
    } else {
        m_Height = ht * (1 + dh / ht);
    }
}

void CTextFieldByFrame::Draw(const ShapeDrawRequest& request)
{
    const auto* field = dynamic_cast<const CTextField*>(m_Shape.Get());
    if (!field || !request.surface || !field->m_Visible)
        return;
    // The mask is cleared even when the field itself then goes undrawn, as happens outside the
    // mask pass if m_MaskShown is set.
    if (field->IsMask() && request.mask) {
        request.mask->Clear();
        if (field->m_MaskShown && !request.maskPass)
            return;
    }
    CDibSurface& surface = *request.surface;
    const float z = request.zoom;
    surface.SetPenWidth(1);
    surface.SetPenColor(field->m_Border ? render::MakeColorRef(0, 0, 0) : static_cast<uint32_t>(0x999999));
    const int left = static_cast<int>(m_X * z) + request.origin.x;
    const int top = static_cast<int>(m_Y * z) + request.origin.y;
    int right = static_cast<int>(m_Width * z) + left;
    const int bottom = static_cast<int>(m_Height * z) + top;
    surface.DrawFrameRect(left, top, right, bottom);
    const CScrollSpecs& k = field->m_ScrollSpecs;
    // Compared in unzoomed units, so zooming does not make the bar come and go: a slider of 16
    // needs a field more than 32 high.
    if (field->m_ScrollBar && m_Height > 2.0f * static_cast<float>(k.sliderSize)) {
        const int tw = static_cast<int>(static_cast<float>(k.trackWidth) * z);
        const int tb = static_cast<int>(static_cast<float>(k.trackBorderWidth) * z);
        const int sw = static_cast<int>(static_cast<float>(k.sliderSize) * z);
        const int sb = static_cast<int>(static_cast<float>(k.sliderBorderWidth) * z);
        // The track starts one pixel inside the frame on the right, top and bottom. With right at
        // 200 and a track of 16, x is 183.
        const int x = right - tw - 1, y = top + 1, height = bottom - top - 2;
        if (k.trackFillShown)
            Blend(surface, x, y, tw, height, k.trackFillColor, k.trackFillTransparency);
        // A thin border can be truncated to nothing when zoomed out, for example width 1 at zoom
        // 0.5, and is then left out.
        if (tb > 0) {
            const uint32_t c = k.trackBorderColor;
            const int t = k.trackBorderTransparency;
            Blend(surface, x, y, tb, height, c, t);
            Blend(surface, x + tw - tb, y, tb, height, c, t);
            // The side strips take the full height, so the top and bottom ones are shortened by tb
            // at both ends. Otherwise the corners would be blended twice and stand out when the
            // colour is partly transparent.
            Blend(surface, x + tb, y, tw - 2 * tb, tb, c, t);
            Blend(surface, x + tb, y + height - tb, tw - 2 * tb, tb, c, t);
        }
        // The slider is a square centred across the track, just under its top border: a track of
        // 16 and a slider of 10 leave 3 on either side.
        const int cx = x + (tw - sw) / 2, sy = y + tb;
        if (k.sliderFillShown)
            Blend(surface, cx, sy, sw, sw, k.sliderFillColor, k.sliderFillTransparency);
        if (sb > 0) {
            const uint32_t c = k.sliderBorderColor;
            const int t = k.sliderBorderTransparency;
            Blend(surface, cx, sy, sb, sw, c, t);
            Blend(surface, cx + sw - sb, sy, sb, sw, c, t);
            Blend(surface, cx + sb, sy, sw - 2 * sb, sb, c, t);
            Blend(surface, cx + sb, sy + sw - sb, sw - 2 * sb, sb, c, t);
        }
        // Takes the bar off the area, so the cross and the extent cover the part beside it.
        right -= tw + 1;
    }
    const int r = right - 1, b = bottom - 1;
    const COLORREF black = render::MakeColorRef(0, 0, 0);
    surface.DrawThickLineAA(left, top, r, b, black, 1, 0);
    surface.DrawThickLineAA(r, top, left, b, black, 1, 0);
    if (request.extent) {
        request.extent->left = static_cast<float>(left);
        request.extent->right = static_cast<float>(r);
        request.extent->top = static_cast<float>(top);
        request.extent->bottom = static_cast<float>(b);
    }
    if (request.noMarkers)
        return;
    DrawEffectMarker(surface, request.origin, z);
    CRect box;
    // The label uses the full box, computed afresh, since `right` may have lost the bar's width.
    GetBoundingRect(box, CPoint{request.origin.x, request.origin.y}, z);
    DrawNameLabel(surface, box.left, box.right, box.top, 12);
}

// The gate for the setters below: they do nothing unless the record is selected and editable. What
// they change is the definition behind m_Shape, so other records that point to the same definition
// change with it.
CTextField* CTextFieldByFrame::EditableField() const
{
    return IsSelected() && IsEditable() ? dynamic_cast<CTextField*>(m_Shape.Get()) : nullptr;
}

// Replaces the text together with the font settings. The alias and an attached font stay as they
// are, and while there is such a font GetEmbedCharacters goes on using its character set, not the
// one given here.
void CTextFieldByFrame::SetFontSettings(const std::string& face, const std::string& text, int italic, int weight,
                                        int size, int charSet)
{
    if (CTextField* field = EditableField()) {
        field->m_FontName = face;
        field->m_Text = text;
        field->m_FieldItalic = italic;
        field->m_FieldWeight = weight;
        field->m_FontSize = size;
        field->m_FieldCharSet = charSet;
    }
}

void CTextFieldByFrame::SetFontAlias(const std::string& alias)
{
    if (CTextField* field = EditableField())
        field->m_FontAlias = alias;
}

// The name is stored as given; line breaks are removed only when Save writes it.
void CTextFieldByFrame::SetVariableName(const std::string& name)
{
    if (CTextField* field = EditableField())
        field->m_VariableName = name;
}

// Both values reach the character set builder when GetEmbedCharacters is called.
void CTextFieldByFrame::SetEmbedding(int flags, const std::string& others)
{
    if (CTextField* field = EditableField()) {
        field->m_EmbedFlags = flags;
        field->m_OtherChars = others;
    }
}

void CTextFieldByFrame::SetLeading(int leading)
{
    if (CTextField* field = EditableField())
        field->m_Leading = leading;
}
