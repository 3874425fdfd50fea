/*
 * Manages the contents of one timeline: its key frames, the definitions their records point at,
 * and the stacking levels of the shape definitions. Adders put entries into typed pointer lists
 * and mark definitions with the list they joined, while queries and selection walks go over those
 * lists and skip null slots. Cleaning up runs through PurgeUnusedDefinitions, which deletes by use
 * count and then closes the gaps in the levels, falling back on RecomputeLevels when the levels
 * clash. Deleting and restoring both take key frames before definitions, because records hold uses
 * of definitions. The level order list and the definitions' change marks are scratch state shared
 * between calls, so their values last only until the next pass that uses them.
 */
#include "model/movie/ZevMovie.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "common/Notices.h"
#include "format/zev/ReadingState.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/UseCounted.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/tween/TweenBuild.h"
#include "model/vertex/VertexByFrame.h"

CZevMovie::CZevMovie() = default;

// A movie frees what it owns; an owner that emptied it already with
// DeleteContents leaves nothing to free twice.
CZevMovie::~CZevMovie()
{
    DeleteContents();
}

namespace {

// Empties the list either way; `owned` decides whether the entries are deleted with it or merely
// forgotten because someone else frees them.
template <class T>
void DeleteOrEmpty(CTypedPtrArray<T>& list, bool owned)
{
    if (owned)
        list.DeleteAll();
    else
        list.RemoveAll();
}

template <class T>
void Stash(CTypedPtrArray<T>& live, CTypedPtrArray<T>& stash)
{
    // RemoveAll forgets old stash entries without deleting them, so each stash should be restored
    // before the next one is made.
    stash.RemoveAll();
    stash.TakeAll(live);
}

// With deleteLive, whatever was added since the stash is deleted before the stashed entries come
// back.
template <class T>
void Restore(CTypedPtrArray<T>& live, CTypedPtrArray<T>& stash, bool deleteLive)
{
    if (deleteLive)
        live.DeleteAll();
    live.TakeAll(stash);
}

}  // namespace

// Frames and buffered records go first and definitions after them, since a record gives back its
// use when it is deleted and needs the definition alive for that. Keep this order when adding a
// list.
void CZevMovie::DeleteContents()
{
    const bool owns = m_OwnsContents != 0;
    // Their records give back uses of the definitions deleted below.
    DeleteSetAsideFrames();
    // When the movie does not own its contents, the two buffer lists keep their entries, whereas
    // the lists passed to DeleteOrEmpty are emptied in both cases.
    if (owns) {
        m_BufferShapes.DeleteAll();
        m_BufferKeyFrames.DeleteAll();
    }
    m_KeyFrames.DeleteAll();
    DeleteOrEmpty(m_BonesModeKeyFrames, owns);
    DeleteOrEmpty(m_OutputFrames, owns);
    DeleteOrEmpty(m_ParkedKeyFrames, owns);
    DeleteOrEmpty(m_BonesParents, owns);
    DeleteOrEmpty(m_ShapeParents, owns);
    DeleteOrEmpty(m_GlyphHolders, owns);
    DeleteOrEmpty(m_SymbolGlyphParents, owns);
    DeleteOrEmpty(m_ShapeFonts, owns);
    if (owns)
        delete m_LabelFont;
    // Cleared in both cases, so a later SetLabelFont or a second DeleteContents cannot delete a
    // font that is already gone or belongs to someone else.
    m_LabelFont = nullptr;
    DeleteOrEmpty(m_CharGlyphParents, owns);
    DeleteOrEmpty(m_Sounds, owns);
    DeleteOrEmpty(m_ShapeBitmaps, owns);
    DeleteOrEmpty(m_TweenShapes, owns);
}

void CZevMovie::SetLabelFont(CShapeFont* font)
{
    // Setting the font already held must not delete it, as the pointer stored below would then
    // dangle. Null simply drops the held font.
    if (font != m_LabelFont)
        delete m_LabelFont;
    m_LabelFont = font;
}

