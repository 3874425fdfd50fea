/*
 * Carries point selections between shape records by way of marks on vertex definitions, and
 * prunes, relinks and reorders what the movie's lists hold. Small walkers at the top visit key
 * frames, records of the current key frame and glyph holders, passing over empty slots. The Mark
 * methods wipe old marks before asking the current records to set new ones, and the Keep methods
 * build on them: mark, deselect in the key frames, then select again from the marks.
 */
#include "common/Notices.h"
#include "model/ModelStrings.h"
#include "model/movie/MemberHooks.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/vertex/VertexParent.h"

namespace {

// A null skip leaves no frame out, since empty slots are already passed over.
template <class F>
void ForEachKeyFrame(CTypedPtrArray<CVKeyFrame>& frames, const CVKeyFrame* skip, F&& apply)
{
    for (int i = 0; i < frames.GetSize(); ++i) {
        CVKeyFrame* frame = frames.GetAt(i);
        if (frame && frame != skip)
            apply(*frame);
    }
}

template <class F>
void ForEachCurrentRecord(const CZevMovie& movie, F&& apply)
{
    // The current key frame is asked for only when the list has entries; a movie without key
    // frames simply applies nothing.
    if (CVKeyFrame* frame = movie.m_KeyFrames.IsEmpty() ? nullptr : movie.GetCurrentKeyFrame())
        for (ShapeByFrame* record : frame->CurrentShapes())
            if (record)
                apply(*record);
}

template <class F>
void ForEachGlyphHolder(const CZevMovie& movie, F&& apply)
{
    // Entries that are not a CGlyphHolderUpkeep, empty ones included, fail the cast and are passed
    // over.
    for (int i = 0; i < movie.m_GlyphHolders.GetSize(); ++i)
        if (auto* holder = dynamic_cast<CGlyphHolderUpkeep*>(movie.m_GlyphHolders.RawAt(i)))
            apply(*holder);
}

void ClearVertexMarks(const CTypedPtrArray<CShapeParent>& list)
{
    for (int i = 0; i < list.GetSize(); ++i)
        if (CShapeParent* definition = list.GetAt(i)) {
            // A mark left from an earlier walk would carry a point that is
            // no longer selected.
            for (int v = 0; v < definition->GetVertexParentCount(); ++v)
                if (CVertexParent* parent = definition->GetVertexParentAt(v))
                    parent->m_bMarked = 0;
            definition->ClearVertexParentMarks();
        }
}

}  // namespace

void CZevMovie::DeselectOtherBonePoints(const CVKeyFrame* keep)
{
    ForEachKeyFrame(m_KeyFrames, keep, [](CVKeyFrame& f) { f.DeselectBonePoints(); });
}

void CZevMovie::DeselectAllPoints()
{
    ForEachKeyFrame(m_KeyFrames, nullptr, [](CVKeyFrame& f) { f.DeselectPoints(); });
}

void CZevMovie::DeselectAllBonePoints()
{
    ForEachKeyFrame(m_KeyFrames, nullptr, [](CVKeyFrame& f) { f.DeselectBonePoints(); });
}

void CZevMovie::DeselectAllPointsAgain()
{
    ForEachKeyFrame(m_KeyFrames, nullptr, [](CVKeyFrame& f) { f.DeselectPointsAgain(); });
}

void CZevMovie::NotifyAllPoints()
{
    ForEachKeyFrame(m_KeyFrames, nullptr, [](CVKeyFrame& f) { f.NotifyPoints(); });
}

// Edit marks are cleared on the holders first, so afterwards only those reached from this frame's
// records can carry one. With a null frame no holder is marked again, and outline points are
// deselected in every key frame.
void CZevMovie::MarkGlyphHoldersOfFrame(CVKeyFrame* frame)
{
    if (m_KeyFrames.IsEmpty())
        return;
    ForEachGlyphHolder(*this, [](CGlyphHolderUpkeep& h) { h.ClearEditMark(); });
    if (frame)
        for (ShapeByFrame* record : frame->CurrentShapes())
            if (record)
                record->MarkHolderWithSelectedPoints();
    ForEachKeyFrame(m_KeyFrames, frame, [](CVKeyFrame& f) { f.DeselectOutlinePoints(); });
}

void CZevMovie::MarkSelectedPoints()
{
    ClearVertexMarks(m_ShapeParents);
    ForEachCurrentRecord(*this, [](ShapeByFrame& r) { r.MarkSelectedPointParents(); });
}

