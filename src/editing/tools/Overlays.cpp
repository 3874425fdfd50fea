/*
 * Lets the user reshape the selection by dragging handles on a dashed outline: turn, scale, slant,
 * squish, perspective, and the like for gradient and bitmap fills. Begin measures the selection in
 * window pixels, a press picks a mode, each move turns the pointer's offset from the drag start
 * into fractions of the box and executes a change on the current frame, and the release passes it
 * on to other frames. The drag points, dragging flag and undo flag live in the shared ToolSession,
 * so StartDrag must run before a move or release has any effect, and EndDrag closes the drag.
 * Outline and offsets stay in pixels; StageBounds converts the box to stage units for the changes.
 */
#include "editing/tools/Overlays.h"

#include <cmath>
#include <span>
#include <string>

#include "document/ZevDoc.h"
#include "editing/tools/ToolRegistry.h"
#include "model/Geometry.h"
#include "model/gradient/Gradient.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/ui/Window.h"
#include "render/surface/DibSurface.h"

namespace tools {

namespace {

// The rotation centre every selected, editable shape of the frame keeps
// (stage units); false when they differ or none keeps one.
bool CommonRotationCentre(const CVKeyFrame& frame, float& x, float& y)
{
    // The pair (-1, -1) stands for "no centre yet". The same x and y go to each shape in turn, and
    // if they are still untouched at the end the function reports that there is no common centre.
    x = y = -1.0f;
    for (int i = 0; i < frame.GetShapeCount(); ++i)
        if (const ShapeByFrame* shape = frame.GetShapeAt(i); shape && !shape->MatchRotationCenter(x, y))
            return false;
    return x != -1.0f || y != -1.0f;
}

constexpr std::uint32_t kHandleGrey = 0x666666;
constexpr double kPi = 3.1415926535;

// Right and bottom are excluded, just as in FillHandle, so a handle reacts on exactly the pixels
// it paints.
bool Inside(const PixelRect& r, IntPoint p)
{
    return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom;
}

// `half` is the reach to each side: a handle at x = 100 with the default 4 covers pixels 96 to
// 103, eight in all.
PixelRect HandleAt(int x, int y, int half = 4)
{
    return PixelRect{x - half, y - half, x + half, y + half};
}

void FillHandle(CDibSurface& surface, const PixelRect& r)
{
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            surface.SetPixelRGB(x, y, kHandleGrey);
}

// A black dashed line: 2 pixels drawn, 4 skipped, the end pixel left out.
void DashedLine(CDibSurface& surface, IntPoint a, IntPoint b)
{
    // Stepping along the longer axis moves at most one pixel per step, so no gaps arise inside a
    // dash. Two equal points give zero steps, and the loop, with its division by `steps`, never
    // runs. The cap of 20000 bounds the work for very long lines.
    const int steps = std::max(std::abs(b.x - a.x), std::abs(b.y - a.y));
    for (int i = 0; i < steps && i < 20000; ++i)
        if (i % 6 < 2)
            surface.SetPixelRGB(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps, 0);
}

// The dashed outline of a sheared or squished box and its edge handles.
void DrawQuad(CDibSurface& surface, IntPoint tl, IntPoint tr, IntPoint br, IntPoint bl,
              std::span<const PixelRect> handles)
{
    // The corners are visited in a ring. Each line omits its end pixel but paints its first, so
    // the next side supplies the shared corner. The handles come last and lie over the outline.
    DashedLine(surface, tl, tr);
    DashedLine(surface, tr, br);
    DashedLine(surface, br, bl);
    DashedLine(surface, bl, tl);
    for (const PixelRect& r : handles)
        FillHandle(surface, r);
}

// The offset from the drag start of an edge handle's drag (mode 1 top,
// 2 bottom, 3 left, 4 right); false where the pointer has crossed the
// opposite handle, which leaves everything as it was.
bool EdgeOffset(int mode, const PixelRect* edges, IntPoint start, IntPoint point, int& offset)
{
    // `edges` must be in the order top, bottom, left, right. The limits come from the handles as
    // last laid out, so the opposite edge counts where it stands now. If the bottom handle covers
    // y 196 to 203, the top edge may follow the pointer down to y 195. `offset` is written even
    // when the result is false, so callers must test the result before using it.
    const PixelRect &top = edges[0], &bottom = edges[1], &left = edges[2], &right = edges[3];
    switch (mode) {
    case 1: offset = point.y - start.y; return point.y < bottom.top;
    case 2: offset = point.y - start.y; return point.y >= top.bottom;
    case 3: offset = point.x - start.x; return point.x < right.left;
    case 4: offset = point.x - start.x; return point.x >= left.right;
    default: return false;
    }
}

void DashedBox(CDibSurface& surface, int l, int t, int r, int b)
{
    DashedLine(surface, {l, t}, {r, t});
    DashedLine(surface, {r, t}, {r, b});
    DashedLine(surface, {r, b}, {l, b});
    DashedLine(surface, {l, b}, {l, t});
}

}  // namespace

CToolFrame& COverlay::Frame() const { return m_Registry.Frame(); }
ToolSession& COverlay::Session() const { return m_Registry.Session(); }

// Takes the selection's bounds in window pixels; the derived overlays call this before setting up
// their own state. Without a frame or any bounds it returns false and leaves the old box alone.
bool COverlay::Begin()
{
    Session().m_bMoveUndoRecorded = false;
    CZevDoc* doc = Frame().GetToolDocument();
    CVKeyFrame* frame = doc ? doc->GetKeyFrame(Frame().ToolState().m_CurrentFrame) : nullptr;
    CRect r;
    const IntPoint origin = Frame().GetStageOrigin();
    const CPoint o{origin.x, origin.y};
    const float zoom = Frame().ToolState().m_Zoom;
    if (!frame)
        return false;
    // If points are selected but yield no rectangle, the bounds of the selected objects are tried
    // instead.
    const bool points = Frame().ToolState().m_bPointsSelected && frame->GetSelectedPointsRect(r, o, zoom);
    if (!points && !frame->GetSelectionBounds(r, o, zoom))
        return false;
    m_nLeft = r.left, m_nRight = r.right, m_nTop = r.top, m_nBottom = r.bottom;
    // A straight horizontal or vertical line has no extent in one direction. It gets one pixel,
    // because the overlays later divide by the width and height of this box.
    if (m_nRight == m_nLeft)
        ++m_nRight;
    if (m_nBottom == m_nTop)
        ++m_nBottom;
    return true;
}

// The plain overlays accept any frame; the fill overlays override this to demand a selected
// gradient or fill bitmap.
bool COverlay::Admits(CVKeyFrame&)
{
    return true;
}

bool COverlay::OnKeyDown(unsigned key, unsigned, unsigned)
{
    // 27 is the Escape key. Any other key is reported as not handled.
    if (key != 27)
        return false;
    m_Registry.EndOverlay();
    return true;
}

// The middle of the box in window pixels. The overlays with a movable centre override this.
void COverlay::GetCentre(float& x, float& y) const
{
    x = static_cast<float>(m_nLeft + m_nRight) / 2;
    y = static_cast<float>(m_nTop + m_nBottom) / 2;
}

// A command that added a frame asked to have the overlay again about the
// same centre: the centre is taken once.
static bool TakePendingCentre(CMainFrameState& state, float& x, float& y)
{
    // With nothing pending, x and y keep their values, so callers store their default centre there
    // first.
    if (!state.m_OverlayRepost)
        return false;
    x = state.m_RepostCentreX, y = state.m_RepostCentreY;
    state.m_OverlayRepost = 0;
    state.m_RepostCentreX = state.m_RepostCentreY = 0.0f;
    return true;
}

// Window pixels to stage units: subtract the stage origin, then divide by the zoom. With the
// origin at 50 and zoom 2, a left edge at pixel 150 becomes 50. A zoom of 0.0001 or less counts as
// 1, which avoids a division by zero. The running drag offsets are not included, so during a drag
// the changes get the box as measured by Begin together with the whole change since the press.
StageBox COverlay::StageBounds() const
{
    const IntPoint o = Frame().GetStageOrigin();
    const float z = Frame().ToolState().m_Zoom > 0.0001f ? Frame().ToolState().m_Zoom : 1.0f;
    return StageBox{static_cast<float>(m_nLeft - o.x) / z, static_cast<float>(m_nRight - o.x) / z,
                    static_cast<float>(m_nTop - o.y) / z, static_cast<float>(m_nBottom - o.y) / z};
}

// Clearing the undo flag separates this drag from whatever was recorded before it. The capture
// keeps moves and the release coming to the stage window when the pointer leaves it.
void COverlay::StartDrag(IntPoint point)
{
    ToolSession& s = Session();
    s.m_bMoveUndoRecorded = false;
    s.m_ptDragStart = s.m_ptDragLast = point;
    platform::SetCapture(Frame().GetStageWindow());
    s.m_bDragging = true;
}

// The dragging flag falls before the capture is released, so whatever runs on the release already
// sees the drag as over. DocumentEdited comes last, when the session is at rest again, and is
// called even if the pointer never moved.
void COverlay::EndDrag(IntPoint point)
{
    ToolSession& s = Session();
    s.m_bDragging = false;
    platform::ReleaseCapture();
    s.m_ptDragStart = s.m_ptDragLast = point;
    s.m_bMoveUndoRecorded = false;
    Frame().DocumentEdited();
}

// ---- rotate

bool CRotateOverlay::Begin()
{
    if (!COverlay::Begin())
        return false;
    m_dAngle = m_dStartAngle = m_dPrevAngle = 0;
    // Cosine 1 and sine 0 are the turn by nothing, so a press released without a move applies no
    // rotation.
    m_dCos = 1.0, m_dSin = 0.0;
    m_nSinHalfTurns = m_nCosHalfTurns = 0;
    m_fCentreX = static_cast<float>(m_nLeft + m_nRight) / 2;
    m_fCentreY = static_cast<float>(m_nTop + m_nBottom) / 2;
    m_nCentreDx = m_nCentreDy = 0;
    m_fCentreFracX = m_fCentreFracY = 0.5f;
    m_nMode = 0;
    // The centre has three sources in rising priority: the middle of the box set above, a pending
    // centre, and, for kOverlayRotate only, the centre the shapes keep. A pending centre is used
    // up here even if the last source then replaces it.
    TakePendingCentre(Frame().ToolState(), m_fCentreX, m_fCentreY);
    // The rotate overlay starts on the centre every selected shape keeps.
    CZevDoc* doc = Frame().GetToolDocument();
    CVKeyFrame* frame = doc ? doc->GetKeyFrame(Frame().ToolState().m_CurrentFrame) : nullptr;
    float x = -1.0f, y = -1.0f;
    if (m_nCommandId == kOverlayRotate && frame && CommonRotationCentre(*frame, x, y))
        BeginAt(x, y);
    return true;
}

// Includes the offset of a centre drag still under way, which joins m_fCentreX and m_fCentreY only
// in Rest.
void CRotateOverlay::GetCentre(float& x, float& y) const
{
    x = m_fCentreX + static_cast<float>(m_nCentreDx);
    y = m_fCentreY + static_cast<float>(m_nCentreDy);
}

// Takes stage units and stores window pixels, the reverse of StageBounds: 50 at zoom 2 with the
// origin at 50 becomes pixel 150.
void CRotateOverlay::BeginAt(float x, float y)
{
    const IntPoint o = Frame().GetStageOrigin();
    m_fCentreX = x * Frame().ToolState().m_Zoom + static_cast<float>(o.x);
    m_fCentreY = y * Frame().ToolState().m_Zoom + static_cast<float>(o.y);
}

// The angle of the pointer about the centre in radians, counterclockwise positive; y is negated
// because window y grows downwards. The arctangent of a quotient covers only a half circle, so a
// pointer 10 right and 10 up gives the same 45 degrees as one 10 left and 10 down; TurnTo tells
// them apart. A pointer straight above or below is handled first to avoid dividing by zero, and
// one on the centre gives 0.
double CRotateOverlay::PointerAngle(IntPoint point) const
{
    const float dx = static_cast<float>(point.x) - m_fCentreX;
    const float dy = -(static_cast<float>(point.y) - m_fCentreY);
    if (dx == 0.0f)
        return dy > 0 ? 1.57079632675 : dy < 0 ? -1.57079632675 : 0.0;
    return std::atan(static_cast<double>(dy) / dx);
}

void CRotateOverlay::OnLButtonDown(unsigned, IntPoint point)
{
    // The centre handle's rectangle is the one the last Draw stored. A press anywhere else, even
    // outside the box, starts a turn.
    if (Inside(m_rcCentreHandle, point)) {
        m_nMode = 2;
    } else {
        m_nMode = 1;
        m_dStartAngle = m_dPrevAngle = PointerAngle(point);
        m_nSinHalfTurns = m_nCosHalfTurns = 0;
    }
    StartDrag(point);
}

void CRotateOverlay::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& s = Session();
    if (!s.m_bDragging || !(flags & kMkLButton))
        return;
    // Dragging the centre moves only the marker; the shapes stay as they are.
    if (m_nMode == 2) {
        m_nCentreDx = point.x - s.m_ptDragStart.x;
        m_nCentreDy = point.y - s.m_ptDragStart.y;
        Frame().RedrawStage();
        return;
    }
    if (m_nMode != 1)
        return;
    // TurnTo has to run first: it refreshes the sine, cosine and centre fractions handed to the
    // change. They describe the whole turn since the press, not the step since the last move.
    TurnTo(point);
    CGlobalRotate(Frame(), s, StageBounds(), m_dSin, m_dCos, m_fCentreFracX, m_fCentreFracY).Execute();
    s.m_ptDragLast = point;
    Frame().RedrawStage();
}

