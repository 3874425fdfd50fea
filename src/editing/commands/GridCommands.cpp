// What the stage shows: grid and snapping, the masking preview, the colour
// of unselected points, the size of the selection handles, hidden
// selection marks and outline drawing.
#include "document/ZevDoc.h"
#include "editing/commands/PropertyCommands.h"
#include "model/MainFrameState.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace editing {

// The second value is the grid size; the 0 in the first row is the size that SetGrid takes as no
// grid.
const ValueCommand kGridCommands[6] = {
    {kCmdNoGrid, 0, 1.0f}, {32969, 6, 1.0f}, {33187, 10, 1.0f}, {32970, 12, 1.0f}, {32968, 18, 1.0f}, {32971, 24, 1.0f},
};

void CPropertyCommands::SetGrid(int size)
{
    if (Playing())
        return;
    CMainFrameState& state = m_Host.EditingState();
    state.m_bGrid = size > 0 ? 1 : 0;
    state.m_GridSize = static_cast<float>(size);
    // A size keeps snapping as it was; no grid ends it.
    if (size == 0)
        state.m_SnapToGrid = 0;
    m_Host.StageChanged();
}

void CPropertyCommands::ToggleSnapToGrid()
{
    // Snapping needs a grid size of at least 1. After SetGrid(0) the size is 0 and snapping is
    // off, so this toggle does nothing until a size is chosen.
    CMainFrameState& state = m_Host.EditingState();
    if (Playing() || state.m_GridSize < 1.0f)
        return;
    state.m_SnapToGrid = state.m_SnapToGrid ? 0 : 1;
}

void CPropertyCommands::ToggleShowAllMasking()
{
    CZevDoc* doc = m_Host.EditedDocument();
    if (Playing() || !doc)
        return;
    m_Host.EndOperation(true, true);
    m_ShowAllMasking = !m_ShowAllMasking;
    // The flag is kept here and copied into the current movie, whose frames are marked as changed
    // before the stage is told.
    CZevMovie& movie = doc->CurrentMovie();
    movie.SetMasksShown(m_ShowAllMasking);
    movie.SetFramesChanged();
    m_Host.StageChanged();
}

void CPropertyCommands::UnselectedPointsDefault()
{
    if (Playing())
        return;
    // What is stored is the command's own id, not a colour.
    m_Host.EditingState().m_UnselectedPointChoice = static_cast<int>(kCmdUnselectedPointsDefault);
    m_Host.StageChanged();
}

void CPropertyCommands::SetSelectionArea(int halfSize)
{
    if (Playing())
        return;
    m_Host.EditingState().m_PointSelectionArea = halfSize;
    m_Host.StageChanged();
}

void CPropertyCommands::ToggleHideSelection()
{
    if (Playing())
        return;
    CMainFrameState& state = m_Host.EditingState();
    state.m_SelectionHidden = state.m_SelectionHidden ? 0 : 1;
    // The menu text names what the next use will do: once the marks are hidden it reads "Show
    // Points".
    m_Host.SetCommandText(kCmdHideSelection, state.m_SelectionHidden ? "Show Points" : "Hide Points");
    m_Host.StageChanged();
}

void CPropertyCommands::ToggleWireFrame()
{
    // There is no check for playing here, so outline drawing can be switched while the movie runs.
    m_WireFrame = !m_WireFrame;
    m_Host.StageChanged();
}

}  // namespace editing
