/*
 * Builds the nodes of the script's expression tree and lists them in a tree view. A constructor
 * moves its operands into the node and records the source line; kind, caption and, where known,
 * literalType are set there or in a derived constructor. Base constructors run first, so a derived
 * class keeps what it doesn't overwrite, and several classes share one kind. Code that switches on
 * kind must then look at the operator code or ask a query method to tell them apart. AddToTree
 * inserts an item for the node and passes that item on as the parent for its children, so the view
 * mirrors the nesting.
 */
#include "script/tree/Expressions.h"

#include "script/compiler/Tokens.h"

namespace {

// The label gets an item of its own and the child goes beneath it, one level deeper than with a
// direct AddChildToTree call. The label is inserted even when the child is null.
void AddLabelled(ScriptTreeView& tree, int parent, const char* label, const Cjs_element* child) {
    int item = tree.InsertItem(label, parent);
    AddChildToTree(child, tree, item);
}

// The caption with two labelled children under it.
void AddPair(ScriptTreeView& tree, int parent, const char* caption, const char* label1, const Cjs_element* child1,
             const char* label2, const Cjs_element* child2) {
    int item = tree.InsertItem(caption, parent);
    AddLabelled(tree, item, label1, child1);
    AddLabelled(tree, item, label2, child2);
}

// Returns string literals, which last for the whole run, so the pointer can be kept as a node's
// caption. Operator codes outside the list get the general word.
const char* RelationalCaption(int op) {
    switch (op) {
    case '<': return "<";
    case '>': return ">";
    case tok::LessEqual: return "<=";
    case tok::GreaterEqual: return ">=";
    case tok::InstanceOf: return "instanceof";
    default: return "relational";
    }
}

}  // namespace

// ---- Operators ----------------------------------------------------------

Cexpr_binary::Cexpr_binary(int line, int op, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right)
    : op(op), left(std::move(left)), right(std::move(right)) {
    // The parameter hides the field of the same name, hence the explicit this.
    this->line = line;
}

// Binary classes that don't override this differ in the view just by their caption; the operands
// appear in source order.
void Cexpr_binary::AddToTree(ScriptTreeView& tree, int parent) const {
    AddPair(tree, parent, caption, "expression 1", left.get(), "expression 2", right.get());
}

Cexpr_comma::Cexpr_comma(int line, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right)
    : Cexpr_binary(line, ',', std::move(left), std::move(right)) {
    kind = EK_COMMA;
    caption = "comma";
}

