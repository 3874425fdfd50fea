/*
 * Lets the user edit a text together with its face, style, script, size and spacing, and copies
 * the result into the request after OK. RunTextFontDialog picks one of two dialogs, which share
 * CTextFontFields for the boxes and write into the caller's LOGFONT. Opening fills the faces,
 * selects one, then derives styles and scripts from it; a new face repeats that order, since both
 * depend on the selected entry. Changes end in Refresh, which reads the controls back and rebuilds
 * the preview font. Cloned face entries must outlive the face box that points to them.
 */
#include "editing/dialogs/AddTextDlg.h"

#include <algorithm>
#include <type_traits>

#include "addtext.h"
#include "editing/tools/ToolFrame.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/font/GlyphBuilder.h"
#include "platform/Ascii.h"
#include "platform/Messages.h"
#include "platform/fonts/GlyphOutline.h"
#include "platform/ui/Controls.h"
#include "ui/UiHost.h"

using namespace platform;

namespace editing {

namespace {

// Smaller sizes are raised to this, both when the dialog is built and when the size is read back.
constexpr int kMinimumSize = 6;
constexpr int kSizeChars = 3;
// A LOGFONT face name has room for 32 characters including the terminator, so longer names are cut
// to 31.
constexpr int kFaceChars = 31;
// Holds for both signs. The message in ExchangeFontFields spells the number out, so change the two
// together.
constexpr int kMaxSpacing = 50;
// Used when text is put into the edit control; kTextChecked is the wider bound used when the text
// page is read back.
constexpr int kTextLimit = 10000;
constexpr int kTextChecked = 40000;
// These three are character set numbers, compared with what the font entries and the keyboard
// report.
constexpr int kJapanese = 128;
constexpr int kOem = 255;
constexpr int kOther = 1;
constexpr std::uintptr_t kFocusTimer = 1221;
constexpr unsigned kFocusDelay = 200;
constexpr unsigned kSystemModal = 0x1000;

LRESULT Send(HWND dialog, int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    return SendMessage(GetDlgItem(dialog, id), message, wParam, lParam);
}

// Reads the leading digits and stops at the first other character: "12pt" gives 12. An empty text,
// "-8" and "4" all give the minimum of 6.
int SizeOf(const std::string& text)
{
    int size = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            break;
        size = size * 10 + (c - '0');
    }
    return std::max(size, kMinimumSize);
}

// Packs a style into one number: the weight, plus the kItalicStyle bit for italic. Masking that
// bit off gives the weight back, so weights must not use it.
std::uint32_t CodeOf(int weight, bool italic) { return static_cast<std::uint32_t>(weight) | (italic ? kItalicStyle : 0); }

// The first item starting with `prefix`, any case; -1 for none.
int FindPrefix(HWND combo, const std::string& prefix)
{
    // Without this test an empty prefix would match the first item, as every string starts with
    // the empty one.
    if (prefix.empty())
        return -1;
    const std::string wanted = AsciiLower(prefix);
    const std::vector<std::string> items = GetListItems(combo);
    // The first hit wins. In a box filled by AddSorted "Arial" comes before "Arial Black", so the
    // full name is found first; if Arial is missing, "Arial Black" is taken.
    for (std::size_t i = 0; i < items.size(); ++i)
        if (AsciiLower(items[i]).starts_with(wanted))
            return static_cast<int>(i);
    return -1;
}

// Adds the items as a sorted box shows them: by name, any case.
template <typename T>
void AddSorted(HWND combo, std::vector<std::pair<std::string, T>> items)
{
    // Names that differ only in case keep the order they came in.
    std::stable_sort(items.begin(), items.end(),
                     [](const auto& a, const auto& b) { return AsciiLower(a.first) < AsciiLower(b.first); });
    for (const auto& [label, data] : items) {
        // The index the box returns is used rather than a counter, so the data stays with its
        // label wherever the box puts it.
        const auto index = SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(label.c_str()));
        LPARAM value = 0;
        // Item data is a single LPARAM: a pointer is stored as its address, a number by value. The
        // box does not own what a pointer refers to, so the object must outlive its use there.
        if constexpr (std::is_pointer_v<T>)
            value = reinterpret_cast<LPARAM>(data);
        else
            value = static_cast<LPARAM>(data);
        SendMessage(combo, CB_SETITEMDATA, static_cast<WPARAM>(index), value);
    }
}

// Disables as well as hides, because a control that is only hidden can still react to its access
// key.
void ShowControl(HWND dialog, int id, bool show)
{
    HWND control = GetDlgItem(dialog, id);
    ShowWindow(control, show ? SW_SHOW : SW_HIDE);
    EnableWindow(control, show);
}

}  // namespace

