// The Wizards style's step button: what Setup, Create and Export do for
// the wizard chosen in the bar's list.
#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "app/bars/MainBars.h"
#include "app/dialogs/MotionScriptWizards.h"
#include "app/dialogs/SlideShowWizard.h"
#include "editing/tools/TextTools.h"
#include "editing/tools/ToolRegistry.h"
#include "effectdialogs.h"
#include "document/ZevDoc.h"
#include "platform/Messages.h"
#include "publish/MovieSettings.h"
#include "resource.h"
#include "slideshowwizard.h"

namespace {

// Carries out one step of the chosen wizard: RunWizardStep picks the action from the step and
// wizard together, and the longer setups run in RunEffectWizard and RunSlideShowWizard. Setup
// opens a modal dialog, writes its results to the document and posts the Create command; a
// cancelled banner or effect dialog ends without that post. The banner and slide show setups also
// copy the movie size to the settings and the application's defaults, so those must change along
// with the document.
enum : int { kWizardBanner = 1, kWizardTextEffect = 2, kWizardImageEffect = 3, kWizardSlideShow = 4 };
constexpr platform::UINT kSetupStep = 785, kCreateStep = 786, kExportStep = 787;
constexpr platform::UINT kInteractiveTutorial = 33220;
constexpr platform::UINT kAddToWebPageWizard = 33216;
constexpr platform::UINT kScopeToLastFrame = 559;
constexpr platform::UINT kPositionAfterWizardHint = 1016;
constexpr int kAddStaticTextTool = 136;

}  // namespace

bool CMainFrame::WizardStepsUsable() const { return !m_bPlaying && !IsEditingSymbol() && !IsBonesMode(); }

// A pair with no branch does nothing: Create for the text effect, step 786 with wizard 2, falls
// through every test.
void CMainFrame::RunWizardStep(platform::UINT step, int wizard)
{
    CZevDoc* doc = GetZevDoc();
    // RunEffectWizard and RunSlideShowWizard use the document without a test of their own, so this
    // check has to come before them.
    if (!doc)
        return;
    if (step == kSetupStep && (wizard == kWizardTextEffect || wizard == kWizardImageEffect)) {
        RunEffectWizard(wizard == kWizardTextEffect);
    } else if (step == kSetupStep && wizard == kWizardBanner) {
        publish::CMovieSettingsWizardDlg dialog(static_cast<int>(doc->m_MovieWidth), static_cast<int>(doc->m_MovieHeight),
                                       doc->m_BackgroundColor, this);
        if (dialog.DoModal() != platform::IDOK)
            return;
        const bool colour = dialog.m_Background != doc->m_BackgroundColor;
        // ApplyMovieSize must stay the left operand. With the colour test first, a changed colour
        // would short-circuit the condition and the new size would never be applied.
        if (publish::ApplyMovieSize(*doc, dialog.m_Width, dialog.m_Height, false) || colour) {
            doc->m_BackgroundColor = dialog.m_Background;
            doc->SetModifiedFlag(1);
            m_App.m_Settings.nMovieWidth = m_App.m_DefaultMovieWidth = dialog.m_Width;
            m_App.m_Settings.nMovieHeight = m_App.m_DefaultMovieHeight = dialog.m_Height;
            UpdateTitle();
            InvalidateStage();
        }
        // Reached after any OK, even when size and colour stayed as they were; only leaving the
        // dialog otherwise skips it.
        PostCommand(kCreateStep);
    } else if (step == kSetupStep && wizard == kWizardSlideShow) {
        RunSlideShowWizard();
    } else if (step == kCreateStep && wizard == kWizardBanner) {
        // The getting-started question is asked once for good.
        if (!m_App.m_Settings.bDontAskGuideWizard) {
            if (platform::AfxMessageBox(IDS_GETTING_STARTED, platform::MB_ICONQUESTION | platform::MB_YESNO) ==
                platform::IDYES)
                PostCommand(kInteractiveTutorial);
            // Set after either answer, so No also ends the question.
            m_App.m_Settings.bDontAskGuideWizard = 1;
        }
    } else if (step == kExportStep && wizard >= kWizardBanner && wizard <= kWizardSlideShow) {
        // The range test relies on the wizard numbers being contiguous from 1 to 4.
        PostCommand(kAddToWebPageWizard);
    }
}

