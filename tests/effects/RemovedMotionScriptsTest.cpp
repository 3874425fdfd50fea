// Motion scripts a SWF cannot carry leave the movie before a SWF export,
// and the user is shown which in a notice that can copy the list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ExportFixture.h"
#include "../support/RunProgram.h"
#include "effects/LibrarySets.h"
#include "effects/RemovedMotionScripts.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "platform/Clipboard.h"
#include "platform/Folders.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/SwfExportDriver.h"
#include "removedscripts.h"

namespace {

using platform::HWND;

class RemovedMotionScripts : public ExportFixture {
protected:
    void TearDown() override
    {
        EXPECT_EQ(m_Driver.Failures(), std::vector<std::string>{});
        platform::ResetWindowLayer();
    }
    // A square of `movie` in its first key frame carrying these sets.
    NSidedShape* Carrier(CZevMovie& movie, const char* name, std::vector<CEffect*> sets)
    {
        NSidedShape* shape = Definition(movie, name);
        Polygon(movie, shape, 0, 200, 150);
        for (CEffect* set : sets)
            shape->AddMotionScriptEffect(set);
        return shape;
    }
    std::vector<std::string> Names(const CShapeParent& shape)
    {
        std::vector<std::string> names;
        for (int i = 0; i < shape.GetMotionScriptEffectCount(); ++i)
            names.push_back(shape.GetMotionScriptEffectAt(i)->GetDisplayName());
        return names;
    }

    platform::DialogDriver m_Driver;
};

// The main movie and a clip are cleaned, a button's states are not; an
// available ActionScript 3 script stays. A missing script's removal marks the
// document modified; an HTML5 one's does not, as the file may keep it for
// the HTML5 export.
TEST_F(RemovedMotionScripts, HtmlAndMissingScriptsLeaveEveryClipButButtons)
{
    NSidedShape* box = Carrier(Main(), "box",
                               {new CMotionScriptHtml5Parameters("Drift"), new CMotionScriptAS3Parameters("Float"),
                                new CMotionScriptHtml5TextParameters("Wave")});
    CShapeSprite* holder = AddClip(Main(), "holder", {0});
    NSidedShape* ball = Carrier(*holder->GetMovie(), "ball", {new CMotionScriptAS3Parameters("No Such Script")});
    auto* button = new CShapeButton("go");
    button->InitMovie(m_Doc);
    button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    Main().AddShapeParent(button);
    NSidedShape* face = Carrier(*button->GetMovie(), "face", {new CMotionScriptHtml5Parameters("Pulse")});

    m_Doc.SetModifiedFlag(0);
    std::vector<std::string> report;
    effects::RemoveUnusableMotionScripts(m_Doc, Main(), "", report);
    EXPECT_EQ(report, (std::vector<std::string>{"box, Html5 motion script \"Wave\" removed",
                                                "box, Html5 motion script \"Drift\" removed",
                                                "ball in holder, motion script \"No Such Script\" removed due to "
                                                "missing script"}));
    EXPECT_EQ(Names(*box), std::vector<std::string>{"Float"});
    EXPECT_TRUE(Names(*ball).empty());
    EXPECT_EQ(Names(*face), std::vector<std::string>{"Pulse"});
    EXPECT_EQ(m_Doc.IsModified(), 1);

    // Only HTML5 scripts this time: the document stays unmodified.
    box->AddMotionScriptEffect(new CMotionScriptHtml5Parameters("Drift"));
    m_Doc.SetModifiedFlag(0);
    report.clear();
    effects::RemoveUnusableMotionScripts(m_Doc, Main(), "Main movie", report);
    EXPECT_EQ(report, std::vector<std::string>{"box in Main movie, Html5 motion script \"Drift\" removed"});
    EXPECT_EQ(m_Doc.IsModified(), 0);

    // Nothing to remove: nothing changes.
    m_Doc.SetModifiedFlag(0);
    report.clear();
    effects::RemoveUnusableMotionScripts(m_Doc, Main(), "", report);
    EXPECT_TRUE(report.empty());
    EXPECT_EQ(m_Doc.IsModified(), 0);
}

// The notice fills its box once it shows, copies the list it was given, and
// the close box ends it.
TEST_F(RemovedMotionScripts, TheNoticeListsCopiesAndCloses)
{
    platform::VirtualClock clock;
    CRemovedMotionScriptDlg notice({"box, Html5 motion script \"Drift\" removed", "ball in holder, x"});
    m_Driver.ExpectDialog(IDD_REMOVED_MOTION_SCRIPTS,
                          std::vector<platform::DialogDriver::Script>{
                              [&](HWND d) {
                                  EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(d, IDC_REMOVED_MOTION_SCRIPTS_LIST)), "");
                                  clock.Advance(100);
                                  EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(d, IDC_REMOVED_MOTION_SCRIPTS_LIST)), "")
                                      << "the box fills after 200 ms";
                                  clock.Advance(100);
                              },
                              [&](HWND d) {
                                  EXPECT_EQ(platform::GetWindowText(platform::GetDlgItem(d, IDC_REMOVED_MOTION_SCRIPTS_LIST)),
                                            "box, Html5 motion script \"Drift\" removed\r\nball in holder, x\r\n");
                                  platform::ClickButton(platform::GetDlgItem(d, IDC_REMOVED_COPY_TO_CLIPBOARD));
                              },
                              [&](HWND d) { platform::SendMessage(d, platform::WM_CLOSE, 0, 0); },
                          });
    m_Driver.ExpectMessage("Copied", platform::IDOK);
    notice.DoModal();
    EXPECT_EQ(platform::GetClipboardText(), "box, Html5 motion script \"Drift\" removed\r\nball in holder, x\r\n");
}

