/*
 * Applies one geometric change to the selection of the current key frame and, where the selection
 * scope asks for it, to further key frames. A transform holds a box and its parameters: Execute
 * changes the current frame, PropagateToOtherFrames walks the rest through ChangeAnotherFrame, and
 * both reach the model through the DoChange override of the concrete class. The flag
 * m_bMoveUndoRecorded in the shared ToolSession decides whether Execute opens an undo step, so it
 * must be false when a new gesture begins. Propagation belongs after Execute, because it renumbers
 * the step that Execute recorded. ApplyNumericTransform drives the same objects from typed values.
 */
#include "editing/tools/Transforms.h"

#include <algorithm>
#include <cmath>

#include "document/ZevDoc.h"
#include "editing/tools/OtherFrames.h"
#include "model/Geometry.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"

namespace tools {

namespace {

constexpr const char* kLabelRotate = "Rotate";
constexpr const char* kLabelScale = "Scale";
constexpr const char* kLabelSlant = "Slant";

// Looked up afresh from the document on each call, so callers hold no frame pointer between
// operations. Null when there is no document, and callers test the result before using it.
CVKeyFrame* CurrentFrameOf(CToolFrame& frame)
{
    CZevDoc* doc = frame.GetToolDocument();
    return doc ? doc->GetKeyFrame(frame.ToolState().m_CurrentFrame) : nullptr;
}

// Keeps the divisor used for stage coordinates away from zero: a zoom of 0.0001 or less, negative
// values included, counts as 1.
float ZoomOf(CToolFrame& frame)
{
    const float zoom = frame.ToolState().m_Zoom;
    return zoom > 0.0001f ? zoom : 1.0f;
}

}  // namespace

// On false the box is left untouched, which ChangeAnotherFrame relies on to keep its previous box.
// The zoom is a plain divisor here and must not be zero; the callers in this namespace pass it
// through ZoomOf.
bool MeasureSelection(const CVKeyFrame& frame, IntPoint origin, float zoom, StageBox& box, bool exact)
{
    float l = 0, t = 0, r = 0, b = 0;
    const CPoint at{origin.x, origin.y};
    // While points are the selection their box is the one that changes.
    const bool points = GetMainFrameState().m_bPointsSelected != 0;
    // Both branches try the box of the selected points first and fall back to the box of the
    // selected objects when points are not the selection or yield no box. Only when the second
    // measure fails too is there nothing to transform.
    if (exact) {
        if (!(points && frame.GetSelectedPointsBoundsF(l, t, r, b, at, zoom)) &&
            !frame.GetSelectionBoundsF(l, t, r, b, at, zoom))
            return false;
    } else {
        CRect rect;
        if (!(points && frame.GetSelectedPointsRect(rect, at, zoom)) && !frame.GetSelectionBounds(rect, at, zoom))
            return false;
        l = static_cast<float>(rect.left), t = static_cast<float>(rect.top);
        r = static_cast<float>(rect.right), b = static_cast<float>(rect.bottom);
    }
    // The bounds arrive in view pixels that include the origin and the zoom, so the origin comes
    // off before the division. With origin.x 100 and zoom 2, a left edge at pixel 140 becomes (140
    // - 100) / 2 = 20 stage units.
    box.left = (l - static_cast<float>(origin.x)) / zoom;
    box.right = (r - static_cast<float>(origin.x)) / zoom;
    box.top = (t - static_cast<float>(origin.y)) / zoom;
    box.bottom = (b - static_cast<float>(origin.y)) / zoom;
    return true;
}

// The frame and the session are held by reference and must outlive the transform. The label goes
// into m_Description, which is read only when a step is recorded, so a derived constructor can
// still replace it.
CGlobalTransform::CGlobalTransform(CToolFrame& frame, ToolSession& session, const char* label, const StageBox& box)
    : CGlobalChange(frame.ToolState()), m_Frame(frame), m_Session(session), m_Box(box)
{
    m_Description = label;
}

// Recording comes before DoChange, since the step has to hold the state from before the change.
// While the session flag stays set, further calls skip the recording and go straight to DoChange,
// so the parameters must be the gesture's total and not the increment since the last call.
void CGlobalTransform::Execute()
{
    CZevDoc* doc = m_Frame.GetToolDocument();
    CVKeyFrame* frame = CurrentFrameOf(m_Frame);
    if (!doc || !frame)
        return;
    if (!m_Session.m_bMoveUndoRecorded) {
        const int scope = m_Frame.ToolState().m_SelectionScope;
        // A component has one place and size in every key frame: the frames
        // it changes in take part in the step, so that Ctrl+Z undoes it there.
        const std::vector<CVKeyFrame*> shared = scope == 0 ? FramesSharingComponents(doc->CurrentMovie(), *frame)
                                                           : std::vector<CVKeyFrame*>{};
        // Id 0 marks a step that concerns the current frame alone: scope 0 with no frame sharing
        // its components. In all other cases a new id links the frames. Scope 0 with two sharing
        // frames, for example, gives three BeginModification calls with the same id.
        const int stepId = scope == 0 && shared.empty() ? 0 : doc->NewObjectId();
        frame->BeginModification(stepId == 0 ? 0 : 1, m_Description, stepId);
        for (CVKeyFrame* other : shared)
            other->BeginModification(1, m_Description, stepId);
        m_Session.m_bMoveUndoRecorded = true;
    }
    DoChange(*frame);
    // Bones frames bring the points of each joint together again.
    frame->SyncJoints(0);
    m_Frame.DocumentEdited();
}

// Does nothing in scope 0. MayChangeOtherFrames stands last in the condition so that it is
// consulted only once a document, a frame and a wider scope are certain.
void CGlobalTransform::PropagateToOtherFrames(bool exact)
{
    CZevDoc* doc = m_Frame.GetToolDocument();
    CMainFrameState& state = m_Frame.ToolState();
    CVKeyFrame* current = CurrentFrameOf(m_Frame);
    if (!doc || !current || state.m_SelectionScope == 0 || !MayChangeOtherFrames(state, *doc, *current))
        return;
    CZevMovie& movie = doc->CurrentMovie();
    const int stepId = doc->NewObjectId();
    // Renumbered only together with the others, so that they stay one step
    // for undo; first, so that they find the shared drawings' new states
    // made for this step.
    if (m_RecordOtherFrames)
        current->SetCurrentStepId(stepId);
    // The drawings shared by symbol instances changed with this frame
    // already: no instance elsewhere asks or changes them again.
    const int answer = state.m_ChangeAllAnswer;
    // Cleared only for the length of the loop and put back below, so the user's earlier answer
    // still holds for the next change.
    state.m_ChangeAllAnswer = 0;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        CVKeyFrame* frame = movie.GetKeyFrame(i);
        // Empty slots and group frames take no part. The current frame is left out because Execute
        // has changed it already, and a second DoChange would apply the transform to it again.
        if (!frame || frame->IsGroup() || i == state.m_CurrentFrame)
            continue;
        if (m_RecordOtherFrames)
            frame->BeginModification(1, m_Description, stepId);
        // Leaves the loop instead of the method, so that m_ChangeAllAnswer is still restored.
        // Frames after this one stay as they are.
        if (!ChangeAnotherFrame(*frame, exact))
            break;
    }
    state.m_ChangeAllAnswer = answer;
}

