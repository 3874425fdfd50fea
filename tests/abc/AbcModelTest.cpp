/*
 * Builds small models in a constant pool, assembles them into whole ABC blocks, and parses the
 * blocks back to check what was written. The section tests add methods, scripts, slots and
 * handlers by hand and let a stub compiler supply trivial bodies. The model tests check computed
 * values such as slot kinds, modifiers and names, then complete timeline and interface classes.
 * Registration order matters: a method's or script's place in the pool's list is the index under
 * which the tests look it up. Assembly compiles a body once per pass, so a compiler must give the
 * same result each time.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "AbcReader.h"
#include "AbcTestModel.h"
#include "platform/Folders.h"
#include "script/abc/AbcWriter.h"
#include "script/abc/MethodInfo.h"
#include "script/tree/Statements.h"

using namespace abc;
using abc_test::Hex;

namespace {

// A script method whose body is getlocal_0, pushscope, `nops` nops, returnvoid.
class NopCompiler : public CAbcBodyCompiler {
public:
    // Every opcode used here is one byte long, so the finished code measures nops + 3 bytes.
    explicit NopCompiler(int nops) : nops_(nops) {}
    void CompileScriptMethod(CAbcWriter& w, CMethodInfoAS3& method) override {
        // The same writer compiles one body after another, and each body again in the next pass,
        // so state from the previous one is cleared before anything is emitted.
        w.ResetAbcMethodState();
        w.EmitAbcOp(OP_getlocal_0);
        w.EmitAbcOp(OP_pushscope);
        for (int i = 0; i < nops_; ++i) w.EmitAbcOp(OP_nop);
        w.EmitAbcOp(OP_returnvoid);
        // The limits are stated by hand to match the code: register 0 is the sole local, pushscope
        // adds one scope, and getlocal_0 puts a single value on the stack.
        method.m_nLocalCount = 1;
        method.m_nScopeDepth = 1;
        method.m_nMaxStack = 1;
    }
    void CompileFunctionMethod(CAbcWriter&, CScriptContainer&, int) override {}
    void CompileClassConstructor(CAbcWriter& w, CMethodInfoAS3& m) override { CompileScriptMethod(w, m); }
    void CompileClassMethod(CAbcWriter& w, CMethodInfoAS3& m) override { CompileScriptMethod(w, m); }

private:
    int nops_;
};

// Registers a script together with its initialiser. Tests that look up methods[1] or scripts[0]
// rely on calling this first, which gives the method index 0. The script takes its index from the
// list size, so it must be made before it is pushed.
CFrameScriptMethod* AddScript(CAbcPool& pool, CAbcHolder* holder = nullptr) {
    auto* method = pool.Make<CFrameScriptMethod>(holder);
    method->m_strMethodName = "*";
    // The method is its own owner, so handlers added to it directly are the ones found when its
    // exceptions are read through the owner.
    method->m_pOwner = method;
    auto* script = pool.Make<CScriptTraits>(holder, static_cast<int>(pool.m_ScriptsAS3.size()));
    script->m_pInitMethod = method;
    pool.m_MethodsAS3.push_back(method);
    pool.m_ScriptsAS3.push_back(script);
    return method;
}

}  // namespace

TEST(AbcSections, BodyLengthTakesOneByteUpTo127) {
    for (int codeLength : {127, 128, 16384}) {
        CAbcPool pool;
        AddScript(pool);
        NopCompiler compiler(codeLength - 3);
        abc_check::Abc abc = abc_check::ReadAbc(abc_test::AssembleAbc(pool, &compiler));
        ASSERT_TRUE(abc.ok()) << codeLength << ": " << abc_check::ErrorText(abc);
        ASSERT_EQ(abc.bodies.size(), 1u);
        EXPECT_EQ(abc.bodies[0].code.size(), static_cast<size_t>(codeLength));
        // The length is stored seven bits to a byte: 127 is the largest value that fits in one,
        // 16383 the largest in two, so 128 needs two bytes and 16384 three.
        EXPECT_EQ(abc.bodies[0].codeLengthBytes, codeLength < 128 ? 1u : codeLength < 16384 ? 2u : 3u);
    }
}

// The player refuses a whole block for one empty body: the block fails
// with the method's name rather than be written.
TEST(AbcSections, AnEmptyBodyFailsTheBlock) {
    // Overrides the script hook to emit nothing at all, not even a returnvoid, so the code length
    // is 0.
    struct SilentCompiler : NopCompiler {
        SilentCompiler() : NopCompiler(0) {}
        void CompileScriptMethod(CAbcWriter&, CMethodInfoAS3&) override {}
    } silent;
    CAbcPool pool;
    AddScript(pool)->m_Name.m_strName = "frame1";
    try {
        abc_test::AssembleAbc(pool, &silent);
        ADD_FAILURE() << "an empty body was written";
    } catch (const CAbcError& failure) {
        EXPECT_NE(std::string(failure.what()).find("frame1 came out empty"), std::string::npos) << failure.what();
    }
}

TEST(AbcSections, InterfaceMethodsHaveNoBody) {
    CAbcPool pool;
    abc_test::TestHolder face;
    // The holder, not the method, marks these as interface members, so both the function and the
    // constructor below go without a body.
    face.isInterface = true;
    AddScript(pool);
    // With no function node to build from, the signature is filled in by hand below.
    auto* method = pool.Make<CClassFunction>(&face, "", "IThing", nullptr);
    method->m_strMethodName = "*";
    method->SetReturnType("String", "");
    method->AddParamType("int", "");
    method->AddParamType("*", "");
    auto* constructor = pool.Make<CClassConstructor>(&face, "", "IThing");
    constructor->m_strMethodName = "*";
    pool.m_MethodsAS3.push_back(method);
    pool.m_MethodsAS3.push_back(constructor);
    NopCompiler compiler(0);
    abc_check::Abc abc = abc_check::ReadAbc(abc_test::AssembleAbc(pool, &compiler));
    ASSERT_TRUE(abc.ok()) << abc_check::ErrorText(abc);
    EXPECT_EQ(abc.methods.size(), 3u);
    // Three methods but one body, which belongs to the script initialiser at index 0.
    EXPECT_EQ(abc.bodies.size(), 1u);
    EXPECT_EQ(abc.BodyOf(1), nullptr);
    EXPECT_EQ(abc.NameText(abc.methods[1].returnType), "::String");
    // Names enter the pool in the order they are written, return type first, so int lands directly
    // after String. The * parameter is written as index 0, the any type.
    EXPECT_EQ(abc.methods[1].paramTypes, (std::vector<uint32_t>{abc.methods[1].returnType + 1, 0}));
}

TEST(AbcSections, MethodInfoDefaultsAndFlags) {
    CAbcPool pool;
    CFrameScriptMethod* method = AddScript(pool);
    method->AddParamType("int", "");
    method->AddParamType("Number", "");
    method->AddParamType("String", "");
    method->AddOptional().m_nKind = CONST_INT;  // 0 as a default gets a real entry
    COptionalAS3& nan = method->AddOptional();
    nan.m_nKind = CONST_DOUBLE;
    nan.m_bNaN = 1;
    COptionalAS3& text = method->AddOptional();
    text.m_nKind = CONST_STRING;
    text.m_strValue = "*";
    method->m_bNeedRest = 1;
    NopCompiler compiler(0);
    abc_check::Abc abc = abc_check::ReadAbc(abc_test::AssembleAbc(pool, &compiler));
    ASSERT_TRUE(abc.ok()) << abc_check::ErrorText(abc);
    const abc_check::Method& m = abc.methods.at(0);
    // An exact match: the two flags follow from the optionals and m_bNeedRest, and no other flag
    // may be set.
    EXPECT_EQ(m.flags, METHOD_HAS_OPTIONAL | METHOD_NEED_REST);
    EXPECT_EQ(m.name, 0u);
    ASSERT_EQ(m.optionals.size(), 3u);
    EXPECT_EQ(m.optionals[0].second, CONST_INT);
    // Index 0 of a constant pool is reserved, so a default of 0 must still point at an entry of
    // its own.
    EXPECT_GE(m.optionals[0].first, 1u);
    EXPECT_EQ(abc.ints.at(m.optionals[0].first), 0);
    // Compared as bits because NaN is unequal to itself, and because the exact pattern written,
    // low byte included, is part of the expectation.
    EXPECT_EQ(abc.doubleBits.at(m.optionals[1].first), 0x7FF80000000000CCull);
    // As a string default, * stays plain text; it does not become the any type as it does in a
    // type position.
    EXPECT_EQ(abc.strings.at(m.optionals[2].first), "*");
}

TEST(AbcSections, FrameScriptExceptionsComeFromItsOwner) {
    CAbcPool pool;
    CFrameScriptMethod* method = AddScript(pool);
    method->AddCatch(std::make_unique<CCatchAS3>(nullptr, 2, 0, 3, "", "", "e"));
    method->AddCatch(std::make_unique<CCatchAS3>(nullptr, 2, 0, 3, "Error", "", "e"));
    abc_test::TestHolder other;
    method->m_pFinally = std::make_unique<CFinallyAS3>(nullptr, 2, 0, 3);
    NopCompiler compiler(1);
    abc_check::Abc abc = abc_check::ReadAbc(abc_test::AssembleAbc(pool, &compiler));
    ASSERT_EQ(abc.bodies.size(), 1u);
    const abc_check::Body& body = abc.bodies[0];
    // Two catches in the order they were added, then the finally.
    ASSERT_EQ(body.exceptions.size(), 3u);
    // The limit is the body's own measure: its compiler counts the handlers' stacks.
    EXPECT_EQ(body.maxStack, 1u);
    // An empty type name catches everything and is written as 0. The finally entry also has type
    // 0, but differs in having no variable.
    EXPECT_EQ(body.exceptions[0].type, 0u);
    EXPECT_EQ(abc.NameText(body.exceptions[1].type), "::Error");
    EXPECT_EQ(abc.NameText(body.exceptions[1].var), "::e");
    EXPECT_EQ(body.exceptions[2].type, 0u);
    EXPECT_EQ(body.exceptions[2].var, 0u);
}

TEST(AbcSections, SlotTraitsWriteTheirTypeAndValue) {
    CAbcPool pool;
    CFrameScriptMethod* method = AddScript(pool);
    CScriptTraits* script = pool.m_ScriptsAS3[0];
    CSlotInfoAS3* numbers = script->AddSlot();
    numbers->m_Name = PublicName("numbers");
    numbers->m_Type = CQNameAS3("__AS3__.vec", NS_PACKAGE, "Vector", MN_QNAME);
    // Type parameter names and packages are parallel lists. The empty package is why the name
    // reads back as Vector.<::int>.
    numbers->m_Type.m_TypeParamNames = {"int"};
    numbers->m_Type.m_TypeParamPackages = {""};
    // This kind gives the slot no constant, so its value index reads back as 0.
    numbers->SetValue("", "valueisname");
    CSlotInfoAS3* count = script->AddSlot();
    count->m_Name = PublicName("count");
    count->m_nTraitKind = TRAIT_CONST;
    count->m_nTraitId = 2;
    count->SetValue("0", "int");
    CSlotInfoAS3* big = script->AddSlot();
    big->m_Name = PublicName("big");
    // One above the largest value kept as an int, so it must come back from the double pool.
    big->SetValue("1073760809", "int");
    CSlotInfoAS3* flag = script->AddSlot();
    flag->m_Name = PublicName("flag");
    // The kind alone decides the value here; the text is empty.
    flag->SetValue("", "true");
    (void)method;
    NopCompiler compiler(0);
    abc_check::Abc abc = abc_check::ReadAbc(abc_test::AssembleAbc(pool, &compiler));
    ASSERT_TRUE(abc.ok()) << abc_check::ErrorText(abc);
    const auto& traits = abc.scripts.at(0).traits;
    ASSERT_EQ(traits.size(), 4u);
    EXPECT_EQ(abc.NameText(traits[0].index), "__AS3__.vec::Vector.<::int>");
    EXPECT_EQ(traits[0].vindex, 0u);
    EXPECT_EQ(traits[1].kind, TRAIT_CONST);
    EXPECT_EQ(traits[1].id, 2u);
    EXPECT_EQ(traits[1].vkind, CONST_INT);
    EXPECT_EQ(abc.ints.at(traits[1].vindex), 0);
    EXPECT_EQ(traits[2].vkind, CONST_DOUBLE);
    EXPECT_EQ(abc.doubles.at(traits[2].vindex), 1073760809.0);
    EXPECT_EQ(traits[3].vkind, CONST_TRUE);
}

TEST(AbcModel, SlotValuesFromSourceText) {
    struct Case {
        const char* text;
        const char* kind;
        const char* valueKind;
        int intValue;
    };
    // The int range ends well before 32 bits: 1073760808 stays an int, while 1073760809 and its
    // negative become doubles. An int text of 3.9 is cut to 3, and a uint of -5 keeps -5 in the
    // signed field. The last number in a row is compared just for int and uint results, so it is a
    // filler elsewhere.
    const Case cases[] = {
        {"1073760808", "int", "int", 1073760808}, {"1073760809", "int", "double", 0},
        {"-1073760809", "int", "double", 0},      {"3.9", "int", "int", 3},
        {"-5", "uint", "uint", -5},               {"2.5", "double", "double", 0},
        {"x", "infinity", "double", 0},           {"abc", "string", "string", 0},
        {"", "null", "null", 0},                  {"q", "regexp", "valueisname", 0},
    };
    for (const Case& c : cases) {
        CSlotInfoAS3 slot;
        slot.SetValue(c.text, c.kind);
        EXPECT_EQ(slot.m_strValueKind, c.valueKind) << c.text << " " << c.kind;
        if (slot.m_strValueKind == "int" || slot.m_strValueKind == "uint") {
            EXPECT_EQ(slot.m_nIntValue, c.intValue) << c.text;
        }
    }
    CSlotInfoAS3 inf;
    // The text plays no part for this kind; it sets the flag whatever the text says.
    inf.SetValue("whatever", "infinity");
    EXPECT_TRUE(inf.m_bInfinity);
    CSlotInfoAS3 ns;
    ns.SetValue("http://example.org/ns", "namespace");
    EXPECT_EQ(ns.m_ValueNamespace.m_nKind, NS_NAMESPACE);
    EXPECT_EQ(ns.m_ValueNamespace.m_strName, "http://example.org/ns");
}

TEST(AbcModel, ClassVariableModifiers) {
    struct Case {
        const char* modifiers;
        int isPublic, isPrivate, isProtected, isStatic, isInternal, isConst;
    };
    // Visibility depends on the whole string. Plain static counts as public, yet static const
    // counts as internal, as does no modifier at all. Protected and internal can both be set, and
    // surrounding spaces do not matter.
    const Case cases[] = {
        {"static", 1, 0, 0, 1, 0, 0},          {"static const", 0, 0, 0, 1, 1, 1},
        {"", 0, 0, 0, 0, 1, 0},                {"protected internal", 0, 0, 1, 0, 1, 0},
        {"  private  ", 0, 1, 0, 0, 0, 0},     {"public const", 1, 0, 0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        CClassVariable v("A", "p", "m", c.modifiers, 0);
        EXPECT_EQ(v.m_bPublic, c.isPublic) << c.modifiers;
        EXPECT_EQ(v.m_bPrivate, c.isPrivate) << c.modifiers;
        EXPECT_EQ(v.m_bProtected, c.isProtected) << c.modifiers;
        EXPECT_EQ(v.m_bStatic, c.isStatic) << c.modifiers;
        EXPECT_EQ(v.m_bInternal, c.isInternal) << c.modifiers;
        EXPECT_EQ(v.m_bConst, c.isConst) << c.modifiers;
    }
}

TEST(AbcModel, ClassVariableSignatureComesFromItsFunction) {
    Cfunction_declaration node;
    node.parameterTypes = {"int", "Sprite"};
    node.parameterTypePackages = {"", "flash.display"};
    node.returnType = "String";
    CClassVariable method("A", "p", "f", "public", 1);
    method.m_pFunctionNode = &node;
    std::string text;
    EXPECT_EQ(method.GetParameterCount(), 2);
    method.GetParameterType(1, text);
    EXPECT_EQ(text, "Sprite");
    method.GetParameterTypePackage(1, text);
    EXPECT_EQ(text, "flash.display");
    // Two parameters means indexes 0 and 1, so 2 is out of range. The string still holds
    // flash.display from the call before, which proves that the getter clears it.
    method.GetParameterType(2, text);
    EXPECT_EQ(text, "");
    method.GetReturnType(text);
    EXPECT_EQ(text, "String");
    CClassVariable field("A", "p", "x", "var", 0);
    EXPECT_EQ(field.GetParameterCount(), 0);
    // With no function node the return type is empty, and the String left in the variable is
    // overwritten.
    field.GetReturnType(text);
    EXPECT_EQ(text, "");
}

TEST(AbcModel, NameModelValues) {
    CQNameAS3 empty(MN_MULTINAME);
    EXPECT_EQ(empty.m_strName, "");
    EXPECT_EQ(empty.m_Namespace.m_nKind, 0);
    EXPECT_EQ(empty.GetNssetIndex(), 0);
    CNamespaceAS3 ns("flash.display", NS_PACKAGE);
    CQNameAS3 copy(ns, "MovieClip", MN_QNAME);
    // The name keeps its own copy of the namespace, so changing the original afterwards must not
    // reach it.
    ns.m_strName = "changed";
    EXPECT_EQ(copy.m_Namespace.m_strName, "flash.display");
    EXPECT_EQ(CMultinameAS3(4, "x", MN_MULTINAME).GetNssetIndex(), 4);
    // Without a package the class name stands alone, with no leading colon.
    EXPECT_EQ(ProtectedNamespaceName("", "Main"), "Main");
    EXPECT_EQ(ProtectedNamespaceName("a.b", "Main"), "a.b:Main");
    // Just the last dot turns into a colon; the dots inside the package stay.
    EXPECT_EQ(NamespaceStyleName("flash.display.MovieClip"), "flash.display:MovieClip");
}

TEST(AbcModel, InstanceInitialiserPushesFrameIndexesInTheirSmallestSafeForm) {
    struct Case {
        int frameIndex;
        int opcode;
    };
    // The cases sit on both sides of each switch. 127 already takes pushshort although a signed
    // byte could hold it, and 32767 is the largest value a signed short holds.
    for (const Case& c : {Case{126, OP_pushbyte}, Case{127, OP_pushshort}, Case{32767, OP_pushshort},
                          Case{40000, OP_pushint}, Case{65535, OP_pushint}}) {
        abc_test::TimelineModel model("demo_zev", "MainTimeline", {{1, "x"}});
        // Overwrites the index after the model is built, so a large index needs no timeline with
        // that many frames.
        model.frames[0]->m_nFrameIndex = c.frameIndex;
        abc_check::Abc abc = abc_check::ReadAbc(abc_test::AssembleAbc(model.pool, &model.compiler));
        ASSERT_TRUE(abc.ok()) << abc_check::ErrorText(abc);
        const abc_check::Body* iinit = abc.BodyOf(0);
        ASSERT_NE(iinit, nullptr);
        const auto& code = iinit->instructions;
        auto find = std::find_if(code.begin(), code.end(), [](const auto& i) { return i.opcode == OP_findpropstrict; });
        ASSERT_NE(find, code.end());
        // The instruction after the first findpropstrict pushes the frame index, the first
        // argument of addFrameScript.
        EXPECT_EQ((find + 1)->opcode, c.opcode) << c.frameIndex;
        // A pushint operand is an index into the int pool, whereas the shorter forms carry the
        // value itself and are read as signed 16 bits. Read that way, 40000 would come back as
        // -25536, which is why it needs pushint.
        int64_t pushed = (find + 1)->opcode == OP_pushint ? abc.ints.at((find + 1)->operands[0])
                                                           : static_cast<int16_t>((find + 1)->operands[0]);
        EXPECT_EQ(pushed, c.frameIndex);
    }
}

TEST(AbcModel, TimelineClassRegistersItsFrameScripts) {
    abc_test::TimelineModel model("demo_zev", "MainTimeline", {{1, "frame one"}, {3, "frame three"}});
    std::vector<uint8_t> block = abc_test::AssembleAbc(model.pool, &model.compiler);
    EXPECT_EQ(model.compiler.calls, 4);  // two frame scripts, once per pass
    abc_check::Abc abc = abc_check::ReadAbc(block);
    ASSERT_TRUE(abc.ok()) << abc_check::ErrorText(abc);
    EXPECT_EQ(abc.minor, 16);
    EXPECT_EQ(abc.major, 46);
    ASSERT_EQ(abc.instances.size(), 1u);
    EXPECT_EQ(abc.NameText(abc.instances[0].name), "demo_zev::MainTimeline");
    EXPECT_EQ(abc.NameText(abc.instances[0].superName), "flash.display::MovieClip");
    ASSERT_EQ(abc.instances[0].traits.size(), 2u);
    EXPECT_EQ(abc.NameText(abc.instances[0].traits[0].name), "demo_zev::frame1");

    // iinit: getlocal_0, pushscope, getlocal_0, constructsuper 0, findpropstrict
    // addFrameScript, 0, frame1, 2, frame3, callpropvoid with 4 arguments.
    const abc_check::Body* iinit = abc.BodyOf(abc.instances[0].iinit);
    ASSERT_NE(iinit, nullptr);
    // The receiver plus four arguments are on the stack at callpropvoid. The declared limit must
    // equal the depth the reader reports.
    EXPECT_EQ(iinit->maxStack, 5u);
    EXPECT_EQ(iinit->deepestStack, 5);
    std::vector<int> opcodes;
    for (const auto& ins : iinit->instructions) opcodes.push_back(ins.opcode);
    EXPECT_EQ(opcodes, (std::vector<int>{OP_getlocal_0, OP_pushscope, OP_getlocal_0, OP_constructsuper, OP_findpropstrict,
                                         OP_pushbyte, OP_getlex, OP_pushbyte, OP_getlex, OP_callpropvoid, OP_returnvoid}));
    EXPECT_EQ(iinit->instructions[9].operands[1], 4);
    // Frame numbers start at 1 but addFrameScript counts from 0, so frame 3 is registered as 2.
    EXPECT_EQ(iinit->instructions[7].operands[0], 2);

    // The script initialiser defines the class in MovieClip's scope chain.
    const abc_check::Body* sinit = abc.BodyOf(abc.scripts[0].init);
    ASSERT_NE(sinit, nullptr);
    EXPECT_EQ(sinit->maxStack, 2u);
    // One scope for the script's own object and seven for the classes from Object down to
    // MovieClip.
    EXPECT_EQ(sinit->maxScope - sinit->initScope, 8u);
    EXPECT_EQ(abc.scripts[0].traits.at(0).kind, TRAIT_CLASS);

    // The same model twice gives the same bytes.
    abc_test::TimelineModel again("demo_zev", "MainTimeline", {{1, "frame one"}, {3, "frame three"}});
    // Output must depend on the model alone, so anything ordered by address or by leftover state
    // would break this.
    EXPECT_EQ(abc_test::AssembleAbc(again.pool, &again.compiler), block);
}

TEST(AbcModel, TimelineSwfCarriesTheBlock) {
    abc_test::TimelineModel model("demo_zev", "MainTimeline", {{1, "frame one"}, {3, "frame three"}});
    std::vector<uint8_t> block = abc_test::AssembleAbc(model.pool, &model.compiler);
    std::filesystem::path swf = platform::TempFolder() / "timeline.swf";
    // The class name is given here with a dot between package and name, not with the :: that the
    // reader prints.
    ASSERT_TRUE(abc_test::WriteTimelineSwf(block, "demo_zev.MainTimeline", 3, swf));
    auto blocks = abc_check::AbcBlocksOfSwf(abc_test::ReadFile(swf));
    ASSERT_EQ(blocks.size(), 1u);
    // The container must carry the block unchanged, byte for byte.
    EXPECT_EQ(blocks[0], block);
    std::filesystem::remove(swf);
}

TEST(AbcModel, ClassScriptInitialiserOfAnInterfacePushesNull) {
    CAbcPool pool;
    abc_test::TestHolder face;
    face.isInterface = true;
    face.className = "IThing";
    abc_test::ClassSides sides = abc_test::MakeClassSides(pool, &face, CQNameAS3("lib", NS_PACKAGE, "IThing", MN_QNAME));
    // The instance flag is set separately from the holder's isInterface; this model sets both.
    sides.instance->m_nInstanceFlags = CLASS_INTERFACE;
    abc_test::PublishClass(pool, &face, sides, pool.Make<CClassConstructor>(&face, "lib", "IThing"),
                           pool.Make<CSymbolInitMethod>(&face),
                           pool.Make<CClassScriptInitMethod>(&face, sides.instance, "lib", "IThing", "", "", 0, 0));
    // No body compiler is passed, so the two bodies that get written are produced without one.
    abc_check::Abc abc = abc_check::ReadAbc(abc_test::AssembleAbc(pool, nullptr));
    ASSERT_TRUE(abc.ok()) << abc_check::ErrorText(abc);
    EXPECT_EQ(abc.bodies.size(), 2u);  // the interface's constructor has none
    // Methods are numbered constructor 0, class initialiser 1, script initialiser 2.
    const abc_check::Body* body = abc.BodyOf(2);
    ASSERT_NE(body, nullptr);
    std::vector<int> opcodes;
    for (const auto& ins : body->instructions) opcodes.push_back(ins.opcode);
    // An interface has no base class, so pushnull stands where the base would be, and no base
    // scopes are pushed around newclass.
    EXPECT_EQ(opcodes, (std::vector<int>{OP_getlocal_0, OP_pushscope, OP_findpropstrict, OP_pushnull, OP_newclass,
                                         OP_initproperty, OP_returnvoid}));
    // Instruction 2 is the findpropstrict, which looks the interface up by a multiname rather than
    // by a single qualified name.
    EXPECT_EQ(abc.multinames.at(body->instructions[2].operands[0]).kind, MN_MULTINAME);
}
