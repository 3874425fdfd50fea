// Base classes of the script syntax tree and the lists that hold children.
// Callers never test a node's class: they ask the node (kind tests, child
// accessors) or compare its kind code. Every operation has a harmless
// default; node classes override what concerns them, and the code
// generators add their bodies to GenerateAvm1 and GenerateAbc.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "script/compiler/TokenValue.h"
#include "script/tree/NodePool.h"
#include "script/tree/TreeView.h"

class CExportSwf;  // the SWF writer every generator writes through
class Cstmt;
class Cexpr;
class Citems;
class Cvar_declaration;

// Variables of an evaluated script (a 3D effect template): single precision,
// names compared without regard to case by the implementation.
class ScriptEvaluationContext {
public:
    virtual ~ScriptEvaluationContext() = default;
    virtual float GetVariable(const std::string& name) = 0;
    virtual void SetVariable(const std::string& name, float value) = 0;
};

// An owning list of nodes; elements are deleted from last to first.
template <class T>
class OwnedList {
public:
    OwnedList() = default;
    OwnedList(const OwnedList&) = delete;
    OwnedList& operator=(const OwnedList&) = delete;
    ~OwnedList() { RemoveAll(); }

    int Add(std::unique_ptr<T> element) {
        items_.push_back(element.release());
        return static_cast<int>(items_.size()) - 1;
    }
    int GetCount() const { return static_cast<int>(items_.size()); }
    // Null for an index outside the list.
    T* GetAt(int index) const {
        return index >= 0 && index < GetCount() ? items_[static_cast<size_t>(index)] : nullptr;
    }
    T* Last() const { return items_.empty() ? nullptr : items_.back(); }
    void InsertAt(int index, std::unique_ptr<T> element) {
        items_.insert(items_.begin() + index, element.release());
    }
    void RemoveAll() {
        while (!items_.empty()) {
            delete items_.back();
            items_.pop_back();
        }
    }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

private:
    std::vector<T*, script::NodeAllocator<T*>> items_;
};

// A field that few nodes fill: a pointer until it is first given a value
// that is not empty. Reads as a `const T&` (an empty T when unset).
template <class T>
class LazyField {
public:
    LazyField() = default;
    LazyField(const LazyField&) = delete;
    LazyField& operator=(const LazyField&) = delete;

    const T& get() const { return value_ ? *value_ : None(); }
    operator const T&() const { return get(); }
    LazyField& operator=(const T& value) {
        if (value_)
            *value_ = value;
        else if (!value.empty())
            value_ = std::make_unique<T>(value);
        return *this;
    }
    // The value to change in place; made on first use.
    T& Mutable() {
        if (!value_)
            value_ = std::make_unique<T>();
        return *value_;
    }
    bool empty() const { return !value_ || value_->empty(); }
    size_t size() const { return value_ ? value_->size() : 0; }
    decltype(auto) operator[](size_t index) const { return get()[index]; }
    auto begin() const { return get().begin(); }
    auto end() const { return get().end(); }
    template <class U>
    bool operator==(const U& other) const { return get() == other; }

private:
    static const T& None() {
        static const T none;
        return none;
    }
    std::unique_ptr<T> value_;
};

class Cjs_element : public script::PooledNode {
public:
    Cjs_element() = default;
    Cjs_element(const Cjs_element&) = delete;
    Cjs_element& operator=(const Cjs_element&) = delete;
    virtual ~Cjs_element() = default;

    virtual int EndsWithReturn() const { return 0; }
    virtual int EndsWithThrow() const { return 0; }
    // Single-precision evaluation (3D effect templates); 0 without a rule.
    virtual float GetConstantValue(ScriptEvaluationContext&) { return 0.0f; }
    // Tells a construction or user call whose value nothing uses to drop it.
    void Analyse(Cstmt* child);
    virtual void GetName(std::string& out) const { out = caption; }
    virtual void AddToTree(ScriptTreeView& tree, int parent) const;
    virtual void GenerateAvm1(CExportSwf&) {}
    virtual void GenerateAbc(CExportSwf&) {}
    virtual void GenerateAvm1Value(CExportSwf&) {}

    // The caption comes first so that the line and the first int of a
    // derived node share one 8-byte slot (every node is 8 bytes smaller).
    const char* caption = "";  // a constant text
    int line = 0;
};

