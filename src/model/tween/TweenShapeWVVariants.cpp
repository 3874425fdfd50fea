// Two variants of the morph: the band of a tapered line, and vertices that
// follow a cubic through four key frames.
#include <algorithm>
#include <cmath>

#include "model/shape/ShapeParent.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/shape/vector/TaperedBand.h"
#include "model/tween/TweenShapeWV.h"
#include "model/vertex/TweenVertex.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"
#include "render/surface/PixelFormat.h"

namespace {

// The pointers are borrowed from built, so it must outlive the result. Build keeps both bands as
// locals until the matching is done.
std::vector<const CVertexByFrame*> BandOf(const TaperedBand& built)
{
    std::vector<const CVertexByFrame*> band;
    for (const auto& v : built)
        band.push_back(v.get());
    return band;
}

int Clamp255(int value)
{
    return std::clamp(value, 0, 255);
}

}  // namespace

// ---- Tapered lines ----

CTweenShapeWVTL::CTweenShapeWVTL(CDocumentHost* document, int smoothing, uint32_t background, ShapeByFrame* start,
                                 int count, ShapeByFrame* end, int creatorValue)
    : CTweenShapeWV(document, smoothing, background, start, count, end, creatorValue)
{
    if (!m_pStart)
        return;
    // The band is a closed, borderless outline filled in the border colour.
    const ShapeByFrame* states[2] = {m_pStart, m_pEnd};
    // The line's colour goes into the body slots, index 0 for the start state and 1 for the end.
    // GetBodyColorAt later mixes the split components, because a packed colour cannot be
    // interpolated as one number.
    for (int k = 0; k < 2; ++k) {
        m_BodyColor[k] = states[k]->m_BorderColor;
        m_BodyRGB[k][0] = render::RedOf(m_BodyColor[k]);
        m_BodyRGB[k][1] = render::GreenOf(m_BodyColor[k]);
        m_BodyRGB[k][2] = render::BlueOf(m_BodyColor[k]);
        m_BodyTransparency[k] = states[k]->m_BorderTransparency;
        m_BorderWidth[k] = 0;
        m_BorderScale[k] = 0.0f;
    }
    m_bStartClosed = 0;
    m_bFilled = 1;
}

