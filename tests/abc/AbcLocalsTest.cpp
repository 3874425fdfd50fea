/*
 * Checks the bytecode the writer produces for local variables and call arguments, mostly by
 * comparing exact hex strings. The local tests fill a fake holder with variables, hand it to a
 * writer that has entered its measuring pass, and read back the bytes the emit calls appended. The
 * signature test uses the same holder but inspects the built method object instead. The argument
 * tests use small expression nodes that emit themselves through the writer linked to the export
 * object, so the expected bytes show what a node added and what the call added around it.
 */
#include <gtest/gtest.h>

#include "AbcTestModel.h"
#include "script/abc/AbcWriter.h"
#include "script/tree/Statements.h"

using namespace abc;
using abc_test::Hex;

namespace {

// Answers variable queries from a plain list and ignores the function argument. One holder
// therefore serves several function nodes, and differences in the emitted code come from the node
// alone.
class LocalsHolder : public CAbcHolder {
public:
    std::vector<const CFunctionVariable*> GetFunctionVariables(const Cfunction_general*) const override {
        std::vector<const CFunctionVariable*> list;
        for (const auto& v : variables) list.push_back(&v);
        return list;
    }
    const CFunctionVariable* FindMember(const std::string& name, const Cfunction_general*) const override {
        for (const auto& v : variables)
            if (v.m_Name == name) return &v;
        return nullptr;
    }
    // The returned reference points into the vector, so set extra fields on it before the next
    // Add, which may reallocate and leave it dangling. Pointers handed out by the two lookups
    // above follow the same rule.
    CFunctionVariable& Add(const std::string& name, int index, const std::string& type, bool parameter = false) {
        CFunctionVariable v;
        v.m_Name = name;
        v.m_nIndex = index;
        v.m_bHasStorage = 1;
        v.m_bParameter = parameter;
        v.m_TypeName = type;
        v.m_DeclaredTypeText = type;
        variables.push_back(v);
        return variables.back();
    }
    std::vector<CFunctionVariable> variables;
};

struct Emitter {
    CAbcPool pool;
    // The pool is declared first because the writer is constructed from it and members initialise
    // in declaration order.
    CAbcWriter writer{pool};
    Emitter() { writer.BeginMeasuringPass(); }
    std::string Bytes() const { return Hex(writer.GetBytes()); }
};

}  // namespace

TEST(AbcLocals, TypedLocalsStartWithTheirTypeDefault) {
    LocalsHolder holder;
    holder.Add("a", 1, "Number", true);  // parameters keep their argument
    holder.Add("s", 2, "String");
    holder.Add("n", 3, "Number").m_bHasInitialiser = 1;  // declared in an if block: still a default
    CFunctionVariable& direct = holder.Add("d", 4, "Number");
    // Both flags are needed to skip the default: n above has an initialiser too, yet still gets
    // pushnan.
    direct.m_bHasInitialiser = 1;
    direct.m_bDeclaredInBody = 1;
    holder.Add("v", 5, "Vector");
    holder.Add("u", 6, "uint");
    holder.Add("any", 7, "");
    holder.Add("o", 8, "Sprite").m_TypePackage = "flash.display";
    Cfunction_declaration function;
    Emitter e;
    e.writer.EmitLocalDefaults(&holder, &function);
    // s: pushnull coerce_s setlocal_2; n: pushnan setlocal_3; u: pushbyte 0
    // convert_u setlocal 6; any: pushundefined coerce_a setlocal 7; o: pushnull coerce Sprite setlocal 8.
    EXPECT_EQ(e.Bytes(), "20 85 D6 28 D7 24 00 74 63 06 21 82 63 07 20 80 01 63 08");
    Emitter none;
    none.writer.EmitActivationSlotDefaults(&holder, &function);
    EXPECT_EQ(none.Bytes(), "");
}

