// "Specify Value by Frame": the points of a filter value's schedule, each a
// value in percent at a position in percent of the effect's frames, shown as
// squares joined by a red line on a percent grid and dragged with the mouse.
// The number of points is the schedule's; the first stays at position 0, the
// last at 100, and each other one strictly between its neighbours.
#pragma once

#include <string>
#include <vector>

#include "render/surface/DibSurface.h"
#include "ui/Wnd.h"

struct CSpreadMarker {
    int m_nPosition = 0;  // 0 to 100, percent of the frames
    int m_nValue = 0;     // percent: 0 to 100, or -100 to 100 when signed
};

// The points of a schedule text "#value|position#value|position...", read
// in order without sorting or checking (missing numbers read as 0); an empty
// text gives one point at 0 with value 0.
std::vector<CSpreadMarker> ReadSpreadSchedule(const std::string& schedule);
std::string WriteSpreadSchedule(const std::vector<CSpreadMarker>& markers);

// The drawing and dragging surface: an owner-drawn button of the dialog.
class CSpreadCanvas : public ui::CButton {
public:
    std::vector<CSpreadMarker> m_markers;
    bool m_bSigned = false;
    bool m_bFirstDraw = true;
    int m_nDragIndex = -1;
    bool m_bDragging = false;
    int m_nLeft = 0, m_nRight = 0, m_nTop = 0, m_nBottom = 0;
    int m_nStepX = 1, m_nStepY = 1;
    CDibSurface m_surface;
    ui::CFont m_font;

    // The plot's edges and steps inside `item`, for labels of `label` size.
    void Layout(const platform::RECT& item, platform::SIZE label);
    // Where a marker's point is drawn (its square is 8 pixels around it).
    platform::POINT MarkerPoint(const CSpreadMarker& marker) const;
    // The first marker whose square holds `point`, or -1.
    int HitMarker(platform::POINT point) const;
    // The dragged marker follows `point` within its limits; false when it is
    // held at a limit (the pointer then belongs at `held`).
    bool DragTo(platform::POINT point, platform::POINT* held = nullptr);
    void DrawItem(ui::CDC& dc, const platform::RECT& item);
    // The plot laid out before the first paint (a press can come first).
    void EnsureLayout();

protected:
    bool OnPaint(ui::CDC* dc) override;
    void OnLButtonDown(platform::UINT flags, platform::POINT point) override;
    void OnLButtonUp(platform::UINT flags, platform::POINT point) override;
    void OnMouseMove(platform::UINT flags, platform::POINT point) override;
    bool OnSetCursor(ui::CWnd* wnd, platform::UINT hitTest, platform::UINT message) override;
};

class CSpreadParmDlg : public ui::CDialog {
public:
    CSpreadParmDlg(bool isSigned, std::string schedule, ui::CWnd* parent = nullptr);

    bool m_bSigned;
    std::string m_strSchedule;
    CSpreadCanvas m_canvas;
    ui::CToolTipCtrl m_toolTip;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;
};
