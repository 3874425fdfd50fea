// "Fade and Size Transitions": the six transitions of one object switched
// on and off, each with its key frames set in a small dialog; switching one
// on lengthens the object's life when the transition needs more key frames
// than it has. Cancel gives the object back the transitions it had.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Wnd.h"

class CEffect;
class CShapeParent;
class CZevDoc;
class CMainFrameState;

// Over how many key frames a fade or size transition runs, and whether
// key frames may be added for it (shown for a new transition only).
class CFadeInDlg : public ui::CDialog {
public:
    CFadeInDlg(std::string caption, int frames, int addFrames, int showAddFrames, ui::CWnd* parent = nullptr);

    int m_bShowAddFrames;
    std::string m_strCaption;
    int m_nFrames;
    int m_bAddFrames;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnDeltaPosFramesSpin();
    void OnUpdateFramesEdit();

    int m_nSpinPos = 0;
    bool m_bWriting = false;
};

// A zoom's percentage besides its key frames. Its key frames step and
// keep to 0..100 as the rotation's counts do; the percentage is the last
// entry chosen, or the one handed in when the list has none of it.
class CZoomEffectDlg : public CFadeInDlg {
public:
    CZoomEffectDlg(std::string title, int frames, int percent, int addFrames, int showAddFrames,
                   ui::CWnd* parent = nullptr);
    static const std::vector<int>& Percentages();

    ui::CComboBox m_cboPercent;
    std::string m_strPercent;
    int m_nPercent;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
};

// The number an edit's text starts with (at most 9 characters read); 0
// when it starts with none.
int LeadingNumber(const std::string& text);
// The arrows of the effect dialogs' numbers: the number typed plus one
// step (up or down as the arrows moved from `position`), written back;
// the arrows go back mid-range so that they step on at either end.
int StepTypedNumber(platform::HWND dialog, int spin, int edit, int& position);
// The arrows' mid-range position.
constexpr int kStepArrowsMiddle = 500;
// A key-frame count as it is typed: kept to 0..100 (the text rewritten
// when it was outside); the value kept.
int KeepFrameCount(platform::HWND dialog, int edit);
// Hides and disables a dialog's "Add frames if needed" box (shown for a new
// effect only).
void HideAddFramesBox(platform::HWND dialog);

// Gives an object `need` more key frames for a new effect: copies of it in
// the key frames after its last one, then, with `addFrames`, new key frames
// past the movie's end. The frames stay whatever the dialog's answer.
void ExtendShapeForEffect(CZevDoc& doc, CMainFrameState* frameState, CShapeParent& shape, int need, int addFrames);

// The edit dialog of a transition (the zoom dialog for the zoom kinds):
// true when the user changed its values, or confirmed a new one.
bool EditTransition(CEffect& transition, int isNew, ui::CWnd* parent);

class CFadeSizeTransitionsDlg : public ui::CDialog {
public:
    struct Kind {
        int check, edit;
        bool sizes;  // counts against the size frames, not the fade frames
        bool (CEffect::*is)() const;
        CEffect* (*make)();
        // The kind it cannot be combined with, if any.
        bool (CEffect::*refused)() const;
    };
    // In the order of the check boxes.
    static const std::vector<Kind>& Kinds();

    // `doc` and `frameState` may be null: nothing lengthens the object then.
    CFadeSizeTransitionsDlg(CShapeParent& shape, CZevDoc* doc, CMainFrameState* frameState,
                            ui::CWnd* parent = nullptr);
    ~CFadeSizeTransitionsDlg() override;

    // Switches kind `index` (of Kinds) as its box was clicked.
    void Toggle(int index);
    void EditKind(int index);
    void OnFadeIn() { Toggle(0); }
    void OnGrow() { Toggle(1); }
    void OnZoomIn() { Toggle(2); }
    void OnFadeOut() { Toggle(3); }
    void OnShrink() { Toggle(4); }
    void OnZoomOut() { Toggle(5); }
    void OnEditFadeIn() { EditKind(0); }
    void OnEditGrow() { EditKind(1); }
    void OnEditZoomIn() { EditKind(2); }
    void OnEditFadeOut() { EditKind(3); }
    void OnEditShrink() { EditKind(4); }
    void OnEditZoomOut() { EditKind(5); }
    // Edits the new transition and appends it; false when the user cancelled.
    bool AddNewTransition(CEffect* transition);
    // Each transition's place in its sequence of key frames, after a change.
    void UpdateEffectFrameIndexes();

    CShapeParent* m_pShape;
    CZevDoc* m_pDoc;
    CMainFrameState* m_pFrameState;
    ui::CToolTipCtrl m_toolTip;
    std::vector<std::unique_ptr<CEffect>> m_savedTransitions;
    // m_bFadeIn, m_bGrow, m_bZoomIn, m_bFadeOut, m_bShrink, m_bZoomOut.
    int m_bFlags[6] = {0, 0, 0, 0, 0, 0};

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void SetCheck(int index, int on);
};
