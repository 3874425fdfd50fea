/*
 * Keeps the stage's drawing tools and transform overlays under their command ids, decides which
 * one is current and hands it the mouse, key and paint events. The current tool and overlay are
 * ids in the frame's shared CMainFrameState, looked up at each use, so storing another id
 * redirects the next event. Commands come in through SelectTool and SelectOverlay; the zoom
 * rectangle and pan tools park the ids they found in the session until RestoreSavedTool puts them
 * back. CreateTools has to run before the built-in ids can be found. The session also remembers a
 * selection for one document, and the drawing code at the end paints feedback by inverting pixels,
 * where a pixel touched twice would vanish again.
 */
#include "editing/tools/ToolRegistry.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

#include "editing/tools/BonesCommands.h"
#include "editing/tools/ComponentTools.h"
#include "editing/tools/CurveTools.h"
#include "editing/tools/Eyedropper.h"
#include "editing/tools/Overlays.h"
#include "editing/tools/PointSelectTools.h"
#include "editing/tools/PointTools.h"
#include "editing/tools/SelectTool.h"
#include "editing/tools/ShapeGeometry.h"
#include "editing/tools/ShapeTools.h"
#include "editing/tools/TextTools.h"
#include "editing/tools/MovieFrameTool.h"
#include "editing/tools/ViewTools.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/vertex/VertexByFrame.h"
#include "render/surface/DibSurface.h"

