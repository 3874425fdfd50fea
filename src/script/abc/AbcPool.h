// The ABC constant pool and the object lists of one ActionScript 3 export:
// ints, uints, doubles, strings, namespaces, namespace sets and multinames,
// each with entry 0 reserved, plus the method, class, instance and script
// lists whose positions are the indexes the byte code refers to.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "script/abc/AbcNames.h"

class CMethodInfoAS3;
class CClassTraits;
class CInstanceTraits;
class CScriptTraits;
class CNssetMapping;

// A lookup of one name in one method and context that already has its
// namespace-set index.
struct CNssetPair {
    std::string m_strName, m_strClassName, m_strContainerClass, m_strContainerPackage;
    int m_nKind = 0;
    const CMethodInfoAS3* m_pMethod = nullptr;
    int m_nIndex = 0;
};

class CAbcPool {
public:
    CAbcPool();
    ~CAbcPool();
    CAbcPool(const CAbcPool&) = delete;
    CAbcPool& operator=(const CAbcPool&) = delete;

    // Empties everything and puts back the reserved entries; sets the warning
    // flag. Done before each ActionScript 3 export.
    void Reset();
    // Empties every table and list and deletes what they own.
    void ClearAS3Tables();

    // -1 when absent. "*" without force is the reserved entry 0.
    int FindAbcString(const std::string& text, int force) const;
    // Kind 0 is the reserved entry 0.
    int FindAbcNamespace(const std::string& name, int kind) const;
    int FindAbcName(const std::string& key) const;
    int FindAbcDouble(double value) const;
    int FindAbcInt(int32_t value, int first) const;
    int FindAbcUint(uint32_t value, int first) const;
    int FindMethod(const CMethodInfoAS3* method) const;
    int FindClass(const CClassTraits* traits) const;
    int FindInstance(const CInstanceTraits* traits) const;

    int FindMultiname(const std::string& nsName, int nsKind, const std::string& name, int kind, int nsset) const;
    int FindTypeName(const std::string& nsName, int nsKind, const std::string& name, int kind,
                     const std::vector<std::string>& paramPackages, const std::vector<std::string>& paramNames) const;

    // Registering: the index of the entry, added (after the entries it refers
    // to) when it is new. Kind 0 and "*" without force are entry 0.
    int InternString(const std::string& text, int force);
    int InternNamespace(const std::string& name, int kind);
    int InternMultiname(const std::string& nsName, int nsKind, const std::string& name, int kind, int nsset);
    int InternTypeName(const std::string& nsName, int nsKind, const std::string& name, int kind,
                       const std::vector<std::string>& paramPackages, const std::vector<std::string>& paramNames,
                       size_t first = 0);

    // Appenders; each returns the new entry's index.
    int AddAbcInt(int32_t value);
    int AddAbcUint(uint32_t value);
    int AddAbcDouble(double value);
    int AddAbcString(const std::string& text);
    int AddAbcNamespace(std::unique_ptr<CNamespaceAS3> ns, const std::string& key);
    int AddAbcName(std::unique_ptr<CQNameAS3> name, const std::string& key);

    // Namespace set at a fixed index (the table grows; slot 0 stays empty).
    CNssetAS3* SetNsset(int index, std::unique_ptr<CNssetAS3> set);
    const CNssetAS3* GetNsset(int index) const;
    int GetNssetCount() const { return static_cast<int>(m_NssetsAS3.size()); }

    // Keeps an object of the export alive until the tables are cleared.
    template <class T, class... Args>
    T* Make(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        m_Owned.push_back(object);
        return object.get();
    }

    // Identity keys of namespaces and names.
    static std::string NamespaceKey(const std::string& name, int kind);
    static std::string QNameKey(const std::string& nsName, int nsKind, const std::string& name, int kind);
    static std::string MultinameKey(const std::string& name, int kind, int nsset);
    static std::string TypeNameKey(const std::string& nsName, int nsKind, const std::string& name, int kind,
                                   const std::vector<std::string>& paramPackages,
                                   const std::vector<std::string>& paramNames, size_t first = 0);
    // Doubles are identified by their bit pattern; every NaN is the one quiet NaN.
    static uint64_t DoubleKey(double value);
    static double CanonicalNaN();

    std::vector<int32_t> m_IntsAS3;
    std::vector<uint32_t> m_UintsAS3;
    std::vector<double> m_DoublesAS3;
    std::vector<std::string> m_StringsAS3;
    std::vector<std::unique_ptr<CNamespaceAS3>> m_NamespacesAS3;
    std::vector<std::unique_ptr<CNssetAS3>> m_NssetsAS3;
    std::vector<std::unique_ptr<CQNameAS3>> m_NamesAS3;

    std::unordered_map<uint64_t, int> m_DoubleIndexAS3;
    // First position (from 1) of each integer added.
    std::unordered_map<int32_t, int> m_IntIndexAS3;
    std::unordered_map<uint32_t, int> m_UintIndexAS3;
    std::unordered_map<std::string, int> m_StringIndexAS3;
    std::unordered_map<std::string, int> m_NamespaceIndexAS3;
    std::unordered_map<std::string, int> m_NameIndexAS3;

    // Lists of the export (not owned here; see Make).
    std::vector<CMethodInfoAS3*> m_MethodsAS3;
    std::vector<CClassTraits*> m_ClassesAS3;
    std::vector<CInstanceTraits*> m_InstancesAS3;
    std::vector<CScriptTraits*> m_ScriptsAS3;
    std::vector<CNssetMapping*> m_NssetMappings;
    std::vector<CNssetPair> m_NssetPairs;
    std::unordered_map<std::string, int> m_NssetPairIndex;  // key of a pair to its place in m_NssetPairs

    // The one-per-export warning that a pool grew past its expected size.
    int m_bPoolWarning = 1;

private:
    void WarnIfLarge(size_t count, size_t limit, const char* what);
    std::vector<std::shared_ptr<void>> m_Owned;
};
