#include "export/swf/ExportSwfAbc.h"

#include <cmath>
#include <limits>

#include "export/swf/writer/ExportSwf.h"
#include "script/abc/AbcPool.h"
#include "script/abc/AbcTraits.h"
#include "script/abc/AbcWriter.h"

CAbcWriterLink::CAbcWriterLink(CExportSwf& swf, CAbcWriter& abc)
    : swf_(swf), abc_(abc), previous_(swf.m_pAbcWriter), previousBodies_(swf.m_MethodBodies) {
    swf_.m_pAbcWriter = &abc_;
    swf_.m_MethodBodies = &bodies_;
    abc_.SetExportSwf(&swf_);
}

CAbcWriterLink::~CAbcWriterLink() {
    swf_.m_pAbcWriter = previous_;
    swf_.m_MethodBodies = previousBodies_;
    abc_.SetExportSwf(nullptr);
}

namespace {

// The block's assembler with its body compiler, in the pass of the writer.
CAbcWriter& AssemblerFor(CExportSwf& writer, bool measuring) {
    CAbcWriter& abc = AbcWriterOf(writer);
    if (abc.IsFirstPass() != measuring)
        throw CAbcError(measuring ? "a method body measured while the block is being written"
                                  : "a method body written while the block is being measured");
    if (!abc.GetBodyCompiler()) throw CAbcError("the ActionScript 3 block has no body compiler");
    return abc;
}

}  // namespace

void CAbcMethodBodies::ClassInitBody(CExportSwf& writer, CMethodInfoAS3* method, bool measuring) {
    CAbcWriter& abc = AssemblerFor(writer, measuring);
    if (method) abc.GetBodyCompiler()->CompileScriptMethod(abc, *method);
}

void CAbcMethodBodies::FunctionBody(CExportSwf& writer, CScriptContainer* context, int number, bool measuring) {
    CAbcWriter& abc = AssemblerFor(writer, measuring);
    if (context) abc.GetBodyCompiler()->CompileFunctionMethod(abc, *context, number);
}

void CAbcMethodBodies::ConstructorBody(CExportSwf& writer, CMethodInfoAS3* method, bool measuring) {
    CAbcWriter& abc = AssemblerFor(writer, measuring);
    if (method) abc.GetBodyCompiler()->CompileClassConstructor(abc, *method);
}

void CAbcMethodBodies::MethodBody(CExportSwf& writer, CMethodInfoAS3* method, bool measuring) {
    CAbcWriter& abc = AssemblerFor(writer, measuring);
    if (method) abc.GetBodyCompiler()->CompileClassMethod(abc, *method);
}

bool CAbcClassSlots::HasMember(const std::string& name) const {
    for (const CMemberInfoAS3* trait : traits_.m_Traits) {
        if (trait && trait->m_Name.m_strName == name) return true;
    }
    return traits_.m_pHolder && traits_.m_pHolder->FindMember(name, nullptr);
}

void CAbcClassSlots::AddSlot(const SwfClassSlot& slot) {
    CSlotInfoAS3* added = traits_.AddSlot();
    added->m_Name = CQNameAS3("", slot.namespaceKind, slot.name, slot.nameKind);
    added->m_Type = CQNameAS3(slot.typePackage, slot.typeNamespaceKind, slot.typeName, slot.typeKind);
    added->m_Type.m_TypeParamNames = slot.parameterNames;
    added->m_Type.m_TypeParamPackages = slot.parameterPackages;
}

CAbcWriter& AbcWriterOf(CExportSwf& writer) {
    if (!writer.m_pAbcWriter) throw CAbcError("no ActionScript 3 block is being generated");
    return *writer.m_pAbcWriter;
}

void CAbcPoolIndexes::RegisterInt(int32_t value, int first) {
    if (pool_.FindAbcInt(value, first) < 0) pool_.AddAbcInt(value);
}

