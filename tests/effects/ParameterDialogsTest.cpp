// A parameter's own editing dialogs: the name and description of every
// kind, the number kinds' range with its check, and what Edit answers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "effects/ParameterRows.h"
#include "effects/Parameters.h"
#include "parameterdialogs.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "ui/dialogs/ParameterDialogs.h"

namespace {

using platform::DialogDriver;
using platform::HWND;

HWND Box(HWND dialog, int id) { return platform::GetDlgItem(dialog, id); }
// Replaces the whole text at once and leaves the focus where it is, so a check made on leaving a
// box needs SetFocus calls of its own.
void Type(HWND dialog, int id, const std::string& text) { platform::SetWindowText(Box(dialog, id), text); }
void Press(HWND dialog, int id) { platform::ClickButton(Box(dialog, id)); }

class ParameterDialogs : public ::testing::Test {
protected:
    void TearDown() override
    {
        // The scripts run while a dialog is open, so what went wrong there is collected by the
        // driver and reported here; comparing with an empty list makes gtest print the entries.
        EXPECT_EQ(m_Driver.Failures(), std::vector<std::string>{});
        platform::ResetWindowLayer();
    }
    DialogDriver m_Driver;
};

}  // namespace

TEST(ParameterDialogsText, NumberTextsAreDigitsWithOneSeparatorAndALeadingSign)
{
    // Empty and blank texts count as numbers, which lets a range box be left empty. Digits may be
    // missing on one side of the point but not on both: " 3. " and ".5" pass, "+." does not.
    // Commas and exponents are refused.
    for (const char* yes : {"", "  ", "5", "-5", "+2.5", " 3. ", ".5", "100.000"})
        EXPECT_TRUE(ui::IsNumberText(yes)) << yes;
    for (const char* no : {"abc", "-", "+.", "1.2.3", "1-2", "5e3", "1,5", "--1"})
        EXPECT_FALSE(ui::IsNumberText(no)) << no;
}

// The caption names the kind; OK answers 1 only for a change or a new
// parameter, Cancel leaves both texts.
TEST_F(ParameterDialogs, NameDialogTakesNameAndDescriptionOnOkOnly)
{
    effects::CTextParm text;
    text.SetName("title");
    std::string caption;
    // Registered before Edit is called, because Edit returns only once the dialog has closed, and
    // the script is what presses its buttons. The caption is copied out so that it can be compared
    // afterwards.
    m_Driver.ExpectDialog(IDD_PARAMETER_NAME, [&](HWND d) {
        caption = platform::GetWindowText(d);
        EXPECT_EQ(platform::GetWindowText(Box(d, IDC_PARAMETER_NAME)), "title");
        Type(d, IDC_PARAMETER_NAME, "heading");
        Type(d, IDC_PARAMETER_DESCRIPTION, "first\r\nsecond");
        Press(d, platform::IDOK);
    });
    EXPECT_EQ(text.Edit(0), 1);
    EXPECT_EQ(caption, "String Parameter");
    EXPECT_EQ(text.GetName(), "heading");
    EXPECT_EQ(text.GetDescription(), "first\r\nsecond");

    m_Driver.ExpectDialog(IDD_PARAMETER_NAME, [](HWND d) {
        Type(d, IDC_PARAMETER_NAME, "lost");
        Press(d, platform::IDCANCEL);
    });
    // Cancel answers 0 even for a new parameter, which tells it apart from a new one accepted
    // unchanged, where the answer is 1.
    EXPECT_EQ(text.Edit(1), 0);
    EXPECT_EQ(text.GetName(), "heading");

    // Unchanged: 0, unless the parameter is new.
    for (int isNew : {0, 1}) {
        m_Driver.ExpectDialog(IDD_PARAMETER_NAME, [](HWND d) { Press(d, platform::IDOK); });
        // The dialog opens with the texts accepted earlier, so OK changes nothing and the answer
        // equals the argument: 0 for a known parameter, 1 for a new one.
        EXPECT_EQ(text.Edit(isNew), isNew);
    }
}

