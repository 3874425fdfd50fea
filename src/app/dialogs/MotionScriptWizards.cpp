/*
 * Runs two wizards on top of the motion script dialog: one makes a text object and the other a
 * picture rectangle for the script to act on. Both open without a shape. The first
 * UpdatePreviewObject, called while the dialog opens, creates the object and places it in the
 * movie, and later calls change that same object through m_pShape. Control handlers mostly just
 * start a delay timer, and OK updates the object once more so that changes newer than the last
 * preview count. m_bInitialised holds back the handlers and ValidateInput, so it is set last, once
 * the controls are filled and the object exists.
 */
#include "app/dialogs/MotionScriptWizards.h"

#include <algorithm>
#include <cstdlib>

#include "app/MainFrame.h"
#include "colordialogs.h"
#include "document/ZevDoc.h"
#include "editing/dialogs/ColorDlgs.h"
#include "editing/tools/TextTools.h"
#include "effectdialogs.h"
#include "filenotices.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/font/GlyphBuilder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "ui/DataChecks.h"
#include "ui/dialogs/ImportDialogs.h"

namespace {

using namespace platform;

// The smallest size SizeOf hands to the text tool, whatever the box says.
constexpr int kMinimumSize = 6;
constexpr int kJapanese = 128;
// The low 27 bits of a style key hold the weight; the italic flag is or-ed in beside them.
constexpr std::uint32_t kWeightMask = 0x7FFFFFF;
// Typing gets a longer pause than the other controls, so that the preview is less likely to be
// built in the middle of a word.
constexpr unsigned kTextDelayMs = 1500;
constexpr unsigned kControlDelayMs = 1000;
// The point CornersFor centres the picture rectangle on.
constexpr int kStageX = 319, kStageY = 203;
constexpr int kNoImageSide = 50;
constexpr unsigned kImageFlags = 0x80804;  // explorer, path must exist, no read-only box

// atoi gives 0 for an empty box or one that does not start with a number, so these end at the
// minimum too: "72" gives 72, while "4" and "" give 6.
int SizeOf(const std::string& text)
{
    const int size = std::atoi(text.c_str());
    return std::max(size, kMinimumSize);
}

// Packs weight and italic into one number to look up in m_Styles. The lookup is an exact
// comparison, so weight 700 does not find a face that only has 600.
std::uint32_t KeyOf(int weight, bool italic)
{
    return (static_cast<std::uint32_t>(weight) & kWeightMask) | (italic ? editing::kItalicStyle : 0);
}

// From 600 up a style counts as bold. ApplyStyle uses the same limit for the latch; if the two
// differed, SelectStyleFromButtons could not find the style the buttons show.
bool IsBold(std::uint32_t key) { return (key & kWeightMask) >= 600; }
bool IsItalic(std::uint32_t key) { return (key & editing::kItalicStyle) != 0; }

// Called from the constructor's initialiser list, so that the caller's font is blank before
// CTextFontFields receives it; a statement in the constructor body would run too late for that.
platform::LOGFONT& Cleared(platform::LOGFONT& font)
{
    font = platform::LOGFONT{};
    return font;
}

// Every per-frame state of the movie that shows `shape`.
template <class Visit>
void ForEachStateOf(CZevMovie& movie, const CShapeParent* shape, Visit visit)
{
    // Key frames that are null, or in which the shape does not appear, are passed over.
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (CVKeyFrame* frame = movie.GetKeyFrame(k))
            if (ShapeByFrame* state = frame->FindShapeByDefinition(shape))
                visit(*state);
}

// The new object alone selected, in the current key frame and copied into
// the later ones, centred on the stage.
void PlaceNewObject(CZevDoc& doc, ShapeByFrame* record)
{
    CZevMovie& movie = doc.CurrentMovie();
    // Must come before the new record is selected, or it would be deselected along with the rest.
    movie.DeselectAllFrameItems();
    CVKeyFrame* keyFrame = movie.GetKeyFrame(GetMainFrameState().m_CurrentFrame);
    // The current frame number may have no key frame in this movie; the object then starts from
    // the first one.
    if (!keyFrame)
        keyFrame = movie.GetKeyFrame(0);
    record->Select();
    movie.AddToFramesFrom(keyFrame, record);
}

}  // namespace

