/*
 * Shows a palette of 144 colour cells and reports the picked colour to the parent window. The
 * first paint builds everything: each cell is drawn into an off-screen image and, as white on
 * black, into a mask of the same size. Mouse and arrow keys then find cells by reading pixels back
 * from the image, with the mask telling the mouse code whether a point lies on a cell at all.
 * WindowProc routes input to SelectCell, which moves the focus cell, asks for a repaint and
 * notifies the parent. Before the first paint there are no cells, so input selects nothing.
 */
#include "ui/controls/XColorHexagonCtrl.h"

#include <cstring>

#include "platform/ui/Backend.h"

namespace ui {

using namespace platform;

namespace {

// Swaps red and blue, as COLORREF keeps red in the low byte: 0x336699 becomes 0x996633. Green
// stays in place.
constexpr COLORREF Hex(std::uint32_t rrggbb) {
    return static_cast<COLORREF>((rrggbb >> 16 & 0xFF) | (rrggbb & 0xFF00) | (rrggbb & 0xFF) << 16);
}

// The large hexagon, row by row (7, 8, ... 13, ... 7 cells).
constexpr std::uint32_t kHexagon[] = {
    0x003366, 0x336699, 0x3366CC, 0x003399, 0x000099, 0x0000CC, 0x000066,
    0x006666, 0x006699, 0x0099CC, 0x0066CC, 0x0033CC, 0x0000FF, 0x3333FF, 0x333399,
    0x008080, 0x009999, 0x33CCCC, 0x00CCFF, 0x0099FF, 0x0066FF, 0x3366FF, 0x3333CC, 0x666699,
    0x339966, 0x00CC99, 0x00FFCC, 0x00FFFF, 0x33CCFF, 0x3399FF, 0x6699FF, 0x6666FF, 0x6600FF, 0x6600CC,
    0x339933, 0x00CC66, 0x00FF99, 0x66FFCC, 0x66FFFF, 0x66CCFF, 0x99CCFF, 0x9999FF, 0x9966FF, 0x9933FF, 0x9900FF,
    0x006600, 0x00CC00, 0x00FF00, 0x66FF99, 0x99FFCC, 0xCCFFFF, 0xCCECFF, 0xCCCCFF, 0xCC99FF, 0xCC66FF, 0xCC00FF,
    0x9900CC,
    0x003300, 0x008000, 0x33CC33, 0x66FF66, 0x99FF99, 0xCCFFCC, 0xFFFFFF, 0xFFCCFF, 0xFF99FF, 0xFF66FF, 0xFF00FF,
    0xCC00CC, 0x660066,
    0x336600, 0x009900, 0x66FF33, 0x99FF66, 0xCCFF99, 0xFFFFCC, 0xFFCCCC, 0xFF99CC, 0xFF66CC, 0xFF33CC, 0xCC0099,
    0x800080,
    0x333300, 0x669900, 0x99FF33, 0xCCFF66, 0xFFFF99, 0xFFCC99, 0xFF9999, 0xFF6699, 0xFF3399, 0xCC3399, 0x990099,
    0x666633, 0x99CC00, 0xCCFF33, 0xFFFF66, 0xFFCC66, 0xFF9966, 0xFF7C80, 0xFF0066, 0xD60093, 0x993366,
    0x808000, 0xCCCC00, 0xFFFF00, 0xFFCC00, 0xFF9933, 0xFF6600, 0xFF5050, 0xCC0066, 0x660033,
    0x996633, 0xCC9900, 0xFF9900, 0xCC6600, 0xFF3300, 0xFF0000, 0xCC0000, 0x990033,
    0x663300, 0x996600, 0xCC3300, 0x993300, 0x990000, 0x800000, 0xA50021,
};
// Seven to twelve cells twice plus the middle row of thirteen is 2 * 57 + 13 = 127. Build walks
// the table with one running index, so a missing entry would shift every later cell.
static_assert(sizeof kHexagon / sizeof kHexagon[0] == 127);
// Left indent of each row in pixels. Each step is 7, half the 14-pixel cell pitch, so neighbouring
// rows interlock.
constexpr int kRowOffset[13] = {42, 35, 28, 21, 14, 7, 0, 7, 14, 21, 28, 35, 42};
// The first eight form the upper grey row and the other seven the lower one.
constexpr std::uint32_t kGreys[15] = {0xF8F8F8, 0xDDDDDD, 0xB2B2B2, 0x808080, 0x5F5F5F, 0x333333, 0x1C1C1C, 0x080808,
                                      0xEAEAEA, 0xC0C0C0, 0x969696, 0x777777, 0x4D4D4D, 0x292929, 0x111111};

// Rows of the two cell shapes: first column and width.
struct Span {
    int start, width;
};
// A small cell has 15 rows: three widening, nine of full width and three mirrored, so row 12 reads
// edge[2] and row 14 edge[0]. Rows of cells are 12 pixels apart, and the tapered ends of one row
// fill the gaps of the next without sharing a pixel.
Span CellRow(int row) {
    static constexpr Span edge[3] = {{6, 3}, {4, 7}, {2, 11}};
    if (row < 3)
        return edge[row];
    if (row > 11)
        return edge[14 - row];
    return {0, 14};
}
// The same scheme for 31 rows, with seven tapered rows at each end; row 24 mirrors to edge[6].
Span LargeCellRow(int row) {
    static constexpr Span edge[7] = {{13, 3}, {11, 7}, {9, 11}, {7, 14}, {6, 17}, {4, 21}, {2, 25}};
    if (row < 7)
        return edge[row];
    if (row > 23)
        return edge[30 - row];
    return {0, 28};
}

// The selection rings; digits pick the colour, dots are left alone.
const char* FrameRow(int row) {
    static const char* rows[] = {
        ".......11111.......", ".....112222211.....", "...1122222222211...", ".11222223332222211.",
        "12222233...33222221", "122233.......332221", "1223...........3221",
    };
    if (row <= 5)
        return rows[row];
    if (row >= 13)
        return rows[18 - row];
    return rows[6];
}
// A large ring has 33 rows; rows 9 to 23 share rows[9], and row 24 mirrors to rows[8].
const char* LargeFrameRow(int row) {
    static const char* rows[] = {
        "..............11111..............", "............112222211............",
        "..........1122222222211..........", "........11222223332222211........",
        "......112222233...332222211......", "....112222233.......332222211....",
        "..112222233...........332222211..", ".12222233...............33222221.",
        "122223.....................322221", "12223.......................32221",
    };
    if (row <= 9)
        return rows[row];
    if (row >= 24)
        return rows[32 - row];
    return rows[9];
}

CXColorHexagonCtrl* FromWindow(HWND hwnd) {
    return reinterpret_cast<CXColorHexagonCtrl*>(GetWindowLong(hwnd, GWLP_USERDATA));
}

// Ties the window to its object: the creation parameter is stored as window data, and later
// messages go to that object's WindowProc. Without an object, creation is refused, with 0 for
// WM_NCCREATE and -1 for WM_CREATE. Messages that arrive while no object is stored get the default
// handling.
LRESULT HexagonProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE || message == WM_CREATE) {
        const auto* cs = reinterpret_cast<const CREATESTRUCT*>(lParam);
        if (!cs || !cs->lpCreateParams)
            return message == WM_CREATE ? -1 : 0;
        auto* self = static_cast<CXColorHexagonCtrl*>(cs->lpCreateParams);
        self->m_hWnd = hwnd;
        SetWindowLong(hwnd, GWLP_USERDATA, reinterpret_cast<std::intptr_t>(self));
        return message == WM_NCCREATE ? 1 : 0;
    }
    if (CXColorHexagonCtrl* self = FromWindow(hwnd))
        return self->WindowProc(message, wParam, lParam);
    return DefWindowProc(hwnd, message, wParam, lParam);
}

}  // namespace