// Three results: an unknown face leaves the label as it was, a known face without the character
// set empties it, and otherwise it becomes the set's label. Only the first entry with that display
// name is looked at.
void FindFontByFace(const FontNameList& fonts, const std::string& face, int charSet, std::string& label)
{
    for (const auto& entry : fonts) {
        if (entry->GetDisplayName() != face)
            continue;
        const int index = entry->IndexOfCharSet(charSet);
        label.clear();
        if (index >= 0) {
            int number = 0;
            entry->GetCharSetAt(index, number, label);
        }
        return;
    }
}

// Leaves the label alone when no set has the keyboard's number, so callers should clear it first.
void FindFontByName(std::string& label)
{
    const int charSet = GetKeyboardCharSet();
    for (const auto& set : CFontName::CharSets())
        if (set.number == charSet) {
            label = set.label;
            return;
        }
}

// Joins two sources: the styles the system lists for the face, and the four basic ones when the
// matcher returns exactly what was asked. If 700 is asked for and 400 comes back, that style is
// not added.
std::vector<std::uint32_t> CollectFaceStyles(const std::string& face)
{
    std::vector<std::uint32_t> codes;
    // Both sources can name the same style; it is kept once, at its first position, so the listed
    // styles come first.
    auto add = [&codes](std::uint32_t code) {
        if (std::find(codes.begin(), codes.end(), code) == codes.end())
            codes.push_back(code);
    };
    for (const FaceStyle& style : ListFaceStyles(face))
        add(CodeOf(style.weight, style.italic));
    for (const FaceStyle wanted : {FaceStyle{400, false}, FaceStyle{700, false}, FaceStyle{400, true}, FaceStyle{700, true}}) {
        FaceStyle got;
        if (MatchFaceStyle(face, wanted, &got) && got.weight == wanted.weight && got.italic == wanted.italic)
            add(CodeOf(wanted.weight, wanted.italic));
    }
    return codes;
}

// --- the shared fields

CTextFontFields::CTextFontFields(const FontNameList& fonts, const std::string& text, const std::string& face, int size,
                                 int sizeUnit, int letterSpacing, int charSet, platform::LOGFONT& logFont)
    : m_Fonts(fonts), m_InitialFace(face), m_FaceName(logFont.lfFaceName), m_Text(text),
      m_SizeText(std::to_string(std::max(size, kMinimumSize))), m_LetterSpacing(letterSpacing), m_SizeUnit(sizeUnit),
      m_pLogFont(&logFont), m_CharSet(static_cast<std::uint8_t>(charSet))
{
}

// Reads members and the LOGFONT but no controls, so it works after the window has closed. The face
// comes from m_FaceName, which is not cut to 31 characters as lfFaceName is.
void CTextFontFields::GetFontResult(std::string& face, int& weight, int& italic, int& size, int& letterSpacing,
                                    int& charSet) const
{
    face = m_FaceName;
    weight = m_pLogFont->lfWeight;
    italic = m_pLogFont->lfItalic;
    size = SizeOf(m_SizeText);
    letterSpacing = m_LetterSpacing;
    charSet = m_pLogFont->lfCharSet;
}

// Each item's data is the address of its font entry, held by m_Fonts or, for device fonts, by
// m_OwnEntries.
void CTextFontFields::FillFaceBox(bool deviceFonts)
{
    HWND box = GetDlgItem(*m_pOwner, IDC_TEXT_FACE);
    SendMessage(box, CB_RESETCONTENT);
    std::vector<std::pair<std::string, const CFontName*>> items;
    for (const auto& entry : m_Fonts)
        items.emplace_back(entry->GetFaceName(), entry.get());
    if (deviceFonts) {
        // The player's device fonts stand for the faces they resemble.
        static const std::pair<const char*, const char*> kDeviceFonts[] = {
            {"arial", "_sans"}, {"times new roman", "_serif"}, {"courier new", "_typewriter"}};
        // A device font is offered only if the face it resembles is installed, and the first entry
        // of that name is enough.
        for (const auto& [face, device] : kDeviceFonts)
            for (const auto& entry : m_Fonts)
                if (AsciiLower(entry->GetFaceName()) == face) {
                    auto copy = entry->Clone();
                    copy->m_DisplayName = device;
                    copy->m_OwnedByDialog = 1;
                    // The address is taken before the owner moves into m_OwnEntries; moving the
                    // owner does not move the entry itself.
                    items.emplace_back(device, copy.get());
                    m_OwnEntries.push_back(std::move(copy));
                    break;
                }
    }
    // The underscore sorts before lower-case letters, so "_sans" ends up above "arial".
    AddSorted(box, std::move(items));
}

