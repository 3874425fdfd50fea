// The export's check of go-to targets: a target past a clip's last key
// frame would send the player nowhere, so it is set back to the first frame
// and the caller is given the user's message naming the action.
#include <string>

#include "model/ModelStrings.h"
#include "model/action/Action.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "ExportStrings.h"

namespace {

// A key frame as messages name it: its name, else "frame" and its number.
std::string FrameDescription(const CVKeyFrame& frame, int index)
{
    std::string name;
    frame.GetName(name);
    return name.empty() ? "frame " + std::to_string(index + 1) : name;
}

}  // namespace

int CZevMovie::CheckGoToFrames(const std::string& movieName, std::string& told)
{
    const int count = GetKeyFrameCount();
    const std::string where = " (" + movieName + ")";
    for (int f = 0; f < count; ++f) {
        CVKeyFrame* frame = m_KeyFrames.GetAt(f);
        for (int a = 0; frame && a < frame->GetActionCount(); ++a) {
            CAction* action = frame->GetActionAt(a);
            if (action && action->IsGoToFrame() && action->GetTargetFrame() >= count) {
                action->ResetTargetFrame();
                told = ModelString(IDS_GOTO_FRAME_PAST_CLIP) + FrameDescription(*frame, f) + where;
                return 0;
            }
        }
    }
    for (int d = 0; d < m_ShapeParents.GetSize(); ++d) {
        CShapeParent* definition = m_ShapeParents.GetAt(d);
        for (int a = 0; definition && a < definition->GetActionCount(); ++a) {
            CAction* action = definition->GetActionAt(a);
            if (action && action->IsBtnGoToFrame() && action->GetTargetFrame() >= count) {
                action->ResetTargetFrame();
                std::string name;
                definition->GetName(name);
                told = ModelString(IDS_GOTO_BUTTON_PAST_CLIP) + "\r\n\r\n" + ModelString(2560) + " " + name + where;
                return 0;
            }
        }
    }
    return 1;
}
