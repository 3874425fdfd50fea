// Pick lists built from XML files: the children of the file's root element
// make the top level of a pop-up menu; an element with children becomes a
// submenu, one without a plain item labelled by the caller's attribute (else
// its text, else its tag name). The menu shows below the button that asked
// and answers the chosen item's label.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Menu.h"

class CXmlElement;

class CXmlMenu {
public:
    virtual ~CXmlMenu() = default;
    // Reads `file`, shows the menu at the screen point for `owner`, and
    // answers the chosen item's label in `result` (empty when the file cannot
    // be read, the menu was dismissed or the command lies outside the items).
    virtual void ShowAt(std::string& result, platform::HWND owner, const std::string& file, const std::string& attribute,
                        int x, int y, platform::UINT baseId);
    // ShowAt's answer as a value.
    std::string TrackMenu(platform::HWND owner, const std::string& file, const std::string& attribute, int x, int y,
                          platform::UINT baseId);

    // The steps of ShowAt, apart for tests: building the menu from the file
    // (false when it cannot be read) and taking a returned command.
    bool Build(const std::string& file, const std::string& attribute, platform::UINT baseId);
    virtual bool TakeChoice(int command, std::string& result);
    ui::CMenu* GetMenu() const { return m_pMenu.get(); }
    const std::vector<std::string>& GetItemTexts() const { return m_ItemTexts; }

protected:
    virtual void Reset();
    virtual void AppendRoot(ui::CMenu& menu, const CXmlElement& root) { AppendElements(menu, root); }
    virtual void AppendElements(ui::CMenu& menu, const CXmlElement& element);
    std::string LabelOf(const CXmlElement& element) const;
    // What the variants add to the walk: elements left out with their
    // children, what an element is read for first, and what a leaf records.
    virtual bool Skips(const CXmlElement&) const { return false; }
    virtual void Visit(const CXmlElement&) {}
    virtual void RecordLeaf(const CXmlElement&) {}

    std::unique_ptr<ui::CMenu> m_pMenu;
    std::vector<std::string> m_ItemTexts;
    std::string m_Attribute;
    platform::UINT m_BaseId = 0;
    platform::UINT m_NextId = 0;
};

// The object library's categories: each item's "id" too; the "all" entry
// and the script categories can be left out.
class CXmlMenuLibrary : public CXmlMenu {
public:
    void HideAllEntry() { m_bHideAll = true; }
    void HideScriptEntries() { m_bHideScripts = true; }
    // After TrackMenu the chosen item's id comes from GetChosenId, which
    // keeps the earlier one when nothing was chosen.
    const std::string& GetChosenId() const { return m_ChosenId; }
    bool TakeChoice(int command, std::string& result) override;
    std::string m_ChosenId;
    const std::vector<std::string>& GetItemIds() const { return m_ItemIds; }

protected:
    void Reset() override;
    bool Skips(const CXmlElement& element) const override;
    void RecordLeaf(const CXmlElement& element) override;

private:
    std::vector<std::string> m_ItemIds;
    bool m_bHideAll = false;
    bool m_bHideScripts = false;
};

// The CSS animation effects: each item's "file" too. The first element in
// the document with a "file" gives it to every item after it.
class CXmlMenuCSSEfects : public CXmlMenu {
public:
    bool TakeChoice(int command, std::string& result) override;
    std::string m_ChosenFile;
    const std::vector<std::string>& GetItemFiles() const { return m_ItemFiles; }

protected:
    void Reset() override;
    void AppendRoot(ui::CMenu& menu, const CXmlElement& root) override;
    // The walk with the file it carries (empty until an element has one).
    void AppendElementsWithFile(ui::CMenu& menu, const CXmlElement& element, const std::string& file);
    void Visit(const CXmlElement& element) override;
    void RecordLeaf(const CXmlElement&) override { m_ItemFiles.push_back(m_CarriedFile); }

private:
    std::vector<std::string> m_ItemFiles;
    std::string m_CarriedFile;
};
