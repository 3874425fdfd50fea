// How the single jQuery Mobile widgets measure and show on the stage: a
// sketch of the widget (frames, the caption, the instance name), sized as
// the browser will lay it out. The page's real look is the browser's.
#include <algorithm>
#include <string>

#include "model/font/ShapeFont.h"
#include "model/shape/EffectMarker.h"
#include "model/shape/ShapeDraw.h"
#include "model/shape/jquery/WidgetDrawing.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/symbol/FrameBox.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "render/surface/DibSurface.h"
#include "render/surface/PixelFormat.h"

namespace {

using jquery_drawing::WidgetAttribute;
using jquery_drawing::WidgetShown;

// Cuts toward zero, so 10.9 gives 10 and -10.9 gives -10. Positions and sizes are cut by it one at
// a time, and the order of cutting and zooming decides the exact pixel.
int TruncW(float v) { return static_cast<int>(v); }

// The defaults equal what GetTextExtent gives for a widget without a font.
struct CaptionSize {
    int width = 10, height = 16;
};

CaptionSize CaptionExtent(const ShapeByFrame& record)
{
    CaptionSize e;
    // A record whose definition is missing or is no single widget keeps the default 10 by 16.
    if (const auto* widget = dynamic_cast<const CShapeJQuery*>(record.GetShape()))
        widget->GetTextExtent(e.width, e.height);
    return e;
}

void WidgetFrame(CDibSurface& surface, const CRect& r, COLORREF pen)
{
    // Colour and width are both set for each frame, so no earlier pen setting on the surface shows
    // through.
    surface.SetPenColor(pen).SetPenWidth(1);
    surface.DrawFrameRect(r.left, r.top, r.right, r.bottom);
}

}  // namespace

// ---- The caption's extent

void CShapeJQuery::GetTextExtent(int& width, int& height) const
{
    if (!m_Font) {
        width = 10;
        height = 16;
        return;
    }
    // Line feeds stack no lines here: every line lies over the first, so
    // the height is that of the outlines alone.
    std::string oneLine;
    for (const char c : m_Text)
        if (c != '\n' && c != '\r')
            oneLine += c;
    // GetFontSize is asked, not m_Z, because some kinds and attributes change the size that is
    // shown.
    CShapeText text(oneLine, oneLine, m_Font.Get(), GetFontSize(), 0);
    // The width is measured on the caption with its breaks, the height on the joined text. A
    // caption that is empty or holds only line breaks gets height 0.
    width = TruncW(text.GetStringAdvanceWidth(m_Text));
    height = oneLine.empty() ? 0 : text.GetBoxHeight();
}

// ---- Common to the single widgets

void CJQueryByFrame::GetBoundingRect(CRect& rect, CPoint origin, float zoom) const
{
    // The box is cut to whole units before the zoom and again after it: a width of 100.7 at zoom
    // 1.5 becomes 100, then 150, where a single cut would give 151.
    const int w = TruncW(GetBoxWidth()), h = TruncW(GetBoxHeight());
    rect.left = origin.x + TruncW(m_X * zoom);
    rect.top = origin.y + TruncW((m_Y + static_cast<float>(m_LabelOffset)) * zoom);
    rect.right = rect.left + TruncW(static_cast<float>(w) * zoom);
    rect.bottom = rect.top + TruncW(static_cast<float>(h) * zoom);
    // A side that shrinks to nothing still gets one pixel: width 3 at zoom 0.25 is cut to 0 and
    // becomes 1.
    if (rect.right == rect.left)
        rect.right = rect.left + 1;
    if (rect.bottom == rect.top)
        rect.bottom = rect.top + 1;
}

ShapeByFrame* CJQueryByFrame::Select()
{
    // A grouped widget is left unmarked, yet the record is returned either way, so the result does
    // not tell whether it was selected.
    if (!IsInWidgetGroup())
        m_Selected = 1;
    return this;
}

void CJQueryByFrame::SelectMarkedShape()
{
    if (m_Shape && m_Shape->m_ChangeMark && !IsInWidgetGroup())
        Select();
}

