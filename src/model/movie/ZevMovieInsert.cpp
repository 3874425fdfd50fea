/*
 * Brings new content into a movie's key frames, either from the staged m_OutputFrames or as a
 * single new record. Staged frames are handed over whole by TakeOutputFrames, or their records are
 * cloned into existing frames and the staged originals deleted. KeyFramesOfScope turns a scope
 * into the frames to change, and each of those gets an undo step before it is touched, with one id
 * when several change together. Content entering a movie other than the main one is shifted,
 * because its coordinates have another origin.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/action/Action.h"
#include "model/bones/SharedJoint.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ObjectKinds.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"

namespace {

// Insert scopes.
constexpr int kScopeCurrentFrame = 588;
constexpr int kScopeAllFrames = 589;
constexpr int kScopeToLastFrame = 1299;
constexpr int kScopeToNextLabel = 882;
constexpr int kScopeToSceneEnd = 1826;
// The dialog's choices 0 to 4, in order.
constexpr int kScopeChoices[] = {kScopeCurrentFrame, kScopeAllFrames, kScopeToLastFrame, kScopeToNextLabel,
    kScopeToSceneEnd};
// The add-options dialog, and its form for documents with several scenes.
constexpr int kAddOptionsDialog = 4340;
constexpr int kAddOptionsScenesDialog = 4614;

// The web-interfaces dialog's two adding buttons.
constexpr int kWebAppend = 1216;
constexpr int kWebMerge = 1217;

// Added to positions entering a movie that is not the main one: a record at (304.5, 203) ends at
// (0, 0).
constexpr float kNestedOffsetX = -304.5f;
constexpr float kNestedOffsetY = -203.0f;

void MoveRecords(CVKeyFrame& frame, float dx, float dy)
{
    for (ShapeByFrame* record : frame.CurrentShapes())
        if (record)
            record->MoveWithBones(dx, dy);
}

}  // namespace

void CZevMovie::GetInsertOffset(float& x, float& y) const
{
    // The arguments are not written for the main movie, so callers must set them to zero
    // beforehand.
    if (m_IsMainMovie)
        return;
    x = kNestedOffsetX;
    y = kNestedOffsetY;
}

void CZevMovie::TakeOutputFrames(float dx, float dy, bool sceneFrames, bool clearButtons)
{
    CDocumentHost& host = GetDocumentHost();
    const bool scenes = sceneFrames && host.UsesSceneFrames() && host.GetSceneCount() > 0;
    // AddKeyFrame puts the frames at the end of the list, so it is the last scene that grows.
    const int lastScene = scenes ? host.GetSceneCount() - 1 : -1;
    // Content inserted into a movie that is one empty frame replaces it.
    if (m_KeyFrames.GetSize() == 1 && m_KeyFrames.GetAt(0) && m_KeyFrames.GetAt(0)->GetShapeCount() == 0) {
        m_KeyFrames.DeleteAll();
        if (scenes)
            host.AddFramesToScene(lastScene, -1);
    }
    for (int i = 0; i < m_OutputFrames.GetSize(); ++i) {
        CVKeyFrame* frame = m_OutputFrames.GetAt(i);
        if (!frame)
            continue;
        AddKeyFrame(frame);
        if (scenes)
            host.AddFramesToScene(lastScene, 1);
        // The main movie ignores the offset, even one the caller passed explicitly.
        if (!m_IsMainMovie && (dx != 0.0f || dy != 0.0f))
            MoveRecords(*frame, dx, dy);
        if (clearButtons)
            for (ShapeByFrame* record : frame->CurrentShapes())
                if (record)
                    record->SetLegacyButton(0);
    }
    // Only the pointers are dropped, since the frames now belong to m_KeyFrames; deleting them
    // here would leave that list dangling.
    m_OutputFrames.RemoveAll();
    host.ClearCachedFrameIndexes();
    SetFramesChanged();
}

void CZevMovie::AppendOutputFramesAsKeyFrames(int applyOffset)
{
    if (m_OutputFrames.GetSize() == 0)
        return;
    float x = 0.0f, y = 0.0f;
    if (applyOffset)
        GetInsertOffset(x, y);
    TakeOutputFrames(x, y, true, false);
    CDocumentHost& host = GetDocumentHost();
    CMainFrameState& main = GetMainFrameState();
    // The navigation range covers the current scene when scenes are in use, otherwise the whole
    // movie. A current scene of 5 among 3 is clamped to 2, and the range never ends below 1.
    int visible = GetKeyFrameCount();
    if (host.UsesSceneFrames() && host.GetSceneCount() > 0)
        visible = host.GetSceneFrameCount(std::clamp(host.GetCurrentScene(), 0, host.GetSceneCount() - 1));
    main.m_NavMin = 1;
    main.m_NavMax = std::max(visible, 1);
    main.RefreshFrameViews();
    main.InvalidateStage();
}

void CZevMovie::AppendOutputFramesMoved(float x, float y)
{
    // The point is negated, so content at (x, y) lands on the origin of a movie that is not the
    // main one. Scene lengths are not touched.
    TakeOutputFrames(-x, -y, false, false);
}

void CZevMovie::AppendOutputFramesIntoSymbol(float x, float y)
{
    TakeOutputFrames(-x, -y, false, true);
}

void CZevMovie::MoveOutputFramesByInsertOffset()
{
    // Shifts the staged frames in place. Calling AppendOutputFramesAsKeyFrames with applyOffset
    // afterwards would shift them a second time.
    if (m_IsMainMovie)
        return;
    for (int i = 0; i < m_OutputFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_OutputFrames.GetAt(i))
            MoveRecords(*frame, kNestedOffsetX, kNestedOffsetY);
}

std::vector<CVKeyFrame*> CZevMovie::KeyFramesOfScope(int scope) const
{
    const CDocumentHost& host = GetDocumentHost();
    // The current frame is an index of the list, groups included; the
    // positions skip the group entries.
    const int index = GetMainFrameState().m_CurrentFrame;
    // Translated from a list index to a position among the frames that are not groups: in the list
    // A, group, B, C, index 2 becomes position 1. If the index is itself a group entry, the raw
    // value stays.
    int current = index;
    std::vector<CVKeyFrame*> positions;
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i); frame && !frame->IsGroup()) {
            if (i == index)
                current = static_cast<int>(positions.size());
            positions.push_back(frame);
        }
    const int count = static_cast<int>(positions.size());
    // The range is half open, first included and end excluded; the cases below only move its ends.
    int first = current;
    int end = current + 1;
    switch (scope) {
    case kScopeCurrentFrame:
        break;
    case kScopeAllFrames:
        first = 0;
        end = count;
        break;
    case kScopeToLastFrame:
        end = count;
        break;
    case kScopeToNextLabel:
        end = count;
        // The search starts after the current frame, so its own label does not end the range. With
        // current 1 and the next label at 4, frames 1, 2 and 3 are taken.
        for (int p = current + 1; p < count; ++p)
            if (!positions[static_cast<size_t>(p)]->m_Name.empty()) {
                end = p;
                break;
            }
        break;
    case kScopeToSceneEnd:
        end = count;
        if (host.UsesSceneFrames() && host.GetSceneCount() > 0) {
            const int scene = std::clamp(host.GetCurrentScene(), 0, host.GetSceneCount() - 1);
            // One past the scene's last frame: start 3 with 4 frames gives 7.
            end = host.GetSceneStartFrame(scene) + host.GetSceneFrameCount(scene);
        }
        break;
    default:
        // An unknown scope reaches no frame, so callers then change nothing.
        return {};
    }
    std::vector<CVKeyFrame*> frames;
    // Both ends are clamped, so a current frame outside the list yields an empty result and not a
    // bad access.
    for (int p = std::max(first, 0); p < std::min(end, count); ++p)
        frames.push_back(positions[static_cast<size_t>(p)]);
    return frames;
}

int CZevMovie::ChooseAddScope(const ShapeByFrame& record, int captionId) const
{
    const CDocumentHost& host = GetDocumentHost();
    CMainFrameState& main = GetMainFrameState();
    // Decided before the dialog is considered: in this style these kinds go into all frames
    // without a question.
    if (main.m_SkillLevel == kStyleHtml5KeyFrames &&
        (record.IsMediaPlayer() || record.IsTextField() || record.IsDiv()))
        return kScopeAllFrames;
    // With fewer than two frames, or the question switched off, there is nothing to ask.
    if (main.m_SkillLevel == kStyleHtml5Pages || GetKeyFrameCount() < 2 || !main.m_AddToMovieMsg)
        return kScopeCurrentFrame;
    if (host.m_CurrentHolder && host.m_CurrentHolder->m_IsStateTimeline)
        return kScopeCurrentFrame;
    const int dialog =
        host.UsesSceneFrames() && host.GetSceneCount() > 1 ? kAddOptionsScenesDialog : kAddOptionsDialog;
    const int choice = main.AskAddOptions(dialog, captionId);
    // A cancelled dialog must not index the table; -1 tells AddInstanceToFrames to discard the new
    // object.
    if (choice < 0 || choice >= static_cast<int>(std::size(kScopeChoices)))
        return -1;
    return kScopeChoices[choice];
}

void CZevMovie::PlaceAtStageCentre(ShapeByFrame& record) const
{
    const CDocumentHost& host = GetDocumentHost();
    const CMainFrameState& main = GetMainFrameState();
    float left = 0, top = 0, right = 0, bottom = 0;
    record.GetBounds(left, top, right, bottom, CPoint{}, 1.0f);
    // The middle is taken as one edge plus half the difference, which holds whichever of the two
    // edges is larger.
    const float cx = left + (right - left) / 2.0f;
    const float cy = bottom + (top - bottom) / 2.0f;
    // The stage centre is the same point for every stage size.
    float dx = 304.0f - cx;
    float dy = 203.0f - cy;
    const CZevMovie* movie = host.GetCurrentMovie();
    // A clip's coordinates start at the middle of the movie. For a record centred on x 120, dx is
    // 184; with a movie width of 550 and a stage left of 29, 304 is taken off, leaving -120, and
    // the record is centred on 0.
    if (movie && !movie->m_IsMainMovie) {
        dx -= static_cast<float>(host.GetMovieWidth()) * 0.5f + static_cast<float>(main.m_StageLeft);
        dy -= static_cast<float>(host.GetMovieHeight()) * 0.5f + static_cast<float>(main.m_StageTop);
    }
    // Rounded to the nearest pixel both ways (a clip's moves are negative).
    record.MoveBy(std::floor(dx + 0.5f), std::floor(dy + 0.5f));
}

// Takes ownership of record: it goes into keyFrame if that is among the frames and is deleted
// otherwise, while the other frames receive clones. Callers must not use the pointer afterwards.
void CZevMovie::AddToKeyFrames(const std::vector<CVKeyFrame*>& frames, CVKeyFrame* keyFrame, ShapeByFrame* record,
    bool shared, bool selectCopies)
{
    const std::string label = ModelString(IDS_ADD_TO_MOVIE);
    const int id = shared ? NewObjectId() : 0;
    bool placed = false;
    for (CVKeyFrame* frame : frames) {
        // Comes before the insertion, so that the step records the frame without the new object.
        frame->BeginModification(shared ? 1 : 0, label, id);
        if (frame == keyFrame) {
            frame->InsertShapeByLevel(record);
            placed = true;
            continue;
        }
        if (ShapeByFrame* copy = record->Clone()) {
            if (selectCopies)
                copy->Select();
            else
                copy->Deselect();
            frame->InsertShapeByLevel(copy);
        }
    }
    // A record no frame took would be lost.
    if (!placed)
        delete record;
}

bool CZevMovie::AddInstanceToFrames(CVKeyFrame* keyFrame, ShapeByFrame* record)
{
    if (!record)
        return false;
    PlaceAtStageCentre(*record);
    const int scope = ChooseAddScope(*record, IDS_ADD_TO_MOVIE);
    if (scope < 0) {
        // Cancelled: the new object and the definition made for it go.
        CShapeParent* definition = record->GetShape();
        // The definition was fetched beforehand because the record cannot be asked once deleted.
        // Its use count is read afterwards, so a definition still used elsewhere survives, and it
        // is deleted only after leaving the movie's list.
        delete record;
        if (definition && definition->GetUseCount() <= 0 && RemoveShapeParent(definition))
            delete definition;
        return false;
    }
    AddToKeyFrames(KeyFramesOfScope(scope), keyFrame, record, scope != kScopeCurrentFrame, false);
    return true;
}

void CZevMovie::AddTextToFrames(CVKeyFrame* keyFrame, ShapeByFrame* record)
{
    if (!record)
        return;
    PlaceAtStageCentre(*record);
    // Asks nothing: text goes from the current frame to the last one as a single undo step, and
    // the copies are selected along with the original.
    AddToKeyFrames(KeyFramesOfScope(kScopeToLastFrame), keyFrame, record, true, true);
}

void CZevMovie::AddToFramesFrom(CVKeyFrame* keyFrame, ShapeByFrame* record)
{
    if (!record)
        return;
    PlaceAtStageCentre(*record);
    std::vector<CVKeyFrame*> frames;
    // Starts from keyFrame's own place, not from the current frame of the main window. If keyFrame
    // is not in the list the loop starts at 0, and AddToKeyFrames then keeps only the clones.
    for (int i = std::max(FindKeyFrame(keyFrame), 0); i < m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(i); frame && !frame->IsGroup())
            frames.push_back(frame);
    AddToKeyFrames(frames, keyFrame, record, true, false);
}

void CZevMovie::MakeInstanceNamesUnique()
{
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i) {
        const CShapeParent* first = m_ShapeParents.GetAt(i);
        if (!first || !first->IsPlacedInstance())
            continue;
        std::string name;
        first->GetName(name);
        // Only later entries are renamed, so the first holder of a name keeps it: of three
        // instances called Ball, the second and third get new names.
        for (int j = i + 1; j < m_ShapeParents.GetSize(); ++j) {
            CShapeParent* later = m_ShapeParents.GetAt(j);
            if (!later || !later->IsPlacedInstance())
                continue;
            std::string other;
            later->GetName(other);
            if (other != name)
                continue;
            // Kinds without a maker of their own take clip names.
            const CObjectKind* kind = KindNamingRepeat(*later);
            later->SetName(kind ? MakeUniqueKindName(*kind) : MakeUniqueKindName("Clip"));
        }
    }
}

namespace {

// Every record of every key frame, bones included, loses its selection.
void DeselectEverything(CTypedPtrArray<CVKeyFrame>& frames)
{
    for (int i = 0; i < frames.GetSize(); ++i)
        if (CVKeyFrame* frame = frames.GetAt(i))
            frame->DeselectAll(0);
}

// Visits every key frame of the scope after recording its undo step (one
// step shared by the frames unless only the current one is reached), and
// tells whether it is the current frame.
template <class Visit>
void ForEachScopeFrame(CZevMovie& movie, int scope, const std::string& label, Visit&& visit)
{
    const int id = movie.NewObjectId();
    const bool shared = scope != kScopeCurrentFrame;
    // Looked up through the same scope function, so that group entries are skipped alike; the list
    // may be empty, and then no visited frame counts as current.
    const std::vector<CVKeyFrame*> current = movie.KeyFramesOfScope(kScopeCurrentFrame);
    for (CVKeyFrame* frame : movie.KeyFramesOfScope(scope)) {
        frame->BeginModification(shared ? 1 : 0, label, shared ? id : 0);
        visit(*frame, !current.empty() && frame == current.front());
    }
}

}  // namespace

// Places the staged frame's shapes as one new group in each frame of the scope. An invalid
// frameIndex inserts nothing, but the staged frames are still deleted.
void CZevMovie::InsertClipArt(int scope, int frameIndex)
{
    float dx = 0.0f, dy = 0.0f;
    GetInsertOffset(dx, dy);
    CVKeyFrame* staged = m_OutputFrames.IsValidIndex(frameIndex) ? m_OutputFrames.GetAt(frameIndex) : nullptr;
    if (staged)
        DeselectEverything(m_KeyFrames);
    if (staged && staged->GetShapeCount() > 0) {
        CDocumentHost& host = GetDocumentHost();
        CZevMovie* current = host.GetCurrentMovie() ? host.GetCurrentMovie() : this;
        std::string name;
        current->ProposeGroupName(name);
        // One group definition serves all frames, while each frame gets its own CShapeGroup record
        // pointing to it.
        auto* group = new CShapeGroupParent(name);
        group->AssignTopLevel(*current);
        current->AddShapeParent(group);

        ForEachScopeFrame(*this, scope, ModelString(IDS_ADD_CLIP_ART), [&](CVKeyFrame& frame, bool isCurrent) {
            auto* record = new CShapeGroup(group);
            frame.InsertShapeByLevel(record);
            // The staged records are cloned afresh for each frame, because they stay with the
            // staged frame until it is deleted below.
            for (ShapeByFrame* source : staged->CurrentShapes()) {
                ShapeByFrame* copy = source ? source->Clone() : nullptr;
                if (!copy)
                    continue;
                if (!m_IsMainMovie)
                    copy->MoveWithBones(dx, dy);
                copy->Deselect();
                record->AddChild(copy);
                // Links the member's definition to the group as well; the child record alone would
                // not lead from the definition to it.
                if (CShapeParent* member = copy->GetShape())
                    member->m_GroupDefinition = group;
            }
            if (isCurrent)
                record->Select();
        });
    }
    // The order matters: definitions used only by staged records become unused once those are
    // deleted, and only then can the purge find them.
    DeleteOutputFrames();
    PurgeUnusedDefinitions();
}

void CZevMovie::InsertLibraryButton(int scope, int frameIndex)
{
    float dx = 0.0f, dy = 0.0f;
    GetInsertOffset(dx, dy);
    CVKeyFrame* staged = m_OutputFrames.IsValidIndex(frameIndex) ? m_OutputFrames.GetAt(frameIndex) : nullptr;
    if (staged) {
        DeselectEverything(m_KeyFrames);
        CDocumentHost& host = GetDocumentHost();
        // Both conversions work on the staged frame before any cloning, so the copies carry the
        // finished button; the shape count is tested only afterwards.
        ConvertLegacyButtonsInFrame(host.m_CurrentHolder, staged);
        // A failed buffer has told why; the item goes in as it stands.
        MoveSelectionIntoButton(*staged);
    }
    if (staged && staged->GetShapeCount() > 0) {
        CDocumentHost& host = GetDocumentHost();
        ForEachScopeFrame(*this, scope, ModelString(IDS_ADD_LIBRARY_BUTTON), [&](CVKeyFrame& frame, bool isCurrent) {
            for (ShapeByFrame* source : staged->CurrentShapes()) {
                ShapeByFrame* copy = source ? source->Clone() : nullptr;
                if (!copy)
                    continue;
                if (CShapeParent* definition = copy->GetShape()) {
                    std::string name;
                    MakeUniqueButtonName(name);
                    definition->SetName(name);
                    // An ActionScript 3 movie runs only some action kinds.
                    if (host.IsAS3())
                        for (int i = definition->m_Actions.GetSize(); i-- > 0;)
                            if (CAction* action = definition->m_Actions.GetAt(i); !action || !action->HasAs3Form()) {
                                // The loop runs backwards so that removals do not shift entries
                                // still to be visited. The entry leaves the array before the
                                // action is deleted; null entries are dropped too.
                                definition->m_Actions.RemoveAt(i);
                                delete action;
                            }
                }
                if (!m_IsMainMovie)
                    copy->MoveWithBones(dx, dy);
                // A frame that refuses the copy has not taken ownership of it, so it is deleted
                // here.
                if (!frame.AddShape(copy)) {
                    delete copy;
                    continue;
                }
                if (isCurrent)
                    copy->Select();
            }
        });
    }
    DeleteOutputFrames();
    PurgeUnusedDefinitions();
}

void CZevMovie::MergeOutputFrames(int first, const std::string& label)
{
    // Sets last so that the whole staging list fits: first 2 with three staged frames gives 4.
    MergeOutputFrames(first, std::max(first, 0) + m_OutputFrames.GetSize() - 1, label);
}

// Staged frame i is merged into key frame first + i, up to and including last. A negative first
// counts as 0, and staged frames beyond last are deleted without being merged.
void CZevMovie::MergeOutputFrames(int first, int last, const std::string& label)
{
    const int id = NewObjectId();
    for (int i = 0; i < m_OutputFrames.GetSize() && std::max(first, 0) + i <= last; ++i) {
        const CVKeyFrame* staged = m_OutputFrames.GetAt(i);
        const int index = std::max(first, 0) + i;
        // Lengthens the movie until the target exists: with 3 frames and index 5, three are
        // appended.
        while (GetKeyFrameCount() <= index)
            AppendNewKeyFrame();
        CVKeyFrame* frame = GetKeyFrame(index);
        if (!staged || !frame)
            continue;
        // The shared id makes the merge one undo step across the frames it changes.
        frame->BeginModification(1, label, id);
        for (ShapeByFrame* source : staged->CurrentShapes())
            if (ShapeByFrame* copy = source ? source->Clone() : nullptr; copy && !frame->AddShape(copy))
                delete copy;
    }
    DeleteOutputFrames();
}

void CZevMovie::FinishWebInterfaceInsert()
{
    CDocumentHost& host = GetDocumentHost();
    // The result and path are read only after the pending idle work has run.
    host.RunIdleProcessing();
    const int result = host.m_WebInterfaceResult;
    const std::string path = host.m_WebInterfacePath;
    const bool adding = result == kWebAppend || result == kWebMerge;
    if (adding && !path.empty()) {
        LoadFromFile(path, 1, 0, 0, 1, 1, 0);
    }
    if (m_OutputFrames.GetSize() > 0) {
        // Staged frames can be present although neither adding button was chosen; they are
        // discarded here so that they do not reach a later insert.
        if (!adding) {
            DeleteOutputFrames();
            PurgeUnusedDefinitions();
            host.ReopenPalettes();
            return;
        }
        // Appending hands the staged frames over as new key frames, with the nested offset;
        // merging clones their records into the existing frames from the first one on, without it.
        if (result == kWebAppend) {
            AppendOutputFramesAsKeyFrames(1);
        } else {
            MergeOutputFrames(0, ModelString(IDS_INSERTED_MOVIE));
        }
        host.FinishInsertedMovie();
        GetMainFrameState().InvalidateStage();
        DeleteOutputFrames();
        PurgeUnusedDefinitions();
    }
    host.ReopenPalettes();
}
