// Walks the slide-show wizard of the Wizards style page by page as a user
// does, for the tests of the wizard and of its exported shows.
#pragma once

#include "AppTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/bars/MainBars.h"
#include "app/dialogs/SlideShowWizard.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/PngFile.h"
#include "platform/StoredFolder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"
#include "addoptions.h"
#include "resource.h"
#include "slideshowwizard.h"

namespace slide_show_walk {

using namespace platform;
namespace fs = std::filesystem;

// Builds a main frame on a scratch document, makes folders of test pictures and drives the wizard
// through its dialogs. Walk first queues scripts with the dialog driver, then picks the wizard's
// row in the bar's list, which sets the dialogs going, and last turns the driver's failures into
// test failures. A Choices value steers the walk, so one set of page scripts serves both the
// script-based and the key-frame show. The document, frame, driver and typed folder are fixture
// state that the scripts and the tests share. After a walk, SaveAndOpen reloads the result, and
// pointers into the document have to be fetched again.
constexpr int kSlideShowWizard = 4;

class SlideShowWizardTest : public AppTest {
protected:
    SlideShowWizardTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        frame.SwitchStyle(ID_STYLE_WIZARDS);
        // The rate turns seconds into tweens: a picture held 5 s takes 5 x 12 = 60 of them on its
        // key frame.
        doc.m_FrameRate = 12;
    }
    // The body runs before the members are destroyed, so the app lets go of the frame while the
    // frame still exists.
    ~SlideShowWizardTest() override { app.SetMainFrame(nullptr); }