// --- "Text Effects Wizard"

CMotionScriptTextDlg::CMotionScriptTextDlg(platform::UINT templateId, CMainFrame* frame, CZevDoc* doc,
                                           int previewAll, const std::string& face, int weight, int italic, int size,
                                           int sizeUnit, int letterSpacing, int charSet, platform::LOGFONT& logFont,
                                           bool aboveVersion8, ui::CWnd* parent)
    : CMotionScriptDlg(templateId, nullptr, frame, frame, doc, previewAll, aboveVersion8, parent),
      editing::CTextFontFields(InstalledFontNames(), platform::LoadString(IDS_MSW_DEFAULT_TEXT), face, size, sizeUnit,
                               letterSpacing, charSet, Cleared(logFont)),
      m_strText(platform::LoadString(IDS_MSW_DEFAULT_TEXT)), m_nWeight(weight), m_bItalic(italic != 0),
      m_pFrame(frame)
{
    BindFields(*this);
    m_nHelpPage = IDS_TEXT_MOTION_SCRIPT_HELP;
    // Set after the base constructor has run, so the wizard opens with this off whatever
    // previewAll was passed.
    m_bPreviewAll = 0;
    OnNotifyCode(IDC_MSW_FACE, CBN_SELCHANGE, [this] { OnFontChange(); });
    OnNotifyCode(IDC_MSW_SCRIPT, CBN_SELCHANGE, [this] { OnScriptChange(); });
    OnNotifyCode(IDC_MSW_UNIT, CBN_SELCHANGE, [this] { OnUnitChange(); });
    OnNotifyCode(IDC_MSW_SIZE, EN_CHANGE, [this] { OnSizeChange(); });
    OnNotifyCode(IDC_MSW_TEXT, EN_CHANGE, [this] { OnTextChange(); });
    OnNotifyCode(IDC_MSW_SPACING, EN_CHANGE, [this] { OnSpacingChange(); });
    OnCommandId(IDC_MSW_BOLD, [this] { OnBold(); });
    OnCommandId(IDC_MSW_ITALIC, [this] { OnItalic(); });
    OnCommandId(IDC_MSW_COLOR, [this] { OnTextColor(); });
}

// The handlers wait for the opening to finish: filling the boxes notifies too.
void CMotionScriptTextDlg::OnScriptChange()
{
    if (!m_bInitialised)
        return;
    OnScriptChosen();
    StartPreviewTimer(kControlDelayMs);
}

void CMotionScriptTextDlg::OnUnitChange()
{
    if (!m_bInitialised)
        return;
    // Only row 1 gives unit 1; row 0 and "no selection" (-1) both give 0. The unit is stored
    // before Refresh because DoDataExchange reads the size box according to it.
    m_SizeUnit = platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_MSW_UNIT), CB_GETCURSEL, 0, 0) == 1 ? 1 : 0;
    Refresh();
    StartPreviewTimer(kControlDelayMs);
}

void CMotionScriptTextDlg::OnSizeChange()
{
    if (!m_bInitialised)
        return;
    // The sample font in the text box follows at once; only the preview waits for the timer.
    Refresh();
    StartPreviewTimer(kControlDelayMs);
}

void CMotionScriptTextDlg::OnTextChange()
{
    if (!m_bInitialised)
        return;
    m_strText = GetDlgItemText(IDC_MSW_TEXT);
    StartPreviewTimer(kTextDelayMs);
}

void CMotionScriptTextDlg::OnSpacingChange()
{
    // The value is not read here; UpdatePreviewObject exchanges the fields before it uses the
    // spacing.
    if (m_bInitialised)
        StartPreviewTimer(kControlDelayMs);
}

void CMotionScriptTextDlg::OnBold() { OnStyleButton(true); }
void CMotionScriptTextDlg::OnItalic() { OnStyleButton(false); }

