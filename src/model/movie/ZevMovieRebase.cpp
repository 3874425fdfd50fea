/*
 * Rewrites the file paths kept by a movie's definitions, sounds and bitmaps so that they are
 * relative to a new document folder. One rebase function is chosen from the old folder and then
 * applied to each list in turn; it works by switching the document's own folder, which is put back
 * at the end.
 */
#include <functional>
#include <string>

#include "model/DocumentHost.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/sound/SwfSound.h"

namespace {

using Rebase = std::function<std::string(const std::string&)>;

void RebaseDefinition(CShapeParent& p, const Rebase& rebase)
{
    std::string file, second;
    if (p.IsSwf() || p.IsFlv() || p.IsGifSprite() || p.IsImported3DSprite()) {
        p.GetFilePath(file);
        p.SetFilePath(rebase(file));
        if (p.IsImported3DSprite()) {
            p.GetSecondFilePath(second);
            p.SetSecondFilePath(rebase(second));
        }
    } else if (p.IsSlideShow()) {
        for (int i = 0; i < p.GetSlideCount(); ++i) {
            p.GetSlideFiles(i, file, second);
            // An empty second file means there is none to rebase, so it is stored back empty.
            p.SetSlideFiles(i, rebase(file), second.empty() ? second : rebase(second));
        }
    } else if (p.IsMediaPlayer()) {
        for (int i = 0; i < p.GetMediaItemCount(); ++i) {
            p.GetMediaItemFile(i, file);
            p.SetMediaItemFile(i, rebase(file));
        }
    }
}

}  // namespace

void CZevMovie::RebaseFileReferences(const std::string& newFolder)
{
    CDocumentHost& document = GetDocumentHost();
    // Kept as a copy, because the document's folder changes while the paths are rebased.
    const std::string oldFolder = document.GetDocFolder();
    if (oldFolder == newFolder)
        return;
    Rebase rebase;
    if (oldFolder.empty()) {
        document.SetDocFolder(newFolder);
        rebase = [&](const std::string& path) { return document.MakeRelativePath(path); };
    } else {
        rebase = [&](const std::string& path) {
            // Resolving needs the old folder and making relative needs the new one, so both are
            // set for each path: "a.png" is first resolved against the old folder, and that result
            // is then expressed against the new one.
            document.SetDocFolder(oldFolder);
            std::string absolute = document.ResolvePath(path);
            document.SetDocFolder(newFolder);
            return document.MakeRelativePath(absolute);
        };
    }
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (CShapeParent* p = m_ShapeParents.GetAt(i))
            RebaseDefinition(*p, rebase);
    // Library sounds come from the document, so only the main movie's call rebases them.
    if (document.GetMainMovie() == this)
        for (int i = 0; i < document.GetLibrarySoundCount(); ++i)
            if (CSwfSound* sound = document.GetLibrarySound(i))
                sound->SetFileName(rebase(sound->GetFileName()));
    for (int i = 0; i < m_Sounds.GetSize(); ++i)
        if (CSwfSound* sound = m_Sounds.GetAt(i))
            sound->SetFileName(rebase(sound->GetFileName()));
    for (int i = 0; i < m_ShapeBitmaps.GetSize(); ++i)
        if (CShapeBitmap* bitmap = m_ShapeBitmaps.GetAt(i))
            bitmap->SetFileName(rebase(bitmap->GetFileName()));
    document.SetDocFolder(oldFolder);
}
