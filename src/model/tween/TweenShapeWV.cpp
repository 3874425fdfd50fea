/*
 * Turns the start and end key-frame states of a shape into a list of tween vertices and computes
 * from it the outline, fill and bounds at a given frame. Build() prepares the data: it blends the
 * frame gradients, creates one tween vertex per definition vertex, places both ends with
 * MatchPositions, then picks the kind of motion. The per-frame methods read that result, so
 * Build() has to run before them. m_bPolar decides whether points follow GetProgress() along their
 * path or orbit the centre found by DetectPolar(), and m_bRotation does the same for the bitmap
 * fill matrix. EmitOutline() feeds BoundsAt(), while CreateFrameState() produces a separate
 * key-frame-like state for one frame.
 */
#include "model/tween/TweenShapeWV.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "model/gradient/Gradient.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/OutlineBuffers.h"
#include "model/vertex/TweenVertex.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"
#include "render/surface/PixelFormat.h"

namespace {

// Multiplying gives degrees, as in Direction(); DetectPolar() divides by it to get back to
// radians.
constexpr double kDegreesPerRadian = 180 / 3.1415926535;

// Null for a null vertex or a line. The static_cast relies on IsCurve() being true only for spline
// vertices.
CTweenSplineVertex* AsSpline(CTweenVertex* v)
{
    return v && v->IsCurve() ? static_cast<CTweenSplineVertex*>(v) : nullptr;
}

// `which` is the side throughout these helpers: 0 is the start state, anything else the end state.
void SetPosition(CTweenVertex& v, int which, float x, float y)
{
    which ? (v.SetX1(x), v.SetY1(y)) : (v.SetX0(x), v.SetY0(y));
}

float PositionX(const CTweenVertex& v, int which) { return which ? v.GetX1() : v.GetX0(); }
float PositionY(const CTweenVertex& v, int which) { return which ? v.GetY1() : v.GetY0(); }

// A line kind ignores the control point.
void SetControl(CTweenVertex& v, int which, float x, float y)
{
    which ? (v.SetControlX1(x), v.SetControlY1(y)) : (v.SetControlX0(x), v.SetControlY0(y));
}

// Direction of an offset in degrees, 0 .. 360.
double Direction(double dx, double dy)
{
    // Near-vertical offsets are answered directly, so the division below never meets a dx close to
    // zero. A zero offset gives 90.
    if (std::fabs(dx) < 0.1)
        return dy >= 0 ? 90.0 : 270.0;
    double a = std::atan(dy / dx) * kDegreesPerRadian;
    // atan only covers -90 to 90, so the left half needs half a turn: (-1, 1) gives -45, then 135.
    // On the right, negative results wrap: (1, -1) gives -45, then 315.
    if (dx < 0)
        a += 180;
    else if (dy < 0)
        a += 360;
    return a;
}

// The bitmap fill matrix's angle, or false when the matrix is not a turn.
bool FillAngle(const ShapeByFrame& s, float& angle, float& determinant)
{
    const float a = s.GetBsx(), d = s.GetBsy(), b = s.GetBco(), c = s.GetBsi();
    // In a pure turn the two skew terms are opposite, so their sum must be close to zero, and a
    // sine cannot lie far beyond 1.
    if (std::fabs(b + c) >= 0.05f || std::fabs(b) > 1.05f)
        return false;
    // The factor by which the matrix scales area, 1 for a plain turn. DetectRotation() compares it
    // between the two sides.
    determinant = a * d - b * c;
    // With a near zero, b / a would blow up; the angle is then a quarter or three quarters of a
    // turn, in radians.
    if (std::fabs(a) <= 0.001f)
        angle = b > 0 ? 1.570796f : 4.712388f;
    else
        angle = CTweenShape::FixAngleQuadrant(a, b, std::atan(b / a));
    return true;
}

// The pointers are borrowed from the state and must not outlive it. Null entries are kept so that
// indices still match, and callers check for them.
std::vector<const CVertexByFrame*> VerticesOf(const ShapeByFrame& state)
{
    std::vector<const CVertexByFrame*> list;
    list.reserve(static_cast<std::size_t>(std::max(state.GetVertexCount(), 0)));
    for (int i = 0; i < state.GetVertexCount(); ++i)
        list.push_back(state.GetVertexAt(i));
    return list;
}

// The first entry of each vertex definition, by the definition: an open
// table of twice as many slots as entries, looked up for every tween vertex.
class FirstEntries {
public:
    explicit FirstEntries(int entries)
    {
        // The size is a power of two so that the mask can replace a modulo, and at least twice the
        // entries so that a probe meets an empty slot: 20 entries go 16, 32, 64. Adding more
        // definitions than announced would break that.
        size_t size = 16;
        while (size < 2 * static_cast<size_t>(std::max(entries, 0)))
            size *= 2;
        m_Slots.assign(size, {nullptr, -1});
        m_Mask = size - 1;
    }
    // Keeps the first index a definition is given.
    void Add(const CVertexParent* parent, int index)
    {
        // Linear probing from the home slot, wrapping through the mask. Null marks an empty slot,
        // so a null parent would look as if it were already stored; the caller filters those out.
        for (size_t slot = Home(parent);; slot = (slot + 1) & m_Mask) {
            if (m_Slots[slot].first == parent)
                return;
            if (!m_Slots[slot].first) {
                m_Slots[slot] = {parent, index};
                return;
            }
        }
    }
    // -1 when the definition has no entry.
    int Find(const CVertexParent* parent) const
    {
        // Stopping at the first empty slot is valid because entries are never removed.
        for (size_t slot = Home(parent);; slot = (slot + 1) & m_Mask) {
            if (m_Slots[slot].first == parent)
                return m_Slots[slot].second;
            if (!m_Slots[slot].first)
                return -1;
        }
    }

private:
    size_t Home(const CVertexParent* parent) const
    {
        // Drops the low address bits, which alignment tends to make equal, then multiplies to
        // spread the rest and takes higher bits of the product as the slot.
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(parent) >> 4) * 0x9E3779B97F4A7C15ull >> 20) & m_Mask;
    }
    std::vector<std::pair<const CVertexParent*, int>> m_Slots;
    size_t m_Mask = 0;
};