// With no match the box keeps its current selection and -1 is returned.
int CTextFontFields::SelectFace(const std::string& prefix)
{
    HWND box = GetDlgItem(*m_pOwner, IDC_TEXT_FACE);
    const int index = FindPrefix(box, prefix);
    if (index >= 0)
        SendMessage(box, CB_SETCURSEL, static_cast<WPARAM>(index));
    return index;
}

// Tries the wanted face as a prefix, then the substitute face by its whole name. On -1 nothing was
// selected, and the dialog has to pick an item itself.
int CTextFontFields::SelectInitialFace()
{
    const int index = SelectFace(m_InitialFace);
    if (index >= 0)
        return index;
    // A face this system lacks shows as the one its text is drawn with.
    const std::string matched = AsciiLower(m_MatchFace ? m_MatchFace(m_InitialFace) : MatchFamily(m_InitialFace));
    HWND box = GetDlgItem(*m_pOwner, IDC_TEXT_FACE);
    const std::vector<std::string> items = GetListItems(box);
    for (std::size_t i = 0; i < items.size() && !matched.empty(); ++i)
        if (AsciiLower(items[i]) == matched) {
            SendMessage(box, CB_SETCURSEL, static_cast<WPARAM>(i));
            return static_cast<int>(i);
        }
    return -1;
}

const CFontName* CTextFontFields::SelectedEntry() const
{
    HWND box = GetDlgItem(*m_pOwner, IDC_TEXT_FACE);
    const auto index = SendMessage(box, CB_GETCURSEL);
    if (index < 0)
        return nullptr;
    const LRESULT data = SendMessage(box, CB_GETITEMDATA, static_cast<WPARAM>(index));
    // The box reports a failed lookup as -1, which must not be turned into a pointer.
    return data == -1 ? nullptr : reinterpret_cast<const CFontName*>(data);
}

// The two names differ for a device font: the face name is the real font to draw with, the display
// name is the one shown, such as "_sans". Without a selection both become "arial".
void CTextFontFields::TakeSelectedFace()
{
    if (const CFontName* entry = SelectedEntry()) {
        m_FaceName = entry->GetFaceName();
        m_DisplayName = entry->GetDisplayName();
    } else {
        m_FaceName = m_DisplayName = "arial";
    }
}

// The scripts are those of the selected face, so the face must be chosen first. With none selected
// the box is left empty.
void CTextFontFields::FillScriptBox()
{
    HWND box = GetDlgItem(*m_pOwner, IDC_TEXT_SCRIPT);
    SendMessage(box, CB_RESETCONTENT);
    const CFontName* entry = SelectedEntry();
    if (!entry)
        return;
    const int count = entry->GetCharSetCount();
    std::vector<std::pair<std::string, int>> items;
    for (int i = 0; i < count; ++i) {
        int number = 0;
        std::string label;
        entry->GetCharSetAt(i, number, label);
        // OEM and "Other" only for a face that has nothing else.
        if ((number == kOem || number == kOther) && count > 1)
            continue;
        items.emplace_back(label, number);
    }
    AddSorted(box, std::move(items));
}

// Tries the current script as this face labels it, then the keyboard's script, then the first
// item. ApplyScript then reads the choice back, so m_CharSet and the LOGFONT match the box.
void CTextFontFields::SelectScript()
{
    HWND box = GetDlgItem(*m_pOwner, IDC_TEXT_SCRIPT);
    std::string label;
    FindFontByFace(m_Fonts, m_DisplayName, m_CharSet, label);
    int index = FindPrefix(box, label);
    if (index < 0) {
        // FindFontByName can leave the label unchanged; clearing it keeps the failed label from
        // being searched again.
        label.clear();
        FindFontByName(label);
        index = FindPrefix(box, label);
    }
    if (index < 0)
        index = 0;
    SendMessage(box, CB_SETCURSEL, static_cast<WPARAM>(index));
    m_ScriptIndex = index;
    ApplyScript();
}

void CTextFontFields::ApplyScript()
{
    HWND box = GetDlgItem(*m_pOwner, IDC_TEXT_SCRIPT);
    const auto index = SendMessage(box, CB_GETCURSEL);
    // An empty box has no selection, and the previous character set is then kept.
    if (index < 0)
        return;
    m_CharSet = static_cast<std::uint8_t>(SendMessage(box, CB_GETITEMDATA, static_cast<WPARAM>(index)));
    m_pLogFont->lfCharSet = m_CharSet;
}

void CTextFontFields::OnScriptChosen()
{
    m_ScriptIndex = std::max(0, static_cast<int>(SendMessage(GetDlgItem(*m_pOwner, IDC_TEXT_SCRIPT), CB_GETCURSEL)));
    ApplyScript();
    Refresh();
}

