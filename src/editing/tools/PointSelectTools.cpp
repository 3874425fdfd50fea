/*
 * Turns mouse and arrow-key input into selecting, moving and joining points of the current key
 * frame's shapes. A press only records the start and captures the mouse. Moves with the button
 * held then shift the selection if the press was on a selected point, or stretch a band otherwise,
 * and the release carries the move to other frames or does the selecting. ToolSession holds the
 * drag start, band and undo flag between events. The joint tools keep this flow and override the
 * hooks that test, move and select, while the join tool has its own handlers and edits the frame
 * only on release.
 */
#include "editing/tools/PointSelectTools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/ZevDoc.h"
#include "editing/tools/ToolRegistry.h"
#include "editing/tools/Transforms.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/movie/BonesFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/vertex/VertexByFrame.h"

namespace tools {

namespace {

// A release within this many pixels of the press on either axis is a click.
constexpr int kClickSlop = 3;

// Orders the corners so that a drag in any direction gives left <= right and top <= bottom:
// (30,10) and (5,40) become left 5, top 10, right 30, bottom 40.
PixelRect Normalised(IntPoint a, IntPoint b)
{
    return PixelRect{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

// The limit itself still passes on both axes. Callers skip a move beyond it instead of clamping
// it.
bool WithinMoveLimit(int dx, int dy) { return std::abs(dx) <= kMaxMoveOffset && std::abs(dy) <= kMaxMoveOffset; }

// A shape without a skeleton counts as having no selected bone points, since the null pointer ends
// the loop at its first test.
bool AnyBonePointSelected(const ShapeByFrame& record)
{
    const CSkeleton* skeleton = record.GetSkeleton();
    for (int b = 0; skeleton && b < skeleton->GetBoneCount(); ++b)
        if (const ShapeByFrame* bone = skeleton->GetBoneAt(b))
            for (int k = 0; k < bone->GetVertexCount(); ++k)
                if (const CVertexByFrame* v = bone->GetVertexAt(k); v && v->IsSelected())
                    return true;
    return false;
}

// Calls `visit` with each record of the frame from the top down.
template <class Visit>
void TopDown(const CVKeyFrame& frame, Visit&& visit)
{
    // The walk uses a local copy of the list, so a visit that alters the frame's list does not
    // disturb the iterators. The last entry is the topmost shape.
    const std::vector<ShapeByFrame*> records = frame.CurrentShapes();
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (*it)
            visit(**it);
}

template <class Change>
void RunMove(CToolFrame& frame, ToolSession& session, float zoom, int dx, int dy, SelectPointsTool::MoveStep step)
{
    // View pixels become stage units here, so 30 pixels at zoom 2 move the points by 15. The zoom
    // must not be zero.
    Change change(frame, session, static_cast<float>(dx) / zoom, static_cast<float>(dy) / zoom);
    switch (step) {
    case SelectPointsTool::MoveStep::kDrag: change.Execute(); break;
    // A release does not execute the move again on top of the drag; it only passes the change on
    // to the other frames.
    case SelectPointsTool::MoveStep::kRelease: change.PropagateToOtherFrames(false); break;
    case SelectPointsTool::MoveStep::kKey: change.ExecuteOnKey(); break;
    }
}

template <class Test>
bool AnyRecord(const CVKeyFrame* frame, Test&& test)
{
    if (!frame)
        return false;
    for (const ShapeByFrame* record : frame->CurrentShapes())
        if (record && test(*record))
            return true;
    return false;
}

}  // namespace

int PointToolForScope(int kind, int scope)
{
    static const int points[] = {kToolSelectPoints, kToolSelectPointsAll, kToolSelectPointsToFirst,
                                 kToolSelectPointsToLast};
    static const int joints[] = {kToolSelectJoints, kToolSelectJointsAll, kToolSelectJointsToFirst,
                                 kToolSelectJointsToLast};
    // Both arguments are checked before they index the tables, so a bad kind or scope yields 0 and
    // never reads out of range.
    if (scope < 0 || scope > 3 || (kind != 1 && kind != 2))
        return 0;
    return kind == 1 ? points[scope] : joints[scope];
}

// Finds the family by looking for the tool in each scope, then returns that family's entry for the
// wanted scope. With kToolSelectPointsAll and scope 2, the match comes at s = 1, kind 1, and the
// result is kToolSelectPointsToFirst.
int ScopeToolOfFamily(int tool, int scope)
{
    static const int objects[] = {kToolSelectObjects, kToolSelectObjectsAll, kToolSelectObjectsToFirst,
                                  kToolSelectObjectsToLast};
    if (scope < 0 || scope > 3)
        return 0;
    for (int s = 0; s < 4; ++s) {
        if (objects[s] == tool)
            return objects[scope];
        for (int kind = 1; kind <= 2; ++kind)
            if (PointToolForScope(kind, s) == tool)
                return PointToolForScope(kind, scope);
    }
    return 0;
}

// ---- the point tools

bool SelectPointsTool::AnySelected() const
{
    return AnyRecord(CurrentKeyFrame(), [](const ShapeByFrame& record) { return record.HasSelectedPoints(); });
}

// IsOverPoint takes no position, so the press point is handed over through the shared state.
// Though const, this method therefore overwrites m_ToolPoint and leaves it at the press.
bool SelectPointsTool::HitSelectedAtDragStart(const ShapeByFrame& shape) const
{
    // The model tests the press position with the larger press square.
    State().m_ToolPoint = Session().m_ptDragStart;
    return shape.IsOverPoint() != 0;
}

void SelectPointsTool::MoveBy(int dx, int dy, MoveStep step)
{
    RunMove<CGlobalMovePoints>(Frame(), Session(), Zoom(), dx, dy, step);
}

// One `found` variable serves the whole pass from the topmost record down and starts at 0 on each
// call, whereas `changed` belongs to the caller.
void SelectPointsTool::SelectAt(CVKeyFrame& frame, unsigned flags, IntPoint point, int& changed)
{
    int found = 0;
    TopDown(frame, [&](ShapeByFrame& record) { record.SelectPointAt(static_cast<int>(flags), point, changed, found); });
}

void SelectPointsTool::SelectInRect(CVKeyFrame& frame, unsigned flags, const PixelRect& band, int& changed)
{
    int added = 0;
    TopDown(frame, [&](ShapeByFrame& record) { record.SelectPointsInRect(static_cast<int>(flags), band, changed, added); });
}

void SelectPointsTool::OnLButtonDown(unsigned, IntPoint point)
{
    ToolSession& session = Session();
    session.m_ptDragStart = session.m_ptDragLast = point;
    // Clearing the flag separates this drag from an earlier drag or arrow-key run. It must be set
    // again by the time of the release, or the move is not carried to other frames.
    session.m_bMoveUndoRecorded = false;
    m_bMoving = false;
    CaptureMouse();
    session.m_bDragging = true;
}

void SelectPointsTool::DragMovePoints(unsigned flags, IntPoint point)
{
    ToolSession& session = Session();
    CVKeyFrame* frame = CurrentKeyFrame();
    if (!frame || !session.m_bDragging || !(flags & kMkLButton) || !AnySelected())
        return;
    session.m_bDragMoving = true;
    // The offset is measured from the press, not from the previous move: a press at x = 100
    // followed by moves to 110 and 115 passes 10 and then 15, never 5.
    const int dx = point.x - session.m_ptDragStart.x, dy = point.y - session.m_ptDragStart.y;
    if (WithinMoveLimit(dx, dy)) {
        // Each move applies the whole offset to the state the step saved.
        MoveBy(dx, dy, MoveStep::kDrag);
        Frame().RedrawStage();
    }
    session.m_ptDragLast = point;
}

void SelectPointsTool::FindHover(IntPoint point)
{
    const CVKeyFrame* frame = CurrentKeyFrame();
    // The joint tools leave here, as their ShowsHover is false and their cursor is fixed.
    if (!ShowsHover() || !frame)
        return;
    bool over = false;
    for (const ShapeByFrame* record : frame->CurrentShapes())
        over = over || (record && record->IsPointAt(point));
    m_nHoverCursor = over ? kCursorArrow : kCursorPoints;
}

void SelectPointsTool::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& session = Session();
    // Once a move has begun, the hit test is not repeated, so the drag goes on wherever the
    // pointer is.
    if (m_bMoving) {
        DragMovePoints(flags, point);
        return;
    }
    CVKeyFrame* frame = CurrentKeyFrame();
    if (!session.m_bDragging || !(flags & kMkLButton)) {
        FindHover(point);
        return;
    }
    // The hit test uses the press position, not the current one, so a quick drag that has already
    // left the point still moves it.
    if (frame && AnySelected()) {
        const std::vector<ShapeByFrame*> records = frame->CurrentShapes();
        for (auto it = records.rbegin(); it != records.rend(); ++it)
            if (*it && HitSelectedAtDragStart(**it)) {
                m_bMoving = true;
                DragMovePoints(flags, point);
                return;
            }
    }
    // The band shows at once, on an empty stage too.
    session.m_Feedback.kind = Feedback::kRect;
    session.m_Feedback.a = session.m_ptDragStart;
    session.m_Feedback.b = point;
    session.m_ptDragLast = point;
    Frame().RedrawStage();
}

void SelectPointsTool::OnLButtonUp(unsigned flags, IntPoint point)
{
    ToolSession& session = Session();
    // The second press of a double click arrives as OnLButtonDblClk and not as OnLButtonDown, so
    // its release has no drag or capture to end and must not select again.
    if (m_bDblClkPending) {
        m_bDblClkPending = false;
        m_bMoving = false;
        return;
    }
    session.m_bDragging = false;
    ReleaseMouse();
    CVKeyFrame* frame = CurrentKeyFrame();
    if (m_bMoving) {
        m_bMoving = false;
        const int dx = point.x - session.m_ptDragStart.x, dy = point.y - session.m_ptDragStart.y;
        if (session.m_bMoveUndoRecorded && WithinMoveLimit(dx, dy))
            MoveBy(dx, dy, MoveStep::kRelease);
        // With the flag cleared, a following arrow key starts a run of its own and does not add to
        // this drag.
        session.m_bMoveUndoRecorded = false;
        session.m_bDragMoving = false;
        Frame().DocumentEdited();
        Frame().RedrawStage();
        session.m_ptDragStart = session.m_ptDragLast = point;
        return;
    }
    // The band is copied before the feedback is reset, because its end point is still needed for
    // the rectangle selection below.
    const Feedback band = session.m_Feedback;
    session.m_Feedback = Feedback{};
    CZevDoc* doc = Frame().GetToolDocument();
    // Outside the all-frames scope only this frame keeps a point selection.
    if (doc && frame && State().m_SelectionScope != 1) {
        // ShowsHover also serves as the test for points versus joints: true in the point tools,
        // false in the joint tools.
        if (ShowsHover())
            doc->DeselectPointsOtherFrames(frame);
        else
            doc->DeselectBonesPointsOtherFrames(frame);
    }
    // What the click replaces stays for Last Selection (points, not joints).
    if (ShowsHover())
        session.RememberSelection(frame, State(), doc);
    int changed = 0;
    if (frame && frame->GetShapeCount() > 0) {
        const IntPoint a = session.m_ptDragStart;
        // One short axis is enough for a click: from (100,100) to (102,180) is a click, since 2 <
        // 3, while 3 pixels on both axes already make a band.
        const bool click = std::abs(a.x - point.x) < kClickSlop || std::abs(a.y - point.y) < kClickSlop;
        // A symbol drawing's points are picked afresh in the instance clicked.
        if (ShowsHover()) {
            // Symbol point edits end in all records before one may begin below; ending them
            // afterwards would close the edit the click had just opened. A band ends them and
            // begins none.
            for (ShapeByFrame* record : frame->CurrentShapes())
                if (record)
                    record->EndHolderPointEdit();
            if (click)
                TopDown(*frame, [&](ShapeByFrame& record) { record.BeginSymbolPointEdit(point); });
        }
        if (click)
            SelectAt(*frame, flags, point, changed);
        else
            SelectInRect(*frame, flags, Normalised(a, band.kind == Feedback::kRect ? band.b : point), changed);
        // A selected point of a shared joint takes the joint's other points.
        if (ShowsHover())
            frame->SelectJoinedPoints();
        State().m_ShapeSelectedByTool = 1;
    }
    // Read back from the records instead of taken from `changed`, so it is right as well when the
    // click emptied the selection or left it as it was.
    State().m_bPointsSelected = AnySelected() ? 1 : 0;
    if (changed)
        State().UpdateSelectionKind();
    session.m_ptDragStart = session.m_ptDragLast = point;
    Frame().RedrawStage();
}

// The flag is used up by the next release, which then returns early.
void SelectPointsTool::OnLButtonDblClk(unsigned, IntPoint) { m_bDblClkPending = true; }

bool SelectPointsTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    int dx = 0, dy = 0;
    if (!ArrowStep(key, dx, dy))
        return false;
    // Passing false lets successive presses join into one run while the undo flag stays set.
    return MoveOnKey(dx, dy, false);
}

// Here m_ptDragStart holds the running total of the steps, not a position. Three presses of (1,0)
// in one run make it 1, 2 and 3, and MoveBy gets that total each time. With nothing selected the
// key still counts as handled.
bool SelectPointsTool::MoveOnKey(int dx, int dy, bool stepEachPress)
{
    ToolSession& session = Session();
    CVKeyFrame* frame = CurrentKeyFrame();
    if (!frame || !AnySelected())
        return true;
    // Each press applies the run's total so far; a press with a step of its
    // own starts a run.
    if (!session.m_bMoveUndoRecorded || stepEachPress) {
        session.m_ptDragStart = IntPoint{0, 0};
        session.m_bMoveUndoRecorded = false;
    }
    session.m_ptDragStart.x += dx;
    session.m_ptDragStart.y += dy;
    // Past the limit the total goes on counting while the points stay put, so steps back must
    // bring it into range before they move again.
    if (WithinMoveLimit(session.m_ptDragStart.x, session.m_ptDragStart.y))
        MoveBy(session.m_ptDragStart.x, session.m_ptDragStart.y, MoveStep::kKey);
    Frame().DocumentEdited();
    Frame().RedrawStage();
    return true;
}

// ---- the joint tools: the bone points of the shapes' skeletons

bool SelectJointsTool::AnySelected() const
{
    // Looks through each shape's skeleton at the points of its bones; selected points of the shape
    // itself do not count.
    return AnyRecord(CurrentKeyFrame(), AnyBonePointSelected);
}

bool SelectJointsTool::HitSelectedAtDragStart(const ShapeByFrame& shape) const
{
    State().m_ToolPoint = Session().m_ptDragStart;
    return shape.IsOverSkeletonPoint() != 0;
}

// Only the change class differs from the point tools; the zoom conversion and the choice of step
// are shared through RunMove.
void SelectJointsTool::MoveBy(int dx, int dy, MoveStep step)
{
    RunMove<CGlobalMoveBonesPoints>(Frame(), Session(), Zoom(), dx, dy, step);
}

void SelectJointsTool::SelectAt(CVKeyFrame& frame, unsigned flags, IntPoint point, int& changed)
{
    int found = 0;
    TopDown(frame, [&](ShapeByFrame& record) { record.SelectSkeletonPointAt(static_cast<int>(flags), point, changed, found); });
}

void SelectJointsTool::SelectInRect(CVKeyFrame& frame, unsigned flags, const PixelRect& band, int& changed)
{
    int added = 0;
    TopDown(frame, [&](ShapeByFrame& record) { record.SelectSkeletonPointsInRect(static_cast<int>(flags), band, changed, added); });
}

// ---- the join tool

JoinPointsTool::JoinPointsTool(int commandId, CToolRegistry& registry) : CDrawTool(commandId, registry) {}

// Defined here because the header only forward-declares CSharedJoint, and unique_ptr needs the
// complete type to delete it.
JoinPointsTool::~JoinPointsTool() = default;

// Drops the joint of an unfinished drag; the frame has not been touched at that stage.
void JoinPointsTool::EndOperation() { m_pJoint.reset(); }

void JoinPointsTool::OnLButtonDown(unsigned, IntPoint point)
{
    ToolSession& session = Session();
    session.m_ptDragStart = session.m_ptDragLast = point;
    // The joint doubles as the sign that a press took place: a release without one joins nothing.
    m_pJoint = std::make_unique<CSharedJoint>();
    CaptureMouse();
    session.m_bDragging = true;
}

void JoinPointsTool::OnMouseMove(unsigned flags, IntPoint point)
{
    ToolSession& session = Session();
    if (!session.m_bDragging || !(flags & kMkLButton))
        return;
    session.m_Feedback.kind = Feedback::kRect;
    session.m_Feedback.a = session.m_ptDragStart;
    session.m_Feedback.b = point;
    session.m_ptDragLast = point;
    Frame().RedrawStage();
}

// Collects the points inside the band into a provisional joint, opens the undo step once the band
// has proved usable, then rebuilds the joint from the frame's records as they stand after that
// step.
void JoinPointsTool::OnLButtonUp(unsigned, IntPoint point)
{
    ToolSession& session = Session();
    if (m_bDblClkPending) {
        m_bDblClkPending = false;
        return;
    }
    session.m_bDragging = false;
    ReleaseMouse();
    session.m_Feedback = Feedback{};
    CVKeyFrame* frame = CurrentKeyFrame();
    const IntPoint a = session.m_ptDragStart;
    session.m_ptDragStart = session.m_ptDragLast = point;
    // Taking the joint out of the member means that each early return below deletes it, and the
    // next press starts afresh.
    std::unique_ptr<CSharedJoint> joint = std::move(m_pJoint);
    // Only a bones frame keeps shared joints.
    auto* bones = dynamic_cast<CBonesFrame*>(frame);
    if (!joint || !bones || bones->GetShapeCount() == 0 || std::abs(point.x - a.x) <= 2 ||
        std::abs(point.y - a.y) <= 2) {
        Frame().RedrawStage();
        return;
    }
    const PixelRect band = Normalised(a, point);
    const float zoom = Zoom();
    const IntPoint origin = Origin();
    const std::vector<ShapeByFrame*> records = bones->CurrentShapes();
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        ShapeByFrame* bone = *it;
        if (!bone)
            continue;
        // Adding 0.5 before the cast rounds a positive offset to the nearest pixel: 10.4 at zoom 2
        // is 20.8, then 21.3, and becomes 21.
        const int ox = static_cast<int>(bone->GetXTranslate() * zoom + 0.5f);
        const int oy = static_cast<int>(static_cast<float>(static_cast<int>(bone->GetYTranslate())) * zoom + 0.5f);
        bool taken = false;
        for (int k = 0; k < bone->GetVertexCount(); ++k) {
            CVertexByFrame* v = bone->GetVertexAt(k);
            if (!v)
                continue;
            // The scaled point is cut to whole pixels before the origin and the bone's offset are
            // added: 5.7 at zoom 2 gives 11, and with origin 100 and offset 21 the point lies at
            // 132.
            const int x = static_cast<int>(v->GetX() * zoom) + origin.x + ox;
            const int y = static_cast<int>(v->GetY() * zoom) + origin.y + oy;
            // Left and top edges belong to the band, right and bottom edges do not.
            if (x < band.left || x >= band.right || y < band.top || y >= band.bottom)
                continue;
            // Two points of one bone cannot be glued together.
            if (taken) {
                Frame().RedrawStage();
                return;
            }
            taken = true;
            joint->AddPoint(new CBonesPoint(bone, v));
        }
    }
    // A joint needs points of two bones. Returning before BeginModification keeps a failed band
    // from leaving an undo step.
    if (joint->GetPointCount() < 2) {
        Frame().RedrawStage();
        return;
    }
    bones->BeginModification(0, "Share joints", 0);
    // The step copied the records: the joint names the live ones by index.
    std::unique_ptr<CSharedJoint> live = std::make_unique<CSharedJoint>();
    const std::vector<ShapeByFrame*> now = bones->CurrentShapes();
    for (int p = 0; p < joint->GetPointCount(); ++p) {
        const CBonesPoint* bp = joint->GetPointAt(p);
        // `records` still holds the pointers from before the step, so a bone's place there gives
        // its counterpart in `now`: the bone at records[2] maps to now[2]. The old records are
        // read here and must outlive BeginModification.
        const auto at = std::find(records.begin(), records.end(), bp->m_Bone);
        ShapeByFrame* bone = at != records.end() && static_cast<std::size_t>(at - records.begin()) < now.size()
                                 ? now[static_cast<std::size_t>(at - records.begin())]
                                 : nullptr;
        // The point is carried over by index in the same way, and -1 marks one that was not found,
        // which is then left out.
        int index = -1;
        for (int k = 0; bp->m_Bone && k < bp->m_Bone->GetVertexCount(); ++k)
            if (bp->m_Bone->GetVertexAt(k) == bp->m_Vertex)
                index = k;
        if (bone && index >= 0 && index < bone->GetVertexCount())
            live->AddPoint(new CBonesPoint(bone, bone->GetVertexAt(index)));
    }
    // The count is tested again because points without a counterpart were dropped; with fewer than
    // two left, no joint is added.
    if (live->GetPointCount() >= 2) {
        // release() gives up ownership, so from here on the frame is responsible for the joint.
        bones->AddJoint(live.release());
        // The later points go onto the first (the topmost bone's).
        bones->SyncJoints(0);
    }
    Frame().DocumentEdited();
    Frame().RedrawStage();
}

}  // namespace tools
