/*
 * Checks the bytecode that CAbcWriter emits, its stack, scope and register bookkeeping, and the
 * test reader that judges whole blocks. Code under test is a function taking the writer, because
 * the same calls must run once in a measuring pass and again in a writing pass. Emitted compares
 * the resulting bytes as hex, while ScriptOf wraps the code into a script, assembles it and reads
 * it back with abc_check::ReadAbc. Other tests drive a writer directly in its measuring pass and
 * look at its counters and pool.
 */
#include <gtest/gtest.h>

#include <functional>

#include "AbcReader.h"
#include "AbcTestModel.h"
#include "script/abc/AbcWriter.h"

using namespace abc;
using abc_test::Hex;

namespace {

using Code = std::function<void(CAbcWriter&)>;

// The bytes `code` emits in the writing pass (after a measuring pass).
std::string Emitted(const Code& code) {
    // One pool serves both passes, so names and strings met while measuring already have their
    // indexes when the bytes are written.
    CAbcPool pool;
    CAbcWriter writer(pool);
    writer.BeginMeasuringPass();
    code(writer);
    writer.BeginWritingPass();
    code(writer);
    writer.EndWritingPass();
    return Hex(writer.GetBytes());
}

// Compiles every script body with a given piece of code.
class CodeCompiler : public abc_test::TraceCompiler {
public:
    // maxStack >= 0 declares that limit instead of the one measured.
    explicit CodeCompiler(Code code, int maxStack = -1) : code_(std::move(code)), maxStack_(maxStack) {}
    // The body runs in both passes, so the method state is reset each time. Register 0 is reserved
    // before the code runs, and the first register a test allocates is therefore 1.
    void CompileScriptMethod(CAbcWriter& writer, CMethodInfoAS3& method) override {
        writer.ResetAbcMethodState();
        writer.InitAbcLocals(1);
        code_(writer);
        // The limits are taken from the first pass, so they are known before the writing pass.
        // Registers count from 0, hence the + 1: a highest register of 1 means two locals.
        if (writer.IsFirstPass()) {
            method.m_nLocalCount = writer.m_MaxRegister + 1;
            method.m_nScopeDepth = writer.m_nScopePushes;
            method.m_nMaxStack = maxStack_ >= 0 ? maxStack_ : writer.GetMaxStack();
        }
    }

private:
    Code code_;
    int maxStack_;
};

// A whole ABC block whose one script runs `code`, read back by the test reader.
abc_check::Abc ScriptOf(const Code& code, int maxStack = -1) {
    // Builds the smallest block that can hold the code: one method, which is also the initialiser
    // of the one script. The tests can therefore find the code at bodies.at(0).
    CAbcPool pool;
    CodeCompiler compiler(code, maxStack);
    auto* method = pool.Make<CFrameScriptMethod>(nullptr);
    method->m_strMethodName = "*";
    method->m_pOwner = method;
    auto* script = pool.Make<CScriptTraits>(nullptr, 0);
    script->m_pInitMethod = method;
    pool.m_MethodsAS3 = {method};
    pool.m_ScriptsAS3 = {script};
    return abc_check::ReadAbc(abc_test::AssembleAbc(pool, &compiler));
}

}  // namespace