// --- CXDC

CXDC::~CXDC() {
    // The drawing context was made over the surface, so it is released before the surface it draws
    // on.
    owned_.reset();
    surface_.reset();
    m_hDC = nullptr;
    m_hWnd = nullptr;
}

// First of two steps: this only makes an empty surface. Nothing can be drawn until
// CreateCompatibleBitmap gives it a size and sets m_hDC.
bool CXDC::CreateCompatible(const CXDC& other) {
    if (!other.m_hDC)
        return false;
    surface_ = std::make_unique<CDibSurface>();
    m_bDelete = 1;
    return true;
}

bool CXDC::CreateCompatibleBitmap(int width, int height) {
    if (!surface_ || !surface_->Create(width, height))
        return false;
    owned_ = std::make_unique<CDC>(surface_.get());
    m_hDC = owned_.get();
    return true;
}

void CXDC::BitBlt(int x, int y, int width, int height, const CXDC& source, int sx, int sy) {
    if (!m_hDC || !source.m_hDC)
        return;
    for (int row = 0; row < height; ++row)
        for (int col = 0; col < width; ++col)
            m_hDC->SetPixel(x + col, y + row, source.m_hDC->GetPixel(sx + col, sy + row));
}

void CXDC::FillSolidRect(int x, int y, int width, int height, COLORREF color) {
    if (m_hDC) {
        m_hDC->SetBkColor(color);
        m_hDC->FillSolidRect(x, y, width, height, color);
    }
}

