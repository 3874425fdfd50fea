// The frame dialogs run modally with scripted input: the duration dialog
// switched to seconds and typed in; the actions page adding, moving and
// deleting actions of a key frame.
#include <gtest/gtest.h>

#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/action/ActionKinds.h"
#include "model/movie/VKeyFrame.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "timeline/FrameDurationDlg.h"
#include "timeline/FrameEvents.h"

using namespace platform;

namespace {

class FrameDialogsTest : public testing::Test {
protected:
    ~FrameDialogsTest() override { ResetWindowLayer(); }
};

void Notify(HWND dialog, int id, unsigned code)
{
    SendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<unsigned>(id), code),
                reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

TEST_F(FrameDialogsTest, DurationInSecondsSnapsToWholeFrames)
{
    DialogDriver driver;
    std::string shown;
    driver.ExpectDialog(IDD_FRAME_DURATION, [&](HWND dialog) {
        const HWND value = GetDlgItem(dialog, IDC_FRAME_DURATION_VALUE);
        shown = GetWindowText(value);
        SendMessage(GetDlgItem(dialog, IDC_FRAME_DURATION_UNIT), CB_SETCURSEL, 1);
        Notify(dialog, IDC_FRAME_DURATION_UNIT, CBN_SELCHANGE);
        shown += " " + GetWindowText(value);
        SetWindowText(value, "0.25");
        Notify(dialog, IDC_FRAME_DURATION_VALUE, 5);  // edit change
        shown += " " + GetWindowText(value);
        SendMessage(dialog, WM_COMMAND, ui::IDOK, 0);
    });
    CFrameDurationDlg dialog(4, kDurationTweens, 10);
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(shown, "4 0.500 0.300");
    EXPECT_EQ(dialog.m_nTweens, 2);
    EXPECT_EQ(dialog.m_nUnit, kDurationSeconds);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(FrameDialogsTest, InvalidTextFallsBackAndCancelKeepsTheCount)
{
    DialogDriver driver;
    std::string shown;
    driver.ExpectDialog(IDD_FRAME_DURATION, [&](HWND dialog) {
        const HWND value = GetDlgItem(dialog, IDC_FRAME_DURATION_VALUE);
        SetWindowText(value, "1.5");
        Notify(dialog, IDC_FRAME_DURATION_VALUE, 5);
        shown = GetWindowText(value);
        SendMessage(dialog, WM_COMMAND, ui::IDCANCEL, 0);
    });
    CFrameDurationDlg dialog(7, kDurationTweens, 10);
    EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
    EXPECT_EQ(shown, "7");
    EXPECT_EQ(dialog.m_nTweens, 7);
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
}

TEST_F(FrameDialogsTest, ActionsPageAddsMovesAndDeletes)
{
    CZevDoc doc;
    SetDocumentHost(&doc);
    CVKeyFrame key;
    FrameEventsContext context;
    context.doc = &doc;
    context.keyFrame = &key;
    context.keyFrameIndex = 1;
    int refreshes = 0;
    context.refreshScore = [&] { ++refreshes; };
    std::vector<std::string> steps;
    auto names = [&] {
        std::string out;
        for (int i = 0; i < key.GetActionCount(); ++i)
            out += key.GetActionAt(i)->IsStopMovie() ? "S" : "P";
        return out;
    };
    DialogDriver driver;
    driver.ExpectDialog(IDD_FRAME_EVENTS, [&](HWND dialog) {
        auto* events = static_cast<CFrameEvents*>(ui::CWnd::FromHandlePermanent(dialog));
        CFrameActionsPage* page = events->GetActionsPage();
        page->AddNewAction(CreateFrameAction(32956));  // Play Movie
        page->AddNewAction(CreateFrameAction(32955));  // Stop Movie
        EXPECT_EQ(CreateFrameAction(32962), nullptr) << "kinds with parameters are not made here";
        steps.push_back(names() + std::to_string(page->GetSelection()));
        page->OnMoveActionUp();
        steps.push_back(names() + std::to_string(page->GetSelection()));
        page->OnMoveActionUp();  // at the top already
        steps.push_back(names() + std::to_string(page->GetSelection()));
        page->OnDeleteAction();
        steps.push_back(names() + std::to_string(page->GetSelection()));
        page->OnDeleteAction();  // no selection left
        steps.push_back(names() + std::to_string(page->GetSelection()));
        SendMessage(dialog, WM_CLOSE);
    });
    CFrameEvents dialog(context);
    dialog.DoModal();
    EXPECT_EQ(steps, (std::vector<std::string>{"PS1", "SP0", "SP0", "P-1", "P-1"}));
    EXPECT_TRUE(dialog.Changed());
    EXPECT_EQ(refreshes, 3);  // two adds and one delete
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(driver.Failures().empty()) << driver.Failures().front();
    SetDocumentHost(nullptr);
}

}  // namespace