void CRotateOverlay::TurnTo(IntPoint point)
{
    m_dAngle = PointerAngle(point);
    // Crossing the vertical through the centre flips the half turn.
    if (std::fabs(m_dPrevAngle - m_dAngle) > 0.62832) {
        // A jump of more than about 36 degrees between two moves is taken as the arctangent
        // wrapping round. Both counters then toggle, adding a half turn that flips the sign of
        // cosine and sine alike. Example: start at 80 degrees, pointer now at a true 100, which
        // PointerAngle reports as -80. The cosine gets -80 - 80 - 180 = -340 and the sine -80 - 80
        // + 180 = 20, both the same turn of 20 degrees.
        m_nCosHalfTurns = m_nCosHalfTurns ? 0 : -1;
        m_nSinHalfTurns = m_nSinHalfTurns ? 0 : 1;
    }
    m_dCos = std::cos(m_dAngle - m_dStartAngle + m_nCosHalfTurns * kPi);
    m_dSin = std::sin(m_dAngle - m_dStartAngle + m_nSinHalfTurns * kPi);
    m_dPrevAngle = m_dAngle;
    // The turn in whole degrees, clockwise positive, in -180..179.
    int degrees = -static_cast<int>((m_dAngle - m_dStartAngle + m_nCosHalfTurns * kPi) * 180.0 / kPi);
    // One fold is enough, since the value before it lies between -180 and 360. In the example
    // above -340 is negated to 340 and shown as -20, a counterclockwise turn.
    if (degrees >= 180)
        degrees -= 360;
    Frame().ShowOverlayStatus("Rotation: " + std::to_string(degrees) + " degrees");
    // The centre as a fraction of the box: 0 is the left or top edge, 1 the right or bottom. With
    // edges at 100 and 300, a centre at 150 gives 0.25. A centre dragged outside the box gives
    // values below 0 or above 1.
    m_fCentreFracX = (m_fCentreX - static_cast<float>(m_nLeft)) / static_cast<float>(m_nRight - m_nLeft);
    m_fCentreFracY = (m_fCentreY - static_cast<float>(m_nTop)) / static_cast<float>(m_nBottom - m_nTop);
}

