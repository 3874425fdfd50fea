/*
 * Turns package paths and class names into files or folders under a list of root folders. Names
 * are checked as text before they are joined to a root, and SearchFolders then tries the roots in
 * order until ExistsUnder accepts a candidate. Package questions go through LookUpPackage, which
 * also knows the packages of the document's library classes. FindPackagePath reports its answer
 * with a message on failure, while HasPackage stays silent.
 */
#include "script/as3/ClassPaths.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "script/compiler/JSCompiler.h"
#include "script/compiler/ScriptDocument.h"
#include "resource.h"

namespace {

// A candidate counts only when it exists and, with links resolved, still
// lies inside its root: a link in a class folder cannot lead elsewhere.
bool ExistsUnder(const std::string& root, const std::string& storedPath) {
    // The error_code overloads keep a file system failure from throwing here, so an unreadable or
    // missing path simply counts as not found.
    std::error_code error;
    const std::filesystem::path candidate = platform::MapPath(storedPath);
    if (!std::filesystem::exists(candidate, error)) return false;
    const std::filesystem::path base = std::filesystem::canonical(platform::MapPath(root), error);
    if (error) return false;
    const std::filesystem::path resolved = std::filesystem::canonical(candidate, error);
    if (error) return false;
    // The comparison goes by whole path components, so root "/a/lib" does not accept
    // "/a/library/X.as", which a plain text prefix test would. A candidate equal to the root also
    // passes, as the top-level package needs.
    auto [b, r] = std::mismatch(base.begin(), base.end(), resolved.begin(), resolved.end());
    return b == base.end();
}

// Letters, digits, "_" and "$", not starting with a digit; bytes of the code
// page's own letters pass. Nothing else can reach a path.
bool IsNamePart(std::string_view part) {
    if (part.empty() || (part[0] >= '0' && part[0] <= '9')) return false;
    for (char c : part) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Dots, colons and slashes fail this test, so a part such as ".." cannot climb out of a
        // root.
        const bool ok = u >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                        (c >= '0' && c <= '9') || c == '_' || c == '$';
        if (!ok) return false;
    }
    return true;
}

// "a\b" (or "\a\b" with `leading`): every part a name; empty is the top level.
bool IsPackagePath(std::string_view path, bool leading) {
    if (path.empty()) return true;
    if (leading) {
        // Callers append the leading form straight to a root, so without this separator the root's
        // last folder name and the package would run together.
        if (path[0] != '\\') return false;
        path.remove_prefix(1);
    }
    // "a\b" is checked as "a", then "b". A doubled or trailing separator gives an empty part,
    // which IsNamePart refuses.
    size_t start = 0;
    while (true) {
        const size_t end = path.find('\\', start);
        if (!IsNamePart(path.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start)))
            return false;
        if (end == std::string_view::npos) return true;
        start = end + 1;
    }
}

// A package's folder as the user finds it on this system.
std::string ShownFolder(std::string path) {
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

std::string LibraryPackage(const std::string& className) {
    size_t dot = className.rfind('.');
    return dot == std::string::npos ? std::string() : className.substr(0, dot);
}

}  // namespace

bool CClassPaths::FindClassFileOrWarn(const ScriptDocument* document, const std::string& packagePath,
                                      const std::string& className, std::string& path) const {
    if (FindClassFile(document, packagePath, className, path)) return true;
    platform::AfxMessageBox(CompilerMessage(IDS_CANT_FIND_CLASS_FILE) + ShownFolder(packagePath + "\\" + className) +
                            ".as");
    return false;
}

bool CClassPathSearch::SearchFolders(const std::string& relative, std::string& path) const {
    auto tryRoot = [&](const std::string& root) {
        // The caller's path is overwritten for each root tried, so after a failed search it holds
        // the last candidate. With no root to try it keeps its old value.
        path = root + relative;
        return ExistsUnder(root, path);
    };
    // One of the two fixed folders at most on each side of the shared ones.
    auto fixedRoot = [&](int order) -> const std::string* {
        // An empty project folder leaves its side to the built-in classes. When both are set to
        // the same side, the project folder takes it and the built-in folder is not searched.
        if (m_nProjectFolderOrder == order && !m_ProjectFolder.empty()) return &m_ProjectFolder;
        if (m_nBuiltInClassesOrder == order && !m_BuiltInClassPath.empty()) return &m_BuiltInClassPath;
        return nullptr;
    };
    // The first hit wins. With the default orders a class in the project folder hides one of the
    // same name in the shared paths, and those hide the built-in ones.
    if (const std::string* first = fixedRoot(SearchFirst); first && tryRoot(*first)) return true;
    for (const std::string& root : m_SharedClassPaths)
        if (tryRoot(root)) return true;
    if (const std::string* last = fixedRoot(SearchLast)) return tryRoot(*last);
    return false;
}

