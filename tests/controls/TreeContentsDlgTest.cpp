// The Tree Contents dialog on a small element tree: what each button may do
// where, the edit that decides whether add adds, and the message without a
// selection.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "model/shape/component/ComponentParts.h"
#include "objectlist/TreeContentsDlg.h"
#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "resource.h"

using namespace platform;

namespace {

// Tree > Fruit (Apple, Pear), Nuts.
std::unique_ptr<CTreeComponentTreeItem> Elements() {
    auto root = std::make_unique<CTreeComponentTreeItem>();
    root->SetLabelAndId("Tree", "0");
    // The number is the index of the root's child to add under, and -1 means the root itself.
    // "Fruit" goes in first, so index 0 already leads to it when "Apple" and "Pear" come.
    for (auto [label, under] : {std::pair{"Fruit", -1}, {"Apple", 0}, {"Pear", 0}, {"Nuts", -1}}) {
        auto element = std::make_unique<CTreeComponentTreeItem>();
        // All elements start with the id "1", so a "7" found later can only come from the edit in
        // SetUp.
        element->SetLabelAndId(label, "1");
        (under < 0 ? root.get() : root->GetChildAt(under))->AddChild(std::move(element));
    }
    return root;
}

// The labels in tree order, two blanks a level.
std::vector<std::string> Shown(HWND tree) {
    std::vector<std::string> out;
    std::vector<std::pair<HTREEITEM, int>> pending;
    for (auto item : TreeGetChildren(tree, TVI_ROOT))
        pending.emplace_back(item, 0);
    while (!pending.empty()) {
        // A stack instead of recursion: each item taken off writes its line, then leaves its
        // children one level deeper.
        auto [at, depth] = pending.back();
        pending.pop_back();
        out.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + TreeGetItemText(tree, at));
        auto children = TreeGetChildren(tree, at);
        // The children go on last to first, so the first child comes off next and its whole branch
        // is listed before its sibling.
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            pending.emplace_back(*it, depth + 1);
    }
    return out;
}

class TreeContents : public ::testing::Test {
protected:
    void SetUp() override {
        root = Elements();
        dialog = std::make_unique<ui::CTreeContentsDlg>(root.get());
        // Takes the place of the user's edit. It notes the label as it was before the change, and
        // with accept off it returns false and leaves the element untouched.
        dialog->m_EditElement = [this](CTreeComponentTreeItem& element, bool adding) {
            edits.push_back(element.GetLabel() + (adding ? " (new)" : ""));
            if (!accept)
                return false;
            // A new element arrives labelled "label" and becomes "Seeds"; an existing one gets a
            // mark, so "Fruit" becomes "Fruit!". The id "7" shows that the edit went through.
            element.SetLabelAndId(element.GetLabel() == "label" ? "Seeds" : element.GetLabel() + "!", "7");
            return true;
        };
        ASSERT_TRUE(dialog->Create(IDD_TREE_CONTENTS));
    }
    void TearDown() override {
        // The dialog goes first, while the window layer and the elements it points to still exist.
        dialog.reset();
        ResetWindowLayer();
    }
    // Finds the item by its label alone, so the label must be unique in the tree. If none matches,
    // FAIL leaves only this function and the calling test runs on.
    void Select(const std::string& label) {
        for (HTREEITEM at : {TVI_ROOT}) {
            std::vector<HTREEITEM> pending = TreeGetChildren(tree(), at);
            while (!pending.empty()) {
                HTREEITEM item = pending.back();
                pending.pop_back();
                if (TreeGetItemText(tree(), item) == label) {
                    TreeSelectItem(tree(), item);
                    return;
                }
                for (HTREEITEM child : TreeGetChildren(tree(), item))
                    pending.push_back(child);
            }
        }
        FAIL() << label;
    }
    HWND tree() const { return dialog->m_Tree.m_hWnd; }

    // The dialog holds a plain pointer to this tree, so the root is declared before it and
    // outlives it.
    std::unique_ptr<CTreeComponentTreeItem> root;
    std::unique_ptr<ui::CTreeContentsDlg> dialog;
    std::vector<std::string> edits;
    bool accept = true;
};

