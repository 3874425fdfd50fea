// The go-to-frame action's dialogs: a key frame of a scene (then stop or
// play), the previous or the next frame; and the reduced form of the HTML5
// styles, a key frame of the action's own scene only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Wnd.h"

namespace actions {

// Shows key frame `keyFrame` of the current movie under `caption`, beside
// the screen rectangle `at`; the application supplies it.
using KeyFrameViewer = std::function<void(int keyFrame, const std::string& caption, const platform::RECT& at)>;

class CGoToFrameDlg : public ui::CDialog {
public:
    // `templateId`: the plain form, the form with a scene list, or the
    // reduced form (CGoToFrameMobileBtn).
    CGoToFrameDlg(platform::UINT templateId, int byKeyFrame, int stop, int previous, int next, int keyFrame,
                  ui::CWnd* parent = nullptr);

    int m_bStop;
    int m_bByKeyFrame;
    int m_bPrevious;
    int m_bNext;
    int m_nKeyFrame;
    // 0 a key frame, 1 the previous frame, 2 the next one.
    int m_nTargetKind;
    int m_nPlayMode;  // 0 stop, 1 play
    int m_nScene = 0;
    KeyFrameViewer m_ViewKeyFrame;

    void OnSceneChanged();
    void OnViewFrame();

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    void FillKeyFrames(int position);
    void UpdateTargetControls();
    // The list entry chosen, -1 for none.
    int ChosenEntry() const;

    // The key-frame index each entry of the list stands for: frame groups
    // take positions in the movie's list but no entry.
    std::vector<int> m_Entries;
    ui::CToolTipCtrl m_ToolTip;
};

// Offers neither previous nor next: OK always answers a key frame.
class CGoToFrameMobileBtn : public CGoToFrameDlg {
public:
    CGoToFrameMobileBtn(int byKeyFrame, int stop, int keyFrame, ui::CWnd* parent = nullptr);

protected:
    bool OnInitDialog() override;
};

}  // namespace actions
