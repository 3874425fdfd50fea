/*
 * Edits one overlay record through a dialog that works on its own members. EditTextOverlay reads
 * the tagged values out of the record, runs the dialog and assigns them all back after OK. Text
 * and numbers pass through DoDataExchange, while colours and anchor are kept current by command
 * handlers as the user clicks.
 */
#include "app/dialogs/TextOverlayDlg.h"

#include "editing/dialogs/ColorDlgs.h"
#include "format/zev/RecordReader.h"
#include "model/shape/component/ComponentParts.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "slideshow.h"
#include "ui/DataChecks.h"

// Every anchor other than 1 becomes 0, so one of the two radio buttons can always be checked.
CTextOverlay::CTextOverlay(std::string text, int x, int y, int height, int radius, int anchor, std::string link,
                           platform::COLORREF background, platform::COLORREF border, ui::CWnd* parent)
    : ui::CDialog(IDD_TEXT_OVERLAY, parent), m_sText(std::move(text)), m_nX(x), m_nY(y), m_nHeight(height),
      m_nRadius(radius), m_nAnchor(anchor == 1 ? 1 : 0), m_sLink(std::move(link)), m_Background(background),
      m_Border(border)
{
    // The handlers write straight into the members; the record still sees nothing until
    // EditTextOverlay copies them after OK.
    OnCommandId(IDC_TOV_BACKGROUND, [this] { ChooseColor(m_Background, m_BackgroundSwatch); });
    OnCommandId(IDC_TOV_BORDER, [this] { ChooseColor(m_Border, m_BorderSwatch); });
    OnCommandId(IDC_TOV_FROM_TOP, [this] { m_nAnchor = 0; });
    OnCommandId(IDC_TOV_FROM_BOTTOM, [this] { m_nAnchor = 1; });
}

bool CTextOverlay::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_BackgroundSwatch.SubclassDlgItem(IDC_TOV_BACKGROUND, this);
    m_BackgroundSwatch.SetColor(m_Background);
    m_BorderSwatch.SubclassDlgItem(IDC_TOV_BORDER, this);
    m_BorderSwatch.SetColor(m_Border);
    // The data exchange does not cover the anchor, so its button is checked here by hand.
    platform::SendMessage(platform::GetDlgItem(m_hWnd, m_nAnchor == 1 ? IDC_TOV_FROM_BOTTOM : IDC_TOV_FROM_TOP),
                          platform::BM_SETCHECK, platform::BST_CHECKED, 0);
    return true;
}

void CTextOverlay::DoDataExchange(ui::CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    ui::DDX_Text(dx, IDC_TOV_TEXT, m_sText);
    ui::DDX_Text(dx, IDC_TOV_X, m_nX);
    // Each range check directly follows the exchange of its own field, so that a refused value
    // leads back to that field.
    ui::DDV_MinMaxInt(dx, m_nX, 0, 500);
    ui::DDX_Text(dx, IDC_TOV_Y, m_nY);
    ui::DDV_MinMaxInt(dx, m_nY, 0, 400);
    ui::DDX_Text(dx, IDC_TOV_HEIGHT, m_nHeight);
    // A record without a height arrives here as 0, which is below the range, so a height has to be
    // typed before OK goes through.
    ui::DDV_MinMaxInt(dx, m_nHeight, 10, 400);
    ui::DDX_Text(dx, IDC_TOV_RADIUS, m_nRadius);
    ui::DDV_MinMaxInt(dx, m_nRadius, 0, 30);
    ui::DDX_Text(dx, IDC_TOV_LINK, m_sLink);
}

// Both parameters refer to one colour's member and its button, so they must be passed as a pair.
// Cancel leaves both as they were.
void CTextOverlay::ChooseColor(platform::COLORREF& color, ui::CColorBtn& swatch)
{
    editing::CBasicColorNoTransDlg chooser(color, nullptr, this);
    if (chooser.DoModal() != ui::IDOK)
        return;
    color = chooser.GetColor();
    swatch.SetColor(color);
    swatch.Invalidate();
}

namespace {

// A missing tag counts as 0, which for the colours means black and for the anchor from top.
int OverlayNumber(const CTextOverlayItem& overlay, const char* tag)
{
    const std::string* value = overlay.m_Record.Find(tag);
    return value ? ParseRecordInt(*value) : 0;
}

std::string OverlayText(const CTextOverlayItem& overlay, const char* tag)
{
    const std::string* value = overlay.m_Record.Find(tag);
    return value ? *value : std::string();
}

}  // namespace

bool EditTextOverlay(CTextOverlayItem& overlay, ui::CWnd* parent)
{
    CTextOverlay dialog(overlay.GetText(), OverlayNumber(overlay, "$l$"), OverlayNumber(overlay, "$t$"), OverlayNumber(overlay, "$h$"),
                        OverlayNumber(overlay, "$r$"), OverlayNumber(overlay, "$ra$"), OverlayText(overlay, "$ur$"),
                        static_cast<platform::COLORREF>(OverlayNumber(overlay, "$bg$")),
                        static_cast<platform::COLORREF>(OverlayNumber(overlay, "$bo$")), parent);
    if (dialog.DoModal() != ui::IDOK)
        return false;
    // Numbers are stored as decimal text, colours included: white, 0xFFFFFF, is written as
    // 16777215. All nine tags are assigned even when nothing was edited, and the result is still
    // true.
    CHeldRecord& r = overlay.m_Record;
    r.Assign("$tx$", dialog.m_sText);
    r.Assign("$l$", std::to_string(dialog.m_nX));
    r.Assign("$t$", std::to_string(dialog.m_nY));
    r.Assign("$h$", std::to_string(dialog.m_nHeight));
    r.Assign("$r$", std::to_string(dialog.m_nRadius));
    r.Assign("$ra$", std::to_string(dialog.m_nAnchor));
    r.Assign("$ur$", dialog.m_sLink);
    r.Assign("$bg$", std::to_string(dialog.m_Background));
    r.Assign("$bo$", std::to_string(dialog.m_Border));
    return true;
}