// Without a context the result is 0xFFFFFFFF, which equals no RGB colour, so comparisons with cell
// colours fail.
COLORREF CXDC::GetPixel(int x, int y) const { return m_hDC ? m_hDC->GetPixel(x, y) : static_cast<COLORREF>(-1); }

void CXDC::SetPixelV(int x, int y, COLORREF color) {
    if (m_hDC)
        m_hDC->SetPixel(x, y, color);
}

// --- the picker

UINT CXColorHexagonCtrl::SelChangeMessage() {
    // Registering the same name gives the same id throughout a Windows session, so the parent can
    // compare incoming messages with it.
    static const UINT id = RegisterWindowMessage("WM_XCOLORPICKER_SELCHANGE");
    return id;
}

UINT CXColorHexagonCtrl::SelEndOkMessage() {
    static const UINT id = RegisterWindowMessage("WM_XCOLORPICKER_SELENDOK");
    return id;
}

CXColorHexagonCtrl::~CXColorHexagonCtrl() {
    if (IsWindow(m_hWnd)) {
        // Cleared before DestroyWindow so that messages sent during destruction go to
        // DefWindowProc and not to an object already being destroyed.
        SetWindowLong(m_hWnd, GWLP_USERDATA, 0);
        DestroyWindow(m_hWnd);
    }
}

int CXColorHexagonCtrl::Create(void*, std::uint32_t style, const RECT& rect, HWND parent, int id, COLORREF initialColor,
                               int) {
    if (!parent)
        return 0;
    m_hParent = parent;
    m_Rect = rect;
    m_InitialColor = initialColor;
    if (!IsWindowClassRegistered("XColorHexagonCtrl")) {
        RegisterWindowClass("XColorHexagonCtrl", HexagonProc);
        // Windows sends WM_LBUTTONDBLCLK only to classes that ask for double clicks.
        SetClassDoubleClicks("XColorHexagonCtrl", true);
    }
    SelChangeMessage();
    SelEndOkMessage();
    CreateParams p;
    p.className = "XColorHexagonCtrl";
    p.style = style | WS_CHILD;
    p.rect = rect;
    p.parent = parent;
    p.id = id;
    p.createParam = this;
    // HexagonProc sets m_hWnd while this call runs, which is why the result below is judged by
    // m_hWnd.
    CreateWindowEx(p);
    // Starting from the initial colour means that picking that same colour first sends no change
    // message.
    m_CurrentColor = initialColor;
    return IsWindow(m_hWnd) ? 1 : 0;
}