// The parameters are relative to the box, so measuring each frame anew scales the effect to that
// frame's own selection. If nothing can be measured, m_Box keeps its last value and the change is
// still passed on. Transforms that ignore the box clear m_RecomputeBox and so never stop here on a
// missing extent.
bool CGlobalTransform::ChangeAnotherFrame(CVKeyFrame& frame, bool exact)
{
    if (m_RecomputeBox) {
        StageBox box;
        if (MeasureSelection(frame, m_Frame.GetStageOrigin(), ZoomOf(m_Frame), box, exact)) {
            // A frame whose selection has no extent stops the carrying.
            if (box.Width() == 0.0f || box.Height() == 0.0f)
                return false;
            m_Box = box;
        }
    }
    DoChange(frame);
    frame.SyncJoints(0);
    return true;
}

// Meant to follow Execute, whose step in the current frame it renumbers. Unlike
// PropagateToOtherFrames it consults neither scope 0 nor MayChangeOtherFrames, and it records a
// step in each frame it visits.
void CGlobalScale::PropagateToAllFrames()
{
    CZevDoc* doc = m_Frame.GetToolDocument();
    if (!doc)
        return;
    CMainFrameState& state = m_Frame.ToolState();
    CZevMovie& movie = doc->CurrentMovie();
    const bool scoped = state.m_SelectionScope == 1;
    // Outside the all-frames scope the current frame's selection is carried
    // to the others for the change and given back to it afterwards.
    if (!scoped)
        movie.MarkSelectedShapes();
    const int stepId = doc->NewObjectId();
    // Execute may have opened the current frame's step with flag 0 and id 0, as a step for that
    // frame alone. Setting the mark and the new id joins it to the steps the other frames take
    // below.
    if (CVKeyFrame* current = CurrentFrameOf(m_Frame)) {
        current->SetCurrentAllFramesMark(1);
        current->SetCurrentStepId(stepId);
    }
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        CVKeyFrame* frame = movie.GetKeyFrame(i);
        if (!frame || frame->IsGroup() || i == state.m_CurrentFrame)
            continue;
        frame->BeginModification(1, m_Description, stepId);
        if (!scoped)
            for (ShapeByFrame* shape : frame->CurrentShapes())
                if (shape)
                    shape->SelectMarkedShape();
        if (!ChangeAnotherFrame(*frame, false))
            return;
    }
    if (!scoped)
        doc->ReselectCurrentFrameShapes();
}

