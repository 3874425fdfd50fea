/*
 * Transforms and arranges the records of a key frame: scaling, turning, flipping, spacing,
 * aligning and centring. Drag operations run through ForEachTwin, which hands each record a
 * read-only twin to compute from. Arranging operations first measure a box or the bounds of the
 * records, then move the records by values derived from it. Two coordinate systems meet here:
 * flips and quarter turns measure with the stage origin and zoom and convert back, while spacing,
 * aligning and centring measure at origin 0 and zoom 1. Most operations return early if there is
 * nothing to work on.
 */
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

namespace {

// The centre of the reference area the stage is laid out in.
constexpr int kStageCentreX = 304;
constexpr int kStageCentreY = 203;

// A width or height of exactly zero fails. The sign is not tested, so a box with right below left
// still passes.
bool HasArea(const CRect& r)
{
    return r.right - r.left != 0 && r.bottom - r.top != 0;
}

}  // namespace

void CVKeyFrame::ClearHolderStyleMarks()
{
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->ClearHolderStyleMark();
}

void CVKeyFrame::Scale(const CDragValues& drag)
{
    if (GetShapeCount() < 1)
        return;
    // The twin is const: positions are read from it and the result is written to the record.
    ForEachTwin([&](ShapeByFrame& record, const ShapeByFrame& twin) { record.ScaleAboutPoint(twin, drag); });
}

void CVKeyFrame::ScaleGradient(const CDragValues& drag)
{
    if (GetShapeCount() < 1)
        return;
    // Needed before edits that touch fills, so that marks of an earlier style edit do not count in
    // this one. Scale, Squish and Rotate leave the marks alone.
    ClearHolderStyleMarks();
    ForEachTwin([&](ShapeByFrame& record, const ShapeByFrame& twin) { record.ScaleGradient(twin, drag); });
}

void CVKeyFrame::ScaleBitmap(const CDragValues& drag)
{
    if (GetShapeCount() < 1)
        return;
    ClearHolderStyleMarks();
    ForEachTwin([&](ShapeByFrame& record, const ShapeByFrame& twin) { record.ScaleBitmapFill(twin, drag); });
}

void CVKeyFrame::Slant(const CDragValues& drag)
{
    if (GetShapeCount() < 1)
        return;
    ClearHolderStyleMarks();
    ForEachTwin([&](ShapeByFrame& record, const ShapeByFrame& twin) { record.Slant(twin, drag); });
}

void CVKeyFrame::Squish(const CDragValues& drag)
{
    if (GetShapeCount() < 1)
        return;
    ForEachTwin([&](ShapeByFrame& record, const ShapeByFrame& twin) { record.Squish(twin, drag); });
}

void CVKeyFrame::Rotate(float left, float right, float top, float bottom, double sine, double cosine, float relX,
    float relY)
{
    if (GetShapeCount() < 1)
        return;
    ForEachTwin([&](ShapeByFrame& record, const ShapeByFrame& twin) {
        record.RotateVertices(twin, left, right, top, bottom, sine, cosine, relX, relY);
    });
}

void CVKeyFrame::ReshapeGradient(float left, float right, float top, float bottom, double sine, double cosine,
    float relX, float relY)
{
    if (GetShapeCount() < 1)
        return;
    ClearHolderStyleMarks();
    ForEachTwin([&](ShapeByFrame& record, const ShapeByFrame& twin) {
        record.ReshapeGradient(twin, left, right, top, bottom, sine, cosine, relX, relY);
    });
}

void CVKeyFrame::RotateBitmap(float left, float right, float top, float bottom, double sine, double cosine,
    float relX, float relY)
{
    if (GetShapeCount() < 1)
        return;
    ClearHolderStyleMarks();
    ForEachTwin([&](ShapeByFrame& record, const ShapeByFrame& twin) {
        record.RotateBitmapFill(twin, left, right, top, bottom, sine, cosine, relX, relY);
    });
}

void CVKeyFrame::ShiftBitmap(float dx, float dy)
{
    if (GetShapeCount() < 1)
        return;
    ClearHolderStyleMarks();
    ForEachTwin([&](ShapeByFrame& record, const ShapeByFrame& twin) { record.ShiftBitmapFill(twin, dx, dy); });
}

