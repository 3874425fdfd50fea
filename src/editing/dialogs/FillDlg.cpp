/*
 * Runs the window that edits one fill as a solid colour, a gradient or an image, with a sample,
 * stored swatches and an eye dropper. CFillDlg holds the fill being edited, and its pages read and
 * write those members through m_pFillDlg. A typed number, a spin step or a hexagon pick changes
 * the held fill and then calls RefreshSample. While a page writes its own edits, m_bWriting keeps
 * the change notices from being taken for typing. The window holds transparency in percent, while
 * colours passed in, swatches and bands use 0..255. OnOK applies the fill, cancelling reverts a
 * preview, and both end in Finish.
 */
#include "editing/dialogs/FillDlg.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>
#include <vector>

#include "colordialogs.h"
#include "document/LibraryItems.h"
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/EditingHost.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "model/gradient/Gradient.h"
#include "model/gradient/GradientBand.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/UpDown.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "render/surface/DibSurface.h"
#include "ui/ButtonGlyphs.h"
#include "ui/dialogs/ImportDialogs.h"
#include "ui/Paint.h"

namespace editing {

namespace {

// Leading decimal digits of a text, held within int; 0 when there are none.
int LeadingNumber(const std::string& text) {
    // A leading minus sign is read as well, which the pages rely on when they turn a negative
    // number into 0. Text after the digits is ignored, so "12ab" gives 12, and a number too long
    // for long long comes back at its limit and is then held to int.
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

int EditOf(ui::CFillPageLink::Channel channel) {
    switch (channel) {
    case ui::CFillPageLink::kRed: return IDC_FILL_RED;
    case ui::CFillPageLink::kGreen: return IDC_FILL_GREEN;
    case ui::CFillPageLink::kBlue: return IDC_FILL_BLUE;
    default: return IDC_FILL_TRANSPARENCY;
    }
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold for letters beyond ASCII.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}

// Writing an edit ourselves: its change notice is ours, not the user's.
void WriteOwnEdit(ui::CWnd& page, bool& writing, int id, const std::string& text) {
    // The old value is put back rather than false, so that a write made inside another write
    // doesn't end the outer one's protection early.
    const bool was = writing;
    writing = true;
    page.SetDlgItemText(id, text);
    writing = was;
}

}  // namespace

void AddControlTips(ui::CWnd& owner, ui::CToolTipCtrl& tips, const ControlTips& controls) {
    // Without a tip window the controls still work, so a failed Create just leaves the page
    // without tips. Controls the template lacks are skipped in the loop below, which lets one list
    // serve templates that differ.
    if (!tips.Create(&owner))
        return;
    for (const auto& [id, text] : controls)
        if (platform::HWND control = platform::GetDlgItem(owner.m_hWnd, id))
            tips.AddTool(ui::CWnd::FromHandle(control), platform::LoadString(text));
    tips.Activate(true);
}

// The tips of the colour pages' channel edits and sliders button, then `own`.
ControlTips ChannelTipsAnd(std::initializer_list<std::pair<int, unsigned>> own) {
    ControlTips tips = {{IDC_FILL_RED, IDS_RED_TIP},
                        {IDC_FILL_GREEN, IDS_GREEN_TIP},
                        {IDC_FILL_BLUE, IDS_BLUE_TIP},
                        {IDC_FILL_TRANSPARENCY, IDS_TRANSPARENCY_TIP},
                        {IDC_FILL_SLIDERS, IDS_SLIDERS_TIP}};
    tips.insert(tips.end(), own.begin(), own.end());
    return tips;
}

// Rounds to the nearest percent, so several of the 256 steps share one percent: 127 gives 49.8 and
// 128 gives 50.2, and both become 50. The way back is therefore not exact.
int TransparencyToPercent(int transparency) { return static_cast<int>(transparency * 100.0 / 255.0 + 0.5); }

int PercentToTransparency(int percent) { return static_cast<int>(percent * 255.0 / 100.0 + 0.5); }

int TransparencyOfShownPercent(int percent, int opened)
{
    // Keeps the opened value when the shown percent was not changed. Opened with 127, the page
    // shows 50; converting 50 back would give 128 and alter a fill nobody touched. With any other
    // percent the conversion is used.
    return percent == TransparencyToPercent(opened) ? opened : PercentToTransparency(percent);
}

// ---- the pages' spins

namespace {

constexpr int kSpinIds[4] = {IDC_FILL_RED_SPIN, IDC_FILL_GREEN_SPIN, IDC_FILL_BLUE_SPIN, IDC_FILL_TRANS_SPIN};
// The order is that of the channel numbers in SpinOf: red, green, blue, transparency. FollowEdit
// and WindowProc use the index for both, so a change of order here must be made there too.
constexpr int kSpinEdits[4] = {IDC_FILL_RED, IDC_FILL_GREEN, IDC_FILL_BLUE, IDC_FILL_TRANSPARENCY};

// A spin of range 0..`high` beside its buddy edit.
platform::HWND AttachSpin(platform::HWND page, int spinId, int editId, int high, int position) {
    const platform::HWND spin = platform::GetDlgItem(page, spinId);
    if (!spin)
        return nullptr;
    // The range goes in before the position, because an up-down control holds a new position to
    // the range it has at that moment. A position of 200 set first could be cut to the control's
    // default range.
    platform::SendMessage(spin, platform::UDM_SETRANGE32, 0, high);
    platform::SendMessage(spin, platform::UDM_SETBUDDY, reinterpret_cast<platform::WPARAM>(platform::GetDlgItem(page, editId)),
                          0);
    platform::SendMessage(spin, platform::UDM_SETPOS32, 0, position);
    return spin;
}

// Where the spin stands now (its range holds it).
int SpinPosition(platform::HWND spin) {
    return spin ? static_cast<int>(platform::SendMessage(spin, platform::UDM_GETPOS32, 0, 0)) : 0;
}

}  // namespace

platform::HWND CFillPage::SpinOf(int channel) const {
    switch (channel) {
    case 0: return m_spinRed;
    case 1: return m_spinGreen;
    case 2: return m_spinBlue;
    case 3: return m_spinTransparency;
    default: return nullptr;
    }
}

void CFillPage::AttachSpins(int red, int green, int blue, int percent) {
    m_spinRed = AttachSpin(m_hWnd, IDC_FILL_RED_SPIN, IDC_FILL_RED, 255, red);
    m_spinGreen = AttachSpin(m_hWnd, IDC_FILL_GREEN_SPIN, IDC_FILL_GREEN, 255, green);
    m_spinBlue = AttachSpin(m_hWnd, IDC_FILL_BLUE_SPIN, IDC_FILL_BLUE, 255, blue);
    m_spinTransparency = AttachSpin(m_hWnd, IDC_FILL_TRANS_SPIN, IDC_FILL_TRANSPARENCY, 100, percent);
    // The positions are read back rather than copied from the arguments, since the spin may have
    // held a value to its range. A channel whose spin is missing gets 0.
    for (int channel = 0; channel < 4; ++channel)
        m_SpinPos[channel] = SpinPosition(SpinOf(channel));
}

void CFillPage::MoveSpin(int channel, int value) {
    const platform::HWND spin = SpinOf(channel);
    if (!spin)
        return;
    // m_SpinPos must match where the spin really stands, because WindowProc takes the next step as
    // the difference. If 300 were noted while the spin stopped at 255, one step down would count
    // as 254 - 300 = -46 instead of -1.
    platform::SendMessage(spin, platform::UDM_SETPOS32, 0, value);
    m_SpinPos[channel] = SpinPosition(spin);
}

void CFillPage::FollowEdit(int id, const std::string& text) {
    // An edit that has no spin, such as the hex or the gradient position edit, matches no entry,
    // so WriteEdit can call this for whatever edit it writes.
    for (int channel = 0; channel < 4; ++channel)
        if (kSpinEdits[channel] == id)
            MoveSpin(channel, LeadingNumber(text));
}

platform::LRESULT CFillPage::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
    if (message == platform::WM_VSCROLL) {
        const auto from = reinterpret_cast<platform::HWND>(lParam);
        for (int channel = 0; channel < 4; ++channel) {
            // A window's own scroll bar sends this message with a null handle, and SpinOf gives
            // null for a spin that is missing. Without the first test the two nulls would match
            // and be taken for a step.
            if (!from || from != SpinOf(channel))
                continue;
            // The step goes onto the number in the edit; the edit's own
            // change handling clamps it and updates the fill.
            const int step = SpinPosition(from) - m_SpinPos[channel];
            // Noted before the text is set, because setting the text raises the edit's change
            // notice, whose handler moves the spin and notes the position again. Example: the edit
            // shows 40 and the spin goes from 40 to 41, so step is 1 and the edit becomes 41.
            m_SpinPos[channel] = SpinPosition(from);
            const int number = LeadingNumber(GetDlgItemText(kSpinEdits[channel]));
            SetDlgItemText(kSpinEdits[channel], std::to_string(number + step));
            UpdateFill(1);
            return 0;
        }
    }
    return TStackedPage::WindowProc(message, wParam, lParam);
}

// ---- the solid colour page

CFillColorPage::CFillColorPage(ui::CWnd* parent) : CFillPage(IDD_FILL_COLOR_PAGE, parent) {}

bool CFillColorPage::OnInitDialog() {
    CFillPage::OnInitDialog();
    // The page reads its dialog from here on, so m_pFillDlg must be set before the page window is
    // created; CFillDlg::CreatePage does that right after constructing the page.
    CFillDlg& dlg = *m_pFillDlg;
    if (platform::HWND area = platform::GetDlgItem(m_hWnd, IDC_FILL_HEXAGON_AREA)) {
        platform::RECT r;
        platform::GetWindowRect(area, &r);
        r = platform::ScreenToClient(m_hWnd, r);
        m_Hexagon.Create(nullptr, platform::WS_VISIBLE | platform::WS_TABSTOP, r, m_hWnd, IDC_FILL_HEXAGON,
                         dlg.m_crColor, 0);
    }
    WriteEdit(IDC_FILL_RED, std::to_string(dlg.m_nRed));
    WriteEdit(IDC_FILL_GREEN, std::to_string(dlg.m_nGreen));
    WriteEdit(IDC_FILL_BLUE, std::to_string(dlg.m_nBlue));
    WriteEdit(IDC_FILL_TRANSPARENCY, std::to_string(dlg.m_nTransparency));
    // The spins start at the numbers just written to the edits, so that the first step in either
    // direction goes from what is shown.
    AttachSpins(dlg.m_nRed, dlg.m_nGreen, dlg.m_nBlue, dlg.m_nTransparency);
    // The hidden controls are disabled too, because a control that is merely hidden could still be
    // reached by its keyboard mnemonic. UpdateFill leaves m_nTransparency alone in this case.
    if (dlg.m_bNoTransparency) {
        for (int id : {IDC_FILL_TRANSPARENCY, IDC_FILL_TRANS_SPIN, IDC_FILL_TRANS_ICON}) {
            platform::HWND control = platform::GetDlgItem(m_hWnd, id);
            platform::ShowWindow(control, platform::SW_HIDE);
            platform::EnableWindow(control, false);
        }
    }
    AddControlTips(*this, m_ToolTip, ChannelTipsAnd({{IDC_FILL_HEX, IDS_HEX_COLOR_TIP}}));
    UpdateHexText();
    return true;
}

bool CFillColorPage::PreTranslateMessage(platform::MSG* msg) {
    m_ToolTip.RelayEvent(msg);
    return CFillPage::PreTranslateMessage(msg);
}

void CFillColorPage::WriteEdit(int id, const std::string& text) {
    WriteOwnEdit(*this, m_bWriting, id, text);
    FollowEdit(id, text);
}

std::string CFillColorPage::GetEditText(Channel channel) const { return GetDlgItemText(EditOf(channel)); }

void CFillColorPage::SetEditText(Channel channel, const std::string& text) { WriteEdit(EditOf(channel), text); }

void CFillColorPage::ShowColor(platform::COLORREF color) {
    // The colour is stored first, and the edits are written as the page's own text, so no change
    // notice leads back to UpdateFill. Callers refresh the hex text and the sample themselves.
    m_pFillDlg->m_crColor = color;
    WriteEdit(IDC_FILL_RED, std::to_string(ui::GetRValue(color)));
    WriteEdit(IDC_FILL_GREEN, std::to_string(ui::GetGValue(color)));
    WriteEdit(IDC_FILL_BLUE, std::to_string(ui::GetBValue(color)));
}

void CFillColorPage::ShowTransparency(int percent) {
    m_pFillDlg->m_nTransparency = percent;
    WriteEdit(IDC_FILL_TRANSPARENCY, std::to_string(percent));
}

void CFillColorPage::SyncTransparency() {
    // The solid and the image page share m_nTransparency, so a percent set on the other page is
    // taken over here when this one is shown.
    m_pFillDlg->m_nTransparency = std::clamp(m_pFillDlg->m_nTransparency, 0, 100);
    WriteEdit(IDC_FILL_TRANSPARENCY, std::to_string(m_pFillDlg->m_nTransparency));
    // This also rebuilds m_crColor from the red, green and blue edits. A hexagon pick on the
    // gradient page writes m_crColor as well, and without this step that colour would replace the
    // solid one on switching back.
    UpdateFill(1);
}

void CFillColorPage::UpdateHexText() {
    const platform::COLORREF c = m_pFillDlg->m_crColor;
    // Room for "#", six digits and the closing zero. Masking each channel to one byte keeps it at
    // two digits; red 255, green 128 and blue 0 give "#FF8000".
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", ui::GetRValue(c) & 0xFF, ui::GetGValue(c) & 0xFF,
                  ui::GetBValue(c) & 0xFF);
    m_strHex = text;
    // The hex edit is not covered by m_bWriting in OnCommand, so this flag is what stops the write
    // below from running OnHexEdited. It is cleared here also for OnHexEdited, which raises it
    // earlier and ends by calling this method.
    m_bSettingHex = 1;
    WriteEdit(IDC_FILL_HEX, m_strHex);
    m_bSettingHex = 0;
}