// The order matters: the face is settled first, then the styles that face offers, then the style
// asked for, and only then are the boxes filled and the object made from them. Notifications sent
// meanwhile are ignored because m_bInitialised is still false.
bool CMotionScriptTextDlg::OnInitDialog()
{
    CMotionScriptDlg::OnInitDialog();
    const std::pair<ui::CButtonST*, int> toggles[] = {{&m_btnBold, IDC_MSW_BOLD}, {&m_btnItalic, IDC_MSW_ITALIC}};
    for (const auto& [button, id] : toggles)
        if (button->SubclassDlgItem(id, this) && m_pFrame) {
            const int cell = id == IDC_MSW_BOLD ? 41 : 42;
            button->SetBitmapCell(m_pFrame->ButtonStrip16(false), cell, 16, 0);
            button->SetDisabledBitmapCell(m_pFrame->ButtonStrip16(true), cell, 16);
        }
    if (m_btnColor.SubclassDlgItem(IDC_MSW_COLOR, this))
        m_btnColor.SetColor(m_crText);
    ApplyHeightRule(m_SizeUnit == 1);
    m_PreviewFont.CreateFontIndirect(*m_pLogFont);
    FillFaceBox(false);
    const platform::HWND faces = platform::GetDlgItem(m_hWnd, IDC_MSW_FACE);
    m_FontIndex = SelectInitialFace();
    if (m_FontIndex < 0) {
        // A face this system lacks and cannot match: the first listed, or
        // the first with the Japanese script where the keyboard asks for it.
        m_FontIndex = 0;
        if (GetKeyboardCharSet() == kJapanese) {
            const int count = static_cast<int>(platform::SendMessage(faces, CB_GETCOUNT, 0, 0));
            for (int i = 0; i < count; ++i) {
                const auto data = platform::SendMessage(faces, CB_GETITEMDATA, static_cast<WPARAM>(i), 0);
                // Item data of 0 or -1 (the combo box's error value) is no font entry and must not
                // be dereferenced. If no entry has the script, row 0 stays chosen.
                if (data && data != -1 && reinterpret_cast<const CFontName*>(data)->IndexOfCharSet(kJapanese) >= 0) {
                    m_FontIndex = i;
                    break;
                }
            }
        }
        // Setting the selection from code sends no CBN_SELCHANGE, so the face is taken by hand
        // just below.
        platform::SendMessage(faces, CB_SETCURSEL, static_cast<WPARAM>(m_FontIndex), 0);
    }
    TakeSelectedFace();
    // A Windows font record has room for 31 characters of face name and the terminator.
    m_pLogFont->lfFaceName = m_FaceName.substr(0, 31);
    RebuildStyles();
    // RebuildStyles matched the font record, not what the caller asked for, so the wanted weight
    // and italic are looked up here. A style the face lacks becomes the first in the list.
    const auto asked = std::find(m_Styles.begin(), m_Styles.end(), KeyOf(m_nWeight, m_bItalic));
    m_StyleIndex = asked == m_Styles.end() ? 0 : static_cast<int>(asked - m_Styles.begin());
    ApplyStyle();
    FillScriptBox();
    SelectScript();
    SelectUnit();
    UpdatePreviewFont(GetDlgItem(IDC_MSW_TEXT));
    SetDlgItemText(IDC_MSW_TEXT, m_strText);
    UpdateData(false);
    // The base was given no shape, so this call creates the text object.
    UpdatePreviewObject();
    m_bInitialised = true;
    return true;
}

void CMotionScriptTextDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CMotionScriptDlg::DoDataExchange(dx);
    ExchangeFontFields(dx, m_SizeUnit == 1);
}

void CMotionScriptTextDlg::Refresh()
{
    // RebuildStyles can lead here while the dialog opens; without this test the still unfilled
    // boxes would be read over the starting values.
    if (!m_bInitialised)
        return;
    UpdateData(true);
    UpdatePreviewFont(GetDlgItem(IDC_MSW_TEXT));
}