void CZevMovie::StashContents()
{
    Stash(m_KeyFrames, m_StashedKeyFrames);
    Stash(m_BonesParents, m_StashedBonesParents);
    Stash(m_ShapeParents, m_StashedShapeParents);
    Stash(m_Sounds, m_StashedSounds);
    Stash(m_ShapeFonts, m_StashedShapeFonts);
    Stash(m_GlyphHolders, m_StashedGlyphHolders);
    Stash(m_CharGlyphParents, m_StashedCharGlyphParents);
    Stash(m_SymbolGlyphParents, m_StashedSymbolGlyphParents);
    Stash(m_ShapeBitmaps, m_StashedShapeBitmaps);
    Stash(m_BufferShapes, m_StashedBufferShapes);
    Stash(m_BufferKeyFrames, m_StashedBufferKeyFrames);
}

void CZevMovie::RestoreContents()
{
    // Key frames come first here as well: the live frames are deleted while the definitions they
    // use still exist.
    Restore(m_KeyFrames, m_StashedKeyFrames, true);
    Restore(m_BonesParents, m_StashedBonesParents, true);
    Restore(m_ShapeParents, m_StashedShapeParents, true);
    Restore(m_GlyphHolders, m_StashedGlyphHolders, true);
    Restore(m_SymbolGlyphParents, m_StashedSymbolGlyphParents, true);
    Restore(m_ShapeFonts, m_StashedShapeFonts, true);
    Restore(m_CharGlyphParents, m_StashedCharGlyphParents, true);
    Restore(m_Sounds, m_StashedSounds, true);
    Restore(m_ShapeBitmaps, m_StashedShapeBitmaps, true);
    // With false, entries in the live buffer lists are not deleted here, unlike those of the lists
    // above.
    Restore(m_BufferShapes, m_StashedBufferShapes, false);
    Restore(m_BufferKeyFrames, m_StashedBufferKeyFrames, false);
}

// Keeps one set of bases per movie, so a second save overwrites the first. The slot order is known
// only to this method and RestoreReadBases, and both must change together. Returns the movie so
// that calls can be chained.
CZevMovie* CZevMovie::SaveReadBases(const CReadingState& state)
{
    m_ReadBases[0] = state.m_ShapeParentBase;
    m_ReadBases[1] = state.m_BonesParentBase;
    m_ReadBases[2] = state.m_ShapeFontBase;
    m_ReadBases[3] = state.m_GlyphHolderBase;
    m_ReadBases[4] = state.m_CharGlyphParentBase;
    m_ReadBases[5] = state.m_SymbolGlyphParentBase;
    m_ReadBases[6] = state.m_SoundBase;
    m_ReadBases[7] = state.m_ShapeBitmapBase;
    return this;
}

void CZevMovie::RestoreReadBases(CReadingState& state) const
{
    state.m_ShapeParentBase = m_ReadBases[0];
    state.m_BonesParentBase = m_ReadBases[1];
    state.m_ShapeFontBase = m_ReadBases[2];
    state.m_GlyphHolderBase = m_ReadBases[3];
    state.m_CharGlyphParentBase = m_ReadBases[4];
    state.m_SymbolGlyphParentBase = m_ReadBases[5];
    state.m_SoundBase = m_ReadBases[6];
    state.m_ShapeBitmapBase = m_ReadBases[7];
}

// Clamps only at the upper end: with 5 frames, index 9 answers frame 4, while a negative index or
// an empty list answers null. The slot itself may also hold null, so callers check the result.
CVKeyFrame* CZevMovie::GetKeyFrame(int index) const
{
    int count = m_KeyFrames.GetSize();
    if (count == 0 || index < 0)
        return nullptr;
    return m_KeyFrames.GetAt(std::min(index, count - 1));
}

CVKeyFrame* CZevMovie::GetCurrentKeyFrame() const
{
    return GetKeyFrame(GetMainFrameState().m_CurrentFrame);
}

// The host's cached frame indexes are dropped before the list changes. The answer is the slot
// taken, which may lie in the middle of the list when an earlier slot was null.
int CZevMovie::AddKeyFrame(CVKeyFrame* frame)
{
    GetDocumentHost().ClearCachedFrameIndexes();
    return m_KeyFrames.AddToFirstGap(frame);
}

