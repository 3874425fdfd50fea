// The ABC assembler. One ABC block is generated twice with identical calls:
// the measuring pass interns every constant into the pool and records the
// sequence of pool references; the writing pass writes the constant pool,
// then the same sections with pool indexes, checking every reference against
// the recorded sequence. A difference between the passes is an error, never
// a silently missing operand.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "script/abc/AbcModelLinks.h"
#include "script/abc/AbcNames.h"
#include "script/abc/AbcPool.h"
#include "script/abc/ScriptContainer.h"

class CClassTraits;
class CInstanceTraits;
class CTraitsAS3;
class CMethodInfoAS3;

class CExportSwf;
class Citems;

class CAbcError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A namespace-set mapping owns one fixed index of the namespace-set table and
// builds its set once, after the measuring pass.
class CNssetMapping {
public:
    explicit CNssetMapping(int index) : m_nIndex(index) {}
    virtual ~CNssetMapping() = default;
    virtual bool IsPackageNsset() const { return false; }
    virtual bool IsInstanceNsset() const { return false; }
    virtual bool IsArrayNsset() const { return false; }
    virtual bool IsSymbolNsset() const { return false; }
    virtual bool IsDocumentNsset() const { return false; }
    virtual void SetExtraPackage(const std::string& package) { (void)package; }
    // Builds the set into the pool's namespace-set table (once).
    void Build(CAbcPool& pool, const CAbcDocument* document);
    virtual std::string GetClassName() const { return {}; }
    virtual std::string GetScopeClassName() const { return {}; }
    virtual std::string GetScopePackage() const { return {}; }
    // The namespace a function's `use namespace` opened ("package:name");
    // empty for sets of a whole context.
    virtual std::string GetOpenNamespace() const { return {}; }

    int m_bBuilt = 0;
    int m_nIndex;

protected:
    virtual int GetKind() const = 0;
    virtual void AddNamespaces(CNssetAS3& set, const CAbcDocument* document) const = 0;
};

class CPackageNsset : public CNssetMapping {
public:
    CPackageNsset(std::string package, int index) : CNssetMapping(index), m_strPackage(std::move(package)) {}
    bool IsPackageNsset() const override { return true; }
    std::string GetScopePackage() const override { return m_strPackage; }
    std::string m_strPackage;

protected:
    int GetKind() const override { return NSSET_PACKAGE; }
    void AddNamespaces(CNssetAS3& set, const CAbcDocument* document) const override;
};

class CSymbolNsset : public CNssetMapping {
public:
    using CNssetMapping::CNssetMapping;
    bool IsSymbolNsset() const override { return true; }

protected:
    int GetKind() const override { return NSSET_SYMBOL; }
    void AddNamespaces(CNssetAS3& set, const CAbcDocument* document) const override;
};

class CDocumentNsset : public CNssetMapping {
public:
    using CNssetMapping::CNssetMapping;
    bool IsDocumentNsset() const override { return true; }

protected:
    int GetKind() const override { return NSSET_DOCUMENT; }
    void AddNamespaces(CNssetAS3& set, const CAbcDocument* document) const override;
};

class CAbcWriter {
public:
    explicit CAbcWriter(CAbcPool& pool, const CAbcDocument* document = nullptr, CAbcBodyCompiler* compiler = nullptr);
    virtual ~CAbcWriter();

    CAbcPool& GetPool() { return m_Pool; }
    const CAbcDocument* GetDocument() const { return m_pDocument; }
    CAbcBodyCompiler* GetBodyCompiler() const { return m_pCompiler; }
    void SetBodyCompiler(CAbcBodyCompiler* compiler) { m_pCompiler = compiler; }
    // The SWF writer syntax-tree nodes generate their code through; it links
    // back to this assembler.
    void SetExportSwf(CExportSwf* writer) { m_pExportSwf = writer; }
    CExportSwf& GetExportSwf() const;

    // --- Passes ---
    // Starts the measuring pass: output emptied, reference log emptied.
    void BeginMeasuringPass();
    // Builds every registered namespace-set mapping and interns the
    // namespaces of the sets; done between the passes.
    void BuildNamespaceSets();
    // Starts the writing pass: output emptied, log replayed from its start.
    void BeginWritingPass();
    // Ends the writing pass; throws when it made fewer pool references than
    // the measuring pass.
    void EndWritingPass();
    bool IsFirstPass() const { return m_bFirstPass; }

