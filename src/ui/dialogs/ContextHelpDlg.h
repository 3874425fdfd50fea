// The help window a dialog's help button opens: the program folder's page
// named by a string of the string table, in a web view.
#pragma once

#include <filesystem>

#include "ui/dialogs/ResizingDialog.h"

class CContextHelpDlg : public CResizingDialog {
public:
    CContextHelpDlg(int helpId, platform::UINT templateId, ui::CWnd* parent = nullptr);

    int m_nHelpId;

protected:
    bool OnInitDialog() override;
};

// The page of a help id: the program folder joined with the id's string,
// whether or not the file is there.
std::filesystem::path HelpPagePath(int helpId);
