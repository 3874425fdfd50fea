// The honeycomb colour picker: 127 web colours as a large hexagon, two rows
// of greys, a large white and a large black cell. A window of its own class;
// cells are found through a mask (white where a cell lies) and the colour
// the image shows at the point. Every change of the selected colour reaches
// the parent as "WM_XCOLORPICKER_SELCHANGE", a double click as
// "WM_XCOLORPICKER_SELENDOK" (colour, control id), both sent.
#pragma once

#include <array>
#include <memory>

#include "ui/Dc.h"
#include "ui/Wnd.h"

namespace ui {

// A small device-context wrapper: a memory context owns its picture, one
// over a window or a given context borrows it.
class CXDC {
public:
    CXDC() = default;
    explicit CXDC(CDC* dc) : m_hDC(dc) {}
    virtual ~CXDC();
    CXDC(const CXDC&) = delete;
    CXDC& operator=(const CXDC&) = delete;

    bool CreateCompatible(const CXDC& other);
    bool CreateCompatibleBitmap(int width, int height);
    void BitBlt(int x, int y, int width, int height, const CXDC& source, int sx, int sy);
    void FillSolidRect(int x, int y, int width, int height, COLORREF color);
    // -1 without a context.
    COLORREF GetPixel(int x, int y) const;
    void SetPixelV(int x, int y, COLORREF color);
    CDC* GetDC() const { return m_hDC; }

    CDC* m_hDC = nullptr;
    HWND m_hWnd = nullptr;
    int m_bRelease = 0;
    int m_bDelete = 0;

private:
    std::unique_ptr<CDibSurface> surface_;
    std::unique_ptr<CDC> owned_;
};

class CXColorHexagonCtrl {
public:
    struct Cell {
        int Index = 0;
        int X = 0;
        int Y = 0;
        COLORREF Color = 0;
    };
    static constexpr int kCellCount = 144;
    static constexpr COLORREF kNone = static_cast<COLORREF>(-1);
    // The eyedropper shown over a cell.
    static constexpr int kPipetteCursor = 174;

    CXColorHexagonCtrl() = default;
    virtual ~CXColorHexagonCtrl();
    CXColorHexagonCtrl(const CXColorHexagonCtrl&) = delete;
    CXColorHexagonCtrl& operator=(const CXColorHexagonCtrl&) = delete;

    virtual int Create(void* instance, std::uint32_t style, const RECT& rect, HWND parent, int id,
                       COLORREF initialColor, int toolTips);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    // The selected cell's colour, or -1.
    COLORREF GetColor() const { return m_pFocusCell ? m_pFocusCell->Color : kNone; }
    const Cell* GetFocusCell() const { return m_pFocusCell; }
    const Cell* GetCell(int index) const { return index >= 0 && index < kCellCount ? m_Cells[index].get() : nullptr; }
    static UINT SelChangeMessage();
    static UINT SelEndOkMessage();

    HWND m_hWnd = nullptr;
    std::array<std::unique_ptr<Cell>, kCellCount> m_Cells;
    HWND m_hParent = nullptr;
    COLORREF m_InitialColor = kNone;
    COLORREF m_BackColor = kNone;
    COLORREF m_CurrentColor = kNone;
    CXDC m_ImageDC;
    CXDC m_MaskDC;
    bool m_bBuilt = false;
    RECT m_Rect;
    Cell* m_pWhiteCell = nullptr;
    Cell* m_pBigWhiteCell = nullptr;
    Cell* m_pBigBlackCell = nullptr;
    Cell* m_pFocusCell = nullptr;

private:
    void Paint(CDC& dc);
    void Build(CDC& dc);
    Cell* AddCell(int index, int x, int y, COLORREF color, bool large);
    Cell* FindByColor(COLORREF color) const;
    Cell* HitTest(POINT p) const;
    Cell* CellUnderCursor(POINT p) const;
    Cell* CellAtProbe(int x, int y) const;
    void SelectCell(Cell* cell, bool notify);
    void DrawFrame(CDC& dc, const Cell& cell, bool large, bool focused) const;
    void OnKey(unsigned key);
    bool IsLarge(const Cell* cell) const { return cell == m_pBigWhiteCell || cell == m_pBigBlackCell; }
};

}  // namespace ui