// Lays out 2n tween vertices around the band, where n is the definition's vertex count, then
// matches them to the start and end bands. CreateFrameState depends on this layout to pair the two
// sides again. An early return leaves the list empty.
void CTweenShapeWVTL::Build()
{
    ResetEasing();
    m_TweenVertices.clear();
    m_FrameGradients.clear();
    m_bPolar = m_bRotation = 0;
    auto* start = dynamic_cast<NSidedByFrame*>(m_pStart);
    auto* end = dynamic_cast<NSidedByFrame*>(m_pEnd);
    if (!start || !m_pDefinition)
        return;
    // An end state of another kind has no band to build, so both ends share the start's band. The
    // translation below is still taken from m_pEnd.
    if (!end)
        end = start;
    const int n = m_pDefinition->GetVertexParentCount();
    m_nVertexParentCount = n;

    // The key frames' bands are this build's own: the records stay as they are.
    const TaperedBand startBuilt = BuildTaperedBand(*start);
    // When both ends are one state the band is built once. The empty placeholder is then unread,
    // as endBand copies the pointers of startBand.
    const TaperedBand endBuilt = end != start ? BuildTaperedBand(*end) : TaperedBand{};
    const std::vector<const CVertexByFrame*> startBand = BandOf(startBuilt);
    const std::vector<const CVertexByFrame*> endBand = end != start ? BandOf(endBuilt) : startBand;

    m_fStartX = m_pStart->m_X, m_fStartY = m_pStart->m_Y;
    m_fEndX = m_pEnd->m_X, m_fEndY = m_pEnd->m_Y;
    m_fTranslateDX = m_fEndX - m_fStartX;
    m_fTranslateDY = m_fEndY - m_fStartY;
    DetectOrientation(startBand);

    // The first side along the vertex definitions, the second back from the
    // last to the second, after the first (the cap at the far end).
    for (int k = 0; k < 2 * n; ++k) {
        // With n = 3, k runs from 0 to 5 and gives the indices 0, 1, 2, 0, 2, 1.
        const int index = k < n ? k : (k == n ? 0 : 2 * n - k);
        CVertexParent* parent = m_pDefinition->GetVertexParentAt(index);
        CTweenVertex* v = parent ? parent->CreateTweenVertex() : nullptr;
        // A missing parent, or one that makes no vertex, still gets an entry. Skipping it would
        // shift the later entries and break the pairing by index in CreateFrameState.
        m_TweenVertices.emplace_back(v ? v : new CTweenLineVertex(parent));
    }
    // The number of band vertices marked IsT1, which is passed on as the length of the first side.
    auto firstSide = [](const std::vector<const CVertexByFrame*>& band) {
        return static_cast<int>(std::count_if(band.begin(), band.end(), [](const CVertexByFrame* v) {
            return v && v->IsT1();
        }));
    };
    // True only when the end band has exactly one vertex more than the start band and the start
    // state is open. Bands of 6 and 7 qualify, bands of 6 and 8 do not. Both calls below get the
    // same answer, so the two ends are matched under one rule.
    const bool growAtEnd = endBand.size() == startBand.size() + 1 && !m_pStart->IsClosed();
    MatchPositionsFrom(startBand, 0, growAtEnd, firstSide(startBand));
    MatchPositionsFrom(endBand, 1, growAtEnd, firstSide(endBand));
    // Runs after both ends have been matched, since the call itself passes nothing but the
    // translation.
    for (auto& v : m_TweenVertices)
        v->SetupLinear(m_fTranslateDX, m_fTranslateDY);

    std::fill(std::begin(m_Increments), std::end(m_Increments), 0.0f);
    // There are m_nCount frames between the keys, hence m_nCount + 1 steps. Red going from 0 to
    // 100 over 4 in-betweens grows by 20 a frame.
    for (int c = 0; c < 3; ++c)
        m_Increments[c] = static_cast<float>(m_BodyRGB[1][c] - m_BodyRGB[0][c]) / static_cast<float>(m_nCount + 1);
}

// Without easing or a motion path, each component is its start plus frame times its increment, so
// 200 with an increment of -25 is 150 at frame 2. Otherwise the progress value scales the whole
// difference. Both ways cut the change toward zero.
uint32_t CTweenShapeWVTL::GetBodyColorAt(int frame) const
{
    int rgb[3] = {};
    const bool eased = m_nEasingId != 0 || m_pMotionPath;
    const float t = GetProgress(frame);
    for (int c = 0; c < 3; ++c) {
        const int start = m_BodyRGB[0][c], end = m_BodyRGB[1][c];
        const int value = eased ? start + static_cast<int>(static_cast<float>(end - start) * t)
                                : start + static_cast<int>(static_cast<float>(frame) * m_Increments[c]);
        // An overshooting easing would spill into the next component.
        rgb[c] = Clamp255(value);
    }
    return render::MakeColorRef(rgb[0], rgb[1], rgb[2]);
}

