/*
 * Lets the user choose which characters of a font to embed, turning a flag sum and a character
 * string into radio buttons, check boxes and a text box and back. The constructor splits the flags
 * into members, OnInitDialog shows them, and OnCommand keeps them in step with each click. OnOK
 * builds the flags again from the members, but reads the characters from the text box.
 */
#include "app/dialogs/EmbedFontDlg.h"

#include <utility>

#include "embedfont.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "ui/UiHost.h"

namespace {

// Same order as the states array in ShowChecks, which pairs the two by index.
constexpr int kGroupChecks[] = {IDC_EMBED_UPPERCASE, IDC_EMBED_LOWERCASE, IDC_EMBED_NUMBERS, IDC_EMBED_PUNCTUATION,
                                IDC_EMBED_OTHER};

void SetCheck(platform::HWND dialog, int id, int on)
{
    platform::SendMessage(platform::GetDlgItem(dialog, id), platform::BM_SETCHECK,
                          static_cast<platform::WPARAM>(on ? platform::BST_CHECKED : platform::BST_UNCHECKED), 0);
}

void Enable(platform::HWND dialog, int id, bool on) { platform::EnableWindow(platform::GetDlgItem(dialog, id), on); }

}  // namespace

// kAll is tested first, so it wins over any group bit. 0x3E is the sum of the five group bits
// (2+4+8+16+32): flags 10 give choice 2 with uppercase and numbers set, flags 3 give choice 1,
// flags 0 give choice 0.
CEmbedFontDlg::CEmbedFontDlg(int flags, std::string characters, ui::CWnd* parent)
    : ui::CDialog(IDD_EMBED_FONT, parent),
      m_Flags(flags),
      m_Characters(std::move(characters)),
      m_Choice((flags & kAll) ? 1 : (flags & 0x3E) ? 2 : 0),
      m_Uppercase((flags & kUppercase) ? 1 : 0),
      m_Lowercase((flags & kLowercase) ? 1 : 0),
      m_Numbers((flags & kNumbers) ? 1 : 0),
      m_Punctuation((flags & kPunctuation) ? 1 : 0),
      m_Other((flags & kOther) ? 1 : 0)
{
}

bool CEmbedFontDlg::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    if (m_ToolTip.Create(this)) {
        m_ToolTip.AddTool(GetDlgItem(IDC_EMBED_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_ToolTip.Activate(true);
    }
    const int radios[] = {IDC_EMBED_NONE, IDC_EMBED_ALL, IDC_EMBED_FOLLOWING};
    for (int i = 0; i < 3; ++i)
        SetCheck(m_hWnd, radios[i], i == m_Choice);
    SetDlgItemText(IDC_EMBED_OTHER_TEXT, m_Characters);
    ShowChecks();
    EnableChecks();
    return true;
}

void CEmbedFontDlg::ShowChecks()
{
    const int states[] = {m_Uppercase, m_Lowercase, m_Numbers, m_Punctuation, m_Other};
    for (int i = 0; i < 5; ++i)
        SetCheck(m_hWnd, kGroupChecks[i], states[i]);
}

// The groups can be changed only under choice 2, and the text box needs the "Other" group as well.
// Call this after any change to m_Choice or m_Other.
void CEmbedFontDlg::EnableChecks()
{
    for (const int id : kGroupChecks)
        Enable(m_hWnd, id, m_Choice == 2);
    Enable(m_hWnd, IDC_EMBED_OTHER_TEXT, m_Choice == 2 && m_Other);
}

// Members and controls are reset together, because later clicks flip the members without asking
// the controls.
void CEmbedFontDlg::ClearGroups(int choice)
{
    m_Choice = choice;
    m_Characters.clear();
    SetDlgItemText(IDC_EMBED_OTHER_TEXT, "");
    m_Uppercase = m_Lowercase = m_Numbers = m_Punctuation = m_Other = 0;
    ShowChecks();
    EnableChecks();
}

bool CEmbedFontDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    switch (platform::LOWORD(wParam)) {
    case IDC_EMBED_NONE:
        ClearGroups(0);
        return true;
    case IDC_EMBED_ALL:
        ClearGroups(1);
        return true;
    case IDC_EMBED_FOLLOWING:
        // The groups are left as they are: after ClearGroups they are all off, so the user starts
        // from none.
        m_Choice = 2;
        EnableChecks();
        return true;
    case IDC_EMBED_UPPERCASE:
        m_Uppercase = !m_Uppercase;
        return true;
    case IDC_EMBED_LOWERCASE:
        m_Lowercase = !m_Lowercase;
        return true;
    case IDC_EMBED_NUMBERS:
        m_Numbers = !m_Numbers;
        return true;
    case IDC_EMBED_PUNCTUATION:
        m_Punctuation = !m_Punctuation;
        return true;
    case IDC_EMBED_OTHER:
        m_Other = !m_Other;
        // Only this group has a text box that depends on it, so only this one refreshes the
        // enabled state.
        EnableChecks();
        return true;
    case IDC_EMBED_HELP:
        ui::UiHost().ShowContextHelp(IDS_EMBED_FONT_HELP);
        return true;
    default:
        break;
    }
    return ui::CDialog::OnCommand(wParam, lParam);
}

bool CEmbedFontDlg::PreTranslateMessage(platform::MSG* msg)
{
    m_ToolTip.RelayEvent(msg);
    return ui::CDialog::PreTranslateMessage(msg);
}

void CEmbedFontDlg::OnOK()
{
    // The choice decides before the groups do. Under choice 2, uppercase, numbers and "Other" give
    // 2 + 8 + 32 = 42; with no group checked the sum is 0, the same as not embedding.
    if (m_Choice == 0)
        m_Flags = 0;
    else if (m_Choice == 1)
        m_Flags = kAll;
    else
        m_Flags = (m_Uppercase ? kUppercase : 0) + (m_Lowercase ? kLowercase : 0) + (m_Numbers ? kNumbers : 0) +
                  (m_Punctuation ? kPunctuation : 0) + (m_Other ? kOther : 0);
    m_Characters = GetDlgItemText(IDC_EMBED_OTHER_TEXT);
    ui::CDialog::OnOK();
}
