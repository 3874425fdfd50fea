// The ABC constant pools and record lists of the document, as the SWF
// writer's pool-index operations see them. The measuring pass adds every
// value it meets; the writing pass looks each one up and writes its index.
// The ActionScript 3 back end owns the tables and implements this.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CClassTraits;
class CInstanceTraits;
class CMethodInfoAS3;

class SwfAbcPools {
public:
    virtual ~SwfAbcPools() = default;

    // Int and uint tables hold decimal keys and are searched linearly from
    // `first`; -1 when absent.
    virtual int FindInt(const std::string& key, int first) const = 0;
    virtual void AddInt(const std::string& key) = 0;
    virtual int FindUint(const std::string& key, int first) const = 0;
    virtual void AddUint(const std::string& key) = 0;

    // Keyed tables: the index the table's map gives `key`, -1 when absent.
    // Each Add appends at the table's next index and maps the key to it.
    virtual int FindDouble(const std::string& key) const = 0;
    virtual void AddDouble(const std::string& key) = 0;
    virtual int FindString(const std::string& text) const = 0;
    virtual void AddString(const std::string& text) = 0;
    virtual int FindNamespace(const std::string& key) const = 0;
    virtual void AddNamespace(const std::string& key, const std::string& name, int kind) = 0;
    virtual int FindName(const std::string& key) const = 0;
    virtual void AddQName(const std::string& key, const std::string& namespaceName, int namespaceKind,
                          const std::string& name, int kind) = 0;
    virtual void AddMultiname(const std::string& key, int namespaceSet, const std::string& name, int kind) = 0;
    // A TypeName (kind 29) entry whose parameter is the name entry at
    // `parameterIndex`.
    virtual void AddTypeName(const std::string& key, const std::string& namespaceName, int namespaceKind,
                             const std::string& name, int kind, int parameterIndex) = 0;

    // Record lists, by identity; -1 when absent.
    virtual int FindClass(const CClassTraits* record) const = 0;
    virtual void AddClass(CClassTraits* record) = 0;
    virtual int FindInstance(const CInstanceTraits* record) const = 0;
    virtual void AddInstance(CInstanceTraits* record) = 0;
    virtual int FindMethod(const CMethodInfoAS3* record) const = 0;
    virtual void AddMethod(CMethodInfoAS3* record) = 0;
};

// Keys of the pooled values.
namespace abc_keys {

std::string Int(int32_t value);
// Exact: the shortest text that reads back as the same double; NaN and
// positive infinity use the special keys below.
std::string Double(double value);
inline constexpr const char* kNaN = "1.#QNAN";
inline constexpr const char* kInfinity = "1.#INF";
inline constexpr const char* kDefaultDouble = "NaN";  // entry 0
std::string Namespace(const std::string& name, int kind);
std::string QName(const std::string& namespaceName, int namespaceKind, const std::string& name, int kind);
std::string Multiname(const std::string& name, int kind, int namespaceSet);
std::string TypeName(const std::string& namespaceName, int namespaceKind, const std::string& name, int kind,
                     const std::vector<std::string>& packages, const std::vector<std::string>& names);

}  // namespace abc_keys
