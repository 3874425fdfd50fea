// "Import" (File > Import...): one of the six kinds of file the movie
// imports; the caller runs that kind's import command.
#pragma once

#include <functional>

#include "ui/Wnd.h"

class CMenuImportDlg : public ui::CDialog {
public:
    // `imagesOnly` while a symbol is edited: the other kinds are disabled.
    explicit CMenuImportDlg(ui::CWnd* parent = nullptr, bool imagesOnly = false);
    // The kind chosen at OK: image, animated GIF, SWF movie, video, vector
    // drawing, 3D model; -1 when none is chosen.
    int m_nKind = -1;
    // The import command of each kind, in the dialog's order.
    static constexpr platform::UINT kCommands[6] = {32979, 6176, 635, 33195, 32978, 6177};
    // Whether the timeline edited takes a kind's command; a kind it refuses
    // is disabled. None set: every kind is offered.
    std::function<bool(platform::UINT)> m_Takes;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    bool m_bImagesOnly;
    ui::CToolTipCtrl m_ToolTip;
};
