/*
 * Loads documents into a movie and carries shapes from one movie to another by writing them to a
 * buffer file and reading it back. LoadFromFile leaves the key frames it read in m_OutputFrames;
 * ReadBufferInto clones the first of them into a key frame of the target and empties that list
 * again. The transfers share the document's current movie, which the guard switches: between
 * holders, the source is current while the buffer is written and the target while it is read. A
 * load tidies the movie's lists before and after reading, so unused entries may not outlast it.
 */
#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "common/Notices.h"
#include "model/DocumentHost.h"
#include "model/ModelStrings.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/holder/GlyphHolder.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/ImportedKeyFrames.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ObjectKinds.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace {

// Adds the three low bytes and ignores the top one, so black gives 0 and white 765. LoadFromFile
// inverts colours when two sums differ by more than 600: white against black does, white against
// 0x808080 (384) differs by 381 and is left alone.
int ColorSum(uint32_t color) { return static_cast<int>((color & 0xFF) + ((color >> 8) & 0xFF) + ((color >> 16) & 0xFF)); }

// A copied definition shows what its source showed, but none of the
// source's button states: its over and down holders go (with the holders the
// copy brought in, once nothing uses them), and so does its export id.
// Definitions the target had before are left alone.
void DropCopiedStateLinks(CZevMovie& movie, const std::set<const CShapeParent*>& before,
    const std::set<const CGlyphHolder*>& holdersBefore)
{
    for (int i = 0; i < movie.m_ShapeParents.GetSize(); ++i) {
        CShapeParent* definition = movie.m_ShapeParents.GetAt(i);
        if (!definition || before.count(definition))
            continue;
        definition->SetOverStateHolder(nullptr);
        definition->SetDownStateHolder(nullptr);
        definition->SetHasButtonStates(0);
        definition->SetCharacterId(0);
    }
    // The links are cut first, so that holders used only through them can show a use count of 0
    // here. Walking from the end keeps the indexes still to be visited right after a RemoveAt.
    for (int i = movie.m_GlyphHolders.GetSize(); i-- > 0;) {
        CGlyphHolder* holder = movie.m_GlyphHolders.GetAt(i);
        if (holder && !holdersBefore.count(holder) && holder->GetUseCount() <= 0) {
            movie.m_GlyphHolders.RemoveAt(i);
            delete holder;
        }
    }
}

// Reads the buffer into the current movie of `target` and copies its first
// frame into key frame `keyFrame`, moved by (-x, -y); 0 when nothing could
// be read. With dropStates the copied definitions lose their button states.
int ReadBufferInto(CDocumentHost& document, CCurrentMovieGuard& guard, CZevMovieHolder* target, int keyFrame, float x,
    float y, bool dropStates = false)
{
    // The target is still current when this returns, on success and on failure alike. Callers
    // restore the guard themselves, and MoveSelectionIntoButton uses this to reach the button's
    // movie.
    guard.SwitchTo(target);
    CZevMovie* movie = document.GetCurrentMovie();
    if (!movie)
        return 0;
    // Both snapshots must be taken before the load, which adds to the same lists.
    std::set<const CShapeParent*> before;
    for (int i = 0; i < movie->m_ShapeParents.GetSize(); ++i)
        before.insert(movie->m_ShapeParents.GetAt(i));
    std::set<const CGlyphHolder*> holdersBefore;
    for (int i = 0; i < movie->m_GlyphHolders.GetSize(); ++i)
        holdersBefore.insert(movie->m_GlyphHolders.GetAt(i));
    if (!movie->LoadFromFile(CZevMovie::BufferFilePath(document), 1, 0, 0, 0, 0, 0) || movie->GetOutputFrameCount() == 0) {
        movie->DeleteOutputFrames();
        return 0;
    }
    movie->CopyOutputFrameIntoKeyFrame(keyFrame, x, y);
    if (dropStates)
        DropCopiedStateLinks(*movie, before, holdersBefore);
    return 1;
}

int TransferFailed(CCurrentMovieGuard& guard)
{
    guard.Restore();
    common::Tell(ModelString(IDS_TRANSFER_FAILED));
    return 0;
}

}  // namespace

void CZevMovie::DeleteOutputFrames() { m_OutputFrames.DeleteAll(); }

