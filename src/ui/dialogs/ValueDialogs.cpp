/*
 * Runs four small dialogs that each edit two or three numbers and leave the results in public
 * members for the opener. The bevel dialog moves its numbers by hand, matching them against the
 * texts of its lists when it opens and parsing the chosen texts on OK. The other three go through
 * DoDataExchange, which carries values both ways between members and controls. The slider dialog
 * also compares its three numbers with each other before it closes, and the line style dialog
 * keeps its width list enabled only while a taper is chosen.
 */
#include "ui/dialogs/ValueDialogs.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "ui/DataChecks.h"
#include "valuedialogs.h"

namespace ui {

namespace {

void AddItems(platform::HWND list, std::initializer_list<const char*> items)
{
    for (const char* text : items)
        platform::SendMessage(list, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text));
}

// The first item that begins with the number's text; none selected when no item does.
void SelectNumber(platform::HWND list, int value)
{
    // The match is on the beginning of the text: 45 selects "45", while 4 would select "40", the
    // first item starting with that digit.
    const std::string text = std::to_string(value);
    const std::vector<std::string> items = platform::GetListItems(list);
    // CB_SETCURSEL takes -1 as "no selection", so the start value serves unchanged when nothing
    // matches.
    int found = -1;
    for (std::size_t i = 0; i < items.size() && found < 0; ++i)
        if (items[i].starts_with(text))
            found = static_cast<int>(i);
    platform::SendMessage(list, platform::CB_SETCURSEL, static_cast<platform::WPARAM>(found), 0);
}

// The selected item's text as a number; no selection or an empty text gives 0.
int SelectedNumber(platform::HWND list)
{
    const int index = platform::GetListSelection(list);
    // The check has to come before the cast below, which would turn -1 into a huge index.
    if (index < 0)
        return 0;
    return std::atoi(platform::GetListItems(list)[static_cast<std::size_t>(index)].c_str());
}

}  // namespace

CBevelSettings::CBevelSettings(int angle, int thickness, CWnd* parent)
    : CDialog(IDD_BEVEL_SETTINGS, parent), m_nAngle(angle), m_nThickness(thickness) {}

bool CBevelSettings::OnInitDialog()
{
    CDialog::OnInitDialog();
    const platform::HWND angles = platform::GetDlgItem(m_hWnd, IDC_BEVEL_ANGLE_LIST);
    const platform::HWND thicknesses = platform::GetDlgItem(m_hWnd, IDC_BEVEL_THICKNESS_LIST);
    AddItems(angles, {"30", "35", "40", "45", "50", "55", "60"});
    AddItems(thicknesses, {"0", "1", "2", "3", "4", "5"});
    // Selection comes after both lists are filled, since it searches the items already present.
    SelectNumber(angles, m_nAngle);
    SelectNumber(thicknesses, m_nThickness);
    return true;
}

void CBevelSettings::OnOK()
{
    // Both members are replaced from the lists, so a list without a selection stores 0 and the
    // constructor's value is not kept.
    m_nAngle = SelectedNumber(platform::GetDlgItem(m_hWnd, IDC_BEVEL_ANGLE_LIST));
    m_nThickness = SelectedNumber(platform::GetDlgItem(m_hWnd, IDC_BEVEL_THICKNESS_LIST));
    EndDialog(platform::IDOK);
}

CSliderSettingsDlg::CSliderSettingsDlg(int minimum, int maximum, int initial, CWnd* parent)
    : CDialog(IDD_SLIDER_VALUES, parent), m_nMinimum(minimum), m_nMaximum(maximum), m_nInitial(initial) {}

void CSliderSettingsDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_SLIDER_MINIMUM, m_nMinimum);
    DDX_Text(dx, IDC_SLIDER_MAXIMUM, m_nMaximum);
    DDX_Text(dx, IDC_SLIDER_INITIAL, m_nInitial);
}