void CMotionScriptTextDlg::AddToolTips()
{
    m_toolTip.AddTool(GetDlgItem(IDC_MSW_BOLD), platform::LoadString(IDS_MSW_BOLD_TIP));
    m_toolTip.AddTool(GetDlgItem(IDC_MSW_ITALIC), platform::LoadString(IDS_MSW_ITALIC_TIP));
    m_toolTip.AddTool(GetDlgItem(IDC_MSW_COLOR), platform::LoadString(IDS_MSW_TEXT_COLOR_TIP));
}

// Collects the styles of the chosen face, or of the name typed in the box when no entry is
// selected. The current style is kept if the new face has it; otherwise one is picked from the
// buttons and both latches are cleared, so that the search OnFontChange makes next looks for a
// plain style.
void CMotionScriptTextDlg::RebuildStyles()
{
    const CFontName* entry = SelectedEntry();
    m_Styles = editing::CollectFaceStyles(entry ? entry->GetFaceName() : GetDlgItemText(IDC_MSW_FACE));
    const auto current = std::find(m_Styles.begin(), m_Styles.end(),
                                   KeyOf(m_pLogFont->lfWeight, m_pLogFont->lfItalic != 0));
    if (current != m_Styles.end()) {
        m_StyleIndex = static_cast<int>(current - m_Styles.begin());
    } else {
        m_StyleIndex = 0;
        SelectStyleFromButtons();
        m_bBoldDown = m_bItalicDown = false;
    }
    EnableStyleButtons();
}

// Takes the first style whose bold and italic both match the latches, or style 0 if none does.
// With regular, italic and bold in the list, latching bold and italic together matches nothing, so
// the first style is applied and ApplyStyle sets the latches back to suit it.
void CMotionScriptTextDlg::SelectStyleFromButtons()
{
    m_StyleIndex = 0;
    for (std::size_t i = 0; i < m_Styles.size(); ++i)
        if (IsBold(m_Styles[i]) == m_bBoldDown && IsItalic(m_Styles[i]) == m_bItalicDown) {
            m_StyleIndex = static_cast<int>(i);
            break;
        }
    ApplyStyle();
    Refresh();
}

// Carries the chosen style into the font record, the latches, the check states and the drawn
// buttons. With no styles or an index out of range it uses weight 400, upright.
void CMotionScriptTextDlg::ApplyStyle()
{
    const bool any = !m_Styles.empty() && m_StyleIndex >= 0 && m_StyleIndex < static_cast<int>(m_Styles.size());
    const std::uint32_t key = any ? m_Styles[static_cast<std::size_t>(m_StyleIndex)] : 400;
    m_pLogFont->lfWeight = static_cast<int>(key & kWeightMask);
    m_pLogFont->lfItalic = IsItalic(key) ? 1 : 0;
    m_bBoldDown = m_pLogFont->lfWeight >= 600;
    m_bItalicDown = m_pLogFont->lfItalic != 0;
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_MSW_BOLD), BM_SETCHECK, m_bBoldDown ? 1 : 0, 0);
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_MSW_ITALIC), BM_SETCHECK, m_bItalicDown ? 1 : 0, 0);
    // The button has a window only if the subclassing in OnInitDialog succeeded.
    if (m_btnBold.m_hWnd)
        m_btnBold.SetSelected(m_bBoldDown);
    if (m_btnItalic.m_hWnd)
        m_btnItalic.SetSelected(m_bItalicDown);
}

// A button is enabled when at least one style of the face has its trait, even if no style combines
// it with the other button's.
bool CMotionScriptTextDlg::OnUpdateBold() const { return std::any_of(m_Styles.begin(), m_Styles.end(), IsBold); }
bool CMotionScriptTextDlg::OnUpdateItalic() const { return std::any_of(m_Styles.begin(), m_Styles.end(), IsItalic); }

void CMotionScriptTextDlg::EnableStyleButtons()
{
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_MSW_BOLD), OnUpdateBold());
    platform::EnableWindow(platform::GetDlgItem(m_hWnd, IDC_MSW_ITALIC), OnUpdateItalic());
}

