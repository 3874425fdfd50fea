// The registry of stage tools under the command ids that choose them, the
// current tool, and the routing of stage events to it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "editing/tools/DrawTool.h"
#include "editing/tools/StageInput.h"

namespace tools {

class COverlay;

// Command ids of the tools.
enum : int {
    kToolSelectObjects = 32882,
    kToolSelectObjectsAll = 32894,
    kToolSelectObjectsToFirst = 32916,
    kToolSelectObjectsToLast = 32917,
    kToolSelectPoints = 32881,
    kToolRectangle = 32775,
    kToolSquare = 32780,
    kToolRoundedRectangle = 32997,
    kToolStar = 945,
    kToolPolygon = 946,
    kToolEllipse = 32779,
    kToolCircleLines = 32778,
    kToolCircleCurves = 287,
    kToolPointByPoint = 32781,
    kToolPointByPointOpen = 32783,
    kToolLine = 32784,
    kToolFreehandFilled = 640,
    kToolFreehandLine = 641,
    kToolText = 136,
    kToolMovePoint = 32787,
    kToolAddPoint = 32785,
    kToolAddBonePoint = 32904,  // the all-frames add-point tool, on the bones palette too
    kToolDeletePoint = 32786,
    kToolZoomRect = 32949,
    kToolHand = 4133,
    kToolZoomIn = 4149,
    kToolZoomOut = 108,
};

class CToolRegistry : public CStageInput {
public:
    explicit CToolRegistry(CToolFrame& frame);
    ~CToolRegistry() override;

    // Makes every tool once.
    void CreateTools();
    void Register(std::unique_ptr<CDrawTool> tool);
    // The registered tool of the id; null for 0 or an unknown id.
    CDrawTool* FindDrawTool(int id) const;
    const std::vector<std::unique_ptr<CDrawTool>>& Tools() const { return m_Tools; }

    // The tool command: the current operation ends and the tool becomes
    // current. False for an unknown id.
    bool SelectTool(int id);
    // Only the id (the Shift switch of the rectangle and ellipse tools).
    void SetCurrentToolId(int id) { m_Frame.ToolState().m_nCurrentTool = id; }
    int GetCurrentToolId() const { return m_Frame.ToolState().m_nCurrentTool; }
    CDrawTool* CurrentTool() const { return FindDrawTool(GetCurrentToolId()); }
    // The select tool of the selection kind and scope, when none is current.
    void SelectDefaultTool();
    // The point-by-point and line tools complete the shape drawn so far, as
    // a double click would; false when no such tool is current.
    bool FinishPointByPointShape();
    // Shift and an arrow key: the selected objects or points move ten view
    // pixels, each press its own undo step. Only the object and point select tools, never during a
    // drag; false when the state serves no nudge.
    bool NudgeSelection(unsigned key);
    // Keeps the current key frame's selection by definition (the select
    // tool's click or band, a frame change); false when refused.
    bool RememberSelection();
    // Last Selection: the objects (or points) of the current key frame whose
    // definitions were last remembered become selected (nothing in the
    // all-frames scope); with `clearAllFrames` every key frame gives up its
    // selection of that kind first. False when there is none.
    bool RestoreLastSelection(bool clearAllFrames = true);
    bool HasLastSelection() const;
    // Every key frame of the current movie deselects its objects, or its
    // points when points are selected.
    void ClearSelectionInEveryFrame();
    // Ends what the current tool does: the move sequence of the arrow keys,
    // and with `dropToolState` the tool's unfinished shape.
    void EndCurrentOperation(bool dropToolState);
    // The objects shown changed under a resting pointer: the current tool
    // works out its hover state at the pointer's last place again. Nothing
    // while a drag or the player runs.
    void FindHoverShape();

    // The end of a one-shot view tool: the tool its command found current
    // comes back, with `overlay` the overlay too, and an active overlay
    // measures the selection again.
    void RestoreSavedTool(bool overlay);
    // The end of a tool that hands over to the default select tool.
    void HandOverToDefaultTool();
    // The active overlay measures the selection again after the view moved
    // (pan, zoom to fit, scrolling); with nothing selected it ends.
    void FitOverlayToSelection();
    // Arms the start of the active overlay, with its centre, after a
    // command adds a frame (`CMainFrameState::PostPendingCommand`).
    void RememberActiveOverlay();

    // The transform overlays under their command ids.
    COverlay* FindOverlay(int id) const;
    const std::vector<std::unique_ptr<COverlay>>& Overlays() const { return m_Overlays; }
    // The overlay command: the overlay takes the stage over the selection;
    // false when the id is unknown or nothing is selected.
    bool SelectOverlay(int id);
    COverlay* CurrentOverlay() const;
    // Escape or another tool: the overlay goes, the default tool returns.
    void EndOverlay();

    CToolFrame& Frame() const { return m_Frame; }
    // Called whenever the current tool changes (the palette's latched
    // button follows).
    void SetToolChangedHook(std::function<void()> hook) { m_ToolChanged = std::move(hook); }
    ToolSession& Session() { return m_Session; }

    // ---- CStageInput
    void OnStageButtonDown(unsigned flags, IntPoint point) override;
    void OnStageMouseMove(unsigned flags, IntPoint point) override;
    void OnStageButtonUp(unsigned flags, IntPoint point) override;
    void OnStageDoubleClick(unsigned flags, IntPoint point) override;
    bool OnStageKeyDown(unsigned key, unsigned repeat, unsigned flags) override;
    bool OnStageChar(unsigned ch, unsigned repeat, unsigned flags) override;
    void DrawStageFeedback(CDibSurface& surface) override;
    int GetStageCursor() const override;
    int GetStageCursorOver(const CDibSurface& stage, IntPoint at) const override;

private:
    void UpdateStageOrigin();
    // The overlay that takes presses, moves and releases now.
    COverlay* RoutedOverlay() const;
    CToolFrame& m_Frame;
    ToolSession m_Session;
    std::vector<std::unique_ptr<CDrawTool>> m_Tools;
    std::vector<std::unique_ptr<COverlay>> m_Overlays;
    std::function<void()> m_ToolChanged;
};

// Draws the feedback figure by inverting the pixels along its outline
// (dotted for boxes, solid for lines).
void DrawFeedback(CDibSurface& surface, const Feedback& feedback);

}  // namespace tools
