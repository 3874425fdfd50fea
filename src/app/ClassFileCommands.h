// The "Action Script Classes" commands of the File menu: writing a class
// file in the class editor, naming the document class and the folders class
// files are looked for in. They work on an ActionScript 3 document only.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Wnd.h"

class CMainFrame;
class CZevDoc;

// "Root Paths for Classes": the folders beyond the document's own where
// class files are looked for, in their order.
class CSharedClassPathsDlg : public ui::CDialog {
public:
    explicit CSharedClassPathsDlg(std::vector<std::string> paths, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;

    std::vector<std::string> m_Paths;
    // The folder Add... takes, starting from the one given; empty when the
    // user chose none. A folder chooser unless set.
    std::function<std::string(const std::string&)> m_ChooseFolder;

protected:
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void Fill(int selected);
    int Selected() const;
};

// False when the user declines to switch an older document's export to
// ActionScript 3; a document already set for it is left as it is.
bool EnsureAs3ForClasses(CZevDoc& doc);

void MapClassFileCommands(CMainFrame& frame);
