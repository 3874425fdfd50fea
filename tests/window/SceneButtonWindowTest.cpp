// The navigation bar's scene button on a real X server: a click drops the
// scene commands, Change Scene lists the scenes beside the button and one
// click there switches the scene; closing it goes back to the start of the
// current one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "RealBars.h"
#include "platform/ui/Controls.h"

namespace {

// Scenes A (key frame A1), B (B1, B2) and C (C1).
const char* const kThreeScenes =
    "$v$\n113\n$mw$\n320\n$mh$\n240\n$fr$\n12\n$bgc$\n16777215\n$jpeg$\n\n$xi$\n0\n$yi$\n0\n$q$\n80\n$sq$\n70\n"
    "$sb$\n5\n$dt$\n8\n"
    "$sce$\n$n$\nA\n$s$\n1\n$t$\na\n$d$\n0\n$sce$\n$n$\nB\n$s$\n2\n$t$\na\n$d$\n0\n"
    "$sce$\n$n$\nC\n$s$\n1\n$t$\na\n$d$\n0\n"
    "$fnm$\n$si$\n1\n$nr$\n1\n$des$\n\n$lnk$\n\n$cl$\n\n$bc$\n\n$ex$\n1\n$nso$\n0\n$nbi$\n0\n$ncp$\n0\n$nfo$\n0\n"
    "$ngp$\n0\n$nho$\n0\n$nbp$\n0\n$nsp$\n0\n$nfr$\n4\n"
    "$kf$\n$n$\nA1\n$g$\n-1\n$t$\n-1\n$tu$\n0\n$sl$\n0\n$ss$\n0\n$nsh$\n0\n"
    "$kf$\n$n$\nB1\n$g$\n-1\n$t$\n-1\n$tu$\n0\n$sl$\n0\n$ss$\n0\n$nsh$\n0\n"
    "$kf$\n$n$\nB2\n$g$\n-1\n$t$\n-1\n$tu$\n0\n$sl$\n0\n$ss$\n0\n$nsh$\n0\n"
    "$kf$\n$n$\nC1\n$g$\n-1\n$t$\n-1\n$tu$\n0\n$sl$\n0\n$ss$\n0\n$nsh$\n0\n"
    "$end$\n";

class SceneButton : public RealBars {
protected:
    void SetUp() override {
        std::ofstream(DocumentPath(), std::ios::binary) << kThreeScenes;
        RealBars::SetUp();
        // The HTML5 style starts without the scenes icon; Preferences turns
        // it on.
        app.m_bShowScenesIcons = 1;
        frame.RefreshScenesIcon();
        Settle(100);
    }
    std::filesystem::path DocumentPath() const override { return scratch.Path() / "scenes.zev"; }

    // Clicks the scene button and takes Change Scene, the first entry of
    // its drop-down; `inList` is what xdotool then does in the "Scenes"
    // list ($w is the list's window, its rows 14 pixels high below a
    // 27-pixel caption).
    // The pick runs in its own loop, so the input comes from a process of
    // its own while this one settles. Each key waits for the window it is
    // meant for: on a loaded machine a menu can take seconds to show, and a
    // key sent before it lands elsewhere and leaves the pick waiting.
    void ChangeSceneWith(const std::string& inList, int expectedScene) {
        CNavBar* nav = frame.GetBars().GetNavBar();
        ASSERT_NE(nav, nullptr);
        const HWND button = nav->GetItem(ID_NAV_SCENE);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(IsWindowVisible(button));
        const std::filesystem::path done = scratch.Path() / "input-done";
        // shows NAME: up to a minute for a shown window of that name, in $w,
        // and for it to stay where it is (it is placed after it shows);
        // gone: up to ten seconds for window $w to go.
        // The list gets a second click when the first did not close it, and
        // Escape when neither did, so that the test fails rather than waits
        // for ever in the list's loop.
        const std::string script =
            "(shows() { w=; n=0; while [ -z \"$w\" ] && [ $n -lt 600 ]; do"
            " w=$(xdotool search --onlyvisible --name \"^$1$\" 2>/dev/null | head -n 1); n=$((n+1));"
            " [ -n \"$w\" ] || sleep 0.1; done; [ -n \"$w\" ] || return 1; a=; b=x; n=0;"
            " while [ \"$a\" != \"$b\" ] && [ $n -lt 100 ]; do a=$b; sleep 0.2;"
            " b=$(xdotool getwindowgeometry $w 2>/dev/null); n=$((n+1)); done; };"
            " gone() { n=0; while xdotool search --onlyvisible --name '^Scenes$' 2>/dev/null | grep -qx $w; do"
            " [ $n -lt 100 ] || return 1; sleep 0.1; n=$((n+1)); done; };"
            " xdotool mousemove " + At(button, POINT{5, 5}) + " click 1 && shows PellwickMenu &&"
            " xdotool key Down key Return && shows Scenes &&"
            " xdotool " + inList + "; gone || { xdotool " + inList + "; gone || xdotool key Escape; };"
            " touch '" + done.string() + "') >/dev/null 2>&1 &";
        std::filesystem::remove(done);
        ASSERT_EQ(std::system(script.c_str()), 0);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(120);
        while ((doc.m_CurrentScene != expectedScene || !std::filesystem::exists(done)) &&
               std::chrono::steady_clock::now() < until)
            Settle(100);
        // The list is gone and the main window has the keys back.
        Settle(1500);
    }
};

TEST_F(SceneButton, ChangeSceneSwitchesToTheSceneClickedAndClosingGoesBackToTheSceneStart) {
    ASSERT_EQ(doc.GetSceneCount(), 3);
    ASSERT_EQ(doc.m_CurrentScene, 0);
    CNavBar* nav = frame.GetBars().GetNavBar();
    ASSERT_NE(nav, nullptr);

    // A click on the third row picks the last scene; the stage goes to its
    // first key frame.
    ChangeSceneWith("mousemove --window $w 20 58 click 1", 2);
    EXPECT_EQ(doc.m_CurrentScene, 2);
    EXPECT_EQ(frame.State().m_CurrentFrame, 3);
    EXPECT_EQ(GetWindowText(nav->GetItem(ID_NAV_SCENE_LABEL)), " C");

    // A click on the first row picks scene A.
    ChangeSceneWith("mousemove --window $w 20 30 click 1", 0);
    EXPECT_EQ(doc.m_CurrentScene, 0);
    EXPECT_EQ(frame.State().m_CurrentFrame, 0);
    EXPECT_EQ(GetWindowText(nav->GetItem(ID_NAV_SCENE_LABEL)), " A");

    // On B's second key frame, closing the list keeps scene B and goes to
    // its first key frame.
    doc.m_CurrentScene = 1;
    frame.AfterScenesChanged();
    frame.GoToFrame(2);
    Settle(200);
    ASSERT_EQ(frame.State().m_CurrentFrame, 2);
    ChangeSceneWith("mousemove --window $w 131 11 click 1", 1);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (frame.State().m_CurrentFrame != 1 && std::chrono::steady_clock::now() < until)
        Settle(100);
    EXPECT_EQ(doc.m_CurrentScene, 1);
    EXPECT_EQ(frame.State().m_CurrentFrame, 1);
}

}  // namespace
