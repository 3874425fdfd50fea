// The document's ActionScript 3 tables: packages of its classes, class
// holders, class-hierarchy records, the namespace-URI map, the running script
// number and the embedded assets classes ask for. They live from one export
// (or check) to the next; the document resets them.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "script/abc/AbcModelLinks.h"

class CClassHierarchy;
class CPackageAS3;
class CSymbolHolder;

// A file a class embeds: an Embed tag before a class or a Class member.
struct CEmbeddedAsset {
    std::string className;
    std::string package;
    std::string source;
    std::string fontName;
    // Base class of a member asset (Sound, BitmapData, Font, ByteArray) and its
    // package; empty for a class-level tag.
    std::string baseClass;
    std::string basePackage;
};

class CAs3Tables : public CAbcDocument {
public:
    CAs3Tables();
    ~CAs3Tables() override;
    CAs3Tables(const CAs3Tables&) = delete;
    CAs3Tables& operator=(const CAs3Tables&) = delete;

    void Reset();

    CPackageAS3* FindPackageAS3(const std::vector<std::string>& parts) const;
    CPackageAS3* FindPackageAS3(const std::string& dottedName) const;
    CPackageAS3* AddPackageAS3(std::unique_ptr<CPackageAS3> package);

    CSymbolHolder* AddSymbolHolder(std::unique_ptr<CSymbolHolder> holder);
    // By the class and package of each holder's class-hierarchy record.
    CSymbolHolder* FindSymbolHolder(const std::string& package, const std::string& className) const;
    int GetSymbolHolderCount() const { return static_cast<int>(m_Holders.size()); }
    CSymbolHolder* GetSymbolHolder(int index) const { return m_Holders[index].get(); }

    // Appends the record and enters it in the name maps.
    CClassHierarchy* AddClassHierarchy(std::unique_ptr<CClassHierarchy> record);
    // Stores the record at `position`, growing the list as needed.
    CClassHierarchy* SetClassHierarchyAt(size_t position, std::unique_ptr<CClassHierarchy> record);
    // The player classes user classes commonly extend, at the first
    // kBuiltinClassCount positions: the inheritance queries answer for them.
    // Records already in the list move behind them.
    void BuildBuiltinClassHierarchy();
    static constexpr size_t kBuiltinClassCount = 58;
    // The most recently added record of the holder.
    CClassHierarchy* FindClassHierarchy(const CAbcHolder* holder) const;
    // The class records only: the player-class records are not among them.
    CClassHierarchy* FindClassHierarchy(const std::string& package, const std::string& className) const;
    // The record of a record's base class, none when the document has none.
    const CClassHierarchy* GetBaseRecord(const CClassHierarchy& record) const;
    // The document's class records in the order their classes are written:
    // classes with no base, then those over the script classes (Object,
    // Error ...), over each player class in turn and over any other player
    // class, then in waves the subclasses of those placed; a file's helper
    // classes follow the class of their file when it is placed. A record
    // whose base none of these reaches is left out (the writer adds its
    // class after the others).
    std::vector<const CClassHierarchy*> OrderOutputClasses() const;

    // Inheritance by unqualified names through m_ClassByName: equal names,
    // an implemented interface, or a base chain reaching `base`. Walks stop
    // after 100 steps, which ends cyclic declarations.
    bool IsClassDerivedFrom(const std::string& name, const std::string& base) const;
    // The same by (name, package) pairs, scanning the list in order.
    bool IsClassDerivedFromQualified(const std::string& name, const std::string& package,
                                     const std::string& targetName, const std::string& targetPackage) const;
    bool ImplementsInterface(const std::string& className, const std::string& interfaceName) const;
    // The static type of a member of a player class, walking the class's
    // bases through the player-class records; an empty type leaves the
    // expression untyped. After 100 steps without an answer the out strings
    // stay as they were.
    void GetPlayerMemberType(const std::string& className, const std::string& package, const std::string& member,
                             std::string& type, std::string& typePackage) const;

    // The titles of the ".as" files of the document's folder and then of
    // each shared class path (no subfolders); none for a document never
    // saved.
    void CollectUserClassNames(const std::string& documentFolder, const std::vector<std::string>& sharedClassPaths);
    bool IsUserClassName(const std::string& name) const;
    // The package of that dotted name holds a class file of that class.
    bool PackageHasClass(const std::string& package, const std::string& className) const;

    int NextScriptNumber() { return m_nScriptCount++; }
    // A record of the ABC model (traits, methods) that lives as long as the
    // tables.
    template <class T, class... Args>
    T* Make(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        m_Records.push_back(object);
        return object.get();
    }
    void AddEmbeddedAsset(CEmbeddedAsset asset) { m_EmbeddedAssets.push_back(std::move(asset)); }

    // ---- CAbcDocument ----
    bool GetBaseClass(const std::string& package, const std::string& className, std::string& basePackage,
                      std::string& baseClass) const override;
    std::vector<std::pair<std::string, std::string>> GetBuiltinAncestors(const std::string& package,
                                                                         const std::string& className) const override;
    bool HasHolder(const std::string& package, const std::string& className) const override;
    std::string GetDocumentClass() const override { return m_strDocumentClass; }
    bool IsSwfVersion10OrLater() const override { return m_nSwfVersion >= 10; }
    bool IsTraceOutput() const override { return m_bTraceOutput; }
    CAbcSymbolShape* GetSymbolShape(const std::string& package, const std::string& className) const override;
    // Not owned: the shape outlives the compiling of the block.
    void SetSymbolShape(const std::string& package, const std::string& className, CAbcSymbolShape* shape);
    CAbcSymbolShape* GetMethodFilterShape(const std::string& package, const std::string& className,
                                          const std::string& method) const override;
    void SetMethodFilterShape(const std::string& package, const std::string& className, const std::string& method,
                              CAbcSymbolShape* shape);

    std::string m_strDocumentClass;
    int m_nSwfVersion = 10;
    bool m_bTraceOutput = true;

    // Qualified namespace name ("package:name") to its URI.
    std::map<std::string, std::string> m_NamespaceUris;
    int m_nScriptCount = 0;
    std::vector<CEmbeddedAsset> m_EmbeddedAssets;
    std::vector<std::unique_ptr<CPackageAS3>> m_Packages;
    std::vector<std::unique_ptr<CSymbolHolder>> m_Holders;
    std::vector<std::unique_ptr<CClassHierarchy>> m_ClassHierarchy;
    // A later record of a name replaces an earlier one; the qualified key is
    // package + "." + name, the dot kept for the top-level package.
    std::map<std::string, CClassHierarchy*> m_ClassByName;
    std::map<std::string, CClassHierarchy*> m_ClassByQualifiedName;
    std::vector<std::string> m_UserClassNames;
    std::vector<std::shared_ptr<void>> m_Records;
    std::map<std::string, CAbcSymbolShape*> m_SymbolShapes;
};

// The ancestors of a player class above Object, root first, inserted at the
// front of the two lists; nothing for a class the table does not know.
void GetBuiltinAncestors(std::vector<std::string>& packages, std::vector<std::string>& names,
                         const std::string& package, const std::string& className);
