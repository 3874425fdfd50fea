/*
 * Checks that ABC pool indexes agree between a measuring pass and a writing pass over the same
 * calls. The measuring writer registers each value with the document's pools, and the buffer
 * writer later asks those pools for its index. The pools here turn each call into a line of text,
 * so an index is found only when both passes gave the same arguments. The document carries the log
 * from one pass to the other, so measuring has to come first; the second test shows that an
 * unregistered value leaves no bytes.
 */
#include <gtest/gtest.h>

#include "SwfTestSupport.h"
#include "format/swf/ExportSwf1stPass.h"
#include "format/swf/SwfAbcPools.h"

using namespace swf_test;
using Strings = std::vector<std::string>;

namespace {

// Records what the measuring pass registers; answers the writing pass with
// the position of the call's text in that record (200 + position, so the
// index takes two U30 bytes), or -1 for what was never registered.
class RecordingPools : public SwfAbcPools {
public:
    // Each Register method and its Index counterpart must build the same text, down to the spaces,
    // or the lookup gives -1. For example, value -1 with first 1 is "int -1 1" in both.
    void RegisterInt(int32_t v, int first) override { Log("int " + std::to_string(v) + " " + std::to_string(first)); }
    void RegisterUint(uint32_t v, int first) override { Log("uint " + std::to_string(v) + " " + std::to_string(first)); }
    // std::to_string prints six decimals, so 0.5 is logged as "0.500000", and doubles that differ
    // only further down would share an entry.
    void RegisterDouble(double v, int force) override { Log("double " + std::to_string(v) + " " + std::to_string(force)); }
    void RegisterNaN() override { Log("nan"); }
    void RegisterInfinity() override { Log("inf"); }
    void RegisterString(const std::string& t, int force) override { Log("string " + t + " " + std::to_string(force)); }
    void RegisterNamespace(const std::string& n, int k) override { Log("ns " + n + " " + std::to_string(k)); }
    void RegisterMultiname(const std::string& ns, int nk, const std::string& n, int k, int set) override
    {
        Log(Multi(ns, nk, n, k, set));
    }
    void RegisterTypeName(const std::string& ns, int nk, const std::string& n, int k, const Strings& p,
                          const Strings& names) override
    {
        Log(Type(ns, nk, n, k, p, names));
    }
    // The pointer is left out of the text for classes, instances and methods. The tests can
    // therefore pass nullptr, but two different classes would get the same index.
    void RegisterClass(CClassTraits*) override { Log("class"); }
    void RegisterInstance(CInstanceTraits*) override { Log("instance"); }
    void RegisterMethod(CMethodInfoAS3*) override { Log("method"); }

    int IntIndex(int32_t v, int first) const override { return Find("int " + std::to_string(v) + " " + std::to_string(first)); }
    int UintIndex(uint32_t v, int first) const override { return Find("uint " + std::to_string(v) + " " + std::to_string(first)); }
    int DoubleIndex(double v, int force) const override { return Find("double " + std::to_string(v) + " " + std::to_string(force)); }
    int NaNIndex() const override { return Find("nan"); }
    int InfinityIndex() const override { return Find("inf"); }
    int StringIndex(const std::string& t, int force) const override { return Find("string " + t + " " + std::to_string(force)); }
    int NamespaceIndex(const std::string& n, int k) const override { return Find("ns " + n + " " + std::to_string(k)); }
    int MultinameIndex(const std::string& ns, int nk, const std::string& n, int k, int set) const override
    {
        return Find(Multi(ns, nk, n, k, set));
    }
    int TypeNameIndex(const std::string& ns, int nk, const std::string& n, int k, const Strings& p,
                      const Strings& names) const override
    {
        return Find(Type(ns, nk, n, k, p, names));
    }
    int ClassIndex(const CClassTraits*) const override { return Find("class"); }
    int InstanceIndex(const CInstanceTraits*) const override { return Find("instance"); }
    int MethodIndex(const CMethodInfoAS3*) const override { return Find("method"); }

