/*
 * Implements the records that name resolution and class loading share. A package keeps its name as
 * a list of parts, from which the dotted name and the folder path are built on demand, while an
 * import keeps the dotted text and splits it when a package has to be looked up. Packages own
 * their files, so the pointers handed out by index last only as long as the package.
 */
#include "script/as3/ScopeRecords.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "script/as3/PackageFile.h"

CFunctionVariable::CFunctionVariable(std::string name, const Cfunction_general* ownerFunction, std::string typeName,
                                     int local, int hasStorage, int dynamic)
    : m_bLocal(local), m_bDynamic(dynamic), m_bHasStorage(hasStorage), m_Name(std::move(name)),
      m_TypeName(std::move(typeName)), m_pOwnerFunction(ownerFunction) {}

bool CFunctionVariable::IsDisplayObjectProperty() const {
    // The size has to match the list: spare entries would be empty strings and would match a
    // variable with an empty name.
    static constexpr std::array<std::string_view, 50> kNames = {
        "accessibilityProperties", "alpha", "blendMode", "cacheAsBitmap", "filters", "height", "loaderInfo",
        "mask", "mouseX", "mouseY", "name", "opaqueBackground", "parent", "root", "rotation", "scale9Grid",
        "scaleX", "scaleY", "scrollRect", "stage", "transform", "visible", "width", "x", "y", "currentFrame",
        "currentLabel", "currentLabels", "currentScene", "enabled", "framesLoaded", "scenes", "totalFrames",
        "trackAsMenu", "buttonMode", "dropTarget", "graphics", "hitArea", "soundTransform", "useHandCursor",
        "mouseChildren", "numChildren", "tabChildren", "textSnapshot", "contextMenu", "doubleClickEnabled",
        "focusRect", "mouseEnabled", "tabEnabled", "tabIndex"};
    // One sign of a declaration is enough to rule the name out: a bare "x" is looked up in the
    // list, but an "x" with type Number is the script's own variable.
    if (m_bHasStorage || m_bLocal || m_bFunction || m_bConst || m_bParameter || !m_TypeName.empty()) return false;
    return std::find(kNames.begin(), kNames.end(), m_Name) != kNames.end();
}

CWithVariable::CWithVariable(std::string name, const Cstmt_with* withScope, std::string typeName, int local,
                             int hasStorage, int dynamic)
    : m_bLocal(local), m_bDynamic(dynamic), m_bHasStorage(hasStorage), m_Name(std::move(name)),
      m_TypeName(std::move(typeName)), m_pWithScope(withScope) {}

CPackageAS3::CPackageAS3(std::vector<std::string> parts) : m_NameParts(std::move(parts)) {}

// Destroys the files from the back, last added first, an order the vector's own destructor does
// not promise.
CPackageAS3::~CPackageAS3() {
    while (!m_PackageFiles.empty()) m_PackageFiles.pop_back();
}

bool CPackageAS3::HasClass(const std::string& className) const {
    // Compares case-sensitively and also finds files that are still being compiled, which is what
    // stops circular imports.
    for (const auto& file : m_PackageFiles)
        if (file->m_strClassName == className) return true;
    return false;
}

void CPackageAS3::AddClass(std::unique_ptr<CPackageFile> packageFile) { m_PackageFiles.push_back(std::move(packageFile)); }

void CPackageAS3::GetName(std::string& text) const {
    for (const std::string& part : m_NameParts) {
        // The dot depends on the text so far, so callers pass an empty string: a and b give "a.b",
        // but added to "x" they give "x.a.b".
        if (!text.empty()) text += '.';
        text += part;
    }
}

void CPackageAS3::GetFolderPath(std::string& text) const {
    if (m_NameParts.empty()) {
        text.clear();
        return;
    }
    for (const std::string& part : m_NameParts) text += "\\" + part;
}

std::string CPackageAS3::GetNamePart(int index) const {
    // An index out of range, negative included, gives an empty string instead of reading past the
    // list.
    return index >= 0 && index < GetNamePartCount() ? m_NameParts[index] : std::string();
}

CPackageFile* CPackageAS3::GetPackageFile(int index) const {
    return index >= 0 && index < GetPackageFileCount() ? m_PackageFiles[index].get() : nullptr;
}

CPackageImport::CPackageImport(std::string package, std::string className, int noCompile)
    : m_bNoCompile(noCompile), m_Package(std::move(package)), m_ClassName(std::move(className)) {}

void CPackageImport::SplitName(std::vector<std::string>& parts) const {
    // Every part is kept: a name of any length splits completely.
    size_t start = 0;
    for (;;) {
        // For "a.b.c" the dots at 1 and 3 give "a" and "b", and the rest from 4 gives "c". A
        // trailing dot leaves an empty last part.
        size_t dot = m_Package.find('.', start);
        if (dot == std::string::npos) {
            parts.push_back(m_Package.substr(start));
            return;
        }
        parts.push_back(m_Package.substr(start, dot - start));
        start = dot + 1;
    }
}

std::unique_ptr<CPackageImport> CPackageImport::Clone() const {
    auto copy = std::make_unique<CPackageImport>(m_Package, m_ClassName, m_bNoCompile);
    // m_bQueued is not copied, so the clone starts as not yet handed over for compilation.
    copy->m_nReserved = m_nReserved;
    copy->m_bInterface = m_bInterface;
    copy->m_bNoClass = m_bNoClass;
    return copy;
}
