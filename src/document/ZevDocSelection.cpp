// Selection documents: the selected records of one timeline with everything
// they use, written as a small document that a paste reader takes into
// another timeline. The file is replaced only once it is whole, so a failed
// write leaves the previous buffer file as it was.
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "common/Notices.h"
#include "document/DocumentMessages.h"
#include "document/ZevDoc.h"
#include "document/file/DocumentOutput.h"
#include "document/file/ZevFile.h"
#include "format/zev/RecordWriter.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/font/ShapeFont.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/MovieTree.h"
#include "model/movie/SelectionDocument.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/sound/SwfSound.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Resources.h"
#include "platform/StoredFolder.h"
#include "resource.h"

namespace {

// Gathers everything a set of selected records depends on, writes it with the records as a small
// document, and reads such buffer files back. WriteSelectionDocument opens the output and passes
// its stream to WriteSelectionText, which fills the movie's m_Selected lists, writes their sizes,
// then the items, then the frames. Those lists are working state shared through the movie, so they
// are emptied before gathering and again on success or failure. AddOnce skips null and compares
// pointers, so an item used by several records is written once. ReadEditBufferFile undoes its
// additions to the buffers when parsing fails.
template <class T>
void AddOnce(CTypedPtrArray<T>& list, T* item)
{
    if (item && list.FindRaw(static_cast<const CObject*>(item)) < 0)
        list.Add(item);
}

// The definitions a record shows: its own, its members' and its bones'.
void CollectDefinitions(CZevMovie& movie, const ShapeByFrame& record)
{
    // A record without a shape of its own adds nothing here, since AddOnce ignores null. Its
    // children are walked recursively, so nested members contribute at whatever depth they sit.
    AddOnce(movie.m_SelectedShapeParents, record.GetShape());
    for (int i = 0; i < record.GetChildCount(); ++i)
        if (const ShapeByFrame* child = record.GetChildAt(i))
            CollectDefinitions(movie, *child);
    if (const CSkeleton* skeleton = record.GetSkeleton())
        for (int i = 0; i < skeleton->GetBoneCount(); ++i)
            if (const ShapeByFrame* bone = skeleton->GetBoneAt(i))
                bone->CollectDefinitionOnce(movie);
}

void ClearSelectionLists(CZevMovie& movie)
{
    // The entries are borrowed from the movie, so the lists are emptied without deleting what they
    // point to.
    movie.m_SelectedShapeParents.RemoveAll();
    movie.m_SelectedBonesParents.RemoveAll();
    movie.m_SelectedCharGlyphParents.RemoveAll();
    movie.m_SelectedShapeFonts.RemoveAll();
    movie.m_SelectedSymbolGlyphParents.RemoveAll();
    movie.m_SelectedGlyphHolders.RemoveAll();
    movie.m_SelectedShapeBitmaps.RemoveAll();
    movie.m_SelectedSounds.RemoveAll();
}

// Every entry of `all` that a selected record uses goes into `selected`.
template <class T, class Uses>
void GatherUsed(const CTypedPtrArray<T>& all, CTypedPtrArray<T>& selected,
    const std::vector<const ShapeByFrame*>& records, Uses uses)
{
    for (int i = 0; i < all.GetSize(); ++i) {
        T* item = all.GetAt(i);
        if (!item)
            continue;
        for (const ShapeByFrame* record : records) {
            // Reset for each record, because the check may answer through its return value or
            // through this counter, and either one counts as a use.
            int found = 0;
            if (uses(*record, found, item) || found) {
                AddOnce(selected, item);
                // One user is enough to select the item, so the remaining records need not be
                // asked.
                break;
            }
        }
    }
}

}  // namespace

