// The "Sound" page of the frame actions and sound dialog: the current key
// frame's sound (chosen from a file, removed, previewed), how often it
// loops and whether it streams. For a button it shows the over or the down
// sound instead (no streaming). Changes apply at once.
#pragma once

#include <string>

#include "ui/dialogs/StackedDialog.h"

class CSwfSound;
struct FrameEventsContext;

class CFrameSoundPage : public TStackedPage {
public:
    enum class Slot { Frame, Over, Down };

    explicit CFrameSoundPage(FrameEventsContext& context, ui::CWnd* parent = nullptr);
    // Which sound the page shows and changes; the controls follow.
    void SetSlot(Slot slot);
    Slot GetSlot() const { return m_Slot; }
    bool Changed() const { return m_bChanged; }
    void SetChanged() { m_bChanged = true; }
    // The controls from the key frame.
    void UpdateControls();
    // Gives the key frame the sound of the file (one of the movie's sounds
    // when it already has that file); false for a kind it cannot play.
    bool SelectSound(const std::string& path);
    void OnSelectSound();
    void OnRemoveSound();
    void OnLoopsChanged();
    void OnStreamClicked();
    // MP3 sounds only, as the enabled button says.
    void OnPlaySound();
    void OnPlayerControlsClicked();

protected:
    // A window of its own with the page's controls (CFrameSoundDlg).
    CFrameSoundPage(platform::UINT templateId, FrameEventsContext& context, ui::CWnd* parent);
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnCancel() override;

private:
    bool Html5Style() const;
    CSwfSound* SlotSound() const;
    int SlotLoops() const;
    // Replaces the slot's sound (null removes it).
    void SetSlotSound(CSwfSound* sound);
    void SetSlotLoops(int loops);
    // A sound read from a document has not been measured yet.
    void MeasureSound();

    FrameEventsContext& m_Context;
    Slot m_Slot = Slot::Frame;
    CSwfSound* m_pSound = nullptr;
    bool m_bChanged = false;
    bool m_bFilling = false;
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