void CMainFrame::RunEffectWizard(bool text)
{
    CZevDoc* doc = GetZevDoc();
    CZevApp* app = GetZevApp();
    const int previewAll = app ? app->Settings().bPreviewEntireMovie : 0;
    // Both results are kept outside the branches because each dialog is destroyed at the end of
    // its own block.
    bool placed = false;
    int result = platform::IDCANCEL;
    if (text) {
        // The new text starts from the static text tool's font.
        std::string face = "Arial";
        int weight = 400, italic = 0, size = 24, unit = 0, spacing = 0, charSet = 0;
        // With no tool set, no tool under this id or one of another type, the pointer is null and
        // the defaults above stand: Arial, weight 400, size 24.
        if (auto* tool = m_pTools ? dynamic_cast<tools::CTextTool*>(m_pTools->FindDrawTool(kAddStaticTextTool)) : nullptr)
            tool->GetToolFont(face, weight, italic, size, unit, spacing, charSet);
        platform::LOGFONT font{};
        CMotionScriptTextDlg dialog(IDD_MOTION_SCRIPT_TEXT, this, doc, previewAll, face, weight, italic, size, unit,
                                    spacing, charSet, font, doc->IsAS3(), this);
        result = dialog.DoModal();
        placed = dialog.m_pShape != nullptr;
    } else {
        CMotionScriptImageDlg dialog(IDD_MOTION_SCRIPT_IMAGE, this, doc, previewAll, doc->IsAS3(), this);
        result = dialog.DoModal();
        placed = dialog.m_pShape != nullptr;
    }
    // An undo without a placed shape would take back the user's own last edit, so result and shape
    // are tested separately.
    if (result != platform::IDOK) {
        // Only a step the wizard made is taken back.
        if (placed)
            PostCommand(ID_EDIT_UNDO);
        InvalidateStage();
        return;
    }
    PostCommand(kScopeToLastFrame);
    UpdateTitle();
    TimelineChanged();
    RefreshScore();
    UpdatePropertiesPanel();
    InvalidateStage();
    State().UpdateSelectionKind();
    // The wizard's object is the selection: moving it asks nothing more.
    State().m_ShapeSelectedByTool = 0;
    // The setting silences only this hint; the Create step is posted either way.
    if (!m_App.m_Settings.bDontAskSuggestions)
        PostCommand(kPositionAfterWizardHint);
    FocusStage();
    PostCommand(kCreateStep);
}

void CMainFrame::RunSlideShowWizard()
{
    CZevDoc* doc = GetZevDoc();
    CSlideShowWizardSheet sheet(IDS_SLW_CAPTION, static_cast<int>(doc->m_MovieWidth),
                                static_cast<int>(doc->m_MovieHeight), doc->m_BackgroundColor, nullptr, 0, doc,
                                GetZevApp(), this);
    // The slide show is in the movie already, whichever button closed it.
    sheet.DoModal();
    // The sheet's values are applied even after a cancel, and the document is marked modified
    // without comparing old and new.
    publish::ApplyMovieSize(*doc, sheet.m_nMovieWidth, sheet.m_nMovieHeight, false);
    doc->m_BackgroundColor = sheet.m_crBackground;
    doc->SetModifiedFlag(1);
    m_App.m_Settings.nMovieWidth = m_App.m_DefaultMovieWidth = sheet.m_nMovieWidth;
    m_App.m_Settings.nMovieHeight = m_App.m_DefaultMovieHeight = sheet.m_nMovieHeight;
    UpdateTitle();
    TimelineChanged();
    RefreshScore();
    RefreshObjectList(true);
    UpdatePropertiesPanel();
    InvalidateStage();
    PostCommand(kCreateStep);
}
