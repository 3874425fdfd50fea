// "Select Morph Source": "None" and the candidate shapes, one chosen.
#pragma once

#include <string>
#include <vector>

#include "ui/Wnd.h"

namespace editing {

class CMorphSourceDlg : public ui::CDialog {
public:
    // `entries` follow "None"; `chosen` is the line chosen at the start
    // (0: "None") and, after OK, the one the user chose.
    CMorphSourceDlg(std::vector<std::string> entries, int chosen, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnOK() override;

    int m_Chosen;

private:
    std::vector<std::string> m_Entries;
};

}  // namespace editing
