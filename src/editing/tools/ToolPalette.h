// The floating "Tools" palette: a grid of the common tool-palette buttons,
// one per tool family. A short click runs the button's current command; a
// press held for a quarter of a second (or a press on the drawer mark in
// the lower right corner)
// opens the button's drawer, a pop-up of the related commands, and the
// command picked there becomes the button's own. The palette is the
// buttons' host: their commands come to it and go on to the main window,
// and it opens their drawers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Wnd.h"
#include "ui/controls/ButtonST.h"
#include "ui/controls/ToolPaletteHost.h"

namespace tools {

class CToolRegistry;

struct PaletteButton {
    std::string name;              // "primitive", "freehand", ...
    int command = 0;               // the command a click runs now
    std::vector<int> drawer;       // the drawer's commands; empty: none
};

class CToolPalette : public ui::CWnd, public ui::CToolPaletteHost {
public:
    static constexpr int kCell = 28;
    static constexpr int kPicture = 20;
    static constexpr int kColumns = 2;

    explicit CToolPalette(CToolRegistry& registry);
    ~CToolPalette() override;
    // A borderless tool window titled "Tools" at the screen point, owned
    // by the main window (commands go there).
    bool Create(ui::CWnd* owner, platform::POINT topLeft);
    const std::vector<PaletteButton>& Buttons() const { return m_Buttons; }
    ui::CToolbarBtn* ButtonControl(int index) const;
    // The button under a client point, or -1.
    int ButtonAt(platform::POINT client) const;
    platform::RECT ButtonRect(int index) const;
    // The drawer's pick: the command runs and becomes the button's own.
    void ChooseFromDrawer(int index, int command);
    // The tool changed elsewhere: the latched button follows.
    void Refresh();
    // Opens the drawer of the button at the index as a pop-up beside it.
    void OpenDrawer(int index);
    // The option page under the buttons for the current tool's family
    // (line or shape tools), null for other tools.
    ui::CDialog* OptionPage() const { return m_pOptions; }
    // Height of the option page's place under the buttons.
    static constexpr int kOptionsHeight = 80;

    // The name of a command as the drawers list it.
    static std::string CommandText(int command);

    // ---- ui::CToolPaletteHost
    platform::HWND MainWindow() const override { return m_hWnd; }
    int SelectionScope() const override;
    void OpenPrimitiveDrawer() override { OpenDrawerOf("primitive"); }
    void OpenFreehandDrawer() override { OpenDrawerOf("freehand"); }
    void OpenAddTextDrawer() override { OpenDrawerOf("addtext"); }
    void OpenNSidedDrawer() override { OpenDrawerOf("nsided"); }

protected:
    bool OnPaint(ui::CDC* dc) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void RunCommand(int command);
    void OpenDrawerOf(const std::string& name);
    // The drawer as the main window's mini tool bar; false: use the pop-up.
    bool OpenDrawerBar(int index);
    // The picture cell of a command in the strip.
    int CellOf(int command) const;
    void MakePictures();

    CToolRegistry& m_Registry;
    ui::CWnd* m_pOwner = nullptr;
    std::vector<PaletteButton> m_Buttons;
    std::vector<std::unique_ptr<ui::CToolbarBtn>> m_Controls;
    platform::HBITMAP m_Strip = nullptr;
    platform::HBITMAP m_DrawerPictures = nullptr;
    ui::CToolPaletteHost* m_pPreviousHost = nullptr;
    bool m_bHostInstalled = false;
    // The page deletes itself when its window goes.
    ui::CDialog* m_pOptions = nullptr;
    int m_nOptionsTemplate = 0;
    void ShowOptionPage();
};

// The cell of button `index` in a palette grid of `columns` square cells.
platform::RECT PaletteCell(int index, int columns, int cell);
// After a drawer's pop-up took the release, its button lets go of the mouse.
void ReleaseDrawerButton(ui::CToolbarBtn* button);

// Draws the picture of a tool's command into the cell.
void DrawToolPicture(ui::CDC& dc, const platform::RECT& cell, int command);

}  // namespace tools
