/*
 * Derives values from a movie's frames and stores them on its shape definitions and records: the
 * point a shape turns about, its appearance numbers, mask links and frame counts for ending
 * effects. FindRotationCentres passes each eligible shape to FindCentre, which walks neighbouring
 * frames and has SolveCentre compute one fixed point per pair. DeriveDrawingValues runs the steps
 * for a whole movie in order: shadow flags cleared, masks resolved through nested clips, then
 * numbering and pivot detection. Where a method takes a flag, nonzero means m_OutputFrames and
 * zero m_KeyFrames.
 */
#include <cmath>
#include <unordered_set>
#include <utility>

#include "model/effect/Effect.h"
#include "model/movie/SymbolPlacement.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

namespace {

struct Placement {
    CPlacementMatrix m;
    float x = 0.0f, y = 0.0f;
};

// The shape's placement in the frame; false when the frame does not show it
// or its record has no placement matrix.
bool PlacementIn(const CVKeyFrame* frame, const CShapeParent* shape, Placement& out)
{
    ShapeByFrame* record = frame ? frame->FindShapeByDefinition(shape) : nullptr;
    const auto* placed = dynamic_cast<const CSymbolPlacement*>(record);
    // A null record also casts to null, so this one test covers a missing frame, a missing record
    // and a record of another type; out is then left as it was.
    if (!placed)
        return false;
    out.m = placed->GetPlacementMatrix();
    out.x = record->GetXTranslate();
    out.y = record->GetYTranslate();
    return true;
}

struct Centre {
    float u = 0, v = 0, x = 0, y = 0;
};

// The local point that stays at the same stage position from S to T; false
// when the pair cannot give a finite one.
bool SolveCentre(const Placement& s, const Placement& t, float c, Centre& out)
{
    // The fixed point satisfies u*dA + v*dC = -dx and u*dB + v*dD = -dy. Dividing the equations by
    // dC and dD and subtracting removes v; dividing by dA and dB removes u. A quarter turn with Sx
    // 1 to 0, Cos 0 to 1, Sin 0 to -1, Sy 1 to 0 and x 0 to 10 gives both denominators 2 and u = v
    // = 5, which stays at stage point (5, 5).
    const double dx = s.x - t.x, dy = s.y - t.y;
    const double dA = (s.m.m_Sx - t.m.m_Sx) * c, dB = (s.m.m_Cos - t.m.m_Cos) * c;
    const double dC = (s.m.m_Sin - t.m.m_Sin) * c, dD = (s.m.m_Sy - t.m.m_Sy) * c;
    const double uDenominator = dA / dC - dB / dD, vDenominator = dC / dA - dD / dB;
    if (uDenominator == 0 || vDenominator == 0)
        return false;
    const double u = -(dx / dC - dy / dD) / uDenominator;
    const double v = -(dx / dA - dy / dB) / vDenominator;
    const double x = u * s.m.m_Sx * c + v * s.m.m_Sin * c + s.x;
    const double y = v * s.m.m_Sy * c + u * s.m.m_Cos * c + s.y;
    // A zero difference above turns into an infinity or NaN instead of failing there, and NaN
    // passes the comparison with 0, so it is caught here.
    if (!std::isfinite(u) || !std::isfinite(v) || !std::isfinite(x) || !std::isfinite(y))
        return false;
    out = {static_cast<float>(u), static_cast<float>(v), static_cast<float>(x), static_cast<float>(y)};
    return true;
}

bool IsPlainTurn(const CPlacementMatrix& m)
{
    // In a turn without mirroring the two cross terms cancel: Cos 1 with Sin -1 passes, while 1
    // with 1 sums to 2 and fails.
    return std::fabs(m.m_Cos + m.m_Sin) < 0.05f && std::fabs(m.m_Cos) <= 1.05f;
}

// Scans the frame pairs of one shape; true with the centre when at least
// two consecutive pairs agreed.
bool FindCentre(const CTypedPtrArray<CVKeyFrame>& frames, const CShapeParent& shape, Centre& centre)
{
    // Text has its matrix terms scaled by its font size over 51, so size 102 gives c = 2; other
    // shapes use them as they are.
    const float c = shape.IsText() ? static_cast<float>(shape.GetFontSize()) / 51.0f : 1.0f;
    if (c == 0.0f)
        return false;  // a text of size 0 cannot turn about anything
    bool confirmed = false, havePrevious = false;
    Centre previous;
    Placement s, t;
    bool haveS = frames.GetSize() > 0 && PlacementIn(frames.GetAt(0), &shape, s);
    for (int j = 0; j + 1 < frames.GetSize(); ++j) {
        bool haveT = PlacementIn(frames.GetAt(j + 1), &shape, t);
        // A frame without the shape skips the pair but keeps previous, so the solved pairs on
        // either side of a gap are still compared with each other.
        if (!haveS || !haveT) {
            s = t;
            haveS = haveT;
            continue;
        }
        // The determinants measure the area scale, which a pure turn leaves alone. The strict
        // comparison is written negated so that a zero area or a NaN is rejected as well.
        const double ds = s.m.m_Sx * s.m.m_Sy - s.m.m_Cos * s.m.m_Sin;
        const double dt = t.m.m_Sx * t.m.m_Sy - t.m.m_Cos * t.m.m_Sin;
        if (!IsPlainTurn(s.m) || !IsPlainTurn(t.m) || !(std::fabs(ds - dt) < 0.05 * std::fabs(ds)))
            return false;
        // Too small a change in any term would make the divisions in SolveCentre unstable. The
        // scan stops here instead of failing, so a centre confirmed by earlier pairs still counts.
        // From an upright unit matrix, 20 degrees changes Sx by only 0.06 and stops; 30 degrees
        // changes it by 0.13 and goes on.
        if (std::fabs(s.m.m_Cos - t.m.m_Cos) < 0.1f || std::fabs(s.m.m_Sin - t.m.m_Sin) < 0.1f ||
            std::fabs(s.m.m_Sx - t.m.m_Sx) < 0.1f || std::fabs(s.m.m_Sy - t.m.m_Sy) < 0.1f)
            break;
        Centre current;
        if (!SolveCentre(s, t, c, current))
            return false;
        // One pair has nothing to be checked against, so at least three frames are needed. A
        // single disagreement of more than 5 rejects the shape, even after earlier agreement.
        if (havePrevious) {
            if (std::fabs(current.u - previous.u) > 5 || std::fabs(current.v - previous.v) > 5 ||
                std::fabs(current.x - previous.x) > 5 || std::fabs(current.y - previous.y) > 5)
                return false;
            confirmed = true;
        }
        previous = current;
        havePrevious = true;
        s = t;
    }
    centre = previous;
    return confirmed;
}

}  // namespace