CRect CJQueryByFrame::BodyRect(const ShapeDrawRequest& request) const
{
    const float z = request.zoom;
    // The label offset counts only for a widget outside a group. With y 40, offset 15 and zoom 2
    // the top lies 110 pixels below the origin, or 80 in a group. GetBoundingRect adds the offset
    // in both cases.
    const float y0 = m_Y + (IsInWidgetGroup() ? 0.0f : static_cast<float>(m_LabelOffset));
    const int w = TruncW(GetBoxWidth()), h = TruncW(GetBoxHeight());
    CRect r;
    r.left = request.origin.x + TruncW(m_X * z);
    r.top = request.origin.y + TruncW(y0 * z);
    r.right = r.left + TruncW(static_cast<float>(w) * z);
    r.bottom = r.top + TruncW(static_cast<float>(h) * z);
    return r;
}

void CJQueryByFrame::ReportDrawn(const ShapeDrawRequest& request, const CRect& r)
{
    // The extent is optional. When given it only grows, so after several widgets it encloses all
    // their rectangles.
    if (!request.extent)
        return;
    request.extent->left = std::min(request.extent->left, static_cast<float>(r.left));
    request.extent->right = std::max(request.extent->right, static_cast<float>(r.right));
    request.extent->top = std::min(request.extent->top, static_cast<float>(r.top));
    request.extent->bottom = std::max(request.extent->bottom, static_cast<float>(r.bottom));
}

void CJQueryByFrame::DrawWidgetEffectMarker(const ShapeDrawRequest& request) const
{
    const uint32_t violet = render::MakeColorRef(150, 130, 255);
    // The colour serves as the test: a definition whose marker has another colour gets no outline
    // here.
    if (!m_Shape || EffectMarkerColor(*m_Shape) != violet)
        return;
    CRect r;
    GetBoundingRect(r, CPoint{request.origin.x, request.origin.y}, request.zoom);
    // The outline follows the bounding rectangle, and its width grows with the zoom: 2 at zoom
    // 0.5, 6 at 1.5.
    DrawRectOutline(*request.surface, r, TruncW(4.0f * request.zoom), violet);
}

void CJQueryByFrame::DrawCaption(CDibSurface& surface, int x, int y, float zoom) const
{
    const auto* widget = dynamic_cast<const CShapeJQuery*>(m_Shape.Get());
    if (!widget || !widget->GetFont())
        return;
    std::string caption;
    widget->GetText(caption);
    if (caption.empty())
        return;
    // Only outlines the caption already has are drawn: the stage adds
    // nothing to the movie's font.
    CShapeText text(caption, caption, widget->GetFont(), TruncW(static_cast<float>(widget->GetFontSize()) * zoom), 0);
    // A text record on the stack does the drawing, so the caption goes through the same code as
    // other text.
    CTextByFrame record;
    record.SetShape(&text);
    record.m_BodyColor = render::MakeColorRef(0, 0, 0);
    record.m_X = static_cast<float>(x);
    // Callers pass the caption's top, while the record is placed one text height lower: y 30 with
    // a height of 12 gives 42.
    record.m_Y = static_cast<float>(y + text.GetBoxHeight());
    // Zoom and origin are left at their defaults, because the font size and the position passed in
    // already contain them.
    ShapeDrawRequest request;
    request.surface = &surface;
    request.noMarkers = 1;
    record.Draw(request);
    // The text is a local too, so the record lets go of it here and has no shape left when it is
    // destroyed.
    record.SetShape(nullptr);
}

void CJQueryByFrame::SetWidthInAllFrames(float width)
{
    framebox::ForEachFrameState(*this, [width](CJQueryByFrame& state) { state.m_Width = width; });
}

void CJQueryByFrame::SetHeightInAllFrames(float height)
{
    framebox::ForEachFrameState(*this, [height](CJQueryByFrame& state) { state.m_Height = height; });
}

void CJQueryByFrame::CopySizeToAllFrames()
{
    // The size is read once, before any state changes, since the loop may write to the very fields
    // it comes from.
    const float w = GetBoxWidth(), h = GetBoxHeight();
    framebox::ForEachFrameState(*this, [w, h](CJQueryByFrame& state) {
        state.m_Width = w;
        state.m_Height = h;
    });
}

void CJQueryByFrame::CopySizeIfSelected()
{
    if (IsSelectedAndEditable())
        CopySizeToAllFrames();
}

void CJQueryByFrame::ApplyTextEdit(const std::string& text, int size)
{
    auto* widget = dynamic_cast<CShapeJQuery*>(m_Shape.Get());
    if (!widget || !IsSelectedAndEditable())
        return;
    // Caption and size must be set before measuring, as the extent is worked out from them. They
    // belong to the definition, while the new box goes to this record alone.
    widget->SetText(text);
    widget->SetFontSize(size);
    int tw = 0, th = 0;
    widget->GetTextExtent(tw, th);
    // A caption measuring 60 by 16 gives a box of 105 by 51.
    m_Width = static_cast<float>(tw + 45);
    m_Height = static_cast<float>(th + 35);
}

