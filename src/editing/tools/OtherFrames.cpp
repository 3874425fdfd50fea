#include "editing/tools/OtherFrames.h"

#include <algorithm>

#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"

namespace tools {

namespace {

constexpr int kCmdScopeThisFrame = 554;

}  // namespace

bool MayChangeOtherFrames(CMainFrameState& state, CZevDoc& doc, CVKeyFrame& current)
{
    if (!state.m_ShapeSelectedByTool || doc.CurrentMovie().GetKeyFrameCount() <= 1)
        return true;
    state.m_ShapeSelectedByTool = 0;
    if (platform::AfxMessageBox("Are you sure you want to change other frames?",
                                platform::MB_YESNO | platform::MB_ICONQUESTION) == platform::IDYES)
        return true;
    ResetScopeToThisFrame(state, doc);
    // Undo takes the change back in this frame alone.
    current.SetCurrentAllFramesMark(0);
    return false;
}

void ResetScopeToThisFrame(CMainFrameState& state, CZevDoc& doc)
{
    if (state.m_SelectionScope == 0)
        return;
    // Set at once for what follows in this command; the posted command
    // updates the window's scope buttons and menu.
    state.m_SelectionScope = 0;
    state.PostCommand(kCmdScopeThisFrame);
    doc.ReselectCurrentFrameShapes();
    // The current frame now holds its selection itself: no definition stays
    // selected in every frame.
    CZevMovie& movie = doc.CurrentMovie();
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (CShapeParent* shape = movie.GetShapeParent(i))
            shape->m_SelectedInAllFrames = 0;
    if (state.m_bPointsSelected)
        doc.ReselectCurrentFramePoints();
}

std::vector<CVKeyFrame*> FramesSharingComponents(CZevMovie& movie, const CVKeyFrame& current)
{
    std::vector<const CShapeParent*> components;
    for (const ShapeByFrame* record : current.CurrentShapes())
        if (record && record->IsComponent() && record->IsSelectedAndEditable())
            components.push_back(record->GetShape());
    std::vector<CVKeyFrame*> frames;
    for (int i = 0; i < movie.GetKeyFrameCount() && !components.empty(); ++i) {
        CVKeyFrame* frame = movie.GetKeyFrame(i);
        if (frame && frame != &current && !frame->IsGroup() &&
            std::any_of(components.begin(), components.end(),
                        [frame](const CShapeParent* c) { return frame->FindShapeByDefinition(c) != nullptr; }))
            frames.push_back(frame);
    }
    return frames;
}

}  // namespace tools
