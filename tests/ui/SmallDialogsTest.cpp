/*
 * Runs the program's small dialogs one by one and checks what each shows at first and what its
 * members hold after it closes. A script queued with the driver works the controls while DoModal
 * is running, and the test reads the members once it has returned. Where a dialog asks the program
 * something, the test installs its own host beforehand, which records the question or decides the
 * answer. The edit strip is the exception: it is created as a plain window, worked directly and
 * reports to an owner object.
 */
#include <gtest/gtest.h>

#include "platform/RegistryStore.h"
#include "platform/ui/DialogDriver.h"
#include "resource.h"
#include "ui/dialogs/SmallDialogs.h"
#include "addoptions.h"
#include "ui/UiHost.h"
#include "ui/dialogs/AddClipartOptionsDlg.h"

using namespace platform;

namespace {

class SmallDialogs : public ::testing::Test {
protected:
    SmallDialogs() : scoped(store) { SetScreenDpi(96); }
    void TearDown() override {
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
        ResetWindowLayer();
        // The hosts are locals of the test bodies, so the pointer is dropped before another test
        // can use it.
        ui::SetUiHost(nullptr);
    }
    RegistryStore store;
    ScopedRegistryStore scoped;
    DialogDriver driver;
};

// Writes down each question and refuses only a step from index 4 or below to 5 or above. The
// numbers are list indices, not version codes: index 4 stands for code 8 and index 5 for code 9.
struct RefusingHost : ui::CUiHost {
    std::vector<std::pair<int, int>> asked;
    bool ConfirmExportVersionChange(int previous, int next) override {
        asked.emplace_back(previous, next);
        return !(previous <= 4 && next >= 5);  // no move to ActionScript 3
    }
};

TEST_F(SmallDialogs, FlashVersionSelectsByCodeAndGoesBackWhenRefused) {
    // With code -2 the second argument decides: 4 gives index 2, 9 gives 5, and 12 has no entry
    // and gives -1. Code -1 gives the first entry whatever the second argument, and a plain code
    // such as 7 is looked up itself.
    EXPECT_EQ(CFlashVersion::IndexOfCode(-2, 4), 2);
    EXPECT_EQ(CFlashVersion::IndexOfCode(-2, 9), 5);
    EXPECT_EQ(CFlashVersion::IndexOfCode(-1, 9), 0);
    EXPECT_EQ(CFlashVersion::IndexOfCode(7, 9), 3);
    EXPECT_EQ(CFlashVersion::IndexOfCode(11, 9), -1);
    EXPECT_EQ(CFlashVersion::IndexOfCode(-2, 12), -1);

    RefusingHost host;
    ui::SetUiHost(&host);
    // The arguments come in the other order than in IndexOfCode: the recommended version first,
    // then the code. Code -2 with 4 starts at index 2, the entry for 6.
    CFlashVersion version(4, -2);
    driver.ExpectDialog(IDD_FLASH_VERSION, [&](HWND d) {
        HWND list = GetDlgItem(d, IDC_FLASH_VERSION_LIST);
        EXPECT_EQ(GetWindowText(list), "6 - ActionScript 1.0");
        EXPECT_EQ(GetListItems(list).size(), 7u);
        EXPECT_EQ(GetListItems(list)[0], "Use above minimum version");
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_RECOMMENDED_VERSION)), "4");
        SelectListItem(list, 4);  // 8: agreed
        EXPECT_EQ(version.m_nVersionIndex, 4);
        SelectListItem(list, 5);  // 9: refused
        // After a refusal both the list and the member must be back at 4; the list has already
        // moved to 5 when the host is asked.
        EXPECT_EQ(GetListSelection(list), 4);
        EXPECT_EQ(version.m_nVersionIndex, 4);
        ClickButton(GetDlgItem(d, 1));
    });
    EXPECT_EQ(version.DoModal(), ui::IDOK);
    EXPECT_EQ(version.m_nVersionIndex, 4);
    EXPECT_EQ(CFlashVersion::CodeOfIndex(version.m_nVersionIndex), 8);
    // Exactly two questions, each with the last agreed index as the previous one. Putting the
    // selection back after the refusal must not ask a third time.
    EXPECT_EQ(host.asked, (std::vector<std::pair<int, int>>{{2, 4}, {4, 5}}));

    // No entry has code 11, so the list opens with nothing selected instead of falling back to
    // some entry.
    CFlashVersion none(9, 11);
    driver.ExpectDialog(IDD_FLASH_VERSION, [&](HWND d) {
        EXPECT_EQ(GetListSelection(GetDlgItem(d, IDC_FLASH_VERSION_LIST)), -1);
        ClickButton(GetDlgItem(d, 2));
    });
    EXPECT_EQ(none.DoModal(), ui::IDCANCEL);
}

