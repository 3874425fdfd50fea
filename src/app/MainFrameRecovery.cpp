// The recovery copy of the document (app/RecoveryCopy.h) as the main window
// keeps and offers it.
#include <filesystem>
#include <string>

#include "app/MainFrame.h"
#include "app/RecoveryCopy.h"
#include "document/ZevDoc.h"
#include "editing/tools/DrawTool.h"
#include "editing/tools/ToolRegistry.h"
#include "platform/Messages.h"

namespace {

// Often enough that little is lost, seldom enough that the writes go unnoticed.
constexpr unsigned kRecoveryIntervalMs = 30 * 1000;

}  // namespace

void CMainFrame::StartRecovery()
{
    m_pRecovery = std::make_unique<CRecoveryCopy>(CRecoveryCopy::DefaultFolder());
    SetTimer(kRecoveryTimerId, kRecoveryIntervalMs);
}

void CMainFrame::OfferRecoveredCopy()
{
    if (!m_pRecovery)
        return;
    const std::vector<CRecoveryCopy::LeftBehind> left = m_pRecovery->FindLeftBehind();
    if (left.empty())
        return;
    const CRecoveryCopy::LeftBehind& newest = left.front();
    const std::string name = newest.original.empty()
                                 ? std::string("an untitled document")
                                 : "\"" + std::filesystem::path(newest.original).filename().string() + "\"";
    const int answer = platform::AfxMessageBox(
        "Pellwick ended without saving the changes to " + name + ".\nOpen the recovered copy?",
        platform::MB_YESNO | platform::MB_ICONQUESTION);
    std::string text;
    if (answer == platform::IDYES && CRecoveryCopy::Read(newest, text)) {
        CZevDoc* doc = GetZevDoc();
        if (doc && doc->OpenRecoveredText(std::move(text), newest.copy, newest.original)) {
            doc->StartUp();
        } else if (doc) {
            doc->OnNewDocument();
            doc->StartUp();
        }
        AfterDocumentChanged();
        UpdateTitle();
        // This program keeps its own copy of the changes from now on.
        KeepRecoveryCopy();
    }
    CRecoveryCopy::Remove(newest);
}

void CMainFrame::KeepRecoveryCopy()
{
    CZevDoc* doc = GetZevDoc();
    if (!m_pRecovery || !doc || m_bPlaying)
        return;
    // Not in the middle of a drag: the records may be half moved.
    if (m_pTools && m_pTools->Session().m_bDragging)
        return;
    m_nRecoveryFrame = State().m_CurrentFrame;
    if (!doc->IsModified()) {
        m_pRecovery->Remove();
        return;
    }
    std::string text;
    if (doc->WriteRecoveryText(text))
        m_pRecovery->Write(std::move(text), doc->m_SavePath);
}

void CMainFrame::EndRecovery()
{
    KillTimer(kRecoveryTimerId);
    if (m_pRecovery)
        m_pRecovery->Remove();
}