// Fixed-point mix whose weights must add up to 512, since the shift divides by 512. From 0 to 255
// with we = 128: 32640 >> 9 = 63, the fraction being dropped.
int Blend(int start, int end, int ws, int we)
{
    return (start * ws + end * we) >> 9;
}

// The float version of Blend(), with the same weights; the factor is exactly 1/512.
float BlendF(float start, float end, int ws, int we)
{
    return (static_cast<float>(ws) * start + static_cast<float>(we) * end) * 0.001953125f;
}

// Moves value towards 255 by amount/256 of the remaining distance: 100 raised by 128 gives 100 +
// (155 * 128 >> 8) = 177. Because of the shift, 0 raised by 255 gives 254. Zero or negative
// amounts change nothing.
int RaiseBy(int value, int amount)
{
    if (amount <= 0)
        return value;
    return std::clamp(value + ((255 - value) * amount >> 8), 0, 255);
}

}  // namespace

// Overwrites bands that g already has; it neither adds nor removes any, and those past the
// shortest of the three lists stay as they were. Each side's transparency is first raised by its
// own body transparency, ts or te, and then blended.
void BlendGradientBands(const CGradient& start, const CGradient& end, int ts, int te, int ws, int we, CGradient& g)
{
    const int n = std::min({start.GetBandCount(), end.GetBandCount(), g.GetBandCount()});
    for (int b = 0; b < n; ++b) {
        const CGradientBand& sb = *start.GetBand(b);
        const CGradientBand& eb = *end.GetBand(b);
        CGradientBand& band = *g.GetBand(b);
        band.m_Position = BlendF(sb.m_Position, eb.m_Position, ws, we);
        band.m_Color = render::MakeColorRef(Blend(render::RedOf(sb.m_Color), render::RedOf(eb.m_Color), ws, we),
                                            Blend(render::GreenOf(sb.m_Color), render::GreenOf(eb.m_Color), ws, we),
                                            Blend(render::BlueOf(sb.m_Color), render::BlueOf(eb.m_Color), ws, we));
        band.m_Transparency = Blend(RaiseBy(sb.m_Transparency, ts), RaiseBy(eb.m_Transparency, te), ws, we);
    }
}

// Gives the caller its own copy of the step's gradient, with the bands blended as well, or null
// when the tween has no frame gradients.
std::unique_ptr<CGradient> StepBandsGradient(const CTweenShape& tween, int step)
{
    const CGradient* frame = tween.GetFrameGradient(step);
    if (!frame)
        return nullptr;
    // Working on a clone keeps the gradient stored in the tween unchanged when the bands are
    // rewritten.
    std::unique_ptr<CGradient> g = frame->Clone();
    const CGradient* a = tween.GetStartState() ? tween.GetStartState()->GetGradient() : nullptr;
    const CGradient* b = tween.GetEndState() ? tween.GetEndState()->GetGradient() : nullptr;
    // A longer tween blends its frame gradients' bands itself.
    if (tween.GetCount() >= 3 || !a || !b)
        return g;
    // The weight grows by a whole number per step: with a count of 1 step 1 gives 256 and 256, and
    // with a count of 2 each step adds 170, so step 3 gives 510.
    const int we = std::clamp(step * (512 / (tween.GetCount() + 1)), 0, 512), ws = 512 - we;
    BlendGradientBands(*a, *b, tween.GetStartBodyTransparency(), tween.GetEndBodyTransparency(), ws, we, *g);
    return g;
}

CTweenShapeWV::~CTweenShapeWV()
{
    ForgetTooManyPoints(this);
}

// An index outside the list gives null, which lets the query methods below answer false or 0 for
// it.
CTweenVertex* CTweenShapeWV::GetTweenVertex(int i) const
{
    return i >= 0 && i < GetTweenVertexCount() ? m_TweenVertices[static_cast<size_t>(i)].get() : nullptr;
}

bool CTweenShapeWV::IsRestartVertex(int i) const
{
    const CTweenVertex* v = GetTweenVertex(i);
    return v && v->GetParent() && v->GetParent()->IsRestart();
}

bool CTweenShapeWV::IsCurveVertex(int i) const
{
    const CTweenVertex* v = GetTweenVertex(i);
    return v && v->IsCurve();
}

// A curve counts twice, for its control point and its own point.
int CTweenShapeWV::GetOutlinePointCount() const
{
    int n = 0;
    for (const auto& v : m_TweenVertices)
        n += v->IsCurve() ? 2 : 1;
    return n;
}

// Takes ownership of the gradient and ignores null. The position in the list is the frame number
// GetFrameGradient() looks up, so the order of calls matters.
void CTweenShapeWV::AddFrameGradient(CGradient* gradient)
{
    if (gradient)
        m_FrameGradients.emplace_back(gradient);
}

// Frames outside the list get the nearest gradient, the first or the last; null only when there
// are none. The tween keeps ownership.
const CGradient* CTweenShapeWV::GetFrameGradient(int frame) const
{
    if (m_FrameGradients.empty())
        return nullptr;
    const int last = static_cast<int>(m_FrameGradients.size()) - 1;
    return m_FrameGradients[static_cast<size_t>(std::clamp(frame, 0, last))].get();
}