// The SWF export shows the notice before it writes, then writes the movie
// without the scripts.
TEST_F(RemovedMotionScripts, TheSwfExportTellsTheUserAndGoesOn)
{
    NSidedShape* box = Carrier(Main(), "box", {new CMotionScriptHtml5Parameters("Drift")});
    const std::filesystem::path out = platform::TempFolder() / "removed-scripts.swf";
    std::filesystem::remove(out);
    m_Driver.ExpectDialog(IDD_REMOVED_MOTION_SCRIPTS, [&](HWND d) {
        EXPECT_FALSE(std::filesystem::exists(out)) << "shown before the movie is written";
        EXPECT_EQ(m_Doc.GetMovie()->GetShapeParent(0)->GetMotionScriptEffectCount(), 0);
        platform::SendMessage(d, platform::WM_CLOSE, 0, 0);
    });
    const SwfExportResult result = publish::ExportSwf(m_Doc, out.string(), 1, 1);
    EXPECT_TRUE(result.ok) << result.problem;
    EXPECT_TRUE(std::filesystem::exists(out));
    EXPECT_EQ(box->GetMotionScriptEffectCount(), 0);

    // Nothing left to remove: no notice.
    EXPECT_TRUE(publish::ExportSwf(m_Doc, out.string(), 1, 1).ok);
}

// pellwick export does what the menu's export does, and names what left.
TEST_F(RemovedMotionScripts, TheExportCommandNamesTheScriptsItTookOut)
{
    Carrier(Main(), "box", {new CMotionScriptHtml5Parameters("Drift")});
    const std::filesystem::path folder = platform::TempFolder() / "removed-scripts-command";
    std::filesystem::create_directories(folder);
    ASSERT_EQ(m_Doc.OnSaveDocument(folder / "carrier.zev"), 1);
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM,
                                      {"export", (folder / "carrier.zev").string(), "--swf", "-o",
                                       (folder / "carrier.swf").string()},
                                      {{"PELLWICK_HOME", PELLWICK_RESOURCE_DIR}});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("pellwick: box in Main movie, Html5 motion script \"Drift\" removed\n"), std::string::npos)
        << run.err;
    EXPECT_TRUE(std::filesystem::exists(folder / "carrier.swf"));

    // The page keeps the HTML5 script and names the one it cannot play.
    Carrier(Main(), "ball", {new CMotionScriptHtml5Parameters("Drift"), new CMotionScriptAS3Parameters("Float")});
    ASSERT_EQ(m_Doc.OnSaveDocument(folder / "carrier.zev"), 1);
    const std::string floatName = CMotionScriptAS3Parameters("Float").GetDisplayName();
    const ProgramRun page = RunProgram(PELLWICK_PROGRAM,
                                       {"export", (folder / "carrier.zev").string(), "--html5", "-o",
                                        (folder / "carrier.html").string()},
                                       {{"PELLWICK_HOME", PELLWICK_RESOURCE_DIR}});
    EXPECT_EQ(page.exitCode, 0) << page.err;
    EXPECT_NE(page.err.find("pellwick: ball, non-Html5 motion script \"" + floatName + "\" removed\n"),
              std::string::npos) << page.err;
    EXPECT_EQ(page.err.find("\"Drift\" removed"), std::string::npos) << page.err;
    EXPECT_TRUE(std::filesystem::exists(folder / "carrier.html"));
    std::filesystem::remove_all(folder);
}

}  // namespace
