// Three small dialogs for one or two values: the taper of a line, the bevel
// of a component and a size in pixels. The opener reads the members after
// OK and applies them itself.
#pragma once

#include "ui/Wnd.h"

namespace ui {

// "Bevel Settings": the angle and thickness as the texts of their lists.
class CBevelSettings : public CDialog {
public:
    CBevelSettings(int angle, int thickness, CWnd* parent = nullptr);
    int m_nAngle;
    int m_nThickness;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

// A slider's range and start: the minimum below the maximum, the start
// between them, or the dialog stays open with a message.
class CSliderSettingsDlg : public CDialog {
public:
    CSliderSettingsDlg(int minimum, int maximum, int initial, CWnd* parent = nullptr);
    int m_nMinimum;
    int m_nMaximum;
    int m_nInitial;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
};

// "Line Style": the taper (0 none, 1 both ends, 2 end 1, 3 end 2) and the
// widest width as an index (0 stands for width 2).
class CBorderStyleDlg : public CDialog {
public:
    CBorderStyleDlg(int style, int widestIndex, CWnd* parent = nullptr);
    int m_nWidestIndex;
    int m_nStyle;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void EnableWidest();
};

// "Custom Size": width and height, each 2 to 5000 pixels.
class CCustomSize : public CDialog {
public:
    CCustomSize(int width, int height, CWnd* parent = nullptr);
    int m_nWidth;
    int m_nHeight;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};

}  // namespace ui