TEST(AbcEmitter, RedundantConversionsAreNotWritten) {
    struct Case {
        const char* what;
        Code code;
        const char* bytes;
    };
    // Expected bytes are an opcode followed by its operands. A conversion disappears when the
    // value already has that type, as after pushbyte, but stays after getlocal 4, whose type is
    // not known from the instruction. For coerce after coerce, the operand 01 shows that the first
    // name, "B", is the one kept. In the last case registers 0 to 3 use one-byte forms, and 300 is
    // written in groups of seven bits: AC 02 is 44 + 2 * 128.
    const Case cases[] = {
        {"pushbyte then convert_i", [](CAbcWriter& w) { w.EmitAbcOpInt(OP_pushbyte, 5); w.EmitAbcOp(OP_convert_i); }, "24 05"},
        {"getlocal then convert_i", [](CAbcWriter& w) { w.EmitGetLocal(4); w.EmitAbcOp(OP_convert_i); }, "62 04 73"},
        {"coerce_a twice", [](CAbcWriter& w) { w.EmitAbcOp(OP_coerce_a); w.EmitAbcOp(OP_coerce_a); }, "82"},
        {"coerce after coerce", [](CAbcWriter& w) { w.EmitAbcOpName(OP_coerce, "B"); w.EmitAbcOpName(OP_coerce, "A"); }, "80 01"},
        {"string concatenation then coerce_s",
         [](CAbcWriter& w) { w.EmitAbcPushString("a"); w.EmitAbcOp(OP_add); w.EmitAbcOp(OP_coerce_s); }, "2C 01 A0"},
        {"convert_u after urshift", [](CAbcWriter& w) { w.EmitAbcOp(OP_urshift); w.EmitAbcOp(OP_convert_u); }, "A7"},
        {"convert_b after a comparison", [](CAbcWriter& w) { w.EmitAbcOp(OP_lessthan); w.EmitAbcOp(OP_convert_b); }, "AD"},
        {"convert_d after modulo", [](CAbcWriter& w) { w.EmitAbcOp(OP_modulo); w.EmitAbcOp(OP_convert_d); }, "A4"},
        {"coerce_a dropped before convert_i", [](CAbcWriter& w) { w.EmitGetLocal(1); w.EmitAbcOp(OP_coerce_a); w.EmitAbcOp(OP_convert_i); }, "D1 73"},
        {"setproperty drops a trailing coerce_a",
         [](CAbcWriter& w) { w.EmitAbcOp(OP_coerce_a); w.EmitAbcOpName(OP_setproperty, "p"); }, "61 01"},
        {"a computed name keeps it",
         [](CAbcWriter& w) { w.EmitAbcOp(OP_coerce_a); w.EmitAbcOpKindName(OP_setproperty, "", MN_MULTINAMEL, 1); }, "82 61 01"},
        {"the short and long register forms",
         [](CAbcWriter& w) { w.EmitGetLocal(3); w.EmitGetLocal(4); w.EmitSetLocal(0); w.EmitSetLocal(300); }, "D3 62 04 D4 63 AC 02"},
    };
    for (const Case& c : cases) EXPECT_EQ(Emitted(c.code), c.bytes) << c.what;
}

TEST(AbcEmitter, PrivatePackageNamespaceBecomesAPrivateNamespace) {
    CAbcPool pool;
    CAbcWriter writer(pool);
    writer.BeginMeasuringPass();
    writer.EmitAbcOpNsName(OP_getlex, "private", "Helper");
    // An ASSERT, because the next line reads index 1 and must not run on a shorter list.
    ASSERT_EQ(pool.m_NamespacesAS3.size(), 2u);
    EXPECT_EQ(pool.m_NamespacesAS3[1]->m_nKind, NS_PRIVATE);
}

TEST(AbcEmitter, StackAndScopeBookkeeping) {
    CAbcPool pool;
    CAbcWriter writer(pool);
    writer.BeginMeasuringPass();
    // Pops on an empty stack leave the depth at 0 instead of making it negative, so later pushes
    // are still counted from 0.
    writer.EmitAbcOp(OP_pop);
    writer.EmitAbcOp(OP_pop);
    EXPECT_EQ(writer.m_StackDepth, 0);
    EXPECT_EQ(writer.GetMaxStack(), 0);
    writer.EmitAbcOp(OP_getlocal_0);
    writer.EmitAbcOp(OP_pushscope);
    writer.EmitAbcOp(OP_getlocal_1);
    writer.EmitAbcOp(OP_pushwith);
    writer.EmitAbcOp(OP_popscope);
    // Counts the pushes, pushscope and pushwith alike; the popscope does not lower it.
    EXPECT_EQ(writer.m_nScopePushes, 2);
    writer.EmitAbcOpName(OP_findpropstrict, "f");
    writer.EmitAbcOpInt(OP_pushbyte, 1);
    writer.EmitAbcOpInt(OP_pushbyte, 2);
    writer.EmitAbcOpNameCount(OP_callproperty, "f", 2);
    // findpropstrict and the two pushbytes bring the depth to 3. The call takes the receiver and
    // two arguments and leaves one result: 3 - 3 + 1 = 1, with the maximum staying at 3.
    EXPECT_EQ(writer.m_StackDepth, 1);
    EXPECT_EQ(writer.GetMaxStack(), 3);
    // 1 - 3 would be -2, which is held at 0; lowering the depth never lowers the maximum.
    writer.AdjustStack(-3);
    EXPECT_EQ(writer.m_StackDepth, 0);
    EXPECT_EQ(writer.GetMaxStack(), 3);
}