// Turns the band back into a line: a clone of the start state whose vertices are the midpoints
// between the two sides. The caller owns the result, and gets null when a state is missing or the
// clone is not a ShapeWVByFrame.
ShapeByFrame* CTweenShapeWVTL::CreateFrameState(int frame) const
{
    if (!m_pStart || !m_pEnd)
        return nullptr;
    auto* state = dynamic_cast<ShapeWVByFrame*>(m_pStart->Clone());
    if (!state)
        return nullptr;
    const float t = GetProgress(frame);
    // Thickness and taper use the clamped progress, so they stay between their key values. The
    // vertices use t itself and may overshoot with the easing.
    const float clamped = GetClampedProgress(frame);
    auto lerp = [clamped](int a, int b) { return a + static_cast<int>(static_cast<float>(b - a) * clamped); };
    state->SetOutlineColor(GetBodyColorAt(frame));
    state->m_BorderTransparency = GetRawBodyTransparencyAt(frame);
    state->SetOutlineThickness(lerp(m_pStart->GetOutlineThickness(), m_pEnd->GetOutlineThickness()));
    state->m_nTaperWidth = lerp(m_pStart->GetT2(), m_pEnd->GetT2());
    // The clone arrives with the start state's vertices, which must go before the interpolated
    // ones are added.
    state->DeleteAllVertices();
    const int n = GetTweenVertexCount() / 2;
    for (int i = 0; i < n; ++i) {
        // Vertex i's two sides lie at i and 2n - 1 - i; the second-side
        // entry carrying its control point follows at 2n - i.
        const CTweenVertex& a = *m_TweenVertices[static_cast<size_t>(i)];
        const CTweenVertex& b = *m_TweenVertices[static_cast<size_t>(2 * n - 1 - i)];
        // With n = 3, vertex 1 averages entries 1 and 4 and takes its control point from entries 1
        // and 5. For vertex 0 the index 2n would lie past the end, and the modulo wraps it to 0.
        const CTweenVertex& c = *m_TweenVertices[static_cast<size_t>((2 * n - i) % (2 * n))];
        CVertexParent* parent = a.GetParent();
        CVertexByFrame* v = parent ? parent->CreateVertexByFrame() : nullptr;
        if (!v)
            continue;
        v->SetX((a.GetXAt(t) + b.GetXAt(t)) / 2);
        v->SetY((a.GetYAt(t) + b.GetYAt(t)) / 2);
        if (a.IsCurve() && c.IsCurve()) {
            v->SetControlX((a.GetControlXAt(t) + c.GetControlXAt(t)) / 2);
            v->SetControlY((a.GetControlYAt(t) + c.GetControlYAt(t)) / 2);
        }
        state->AddVertex(v);
    }
    return state;
}

// ---- Cubic paths ----

CTweenShapeWVCubic::CTweenShapeWVCubic(CDocumentHost* document, int segment, int smoothing, uint32_t background,
                                       ShapeByFrame* s1, int count1, ShapeByFrame* s2, int count2, ShapeByFrame* s3,
                                       int count3, ShapeByFrame* s4, int creatorValue)
    : CTweenShapeWV(document, smoothing, background, s1, count1, s2, creatorValue), m_nCubicSegment(segment),
      m_nCount1(std::max(count1, 0)), m_nCount2(std::max(count2, 0)), m_nCount3(std::max(count3, 0)),
      m_pFirst(s1), m_pSecond(s2), m_pThird(s3), m_pFourth(s4)
{
}

// Picks the state that opens the drawn interval. The mapping must agree with the choice of p in
// Build.
ShapeByFrame* CTweenShapeWVCubic::GetReferenceState() const
{
    switch (m_nCubicSegment) {
    case -1: return m_pSecond;
    case -2: return m_pThird;
    case -3: return m_pFourth;
    default: return m_pFirst;
    }
}