    // --- Output ---
    const std::vector<uint8_t>& GetBytes() const { return m_Bytes; }
    int GetLength() const { return m_Position; }
    void WriteUI8(int value);
    void WriteUI16(int value);
    void WriteUI32(uint32_t value);
    void WriteU30(int64_t value);
    void WriteS24(int value);
    void WriteDouble(double value);
    void WriteBytes(const uint8_t* data, size_t count);
    int GetUtf8Length(const std::string& text) const;
    void WriteString(const std::string& text, bool terminate);
    // One saved position, as for patching: SeekTo saves and moves, SeekBack returns.
    void SeekTo(int position);
    void SeekBack();
    void MoveBytes(int destination, int source, int count);

    // --- Pool references ---
    void WriteAbcInt(int32_t value, int force);
    void WriteAbcUint(uint32_t value, int force);
    void WriteAbcDouble(double value, int force);
    void WriteAbcNaN();
    void WriteAbcInfinity();
    void WriteAbcString(const std::string& text, int force);
    void WriteAbcNamespace(const std::string& name, int kind);
    void WriteAbcMultiname(const std::string& nsName, int nsKind, const std::string& name, int kind, int nsset);
    // A class declared after its file's package block is private to the
    // file: where a type names it in the unnamed package, its namespace
    // becomes the private one the class is defined in.
    void PrivateClassNamespace(std::string& nsName, int& nsKind, const std::string& name) const;
    void WriteAbcTypeName(const std::string& nsName, int nsKind, const std::string& name, int kind,
                          const std::vector<std::string>& paramPackages, const std::vector<std::string>& paramNames);
    void WriteAbcClassIndex(const CClassTraits* traits);
    void WriteAbcInstanceIndex(const CInstanceTraits* traits);
    void WriteAbcMethodIndex(const CMethodInfoAS3* method);
    // Writes cpool_info from the pool (writing pass).
    void WriteAbcConstantPool();

    // --- Sections ---
    void WriteAbcMethodInfos();
    void WriteAbcMetadata();
    void WriteAbcInstanceInfos();
    void WriteAbcClassInfos();
    void WriteAbcScriptInfos();
    void WriteAbcMethodBodies();
    void WriteAbcTraits(const CTraitsAS3* traits);
    void WriteAbcSections();

    // --- Instruction emitter ---
    void EmitAbc(int opcode, const std::string& nsName, int nsKind, const std::string& name, int multinameKind,
                 int nssetIndex, double value, const CMethodInfoAS3* method, const CTraitsAS3* classInfo);
    void EmitAbcOp(int opcode) { EmitAbc(opcode, "", 0, "", 0, 0, 0, nullptr, nullptr); }
    void EmitAbcOpName(int opcode, const std::string& name) {
        EmitAbc(opcode, "", abc::NS_PACKAGE, name, abc::MN_QNAME, 0, 0, nullptr, nullptr);
    }
    void EmitAbcOpNameCount(int opcode, const std::string& name, double count) {
        EmitAbc(opcode, "", abc::NS_PACKAGE, name, abc::MN_QNAME, 0, count, nullptr, nullptr);
    }
    void EmitAbcOpNsName(int opcode, const std::string& package, const std::string& name) {
        EmitAbc(opcode, package, abc::NS_PACKAGE, name, abc::MN_QNAME, 0, 0, nullptr, nullptr);
    }
    void EmitAbcOpNsNameCount(int opcode, const std::string& package, const std::string& name, double count) {
        EmitAbc(opcode, package, abc::NS_PACKAGE, name, abc::MN_QNAME, 0, count, nullptr, nullptr);
    }
    void EmitAbcOpKindName(int opcode, const std::string& name, int multinameKind, int nssetIndex) {
        EmitAbc(opcode, "", 0, name, multinameKind, nssetIndex, 0, nullptr, nullptr);
    }
    void EmitAbcOpKindNameCount(int opcode, const std::string& name, int multinameKind, int nssetIndex,
                                double count) {
        EmitAbc(opcode, "", 0, name, multinameKind, nssetIndex, count, nullptr, nullptr);
    }
    void EmitAbcOpNsKindName(int opcode, const std::string& nsName, int nsKind, const std::string& name,
                             int multinameKind) {
        EmitAbc(opcode, nsName, nsKind, name, multinameKind, 0, 0, nullptr, nullptr);
    }
    void EmitAbcOpNsKindNameCount(int opcode, const std::string& nsName, int nsKind, const std::string& name,
                                  int multinameKind, double count) {
        EmitAbc(opcode, nsName, nsKind, name, multinameKind, 0, count, nullptr, nullptr);
    }
    void EmitAbcOpQName(int opcode, const CQNameAS3& name, double count = 0) {
        EmitAbc(opcode, name.m_Namespace.m_strName, name.m_Namespace.m_nKind, name.m_strName, name.m_nKind,
                name.GetNssetIndex(), count, nullptr, nullptr);
    }
    void EmitAbcOpInt(int opcode, int value) { EmitAbc(opcode, "", 0, "", 0, 0, value, nullptr, nullptr); }
    void EmitAbcOpDouble(int opcode, double value) { EmitAbc(opcode, "", 0, "", 0, 0, value, nullptr, nullptr); }
    void EmitAbcOpIntPair(int opcode, int first, int second) {
        EmitAbc(opcode, "", 0, "", 0, first, second, nullptr, nullptr);
    }
    void EmitAbcOpMethod(int opcode, const CMethodInfoAS3* method) {
        EmitAbc(opcode, "", 0, "", 0, 0, 0, method, nullptr);
    }
    void EmitAbcOpClass(int opcode, const CTraitsAS3* instanceTraits) {
        EmitAbc(opcode, "", 0, "", 0, 0, 0, nullptr, instanceTraits);
    }
    // pushstring: the string always gets a real pool entry.
    void EmitAbcPushString(const std::string& text) { EmitAbcOpNsKindName(0x2C, "", 0, text, 0); }
    // The smallest push of an integer constant.
    void EmitAbcPushInteger(int value);