TEST(AbcEmitter, BranchesStayRightWhenAPeepholeShortensCode) {
    // cond ? 1 : 2 stored with setproperty: the false branch's coerce_a is
    // dropped and the jump over it is shortened to still reach setproperty.
    auto conditional = [](bool explicitFixup) {
        return [explicitFixup](CAbcWriter& w) {
            w.EmitAbcOp(OP_getlocal_0);
            w.EmitAbcOp(OP_pushscope);
            w.EmitAbcOp(OP_getlocal_0);
            w.EmitAbcOp(OP_pushtrue);
            // The target is not known yet; the returned position is handed to PatchForwardBranch
            // once the false branch begins.
            int toFalse = w.EmitForwardBranch(OP_iffalse);
            w.EmitAbcOpInt(OP_pushbyte, 1);
            w.EmitAbcOp(OP_coerce_a);
            int overFalse = w.EmitForwardBranch(OP_jump);
            w.PatchForwardBranch(toFalse);
            w.EmitAbcOpInt(OP_pushbyte, 2);
            w.EmitAbcOp(OP_coerce_a);
            // Marks the end of the false branch just after its coerce_a, before the jump over that
            // branch is patched to the same place.
            w.SetConditionalCoerce(w.GetLength(), false);
            // `overFalse` is the position after the jump, from which branch offsets are counted.
            // The false branch is 3 bytes here, two for pushbyte and one for coerce_a, and becomes
            // 2 when setproperty drops the conversion.
            int offset = w.GetLength() - overFalse;
            w.PatchForwardBranch(overFalse);
            // The jump's offset field is the 3 bytes before `overFalse`, so this names the field
            // and the value it holds before shortening.
            if (explicitFixup) w.SetConditionalFixup(overFalse - 3, offset);
            w.EmitAbcOpName(OP_setproperty, "p");
            w.EmitAbcOp(OP_returnvoid);
        };
    };
    // The jump has to come out right both when the fixup is announced and when the writer must
    // rely on the patched branch alone.
    for (bool fixup : {true, false}) {
        abc_check::Abc abc = ScriptOf(conditional(fixup));
        ASSERT_TRUE(abc.ok()) << abc_check::ErrorText(abc);
        const abc_check::Body& body = abc.bodies.at(0);
        // The jump lands exactly on setproperty.
        const abc_check::Instruction* jump = nullptr;
        for (const auto& ins : body.instructions)
            if (ins.opcode == OP_jump) jump = &ins;
        ASSERT_NE(jump, nullptr);
        // A jump is one opcode byte and a 3-byte offset relative to the next instruction, hence
        // the + 4.
        EXPECT_EQ(body.code.at(jump->offset + 4 + jump->operands[0]), OP_setproperty);
        // Only the false branch loses its conversion: the one in the true branch is followed by
        // the jump and must remain.
        EXPECT_EQ(std::count(body.code.begin(), body.code.end(), OP_coerce_a), 1);
    }

    // A plain forward branch to the dropped instruction's end is moved too,
    // so it still runs the conversion.
    abc_check::Abc abc = ScriptOf([](CAbcWriter& w) {
        w.EmitAbcOp(OP_getlocal_0);
        w.EmitAbcOp(OP_pushscope);
        w.EmitAbcOp(OP_pushtrue);
        int skip = w.EmitForwardBranch(OP_iftrue);
        w.EmitAbcOp(OP_pushnull);
        w.EmitAbcOp(OP_coerce_a);
        int over = w.EmitForwardBranch(OP_jump);
        w.PatchForwardBranch(skip);
        w.EmitAbcOp(OP_pushundefined);
        w.EmitAbcOp(OP_coerce_a);
        // At this point the jump skips 2 bytes, pushundefined and coerce_a. When convert_i
        // replaces the coerce_a it starts one byte earlier, so an offset left at 2 would jump past
        // it.
        w.PatchForwardBranch(over);
        w.EmitAbcOp(OP_convert_i);
        w.EmitAbcOp(OP_pop);
        w.EmitAbcOp(OP_returnvoid);
    });
    ASSERT_TRUE(abc.ok()) << abc_check::ErrorText(abc);
    const auto& body = abc.bodies.at(0);
    for (const auto& ins : body.instructions) {
        if (ins.opcode == OP_jump) {
            EXPECT_EQ(body.code.at(ins.offset + 4 + ins.operands[0]), OP_convert_i);
        }
    }
}

