// Import SWF in the main window: its dialog asks how, Cancel imports
// nothing; as one object the movie chosen in the file dialog is placed and
// selected; as an editable movie its shapes come in; the choice is offered
// again next time, and a name that is not a movie's is refused.
#include "AppTestSupport.h"

#include <cctype>
#include <filesystem>
#include <string>

#include "SwfBuilder.h"
#include "../support/ToolTips.h"
#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "import/swf/SwfAsObjectDetails.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "resource.h"
#include "ui/dialogs/FileDialog.h"
#include "ui/dialogs/ImportSwfDialogs.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;
using namespace swfbuild;

constexpr UINT kImportSwf = 635;

class ImportSwfCommandTest : public AppTest {
protected:
    ImportSwfCommandTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("bDontImportSwfAgain", 1);
        swfimport::RegisterSwfObjectReader();
        OpenStepsInMainFrame(doc, frame);
        const Bytes bytes = Movie({RectangleShape(1, 0, 0, 1200, 800, 0x30A050), PlaceObject2(1, 1, 400, 400), ShowFrame()});
        movie_ = scratch.Write("boxes.swf", std::string(bytes.begin(), bytes.end()));
    }
    ~ImportSwfCommandTest() override
    {
        app.SetMainFrame(nullptr);
        fs::current_path(cwd_);
    }
    // Import SWF with its dialog answered by `how` (null: Cancel), then the
    // file dialog of `title` given `path`; what was posted runs.
    void Import(const std::function<void(HWND)>& how, const std::string& title = {}, const fs::path& path = {},
                const std::function<void(DialogDriver&)>& then = {})
    {
        DialogDriver driver;
        driver.ExpectDialog(IDD_IMPORT_SWF, [how](HWND dialog) {
            if (how)
                how(dialog);
            else
                ClickButton(GetDlgItem(dialog, IDCANCEL));
        });
        if (!title.empty())
            driver.ExpectDialog(0, [title, path](HWND chooser) {
                EXPECT_EQ(GetWindowText(chooser), title);
                SetWindowText(GetDlgItem(chooser, ui::CFileDialog::kNameEdit), path.string());
                ClickButton(GetDlgItem(chooser, IDOK));
            });
        // An editable movie's pictures and sounds go to a folder asked for.
        if (title == "Import SWF as an Editable Movie" && path.extension() == ".swf")
            driver.ExpectDialog(IDD_IMPORTED_SWF_FOLDER, [this](HWND dialog) {
                folderShown_ = GetWindowText(GetDlgItem(dialog, IDC_SWF_FOLDER));
                folderTip_ = TipOf(GetDlgItem(dialog, IDC_SWF_FOLDER_BROWSE));
                ClickButton(GetDlgItem(dialog, folderCancel_ ? IDCANCEL : IDOK));
            });
        if (then)
            then(driver);
        frame.RunCommand(kImportSwf);
        MSG msg;
        while (PeekMessage(&msg))
            DispatchMessage(msg);
        EXPECT_TRUE(driver.Failures().empty()) << ::testing::PrintToString(driver.Failures());
    }
    int ShapeCount() const { return static_cast<int>(doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().size()); }

    std::string folderShown_, folderTip_;
    bool folderCancel_ = false;
    fs::path cwd_ = fs::current_path();
    fs::path movie_;
    CZevDoc doc;
    CMainFrame frame{app};
};

TEST_F(ImportSwfCommandTest, TheDialogChoosesHowTheMovieComesIn)
{
    const int before = ShapeCount();
    std::string helpTip;
    Import([&helpTip](HWND dialog) {
        helpTip = TipOf(GetDlgItem(dialog, IDC_IMPORT_SWF_HELP));
        ClickButton(GetDlgItem(dialog, IDCANCEL));
    });
    EXPECT_EQ(helpTip, "Help");
    EXPECT_EQ(ShapeCount(), before) << "Cancel imports nothing";
    EXPECT_EQ(frame.State().m_nCurrentTool, 32882) << "the select tool, not the import, is current";

    const auto ok = [](HWND dialog) { ClickButton(GetDlgItem(dialog, IDOK)); };
    Import(ok, "Import SWF as an Object", movie_);
    ASSERT_EQ(ShapeCount(), before + 1);
    const ShapeByFrame* placed = nullptr;
    for (ShapeByFrame* record : doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes())
        if (record && record->IsSelected())
            placed = record;
    ASSERT_NE(placed, nullptr);
    EXPECT_TRUE(placed->IsSwf());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(frame.State().m_nCurrentTool, 32882);

    // As an editable movie: its rectangle comes in as a shape.
    const int placedCount = ShapeCount();
    Import([](HWND dialog) {
        ClickButton(GetDlgItem(dialog, IDC_IMPORT_AS_EDITABLE));
        ClickButton(GetDlgItem(dialog, IDOK));
    }, "Import SWF as an Editable Movie", movie_);
    EXPECT_GT(ShapeCount(), placedCount);
    EXPECT_EQ(folderShown_, movie_.parent_path().string()) << "the folder asked for starts at the movie's";
    EXPECT_EQ(folderTip_, "Select Path");

    // Cancel in the folder's window ends the import before it reads anything.
    const int importedCount = ShapeCount();
    const CSwfImportProgressDlg* lastReport = frame.GetSwfImportReport();
    folderCancel_ = true;
    Import([](HWND dialog) { ClickButton(GetDlgItem(dialog, IDOK)); }, "Import SWF as an Editable Movie", movie_);
    folderCancel_ = false;
    EXPECT_EQ(ShapeCount(), importedCount);
    EXPECT_EQ(frame.GetSwfImportReport(), lastReport) << "no new report";

    // The editable choice stands; a name that is no movie's is refused.
    const fs::path text = scratch.Write("notes.txt", "no movie");
    const int editedCount = ShapeCount();
    Import([](HWND dialog) {
        EXPECT_EQ(SendMessage(GetDlgItem(dialog, IDC_IMPORT_AS_EDITABLE), BM_GETCHECK, 0, 0), 1);
        ClickButton(GetDlgItem(dialog, IDOK));
    }, "Import SWF as an Editable Movie", text, [](DialogDriver& driver) { driver.ExpectMessage("Not a swf file.", IDOK); });
    EXPECT_EQ(ShapeCount(), editedCount);
}

