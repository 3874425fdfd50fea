// A push button's "On click" row: the handler written in the script editor
// through the main window's command, saved, exported by the program from
// the saved file and played by Ruffle, where a click on the button runs it.
#include "../AppTestSupport.h"

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "../../support/ClientMissing.h"
#include "model/action/ActionDialogs.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ShapeComponent.h"

namespace {

// Answers the request for a script with a prepared text and reports it as accepted without errors.
// The owner is ignored, since this test looks at what the script does in the player.
struct TypedScript : CActionDialogs {
    bool ScriptEditor(std::string& text, int, int& hasErrors) override
    {
        text = script;
        hasErrors = 0;
        return true;
    }
    std::string script;
};

using ComponentActionClientTest = AppTest;

TEST_F(ComponentActionClientTest, TheClickHandlerWrittenThroughItsRowRunsInThePlayer)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    SetNumber("bDontAskGuideWizard", 1);
    CZevDoc doc;
    CMainFrame frame{app};
    OpenStepsInMainFrame(doc, frame);
    // Keeps the movie on the older ActionScript, in which this._name is the instance's name;
    // ActionScript 3 starts at version 9.
    doc.m_SwfVersion = 8;
    CZevMovie& movie = doc.CurrentMovie();
    // Clears the selection in each key frame, so that the button's record added below is the one
    // the command works on.
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        movie.m_KeyFrames.GetAt(i)->DeselectShapes();
    CVKeyFrame& shown = *doc.GetKeyFrame(frame.State().m_CurrentFrame);
    // Holds the player on this frame, so the button is still there when the click arrives.
    shown.AddAction(new CActionScripting("stop();"));

    auto* button = new CShapePushButton("go");
    button->m_Visible = 1;
    button->SetComponentVersion(1);
    button->SetLabel("Go");
    movie.AddShapeParent(button);
    // The shape carries the name, label and actions; this record carries its place, size and
    // selection in one key frame.
    auto* record = new CPushButtonByFrame;
    record->SetShape(button);
    // The stage's top left corner in the record's coordinates. Adding 20 to each puts the button
    // 20 pixels in, covering 20 to 120 across and 20 to 50 down.
    const float left = 304 - static_cast<float>(doc.m_MovieWidth) / 2, top = 203 - static_cast<float>(doc.m_MovieHeight) / 2;
    record->m_X = left + 20;
    record->m_Y = top + 20;
    record->m_Width = 100;
    record->m_Height = 30;
    record->m_Selected = 1;
    shown.AddShape(record);

    TypedScript dialogs;
    dialogs.script = "trace(\"clicked \" + this._name);";
    // Swapped for this one command and put back before the ASSERT, because the replacement is a
    // local object.
    CActionDialogs* before = SetActionDialogs(&dialogs);
    frame.RunCommand(820);
    SetActionDialogs(before);
    ASSERT_EQ(button->GetActionCount(), 1);

    const std::filesystem::path folder = clients::ClientOutput("app", "component-action");
    std::filesystem::create_directories(folder);
    const std::filesystem::path saved = folder / "action.zev", swf = folder / "action.swf";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    const clients::ProcessResult run =
        clients::RunProcess({PELLWICK_PROGRAM, "export", saved.string(), "--swf", "-o", swf.string()}, 120);
    ASSERT_EQ(run.exitCode, 0) << run.err;

    clients::BatchMovie played;
    played.swf = swf;
    played.options.frames = 2;
    played.options.screenshot = folder / "action-ruffle.png";
    // The middle of the button: 20 + 100 / 2 = 70 and 20 + 30 / 2 = 35.
    played.options.clicks = {{70, 35}};
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch({played});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].ok) << results[0].report;
    // The trace ends in the shape's name "go", not its label "Go", and the full comparison allows
    // one run of the handler and no other output.
    EXPECT_EQ(results[0].traces, std::vector<std::string>{"clicked go"}) << results[0].report;
    app.SetMainFrame(nullptr);
}

}  // namespace
