// The class holder: the compiler's record of one class the document defines
// or compiles (the main timeline class, a class of a package file or of a
// timeline script, a library symbol's class, a generated class). It is the
// scope names resolve in while the parser reads the class's source and while
// its code is generated, and it keeps the ABC records made for the class.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "script/abc/AbcModelLinks.h"
#include "script/as3/ScopeRecords.h"

class CAs3Tables;
class CClassHierarchy;
class CClassTimeline;
class CClassTraits;
class CClassVariable;
class CInstanceTraits;
class CMethodInfoAS3;
class CPackageFile;
class CScriptTraits;
class CSlotInfoAS3;
class Cfunction_general;
class Cstmt_with;
class ScriptDocument;
class ScriptTreeView;

// What the editor's whole-timeline check reads of the timeline being edited.
class CEditorTimeline {
public:
    virtual ~CEditorTimeline() = default;
    virtual int GetKeyFrameCount() const = 0;
    // The key frame's script: the import lines of its built-in actions, then
    // the ActionScript text of each action in order.
    virtual std::string GetKeyFrameScript(int keyFrame) const = 0;
    // Its label for frame number `frameNumber` (its name, else the number).
    virtual std::string GetKeyFrameLabel(int keyFrame, int frameNumber) const = 0;
    // In-between frames of the key frame (the document's default when it
    // keeps none of its own).
    virtual int GetTweenCount(int keyFrame) const = 0;
    // Instance names of the movie's clips and text fields, in movie order.
    virtual std::vector<std::string> GetInstanceNames() const = 0;
};

class CSymbolHolder : public CAbcHolder {
public:
    CSymbolHolder();
    CSymbolHolder(std::string className, std::string packageName);
    ~CSymbolHolder() override;
    CSymbolHolder(const CSymbolHolder&) = delete;
    CSymbolHolder& operator=(const CSymbolHolder&) = delete;

    void SetClassHierarchy(CClassHierarchy* record) { m_pClassHierarchy = record; }
    void SetSubclassHolder(CSymbolHolder* holder) { m_pSubclassHolder = holder; }

    // ---- Lists ----
    int GetFunctionVariableCount() const { return static_cast<int>(m_FunctionVariables.size()); }
    CFunctionVariable* GetFunctionVariable(int index) const;
    // A function's variable joins its function's list, any other the
    // holder's script-level list.
    CFunctionVariable& AddFunctionVariable(CFunctionVariable variable);
    int GetWithVariableCount() const { return static_cast<int>(m_WithVariables.size()); }
    CWithVariable* GetWithVariable(int index) const;
    CWithVariable& AddWithVariable(CWithVariable variable);
    int GetSlotCount() const { return static_cast<int>(m_Slots.size()); }
    CSlotInfoAS3* GetSlot(int index) const;
    void AddSlot(std::unique_ptr<CSlotInfoAS3> slot);
    // A slot of the public namespace named `name`, of type `type` ("*" when
    // untyped) with its type arguments.
    void AddSlot(const std::string& name, const std::string& type, const std::string& typePackage,
                 const std::vector<std::string>& typeArgs, const std::vector<std::string>& typeArgPackages);
    int GetPackageFileCount() const { return static_cast<int>(m_PackageFiles.size()); }
    CPackageFile* GetPackageFile(int index) const;
    void AddPackageFile(CPackageFile* file) { m_PackageFiles.push_back(file); }
    int GetMethodCount() const { return static_cast<int>(m_Methods.size()); }
    CMethodInfoAS3* GetMethod(int index) const;
    void AddMethod(CMethodInfoAS3* method) { m_Methods.push_back(method); }
    void InsertMethod(int index, CMethodInfoAS3* method);
    int GetClassTraitsCount() const { return static_cast<int>(m_ClassTraits.size()); }
    CClassTraits* GetClassTraits(int index) const;
    void AddClassTraits(CClassTraits* traits) { m_ClassTraits.push_back(traits); }
    int GetInstanceTraitsCount() const { return static_cast<int>(m_InstanceTraits.size()); }
    CInstanceTraits* GetInstanceTraits(int index) const;
    void AddInstanceTraits(CInstanceTraits* traits) { m_InstanceTraits.push_back(traits); }
    int GetScriptTraitsCount() const { return static_cast<int>(m_ScriptTraits.size()); }
    CScriptTraits* GetScriptTraits(int index) const;
    void AddScriptTraits(CScriptTraits* traits) { m_ScriptTraits.push_back(traits); }
    int GetImportCount() const { return static_cast<int>(m_ImportStatements.size()); }
    CPackageImport* GetImport(int index) const;
    void AddImportRecord(std::unique_ptr<CPackageImport> record) { m_ImportStatements.push_back(std::move(record)); }

    void DeleteFunctionVariables() {
        m_FunctionVariables.clear();
        m_VariablesByName.clear();
    }
    void DeleteWithVariables() { m_WithVariables.clear(); }
    void DeleteSlots();

    // ---- Lookups ----
    // With a scope: the scope's own variable; without: a script-level one.
    CFunctionVariable* FindVariable(std::string_view name, const Cfunction_general* scope) const;
    // The scope's, then each enclosing function's, then a script-level one.
    CFunctionVariable* FindVariableInScopes(std::string_view name, const Cfunction_general* scope) const;
    CWithVariable* FindWithVariable(std::string_view name, const Cstmt_with* withScope) const;
    CSlotInfoAS3* FindSlot(std::string_view name) const;
    // The variables of one function (or the script-level ones), in order.
    std::vector<CFunctionVariable*> GetVariablesOf(const Cfunction_general* function) const;

