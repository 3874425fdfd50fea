// The multi-selection tree's mouse and keyboard rules as a table, run by a
// driver that either injects input into the window layer or drives a real X
// server with xdotool.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "objectlist/ShapeTreeCtrl.h"
#include "platform/ui/Controls.h"
#include "platform/ui/TreeImages.h"
#include "resource.h"

namespace tree_cases {

using platform::HWND;
using platform::POINT;

// What a user does: click an item (with Shift or Ctrl), press on an item and
// drag it, press keys, click an item's expand button.
struct Input {
    virtual ~Input() = default;
    virtual void Click(POINT screen, const std::string& modifier) = 0;  // "", "shift", "ctrl"
    virtual void Drag(POINT from, POINT to) = 0;
    virtual void Key(const std::string& key) = 0;  // "shift+Down", "shift+Up", "Down"
};

// The List of Objects window on its own with a small tree of plain items:
// Objects, a, b, c, d, g (a group, expanded) with g1 and g2.
class TreeWindow {
public:
    TreeWindow() {
        dialog_ = std::make_unique<ui::CShapesDlg>(nullptr);
        dialog_->m_bRememberSize = 0;
        dialog_->OnNotifyCode(IDC_SHAPE_TREE, static_cast<int>(platform::TVN_SELCHANGED), [this] { ++selChanges_; });
    }
    bool Open(int x, int y) {
        if (!dialog_->Create(IDD_SHAPES))
            return false;
        platform::SetWindowPos(dialog_->m_hWnd, nullptr, x, y, 240, 320, platform::SWP_NOZORDER);
        dialog_->ShowWindow(platform::SW_SHOW);
        Fill();
        return true;
    }
    void Fill() {
        ui::CShapeTreeCtrl& tree = dialog_->m_Tree;
        platform::TreeDeleteAllItems(tree.m_hWnd);
        tree.ResetClickState();
        objects_.clear();
        handles_.clear();
        const auto root = platform::TreeInsertItem(tree.m_hWnd, platform::TVI_ROOT, "Objects", 0);
        handles_["Objects"] = root;
        for (const char* name : {"a", "b", "c", "d", "g"})
            Add(name, root);
        Add("g1", handles_["g"]);
        Add("g2", handles_["g"]);
        platform::TreeExpand(tree.m_hWnd, root, platform::TVE_EXPAND);
        platform::TreeExpand(tree.m_hWnd, handles_["g"], platform::TVE_EXPAND);
        platform::SetFocus(tree.m_hWnd);
        selChanges_ = 0;
    }
    POINT Centre(const std::string& name) const {
        const HWND tree = dialog_->m_Tree.m_hWnd;
        const platform::RECT r = platform::TreeGetItemRect(tree, handles_.at(name), true);
        return platform::ClientToScreen(tree, POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2});
    }
    POINT Button(const std::string& name) const {
        const HWND tree = dialog_->m_Tree.m_hWnd;
        const platform::RECT r = platform::TreeGetItemRect(tree, handles_.at(name), true);
        // Left of the row's picture.
        return platform::ClientToScreen(tree, POINT{r.left - platform::TreeGetImageWidth(tree) - 8, (r.top + r.bottom) / 2});
    }
    std::set<std::string> Selected() const {
        std::set<std::string> out;
        for (auto item : dialog_->m_Tree.GetSelectedItems())
            out.insert(platform::TreeGetItemText(dialog_->m_Tree.m_hWnd, item));
        return out;
    }
    ui::CShapesDlg& Dialog() { return *dialog_; }
    int selChanges_ = 0;

private:
    void Add(const char* name, platform::HTREEITEM parent) {
        auto object = std::make_unique<CTreeItem>();
        object->SetLabel(name);
        handles_[name] = platform::TreeInsertItem(dialog_->m_Tree.m_hWnd, parent, name,
                                                  reinterpret_cast<platform::LPARAM>(object.get()));
        objects_.push_back(std::move(object));
    }
    std::unique_ptr<ui::CShapesDlg> dialog_;
    std::vector<std::unique_ptr<CTreeItem>> objects_;
    std::map<std::string, platform::HTREEITEM> handles_;
};

struct Step {
    std::string action;  // "click", "shift", "ctrl", "drag", "key", "button"
    std::string what;    // an item's name or a key
};
struct Case {
    const char* name;
    std::vector<Step> steps;
    std::set<std::string> selected;
    int selChanges;  // -1: not checked
};

inline const std::vector<Case>& Cases() {
    static const std::vector<Case> cases = {
        {"click selects only it", {{"click", "c"}, {"click", "b"}}, {"b"}, 2},
        {"ctrl adds", {{"click", "b"}, {"ctrl", "d"}}, {"b", "d"}, 2},
        {"ctrl toggles off", {{"click", "b"}, {"ctrl", "d"}, {"ctrl", "b"}}, {"d"}, -1},
        {"shift selects the visible range", {{"click", "a"}, {"shift", "c"}}, {"a", "b", "c"}, 2},
        {"shift range past a group", {{"click", "d"}, {"shift", "g2"}}, {"d", "g", "g1", "g2"}, -1},
        {"shift range shrinks", {{"click", "a"}, {"shift", "d"}, {"shift", "b"}}, {"a", "b"}, -1},
        {"all children select the group", {{"click", "g1"}, {"ctrl", "g2"}}, {"g", "g1", "g2"}, -1},
        {"a group selects its children", {{"click", "g"}}, {"g", "g1", "g2"}, 1},
        {"a child deselected deselects the group", {{"click", "g"}, {"ctrl", "g1"}}, {"g2"}, -1},
        {"shift+down three times, then up", {{"click", "a"}, {"key", "shift+Down"}, {"key", "shift+Down"},
                                             {"key", "shift+Down"}, {"key", "shift+Up"}},
         {"a", "b", "c"}, -1},
        {"down alone moves the single selection", {{"click", "a"}, {"key", "shift+Down"}, {"key", "Down"}},
         {"c"}, -1},
        {"press and release on a selected item keeps only it", {{"click", "b"}, {"ctrl", "c"}, {"click", "c"}},
         {"c"}, -1},
        {"dragging a selection keeps it", {{"click", "b"}, {"ctrl", "c"}, {"drag", "b"}}, {"b", "c"}, -1},
        {"collapsing deselects inside", {{"click", "g1"}, {"ctrl", "a"}, {"button", "g"}}, {"a"}, -1},
        // The caret inside the branch moves to the collapsed item.
        {"collapsing around the caret", {{"click", "a"}, {"ctrl", "g1"}, {"button", "g"}}, {"a", "g"}, -1},
    };
    return cases;
}

// Runs every case on the window; `settle` lets the window handle what came.
inline void RunCases(TreeWindow& window, Input& input, const std::function<void()>& settle) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        window.Fill();
        settle();
        window.selChanges_ = 0;
        for (const Step& s : c.steps) {
            if (s.action == "click")
                input.Click(window.Centre(s.what), "");
            else if (s.action == "shift" || s.action == "ctrl")
                input.Click(window.Centre(s.what), s.action);
            else if (s.action == "drag") {
                POINT from = window.Centre(s.what), to = from;
                to.y += 40;
                input.Drag(from, to);
            } else if (s.action == "key")
                input.Key(s.what);
            else if (s.action == "button")
                input.Click(window.Button(s.what), "");
            settle();
        }
        EXPECT_EQ(window.Selected(), c.selected);
        if (c.selChanges >= 0) {
            EXPECT_EQ(window.selChanges_, c.selChanges);
        }
    }
}

}  // namespace tree_cases
