// The operator levels of the expression parser, from the comma operator down
// to the postfix operators.
#include "script/compiler/ClassHolder.h"
#include "script/compiler/JSCompiler.h"
#include "script/compiler/ParserSupport.h"
#include "script/compiler/ScriptDocument.h"
#include "script/compiler/Tokens.h"
#include "script/tree/Expressions.h"
#include "resource.h"

namespace {

// The binary operator levels, loosest first. `as`, `in` and `is` take one
// operator each: a second one is left to the caller.
enum BinaryLevel : int {
    // The order is the precedence: ParseBinaryExpression compares these values as numbers and
    // parses a right operand from level + 1. They run from 0 for || to 12 for the multiplicative
    // operators, so moving or inserting an entry changes how expressions group.
    kLogicalOr, kLogicalAnd, kBitwiseOr, kBitwiseXor, kBitwiseAnd, kAs, kIn, kEquality, kIs, kRelational,
    kShift, kAdditive, kMultiplicative,
};

// These three levels also have their own functions for the right operand and don't count as chains
// in the depth check.
bool TakesOneOperator(int level) { return level == kAs || level == kIn || level == kIs; }

// The message when a loop level's right operand is missing.
unsigned MissingRightOperand(int level) {
    // The levels without a message of their own share the one ParseCommaExpression uses for its
    // missing operand.
    switch (level) {
    case kLogicalOr: return 2206;
    case kLogicalAnd: return 2207;
    case kBitwiseOr: return 2208;
    case kBitwiseXor: return 2209;
    default: return 2190;
    }
}

// The node of a loop level's operator.
std::unique_ptr<Cexpr> MakeBinary(int level, int line, int op, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r) {
    // Takes over both operands. The levels as, in and is must not come here: they have no case, so
    // the default branch would build a multiplicative node from them.
    switch (level) {
    case kLogicalOr: return std::make_unique<Cexpr_logical_or>(line, std::move(l), std::move(r));
    case kLogicalAnd: return std::make_unique<Cexpr_logical_and>(line, std::move(l), std::move(r));
    case kBitwiseOr: return std::make_unique<Cexpr_bitwise_or>(line, std::move(l), std::move(r));
    case kBitwiseXor: return std::make_unique<Cexpr_bitwise_xor>(line, std::move(l), std::move(r));
    case kBitwiseAnd: return std::make_unique<Cexpr_bitwise_and>(line, std::move(l), std::move(r));
    case kEquality:
        switch (op) {
        case tok::Equal: return std::make_unique<Cexpr_equality>(line, op, std::move(l), std::move(r));
        case tok::NotEqual: return std::make_unique<Cexpr_nonequality>(line, op, std::move(l), std::move(r));
        case tok::StrictEqual: return std::make_unique<Cexpr_strictequality>(line, op, std::move(l), std::move(r));
        default: return std::make_unique<Cexpr_strictnonequality>(line, op, std::move(l), std::move(r));
        }
    case kRelational:
        // "instanceof" arrives as the word it is.
        return std::make_unique<Cexpr_relational>(line, op == tok::Identifier ? int(tok::InstanceOf) : op,
                                                  std::move(l), std::move(r));
    case kShift: return std::make_unique<Cexpr_shift>(line, op, std::move(l), std::move(r));
    case kAdditive:
        if (op == '+') return std::make_unique<Cexpr_additive>(line, op, std::move(l), std::move(r));
        return std::make_unique<Cexpr_subtractive>(line, op, std::move(l), std::move(r));
    default:
        if (op == '*') return std::make_unique<Cexpr_multiplicative>(line, op, std::move(l), std::move(r));
        if (op == '/') return std::make_unique<Cexpr_divide>(line, op, std::move(l), std::move(r));
        return std::make_unique<Cexpr_modulo>(line, op, std::move(l), std::move(r));
    }
}

// The range test relies on the token values from StarAssign to ShiftLeftAssign being consecutive
// assignment operators. The two right-shift assignments are tested by themselves, and a token
// added inside the range would become an assignment operator too.
bool IsAssignmentOperator(int token) {
    return token == '=' || (token >= tok::StarAssign && token <= tok::ShiftLeftAssign) ||
           token == tok::ShiftRightAssign || token == tok::ShiftRightUnsignedAssign;
}

}  // namespace