// A range box that is no number is emptied with its message, on leaving it
// and on OK (which then stays open); numbers and empty boxes go through.
TEST_F(ParameterDialogs, NumberDialogChecksItsRangeBoxes)
{
    effects::CIntegerParm count;
    count.SetName("count");
    count.SetRangeText("1", "9");
    // One dialog in three steps: the first two each lead to a message, after which the dialog is
    // still open and the next step finds the refused box emptied. The messages are expected in the
    // same order, minimum first.
    m_Driver.ExpectDialog(IDD_NUMBER_PARAMETER,
                          std::vector<DialogDriver::Script>{
                              [](HWND d) {
                                  EXPECT_EQ(platform::GetWindowText(d), "Number Parameter");
                                  EXPECT_EQ(platform::GetWindowText(Box(d, IDC_PARAMETER_MIN)), "1");
                                  EXPECT_EQ(platform::GetWindowText(Box(d, IDC_PARAMETER_MAX)), "9");
                                  // The minimum box must have the focus first, since its check
                                  // runs when the focus leaves it.
                                  platform::SetFocus(Box(d, IDC_PARAMETER_MIN));
                                  Type(d, IDC_PARAMETER_MIN, "one");
                                  platform::SetFocus(Box(d, IDC_PARAMETER_MAX));
                              },
                              [](HWND d) {
                                  EXPECT_EQ(platform::GetWindowText(Box(d, IDC_PARAMETER_MIN)), "");
                                  // A fraction is accepted although the parameter holds whole
                                  // numbers: the box asks only for a number, and the limit is kept
                                  // as typed.
                                  Type(d, IDC_PARAMETER_MIN, "-2.5");
                                  Type(d, IDC_PARAMETER_MAX, "9x");
                                  Press(d, platform::IDOK);
                              },
                              [](HWND d) {
                                  EXPECT_EQ(platform::GetWindowText(Box(d, IDC_PARAMETER_MAX)), "");
                                  Type(d, IDC_PARAMETER_MAX, "12");
                                  Press(d, platform::IDOK);
                              }});
    m_Driver.ExpectMessage("Minimum value is not a number. Re-enter.", platform::IDOK);
    m_Driver.ExpectMessage("Maximum value is not a number. Re-enter.", platform::IDOK);
    EXPECT_EQ(count.Edit(0), 1);
    EXPECT_EQ(count.GetMinText(), "-2.5");
    EXPECT_EQ(count.GetMaxText(), "12");
    EXPECT_EQ(count.GetName(), "count");
}

// An empty text and one that begins with "?" are taken; any other stays
// in the box after the message.
TEST_F(ParameterDialogs, PassParametersTakesEmptyOrQuestionMarkTexts)
{
    // Both texts start from a new dialog holding "?old=1", so the empty text has to replace the
    // old one and not merely be ignored.
    for (const char* accepted : {"", "?conf=conf.xml"}) {
        ui::CPassParametersDlg dialog("?old=1");
        m_Driver.ExpectDialog(IDD_PASS_PARAMETERS, [&](HWND d) {
            EXPECT_EQ(platform::GetWindowText(Box(d, IDC_PASS_PARAMETERS_TEXT)), "?old=1");
            Type(d, IDC_PASS_PARAMETERS_TEXT, accepted);
            Press(d, platform::IDOK);
        });
        EXPECT_EQ(dialog.DoModal(), platform::IDOK);
        EXPECT_EQ(dialog.m_Parameters, accepted);
    }
    // Unlike the range boxes, this one keeps a refused text, so it can be corrected. After Cancel
    // m_Parameters is still "", which shows that typing alone does not reach it.
    ui::CPassParametersDlg dialog("");
    m_Driver.ExpectDialog(IDD_PASS_PARAMETERS, std::vector<DialogDriver::Script>{
                                                   [](HWND d) {
                                                       Type(d, IDC_PASS_PARAMETERS_TEXT, "conf=conf.xml");
                                                       Press(d, platform::IDOK);
                                                   },
                                                   [](HWND d) {
                                                       EXPECT_EQ(platform::GetWindowText(Box(d, IDC_PASS_PARAMETERS_TEXT)),
                                                                 "conf=conf.xml");
                                                       Press(d, platform::IDCANCEL);
                                                   }});
    m_Driver.ExpectMessage("List of parameters must start with a ?.", platform::IDOK);
    EXPECT_EQ(dialog.DoModal(), platform::IDCANCEL);
    EXPECT_EQ(dialog.m_Parameters, "");
}