// Each dialog starts from its constructor argument and must copy the control's state back into the
// member on OK, since the members are read when the window is gone. The two check boxes cover both
// directions, 0 to 1 and 1 to 0.
TEST_F(SmallDialogs, CheckBoxAndTextDialogsReturnWhatWasEntered) {
    CEditableSwfOptionsDlg swf(0);
    driver.ExpectDialog(IDD_EDITABLE_SWF_OPTIONS, [](HWND d) {
        ClickButton(GetDlgItem(d, IDC_USE_SWF_SIZE));
        ClickButton(GetDlgItem(d, 1));
    });
    EXPECT_EQ(swf.DoModal(), ui::IDOK);
    EXPECT_EQ(swf.m_bUseSwfSize, 1);

    CFlash8ComponentMoreDlg more(1);
    driver.ExpectDialog(IDD_FLASH8_COMPONENT_MORE, [](HWND d) {
        EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_EXPORT_TRANSITIONS_IMAGE), BM_GETCHECK), 1);
        ClickButton(GetDlgItem(d, IDC_EXPORT_TRANSITIONS_IMAGE));
        ClickButton(GetDlgItem(d, 1));
    });
    more.DoModal();
    EXPECT_EQ(more.m_bExportTransitionsImage, 0);

    CDocumentClass cls("Main");
    driver.ExpectDialog(IDD_DOCUMENT_CLASS, [](HWND d) {
        EXPECT_EQ(GetWindowText(GetDlgItem(d, IDC_DOCUMENT_CLASS_NAME)), "Main");
        // Replaces the whole text: the result below has no "Main" left in it.
        TypeIntoEdit(GetDlgItem(d, IDC_DOCUMENT_CLASS_NAME), "com.example.Intro");
        ClickButton(GetDlgItem(d, 1));
    });
    cls.DoModal();
    EXPECT_EQ(cls.m_strClassName, "com.example.Intro");
}

TEST_F(SmallDialogs, DocumentationTextIsLimitedAndTakesTheScriptFont) {
    CDocumentationDlg doc("first");
    // Two scripts for one DoModal: the first OK is turned down with a message and the dialog stays
    // open, so the second script goes on in the same window.
    driver.ExpectDialog(IDD_DOCUMENTATION, std::vector<DialogDriver::Script>{
                                               [&](HWND d) {
                                                   HWND edit = GetDlgItem(d, IDC_DOCUMENTATION_TEXT);
                                                   EXPECT_EQ(GetWindowText(edit), "first");
                                                   LOGFONT log;
                                                   ASSERT_TRUE(GetFontInfo(doc.m_Font, &log));
                                                   // A negative height in a LOGFONT is the height of
                                                   // the characters, here 13 pixels, without the
                                                   // internal leading.
                                                   EXPECT_EQ(log.lfHeight, -13);
                                                   EXPECT_EQ(reinterpret_cast<HFONT>(SendMessage(edit, WM_GETFONT)),
                                                             doc.m_Font.GetSafeHandle());
                                                   // One character over the limit of 30000, the
                                                   // shortest text that must be refused.
                                                   TypeIntoEdit(edit, std::string(30001, 'x'));
                                                   ClickButton(GetDlgItem(d, 1));
                                               },
                                               [](HWND d) {
                                                   TypeIntoEdit(GetDlgItem(d, IDC_DOCUMENTATION_TEXT), "notes");
                                                   ClickButton(GetDlgItem(d, 1));
                                               }});
    driver.ExpectMessage("no more than 30000 characters", IDOK);
    EXPECT_EQ(doc.DoModal(), ui::IDOK);
    EXPECT_EQ(doc.m_strText, "notes");
}

TEST_F(SmallDialogs, OnADoubleByteSystemTheDocumentationKeepsTheDialogFont) {
    struct DoubleByte : ui::CUiHost {
        bool IsDoubleByteSystem() const override { return true; }
    } host;
    ui::SetUiHost(&host);
    CDocumentationDlg doc("x");
    driver.ExpectDialog(IDD_DOCUMENTATION, [&](HWND d) {
        // On such a system no font is made at all, so the edit box must answer with the very font
        // the dialog uses.
        EXPECT_EQ(doc.m_Font.GetSafeHandle(), nullptr);
        EXPECT_EQ(SendMessage(GetDlgItem(d, IDC_DOCUMENTATION_TEXT), WM_GETFONT), SendMessage(d, WM_GETFONT));
        ClickButton(GetDlgItem(d, 2));
    });
    doc.DoModal();
}