// The move step for fills. Unlike OnMouseMove above, it runs the change for a centre drag too,
// since the centre's place in the box is passed to the fill change.
void CRotateOverlay::FillMove(unsigned flags, IntPoint point)
{
    ToolSession& s = Session();
    if (!s.m_bDragging || !(flags & kMkLButton))
        return;
    if (m_nMode == 1) {
        TurnTo(point);
    } else if (m_nMode == 2) {
        m_nCentreDx = point.x - s.m_ptDragStart.x;
        m_nCentreDy = point.y - s.m_ptDragStart.y;
        // Here the running offset must be added, because m_fCentreX holds the resting centre until
        // Rest. Sine and cosine are still those of no turn, so only the centre changes.
        m_fCentreFracX = (m_fCentreX + static_cast<float>(m_nCentreDx) - static_cast<float>(m_nLeft)) /
                         static_cast<float>(m_nRight - m_nLeft);
        m_fCentreFracY = (m_fCentreY + static_cast<float>(m_nCentreDy) - static_cast<float>(m_nTop)) /
                         static_cast<float>(m_nBottom - m_nTop);
    } else {
        return;
    }
    ExecuteFill(StageBounds(), m_dSin, m_dCos, m_fCentreFracX, m_fCentreFracY, false);
    s.m_ptDragLast = point;
    Frame().RedrawStage();
}

// The release step for fills. `propagateCentreMove` decides whether a mere centre drag is also
// carried out as a release change; a turn always is. Either way Rest ends the drag.
void CRotateOverlay::FillRelease(IntPoint point, bool propagateCentreMove)
{
    // A release that belongs to a double click is swallowed once, and the flag is cleared so that
    // the next release counts again.
    if (m_bDblClkPending) {
        m_bDblClkPending = false;
        return;
    }
    if (!Session().m_bDragging)
        return;
    if (m_nMode == 1 || (m_nMode == 2 && propagateCentreMove))
        ExecuteFill(StageBounds(), m_dSin, m_dCos, m_fCentreFracX, m_fCentreFracY, true);
    Rest(point);
}

// Ends a drag and prepares the next: the drag offset is folded into the centre, the turn goes back
// to nothing, and the box is measured anew.
void CRotateOverlay::Rest(IntPoint point)
{
    m_fCentreX += static_cast<float>(m_nCentreDx);
    m_fCentreY += static_cast<float>(m_nCentreDy);
    const float cx = m_fCentreX, cy = m_fCentreY;
    EndDrag(point);
    // The qualified call refreshes only the bounds. CRotateOverlay::Begin would choose a new
    // centre as well.
    COverlay::Begin();
    // The centre stays where the user put it.
    m_fCentreX = cx, m_fCentreY = cy;
    m_nCentreDx = m_nCentreDy = 0;
    m_dAngle = m_dStartAngle = 0;
    m_dCos = 1.0, m_dSin = 0.0;
    Frame().RedrawStage();
}

void CRotateOverlay::OnLButtonUp(unsigned, IntPoint point)
{
    if (m_bDblClkPending) {
        m_bDblClkPending = false;
        return;
    }
    if (!Session().m_bDragging)
        return;
    // Only a turn goes to the other frames; after a centre drag just the kept centre below is
    // updated.
    if (m_nMode == 1)
        CGlobalRotate(Frame(), Session(), StageBounds(), m_dSin, m_dCos, m_fCentreFracX, m_fCentreFracY)
            .PropagateToOtherFrames(false);
    // The selected shapes keep the centre for the next turn.
    CZevDoc* doc = Frame().GetToolDocument();
    if (CVKeyFrame* frame = doc ? doc->GetKeyFrame(Frame().ToolState().m_CurrentFrame) : nullptr) {
        const IntPoint o = Frame().GetStageOrigin();
        const float z = Frame().ToolState().m_Zoom > 0.0001f ? Frame().ToolState().m_Zoom : 1.0f;
        // The centre goes back to stage units, with the drag offset included because Rest has not
        // folded it in yet. It is stored before Rest so that the shapes already have it when
        // EndDrag reports the edit.
        frame->SetSelectedPosition((m_fCentreX + static_cast<float>(m_nCentreDx) - static_cast<float>(o.x)) / z,
                                   (m_fCentreY + static_cast<float>(m_nCentreDy) - static_cast<float>(o.y)) / z);
    }
    Rest(point);
}

