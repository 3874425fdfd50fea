// How the jQuery Mobile group widgets stand and show on the stage: bars
// docked to the movie's edge, a control group and a list view laying out
// and drawing the widgets they hold. The page's real look is the browser's.
#include <algorithm>

#include "model/DocumentHost.h"
#include "model/movie/StageView.h"
#include "model/shape/ShapeDraw.h"
#include "model/shape/jquery/WidgetDrawing.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "render/surface/DibSurface.h"
#include "render/surface/PixelFormat.h"

namespace {

using jquery_drawing::WidgetAttribute;
using jquery_drawing::WidgetShown;

// Sizes, places and draws the group widgets on the stage. Bars take their width and position from
// the movie, while the control group and the list view derive their size from their children and,
// when drawn, write each child's translation before drawing it. Their size methods and Draw
// methods walk the children with the same gap rules, so a change to one needs the same change in
// the other. Layout values are unzoomed; zoom is applied at the step to pixels. m_X and m_Y are
// shared by layout, drawing and the bounding box.
constexpr COLORREF Colour(int r, int g, int b)
{
    // Red sits in the low byte and blue in the third, as COLORREF orders them: (206, 220, 243)
    // becomes 0x00F3DCCE. The parts are not masked, so each must lie in 0 to 255 or it spills into
    // its neighbour.
    return static_cast<COLORREF>(r | g << 8 | b << 16);
}


void Frame(CDibSurface& surface, int left, int top, int right, int bottom, COLORREF pen)
{
    // The previous pen is not put back, so code that draws after this must choose its own.
    surface.SetPenColor(pen).SetPenWidth(1);
    surface.DrawFrameRect(left, top, right, bottom);
}

// Cuts toward zero, not down: 2.9 gives 2 and -2.9 gives -2.
int Trunc(float v) { return static_cast<int>(v); }

}  // namespace

void CJQueryShapeGroup::DrawNameLabel(CDibSurface& surface, int left, int right, int top, int size) const
{
    DrawDefinitionNameLabel(m_Shape, surface, left, right, top, size);
}

void CJQueryShapeGroup::GetBoundingRect(CRect& rect, CPoint origin, float zoom) const
{
    // The size loses its fraction before the zoom and the product loses it again: 100.7 at zoom
    // 1.5 becomes 100 and then 150, not 151.
    const int w = Trunc(GetLayoutWidth()), h = Trunc(GetLayoutHeight());
    rect.left = origin.x + Trunc(m_X * zoom);
    rect.top = origin.y + Trunc((m_Y + static_cast<float>(m_LabelOffset)) * zoom);
    rect.right = rect.left + Trunc(static_cast<float>(w) * zoom);
    rect.bottom = rect.top + Trunc(static_cast<float>(h) * zoom);
    // A small zoom can cut a side to zero; it then keeps one pixel, so the rectangle is not empty.
    if (rect.right == rect.left)
        rect.right = rect.left + 1;
    if (rect.bottom == rect.top)
        rect.bottom = rect.top + 1;
}

void CJQueryShapeGroup::GetBounds(float& left, float& top, float& right, float& bottom, CPoint origin,
                                  float zoom) const
{
    CRect rect;
    // The qualified call takes the base group's rectangle, not the override above with its layout
    // size and label offset.
    CShapeGroup::GetBoundingRect(rect, origin, zoom);
    left = static_cast<float>(rect.left);
    top = static_cast<float>(rect.top);
    right = static_cast<float>(rect.right);
    bottom = static_cast<float>(rect.bottom);
}

// Empties a selected group as a whole: its children go whether or not they are selected
// themselves. Returns 1 once the group is selected and editable, even if it held nothing, and 0
// when it was left alone.
int CJQueryShapeGroup::RemoveSelectedChildren()
{
    if (!IsSelected() || !IsEditable())
        return 0;
    // Runs from the end, so taking an entry out does not shift those still to be visited.
    for (int i = GetChildCount(); i-- > 0;) {
        ShapeByFrame* child = GetChildAt(i);
        if (!child) {
            m_Children.RemoveAt(i);
            continue;
        }
        // The child leaves the list before it is freed, so the group is not left holding a pointer
        // to a deleted record.
        RemoveChild(child);
        delete child;
    }
    return 1;
}

// ---- Bars