// The purges come before the merges because the font and bitmap merges go by the definitions still
// listed: a text that was purged no longer keeps its characters in a font.
void CZevMovie::TidyObjectLists()
{
    // A load into a movie being edited (an insert's preview, a gallery's
    // folder) keeps its undo history: Ctrl+Z still gives back what was
    // before. The history's states keep what they use; a vertex definition
    // only they use stays with them.
    bool history = false;
    // A single modified frame is just the current state; a second one means there is something to
    // undo. One such key frame holds back the vertex purge for the whole movie.
    for (int k = 0; k < m_KeyFrames.GetSize() && !history; ++k)
        if (const CVKeyFrame* frame = m_KeyFrames.GetAt(k))
            history = frame->GetModifiedFrameCount() > 1;
    if (!history)
        PurgeUnusedVertexParents();
    PurgeUnusedDefinitions();
    MergeDuplicateSounds();
    MergeDuplicateFonts(true);
    MergeDuplicateBitmaps();
}

// Returns 1 with the key frames it read waiting in m_OutputFrames, or 0 when the reader fails.
// What was done before the read, such as clearing and tidying, is not taken back on failure.
int CZevMovie::LoadFromFile(const std::string& path, int clearOutputFrames, int fixContrast, int takeFolder,
    int numberLibraryMovies, int updateHolders, int dropUnusedLibraryItems)
{
    CDocumentHost& document = GetDocumentHost();
    if (clearOutputFrames)
        DeleteOutputFrames();
    if (dropUnusedLibraryItems)
        document.RemoveUnusedLibraryItems();
    TidyObjectLists();
    document.ClearLoadMessages();
    // The lengths are measured after the tidy, which can shorten the lists. Each is the index the
    // next appended entry gets: with 12 shape definitions listed, bases[0] is 12. The order of the
    // eight is fixed, and ImportSwfFile fills them the same way.
    const int bases[8] = {m_ShapeParents.GetSize(), m_BonesParents.GetSize(), m_ShapeFonts.GetSize(),
        m_GlyphHolders.GetSize(), m_CharGlyphParents.GetSize(), m_SymbolGlyphParents.GetSize(), m_Sounds.GetSize(),
        m_ShapeBitmaps.GetSize()};
    document.SetReadBases(bases);
    if (takeFolder) {
        size_t slash = path.rfind('\\');
        document.SetImportFolder(slash == std::string::npos ? std::string() : path.substr(0, slash + 1));
    }
    if (numberLibraryMovies)
        document.NumberLibraryMovies(1);
    if (!document.ReadPreviewFile(path)) {
        document.SetImportFolder({});
        return 0;
    }
    ReloadMediaTree(0, 1);
    // The holder update may read files of its own: the values of this file
    // are what the callers look at afterwards.
    const CDocumentHost::LoadedValues loaded = document.GetLoadedValues();
    if (updateHolders)
        document.UpdateHolderTree();
    document.SetLoadedValues(loaded);
    // The second tidy folds what the file brought in into what the movie had. The merges keep the
    // earlier entry, so a sound or bitmap already listed wins over its newly read duplicate.
    TidyObjectLists();
    UpgradeOldRecords();

    // A white template over a black stage (or the reverse) would vanish.
    if (fixContrast &&
        std::abs(ColorSum(document.GetLoadedBackgroundColor()) - ColorSum(document.GetBackgroundColor())) > 600)
        for (int i = 0; i < m_OutputFrames.GetSize(); ++i)
            if (CVKeyFrame* frame = m_OutputFrames.GetAt(i))
                for (ShapeByFrame* record : frame->CurrentShapes())
                    if (record)
                        record->InvertBodyColor();  // a group turns each member's own colour
    return 1;
}

// Runs the same preparation as LoadFromFile, but needs a folder from the document first and
// returns 0 without one. Output frames the caller wanted cleared are gone by then.
int CZevMovie::ImportSwfFile(const std::string& path, int clearOutputFrames)
{
    CDocumentHost& document = GetDocumentHost();
    if (clearOutputFrames)
        DeleteOutputFrames();
    size_t slash = path.rfind('\\');
    std::string folder;
    if (!document.AskImportedSwfFolder(slash == std::string::npos ? std::string() : path.substr(0, slash), folder))
        return 0;
    TidyObjectLists();
    const int bases[8] = {m_ShapeParents.GetSize(), m_BonesParents.GetSize(), m_ShapeFonts.GetSize(),
        m_GlyphHolders.GetSize(), m_CharGlyphParents.GetSize(), m_SymbolGlyphParents.GetSize(), m_Sounds.GetSize(),
        m_ShapeBitmaps.GetSize()};
    document.SetReadBases(bases);
    if (!document.ImportSwf(path, folder))
        return 0;
    UpgradeOldRecords();
    document.UpdateHolderTree();

    document.RefreshAfterImport(JoinImportedKeyFramesToScene(*this));
    return 1;
}