void CZevMovie::MarkSelectedControlPoints()
{
    ClearVertexMarks(m_ShapeParents);
    ForEachCurrentRecord(*this, [](ShapeByFrame& r) { r.MarkSelectedControlParents(); });
}

void CZevMovie::MarkNotifiedPoints()
{
    ClearVertexMarks(m_ShapeParents);
    ForEachCurrentRecord(*this, [](ShapeByFrame& r) { r.MarkNotifiedPointParents(); });
}

void CZevMovie::MarkSelectedBonePoints()
{
    ClearVertexMarks(m_BonesParents);
    ForEachCurrentRecord(*this, [](ShapeByFrame& r) { r.MarkSelectedBonePointParents(); });
}

// The selection has to be recorded in marks first, because the deselection covers the current key
// frame too and would otherwise lose it.
void CZevMovie::KeepPointSelectionInCurrentFrame()
{
    MarkSelectedPoints();
    DeselectAllPointsAgain();
    ForEachCurrentRecord(*this, [](ShapeByFrame& r) { r.SelectMarkedPoints(); });
    // This wipes the marks just used for selecting, so it must follow SelectMarkedPoints; the
    // second round then carries the notified points in the same way.
    MarkNotifiedPoints();
    NotifyAllPoints();
    ForEachCurrentRecord(*this, [](ShapeByFrame& r) { r.NotifyMarkedPoints(); });
}

void CZevMovie::KeepBonePointSelectionInCurrentFrame()
{
    // These marks sit on m_BonesParents, not m_ShapeParents, so this does not disturb marks left
    // on the shape definitions.
    MarkSelectedBonePoints();
    DeselectAllBonePoints();
    ForEachCurrentRecord(*this, [](ShapeByFrame& r) { r.UpdateMarkedBonePoints(); });
}

void CZevMovie::TrimGlyphHolderHistories()
{
    ForEachGlyphHolder(*this, [](CGlyphHolderUpkeep& h) { h.DeleteOtherStates(); });
}

// Returns 1 once the three lists are done. A negative use count is reported and stops the walk
// with 0; vertex definitions removed before that stay removed.
int CZevMovie::PurgeUnusedVertexParents()
{
    // Old undo states may be the last users of a vertex definition.
    ForEachKeyFrame(m_KeyFrames, nullptr, [](CVKeyFrame& f) { f.DeleteOtherModifiedFrames(); });
    TrimGlyphHolderHistories();
    for (auto* list : {&m_ShapeParents, &m_BonesParents, &m_SymbolGlyphParents})
        for (int i = 0; i < list->GetSize(); ++i) {
            CShapeParent* definition = list->GetAt(i);
            if (!definition)
                continue;
            // Runs from the last index down so that a removal moves only entries already visited:
            // taking out 1 of 0 to 2 shifts the old 2, and 0 is still next.
            for (int v = definition->GetVertexParentCount(); v-- > 0;) {
                const int uses = definition->GetVertexParentUseCount(v);
                if (uses < 0) {
                    common::Tell(ModelString(IDS_NEGATIVE_VERTEX_PARENT_COUNT));
                    return 0;
                }
                if (uses == 0)
                    definition->RemoveVertexParentAt(v);
            }
        }
    return 1;
}

void CZevMovie::RelinkActions()
{
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i) {
        CVKeyFrame* frame = m_KeyFrames.GetAt(i);
        if (!frame)
            continue;
        for (int a = 0; a < frame->GetActionList().GetSize(); ++a)
            if (auto* action = dynamic_cast<CActionRelink*>(frame->GetActionList().RawAt(a)))
                action->Relink(*this);
    }
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (CShapeParent* definition = m_ShapeParents.GetAt(i))
            definition->RelinkActions(*this);
}

// Puts b at a's level and moves a and those between up by one. With a at 2 and b at 5, levels 2, 3
// and 4 become 3, 4 and 5, and b gets 2.
void CZevMovie::MoveShapeLevel(CShapeParent* a, CShapeParent* b)
{
    // Only a move down to a lower level keeps the levels distinct.
    if (!a || !b || a->m_Level >= b->m_Level)
        return;
    const int from = a->m_Level;
    const int to = b->m_Level;
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i) {
        CShapeParent* definition = m_ShapeParents.GetAt(i);
        if (definition && definition->m_Level >= from && definition->m_Level < to)
            ++definition->m_Level;
    }
    // Set after the loop, which leaves b alone because its level equals to; set earlier, b would
    // fall in the range and be raised as well.
    b->m_Level = from;
}
