// ABC pool indexes: the measuring pass pools every value (and the parts it
// refers to, before it, so references always point to lower indexes); the
// writing pass writes the index the value got.
#include "export/swf/writer/ExportSwf0.h"
#include "export/swf/writer/ExportSwf1stPass.h"
#include "export/swf/writer/SwfAbcPools.h"
#include "export/swf/writer/SwfDocument.h"

namespace {

enum : int { kPackageNamespace = 22, kQName = 7 };

SwfAbcPools* PoolsOf(SwfDocument* doc) { return doc ? doc->AbcPools() : nullptr; }

std::vector<std::string> Rest(const std::vector<std::string>& list)
{
    return list.size() > 1 ? std::vector<std::string>(list.begin() + 1, list.end()) : std::vector<std::string>();
}

std::string First(const std::vector<std::string>& list) { return list.empty() ? std::string() : list.front(); }

}  // namespace

// --- Measuring pass ------------------------------------------------------------

SwfAbcPools* CExportSwf1stPass::Pools() const { return PoolsOf(m_Doc); }

void CExportSwf1stPass::WriteIntIndex(int32_t value, int first)
{
    if (SwfAbcPools* pools = Pools(); pools && pools->FindInt(abc_keys::Int(value), first) < 0)
        pools->AddInt(abc_keys::Int(value));
}

void CExportSwf1stPass::WriteUintIndex(uint32_t value, int first)
{
    std::string key = abc_keys::Int(static_cast<int32_t>(value));
    if (SwfAbcPools* pools = Pools(); pools && pools->FindUint(key, first) < 0)
        pools->AddUint(key);
}

void CExportSwf1stPass::WriteDoubleIndex(double value, int force)
{
    std::string key = abc_keys::Double(value);
    if (key == abc_keys::kDefaultDouble && !force)
        return;
    if (SwfAbcPools* pools = Pools(); pools && pools->FindDouble(key) < 0)
        pools->AddDouble(key);
}

void CExportSwf1stPass::WriteNaNIndex()
{
    if (SwfAbcPools* pools = Pools(); pools && pools->FindDouble(abc_keys::kNaN) < 0)
        pools->AddDouble(abc_keys::kNaN);
}

void CExportSwf1stPass::WriteInfinityIndex()
{
    if (SwfAbcPools* pools = Pools(); pools && pools->FindDouble(abc_keys::kInfinity) < 0)
        pools->AddDouble(abc_keys::kInfinity);
}

void CExportSwf1stPass::WriteStringIndex(const std::string& text, int force)
{
    if (text == "*" && !force)
        return;
    if (SwfAbcPools* pools = Pools(); pools && pools->FindString(text) < 0)
        pools->AddString(text);
}

void CExportSwf1stPass::WriteNamespaceIndex(const std::string& name, int kind)
{
    SwfAbcPools* pools = Pools();
    if (kind == 0 || !pools)
        return;
    std::string key = abc_keys::Namespace(name, kind);
    if (pools->FindNamespace(key) >= 0)
        return;
    WriteStringIndex(name, 0);
    pools->AddNamespace(key, name, kind);
}

void CExportSwf1stPass::WriteMultinameIndex(const std::string& namespaceName, int namespaceKind,
                                            const std::string& name, int kind, int namespaceSet)
{
    SwfAbcPools* pools = Pools();
    if (kind == 0 || !pools)
        return;
    std::string key = namespaceSet ? abc_keys::Multiname(name, kind, namespaceSet)
                                   : abc_keys::QName(namespaceName, namespaceKind, name, kind);
    if (pools->FindName(key) >= 0)
        return;
    WriteStringIndex(name, 0);
    if (namespaceSet) {
        pools->AddMultiname(key, namespaceSet, name, kind);
    } else {
        WriteNamespaceIndex(namespaceName, namespaceKind);
        pools->AddQName(key, namespaceName, namespaceKind, name, kind);
    }
}

void CExportSwf1stPass::WriteTypeNameIndex(const std::string& namespaceName, int namespaceKind,
                                           const std::string& name, int kind,
                                           const std::vector<std::string>& packages,
                                           const std::vector<std::string>& names)
{
    SwfAbcPools* pools = Pools();
    if (kind == 0 || !pools)
        return;
    if (names.empty()) {
        // No type argument: a plain name.
        WriteMultinameIndex(namespaceName, namespaceKind, name, kind, 0);
        return;
    }
    std::string key = abc_keys::TypeName(namespaceName, namespaceKind, name, kind, packages, names);
    if (pools->FindName(key) >= 0)
        return;
    WriteStringIndex(name, 0);
    WriteNamespaceIndex(namespaceName, namespaceKind);
    WriteMultinameIndex(namespaceName, namespaceKind, name, kind, 0);
    // The first parameter is the type argument; the others are its own.
    std::string package = First(packages);
    std::string argument = names.front();
    std::string argumentKey;
    if (names.size() == 1) {
        WriteMultinameIndex(package, kPackageNamespace, argument, kQName, 0);
        argumentKey = abc_keys::QName(package, kPackageNamespace, argument, kQName);
    } else {
        WriteTypeNameIndex(package, kPackageNamespace, argument, kQName, Rest(packages), Rest(names));
        argumentKey = abc_keys::TypeName(package, kPackageNamespace, argument, kQName, Rest(packages), Rest(names));
    }
    pools->AddTypeName(key, namespaceName, namespaceKind, name, kind, pools->FindName(argumentKey));
}

