/*
 * Tests the places where parser nodes, the SWF writer and the ABC assembler meet. A class with a
 * field initialiser is assembled and read back, to show that a statement generating through
 * CExportSwf ends up in the constructor's bytecode. Further tests fill a method container the way
 * the parser does, and send the same pool references through the SWF writers and through
 * CAbcWriter to compare bytes and pools. The SWF route to the bytecode works only while a
 * CAbcWriterLink connects the two writers.
 */
#include <gtest/gtest.h>

#include "AbcReader.h"
#include "AbcTestModel.h"
#include "script/abc/AbcSwfLink.h"
#include "format/swf/ExportSwf.h"
#include "script/tree/Expressions.h"

using namespace abc;

namespace {

// "var x = true;" of a class body: the code generator writes through the SWF writer.
class FieldInitialiser : public Cstmt_variable {
public:
    // MakeDeclarations is static because it runs before the base class is constructed.
    FieldInitialiser() : Cstmt_variable(1, MakeDeclarations()) {}
    void GenerateAbc(CExportSwf& swf) override {
        // Fetches the writer that the link attached to `swf`; without a link this throws
        // CAbcError.
        CAbcWriter& w = AbcWriterOf(swf);
        w.EmitAbcOp(OP_getlocal_0);
        w.EmitAbcOp(OP_pushtrue);
        w.EmitAbcOpName(OP_initproperty, "x");
    }

private:
    // Builds the tree for one declaration, name, type and value, and hands its ownership to the
    // statement.
    static std::unique_ptr<Cvar_list> MakeDeclarations() {
        auto list = std::make_unique<Cvar_list>();
        list->Add(std::make_unique<Cvar_declaration>(1, "x", "Boolean", std::make_unique<Cexpr_true>(1)));
        return list;
    }
};

}  // namespace

TEST(AbcFrontEnd, ImplicitConstructorRunsTheFieldInitialisersThroughTheSwfWriter) {
    CAbcPool pool;
    abc_test::TestHolder holder;
    holder.className = "Point";
    abc_test::ClassSides sides = abc_test::MakeClassSides(pool, &holder, CQNameAS3("geo", NS_PACKAGE, "Point", MN_QNAME));
    sides.instance->m_SuperName = PublicName("Object");
    sides.instance->m_nInstanceFlags = CLASS_SEALED;
    CSlotInfoAS3* x = sides.instance->AddSlot();
    x->m_Name = PublicName("x");
    x->m_Type = PublicName("Boolean");
    // The slot's default is deliberately the opposite of the initialiser's true, so the checks
    // below can tell the stored default from the generated assignment.
    x->SetValue("", "false");
    auto* iinit = pool.Make<CClassConstructor>(&holder, "geo", "Point");
    FieldInitialiser field;  // belongs to the class body, not to the constructor
    // Takes a plain pointer, so `field` has to stay alive until the block is assembled.
    iinit->AddStatement(&field);
    auto* sinit = pool.Make<CClassScriptInitMethod>(&holder, sides.instance, "geo", "Point", "", "", 0, 0);
    sinit->m_nMaxStack = 2;
    sinit->m_nLocalCount = 1;
    abc_test::PublishClass(pool, &holder, sides, iinit, pool.Make<CSymbolInitMethod>(&holder), sinit);

    CExportSwf swf;
    CAbcWriter writer(pool);
    std::vector<uint8_t> block;
    {
        // The link lives only for this scope. Assembly must happen inside it, since the field
        // initialiser asks `swf` for the writer; the two checks after the scope confirm that the
        // connection is gone.
        CAbcWriterLink link(swf, writer);
        block = abc_test::AssembleAbc(writer);
    }
    EXPECT_EQ(swf.m_pAbcWriter, nullptr);
    EXPECT_THROW(AbcWriterOf(swf), CAbcError);

    abc_check::Abc abc = abc_check::ReadAbc(block);
    ASSERT_TRUE(abc.ok()) << abc_check::ErrorText(abc);
    const abc_check::Body* body = abc.BodyOf(0);
    ASSERT_NE(body, nullptr);
    std::vector<int> opcodes;
    for (const auto& ins : body->instructions) opcodes.push_back(ins.opcode);
    // The field is initialised after the scope is set up and before the base constructor is
    // called. The constructor has no source of its own: everything around the three initialiser
    // instructions was generated.
    EXPECT_EQ(opcodes, (std::vector<int>{OP_getlocal_0, OP_pushscope, OP_getlocal_0, OP_pushtrue, OP_initproperty,
                                         OP_getlocal_0, OP_constructsuper, OP_returnvoid}));
    // The deepest point is initproperty's input, the object and the value true.
    EXPECT_EQ(body->maxStack, 2u);
    EXPECT_EQ(abc.instances.at(0).traits.at(0).vkind, CONST_FALSE);
    // The class is defined in the package's namespace set with Object as base.
    const abc_check::Body* sbody = abc.BodyOf(2);
    // An ASSERT, as the next line looks into the body and its third instruction.
    ASSERT_NE(sbody, nullptr);
    EXPECT_EQ(abc.multinames.at(sbody->instructions.at(2).operands[0]).kind, MN_MULTINAME);
}

