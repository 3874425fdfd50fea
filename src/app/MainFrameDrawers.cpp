// The tool palettes' drawers as floating mini tool bars: with the "Mini
// toolbar" setting a palette button's drawer opens as a row of its commands
// beside the button instead of a pop-up menu.
#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/bars/TrueColorToolBar.h"
#include "editing/tools/ToolPalette.h"
#include "ui/Menu.h"
#include "ui/controls/ToolPaletteHost.h"

void CMainFrame::InstallDrawerBars()
{
    ui::SetDrawerBarOpener([this](const ui::DrawerBarRequest& request) {
        if (m_App.m_Settings.nIconSubmenu != 1)
            return false;
        // Nothing opens while the movie plays.
        if (m_bPlaying)
            return true;
        if (!OpenDrawer(request.drawerId, request.bitmap, request.commands, request.maskFromCorner))
            return true;
        m_pDrawer->UsePictures(request.pictures, request.pictureSize);
        if (request.notify)
            m_pDrawer->SetPickTarget(request.notify, request.message, request.pick);
        PlaceDrawer(request.drawerId, request.button);
        m_nOpenDrawer = request.drawerId;
        return true;
    });
}

bool CMainFrame::OpenDrawer(int drawerId, int bitmap, const std::vector<int>& commands, bool maskFromCorner)
{
    m_pDrawer.reset();
    m_nOpenDrawer = 0;
    auto bar = std::make_unique<CSubMenuBar>();
    if (!m_hWnd || !bar->CreateDrawer(this, static_cast<platform::UINT>(drawerId), commands))
        return false;
    // Without its strip the drawer still shows its buttons.
    bar->LoadImageStrips(m_nSubMenuButtonSize, maskFromCorner, bitmap, 0, 0);
    m_pDrawer = std::move(bar);
    return true;
}

void CMainFrame::PlaceDrawer(int drawerId, const platform::RECT& button)
{
    if (!m_pDrawer || static_cast<int>(m_pDrawer->GetBarId()) != drawerId || !m_pDrawer->m_hWnd)
        return;
    const platform::SIZE size = m_pDrawer->RowSize();
    const int left = button.right - 3, top = button.top + button.Height() / 2;
    m_pDrawer->MoveWindow(platform::RECT{left, top, left + size.cx, top + size.cy});
    m_pDrawer->ShowWindow(platform::SW_SHOWNOACTIVATE);
    m_pDrawer->UpdateButtons();
}

void CMainFrame::CloseDrawer(int drawerId)
{
    if (drawerId == 0 || drawerId == 1)
        return;
    m_pDrawer.reset();
    m_nOpenDrawer = 0;
}

void CMainFrame::MapPaletteMenuCommands()
{
    for (const int id : {tools::kCmdLibrariesMenu, tools::kCmdEffectsMenu})
        OnCommandId(static_cast<platform::UINT>(id), [this, id] { TrackPaletteMenu(id); });
}

void CMainFrame::TrackPaletteMenu(int buttonCommand)
{
    if (m_bPlaying)
        return;
    EndCurrentOperation(false, false);
    platform::RECT button;
    if (!m_pToolPalette || !m_pToolPalette->CommandButtonRect(buttonCommand, button))
        return;
    using tools::CToolPalette;
    ui::CMenu menu;
    const auto add = [&menu](int id) {
        menu.AppendMenu(ui::MF_ENABLED, static_cast<platform::UINT>(id), CToolPalette::CommandText(id));
    };
    if (buttonCommand == tools::kCmdLibrariesMenu) {
        // The libraries menu without its web interfaces entry.
        for (const int id : {tools::kCmdTextEffects, tools::kCmdClipArt, tools::kCmdAnimatedClipArt,
                             tools::kCmdButtonsLibrary})
            add(id);
    } else {
        for (const int id : {tools::kCmdEffects, tools::kCmdFadeSize, tools::kCmdSpinRotate})
            add(id);
        menu.AppendMenu(ui::MF_SEPARATOR, 0, "");
        add(tools::kCmdDropShadow);
    }
    // Left of the button: the menu's right edge at the button's, its top at
    // the button's top; the choice comes back here as a command.
    ui::TrackPopupMenu(menu, ui::TPM_RIGHTALIGN, platform::POINT{button.right, button.top}, m_hWnd);
}