TEST(AbcEmitter, BackwardBranchesAndRegisters) {
    abc_check::Abc abc = ScriptOf([](CAbcWriter& w) {
        w.EmitAbcOp(OP_getlocal_0);
        w.EmitAbcOp(OP_pushscope);
        w.EmitAbcOpInt(OP_pushbyte, 3);
        int reg = w.AllocateRegisterAndStore();
        // Taken before the label is emitted, so the backward branch lands on the label itself, as
        // the AVM2 requires of such targets.
        int top = w.GetLength();
        w.EmitAbcOp(OP_label);
        w.EmitAbcOpInt(OP_declocal_i, reg);
        w.EmitGetLocal(reg);
        w.EmitBackwardBranch(OP_iftrue, top);
        w.EmitKill(reg);
        w.EmitAbcOp(OP_returnvoid);
    });
    ASSERT_TRUE(abc.ok()) << abc_check::ErrorText(abc);
    EXPECT_EQ(abc.bodies.at(0).localCount, 2u);
}

TEST(AbcServices, RegisterAllocation) {
    CAbcPool pool;
    CAbcWriter writer(pool);
    writer.BeginMeasuringPass();
    // Reserves registers 0 to 2, so the next free one is 3.
    writer.InitAbcLocals(3);
    int start = writer.GetLength();
    EXPECT_EQ(writer.AllocateRegisterAndStore(), 3);
    // Only the bytes since `start` are compared. Register 3 still has a one-byte store, while
    // register 5 further down needs the opcode and an operand.
    EXPECT_EQ(Hex({writer.GetBytes().begin() + start, writer.GetBytes().end()}), "D7");
    // Claims register 4 without allocating it, so the next allocation has to step over it to 5.
    writer.UseLocal(4);
    start = writer.GetLength();
    EXPECT_EQ(writer.AllocateRegisterAndStore(), 5);
    EXPECT_EQ(Hex({writer.GetBytes().begin() + start, writer.GetBytes().end()}), "63 05");
    EXPECT_EQ(writer.m_MaxRegister, 5);
    EXPECT_EQ(writer.FindFreeRegister(), 6);

    // Reserves all 256 registers, 0 to 255. Allocation then answers 0 and emits nothing instead of
    // throwing, whereas naming a register or a count beyond the limit throws CAbcError.
    writer.InitAbcLocals(256);
    start = writer.GetLength();
    EXPECT_EQ(writer.AllocateRegisterAndStore(), 0);
    EXPECT_EQ(writer.AllocateRegister(), 0);
    EXPECT_EQ(writer.GetLength(), start);
    EXPECT_THROW(writer.UseLocal(256), CAbcError);
    EXPECT_THROW(writer.InitAbcLocals(257), CAbcError);
}

