// Objects > Add Text > Default Text Color...: the colour chooser starts on
// the document's text colour; OK keeps the colour typed for the texts added
// next, Cancel leaves it.
#include "AppTestSupport.h"

#include <filesystem>

#include "app/MainFrame.h"
#include "colordialogs.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/FillDlg.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "ui/Wnd.h"

namespace {

namespace fs = std::filesystem;

constexpr platform::UINT kDefaultTextColor = 33281;

class DefaultTextColorTest : public AppTest {
protected:
    DefaultTextColorTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
    }
    // The current folder belongs to the whole process, so it is put back here to keep a change
    // from reaching the next test.
    ~DefaultTextColorTest() override
    {
        app.SetMainFrame(nullptr);
        fs::current_path(cwd_);
    }

    // Initialized before the constructor's body runs, so it holds the folder from before the
    // document was opened.
    fs::path cwd_ = fs::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(DefaultTextColorTest, TheChooserKeepsTheColourForNewTexts)
{
    // A COLORREF keeps red in the lowest byte, so this is red 0x30, green 0x20 and blue 0x10.
    doc.m_DefaultTextColor = 0x102030;
    ASSERT_TRUE(frame.QueryCommand(kDefaultTextColor).m_bEnabled);
    // Cancel goes first: the document must still hold 0x102030 when the second round opens the
    // chooser, or the check of the shown colour would fail.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        platform::DialogDriver driver;
        // Starts at a different colour, so a script that never ran cannot pass the check below.
        platform::COLORREF shown = 0;
        driver.ExpectDialog(IDD_COLOR_OPTION, [&](platform::HWND d) {
            auto& dialog = *static_cast<editing::CFillDlg*>(ui::CWnd::FromHandle(d));
            shown = dialog.GetColor();
            const platform::HWND page = dialog.m_pColorPage->m_hWnd;
            for (auto [id, value] : {std::pair{IDC_FILL_RED, "255"}, {IDC_FILL_GREEN, "0"}, {IDC_FILL_BLUE, "0"}})
                platform::SetWindowText(platform::GetDlgItem(page, id), value);
            platform::SendMessage(d, platform::WM_COMMAND,
                                  platform::MAKEWPARAM(ok ? platform::IDOK : IDC_FILL_CANCEL, platform::BN_CLICKED), 0);
        });
        frame.RunCommand(kDefaultTextColor);
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
        EXPECT_EQ(shown, 0x102030u);
        // Red 255 with green and blue 0 gives 0x0000FF, red being the low byte.
        EXPECT_EQ(doc.m_DefaultTextColor, ok ? 0x0000FFu : 0x102030u);
    }
}

}  // namespace
