// The program's HTML5 component skins ("Bin/Html5/Skins/<component>/*.xml")
// and script libraries ("<kind folder>/*.xml"), the media-player styles and
// the version 9 component skins.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <set>
#include <system_error>

#include "common/Notices.h"
#include "document/DocumentMessages.h"
#include "document/ZevDoc.h"
#include "model/effect/ComponentSkin.h"
#include "model/effect/Effect.h"
#include "model/effect/EffectFactory.h"
#include "model/shape/component/ComponentSkins.h"
#include "platform/Folders.h"
#include "platform/StoredFolder.h"

namespace fs = std::filesystem;

namespace {

// The result keeps its dot, so "Blue.XML" gives ".xml" and a name without an extension gives an
// empty string.
std::string LowerExtension(const fs::path& file)
{
    std::string extension = file.extension().string();
    // The character goes in as unsigned char because std::tolower is undefined for negative
    // values, which a plain char can hold for bytes above 0x7F.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

}  // namespace

// Replaces the whole list with one entry per .xml file, taking the skin's name from the file and
// the component's from its folder: "Skins/Button/Blue.xml" becomes skin "Blue" of "Button". Files
// lying directly in the root are passed over, and so are folders deeper than one level.
void CZevDoc::LoadHtml5Skins()
{
    DeleteComponentSkinHtml5Parameters();
    const fs::path root = platform::ProgramFolder() / "Bin" / "Html5" / "Skins";
    std::error_code error;
    // Folders and files in name order, so the first match does not depend
    // on the file system.
    std::set<fs::path> folders;
    // The error_code forms do not throw: a missing root or a failed step just ends the walk, and
    // the folders gathered up to then are still read.
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        if (it->is_directory(error))
            folders.insert(it->path());
    for (const fs::path& folder : folders) {
        std::set<fs::path> files;
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            if (it->is_regular_file(error) && LowerExtension(it->path()) == ".xml")
                files.insert(it->path());
        }
        error.clear();
        for (const fs::path& file : files) {
            auto* skin = new CComponentSkinHtml5Parameters(file.stem().string(), folder.filename().string());
            // A failed read is told but does not stop the load. The entry is added all the same,
            // so the list holds one for each file found.
            if (!skin->ReadDefinitionId(file.string()))
                common::Tell("Could not open the file " + file.string());
            m_ComponentSkinHtml5Parameters.Add(skin);
        }
    }
}

// Shared body of the four loaders below. The old entries go first, so a missing folder leaves the
// list empty rather than as it was.
template <class L>
void CZevDoc::LoadHtml5Library(L& list, const char* folder, const char* tag)
{
    list.DeleteAll();
    const fs::path root = platform::ProgramFolder() / folder;
    std::error_code error;
    // In name order, so the index does not depend on the file system.
    std::set<fs::path> files;
    for (fs::directory_iterator it(root, error), end; !error && it != end; it.increment(error))
        if (!it->is_directory(error) && LowerExtension(it->path()) == ".xml")
            files.insert(it->path());
    for (const fs::path& file : files) {
        CEffect* set = CreateLibrarySet(tag, file.string());
        // The first file that yields no set ends the load: sets added before it stay, and files
        // later in name order are not tried.
        if (!set)
            return;
        list.AddRaw(static_cast<CObject*>(set));
    }
}

// These four differ just in the list they fill, the folder directly under the program folder, and
// the tag handed to CreateLibrarySet with each file.
void CZevDoc::LoadMotionScriptsHtml5() { LoadHtml5Library(m_MotionScriptHtml5Parameters, "Motion Scripts Html5", "$msh$"); }
void CZevDoc::LoadMotionScriptsHtml5Text() { LoadHtml5Library(m_MotionScriptsHtml5Text, "Motion Scripts Html5 Text", "$msht$"); }
void CZevDoc::LoadTransitionsHtml5() { LoadHtml5Library(m_TransitionHtml5Parameters, "Transitions Html5", "$th5$"); }
void CZevDoc::Load3DHtml5Effects() { LoadHtml5Library(m_3dEffectsHtml5, "3D Scripts Html5", "$3dh$"); }

// Appends to the caller's list without clearing it. The set sorts the new names among themselves;
// entries already there keep their place in front.
void CZevDoc::ListTypefaceFonts(std::vector<std::string>& list)
{
    std::error_code error;
    std::set<std::string> names;
    for (fs::directory_iterator it(platform::ProgramFolder() / "Typeface Fonts", error), end; !error && it != end;
         it.increment(error))
        if (!it->is_directory(error) && it->path().extension() == ".js")
            names.insert(it->path().filename().string());
    list.insert(list.end(), names.begin(), names.end());
}

namespace {

// The program folder in its stored form, less one closing backslash if it has one. Both version 9
// readers below are given this form.
std::string SkinsProgramFolder()
{
    std::string folder = platform::StoredFolderOf(platform::ProgramFolder());
    if (!folder.empty() && folder.back() == '\\')
        folder.pop_back();
    return folder;
}

}  // namespace

CMediaPlayerStyle* CZevDoc::FindMediaPlayerStyle(const std::string& name) const
{
    for (int i = 0; i < GetMediaPlayerStyleCount(); ++i)
        if (CMediaPlayerStyle* style = GetMediaPlayerStyle(i); style && style->m_Name == name)
            return style;
    return nullptr;
}

// An index out of range gives null. The list keeps ownership, so the pointer is good only until
// LoadComponentSkins replaces the list.
CAS3ComponentSkin* CZevDoc::GetComponentSkin(int index) const
{
    return index >= 0 && index < GetComponentSkinCount() ? m_ComponentSkins[static_cast<size_t>(index)].get() : nullptr;
}

CAS3ComponentSkin* CZevDoc::FindComponentSkin(const std::string& name) const
{
    for (const auto& skin : m_ComponentSkins)
        if (skin->m_Name == name)
            return skin.get();
    return nullptr;
}

// Looks up by m_Name and hands back m_DisplayName. When nothing matches, `name` keeps what the
// caller had in it, so the return value must be checked.
bool CZevDoc::FindMediaPlayerStyleName(const std::string& file, std::string& name) const
{
    const CMediaPlayerStyle* style = FindMediaPlayerStyle(file);
    if (!style)
        return false;
    name = style->m_DisplayName;
    return true;
}

bool CZevDoc::FindComponentSkinName(const std::string& id, std::string& name) const
{
    const CAS3ComponentSkin* skin = FindComponentSkin(id);
    if (!skin)
        return false;
    name = skin->m_DisplayName;
    return true;
}

void CZevDoc::LoadMediaPlayerStyles()
{
    m_MediaPlayerStyles.DeleteAll();
    // Each style is released from its smart pointer into the list, which from then on owns it and
    // deletes it in DeleteAll.
    for (auto& style : ReadMediaPlayerStyles(SkinsProgramFolder()))
        m_MediaPlayerStyles.Add(style.release());
}

void CZevDoc::LoadComponentSkins()
{
    std::vector<std::string> unreadable;
    // The assignment destroys the former skins, so pointers got from GetComponentSkin or
    // FindComponentSkin before this call must not be used after it. Unreadable files are collected
    // during the read and told one by one once the new list is in place.
    m_ComponentSkins = ReadComponentSkins(SkinsProgramFolder(), &unreadable);
    for (const std::string& path : unreadable)
        common::Tell(document::DocString(IDS_COULD_NOT_OPEN_FILE) + " " + platform::ShownPathOf(path));
}
