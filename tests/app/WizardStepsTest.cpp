// The Wizards style's step button on the banner wizard: Setup runs the
// movie settings, Create asks the getting-started question once, Export
// moves to the last step; the steps do nothing outside the style.
#include "AppTestSupport.h"

#include <filesystem>

#include "app/bars/MainBars.h"
#include "app/bars/ToolBars.h"
#include "moviesettings.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/ListView.h"
#include "resource.h"
#include "webpagewizard.h"

namespace wizard_steps_test {

using namespace platform;

constexpr UINT kSetup = 785, kCreate = 786, kExport = 787;

class WizardStepsTest : public AppTest {
protected:
    WizardStepsTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        frame.SwitchStyle(ID_STYLE_WIZARDS);
        app.Settings().bDontAskGuideWizard = 0;
    }
    ~WizardStepsTest() override
    {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    CListsBarW* Bar() { return static_cast<CListsBarW*>(frame.GetBars().GetBar(ID_BAR_LISTS_WIZARD)); }
    void Choose(int wizard)
    {
        SelectListItem(Bar()->GetItem(CListsBarW::kWizardList), wizard);
        PumpPostedMessages();
    }
    int Step() { return frame.GetBars().m_WizardStep; }
    static DialogDriver::Script TypedSize(int width, int height, int button)
    {
        return [=](HWND d) {
            ClickButton(GetDlgItem(d, IDC_MS_USER_DEFINED));
            SetWindowText(GetDlgItem(d, IDC_MS_WIDTH), std::to_string(width));
            SetWindowText(GetDlgItem(d, IDC_MS_HEIGHT), std::to_string(height));
            ClickButton(GetDlgItem(d, button));
        };
    }
    void Report()
    {
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
};

TEST_F(WizardStepsTest, TheBannerSetupSizesTheMovieAndCreateAsksOnce)
{
    ASSERT_NE(Bar(), nullptr);
    // Choosing the banner starts at its setup; OK goes on to Create.
    driver.ExpectDialog(IDD_MOVIE_SETTINGS_WIZARD, TypedSize(468, 60, IDOK));
    driver.ExpectMessage(LoadString(IDS_GETTING_STARTED), IDNO);
    Choose(1);
    EXPECT_EQ(Step(), 2);
    EXPECT_EQ(doc.m_MovieWidth, 468u);
    EXPECT_EQ(doc.m_MovieHeight, 60u);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(app.Settings().nMovieWidth, 468) << "new movies take the banner's size";
    EXPECT_EQ(app.Settings().bDontAskGuideWizard, 1);
    frame.RunCommand(kCreate);  // asked once: no message now

    // Cancel leaves the setup step and the size alone.
    driver.ExpectDialog(IDD_MOVIE_SETTINGS_WIZARD, TypedSize(300, 250, IDCANCEL));
    frame.RunCommand(kSetup);
    PumpPostedMessages();
    EXPECT_EQ(Step(), 1);
    EXPECT_EQ(doc.m_MovieWidth, 468u);
    // Export goes on to the web page wizard, which is cancelled here.
    driver.ExpectDialog(IDD_WEB_PAGE_WIZARD, [](HWND d) { ClickButton(GetDlgItem(d, IDCANCEL)); });
    frame.RunCommand(kExport);
    PumpPostedMessages();
    EXPECT_EQ(Step(), 3);
    Choose(0);  // "Select a wizard..."
    EXPECT_EQ(Step(), 0);

    const std::filesystem::path saved = scratch.Path() / "banner.zev";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    CZevDoc again;
    ASSERT_EQ(again.OnOpenDocument(saved), 1);
    EXPECT_EQ(again.m_MovieWidth, 468u);
    EXPECT_EQ(again.m_MovieHeight, 60u);
    Report();
}

TEST_F(WizardStepsTest, TheStepsDoNothingOutsideTheWizardsStyle)
{
    const uint32_t width = doc.m_MovieWidth;
    frame.GetBars().m_WizardIndex = 1;  // left chosen
    frame.SwitchStyle(ID_STYLE_HTML5);
    ASSERT_EQ(Bar(), nullptr);
    for (UINT step : {kSetup, kCreate, kExport})
        frame.RunCommand(static_cast<int>(step));  // the driver fails on any dialog
    PumpPostedMessages();
    EXPECT_EQ(doc.m_MovieWidth, width);
    EXPECT_EQ(frame.GetBars().m_WizardStep, 0);
    Report();
}

}  // namespace wizard_steps_test
