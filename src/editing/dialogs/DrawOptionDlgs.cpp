/*
 * Runs the option pages that set the line thickness and colours new shapes take. Both pages read
 * and write the shared CMainFrameState directly, so a choice takes effect at once, without an OK
 * step. Thickness is kept there as a whole width and a scale factor, and paired functions
 * translate between that pair and a list index. The shape page reuses the line page's flow,
 * replacing the list, its index mapping and the tips, and adding a fill colour. Colour windows
 * write to the same settings, after which the page reads them again.
 */
#include "editing/dialogs/DrawOptionDlgs.h"

#include <string>

#include "colordialogs.h"
#include "editing/dialogs/ColorDlgs.h"
#include "model/MainFrameState.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "shapedialogs.h"

namespace editing {

namespace {

// The index functions depend on these positions: "1" stands at index 2 here and at index 3 in the
// shape list, which has an extra "0" in front.
const char* const kLineEntries[] = {".25", ".5", "1", "2", "3", "4", "5", "6", "7", "8"};
const char* const kShapeEntries[] = {"0", ".25", ".5", "1", "2", "3", "4", "5", "6", "7", "8"};

// The list index of a width above .99 counts on from the entry "1" (at
// `one`); thin widths map to ".5" and ".25"; no width to `none`.
int IndexFor(int width, float factor, int one, int none)
{
    const float w = static_cast<float>(width) * factor;
    // The 0.1 keeps a product just under a whole number from being cut down a step. Width 3 at
    // factor 1 gives 3 + 2 - 1 = 4 for lines and 3 + 3 - 1 = 5 for shapes, both the entry "3".
    if (w > 0.99f)
        return static_cast<int>(w + 0.1f) + one - 1;
    if (w > 0.48f)
        return one - 1;
    if (w > 0.2f)
        return one - 2;
    return none;
}

template <std::size_t N>
void Fill(platform::HWND list, const char* const (&entries)[N])
{
    // Emptying the list first keeps a second fill from doubling the entries.
    platform::SendMessage(list, platform::CB_RESETCONTENT, 0, 0);
    for (const char* entry : entries)
        platform::SendMessage(list, platform::CB_ADDSTRING, 0, reinterpret_cast<platform::LPARAM>(entry));
}

// No entry chosen keeps a plain 1-pixel line.
void SetThickness(CMainFrameState& settings, int index, void (*of)(int, int&, float&))
{
    int width = 1;
    float factor = 1.0f;
    if (index >= 0)
        of(index, width, factor);
    settings.m_nBorderThickDef = width;
    settings.m_BorderScale = factor;
}

}  // namespace

// A width of nothing shows as "1" for lines, whose list has no zero, and as "0" for shapes.
int LineThicknessIndex(int width, float factor) { return IndexFor(width, factor, 2, 2); }
int ShapeThicknessIndex(int width, float factor) { return IndexFor(width, factor, 3, 0); }

// Reverses LineThicknessIndex: index 4 gives width 3 at factor 1. The thin entries keep width 1
// and shrink the factor, so index 0 is 1 at 0.25.
void LineThicknessOf(int index, int& width, float& factor)
{
    width = index >= 2 ? index - 1 : 1;
    factor = index == 0 ? 0.25f : index == 1 ? 0.5f : 1.0f;
}

// Reverses ShapeThicknessIndex: index 5 gives width 3, index 2 gives 1 at 0.5, and index 0 is the
// one entry with width 0, meaning no border.
void ShapeThicknessOf(int index, int& width, float& factor)
{
    width = index == 0 ? 0 : index >= 3 ? index - 2 : 1;
    factor = index == 1 ? 0.25f : index == 2 ? 0.5f : 1.0f;
}

CDrawLineOptionDlg::CDrawLineOptionDlg(CMainFrameState& settings, ui::CWnd* parent)
    : CDrawLineOptionDlg(IDD_DRAW_LINE_OPTIONS, settings, parent)
{
}

// The shape page comes in here with its own template, and OnColorCommand later tells the pages
// apart by that id.
CDrawLineOptionDlg::CDrawLineOptionDlg(platform::UINT templateId, CMainFrameState& settings, ui::CWnd* parent)
    : TStackedSetDpiPage(templateId, parent), m_Settings(settings)
{
}

void CDrawLineOptionDlg::FillList() { Fill(platform::GetDlgItem(m_hWnd, IDC_DRAW_THICKNESS), kLineEntries); }

int CDrawLineOptionDlg::IndexNow() const { return LineThicknessIndex(m_Settings.m_nBorderThickDef, m_Settings.m_BorderScale); }

void CDrawLineOptionDlg::Apply(int index) { SetThickness(m_Settings, index, LineThicknessOf); }

bool CDrawLineOptionDlg::OnInitDialog()
{
    TStackedSetDpiPage::OnInitDialog();
    m_BorderColor.SubclassDlgItem(IDC_DRAW_BORDER_COLOR, this);
    m_BorderColor.SetColor(m_Settings.m_nBorderColorDef);
    m_BorderColor.SetTransparency(m_Settings.m_nBorderTransDef);
    // The entries must be in place before CB_SETCURSEL can select one of them.
    FillList();
    m_nThickness = IndexNow();
    platform::SendMessage(platform::GetDlgItem(m_hWnd, IDC_DRAW_THICKNESS), platform::CB_SETCURSEL,
                          static_cast<platform::WPARAM>(m_nThickness), 0);
    // Tips are optional: if their window can't be made, the page still opens.
    if (m_Tips.Create(this)) {
        AddTips();
        m_Tips.Activate(true);
    }
    return true;
}

void CDrawLineOptionDlg::AddTips()
{
    m_Tips.AddTool(GetDlgItem(IDC_DRAW_THICKNESS), platform::LoadString(IDS_DRAW_LINE_THICKNESS_TIP));
    m_Tips.AddTool(GetDlgItem(IDC_DRAW_BORDER_COLOR), platform::LoadString(IDS_DRAW_LINE_COLOR_TIP));
}

bool CDrawLineOptionDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    // Colour commands go first; what OnColorCommand declines is then tried as a thickness change,
    // and the rest goes to the base class.
    if (OnColorCommand(wParam))
        return true;
    if (platform::LOWORD(wParam) == IDC_DRAW_THICKNESS && platform::HIWORD(wParam) == platform::CBN_SELCHANGE) {
        m_nThickness = platform::GetListSelection(platform::GetDlgItem(m_hWnd, IDC_DRAW_THICKNESS));
        Apply(m_nThickness);
        return true;
    }
    return TStackedSetDpiPage::OnCommand(wParam, lParam);
}

