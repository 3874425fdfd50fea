/*
 * Builds the eight tutorial pages, walks the user through them and turns some Next presses into
 * commands for the main window. The sheet's buttons first ask the page shown and then step through
 * kPages by index, while a page that becomes active sets the sheet's buttons through its m_pWizard
 * pointer. Cancel and Finish do not close anything themselves: they post kGuideClose and leave the
 * closing to the main window. On destruction the sheet tells the main window and then deletes
 * itself, so it has to be created with new.
 */
#include "app/dialogs/GuideWizard.h"

#include "app/MainFrame.h"
#include "app/ZevApp.h"
#include "document/ZevDoc.h"
#include "guide.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/Window.h"
#include "ui/UiHost.h"

namespace {

// The pages in the order the sheet walks them.
constexpr platform::UINT kPages[] = {IDD_GUIDE_INTRO,        IDD_GUIDE_INTRO_AFTER, IDD_GUIDE_ADD_OBJECT,
                                     IDD_GUIDE_EFFECT,       IDD_GUIDE_EFFECT_AFTER, IDD_GUIDE_ADD_FRAME,
                                     IDD_GUIDE_AFTER_ADD_FRAME, IDD_GUIDE_FINISH};
// Indexes run from 0 to 7. IDD_GUIDE_FINISH has to stay last, because OnOK finishes by index while
// OnSetActive shows the Finish button by template id.
constexpr int kPageCount = static_cast<int>(std::size(kPages));

}  // namespace

// ---- the pages

bool CGuidePage::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    platform::LOGFONT log;
    int points = 8;
    if (m_pWizard && m_pWizard->m_pMainWnd) {
        const CZevApp& app = m_pWizard->m_pMainWnd->GetApp();
        points = app.Settings().nFontSize;
        log.lfCharSet = app.m_KeyboardCharSet;
    }
    // A negative height asks for character height instead of cell height, and a point is 1/72
    // inch: 12 points at 96 DPI give 12 * 96 / 72 = 16, hence -16.
    log.lfHeight = -platform::MulDiv(points, platform::GetScreenDpi(), 72);
    log.lfWeight = 500;
    log.lfFaceName = ui::UiHost().MessageFace();
    // A control does not take ownership of the font it is given, so the font is a member and lives
    // as long as the page.
    m_Font.CreateFontIndirect(log);
    for (const int id : {IDC_GUIDE_TEXT, IDC_GUIDE_TEXT2, IDC_GUIDE_TEXT3})
        if (ui::CWnd* text = GetDlgItem(id))
            text->SetFont(m_Font);
    return true;
}

void CGuidePage::OnSetActive()
{
    if (!m_pWizard)
        return;
    const platform::UINT id = GetTemplateId();
    if (id == IDD_GUIDE_INTRO)
        m_pWizard->SetWizardButtons(CGuideWizard::kNext);
    else if (id == IDD_GUIDE_FINISH)
        m_pWizard->SetWizardButtons(CGuideWizard::kBack | CGuideWizard::kFinish);
    else
        m_pWizard->SetWizardButtons(CGuideWizard::kBack | CGuideWizard::kNext);
}

// Leaves the page open inside the sheet; the main window takes down the whole sheet when the
// command arrives.
void CGuidePage::OnCancel()
{
    if (m_pWizard)
        m_pWizard->PostToMain(kGuideClose);
}

CGuideIntroPage::CGuideIntroPage(CGuideWizard* wizard) : CGuidePage(IDD_GUIDE_INTRO, wizard) {}

bool CGuideIntroPage::OnInitDialog()
{
    // The base call creates m_Font, so it has to come before the radios are given that font.
    CGuidePage::OnInitDialog();
    for (const int id : {IDC_GUIDE_CHOICE_TEXT, IDC_GUIDE_CHOICE_IMAGE})
        if (ui::CWnd* radio = GetDlgItem(id))
            radio->SetFont(m_Font);
    return true;
}