void CRotateOverlay::Draw(CDibSurface& surface)
{
    const int a = static_cast<int>(static_cast<float>(m_nCentreDx) + m_fCentreX + 1.0f);
    const int b = static_cast<int>(static_cast<float>(m_nCentreDy) + m_fCentreY + 1.0f);
    // Paints the outline of a 5 by 5 square with an arm of three pixels on each side.
    auto marker = [&surface](int x, int y, std::uint32_t color) {
        for (int k = -2; k <= 2; ++k) {
            surface.SetPixelRGB(x + k, y - 2, color);
            surface.SetPixelRGB(x + k, y + 2, color);
            surface.SetPixelRGB(x - 2, y + k, color);
            surface.SetPixelRGB(x + 2, y + k, color);
        }
        for (int k = 3; k <= 5; ++k) {
            surface.SetPixelRGB(x - k, y, color);
            surface.SetPixelRGB(x + k, y, color);
            surface.SetPixelRGB(x, y - k, color);
            surface.SetPixelRGB(x, y + k, color);
        }
    };
    // The white copy lies one pixel right of and below the black one, so the marker shows on dark
    // and light ground alike.
    marker(a, b, 0xFFFFFF);
    marker(a - 1, b - 1, 0);
    // Centred on the black marker: with a = 151 that marker is at 150 and the rectangle runs from
    // 146 up to, not including, 154. OnLButtonDown tests this rectangle, so the centre can be
    // grabbed only where it was last drawn.
    m_rcCentreHandle = PixelRect{a - 5, b - 5, a + 3, b + 3};
    DashedBox(surface, m_nLeft, m_nTop, m_nRight, m_nBottom);
}

// ---- scale

bool CScaleOverlay::Begin()
{
    if (!COverlay::Begin())
        return false;
    // These edges stay fixed during a drag while m_dL, m_dR, m_dT and m_dB hold the offsets from
    // them. Zero factors mean no change.
    m_L = m_nLeft, m_R = m_nRight, m_T = m_nTop, m_B = m_nBottom;
    m_dT = m_dB = m_dL = m_dR = 0;
    for (float& f : m_Factors)
        f = 0;
    m_nMode = 0;
    Layout();
    return true;
}

// Handles 0 to 3 are top, bottom, left and right, the order EdgeOffset expects; 4 is the larger
// top right corner. The edge handles sit at the middle of the box as dragged, so they follow the
// edges.
void CScaleOverlay::Layout()
{
    const int x = (m_L + m_R + m_dL + m_dR) / 2, y = (m_T + m_dT + m_B + m_dB) / 2;
    m_Handles[0] = HandleAt(x, m_T + m_dT);
    m_Handles[1] = HandleAt(x, m_B + m_dB);
    m_Handles[2] = HandleAt(m_L + m_dL, y);
    m_Handles[3] = HandleAt(m_R + m_dR, y);
    m_Handles[4] = HandleAt(m_R + m_dR, m_T + m_dT, 6);
}

void CScaleOverlay::OnLButtonDown(unsigned, IntPoint point)
{
    Layout();
    // The corner first: it overlaps the ends of the top and right handles.
    static const int order[] = {4, 0, 1, 2, 3};
    m_nMode = 0;
    for (int h : order)
        if (Inside(m_Handles[h], point)) {
            // Modes 1 to 4 match the modes of EdgeOffset, and 5 is the corner. A press off the
            // handles leaves mode 0 and starts no drag.
            m_nMode = h == 4 ? 5 : h + 1;
            break;
        }
    if (!m_nMode)
        return;
    StartDrag(point);
}

void CScaleOverlay::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& s = Session();
    if (!s.m_bDragging || !(flags & kMkLButton) || !m_nMode)
        return;
    const IntPoint a = s.m_ptDragStart;
    int offset = 0;
    switch (m_nMode) {
    case 1:
    case 2:
    case 3:
    case 4: {
        // A pointer past the opposite handle is ignored, so the last accepted size stays.
        if (!EdgeOffset(m_nMode, m_Handles, a, point, offset))
            return;
        int* edges[] = {&m_dT, &m_dB, &m_dL, &m_dR};
        *edges[m_nMode - 1] = offset;
        break;
    }
    default: {
        // `e` and `f` are the middle height and width of the box as last laid out. The pointer
        // must keep at least 2 pixels above and to the right of that point, so the corner cannot
        // pull the box through its own centre.
        const int e = (m_Handles[1].top + m_Handles[0].bottom) / 2;
        const int f = (m_Handles[2].right + m_Handles[3].left) / 2;
        if (point.y > e - 2 || point.x < f + 2)
            return;
        // The corner scales about the centre and keeps the proportions; only the horizontal
        // pointer movement sets the size. On a box 200 wide and 100 high, a drag 20 to the left
        // gives m_dR = -20 and m_dL = 20, then m_dT = 10 (10.5 truncated) and m_dB = -10.
        m_dR = point.x - a.x;
        m_dL = -m_dR;
        const double ratio = static_cast<double>(m_nBottom - m_nTop) / (m_nRight - m_nLeft);
        m_dT = static_cast<int>(m_dL * ratio + 0.5);
        m_dB = -m_dT;
        break;
    }
    }
    const double w = m_R - m_L, h = m_B - m_T;
    // The factors are signed fractions of the size at Begin, in the order left, right, top,
    // bottom, which differs from the handle order. A left edge moved 20 pixels outwards on a width
    // of 200 gives -0.1.
    m_Factors[0] = static_cast<float>(m_dL / w);
    m_Factors[1] = static_cast<float>(m_dR / w);
    m_Factors[2] = static_cast<float>(m_dT / h);
    m_Factors[3] = static_cast<float>(m_dB / h);
    ExecuteScale(false);
    s.m_ptDragLast = point;
    Layout();
    Frame().RedrawStage();
}

void CScaleOverlay::OnLButtonUp(unsigned, IntPoint point)
{
    if (m_bDblClkPending) {
        m_bDblClkPending = false;
        return;
    }
    if (!Session().m_bDragging)
        return;
    // The release needs the factors and the old box, so it comes before Begin, which measures the
    // scaled selection and sets the factors back to zero.
    ExecuteScale(true);
    EndDrag(point);
    Begin();
    Frame().RedrawStage();
}

