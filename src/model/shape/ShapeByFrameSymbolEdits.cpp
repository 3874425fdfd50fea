// Point moves and kind changes that a non-text symbol passes to its shared
// drawing, conversions to and from symbols, bounds of the selection, and
// the bindings of shape points to the bones of a skeleton.
#include <algorithm>
#include <climits>
#include <string>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "render/polygon/ShapeFootPrint.h"

namespace {

// Finds the point by address, so it must be one of this record's own points. A null or foreign
// point gives -1.
int IndexOfPoint(const ShapeByFrame& record, const CVertexByFrame* point)
{
    for (int i = 0; point && i < record.GetVertexCount(); ++i)
        if (record.GetVertexAt(i) == point)
            return i;
    return -1;
}

// This record's point of the same vertex definition as `point`.
CVertexByFrame* SamePoint(const ShapeByFrame& record, const CVertexByFrame* point)
{
    // Two records of one shape hold separate point objects, so addresses cannot match across them;
    // the shared vertex definition is what links them. Null comes back when this record has no
    // counterpart, and callers store that null in the binding.
    if (!point)
        return nullptr;
    for (int i = 0; i < record.GetVertexCount(); ++i)
        if (CVertexByFrame* v = record.GetVertexAt(i); v && v->GetParent() == point->GetParent())
            return v;
    return nullptr;
}

// The symbol's drawing in this command and the one before the drag began;
// false (refused) when either is missing or the instance question was
// declined.
bool SymbolDrawings(const ShapeByFrame& record, ShapeByFrame*& drawing, const ShapeByFrame*& start)
{
    if (!GetMainFrameState().m_ChangeAllAnswer)
        return false;
    const CGlyphHolder* holder = record.GetSymbolHolder();
    const CModifiedGlyph* previous = holder ? holder->GetPreviousState() : nullptr;
    drawing = holder ? holder->GetCurrentShape() : nullptr;
    start = previous ? previous->GetShape() : nullptr;
    return drawing && start;
}

// A window-pixel distance taken back through the symbol's terms; false for
// terms that flatten the drawing.
bool InverseTerms(const ShapeByFrame& record, float& dx, float& dy)
{
    // Inverts x' = sx*x + skew1*y, y' = skew0*x + sy*y. With scales 2 and 4 and no skew, det is 8,
    // so a distance of (10, 8) becomes (40/8, 16/8) = (5, 2).
    const float sx = record.GetSymbolScaleX(), sy = record.GetSymbolScaleY();
    const float skew0 = record.GetSymbolSkew0(), skew1 = record.GetSymbolSkew1();
    const float det = sx * sy - skew1 * skew0;
    if (det == 0.0f)
        return false;
    // Both inputs are kept aside because dx is overwritten before dy is worked out from it.
    const float x = dx, y = dy;
    dx = (sy * x - skew1 * y) / det;
    dy = (sx * y - skew0 * x) / det;
    return true;
}

// Shared path of the two point moves: picks the record to write and the state to start from, then
// lets `move` set the coordinates. It returns 0 without changing a point when the index is
// negative, a point is missing, or the symbol refuses.
template <class Move>
int MovePoint(ShapeByFrame& record, const ShapeByFrame& start, int index, float dx, float dy, Move move)
{
    if (index < 0)
        return 0;
    ShapeByFrame* target = &record;
    const ShapeByFrame* from = &start;
    // For a symbol the caller's `start` is not used. The points live in the shared drawing, so
    // both the target and the starting state come from the holder, and the distance is first
    // turned into the drawing's own axes.
    if (record.IsNonText()) {
        const ShapeByFrame* drawingStart = nullptr;
        if (!SymbolDrawings(record, target, drawingStart) || !InverseTerms(record, dx, dy))
            return 0;
        from = drawingStart;
    }
    CVertexByFrame* v = target->GetVertexAt(index);
    const CVertexByFrame* s = from->GetVertexAt(index);
    if (!v || !s)
        return 0;
    // The new place is the starting place plus the whole distance, so calling again during a drag
    // does not add up earlier moves.
    move(*v, *s, dx, dy);
    return 1;
}

// Widens the four limits to take in `rect`, so they must start at extremes or at a first
// rectangle. The order is right, left, bottom, top, and all are plain ints, so a swapped argument
// would still compile.
void Grow(const CRect& rect, int& right, int& left, int& bottom, int& top)
{
    left = std::min(left, rect.left);
    right = std::max(right, rect.right);
    top = std::min(top, rect.top);
    bottom = std::max(bottom, rect.bottom);
}

// A bone point that a shape point may bind to.
struct Candidate {
    const ShapeByFrame* bone = nullptr;
    CVertexByFrame* point = nullptr;
    // Squared distance, starting at INT_MAX as the limit for being accepted. A point 46341 units
    // away has a square of 2147488281, above that limit, and is never chosen.
    long long distance = INT_MAX;
};

bool Joined(const CSkeleton& skeleton, const CVertexByFrame* v, const Candidate& c)
{
    return c.point && skeleton.IsJoinedWith(v, c.point);
}

// An empty candidate is adjacent to nothing, so the first point found cannot bring a second with
// it.
bool Adjacent(const CSkeleton& skeleton, const Candidate& a, const CVertexByFrame* v, const ShapeByFrame* bone)
{
    return a.point && !skeleton.AreApart(a.point, a.bone, v, bone);
}

template <class Mapping>
void AddMapping(CSkeleton& skeleton, CVertexByFrame* point, const Candidate& first, const Candidate& second,
    ShapeByFrame* shape)
{
    // The new mapping is handed to the skeleton's list and stays there until a removal takes it
    // out and deletes it. Each anchor must lie on the bone stored beside it, because the take-over
    // and copy methods look anchors up on that bone.
    auto* mapping = new Mapping;
    mapping->m_Point = point;
    mapping->m_FirstAnchor = first.point;
    mapping->m_SecondAnchor = second.point;
    mapping->m_Shape = shape;
    // Candidates see bones as const, but the mapping's field is not const, hence the cast.
    mapping->m_FirstBone = const_cast<ShapeByFrame*>(first.bone);
    mapping->m_SecondBone = const_cast<ShapeByFrame*>(second.bone);
    skeleton.AddMapping(mapping);
}

// The bone of `target` at the index `bone` has in `source`, and its point at
// the index `point` has on `bone`.
void MapBonePoint(const CSkeleton& source, const CSkeleton& target, const ShapeByFrame* bone,
    const CVertexByFrame* point, ShapeByFrame*& outBone, CVertexByFrame*& outPoint)
{
    // Carries a bone and its point over by index, so both skeletons must list their bones, and the
    // bones their points, in the same order. Without a bone on either side the point becomes null.
    outBone = target.GetBoneAt(source.IndexOfBone(bone));
    outPoint = outBone && bone ? outBone->GetVertexAt(IndexOfPoint(*bone, point)) : nullptr;
}

}  // namespace