// A movie whose size the document takes is shown at full size, the stage
// centred; kept at its own size, the view's zoom stays.
TEST_F(ImportSwfCommandTest, TakingTheMoviesSizeShowsTheStageAtFullSize)
{
    // The editable choice, its options' size box set to `useSize`.
    auto editable = [](bool useSize) {
        return [useSize](HWND dialog) {
            ClickButton(GetDlgItem(dialog, IDC_IMPORT_AS_EDITABLE));
            DialogDriver options;
            options.ExpectDialog(IDD_EDITABLE_SWF_OPTIONS, [useSize](HWND box) {
                const HWND check = GetDlgItem(box, IDC_USE_SWF_SIZE);
                if ((SendMessage(check, BM_GETCHECK, 0, 0) == 1) != useSize)
                    ClickButton(check);
                ClickButton(GetDlgItem(box, IDOK));
            });
            ClickButton(GetDlgItem(dialog, IDC_EDITABLE_OPTIONS));
            EXPECT_TRUE(options.Failures().empty()) << ::testing::PrintToString(options.Failures());
            ClickButton(GetDlgItem(dialog, IDOK));
        };
    };
    frame.SetZoom(2.0f);
    Import(editable(false), "Import SWF as an Editable Movie", movie_);
    EXPECT_FLOAT_EQ(frame.GetZoom(), 2.0f);
    Import(editable(true), "Import SWF as an Editable Movie", movie_);
    EXPECT_FLOAT_EQ(frame.GetZoom(), 1.0f);
}

// An import as an editable movie reports in a window of its own: the bar
// filled to its end, what the movie holds that could not come in, "Done"
// and "Close"; Close lets the window go.
TEST_F(ImportSwfCommandTest, TheEditableImportReportsInItsWindow)
{
    const Bytes bytes = Movie({RectangleShape(1, 0, 0, 1200, 800, 0x30A050), Tag(3, {0x01, 0x00}),
                               PlaceObject2(1, 1, 400, 400), ShowFrame()});
    const fs::path movie = scratch.Write("freed.swf", std::string(bytes.begin(), bytes.end()));
    Import([](HWND dialog) {
        ClickButton(GetDlgItem(dialog, IDC_IMPORT_AS_EDITABLE));
        ClickButton(GetDlgItem(dialog, IDOK));
    }, "Import SWF as an Editable Movie", movie);
    CSwfImportProgressDlg* report = frame.GetSwfImportReport();
    ASSERT_NE(report, nullptr);
    const HWND window = report->m_hWnd;
    ASSERT_TRUE(IsWindow(window));
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(GetWindowText(window), "SWF Import Report");
    EXPECT_EQ(GetWindowText(GetDlgItem(window, IDC_IMPORT_STATUS)), "Done");
    EXPECT_EQ(GetWindowText(GetDlgItem(window, IDCANCEL)), "Close");
    const HWND list = GetDlgItem(window, IDC_MISSING_ELEMENTS);
    ASSERT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 1);
    std::string line;
    SendMessage(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(&line));
    EXPECT_EQ(line, "Missing free character");
    EXPECT_TRUE(report->HasMissingElements());
    // The bar is the program's own, not a stand-in, and stands at its end.
    const HWND bar = GetDlgItem(window, IDC_IMPORT_PROGRESS);
    std::string barClass = GetClassName(bar);
    for (char& c : barClass)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(barClass, "msctls_progress32");
    EXPECT_EQ(report->m_Progress.m_hWnd, bar);
    EXPECT_EQ(report->m_Progress.GetPos(), report->m_nRange);

    ClickButton(GetDlgItem(window, IDCANCEL));
    MSG msg;
    while (PeekMessage(&msg))
        DispatchMessage(msg);
    EXPECT_EQ(frame.GetSwfImportReport(), nullptr);
    EXPECT_FALSE(IsWindow(window));
}

}  // namespace