namespace {

int AddListed(CTypedPtrArray<CShapeParent>& list, CShapeParent* definition, int listMark, bool firstGap)
{
    // A definition has a single mark field, so it names the list it was last added to. Adding a
    // shape definition to the selected list therefore replaces its m_ShapeParents mark.
    definition->m_ListMark = listMark;
    return firstGap ? list.AddToFirstGap(definition) : list.Add(definition);
}

}  // namespace

int CZevMovie::AddShapeParent(CShapeParent* d) { return AddListed(m_ShapeParents, d, kListShapeParents, true); }
int CZevMovie::AddBonesParent(CShapeParent* d) { return AddListed(m_BonesParents, d, kListBonesParents, true); }
int CZevMovie::AddCharGlyphParent(CShapeParent* d) { return AddListed(m_CharGlyphParents, d, kListCharGlyphParents, true); }
int CZevMovie::AddSymbolGlyphParent(CShapeParent* d)
{
    return AddListed(m_SymbolGlyphParents, d, kListSymbolGlyphParents, true);
}
int CZevMovie::AddSelectedShapeParent(CShapeParent* d)
{
    return AddListed(m_SelectedShapeParents, d, kListSelectedShapeParents, false);
}
int CZevMovie::AddSelectedBonesParent(CShapeParent* d)
{
    return AddListed(m_SelectedBonesParents, d, kListSelectedBonesParents, false);
}

void CZevMovie::InsertKeyFrameBefore(int index, CVKeyFrame* frame)
{
    // Frames from `index` on move up by one, so cached indexes would point at the wrong frames.
    GetDocumentHost().ClearCachedFrameIndexes();
    m_KeyFrames.InsertAt(index, frame);
}

bool CZevMovie::IsShapeReferenced(const CShapeParent* definition) const
{
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i))
            if (frame->FindShapeByDefinition(definition))
                return true;
    return false;
}

// Reports the outer bounds, not a solid run: a definition shown in frames 2 and 5 gives first 2,
// last 5 and count 2. When no frame shows it, count is 0 and both bounds are -1.
int CZevMovie::FindShapeFrameRange(const CShapeParent* definition, int& count, int& first, int& last, bool outputFrames) const
{
    const auto& frames = outputFrames ? m_OutputFrames : m_KeyFrames;
    count = 0;
    first = last = -1;
    for (int i = 0; i < frames.GetSize(); ++i) {
        CVKeyFrame* frame = frames.GetAt(i);
        if (!frame || !frame->FindShapeByDefinition(definition))
            continue;
        if (first < 0)
            first = i;
        last = i;
        ++count;
    }
    return count;
}

// Turns a frame number, which skips groups, into a list index. With the list group, A, B, number 1
// passes the group, counts down at A and answers index 2. Null slots count as frames. A negative
// or too large number answers -1.
int CZevMovie::GetKeyFrameOfFrameNumber(int n) const
{
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i) {
        CVKeyFrame* frame = m_KeyFrames.GetAt(i);
        if (frame && frame->IsGroup())
            continue;
        if (n-- == 0)
            return i;
    }
    return -1;
}

// The inverse of GetKeyFrameOfFrameNumber: in the list group, A, B, index 2 has one non-group
// before it and answers 1. A group has no number and answers -1, as does an index outside the
// list.
int CZevMovie::GetFrameNumberOfKeyFrame(int index) const
{
    if (index < 0 || index >= m_KeyFrames.GetSize())
        return -1;
    CVKeyFrame* frame = m_KeyFrames.GetAt(index);
    if (frame && frame->IsGroup())
        return -1;
    int number = 0;
    for (int i = 0; i < index; ++i) {
        CVKeyFrame* other = m_KeyFrames.GetAt(i);
        if (!(other && other->IsGroup()))
            ++number;
    }
    return number;
}

// Counts the used definitions that are none of the kinds tested below and adds one, so three of
// them propose "S4". Existing names are not compared, so the result is a suggestion and not a
// guarantee of uniqueness.
void CZevMovie::ProposeShapeName(std::string& out) const
{
    int n = 0;
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i) {
        CShapeParent* p = m_ShapeParents.GetAt(i);
        if (!p || p->GetUseCount() == 0)
            continue;
        if (p->IsComponent() || p->IsFlvSprite() || p->IsGifSprite() || p->IsImported3DSprite() || p->IsText() ||
            p->IsSprite() || p->IsTextField())
            continue;
        ++n;
    }
    out = "S" + std::to_string(n + 1);
}