// Paints the cell's shape into the image in its colour and into the mask in white, then stores it
// under its index. m_Cells owns the cell; the returned pointer is only a view of it.
CXColorHexagonCtrl::Cell* CXColorHexagonCtrl::AddCell(int index, int x, int y, COLORREF color, bool large) {
    auto cell = std::make_unique<Cell>();
    cell->Index = index;
    cell->X = x;
    cell->Y = y;
    cell->Color = color;
    const int rows = large ? 31 : 15;
    for (int row = 0; row < rows; ++row) {
        const Span s = large ? LargeCellRow(row) : CellRow(row);
        for (int col = s.start; col < s.start + s.width; ++col) {
            m_ImageDC.SetPixelV(x + col, y + row, color);
            m_MaskDC.SetPixelV(x + col, y + row, RGB(255, 255, 255));
        }
    }
    m_Cells[static_cast<std::size_t>(index)] = std::move(cell);
    return m_Cells[static_cast<std::size_t>(index)].get();
}

// Runs on the first paint, as it needs a device context. If a surface cannot be made it returns
// with m_bBuilt still false, and the next paint tries again.
void CXColorHexagonCtrl::Build(CDC& dc) {
    const int w = m_Rect.Width(), h = m_Rect.Height();
    CXDC target(&dc);
    if (!m_ImageDC.CreateCompatible(target) || !m_ImageDC.CreateCompatibleBitmap(w, h) ||
        !m_MaskDC.CreateCompatible(target) || !m_MaskDC.CreateCompatibleBitmap(w, h))
        return;
    // With no back colour set, the image starts as a copy of what the target already shows.
    if (m_BackColor == kNone)
        m_ImageDC.BitBlt(0, 0, w, h, target, 0, 0);
    else
        m_ImageDC.FillSolidRect(0, 0, w, h, m_BackColor);
    m_MaskDC.FillSolidRect(0, 0, w, h, RGB(0, 0, 0));
    int index = 0;
    for (int row = 0; row < 13; ++row) {
        // The margin of 3 leaves room for the selection ring, which starts 2 pixels outside the
        // cell.
        const int y = 3 + 12 * row;
        // Rows grow to 13 cells at row 6 and shrink again: row 7 has 12 and row 12 has 7.
        const int count = row <= 6 ? 7 + row : 19 - row;
        for (int i = 0; i < count; ++i) {
            Cell* cell = AddCell(index, 3 + kRowOffset[row] + 14 * i, y, Hex(kHexagon[index]), false);
            if (cell->Color == RGB(255, 255, 255))
                m_pWhiteCell = cell;
            ++index;
        }
    }
    // Thirteen rows of 12 plus the margin and a gap of 16 put the greys at y = 175. The large
    // cells start 4 higher, at 171, and end on the same pixel row as the lower greys, 201.
    const int y0 = 3 + 13 * 12 + 16;
    m_pBigWhiteCell = AddCell(127, 3, y0 - 4, RGB(255, 255, 255), true);
    for (int i = 0; i < 15; ++i) {
        const bool first = i < 8;
        // The lower seven start at 43, half a cell right of 36, and 12 pixels down, so they
        // interlock like the hexagon's rows. They take indexes 128 to 142, between large white at
        // 127 and large black at 143.
        AddCell(128 + i, (first ? 36 : 43) + 14 * (first ? i : i - 8), first ? y0 : y0 + 12, Hex(kGreys[i]), false);
    }
    m_pBigBlackCell = AddCell(143, 157, y0 - 4, RGB(0, 0, 0), true);
    if (m_InitialColor != kNone)
        m_pFocusCell = FindByColor(m_InitialColor);
    // Set last, because the hit tests and OnKey use the cells and surfaces without further checks
    // once this is true.
    m_bBuilt = true;
}

// Searches in index order, so the lowest index wins for a shared colour: white gives the hexagon's
// cell and not the large one. Null when no cell has the colour.
CXColorHexagonCtrl::Cell* CXColorHexagonCtrl::FindByColor(COLORREF color) const {
    for (const auto& cell : m_Cells)
        if (cell && cell->Color == color)
            return cell.get();
    return nullptr;
}

