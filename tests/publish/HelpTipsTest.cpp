// The help buttons of the publishing windows carry the tip "Help".
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "../support/ToolTips.h"
#include "PublishFixture.h"
#include "ui/Wnd.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/AddMovieToPage.h"
#include "publish/Html5Code.h"
#include "publish/IframeCode.h"
#include "publish/PasteToPage.h"
#include "publish/UploadDialogs.h"

// Opens the listed publishing windows one after another on the same document, reads the tip of the
// help button and closes the window with Cancel. Each table row pairs a dialog id with a function
// that builds the dialog.
class HelpTips : public PublishFixture {};

TEST_F(HelpTips, EveryPublishingWindowsHelpButtonSaysHelp)
{
    const struct {
        int id;
        // A factory rather than a finished dialog, so that each window is built only when its turn
        // comes.
        std::function<std::unique_ptr<ui::CDialog>(CZevDoc&)> make;
    } windows[] = {
        {410, [](CZevDoc& d) { return std::make_unique<publish::CAddMovieToHTML>(d); }},
        {4406, [](CZevDoc& d) { return std::make_unique<publish::CPasteToHtmlDlg>(d); }},
        {4407, [](CZevDoc&) { return std::make_unique<publish::CAddToPageMethods>(); }},
        {4706, [](CZevDoc& d) { return std::make_unique<publish::CExportSwfHtmlDlg>(d, "movie"); }},
        {4778, [](CZevDoc& d) { return std::make_unique<publish::CAddHtml5Code>(d); }},
        {4879, [](CZevDoc& d) { return std::make_unique<publish::CIframeCode>(d); }},
        {4880, [](CZevDoc& d) { return std::make_unique<publish::CHostSwfFile>(d); }},
        {4901, [](CZevDoc& d) { return std::make_unique<publish::CIframeCodeHtml5>(d); }},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.id);
        // Empty again for each window, so a handler that did not run fails the comparison below.
        std::string tip;
        platform::DialogDriver driver;
        driver.ExpectDialog(w.id, [&](platform::HWND d) {
            // Copied out while the button still exists; the listed windows share the id 1674 for
            // it.
            tip = TipOf(platform::GetDlgItem(d, 1674));
            platform::SendMessage(d, platform::WM_COMMAND, platform::IDCANCEL, 0);
        });
        auto dialog = w.make(m_Doc);
        dialog->DoModal();
        EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
        EXPECT_EQ(tip, "Help");
    }
}