TEST(AbcLocals, ActivationLocalsLiveInSlots) {
    LocalsHolder holder;
    holder.Add("i", 1, "int");
    Cfunction_declaration named;
    // An exception handler is enough to move the locals of either kind of function into activation
    // slots; a nested function expression does the same for a literal.
    named.hasExceptionHandlers = 1;
    Cfunction_literalAS3 literal;
    literal.hasExceptionHandlers = 1;
    Cfunction_literalAS3 literalWithNested;
    literalWithNested.hasFunctionExpression = 1;

    Emitter e;
    e.writer.EmitActivationSlotDefaults(&holder, &named);
    // getscopeobject 1, pushbyte 0, setslot 1: the activation object goes on the stack before the
    // value, and an int default needs no convert after pushbyte.
    EXPECT_EQ(e.Bytes(), "65 01 24 00 6D 01");
    Emitter reads;
    reads.writer.m_pClassHolder = &holder;
    EXPECT_EQ(reads.writer.EmitGetLocalByName("i", &named), 1);
    EXPECT_EQ(reads.writer.EmitGetLocalByName("i", &literal), 1);
    EXPECT_EQ(reads.writer.EmitGetLocalByName("i", &literalWithNested), 1);
    EXPECT_EQ(reads.writer.EmitGetLocalByName("missing", &named), 0);
    // Three reads of four bytes, getscopeobject then getslot 1. The scope index is 1 for the
    // declaration, 0 for the literal with handlers, and 1 for the literal with a nested function.
    // The failed lookup returned 0 and added nothing.
    EXPECT_EQ(reads.Bytes(), "65 01 6C 01 65 00 6C 01 65 01 6C 01");
    EXPECT_TRUE(reads.writer.IsActivationSlot("i", &named));
    Cfunction_declaration plain;
    EXPECT_FALSE(reads.writer.IsActivationSlot("i", &plain));
    EXPECT_TRUE(reads.writer.IsLocalVariable("i", &plain));
    Emitter writes;
    writes.writer.m_pClassHolder = &holder;
    EXPECT_EQ(writes.writer.EmitSetLocalByName("i", &plain), 1);
    EXPECT_EQ(writes.writer.EmitSetLocalByName("i", &named), 1);
    // D5 is setlocal_1 for the plain function. The slot write is a bare setslot 1, so the caller
    // must have pushed the scope object beneath the value beforehand.
    EXPECT_EQ(writes.Bytes(), "D5 6D 01");
}

TEST(AbcLocals, InitClaimsParametersThenRegisterLocals) {
    LocalsHolder holder;
    holder.Add("p", 1, "int", true);
    holder.Add("a", 3, "int");
    holder.Add("b", 4, "int");
    Cfunction_declaration function;
    Emitter e;
    e.writer.InitAbcLocals(3, &holder, &function);
    // The variables sit in registers 1, 3 and 4, so 4 is the highest claimed and 5 the next free
    // one.
    EXPECT_EQ(e.writer.m_MaxRegister, 4);
    EXPECT_EQ(e.writer.FindFreeRegister(), 5);
    e.writer.ResetAbcMethodState();
    // After the reset, a count of 0 with no holder claims nothing: even register 0 is free, and no
    // claim of the previous method remains.
    e.writer.InitAbcLocals(0, nullptr, nullptr);
    EXPECT_EQ(e.writer.m_MaxRegister, 0);
    EXPECT_EQ(e.writer.FindFreeRegister(), 0);

    holder.Add("far", 300, "int");
    EXPECT_THROW(e.writer.InitAbcLocals(1, &holder, &function), CAbcError);
}

TEST(AbcLocals, MethodSignatureFromTheFunctionsVariables) {
    LocalsHolder holder;
    holder.Add("count", 1, "int", true).m_nDefaultKind = CONST_INT;  // = 0
    CFunctionVariable& ratio = holder.Add("ratio", 2, "Number", true);
    ratio.m_nDefaultKind = CONST_DOUBLE;
    ratio.m_bDefaultNaN = 1;
    holder.Add("anything", 3, "*", true);
    holder.Add("rest", 4, "Array", true).m_bRest = 1;
    holder.Add("local", 5, "String");
    Cfunction_declaration node;
    node.returnType = "Sprite";
    node.returnTypePackage = "flash.display";
    CClassFunction method(&holder, "", "Main", &node);
    method.BuildParameters();
    method.BuildReturnType();
    // Five variables yield three parameter types: rest is left out of the list and local is no
    // parameter. Two of the three carry a default, hence two optionals.
    ASSERT_EQ(method.m_ParamTypes.size(), 3u);
    EXPECT_EQ(method.m_ParamTypes[0]->m_strName, "int");
    EXPECT_EQ(method.m_ParamTypes[2]->m_nKind, 0);  // the any type
    ASSERT_TRUE(method.m_pOptionals);
    ASSERT_EQ(method.m_pOptionals->m_Optionals.size(), 2u);
    EXPECT_EQ(method.m_pOptionals->m_Optionals[0]->m_nKind, CONST_INT);
    EXPECT_TRUE(method.m_pOptionals->m_Optionals[1]->m_bNaN);
    EXPECT_EQ(method.m_ReturnType.m_Namespace.m_strName, "flash.display");
    EXPECT_EQ(method.m_ReturnType.m_nKind, MN_QNAME);

    Cfunction_declaration untyped;
    CClassFunction plain(&holder, "", "Main", &untyped);
    plain.BuildReturnType();
    EXPECT_EQ(plain.m_ReturnType.m_nKind, 0);
    EXPECT_EQ(plain.m_ReturnType.m_strName, "*");
}

#include "script/abc/AbcSwfLink.h"
#include "format/swf/ExportSwf.h"
#include "script/tree/Expressions.h"

