// The display the syntax tree fills: any view that can append an item under
// another and expand it. TextTreeView renders it as indented text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class ScriptTreeView {
public:
    static constexpr int kRoot = 0;

    virtual ~ScriptTreeView() = default;
    // Appends an item as the last child of `parent`; returns the new item.
    virtual int InsertItem(std::string_view text, int parent) = 0;
    virtual void Expand(int /*item*/) {}
};

// One line per item, children indented by two spaces under their parent.
class TextTreeView : public ScriptTreeView {
public:
    int InsertItem(std::string_view text, int parent) override;
    std::string ToString() const;

private:
    struct Item {
        std::string text;
        std::vector<int> children;
    };
    void Render(int item, int depth, std::string& out) const;

    std::vector<Item> items_{Item{}};  // item 0 is the invisible root
};
