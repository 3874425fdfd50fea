/*
 * Edits a movie's key-frame list and what hangs off it: adding, inserting and shifting frames,
 * swapping the list out during bones editing, ungrouping, changing levels and loading a folder of
 * documents as output frames. Commands that insert or reorder frames call RenumberKeyFrames first,
 * change the list, then call RemapGoToTargets, so that "go to frame" actions can be carried from
 * old positions to new ones. BeginBonesEdit and EndBonesEdit are a pair that parks the real frames
 * and puts them back. The lists hold raw pointers, so code that empties one must either delete the
 * objects or have handed them on.
 */
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/movie/BonesFrame.h"
#include "model/movie/MemberHooks.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/sound/SwfSound.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/FileSystem.h"

// Every label is rebuilt after the append, because labels are counted from the start of the list.
// The list keeps the frame; the caller gets the pointer for further set-up.
CVKeyFrame* CZevMovie::AppendNewKeyFrame()
{
    CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
    AddKeyFrame(frame);
    LabelKeyFrames();
    return frame;
}

CVKeyFrame* CZevMovie::AppendBonesFrame()
{
    auto* frame = new CBonesFrame;
    frame->Init();
    m_KeyFrames.Add(frame);
    LabelKeyFrames();
    return frame;
}

void CZevMovie::SetKeyFrameAt(int index, CVKeyFrame* frame)
{
    (void)m_KeyFrames.GetAt(index);  // outside the list: invalid argument
    m_KeyFrames.SetAt(index, frame);
}

namespace {

// The key-frame index of the current scene's first (last) frame, or of the
// movie's when frames are not counted by scene.
int SceneEdgeIndex(const CZevMovie& movie, bool last)
{
    const CDocumentHost& host = GetDocumentHost();
    int number = 0;
    // Scene positions are frame numbers, not list indexes: a scene that starts at 10 with 5 frames
    // ends at 10 + 5 - 1 = 14. The return line turns the number into an index.
    if (host.UsesSceneFrames() && host.GetSceneCount() > 0) {
        const int scene = host.GetCurrentScene();
        number = host.GetSceneStartFrame(scene) + (last ? host.GetSceneFrameCount(scene) - 1 : 0);
    } else if (last) {
        // Groups are left out of the count. A movie without frames gives number -1, and callers
        // must check that the returned index is not negative.
        int count = 0;
        for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
            if (const CVKeyFrame* f = movie.m_KeyFrames.GetAt(i); f && !f->IsGroup())
                ++count;
        number = count - 1;
    }
    return movie.GetKeyFrameOfFrameNumber(number);
}

bool IsSelectedFrame(const CVKeyFrame* frame)
{
    return frame && frame->IsSelected();
}

}  // namespace

void CZevMovie::InsertEmptyKeyFrameAtSceneStart()
{
    CDocumentHost& host = GetDocumentHost();
    // The numbers must be current before the insert, since the remap at the end relies on them.
    RenumberKeyFrames();
    SetFramesChanged();
    host.ClearCachedFrameIndexes();
    host.SetModifiedFlag();
    // The new frame takes its kind from the one it pushes back. A null model fails the cast and
    // yields a plain empty frame, which covers an empty movie and an insert at the end of the
    // list.
    auto newFrameLike = [](const CVKeyFrame* model) -> CVKeyFrame* {
        if (dynamic_cast<const CBonesFrame*>(model)) {
            auto* bones = new CBonesFrame;
            bones->Init();
            return bones;
        }
        return CVKeyFrame::CreateEmpty();
    };
    // Scenes matter only from two upward; otherwise the frame goes to index 0. A negative scene
    // inserts nothing.
    if (host.UsesSceneFrames() && host.GetSceneCount() >= 2) {
        const int scene = host.FindSceneOfFrame(GetMainFrameState().m_CurrentFrame);
        if (scene >= 0) {
            const int start = host.GetSceneStartFrame(scene);
            int index = GetKeyFrameOfFrameNumber(start);
            // When no key frame has the start number, the new frame goes to the end of the list.
            if (index < 0)
                index = GetKeyFrameCount();
            InsertKeyFrameBefore(index, newFrameLike(index < GetKeyFrameCount() ? m_KeyFrames.GetAt(index) : nullptr));
            host.AddFramesToScene(scene, 1);
        }
    } else {
        InsertKeyFrameBefore(0, newFrameLike(GetKeyFrameCount() > 0 ? m_KeyFrames.GetAt(0) : nullptr));
    }
    RemapGoToTargets();
}

