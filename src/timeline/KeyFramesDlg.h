// The "Key Frames" palette: the key frames of the current scene as a tree
// beside buttons that run the main window's frame commands (move up and
// down, cut, copy, paste, delete, reverse) and the frame duration. With
// scene-relative frame numbers and several scenes a scene selector sits
// above the tree. Clicking a key frame makes it current and the one the
// commands act on; Ctrl+click adds it or takes it out.
#pragma once

#include <memory>

#include <map>

#include <vector>

#include "platform/ui/WinTypes.h"
#include "timeline/FrameTreeCtrl.h"
#include "timeline/ScoreDlg.h"
#include "ui/Wnd.h"

class CFramesDlg : public ui::CDialog {
public:
    explicit CFramesDlg(CScoreHost& host, bool scenes = false);
    ~CFramesDlg() override;

    // Modeless, owned by `owner`, at its saved place.
    bool Create(ui::CWnd* owner);
    // 1 for the variant with the scene selector.
    int IsScenesVariant() const { return m_bScenes ? 1 : 0; }
    // Whether the document now calls for the variant with scenes.
    static bool WantsScenes(const CZevDoc& doc);
    // Refills the tree (and the scene selector) from the document.
    void Refresh();
    void RefreshScenes();
    void ClearTree();
    // Between messages: refills when the frames changed; the buttons follow.
    void OnFrameIdle();
    // The duration button: the current key frame's dialog, then every other
    // selected key frame of the scene takes the same duration.
    void OnFrameDuration();
    // The tree's rows: the key frame index of each.
    const std::vector<int>& RowFrames() const { return m_RowFrames; }
    platform::HWND GetTree() const { return m_hTree; }
    const CFrameTreeCtrl& GetFrameTree() const { return m_Tree; }
    bool PreTranslateMessage(platform::MSG* msg) override;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool OnNotify(platform::WPARAM wParam, platform::LPARAM lParam, platform::LRESULT* result) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnCancel() override;

private:
    void UpdateButtons();
    void OnSceneChange();
    void OnChooseRow(int frame);
    std::string Signature() const;

    CScoreHost& m_Host;
    bool m_bScenes;
    bool m_bFilling = false;
    bool m_bTracking = false;
    platform::HWND m_hTree = nullptr;
    CFrameTreeCtrl m_Tree;
    ui::CBitmap m_Marker;
    ui::CToolTipCtrl m_ToolTips;
    std::vector<int> m_RowFrames;
    std::string m_Signature;
    // The label each key frame showed at the last fill: a changed one is
    // shown with the old one beside it, " [4 last]".
    std::map<const CVKeyFrame*, std::string> m_ShownLabels;
    // The rows of the frame groups shown, which their key frames hang under.
    std::map<const CVKeyFrame*, platform::HTREEITEM> m_GroupItems;
};

// The list of a document whose frames are numbered by scene: the scenes
// template, the key frames of one scene at a time.
class CFramesScenesDlg : public CFramesDlg {
public:
    explicit CFramesScenesDlg(CScoreHost& host) : CFramesDlg(host, true) {}
};

// The list for the document: by scene when it numbers its frames so.
std::unique_ptr<CFramesDlg> MakeKeyFramesList(CScoreHost& host, const CZevDoc* doc);
