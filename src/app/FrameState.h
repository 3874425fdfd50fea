// The editing state the model reads while the main window runs. The model
// calls its hooks while it works (post a command, ask which frames, switch
// the script version); here they reach the window, its dialogs and the
// user's settings instead of the recorders tests use.
#pragma once

#include <string>

#include "model/MainFrameState.h"

class CMainFrame;

class CFrameState final : public CScopedMainFrameState {
public:
    explicit CFrameState(CMainFrame& frame) : m_Frame(frame) {}

    void PostCommand(int id) override;
    void InvalidateStage() override;
    void RefreshFrameViews() override;
    void CloseHistoryWindow(bool undo) override;
    void UpdateSelectionKind() override;
    int AskAddOptions(int templateId, int captionId) override;
    void ShowInfoAskAgain(const std::string& key, const std::string& caption, const std::string& text) override;
    bool ConvertMovieToAS3() override;
    bool WarnLocalHttpLinks() override;
    // The pointer over the stage: the status bar's readout.
    void HitTestMovieFrame(int x, int y) override;
    // Frames past the movie's end for an effect, and the frame buffer that a
    // change makes stale: the editing commands' work.
    void InsertFrames(int after, int count) override;
    void DropFrameBuffer() override;

private:
    CMainFrame& m_Frame;
};