void CMotionScriptTextDlg::OnFontChange()
{
    if (!m_bInitialised)
        return;
    TakeSelectedFace();
    RebuildStyles();
    SelectStyleFromButtons();
    // No selection is reported as -1 and stored as row 0.
    m_FontIndex = std::max(0, static_cast<int>(platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_MSW_FACE),
                                                                      CB_GETCURSEL, 0, 0)));
    ScriptsForNewFace();
    StartPreviewTimer(kControlDelayMs);
}

void CMotionScriptTextDlg::OnStyleButton(bool bold)
{
    if (!m_bInitialised)
        return;
    bool& latched = bold ? m_bBoldDown : m_bItalicDown;
    // Only a request: SelectStyleFromButtons looks for a matching style, and ApplyStyle then
    // rewrites both latches from what it found.
    latched = !latched;
    SelectStyleFromButtons();
    StartPreviewTimer(kControlDelayMs);
}

void CMotionScriptTextDlg::OnTextColor()
{
    // The frame's own colour windows are closed before the modal chooser opens.
    if (m_pFrame) {
        m_pFrame->CloseColorDialog();
        m_pFrame->CloseColorAndShadowDialogs();
    }
    editing::CBasicColorNoTransDlg chooser(m_crText, m_pMainFrame, m_pMainWnd);
    if (chooser.DoModal() != platform::IDOK)
        return;
    m_crText = chooser.GetColor();
    m_btnColor.SetColor(m_crText);
    if (platform::HWND swatch = platform::GetDlgItem(m_hWnd, IDC_MSW_COLOR))
        platform::InvalidateRect(swatch, nullptr, true);
    StartPreviewTimer(kControlDelayMs);
}

int CMotionScriptTextDlg::ValidateInput()
{
    // Nonzero without a message, so no preview is built while the dialog is still opening.
    if (!m_bInitialised)
        return 1;
    if (GetDlgItemText(IDC_MSW_TEXT).empty()) {
        platform::AfxMessageBox(platform::LoadString(IDS_MSW_EMPTY_TEXT), platform::MB_OK);
        return 1;
    }
    return 0;
}

void CMotionScriptTextDlg::UpdatePreviewObject()
{
    // A failed exchange (its message shown) keeps the values before it.
    UpdateData(true);
    tools::CToolRegistry* registry = m_pFrame ? m_pFrame->GetTools() : nullptr;
    if (!registry || !m_pDoc)
        return;
    const std::string text = GetDlgItemText(IDC_MSW_TEXT);
    const int size = SizeOf(m_SizeText);
    const int weight = m_pLogFont->lfWeight;
    const int italic = m_pLogFont->lfItalic ? 1 : 0;
    const int charSet = m_pLogFont->lfCharSet;
    tools::CWizardText tool(*registry);
    if (!m_pShape) {
        ShapeByFrame* record =
            tool.CreateTextShape(text, size, weight, italic, m_FaceName, charSet, m_SizeUnit, m_LetterSpacing);
        if (!record)
            return;
        // The colour is set before the record is placed, so that the copies made for later key
        // frames have it too.
        record->SetBodyColor(m_crText);
        m_pShape = record->GetShape();
        PlaceNewObject(*m_pDoc, record);
        return;
    }
    // The same shape is rebuilt rather than replaced, so m_pShape stays valid. If the rebuild
    // fails, the colour is left alone as well.
    if (!tool.RebuildTextShape(m_pShape, text, size, weight, italic, m_FaceName, charSet, m_SizeUnit,
                               m_LetterSpacing))
        return;
    // The colour belongs to the state in each key frame, not to the shape, so it has to be set in
    // all of them.
    ForEachStateOf(m_pDoc->CurrentMovie(), m_pShape, [this](ShapeByFrame& state) { state.SetBodyColor(m_crText); });
}