void CFillColorPage::SelectSolidSample(platform::COLORREF color, int transparency) {
    ShowColor(color);
    // A swatch or a pick carries transparency as 0..255 while the page shows percent: 255 becomes
    // 100 and 128 becomes 50. The hex text follows ShowColor because it is made from the colour
    // stored there.
    ShowTransparency(TransparencyToPercent(transparency));
    UpdateHexText();
    m_pFillDlg->RefreshSample();
}

void CFillColorPage::UpdateFill(int notify) {
    // The edits are the source here, not m_crColor, so numbers typed last are taken even if
    // nothing else has stored them. An empty edit counts as 0.
    const int r = LeadingNumber(GetDlgItemText(IDC_FILL_RED));
    const int g = LeadingNumber(GetDlgItemText(IDC_FILL_GREEN));
    const int b = LeadingNumber(GetDlgItemText(IDC_FILL_BLUE));
    CFillDlg& dlg = *m_pFillDlg;
    // The masks keep a channel from spilling into its neighbour inside the packed colour. A number
    // that is still out of range wraps, so 300 would give 44; OnNumberEdited corrects typed
    // numbers before it comes here.
    dlg.m_crColor = ui::RGB(r & 0xFF, g & 0xFF, b & 0xFF);
    if (!dlg.m_bNoTransparency)
        dlg.m_nTransparency = LeadingNumber(GetDlgItemText(IDC_FILL_TRANSPARENCY));
    dlg.RefreshSample();
    // Callers pass 0 when the hex text must stay as it is, above all OnHexEdited, which still has
    // m_bSettingHex raised while it calls this.
    if (notify)
        UpdateHexText();
}

// A number typed out of range is corrected in the text at once.
void CFillColorPage::OnNumberEdited(int id, int high) {
    // Typing 300 into red moves the spin to its limit of 255, rewrites the text as "255" and
    // stores 255. An emptied edit reads as 0 and is not rewritten, so the user can clear it and
    // type a new number.
    const int v = LeadingNumber(GetDlgItemText(id));
    // The spin takes the number as typed; the text is corrected.
    FollowEdit(id, std::to_string(v));
    if (v > high)
        WriteEdit(id, std::to_string(high));
    else if (v < 0)
        WriteEdit(id, "0");
    UpdateFill(1);
}

void CFillColorPage::OnHexEdited() {
    // The cut to 20 characters keeps a long paste short, and such a text still fails the length
    // test. That test comes before text[0] is looked at, so an empty edit is handled as well.
    std::string text = GetDlgItemText(IDC_FILL_HEX).substr(0, 20);
    // Only a complete text counts; shorter ones are still being typed.
    if (text.size() != 7)
        return;
    if (text[0] != '#') {
        platform::AfxMessageBox(platform::LoadString(IDS_START_WITH_HASH), platform::MB_OK);
        return;
    }
    for (std::size_t i = 1; i < 7; ++i)
        if (HexDigit(text[i]) < 0) {
            platform::AfxMessageBox(platform::LoadString(IDS_HEX_INVALID), platform::MB_OK);
            return;
        }
    // Stays raised until UpdateHexText at the end clears it. In between, UpdateFill gets 0 so that
    // it won't rewrite the hex edit and drop the flag early.
    m_bSettingHex = 1;
    for (int k = 0; k < 3; ++k) {
        // Each channel is two digits, the high one first, starting after the "#". For "#1A2b3C"
        // the pairs give 1 * 16 + 10 = 26, 2 * 16 + 11 = 43 and 3 * 16 + 12 = 60.
        const int v = HexDigit(text[1 + 2 * k]) * 16 + HexDigit(text[2 + 2 * k]);
        WriteEdit(k == 0 ? IDC_FILL_RED : k == 1 ? IDC_FILL_GREEN : IDC_FILL_BLUE, std::to_string(v));
    }
    UpdateFill(0);
    // The text shows again as the page writes it: upper case.
    UpdateHexText();
}

void CFillColorPage::ToggleSliders() {
    CFillDlg& dlg = *m_pFillDlg;
    if (dlg.m_bSlidersOpen) {
        dlg.CloseSliders();
        return;
    }
    platform::RECT r{};
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_FILL_SLIDERS), &r);
    auto* sliders = new ui::CColorAdjust(dlg.m_nSlidersTemplate, this, &dlg, dlg.m_crColor, dlg.m_nTransparency,
                                         r.right, r.bottom);
    // The panel then frees itself when its window is destroyed, so CloseSliders destroys the
    // window and doesn't delete. After a failed Create there is no window to do that, hence the
    // delete below.
    sliders->m_bAutoDelete = true;
    // The flag and the pointer are set before Create, so the dialog already knows the panel while
    // it is being set up. Both must be taken back when Create fails, or CloseSliders would later
    // use a deleted panel.
    dlg.m_bSlidersOpen = 1;
    dlg.m_pSliders = sliders;
    if (!sliders->Create(static_cast<platform::UINT>(dlg.m_nSlidersTemplate), this)) {
        dlg.m_bSlidersOpen = 0;
        dlg.m_pSliders = nullptr;
        delete sliders;
        return;
    }
    sliders->ShowWindow(platform::SW_SHOW);
}

void CFillColorPage::TakeColor(platform::COLORREF color) {
    m_pFillDlg->m_crColor = color;
    // With kNone the edits, the hex text and the sample stay as they are, and the next UpdateFill
    // builds m_crColor from the edits again.
    if (color == ui::CXColorHexagonCtrl::kNone)
        return;
    ShowColor(color);
    UpdateHexText();
    m_pFillDlg->RefreshSample();
}

bool CFillColorPage::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) {
    const int id = platform::LOWORD(wParam);
    if (platform::HIWORD(wParam) == platform::EN_CHANGE) {
        // Notices from the page's own writes end here. The hex edit is let through because it has
        // its own flag, which also covers the time between the separate writes in OnHexEdited.
        if (m_bWriting && id != IDC_FILL_HEX)
            return true;
        switch (id) {
        case IDC_FILL_RED:
        case IDC_FILL_GREEN:
        case IDC_FILL_BLUE: OnNumberEdited(id, 255); return true;
        case IDC_FILL_TRANSPARENCY: OnNumberEdited(id, 100); return true;
        case IDC_FILL_HEX:
            if (!m_bSettingHex)
                OnHexEdited();
            return true;
        default: break;
        }
    }
    if (id == IDC_FILL_SLIDERS && platform::HIWORD(wParam) == platform::BN_CLICKED) {
        ToggleSliders();
        return true;
    }
    return CFillPage::OnCommand(wParam, lParam);
}

void CFillPage::TakeFocus() {
    const platform::HWND focus = platform::GetFocus();
    // Focus that is already on the page or on one of its controls stays there, so a pick in the
    // hexagon doesn't pull the caret out of an edit in use.
    if (focus != m_hWnd && !platform::IsChild(m_hWnd, focus))
        platform::SetFocus(m_hWnd);
}