// The flag has to be read before Execute, which sets it. On the first press the other frames
// record a step; on later presses of the run they only receive the new total. Recording is
// switched on again at the end, so a direct PropagateToOtherFrames call behaves as usual.
void CGlobalTransform::ExecuteOnKey()
{
    const bool firstPress = !m_Session.m_bMoveUndoRecorded;
    Execute();
    m_RecordOtherFrames = firstPress;
    PropagateToOtherFrames(false);
    m_RecordOtherFrames = true;
}

CGlobalRotate::CGlobalRotate(CToolFrame& frame, ToolSession& session, const StageBox& box, double sine,
                             double cosine, float fx, float fy)
    : CGlobalTransform(frame, session, kLabelRotate, box), m_Sine(sine), m_Cosine(cosine), m_Fx(fx), m_Fy(fy)
{
}

// The pivot is given as fractions of m_Box, so it follows each frame's own selection. With left
// 10, right 50 and m_Fx 0.5 it lies at x = 30.
void CGlobalRotate::DoChange(CVKeyFrame& frame)
{
    frame.Rotate(m_Box.left, m_Box.right, m_Box.top, m_Box.bottom, m_Sine, m_Cosine, m_Fx, m_Fy);
}

CGlobalGradientReshape::CGlobalGradientReshape(CToolFrame& frame, ToolSession& session, const StageBox& box,
                                               double sine, double cosine, float fx, float fy)
    : CGlobalRotate(frame, session, box, sine, cosine, fx, fy)
{
    // The base constructor has set the rotate label. Replacing it here is early enough, as the
    // name is first used in Execute.
    m_Description = "Gradient Rotate/Shift";
}

// Passes the same eight values as a plain rotation, but to the operation on the fill, so the
// outline's rotation is not invoked.
void CGlobalGradientReshape::DoChange(CVKeyFrame& frame)
{
    frame.ReshapeGradient(m_Box.left, m_Box.right, m_Box.top, m_Box.bottom, m_Sine, m_Cosine, m_Fx, m_Fy);
}