void CMotionScriptTextDlg::OnOK()
{
    // A change whose preview has not been built yet still goes into the
    // text: OK keeps what the dialog shows, or stays with its message.
    if (!UpdateData(true) || ValidateInput() != 0)
        return;
    UpdatePreviewObject();
    m_strText = GetDlgItemText(IDC_MSW_TEXT);
    CMotionScriptDlg::OnOK();
    // Not reached when OK is refused above, since the dialog then stays open and goes on using its
    // entries.
    FreeEntries();
}

void CMotionScriptTextDlg::OnCancel()
{
    CMotionScriptDlg::OnCancel();
    FreeEntries();
}

// --- "Image Effects"

CMotionScriptImageDlg::CMotionScriptImageDlg(platform::UINT templateId, CMainFrame* frame, CZevDoc* doc,
                                             int previewAll, bool aboveVersion8, ui::CWnd* parent)
    : CMotionScriptDlg(templateId, nullptr, frame, frame, doc, previewAll, aboveVersion8, parent)
{
    m_nHelpPage = IDS_IMAGE_MOTION_SCRIPT_HELP;
    m_bPreviewAll = 0;
    OnCommandId(IDC_MSW_BROWSE, [this] { OnBrowseImage(); });
    OnNotifyCode(IDC_MSW_TRANSPARENCY, EN_CHANGE, [this] { OnTransparencyChange(); });
}

void CMotionScriptImageDlg::OnTransparencyChange()
{
    if (!m_bInitialised)
        return;
    // Read at once, so a value outside 0 to 100 is reported as it is typed and m_nTransparency
    // keeps the last good one.
    UpdateData(true);
    StartPreviewTimer(kControlDelayMs);
}

// Corners run clockwise from the top left, in the order of the vertices they are written to. The
// right and bottom sides use w - hw and h - hh so that odd sizes lose nothing: a width of 5 runs
// from 317 to 322, and 50 from 294 to 344.
void CMotionScriptImageDlg::CornersFor(int w, int h, float x[4], float y[4])
{
    const int hw = static_cast<int>(w * 0.5);
    const int hh = static_cast<int>(h * 0.5);
    const float left = static_cast<float>(kStageX - hw), right = static_cast<float>(kStageX + (w - hw));
    const float top = static_cast<float>(kStageY - hh), bottom = static_cast<float>(kStageY + (h - hh));
    x[0] = left, y[0] = top;
    x[1] = right, y[1] = top;
    x[2] = right, y[2] = bottom;
    x[3] = left, y[3] = bottom;
}

// Turns percent into 0 to 255, rounded to nearest: 50 gives 127.5 + 0.5 = 128. For 100 the sum is
// 255.5, which the cast cuts to 255.
int CMotionScriptImageDlg::BodyTransparency(int percent)
{
    return std::clamp(static_cast<int>(percent * 255 / 100.0 + 0.5), 0, 255);
}

bool CMotionScriptImageDlg::OnInitDialog()
{
    CMotionScriptDlg::OnInitDialog();
    // Only the box shows this prompt; m_strImagePath is untouched, so the first object is made
    // without a picture.
    SetDlgItemText(IDC_MSW_PATH, platform::LoadString(IDS_MSW_SELECT_IMAGE_FILE));
    UpdateData(false);
    UpdatePreviewObject();
    m_bInitialised = true;
    return true;
}

void CMotionScriptImageDlg::DoDataExchange(ui::CDataExchange* dx)
{
    CMotionScriptDlg::DoDataExchange(dx);
    // Exchanged through a local, so that a failed read or range check leaves the member as it was.
    int transparency = m_nTransparency;
    ui::DDX_Text(dx, IDC_MSW_TRANSPARENCY, transparency);
    ui::DDV_MinMaxInt(dx, transparency, 0, 100);
    if (!dx->m_bFailed)
        m_nTransparency = transparency;
}

void CMotionScriptImageDlg::AddToolTips()
{
    m_toolTip.AddTool(GetDlgItem(IDC_MSW_BROWSE), platform::LoadString(IDS_SELECT_IMAGE));
    m_toolTip.AddTool(GetDlgItem(IDC_MSW_TRANSPARENCY), platform::LoadString(IDS_TRANSPARENCY_TIP));
}