// Runs the change live during the drag or, with `release` set, passes it on. The fill overlays
// replace this step and keep the handle logic of the class.
void CScaleOverlay::ExecuteScale(bool release)
{
    CGlobalScale change(Frame(), Session(), StageBounds(), m_Factors[0], m_Factors[1], m_Factors[2], m_Factors[3]);
    if (!release) {
        change.Execute();
        return;
    }
    // Text fields go to every frame; a selection mixing them with other
    // shapes stays in this frame.
    int fields = 0, others = 0;
    CZevDoc* doc = Frame().GetToolDocument();
    if (const CVKeyFrame* frame = doc ? doc->GetKeyFrame(Frame().ToolState().m_CurrentFrame) : nullptr)
        for (const ShapeByFrame* shape : frame->CurrentShapes())
            if (shape && shape->IsSelectedAndEditable())
                ++(shape->IsTextField() ? fields : others);
    // With no frame or nothing selected both counts are zero and the first branch runs. One text
    // field beside two other shapes matches neither branch, so nothing is passed on.
    if (fields == 0)
        change.PropagateToOtherFrames(false);
    else if (others == 0)
        change.PropagateToAllFrames();
}

void CScaleOverlay::Draw(CDibSurface& surface)
{
    Layout();
    DashedBox(surface, m_L + m_dL, m_T + m_dT, m_R + m_dR, m_B + m_dB);
    for (const PixelRect& r : m_Handles)
        FillHandle(surface, r);
}

// ---- slant

bool CSlantOverlay::Begin()
{
    if (!COverlay::Begin())
        return false;
    // Four separate corners are kept because a slanted outline is no longer an upright rectangle.
    m_TL = {m_nLeft, m_nTop}, m_BL = {m_nLeft, m_nBottom}, m_TR = {m_nRight, m_nTop}, m_BR = {m_nRight, m_nBottom};
    m_dxT = m_dxB = m_dyL = m_dyR = 0;
    for (float& f : m_Factors)
        f = 0;
    m_nMode = 0;
    Layout();
    return true;
}

// The middle of an edge takes the full slide of that edge and half the sum of the slides of the
// two edges it joins. With m_dyL = 10 and m_dyR = 0 the top handle goes down by 5.
void CSlantOverlay::Layout()
{
    m_Handles[0] = HandleAt((m_TL.x + m_TR.x) / 2 + m_dxT, (m_TL.y + m_TR.y + m_dyL + m_dyR) / 2);
    m_Handles[1] = HandleAt((m_BL.x + m_BR.x) / 2 + m_dxB, (m_BL.y + m_BR.y + m_dyL + m_dyR) / 2);
    m_Handles[2] = HandleAt((m_TL.x + m_BL.x + m_dxT + m_dxB) / 2, (m_TL.y + m_BL.y) / 2 + m_dyL);
    m_Handles[3] = HandleAt((m_TR.x + m_BR.x + m_dxT + m_dxB) / 2, (m_TR.y + m_BR.y) / 2 + m_dyR);
}

void CSlantOverlay::OnLButtonDown(unsigned, IntPoint point)
{
    Layout();
    m_nMode = 0;
    for (int h = 0; h < 4 && !m_nMode; ++h)
        if (Inside(m_Handles[h], point))
            m_nMode = h + 1;
    if (!m_nMode)
        return;
    StartDrag(point);
}

void CSlantOverlay::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& s = Session();
    if (!s.m_bDragging || !(flags & kMkLButton) || !m_nMode)
        return;
    const IntPoint a = s.m_ptDragStart;
    switch (m_nMode) {
    // The top and bottom edges slide only sideways, the left and right edges only up or down, and
    // there is no limit against crossing.
    case 1: m_dxT = point.x - a.x; break;
    case 2: m_dxB = point.x - a.x; break;
    case 3: m_dyL = point.y - a.y; break;
    default: m_dyR = point.y - a.y; break;
    }
    // The slide relative to the edge's length, times 1.2: 50 pixels on an edge of 200 give 0.3. A
    // span of zero gives no slant instead of a division by zero.
    auto factor = [](int offset, int span) {
        return span == 0 ? 0.0f : static_cast<float>(1.2 * offset / span);
    };
    // Same order as for scaling: left, right, top, bottom. The sideways slides are measured
    // against widths and the vertical ones against heights.
    m_Factors[2] = factor(m_dxT, m_TR.x - m_TL.x);
    m_Factors[3] = factor(m_dxB, m_BR.x - m_BL.x);
    m_Factors[0] = factor(m_dyL, m_BL.y - m_TL.y);
    m_Factors[1] = factor(m_dyR, m_BR.y - m_TR.y);
    CGlobalSlant(Frame(), s, StageBounds(), m_Factors[0], m_Factors[1], m_Factors[2], m_Factors[3]).Execute();
    s.m_ptDragLast = point;
    Frame().RedrawStage();
}

void CSlantOverlay::OnLButtonUp(unsigned, IntPoint point)
{
    if (m_bDblClkPending) {
        m_bDblClkPending = false;
        return;
    }
    if (!Session().m_bDragging)
        return;
    CGlobalSlant(Frame(), Session(), StageBounds(), m_Factors[0], m_Factors[1], m_Factors[2], m_Factors[3])
        .PropagateToOtherFrames(false);
    // The offsets become part of the corners after the change has gone out. Begin is not called
    // again, so the outline keeps its slanted shape and does not jump to an upright box round the
    // result.
    m_TL.x += m_dxT, m_TR.x += m_dxT;
    m_BL.x += m_dxB, m_BR.x += m_dxB;
    m_TL.y += m_dyL, m_BL.y += m_dyL;
    m_TR.y += m_dyR, m_BR.y += m_dyR;
    m_dxT = m_dxB = m_dyL = m_dyR = 0;
    for (float& f : m_Factors)
        f = 0;
    m_nMode = 0;
    EndDrag(point);
    Frame().RedrawStage();
}

void CSlantOverlay::Draw(CDibSurface& surface)
{
    Layout();
    // Each corner belongs to two edges and takes its sideways shift from the top or bottom one and
    // its vertical shift from the left or right one.
    const IntPoint tl{m_TL.x + m_dxT, m_TL.y + m_dyL}, tr{m_TR.x + m_dxT, m_TR.y + m_dyR};
    const IntPoint br{m_BR.x + m_dxB, m_BR.y + m_dyR}, bl{m_BL.x + m_dxB, m_BL.y + m_dyL};
    DrawQuad(surface, tl, tr, br, bl, m_Handles);
}

// ---- squish

bool CSquishOverlay::Begin()
{
    if (!COverlay::Begin())
        return false;
    // The area of the box at Begin, in square pixels. Offsets holds on to it: when one dimension
    // shrinks, the other grows.
    m_dArea = static_cast<double>(m_nRight - m_nLeft) * (m_nBottom - m_nTop);
    m_TL = {m_nLeft, m_nTop}, m_BL = {m_nLeft, m_nBottom}, m_TR = {m_nRight, m_nTop}, m_BR = {m_nRight, m_nBottom};
    m_dT = m_dB = m_dL = m_dR = 0;
    for (float& f : m_Factors)
        f = 0;
    m_nMode = 0;
    Layout();
    return true;
}

