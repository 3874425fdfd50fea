/*
 * Carries editing and drawing operations through a tree of shape groups: an operation on a group
 * is passed to its children, nested groups repeat it on theirs, and the group's own record is then
 * handled from its definition, m_Shape. Selection moves between records and definitions through
 * the m_SelectedInAllFrames mark, which some methods set and others read. Operations that drop or
 * convert children share two helpers that walk from the top index down and unbind a child from the
 * current key frame before deleting it. An int answer of 1 from the removing methods tells the
 * enclosing group that the nested group can go too.
 */
#include <algorithm>

#include "common/Notices.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/effect/Effect.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/EffectMarker.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "render/surface/DibSurface.h"

namespace {

const CEffect* EffectAt(const CTypedPtrArray<CEffect>& list, int index)
{
    // The cast gives null for an empty slot or an object of another class, so callers test the
    // result before using it.
    return dynamic_cast<const CEffect*>(list.RawAt(index));
}

// Visits children from index 0 upward and skips empty slots. The count is read again on each pass,
// but a visitor must not remove children: the next one would slide into the current index and be
// missed.
template <class Visit>
void ForEachChild(const CShapeGroup& group, Visit&& visit)
{
    for (int i = 0; i < group.GetChildCount(); ++i)
        if (ShapeByFrame* child = group.GetChildAt(i))
            visit(*child);
}

}  // namespace

// ---- Drawing with the group's own effects ----

void CShapeGroup::DrawWithMask(const ShapeDrawRequest& request)
{
    // A field still holding this value has not been decided by the caller. Only such fields are
    // filled in below, so a value set by an outer group is kept by the groups nested in it.
    constexpr float unset = ShapeDrawRequest::kUnsetFloat;
    ShapeDrawRequest r = request;
    const CShapeParent* d = m_Shape;
    // Without a definition there are no effects, marker or bones to consult, so the children draw
    // with the request as it came.
    if (!d) {
        ForEachChild(*this, [&](ShapeByFrame& c) { c.DrawWithMask(r); });
        return;
    }
    const int frame = m_EffectFrame;
    const int intervals = d->m_AppearanceCount;
    bool transformed = false;
    if (r.effectScale == unset) {
        // Starts at 1 so that the absence of zoom effects leaves effectScale unset instead of
        // fixing it at a neutral value, and a nested group may still fill it in.
        float size = 1.0f;
        for (int i = 0; i < d->m_Transitions.GetSize(); ++i)
            if (const CEffect* e = EffectAt(d->m_Transitions, i))
                e->ApplyZoom(0, frame, intervals, 0, size);
        if (size != 1.0f) {
            r.effectScale = size;
            transformed = true;
        }
    }
    // Spin and rotate effects build separate factors per axis. Their product goes into the scale,
    // so a spin of 0.5 and a rotation of 0.5 give 0.25, but only the spin factor is used again for
    // the angles.
    float spinX = 1.0f, spinY = 1.0f, rotateX = 1.0f, rotateY = 1.0f;
    for (int i = 0; i < d->m_SpinRotateEffects.GetSize(); ++i) {
        const CEffect* e = EffectAt(d->m_SpinRotateEffects, i);
        if (!e)
            continue;
        e->ApplyScaleX(0, frame, intervals, 0, e->IsSpin() ? spinX : rotateX);
        e->ApplyScaleY(0, frame, intervals, 0, e->IsSpin() ? spinY : rotateY);
    }
    if (r.effectScaleX == unset && spinX * rotateX != 1.0f) {
        r.effectScaleX = spinX * rotateX;
        transformed = true;
    }
    if (r.effectScaleY == unset && spinY * rotateY != 1.0f) {
        r.effectScaleY = spinY * rotateY;
        transformed = true;
    }
    // Sums the contributions of all spin and rotate effects into one angle field, then multiplies
    // by that axis's spin factor: a sum of 0.6 with a spin of 0.5 stores 0.3. The field stays
    // unset if no effect reports turning, even though the sum is then 0.
    auto angle = [&](float& value, float spin, bool first) {
        if (value != unset)
            return;
        float sum = 0.0f;
        bool turning = false;
        for (int i = 0; i < d->m_SpinRotateEffects.GetSize(); ++i)
            if (const CEffect* e = EffectAt(d->m_SpinRotateEffects, i))
                turning = (first ? e->GetRotationSine(frame, 0, intervals, 0, sum) : e->GetRotationNegSine(frame, 0, intervals, 0, sum))
                    || turning;
        if (turning) {
            value = sum * spin;
            transformed = true;
        }
    };
    angle(r.effectRotation1, spinX, true);
    angle(r.effectRotation2, spinY, false);
    if (transformed) {
        // The children turn and scale about the group's centre.
        CRect box;
        // Measured at origin zero and zoom 1, so the centre does not depend on where or how large
        // the request draws. A box from 10 to 50 across gives 30.
        GetBoundingRect(box, CPoint{}, 1.0f);
        r.effectCenterX = (box.left + box.right) / 2;
        r.effectCenterY = (box.top + box.bottom) / 2;
    }
    ForEachChild(*this, [&](ShapeByFrame& c) { c.DrawWithMask(r); });

    // The outline is drawn after the children so that they do not cover it. Its width follows the
    // zoom and is cut to a whole number: 1.5 gives 6.
    if (r.surface && !r.maskPass && !r.noMarkers) {
        if (const uint32_t marker = EffectMarkerColor(*d)) {
            CRect box;
            GetBoundingRect(box, CPoint{r.origin.x, r.origin.y}, r.zoom);
            DrawRectOutline(*r.surface, box, static_cast<int>(4.0f * r.zoom), marker);
        }
    }
    if (const CSkeleton* skeleton = GetSkeleton()) {
        ShapeDrawRequest bones = r;
        // Bones get neutral values, not unset ones, so the group's zoom and rotation do not reach
        // them and the fields count as already decided.
        bones.effectScale = bones.effectScaleX = bones.effectScaleY = 1.0f;
        bones.effectRotation1 = bones.effectRotation2 = 0.0f;
        for (int i = 0; i < skeleton->GetBoneCount(); ++i)
            if (ShapeByFrame* bone = skeleton->GetBoneAt(i))
                bone->Draw(bones);
    }
}

