// Expression nodes. Each owns its children; the constructor takes the line
// first and then the children in source order, and sets the kind, the
// literal type and the caption.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "script/tree/Statements.h"
#include "script/tree/Tree.h"

class CJSCompiler;

// ---- Operators ----------------------------------------------------------

// Two operands shown as "expression 1" and "expression 2".
class Cexpr_binary : public Cexpr {
public:
    Cexpr_binary(int line, int op, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    Cexpr* GetLeftOperand() const override { return left.get(); }
    Cexpr* GetRightOperand() const override { return right.get(); }
    float GetConstantValue(ScriptEvaluationContext& context) override;

    int op;  // the lexer's token code of the operator
    std::unique_ptr<Cexpr> left, right;

};

class Cexpr_comma : public Cexpr_binary {
public:
    Cexpr_comma(int line, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
};

class Cexpr_logical_and : public Cexpr_binary {
public:
    Cexpr_logical_and(int line, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
    int IsBooleanValued() const override { return 1; }
    int IsBinaryOperator() const override { return 1; }
    void GetStaticType(std::string& out) const override { out = "Boolean"; }
};

class Cexpr_logical_or : public Cexpr_binary {
public:
    Cexpr_logical_or(int line, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
    int IsBooleanValued() const override { return 1; }
    int IsBinaryOperator() const override { return 1; }
    int IsLogicalOr() const override { return 1; }
    void GetStaticType(std::string& out) const override { out = "Boolean"; }
};

// &, | and ^ give integers.
class Cexpr_bitwise : public Cexpr_binary {
public:
    Cexpr_bitwise(int line, int op, const char* caption, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
    int IsBinaryOperator() const override { return 1; }
    void GetStaticType(std::string& out) const override { out = "int"; }
};
class Cexpr_bitwise_and : public Cexpr_bitwise {
public:
    Cexpr_bitwise_and(int line, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
};
class Cexpr_bitwise_or : public Cexpr_bitwise {
public:
    Cexpr_bitwise_or(int line, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
};
class Cexpr_bitwise_xor : public Cexpr_bitwise {
public:
    Cexpr_bitwise_xor(int line, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
};

class Cexpr_equality : public Cexpr_binary {
public:
    Cexpr_equality(int line, int op, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
    int IsBooleanValued() const override { return 1; }
    int IsEquality() const override { return 1; }
    void GetStaticType(std::string& out) const override { out = "Boolean"; }
};
class Cexpr_strictequality : public Cexpr_equality {
public:
    Cexpr_strictequality(int line, int op, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
};
class Cexpr_nonequality : public Cexpr_equality {
public:
    Cexpr_nonequality(int line, int op, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
    int IsNonEquality() const override { return 1; }
};
class Cexpr_strictnonequality : public Cexpr_nonequality {
public:
    Cexpr_strictnonequality(int line, int op, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
};

class Cexpr_relational : public Cexpr_binary {
public:
    Cexpr_relational(int line, int op, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
    int IsBooleanValued() const override { return 1; }
    int IsRelational() const override { return 1; }
    int IsGreaterOrEqual() const override;
    int IsGreater() const override { return op == '>'; }
    int IsLess() const override { return op == '<'; }
    void GetStaticType(std::string& out) const override { out = "Boolean"; }
};

class Cexpr_shift : public Cexpr_binary {
public:
    Cexpr_shift(int line, int op, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
    int IsShift() const override { return 1; }
    int IsBinaryOperator() const override { return 1; }
    void GetStaticType(std::string& out) const override { out = "int"; }
};

class Cexpr_multiplicative : public Cexpr_binary {
public:
    Cexpr_multiplicative(int line, int op, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
    int IsMultiplicative() const override { return 1; }
    int IsBinaryOperator() const override { return 1; }
    void GetStaticType(std::string& out) const override { out = "Number"; }
};
class Cexpr_divide : public Cexpr_multiplicative {
public:
    Cexpr_divide(int line, int op, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
    int IsDivide() const override { return 1; }
    int IsDegreesPerRadian() const override;
};
class Cexpr_modulo : public Cexpr_multiplicative {
public:
    Cexpr_modulo(int line, int op, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
};

class Cexpr_additive : public Cexpr_binary {
public:
    Cexpr_additive(int line, int op, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
    int IsAdditive() const override { return 1; }
    int IsBinaryOperator() const override { return 1; }
    void GetStaticType(std::string& out) const override { out = "Number"; }
};
class Cexpr_subtractive : public Cexpr_additive {
public:
    Cexpr_subtractive(int line, int op, std::unique_ptr<Cexpr> left, std::unique_ptr<Cexpr> right);
    int IsSubtractive() const override { return 1; }
};

class Cexpr_assignment : public Cexpr {
public:
    Cexpr_assignment(int line, int op, std::unique_ptr<Cexpr> target, std::unique_ptr<Cexpr> value);
    int IsAssignment() const override { return 1; }
    int GetAssignmentOperator() const override { return op; }
    void SetValueUsed() override { valueUsed = 1; }
    Cexpr* GetLeftOperand() const override { return target.get(); }
    Cexpr* GetRightOperand() const override { return value.get(); }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    float GetConstantValue(ScriptEvaluationContext& context) override;

