// File > Configure...: a survey of the user's principal task and skill, and
// the page of recommendations it fills, which the user may change before
// Finish takes them.
#pragma once

#include "ui/dialogs/StackedDialog.h"

// What the recommendations page holds. The level code is the index of the
// level in the preferences' level table (4 keyframe animation, 5 jQuery
// mobile pages, 6 slideshow ad).
struct ConfigureChoice {
    int levelCode = -1;
    int tweenUnit = -1;  // 0 tweens, 1 seconds
    int defaultTweens = 0;
    int drawSymbols = 0;
    int drawModeAfter = 0;
    int retainSelection = 0;
    int scenesIcon = 0;
    int timeline = 0;
};

// The principal tasks and skill levels in the order of the survey's radios;
// -1 when not answered.
enum ConfigureTask { kTaskBanner, kTaskSlideshow, kTaskEffects, kTaskWidgets, kTaskMobileApp, kTaskOther };
enum ConfigureSkill { kSkillNovice, kSkillIntermediate, kSkillAdvanced };

ConfigureChoice RecommendConfiguration(int task, int skill);
// The level command of a recommendations list index (6196, 6213, 6268).
int ConfigureLevelOf(int listIndex);

class CConfigureWizard;
class CRecommendationsDlg;

class CTasksPage : public TStackedPage {
public:
    explicit CTasksPage(CConfigureWizard* wizard);
    void OnSetActive() override;
    // Reads the answers and fills the recommendations page; true to move on.
    bool Recommend();

    CRecommendationsDlg* m_pRecommendations = nullptr;
    int m_nTask = -1;
    int m_nSkill = -1;
    int m_nExportFormat = -1;

private:
    CConfigureWizard* m_pWizard;
};

class CRecommendationsDlg : public TStackedPage {
public:
    explicit CRecommendationsDlg(CConfigureWizard* wizard);
    void OnSetActive() override;
    // Takes the values from the controls; false, with the range message
    // shown, while the tween count is not a number in 0..10000.
    bool Finish();
    // Fills the controls from `m_Choice`.
    void ShowChoice();

    ConfigureChoice m_Choice;
    int m_nLevelIndex = -1;

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void DoDataExchange(ui::CDataExchange* dx) override;

private:
    // Only the keyframe animation level offers the drawing choices.
    void EnableForLevel();
    CConfigureWizard* m_pWizard;
};

class CConfigureWizard : public TStackedDialog {
public:
    explicit CConfigureWizard(ui::CWnd* parent = nullptr);
    TStackedPage* CreatePage(platform::UINT pageId) override;
    void OnPageChanged(platform::UINT pageId, bool shown) override;
    void OnBack();
    void OnNext();

    // After IDOK: the recommendations as Finish took them.
    ConfigureChoice m_Result;
    CTasksPage* m_pTasks = nullptr;
    CRecommendationsDlg* m_pRecommendations = nullptr;

protected:
    bool OnInitDialog() override;
    // Enter presses Next >, not OK.
    void OnOK() override { OnNext(); }
};
