// The shader filter kinds: their document records read and written back,
// copies, dialog rows, and the two forms of their construction (the byte
// code an instance constructor runs and the source-text statement).
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "../document/DocumentTextTest.h"
#include "effects/LibrarySets.h"
#include "effects/ShaderFilters.h"
#include "format/swf/ExportSwf0.h"
#include "format/swf/ExportSwf1stPass.h"
#include "model/effect/EffectFactory.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "script/abc/AbcOpcodes.h"
#include "script/abc/AbcPool.h"
#include "script/abc/AbcSwfLink.h"
#include "script/abc/AbcWriter.h"

namespace shader_filters_test {

using namespace abc;

// One decoded instruction: its opcode and the value it pushes (the pool's
// value for pushint and pushdouble, the count for constructprop).
struct Op {
    int code;
    // Stays 0 for an instruction whose operand is not kept or that has none, which is why the
    // expected lists below write pushtrue, pushfalse and findpropstrict with a 0.
    double value;
    // The comparison of the doubles is exact, with no tolerance, so an expected value that comes
    // from a float member has to be widened from the same float.
    bool operator==(const Op&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Op.
// The stream is set back to decimal after the opcode; otherwise an integer printed later would
// come out in hexadecimal.
std::ostream& operator<<(std::ostream& out, const Op& op) { return out << "{0x" << std::hex << op.code << std::dec << ", " << op.value << "}"; }

// Reads a variable-length integer, seven bits to a byte with the lowest group first, and leaves
// `at` behind it. The high bit says that another byte follows: AC 02 gives 0x2C + (2 << 7) = 44 +
// 256 = 300. Input that ends early gives the bits read so far.
int64_t ReadU30(const std::vector<uint8_t>& bytes, std::size_t& at)
{
    int64_t v = 0;
    for (int shift = 0; at < bytes.size(); shift += 7) {
        const uint8_t b = bytes[at++];
        // Widened to 64 bits before the shift, because a fifth group is shifted by 28 and could
        // run past a 32-bit int.
        v |= static_cast<int64_t>(b & 0x7F) << shift;
        if (!(b & 0x80))
            break;
    }
    return v;
}

// Runs `emit` through both passes of a fresh block and decodes the code.
template <class Emit>
std::vector<Op> Assemble(Emit emit)
{
    // One pool serves both passes and the decoding afterwards: the written code holds indices into
    // it, and the loop below turns them back into values. `emit` is called twice, so it has to
    // produce the same instructions each time and must not change what it depends on.
    CAbcPool pool;
    CAbcWriter abc(pool);
    CExportSwf1stPass measuring;
    CExportSwf0 writing;
    abc.BeginMeasuringPass();
    {
        // The braces end the link before the next pass begins, so the measuring and the writing
        // exporter are never linked to the block at the same time.
        CAbcWriterLink link(measuring, abc);
        emit(static_cast<CExportSwf&>(measuring));
    }
    abc.BuildNamespaceSets();
    abc.BeginWritingPass();
    {
        CAbcWriterLink link(writing, abc);
        emit(static_cast<CExportSwf&>(writing));
    }
    const std::vector<uint8_t>& bytes = abc.GetBytes();
    std::vector<Op> ops;
    for (std::size_t at = 0; at < bytes.size();) {
        const int code = bytes[at++];
        Op op{code, 0};
        switch (code) {
        case OP_pushbyte:
            // The operand is a single signed byte, not a variable-length integer, so it is taken
            // directly and `at` moves by one.
            op.value = static_cast<int8_t>(bytes[at++]);
            break;
        case OP_pushshort:
            // The cast keeps the low sixteen bits and reads them as signed. A value of -1 arrives
            // with all of those bits set and becomes -1 again, whatever bits were encoded above
            // them.
            op.value = static_cast<int16_t>(ReadU30(bytes, at));
            break;
        case OP_pushint:
            // The operand is an index into the pool, not the number itself. `at` throws for an
            // index the pool does not hold, which fails the test where plain indexing would read
            // outside the vector.
            op.value = pool.m_IntsAS3.at(static_cast<std::size_t>(ReadU30(bytes, at)));
            break;
        case OP_pushdouble:
            op.value = pool.m_DoublesAS3.at(static_cast<std::size_t>(ReadU30(bytes, at)));
            break;
        case OP_findpropstrict:
            // The name index must be consumed to reach the next opcode, but it is dropped. The
            // decoded list therefore says nothing about which class is looked up; the class name
            // is checked separately through GetScriptClassName.
            ReadU30(bytes, at);
            break;
        case OP_constructprop:
            // Two operands follow, the name index and then the argument count, and just the second
            // is kept.
            ReadU30(bytes, at);
            op.value = static_cast<double>(ReadU30(bytes, at));
            break;
        default:
            // Meant for instructions without operands, such as pushtrue and pushfalse. An opcode
            // that has operands needs its own case above, or its operand bytes would be decoded as
            // further instructions.
            break;
        }
        ops.push_back(op);
    }
    return ops;
}

// The cases sit on both sides of each limit: 0 to 127 goes out as a byte, up to 32763 either way
// as a short, up to 1073760808 as a pooled int, and beyond that as a pooled double. The limits are
// not simply the operand widths: -1 is a short, and 32764 is already pooled.
TEST(ShaderFilterPush, EachValueTakesTheShortestInstructionThatHoldsIt)
{
    struct Case {
        int value;
        int code;
    } cases[] = {
        {0, OP_pushbyte},           {127, OP_pushbyte},          {128, OP_pushshort},
        {-1, OP_pushshort},         {32763, OP_pushshort},       {-32763, OP_pushshort},
        {32764, OP_pushint},        {-32764, OP_pushint},        {1073760808, OP_pushint},
        {1073760809, OP_pushdouble}, {-1073760809, OP_pushdouble},
    };
    CKeyFilter filter;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The filter merely lends its push method; none of its own values take part. The whole
        // decoded list is compared, so a second instruction would fail the case as well as a wrong
        // one.
        const std::vector<Op> ops = Assemble([&](CExportSwf& w) { filter.EmitAbcPushInteger(w, c.value); });
        EXPECT_EQ(ops, (std::vector<Op>{{c.code, static_cast<double>(c.value)}}));
    }
}

// Every kind at its defaults: name, class, record, arguments in script
// order and the source statement.
struct KindCase {
    // Owning the filter makes the struct movable but not copyable, so Kinds() pushes temporaries,
    // and the loop over its result has to take each case by reference.
    std::unique_ptr<CEffect> filter;
    const char* name;
    const char* scriptClass;
    std::vector<std::string> record;
    // In the order of the script constructor's parameters, which may differ from the order of the
    // record. Its length also serves as the expected argument count.
    std::vector<Op> pushes;
    const char* statement;
};

std::vector<KindCase> Kinds()
{
    // 0.4f widened to double is about 0.400000006, not 0.4, and the pool entry is compared
    // exactly. The other defaults, such as 0.5, 0.25 and 1, are exact in a float and can be
    // written plainly.
    const double d04 = static_cast<double>(0.4f), d033 = static_cast<double>(0.33f);
    std::vector<KindCase> kinds;
    // 65280 is above 32763 and so comes from the int pool. The two flags, 1 and 0 in the record,
    // become pushtrue and pushfalse. The blanks in the statement count: after the comma one
    // separates and two pad 0.400 to seven characters.
    kinds.push_back({std::make_unique<CKeyFilter>(), "ChromaKey", "KeyFilter",
                     {"$chf$", "$kc$", "65280", "$ct$", "0.4", "$lt$", "1", "$tr$", "0", "$pb$", "1", "$im$", "0"},
                     {{OP_pushint, 65280}, {OP_pushdouble, d04}, {OP_pushdouble, 1}, {OP_pushdouble, 0}, {OP_pushtrue, 0},
                      {OP_pushfalse, 0}},
                     "filter = new KeyFilter(65280,   0.400,   1.000,   0.000, true, false); \r\n"});
    kinds.push_back({std::make_unique<CDesaturationFilter>(), "Desaturation", "DesaturationFilter",
                     {"$def$", "$am$", "1"}, {{OP_pushdouble, 1}}, "filter = new DesaturationFilter( 1.00); \r\n"});
    // The record holds 1 while the script is given 2, so the stored value is not the value passed
    // on.
    kinds.push_back({std::make_unique<CHalftoneFilter>(), "Halftone", "HalftoneFilter", {"$htf$", "$ds$", "1"},
                     {{OP_pushbyte, 2}}, "filter = new HalftoneFilter(2); \r\n"});
    kinds.push_back({std::make_unique<CPosterizeFilter>(), "Posterize", "PosterizeFilter",
                     {"$pzf$", "$rl$", "8", "$gl$", "8", "$bl$", "4"},
                     {{OP_pushbyte, 8}, {OP_pushbyte, 8}, {OP_pushbyte, 4}},
                     "filter = new PosterizeFilter(8, 8, 4); \r\n"});
    kinds.push_back({std::make_unique<CReflectionFilter>(), "Reflection", "ReflectionFilter",
                     {"$rff$", "$sl$", "128", "$rl$", "64", "$ra$", "0.4"},
                     {{OP_pushshort, 128}, {OP_pushbyte, 64}, {OP_pushdouble, d04}},
                     "filter = new ReflectionFilter(128, 64,  0.40); \r\n"});
    // The record puts $di$ first, but the constructor takes the amount first: 0.5 is pushed before
    // 0. Sketch is reordered in the same way, its two fractional values going ahead of its two
    // integers.
    kinds.push_back({std::make_unique<CScanLinesFilter>(), "Scanlines", "ScanlinesFilter",
                     {"$slf$", "$di$", "0", "$am$", "0.5"}, {{OP_pushdouble, 0.5}, {OP_pushbyte, 0}},
                     "filter = new ScanlinesFilter( 0.50, 0); \r\n"});
    kinds.push_back({std::make_unique<CSharpenFilter>(), "Sharpen", "SharpenFilter", {"$shf$", "$am$", "0.25"},
                     {{OP_pushdouble, 0.25}}, "filter = new SharpenFilter(0.250); \r\n"});
    kinds.push_back({std::make_unique<CSketchFilter>(), "Sketch", "SketchFilter",
                     {"$skf$", "$to$", "5", "$sh$", "2", "$st$", "0.5", "$da$", "3"},
                     {{OP_pushdouble, 0.5}, {OP_pushdouble, 3}, {OP_pushbyte, 5}, {OP_pushbyte, 2}},
                     "filter = new SketchFilter( 0.50,  3.00, 5, 2); \r\n"});
    // The three colours are plain integers, and each takes the instruction its size calls for:
    // 16777215 and 8421504 come from the pool, while 0 fits a byte.
    kinds.push_back({std::make_unique<CTritoneFilter>(), "Tritone", "TritoneFilter",
                     {"$trf$", "$hi$", "16777215", "$mt$", "8421504", "$sh$", "0", "$mi$", "0.5", "$bl$", "0"},
                     {{OP_pushint, 16777215}, {OP_pushint, 8421504}, {OP_pushbyte, 0}, {OP_pushdouble, 0.5},
                      {OP_pushdouble, 0}},
                     "filter = new TritoneFilter(16777215, 8421504, 0,  0.50,  0.00); \r\n"});
    kinds.push_back({std::make_unique<CVignetFilter>(), "Vignet", "VignetFilter", {"$vgf$", "$am$", "1"},
                     {{OP_pushdouble, 1}}, "filter = new VignetFilter( 1.00); \r\n"});
    kinds.push_back({std::make_unique<CZoomFilter>(), "FractionalClone", "ZoomFilter", {"$zmf$", "$am$", "0.33"},
                     {{OP_pushdouble, d033}}, "filter = new ZoomFilter(  0.330); \r\n"});
    return kinds;
}

// The ending follows each line, the last one included, so joined records can be put one after
// another. Records are fed in with "\n" and looked for in saved text with "\r\n".
std::string Joined(const std::vector<std::string>& lines, const char* end = "\n")
{
    std::string text;
    for (const std::string& line : lines)
        text += line + end;
    return text;
}

TEST(ShaderFilterKinds, EachKindAtItsDefaults)
{
    for (const KindCase& k : Kinds()) {
        SCOPED_TRACE(k.name);
        const CEffect& f = *k.filter;
        EXPECT_TRUE(f.IsFilterEffectV10());
        EXPECT_FALSE(f.IsFilterEffectV8());
        EXPECT_FALSE(f.IsMotionScriptEffect());
        EXPECT_EQ(f.GetRequiredPlayerVersion(), 10);
        EXPECT_EQ(f.GetDisplayName(), k.name);
        std::string lower = k.name;
        for (char& c : lower)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        EXPECT_EQ(f.GetDisplayNameLower(), lower);
        std::string cls;
        f.GetScriptClassName(cls);
        EXPECT_EQ(cls, k.scriptClass);
        EXPECT_EQ(f.GetScriptArgumentCount(), static_cast<int>(k.pushes.size()));

        // A construction is the class lookup, then the arguments, then the call that carries their
        // count. For the key filter that makes eight instructions, the last being constructprop
        // with 6.
        std::vector<Op> expected{{OP_findpropstrict, 0}};
        expected.insert(expected.end(), k.pushes.begin(), k.pushes.end());
        expected.push_back({OP_constructprop, static_cast<double>(k.pushes.size())});
        EXPECT_EQ(Assemble([&](CExportSwf& w) { f.EmitAbcConstruct(w); }), expected);

        std::string statement;
        f.WriteScriptConstruct(statement);
        EXPECT_EQ(statement, k.statement);

        // Exactly one kind query answers for each kind.
        const bool queries[] = {f.IsKeyFilter(),    f.IsDesaturationFilter(), f.IsHalftoneFilter(),
                                f.IsPosterizeFilter(), f.IsReflectionFilter(), f.IsScanLinesFilter(),
                                f.IsSharpenFilter(), f.IsSketchFilter(),       f.IsTritoneFilter(),
                                f.IsVignetFilter(),  f.IsZoomFilter()};
        EXPECT_EQ(std::count(std::begin(queries), std::end(queries), true), 1);
    }
}

TEST(ShaderFilterKinds, ARowEditReachesTheMemberAndTheConstruction)
{
    CReflectionFilter filter;
    // The rows do not exist until this is called. The edits below change just the rows; the grid
    // is then filled from them, and ReadParameters carries the values into the members.
    filter.BuildParameters();
    ASSERT_EQ(filter.GetParameterCount(), 3);
    EXPECT_EQ(filter.GetParameterAt(0)->GetName(), "Line where reflection starts");
    EXPECT_EQ(filter.GetParameterAt(2)->GetValueText(), " 0.40");
    filter.GetParameterAt(0)->SetValueText("300");
    filter.GetParameterAt(2)->SetValueText("0.75");
    CMotionScriptParmList grid;
    grid.ShowParameters(filter);
    filter.ReadParameters(grid);
    EXPECT_EQ(filter.m_nStartLine, 300);
    EXPECT_FLOAT_EQ(filter.m_fMaxAlpha, 0.75f);
    // 300 no longer fits a byte.
    const std::vector<Op> ops = Assemble([&](CExportSwf& w) { filter.EmitAbcConstruct(w); });
    // Stops here if the code is too short, since the next line indexes it. Entry 0 is the class
    // lookup and entry 1 the first argument, the start line.
    ASSERT_GE(ops.size(), 2u);
    EXPECT_EQ(ops[1], (Op{OP_pushshort, 300}));
}

class ShaderDocumentTest : public DocumentTextTest {
protected:
    ShaderDocumentTest() { effects::RegisterEffectKinds(); }
    // What the constructor registers outlives the fixture object, so the effect maker is taken
    // away again for tests that run later in the same process.
    ~ShaderDocumentTest() override { SetEffectMaker(nullptr); }
};

TEST_F(ShaderDocumentTest, EveryKindIsBuiltOnOpenSavedByteForByteAndCopied)
{
    // Values away from the defaults, two filters of one kind, in an order
    // that is not the menu's.
    const std::vector<std::vector<std::string>> records = {
        {"$trf$", "$hi$", "16711680", "$mt$", "32768", "$sh$", "255", "$mi$", "0.25", "$bl$", "1.5"},
        {"$chf$", "$kc$", "255", "$ct$", "0.125", "$lt$", "0.5", "$tr$", "0.75", "$pb$", "0", "$im$", "1"},
        {"$def$", "$am$", "0.3"},
        {"$htf$", "$ds$", "3"},
        {"$pzf$", "$rl$", "2", "$gl$", "3", "$bl$", "16"},
        {"$rff$", "$sl$", "300", "$rl$", "10", "$ra$", "0.9"},
        {"$slf$", "$di$", "1", "$am$", "0.2"},
        {"$shf$", "$am$", "1.75"},
        {"$skf$", "$to$", "7", "$sh$", "9", "$st$", "1.2", "$da$", "8.5"},
        {"$vgf$", "$am$", "0.6"},
        {"$zmf$", "$am$", "0.5"},
        {"$vgf$", "$am$", "1.9"},
    };
    std::string filters;
    for (const auto& r : records)
        filters += Joined(r);
    ASSERT_EQ(Open(MovieRecord(1, 0) + PlainShapeDefinition() + filters), 1) << m_Messages.LastText();
    CShapeParent* shape = m_Doc.GetMovie()->GetShapeParent(0);
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->GetFilterEffectV10Count(), static_cast<int>(records.size()));
    EXPECT_TRUE(shape->GetFilterEffectV10At(0)->IsTritoneFilter());
    EXPECT_TRUE(shape->GetFilterEffectV10At(1)->IsKeyFilter());
    // The last record is a second filter of a kind already present at index 9; finding it at index
    // 11 shows that repeated kinds are neither merged nor regrouped.
    EXPECT_TRUE(shape->GetFilterEffectV10At(11)->IsVignetFilter());
    EXPECT_EQ(static_cast<CKeyFilter*>(shape->GetFilterEffectV10At(1))->m_bInvertMask, 1);

