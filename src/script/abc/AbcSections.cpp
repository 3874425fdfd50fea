// The sections after the constant pool: method infos, metadata, instances,
// classes, scripts and method bodies, with their trait lists.
#include "script/abc/AbcTraits.h"
#include "script/abc/AbcWriter.h"
#include "script/abc/MethodInfo.h"

using namespace abc;

namespace {

void WriteName(CAbcWriter& writer, const CQNameAS3& name) {
    writer.WriteAbcMultiname(name.m_Namespace.m_strName, name.m_Namespace.m_nKind, name.m_strName, name.m_nKind,
                             name.GetNssetIndex());
}

void WriteType(CAbcWriter& writer, const CQNameAS3& type) {
    if (type.HasTypeParams())
        writer.WriteAbcTypeName(type.m_Namespace.m_strName, type.m_Namespace.m_nKind, type.m_strName, type.m_nKind,
                                type.m_TypeParamPackages, type.m_TypeParamNames);
    else {
        std::string nsName = type.m_Namespace.m_strName;
        int nsKind = type.m_Namespace.m_nKind;
        if (type.m_nKind == MN_QNAME) writer.PrivateClassNamespace(nsName, nsKind, type.m_strName);
        writer.WriteAbcMultiname(nsName, nsKind, type.m_strName, type.m_nKind, type.GetNssetIndex());
    }
}

// Methods whose exception records live on their owner container.
bool HasOwnerExceptions(const CMethodInfoAS3& method) {
    return (method.IsFrameScriptMethod() || method.IsFunctionMethod() || method.IsClassFunction() ||
            method.IsClassConstructor() || method.IsClassInitMethod()) &&
           method.m_pOwner;
}

int CountCatches(const CMethodInfoAS3& method) {
    const Cfunction_general* node = method.GetFunctionNode();
    int count = 0;
    for (const auto& record : method.m_pOwner->m_Catches)
        if (record->m_pMethod == node) ++count;
    return count;
}

// The method as a message names it: its class and its own name.
std::string BodyName(const CMethodInfoAS3& method) {
    std::string package, className;
    method.GetPackageAndName(package, className);
    std::string owner = package.empty() ? className : package + "." + className;
    const std::string& name = method.m_Name.m_strName;
    if (owner.empty()) return name.empty() ? "a method" : name;
    return name.empty() || name == className ? owner : owner + "/" + name;
}

}  // namespace

void CAbcWriter::WriteAbcSections() {
    WriteAbcMethodInfos();
    WriteAbcMetadata();
    WriteAbcInstanceInfos();
    WriteAbcClassInfos();
    WriteAbcScriptInfos();
    WriteAbcMethodBodies();
}

void CAbcWriter::WriteAbcMethodInfos() {
    const auto& methods = m_Pool.m_MethodsAS3;
    WriteU30(static_cast<int64_t>(methods.size()));
    for (size_t m = 0; m < methods.size(); ++m) {
        const CMethodInfoAS3& method = *methods[m];
        WriteU30(static_cast<int64_t>(method.m_ParamTypes.size()));
        WriteType(*this, method.m_ReturnType);
        for (const auto& param : method.m_ParamTypes) WriteName(*this, *param);
        WriteAbcString(method.m_strMethodName, 0);
        bool hasOptional = method.m_pOptionals && !method.m_pOptionals->m_Optionals.empty();
        int flags = method.m_nMethodFlags & 0xFF;
        if (hasOptional) flags |= METHOD_HAS_OPTIONAL;
        if (method.m_bNeedArguments) flags |= METHOD_NEED_ARGUMENTS;
        if (method.m_pActivation) flags |= METHOD_NEED_ACTIVATION;
        if (method.m_bNeedRest) flags |= METHOD_NEED_REST;
        WriteUI8(flags);
        if (hasOptional) {
            WriteU30(static_cast<int64_t>(method.m_pOptionals->m_Optionals.size()));
            for (const auto& optional : method.m_pOptionals->m_Optionals) {
                switch (optional->m_nKind) {
                    case CONST_STRING: WriteAbcString(optional->m_strValue, 1); break;
                    case CONST_INT: WriteAbcInt(optional->m_nIntValue, 1); break;
                    case CONST_UINT: WriteAbcUint(static_cast<uint32_t>(optional->m_nUintValue), 1); break;
                    case CONST_DOUBLE:
                        if (optional->m_bInfinity)
                            WriteAbcInfinity();
                        else if (optional->m_bNaN)
                            WriteAbcNaN();
                        else
                            WriteAbcDouble(optional->m_dValue, 1);
                        break;
                    case CONST_UNDEFINED:
                    case CONST_FALSE:
                    case CONST_TRUE:
                    case CONST_NULL:
                        WriteU30(optional->m_nKind);
                        break;
                    case NS_NAMESPACE:
                    case NS_PRIVATE:
                    case NS_PACKAGE:
                    case NS_PACKAGE_INTERNAL:
                    case NS_PROTECTED:
                    case NS_EXPLICIT:
                    case NS_STATIC_PROTECTED:
                        if (!optional->m_pNamespace) throw CAbcError("a namespace default value without its namespace");
                        WriteAbcNamespace(optional->m_pNamespace->m_strName, optional->m_pNamespace->m_nKind);
                        break;
                    default:
                        throw CAbcError("a default value of unknown kind " + std::to_string(optional->m_nKind));
                }
                WriteUI8(optional->m_nKind);
            }
        }
        if (flags & METHOD_HAS_PARAM_NAMES)
            for (size_t i = 0; i < method.m_ParamTypes.size(); ++i) WriteU30(0);
    }
}