void CJQueryByFrame::Draw(const ShapeDrawRequest& request)
{
    if (!WidgetShown(*this, request))
        return;
    const float z = request.zoom;
    CRect r;
    r.left = request.origin.x + TruncW(m_X * z);
    // The top is the record's own y; the label offset is not added here, unlike in BodyRect.
    r.top = request.origin.y + TruncW(m_Y * z);
    r.right = r.left + TruncW(static_cast<float>(TruncW(GetBoxWidth())) * z);
    r.bottom = r.top + TruncW(static_cast<float>(TruncW(GetBoxHeight())) * z);
    CDibSurface& surface = *request.surface;
    const COLORREF black = render::MakeColorRef(0, 0, 0);
    WidgetFrame(surface, r, black);
    // The two diagonals cross the frame from corner to corner, marking the box as a placeholder.
    surface.DrawThickLineAA(r.left, r.top, r.right, r.bottom, black, 1, 0);
    surface.DrawThickLineAA(r.right, r.top, r.left, r.bottom, black, 1, 0);
    ReportDrawn(request, r);
    DrawWidgetEffectMarker(request);
    // A grouped widget shows no name of its own.
    if (!IsInWidgetGroup())
        DrawNameLabel(surface, r.left, r.right, r.top, 12);
}

// ---- Text

float CJQueryTextByFrame::GetBoxWidth() const { return static_cast<float>(CaptionExtent(*this).width); }
// A caption 16 high makes a box of 63.
float CJQueryTextByFrame::GetBoxHeight() const { return static_cast<float>(CaptionExtent(*this).height + 47); }

void CJQueryTextByFrame::Draw(const ShapeDrawRequest& request)
{
    if (!WidgetShown(*this, request))
        return;
    const CRect r = BodyRect(request);
    ReportDrawn(request, r);
    const int h = TruncW(GetBoxHeight());
    // The caption sits halfway down the 47 extra units: 23.5, cut to 23, whatever its height. The
    // zoom is applied after the cut.
    const int cy = TruncW(static_cast<float>(h - CaptionExtent(*this).height) * 0.5f);
    DrawCaption(*request.surface, r.left, r.top + TruncW(static_cast<float>(cy) * request.zoom), request.zoom);
}

// ---- Button

namespace {

struct ButtonSize {
    float width, height;
};

ButtonSize ButtonSizeOf(const ShapeByFrame& record)
{
    CaptionSize e = CaptionExtent(record);
    // A caption without width still needs a button of some size, so 44 by 12 takes its place in
    // the sum.
    if (e.width == 0)
        e = {44, 12};
    // Just the value "none" removes the icon's room; an icon beside the caption adds 25 to the
    // width, one above or below it adds 25 to the height instead.
    int iconWidth = WidgetAttribute(record, "data-icon") == "none" ? 0 : 25, iconHeight = 0;
    const std::string position = WidgetAttribute(record, "data-iconpos");
    if (position == "top" || position == "bottom") {
        iconWidth = 0;
        iconHeight = 25;
    }
    // In a list view the row gives the button its padding.
    const bool listed = record.GetShape() && record.GetShape()->IsListViewItem();
    // For a caption of 60 by 16 with an icon at the side this gives 121 by 51; with the icon on
    // top 96 by 76; at the side in a list view 85 by 16.
    return {static_cast<float>(e.width + iconWidth + (listed ? 0 : 36)),
            static_cast<float>(e.height + iconHeight + (listed ? 0 : 35))};
}

}  // namespace

float CJQueryButtonByFrame::GetBoxWidth() const { return ButtonSizeOf(*this).width; }
float CJQueryButtonByFrame::GetBoxHeight() const { return ButtonSizeOf(*this).height; }

