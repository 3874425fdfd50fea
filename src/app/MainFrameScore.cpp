// The main window's side of the score window: opening and hiding it, and
// what the score asks of the frame.
#include "app/MainFrame.h"
#include "app/ZevView.h"
#include "platform/ui/Window.h"
#include "timeline/ScoreDlg.h"

using namespace platform;

namespace {

constexpr UINT ID_VIEW_SCORE = 638;
constexpr UINT ID_HIDE_SCORE = 639;

// Passes the score's requests on to the frame. It is made once and kept when the score window
// closes, as each new CScoreDlg is given a reference to it.
class CFrameScoreHost : public CScoreHost {
public:
    explicit CFrameScoreHost(CMainFrame& frame) : m_Frame(frame) {}
    CZevDoc* GetScoreDocument() override { return m_Frame.GetZevDoc(); }
    CMainFrameState& GetScoreFrameState() override { return m_Frame.State(); }
    void ScoreGoToFrame(int index) override { m_Frame.GoToFrame(index); }
    void ScoreSelectionChanged() override { m_Frame.InvalidateStage(); }
    // Posted because HideScore destroys the score dialog, which may still be running the call that
    // led here.
    void ScoreClosed() override { m_Frame.PostCommand(ID_HIDE_SCORE); }
    bool TranslateScoreKey(MSG* msg) override
    {
        return m_Frame.GetAccelerators().Translate(m_Frame.GetSafeHwnd(), *msg);
    }

private:
    CMainFrame& m_Frame;
};

}  // namespace

void CMainFrame::OpenScoreWindow()
{
    if (!m_pScoreHost)
        m_pScoreHost = std::make_unique<CFrameScoreHost>(*this);
    // The object can outlast its window, so the handle is checked too. A live window is refreshed
    // and shown again; otherwise a new dialog takes the old one's place.
    if (m_pScore && m_pScore->m_hWnd && IsWindow(m_pScore->m_hWnd)) {
        m_pScore->RefreshAll();
        platform::ShowWindow(m_pScore->m_hWnd, SW_SHOWNORMAL);
        return;
    }
    m_pScore = std::make_unique<CScoreDlg>(*m_pScoreHost);
    // Dropped on failure, so the next request starts afresh.
    if (!m_pScore->Create(this))
        m_pScore.reset();
}

void CMainFrame::HideScore() { m_pScore.reset(); }

void CMainFrame::MapScoreCommands()
{
    OnCommandId(ID_VIEW_SCORE, [this] { OpenScoreWindow(); });
    OnUpdateId(ID_VIEW_SCORE, [this](ui::CCmdUI* ui) { ui->Enable(GetZevDoc() != nullptr); });
    OnCommandId(ID_HIDE_SCORE, [this] { HideScore(); });
}
