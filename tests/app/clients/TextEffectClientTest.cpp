// A text effect template applied to the user's text through the main
// window's command: the saved document exported as SWF plays in the player,
// the text moving as the template does.
#include "../AppTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "../../support/ClientMissing.h"
#include "insertfile.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "render/image/Image.h"

namespace {

namespace fs = std::filesystem;
using platform::DialogDriver;
using platform::HWND;

using TextEffectClientTest = AppTest;

TEST_F(TextEffectClientTest, TheInsertedEffectPlaysInThePlayer)
{
    // An empty answer means the player was found; anything else is the text handed to the macro.
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    SetNumber("bDontAskGuideWizard", 1);
    SetNumber("bDontShowTextLibAgain", 1);
    const fs::path folder = clients::ClientOutput("app", "text-effect");
    // This also makes the folder above it, where the document, the movie and the pictures are
    // written later.
    fs::create_directories(folder / "play");
    SetText("PlayFolder", (folder / "play").c_str());
    platform::VirtualClock clock;
    CZevDoc doc;
    CMainFrame frame{app};
    OpenStepsInMainFrame(doc, frame);
    app.Settings().TextEffectsPath = Stored(fs::path(PELLWICK_SOURCE_DIR) / "resources" / "Text Effects");
    DialogDriver driver;
    // Both scripts belong to one showing of the dialog: the first fills in the text and picks the
    // template, the second presses Add. They must be registered before the command below brings
    // the dialog up.
    driver.ExpectDialog(IDD_TEXT_EFFECTS_TEMPLATE, std::vector<DialogDriver::Script>{
        [](HWND d) {
            platform::SetWindowText(platform::GetDlgItem(d, IDC_INSERT_TEXT), "Hello");
            HWND list = platform::GetDlgItem(d, IDC_INSERT_FILES);
            const std::vector<std::string> names = platform::GetListItems(list);
            // The row is looked up by name, so the order of the templates does not matter. With
            // "Slide In" third in the list, row is 2.
            const auto row = std::find(names.begin(), names.end(), "Slide In") - names.begin();
            platform::SendMessage(list, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(row));
            // As in Win32, setting the selection by message notifies nobody, so the dialog is told
            // of the new row by hand.
            platform::SendMessage(d, platform::WM_COMMAND, platform::MAKEWPARAM(IDC_INSERT_FILES, platform::LBN_SELCHANGE),
                                  reinterpret_cast<platform::LPARAM>(list));
        },
        [](HWND d) { platform::SendMessage(d, platform::WM_COMMAND, IDC_INSERT_ADD, 0); }});
    frame.SendMessage(platform::WM_COMMAND, 32951, 0);
    // The streamed message is evaluated only when the check fails, so front() is never called on
    // an empty list.
    ASSERT_TRUE(driver.Failures().empty()) << driver.Failures().front();

    const fs::path saved = folder / "effect.zev", swf = folder / "effect.swf";
    // The export runs as a separate process and reads the file, not this document, so the save has
    // to come first.
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    const clients::ProcessResult run =
        clients::RunProcess({PELLWICK_PROGRAM, "export", saved.string(), "--swf", "-o", swf.string()}, 120);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    clients::BatchMovie played;
    played.swf = swf;
    played.options.milliseconds = 100;
    played.options.screenshot = folder / "effect-start.png";
    played.options.laterShots = {{3000, folder / "effect-end.png"}};
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch({played});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok) << results[0].report;
    render::Image start, end;
    ASSERT_EQ(render::ReadImageFile((folder / "effect-start.png").string(), start), render::kImageOk);
    ASSERT_EQ(render::ReadImageFile((folder / "effect-end.png").string(), end), render::kImageOk);
    // The whole pixel arrays are compared, so a single differing pixel is enough; the test does
    // not say where the text should be.
    EXPECT_NE(start.pixels, end.pixels) << "the text moves between the two moments";
    // The frame is a local of this test and is destroyed before the fixture's app, which must not
    // keep a pointer to it.
    app.SetMainFrame(nullptr);
}

}  // namespace