void CJQueryButtonByFrame::Draw(const ShapeDrawRequest& request)
{
    if (!WidgetShown(*this, request))
        return;
    const CRect r = BodyRect(request);
    // Inside a list view the button draws no frame of its own.
    if (!m_Shape->IsListViewItem())
        WidgetFrame(*request.surface, r, render::MakeColorRef(0, 0, 0));
    ReportDrawn(request, r);
    const CaptionSize e = CaptionExtent(*this);
    const int w = TruncW(GetBoxWidth()), h = TruncW(GetBoxHeight());
    // The caption is centred in the whole box, icon room included: 60 in a width of 121 starts at
    // 30. The measured extent is used here, not the 44 by 12 of an empty caption.
    const int cx = TruncW(static_cast<float>(w - e.width) * 0.5f), cy = TruncW(static_cast<float>(h - e.height) * 0.5f);
    const float z = request.zoom;
    DrawCaption(*request.surface, r.left + TruncW(static_cast<float>(cx) * z), r.top + TruncW(static_cast<float>(cy) * z),
                z);
    DrawWidgetEffectMarker(request);
    // The label starts 15 pixels above the frame at any zoom.
    if (!IsInWidgetGroup())
        DrawNameLabel(*request.surface, r.left, r.right, r.top - 15, 12);
}

// ---- Text input

float CJQueryTextInputByFrame::GetBoxHeight() const { return WidgetAttribute(*this, "data-mini") == "true" ? 33.0f : 37.0f; }

void CJQueryTextInputByFrame::Draw(const ShapeDrawRequest& request)
{
    if (!m_Shape || !request.surface)
        return;
    const CRect r = BodyRect(request);
    const float z = request.zoom;
    std::string caption;
    m_Shape->GetText(caption);
    if (!caption.empty()) {
        const int h = TruncW(GetBoxHeight());
        // In the normal height of 37 a caption 16 high starts at 10, half of the 21 left over.
        const int cy = TruncW(static_cast<float>(h - CaptionExtent(*this).height) * 0.5f);
        // The left indent of 20 is in stage units and grows with the zoom.
        DrawCaption(*request.surface, r.left + TruncW(20.0f * z), r.top + TruncW(static_cast<float>(cy) * z), z);
    }
    WidgetFrame(*request.surface, r, render::MakeColorRef(53, 53, 53));
    ReportDrawn(request, r);
    if (!IsInWidgetGroup())
        DrawNameLabel(*request.surface, r.left, r.left + TruncW(GetBoxWidth() * z), r.top - 15, 12);
}

// ---- Check box and radio box

float CJQueryChoiceByFrame::GetBoxWidth() const
{
    // From left to right: inset, box, gap, caption, inset. With inset 10, box 20, gap 5 and
    // caption 60 the width is 105.
    return static_cast<float>(CaptionExtent(*this).width + m_BoxSize + m_BoxGap + 2 * m_InsetX);
}

float CJQueryChoiceByFrame::GetBoxHeight() const
{
    // The taller of caption and box sets the height: 16 and 20 with an inset of 8 give 36.
    return static_cast<float>(2 * m_InsetY + std::max(CaptionExtent(*this).height, m_BoxSize));
}

void CJQueryChoiceByFrame::Draw(const ShapeDrawRequest& request)
{
    if (!m_Shape || !request.surface)
        return;
    const CRect body = BodyRect(request);
    const float z = request.zoom;
    // The caption is centred on the box, not on the whole widget. It may be the taller one, and
    // then the value is negative: box 20 and caption 30 give -5, which lifts the caption above the
    // box's top.
    const int cy = TruncW(static_cast<float>(m_BoxSize - CaptionExtent(*this).height) * 0.5f);
    DrawCaption(*request.surface, body.left + TruncW(static_cast<float>(m_InsetX + m_BoxSize + m_BoxGap) * z),
                body.top + TruncW(static_cast<float>(cy + m_InsetY) * z), z);
    const COLORREF pen = render::MakeColorRef(53, 53, 53);
    const int bx = TruncW(static_cast<float>(m_InsetX) * z), by = TruncW(static_cast<float>(m_InsetY) * z);
    // The side is scaled once and used both ways, so the box stays square at any zoom.
    const int s = TruncW(static_cast<float>(m_BoxSize) * z);
    WidgetFrame(*request.surface, CRect{body.left + bx, body.top + by, body.left + s + bx, body.top + s + by}, pen);
    const CRect outer{body.left, body.top, body.left + TruncW(GetBoxWidth() * z), body.top + TruncW(GetBoxHeight() * z)};
    WidgetFrame(*request.surface, outer, pen);
    // The outer frame is reported, as it also takes in the small box.
    ReportDrawn(request, outer);
    if (!IsInWidgetGroup())
        DrawNameLabel(*request.surface, outer.left, outer.right, outer.top - 15, 12);
}