TEST_F(TreeContents, OpensWithTheRootSelected) {
    EXPECT_EQ(Shown(tree()), (std::vector<std::string>{"Tree", "  Fruit", "    Apple", "    Pear", "  Nuts"}));
    EXPECT_EQ(dialog->GetSelectedElement(), root.get());
    EXPECT_FALSE(dialog->CanDelete());
    EXPECT_FALSE(dialog->CanMoveUp());
    EXPECT_FALSE(dialog->CanMoveDown());
}

TEST_F(TreeContents, WhatEachButtonMayDoWhere) {
    struct Case {
        const char* selected;
        bool remove, up, down;
    };
    // The first child can only go down and the last only up, counted among siblings: "Pear" may
    // not move down although "Nuts" follows it in the tree.
    const Case cases[] = {
        {"Fruit", true, false, true}, {"Nuts", true, true, false}, {"Apple", true, false, true},
        {"Pear", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.selected);
        Select(c.selected);
        EXPECT_EQ(dialog->CanDelete(), c.remove);
        EXPECT_EQ(dialog->CanMoveUp(), c.up);
        EXPECT_EQ(dialog->CanMoveDown(), c.down);
    }
}

TEST_F(TreeContents, ChangesGoToTheElementsAtOnce) {
    Select("Pear");
    dialog->OnUp();  // within its parent only
    EXPECT_EQ(root->GetChildAt(0)->GetChildAt(0)->GetLabel(), "Pear");
    EXPECT_EQ(dialog->GetSelectedElement()->GetLabel(), "Pear");
    dialog->OnUp();  // already first: nothing
    EXPECT_EQ(root->GetChildAt(0)->GetChildAt(0)->GetLabel(), "Pear");

    Select("Nuts");
    dialog->OnAdd();
    EXPECT_EQ(edits.back(), "label (new)");
    accept = false;
    // The selection is still on "Nuts" after the first add, so this one has the same parent and
    // the count of 1 below shows that nothing came in.
    dialog->OnAdd();  // cancelled: nothing added
    EXPECT_EQ(root->GetChildAt(1)->GetChildCount(), 1);
    EXPECT_EQ(root->GetChildAt(1)->GetChildAt(0)->GetId(), "7");

    accept = true;
    Select("Fruit");
    // The edit renames the element to "Fruit!" and keeps it selected, so the delete that follows
    // hits it and takes "Apple" and "Pear" along. The record still says "Fruit", noted before the
    // renaming.
    dialog->OnEdit();
    dialog->OnDelete();
    EXPECT_EQ(edits.back(), "Fruit");
    EXPECT_EQ(Shown(tree()), (std::vector<std::string>{"Tree", "  Nuts", "    Seeds"}));
    EXPECT_EQ(dialog->GetSelectedElement(), root.get());  // the parent takes the selection
    dialog->OnDelete();  // the root stays
    EXPECT_EQ(root->GetChildCount(), 1);
}

// A child added under a closed element shows at once, and the selection
// stays drawn as chosen: the tree keeps the focus after a button.
TEST_F(TreeContents, AnAddedChildShowsAndTheTreeKeepsTheFocus) {
    EXPECT_EQ(GetFocus(), tree());
    Select("Nuts");
    dialog->OnAdd();
    std::vector<std::string> visible;
    // Goes by the visible rows because Shown() walks from parent to child and would list "Seeds"
    // under a closed element too.
    for (const TreeRow& row : TreeVisibleRows(tree()))
        visible.push_back(TreeGetItemText(tree(), row.item));
    EXPECT_NE(std::find(visible.begin(), visible.end(), "Seeds"), visible.end()) << ::testing::PrintToString(visible);
    EXPECT_EQ(dialog->GetSelectedElement()->GetLabel(), "Nuts");
    EXPECT_EQ(GetFocus(), tree());
}

TEST_F(TreeContents, AddWithoutASelectionAsksForOne) {
    // No item is selected from here on, not even the root that the dialog opens with.
    TreeSelectItem(tree(), 0);
    ScopedMessageRecorder messages;
    dialog->OnAdd();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.LastText(), "First select a tree element");
    // The message comes instead of the edit, not after it.
    EXPECT_TRUE(edits.empty());
}

}  // namespace
