// How long the movie stays on a key frame: its tween count, shown and typed
// in tweens or in seconds (one second is the frame rate in frames).
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "timeline/FrameDurationDefaults.h"
#include "ui/Wnd.h"
#include "ui/controls/ButtonST.h"

enum : int { kDurationTweens = 0, kDurationSeconds = 1 };

// "5" in tweens; (n + 1) / rate seconds as "0.500" in seconds.
std::string FormatDuration(int tweens, int unit, unsigned rate);
// Reads a typed duration: digits, and one point in seconds only. False (and
// `tweens` untouched) for anything else; an empty text is 0 tweens.
bool ParseDuration(const std::string& text, int unit, unsigned rate, int& tweens);

class CVKeyFrame;

// Gives the key frame the duration as an undo step of its own (`stepId`
// shared with no other frame, so undo takes back this frame alone); false,
// with no step, when the duration stays as it was.
bool SetFrameDurationAsStep(CVKeyFrame& frame, int tweens, int unit, int stepId);


class CFrameDurationDlg : public ui::CDialog {
public:
    // With `defaults`, "Default Settings..." changes them.
    CFrameDurationDlg(int tweens, int unit, unsigned rate, ui::CWnd* parent = nullptr,
                      FrameDurationDefaults defaults = {});

    // The "Default Settings" dialog its button opens: the same fields on
    // their own template, no defaults of its own.
    static std::unique_ptr<CFrameDurationDlg> MakeDefaultSettings(int tweens, int unit, unsigned rate,
                                                                  ui::CWnd* parent);

    int m_nTweens;
    int m_nUnit;
    const ui::CToolTipCtrl& ToolTips() const { return m_ToolTips; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    // The box's text counts even when no edit notice came for it.
    void OnOK() override;

private:
    CFrameDurationDlg(int templateId, int tweens, int unit, unsigned rate, ui::CWnd* parent,
                      FrameDurationDefaults defaults);
    void FillUnitList();
    void FillValueList();
    void OnUnitChange();
    void OnValueSelChange();
    void OnValueEditChange();
    void OnValueText(const std::string& text, bool fromList);
    void OnDefaultSettings();

    unsigned m_nRate;
    FrameDurationDefaults m_Defaults;
    ui::CComboBox m_Value;
    ui::CComboBox m_Unit;
    ui::CToolTipCtrl m_ToolTips;
    // The main window's help picture, no text.
    ui::CButtonST m_Help;
};
