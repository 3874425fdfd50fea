// The frame-script editor: the script of one key frame of the movie being
// edited at a time, stored straight into the key frame; "Nav" moves to
// another key frame, picked in a list of the scene's key frames (those that
// hold a script marked " *").
#pragma once

#include <string>

#include "actions/ScriptEditorDlg.h"

class CVKeyFrame;
class CZevDoc;

class CScriptFramesDlg : public ui::CDialog {
public:
    // Opens upward from (x, y) on the screen, on the scene of `currentFrame`
    // (a global key-frame index) with that frame's line chosen.
    CScriptFramesDlg(int x, int y, CZevDoc& doc, int currentFrame, platform::UINT templateId = 4744,
                     ui::CWnd* parent = nullptr);

    int GetSceneStart(int scene) const;
    int GetSceneEnd(int scene) const;
    int GetShownSceneStart() const { return GetSceneStart(m_nShownScene); }
    // The shown scene's end; a one-scene document whose scene miscounts its
    // frames is repaired first.
    int GetShownSceneEnd();
    int FindSceneOfFrame(int frame) const;
    int ToFrameInScene(int frame) const { return frame - GetShownSceneStart(); }
    virtual bool IsScenesVariant() const { return false; }
    // The texts of the list's lines, as filled.
    void FillList();

    int m_nX;
    int m_nY;
    int m_nChosenRow = 0;
    int m_nShownScene = 0;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    CZevDoc& m_Doc;
};

class CScriptFramesSceneDlg : public CScriptFramesDlg {
public:
    CScriptFramesSceneDlg(int x, int y, CZevDoc& doc, int currentFrame, platform::UINT templateId = 4745,
                          ui::CWnd* parent = nullptr)
        : CScriptFramesDlg(x, y, doc, currentFrame, templateId, parent) {}
    bool IsScenesVariant() const override { return true; }
};

class CScriptEditorWithNavigationDlg : public actions::CScriptEditorDlg {
public:
    CScriptEditorWithNavigationDlg(std::string& text, bool as3, bool version10, CZevDoc& doc,
                                   ui::CWnd* parent = nullptr);
    // The key frame whose script is shown, in the movie's key-frame list.
    int m_nFrameIndex = 0;

    void LoadKeyFrameScript(CVKeyFrame* keyFrame);
    void StoreScriptInKeyFrame();
    void PutScriptInto(CVKeyFrame& keyFrame);
    void OnNavigate();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CVKeyFrame* KeyFrameAt(int index) const;
    void ShowFrameLabel(int number);
    CZevDoc& m_Doc;
};
