// The ActionScript 3 compiler's syntax-tree nodes write through the SWF
// writer; the byte code itself is assembled by the block's CAbcWriter, which
// the writer carries while the block is generated.
#pragma once

#include "export/swf/writer/SwfAbcPools.h"
#include "export/swf/writer/SwfScriptLinks.h"

class CAbcPool;
class CAbcWriter;
class CExportSwf;
class CTraitsAS3;

// The writer's method-body operations, run by the body compiler of the block
// being generated. A call whose writer pass is not the block's pass is an
// error (CAbcError): the two passes would make different calls.
class CAbcMethodBodies : public SwfMethodBodies {
public:
    void ClassInitBody(CExportSwf& writer, CMethodInfoAS3* method, bool measuring) override;
    void FunctionBody(CExportSwf& writer, CScriptContainer* context, int number, bool measuring) override;
    void ConstructorBody(CExportSwf& writer, CMethodInfoAS3* method, bool measuring) override;
    void MethodBody(CExportSwf& writer, CMethodInfoAS3* method, bool measuring) override;
};

// The class variables DeclareClassSlot adds, as slots of a class's traits.
class CAbcClassSlots : public SwfClassSlots {
public:
    explicit CAbcClassSlots(CTraitsAS3& traits) : traits_(traits) {}
    // A trait of that name, or a member the class holder knows.
    bool HasMember(const std::string& name) const override;
    void AddSlot(const SwfClassSlot& slot) override;

private:
    CTraitsAS3& traits_;
};

// Links a SWF writer and an ABC assembler both ways for the life of the
// object; the writer's method-body operations then reach the assembler's
// body compiler.
class CAbcWriterLink {
public:
    CAbcWriterLink(CExportSwf& swf, CAbcWriter& abc);
    ~CAbcWriterLink();
    CAbcWriterLink(const CAbcWriterLink&) = delete;
    CAbcWriterLink& operator=(const CAbcWriterLink&) = delete;

private:
    CExportSwf& swf_;
    CAbcWriter& abc_;
    CAbcWriter* previous_;
    SwfMethodBodies* previousBodies_;
    CAbcMethodBodies bodies_;
};

// The assembler of the block being generated; throws CAbcError when none is.
CAbcWriter& AbcWriterOf(CExportSwf& writer);

// The writer's pool-index operations over the ABC pool of an export.
class CAbcPoolIndexes : public SwfAbcPools {
public:
    explicit CAbcPoolIndexes(CAbcPool& pool) : pool_(pool) {}

    void RegisterInt(int32_t value, int first) override;
    void RegisterUint(uint32_t value, int first) override;
    void RegisterDouble(double value, int force) override;
    void RegisterNaN() override;
    void RegisterInfinity() override;
    void RegisterString(const std::string& text, int force) override;
    void RegisterNamespace(const std::string& name, int kind) override;
    void RegisterMultiname(const std::string& namespaceName, int namespaceKind, const std::string& name, int kind,
                           int namespaceSet) override;
    void RegisterTypeName(const std::string& namespaceName, int namespaceKind, const std::string& name, int kind,
                          const std::vector<std::string>& parameterPackages,
                          const std::vector<std::string>& parameterNames) override;
    void RegisterClass(CClassTraits* record) override;
    void RegisterInstance(CInstanceTraits* record) override;
    void RegisterMethod(CMethodInfoAS3* record) override;

    int IntIndex(int32_t value, int first) const override;
    int UintIndex(uint32_t value, int first) const override;
    int DoubleIndex(double value, int force) const override;
    int NaNIndex() const override;
    int InfinityIndex() const override;
    int StringIndex(const std::string& text, int force) const override;
    int NamespaceIndex(const std::string& name, int kind) const override;
    int MultinameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name, int kind,
                       int namespaceSet) const override;
    int TypeNameIndex(const std::string& namespaceName, int namespaceKind, const std::string& name, int kind,
                      const std::vector<std::string>& parameterPackages,
                      const std::vector<std::string>& parameterNames) const override;
    int ClassIndex(const CClassTraits* record) const override;
    int InstanceIndex(const CInstanceTraits* record) const override;
    int MethodIndex(const CMethodInfoAS3* record) const override;

private:
    CAbcPool& pool_;
};