// ---- Point edits through the drawing ----

int ShapeByFrame::ConvertSelectedControlPoints()
{
    // A refusal is passed on as its own nonzero code, so a nonzero result does not by itself mean
    // that a point was converted.
    if (const int refused = RefusedKind())
        return refused;
    if (!IsEditable())
        return 0;
    ShapeWVByFrame* target = nullptr;
    int converted = 0;
    for (int i = GetVertexCount(); i-- > 0;) {
        const CVertexByFrame* v = GetVertexAt(i);
        if (!v || !v->IsControlSelected())
            continue;
        // The target is looked up once, at the first selected control point, so a record with none
        // never reaches StyleTarget. A target that is not a ShapeWVByFrame ends the call with
        // nothing converted.
        if (!target) {
            target = dynamic_cast<ShapeWVByFrame*>(StyleTarget(true));
            if (!target)
                return converted;
        }
        const CVertexByFrame* point = target->GetVertexAt(i);
        if (!point || !point->GetParent())
            continue;
        // Bindings are matched by the address of this record's point, and their type depends on
        // whether that point is curved, so they go before the conversion changes it.
        RemoveBindingsOfPoint(GetSkeleton(), v);
        target->ConvertVertexKind(point->GetParent());
        converted = 1;
    }
    return converted;
}