// Returns the current scene's frame count after the join, or the whole key frame count when the
// document does not use scene frames.
int JoinImportedKeyFramesToScene(CZevMovie& movie)
{
    // The imported key frames lie beyond the scenes' frames: they join the
    // current scene.
    CDocumentHost& document = GetDocumentHost();
    CZevMovie* main = document.GetMainMovie();
    const int keyFrames = (main ? main : &movie)->GetKeyFrameCount();
    if (!document.UsesSceneFrames())
        return keyFrames;
    int sum = 0;
    for (int s = 0; s < document.GetSceneCount(); ++s)
        sum += document.GetSceneFrameCount(s);
    const int scene = document.GetCurrentScene();
    // Scenes of 10 and 5 frames cover 15 key frames; if the movie now has 20, the current scene
    // gets the other 5.
    if (keyFrames > sum)
        document.AddFramesToScene(scene, keyFrames - sum);
    return document.GetSceneFrameCount(scene);
}

// Clones the shapes of output frame 0 only. With a key frame index out of range nothing is copied,
// yet the output frames are deleted all the same, so the caller must make sure the key frame
// exists.
void CZevMovie::CopyOutputFrameIntoKeyFrame(int keyFrame, float x, float y)
{
    CVKeyFrame* source = m_OutputFrames.IsEmpty() ? nullptr : m_OutputFrames.GetAt(0);
    CVKeyFrame* target = keyFrame >= 0 && keyFrame < m_KeyFrames.GetSize() ? m_KeyFrames.GetAt(keyFrame) : nullptr;
    if (source && target)
        for (ShapeByFrame* record : source->CurrentShapes()) {
            ShapeByFrame* clone = record ? record->Clone() : nullptr;
            if (!clone)
                continue;
            clone->MoveBy(-x, -y);
            if (!target->AddShape(clone))
                delete clone;
        }
    DeleteOutputFrames();
}

int CZevMovie::TransferShapeToTimeline(CZevMovieHolder* source, ShapeByFrame* record, float x, float y,
    CZevMovieHolder* target)
{
    CDocumentHost& document = GetDocumentHost();
    CCurrentMovieGuard guard(document);
    guard.SwitchTo(source);
    CZevMovie* from = document.GetCurrentMovie();
    // The order of these tests is the order of the work: the write needs the source current, and
    // ReadBufferInto switches to the target. A failed write also stops here, before an older
    // buffer file could be read in its place.
    if (!from || !from->WriteShapeDocument(record) || !ReadBufferInto(document, guard, target, 0, x, y, true))
        return TransferFailed(guard);
    guard.Restore();
    return 1;
}

// Unlike TransferShapeToTimeline this leaves dropStates off, so the copied definitions keep their
// over and down states.
int CZevMovie::TransferSelectionToTimeline(CZevMovieHolder* source, float x, float y, int keyFrame,
    CZevMovieHolder* target)
{
    CDocumentHost& document = GetDocumentHost();
    CCurrentMovieGuard guard(document);
    guard.SwitchTo(source);
    CZevMovie* from = document.GetCurrentMovie();
    if (!from || !from->WriteFramesDocument(1, 1) || !ReadBufferInto(document, guard, target, keyFrame, x, y))
        return TransferFailed(guard);
    guard.Restore();
    return 1;
}

// Copies the shapes of this movie's first key frame one at a time, each with its own write and
// read. A failure ends the run with 0, and shapes copied before it stay in the target. Without a
// key frame there is nothing to copy, which counts as success.
int CZevMovie::CopyFrameIntoHolder(CZevMovieHolder* source, float x, float y, int keyFrame, CZevMovieHolder* target)
{
    const CVKeyFrame* first = GetKeyFrameCount() > 0 ? GetKeyFrame(0) : nullptr;
    if (!first)
        return 1;
    CDocumentHost& document = GetDocumentHost();
    CCurrentMovieGuard guard(document);
    // Taken first: reading into the target may tidy this movie's lists.
    const std::vector<ShapeByFrame*> records = first->CurrentShapes();
    for (ShapeByFrame* record : records) {
        if (!record)
            continue;
        // The round before left the target current, so the source has to be selected again for
        // each record.
        guard.SwitchTo(source);
        CZevMovie* from = document.GetCurrentMovie();
        if (!from || !from->WriteShapeDocument(record) ||
            !ReadBufferInto(document, guard, target, keyFrame, x, y, true))
            return TransferFailed(guard);
    }
    guard.Restore();
    return 1;
}