CGlobalBitmapRotate::CGlobalBitmapRotate(CToolFrame& frame, ToolSession& session, const StageBox& box, double sine,
                                         double cosine, float fx, float fy)
    : CGlobalRotate(frame, session, box, sine, cosine, fx, fy)
{
    m_Description = "Image Rotate";
}

void CGlobalBitmapRotate::DoChange(CVKeyFrame& frame)
{
    frame.RotateBitmap(m_Box.left, m_Box.right, m_Box.top, m_Box.bottom, m_Sine, m_Cosine, m_Fx, m_Fy);
}

CGlobalScale::CGlobalScale(CToolFrame& frame, ToolSession& session, const StageBox& box, float left, float right,
                           float top, float bottom)
    : CGlobalScale(frame, session, kLabelScale, box, {left, right, top, bottom})
{
}

// The form the fill variants use to supply their own label. The edges must come in the order left,
// right, top, bottom, because DragValues passes them on by position.
CGlobalScale::CGlobalScale(CToolFrame& frame, ToolSession& session, const char* label, const StageBox& box,
                           const std::array<float, 4>& edges)
    : CGlobalTransform(frame, session, label, box), m_Edges(edges)
{
}

// Built at each call from the present m_Box, which ChangeAnotherFrame may just have replaced. The
// edges stay fractions: a right edge of 0.5 moves by 100 on a box 200 wide and by 20 on one 40
// wide.
CDragValues CGlobalScale::DragValues() const
{
    return CDragValues{m_Box.left, m_Box.right, m_Box.top, m_Box.bottom, m_Edges[0], m_Edges[1], m_Edges[2], m_Edges[3]};
}

void CGlobalScale::DoChange(CVKeyFrame& frame)
{
    frame.Scale(DragValues());
}

CGlobalGradientScale::CGlobalGradientScale(CToolFrame& frame, ToolSession& session, const StageBox& box,
                                           const std::array<float, 4>& edges)
    : CGlobalScale(frame, session, "Gradient Scale", box, edges)
{
}

void CGlobalGradientScale::DoChange(CVKeyFrame& frame)
{
    frame.ScaleGradient(DragValues());
}

CGlobalBitmapScale::CGlobalBitmapScale(CToolFrame& frame, ToolSession& session, const StageBox& box,
                                       const std::array<float, 4>& edges)
    : CGlobalScale(frame, session, "Bitmap Scale", box, edges)
{
}

void CGlobalBitmapScale::DoChange(CVKeyFrame& frame)
{
    frame.ScaleBitmap(DragValues());
}

CGlobalBitmapShift::CGlobalBitmapShift(CToolFrame& frame, ToolSession& session, float dx, float dy, const char* label)
    : CGlobalTransform(frame, session, label, StageBox{}), m_Dx(dx), m_Dy(dy)
{
    // A shift needs no box, and the one passed to the base is empty. Without measuring, a frame
    // whose selection is flat in one direction does not end the propagation.
    m_RecomputeBox = false;
}

void CGlobalBitmapShift::DoChange(CVKeyFrame& frame)
{
    frame.ShiftBitmap(m_Dx, m_Dy);
}

// Divides in double before narrowing, so pixel offsets keep their fraction: 3 pixels at zoom 2
// become 1.5 stage units. The zoom must not be zero.
CGlobalShiftBitmapOnKey::CGlobalShiftBitmapOnKey(CToolFrame& frame, ToolSession& session, int dx, int dy, float zoom)
    : CGlobalBitmapShift(frame, session, static_cast<float>(static_cast<double>(dx) / zoom),
                         static_cast<float>(static_cast<double>(dy) / zoom), kLabelMove)
{
}