platform::LRESULT CFillColorPage::WindowProc(platform::UINT message, platform::WPARAM wParam,
                                            platform::LPARAM lParam) {
    // The hexagon sends the picked colour in wParam, both while the choice changes and when it is
    // confirmed. Its message numbers are asked for at run time, so they are compared here and
    // can't be case labels.
    if (message == ui::CXColorHexagonCtrl::SelChangeMessage() || message == ui::CXColorHexagonCtrl::SelEndOkMessage()) {
        TakeFocus();
        TakeColor(static_cast<platform::COLORREF>(wParam));
        return 0;
    }
    // Happens once, on the first mouse move over the page, and the message then goes on to the
    // base class. Later moves leave the focus where the user put it.
    if (message == platform::WM_MOUSEMOVE && !m_bFocusTaken) {
        m_bFocusTaken = 1;
        platform::SetFocus(m_hWnd);
    }
    if (message == platform::WM_LBUTTONDOWN) {
        PickFromPage(platform::GET_X_LPARAM(lParam), platform::GET_Y_LPARAM(lParam));
        return 0;
    }
    return CFillPage::WindowProc(message, wParam, lParam);
}

// A click on the page itself (its labels, its bare face) takes the colour
// drawn there; one outside what can be painted changes nothing.
void CFillColorPage::PickFromPage(int x, int y) {
    // The page is painted into a surface of its own and the pixel is read from there, so windows
    // lying over the page on the screen don't affect the colour taken. The bounds are tested
    // before GetPixel is called.
    CDibSurface surface;
    if (!ui::PaintWindow(m_hWnd, surface) || !surface.Contains(x, y))
        return;
    TakeColor(surface.GetPixel(x, y));
}

// ---- the gradient page

CGradientPage::CGradientPage(ui::CWnd* parent) : CFillPage(IDD_GRADIENT_PAGE, parent) {}

objectlist::CMarkerList& CGradientPage::Markers() { return m_pFillDlg->m_Markers; }

objectlist::CMarker* CGradientPage::CurrentMarker() const {
    // The selection lives in the slider as an index and the markers live in the dialog, so the
    // marker is looked up afresh on every call. Callers test for null, and should not keep the
    // pointer past a change to the list.
    return m_pFillDlg->m_Markers.GetMarker(m_Slider.m_nSelected);
}

void CGradientPage::WriteEdit(int id, const std::string& text) {
    WriteOwnEdit(*this, m_bWriting, id, text);
    FollowEdit(id, text);
}

bool CGradientPage::OnInitDialog() {
    CFillPage::OnInitDialog();
    m_nTool = 0;
    if (platform::HWND area = platform::GetDlgItem(m_hWnd, IDC_FILL_HEXAGON_AREA)) {
        platform::RECT r;
        platform::GetWindowRect(area, &r);
        r = platform::ScreenToClient(m_hWnd, r);
        m_Hexagon.Create(nullptr, platform::WS_VISIBLE | platform::WS_TABSTOP, r, m_hWnd, IDC_FILL_HEXAGON,
                         ui::CXColorHexagonCtrl::kNone, 0);
    }
    // The bar gets its page before it takes over the control, so the pointer is in place from the
    // first message the bar handles.
    m_Slider.m_pGradientPage = this;
    m_Slider.SubclassDlgItem(IDC_GRADIENT_SLIDER, this);
    m_Strip.SubclassDlgItem(IDC_GRADIENT_STRIP, this);
    m_Strip.SetMarkers(&m_Slider);
    m_MarkerColor.SubclassDlgItem(IDC_GRADIENT_SWATCH, this);
    // Checks one radio button to match m_bRadial; sending BM_SETCHECK from code raises no click,
    // so the OnCommand branch for these buttons doesn't run.
    platform::SendMessage(platform::GetDlgItem(m_hWnd, m_pFillDlg->m_bRadial ? IDC_GRADIENT_RADIAL : IDC_GRADIENT_LINEAR),
                          platform::BM_SETCHECK, 1, 0);
    if (m_pFillDlg->m_bGradientOnly)
        for (int id : {IDC_GRADIENT_LINEAR, IDC_GRADIENT_RADIAL}) {
            platform::HWND radio = platform::GetDlgItem(m_hWnd, id);
            platform::ShowWindow(radio, platform::SW_HIDE);
            platform::EnableWindow(radio, false);
        }
    // The spins must exist before LoadMarkerFields below, whose writes move them to the marker's
    // numbers. Attached afterwards they would stand at 0 beside an edit showing, say, 120, and a
    // step down would find no room.
    AttachSpins(0, 0, 0, 0);
    if (m_pFillDlg->m_bNoTransparency) {
        for (int id : {IDC_FILL_TRANSPARENCY, IDC_FILL_TRANS_SPIN, IDC_FILL_TRANS_ICON}) {
            platform::HWND control = platform::GetDlgItem(m_hWnd, id);
            platform::ShowWindow(control, platform::SW_HIDE);
            platform::EnableWindow(control, false);
        }
    }
    if (m_pFillDlg->GetMarkerCount() > 0)
        LoadMarkerFields();
    ShowDeleteState();
    AddControlTips(*this, m_ToolTip,
                   ChannelTipsAnd({{IDC_GRADIENT_ADD, IDS_ADD_COLOR_POINTER_TIP},
                                   {IDC_GRADIENT_DELETE, IDS_DELETE_COLOR_POINTER_TIP},
                                   {IDC_GRADIENT_POSITION, IDS_GRADIENT_POSITION_TIP}}));
    return true;
}

bool CGradientPage::PreTranslateMessage(platform::MSG* msg) {
    m_ToolTip.RelayEvent(msg);
    return CFillPage::PreTranslateMessage(msg);
}

void CGradientPage::ShowDeleteState() {
    // Three markers are the least from which one may go, as a gradient is kept at two or more
    // here. DeleteMarker tests the same limit itself.
    if (platform::HWND button = platform::GetDlgItem(m_hWnd, IDC_GRADIENT_DELETE))
        platform::EnableWindow(button, m_pFillDlg->m_Markers.GetMarkerCount() >= 3);
}

void CGradientPage::LoadMarkerFields() {
    ShowDeleteState();
    const objectlist::CMarker* marker = CurrentMarker();
    if (!marker)
        return;
    // The marker holds percent while the colour button takes 0..255, so 50 is passed as 128. The
    // fields below are written as the page's own text, so loading a marker doesn't write back into
    // it.
    m_MarkerColor.SetColor(marker->m_crColor, PercentToTransparency(marker->m_nTransparency));
    if (m_MarkerColor.m_hWnd)
        m_MarkerColor.Invalidate(false);
    WriteEdit(IDC_FILL_RED, std::to_string(ui::GetRValue(marker->m_crColor) & 0xFF));
    WriteEdit(IDC_FILL_GREEN, std::to_string(ui::GetGValue(marker->m_crColor) & 0xFF));
    WriteEdit(IDC_FILL_BLUE, std::to_string(ui::GetBValue(marker->m_crColor) & 0xFF));
    WriteEdit(IDC_FILL_TRANSPARENCY, std::to_string(std::clamp(marker->m_nTransparency, 0, 100)));
    char text[16];
    // Three decimals with a point, so a marker in the middle shows as "0.500". The position is
    // shown as a fraction, not as a percent.
    std::snprintf(text, sizeof text, "%#5.3f", static_cast<double>(marker->m_fPos));
    WriteEdit(IDC_GRADIENT_POSITION, text);
}

void CGradientPage::UpdateFill(int) {
    // Changes the selected marker in place, inside the dialog's list, so the bar, the strip and
    // MakeGradient see the new colour without a further copy. With no marker selected the edits
    // have nothing to write to.
    objectlist::CMarker* marker = CurrentMarker();
    if (!marker)
        return;
    const int r = LeadingNumber(GetDlgItemText(IDC_FILL_RED));
    const int g = LeadingNumber(GetDlgItemText(IDC_FILL_GREEN));
    const int b = LeadingNumber(GetDlgItemText(IDC_FILL_BLUE));
    const int percent = LeadingNumber(GetDlgItemText(IDC_FILL_TRANSPARENCY));
    marker->m_crColor = ui::RGB(r & 0xFF, g & 0xFF, b & 0xFF);
    marker->m_nTransparency = percent;
    m_MarkerColor.SetColor(marker->m_crColor, PercentToTransparency(percent));
    if (m_MarkerColor.m_hWnd)
        m_MarkerColor.Invalidate(false);
    RepaintPreview();
}

void CGradientPage::RepaintPreview() {
    // The bar, the strip and the dialog's sample show the same marker list, so they are repainted
    // together. The window tests let this run before the controls have been attached.
    if (m_Slider.m_hWnd)
        m_Slider.Invalidate(false);
    if (m_Strip.m_hWnd)
        m_Strip.Invalidate(false);
    m_pFillDlg->RefreshSample();
}

void CGradientPage::SetPositionText(const std::string& text) { WriteEdit(IDC_GRADIENT_POSITION, text); }

std::string CGradientPage::GetEditText(Channel channel) const { return GetDlgItemText(EditOf(channel)); }

void CGradientPage::SetEditText(Channel channel, const std::string& text) { WriteEdit(EditOf(channel), text); }

bool CGradientPage::IsMiddleLocked() const { return m_pFillDlg->m_bMiddleStopFixed != 0; }

bool CGradientPage::IsFirstLocked() const { return m_pFillDlg->m_bFirstStopFixed != 0; }

void CGradientPage::DeleteMarker() {
    objectlist::CMarkerList& list = m_pFillDlg->m_Markers;
    const int count = list.GetMarkerCount();
    const int at = m_Slider.m_nSelected;
    // The test stands here as well as in the button's state, so the method holds by itself when
    // the list is short or nothing is selected.
    if (count < 3 || at < 0 || at >= count)
        return;
    if (platform::AfxMessageBox(platform::LoadString(IDS_DELETE_COLOR_POINTER), platform::MB_YESNO | platform::MB_ICONQUESTION) !=
        platform::IDYES)
        return;
    list.RemoveMarker(at);
    // The selection goes to the marker before the deleted one: deleting index 3 of four selects 2.
    // Deleting index 0 keeps 0, which is then the marker that followed. Clearing m_bLaidOut
    // afterwards makes the bar drop the layout made for the old list.
    if (at > 0)
        m_Slider.m_nSelected = at - 1;
    m_Slider.m_bLaidOut = 0;
    LoadMarkerFields();
    RepaintPreview();
}

