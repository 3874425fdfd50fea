// A movie clip's Behavior rows in the full styles: the Actions row opens the
// clip's actions dialog, where the script added is kept through a save and
// an open, exported by the program from the saved file and run by Ruffle.
// Start-up turns a stored full style into the HTML5 one, so the style is set
// on the running program here, as the style commands once did.
#include "../AppTestSupport.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "../../support/ClientMissing.h"
#include "app/dialogs/SpriteDialogs.h"
#include "model/action/ActionDialogs.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "properties/PropertyList.h"
#include "spritedialogs.h"

// Named, so that its names stay apart from the other files built with this one.
namespace clip_behavior_test {

using namespace platform;

// Takes the place of the script editor window: it hands back a prepared text as if it had been
// typed and accepted without errors, and records the owner it was called with for a later check.
struct TypedScript : CActionDialogs {
    bool ScriptEditor(std::string& text, int owner, int& hasErrors) override
    {
        owners.push_back(owner);
        text = script;
        hasErrors = 0;
        return true;
    }
    std::string script;
    std::vector<int> owners;
};

constexpr int kStyleAdvanced = 33096, kActionsRow = 37, kParametersRow = 43, kDocumentationRow = 42;

using ClipBehaviorClientTest = AppTest;

TEST_F(ClipBehaviorClientTest, TheActionAddedThroughTheActionsRowRunsInThePlayer)
{
    // Asked before anything is built, so a machine without the player learns the reason at once.
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    SetNumber("bDontAskGuideWizard", 1);
    CZevDoc doc;
    CMainFrame frame{app};
    app.SetDocument(&doc);
    app.SetMainFrame(&frame);
    ASSERT_TRUE(frame.Create());
    ASSERT_TRUE(app.InitInstance());
    ASSERT_TRUE(frame.OpenDocumentFile(
        (std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/as3doc/timeline8.zev").string()));
    // Has to follow InitInstance, which would replace the value, and come before the panel is
    // opened, so that the rows looked up below are those of this style.
    app.m_Settings.nSkillLevel = kStyleAdvanced;

    CShapeSprite* clip = nullptr;
    CVKeyFrame& shown = *doc.GetKeyFrame(frame.State().m_CurrentFrame);
    // Records can be null, and the test on clip ends the search at the first sprite, so exactly
    // one record gets selected here.
    for (ShapeByFrame* record : shown.CurrentShapes())
        if (record && record->IsSprite() && !clip) {
            record->Select();
            clip = dynamic_cast<CShapeSprite*>(record->GetShape());
        }
    ASSERT_NE(clip, nullptr);
    // The starting point for the later count: one action afterwards must be the one added through
    // the dialog.
    ASSERT_EQ(clip->GetActionCount(), 0);
    std::string name;
    clip->GetName(name);
    // The record was selected directly, not through a click in the window, so the frame has to
    // work out the kind of selection before the panel picks the page to show.
    frame.State().UpdateSelectionKind();
    frame.OpenPropertiesPanel();
    CPropertiesDlg* panel = frame.GetPropertiesPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->IsSpriteDlg());
    properties::CPropertyList* behavior = panel->GetBehaviorList();
    ASSERT_NE(behavior, nullptr);
    for (int id : {kActionsRow, kParametersRow, kDocumentationRow}) {
        properties::CPropertyItem* row = behavior->FindItemById(id);
        // An ASSERT, because the next line goes through the pointer.
        ASSERT_NE(row, nullptr) << "Behavior row " << id;
        EXPECT_TRUE(row->IsEnabled()) << "Behavior row " << id;
    }
    EXPECT_EQ(behavior->FindItemById(kActionsRow)->m_strHelp,
              "Actions triggered by a movie clip event such as load, unload, mouse down, etc. or a mouse event such "
              "as press. For AS3, add code to frame action.")
        << "the description box shows the row's own help";

    // The row's "..." posts the clip actions command; the dialog's one add
    // entry is the script, typed in the editor.
    TypedScript dialogs;
    dialogs.script = "onClipEvent (load) {\r\n  trace(\"loaded \" + this._name);\r\n}";
    // The program now holds a pointer to a local object. The earlier one is kept and put back as
    // soon as the dialog is done, before any ASSERT can end the test and destroy the local.
    CActionDialogs* before = SetActionDialogs(&dialogs);
    DialogDriver driver;
    // Two steps for the same dialog: the first adds the action, which asks the replaced editor for
    // its text, and the second finds the new entry in the list and closes the dialog.
    driver.ExpectDialog(IDD_SPRITE_ACTIONS, std::vector<DialogDriver::Script>{
                                                [](HWND d) {
                                                    // Looks up the window object that already belongs to
                                                    // the handle; the cast confirms that the expected
                                                    // dialog class is behind it.
                                                    auto* actions = dynamic_cast<CSpriteActionsDlg*>(
                                                        ui::CWnd::FromHandlePermanent(d));
                                                    ASSERT_NE(actions, nullptr);
                                                    actions->AddNewAction(new CSpriteActionScripting);
                                                },
                                                [](HWND d) {
                                                    EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_SPRITE_ACTION_LIST),
                                                                          LB_GETCOUNT),
                                                              1);
                                                    // Posted, not sent, so this step returns before the
                                                    // dialog handles the close. Leaving through Cancel
                                                    // does not take the added action back, as the count
                                                    // of 1 below shows.
                                                    PostMessage(d, WM_COMMAND, IDCANCEL, 0);
                                                }});
    // Activate just posts the command; the dialog opens and closes inside PumpPostedMessages. The
    // replaced editor must therefore stay in place until that call returns.
    behavior->FindItemById(kActionsRow)->Activate();
    PumpPostedMessages();
    SetActionDialogs(before);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    ASSERT_EQ(clip->GetActionCount(), 1);
    // Comparing the whole list also proves that the editor was opened once and no more.
    EXPECT_EQ(dialogs.owners, std::vector<int>{2}) << "the editor is told it edits a clip's script";
    EXPECT_TRUE(doc.IsModified());

