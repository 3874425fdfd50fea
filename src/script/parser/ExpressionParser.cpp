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

using Operand = std::unique_ptr<Cexpr> (CJSCompiler::*)(CStreamString&);
using Builder = std::unique_ptr<Cexpr> (*)(int line, int op, std::unique_ptr<Cexpr>, std::unique_ptr<Cexpr>);

template <class Node>
std::unique_ptr<Cexpr> Make(int line, int, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r) {
    return std::make_unique<Node>(line, std::move(l), std::move(r));
}

template <class Node>
std::unique_ptr<Cexpr> MakeWithOp(int line, int op, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r) {
    return std::make_unique<Node>(line, op, std::move(l), std::move(r));
}

// One left-associative binary level. `builderFor` gives the node builder of
// an operator token, none when the token is not one of the level's.
template <class BuilderFor>
std::unique_ptr<Cexpr> BinaryLevel(CJSCompiler& compiler, CStreamString& stream, Operand operand,
                                   BuilderFor builderFor, unsigned missingRight) {
    auto left = (compiler.*operand)(stream);
    if (!left) return nullptr;
    ChainGuard chain(compiler);
    for (;;) {
        int op = compiler.PeekToken(stream);
        Builder build = builderFor(op);
        if (!build) return left;
        if (!chain.Extend()) return nullptr;
        CTokenValue value;
        int line;
        compiler.NextToken(stream, value, line);
        auto right = (compiler.*operand)(stream);
        if (!right) {
            compiler.ReportError(missingRight);
            return nullptr;
        }
        left = build(line, op, std::move(left), std::move(right));
    }
}

std::unique_ptr<Cexpr> MakeInstanceOf(int line, int, std::unique_ptr<Cexpr> l, std::unique_ptr<Cexpr> r) {
    return std::make_unique<Cexpr_relational>(line, tok::InstanceOf, std::move(l), std::move(r));
}

bool IsAssignmentOperator(int token) {
    return token == '=' || (token >= tok::StarAssign && token <= tok::ShiftLeftAssign) ||
           token == tok::ShiftRightAssign || token == tok::ShiftRightUnsignedAssign;
}

}  // namespace

std::unique_ptr<Cexpr> CJSCompiler::ParseCommaExpression(CStreamString& stream) {
    return BinaryLevel(*this, stream, &CJSCompiler::ParseAssignmentExpression,
                       [](int op) -> Builder { return op == ',' ? &Make<Cexpr_comma> : nullptr; }, 2190);
}

std::unique_ptr<Cexpr> CJSCompiler::ParseAssignmentExpression(CStreamString& stream) {
    DepthGuard depth(*this);
    if (!depth) return nullptr;
    auto target = ParseConditionalExpression(stream);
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
    if (as3 && holder && target->IsIdentifier()) {
        bool failed = false;
        RecordAssignment(stream, *target, *value, line, failed);
        if (failed) return nullptr;
    }
    if (as3 && target->IsObjectProperty() && value->IsLiteralFunction()) {
        std::string root;
        target->GetRootName(root);
        value->SetLiteralFunctionName(root);
    }
    if (m_Export && as3 && !m_InWith && target->IsObjectProperty() && holder) {
        // Resolving the root name enrols an imported class on its first use.
        std::string root, package;
        target->GetRootName(root);
        if (!holder->FindVariableInScopes(root, holder->m_pCurrentFunction) && !holder->FindVariable(root, holder->m_pCurrentFunction)) LookUpImportedClass(stream, root, package);
    }
    return std::make_unique<Cexpr_assignment>(line, op, std::move(target), std::move(value));
}