namespace tools {

namespace {

constexpr unsigned kVkEscape = 27;

// Whether the stage marks the points the user has not picked, once `id` is
// the tool: the point tools show them, the tools that add or take points
// only when no object was selected, every other tool hides them.
int PointsShownFor(int id, int shownBefore, bool hasShapes, bool objectsSelected)
{
    // Tries the eight pairs of kind and scope, since PointToolForScope only maps from a pair to an
    // id. A frame without objects leaves the earlier setting as it was.
    for (int kind = 1; kind <= 2; ++kind)
        for (int scope = 0; scope < 4; ++scope)
            if (PointToolForScope(kind, scope) == id)
                return hasShapes ? 1 : shownBefore;
    switch (id) {
    case kToolMovePoint:
        return hasShapes ? 1 : shownBefore;
    case kToolDeletePoint:
    case kToolAddPoint:
    case kToolAddPointAllFrames:
    case kToolAddCurve:
    case kToolExtendCurve:
        // The condition covers both tests: with objects in the frame and none selected the result
        // is 1, otherwise the earlier value is passed through, which may itself be 1.
        return hasShapes && !objectsSelected ? 1 : shownBefore;
    default:
        return 0;
    }
}

}  // namespace

CToolRegistry::CToolRegistry(CToolFrame& frame) : m_Frame(frame) {}

// Emptied in the body, while the session and the frame reference still exist, because the tools
// and overlays were built with a reference to this registry and some outlines capture the session.
CToolRegistry::~CToolRegistry()
{
    // The last registered goes first, then the overlays.
    while (!m_Tools.empty())
        m_Tools.pop_back();
    while (!m_Overlays.empty())
        m_Overlays.pop_back();
}

COverlay* CToolRegistry::FindOverlay(int id) const
{
    // An id of 0 in the shared state means that no overlay is running, so it must not match an
    // entry.
    if (id == 0)
        return nullptr;
    for (const auto& overlay : m_Overlays)
        if (overlay->GetCommandId() == id)
            return overlay.get();
    return nullptr;
}

COverlay* CToolRegistry::CurrentOverlay() const
{
    return FindOverlay(m_Frame.ToolState().m_nCurrentOverlay);
}

namespace {

// Slant and perspective leave texts as they are, and a scale cannot treat
// text fields and other shapes alike: the user is told before the overlay
// starts, which then goes on with the rest.
void WarnOfTextsInTransform(CToolFrame& toolFrame, CVKeyFrame& frame, int id)
{
    // Any other overlay starts without a look at the selection.
    if (id != kOverlaySlant && id != kOverlayPerspective && id != kOverlayScale)
        return;
    // A static text counts among the others as well, because it may be scaled together with plain
    // shapes. One selected field plus one static text therefore sets both fields and others and
    // brings up the scale message, while two fields alone do not.
    bool staticText = false, fields = false, others = false;
    for (ShapeByFrame* record : frame.CurrentShapes()) {
        if (!record || !record->IsSelectedAndEditable())
            continue;
        CShapeParent* shape = record->GetShape();
        // Text fields are tested first, so that an object which passes both casts counts as a
        // field only.
        if (dynamic_cast<CTextField*>(shape))
            fields = true;
        else if (dynamic_cast<CShapeText*>(shape))
            staticText = others = true;
        else
            others = true;
    }
    if (id != kOverlayScale) {
        if (staticText)
            toolFrame.ShowToolMessage("Slant and perspective transforms do not apply to text.");
    } else if (fields && others) {
        toolFrame.ShowToolMessage("You are not allowed to scale dynamic text and other types at the same time.");
        // Nothing is returned to SelectOverlay, which goes on to Admits and Begin whether or not a
        // message was shown.
        toolFrame.PostToolCommand(kToolSelectObjects);
    }
}

}  // namespace

bool CToolRegistry::SelectOverlay(int id)
{
    COverlay* overlay = FindOverlay(id);
    if (!overlay)
        return false;
    // Comes after the lookup, so an unknown id disturbs nothing. From here on the running
    // operation is over, even when the overlay is refused further down.
    EndCurrentOperation(true);
    CZevDoc* doc = m_Frame.GetToolDocument();
    CVKeyFrame* frame = doc ? doc->GetKeyFrame(m_Frame.ToolState().m_CurrentFrame) : nullptr;
    if (frame)
        WarnOfTextsInTransform(m_Frame, *frame, id);
    // The order counts: Begin runs only for an existing frame that the overlay admits, and the ids
    // below are stored only once it has succeeded. A refusal leaves the stage with the tool that
    // EndCurrentOperation left current.
    if (!frame || !overlay->Admits(*frame) || !overlay->Begin())
        return false;
    m_Frame.ToolState().m_nCurrentOverlay = id;
    // The overlay's id goes into the tool id too. CurrentTool then finds nothing unless a draw
    // tool carries the same id, and a later SelectDefaultTool may put a select tool there; the
    // overlay keeps running because routing goes by m_nCurrentOverlay.
    m_Frame.ToolState().m_nCurrentTool = id;
    if (m_ToolChanged)
        m_ToolChanged();
    m_Frame.RedrawStage();
    return true;
}

void CToolRegistry::EndOverlay()
{
    if (!m_Frame.ToolState().m_nCurrentOverlay)
        return;
    m_Frame.ToolState().m_nCurrentOverlay = 0;
    // The tool id has to be cleared first, because SelectDefaultTool leaves a registered current
    // tool alone.
    m_Frame.ToolState().m_nCurrentTool = 0;
    SelectDefaultTool();
    if (m_ToolChanged)
        m_ToolChanged();
    m_Frame.RedrawStage();
}

void CToolRegistry::RestoreSavedTool(bool overlay)
{
    CMainFrameState& state = m_Frame.ToolState();
    // The ids return before the overlay is measured, as FitOverlayToSelection may clear both of
    // them. If no overlay is left, SelectDefaultTool fills in a select tool, but only where the
    // restored id finds no tool.
    state.m_nCurrentTool = m_Session.m_nSavedTool;
    // Without the flag the overlay id stays as it is now, which suits the zoom rectangle: it never
    // took the overlay away.
    if (overlay)
        state.m_nCurrentOverlay = m_Session.m_nSavedOverlay;
    FitOverlayToSelection();
    if (!CurrentOverlay())
        SelectDefaultTool();
    if (m_ToolChanged)
        m_ToolChanged();
    m_Frame.RedrawStage();
}

void CToolRegistry::HandOverToDefaultTool()
{
    m_Frame.ToolState().m_nCurrentTool = 0;
    SelectDefaultTool();
    if (m_ToolChanged)
        m_ToolChanged();
    m_Frame.RedrawStage();
}

void CToolRegistry::FitOverlayToSelection()
{
    CMainFrameState& state = m_Frame.ToolState();
    // Begin is called again on the running overlay to take its measure anew, and a false result
    // means that it can't go on. Only the ids are cleared here; choosing a default tool, calling
    // the hook and redrawing are left to the caller, as RestoreSavedTool does.
    if (COverlay* active = CurrentOverlay(); active && !active->Begin()) {
        state.m_nCurrentOverlay = 0;
        state.m_nCurrentTool = 0;
    }
}

void CToolRegistry::RememberActiveOverlay()
{
    COverlay* active = CurrentOverlay();
    // With no overlay running nothing is written, so a repost armed earlier stays as it was.
    if (!active)
        return;
    CMainFrameState& state = m_Frame.ToolState();
    state.m_OverlayRepost = 1;
    state.m_RepostCommand = active->GetCommandId();
    active->GetCentre(state.m_RepostCentreX, state.m_RepostCentreY);
}

void CToolRegistry::Register(std::unique_ptr<CDrawTool> tool)
{
    // The first tool under an id wins. A later one with the same id is destroyed on return, as the
    // registry never takes it over, and a null pointer is ignored.
    if (tool && !FindDrawTool(tool->GetCommandId()))
        m_Tools.push_back(std::move(tool));
}

CDrawTool* CToolRegistry::FindDrawTool(int id) const
{
    if (id == 0)
        return nullptr;
    for (const auto& tool : m_Tools)
        if (tool->GetCommandId() == id)
            return tool.get();
    return nullptr;
}

void CToolRegistry::CreateTools()
{
    // The overlays below are appended without a check for duplicates, so this test is what keeps a
    // second call from doubling them. It looks at the tools alone: one tool registered beforehand
    // makes the whole call do nothing.
    if (!m_Tools.empty())
        return;
    Register(std::make_unique<SelectShapesTool>(kToolSelectObjects, *this));
    Register(std::make_unique<SelectShapesAllFrTool>(kToolSelectObjectsAll, *this));
    Register(std::make_unique<SelectShapesToStart>(kToolSelectObjectsToFirst, *this));
    Register(std::make_unique<SelectShapesToEnd>(kToolSelectObjectsToLast, *this));
    using K = Feedback::Kind;
    // Builds one rubber-band tool. The outline function receives three points, of which the boxes,
    // stars and polygons use the first two and the ellipses and circles the first and third. The
    // tool id before it is the one Shift switches to: the square for the rectangle, the curved
    // circle for the ellipse, 0 for the rest.
    auto band = [this](int id, K kind, bool square, int shiftTool, CBandShapeTool::Outline outline) {
        Register(std::make_unique<CBandShapeTool>(id, *this, kind, square, shiftTool, std::move(outline)));
    };
    band(kToolRectangle, K::kRect, false, kToolSquare,
         [](IntPoint a, IntPoint p, IntPoint) { return RectangleVertices(a, p); });
    band(kToolSquare, K::kRect, true, 0, [](IntPoint a, IntPoint p, IntPoint) { return SquareVertices(a, p); });
    band(kToolRoundedRectangle, K::kRect, false, 0,
         [](IntPoint a, IntPoint p, IntPoint) { return RoundedRectangleVertices(a, p); });
    // Captured by reference, so the star and polygon read their point and side counts each time an
    // outline is made, and a change of setting needs no new registration.
    ToolSession& session = m_Session;
    band(kToolStar, K::kRect, true, 0,
         [&session](IntPoint a, IntPoint p, IntPoint) { return StarVertices(a, p, session.m_nStarPoints); });
    band(kToolPolygon, K::kRect, true, 0,
         [&session](IntPoint a, IntPoint p, IntPoint) { return PolygonVertices(a, p, session.m_nPolygonSides); });
    band(kToolEllipse, K::kEllipse, false, kToolCircleCurves,
         [](IntPoint a, IntPoint, IntPoint last) { return EllipseVertices(a, last); });
    band(kToolCircleLines, K::kEllipse, true, 0,
         [](IntPoint a, IntPoint, IntPoint last) { return CircleLineVertices(a, last); });
    // Held by reference for the same reason: the circle's curves are built with the zoom in force
    // at that moment.
    CToolFrame& frame = m_Frame;
    band(kToolCircleCurves, K::kEllipse, true, 0, [&frame](IntPoint a, IntPoint, IntPoint last) {
        return CircleCurveVertices(a, last, frame.ToolState().m_Zoom);
    });
    Register(std::make_unique<DrawPointsTool>(kToolPointByPoint, *this, 1, 1));
    Register(std::make_unique<DrawPointsTool>(kToolPointByPointOpen, *this, 0, 1));
    Register(std::make_unique<DrawPointsTool>(kToolLine, *this, 0, 0));
    Register(std::make_unique<FreehandFilledTool>(kToolFreehandFilled, *this));
    Register(std::make_unique<FreehandLineTool>(kToolFreehandLine, *this));
    Register(std::make_unique<AddTextTool>(kToolText, *this));
    Register(std::make_unique<MovePointTool>(kToolMovePoint, *this));
    Register(std::make_unique<AddPointTool>(kToolAddPoint, *this));
    Register(std::make_unique<DeletePointTool>(kToolDeletePoint, *this));
    Register(std::make_unique<SelectBoneTool>(kToolOrientJoint, *this));
    Register(std::make_unique<SelectPointsTool>(kToolSelectPoints, *this));
    Register(std::make_unique<SelectPointsAllFrTool>(kToolSelectPointsAll, *this));
    Register(std::make_unique<SelectPointsToStart>(kToolSelectPointsToFirst, *this));
    Register(std::make_unique<SelectPointsToEnd>(kToolSelectPointsToLast, *this));
    Register(std::make_unique<SelectJointsTool>(kToolSelectJoints, *this));
    Register(std::make_unique<SelectJointsAllFrTool>(kToolSelectJointsAll, *this));
    Register(std::make_unique<SelectJointsToStart>(kToolSelectJointsToFirst, *this));
    Register(std::make_unique<SelectJointsToEnd>(kToolSelectJointsToLast, *this));
    Register(std::make_unique<JoinPointsTool>(kToolJoinPoints, *this));
    Register(std::make_unique<AddPointAllFrTool>(kToolAddPointAllFrames, *this));
    Register(std::make_unique<AddCurveTool>(kToolAddCurve, *this));
    Register(std::make_unique<ExtendCurveTool>(kToolExtendCurve, *this));
    Register(std::make_unique<ColorEyeDropperTool>(kToolColorEyeDropper, *this));
    Register(std::make_unique<GradientEyeDropperTool>(kToolGradientEyeDropper, *this));
    RegisterComponentTools(*this);
    Register(std::make_unique<ZoomInToFitTool>(kToolZoomRect, *this));
    Register(std::make_unique<ZoomInTool>(kToolZoomIn, *this));
    Register(std::make_unique<ZoomOutTool>(kToolZoomOut, *this));
    Register(std::make_unique<HandTool>(kToolHand, *this));
    Register(std::make_unique<CDragMovieFrameTool>(kToolMovieFrame, *this));
    m_Overlays.push_back(std::make_unique<CSlantOverlay>(kOverlaySlant, *this));
    m_Overlays.push_back(std::make_unique<CScaleOverlay>(kOverlayScale, *this));
    m_Overlays.push_back(std::make_unique<CRotateOverlay>(kOverlayRotate, *this));
    m_Overlays.push_back(std::make_unique<CGradientFillOverlay>(kOverlayGradient, *this));
    m_Overlays.push_back(std::make_unique<CGradientScaleOverlay>(kOverlayGradientScale, *this));
    m_Overlays.push_back(std::make_unique<CBitmapScaleOverlay>(kOverlayBitmapScale, *this));
    m_Overlays.push_back(std::make_unique<CBitmapRotate>(kOverlayBitmapRotate, *this));
    m_Overlays.push_back(std::make_unique<CBitmapShift>(kOverlayBitmapShift, *this));
    m_Overlays.push_back(std::make_unique<CSquishOverlay>(kOverlaySquish, *this));
    m_Overlays.push_back(std::make_unique<CPerspectiveOverlay>(kOverlayPerspective, *this));
}

// Control takes one of three ways. The zoom rectangle and pan keep the running operation and save
// the ids, the click-zoom tools end the operation but keep unfinished tool state, and every other
// tool drops that state and then sets up scope, selection and point display.
bool CToolRegistry::SelectTool(int id)
{
    if (!FindDrawTool(id))
        return false;
    CMainFrameState& state = m_Frame.ToolState();
    if (id == kToolZoomRect || id == kToolHand) {
        // One-shot view tools: the zoom rectangle works over an active
        // overlay, the pan tool sets it aside until its release.
        if (state.m_nCurrentTool != kToolZoomRect && state.m_nCurrentTool != kToolHand) {
            // Saved only when coming from some other tool. Going from the rectangle tool to the
            // zoom rectangle and then to the pan tool keeps the rectangle tool as the one to
            // return to; saving again would store the zoom rectangle instead, and after a pan an
            // overlay id of 0.
            m_Session.m_nSavedTool = state.m_nCurrentTool;
            m_Session.m_nSavedOverlay = state.m_nCurrentOverlay;
        }
        // EndCurrentOperation is not called on this path, so the flag is reset by hand, and
        // unfinished shapes and their feedback survive the change of view.
        m_Session.m_bMoveUndoRecorded = false;
        state.m_nCurrentTool = id;
        if (id == kToolHand)
            state.m_nCurrentOverlay = 0;
        if (m_ToolChanged)
            m_ToolChanged();
        return true;
    }
    if (id == kToolZoomIn || id == kToolZoomOut) {
        // The click-zoom tools end what was under way but keep the tool and
        // overlay they found, for a zoom rectangle or pan taken over them.
        EndCurrentOperation(false);
        // Read after EndCurrentOperation, which has replaced an id without a draw tool by the
        // default select tool, so what is saved is a tool that can come back.
        m_Session.m_nSavedTool = state.m_nCurrentTool;
        m_Session.m_nSavedOverlay = state.m_nCurrentOverlay;
        state.m_nCurrentTool = id;
        state.m_nCurrentOverlay = 0;
        if (m_ToolChanged)
            m_ToolChanged();
        m_Frame.RedrawStage();
        return true;
    }
    // Unfinished shapes in all tools are dropped here, before it's known whether the new tool can
    // start.
    EndCurrentOperation(true);
    // A declined switch to ActionScript 3 leaves the previous tool ended and
    // arms nothing.
    if (NeedsActionScript3(id) && !state.ConvertMovieToAS3())
        return true;
    // The HTML5 styles have a user interface of their own for slide shows.
    if (id == kToolSlideShow && (state.m_SkillLevel == 6196 || state.m_SkillLevel == 6213))
        state.ShowInfoAskAgain("bDontSlideshowAgain", "Dedicated Slideshow User Interface",
                               "If you want a user interface which is 100% focused on creating efficient slideshows "
                               "with almost unlimited transitions, select \"Html5 Slideshow Ad\" upper, right or in "
                               "File > Preferences -- View.");
    // Taken after the old operation has ended, so an id without a draw tool has already given way
    // to the default select tool. The checks further down fall back to it when the frame has
    // nothing to work on.
    const int previousTool = state.m_nCurrentTool;
    m_Frame.ToolState().m_nCurrentTool = id;
    m_Frame.ToolState().m_nCurrentOverlay = 0;
    m_Session.m_bDrawModeAfter = m_Frame.StaysInDrawMode();
    // These tools change the drawing every instance of a drawn symbol
    // shares: the question whether all may change is asked afresh, and an
    // earlier No no longer holds.
    if (id == kToolAddPoint || id == kToolDeletePoint || id == kToolAddCurve || id == kToolAddPointAllFrames) {
        state.m_ChangeAllAnswer = 1;
        state.m_ChangeAllAsked = 0;
    }
    // The second number is the selection scope: 0 for this frame, 1 for all frames, 2 back to the
    // first, 3 on to the last. SelectDefaultTool lists the same ids by scope, so both tables have
    // to agree.
    static const int scopes[][2] = {{kToolSelectObjects, 0}, {kToolSelectObjectsAll, 1}, {kToolSelectObjectsToFirst, 2},
                                    {kToolSelectObjectsToLast, 3}};
    CZevDoc* doc = m_Frame.GetToolDocument();
    CVKeyFrame* frame = doc ? doc->GetKeyFrame(state.m_CurrentFrame) : nullptr;
    // Looks at the selection before the steps below change it. Without a document or key frame
    // both flags are false, so the point tools keep the earlier setting and the other tools still
    // set it to 0.
    state.m_ShowPoints = PointsShownFor(id, state.m_ShowPoints, frame && frame->GetShapeCount() > 0,
                                        frame && HasSelectedShapes(*frame));
    for (const auto& s : scopes)
        if (s[0] == id) {
            m_Frame.ToolState().m_SelectionScope = s[1];
            state.m_SelectionKind = 0;
            state.m_LastClickedShape = nullptr;
            // Objects, not points: the object selection keeps to this frame
            // and every object shows its points again for a later point tool.
            if (doc && frame) {
                doc->ReselectCurrentFrameShapes();
                doc->DeselectPointsAllFrames();
                state.m_bPointsSelected = 0;
                frame->SetPointEditing(true);
            }
        }
    // The point and joint tools set the scope the same way. With objects
    // selected only those show their points, and the objects let go.
    for (int kind = 1; kind <= 2; ++kind)
        for (int scope = 0; scope < 4; ++scope)
            if (PointToolForScope(kind, scope) == id) {
                // The pair that yields the id is the scope and kind to store, and
                // SelectDefaultTool later turns the same two values back into this tool.
                m_Frame.ToolState().m_SelectionScope = scope;
                state.m_SelectionKind = kind;
                state.m_LastClickedShape = nullptr;
                state.AimColorsAtShapes();
                if (doc && frame) {
                    doc->ReselectCurrentFramePoints();
                    // Read before the objects are deselected below. Asked afterwards, the answer
                    // would be no, and point editing would be set for every object instead of the
                    // selected ones.
                    const bool objects = HasSelectedShapes(*frame);
                    frame->SetPointEditing(!objects);
                    if (objects) {
                        doc->DeselectShapesAllFrames();
                        state.m_bShapesSelected = 0;
                    }
                }
                // A frame without objects has no point to pick: the tool
                // that was current stays.
                if (!frame || frame->GetShapeCount() == 0)
                    state.m_nCurrentTool = previousTool;
            }
    // Moving, bending and deleting points want a shape to act on.
    if ((id == kToolMovePoint || id == kToolAddCurve || id == kToolDeletePoint) && (!frame || frame->GetShapeCount() == 0))
        state.m_nCurrentTool = previousTool;
    // The kind 1 and 2 tools have already done this in the loop above.
    if (id == kToolAddPoint || id == kToolAddPointAllFrames)
        state.AimColorsAtShapes();
    if (m_ToolChanged)
        m_ToolChanged();
    m_Frame.RedrawStage();
    return true;
}

void CToolRegistry::SelectDefaultTool()
{
    // Does nothing while the current id belongs to a registered tool, which is why callers that
    // want a change set the id to 0 first. It neither calls the hook nor redraws.
    if (CurrentTool())
        return;
    static const int objects[] = {kToolSelectObjects, kToolSelectObjectsAll, kToolSelectObjectsToFirst,
                                  kToolSelectObjectsToLast};
    CMainFrameState& state = m_Frame.ToolState();
    // Only the three wider scopes have tools of their own; any other is this frame.
    const int scope = state.m_SelectionScope >= 1 && state.m_SelectionScope <= 3 ? state.m_SelectionScope : 0;
    // Kind 0 stands for objects, the others go through PointToolForScope. Kind 0 with scope 2
    // gives kToolSelectObjectsToFirst, and a stored scope of 7 counts as 0 and gives
    // kToolSelectObjects.
    state.m_nCurrentTool = state.m_SelectionKind == 0 ? objects[scope] : PointToolForScope(state.m_SelectionKind, scope);
}

void CToolRegistry::EndCurrentOperation(bool dropToolState)
{
    // Reset in either mode, so the next arrow-key move does not count as part of the sequence
    // before it.
    m_Session.m_bMoveUndoRecorded = false;
    if (dropToolState) {
        // Every tool is told, not just the current one, so EndOperation has to cope with a tool
        // that has nothing under way.
        for (const auto& tool : m_Tools)
            tool->EndOperation();
        m_Session.m_Feedback = Feedback{};
    }
    SelectDefaultTool();
}

void CToolRegistry::FindHoverShape()
{
    const CMainFrameState& state = m_Frame.ToolState();
    CDrawTool* tool = CurrentTool();
    // A routed overlay takes the mouse itself, so the draw tool beneath it must not show a hover
    // state.
    if (state.m_PlaybackState != 0 || m_Session.m_bDragging || RoutedOverlay() || !tool)
        return;
    // The view may have scrolled since the last mouse event, so the origin is fetched again before
    // the old pointer position is used.
    UpdateStageOrigin();
    tool->FindHover(IntPoint{state.m_LastMouseX, state.m_LastMouseY});
}

void CToolRegistry::UpdateStageOrigin()
{
    // The model's point tools read the origin from the shared state.
    const IntPoint origin = m_Frame.GetStageOrigin();
    CMainFrameState& s = m_Frame.ToolState();
    s.m_StageOriginX = s.m_ScrollOriginX = origin.x;
    s.m_StageOriginY = s.m_ScrollOriginY = origin.y;
    // Points snap to the grid drawn, which starts at the movie frame.
    const PixelRect frame = m_Frame.GetMovieFrameRect();
    // The distance from the movie frame's corner to the stage origin: with an origin at x 300 and
    // the frame's left edge at 120 the grid origin becomes 180.
    s.m_GridOriginX = origin.x - frame.left;
    s.m_GridOriginY = origin.y - frame.top;
}

void CToolRegistry::OnStageButtonDown(unsigned flags, IntPoint point)
{
    UpdateStageOrigin();
    // A press ends an arrow-key sequence but must not drop tool state, or a point-by-point shape
    // would lose its earlier points at every click. It comes before the lookup because it may
    // install the default select tool.
    EndCurrentOperation(false);
    if (COverlay* overlay = RoutedOverlay())
        overlay->OnLButtonDown(flags, point);
    else if (CDrawTool* tool = CurrentTool())
        tool->OnLButtonDown(flags, point);
}

void CToolRegistry::OnStageMouseMove(unsigned flags, IntPoint point)
{
    // While the movie plays, moves are ignored altogether and the stored pointer position stays as
    // it was.
    if (m_Frame.ToolState().m_PlaybackState != 0)
        return;
    UpdateStageOrigin();
    // Kept for FindHoverShape, which repeats the hover test at this place without a mouse event.
    m_Frame.ToolState().m_LastMouseX = point.x;
    m_Frame.ToolState().m_LastMouseY = point.y;
    if (COverlay* overlay = RoutedOverlay()) {
        overlay->OnMouseMove(flags, point);
        const int id = overlay->GetCommandId();
        // These three overlays leave out the movie frame's hit test; the other overlays and the
        // draw tools run it after their own handling.
        if (id != kOverlayRotate && id != kOverlayGradient && id != kOverlayBitmapRotate)
            m_Frame.ToolState().HitTestMovieFrame(point.x, point.y);
        return;
    }
    if (CDrawTool* tool = CurrentTool())
        tool->OnMouseMove(flags, point);
    m_Frame.ToolState().HitTestMovieFrame(point.x, point.y);
}

void CToolRegistry::OnStageButtonUp(unsigned flags, IntPoint point)
{
    UpdateStageOrigin();
    // The target is looked up again rather than kept from the press, so the release goes to
    // whatever is current by now, for instance the square tool after a Shift switch.
    // EndCurrentOperation is not called, since the gesture is only now being completed.
    if (COverlay* overlay = RoutedOverlay())
        overlay->OnLButtonUp(flags, point);
    else if (CDrawTool* tool = CurrentTool())
        tool->OnLButtonUp(flags, point);
}

void CToolRegistry::OnStageDoubleClick(unsigned flags, IntPoint point)
{
    UpdateStageOrigin();
    // The double click reaches the overlay even while the zoom rectangle runs.
    if (COverlay* overlay = CurrentOverlay())
        overlay->OnLButtonDblClk(flags, point);
    else if (CDrawTool* tool = CurrentTool())
        tool->OnLButtonDblClk(flags, point);
}

bool CToolRegistry::NudgeSelection(unsigned key)
{
    static constexpr int kSelectTools[] = {kToolSelectObjects,  kToolSelectObjectsAll,   kToolSelectObjectsToFirst,
                                           kToolSelectObjectsToLast, kToolSelectPoints, kToolSelectPointsAll,
                                           kToolSelectPointsToFirst, kToolSelectPointsToLast};
    constexpr int kStep = 10;
    CDrawTool* tool = CurrentTool();
    int dx = 0, dy = 0;
    // The joint select tools are not in the list, so they get no nudge. ArrowStep fills in the
    // direction, and a key it refuses is reported as unused.
    if (!tool || m_Session.m_bDragging || !ArrowStep(key, dx, dy) ||
        std::find(std::begin(kSelectTools), std::end(kSelectTools), GetCurrentToolId()) == std::end(kSelectTools))
        return false;
    UpdateStageOrigin();
    // A unit step of (1, 0) becomes a move of (10, 0) view pixels.
    return tool->MoveOnKey(dx * kStep, dy * kStep, true);
}

bool CToolRegistry::HasLastSelection() const
{
    // The stored address serves only as an identity and is compared, never followed. The null test
    // comes first so that an empty memory does not match a missing document.
    return m_Session.m_pLastSelectionDocument && m_Session.m_pLastSelectionDocument == m_Frame.GetToolDocument();
}

bool ToolSession::RememberSelection(const CVKeyFrame* frame, const CMainFrameState& state, const void* document)
{
    // A refusal leaves the earlier memory untouched, because the lists are cleared only after this
    // test.
    if (!frame || state.m_SelectionScope != 0)
        return false;
    m_LastSelection.clear();
    m_LastPointSelection.clear();
    m_bLastSelectionPoints = state.m_bPointsSelected != 0;
    for (int i = 0; i < frame->GetShapeCount(); ++i) {
        const ShapeByFrame* record = frame->GetShapeAt(i);
        if (!record)
            continue;
        // What is stored is the definition behind the record, not the record, which belongs to one
        // key frame. That lets the selection be found again in another frame that shows the same
        // definition.
        if (record->IsSelected() && record->GetShape())
            m_LastSelection.push_back(record->GetShape());
        if (!m_bLastSelectionPoints)
            continue;
        for (int v = 0; v < record->GetVertexCount(); ++v)
            if (const CVertexByFrame* point = record->GetVertexAt(v); point && point->IsSelected() && point->GetParent())
                m_LastPointSelection.push_back(point->GetParent());
    }
    // Set even when both lists ended up empty: a remembered empty selection still counts as one,
    // and restoring it selects nothing.
    m_pLastSelectionDocument = document;
    return true;
}

int ToolSession::ApplyRememberedSelection(CVKeyFrame& frame) const
{
    // Serves both lists by comparing addresses. A null item matches nothing.
    auto remembered = [](const auto& list, const auto* item) {
        return item && std::find(list.begin(), list.end(), item) != list.end();
    };
    int count = 0;
    for (int i = 0; i < frame.GetShapeCount(); ++i) {
        ShapeByFrame* record = frame.GetShapeAt(i);
        if (!record)
            continue;
        bool took = false;
        if (remembered(m_LastSelection, record->GetShape())) {
            record->Select();
            took = true;
        }
        if (m_bLastSelectionPoints)
            for (int v = 0; v < record->GetVertexCount(); ++v)
                if (CVertexByFrame* point = record->GetVertexAt(v); point && remembered(m_LastPointSelection, point->GetParent())) {
                    point->Select();
                    took = true;
                }
        // Counts records, not selections: an object taken as a whole along with three of its
        // points adds 1. Nothing is deselected here, so the result adds to whatever is already
        // selected.
        count += took ? 1 : 0;
    }
    return count;
}

bool CToolRegistry::RememberSelection()
{
    CZevDoc* doc = m_Frame.GetToolDocument();
    CMainFrameState& state = m_Frame.ToolState();
    // Without a document the frame is null and the session refuses.
    return m_Session.RememberSelection(doc ? doc->GetKeyFrame(state.m_CurrentFrame) : nullptr, state, doc);
}

bool CToolRegistry::RestoreLastSelection(bool clearAllFrames)
{
    CZevDoc* doc = m_Frame.GetToolDocument();
    CMainFrameState& state = m_Frame.ToolState();
    CVKeyFrame* frame = doc ? doc->GetKeyFrame(state.m_CurrentFrame) : nullptr;
    if (!frame || !HasLastSelection() || state.m_SelectionScope == 1)
        return false;
    // Clearing must come before the remembered items are selected, or it would wipe them out at
    // once. UpdateSelectionKind follows last, when the new selection is in place.
    if (clearAllFrames)
        ClearSelectionInEveryFrame();
    m_Session.ApplyRememberedSelection(*frame);
    state.UpdateSelectionKind();
    m_Frame.RedrawStage();
    return true;
}

void CToolRegistry::ClearSelectionInEveryFrame()
{
    CZevDoc* doc = m_Frame.GetToolDocument();
    const CMainFrameState& state = m_Frame.ToolState();
    if (!doc || (!state.m_bShapesSelected && !state.m_bPointsSelected))
        return;
    for (int i = 0; i < doc->CurrentMovie().GetKeyFrameCount(); ++i) {
        CVKeyFrame* frame = doc->CurrentMovie().GetKeyFrame(i);
        // Only one kind is cleared: with both flags set the objects let go and the points stay.
        // The flags themselves are only read here, and RestoreLastSelection calls
        // UpdateSelectionKind afterwards.
        if (frame && state.m_bShapesSelected)
            frame->DeselectShapes();
        else if (frame)
            frame->DeselectPoints();
    }
}

bool CToolRegistry::FinishPointByPointShape()
{
    // The cast recognises the two point-by-point tools and the line tool, which share this class,
    // and yields null when no tool is current.
    auto* points = dynamic_cast<DrawPointsTool*>(CurrentTool());
    if (!points)
        return false;
    points->FinishShape();
    return true;
}

bool CToolRegistry::OnStageKeyDown(unsigned key, unsigned repeat, unsigned flags)
{
    UpdateStageOrigin();
    // Keys go to the overlay even while the zoom rectangle handles the mouse, and that includes
    // Escape.
    if (COverlay* overlay = CurrentOverlay())
        return overlay->OnKeyDown(key, repeat, flags);
    CDrawTool* tool = CurrentTool();
    if (!tool)
        return false;
    // Escape ends a point-by-point shape as the double click does, and
    // cancels any other gesture while the button is held.
    if (key == kVkEscape) {
        // Succeeds whenever a point-by-point or line tool is current, so for those Escape never
        // reaches CancelDrag.
        if (FinishPointByPointShape())
            return true;
        if (m_Session.m_bDragging) {
            tool->CancelDrag();
            return true;
        }
        // With nothing to end, Escape is reported as unused and the tool is not asked.
        return false;
    }
    return tool->OnKeyDown(key, repeat, flags);
}

bool CToolRegistry::OnStageChar(unsigned ch, unsigned repeat, unsigned flags)
{
    // Characters go to the draw tool only; an active overlay is not consulted.
    CDrawTool* tool = CurrentTool();
    return tool && tool->OnChar(ch, repeat, flags);
}

void CToolRegistry::DrawStageFeedback(CDibSurface& surface)
{
    // Uses the current overlay, not the routed one, so it stays visible under a zoom rectangle.
    // The feedback comes last because it inverts what is already painted.
    if (COverlay* overlay = CurrentOverlay())
        overlay->Draw(surface);
    DrawFeedback(surface, m_Session.m_Feedback);
}

COverlay* CToolRegistry::RoutedOverlay() const
{
    // Answering null for the zoom rectangle sends presses, moves and releases to that tool, while
    // the overlay keeps its id and resumes afterwards.
    return GetCurrentToolId() == kToolZoomRect ? nullptr : CurrentOverlay();
}

int CToolRegistry::GetStageCursor() const
{
    const CDrawTool* tool = CurrentTool();
    return tool ? tool->GetCursorId() : kCursorArrow;
}

int CToolRegistry::GetStageCursorOver(const CDibSurface& stage, IntPoint at) const
{
    // A drag keeps the cursor it started with.
    const int cursor = GetStageCursor();
    return m_Session.m_bDragging ? cursor : CursorOverPixel(cursor, stage, at);
}

// ---- feedback

namespace {

void Invert(CDibSurface& surface, int x, int y)
{
    // Off-surface pixels are dropped here, so the shape routines need no clipping of their own.
    if (!surface.Contains(x, y))
        return;
    std::uint32_t* bits = surface.GetBits();
    // Flips the low 24 bits and leaves the top 8 alone: 0x00102030 becomes 0x00EFDFCF, and a
    // second pass restores it. Rows follow each other without padding, one width apart.
    bits[static_cast<std::size_t>(y) * static_cast<std::size_t>(surface.GetWidth()) + static_cast<std::size_t>(x)] ^=
        0x00FFFFFFu;
}

// Every other pixel along the line is inverted when `dotted`.
void InvertLine(CDibSurface& surface, IntPoint a, IntPoint b, bool dotted, int& phase)
{
    // Bresenham's method with dy kept negative, so one error term serves all directions. From
    // (0,0) to (3,1) dx is 3, dy is -1 and err starts at 2, and the walk visits (0,0), (1,0),
    // (2,1) and (3,1).
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int err = dx + dy, x = a.x, y = a.y;
    // Lines far off the surface are clipped by the per-pixel test; bound the
    // walk so a wild point cannot stall the paint.
    for (int guard = 0; guard < 20000; ++guard) {
        // The phase belongs to the caller, so dots run on evenly from one segment to the next. It
        // also advances over clipped pixels, which keeps the pattern in place at the surface's
        // edge, and solid lines leave it alone.
        if (!dotted || (phase++ & 1) == 0)
            Invert(surface, x, y);
        // Tested after painting, so both ends are included and a line from a point to itself
        // paints one pixel.
        if (x == b.x && y == b.y)
            break;
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

// The outline of the square of half side `r` about `c`.
void InvertBox(CDibSurface& surface, IntPoint c, int r)
{
    for (int d = -r; d <= r; ++d) {
        Invert(surface, c.x + d, c.y - r);
        Invert(surface, c.x + d, c.y + r);
        // The corners are already done by the top and bottom rows. With r = 2 that makes 5 + 5 + 3
        // + 3 = 16 pixels, each inverted once.
        if (d != -r && d != r) {
            Invert(surface, c.x - r, c.y + d);
            Invert(surface, c.x + r, c.y + d);
        }
    }
}

// The circle of radius `r` about `c`, each pixel once.
void InvertRing(CDibSurface& surface, IntPoint c, int r)
{
    std::vector<IntPoint> ring;
    for (int step = 0; step < 64; ++step) {
        const double t = 2 * 3.141592653589793 * step / 64;
        const IntPoint p{c.x + static_cast<int>(std::lround(r * std::cos(t))),
                         c.y + static_cast<int>(std::lround(r * std::sin(t)))};
        // On a small ring many of the 64 steps round to the same pixel, and inverting it an even
        // number of times would leave it unchanged, so repeats are dropped first.
        if (std::none_of(ring.begin(), ring.end(), [&](IntPoint q) { return q.x == p.x && q.y == p.y; }))
            ring.push_back(p);
    }
    for (const IntPoint p : ring)
        Invert(surface, p.x, p.y);
}

}  // namespace

void DrawFeedback(CDibSurface& surface, const Feedback& feedback)
{
    if (!surface.IsCreated())
        return;
    int phase = 0;
    switch (feedback.kind) {
    case Feedback::kNone: return;
    case Feedback::kRect: {
        const IntPoint a = feedback.a, b = feedback.b;
        // The sides run round from a, each later one starting a pixel past the corner just painted
        // so that no corner is inverted twice. From (0,0) to (4,3) they take 5, 3, 4 and 2 pixels,
        // 14 in all, with the dots running through.
        InvertLine(surface, a, IntPoint{b.x, a.y}, true, phase);
        InvertLine(surface, IntPoint{b.x, a.y + (b.y > a.y ? 1 : -1)}, b, true, phase);
        if (b.x != a.x)
            InvertLine(surface, IntPoint{b.x + (a.x > b.x ? 1 : -1), b.y}, IntPoint{a.x, b.y}, true, phase);
        // With a height of one pixel step no row lies between the two corners, so the left side
        // has nothing to paint.
        if (std::abs(b.y - a.y) > 1)
            InvertLine(surface, IntPoint{a.x, b.y + (a.y > b.y ? 1 : -1)},
                       IntPoint{a.x, a.y + (b.y > a.y ? 1 : -1)}, true, phase);
        return;
    }
    case Feedback::kEllipse: {
        const double cx = (feedback.a.x + feedback.b.x) / 2.0, cy = (feedback.a.y + feedback.b.y) / 2.0;
        const double rx = std::abs(feedback.b.x - feedback.a.x) / 2.0, ry = std::abs(feedback.b.y - feedback.a.y) / 2.0;
        // The step count grows with the size, within 8 and 2000: a box of 40 by 20 has radii 20
        // and 10 and gets 60 steps.
        const int steps = std::clamp(static_cast<int>((rx + ry) * 2), 8, 2000);
        // Only the point to compare with; it is not painted here because the last step comes round
        // to it.
        IntPoint prev{static_cast<int>(std::lround(cx + rx)), static_cast<int>(std::lround(cy))};
        for (int i = 1; i <= steps; ++i) {
            const double t = 2 * 3.141592653589793 * i / steps;
            const IntPoint next{static_cast<int>(std::lround(cx + rx * std::cos(t))),
                                static_cast<int>(std::lround(cy + ry * std::sin(t)))};
            // Steps that round to the pixel before are skipped, as a second inversion would erase
            // it. The one-pixel line is used for its dot phase, so every other new pixel is
            // painted.
            if (next.x != prev.x || next.y != prev.y)
                InvertLine(surface, IntPoint{next.x, next.y}, next, true, phase);
            prev = next;
        }
        return;
    }
    case Feedback::kPolyline:
        for (std::size_t i = 1; i < feedback.points.size(); ++i)
            InvertLine(surface, feedback.points[i - 1], feedback.points[i], false, phase);
        // A single point makes no segment, so it is shown as one pixel.
        if (feedback.points.size() == 1)
            Invert(surface, feedback.points[0].x, feedback.points[0].y);
        for (const IntPoint m : feedback.marks)
            InvertBox(surface, m, 2);
        // Handles are drawn only as a set of three: the first is the centre from which a line runs
        // to each of the other two, which also get a ring. Any other number draws none.
        for (std::size_t i = 1; feedback.handles.size() == 3 && i < 3; ++i) {
            InvertLine(surface, feedback.handles[0], feedback.handles[i], false, phase);
            InvertRing(surface, feedback.handles[i], 3);
        }
        return;
    }
}

}  // namespace tools
