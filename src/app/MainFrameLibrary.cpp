// The Symbol Library window on the main frame: opened and closed with its
// caption bar by Views > Symbol Library... (F11) and by its own Close.
#include "app/MainFrame.h"
#include "app/SymbolLibrary.h"
#include "app/TitleBarDlg.h"
#include "document/ZevDoc.h"

void CMainFrame::OpenSymbolLibrary()
{
    CZevDoc* doc = GetZevDoc();
    if (m_pSymbolLibrary || !m_hWnd || !doc || m_bPlaying || IsBonesMode())
        return;
    std::unique_ptr<CSymbolLibrary> library;
    if (doc->IsAS3())
        library = std::make_unique<CSymbolLibraryAS3>(*this);
    else
        library = std::make_unique<CSymbolLibraryAS1>(*this);
    if (!library->Create())
        return;
    library->ShowWindow(platform::SW_SHOW);
    m_pSymbolLibrary = std::move(library);
    m_pSymbolsBar = std::make_unique<CSymbolsTitleDlg>(*this);
    if (!m_pSymbolsBar->Create())
        m_pSymbolsBar.reset();
}

void CMainFrame::SymbolLibraryIdle()
{
    // The window is owned, not a child: the frame's own kick misses it.
    if (m_pSymbolLibrary && m_pSymbolLibrary->m_hWnd && platform::IsWindowVisible(m_pSymbolLibrary->m_hWnd))
        m_pSymbolLibrary->OnKickIdle();
}

void CMainFrame::CloseSymbolLibrary()
{
    if (!m_pSymbolLibrary)
        return;
    m_pSymbolsBar.reset();
    m_pSymbolLibrary.reset();
    FocusStage();
}

void CMainFrame::MapLibraryCommands()
{
    OnCommandId(CSymbolLibrary::kOpenCommand, [this] {
        if (m_bPlaying || IsBonesMode())
            return;
        if (m_pSymbolLibrary)
            CloseSymbolLibrary();
        else
            OpenSymbolLibrary();
    });
    OnUpdateId(CSymbolLibrary::kOpenCommand, [this](ui::CCmdUI* ui) {
        ui->Enable(!m_bPlaying && !IsBonesMode() && GetZevDoc());
        ui->SetCheck(m_pSymbolLibrary ? 1 : 0);
    });
    OnCommandId(CSymbolLibrary::kCloseCommand, [this] { CloseSymbolLibrary(); });
    OnUpdateId(CSymbolLibrary::kCloseCommand, [](ui::CCmdUI* ui) { ui->Enable(true); });
    m_Accelerators.Add(0, platform::VK_F1 + 10, CSymbolLibrary::kOpenCommand);
}
