// The commands that ask through the shape-editing dialogs: the position of
// the selected point, and a shape's new name; and the Shift+arrow nudge of
// the selection.
#include "app/MainFrame.h"

#include "app/MainFrameTools.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "editing/tools/ToolRegistry.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "parameterdialogs.h"
#include "platform/Messages.h"
#include "ui/dialogs/ParameterDialogs.h"

namespace {

constexpr platform::UINT kSetPointPosition = 32899;
constexpr platform::UINT kGetPointPosition = 32900;
// Shift+Up, Shift+Down, Shift+Right, Shift+Left.
constexpr platform::UINT kNudgeCommands[] = {594, 595, 596, 597};
// Matched by index with kNudgeCommands: command 594 goes with key 38, and 597 with 37. Both tables
// must keep the same order.
constexpr unsigned kNudgeKeys[] = {38, 40, 39, 37};
constexpr platform::UINT kLastSelection = 32991;
constexpr platform::UINT kRenameShape = 33116;
constexpr const char* kLabelMovePoint = "Move point";

// The one selected point's stage position; false when none or several.
bool SelectedPointPosition(const CVKeyFrame& frame, float& x, float& y)
{
    // One count runs through all the records, so selected points in different shapes are counted
    // together. A record that returns false ends the search, and x and y are then not to be used.
    int found = 0;
    for (const ShapeByFrame* record : frame.CurrentShapes())
        if (record && !record->GetSelectedPointPosition(found, x, y))
            return false;
    return found != 0;
}

CSwfByFrame* FirstSelectedSwf(const CVKeyFrame& frame)
{
    // The cast gives null for other kinds of shape and for null records, so both are passed over.
    for (ShapeByFrame* record : frame.CurrentShapes())
        if (auto* swf = dynamic_cast<CSwfByFrame*>(record); swf && swf->IsSelectedEditable())
            return swf;
    return nullptr;
}

ShapeByFrame* FirstSelectedRecord(const CVKeyFrame& frame)
{
    for (ShapeByFrame* record : frame.CurrentShapes())
        if (record && record->IsSelectedEditable())
            return record;
    return nullptr;
}

}  // namespace

// True means the dialog was shown, whether or not a member was chosen in it. False leaves the
// click to the caller: no frame, play in progress, several shapes selected, or a single one that
// isn't a group.
bool CMainFrame::ChooseGroupMember()
{
    CZevDoc* doc = GetZevDoc();
    CVKeyFrame* frame = doc && !m_bPlaying ? doc->GetKeyFrame(State().m_CurrentFrame) : nullptr;
    if (!frame || !frame->HasSingleSelection())
        return false;
    ShapeByFrame* group = FirstSelectedRecord(*frame);
    if (!group || !group->IsGroup())
        return false;
    editing::CGroupSelect dialog(group, this);
    // Set before the modal dialog so that it already holds while the dialog runs. It stays set
    // after DoModal returns, and the timer started below bounds how long.
    if (m_pTools)
        m_pTools->Session().m_bGroupSelectActive = true;
    dialog.DoModal();
    // A chosen row and a closed window alike: the release that ended the
    // dialog may still reach the stage.
    StartEditEndTimer();
    InvalidateStage();
    return true;
}

std::uintptr_t CMainFrame::StartEditEndTimer()
{
    // A timer still running is replaced, so the 500 ms count from the latest call and not from the
    // first.
    if (m_nEditEndTimer != 0)
        KillTimer(m_nEditEndTimer);
    m_nEditEndTimer = SetTimer(kEditEndTimerId, 500);
    if (m_nEditEndTimer == 0) {
        constexpr unsigned kSystemModal = 0x1000;
        platform::MessageBox("Unable to obtain timer", "IDT_TIMER_0", platform::MB_OK | kSystemModal);
        // Without the timer the flag would block the stage for good.
        if (m_pTools)
            m_pTools->Session().m_bGroupSelectActive = false;
    }
    return m_nEditEndTimer;
}

// Works like StartEditEndTimer but with 250 ms. A failure is reported and returned as 0; there is
// no session flag to clear here.
std::uintptr_t CMainFrame::StartPlayTimer()
{
    if (m_nPlayTimer != 0)
        KillTimer(m_nPlayTimer);
    m_nPlayTimer = SetTimer(kEditEndTimerId, 250);
    if (m_nPlayTimer == 0) {
        constexpr unsigned kSystemModal = 0x1000;
        platform::MessageBox("Unable to obtain timer", "IDT_TIMER_0", platform::MB_OK | kSystemModal);
    }
    return m_nPlayTimer;
}

