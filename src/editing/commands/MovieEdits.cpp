#include "editing/commands/MovieEdits.h"

#include <cstdlib>

#include "editing/commands/FrameRecords.h"
#include "editing/commands/ModelBinding.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "ui/Wnd.h"

namespace editing {

namespace {

// The centre of the main movie's frame in the reference layout; a clip's
// timeline has its origin at its centre.
constexpr float kMovieCentreX = 304.0f, kMovieCentreY = 203.0f;

const char* ScaleTitle(unsigned command)
{
    switch (command) {
    case kCmdScaleMovie: return "Scale/Translate Movie";
    case kCmdScaleSelectedFrames: return "Scale/Translate Selected Frames";
    default: return "Scale/Translate Selected Objects";
    }
}

}  // namespace

CMovieEdits::CMovieEdits(CEditingHost& host) : m_Host(host)
{
    m_AskScale = [](const std::string& title, ScaleRequest& request) {
        CScaleAllDlg dialog(title);
        dialog.m_Scale = request.percent;
        if (dialog.DoModal() != ui::IDOK)
            return false;
        request.percent = dialog.m_Scale;
        request.dx = dialog.GetTranslateX();
        request.dy = dialog.GetTranslateY();
        return true;
    };
}

CZevMovie* CMovieEdits::Movie() const
{
    CZevDoc* doc = m_Host.EditedDocument();
    return doc ? &doc->CurrentMovie() : nullptr;
}

CVKeyFrame* CMovieEdits::Frame() const { return ShownKeyFrame(m_Host); }

bool CMovieEdits::Blocked() const
{
    return m_Host.IsPlaying() || m_Host.IsBonesMode() || m_Host.EditingState().m_EditingButtonState || !Movie();
}

bool CMovieEdits::CanScaleTranslate(unsigned command) const
{
    if (Blocked())
        return false;
    if (command == kCmdScaleMovie)
        return Movie()->m_IsMainMovie != 0;
    if (command == kCmdScaleSelectedShapes) {
        const CVKeyFrame* frame = Frame();
        if (!frame)
            return false;
        for (const ShapeByFrame* record : RecordsOf(*frame))
            if (record->IsSelected())
                return true;
        return false;
    }
    return true;
}

void CMovieEdits::ScaleTranslate(unsigned command)
{
    CZevDoc* doc = m_Host.EditedDocument();
    CZevMovie* movie = Movie();
    if (m_Host.IsPlaying() || !doc || !movie)
        return;
    m_Host.EndOperation(true, true);
    m_Host.EditingState().m_CurrentOverlay = 0;
    ScaleRequest request;
    if (!m_AskScale || !m_AskScale(ScaleTitle(command), request))
        return;
    // A scale of nothing would squash every object to a point.
    const int percent = std::atoi(request.percent.c_str());
    if (percent <= 0) {
        platform::AfxMessageBox("Enter a scale greater than 0.");
        return;
    }
    const bool allFrames = command != kCmdScaleSelectedFrames;
    const bool wholeFrames = command != kCmdScaleSelectedShapes;
    const float cx = movie->m_IsMainMovie ? kMovieCentreX : 0.0f;
    const float cy = movie->m_IsMainMovie ? kMovieCentreY : 0.0f;
    if (!wholeFrames) {
        for (int i = 0; i < movie->GetShapeParentCount(); ++i)
            if (CShapeParent* definition = movie->GetShapeParent(i))
                definition->m_DefinitionMark = 0;
        if (CVKeyFrame* current = Frame())
            for (ShapeByFrame* record : RecordsOf(*current))
                record->SetDefinitionMark();
    }
    const int step = doc->NewObjectId();
    for (int k = 0; k < movie->m_KeyFrames.GetSize(); ++k) {
        CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k);
        if (!frame || frame->IsGroup())
            continue;
        frame->BeginModification(1, "Scale frames", step);
        if (allFrames || frame->IsSelected())
            frame->ScaleAndMove(wholeFrames ? 1 : 0, static_cast<float>(percent) / 100.0f, cx, cy,
                                static_cast<float>(request.dx), static_cast<float>(request.dy));
    }
    doc->SetModifiedFlag(1);
    m_Host.StageChanged();
}

void CMovieEdits::LockSelected()
{
    CVKeyFrame* frame = Frame();
    if (!frame)
        return;
    for (ShapeByFrame* record : RecordsOf(*frame))
        if (record->IsSelected() && record->GetShape())
            record->GetShape()->m_Locked = record->GetShape()->m_Locked ? 0 : 1;
    m_Host.StageChanged();
}

void CMovieEdits::LockAll()
{
    CVKeyFrame* frame = Frame();
    m_AllLocked = !m_AllLocked;
    if (!frame)
        return;
    for (ShapeByFrame* record : RecordsOf(*frame))
        if (record->GetShape())
            record->GetShape()->m_Locked = m_AllLocked ? 1 : 0;
    m_Host.StageChanged();
}

void CMovieEdits::Map(ui::CWnd& window)
{
    for (unsigned id : {kCmdScaleMovie, kCmdScaleSelectedFrames, kCmdScaleSelectedShapes}) {
        window.OnCommandId(id, [this, id] {
            CModelBinding binding(m_Host);
            ScaleTranslate(id);
        });
        window.OnUpdateId(id, [this, id](ui::CCmdUI* cmd) { cmd->Enable(CanScaleTranslate(id)); });
    }
    // The list's buttons run whatever the player does.
    window.OnCommandId(kCmdLockSelected, [this] { LockSelected(); });
    window.OnCommandId(kCmdLockAll, [this] { LockAll(); });
}

}  // namespace editing