// Groups to the left: "a, b, c" becomes ((a, b), c). If there is no first operand it returns null
// without a message of its own, which leaves it to the caller to report what it expected.
std::unique_ptr<Cexpr> CJSCompiler::ParseCommaExpression(CStreamString& stream) {
    auto left = ParseAssignmentExpression(stream);
    if (!left) return nullptr;
    ChainGuard chain(*this);
    while (PeekToken(stream) == ',') {
        // The loop doesn't recurse, but every comma makes the tree one level deeper on the left,
        // so each link is counted against the depth limit.
        if (!chain.Extend()) return nullptr;
        // The operator's line, read while it is still the look-ahead token; NextToken moves past
        // it.
        const int line = m_LookAheadLine;
        NextToken(stream);
        auto right = ParseAssignmentExpression(stream);
        if (!right) {
            ReportError(2190);
            return nullptr;
        }
        left = std::make_unique<Cexpr_comma>(line, std::move(left), std::move(right));
    }
    return left;
}

// Groups to the right by calling itself for the value: "a = b = c" becomes a = (b = c). Besides
// building the node it records in ActionScript 3 what the assignment tells about the target.
std::unique_ptr<Cexpr> CJSCompiler::ParseAssignmentExpression(CStreamString& stream) {
    // Nested expressions come back through here, so this guard bounds the recursion. It tests
    // false when the limit is reached.
    DepthGuard depth(*this);
    if (!depth) return nullptr;
    auto target = ParseConditionalExpression(stream);
    // Something that can't be assigned to is returned as it is, with any operator after it still
    // unread for the caller.
    if (!target || !IsPrimaryExpression(target.get())) return target;
    int op = PeekToken(stream);
    if (!IsAssignmentOperator(op)) return target;
    CTokenValue token;
    int line;
    NextToken(stream, token, line);
    auto value = ParseAssignmentExpression(stream);
    if (!value) {
        ReportError(IDS_EXPECT_ASSIGNMENT);
        return nullptr;
    }
    const bool as3 = stream.IsAS3Target();
    CSymbolHolder* holder = stream.GetClassHolder();
    // Only a plain name can stand for a variable record. Property targets such as a.b are dealt
    // with by the two steps below.
    if (as3 && holder && target->IsIdentifier()) {
        bool failed = false;
        RecordAssignment(stream, *target, *value, line, failed);
        if (failed) return nullptr;
    }
    // A function literal assigned to a property gets the target's root name as its own.
    if (as3 && target->IsObjectProperty() && value->IsLiteralFunction()) {
        std::string root;
        target->GetRootName(root);
        value->SetLiteralFunctionName(root);
    }
    if (m_Export && as3 && !m_InWith && target->IsObjectProperty() && holder) {
        // Resolving the root name enrols an imported class on its first use.
        std::string root, package;
        target->GetRootName(root);
        // A variable hides a class of the same name, so the lookup is made only when no variable
        // matches. Its result and the package are not used; the call is made for the enrolment.
        if (!holder->FindVariableInScopes(root, holder->m_pCurrentFunction) && !holder->FindVariable(root, holder->m_pCurrentFunction)) LookUpImportedClass(stream, root, package);
    }
    return std::make_unique<Cexpr_assignment>(line, op, std::move(target), std::move(value));
}