void CZevMovie::FindRotationCentres(int flag)
{
    const auto& frames = flag ? m_OutputFrames : m_KeyFrames;
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i) {
        CShapeParent* shape = m_ShapeParents.GetAt(i);
        if (!shape)
            continue;
        Centre centre;
        bool found = shape->IsSymbolKind() && !shape->IsButton() && !shape->GetNu() && FindCentre(frames, *shape, centre);
        // FindCentre can leave an unconfirmed point in centre, so it is zeroed before the fields
        // are written; a result from an earlier run is overwritten too.
        if (!found)
            centre = {};
        shape->m_RotationCenterFound = found ? 1 : 0;
        shape->m_RotationCenterX = centre.u;
        shape->m_RotationCenterY = centre.v;
        shape->m_StageRotationCenterX = centre.x;
        shape->m_StageRotationCenterY = centre.y;
    }
}

void CZevMovie::NumberAppearances(int frame, int flag) const
{
    // A value is stored only where it changed, final: a drawing on another
    // thread reads no count half made, and a document drawn before is not
    // written again.
    const auto& frames = flag ? m_OutputFrames : m_KeyFrames;
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i) {
        CShapeParent* shape = m_ShapeParents.GetAt(i);
        if (!shape)
            continue;
        int count = 0;
        if (shape->GetTransitionCount() > 0 || shape->GetSpinRotateEffectCount() > 0)
            for (int j = 0; j < frames.GetSize(); ++j) {
                CVKeyFrame* keyFrame = frames.GetAt(j);
                ShapeByFrame* record = keyFrame ? keyFrame->FindShapeByDefinition(shape) : nullptr;
                if (!record)
                    continue;
                // The count runs over all frames even when only one is to be stored, because a
                // record's number depends on the frames before it. A shape shown in frames 2, 3
                // and 5 gets 0, 1 and 2, and an appearance count of 3.
                if ((j == frame || frame == kEveryFrame) && record->m_EffectFrame != count)
                    record->m_EffectFrame = count;
                ++count;
            }
        if (shape->m_AppearanceCount != count)
            shape->m_AppearanceCount = count;
        if (shape->m_SecondAppearanceCount != 0)
            shape->m_SecondAppearanceCount = 0;
    }
}