int CVKeyFrame::Perspective(const CPerspectiveValues& drag)
{
    if (GetShapeCount() < 1)
        return 0;
    ClearHolderStyleMarks();
    int answer = 0;
    // Each record overwrites the answer, so the caller gets that of the last pair visited, or 0 if
    // there was none.
    ForEachTwin([&](ShapeByFrame& record, const ShapeByFrame& twin) { answer = record.Perspective(twin, drag); });
    return answer;
}

// With `all` nonzero the caller's centre is used as it stands. With 0, cx and cy are replaced by
// the middle of the box around the records whose definition is marked.
void CVKeyFrame::ScaleAndMove(int all, float factor, float cx, float cy, float dx, float dy)
{
    if (GetShapeCount() < 1)
        return;
    if (!all) {
        // The marked objects turn about their own centre in each frame,
        // whether or not this frame has them selected.
        bool found = false;
        CRect box;
        for (ShapeByFrame* record : CurrentShapes()) {
            if (!record || !record->GetShape() || !record->GetShape()->m_DefinitionMark)
                continue;
            CRect one;
            record->GetBoundingRect(one, CPoint{}, 1.0f);
            // The first box is taken whole; otherwise the starting value of `box` would become
            // part of the union.
            if (!found)
                box = one;
            box.left = std::min(box.left, one.left);
            box.top = std::min(box.top, one.top);
            box.right = std::max(box.right, one.right);
            box.bottom = std::max(box.bottom, one.bottom);
            found = true;
        }
        // Without a marked record there is no centre, so the frame stays unchanged and MarkChanged
        // is not called.
        if (!found)
            return;
        // The middle is brought to a whole number: for edges 10 and 21 it is 15.5, plus 0.5 gives
        // 16; for 10 and 20 it is 15.5 after the addition, cut to 15.
        cx = static_cast<float>(static_cast<int>((box.left + box.right) / 2.0 + 0.5));
        cy = static_cast<float>(static_cast<int>((box.top + box.bottom) / 2.0 + 0.5));
    }
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->ScaleAndMoveMarked(all, factor, cx, cy, dx, dy);
    MarkChanged();
}

// Measures in view coordinates, with stage origin and zoom applied, so callers must convert back
// before they pass positions to records. False means no records, no selection found or a box
// without area, and `box` is then not to be used.
bool CVKeyFrame::GetFlipBox(CRect& box) const
{
    if (GetShapeCount() < 1)
        return false;
    const CMainFrameState& main = GetMainFrameState();
    const CPoint origin{main.m_StageOriginX, main.m_StageOriginY};
    // Whole objects turn about the box they show (drawn records keep no
    // box of their points apart from it).
    const bool found = main.m_bPointsSelected ? GetSelectedPointsRect(box, origin, main.m_Zoom)
                                             : GetSelectionBounds(box, origin, main.m_Zoom);
    return found && HasArea(box);
}

void CVKeyFrame::FlipVertical()
{
    CRect box;
    if (!GetFlipBox(box))
        return;
    const CMainFrameState& main = GetMainFrameState();
    // Back from view to stage units: with top 100, bottom 300, origin 50 and zoom 2, the axis lies
    // at (200 - 50) / 2 = 75.
    const float y = ((box.top + box.bottom) / 2 - main.m_StageOriginY) / main.m_Zoom;
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->FlipVertical(y);
    MarkChanged();
}

void CVKeyFrame::FlipHorizontal()
{
    CRect box;
    if (!GetFlipBox(box))
        return;
    const CMainFrameState& main = GetMainFrameState();
    // The same conversion along the other axis, using the horizontal origin.
    const float x = ((box.left + box.right) / 2 - main.m_StageOriginX) / main.m_Zoom;
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->FlipHorizontal(x);
    MarkChanged();
}

