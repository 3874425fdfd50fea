/*
 * Gives the stage tools their common behaviour: snapping, moving the selection by mouse or arrow
 * keys, and placing newly drawn shapes. Gesture state lives in the shared ToolSession, reached
 * through the registry, so a press, its moves and its release work on the same drag start, flags
 * and feedback. A rubber-band shape starts at the press, passes the checks of BeginRelease, is
 * built by NewDrawnShape and filled with vertices, and then goes into one or more key frames.
 * Points arrive in view pixels, and move offsets are divided by the zoom before they reach the
 * shapes.
 */
#include "editing/tools/DrawTool.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "document/ZevDoc.h"
#include "editing/tools/ToolRegistry.h"
#include "editing/tools/Transforms.h"
#include "model/movie/VKeyFrame.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/ui/Window.h"
#include "render/surface/DibSurface.h"

namespace tools {

namespace {

// The frame choice of a new shape and its caption string.
constexpr int kAddOptionsTemplate = 4340;
constexpr int kAddToMovieString = 2815;

}  // namespace

bool HasSelectedShapes(const CVKeyFrame& frame)
{
    int count = 0;
    frame.CountSelectedShapes(count);
    return count > 0;
}

// Rounds each axis to the nearest multiple of the step, counted from the grid origin. With grid
// size 10 and zoom 1.5 the step is 15, so a point 23 pixels from the origin gives 23/15 + 0.5 =
// 2.03, cut to 2, and lands at 30.
IntPoint SnapPoint(IntPoint point, IntPoint gridOrigin, float gridSize, float zoom)
{
    const int step = static_cast<int>(gridSize * zoom);
    // A grid finer than one view pixel has no nearest line worth moving to.
    if (step <= 0)
        return point;
    auto snap = [step](int v, int o) {
        const int d = v - o;
        // The cast cuts toward zero, so the half has to carry the sign of the distance: with step
        // 10, 15 goes to 20 and -15 to -20. A distance of 0 gives -0.5, which is cut to 0 and
        // stays put.
        const float bias = d > 0 ? 0.5f : -0.5f;
        return o + step * static_cast<int>(static_cast<float>(d) / static_cast<float>(step) + bias);
    };
    return IntPoint{snap(point.x, gridOrigin.x), snap(point.y, gridOrigin.y)};
}

CDrawTool::CDrawTool(int commandId, CToolRegistry& registry) : m_nCommandId(commandId), m_Registry(registry) {}

CToolFrame& CDrawTool::Frame() const { return m_Registry.Frame(); }
ToolSession& CDrawTool::Session() const { return m_Registry.Session(); }
CMainFrameState& CDrawTool::State() const { return Frame().ToolState(); }
// Callers divide by this value, so a zoom of zero or nearly zero is replaced by 1.
float CDrawTool::Zoom() const { return State().m_Zoom > 0.0001f ? State().m_Zoom : 1.0f; }
IntPoint CDrawTool::Origin() const { return Frame().GetStageOrigin(); }

// Looked up anew on each call, since the document and the current frame can change between events.
// Null without a document, so callers test the result.
CVKeyFrame* CDrawTool::CurrentKeyFrame() const
{
    CZevDoc* doc = Frame().GetToolDocument();
    return doc ? doc->GetKeyFrame(State().m_CurrentFrame) : nullptr;
}

void CDrawTool::OnLButtonDown(unsigned, IntPoint) {}
void CDrawTool::OnMouseMove(unsigned, IntPoint) {}

void CDrawTool::OnLButtonUp(unsigned, IntPoint)
{
    m_bDblClkPending = false;
}

// A double click is followed by one more button release. The flag lets that release be told apart
// from the end of a drag, and the release handlers clear it.
void CDrawTool::OnLButtonDblClk(unsigned, IntPoint)
{
    m_bDblClkPending = true;
}

bool CDrawTool::OnChar(unsigned, unsigned, unsigned) { return false; }

void CDrawTool::SnapToGrid(IntPoint& point) const
{
    const CMainFrameState& s = State();
    if (!s.m_SnapToGrid || s.m_GridSize <= 0.0f)
        return;
    // The grid is anchored at the movie frame's top left corner in the view, so the grid lines
    // stay with the frame when it is shown elsewhere on the stage.
    const PixelRect frame = Frame().GetMovieFrameRect();
    point = SnapPoint(point, IntPoint{frame.left, frame.top}, s.m_GridSize, Zoom());
}

// The two corners may come in any order. With zoom 2, the corners (40, 10) and (20, 30) are stored
// as left 10, right 20, top 5, bottom 15.
void CDrawTool::StoreDrawnBounds(IntPoint a, IntPoint b)
{
    const float zoom = State().m_Zoom;
    const float k = zoom > 0.0001f ? 1.0f / zoom : 1.0f;
    float* r = Session().m_rcDrawnBounds;
    r[0] = static_cast<float>(std::min(a.x, b.x)) * k;
    r[1] = static_cast<float>(std::max(a.x, b.x)) * k;
    r[2] = static_cast<float>(std::min(a.y, b.y)) * k;
    r[3] = static_cast<float>(std::max(a.y, b.y)) * k;
}

void CDrawTool::CaptureMouse()
{
    platform::SetCapture(Frame().GetStageWindow());
}

void CDrawTool::ReleaseMouse()
{
    platform::ReleaseCapture();
}

// True means that keyFrame itself took the record, which then belongs to it. On false the caller
// still owns the shape and has to delete it. Other frames get clones, so no record is shared
// between frames.
bool CDrawTool::AddShapeToFrames(CVKeyFrame& keyFrame, ShapeByFrame* shape)
{
    CZevDoc* doc = Frame().GetToolDocument();
    if (!doc || !shape)
        return false;
    CMainFrameState& s = State();
    CZevMovie& movie = doc->CurrentMovie();
    // 0 this frame, 1 all frames, 2 this to the last, 3 this to the next
    // labelled frame, 4 this to the end of the scene.
    int mode = 0;
    // The user is asked only when there is a real choice of frames; in the cases tested here the
    // shape goes into the current frame without a question.
    if (s.m_SkillLevel == kStyleHtml5Pages || movie.GetKeyFrameCount() < 2 || !s.m_AddToMovieMsg ||
        movie.m_ExportsInline != 0 || !movie.m_IsMainMovie) {
        mode = 0;
    } else {
        mode = s.AskAddOptions(kAddOptionsTemplate, kAddToMovieString);
        // An answer outside 0 to 4 stops here, before any frame has been modified.
        if (mode < 0 || mode > 4)
            return false;
    }
    const int current = s.m_CurrentFrame;
    const int count = movie.GetKeyFrameCount();
    // The end is exclusive and matters to modes 3 and 4. With current frame 2 and the next label
    // on frame 5, mode 3 takes frames 2, 3 and 4; if no later frame has a label, it runs through
    // the last one.
    int end = count;
    if (mode == 3) {
        for (int k = current + 1; k < count; ++k) {
            CVKeyFrame* f = movie.GetKeyFrame(k);
            std::string label;
            if (f)
                f->GetName(label);
            if (f && !label.empty()) {
                end = k;
                break;
            }
        }
    }
    // One id is shared by all the frames of a multi-frame placement, tying their steps together; a
    // single frame passes 0.
    const int undoId = mode == 0 ? 0 : doc->NewObjectId();
    bool placed = false;
    for (int k = 0; k < count; ++k) {
        CVKeyFrame* f = movie.GetKeyFrame(k);
        if (!f || f->IsGroup())
            continue;
        const bool takes = mode == 0 ? k == current : mode == 1 ? true : mode == 2 ? k >= current : (k >= current && k < end);
        if (!takes)
            continue;
        f->BeginModification(mode == 0 ? 0 : 1, kLabelAddToMovie, undoId);
        if (f == &keyFrame) {
            // AddShape stands to the left of the || so that it is called whatever placed holds.
            placed = f->AddShape(shape) || placed;
        } else if (ShapeByFrame* copy = shape->Clone()) {
            // The clone may carry the selection of the original, and only the current frame's
            // record is meant to be selected.
            copy->Deselect();
            if (!f->AddShape(copy))
                delete copy;
        }
    }
    return placed;
}

void CDrawTool::FinishPlacedShape(CVKeyFrame& keyFrame, ShapeByFrame* owner, bool showProperties)
{
    keyFrame.SelectOnly(owner);
    State().m_bShapesSelected = 1;
    State().UpdateSelectionKind();
    Frame().DocumentEdited();
    Frame().RedrawStage();
    if (!Session().m_bDrawModeAfter)
        Frame().PostToolCommand(kToolSelectObjects);
    if (showProperties || Frame().PropertiesWindowOpen())
        Frame().StartPlayTimer();
}

// Cursors other than the drawing cross, and points off the painted surface, come back unchanged. A
// pixel of (17, 17, 17) adds up to 51 and switches the cursor; (18, 17, 17) gives 52 and does not.
int CursorOverPixel(int cursor, const CDibSurface& stage, IntPoint at)
{
    if (cursor != kCursorDraw || !stage.IsCreated() || !stage.Contains(at.x, at.y))
        return cursor;
    const platform::COLORREF pixel = stage.GetPixel(at.x, at.y);
    const unsigned sum = (pixel & 0xFFu) + ((pixel >> 8) & 0xFFu) + ((pixel >> 16) & 0xFFu);
    return sum < 52 ? kCursorDrawDark : cursor;
}

// View y grows downward, so Up is -1. Both steps are set to 0 first, so they are defined even when
// the key is refused.
bool ArrowStep(unsigned key, int& dx, int& dy)
{
    constexpr unsigned kVkLeft = 37, kVkUp = 38, kVkRight = 39, kVkDown = 40;
    dx = dy = 0;
    switch (key) {
    case kVkLeft: dx = -1; return true;
    case kVkUp: dy = -1; return true;
    case kVkRight: dx = 1; return true;
    case kVkDown: dy = 1; return true;
    default: return false;
    }
}

bool CDrawTool::OnKeyDown(unsigned key, unsigned, unsigned)
{
    // Arrow moves keep their running total in m_ptDragStart, which a mouse drag uses as its press
    // point, so keys are refused while a drag is on.
    if (Session().m_bDragging)
        return false;
    int dx = 0, dy = 0;
    if (!ArrowStep(key, dx, dy))
        return false;
    return MoveOnKey(dx, dy, false);
}

bool CDrawTool::MoveOnKey(int dx, int dy, bool stepEachPress)
{
    ToolSession& session = Session();
    CVKeyFrame* frame = CurrentKeyFrame();
    // Returns true with nothing to move as well: the arrow key counts as taken.
    if (!frame || !Frame().GetToolDocument() || !HasSelectedShapes(*frame))
        return true;
    // The moves re-apply the total offset of the run from the state before
    // its step; a press with a step of its own starts a run.
    if (!session.m_bMoveUndoRecorded || stepEachPress) {
        // From here on m_ptDragStart holds an offset, not a position. Three presses of Right make
        // it (3, 0), and the move is applied as 3 from the run's starting state, not as 1 on top
        // of the earlier moves.
        session.m_ptDragStart = IntPoint{0, 0};
        session.m_bMoveUndoRecorded = false;
    }
    session.m_ptDragStart.x += dx;
    session.m_ptDragStart.y += dy;
    const int tx = session.m_ptDragStart.x, ty = session.m_ptDragStart.y;
    if (std::abs(tx) <= kMaxMoveOffset && std::abs(ty) <= kMaxMoveOffset)
        CGlobalMoveShapes(Frame(), session, static_cast<float>(tx) / Zoom(), static_cast<float>(ty) / Zoom())
            .ExecuteOnKey();
    Frame().DocumentEdited();
    Frame().RedrawStage();
    return true;
}

void CDrawTool::DragMoveSelection(unsigned flags, IntPoint point)
{
    ToolSession& session = Session();
    CVKeyFrame* frame = CurrentKeyFrame();
    if (!frame || !session.m_bDragging || !(flags & kMkLButton) || !HasSelectedShapes(*frame))
        return;
    session.m_bDragMoving = true;
    int dx = 0, dy = 0;
    // The offset is the whole distance from the press, not from the last move, so skipped or
    // repeated mouse events do not add up to an error.
    if (DragMoveOffset(point, dx, dy)) {
        CGlobalMoveShapes(Frame(), session, static_cast<float>(dx) / Zoom(), static_cast<float>(dy) / Zoom())
            .Execute();
        Frame().RedrawStage();
    }
    session.m_ptDragLast = point;
}

// The point is a copy, so snapping it leaves the caller's point as it was. The offsets are filled
// in even when the result is false; 3000 pixels on an axis is still accepted, 3001 is not.
bool CDrawTool::DragMoveOffset(IntPoint point, int& dx, int& dy)
{
    SnapToGrid(point);
    dx = point.x - Session().m_ptDragStart.x, dy = point.y - Session().m_ptDragStart.y;
    return std::abs(dx) <= kMaxMoveOffset && std::abs(dy) <= kMaxMoveOffset;
}

void CDrawTool::EndDragMove(IntPoint point)
{
    int dx = 0, dy = 0;
    if (DragMoveOffset(point, dx, dy))
        CGlobalMoveShapes(Frame(), Session(), static_cast<float>(dx) / Zoom(), static_cast<float>(dy) / Zoom())
            .PropagateToOtherFrames(false);
}

void CDrawTool::CancelDrag()
{
    ToolSession& session = Session();
    if (!session.m_bDragging)
        return;
    // Runs while the drag flag is still set, so an override of EndOperation can see that a drag
    // was on.
    EndOperation();
    session.m_bDragging = false;
    session.m_Feedback = Feedback{};
    ReleaseMouse();
    Frame().RedrawStage();
}

// ---- rubber-band tools

void PrimitiveShapeTool::OnLButtonDown(unsigned, IntPoint point)
{
    ToolSession& session = Session();
    session.ResetDrawnBounds();
    // Snapped before it is stored, so the band starts on the grid; start and last point are equal
    // at first, which makes the band empty.
    SnapToGrid(point);
    session.m_ptDragStart = session.m_ptDragLast = point;
    CaptureMouse();
    session.m_bDragging = true;
}

void PrimitiveShapeTool::OnLButtonUp(unsigned flags, IntPoint point)
{
    if (m_bDblClkPending) {
        m_bDblClkPending = false;
        return;
    }
    CDrawTool::OnLButtonUp(flags, point);
}

bool PrimitiveShapeTool::BeginRelease(IntPoint point, IntPoint& release)
{
    ToolSession& session = Session();
    if (m_bDblClkPending) {
        m_bDblClkPending = false;
        return false;
    }
    if (!session.m_bDragging)
        return false;
    // The drag is closed and its feedback wiped before the size is tested, so a drag too small to
    // build anything is cleaned up too.
    session.m_bDragging = false;
    ReleaseMouse();
    session.m_Feedback = Feedback{};
    Frame().RedrawStage();
    release = point;
    const IntPoint a = session.m_ptDragStart;
    // One axis is enough: 1 by 5 pixels builds a shape, 1 by 1 does not.
    return std::abs(a.x - point.x) >= 2 || std::abs(a.y - point.y) >= 2;
}

bool IsSymbolTimeline(const CZevDoc& doc) { return doc.CurrentMovie().m_IsMainMovie == 0; }

// The new definitions are registered in the document at once, before the shape has a frame. The
// returned owner record is in no frame yet, and the caller must place or delete it.
DrawnShape NewDrawnShape(CToolFrame& frame, int closed, int filled)
{
    CZevDoc* doc = frame.GetToolDocument();
    if (!doc)
        return {};
    const CMainFrameState& s = frame.ToolState();
    DrawnShape drawn;
    std::string name;
    // A symbol's own timeline takes the plain branch even with the setting on, so drawing there
    // creates no further symbol.
    if (frame.DrawsShapesAsSymbols() && !IsSymbolTimeline(*doc)) {
        // The outline goes into a glyph holder of its own; the key frame
        // gets an instance of the symbol in the same colours.
        std::string glyphName;
        doc->MakeUniqueSymbolGlyphName(glyphName);
        auto* glyphParent = new CNonTextGlyphParent(glyphName, closed);
        glyphParent->AssignTopLevel(doc->CurrentMovie());
        doc->AddSymbolGlyphParent(glyphParent);
        auto* outline = new CNonTextGlyph(glyphParent, s.m_nFillColorDef, s.m_nBorderThickDef, s.m_nBorderColorDef, filled);
        auto* holder = new CGlyphHolder;
        doc->AddGlyphHolder(holder);
        // The outline now belongs to the holder, which is why later code deletes the owner and
        // never the outline of a symbol.
        holder->SetCurrentShape(outline);
        doc->MakeUniqueSymbolName(name);
        auto* symbol = new CShapeNonText(name, holder);
        symbol->AssignTopLevel(doc->CurrentMovie());
        doc->AddShapeParent(symbol);
        drawn.outline = outline;
        auto* instance = new CNonTextByFrame;
        instance->SetShape(symbol);
        instance->m_BodyColor = s.m_nFillColorDef;
        instance->m_BorderThickness = s.m_nBorderThickDef;
        instance->m_BorderColor = s.m_nBorderColorDef;
        instance->m_HasFill = filled;
        drawn.owner = instance;
    } else {
        doc->MakeUniqueSymbolName(name);
        auto* definition = new NSidedShape(name, closed);
        definition->AssignTopLevel(doc->CurrentMovie());
        doc->AddShapeParent(definition);
        drawn.outline = new NSidedByFrame(definition, s.m_nFillColorDef, s.m_nBorderThickDef, s.m_nBorderColorDef, filled);
        drawn.owner = drawn.outline;
    }
    // Body transparency goes to the record the frame shows and border transparency to the outline.
    // For a plain shape both are the same record; for a symbol they are two.
    drawn.owner->SetBodyTransparency(s.m_nFillTransDef);
    drawn.outline->SetBorderTransparency(s.m_nBorderTransDef);
    drawn.outline->SetSu(s.m_BorderScale > 0.0f ? s.m_BorderScale : 1.0f);
    return drawn;
}

DrawnShape NewBonesShape(CToolFrame& frame)
{
    CZevDoc* doc = frame.GetToolDocument();
    if (!doc)
        return {};
    std::string name;
    doc->MakeUniqueBonesName(name);
    auto* definition = new CBonesShape(name);
    definition->AssignTopLevel(doc->CurrentMovie());
    doc->AddBonesParent(definition);
    DrawnShape drawn;
    drawn.outline = new CBonesByFrame(definition);
    drawn.owner = drawn.outline;
    return drawn;
}

void AppendVertices(ShapeWVByFrame& shape, const std::vector<ToolVertex>& vertices, IntPoint origin, float zoom)
{
    for (const ToolVertex& v : vertices) {
        if (v.curve)
            shape.AddCurveVertexAtScreenF(v.x, v.y, v.cx, v.cy, origin, zoom, 0);
        else
            shape.AddLineVertexAtScreenF(v.x, v.y, origin, zoom, 0);
    }
}

// Takes over shape.owner: it ends up in the key frame or is deleted here, so callers must not use
// the records after a false result.
bool CDrawTool::PlaceDrawnShape(const DrawnShape& shape, const std::vector<ToolVertex>& vertices)
{
    CVKeyFrame* keyFrame = CurrentKeyFrame();
    if (!shape.owner || !keyFrame) {
        delete shape.owner;
        return false;
    }
    // The vertices, and for a symbol the origin, must be settled before AddShapeToFrames, because
    // the clones for other frames are taken there.
    AppendVertices(*shape.outline, vertices, Origin(), Zoom());
    // Owner and outline differ only for the symbols NewDrawnShape makes, whose outline is a
    // CNonTextGlyph, and that makes the cast valid.
    if (shape.owner != shape.outline)
        static_cast<CNonTextGlyph*>(shape.outline)->NormalizeGlyphOrigin(*shape.owner);
    if (!AddShapeToFrames(*keyFrame, shape.owner)) {
        // The definitions stay listed, unused, as any deleted shape's do;
        // the record itself goes (a symbol's outline stays with its holder).
        delete shape.owner;
        Frame().RedrawStage();
        return false;
    }
    FinishPlacedShape(*keyFrame, shape.owner);
    return true;
}

ShapeWVByFrame* PrimitiveShapeTool::CreatePrimitiveShape(const std::vector<ToolVertex>& vertices, int closed,
                                                         int filled)
{
    // Tested before NewDrawnShape, which would otherwise register definitions in the document for
    // a shape that has no frame to go into.
    if (!CurrentKeyFrame())
        return nullptr;
    const DrawnShape shape = NewDrawnShape(Frame(), closed, filled);
    return PlaceDrawnShape(shape, vertices) ? shape.outline : nullptr;
}

}  // namespace tools
