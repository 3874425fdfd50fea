/*
 * Defines the library sounds and bitmaps that scripts attach by name, and keeps one character id
 * per stored file where it can. WriteLibraryMedia handles sounds first, then bitmaps: it looks for
 * an id already given to the same file, otherwise has the movie writer define the item, then
 * spreads the new id over the movie tree. The ids live in the model objects themselves, with a
 * negative value meaning not yet written. ResetLibraryMediaIds therefore has to run before an
 * export, or ids from the last one would pass as written.
 */
#include "export/swf/LibraryMedia.h"

#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "export/swf/SwfMovieWriter.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/MovieTree.h"
#include "model/movie/ZevMovie.h"
#include "model/sound/SwfSound.h"

namespace {

// Null for a missing entry, an entry without an item, or an item of another type, so callers need
// just one test.
template <class T>
T* LibraryObject(CLibItem* entry)
{
    return entry ? dynamic_cast<T*>(entry->GetItem()) : nullptr;
}

// The id this export gave an earlier use of the same stored file; the last
// one found counts. -1 when none.
int WrittenSoundId(const CZevDoc& doc, const std::string& file)
{
    int id = -1;
    for (int i = 0; i < doc.m_ExportSounds.GetSize(); ++i)
        // An MP3 use may be a stream, which defines no sound.
        if (const CSwfSound* s = doc.m_ExportSounds.GetAt(i); s && !s->IsMP3() && s->m_nExportId >= 0 &&
                                                              s->GetFileName() == file)
            id = s->m_nExportId;
    return id;
}

int WrittenBitmapId(const CZevDoc& doc, const std::string& file)
{
    // No early exit: when several exported bitmaps share the file, the last id in the list is the
    // answer.
    int id = -1;
    for (int i = 0; i < doc.m_ExportBitmaps.GetSize(); ++i)
        if (const CShapeBitmap* b = doc.m_ExportBitmaps.GetAt(i); b && b->m_ExportId >= 0 && b->GetFileName() == file)
            id = b->m_ExportId;
    return id;
}

// Gives the id to the tree's sounds that play the same file and have none yet. An id already set
// is kept, because a tag may have gone out under it.
void ShareSoundId(CZevDoc& doc, const std::string& file, int id)
{
    movie_tree::ForEachMovie(*doc.GetMovie(), [&](CZevMovie& movie) {
        for (int i = 0; i < movie.GetSoundCount(); ++i) {
            CSwfSound* s = movie.GetSound(i);
            // An MP3 sound may stream, which needs its own stream blocks.
            if (!s || s->IsMP3() || s->m_nExportId >= 0 || s->GetFileName() != file)
                continue;
            s->m_nExportId = id;
            // The object this sound was merged into needs the id too, or it would still count as
            // unwritten; one that has its own id keeps it.
            if (CSwfSound* merged = s->m_pExportAlias; merged && merged->m_nExportId < 0)
                merged->m_nExportId = id;
        }
    });
}

// The bitmap counterpart of ShareSoundId, with m_SharedImage as the merged object. There is no
// format to exclude here.
void ShareBitmapId(CZevDoc& doc, const std::string& file, int id)
{
    movie_tree::ForEachMovie(*doc.GetMovie(), [&](CZevMovie& movie) {
        for (int i = 0; i < movie.GetShapeBitmapCount(); ++i) {
            CShapeBitmap* b = movie.GetShapeBitmap(i);
            if (!b || b->m_ExportId >= 0 || b->GetFileName() != file)
                continue;
            b->m_ExportId = id;
            if (CShapeBitmap* merged = b->m_SharedImage; merged && merged->m_ExportId < 0)
                merged->m_ExportId = id;
        }
    });
}

}  // namespace

void ResetLibraryMediaIds(CZevDoc& doc)
{
    for (int i = 0; i < doc.GetLibSoundCount(); ++i)
        if (CSwfSound* sound = LibraryObject<CSwfSound>(doc.GetLibSound(i)))
            sound->m_nExportId = -1;
    for (int i = 0; i < doc.GetLibBitmapCount(); ++i)
        if (CShapeBitmap* bitmap = LibraryObject<CShapeBitmap>(doc.GetLibBitmap(i)))
            bitmap->m_ExportId = -1;
}

SwfStatus WriteLibraryMedia(CSwfMovieWriter& body, CZevDoc& doc, int& nextId)
{
    // The sharing steps below dereference the main movie, so a document without one ends here, as
    // a success with nextId unchanged.
    if (!doc.GetMovie())
        return {};
    for (int i = 0; i < doc.GetLibSoundCount(); ++i) {
        CSwfSound* sound = LibraryObject<CSwfSound>(doc.GetLibSound(i));
        if (!sound || !sound->IsExportedForScript(doc) || sound->IsOgg())
            continue;
        const std::string file = sound->GetFileName();
        if (sound->m_nExportId < 0)
            sound->m_nExportId = WrittenSoundId(doc, file);
        // Either the file is already defined or there is no data to define. Both are passed over
        // without using up an id, and a missing file does not fail the export.
        if (sound->m_nExportId >= 0 || sound->m_bMissing)
            continue;
        // nextId holds the last id given out, so it is raised before use: at 41, this sound is
        // defined as 42 and nextId stays 42. A failure ends the whole pass at once, bitmaps
        // included.
        if (SwfStatus done = body.ExportSound(++nextId, sound, false); !done)
            return done;
        ShareSoundId(doc, file, sound->m_nExportId);
    }
    for (int i = 0; i < doc.GetLibBitmapCount(); ++i) {
        CShapeBitmap* bitmap = LibraryObject<CShapeBitmap>(doc.GetLibBitmap(i));
        if (!bitmap || !bitmap->IsExportedForScript(doc))
            continue;
        const std::string file = bitmap->GetFileName();
        if (bitmap->m_ExportId < 0)
            bitmap->m_ExportId = WrittenBitmapId(doc, file);
        if (bitmap->m_ExportId >= 0 || bitmap->m_LoadFailed)
            continue;
        if (SwfStatus done = body.ExportBitmap(++nextId, bitmap); !done)
            return done;
        // Runs only after a successful definition, so that no use in the tree points at an id
        // without a tag.
        ShareBitmapId(doc, file, bitmap->m_ExportId);
    }
    return {};
}

// Stops at the first item found. Clips are asked for a linkage or class name, while sounds and
// bitmaps answer through IsExportedForScript, the same test that WriteLibraryMedia uses to choose
// what to write.
bool ExportsLibraryByName(CZevDoc& doc)
{
    const bool components = MovieUsesComponents(doc);
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i) {
        const CLibMovieClip* clip = doc.GetLibMovieClip(i);
        CZevMovie* movie = clip ? clip->GetMovie() : nullptr;
        // Component clips count only when the movie uses components; otherwise their names alone
        // would make the answer true.
        if (!movie || (clip->m_IsComponent && !components))
            continue;
        std::string name;
        movie->GetLinkageOrClassName(name, doc);
        if (!name.empty())
            return true;
    }
    for (int i = 0; i < doc.GetLibSoundCount(); ++i)
        if (const CSwfSound* sound = LibraryObject<CSwfSound>(doc.GetLibSound(i));
            sound && sound->IsExportedForScript(doc))
            return true;
    for (int i = 0; i < doc.GetLibBitmapCount(); ++i)
        if (const CShapeBitmap* bitmap = LibraryObject<CShapeBitmap>(doc.GetLibBitmap(i));
            bitmap && bitmap->IsExportedForScript(doc))
            return true;
    return false;
}
