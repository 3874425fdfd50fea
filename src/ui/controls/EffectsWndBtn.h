// The drag window of the score's effects list: an owner-drawn child laid
// over the span being resized. While the left button is held one of its two
// edges follows the pointer within the owner's limits; the owner draws it
// and takes the result when the button is let go.
#pragma once

#include "ui/controls/OwnerDrawnButton.h"

namespace ui {

class CEffectsWndBtn;

class CEffectsWndOwner {
public:
    virtual ~CEffectsWndOwner() = default;
    virtual void DrawEffectsWindow(CDC& dc, CEffectsWndBtn& button) = 0;
    // An edge moved: the owner may show the new span beside the window.
    virtual void OnEffectsWndMoved(CEffectsWndBtn& /*button*/) {}
    virtual void OnEffectsWndButtonUp(CEffectsWndBtn& button) = 0;
};

class CEffectsWndBtn : public COwnerDrawnButton {
public:
    void DrawItem(CDC& dc, const RECT& rect, unsigned action, unsigned state) override;
    void OnMouseMove(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;
    // The edge the pointer at owner x `x` moves; false when x lies outside
    // the limits and nothing changed.
    bool FollowTo(int x);

    CEffectsWndOwner* m_Owner = nullptr;
    bool m_bDragEnd = false;    // the right edge follows
    bool m_bDragStart = false;  // the left edge follows
    int m_ScrollX = 0;          // this window's left edge in the owner's coordinates
    int m_MinX = 0, m_MaxX = 0;
    // Where the button went down, in the owner's coordinates: a move that
    // stays there (the press brings one) moves no edge.
    int m_PressX = 0;
    bool m_bMoved = false;
    RECT m_ItemRect{};
    RECT m_WindowRect{};  // the span as dragged, in the owner's coordinates
};

}  // namespace ui
