// Statement nodes. Each owns its children; the constructor takes the line
// first and then the children in source order.
#pragma once

#include <memory>
#include <string>

#include "script/tree/Tree.h"

// A group of statements that acts as one. Questions about how it ends or what it holds are passed
// on to the list, and a null body answers 0 or nullptr, so callers need not check for it.
class Cstmt_block : public Cstmt {
public:
    Cstmt_block(int line, std::unique_ptr<Cstmt_list> body);
    int IsBlock() const override { return 1; }
    float GetConstantValue(ScriptEvaluationContext& context) override;
    int EndsWithReturn() const override { return body ? body->EndsWithReturn() : 0; }
    int EndsWithThrow() const override { return body ? body->EndsWithThrow() : 0; }
    int GetBodyStatementCount() const override { return body ? body->GetCount() : 0; }
    // The pointer stays owned by the list. The index is handed on as it is.
    Cstmt* GetBlockStatementAt(int i) const override { return body ? body->GetAt(i) : nullptr; }
    int IsLoneSimpleReturn() const override;
    void AddToTree(ScriptTreeView& tree, int parent) const override;

    std::unique_ptr<Cstmt_list> body;
};

// One declared variable. It is an element and not a statement: a Cvar_list holds it, and
// Cstmt_variable or a loop holds that list.
class Cvar_declaration : public Cjs_element {
public:
    Cvar_declaration(int line, std::string name, std::string type, std::unique_ptr<Cexpr> initializer);
    void GetName(std::string& out) const override { out = name; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    // Takes ownership of value and destroys the initializer held before; passing null removes it.
    void SetInitializer(std::unique_ptr<Cexpr> value) { initializer = std::move(value); }

    // An empty type means that none is shown after the name.
    std::string name, type;
    std::unique_ptr<Cexpr> initializer;
    // Not set by the constructor. AddToTree puts this text and a space in front of "var", so it
    // should carry no trailing space.
    std::string attributes;
    std::string typePackage;
    std::vector<std::string> typeArgs, typeArgPackages;
    int convertToUint = 0, convertToInt = 0, coerce = 0;
    // The URI of the namespace a class's member is declared in, set when
    // the class is compiled; empty for any other.
    std::string memberNamespaceUri;
};

// A statement around a list of declarations, so one var statement can declare several variables.
class Cstmt_variable : public Cstmt {
public:
    Cstmt_variable(int line, std::unique_ptr<Cvar_list> declarations);
    int IsVariableStatement() const override { return 1; }
    void SetVariableContext(int value) override { topLevelContext = value; }
    // Null for a missing list and also for an index out of range, because Cvar_list::GetAt checks
    // it; a caller can count up from 0 until it gets null.
    Cvar_declaration* GetDeclarationAt(int i) const override {
        return declarations ? declarations->GetAt(i) : nullptr;
    }
    void AddToTree(ScriptTreeView& tree, int parent) const override;

    std::unique_ptr<Cvar_list> declarations;
    int topLevelContext = 0;  // declarations belong to the script's top level
};

class Cstmt_empty : public Cstmt {
public:
    explicit Cstmt_empty(int line);
    int IsEmpty() const override { return 1; }
};

// An expression standing as a statement. Cjs_element::Analyse recognises it by
// IsExpressionStatement and then marks the value of its expression as unused.
class Cstmt_expr : public Cstmt {
public:
    explicit Cstmt_expr(std::unique_ptr<Cexpr> expression);
    int IsExpressionStatement() const override { return 1; }
    float GetConstantValue(ScriptEvaluationContext& context) override;
    int IsSuperCallStatement() const override;
    // Lends the expression without giving up ownership; the pointer is valid only while this
    // statement keeps it, and may be null.
    Cexpr* GetExpression() const override { return expression.get(); }
    void AddToTree(ScriptTreeView& tree, int parent) const override;

