/*
 * Edits a schedule text as draggable points on a percent grid. The dialog parses the text into
 * markers when it opens, gives them to the canvas, and writes them back to text only on OK, so its
 * m_strSchedule keeps the old text until then. Painting sets the plot's edges and pixel steps, and
 * hit testing and dragging convert between pixels and percent with those same numbers. A layout
 * must therefore exist before a mouse position is read, which the mouse handlers ensure
 * themselves.
 */
#include "app/dialogs/SpreadParmDlg.h"

#include <algorithm>
#include <cstdlib>

#include "effectdialogs.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Window.h"
#include "resource.h"
#include "ui/ButtonGlyphs.h"
#include "ui/UiHost.h"

namespace {

// Shown while the pointer is over no marker; over a marker OnMouseMove picks the arrow.
constexpr int kPointsCursor = 4341;

// Reads the decimal number in [from, to). An empty span gives 0, and strtol stops at the first
// character that is no digit, so "12x" reads as 12.
int ReadInt(const std::string& text, size_t from, size_t to)
{
    if (from >= text.size() || to <= from)
        return 0;
    return static_cast<int>(std::strtol(text.substr(from, to - from).c_str(), nullptr, 10));
}

}  // namespace

// For "#50|0#80|100" the first pass finds the bar at 3 and the next "#" at 5, giving value 50 at
// position 0; the second reads 80 from 6 to 8 and 100 from 9 to 12.
std::vector<CSpreadMarker> ReadSpreadSchedule(const std::string& schedule)
{
    std::vector<CSpreadMarker> markers;
    size_t start = 0;
    // Each point: "#" value "|" position, up to the next "#".
    while (start < schedule.size()) {
        // A failed find returns npos, which min turns into the text's length. "#50" without a bar
        // thus gives value 50 at position 0 and ends the loop.
        const size_t bar = std::min(schedule.find('|', start), schedule.size());
        const int value = ReadInt(schedule, start + 1, bar);
        start = std::min(bar + 1, schedule.size());
        const size_t hash = std::min(schedule.find('#', start), schedule.size());
        markers.push_back({ReadInt(schedule, start, hash), value});
        start = hash;
    }
    if (markers.empty())
        markers.push_back({0, 0});
    return markers;
}

// The value is written before the position, the reverse of the struct's field order, to match what
// ReadSpreadSchedule expects.
std::string WriteSpreadSchedule(const std::vector<CSpreadMarker>& markers)
{
    std::string text;
    for (const CSpreadMarker& marker : markers)
        text += "#" + std::to_string(marker.m_nValue) + "|" + std::to_string(marker.m_nPosition);
    return text;
}

// With a 300 by 200 item, a 30 by 12 label and unsigned values, the left edge is 37 and the right
// first 282, so the step is 24 and the right edge moves back to 277. Vertically 10 to 182 gives a
// step of 17 and a bottom of 180.
void CSpreadCanvas::Layout(const platform::RECT& item, platform::SIZE label)
{
    m_nLeft = item.left + label.cx + 7;
    m_nRight = item.right - (static_cast<int>(label.cx * 0.5) + 3);
    m_nTop = item.top + 10;
    m_nBottom = item.bottom - (label.cy + 6);
    // Whole pixels per 10 percent; at least one, so a small canvas still answers.
    m_nStepX = std::max(1, static_cast<int>((m_nRight - m_nLeft) * 0.1));
    m_nStepY = std::max(1, static_cast<int>((m_nBottom - m_nTop) * (m_bSigned ? 0.05 : 0.1)));
    // The far edges are pulled in to a whole number of steps, so that the last grid line and a
    // marker at 100 land exactly on them.
    m_nRight = m_nLeft + 10 * m_nStepX;
    m_nBottom = m_nTop + (m_bSigned ? 20 : 10) * m_nStepY;
}

platform::POINT CSpreadCanvas::MarkerPoint(const CSpreadMarker& marker) const
{
    // Signed values are shifted so that -100 lies on the bottom edge. With a step of 8, value 0 is
    // drawn 80 pixels above it, halfway up the 160-pixel plot.
    const int v = m_bSigned ? marker.m_nValue + 100 : marker.m_nValue;
    return {m_nLeft + static_cast<int>(marker.m_nPosition * m_nStepX * 0.1),
            m_nBottom - static_cast<int>(v * m_nStepY * 0.1)};
}

int CSpreadCanvas::HitMarker(platform::POINT point) const
{
    for (size_t i = 0; i < m_markers.size(); ++i) {
        const platform::POINT p = MarkerPoint(m_markers[i]);
        // These bounds must match the 8-pixel square that DrawItem fills, from p.x - 3 to p.x + 4
        // and the same in y.
        if (point.x >= p.x + 1 - 4 && point.x < p.x + 1 + 4 && point.y >= p.y + 1 - 4 && point.y < p.y + 1 + 4)
            return static_cast<int>(i);
    }
    return -1;
}

