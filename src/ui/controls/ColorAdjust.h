// The "RGB and HSL Sliders" dialog beside a fill page, and the sliders that
// report every movement to one virtual operation. The dialog owns no colour:
// each movement is written into the page's edit boxes and spin controls, the
// page applies them, and the other group of sliders follows.
#pragma once

#include "ui/Wnd.h"
#include "ui/controls/ColorMath.h"

namespace ui {

class CColorAdjust;

// What the dialog needs of the fill page that opened it.
class CFillPageLink {
public:
    enum Channel { kRed, kGreen, kBlue, kTransparency };
    virtual ~CFillPageLink() = default;
    virtual std::string GetEditText(Channel channel) const = 0;
    virtual void SetEditText(Channel channel, const std::string& text) = 0;
    virtual void SetSpin(Channel channel, int value) = 0;
    // Reads the edit boxes into the fill and redraws its sample.
    virtual void ApplyEditedColor(int redraw) = 0;
};

// What the dialog needs of the fill dialog that keeps it.
class CFillDlgLink {
public:
    virtual ~CFillDlgLink() = default;
    // The fill dialog's window: the close request goes there as command 498.
    virtual HWND GetFillWindow() const = 0;
    // The dialog is gone: the "colour adjustment open" flag and pointer clear.
    virtual void ColorAdjustGone(CColorAdjust* dialog) = 0;
};

class CColorSlider : public CSliderCtrl {
public:
    void Init(CColorAdjust* owner, int min, int max, int pos);
    virtual void OnValueChanged(int /*position*/) {}
    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result) override;

    CColorAdjust* m_pAdjust = nullptr;
};

class CRedSlider : public CColorSlider {
public:
    void OnValueChanged(int v) override;
};
class CGreenSlider : public CColorSlider {
public:
    void OnValueChanged(int v) override;
};
class CBlueSlider : public CColorSlider {
public:
    void OnValueChanged(int v) override;
};
class CHueSlider : public CColorSlider {
public:
    void OnValueChanged(int v) override;
};
class CSaturationSlider : public CColorSlider {
public:
    void OnValueChanged(int v) override;
};
class CLightnessSlider : public CColorSlider {
public:
    void OnValueChanged(int v) override;
};
class CTransparencySlider : public CColorSlider {
public:
    void OnValueChanged(int v) override;
};

// A slider that routes its value to an owner of another dialog or page
// (bitmap fill, drop shadow, grid, sprite-parent view): the owner answers
// through one callback.
template <class Owner, void (Owner::*Set)(int)>
class COwnerSlider : public CColorSlider {
public:
    void Init(Owner* owner, int min, int max, int pos) {
        m_pOwner = owner;
        CColorSlider::Init(nullptr, min, max, pos);
    }
    void OnValueChanged(int v) override {
        if (m_pOwner)
            (m_pOwner->*Set)(v);
    }
    Owner* m_pOwner = nullptr;
};


class CColorAdjust : public CDialog {
public:
    CColorAdjust(int templateId, CFillPageLink* page, CFillDlgLink* fillDlg, COLORREF color, int transparencyPercent,
                 int anchorX, int anchorY);

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void PostNcDestroy() override;
    void OnClose();

    void OnRedChanged(int v);
    void OnGreenChanged(int v);
    void OnBlueChanged(int v);
    void OnHueChanged(int v);
    void OnSaturationChanged(int v);
    void OnLightnessChanged(int v);
    void OnTransparencyChanged(int v);
    void SetHsvSliders();
    void SetRgbSliders();

    int m_AnchorX;
    int m_AnchorY;
    int m_Transparency;
    COLORREF m_Color;
    CFillDlgLink* m_pFillDlg;
    CFillPageLink* m_pPage;
    CSaturationSlider m_SaturationSlider;
    CRedSlider m_RedSlider;
    CLightnessSlider m_LightnessSlider;
    CHueSlider m_HueSlider;
    CGreenSlider m_GreenSlider;
    CBlueSlider m_BlueSlider;
    CTransparencySlider m_TransparencySlider;
    int m_Blue = 0;
    int m_Green = 0;
    int m_Hue = 0;
    int m_Lightness = 0;
    int m_Red = 0;
    int m_Saturation = 0;
    int m_TransparencyPos = 0;
    // Modeless dialogs made by an opener with new delete themselves when their window goes.
    bool m_bAutoDelete = false;

private:
    int ReadChannel(CFillPageLink::Channel channel) const;
    void WriteChannel(CFillPageLink::Channel channel, int v);
    void OnChannelChanged(CFillPageLink::Channel channel, int v);
    void OnHsvChanged();
};

}  // namespace ui

namespace ui {

// A page link that only keeps the four texts: the dialog shown on its own
// (the dialog command) and tests.
class CFillPageValues : public CFillPageLink {
public:
    std::string GetEditText(Channel channel) const override { return m_Text[channel]; }
    void SetEditText(Channel channel, const std::string& text) override { m_Text[channel] = text; }
    void SetSpin(Channel channel, int value) override { m_Spin[channel] = value; }
    void ApplyEditedColor(int) override { ++m_nApplied; }
    std::string m_Text[4] = {"0", "0", "0", "0"};
    int m_Spin[4] = {};
    int m_nApplied = 0;
};

}  // namespace ui