void CGradientPage::ToggleSliders() {
    CFillDlg& dlg = *m_pFillDlg;
    const objectlist::CMarker* marker = CurrentMarker();
    // CloseSliders does nothing when no panel is open, so without a selected marker the button
    // simply has no effect.
    if (dlg.m_bSlidersOpen || !marker) {
        dlg.CloseSliders();
        return;
    }
    platform::RECT r{};
    platform::GetWindowRect(platform::GetDlgItem(m_hWnd, IDC_FILL_SLIDERS), &r);
    auto* sliders = new ui::CColorAdjust(IDD_COLOR_ADJUST, this, &dlg, marker->m_crColor, marker->m_nTransparency,
                                         r.right, r.bottom);
    sliders->m_bAutoDelete = true;
    if (!sliders->Create(IDD_COLOR_ADJUST, this)) {
        delete sliders;
        return;
    }
    // Here the dialog learns of the panel after Create has succeeded, so a failure needs no more
    // than the delete above.
    dlg.m_bSlidersOpen = 1;
    dlg.m_pSliders = sliders;
    sliders->ShowWindow(platform::SW_SHOW);
}

bool CGradientPage::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) {
    const int id = platform::LOWORD(wParam);
    const unsigned code = platform::HIWORD(wParam);
    if (code == platform::EN_CHANGE) {
        // While the page writes its own text, change notices of its edits end here.
        // LoadMarkerFields depends on this: it writes the channels one after another, and an
        // UpdateFill in between would mix the old and the new marker's numbers.
        if (m_bWriting)
            return true;
        const int high = id == IDC_FILL_TRANSPARENCY ? 100 : 255;
        if (id == IDC_FILL_RED || id == IDC_FILL_GREEN || id == IDC_FILL_BLUE || id == IDC_FILL_TRANSPARENCY) {
            const int v = LeadingNumber(GetDlgItemText(id));
            FollowEdit(id, std::to_string(v));
            if (v > high)
                WriteEdit(id, std::to_string(high));
            else if (v < 0)
                WriteEdit(id, "0");
            UpdateFill(1);
            return true;
        }
    }
    if (code == platform::BN_CLICKED) {
        switch (id) {
        case IDC_GRADIENT_LINEAR:
        case IDC_GRADIENT_RADIAL:
            m_pFillDlg->m_bRadial = id == IDC_GRADIENT_RADIAL ? 1 : 0;
            m_pFillDlg->RefreshSample();
            return true;
        // Arms the placing mode; no marker is added yet. WindowProc shows the placing cursor while
        // the mode is on, and a left click on the bare page ends it.
        case IDC_GRADIENT_ADD: m_nTool = kAddMarkerMode; return true;
        case IDC_GRADIENT_DELETE: DeleteMarker(); return true;
        case IDC_FILL_SLIDERS: ToggleSliders(); return true;
        default: break;
        }
    }
    return CFillPage::OnCommand(wParam, lParam);
}

platform::LRESULT CGradientPage::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
    if (message == ui::CXColorHexagonCtrl::SelChangeMessage() || message == ui::CXColorHexagonCtrl::SelEndOkMessage()) {
        TakeFocus();
        const auto color = static_cast<platform::COLORREF>(wParam);
        m_pFillDlg->m_crColor = color;
        objectlist::CMarker* marker = CurrentMarker();
        if (color != ui::CXColorHexagonCtrl::kNone && marker) {
            // A colour pick keeps the transparency shown in the edit, so a new hue can be chosen
            // without setting the percent again.
            const int percent = LeadingNumber(GetDlgItemText(IDC_FILL_TRANSPARENCY));
            marker->m_crColor = color;
            marker->m_nTransparency = percent;
            m_MarkerColor.SetColor(color, PercentToTransparency(percent));
            if (m_MarkerColor.m_hWnd)
                m_MarkerColor.Invalidate(false);
            RepaintPreview();
        }
        return 0;
    }
    if (message == platform::WM_MOUSEMOVE && !m_bFocusTaken) {
        m_bFocusTaken = 1;
        platform::SetFocus(m_hWnd);
    }
    // Placing a marker: the placing cursor over the page, as over the bar.
    if (message == platform::WM_SETCURSOR && m_nTool == kAddMarkerMode &&
        reinterpret_cast<platform::HWND>(wParam) == m_hWnd) {
        platform::SetCursor(GetAddCursor());
        return 1;
    }
    if (message == platform::WM_LBUTTONDOWN)
        m_nTool = 0;
    return CFillPage::WindowProc(message, wParam, lParam);
}

// ---- the image page

void CBitmapTransSlider::OnValueChanged(int v) {
    // SetTransparency updates the edit, the spin and the fill but doesn't set the slider, since
    // the value comes from there.
    if (m_pOwner)
        m_pOwner->SetTransparency(v);
}

CFillBitmapPage::CFillBitmapPage(ui::CWnd* parent) : TStackedPage(IDD_FILL_BITMAP_PAGE, parent) {}

void CFillBitmapPage::WriteEdit(int id, const std::string& text) { WriteOwnEdit(*this, m_bWriting, id, text); }

bool CFillBitmapPage::OnInitDialog() {
    TStackedPage::OnInitDialog();
    CFillDlg& dlg = *m_pFillDlg;
    m_sliderTransparency.SubclassDlgItem(IDC_BITMAP_TRANS_SLIDER, this);
    m_sliderTransparency.Init(this, 0, 100, dlg.m_nTransparency);
    m_spinTransparency = AttachSpin(m_hWnd, IDC_FILL_TRANS_SPIN, IDC_FILL_TRANSPARENCY, 100, dlg.m_nTransparency);
    m_nSpinPos = SpinPosition(m_spinTransparency);
    // WriteEdit on this page writes text and nothing more, unlike on the other two, where it also
    // moves the spin. Code here that changes the percent has to call MoveSpin itself.
    WriteEdit(IDC_FILL_TRANSPARENCY, std::to_string(std::clamp(dlg.m_nTransparency, 0, 100)));
    WriteEdit(IDC_BITMAP_FILE, dlg.m_strBitmapFile);
    ShowSize();
    AddControlTips(*this, m_ToolTip,
                   {{IDC_FILL_TRANSPARENCY, IDS_TRANSPARENCY_TIP},
                    {IDC_BITMAP_EDIT, IDS_EDIT_IMAGE},
                    {IDC_BITMAP_BROWSE, IDS_SELECT_IMAGE}});
    // No image editor stands behind the Edit button.
    if (platform::HWND edit = platform::GetDlgItem(m_hWnd, IDC_BITMAP_EDIT)) {
        platform::ShowWindow(edit, platform::SW_HIDE);
        platform::EnableWindow(edit, false);
    }
    return true;
}

bool CFillBitmapPage::PreTranslateMessage(platform::MSG* msg) {
    m_ToolTip.RelayEvent(msg);
    return TStackedPage::PreTranslateMessage(msg);
}

void CFillBitmapPage::MoveSpin(int value) {
    if (!m_spinTransparency)
        return;
    platform::SendMessage(m_spinTransparency, platform::UDM_SETPOS32, 0, value);
    m_nSpinPos = SpinPosition(m_spinTransparency);
}

platform::LRESULT CFillBitmapPage::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
    const auto from = reinterpret_cast<platform::HWND>(lParam);
    // The test of the handle itself keeps a scroll message without a control from matching a spin
    // that was not found, as both would be null.
    if (message == platform::WM_VSCROLL && from && from == m_spinTransparency) {
        // The step goes onto the number in the edit, whose change handling
        // clamps it and takes it into the fill.
        const int step = SpinPosition(from) - m_nSpinPos;
        m_nSpinPos = SpinPosition(from);
        SetDlgItemText(IDC_FILL_TRANSPARENCY, std::to_string(LeadingNumber(GetDlgItemText(IDC_FILL_TRANSPARENCY)) + step));
        return 0;
    }
    return TStackedPage::WindowProc(message, wParam, lParam);
}

void CFillBitmapPage::ShowSize() {
    const objectlist::CColorSample& sample = m_pFillDlg->m_Sample;
    WriteEdit(IDC_BITMAP_WIDTH, std::to_string(sample.m_PictureWidth));
    WriteEdit(IDC_BITMAP_HEIGHT, std::to_string(sample.m_PictureHeight));
}

void CFillBitmapPage::SyncTransparency() {
    CFillDlg& dlg = *m_pFillDlg;
    WriteEdit(IDC_FILL_TRANSPARENCY, std::to_string(std::clamp(dlg.m_nTransparency, 0, 100)));
    // After a switch from the solid page the percent may have changed there, so the edit, the spin
    // and the slider are all brought to m_nTransparency. The slider is set here because, unlike in
    // SetTransparency, the value doesn't come from it.
    MoveSpin(dlg.m_nTransparency);
    m_sliderTransparency.SetPos(dlg.m_nTransparency);
    if (m_sliderTransparency.m_hWnd)
        m_sliderTransparency.Invalidate(false);
    dlg.RefreshSample();
}

void CFillBitmapPage::SetTransparency(int percent) {
    WriteEdit(IDC_FILL_TRANSPARENCY, std::to_string(percent));
    MoveSpin(percent);
    m_pFillDlg->m_nTransparency = percent;
    m_pFillDlg->RefreshSample();
}

void CFillBitmapPage::ChooseImage() {
    std::string path;
    // A chooser that has been set replaces the file dialog. In both cases an empty path means
    // nothing was chosen, and the present image stays.
    if (m_pChooseFile) {
        path = m_pChooseFile(*this);
    } else {
        CImportImageDlg chooser(platform::LoadString(IDS_IMPORT_IMAGE_TITLE), true, "", "",
                                CImportDlg::OFN_EXPLORER | ui::CFileDialog::OFN_PATHMUSTEXIST |
                                    CImportDlg::OFN_HIDEREADONLY,
                                platform::LoadString(IDS_IMAGE_FILTER), m_hWnd);
        if (chooser.DoModal() == platform::IDOK)
            path = chooser.GetPathName();
    }
    if (!path.empty())
        TakeImageFile(path);
}

void CFillBitmapPage::TakeImageFile(const std::string& path) {
    CFillDlg& dlg = *m_pFillDlg;
    CDocumentHost* doc = dlg.Document();
    // Relative to the document's folder, so that the two move together.
    dlg.m_strBitmapFile = (doc ? *doc : GetDocumentHost()).MakeRelativePath(path);
    const int loaded = dlg.m_Sample.SetImageFile(dlg.m_strBitmapFile, doc);
    // On success the new picture drops the old one's transform. On failure m_fBitmap is left
    // alone, but the file name is cleared, so the page shows that no image is set.
    if (loaded) {
        // A new picture starts unturned and unscaled.
        const float identity[6] = {1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f};
        std::copy(std::begin(identity), std::end(identity), dlg.m_fBitmap);
    } else {
        dlg.m_strBitmapFile.clear();
    }
    WriteEdit(IDC_BITMAP_FILE, dlg.m_strBitmapFile);
    ShowSize();
    dlg.RefreshSample();
}