namespace {

CTokenValue Token(const std::string& text) {
    CTokenValue token;
    token.m_Text = text;
    return token;
}

// Literals that emit themselves and convert to the type they are wanted as.
class IntLiteral : public Cexpr_integer {
public:
    explicit IntLiteral(const std::string& text) : Cexpr_integer(1, Token(text)) {}
    void GenerateAbc(CExportSwf& swf) override {
        CAbcWriter& w = AbcWriterOf(swf);
        w.EmitAbcOpInt(OP_pushbyte, std::stoi(value.m_Text));
        // The conversion depends on the type the call expects: 24 05 for an int, 24 05 75 for a
        // Number. That is why a dup of an int 5 cannot serve a Number parameter.
        if (ExpectedType() == "Number") w.EmitAbcOp(OP_convert_d);
    }
};

class FloatLiteral : public Cexpr_float {
public:
    explicit FloatLiteral(const std::string& text) : Cexpr_float(1, Token(text)) {}
    // Ignores its text and pushes 1.5 whatever it was built from, so the 24 00 expected for 0.0
    // must come from the call and not from this node.
    void GenerateAbc(CExportSwf& swf) override { AbcWriterOf(swf).EmitAbcOpDouble(OP_pushdouble, 1.5); }
};

class Concatenation : public Cexpr {
public:
    int IsAdditive() const override { return 1; }
    void GenerateAbc(CExportSwf& swf) override {
        AbcWriterOf(swf).EmitAbcPushString("ab");
        // Leaves a visible coerce_s if a type was expected. The bare 2C 01 in the test shows that
        // the call set no expected type on the additive node.
        if (!ExpectedType().empty()) AbcWriterOf(swf).EmitAbcOp(OP_coerce_s);
    }
};

class FixedTypes : public CAbcTypeQueries {
public:
    bool GetParameterTypes(const Cexpr*, std::vector<std::string>& n, std::vector<std::string>& p,
                           std::vector<std::vector<std::string>>&, std::vector<std::vector<std::string>>&) override {
        n = names;
        // Packages run parallel to the names, hence one empty entry per type. An empty name list
        // makes the query return false.
        p.assign(names.size(), "");
        return !names.empty();
    }
    bool IsInstanceOfClass(const Cexpr* e, const std::string& type, const std::string&) override {
        std::string staticType;
        e->GetStaticType(staticType);
        return staticType == type;
    }
    std::vector<std::string> names;
};

std::string Arguments(std::vector<std::string> types, std::vector<std::unique_ptr<Cexpr>> items,
                      const char* function = "f") {
    Citems arguments;
    for (auto& item : items) arguments.Add(std::move(item));
    FixedTypes types_;
    types_.names = std::move(types);
    CAbcPool pool;
    CAbcWriter writer(pool);
    writer.m_pTypeQueries = &types_;
    CExportSwf swf;
    // Declared after swf and writer, so the link is destroyed before either of them.
    CAbcWriterLink link(swf, writer);
    writer.BeginMeasuringPass();
    writer.EmitCallArguments(arguments.GetCount(), &arguments, nullptr, nullptr, function, 0);
    return Hex(writer.GetBytes());
}

// Fills the vector with push_back because an initializer list would have to copy the unique_ptrs.
// The fold runs left to right, so arguments keep their order.
template <class... T>
std::vector<std::unique_ptr<Cexpr>> List(std::unique_ptr<T>... items) {
    std::vector<std::unique_ptr<Cexpr>> list;
    (list.push_back(std::move(items)), ...);
    return list;
}

}  // namespace

TEST(AbcCallArguments, ArgumentsAreShapedTowardTheirParameters) {
    // f(5, 5) with two int parameters reuses the first 5.
    EXPECT_EQ(Arguments({"int", "int"}, List(std::make_unique<IntLiteral>("5"), std::make_unique<IntLiteral>("5"))),
              "24 05 2A");
    // With int and Number parameters the second 5 is pushed again as a Number.
    EXPECT_EQ(Arguments({"int", "Number"}, List(std::make_unique<IntLiteral>("5"), std::make_unique<IntLiteral>("5"))),
              "24 05 24 05 75");
    // 0.0 for a Number parameter is pushbyte 0.
    EXPECT_EQ(Arguments({"Number"}, List(std::make_unique<FloatLiteral>("0.0"))), "24 00");
    // Compares the opcode alone, because the operand is a pool index and not the value.
    EXPECT_EQ(Arguments({"Number"}, List(std::make_unique<FloatLiteral>("1.5"))).substr(0, 2), "2F");
    // A String parameter given a + b is not coerced by the call.
    EXPECT_EQ(Arguments({"String"}, List(std::make_unique<Concatenation>())), "2C 01");
    // trace coerces nothing even without a parameter list.
    EXPECT_EQ(Arguments({}, List(std::make_unique<IntLiteral>("7")), "trace"), "24 07");
}
