// The List of Objects' link to the main frame: its host questions and the
// tree's list model.
#pragma once

#include <string>

#include "app/MainFrame.h"
#include "app/TitleBarDlg.h"
#include "app/ZevApp.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/MovieEdits.h"
#include "objectlist/ShapeTreeCtrl.h"

// What the List of Objects asks of the frame.
class CObjectListLink : public ui::CShapesDlgHost {
public:
    explicit CObjectListLink(CMainFrame& frame) : m_Frame(frame), m_List(&frame.State(), nullptr) {}
    platform::HWND GetMainWindow() const override { return m_Frame.m_hWnd; }
    // The list's own buttons ask for a selection where the menu entries
    // answer "First select a shape." instead.
    bool IsCommandEnabled(platform::UINT id) const override
    {
        const editing::CEditCommands& commands = m_Frame.EditCommands();
        switch (id) {
        case editing::kCmdCutObjects:
            return commands.CanCutShapes();
        case editing::kCmdLockSelected:
            return commands.CanLockShapes();
        case editing::kCmdCopyObjects:
            return commands.CanCopyShapes();
        case editing::kCmdDeleteObjects:
            return commands.CanDeleteShapes();
        case editing::kCmdSaveShapesToFile:
            return commands.CanSaveShapesToFile();
        default:
            return m_Frame.QueryCommand(id).m_bEnabled;
        }
    }
    platform::HWND GetTitleBarWindow() const override
    {
        const CTitleBarDlg* bar = m_Frame.GetObjectListBar();
        return bar ? bar->m_hWnd : nullptr;
    }
    int GetSetting(const std::string& name, int fallback) const override
    {
        const AppSettings& s = m_Frame.GetApp().Settings();
        if (name == "nXShapesDlg")
            return s.nXShapesDlg;
        if (name == "nYShapesDlg")
            return s.nYShapesDlg;
        return fallback;
    }
    void WriteSetting(const std::string& name, int value) override
    {
        AppSettings& s = m_Frame.GetApp().Settings();
        if (name == "nXShapesDlg")
            s.nXShapesDlg = value;
        else if (name == "nYShapesDlg")
            s.nYShapesDlg = value;
    }
    ui::CShapeTreeList& List() { return m_List; }

private:
    CMainFrame& m_Frame;
    ui::CShapeTreeList m_List;
};