// False when no timer was running or it could not be killed. The stored id is cleared in either
// case, so a second call does nothing.
bool CMainFrame::StopEditEndTimer()
{
    if (m_nEditEndTimer == 0)
        return false;
    const bool killed = KillTimer(m_nEditEndTimer);
    m_nEditEndTimer = 0;
    return killed;
}

bool CMainFrame::StopPlayTimer()
{
    if (m_nPlayTimer == 0)
        return false;
    const bool killed = KillTimer(m_nPlayTimer);
    m_nPlayTimer = 0;
    return killed;
}

bool CMainFrame::RenameDefinition(CShapeParent& shape)
{
    EndCurrentOperation(true, true);
    // A copy, because the dialog changes the name on the shape itself.
    const std::string before = shape.Name();
    editing::CRenameShapeDlg dialog(&shape, GetZevDoc(), this);
    // OK with the name left as it was counts as no rename: no modified flag, no undo step.
    if (dialog.DoModal() != platform::IDOK || shape.Name() == before)
        return false;
    GetZevDoc()->SetModifiedFlag(1);
    UpdateTitle();
    TimelineChanged();
    if (HasEditCommands()) {
        // Undo and Redo name it as the dialog did, its actions' targets with it.
        CShapeParent* named = &shape;
        // One function serves both directions: Undo calls it with the old name and Redo with the
        // new one.
        EditCommands().NameChanged(
            [this, named](const std::string& name) {
                CZevDoc* doc = GetZevDoc();
                // The shape may have left the movie since the step was recorded. Its address is
                // just looked up here, and followed only once it is found.
                if (!doc || doc->CurrentMovie().m_ShapeParents.Find(named) < 0)
                    return false;
                // Read at the moment of the call, since the references carry the current name.
                // After a rename from "box" to "lid", Undo passes "box", finds "lid" here and
                // turns targets of "lid" back to "box".
                const std::string old = named->Name();
                named->SetName(name);
                if (editing::IsAddressedByName(*named))
                    editing::RenameActionTargets(doc->CurrentMovie(), old, name);
                if (named->IsTextField())
                    editing::RenameTextFieldReferences(doc->CurrentMovie(), old, name);
                return true;
            },
            before, shape.Name());
    }
    return true;
}