CXColorHexagonCtrl::Cell* CXColorHexagonCtrl::CellAtProbe(int x, int y) const {
    const COLORREF c = m_ImageDC.GetPixel(x, y);
    // White belongs to two cells, so the height decides: above the top of the large white cell it
    // is the one in the hexagon.
    if (c == RGB(255, 255, 255))
        return y < m_pBigWhiteCell->Y ? m_pWhiteCell : m_pBigWhiteCell;
    return FindByColor(c);
}

CXColorHexagonCtrl::Cell* CXColorHexagonCtrl::HitTest(POINT p) const {
    if (!m_bBuilt || m_MaskDC.GetPixel(p.x, p.y) == RGB(0, 0, 0))
        return nullptr;
    return CellAtProbe(p.x, p.y);
}

// The mask is tested first because the background may have the same colour as a cell; the image
// alone could not tell them apart.
CXColorHexagonCtrl::Cell* CXColorHexagonCtrl::CellUnderCursor(POINT p) const {
    if (!m_bBuilt || m_MaskDC.GetPixel(p.x, p.y) == RGB(0, 0, 0))
        return nullptr;
    if (m_ImageDC.GetPixel(p.x, p.y) == RGB(0, 0, 0))
        return m_pBigBlackCell;
    return CellAtProbe(p.x, p.y);
}

void CXColorHexagonCtrl::DrawFrame(CDC& dc, const Cell& cell, bool large, bool focused) const {
    const COLORREF colors[3] = {focused ? GetSysColor(COLOR_WINDOWTEXT) : GetSysColor(COLOR_BTNSHADOW),
                                GetSysColor(COLOR_WINDOW), GetSysColor(COLOR_BTNSHADOW)};
    const int size = large ? 33 : 19;
    for (int row = 0; row < size; ++row) {
        const char* pattern = large ? LargeFrameRow(row) : FrameRow(row);
        // Digits 1 to 3 index the colours, and only the ring of digit 1 depends on the focus. The
        // pattern starts 2 pixels up and left of the cell: one at (45, 3) gets its ring from (43,
        // 1).
        for (int col = 0; col < size; ++col)
            if (pattern[col] >= '1' && pattern[col] <= '3')
                dc.SetPixel(cell.X - 2 + col, cell.Y - 2 + row, colors[pattern[col] - '1']);
    }
}

void CXColorHexagonCtrl::Paint(CDC& dc) {
    if (!m_bBuilt)
        Build(dc);
    if (!m_bBuilt)
        return;
    // The rings below go to the target and never into the image, since the image's pixels are read
    // back to find cells.
    dc.DrawSurface(*m_ImageDC.GetDC()->GetSurface(), 0, 0);
    if (!m_pFocusCell)
        return;
    const bool focused = GetFocus() == m_hWnd;
    if (m_pFocusCell == m_pBigBlackCell || m_pFocusCell == m_pBigWhiteCell) {
        DrawFrame(dc, *m_pFocusCell, true, focused);
    } else if (m_pFocusCell == m_pWhiteCell) {
        // Selecting the hexagon's white also rings the large white cell; selecting the large one
        // rings only itself.
        DrawFrame(dc, *m_pBigWhiteCell, true, focused);
        DrawFrame(dc, *m_pWhiteCell, false, focused);
    } else {
        DrawFrame(dc, *m_pFocusCell, false, focused);
    }
}

void CXColorHexagonCtrl::SelectCell(Cell* cell, bool notify) {
    m_pFocusCell = cell;
    InvalidateRect(m_hWnd, nullptr, false);
    if (!cell)
        return;
    // The parent hears only of a changed colour, so moving between the two white cells moves the
    // ring without a message. m_CurrentColor is updated before SendMessage, which returns only
    // after the parent has handled it.
    if (notify && IsWindow(m_hParent) && cell->Color != m_CurrentColor) {
        m_CurrentColor = cell->Color;
        SendMessage(m_hParent, SelChangeMessage(), cell->Color, static_cast<LPARAM>(GetDlgCtrlID(m_hWnd)));
    }
}

