#include "editing/tools/ToolPalette.h"

#include <algorithm>

#include "editing/tools/ToolRegistry.h"
#include "platform/ui/Window.h"
#include "ui/Dc.h"
#include "ui/Menu.h"

using namespace platform;

namespace tools {

namespace {

constexpr COLORREF kFace = 0xE0E0E0;
constexpr COLORREF kLatched = 0xB0B0B0;
constexpr COLORREF kInk = 0x202020;
constexpr COLORREF kShapeFill = 0xCFFFFF;

struct CommandName {
    int id;
    const char* text;
};

constexpr CommandName kNames[] = {
    {kToolSelectObjects, "Select/Move Objects"},
    {kToolSelectPoints, "Select/Move Points"},
    {kToolCircleCurves, "Circle with Curves"},
    {kToolEllipse, "Ellipse"},
    {kToolSquare, "Square"},
    {kToolRectangle, "Rectangle"},
    {kToolRoundedRectangle, "Rounded Rectangle"},
    {kToolStar, "Star"},
    {kToolPolygon, "Polygon"},
    {kToolCircleLines, "Circle with Line Segments"},
    {kToolPointByPoint, "Point by Point"},
    {kToolPointByPointOpen, "Point by Point, Open Border"},
    {kToolLine, "Line"},
    {kToolFreehandFilled, "Freehand Shape"},
    {kToolFreehandLine, "Freehand Line"},
    {kToolText, "Add Static Text..."},
    {kToolMovePoint, "Move Point"},
    {kToolAddPoint, "Add Point"},
    {kToolDeletePoint, "Delete Point"},
};

}  // namespace

std::string CToolPalette::CommandText(int command)
{
    for (const CommandName& n : kNames)
        if (n.id == command)
            return n.text;
    return std::to_string(command);
}

CToolPalette::CToolPalette(CToolRegistry& registry) : m_Registry(registry)
{
    m_Buttons = {
        {"select", kToolSelectObjects, {}},
        {"selectpoint", kToolSelectPoints, {}},
        {"primitive", kToolRectangle,
         {kToolCircleCurves, kToolEllipse, kToolSquare, kToolRectangle, kToolRoundedRectangle, kToolStar, kToolPolygon}},
        {"nsided", kToolPointByPoint, {kToolPointByPoint, kToolPointByPointOpen, kToolLine}},
        {"freehand", kToolFreehandFilled, {kToolFreehandFilled, kToolFreehandLine}},
        {"addtext", kToolText, {}},
        {"movepoint", kToolMovePoint, {}},
        {"addpoint", kToolAddPoint, {}},
        {"delpoint", kToolDeletePoint, {}},
        {"ellipse", kToolEllipse, {kToolEllipse, kToolCircleCurves, kToolCircleLines}},
    };
}

bool CToolPalette::Create(ui::CWnd* owner, POINT topLeft)
{
    m_pOwner = owner;
    if (!IsWindowClassRegistered("PellwickToolPalette"))
        RegisterWindowClass("PellwickToolPalette", platform::DefWindowProc);
    const int rows = (static_cast<int>(m_Buttons.size()) + kColumns - 1) / kColumns;
    const RECT r{topLeft.x, topLeft.y, topLeft.x + kColumns * kCell + 2, topLeft.y + rows * kCell + 2};
    return CreateEx(WS_EX_TOOLWINDOW, "PellwickToolPalette", "Tools", WS_POPUP | WS_BORDER, r, owner, 0);
}

RECT CToolPalette::ButtonRect(int index) const
{
    const int col = index % kColumns, row = index / kColumns;
    return RECT{col * kCell, row * kCell, (col + 1) * kCell, (row + 1) * kCell};
}

int CToolPalette::ButtonAt(POINT client) const
{
    for (int i = 0; i < static_cast<int>(m_Buttons.size()); ++i) {
        const RECT r = ButtonRect(i);
        if (client.x >= r.left && client.x < r.right && client.y >= r.top && client.y < r.bottom)
            return i;
    }
    return -1;
}

void CToolPalette::RunCommand(int command)
{
    if (m_pOwner && m_pOwner->m_hWnd) {
        // The keys stay with the main window: the palette only chooses.
        platform::SetActiveWindow(m_pOwner->m_hWnd);
        m_pOwner->SendMessage(WM_COMMAND, static_cast<WPARAM>(command), 0);
    }
    Invalidate(false);
}

void CToolPalette::ChooseFromDrawer(int index, int command)
{
    if (index < 0 || index >= static_cast<int>(m_Buttons.size()))
        return;
    PaletteButton& b = m_Buttons[static_cast<std::size_t>(index)];
    if (std::find(b.drawer.begin(), b.drawer.end(), command) == b.drawer.end())
        return;
    b.command = command;
    RunCommand(command);
}

void CToolPalette::OpenDrawer(int index)
{
    const PaletteButton& b = m_Buttons[static_cast<std::size_t>(index)];
    if (b.drawer.empty())
        return;
    m_bDrawerOpened = true;
    ui::CMenu menu;
    for (int command : b.drawer)
        menu.AppendMenu(m_Registry.GetCurrentToolId() == command ? ui::MF_CHECKED : ui::MF_ENABLED,
                        static_cast<UINT>(command), CommandText(command));
    const RECT r = ButtonRect(index);
    POINT p{r.right, r.top};
    ClientToScreen(&p);
    const int chosen = ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, p, m_hWnd);
    if (chosen > 0)
        ChooseFromDrawer(index, chosen);
}

