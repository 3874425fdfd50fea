// The List of Objects window: the current key frame's records in a
// multi-selection tree with a tick after each selected record, and a column
// of image buttons that post the main window's own object commands.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/tree/TreeList.h"
#include "objectlist/TreeCtrlEx.h"
#include "ui/dialogs/ResizingDialog.h"

class CMainFrameState;
class CVKeyFrame;

namespace ui {

class CShapeTreeCtrl : public CTreeCtrlEx {
public:
    void SetCheckBitmap(platform::HBITMAP bitmap);
    int PaintAfterLabel(CDC& dc, TreeHandle item, const RECT& label) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    platform::HBITMAP m_hCheck = nullptr;
    SIZE m_szCheck;
    // The main window, which receives the properties command of a double click.
    HWND m_hMainWnd = nullptr;
};

// What the window needs of the main window.
class CShapesDlgHost {
public:
    virtual ~CShapesDlgHost() = default;
    // The main window's handle: the buttons post their commands there.
    virtual HWND GetMainWindow() const = 0;
    // Whether the main window would run the command now (its update query).
    virtual bool IsCommandEnabled(UINT id) const = 0;
    // The main window's list-window pointer and flag clear.
    virtual void ShapesDlgGone() {}
    // The title-bar window that stands for the collapsed list; null without one.
    virtual HWND GetTitleBarWindow() const { return nullptr; }
    virtual int GetSetting(const std::string& name, int fallback) const = 0;
    virtual void WriteSetting(const std::string& name, int value) = 0;
};

// The objects pane's list: fills the tree from the current key frame and
// copies the selection both ways.
class CShapeTreeList : public CShapeList {
public:
    CShapeTreeList(CMainFrameState* mainFrame, CTreeCtrlEx* tree);
    void SetKeyFrame(CVKeyFrame* keyFrame) { m_KeyFrame = keyFrame; }
    CVKeyFrame* GetKeyFrame() const { return m_KeyFrame; }
    void SetTree(CTreeCtrlEx* tree) { m_Tree = tree; }
    void Rebuild(int flag) override;
    void ShowModelSelection() override;
    void SelectionChanged(CTreeItem* item) override;
    // Called after the tree's selection reached the records.
    std::function<void()> m_OnStageChanged;

private:
    CVKeyFrame* m_KeyFrame = nullptr;
    CTreeCtrlEx* m_Tree;
};

class CShapesDlg : public CResizingDialog {
public:
    explicit CShapesDlg(CShapesDlgHost* host);
    ~CShapesDlg() override;

    bool OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool PreTranslateMessage(MSG* msg) override;
    bool OnCmdMsg(UINT id, int code, CCmdUI* update) override;
    void OnKickIdle() override;
    void PostNcDestroy() override;
    // Escape closes the list as its close box does.
    void OnCancel() override;
    void OnCollapse();

    CShapesDlgHost* m_pMainFrame;
    CShapeTreeCtrl m_Tree;
    CFont m_TreeFont;
    CBitmap m_Marker1, m_Marker2, m_Marker3, m_Check;
    CImageList m_RowImages;
    CToolTipCtrl m_ToolTips;
    int m_bInitialized = 0;
    bool m_bAutoDelete = false;
};

}  // namespace ui