int CZevDoc::WriteSelectionText(CZevMovie& movie, const CSelectionDocument& request, std::ostream& out)
{
    // The records of all frames are flattened into one list, because the gathering steps ask
    // whether an item is used anywhere in the selection, not in which frame.
    std::vector<const ShapeByFrame*> records;
    for (const CSelectionFrame& frame : request.frames)
        records.insert(records.end(), frame.records.begin(), frame.records.end());

    // Nested timelines of the selection are written inside it.
    movie_tree::ForEachMovie(movie, [](CZevMovie& each) { each.m_SaveId = 0; });
    ClearSelectionLists(movie);
    for (const ShapeByFrame* record : records)
        CollectDefinitions(movie, *record);
    // Each merge runs before the matching gather, so the selected list is built from what the
    // movie holds after merging. Merging works on the movie itself, not on a copy.
    if (request.merge)
        movie.MergeDuplicateSounds();
    GatherUsed(movie.m_Sounds, movie.m_SelectedSounds, records,
        [](const ShapeByFrame& r, int& found, const CSwfSound* s) { return r.UsesSound(found, s); });
    // Whole key frames take their frame sounds with them.
    if (request.framesPlaySounds)
        for (int i = 0; i < movie.m_Sounds.GetSize(); ++i)
            for (const CSelectionFrame& frame : request.frames) {
                int uses = 0;
                if (frame.frame)
                    frame.frame->CountSoundUses(movie.m_Sounds.GetAt(i), uses);
                if (uses) {
                    // A record may already have brought this sound in; AddOnce keeps it from being
                    // listed and counted twice.
                    AddOnce(movie.m_SelectedSounds, movie.m_Sounds.GetAt(i));
                    break;
                }
            }
    if (request.merge)
        movie.MergeDuplicateBitmaps();
    // A fill from another timeline's pictures is written as this one's own.
    movie.AdoptFillBitmaps();
    GatherUsed(movie.m_ShapeBitmaps, movie.m_SelectedShapeBitmaps, records,
        [](const ShapeByFrame& r, int& found, const CShapeBitmap* b) { return r.UsesBitmap(found, b); });
    if (request.merge)
        movie.MergeDuplicateFonts(true);
    // What only an undo would show again stays out of the copy.
    struct PutBackOnReturn {
        CZevMovie& movie;
        CZevMovie::UndoOnlyFonts taken;
        // Being a destructor, this runs on the early failure returns too, so the movie gets its
        // fonts back however the function ends. Until then they are missing from the lists that
        // are gathered and written.
        ~PutBackOnReturn() { movie.PutBackUndoOnlyFonts(taken); }
    } undoOnly{movie, movie.TakeOutUndoOnlyFonts()};
    GatherUsed(movie.m_ShapeFonts, movie.m_SelectedShapeFonts, records,
        [](const ShapeByFrame& r, int& found, const CShapeFont* f) { return r.UsesFont(found, f); });
    for (int i = 0; i < movie.m_SelectedShapeFonts.GetSize(); ++i) {
        const CShapeFont* font = movie.m_SelectedShapeFonts.GetAt(i);
        // All glyph shapes of a selected font are taken, not just those of characters the records
        // show, because the font is saved whole.
        for (int g = 0; font && g < font->GetGlyphCount(); ++g)
            if (const CCharGlyph* glyph = font->GetGlyphAt(g))
                AddOnce(movie.m_SelectedCharGlyphParents, glyph->GetShape());
    }
    GatherUsed(movie.m_GlyphHolders, movie.m_SelectedGlyphHolders, records,
        [](const ShapeByFrame& r, int& found, const CGlyphHolder* h) { return r.UsesGlyphHolder(found, h); });
    for (int i = 0; i < movie.m_SelectedGlyphHolders.GetSize(); ++i)
        if (const ShapeByFrame* outline = movie.m_SelectedGlyphHolders.GetAt(i)->GetCurrentShape())
            AddOnce(movie.m_SelectedSymbolGlyphParents, outline->GetShape());

    CWritingState state;
    CRecordWriter w(out, state);
    state.m_CurrentMovie = &movie;
    // Shared failure exit: empties the selection lists and returns 0, so callers can return its
    // result directly. Unless quiet, it also counts the problem and tells the user.
    auto failed = [&](bool quiet = false) {
        ClearSelectionLists(movie);
        if (!quiet) {
            ++m_WriteProblems;
            common::Tell("Problem encountered. Movie cannot be saved.");
        }
        return 0;
    };
    if (!WriteHeader(w, true))
        return failed();
    w.Tag("$sam$");
    w.Int("$nss$", 0);
    w.Int("$ngs$", 0);
    w.Tag("$esa$");
    // The sizes are written ahead of the items and in the same order as the items follow, so the
    // lists must not change from here until all are saved.
    w.Int("$nso$", movie.m_SelectedSounds.GetSize());
    w.Int("$nbi$", movie.m_SelectedShapeBitmaps.GetSize());
    w.Int("$ncp$", movie.m_SelectedCharGlyphParents.GetSize());
    w.Int("$nfo$", movie.m_SelectedShapeFonts.GetSize());
    w.Int("$ngp$", movie.m_SelectedSymbolGlyphParents.GetSize());
    w.Int("$nho$", movie.m_SelectedGlyphHolders.GetSize());
    w.Int("$nbp$", movie.m_SelectedBonesParents.GetSize());
    w.Int("$nsp$", movie.m_SelectedShapeParents.GetSize());
    w.Int("$nfr$", 0);
    for (int i = 0; i < movie.m_SelectedSounds.GetSize(); ++i)
        if (!movie.m_SelectedSounds.GetAt(i)->Save(w))
            return failed();
    for (int i = 0; i < movie.m_SelectedShapeBitmaps.GetSize(); ++i)
        if (!movie.m_SelectedShapeBitmaps.GetAt(i)->Save(w))
            return failed();
    auto saveDefinitions = [&](CTypedPtrArray<CShapeParent>& list) {
        for (int i = 0; i < list.GetSize(); ++i)
            if (!list.GetAt(i)->Save(w, 0))
                return false;
        return true;
    };
    // Glyph shapes are saved before the fonts that refer to them, and symbol outlines before their
    // holders further down. Keep this order in step with the counts above.
    if (!saveDefinitions(movie.m_SelectedCharGlyphParents))
        return failed();
    for (int i = 0; i < movie.m_SelectedShapeFonts.GetSize(); ++i)
        if (!movie.m_SelectedShapeFonts.GetAt(i)->Save(w, 0))
            return failed();
    if (!saveDefinitions(movie.m_SelectedSymbolGlyphParents))
        return failed();
    for (int i = 0; i < movie.m_SelectedGlyphHolders.GetSize(); ++i)
        if (!movie.m_SelectedGlyphHolders.GetAt(i)->Save(w, 0))
            return failed();
    if (!saveDefinitions(movie.m_SelectedBonesParents) || !saveDefinitions(movie.m_SelectedShapeParents))
        return failed();

    for (const CSelectionFrame& frame : request.frames) {
        if (request.body == CSelectionDocument::Body::WholeKeyFrames) {
            // A whole key frame saves itself along with its contents, so the record-by-record form
            // below is skipped. A missing frame fails the entire write.
            if (!frame.frame || !const_cast<CVKeyFrame*>(frame.frame)->Save(w, 0))
                return failed();
            continue;
        }
        // Here the frame's header is written by hand around just the selected records. Without a
        // key frame behind them, the name is empty and the tween values are 0.
        w.Tag("$kf$");
        w.Text("$n$", frame.frame ? frame.frame->m_Name.view() : std::string_view());
        w.Int("$g$", -1);
        // A frame on the default count takes today's default with it.
        w.Int("$t$", frame.frame ? frame.frame->GetTweens() : 0);
        w.Int("$tu$", frame.frame ? frame.frame->GetTweenUnit() : 0);
        w.Int("$sl$", 0);
        w.Int("$ss$", 0);
        w.Int("$nsh$", request.countRecords ? static_cast<int>(frame.records.size()) : 0);
        state.m_DetachFromGroup = request.detachFromGroup ? 1 : 0;
        for (const ShapeByFrame* record : frame.records)
            if (!const_cast<ShapeByFrame*>(record)->Save(w, 0)) {
                // The flag applies to this frame's records alone, so it is cleared on the failure
                // path as well as after the loop.
                state.m_DetachFromGroup = 0;
                return failed(request.quietRecordFailure);
            }
        state.m_DetachFromGroup = 0;
    }
    w.Tag("$end$");
    ClearSelectionLists(movie);
    // The caller chooses the success value; a writer that went bad along the way still turns it
    // into 0.
    return w.Ok() ? request.success : 0;
}