// Moves the selection one place forward by putting the frame just before it behind all selected
// frames. Selected frames that were apart end up side by side: with B and D selected, A B C D E
// becomes B D A C E.
void CZevMovie::MoveSelectedFramesEarlier()
{
    RenumberKeyFrames();
    GetDocumentHost().ClearCachedFrameIndexes();
    const int count = m_KeyFrames.GetSize();
    int first = -1;
    for (int i = 0; i < count && first < 0; ++i)
        if (IsSelectedFrame(m_KeyFrames.GetAt(i)))
            first = i;
    const int sceneStart = SceneEdgeIndex(*this, false);
    // Nothing moves without a selection, when it already starts the list, or when the scene's
    // first frame is part of it, as that would push a frame into the scene before.
    if (first <= 0 || (sceneStart >= 0 && IsSelectedFrame(m_KeyFrames.GetAt(sceneStart))))
        return;
    // The new order is built in full before it is written back, because the loops read the list
    // while choosing. Each slot's pointer enters exactly once, null slots along with the
    // unselected ones, so no frame is lost or doubled.
    std::vector<CVKeyFrame*> order;
    order.reserve(static_cast<size_t>(count));
    for (int i = 0; i < first - 1; ++i)
        order.push_back(m_KeyFrames.GetAt(i));
    for (int i = first; i < count; ++i)
        if (IsSelectedFrame(m_KeyFrames.GetAt(i)))
            order.push_back(m_KeyFrames.GetAt(i));
    order.push_back(m_KeyFrames.GetAt(first - 1));
    for (int i = first; i < count; ++i)
        if (!IsSelectedFrame(m_KeyFrames.GetAt(i)))
            order.push_back(m_KeyFrames.GetAt(i));
    for (int i = 0; i < count; ++i)
        m_KeyFrames.SetAt(i, order[static_cast<size_t>(i)]);
    SetFramesChanged();
    RemapGoToTargets();
}

// Mirror of MoveSelectedFramesEarlier: the frame just after the last selected one goes in front of
// the whole selection. With B and D selected, A B C D E F becomes A C E B D F.
void CZevMovie::MoveSelectedFramesLater()
{
    RenumberKeyFrames();
    GetDocumentHost().ClearCachedFrameIndexes();
    const int count = m_KeyFrames.GetSize();
    int last = -1;
    for (int i = count; i-- > 0 && last < 0;)
        if (IsSelectedFrame(m_KeyFrames.GetAt(i)))
            last = i;
    const int sceneEnd = SceneEdgeIndex(*this, true);
    // The test on last + 1 also guarantees that the frame to be jumped over exists.
    if (last < 0 || last + 1 >= count || (sceneEnd >= 0 && IsSelectedFrame(m_KeyFrames.GetAt(sceneEnd))))
        return;
    std::vector<CVKeyFrame*> order;
    order.reserve(static_cast<size_t>(count));
    for (int i = 0; i <= last + 1; ++i)
        if (!IsSelectedFrame(m_KeyFrames.GetAt(i)))
            order.push_back(m_KeyFrames.GetAt(i));
    for (int i = 0; i <= last; ++i)
        if (IsSelectedFrame(m_KeyFrames.GetAt(i)))
            order.push_back(m_KeyFrames.GetAt(i));
    for (int i = last + 2; i < count; ++i)
        order.push_back(m_KeyFrames.GetAt(i));
    for (int i = 0; i < count; ++i)
        m_KeyFrames.SetAt(i, order[static_cast<size_t>(i)]);
    SetFramesChanged();
    RemapGoToTargets();
}

template <class F>
void CZevMovie::ForEachGoToFrame(F&& visit)
{
    // Actions are gathered from the frames and the shape definitions before the first visit, so a
    // visitor cannot disturb the walk over those lists. Null entries drop out at the cast.
    std::vector<CObject*> actions;
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i))
            for (int a = 0; a < frame->GetActionList().GetSize(); ++a)
                actions.push_back(frame->GetActionList().RawAt(a));
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (const CShapeParent* definition = m_ShapeParents.GetAt(i))
            definition->CollectActions(actions);
    for (CObject* action : actions)
        if (auto* goTo = dynamic_cast<CGoToFrameTarget*>(action))
            visit(*goTo);
}