    // An entry's place in the log is its index, so entries are only appended. Repeated
    // registrations are kept, and Find answers with the first one.
    Strings log;

private:
    static std::string Multi(const std::string& ns, int nk, const std::string& n, int k, int set)
    {
        // An empty ns leaves two spaces in a row, as in "name  22 a 9 3", which the expected log
        // has to repeat.
        return "name " + ns + " " + std::to_string(nk) + " " + n + " " + std::to_string(k) + " " + std::to_string(set);
    }
    static std::string Type(const std::string& ns, int nk, const std::string& n, int k, const Strings& p,
                            const Strings& names)
    {
        // Type names take no set argument, so a fixed 0 fills that place in the shared text.
        std::string text = "type " + Multi(ns, nk, n, k, 0);
        // The loop runs over names and pairs each with the entry of p at the same place. With p
        // {""} and names {"int"} it adds " /int". A shorter p makes at() throw, while surplus
        // entries in p are ignored.
        for (size_t i = 0; i < names.size(); ++i)
            text += " " + p.at(i) + "/" + names[i];
        return text;
    }
    void Log(const std::string& text) { log.push_back(text); }
    int Find(const std::string& text) const
    {
        for (size_t i = 0; i < log.size(); ++i) {
            if (log[i] == text)
                return 200 + static_cast<int>(i);
        }
        return -1;
    }
};

class PoolDocument : public SimpleSwfDocument {
public:
    // The writers reach the recorder through this pointer into the document itself, so the
    // document must outlive their use of it.
    SwfAbcPools* AbcPools() override { return &pools; }
    RecordingPools pools;
};

TEST(AbcIndexes, MeasuringPassPoolsAndWritingPassWritesTheIndex)
{
    // Taking the base writer lets one lambda drive both passes, which guarantees the same calls
    // with the same arguments in the same order.
    auto code = [](CExportSwf& w) {
        w.WriteIntIndex(-1, 1);
        w.WriteUintIndex(4294967295u, 1);
        w.WriteDoubleIndex(0.5, 0);
        w.WriteNaNIndex();
        w.WriteInfinityIndex();
        w.WriteStringIndex("*", 1);
        w.WriteNamespaceIndex("flash.display", 22);
        w.WriteMultinameIndex("", 22, "a", 9, 3);
        w.WriteTypeNameIndex("__AS3__.vec", 22, "Vector", 7, {""}, {"int"});
        w.WriteClassIndex(nullptr);
        w.WriteInstanceIndex(nullptr);
        w.WriteMethodIndex(nullptr);
    };
    PoolDocument doc;
    CExportSwf1stPass measure;
    measure.SetDocument(&doc);
    code(measure);
    // The comparison is exact, so a call that registered twice, or out of turn, would fail here
    // before any index is looked at.
    EXPECT_EQ(doc.pools.log, (Strings{"int -1 1", "uint 4294967295 1", "double 0.500000 0", "nan", "inf",
                                      "string * 1", "ns flash.display 22", "name  22 a 9 3",
                                      "type name __AS3__.vec 22 Vector 7 0 /int", "class", "instance", "method"}));
    BufferWriter w;
    w->SetDocument(&doc);
    code(*w);
    // The twelve entries get indexes 200 to 211. U30 stores seven bits per byte, low bits first:
    // 200 is 72 + 128, so the first byte is 0x48 with the continuation bit, C8, and the second is
    // 01. Likewise 211 gives D3 01.
    EXPECT_EQ(Hex(w.Written()),
              "C8 01 C9 01 CA 01 CB 01 CC 01 CD 01 CE 01 CF 01 D0 01 D1 01 D2 01 D3 01");
}

TEST(AbcIndexes, UnpooledValuesAndMissingPoolsWriteNothing)
{
    PoolDocument doc;
    BufferWriter w;
    w->SetDocument(&doc);
    // Nothing was measured for this document, so the log is empty and both lookups return -1. The
    // writer then emits no bytes, not even a zero index.
    w->WriteStringIndex("never measured", 0);
    w->WriteMethodIndex(nullptr);
    EXPECT_TRUE(w.Written().empty());

    BufferWriter plain;  // a document without ABC pools
    plain->WriteIntIndex(5, 0);
    EXPECT_TRUE(plain.Written().empty());
}

}  // namespace
