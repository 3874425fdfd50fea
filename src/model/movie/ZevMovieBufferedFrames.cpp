// Frames a library picker loaded into m_OutputFrames, merged into a range of
// key frames of the timeline as one undo step in every key frame.
#include <algorithm>
#include <string>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/action/Action.h"
#include "model/bones/SharedJoint.h"
#include "model/movie/ModifiedFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"

namespace {

// A buffered frame's records, tween count, actions and name into `target`;
// a record whose definition the target shows already is refused (with the
// key frame's message) and the rest go on.
void CopyBufferedFrame(const CVKeyFrame& source, CVKeyFrame& target, float dx, float dy)
{
    for (ShapeByFrame* record : source.CurrentShapes()) {
        ShapeByFrame* copy = record ? record->Clone() : nullptr;
        if (!copy)
            continue;
        if (dx != 0.0f || dy != 0.0f)
            copy->MoveWithBones(dx, dy);
        if (!target.AddShape(copy))
            delete copy;
        target.SetTweens(source.GetTweens());
    }
    for (int i = 0; i < source.GetActionCount(); ++i)
        if (const CAction* action = source.GetActionAt(i))
            if (CAction* copy = action->Clone(); copy && !target.AddAction(copy))
                delete copy;
    std::string name;
    source.GetName(name);
    if (!name.empty())
        target.SetName(name);
}

}  // namespace

void CZevMovie::MergeBufferedFrames(int first, int last, const std::string& label, int moveToClipOrigin)
{
    CDocumentHost& host = GetDocumentHost();
    host.RunIdleProcessing();
    if (m_OutputFrames.GetSize() == 0)
        return;
    const bool scenes = host.UsesSceneFrames() && host.GetSceneCount() > 0;
    const int lastScene = scenes ? host.GetSceneCount() - 1 : -1;
    // Frames merged into a movie that is one empty frame replace it.
    if (m_KeyFrames.GetSize() == 1 && m_KeyFrames.GetAt(0) && m_KeyFrames.GetAt(0)->GetShapeCount() == 0) {
        m_KeyFrames.DeleteAll();
        if (scenes)
            host.AddFramesToScene(lastScene, -1);
    }
    // `first` and `last` count key frames; frame groups take no number.
    int count = 0;
    for (int i = 0; i < m_KeyFrames.GetSize(); ++i)
        if (const CVKeyFrame* frame = m_KeyFrames.GetAt(i); !(frame && frame->IsGroup()))
            ++count;
    const int span = last - first + 1;
    const int step = NewObjectId();
    for (int j = 0;; ++j) {
        const int index = GetKeyFrameOfFrameNumber(j);
        if (index < 0)
            break;
        if (CVKeyFrame* frame = m_KeyFrames.GetAt(index))
            frame->BeginModification(1, label, step);
    }
    float dx = 0.0f, dy = 0.0f;
    if (moveToClipOrigin)
        GetInsertOffset(dx, dy);

    int source = 0;
    const auto fill = [&](CVKeyFrame& target) {
        if (source >= span || source >= m_OutputFrames.GetSize())
            return;
        const CVKeyFrame* buffered = m_OutputFrames.GetAt(source++);
        if (!buffered)
            return;
        // The merge's state of the frame (begun above) takes back the
        // frame's own duration and actions the copy sets, besides its shapes.
        CModifiedFrame* state = target.GetCurrentModifiedFrame();
        const int tweens = target.m_Tweens, unit = target.GetTweenUnit();
        const auto actions = CModifiedFrame::CopyActions(target.GetActionCount(),
                                                         [&](int i) -> const CAction* { return target.GetActionAt(i); });
        CopyBufferedFrame(*buffered, target, dx, dy);
        if (!state)
            return;
        if (target.m_Tweens != tweens || target.GetTweenUnit() != unit) {
            state->m_ChangesDuration = true;
            state->m_TweensBefore = tweens;
            state->m_UnitBefore = unit;
            state->m_TweensAfter = target.m_Tweens;
            state->m_UnitAfter = target.GetTweenUnit();
        }
        if (target.GetActionCount() != static_cast<int>(actions.size())) {
            state->m_ChangesActions = true;
            state->m_ActionsBefore = actions;
            state->m_ActionsAfter = CModifiedFrame::CopyActions(
                target.GetActionCount(), [&](int i) -> const CAction* { return target.GetActionAt(i); });
        }
    };
    for (int f = std::max(first, 0); f < count; ++f) {
        const int index = GetKeyFrameOfFrameNumber(f);
        if (CVKeyFrame* frame = index >= 0 ? m_KeyFrames.GetAt(index) : nullptr)
            fill(*frame);
    }
    // Past the end the timeline grows from its end, whatever the start.
    for (int f = count; f <= last; ++f) {
        CVKeyFrame* frame = new CVKeyFrame;
        frame->Init();
        AddKeyFrame(frame);
        // Undo of the merge takes the frames it made away again.
        frame->SetAddedByStep(step);
        if (scenes)
            host.AddFramesToScene(lastScene, 1);
        frame->BeginModification(1, label, step);
        fill(*frame);
    }
    DeleteOutputFrames();
    host.ClearCachedFrameIndexes();
    SetFramesChanged();

    CMainFrameState& main = GetMainFrameState();
    int visible = GetKeyFrameCount();
    if (scenes)
        visible = host.GetSceneFrameCount(std::clamp(host.GetCurrentScene(), 0, host.GetSceneCount() - 1));
    main.m_NavMin = 1;
    main.m_NavMax = std::max(visible, 1);
    main.RefreshFrameViews();
    main.InvalidateStage();
}
