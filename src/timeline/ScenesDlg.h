// The "Scenes" palette (and its page-based twin "Pages"): the scenes of the
// main movie in a tree under a root item, beside buttons that add, move,
// cut, copy, paste and delete whole scenes and play the selected ones (on
// the Pages palette: edit the selected page's properties). A click selects
// one scene and makes it current; Ctrl+click adds it or takes it out. The
// palette keeps no scene data: the buttons post the main window's commands.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/WinTypes.h"
#include "timeline/FrameTreeCtrl.h"
#include "ui/Wnd.h"

class CZevDoc;
namespace ui {
class CTreeLabelEdit;
}

// The main window's commands the palettes post.
enum : unsigned {
    kCmdListOfScenes = 33208,
    kCmdListOfPages = 33317,
    kCmdCloseScenesList = 928,
    kCmdClosePagesList = 6222,
    kCmdAddScene = 33200,
    kCmdAddPage = 6216,
    kCmdScenesUp = 33720,
    kCmdScenesDown = 33721,
    kCmdScenesCut = 33722,
    kCmdScenesCopy = 33723,
    kCmdScenesPaste = 33724,
    kCmdScenesDelete = 33725,
    kCmdScenesPlay = 33726,
    kCmdPageProperties = 33727,
};

class CScenesHost {
public:
    virtual ~CScenesHost() = default;
    virtual CZevDoc* GetScenesDocument() = 0;
    // Runs after the click is done.
    virtual void PostScenesCommand(unsigned command) = 0;
    // The tree chose one scene: the stage shows its first frame.
    virtual void SceneChosen(int scene) = 0;
    // The floating windows' keys before the palette's own.
    virtual bool TranslateScenesKey(platform::MSG* msg) = 0;
    // The one place both palettes open at.
    virtual platform::POINT ScenesPosition() = 0;
    virtual void SaveScenesPosition(platform::POINT at) = 0;
    // Nothing while the player plays.
    virtual bool ScenesCommandsBlocked() = 0;
    // A scene row renamed in place; false leaves the old name.
    virtual bool RenameScene(int scene, const std::string& name) = 0;
};

// The palettes' tree; its rows are renamed in place (the base's label
// editing), each row's scene taking the new name.
class CSceneTreeCtrl : public CFrameTreeCtrl {};

class CScenesDlg : public ui::CDialog {
public:
    explicit CScenesDlg(CScenesHost& host) : CScenesDlg(host, false) {}
    ~CScenesDlg() override;

    // Modeless, owned by `owner`, shown at the palettes' place.
    bool Create(ui::CWnd* owner);
    bool IsPages() const { return m_bPages; }
    // The tree again from the document: the root and one row per scene,
    // the selected scenes marked, the current one the caret.
    void Refresh();
    // Between messages: the tree follows the document; the buttons their rules.
    void OnIdle();
    // The scene of each row under the root.
    const std::vector<int>& RowScenes() const { return m_RowScenes; }
    platform::HWND GetTree() const { return m_hTree; }
    CSceneTreeCtrl& GetSceneTree() { return m_Tree; }
    bool PreTranslateMessage(platform::MSG* msg) override;

    // Which buttons a document allows: Up and Down need more than one scene
    // and the first (last) one not selected; Paste a filled scene clipboard.
    struct ButtonRules {
        bool up = false, down = false, paste = false;
    };
    static ButtonRules RulesFor(const CZevDoc& doc);

protected:
    CScenesDlg(CScenesHost& host, bool pages);
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool OnNotify(platform::WPARAM wParam, platform::LPARAM lParam, platform::LRESULT* result) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnCancel() override;

private:
    void UpdateButtons();
    void OnChooseRow(int scene);
    // The root row alone leaves no scene selected, until the list is built again.
    void OnChooseRoot();
    std::string Signature() const;

    CScenesHost& m_Host;
    bool m_bPages;
    bool m_bFilling = false;
    bool m_bTracking = false;
    platform::HWND m_hTree = nullptr;
    CSceneTreeCtrl m_Tree;
    ui::CBitmap m_Marker;
    std::vector<int> m_RowScenes;
    std::string m_Signature;
    ui::CToolTipCtrl m_ToolTip;
};

// The page-based twin: "Pages", Add Page, and page properties in place of play.
class CPagesDlg : public CScenesDlg {
public:
    explicit CPagesDlg(CScenesHost& host) : CScenesDlg(host, true) {}
};

// "Page Properties": the page's colour theme ("a" to "e") and whether it
// shows as a dialog.
class CPageOptions : public ui::CDialog {
public:
    CPageOptions(std::string theme, int dialog, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;

    std::string m_Theme;
    int m_IsDialog;
};
