/*
 * Builds the statement nodes of the syntax tree and draws them in a tree view. Constructors move
 * their children into the node, which owns them from then on, and usually record a line, a kind
 * and a display caption. To draw, AddToTree inserts an item under the parent it is given and
 * passes the new item's number on as the parent for the children, so the view nests as the script
 * does. Children may be null: depending on the node, a missing one leaves an empty labelled item
 * or no item at all. The remaining methods answer questions about a statement's shape.
 */
#include "script/tree/Statements.h"

#include "script/tree/Expressions.h"

namespace {

// An item labelled `label` with `child`'s display under it; the item stays
// even when the child is absent.
void AddLabelled(ScriptTreeView& tree, int parent, const char* label, const Cjs_element* child) {
    // The label goes in before the child is looked at, which keeps the positions fixed: an if
    // without an else still shows a "statement 2" item.
    int item = tree.InsertItem(label, parent);
    AddChildToTree(child, tree, item);
}

// A template because it needs nothing of the list but an AddToTree member; Cvar_list and Cclauses
// both go through it. The list adds an item of its own below the label, so a for with declarations
// shows "vars" and then "variable list" inside it. A null list leaves the bare label.
template <class List>
void AddListLabelled(ScriptTreeView& tree, int parent, const char* label, const List* list) {
    int item = tree.InsertItem(label, parent);
    if (list) list->AddToTree(tree, item);
}

}  // namespace

// In the initializer list, body(std::move(body)) moves the parameter into the member of the same
// name. The parameter line hides the inherited member, so it is stored through this; the
// constructors below follow the same pattern.
Cstmt_block::Cstmt_block(int line, std::unique_ptr<Cstmt_list> body) : body(std::move(body)) {
    this->line = line;
    kind = SK_BLOCK;
    caption = "block";
}

void Cstmt_block::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddChildToTree(body.get(), tree, item);
    tree.Expand(item);
}

// Nonzero only for a block of exactly one statement, a return whose value is absent or not
// conditional. So { return; } gives 1, while an empty block, a missing body or two statements give
// 0.
int Cstmt_block::IsLoneSimpleReturn() const {
    if (!body || body->GetCount() != 1) return 0;
    const Cstmt* only = body->GetAt(0);
    if (!only || !only->IsReturn()) return 0;
    // For a return this is its value, null when it has none, so the null test has to come before
    // IsConditional is asked.
    const Cexpr* value = only->GetExpression();
    return !value || !value->IsConditional();
}

Cvar_declaration::Cvar_declaration(int line, std::string name, std::string type, std::unique_ptr<Cexpr> initializer)
    : name(std::move(name)), type(std::move(type)), initializer(std::move(initializer)) {
    this->line = line;
}

// Puts the declaration into one line of text: attributes "private", name "x", type "Number" and an
// initializer give "private var x:Number =", with the initializer's own display beneath. With only
// a name it is "var x".
void Cvar_declaration::AddToTree(ScriptTreeView& tree, int parent) const {
    std::string text;
    if (!attributes.empty()) text = attributes + " ";
    text += "var " + name;
    if (!type.empty()) text += ":" + type;
    if (initializer) text += " =";
    int item = tree.InsertItem(text, parent);
    AddChildToTree(initializer.get(), tree, item);
    tree.Expand(item);
}

Cstmt_variable::Cstmt_variable(int line, std::unique_ptr<Cvar_list> declarations)
    : declarations(std::move(declarations)) {
    this->line = line;
    kind = SK_VARIABLE;
    caption = "variable";
}

// Adds no item for the statement itself: the list's "variable list" item goes straight under
// parent, and without a list nothing is shown.
void Cstmt_variable::AddToTree(ScriptTreeView& tree, int parent) const {
    if (declarations) declarations->AddToTree(tree, parent);
}

Cstmt_empty::Cstmt_empty(int line) {
    this->line = line;
    kind = SK_EMPTY;
    caption = "empty";
}

Cstmt_expr::Cstmt_expr(std::unique_ptr<Cexpr> expression) : expression(std::move(expression)) {
    // The parameter was emptied by the move above, so the line must be read through
    // this->expression. The statement takes its expression's line, or 0 when there is no
    // expression.
    line = this->expression ? this->expression->line : 0;
    kind = SK_EXPR;
    caption = "expression";
}

int Cstmt_expr::IsSuperCallStatement() const { return expression && expression->IsSuperCall(); }

