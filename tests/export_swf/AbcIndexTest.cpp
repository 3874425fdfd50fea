#include <gtest/gtest.h>

#include <map>

#include "SwfTestSupport.h"
#include "export/swf/writer/ExportSwf1stPass.h"
#include "export/swf/writer/SwfAbcPools.h"

using namespace swf_test;

namespace {

// Plain tables with the reserved entry 0, recording what was added in order.
class TablePools : public SwfAbcPools {
public:
    int FindInt(const std::string& key, int first) const override { return Scan(ints, key, first); }
    void AddInt(const std::string& key) override { ints.push_back(key); }
    int FindUint(const std::string& key, int first) const override { return Scan(uints, key, first); }
    void AddUint(const std::string& key) override { uints.push_back(key); }
    int FindDouble(const std::string& key) const override { return Find(doubles, key); }
    void AddDouble(const std::string& key) override { Add(doubles, key, "double " + key); }
    int FindString(const std::string& text) const override { return Find(strings, text); }
    void AddString(const std::string& text) override { Add(strings, text, "string " + text); }
    int FindNamespace(const std::string& key) const override { return Find(namespaces, key); }
    void AddNamespace(const std::string& key, const std::string&, int) override { Add(namespaces, key, "ns " + key); }
    int FindName(const std::string& key) const override { return Find(names, key); }
    void AddQName(const std::string& key, const std::string&, int, const std::string&, int) override
    {
        Add(names, key, "qname " + key);
    }
    void AddMultiname(const std::string& key, int, const std::string&, int) override { Add(names, key, "multi " + key); }
    void AddTypeName(const std::string& key, const std::string&, int, const std::string&, int, int parameter) override
    {
        Add(names, key, "typename " + key + " -> " + std::to_string(parameter));
    }
    int FindClass(const CClassTraits* r) const override { return FindRecord(classes, r); }
    void AddClass(CClassTraits* r) override { classes.push_back(r); }
    int FindInstance(const CInstanceTraits* r) const override { return FindRecord(instances, r); }
    void AddInstance(CInstanceTraits* r) override { instances.push_back(r); }
    int FindMethod(const CMethodInfoAS3* r) const override { return FindRecord(methods, r); }
    void AddMethod(CMethodInfoAS3* r) override { methods.push_back(r); }

    std::vector<std::string> ints{"0"}, uints{"0"};
    // Keyed tables reserve entry 0 outside their maps.
    std::map<std::string, int> doubles, strings, namespaces, names;
    std::vector<std::string> added;
    std::vector<const void*> classes, instances, methods;

private:
    static int Scan(const std::vector<std::string>& table, const std::string& key, int first)
    {
        for (size_t i = first < 0 ? 0 : first; i < table.size(); ++i) {
            if (table[i] == key)
                return static_cast<int>(i);
        }
        return -1;
    }
    static int Find(const std::map<std::string, int>& map, const std::string& key)
    {
        auto it = map.find(key);
        return it == map.end() ? -1 : it->second;
    }
    void Add(std::map<std::string, int>& map, const std::string& key, const std::string& what)
    {
        map.emplace(key, static_cast<int>(map.size()) + 1);
        added.push_back(what);
    }
    template <typename T>
    static int FindRecord(const std::vector<const void*>& list, const T* record)
    {
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] == record)
                return static_cast<int>(i);
        }
        return -1;
    }
};

class PoolDocument : public SimpleSwfDocument {
public:
    SwfAbcPools* AbcPools() override { return &pools; }
    TablePools pools;
};

// Runs `code` through the measuring pass, then the writing pass; returns the
// bytes written.
std::string TwoPasses(PoolDocument& doc, const std::function<void(CExportSwf&)>& code)
{
    CExportSwf1stPass measure;
    measure.SetDocument(&doc);
    code(measure);
    BufferWriter w;
    w->SetDocument(&doc);
    code(*w);
    return Hex(w.Written());
}

