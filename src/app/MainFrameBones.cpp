// The bones commands on the main window: the bones bar, the bones palette
// and the lists follow bones mode and its steps.
#include "app/MainFrame.h"

#include "app/bars/MainBars.h"
#include "editing/tools/BonesCommands.h"
#include "editing/tools/BonesToolsDlg.h"
#include "editing/tools/ToolRegistry.h"
#include "platform/Resources.h"
#include "platform/ui/Window.h"

class CMainFrameBonesUi : public tools::CBonesUi {
public:
    explicit CMainFrameBonesUi(CMainFrame& frame) : m_Frame(frame) {}

    void ShowBonesContext(bool on, const std::string& shapeName) override
    {
        m_Frame.GetBars().m_ShapeName = shapeName;
        m_Frame.GetBars().ShowBonesBar(on);
        m_Frame.HideToolPaletteForBones(on);
        m_Frame.ShowBonesPalette(on);
    }
    void ShowBonesStep(int mode) override
    {
        // The bar's two toggles follow the mode through their update
        // handlers; the palette belongs to the draw step.
        m_Frame.ShowBonesPalette(mode == tools::kModeDrawStep);
        m_Frame.GetBars().ShowEditingContextBar(platform::LoadString(mode == tools::kModeDrawStep ? 3740 : 3741));
        m_Frame.InvalidateStage();
    }
    void UpdatePropertiesPanel() override
    {
        m_Frame.InvalidateStage();
        m_Frame.UpdatePropertiesPanel();
    }
    void RefreshLists() override { m_Frame.TimelineChanged(); }

private:
    CMainFrame& m_Frame;
};

void CMainFrame::MapBonesCommands()
{
    m_pBonesUi = std::make_unique<CMainFrameBonesUi>(*this);
    m_pBones = std::make_unique<tools::CBonesCommands>(*m_pTools, *m_pBonesUi);
    m_pBones->Map(*this);
    for (int id : {tools::kCmdCreateBones, tools::kCmdOrientBones}) {
        const int mode = id == tools::kCmdCreateBones ? tools::kModeDrawStep : tools::kModeOrientStep;
        OnUpdateId(static_cast<platform::UINT>(id), [this, mode](ui::CCmdUI* cmd) {
            // The orient step is a step of bones mode only.
            cmd->Enable(!m_bPlaying && (mode == tools::kModeDrawStep || IsBonesMode()));
            cmd->SetCheck(m_pBones->GetSymbolEditMode() == mode ? 1 : 0);
        });
    }
}

bool CMainFrame::IsBonesMode() const { return m_pBones && m_pBones->IsBonesMode(); }

void CMainFrame::ShowBonesPalette(bool show)
{
    if (!show) {
        m_pBonesPalette.reset();
        return;
    }
    if (!m_pTools || !m_hWnd)
        return;
    // A palette already open is made again.
    m_pBonesPalette = std::make_unique<tools::CBonesToolsDlg>(*m_pTools);
    // The palette opens where the last one was moved to in this run.
    if (!m_pBonesPalette->Create(this, PalettePlace())) {
        m_pBonesPalette.reset();
        return;
    }
    m_pBonesPalette->SetMoveHook([this](platform::POINT p) { KeepPalettePlace(p); });
    m_pBonesPalette->ShowWindow(platform::SW_SHOWNOACTIVATE);
}