    // Only names ending in ".png", in lower case, become real images of the given size. Other
    // names get a few words of text, enough to be found in the folder but not to be decoded.
    fs::path Pictures(const std::string& folder, const std::vector<std::pair<std::string, std::pair<int, int>>>& files)
    {
        const fs::path dir = scratch.Path() / folder;
        fs::create_directories(dir);
        std::uint32_t colour = 0x3060C0;
        for (const auto& [name, size] : files) {
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.first * size.second), colour);
            // The colour moves on for skipped files too: the first file has 0x3060C0, the second
            // 0x50A0D0, the third 0x70E0E0.
            colour += 0x204010;
            if (name.ends_with(".png"))
                EXPECT_TRUE(WritePngFile(dir / name, size.first, size.second, pixels.data(), size.first));
            else
                std::ofstream(dir / name) << "not read";
        }
        return dir;
    }
    // Pages are told apart by dialog template, not by position. A missing page is reported and
    // gives null, and the calling script carries on with that null.
    static HWND Page(HWND sheet, int templateId)
    {
        for (HWND child : GetChildren(sheet))
            if (GetDialogTemplateId(child) == templateId)
                return child;
        ADD_FAILURE() << "no page " << templateId;
        return nullptr;
    }
    static void Next(HWND sheet) { ClickButton(GetDlgItem(sheet, IDC_SLW_NEXT)); }

    struct Choices {
        fs::path folder;
        bool keyFrames = false;
        // A row of the duration list, not seconds: the tests pick row 4 and expect 5 s.
        int duration = 2;
        std::vector<int> raise;  // list rows moved up, one click each
        // Runs on the settings page before Walk presses Next. It may press Next itself to try a
        // refused value, but has to leave values the page accepts.
        std::function<void(HWND sheet)> onSettings;
        // Borrowed from the caller and appended to, never cleared; null skips the reading.
        std::vector<std::string>* listed = nullptr;
        // The script-based show is placed as a new object: the key frames
        // it goes to are asked, the movie having several.
        bool placesComponent = false;
    };
    // The wizard chosen in the bar's list and walked to Finish.
    void Walk(const Choices& c)
    {
        // The scripts capture this clock and the choices by reference, so they have to run before
        // Walk returns.
        VirtualClock clock;
        std::vector<DialogDriver::Script> steps{
            [&](HWND d) {
                EXPECT_EQ(GetWindowText(d), "Create Slide Show Wizard");
                EXPECT_FALSE(IsWindowEnabled(GetDlgItem(d, IDC_SLW_BACK)));
                HWND folderPage = Page(d, IDD_SLIDE_FOLDER);
                EXPECT_EQ(SendMessage(GetDlgItem(folderPage, IDC_SLW_SCRIPT_BASED), BM_GETCHECK, 0, 0), 1);
                // Script-based is already checked, so only the key-frame walk has a button to
                // press.
                if (c.keyFrames)
                    ClickButton(GetDlgItem(folderPage, IDC_SLW_KEY_FRAME_BASED));
                // This click brings up the folder browser, whose own script is queued further
                // down; the edit checked next shows that the typed path came back.
                ClickButton(GetDlgItem(folderPage, IDC_SLW_BROWSE));
                EXPECT_EQ(GetWindowText(GetDlgItem(folderPage, IDC_SLW_FOLDER)), chosenFolder);
                Next(d);
            },
            [&](HWND d) {
                HWND list = GetDlgItem(Page(d, IDD_ARRANGE_SLIDES), IDC_SLW_LIST);
                for (int row : c.raise) {
                    // Index -1 addresses every row. Without clearing them all, a row raised
                    // earlier would stay selected and move along as part of a block.
                    ListViewSetItemState(list, -1, 0, LVIS_SELECTED);
                    // Rows are counted as they stand at that click: raising {2, 1} takes the third
                    // row to second place and then to the top.
                    ListViewSetItemState(list, row, LVIS_SELECTED, LVIS_SELECTED);
                    ClickButton(GetDlgItem(Page(d, IDD_ARRANGE_SLIDES), IDC_SLW_UP));
                }
                if (c.listed)
                    for (int i = 0; i < ListViewGetItemCount(list); ++i)
                        c.listed->push_back(ListViewGetItemText(list, i));
                Next(d);
            },
            [&](HWND d) {
                HWND timing = Page(d, IDD_SLIDE_DURATION);
                EXPECT_EQ(GetListItems(GetDlgItem(timing, IDC_SLW_DURATION)).size(), 10u);
                EXPECT_EQ(IsWindowVisible(GetDlgItem(timing, IDC_SLW_EXAMPLES)), !c.keyFrames);
                const std::vector<std::string> transitions = GetListItems(GetDlgItem(timing, IDC_SLW_TRANSITION));
                // The script-based list is the program's transition table.
                std::vector<std::string> choices{"None", "Fade in/fade out"};
                if (!c.keyFrames) {
                    choices.clear();
                    for (int i = 0; i < app.GetTransitionCount(); ++i)
                        choices.push_back(app.GetTransitionIdAt(i)->m_Name);
                    // At least two are needed because row 1 is selected below.
                    EXPECT_GE(choices.size(), 2u);
                }
                EXPECT_EQ(transitions, choices);
                SelectListItem(GetDlgItem(timing, IDC_SLW_DURATION), c.duration);
                // The key-frame walk leaves the transition as the page offers it, and the
                // key-frame test expects fades from that.
                if (!c.keyFrames)
                    SelectListItem(GetDlgItem(timing, IDC_SLW_TRANSITION), 1);
                Next(d);
            },
            [&](HWND d) {
                HWND settings = Page(d, IDD_MOVIE_SETTINGS_PAGE);
                EXPECT_EQ(IsWindowVisible(GetDlgItem(settings, IDC_MSP_CROP)), !c.keyFrames);
                if (c.onSettings)
                    c.onSettings(d);
                Next(d);
            },
            [&](HWND d) {
                EXPECT_TRUE(IsWindowVisible(GetDlgItem(d, IDC_SLW_FINISH)));
                EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, IDC_SLW_NEXT)));
                clock.Advance(500);
                // Only the words are matched, so the same script serves any number of pictures.
                EXPECT_NE(GetWindowText(GetDlgItem(Page(d, IDD_FINISH_SLIDE_WIZARD), IDC_SLW_STATUS)).find("slides created"),
                          std::string::npos);
                ClickButton(GetDlgItem(d, IDC_SLW_FINISH));
            }};
        driver.ExpectDialog(IDD_SLIDESHOW_WIZARD, steps);
        // "..." opens the folder browser; the user types the folder.
        chosenFolder = c.folder.string();
        driver.ExpectDialog(IDD_FOLDER_BROWSER, [&](HWND d) {
            EXPECT_EQ(GetWindowText(d), "Select Folder");
            TypeIntoEdit(GetDlgItem(d, IDC_PATH_EDIT), chosenFolder);
            ClickButton(GetDlgItem(d, IDOK));
        });
        if (c.placesComponent)
            driver.ExpectDialog(IDD_ADD_OPTIONS, [](HWND d) { ClickButton(GetDlgItem(d, IDOK)); });
        // The cast is unchecked: the null test below catches a missing bar, not one of another
        // type.
        auto* bar = static_cast<CListsBarW*>(frame.GetBars().GetBar(ID_BAR_LISTS_WIZARD));
        ASSERT_NE(bar, nullptr);
        SelectListItem(bar->GetItem(CListsBarW::kWizardList), kSlideShowWizard);
        // Lets work posted by the selection run before the failures are collected.
        PumpPostedMessages();
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
        EXPECT_EQ(frame.GetBars().m_WizardStep, 2) << "the Create step follows";
    }
    void SaveAndOpen(const char* name)
    {
        const fs::path saved = scratch.Path() / (std::string(name) + ".zev");
        // A failed assertion leaves only this helper, so the calling test still goes on to its own
        // checks.
        ASSERT_EQ(doc.OnSaveDocument(saved), 1);
        ASSERT_TRUE(frame.OpenDocumentFile(saved.string()));
    }
    // Looks at the first key frame only and gives the first slide show there, or null. The
    // document keeps ownership.
    CShapeSlideShow* SlideShow() const
    {
        CVKeyFrame* k = doc.CurrentMovie().GetKeyFrame(0);
        for (ShapeByFrame* record : k->CurrentShapes())
            if (auto* show = dynamic_cast<CShapeSlideShow*>(record->GetShape()))
                return show;
        return nullptr;
    }

    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
    std::string chosenFolder;
};

}  // namespace slide_show_walk
