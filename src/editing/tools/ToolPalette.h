// The floating "Tools" palette: a grid of picture buttons, one per tool
// family. A short click runs the button's current command; a press held for
// a quarter of a second (or a right click) opens the button's drawer, a
// pop-up of the related commands, and the command picked there becomes the
// button's own.
#pragma once

#include <string>
#include <vector>

#include "ui/Wnd.h"

namespace tools {

class CToolRegistry;

struct PaletteButton {
    std::string name;              // "primitive", "freehand", ...
    int command = 0;               // the command a click runs now
    std::vector<int> drawer;       // the drawer's commands; empty: none
};

class CToolPalette : public ui::CWnd {
public:
    static constexpr int kCell = 28;
    static constexpr int kColumns = 2;
    static constexpr std::uintptr_t kPressTimer = 1224;
    static constexpr unsigned kPressDelay = 250;

    explicit CToolPalette(CToolRegistry& registry);
    // A borderless tool window titled "Tools" at the screen point, owned
    // by the main window (commands go there).
    bool Create(ui::CWnd* owner, platform::POINT topLeft);
    const std::vector<PaletteButton>& Buttons() const { return m_Buttons; }
    // The button under a client point, or -1.
    int ButtonAt(platform::POINT client) const;
    platform::RECT ButtonRect(int index) const;
    // The drawer's pick: the command runs and becomes the button's own.
    void ChooseFromDrawer(int index, int command);
    // The tool changed elsewhere: the latched button follows.
    void Refresh() { Invalidate(false); }

    // The name of a command as the drawers list it.
    static std::string CommandText(int command);

protected:
    bool OnPaint(ui::CDC* dc) override;
    void OnLButtonDown(platform::UINT flags, platform::POINT point) override;
    void OnLButtonUp(platform::UINT flags, platform::POINT point) override;
    void OnTimer(std::uintptr_t id) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void RunCommand(int command);
    void OpenDrawer(int index);
    void DrawPicture(ui::CDC& dc, const platform::RECT& cell, int command) const;

    CToolRegistry& m_Registry;
    ui::CWnd* m_pOwner = nullptr;
    std::vector<PaletteButton> m_Buttons;
    int m_nPressed = -1;
    bool m_bDrawerOpened = false;
};

}  // namespace tools