void CAbcWriter::WriteAbcMetadata() { WriteU30(0); }

void CAbcWriter::WriteAbcInstanceInfos() {
    const auto& instances = m_Pool.m_InstancesAS3;
    WriteU30(static_cast<int64_t>(instances.size()));
    for (const CInstanceTraits* traits : instances) {
        WriteName(*this, traits->m_Name);
        WriteName(*this, traits->m_SuperName);
        WriteUI8(traits->m_nInstanceFlags);
        if (traits->m_nInstanceFlags & CLASS_PROTECTED_NS)
            WriteAbcNamespace(traits->m_ProtectedNamespace.m_strName, traits->m_ProtectedNamespace.m_nKind);
        if (!traits->m_Interfaces.empty() || traits->m_InterfaceNames.empty()) {
            WriteU30(static_cast<int64_t>(traits->m_Interfaces.size()));
            for (const auto& face : traits->m_Interfaces) WriteName(*this, *face);
        } else {
            // Interfaces named in the source: each looked up in its package.
            WriteU30(static_cast<int64_t>(traits->m_InterfaceNames.size()));
            for (size_t i = 0; i < traits->m_InterfaceNames.size(); ++i) {
                const std::string package =
                    i < traits->m_InterfacePackages.size() ? traits->m_InterfacePackages[i] : std::string();
                WriteAbcMultiname("", 0, traits->m_InterfaceNames[i], MN_MULTINAME,
                                  GetPackageNamespaceSetIndex(package));
            }
        }
        WriteAbcMethodIndex(traits->m_pInitMethod);
        WriteAbcTraits(traits);
    }
}

void CAbcWriter::WriteAbcClassInfos() {
    if (m_Pool.m_ClassesAS3.size() != m_Pool.m_InstancesAS3.size())
        throw CAbcError("every class needs both its instance and its class side");
    for (const CClassTraits* traits : m_Pool.m_ClassesAS3) {
        WriteAbcMethodIndex(traits->m_pInitMethod);
        WriteAbcTraits(traits);
    }
}

void CAbcWriter::WriteAbcScriptInfos() {
    WriteU30(static_cast<int64_t>(m_Pool.m_ScriptsAS3.size()));
    for (const CScriptTraits* traits : m_Pool.m_ScriptsAS3) {
        WriteAbcMethodIndex(traits->m_pInitMethod);
        WriteAbcTraits(traits);
    }
}

bool CAbcWriter::HasBody(const CMethodInfoAS3& method) const {
    if (!(method.IsClassFunction() || method.IsClassConstructor())) return true;
    return !(method.GetHolder() && method.GetHolder()->IsInterface());
}

void CAbcWriter::WriteBodyExceptions(const CMethodInfoAS3& method) {
    if (!HasOwnerExceptions(method)) {
        WriteU30(0);
        return;
    }
    const CScriptContainer& owner = *method.m_pOwner;
    const Cfunction_general* node = method.GetFunctionNode();
    bool hasFinally = owner.m_pFinally && owner.m_pFinally->m_pMethod == node;
    WriteU30(CountCatches(method) + (hasFinally ? 1 : 0));
    for (const auto& record : owner.m_Catches) {
        if (record->m_pMethod != node) continue;
        WriteU30(record->m_nFrom);
        WriteU30(record->m_nTo);
        WriteU30(record->m_nTarget);
        if (record->m_strTypeName.empty() || record->m_strTypeName == "*")
            WriteAbcMultiname("", 0, "", 0, 0);
        else {
            std::string nsName = record->m_strTypePackage;
            int nsKind = NS_PACKAGE;
            PrivateClassNamespace(nsName, nsKind, record->m_strTypeName);
            WriteAbcMultiname(nsName, nsKind, record->m_strTypeName, MN_QNAME, 0);
        }
        WriteAbcMultiname("", NS_PACKAGE, record->m_strVarName, MN_QNAME, 0);
    }
    if (hasFinally) {
        WriteU30(owner.m_pFinally->m_nFrom);
        WriteU30(owner.m_pFinally->m_nTo);
        WriteU30(owner.m_pFinally->m_nTarget);
        WriteU30(0);
        WriteU30(0);
    }
}

