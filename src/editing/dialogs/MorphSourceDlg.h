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

// "Morphing Hints": whether a morph tween's motion is not principally
// rotation, so that it never follows arcs about a rotation centre.
class CMorphingHints : public ui::CDialog {
public:
    explicit CMorphingHints(int notRotation, ui::CWnd* parent = nullptr);

    int m_bNotRotation;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

}  // namespace editing