void CXColorHexagonCtrl::OnKey(unsigned key) {
    if (!m_bBuilt)
        return;
    const int index = m_pFocusCell ? m_pFocusCell->Index : -1;
    auto at = [this](int i) { return m_Cells[static_cast<std::size_t>(i)].get(); };
    // With no focus cell both directions start at cell 0; at either end they give null and the
    // selection stays.
    auto left = [&]() -> Cell* { return index < 0 ? at(0) : index > 0 ? at(index - 1) : nullptr; };
    auto right = [&]() -> Cell* { return index < 0 ? at(0) : index < kCellCount - 1 ? at(index + 1) : nullptr; };
    Cell* next = nullptr;
    switch (key) {
    case VK_HOME:
        next = at(0);
        break;
    case VK_END:
        next = at(kCellCount - 1);
        break;
    case VK_LEFT:
        next = left();
        break;
    case VK_RIGHT:
        next = right();
        break;
    case VK_UP:
        if (index < 0 || IsLarge(m_pFocusCell))
            next = left();
        else if (!(next = CellAtProbe(m_pFocusCell->X, m_pFocusCell->Y - 2)))
            next = left();
        break;
    case VK_DOWN:
        if (index < 0 || IsLarge(m_pFocusCell))
            next = right();
        else if (!(next = CellAtProbe(m_pFocusCell->X + 14, m_pFocusCell->Y + 16)))
            next = right();
        break;
    default:
        return;
    }
    if (next)
        SelectCell(next, true);
}

LRESULT CXColorHexagonCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const POINT p{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
    switch (message) {
    case WM_GETDLGCODE:
        // Lets the arrow keys reach OnKey inside a dialog, which would otherwise use them to move
        // between controls.
        return DLGC_WANTARROWS;
    case WM_SETFOCUS:
        // Gives the keyboard a visible starting cell without telling the parent.
        if (!m_pFocusCell && m_bBuilt)
            m_pFocusCell = m_Cells[0].get();
        InvalidateRect(m_hWnd, nullptr, false);
        return 0;
    case WM_KILLFOCUS:
        InvalidateRect(m_hWnd, nullptr, false);
        return 0;
    case WM_PAINT:
        // The device context arrives as a pointer in wParam; without one nothing is painted and
        // the message counts as unhandled.
        if (auto* dc = reinterpret_cast<CDC*>(wParam)) {
            Paint(*dc);
            return 1;
        }
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_LBUTTONDOWN:
        m_pFocusCell = HitTest(p);
        // A click beside the cells passes null, which clears the selection without a message. If
        // the control then gains the focus, WM_SETFOCUS puts the ring on cell 0.
        SelectCell(CellUnderCursor(p), true);
        if (GetFocus() != m_hWnd)
            SetFocus(m_hWnd);
        return 0;
    case WM_KEYDOWN:
        OnKey(static_cast<unsigned>(wParam));
        break;
    case WM_MOUSEMOVE: {
        Cell* under = CellUnderCursor(p);
        SetCursor(LoadCursor(under ? kPipetteCursor : IDC_ARROW));
        // Dragging selects each cell passed over; moving within the focus cell is skipped to spare
        // repaints, and leaving the cells keeps the last one.
        if ((wParam & MK_LBUTTON) && under && under != m_pFocusCell)
            SelectCell(under, true);
        return 0;
    }
    case WM_LBUTTONDBLCLK:
        if (m_pFocusCell && IsWindow(m_hParent)) {
            // Sent even when the colour is unchanged, unlike the change message, so a double click
            // on the current colour still confirms it.
            SendMessage(m_hParent, SelEndOkMessage(), m_pFocusCell->Color, static_cast<LPARAM>(GetDlgCtrlID(m_hWnd)));
            m_CurrentColor = m_pFocusCell->Color;
        }
        return 0;
    default:
        break;
    }
    return DefWindowProc(m_hWnd, message, wParam, lParam);
}

}  // namespace ui