// Keeps the variable records in step with an assignment to a plain name. The value is examined
// first: a class name, a new expression or an XML literal each say something about the type. After
// that an unknown name gets a record and a known untyped one is marked as typed. Only a
// constructor whose type doesn't fit sets failed.
void CJSCompiler::RecordAssignment(CStreamString& stream, Cexpr& target, Cexpr& value, int line, bool& failed) {
    CSymbolHolder* holder = stream.GetClassHolder();
    std::string name;
    target.GetSourceText(name);
    // Null for a name that has no record yet, which is what leads to the new record at the end.
    CFunctionVariable* variable = holder->FindVariableInScopes(name, holder->m_pCurrentFunction);
    std::string declaredType, valueType;
    bool typed = false, coercion = true, xml = false;
    std::string package;
    if (value.IsIdentifier()) {
        std::string valueName;
        value.GetSourceText(valueName);
        // The value is the name of an imported class, as in "x = Sprite". Its package is stored on
        // the value node, and the class name serves as the recorded type.
        if (LookUpImportedClass(stream, valueName, package)) {
            value.SetPackage(package);
            valueType = valueName;
            typed = true;
            declaredType = valueType;
        }
    } else if (value.IsNew()) {
        value.GetStaticType(valueType);
        typed = true;
        std::string targetType;
        target.GetStaticType(targetType);
        // The target's own static type comes first; the type in the variable's record is used only
        // if that is empty.
        if (targetType.empty() && variable) targetType = variable->m_TypeName;
        declaredType = targetType;
        // Equal types on both sides need no conversion, except for "*". A top-level XML is
        // switched back to coercion just below, even where the types are equal.
        if (valueType == targetType && valueType != "*") coercion = false;
        auto* construction = static_cast<Cexpr_new*>(&value);
        if (valueType == "XML" && construction->package.empty()) coercion = true;
        if (!targetType.empty() && valueType != targetType) {
            // The word after new may be a variable holding a class: with "var cls:Class", "new
            // cls()" gives the value type "cls", which is no class name, so the variable's type
            // decides.
            CFunctionVariable* named = holder->FindVariableInScopes(valueType, holder->m_pCurrentFunction);
            // Any one of these conditions accepts the assignment. With a DisplayObject variable
            // and "new Sprite()" the names differ, but the derivation test succeeds, and coercion
            // stays on because the types are not equal.
            bool fits = (named && (named->m_TypeName == targetType || named->m_TypeName == "Class")) || m_InTry ||
                        targetType == "*" || targetType == "Object" || value.IsNewObjectArray() ||
                        (m_Document && m_Document->IsClassDerivedFrom(valueType, targetType));
            // DeferTypeCheck is asked only after all the tests above have failed. If it accepts
            // the pair, nothing is reported here.
            if (!fits && !DeferTypeCheck(valueType, targetType)) {
                ReportError(IDS_CONSTRUCTOR_TYPE_MISMATCH);
                failed = true;
                return;
            }
        }
        if (!targetType.empty() && variable) variable->m_bCoercion = coercion;
    } else if (value.IsXml()) {
        xml = true;
    }
    if (!variable) {
        CFunctionVariable record;
        record.m_Name = name;
        record.m_pOwnerFunction = holder->m_pCurrentFunction;
        record.m_TypeName = declaredType;
        record.m_bTyped = typed;
        record.m_bHasStorage = false;
        record.m_bCoercion = coercion;
        record.m_bXmlInitialiser = xml;
        record.m_nLine = line;
        std::string typePackage;
        // The package is stored only when the type can be found; otherwise the record keeps its
        // default.
        if (LookUpClassPackage(stream, declaredType, typePackage)) record.m_TypePackage = typePackage;
        holder->AddFunctionVariable(std::move(record));
    } else if (!variable->m_bTyped && typed) {
        // Only the typed and XML marks change. The type name of an existing record is left alone,
        // and a record already typed is not touched here.
        variable->m_bTyped = true;
        variable->m_bXmlInitialiser = xml;
    }
}

