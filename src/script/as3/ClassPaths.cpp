#include "script/as3/ClassPaths.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "script/compiler/JSCompiler.h"
#include "script/compiler/ScriptDocument.h"
#include "resource.h"

namespace {

bool Exists(const std::string& storedPath) {
    std::error_code error;
    return std::filesystem::exists(platform::MapPath(storedPath), error);
}

std::string LibraryPackage(const std::string& className) {
    size_t dot = className.rfind('.');
    return dot == std::string::npos ? std::string() : className.substr(0, dot);
}

}  // namespace

bool CClassPaths::FindClassFileOrWarn(const ScriptDocument* document, const std::string& packagePath,
                                      const std::string& className, std::string& path) const {
    if (FindClassFile(document, packagePath, className, path)) return true;
    platform::AfxMessageBox(CompilerMessage(IDS_CANT_FIND_CLASS_FILE) + packagePath + "\\" + className + ".as");
    return false;
}

bool CClassPathSearch::SearchFolders(const std::string& relative, std::string& path) const {
    auto tryRoot = [&](const std::string& root) {
        path = root + relative;
        return Exists(path);
    };
    if (!m_bProjectFolderLast && !m_ProjectFolder.empty()) {
        if (tryRoot(m_ProjectFolder)) return true;
    } else if (!m_bBuiltInClassesLast && !m_BuiltInClassPath.empty()) {
        if (tryRoot(m_BuiltInClassPath)) return true;
    }
    for (const std::string& root : m_SharedClassPaths)
        if (tryRoot(root)) return true;
    if (m_bProjectFolderLast && !m_ProjectFolder.empty()) return tryRoot(m_ProjectFolder);
    if (m_bBuiltInClassesLast && !m_BuiltInClassPath.empty()) return tryRoot(m_BuiltInClassPath);
    return false;
}

bool CClassPathSearch::FindClassFile(const ScriptDocument*, const std::string& packagePath,
                                     const std::string& className, std::string& path) const {
    return SearchFolders(packagePath + "\\" + className + ".as", path);
}

bool CClassPathSearch::FindPackagePath(const ScriptDocument* document, const std::string& packagePath,
                                       std::string& path, bool& libraryPackage) const {
    std::string relative = packagePath.empty() ? std::string() : "\\" + packagePath;
    if (SearchFolders(relative, path)) return true;
    std::string package = packagePath;
    for (char& c : package)
        if (c == '\\') c = '.';
    if (document)
        for (const ScriptLibraryClass& item : document->GetLibraryClasses()) {
            if (item.kind == ScriptLibraryClass::MovieClip && item.fromComponentLibrary) continue;
            if (item.className.find('.') == std::string::npos) continue;
            if (LibraryPackage(item.className) == package) {
                libraryPackage = true;
                return true;
            }
        }
    platform::AfxMessageBox(CompilerMessage(IDS_CANT_FIND_PACKAGE_PATH) + relative + "\r\n\r\n" +
                            CompilerMessage(IDS_PACKAGE_PATH_EXPLANATIONS));
    return false;
}

std::string BuiltInClassFolder() { return platform::ProgramFolder().string() + "/Bin/AS3/Classes"; }

std::vector<std::string> ListClassFileTitles(const std::string& folder) {
    std::vector<std::string> titles;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(platform::MapPath(folder), error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != ".as") continue;
        titles.push_back(entry.path().stem().string());
    }
    std::sort(titles.begin(), titles.end());
    return titles;
}