// Refills the box before selecting in it, and refreshes last so that the preview uses the new
// script.
void CTextFontFields::ScriptsForNewFace()
{
    FillScriptBox();
    // The keyboard's script when the new face has it.
    if (const CFontName* entry = SelectedEntry(); entry && entry->IndexOfCharSet(GetKeyboardCharSet()) >= 0)
        m_CharSet = static_cast<std::uint8_t>(GetKeyboardCharSet());
    SelectScript();
    Refresh();
}

void CTextFontFields::SelectUnit()
{
    HWND box = GetDlgItem(*m_pOwner, IDC_TEXT_UNIT);
    // The text dialog calls this twice while opening; the test keeps "px" and "pt" from being
    // added again.
    if (SendMessage(box, CB_GETCOUNT) == 0) {
        SendMessage(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("px"));
        SendMessage(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("pt"));
    }
    SendMessage(box, CB_SETCURSEL, m_SizeUnit == 1 ? 1 : 0);
}

// Windows takes a negative lfHeight as character height and a positive one as cell height. A size
// of "12" thus gives -12 for points and 12 otherwise.
int CTextFontFields::ApplyHeightRule(bool points)
{
    const int size = SizeOf(m_SizeText);
    m_pLogFont->lfHeight = points ? -size : size;
    return size;
}

// Serves both directions. Spacing is checked before size, and a failure returns before the LOGFONT
// is changed.
void CTextFontFields::ExchangeFontFields(ui::CDataExchange* dx, bool points)
{
    if (dx->m_bSaveAndValidate)
        m_DisplayName = m_pOwner->GetDlgItemText(IDC_TEXT_FACE);
    ui::DDX_Text(dx, IDC_TEXT_SPACING, m_LetterSpacing);
    if (dx->m_bFailed)
        return;
    // Both ends are allowed: -50 and 50 pass, 51 fails.
    if (dx->m_bSaveAndValidate && (m_LetterSpacing < -kMaxSpacing || m_LetterSpacing > kMaxSpacing)) {
        AfxMessageBox("Enter an integer between -50 and 50.", MB_OK | MB_ICONEXCLAMATION);
        dx->Fail();
        return;
    }
    ui::DDX_Text(dx, IDC_TEXT_SIZE, m_SizeText);
    ui::DDV_MaxChars(dx, m_SizeText, kSizeChars);
    if (dx->m_bFailed)
        return;
    ApplyHeightRule(points);
    // Face and script are stored only when reading the controls; the first loading runs before the
    // face box is filled.
    if (dx->m_bSaveAndValidate) {
        m_pLogFont->lfFaceName = m_FaceName.substr(0, kFaceChars);
        m_pLogFont->lfCharSet = m_CharSet;
    }
}

// The font is a member because a control uses the font handle it is given without copying it.
// Without an edit window only the font is rebuilt.
void CTextFontFields::UpdatePreviewFont(ui::CWnd* edit)
{
    m_PreviewFont.DeleteObject();
    m_PreviewFont.CreateFontIndirect(*m_pLogFont);
    if (edit && edit->m_hWnd)
        edit->SetFont(m_PreviewFont.GetSafeHandle(), true);
}

// Works once. Afterwards the box data of device fonts points to freed entries, so call it only
// when the dialog is done with the face box.
void CTextFontFields::FreeEntries()
{
    if (m_EntriesFreed)
        return;
    m_EntriesFreed = 1;
    m_OwnEntries.clear();
}

// The controls are only hidden: their values are still exchanged and returned.
void CTextFontFields::HideHtml5Controls()
{
    if (!IsHtml5Style(GetMainFrameState().m_SkillLevel))
        return;
    for (int id : {IDC_TEXT_SCRIPT_LABEL, IDC_TEXT_SCRIPT, IDC_TEXT_SPACING_LABEL, IDC_TEXT_SPACING})
        ShowControl(*m_pOwner, id, false);
}

// --- the text page

CRegTextPage::CRegTextPage(ui::CWnd* parent) : TStackedPage(IDD_REG_TEXT_PAGE, parent) {}

// Passes the cancel on to the parent window instead of ending the page alone.
void CRegTextPage::OnCancel()
{
    if (const platform::HWND holder = platform::GetParent(m_hWnd))
        platform::SendMessage(holder, platform::WM_COMMAND, ui::IDCANCEL, 0);
}

void CRegTextPage::DoDataExchange(ui::CDataExchange* dx)
{
    ui::DDX_Text(dx, IDC_TEXT_EDIT, m_Text);
    ui::DDV_MaxChars(dx, m_Text, dx->m_bSaveAndValidate ? kTextChecked : kTextLimit);
}

// --- "Text and Font"

