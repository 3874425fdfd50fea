/*
 * Holds one key frame of the movie: its shape records, name, tween count, sounds and actions. The
 * records sit in modification states, and Shapes() leads to the list of the current one, making
 * the first state when there is none. Lookups by definition go through FindByShape, and the public
 * ways of adding a record use such a lookup to refuse a definition the frame already shows. Most
 * methods that change the list end in MarkChanged. Lists may hold null entries, so loops test for
 * them. m_OwnsContents decides whether the destructor takes records and actions along or leaves
 * them to another holder.
 */
#include "model/movie/VKeyFrame.h"

#include <algorithm>
#include <cctype>

#include "common/Notices.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/action/Action.h"
#include "model/ModelStrings.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/sound/SwfSound.h"

CVKeyFrame::CVKeyFrame() : m_TweenUnit(GetDocumentHost().GetDefaultTweenUnit()) {}

CVKeyFrame::~CVKeyFrame()
{
    // The states are deleted in both cases. A frame that has given up its contents tells them
    // first that the records are not theirs, since after DeleteAll it would be too late; this also
    // reaches states added after DetachContents.
    if (!m_OwnsContents)
        for (int i = 0; i < m_ModifiedFrames.GetSize(); ++i)
            if (CModifiedFrame* state = m_ModifiedFrames.GetAt(i))
                state->m_OwnsShapes = 0;
    m_ModifiedFrames.DeleteAll();
    if (!m_Extras)
        return;
    if (m_OwnsContents) {
        m_Extras->m_Actions.DeleteAll();
    } else {
        m_Extras->m_Actions.RemoveAll();
        // Lend has to come before the RemoveAll below, so that a frame without ownership gives
        // back no uses.
        m_Extras->m_Sounds.Lend();
    }
    // The sounds belong to the movie's list; an owning frame gives back its uses.
    m_Extras->m_Sounds.RemoveAll();
}

int CVKeyFrame::GetGroupDepth() const
{
    // A frame outside every group has depth 0. The limit ends the walk should the groups ever form
    // a ring.
    int depth = 0;
    for (const CVKeyFrame* group = GetGroup(); group && depth < 100000; group = group->GetGroup())
        ++depth;
    return depth;
}

CVKeyFrame* CVKeyFrame::Select()
{
    m_Selected = 1;
    return this;
}

CVKeyFrame* CVKeyFrame::Deselect()
{
    m_Selected = 0;
    return this;
}

// The reference leads into the current state, so what a caller changes is changed there at once.
// Init deletes the states: keep no reference across it.
CTypedPtrArray<ShapeByFrame>& CVKeyFrame::Shapes()
{
    if (!m_CurrentModifiedFrame)
        Init();
    if (!m_CurrentModifiedFrame) {
        // A frame group has no state; whatever is put here is dropped.
        static thread_local CTypedPtrArray<ShapeByFrame> none;
        // Emptied on every call, so records one caller dropped here are not seen by the next.
        none.RemoveAll();
        return none;
    }
    return m_CurrentModifiedFrame->m_Shapes;
}

const CTypedPtrArray<ShapeByFrame> CVKeyFrame::s_NoShapes;

// A copy, so the list may change while a caller walks it. Null entries are kept, which makes an
// index into the copy valid for the list too.
std::vector<ShapeByFrame*> CVKeyFrame::CurrentShapes() const
{
    const auto& list = Shapes();
    std::vector<ShapeByFrame*> out;
    out.reserve(static_cast<size_t>(list.GetSize()));
    for (int i = 0; i < list.GetSize(); ++i)
        out.push_back(list.GetAt(i));
    return out;
}

ShapeByFrame* CVKeyFrame::GetShapeAt(int index) const
{
    return Shapes().GetAt(index);
}

// A null definition counts as unique: records without one can be added in any number.
bool CVKeyFrame::IsShapeParentUnique(const CShapeParent* definition) const
{
    return !definition || !FindShapeByDefinition(definition);
}

