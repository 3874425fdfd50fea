// The flips, quarter turns and centring of the selection, deleting it and
// dropping it, on the current key frame.
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "editing/dialogs/ColorDlgs.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/Messages.h"

namespace editing {

void CEditCommands::Transform(unsigned command)
{
    CVKeyFrame* frame = CurrentKeyFrame();
    if (m_Host.IsPlaying() || !frame || SelectedCount() == 0)
        return;
    m_Host.EndOperation(true, true);
    m_Host.EditingState().m_nCurrentOverlay = 0;
    const char* label = command == kCmdCenter ? "Center"
                        : command == kCmdFlipHorizontally || command == kCmdFlipVertically ? "Flip"
                                                                                          : "Rotate";
    // Each key frame of the selection scope changes what is selected in it.
    ChangeOverScope(m_Host, label, [command](CVKeyFrame& each) {
        switch (command) {
        case kCmdFlipHorizontally: each.FlipHorizontal(); break;
        case kCmdFlipVertically: each.FlipVertical(); break;
        case kCmdRotateLeft90: each.RotateLeft90(); break;
        case kCmdRotateRight90: each.RotateRight90(); break;
        default: each.CenterOnStage(); break;
        }
        // Bones frames bring the points of each joint together again.
        each.SyncJoints(0);
    });
    m_Host.EditedDocument()->SetModifiedFlag(1);
    m_Host.StageChanged();
}

bool CEditCommands::OnlyTextsSelected() const
{
    const CVKeyFrame* frame = CurrentKeyFrame();
    if (!frame)
        return false;
    bool any = false;
    for (ShapeByFrame* record : frame->CurrentShapes()) {
        if (!record || !record->IsSelected() || !record->IsShown())
            continue;
        if (!record->IsText())
            return false;
        any = true;
    }
    return any;
}

void CEditCommands::BreakApartText(unsigned command)
{
    CVKeyFrame* frame = CurrentKeyFrame();
    if (m_Host.IsPlaying() || !frame)
        return;
    m_Host.EndOperation(true, true);
    CMainFrameState& state = m_Host.EditingState();
    state.m_nCurrentTool = static_cast<int>(command);
    state.m_nCurrentOverlay = 0;
    if (AnySelectedGroupMember(*frame)) {
        platform::AfxMessageBox("Not yet working for group items.");
        return;
    }
    // The key frame takes the step and hands the stage back to Select/Move.
    if (command == kCmdBreakIntoCharacters)
        frame->BreakIntoCharacters();
    else
        frame->ConvertTextToShapes();
    m_Host.EditedDocument()->SetModifiedFlag(1);
    m_Host.StageChanged();
}

void CEditCommands::DeleteObjects()
{
    CVKeyFrame* frame = CurrentKeyFrame();
    if (m_Host.IsPlaying() || !frame)
        return;
    m_Host.EndOperation(true, true);
    if (SelectedCount() == 0 && !AnySelectedGroupMember(*frame)) {
        platform::AfxMessageBox("First select a shape.");
        return;
    }
    // Each frame of the selection scope loses what is selected in it, and a
    // joint the points of a deleted bone that it held.
    ChangeOverScope(m_Host, "Delete object", [](CVKeyFrame& each) {
        each.DeleteSelectedShapes();
        each.RemoveStaleJoints();
    });
    m_Host.EditingState().m_bShapesSelected = 0;
    m_Host.EditedDocument()->SetModifiedFlag(1);
    m_Host.StageChanged();
}

void CEditCommands::UnselectAll()
{
    CVKeyFrame* frame = CurrentKeyFrame();
    if (m_Host.IsPlaying() || !frame)
        return;
    m_Host.EndOperation(true, true);
    m_Host.RememberSelection();
    for (ShapeByFrame* record : frame->CurrentShapes())
        if (record)
            record->Deselect();
    m_Host.EditingState().m_bShapesSelected = 0;
    m_Host.StageChanged();
}

}  // namespace editing