namespace {

float MovieWidth() { return static_cast<float>(GetDocumentHost().GetMovieWidth()); }

IntPoint MovieCorner()
{
    return StageTopLeftOf(GetDocumentHost().GetMovieWidth(), GetDocumentHost().GetMovieHeight());
}

// The bar stands outside the movie: a header ends at its top edge, and a bar of another role
// starts at its bottom edge. With the corner at y = 100, a movie 480 high and a bar 44 high, that
// is 56 or 580.
float BarY(const ShapeByFrame& bar, float height)
{
    const IntPoint corner = MovieCorner();
    return WidgetAttribute(bar, "data-role") == "header"
               ? static_cast<float>(corner.y) - height
               : static_cast<float>(static_cast<unsigned>(corner.y) + GetDocumentHost().GetMovieHeight());
}

// Steps the toolbar and navbar share: the docked rectangle, filled.
bool BarRect(CJQueryShapeGroup& bar, const ShapeDrawRequest& request, COLORREF fill, int& left, int& top, int& right,
             int& bottom)
{
    // On false the four edges are not set, so the caller must return without drawing.
    if (!WidgetShown(bar, request))
        return false;
    const float x = bar.GetLayoutX(), w = bar.GetLayoutWidth(), y = bar.GetLayoutY(), h = bar.m_Height;
    const float z = request.zoom;
    left = request.origin.x + Trunc(x * z);
    top = request.origin.y + Trunc(y * z);
    // The fill is one column wider than the zoomed width, and `right` includes that column: 320 at
    // zoom 1.5 gives W = 480 and right = left + 481.
    const int W = Trunc(w * z), H = Trunc(h * z);
    right = left + W + 1;
    bottom = top + H;
    request.surface->FillRect(left, top, W + 1, H, render::RedOf(fill), render::GreenOf(fill), render::BlueOf(fill));
    return true;
}

}  // namespace

float CJQueryToolbarShapeGroup::GetLayoutWidth() const { return MovieWidth(); }
float CJQueryNavbarShapeGroup::GetLayoutWidth() const { return MovieWidth(); }

// The docked position is stored as well as returned, because GetBoundingRect reads m_X and m_Y
// directly. They are as current as the last call of these methods, so a bar follows a resized
// movie only once they are called again.
float CJQueryToolbarShapeGroup::GetLayoutX() { return m_X = static_cast<float>(MovieCorner().x); }
float CJQueryNavbarShapeGroup::GetLayoutX() { return m_X = static_cast<float>(MovieCorner().x); }
float CJQueryToolbarShapeGroup::GetLayoutY() { return m_Y = BarY(*this, m_Height); }
float CJQueryNavbarShapeGroup::GetLayoutY() { return m_Y = BarY(*this, m_Height); }

void CJQueryToolbarShapeGroup::Draw(const ShapeDrawRequest& request)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!BarRect(*this, request, Colour(206, 220, 243), left, top, right, bottom))
        return;
    Frame(*request.surface, left, top, right, bottom, Colour(186, 200, 223));
    DrawNameLabel(*request.surface, left, right, top, 12);
}

void CJQueryNavbarShapeGroup::Draw(const ShapeDrawRequest& request)
{
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!BarRect(*this, request, Colour(246, 246, 246), left, top, right, bottom))
        return;
    // Three equal cells.
    const int cell = (right - left) / 3;
    // Each frame runs from its cell's left edge to the bar's right edge, so the left edges form
    // the dividers and the last cell takes the remainder: 481 pixels give dividers at 0, 160 and
    // 320.
    for (int i = 0; i < 3; ++i)
        Frame(*request.surface, left + i * cell, top, right, bottom, Colour(221, 221, 221));
    DrawNameLabel(*request.surface, left, right, top, 12);
}

// ---- Control group

float CJQueryContainerShapeGroup::GetLayoutWidth() const
{
    if (GetChildCount() == 0)
        return 100;
    const bool vertical = WidgetAttribute(*this, "data-type") == "vertical";
    float width = 0;
    for (int i = 0; i < GetChildCount(); ++i) {
        const float cw = GetChildAt(i)->GetBoxWidth();
        // Stacked, the widest child decides. In a row the widths add up with spacing between
        // neighbours only, so three children have two spacings.
        width = vertical ? std::max(width, cw) : width + cw + (i > 0 ? m_ChildSpacing : 0);
    }
    return static_cast<float>(Trunc(width));
}