    std::unique_ptr<Cexpr> expression;
};

// A condition with two branches, where a null elseStatement means there is no else.
class Cstmt_if : public Cstmt {
public:
    Cstmt_if(int line, std::unique_ptr<Cexpr> condition, std::unique_ptr<Cstmt> thenStatement,
             std::unique_ptr<Cstmt> elseStatement);
    int IsIf() const override { return 1; }
    float GetConstantValue(ScriptEvaluationContext& context) override;
    int EndsWithReturn() const override;
    int EndsWithThrow() const override { return thenStatement ? thenStatement->EndsWithThrow() : 0; }
    // Sets a flag that starts at 0; no method of this class clears it again.
    void SetConditionMark() override { conditionMark = 1; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;

    std::unique_ptr<Cexpr> condition;
    std::unique_ptr<Cstmt> thenStatement, elseStatement;
    int conditionMark = 0;
};

// Shared by the loops: the body decides EndsWithReturn and EndsWithThrow.
class Cstmt_loop : public Cstmt {
public:
    int EndsWithReturn() const override { return body ? body->EndsWithReturn() : 0; }
    int EndsWithThrow() const override { return body ? body->EndsWithThrow() : 0; }

    // Kept in the base so that both answers above work for each loop type. The derived
    // constructors fill it; a null body answers 0.
    std::unique_ptr<Cstmt> body;
};

// Adds only the condition to what Cstmt_loop holds.
class Cstmt_while : public Cstmt_loop {
public:
    Cstmt_while(int line, std::unique_ptr<Cexpr> condition, std::unique_ptr<Cstmt> body);
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::unique_ptr<Cexpr> condition;
};

class Cstmt_do_while : public Cstmt_loop {
public:
    // The condition comes before the body in the arguments, as for Cstmt_while, although a do
    // while in a script has its body first.
    Cstmt_do_while(int line, std::unique_ptr<Cexpr> condition, std::unique_ptr<Cstmt> body);
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::unique_ptr<Cexpr> condition;
};

// The start of the loop has two places, vars for declarations and initializer for an expression.
// Nothing here requires that only one is set, and AddToTree shows both. Any of the parts may be
// null.
class Cstmt_for : public Cstmt_loop {
public:
    Cstmt_for(int line, std::unique_ptr<Cvar_list> vars, std::unique_ptr<Cexpr> initializer,
              std::unique_ptr<Cexpr> test, std::unique_ptr<Cexpr> update, std::unique_ptr<Cstmt> body);
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::unique_ptr<Cvar_list> vars;
    std::unique_ptr<Cexpr> initializer, test, update;
};

// As in Cstmt_for, the loop variable may come as a declaration in vars or as an expression in
// variable; object is what the loop runs over.
class Cstmt_for_in : public Cstmt_loop {
public:
    Cstmt_for_in(int line, std::unique_ptr<Cvar_list> vars, std::unique_ptr<Cexpr> variable,
                 std::unique_ptr<Cexpr> object, std::unique_ptr<Cstmt> body);
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::unique_ptr<Cvar_list> vars;
    std::unique_ptr<Cexpr> variable, object;
};

// Has the same parts and display as Cstmt_for_in, from which it differs in kind and caption. Code
// that handles both through the base type must look at kind to tell them apart.
class Cstmt_for_each : public Cstmt_for_in {
public:
    Cstmt_for_each(int line, std::unique_ptr<Cvar_list> vars, std::unique_ptr<Cexpr> variable,
                   std::unique_ptr<Cexpr> object, std::unique_ptr<Cstmt> body);
};

// An empty label means that the script named none; Cstmt_break uses the same rule.
class Cstmt_continue : public Cstmt {
public:
    Cstmt_continue(int line, std::string label);
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::string label;
};

class Cstmt_break : public Cstmt {
public:
    Cstmt_break(int line, std::string label);
    int IsBreak() const override { return 1; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::string label;
};

// A statement named by a label that break and continue may give
// (ActionScript 3 only).
class Cstmt_labeled_stmt : public Cstmt {
public:
    Cstmt_labeled_stmt(int line, std::string label, std::unique_ptr<Cstmt> statement);
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::string label;
    std::unique_ptr<Cstmt> statement;
};

// The plain case on which the EndsWithReturn questions of blocks and loops come to rest: they ask
// their last or only part in turn until a statement such as this one answers 1.
class Cstmt_return : public Cstmt {
public:
    Cstmt_return(int line, std::unique_ptr<Cexpr> value);
    int IsReturn() const override { return 1; }
    int EndsWithReturn() const override { return 1; }
    void SetReturnMark() override { returnMark = 1; }
    // Null for a return without a value; Cstmt_block::IsLoneSimpleReturn depends on that to accept
    // such a return.
    Cexpr* GetExpression() const override { return value.get(); }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::unique_ptr<Cexpr> value;
    int returnMark = 0;
};

// Answers 1 to EndsWithThrow but does not override EndsWithReturn, so the two ways of leaving stay
// separate questions.
class Cstmt_throw : public Cstmt {
public:
    Cstmt_throw(int line, std::unique_ptr<Cexpr> value);
    int EndsWithThrow() const override { return 1; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::unique_ptr<Cexpr> value;
};

// Each clause in clauses is a Cstmt_list, which carries its own clause expression along with its
// statements.
class Cstmt_switch : public Cstmt {
public:
    Cstmt_switch(int line, int endLine, std::unique_ptr<Cexpr> selector, std::unique_ptr<Cclauses> clauses);
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    int endLine;
    std::unique_ptr<Cexpr> selector;
    std::unique_ptr<Cclauses> clauses;
};

// One catch clause. It is a statement so that a Cstmt_try can keep its clauses in an ordinary
// Cstmt_list; IsCatch picks it out there.
class Cstmt_catch : public Cstmt {
public:
    Cstmt_catch(int line, std::string variable, std::string type, std::string typePackage,
                std::unique_ptr<Cexpr> guard, std::unique_ptr<Cstmt> body);
    int IsCatch() const override { return 1; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::string variable, type, typePackage;
    std::unique_ptr<Cexpr> guard;
    std::unique_ptr<Cstmt> body;
};

// The parts after the protected statement may be null: catches when there are no clauses,
// finallyStatement when there is no finally.
class Cstmt_try : public Cstmt {
public:
    Cstmt_try(int line, int protectedEndLine, int endLine, std::unique_ptr<Cstmt> protectedStatement,
              std::unique_ptr<Cstmt_list> catches, std::unique_ptr<Cstmt> finallyStatement);
    int IsTry() const override { return 1; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    int protectedEndLine, endLine;
    std::unique_ptr<Cstmt> protectedStatement;
    std::unique_ptr<Cstmt_list> catches;
    std::unique_ptr<Cstmt> finallyStatement;
};

class Cstmt_with : public Cstmt {
public:
    Cstmt_with(int line, std::unique_ptr<Cexpr> object);
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::unique_ptr<Cexpr> object;
    // Null after construction, since the constructor takes only the object.
    std::unique_ptr<Cstmt_list> body;
};

// on(), onClipEvent() and tellTarget(): a name list and a body.
class Cstmt_handler : public Cstmt {
public:
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::unique_ptr<Cfunction_args> names;
    std::unique_ptr<Cstmt_list> body;
};

// Adds no data to Cstmt_handler; its constructor fills the inherited names and body and sets the
// kind and caption. Cstmt_onclipevent does the same.
class Cstmt_on : public Cstmt_handler {
public:
    Cstmt_on(int line, std::unique_ptr<Cfunction_args> events, std::unique_ptr<Cstmt_list> body);
};

class Cstmt_onclipevent : public Cstmt_handler {
public:
    Cstmt_onclipevent(int line, std::unique_ptr<Cfunction_args> events, std::unique_ptr<Cstmt_list> body);
};

class Cstmt_telltarget : public Cstmt_handler {
public:
    Cstmt_telltarget(int line, std::unique_ptr<Cfunction_args> targets, std::unique_ptr<Cstmt_list> body);
    // A target given as an expression (a clip or a path the script
    // computes) instead of target strings.
    std::unique_ptr<Cexpr> target;
};

// ifFrameLoaded (frame) { ... }: the block runs once the frame is loaded.
class Cstmt_ifframeloaded : public Cstmt {
public:
    Cstmt_ifframeloaded(int line, std::unique_ptr<Cexpr> frame, std::unique_ptr<Cstmt_list> body);
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::unique_ptr<Cexpr> frame;
    std::unique_ptr<Cstmt_list> body;
};

// Keeps the name of the included file and the two modes as given; it holds no statements of that
// file.
class Cstmt_include : public Cstmt {
public:
    Cstmt_include(int line, std::string fileName, int buttonMode, int clipMode);
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    std::string fileName;
    int buttonMode, clipMode;
};

class Cstmt_initclip : public Cstmt {
public:
    Cstmt_initclip(int line, std::string order, std::unique_ptr<Cstmt_list> body);
    void GetInitClipOrder(int* out, int) const override;
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    // Kept as text, so that an empty string can mean that no order was given; GetInitClipOrder
    // converts it on request.
    std::string order;
    std::unique_ptr<Cstmt_list> body;
};

// What function declarations and ActionScript 3 function expressions share.
class Cfunction_general : public Cstmt {
public:
    Cfunction_general();
    // Leaves the string as it was, so a caller must pass an empty one to recognise a function
    // without a name. Cfunction_literalAS3 clears it instead.
    void GetName(std::string&) const override {}
    int GetNestedFunctionCount() const override { return static_cast<int>(nestedFunctions.size()); }
    // Records the pointer and nothing else: outer of the nested function is not set here, and
    // adding a function twice counts it twice.
    void AddNestedFunction(Cfunction_general* function) { nestedFunctions.push_back(function); }

