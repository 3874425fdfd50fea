/*
 * Checks the script actions of the writer and the constant pool that shortens repeated strings. A
 * block is compiled twice: a CExportSwf1stPass runs it first and only collects its strings in the
 * document's pool, then the real writer emits the pool and runs the same block again. Both passes
 * must share one document and push the same strings, since the second looks up what the first
 * collected. The pool is also tested alone, including the case where its list is changed from
 * outside.
 */
#include <gtest/gtest.h>

#include <functional>

#include "SwfTestSupport.h"
#include "format/swf/ExportSwf1stPass.h"

using namespace swf_test;

namespace {

class SingleActions : public testing::TestWithParam<ByteCase> {};

TEST_P(SingleActions, WriteExactBytes) { EXPECT_EQ(WrittenHex(GetParam()), Hex(FromHex(GetParam().bytes))); }

// A push is 96, a 16-bit length, a type byte and the value. Doubles are written with the high half
// first, each half low byte first: 1.0 is 00 00 F0 3F, then four zero bytes. A float argument is
// widened, so 0.1f ends in 00 00 00 A0, while the double 0.1 ends in 9A 99 99 99. PushFloat takes
// the upper 16 bits of a float, so 0x3F80 means 1.0. EndActionTag adds the zero byte that ends the
// actions, so an empty block still has a body of one byte.
INSTANTIATE_TEST_SUITE_P(
    Avm1, SingleActions,
    testing::Values(
        ByteCase{"PushString", [](CExportSwf& w) { w.PushString("ab"); }, "96 04 00 00 61 62 00"},
        ByteCase{"PushInteger", [](CExportSwf& w) { w.PushInteger(-2); }, "96 05 00 07 FE FF FF FF"},
        ByteCase{"PushBooleanNonZeroIsOne", [](CExportSwf& w) { w.PushBoolean(5); }, "96 02 00 05 01"},
        ByteCase{"PushBooleanFalse", [](CExportSwf& w) { w.PushBoolean(0); }, "96 02 00 05 00"},
        ByteCase{"PushFloatOne", [](CExportSwf& w) { w.PushFloat(0x3F80); }, "96 05 00 01 00 00 80 3F"},
        ByteCase{"PushZero", [](CExportSwf& w) { w.WriteActionPushZero(); }, "96 09 00 06 00 00 00 00 00 00 00 00"},
        ByteCase{"PushDoubleOne", [](CExportSwf& w) { w.WriteActionPushDouble(1.0f); },
                   "96 09 00 06 00 00 F0 3F 00 00 00 00"},
        ByteCase{"PushDoubleTenth", [](CExportSwf& w) { w.WriteActionPushDouble(0.1f); },
                   "96 09 00 06 99 99 B9 3F 00 00 00 A0"},
        ByteCase{"PushDoubleKeepsDoublePrecision", [](CExportSwf& w) { w.WriteActionPushDouble(0.1); },
                   "96 09 00 06 99 99 B9 3F 9A 99 99 99"},
        ByteCase{"PushNull", [](CExportSwf& w) { w.WriteActionPushNull(); }, "96 01 00 02"},
        ByteCase{"PushUndefined", [](CExportSwf& w) { w.WriteActionPushUndefined(); }, "96 01 00 03"},
        ByteCase{"GetUrl2Target", [](CExportSwf& w) { w.WriteActionGetUrl2Target(); }, "9A 01 00 40"},
        ByteCase{"GetUrl2Variables", [](CExportSwf& w) { w.WriteActionGetUrl2Variables(); }, "9A 01 00 80"},
        ByteCase{"SetTargetEmpty", [](CExportSwf& w) { w.WriteActionSetTarget(""); }, "8B 01 00 00"},
        ByteCase{"SetTargetCountsUtf8Bytes", [](CExportSwf& w) { w.WriteActionSetTarget("\xE9"); },
                   "8B 03 00 C3 A9 00"},
        ByteCase{"SetVariable", [](CExportSwf& w) { w.WriteActionSetVariable(); }, "1D"},
        ByteCase{"EmptyDoAction", [](CExportSwf& w) { w.BeginDoAction(); w.EndActionTag(); }, "01 03 00"},
        ByteCase{"EmptyDoInitAction",
                   [](CExportSwf& w) { w.BeginDoInitAction(); w.WriteUI16(5); w.EndActionTag(); }, "C3 0E 05 00 00"}),
    ByteCaseName());

// Compiles one block the two-pass way and returns its bytes.
Bytes CompileBlock(const std::vector<std::string>& strings, bool noConstantPool = false)
{
    BufferWriter w;
    CExportSwf1stPass measure;
    // Measuring and writing share this document, which is how the strings of the first pass reach
    // the second.
    measure.SetDocument(&w.doc);
    auto block = [&](CExportSwf& out) {
        for (const auto& s : strings)
            out.PushConstant(s);
    };
    w->ResetConstantPool();
    if (!noConstantPool)
        block(measure);
    // This has to stand between the two passes: the pool must be complete before it is written,
    // and it must come before the pushes that refer to it. With no string repeated, nothing is
    // written here and the strings are pushed as text.
    w->WriteConstantPool();
    block(*w);
    // Clears the pool, so that a later block cannot refer to entries of this one.
    w->ResetConstantPool();
    return w.Written();
}

TEST(ConstantPool, OnlyABlockWithARepeatedStringGetsAPool)
{
    // With a repeat, the pool is 88, length 6, count 2 and the two texts. Each push then has type
    // 08 and a one-byte index.
    EXPECT_EQ(Hex(CompileBlock({"a", "b"})), "96 03 00 00 61 00 96 03 00 00 62 00");
    EXPECT_EQ(Hex(CompileBlock({"a", "b", "a"})),
              "88 06 00 02 00 61 00 62 00 96 02 00 08 00 96 02 00 08 01 96 02 00 08 00");
    // Compiled in one pass (a clip's first initialisation block): no pool.
    EXPECT_EQ(Hex(CompileBlock({"a", "a"}, true)), "96 03 00 00 61 00 96 03 00 00 61 00");
}

TEST(ConstantPool, IndexesAbove255ArePushedAsStrings)
{
    std::vector<std::string> strings;
    // These strings take the indexes 0 to 300. A one-byte index ends at 255, so s300 has to be
    // pushed as text although it is in the pool.
    for (int i = 0; i < 301; ++i)
        strings.push_back("s" + std::to_string(i));
    strings.push_back("s0");
    strings.push_back("s300");
    Bytes bytes = CompileBlock(strings);
    ASSERT_EQ(bytes[0], 0x88);
    // s0 by index, s300 as text.
    EXPECT_EQ(Hex({bytes.end() - 14, bytes.end()}), "96 02 00 08 00 96 06 00 00 73 33 30 30 00");
}

TEST(ConstantPool, ResetMakesTheNextPushAString)
{
    BufferWriter w;
    // The list and the flag are both set by hand, which stands in for the measuring pass.
    w.doc.pool.m_ConstantPool = {"x"};
    w.doc.pool.m_UsesConstantPool = true;
    w->PushConstant("x");
    w->ResetConstantPool();
    w->PushConstant("x");
    EXPECT_EQ(Hex(w.Written()), "96 02 00 08 00 96 03 00 00 78 00");
    EXPECT_TRUE(w.doc.pool.m_ConstantPool.empty());
}

// The pool finds every text at its first position, among many texts that
// share long beginnings or ends and have every length the lookup treats apart.
TEST(ConstantPool, FindsEachTextAtItsFirstPosition)
{
    SwfActionPool pool;
    std::vector<std::string> texts = {"", "a", "A", "ab", "abc", "abcd", "abcdefg", "abcdefgh", "abcdefghi"};
    for (int i = 0; i < 3000; ++i)
        texts.push_back((i % 3 == 0 ? "step" : i % 3 == 1 ? "a_rather_long_common_beginning_" : "x") + std::to_string(i));
    // These texts have the lengths 1 to 40 and differ only in how many q stand before the same
    // ending.
    for (int i = 0; i < 40; ++i)
        texts.push_back(std::string(static_cast<size_t>(i), 'q') + "!");
    // AddConstant returns false for a new text and true for one already present. The repeats below
    // add no entry, so the size still equals the number of texts.
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_FALSE(pool.AddConstant(texts[i])) << texts[i];
    EXPECT_TRUE(pool.AddConstant("abc"));
    EXPECT_TRUE(pool.AddConstant("step2997"));
    ASSERT_EQ(pool.m_ConstantPool.size(), texts.size());
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(pool.FindConstant(texts[i]), static_cast<int>(i)) << texts[i];
    // Each of these is close to a stored text. x2998 is missing because 2998 % 3 is 1, so that
    // number was stored with the long beginning instead.
    for (const char* absent : {"abcde", "step", "step30000", "abcdefgh ", "q", "Ab", "x2998"})
        EXPECT_EQ(pool.FindConstant(absent), -1) << absent;
}

// A pool changed without its methods is indexed again before it answers.
TEST(ConstantPool, AnswersForAPoolChangedDirectly)
{
    SwfActionPool pool;
    pool.AddConstant("a");
    pool.AddConstant("b");
    pool.m_ConstantPool.push_back("c");
    pool.m_ConstantPool.push_back("a");
    EXPECT_EQ(pool.FindConstant("c"), 2);
    // The text "a" is now at 0 and at 3, and the lower position is returned.
    EXPECT_EQ(pool.FindConstant("a"), 0);
    // An entry replaced in place: its old text is gone, its new one found.
    pool.m_ConstantPool[1] = "d";
    EXPECT_EQ(pool.FindConstant("b"), -1);
    EXPECT_EQ(pool.FindConstant("d"), 1);
    // The whole list is replaced by a shorter one, so positions remembered from the old list must
    // no longer be used.
    pool.m_ConstantPool = {"e"};
    EXPECT_EQ(pool.FindConstant("e"), 0);
    EXPECT_EQ(pool.FindConstant("a"), -1);
    pool.Reset();
    EXPECT_EQ(pool.FindConstant("e"), -1);
    EXPECT_FALSE(pool.AddConstant("e"));
    EXPECT_EQ(pool.FindConstant("e"), 0);
}

TEST(MeasuringPass, WritesNothingAndReportsZeros)
{
    // The measuring pass accepts the same calls as the real writer, but lengths and inserted byte
    // counts come back as 0. Code that runs in both passes must not rely on positions in the
    // first.
    SimpleSwfDocument doc;
    CExportSwf1stPass measure;
    measure.SetDocument(&doc);
    EXPECT_EQ(measure.Begin(6), 1);
    measure.BeginDoAction();
    measure.PushString("abc");
    measure.WriteActionPushDouble(1.0f);
    EXPECT_EQ(measure.EndTag(1), 0);
    EXPECT_EQ(measure.GetLength(), 0);
    EXPECT_EQ(measure.GetStringLength("abc"), 0);
    EXPECT_EQ(measure.m_IsMeasuringPass, 1);
}

}  // namespace