float CJQueryContainerShapeGroup::GetLayoutHeight() const
{
    if (GetChildCount() == 0)
        return 100;
    // In a row the last child alone gives the height; the others are not compared.
    if (WidgetAttribute(*this, "data-type") != "vertical")
        return static_cast<float>(Trunc(GetChildAt(GetChildCount() - 1)->GetBoxHeight()));
    float height = 0;
    bool text = false;
    for (int i = 0; i < GetChildCount(); ++i) {
        const ShapeByFrame* child = GetChildAt(i);
        // A text has a gap above it even when it comes first, a text input only from the second
        // place on. One more gap closes the stack if it held a text: a text 20 high and a button
        // 40 high make 60 plus two gaps.
        if (child->IsJQueryText()) {
            height += m_ChildGap;
            text = true;
        } else if (child->IsJQueryTextInput() && i > 0) {
            height += m_ChildGap;
        }
        height += child->GetBoxHeight();
    }
    return static_cast<float>(Trunc(height + (text ? m_ChildGap : 0)));
}

void CJQueryContainerShapeGroup::Draw(const ShapeDrawRequest& request)
{
    if (!WidgetShown(*this, request))
        return;
    const float z = request.zoom;
    const float y0 = m_Y + static_cast<float>(m_LabelOffset);
    const int left = request.origin.x + Trunc(m_X * z), top = request.origin.y + Trunc(y0 * z);
    const bool vertical = WidgetAttribute(*this, "data-type") == "vertical";
    // The layout is written into the children at every drawing.
    float cx = m_X, cy = y0;
    for (int i = 0; i < GetChildCount(); ++i) {
        ShapeByFrame* child = GetChildAt(i);
        if (vertical && (child->IsJQueryText() || (child->IsJQueryTextInput() && i > 0)))
            cy += m_ChildGap;
        // The translation stays unzoomed, since the child is handed the same request with its
        // origin and zoom. It must be set before the child draws, or the child would show at its
        // former place.
        child->SetXTranslate(cx);
        child->SetYTranslate(cy);
        if (vertical)
            cy += child->GetBoxHeight();
        else
            cx += child->GetBoxWidth() + m_ChildSpacing;
        child->Draw(request);
    }
    // Empty, it shows 100 pixels square at every zoom.
    const int right = GetChildCount() == 0 ? left + 100 : left + Trunc(GetLayoutWidth() * z);
    const int bottom = GetChildCount() == 0 ? top + 100 : top + Trunc(GetLayoutHeight() * z);
    DrawRectOutline(*request.surface, CRect{left, top, right, bottom}, 0, Colour(150, 150, 150));
    DrawNameLabel(*request.surface, left, right, top - 15, 12);
}

// ---- List view

float CJQueryListViewShapeGroup::GetLayoutWidth() const
{
    if (GetChildCount() == 0)
        return 100;
    float widest = 0;
    bool button = false;
    for (int i = 0; i < GetChildCount(); ++i) {
        widest = std::max(widest, GetChildAt(i)->GetBoxWidth());
        button = button || GetChildAt(i)->IsJQueryButton();
    }
    // Room for a button is added once, however many buttons there are: a widest child of 120 gives
    // 145 plus both side margins.
    return static_cast<float>(Trunc(2 * m_MarginX + widest + (button ? 25 : 0)));
}

float CJQueryListViewShapeGroup::GetLayoutHeight() const
{
    if (GetChildCount() == 0)
        return 100;
    float sum = 0;
    for (int i = 0; i < GetChildCount(); ++i)
        sum += GetChildAt(i)->GetBoxHeight() + (i > 0 ? m_RowGap : 0);
    return static_cast<float>(Trunc(2 * m_MarginY + sum));
}

void CJQueryListViewShapeGroup::Draw(const ShapeDrawRequest& request)
{
    if (!WidgetShown(*this, request))
        return;
    const float z = request.zoom;
    const int left = request.origin.x + Trunc(m_X * z), top = request.origin.y + Trunc(m_Y * z);
    float cy = m_Y + m_MarginY;
    for (int i = 0; i < GetChildCount(); ++i) {
        ShapeByFrame* child = GetChildAt(i);
        child->SetXTranslate(m_X + m_MarginX);
        child->SetYTranslate(cy);
        // The gap after the last row only moves cy, which is not used again; GetLayoutHeight
        // likewise counts gaps between rows only.
        cy += child->GetBoxHeight() + m_RowGap;
        child->Draw(request);
    }
    const int right = GetChildCount() == 0 ? left + 100 : left + Trunc(GetLayoutWidth() * z);
    const int bottom = GetChildCount() == 0 ? top + 100 : top + Trunc(GetLayoutHeight() * z);
    Frame(*request.surface, left, top, right, bottom, Colour(108, 108, 108));
    DrawNameLabel(*request.surface, left, right, top - 15, 12);
}