void CTweenShapeWV::Build()
{
    // Cleared ahead of the check below, so that a rebuild without a start state or definition
    // leaves no vertices, frame gradients or motion flags from the previous one.
    ResetEasing();
    m_TweenVertices.clear();
    m_FrameGradients.clear();
    m_bPolar = m_bRotation = 0;
    if (!m_pStart || !m_pDefinition)
        return;
    const int n = m_pDefinition->GetVertexParentCount();
    m_nVertexParentCount = n;
    m_MatchFlags.assign(static_cast<size_t>(n), 0);

    BuildGradients();

    DetectOrientation(VerticesOf(*m_pStart));

    m_TweenVertices.reserve(static_cast<size_t>(std::max(n, 0)));
    for (int i = 0; i < n; ++i) {
        CVertexParent* parent = m_pDefinition->GetVertexParentAt(i);
        CTweenVertex* v = parent ? parent->CreateTweenVertex() : nullptr;
        // A line stands in where the definition yields no vertex. The list thus keeps one non-null
        // element per definition index, and the outline code dereferences elements unchecked.
        if (!v)
            v = new CTweenLineVertex(parent);
        m_TweenVertices.emplace_back(v);
    }
    MatchPositions(*m_pStart, 0);
    MatchPositions(*m_pEnd, 1);

    m_fStartX = m_pStart->m_X, m_fStartY = m_pStart->m_Y;
    m_fEndX = m_pEnd->m_X, m_fEndY = m_pEnd->m_Y;
    // DetectPolar() accepts only a tween in which both differences are exactly zero, so they have
    // to be set before it runs.
    m_fTranslateDX = m_fEndX - m_fStartX;
    m_fTranslateDY = m_fEndY - m_fStartY;
    for (auto& v : m_TweenVertices)
        v->SetupLinear(m_fTranslateDX, m_fTranslateDY);

    ComputeIncrements();

    DetectRotation();
    DetectPolar();
}

// Finds the winding from the topmost point, comparing the x of its two neighbours; y grows
// downwards. For (0,0), (10,0), (10,10), (0,10) the next x is 10 and the previous 0, giving 1 for
// clockwise on screen; the reverse order gives 0.
void CTweenShapeWV::DetectOrientation(const std::vector<const CVertexByFrame*>& outline)
{
    m_nOrientation = 1;
    const int m = static_cast<int>(outline.size());
    // An empty outline or one with a null entry keeps the default of 1.
    if (m == 0 || std::find(outline.begin(), outline.end(), nullptr) != outline.end())
        return;
    int top = 0;
    for (int i = 1; i < m; ++i)
        if (outline[static_cast<size_t>(i)]->GetY() < outline[static_cast<size_t>(top)]->GetY())
            top = i;
    const CVertexByFrame* next = outline[static_cast<size_t>((top + 1) % m)];
    const CVertexByFrame* prev = outline[static_cast<size_t>((top + m - 1) % m)];
    m_nOrientation = next->GetX() > prev->GetX() ? 1 : 0;
    // One restart vertex is enough to force 1, whatever the topmost point said.
    for (const CVertexByFrame* v : outline)
        if (v->IsRestart())
            m_nOrientation = 1;
}

void CTweenShapeWV::MatchPositions(const ShapeByFrame& state, int which)
{
    // An open start outline that gains exactly one vertex lets the new point grow out of the
    // vertex before it instead of being placed between its neighbours.
    const bool growAtEnd = m_pEnd->GetVertexCount() == m_pStart->GetVertexCount() + 1 && !m_pStart->IsClosed();
    MatchPositionsFrom(VerticesOf(state), which, growAtEnd, -1);
}