void CSliderSettingsDlg::OnOK()
{
    // Runs DoDataExchange from the controls to the members. The members therefore already hold the
    // typed numbers when a check below refuses them and the dialog stays open.
    if (!UpdateData(true))
        return;
    // An empty range is refused as well as a reversed one.
    int refusal = 0;
    // The range is judged first because the start can only be compared with a valid one. With 0 to
    // 10, a start of 0 or 10 passes and 11 is refused; 5 to 5 is refused whatever the start. Only
    // the first failure is reported.
    if (m_nMinimum >= m_nMaximum)
        refusal = IDS_SLIDER_MIN_ABOVE_MAX;
    else if (m_nInitial < m_nMinimum)
        refusal = IDS_SLIDER_INITIAL_BELOW_MIN;
    else if (m_nInitial > m_nMaximum)
        refusal = IDS_SLIDER_INITIAL_ABOVE_MAX;
    if (refusal) {
        platform::AfxMessageBox(platform::LoadString(refusal), platform::MB_OK);
        return;
    }
    EndDialog(platform::IDOK);
}

CBorderStyleDlg::CBorderStyleDlg(int style, int widestIndex, CWnd* parent)
    : CDialog(IDD_LINE_STYLE, parent), m_nWidestIndex(widestIndex), m_nStyle(style)
{
    // Follows the list while the dialog is open. The member is read directly from the list first,
    // because EnableWidest decides by m_nStyle and not by the control.
    OnNotifyCode(IDC_LINE_STYLE_LIST, platform::CBN_SELCHANGE, [this] {
        m_nStyle = platform::GetListSelection(platform::GetDlgItem(m_hWnd, IDC_LINE_STYLE_LIST));
        EnableWidest();
    });
}

bool CBorderStyleDlg::OnInitDialog()
{
    const platform::HWND styles = platform::GetDlgItem(m_hWnd, IDC_LINE_STYLE_LIST);
    // The order of these texts defines the style numbers: the list index is stored as m_nStyle, so
    // moving an entry changes what saved values mean.
    for (const platform::UINT id : {IDS_TAPER_NONE, IDS_TAPER_BOTH, IDS_TAPER_END1, IDS_TAPER_END2}) {
        const std::string text = platform::LoadString(id);
        platform::SendMessage(styles, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(text.c_str()));
    }
    // Consecutive widths from 2 make the index the width minus 2: index 0 is "2" and index 8 is
    // "10".
    AddItems(platform::GetDlgItem(m_hWnd, IDC_WIDEST_WIDTH_LIST), {"2", "3", "4", "5", "6", "7", "8", "9", "10"});
    // Called only after both lists are filled, because the initial exchange selects entries by
    // index and an empty list has none to select.
    CDialog::OnInitDialog();
    EnableWidest();
    return true;
}

void CBorderStyleDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_CBIndex(dx, IDC_WIDEST_WIDTH_LIST, m_nWidestIndex);
    DDX_CBIndex(dx, IDC_LINE_STYLE_LIST, m_nStyle);
}

void CBorderStyleDlg::EnableWidest()
{
    // Style 0 is no taper, so a widest width has no use there; the chosen index is kept while the
    // list is disabled.
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_WIDEST_WIDTH_LIST), m_nStyle != 0);
}

CCustomSize::CCustomSize(int width, int height, CWnd* parent)
    : CDialog(IDD_CUSTOM_SIZE, parent), m_nWidth(width), m_nHeight(height) {}

void CCustomSize::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // Each range check directly follows the exchange of its own field, so a refusal concerns the
    // control just read. The height is checked before the width; 2 and 5000 are both accepted.
    DDX_Text(dx, IDC_CUSTOM_HEIGHT, m_nHeight);
    DDV_MinMaxInt(dx, m_nHeight, 2, 5000);
    DDX_Text(dx, IDC_CUSTOM_WIDTH, m_nWidth);
    DDV_MinMaxInt(dx, m_nWidth, 2, 5000);
}

}  // namespace ui