// A plain drawn copy of an N-sided record on a definition of its own, so
// the buffer writer can name it (a symbol's outline sits among the symbol
// glyph definitions, which it cannot). Null for the other kinds.
static std::pair<NSidedByFrame*, NSidedShape*> FreshDrawing(const ShapeByFrame& record)
{
    const auto* outline = dynamic_cast<const NSidedByFrame*>(&record);
    const auto* from = outline ? dynamic_cast<const NSidedShape*>(outline->GetShape()) : nullptr;
    if (!from)
        return {nullptr, nullptr};
    // The caller owns both results and deletes the drawing before the definition it refers to.
    auto* definition = new NSidedShape(from->Name(), from->m_Closed);
    from->CopyAttributesTo(*definition);
    definition->m_Level = 1;
    ShapeWVByFrame* owned = outline->CloneForShape(definition);
    if (!owned) {
        delete definition;
        return {nullptr, nullptr};
    }
    // The result is exactly an NSidedByFrame, whatever type CloneForShape made, so the values are
    // copied over and the clone is dropped. SetShape follows CopyTo so that the new definition is
    // the one that stays.
    auto* drawing = new NSidedByFrame;
    owned->CopyTo(*drawing);
    drawing->SetShape(definition);
    delete owned;
    return {drawing, definition};
}

// Wraps a copy of the record in a new sprite glyph with a movie of its own and returns a record
// showing that glyph, which the caller places. Null means another kind of record or a failed
// transfer.
ShapeByFrame* CZevMovie::MakeSpriteGlyph(ShapeByFrame* record, CZevMovieHolder* holder)
{
    // Texts, clips and N-sided drawings (a symbol's outline among them).
    if (!record || !(record->IsText() || record->IsSprite() || dynamic_cast<const NSidedByFrame*>(record)))
        return nullptr;
    CDocumentHost& document = GetDocumentHost();
    std::string name;
    {
        CCurrentMovieGuard guard(document);
        guard.SwitchTo(holder);
        if (CZevMovie* named = document.GetCurrentMovie())
            named->MakeUniqueClipName(name);
        else
            MakeUniqueClipName(name);
    }
    auto* glyph = new CSpriteGlyphParent(name);
    glyph->m_SpriteGlyphValue = 1;
    glyph->AssignTopLevel(*this);
    AddSymbolGlyphParent(glyph);
    glyph->InitMovie(document);
    CZevMovieHolder* timeline = glyph->GetMovieHolder();
    timeline->SetParentHolder(document.m_CurrentHolder);
    // TransferShapeToTimeline copies into key frame 0, which must exist by then or nothing would
    // be copied.
    timeline->GetMovie()->AppendNewKeyFrame();
    timeline->GetMovie()->RenumberKeyFrames();

    // The copy keeps its place: the glyph record sits at the origin.
    CZevMovieHolder* source = document.m_CurrentHolder;
    auto [drawing, definition] = FreshDrawing(*record);
    // Listed only for the transfer, so that the writer can name it; it has to leave the list again
    // before it is deleted.
    if (definition)
        AddShapeParent(definition);
    const int moved = TransferShapeToTimeline(source, drawing ? drawing : record, 0, 0, timeline);
    if (definition) {
        m_ShapeParents.RemoveAt(m_ShapeParents.Find(definition));
        delete drawing;
        delete definition;
    }
    if (!moved) {
        m_SymbolGlyphParents.RemoveAt(m_SymbolGlyphParents.Find(glyph));
        delete glyph;
        return nullptr;
    }
    auto* placed = new CSpriteGlyph;
    placed->SetShape(glyph);
    return placed;
}

void CZevMovie::AddUniquePath(std::vector<std::string>& list, const std::string& path)
{
    if (std::find(list.begin(), list.end(), path) != list.end())
        return;
    std::string stored = path;
    std::replace(stored.begin(), stored.end(), '/', '\\');
    list.push_back(stored);
}

ShapeByFrame* CZevMovie::DuplicateBufferShape(int index)
{
    return DuplicateShape(m_BufferShapes.IsValidIndex(index) ? m_BufferShapes.GetAt(index) : nullptr);
}