// Without a question mark the condition is returned as it is, so this level adds no node to simple
// expressions.
std::unique_ptr<Cexpr> CJSCompiler::ParseConditionalExpression(CStreamString& stream) {
    auto condition = ParseLogicalOrExpression(stream);
    if (!condition || PeekToken(stream) != '?') return condition;
    CTokenValue token;
    int line;
    NextToken(stream, token, line);
    std::unique_ptr<Cexpr> thenValue, elseValue;
    {
        // Nested conditionals leave the flag set.
        FlagScope branch(m_ConditionalBranch, 1);
        thenValue = ParseAssignmentExpression(stream);
        if (!thenValue) return ReportError(IDS_EXPECT_ASSIGNMENT), nullptr;
        if (PeekToken(stream) != ':') return ReportError(IDS_EXPECT_COLON), nullptr;
        NextToken(stream);
        // Both branches are full assignment expressions, so "a ? b : c ? d : e" becomes a ? b : (c
        // ? d : e), and a branch may itself assign.
        elseValue = ParseAssignmentExpression(stream);
        if (!elseValue) return ReportError(IDS_EXPECT_ASSIGNMENT), nullptr;
    }
    return std::make_unique<Cexpr_quest_colon>(line, std::move(condition), std::move(thenValue), std::move(elseValue));
}

// The binary operator levels from `lowest` down to the multiplicative one, in
// one loop: an operator binds the operand before it to its level, its right
// operand is parsed from the next tighter level. The tree, the messages and
// the depth checks are those of one function per level (each level's chain
// of operators counts while it lasts).
std::unique_ptr<Cexpr> CJSCompiler::ParseBinaryExpression(CStreamString& stream, int lowest) {
    // For "a + b * c - d", + has level 11, so its right operand is parsed from level 12. That call
    // takes b * c and stops at the minus, whose level 11 is below its lowest. Back here the minus
    // extends the chain, giving (a + (b * c)) - d.
    auto left = ParseUnaryExpression(stream);
    if (!left) return nullptr;
    // The tightest level that can still take an operator: once a level has
    // taken one, the tighter levels are finished.
    int tightest = kMultiplicative;
    // The links of the chain being extended (the operators of one level in
    // a row), taken off the tree depth when a looser level takes over.
    struct Run {
        CJSCompiler& compiler;
        int level = -1;
        int links = 0;
        // Runs on every way out, including the error returns, so the compiler's depth counter
        // always goes back to the value it had before this call's links.
        ~Run() { compiler.m_ChainDepth -= links; }
    } run{*this};
    const bool as3 = stream.IsAS3Target();
    for (;;) {
        const int op = PeekToken(stream);
        int level;
        switch (op) {
        case tok::OrOr: level = kLogicalOr; break;
        case tok::AndAnd: level = kLogicalAnd; break;
        case '|': level = kBitwiseOr; break;
        case '^': level = kBitwiseXor; break;
        case '&': level = kBitwiseAnd; break;
        case tok::As: level = kAs; break;
        case tok::In:
            // In the head of a for loop the word belongs to the loop, as in "for (x in list)", so
            // it stays unread.
            if (stream.m_ForHead) return left;
            level = kIn;
            break;
        case tok::Equal: case tok::NotEqual: case tok::StrictEqual: case tok::StrictNotEqual: level = kEquality; break;
        case tok::Is: level = kIs; break;
        case '<': case '>': case tok::LessEqual: case tok::GreaterEqual: level = kRelational; break;
        case tok::Identifier: {
            // "instanceof" is a word like any other to the lexer; after an
            // operand it can only be the operator (case-blind outside
            // ActionScript 3, like every keyword there).
            const std::string& word = m_LookAheadValue.m_Text;
            // Comparing the length first, 10 letters for "instanceof", spares other words the
            // lower-casing. Any other word after an operand ends the expression and is left to the
            // caller.
            if (word.size() != 10 || !(as3 ? word == "instanceof" : ToLowerAscii(word) == "instanceof")) return left;
            level = kRelational;
            break;
        }
        case tok::ShiftLeft: case tok::ShiftRight: case tok::ShiftRightUnsigned: level = kShift; break;
        case '+': case '-': level = kAdditive; break;
        case '*': case '/': case '%': level = kMultiplicative; break;
        default: return left;
        }
        // An operator looser than lowest belongs to an outer call, which will find it unread. One
        // tighter than the last level taken can't be applied to the finished expression.
        if (level < lowest || level > tightest) return left;
        // In "a + b + c == d" the two plus signs count two links; at the == they are taken off and
        // the new chain starts with one.
        if (level != run.level) {
            m_ChainDepth -= run.links;
            run.links = 0;
            run.level = level;
        }
        if (!TakesOneOperator(level)) {
            ++run.links;
            ++m_ChainDepth;
            if (!CheckTreeDepth()) return nullptr;
        }
        const int line = m_LookAheadLine;
        NextToken(stream);
        switch (level) {
        case kAs: left = ParseAsRight(stream, line, std::move(left)); break;
        case kIn: left = ParseInRight(stream, line, std::move(left)); break;
        case kIs: left = ParseIsRight(stream, line, std::move(left)); break;
        default: {
            // Starting one level tighter keeps operators of the same level out of the right
            // operand, so "a - b - c" groups as (a - b) - c. No binary level lies above the
            // multiplicative one, so its operand is a unary expression.
            auto right = level == kMultiplicative ? ParseUnaryExpression(stream) : ParseBinaryExpression(stream, level + 1);
            if (!right) {
                ReportError(MissingRightOperand(level));
                return nullptr;
            }
            left = MakeBinary(level, line, op, std::move(left), std::move(right));
            break;
        }
        }
        // The functions for as, in and is took over the left operand, so after a failure there is
        // nothing left to return.
        if (!left) return nullptr;
        // In "a is B is C" the first operator has level 8 and lowers the limit to 7, so the second
        // one ends the loop unread. Other levels keep their own value as the limit and may repeat.
        tightest = TakesOneOperator(level) ? level - 1 : level;
    }
}

