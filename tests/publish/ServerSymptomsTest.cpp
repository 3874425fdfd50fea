// The web-server problem wizard: each symptom leads to its page of advice,
// Back returns to the symptoms with the choice kept, Finish ends it.
#include <gtest/gtest.h>

#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/ServerSymptoms.h"
#include "serversymptoms.h"

namespace {

// One look at the wizard, copied out while it is open. The script's steps press buttons straight
// after looking and the checks run once the dialog has closed, so the state has to be kept by
// value.
struct WizardView {
    std::string caption;
    bool back = false, next = false, finish = false;
};

WizardView View(platform::HWND dialog)
{
    WizardView v;
    v.caption = platform::GetWindowText(platform::GetDlgItem(dialog, IDC_SSW_CAPTION));
    v.back = platform::IsWindowEnabled(platform::GetDlgItem(dialog, IDC_SSW_BACK));
    v.next = platform::IsWindowEnabled(platform::GetDlgItem(dialog, IDC_SSW_NEXT));
    v.finish = platform::IsWindowEnabled(platform::GetDlgItem(dialog, IDC_SSW_FINISH));
    return v;
}

}  // namespace

TEST(ServerSymptomsWizard, EachSymptomLeadsToItsAdviceAndBackKeepsTheChoice)
{
    // The row without a radio presses Next with nothing clicked and expects the same check-list as
    // the row for IDC_SSW_FAILS.
    const struct {
        int radio;  // 0 for none
        const char* advice;
    } cases[] = {
        {0, "FTP Check-List"},
        {IDC_SSW_MEDIA, "Media File Not Playing"},
        {IDC_SSW_FAILS, "FTP Check-List"},
        {IDC_SSW_SLOW, "Animation Download is Slow"},
    };
    for (const auto& c : cases) {
        publish::CServerSymptomsWizard wizard;
        WizardView first, advice, back;
        bool kept = false;
        // The radios belong to the symptoms page while Next, Back and Finish belong to the dialog,
        // hence the way through FindPage. The page is looked up at each call, so no pointer is
        // carried from one step to the next.
        auto radio = [&](int id) {
            TStackedPageHelper* page = wizard.FindPage(IDD_SSW_SYMPTOMS);
            return page && page->m_pPage ? page->m_pPage->GetDlgItem(id) : nullptr;
        };
        platform::DialogDriver driver;
        // Each step ends with one press and the next step sees where it led: Next to the advice,
        // Back to the symptoms, Next to the advice again, Finish.
        driver.ExpectDialog(IDD_SERVER_SYMPTOMS,
                            std::vector<platform::DialogDriver::Script>{
                                [&](platform::HWND dialog) {
                                    first = View(dialog);
                                    if (c.radio)
                                        platform::ClickButton(radio(c.radio)->m_hWnd);
                                    platform::ClickButton(platform::GetDlgItem(dialog, IDC_SSW_NEXT));
                                },
                                [&](platform::HWND dialog) {
                                    advice = View(dialog);
                                    platform::ClickButton(platform::GetDlgItem(dialog, IDC_SSW_BACK));
                                },
                                [&](platform::HWND dialog) {
                                    back = View(dialog);
                                    // The row with no radio has no choice to lose and counts as
                                    // kept.
                                    kept = !c.radio || radio(c.radio)->SendMessage(platform::BM_GETCHECK) != 0;
                                    // Finish is expected to be disabled on the symptoms, so the
                                    // script has to go forward again before the last step can
                                    // press it.
                                    platform::ClickButton(platform::GetDlgItem(dialog, IDC_SSW_NEXT));
                                },
                                [&](platform::HWND dialog) {
                                    platform::ClickButton(platform::GetDlgItem(dialog, IDC_SSW_FINISH));
                                }});
        EXPECT_EQ(wizard.DoModal(), ui::IDOK) << c.advice;
        // The streamed text is evaluated only when the check fails, so front() is never asked of
        // an empty list.
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        EXPECT_EQ(first.caption, "Symptoms of Problem");
        EXPECT_TRUE(!first.back && first.next && !first.finish);
        EXPECT_EQ(advice.caption, c.advice);
        EXPECT_TRUE(advice.back && !advice.next && advice.finish) << c.advice;
        EXPECT_EQ(back.caption, "Symptoms of Problem");
        EXPECT_TRUE(kept) << c.advice;
    }
}

// Every line of the FTP check-list stands inside its page, above the
// wizard's buttons.
TEST(ServerSymptomsWizard, TheCheckListsLinesStandAboveTheButtons)
{
    publish::CServerSymptomsWizard wizard;
    std::vector<platform::RECT> lines;
    platform::RECT back{};
    platform::DialogDriver driver;
    driver.ExpectDialog(IDD_SERVER_SYMPTOMS,
                        std::vector<platform::DialogDriver::Script>{
                            [&](platform::HWND dialog) {
                                // No symptom is chosen: as in the first row of the test above,
                                // that leads to the check-list.
                                platform::ClickButton(platform::GetDlgItem(dialog, IDC_SSW_NEXT));
                            },
                            [&](platform::HWND dialog) {
                                TStackedPageHelper* page = wizard.FindPage(IDD_SSW_FTP_CHECKS);
                                // In a lambda ASSERT leaves only this step, not the test; the
                                // lines below it, Finish included, are then not run.
                                ASSERT_TRUE(page && page->m_pPage);
                                // Walks the page's direct children from the first through its
                                // siblings; each one counts as a line.
                                for (platform::HWND child = platform::GetWindow(page->m_pPage->m_hWnd, platform::GW_CHILD);
                                     child; child = platform::GetWindow(child, platform::GW_HWNDNEXT)) {
                                    platform::RECT r{};
                                    platform::GetWindowRect(child, &r);
                                    lines.push_back(r);
                                }
                                // Taken before Finish, while the button still exists, and with the
                                // same call as the lines, so that both are in the same
                                // coordinates.
                                platform::GetWindowRect(platform::GetDlgItem(dialog, IDC_SSW_BACK), &back);
                                platform::ClickButton(platform::GetDlgItem(dialog, IDC_SSW_FINISH));
                            }});
    wizard.DoModal();
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    // Without the count an empty list would pass, as the loop below would compare nothing. A line
    // added to the page or taken from it changes this number.
    ASSERT_EQ(lines.size(), 7u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_LE(lines[i].bottom, back.top) << "line " << i + 1;
}