void CSquishOverlay::Layout()
{
    m_Handles[0] = HandleAt((m_TL.x + m_TR.x + m_dL + m_dR) / 2, (m_TL.y + m_TR.y) / 2 + m_dT);
    m_Handles[1] = HandleAt((m_BL.x + m_BR.x + m_dL + m_dR) / 2, (m_BL.y + m_BR.y) / 2 + m_dB);
    m_Handles[2] = HandleAt(m_dL + (m_TL.x + m_BL.x) / 2, (m_TL.y + m_BL.y + m_dT + m_dB) / 2);
    m_Handles[3] = HandleAt(m_dR + (m_TR.x + m_BR.x) / 2, (m_TR.y + m_BR.y + m_dT + m_dB) / 2);
}

// Works out the offsets of all four edges when one is dragged and the area must stay. The dragged
// edge takes the offset, and the two edges beside it share the needed change equally. With w =
// 200, h = 100 and the top dragged down 50, the height is 50, the width must be 20000 / 50 = 400,
// and left and right become -100 and 100. Any other mode gives four zeros.
std::array<int, 4> CSquishOverlay::Offsets(int mode, int offset, double w, double h, double area)
{
    std::array<int, 4> d{0, 0, 0, 0};  // top, bottom, left, right
    if (mode == 1 || mode == 2) {
        d[mode - 1] = offset;
        // A positive offset moves the top edge down and makes the box lower, but makes it higher
        // at the bottom edge, hence the two signs.
        const double w2 = area / (mode == 1 ? h - offset : h + offset);
        d[2] = -static_cast<int>((w2 - w) * 0.5 + 0.5);
        d[3] = -d[2];
    } else if (mode == 3 || mode == 4) {
        d[mode - 1] = offset;
        const double h2 = area / (mode == 3 ? w - offset : w + offset);
        d[0] = -static_cast<int>((h2 - h) * 0.5 + 0.5);
        d[1] = -d[0];
    }
    return d;
}

void CSquishOverlay::OnLButtonDown(unsigned, IntPoint point)
{
    Layout();
    m_nMode = 0;
    for (int h = 0; h < 4 && !m_nMode; ++h)
        if (Inside(m_Handles[h], point))
            m_nMode = h + 1;
    // Outside the handles the drag starts all the same and changes nothing.
    StartDrag(point);
}

void CSquishOverlay::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& s = Session();
    if (!s.m_bDragging || !(flags & kMkLButton) || !m_nMode)
        return;
    int offset = 0;
    if (!EdgeOffset(m_nMode, m_Handles, s.m_ptDragStart, point, offset))
        return;
    const double w = m_nRight - m_nLeft, h = m_nBottom - m_nTop;
    // The opposite edge's offset is kept as it was.
    const auto d = Offsets(m_nMode, offset, w, h, m_dArea);
    // Each branch writes the dragged edge and the pair beside it; the offsets are counted from the
    // drag start and replace those of the previous move.
    if (m_nMode <= 2)
        (m_nMode == 1 ? m_dT : m_dB) = offset, m_dL = d[2], m_dR = d[3];
    else
        (m_nMode == 3 ? m_dL : m_dR) = offset, m_dT = d[0], m_dB = d[1];
    m_Factors[0] = static_cast<float>(m_dL / w);
    m_Factors[1] = static_cast<float>(m_dR / w);
    m_Factors[2] = static_cast<float>(m_dT / h);
    m_Factors[3] = static_cast<float>(m_dB / h);
    CGlobalSquish(Frame(), s, StageBounds(), {m_Factors[0], m_Factors[1], m_Factors[2], m_Factors[3]}).Execute();
    s.m_ptDragLast = point;
    Frame().RedrawStage();
}

void CSquishOverlay::OnLButtonUp(unsigned, IntPoint point)
{
    if (m_bDblClkPending) {
        m_bDblClkPending = false;
        return;
    }
    if (!Session().m_bDragging)
        return;
    CGlobalSquish(Frame(), Session(), StageBounds(), {m_Factors[0], m_Factors[1], m_Factors[2], m_Factors[3]})
        .PropagateToOtherFrames(false);
    // Each corner moves sideways with its left or right edge and vertically with its top or bottom
    // one. This has to precede the zeroing of the offsets, and the next drag starts from these
    // corners.
    m_TL.x += m_dL, m_BL.x += m_dL, m_TR.x += m_dR, m_BR.x += m_dR;
    m_TL.y += m_dT, m_TR.y += m_dT, m_BL.y += m_dB, m_BR.y += m_dB;
    m_dT = m_dB = m_dL = m_dR = 0;
    for (float& f : m_Factors)
        f = 0;
    m_nMode = 0;
    EndDrag(point);
    Frame().RedrawStage();
}

void CSquishOverlay::Draw(CDibSurface& surface)
{
    Layout();
    const IntPoint tl{m_TL.x + m_dL, m_TL.y + m_dT}, tr{m_TR.x + m_dR, m_TR.y + m_dT};
    const IntPoint br{m_BR.x + m_dR, m_BR.y + m_dB}, bl{m_BL.x + m_dL, m_BL.y + m_dB};
    DrawQuad(surface, tl, tr, br, bl, m_Handles);
}

// ---- perspective

bool CPerspectiveOverlay::Begin()
{
    if (!COverlay::Begin())
        return false;
    m_fCentreX = static_cast<float>(m_nLeft + m_nRight) / 2;
    m_fCentreY = static_cast<float>(m_nTop + m_nBottom) / 2;
    m_L = m_nLeft, m_R = m_nRight, m_T = m_nTop, m_B = m_nBottom;
    // These are the drag offsets of the top, bottom, left and right edges, in the order of modes 1
    // to 4.
    m_a = m_b = m_c = m_d = 0;
    m_nCentreDx = m_nCentreDy = 0;
    for (float& f : m_Factors)
        f = 0;
    m_fFracX = m_fFracY = 0.5f;
    m_nMode = 0;
    // The pending centre replaces the middle of the box and must be in place before Layout, which
    // puts the centre handle there.
    TakePendingCentre(Frame().ToolState(), m_fCentreX, m_fCentreY);
    Layout();
    return true;
}

void CPerspectiveOverlay::GetCentre(float& x, float& y) const
{
    x = m_fCentreX + static_cast<float>(m_nCentreDx);
    y = m_fCentreY + static_cast<float>(m_nCentreDy);
}