void CGuideIntroPage::DoDataExchange(ui::CDataExchange* dx)
{
    CGuidePage::DoDataExchange(dx);
    // The radio group: the index of the checked button.
    const int ids[] = {IDC_GUIDE_CHOICE_TEXT, IDC_GUIDE_CHOICE_IMAGE};
    // When saving with neither radio checked, m_nChoice keeps its former value.
    for (int i = 0; i < 2; ++i)
        if (ui::CWnd* radio = GetDlgItem(ids[i])) {
            if (!dx->m_bSaveAndValidate)
                radio->SendMessage(platform::BM_SETCHECK, i == m_nChoice ? 1 : 0);
            else if (radio->SendMessage(platform::BM_GETCHECK) != 0)
                m_nChoice = i;
        }
}

int CGuideIntroPage::OnWizardNext()
{
    // Brings the radio state into m_nChoice before it is read; without it the choice made on
    // screen would be missed.
    UpdateData(true);
    m_pWizard->PostToMain(m_nChoice == 1 ? kGuideImportImage : kGuideInsertText);
    return 0;
}

CGuideIntroAfter::CGuideIntroAfter(CGuideWizard* wizard) : CGuidePage(IDD_GUIDE_INTRO_AFTER, wizard) {}
CGuideAddObjectPage::CGuideAddObjectPage(CGuideWizard* wizard) : CGuidePage(IDD_GUIDE_ADD_OBJECT, wizard) {}
CGuideEffectPage::CGuideEffectPage(CGuideWizard* wizard) : CGuidePage(IDD_GUIDE_EFFECT, wizard) {}

int CGuideEffectPage::OnWizardNext()
{
    const CZevDoc* doc = m_pWizard->m_pMainWnd ? m_pWizard->m_pMainWnd->GetZevDoc() : nullptr;
    // One selected record that may be arranged is enough: the loop stops there, so the command is
    // posted at most once. Without a document, key frame or such record nothing is posted, and the
    // wizard still moves on.
    if (const CVKeyFrame* frame = doc ? doc->GetCurrentKeyFrame() : nullptr)
        for (const ShapeByFrame* record : frame->CurrentShapes())
            if (record && record->IsSelected() && record->CanBeArranged()) {
                m_pWizard->PostToMain(kGuideMotionScript);
                break;
            }
    return 0;
}

CGuideEffectAfterPage::CGuideEffectAfterPage(CGuideWizard* wizard) : CGuidePage(IDD_GUIDE_EFFECT_AFTER, wizard) {}
CGuideAddFramePage::CGuideAddFramePage(CGuideWizard* wizard) : CGuidePage(IDD_GUIDE_ADD_FRAME, wizard) {}

int CGuideAddFramePage::OnWizardNext()
{
    m_pWizard->PostToMain(kGuideAddFrameMenu);
    return 0;
}

CGuideAfterAddFramePage::CGuideAfterAddFramePage(CGuideWizard* wizard)
    : CGuidePage(IDD_GUIDE_AFTER_ADD_FRAME, wizard)
{
}

CGuideFinish::CGuideFinish(CGuideWizard* wizard) : CGuidePage(IDD_GUIDE_FINISH, wizard) {}

bool CGuideFinish::OnWizardFinish()
{
    m_pWizard->PostToMain(kGuideClose);
    return false;
}

// ---- the sheet

CGuideWizard::CGuideWizard(CMainFrame* mainWnd, const std::string& caption, ui::CWnd* parent, int firstPage)
    : TStackedDialog(IDC_GUIDE_PLACEHOLDER, IDD_GUIDE_WIZARD, parent), m_pMainWnd(mainWnd), m_strCaption(caption),
      m_nFirstPage(firstPage)
{
    OnCommandId(IDC_GUIDE_BACK, [this] { OnWizardBack(); });
    OnCommandId(IDC_GUIDE_NEXT, [this] { OnWizardNext(); });
    OnCommandId(IDC_GUIDE_FINISH, [this] { OnWizardFinish(); });
}

bool CGuideWizard::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    // The pages have to be added before SetPage can choose one; the order here is the index order
    // MoveBy relies on.
    for (const platform::UINT id : kPages)
        AddPage(id);
    SetWindowPos(nullptr, 50, 5, 0, 0, platform::SWP_NOSIZE | platform::SWP_NOZORDER);
    // A first page outside 0 to 7 falls back to the intro.
    SetPage(kPages[m_nFirstPage >= 0 && m_nFirstPage < kPageCount ? m_nFirstPage : 0]);
    return true;
}

