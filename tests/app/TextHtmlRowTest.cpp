// The content pane's "Text/html settings" row through the main window's
// command: the dialog starts from the topmost selected pane, OK gives its
// values to every selected pane (the display options only to those not in
// their ActionScript 3 form), one undo takes them back, and they stay through
// a save and an open.
#include "AppTestSupport.h"

#include <filesystem>
#include <string>

#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "texthtml.h"

namespace text_html_row_test {

// Opens a document in a main window and puts two selected panes on the current frame, one of them
// switched to component version 2.
class TextHtmlRowTest : public AppTest {
protected:
    TextHtmlRowTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        OpenStepsInMainFrame(doc, frame);
        CVKeyFrame& shown = *doc.GetKeyFrame(frame.State().m_CurrentFrame);
        // Clears the selection left by opening, so that the command acts on the two panes placed
        // next and nothing else.
        shown.DeselectShapes();
        as3 = Place("flash9");
        as3->SetComponentVersion(2);
        // Placed last to be the topmost pane, which makes it the one the dialog starts from.
        pane = Place("news");
    }
    ~TextHtmlRowTest() override
    {
        // Runs before the members are destroyed, so the app lets go of the frame while it still
        // exists.
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
    }
    // Adds the definition to the movie and a selected record of it to the current frame. The
    // returned pointer is for looking at the definition; the fixture never deletes it.
    CShapeScrollPane* Place(const char* name)
    {
        auto* definition = new CShapeScrollPane(name);
        doc.CurrentMovie().AddShapeParent(definition);
        auto* record = new CScrollPaneByFrame;
        record->SetShape(definition);
        record->m_Selected = 1;
        doc.GetKeyFrame(frame.State().m_CurrentFrame)->AddShape(record);
        return definition;
    }
    // Packs the size and both options into one string, such as "20 ww0 cr0", so one comparison
    // covers all three.
    static std::string Values(const CShapeScrollPane& p)
    {
        return std::to_string(p.GetFontSize()) + " ww" + p.KindValue("$ww$") + " cr" + p.KindValue("$cr$");
    }

    // Declared first so that it holds the working folder before the constructor body opens
    // anything; the destructor goes back to it.
    std::filesystem::path cwd_ = std::filesystem::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
    CShapeScrollPane* as3 = nullptr;
    CShapeScrollPane* pane = nullptr;
};

TEST_F(TextHtmlRowTest, TheSettingsGoToEverySelectedPane)
{
    pane->SetFontSize(14);
    as3->SetFontSize(14);
    const std::string before = Values(*pane), beforeAs3 = Values(*as3);
    std::string startedSize;
    bool optionsShown = false;
    platform::DialogDriver driver;
    // Has to be registered before the command runs, as the dialog is handled during that call. The
    // starting values are read before the edits and checked afterwards.
    driver.ExpectDialog(IDD_TEXT_HTML_SETTINGS, [&](platform::HWND d) {
        startedSize = platform::GetWindowText(platform::GetDlgItem(d, IDC_THS_SIZE));
        optionsShown = platform::IsWindowVisible(platform::GetDlgItem(d, IDC_THS_WORD_WRAP));
        platform::SetWindowText(platform::GetDlgItem(d, IDC_THS_SIZE), "20");
        platform::SendMessage(platform::GetDlgItem(d, IDC_THS_WORD_WRAP), platform::BM_SETCHECK, 0);
        platform::SendMessage(platform::GetDlgItem(d, IDC_THS_IGNORE_CR), platform::BM_SETCHECK, 0);
        platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
    });
    frame.RunCommand(964);
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    EXPECT_EQ(startedSize, "14");
    EXPECT_TRUE(optionsShown) << "the topmost pane is not in its ActionScript 3 form";
    EXPECT_EQ(Values(*pane), "20 ww0 cr0");
    // The options here come from the pane itself, so this line tests only the size; the next one
    // pins both options at 1, though the dialog cleared them.
    EXPECT_EQ(Values(*as3), "20 ww" + as3->KindValue("$ww$") + " cr" + as3->KindValue("$cr$"));
    EXPECT_EQ(as3->KindValue("$ww$") + as3->KindValue("$cr$"), "11") << "its display options stay";

    const std::filesystem::path saved = scratch.Path() / "panes.zev";
    // Saving comes before the undo, so the file keeps the new values while the open document
    // returns to the old ones.
    ASSERT_EQ(doc.OnSaveDocument(saved), 1) << messages.LastText();
    frame.RunCommand(editing::kCmdUndo);
    EXPECT_EQ(Values(*pane), before);
    EXPECT_EQ(Values(*as3), beforeAs3);

    ASSERT_TRUE(frame.OpenDocumentFile(saved.string())) << messages.LastText();
    // Looks the pane up by name in the opened movie, because the fixture's pointers belong to the
    // document as it was before.
    const CShapeScrollPane* reopened = nullptr;
    for (int i = 0; i < doc.GetMovie()->GetShapeParentCount(); ++i)
        if (auto* p = dynamic_cast<const CShapeScrollPane*>(doc.GetMovie()->GetShapeParent(i)); p && p->Name() == "news")
            reopened = p;
    // Stops the test here if no such pane was found, before the pointer is used.
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Values(*reopened), "20 ww0 cr0");
}

}  // namespace text_html_row_test