// Opposite edges mirror each other. With the top at 100, the bottom at 300 and m_a = 10, the
// handles go to 110 and 290. Slot 0 is the centre marker, so the edges start at slot 1.
void CPerspectiveOverlay::Layout()
{
    const int o = static_cast<int>(static_cast<float>(m_nCentreDx) + m_fCentreX);
    const int m = static_cast<int>(static_cast<float>(m_nCentreDy) + m_fCentreY);
    const int x = static_cast<int>((m_L + m_R) / 2.0 + 0.5), y = static_cast<int>((m_T + m_B) / 2.0 + 0.5);
    m_Handles[0] = PixelRect{o - 4, m - 4, o + 4, m + 4};
    m_Handles[1] = HandleAt(x, m_T + m_a - m_b);
    m_Handles[2] = HandleAt(x, m_B + m_b - m_a);
    m_Handles[3] = HandleAt(m_L + m_c - m_d, y);
    m_Handles[4] = HandleAt(m_R + m_d - m_c, y);
}

void CPerspectiveOverlay::OnLButtonDown(unsigned, IntPoint point)
{
    Layout();
    // The edges first, then the centre marker.
    static const int order[] = {1, 2, 3, 4, 0};
    m_nMode = 0;
    for (int h : order)
        if (Inside(m_Handles[h], point)) {
            // The centre becomes mode 5, which leaves 1 to 4 for the edges as EdgeOffset numbers
            // them.
            m_nMode = h == 0 ? 5 : h;
            break;
        }
    if (!m_nMode)
        return;
    StartDrag(point);
}

void CPerspectiveOverlay::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& s = Session();
    if (!s.m_bDragging || !(flags & kMkLButton) || !m_nMode)
        return;
    const IntPoint a = s.m_ptDragStart;
    if (m_nMode == 5) {
        m_nCentreDx = point.x - a.x;
        m_nCentreDy = point.y - a.y;
    } else {
        int offset = 0;
        // Skipping slot 0 gives EdgeOffset the four edge handles in the order it expects.
        if (!EdgeOffset(m_nMode, m_Handles + 1, a, point, offset))
            return;
        int* edges[] = {&m_a, &m_b, &m_c, &m_d};
        *edges[m_nMode - 1] = offset;
    }
    const double w = m_R - m_L, h = m_B - m_T;
    // Twice the offset, because the drag moves two edges: 10 pixels at the top of a box 200 high
    // take 20 off the height, a factor of 0.1. The order is again left, right, top, bottom.
    m_Factors[0] = static_cast<float>(2.0 * m_c / w);
    m_Factors[1] = static_cast<float>(2.0 * m_d / w);
    m_Factors[2] = static_cast<float>(2.0 * m_a / h);
    m_Factors[3] = static_cast<float>(2.0 * m_b / h);
    // This is the resting centre as a fraction of the box; the offset of a centre drag counts only
    // after the release has folded it in.
    m_fFracX = static_cast<float>((m_fCentreX - static_cast<float>(m_L)) / w);
    m_fFracY = static_cast<float>((m_fCentreY - static_cast<float>(m_T)) / h);
    CGlobalPerspective(Frame(), s, StageBounds(), {m_Factors[0], m_Factors[1], m_Factors[2], m_Factors[3]}, m_fFracX,
                       m_fFracY)
        .Execute();
    s.m_ptDragLast = point;
    Frame().RedrawStage();
}

void CPerspectiveOverlay::OnLButtonUp(unsigned, IntPoint point)
{
    if (m_bDblClkPending) {
        m_bDblClkPending = false;
        return;
    }
    if (!Session().m_bDragging)
        return;
    // A centre drag only moves the marker for the next drag, so nothing goes to the other frames.
    if (m_nMode != 5)
        CGlobalPerspective(Frame(), Session(), StageBounds(), {m_Factors[0], m_Factors[1], m_Factors[2], m_Factors[3]},
                           m_fFracX, m_fFracY)
            .PropagateToOtherFrames(false);
    m_fCentreX += static_cast<float>(m_nCentreDx);
    m_fCentreY += static_cast<float>(m_nCentreDy);
    // The box takes on the mirrored offsets just as Draw shows them. All four edges must be
    // updated before the offsets are cleared on the next line.
    m_L += m_c - m_d, m_T += m_a - m_b, m_R += m_d - m_c, m_B += m_b - m_a;
    m_a = m_b = m_c = m_d = 0;
    m_nCentreDx = m_nCentreDy = 0;
    for (float& f : m_Factors)
        f = 0;
    m_nMode = 0;
    EndDrag(point);
    Frame().RedrawStage();
}

void CPerspectiveOverlay::Draw(CDibSurface& surface)
{
    Layout();
    DashedBox(surface, m_L + m_c - m_d, m_T + m_a - m_b, m_R + m_d - m_c, m_B + m_b - m_a);
    for (int h = 1; h < 5; ++h)
        FillHandle(surface, m_Handles[h]);
    const int o = (m_Handles[0].left + m_Handles[0].right) / 2, m = (m_Handles[0].top + m_Handles[0].bottom) / 2;
    DashedLine(surface, {o - 5, m}, {o + 6, m});
    DashedLine(surface, {o, m - 5}, {o, m + 6});
}

// ---- fill overlays

namespace {

// The first selected, editable record of the frame with a gradient fill
// (groups are searched through their members). The fill overlays work on
// objects only, never while points are selected.
ShapeByFrame* FindSelectedWithGradient(CVKeyFrame& frame, const CMainFrameState& state)
{
    if (state.m_bPointsSelected)
        return nullptr;
    // The first match in the frame's order wins, so with several gradient shapes selected the
    // later ones have no say.
    for (ShapeByFrame* record : frame.CurrentShapes())
        if (record)
            if (ShapeByFrame* found = record->FindSelectedWithGradient())
                return found;
    return nullptr;
}

// Follows the same rule as the gradient search: selected points rule out a fill overlay.
bool HasSelectedFillBitmap(CVKeyFrame& frame, const CMainFrameState& state)
{
    if (state.m_bPointsSelected)
        return false;
    for (ShapeByFrame* record : frame.CurrentShapes())
        if (record && record->FindSelectedWithFillBitmap())
            return true;
    return false;
}

}  // namespace

// This is more than a test: it also hands the centre of the gradient found to SetCentreFraction. A
// record without a gradient is refused before that.
bool CGradientFillOverlay::Admits(CVKeyFrame& frame)
{
    const ShapeByFrame* record = FindSelectedWithGradient(frame, Frame().ToolState());
    const CGradient* gradient = record ? record->GetGradient() : nullptr;
    if (!gradient)
        return false;
    SetCentreFraction(gradient->m_CenterX, gradient->m_CenterY);
    return true;
}