bool CFillBitmapPage::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) {
    const int id = platform::LOWORD(wParam);
    const unsigned code = platform::HIWORD(wParam);
    if (id == IDC_BITMAP_BROWSE && code == platform::BN_CLICKED) {
        ChooseImage();
        return true;
    }
    if (id == IDC_FILL_TRANSPARENCY && code == platform::EN_CHANGE) {
        if (m_bWriting)
            return true;
        const int v = LeadingNumber(GetDlgItemText(id));
        // A text out of range is corrected, the spin holds the number to its own range, and the
        // fill gets a clamped copy. Typing 250 leaves "100" in the edit and 100 in
        // m_nTransparency.
        if (v > 100)
            WriteEdit(id, "100");
        else if (v < 0)
            WriteEdit(id, "0");
        MoveSpin(v);
        m_sliderTransparency.SetPos(v);
        m_pFillDlg->m_nTransparency = std::clamp(v, 0, 100);
        m_pFillDlg->RefreshSample();
        return true;
    }
    return TStackedPage::OnCommand(wParam, lParam);
}

// ---- the swatches

platform::RECT CSamplesBtn::CellRect(int index, int width, int height) {
    // Cells take four fifths of the space inside a 5 pixel margin, and the rest is shared as gaps,
    // half of one before the first cell. If kColumns were 10 and the width 210, w would be 16 and
    // gapX 4, so column 0 would start at 5 + 2 = 7 and column 1 at 16 + 5 + 6 = 27.
    const int w = static_cast<int>((width - 10) * 0.8 / kColumns), h = static_cast<int>((height - 10) * 0.8 / kRows);
    const float gapX = static_cast<float>(width - (w * kColumns + 10)) / kColumns;
    const float gapY = static_cast<float>(height - (h * kRows + 10)) / kRows;
    // The index runs along a row first. DrawSamples and the click test both take their cells from
    // this method, so what is drawn and what can be hit stay in step.
    const int row = index / kColumns, column = index - row * kColumns;
    const int x = w * column + 5 + static_cast<int>(gapX * 0.5f + static_cast<float>(column) * gapX);
    const int y = h * row + 5 + static_cast<int>(gapY * 0.5f + static_cast<float>(row) * gapY);
    return platform::RECT{x, y, x + w, y + h};
}

void CSamplesBtn::DrawPreview(ui::CDC& dc, const platform::RECT& rect) {
    // The four numbers are kept in the order top, left, bottom, right, and are taken once, while
    // the last one is still 0.
    if (m_ItemRect[3] == 0) {
        m_ItemRect[0] = rect.top, m_ItemRect[1] = rect.left;
        m_ItemRect[2] = rect.bottom, m_ItemRect[3] = rect.right;
    }
    ui::CDC(&m_Surface).FillSolidRect(0, 0, m_Surface.GetWidth(), m_Surface.GetHeight(), Background());
    dc.DrawSurface(m_Surface, rect.left, rect.top);
    if (m_pFillDlg)
        m_pFillDlg->DrawSamples(m_Surface);
    dc.DrawSurface(m_Surface, rect.left, rect.top);
}

platform::LRESULT CSamplesBtn::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
    switch (message) {
    // Returning 1 for the erase message keeps the background from being cleared before each paint;
    // DrawPreview fills its whole surface anyway, and an extra clear would flicker.
    case platform::WM_ERASEBKGND:
    case platform::WM_LBUTTONUP: return 1;
    case platform::WM_LBUTTONDBLCLK:
        // Posted, so the swatch is applied after this mouse message has been dealt with. The first
        // click of the pair has already chosen the swatch under the pointer, which SelectSample
        // then uses.
        if (m_pFillDlg && m_pFillDlg->m_hWnd)
            platform::PostMessage(m_pFillDlg->m_hWnd, platform::WM_COMMAND, IDC_SAMPLES_SELECT, 0);
        return 0;
    case platform::WM_LBUTTONDOWN: {
        if (!m_pFillDlg)
            return 0;
        platform::RECT client;
        GetClientRect(&client);
        const int x = platform::GET_X_LPARAM(lParam), y = platform::GET_Y_LPARAM(lParam);
        const int count = std::min(m_pFillDlg->SampleCount(), kColumns * kRows);
        for (int i = 0; i < count; ++i) {
            const platform::RECT r = CellRect(i, client.Width(), client.Height());
            // The area is one pixel larger than the cell on each side, to take in the bevel
            // DrawSamples draws around it. A click in a gap between cells changes nothing.
            if (x >= r.left - 1 && x < r.right + 1 && y >= r.top - 1 && y < r.bottom + 1) {
                m_pFillDlg->m_nSelSample = i;
                Invalidate(false);
                break;
            }
        }
        return 0;
    }
    default: break;
    }
    return ui::CPreviewMovieBtn::WindowProc(message, wParam, lParam);
}

int CFillDlg::SampleCount() const {
    const CZevDoc* doc = m_pHost ? m_pHost->EditedDocument() : nullptr;
    if (!doc)
        return 0;
    // Images have no swatches, so mode 2 counts 0, and the drawing, selecting and clicking code
    // then finds nothing to do.
    return m_nMode == 0 ? doc->GetSolidSampleCount() : m_nMode == 1 ? doc->GetGradientSampleCount() : 0;
}

void CFillDlg::SwatchesReplaced() {
    // An index beyond the end of the new list moves to the first swatch, or to -1 when the list is
    // empty. An index that still fits is kept, though it may now stand for another swatch.
    if (m_nSelSample >= SampleCount())
        m_nSelSample = SampleCount() > 0 ? 0 : -1;
    if (m_btnSamples.m_hWnd)
        m_btnSamples.Invalidate(false);
}

void CFillDlg::DrawSamples(CDibSurface& surface) {
    const int count = std::min(SampleCount(), CSamplesBtn::kColumns * CSamplesBtn::kRows);
    // A count above 0 also proves that the host and its document exist, so they are used further
    // down without another test.
    if (count == 0)
        return;
    // Painting settles the selection: the -1 that SetMode leaves becomes 0 when the grid is next
    // drawn with swatches in it. A selection past the last cell shown is drawn back to that cell.
    if (m_nSelSample < 0)
        m_nSelSample = 0;
    if (m_nSelSample >= count)
        m_nSelSample = count - 1;
    const CZevDoc& doc = *m_pHost->EditedDocument();
    ui::CDC dc(&surface);
    const int W = surface.GetWidth(), H = surface.GetHeight();
    for (int i = 0; i < count; ++i) {
        const platform::RECT r = CSamplesBtn::CellRect(i, W, H);
        const int w = r.Width(), h = r.Height();
        const platform::COLORREF shadow = ui::GetSysColor(ui::COLOR_BTNSHADOW), white = ui::RGB(255, 255, 255);
        // The four lines lie one pixel outside the cell, dark above and to the left and white
        // below and to the right, so the cell looks sunken.
        dc.FillSolidRect(r.left - 1, r.top - 1, w + 1, 1, shadow);
        dc.FillSolidRect(r.left - 1, r.top - 1, 1, h + 1, shadow);
        dc.FillSolidRect(r.left - 1, r.bottom, w + 1, 1, white);
        dc.FillSolidRect(r.right, r.top - 1, 1, h, white);
        if (m_nMode == 0) {
            const CSolidSample* sample = doc.GetSolidSample(i);
            if (!sample)
                continue;
            const platform::COLORREF color = sample->m_Color;
            const int t = sample->m_Transparency;
            if (t <= 0) {
                dc.FillRect(r, color);
                continue;
            }
            // A transparent colour is shown lightened with a grid of the full colour over it,
            // which sets it apart from an opaque pale one. In a cell 30 pixels high the horizontal
            // lines fall at 6 and 18.
            dc.FillRect(r, ui::LightenForTransparency(color, t));
            for (int dy = 6; dy < h; dy += 12)
                dc.FillSolidRect(r.left, r.top + dy, w, 1, color);
            for (int dx = 7; dx < w; dx += 12)
                dc.FillSolidRect(r.left + dx, r.top, 1, h, color);
        } else if (const CGradientSample* sample = doc.GetGradientSample(i); sample && sample->m_Gradient) {
            objectlist::FillWithGradient(surface, r, *sample->m_Gradient);
        }
    }
    const platform::RECT s = CSamplesBtn::CellRect(m_nSelSample, W, H);
    // Two pixels out, so the black frame runs around the bevel and doesn't cover it.
    dc.FrameRect(platform::RECT{s.left - 2, s.top - 2, s.right + 2, s.bottom + 2}, ui::RGB(0, 0, 0));
}

namespace {

// One undo step where the host has the edit commands.
void SwatchesChanged(CEditingHost* host, std::shared_ptr<const CEditCommands::Swatches> before) {
    if (CEditCommands* edits = host ? CEditCommands::Of(*host) : nullptr)
        edits->SwatchesChanged(std::move(before));
}

}  // namespace

void CFillDlg::AddSample() {
    CZevDoc* doc = m_pHost ? m_pHost->EditedDocument() : nullptr;
    if (!doc || m_nMode == 2)
        return;
    // The swatches are recorded before the list changes, as the undo step needs the state without
    // the new one.
    const auto before = CEditCommands::TakeSwatches(*doc);
    if (m_nMode == 0) {
        // Takes in numbers still standing in the edits, so the swatch matches what the page shows.
        // The argument 0 leaves the hex text alone.
        if (m_pColorPage && m_pColorPage->m_hWnd)
            m_pColorPage->UpdateFill(0);
        auto* sample = new CSolidSample;
        sample->m_Color = m_crColor;
        sample->m_Transparency = GetTransparency();
        // The document takes over the new sample; RemoveSample deletes what the document hands
        // back. It goes in at position 0, which is why the selection is set to 0 below.
        doc->AddSolidSample(sample, 0);
    } else {
        auto* sample = new CGradientSample;
        sample->SetGradient(MakeGradient());
        doc->AddGradientSample(sample, 0);
    }
    SwatchesChanged(m_pHost, before);
    doc->SetModifiedFlag(1);
    m_nSelSample = 0;
    if (m_btnSamples.m_hWnd)
        m_btnSamples.Invalidate(false);
}

