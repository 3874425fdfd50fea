// The bars' pictures, drawn by the program itself on a 24-unit grid scaled
// to the cell: plain line drawings in the button's ink with a touch of
// colour, so an enabled button reads at a glance and a disabled one greys.
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <utility>

#include "app/bars/ToolBars.h"
#include "ui/Bitmaps.h"
#include "ui/Dc.h"

using namespace platform;

namespace {

class Pen {
public:
    Pen(ui::CDC& dc, const RECT& r, COLORREF ink) : m_Dc(dc), m_R(r), m_Ink(ink), m_Side(std::max(1, r.Width())) {}

    int X(int u) const { return m_R.left + u * m_Side / 24; }
    int Y(int u) const { return m_R.top + u * m_Side / 24; }
    // A polyline through grid points, in `color` (the ink when 0xFFFFFFFF).
    void Lines(std::initializer_list<std::pair<int, int>> points, COLORREF color = kInk) {
        m_Dc.SelectPen(0, color == kInk ? m_Ink : Tint(color));
        bool first = true;
        for (auto [x, y] : points) {
            if (first)
                m_Dc.MoveTo(X(x), Y(y));
            else
                m_Dc.LineTo(X(x), Y(y));
            first = false;
        }
    }
    void Box(int l, int t, int r, int b, COLORREF fill = kNone) {
        if (fill != kNone)
            m_Dc.FillRect(RECT{X(l), Y(t), X(r), Y(b)}, Area(fill));
        m_Dc.FrameRect(RECT{X(l), Y(t), X(r) + 1, Y(b) + 1}, m_Ink);
    }
    void Fill(int l, int t, int r, int b, COLORREF color = kInk) {
        const RECT area{X(l), Y(t), X(r), Y(b)};
        if (color == kInk || !Greyed())
            m_Dc.FillRect(area, color == kInk ? m_Ink : color);
        else
            m_Dc.FrameRect(area, m_Ink);
    }
    // A filled triangle pointing right (dir 1) or left (-1), tip at (x, y).
    void Arrow(int x, int y, int half, int dir, COLORREF color = kInk) {
        const COLORREF c = color == kInk ? m_Ink : Tint(color);
        const int tip = X(x), mid = Y(y), h = half * m_Side / 24;
        for (int i = 0; i <= h; ++i)
            m_Dc.FillSolidRect(tip - dir * i, mid - i, 1, 2 * i + 1, c);
    }
    void Text(const char* text) {
        m_Dc.SetBkMode(ui::TRANSPARENT);
        m_Dc.SetTextColor(m_Ink);
        RECT t = m_R;
        m_Dc.DrawText(text, &t, ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE);
    }

    static constexpr COLORREF kInk = 0xFFFFFFFF;
    static constexpr COLORREF kNone = 0xFFFFFFFE;

private:
    // Colours only while the button is enabled: a disabled one keeps its outlines in grey on the face.
    bool Greyed() const { return m_Ink == ui::GetSysColor(ui::COLOR_GRAYTEXT); }
    COLORREF Tint(COLORREF color) const { return Greyed() ? m_Ink : color; }
    COLORREF Area(COLORREF color) const { return Greyed() ? ui::GetSysColor(ui::COLOR_BTNFACE) : color; }

    ui::CDC& m_Dc;
    RECT m_R;
    COLORREF m_Ink;
    int m_Side;
};

constexpr COLORREF kPaper = 0xFFFFFF;
constexpr COLORREF kBlue = 0xC07030;   // BGR
constexpr COLORREF kGreen = 0x40A040;
constexpr COLORREF kRed = 0x3030D0;
constexpr COLORREF kYellow = 0x40C8F0;

}  // namespace