void CToolPalette::OnLButtonDown(UINT, POINT point)
{
    m_nPressed = ButtonAt(point);
    m_bDrawerOpened = false;
    if (m_nPressed < 0)
        return;
    if (!m_Buttons[static_cast<std::size_t>(m_nPressed)].drawer.empty())
        SetTimer(kPressTimer, kPressDelay);
}

void CToolPalette::OnTimer(std::uintptr_t id)
{
    if (id != kPressTimer) {
        CWnd::OnTimer(id);
        return;
    }
    KillTimer(kPressTimer);
    if (m_nPressed >= 0)
        OpenDrawer(m_nPressed);
}

void CToolPalette::OnLButtonUp(UINT, POINT point)
{
    KillTimer(kPressTimer);
    const int pressed = m_nPressed;
    m_nPressed = -1;
    if (pressed < 0 || m_bDrawerOpened || ButtonAt(point) != pressed)
        return;
    RunCommand(m_Buttons[static_cast<std::size_t>(pressed)].command);
}

LRESULT CToolPalette::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_RBUTTONDOWN) {
        const int index = ButtonAt(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        if (index >= 0)
            OpenDrawer(index);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

bool CToolPalette::OnPaint(ui::CDC* dc)
{
    RECT client;
    GetClientRect(&client);
    dc->FillRect(client, kFace);
    const int current = m_Registry.GetCurrentToolId();
    for (int i = 0; i < static_cast<int>(m_Buttons.size()); ++i) {
        const PaletteButton& b = m_Buttons[static_cast<std::size_t>(i)];
        RECT r = ButtonRect(i);
        const bool latched = b.command == current;
        dc->FillRect(r, latched ? kLatched : kFace);
        dc->Draw3dRect(r, latched ? 0x808080 : 0xFFFFFF, latched ? 0xFFFFFF : 0x808080);
        DrawPicture(*dc, r, b.command);
        // The drawer marker: a small triangle in the lower right corner.
        if (!b.drawer.empty())
            for (int k = 0; k < 4; ++k)
                dc->FillSolidRect(r.right - 3 - k, r.bottom - 6 + k, k + 1, 1, kInk);
    }
    return true;
}

void CToolPalette::DrawPicture(ui::CDC& dc, const RECT& cell, int command) const
{
    const int l = cell.left + 7, t = cell.top + 7, r = cell.right - 7, b = cell.bottom - 7;
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    dc.SelectPen(0, kInk);
    dc.SelectBrush(kShapeFill);
    switch (command) {
    case kToolSelectObjects:
    case kToolSelectPoints:
        // An arrow; the point tool's with a point square at its tip.
        for (int k = 0; k < 10; ++k)
            dc.FillSolidRect(l + 2, t + k, 1 + k * 2 / 3, 1, kInk);
        dc.MoveTo(l + 4, t + 8);
        dc.LineTo(l + 8, b);
        if (command == kToolSelectPoints)
            dc.FillSolidRect(r - 4, t, 4, 4, kInk);
        return;
    case kToolRectangle:
    case kToolSquare:
    case kToolRoundedRectangle:
        dc.Rectangle(l, t + 2, r, b - 2);
        return;
    case kToolEllipse:
    case kToolCircleCurves:
    case kToolCircleLines:
        dc.MoveTo(cx, t);
        dc.LineTo(r, cy);
        dc.LineTo(cx, b);
        dc.LineTo(l, cy);
        dc.LineTo(cx, t);
        return;
    case kToolStar:
    case kToolPolygon:
        dc.MoveTo(cx, t);
        dc.LineTo(r, b);
        dc.LineTo(l, b);
        dc.LineTo(cx, t);
        return;
    case kToolPointByPoint:
    case kToolPointByPointOpen:
    case kToolLine:
        dc.MoveTo(l, b);
        dc.LineTo(cx - 2, t);
        dc.LineTo(r, cy);
        dc.LineTo(cx, b);
        for (POINT p : {POINT{l, b}, POINT{cx - 2, t}, POINT{r, cy}})
            dc.FillSolidRect(p.x - 1, p.y - 1, 3, 3, kInk);
        return;
    case kToolFreehandFilled:
    case kToolFreehandLine:
        dc.MoveTo(l, b);
        dc.LineTo(l + 3, t + 3);
        dc.LineTo(cx, cy + 2);
        dc.LineTo(r - 3, t);
        dc.LineTo(r, b - 3);
        return;
    case kToolText:
        dc.SetTextColor(kInk);
        dc.SetBkMode(1);
        dc.TextOut(l + 1, t - 1, "A");
        return;
    case kToolMovePoint:
    case kToolAddPoint:
    case kToolDeletePoint:
        dc.MoveTo(l, b);
        dc.LineTo(r, t);
        dc.FillSolidRect(cx - 2, cy - 2, 5, 5, kInk);
        if (command != kToolMovePoint) {
            dc.MoveTo(r - 5, b - 2);
            dc.LineTo(r, b - 2);
        }
        if (command == kToolAddPoint) {
            dc.MoveTo(r - 3, b - 4);
            dc.LineTo(r - 3, b + 1);
        }
        return;
    default:
        return;
    }
}

}  // namespace tools
