/*
 * Fills a tree with the categories and patterns that SyntaxCategories() returns, once, when the
 * dialog is initialised. The tree grows with the dialog in both directions, and a selection in it
 * is not handed back to the caller.
 */
#include "actions/ScriptDictionary.h"

#include <map>

#include "platform/ui/Controls.h"
#include "scripteditor.h"

namespace actions {

CScriptDictionary::CScriptDictionary(ui::CWnd* parent) : CResizingDialog(IDD_SCRIPT_DICTIONARY, parent)
{
    SetControlInfo(IDC_SCRIPT_DICTIONARY_TREE, RSZ_SIZE_X | RSZ_SIZE_Y);
}

bool CScriptDictionary::OnInitDialog()
{
    CResizingDialog::OnInitDialog();
    m_treeSyntax = platform::GetDlgItem(m_hWnd, IDC_SCRIPT_DICTIONARY_TREE);
    platform::TreeDeleteAllItems(m_treeSyntax);
    const platform::HTREEITEM root = platform::TreeInsertItem(m_treeSyntax, platform::TVI_ROOT, "Syntax", 0);
    // A sub-category's parent is made where it is first needed.
    std::map<std::string, platform::HTREEITEM> parents;
    for (const SyntaxCategory& category : SyntaxCategories()) {
        platform::HTREEITEM parent = root;
        // An empty parent name puts the category directly under "Syntax". Other names are looked
        // up by their text, so categories that name the same parent share one node.
        if (*category.parent) {
            auto found = parents.find(category.parent);
            if (found == parents.end())
                found = parents.emplace(category.parent, platform::TreeInsertItem(m_treeSyntax, root, category.parent, 0)).first;
            parent = found->second;
        }
        const platform::HTREEITEM item = platform::TreeInsertItem(m_treeSyntax, parent, category.name, 0);
        for (const char* entry : category.entries)
            platform::TreeInsertItem(m_treeSyntax, item, entry, 0);
    }
    platform::TreeExpand(m_treeSyntax, root, platform::TVE_EXPAND);
    return true;
}

}  // namespace actions