// Statement kind codes. The catch clause and the function nodes have codes
// of their own above the statement forms so that every kind is defined.
enum : int {
    SK_BLOCK = 0, SK_VARIABLE, SK_EMPTY, SK_EXPR, SK_IF, SK_WHILE, SK_FOR, SK_FOR_IN, SK_CONTINUE,
    SK_BREAK, SK_RETURN, SK_WITH, SK_TRY, SK_THROW, SK_DO_WHILE, SK_SWITCH, SK_LABELED, SK_ON,
    SK_TELLTARGET, SK_ONCLIPEVENT, SK_INCLUDE, SK_INITCLIP, SK_IMPORT, SK_PACKAGE, SK_CLASS, SK_EMBED,
    SK_FOR_EACH, SK_INTERFACE, SK_NAMESPACE, SK_USENAMESPACE, SK_IFFRAMELOADED,
    SK_CATCH = 100, SK_FUNCTION_GENERAL, SK_FUNCTION_DECLARATION, SK_FUNCTION_LITERAL_AS3,
};

class Cstmt : public Cjs_element {
public:
    int topLevel = 0;
    int kind = -1;

    // Kind tests.
    virtual int IsExpressionStatement() const { return 0; }
    virtual int IsBreak() const { return 0; }
    virtual int IsImport() const { return 0; }
    virtual int IsUseNamespace() const { return 0; }
    virtual int IsEmbed() const { return 0; }
    virtual int IsTry() const { return 0; }
    virtual int IsCatch() const { return 0; }
    virtual int IsEmpty() const { return 0; }
    virtual int IsReturn() const { return 0; }
    virtual int IsIf() const { return 0; }
    virtual int IsPackage() const { return 0; }
    virtual int IsClass() const { return 0; }
    virtual int IsInterface() const { return 0; }
    virtual int IsNamespace() const { return 0; }
    virtual int IsFunctionDeclaration() const { return 0; }
    virtual int IsFunctionLiteralAs3() const { return 0; }
    virtual int IsSuperCallStatement() const { return 0; }
    virtual int IsVariableStatement() const { return 0; }
    virtual int IsReturnOfConditional() const { return 0; }
    virtual int IsBlock() const { return 0; }
    // A block holding only a return whose value is missing or no `?:`.
    virtual int IsLoneSimpleReturn() const { return 0; }

    virtual int GetNestedFunctionCount() const { return 0; }
    virtual int GetMemberCount() const { return 0; }
    virtual int GetBodyStatementCount() const { return 0; }
    virtual int GetEventFlags(CExportSwf&) const { return 0; }
    virtual void SetVariableContext(int) {}
    virtual void GetInitClipOrder(int* /*out*/, int) const {}
    virtual Cvar_declaration* GetDeclarationAt(int) const { return nullptr; }
    virtual void SetReturnMark() {}
    virtual void SetConditionMark() {}
    virtual Cexpr* GetExpression() const { return nullptr; }
    virtual Cstmt* GetMemberAt(int) const { return nullptr; }
    virtual Cstmt* GetBlockStatementAt(int) const { return nullptr; }
};

// Expression kind codes (22 to 25 are not used).
enum : int {
    EK_COMMA = 0, EK_ASSIGNMENT = 1, EK_QUEST_COLON = 2, EK_LOGICAL = 3, EK_BITWISE = 4,
    EK_EQUALITY = 5, EK_RELATIONAL = 6, EK_SHIFT = 7, EK_MULTIPLICATIVE = 8, EK_ADDITIVE = 9,
    EK_THIS = 10, EK_NULL = 11, EK_TRUE = 12, EK_FALSE = 13, EK_IDENTIFIER = 14, EK_FLOAT = 15,
    EK_INTEGER = 16, EK_STRING = 17, EK_CALL = 18, EK_OBJECT_PROPERTY = 19, EK_OBJECT_ARRAY = 20,
    EK_NEW = 21, EK_POSTFIX = 26, EK_UNARY = 27, EK_REGEXP = 28, EK_ARRAY_INITIALIZER = 29,
    EK_OBJECT_INITIALIZER = 30, EK_OBJECT_VARIABLE = 31, EK_USER_CALL = 32, EK_UNDEFINED = 33,
    EK_NAN = 34, EK_XML = 35, EK_IS = 36, EK_AS = 37, EK_LITERAL_FUNCTION = 38, EK_IN = 39,
    EK_INFINITY = 40, EK_OBJECT_PROPERTY_XML = 41,
};

class Cexpr : public Cjs_element {
public:
    void GenerateAvm1Value(CExportSwf& writer) override { GenerateAvm1(writer); }

