// Choosing a portion of the movie to play: by absolute key frames, by scene
// and key frame within it, or by key frames before and after the current
// one. The dialogs remember the choice in the document; the commands that
// open them play the range.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Wnd.h"
#include "ui/controls/ButtonST.h"

class CZevDoc;
class CMainFrame;

// Plays the movie in the browser with the document's preloader off for
// that play: a portion would wait for frames it leaves out.
constexpr unsigned kCmdPlayWithoutPreloader = 33186;

// A modal window showing one key frame of the current movie, placed at a rectangle.
class CViewFrame : public ui::CWnd {
public:
    CViewFrame(CZevDoc& doc, int keyFrame, std::string caption, platform::RECT at);
    std::intptr_t DoModal(ui::CWnd* owner);
    // The frame drawn to fit `width` by `height`, the movie's proportions kept.
    static std::unique_ptr<CDibSurface> DrawKeyFrame(CZevDoc& doc, int keyFrame, int width, int height);

protected:
    bool OnPaint(ui::CDC* dc) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    CZevDoc& m_Doc;
    int m_KeyFrame;
    std::string m_Caption;
    platform::RECT m_At;
    platform::RECT m_Area{};  // where the frame is drawn
    std::unique_ptr<CDibSurface> m_Picture;
};

// The go-to-frame dialogs' view button: the key frame of the document in
// use, in a CViewFrame over the button.
void ViewKeyFrameOfDocument(int keyFrame, const std::string& caption, const platform::RECT& at);

// What the dialogs remember of an open document, -1 while not chosen: the
// last absolute range (key-frame indices) and the last relative choice. A
// scene added or deleted since the range was stored makes it stale.
struct CPlayPortion {
    int m_PlayPortionStart = -1;
    int m_PlayPortionEnd = -1;
    int m_PlayFramesBefore = -1;
    int m_PlayFramesAfter = -1;
    int m_SceneCount = -1;  // when the range was stored
};
CPlayPortion& PlayPortionOf(const CZevDoc& doc);
// A new or opened document starts with nothing chosen.
void ForgetPlayPortion(const CZevDoc& doc);

// The key frames a play-portion list offers: those the timeline numbers.
std::vector<int> CountedKeyFrames(const CZevDoc& doc, int first, int end);

class CPlayIntervalDlg : public ui::CDialog {
public:
    explicit CPlayIntervalDlg(CZevDoc& doc, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

    int m_EndSel = -1;
    int m_StartSel = -1;

protected:
    CPlayIntervalDlg(platform::UINT templateId, CZevDoc& doc, ui::CWnd* parent);
    void DoDataExchange(ui::CDataExchange* dx) override;
    // The view buttons' picture and tips.
    void SetUpViewButtons();
    // The counted key frames of a scene, the rows of its lists (-1: the movie's).
    std::vector<int> RowsOf(int scene) const;
    // The key frame a view button shows: the list's selected row of `scene`.
    void ViewFrame(platform::UINT button, platform::UINT list, int scene);

    CZevDoc& m_Doc;
    CPlayPortion& m_Portion;
    ui::CToolTipCtrl m_Tips;
    ui::CBitmapBtn m_ViewStart;
    ui::CBitmapBtn m_ViewEnd;
    platform::HBITMAP m_ViewPicture = nullptr;

public:
    ~CPlayIntervalDlg() override;
};

class CPlayIntervalScenes : public CPlayIntervalDlg {
public:
    explicit CPlayIntervalScenes(CZevDoc& doc, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

    int m_EndSceneSel = -1;
    int m_StartSceneSel = -1;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    // Fills a frame list with the counted key frames of a scene, numbered from 1.
    void FillFrames(platform::UINT list, int scene);
};

class CPlayIntervalRelativeDlg : public ui::CDialog {
public:
    explicit CPlayIntervalRelativeDlg(CZevDoc& doc, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;

    int m_EndSel = -1;
    int m_StartSel = -1;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    CZevDoc& m_Doc;
    CPlayPortion& m_Portion;
};

// Commands 33185 and 33274: the dialogs, then the chosen key frames played.
void MapPlayPortionCommands(CMainFrame& frame);