std::unique_ptr<Cexpr> CJSCompiler::ParseLogicalOrExpression(CStreamString& stream) {
    return ParseBinaryExpression(stream, kLogicalOr);
}

// Parses the right operand from the level just above as, then insists that the result is a plain
// name. An operand that turns out to be a larger expression is refused and not cast.
std::unique_ptr<Cexpr> CJSCompiler::ParseAsRight(CStreamString& stream, int line, std::unique_ptr<Cexpr> value) {
    auto type = ParseBinaryExpression(stream, kIn);
    if (!type) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
    if (!type->IsIdentifier()) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
    std::string name, package;
    type->GetSourceText(name);
    // A class written with its package keeps it.
    if (!type->IsClassReference()) {
        // The result isn't checked: a name whose package can't be found is no error at this point.
        LookUpClassPackage(stream, name, package);
        type->SetPackage(package);
    }
    return std::make_unique<Cexpr_as>(line, std::move(value), std::move(type));
}

// The right side may be a name or a property such as a.b; any other expression is refused. Its
// text is also looked up as a class, so that the node carries a package if it names one.
std::unique_ptr<Cexpr> CJSCompiler::ParseInRight(CStreamString& stream, int line, std::unique_ptr<Cexpr> value) {
    auto object = ParseBinaryExpression(stream, kEquality);
    if (!object) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
    if (!object->IsIdentifier() && !object->IsObjectProperty()) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
    std::string text, package;
    object->GetSourceText(text);
    LookUpClassPackage(stream, text, package);
    object->SetPackage(package);
    return std::make_unique<Cexpr_in>(line, std::move(value), std::move(object));
}