    const std::filesystem::path folder = clients::ClientOutput("app", "clip-behavior");
    std::filesystem::create_directories(folder);
    const std::filesystem::path saved = folder / "clip.zev", swf = folder / "clip.swf";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    CZevDoc again;
    ASSERT_EQ(again.OnOpenDocument(saved), 1);
    // Starts at -1 so that a clip missing from the reopened document (-1) differs from one that
    // came back without its action (0).
    int kept = -1;
    for (int i = 0; i < again.CurrentMovie().GetShapeParentCount(); ++i)
        if (auto* read = dynamic_cast<CShapeSprite*>(again.CurrentMovie().GetShapeParent(i))) {
            // The reopened document has objects of its own, so the clip is recognised by its name
            // and not by its pointer.
            std::string readName;
            read->GetName(readName);
            if (readName == name)
                kept = read->GetActionCount();
        }
    EXPECT_EQ(kept, 1) << "the saved clip holds its action";

    // The export runs in a separate process that has nothing but the saved file to work from, so
    // an action left in this test's memory can't make the result pass.
    const clients::ProcessResult run =
        clients::RunProcess({PELLWICK_PROGRAM, "export", saved.string(), "--swf", "-o", swf.string()}, 120);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    clients::RuffleOptions options;
    options.frames = 2;
    options.traces = 4;  // the document's own frame scripts trace three lines
    const clients::RuffleResult played = clients::RunRuffle(swf, options);
    EXPECT_TRUE(played.ok) << played.report;
    // Looks for the clip's own line among the traces and ignores the others. A count of 1 means
    // the load handler ran once and that this._name gave the name the clip has in the document.
    EXPECT_EQ(std::count(played.traces.begin(), played.traces.end(), "loaded " + name), 1) << played.report;
    // The panel is closed and the application lets go of the frame while both still exist; frame
    // and doc are locals, and app would otherwise keep a pointer to a destroyed window.
    frame.ClosePropertiesPanel();
    app.SetMainFrame(nullptr);
}

}  // namespace clip_behavior_test