    int op;
    std::unique_ptr<Cexpr> target, value;
    int valueUsed = 0;
};

class Cexpr_quest_colon : public Cexpr {
public:
    Cexpr_quest_colon(int line, std::unique_ptr<Cexpr> condition, std::unique_ptr<Cexpr> thenValue,
                      std::unique_ptr<Cexpr> elseValue);
    int IsConditional() const override { return 1; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::unique_ptr<Cexpr> condition, thenValue, elseValue;
    int statementLevel = 0, conditionalOperand = 0;
};

class Cexpr_unary : public Cexpr {
public:
    Cexpr_unary(int line, int op, std::unique_ptr<Cexpr> operand);
    int IsBooleanValued() const override;
    int IsNegation() const override { return op == '-'; }
    int IsNegativeIntegerLiteral() const override { return op == '-' && operand && operand->IsInteger(); }
    int IsNegativeFloatLiteral() const override { return op == '-' && operand && operand->IsFloat(); }
    int IsLogicalNot() const override { return op == '!'; }
    float GetConstantValue(ScriptEvaluationContext& context) override;
    void GetStaticType(std::string& out) const override;
    Cexpr* GetCallee() const override { return operand.get(); }
    void MarkStatementLevelUpdate() override { statementLevel = 1; }
    void MarkLoopUpdate() override { loopUpdate = 1; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    int op;
    std::unique_ptr<Cexpr> operand;
    int statementLevel = 0, loopUpdate = 0;
};

class Cexpr_postfix : public Cexpr {
public:
    Cexpr_postfix(int line, int op, std::unique_ptr<Cexpr> operand);
    float GetConstantValue(ScriptEvaluationContext& context) override;
    void GetStaticType(std::string& out) const override;
    void MarkStatementLevelUpdate() override { statementLevel = 1; }
    void MarkLoopUpdate() override { loopUpdate = 1; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    int op;
    std::unique_ptr<Cexpr> operand;
    int statementLevel = 0, loopUpdate = 0;
};

// x is T, x as T, x in o.
class Cexpr_is : public Cexpr_binary {
public:
    Cexpr_is(int line, std::unique_ptr<Cexpr> value, std::unique_ptr<Cexpr> type);
    int IsBooleanValued() const override { return 1; }
    int IsIs() const override { return 1; }
    void GetStaticType(std::string& out) const override { out = "Boolean"; }
};
class Cexpr_as : public Cexpr_binary {
public:
    Cexpr_as(int line, std::unique_ptr<Cexpr> value, std::unique_ptr<Cexpr> type);
    int IsAs() const override { return 1; }
    void GetStaticType(std::string& out) const override;
    Cexpr* GetLeftOperand() const override { return nullptr; }
};
class Cexpr_in : public Cexpr_binary {
public:
    Cexpr_in(int line, std::unique_ptr<Cexpr> value, std::unique_ptr<Cexpr> object);
    int IsBooleanValued() const override { return 1; }
    void GetStaticType(std::string& out) const override { out = "Boolean"; }
    Cexpr* GetLeftOperand() const override { return nullptr; }
    Cexpr* GetRightOperand() const override { return nullptr; }
};

// ---- Literals and names -------------------------------------------------

class Cexpr_this : public Cexpr {
public:
    explicit Cexpr_this(int line);
    int IsThis() const override { return 1; }
};
class Cexpr_null : public Cexpr {
public:
    explicit Cexpr_null(int line);
    int IsNull() const override { return 1; }
};
class Cexpr_undefined : public Cexpr {
public:
    explicit Cexpr_undefined(int line);
};
class Cexpr_true : public Cexpr {
public:
    explicit Cexpr_true(int line);
    int IsTrue() const override { return 1; }
    float GetConstantValue(ScriptEvaluationContext&) override { return 1.0f; }
    int IsBooleanValued() const override { return 1; }
    void GetStaticType(std::string& out) const override { out = "Boolean"; }
};
class Cexpr_false : public Cexpr {
public:
    explicit Cexpr_false(int line);
    int IsFalse() const override { return 1; }
    int IsBooleanValued() const override { return 1; }
    void GetStaticType(std::string& out) const override { out = "Boolean"; }
};
class Cexpr_nan : public Cexpr {
public:
    explicit Cexpr_nan(int line);
    int IsNaN() const override { return 1; }
};
class Cexpr_infinity : public Cexpr {
public:
    explicit Cexpr_infinity(int line);
    int IsInfinity() const override { return 1; }
};

// A literal that keeps its token value.
class Cexpr_literal : public Cexpr {
public:
    Cexpr_literal(int line, const CTokenValue& value);
    void GetSourceText(std::string& out) const override { out = value.m_Text; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    CTokenText value;
};

class Cexpr_float : public Cexpr_literal {
public:
    Cexpr_float(int line, const CTokenValue& value);
    int IsFloat() const override { return 1; }
    float GetConstantValue(ScriptEvaluationContext& context) override;
    int IsZeroFloat() const override { return value.m_Text == "0." || value.m_Text == "0.0"; }
    void GetStaticType(std::string& out) const override { out = "Number"; }
    void NegateLiteral() override { value.m_Text.insert(0, "-"); }
};

class Cexpr_integer : public Cexpr_literal {
public:
    Cexpr_integer(int line, const CTokenValue& value);
    int IsInteger() const override { return 1; }
    float GetConstantValue(ScriptEvaluationContext& context) override;
    int IsZeroLiteral() const override { return value.m_Text == "0"; }
    void GetStaticType(std::string& out) const override { out = "int"; }
    void NegateLiteral() override { value.m_Text.insert(0, "-"); }
};

class Cexpr_hex : public Cexpr_integer {
public:
    Cexpr_hex(int line, const CTokenValue& value);
    int IsHex() const override { return 1; }
};

class Cexpr_string : public Cexpr_literal {
public:
    Cexpr_string(int line, const CTokenValue& value);
    int IsString() const override { return 1; }
    void GetStaticType(std::string& out) const override { out = "String"; }
};

class Cexpr_xml : public Cexpr_literal {
public:
    Cexpr_xml(int line, const CTokenValue& value);
    int IsXml() const override { return 1; }
    void GetStaticType(std::string& out) const override { out = "XML"; }
};

class Cexpr_regexp : public Cexpr {
public:
    Cexpr_regexp(int line, const CTokenValue& pattern, const CTokenValue& flags);
    void GetSourceText(std::string& out) const override { out = pattern.m_Text; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    CTokenText pattern, flags;
};

class Cexpr_identifier : public Cexpr {
public:
    Cexpr_identifier(int line, const CTokenValue& value);
    Cexpr_identifier(int line, CTokenValue&& value);  // takes the text
    Cexpr_identifier(int line, std::string name);
    int IsIdentifier() const override { return 1; }
    float GetConstantValue(ScriptEvaluationContext& context) override;
    void StoreEvaluatedValue(ScriptEvaluationContext& context, float value) override;
    int IsPropertyName() const override;
    void GetSourceText(std::string& out) const override { out = value.m_Text; }
    void GetRootName(std::string& out) const override { out = value.m_Text; }
    void GetStaticType(std::string& out) const override { out = staticType.get(); }
    void AddToTree(ScriptTreeView& tree, int parent) const override;

