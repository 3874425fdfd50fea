/*
 * Keeps the items in one flat vector where an item's id is its index, so ids stay valid as the
 * vector grows, and prints them depth first.
 */
#include "script/tree/TreeView.h"

int TextTreeView::InsertItem(std::string_view text, int parent) {
    // An unknown parent puts the item at top level.
    if (parent < 0 || parent >= static_cast<int>(items_.size())) parent = kRoot;
    int id = static_cast<int>(items_.size());
    items_.push_back(Item{std::string(text), {}});
    items_[parent].children.push_back(id);
    return id;
}

std::string TextTreeView::ToString() const {
    std::string out;
    for (int child : items_[kRoot].children) Render(child, 0, out);
    return out;
}

void TextTreeView::Render(int item, int depth, std::string& out) const {
    out.append(static_cast<size_t>(depth) * 2, ' ');
    out += items_[item].text;
    out += '\n';
    for (int child : items_[item].children) Render(child, depth + 1, out);
}
