// The option pages the Tools palette shows under its buttons for the line
// tools (colour and thickness of new lines) and the shape tools (fill and
// border colours and border thickness of new shapes). They edit the
// settings new shapes take, never existing shapes.
#pragma once

#include "ui/controls/ColorBtn.h"
#include "ui/dialogs/DialogFontScaler.h"

class CMainFrameState;

namespace editing {

// The thickness list's entry for a width and width factor, and the width
// and factor an entry stands for (-1: none chosen). The line page lists
// ".25" ".5" "1" ... "8"; the shape page "0" first (no border).
int LineThicknessIndex(int width, float factor);
int ShapeThicknessIndex(int width, float factor);
void LineThicknessOf(int index, int& width, float& factor);
void ShapeThicknessOf(int index, int& width, float& factor);

class CDrawLineOptionDlg : public TStackedSetDpiPage {
public:
    CDrawLineOptionDlg(CMainFrameState& settings, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

    // Mouse moves over the list and the buttons show their tips.
    void RelayTipEvent(const platform::MSG* msg) { m_Tips.RelayEvent(msg); }

    int m_nThickness = 0;
    ui::CPaletteBtn m_BorderColor;
    ui::CToolTipCtrl m_Tips;

protected:
    CDrawLineOptionDlg(platform::UINT templateId, CMainFrameState& settings, ui::CWnd* parent);
    // The page's list and its mapping.
    virtual void FillList();
    virtual int IndexNow() const;
    virtual void Apply(int index);
    // The colour buttons show the settings again.
    virtual void ShowColors();
    virtual void AddTips();
    bool OnColorCommand(platform::WPARAM wParam);

    CMainFrameState& m_Settings;
};

class CDrawShapeOptionDlg : public CDrawLineOptionDlg {
public:
    CDrawShapeOptionDlg(CMainFrameState& settings, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;

    ui::CPaletteBtn m_FillColor;

protected:
    void FillList() override;
    int IndexNow() const override;
    void Apply(int index) override;
    void ShowColors() override;
    void AddTips() override;
};

}  // namespace editing
