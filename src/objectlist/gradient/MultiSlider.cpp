/*
 * Keeps the gradient's markers on a trackbar whose painting and mouse handling it replaces. The
 * trackbar supplies the channel and thumb rectangles; LayoutMarkers turns them into a track, and
 * LayoutMarker maps a marker's 0 to 1 position onto it. Painting and hit testing use those stored
 * rectangles, so layout has to come first. The markers live in a list reached through the page
 * link, and without a page the bar behaves as empty. Mouse handlers change the list and
 * m_nSelected, then tell the page to refresh its fields and preview.
 */
#include "objectlist/gradient/MultiSlider.h"

#include <algorithm>
#include <cstdio>

#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Trackbar.h"
#include "ui/controls/ColorMath.h"
#include "ui/controls/MarkerShape.h"

namespace objectlist {

using namespace platform;
using ui::CDC;

namespace {

// "Transparency or position can't be changed."
constexpr unsigned kStopLockedMessage = 3502;

}  // namespace

// --- CMarker

CMarker& CMarker::operator=(const CMarker& other) {
    // Colour and transparency of the target stay untouched. OnMouseMove relies on this when it
    // assigns a scratch marker to the dragged one, and a copy-constructed marker starts with the
    // default colour.
    m_fPos = other.m_fPos;
    m_rcBody = other.m_rcBody;
    m_rcRightTip = other.m_rcRightTip;
    m_rcLeftTip = other.m_rcLeftTip;
    return *this;
}

bool CMarker::operator==(const CMarker& other) const {
    return m_fPos == other.m_fPos && m_rcBody == other.m_rcBody && m_rcRightTip == other.m_rcRightTip &&
           m_rcLeftTip == other.m_rcLeftTip;
}

bool CMarker::HitTest(int x, int y) const {
    const POINT p{x, y};
    return m_rcBody.Contains(p) || m_rcLeftTip.Contains(p) || m_rcRightTip.Contains(p);
}

std::unique_ptr<CGradientBand> CMarker::CreateGradientBand() const {
    auto band = std::make_unique<CGradientBand>();
    band->m_Color = m_crColor;
    band->m_Position = m_fPos;
    // The marker holds a percentage while the band takes the converted alpha value.
    band->m_Transparency = ui::PercentToAlpha(m_nTransparency);
    return band;
}

// --- CMarkerList

CMarker* CMarkerList::GetMarker(int index) const {
    // An index out of range gives null, which SwapMarkers and OnMouseMove use as their test for a
    // marker being there.
    return index >= 0 && index < GetMarkerCount() ? m_Markers[static_cast<size_t>(index)].get() : nullptr;
}

CMarker* CMarkerList::AddMarker(std::unique_ptr<CMarker> marker) {
    m_Markers.push_back(std::move(marker));
    // The pointer stays good when the vector grows, because only the owning pointers move, not the
    // markers.
    return m_Markers.back().get();
}

CMarker* CMarkerList::InsertMarker(int index, std::unique_ptr<CMarker> marker) {
    // An index past the end appends and a negative one inserts at the front.
    index = std::clamp(index, 0, GetMarkerCount());
    return m_Markers.insert(m_Markers.begin() + index, std::move(marker))->get();
}

bool CMarkerList::RemoveMarker(int index) {
    if (index < 0 || index >= GetMarkerCount())
        return false;
    m_Markers.erase(m_Markers.begin() + index);
    return true;
}

std::unique_ptr<CMarker> CMarkerList::SetMarkerAt(int index, std::unique_ptr<CMarker> marker) {
    // With a bad index the caller gets its own marker back, so it is not lost.
    if (index < 0 || index >= GetMarkerCount())
        return marker;
    std::swap(m_Markers[static_cast<size_t>(index)], marker);
    return marker;
}

// --- CMultiSlider

bool CMultiSlider::Create(std::uint32_t style, const RECT& rect, ui::CWnd* parent, int id) {
    return CreateEx(0, TRACKBAR_CLASS, "", style | WS_CHILD, rect, parent, id);
}

int CMultiSlider::GetMarkerCount() const { return m_pGradientPage ? m_pGradientPage->Markers().GetMarkerCount() : 0; }

CMarker* CMultiSlider::GetMarker(int index) const {
    return m_pGradientPage ? m_pGradientPage->Markers().GetMarker(index) : nullptr;
}

void CMultiSlider::LayoutMarkers() {
    GetClientRect(&m_rcClient);
    SendMessage(TBM_GETCHANNELRECT, 0, reinterpret_cast<LPARAM>(&m_rcChannel));
    SendMessage(TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&m_rcThumb));
    m_rcTrack = m_rcChannel;
    // The track is the channel less two pixels at each end; positions 0 and 1 map to its edges.
    m_rcTrack.left += 2;
    m_rcTrack.right -= 2;
    for (int i = 0; i < GetMarkerCount(); ++i)
        LayoutMarker(GetMarker(i));
    // While this is set, painting and clicking skip the layout, so a marker added or moved later
    // needs its own LayoutMarker call.
    m_bLaidOut = 1;
}