void CFillDlg::SelectSample() {
    CZevDoc* doc = m_pHost ? m_pHost->EditedDocument() : nullptr;
    if (!doc || m_nSelSample < 0 || m_nSelSample >= SampleCount())
        return;
    if (m_nMode == 0) {
        if (const CSolidSample* sample = doc->GetSolidSample(m_nSelSample); sample && m_pColorPage)
            m_pColorPage->SelectSolidSample(sample->m_Color, sample->m_Transparency);
    } else if (m_nMode == 1) {
        const CGradientSample* sample = doc->GetGradientSample(m_nSelSample);
        if (!sample || !sample->m_Gradient)
            return;
        // The dialog gets its own markers from the swatch, so later edits of the gradient don't
        // change the stored swatch.
        TakeGradient(*sample->m_Gradient);
    }
}

void CFillDlg::TakeGradient(const CGradient& gradient) {
    SetGradient(&gradient);
    if (m_pGradientPage && m_pGradientPage->m_hWnd) {
        // The old index belongs to the list just replaced: with marker 4 selected and a new
        // gradient of two colours it would point past the end. It is reset before LoadMarkerFields
        // looks the marker up.
        m_pGradientPage->m_Slider.m_nSelected = 0;
        m_pGradientPage->m_Slider.m_bLaidOut = 0;
        // Both radio buttons are set, since a message that checks one from code doesn't clear the
        // other.
        platform::SendMessage(platform::GetDlgItem(m_pGradientPage->m_hWnd, IDC_GRADIENT_LINEAR), platform::BM_SETCHECK,
                              m_bRadial ? 0 : 1, 0);
        platform::SendMessage(platform::GetDlgItem(m_pGradientPage->m_hWnd, IDC_GRADIENT_RADIAL), platform::BM_SETCHECK,
                              m_bRadial ? 1 : 0, 0);
        m_pGradientPage->LoadMarkerFields();
        m_pGradientPage->RepaintPreview();
    }
    RefreshSample();
}

// ---- eye dropper and fill transforms

void CFillDlg::StartEyeDropper() {
    if (m_nMode == 2 || !m_pHost)
        return;
    // The sliders go first, because the next pick replaces the colour they were opened with. The
    // tool then stays switched until RestoreStageTool puts back the one noted in the constructor.
    CloseSliders();
    CMainFrameState& state = m_pHost->EditingState();
    state.m_nCurrentTool = m_nMode == 0 ? kToolColorEyeDropper : kToolGradientEyeDropper;
    state.m_nCurrentOverlay = 0;
}

void CFillDlg::TakePick() {
    if (m_nMode == 0) {
        if (m_pColorPage && m_pColorPage->m_hWnd) {
            // The page route stores the colour and also rewrites the edits and the hex text.
            // Setting the members directly, as below, would leave an open page showing the old
            // numbers, and OnOK would read those back.
            m_pColorPage->SelectSolidSample(m_ColorPick.m_Color, m_ColorPick.m_Transparency);
            return;
        }
        m_crColor = m_ColorPick.m_Color;
        SetTransparency(m_ColorPick.m_Transparency);
        RefreshSample();
    } else if (m_nMode == 1 && !m_GradientPick.m_Markers.empty()) {
        // The picker's matrix runs centre x, y, scale x, y, then the turn terms.
        const auto& m = m_GradientPick.m_Matrix;
        // The pick is first turned into a gradient so that TakeGradient handles it like a swatch.
        // Its centre, first in the picker's matrix, ends up in m_fGradient[4] and [5], and the
        // band transparencies become percent there.
        CGradient gradient;
        gradient.m_Linear = m_GradientPick.m_Radial ? 0 : 1;
        gradient.m_CenterX = m[0], gradient.m_CenterY = m[1];
        gradient.m_ScaleX = m[2], gradient.m_ScaleY = m[3];
        gradient.m_RotateSkew0 = m[4], gradient.m_RotateSkew1 = m[5];
        for (const CFillDialogMarker& marker : m_GradientPick.m_Markers) {
            auto band = std::make_unique<CGradientBand>();
            band->m_Position = marker.m_Position;
            band->m_Color = marker.m_Color;
            band->m_Transparency = marker.m_Transparency;
            gradient.AddBand(std::move(band));
        }
        TakeGradient(gradient);
    }
}

void CFillDlg::RotateFill(int degrees) {
    // The sign is turned because the formulas below rotate the other way for a positive angle. For
    // 90 degrees cs is about 0 and sn about -1.
    const double theta = -degrees * 3.1415926535 / 180.0;
    const float cs = static_cast<float>(std::cos(theta)), sn = static_cast<float>(std::sin(theta));
    auto turn = [cs, sn](float* t) {
        // The old numbers are copied first, as each new one needs two of them. t[0] and t[3] make
        // up x, t[2] and t[1] make up y. An unturned 1, 1, 0, 0 turned by 90 degrees becomes about
        // 0, 0, 1, -1.
        const float a = t[0], b = t[1], c = t[2], d = t[3];
        t[0] = a * cs + c * sn;
        t[1] = b * cs - d * sn;
        t[2] = c * cs - a * sn;
        t[3] = d * cs + b * sn;
    };
    if (m_nMode == 1) {
        // A gradient turns about its own centre, so its offset in [4] and [5] stays as it is.
        turn(m_fGradient);
    } else if (m_nMode == 2) {
        // About the middle of the first selected shape.
        CZevDoc* doc = m_pHost ? m_pHost->EditedDocument() : nullptr;
        CVKeyFrame* frame = doc ? doc->GetKeyFrame(m_pHost->EditingState().m_CurrentFrame) : nullptr;
        ShapeByFrame* shape = nullptr;
        for (int i = 0; frame && !shape && i < frame->GetShapeCount(); ++i)
            if (ShapeByFrame* s = frame->GetShapeAt(i); s && s->IsSelected())
                shape = s;
        // Without a selected shape there is no point to turn the image about, so its transform
        // stays unchanged.
        if (!shape)
            return;
        float left = 0, top = 0, right = 0, bottom = 0;
        shape->GetBounds(left, top, right, bottom, CPoint{0, 0}, 1.0f);
        const float cx = left + (right - left) * 0.5f, cy = top + (bottom - top) * 0.5f;
        // The offset is taken relative to the shape's middle, turned, and moved back. With the
        // middle at (100, 100) and an offset of (100, 50), 90 degrees gives tx 0 and ty -50, and
        // so the new offset (150, 100).
        const float tx = m_fBitmap[4] - cx, ty = m_fBitmap[5] - cy;
        m_fBitmap[4] = tx * cs + ty * sn + cx;
        m_fBitmap[5] = ty * cs - tx * sn + cy;
        turn(m_fBitmap);
    }
    RefreshSample();
}

void CFillDlg::ScaleFill(float sx, float sy) {
    float* t = m_nMode == 1 ? m_fGradient : m_nMode == 2 ? m_fBitmap : nullptr;
    if (!t)
        return;
    // Scaling works along the stage's axes, after any turn: [0] and [3] both feed x and take sx,
    // [1] and [2] feed y and take sy. The offset in [4] and [5] is not scaled, so the fill stays
    // where it is.
    t[0] *= sx, t[1] *= sy, t[2] *= sy, t[3] *= sx;
    RefreshSample();
}

void CFillDlg::ShiftFill(float dx, float dy) {
    float* t = m_nMode == 1 ? m_fGradient : m_nMode == 2 ? m_fBitmap : nullptr;
    if (!t)
        return;
    t[4] += dx, t[5] += dy;
    RefreshSample();
}

bool CFillDlg::TransformButtonsOffered(platform::UINT pageId) const {
    // The solid page has nothing to turn, scale or shift. The host is tested here too, since its
    // state is read in the next step.
    if (pageId == IDD_FILL_COLOR_PAGE || !m_pHost || m_bGradientOnly)
        return false;
    const int style = m_pHost->EditingState().m_SkillLevel;
    return style == 33096 || style == 773 || IsHtml5Style(style);
}

void CFillDlg::RunTransformCommand(int id) {
    if (m_nMode == 0)
        return;
    CloseSliders();
    if (id == IDC_FILL_ROTATE) {
        CRotateFillDlg dialog(this);
        // A text that doesn't start with a number gives 0, which turns nothing.
        if (dialog.DoModal() == platform::IDOK)
            RotateFill(std::atoi(dialog.m_Angle.c_str()));
    } else if (id == IDC_FILL_SCALE) {
        CScaleFillDlg dialog(this);
        // The dialog's numbers are percents: 150 becomes the factor 1.5 and 100 leaves the fill
        // unchanged.
        if (dialog.DoModal() == platform::IDOK)
            ScaleFill(static_cast<float>(dialog.m_nScaleX) * 0.01f, static_cast<float>(dialog.m_nScaleY) * 0.01f);
    } else {
        CTranslateFillDlg dialog(platform::LoadString(m_nMode == 1 ? IDS_SHIFT_GRADIENT_RANGE : IDS_SHIFT_PIXELS), this);
        if (dialog.DoModal() == platform::IDOK)
            ShiftFill(dialog.m_fHorizontal, dialog.m_fVertical);
    }
}

void CFillDlg::RemoveSample() {
    CZevDoc* doc = m_pHost ? m_pHost->EditedDocument() : nullptr;
    if (!doc || m_nSelSample < 0 || m_nSelSample >= SampleCount() || m_nMode == 2)
        return;
    // Taken while the list is still whole, so that undo can bring the removed swatch back.
    const auto before = CEditCommands::TakeSwatches(*doc);
    if (m_nMode == 0)
        delete doc->RemoveSolidSample(m_nSelSample);
    else if (m_nMode == 1)
        delete doc->RemoveGradientSample(m_nSelSample);
    else
        return;
    m_nSelSample = SampleCount() > 0 ? 0 : -1;
    SwatchesChanged(m_pHost, before);
    // The swatches are saved with the document: closing must offer to keep them.
    doc->SetModifiedFlag(1);
    if (m_btnSamples.m_hWnd)
        m_btnSamples.Invalidate(false);
}