    // Kind tests.
    virtual int IsBooleanValued() const { return 0; }
    virtual int IsIdentifier() const { return 0; }
    virtual int IsPropertyName() const { return 0; }
    virtual int IsObjectProperty() const { return 0; }
    virtual int IsXmlAccess() const { return 0; }
    virtual int IsObjectArray() const { return 0; }
    virtual int IsNewObjectArray() const { return 0; }
    virtual int IsEmptyArrayInitializer() const { return 0; }
    virtual int IsArrayInitializer() const { return 0; }
    virtual int IsLiteralFunction() const { return 0; }
    virtual int IsAssignment() const { return 0; }
    virtual int IsString() const { return 0; }
    virtual int IsXml() const { return 0; }
    virtual int IsInteger() const { return 0; }
    virtual int IsZeroLiteral() const { return 0; }
    virtual int IsHex() const { return 0; }
    virtual int IsFloat() const { return 0; }
    virtual int IsTrue() const { return 0; }
    virtual int IsFalse() const { return 0; }
    virtual int IsNull() const { return 0; }
    virtual int IsNaN() const { return 0; }
    virtual int IsInfinity() const { return 0; }
    virtual int IsDivide() const { return 0; }
    virtual int IsDegreesPerRadian() const { return 0; }
    virtual int IsMultiplicative() const { return 0; }
    virtual int IsAdditive() const { return 0; }
    virtual int IsSubtractive() const { return 0; }
    virtual int IsConditional() const { return 0; }
    virtual int IsNonEquality() const { return 0; }
    virtual int IsEquality() const { return 0; }
    virtual int IsRelational() const { return 0; }
    virtual int IsGreaterOrEqual() const { return 0; }
    virtual int IsGreater() const { return 0; }
    virtual int IsLess() const { return 0; }
    virtual int IsNegation() const { return 0; }
    virtual int IsNegativeIntegerLiteral() const { return 0; }
    virtual int IsNegativeFloatLiteral() const { return 0; }
    virtual int IsLogicalNot() const { return 0; }
    virtual int IsShift() const { return 0; }
    virtual int IsAs() const { return 0; }
    virtual int IsAsKnownClass() const { return 0; }
    virtual int IsIs() const { return 0; }
    virtual int IsThis() const { return 0; }
    virtual int ProducesValue() const { return 0; }
    virtual int IsNew() const { return 0; }
    virtual int IsNewWithTypeArguments() const { return 0; }
    virtual int IsNewOfCast() const { return 0; }
    virtual int IsNewSpecial() const { return 0; }
    virtual int HasNestedObject() const { return 0; }
    virtual int IsSuperCall() const { return 0; }
    virtual int IsUserDefinedCall() const { return 0; }
    virtual int IsCallOfNew() const { return 0; }
    virtual int IsCall() const { return 0; }
    virtual int IsNewFunction() const { return 0; }
    virtual int IsBinaryOperator() const { return 0; }
    virtual int IsLogicalOr() const { return 0; }
    virtual int IsZeroFloat() const { return 0; }

    // Marks set by the parsers (kept by identifiers and XML accesses).
    virtual int IsAttributeName() const { return 0; }
    virtual int IsDescendantName() const { return 0; }
    virtual int IsNamespaceQualifier() const { return 0; }
    virtual int IsNamespaceQualified() const { return 0; }
    virtual int IsQualifiedAttribute() const { return 0; }
    virtual int HasTypeArguments() const { return 0; }
    virtual int IsClassReference() const { return 0; }
    virtual void SetDescendant() {}
    virtual void SetAttribute() {}
    virtual void MarkMemberName() {}
    virtual void SetNamespaceQualifier() {}
    virtual void SetNamespaceQualified() {}
    virtual void SetQualifiedAttribute() {}
    virtual void SetClassReference(int) {}
    virtual void SetPackage(const std::string&) {}
    virtual void SetStaticType(const std::string&) {}
    virtual void SetTypeArguments(const std::vector<std::string>&, const std::vector<std::string>&) {}
    virtual void GetTypeArguments(std::vector<std::string>&, std::vector<std::string>&) const {}
    virtual void MarkFilterMember() {}
    virtual void MarkFunctionLiteralArgument() {}
    virtual void SetLiteralFunctionName(const std::string&) {}

    // The name of the type of the value (ActionScript 3); unchanged when unknown.
    virtual void GetStaticType(std::string&) const {}
    // Source text of literals and identifiers; member accesses and user calls
    // build theirs. Unchanged for other kinds.
    virtual void GetSourceText(std::string&) const {}
    // Name of the first identifier down the object chain.
    virtual void GetRootName(std::string&) const {}