void CMotionScriptImageDlg::OnOK()
{
    // As in the text wizard: a picture or transparency chosen since the last
    // preview still goes onto the rectangle; a preview being built keeps OK out.
    if (m_bBusy || !UpdateData(true))
        return;
    UpdatePreviewObject();
    CMotionScriptDlg::OnOK();
}

void CMotionScriptImageDlg::OnBrowseImage()
{
    CImportImageDlg chooser(platform::LoadString(IDS_IMPORT_IMAGE_TITLE), true, "", "", kImageFlags,
                            platform::LoadString(IDS_IMAGE_FILE_FILTER), m_hWnd);
    if (chooser.DoModal() != platform::IDOK)
        return;
    const std::string path = chooser.GetPathName();
    // UpdatePreviewObject loads from this member, not from the box, so both are set. With a
    // document, the path is kept relative to it.
    m_strImagePath = m_pDoc ? m_pDoc->MakeRelativePath(path) : path;
    SetDlgItemText(IDC_MSW_PATH, m_strImagePath);
    StartPreviewTimer(kControlDelayMs);
}

int CMotionScriptImageDlg::ValidateInput()
{
    if (!m_bInitialised)
        return 1;
    if (GetDlgItemText(IDC_MSW_PATH).empty()) {
        platform::AfxMessageBox(platform::LoadString(IDS_MSW_SELECT_IMAGE_FILE), platform::MB_OK);
        return 1;
    }
    return 0;
}

void CMotionScriptImageDlg::UpdatePreviewObject()
{
    if (!m_pDoc)
        return;
    CZevMovie& movie = m_pDoc->CurrentMovie();
    float x[4], y[4];
    if (!m_pShape) {
        // No picture is known yet, so a 50 by 50 rectangle stands in; later calls resize it to the
        // bitmap.
        CornersFor(kNoImageSide, kNoImageSide, x, y);
        std::string name;
        m_pDoc->MakeUniqueSymbolName(name);
        auto* definition = new NSidedShape(name, 1);
        m_pShape = definition;
        definition->AssignTopLevel(movie);
        m_pDoc->AddShapeParent(definition);
        auto* record = new NSidedByFrame(definition, 0xFFFFFF, 0, 0, 1);
        for (int i = 0; i < 4; ++i)
            record->AddLineVertex(x[i], y[i], 0);
        // As with the text colour, set before the record is copied into the later key frames.
        record->SetBodyTransparency(BodyTransparency(m_nTransparency));
        PlaceNewObject(*m_pDoc, record);
        movie.PropagateDefinitionChange(definition);
        return;
    }
    const std::string unusable = platform::LoadString(IDS_MSW_SELECT_IMAGE_FILE);
    if (m_strImagePath.empty() || m_strImagePath == unusable)
        return;
    CShapeBitmap* bitmap = movie.GetBitmapForFile(m_strImagePath);
    // A picture that cannot be loaded or has no area leaves the rectangle with its former fill and
    // size.
    if (!bitmap || bitmap->GetWidth() <= 0 || bitmap->GetHeight() <= 0)
        return;
    m_pShape->SetFillBitmap(bitmap);
    // One stage unit per bitmap pixel, about the same centre as before.
    CornersFor(bitmap->GetWidth(), bitmap->GetHeight(), x, y);
    const int transparency = BodyTransparency(m_nTransparency);
    // Corners and transparency are held per key frame, so each state that shows the rectangle is
    // changed; otherwise later frames would keep the old size.
    ForEachStateOf(movie, m_pShape, [&](ShapeByFrame& state) {
        for (int i = 0; i < 4; ++i)
            if (CVertexByFrame* vertex = state.GetVertexAt(i)) {
                vertex->SetX(x[i]);
                vertex->SetY(y[i]);
            }
        state.SetBodyTransparency(transparency);
    });
    // Comes last, once the fill and all the corners are in place, so that what is passed on is the
    // finished change.
    movie.PropagateDefinitionChange(m_pShape);
}