void CAbcWriter::WriteAbcMethodBodies() {
    const auto& methods = m_Pool.m_MethodsAS3;
    int count = 0;
    for (const CMethodInfoAS3* method : methods)
        if (HasBody(*method)) ++count;
    WriteU30(count);
    for (size_t m = 0; m < methods.size(); ++m) {
        CMethodInfoAS3& method = *methods[m];
        if (!HasBody(method)) continue;
        WriteU30(static_cast<int64_t>(m));
        WriteU30(method.m_nMaxStack);
        WriteU30(method.m_nLocalCount);
        WriteU30(method.m_nInitScopeDepth);
        WriteU30(method.m_nMaxScopeDepth);
        int lengthField = GetLength();
        for (int i = 0; i < 5; ++i) WriteUI8(0);
        int codeStart = GetLength();
        m_CodeStart = codeStart;
        method.GenerateBody(*this);
        int codeEnd = GetLength();
        // The player refuses the whole block for one empty body.
        if (codeEnd == codeStart) throw CAbcError("the code of " + BodyName(method) + " came out empty");
        SeekTo(lengthField);
        WriteU30(codeEnd - codeStart);
        int used = GetLength() - lengthField;
        SeekBack();
        if (used < 5) MoveBytes(lengthField + used, codeStart, codeEnd - codeStart);
        m_CodeStart = 0;
        WriteBodyExceptions(method);
        WriteAbcTraits(method.m_pActivation.get());
    }
}

void CAbcWriter::WriteAbcTraits(const CTraitsAS3* traits) {
    if (!traits) {
        WriteU30(0);
        return;
    }
    WriteU30(static_cast<int64_t>(traits->m_Traits.size()));
    for (const CMemberInfoAS3* member : traits->m_Traits) {
        WriteName(*this, member->m_Name);
        WriteUI8(member->m_nTraitKind + member->m_nTraitAttributes);
        switch (member->m_nTraitKind) {
            case TRAIT_METHOD:
            case TRAIT_GETTER:
            case TRAIT_SETTER: {
                auto* method = dynamic_cast<const CMethodInfoAS3*>(member);
                if (!method) throw CAbcError("a method trait that is no method: " + member->m_Name.m_strName);
                WriteU30(member->m_nTraitId);
                WriteAbcMethodIndex(method);
                break;
            }
            case TRAIT_CLASS: {
                auto* slot = dynamic_cast<const CSlotInfoAS3*>(member);
                if (!slot || !slot->m_pClass) throw CAbcError("a class trait without its class: " + member->m_Name.m_strName);
                WriteU30(member->m_nTraitId);
                WriteAbcClassIndex(slot->m_pClass);
                break;
            }
            case TRAIT_SLOT:
            case TRAIT_CONST: {
                auto* slot = dynamic_cast<const CSlotInfoAS3*>(member);
                if (!slot) throw CAbcError("a slot trait that is no slot: " + member->m_Name.m_strName);
                WriteU30(member->m_nTraitId);
                WriteType(*this, slot->m_Type);
                const std::string& kind = slot->m_strValueKind;
                if (kind == "int") {
                    WriteAbcInt(slot->m_nIntValue, 1);
                    WriteUI8(CONST_INT);
                } else if (kind == "uint") {
                    WriteAbcUint(static_cast<uint32_t>(slot->m_nIntValue), 1);
                    WriteUI8(CONST_UINT);
                } else if (kind == "double") {
                    if (slot->m_bInfinity)
                        WriteAbcInfinity();
                    else if (slot->m_bNaN)
                        WriteAbcNaN();
                    else
                        WriteAbcDouble(slot->m_dValue, 1);
                    WriteUI8(CONST_DOUBLE);
                } else if (kind == "string") {
                    WriteAbcString(slot->m_strValue, 1);
                    WriteUI8(CONST_STRING);
                } else if (kind == "true") {
                    WriteU30(CONST_TRUE);
                    WriteUI8(CONST_TRUE);
                } else if (kind == "false") {
                    WriteU30(CONST_FALSE);
                    WriteUI8(CONST_FALSE);
                } else if (kind == "null") {
                    WriteU30(CONST_NULL);
                    WriteUI8(CONST_NULL);
                } else if (kind == "namespace") {
                    WriteAbcNamespace(slot->m_ValueNamespace.m_strName, slot->m_ValueNamespace.m_nKind);
                    WriteUI8(CONST_NAMESPACE);
                } else {
                    WriteU30(0);
                }
                break;
            }
            default:
                throw CAbcError("trait kind " + std::to_string(member->m_nTraitKind) + " cannot be written");
        }
    }
}