CAddTextDlg::CAddTextDlg(platform::UINT templateId, const FontNameList& fonts, const std::string& text,
                         const std::string& face, int weight, int italic, int size, int sizeUnit, int letterSpacing,
                         int charSet, platform::LOGFONT& logFont, int dynamicMode, ui::CWnd* parent)
    : TStackedDialog(IDC_TEXT_PAGES, templateId, parent),
      CTextFontFields(fonts, text, face, size, sizeUnit, letterSpacing, charSet, logFont), m_Weight(weight),
      m_Italic(italic), m_DynamicMode(dynamicMode)
{
    BindFields(*this);
    OnNotifyCode(IDC_TEXT_FACE, CBN_SELCHANGE, [this] { OnFaceChanged(); });
    OnNotifyCode(IDC_TEXT_SCRIPT, CBN_SELCHANGE, [this] {
        OnScriptChosen();
    });
    OnNotifyCode(IDC_TEXT_SIZE, EN_CHANGE, [this] { Refresh(); });
    // The unit is stored before the refresh, since it decides the sign of the font height.
    OnNotifyCode(IDC_TEXT_UNIT, CBN_SELCHANGE, [this] {
        m_SizeUnit = Send(m_hWnd, IDC_TEXT_UNIT, CB_GETCURSEL) == 1 ? 1 : 0;
        Refresh();
    });
    for (int id : {IDC_TEXT_BOLD, IDC_TEXT_ITALIC})
        OnCommandId(id, [this, id] {
            // Flips the button first, then looks for a matching style. If the face has none,
            // ApplyStyle sets the buttons back to the style really used.
            HWND button = platform::GetDlgItem(m_hWnd, id);
            platform::SendMessage(button, BM_SETCHECK, platform::SendMessage(button, BM_GETCHECK) ? BST_UNCHECKED : BST_CHECKED);
            SelectStyleFromButtons();
        });
    OnCommandId(IDC_TEXT_HELP, [this] { ui::UiHost().ShowContextHelp(m_DynamicMode ? IDS_DYNAMIC_TEXT_HELP : IDS_ADD_TEXT_HELP); });
}

TStackedPage* CAddTextDlg::CreatePage(platform::UINT pageId)
{
    if (pageId != IDD_REG_TEXT_PAGE)
        return nullptr;
    // Refresh and OnOK test this pointer to see whether the text page exists yet.
    m_pRegPage = new CRegTextPage(this);
    return m_pRegPage;
}

void CAddTextDlg::OnPageChanged(platform::UINT, bool)
{
    // Stops a focus timer still pending from an earlier page change, so only one runs at a time.
    if (m_FocusTimer)
        KillTimer(m_FocusTimer);
    m_FocusTimer = SetTimer(kFocusTimer, kFocusDelay);
    if (!m_FocusTimer)
        platform::MessageBox("Unable to obtain timer", "IDT_TIMER_0", MB_OK | kSystemModal);
}

void CAddTextDlg::OnTimer(std::uintptr_t id)
{
    if (id != kFocusTimer) {
        TStackedDialog::OnTimer(id);
        return;
    }
    // A window timer repeats until killed; stopping it here makes the focus move happen once.
    KillTimer(kFocusTimer);
    m_FocusTimer = 0;
    if (m_pRegPage)
        platform::SetFocus(platform::GetDlgItem(m_pRegPage->m_hWnd, IDC_TEXT_EDIT));
}

bool CAddTextDlg::OnInitDialog()
{
    TStackedDialog::OnInitDialog();
    AddPage(IDD_REG_TEXT_PAGE);
    SelectUnit();
    UpdateData(false);
    ApplyHeightRule(m_DynamicMode || m_SizeUnit == 1);
    m_PreviewFont.CreateFontIndirect(*m_pLogFont);
    // Device fonts are offered for dynamic text only, and not with a Japanese keyboard.
    FillFaceBox(m_DynamicMode && GetKeyboardCharSet() != kJapanese);
    if (SelectInitialFace() < 0) {
        // When neither the face nor its substitute is in the box, the first item is taken, or with
        // a Japanese keyboard the first face that has that script.
        int index = 0;
        if (GetKeyboardCharSet() == kJapanese) {
            const std::vector<std::string> items = GetListItems(platform::GetDlgItem(m_hWnd, IDC_TEXT_FACE));
            for (int i = 0; i < static_cast<int>(items.size()); ++i) {
                const auto data = Send(m_hWnd, IDC_TEXT_FACE, CB_GETITEMDATA, static_cast<WPARAM>(i));
                if (reinterpret_cast<const CFontName*>(data)->IndexOfCharSet(kJapanese) >= 0) {
                    index = i;
                    break;
                }
            }
        }
        Send(m_hWnd, IDC_TEXT_FACE, CB_SETCURSEL, static_cast<WPARAM>(index));
    }
    TakeSelectedFace();
    // Recorded after any substitution, so a missing face shown as another does not count as
    // changed by the user.
    m_OpenedFace = m_FaceName;
    m_pLogFont->lfFaceName = m_FaceName.substr(0, kFaceChars);
    RebuildStyles();
    // RebuildStyles went by the LOGFONT's style; this selects the style the caller asked for. The
    // match is exact: 600 asked of a face with 400 and 700 falls back to the first style.
    const auto asked = std::find(m_Styles.begin(), m_Styles.end(), CodeOf(m_Weight, m_Italic != 0));
    m_StyleIndex = asked == m_Styles.end() ? 0 : static_cast<int>(asked - m_Styles.begin());
    ApplyStyle();
    FillScriptBox();
    SelectScript();
    SelectUnit();
    ShowControl(m_hWnd, IDC_TEXT_UNIT_LABEL, m_DynamicMode != 0);
    SetPage(IDD_REG_TEXT_PAGE);
    if (m_pRegPage) {
        // The text is handed over once the page has been set, as the page must exist to show it.
        m_pRegPage->m_Text = m_Text;
        m_pRegPage->UpdateData(false);
    }
    HideHtml5Controls();
    Refresh();
    return true;
}