    // Branches. A forward branch is written with offset 0; the returned
    // position (its end) is later given to PatchForwardBranch, which points
    // it at the current position. A backward branch goes to `target`.
    int EmitForwardBranch(int opcode);
    void PatchForwardBranch(int branchEnd);
    void EmitBackwardBranch(int opcode, int target);
    // lookupswitch over the index on the stack: `cases` are the positions of
    // indexes 0, 1, ...; an index outside them goes to `otherwise`.
    void EmitLookupSwitch(int otherwise, const std::vector<int>& cases);

    // Conditional expression whose false branch ended with coerce_a.
    void SetConditionalCoerce(int position, bool keepCoerce);
    void SetConditionalFixup(int operandPosition, int offset);

    void ResetAbcMethodState();
    int UseLocal(int n);
    void EmitGetLocal(int n);
    void EmitSetLocal(int n);
    void EmitKill(int n);
    void DropLastAbcInstruction();
    void AdjustAbcStack(int delta);
    void InitAbcLocals(int count);
    // Claims the receiver and parameters, then the function's register-held
    // locals.
    void InitAbcLocals(int count, const CAbcHolder* holder, const Cfunction_general* function);
    // Pushes local n, from its register or from the activation.
    void EmitGetVariable(int n, const Cfunction_general* function);
    // Type defaults of typed locals at the start of a body, in registers or
    // in activation slots.
    void EmitLocalDefaults(const CAbcHolder* holder, const Cfunction_general* function);
    void EmitActivationSlotDefaults(const CAbcHolder* holder, const Cfunction_general* function);

    void AddAbcCatch(std::unique_ptr<CCatchAS3> record) { m_PendingCatches.push_back(std::move(record)); }
    // The handler index the next added record gets.
    int GetAbcCatchCount() const { return static_cast<int>(m_PendingCatches.size()); }
    void ClearAbcCatches();
    void MoveAbcCatchesTo(CScriptContainer* container, const Cfunction_general* functionNode);
    void SetAbcFinally(std::unique_ptr<CFinallyAS3> record) { m_pPendingFinally = std::move(record); }
    void MoveAbcFinallyTo(CScriptContainer* container, const Cfunction_general* functionNode);

    // --- Compiler services ---
    int AllocateRegisterAndStore();
    int AllocateRegister();
    int FindFreeRegister() const;
    int GetMaxStack() const { return m_MaxStack < 0 ? 0 : m_MaxStack; }
    void AdjustStack(int delta) { AdjustAbcStack(delta); }
    // coerce to a (possibly parameterised) type unless the last instruction
    // already is a coerce.
    void EmitAbcCoerce(const std::string& name, const std::string& package,
                       const std::vector<std::string>& typeArgNames,
                       const std::vector<std::string>& typeArgPackages);
    // Index of the namespace-set mapping of a kind and context, or the next
    // free index when there is none; adds nothing.
    int GetNamespaceSetIndex(const std::string& className, const std::string& unitName,
                             const std::string& unitPackage, int kind) const;
    int GetPackageNamespaceSetIndex(const std::string& package);
    // Pushes `count` call arguments, first to last, each shaped toward the
    // callee's declared parameter type; emits no call. `generate` pushes one
    // argument (its wanted type set); without it the node generates itself.
    void EmitCallArguments(int count, const Citems* arguments, const Cexpr* callee, const Cexpr* receiver,
                           const char* functionName, int noCoercion,
                           const std::function<void(Cexpr&)>& generate = {});
    // Gives an expression a wanted type. Both passes of a body ask again, so
    // the lists are replaced, not appended to.
    static void CopyWantedType(Cexpr& expression, const std::string& type, const std::string& package,
                               const std::vector<std::string>& typeArgNames,
                               const std::vector<std::string>& typeArgPackages, int force);

