/*
 * Holds what the tree's nodes share: the default display, the marking of unused values and the
 * lists. A list draws itself as one captioned item with its elements below in order, and null
 * elements are skipped.
 */
#include "script/tree/Tree.h"

#include "script/tree/Statements.h"

void AddChildToTree(const Cjs_element* node, ScriptTreeView& tree, int parent) {
    if (node) node->AddToTree(tree, parent);
}

// The fallback for nodes without a display of their own: a single item with the node's name, empty
// if GetName writes nothing.
void Cjs_element::AddToTree(ScriptTreeView& tree, int parent) const {
    std::string name;
    GetName(name);
    tree.InsertItem(name, parent);
}

// Tells an expression used as a statement that nobody needs its value. Other statements and null
// are ignored.
void Cjs_element::Analyse(Cstmt* child) {
    if (!child || !child->IsExpressionStatement()) return;
    Cexpr* e = child->GetExpression();
    if (!e) return;
    if (e->IsObjectProperty()) {
        // a.b(x) is a member access whose member part is the call.
        Cexpr* member = e->GetMemberPart();
        // The mark goes on the member part and not on the whole access; if that part yields no
        // value, nothing is marked.
        if (member && member->ProducesValue()) member->SetValueUnused();
    } else if (e->ProducesValue()) {
        e->SetValueUnused();
    }
}

void Cstmt_list::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem("statement list", parent);
    // A switch clause's expression is shown ahead of its statements.
    AddChildToTree(clauseExpr.get(), tree, item);
    for (const Cstmt* statement : items) AddChildToTree(statement, tree, item);
    tree.Expand(item);
}

void Citems::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem("argument list", parent);
    for (const Cexpr* element : items) AddChildToTree(element, tree, item);
    tree.Expand(item);
}

void Cfunction_args::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem("function args", parent);
    for (const CTokenValue* parameter : items)
        if (parameter) parameter->InsertIntoTree(tree, item);
    tree.Expand(item);
}

void Cclauses::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem("clauses list", parent);
    for (const Cstmt_list* clause : items) AddChildToTree(clause, tree, item);
    tree.Expand(item);
}

// Takes ownership and returns the new element's index, 0 for the first, which GetAt accepts.
int Cvar_list::Add(std::unique_ptr<Cvar_declaration> item) {
    items.push_back(item.release());
    return static_cast<int>(items.size()) - 1;
}

int Cvar_list::GetCount() const { return static_cast<int>(items.size()); }

Cvar_declaration* Cvar_list::GetAt(int index) const {
    return index >= 0 && index < GetCount() ? items[static_cast<size_t>(index)] : nullptr;
}

void Cvar_list::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem("variable list", parent);
    for (const Cvar_declaration* declaration : items) AddChildToTree(declaration, tree, item);
    tree.Expand(item);
}

// The list holds raw pointers that Add released to it, so it deletes them itself, last one first.
Cvar_list::~Cvar_list() {
    while (!items.empty()) {
        delete items.back();
        items.pop_back();
    }
}