void Cstmt_expr::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddChildToTree(expression.get(), tree, item);
}

Cstmt_if::Cstmt_if(int line, std::unique_ptr<Cexpr> condition, std::unique_ptr<Cstmt> thenStatement,
                   std::unique_ptr<Cstmt> elseStatement)
    : condition(std::move(condition)), thenStatement(std::move(thenStatement)), elseStatement(std::move(elseStatement)) {
    this->line = line;
    kind = SK_IF;
    caption = "if";
}

int Cstmt_if::EndsWithReturn() const {
    if (elseStatement) return elseStatement->EndsWithReturn();
    return thenStatement ? thenStatement->EndsWithReturn() : 0;
}

void Cstmt_if::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddLabelled(tree, item, "expression", condition.get());
    AddLabelled(tree, item, "statement 1", thenStatement.get());
    AddLabelled(tree, item, "statement 2", elseStatement.get());
}

Cstmt_while::Cstmt_while(int line, std::unique_ptr<Cexpr> condition, std::unique_ptr<Cstmt> body)
    : condition(std::move(condition)) {
    this->line = line;
    // body is a member of the base class Cstmt_loop, and an initializer list cannot name an
    // inherited member, so it is moved in here. The do while, for and for in constructors do the
    // same.
    this->body = std::move(body);
    kind = SK_WHILE;
    caption = "while";
}

void Cstmt_while::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddLabelled(tree, item, "expression", condition.get());
    AddLabelled(tree, item, "statement", body.get());
}

Cstmt_do_while::Cstmt_do_while(int line, std::unique_ptr<Cexpr> condition, std::unique_ptr<Cstmt> body)
    : condition(std::move(condition)) {
    this->line = line;
    this->body = std::move(body);
    kind = SK_DO_WHILE;
    caption = "do while";
}

void Cstmt_do_while::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddLabelled(tree, item, "expression", condition.get());
    AddLabelled(tree, item, "statement", body.get());
}

Cstmt_for::Cstmt_for(int line, std::unique_ptr<Cvar_list> vars, std::unique_ptr<Cexpr> initializer,
                     std::unique_ptr<Cexpr> test, std::unique_ptr<Cexpr> update, std::unique_ptr<Cstmt> body)
    : vars(std::move(vars)), initializer(std::move(initializer)), test(std::move(test)), update(std::move(update)) {
    this->line = line;
    this->body = std::move(body);
    kind = SK_FOR;
    caption = "for";
}

// The numbered labels do not shift when a part is null: "expression 2" is the test even if there
// is no initializer, and a for with no parts still shows every label with nothing under it.
void Cstmt_for::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddListLabelled(tree, item, "vars", vars.get());
    AddLabelled(tree, item, "expression 1", initializer.get());
    AddLabelled(tree, item, "expression 2", test.get());
    AddLabelled(tree, item, "expression 3", update.get());
    AddLabelled(tree, item, "statement", body.get());
}

Cstmt_for_in::Cstmt_for_in(int line, std::unique_ptr<Cvar_list> vars, std::unique_ptr<Cexpr> variable,
                           std::unique_ptr<Cexpr> object, std::unique_ptr<Cstmt> body)
    : vars(std::move(vars)), variable(std::move(variable)), object(std::move(object)) {
    this->line = line;
    this->body = std::move(body);
    kind = SK_FOR_IN;
    caption = "for in";
}

// The numbers mean something else than in a for: "expression 1" is the loop variable and
// "expression 2" the object.
void Cstmt_for_in::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddListLabelled(tree, item, "vars", vars.get());
    AddLabelled(tree, item, "expression 1", variable.get());
    AddLabelled(tree, item, "expression 2", object.get());
    AddLabelled(tree, item, "statement", body.get());
}

Cstmt_for_each::Cstmt_for_each(int line, std::unique_ptr<Cvar_list> vars, std::unique_ptr<Cexpr> variable,
                               std::unique_ptr<Cexpr> object, std::unique_ptr<Cstmt> body)
    : Cstmt_for_in(line, std::move(vars), std::move(variable), std::move(object), std::move(body)) {
    // The Cstmt_for_in constructor has already set SK_FOR_IN and "for in", so both are overwritten
    // once it is done. The inherited AddToTree then shows the new caption.
    kind = SK_FOR_EACH;
    caption = "for each";
}

Cstmt_continue::Cstmt_continue(int line, std::string label) : label(std::move(label)) {
    this->line = line;
    kind = SK_CONTINUE;
    caption = "continue";
}

