// "As Html5 Code...": the code that shows the HTML5 animation in a page of
// the user's own, the files to upload, and the page's folder that decides
// the images' paths.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/Wnd.h"

class CZevDoc;

namespace publish {

class CAddHtml5Code : public ui::CDialog {
public:
    bool PreTranslateMessage(platform::MSG* msg) override;
    explicit CAddHtml5Code(CZevDoc& doc, ui::CWnd* parent = nullptr);
    bool OnInitDialog() override;
    void OnTimer(std::uintptr_t id) override;

    // The code for the base folder, the separate script written there when
    // the document keeps its script apart; false after the message when the
    // script folder cannot be made.
    bool GenerateCode();
    void UpdateUploadList();
    // The page's folder: the play folder.
    std::string BaseFolder() const;
    void OnBrowseBaseFolder();

    // Asks for the base folder in the play folder's window (current folder,
    // caption or empty for its own); empty when cancelled. Unset: the folder
    // chooser alone.
    std::function<std::string(const std::string& current, const std::string& caption)> m_AskBaseFolder;

    CZevDoc& m_Doc;
    std::string m_sCode;
    std::string m_sUploadList;
    std::uintptr_t m_nRefreshTimer = 0;

private:
    // The slider's code of the slideshow style.
    bool GenerateSlideshowCode(const std::string& base, const std::string& subfolder);
    // The document's name without its extension, empty while untitled.
    std::string Title() const;
    ui::CToolTipCtrl m_HelpTip;
};

}  // namespace publish
