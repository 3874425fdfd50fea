/*
 * Suggests a configuration from two survey answers and lets the user adjust it before it is
 * accepted. Recommend turns the checked radios into a ConfigureChoice, stores it in the second
 * page and then fills that page's controls. The page's own copy is the working state: Finish reads
 * the controls back into it, and OnNext copies it to m_Result just before the dialog closes.
 * Recommend has to run before the second page becomes active, because OnSetActive selects the
 * level and unit from that copy.
 */
#include "app/dialogs/ConfigureWizard.h"

#include <array>

#include "configure.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "ui/DataChecks.h"

namespace {

// The position in this array is the answer itself, so the order must match ConfigureTask:
// IDC_CFG_EFFECTS at index 2 is kTaskEffects.
constexpr std::array<int, 6> kTaskRadios = {IDC_CFG_BANNER,  IDC_CFG_SLIDESHOW,  IDC_CFG_EFFECTS,
                                            IDC_CFG_WIDGETS, IDC_CFG_MOBILE_APP, IDC_CFG_OTHER};
// Same rule as the task radios: the index is the ConfigureSkill value.
constexpr std::array<int, 3> kSkillRadios = {IDC_CFG_NOVICE, IDC_CFG_INTERMEDIATE, IDC_CFG_ADVANCED};
// Ordered like the entries of the level list, because ConfigureLevelOf indexes it with a list
// position.
constexpr std::array<int, 3> kLevels = {6196, 6213, 6268};
// The level table's index of the first level the list offers.
constexpr int kFirstListedLevel = 4;
constexpr int kMostTweens = 10000;

// Ties a check box to the ConfigureChoice field it edits. ShowChoice and Finish both loop over the
// same table, so a box added there is both filled and read back.
struct CheckValue {
    int id;
    int ConfigureChoice::* value;
};
constexpr std::array<CheckValue, 5> kChecks = {{{IDC_CFG_DRAW_SYMBOLS, &ConfigureChoice::drawSymbols},
                                                {IDC_CFG_DRAW_MODE, &ConfigureChoice::drawModeAfter},
                                                {IDC_CFG_RETAIN, &ConfigureChoice::retainSelection},
                                                {IDC_CFG_SCENES_ICON, &ConfigureChoice::scenesIcon},
                                                {IDC_CFG_TIMELINE, &ConfigureChoice::timeline}}};

// Asks each radio in turn and returns the position of the first checked one. A control that does
// not exist is skipped, and -1 means that nothing is checked.
int CheckedIndex(ui::CWnd& page, const int* ids, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i)
        if (ui::CWnd* radio = page.GetDlgItem(ids[i]); radio && radio->SendMessage(platform::BM_GETCHECK) != 0)
            return static_cast<int>(i);
    return -1;
}

void AddItem(platform::HWND list, const std::string& text)
{
    // CB_ADDSTRING appends only when the box lacks the CBS_SORT style. The code relies on the
    // order of adding, since positions in the lists stand for levels and units.
    platform::SendMessage(list, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text.c_str()));
}

}  // namespace

// Sets the values that depend on skill alone first, then lets the task override them. For example,
// a slideshow for a novice starts with timeline 0 and level 4 and ends with timeline 1 and level
// 6, while widgets for an advanced user give level 5, retainSelection 1, scenesIcon 0 and timeline
// 1. Both arguments may be -1.
ConfigureChoice RecommendConfiguration(int task, int skill)
{
    // "Intermediate" is still treated as new to the program; only a novice
    // (or no answer) starts without the timeline.
    const bool noviceLike = skill != kSkillAdvanced;
    // An unanswered skill is -1, which counts as a beginner here and also as noviceLike above,
    // since it differs from kSkillAdvanced.
    const bool beginner = skill == kSkillNovice || skill < 0;
    ConfigureChoice c;
    c.drawSymbols = 1;
    c.drawModeAfter = 0;
    c.defaultTweens = 6;
    c.tweenUnit = noviceLike ? 1 : 0;
    c.levelCode = 4;
    c.timeline = beginner ? 0 : 1;
    switch (task) {
    case kTaskBanner:
        c.retainSelection = c.scenesIcon = 0;
        break;
    case kTaskSlideshow:
        c.levelCode = 6;
        c.retainSelection = c.scenesIcon = 0;
        // Replaces the skill-based values set above, so even an advanced user gets the timeline
        // and seconds.
        c.timeline = 1;
        c.tweenUnit = 1;
        break;
    case kTaskEffects:
        c.retainSelection = c.scenesIcon = noviceLike ? 0 : 1;
        break;
    case kTaskWidgets:
        c.levelCode = 5;
        c.retainSelection = noviceLike ? 0 : 1;
        c.scenesIcon = 0;
        break;
    case kTaskMobileApp:
        c.retainSelection = noviceLike ? 0 : 1;
        c.scenesIcon = 0;
        break;
    default:  // "Other" or no answer
        // Skill has no influence on these three; it still decides tweenUnit, which was set before
        // the switch.
        c.retainSelection = c.scenesIcon = c.timeline = 1;
        break;
    }
    return c;
}