    int IsAttributeName() const override { return attribute; }
    int IsDescendantName() const override { return descendant; }
    int IsNamespaceQualifier() const override { return namespaceQualifier; }
    int IsNamespaceQualified() const override { return namespaceQualified; }
    int IsQualifiedAttribute() const override { return qualifiedAttribute; }
    int HasTypeArguments() const override { return typeArgs.empty() ? 0 : 1; }
    int IsClassReference() const override { return classReference; }
    void SetDescendant() override { descendant = true; }
    void SetAttribute() override { attribute = true; }
    void MarkMemberName() override { memberName = true; }
    void SetNamespaceQualifier() override { namespaceQualifier = true; }
    void SetNamespaceQualified() override { namespaceQualified = true; }
    void SetQualifiedAttribute() override { qualifiedAttribute = true; }
    void SetClassReference(int v) override { classReference = v; }
    void SetPackage(const std::string& p) override { package = p; }
    void SetStaticType(const std::string& t) override { staticType = t; }
    void SetTypeArguments(const std::vector<std::string>& names, const std::vector<std::string>& packages) override;
    void GetTypeArguments(std::vector<std::string>& names, std::vector<std::string>& packages) const override;
    void MarkFilterMember() override { filterMember = true; }

    CTokenText value;  // the name
    // ActionScript 3 only, so most names leave them unset.
    LazyField<std::string> package, staticType;
    // A chain: each entry is the one type parameter of the entry before it.
    LazyField<std::vector<std::string>> typeArgs, typeArgPackages;
    int classReference = 0;
    bool attribute = false, descendant = false, memberName = false, namespaceQualifier = false;
    bool namespaceQualified = false, qualifiedAttribute = false, filterMember = false;
};

class Cexpr_array_initializer : public Cexpr {
public:
    Cexpr_array_initializer(int line, std::unique_ptr<Citems> items);
    int IsArrayInitializer() const override { return 1; }
    int IsEmptyArrayInitializer() const override { return items ? 0 : 1; }
    void GetStaticType(std::string& out) const override { out = "Array"; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::unique_ptr<Citems> items;
};

class Cexpr_pair : public Cexpr {
public:
    Cexpr_pair(int line, std::string name, std::unique_ptr<Cexpr> value);
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::string name;
    std::unique_ptr<Cexpr> value;
};

class Cexpr_object_initializer : public Cexpr {
public:
    Cexpr_object_initializer(int line, std::unique_ptr<Citems> items);
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::unique_ptr<Citems> items;
};

class Cexpr_literalfunction : public Cexpr {
public:
    Cexpr_literalfunction(int line);
    int IsLiteralFunction() const override { return 1; }
    void GetName(std::string& out) const override { out = name; }
    void MarkFunctionLiteralArgument() override;
    void SetLiteralFunctionName(const std::string& rootName) override;
    void AddToTree(ScriptTreeView& tree, int parent) const override;