// Takes the number from the list size, so unused definitions and null slots count too, unlike in
// ProposeShapeName.
void CZevMovie::ProposeSymbolGlyphName(std::string& out) const
{
    out = "S" + std::to_string(GetSymbolGlyphParentCount() + 1);
}

void CZevMovie::ProposeGroupName(std::string& out) const
{
    int n = 0;
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i) {
        CShapeParent* p = m_ShapeParents.GetAt(i);
        if (p && p->GetUseCount() != 0 && p->IsGroupParent())
            ++n;
    }
    out = "G" + std::to_string(n + 1);
}

void CZevMovie::ProposeBonesName(std::string& out) const
{
    out = "B" + std::to_string(GetBonesParentCount() + 1);
}

void CZevMovie::DeselectAllFrames()
{
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i))
            frame->DeselectAll(0);
}

void CZevMovie::DeselectFrameAt(int index)
{
    // The index goes straight to the list, without the clamping that GetKeyFrame does, so it must
    // be a valid one.
    if (CVKeyFrame* frame = m_KeyFrames.GetAt(index))
        frame->DeselectAll(0);
}

// A null `keep` matches no frame, so every frame is deselected.
void CZevMovie::DeselectOtherFrames(const CVKeyFrame* keep)
{
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i) {
        CVKeyFrame* frame = m_KeyFrames.GetAt(i);
        if (frame && frame != keep)
            frame->DeselectAll(0);
    }
}

void CZevMovie::DeselectAllFrameItems()
{
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i))
            frame->Deselect();
}

void CZevMovie::MarkSelectedShapes()
{
    for (auto* list : {&m_ShapeParents, &m_BonesParents})
        for (int i = 0; i < list->GetSize(); ++i)
            if (CShapeParent* p = list->GetAt(i))
                p->m_ChangeMark = 0;
    if (CVKeyFrame* frame = GetCurrentKeyFrame())
        for (ShapeByFrame* record : frame->CurrentShapes())
            if (record && record->IsSelected() && record->GetShape())
                record->GetShape()->m_ChangeMark = 1;
}

// Carries the selection by definition, not by record: every record of the current frame whose
// definition was selected ends up selected, even if only one of several sharing it was before.
// Marking has to come first, because deselecting wipes the state the marks are taken from.
void CZevMovie::KeepShapeSelectionInCurrentFrame()
{
    MarkSelectedShapes();
    DeselectAllFrames();
    if (CVKeyFrame* frame = GetCurrentKeyFrame())
        for (ShapeByFrame* record : frame->CurrentShapes())
            if (record && record->GetShape() && record->GetShape()->m_ChangeMark)
                record->Select();
}

// Null slots use up a number, so m_Index always equals the slot: A, null, B become 0 and 2.
void CZevMovie::RenumberKeyFrames()
{
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i))
            frame->m_Index = i;
}

namespace {

// The definitions in level order; empty when two share a level or a level
// is negative (such a list cannot be ordered by level).
std::vector<CShapeParent*> OrderedByLevel(const CTypedPtrArray<CShapeParent>& list, bool& ok)
{
    std::vector<CShapeParent*> ordered;
    for (int i = 0; i < list.GetSize(); ++i)
        if (CShapeParent* p = list.GetAt(i))
            ordered.push_back(p);
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const CShapeParent* a, const CShapeParent* b) { return a->m_Level < b->m_Level; });
    // The sorted entries are returned even when the check fails, so callers must look at `ok`
    // before using them. After sorting, equal levels are neighbours, so comparing each with the
    // one before is enough: 0, 2, 5 passes and 0, 2, 2 does not.
    ok = true;
    for (size_t i = 0; i < ordered.size(); ++i)
        if (ordered[i]->m_Level < 0 || (i > 0 && ordered[i]->m_Level == ordered[i - 1]->m_Level))
            ok = false;
    return ordered;
}

