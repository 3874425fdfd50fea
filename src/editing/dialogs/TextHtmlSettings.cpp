/*
 * Runs a modal dialog that edits colours, font, style, script, type size and two check boxes, and
 * leaves the results in public members and in a LOGFONT shared through m_pLogFont. Opening fills
 * the face box first, because the style and script boxes depend on the chosen face. Later
 * selections update the members and the LOGFONT at once, while the size, check boxes and font text
 * are read through DoDataExchange. The LOGFONT therefore changes while the dialog is still open,
 * and its contents count only after IDOK.
 */
#include "editing/dialogs/TextHtmlSettings.h"

#include <algorithm>
#include <vector>

#include "addtext.h"
#include "editing/dialogs/ColorDlgs.h"
#include "model/font/GlyphBuilder.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "texthtml.h"
#include "ui/DataChecks.h"

namespace editing {

namespace {

// A Win32 LOGFONT face name holds 32 characters including the terminating null, so longer names
// are cut to 31.
constexpr std::size_t kFaceChars = 31;
constexpr int kJapanese = 128;

struct BasicStyle {
    const char* label;
    int weight;
    bool italic;
};
// The order here is the order in which styles are added to the box; a style the face lacks gets no
// row.
constexpr BasicStyle kBasicStyles[] = {
    {"Regular", 400, false}, {"Italic", 400, true}, {"Bold", 700, false}, {"Bold Italic", 700, true}};

// Packs a style into one number for lookup in m_Styles: Bold is 700, Bold Italic is 700 with the
// kItalicStyle bit set.
std::uint32_t CodeOf(int weight, bool italic)
{
    return static_cast<std::uint32_t>(weight) | (italic ? kItalicStyle : 0);
}

}  // namespace

// The comma expression blanks logFont before the base class receives it, so nothing the caller
// stored there survives. Weight and italic must be written afterwards, in the body, because
// RebuildStyles reads the starting style from them.
CTextHtmlSettings::CTextHtmlSettings(const FontNameList& fonts, bool as3, int size, platform::COLORREF textColor,
                                     platform::COLORREF backgroundColor, int wordWrap, int ignoreCR,
                                     CEditingHost* host, const std::string& fontName, int weight, int italic,
                                     int charSet, platform::LOGFONT& logFont, ui::CWnd* parent)
    : ui::CDialog(IDD_TEXT_HTML_SETTINGS, parent),
      CTextFontFields(fonts, {}, fontName, size, 0, 0, charSet, (logFont = platform::LOGFONT{}, logFont)),
      m_nSize(size),
      m_TextColor(textColor),
      m_BackgroundColor(backgroundColor),
      m_bWordWrap(wordWrap),
      m_bIgnoreCR(ignoreCR),
      m_nWeight(weight),
      m_bItalic(italic),
      m_bAS3(as3),
      m_pHost(host)
{
    BindFields(*this);
    m_FaceName.clear();
    logFont.lfWeight = weight;
    logFont.lfItalic = italic ? 1 : 0;
    OnNotifyCode(IDC_TEXT_FACE, platform::CBN_SELCHANGE, [this] {
        RebuildStyles();
        // CB_GETCURSEL gives -1 when nothing is selected; max turns that into index 0.
        m_FontIndex = std::max(0, static_cast<int>(platform::SendMessage(
                                      platform::GetDlgItem(m_hWnd, IDC_TEXT_FACE), platform::CB_GETCURSEL)));
        TakeSelectedFace();
        ScriptsForNewFace();
    });
    OnNotifyCode(IDC_TEXT_STYLE, platform::CBN_SELCHANGE, [this] { ApplyStyleBox(); });
    OnNotifyCode(IDC_TEXT_SCRIPT, platform::CBN_SELCHANGE, [this] { OnScriptChosen(); });
    OnCommandId(IDC_THS_TEXT_COLOR, [this] { ChooseColor(m_TextColor, m_TextButton); });
    OnCommandId(IDC_THS_BACK_COLOR, [this] { ChooseColor(m_BackgroundColor, m_BackgroundButton); });
}

bool CTextHtmlSettings::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    m_TextButton.SubclassDlgItem(IDC_THS_TEXT_COLOR, this);
    m_BackgroundButton.SubclassDlgItem(IDC_THS_BACK_COLOR, this);
    m_TextButton.SetColor(m_TextColor);
    m_BackgroundButton.SetColor(m_BackgroundColor);
    FillFaceBox(GetKeyboardCharSet() != kJapanese);
    if (SelectInitialFace() < 0)
        platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_TEXT_FACE), platform::CB_SETCURSEL, 0);
    m_FontIndex = std::max(0, static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_TEXT_FACE),
                                                                     platform::CB_GETCURSEL)));
    TakeSelectedFace();
    m_pLogFont->lfFaceName = m_FaceName.substr(0, kFaceChars);
    RebuildStyles();
    FillScriptBox();
    SelectScript();
    // The controls are disabled as well as hidden because a hidden control that stays enabled can
    // still be reached by its keyboard mnemonic.
    if (m_bAS3)
        for (int id : {IDC_THS_WORD_WRAP, IDC_THS_IGNORE_CR, IDC_THS_OPTIONS})
            if (platform::HWND item = platform::GetDlgItem(m_hWnd, id)) {
                platform::EnableWindow(item, false);
                platform::ShowWindow(item, platform::SW_HIDE);
            }
    UpdateData(false);
    return true;
}

