// The declaration statements of ActionScript 3 class files: package blocks,
// imports, use namespace, classes, interfaces, namespace declarations and
// metadata tags. They carry the file's structure rather than code: their own
// code generation emits nothing, and the class compiler reads them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "script/tree/Expressions.h"
#include "script/tree/Statements.h"

// Parts of a dotted name (an identifier or a chain of property accesses), in
// source order; false when the expression is no such name.
bool GetDottedNameParts(const Cexpr* name, std::vector<std::string>& parts);

class Cstmt_package : public Cstmt {
public:
    Cstmt_package(int line, std::unique_ptr<Cexpr> name, std::unique_ptr<Cstmt_list> body);
    int IsPackage() const override { return 1; }
    int GetMemberCount() const override { return body ? body->GetCount() : 0; }
    Cstmt* GetMemberAt(int i) const override { return body ? body->GetAt(i) : nullptr; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    void GetPackageNameParts(std::vector<std::string>& parts) const;
    // The first class or function declared in the block.
    std::string GetPackageMainName() const;

    std::unique_ptr<Cexpr> name;  // none for the unnamed package
    std::unique_ptr<Cstmt_list> body;
};

class Cstmt_import : public Cstmt {
public:
    Cstmt_import(int line, std::unique_ptr<Cexpr> name);
    int IsImport() const override { return 1; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    // Inserts the package parts at the front of `parts`; `last` is the last
    // part ("*" for a whole package).
    void GetImportParts(std::vector<std::string>& parts, std::string& last) const;
    // Appends the package to `package` (after a "." when it is not empty).
    void GetImportName(std::string& package, std::string& last) const;
    // The package ("a.b") and the name ("C" or "*").
    void ResolveImport(std::string& package, std::string& name) const;

    std::unique_ptr<Cexpr> name;
};

class Cstmt_usenamespace : public Cstmt {
public:
    Cstmt_usenamespace(int line, std::string name, std::string package);
    int IsUseNamespace() const override { return 1; }
    void GetName(std::string& out) const override { out = caption; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    void GetNamespace(std::string& outName, std::string& outPackage) const {
        outName = namespaceName;
        outPackage = namespacePackage;
    }

    std::string namespaceName, namespacePackage;
};

class Cstmt_class : public Cstmt {
public:
    Cstmt_class(int line, std::string name, std::string attributes, std::string baseName, std::string basePackage,
                std::vector<std::string> interfaceNames, std::vector<std::string> interfacePackages,
                std::unique_ptr<Cstmt_list> body);
    int IsClass() const override { return 1; }
    void GetName(std::string& out) const override { out = name; }
    int GetMemberCount() const override { return body ? body->GetCount() : 0; }
    Cstmt* GetMemberAt(int i) const override { return body ? body->GetAt(i) : nullptr; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    void GetBaseClass(std::string& outName, std::string& outPackage) const {
        outName = baseName;
        outPackage = basePackage;
    }
    void GetInterfaces(std::vector<std::string>& names, std::vector<std::string>& packages) const;
    const std::string& GetAttributes() const { return attributes; }
    void InsertMember(int index, std::unique_ptr<Cstmt> member);
    void ClearClassLink() { classLink = nullptr; }
    void SetFileClassName(std::string value) { fileClassName = std::move(value); }
    void SetFilePackage(std::string value) { filePackage = std::move(value); }

    std::string name, attributes, baseName, basePackage;
    std::vector<std::string> interfaceNames, interfacePackages;
    std::unique_ptr<Cstmt_list> body;
    // For a class declared after its file's package block.
    std::string fileClassName, filePackage;
    const void* classLink = nullptr;
};

class Cstmt_interface : public Cstmt {
public:
    Cstmt_interface(int line, std::string name, std::string attributes, std::string baseName, std::string basePackage,
                    std::unique_ptr<Cstmt_list> body);
    int IsInterface() const override { return 1; }
    void GetName(std::string& out) const override { out = name; }
    int GetMemberCount() const override { return body ? body->GetCount() : 0; }
    Cstmt* GetMemberAt(int i) const override { return body ? body->GetAt(i) : nullptr; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    void GetBaseClass(std::string& outName, std::string& outPackage) const {
        outName = baseName;
        outPackage = basePackage;
    }
    const std::string& GetAttributes() const { return attributes; }

    std::string name, attributes, baseName, basePackage;
    // Every interface it extends, the base first.
    std::vector<std::string> extendedNames, extendedPackages;
    std::unique_ptr<Cstmt_list> body;
};

class Cstmt_namespace : public Cstmt {
public:
    Cstmt_namespace(int line, std::string name, std::string attributes, std::string uri);
    int IsNamespace() const override { return 1; }
    void GetName(std::string& out) const override { out = name; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    const std::string& GetAttributes() const { return attributes; }
    const std::string& GetNamespaceUri() const { return uri; }

    std::string name, attributes, uri;
};

// A metadata tag in brackets: "[Embed(source=...)]" and the like.
class Cstmt_embed : public Cstmt {
public:
    Cstmt_embed(int line, std::unique_ptr<Cstmt_list> items);
    int IsEmbed() const override { return 1; }
    void AddToTree(ScriptTreeView& tree, int parent) const override;
    // The tag's first plain string argument or its "source" argument.
    void GetEmbedSource(std::string& out) const;
    // Its "fontName" argument, unless a plain string argument comes first.
    void GetEmbedFontName(std::string& out) const;

    std::unique_ptr<Cstmt_list> items;
};

// A call of the base-class constructor: "super(...)".
class CScriptSuper : public Cexpr_call {
public:
    CScriptSuper(int line, std::unique_ptr<Cexpr> callee, std::unique_ptr<Citems> arguments);
    int IsSuperCall() const override { return 1; }
};
