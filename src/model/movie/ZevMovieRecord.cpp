#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/font/ShapeFont.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/ModifiedFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/sound/SwfSound.h"

int CZevMovie::Load(CRecordReader& reader, CDocumentHost& document)
{
    reader.SetClass("CZevMovie");
    if (!reader.Int(m_SaveId, "$si$"))
        return 0;
    if (!reader.ExpectTag("$nr$"))
        return 0;
    // The use count grows again as holders and library entries take the movie.
    if (int ignored = 0; !reader.ReadInt(ignored, "$nr$"))
        return 0;
    document.AddNumberedMovie(this);
    if (!reader.Text(m_Description, "$des$") || !reader.Text(m_Linkage, "$lnk$"))
        return 0;
    if (reader.Version() < 96)
        return 1;
    if (!reader.Text(m_ClassName, "$cl$") || !reader.Text(m_BaseClass, "$bc$"))
        return 0;
    int exported = 1;
    if (!reader.Bool(exported, "$ex$"))
        return 0;
    m_Exported = exported;
    return 1;
}

namespace {

// Empty entries would shift every index written after them: the reader
// fills the first empty slot, not the one the entry was in.
template <class T>
void DropEmptyEntries(CTypedPtrArray<T>& list)
{
    for (int i = list.GetSize(); i-- > 0;)
        if (!list.RawAt(i))
            list.RemoveAt(i);
}

// Counts the uses `record` and the records inside it give definitions.
void CountUses(const ShapeByFrame* record, std::map<const CShapeParent*, int>& uses)
{
    if (!record)
        return;
    if (const CShapeParent* definition = record->GetShape())
        ++uses[definition];
    for (int i = 0; i < record->GetChildCount(); ++i)
        CountUses(record->GetChildAt(i), uses);
}

// The definitions named by `record` and the records inside it, as their
// definition or as their group's.
void CollectNamed(const ShapeByFrame* record, std::set<const CShapeParent*>& named)
{
    if (!record)
        return;
    named.insert(record->GetShape());
    named.insert(record->GetGroupParent());
    for (int i = 0; i < record->GetChildCount(); ++i)
        CollectNamed(record->GetChildAt(i), named);
}

// Entries of `list` whose every use `uses` counts leave it, each with its
// index, last first so that the indexes stay true.
template <class T>
std::vector<std::pair<int, T*>> TakeOutWhollyUsed(CTypedPtrArray<T>& list, const std::map<const T*, int>& uses)
{
    std::vector<std::pair<int, T*>> taken;
    for (int i = 0; i < list.GetSize(); ++i) {
        T* entry = list.GetAt(i);
        const auto found = uses.find(entry);
        if (entry && found != uses.end() && found->second == entry->GetUseCount())
            taken.emplace_back(i, entry);
    }
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
        list.RemoveAt(it->first);
    return taken;
}

// Around a save: the definitions only undone steps of the history use (an
// object placed and taken back) leave the list, each with its index, and
// return in that order afterwards.
std::vector<std::pair<int, CShapeParent*>> TakeOutUndoneDefinitions(CTypedPtrArray<CShapeParent>& definitions,
                                                                   const CTypedPtrArray<CVKeyFrame>& keyFrames,
                                                                   const std::vector<const CVKeyFrame*>& setAside)
{
    // With no definitions there is nothing to take out, and the walk over
    // every key frame's history is skipped.
    if (definitions.GetSize() == 0)
        return {};
    // Only a step the user took back uses them: placed, then undone. The
    // history keeps them for Redo, and the file has no use for them.
    std::map<const CShapeParent*, int> historyUses;
    std::set<const CShapeParent*> named;
    for (int k = 0; k < keyFrames.GetSize(); ++k) {
        const CVKeyFrame* frame = keyFrames.GetAt(k);
        if (!frame)
            continue;
        const CModifiedFrame* current = frame->GetCurrentModifiedFrame();
        for (int s = 0; s < frame->m_ModifiedFrames.GetSize(); ++s) {
            const CModifiedFrame* state = frame->m_ModifiedFrames.GetAt(s);
            if (!state)
                continue;
            for (int i = 0; i < state->m_Shapes.GetSize(); ++i) {
                if (state == current)
                    CollectNamed(state->m_Shapes.GetAt(i), named);
                else
                    CountUses(state->m_Shapes.GetAt(i), historyUses);
            }
        }
        const CTypedPtrArray<ShapeByFrame>& shapes = frame->Shapes();
        for (int i = 0; i < shapes.GetSize(); ++i)
            CollectNamed(shapes.GetAt(i), named);
    }
    // A key frame an undone step added waits outside the movie for Redo:
    // every state of it is history.
    for (const CVKeyFrame* frame : setAside)
        for (int s = 0; frame && s < frame->m_ModifiedFrames.GetSize(); ++s)
            if (const CModifiedFrame* state = frame->m_ModifiedFrames.GetAt(s))
                for (int i = 0; i < state->m_Shapes.GetSize(); ++i)
                    CountUses(state->m_Shapes.GetAt(i), historyUses);
    for (const CShapeParent* definition : named)
        historyUses.erase(definition);
    return TakeOutWhollyUsed(definitions, historyUses);
}

// A symbol drawn and taken back leaves its outline's holder and the
// outline's definition behind as well: they leave the file with it when
// nothing else uses them.
std::vector<std::pair<int, CGlyphHolder*>> TakeOutUndoneHolders(
    CTypedPtrArray<CGlyphHolder>& holders, const std::vector<std::pair<int, CShapeParent*>>& undone)
{
    std::map<const CGlyphHolder*, int> uses;
    for (const auto& [index, definition] : undone)
        for (const CGlyphHolder* holder :
             {definition->GetGlyphHolder(), definition->GetOverStateHolder(), definition->GetDownStateHolder()})
            if (holder)
                ++uses[holder];
    return TakeOutWhollyUsed(holders, uses);
}

std::vector<std::pair<int, CShapeParent*>> TakeOutUndoneOutlines(
    CTypedPtrArray<CShapeParent>& outlines, const std::vector<std::pair<int, CGlyphHolder*>>& holders)
{
    std::map<const CShapeParent*, int> uses;
    for (const auto& [index, holder] : holders)
        for (int s = 0; s < holder->GetStateCount(); ++s)
            if (const CModifiedGlyph* state = holder->GetStateAt(s); state && state->GetShape())
                if (const CShapeParent* outline = state->GetShape()->GetShape())
                    ++uses[outline];
    return TakeOutWhollyUsed(outlines, uses);
}

// The uses the key frames' histories hold of sounds.
std::map<const CSwfSound*, int> HistorySoundUses(const CTypedPtrArray<CVKeyFrame>& keyFrames)
{
    std::map<const CSwfSound*, int> uses;
    for (int k = 0; k < keyFrames.GetSize(); ++k)
        if (const CVKeyFrame* frame = keyFrames.GetAt(k))
            for (int s = 0; s < frame->m_ModifiedFrames.GetSize(); ++s)
                if (const CModifiedFrame* state = frame->m_ModifiedFrames.GetAt(s))
                    for (const auto* slot : state->HeldSoundSlots())
                        for (const CSwfSound* sound : slot->sounds)
                            ++uses[sound];
    return uses;
}

template <class T>
void PutBack(CTypedPtrArray<T>& list, const std::vector<std::pair<int, T*>>& taken)
{
    for (const auto& [index, entry] : taken)
        list.InsertAt(index, entry);
}

}  // namespace