bool CSpreadCanvas::DragTo(platform::POINT point, platform::POINT* held)
{
    if (m_nDragIndex < 0 || m_nDragIndex >= static_cast<int>(m_markers.size()))
        return true;
    const int i = m_nDragIndex;
    const int last = static_cast<int>(m_markers.size()) - 1;
    // The inverse of MarkerPoint: with the left edge at 37 and a step of 24, x = 169 gives 132 *
    // 10 / 24 = 55.
    int position = (point.x - m_nLeft) * 10 / m_nStepX;
    int value = (m_nBottom - point.y) * 10 / m_nStepY - (m_bSigned ? 100 : 0);
    // The neighbours bound the position: with markers at 0, 30, 60 and 100, the second may go from
    // 1 to 59.
    int low = 0, high = 100;
    if (i > 0)
        low = m_markers[static_cast<size_t>(i - 1)].m_nPosition + 1;
    if (i < last)
        high = m_markers[static_cast<size_t>(i + 1)].m_nPosition - 1;
    // The ends stay where they are: the first at 0, the last at 100.
    if (i == 0)
        high = low;
    else if (i == last)
        low = high;
    bool free = true;
    platform::POINT at = point;
    if (position < low || position > high) {
        position = std::clamp(position, low, high);
        // The extra pixel makes the held point read back as the limit. With a step of 24, position
        // 1 is drawn 2 pixels in, and 2 * 10 / 24 is 0, below the limit; 3 * 10 / 24 is 1.
        at.x = MarkerPoint({position, 0}).x + 1;
        free = false;
    }
    const int minimum = m_bSigned ? -100 : 0;
    if (value < minimum) {
        value = minimum;
        at.y = m_nBottom;
        free = false;
    } else if (value > 100) {
        value = 100;
        at.y = m_nTop;
        free = false;
    }
    // Stored even when held, so a pointer far outside the plot still brings the marker to its
    // limit.
    m_markers[static_cast<size_t>(i)] = {position, value};
    if (held)
        *held = at;
    return free;
}

// Draws everything on m_surface and copies it to `out` in one step at the end. The layout is
// worked out again on each call, so a resized canvas needs no other handling.
void CSpreadCanvas::DrawItem(ui::CDC& out, const platform::RECT& item)
{
    const int width = item.right - item.left, height = item.bottom - item.top;
    if (width <= 0 || height <= 0)
        return;
    if (m_bFirstDraw || !m_surface.HasSize(width, height)) {
        // On failure m_bFirstDraw is left as it is, so the next draw tries again.
        if (!m_surface.Create(width, height))
            return;
        // The font is 7 points high: at 96 DPI, 7 * 96 / 72 rounds to 9 pixels. It is tried only
        // once; after a failure the drawing goes on without it.
        if (m_bFirstDraw && !m_font.CreateFont(-platform::MulDiv(7, platform::GetScreenDpi(), 72), 500, false, false,
                                                  ui::UiHost().MessageFace()))
            platform::AfxMessageBox("Could Not create spreadparm font", platform::MB_OK);
        m_bFirstDraw = false;
    }
    ui::CDC dc(&m_surface);
    if (m_font.GetSafeHandle())
        dc.SelectFont(m_font);
    const platform::RECT local{0, 0, width, height};
    dc.FillRect(local, ui::RGB(255, 255, 255));
    dc.SetBkMode(ui::TRANSPARENT);
    dc.SetTextColor(ui::RGB(63, 63, 63));
    // Measured with the selected font and the longest label, so this must follow SelectFont.
    Layout(local, dc.GetTextExtent(m_bSigned ? "-100%" : "100%"));
    const int lines = m_bSigned ? 21 : 11;
    for (int n = 0; n < lines; ++n) {
        const int y = m_nTop + n * m_nStepY;
        dc.FillSolidRect(m_nLeft, y, m_nRight - m_nLeft + 1, 1, ui::RGB(127, 127, 127));
        // Every second line is labelled: n = 4 gives 60%, and in a signed plot n = 20 gives -100%.
        if (n % 2 == 0) {
            const std::string label = std::to_string(100 - n * 10) + "%";
            const platform::SIZE size = dc.GetTextExtent(label);
            dc.TextOut(m_nLeft - 4 - size.cx, y - size.cy / 2, label);
        }
    }
    const std::string frames = platform::LoadString(IDS_SPREAD_FRAMES);
    const platform::SIZE framesSize = dc.GetTextExtent(frames);
    dc.TextOut((m_nLeft + m_nRight) / 2 - framesSize.cx / 2, m_nBottom + 3, frames);
    for (int n = 0; n <= 10; ++n)
        dc.FillSolidRect(m_nLeft + n * m_nStepX, m_nTop, 1, m_nBottom - m_nTop + 1, ui::RGB(127, 127, 127));
    for (const CSpreadMarker& marker : m_markers) {
        const platform::POINT p = MarkerPoint(marker);
        dc.FillSolidRect(p.x + 1 - 4, p.y + 1 - 4, 8, 8, ui::RGB(0, 0, 0));
    }
    dc.SelectPen(ui::PS_SOLID, ui::RGB(255, 0, 0));
    for (size_t i = 0; i < m_markers.size(); ++i) {
        const platform::POINT p = MarkerPoint(m_markers[i]);
        if (i == 0)
            dc.MoveTo(p.x, p.y);
        else
            dc.LineTo(p.x, p.y);
    }
    out.DrawSurface(m_surface, item.left, item.top);
}

