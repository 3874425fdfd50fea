/*
 * Sets the range and start of selected sliders through a modal dialog, and opens and closes three
 * windows that stay beside the stage: slides, settings and navigation. Each window is held by a
 * pointer in the frame, and null means closed: the open commands test it first and the Close
 * methods empty it. The matching toolbar section is shown pressed once a window is up and released
 * when it closes. A request for the slides window during start-up is put off through a flag, which
 * SliderIdle turns back into a command.
 */
#include "app/MainFrame.h"
#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "app/dialogs/SliderDialogs.h"
#include "app/dialogs/SliderNavigation.h"
#include "document/ZevDoc.h"
#include "editing/commands/FrameRecords.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/Messages.h"
#include "ui/dialogs/ValueDialogs.h"
#include "platform/ui/Window.h"
#include "slider.h"

namespace {

// The slider component's range and start (its property row).
constexpr platform::UINT kSliderSettings = 989;
constexpr platform::UINT kSlidesWindow = 6271, kSlidesWindowClosed = 6274, kSettingsWindow = 6273,
                         kSettingsWindowClosed = 6275, kNavigationWindow = 6270, kNavigationWindowClosed = 6276;

}  // namespace

void CMainFrame::ShowSliderSectionPressed(platform::UINT command, bool pressed)
{
    // Does nothing when there are no bars or another kind of toolbar is active, so the Close
    // methods may call it at any time.
    if (auto* bar = m_pBars ? dynamic_cast<CJssorBar*>(m_pBars->GetActiveToolBar()) : nullptr)
        bar->ShowSectionPressed(command, pressed);
}

void CMainFrame::CloseSlidesWindow()
{
    // The window may already be gone while the object remains, so the handle is tested before it
    // is destroyed. The object is released either way, which lets kSlidesWindow open a new one.
    if (m_pThumbnailDlg && m_pThumbnailDlg->m_hWnd)
        m_pThumbnailDlg->DestroyWindow();
    m_pThumbnailDlg.reset();
    ShowSliderSectionPressed(kSlidesWindow, false);
}

void CMainFrame::CloseSliderSettings()
{
    // The same order as for the slides window: first the window, then the object that owns it,
    // then the toolbar section.
    if (m_pJssorSettings && m_pJssorSettings->m_hWnd)
        m_pJssorSettings->DestroyWindow();
    m_pJssorSettings.reset();
    ShowSliderSectionPressed(kSettingsWindow, false);
}

void CMainFrame::CloseSliderNavigation()
{
    if (m_pJssorNavigation && m_pJssorNavigation->m_hWnd)
        m_pJssorNavigation->DestroyWindow();
    m_pJssorNavigation.reset();
    ShowSliderSectionPressed(kNavigationWindow, false);
}

void CMainFrame::SliderIdle()
{
    // Cleared before posting, so one request gives one command. If start-up still isn't done when
    // that command runs, its handler sets the flag again.
    if (m_bSlidesWhenIdle) {
        m_bSlidesWhenIdle = false;
        PostCommand(kSlidesWindow);
    }
}

void CMainFrame::MapSliderCommands()
{
    // The dialog starts from the topmost selected slider's values; OK gives
    // them to every selected slider.
    OnCommandId(kSliderSettings, [this] {
        CVKeyFrame* frame = GetZevDoc() ? editing::ShownKeyFrame(*this) : nullptr;
        if (m_bPlaying || !frame)
            return;
        EndCurrentOperation(true, true);
        ShapeByFrame* reference = editing::TopmostSelected(*this);
        const auto* shown = reference ? dynamic_cast<const CShapeSlider*>(reference->GetShape()) : nullptr;
        // Stops here when nothing is selected or the topmost selected shape isn't a slider, even
        // if there is a slider below it.
        if (!shown)
            return;
        ui::CSliderSettingsDlg dialog(shown->GetSliderMin(), shown->GetSliderMax(), shown->GetSliderStep(), this);
        if (dialog.DoModal() != platform::IDOK)
            return;
        ApplyToShownRecords(*frame, "Slider settings", false, [&dialog](ShapeByFrame& record) {
            auto* slider = dynamic_cast<CShapeSlider*>(record.GetShape());
            // The records handed in may be of other kinds, unselected or locked; those are passed
            // over.
            if (slider && record.IsSelected() && record.IsEditable()) {
                slider->SetSliderMinimum(dialog.m_nMinimum);
                slider->SetSliderMaximum(dialog.m_nMaximum);
                slider->SetSliderStart(dialog.m_nInitial);
            }
        });
    });
    OnCommandId(kSlidesWindow, [this] {
        CZevDoc* doc = GetZevDoc();
        // With the window already open the command does nothing, so there is never a second one.
        if (!doc || m_pThumbnailDlg)
            return;
        if (!m_bStartUpDone) {
            m_bSlidesWhenIdle = true;
            return;
        }
        RunIdleUpdatesNow();
        m_pThumbnailDlg = std::make_unique<CThumbnailDlg>(*this, *doc, this);
        // The object is dropped when its window can't be made. Left in place, it would make the
        // test above refuse each later attempt.
        if (!m_pThumbnailDlg->Create(IDD_SLIDE_IMAGES, this)) {
            m_pThumbnailDlg.reset();
            return;
        }
        m_pThumbnailDlg->ShowWindow(platform::SW_SHOW);
        ShowSliderSectionPressed(kSlidesWindow, true);
    });
    OnCommandId(kSlidesWindowClosed, [this] { CloseSlidesWindow(); });
    OnCommandId(kSettingsWindow, [this] {
        CZevDoc* doc = GetZevDoc();
        // Unlike the slides window, this one isn't put off until start-up is done.
        if (!doc || m_pJssorSettings)
            return;
        RunIdleUpdatesNow();
        m_pJssorSettings = std::make_unique<CJssorSettings>(*this, *doc, this);
        if (!m_pJssorSettings->Create(IDD_SLIDER_SETTINGS, this)) {
            m_pJssorSettings.reset();
            return;
        }
        m_pJssorSettings->ShowWindow(platform::SW_SHOW);
        ShowSliderSectionPressed(kSettingsWindow, true);
    });
    OnCommandId(kSettingsWindowClosed, [this] { CloseSliderSettings(); });
    OnCommandId(kNavigationWindow, [this] {
        CZevDoc* doc = GetZevDoc();
        if (!doc || m_pJssorNavigation)
            return;
        RunIdleUpdatesNow();
        m_pJssorNavigation = std::make_unique<CJssorNavigation>(*this, *doc, this);
        if (!m_pJssorNavigation->Create(IDD_SLIDER_NAVIGATION, this)) {
            m_pJssorNavigation.reset();
            return;
        }
        m_pJssorNavigation->ShowWindow(platform::SW_SHOW);
        // Reached only after the window was made, so a failed attempt leaves the section
        // unpressed.
        ShowSliderSectionPressed(kNavigationWindow, true);
    });
    OnCommandId(kNavigationWindowClosed, [this] { CloseSliderNavigation(); });
}
