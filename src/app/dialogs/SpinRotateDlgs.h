// "Rotate and Spin Effects": an object's rotation and spin switched on and
// off, each set in its own small dialog; a new one lengthens the object's
// life when it needs more key frames than the object has. Cancel gives the
// object back the effects it had.
#pragma once

#include <memory>
#include <vector>

#include "ui/Wnd.h"
#include "ui/controls/ButtonST.h"

class CEffect;
class CShapeParent;
class CZevDoc;
class CMainFrameState;

// Direction and degrees per key frame of a spin; a rotation's key frames.
// The arrows step the number typed, unclamped: the range is checked at OK.
class CSpinEffectDlg : public ui::CDialog {
public:
    CSpinEffectDlg(int direction, int degrees, ui::CWnd* parent = nullptr);

    int m_nDirection;
    int m_nDegrees;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

    // One arrow beside its number: the position it last reported.
    struct Stepper {
        int spin, edit;
        int* value;
        int position;
    };
    void AttachStepper(int spin, int edit, int* value);
    // True when the message was an arrow's step, now taken.
    bool Step(platform::HWND from);
    std::vector<Stepper> m_Steppers;
    bool m_bWriting = false;
};

class CRotateEffectDlg : public CSpinEffectDlg {
public:
    CRotateEffectDlg(int direction, int degrees, int initialFrames, int finalFrames, int allFrames, int initialCount,
                     int finalCount, int addFrames, int showAddFrames, ui::CWnd* parent = nullptr);

    int m_bInitialFrames;
    int m_bFinalFrames;
    int m_bAllFrames;
    int m_nInitialFrames;
    int m_nFinalFrames;
    int m_bAddFrames;
    int m_bShowAddFrames;

    // A click on "All frames", "Initial frames" or "Final frames".
    void ToggleFrames(int id);

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void ShowFrameChecks();
    // A count typed: kept to 0 to 100 as it is typed.
    void CountTyped(int edit);
};

// The dialog of a spin or rotation (the effect's own edit): true when the
// user changed its values, or confirmed a new one.
bool EditSpinRotate(CEffect& effect, int isNew, ui::CWnd* parent);

class CRotateSpinEffectsDlg : public ui::CDialog {
public:
    // `doc` and `frameState` may be null: nothing lengthens the object then.
    CRotateSpinEffectsDlg(CShapeParent& shape, CZevDoc* doc, CMainFrameState* frameState,
                          ui::CWnd* parent = nullptr);
    ~CRotateSpinEffectsDlg() override;

    void OnRotate() { Toggle(true); }
    void OnSpin() { Toggle(false); }
    void OnEditRotate() { EditFirst(true); }
    void OnEditSpin() { EditFirst(false); }
    // Edits the new effect and adds it, lengthening the object for the key
    // frames it asks at the start and the end; false when cancelled.
    bool AddEffectWithFrames(CEffect* effect);

    CShapeParent* m_pShape;
    CZevDoc* m_pDoc;
    CMainFrameState* m_pFrameState;
    std::vector<std::unique_ptr<CEffect>> m_backup;
    int m_bRotate = 0;
    int m_bSpin = 0;
    ui::CBitmapBtn m_btnEditRotate;
    ui::CBitmapBtn m_btnEditSpin;
    ui::CBitmapBtn m_btnHelp;
    ui::CToolTipCtrl m_toolTip;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void Toggle(bool rotate);
    void EditFirst(bool rotate);
    void SetCheck(bool rotate, int on);
    void RenumberEffectFrames();
    // Lengthens the object for `count` key frames of the new effect at one
    // end, when the key frames its other effects leave are too few.
    void NeedFrames(int spanBefore, int count, int addFrames);
};