TEST(AbcServices, GuardedCoerceOfAParameterisedType) {
    CAbcPool pool;
    CAbcWriter writer(pool);
    writer.BeginMeasuringPass();
    writer.EmitAbcOpName(OP_coerce, "Array");
    int length = writer.GetLength();
    // The last instruction is already a coerce, so this guarded form writes nothing and the length
    // stays the same.
    writer.EmitAbcCoerce("Vector", "__AS3__.vec", {"int"}, {""});
    EXPECT_EQ(writer.GetLength(), length);
    // Puts another instruction last, so the same coerce is now really written and its
    // parameterised type enters the pool as the newest name.
    writer.EmitAbcOp(OP_dup);
    writer.EmitAbcCoerce("Vector", "__AS3__.vec", {"int"}, {""});
    EXPECT_EQ(pool.m_NamesAS3.back()->m_nKind, MN_TYPENAME);
    EXPECT_EQ(writer.m_LastOpcode, OP_coerce);
    writer.EmitAbcOpName(OP_coerce, "X");  // a coerce right after is redundant
    EXPECT_EQ(writer.m_LastOpcode, OP_coerce);
}

// Feeds the reader deliberately broken code, so that a clean result in the other tests means
// something. The writer emits these bodies without objecting; `error` is a piece of the message
// expected from the reader.
TEST(AbcReaderSelfCheck, BrokenBodiesAreReported) {
    struct Case {
        const char* what;
        Code code;
        const char* error;
    };
    const Case cases[] = {
        {"a branch into an instruction's operand",
         [](CAbcWriter& w) {
             // The offset is written as given. One byte past the jump is the second byte of the
             // two-byte pushbyte, its operand.
             w.EmitAbcOpInt(OP_jump, 1);
             w.EmitAbcOpInt(OP_pushbyte, 1);
             w.EmitAbcOp(OP_returnvoid);
         },
         "does not land on an instruction"},
        {"a pop of an empty stack", [](CAbcWriter& w) { w.EmitAbcOp(OP_pop); w.EmitAbcOp(OP_returnvoid); }, "below zero"},
        {"code that runs off its end", [](CAbcWriter& w) { w.EmitAbcOp(OP_nop); }, "off the end"},
        {"a register beyond local_count",
         [](CAbcWriter& w) {
             w.EmitAbcOp(OP_getlocal_0);
             w.EmitAbcOpInt(OP_setlocal, 9);
             w.m_MaxRegister = 0;
             w.EmitAbcOp(OP_returnvoid);
         },
         "beyond local_count"},
        {"paths that meet with different depths",
         [](CAbcWriter& w) {
             w.EmitAbcOp(OP_pushtrue);
             // The taken branch reaches returnvoid with an empty stack, while the other path
             // arrives there with the null still on it.
             int skip = w.EmitForwardBranch(OP_iftrue);
             w.EmitAbcOp(OP_pushnull);
             w.PatchForwardBranch(skip);
             w.EmitAbcOp(OP_returnvoid);
         },
         "different stack"},
    };
    for (const Case& c : cases) {
        abc_check::Abc abc = ScriptOf(c.code);
        EXPECT_NE(abc_check::ErrorText(abc).find(c.error), std::string::npos) << c.what << ": " << abc_check::ErrorText(abc);
    }

    // A declared max_stack below what the code needs.
    abc_check::Abc abc = ScriptOf(
        [](CAbcWriter& w) {
            w.EmitAbcOp(OP_pushnull);
            w.EmitAbcOp(OP_pushnull);
            w.EmitAbcOp(OP_pop);
            w.EmitAbcOp(OP_pop);
            w.EmitAbcOp(OP_returnvoid);
        },
        1);
    EXPECT_NE(abc_check::ErrorText(abc).find("above max_stack"), std::string::npos) << abc_check::ErrorText(abc);
}