TStackedPage* CGuideWizard::CreatePage(platform::UINT pageId)
{
    // The page is also kept in a typed member, so that other code can reach it without a cast. An
    // id that is not in the table gives null.
    switch (pageId) {
    case IDD_GUIDE_INTRO: return m_pIntro = new CGuideIntroPage(this);
    case IDD_GUIDE_INTRO_AFTER: return m_pIntroAfter = new CGuideIntroAfter(this);
    case IDD_GUIDE_ADD_OBJECT: return m_pAddObject = new CGuideAddObjectPage(this);
    case IDD_GUIDE_EFFECT: return m_pEffect = new CGuideEffectPage(this);
    case IDD_GUIDE_EFFECT_AFTER: return m_pEffectAfter = new CGuideEffectAfterPage(this);
    case IDD_GUIDE_ADD_FRAME: return m_pAddFrame = new CGuideAddFramePage(this);
    case IDD_GUIDE_AFTER_ADD_FRAME: return m_pAfterAddFrame = new CGuideAfterAddFramePage(this);
    case IDD_GUIDE_FINISH: return m_pFinish = new CGuideFinish(this);
    default: return nullptr;
    }
}

void CGuideWizard::OnPageChanged(platform::UINT /*pageId*/, bool shown)
{
    // The sheet shows the caption of the page it holds.
    if (!shown || !m_strCaption.empty())
        return;
    if (const CGuidePage* page = ActiveGuidePage())
        SetWindowText(page->GetWindowText());
}

// Takes a mask of Buttons: kBack | kFinish is 5, which enables Back, hides and disables Next and
// shows Finish. Next and Finish are never both visible after this call.
void CGuideWizard::SetWizardButtons(int buttons)
{
    if (ui::CWnd* back = GetDlgItem(IDC_GUIDE_BACK))
        back->EnableWindow((buttons & kBack) != 0);
    ui::CWnd* next = GetDlgItem(IDC_GUIDE_NEXT);
    ui::CWnd* finish = GetDlgItem(IDC_GUIDE_FINISH);
    const bool finishing = (buttons & kFinish) != 0;
    if (next) {
        next->ShowWindow(finishing ? platform::SW_HIDE : platform::SW_SHOW);
        next->EnableWindow((buttons & kNext) != 0);
    }
    if (finish)
        finish->ShowWindow(finishing ? platform::SW_SHOW : platform::SW_HIDE);
}

CGuidePage* CGuideWizard::ActiveGuidePage() const
{
    const TStackedPageHelper* active = GetActivePage();
    return active ? dynamic_cast<CGuidePage*>(active->GetPage()) : nullptr;
}

// A step past either end is ignored, so the active page stays.
void CGuideWizard::MoveBy(int step)
{
    const int next = GetActivePageIndex() + step;
    if (next >= 0 && next < kPageCount)
        SetPage(kPages[next]);
}

void CGuideWizard::OnWizardBack()
{
    CGuidePage* page = ActiveGuidePage();
    if (page && page->OnWizardBack() == 0 && GetActivePageIndex() > 0)
        MoveBy(-1);
}

void CGuideWizard::OnWizardNext()
{
    CGuidePage* page = ActiveGuidePage();
    // The page's handler runs first and can hold the sheet where it is by returning anything but
    // 0.
    if (page && page->OnWizardNext() == 0 && GetActivePageIndex() < kPageCount - 1)
        MoveBy(1);
}

void CGuideWizard::OnWizardFinish()
{
    if (CGuidePage* page = ActiveGuidePage())
        page->OnWizardFinish();
}

void CGuideWizard::OnOK()
{
    // Enter presses the default button of the page shown.
    if (GetActivePageIndex() == kPageCount - 1)
        OnWizardFinish();
    else
        OnWizardNext();
}

void CGuideWizard::PostToMain(int command) const
{
    if (m_pMainWnd)
        m_pMainWnd->PostCommand(command);
}

void CGuideWizard::PostNcDestroy()
{
    // The main window is told while the object is still alive, and the delete comes last because
    // no member may be touched after it.
    TStackedDialog::PostNcDestroy();
    if (m_pMainWnd)
        m_pMainWnd->GuideDestroyed(this);
    delete this;
}
