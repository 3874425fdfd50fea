// ABC pool indexes: the measuring pass pools every value, the writing pass
// writes the U30 index it got (nothing for a value that was not pooled, so
// both passes must make the same calls).
#include "export/swf/writer/ExportSwf0.h"
#include "export/swf/writer/ExportSwf1stPass.h"
#include "export/swf/writer/SwfAbcPools.h"
#include "export/swf/writer/SwfDocument.h"

namespace {

// Both a null document and a document without pools come out as null here, so each caller needs a
// single check. With no pools the index calls of either pass do nothing at all.
SwfAbcPools* PoolsOf(SwfDocument* doc) { return doc ? doc->AbcPools() : nullptr; }

}  // namespace

// --- Measuring pass ------------------------------------------------------------

SwfAbcPools* CExportSwf1stPass::Pools() const { return PoolsOf(m_Doc); }

// Produces no bytes in this pass: the value goes into the document's pools, where the writing
// pass's method of the same name asks for its index. `first` is handed on untouched and reaches
// IntIndex the same way later, so a caller has to give the same pair in both passes.
void CExportSwf1stPass::WriteIntIndex(int32_t value, int first)
{
    if (SwfAbcPools* pools = Pools())
        pools->RegisterInt(value, first);
}

void CExportSwf1stPass::WriteUintIndex(uint32_t value, int first)
{
    if (SwfAbcPools* pools = Pools())
        pools->RegisterUint(value, first);
}

void CExportSwf1stPass::WriteDoubleIndex(double value, int force)
{
    if (SwfAbcPools* pools = Pools())
        pools->RegisterDouble(value, force);
}

// NaN has a call of its own because it compares unequal to itself, so an equality search over the
// pooled doubles could not find it again.
void CExportSwf1stPass::WriteNaNIndex()
{
    if (SwfAbcPools* pools = Pools())
        pools->RegisterNaN();
}

void CExportSwf1stPass::WriteInfinityIndex()
{
    if (SwfAbcPools* pools = Pools())
        pools->RegisterInfinity();
}

void CExportSwf1stPass::WriteStringIndex(const std::string& text, int force)
{
    if (SwfAbcPools* pools = Pools())
        pools->RegisterString(text, force);
}

void CExportSwf1stPass::WriteNamespaceIndex(const std::string& name, int kind)
{
    if (SwfAbcPools* pools = Pools())
        pools->RegisterNamespace(name, kind);
}

void CExportSwf1stPass::WriteMultinameIndex(const std::string& namespaceName, int namespaceKind,
                                            const std::string& name, int kind, int namespaceSet)
{
    if (SwfAbcPools* pools = Pools())
        pools->RegisterMultiname(namespaceName, namespaceKind, name, kind, namespaceSet);
}

// `packages` and `names` describe the type's parameters side by side. They go to the pools
// unpaired and unchecked, and the writing pass looks the type up with the same six arguments in
// the same order.
void CExportSwf1stPass::WriteTypeNameIndex(const std::string& namespaceName, int namespaceKind,
                                           const std::string& name, int kind,
                                           const std::vector<std::string>& packages,
                                           const std::vector<std::string>& names)
{
    if (SwfAbcPools* pools = Pools())
        pools->RegisterTypeName(namespaceName, namespaceKind, name, kind, packages, names);
}

void CExportSwf1stPass::WriteClassIndex(CClassTraits* record)
{
    if (SwfAbcPools* pools = Pools())
        pools->RegisterClass(record);
}

void CExportSwf1stPass::WriteInstanceIndex(CInstanceTraits* record)
{
    if (SwfAbcPools* pools = Pools())
        pools->RegisterInstance(record);
}

void CExportSwf1stPass::WriteMethodIndex(CMethodInfoAS3* record)
{
    if (SwfAbcPools* pools = Pools())
        pools->RegisterMethod(record);
}

// --- Writing pass --------------------------------------------------------------

namespace {

// Shared tail of the writing pass's index methods: each supplies only the question to put to the
// pools. `lookup` runs before this returns, which is why the callers' lambdas can capture their
// arguments by reference; keeping one for later would leave it with dangling references.
template <typename Lookup>
void WriteIndex(CExportSwf& writer, SwfDocument* doc, Lookup lookup)
{
    if (SwfAbcPools* pools = PoolsOf(doc)) {
        int index = lookup(*pools);
        // Zero is a real index and is written; only a negative answer is skipped. No filler takes
        // its place, so the fields after it would move up in the block, and the caller gets no
        // sign of it. U30 has variable length: index 127 takes one byte, 128 takes two.
        if (index >= 0)
            writer.WriteU30(index);
    }
}

}  // namespace

void CExportSwf0::WriteIntIndex(int32_t value, int first)
{
    WriteIndex(*this, m_Doc, [&](SwfAbcPools& p) { return p.IntIndex(value, first); });
}

void CExportSwf0::WriteUintIndex(uint32_t value, int first)
{
    WriteIndex(*this, m_Doc, [&](SwfAbcPools& p) { return p.UintIndex(value, first); });
}

void CExportSwf0::WriteDoubleIndex(double value, int force)
{
    WriteIndex(*this, m_Doc, [&](SwfAbcPools& p) { return p.DoubleIndex(value, force); });
}

void CExportSwf0::WriteNaNIndex()
{
    WriteIndex(*this, m_Doc, [&](SwfAbcPools& p) { return p.NaNIndex(); });
}

