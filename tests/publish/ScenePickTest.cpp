// The scene pick list, driven as a user would: a click on a scene, Escape.
#include <gtest/gtest.h>

#include "PublishFixture.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "publish/ScenePick.h"
#include "scenepick.h"

using namespace platform;

namespace {

// Sends the dialog the message a control would send: id in the low word, code in the high word,
// the control's handle beside them. LB_SETCURSEL alone brings no such notice, so a click takes
// both.
void Notify(HWND dialog, int id, unsigned code)
{
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), code),
                reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

class ScenePick : public PublishFixture {
protected:
    ScenePick()
    {
        m_Doc.AddNewScene("B");
        m_Doc.AddNewScene("C");
    }
    // Runs while m_Driver still exists, since members are destroyed after this body.
    ~ScenePick() override { ResetWindowLayer(); }
    DialogDriver m_Driver;
};

TEST_F(ScenePick, ListsTheScenesBesideItsAnchorAndOneClickChooses)
{
    ASSERT_EQ(m_Doc.GetSceneCount(), 3);
    // Filled while the dialog is open and checked after DoModal, when the window is no longer
    // there to ask.
    RECT at{};
    m_Driver.ExpectDialog(IDD_SCENE_PICK, [&](HWND d) {
        const HWND list = GetDlgItem(d, IDC_SCENE_PICK_LIST);
        EXPECT_EQ(GetListItems(list).size(), 3u);
        EXPECT_EQ(GetListItems(list).back(), "C");
        EXPECT_EQ(GetListSelection(list), 1);
        GetWindowRect(d, &at);
        SendMessage(list, LB_SETCURSEL, 2);
        Notify(d, IDC_SCENE_PICK_LIST, LBN_SELCHANGE);
    });
    CScenePick pick(m_Doc, 1, 400, 300);
    EXPECT_EQ(pick.DoModal(), ui::IDOK);
    EXPECT_EQ(pick.m_nPicked, 2);
    // Its bottom-right corner is at the anchor.
    EXPECT_EQ(at.right, 400);
    EXPECT_EQ(at.bottom, 300);
    EXPECT_EQ(m_Driver.Failures(), std::vector<std::string>{});
}

TEST_F(ScenePick, AnIndexPastTheScenesSelectsNothingAndEscapeKeepsIt)
{
    // Without both anchor values above 0 the list stays where it opens.
    RECT plain{}, half{};
    m_Driver.ExpectDialog(IDD_SCENE_PICK, [&](HWND d) {
        GetWindowRect(d, &plain);
        InjectKey(VK_ESCAPE);
    });
    CScenePick(m_Doc, 0, 0, 0).DoModal();
    m_Driver.ExpectDialog(IDD_SCENE_PICK, [&](HWND d) {
        EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_SCENE_PICK_LIST)), -1);
        GetWindowRect(d, &half);
        InjectKey(VK_ESCAPE);
    });
    // Three scenes have the indexes 0 to 2, so 3 is the first one past them; nothing is selected
    // and Escape leaves m_nPicked at 3, not at the list's -1. The anchor has only one value above
    // 0, so the position must match plain.
    CScenePick pick(m_Doc, 3, 0, 300);
    pick.DoModal();
    EXPECT_EQ(pick.m_nPicked, 3);
    EXPECT_EQ(half.left, plain.left);
    EXPECT_EQ(half.top, plain.top);
    EXPECT_EQ(m_Driver.Failures(), std::vector<std::string>{});
}

}  // namespace
