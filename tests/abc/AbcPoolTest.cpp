/*
 * Makes the same references against a CAbcPool twice, first in a measuring pass that fills the
 * pool and then in a writing pass that emits indices into it, and checks the outcome. PoolAfter
 * gives the serialized constant pool and RefBytes the bytes of one reference; both take the
 * references as a callback, so one piece of code drives both passes. Results are compared as hex,
 * through the pool's own tables, or by reading the pool back with abc_check::ReadAbc. The last
 * tests cover passes that disagree and tables that grow past their usual size.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "AbcReader.h"
#include "AbcTestModel.h"
#include "platform/Messages.h"
#include "script/abc/AbcWriter.h"
#include "script/as3/NamespaceSets.h"

using namespace abc;
using abc_test::Hex;

namespace {

// Runs `refs` in both passes and returns the constant pool the writing pass wrote.
std::vector<uint8_t> PoolAfter(CAbcPool& pool, const std::function<void(CAbcWriter&)>& refs) {
    // The callback runs twice and must make the same references both times, or the writer throws.
    // The sets are built between the passes because they bring strings and namespaces of their
    // own, which must be in the pool before it is written.
    CAbcWriter writer(pool);
    writer.BeginMeasuringPass();
    refs(writer);
    writer.BuildNamespaceSets();
    writer.BeginWritingPass();
    writer.WriteAbcConstantPool();
    // Taken before the second run of the callback, so the bytes up to here are the pool alone.
    int poolEnd = writer.GetLength();
    refs(writer);
    writer.EndWritingPass();
    return std::vector<uint8_t>(writer.GetBytes().begin(), writer.GetBytes().begin() + poolEnd);
}

// Bytes one reference writes in the writing pass.
std::vector<uint8_t> RefBytes(CAbcPool& pool, const std::function<void(CAbcWriter&)>& ref) {
    // No pool is written here, so the result is the reference alone. The pool belongs to the
    // caller and keeps its entries from one call to the next.
    CAbcWriter writer(pool);
    writer.BeginMeasuringPass();
    ref(writer);
    writer.BeginWritingPass();
    ref(writer);
    writer.EndWritingPass();
    return writer.GetBytes();
}

}  // namespace

TEST(AbcPool, EmptyPoolWritesZeroCounts) {
    CAbcPool pool;
    // One count each for ints, uints, doubles, strings, namespaces, namespace sets and multinames.
    // A table that holds nothing but its reserved entry is written as 0, not 1.
    EXPECT_EQ(Hex(PoolAfter(pool, [](CAbcWriter&) {})), "00 00 00 00 00 00 00");
}

TEST(AbcPool, ReservedEntriesWithoutForceRealEntriesWithForce) {
    CAbcPool pool;
    // In code, int 0, "*" and NaN are the reserved entries; as default values they get real ones.
    EXPECT_EQ(Hex(RefBytes(pool, [](CAbcWriter& w) { w.WriteAbcInt(0, 0); })), "00");
    EXPECT_EQ(pool.m_IntsAS3.size(), 1u);
    // The last argument forces a real entry. The first one in a table gets index 1, since 0 is
    // reserved.
    EXPECT_EQ(Hex(RefBytes(pool, [](CAbcWriter& w) { w.WriteAbcInt(0, 1); })), "01");
    EXPECT_EQ(Hex(RefBytes(pool, [](CAbcWriter& w) { w.WriteAbcString("*", 0); })), "00");
    EXPECT_EQ(Hex(RefBytes(pool, [](CAbcWriter& w) { w.WriteAbcString("*", 1); })), "01");
    EXPECT_EQ(Hex(RefBytes(pool, [](CAbcWriter& w) { w.WriteAbcDouble(std::nan(""), 0); })), "00");
    EXPECT_EQ(Hex(RefBytes(pool, [](CAbcWriter& w) { w.WriteAbcMultiname("", 0, "*", 0, 0); })), "00");
    EXPECT_EQ(Hex(RefBytes(pool, [](CAbcWriter& w) { w.WriteAbcNamespace("x", 0); })), "00");
}

TEST(AbcPool, VectorOfIntRegistersItsPartsFirst) {
    CAbcPool pool;
    // A type name refers to its parts by index, and the reader accepts only smaller indices there,
    // so the parts must be registered first: Vector is 1, int is 2 and Vector.<int> is 3.
    auto bytes = PoolAfter(pool, [](CAbcWriter& w) { w.WriteAbcTypeName("__AS3__.vec", NS_PACKAGE, "Vector", MN_QNAME, {""}, {"int"}); });
    ASSERT_EQ(pool.m_StringsAS3, (std::vector<std::string>{"*", "Vector", "__AS3__.vec", "int", ""}));
    ASSERT_EQ(pool.m_NamespacesAS3.size(), 3u);
    EXPECT_EQ(pool.m_NamespacesAS3[1]->m_strName, "__AS3__.vec");
    EXPECT_EQ(pool.m_NamespacesAS3[2]->m_strName, "");
    ASSERT_EQ(pool.m_NamesAS3.size(), 4u);
    EXPECT_EQ(pool.m_NamesAS3[1]->m_strName, "Vector");
    EXPECT_EQ(pool.m_NamesAS3[2]->m_strName, "int");
    EXPECT_EQ(pool.m_NamesAS3[3]->m_nKind, MN_TYPENAME);
    // ... multinames: count 4, QName Vector, QName int, TypeName Vector.<int>.
    EXPECT_NE(Hex(bytes).find("04 07 01 01 07 02 03 1D 01 01 02"), std::string::npos) << Hex(bytes);

    // The nested form registers the inner type name first.
    CAbcPool nested;
    PoolAfter(nested, [](CAbcWriter& w) {
        w.WriteAbcTypeName("__AS3__.vec", NS_PACKAGE, "Vector", MN_QNAME, {"__AS3__.vec", ""}, {"Vector", "int"});
    });
    // Reserved entry, Vector, int, Vector.<int> at 3 and Vector.<Vector.<int>> at 4. Both levels
    // share the one QName for Vector; otherwise there would be a sixth entry.
    ASSERT_EQ(nested.m_NamesAS3.size(), 5u);
    EXPECT_EQ(nested.m_NamesAS3[3]->m_nKind, MN_TYPENAME);
    EXPECT_EQ(nested.m_NamesAS3[4]->m_pTypeParam, nested.m_NamesAS3[3].get());
}

TEST(AbcPool, DoublesKeepTheirExactValue) {
    CAbcPool pool;
    PoolAfter(pool, [](CAbcWriter& w) {
        w.WriteAbcNaN();
        w.WriteAbcInfinity();
        w.WriteAbcDouble(3.14159265, 0);
        w.WriteAbcDouble(0.1, 0);
        w.WriteAbcDouble(0.10000001, 0);
        w.WriteAbcDouble(0.5, 0);
        w.WriteAbcDouble(0.50, 0);
        w.WriteAbcDouble(0.0, 0);
        w.WriteAbcDouble(-0.0, 0);
    });
    // Nothing is referenced this time. The pool still holds the doubles of the first call and
    // writes them again.
    std::vector<uint8_t> bytes = PoolAfter(pool, [](CAbcWriter&) {});
    abc_check::Abc abc = abc_check::ReadAbc([&] {
        // Four version bytes put the pool where the reader expects it. With no method section
        // behind it the reader stops there and records an error, but the pool tables are filled by
        // then.
        std::vector<uint8_t> block{0x10, 0, 0x2E, 0};
        block.insert(block.end(), bytes.begin(), bytes.end());
        return block;
    }());
    ASSERT_EQ(abc.doubles.size(), 9u);  // reserved entry, NaN, Infinity, six values (0.5 once, 0 and -0 apart)
    // NaN compares unequal even to itself, so the bit pattern is checked instead.
    EXPECT_EQ(abc.doubleBits[1], 0x7FF80000000000CCull);
    EXPECT_EQ(abc.doubles[2], std::numeric_limits<double>::infinity());
    EXPECT_EQ(abc.doubles[3], 3.14159265);
    EXPECT_EQ(abc.doubles[4], 0.1);
    EXPECT_EQ(abc.doubles[5], 0.10000001);
    EXPECT_EQ(abc.doubles[6], 0.5);
    // 0 == -0 holds for doubles; only the sign bit tells the two entries apart.
    EXPECT_TRUE(abc.doubles[7] == 0 && !std::signbit(abc.doubles[7]));
    EXPECT_TRUE(abc.doubles[8] == 0 && std::signbit(abc.doubles[8]));
    EXPECT_NE(Hex(bytes).find("CC 00 00 00 00 00 F8 7F"), std::string::npos);
}

TEST(AbcPool, IntsAndUintsWriteTheirThirtyTwoBitPattern) {
    CAbcPool pool;
    auto bytes = PoolAfter(pool, [](CAbcWriter& w) {
        w.WriteAbcInt(-1, 0);
        w.WriteAbcInt(300, 0);
        w.WriteAbcUint(4294967295u, 0);
    });
    // The count 03 includes the reserved entry. -1 takes five bytes, and 300 = 2 * 128 + 44
    // becomes 44 | 0x80 = AC, then 02. The 38 characters are 13 bytes, which ends just before the
    // last byte of the uint.
    EXPECT_EQ(Hex(bytes).substr(0, 38), "03 FF FF FF FF 0F AC 02 02 FF FF FF FF");
}

TEST(AbcPool, NamespacesNamesAndSets) {
    CAbcPool pool;
    auto bytes = PoolAfter(pool, [](CAbcWriter& w) {
        // x public and x internal: two namespaces, two names, one string "".
        w.WriteAbcMultiname("", NS_PACKAGE, "x", MN_QNAME, 0);
        w.WriteAbcMultiname("", NS_PACKAGE_INTERNAL, "x", MN_QNAME, 0);
        // Private namespaces under two names: two entries, "*" written as
        // string entry 0, "private" under its own name.
        w.WriteAbcNamespace("*", NS_PRIVATE);
        w.WriteAbcNamespace("private", NS_PRIVATE);
        // Only an index is handed out here. The set's namespace enters the pool when the sets are
        // built after the pass, so "flash.display" follows "MovieClip" in the strings and its
        // namespace gets the last index, 5.
        int set = w.GetPackageNamespaceSetIndex("flash.display");
        w.WriteAbcMultiname("", 0, "MovieClip", MN_MULTINAME, set);
    });
    EXPECT_EQ(pool.m_StringsAS3, (std::vector<std::string>{"*", "x", "", "private", "MovieClip", "flash.display"}));
    abc_check::Abc abc = abc_check::ReadAbc([&] {
        std::vector<uint8_t> block{0x10, 0, 0x2E, 0};
        block.insert(block.end(), bytes.begin(), bytes.end());
        return block;
    }());
    ASSERT_EQ(abc.namespaces.size(), 6u);
    EXPECT_EQ(abc.namespaces[1].name, abc.namespaces[2].name);
    EXPECT_EQ(abc.namespaces[3].name, 0u);
    EXPECT_EQ(abc.strings[abc.namespaces[4].name], "private");
    ASSERT_EQ(abc.nssets.size(), 2u);
    EXPECT_EQ(abc.nssets[1], std::vector<uint32_t>{5});
    EXPECT_EQ(abc.NameText(1), "::x");
    EXPECT_EQ(abc.multinames[3].kind, MN_MULTINAME);
    EXPECT_EQ(abc.multinames[3].nsset, 1u);
}

// Lookups share a set per context: the same name twice in one function
// adds nothing, `this` and element access leave no name behind, and element
// access from a class's own code uses the class's instance set.
TEST(AbcPool, NamespaceSetsAreSharedByContext) {
    CAbcPool pool;
    CAbcWriter writer(pool);
    CMethodInfoAS3 method(nullptr);
    CNssetContext timeline;
    timeline.m_strClassName = "MainTimeline";
    EXPECT_EQ(writer.GetNamespaceSetIndex("MainTimeline", "", "", NSSET_INSTANCE), 1);
    // Asking the writer for a set directly leaves no mapping, so the mappings counted below come
    // from ResolveNamespaceSet.
    EXPECT_TRUE(pool.m_NssetMappings.empty());
    const int x = ResolveNamespaceSet(writer, "x", NSSET_INSTANCE, &method, timeline);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(ResolveNamespaceSet(writer, "x", NSSET_INSTANCE, &method, timeline), x);
    EXPECT_EQ(ResolveNamespaceSet(writer, "y", NSSET_INSTANCE, &method, timeline), x);
    EXPECT_EQ(ResolveNamespaceSet(writer, "this", NSSET_INSTANCE, &method, timeline), x);
    const int elements = ResolveNamespaceSet(writer, "", NSSET_ARRAY, &method, timeline);
    EXPECT_EQ(elements, 2);
    EXPECT_EQ(ResolveNamespaceSet(writer, "", NSSET_ARRAY, &method, timeline), elements);
    EXPECT_EQ(pool.m_NssetMappings.size(), 2u);
    std::vector<std::string> names;
    for (const CNssetPair& pair : pool.m_NssetPairs)
        names.push_back(pair.m_strName);
    EXPECT_EQ(names, (std::vector<std::string>{"x", "y"}));

    CNssetContext classCode = timeline;
    classCode.m_strContainerClass = "Ball";
    classCode.m_strContainerPackage = "zq";
    // The container class makes this a different context, so a new set is made although the class
    // name is still MainTimeline.
    const int members = ResolveNamespaceSet(writer, "z", NSSET_INSTANCE, &method, classCode);
    EXPECT_EQ(members, 3);
    EXPECT_EQ(writer.GetNamespaceSetIndex("MainTimeline", "Ball", "zq", NSSET_ARRAY), members);
    EXPECT_EQ(ResolveNamespaceSet(writer, "", NSSET_ARRAY, &method, classCode), members);
    EXPECT_EQ(pool.m_NssetMappings.size(), 3u);
}

TEST(AbcPool, SetWithDuplicateNamespaceKeepsBoth) {
    CAbcPool pool;
    auto set = std::make_unique<CNssetAS3>(NSSET_INSTANCE);
    set->Add("a", NS_PACKAGE);
    set->Add("a", NS_PACKAGE);
    pool.SetNsset(1, std::move(set));
    auto bytes = PoolAfter(pool, [](CAbcWriter& w) { w.WriteAbcNamespace("a", NS_PACKAGE); });
    // 02 is the set count with the reserved entry, the next 02 the member count, and 01 01 the
    // same namespace entry twice.
    EXPECT_NE(Hex(bytes).find("02 02 01 01"), std::string::npos) << Hex(bytes);
}

TEST(AbcPool, PassesThatDifferAreAnError) {
    CAbcPool pool;
    CAbcWriter writer(pool);
    // One measured sequence, a then b, serves three failing replays. Each BeginWritingPass starts
    // the replay from the beginning, so an earlier throw does not disturb the next case.
    writer.BeginMeasuringPass();
    writer.WriteAbcString("a", 0);
    writer.WriteAbcString("b", 0);
    writer.BeginWritingPass();
    writer.WriteAbcString("a", 0);
    EXPECT_THROW(writer.WriteAbcString("c", 0), CAbcError);

    // Fewer references in the writing pass.
    writer.BeginWritingPass();
    writer.WriteAbcString("a", 0);
    // A missing reference shows only when the pass ends, so the single write succeeds and the
    // error comes from here.
    EXPECT_THROW(writer.EndWritingPass(), CAbcError);

    // A reference the measuring pass never made.
    writer.BeginWritingPass();
    writer.WriteAbcString("a", 0);
    writer.WriteAbcString("b", 0);
    EXPECT_THROW(writer.WriteAbcInt(7, 0), CAbcError);
}

TEST(AbcPool, GrowthPastTheUsualSizeWarnsOncePerExport) {
    platform::ScopedMessageRecorder recorder;
    CAbcPool pool;
    for (int i = 0; i < 6400; ++i) pool.AddAbcString("s" + std::to_string(i));
    ASSERT_EQ(recorder.shown.size(), 1u);
    EXPECT_EQ(recorder.LastText(), "-- index for m_StringsAS3 exceeded");
    EXPECT_EQ(pool.m_StringsAS3.size(), 6401u);
    // Another table passes its limit, but this pool has already warned, so no second message
    // appears. The same 900 namespaces do bring one after Reset, which shows that they are enough
    // to cross it.
    for (int i = 0; i < 900; ++i) pool.AddAbcNamespace(std::make_unique<CNamespaceAS3>("n", NS_PACKAGE), std::to_string(i));
    EXPECT_EQ(recorder.shown.size(), 1u);
    pool.Reset();
    for (int i = 0; i < 900; ++i) pool.AddAbcNamespace(std::make_unique<CNamespaceAS3>("n", NS_PACKAGE), std::to_string(i));
    EXPECT_EQ(recorder.shown.size(), 2u);
}