// Two things are set up here. Colours, gradients and progress follow the drawn pair of states,
// while the vertices get all four key positions, whichever interval is drawn.
void CTweenShapeWVCubic::Build()
{
    m_TweenVertices.clear();
    m_FrameGradients.clear();
    m_bPolar = m_bRotation = 0;
    m_nOrientation = 1;
    ShapeByFrame* const states[4] = {m_pFirst, m_pSecond, m_pThird, m_pFourth};
    if (!m_pDefinition || std::find(std::begin(states), std::end(states), nullptr) != std::end(states))
        return;

    // The drawn interval: its pair of states and in-between count. The
    // tween's progress, colours, gradients and export codes follow that
    // count, so every frame drawn has its entry.
    ShapeByFrame *p = m_pFirst, *q = m_pSecond;
    int count = m_nCount1;
    switch (m_nCubicSegment) {
    case -1: p = m_pSecond, q = m_pThird, count = m_nCount2; break;
    case -2: p = m_pThird, q = m_pFourth, count = m_nCount3; break;
    // The last segment rests on the fourth state, so both ends of the pair are the same and only
    // the path can differ between frames.
    case -3: p = q = m_pFourth, count = m_nCount3; break;
    default: break;
    }
    m_nCount = count;
    // The constructor keeps the counts at zero or above, so the divisor is at least 1. A count of
    // 4 gives a step of 0.2.
    m_dStep = 1.0 / (count + 1);
    // One entry for each in-between and one for each of the two key frames.
    SizeExportCodes(count + 2);
    m_pStart = p;
    m_pEnd = q;
    ResetEasing();

    const ShapeByFrame* pair[2] = {p, q};
    m_bStartClosed = p->IsClosed() ? 1 : 0;
    // A fill at either end is enough, whereas closedness comes from the opening state alone.
    m_bFilled = p->HasFill() || q->HasFill() ? 1 : 0;
    for (int k = 0; k < 2; ++k)
        TakeStateValues(k, *pair[k]);
    BuildGradients(true);
    ComputeIncrements();
    DetectRotation();

    // These come from the four key states in order and not from p and q, so the translation runs
    // from the first to the second even when a later interval is drawn.
    m_fStartX = m_pFirst->m_X, m_fStartY = m_pFirst->m_Y;
    m_fEndX = m_pSecond->m_X, m_fEndY = m_pSecond->m_Y;
    m_fThirdX = m_pThird->m_X, m_fThirdY = m_pThird->m_Y;
    m_fFourthX = m_pFourth->m_X, m_fFourthY = m_pFourth->m_Y;
    m_fTranslateDX = m_fEndX - m_fStartX;
    m_fTranslateDY = m_fEndY - m_fStartY;

    const int n = m_pDefinition->GetVertexParentCount();
    m_nVertexParentCount = n;
    m_MatchFlags.assign(static_cast<size_t>(n), 0);
    for (int i = 0; i < n; ++i) {
        CVertexParent* parent = m_pDefinition->GetVertexParentAt(i);
        CTweenVertex* made = parent ? parent->CreateCubicTweenVertex() : nullptr;
        CTweenVertex& v = *m_TweenVertices.emplace_back(made ? made : new CTweenLineVertexCubic(parent));
        const CVertexByFrame* keys[4] = {};
        for (int k = 0; k < 4; ++k)
            keys[k] = states[k]->GetVertexAt(i);
        // The creator pairs vertices by index only when every state has one.
        if (std::find(std::begin(keys), std::end(keys), nullptr) != std::end(keys))
            continue;
        v.SetX0(keys[0]->GetX()), v.SetY0(keys[0]->GetY());
        v.SetX1(keys[1]->GetX()), v.SetY1(keys[1]->GetY());
        v.SetX2(keys[2]->GetX()), v.SetY2(keys[2]->GetY());
        v.SetX3(keys[3]->GetX()), v.SetY3(keys[3]->GetY());
        // A line kind ignores the control points.
        v.SetControlX0(keys[0]->GetControlX()), v.SetControlY0(keys[0]->GetControlY());
        v.SetControlX1(keys[1]->GetControlX()), v.SetControlY1(keys[1]->GetControlY());
        v.SetControlX2(keys[2]->GetControlX()), v.SetControlY2(keys[2]->GetControlY());
        v.SetControlX3(keys[3]->GetControlX()), v.SetControlY3(keys[3]->GetControlY());
        // Has to come last, once all four positions and control points are stored in the vertex.
        v.SetupCubic(m_nCubicSegment, m_nCount1, m_nCount2, m_nCount3, m_fStartX, m_fStartY, m_fEndX, m_fEndY,
                     m_fThirdX, m_fThirdY, m_fFourthX, m_fFourthY);
    }
}

// Beyond the base test, compares each vertex's relative position at frame 0 and at m_nCount + 1,
// the closing key frame.
bool CTweenShapeWVCubic::HasChange() const
{
    if (CTweenShapeWV::HasChange())
        return true;
    // The drawn pair may be one state while the path still moves.
    for (int i = 0; i < GetTweenVertexCount(); ++i)
        if (GetVertexRelXAt(i, 0) != GetVertexRelXAt(i, m_nCount + 1) ||
            GetVertexRelYAt(i, 0) != GetVertexRelYAt(i, m_nCount + 1))
            return true;
    return false;
}
