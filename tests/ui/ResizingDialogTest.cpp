/*
 * Checks a dialog the user can resize: how its controls follow a drag, how its size is kept
 * between two runs, its smallest size, the hit test of its size grip and the name of its profile
 * section. The fixture puts a registry store and a dialog template in place. Tests that open a
 * dialog queue a script with the driver first; DoModal then runs the script against the open
 * window and returns after the script has clicked a button. Rectangles captured in one script are
 * compared in a later one, so the runs depend on their order.
 */
#include <gtest/gtest.h>

#include "TestTemplates.h"
#include "platform/RegistryStore.h"
#include "platform/ui/DialogDriver.h"
#include "ui/dialogs/ResizingDialog.h"

using namespace platform;

namespace {

constexpr int kId = 9001, kList = 100, kNote = 101, kGrow = 102;

class Resizing : public ::testing::Test {
protected:
    Resizing()
        : scoped(store),
          templ(kId, Template(kPopup | WS_THICKFRAME, 200, 120,
                              {Item("ListBox", kList, 7, 7, 130, 80, WS_TABSTOP),
                               Item("Button", 1, 143, 7, 50, 14, WS_TABSTOP, "OK"),
                               Item("Button", 2, 143, 24, 50, 14, WS_TABSTOP, "Cancel"),
                               Item("Static", kNote, 7, 95, 130, 8, 0, "note"),
                               Item("Static", kGrow, 143, 45, 50, 40, 0, "grow")})) {
        SetScreenDpi(96);
    }
    void TearDown() override {
        // Comparing with an empty list, rather than testing for emptiness, makes a mismatch print
        // what the driver gathered.
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
        ResetWindowLayer();
    }
    // Has to stay declared before scoped, which is built from it and must be destroyed before it.
    RegistryStore store;
    ScopedRegistryStore scoped;
    ScopedDialogTemplate templ;
    DialogDriver driver;
};

struct Dialog : CResizingDialog {
    Dialog() : CResizingDialog(kId) {
        SetControlInfo(kList, RSZ_SIZE_X | RSZ_SIZE_Y);
        SetControlInfo(1, RSZ_MOVE_X);
        SetControlInfo(2, RSZ_MOVE_X);
        SetControlInfo(kNote, RSZ_MOVE_Y);
        SetControlInfo(kGrow, RSZ_SIZE_Y);
        // The earlier RSZ_MOVE_Y has to survive this call: the first test still expects the note
        // to move down by 50.
        SetControlInfo(kNote, 0);  // registers nothing
    }
};

SIZE WindowSize(HWND h) {
    RECT r;
    GetWindowRect(h, &r);
    return {r.Width(), r.Height()};
}

// Drags from a point 3 pixels inside the bottom right corner. The move covers half the way and the
// release brings the rest: for 100, 50 the move is at +50, +25 and the button goes up at +100,
// +50.
void DragGrip(HWND dialog, int dx, int dy) {
    RECT r;
    GetWindowRect(dialog, &r);
    const POINT start{r.right - 3, r.bottom - 3};
    InjectMouseDown(start);
    InjectMouseMove(POINT{start.x + dx / 2, start.y + dy / 2});
    InjectMouseUp(POINT{start.x + dx, start.y + dy});
}

TEST_F(Resizing, EnlargedSizeIsRememberedAndControlsKeepTheirEdges) {
    // Filled by the scripts through references and compared after each DoModal.
    SIZE first{}, second{};
    RECT list1{}, ok1{}, note1{}, grow1{};
    driver.ExpectDialog(kId, [&](HWND d) {
        first = WindowSize(d);
        // The template's size at first: no size saved yet.
        RECT client;
        GetClientRect(d, &client);
        // The template counts in dialog units, so 200 by 120 is converted with the base units of
        // this dialog's own font before it is compared with the client area in pixels.
        const RECT units = MapDialogRect(GetDialogWindowBaseUnits(d), 0, 0, 200, 120);
        EXPECT_EQ((SIZE{client.right, client.bottom}), (SIZE{units.right, units.bottom}));
        list1 = GetWindowRectInParent(GetDlgItem(d, kList));
        ok1 = GetWindowRectInParent(GetDlgItem(d, 1));
        note1 = GetWindowRectInParent(GetDlgItem(d, kNote));
        grow1 = GetWindowRectInParent(GetDlgItem(d, kGrow));
        DragGrip(d, 100, 50);
        EXPECT_EQ(WindowSize(d), (SIZE{first.cx + 100, first.cy + 50}));
        RECT list = list1;
        list.right += 100;
        list.bottom += 50;
        EXPECT_EQ(GetWindowRectInParent(GetDlgItem(d, kList)), list) << "flags 12: wider and taller";
        RECT ok = ok1;
        ok.Offset(100, 0);
        EXPECT_EQ(GetWindowRectInParent(GetDlgItem(d, 1)), ok) << "flags 1: moved right";
        RECT note = note1;
        note.Offset(0, 50);
        EXPECT_EQ(GetWindowRectInParent(GetDlgItem(d, kNote)), note) << "flags 2: moved down";
        RECT grow = grow1;
        grow.bottom += 50;
        EXPECT_EQ(GetWindowRectInParent(GetDlgItem(d, kGrow)), grow) << "flags 8: taller only";
        // Leaves through Cancel, yet the size is expected in the profile below: saving it does not
        // depend on OK.
        ClickButton(GetDlgItem(d, 2));
    });
    Dialog dialog;
    dialog.DoModal();
    // The section is the template id in hex, 9001 = 0x2329. The stored numbers are those of the
    // whole window, not of its client area.
    EXPECT_EQ(ui::UiHost().GetProfileInt("2329", "CX", 0), first.cx + 100);
    EXPECT_EQ(ui::UiHost().GetProfileInt("2329", "CY", 0), first.cy + 50);

    driver.ExpectDialog(kId, [&](HWND d) {
        second = WindowSize(d);
        RECT list = list1;
        list.right += 100;
        list.bottom += 50;
        EXPECT_EQ(GetWindowRectInParent(GetDlgItem(d, kList)), list);
        RECT ok = ok1;
        ok.Offset(100, 0);
        EXPECT_EQ(GetWindowRectInParent(GetDlgItem(d, 1)), ok);
        ClickButton(GetDlgItem(d, 1));
    });
    // A new object, so the larger size can reach it only through the profile.
    Dialog again;
    EXPECT_EQ(again.DoModal(), ui::IDOK);
    EXPECT_EQ(second, (SIZE{first.cx + 100, first.cy + 50}));
}

TEST_F(Resizing, UnresizedDialogWritesNothingAndCannotShrink) {
    SIZE size{};
    driver.ExpectDialog(kId, [&](HWND d) {
        size = WindowSize(d);
        DragGrip(d, -60, -40);
        EXPECT_EQ(WindowSize(d), size) << "never smaller than at creation";
        ClickButton(GetDlgItem(d, 2));
    });
    Dialog dialog;
    dialog.DoModal();
    std::uint32_t type = 0;
    std::vector<std::uint8_t> data;
    // The refused drag left the size as it was, so closing the dialog must not have created the
    // value.
    EXPECT_NE(store.QueryValue({"HKEY_CURRENT_USER", "Software", "Pellwick", "Pellwick", "2329"}, "CX", &type, &data),
              ERROR_SUCCESS);

    driver.ExpectDialog(kId, [&](HWND d) {
        // Minimising and restoring leaves the layout alone.
        const RECT list = GetWindowRectInParent(GetDlgItem(d, kList));
        // Only the message is sent and the window keeps its real size. A layout that followed the
        // 0 by 0 in lParam would squeeze the list, and the restore would then not bring back the
        // same rectangle.
        SendMessage(d, WM_SIZE, SIZE_MINIMIZED, 0);
        RECT client;
        GetClientRect(d, &client);
        SendMessage(d, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
        EXPECT_EQ(GetWindowRectInParent(GetDlgItem(d, kList)), list);
        ClickButton(GetDlgItem(d, 2));
    });
    Dialog second;
    second.DoModal();
}

TEST_F(Resizing, GripIsHitOnlyWhenShown) {
    struct NoGrip : Dialog {
        // Runs after Dialog's constructor and before DoModal creates the window, so the grip is
        // already off at creation.
        NoGrip() { m_bSizeGrip = 0; }
    };
    for (bool grip : {true, false}) {
        SCOPED_TRACE(grip);
        driver.ExpectDialog(kId, [&](HWND d) {
            RECT r;
            GetWindowRect(d, &r);
            const LRESULT hit = SendMessage(d, WM_NCHITTEST, 0, MAKELPARAM(r.right - 5, r.bottom - 5));
            EXPECT_EQ(hit, grip ? HTBOTTOMRIGHT : HTCLIENT);
            // A point well inside the dialog is plain client area with or without the grip.
            EXPECT_EQ(SendMessage(d, WM_NCHITTEST, 0, MAKELPARAM(r.left + 30, r.top + 60)), HTCLIENT);
            ClickButton(GetDlgItem(d, 2));
        });
        if (grip) {
            Dialog d;
            d.DoModal();
        } else {
            NoGrip d;
            d.DoModal();
        }
    }
}

TEST_F(Resizing, ProfileSectionIsTheTemplateIdInLowerCaseHex) {
    // No window is needed here. 455 is 0x1c7, and a section id set afterwards takes the place of
    // the template id.
    CResizingDialog dialog(455);
    std::string section;
    dialog.GetProfileSection(section);
    EXPECT_EQ(section, "1c7");
    dialog.m_nSectionId = 0xABC;
    dialog.GetProfileSection(section);
    EXPECT_EQ(section, "abc");
}

}  // namespace
