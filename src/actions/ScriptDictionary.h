// The syntax reference of ActionScript 1/2: a fixed tree of statement and
// expression patterns by category, read, not inserted from.
#pragma once

#include <string>
#include <vector>

#include "ui/dialogs/ResizingDialog.h"

namespace actions {

struct SyntaxCategory {
    const char* parent;  // "" for a category under the root
    const char* name;
    std::vector<const char*> entries;
};
const std::vector<SyntaxCategory>& SyntaxCategories();

class CScriptDictionary : public CResizingDialog {
public:
    explicit CScriptDictionary(ui::CWnd* parent = nullptr);
    platform::HWND m_treeSyntax = nullptr;

protected:
    bool OnInitDialog() override;
};

}  // namespace actions