bool CVKeyFrame::SnapshotButtonPositions()
{
    bool any = false;
    // No early exit: every record has to remember its position, not just the first that answers
    // true.
    for (ShapeByFrame* record : CurrentShapes())
        if (record && record->RememberButtonPosition())
            any = true;
    return any;
}

bool CVKeyFrame::RemoveActionAt(int index)
{
    if (!GetActionList().IsValidIndex(index))
        return false;
    CObject* action = Actions().RawAt(index);
    Actions().RemoveAt(index);
    delete action;
    return true;
}

// The record is taken out but not deleted; it stays with the caller. Only the list itself is
// searched, not the members of groups.
void CVKeyFrame::RemoveShape(ShapeByFrame* record)
{
    auto& list = Shapes();
    int index = list.Find(record);
    if (index >= 0)
        list.RemoveAt(index);
    MarkChanged();
}

namespace {

// Gives the place of the list entry, whichever record FindByShape found through it. Two
// definitions found through one entry therefore share an index, and are neither below nor above
// each other.
int IndexOfDefinition(const std::vector<ShapeByFrame*>& records, const CShapeParent* definition)
{
    for (size_t i = 0; i < records.size(); ++i)
        if (records[i] && records[i]->FindByShape(definition))
            return static_cast<int>(i);
    return -1;
}

}  // namespace

// The question is about b, not a: with a at index 3 and b at index 1 the answer is true. If either
// is missing, both this and IsAbove are false, so one is not the opposite of the other.
bool CVKeyFrame::IsBelow(const CShapeParent* a, const CShapeParent* b) const
{
    auto records = CurrentShapes();
    int ia = IndexOfDefinition(records, a);
    int ib = IndexOfDefinition(records, b);
    return ia >= 0 && ib >= 0 && ib < ia;
}

bool CVKeyFrame::IsAbove(const CShapeParent* a, const CShapeParent* b) const
{
    auto records = CurrentShapes();
    int ia = IndexOfDefinition(records, a);
    int ib = IndexOfDefinition(records, b);
    return ia >= 0 && ib >= 0 && ib > ia;
}

bool CVKeyFrame::UsesDefinition(const CShapeParent* definition) const
{
    return IndexOfDefinition(CurrentShapes(), definition) >= 0;
}

// Returns the record that was taken out, undeleted, for the caller to keep or delete. A null
// replacement just removes. Null comes back when nothing matched, but a replacement given has then
// still been put into the list.
ShapeByFrame* CVKeyFrame::ReplaceShapeOfDefinition(const CShapeParent* definition, ShapeByFrame* replacement)
{
    auto& list = Shapes();
    for (int i = 0; i < list.GetSize(); ++i) {
        ShapeByFrame* record = list.GetAt(i);
        if (!record)
            continue;
        if (record->GetShape() == definition) {
            if (replacement)
                SetShapeAt(replacement, i);
            else
                RemoveShape(record);
            return record;
        }
        if (ShapeByFrame* inner = record->ReplaceChild(const_cast<CShapeParent*>(definition), replacement)) {
            // The child leaves the group: no bone follows it any more.
            UnbindBone(inner);
            return inner;
        }
    }
    if (replacement) {
        // The place follows the level of the definition asked for, not the replacement's. With
        // records of levels 1, 3 and 5 and a definition of level 3 the new record goes to index 2,
        // after its equals; without a definition, before the first level above -1.
        int level = definition ? definition->m_Level : -1;
        for (int i = 0; i < list.GetSize(); ++i) {
            ShapeByFrame* record = list.GetAt(i);
            if (record && record->GetLevel() > level) {
                list.InsertAt(i, replacement);
                MarkChanged();
                return nullptr;
            }
        }
        list.Add(replacement);
        MarkChanged();
    }
    return nullptr;
}