// Turns the selection by 90 degrees: the cosine is 0, and the sign of the sine, 1 or -1, sets the
// direction.
void CVKeyFrame::TurnQuarter(double sine)
{
    CRect box;
    if (!GetFlipBox(box))
        return;
    const CMainFrameState& main = GetMainFrameState();
    const float zoom = main.m_Zoom;
    // All four edges are converted before the turn, since Rotate works with records in stage units
    // and not in view pixels.
    const float left = (box.left - main.m_StageOriginX) / zoom;
    const float right = (box.right - main.m_StageOriginX) / zoom;
    const float top = (box.top - main.m_StageOriginY) / zoom;
    const float bottom = (box.bottom - main.m_StageOriginY) / zoom;
    // The centre of the box is set as the selected position before Rotate runs, so the two must
    // stay in this order.
    SetSelectedPosition((left + right) * 0.5f, (top + bottom) * 0.5f);
    Rotate(left, right, top, bottom, sine, 0.0, 0.5f, 0.5f);
}

void CVKeyFrame::RotateLeft90()
{
    TurnQuarter(1.0);
}

void CVKeyFrame::RotateRight90()
{
    TurnQuarter(-1.0);
}

namespace {

// The extent of one record along the axis being spaced: left and right, or top and bottom. The
// record pointer is borrowed from the key frame.
struct SpacedEntry {
    float low;
    float high;
    ShapeByFrame* record;
};

// Equal gaps between the first and the last entry by `low`; the inner
// records move along one axis.
template <class Move>
void SpaceEntries(std::vector<SpacedEntry>& entries, Move&& move)
{
    // Needs at least two entries, because it reads the last one and divides by m - 1; Space calls
    // it with three or more. The outer entries are never moved.
    const size_t m = entries.size();
    // A stable bubble sort: equal keys keep their list order.
    for (size_t pass = 0; pass + 1 < m; ++pass) {
        bool swapped = false;
        for (size_t i = 0; i + 1 < m; ++i)
            if (entries[i].low > entries[i + 1].low) {
                std::swap(entries[i], entries[i + 1]);
                swapped = true;
            }
        // A pass without a swap means the entries are in order.
        if (!swapped)
            break;
    }
    // The space between the outer entries, less the sizes of the inner ones. For 0..10, 12..22 and
    // 50..60 it is 40 - 10 = 30, which makes each of the two gaps 15.
    float free = entries[m - 1].low - entries[0].high;
    for (size_t k = 1; k + 1 < m; ++k)
        free -= entries[k].high - entries[k].low;
    // Negative if the inner records need more room than there is; the records then overlap by
    // equal amounts.
    const float gap = free / static_cast<float>(m - 1);
    for (size_t k = 1; k + 1 < m; ++k) {
        // The wanted gap minus the present one. In the example that is 15 - (12 - 10) = 13, which
        // puts the middle record at 25..35, 15 away from both neighbours.
        const float delta = gap - (entries[k].low - entries[k - 1].high);
        move(*entries[k].record, delta);
        // The entry must follow its record, because the next round measures from this high edge.
        entries[k].low += delta;
        entries[k].high += delta;
    }
}

}  // namespace

void CVKeyFrame::Space(bool horizontal)
{
    std::vector<SpacedEntry> entries;
    for (ShapeByFrame* record : CurrentShapes())
        if (record && record->IsSelected() && record->IsEditable()) {
            float left = 0, top = 0, right = 0, bottom = 0;
            // Taken at zoom 1 and origin 0, so the computed distance can go to MoveBy without
            // conversion.
            record->GetBounds(left, top, right, bottom, CPoint{}, 1.0f);
            entries.push_back(horizontal ? SpacedEntry{left, right, record} : SpacedEntry{top, bottom, record});
        }
    // Two objects are never spaced.
    if (entries.size() < 3)
        return;
    SpaceEntries(entries, [horizontal](ShapeByFrame& record, float delta) {
        if (horizontal)
            record.MoveBy(delta, 0.0f);
        else
            record.MoveBy(0.0f, delta);
    });
    MarkChanged();
}

void CVKeyFrame::SpaceHorizontally()
{
    Space(true);
}

void CVKeyFrame::SpaceVertically()
{
    Space(false);
}

// Unlike GetFlipBox, this measures at origin 0 and zoom 1, and it refuses while points are
// selected, so aligning applies to whole objects only.
bool CVKeyFrame::GetAlignBox(CRect& box) const
{
    if (GetShapeCount() < 1 || GetMainFrameState().m_bPointsSelected)
        return false;
    return GetSelectionBounds(box, CPoint{}, 1.0f) && HasArea(box);
}