    // ---- Members ----
    void AddClassVariable(std::unique_ptr<CClassVariable> variable);
    bool IsClassVariableNameFree(const std::string& name, const std::string& namespaceName) const;
    void GetOpenNamespace(std::string& out, const Cfunction_general* scope) const;
    CClassVariable* FindClassMember(const Cfunction_general* scope, const std::string& package,
                                    const std::string& className, const std::string& name, bool skipOwn) const;
    CClassVariable* FindClassMemberWithNamespace(const Cfunction_general* scope, const std::string& package,
                                                 const std::string& className, const std::string& name,
                                                 std::string& outPackage, std::string& outClass) const;
    bool IsUndeclaredMember(const std::string& name) const;
    int AssignRegisters(const Cfunction_general* function, int firstRegister, bool create);
    void MarkPrivate(const std::string& name);
    void AddInstanceSlots(const std::vector<std::string>& instanceNames);
    // The script editors' check. The main timeline is checked frame by frame
    // up to `currentFrame`, then the edited text; the answer is the last
    // check's error flag. "No errors." is shown for the text when asked.
    bool CheckFrameScript(const ScriptDocument* document, const std::string& text, int classMode, int showTree,
                          int currentFrame, const CEditorTimeline* timeline, ScriptTreeView* tree = nullptr,
                          bool showNoErrors = false);
    // Empties the function, with and slot member lists.
    void ResetMembers()
    {
        DeleteFunctionVariables();
        DeleteWithVariables();
        DeleteSlots();
    }

    // ---- Imports ----
    // False when a wildcard import names a package whose folder is missing
    // (the user has been told).
    bool AddImportStatement(const std::string& package, const std::string& className, const ScriptDocument* document);
    bool FindImportRecord(const std::string& package, const std::string& className) const;
    void AddImport(const std::string& package, const std::string& className, int noCompile);
    bool ImportPackageClasses(const std::string& package, const ScriptDocument* document);
    // The import that makes `name` visible, none when no import does.
    CPackageImport* FindImport(std::string_view name) const;
    bool HasImport(std::string_view package, std::string_view name) const;

    // ---- CAbcHolder ----
    std::vector<const CFunctionVariable*> GetFunctionVariables(const Cfunction_general* function) const override;
    const CFunctionVariable* FindMember(const std::string& name, const Cfunction_general* function) const override;
    std::string GetClassName() const override { return m_ClassName; }
    bool IsInterface() const override { return m_bInterface != 0; }
    bool DeclaresNoClass() const override { return m_bNoClass != 0; }
    const CClassHierarchy* GetClassHierarchy() const override { return m_pClassHierarchy; }
    CInstanceTraits* GetFirstInstanceTraits() const override { return GetInstanceTraits(0); }

    CSymbolHolder* m_pSubclassHolder = nullptr;  // not owned
    std::vector<std::unique_ptr<CFunctionVariable>> m_FunctionVariables;
    // The variables by name, each list in the order they were added: a
    // script of many declarations looks each name up once.
    std::map<std::string, std::vector<CFunctionVariable*>, std::less<>> m_VariablesByName;
    std::vector<std::unique_ptr<CWithVariable>> m_WithVariables;
    std::vector<std::unique_ptr<CSlotInfoAS3>> m_Slots;
    std::vector<CPackageFile*> m_PackageFiles;       // not owned
    std::vector<CMethodInfoAS3*> m_Methods;          // not owned
    std::vector<CClassTraits*> m_ClassTraits;        // not owned
    std::vector<CInstanceTraits*> m_InstanceTraits;  // not owned
    std::vector<CScriptTraits*> m_ScriptTraits;      // not owned
    std::vector<std::unique_ptr<CPackageImport>> m_ImportStatements;
    int m_bImportsFromSeveralPackages = 0;
    int m_bPackageClass = 0;
    int m_bInterface = 0;
    int m_bNoClass = 0;
    int m_bTimelineClass = 0;
    std::string m_ClassName;
    std::string m_PackageName;
    std::string m_BaseClass;
    std::string m_DeclaredClassName;
    std::string m_FirstImportPackage;
    // "package:name" of the namespace a class-level "use namespace" opened.
    std::string m_OpenNamespace;
    std::string m_OpenNamespaceName;
    std::string m_OpenNamespaceUri;
    // Namespaces the class declares among its members, by name: each one's
    // key in the tables' namespace URIs.
    std::map<std::string, std::string> m_ClassNamespaces;
    // The key of the class's own namespace of that name; empty when none.
    std::string ClassNamespaceKey(const std::string& name) const {
        auto found = m_ClassNamespaces.find(name);
        return found == m_ClassNamespaces.end() ? std::string() : found->second;
    }
    std::vector<std::string> m_HelperClassNames;
    std::vector<std::string> m_PrivateNames;
    std::map<std::string, std::unique_ptr<CClassVariable>> m_ClassVariables;
    std::map<std::string, std::unique_ptr<CPackageImport>> m_ImportMap;
    std::map<std::string, CSlotInfoAS3*, std::less<>> m_SlotsByName;  // not owned
    CClassHierarchy* m_pClassHierarchy = nullptr;                      // owned by the document
    // The function whose body is being parsed or generated; none at class
    // level.
    Cfunction_general* m_pCurrentFunction = nullptr;
    // The with statement whose body the parser is reading.
    Cstmt_with* m_pCurrentWith = nullptr;
    const CClassTimeline* m_pMovie = nullptr;  // timeline of a library symbol's class; not owned
    // The document's tables the holder belongs to (base-class holders are
    // found through them); none for a throw-away holder.
    CAs3Tables* m_pTables = nullptr;

private:
    const CClassVariable* LookUpKey(const std::string& key, const std::string& name) const;
};
