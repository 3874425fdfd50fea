// A package file: one ActionScript 3 source file of a package, holding one
// public definition named like the file. It is compiled by loading its text,
// parsing it and turning each definition of its package block into the ABC
// model of its class holder.
#pragma once

#include <string>

#include "script/abc/MethodInfo.h"
#include "script/abc/ScriptContainer.h"

class CAs3Tables;
class CPackageAS3;
class CPackageImport;
class CSymbolHolder;
class ScriptDocument;

class CPackageFile : public CScriptContainer {
public:
    CPackageFile(CSymbolHolder* holder, CPackageAS3* package, std::string className);
    ~CPackageFile() override;

    bool IsPackageFile() const override { return true; }
    void GetPackageAndName(std::string& package, std::string& name) const override;
    std::string GetBaseClassName() const override { return m_strBaseClassName; }
    std::string GetBaseClassPackage() const override { return m_strBasePackage; }
    CScriptContainer* GetPackageFile() const override { return const_cast<CPackageFile*>(this); }

    virtual bool IsHelperPackage() const { return false; }
    virtual void GetFileClassName(std::string& name) const { (void)name; }
    virtual void GetFilePackage(std::string& package) const { (void)package; }

    // Loads, parses and writes the file; `loadFlag` is 1 when another class
    // imports it. A file not found, unreadable or not parsing writes nothing.
    virtual void Compile(const ScriptDocument* document, int loadFlag);
    // The source text; false (after a message) when there is none.
    virtual bool LoadSource(const ScriptDocument* document, std::string& text);
    // Parses the text into this container; false after a parse error.
    bool CompileSource(const ScriptDocument* document, const std::string& text);
    void WritePackage(const ScriptDocument* document, int loadFlag);
    // Turns one class or interface declaration into the ABC model of the
    // holder. The embed strings are cleared when the class takes them.
    void CompileClass(const ScriptDocument* document, int loadFlag, Cstmt* declaration, std::string& embedSource,
                      std::string& embedFontName, const std::string& packageName);
    // Makes a class of the user's class path known and compiles it (once).
    void LoadImportedClass(const ScriptDocument* document, const CPackageImport& import);
    // A class the parser met through an import of this file's code.
    void AddImportedClass(const CPackageImport& import) override;

    CSymbolHolder* GetSymbolHolder() const;
    std::string GetPackageName() const;

    const ScriptDocument* m_pDocument = nullptr;  // set while compiling
    // The text was found and parsed without error.
    int m_bParsed = 0;

    int m_bWritten = 0;
    int m_bGlobalScope = 0;
    std::string m_strClassName;
    // The class file the source was read from; empty for generated text.
    std::string m_strSourcePath;
    std::string m_strBaseClassName;
    std::string m_strBasePackage;
    CPackageAS3* m_pPackage;  // not owned
    // The script initialiser of the file's public class, which also runs the
    // file's statements after its package block.
    CMethodInfoAS3* m_pFileScriptInit = nullptr;  // not owned
};

// The package file of a class that a source file declares after its package
// block: it answers the file's public class name and package.
class CHelperPackageFile : public CPackageFile {
public:
    CHelperPackageFile(CSymbolHolder* holder, CPackageAS3* package, std::string className, std::string filePackage,
                       std::string fileClassName);
    bool IsHelperPackage() const override { return true; }
    void GetFileClassName(std::string& name) const override { name = m_strFileClassName; }
    void GetFilePackage(std::string& package) const override { package = m_strFilePackage; }

    std::string m_strFilePackage;
    std::string m_strFileClassName;
};

// A frame script of a timeline class: the classes it imports are compiled
// through the package file given, as it meets them.
class CTimelineFrameScript : public CFrameScriptMethod {
public:
    CTimelineFrameScript(CAbcHolder* holder, CPackageFile* importer, const ScriptDocument* document)
        : CFrameScriptMethod(holder), m_pImporter(importer), m_pDocument(document) {}
    void AddImportedClass(const CPackageImport& import) override {
        m_pImporter->LoadImportedClass(m_pDocument, import);
    }

private:
    CPackageFile* m_pImporter;
    const ScriptDocument* m_pDocument;
};