// An empty label means a plain continue, which gets no child item.
void Cstmt_continue::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    if (!label.empty()) tree.InsertItem(label, item);
    tree.Expand(item);
}

Cstmt_break::Cstmt_break(int line, std::string label) : label(std::move(label)) {
    this->line = line;
    kind = SK_BREAK;
    caption = "break";
}

void Cstmt_break::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    if (!label.empty()) tree.InsertItem(label, item);
    tree.Expand(item);
}

Cstmt_labeled_stmt::Cstmt_labeled_stmt(int line, std::string label, std::unique_ptr<Cstmt> statement)
    : label(std::move(label)), statement(std::move(statement)) {
    this->line = line;
    kind = SK_LABELED;
    caption = "labeled statement";
}

// The label comes first, as a child item of its own, and the statement it names follows as its
// sibling, not below it.
void Cstmt_labeled_stmt::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    if (!label.empty()) tree.InsertItem(label, item);
    if (statement) statement->AddToTree(tree, item);
    tree.Expand(item);
}

Cstmt_return::Cstmt_return(int line, std::unique_ptr<Cexpr> value) : value(std::move(value)) {
    this->line = line;
    kind = SK_RETURN;
    caption = "return";
}

// A return without a value shows as the caption alone.
void Cstmt_return::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddChildToTree(value.get(), tree, item);
    tree.Expand(item);
}

Cstmt_throw::Cstmt_throw(int line, std::unique_ptr<Cexpr> value) : value(std::move(value)) {
    this->line = line;
    kind = SK_THROW;
    caption = "throw";
}

void Cstmt_throw::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddChildToTree(value.get(), tree, item);
}

Cstmt_switch::Cstmt_switch(int line, int endLine, std::unique_ptr<Cexpr> selector, std::unique_ptr<Cclauses> clauses)
    : endLine(endLine), selector(std::move(selector)), clauses(std::move(clauses)) {
    this->line = line;
    kind = SK_SWITCH;
    caption = "switch";
}

// The clauses sit two levels down, under "clauses" and then the list's own "clauses list" item.
void Cstmt_switch::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddLabelled(tree, item, "expression", selector.get());
    AddListLabelled(tree, item, "clauses", clauses.get());
}

Cstmt_catch::Cstmt_catch(int line, std::string variable, std::string type, std::string typePackage,
                         std::unique_ptr<Cexpr> guard, std::unique_ptr<Cstmt> body)
    : variable(std::move(variable)), type(std::move(type)), typePackage(std::move(typePackage)),
      guard(std::move(guard)), body(std::move(body)) {
    this->line = line;
    // No caption is set, since AddToTree makes the item's text from the variable and its type.
    kind = SK_CATCH;
}

// A variable e of type Error is shown as "e(Error)", and as "e()" when the type is empty. The
// "expression" item for the guard is there even without a guard.
void Cstmt_catch::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(variable + "(" + type + ")", parent);
    AddLabelled(tree, item, "expression", guard.get());
    AddLabelled(tree, item, "statement", body.get());
}

Cstmt_try::Cstmt_try(int line, int protectedEndLine, int endLine, std::unique_ptr<Cstmt> protectedStatement,
                     std::unique_ptr<Cstmt_list> catches, std::unique_ptr<Cstmt> finallyStatement)
    : protectedEndLine(protectedEndLine), endLine(endLine), protectedStatement(std::move(protectedStatement)),
      catches(std::move(catches)), finallyStatement(std::move(finallyStatement)) {
    this->line = line;
    kind = SK_TRY;
    caption = "try";
}

// catches is a Cstmt_list, so the clauses appear under "catch" and then "statement list". Both
// "catch" and "finally" are shown even when the try has only one of them.
void Cstmt_try::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddLabelled(tree, item, "block", protectedStatement.get());
    AddLabelled(tree, item, "catch", catches.get());
    AddLabelled(tree, item, "finally", finallyStatement.get());
}

// Takes the object only; body is null until it is assigned to the node separately, and AddToTree
// accepts either state.
Cstmt_with::Cstmt_with(int line, std::unique_ptr<Cexpr> object) : object(std::move(object)) {
    this->line = line;
    kind = SK_WITH;
    caption = "with";
}

void Cstmt_with::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddChildToTree(object.get(), tree, item);
    AddChildToTree(body.get(), tree, item);
    tree.Expand(item);
}