    std::string name;
    int bodyLine = 0;
    std::unique_ptr<Cfunction_args> parameters;
    std::unique_ptr<Cstmt_list> body;
    int usesArguments = 0;
    // The ActionScript 3 function object (ActionScript 3 compiles only).
    std::unique_ptr<Cfunction_literalAS3> as3Function;
};

// ---- Member access ------------------------------------------------------

class Cexpr_member : public Cexpr {
public:
    Cexpr_member(int line, std::unique_ptr<Cexpr> object, std::unique_ptr<Cexpr> member);
    Cexpr* GetObjectPart() const override { return object.get(); }
    Cexpr* GetMemberPart() const override { return member.get(); }
    void GetRootName(std::string& out) const override;
    std::unique_ptr<Cexpr> object, member;
};

class Cexpr_object_property : public Cexpr_member {
public:
    Cexpr_object_property(int line, std::unique_ptr<Cexpr> object, std::unique_ptr<Cexpr> member);
    int IsObjectProperty() const override { return 1; }
    int IsNaN() const override;
    float GetConstantValue(ScriptEvaluationContext& context) override;
    int HasNestedObject() const override { return object && object->IsObjectProperty(); }
    void GetSourceText(std::string& out) const override;
    void AddToTree(ScriptTreeView& tree, int parent) const override;
};

class Cexpr_object_array : public Cexpr_member {
public:
    Cexpr_object_array(int line, std::unique_ptr<Cexpr> object, std::unique_ptr<Cexpr> index);
    int IsObjectArray() const override { return 1; }
    void GetStaticType(std::string& out) const override { out = "Array"; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
};

class Cexpr_object_variable : public Cexpr_member {
public:
    Cexpr_object_variable(int line, std::unique_ptr<Cexpr> target, std::unique_ptr<Cexpr> variable);
    void AddToTree(ScriptTreeView& tree, int parent) const override;
};

class Cexpr_object_property_XML : public Cexpr_member {
public:
    Cexpr_object_property_XML(int line, std::unique_ptr<Cexpr> object, std::unique_ptr<Cexpr> member);
    int IsObjectProperty() const override { return 1; }
    int IsXmlAccess() const override { return 1; }
    int IsNamespaceQualifier() const override { return namespaceQualifier; }
    int IsNamespaceQualified() const override { return namespaceQualified; }
    void SetNamespaceQualifier() override { namespaceQualifier = 1; }
    void SetNamespaceQualified() override { namespaceQualified = 1; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    int namespaceQualifier = 0, namespaceQualified = 0;
};
class Cexpr_object_array_XML : public Cexpr_object_property_XML {
public:
    Cexpr_object_array_XML(int line, std::unique_ptr<Cexpr> object, std::unique_ptr<Cexpr> index);
};
class Cexpr_object_array_XML2 : public Cexpr_object_property_XML {
public:
    Cexpr_object_array_XML2(int line, std::unique_ptr<Cexpr> object, std::unique_ptr<Cexpr> index);
};

// ---- Calls --------------------------------------------------------------

class Cexpr_call : public Cexpr {
public:
    Cexpr_call(int line, std::unique_ptr<Cexpr> callee, std::unique_ptr<Citems> arguments);
    int IsCall() const override { return 1; }
    Citems* GetArguments() const override { return arguments.get(); }
    Cexpr* GetCallee() const override { return callee.get(); }
    void GetRootName(std::string& out) const override;
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::unique_ptr<Cexpr> callee;
    std::unique_ptr<Citems> arguments;
};

// A call of a function or method the script defines (or any name no
// recogniser knows).
class CUserDefinedCall : public Cexpr_call {
public:
    CUserDefinedCall(CJSCompiler* compiler, int line, std::unique_ptr<Cexpr> callee, std::unique_ptr<Citems> arguments);
    int IsUserDefinedCall() const override { return 1; }
    int IsCallOfNew() const override { return callee && callee->IsNew(); }
    int ProducesValue() const override { return 1; }
    void SetValueUnused() override { valueWanted = 0; }
    void GetSourceText(std::string& out) const override;
    CJSCompiler* compiler;
    int valueWanted = 1;
    int abcCallWords[3] = {};
    std::string abcCallText;
};

// ---- Construction -------------------------------------------------------

class Cexpr_new : public Cexpr {
public:
    Cexpr_new(int line, std::unique_ptr<Cexpr> classExpr, std::unique_ptr<Citems> arguments);
    int IsNew() const override { return 1; }
    int ProducesValue() const override { return 1; }
    int IsNewWithTypeArguments() const override { return classExpr && classExpr->HasTypeArguments(); }
    int IsNewOfCast() const override { return classExpr && classExpr->IsAsKnownClass(); }
    void SetValueUnused() override { valueWanted = 0; }
    void GetStaticType(std::string& out) const override;
    Cexpr* GetCallee() const override { return classExpr.get(); }
    Citems* GetArguments() const override { return arguments.get(); }
    void AddToTree(ScriptTreeView& tree, int parent) const override;

