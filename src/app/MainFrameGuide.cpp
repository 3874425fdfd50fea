// Help > Interactive Tutorial: the guide wizard opens beside the stage and
// closes through the main window, whichever way the user leaves it.
#include "app/MainFrame.h"
#include "app/dialogs/GuideWizard.h"
#include "guide.h"

#include <string>
#include <utility>

void CMainFrame::MapGuideCommands()
{
    OnCommandId(kGuideToggle, [this] {
        // Its pages post commands the player, the bones and a symbol's
        // timeline would refuse.
        if (m_bPlaying || IsBonesMode() || IsEditingSymbol())
            return;
        EndCurrentOperation(false, false);
        if (m_bGuideOpen)
            CloseGuide();
        else
            OpenGuide();
    });
    OnUpdateId(kGuideToggle, [this](ui::CCmdUI* cmd) {
        cmd->Enable(!IsBonesMode());
        cmd->SetCheck(m_bGuideOpen ? 1 : 0);
    });
    OnCommandId(kGuideClose, [this] { CloseGuide(); });
}

void CMainFrame::OpenGuide()
{
    if (m_pGuide || !m_hWnd)
        return;
    m_bGuideOpen = true;
    auto* guide = new CGuideWizard(this, std::string(), nullptr, 0);
    m_pGuide = guide;
    if (!guide->Create(IDD_GUIDE_WIZARD, this)) {
        // A window that never came up has no last message to delete it on.
        if (m_pGuide == guide) {
            m_pGuide = nullptr;
            m_bGuideOpen = false;
            delete guide;
        }
        return;
    }
    guide->ShowWindow(platform::SW_SHOW);
    HideAllPalettes();
    FocusStage();
}

void CMainFrame::CloseGuide()
{
    if (!m_pGuide)
        return;
    m_bGuideOpen = false;
    CGuideWizard* guide = m_pGuide;
    m_pGuide = nullptr;
    guide->DestroyWindow();
    ReopenHiddenPalettes();
}

void CMainFrame::GuideDestroyed(CGuideWizard* guide)
{
    if (m_pGuide == guide) {
        m_pGuide = nullptr;
        m_bGuideOpen = false;
    }
}

void CMainFrame::ReopenHiddenPalettes()
{
    if (std::exchange(m_bReopenObjects, false))
        OpenObjectsList();
    if (std::exchange(m_bReopenKeyFrames, false))
        ShowKeyFramesPalette();
    if (std::exchange(m_bReopenScore, false))
        ShowScoreWindow();
    if (std::exchange(m_bReopenScenes, false))
        OpenScenesList();
    if (std::exchange(m_bReopenPages, false))
        OpenPagesList();
    FocusStage();
}