void CAbcPoolIndexes::RegisterUint(uint32_t value, int first) {
    if (pool_.FindAbcUint(value, first) < 0) pool_.AddAbcUint(value);
}

void CAbcPoolIndexes::RegisterDouble(double value, int force) {
    if (std::isnan(value) && !force) return;
    if (pool_.FindAbcDouble(value) < 0) pool_.AddAbcDouble(value);
}

void CAbcPoolIndexes::RegisterNaN() { RegisterDouble(CAbcPool::CanonicalNaN(), 1); }

void CAbcPoolIndexes::RegisterInfinity() { RegisterDouble(std::numeric_limits<double>::infinity(), 1); }

void CAbcPoolIndexes::RegisterString(const std::string& text, int force) { pool_.InternString(text, force); }

void CAbcPoolIndexes::RegisterNamespace(const std::string& name, int kind) { pool_.InternNamespace(name, kind); }

void CAbcPoolIndexes::RegisterMultiname(const std::string& namespaceName, int namespaceKind, const std::string& name,
                                        int kind, int namespaceSet) {
    pool_.InternMultiname(namespaceName, namespaceKind, name, kind, namespaceSet);
}

void CAbcPoolIndexes::RegisterTypeName(const std::string& namespaceName, int namespaceKind, const std::string& name,
                                       int kind, const std::vector<std::string>& parameterPackages,
                                       const std::vector<std::string>& parameterNames) {
    pool_.InternTypeName(namespaceName, namespaceKind, name, kind, parameterPackages, parameterNames);
}

void CAbcPoolIndexes::RegisterClass(CClassTraits* record) {
    if (record && pool_.FindClass(record) < 0) pool_.m_ClassesAS3.push_back(record);
}

void CAbcPoolIndexes::RegisterInstance(CInstanceTraits* record) {
    if (record && pool_.FindInstance(record) < 0) pool_.m_InstancesAS3.push_back(record);
}

void CAbcPoolIndexes::RegisterMethod(CMethodInfoAS3* record) {
    if (record && pool_.FindMethod(record) < 0) pool_.m_MethodsAS3.push_back(record);
}

int CAbcPoolIndexes::IntIndex(int32_t value, int first) const { return pool_.FindAbcInt(value, first); }

int CAbcPoolIndexes::UintIndex(uint32_t value, int first) const { return pool_.FindAbcUint(value, first); }

int CAbcPoolIndexes::DoubleIndex(double value, int force) const {
    return std::isnan(value) && !force ? 0 : pool_.FindAbcDouble(value);
}

int CAbcPoolIndexes::NaNIndex() const { return pool_.FindAbcDouble(CAbcPool::CanonicalNaN()); }

int CAbcPoolIndexes::InfinityIndex() const { return pool_.FindAbcDouble(std::numeric_limits<double>::infinity()); }

int CAbcPoolIndexes::StringIndex(const std::string& text, int force) const { return pool_.FindAbcString(text, force); }

int CAbcPoolIndexes::NamespaceIndex(const std::string& name, int kind) const {
    return pool_.FindAbcNamespace(name, kind);
}

int CAbcPoolIndexes::MultinameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name,
                                    int kind, int namespaceSet) const {
    return pool_.FindMultiname(namespaceName, namespaceKind, name, kind, namespaceSet);
}

int CAbcPoolIndexes::TypeNameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name,
                                   int kind, const std::vector<std::string>& parameterPackages,
                                   const std::vector<std::string>& parameterNames) const {
    return pool_.FindTypeName(namespaceName, namespaceKind, name, kind, parameterPackages, parameterNames);
}

int CAbcPoolIndexes::ClassIndex(const CClassTraits* record) const { return pool_.FindClass(record); }

int CAbcPoolIndexes::InstanceIndex(const CInstanceTraits* record) const { return pool_.FindInstance(record); }

int CAbcPoolIndexes::MethodIndex(const CMethodInfoAS3* record) const { return pool_.FindMethod(record); }