int HighestLevel(const CTypedPtrArray<CShapeParent>& list)
{
    int highest = -1;
    for (int i = 0; i < list.GetSize(); ++i)
        if (CShapeParent* p = list.GetAt(i))
            highest = std::max(highest, p->m_Level);
    return highest;
}

}  // namespace

int CZevMovie::AreLevelsUnique() const
{
    // A highest level of 0 is accepted without comparing, so a list whose levels are all 0 answers
    // 1 as well.
    if (m_ShapeParents.IsEmpty() || HighestLevel(m_ShapeParents) == 0)
        return 1;
    bool ok = false;
    OrderedByLevel(m_ShapeParents, ok);
    return ok ? 1 : 0;
}

int CZevMovie::SortShapeParentsByLevel()
{
    if (m_ShapeParents.IsEmpty() || HighestLevel(m_ShapeParents) == 0)
        return 1;
    bool ok = false;
    std::vector<CShapeParent*> ordered = OrderedByLevel(m_ShapeParents, ok);
    // Checked before the list is touched, so a failure leaves both the order and the levels as
    // they were.
    if (!ok)
        return 0;
    int slots = m_ShapeParents.GetSize();
    m_ShapeParents.RemoveAll();
    // The old slot count is restored as empty slots, which AddShapeParent then fills from the
    // front. Definitions C at level 7, a null slot and A at level 2 become A, C, null with levels
    // 0 and 1.
    m_ShapeParents.SetSize(slots);
    int level = 0;
    for (CShapeParent* p : ordered) {
        AddShapeParent(p);
        p->m_Level = level++;
    }
    return 1;
}

namespace {

// A group's children take their turn before the group itself.
bool LevelsRise(const ShapeByFrame& record, int& running, int depth)
{
    // Below the depth limit children are no longer visited, which bounds the recursion; the
    // record's own level is still tested. Children at 2 and 3 under a group at 4 pass, while the
    // same children under a group at 1 fail.
    if (depth < 1000)
        for (int i = 0; i < record.GetChildCount(); ++i)
            if (const ShapeByFrame* child = record.GetChildAt(i))
                if (!LevelsRise(*child, running, depth + 1))
                    return false;
    const int level = record.GetLevel();
    if (level <= running)
        return false;
    running = level;
    return true;
}

}  // namespace

int CZevMovie::CheckLevels() const
{
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i) {
        CVKeyFrame* frame = m_KeyFrames.GetAt(i);
        if (!frame)
            continue;
        // Levels must rise strictly within a frame, and each frame starts afresh. Starting at -1
        // makes 0 the lowest level accepted.
        int running = -1;
        const CTypedPtrArray<ShapeByFrame>& records = std::as_const(*frame).Shapes();
        for (int j = 0; j < records.GetSize(); ++j)
            if (const ShapeByFrame* record = records.GetAt(j); record && !LevelsRise(*record, running, 0))
                return 0;
    }
    return AreLevelsUnique();
}

// Merges the drawing orders of all key frames into m_LevelOrder, then numbers the definitions
// along it. Only m_Level changes; the slots of m_ShapeParents stay put, so SortShapeParentsByLevel
// must follow where the list order matters.
void CZevMovie::RecomputeLevels()
{
    m_LevelOrder.RemoveAll();
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i) {
        CVKeyFrame* frame = m_KeyFrames.GetAt(i);
        if (!frame)
            continue;
        if (const CVKeyFrame* after = i + 1 < m_KeyFrames.GetSize() ? m_KeyFrames.GetAt(i + 1) : nullptr)
            PrefetchRecords(*after);
        // Where the record before put its definition: a frame whose order
        // the list already has moves nothing, and needs no search.
        CShapeParent* previous = nullptr;
        int previousAt = -1;
        const CTypedPtrArray<ShapeByFrame>& records = std::as_const(*frame).Shapes();
        for (int j = 0; j < records.GetSize(); ++j) {
            ShapeByFrame* record = records.GetAt(j);
            CShapeParent* definition = record ? record->GetShape() : nullptr;
            if (!definition)
                continue;
            const int next = previous ? previousAt + 1 : 0;
            // With A, B, C in the list, a frame drawing A, B, C matches at 0, 1 and 2 and moves
            // nothing. A frame drawing A, C finds B at position 1 and takes the slow path for C.
            // The test on previousAt keeps an unknown position from being read as position 0.
            if ((!previous || previousAt >= 0) && next < m_LevelOrder.GetSize() &&
                m_LevelOrder.GetAt(next) == definition) {
                previousAt = next;
            } else {
                record->MoveDefinitionInList(*this, previous);
                // The move may have shifted entries, so the position is searched for again.
                previousAt = m_LevelOrder.Find(definition);
            }
            previous = definition;
        }
    }
    int level = 0;
    for (int i = 0; i < m_LevelOrder.GetSize(); ++i)
        if (CShapeParent* p = m_LevelOrder.GetAt(i))
            p->m_Level = level++;
    // Definitions no frame shows go on top, in their old order, so that
    // every level stays distinct.
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i) {
        CShapeParent* p = m_ShapeParents.GetAt(i);
        // With A and B in the order list at 0 and 1, an unshown D gets level 2.
        if (p && m_LevelOrder.Find(p) < 0)
            p->m_Level = level++;
    }
    m_LevelOrder.RemoveAll();
}