    virtual int GetAssignmentOperator() const { return 0; }
    virtual void NegateLiteral() {}
    virtual void StoreEvaluatedValue(ScriptEvaluationContext&, float) {}
    virtual void GenerateAvm1Get(CExportSwf&) {}
    virtual void SetValueUnused() {}
    virtual void SetValueUsed() {}
    virtual void MarkStatementLevelUpdate() {}
    virtual void MarkLoopUpdate() {}
    virtual void MarkExpression() { expressionMark = 1; }
    void MarkArgumentOrCondition() { argumentMark = 1; }

    virtual Cexpr* GetObjectPart() const { return nullptr; }
    virtual Cexpr* GetMemberPart() const { return nullptr; }
    virtual Citems* GetArguments() const { return nullptr; }
    virtual Cexpr* GetCallee() const { return nullptr; }
    virtual Cexpr* GetLeftOperand() const { return nullptr; }
    virtual Cexpr* GetRightOperand() const { return nullptr; }

    // ActionScript 3 pass state, kept for the back end. Every expression
    // node carries it, so it holds only what a pass reads.
    int forceConversion = 0;
    int expressionMark = 0;
    int argumentMark = 0;
    int kind = 0;
    int literalType = 0;

    // The type a call argument is coerced to. Few expressions have one, so
    // it is made on first use and the rest carry a null pointer.
    struct WantedType {
        std::string type, typeNamespace;
        std::vector<std::string> typeArgs, typeArgPackages;
    };
    WantedType& Wanted() {
        if (!wanted)
            wanted = std::make_unique<WantedType>();
        return *wanted;
    }
    // The wanted type's name, "" when none.
    const std::string& ExpectedType() const {
        static const std::string none;
        return wanted ? wanted->type : none;
    }

private:
    std::unique_ptr<WantedType> wanted;
};

// Statements in source order; also one clause of a switch.
class Cstmt_list : public Cjs_element {
public:
    explicit Cstmt_list(int line = 0) { this->line = line; }
    int Add(std::unique_ptr<Cstmt> statement) { return items.Add(std::move(statement)); }
    int GetCount() const { return items.GetCount(); }
    Cstmt* GetAt(int index) const { return items.GetAt(index); }
    int EndsWithReturn() const override { return items.Last() ? items.Last()->EndsWithReturn() : 0; }
    int EndsWithThrow() const override { return items.Last() ? items.Last()->EndsWithThrow() : 0; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;

    std::unique_ptr<Cexpr> clauseExpr;  // the case label of a switch clause
    OwnedList<Cstmt> items;
};

// Call arguments, array-literal items, object-literal pairs.
class Citems : public script::PooledNode {
public:
    int Add(std::unique_ptr<Cexpr> item) { return items.Add(std::move(item)); }
    int GetCount() const { return items.GetCount(); }
    Cexpr* GetAt(int index) const { return items.GetAt(index); }
    void AddToTree(ScriptTreeView& tree, int parent) const;

    OwnedList<Cexpr> items;
};

// A function's parameters; also event and target lists.
class Cfunction_args : public script::PooledNode {
public:
    int Add(std::unique_ptr<CTokenValue> item) { return items.Add(std::move(item)); }
    int GetCount() const { return items.GetCount(); }
    CTokenValue* GetAt(int index) const { return items.GetAt(index); }
    void AddToTree(ScriptTreeView& tree, int parent) const;

    OwnedList<CTokenValue> items;
};

class Cclauses : public script::PooledNode {
public:
    int Add(std::unique_ptr<Cstmt_list> clause) { return items.Add(std::move(clause)); }
    int GetCount() const { return items.GetCount(); }
    Cstmt_list* GetAt(int index) const { return items.GetAt(index); }
    void AddToTree(ScriptTreeView& tree, int parent) const;

    OwnedList<Cstmt_list> items;
};

class Cvar_list : public script::PooledNode {
public:
    int Add(std::unique_ptr<Cvar_declaration> item);
    int GetCount() const;
    Cvar_declaration* GetAt(int index) const;
    void AddToTree(ScriptTreeView& tree, int parent) const;
    ~Cvar_list();

    std::vector<Cvar_declaration*> items;
};

// One list of type names per entry (parameter types with type arguments).
using CParmTypenameArray = std::vector<std::vector<std::string>>;

// Adds `node`'s display under `parent`, or nothing for a missing node.
void AddChildToTree(const Cjs_element* node, ScriptTreeView& tree, int parent);