// ---- Buttons ----

int CShapeGroup::ToggleButton()
{
    // When the group is not selected as a whole, each child handles the toggle itself. The result
    // is the answer of the last child visited, or 0 if there is none.
    if (!IsSelectedAsWhole()) {
        int answer = 0;
        ForEachChild(*this, [&](ShapeByFrame& c) { answer = c.ToggleButton(); });
        return answer;
    }
    // Refused before anything is changed, so a 0 from here leaves the group and its children as
    // they were.
    if (GetMainFrameState().m_EditingButtonState) {
        common::Tell(ModelString(IDS_BUTTON_IN_BUTTON_STATE));
        return 0;
    }
    SetLegacyButton(1);
    m_Shape->DeleteMotionScriptEffectsIfAny();
    m_Shape->Delete3dEffectsIfAny();
    // A button holds no buttons.
    ForEachChild(*this, [](ShapeByFrame& c) {
        c.SetLegacyButton(0);
        if (CShapeParent* childDefinition = c.GetShape()) {
            childDefinition->DeleteMotionScriptEffectsIfAny();
            childDefinition->Delete3dEffectsIfAny();
        }
    });
    return 1;
}

// ---- Definitions for the copy buffer ----

void CShapeGroup::AddToWriteList()
{
    ForEachChild(*this, [](ShapeByFrame& c) { c.AddToWriteList(); });
    ShapeByFrame::AddToWriteList();
}

// Children go first here as well, so whatever they add comes ahead of the group's own entry.
void CShapeGroup::AddToWriteListOnce()
{
    ForEachChild(*this, [](ShapeByFrame& c) { c.AddToWriteListOnce(); });
    ShapeByFrame::AddToWriteListOnce();
}

// ---- Children first, then the group ----

void CShapeGroup::SelectToFirstFrame()
{
    ForEachChild(*this, [](ShapeByFrame& c) { c.SelectToFirstFrame(); });
    ShapeByFrame::SelectToFirstFrame();
}