namespace {

// Entries whose class does not count its users are kept.
int UseCountOf(const CObject* p)
{
    if (const auto* definition = dynamic_cast<const CShapeParent*>(p))
        return definition->GetUseCount();
    if (const auto* counted = dynamic_cast<const CUseCounted*>(p))
        return counted->GetUseCount();
    // A count of 1 can never reach the deletion test for 0.
    return 1;
}

// Deletes the entries whose use count is 0, from the last; false (after the
// message) at a negative count.
template <class T>
bool PurgeDefinitions(CTypedPtrArray<T>& list, unsigned negativeMessage, const std::set<const CObject*>& kept = {})
{
    // Walking backwards lets RemoveAt close the gap without shifting entries still to be visited.
    for (int i = list.GetSize(); i-- > 0;) {
        CObject* p = list.RawAt(i);
        if (!p)
            continue;
        int uses = UseCountOf(p) + (kept.count(p) ? 1 : 0);
        if (uses < 0) {
            common::Tell(ModelString(negativeMessage));
            return false;
        }
        if (uses == 0) {
            // The slot goes before the object, so the list never holds a pointer to a deleted
            // entry.
            list.RemoveAt(i);
            delete p;
        }
    }
    return true;
}

}  // namespace

int CZevMovie::PurgeUnusedDefinitions()
{
    // A font only texts of the undo history name stays for Undo.
    std::set<const CObject*> keptFonts;
    for (const CShapeFont* font : FontsKeptForUndo())
        keptFonts.insert(font);
    // The first negative count ends the chain: later lists are not purged and levels stay as they
    // are, but what was already deleted stays deleted.
    if (!PurgeDefinitions(m_ShapeParents, IDS_NEGATIVE_SHAPE_PARENT_COUNT) ||
        !PurgeDefinitions(m_BonesParents, IDS_NEGATIVE_BONES_PARENT_COUNT) ||
        !PurgeDefinitions(m_GlyphHolders, IDS_NEGATIVE_GLYPH_HOLDER_COUNT) ||
        !PurgeDefinitions(m_SymbolGlyphParents, IDS_NEGATIVE_GLYPH_PARENT_COUNT) ||
        !PurgeDefinitions(m_ShapeFonts, IDS_NEGATIVE_SHAPE_FONT_COUNT, keptFonts) ||
        !PurgeDefinitions(m_CharGlyphParents, IDS_NEGATIVE_GLYPH_PARENT_COUNT) ||
        !PurgeDefinitions(m_ShapeBitmaps, IDS_NEGATIVE_SHAPE_BITMAP_COUNT) ||
        !PurgeDefinitions(m_Sounds, IDS_NEGATIVE_SOUND_COUNT))
        return 0;
    // Purging leaves gaps, and sorting turns levels such as 0, 2, 5 into 0, 1, 2. It fails when
    // levels clash or one is negative; then they are rebuilt from the frames and sorted again.
    if (SortShapeParentsByLevel())
        return 1;
    RecomputeLevels();
    return SortShapeParentsByLevel();
}