void CJSCompiler::RecordAssignment(CStreamString& stream, Cexpr& target, Cexpr& value, int line, bool& failed) {
    CSymbolHolder* holder = stream.GetClassHolder();
    std::string name;
    target.GetSourceText(name);
    CFunctionVariable* variable = holder->FindVariableInScopes(name, holder->m_pCurrentFunction);
    std::string declaredType, valueType;
    bool typed = false, coercion = true, xml = false;
    std::string package;
    if (value.IsIdentifier()) {
        std::string valueName;
        value.GetSourceText(valueName);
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
        if (targetType.empty() && variable) targetType = variable->m_TypeName;
        declaredType = targetType;
        if (valueType == targetType && valueType != "*") coercion = false;
        auto* construction = static_cast<Cexpr_new*>(&value);
        if (valueType == "XML" && construction->package.empty()) coercion = true;
        if (!targetType.empty() && valueType != targetType) {
            CFunctionVariable* named = holder->FindVariableInScopes(valueType, holder->m_pCurrentFunction);
            bool fits = (named && (named->m_TypeName == targetType || named->m_TypeName == "Class")) || m_InTry ||
                        targetType == "*" || targetType == "Object" || value.IsNewObjectArray() ||
                        (m_Document && m_Document->IsClassDerivedFrom(valueType, targetType));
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
        if (LookUpClassPackage(stream, declaredType, typePackage)) record.m_TypePackage = typePackage;
        holder->AddFunctionVariable(std::move(record));
    } else if (!variable->m_bTyped && typed) {
        variable->m_bTyped = true;
        variable->m_bXmlInitialiser = xml;
    }
}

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
        elseValue = ParseAssignmentExpression(stream);
        if (!elseValue) return ReportError(IDS_EXPECT_ASSIGNMENT), nullptr;
    }
    return std::make_unique<Cexpr_quest_colon>(line, std::move(condition), std::move(thenValue), std::move(elseValue));
}

std::unique_ptr<Cexpr> CJSCompiler::ParseLogicalOrExpression(CStreamString& stream) {
    return BinaryLevel(*this, stream, &CJSCompiler::ParseLogicalAndExpression,
                       [](int op) -> Builder { return op == tok::OrOr ? &Make<Cexpr_logical_or> : nullptr; }, 2206);
}

std::unique_ptr<Cexpr> CJSCompiler::ParseLogicalAndExpression(CStreamString& stream) {
    return BinaryLevel(*this, stream, &CJSCompiler::ParseBitwiseOrExpression,
                       [](int op) -> Builder { return op == tok::AndAnd ? &Make<Cexpr_logical_and> : nullptr; }, 2207);
}

std::unique_ptr<Cexpr> CJSCompiler::ParseBitwiseOrExpression(CStreamString& stream) {
    return BinaryLevel(*this, stream, &CJSCompiler::ParseBitwiseXorExpression,
                       [](int op) -> Builder { return op == '|' ? &Make<Cexpr_bitwise_or> : nullptr; }, 2208);
}

std::unique_ptr<Cexpr> CJSCompiler::ParseBitwiseXorExpression(CStreamString& stream) {
    return BinaryLevel(*this, stream, &CJSCompiler::ParseBitwiseAndExpression,
                       [](int op) -> Builder { return op == '^' ? &Make<Cexpr_bitwise_xor> : nullptr; }, 2209);
}

std::unique_ptr<Cexpr> CJSCompiler::ParseBitwiseAndExpression(CStreamString& stream) {
    return BinaryLevel(*this, stream, &CJSCompiler::ParseAsExpression,
                       [](int op) -> Builder { return op == '&' ? &Make<Cexpr_bitwise_and> : nullptr; }, 2190);
}

std::unique_ptr<Cexpr> CJSCompiler::ParseAsExpression(CStreamString& stream) {
    auto value = ParseInExpression(stream);
    if (!value || PeekToken(stream) != tok::As) return value;
    CTokenValue token;
    int line;
    NextToken(stream, token, line);
    auto type = ParseInExpression(stream);
    if (!type) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
    if (!type->IsIdentifier()) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
    std::string name, package;
    type->GetSourceText(name);
    LookUpClassPackage(stream, name, package);
    type->SetPackage(package);
    return std::make_unique<Cexpr_as>(line, std::move(value), std::move(type));
}

std::unique_ptr<Cexpr> CJSCompiler::ParseInExpression(CStreamString& stream) {
    auto value = ParseEqualityExpression(stream);
    if (!value || stream.m_ForHead || PeekToken(stream) != tok::In) return value;
    CTokenValue token;
    int line;
    NextToken(stream, token, line);
    auto object = ParseEqualityExpression(stream);
    if (!object) return ReportError(IDS_EXPECT_EXPRESSION), nullptr;
    if (!object->IsIdentifier() && !object->IsObjectProperty()) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
    std::string text, package;
    object->GetSourceText(text);
    LookUpClassPackage(stream, text, package);
    object->SetPackage(package);
    return std::make_unique<Cexpr_in>(line, std::move(value), std::move(object));
}

std::unique_ptr<Cexpr> CJSCompiler::ParseEqualityExpression(CStreamString& stream) {
    return BinaryLevel(
        *this, stream, &CJSCompiler::ParseIsExpression,
        [](int op) -> Builder {
            switch (op) {
            case tok::Equal: return &MakeWithOp<Cexpr_equality>;
            case tok::NotEqual: return &MakeWithOp<Cexpr_nonequality>;
            case tok::StrictEqual: return &MakeWithOp<Cexpr_strictequality>;
            case tok::StrictNotEqual: return &MakeWithOp<Cexpr_strictnonequality>;
            default: return nullptr;
            }
        },
        2190);
}