void CShapeGroup::SelectToLastFrame()
{
    ForEachChild(*this, [](ShapeByFrame& c) { c.SelectToLastFrame(); });
    ShapeByFrame::SelectToLastFrame();
}

// The children's return values are dropped; the caller gets only the result for the group's own
// record.
ShapeByFrame* CShapeGroup::HideIfSelected()
{
    ForEachChild(*this, [](ShapeByFrame& c) { c.HideIfSelected(); });
    return ShapeByFrame::HideIfSelected();
}

void CShapeGroup::CollectSelectedDefinition(int& count)
{
    ForEachChild(*this, [&](ShapeByFrame& c) { c.CollectSelectedDefinition(count); });
    // Children have been collected by now whether or not the group is selected; this test holds
    // back only the group's own definition.
    if (!IsSelected() || !m_Shape)
        return;
    // A group collected stands for every frame.
    ShapeByFrame::CollectSelectedDefinition(count);
    m_Shape->m_SelectedInAllFrames = 1;
}

// The caller passes a starting level, which can only go down in the group's own step: with 9
// coming in, a marked group on level 4 leaves 4, and an unmarked one leaves 9.
void CShapeGroup::LowestMarkedLevel(int& level) const
{
    ForEachChild(*this, [&](ShapeByFrame& c) { c.LowestMarkedLevel(level); });
    if (m_Shape && m_Shape->m_SelectedInAllFrames && GetLevel() < level)
        level = GetLevel();
}

int* CShapeGroup::GetLevelValue(int* out) const
{
    // Children write to the same place first, so the group's own level has the last word whenever
    // it has a definition.
    ForEachChild(*this, [&](ShapeByFrame& c) { c.GetLevelValue(out); });
    if (out && m_Shape)
        *out = m_Shape->m_Level;
    return out;
}

void CShapeGroup::ToggleLock()
{
    if (!IsSelected() || !m_Shape)
        return;
    m_Shape->m_Locked = !m_Shape->m_Locked;
    const int locked = m_Shape->m_Locked;
    // Children receive the group's new value instead of being toggled one by one, which would turn
    // a mixed set into the opposite mix.
    ForEachChild(*this, [&](ShapeByFrame& c) { c.SetLock(locked); });
}

CShapeParent* CShapeGroup::SetDefinitionMark()
{
    ForEachChild(*this, [](ShapeByFrame& c) { c.SetDefinitionMark(); });
    return ShapeByFrame::SetDefinitionMark();
}

// Searches depth first and replaces the first match only. The old child is returned and not
// deleted, so the caller must dispose of it; null means that nothing matched and the replacement
// was not taken.
ShapeByFrame* CShapeGroup::ReplaceChild(CShapeParent* definition, ShapeByFrame* replacement)
{
    for (int i = 0; i < m_Children.GetSize(); ++i) {
        ShapeByFrame* child = m_Children.GetAt(i);
        if (!child)
            continue;
        // A nested group that uses the definition itself is replaced whole further down; any other
        // group is only searched inside.
        if (child->IsGroup() && child->GetShape() != definition) {
            if (ShapeByFrame* replaced = child->ReplaceChild(definition, replacement))
                return replaced;
            continue;
        }
        if (child->GetShape() != definition)
            continue;
        // Overwriting the slot keeps the stacking position. A null replacement leaves an empty
        // slot, which is why the loops over children test for null.
        m_Children.SetAt(i, replacement);
        if (replacement)
            replacement->SetGroupParent(m_Shape);
        // Other records in the current key frame may still be bound to the old child, so they let
        // go of it before the caller gets the chance to delete it.
        if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
            if (CVKeyFrame* frame = movie->GetCurrentKeyFrame())
                for (ShapeByFrame* record : frame->CurrentShapes())
                    if (record)
                        record->RemoveOwnBindingsOf(child);
        return child;
    }
    return nullptr;
}

// ---- Selection upkeep: the children, then the group ----

