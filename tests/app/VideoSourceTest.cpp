// "Video Source": the chosen video kept relative to the document's folder,
// its folder remembered for the next missing file, the file chooser's
// Cancel changing nothing.
#include "AppTestSupport.h"

#include "app/dialogs/VideoSource.h"
#include "editors.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "ui/dialogs/FileDialog.h"

namespace {

using platform::HWND;
using platform::IDOK;
using platform::IDCANCEL;
using platform::GetDlgItem;
using platform::GetWindowText;
using platform::SetWindowText;
using platform::ClickButton;
using platform::DialogDriver;

class VideoSourceTest : public AppTest {
protected:
    VideoSourceTest() { doc.m_DocumentFolder = Stored(scratch.Path() / "movie") + "\\"; }

    // Opens the dialog on `path`, picks `chosen` with "..." (Cancel in the
    // chooser when empty), then ends it with `end`; what the edit showed.
    std::string Pick(CVideoSource& dialog, const std::string& chosen, int end = IDOK)
    {
        std::string shown;
        driver.ExpectDialog(IDD_VIDEO_SOURCE, [&](HWND window) {
            EXPECT_EQ(GetWindowText(GetDlgItem(window, IDC_VIDEO_PATH)), dialog.m_strVideoPath);
            driver.ExpectDialog(0, [&](HWND chooser) {
                if (chosen.empty()) {
                    ClickButton(GetDlgItem(chooser, IDCANCEL));
                    return;
                }
                SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), chosen);
                ClickButton(GetDlgItem(chooser, IDOK));
            });
            ClickButton(GetDlgItem(window, IDC_VIDEO_BROWSE));
            shown = GetWindowText(GetDlgItem(window, IDC_VIDEO_PATH));
            ClickButton(GetDlgItem(window, end));
        });
        EXPECT_EQ(dialog.DoModal(), end);
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
        return shown;
    }

    CZevDoc doc;
    DialogDriver driver;
};

TEST_F(VideoSourceTest, AVideoBesideTheDocumentIsKeptRelativeAndItsFolderRemembered)
{
    const auto clip = scratch.Write("movie/videos/clip.mp4", "not decoded here");
    CVideoSource dialog(doc, nullptr, nullptr, "old.mp4");
    EXPECT_EQ(Pick(dialog, clip.string()), "videos\\clip.mp4");
    EXPECT_EQ(dialog.m_strVideoPath, "videos\\clip.mp4");
    EXPECT_EQ(doc.m_AlternateFolder, Stored(scratch.Path() / "movie" / "videos"));
}

TEST_F(VideoSourceTest, CancellingTheChooserKeepsThePath)
{
    doc.m_AlternateFolder = "\\media";
    CVideoSource dialog(doc, nullptr, nullptr, "old.mp4");
    EXPECT_EQ(Pick(dialog, ""), "old.mp4");
    EXPECT_EQ(dialog.m_strVideoPath, "old.mp4");
    EXPECT_EQ(doc.m_AlternateFolder, "\\media");
}

}  // namespace
