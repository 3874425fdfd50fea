/*
 * Supplies default bounds for a record and derives hit tests, selection unions and centre points
 * from them, then uses the centres to place records along a motion path. Callers of the Extend
 * methods seed the running minimum and maximum and clear `found`; the methods just widen the box
 * and raise the flag. The last part duplicates a record together with a new definition, which is
 * listed in the current movie once the copy exists.
 */
#include <algorithm>
#include <vector>

#include "model/DocumentHost.h"
#include "model/motionpath/MotionPath.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ObjectKinds.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/vertex/VertexByFrame.h"

void ShapeByFrame::PrepareForDraw(CVKeyFrame& keyFrame)
{
    if (m_Shape)
        m_Shape->PrepareForDraw(keyFrame);
}

ShapeByFrame* ShapeByFrame::SetReferencePoint(float x, float y)
{
    if (!IsSelected() || !IsEditable())
        return nullptr;
    // Record and definition get the same point, so the two stay equal; a null answer means neither
    // was touched.
    m_Rx = x;
    m_Ry = y;
    m_Shape->m_Rx = x;
    m_Shape->m_Ry = y;
    return this;
}

void ShapeByFrame::GetBoundingRect(CRect& rect, CPoint /*origin*/, float /*zoom*/) const
{
    // Origin and zoom play no part here. Under the half-open test in ContainsPoint this rectangle
    // holds just the point (1, 1).
    rect = CRect{1, 1, 2, 2};
}

bool ShapeByFrame::ContainsPoint(IntPoint point, IntPoint origin, float zoom) const
{
    CRect rect;
    GetBoundingRect(rect, CPoint{origin.x, origin.y}, zoom);
    // Left and top belong to the rectangle, right and bottom do not: with left 10 and right 20, x
    // = 10 hits and x = 20 misses.
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

void ShapeByFrame::GetPointBoundingRect(CRect& rect, CPoint /*origin*/, float /*zoom*/) const
{
    rect = CRect{1, 1, 2, 2};
}

void ShapeByFrame::GetBounds(float& left, float& top, float& right, float& bottom, CPoint origin, float zoom) const
{
    CRect rect;
    GetBoundingRect(rect, origin, zoom);
    left = static_cast<float>(rect.left);
    top = static_cast<float>(rect.top);
    right = static_cast<float>(rect.right);
    bottom = static_cast<float>(rect.bottom);
}

void ShapeByFrame::ExtendSelectedBounds(CRect& rect, CPoint origin, float zoom, int& right, int& left, int& bottom,
    int& top, int& found) const
{
    if (!IsSelected() || !IsEditable())
        return;
    GetBoundingRect(rect, origin, zoom);
    found = 1;
    left = std::min(left, rect.left);
    right = std::max(right, rect.right);
    top = std::min(top, rect.top);
    bottom = std::max(bottom, rect.bottom);
}

void ShapeByFrame::ExtendSelectedPointBounds(CPoint origin, float zoom, int& maxX, int& minX, int& maxY, int& minY,
    int& found) const
{
    // The record itself need not be selected; the selection of its points decides.
    if (!IsEditable())
        return;
    // The translation is rounded once, the points each on their own.
    const int tx = static_cast<int>(m_X * zoom + 0.5f);
    const int ty = static_cast<int>(m_Y * zoom + 0.5f);
    for (int i = 0; i < GetVertexCount(); ++i) {
        const CVertexByFrame* v = GetVertexAt(i);
        if (!v || !v->IsSelected())
            continue;
        // The cast drops the fraction, while the translation got a half added first: a point at
        // 2.6 with zoom 1.5 gives 3, and m_X = 1.5 gives 2, so x is 5 plus the origin.
        const int x = static_cast<int>(v->GetX() * zoom) + origin.x + tx;
        const int y = static_cast<int>(v->GetY() * zoom) + origin.y + ty;
        found = 1;
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
    }
}

void ShapeByFrame::ExtendBoundsF(CPoint origin, float zoom, float& right, float& left, float& bottom, float& top,
    int& found) const
{
    if (!IsSelected() || !IsEditable())
        return;
    float l = 0, t = 0, r = 0, b = 0;
    GetBounds(l, t, r, b, origin, zoom);
    found = 1;
    left = std::min(left, l);
    right = std::max(right, r);
    top = std::min(top, t);
    bottom = std::max(bottom, b);
}

namespace {

// The middle of the record's bounds in stage units.
MotionPathPoint CentreOf(const ShapeByFrame& record)
{
    float l = 0, t = 0, r = 0, b = 0;
    record.GetBounds(l, t, r, b, CPoint{}, 1.0f);
    return MotionPathPoint{(l + r) / 2.0f, (t + b) / 2.0f, 0.0f};
}

}  // namespace

// Moves this definition's records between its first and last key frames onto the motion path. The
// records at both ends fix where the path begins and ends and are not moved.
void CShapeParent::ApplyMotionPathInMovie(CZevMovie& movie, const CVKeyFrame* keyFrame)
{
    if (!m_MotionPath)
        return;
    int count = 0, first = -1, last = -1;
    movie.FindShapeFrameRange(this, count, first, last, false);
    if (first < 0 || last <= first)
        return;
    // A given key frame just decides whether to run: it must lie strictly between the ends. Past
    // this test all frames between them are placed, not this one alone.
    if (keyFrame) {
        const int k = movie.FindKeyFrame(keyFrame);
        if (k <= first || k >= last)
            return;
    }
    std::vector<int> spans;
    // One span for each step to the next key frame: first 2 and last 5 give three spans, and a
    // frame with 4 tweens counts 5. A missing or group frame counts 0.
    for (int i = first; i < last; ++i) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        spans.push_back(frame && !frame->IsGroup() ? frame->GetTweens() + 1 : 0);
    }
    const std::vector<float> fractions = MotionPathFractions(spans);
    std::vector<MotionPathPoint> points(fractions.size());
    // The fraction travels in z; x and y are filled in beforehand for the two end points alone.
    for (size_t j = 0; j < points.size(); ++j)
        points[j].z = fractions[j];
    const ShapeByFrame* start = movie.m_KeyFrames.GetAt(first)->FindShapeByDefinition(this);
    const ShapeByFrame* end = movie.m_KeyFrames.GetAt(last)->FindShapeByDefinition(this);
    MotionPathPoint a = CentreOf(*start), b = CentreOf(*end);
    points.front().x = a.x;
    points.front().y = a.y;
    points.back().x = b.x;
    points.back().y = b.y;
    m_MotionPath->ApplyToPoints(points.data(), static_cast<int>(points.size()));
    for (int i = first + 1; i < last; ++i) {
        CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        ShapeByFrame* record = frame ? frame->FindShapeByDefinition(this) : nullptr;
        if (!record)
            continue;
        const MotionPathPoint centre = CentreOf(*record);
        const MotionPathPoint& target = points[static_cast<size_t>(i - first)];
        // MoveBy takes a difference, so the centre lands on the target: from (30, 40) to (50, 45)
        // is a move by (20, 5).
        record->MoveBy(target.x - centre.x, target.y - centre.y);
    }
}