// Reads the session flag before the base Execute sets it. The result stays in m_RecordOtherFrames,
// so a PropagateToOtherFrames call that follows records in the other frames only on the first
// press.
void CGlobalShiftBitmapOnKey::Execute()
{
    m_RecordOtherFrames = !m_Session.m_bMoveUndoRecorded;
    CGlobalBitmapShift::Execute();
}

CGlobalSlant::CGlobalSlant(CToolFrame& frame, ToolSession& session, const StageBox& box, float left, float right,
                           float top, float bottom)
    : CGlobalTransform(frame, session, kLabelSlant, box), m_Factors{left, right, top, bottom}
{
}

// The factors go in the four places that hold edge displacements for a scale, again as left,
// right, top, bottom. Reordering them would compile without complaint and slant the wrong edges.
void CGlobalSlant::DoChange(CVKeyFrame& frame)
{
    frame.Slant(CDragValues{m_Box.left, m_Box.right, m_Box.top, m_Box.bottom, m_Factors[0], m_Factors[1], m_Factors[2],
                            m_Factors[3]});
}

CGlobalSquish::CGlobalSquish(CToolFrame& frame, ToolSession& session, const StageBox& box,
                             const std::array<float, 4>& factors)
    : CGlobalTransform(frame, session, "Squish", box), m_Factors(factors)
{
}

void CGlobalSquish::DoChange(CVKeyFrame& frame)
{
    frame.Squish(CDragValues{m_Box.left, m_Box.right, m_Box.top, m_Box.bottom, m_Factors[0], m_Factors[1], m_Factors[2],
                             m_Factors[3]});
}

CGlobalPerspective::CGlobalPerspective(CToolFrame& frame, ToolSession& session, const StageBox& box,
                                       const std::array<float, 4>& factors, float fx, float fy)
    : CGlobalTransform(frame, session, "Perspective", box), m_Factors(factors), m_Fx(fx), m_Fy(fy)
{
}

// The two pivot fractions follow the box and the factors; all ten values are positional.
void CGlobalPerspective::DoChange(CVKeyFrame& frame)
{
    frame.Perspective(CPerspectiveValues{m_Box.left, m_Box.right, m_Box.top, m_Box.bottom, m_Factors[0], m_Factors[1],
                                         m_Factors[2], m_Factors[3], m_Fx, m_Fy});
}

CGlobalMoveShapes::CGlobalMoveShapes(CToolFrame& frame, ToolSession& session, float dx, float dy,
                                     const char* label)
    : CGlobalTransform(frame, session, label, StageBox{}), m_Dx(dx), m_Dy(dy)
{
    // The distance is the same in each frame whatever the size of its selection, so no box is
    // measured. The derived moves, of points, bones and to an absolute place, inherit this.
    m_RecomputeBox = false;
}

void CGlobalMoveShapes::DoChange(CVKeyFrame& frame)
{
    frame.MoveSelectionBy(m_Dx, m_Dy);
}

CGlobalMoveShapesAbs::CGlobalMoveShapesAbs(CToolFrame& frame, ToolSession& session, float dx, float dy, float left,
                                           float top)
    : CGlobalMoveShapes(frame, session, dx, dy), m_Left(left), m_Top(top)
{
}

// m_Left and m_Top are the corner measured in the current frame before it moved, and they are
// passed unchanged to each frame. That common reference is what brings selections with different
// starting places to one target.
void CGlobalMoveShapesAbs::DoChange(CVKeyFrame& frame)
{
    frame.MoveSelectionTo(m_Dx, m_Dy, m_Left, m_Top);
}

CGlobalMovePointsAbs::CGlobalMovePointsAbs(CToolFrame& frame, ToolSession& session, float dx, float dy, float left,
                                           float top)
    : CGlobalMoveShapesAbs(frame, session, dx, dy, left, top)
{
}

void CGlobalMovePointsAbs::DoChange(CVKeyFrame& frame)
{
    frame.MovePointsTo(m_Dx, m_Dy, m_Left, m_Top);
}