int CZevDoc::WriteSelectionDocument(CZevMovie& movie, const CSelectionDocument& request)
{
    // A movie without definitions has nothing to write. Returning before the output is opened
    // leaves the existing buffer file alone.
    if (movie.GetShapeParentCount() == 0)
        return 0;
    CDocumentOutput output;
    if (!output.Open(platform::MapPath(request.path), false)) {
        // The file layer's words are preferred because they can be joined to the path as shown to
        // the user, while Problem() names the mapped path.
        const std::string shown = platform::ShownPathOf(request.path);
        const std::string problem = output.FileProblem();
        common::Tell(problem.empty() ? output.Problem() : shown + ": " + problem);
        common::Tell(platform::LoadString(IDS_COULD_NOT_CREATE_FILE) + " " + shown);
        return 0;
    }
    std::ostream stream(&output);
    const int written = WriteSelectionText(movie, request, stream);
    stream.flush();
    // The order matters: Finish replaces the target, so it is reached only when the text was
    // written and the stream is good. The flush above moves no text, but it lets sync report an
    // earlier failure to the stream.
    if (!written || !stream || !output.Finish()) {
        output.Abandon();
        return 0;
    }
    return written;
}

int CZevDoc::ReadEditBufferFile(const std::string& path, int frames)
{
    CZevMovie* movie = m_CurrentMovie;
    if (!movie)
        return 0;
    // The buffers may already hold entries, so their sizes are kept to tell old entries from those
    // this read adds.
    const int shapesBefore = movie->m_BufferShapes.GetSize();
    const int framesBefore = movie->m_BufferKeyFrames.GetSize();
    std::unique_ptr<CZevFile> reader;
    if (frames)
        reader = std::make_unique<CIntermovieFrameEditFile>(*this, platform::MapPath(path));
    else
        reader = std::make_unique<CIntermovieShapeEditFile>(*this, platform::MapPath(path));
    // The earlier reader is put back after parsing, because this one is destroyed when the
    // function returns and must not stay registered.
    CZevFile* previous = m_ActiveReader;
    m_ActiveReader = reader.get();
    const int read = reader->Parse();
    m_ActiveReader = previous;
    if (read)
        return 1;
    // Half a buffer is no buffer: what the read added goes again, and the
    // media and definitions only it used with it.
    for (int i = movie->m_BufferShapes.GetSize(); i-- > shapesBefore;) {
        // Removal runs from the end down to the remembered size: with 2 entries before and 5 now,
        // indexes 4, 3 and 2 go, while 0 and 1 stay.
        delete movie->m_BufferShapes.GetAt(i);
        movie->m_BufferShapes.RemoveAt(i);
    }
    for (int i = movie->m_BufferKeyFrames.GetSize(); i-- > framesBefore;) {
        delete movie->m_BufferKeyFrames.GetAt(i);
        movie->m_BufferKeyFrames.RemoveAt(i);
    }
    // Tidying comes last, since the definitions count as unused only once the records using them
    // are gone.
    movie->TidyObjectLists();
    return 0;
}

std::string CZevDoc::GetWorkingFolder() const
{
    return platform::StoredFolderOf(platform::TempFolder());
}