int CZevMovie::Save(CRecordWriter& writer, CZevMovieHolder* holder)
{
    // A component's timeline comes from the component file, never from the
    // document.
    if (m_IsComponentTimeline)
        return 1;
    CWritingState& state = writer.State();
    m_SaveId = ++state.m_MovieSaveCounter;

    CZevMovie* previous = state.m_CurrentMovie;
    std::optional<CCurrentMovieGuard> guard;
    if (m_Document) {
        guard.emplace(*m_Document);
        guard->SwitchTo(holder);
        // A movie shown through no holder still writes its indexes against
        // its own lists.
        m_Document->m_CurrentMovie = this;
    }
    state.m_CurrentMovie = this;
    std::vector<std::pair<int, CShapeParent*>> undone, undoneBones, undoneOutlines;
    std::vector<std::pair<int, CGlyphHolder*>> undoneHolders;
    std::vector<std::pair<int, CShapeBitmap*>> unusedImages;
    std::vector<std::pair<int, CSwfSound*>> undoOnlySounds;
    UndoOnlyFonts undoOnlyFonts;
    auto finish = [&](int result) {
        PutBackUndoOnlyFonts(undoOnlyFonts);
        PutBack(m_ShapeBitmaps, unusedImages);
        PutBack(m_Sounds, undoOnlySounds);
        PutBack(m_ShapeParents, undone);
        PutBack(m_BonesParents, undoneBones);
        PutBack(m_GlyphHolders, undoneHolders);
        PutBack(m_SymbolGlyphParents, undoneOutlines);
        state.m_CurrentMovie = previous;
        if (guard)
            guard->Restore();
        return result;
    };

    // The undo history stays: saving is no reason for Ctrl+Z to stop working.
    DropEmptyEntries(m_Sounds);
    DropEmptyEntries(m_ShapeBitmaps);
    // A fill taken from another movie's list could not be written.
    AdoptFillBitmaps();
    DropEmptyEntries(m_ShapeFonts);
    DropEmptyEntries(m_GlyphHolders);
    DropEmptyEntries(m_CharGlyphParents);
    DropEmptyEntries(m_SymbolGlyphParents);
    DropEmptyEntries(m_BonesParents);
    DropEmptyEntries(m_ShapeParents);
    RemoveEmptyKeyFrameSlots();
    std::vector<const CVKeyFrame*> setAside;
    for (const SetAsideFrame& kept : m_SetAsideFrames)
        setAside.push_back(kept.frame);
    undone = TakeOutUndoneDefinitions(m_ShapeParents, m_KeyFrames, setAside);
    // Bones added and taken back (a ready-made skeleton) go the same way.
    undoneBones = TakeOutUndoneDefinitions(m_BonesParents, m_KeyFrames, setAside);
    undoneHolders = TakeOutUndoneHolders(m_GlyphHolders, undone);
    undoneOutlines = TakeOutUndoneOutlines(m_SymbolGlyphParents, undoneHolders);
    // An image only the history keeps (a fill taken back) stays for Redo and
    // out of the file.
    std::map<const CShapeBitmap*, int> noUses;
    for (int i = 0; i < m_ShapeBitmaps.GetSize(); ++i)
        if (const CShapeBitmap* bitmap = m_ShapeBitmaps.GetAt(i); bitmap && bitmap->GetUseCount() == 0)
            noUses[bitmap] = 0;
    // So is the image of a picture only the history shows (deleted, or
    // placed and taken back): it leaves the file with its definition.
    for (const auto* list : {&undone, &undoneBones})
        for (const auto& [index, definition] : *list)
            if (const CShapeBitmap* bitmap = definition->GetFillBitmap())
                ++noUses[bitmap];
    unusedImages = TakeOutWhollyUsed(m_ShapeBitmaps, noUses);
    // A sound only the history keeps (started, then taken back) too; the
    // history is not walked for a movie without sounds.
    if (m_Sounds.GetSize() > 0)
        undoOnlySounds = TakeOutWhollyUsed(m_Sounds, HistorySoundUses(m_KeyFrames));
    // So are the fonts and outlines of texts an undo would show again.
    undoOnlyFonts = TakeOutUndoOnlyFonts(undone);

    writer.Tag("$fnm$");
    writer.Int("$si$", m_SaveId);
    writer.Int("$nr$", m_UseCount.Get());
    writer.Text("$des$", m_Description);
    writer.Text("$lnk$", m_Linkage);
    writer.Text("$cl$", m_ClassName);
    writer.Text("$bc$", m_BaseClass);
    writer.Int("$ex$", m_Exported ? 1 : 0);
    writer.Int("$nso$", m_Sounds.GetSize());
    writer.Int("$nbi$", m_ShapeBitmaps.GetSize());
    writer.Int("$ncp$", m_CharGlyphParents.GetSize());
    writer.Int("$nfo$", m_ShapeFonts.GetSize());
    writer.Int("$ngp$", m_SymbolGlyphParents.GetSize());
    writer.Int("$nho$", m_GlyphHolders.GetSize());
    writer.Int("$nbp$", m_BonesParents.GetSize());
    writer.Int("$nsp$", m_ShapeParents.GetSize());
    writer.Int("$nfr$", m_KeyFrames.GetSize());

    for (int i = 0; i < m_Sounds.GetSize(); ++i)
        if (!m_Sounds.GetAt(i)->Save(writer)) {
            writer.ReportProblem("saving m_Sounds -- pSound->Save(out)");
            return finish(0);
        }
    for (int i = 0; i < m_ShapeBitmaps.GetSize(); ++i)
        if (!m_ShapeBitmaps.GetAt(i)->Save(writer)) {
            writer.ReportProblem("saving m_ShapeBitmaps -- pBitmap->Save(out)");
            return finish(0);
        }
    auto saveDefinitions = [&](CTypedPtrArray<CShapeParent>& list, const char* failure) {
        for (int i = 0; i < list.GetSize(); ++i)
            if (!list.GetAt(i)->Save(writer, 1)) {
                writer.ReportProblem(failure);
                return false;
            }
        return true;
    };
    if (!saveDefinitions(m_CharGlyphParents, "saving m_CharGlyphParents -- pShape->Save(out)"))
        return finish(0);
    for (int i = 0; i < m_ShapeFonts.GetSize(); ++i)
        if (!GetShapeFont(i)->Save(writer, 1)) {
            writer.ReportProblem("saving m_ShapeFonts -- pShapeFont->Save(out)");
            return finish(0);
        }
    if (!saveDefinitions(m_SymbolGlyphParents, "saving m_SymbolGlyphParents -- pShape->Save(out)"))
        return finish(0);
    for (int i = 0; i < m_GlyphHolders.GetSize(); ++i)
        if (!GetGlyphHolder(i)->Save(writer, 1)) {
            writer.ReportProblem("saving m_GlyphHolders -- pHolder->Save(out)");
            return finish(0);
        }
    if (!saveDefinitions(m_BonesParents, "saving m_BonesParents -- pShape->Save(out)") ||
        !saveDefinitions(m_ShapeParents, "saving m_ShapeParents -- pShape->Save(out)"))
        return finish(0);
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (!m_KeyFrames.GetAt(i)->Save(writer, 1)) {
            writer.ReportProblem("saving m_KeyFrames -- pFrame->Save(out)");
            return finish(0);
        }
    return finish(writer.Ok() ? 1 : 0);
}
