// "Cannot Find File": a file the document refers to is gone. The user points
// to its new place with the "..." chooser, or skips it. With "Look in this
// folder first" on, the chosen file's folder becomes the document's alternate
// media folder, where later missing files are looked for without asking.
#pragma once

#include <functional>
#include <string>

#include "ui/Wnd.h"

// The part of the document the dialog reads and changes.
struct CMissingFileHome {
    std::string& alternateFolder;
    int& lookHereFirst;
    // A chosen path as the document stores it (relative below its folder).
    std::function<std::string(const std::string&)> makeRelative;
};

class CCantFindFile : public ui::CDialog {
public:
    // `image` and `sound` choose the chooser's file types (neither: every
    // file); `lookHereFirst` is the check box's first state.
    CCantFindFile(CMissingFileHome home, std::string missingFile, int image, int sound, std::string message,
                  int lookHereFirst, ui::CWnd* parent = nullptr);

    int m_bImage;
    int m_bSound;
    // Stored form of the missing file.
    std::string m_strMissingFile;
    // Stored form of the file picked with "...", empty until one is.
    std::string m_strChosenPath;
    // What the caller takes after IDOK, as the document stores it; the path
    // box shows it as the file system has it.
    std::string m_strPathText;
    std::string m_strMessage;
    int m_bLookHereFirst;

    void OnBrowse();
    void OnLookHereFirst();

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CMissingFileHome m_Home;
};