    std::unique_ptr<Cexpr> classExpr;
    std::unique_ptr<Citems> arguments;
    std::string package;  // package of the constructed class, where known
    int valueWanted = 1;
};

#define PELLWICK_NEW_KIND(Name)                                                             \
    class Name : public Cexpr_new {                                                         \
    public:                                                                                 \
        Name(int line, std::unique_ptr<Cexpr> classExpr, std::unique_ptr<Citems> arguments) \
            : Cexpr_new(line, std::move(classExpr), std::move(arguments)) {}                \
    };
// Player objects of ActionScript 1/2, each with its own construction code.
PELLWICK_NEW_KIND(Cexpr_newDate)
PELLWICK_NEW_KIND(Cexpr_newColor)
PELLWICK_NEW_KIND(Cexpr_newSound)
PELLWICK_NEW_KIND(Cexpr_newArray)
PELLWICK_NEW_KIND(Cexpr_newString)
PELLWICK_NEW_KIND(Cexpr_newObject)
PELLWICK_NEW_KIND(Cexpr_newMovieClip)
PELLWICK_NEW_KIND(Cexpr_newTextFormat)
PELLWICK_NEW_KIND(Cexpr_newLoadVars)
PELLWICK_NEW_KIND(Cexpr_newXML)
PELLWICK_NEW_KIND(Cexpr_newXMLSocket)
PELLWICK_NEW_KIND(Cexpr_newContextMenu)
PELLWICK_NEW_KIND(Cexpr_newContextMenuItem)
PELLWICK_NEW_KIND(Cexpr_newMovieClipLoader)
PELLWICK_NEW_KIND(Cexpr_newPrintJob)
PELLWICK_NEW_KIND(Cexpr_newError)
PELLWICK_NEW_KIND(Cexpr_newNetStream)
PELLWICK_NEW_KIND(Cexpr_newNetConnection)
#undef PELLWICK_NEW_KIND

class Cexpr_newFunction : public Cexpr_new {
public:
    Cexpr_newFunction(int line, std::unique_ptr<Cexpr> classExpr, std::unique_ptr<Citems> arguments, std::string package);
    int IsNewFunction() const override { return 1; }
};
class Cexpr_newIntrinsicClass : public Cexpr_new {
public:
    Cexpr_newIntrinsicClass(int line, std::unique_ptr<Cexpr> classExpr, std::unique_ptr<Citems> arguments,
                            std::string package);
    int IsNewSpecial() const override { return 0; }
};
class Cexpr_newObjectProperty : public Cexpr_new {
public:
    Cexpr_newObjectProperty(int line, std::unique_ptr<Cexpr> classExpr, std::unique_ptr<Citems> arguments);
};
class Cexpr_newObjectArray : public Cexpr_new {
public:
    Cexpr_newObjectArray(int line, std::unique_ptr<Cexpr> classExpr, std::unique_ptr<Citems> arguments);
    int IsNewObjectArray() const override { return 1; }
};
