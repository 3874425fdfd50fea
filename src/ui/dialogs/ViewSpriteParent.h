// "View Semi-Transparently Movie Containing This Movie Clip": whether the
// movie around the edited clip shows through, and how transparently.
#pragma once

#include "ui/Wnd.h"
#include "ui/controls/ColorAdjust.h"

namespace ui {

class CViewSpriteParent;

// The dialog's trackbar: every movement goes to the dialog.
class CViewParentTransSlider : public CColorSlider {
public:
    void Init(CViewSpriteParent* owner, int min, int max, int pos) {
        m_pOwner = owner;
        CColorSlider::Init(nullptr, min, max, pos);
    }
    void OnValueChanged(int v) override;
    CViewSpriteParent* m_pOwner = nullptr;
};

class CViewSpriteParent : public CDialog {
public:
    // `transparency` in percent, 0 to 100. After OK the members hold the results.
    CViewSpriteParent(int overlay, int transparency, CWnd* parent = nullptr);

    // The slider's position into the box and the member.
    void SetTransparency(int percent);

    int m_bOverlay;
    CViewParentTransSlider m_Slider;
    int m_nTransparency;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    // The arrows' position at their last step: a step adds its difference.
    int m_nSpinAt = 0;
};

}  // namespace ui
