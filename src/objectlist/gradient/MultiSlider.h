// The gradient bar of the fill dialogs: one thumb per colour stop on a
// slider, added by a click while the page's add mode is armed, selected by a
// click and moved by dragging; the stops stay ordered by position.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/Object.h"
#include "model/gradient/GradientBand.h"
#include "ui/Wnd.h"

namespace objectlist {

using platform::COLORREF;
using platform::POINT;
using platform::RECT;
using platform::UINT;
using platform::WPARAM;
using platform::LPARAM;
using platform::LRESULT;

class CMarker : public CObject {
public:
    CMarker() = default;
    CMarker(const CMarker& other) { *this = other; }
    // Copies and compares the position and the three rectangles only.
    CMarker& operator=(const CMarker& other);
    bool operator==(const CMarker& other) const;

    bool HitTest(int x, int y) const;
    std::unique_ptr<CGradientBand> CreateGradientBand() const;

    int m_nTransparency = 0;  // percent, 0 opaque
    float m_fPos = -1.0f;
    COLORREF m_crColor = 0;
    RECT m_rcBody;
    RECT m_rcRightTip;
    RECT m_rcLeftTip;
};

// The stops of the gradient being edited, in position order; the fill
// dialog owns them.
class CMarkerList {
public:
    int GetMarkerCount() const { return static_cast<int>(m_Markers.size()); }
    CMarker* GetMarker(int index) const;
    CMarker* AddMarker(std::unique_ptr<CMarker> marker);
    CMarker* InsertMarker(int index, std::unique_ptr<CMarker> marker);
    // Puts a marker at a place of the list; the one there before is returned.
    std::unique_ptr<CMarker> SetMarkerAt(int index, std::unique_ptr<CMarker> marker);
    // Takes the marker at `index` out and deletes it; false when there is none.
    bool RemoveMarker(int index);
    void RemoveAll() { m_Markers.clear(); }

private:
    std::vector<std::unique_ptr<CMarker>> m_Markers;
};

// What the bar needs of its gradient page and the page's fill dialog.
class CGradientPageLink {
public:
    static constexpr int kAddMarkerMode = 1201;  // the "Add new color pointer" command
    virtual ~CGradientPageLink() = default;
    virtual CMarkerList& Markers() = 0;
    virtual int GetMode() const = 0;
    virtual void SetMode(int mode) = 0;
    virtual platform::HCURSOR GetAddCursor() const { return platform::LoadCursor(platform::IDC_HAND); }
    // The page's fields show the selected marker (colour, transparency, position).
    virtual void ShowSelectedMarker() = 0;
    // The page's gradient preview and the dialog's sample repaint.
    virtual void RepaintPreview() = 0;
    virtual void SetPositionText(const std::string& text) = 0;
    // The dialog keeps its middle (first) stop where it is.
    virtual bool IsMiddleLocked() const { return false; }
    virtual bool IsFirstLocked() const { return false; }
    bool m_bLockMessageShown = false;
};

class CMultiSlider : public ui::CSliderCtrl {
public:
    static constexpr int kMaxMarkers = 8;

    bool Create(std::uint32_t style, const RECT& rect, ui::CWnd* parent, int id);
    void LayoutMarkers();
    void LayoutMarker(CMarker* marker);
    void SwapMarkers(int a, int b);
    int GetMarkerCount() const;
    CMarker* GetMarker(int index) const;

    bool OnPaint(ui::CDC* dc) override;
    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    void OnMouseMove(UINT flags, POINT point) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Within the track's ends anywhere over the bar: the channel itself is
    // only four pixels high, too thin to aim at.
    bool OnTrack(POINT p) const;

    int m_bDragging = 0;
    CGradientPageLink* m_pGradientPage = nullptr;
    int m_bLaidOut = 0;
    int m_nSelected = 0;
    RECT m_rcTrack;
    RECT m_rcChannel;
    RECT m_rcClient;
    RECT m_rcThumb;
};

}  // namespace objectlist