namespace {

// The mask links of every key frame of a movie and of the clips it shows,
// each movie once.
void ResolveEveryMask(const CZevMovie& movie, std::unordered_set<const CZevMovie*>& done)
{
    // Marking the movie before descending resolves a clip used by several definitions once, and
    // ends the recursion if clips refer back to each other.
    if (!done.insert(&movie).second)
        return;
    // Most frames of a long timeline hold no records: nothing to link.
    const CTypedPtrArray<CVKeyFrame>& frames = movie.m_KeyFrames;
    for (int k = 0; k < frames.GetSize(); ++k)
        if (CVKeyFrame* frame = frames.GetAt(k); frame && std::as_const(*frame).Shapes().GetSize() > 0)
            frame->ResolveMasks(0);
    for (int i = 0; i < movie.m_ShapeParents.GetSize(); ++i)
        if (const CShapeParent* definition = movie.m_ShapeParents.GetAt(i))
            if (const CZevMovie* clip = definition->GetMovie())
                ResolveEveryMask(*clip, done);
}

}  // namespace

void CZevMovie::DeriveDrawingValues() const
{
    // Masked definitions are found afresh: a mask removed since lets the
    // shadow show again.
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i)
        if (CShapeParent* definition = m_ShapeParents.GetAt(i))
            definition->SetShadowUnderMask(false);
    std::unordered_set<const CZevMovie*> done;
    ResolveEveryMask(*this, done);
    NumberAppearances(kEveryFrame, 0);
    DetectPivotRotations(0);
}

namespace {

bool HasEndingEffect(CShapeParent& shape)
{
    const CTypedPtrArray<CEffect>& transitions = shape.EffectList(0);
    for (int i = 0; i < transitions.GetSize(); ++i)
        if (const CEffect* e = transitions.GetAt(i); e && (e->IsFadeOut() || e->IsShrink() || e->IsZoomOut()))
            return true;
    const CTypedPtrArray<CEffect>& turns = shape.EffectList(1);
    // A rotation counts as an ending effect only with its final-frames flag set; the transitions
    // above need no such flag.
    for (int i = 0; i < turns.GetSize(); ++i)
        if (const CEffect* e = turns.GetAt(i); e && e->IsRotate() && e->GetFinalFramesFlag())
            return true;
    return false;
}

}  // namespace

void CZevMovie::CountEffectFrames(int useOutputFrames)
{
    const auto& frames = useOutputFrames ? m_OutputFrames : m_KeyFrames;
    for (int i = 0; i < m_ShapeParents.GetSize(); ++i) {
        CShapeParent* shape = m_ShapeParents.GetAt(i);
        if (!shape)
            continue;
        // Both counters are reset before the effect test, so a shape whose ending effect was
        // removed does not keep its old count.
        shape->m_EffectFramesPlayed = shape->m_EffectFramesShown = 0;
        if (!HasEndingEffect(*shape))
            continue;
        for (int j = 0; j < frames.GetSize(); ++j)
            if (const CVKeyFrame* frame = frames.GetAt(j); frame && frame->FindShapeByDefinition(shape))
                ++shape->m_EffectFramesShown;
    }
}