CShapeParent* CShapeGroup::MarkDefinitionIfSelected()
{
    ForEachChild(*this, [](ShapeByFrame& c) { c.MarkDefinitionIfSelected(); });
    if (!IsSelected() || !m_Shape)
        return nullptr;
    m_Shape->m_SelectedInAllFrames = 1;
    return m_Shape;
}

// Turns the mark left by MarkDefinitionIfSelected or CollectSelectedDefinition back into a
// selected record. The mark is read here and not cleared.
void CShapeGroup::SelectMarkedShape()
{
    ForEachChild(*this, [](ShapeByFrame& c) { c.SelectMarkedShape(); });
    if (m_Shape && m_Shape->m_SelectedInAllFrames)
        m_Selected = 1;
}

void CShapeGroup::PropagateSelection(CMainFrameState& mainFrame)
{
    ForEachChild(*this, [&](ShapeByFrame& c) { c.PropagateSelection(mainFrame); });
    ShapeByFrame::PropagateSelection(mainFrame);
}

void CShapeGroup::HideDefinition(const CShapeParent* definition)
{
    ForEachChild(*this, [&](ShapeByFrame& c) { c.HideDefinition(definition); });
    ShapeByFrame::HideDefinition(definition);
}

void CShapeGroup::ShowDefinition()
{
    ForEachChild(*this, [](ShapeByFrame& c) { c.ShowDefinition(); });
    ShapeByFrame::ShowDefinition();
}

void CShapeGroup::DeselectWithBones(int keep)
{
    ForEachChild(*this, [&](ShapeByFrame& c) { c.DeselectWithBones(keep); });
    ShapeByFrame::DeselectWithBones(keep);
}

// The group writes before its children here, so in the output its own trace stands ahead of
// theirs.
void CShapeGroup::TraceShapeUse(std::ostream& out, int frame, const CShapeParent* definition, int buffer) const
{
    ShapeByFrame::TraceShapeUse(out, frame, definition, buffer);
    ForEachChild(*this, [&](ShapeByFrame& c) { c.TraceShapeUse(out, frame, definition, buffer); });
}

// ---- Children that go or change kind ----

namespace {

// The current key frame forgets the bindings of a child about to go.
void UnbindInCurrentFrame(const ShapeByFrame* child)
{
    if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
        if (CVKeyFrame* frame = movie->GetCurrentKeyFrame())
            frame->UnbindBone(child);
}

// Topmost first, each child that `doomed` answers for goes.
template <class Doomed>
int RemoveChildrenIf(CShapeGroup& group, Doomed&& doomed)
{
    // Going down keeps the indices valid: removing index 1 of three shifts only index 2, which has
    // already been visited.
    for (int i = group.GetChildCount(); i-- > 0;) {
        ShapeByFrame* child = group.GetChildAt(i);
        // The predicate runs while the child is still in the group. For a nested group it first
        // removes that group's own children, and its answer then decides whether the emptied group
        // goes as well.
        if (!child || !doomed(*child))
            continue;
        UnbindInCurrentFrame(child);
        group.RemoveChild(child);
        delete child;
    }
    // Answers 1 when no children are left, including when there were none to begin with. The group
    // does not delete itself; that falls to whoever asked.
    return group.GetChildCount() == 0 ? 1 : 0;
}

// Topmost first, each child that `convert` gives a new record for is
// replaced by it.
template <class Convert>
void ReplaceConvertedChildren(CShapeGroup& group, Convert&& convert)
{
    for (int i = group.GetChildCount(); i-- > 0;) {
        ShapeByFrame* child = group.GetChildAt(i);
        ShapeByFrame* replacement = child ? convert(*child) : nullptr;
        if (!replacement)
            continue;
        // The replacement takes index i and pushes the old child to i + 1. Removing the old child
        // then restores the count, and the lower indices still to be visited never move.
        group.InsertChildAt(replacement, i);
        replacement->SetGroupParent(group.GetShape());
        // The new definition draws where the old one did.
        if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
            movie->MoveShapeLevel(child->GetShape(), replacement->GetShape());
        UnbindInCurrentFrame(child);
        group.RemoveChild(child);
        delete child;
    }
}

}  // namespace