// Keeps the strip's calls in order, so that a test can check both which were made and in what
// sequence.
struct Owner : CEditCtrlOwner {
    std::vector<std::string> calls;
    void EndEdit() override { calls.push_back("end"); }
    void ClearEditing() override { calls.push_back("clear"); }
    void HideEditStrip() override { calls.push_back("hide"); }
};

TEST_F(SmallDialogs, EditStripCancelsToThePreviousValueAndGrowsWithItsButtons) {
    Owner owner;
    CEditCtrlDlg strip;
    ASSERT_TRUE(strip.Create(nullptr));
    // Set before the first click, because the strip's buttons report through this pointer.
    strip.m_pOwnerList = &owner;
    EXPECT_EQ(strip.m_Edit.GetRightMargin(), 0);
    EXPECT_EQ(strip.m_ToolTip.GetText(strip.m_Accept.m_hWnd), "OK");
    EXPECT_EQ(strip.m_ToolTip.GetText(strip.m_Cancel.m_hWnd), "Cancel change");
    EXPECT_TRUE(strip.m_ToolTip.m_bActive);
    ASSERT_TRUE(strip.m_Accept.GetBitmap());
    // The bitmap's background took the button face.
    EXPECT_EQ(ui::BitmapSurface(strip.m_Accept.GetBitmap())->GetPixel(0, 0), ui::GetSysColor(ui::COLOR_3DFACE));

    // Cancel goes back to the value before the latest SetValue: after "10", "20" and a typed "25"
    // it gives "10", neither the typed text nor "20".
    strip.SetValue("10");
    strip.SetValue("20");
    TypeIntoEdit(strip.m_Edit.m_hWnd, "25");
    ClickButton(strip.m_Cancel.m_hWnd);
    EXPECT_EQ(strip.m_Edit.GetWindowText(), "10");
    EXPECT_EQ(strip.m_strValue, "10");
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"clear", "hide"}));
    ClickButton(strip.m_Accept.m_hWnd);
    // Only Accept ends the edit; the list above shows that Cancel clears and hides without an
    // "end".
    EXPECT_EQ(owner.calls.back(), "end");

    RECT before, accept, cancel, edit;
    strip.GetWindowRect(&before);
    accept = GetWindowRectInParent(strip.m_Accept.m_hWnd);
    cancel = GetWindowRectInParent(strip.m_Cancel.m_hWnd);
    edit = GetWindowRectInParent(strip.m_Edit.m_hWnd);
    // SWP_NOMOVE makes the two zeros meaningless, so only the size changes. The 40 extra pixels of
    // width go to the edit box and shift the buttons right at their old width; all three grow 10
    // taller.
    strip.SetWindowPos(nullptr, 0, 0, before.Width() + 40, before.Height() + 10, SWP_NOMOVE | SWP_NOZORDER);
    RECT a = GetWindowRectInParent(strip.m_Accept.m_hWnd), c = GetWindowRectInParent(strip.m_Cancel.m_hWnd),
         e = GetWindowRectInParent(strip.m_Edit.m_hWnd);
    EXPECT_EQ(a, (RECT{accept.left + 40, accept.top, accept.right + 40, accept.bottom + 10}));
    EXPECT_EQ(c, (RECT{cancel.left + 40, cancel.top, cancel.right + 40, cancel.bottom + 10}));
    EXPECT_EQ(e, (RECT{edit.left, edit.top, edit.right + 40, edit.bottom + 10}));
    EXPECT_EQ(strip.GetValue(), "10");
}

// "Add Clip Art": Continue untouched gives "Current frame to last"; the
// help button names itself and opens the page about adding to the canvas.
TEST_F(SmallDialogs, AddClipartOptionsOfferTheCurrentFrameToTheLast) {
    ui::CUiHost host;
    ui::SetUiHost(&host);
    CAddClipartOptionsDlg options(IDD_ADD_OPTIONS, "Add Clip Art");
    driver.ExpectDialog(IDD_ADD_OPTIONS, [&](HWND d) {
        EXPECT_EQ(GetWindowText(d), "Add Clip Art");
        EXPECT_EQ(options.ToolTips().GetText(GetDlgItem(d, IDC_ADD_OPTIONS_HELP)), "Help");
        // Sent to the dialog as a bare command without a control handle, so the handler must go by
        // the id alone.
        SendMessage(d, WM_COMMAND, IDC_ADD_OPTIONS_HELP, 0);
        EXPECT_EQ(host.lastHelpId, 883);
        SendMessage(d, WM_COMMAND, IDOK, 0);
    });
    EXPECT_EQ(options.DoModal(), IDOK);
    EXPECT_EQ(options.m_nOption, 2);
}

}  // namespace