// The box is measured once, before any record moves, so that all are aligned to the same edges. No
// selection test is made here: each record is handed to `align`.
template <class Align>
void CVKeyFrame::AlignAll(Align&& align)
{
    CRect box;
    if (!GetAlignBox(box))
        return;
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            align(*record, box);
    MarkChanged();
}

void CVKeyFrame::AlignLeft()
{
    AlignAll([](ShapeByFrame& r, const CRect& b) { r.AlignLeft(static_cast<float>(b.left)); });
}

void CVKeyFrame::AlignRight()
{
    AlignAll([](ShapeByFrame& r, const CRect& b) { r.AlignRight(static_cast<float>(b.right)); });
}

void CVKeyFrame::AlignTop()
{
    AlignAll([](ShapeByFrame& r, const CRect& b) { r.AlignTop(static_cast<float>(b.top)); });
}

void CVKeyFrame::AlignBottom()
{
    AlignAll([](ShapeByFrame& r, const CRect& b) { r.AlignBottom(static_cast<float>(b.bottom)); });
}

void CVKeyFrame::AlignHorizCenter()
{
    AlignAll([](ShapeByFrame& r, const CRect& b) {
        // Halved as a float to keep half units: edges 10 and 21 give 5.5 + 10 = 15.5.
        r.AlignHorizCenter(static_cast<float>(b.right - b.left) / 2.0f + static_cast<float>(b.left));
    });
}

void CVKeyFrame::AlignVertCenter()
{
    AlignAll([](ShapeByFrame& r, const CRect& b) {
        // Starts from the bottom, with a negative half height when the bottom is the larger value:
        // top 10 and bottom 21 give -5.5 + 21 = 15.5, the middle again.
        r.AlignVertCenter(static_cast<float>(b.top - b.bottom) / 2.0f + static_cast<float>(b.bottom));
    });
}

void CVKeyFrame::CenterOnStage()
{
    CRect box;
    if (!GetAlignBox(box))
        return;
    const CDocumentHost& host = GetDocumentHost();
    const CMainFrameState& main = GetMainFrameState();
    const float width = static_cast<float>(host.GetMovieWidth());
    const float height = static_cast<float>(host.GetMovieHeight());
    // The centre of the selection, later subtracted from the target to get the distance to move.
    const float cx = static_cast<float>(box.right - box.left) / 2.0f + static_cast<float>(box.left);
    const float cy = static_cast<float>(box.bottom - box.top) / 2.0f + static_cast<float>(box.top);
    const int w = static_cast<int>(width * 0.5f);
    const int h = static_cast<int>(height * 0.5f);
    // The half width cancels out: for a width of 550, w is 275 and (29 + 579) / 2 = 304. The
    // target is thus the fixed centre, whatever the movie size; the height works alike.
    const int px = ((kStageCentreX - w) + (kStageCentreX + w)) / 2;
    const int py = ((kStageCentreY - h) + (kStageCentreY + h)) / 2;
    float dx = static_cast<float>(px) - cx;
    float dy = static_cast<float>(py) - cy;
    const CZevMovie* movie = host.GetCurrentMovie();
    // Without a current movie the main movie's rule applies and no shift is made.
    if (movie && !movie->m_IsMainMovie) {
        // In a clip the selection goes to the clip's origin.
        dx = dx - width * 0.5f - static_cast<float>(main.m_StageLeft);
        dy = dy - height * 0.5f - static_cast<float>(main.m_StageTop);
    }
    // Rounded to the nearest pixel both ways: truncating would leave a move
    // to the left or up one pixel short.
    dx = std::floor(dx + 0.5f);
    // A dy of -2.7 becomes floor(-2.2) = -3, and 2.7 becomes floor(3.2) = 3.
    dy = std::floor(dy + 0.5f);
    // One common distance for all records keeps their places relative to each other.
    for (ShapeByFrame* record : CurrentShapes())
        if (record)
            record->MoveByIfEditable(dx, dy);
    MarkChanged();
}