bool CClassPathSearch::FindClassFile(const ScriptDocument*, const std::string& packagePath,
                                     const std::string& className, std::string& path) const {
    if (!IsPackagePath(packagePath, true) || !IsNamePart(className)) {
        // A refused name leaves no candidate behind and never reaches the disk.
        path.clear();
        return false;
    }
    return SearchFolders(packagePath + "\\" + className + ".as", path);
}

namespace {

// BadName is kept apart from No because FindPackagePath adds its longer explanation only for a
// well-formed package that was not found.
enum class PackageFound { No, BadName, Folder, Library };

PackageFound LookUpPackage(const CClassPathSearch& search, const ScriptDocument* document,
                           const std::string& packagePath, std::string& path) {
    // An empty package stays empty here, so the candidate is the root folder itself; "a\b" becomes
    // "\a\b".
    std::string relative = packagePath.empty() ? std::string() : "\\" + packagePath;
    path.clear();
    if (!IsPackagePath(packagePath, false)) return PackageFound::BadName;
    if (search.SearchFolders(relative, path)) return PackageFound::Folder;
    // The top level is there without a folder (a document never saved, no
    // class paths): it holds only the document's and the library's classes.
    if (packagePath.empty()) {
        // Drops the last failed candidate, so success with an empty path means the top level has
        // no folder.
        path.clear();
        return PackageFound::Folder;
    }
    // Library class names are dotted, so "a\b" has to become "a.b" before the comparison below.
    std::string package = packagePath;
    for (char& c : package)
        if (c == '\\') c = '.';
    if (document)
        for (const ScriptLibraryClass& item : document->GetLibraryClasses()) {
            if (item.kind == ScriptLibraryClass::MovieClip && item.fromComponentLibrary) continue;
            // An undotted class belongs to the top level, which was already answered above.
            if (item.className.find('.') == std::string::npos) continue;
            // The match is exact: a class "a.b.C" makes package "a.b" known but not "a". On this
            // result path still holds a failed folder candidate, if any.
            if (LibraryPackage(item.className) == package) return PackageFound::Library;
        }
    return PackageFound::No;
}

}  // namespace

bool CClassPathSearch::FindPackagePath(const ScriptDocument* document, const std::string& packagePath,
                                       std::string& path, bool& libraryPackage) const {
    const std::string relative = packagePath.empty() ? std::string() : ShownFolder("\\" + packagePath);
    switch (LookUpPackage(*this, document, packagePath, path)) {
    case PackageFound::Folder:
        return true;
    case PackageFound::Library:
        // The flag is only ever set, never cleared, so the caller has to start it at false.
        libraryPackage = true;
        return true;
    case PackageFound::BadName:
        platform::AfxMessageBox(CompilerMessage(IDS_CANT_FIND_PACKAGE_PATH) + relative);
        return false;
    case PackageFound::No:
        break;
    }
    platform::AfxMessageBox(CompilerMessage(IDS_CANT_FIND_PACKAGE_PATH) + relative + "\r\n\r\n" +
                            CompilerMessage(IDS_PACKAGE_PATH_EXPLANATIONS));
    return false;
}

bool CClassPathSearch::HasPackage(const ScriptDocument* document, const std::string& packagePath) const {
    std::string path;
    const PackageFound found = LookUpPackage(*this, document, packagePath, path);
    return found == PackageFound::Folder || found == PackageFound::Library;
}

std::string BuiltInClassFolder() { return platform::ProgramFolder().string() + "/Bin/AS3/Classes"; }

std::vector<std::string> ListClassFileTitles(const std::string& folder) {
    std::vector<std::string> titles;
    std::error_code error;
    // A folder that cannot be opened gives an empty list. Subfolders are not entered, and the
    // extension test is case-sensitive, so "A.AS" is passed over.
    for (const auto& entry : std::filesystem::directory_iterator(platform::MapPath(folder), error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != ".as") continue;
        titles.push_back(entry.path().stem().string());
    }
    std::sort(titles.begin(), titles.end());
    return titles;
}
