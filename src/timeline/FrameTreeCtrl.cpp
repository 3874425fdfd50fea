/*
 * Adds a marker bitmap and in-place renaming to a standard tree by handling its paint, click and
 * key messages before the base class does. The marked row is kept as item data instead of an item
 * handle, so it still holds after the tree is refilled, and the item is looked up at each paint.
 */
#include "timeline/FrameTreeCtrl.h"

#include <algorithm>
#include <vector>

#include "platform/Messages.h"
#include "platform/ui/Controls.h"
#include "render/surface/DibSurface.h"
#include "ui/Dc.h"
#include "ui/Paint.h"

using namespace platform;

void CFrameTreeCtrl::SetMarkerBitmap(HBITMAP bitmap)
{
    m_hMarker = bitmap;
    const CDibSurface* surface = bitmap ? ui::BitmapSurface(bitmap) : nullptr;
    m_szMarker = surface ? SIZE{surface->GetWidth(), surface->GetHeight()} : SIZE{0, 0};
}

HTREEITEM CFrameTreeCtrl::GetMarkedItem() const
{
    // A negative row means no marker, so the root row, whose data is -1 in the palettes, never
    // gets one.
    if (!m_hWnd || !m_hMarker || m_MarkedRow < 0)
        return 0;
    // Only visible rows are searched; a marked row inside a collapsed branch gives 0 and no marker
    // is drawn.
    for (const TreeRow& row : TreeVisibleRows(m_hWnd))
        if (TreeGetItemData(m_hWnd, row.item) == m_MarkedRow)
            return row.item;
    return 0;
}

int CFrameTreeCtrl::GetItemPosition(HTREEITEM item) const
{
    if (!m_hWnd || !item)
        return -1;
    // Depth first, collapsed branches included.
    std::vector<HTREEITEM> order;
    std::vector<HTREEITEM> pending = TreeGetChildren(m_hWnd, TVI_ROOT);
    // The last element is taken first, so siblings go in reversed to come out in tree order.
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        const HTREEITEM at = pending.back();
        pending.pop_back();
        order.push_back(at);
        std::vector<HTREEITEM> children = TreeGetChildren(m_hWnd, at);
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    const auto found = std::find(order.begin(), order.end(), item);
    if (found == order.end())
        return -1;
    // The first item gives 0 and the second gives 2; the value 1 is never returned.
    return found == order.begin() ? 0 : static_cast<int>(found - order.begin()) + 1;
}

POINT CFrameTreeCtrl::MarkerPlace(const RECT& label) const
{
    // A label from 10 to 26 with a marker 10 high puts the marker's top at 10 + 3 + 1 = 14.
    return POINT{label.right + 2, label.top + (label.bottom - label.top - m_szMarker.cy) / 2 + 1};
}

LRESULT CFrameTreeCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A click that opens no edit box goes on to the tree as usual.
    if (message == WM_LBUTTONDOWN && EditsOnClick(wParam, lParam))
        return 0;
    if (message == WM_KEYDOWN && wParam == VK_F1 + 1 && !IsEditingLabel() && EditLabel(TreeGetSelection(m_hWnd)))
        return 0;
    if (message == WM_PAINT) {
        if (auto* dc = reinterpret_cast<ui::CDC*>(wParam)) {
            // The tree paints first, as the marker would otherwise be covered by its rows.
            ui::PaintDefault(*dc, m_hWnd);
            const HTREEITEM marked = GetMarkedItem();
            const CDibSurface* surface = marked ? ui::BitmapSurface(m_hMarker) : nullptr;
            if (surface) {
                const POINT at = MarkerPlace(TreeGetItemRect(m_hWnd, marked, true));
                dc->DrawSurface(*surface, at.x, at.y);
            }
            return 1;
        }
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
