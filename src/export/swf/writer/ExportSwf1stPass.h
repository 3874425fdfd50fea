// The measuring pass: the same calls as the writing pass, no output. Its
// PushConstant collects the strings of an action block into the document's
// AVM1 pool, so that the writing pass can write a ConstantPool first.
#pragma once

#include "export/swf/writer/ExportSwf.h"

class SwfAbcPools;

class CExportSwf1stPass : public CExportSwf {
public:
    CExportSwf1stPass() { m_IsMeasuringPass = 1; }

    int Begin(int version) override;
    void PushConstant(std::string_view text) override;
    void WriteIntIndex(int32_t value, int first) override;
    void WriteUintIndex(uint32_t value, int first) override;
    void WriteDoubleIndex(double value, int force) override;
    void WriteNaNIndex() override;
    void WriteInfinityIndex() override;
    void WriteStringIndex(const std::string& text, int force) override;
    void WriteNamespaceIndex(const std::string& name, int kind) override;
    void WriteTypeNameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name, int kind,
                            const std::vector<std::string>& parameterPackages,
                            const std::vector<std::string>& parameterNames) override;
    void WriteMultinameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name, int kind,
                             int namespaceSet) override;
    void WriteClassIndex(CClassTraits* record) override;
    void WriteInstanceIndex(CInstanceTraits* record) override;
    void WriteMethodIndex(CMethodInfoAS3* record) override;
    void DeclareClassSlot(const std::string& name, const std::string& typeName, const std::string& typePackage,
                          const std::vector<std::string>& parameterPackages,
                          const std::vector<std::string>& parameterNames) override;
    void GenerateClassInitBody(CMethodInfoAS3* method) override;
    void GenerateFunctionBody(CScriptContainer* context, int number) override;
    void GenerateConstructorBody(CMethodInfoAS3* method) override;
    void GenerateMethodBody(CMethodInfoAS3* method) override;

private:
    // The document's ABC pools, or nullptr when it has none.
    SwfAbcPools* Pools() const;
};