// Matches by the record's own definition and, unlike ReplaceShapeOfDefinition, deletes the old
// record. The new one must not be in the frame already, or it would be found as its own
// predecessor and deleted. On false it still belongs to the caller.
bool CVKeyFrame::ReplaceShape(ShapeByFrame* record)
{
    if (!record)
        return false;
    auto& list = Shapes();
    for (int i = 0; i < list.GetSize(); ++i) {
        ShapeByFrame* old = list.GetAt(i);
        if (!old)
            continue;
        if (ShapeByFrame* inner = old->ReplaceChild(record->GetShape(), record)) {
            delete inner;
            MarkChanged();
            return true;
        }
        if (old->GetShape() == record->GetShape()) {
            list.SetAt(i, record);
            delete old;
            MarkChanged();
            return true;
        }
    }
    return false;
}

bool CVKeyFrame::HasSingleSelection() const
{
    int count = 0;
    for (ShapeByFrame* record : CurrentShapes())
        if (record && record->IsSelected() && record->IsEditable())
            ++count;
    return count == 1;
}

bool CVKeyFrame::AddShapeAsStep(ShapeByFrame* record)
{
    // Begun before the record is added, so Shapes() is asked only afterwards. The step stays begun
    // even if AddShape then refuses the record.
    BeginModification(0, ModelString(IDS_DRAW_STEP), 0);
    return AddShape(record);
}

// On false the record was not taken and remains the caller's.
bool CVKeyFrame::AddShape(ShapeByFrame* record)
{
    if (!record)
        return false;
    if (!IsShapeParentUnique(record->GetShape())) {
        common::Tell(ModelString(IDS_PARENT_NOT_UNIQUE));
        return false;
    }
    AddCheckedShape(record);
    return true;
}

// Makes no test of its own: the caller must know that the record is not null and its definition
// not yet shown.
void CVKeyFrame::AddCheckedShape(ShapeByFrame* record)
{
    Shapes().AddToFirstGap(record);
    MarkChanged();
}

bool CVKeyFrame::InsertShapeAt(ShapeByFrame* record, int index)
{
    if (index == -1)
        return AddShape(record);
    if (!record)
        return false;
    if (!IsShapeParentUnique(record->GetShape())) {
        common::Tell(ModelString(IDS_PARENT_NOT_UNIQUE));
        return false;
    }
    auto& list = Shapes();
    // In a list of four, index 9 becomes 4, the end, and -5 becomes 0. Only -1 is special, handled
    // above.
    list.InsertAt(std::clamp(index, 0, list.GetSize()), record);
    MarkChanged();
    return true;
}

int CVKeyFrame::GetTweens() const
{
    return m_Tweens == -1 ? GetDocumentHost().GetDefaultTweens() : m_Tweens;
}

int CVKeyFrame::NextSerialNumber()
{
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    return movie ? movie->NewObjectId() : 0;
}

// Leaves one empty state that is both current and newest; the earlier ones are gone, so both
// pointers must be set anew.
void CVKeyFrame::Init()
{
    m_ModifiedFrames.DeleteAll();
    auto* state = new CModifiedFrame(0, CModifiedFrame::InitialLabel(), 0);
    m_ModifiedFrames.Add(state);
    m_CurrentModifiedFrame = m_NewestModifiedFrame = state;
}

void CVKeyFrame::GetNumberLabel(std::string& out, int index, bool withPrefix)
{
    if (!m_Name.empty()) {
        out = m_Name;
        return;
    }
    // Written afresh on every call for an unnamed frame, whereas GetDisplayName keeps a label once
    // it is there.
    m_Label = std::to_string(index);
    out = withPrefix ? ModelString(IDS_KEY_FRAME_PREFIX) + m_Label.str() : m_Label.str();
}

void CVKeyFrame::GetDisplayName(std::string& out, int index, bool withPrefix, bool shortPrefix)
{
    // An existing label wins over the index: one that reads 7 is still shown as 7 when the frame
    // is asked for with index 9. Only a label made of digits takes a prefix; other text is shown
    // as it is.
    if (!m_Label.empty()) {
        if (!m_Name.empty()) {
            out = m_Name;
            return;
        }
        bool digits = std::all_of(m_Label.begin(), m_Label.end(), [](char c) { return c >= '0' && c <= '9'; });
        if (digits && withPrefix)
            out = ModelString(shortPrefix ? IDS_FRAME_PREFIX : IDS_KEY_FRAME_PREFIX) + m_Label.str();
        else
            out = m_Label;
        return;
    }
    if (m_Name.empty()) {
        m_Label = std::to_string(index);
        out = withPrefix ? ModelString(IDS_KEY_FRAME_PREFIX) + m_Label.str() : m_Label.str();
        return;
    }
    out = m_Name;
}