void CDrawLineOptionDlg::ShowColors()
{
    m_BorderColor.SetColor(m_Settings.m_nBorderColorDef);
    m_BorderColor.SetTransparency(m_Settings.m_nBorderTransDef);
    m_BorderColor.Invalidate(false);
}

// The colour buttons open the colour windows; OK there comes back as
// kCmdDrawColorsChanged.
bool CDrawLineOptionDlg::OnColorCommand(platform::WPARAM wParam)
{
    const int id = platform::LOWORD(wParam);
    // The whole wParam is compared, ahead of the click test. The command carries no colour, so
    // ShowColors takes it from the settings.
    if (wParam == kCmdDrawColorsChanged) {
        ShowColors();
        return true;
    }
    if (platform::HIWORD(wParam) != platform::BN_CLICKED || (id != IDC_DRAW_BORDER_COLOR && id != IDC_DRAW_FILL_COLOR))
        return false;
    CFillDlg* window = nullptr;
    std::string caption;
    if (id == IDC_DRAW_FILL_COLOR) {
        // The window gets the page's handle rather than a pointer, as it is modeless and may
        // outlast the page.
        window = new CDrawFillColorDlg(m_Settings.m_nFillColorDef, m_Settings.m_nFillTransDef, m_Settings, m_hWnd);
        caption = platform::LoadString(IDS_FILL_COLOR_CAPTION);
    } else if (m_nTemplateId == IDD_DRAW_SHAPE_OPTIONS) {
        window = new CDrawBorderColorDlg(m_Settings.m_nBorderColorDef, m_Settings.m_nBorderTransDef, m_Settings, m_hWnd);
        caption = platform::LoadString(IDS_BORDER_COLOR_CAPTION);
    } else {
        window = new CDrawLineColorDlg(m_Settings.m_nBorderColorDef, m_Settings.m_nBorderTransDef, m_Settings, m_hWnd);
        caption = platform::LoadString(IDS_LINE_COLOR_CAPTION);
    }
    window->m_strCaption = caption;
    // All three windows share one template and are told apart by caption. OpenColorWindow takes
    // over the allocated dialog, so it is not deleted here.
    OpenColorWindow(window, ScreenColorTemplate(IDD_LINE_COLOR));
    return true;
}

CDrawShapeOptionDlg::CDrawShapeOptionDlg(CMainFrameState& settings, ui::CWnd* parent)
    : CDrawLineOptionDlg(IDD_DRAW_SHAPE_OPTIONS, settings, parent)
{
}

bool CDrawShapeOptionDlg::OnInitDialog()
{
    // The base call sets up the border button and thickness list, leaving just the fill button to
    // attach.
    CDrawLineOptionDlg::OnInitDialog();
    m_FillColor.SubclassDlgItem(IDC_DRAW_FILL_COLOR, this);
    m_FillColor.SetColor(m_Settings.m_nFillColorDef);
    m_FillColor.SetTransparency(m_Settings.m_nFillTransDef);
    return true;
}

void CDrawShapeOptionDlg::AddTips()
{
    m_Tips.AddTool(GetDlgItem(IDC_DRAW_THICKNESS), platform::LoadString(IDS_DRAW_BORDER_THICKNESS_TIP));
    m_Tips.AddTool(GetDlgItem(IDC_DRAW_BORDER_COLOR), platform::LoadString(IDS_DRAW_BORDER_COLOR_TIP));
    m_Tips.AddTool(GetDlgItem(IDC_DRAW_FILL_COLOR), platform::LoadString(IDS_DRAW_FILL_COLOR_TIP));
}

void CDrawShapeOptionDlg::ShowColors()
{
    // The border colour is refreshed too, because the command doesn't say which colour changed.
    CDrawLineOptionDlg::ShowColors();
    m_FillColor.SetColor(m_Settings.m_nFillColorDef);
    m_FillColor.SetTransparency(m_Settings.m_nFillTransDef);
    m_FillColor.Invalidate(false);
}

void CDrawShapeOptionDlg::FillList() { Fill(platform::GetDlgItem(m_hWnd, IDC_DRAW_THICKNESS), kShapeEntries); }

int CDrawShapeOptionDlg::IndexNow() const
{
    return ShapeThicknessIndex(m_Settings.m_nBorderThickDef, m_Settings.m_BorderScale);
}

void CDrawShapeOptionDlg::Apply(int index) { SetThickness(m_Settings, index, ShapeThicknessOf); }

}  // namespace editing