std::unique_ptr<Cexpr> CJSCompiler::ParseIsExpression(CStreamString& stream) {
    auto value = ParseRelationalExpression(stream);
    if (!value || PeekToken(stream) != tok::Is) return value;
    CTokenValue token;
    int line;
    NextToken(stream, token, line);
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
        if (PeekToken(stream) == '<' && type->IsIdentifier() && m_Document && m_Document->IsSwfVersion10OrLater()) {
            // A vector type with its element type: `x is Vector.<T>`.
            NextToken(stream);
            std::vector<std::string> names, packages;
            if (!ParseTypeArguments(stream, names, packages)) return ReportError(IDS_EXPECT_TYPENAME_TYPES), nullptr;
            type->SetTypeArguments(names, packages);
            type->SetPackage("__AS3__.vec");
            return std::make_unique<Cexpr_is>(line, std::move(value), std::move(type));
        }
        int nameToken = PeekToken(stream);
        if (!IsNameToken(nameToken, stream.IsAS3Target())) return ReportError(IDS_EXPECT_VARIABLE_NAME), nullptr;
        CTokenValue name;
        int nameLine;
        NextToken(stream, name, nameLine);
        if (nameToken != tok::Identifier) GetTokenName(nameToken, name.m_Text);
        ResolveClassName(stream, *type);
        type = std::make_unique<Cexpr_object_property>(suffixLine, std::move(type),
                                                       std::make_unique<Cexpr_identifier>(nameLine, name.m_Text));
    }
    std::string text, package;
    type->GetSourceText(text);
    LookUpClassPackage(stream, text, package);
    type->SetPackage(package);
    return std::make_unique<Cexpr_is>(line, std::move(value), std::move(type));
}

std::unique_ptr<Cexpr> CJSCompiler::ParseRelationalExpression(CStreamString& stream) {
    const bool as3 = stream.IsAS3Target();
    return BinaryLevel(
        *this, stream, &CJSCompiler::ParseShiftExpression,
        [this, as3](int op) -> Builder {
            if (op == '<' || op == '>' || op == tok::LessEqual || op == tok::GreaterEqual)
                return &MakeWithOp<Cexpr_relational>;
            // "instanceof" is a word like any other to the lexer; after an
            // operand it can only be the operator (case-blind outside
            // ActionScript 3, like every keyword there).
            if (op == tok::Identifier) {
                const std::string& word = m_LookAheadValue.m_Text;
                if (as3 ? word == "instanceof" : ToLowerAscii(word) == "instanceof") return &MakeInstanceOf;
            }
            return nullptr;
        },
        2190);
}

std::unique_ptr<Cexpr> CJSCompiler::ParseShiftExpression(CStreamString& stream) {
    return BinaryLevel(
        *this, stream, &CJSCompiler::ParseAdditiveExpression,
        [](int op) -> Builder {
            return op == tok::ShiftLeft || op == tok::ShiftRight || op == tok::ShiftRightUnsigned
                       ? &MakeWithOp<Cexpr_shift>
                       : nullptr;
        },
        2190);
}

std::unique_ptr<Cexpr> CJSCompiler::ParseAdditiveExpression(CStreamString& stream) {
    return BinaryLevel(
        *this, stream, &CJSCompiler::ParseMultiplicativeExpression,
        [](int op) -> Builder {
            if (op == '+') return &MakeWithOp<Cexpr_additive>;
            if (op == '-') return &MakeWithOp<Cexpr_subtractive>;
            return nullptr;
        },
        2190);
}

std::unique_ptr<Cexpr> CJSCompiler::ParseMultiplicativeExpression(CStreamString& stream) {
    return BinaryLevel(
        *this, stream, &CJSCompiler::ParseUnaryExpression,
        [](int op) -> Builder {
            if (op == '*') return &MakeWithOp<Cexpr_multiplicative>;
            if (op == '/') return &MakeWithOp<Cexpr_divide>;
            if (op == '%') return &MakeWithOp<Cexpr_modulo>;
            return nullptr;
        },
        2190);
}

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
        if (!m_Error) ReportError(IDS_EXPECT_EXPRESSION);
        return nullptr;
    }
    return std::make_unique<Cexpr_unary>(line, op, std::move(operand));
}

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