void CFillDlg::ShowSamples(bool show) {
    platform::HWND button = platform::GetDlgItem(m_hWnd, IDC_SAMPLES_TOGGLE);
    platform::HWND area = platform::GetDlgItem(m_hWnd, IDC_SAMPLES_AREA);
    // Asking for the state already shown does nothing, so the remembered size isn't measured again
    // and no control is switched twice. Both controls are needed for the measuring below.
    if ((show ? 1 : 0) == m_bSamplesExpanded || !button || !area)
        return;
    platform::RECT upper, self;
    platform::GetWindowRect(area, &upper);
    platform::GetWindowRect(m_hWnd, &self);
    // What lies below the upper part works only while it shows.
    for (platform::HWND child : platform::GetChildren(m_hWnd)) {
        platform::RECT r;
        platform::GetWindowRect(child, &r);
        // A child with no overlap with the upper area belongs to the lower part and is enabled or
        // disabled with it, which keeps the tab key away from controls that are cut off. Children
        // that touch the area are left alone.
        if (r.right <= upper.left || r.left >= upper.right || r.bottom <= upper.top || r.top >= upper.bottom)
            platform::EnableWindow(child, show);
    }
    if (show) {
        // Grown downwards, the window keeps its lower buttons on the screen.
        const platform::RECT work = platform::GetWorkArea();
        // With a work area from 0 to 1000, a full height of 600 and the window at 700, the top
        // moves to 400 and the bottom edge meets 1000. The outer max wins for a window taller than
        // the screen, so its caption stays reachable.
        const int top = std::max(static_cast<int>(work.top),
                                 std::min(static_cast<int>(self.top), static_cast<int>(work.bottom) - m_FullSize.cy));
        platform::SetWindowPos(m_hWnd, nullptr, self.left, top, m_FullSize.cx, m_FullSize.cy, platform::SWP_NOZORDER);
        if (m_bSamplesAvailable)
            platform::SetWindowText(button, platform::LoadString(IDS_SAMPLES_LESS));
        else
            platform::EnableWindow(button, false);
    } else {
        // The full size is taken on the first collapse, while the window still has its template
        // size; OnInitDialog makes that call. Expanding depends on it, so collapsing has to come
        // first.
        if (m_FullSize.cx == 0) {
            m_FullSize = {self.right - self.left, self.bottom - self.top};
            platform::ShowWindow(area, platform::SW_HIDE);
        }
        platform::SetWindowPos(m_hWnd, nullptr, 0, 0, upper.right - self.left, upper.bottom - self.top,
                               platform::SWP_NOMOVE | platform::SWP_NOZORDER);
        platform::SetWindowText(button, platform::LoadString(IDS_SAMPLES_MORE));
    }
    m_bSamplesExpanded = show ? 1 : 0;
}

bool CFillDlg::SetSamplesExpanded(bool expanded) {
    if ((expanded ? 1 : 0) == m_bSamplesExpanded)
        return true;
    if (!CanToggleSamples(m_bSamplesExpanded != 0))
        return false;
    ShowSamples(expanded);
    // Collapsing may have disabled the control that had the focus, so the focus goes to the next
    // control that can take it.
    if (platform::HWND next = platform::GetNextDlgTabItem(m_hWnd, platform::GetDlgItem(m_hWnd, IDC_SAMPLES_TOGGLE), false))
        platform::SetFocus(next);
    OnSamplesToggled(m_bSamplesExpanded != 0);
    // ShowSamples can return without a change when the template lacks the button or the area, so
    // the result is checked instead of assumed.
    return (expanded ? 1 : 0) == m_bSamplesExpanded;
}

// ---- the dialog

CFillDlg::CFillDlg(platform::UINT templateId, platform::COLORREF color, int transparency, CEditingHost* host,
                   ui::CWnd* mainWnd)
    : TStackedDialog(IDC_FILL_PLACEHOLDER, templateId, mainWnd),
      m_nSlidersTemplate(IDD_COLOR_ADJUST),
      m_pHost(host),
      m_pMainWnd(mainWnd),
      m_nGivenTransparency(transparency),
      m_nTransparency(TransparencyToPercent(transparency)),
      m_crColor(color),
      m_nRed(ui::GetRValue(color)),
      m_nGreen(ui::GetGValue(color)),
      m_nBlue(ui::GetBValue(color)) {
    if (host)
        m_nSavedTool = host->EditingState().m_nCurrentTool;
}

CFillDlg::~CFillDlg() {
    if (m_pSliders) {
        // The panel may still exist when the dialog goes, and it frees itself. Clearing its
        // pointer keeps it from calling a dialog that is gone.
        m_pSliders->m_pFillDlg = nullptr;
        m_pSliders = nullptr;
    }
}

TStackedPage* CFillDlg::CreatePage(platform::UINT pageId) {
    if (pageId == IDD_FILL_COLOR_PAGE) {
        m_pColorPage = new CFillColorPage(this);
        // Set straight after construction, because the page's OnInitDialog uses it without a test.
        // The dialog keeps its own pointer to the page to reach it later.
        m_pColorPage->m_pFillDlg = this;
        return m_pColorPage;
    }
    if (pageId == IDD_FILL_BITMAP_PAGE) {
        m_pBitmapPage = new CFillBitmapPage(this);
        m_pBitmapPage->m_pFillDlg = this;
        return m_pBitmapPage;
    }
    if (pageId == IDD_GRADIENT_PAGE) {
        m_pGradientPage = new CGradientPage(this);
        m_pGradientPage->m_pFillDlg = this;
        return m_pGradientPage;
    }
    return nullptr;
}

void CFillDlg::SetGradient(const CGradient* gradient) {
    // A null gradient leaves the mode and the markers as they are, so a caller may pass what it
    // has without a test.
    if (!gradient)
        return;
    m_nMode = 1;
    m_bRadial = gradient->m_Linear ? 0 : 1;
    // This order is shared with MakeGradient, which reads the six numbers back, and with the
    // rotate, scale and shift methods. A change to it must be made in all of them.
    const float geometry[6] = {gradient->m_ScaleX, gradient->m_ScaleY, gradient->m_RotateSkew0,
                               gradient->m_RotateSkew1, gradient->m_CenterX, gradient->m_CenterY};
    std::copy(std::begin(geometry), std::end(geometry), m_fGradient);
    m_Markers.RemoveAll();
    for (int i = 0; i < gradient->GetBandCount(); ++i) {
        const CGradientBand* band = gradient->GetBand(i);
        auto marker = std::make_unique<objectlist::CMarker>();
        marker->m_crColor = band->m_Color;
        marker->m_fPos = band->m_Position;
        // Markers hold percent and bands 0..255, so a band with 128 gives a marker with 50.
        marker->m_nTransparency = TransparencyToPercent(band->m_Transparency);
        m_Markers.AddMarker(std::move(marker));
    }
}

void CFillDlg::SetBitmap(const std::string& file, const float transform[6]) {
    m_nMode = 2;
    m_bHasBitmap = 1;
    m_strBitmapFile = file;
    std::copy(transform, transform + 6, m_fBitmap);
}

CDocumentHost* CFillDlg::Document() const { return m_pHost ? m_pHost->EditedDocument() : nullptr; }

std::unique_ptr<CGradient> CFillDlg::MakeGradient() const {
    auto gradient = std::make_unique<CGradient>();
    gradient->m_Linear = m_bRadial ? 0 : 1;
    // The reverse of SetGradient: each marker makes its own band, and the caller owns the finished
    // gradient, which shares nothing with the dialog's list.
    for (int i = 0; i < m_Markers.GetMarkerCount(); ++i)
        gradient->AddBand(m_Markers.GetMarker(i)->CreateGradientBand());
    gradient->m_ScaleX = m_fGradient[0];
    gradient->m_ScaleY = m_fGradient[1];
    gradient->m_RotateSkew0 = m_fGradient[2];
    gradient->m_RotateSkew1 = m_fGradient[3];
    gradient->m_CenterX = m_fGradient[4];
    gradient->m_CenterY = m_fGradient[5];
    return gradient;
}

void CFillDlg::SetMode(int mode) {
    // The sliders belong to the page that opened them, so they are closed before that page is
    // left.
    CloseSliders();
    m_nMode = mode;
    SetPage(mode == 1 ? IDD_GRADIENT_PAGE : mode == 2 ? IDD_FILL_BITMAP_PAGE : IDD_FILL_COLOR_PAGE);
    // Both this page and the image page work on one m_nTransparency, so the page now shown has to
    // take over what the other one set. The gradient page needs no such step, as its markers carry
    // their own.
    if (mode == 0 && m_pColorPage && m_pColorPage->m_hWnd)
        m_pColorPage->SyncTransparency();
    if (mode == 2) {
        if (m_pBitmapPage && m_pBitmapPage->m_hWnd)
            m_pBitmapPage->SyncTransparency();
        // The picture is loaded when the image page is first needed and kept from then on. A file
        // name already known is enough; without one the sample stays empty.
        if (!m_Sample.HasPicture() && !m_strBitmapFile.empty())
            m_Sample.SetImageFile(m_strBitmapFile, Document());
    }
    // An image has no colour to pick from the stage.
    if (platform::HWND dropper = platform::GetDlgItem(m_hWnd, IDC_FILL_EYEDROPPER)) {
        platform::ShowWindow(dropper, mode == 2 ? platform::SW_HIDE : platform::SW_SHOW);
        platform::EnableWindow(dropper, mode != 2);
    }
    const int radios[3] = {IDC_FILL_SOLID, IDC_FILL_GRADIENT, IDC_FILL_IMAGE};
    for (int i = 0; i < 3; ++i)
        if (platform::HWND radio = platform::GetDlgItem(m_hWnd, radios[i]))
            platform::SendMessage(radio, platform::BM_SETCHECK, i == mode ? 1 : 0, 0);
    RefreshSample();
    // The grid shows the swatches of the new mode.
    m_nSelSample = -1;
    if (m_btnSamples.m_hWnd)
        m_btnSamples.Invalidate(false);
}

void CFillDlg::OnPageChanged(platform::UINT pageId, bool shown) {
    if (!shown)
        return;
    // The three buttons stand on the dialog and serve two pages, so they are decided anew for each
    // page shown. Notices of a page being hidden are skipped, as the page that follows decides.
    const bool offered = TransformButtonsOffered(pageId);
    for (int id : {IDC_FILL_ROTATE, IDC_FILL_SCALE, IDC_FILL_SHIFT})
        if (platform::HWND button = platform::GetDlgItem(m_hWnd, id)) {
            platform::ShowWindow(button, offered ? platform::SW_SHOW : platform::SW_HIDE);
            platform::EnableWindow(button, offered);
        }
}