bool CGradientFillOverlay::Begin()
{
    if (!CRotateOverlay::Begin())
        return false;
    // Replaces the centre chosen by the rotate overlay with the gradient's own: for a box from 100
    // to 300 and a fraction of 0.25 it lies at 150.
    m_fCentreX = static_cast<float>(m_nLeft) + static_cast<float>(m_nRight - m_nLeft) * m_fGradFracX;
    m_fCentreY = static_cast<float>(m_nTop) + static_cast<float>(m_nBottom - m_nTop) * m_fGradFracY;
    // Set here as well, so that a release without any move passes on the gradient's centre and not
    // the default 0.5.
    m_fCentreFracX = m_fGradFracX, m_fCentreFracY = m_fGradFracY;
    return true;
}

void CGradientFillOverlay::OnLButtonUp(unsigned, IntPoint point)
{
    // `true`: moving the centre alone already changes the gradient, so the release carries it to
    // the other frames.
    FillRelease(point, true);
}

void CGradientFillOverlay::ExecuteFill(const StageBox& box, double sine, double cosine, float fx, float fy,
                                       bool release)
{
    CGlobalGradientReshape change(Frame(), Session(), box, sine, cosine, fx, fy);
    // Moves act on the current frame only; the other frames wait for the release.
    release ? change.PropagateToOtherFrames(false) : change.Execute();
}

bool CBitmapRotate::Admits(CVKeyFrame& frame)
{
    return HasSelectedFillBitmap(frame, Frame().ToolState());
}

void CBitmapRotate::OnLButtonUp(unsigned, IntPoint point)
{
    // `false`: a centre drag alone is not passed on at the release, only a turn is.
    FillRelease(point, false);
}

void CBitmapRotate::ExecuteFill(const StageBox& box, double sine, double cosine, float fx, float fy, bool release)
{
    CGlobalBitmapRotate change(Frame(), Session(), box, sine, cosine, fx, fy);
    release ? change.PropagateToOtherFrames(false) : change.Execute();
}

bool CGradientScaleOverlay::Admits(CVKeyFrame& frame)
{
    return FindSelectedWithGradient(frame, Frame().ToolState()) != nullptr;
}

// Takes the place of the shape scaling in CScaleOverlay, so the counting of text fields there does
// not apply to fills.
void CGradientScaleOverlay::ExecuteScale(bool release)
{
    CGlobalGradientScale change(Frame(), Session(), StageBounds(),
                                {m_Factors[0], m_Factors[1], m_Factors[2], m_Factors[3]});
    release ? change.PropagateToOtherFrames(false) : change.Execute();
}

bool CBitmapScaleOverlay::Admits(CVKeyFrame& frame)
{
    return HasSelectedFillBitmap(frame, Frame().ToolState());
}

// The same pattern for the fill bitmap: live during the drag, passed on at the release.
void CBitmapScaleOverlay::ExecuteScale(bool release)
{
    CGlobalBitmapScale change(Frame(), Session(), StageBounds(),
                              {m_Factors[0], m_Factors[1], m_Factors[2], m_Factors[3]});
    release ? change.PropagateToOtherFrames(false) : change.Execute();
}

bool CBitmapShift::Admits(CVKeyFrame& frame)
{
    return HasSelectedFillBitmap(frame, Frame().ToolState());
}

bool CBitmapShift::Begin()
{
    if (!COverlay::Begin())
        return false;
    // Two separate totals: m_ptShift belongs to the mouse drag, m_ptKeyShift to a series of arrow
    // keys.
    m_ptShift = IntPoint{0, 0};
    m_ptKeyShift = IntPoint{0, 0};
    return true;
}

void CBitmapShift::OnLButtonDown(unsigned, IntPoint point)
{
    m_ptShift = IntPoint{0, 0};
    StartDrag(point);
}

void CBitmapShift::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& s = Session();
    if (!s.m_bDragging || !(flags & kMkLButton))
        return;
    // The whole shift since the press in window pixels, divided by the zoom for the change: 30
    // pixels at zoom 2 are 15 stage units.
    m_ptShift = IntPoint{point.x - s.m_ptDragStart.x, point.y - s.m_ptDragStart.y};
    const double zoom = Frame().ToolState().m_Zoom > 0.0001f ? Frame().ToolState().m_Zoom : 1.0;
    CGlobalBitmapShift(Frame(), s, static_cast<float>(m_ptShift.x / zoom), static_cast<float>(m_ptShift.y / zoom))
        .Execute();
    s.m_ptDragLast = point;
    Frame().RedrawStage();
}

void CBitmapShift::OnLButtonUp(unsigned, IntPoint point)
{
    if (m_bDblClkPending) {
        m_bDblClkPending = false;
        return;
    }
    if (!Session().m_bDragging)
        return;
    const double zoom = Frame().ToolState().m_Zoom > 0.0001f ? Frame().ToolState().m_Zoom : 1.0;
    // A press without a move shifts nothing anywhere.
    if (m_ptShift.x || m_ptShift.y)
        CGlobalBitmapShift(Frame(), Session(), static_cast<float>(m_ptShift.x / zoom),
                           static_cast<float>(m_ptShift.y / zoom))
            .PropagateToOtherFrames(false);
    // Cleared only after the shift has been passed on, so the next press starts from nothing.
    m_ptShift = IntPoint{0, 0};
    EndDrag(point);
    Frame().RedrawStage();
}

bool CBitmapShift::OnKeyDown(unsigned key, unsigned, unsigned)
{
    // One-pixel steps for the arrow keys, in the order of their key codes from 0x25 to 0x28: left,
    // up, right, down.
    static const int steps[4][2] = {{-1, 0}, {0, -1}, {1, 0}, {0, 1}};
    // Arrow keys are refused during a mouse drag, because both use the session's undo flag.
    if (key < 0x25 || key > 0x28 || Session().m_bDragging)
        return false;
    ToolSession& s = Session();
    // A cleared undo flag marks the start of a new series, so the total goes back to zero. Begin,
    // StartDrag and EndDrag clear the flag, so a mouse drag in between ends the series.
    if (!s.m_bMoveUndoRecorded)
        m_ptKeyShift = IntPoint{0, 0};
    // The change gets the running total, not the single step: while the flag stays set, three
    // presses of the right arrow pass 1, 2 and then 3.
    m_ptKeyShift.x += steps[key - 0x25][0];
    m_ptKeyShift.y += steps[key - 0x25][1];
    CGlobalShiftBitmapOnKey change(Frame(), s, m_ptKeyShift.x, m_ptKeyShift.y,
                                   Frame().ToolState().m_Zoom > 0.0001f ? Frame().ToolState().m_Zoom : 1.0f);
    // A key press has no release to wait for, so the change to this frame and its passing on
    // follow each other directly.
    change.Execute();
    change.PropagateToOtherFrames(false);
    Frame().RedrawStage();
    return true;
}

}  // namespace tools