// Serves on, onclipevent and telltarget alike; the caption set by the derived constructor tells
// them apart in the view. Null names are skipped without leaving an item.
void Cstmt_handler::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    if (names) names->AddToTree(tree, item);
    AddChildToTree(body.get(), tree, item);
    tree.Expand(item);
}

Cstmt_on::Cstmt_on(int line, std::unique_ptr<Cfunction_args> events, std::unique_ptr<Cstmt_list> body) {
    this->line = line;
    // names and body are inherited from Cstmt_handler, so they are assigned here and not in an
    // initializer list. The next two constructors work the same way.
    names = std::move(events);
    this->body = std::move(body);
    kind = SK_ON;
    caption = "on";
}

Cstmt_onclipevent::Cstmt_onclipevent(int line, std::unique_ptr<Cfunction_args> events, std::unique_ptr<Cstmt_list> body) {
    this->line = line;
    names = std::move(events);
    this->body = std::move(body);
    kind = SK_ONCLIPEVENT;
    caption = "onclipevent";
}

Cstmt_telltarget::Cstmt_telltarget(int line, std::unique_ptr<Cfunction_args> targets, std::unique_ptr<Cstmt_list> body) {
    this->line = line;
    names = std::move(targets);
    this->body = std::move(body);
    kind = SK_TELLTARGET;
    caption = "telltarget";
}

Cstmt_ifframeloaded::Cstmt_ifframeloaded(int line, std::unique_ptr<Cexpr> frame, std::unique_ptr<Cstmt_list> body)
    : frame(std::move(frame)), body(std::move(body)) {
    this->line = line;
    kind = SK_IFFRAMELOADED;
    caption = "ifframeloaded";
}

void Cstmt_ifframeloaded::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddChildToTree(frame.get(), tree, item);
    AddChildToTree(body.get(), tree, item);
    tree.Expand(item);
}

Cstmt_include::Cstmt_include(int line, std::string fileName, int buttonMode, int clipMode)
    : fileName(std::move(fileName)), buttonMode(buttonMode), clipMode(clipMode) {
    this->line = line;
    kind = SK_INCLUDE;
    caption = "include";
}

// Shows the file name as text; nothing is read from the file here.
void Cstmt_include::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    tree.InsertItem(fileName, item);
    tree.Expand(item);
}

Cstmt_initclip::Cstmt_initclip(int line, std::string order, std::unique_ptr<Cstmt_list> body)
    : order(std::move(order)), body(std::move(body)) {
    this->line = line;
    kind = SK_INITCLIP;
    caption = "#initclip";
}

// Turns the order text into a number in *out and ignores the second argument. A null out is
// accepted and nothing is written.
void Cstmt_initclip::GetInitClipOrder(int* out, int) const {
    if (!out) return;
    // -1 stands for no order given, which keeps it distinct from an explicit order of 0.
    if (order.empty()) {
        *out = -1;
        return;
    }
    long long value = 0;
    for (char c : order) {
        // Only leading digits count: "12abc" gives 12, while "abc" and "-5" stop at once and give
        // 0.
        if (c < '0' || c > '9') break;
        // value is at most 0x7FFFFFFF before this step, so ten times it plus a digit fits a long
        // long. The clamp after each digit keeps that true however long the text is: "99999999999"
        // ends as 2147483647.
        value = value * 10 + (c - '0');
        if (value > 0x7FFFFFFF) value = 0x7FFFFFFF;  // a huge order number must not overflow
    }
    *out = static_cast<int>(value);
}

void Cstmt_initclip::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddChildToTree(body.get(), tree, item);
    tree.Expand(item);
}

Cfunction_general::Cfunction_general() { kind = SK_FUNCTION_GENERAL; }

Cfunction_declaration::Cfunction_declaration() { kind = SK_FUNCTION_DECLARATION; }

// The item is labelled with the function's name, not a caption. Parameters come first, under their
// own "function args" item, then the body as a "statement list".
void Cfunction_declaration::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(name, parent);
    if (parameters) parameters->AddToTree(tree, item);
    AddChildToTree(body.get(), tree, item);
    tree.Expand(item);
}

Cfunction_literalAS3::Cfunction_literalAS3() { kind = SK_FUNCTION_LITERAL_AS3; }

// The statements belong to the literal expression, so they are counted through it. The result is 0
// while literal is unset or when it has no body.
int Cfunction_literalAS3::GetBodyStatementCount() const {
    return literal && literal->body ? literal->body->GetCount() : 0;
}
