// Small modal dialogs of the frame and scene commands: renaming a key frame
// or a scene and naming a new scene or page.
#pragma once

#include <string>

#include "ui/Wnd.h"

class CTreeItem;
class CZevDoc;

// "Rename": the name of a key frame (any named tree item); the caller sets
// the name after OK.
class CRenameFrameDlg : public ui::CDialog {
public:
    static constexpr int kMaxChars = 74;
    explicit CRenameFrameDlg(const CTreeItem& item, ui::CWnd* parent = nullptr);
    std::string m_strName;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// "Rename Scene": the scene's name, any length; the caller sets it after OK.
class CRenameScene : public ui::CDialog {
public:
    explicit CRenameScene(std::string name, ui::CWnd* parent = nullptr);
    std::string m_strName;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
};

// Why a new scene's (or page's) name is refused; null when it is fine.
const char* CheckNewSceneName(const CZevDoc& doc, const std::string& name, bool pageMode);

// "Add Scene" ("New Page" in page mode): OK stays open on a blank, used or
// (for pages) spaced name with the reason.
class CAddScene : public ui::CDialog {
public:
    CAddScene(const CZevDoc& doc, int pageMode, ui::CWnd* parent = nullptr);
    std::string m_strName;

protected:
    void DoDataExchange(ui::CDataExchange* dx) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    const CZevDoc& m_Doc;
    int m_nPageMode;
};