bool CMultiSlider::OnTrack(POINT p) const {
    return m_rcClient.Contains(p) && p.x >= m_rcTrack.left && p.x < m_rcTrack.right;
}

void CMultiSlider::LayoutMarker(CMarker* marker) {
    if (!marker)
        return;
    // With a track from 10 to 210, position 0.25 gives x 60: the body spans 54 to 66 and the two
    // tips meet at 60.
    const double x = marker->m_fPos * (m_rcTrack.right - m_rcTrack.left) + m_rcTrack.left;
    const int c = static_cast<int>(x - 6);
    marker->m_rcBody = RECT{c, m_rcThumb.top, static_cast<int>(x + 6), m_rcChannel.bottom};
    marker->m_rcLeftTip = RECT{c, m_rcChannel.bottom - 1, static_cast<int>(x), m_rcThumb.bottom};
    marker->m_rcRightTip = RECT{static_cast<int>(x), m_rcChannel.bottom, static_cast<int>(x + 6), m_rcThumb.bottom};
}

void CMultiSlider::SwapMarkers(int a, int b) {
    if (!m_pGradientPage)
        return;
    CMarkerList& list = m_pGradientPage->Markers();
    if (!list.GetMarker(a) || !list.GetMarker(b))
        return;
    // The first marker is lifted out, leaving null in its place, then put at b, and the one that
    // comes back from b fills the gap. Only ownership moves, so pointers to either marker remain
    // valid.
    auto first = list.SetMarkerAt(a, nullptr);
    list.SetMarkerAt(a, list.SetMarkerAt(b, std::move(first)));
}

bool CMultiSlider::OnPaint(CDC* dc) {
    if (!dc)
        return false;
    if (!m_bLaidOut)
        LayoutMarkers();
    dc->FillRect(m_rcClient, ui::GetSysColor(ui::COLOR_BTNFACE));
    RECT channel = m_rcChannel;
    channel.top += 4;
    channel.bottom -= 4;
    // The groove is always drawn four pixels high: a channel from 20 to 32 becomes 24 to 28.
    if (channel.Height() != 4)
        channel.bottom = channel.top + 4;
    dc->FillRect(channel, ui::GetSysColor(ui::COLOR_WINDOW));
    dc->DrawEdge(&channel, ui::EDGE_SUNKEN, ui::BF_RECT);
    for (int i = 0; i < GetMarkerCount(); ++i) {
        const CMarker* m = GetMarker(i);
        const bool sunken = i == m_nSelected;
        ui::DrawBoxEdgeOpenBottom(*dc, m->m_rcBody, sunken);
        ui::DrawPointHalf(*dc, m->m_rcLeftTip, true, sunken);
        ui::DrawPointHalf(*dc, m->m_rcRightTip, false, sunken);
        RECT swatch{m->m_rcBody.left + 2, m->m_rcBody.top + 2, m->m_rcBody.right - 2, m->m_rcBody.bottom - 1};
        const int t = ui::PercentToAlpha(m->m_nTransparency);
        const COLORREF color = t > 0 ? ui::LightenForTransparency(m->m_crColor, t) : m->m_crColor;
        dc->FillRect(swatch, color);
        ui::FillTriangle(*dc, POINT{swatch.left, swatch.bottom}, POINT{swatch.right, swatch.bottom},
                         POINT{(swatch.left + swatch.right) / 2, swatch.bottom + 4}, color);
    }
    return true;
}

LRESULT CMultiSlider::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The bar paints its whole client area; the slider's own keys and
    // double clicks do not move stops.
    switch (message) {
    case WM_ERASEBKGND:
        // A nonzero answer tells Windows the background is done, which avoids a flicker before
        // OnPaint fills it.
        return 1;
    case WM_LBUTTONDBLCLK:
        // Windows sends this message in place of the second button press, so it is handled as a
        // press to let quick clicks count.
        OnLButtonDown(static_cast<UINT>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    default:
        return CSliderCtrl::WindowProc(message, wParam, lParam);
    }
}

