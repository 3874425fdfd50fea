// The text a placed SWF movie is loaded with, asked through the main
// window's command for the selected SWF objects.
#include "AppTestSupport.h"

#include <filesystem>

#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "parameterdialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"

namespace {

using namespace platform;

// Places one SWF movie in the current key frame. The parameter text belongs to the definition,
// movie, while selection belongs to its placement, record, so the tests act on one and check the
// other.
class SwfParametersTest : public AppTest {
protected:
    SwfParametersTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        // The fixture keeps plain pointers and deletes neither object: the definition is handed to
        // the movie and the placement to the key frame.
        movie = new CShapeSwf("movie", "movie.swf", CRect{0, 0, 80, 60});
        movie->SetParameters("?a=1");
        doc.CurrentMovie().AddShapeParent(movie);
        record = new CSwfByFrame;
        record->SetShape(movie);
        doc.GetKeyFrame(frame.State().m_CurrentFrame)->AddShape(record);
    }
    ~SwfParametersTest() override
    {
        // The application belongs to the base class and outlives frame, so its pointer is cleared
        // before frame is destroyed.
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    std::string Parameters() const
    {
        std::string text;
        movie->GetParameters(text);
        return text;
    }

    // Initialised before the constructor body opens a document, so it holds the folder the test
    // started in.
    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
    CShapeSwf* movie = nullptr;
    CSwfByFrame* record = nullptr;
};

// Nothing selected: no dialog. Selected: the definition's text is shown,
// a text without "?" is refused, Cancel keeps it, OK stores the new one and
// marks the document modified.
TEST_F(SwfParametersTest, TheSelectedMoviesParametersAreAskedAndStored)
{
    EXPECT_FALSE(frame.QueryCommand(ID_SWF_PARAMETERS_PASSED).m_bEnabled);
    // No dialog is expected yet, so one that opened would be noted as a failure.
    DialogDriver driver;
    frame.RunCommand(ID_SWF_PARAMETERS_PASSED);
    EXPECT_TRUE(driver.Failures().empty());

    record->Select();
    EXPECT_TRUE(frame.QueryCommand(ID_SWF_PARAMETERS_PASSED).m_bEnabled);
    // Clears what the setup left behind, so that the later checks show the dialog's effect alone.
    doc.SetModifiedFlag(0);
    // New text is typed before Cancel, to show that it is thrown away and not merely unchanged.
    driver.ExpectDialog(IDD_PASS_PARAMETERS, [](HWND d) {
        SetWindowText(GetDlgItem(d, IDC_PASS_PARAMETERS_TEXT), "?b=2");
        ClickButton(GetDlgItem(d, IDCANCEL));
    });
    frame.RunCommand(ID_SWF_PARAMETERS_PASSED);
    EXPECT_EQ(Parameters(), "?a=1");
    EXPECT_EQ(doc.IsModified(), 0);

    std::string shown;
    // Two scripts for one dialog: the first OK is refused because the text lacks "?", the dialog
    // stays open, and the second script corrects the text.
    driver.ExpectDialog(IDD_PASS_PARAMETERS, std::vector<DialogDriver::Script>{
                                                 [&shown](HWND d) {
                                                     shown = GetWindowText(GetDlgItem(d, IDC_PASS_PARAMETERS_TEXT));
                                                     SetWindowText(GetDlgItem(d, IDC_PASS_PARAMETERS_TEXT), "conf=conf.xml");
                                                     ClickButton(GetDlgItem(d, IDOK));
                                                 },
                                                 [](HWND d) {
                                                     SetWindowText(GetDlgItem(d, IDC_PASS_PARAMETERS_TEXT), "?conf=conf.xml");
                                                     ClickButton(GetDlgItem(d, IDOK));
                                                 }});
    driver.ExpectMessage("List of parameters must start with a ?.", IDOK);
    // The dialog is modal and runs inside this call, which is why its scripts and the message are
    // queued first.
    frame.RunCommand(ID_SWF_PARAMETERS_PASSED);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
    EXPECT_EQ(shown, "?a=1");
    EXPECT_EQ(Parameters(), "?conf=conf.xml");
    EXPECT_EQ(doc.IsModified(), 1);
}

}  // namespace