void CExportSwf1stPass::WriteClassIndex(CClassTraits* record)
{
    if (SwfAbcPools* pools = Pools(); pools && pools->FindClass(record) < 0)
        pools->AddClass(record);
}

void CExportSwf1stPass::WriteInstanceIndex(CInstanceTraits* record)
{
    if (SwfAbcPools* pools = Pools(); pools && pools->FindInstance(record) < 0)
        pools->AddInstance(record);
}

void CExportSwf1stPass::WriteMethodIndex(CMethodInfoAS3* record)
{
    if (SwfAbcPools* pools = Pools(); pools && pools->FindMethod(record) < 0)
        pools->AddMethod(record);
}

// --- Writing pass --------------------------------------------------------------
// A value the measuring pass did not see writes nothing.

namespace {

void WriteFound(CExportSwf& writer, int index)
{
    if (index >= 0)
        writer.WriteU30(index);
}

}  // namespace

void CExportSwf0::WriteIntIndex(int32_t value, int first)
{
    if (SwfAbcPools* pools = PoolsOf(m_Doc))
        WriteFound(*this, pools->FindInt(abc_keys::Int(value), first));
}

void CExportSwf0::WriteUintIndex(uint32_t value, int first)
{
    if (SwfAbcPools* pools = PoolsOf(m_Doc))
        WriteFound(*this, pools->FindUint(abc_keys::Int(static_cast<int32_t>(value)), first));
}

void CExportSwf0::WriteDoubleIndex(double value, int force)
{
    std::string key = abc_keys::Double(value);
    if (key == abc_keys::kDefaultDouble && !force)
        WriteU30(0);
    else if (SwfAbcPools* pools = PoolsOf(m_Doc))
        WriteFound(*this, pools->FindDouble(key));
}

void CExportSwf0::WriteNaNIndex()
{
    if (SwfAbcPools* pools = PoolsOf(m_Doc))
        WriteFound(*this, pools->FindDouble(abc_keys::kNaN));
}

void CExportSwf0::WriteInfinityIndex()
{
    if (SwfAbcPools* pools = PoolsOf(m_Doc))
        WriteFound(*this, pools->FindDouble(abc_keys::kInfinity));
}

void CExportSwf0::WriteStringIndex(const std::string& text, int force)
{
    if (text == "*" && !force)
        WriteU30(0);
    else if (SwfAbcPools* pools = PoolsOf(m_Doc))
        WriteFound(*this, pools->FindString(text));
}

void CExportSwf0::WriteNamespaceIndex(const std::string& name, int kind)
{
    if (kind == 0)
        WriteU30(0);
    else if (SwfAbcPools* pools = PoolsOf(m_Doc))
        WriteFound(*this, pools->FindNamespace(abc_keys::Namespace(name, kind)));
}

void CExportSwf0::WriteMultinameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name,
                                      int kind, int namespaceSet)
{
    if (kind == 0) {
        WriteU30(0);
        return;
    }
    if (SwfAbcPools* pools = PoolsOf(m_Doc)) {
        std::string key = namespaceSet ? abc_keys::Multiname(name, kind, namespaceSet)
                                       : abc_keys::QName(namespaceName, namespaceKind, name, kind);
        WriteFound(*this, pools->FindName(key));
    }
}

void CExportSwf0::WriteTypeNameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name,
                                     int kind, const std::vector<std::string>& packages,
                                     const std::vector<std::string>& names)
{
    if (kind == 0) {
        WriteU30(0);
        return;
    }
    if (names.empty()) {
        WriteMultinameIndex(namespaceName, namespaceKind, name, kind, 0);
        return;
    }
    if (SwfAbcPools* pools = PoolsOf(m_Doc))
        WriteFound(*this, pools->FindName(abc_keys::TypeName(namespaceName, namespaceKind, name, kind, packages, names)));
}

void CExportSwf0::WriteClassIndex(CClassTraits* record)
{
    if (SwfAbcPools* pools = PoolsOf(m_Doc))
        WriteFound(*this, pools->FindClass(record));
}

void CExportSwf0::WriteInstanceIndex(CInstanceTraits* record)
{
    if (SwfAbcPools* pools = PoolsOf(m_Doc))
        WriteFound(*this, pools->FindInstance(record));
}

void CExportSwf0::WriteMethodIndex(CMethodInfoAS3* record)
{
    if (SwfAbcPools* pools = PoolsOf(m_Doc))
        WriteFound(*this, pools->FindMethod(record));
}