CGlobalUnselectShapes::CGlobalUnselectShapes(CToolFrame& frame) : CGlobalChange(frame.ToolState()), m_Frame(frame) {}

// Works directly on the selection marks and records no undo step. The current frame is recognised
// by its pointer and skipped, so its new selection survives.
void CGlobalUnselectShapes::Execute()
{
    CZevDoc* doc = m_Frame.GetToolDocument();
    const CVKeyFrame* current = CurrentFrameOf(m_Frame);
    if (!doc || m_MainFrame.m_SelectionScope == 1)
        return;
    // Only the per-frame marks: a definition selected in all frames stays
    // selected in the current frame as well.
    struct Unmark {
        // Descends through the children as well, since a member of a group carries a mark of its
        // own that would otherwise stay set.
        static void Record(ShapeByFrame& record)
        {
            record.m_Selected = 0;
            for (int i = 0; i < record.GetChildCount(); ++i)
                if (ShapeByFrame* child = record.GetChildAt(i))
                    Record(*child);
        }
    };
    CZevMovie& movie = doc->CurrentMovie();
    for (int i = 0; i < movie.m_KeyFrames.GetSize(); ++i)
        if (CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i); frame && frame != current)
            for (ShapeByFrame* record : frame->CurrentShapes())
                if (record)
                    Unmark::Record(*record);
}

CGlobalDeletePoint::CGlobalDeletePoint(CToolFrame& frame) : CGlobalChange(frame.ToolState()), m_Frame(frame)
{
    m_Description = "Delete point";
}

// Not built on CGlobalTransform: there is no session, so each call is a step of its own. The id is
// handed out before the first change, so the current frame and the others share it without
// renumbering.
void CGlobalDeletePoint::Execute()
{
    CZevDoc* doc = m_Frame.GetToolDocument();
    CVKeyFrame* current = CurrentFrameOf(m_Frame);
    if (!doc || !current)
        return;
    CMainFrameState& state = m_Frame.ToolState();
    const bool scoped = state.m_SelectionScope != 0;
    const int stepId = doc->NewObjectId();
    // Reset once per run and then passed to each DeleteSelectedPoints call, so what one frame sets
    // is seen by the next and a refusal is not shown again.
    m_RunFlag = 0;
    // The current frame first: the user sees it change before being asked
    // about the others.
    current->BeginModification(scoped ? 1 : 0, m_Description, scoped ? stepId : 0);
    current->DeleteSelectedPoints(m_RunFlag);
    // A joint keeps no point that is gone.
    current->RemoveStaleJoints();
    m_Frame.DocumentEdited();
    m_Frame.RedrawStage();
    // The current frame's deletion is already complete at this point. If the other frames may not
    // be changed, it simply stands alone.
    if (!scoped || !MayChangeOtherFrames(state, *doc, *current))
        return;
    // Every other frame takes the step; those where the scope selected
    // nothing stay as they were.
    CZevMovie& movie = doc->CurrentMovie();
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        CVKeyFrame* frame = movie.GetKeyFrame(i);
        if (!frame || frame == current || frame->IsGroup())
            continue;
        frame->BeginModification(1, m_Description, stepId);
        frame->DeleteSelectedPoints(m_RunFlag);
        frame->RemoveStaleJoints();
    }
}

CGlobalMovePoints::CGlobalMovePoints(CToolFrame& frame, ToolSession& session, float dx, float dy)
    : CGlobalMoveShapes(frame, session, dx, dy, kLabelMove)
{
}

void CGlobalMovePoints::DoChange(CVKeyFrame& frame)
{
    frame.MovePointsBy(m_Dx, m_Dy);
}

CGlobalMoveBonesPoints::CGlobalMoveBonesPoints(CToolFrame& frame, ToolSession& session, float dx, float dy)
    : CGlobalMoveShapes(frame, session, dx, dy, kLabelMoveBones)
{
}