    // Locals by name, through the class holder being compiled.
    bool IsLocalName(const std::string& name, const Cfunction_general* scope) const;
    bool IsLocalVariable(const std::string& name, const Cfunction_general* scope) const {
        return IsLocalName(name, scope);
    }
    bool FindLocalIndex(const std::string& name, const Cfunction_general* scope, int& index) const;
    bool IsActivationSlot(const std::string& name, const Cfunction_general* scope) const;
    int EmitGetLocalByName(const std::string& name, const Cfunction_general* scope);
    int EmitSetLocalByName(const std::string& name, const Cfunction_general* scope);
    // A function keeps its locals in an activation object.
    static bool HasActivation(const Cfunction_general* function);
    // Scope index of a function's activation object.
    static int ActivationScopeIndex(const Cfunction_general* function);
    int GetSymbolNamespaceSetIndex();
    int GetDocumentNamespaceSetIndex();

    // --- Emitter state (per method body) ---
    int m_StackDepth = 0;
    int m_MaxStack = 0;
    int m_RegisterUsed[256] = {};
    int m_MaxRegister = 0;
    int m_nParamCount = 0;
    int m_nHandlerCount = 0;
    int m_nScopePushes = 0;
    int m_LastOpcode = 0;
    int m_PrevOpcode = 0;
    int m_LastOperand = 0;
    int m_PrevOperand = 0;
    int m_LastLength = 0;
    int m_KeepCoercePosition = 0;
    int m_ConditionalCoerce = 0;
    int m_FixupPosition = 0;
    int m_FixupOffset = 0;
    int m_CodeStart = 0;
    // The class holder being compiled (not owned).
    const CAbcHolder* m_pClassHolder = nullptr;
    // Answers about types for call arguments (not owned).
    CAbcTypeQueries* m_pTypeQueries = nullptr;
    // Set while a loop condition is written: repeated arguments are pushed again.
    int m_bNoArgumentDup = 0;

private:
    enum class Ref : uint8_t { Int, Uint, Double, NaN, Infinity, String, Namespace, Multiname, TypeName, Class,
                               Instance, Method };
    // Logs the reference in the measuring pass and checks it in the writing pass.
    void Track(Ref kind, const std::string& key);
    [[noreturn]] void PassMismatch(const std::string& detail) const;
    void WriteIndex(int index, Ref kind, const std::string& key);

    bool IsRedundant(int opcode) const;
    // Drops a trailing coerce_a before a consumer, keeping branch targets right.
    void DropTrailingCoerceA(bool applyFixup);
    void ForgetLastInstruction();
    void WriteBodyExceptions(const CMethodInfoAS3& method);
    bool HasBody(const CMethodInfoAS3& method) const;
    int NextMappingIndex() const;
    CNssetMapping* FindMappingByIndex(int index) const;
    // The lowest free register, now in use; -1 when all 256 are taken.
    int TakeFreeRegister();

    CAbcPool& m_Pool;
    const CAbcDocument* m_pDocument;
    CAbcBodyCompiler* m_pCompiler;
    CExportSwf* m_pExportSwf = nullptr;

    bool m_bFirstPass = true;
    std::vector<uint8_t> m_Bytes;
    int m_Position = 0;
    int m_SavedPosition = -1;

    struct LoggedRef {
        Ref kind;
        std::string key;
    };
    std::vector<LoggedRef> m_RefLog;
    size_t m_RefCursor = 0;

    struct PatchedBranch {
        int operandPosition;
        int end;
        int target;
    };
    std::vector<PatchedBranch> m_PatchedBranches;

    std::vector<std::unique_ptr<CCatchAS3>> m_PendingCatches;
    std::unique_ptr<CFinallyAS3> m_pPendingFinally;
};
