// Carrying a point selection to the key frames before or after the current
// one: the selected points' definitions are marked, every point of the movie
// is deselected, and the marked ones are selected again in the range.
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"

namespace {

// Visits a record before its children, depth first, and calls `visit` only for vector shapes. The
// starting record has depth 0, so children nested more than 64 levels below it are skipped.
template <class Visit>
void ForEachVector(ShapeByFrame* record, Visit& visit, int depth = 0)
{
    if (!record || depth > 64)
        return;
    if (auto* vector = dynamic_cast<ShapeWVByFrame*>(record))
        visit(*vector);
    for (int i = 0; i < record->GetChildCount(); ++i)
        ForEachVector(record->GetChildAt(i), visit, depth + 1);
}

template <class Visit>
void ForEachVertexIn(CVKeyFrame* frame, Visit visit)
{
    if (!frame)
        return;
    // Named rather than passed inline because ForEachVector takes its visitor by non-const
    // reference.
    auto each = [&](ShapeWVByFrame& shape) {
        for (int i = 0; i < shape.GetVertexCount(); ++i)
            if (CVertexByFrame* v = shape.GetVertexAt(i))
                visit(*v);
    };
    for (ShapeByFrame* record : frame->CurrentShapes())
        ForEachVector(record, each);
}

// `control` chooses the control-point flags.
void CarrySelection(bool control, bool toFirst)
{
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    if (!movie)
        return;
    // Marks must be set before the loop below clears the selection they are taken from. They sit
    // on the definitions, which all key frames share, so a point selected in one frame can be
    // found in the others.
    if (control)
        movie->MarkSelectedControlPoints();
    else
        movie->MarkSelectedPoints();
    const int count = movie->GetKeyFrameCount();
    int current = GetMainFrameState().m_CurrentFrame;
    for (int k = 0; k < count; ++k)
        ForEachVertexIn(movie->m_KeyFrames.GetAt(k), [&](CVertexByFrame& v) {
            if (control)
                v.DeselectControl();
            else
                v.Deselect();
        });
    // The current frame belongs to both ranges. With 10 key frames and current 3, the range is 0
    // to 3 towards the first frame and 3 to 9 towards the last.
    const int first = toFirst ? 0 : current;
    const int last = toFirst ? current : count - 1;
    for (int k = first < 0 ? 0 : first; k <= last && k < count; ++k)
        ForEachVertexIn(movie->m_KeyFrames.GetAt(k), [&](CVertexByFrame& v) {
            if (v.GetParent() && v.GetParent()->m_bMarked) {
                if (control)
                    v.SelectControl();
                else
                    v.Select();
            }
        });
}

}  // namespace

void CVertexByFrame::SelectToFirstFrame()
{
    // Set first so that this point is among those marked. Other selected points are carried along
    // with it. Without a current movie this flag is the only effect.
    m_bSelected = 1;
    CarrySelection(false, true);
}

void CVertexByFrame::SelectToLastFrame()
{
    m_bSelected = 1;
    CarrySelection(false, false);
}

void CSplineVertexByFrame::SelectControlToFirstFrame()
{
    // Set before the marks are taken, as for the point itself, but on the control-point flag.
    m_bControlSelected = 1;
    CarrySelection(true, true);
}

void CSplineVertexByFrame::SelectControlToLastFrame()
{
    m_bControlSelected = 1;
    CarrySelection(true, false);
}