int CShapeGroup::ConvertTextToOutline(CVKeyFrame& keyFrame)
{
    return RemoveChildrenIf(*this, [&](ShapeByFrame& c) { return c.ConvertTextToOutline(keyFrame) != 0; });
}

int CShapeGroup::BreakTextIntoLetters(CVKeyFrame& keyFrame)
{
    return RemoveChildrenIf(*this, [&](ShapeByFrame& c) { return c.BreakTextIntoLetters(keyFrame) != 0; });
}

int CShapeGroup::RemoveSelectedChildren()
{
    return RemoveChildrenIf(*this, [](ShapeByFrame& c) { return c.RemoveSelectedChildren() != 0; });
}

int CShapeGroup::RemoveChildrenOfDefinition(const CShapeParent* definition)
{
    // The group itself uses the definition, so it answers for its whole subtree and leaves the
    // children in place for the caller to remove along with it.
    if (m_Shape == definition)
        return 1;
    return RemoveChildrenIf(*this, [&](ShapeByFrame& c) { return c.RemoveChildrenOfDefinition(definition) != 0; });
}

// Matches children by the movie their definition belongs to. Nested groups are cleaned inside but
// kept, even if they end up empty.
void CShapeGroup::DeleteChildrenOfDefinition(const CZevMovie* movie)
{
    for (int i = GetChildCount(); i-- > 0;) {
        ShapeByFrame* child = GetChildAt(i);
        if (!child)
            continue;
        if (child->IsGroup()) {
            child->DeleteChildrenOfDefinition(movie);
            continue;
        }
        CShapeParent* definition = child->GetShape();
        if (!definition || definition->GetMovie() != movie)
            continue;
        RemoveChild(child);
        delete child;
    }
}

// Puts the record in the place of the first non-group child with the same definition, at any
// depth, and deletes that child. After a 1 the record belongs to the group that took it in; after
// a 0 it is still the caller's.
int CShapeGroup::IsChildRedundant(ShapeByFrame* record)
{
    if (!record)
        return 0;
    for (int i = 0; i < GetChildCount(); ++i) {
        ShapeByFrame* child = GetChildAt(i);
        if (!child)
            continue;
        if (child->IsChildRedundant(record))
            return 1;
        if (child->IsGroup() || child->GetShape() != record->GetShape())
            continue;
        InsertChildAt(record, i);
        record->SetGroupParent(m_Shape);
        UnbindInCurrentFrame(child);
        RemoveChild(child);
        delete child;
        return 1;
    }
    return 0;
}

// Null tells an enclosing group that this group needs no replacement, since the conversion
// happened among its children. The two references are shared by all children, so what one writes
// there is seen by the next.
ShapeByFrame* CShapeGroup::ConvertToSymbol(int& ask, int& answer)
{
    ReplaceConvertedChildren(*this, [&](ShapeByFrame& c) { return c.ConvertToSymbol(ask, answer); });
    return nullptr;
}

ShapeByFrame* CShapeGroup::ConvertFromSymbol()
{
    ReplaceConvertedChildren(*this, [](ShapeByFrame& c) { return c.ConvertFromSymbol(); });
    return nullptr;
}

// Builds a new clip on each call and hands it to the caller. Its single key frame lists the
// group's children in their order, while they also stay in the group.
CShapeParent* CShapeGroup::FindChildFor()
{
    CDocumentHost& host = GetDocumentHost();
    auto* clip = new CShapeSprite(host.MakeUniqueShapeName("mc") + "_grpbtn");
    clip->InitMovie(host);
    CZevMovie* movie = clip->GetMovie();
    // A clip that got no movie is still returned, without any children in it.
    if (!movie)
        return clip;
    CVKeyFrame* frame = movie->AppendNewKeyFrame();
    if (frame)
        for (int i = 0; i < GetChildCount(); ++i)
            if (ShapeByFrame* child = GetChildAt(i))
                frame->Shapes().Add(child);
    // The clip borrows the children and their definitions: deleting it
    // deletes its key frame only.
    movie->DetachContents();
    if (frame)
        frame->DetachContents();
    return clip;
}