// Call this after the list has changed but before anything else renumbers it: the targets are
// matched through the old numbers, and only then are the frames numbered afresh.
void CZevMovie::RemapGoToTargets()
{
    ForEachGoToFrame([this](CGoToFrameTarget& goTo) { goTo.RemapTargetFrame(*this); });
    RenumberKeyFrames();
}

// Passes the index to every "go to frame" action but does not renumber; that stays with the
// caller.
void CZevMovie::NotifyKeyFrameRemoved(int index)
{
    ForEachGoToFrame([index](CGoToFrameTarget& goTo) { goTo.OnFrameRemoved(index); });
}

// Frames and groups are counted separately, and a named frame still uses up its number. A frame, a
// group, a frame named "intro" and another frame get "1", "Scene 1", "intro" and "3".
void CZevMovie::LabelKeyFrames()
{
    int frames = 0;
    int groups = 0;
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i) {
        CVKeyFrame* frame = m_KeyFrames.GetAt(i);
        if (!frame)
            continue;
        if (frame->IsGroup())
            ++groups;
        else
            ++frames;
        if (!frame->m_Name.empty())
            frame->SetLabel(frame->m_Name.str());
        else if (frame->IsGroup())
            frame->SetLabel("Scene " + std::to_string(groups));
        else
            frame->SetLabel(std::to_string(frames));
    }
}

// Parks the movie's frames and leaves an empty list for the bones frame. EndBonesEdit must follow
// to bring the frames and the current frame number back.
void CZevMovie::BeginBonesEdit()
{
    m_ParkedKeyFrames.DeleteAll();
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        m_ParkedKeyFrames.Add(m_KeyFrames.GetAt(i));
    // RemoveAll drops the pointers without deleting the frames, which the parked list now holds;
    // DeleteAll here would destroy them.
    m_KeyFrames.RemoveAll();
    CMainFrameState& main = GetMainFrameState();
    m_SavedCurrentFrame = main.m_CurrentFrame;
    main.m_CurrentFrame = 0;
    SetFramesChanged();
}

// Rebuilds the owner's skeleton from the first key frame, then deletes the edited frames. Without
// a frame, an owner or a skeleton only the deletion takes place.
void CZevMovie::ApplyBonesFrame()
{
    CVKeyFrame* bones = m_KeyFrames.GetSize() > 0 ? m_KeyFrames.GetAt(0) : nullptr;
    ShapeByFrame* owner = GetMainFrameState().m_BonesOwner;
    CSkeleton* skeleton = owner ? owner->GetSkeleton() : nullptr;
    if (bones && skeleton) {
        // Joints go in before the bones, because the relinking below searches the skeleton's own
        // joints for each bone added.
        skeleton->DeleteAll();
        for (int j = 0; j < bones->GetJointCount(); ++j)
            if (const CSharedJoint* joint = bones->GetJointAt(j))
                skeleton->AddJoint(joint->Clone());
        for (ShapeByFrame* edited : bones->CurrentShapes()) {
            ShapeByFrame* bone = edited ? edited->Clone() : nullptr;
            if (!bone)
                continue;
            // A bone keeps its points on the stage with no translation.
            const float x = bone->GetXTranslate();
            const float y = bone->GetYTranslate();
            bone->SetXTranslate(0.0f);
            bone->SetYTranslate(0.0f);
            // With a translation of 5, a point at 10 moves to 15 while the translation becomes 0,
            // so it stays where it was drawn. The second coordinate pair shifts by the same
            // amount.
            for (int v = 0; v < bone->GetVertexCount(); ++v)
                if (CVertexByFrame* vertex = bone->GetVertexAt(v)) {
                    vertex->SetX(vertex->GetX() + x);
                    vertex->SetY(vertex->GetY() + y);
                    vertex->SetX2(vertex->GetX2() + x);
                    vertex->SetY2(vertex->GetY2() + y);
                }
            skeleton->AddBone(bone);
            // The cloned joints still point at the edited shapes, which are deleted at the end of
            // this method. Each such point is moved to the new bone here, or it would be left
            // dangling.
            for (int j = 0; j < skeleton->GetJointCount(); ++j) {
                CSharedJoint* joint = skeleton->GetJointAt(j);
                for (int p = 0; joint && p < joint->GetPointCount(); ++p) {
                    CBonesPoint* point = joint->GetPointAt(p);
                    if (!point || point->m_Bone != edited)
                        continue;
                    // The clone has its own vertices, so the match goes by position: the index in
                    // the edited shape picks the vertex in the new bone. A vertex that is not
                    // found becomes null.
                    int at = -1;
                    for (int v = 0; v < edited->GetVertexCount(); ++v)
                        if (edited->GetVertexAt(v) == point->m_Vertex)
                            at = v;
                    point->m_Bone = bone;
                    point->m_Vertex = at >= 0 && at < bone->GetVertexCount() ? bone->GetVertexAt(at) : nullptr;
                }
            }
        }
    }
    m_KeyFrames.DeleteAll();
}