int ShapeByFrame::MovePointBy(const ShapeByFrame& start, int index, float dx, float dy, float zoom)
{
    if (zoom == 0.0f)
        return 0;
    // Dividing by zoom turns window pixels into shape units. From x = 100, a 30-pixel drag at zoom
    // 2 gives 115; inside an unskewed symbol scaled by 3, the 30 first becomes 10 and the
    // drawing's point moves by 5.
    return MovePoint(*this, start, index, dx, dy, [zoom](CVertexByFrame& v, const CVertexByFrame& s, float x, float y) {
        v.SetX(s.GetX() + x / zoom);
        v.SetY(s.GetY() + y / zoom);
    });
}

int ShapeByFrame::MoveControlPointBy(const ShapeByFrame& start, int index, float dx, float dy, float zoom)
{
    if (zoom == 0.0f)
        return 0;
    // Only the control point moves; the point it belongs to keeps its place.
    return MovePoint(*this, start, index, dx, dy, [zoom](CVertexByFrame& v, const CVertexByFrame& s, float x, float y) {
        v.SetControlX(s.GetControlX() + x / zoom);
        v.SetControlY(s.GetControlY() + y / zoom);
    });
}

ShapeByFrame* ShapeByFrame::ConvertToSymbol(int& ask, int& answer)
{
    if (!IsEditable() || !IsSelected() || IsSymbol())
        return nullptr;
    ShapeByFrame* instance = BuildSymbolInstance(ask, answer);
    // A null instance means no conversion took place, and the selection stays as it was.
    if (instance)
        instance->Select();
    return instance;
}

ShapeByFrame* ShapeByFrame::ConvertFromSymbol()
{
    if (!IsEditable() || !IsSelected() || !IsSymbol())
        return nullptr;
    ShapeByFrame* plain = ConvertToPlainShape();
    if (plain)
        plain->Select();
    return plain;
}

// ---- Bounds ----

void ShapeByFrame::ExtendBounds(CRect& rect, CPoint origin, float zoom, int& right, int& left, int& bottom, int& top,
    int& found) const
{
    // `rect` is overwritten with this record's bounds, while the four limits and `found` gather
    // over all calls.
    GetBoundingRect(rect, origin, zoom);
    found = 1;
    Grow(rect, right, left, bottom, top);
}

void ShapeByFrame::ExtendMarkedBounds(CRect& rect, CPoint origin, float zoom, int& right, int& left, int& bottom,
    int& top, int& found) const
{
    // An unmarked record leaves `rect`, the limits and `found` as they were.
    if (!m_Shape || !m_Shape->m_DefinitionMark)
        return;
    ExtendBounds(rect, origin, zoom, right, left, bottom, top, found);
}

// ---- Bone bindings ----