bool DrawBarPicture(ui::CDC& dc, UINT id, const RECT& r, COLORREF ink) {
    Pen p(dc, r, ink);
    switch (id) {
    case 57600:  // new: a page with a folded corner
        p.Box(5, 2, 19, 22, kPaper);
        p.Lines({{14, 2}, {19, 7}});
        p.Lines({{14, 2}, {14, 7}, {19, 7}});
        return true;
    case 57601:  // open: a folder
        p.Box(2, 7, 20, 20, kYellow);
        p.Lines({{2, 7}, {4, 4}, {9, 4}, {11, 7}});
        p.Lines({{5, 11}, {22, 11}, {20, 20}});
        return true;
    case 57603:  // save: a disk
        p.Box(3, 3, 21, 21, kBlue);
        p.Box(7, 3, 17, 10, kPaper);
        p.Fill(13, 4, 15, 9);
        p.Box(6, 14, 18, 21, kPaper);
        return true;
    case 632:  // export for web: a globe
        p.Box(4, 4, 20, 20, kBlue);
        p.Lines({{4, 12}, {20, 12}});
        p.Lines({{12, 4}, {12, 20}});
        p.Lines({{8, 4}, {6, 12}, {8, 20}});
        p.Lines({{16, 4}, {18, 12}, {16, 20}});
        return true;
    case 32952:  // properties: a sheet of rows
    case 6261:
        p.Box(4, 3, 20, 21, kPaper);
        for (int y : {7, 11, 15})
            p.Lines({{7, y}, {17, y}});
        return true;
    case 638:  // score: a grid of frames
    case 6265:
        p.Box(2, 5, 22, 19, kPaper);
        for (int x : {7, 12, 17})
            p.Lines({{x, 5}, {x, 19}});
        p.Lines({{2, 10}, {22, 10}});
        p.Fill(8, 11, 12, 19, kGreen);
        return true;
    case 33150:  // overview: a tree
    case 6264:
    case 32907:
        p.Box(3, 3, 9, 8, kYellow);
        p.Lines({{6, 8}, {6, 18}, {12, 18}});
        p.Lines({{6, 13}, {12, 13}});
        p.Box(12, 11, 20, 15, kPaper);
        p.Box(12, 16, 20, 20, kPaper);
        return true;
    case 4144:  // list of objects: shapes in a list
    case 6262:
        p.Box(3, 3, 21, 21, kPaper);
        p.Fill(6, 6, 10, 10, kRed);
        p.Fill(6, 14, 10, 18, kBlue);
        p.Lines({{12, 8}, {18, 8}});
        p.Lines({{12, 16}, {18, 16}});
        return true;
    case 4145:  // list of key frames: stacked frames
    case 6263:
        p.Box(7, 3, 21, 15, kPaper);
        p.Box(3, 8, 17, 20, kPaper);
        return true;
    case 57643:  // undo: a hooked arrow to the left
        p.Lines({{20, 18}, {20, 10}, {17, 7}, {7, 7}});
        p.Arrow(3, 7, 4, -1);
        return true;
    case 57644:  // redo: the mirror
        p.Lines({{4, 18}, {4, 10}, {7, 7}, {17, 7}});
        p.Arrow(21, 7, 4, 1);
        return true;
    case 4133:  // pan: four arrows
        p.Lines({{12, 3}, {12, 21}});
        p.Lines({{3, 12}, {21, 12}});
        p.Lines({{9, 6}, {12, 3}, {15, 6}});
        p.Lines({{9, 18}, {12, 21}, {15, 18}});
        p.Lines({{6, 9}, {3, 12}, {6, 15}});
        p.Lines({{18, 9}, {21, 12}, {18, 15}});
        return true;
    case 132:  // zoom: a magnifier
        p.Box(3, 3, 14, 14, kPaper);
        p.Lines({{13, 13}, {21, 21}});
        p.Lines({{14, 13}, {21, 20}});
        return true;
    case 57670:  // help
        p.Box(3, 3, 21, 21, kYellow);
        p.Text("?");
        return true;
    case 6199:  // interface levels: steps
        p.Fill(3, 15, 9, 21, kGreen);
        p.Fill(9, 9, 15, 21, kYellow);
        p.Fill(15, 3, 21, 21, kRed);
        p.Box(3, 3, 21, 21);
        return true;
    case 33379:  // preview: a screen with a play mark
        p.Box(2, 4, 22, 18, kPaper);
        p.Arrow(15, 11, 4, 1, kGreen);
        p.Lines({{8, 21}, {16, 21}});
        return true;
    case 33084:  // overlay the main movie: two sheets, one seen through
        p.Box(3, 3, 15, 15, kPaper);
        p.Box(9, 9, 21, 21, kBlue);
        return true;
    case 229:  // stop
        p.Fill(6, 6, 18, 18, kRed);
        p.Box(6, 6, 18, 18);
        return true;
    case 32874:  // step backward
        p.Fill(5, 6, 7, 18);
        p.Arrow(8, 12, 6, -1);
        p.Arrow(14, 12, 6, -1);
        return true;
    case 32873:  // step forward
        p.Arrow(16, 12, 6, 1);
        p.Arrow(10, 12, 6, 1);
        p.Fill(17, 6, 19, 18);
        return true;
    case 116:  // convert to key: a key
        p.Box(3, 8, 10, 15, kYellow);
        p.Lines({{10, 11}, {21, 11}, {21, 15}});
        p.Lines({{17, 11}, {17, 14}});
        return true;
    case 32872:  // capture frames: a camera
        p.Box(3, 7, 21, 19, kPaper);
        p.Box(9, 9, 15, 16, kBlue);
        p.Fill(6, 4, 11, 7);
        return true;
    case 368:  // go to the enclosing timeline: an arrow up out of a box
        p.Box(3, 11, 15, 21);
        p.Lines({{9, 16}, {9, 3}, {20, 3}});
        p.Lines({{6, 6}, {9, 3}, {12, 6}});
        return true;
    case 4947:  // slides: two pictures, one over the other
        p.Box(2, 4, 16, 15, kPaper);
        p.Box(7, 9, 21, 20, kBlue);
        p.Lines({{9, 18}, {13, 13}, {16, 16}, {19, 12}}, kPaper);
        return true;
    case 4948:  // navigation: arrows either side of three bullets
        p.Arrow(2, 12, 5, -1);
        p.Arrow(22, 12, 5, 1);
        p.Fill(8, 11, 10, 13, kBlue);
        p.Fill(11, 11, 13, 13);
        p.Fill(14, 11, 16, 13, kBlue);
        return true;
    case 4949:  // overlays: a letter over a picture
        p.Box(2, 6, 18, 20, kGreen);
        p.Box(9, 2, 22, 13, kPaper);
        p.Lines({{12, 5}, {19, 5}});
        p.Lines({{15, 5}, {15, 11}});
        return true;
    case 4950:  // settings: three sliders
        p.Lines({{3, 6}, {21, 6}});
        p.Lines({{3, 12}, {21, 12}});
        p.Lines({{3, 18}, {21, 18}});
        p.Box(6, 4, 9, 8, kYellow);
        p.Box(14, 10, 17, 14, kYellow);
        p.Box(9, 16, 12, 20, kYellow);
        return true;
    case 4636:  // a button's Up state
        p.Box(3, 6, 21, 18, kPaper);
        return true;
    case 4637:  // Over: the pointer on it
        p.Box(3, 6, 21, 18, kYellow);
        p.Lines({{11, 9}, {11, 20}, {14, 17}, {18, 21}});
        p.Lines({{11, 9}, {19, 16}, {14, 17}});
        return true;
    case 4638:  // Down: pressed in
        p.Box(3, 6, 21, 18, kBlue);
        p.Lines({{4, 7}, {20, 7}});
        p.Lines({{4, 7}, {4, 17}});
        return true;
    default:
        return false;
    }
}