void CGlobalMoveBonesPoints::DoChange(CVKeyFrame& frame)
{
    frame.MoveBonePointsByScaled(m_Dx, m_Dy, 1.0f);
}

// Right minus left is dx and bottom minus top is dy in each case; the anchor only decides how the
// growth is shared out. Growth by (20, 10) at anchor 2 gives {-20, 0, 0, 10}: the left edge moves
// out, the bottom moves down, and the upper right corner stays. Negative values shrink the box by
// the same rule. Anchor 0 and unknown values fall to the centre.
std::array<float, 4> AnchorDisplacements(int anchor, float dx, float dy)
{
    switch (anchor) {
    case 1: return {0, dx, 0, dy};
    case 2: return {-dx, 0, 0, dy};
    case 3: return {0, dx, -dy, 0};
    case 4: return {-dx, 0, -dy, 0};
    case 5: return {-dx / 2, dx / 2, 0, dy};
    case 6: return {-dx / 2, dx / 2, -dy, 0};
    case 7: return {0, dx, -dy / 2, dy / 2};
    case 8: return {-dx, 0, -dy / 2, dy / 2};
    default: return {-dx / 2, dx / 2, -dy / 2, dy / 2};
    }
}

// Both outputs are set on each path; 0 and unknown values of at give the upper left corner.
void ReferencePoint(const StageBox& box, int at, float& x, float& y)
{
    switch (at) {
    case 1: x = box.right, y = box.top; return;
    case 2: x = box.left, y = box.bottom; return;
    case 3: x = box.right, y = box.bottom; return;
    case 4: x = (box.left + box.right) / 2, y = (box.top + box.bottom) / 2; return;
    default: x = box.left, y = box.top; return;
    }
}

namespace {

// The numeric transform's move: of the selected points while they are the
// selection, else of the objects; in the other frames of the scope by the
// same distance or, when absolute, to the same place.
void MoveToPosition(CToolFrame& frame, ToolSession& session, CVKeyFrame& keyFrame, float dx, float dy, bool absolute)
{
    // Keeps the two calls in their required order. The temporary transform lives until run
    // returns, so both work on the same object.
    const auto run = [](CGlobalTransform&& change) {
        change.Execute();
        change.PropagateToOtherFrames(true);
    };
    const bool points = frame.ToolState().m_bPointsSelected != 0;
    if (!absolute) {
        if (points)
            run(CGlobalMovePoints(frame, session, dx, dy));
        else
            run(CGlobalMoveShapes(frame, session, dx, dy));
        return;
    }
    // The model measures the other frames' boxes in its own view.
    const CMainFrameState& view = frame.ToolState();
    const CPoint scroll{view.m_ScrollOriginX, view.m_ScrollOriginY};
    float l = 0, t = 0, r = 0, b = 0;
    // The corner has to be read before run, because Execute moves the selection and a later
    // measure would return the new place. It is kept in view pixels with the scroll origin
    // included, unlike the stage units of dx and dy.
    if (points) {
        keyFrame.GetSelectedPointsBoundsF(l, t, r, b, scroll, view.m_Zoom);
        run(CGlobalMovePointsAbs(frame, session, dx, dy, l, t));
    } else {
        keyFrame.GetSelectionBoundsF(l, t, r, b, scroll, view.m_Zoom);
        run(CGlobalMoveShapesAbs(frame, session, dx, dy, l, t));
    }
}

}  // namespace