void CMainFrame::MapShapeDialogCommands()
{
    // Looked up afresh on each call, because the current frame changes between commands. Null
    // during play, so handlers that use it do nothing then.
    auto keyFrame = [this]() -> CVKeyFrame* {
        CZevDoc* doc = GetZevDoc();
        return doc && !m_bPlaying ? doc->GetKeyFrame(State().m_CurrentFrame) : nullptr;
    };
    auto shownOffset = [this](float& ox, float& oy) { ShownOffset(ox, oy); };
    OnCommandId(kGetPointPosition, [this, keyFrame, shownOffset] {
        CVKeyFrame* frame = keyFrame();
        float x = 0, y = 0;
        if (!frame || !SelectedPointPosition(*frame, x, y))
            return;
        EndCurrentOperation(true, false);
        // Set Position offers it next.
        m_RememberedPoint[0] = x;
        m_RememberedPoint[1] = y;
        m_PointRemembered = true;
        // The point is remembered in stage coordinates but shown without the offset: x = 120 with
        // an offset of 20 is remembered as 120 and displayed as 100.
        float ox = 0, oy = 0;
        shownOffset(ox, oy);
        editing::CGetPointPosition dialog(x - ox, y - oy, this);
        dialog.DoModal();
    });
    OnCommandId(kSetPointPosition, [this, keyFrame, shownOffset] {
        CVKeyFrame* frame = keyFrame();
        float x = 0, y = 0;
        if (!frame || !SelectedPointPosition(*frame, x, y))
            return;
        EndCurrentOperation(true, true);
        float ox = 0, oy = 0;
        shownOffset(ox, oy);
        // The remembered point is offered as the target if there is one; otherwise the point's own
        // position is, so that plain OK leaves it in place.
        const float tx = m_PointRemembered ? m_RememberedPoint[0] : x;
        const float ty = m_PointRemembered ? m_RememberedPoint[1] : y;
        editing::CSetPointPosition dialog(x - ox, y - oy, tx - ox, ty - oy, this);
        if (dialog.DoModal() != platform::IDOK)
            return;
        // Used up by OK alone. After Cancel the remembered point is offered again next time.
        m_PointRemembered = false;
        // Begins before the point moves, while the frame still holds the old position.
        frame->BeginModification(0, kLabelMovePoint, 0);
        // The offset taken off for display is added back: 100 entered with an offset of 20 is
        // stored as 120.
        frame->SetSelectedPointPosition(dialog.m_NewX + ox, dialog.m_NewY + oy);
        if (CZevDoc* doc = GetZevDoc())
            doc->SetModifiedFlag(1);
        UpdateTitle();
        InvalidateStage();
    });
    for (platform::UINT id : {kSetPointPosition, kGetPointPosition})
        OnUpdateId(id, [keyFrame](ui::CCmdUI* cmd) {
            const CVKeyFrame* frame = keyFrame();
            // Needed for the call but not read: the result alone decides, so the commands are
            // greyed for no point and for several.
            float x = 0, y = 0;
            cmd->Enable(frame && SelectedPointPosition(*frame, x, y));
        });
    OnCommandId(kLastSelection, [this] {
        if (m_bPlaying || !m_pTools || IsBonesMode() || State().m_EditingButtonState)
            return;
        EndCurrentOperation(true, false);
        RefreshFrameSelection(true);
    });
    OnUpdateId(kLastSelection, [this](ui::CCmdUI* cmd) {
        cmd->Enable(!m_bPlaying && m_pTools && m_pTools->HasLastSelection() && !IsBonesMode() &&
                    !State().m_EditingButtonState);
    });
    // The key is copied into each handler, as the loop variable is gone by the time a command
    // runs.
    for (int k = 0; k < 4; ++k)
        OnCommandId(kNudgeCommands[k], [this, key = kNudgeKeys[k]] {
            if (!m_bPlaying && m_pTools && m_pTools->NudgeSelection(key))
                InvalidateStage();
        });
    OnCommandId(kRenameShape, [this, keyFrame] {
        CVKeyFrame* frame = keyFrame();
        if (!frame)
            return;
        ShapeByFrame* record = FirstSelectedRecord(*frame);
        if (!record || !record->GetShape()) {
            platform::AfxMessageBox("First select a shape.");
            return;
        }
        RenameDefinition(*record->GetShape());
    });
    // The text a placed SWF movie is loaded with, for every selected one.
    OnCommandId(ID_SWF_PARAMETERS_PASSED, [this, keyFrame] {
        // Each step passes null on, so a missing frame, no selected SWF movie or a definition of
        // another type all end at the single test below.
        CVKeyFrame* frame = keyFrame();
        CSwfByFrame* first = frame ? FirstSelectedSwf(*frame) : nullptr;
        auto* definition = first ? dynamic_cast<CShapeSwf*>(first->GetShape()) : nullptr;
        if (!definition)
            return;
        std::string parameters;
        // With several movies selected, the dialog starts from the first one's text.
        definition->GetParameters(parameters);
        ui::CPassParametersDlg dialog(parameters, this);
        if (dialog.DoModal() != platform::IDOK)
            return;
        GetZevDoc()->SetModifiedFlag(1);
        for (ShapeByFrame* record : frame->CurrentShapes())
            if (auto* swf = dynamic_cast<CSwfByFrame*>(record))
                swf->ApplyParameters(dialog.m_Parameters);
        UpdateTitle();
    });
    OnUpdateId(ID_SWF_PARAMETERS_PASSED, [keyFrame](ui::CCmdUI* cmd) {
        const CVKeyFrame* frame = keyFrame();
        cmd->Enable(frame && FirstSelectedSwf(*frame));
    });
    // Offered for one selected record, and for none (it then says what to do).
    OnUpdateId(kRenameShape, [keyFrame](ui::CCmdUI* cmd) {
        const CVKeyFrame* frame = keyFrame();
        int selected = 0;
        if (frame)
            frame->CountSelectedShapes(selected);
        // Counts of 0 and 1 enable it and 2 greys it. Without a frame the count stays 0, so the
        // frame has to be tested as well.
        cmd->Enable(frame && selected < 2);
    });
}
