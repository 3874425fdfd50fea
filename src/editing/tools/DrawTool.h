// The stage tools: the base every tool derives from, the rubber-band base of
// the shape tools, and the state the tools share (kept once, by the tool
// registry, so that tools stay stateless between gestures).
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "editing/tools/ToolFrame.h"
#include "platform/ui/WinTypes.h"

class CDibSurface;
class CMainFrameState;
class CShapeParent;
class CVertexParent;
class CZevDoc;
class CVKeyFrame;
class ShapeByFrame;
class ShapeWVByFrame;

namespace tools {

class CToolRegistry;

// Mouse flags and the keys the tools look at.
enum : unsigned { kMkLButton = 0x0001, kMkShift = 0x0004, kMkControl = 0x0008 };

// Cursor resources of the stage: the arrow, the drawing cross and its form
// for dark backgrounds, the point tools' cursor, size-all.
enum : int {
    kCursorArrow = 32512,
    kCursorDraw = 377,
    kCursorDrawDark = 1031,
    kCursorPoints = 4341,
    kCursorSizeWE = 32644,
    kCursorSizeNS = 32645,
    kCursorSizeAll = 32646
};

// Undo labels of the tool edits.
inline constexpr const char* kLabelAddToMovie = "Add to Movie";
inline constexpr const char* kLabelMove = "Move";
inline constexpr const char* kLabelMoveBones = "Move bones";

// A drag may move the selection at most this far from where it started.
inline constexpr int kMaxMoveOffset = 3000;

// The one-pixel step of an arrow key; false for any other key.
bool ArrowStep(unsigned key, int& dx, int& dy);

// The stage cursor over a pixel of the painted stage: the drawing cross
// takes its light form over a dark pixel (red, green and blue adding up to
// less than 52), so that it stays seen there.
int CursorOverPixel(int cursor, const CDibSurface& stage, IntPoint at);

// What a tool shows over the stage while it works, drawn by inverting the
// pixels under it.
struct Feedback {
    enum Kind { kNone, kRect, kEllipse, kPolyline } kind = kNone;
    IntPoint a, b;                 // box corners (rectangle, ellipse)
    std::vector<IntPoint> points;  // polyline
    // With a polyline: a small box about each of these points, and while a
    // segment is bent its handles (the clicked point, then the two handles).
    std::vector<IntPoint> marks;
    std::vector<IntPoint> handles;
};

// The values the tools share, as the main window keeps them.
struct ToolSession {
    IntPoint m_ptDragStart;
    IntPoint m_ptDragLast;
    bool m_bDragging = false;
    bool m_bDragMoving = false;
    bool m_bMoveUndoRecorded = false;
    // Left, right, top, bottom of the box being dragged out (zoom removed);
    // the empty state is the reset one.
    float m_rcDrawnBounds[4] = {2147483648.0f, -2147483648.0f, 2147483648.0f, -2147483648.0f};
    // The tool and overlay a one-shot view tool (zoom rectangle, pan) gives
    // back on its release.
    int m_nSavedTool = 0;
    int m_nSavedOverlay = 0;
    int m_nStarPoints = 5;
    int m_nPolygonSides = 5;
    // The drawing tool stays current after a shape ("bDrawModeAfter").
    bool m_bDrawModeAfter = false;
    Feedback m_Feedback;
    // The shape the point-by-point and freehand tools are building (not yet
    // in any key frame).
    ShapeWVByFrame* m_pShapeInProgress = nullptr;
    // The definitions selected before the select tool's last click or band,
    // for Last Selection; only compared, never followed, and only within the
    // document they came from.
    std::vector<const CShapeParent*> m_LastSelection;
    const void* m_pLastSelectionDocument = nullptr;
    // With points selected, the vertex definitions of the selected points.
    std::vector<const CVertexParent*> m_LastPointSelection;
    bool m_bLastSelectionPoints = false;
    // Keeps what `frame` has selected, by definition, as the last selection;
    // refused (false) outside the this-frame scope or without a frame.
    bool RememberSelection(const CVKeyFrame* frame, const CMainFrameState& state, const void* document);
    // The records of `frame` whose definitions (or points whose vertex
    // definitions) were remembered become selected; nothing is deselected.
    // The number of records that took a selection.
    int ApplyRememberedSelection(CVKeyFrame& frame) const;
    // The group-member window: while it is open, and until the main
    // frame's edit-end timer fires after it closed, a release on the stage
    // belongs to its clicks, not to the select tool.
    bool m_bGroupSelectActive = false;
    bool GroupSelectActive() const { return m_bGroupSelectActive; }

    void ResetDrawnBounds()
    {
        m_rcDrawnBounds[0] = m_rcDrawnBounds[2] = 2147483648.0f;
        m_rcDrawnBounds[1] = m_rcDrawnBounds[3] = -2147483648.0f;
    }
};

// One straight or quadratic-curve vertex in view pixels; the control point
// shapes the segment that ends at the vertex.
struct ToolVertex {
    float x = 0, y = 0;
    bool curve = false;
    float cx = 0, cy = 0;
};

// A shape being drawn: the record that takes the vertices, and the one the
// key frame gets. They are the same record for a plain shape; a drawn
// symbol's outline lives in its glyph holder and the frame gets an instance.
struct DrawnShape {
    ShapeWVByFrame* outline = nullptr;
    ShapeByFrame* owner = nullptr;
};

class CDrawTool {
public:
    CDrawTool(int commandId, CToolRegistry& registry);
    virtual ~CDrawTool() = default;
    CDrawTool(const CDrawTool&) = delete;
    CDrawTool& operator=(const CDrawTool&) = delete;