// Runs a whole DrawItem on a scratch surface just for its side effects: the font it creates and
// the edges and steps it sets. Once a draw has succeeded this returns at once.
void CSpreadCanvas::EnsureLayout()
{
    if (!m_bFirstDraw)
        return;
    platform::RECT client{};
    GetClientRect(&client);
    CDibSurface scratch;
    if (!scratch.Create(std::max(1, static_cast<int>(client.right)), std::max(1, static_cast<int>(client.bottom))))
        return;
    ui::CDC dc(&scratch);
    DrawItem(dc, client);
}

bool CSpreadCanvas::OnPaint(ui::CDC* dc)
{
    if (!dc)
        return false;
    platform::RECT client{};
    GetClientRect(&client);
    DrawItem(*dc, client);
    return true;
}

void CSpreadCanvas::OnLButtonDown(platform::UINT flags, platform::POINT point)
{
    EnsureLayout();
    m_nDragIndex = HitMarker(point);
    if (m_nDragIndex >= 0) {
        m_bDragging = true;
        // Capture keeps the moves and the release coming here when the pointer leaves the canvas.
        platform::SetCapture(m_hWnd);
        return;
    }
    ui::CButton::OnLButtonDown(flags, point);
}

void CSpreadCanvas::OnLButtonUp(platform::UINT flags, platform::POINT point)
{
    // Kept before the reset, because only a press on a marker took the capture that is released
    // below.
    const bool dragged = m_bDragging;
    m_nDragIndex = -1;
    m_bDragging = false;
    if (dragged) {
        platform::ReleaseCapture();
        return;
    }
    ui::CButton::OnLButtonUp(flags, point);
}

void CSpreadCanvas::OnMouseMove(platform::UINT flags, platform::POINT point)
{
    EnsureLayout();
    // The button flag is checked as well, so a drag whose release never arrived moves no marker.
    if (!m_bDragging || m_nDragIndex < 0 || !(flags & platform::MK_LBUTTON)) {
        platform::SetCursor(HitMarker(point) >= 0 ? platform::LoadCursor(platform::IDC_ARROW)
                                                   : platform::LoadCursor(kPointsCursor));
        ui::CButton::OnMouseMove(flags, point);
        return;
    }
    platform::POINT held{};
    // A held marker pulls the pointer back with it, so the two don't drift apart at a limit.
    if (!DragTo(point, &held))
        platform::SetCursorPos(platform::ClientToScreen(m_hWnd, held));
    Invalidate();
}

bool CSpreadCanvas::OnSetCursor(ui::CWnd* /*wnd*/, platform::UINT /*hitTest*/, platform::UINT /*message*/)
{
    return true;  // the moves choose the cursor
}

CSpreadParmDlg::CSpreadParmDlg(bool isSigned, std::string schedule, ui::CWnd* parent)
    : ui::CDialog(IDD_SPREAD_PARM, parent), m_bSigned(isSigned), m_strSchedule(std::move(schedule))
{
}

bool CSpreadParmDlg::OnInitDialog()
{
    ui::CDialog::OnInitDialog();
    m_canvas.SubclassDlgItem(IDC_SPREAD_CANVAS, this);
    // The canvas needs the sign before its first draw, since it decides the labels, the line count
    // and the vertical step.
    m_canvas.m_bSigned = m_bSigned;
    ui::PutGlyphOnButton(platform::GetDlgItem(m_hWnd, IDC_SPREAD_HELP), ui::Glyph::Help);
    if (m_toolTip.Create(this)) {
        m_toolTip.AddTool(GetDlgItem(IDC_SPREAD_HELP), platform::LoadString(IDS_IMPORT_SWF_HELP));
        m_toolTip.Activate(true);
    }
    m_canvas.m_markers = ReadSpreadSchedule(m_strSchedule);
    m_canvas.Invalidate();
    return true;
}

void CSpreadParmDlg::OnOK()
{
    // The caller finds the edited schedule in m_strSchedule after the dialog ends.
    m_strSchedule = WriteSpreadSchedule(m_canvas.m_markers);
    EndDialog(platform::IDOK);
}

bool CSpreadParmDlg::OnCommand(platform::WPARAM wParam, platform::LPARAM lParam)
{
    if (platform::LOWORD(wParam) == IDC_SPREAD_HELP) {
        ui::UiHost().ShowContextHelp(IDS_SPREAD_HELP);
        return true;
    }
    // The canvas is a button: its clicks are not the dialog's.
    if (platform::LOWORD(wParam) == IDC_SPREAD_CANVAS)
        return true;
    return ui::CDialog::OnCommand(wParam, lParam);
}

bool CSpreadParmDlg::PreTranslateMessage(platform::MSG* msg)
{
    // The tooltip has to see mouse messages before they are dispatched to the button.
    m_toolTip.RelayEvent(msg);
    return ui::CDialog::PreTranslateMessage(msg);
}