// Dynamic text is measured in points whatever the unit box says.
void CAddTextDlg::DoDataExchange(ui::CDataExchange* dx) { ExchangeFontFields(dx, m_DynamicMode || m_SizeUnit == 1); }

void CAddTextDlg::Refresh()
{
    if (!m_pRegPage)
        return;  // still opening
    UpdateData(true);
    UpdatePreviewFont(m_pRegPage->GetDlgItem(IDC_TEXT_EDIT));
}

// Keeps the LOGFONT's style if the new face has exactly that one. Otherwise both buttons are
// cleared, so that the search looks for an upright style that is not bold.
void CAddTextDlg::RebuildStyles()
{
    const CFontName* entry = SelectedEntry();
    // A device font's entry asks for the face it stands for.
    m_Styles = CollectFaceStyles(entry ? entry->GetFaceName() : GetDlgItemText(IDC_TEXT_FACE));
    m_StyleIndex = -1;
    const auto current = std::find(m_Styles.begin(), m_Styles.end(),
                                   CodeOf(m_pLogFont->lfWeight, m_pLogFont->lfItalic != 0));
    if (current != m_Styles.end()) {
        m_StyleIndex = static_cast<int>(current - m_Styles.begin());
    } else {
        m_StyleIndex = 0;
        Send(m_hWnd, IDC_TEXT_BOLD, BM_SETCHECK, BST_UNCHECKED);
        Send(m_hWnd, IDC_TEXT_ITALIC, BM_SETCHECK, BST_UNCHECKED);
        SelectStyleFromButtons();
    }
    EnableStyleButtons();
}

// Weights from 600 up count as bold, and the first fit wins: with 400, 700 and 900 a pressed bold
// button picks 700. If nothing fits, the first style is used.
void CAddTextDlg::SelectStyleFromButtons()
{
    const bool bold = Send(m_hWnd, IDC_TEXT_BOLD, BM_GETCHECK) != 0;
    const bool italic = Send(m_hWnd, IDC_TEXT_ITALIC, BM_GETCHECK) != 0;
    m_StyleIndex = 0;
    for (std::size_t i = 0; i < m_Styles.size(); ++i) {
        const std::uint32_t code = m_Styles[i];
        if (((code & ~kItalicStyle) >= 600) == bold && ((code & kItalicStyle) != 0) == italic) {
            m_StyleIndex = static_cast<int>(i);
            break;
        }
    }
    ApplyStyle();
}

// An empty list or an index outside it gives weight 400, upright. The buttons are set from the
// result, so they show the style in use and not the one asked for.
void CAddTextDlg::ApplyStyle()
{
    const bool any = !m_Styles.empty() && m_StyleIndex >= 0 && m_StyleIndex < static_cast<int>(m_Styles.size());
    const std::uint32_t code = any ? m_Styles[static_cast<std::size_t>(m_StyleIndex)] : 400;
    m_pLogFont->lfWeight = static_cast<int>(code & ~kItalicStyle);
    m_pLogFont->lfItalic = (code & kItalicStyle) ? 1 : 0;
    Send(m_hWnd, IDC_TEXT_BOLD, BM_SETCHECK, m_pLogFont->lfWeight >= 600 ? BST_CHECKED : BST_UNCHECKED);
    Send(m_hWnd, IDC_TEXT_ITALIC, BM_SETCHECK, m_pLogFont->lfItalic ? BST_CHECKED : BST_UNCHECKED);
    Refresh();
}

