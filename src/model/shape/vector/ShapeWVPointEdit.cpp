/*
 * Moves and deletes the selected points of a vector shape, with optional snapping to the editing
 * grid. A drag takes its start positions from a reference shape, matched by vertex index, and adds
 * the whole offset to them, so snapping errors do not build up between steps. Snapping is worked
 * out in screen pixels from the zoom and origins in the main frame state, which also receives the
 * last moved position and a running count. Both kinds of deletion share one loop that keeps a
 * minimum number of points.
 */
#include <cmath>

#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/edit/GlobalChange.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"

namespace {

// One coordinate to the nearest grid line, halves away from the grid origin.
int SnapCoordinate(int value, int gridOrigin, int step)
{
    // The cast cuts toward zero, so the half must carry the sign. With origin 0 and step 10, 17
    // becomes 20 and -15 becomes -20. `step` must not be zero, which SnapPointToGrid ensures.
    const float cells = static_cast<float>(value - gridOrigin) / static_cast<float>(step);
    const float half = value - gridOrigin > 0 ? 0.5f : -0.5f;
    return gridOrigin + step * static_cast<int>(cells + half);
}

}  // namespace

bool ShapeWVByFrame::CanLosePoint(int count, bool closed)
{
    // Tests the count before removal: a closed shape keeps at least three points, an open one two.
    return closed ? count > 3 : count > 2;
}

void ShapeWVByFrame::GridOrigin(int& x, int& y)
{
    const CMainFrameState& main = GetMainFrameState();
    const bool inSymbol = main.m_EditedSymbol != nullptr;
    x = inSymbol ? main.m_GlyphOriginX : main.m_StageOriginX - main.m_GridOriginX;
    y = inSymbol ? main.m_GlyphOriginY : main.m_StageOriginY - main.m_GridOriginY;
}

// `tx` and `ty` place the local point on the stage and are taken off again at the end. At zoom 2,
// grid 10 and stage origin 100, with no grid offset, x = 12 and tx = 3 give pixel 130, which snaps
// to 140 and returns as 17.
void ShapeWVByFrame::SnapPointToGrid(float& x, float& y, float tx, float ty)
{
    const CMainFrameState& main = GetMainFrameState();
    const int step = static_cast<int>(main.m_GridSize * main.m_Zoom);
    // A grid of no width snaps nothing.
    if (!main.m_SnapToGrid || main.m_GridSize <= 0.0f || step <= 0 || main.m_Zoom <= 0.0f)
        return;
    int originX = 0, originY = 0;
    GridOrigin(originX, originY);
    const int screenX = static_cast<int>((x + tx) * main.m_Zoom + static_cast<float>(main.m_StageOriginX));
    const int screenY = static_cast<int>((y + ty) * main.m_Zoom + static_cast<float>(main.m_StageOriginY));
    x = static_cast<float>(SnapCoordinate(screenX, originX, step) - main.m_StageOriginX) / main.m_Zoom - tx;
    y = static_cast<float>(SnapCoordinate(screenY, originY, step) - main.m_StageOriginY) / main.m_Zoom - ty;
}

int ShapeWVByFrame::MoveSelectedPoints(const ShapeByFrame& reference, float dx, float dy)
{
    return MoveSelectedPointsPlaced(reference, dx, dy, 0.0f, 0.0f);
}

// Returns 1 if a point or control point moved, otherwise 0. The place offset affects snapping and
// the reported position, not the stored coordinates directly.
int ShapeWVByFrame::MoveSelectedPointsPlaced(const ShapeByFrame& reference, float dx, float dy, float placeX,
                                             float placeY)
{
    if (RefusedKind() || !IsEditable())
        return 0;
    CMainFrameState& main = GetMainFrameState();
    const float zoom = main.m_Zoom;
    int moved = 0;
    for (int i = 0; i < m_Vertices.GetSize(); ++i) {
        CVertexByFrame* vertex = m_Vertices.GetAt(i);
        const CVertexByFrame* start = reference.GetVertexAt(i);
        if (!vertex || !start)
            continue;
        // Point and control point are tested separately, so a vertex with both selected moves both
        // and counts twice.
        if (vertex->IsSelected()) {
            float x = start->GetX() + dx;
            float y = start->GetY() + dy;
            SnapPointToGrid(x, y, m_X + placeX, m_Y + placeY);
            vertex->SetX(x);
            vertex->SetY(y);
            main.m_LastMovedX = (x + m_X + placeX) * zoom;
            main.m_LastMovedY = (y + m_Y + placeY) * zoom;
            main.m_MovedPointCount += 1.0f;
            moved = 1;
        }
        if (vertex->IsControlSelected()) {
            // Control points follow the drag exactly.
            vertex->SetControlX(start->GetControlX() + dx);
            vertex->SetControlY(start->GetControlY() + dy);
            main.m_LastMovedX = (vertex->GetControlX() + m_X + placeX) * zoom;
            main.m_LastMovedY = (vertex->GetControlY() + m_Y + placeY) * zoom;
            main.m_MovedPointCount += 1.0f;
            moved = 1;
        }
    }
    return moved;
}

// Moves one item, the first match in vertex order, with no snapping. The target includes the
// shape's translation, which is subtracted before storing.
int ShapeWVByFrame::MoveSelectedPointTo(float x, float y)
{
    const bool editable = IsEditable();
    for (int i = 0; i < m_Vertices.GetSize(); ++i) {
        CVertexByFrame* vertex = m_Vertices.GetAt(i);
        if (!vertex)
            continue;
        if (vertex->IsSelected() && editable) {
            vertex->SetX(x - m_X);
            vertex->SetY(y - m_Y);
            return 1;
        }
        if (vertex->IsControlSelected()) {
            vertex->SetControlX(x - m_X);
            vertex->SetControlY(y - m_Y);
            return 1;
        }
    }
    return 0;
}

void ShapeWVByFrame::DeleteSelectedPoints(int& ok) { DeletePointsWhere(ok, &CVertexByFrame::IsSelected); }

// Removes the whole vertex whose control point is selected.
void ShapeWVByFrame::DeleteSelectedControlPoints(int& ok) { DeletePointsWhere(ok, &CVertexByFrame::IsControlSelected); }

// `ok` is only ever set to 0, so the caller must initialise it.
void ShapeWVByFrame::DeletePointsWhere(int& ok, bool (CVertexByFrame::*selected)() const)
{
    if (!IsEditable())
        return;
    // Going backwards keeps the indexes still to be visited valid after a removal.
    for (int i = m_Vertices.GetSize(); i-- > 0;) {
        const CVertexByFrame* vertex = m_Vertices.GetAt(i);
        if (!vertex || !(vertex->*selected)())
            continue;
        // The count is read afresh each time: with all five points of a closed shape selected, two
        // go and three stay.
        if (!CanLosePoint(GetVertexCount(), IsClosed())) {
            ok = 0;
            continue;
        }
        DeletePointAndBindings(i);
    }
}