// Measures first and returns false without touching the model when there is no selection. The
// three kinds share that box, and the undo flag is cleared both before and after the change.
bool ApplyNumericTransform(CToolFrame& frame, ToolSession& session, const NumericTransform& values)
{
    CVKeyFrame* keyFrame = CurrentFrameOf(frame);
    StageBox box;
    if (!keyFrame || !MeasureSelection(*keyFrame, frame.GetStageOrigin(), ZoomOf(frame), box, true))
        return false;
    // A straight horizontal or vertical line has no extent in one direction, and the scale below
    // divides by it. Such a box is treated as one unit wide or high.
    if (std::fabs(box.Width()) < 0.01f)
        box.right = box.left + 1;
    if (std::fabs(box.Height()) < 0.01f)
        box.bottom = box.top + 1;
    // Each Apply is a step of its own.
    session.m_bMoveUndoRecorded = false;
    switch (values.kind) {
    case NumericTransform::kScale: {
        const float w = box.Width(), h = box.Height();
        // Both units are reduced to a growth in stage units. For a selection 200 wide, 150 percent
        // gives 200 * 50 * 0.01 = 100, and so does a typed width of 300.
        const float dx = values.unit == 1 ? values.width - w : w * (values.width - 100) * 0.01f;
        const float dy = values.unit == 1 ? values.height - h : h * (values.height - 100) * 0.01f;
        const auto d = AnchorDisplacements(values.anchor, dx, dy);
        // CGlobalScale expects fractions of the box, so horizontal displacements are divided by
        // the width and vertical ones by the height. The growth of 100 on a width of 200, anchored
        // at the centre, is -50 and 50, passed as -0.25 and 0.25.
        CGlobalScale change(frame, session, box, static_cast<float>(static_cast<double>(d[0]) / w),
                            static_cast<float>(static_cast<double>(d[1]) / w),
                            static_cast<float>(static_cast<double>(d[2]) / h),
                            static_cast<float>(static_cast<double>(d[3]) / h));
        change.Execute();
        change.PropagateToOtherFrames(true);
        break;
    }
    case NumericTransform::kRotate: {
        // The typed angle is clockwise, and its sign is reversed for the sine and cosine: 90 gives
        // a sine of -1 and a cosine of about 0. The integer angle is multiplied by a double first,
        // so the division by 180 loses nothing.
        const double theta = -values.angle * 3.1415926535 / 180;
        // The same centre that the fractions 0.5 and 0.5 below describe for the current frame's
        // box.
        keyFrame->SetSelectedPosition((box.left + box.right) / 2, (box.top + box.bottom) / 2);
        CGlobalRotate change(frame, session, box, std::sin(theta), std::cos(theta), 0.5f, 0.5f);
        change.Execute();
        change.PropagateToOtherFrames(true);
        break;
    }
    case NumericTransform::kPosition: {
        float px = 0, py = 0;
        ReferencePoint(box, values.at, px, py);
        // In the main movie positions count from the movie frame's corner.
        float ox = 0, oy = 0;
        if (frame.ShowsMainMovie()) {
            const PixelRect movieFrame = frame.GetMovieFrameRect();
            const IntPoint origin = frame.GetStageOrigin();
            // The distance from the stage origin to the movie frame's corner, turned from pixels
            // into stage units like the selection box. With the corner at pixel 120, the origin at
            // 100 and zoom 2, ox is 10.
            ox = static_cast<float>(movieFrame.left - origin.x) / ZoomOf(frame);
            oy = static_cast<float>(movieFrame.top - origin.y) / ZoomOf(frame);
        }
        // Target minus present place, both counted from the stage origin. With x 30, ox 10 and the
        // reference point at 50, the move is 30 + 10 - 50 = -10.
        const float dx = values.x + ox - px, dy = values.y + oy - py;
        // Checked before MoveToPosition, so a distance beyond the limit leaves the selection where
        // it is and records no step. A distance equal to the limit is accepted.
        if (std::fabs(dx) > static_cast<float>(kMaxMoveOffset) || std::fabs(dy) > static_cast<float>(kMaxMoveOffset))
            return false;
        MoveToPosition(frame, session, *keyFrame, dx, dy, values.absolute);
        break;
    }
    }
    // Execute has set the flag again. Left set, it would make the next change in this session skip
    // its own undo step.
    session.m_bMoveUndoRecorded = false;
    frame.RedrawStage();
    return true;
}

}  // namespace tools
