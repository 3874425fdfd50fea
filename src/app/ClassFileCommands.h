// The "Action Script Classes" commands of the File menu: writing a class
// file in the class editor, naming the document class and the folders class
// files are looked for in. They work on an ActionScript 3 document only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Wnd.h"

class CMainFrame;
class CZevApp;
class CZevDoc;

// "Root Paths for Classes": the application's personal shared class folders
// and where the project folder and the core classes come in the search. Every
// change goes into the application at once and lasts until the program ends;
// the close box ends the dialog, unless both orders are the same.
class CSharedClassPathsDlg : public ui::CDialog {
public:
    CSharedClassPathsDlg(CZevApp& app, ui::CWnd* parent = nullptr);
    void FillList();
    // The folder the add button takes; empty when the user chose none. The
    // folder chooser unless set.
    std::function<std::string()> m_ChooseFolder;

    int m_nSelected = -1;
    int m_nCoreOrder;
    int m_nProjectOrder;

protected:
    bool OnInitDialog() override;
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool OnCmdMsg(platform::UINT id, int code, ui::CCmdUI* update) override;
    void OnKickIdle() override;
    void OnCancel() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    void OnAdd();
    void OnDelete();
    void Move(int by);
    void Select(int index);

    CZevApp& m_App;
    ui::CFont m_ListFont;
    ui::CToolTipCtrl m_ToolTip;
};

// False when the user declines to switch an older document's export to
// ActionScript 3; a document already set for it is left as it is.
bool EnsureAs3ForClasses(CZevDoc& doc);

void MapClassFileCommands(CMainFrame& frame);
