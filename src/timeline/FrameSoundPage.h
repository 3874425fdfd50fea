// The "Sound" page of the frame actions and sound dialog: the current key
// frame's sound (chosen from a file, removed, previewed), how often it
// loops and whether it streams. Changes apply at once. The button pages
// below hold their sound and loop count for the dialog that opened them.
#pragma once

#include <string>

#include "ui/dialogs/StackedDialog.h"

class CSwfSound;
struct FrameEventsContext;

class CFrameSoundPage : public TStackedPage {
public:
    explicit CFrameSoundPage(FrameEventsContext& context, ui::CWnd* parent = nullptr);
    bool Changed() const { return m_bChanged; }
    void SetChanged() { m_bChanged = true; }
    // The controls from the key frame.
    void UpdateControls();
    // Gives the page's sound the sound of the file (one of the movie's sounds
    // when it already has that file); false for a kind it cannot play.
    bool SelectSound(const std::string& path);
    void OnSelectSound();
    void OnRemoveSound();
    void OnLoopsChanged();
    void OnStreamClicked();
    // MP3 sounds only, as the enabled button says.
    void OnPlaySound();
    void OnPlayerControlsClicked();
    const ui::CToolTipCtrl& ToolTips() const { return m_ToolTip; }

protected:
    // A window of its own with the page's controls (CFrameSoundDlg).
    CFrameSoundPage(platform::UINT templateId, FrameEventsContext& context, ui::CWnd* parent);
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void OnCancel() override;
    // The help page of the help button.
    virtual int HelpPage() const;

    // The sound and its loop count are the page's own, not the key frame's.
    virtual bool HoldsOwnSound() const { return false; }
    virtual CSwfSound* SlotSound() const;
    virtual int SlotLoops() const;
    // Replaces the sound (null removes it).
    virtual void SetSlotSound(CSwfSound* sound);
    virtual void SetSlotLoops(int loops);
    bool Html5Style() const;
    // A sound read from a document has not been measured yet.
    void MeasureSound();

    FrameEventsContext& m_Context;
    // The sound shown; a button page's chosen sound.
    CSwfSound* m_pSound = nullptr;
    bool m_bChanged = false;

private:
    bool m_bFilling = false;
    ui::CToolTipCtrl m_ToolTip;
};

// A button state's sound: the dialog that opens the page hands it the
// sound and loop count and writes them back to the button when it closes.
// The sound does not stream.
class CButtonSoundPage : public CFrameSoundPage {
public:
    CButtonSoundPage(platform::UINT templateId, FrameEventsContext& context, CSwfSound* sound, int loops,
                     ui::CWnd* parent = nullptr);
    virtual bool IsOverSoundPage() const { return false; }
    virtual bool IsDownSoundPage() const { return false; }
    CSwfSound* GetSound() const { return m_pSound; }
    int GetLoops() const { return m_nLoops; }
    bool Modified() const { return Changed(); }

protected:
    bool OnInitDialog() override;
    int HelpPage() const override;
    bool HoldsOwnSound() const override { return true; }
    CSwfSound* SlotSound() const override { return m_pSound; }
    int SlotLoops() const override { return m_nLoops; }
    void SetSlotSound(CSwfSound* sound) override { m_pSound = sound; }
    void SetSlotLoops(int loops) override { m_nLoops = loops; }

    int m_nLoops = 0;
};

class COverSoundPage : public CButtonSoundPage {
public:
    COverSoundPage(FrameEventsContext& context, CSwfSound* sound, int loops, ui::CWnd* parent = nullptr);
    bool IsOverSoundPage() const override { return true; }
};

class CDownSoundPage : public CButtonSoundPage {
public:
    CDownSoundPage(FrameEventsContext& context, CSwfSound* sound, int loops, ui::CWnd* parent = nullptr);
    bool IsDownSoundPage() const override { return true; }
};

// The "Button Sound" dialog: a button's up sound and its loop count, read
// back by the opener whatever way the dialog closes.
class CBtnSoundDlg : public CButtonSoundPage {
public:
    CBtnSoundDlg(FrameEventsContext& context, CSwfSound* sound, int loops, ui::CWnd* parent = nullptr);

protected:
    void OnCancel() override { EndDialog(ui::IDCANCEL); }
    void OnOK() override { OnCancel(); }
    void PostNcDestroy() override { ui::CDialog::PostNcDestroy(); }
};

// The "Sound" dialog: the page's controls for one key frame in a window of
// their own, opened by the actions and sounds overview's Start Sound...;
// its OK button closes it, since every change applies at once.
class CFrameSoundDlg : public CFrameSoundPage {
public:
    explicit CFrameSoundDlg(FrameEventsContext& context, ui::CWnd* parent = nullptr);

protected:
    void OnCancel() override;
    void OnOK() override { OnCancel(); }
    // Made on the caller's stack: not deleted when its window goes.
    void PostNcDestroy() override { ui::CDialog::PostNcDestroy(); }
};