// Reads the type as a primary expression followed by its own loop over calls, indexes and member
// names, since the type may be written with its package or be computed. The loop ends at the first
// token that is none of these three suffixes.
std::unique_ptr<Cexpr> CJSCompiler::ParseIsRight(CStreamString& stream, int line, std::unique_ptr<Cexpr> value) {
    auto type = ParsePrimaryExpression(stream);
    if (!type) {
        if (!m_Error) ReportError(IDS_EXPECT_EXPRESSION);
        return nullptr;
    }
    ChainGuard chain(*this);
    for (;;) {
        int suffix = PeekToken(stream);
        if (suffix != '(' && suffix != '[' && suffix != '.') break;
        if (!chain.Extend()) return nullptr;
        int suffixLine = m_LookAheadLine;
        if (suffix == '(') {
            // Failure is told by the flag and not by the returned list.
            bool failed = false;
            auto arguments = ParseArguments(stream, &failed);
            if (failed) return nullptr;
            PrepareArguments(stream, arguments.get(), false);
            type = RouteCall(stream, suffixLine, type, arguments, true);
            continue;
        }
        NextToken(stream);
        if (suffix == '[') {
            auto index = ParseCommaExpression(stream);
            if (!index) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
            if (PeekToken(stream) != ']') return ReportError(IDS_EXPECT_RIGHT_BRACKET), nullptr;
            NextToken(stream);
            type = std::make_unique<Cexpr_object_array>(suffixLine, std::move(type), std::move(index));
            continue;
        }
        // Reached after the dot has been read. If the conditions don't hold, the "<" goes on to
        // the member name check below.
        if (PeekToken(stream) == '<' && type->IsIdentifier() && m_Document && m_Document->IsSwfVersion10OrLater()) {
            // A vector type with its element type: `x is Vector.<T>`.
            NextToken(stream);
            std::vector<std::string> names, packages;
            if (!ParseTypeArguments(stream, names, packages)) return ReportError(IDS_EXPECT_TYPENAME_TYPES), nullptr;
            type->SetTypeArguments(names, packages);
            type->SetPackage("__AS3__.vec");
            // Returns at once, so a vector type takes no further suffix.
            return std::make_unique<Cexpr_is>(line, std::move(value), std::move(type));
        }
        int nameToken = PeekToken(stream);
        if (!IsNameToken(nameToken, stream.IsAS3Target())) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
        CTokenValue name;
        int nameLine;
        NextToken(stream, name, nameLine);
        if (nameToken != tok::Identifier) GetTokenName(nameToken, name.m_Text);
        // Joins a package and a class, as in "flash.display.Sprite", into one class reference.
        // Where the name so far and this part don't form a class, a property access is built
        // instead.
        if (auto named = QualifiedClassName(stream, *type, name.m_Text, nameLine)) {
            type = std::move(named);
            continue;
        }
        ResolveClassName(stream, *type);
        type = std::make_unique<Cexpr_object_property>(suffixLine, std::move(type),
                                                       std::make_unique<Cexpr_identifier>(nameLine, name.m_Text));
    }
    std::string text, package;
    type->GetSourceText(text);
    // A reference that already carries its package must keep it; looking up the bare name could
    // replace it.
    if (!type->IsClassReference()) {
        LookUpClassPackage(stream, text, package);
        type->SetPackage(package);
    }
    return std::make_unique<Cexpr_is>(line, std::move(value), std::move(type));
}


// Prefix operators nest by recursion: "-!x" becomes -(!x). The depth guard is taken only when an
// operator is present, as only then does the function call itself.
std::unique_ptr<Cexpr> CJSCompiler::ParseUnaryExpression(CStreamString& stream) {
    int op = PeekToken(stream);
    bool prefix = op == tok::Delete || op == tok::Void || op == tok::Typeof || op == tok::PlusPlus ||
                  op == tok::MinusMinus || op == '+' || op == '-' || op == '~' || op == '!';
    if (!prefix) return ParsePostfixExpression(stream);
    DepthGuard depth(*this);
    if (!depth) return nullptr;
    CTokenValue token;
    int line;
    NextToken(stream, token, line);
    auto operand = ParseUnaryExpression(stream);
    if (!operand) {
        // The operand may already have reported its own error, which is kept in place of the
        // general one.
        if (!m_Error) ReportError(IDS_EXPECT_EXPRESSION);
        return nullptr;
    }
    return std::make_unique<Cexpr_unary>(line, op, std::move(operand));
}

// Takes at most one operator, after the whole call or member expression, so "a.b++" increments the
// property. A second one would be left unread.
std::unique_ptr<Cexpr> CJSCompiler::ParsePostfixExpression(CStreamString& stream) {
    auto operand = ParseCallExpression(stream);
    if (!operand) return nullptr;
    int op = PeekToken(stream);
    if (op != tok::PlusPlus && op != tok::MinusMinus) return operand;
    CTokenValue token;
    int line;
    NextToken(stream, token, line);
    return std::make_unique<Cexpr_postfix>(line, op, std::move(operand));
}