void CTextHtmlSettings::DoDataExchange(ui::CDataExchange* dx)
{
    ui::CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_THS_SIZE, m_nSize);
    // Both ends are allowed: 6 and 100 pass, 5 and 101 keep the dialog open.
    ui::DDV_MinMaxInt(dx, m_nSize, 6, 100);
    if (dx->m_bSaveAndValidate)
        m_strFontText = GetDlgItemText(IDC_TEXT_FACE);
    ui::DDX_Check(dx, IDC_THS_WORD_WRAP, m_bWordWrap);
    ui::DDX_Check(dx, IDC_THS_IGNORE_CR, m_bIgnoreCR);
    if (dx->m_bSaveAndValidate) {
        m_pLogFont->lfFaceName = m_FaceName.substr(0, kFaceChars);
        m_pLogFont->lfCharSet = m_CharSet;
    }
}

void CTextHtmlSettings::Refresh() { UpdateData(true); }

// Refills the style box for the current face and tries to keep the previous style, which is still
// in the LOGFONT. If Bold Italic was set and the new face offers only Regular and Bold, neither
// row matches, so row 0 is selected and the style becomes Regular, 400 and upright.
void CTextHtmlSettings::RebuildStyles()
{
    const platform::HWND box = platform::GetDlgItem(m_hWnd, IDC_TEXT_STYLE);
    platform::SendMessage(box, platform::CB_RESETCONTENT);
    const CFontName* entry = SelectedEntry();
    m_Styles = CollectFaceStyles(entry ? entry->GetFaceName() : GetDlgItemText(IDC_TEXT_FACE));
    for (const BasicStyle& style : kBasicStyles)
        if (std::find(m_Styles.begin(), m_Styles.end(), CodeOf(style.weight, style.italic)) != m_Styles.end())
            platform::SendMessage(box, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(style.label));
    // 600 and more counts as bold.
    const bool bold = m_pLogFont->lfWeight >= 600;
    const bool italic = m_pLogFont->lfItalic != 0;
    // Labels are read back so that i is the real row: for a face with only Bold, Bold is row 0
    // although it is third in kBasicStyles.
    const std::vector<std::string> labels = platform::GetListItems(box);
    for (std::size_t i = 0; i < labels.size(); ++i)
        for (const BasicStyle& style : kBasicStyles)
            if (labels[i] == style.label && (style.weight == 700) == bold && style.italic == italic) {
                platform::SendMessage(box, platform::CB_SETCURSEL, i);
                m_StyleIndex = static_cast<int>(i);
                // The weight is normalised to the table's value, so an incoming 600 selects Bold
                // and is stored as 700.
                m_nWeight = style.weight;
                m_bItalic = style.italic ? 1 : 0;
                m_pLogFont->lfWeight = m_nWeight;
                m_pLogFont->lfItalic = static_cast<std::uint8_t>(m_bItalic);
                return;
            }
    platform::SendMessage(box, platform::CB_SETCURSEL, 0);
    // CB_SETCURSEL sends no CBN_SELCHANGE, so the handler has to be called directly.
    ApplyStyleBox();
}

void CTextHtmlSettings::ApplyStyleBox()
{
    const platform::HWND box = platform::GetDlgItem(m_hWnd, IDC_TEXT_STYLE);
    const std::vector<std::string> labels = platform::GetListItems(box);
    m_StyleIndex = static_cast<int>(platform::SendMessage(box, platform::CB_GETCURSEL));
    if (m_StyleIndex < 0 || m_StyleIndex >= static_cast<int>(labels.size()))
        m_StyleIndex = 0;
    // Regular and Italic are 400, Bold and whatever else 700.
    const std::string label = labels.empty() ? std::string() : labels[static_cast<std::size_t>(m_StyleIndex)];
    m_nWeight = label == "Regular" || label == "Italic" ? 400 : 700;
    m_bItalic = label == "Regular" || label == "Bold" ? 0 : 1;
    // An empty label would come out of the two tests above as 700 and italic, so an empty box is
    // set to plain 400 here.
    if (labels.empty()) {
        m_nWeight = 400;
        m_bItalic = 0;
    }
    m_pLogFont->lfWeight = m_nWeight;
    m_pLogFont->lfItalic = static_cast<std::uint8_t>(m_bItalic);
    if (m_hWnd)
        Refresh();
}

// The colour is a reference to the dialog's own member, so accepting updates member and button
// together, and cancelling leaves both as they were.
void CTextHtmlSettings::ChooseColor(platform::COLORREF& color, ui::CColorBtn& button)
{
    CBasicColorNoTransDlg chooser(color, m_pHost, this);
    if (chooser.DoModal() != ui::IDOK)
        return;
    color = chooser.GetColor();
    button.SetColor(color);
    button.Invalidate();
}

void CTextHtmlSettings::OnOK()
{
    // A failed check returns before FreeEntries, since the dialog stays open and RebuildStyles
    // still looks up the selected entry.
    if (!UpdateData(true))
        return;
    FreeEntries();
    EndDialog(ui::IDOK);
}

// Skips the data exchange, so an invalid size cannot block cancelling; the font entries are
// released here just as on OK.
void CTextHtmlSettings::OnCancel()
{
    FreeEntries();
    EndDialog(ui::IDCANCEL);
}

}  // namespace editing
