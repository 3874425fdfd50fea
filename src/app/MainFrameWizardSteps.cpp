// The Wizards style's step button: what Setup, Create and Export do for
// the wizard chosen in the bar's list.
#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/bars/MainBars.h"
#include "document/ZevDoc.h"
#include "platform/Messages.h"
#include "publish/MovieSettings.h"
#include "resource.h"

namespace {

enum : int { kWizardBanner = 1, kWizardTextEffect = 2, kWizardImageEffect = 3, kWizardSlideShow = 4 };
constexpr platform::UINT kSetupStep = 785, kCreateStep = 786, kExportStep = 787;
constexpr platform::UINT kInteractiveTutorial = 33220;
constexpr platform::UINT kAddToWebPageWizard = 33216;

}  // namespace

bool CMainFrame::WizardStepsUsable() const { return !m_bPlaying && !IsEditingSymbol() && !IsBonesMode(); }

void CMainFrame::RunWizardStep(platform::UINT step, int wizard)
{
    CZevDoc* doc = GetZevDoc();
    if (!doc)
        return;
    if (step == kSetupStep && wizard == kWizardBanner) {
        publish::CMovieSettingsWizardDlg dialog(static_cast<int>(doc->m_MovieWidth), static_cast<int>(doc->m_MovieHeight),
                                       doc->m_BackgroundColor, this);
        if (dialog.DoModal() != platform::IDOK)
            return;
        const bool colour = dialog.m_Background != doc->m_BackgroundColor;
        if (publish::ApplyMovieSize(*doc, dialog.m_Width, dialog.m_Height, false) || colour) {
            doc->m_BackgroundColor = dialog.m_Background;
            doc->SetModifiedFlag(1);
            m_App.m_Settings.nMovieWidth = m_App.m_DefaultMovieWidth = dialog.m_Width;
            m_App.m_Settings.nMovieHeight = m_App.m_DefaultMovieHeight = dialog.m_Height;
            UpdateTitle();
            InvalidateStage();
        }
        PostCommand(kCreateStep);
    } else if (step == kCreateStep && wizard == kWizardBanner) {
        // The getting-started question is asked once for good.
        if (!m_App.m_Settings.bDontAskGuideWizard) {
            if (platform::AfxMessageBox(IDS_GETTING_STARTED, platform::MB_ICONQUESTION | platform::MB_YESNO) ==
                platform::IDYES)
                PostCommand(kInteractiveTutorial);
            m_App.m_Settings.bDontAskGuideWizard = 1;
        }
    } else if (step == kExportStep && wizard >= kWizardBanner && wizard <= kWizardSlideShow) {
        PostCommand(kAddToWebPageWizard);
    }
}