void CExportSwf0::WriteInfinityIndex()
{
    WriteIndex(*this, m_Doc, [&](SwfAbcPools& p) { return p.InfinityIndex(); });
}

void CExportSwf0::WriteStringIndex(const std::string& text, int force)
{
    WriteIndex(*this, m_Doc, [&](SwfAbcPools& p) { return p.StringIndex(text, force); });
}

void CExportSwf0::WriteNamespaceIndex(const std::string& name, int kind)
{
    WriteIndex(*this, m_Doc, [&](SwfAbcPools& p) { return p.NamespaceIndex(name, kind); });
}

// The five parts form one lookup, so a change to any of them between the passes, even just
// `namespaceSet`, asks for a different name than the one registered.
void CExportSwf0::WriteMultinameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name,
                                      int kind, int namespaceSet)
{
    WriteIndex(*this, m_Doc,
               [&](SwfAbcPools& p) { return p.MultinameIndex(namespaceName, namespaceKind, name, kind, namespaceSet); });
}

void CExportSwf0::WriteTypeNameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name,
                                     int kind, const std::vector<std::string>& packages,
                                     const std::vector<std::string>& names)
{
    WriteIndex(*this, m_Doc, [&](SwfAbcPools& p) {
        return p.TypeNameIndex(namespaceName, namespaceKind, name, kind, packages, names);
    });
}

void CExportSwf0::WriteClassIndex(CClassTraits* record)
{
    WriteIndex(*this, m_Doc, [&](SwfAbcPools& p) { return p.ClassIndex(record); });
}

void CExportSwf0::WriteInstanceIndex(CInstanceTraits* record)
{
    WriteIndex(*this, m_Doc, [&](SwfAbcPools& p) { return p.InstanceIndex(record); });
}

void CExportSwf0::WriteMethodIndex(CMethodInfoAS3* record)
{
    WriteIndex(*this, m_Doc, [&](SwfAbcPools& p) { return p.MethodIndex(record); });
}

// --- Class variables and method bodies ----------------------------------------

void CExportSwf1stPass::DeclareClassSlot(const std::string& name, const std::string& typeName,
                                         const std::string& typePackage,
                                         const std::vector<std::string>& parameterPackages,
                                         const std::vector<std::string>& parameterNames)
{
    // Class initialisers have no class name in the context: nothing to declare in.
    if (m_ClassContext[2].empty() || !m_ClassHolder || m_ClassHolder->HasMember(name))
        return;
    // The first declaration of a name decides its type: a later one with another type has already
    // returned above, because the holder has that member.
    SwfClassSlot slot;
    slot.name = name;
    // An untyped variable, or one typed "*", is still declared, but its type fields keep the
    // defaults of SwfClassSlot.
    if (!typeName.empty() && typeName != "*") {
        slot.typeName = typeName;
        slot.typeKind = 7;
        slot.typePackage = typePackage;
        slot.typeNamespaceKind = 22;
        // The names decide how many parameters there are. A missing package becomes an empty
        // string and surplus packages are dropped, so both lists of the slot end up equally long:
        // names {A, B} with packages {p} give packages {p, ""}.
        for (size_t i = 0; i < parameterNames.size(); ++i) {
            slot.parameterNames.push_back(parameterNames[i]);
            slot.parameterPackages.push_back(i < parameterPackages.size() ? parameterPackages[i] : std::string());
        }
    }
    m_ClassHolder->AddSlot(slot);
}

// The generator receives this exporter, so the index calls it makes while producing the body land
// in the overrides above and fill the pools. The last argument tells it which pass is running:
// true here, false in CExportSwf0. Without a generator no body is produced.
void CExportSwf1stPass::GenerateClassInitBody(CMethodInfoAS3* method)
{
    if (m_MethodBodies)
        m_MethodBodies->ClassInitBody(*this, method, true);
}

// A function is identified by its script container and a number, where the other three bodies are
// identified by a method record.
void CExportSwf1stPass::GenerateFunctionBody(CScriptContainer* context, int number)
{
    if (m_MethodBodies)
        m_MethodBodies->FunctionBody(*this, context, number, true);
}

void CExportSwf1stPass::GenerateConstructorBody(CMethodInfoAS3* method)
{
    if (m_MethodBodies)
        m_MethodBodies->ConstructorBody(*this, method, true);
}

void CExportSwf1stPass::GenerateMethodBody(CMethodInfoAS3* method)
{
    if (m_MethodBodies)
        m_MethodBodies->MethodBody(*this, method, true);
}

// The writing counterparts differ from the measuring ones only in the exporter passed and the
// false flag. The same generator runs again, and its index calls now write what the first run
// pooled, so it has to take the same path both times.
void CExportSwf0::GenerateClassInitBody(CMethodInfoAS3* method)
{
    if (m_MethodBodies)
        m_MethodBodies->ClassInitBody(*this, method, false);
}

void CExportSwf0::GenerateFunctionBody(CScriptContainer* context, int number)
{
    if (m_MethodBodies)
        m_MethodBodies->FunctionBody(*this, context, number, false);
}

void CExportSwf0::GenerateConstructorBody(CMethodInfoAS3* method)
{
    if (m_MethodBodies)
        m_MethodBodies->ConstructorBody(*this, method, false);
}

void CExportSwf0::GenerateMethodBody(CMethodInfoAS3* method)
{
    if (m_MethodBodies)
        m_MethodBodies->MethodBody(*this, method, false);
}