// An index outside 0..2, such as the -1 of a list without a selection, falls back to the first
// level, 6196; index 2 gives 6268.
int ConfigureLevelOf(int listIndex)
{
    return kLevels[static_cast<std::size_t>(listIndex >= 0 && listIndex < 3 ? listIndex : 0)];
}

// ---- the survey

CTasksPage::CTasksPage(CConfigureWizard* wizard) : TStackedPage(IDD_CFG_TASKS, wizard), m_pWizard(wizard) {}

// The Next button belongs to the wizard and serves both pages, so each page sets its caption on
// becoming active. Without this, going back would leave "Finish" on it.
void CTasksPage::OnSetActive() { m_pWizard->SetDlgItemText(IDC_CFG_NEXT, "Next >"); }

// Unanswered questions are accepted as -1, so this does not hold the user back. Each call replaces
// the whole choice, so going Back and pressing Next again discards changes made on the
// recommendations page.
bool CTasksPage::Recommend()
{
    m_nTask = CheckedIndex(*this, kTaskRadios.data(), kTaskRadios.size());
    m_nSkill = CheckedIndex(*this, kSkillRadios.data(), kSkillRadios.size());
    // Only HTML5 is offered.
    m_nExportFormat = 0;
    if (m_pRecommendations) {
        m_pRecommendations->m_Choice = RecommendConfiguration(m_nTask, m_nSkill);
        m_pRecommendations->ShowChoice();
    }
    return true;
}

// ---- the recommendations

CRecommendationsDlg::CRecommendationsDlg(CConfigureWizard* wizard)
    : TStackedPage(IDD_CFG_RECOMMENDATIONS, wizard), m_pWizard(wizard)
{
}

bool CRecommendationsDlg::OnInitDialog()
{
    TStackedPage::OnInitDialog();
    const platform::HWND levels = platform::GetDlgItem(m_hWnd, IDC_CFG_LEVEL);
    // The order has to agree with kLevels and with the level codes: entry 0 is code 4, entry 2 is
    // code 6.
    for (int id : {IDS_CFG_LEVEL_KEYFRAMES, IDS_CFG_LEVEL_JQUERY, IDS_CFG_LEVEL_SLIDESHOW})
        AddItem(levels, platform::LoadString(id));
    const platform::HWND units = platform::GetDlgItem(m_hWnd, IDC_CFG_TWEEN_UNIT);
    // Tweens first and seconds second, because the list position is used directly as tweenUnit.
    AddItem(units, platform::LoadString(IDS_TWEENS));
    AddItem(units, platform::LoadString(IDS_SECONDS_UNIT));
    return true;
}

// Fills only the check boxes and the tween count; the two lists are selected in OnSetActive.
// Without a window it does nothing, and m_Choice keeps the values.
void CRecommendationsDlg::ShowChoice()
{
    if (!m_hWnd)
        return;
    for (const CheckValue& check : kChecks)
        if (ui::CWnd* box = GetDlgItem(check.id))
            box->SendMessage(platform::BM_SETCHECK, m_Choice.*check.value ? 1 : 0);
    SetDlgItemText(IDC_CFG_TWEENS, std::to_string(m_Choice.defaultTweens));
}

void CRecommendationsDlg::OnSetActive()
{
    m_pWizard->SetDlgItemText(IDC_CFG_NEXT, "Finish");
    const platform::HWND levels = platform::GetDlgItem(m_hWnd, IDC_CFG_LEVEL);
    // Selecting makes sense only once OnInitDialog has filled the lists.
    if (platform::SendMessage(levels, platform::CB_GETCOUNT, 0, 0) > 0) {
        // Level code 6 becomes list index 6 - 4 = 2; Finish adds the 4 back.
        m_nLevelIndex = m_Choice.levelCode - kFirstListedLevel;
        platform::SendMessage(levels, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(m_nLevelIndex), 0);
        platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_CFG_TWEEN_UNIT), platform::CB_SETCURSEL,
                              static_cast<platform::WPARAM>(m_Choice.tweenUnit), 0);
        // CB_SETCURSEL does not send CBN_SELCHANGE, so the controls must be updated here
        // explicitly.
        EnableForLevel();
    }
}

