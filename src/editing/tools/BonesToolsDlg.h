// The bones "Tools" palette: nine buttons choosing the bones tools and
// commands of the main window. It only posts command numbers there and
// mirrors the main window's state at idle time: each button shows pressed
// while the current tool is one of its own, the join button needs two
// records in the key frame and the unjoin button a shared joint.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ui/Wnd.h"
#include "ui/controls/ButtonST.h"
#include "ui/controls/ToolPaletteHost.h"

namespace tools {

class CToolRegistry;

struct BonesPaletteButton {
    int control = 0;              // the template's control id
    int command = 0;              // the command a press posts (0: the scope's select command)
    std::vector<int> pressedFor;  // current tools that show it pressed
    std::string tip;              // the tool tip
};

class CBonesToolsDlg : public ui::CWnd, public ui::CToolPaletteHost {
public:
    static constexpr int kCell = 28;
    static constexpr int kPicture = 20;
    static constexpr int kColumns = 2;

    explicit CBonesToolsDlg(CToolRegistry& registry);
    ~CBonesToolsDlg() override;
    bool Create(ui::CWnd* owner, platform::POINT topLeft);

    const std::vector<BonesPaletteButton>& Buttons() const { return m_Buttons; }
    ui::CToolbarBtn* ButtonControl(int index) const;
    platform::RECT ButtonRect(int index) const;
    // Enables and presses the buttons as the main window's state says.
    void UpdateControls();
    // The button's state now: enabled, pressed.
    bool IsButtonEnabled(int index) const;
    bool IsButtonPressed(int index) const;
    // Once placed, each move of the palette is handed to `hook` as the place
    // the next palette opens at: the window's origin less the caption's 24.
    void SetMoveHook(std::function<void(platform::POINT)> hook) { m_MoveHook = std::move(hook); }
    // Mouse moves over the buttons show their tips.
    void RelayTipEvent(const platform::MSG* msg) { m_Tips.RelayEvent(msg); }
    const ui::CToolTipCtrl& Tips() const { return m_Tips; }

    // ---- ui::CToolPaletteHost
    platform::HWND MainWindow() const override { return m_hWnd; }
    int SelectionScope() const override;
    void OpenTransformDrawer() override;

protected:
    bool OnPaint(ui::CDC* dc) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void RunCommand(int command);
    void MakePictures();

    CToolRegistry& m_Registry;
    ui::CWnd* m_pOwner = nullptr;
    std::vector<BonesPaletteButton> m_Buttons;
    std::vector<std::unique_ptr<ui::CToolbarBtn>> m_Controls;
    platform::HBITMAP m_Strip = nullptr;
    ui::CToolPaletteHost* m_pPreviousHost = nullptr;
    bool m_bHostInstalled = false;
    ui::CToolTipCtrl m_Tips;
    std::function<void(platform::POINT)> m_MoveHook;
    // Moves while the palette is being placed are not kept.
    bool m_bReady = false;
};

}  // namespace tools