// A button is usable only if some style of the face has that trait; the two are judged separately.
void CAddTextDlg::EnableStyleButtons()
{
    bool bold = false, italic = false;
    for (std::uint32_t code : m_Styles) {
        bold = bold || (code & ~kItalicStyle) >= 600;
        italic = italic || (code & kItalicStyle) != 0;
    }
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_TEXT_BOLD), bold);
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_TEXT_ITALIC), italic);
}

// The order matters: styles and scripts are both looked up for the face taken first.
void CAddTextDlg::OnFaceChanged()
{
    TakeSelectedFace();
    RebuildStyles();
    SelectStyleFromButtons();
    ScriptsForNewFace();
}

void CAddTextDlg::OnOK()
{
    m_FontIndex = std::max(0, static_cast<int>(Send(m_hWnd, IDC_TEXT_FACE, CB_GETCURSEL)));
    TakeSelectedFace();
    // The page is read before the dialog's own fields. If either fails, the dialog stays open with
    // its font entries intact.
    if (m_pRegPage) {
        if (!m_pRegPage->UpdateData(true))
            return;
        m_Text = m_pRegPage->m_Text;
    }
    if (!UpdateData(true))
        return;
    // The face box's own entries go only once the dialog really ends.
    EndDialog(IDOK);
    FreeEntries();
}

void CAddTextDlg::OnCancel()
{
    EndDialog(IDCANCEL);
    FreeEntries();
}

// --- the plain dialog

CAddNonRichTextDlg::CAddNonRichTextDlg(platform::UINT templateId, const FontNameList& fonts, const std::string& text,
                                       const std::string& face, int weight, int italic, int size, int sizeUnit,
                                       int letterSpacing, int charSet, platform::LOGFONT& logFont, ui::CWnd* parent)
    : ui::CDialog(templateId, parent),
      CTextFontFields(fonts, text, face, size, sizeUnit, letterSpacing, charSet, logFont)
{
    BindFields(*this);
    // The asked style goes straight into the caller's LOGFONT, where RebuildStyles looks for it on
    // opening.
    logFont.lfWeight = weight;
    logFont.lfItalic = italic ? 1 : 0;
    OnNotifyCode(IDC_TEXT_FACE, CBN_SELCHANGE, [this] {
        TakeSelectedFace();
        RebuildStyles();
        ScriptsForNewFace();
    });
    OnNotifyCode(IDC_TEXT_STYLE, CBN_SELCHANGE, [this] { ApplyStyleBox(); });
    OnNotifyCode(IDC_TEXT_SCRIPT, CBN_SELCHANGE, [this] {
        OnScriptChosen();
    });
    OnNotifyCode(IDC_TEXT_SIZE, EN_CHANGE, [this] { Refresh(); });
}

bool CAddNonRichTextDlg::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    SelectUnit();
    Send(m_hWnd, IDC_TEXT_EDIT, EM_LIMITTEXT, kTextLimit);
    SetDlgItemText(IDC_TEXT_EDIT, m_Text);
    UpdateData(false);
    ApplyHeightRule(m_SizeUnit == 1);
    m_PreviewFont.CreateFontIndirect(*m_pLogFont);
    // Unlike the text dialog, this one offers device fonts with every keyboard but a Japanese one.
    FillFaceBox(GetKeyboardCharSet() != kJapanese);
    if (SelectInitialFace() < 0)
        Send(m_hWnd, IDC_TEXT_FACE, CB_SETCURSEL, 0);
    TakeSelectedFace();
    m_OpenedFace = m_FaceName;
    m_pLogFont->lfFaceName = m_FaceName.substr(0, kFaceChars);
    RebuildStyles();
    FillScriptBox();
    SelectScript();
    HideHtml5Controls();
    // Read back from the box, so the index agrees with what RebuildStyles selected.
    m_StyleIndex = std::max(0, static_cast<int>(Send(m_hWnd, IDC_TEXT_STYLE, CB_GETCURSEL)));
    Refresh();
    return true;
}

void CAddNonRichTextDlg::DoDataExchange(ui::CDataExchange* dx) { ExchangeFontFields(dx, m_SizeUnit == 1); }

void CAddNonRichTextDlg::Refresh()
{
    // If a field does not pass, the preview keeps its last font.
    if (!UpdateData(true))
        return;
    UpdatePreviewFont(GetDlgItem(IDC_TEXT_EDIT));
}

namespace {

struct BasicStyle {
    const char* label;
    int weight;
    bool italic;
};
// The labels double as keys: the style box is read back by comparing its text with them, so they
// must stay distinct.
constexpr BasicStyle kBasicStyles[] = {
    {"Regular", 400, false}, {"Italic", 400, true}, {"Bold", 700, false}, {"Bold Italic", 700, true}};

}  // namespace