void CZevMovie::EndBonesEdit()
{
    const CVKeyFrame* bones = m_KeyFrames.GetSize() > 0 ? m_KeyFrames.GetAt(0) : nullptr;
    // Several shapes on the bones frame with this flag set keep the edit open: nothing is applied
    // and the real frames stay parked.
    if (bones && bones->GetShapeCount() > 1 && m_MultiShapeBones)
        return;
    CMainFrameState& state = GetMainFrameState();
    // Applying must come before m_BonesOwner is cleared below, since it finds the skeleton through
    // that pointer. Without the flag the edited frame is dropped unapplied.
    if (state.m_BonesFrameMade)
        ApplyBonesFrame();
    // The edited bones have gone back to their skeleton; the bones frame goes.
    m_KeyFrames.DeleteAll();
    for (int i = 0; i < m_ParkedKeyFrames.GetSize(); ++i)
        m_KeyFrames.Add(m_ParkedKeyFrames.GetAt(i));
    m_ParkedKeyFrames.RemoveAll();
    state.m_CurrentFrame = m_SavedCurrentFrame;
    m_SavedCurrentFrame = 0;
    state.m_BonesFrameMade = 0;
    state.m_BonesOwner = nullptr;
    SetFramesChanged();
}

namespace {

// The first definition in list order at `level`, other than `skip`.
CShapeParent* AtLevel(const CTypedPtrArray<CShapeParent>& list, int level, const CShapeParent* skip)
{
    for (int i = 0; i < list.GetSize(); ++i)
        if (CShapeParent* d = list.GetAt(i); d && d != skip && d->m_Level == level)
            return d;
    return nullptr;
}

}  // namespace

// Moves a to b's level and closes the gap it leaves. From level 2 to 5, the definitions at 3, 4
// and 5 drop to 2, 3 and 4, then a takes 5.
void CZevMovie::MoveShapeUpToLevel(CShapeParent* a, CShapeParent* b)
{
    if (!a || !b)
        return;
    // Read before the loop, because b itself is shifted in the last round.
    const int target = b->m_Level;
    // Going upward matters: each level is searched before another definition drops into it. From
    // the top down, two would share a level and the search could pick the wrong one.
    for (int level = a->m_Level + 1; level <= target; ++level)
        if (CShapeParent* d = AtLevel(m_ShapeParents, level, a))
            d->m_Level = level - 1;
    a->m_Level = target;
}

// Here the second parameter moves to the first one's level, the reverse of MoveShapeUpToLevel.
// From level 5 to 2, those at 4, 3 and 2 rise to 5, 4 and 3.
void CZevMovie::MoveShapeDownToLevel(CShapeParent* b, CShapeParent* a)
{
    if (!a || !b)
        return;
    const int target = b->m_Level;
    for (int level = a->m_Level - 1; level >= target; --level)
        if (CShapeParent* d = AtLevel(m_ShapeParents, level, a))
            d->m_Level = level + 1;
    a->m_Level = target;
}

// Puts the children of each record of the group in that record's place in the drawing order: R1,
// group(c1, c2), R2 becomes R1, c1, c2, R2. All frames share one stamp and label for the
// modification.
void CZevMovie::Ungroup(const CShapeParent* group)
{
    const int stamp = NewObjectId();
    const std::string label = ModelString(IDS_UNGROUP_OBJECTS);
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i) {
        CVKeyFrame* frame = m_KeyFrames.GetAt(i);
        if (!frame || frame->IsGroup())
            continue;
        frame->BeginModification(1, label, stamp);
        // The records are copied out before the detach empties the frame; the loop then adds them
        // back one by one.
        const std::vector<ShapeByFrame*> records = frame->CurrentShapes();
        frame->DetachAllShapes();
        auto& list = frame->Shapes();
        for (ShapeByFrame* record : records) {
            if (!record)
                continue;
            if (record->GetShape() != group) {
                list.Add(record);
                continue;
            }
            std::vector<ShapeByFrame*> children;
            for (int c = 0; c < record->GetChildCount(); ++c)
                if (ShapeByFrame* child = record->GetChildAt(c))
                    children.push_back(child);
            // The children leave the record and lose their parent link before it is deleted, so
            // none of them still refers to it.
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                record->RemoveChild(*it);
                (*it)->SetGroupParent(nullptr);
            }
            for (ShapeByFrame* child : children)
                list.Add(child);
            delete record;
        }
    }
}