Cexpr_logical_and::Cexpr_logical_and(int line, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_binary(line, tok::AndAnd, std::move(l), std::move(r)) {
    kind = EK_LOGICAL;
    caption = "logical and";
    // The test reads the fields left and right because l and r were emptied by the move into the
    // base. The result is Boolean only when both sides are: (a < b) && true qualifies, while x &&
    // true keeps 0 when x is an identifier.
    literalType = left && right && left->literalType == VT_BOOLEAN && right->literalType == VT_BOOLEAN ? VT_BOOLEAN : 0;
}

Cexpr_logical_or::Cexpr_logical_or(int line, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_binary(line, tok::OrOr, std::move(l), std::move(r)) {
    kind = EK_LOGICAL;
    caption = "logical or";
    // Same rule as for logical and: one side without a Boolean literalType, or a missing side,
    // leaves the type at 0.
    literalType = left && right && left->literalType == VT_BOOLEAN && right->literalType == VT_BOOLEAN ? VT_BOOLEAN : 0;
}

// The derived classes hand in both the operator code and the caption text, so this is the one
// place where EK_BITWISE is set.
Cexpr_bitwise::Cexpr_bitwise(int line, int op, const char* text, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_binary(line, op, std::move(l), std::move(r)) {
    kind = EK_BITWISE;
    caption = text;
}

Cexpr_bitwise_and::Cexpr_bitwise_and(int line, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_bitwise(line, '&', "bitwise and", std::move(l), std::move(r)) {}
Cexpr_bitwise_or::Cexpr_bitwise_or(int line, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_bitwise(line, '|', "bitwise or", std::move(l), std::move(r)) {}
Cexpr_bitwise_xor::Cexpr_bitwise_xor(int line, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_bitwise(line, '^', "bitwise xor", std::move(l), std::move(r)) {}

Cexpr_equality::Cexpr_equality(int line, int op, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_binary(line, op, std::move(l), std::move(r)) {
    // The strict and negated forms keep this kind. Evaluation handles all four in one case and
    // asks IsNonEquality whether to flip the answer.
    kind = EK_EQUALITY;
    // A comparison yields a Boolean whatever its operands are, so their types aren't consulted
    // here.
    literalType = VT_BOOLEAN;
    caption = "==";
}
Cexpr_strictequality::Cexpr_strictequality(int line, int op, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_equality(line, op, std::move(l), std::move(r)) {
    caption = "===";
}
Cexpr_nonequality::Cexpr_nonequality(int line, int op, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_equality(line, op, std::move(l), std::move(r)) {
    caption = "!=";
}
Cexpr_strictnonequality::Cexpr_strictnonequality(int line, int op, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_nonequality(line, op, std::move(l), std::move(r)) {
    // The third caption this node receives: the constructors run from the base outwards and set
    // ==, then !=, then !==.
    caption = "!==";
}

Cexpr_relational::Cexpr_relational(int line, int op, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_binary(line, op, std::move(l), std::move(r)) {
    kind = EK_RELATIONAL;
    literalType = VT_BOOLEAN;
    // The one class serves <, >, <=, >= and instanceof, so the caption has to be derived from the
    // operator code.
    caption = RelationalCaption(op);
}

// Compares the operator code itself, so it is 0 for <= and for plain >.
int Cexpr_relational::IsGreaterOrEqual() const { return op == tok::GreaterEqual; }

Cexpr_shift::Cexpr_shift(int line, int op, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_binary(line, op, std::move(l), std::move(r)) {
    kind = EK_SHIFT;
    // The caption is the same for every shift operator; the direction is held in op alone.
    caption = "shift";
}

Cexpr_multiplicative::Cexpr_multiplicative(int line, int op, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_binary(line, op, std::move(l), std::move(r)) {
    // Divide and modulo inherit this kind. Evaluation separates the three by op, treating whatever
    // is neither * nor / as modulo, so op must agree with the class that was built.
    kind = EK_MULTIPLICATIVE;
    caption = "multiply";
}
Cexpr_divide::Cexpr_divide(int line, int op, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_multiplicative(line, op, std::move(l), std::move(r)) {
    caption = "divide";
}

// Recognises exactly the expression 180 / Math.PI, the factor that turns radians into degrees. The
// match is on source text, so 360 / Math.PI gives 0, and so does math.pi, although evaluation
// accepts that spelling.
int Cexpr_divide::IsDegreesPerRadian() const {
    if (!left || !right || !right->IsObjectProperty()) return 0;
    std::string number, object, member;
    left->GetSourceText(number);
    // Both tests are needed: the node must be an integer literal and its text must be 180, so a
    // float written 180.0 doesn't match.
    if (!left->IsInteger() || number != "180") return 0;
    Cexpr* objectPart = right->GetObjectPart();
    Cexpr* memberPart = right->GetMemberPart();
    // The parts are checked for null before their text is read, and the object must be a plain
    // name, so a longer path such as a.Math.PI fails here.
    if (!objectPart || !memberPart || !objectPart->IsIdentifier()) return 0;
    objectPart->GetSourceText(object);
    memberPart->GetSourceText(member);
    return object == "Math" && member == "PI";
}

Cexpr_modulo::Cexpr_modulo(int line, int op, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_multiplicative(line, op, std::move(l), std::move(r)) {
    caption = "modulo";
}

Cexpr_additive::Cexpr_additive(int line, int op, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_binary(line, op, std::move(l), std::move(r)) {
    // Subtraction keeps this kind. Evaluation adds for + and subtracts for any other code, so op
    // is what decides the result.
    kind = EK_ADDITIVE;
    caption = "add";
}
Cexpr_subtractive::Cexpr_subtractive(int line, int op, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r)
    : Cexpr_additive(line, op, std::move(l), std::move(r)) {
    caption = "subtract";
}

// One class covers plain and compound assignment; op tells which, and the target is kept as an
// expression so that it can be both read and stored to.
Cexpr_assignment::Cexpr_assignment(int line, int op, std::unique_ptr<Cexpr> target, std::unique_ptr<Cexpr> value)
    : op(op), target(std::move(target)), value(std::move(value)) {
    this->line = line;
    kind = EK_ASSIGNMENT;
    caption = "set variable";
}

void Cexpr_assignment::AddToTree(ScriptTreeView& tree, int parent) const {
    // This text remains for operator codes not listed below. The node's own caption isn't used in
    // this view.
    const char* text = "assignment unknown";
    switch (op) {
    case '=': text = "="; break;
    case tok::StarAssign: text = "*="; break;
    case tok::SlashAssign: text = "/="; break;
    case tok::PlusAssign: text = "+="; break;
    case tok::MinusAssign: text = "-="; break;
    default: break;
    }
    int item = tree.InsertItem(text, parent);
    AddLabelled(tree, item, "variable", target.get());
    AddLabelled(tree, item, "value", value.get());
    tree.Expand(item);
}

// Takes ownership of the condition and both branches. No literalType is set, even when the two
// branches agree.
Cexpr_quest_colon::Cexpr_quest_colon(int line, std::unique_ptr<Cexpr> condition, std::unique_ptr<Cexpr> thenValue,
                                     std::unique_ptr<Cexpr> elseValue)
    : condition(std::move(condition)), thenValue(std::move(thenValue)), elseValue(std::move(elseValue)) {
    this->line = line;
    kind = EK_QUEST_COLON;
    caption = "quest colon";
}

void Cexpr_quest_colon::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    // The numbered labels follow source order: in a ? b : c, expression 1 is a, 2 is b and 3 is c.
    AddLabelled(tree, item, "expression 1", condition.get());
    AddLabelled(tree, item, "expression 2", thenValue.get());
    AddLabelled(tree, item, "expression 3", elseValue.get());
    tree.Expand(item);
}

// literalType isn't set here; what the operator yields is answered from op by IsBooleanValued and
// GetStaticType.
Cexpr_unary::Cexpr_unary(int line, int op, std::unique_ptr<Cexpr> operand) : op(op), operand(std::move(operand)) {
    this->line = line;
    kind = EK_UNARY;
    caption = "unary";
}

int Cexpr_unary::IsBooleanValued() const {
    // Only ! and typeof are answered as already converted; the numeric
    // operators yield numbers.
    return op == '!' || op == tok::Typeof;
}

// For an operator not listed, such as delete, out keeps what the caller put in it, so the caller
// must start with a suitable value.
void Cexpr_unary::GetStaticType(std::string& out) const {
    switch (op) {
    case tok::PlusPlus:
    case tok::MinusMinus: out = "int"; break;
    case '-':
    case '+': out = "Number"; break;
    case '!': out = "Boolean"; break;
    case tok::Typeof: out = "String"; break;
    default: break;
    }
}

// The operator text replaces the caption, and the operand hangs directly under it without a label.
void Cexpr_unary::AddToTree(ScriptTreeView& tree, int parent) const {
    const char* text = "unary";
    switch (op) {
    case tok::Typeof: text = "type of"; break;
    case tok::Delete: text = "delete"; break;
    case tok::PlusPlus: text = "++ unary"; break;
    case tok::MinusMinus: text = "- - unary"; break;
    case '-': text = "-"; break;
    case '+': text = "+"; break;
    case '!': text = "!"; break;
    default: break;
    }
    int item = tree.InsertItem(text, parent);
    AddChildToTree(operand.get(), tree, item);
}

Cexpr_postfix::Cexpr_postfix(int line, int op, std::unique_ptr<Cexpr> operand) : op(op), operand(std::move(operand)) {
    this->line = line;
    kind = EK_POSTFIX;
    caption = "postfix";
}

// Both steps report int, as the prefix forms do. With another operator code out is left unchanged.
void Cexpr_postfix::GetStaticType(std::string& out) const {
    if (op == tok::PlusPlus || op == tok::MinusMinus) out = "int";
}

void Cexpr_postfix::AddToTree(ScriptTreeView& tree, int parent) const {
    const char* text = op == tok::PlusPlus ? "++ postfix" : op == tok::MinusMinus ? "- - postfix" : "unary";
    int item = tree.InsertItem(text, parent);
    AddChildToTree(operand.get(), tree, item);
}

// The value becomes the left operand and the type the right one, so the inherited view lists them
// as expression 1 and expression 2.
Cexpr_is::Cexpr_is(int line, std::unique_ptr<Cexpr> value, std::unique_ptr<Cexpr> type)
    : Cexpr_binary(line, tok::Is, std::move(value), std::move(type)) {
    kind = EK_IS;
    caption = "is";
}

Cexpr_as::Cexpr_as(int line, std::unique_ptr<Cexpr> value, std::unique_ptr<Cexpr> type)
    : Cexpr_binary(line, tok::As, std::move(value), std::move(type)) {
    kind = EK_AS;
    caption = "as";
}

// The static type is the name on the right: x as Foo gives Foo. If the right side is missing or
// isn't a plain identifier, out is left unchanged.
void Cexpr_as::GetStaticType(std::string& out) const {
    if (right && right->IsIdentifier()) right->GetSourceText(out);
}

// The value looked for is the left operand and the object searched is the right one.
Cexpr_in::Cexpr_in(int line, std::unique_ptr<Cexpr> value, std::unique_ptr<Cexpr> object)
    : Cexpr_binary(line, tok::In, std::move(value), std::move(object)) {
    kind = EK_IN;
    caption = "in";
}

// ---- Literals and names -------------------------------------------------

namespace {
// Fills in nodes that have neither operands nor token text. It is a template so that it can set
// the fields on each concrete class directly.
template <class T>
void InitSimple(T& node, int line, int kind, int literalType, const char* caption) {
    node.line = line;
    node.kind = kind;
    node.literalType = literalType;
    node.caption = caption;
}
}  // namespace

// A literalType of 0 marks a node without a literal type; this and undefined both pass it.
Cexpr_this::Cexpr_this(int line) { InitSimple(*this, line, EK_THIS, 0, "this"); }
Cexpr_null::Cexpr_null(int line) { InitSimple(*this, line, EK_NULL, VT_NULL, "null"); }
Cexpr_undefined::Cexpr_undefined(int line) { InitSimple(*this, line, EK_UNDEFINED, 0, "undefined"); }
Cexpr_true::Cexpr_true(int line) { InitSimple(*this, line, EK_TRUE, VT_BOOLEAN, "true"); }
Cexpr_false::Cexpr_false(int line) { InitSimple(*this, line, EK_FALSE, VT_BOOLEAN, "false"); }
Cexpr_nan::Cexpr_nan(int line) { InitSimple(*this, line, EK_NAN, VT_NAN, "NaN"); }
Cexpr_infinity::Cexpr_infinity(int line) { InitSimple(*this, line, EK_INFINITY, VT_INFINITY, "Infinity"); }

// Kind, caption and literalType are left to the derived constructors, which run after this one.
Cexpr_literal::Cexpr_literal(int line, const CTokenValue& value) { this->line = line, this->value.CopyValue(value); }

// The caption names the sort of literal, and the value inserts itself beneath it.
void Cexpr_literal::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    value.InsertIntoTree(tree, item);
    tree.Expand(item);
}

Cexpr_float::Cexpr_float(int line, const CTokenValue& v) : Cexpr_literal(line, v) {
    kind = EK_FLOAT;
    literalType = VT_FLOAT;
    caption = "float";
}
// The test looks at the caller's token, but the node's own copy is rewritten: a character token A
// is stored as the text 65. Going through unsigned char keeps bytes above 127 positive, so byte
// 0xE9 becomes 233 and not -23. Longer character tokens keep their text.
Cexpr_integer::Cexpr_integer(int line, const CTokenValue& v) : Cexpr_literal(line, v) {
    // A character constant stands for its character's code.
    if (v.m_ValueType == VT_CHAR && v.m_Text.size() == 1)
        value.m_Text = std::to_string(static_cast<unsigned char>(v.m_Text[0]));
    kind = EK_INTEGER;
    literalType = VT_INTEGER;
    caption = "integer";
}
// Adds nothing of its own: kind, literalType and caption are those of an integer.
Cexpr_hex::Cexpr_hex(int line, const CTokenValue& v) : Cexpr_integer(line, v) {}
Cexpr_string::Cexpr_string(int line, const CTokenValue& v) : Cexpr_literal(line, v) {
    kind = EK_STRING;
    literalType = VT_STRING;
    caption = "string";
}
Cexpr_xml::Cexpr_xml(int line, const CTokenValue& v) : Cexpr_literal(line, v) {
    kind = EK_XML;
    literalType = VT_XML;
    caption = "xml string";
}

// Pattern and flags arrive as separate tokens and stay separate. The parameters hide the fields,
// so each copy needs the explicit this.
Cexpr_regexp::Cexpr_regexp(int line, const CTokenValue& pattern, const CTokenValue& flags) {
    this->line = line;
    this->pattern.CopyValue(pattern);
    this->flags.CopyValue(flags);
    kind = EK_REGEXP;
    literalType = VT_BUILTIN;
    caption = "regexp expression";
}

void Cexpr_regexp::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    // Pattern and flags are inserted without labels, so their order is what tells them apart in
    // the view.
    pattern.InsertIntoTree(tree, item);
    flags.InsertIntoTree(tree, item);
    tree.Expand(item);
}

// Takes the text out of the token, so the caller mustn't rely on v.m_Text afterwards. The other
// two constructors delegate here.
Cexpr_identifier::Cexpr_identifier(int line, CTokenValue&& v) {
    this->line = line;
    value.m_Text = std::move(v.m_Text);
    value.m_ValueType = v.m_ValueType;
    kind = EK_IDENTIFIER;
    caption = "identifier expression";
}

// Builds a temporary token to be moved from, which leaves the caller's own token intact.
Cexpr_identifier::Cexpr_identifier(int line, const CTokenValue& v)
    : Cexpr_identifier(line, CTokenValue(v.m_ValueType, v.m_Text)) {}

// For a bare name without a token; the value type is then VT_STRING.
Cexpr_identifier::Cexpr_identifier(int line, std::string name)
    : Cexpr_identifier(line, CTokenValue(VT_STRING, std::move(name))) {}

// The match is exact and case-sensitive: _alpha gives 1, while _Alpha and alpha give 0. Because of
// the test on the first character, a name added to the list without a leading underscore would
// never be found.
int Cexpr_identifier::IsPropertyName() const {
    static const char* const kProperties[] = {
        "_x", "_y", "_xscale", "_yscale", "_currentframe", "_totalframes", "_alpha", "_visible",
        "_width", "_height", "_rotation", "_target", "_framesloaded", "_name", "_droptarget", "_url",
        "_highquality", "_focusrect", "_soundbuftime", "_quality", "_xmouse", "_ymouse"};
    if (value.m_Text.empty() || value.m_Text[0] != '_') return 0;  // every property name starts so
    for (const char* name : kProperties)
        if (value.m_Text == name) return 1;
    return 0;
}

// Appends to what is already there, so repeated calls accumulate. Mutable() is reached only when
// there is something to add, so an empty list leaves its store untouched. The two lists aren't
// checked for equal length.
void Cexpr_identifier::SetTypeArguments(const std::vector<std::string>& names, const std::vector<std::string>& packages) {
    if (!names.empty()) typeArgs.Mutable().insert(typeArgs.Mutable().end(), names.begin(), names.end());
    if (!packages.empty())
        typeArgPackages.Mutable().insert(typeArgPackages.Mutable().end(), packages.begin(), packages.end());
}

// Appends as well: entries already in the caller's vectors stay in front.
void Cexpr_identifier::GetTypeArguments(std::vector<std::string>& names, std::vector<std::string>& packages) const {
    names.insert(names.end(), typeArgs.begin(), typeArgs.end());
    packages.insert(packages.end(), typeArgPackages.begin(), typeArgPackages.end());
}

// Shows the name itself in place of the caption.
void Cexpr_identifier::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(value.m_Text, parent);
    tree.Expand(item);
}

Cexpr_array_initializer::Cexpr_array_initializer(int line, std::unique_ptr<Citems> items) : items(std::move(items)) {
    this->line = line;
    kind = EK_ARRAY_INITIALIZER;
    literalType = VT_ARRAY;
    caption = "array initializer expression";
}

void Cexpr_array_initializer::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    // A missing list leaves the heading without children.
    if (items) items->AddToTree(tree, item);
}

Cexpr_pair::Cexpr_pair(int line, std::string name, std::unique_ptr<Cexpr> value)
    : name(std::move(name)), value(std::move(value)) {
    this->line = line;
    // Cexpr_comma has the same kind, so the kind alone doesn't show whether a node is a name with
    // its value or a comma operator.
    kind = EK_COMMA;
    caption = "pair";
}

void Cexpr_pair::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    // The name is plain text and not an expression, so it is inserted directly, while the value
    // goes under a label.
    tree.InsertItem(name, item);
    AddLabelled(tree, item, "expression", value.get());
}

// Takes over the item list, which may be null; the literalType is what sets it apart from an array
// initializer for code that asks about types.
Cexpr_object_initializer::Cexpr_object_initializer(int line, std::unique_ptr<Citems> items) : items(std::move(items)) {
    this->line = line;
    kind = EK_OBJECT_INITIALIZER;
    literalType = VT_OBJECT;
    caption = "object initializer expression";
}

void Cexpr_object_initializer::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    if (items) items->AddToTree(tree, item);
}

// Sets no parameters, body or as3Function; the methods below test each of them for null before
// use.
Cexpr_literalfunction::Cexpr_literalfunction(int line) {
    this->line = line;
    kind = EK_LITERAL_FUNCTION;
    caption = "literal function";
}

// Does nothing while as3Function is null, so the mark takes effect only if that function is
// attached first.
void Cexpr_literalfunction::MarkFunctionLiteralArgument() {
    if (as3Function) as3Function->passedAsArgument = 1;
}

// Like the argument mark, the name is lost if as3Function isn't attached yet.
void Cexpr_literalfunction::SetLiteralFunctionName(const std::string& rootName) {
    if (as3Function) as3Function->rootObjectName = rootName;
}

void Cexpr_literalfunction::AddToTree(ScriptTreeView& tree, int parent) const {
    // The item carries the function's name, not the caption. Parameters come first and the body's
    // statements follow on the same level, with no item for the body itself.
    int item = tree.InsertItem(name, parent);
    if (parameters) parameters->AddToTree(tree, item);
    if (body)
        for (const Cstmt* statement : body->items) AddChildToTree(statement, tree, item);
    tree.Expand(item);
}

// ---- Member access ------------------------------------------------------

Cexpr_member::Cexpr_member(int line, std::unique_ptr<Cexpr> object, std::unique_ptr<Cexpr> member)
    : object(std::move(object)), member(std::move(member)) {
    // Kind and caption are left to the derived classes, which also decide what the second operand
    // means.
    this->line = line;
}

// Walks down the object side and ignores the member: for a.b.c the question passes from the outer
// node to a.b and then to a. Without an object, out is unchanged.
void Cexpr_member::GetRootName(std::string& out) const {
    if (object) object->GetRootName(out);
}

Cexpr_object_property::Cexpr_object_property(int line, std::unique_ptr<Cexpr> o, std::unique_ptr<Cexpr> m)
    : Cexpr_member(line, std::move(o), std::move(m)) {
    kind = EK_OBJECT_PROPERTY;
    caption = "object property";
}

// Recognises the spelling Number.NaN by exact text, with Number as a plain identifier. The bare
// word NaN has its own node class, Cexpr_nan.
int Cexpr_object_property::IsNaN() const {
    if (!object || !member || !object->IsIdentifier()) return 0;
    std::string objectText, memberText;
    object->GetSourceText(objectText);
    member->GetSourceText(memberText);
    return objectText == "Number" && memberText == "NaN";
}

// Works recursively: for a.b.c the object supplies a.b and the member c is added after a dot. The
// result replaces the contents of out, and the dot stays when a part is missing, so a null object
// gives .c.
void Cexpr_object_property::GetSourceText(std::string& out) const {
    std::string objectText, memberText;
    if (object) object->GetSourceText(objectText);
    if (member) member->GetSourceText(memberText);
    out = objectText + "." + memberText;
}

void Cexpr_object_property::AddToTree(ScriptTreeView& tree, int parent) const {
    AddPair(tree, parent, caption, "target", object.get(), "property", member.get());
}

// The index expression is kept in the base class's member field, so code reading member here gets
// the index and not a property name.
Cexpr_object_array::Cexpr_object_array(int line, std::unique_ptr<Cexpr> o, std::unique_ptr<Cexpr> index)
    : Cexpr_member(line, std::move(o), std::move(index)) {
    kind = EK_OBJECT_ARRAY;
    caption = "object array";
}

void Cexpr_object_array::AddToTree(ScriptTreeView& tree, int parent) const {
    AddPair(tree, parent, caption, "expression 1", object.get(), "expression 2", member.get());
}

// The variable expression likewise goes into the member field, and its target into object.
Cexpr_object_variable::Cexpr_object_variable(int line, std::unique_ptr<Cexpr> target, std::unique_ptr<Cexpr> variable)
    : Cexpr_member(line, std::move(target), std::move(variable)) {
    kind = EK_OBJECT_VARIABLE;
    caption = "object variable";
}

void Cexpr_object_variable::AddToTree(ScriptTreeView& tree, int parent) const {
    AddPair(tree, parent, caption, "target", object.get(), "variable", member.get());
}

// Has a kind of its own, so code that looks for EK_OBJECT_PROPERTY won't match it.
Cexpr_object_property_XML::Cexpr_object_property_XML(int line, std::unique_ptr<Cexpr> o, std::unique_ptr<Cexpr> m)
    : Cexpr_member(line, std::move(o), std::move(m)) {
    kind = EK_OBJECT_PROPERTY_XML;
    caption = "object property XML";
}

void Cexpr_object_property_XML::AddToTree(ScriptTreeView& tree, int parent) const {
    AddPair(tree, parent, caption, "target", object.get(), "property", member.get());
}

// Keeps the base's kind and caption, so neither field distinguishes it from the property form; the
// index is listed under the label property.
Cexpr_object_array_XML::Cexpr_object_array_XML(int line, std::unique_ptr<Cexpr> o, std::unique_ptr<Cexpr> index)
    : Cexpr_object_property_XML(line, std::move(o), std::move(index)) {}
Cexpr_object_array_XML2::Cexpr_object_array_XML2(int line, std::unique_ptr<Cexpr> o, std::unique_ptr<Cexpr> index)
    : Cexpr_object_property_XML(line, std::move(o), std::move(index)) {}

// ---- Calls --------------------------------------------------------------

Cexpr_call::Cexpr_call(int line, std::unique_ptr<Cexpr> callee, std::unique_ptr<Citems> arguments)
    : callee(std::move(callee)), arguments(std::move(arguments)) {
    this->line = line;
    kind = EK_CALL;
    caption = "call";
}

// Passes the question through to the callee, so in a.b().c the search goes from the member to the
// call, then to a.b and on to a. Arguments play no part.
void Cexpr_call::GetRootName(std::string& out) const {
    if (callee) callee->GetRootName(out);
}

void Cexpr_call::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    // The callee is inserted first and the arguments join it on the same level.
    AddChildToTree(callee.get(), tree, item);
    if (arguments) arguments->AddToTree(tree, item);
    tree.Expand(item);
}

CUserDefinedCall::CUserDefinedCall(CJSCompiler* compiler, int line, std::unique_ptr<Cexpr> callee,
                                   std::unique_ptr<Citems> arguments)
    : Cexpr_call(line, std::move(callee), std::move(arguments)), compiler(compiler) {
    // Replaces the EK_CALL set by the base constructor, so code handling calls by kind must cover
    // both. The caption remains call.
    kind = EK_USER_CALL;
}

// Gives text only for a call by plain name: f(1) yields f, without the arguments. For a callee
// such as a.f, out is left unchanged.
void CUserDefinedCall::GetSourceText(std::string& out) const {
    if (callee && callee->IsIdentifier()) callee->GetSourceText(out);
}

// ---- Construction -------------------------------------------------------

Cexpr_new::Cexpr_new(int line, std::unique_ptr<Cexpr> classExpr, std::unique_ptr<Citems> arguments)
    : classExpr(std::move(classExpr)), arguments(std::move(arguments)) {
    this->line = line;
    kind = EK_NEW;
    caption = "new";
}

// Always writes an answer, unlike the other GetStaticType methods here: new Foo() gives Foo, while
// a class reached through a path or any other expression gives *.
void Cexpr_new::GetStaticType(std::string& out) const {
    if (classExpr && classExpr->IsIdentifier())
        classExpr->GetSourceText(out);
    else
        out = "*";
}

void Cexpr_new::AddToTree(ScriptTreeView& tree, int parent) const {
    int item = tree.InsertItem(caption, parent);
    AddLabelled(tree, item, "expression 1", classExpr.get());
    // The args item is inserted even when there are no arguments, so the layout of a new
    // expression stays the same.
    int args = tree.InsertItem("args", item);
    if (arguments) arguments->AddToTree(tree, args);
}

// The kind remains EK_NEW, as in the other variants below, so code switching on kind treats them
// alike. The package is kept apart from the class expression.
Cexpr_newFunction::Cexpr_newFunction(int line, std::unique_ptr<Cexpr> c, std::unique_ptr<Citems> a, std::string package)
    : Cexpr_new(line, std::move(c), std::move(a)) {
    this->package = std::move(package);
    caption = "newFunction";
}
Cexpr_newIntrinsicClass::Cexpr_newIntrinsicClass(int line, std::unique_ptr<Cexpr> c, std::unique_ptr<Citems> a,
                                                 std::string package)
    : Cexpr_new(line, std::move(c), std::move(a)) {
    this->package = std::move(package);
    caption = "newIntrinsicClass";
}
Cexpr_newObjectProperty::Cexpr_newObjectProperty(int line, std::unique_ptr<Cexpr> c, std::unique_ptr<Citems> a)
    : Cexpr_new(line, std::move(c), std::move(a)) {
    caption = "newObjectProperty";
}
Cexpr_newObjectArray::Cexpr_newObjectArray(int line, std::unique_ptr<Cexpr> c, std::unique_ptr<Citems> a)
    : Cexpr_new(line, std::move(c), std::move(a)) {
    caption = "newObjectProperty";
}