void ShapeByFrame::BindPointsToBones(CSkeleton* skeleton, const CShapeFootPrint& footprint, int offsetX, int offsetY)
{
    if (!skeleton)
        return;
    // Positions are cut to whole units part by part, here and for the bones alike: 10.6 + 5.7
    // counts as 10 + 5 = 15, not 16.
    const int tx = static_cast<int>(m_X), ty = static_cast<int>(m_Y);
    for (int i = 0; i < GetVertexCount(); ++i) {
        CVertexByFrame* p = GetVertexAt(i);
        if (!p)
            continue;
        const int px = tx + static_cast<int>(p->GetX()), py = ty + static_cast<int>(p->GetY());
        // For this point, `best` is the nearest bone point so far and `second` a further one
        // adjacent to it. Nothing here removes earlier bindings of the point.
        Candidate best, second;
        for (int b = 0; b < skeleton->GetBoneCount(); ++b) {
            const ShapeByFrame* bone = skeleton->GetBoneAt(b);
            if (!bone)
                continue;
            const int bx = static_cast<int>(bone->m_X), by = static_cast<int>(bone->m_Y);
            for (int k = 0; k < bone->GetVertexCount(); ++k) {
                CVertexByFrame* q = bone->GetVertexAt(k);
                if (!q)
                    continue;
                const int qx = bx + static_cast<int>(q->GetX()), qy = by + static_cast<int>(q->GetY());
                // The offsets move both ends into the footprint's coordinates. They would cancel
                // out in the distance, so they are added only here.
                if (!footprint.IsStraightPathUniform(qx + offsetX, qy + offsetY, px + offsetX, py + offsetY))
                    continue;
                // Points joined to a candidate already held are passed over; otherwise one joint
                // could fill both places.
                if (Joined(*skeleton, q, best) || Joined(*skeleton, q, second))
                    continue;
                // The differences are widened before squaring, so the products do not overflow an
                // int.
                const long long dx = qx - px, dy = qy - py;
                const long long d = dx * dx + dy * dy;
                if (d < best.distance) {
                    // The former nearest point drops to second place if it is adjacent to the new
                    // one. After A at 100, an adjacent B at 25 gives best = B and second = A.
                    // `better` may refer to `second` itself, which works because the new value is
                    // built before it is assigned.
                    const Candidate& better = best.distance < second.distance ? best : second;
                    if (Adjacent(*skeleton, better, q, bone))
                        second = {better.bone, better.point, std::min(best.distance, second.distance)};
                    else
                        second = {};
                    best = {bone, q, d};
                } else if (d < second.distance) {
                    if (Adjacent(*skeleton, best, q, bone))
                        second = {bone, q, d};
                    else
                        second = {};
                }
            }
        }
        // With no bone point in reach the shape point gets no binding.
        if (!best.point)
            continue;
        // With a single anchor, both places name the same point, so later code must expect the two
        // anchors to be equal.
        if (!second.point)
            second = best;
        AddMapping<CLineBonesMapping>(*skeleton, p, best, second, this);
        // A curved point gets two bindings, one for the point and one for its control point.
        if (p->IsCurve())
            AddMapping<CSplineBonesMapping>(*skeleton, p, best, second, this);
    }
}

void ShapeByFrame::TakeOverBindings(CSkeleton* skeleton, const ShapeByFrame* old)
{
    if (!skeleton || !old)
        return;
    // `old` may appear in three roles: as a bone in a joint, as a bone in a mapping, and as the
    // bound shape. Each stored point is swapped along with its record, or it would still point
    // into `old`.
    for (int j = 0; j < skeleton->GetJointCount(); ++j) {
        CSharedJoint* joint = skeleton->GetJointAt(j);
        for (int k = 0; joint && k < joint->GetPointCount(); ++k)
            if (CBonesPoint* point = joint->GetPointAt(k); point && point->m_Bone == old) {
                point->m_Bone = this;
                point->m_Vertex = SamePoint(*this, point->m_Vertex);
            }
    }
    for (int m = 0; m < skeleton->GetMappingCount(); ++m) {
        CBonesMapping* mapping = skeleton->GetMappingAt(m);
        if (!mapping)
            continue;
        if (mapping->m_FirstBone == old) {
            mapping->m_FirstBone = this;
            mapping->m_FirstAnchor = SamePoint(*this, mapping->m_FirstAnchor);
        }
        // Tested apart from the first bone because both anchors may lie on the same bone.
        if (mapping->m_SecondBone == old) {
            mapping->m_SecondBone = this;
            mapping->m_SecondAnchor = SamePoint(*this, mapping->m_SecondAnchor);
        }
        if (mapping->m_Shape == old) {
            mapping->m_Shape = this;
            mapping->m_Point = SamePoint(*this, mapping->m_Point);
        }
    }
}

// Takes over only the role of bound shape; joints and anchor bones that name `old` are left alone.
void ShapeByFrame::TakeOverPointBindings(CSkeleton* skeleton, const ShapeByFrame* old)
{
    for (int m = 0; skeleton && old && m < skeleton->GetMappingCount(); ++m)
        if (CBonesMapping* mapping = skeleton->GetMappingAt(m); mapping && mapping->m_Shape == old) {
            mapping->m_Shape = this;
            mapping->m_Point = SamePoint(*this, mapping->m_Point);
        }
}

