// Where ActionScript 3 class files and package folders are looked for: the
// project folder, the shared class paths and the program's own class folder.
// The application answers through CClassPaths; CClassPathSearch is the plain
// search over a list of roots.
#pragma once

#include <string>
#include <vector>

class ScriptDocument;

class CClassPaths {
public:
    virtual ~CClassPaths() = default;

    // `packagePath` is "\a\b" (empty for the top-level package). On success
    // `path` holds the class file found; it always holds the last candidate.
    virtual bool FindClassFile(const ScriptDocument* document, const std::string& packagePath,
                               const std::string& className, std::string& path) const = 0;
    // The same, with a message naming the file looked for when it fails.
    bool FindClassFileOrWarn(const ScriptDocument* document, const std::string& packagePath,
                             const std::string& className, std::string& path) const;
    // `packagePath` is "a\b". A package is a folder under one of the roots,
    // or the package of a library item's linkage class (`libraryPackage` then
    // set). A message says why when neither holds.
    virtual bool FindPackagePath(const ScriptDocument* document, const std::string& packagePath, std::string& path,
                                 bool& libraryPackage) const = 0;
    virtual std::vector<std::string> GetSharedClassPaths() const = 0;
    // The document's own folder; empty before the document is saved.
    virtual std::string GetDocumentFolder() const { return {}; }
};

class CClassPathSearch : public CClassPaths {
public:
    bool FindClassFile(const ScriptDocument* document, const std::string& packagePath, const std::string& className,
                       std::string& path) const override;
    bool FindPackagePath(const ScriptDocument* document, const std::string& packagePath, std::string& path,
                         bool& libraryPackage) const override;
    std::vector<std::string> GetSharedClassPaths() const override { return m_SharedClassPaths; }
    std::string GetDocumentFolder() const override { return m_ProjectFolder; }

    // Searches root + relative in the configured order; true on a hit.
    bool SearchFolders(const std::string& relative, std::string& path) const;
    // Whether `FindPackagePath` finds the package, without a message.
    bool HasPackage(const ScriptDocument* document, const std::string& packagePath) const;

    std::string m_ProjectFolder;
    std::vector<std::string> m_SharedClassPaths;
    // The program's "\Bin\AS3\Classes" folder.
    std::string m_BuiltInClassPath;
    // Where the project folder and the built-in classes come: 0 before the
    // shared paths, 1 after them, 2 not at all. Only one of the two is tried
    // on each side, the project folder first.
    enum Order { SearchFirst = 0, SearchLast = 1, DontSearch = 2 };
    int m_nProjectFolderOrder = SearchFirst;
    int m_nBuiltInClassesOrder = SearchLast;
};

// Titles of the "*.as" files of a folder, sorted by name (so that a class
// name two files share resolves the same way on every machine).
std::vector<std::string> ListClassFileTitles(const std::string& folder);

// The program folder's class folder as a stored path.
std::string BuiltInClassFolder();
