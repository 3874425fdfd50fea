#include "app/MainFrame.h"
#include "app/dialogs/SliderDialogs.h"
#include "document/ZevDoc.h"
#include "platform/ui/Window.h"
#include "slider.h"

namespace {

constexpr platform::UINT kSlidesWindow = 6271, kSlidesWindowClosed = 6274;

}  // namespace

void CMainFrame::CloseSlidesWindow()
{
    if (m_pThumbnailDlg && m_pThumbnailDlg->m_hWnd)
        m_pThumbnailDlg->DestroyWindow();
    m_pThumbnailDlg.reset();
}

void CMainFrame::SliderIdle()
{
    if (m_bSlidesWhenIdle) {
        m_bSlidesWhenIdle = false;
        PostCommand(kSlidesWindow);
    }
}

void CMainFrame::MapSliderCommands()
{
    OnCommandId(kSlidesWindow, [this] {
        CZevDoc* doc = GetZevDoc();
        if (!doc || m_pThumbnailDlg)
            return;
        if (!m_bStartUpDone) {
            m_bSlidesWhenIdle = true;
            return;
        }
        m_pThumbnailDlg = std::make_unique<CThumbnailDlg>(*this, *doc, this);
        if (!m_pThumbnailDlg->Create(IDD_SLIDE_IMAGES, this)) {
            m_pThumbnailDlg.reset();
            return;
        }
        m_pThumbnailDlg->ShowWindow(platform::SW_SHOW);
    });
    OnCommandId(kSlidesWindowClosed, [this] { CloseSlidesWindow(); });
}