HBITMAP MakeDialogButtonStrip(bool disabled) {
    constexpr int kCell = 16, kCells = 43;
    auto surface = std::make_unique<CDibSurface>();
    surface->Create(kCell * kCells, kCell);
    ui::CDC dc(surface.get());
    dc.FillRect(RECT{0, 0, kCell * kCells, kCell}, ui::GetSysColor(ui::COLOR_BTNFACE));
    const COLORREF ink = ui::GetSysColor(disabled ? ui::COLOR_GRAYTEXT : ui::COLOR_BTNTEXT);
    {
        // Cell 0, edit: a pencil writing down to the left.
        Pen p(dc, RECT{0, 0, kCell, kCell}, ink);
        p.Lines({{6, 15}, {17, 4}, {20, 7}, {9, 18}, {6, 15}}, kYellow);
        p.Lines({{6, 15}, {4, 20}, {9, 18}});
        p.Lines({{15, 6}, {18, 9}});
    }
    DrawBarPicture(dc, 57670, RECT{28 * kCell, 0, 29 * kCell, kCell}, ink);  // cell 28, help
    {
        // Cell 41, bold: a heavy B.
        const int x = 41 * kCell;
        dc.FillSolidRect(x + 4, 2, 3, 12, ink);
        dc.FillSolidRect(x + 4, 2, 7, 2, ink);
        dc.FillSolidRect(x + 4, 7, 7, 2, ink);
        dc.FillSolidRect(x + 4, 12, 8, 2, ink);
        dc.FillSolidRect(x + 10, 3, 2, 5, ink);
        dc.FillSolidRect(x + 11, 8, 2, 5, ink);
    }
    {
        // Cell 42, italic: a leaning I.
        const int x = 42 * kCell;
        dc.FillSolidRect(x + 7, 2, 6, 1, ink);
        dc.FillSolidRect(x + 3, 13, 6, 1, ink);
        for (int row = 3; row < 13; ++row)
            dc.FillSolidRect(x + 9 - (row - 3) * 4 / 10, row, 2, 1, ink);
    }
    return ui::CreateBitmapFromSurface(std::move(surface));
}

HBITMAP MakeBarPicture(UINT id, int size) {
    auto surface = std::make_unique<CDibSurface>();
    surface->Create(size, size);
    ui::CDC dc(surface.get());
    const RECT r{0, 0, size, size};
    dc.FillRect(r, ui::GetSysColor(ui::COLOR_BTNFACE));
    if (!DrawBarPicture(dc, id, r, ui::GetSysColor(ui::COLOR_BTNTEXT)))
        return nullptr;
    return ui::CreateBitmapFromSurface(std::move(surface));
}
