// The ABC constant pools and record lists of the ActionScript 3 block being
// written, as the SWF writer's pool-index operations reach them. The
// ActionScript 3 back end owns the tables, their keys and their reserved
// entries, and implements this.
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

    // Measuring pass: pools the value, and the parts it refers to before it,
    // unless it is pooled already or is a default that index 0 stands for.
    virtual void RegisterInt(int32_t value, int first) = 0;
    virtual void RegisterUint(uint32_t value, int first) = 0;
    virtual void RegisterDouble(double value, int force) = 0;
    virtual void RegisterNaN() = 0;
    virtual void RegisterInfinity() = 0;
    virtual void RegisterString(const std::string& text, int force) = 0;
    virtual void RegisterNamespace(const std::string& name, int kind) = 0;
    virtual void RegisterMultiname(const std::string& namespaceName, int namespaceKind, const std::string& name,
                                   int kind, int namespaceSet) = 0;
    virtual void RegisterTypeName(const std::string& namespaceName, int namespaceKind, const std::string& name,
                                  int kind, const std::vector<std::string>& parameterPackages,
                                  const std::vector<std::string>& parameterNames) = 0;
    virtual void RegisterClass(CClassTraits* record) = 0;
    virtual void RegisterInstance(CInstanceTraits* record) = 0;
    virtual void RegisterMethod(CMethodInfoAS3* record) = 0;

    // Writing pass: the value's index (0 for a default), -1 when the
    // measuring pass did not pool it.
    virtual int IntIndex(int32_t value, int first) const = 0;
    virtual int UintIndex(uint32_t value, int first) const = 0;
    virtual int DoubleIndex(double value, int force) const = 0;
    virtual int NaNIndex() const = 0;
    virtual int InfinityIndex() const = 0;
    virtual int StringIndex(const std::string& text, int force) const = 0;
    virtual int NamespaceIndex(const std::string& name, int kind) const = 0;
    virtual int MultinameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name,
                               int kind, int namespaceSet) const = 0;
    virtual int TypeNameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name,
                              int kind, const std::vector<std::string>& parameterPackages,
                              const std::vector<std::string>& parameterNames) const = 0;
    virtual int ClassIndex(const CClassTraits* record) const = 0;
    virtual int InstanceIndex(const CInstanceTraits* record) const = 0;
    virtual int MethodIndex(const CMethodInfoAS3* record) const = 0;
};