std::string ShapeByFrame::MakeDuplicateName() const
{
    CDocumentHost& host = GetDocumentHost();
    const CZevMovie* movie = host.GetCurrentMovie();
    if (IsGroup())
        return host.MakeUniqueShapeName("G");
    // The order of the tests settles the name of a record that answers to several kinds. Without a
    // current movie, a record that is no group ends at the last branch.
    const CObjectKind* kind = GetObjectKind();
    std::string name;
    if (IsJQuery() && movie && kind)
        name = movie->MakeUniqueKindName(*kind);
    else if (IsButton() && movie)
        movie->MakeUniqueButtonName(name);
    else if (movie && kind && (kind->nameUse & kNameOnCopy))
        name = movie->MakeUniqueKindName(*kind);
    else if (IsTextField() && movie)
        movie->MakeUniqueTextName(name);
    else if (IsSprite() && movie)
        movie->MakeUniqueClipName(name);
    else
        name = host.MakeUniqueShapeName("S");
    return name;
}

ShapeByFrame* ShapeByFrame::DuplicateWithNewDefinition() const
{
    if (!m_Shape)
        return nullptr;
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    CShapeParent* definition = m_Shape->DuplicateWithName(MakeDuplicateName());
    if (!definition)
        return nullptr;
    ShapeByFrame* copy = CloneForShape(definition);
    // The symbol kinds clone no state for another definition: a copy of this
    // one shows the new definition, so that a group duplicates them too.
    if (!copy && IsSymbol() && (copy = Clone()) != nullptr)
        copy->SetShape(definition);
    // No record shows the new definition yet and no movie lists it, so it has to be deleted here.
    if (!copy) {
        delete definition;
        return nullptr;
    }
    if (movie) {
        definition->AssignTopLevel(*movie);
        movie->AddShapeParent(definition);
    }
    return copy;
}