    std::string returnType, returnTypePackage;
    // Not owned, null unless assigned.
    Cfunction_general* outer = nullptr;  // enclosing function
    int nested = 0;
    int containsNested = 0;
    int usesWith = 0, usesArguments = 0, hasExceptionHandlers = 0, hasFunctionExpression = 0;
    int passedAsArgument = 0;
    std::string openNamespace, openNamespaceQualified;
    std::vector<Cfunction_general*> nestedFunctions;  // not owned
};

// A function with a name and a body of its own. Its statements can be reached as members, and the
// member count and the body statement count are the same number; both are 0 without a body.
class Cfunction_declaration : public Cfunction_general {
public:
    Cfunction_declaration();
    int IsFunctionDeclaration() const override { return 1; }
    void GetName(std::string& out) const override { out = name; }
    int GetMemberCount() const override { return body ? body->GetCount() : 0; }
    int GetBodyStatementCount() const override { return body ? body->GetCount() : 0; }
    Cstmt* GetMemberAt(int i) const override { return body ? body->GetAt(i) : nullptr; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;

    std::string name;
    int nameLine = 0, bodyLine = 0;
    std::unique_ptr<Cfunction_args> parameters;
    std::unique_ptr<Cstmt_list> body;
    std::string attributes;
    int isGetter = 0, isSetter = 0;
    std::vector<std::string> parameterTypes, parameterTypePackages;
};

// A forward declaration is enough for the pointer below. GetBodyStatementCount looks inside the
// type, so it is defined in Statements.cpp, which includes Expressions.h.
class Cexpr_literalfunction;

// The ActionScript 3 function object of a function expression.
class Cfunction_literalAS3 : public Cfunction_general {
public:
    Cfunction_literalAS3();
    int IsFunctionLiteralAs3() const override { return 1; }
    void GetName(std::string& out) const override { out.clear(); }
    int GetBodyStatementCount() const override;

    // Not owned, so it must not be used after the expression is gone.
    const Cexpr_literalfunction* literal = nullptr;  // the expression it belongs to
    std::string rootObjectName;  // object the function is assigned to a member of
};
