// "Background Image": the positions' spins step the number shown and keep
// stepping past the ends of their range; an empty path shows 0, 0.
#include <gtest/gtest.h>

#include "PublishFixture.h"
#include "imageposition.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/Window.h"
#include "publish/ImagePosition.h"

// Drives the modal image position dialog with real mouse messages to its spins and typed text in
// its boxes. The script handed to the driver runs while DoModal has the dialog open, and the
// dialog's members are read once it has closed. What the script leaves in the boxes is therefore
// what the final checks see.
class ImagePosition : public PublishFixture {
protected:
    // A click on the spin's upper or lower arrow.
    static void Arrow(platform::HWND spin, bool up)
    {
        platform::RECT r{};
        platform::GetClientRect(spin, &r);
        // The point is in client coordinates: y = 1 lies in the upper half, Height() - 2 in the
        // lower.
        const platform::LPARAM at = platform::MAKELPARAM(r.Width() / 2, up ? 1 : r.Height() - 2);
        platform::SendMessage(spin, platform::WM_LBUTTONDOWN, 1, at);
        platform::SendMessage(spin, platform::WM_LBUTTONUP, 0, at);
    }
};

TEST_F(ImagePosition, SpinsStepTheNumberShownPastTheEndsAndOkRefusesWhatIsOutside)
{
    platform::DialogDriver driver;
    // No picture: the caller's place is not shown.
    CImagePosition dialog(m_Doc, "", 250, -40, 80, 0, 1, nullptr);
    driver.ExpectDialog(IDD_IMAGE_POSITION, [](platform::HWND d) {
        auto text = [d](int id) { return platform::GetWindowText(platform::GetDlgItem(d, id)); };
        const platform::HWND left = platform::GetDlgItem(d, IDC_IMAGE_LEFT);
        const platform::HWND leftSpin = platform::GetDlgItem(d, IDC_IMAGE_LEFT_SPIN);
        const platform::HWND topSpin = platform::GetDlgItem(d, IDC_IMAGE_TOP_SPIN);
        EXPECT_EQ(text(IDC_IMAGE_LEFT), "0");
        EXPECT_EQ(text(IDC_IMAGE_TOP), "0");
        EXPECT_EQ(platform::SendMessage(leftSpin, platform::UDM_GETBUDDY, 0, 0), reinterpret_cast<platform::LRESULT>(left));
        Arrow(topSpin, false);
        Arrow(topSpin, false);
        EXPECT_EQ(text(IDC_IMAGE_TOP), "-2");
        // Typed near the end, then stepped beyond it: the number follows.
        platform::TypeIntoEdit(left, "997");
        for (int i = 0; i < 5; ++i)
            Arrow(leftSpin, true);
        // 997 + 5 clicks = 1002, so stepping does not stop at 1000.
        EXPECT_EQ(text(IDC_IMAGE_LEFT), "1002");
        // The spin's own position stays strictly inside the range while the box shows 1002, so the
        // next steps must start from the text: 1002 - 3 = 999.
        const auto spinPos = platform::SendMessage(leftSpin, platform::UDM_GETPOS32, 0, 0);
        EXPECT_GT(spinPos, -1000);
        EXPECT_LT(spinPos, 1000);
        Arrow(leftSpin, false);
        Arrow(leftSpin, false);
        Arrow(leftSpin, false);
        EXPECT_EQ(text(IDC_IMAGE_LEFT), "999");
        platform::TypeIntoEdit(left, "1500");
        platform::ClickButton(platform::GetDlgItem(d, ui::IDOK));
        EXPECT_TRUE(platform::IsWindow(d)) << "1500 is refused";
        // The ends are inclusive: -1000 itself is accepted and closes the dialog.
        platform::TypeIntoEdit(left, "-1000");
        platform::ClickButton(platform::GetDlgItem(d, ui::IDOK));
    });
    // Queued before DoModal, because the message for 1500 appears while the dialog is still
    // running.
    driver.ExpectMessage("between -1000 and 1000", platform::IDOK);
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    EXPECT_EQ(dialog.m_nLeft, -1000);
    EXPECT_EQ(dialog.m_nTop, -2);
    EXPECT_EQ(dialog.m_strQuality, "80");
    platform::ResetWindowLayer();
}