void CMultiSlider::OnLButtonDown(UINT, POINT point) {
    if (!m_bLaidOut)
        LayoutMarkers();
    CGradientPageLink* page = m_pGradientPage;
    if (!page)
        return;
    const double width = m_rcTrack.right - m_rcTrack.left;
    // When the bar is full or the click misses the track, control falls through to selecting a
    // marker.
    if (page->GetMode() == CGradientPageLink::kAddMarkerMode && GetMarkerCount() < kMaxMarkers &&
        OnTrack(point) && width > 0) {
        const double pos = (point.x - m_rcTrack.left) / width;
        if (pos >= 0 && pos <= 1) {
            // Leaving add mode here makes one command add one marker.
            page->SetMode(0);
            auto marker = std::make_unique<CMarker>();
            marker->m_fPos = static_cast<float>(pos);
            marker->m_crColor = 0;
            marker->m_nTransparency = 0;
            // The new marker goes before the first one with a greater position, so it lands after
            // its equals: 0.5 added to 0, 0.5, 1 gets index 2.
            int index = GetMarkerCount();
            for (int i = 0; i < GetMarkerCount(); ++i)
                if (GetMarker(i)->m_fPos > marker->m_fPos) {
                    index = i;
                    break;
                }
            CMarker* added = page->Markers().InsertMarker(index, std::move(marker));
            // The index is set before ShowSelectedMarker so that the page shows the new marker.
            m_nSelected = index;
            LayoutMarker(added);
            Invalidate();
            page->ShowSelectedMarker();
            page->RepaintPreview();
            return;
        }
    }
    for (int i = 0; i < GetMarkerCount(); ++i)
        if (GetMarker(i)->HitTest(point.x, point.y)) {
            m_nSelected = i;
            // Capture keeps the moves and the release coming to this window when the pointer
            // leaves it during a drag.
            SetCapture(m_hWnd);
            m_bDragging = 1;
            page->ShowSelectedMarker();
            Invalidate();
            return;
        }
}

void CMultiSlider::OnLButtonUp(UINT, POINT) {
    m_bDragging = 0;
    // Any release ends add mode, even after a press that added nothing.
    if (m_pGradientPage)
        m_pGradientPage->SetMode(0);
    if (GetCapture() == m_hWnd)
        ReleaseCapture();
}

void CMultiSlider::OnMouseMove(UINT flags, POINT point) {
    CGradientPageLink* page = m_pGradientPage;
    if (!page)
        return;
    if (page->GetMode() == CGradientPageLink::kAddMarkerMode) {
        SetCursor(page->GetAddCursor());
        return;
    }
    SetCursor(LoadCursor(IDC_ARROW));
    // The button flag is checked as well, so a drag whose release never arrived does not go on.
    if (!m_bDragging || !(flags & MK_LBUTTON))
        return;
    CMarker* marker = GetMarker(m_nSelected);
    if (!m_rcClient.Contains(point) || !marker || !OnTrack(point))
        return;
    // The middle stop is recognised by position, within 0.01 of 0.5, and the first by its index.
    if ((page->IsMiddleLocked() && marker->m_fPos >= 0.49f && marker->m_fPos <= 0.51f) ||
        (page->IsFirstLocked() && m_nSelected == 0)) {
        if (!page->m_bLockMessageShown) {
            // Set before the box opens, since its message loop can deliver further mouse moves.
            page->m_bLockMessageShown = true;
            AfxMessageBox(kStopLockedMessage);
        }
        return;
    }
    const double width = m_rcTrack.right - m_rcTrack.left;
    const double pos = width > 0 ? (point.x - m_rcTrack.left) / width : -1;
    if (pos < 0 || pos > 1)
        return;
    RECT before = marker->m_rcBody;
    before.bottom = m_rcClient.bottom;
    // The new place is worked out on a scratch marker, so the old and new rectangles are both at
    // hand for the repaint.
    CMarker moved;
    moved.m_fPos = static_cast<float>(pos);
    LayoutMarker(&moved);
    RECT after = moved.m_rcBody;
    after.bottom = m_rcClient.bottom;
    *marker = moved;
    // A move too small to shift the body by a pixel needs no repaint. Otherwise the area covers
    // both places: bodies at 54 to 66 and 64 to 76 repaint 48 to 82.
    if (!(before == after)) {
        const RECT dirty{std::min(before.left, after.left) - 6, std::min(before.top, after.top),
                         std::max(before.right, after.right) + 6, std::max(before.bottom, after.bottom)};
        InvalidateRect(&dirty, true);
    }
    const int last = GetMarkerCount() - 1;
    // Once the marker passes its neighbour the two trade places and m_nSelected follows, so the
    // drag keeps hold of the same marker. Equal positions do not swap.
    if (m_nSelected > 0 && GetMarker(m_nSelected - 1)->m_fPos > marker->m_fPos) {
        SwapMarkers(m_nSelected - 1, m_nSelected);
        --m_nSelected;
    } else if (m_nSelected < last && GetMarker(m_nSelected + 1)->m_fPos < marker->m_fPos) {
        SwapMarkers(m_nSelected + 1, m_nSelected);
        ++m_nSelected;
    }
    page->RepaintPreview();
    char text[32];
    // Three decimals are always written, so 0.25 reads 0.250.
    std::snprintf(text, sizeof text, "%#5.3f", static_cast<double>(marker->m_fPos));
    page->SetPositionText(text);
}

}  // namespace objectlist