void ShapeByFrame::CopyBindings(const CSkeleton* source, CSkeleton* target, const ShapeByFrame& sourceState)
{
    if (!source || !target)
        return;
    for (int i = 0; i < target->GetMappingCount(); ++i) {
        CBonesMapping* mapping = target->GetMappingAt(i);
        // Mappings are paired by position, so both skeletons must hold them in the same order.
        // Target mappings beyond the source's count stay unchanged.
        const CBonesMapping* from = i < source->GetMappingCount() ? source->GetMappingAt(i) : nullptr;
        if (!mapping || !from)
            continue;
        // The point is carried over by index: point 3 of sourceState becomes point 3 of this
        // record.
        mapping->m_Point = GetVertexAt(IndexOfPoint(sourceState, from->m_Point));
        mapping->m_Shape = this;
        MapBonePoint(*source, *target, from->m_FirstBone, from->m_FirstAnchor, mapping->m_FirstBone,
            mapping->m_FirstAnchor);
        MapBonePoint(*source, *target, from->m_SecondBone, from->m_SecondAnchor, mapping->m_SecondBone,
            mapping->m_SecondAnchor);
    }
}

void ShapeByFrame::RemoveBindingsOf(CSkeleton* skeleton, const ShapeByFrame* state)
{
    // Walks backwards so that removing an entry does not shift those still to be visited. A null
    // skeleton counts as having no mappings.
    for (int m = skeleton ? skeleton->GetMappingCount() : 0; m-- > 0;)
        if (CBonesMapping* mapping = skeleton->GetMappingAt(m); mapping && mapping->m_Shape == state) {
            // The mapping leaves the list before it is freed, so the skeleton never holds a
            // dangling pointer.
            skeleton->RemoveMapping(mapping);
            delete mapping;
        }
}

void ShapeByFrame::RemoveBindingsOfPoint(CSkeleton* skeleton, const CVertexByFrame* point)
{
    // The walk goes on after a hit because a curved point can have both a line and a spline
    // binding.
    for (int m = skeleton ? skeleton->GetMappingCount() : 0; m-- > 0;)
        if (CBonesMapping* mapping = skeleton->GetMappingAt(m); mapping && mapping->m_Point == point) {
            skeleton->RemoveMapping(mapping);
            delete mapping;
        }
}

void ShapeByFrame::ReplaceBoundPoint(CSkeleton* skeleton, const CVertexByFrame* old, CVertexByFrame* replacement)
{
    if (!replacement)
        return;
    for (int m = 0; skeleton && m < skeleton->GetMappingCount(); ++m) {
        CBonesMapping* mapping = skeleton->GetMappingAt(m);
        if (!mapping || mapping->m_Point != old)
            continue;
        mapping->m_Point = replacement;
        // The binding's type has to match the point; when it already does, the same object stays
        // in use.
        if (mapping->IsSpline() == replacement->IsCurve())
            continue;
        // A curve point is followed by a control-point binding, a straight
        // one by a point binding.
        CBonesMapping* rebuilt = replacement->IsCurve() ? static_cast<CBonesMapping*>(new CSplineBonesMapping)
                                                        : static_cast<CBonesMapping*>(new CLineBonesMapping);
        mapping->CopyTo(*rebuilt);
        // The rebuilt mapping takes its place in the skeleton before the old one is deleted.
        skeleton->ReplaceMapping(mapping, rebuilt);
        delete mapping;
    }
}

void ShapeByFrame::MarkBoundBonePoints(CSkeleton* skeleton) const
{
    for (int m = 0; skeleton && m < skeleton->GetMappingCount(); ++m) {
        const CBonesMapping* mapping = skeleton->GetMappingAt(m);
        if (!mapping || !mapping->m_Point)
            continue;
        // A spline binding follows the control point, so that point's selection counts, not the
        // selection of the point itself.
        const bool marks = mapping->IsSpline() ? mapping->m_Point->IsControlSelected() : mapping->m_Point->IsSelected();
        if (!marks)
            continue;
        // The two marks are separate fields, so a bone point serving as both anchors gets both.
        // Marks are only added here; ClearBonePointMarks takes off those of an earlier selection.
        if (mapping->m_FirstAnchor)
            mapping->m_FirstAnchor->m_bFirstBound = 1;
        if (mapping->m_SecondAnchor)
            mapping->m_SecondAnchor->m_bSecondBound = 1;
    }
}