void CAddNonRichTextDlg::RebuildStyles()
{
    HWND box = platform::GetDlgItem(m_hWnd, IDC_TEXT_STYLE);
    platform::SendMessage(box, CB_RESETCONTENT);
    const CFontName* entry = SelectedEntry();
    m_Styles = CollectFaceStyles(entry ? entry->GetFaceName() : GetDlgItemText(IDC_TEXT_FACE));
    // Only the basic styles the face really has are listed, so a box row is not an index into
    // kBasicStyles. With upright 400 and 700 alone, "Bold" is row 1 here but entry 2 in the table.
    for (const BasicStyle& style : kBasicStyles)
        if (std::find(m_Styles.begin(), m_Styles.end(), CodeOf(style.weight, style.italic)) != m_Styles.end())
            platform::SendMessage(box, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(style.label));
    const bool bold = m_pLogFont->lfWeight >= 600;
    const bool italic = m_pLogFont->lfItalic != 0;
    const std::vector<std::string> labels = GetListItems(box);
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (const BasicStyle& style : kBasicStyles)
            if (labels[i] == style.label && (style.weight == 700) == bold && style.italic == italic) {
                platform::SendMessage(box, CB_SETCURSEL, i);
                m_StyleIndex = static_cast<int>(i);
                m_pLogFont->lfWeight = style.weight;
                m_pLogFont->lfItalic = style.italic ? 1 : 0;
                return;
            }
    // The former style is missing from this face, so the first row is applied instead.
    platform::SendMessage(box, CB_SETCURSEL, 0);
    ApplyStyleBox();
}

void CAddNonRichTextDlg::ApplyStyleBox()
{
    HWND box = platform::GetDlgItem(m_hWnd, IDC_TEXT_STYLE);
    const std::vector<std::string> labels = GetListItems(box);
    m_StyleIndex = static_cast<int>(platform::SendMessage(box, CB_GETCURSEL));
    if (m_StyleIndex < 0 || m_StyleIndex >= static_cast<int>(labels.size()))
        m_StyleIndex = 0;
    // Regular is set first and stays in force when the box has no rows.
    m_pLogFont->lfWeight = 400;
    m_pLogFont->lfItalic = 0;
    if (!labels.empty())
        for (const BasicStyle& style : kBasicStyles)
            if (labels[static_cast<std::size_t>(m_StyleIndex)] == style.label) {
                m_pLogFont->lfWeight = style.weight;
                m_pLogFont->lfItalic = style.italic ? 1 : 0;
            }
    if (m_hWnd)
        Refresh();
}

void CAddNonRichTextDlg::OnOK()
{
    m_FontIndex = std::max(0, static_cast<int>(Send(m_hWnd, IDC_TEXT_FACE, CB_GETCURSEL)));
    TakeSelectedFace();
    m_Text = GetDlgItemText(IDC_TEXT_EDIT);
    // A field that fails keeps the dialog open, and the face entries are freed only after it has
    // ended.
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
    FreeEntries();
}

void CAddNonRichTextDlg::OnCancel()
{
    EndDialog(IDCANCEL);
    FreeEntries();
}

// --- running them

bool RunTextFontDialog(tools::TextFontRequest& request, ui::CWnd* parent)
{
    // Runs only after OK, so on cancel the request's text, face name, size and unit stay as they
    // were.
    auto read = [&request](CTextFontFields& fields) {
        fields.GetFontResult(request.face, request.weight, request.italic, request.size, request.letterSpacing,
                             request.charSet);
        fields.GetText(request.text);
        fields.GetDisplayFontName(request.displayName);
        request.sizeUnit = fields.m_SizeUnit;
        // Compared with the face selected on opening, not with the one in the request.
        request.faceChanged = fields.m_FaceName != fields.m_OpenedFace;
    };
    const FontNameList& fonts = InstalledFontNames();
    if (request.templateId == IDD_ADD_TEXT || request.templateId == IDD_DYNAMIC_TEXT_TYPE) {
        CAddTextDlg dialog(static_cast<platform::UINT>(request.templateId), fonts, request.text, request.face,
                           request.weight, request.italic, request.size, request.sizeUnit, request.letterSpacing,
                           request.charSet, request.description, request.dynamicMode, parent);
        if (dialog.DoModal() != IDOK)
            return false;
        read(dialog);
        return true;
    }
    // Every other template id gets the plain dialog, which takes no dynamic mode. The request's
    // description is the LOGFONT the dialog works on directly.
    CAddNonRichTextDlg dialog(static_cast<platform::UINT>(request.templateId), fonts, request.text, request.face,
                              request.weight, request.italic, request.size, request.sizeUnit, request.letterSpacing,
                              request.charSet, request.description, parent);
    if (dialog.DoModal() != IDOK)
        return false;
    read(dialog);
    return true;
}

}  // namespace editing
