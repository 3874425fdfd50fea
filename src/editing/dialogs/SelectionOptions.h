// The select tools' option page under the Tools palette's buttons: a list
// of four pictures choosing whether a selection takes this frame, all
// frames, or this frame back to the first or on to the last frame. A pick
// runs the scope command on the main window; a scope changed elsewhere is
// shown without running anything.
#pragma once

#include <array>

#include "ui/controls/ListBoxes.h"
#include "ui/dialogs/DialogFontScaler.h"

class CMainFrameState;

namespace editing {

// The scope commands by item (this frame, all frames, to the first, to the last).
inline constexpr std::array<int, 4> kScopeCommands{554, 557, 558, 559};

class CSelectionOptions : public TStackedSetDpiPage {
public:
    // `mainWindow` receives the scope commands.
    CSelectionOptions(CMainFrameState& settings, platform::HWND mainWindow, ui::CWnd* parent = nullptr);
    ~CSelectionOptions() override;
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    // Shows the item of a scope command; other ids change nothing.
    void SelectScopeCommand(int command);
    // The command of the item shown, or 0 before the list is filled.
    int ShownCommand() const;
    // Mouse moves over the list show its tip.
    void RelayTipEvent(const platform::MSG* msg) { m_Tips.RelayEvent(msg); }

private:
    void MakePictures();

    CMainFrameState& m_Settings;
    platform::HWND m_hMainWindow;
    ui::CBitmapCombo m_List;
    ui::CToolTipCtrl m_Tips;
    std::array<platform::HBITMAP, 4> m_Pictures{};
    int m_nCommand = 0;
    bool m_bSelecting = false;
};

}  // namespace editing
