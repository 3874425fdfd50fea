// Where ActionScript 3 class files and package folders are found: the
// project folder, the shared class paths and the program's class folder,
// in the order the two switches give.
#include "app/ZevApp.h"

#include <utility>

#include "document/ZevDoc.h"
#include "model/binary/SwfBinary.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/SwfSound.h"
#include "script/compiler/ScriptDocument.h"

namespace {

// The library's linkage classes as the compiler reads them: movie clips,
// bitmaps, sounds, binary items and fonts, in that order.
class LibraryClassView : public SimpleScriptDocument {
public:
    // Walks the five libraries of the document once, at construction, so a view shows the library
    // as it stood then; a lookup that needs the current state builds a new one.
    explicit LibraryClassView(const CZevDoc& doc)
    {
        for (int i = 0; i < doc.m_LibMovieClips.GetSize(); ++i) {
            const CLibMovieClip* entry = doc.m_LibMovieClips.GetAt(i);
            // The class name is read from the entry's movie, so an entry without a movie has
            // nothing to offer and is passed over.
            if (!entry || !entry->GetMovie())
                continue;
            // Either mark is enough to count as a component: the one on the library entry or the
            // one on its movie's timeline.
            Add(ScriptLibraryClass::MovieClip, entry->GetMovie()->m_ClassName,
                entry->m_IsComponent || entry->GetMovie()->m_IsComponentTimeline);
        }
        for (int i = 0; i < doc.GetLibBitmapCount(); ++i)
            if (auto* bitmap = Item<CShapeBitmap>(doc.GetLibBitmap(i)))
                Add(ScriptLibraryClass::Bitmap, bitmap->m_strClass);
        for (int i = 0; i < doc.GetLibSoundCount(); ++i)
            if (auto* sound = Item<CSwfSound>(doc.GetLibSound(i)))
                Add(ScriptLibraryClass::Sound, sound->m_strClass);
        for (int i = 0; i < doc.GetLibBinaryCount(); ++i)
            if (auto* binary = Item<CSwfBinary>(doc.GetLibBinary(i)))
                Add(ScriptLibraryClass::Binary, binary->m_ClassName);
        for (int i = 0; i < doc.GetLibFontCount(); ++i)
            if (auto* font = Item<CShapeFont>(doc.GetLibFont(i)))
                Add(ScriptLibraryClass::Font, font->m_ClassName);
    }

private:
    // Folds three cases into one null result: no entry at the index, an entry holding no item, and
    // an item of another type than T. The loops above therefore need a single test before they
    // read the class name.
    template <class T, class Entry>
    static T* Item(Entry* entry)
    {
        return entry ? dynamic_cast<T*>(entry->GetItem()) : nullptr;
    }
    // Takes each name as it comes, empty or repeated ones included. Only the movie clip loop
    // passes the last argument; the other kinds keep its default of false.
    void Add(ScriptLibraryClass::Kind kind, const std::string& className, bool fromComponentLibrary = false)
    {
        ScriptLibraryClass item;
        item.kind = kind;
        item.className = className;
        item.fromComponentLibrary = fromComponentLibrary;
        libraryClasses.push_back(std::move(item));
    }
};

}  // namespace

// Takes off one trailing separator of either kind, so "C:\work\" becomes "C:\work". Without a
// document the result is empty.
std::string CZevApp::ProjectFolder() const
{
    std::string folder = m_pDocument ? m_pDocument->GetDocFolder() : std::string();
    if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/'))
        folder.pop_back();
    return folder;
}

// An index outside the list is ignored. After a removal the later entries move down by one, so
// indexes a caller kept from before are stale.
void CZevApp::RemoveSharedClassPath(int index)
{
    if (index >= 0 && index < GetSharedClassPathCount())
        m_SharedClassPaths.erase(m_SharedClassPaths.begin() + index);
}

// Both indexes are checked before anything moves, so one bad index leaves the list as it was.
void CZevApp::SwapSharedClassPaths(int a, int b)
{
    if (a >= 0 && b >= 0 && a < GetSharedClassPathCount() && b < GetSharedClassPathCount())
        std::swap(m_SharedClassPaths[static_cast<size_t>(a)], m_SharedClassPaths[static_cast<size_t>(b)]);
}

std::string CZevApp::GetSharedClassPath(int index) const
{
    return index >= 0 && index < GetSharedClassPathCount() ? m_SharedClassPaths[static_cast<size_t>(index)]
                                                            : std::string();
}

// Filled from the current members on each call, so a changed path list, document or order switch
// takes effect at the next lookup with nothing to refresh.
CClassPathSearch CZevApp::ClassSearch() const
{
    CClassPathSearch search;
    search.m_ProjectFolder = ProjectFolder();
    search.m_SharedClassPaths = m_SharedClassPaths;
    search.m_BuiltInClassPath = m_BuiltInClassPath;
    search.m_nProjectFolderOrder = m_nProjectFolderOrder;
    search.m_nBuiltInClassesOrder = m_nCoreClassesOrder;
    return search;
}

bool CZevApp::FindClassFile(const ScriptDocument* document, const std::string& packagePath,
                            const std::string& className, std::string& path) const
{
    return ClassSearch().FindClassFile(document, packagePath, className, path);
}

bool CZevApp::FindPackagePath(const ScriptDocument* document, const std::string& packagePath, std::string& path,
                              bool& libraryPackage) const
{
    // A caller without a script document still gets the open document's linkage classes searched.
    // A document that was passed in is used as it is, and with neither of them the null goes on to
    // the search.
    if (!document && m_pDocument) {
        const LibraryClassView view(*m_pDocument);
        return ClassSearch().FindPackagePath(&view, packagePath, path, libraryPackage);
    }
    return ClassSearch().FindPackagePath(document, packagePath, path, libraryPackage);
}