    std::string crlf;
    for (const auto& r : records)
        crlf += Joined(r, "\r\n");
    // The records are searched for as one unbroken block, so a changed value, a different order or
    // an extra line between two filters would fail. They went in with "\n" and come out with
    // "\r\n".
    EXPECT_NE(Save().find(crlf), std::string::npos);

    // A copy writes the record of what it was copied from.
    for (int i = 0; i < shape->GetFilterEffectV10Count(); ++i) {
        const CEffect* original = shape->GetFilterEffectV10At(i);
        std::unique_ptr<CEffect> copy(original->Clone());
        ASSERT_TRUE(copy);
        std::string a, b;
        // The two are compared by their source statements, which print fractions with a fixed
        // number of decimals, so it is the constructor arguments as printed that have to agree.
        original->WriteScriptConstruct(a);
        copy->WriteScriptConstruct(b);
        EXPECT_EQ(a, b) << i;
    }
}

TEST_F(ShaderDocumentTest, ABadRecordIsRefusedNamingTheTagAndTheKind)
{
    // Two rules are covered. A flag must be 0 or 1, so 2 and -1 are refused; and tags must come in
    // the kind's own order, so $mt$ ahead of $hi$ fails although both belong to the record.
    struct Case {
        std::vector<std::string> record;
        const char* message;
    } cases[] = {
        {{"$chf$", "$kc$", "255", "$ct$", "0.1", "$lt$", "0.5", "$tr$", "0", "$pb$", "2", "$im$", "0"},
         "bad value for $pb$ in CKeyFilter"},
        {{"$chf$", "$kc$", "255", "$ct$", "0.1", "$lt$", "0.5", "$tr$", "0", "$pb$", "1", "$im$", "-1"},
         "bad value for $im$ in CKeyFilter"},
        {{"$trf$", "$mt$", "0", "$hi$", "0", "$sh$", "0", "$mi$", "0.5", "$bl$", "0"}, "expected $hi$ in CTritoneFilter"},
        {{"$def$", "$st$", "1"}, "expected $am$ in CDesaturationFilter"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Without this, a message left by an earlier case could satisfy the search below.
        m_Messages.shown.clear();
        EXPECT_EQ(Open(MovieRecord(1, 0) + PlainShapeDefinition() + Joined(c.record)), 0);
        bool named = false;
        // Searches all the messages of this case instead of just the last, so it still passes if
        // opening the document reports something further after the record is refused.
        for (const auto& shown : m_Messages.shown)
            named = named || shown.text == c.message;
        EXPECT_TRUE(named) << m_Messages.LastText();
    }
}

}  // namespace shader_filters_test
