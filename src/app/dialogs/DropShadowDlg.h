// "Add Drop Shadow": the drop shadow of the selected objects switched on or
// off, with its direction, offsets, transparency and colour. Modeless beside
// the stage: Preview shows the values on the selected objects, OK applies
// them over the selection scope as one undo step, Cancel takes a preview
// back. Every way out asks the main window to close it (command 547).
#pragma once

#include "ui/Wnd.h"
#include "ui/controls/ColorAdjust.h"
#include "ui/controls/ColorBtn.h"

class CDropShadowDlg;
class CEditingHost;

// The transparency slider: every movement goes to the dialog's edit.
class CShadowTransSlider : public ui::CColorSlider {
public:
    void Init(CDropShadowDlg* owner, int min, int max, int pos);
    void OnValueChanged(int position) override;

    CDropShadowDlg* m_pOwner = nullptr;
};

// A direction's picture: a square with its shadow toward that direction.
class CShadowPicture : public ui::CButton {
public:
    int m_nDirection = 0;

protected:
    bool OnPaint(ui::CDC* dc) override;
};

class CDropShadowDlg : public ui::CDialog {
public:
    static constexpr platform::UINT kCloseCommand = 547;
    static constexpr int kMaxOffset = 50;

    // The shape's values: offsets signed, transparency 0-255. Without a host
    // and main window (the dialog shown alone) it previews and applies
    // nothing and ends as a modal dialog.
    CDropShadowDlg(int shadow, int xOffset, int yOffset, int transparency, platform::COLORREF color,
                   CEditingHost* host, ui::CWnd* mainFrame);

    // Signed offsets to a direction (0 down right, 1 down left, 2 up left,
    // 3 up right) and sizes, and back.
    static int DirectionOf(int x, int y);
    static void SignedOffsets(int direction, int x, int y, int& dx, int& dy);

    // The colour chooser's answer.
    void SetShadowColor(platform::COLORREF color);
    void SetTransparencyFromSlider(int position);

    int m_bShadow;
    int m_nDirection;
    int m_nXOffset;
    int m_nYOffset;
    int m_nTransparency;
    platform::COLORREF m_crShadow;
    int m_bPreviewed = 0;

    // The arrows step the number typed; the edits keep within their
    // limits as they are typed and move their arrows along.
    void OnSpinX() { OnSpin(0); }
    void OnSpinY() { OnSpin(1); }
    void OnSpinTransparency() { OnSpin(2); }
    void OnEditX() { OnEdit(0); }
    void OnEditY() { OnEdit(1); }
    void OnEditTransparency() { OnEdit(2); }

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void OnPreview();
    void OnShadowColor();
    // The direction, offsets, transparency and colour only while the shadow is on.
    void EnableShadowControls();
    // Field 0 the x offset, 1 the y offset, 2 the transparency.
    void OnSpin(int field);
    void OnEdit(int field);
    int& FieldMember(int field);
    void TakeBack();
    void Close(int result);

    // The transparency as opened: a percent left as shown gives it back
    // unrounded.
    int m_nOpenedTransparency;
    CEditingHost* m_pHost;
    ui::CWnd* m_pMainFrame;
    ui::CPaletteBtn m_ColorButton;
    CShadowPicture m_Pictures[4];
    CShadowTransSlider m_Slider;
    // Each arrow's position as last set, so that a step adds its difference.
    int m_nSpinPos[3] = {0, 0, 0};
    bool m_bWriting = false;
};