// Visits every record in every frame; the definition is passed along for the record to compare
// with its own fill.
void CZevMovie::PropagateDefinitionChange(const CShapeParent* definition)
{
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i))
            for (ShapeByFrame* record : frame->CurrentShapes())
                if (record)
                    record->ResetBitmapFillOf(definition);
}

void CZevMovie::DeleteBufferObjects()
{
    for (int i = m_BufferShapes.GetSize(); i-- > 0;)
        delete m_BufferShapes.GetAt(i);
    // The entries point at deleted objects by now, so the list is emptied at once.
    m_BufferShapes.RemoveAll();
    DeleteBufferKeyFrames();
}

void CZevMovie::DeleteBufferKeyFrames()
{
    for (int i = m_BufferKeyFrames.GetSize(); i-- > 0;)
        delete m_BufferKeyFrames.GetAt(i);
    m_BufferKeyFrames.RemoveAll();
}

namespace {

// The document extension, whatever its case.
bool IsDocumentName(const std::string& name)
{
    // Only the part after the last dot counts, so "a.b.ZEV" passes. The exact length of three also
    // lets the caller cut four characters off the name.
    const size_t dot = name.rfind('.');
    if (dot == std::string::npos || name.size() - dot - 1 != 3)
        return false;
    std::string ext = name.substr(dot + 1);
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can give for non-ASCII letters.
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == "zev";
}

}  // namespace

// Replaces the output frames with those of the folder's documents, in name order. A folder that
// cannot be opened or holds no documents returns 1 with no frames; a failed load stops the run and
// returns 0, keeping what was loaded before.
int CZevMovie::LoadFolderAsOutputFrames(const std::string& folder, int convertButtons)
{
    DeleteOutputFrames();
    TidyObjectLists();
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(platform::MapPath(folder), error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file(error))
            if (std::string name = it->path().filename().string(); IsDocumentName(name))
                names.push_back(name);
    // Directory order is unspecified, so sorting makes the result repeatable. It compares
    // characters, not numbers: "10.zev" comes before "2.zev".
    std::sort(names.begin(), names.end());
    const std::string prefix = folder.empty() || folder.back() == '\\' ? folder : folder + "\\";
    int ok = 1;
    for (const std::string& name : names) {
        if (!LoadFromFile(prefix + name, 0, 0, 0, 1, convertButtons, 0)) {
            ok = 0;
            break;
        }
        if (m_OutputFrames.GetSize() == 0)
            break;
        // "my walk.zev" becomes "mywalk", and the name goes only to the last output frame present
        // after this file was loaded.
        std::string label = name.substr(0, name.size() - 4);
        label.erase(std::remove(label.begin(), label.end(), ' '), label.end());
        if (CVKeyFrame* last = m_OutputFrames.GetAt(m_OutputFrames.GetSize() - 1))
            last->m_Name = label;
    }
    TidyObjectLists();
    return ok;
}

void CZevMovie::ReloadChangedBitmaps()
{
    CDocumentHost& document = GetDocumentHost();
    for (int i = 0; i < m_ShapeBitmaps.GetSize(); ++i)
        if (CShapeBitmap* bitmap = m_ShapeBitmaps.GetAt(i); bitmap && bitmap->IsFileNewer(document))
            bitmap->LoadImage(document, 1, 1, 0);
}

void CZevMovie::ReloadChangedSounds()
{
    CDocumentHost& document = GetDocumentHost();
    for (int i = 0; i < m_Sounds.GetSize(); ++i) {
        CSwfSound* sound = m_Sounds.GetAt(i);
        if (!sound)
            continue;
        const std::string path = document.ResolvePath(sound->GetFileName());
        struct stat info {};
        // A path that cannot be resolved or a file that cannot be read by stat marks the sound as
        // missing, and the loop goes on with the next one.
        if (path.empty() || ::stat(platform::MapPath(path).c_str(), &info) != 0) {
            sound->m_bMissing = 1;
            continue;
        }
        // The comparison is strict: a file stamped with exactly the reference time does not count
        // as changed.
        if (info.st_mtime > document.GetReferenceTime())
            sound->Play(document, 1);
    }
}