bool CFillDlg::OnInitDialog() {
    TStackedDialog::OnInitDialog();
    m_btnSamples.m_pFillDlg = this;
    if (platform::GetDlgItem(m_hWnd, IDC_SAMPLES_GRID))
        m_btnSamples.SubclassDlgItem(IDC_SAMPLES_GRID, this);
    // Comes before the pages are shown, because this call measures the full size that expanding
    // returns to.
    ShowSamples(false);
    for (auto [id, glyph] : {std::pair{IDC_FILL_COLLAPSE, ui::Glyph::Collapse}, {IDC_FILL_ROTATE, ui::Glyph::Rotate},
                             {IDC_FILL_SCALE, ui::Glyph::Scale}, {IDC_FILL_SHIFT, ui::Glyph::Shift}})
        ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, id), glyph);
    m_Sample.SubclassDlgItem(IDC_FILL_SAMPLE, this);
    m_Sample.m_pFillDlg = this;
    m_Sample.SetColor(m_crColor, GetTransparency());
    if (m_bHasBitmap)
        m_Sample.SetImageFile(m_strBitmapFile, Document());
    if (m_bGradientOnly)
        if (const CDocumentHost* doc = Document())
            m_Sample.SetColor(doc->GetBackgroundColor(), 0);
    // Switching to the gradient page shows white to black at first.
    if (m_Markers.GetMarkerCount() == 0)
        for (auto [pos, color] : {std::pair{0.0f, ui::RGB(255, 255, 255)}, std::pair{1.0f, ui::RGB(0, 0, 0)}}) {
            auto marker = std::make_unique<objectlist::CMarker>();
            marker->m_fPos = pos;
            marker->m_crColor = color;
            m_Markers.AddMarker(std::move(marker));
        }
    AddPage(IDD_FILL_COLOR_PAGE);
    AddPage(IDD_FILL_BITMAP_PAGE);
    AddPage(IDD_GRADIENT_PAGE);
    SetMode(m_nMode);
    AddButtonTips();
    MoveToRememberedPlace();
    if (!m_strCaption.empty())
        SetWindowText(m_strCaption);
    if (m_bHidePreview)
        if (platform::HWND preview = platform::GetDlgItem(m_hWnd, IDC_FILL_PREVIEW)) {
            platform::ShowWindow(preview, platform::SW_HIDE);
            platform::EnableWindow(preview, false);
        }
    // Set last, so that the moves made while the window is being set up, the one to the remembered
    // place among them, are not recorded as the user's own.
    m_bInitialised = 1;
    return true;
}

void CFillDlg::AddButtonTips() {
    AddControlTips(*this, m_ToolTip,
                   {{IDC_FILL_COLLAPSE, IDS_COLLAPSE_TIP},
                    {IDC_FILL_ROTATE, IDS_ROTATE_FILL_TIP},
                    {IDC_FILL_SCALE, IDS_SCALE_FILL_TIP},
                    {IDC_FILL_SHIFT, IDS_SHIFT_FILL_TIP},
                    {IDC_SAMPLES_ADD, IDS_ADD_SAMPLE_TIP},
                    {IDC_SAMPLES_REMOVE, IDS_REMOVE_SAMPLE_TIP},
                    {IDC_SAMPLES_SELECT, IDS_SELECT_SAMPLE_TIP},
                    {IDC_SAMPLES_TOGGLE, IDS_SAMPLES_TIP},
                    {IDC_FILL_EYEDROPPER, IDS_EYEDROPPER_TIP}});
}

bool CFillDlg::PreTranslateMessage(platform::MSG* msg) {
    m_ToolTip.RelayEvent(msg);
    return TStackedDialog::PreTranslateMessage(msg);
}

void CFillDlg::RefreshSample() {
    // The common end of a change to the fill. It also runs before the sample has its window, so
    // the colour is stored in any case and the repaint depends on m_hWnd.
    m_Sample.SetColor(m_crColor, GetTransparency());
    if (m_Sample.m_hWnd)
        m_Sample.Invalidate(false);
}

void CFillDlg::RepaintStage() {
    if (m_pHost)
        m_pHost->StageChanged();
}

void CFillDlg::RestoreStageTool() {
    if (!m_pHost)
        return;
    int& tool = m_pHost->EditingState().m_nCurrentTool;
    // Puts the old tool back if an eye dropper is still active. If the user has meanwhile chosen
    // another tool, that choice stays.
    if (tool == kToolColorEyeDropper || tool == kToolGradientEyeDropper)
        tool = m_nSavedTool;
}

void CFillDlg::CloseSliders() {
    if (!m_bSlidersOpen)
        return;
    // The flag and the pointer are cleared before the window is destroyed, so a ColorAdjustGone
    // call arriving during the destruction finds no match, and a second CloseSliders returns at
    // once.
    m_bSlidersOpen = 0;
    if (ui::CColorAdjust* sliders = m_pSliders) {
        m_pSliders = nullptr;
        sliders->DestroyWindow();
    }
}

void CFillDlg::ColorAdjustGone(ui::CColorAdjust* dialog) {
    // Compares the pointer, so a late notice from an earlier panel doesn't mark a newer one as
    // closed.
    if (m_pSliders == dialog) {
        m_pSliders = nullptr;
        m_bSlidersOpen = 0;
    }
}

void CFillDlg::Finish(int result) {
    // A modal dialog ends with the result. Otherwise the main window is asked by a posted message
    // to close this one, and without a main window the dialog destroys itself, which can delete
    // the object. Callers must not touch members after this.
    if (m_bModal)
        EndDialog(result);
    else if (m_pMainWnd && m_pMainWnd->m_hWnd)
        platform::PostMessage(m_pMainWnd->m_hWnd, platform::WM_COMMAND, kCmdCloseColorDialog, 0);
    else
        DestroyWindow();
}

void CFillDlg::OnOK() {
    // The page's edits may hold what the user typed last.
    if (m_nMode == 0 && m_pColorPage && m_pColorPage->m_hWnd)
        m_pColorPage->UpdateFill(0);
    // The tool and the sliders are put right before Apply, so the stage no longer has an eye
    // dropper when the fill goes in. Finish stays last because the object may be gone after it.
    RestoreStageTool();
    CloseSliders();
    Apply();
    RepaintStage();
    Finish(platform::IDOK);
}

void CancelColorWindowFrom(platform::HWND page) {
    platform::HWND top = page;
    // Climbs as long as the window is a child, since a page may be nested. The style test stops at
    // the dialog itself; GetParent of a top-level window would return its owner, which must not be
    // cancelled.
    while (top && (platform::GetStyle(top) & platform::WS_CHILD) && platform::GetParent(top))
        top = platform::GetParent(top);
    // Posted: the window and this page go once the key is handled.
    if (top && top != page)
        platform::PostMessage(top, platform::WM_COMMAND, platform::MAKEWPARAM(platform::IDCANCEL, platform::BN_CLICKED), 0);
}

void CFillDlg::CancelFill() {
    RestoreStageTool();
    CloseSliders();
    // A preview has already changed the document, so it is undone before the stage is repainted.
    // Clearing the flag keeps a second cancel from reverting again.
    if (m_bPreviewed) {
        RevertPreview();
        m_bPreviewed = 0;
    }
    RepaintStage();
    Finish(platform::IDCANCEL);
}

void CFillDlg::CloseFill() {
    RestoreStageTool();
    CloseSliders();
    // Closing by the caption reverts in the same way as CancelFill, but repaints the stage just
    // when there was a preview to take back.
    if (m_bPreviewed) {
        RevertPreview();
        m_bPreviewed = 0;
        RepaintStage();
    }
    Finish(platform::IDCANCEL);
}

bool CFillDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) {
    // The cases look at the control's id and not at the notice code, which lets posted messages
    // with a bare id, such as the one from the swatch grid, work like a click.
    switch (platform::LOWORD(wParam)) {
    case IDC_FILL_SOLID:
        SetMode(0);
        return true;
    case IDC_FILL_GRADIENT:
        SetMode(1);
        return true;
    case IDC_FILL_IMAGE:
        SetMode(2);
        return true;
    case IDC_SAMPLES_TOGGLE:
        SetSamplesExpanded(!m_bSamplesExpanded);
        if (m_bSamplesExpanded) {
            m_nSelSample = -1;
            if (m_btnSamples.m_hWnd)
                m_btnSamples.Invalidate(false);
        }
        return true;
    case IDC_SAMPLES_ADD:
        AddSample();
        return true;
    case IDC_SAMPLES_SELECT:
        SelectSample();
        return true;
    case IDC_SAMPLES_REMOVE:
        RemoveSample();
        return true;
    case IDC_FILL_PREVIEW:
        // Takes in what the edits hold, as OnOK does, so the preview shows the numbers on the
        // page.
        if (m_nMode == 0 && m_pColorPage && m_pColorPage->m_hWnd)
            m_pColorPage->UpdateFill(0);
        CloseSliders();
        Preview();
        RepaintStage();
        return true;
    case IDC_FILL_CANCEL:
        CancelFill();
        return true;
    case IDC_FILL_COLLAPSE:
        if (m_pOnCollapse)
            m_pOnCollapse(m_pGoneOwner, this);
        return true;
    case IDC_FILL_EYEDROPPER:
        StartEyeDropper();
        return true;
    case IDC_FILL_ROTATE:
    case IDC_FILL_SCALE:
    case IDC_FILL_SHIFT:
        RunTransformCommand(platform::LOWORD(wParam));
        return true;
    case ID_CLOSE_COLOR_ADJUST:
        CloseSliders();
        return true;
    default: break;
    }
    return TStackedDialog::OnCommand(wParam, lParam);
}

namespace {
// Where the fill windows of this run open: the last one's place.
std::optional<platform::POINT> g_FillPlace;
}  // namespace

platform::LRESULT CFillDlg::WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) {
    if (message == platform::WM_CLOSE) {
        // The message must not reach the base class after this, since CloseFill may have destroyed
        // the window and the object with it.
        CloseFill();
        return 0;
    }
    const platform::LRESULT result = TStackedDialog::WindowProc(message, wParam, lParam);
    // The client area's place, less the caption's height.
    if (message == platform::WM_MOVE && m_bInitialised && m_hWnd) {
        const platform::POINT client = platform::ClientToScreen(m_hWnd, platform::POINT{0, 0});
        g_FillPlace = platform::POINT{client.x, client.y - 24};
    }
    return result;
}

void CFillDlg::MoveToRememberedPlace() {
    if (g_FillPlace)
        platform::SetWindowPos(m_hWnd, nullptr, g_FillPlace->x, g_FillPlace->y, 0, 0,
                               platform::SWP_NOSIZE | platform::SWP_NOZORDER);
}

void CFillDlg::PostNcDestroy() {
    TStackedDialog::PostNcDestroy();
    // A modal dialog belongs to the code that ran it, which still reads its members afterwards, so
    // it is not deleted here.
    if (m_bModal || !m_bAutoDelete)
        return;
    // The owner is told while the object still exists, so it can drop its pointer. After the
    // delete below no member may be used.
    if (m_pOnGone)
        m_pOnGone(m_pGoneOwner, this);
    delete this;
}

}  // namespace editing