void CVKeyFrame::SetTweens(int count)
{
    // A count equal to the default is stored as -1 and so follows the default later. With a
    // default of 10, setting 10 stores -1, and GetTweens gives 5 once the default is 5; a count of
    // 8 stays 8.
    m_Tweens = count == GetDocumentHost().GetDefaultTweens() ? -1 : count;
}

void CVKeyFrame::SelectOnly(ShapeByFrame* record)
{
    for (ShapeByFrame* r : CurrentShapes())
        if (r)
            r->Deselect();
    CMainFrameState& main = GetMainFrameState();
    // With null the call only deselects, and the editing modes stay as they were.
    if (record) {
        main.m_PointEditMode = 0;
        main.m_SelectionScope = 0;
        main.m_SelectionKind = 0;
        record->Select();
    }
    main.m_SelectionChanged = 1;
}

void CVKeyFrame::InsertShapeByLevel(ShapeByFrame* record)
{
    auto& list = Shapes();
    if (list.IsEmpty()) {
        AddShape(record);
        return;
    }
    int level = record->GetLevel();
    // Searched from the end for the last lower level, so the record goes before its equals: level
    // 3 among 1, 3, 3, 5 lands at index 1. No check for a repeated definition is made here, and
    // the record must not be null.
    for (int i = list.GetSize(); i-- > 0;) {
        ShapeByFrame* other = list.GetAt(i);
        if (other && other->GetLevel() < level) {
            list.InsertAt(i + 1, record);
            MarkChanged();
            return;
        }
    }
    list.InsertAt(0, record);
    MarkChanged();
}

// The entry overwritten is not deleted; the caller must have hold of it.
void CVKeyFrame::SetShapeAt(ShapeByFrame* record, int index)
{
    Shapes().SetAt(index, record);
    MarkChanged();
}

void CVKeyFrame::MoveSelectionBy(float dx, float dy)
{
    ForEachTwin([&](ShapeByFrame& record, const ShapeByFrame& twin) { record.MoveRelativeTo(this, twin, dx, dy); });
}

void CVKeyFrame::MoveSelectionByScaled(float dx, float dy, float zoom)
{
    // A distance of 10 at zoom 2 moves the records by 5. The zoom must not be 0.
    MoveSelectionBy(dx / zoom, dy / zoom);
}

namespace {

// A group's members carry their own marks: a member picked inside a group
// would otherwise stay selected after the group let go.
void DeselectRecord(ShapeByFrame& record, int alsoDefinitions)
{
    // Asked before the record's own mark is cleared below, as the answer depends on it.
    if (alsoDefinitions && record.IsSelected() && record.GetShape())
        record.GetShape()->m_SelectedInAllFrames = 0;
    record.m_Selected = 0;
    for (int i = 0; i < record.GetChildCount(); ++i)
        if (ShapeByFrame* member = record.GetChildAt(i))
            DeselectRecord(*member, alsoDefinitions);
}

}  // namespace

void CVKeyFrame::DeselectAll(int alsoDefinitions)
{
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            DeselectRecord(*record, alsoDefinitions);
}

// Clears the list entries alone; members inside groups keep their marks, unlike in DeselectAll.
void CVKeyFrame::DeselectShapes()
{
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->m_Selected = 0;
}

// Empties the current state's list without deleting the records, so the caller must hold them
// already.
void CVKeyFrame::DetachAllShapes()
{
    Shapes().RemoveAll();
}

