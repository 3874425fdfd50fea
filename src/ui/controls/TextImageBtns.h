// Small owner-drawn buttons of the bars and dialogs: captions that latch
// pushed until their owner releases them, image buttons on a push-button
// face, flat images whose zones post commands, the bar label and the spacer.
// None owns the bitmaps it shows unless said.
#pragma once

#include <array>
#include <string>

#include "ui/Wnd.h"
#include "ui/controls/OwnerDrawnButton.h"

namespace ui {

// The latching rule: the first pushed request latches; true when the button is drawn pushed.
inline bool Latch(int& latched, unsigned state) {
    if (state & ODS_SELECTED)
        latched = 1;
    return latched != 0;
}

class CTextBtn : public COwnerDrawnButton {
public:
    void SetChecked(bool checked);
    void DrawItem(CDC& dc, const RECT& rect, unsigned action, unsigned state) override;

    int m_bLatched = 0;
    unsigned m_LastAction = 0;
    unsigned m_LastState = 0;
    int m_bVisible = 1;

protected:
    void DrawFace(CDC& dc, const RECT& rect, bool pushed) const;
    // What stands on the face: the caption, centred.
    virtual void DrawContent(CDC& dc, const RECT& rect, bool pushed);
};

// An image left of the caption; the latched image has a white-and-face
// checkerboard for its background.
class CDibTextBtn : public CTextBtn {
public:
    ~CDibTextBtn() override;
    // Loads the bitmap twice, the background of the given corner turned to the button face.
    void LoadImages(int bitmapId, int corner);
    // Takes a picture whose background is already the face; the latched copy is made from it.
    void SetImages(platform::HBITMAP image);

    SIZE m_ImageSize{0, 0};
    platform::HBITMAP m_Image = nullptr;  // owned
    platform::HBITMAP m_LatchedImage = nullptr;  // owned

protected:
    void DrawContent(CDC& dc, const RECT& rect, bool pushed) override;
};

class CBmpButton : public COwnerDrawnButton {
public:
    void SetBitmapCell(platform::HBITMAP strip, int index, int cellWidth, int commandId);
    void DrawItem(CDC& dc, const RECT& rect, unsigned action, unsigned state) override;

    unsigned m_LastAction = 0;
    unsigned m_LastState = 0;
    SIZE m_ImageSize{0, 0};
    int m_CellX = -1;
    platform::HBITMAP m_Image = nullptr;
    int m_CommandId = 0;
};

class CStaticImageButton : public COwnerDrawnButton {
public:
    struct Zone {
        int command, from, to;
    };
    void SetImageZones(platform::HBITMAP strip, int index, int cellWidth, Zone zone0, Zone zone1, Zone zone2);
    void SetImageIndex(int index);
    // Posts the command of the first zone holding x; 1 when one was posted.
    int HitCommand(int x);
    void DrawItem(CDC& dc, const RECT& rect, unsigned action, unsigned state) override;

    int m_CellWidth = 0;
    int m_ImageHeight = 0;
    int m_CellX = -1;
    platform::HBITMAP m_Image = nullptr;
    std::array<int, 4> m_ZoneCommand{};
    std::array<int, 4> m_ZoneFrom{};
    std::array<int, 4> m_ZoneTo{};
};

class CSXButton : public COwnerDrawnButton {
public:
    virtual void OpenDrawer() {}
    virtual void OnButtonDownHook(UINT, POINT) {}
    virtual void OnButtonUpHook(UINT, POINT) {}
    virtual int IsDrawerOpen() const { return 0; }
    virtual void SetBitmapCell(platform::HBITMAP strip, int index, int cellWidth, int commandId);
    virtual void SetBitmap(platform::HBITMAP bitmap, int commandId);
    // Loads a bitmap resource at cx by cy; the button then owns it. 0 when it cannot be had.
    virtual int LoadBitmap(int resourceId, int cx, int cy);
    ~CSXButton() override;

    void OnLButtonDown(UINT flags, POINT point) override;
    void OnLButtonUp(UINT flags, POINT point) override;

    int m_bMouseDown = 0;
    int m_bLatched = 0;
    unsigned m_LastAction = 0;
    unsigned m_LastState = 0;
    SIZE m_ImageSize{0, 0};
    int m_CellX = -1;
    platform::HBITMAP m_Image = nullptr;
    int m_CommandId = 0;

protected:
    platform::HBITMAP m_OwnedImage = nullptr;
};

// The bar label: its image, centred, shifted while latched; presses do nothing else.
class CLabelBtn : public CSXButton {
public:
    void DrawItem(CDC& dc, const RECT& rect, unsigned action, unsigned state) override;
};

class CSpacerBtn : public COwnerDrawnButton {
public:
    void DrawItem(CDC& dc, const RECT& rect, unsigned, unsigned) override { dc.FillRect(rect, GetSysColor(COLOR_BTNFACE)); }
};

}  // namespace ui
