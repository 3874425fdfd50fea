// The "Movie Overview" window: the document as one tree (see
// MovieOverview.h). Selecting a key frame's row goes to it; selecting an
// object's row goes to its key frame and selects the object on the stage.
// The find button searches object names and key frame labels.
#pragma once

#include <string>
#include <vector>

#include "objectlist/TreeCtrlAllObjects.h"
#include "platform/ui/Controls.h"
#include "timeline/MovieOverview.h"
#include "timeline/ScoreDlg.h"
#include "ui/Wnd.h"

// "Find": the text, the search space and which match to show.
class CAllObjectsFindDlg : public ui::CDialog {
public:
    CAllObjectsFindDlg(std::string text, int objectNames, int keyFrameLabels, int scriptVariables, int occurrence,
                       ui::CWnd* parent = nullptr);

    std::string m_strText;
    int m_bObjectNames, m_bKeyFrameLabels, m_bScriptVariables;
    int m_nOccurrence;
    // Where the dialog opens (its top left on the screen) when m_bPlaced;
    // the user's moves update it.
    platform::POINT m_Position{};
    bool m_bPlaced = false;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    bool m_bInitialised = false;
};

class CAllObjectsDlg : public ui::CWnd, public ui::CAllObjectsMenuOwner {
public:
    // The row menus' commands.
    static constexpr unsigned kEditItem = 33169, kRenameItem = 33176;
    static constexpr unsigned kMovieSize = 269, kMovieSpeed = 268, kBackgroundColour = 1055;
    static constexpr int kFindButtonId = 30117;
    static constexpr int kHelpButtonId = 1674;
    // Show Properties of the selected row; View All Actions, View All
    // Sounds and Display All Movie Clips switch on and off.
    static constexpr int kShowPropertiesId = 1636, kViewActionsId = 1611, kViewSoundsId = 1612,
                         kAllClipsId = 1677;
    static constexpr int kTreeId = 1595;

    explicit CAllObjectsDlg(CScoreHost& host) : m_Host(host) {}
    ~CAllObjectsDlg() override;

    bool Create(ui::CWnd* owner, const std::string& title);
    // Rebuilds the tree from the document.
    void Refresh(const std::string& title);
    // Between messages: rebuilds when the document changed.
    void OnFrameIdle(const std::string& title);
    // The Find button: asks for the text, then selects the match.
    void OnFind();
    // No text shows highlighted any more.
    void ClearHighlight();
    // The view buttons: the settings change and the tree is rebuilt.
    void ToggleView(int buttonId);
    const OverviewViews& Views() const { return m_Views; }
    // Show Properties: the first selected row's Properties.
    void ShowSelectedProperties();
    // Selects the row of the `occurrence`-th match; false when there is none.
    bool Find(const std::string& text, int occurrence);
    const std::vector<OverviewRow>& Rows() const { return m_Rows; }
    const ui::CToolTipCtrl& ToolTips() const { return m_ToolTips; }
    platform::HWND GetTree() const { return m_Tree.m_hWnd; }
    ui::CTreeCtrlAllObjects& GetTreeCtrl() { return m_Tree; }
    bool PreTranslateMessage(platform::MSG* msg) override;
    // The right click on a row: the menu of the first selected row's kind
    // (of the row under the pointer when none is selected).
    void ShowItemMenu(ui::TreeHandle under, platform::POINT point) override;
    // Runs a command of a row menu on the row the last menu was for.
    void RunItemCommand(unsigned id);
    // Which commands the menu of the row offers, in order; 0 a separator.
    std::vector<unsigned> ItemMenuCommands(int row) const;
    // Whether the movie menu's size, speed and background entries are enabled.
    bool DocumentMenuEnabled();
    // The row the last menu was for; -1 for none.
    int TargetRow() const { return m_nTargetRow; }
    void SetTargetRow(int row) { m_nTargetRow = row; }

protected:
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool OnNotify(platform::WPARAM wParam, platform::LPARAM lParam, platform::LRESULT* result) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void Layout();
    void ShowViewStates();
    // Properties: true when the tree must be rebuilt.
    bool EditRow(int row);
    // The row's menu at a screen point; a command chosen runs on the row.
    void TrackRowMenu(int row, platform::POINT screen);
    void RenameRow(int row);
    // The key frame of a row while the document still holds it there.
    CVKeyFrame* KeyFrameOfRow(int row) const;
    void OnSelectRow(int row);
    // The row a tree item stands for; -1 for none.
    int RowOf(platform::HTREEITEM item);
    // What the markers show: the current key frame and the objects selected on the stage.
    std::vector<const void*> MarkerState();

    CScoreHost& m_Host;
    ui::CTreeCtrlAllObjects m_Tree;
    ui::CBitmap m_FrameMarker, m_SelectionMarker;
    ui::CImageList m_RowImages;
    ui::CToolTipCtrl m_ToolTips;
    std::vector<const void*> m_MarkerState;
    platform::HWND m_hFind = nullptr;
    platform::HWND m_hHelp = nullptr;
    platform::HWND m_hCollapse = nullptr;
    // Show Properties, View All Actions, View All Sounds, Display All Movie Clips.
    platform::HWND m_hViewButtons[4] = {};
    OverviewViews m_Views;
    std::vector<OverviewRow> m_Rows;
    bool m_bFilling = false;
    // Moves after the window was first placed are the user's: kept.
    bool m_bTracking = false;
    std::string m_strTitle;
    int m_nTargetRow = -1;
    // The timeline a row took editing into: its row shows after the rebuild.
    CZevMovieHolder* m_pRevealHolder = nullptr;
    // The timeline edited when the rows were built.
    CZevMovieHolder* m_pBuiltFor = nullptr;
    // The find state.
    std::string m_strFindText;
    int m_bObjectNames = 1, m_bKeyFrameLabels = 1, m_bScriptVariables = 0;
    int m_nOccurrence = 0;
};