    int GetCommandId() const { return m_nCommandId; }
    // The cursor resource the stage shows while this tool is current.
    virtual int GetCursorId() const { return kCursorDraw; }

    virtual void OnLButtonDown(unsigned flags, IntPoint point);
    virtual void OnMouseMove(unsigned flags, IntPoint point);
    virtual void OnLButtonUp(unsigned flags, IntPoint point);
    virtual void OnLButtonDblClk(unsigned flags, IntPoint point);
    // Works out again what lies under the resting pointer and the cursor
    // that follows, as a move there would (the objects shown changed).
    virtual void FindHover(IntPoint /*point*/) {}
    // Arrow keys nudge the selection by one view pixel; false when the key
    // was not taken.
    virtual bool OnKeyDown(unsigned key, unsigned repeat, unsigned flags);
    // Moves the selection by (dx, dy) view pixels more than the run of key
    // presses so far, from the state before the run's undo step; with
    // `stepEachPress` the press records a step of its own and moves by
    // (dx, dy) alone.
    virtual bool MoveOnKey(int dx, int dy, bool stepEachPress);
    virtual bool OnChar(unsigned ch, unsigned repeat, unsigned flags);
    // The operation in progress is dropped (another tool, a click elsewhere).
    virtual void EndOperation() {}
    // Escape while the button is held: the gesture ends as if it never
    // began; nothing is added to the movie.
    virtual void CancelDrag();
    // Places the tool's object at its default size in the middle of the
    // stage (or of the clip being edited); only the component tools do.
    virtual void AddFromLibrary() {}

    bool m_bDblClkPending = false;
    int m_nHitIndex = -1;
    ShapeByFrame* m_pHitPoint = nullptr;

protected:
    CToolFrame& Frame() const;
    ToolSession& Session() const;
    CMainFrameState& State() const;
    float Zoom() const;
    IntPoint Origin() const;
    CVKeyFrame* CurrentKeyFrame() const;

    // Moves the point to the nearest grid point when snapping is on.
    void SnapToGrid(IntPoint& point) const;
    void StoreDrawnBounds(IntPoint a, IntPoint b);
    // Adds the new record to the key frame (and the frames the user picks)
    // with one undo step; false when the user closed the frame choice.
    bool AddShapeToFrames(CVKeyFrame& keyFrame, ShapeByFrame* shape);
    // Moves the selection by the drag from m_ptDragStart to the point.
    void DragMoveSelection(unsigned flags, IntPoint point);
    // The drag's offset from its press, on the grid; false beyond the move
    // limit.
    bool DragMoveOffset(IntPoint point, int& dx, int& dy);
    // The release of a moving drag carries the move to the other frames of
    // the scope.
    void EndDragMove(IntPoint point);
    void CaptureMouse();
    void ReleaseMouse();
    // After a shape was placed: selected alone, views refreshed, back to
    // Select/Move unless the drawing mode stays; the property window shown
    // again for it when open (or always, when asked).
    void FinishPlacedShape(CVKeyFrame& keyFrame, ShapeByFrame* owner, bool showProperties = false);
    // Gives the new shape its vertices (view pixels) and places it in the
    // current key frame with one undo step, then finishes as above; false,
    // and the records deleted, when it went into no frame.
    bool PlaceDrawnShape(const DrawnShape& shape, const std::vector<ToolVertex>& vertices);

    const int m_nCommandId;
    CToolRegistry& m_Registry;
};

// The press of every rubber-band tool; the subclasses draw the band and
// build the shape on release.
class PrimitiveShapeTool : public CDrawTool {
public:
    using CDrawTool::CDrawTool;
    void OnLButtonDown(unsigned flags, IntPoint point) override;
    void OnLButtonUp(unsigned flags, IntPoint point) override;

protected:
    // The common release: false when nothing is to be built (a release after
    // a double click, no drag, or a drag under 2 pixels both ways). `release`
    // is the unsnapped release point.
    bool BeginRelease(IntPoint point, IntPoint& release);
    // Builds the shape from the vertices (view pixels) with the main
    // window's drawing settings and places it; its outline is returned.
    ShapeWVByFrame* CreatePrimitiveShape(const std::vector<ToolVertex>& vertices, int closed = 1, int filled = 1);
};

// A new closed or open shape with the main window's drawing settings,
// registered in the document but in no key frame yet (both null without a
// document). It is a non-text symbol when the draw-as-symbol setting is on,
// except in a clip's or button's own timeline.
DrawnShape NewDrawnShape(CToolFrame& frame, int closed, int filled);
// A new bone for bones editing: a bones shape named B and a number, above
// the movie's other bones, without colours of its own.
DrawnShape NewBonesShape(CToolFrame& frame);
// The stage shows the own timeline of a movie clip or button.
bool IsSymbolTimeline(const CZevDoc& doc);
// Appends the vertices (view pixels) through the stage origin and zoom.
void AppendVertices(ShapeWVByFrame& shape, const std::vector<ToolVertex>& vertices, IntPoint origin, float zoom);

bool HasSelectedShapes(const CVKeyFrame& frame);

// The grid snap of one point: step = trunc(gridSize * zoom) view pixels from
// `gridOrigin`, ties away from the origin. Unchanged when the step is 0.
IntPoint SnapPoint(IntPoint point, IntPoint gridOrigin, float gridSize, float zoom);

}  // namespace tools