// Clears the marks on every point of every bone, bound or not, since a binding may have gone since
// it was marked.
void ShapeByFrame::ClearBonePointMarks(CSkeleton* skeleton)
{
    for (int b = 0; skeleton && b < skeleton->GetBoneCount(); ++b) {
        const ShapeByFrame* bone = skeleton->GetBoneAt(b);
        for (int k = 0; bone && k < bone->GetVertexCount(); ++k)
            if (CVertexByFrame* v = bone->GetVertexAt(k)) {
                v->m_bFirstBound = 0;
                v->m_bSecondBound = 0;
            }
    }
}

// The same on the record's own skeleton.

void ShapeByFrame::MarkOwnBoundBonePoints()
{
    // A record without a skeleton passes null on, and the shared method then does nothing.
    MarkBoundBonePoints(GetSkeleton());
}

void ShapeByFrame::ClearOwnBonePointMarks()
{
    ClearBonePointMarks(GetSkeleton());
}

void ShapeByFrame::RemoveOwnBindingsOf(const ShapeByFrame* state)
{
    RemoveBindingsOf(GetSkeleton(), state);
}

void ShapeByFrame::RemoveOwnBindingsOfPoint(const CVertexByFrame* point)
{
    RemoveBindingsOfPoint(GetSkeleton(), point);
}

void ShapeByFrame::BindPointsToOwnSkeleton(const CShapeFootPrint& footprint, int offsetX, int offsetY)
{
    if (CSkeleton* skeleton = GetSkeleton())
        BindPointsToBones(skeleton, footprint, offsetX, offsetY);
}

void ShapeByFrame::TakeOverOwnBindings(const ShapeByFrame* old)
{
    TakeOverBindings(GetSkeleton(), old);
}

void ShapeByFrame::ReplaceOwnBoundPoint(const CVertexByFrame* old, CVertexByFrame* replacement)
{
    ReplaceBoundPoint(GetSkeleton(), old, replacement);
}

// ---- Into a symbol's timeline ----

int ShapeByFrame::MoveIntoSymbol(ShapeByFrame& symbolState, int wholeSelection)
{
    CShapeParent* symbol = symbolState.GetShape();
    CZevMovieHolder* target = symbol ? symbol->GetMovieHolder() : nullptr;
    // Checked before anything is written, so a state without a movie holder leaves the buffer file
    // alone.
    if (!target)
        return 0;
    CDocumentHost& document = GetDocumentHost();
    const std::string path = CZevMovie::BufferFilePath(document);
    CZevMovie* source = document.GetCurrentMovie();
    int written = 0;
    // Writing has to come before the switch below, while the current movie is still the one that
    // holds this record.
    if (source)
        written = wholeSelection ? source->WriteFramesDocument(1, 1) : source->WriteShapeDocument(this);
    CCurrentMovieGuard guard(document);
    guard.SwitchTo(target);
    // Asked for again because the guard has changed which movie is current.
    CZevMovie* movie = document.GetCurrentMovie();
    // The buffer file is read only after a successful write; otherwise an older file's content
    // could end up in the symbol.
    const int read = written && movie && movie->LoadFromFile(path, 1, 0, 0, 0, 0, 0);
    if (read)
        movie->AppendOutputFramesIntoSymbol(0.0f, 0.0f);
    if (movie) {
        // The loaded frames are dropped even after a failed read, and the symbol is left with at
        // least one key frame.
        movie->DeleteOutputFrames();
        if (movie->GetKeyFrameCount() == 0)
            movie->AppendNewKeyFrame();
    }
    guard.Restore();
    return read;
}
