// What the tool-palette buttons need of the main frame: where commands go,
// the selection scope and the drawers. The frame installs its own host;
// until then the defaults answer (commands go to the button's top-level
// window, scope 0, no drawers).
#pragma once

#include <functional>
#include <vector>

#include "platform/ui/WinTypes.h"

namespace ui {

class CToolPaletteHost {
public:
    virtual ~CToolPaletteHost() = default;
    // The window that receives the buttons' menu commands; null: the
    // button's own top-level window.
    virtual platform::HWND MainWindow() const { return nullptr; }
    // 0 this frame, 1 all frames, 2 this frame to the first, 3 this frame to the last.
    virtual int SelectionScope() const { return 0; }

    virtual void OpenImportsDrawer() {}
    virtual void OpenMakeSpriteDrawer() {}
    virtual void OpenMakeButtonDrawer() {}
    virtual void OpenLibrariesDrawer() {}
    virtual void OpenPrimitiveDrawer() {}
    virtual void OpenComponentDrawer() {}
    virtual void OpenJQueryWidgetDrawer() {}
    virtual void OpenFreehandDrawer() {}
    virtual void OpenAddTextDrawer() {}
    virtual void OpenTransformDrawer() {}
    virtual void OpenEffectDrawer() {}
    virtual void OpenNSidedDrawer() {}
    virtual void OpenSelectPointDrawer() {}
};

// A drawer shown as a floating mini tool bar beside its palette button.
struct DrawerBarRequest {
    int drawerId = 0;             // the bar's control id
    int bitmap = 0;               // the image strip resource
    bool maskFromCorner = false;  // transparent colour from the top-right pixel
    std::vector<int> commands;
    platform::RECT button{};      // the palette button, in screen coordinates
    // The palette's own pictures of the commands, one cell each, shown when
    // the strip cannot be had; the palette keeps it.
    platform::HBITMAP pictures = nullptr;
    int pictureSize = 0;
    // A pick is posted here as (message, pick, command).
    platform::HWND notify = nullptr;
    platform::UINT message = 0;
    platform::WPARAM pick = 0;
};
// True when the drawer opened as a bar; false: the caller shows its pop-up.
using DrawerBarOpener = std::function<bool(const DrawerBarRequest&)>;
void SetDrawerBarOpener(DrawerBarOpener opener);
bool OpenDrawerBar(const DrawerBarRequest& request);

CToolPaletteHost& ToolPaletteHost();
// Installs a host and returns the previous one; null restores the default.
CToolPaletteHost* SetToolPaletteHost(CToolPaletteHost* host);

}  // namespace ui