TEST(AbcIndexes, VectorOfIntRegistersItsPartsFirst)
{
    PoolDocument doc;
    std::string bytes = TwoPasses(doc, [](CExportSwf& w) { w.WriteTypeNameIndex("__AS3__.vec", 22, "Vector", 7, {""}, {"int"}); });
    EXPECT_EQ(doc.pools.added, (std::vector<std::string>{
                                   "string Vector", "string __AS3__.vec", "ns __AS3__.vec[22",
                                   "qname __AS3__.vec[22::Vector[7", "string int", "string ", "ns [22",
                                   "qname [22::int[7", "typename __AS3__.vec[22::Vector[7[/int -> 2"}));
    EXPECT_EQ(bytes, "03");
    EXPECT_EQ(doc.pools.names.at("__AS3__.vec[22::Vector[7"), 1);
}

TEST(AbcIndexes, DefaultsAndSeparateKeys)
{
    PoolDocument doc;
    std::string bytes = TwoPasses(doc, [](CExportSwf& w) {
        w.WriteStringIndex("*", 0);              // 00, nothing pooled
        w.WriteStringIndex("*", 1);              // pooled: 01
        w.WriteNamespaceIndex("x", 0);           // 00
        w.WriteIntIndex(-1, 0);                  // int 1
        w.WriteUintIndex(4294967295u, 0);        // uint 1, keyed like -1
        w.WriteIntIndex(0, 0);                   // entry 0
        w.WriteMultinameIndex("", 22, "a", 7, 0);  // QName
        w.WriteMultinameIndex("", 22, "a", 9, 3);  // Multiname of a set: another entry
        w.WriteMultinameIndex("", 0, "", 0, 0);  // 00
    });
    EXPECT_EQ(bytes, "00 01 00 01 01 00 01 02 00");
    EXPECT_EQ(doc.pools.ints, (std::vector<std::string>{"0", "-1"}));
    EXPECT_EQ(doc.pools.uints, (std::vector<std::string>{"0", "-1"}));
}

TEST(AbcIndexes, DoublesKeepTheirExactValue)
{
    EXPECT_EQ(abc_keys::Double(1.5), "1.5");
    EXPECT_EQ(abc_keys::Double(3.0), "3");
    EXPECT_EQ(abc_keys::Double(3.14159265), "3.14159265");
    EXPECT_EQ(abc_keys::Double(1e-8), "1e-08");
    EXPECT_EQ(abc_keys::Double(-0.0), "-0");
    EXPECT_EQ(abc_keys::Double(std::numeric_limits<double>::quiet_NaN()), "1.#QNAN");
    EXPECT_EQ(abc_keys::Double(std::numeric_limits<double>::infinity()), "1.#INF");

    PoolDocument doc;
    std::string bytes = TwoPasses(doc, [](CExportSwf& w) {
        w.WriteDoubleIndex(0.1, 0);
        w.WriteDoubleIndex(0.10000001, 0);
        w.WriteDoubleIndex(0.1, 0);
        w.WriteNaNIndex();
        w.WriteDoubleIndex(std::numeric_limits<double>::quiet_NaN(), 0);
    });
    EXPECT_EQ(bytes, "01 02 01 03 03");
}

TEST(AbcIndexes, RecordsByIdentityAndUnmeasuredValuesWriteNothing)
{
    PoolDocument doc;
    auto* a = reinterpret_cast<CMethodInfoAS3*>(&doc);
    auto* b = reinterpret_cast<CMethodInfoAS3*>(&doc.pools);
    CExportSwf1stPass measure;
    measure.SetDocument(&doc);
    measure.WriteMethodIndex(a);
    measure.WriteMethodIndex(b);
    measure.WriteMethodIndex(a);
    BufferWriter w;
    w->SetDocument(&doc);
    w->WriteMethodIndex(b);
    w->WriteStringIndex("never measured", 0);
    w->WriteMethodIndex(a);
    EXPECT_EQ(Hex(w.Written()), "01 00");
}

}  // namespace