// Fills in one side of the tween vertices. Equal counts pair up by index; otherwise vertices pair
// up by definition, and those without a partner are placed between matched neighbours and recorded
// in m_Grown. A negative firstSide searches the entries as one list.
void CTweenShapeWV::MatchPositionsFrom(const std::vector<const CVertexByFrame*>& entries, int which, bool growAtEnd,
                                       int firstSide)
{
    const int n = GetTweenVertexCount();
    const int m = static_cast<int>(entries.size());
    m_MatchFlags.assign(static_cast<size_t>(n), 0);
    m_Grown[which ? 1 : 0].assign(static_cast<size_t>(n), 0);
    auto take = [&](int i, const CVertexByFrame& from) {
        CTweenVertex& v = *m_TweenVertices[static_cast<size_t>(i)];
        SetPosition(v, which, from.GetX(), from.GetY());
        if (v.IsCurve())
            SetControl(v, which, from.GetControlX(), from.GetControlY());
    };
    // With equal counts the definitions are not compared. A null entry leaves its vertex's
    // position untouched.
    if (m == n) {
        for (int i = 0; i < n; ++i)
            if (const CVertexByFrame* from = entries[static_cast<size_t>(i)])
                take(i, *from);
        return;
    }
    // A flag of 1 means no entry found yet; the matching pass below clears it.
    std::fill(m_MatchFlags.begin(), m_MatchFlags.end(), 1);
    // Each vertex takes the first entry of its definition in its range (the
    // whole list, or with a first side the half it belongs to): the first
    // entry of each definition in each range, found in one pass.
    const int split = firstSide >= 0 ? std::min(firstSide, m) : m;
    // Sized to what each table can receive: with firstSide 6 and 10 entries, 0 to 5 go to the
    // first and 6 to 9 to the second.
    FirstEntries firstBefore(split), firstAfter(m - split);
    for (int j = 0; j < m; ++j)
        if (const CVertexByFrame* entry = entries[static_cast<size_t>(j)]; entry && entry->GetParent())
            (j < split ? firstBefore : firstAfter).Add(entry->GetParent(), j);
    int* const flags = m_MatchFlags.data();
    int first = -1, last = -1;
    for (int i = 0; i < n; ++i) {
        const CVertexParent* parent = m_TweenVertices[static_cast<size_t>(i)]->GetParent();
        if (!parent)
            continue;
        // With a first side, the first half of the tween vertices searches only the first table
        // and the second half only the second. With 12 vertices, index 6 is the first to use
        // firstAfter.
        const FirstEntries& firstEntries = firstSide >= 0 && i >= n / 2 ? firstAfter : firstBefore;
        // A lookup does not use up the entry, so vertices sharing a definition within a range land
        // on the same point.
        if (const int found = firstEntries.Find(parent); found >= 0) {
            take(i, *entries[static_cast<size_t>(found)]);
            flags[i] = 0;
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return;  // nothing to grow from: every vertex stays at the origin
    // Each unmatched vertex lies between the nearest matched one before it
    // and after it, round the outline; one further than `reach` steps
    // counts as vertex 0. `p` and `q` follow them along.
    const int reach = std::max(n - 2, 1);
    // Steps round the outline, 0 .. n - 1, of a difference of two places.
    auto round = [n](int difference) { return difference < 0 ? difference + n : difference; };
    // Starting p at the last matched vertex gives unmatched ones at the head of the list their
    // predecessor round the wrap. A q of -1 means the next matched vertex has still to be searched
    // for.
    int p = last, q = -1;
    for (int i = 0; i < n; ++i) {
        if (!flags[i]) {
            p = i;
            continue;
        }
        // Once the walk has reached q it is no longer ahead. Until then it is kept, so a run of
        // unmatched vertices is scanned only once.
        if (q >= 0 && q <= i)
            q = -1;
        if (q < 0) {
            q = i + 1;
            while (q < n && flags[q])
                ++q;
            // Adding n keeps q above the rest of the indices, so it stays valid to the end of the
            // loop; the n is taken off again when it is used.
            if (q == n)
                q = n + first;  // past the last: round to the first
        }
        int from = p, to = q >= n ? q - n : q;
        if (round(i - from) > reach)
            from = 0;
        if (round(to - i) > reach)
            to = 0;
        CTweenVertex& v = *m_TweenVertices[static_cast<size_t>(i)];
        const CTweenVertex& pv = *m_TweenVertices[static_cast<size_t>(from)];
        const CTweenVertex& qv = *m_TweenVertices[static_cast<size_t>(to)];
        float x = PositionX(pv, which), y = PositionY(pv, which);
        // When growing at the end the vertex stays on its predecessor, which x and y already hold.
        if (!growAtEnd) {
            // Each neighbour is weighted by the distance to the other one. With n = 5 and only 1
            // and 3 matched, vertex 0 lies 2 steps after 3 and 1 before 1, so it becomes (P3 * 1 +
            // P1 * 2) / 3.
            const int span = round(to - from), before = round(i - from), after = round(to - i);
            // One survivor on both sides spans nothing: stay on it.
            if (span > 0) {
                x = (PositionX(pv, which) * static_cast<float>(after) + PositionX(qv, which) * static_cast<float>(before)) /
                    static_cast<float>(span);
                y = (PositionY(pv, which) * static_cast<float>(after) + PositionY(qv, which) * static_cast<float>(before)) /
                    static_cast<float>(span);
            }
        }
        SetPosition(v, which, x, y);
        // A control point in the middle of the segment lies on the straight line between its ends,
        // so the added curve begins flat.
        if (v.IsCurve()) {
            const CTweenVertex& prev = *m_TweenVertices[static_cast<size_t>(i == 0 ? n - 1 : i - 1)];
            SetControl(v, which, (PositionX(prev, which) + x) / 2, (PositionY(prev, which) + y) / 2);
        }
        // The match flag stays 1: an added vertex must not serve as p or q, and the loop below
        // looks for it.
        m_Grown[which ? 1 : 0][static_cast<size_t>(i)] = 1;
    }
    // A matched curve after an unmatched vertex bends through the middle.
    for (int i = 0; i < n; ++i) {
        // This needs its own pass, because the predecessor of vertex 0 is vertex n - 1, which the
        // loop above places last.
        const int prev = i == 0 ? n - 1 : i - 1;
        if (flags[i] || !flags[prev])
            continue;
        CTweenVertex& v = *m_TweenVertices[static_cast<size_t>(i)];
        if (!v.IsCurve())
            continue;
        const CTweenVertex& pv = *m_TweenVertices[static_cast<size_t>(prev)];
        SetControl(v, which, (PositionX(v, which) + PositionX(pv, which)) / 2,
                   (PositionY(v, which) + PositionY(pv, which)) / 2);
    }
}

// Builds one blended gradient per frame index, or none when neither side has one. With bandByBand
// the bands are blended here even for a short tween.
void CTweenShapeWV::BuildGradients(bool bandByBand)
{
    const CGradient* start = m_pStart->GetGradient();
    const CGradient* end = m_pEnd->GetGradient();
    if (!start && !end)
        return;
    // A solid side takes the other side's gradient in its own colour; the
    // copy stays in the tween so drawing never changes the document.
    auto solidCopy = [](const CGradient& model, const ShapeByFrame& state) {
        std::unique_ptr<CGradient> copy = model.Clone();
        // The bands keep their number and positions, so they still pair up with the other side;
        // only colour and transparency become uniform.
        for (auto& band : copy->m_GradientBands) {
            band->m_Color = state.m_BodyColor;
            band->m_Transparency = state.m_BodyTransparency;
        }
        return copy;
    };
    if (!start) {
        m_SynthStartGradient = solidCopy(*end, *m_pStart);
        start = m_SynthStartGradient.get();
    } else if (!end) {
        m_SynthEndGradient = solidCopy(*start, *m_pEnd);
        end = m_SynthEndGradient.get();
    }
    // Only bands present on both sides can be blended, so the shorter list sets the count.
    m_nGradientBands = std::min(start->GetBandCount(), end->GetBandCount());
    const int ts = GetStartBodyTransparency(), te = GetEndBodyTransparency();
    // The colour tables are built on clones, which leaves the key frames' own gradients unchanged.
    // Each table already includes its side's body transparency.
    std::unique_ptr<CGradient> startTables = start->Clone(), endTables = end->Clone();
    startTables->BuildColorTable(ts);
    endTables->BuildColorTable(te);
    // Every frame index drawn has its gradient, the end key frame included.
    for (int k = 0; k <= m_nCount + 1; ++k) {
        // Integer weights out of 512: with a count of 1, k = 0, 1, 2 gives 0, 256, 512. With a
        // count of 4 the step is 102, so the last index reaches 510.
        const int we = std::min(k * (512 / (m_nCount + 1)), 512), ws = 512 - we;
        // Starting from a clone of the start gradient, whatever is not blended below keeps the
        // start's value.
        std::unique_ptr<CGradient> g = start->Clone();
        g->m_ScaleX = BlendF(start->m_ScaleX, end->m_ScaleX, ws, we);
        g->m_ScaleY = BlendF(start->m_ScaleY, end->m_ScaleY, ws, we);
        g->m_RotateSkew0 = BlendF(start->m_RotateSkew0, end->m_RotateSkew0, ws, we);
        g->m_RotateSkew1 = BlendF(start->m_RotateSkew1, end->m_RotateSkew1, ws, we);
        for (int t = 0; t < 4; ++t)
            for (int i = 0; i < 256; ++i)
                g->m_ColorTable[t][i] = Blend(startTables->m_ColorTable[t][i], endTables->m_ColorTable[t][i], ws, we);
        // Below a count of 3 the start's bands are kept, with only their transparency raised;
        // StepBandsGradient() blends them on request. The colour tables above are blended in
        // either case.
        if (m_nCount < 3 && !bandByBand) {
            for (auto& band : g->m_GradientBands) {
                band->m_Color &= 0xFFFFFF;
                band->m_Transparency = RaiseBy(band->m_Transparency, ts);
            }
        } else {
            // Cuts off the start's surplus bands, which BlendGradientBands() would leave
            // unblended: 5 against 3 leaves 3.
            g->m_GradientBands.resize(static_cast<size_t>(m_nGradientBands));
            BlendGradientBands(*start, *end, ts, te, ws, we, *g);
        }
        m_FrameGradients.push_back(std::move(g));
    }
}

// Lets the bitmap fill turn instead of having its matrix terms blended one by one. Halfway through
// a quarter turn, blended terms would be 0.5 where cosine and sine are about 0.707, and the
// picture would change size on the way.
void CTweenShapeWV::DetectRotation()
{
    float a0 = 0, a1 = 0, d0 = 0, d1 = 0;
    if (!FillAngle(*m_pStart, a0, d0) || !FillAngle(*m_pEnd, a1, d1))
        return;
    // The two areas may differ by less than 5 percent of the start's; beyond that the change is
    // not treated as a turn and m_bRotation stays 0.
    if (std::fabs(d0 - d1) >= std::fabs(d0) * 0.05f)
        return;
    m_fStartAngle = a0;
    m_fEndAngle = a1;
    m_bRotation = a0 != a1 ? 1 : 0;
}

// Decides whether the points orbit the definition's centre and, if so, stores their angles and
// radii. The shape must not move between the key frames, and -1 in either centre coordinate rules
// the orbit out. The test for a positive m_nCount also protects the divisions by it below.
void CTweenShapeWV::DetectPolar()
{
    m_bPolar = 0;
    const float rx = m_pDefinition->m_Rx, ry = m_pDefinition->m_Ry;
    if (m_pDefinition->GetNu() || rx == -1.0f || ry == -1.0f || m_nCount <= 0 || m_fTranslateDX != 0.0f ||
        m_fTranslateDY != 0.0f)
        return;
    // Vertex positions are relative to the shape's own position, so the centre is brought into the
    // same coordinates.
    m_fCentreX = rx - m_fStartX;
    m_fCentreY = ry - m_fStartY;
    const int m = m_pStart->GetVertexCount();
    // Only equal vertex counts can be compared point by point; with different counts these tests
    // are skipped and the orbit is accepted.
    if (m == m_pEnd->GetVertexCount()) {
        // Counts vertices that keep their x or their y. Two or more of them mean the change is not
        // taken for a turn.
        int still = 0;
        for (int i = 0; i < m; ++i) {
            const CVertexByFrame* a = m_pStart->GetVertexAt(i);
            const CVertexByFrame* b = m_pEnd->GetVertexAt(i);
            if (a && b && (a->GetX() == b->GetX() || a->GetY() == b->GetY()))
                ++still;
        }
        if (still > 1 || m == 0)
            return;
        // The line from vertex 0 to the vertex halfway round serves as the shape's direction. A
        // difference under 20 degrees leaves the points on their ordinary paths.
        const CVertexByFrame *s0 = m_pStart->GetVertexAt(0), *s1 = m_pStart->GetVertexAt(m / 2);
        const CVertexByFrame *e0 = m_pEnd->GetVertexAt(0), *e1 = m_pEnd->GetVertexAt(m / 2);
        if (!s0 || !s1 || !e0 || !e1)
            return;
        const double ds = Direction(s1->GetX() - s0->GetX(), s1->GetY() - s0->GetY());
        const double de = Direction(e1->GetX() - e0->GetX(), e1->GetY() - e0->GetY());
        if (std::fabs(ds - de) < 20)
            return;
    }
    m_bPolar = 1;
    // Converts one pair of points into a starting angle and radius plus what each frame adds to
    // them. The angles are worked out in degrees and stored in radians.
    const auto polar = [&](float x0, float y0, float x1, float y1, float& angle, float& angleStep, float& radius,
                           float& radiusStep) {
        const double r0 = std::hypot(x0 - m_fCentreX, y0 - m_fCentreY);
        const double r1 = std::hypot(x1 - m_fCentreX, y1 - m_fCentreY);
        const double a0 = Direction(x0 - m_fCentreX, y0 - m_fCentreY);
        double turn = Direction(x1 - m_fCentreX, y1 - m_fCentreY) - a0;
        // Takes the shorter way round: from 350 to 10 degrees the difference is -340, which
        // becomes 20.
        if (turn > 180)
            turn -= 360;
        else if (turn < -180)
            turn += 360;
        radius = static_cast<float>(r0);
        angle = static_cast<float>(a0 / kDegreesPerRadian);
        // The change is shared over m_nCount steps: a turn of 90 degrees with a count of 10 adds 9
        // per frame.
        radiusStep = static_cast<float>((r1 - r0) / m_nCount);
        angleStep = static_cast<float>(turn / kDegreesPerRadian / m_nCount);
    };
    for (auto& v : m_TweenVertices) {
        polar(v->m_fX0, v->m_fY0, v->m_fX1, v->m_fY1, v->m_fAngle, v->m_fAngleStep, v->m_fRadius, v->m_fRadiusStep);
        // A control point gets its own angle and radius, so it orbits independently of its vertex.
        if (CTweenSplineVertex* s = AsSpline(v.get()))
            polar(s->m_fControlX0, s->m_fControlY0, s->m_fControlX1, s->m_fControlY1, s->m_fControlAngle,
                  s->m_fControlAngleStep, s->m_fControlRadius, s->m_fControlRadiusStep);
    }
}

// One coordinate of a vertex or its control point at a frame: axis 0 is x, anything else y. A
// missing vertex gives 0.
float CTweenShapeWV::VertexAt(int i, int frame, bool control, int axis) const
{
    const CTweenVertex* v = GetTweenVertex(i);
    if (!v)
        return 0.0f;
    if (m_bPolar) {
        const float angle = control ? v->GetControlAngle() : v->GetAngle();
        const float angleStep = control ? v->GetControlAngleStep() : v->GetAngleStep();
        const float radius = control ? v->GetControlRadius() : v->GetRadius();
        const float radiusStep = control ? v->GetControlRadiusStep() : v->GetRadiusStep();
        // The orbit advances evenly with the frame number and does not go through GetProgress(),
        // unlike the path below.
        const auto f = static_cast<float>(frame);
        const float r = radiusStep * f + radius;
        return axis == 0 ? std::cos(angleStep * f + angle) * r + m_fCentreX
                         : std::sin(angleStep * f + angle) * r + m_fCentreY;
    }
    const float t = GetProgress(frame);
    if (control)
        return axis == 0 ? v->GetControlXAt(t) : v->GetControlYAt(t);
    return axis == 0 ? v->GetXAt(t) : v->GetYAt(t);
}

// Reads a key frame's coordinate as it was matched, without interpolation; a missing vertex gives
// 0.
float CTweenShapeWV::Stored(int i, int which, bool control, int axis) const
{
    const CTweenVertex* v = GetTweenVertex(i);
    if (!v)
        return 0.0f;
    if (control)
        return axis == 0 ? (which ? v->GetControlX1() : v->GetControlX0())
                         : (which ? v->GetControlY1() : v->GetControlY0());
    return axis == 0 ? PositionX(*v, which) : PositionY(*v, which);
}

// One term of the bitmap fill at a frame: `which` 0 and 1 are the scales, 2 and 3 the skews, 4 and
// above the offsets. The offsets are interpolated linearly even when the matrix turns.
double CTweenShapeWV::BitmapTerm(int which, int frame, bool fixed) const
{
    const float t = GetProgress(frame);
    double value = 0.0;
    if (which < 4 && m_bRotation) {
        const float angle = m_fStartAngle + AngleDifference(m_fEndAngle, m_fStartAngle) * t;
        const double c = std::cos(angle), s = std::sin(angle);
        // The signs follow FillAngle(), where the first skew term is the sine and the second its
        // negative.
        value = which < 2 ? c : (which == 2 ? s : -s);
    } else {
        auto term = [which](const ShapeByFrame& st) -> float {
            switch (which) {
            case 0: return st.GetBsx();
            case 1: return st.GetBsy();
            case 2: return st.GetBco();
            case 3: return st.GetBsi();
            case 4: return st.GetFillBitmapX();
            default: return st.GetFillBitmapY();
            }
        };
        const float a = term(*m_pStart), b = term(*m_pEnd);
        value = a + (b - a) * t;
    }
    // Fixed-point output has 16 fractional bits, so 0.5 becomes 32768.
    return fixed ? value * 65536.0 : value;
}

// Compares the two ends property by property and returns at the first difference; false means that
// none of these tests found one.
bool CTweenShapeWV::HasChange() const
{
    if (GetStartZoom() != GetEndZoom())
        return true;
    // Frame 0 and frame m_nCount + 1 stand for the two key frames.
    if (GetScaleXFactorAt(0) != GetScaleXFactorAt(m_nCount + 1) ||
        GetScaleYFactorAt(0) != GetScaleYFactorAt(m_nCount + 1))
        return true;
    if (GetStartBorderTransparency() != GetEndBorderTransparency() ||
        GetStartBodyTransparency() != GetEndBodyTransparency())
        return true;
    if (m_BorderWidth[0] != m_BorderWidth[1] || m_BodyColor[0] != m_BodyColor[1] ||
        m_BorderColor[0] != m_BorderColor[1])
        return true;
    // A fill that comes or goes fades in or out, its colour the same.
    if (m_pStart->HasFill() != m_pEnd->HasFill())
        return true;
    if (m_pStart->GetFillBitmapX() != m_pEnd->GetFillBitmapX() ||
        m_pStart->GetFillBitmapY() != m_pEnd->GetFillBitmapY() || m_pStart->GetBsx() != m_pEnd->GetBsx() ||
        m_pStart->GetBsy() != m_pEnd->GetBsy() || m_pStart->GetBco() != m_pEnd->GetBco() ||
        m_pStart->GetBsi() != m_pEnd->GetBsi())
        return true;
    const CGradient *gs = m_pStart->GetGradient(), *ge = m_pEnd->GetGradient();
    if (gs && ge) {
        if (gs->GetBandCount() != ge->GetBandCount() || gs->m_ScaleX != ge->m_ScaleX ||
            gs->m_ScaleY != ge->m_ScaleY || gs->m_RotateSkew0 != ge->m_RotateSkew0 ||
            gs->m_RotateSkew1 != ge->m_RotateSkew1 || gs->m_Linear != ge->m_Linear)
            return true;
        // The band counts are known to be equal here, so one index is valid for both gradients.
        for (int b = 0; b < gs->GetBandCount(); ++b) {
            const CGradientBand &x = *gs->GetBand(b), &y = *ge->GetBand(b);
            if (x.m_Color != y.m_Color || x.m_Transparency != y.m_Transparency || x.m_Position != y.m_Position)
                return true;
        }
    }
    // Compared as whole floats: a point past the integers has hundredths too.
    auto hundredths = [](float v) { return std::trunc(v * 100.0f); };
    // Coordinates are cut, not rounded, to hundredths: 1.234 and 1.239 both give 123 and count as
    // equal, while 1.239 and 1.241 give 123 and 124 and differ.
    for (int i = 0; i < GetTweenVertexCount(); ++i) {
        if (hundredths(GetVertexStartXAbs(i)) != hundredths(GetVertexEndXAbs(i)) ||
            hundredths(GetVertexStartYAbs(i)) != hundredths(GetVertexEndYAbs(i)))
            return true;
        if (IsCurveVertex(i) && (hundredths(GetControlStartXAbs(i)) != hundredths(GetControlEndXAbs(i)) ||
                                 hundredths(GetControlStartYAbs(i)) != hundredths(GetControlEndYAbs(i))))
            return true;
    }
    return false;
}

namespace {

// The outline from its first point `pen`, each point's segment appended by
// `emit` (index, pen), vertex 0 again last to close it.
template <class Emit>
int EmitChain(int n, IntPoint pen, OutlinePoint* out, int& count, int& openCount, bool& truncated, Emit emit)
{
    out[0] = {pen.x, pen.y, 0, 1};
    count = 1;
    for (int k = 1; k <= n; ++k) {
        // Tested before each segment with the largest size it may have, so emit cannot write past
        // the limit. A truncated outline lacks its closing segment, yet the result is still 1, so
        // callers have to look at the flag.
        if (count + kMaxSegmentPoints > kOutlinePointLimit) {
            truncated = true;
            break;
        }
        // emit receives the pen by reference and can move it on, so segments must be emitted in
        // order.
        emit(k == n ? 0 : k, pen);
        // Records the length before the closing segment: with 4 vertices, after vertex 3 and
        // before vertex 0 is repeated. If the outline is cut short earlier, openCount keeps the
        // caller's value.
        if (k == n - 1)
            openCount = count;
    }
    // With a single vertex the loop runs only for the closing step and never meets k == n - 1, so
    // the length is set here.
    if (n == 1)
        openCount = count;
    return 1;
}

}  // namespace

// Writes the outline at a frame into the caller's buffer, which must have room for
// kOutlinePointLimit points. Without vertices it returns 0 and a count of 0.
int CTweenShapeWV::EmitOutline(int frame, const EmitTransform& tr, OutlinePoint* out, int& count, int& openCount,
                               bool& truncated) const
{
    if (m_bPolar)
        return EmitPolarOutline(frame, tr, out, count, openCount, truncated);
    const float t = GetProgress(frame);
    count = 0;
    openCount = 0;
    truncated = false;
    const int n = GetTweenVertexCount();
    if (n == 0)
        return 0;
    const IntPoint pen = tr.MapRounded(m_TweenVertices[0]->GetXAt(t), m_TweenVertices[0]->GetYAt(t));
    return EmitChain(n, pen, out, count, openCount, truncated, [&](int k, IntPoint& at) {
        m_TweenVertices[static_cast<size_t>(k)]->EmitPoints(t, at, tr, out, count);
    });
}

// Each point where the orbit has it at the frame, emitted as a key frame's
// point there would be.
int CTweenShapeWV::EmitPolarOutline(int frame, const EmitTransform& tr, OutlinePoint* out, int& count, int& openCount,
                                    bool& truncated) const
{
    count = 0;
    openCount = 0;
    truncated = false;
    const int n = GetTweenVertexCount();
    // These vertices exist only for this call and are released on return, including the early one.
    std::vector<std::unique_ptr<CVertexByFrame>> placed;
    for (int i = 0; i < n; ++i) {
        CVertexParent* parent = m_TweenVertices[static_cast<size_t>(i)]->GetParent();
        std::unique_ptr<CVertexByFrame> v(parent ? parent->CreateVertexByFrame() : nullptr);
        // A single vertex that cannot be created gives up the whole outline, with count still 0.
        if (!v)
            return 0;
        v->SetX(VertexAt(i, frame, false, 0));
        v->SetY(VertexAt(i, frame, false, 1));
        if (v->IsCurve()) {
            v->SetControlX(VertexAt(i, frame, true, 0));
            v->SetControlY(VertexAt(i, frame, true, 1));
        }
        placed.push_back(std::move(v));
    }
    if (n == 0)
        return 0;
    const IntPoint pen = tr.MapRounded(placed[0]->GetX(), placed[0]->GetY());
    return EmitChain(n, pen, out, count, openCount, truncated,
                     [&](int k, IntPoint& at) { placed[static_cast<size_t>(k)]->EmitPoints(at, tr, out, count); });
}

// Measures the outline after zoom, skew and offset by emitting it and taking the extremes. Without
// an outline it returns 0 and leaves the rectangle empty.
int CTweenShapeWV::BoundsAt(PixelRect& rect, IntPoint offset, float scale, int frame, const EffectTransform& e)
{
    rect = {};
    // Its own buffer: a caller may hold the shared ones.
    thread_local const std::unique_ptr<OutlinePoint[]> buffer(new OutlinePoint[kOutlineBufferSize]);
    // Allocated on a thread's first call and then reused, so its contents are valid only until the
    // next call on that thread.
    OutlinePoint* points = buffer.get();
    const float s = scale * e.zoom;
    EmitTransform tr;
    tr.scale = s;
    tr.a11 = e.sx, tr.a12 = e.k0, tr.a21 = e.k1, tr.a22 = e.sy;
    tr.ox = e.dx, tr.oy = e.dy;
    // The reference point is multiplied by the same combined scale as the outline, so both are in
    // the same units.
    tr.px = static_cast<double>(e.refX) * s, tr.py = static_cast<double>(e.refY) * s;
    tr.qx = offset.x, tr.qy = offset.y;
    tr.factor = 1;
    int count = 0, open = 0;
    bool truncated = false;
    if (!EmitOutline(frame, tr, points, count, open, truncated) || count == 0)
        return 0;
    rect = {points[0].x, points[0].y, points[0].x, points[0].y};
    for (int i = 1; i < count; ++i) {
        rect.left = std::min(rect.left, points[i].x), rect.right = std::max(rect.right, points[i].x);
        rect.top = std::min(rect.top, points[i].y), rect.bottom = std::max(rect.bottom, points[i].y);
    }
    // A straight vertical or horizontal outline would give a rectangle without area; it is widened
    // by 1 on both sides, so x = 5 becomes 4 to 6.
    if (rect.left == rect.right)
        --rect.left, ++rect.right;
    if (rect.top == rect.bottom)
        --rect.top, ++rect.bottom;
    return 1;
}

void CTweenShapeWV::GetFrameBounds(PixelRect& rect, IntPoint offset, float scale, int frame)
{
    EffectTransform e;
    // Only the reference point is set; the other effect fields keep their defaults, which gives
    // the bounds without transitions.
    e.refX = m_fStartX, e.refY = m_fStartY;
    BoundsAt(rect, offset, scale, frame, e);
}

// The result tells whether the frame is zoomed, not whether there are bounds: without an outline
// the rectangle is simply empty.
int CTweenShapeWV::GetFrameBoundsWithEffects(PixelRect& rect, IntPoint offset, float scale, int frame)
{
    EffectTransform e;
    e.refX = m_fStartX, e.refY = m_fStartY;
    ComputeEffectTransform(e, frame, false);
    BoundsAt(rect, offset, scale, frame, e);
    return e.zoom != 1.0f ? 1 : 0;
}

int CTweenShapeWV::GetFrameBoundsLinearZoom(PixelRect& rect, IntPoint offset, float scale, int frame)
{
    EffectTransform e;
    e.refX = m_fStartX, e.refY = m_fStartY;
    // Both overrides have to be set for the linear zoom: from 1 to 2 with a count of 3, frame 2
    // gives 1 + 2 / 4 = 1.5. Otherwise the transition's zoom is used.
    if (m_ZoomOverride[0] != kUnsetFloat && m_ZoomOverride[1] != kUnsetFloat)
        e.zoom = m_ZoomOverride[0] + (m_ZoomOverride[1] - m_ZoomOverride[0]) * static_cast<float>(frame) /
                                         static_cast<float>(m_nCount + 1);
    else
        e.zoom = ApplyTransitionZoom(frame, 1.0f);
    BoundsAt(rect, offset, scale, frame, e);
    return e.zoom != 1.0f ? 1 : 0;
}

int CTweenShapeWV::GetFrameBoundsPadded(PixelRect& rect, IntPoint offset, float scale, int frame)
{
    const int zoomed = GetFrameBoundsWithEffects(rect, offset, scale, frame);
    // The margin is added after scaling and zooming, so it stays 40 whatever the scale.
    if (m_bPolar) {
        rect.left -= 40, rect.top -= 40;
        rect.right += 40, rect.bottom += 40;
    }
    return zoomed;
}

// Builds a separate state for one frame, which the caller must delete. Null when there is no start
// state or its clone is not a ShapeWVByFrame.
ShapeByFrame* CTweenShapeWV::CreateFrameState(int frame) const
{
    if (!m_pStart)
        return nullptr;
    // The clone supplies the properties not set below, so those stay as in the start key frame.
    ShapeByFrame* state = m_pStart->Clone();
    auto* vector = dynamic_cast<ShapeWVByFrame*>(state);
    if (!vector) {
        delete state;
        return nullptr;
    }
    vector->SetBodyColor(GetBodyColorAt(frame));
    vector->SetOutlineColor(GetBorderColorAt(frame));
    vector->SetOutlineThickness(GetBorderWidthAt(frame));
    vector->SetBodyTransparency(GetRawBodyTransparencyAt(frame));
    vector->m_BorderTransparency = GetRawBorderTransparencyAt(frame);
    // The state gets a copy of its own, so it does not depend on the tween's list. release() gives
    // up ownership, which the state has to take over.
    if (const CGradient* g = GetFrameGradient(frame); g && !m_FrameGradients.empty())
        vector->SetGradient(g->Clone().release());
    if (m_pDefinition && m_pDefinition->HasFillBitmap()) {
        vector->SetBsx(static_cast<float>(GetBitmapScaleXAt(frame, false)));
        vector->SetBsy(static_cast<float>(GetBitmapScaleYAt(frame, false)));
        vector->SetBco(static_cast<float>(GetBitmapSkew0At(frame, false)));
        vector->SetBsi(static_cast<float>(GetBitmapSkew1At(frame, false)));
        vector->SetFillBitmapX(static_cast<float>(GetBitmapXAt(frame, false)));
        vector->SetFillBitmapY(static_cast<float>(GetBitmapYAt(frame, false)));
    }
    // The clone brings the start outline with it; without this the tweened vertices would be added
    // after the old ones.
    vector->DeleteAllVertices();
    for (int i = 0; i < GetTweenVertexCount(); ++i) {
        const CTweenVertex& tv = *m_TweenVertices[static_cast<size_t>(i)];
        CVertexParent* parent = tv.GetParent();
        CVertexByFrame* v = parent ? parent->CreateVertexByFrame() : nullptr;
        // A vertex without a definition is left out, so the state may hold fewer vertices than the
        // tween. EmitPolarOutline() gives up entirely in that case.
        if (!v)
            continue;
        // On its orbit when the points turn about the rotation centre.
        v->SetX(VertexAt(i, frame, false, 0));
        v->SetY(VertexAt(i, frame, false, 1));
        if (tv.IsCurve()) {
            v->SetControlX(VertexAt(i, frame, true, 0));
            v->SetControlY(VertexAt(i, frame, true, 1));
        }
        vector->AddVertex(v);
    }
    return state;
}
