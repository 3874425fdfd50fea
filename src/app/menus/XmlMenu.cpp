/*
 * Turns an XML file into a pop-up menu, and a returned command number back into the item behind
 * it. ShowAt has Build empty the old state and walk the elements depth first, then tracks the menu
 * and hands the command to TakeChoice. Leaves are numbered consecutively from the base id, so a
 * command minus the base is the index into the label list. The subclasses keep a second list in
 * step with the labels by adding one entry per leaf in RecordLeaf.
 */
#include "app/menus/XmlMenu.h"

#include "common/Xml.h"

using namespace platform;

void CXmlMenu::Reset() {
    m_pMenu.reset();
    m_ItemTexts.clear();
}

std::string CXmlMenu::LabelOf(const CXmlElement& element) const {
    std::string label = element.GetAttribute(m_Attribute);
    if (label.empty())
        label = element.GetValue();
    if (label.empty())
        label = element.GetName();
    return label;
}

bool CXmlMenu::Build(const std::string& file, const std::string& attribute, UINT baseId) {
    m_Attribute = attribute;
    m_BaseId = baseId;
    m_NextId = baseId;
    // Clearing before the load means a failed read leaves no menu or items from an earlier build.
    Reset();
    CXmlDocument document;
    if (!document.Load(file))
        return false;
    m_pMenu = std::make_unique<ui::CMenu>();
    // The root element's children are the top level.
    AppendRoot(*m_pMenu, *document.GetRoot());
    return true;
}

void CXmlMenu::AppendElements(ui::CMenu& menu, const CXmlElement& element) {
    for (std::size_t i = 0; i < element.GetChildCount(); ++i) {
        const CXmlElement& child = *element.GetChild(i);
        if (Skips(child))
            continue;
        // Visit runs before the leaf is recorded and before the descent, so what it picks up
        // already applies to this element and its children.
        Visit(child);
        const std::string label = LabelOf(child);
        if (child.HasChildren()) {
            AppendElements(menu.AppendPopup(label), child);
        } else {
            // Only leaves use up a number: with base 100, a submenu of two leaves followed by a
            // plain item gives 100, 101 and 102.
            menu.AppendMenu(0, m_NextId++, label);
            m_ItemTexts.push_back(label);
            RecordLeaf(child);
        }
    }
}

bool CXmlMenu::TakeChoice(int command, std::string& result) {
    const long long index = static_cast<long long>(command) - m_BaseId;
    // A command of 0 is refused whatever the base, so the first item can be chosen only with a
    // base of at least 1. With base 100 and three items, 102 gives index 2 and 103 is refused.
    if (command <= 0 || index < 0 || index >= static_cast<long long>(m_ItemTexts.size())) {
        result.clear();
        return false;
    }
    result = m_ItemTexts[static_cast<std::size_t>(index)];
    return true;
}

void CXmlMenu::ShowAt(std::string& result, HWND owner, const std::string& file, const std::string& attribute, int x, int y,
                      UINT baseId) {
    result.clear();
    if (!Build(file, attribute, baseId))
        return;
    const int command = ui::TrackPopupMenu(*m_pMenu, ui::TPM_RETURNCMD, POINT{x, y}, owner);
    TakeChoice(command, result);
}

std::string CXmlMenu::TrackMenu(HWND owner, const std::string& file, const std::string& attribute, int x, int y,
                                UINT baseId) {
    std::string label;
    ShowAt(label, owner, file, attribute, x, y, baseId);
    return label;
}

// ---- the library's categories

void CXmlMenuLibrary::Reset() {
    CXmlMenu::Reset();
    m_ItemIds.clear();
}

bool CXmlMenuLibrary::Skips(const CXmlElement& element) const {
    const std::string id = element.GetAttribute("id");
    return (m_bHideAll && id == "ID_LIBRARY_ALL") || (m_bHideScripts && (id == "ID_SCRIPTS_AS1" || id == "ID_SCRIPTS_AS3"));
}

void CXmlMenuLibrary::RecordLeaf(const CXmlElement& element) { m_ItemIds.push_back(element.GetAttribute("id")); }

bool CXmlMenuLibrary::TakeChoice(int command, std::string& result) {
    if (!CXmlMenu::TakeChoice(command, result))
        return false;
    // The base call has checked the range against the labels, and m_ItemIds holds one entry per
    // label, so the index is in range.
    m_ChosenId = m_ItemIds[static_cast<std::size_t>(command) - m_BaseId];
    return true;
}

// ---- the CSS effects

void CXmlMenuCSSEfects::Reset() {
    CXmlMenu::Reset();
    m_ItemFiles.clear();
}

// Starting from an empty file keeps the one found in an earlier build out of this menu.
void CXmlMenuCSSEfects::AppendRoot(ui::CMenu& menu, const CXmlElement& root) { AppendElementsWithFile(menu, root, {}); }

void CXmlMenuCSSEfects::AppendElementsWithFile(ui::CMenu& menu, const CXmlElement& element, const std::string& file) {
    m_CarriedFile = file;
    AppendElements(menu, element);
}

// The whole walk shares one file: the first element that names one fixes it.
void CXmlMenuCSSEfects::Visit(const CXmlElement& element) {
    // Leaves ahead of that element record an empty file.
    if (m_CarriedFile.empty())
        m_CarriedFile = element.GetAttribute("file");
}

bool CXmlMenuCSSEfects::TakeChoice(int command, std::string& result) {
    if (!CXmlMenu::TakeChoice(command, result))
        return false;
    m_ChosenFile = m_ItemFiles[static_cast<std::size_t>(command) - m_BaseId];
    return true;
}