void CRecommendationsDlg::EnableForLevel()
{
    const int level =
        static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_CFG_LEVEL), platform::CB_GETCURSEL));
    // No selection is reported as -1 and is treated like keyframe animation, which leaves the
    // controls enabled.
    const bool keyframes = level <= 0;
    for (int id : {IDC_CFG_DRAW_SYMBOLS, IDC_CFG_DRAW_MODE, IDC_CFG_RETAIN, IDC_CFG_SCENES_ICON, IDC_CFG_TIMELINE,
                   IDC_CFG_TWEEN_UNIT, IDC_CFG_TWEENS, IDC_CFG_UNIT_LABEL, IDC_CFG_TWEENS_LABEL})
        if (ui::CWnd* control = GetDlgItem(id))
            control->EnableWindow(keyframes);
}

bool CRecommendationsDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (platform::LOWORD(wParam) == IDC_CFG_LEVEL && platform::HIWORD(wParam) == platform::CBN_SELCHANGE) {
        EnableForLevel();
        return true;
    }
    return TStackedPage::OnCommand(wParam, lParam);
}

void CRecommendationsDlg::DoDataExchange(ui::CDataExchange* dx)
{
    TStackedPage::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_CFG_TWEENS, m_Choice.defaultTweens);
    // Checks the value the previous line has just transferred, so the two must stay in this order.
    ui::DDV_MinMaxInt(dx, m_Choice.defaultTweens, 0, kMostTweens);
}

bool CRecommendationsDlg::Finish()
{
    // The standard number and range messages; the page stays.
    if (!UpdateData(true))
        return false;
    for (const CheckValue& check : kChecks)
        if (ui::CWnd* box = GetDlgItem(check.id))
            m_Choice.*check.value = box->SendMessage(platform::BM_GETCHECK) != 0 ? 1 : 0;
    m_Choice.tweenUnit = static_cast<int>(
        platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_CFG_TWEEN_UNIT), platform::CB_GETCURSEL));
    m_nLevelIndex =
        static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_CFG_LEVEL), platform::CB_GETCURSEL));
    // Without a selection the level code keeps its recommended value instead of becoming -1 + 4 =
    // 3.
    if (m_nLevelIndex >= 0)
        m_Choice.levelCode = m_nLevelIndex + kFirstListedLevel;
    return true;
}

// ---- the wizard

CConfigureWizard::CConfigureWizard(ui::CWnd* parent)
    : TStackedDialog(IDC_CFG_PLACEHOLDER, IDD_CONFIGURE_WIZARD, parent)
{
    OnCommandId(IDC_CFG_BACK, [this] { OnBack(); });
    OnCommandId(IDC_CFG_NEXT, [this] { OnNext(); });
}

bool CConfigureWizard::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    AddPage(IDD_CFG_TASKS);
    AddPage(IDD_CFG_RECOMMENDATIONS);
    // The pages can be linked only after both AddPage calls, when CreatePage has set both
    // pointers. Without the link Recommend would store its result nowhere.
    if (m_pTasks)
        m_pTasks->m_pRecommendations = m_pRecommendations;
    SetPage(IDD_CFG_TASKS);
    return true;
}

// Keeps a typed pointer to each page besides returning it, because the wizard later calls methods
// that TStackedPage does not show. An unknown id yields null.
TStackedPage* CConfigureWizard::CreatePage(platform::UINT pageId)
{
    if (pageId == IDD_CFG_TASKS)
        return m_pTasks = new CTasksPage(this);
    if (pageId == IDD_CFG_RECOMMENDATIONS)
        return m_pRecommendations = new CRecommendationsDlg(this);
    return nullptr;
}

void CConfigureWizard::OnPageChanged(platform::UINT pageId, bool shown)
{
    // Only the page being shown decides the state of Back; it is enabled on the second page alone.
    if (!shown)
        return;
    if (ui::CWnd* back = GetDlgItem(IDC_CFG_BACK))
        back->EnableWindow(pageId == IDD_CFG_RECOMMENDATIONS);
}

void CConfigureWizard::OnBack()
{
    if (GetActivePageIndex() == 1)
        SetPage(IDD_CFG_TASKS);
}

// Serves as Next on page 0 and as Finish on page 1, and Enter arrives here too through OnOK. The
// return after the first branch keeps one press from also finishing the page just opened.
void CConfigureWizard::OnNext()
{
    if (GetActivePageIndex() == 0) {
        if (m_pTasks && m_pTasks->Recommend())
            SetPage(IDD_CFG_RECOMMENDATIONS);
        return;
    }
    // A refused tween count leaves the dialog open and m_Result untouched.
    if (!m_pRecommendations || !m_pRecommendations->Finish())
        return;
    m_Result = m_pRecommendations->m_Choice;
    EndDialog(ui::IDOK);
}