TEST(AbcFrontEnd, ContainerTakesWhatTheParserGives) {
    CFrameScriptMethod method(nullptr);
    // The additions go through the base class, the view the parser has, and the results are then
    // read from the derived container.
    ScriptMethod& parserView = method;
    parserView.AddFunction(std::make_unique<Cfunction_declaration>());
    // Added by address and not handed over, unlike the declaration above, so it must outlive the
    // lookups below.
    Cfunction_literalAS3 literal;
    parserView.AddFunctionExpression(&literal);
    parserView.AddStatement(std::make_unique<Cstmt_variable>(1, std::make_unique<Cvar_list>()));
    // Declarations and function expressions share one list in the order they were added, which is
    // why the literal has index 1. An index past the end gives null.
    EXPECT_EQ(method.GetFunctionCount(), 2);
    EXPECT_TRUE(method.GetFunction(0)->IsFunctionDeclaration());
    EXPECT_EQ(method.GetFunction(1), &literal);
    EXPECT_EQ(method.GetFunction(2), nullptr);
    EXPECT_EQ(method.GetStatementCount(), 1);
    EXPECT_FALSE(method.HasActivation());
    // Exception handlers alone are enough to make the method need an activation.
    parserView.MarkHasExceptionHandlers();
    EXPECT_TRUE(method.HasActivation());

    // A function method finds its node by index in its owner.
    CFunctionMethod function(nullptr, &method, 1);
    function.ResolveFunctionNode();
    EXPECT_EQ(function.GetFunctionNode(), &literal);
    // Index 5 does not exist in the owner; resolving it leaves the node null instead of failing.
    CFunctionMethod outOfRange(nullptr, &method, 5);
    outOfRange.ResolveFunctionNode();
    EXPECT_EQ(outOfRange.GetFunctionNode(), nullptr);
}

#include "format/swf/ExportSwf0.h"
#include "format/swf/ExportSwf1stPass.h"
#include "format/swf/SimpleSwfDocument.h"

namespace {

// Gives the SWF writers an index table over a pool chosen by the test. The pool is only
// referenced, so it must outlive the document.
class PoolDocument : public SimpleSwfDocument {
public:
    explicit PoolDocument(CAbcPool& pool) : indexes(pool) {}
    SwfAbcPools* AbcPools() override { return &indexes; }
    CAbcPoolIndexes indexes;
};

}  // namespace

TEST(AbcFrontEnd, SwfWriterIndexesComeFromTheSamePool) {
    // The same references through the SWF writer's index operations and
    // through the assembler give the same pool and the same bytes.
    auto refs = [](auto& write) {
        write.typeName("__AS3__.vec", NS_PACKAGE, "Vector", MN_QNAME, std::vector<std::string>{""},
                       std::vector<std::string>{"int"});
        write.str("*", 0);
        write.str("*", 1);
        write.dbl(0.1, 0);
        write.integer(0, 1);
    };
    struct SwfRefs {
        CExportSwf& w;
        void typeName(const char* ns, int nk, const char* n, int k, std::vector<std::string> p, std::vector<std::string> t) {
            w.WriteTypeNameIndex(ns, nk, n, k, p, t);
        }
        void str(const char* s, int f) { w.WriteStringIndex(s, f); }
        void dbl(double d, int f) { w.WriteDoubleIndex(d, f); }
        void integer(int v, int f) { w.WriteIntIndex(v, f); }
    };
    struct AbcRefs {
        CAbcWriter& w;
        void typeName(const char* ns, int nk, const char* n, int k, std::vector<std::string> p, std::vector<std::string> t) {
            w.WriteAbcTypeName(ns, nk, n, k, p, t);
        }
        void str(const char* s, int f) { w.WriteAbcString(s, f); }
        void dbl(double d, int f) { w.WriteAbcDouble(d, f); }
        void integer(int v, int f) { w.WriteAbcInt(v, f); }
    };

    CAbcPool swfPool;
    PoolDocument doc(swfPool);
    // The measuring writer goes first, so the pool already holds every reference when the second
    // writer emits indexes.
    CExportSwf1stPass measuring;
    measuring.SetDocument(&doc);
    SwfRefs measure{measuring};
    refs(measure);
    CExportSwf0 writing;
    writing.SetDocument(&doc);
    ASSERT_TRUE(writing.Begin(10));
    writing.SetPosition(0);
    SwfRefs write{writing};
    refs(write);
    // The bytes are copied out before Abort ends the writer's work on its buffer.
    std::vector<uint8_t> swfBytes(writing.Buffer(), writing.Buffer() + writing.GetLength());
    writing.Abort(1);

    CAbcPool abcPool;
    CAbcWriter abc(abcPool);
    abc.BeginMeasuringPass();
    // One adapter serves both passes here, because CAbcWriter switches between measuring and
    // writing itself, while the SWF side uses two writer classes.
    AbcRefs abcMeasure{abc};
    refs(abcMeasure);
    abc.BeginWritingPass();
    refs(abcMeasure);
    abc.EndWritingPass();

    // Equal bytes mean equal indexes, so both routes must have entered the references in the same
    // order. The strings are then compared one by one, the names only by their number.
    EXPECT_EQ(abc_test::Hex(swfBytes), abc_test::Hex(abc.GetBytes()));
    EXPECT_EQ(swfPool.m_StringsAS3, abcPool.m_StringsAS3);
    EXPECT_EQ(swfPool.m_NamesAS3.size(), abcPool.m_NamesAS3.size());
}
