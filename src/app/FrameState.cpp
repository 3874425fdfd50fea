/*
 * Carries the model's hooks out by passing them to the main window and its edit commands, or by
 * showing a modal dialog and handing back the answer. Results the model reads later, such as the
 * selection kind, are left in inherited members. Messages the user can switch off are remembered
 * as number settings, where a value other than 0 means silent.
 */
#include "app/FrameState.h"

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "publish/ScriptVersion.h"
#include "ui/dialogs/AddClipartOptionsDlg.h"
#include "ui/dialogs/HttpLocalDlg.h"
#include "ui/dialogs/InfoAskAgain.h"

void CFrameState::PostCommand(int id) { m_Frame.PostCommand(id); }

void CFrameState::InvalidateStage() { m_Frame.InvalidateStage(); }

// Without edit commands the request is dropped silently.
void CFrameState::InsertFrames(int after, int count)
{
    if (m_Frame.HasEditCommands())
        m_Frame.EditCommands().InsertFrames(after, count);
}

void CFrameState::DropFrameBuffer()
{
    if (m_Frame.HasEditCommands())
        m_Frame.EditCommands().ClearFrameBuffer();
}

void CFrameState::RefreshFrameViews()
{
    m_Frame.RefreshAfterFrameChange();
    m_Frame.InvalidateStage();
}

void CFrameState::CloseHistoryWindow(bool undo)
{
    if (undo)
        m_Frame.CloseUndoHistory();
    else
        m_Frame.CloseRedoHistory();
}

// Sets at most one of the two flags. Both are cleared first, so a missing document or key frame
// reads as no selection. Within a record a whole selection is tested before selected points: a
// record with both counts as shapes.
void CFrameState::UpdateSelectionKind()
{
    m_bShapesSelected = 0;
    m_bPointsSelected = 0;
    CZevDoc* doc = m_Frame.GetZevDoc();
    CVKeyFrame* frame = doc ? doc->CurrentMovie().GetKeyFrame(m_CurrentFrame) : nullptr;
    if (!frame)
        return;
    // The first record with a selection decides.
    for (int i = 0; i < frame->GetShapeCount(); ++i) {
        const ShapeByFrame* record = frame->GetShapeAt(i);
        if (!record)
            continue;
        if (record->IsSelected()) {
            m_bShapesSelected = 1;
            return;
        }
        if (record->HasSelectedPoints()) {
            m_bPointsSelected = 1;
            return;
        }
    }
}

// Gives the chosen option, or -1 when the dialog is not confirmed.
int CFrameState::AskAddOptions(int templateId, int captionId)
{
    CAddClipartOptionsDlg dialog(templateId, platform::LoadString(static_cast<platform::UINT>(captionId)), &m_Frame);
    if (dialog.DoModal() != ui::IDOK)
        return -1;
    return dialog.m_nOption;
}

// Each key silences its own message, so callers need a distinct key for each text.
void CFrameState::ShowInfoAskAgain(const std::string& key, const std::string& caption, const std::string& text)
{
    CZevApp& app = m_Frame.GetApp();
    if (app.GetNumberSetting(key.c_str(), 0))
        return;
    CInfoAskAgain box(caption, text, &m_Frame);
    box.DoModal();
    if (box.m_bDontShowAgain)
        app.SetNumberSetting(key.c_str(), 1);
}

// Always returns true: the box informs the user and never stops the caller.
bool CFrameState::WarnLocalHttpLinks()
{
    CZevApp& app = m_Frame.GetApp();
    if (app.GetNumberSetting("bDontAskLocalHttp", 0))
        return true;
    CHttpLocalDlg box(&m_Frame);
    box.DoModal();
    if (box.m_bDontDisplayAgain)
        app.SetNumberSetting("bDontAskLocalHttp", 1);
    return true;
}

bool CFrameState::ConvertMovieToAS3()
{
    CZevDoc* doc = m_Frame.GetZevDoc();
    if (!doc || !doc->GetMovie())
        return false;
    // No question and no script conversion are needed here, but the document is still marked
    // modified.
    if (doc->IsAS3()) {
        doc->SetModifiedFlag();
        return true;
    }
    const int old = doc->m_SwfVersion;
    // A negative version is put to the user as 8, so -1 asks about going from 8 to 9. Declining
    // leaves the document untouched.
    if (!doc->ConfirmScriptVersionChange(old < 0 ? 8 : old, 9, platform::AskYesNo))
        return false;
    doc->m_SwfVersion = 9;
    // The conversion returns the code it took out, which is then shown to the user.
    const std::string removed = publish::ConvertScriptsForVersionChange(*doc, old, 9);
    publish::ShowRemovedAS1Code(removed, &m_Frame);
    doc->SetModifiedFlag();
    m_ConvertedToAs3 = 1;
    m_Frame.RefreshListsAndPanel();
    m_Frame.InvalidateStage();
    return true;
}

void CFrameState::HitTestMovieFrame(int x, int y) { m_Frame.UpdateCursorReadout(x, y); }