// Copies the current state only: the clone starts with a single state and none of the earlier
// steps. Records and actions are cloned, while the sounds are the same objects. Null entries are
// skipped, so indexes can differ from the source.
CVKeyFrame* CVKeyFrame::Clone(bool withActions) const
{
    auto* copy = new CVKeyFrame;
    copy->Init();
    CopyTreeItemTo(*copy);
    copy->m_Name = m_Name;
    // Copied raw, not through GetTweens, so a -1 goes on following the document's default.
    copy->m_Tweens = m_Tweens;
    copy->m_TweenUnit = m_TweenUnit;
    copy->SetGroup(GetGroup());
    copy->SetSoundLoops(GetSoundLoops());
    copy->SetSoundStream(GetSoundStream());
    copy->MarkChanged();
    for (int i = 0; i < Sounds().GetSize(); ++i)
        if (CSwfSound* sound = Sounds().GetAt(i))
            copy->AddSound(sound);
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            if (ShapeByFrame* clone = record->Clone())
                copy->Shapes().Add(clone);
    for (int i = 0; withActions && i < Actions().GetSize(); ++i)
        if (CAction* action = static_cast<const CAction*>(Actions().RawAt(i))->Clone())
            copy->Actions().AddRaw(static_cast<CObject*>(action));
    return copy;
}

void CVKeyFrame::DetachContents()
{
    m_OwnsContents = 0;
    if (m_Extras)
        m_Extras->m_Sounds.Lend();
    for (int i = 0; i < m_ModifiedFrames.GetSize(); ++i)
        if (CModifiedFrame* state = m_ModifiedFrames.GetAt(i))
            state->m_OwnsShapes = 0;
}

// Adds to the count without resetting it, so one variable can total several frames; the caller
// sets it to 0 first.
void CVKeyFrame::CountSelectedShapes(int& count) const
{
    for (ShapeByFrame* record : CurrentShapes())
        if (record && record->IsSelected() && record->IsEditable())
            ++count;
}

namespace {

// Calls `add` with the definition of every record of the list and of every
// group's members. Only groups have members, so no record is asked what it
// is; a stack holds the members of nested groups.
template <class Add>
void VisitShownDefinitions(const CTypedPtrArray<ShapeByFrame>& list, Add&& add)
{
    // Members come before those of nested groups: a group G of A, a group H holding C, and B gives
    // G, A, H, B, C. Definitions are passed on untested, so add must cope with null.
    std::vector<const ShapeByFrame*> open;
    for (int i = 0; i < list.GetSize(); ++i) {
        const ShapeByFrame* top = list.GetAt(i);
        if (!top)
            continue;
        add(top->GetShape());
        if (top->GetChildCount() == 0)
            continue;
        open.push_back(top);
        while (!open.empty()) {
            const ShapeByFrame* group = open.back();
            open.pop_back();
            for (int k = 0; k < group->GetChildCount(); ++k)
                if (const ShapeByFrame* member = group->GetChildAt(k)) {
                    add(member->GetShape());
                    if (member->GetChildCount() > 0)
                        open.push_back(member);
                }
        }
    }
}

}  // namespace

// Neither form clears its container, so several frames can be gathered into one. The set drops
// repeats; the vector below keeps them.
void CVKeyFrame::GatherShownDefinitions(std::unordered_set<const CShapeParent*>& shown) const
{
    VisitShownDefinitions(Shapes(), [&](const CShapeParent* d) { shown.insert(d); });
}

void CVKeyFrame::GatherShownDefinitions(std::vector<const CShapeParent*>& shown) const
{
    VisitShownDefinitions(Shapes(), [&](const CShapeParent* d) { shown.push_back(d); });
}

// The first match in list order wins. What comes back is the record FindByShape names, which need
// not be the list entry itself.
ShapeByFrame* CVKeyFrame::FindShapeByDefinition(const CShapeParent* definition) const
{
    // Asked for every object of every frame an export writes: no copy.
    const auto& list = Shapes();
    for (int i = 0; i < list.GetSize(); ++i)
        if (ShapeByFrame* record = list.GetAt(i))
            if (ShapeByFrame* found = record->FindByShape(definition))
                return found;
    return nullptr;
}
