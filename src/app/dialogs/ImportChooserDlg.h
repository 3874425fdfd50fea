// "Import" (File > Import...): one of the six kinds of file the movie
// imports; the caller runs that kind's import command.
#pragma once

#include "ui/Wnd.h"

class CMenuImportDlg : public ui::CDialog {
public:
    explicit CMenuImportDlg(ui::CWnd* parent = nullptr);
    // The kind chosen at OK: image, animated GIF, SWF movie, video, vector
    // drawing, 3D model.
    int m_nKind = 0;
    // The import command of each kind, in the dialog's order.
    static constexpr platform::UINT kCommands[6] = {32979, 6176, 635, 33195, 32978, 6177};

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};
