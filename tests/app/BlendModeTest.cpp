// Effects > Blend Mode...: the command refuses objects that are neither
// clips nor buttons; the dialog lists the fourteen modes, stores a pick at
// once, puts the starting mode back on Cancel and keeps the pick on OK; a
// clip with a motion script takes neither filters nor a blend mode, and a
// text field takes filters but no blend mode.
#include "AppTestSupport.h"

#include <filesystem>
#include <fstream>

#include "app/dialogs/BlendModeDlg.h"
#include "effectdialogs.h"
#include "model/effect/Effect.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "publish/SwfPublishing.h"
#include "valuedialogs.h"

namespace {

using namespace platform;

class BlendModeTest : public AppTest {
protected:
    BlendModeTest()
    {
        SetNumber("bDontAskGuideWizard", 1);
        // A Flash style: the HTML5 styles have no blend modes.
        SetNumber("nSkillLevel", 779);
        OpenStepsInMainFrame(doc, frame);
    }
    ~BlendModeTest() override { app.SetMainFrame(nullptr); }
    ShapeByFrame& First() { return *doc.CurrentMovie().GetKeyFrame(0)->CurrentShapes().front(); }

    CZevDoc doc;
    CMainFrame frame{app};
    DialogDriver driver;
};

TEST_F(BlendModeTest, PickIsStoredCancelPutsTheStartBackOkKeepsIt)
{
    CShapeParent& shape = *First().GetShape();
    shape.SetBlendMode(0);
    struct Case {
        const char* what;
        int button;
        int after;
        bool modified;
    } cases[] = {
        {"Cancel puts 0 back", IDCANCEL, 0, false},
        {"OK keeps Multiply", IDOK, 3, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CBlendModeDlg dialog(shape, &doc);
        driver.ExpectDialog(IDD_BLEND_MODE, std::vector<DialogDriver::Script>{
            [&](HWND d) {
                const HWND list = GetDlgItem(d, IDC_BLEND_LIST);
                const auto names = GetListItems(list);
                ASSERT_EQ(names.size(), 14u);
                EXPECT_EQ(names.front(), "Normal");
                EXPECT_EQ(names[2], "Multiply");
                EXPECT_EQ(names.back(), "Hardlight");
                EXPECT_EQ(GetListSelection(list), -1) << "a stored 0 shows no mode";
                SelectListItem(list, 2);
            },
            [&](HWND d) {
                EXPECT_EQ(shape.GetBlendMode(), 3) << "the pick is stored at once";
                ClickButton(GetDlgItem(d, c.button));
            }});
        dialog.DoModal();
        EXPECT_EQ(shape.GetBlendMode(), c.after);
        EXPECT_EQ(doc.IsModified() != 0, c.modified);
    }
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

TEST_F(BlendModeTest, TheCommandRefusesWhatIsNeitherClipNorButton)
{
    First().Select();
    frame.State().UpdateSelectionKind();
    driver.ExpectMessage("Filter effects can only be applied to movie clips", IDOK);
    frame.RunCommand(993);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

// A motion script moves the object by itself: a clip that has one takes no
// filters (of either version) and no blend mode, and the refusal leaves the
// movie's version alone.
TEST_F(BlendModeTest, AClipWithAMotionScriptRefusesFiltersAndBlending)
{
    First().Select();
    frame.State().UpdateSelectionKind();
    frame.RunCommand(33081);  // Convert to Movie Clip
    CVKeyFrame& shown = *doc.CurrentMovie().GetKeyFrame(0);
    ShapeByFrame* clip = nullptr;
    for (ShapeByFrame* record : shown.CurrentShapes())
        if (record->IsSelected())
            clip = record;
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->IsSprite());
    clip->GetShape()->AddMotionScriptEffect(new CEffect);
    const bool as3 = doc.IsAS3();
    for (UINT id : {33227u, 33261u, 993u}) {
        SCOPED_TRACE(id);
        driver.ExpectMessage("Not compatible with motion scripts.", IDOK);
        frame.RunCommand(id);
    }
    EXPECT_EQ(doc.IsAS3(), as3);
    EXPECT_EQ(clip->GetShape()->GetFilterEffectV8Count() + clip->GetShape()->GetFilterEffectV10Count(), 0);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

// Dynamic text takes filters of both versions, but blends with nothing.
TEST_F(BlendModeTest, ATextFieldTakesFiltersButNoBlendMode)
{
    CVKeyFrame& shown = *doc.CurrentMovie().GetKeyFrame(0);
    shown.DeselectShapes();
    auto* field = new CTextField("field");
    doc.CurrentMovie().AddShapeParent(field);
    auto* record = new CTextFieldByFrame;
    record->SetShape(field);
    shown.AddShape(record);
    record->m_Selected = 1;
    frame.State().UpdateSelectionKind();
    for (UINT id : {33227u, 33261u}) {
        SCOPED_TRACE(id);
        bool opened = false;
        driver.ExpectDialog(IDD_FILTER_EFFECTS, [&](HWND d) {
            opened = true;
            ClickButton(GetDlgItem(d, IDCANCEL));
        });
        frame.RunCommand(id);
        EXPECT_TRUE(opened);
    }
    driver.ExpectMessage("Filter effects can only be applied to movie clips, dynamic text, and buttons.", IDOK);
    frame.RunCommand(993);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

// Resizing restarts the replay timer; one the system refuses is told, and
// the dialog goes on without replay.
TEST_F(BlendModeTest, AReplayTimerRefusedOnResizingIsTold)
{
    CBlendModeDlg dialog(*First().GetShape(), &doc);
    driver.ExpectDialog(IDD_BLEND_MODE, std::vector<DialogDriver::Script>{[&](HWND d) {
        SetTimerFailure(true);
        for (int width : {400, 420})
            SendMessage(d, WM_SIZE, 0, MAKELPARAM(width, 300));
        SetTimerFailure(false);
        ClickButton(GetDlgItem(d, IDOK));
    }});
    driver.ExpectMessage("Unable to obtain timer", IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_FALSE(driver.messages.empty());
    for (const MessageRequest& told : driver.messages) {
        EXPECT_EQ(told.text, "Unable to obtain timer");
        EXPECT_EQ(told.caption, "IDT_TIMER_0");
        EXPECT_NE(told.flags & 0x1000u, 0u) << "system-modal";
    }
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
}

// The preview starts on a blank "~test.html" in the play folder; a folder
// that cannot be made is told with "Could not create the file", and the
// preview is still tried.
TEST_F(BlendModeTest, APlayFolderThatCannotTakeTheBlankPageIsTold)
{
    const std::filesystem::path taken = scratch.Path() / "taken";
    std::ofstream(taken) << "a file where the folder would be\n";
    publish::SetPlayFolder(doc, taken / "play");
    CBlendModeDlg dialog(*First().GetShape(), &doc);
    driver.ExpectDialog(IDD_BLEND_MODE, std::vector<DialogDriver::Script>{
                                            [&](HWND) { PumpPostedMessages(); },
                                            [&](HWND d) { ClickButton(GetDlgItem(d, IDOK)); }});
    dialog.DoModal();
    // The blank page's message, then the preview's own about its page.
    ASSERT_EQ(driver.messages.size(), 2u);
    for (const MessageRequest& told : driver.messages)
        EXPECT_EQ(told.text, "Could not create the file");
}

}  // namespace
