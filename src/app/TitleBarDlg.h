// The caption bar a floating window of the main frame collapses to: the
// window's caption and one small button that expands it again. It lives as
// long as its window, hidden while the window shows; either the window or
// its bar is visible, never both.
#pragma once

#include "platform/ui/WinTypes.h"
#include "ui/Wnd.h"

class CMainFrame;

class CTitleBarDlg : public ui::CDialog {
public:
    // `closeCommand` is posted to the frame when the bar's close box is used.
    CTitleBarDlg(CMainFrame& frame, platform::UINT closeCommand);
    ~CTitleBarDlg() override;

    // Made hidden, owned by the frame.
    bool Create();
    // The window hides and the bar takes its caption, right edge and top.
    void CollapseFrom(platform::HWND window);
    // The window comes back with its right edge and top where the bar is.
    void OnExpand();
    bool PreTranslateMessage(platform::MSG* msg) override;

protected:
    // The window the bar stands for; null when it is not open.
    virtual platform::HWND Collapsed() const = 0;
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

    CMainFrame& m_Frame;

private:
    platform::UINT m_nCloseCommand;
    ui::CToolTipCtrl m_ToolTip;
};

// The List of Objects' bar.
class CShapesTitleDlg : public CTitleBarDlg {
public:
    explicit CShapesTitleDlg(CMainFrame& frame);

protected:
    platform::HWND Collapsed() const override;
};

// The List of Key Frames' bar.
class CFramesTitleDlg : public CTitleBarDlg {
public:
    explicit CFramesTitleDlg(CMainFrame& frame);

protected:
    platform::HWND Collapsed() const override;
};

// The Movie Overview's bar.
class CExplorerTitleDlg : public CTitleBarDlg {
public:
    explicit CExplorerTitleDlg(CMainFrame& frame);

protected:
    platform::HWND Collapsed() const override;
};

// The score's bar.
class CScoreTitleDlg : public CTitleBarDlg {
public:
    explicit CScoreTitleDlg(CMainFrame& frame);

protected:
    platform::HWND Collapsed() const override;
};

// The Scenes and Pages palettes' bars.
class CScenesTitleDlg : public CTitleBarDlg {
public:
    explicit CScenesTitleDlg(CMainFrame& frame);

protected:
    platform::HWND Collapsed() const override;
};

class CPagesTitleDlg : public CTitleBarDlg {
public:
    explicit CPagesTitleDlg(CMainFrame& frame);

protected:
    platform::HWND Collapsed() const override;
};

// The colour window's bar: closing it closes the window as its own close
// box does.
class CFillTitleDlg : public CTitleBarDlg {
public:
    explicit CFillTitleDlg(CMainFrame& frame);

protected:
    platform::HWND Collapsed() const override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
};

// The property window's bar: the main frame's, or, given `window`, the bar
// of a property window another window owns (a widget group editor's).
class CPropertiesTitleDlg : public CTitleBarDlg {
public:
    explicit CPropertiesTitleDlg(CMainFrame& frame, const ui::CWnd* window = nullptr);

protected:
    platform::HWND Collapsed() const override;

private:
    const ui::CWnd* m_pWindow;
};

// The Symbol Library's bar.
class CSymbolsTitleDlg : public CTitleBarDlg {
public:
    explicit CSymbolsTitleDlg(CMainFrame& frame);

protected:
    platform::HWND Collapsed() const override;
};