// Writes the record to the buffer file and reads it back into this movie, so the copy comes with
// the definition read from the file. The caller owns the result.
ShapeByFrame* CZevMovie::DuplicateShape(ShapeByFrame* record)
{
    if (!record)
        return nullptr;
    CDocumentHost& document = GetDocumentHost();
    // The buffer writer writes the copy buffer: for the moment it holds
    // only the record (buffered key frames would win over it).
    m_SavedBufferShapes.RemoveAll();
    m_SavedBufferShapes.TakeAll(m_BufferShapes);
    CTypedPtrArray<CVKeyFrame> frames;
    frames.TakeAll(m_BufferKeyFrames);
    m_BufferShapes.Add(record);
    const int written = WriteSelectionDocument(BufferFilePath(document), 1);
    // RemoveAll and not DeleteAll, since the record belongs to the caller. Both buffers are filled
    // again before the load, because its tidy redirects duplicate sounds in m_BufferKeyFrames and
    // would pass over key frames still parked in `frames`.
    m_BufferShapes.RemoveAll();
    m_BufferShapes.TakeAll(m_SavedBufferShapes);
    m_BufferKeyFrames.TakeAll(frames);
    if (!written || !LoadFromFile(CZevMovie::BufferFilePath(document), 1, 0, 0, 0, 0, 0)) {
        common::Tell(ModelString(IDS_TRANSFER_FAILED));
        return nullptr;
    }
    const CVKeyFrame* read = GetOutputFrameCount() > 0 ? GetOutputFrame(0) : nullptr;
    const ShapeByFrame* first = read && read->GetShapeCount() > 0 ? read->GetShapeAt(0) : nullptr;
    // `first` belongs to the output frames, so it must be cloned before they are deleted.
    ShapeByFrame* copy = first ? first->Clone() : nullptr;
    if (copy)
        NameCopyByKind(*copy);
    DeleteOutputFrames();
    if (!copy)
        common::Tell(ModelString(IDS_TRANSFER_FAILED));
    return copy;
}

void CZevMovie::NameCopyByKind(ShapeByFrame& record) const
{
    // Kinds without a maker of their own take symbol names.
    std::string name;
    if (const CObjectKind* kind = KindNamingCopy(record))
        name = MakeUniqueKindName(*kind);
    else
        ProposeShapeName(name);
    if (CShapeParent* definition = record.GetShape())
        definition->SetName(name);
}

// Moves everything on the key frame that is not a button into the button's own movie. With several
// buttons the last one takes it all; without a button or its holder nothing moves and the result
// is still 1. The selection changes on the way: loose shapes end up selected, buttons deselected.
int CZevMovie::MoveSelectionIntoButton(CVKeyFrame& keyFrame)
{
    ShapeByFrame* button = nullptr;
    bool loose = false;
    for (ShapeByFrame* record : keyFrame.CurrentShapes()) {
        if (!record)
            continue;
        if (record->IsButton()) {
            record->Deselect();
            button = record;
        } else {
            record->Select();
            loose = true;
        }
    }
    // A button alone has nothing to take in.
    if (!loose)
        return 1;
    CRect box;
    keyFrame.GetSelectionBounds(box, CPoint{}, 1.0f);
    // The centre of the loose shapes becomes the origin inside the button: left 10 and right 30
    // give cx 20, so a shape at 20 lands at 0.
    const float cx = static_cast<float>((box.left + box.right) / 2);
    const float cy = static_cast<float>((box.top + box.bottom) / 2);
    CZevMovieHolder* holder = button && button->GetShape() ? button->GetShape()->GetMovieHolder() : nullptr;
    if (!holder)
        return 1;
    CDocumentHost& document = GetDocumentHost();
    CCurrentMovieGuard guard(document);
    if (!WriteKeyFrameDocument(&keyFrame, 1, 1) || !ReadBufferInto(document, guard, holder, 0, cx, cy))
        return TransferFailed(guard);
    // ReadBufferInto left the button's movie current, which is why the guard is restored only
    // after this block.
    if (CZevMovie* inner = document.GetCurrentMovie()) {
        if (CVKeyFrame* up = inner->GetKeyFrameCount() > 0 ? inner->GetKeyFrame(0) : nullptr) {
            // A shape with a body transparency of 255 leaves the button's first key frame whether
            // it was there before or has just been copied.
            auto& list = up->Shapes();
            for (int i = list.GetSize(); i-- > 0;)
                if (ShapeByFrame* record = list.GetAt(i); record && record->GetBodyTransparency() == 255) {
                    list.RemoveAt(i);
                    delete record;
                }
        }
        inner->DeleteOutputFrames();
    }
    guard.Restore();
    // The originals are deleted only once the copy has succeeded; after a failure they are still
    // in place. Buttons were deselected at the start and so survive.
    auto& list = keyFrame.Shapes();
    for (int i = list.GetSize(); i-- > 0;)
        if (ShapeByFrame* record = list.GetAt(i); record && record->IsSelected()) {
            list.RemoveAt(i);
            delete record;
        }
    return 1;
}
