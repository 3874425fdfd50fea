// The small records the parser fills while it reads an ActionScript 3
// script and the back end reads when it resolves names: declared variables,
// variables of with blocks, packages of the document's classes and class
// references (imports).
#pragma once

#include <memory>
#include <string>
#include <vector>

class Cfunction_general;
class Cstmt_with;
class CPackageFile;

// One declared name of a script, a function body or a parameter list.
class CFunctionVariable {
public:
    CFunctionVariable() = default;
    CFunctionVariable(std::string name, const Cfunction_general* ownerFunction, std::string typeName, int local,
                      int hasStorage, int dynamic);

    // An undeclared, untyped name that a timeline inherits from its
    // display-object base class ("x", "alpha" ...).
    bool IsDisplayObjectProperty() const;

    int m_nReserved = 1;
    int m_bLocal = 0;
    int m_bDynamic = 1;
    int m_bHasStorage = 0;
    int m_bParameter = 0;
    int m_bFunction = 0;
    int m_bRest = 0;
    int m_bConst = 0;
    int m_bArgumentsObject = 0;
    int m_bFunctionInitialiser = 0;
    int m_bInternalSlot = 0;
    int m_bXmlInitialiser = 0;
    int m_bHasTypeArguments = 0;
    int m_bHasInitialiser = 0;
    // Register (or activation slot) of a parameter or local; a parameter's
    // position until registers are numbered.
    int m_nIndex = -1;
    int m_nLine = -1;
    std::string m_Name;
    std::string m_TypeName;
    std::string m_TypePackage;
    std::string m_NarrowedTypeName;
    std::string m_DeclaredTypeText;
    std::string m_Attributes;
    std::string m_SlotNamespace;
    std::vector<std::string> m_TypeArgumentNames;
    std::vector<std::string> m_TypeArgumentPackages;
    const Cfunction_general* m_pOwnerFunction = nullptr;  // not owned; none for script-level names
    const Cfunction_general* m_pFunctionNode = nullptr;   // not owned

    // Default value of a parameter (published constant kind, -1 for none).
    int m_bDefaultInfinity = 0;
    int m_bDefaultNaN = 0;
    int m_nDefaultKind = -1;
    int m_nDefaultInt = 0;
    double m_dDefault = 0.0;
    std::string m_strDefault;
    std::string m_strDefaultText;

    // Value of a constant taken from its literal initialiser.
    int m_bConstInfinity = 0;
    int m_bConstNaN = 0;
    int m_nConstKind = -1;
    long long m_nConstInt = 0;
    double m_dConst = 0.0;
    std::string m_strConst;

    // What the parser decides while reading: the name has a known static
    // type, a value stored to it is coerced, and it was declared by a
    // variable statement directly in its function's body.
    int m_bTyped = 0;
    int m_bCoercion = 0;
    int m_bDeclaredInBody = 0;
};

// A variable declared inside the body of a with statement.
class CWithVariable {
public:
    CWithVariable() = default;
    CWithVariable(std::string name, const Cstmt_with* withScope, std::string typeName, int local, int hasStorage,
                  int dynamic);

    int m_nReserved = 1;
    int m_bLocal = 0;
    int m_bDynamic = 1;
    int m_bHasStorage = 0;
    int m_nIndex = -1;
    std::string m_Name;
    std::string m_TypeName;
    std::string m_Attributes;
    // The with statement whose body declared it; a with variable is found by
    // this and its name.
    const Cstmt_with* m_pWithScope = nullptr;  // not owned
    int m_bTyped = 0;
    int m_bCoercion = 0;
};

// One package of the document's ActionScript 3 classes.
class CPackageAS3 {
public:
    explicit CPackageAS3(std::vector<std::string> parts);
    ~CPackageAS3();
    CPackageAS3(const CPackageAS3&) = delete;
    CPackageAS3& operator=(const CPackageAS3&) = delete;

    bool HasClass(const std::string& className) const;
    void AddClass(std::unique_ptr<CPackageFile> packageFile);
    // Appends the dotted name to `text`.
    void GetName(std::string& text) const;
    // "\a\b" for the parts a and b; empty without parts.
    void GetFolderPath(std::string& text) const;
    std::string GetNamePart(int index) const;
    int GetNamePartCount() const { return static_cast<int>(m_NameParts.size()); }
    int GetPackageFileCount() const { return static_cast<int>(m_PackageFiles.size()); }
    CPackageFile* GetPackageFile(int index) const;

    int m_nReserved = 1;
    int m_nReserved2 = 0;
    std::string m_Name;
    std::vector<std::string> m_NameParts;
    std::vector<std::unique_ptr<CPackageFile>> m_PackageFiles;
};

// One class reference of a script: an import statement, or a class the
// compiler found by name.
class CPackageImport {
public:
    CPackageImport(std::string package, std::string className, int noCompile);

    // The dotted package split into all its parts (an empty package gives one
    // empty part).
    void SplitName(std::vector<std::string>& parts) const;
    std::unique_ptr<CPackageImport> Clone() const;

    int m_nReserved = 0;
    int m_nReserved2 = 1;
    // Handed to a script container for compilation.
    int m_bQueued = 0;
    int m_bNoCompile = 0;
    // Copied into the holder made for the class: the class is an interface,
    // or its file declares no class.
    int m_bInterface = 0;
    int m_bNoClass = 0;
    std::string m_Package;
    std::string m_ClassName;
};
