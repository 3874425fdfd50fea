// List boxes and combo boxes drawn by their own classes: the list box object
// with its owner-draw slots, the check-mark list, the picture combo box and
// the flat combo box.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Controls.h"
#include "ui/Wnd.h"

namespace ui {

class CListBox : public CWnd {
public:
    int AddString(const std::string& text) {
        return static_cast<int>(SendMessage(platform::LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str())));
    }
    void ResetContent() { SendMessage(platform::LB_RESETCONTENT); }
    int GetCount() const { return static_cast<int>(SendMessage(platform::LB_GETCOUNT)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(platform::LB_GETCURSEL)); }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(platform::LB_SETCURSEL, static_cast<WPARAM>(index))); }
    std::string GetText(int index) const;
    // Multiple-selection lists.
    int GetSel(int index) const { return static_cast<int>(SendMessage(platform::LB_GETSEL, static_cast<WPARAM>(index))); }
    int SetSel(int index, bool select = true) {
        return static_cast<int>(SendMessage(platform::LB_SETSEL, select ? 1 : 0, index));
    }
    int GetSelCount() const { return static_cast<int>(SendMessage(platform::LB_GETSELCOUNT)); }
    LPARAM GetItemData(int index) const { return SendMessage(platform::LB_GETITEMDATA, static_cast<WPARAM>(index)); }
    int SetItemData(int index, LPARAM data) {
        return static_cast<int>(SendMessage(platform::LB_SETITEMDATA, static_cast<WPARAM>(index), data));
    }
    int GetItemHeight(int index) const { return static_cast<int>(SendMessage(platform::LB_GETITEMHEIGHT, static_cast<WPARAM>(index))); }
    platform::RECT GetItemRect(int index) const { return platform::GetListItemRect(m_hWnd, index); }

    // Owner-drawn rows (the list's style asks for them): the parent's
    // requests come here.
    virtual void DrawItem(CDC& dc, const platform::DRAWITEMSTRUCT& item) { (void)dc, (void)item; }
    virtual void MeasureItem(platform::MEASUREITEMSTRUCT& item) { (void)item; }
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;
};

// A list box whose selected items show a check mark before their text, rows
// as tall as their word-wrapped text (at least 16 pixels).
class CCheckedListBox : public CListBox {
public:
    void DrawItem(CDC& dc, const platform::DRAWITEMSTRUCT& item) override;
    void MeasureItem(platform::MEASUREITEMSTRUCT& item) override;
};

// A drop-down list of 18 by 17 pictures; each item's data is its bitmap (not
// owned), its text "1".
class CBitmapCombo : public CComboBox {
public:
    virtual int AddBitmap(const CBitmap& bitmap);
    // Draws the item's picture; -1 when the box has no selection.
    virtual int DrawBitmap(CDC& dc, const platform::DRAWITEMSTRUCT& item, bool selected);
    virtual int Unused1(int) { return -1; }
    virtual int Unused2(int, int) { return -1; }
    virtual int Unused3(int) { return -1; }
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    int m_bFilled = 0;  // the owner has added the pictures
};

// A combo box drawn flat, raised while the mouse is over it or it has the
// focus, pressed while it is clicked.
class CCJFlatComboBox : public CComboBox {
public:
    CCJFlatComboBox();
    enum State { kNormal = 1, kRaised = 2, kPressed = 3 };
    // The border drawing: the state's look in the given colours.
    void DrawCombo(CDC& dc, int state, COLORREF topLeft, COLORREF bottomRight);
    // The look painted last (tests).
    int PaintedState() const { return m_ShownState; }

    int m_ButtonWidth;
    int m_bLButtonDown = 0;
    int m_bPainted = 0;
    int m_bHasFocus = 0;
    int m_bAutoComplete = 1;
    COLORREF m_ColorHilite;
    COLORREF m_ColorShadow;
    COLORREF m_ColorFace;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnPaint(CDC* dc) override;
    void OnTimer(std::uintptr_t id) override;
    void OnMouseMove(UINT flags, POINT point) override;

private:
    void ShowState(int state);
    void TimerStep();
    bool PointerInside() const;
    int m_ShownState = kNormal;
};

}  // namespace ui
