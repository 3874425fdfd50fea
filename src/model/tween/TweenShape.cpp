/*
 * Works out an object's colours, transparencies, border widths, zoom and spin at each frame
 * between two key-frame states. The constructor copies the values of both states, and the
 * per-frame getters turn a frame index into a progress and blend each pair by it. That progress is
 * linear until ResetEasing picks an easing equation or a motion path to bend it. Values supplied
 * by a creator take the place of the definition's transition effects, which otherwise alter
 * transparency and zoom frame by frame. ComputeEffectTransform then joins zoom, spin and centre
 * into one placement.
 */
#include "model/tween/TweenShape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "model/DocumentHost.h"
#include "model/easing/EasingEqn.h"
#include "model/effect/Effect.h"
#include "model/gradient/Gradient.h"
#include "model/motionpath/MotionPath.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "render/surface/DibSurface.h"
#include "render/surface/PixelFormat.h"

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;

// Null for an empty entry as well as for an object that is no CEffect, so callers test the result
// and skip it.
const CEffect* EffectAt(const CTypedPtrArray<CEffect>& list, int index)
{
    return dynamic_cast<const CEffect*>(list.RawAt(index));
}

void Split(uint32_t color, int (&rgb)[3])
{
    rgb[0] = render::RedOf(color);
    rgb[1] = render::GreenOf(color);
    rgb[2] = render::BlueOf(color);
}

// The moved part is cut towards zero, not rounded: 10 to 0 at t = 0.25 moves by -2 and gives 8. t
// is not clamped here, so an eased progress past 1 runs beyond the end value.
int Lerp(int start, int end, float t)
{
    return static_cast<int>(static_cast<float>(end - start) * t) + start;
}

// Moves a value towards 255 by amount / 256 of what is left: 100 raised by 128 adds 155 × 128 >> 8
// = 77 and gives 177.
int Raise(int value, int amount)
{
    return std::clamp(value + ((255 - value) * amount >> 8), 0, 255);
}

}  // namespace

// A missing end state is replaced by the start, which makes every blend constant. Without a start
// the colours, widths and definition keep their defaults, so methods that read them have to cope
// with null.
CTweenShape::CTweenShape(CDocumentHost* document, int smoothing, uint32_t background, ShapeByFrame* start, int count,
                         ShapeByFrame* end, int creatorValue)
    : m_bSmoothing(smoothing), m_pDocument(document), m_nCount(std::max(count, 0)), m_nCreatorValue(creatorValue),
      m_pStart(start), m_pEnd(end ? end : start)
{
    Split(background, m_Background);
    // Four in-betweens give a step of 0.2, so frame 0 is progress 0 and frame 5, the end key
    // frame, is 1. The export codes need count + 2 entries for the same reason.
    m_dStep = 1.0 / (m_nCount + 1);
    SizeExportCodes(m_nCount + 2);
    if (!m_pStart)
        return;
    m_pDefinition = m_pStart->GetShape();
    const ShapeByFrame* states[2] = {m_pStart, m_pEnd};
    m_bStartClosed = m_pStart->IsClosed() ? 1 : 0;
    m_bFilled = m_pStart->HasFill() || m_pEnd->HasFill() ? 1 : 0;
    for (int k = 0; k < 2; ++k)
        TakeStateValues(k, *states[k]);
}

void CTweenShape::TakeStateValues(int k, const ShapeByFrame& s)
{
    m_BodyTransparency[k] = s.m_BodyTransparency;
    m_BorderTransparency[k] = s.m_BorderTransparency;
    m_BodyColor[k] = s.m_BodyColor;
    m_BorderColor[k] = s.m_BorderColor;
    Split(s.m_BodyColor, m_BodyRGB[k]);
    Split(s.m_BorderColor, m_BorderRGB[k]);
    m_BorderWidth[k] = s.m_BorderThickness;
    m_BorderScale[k] = s.GetSu();
}

bool CTweenShape::IsHiddenShape() const
{
    return m_pDefinition && !m_pDefinition->m_Visible && !IsMaskTween();
}

bool CTweenShape::IsMaskDefinition() const
{
    const ShapeByFrame* reference = GetReferenceState();
    return reference && reference->GetShape() && reference->GetShape()->IsMask() && !IsMaskTween();
}

bool CTweenShape::IsMasked() const
{
    const ShapeByFrame* reference = GetReferenceState();
    return reference && reference->IsMasked();
}

// Takes ownership: this kind keeps no gradients, so the pointer is dead once the call returns.
void CTweenShape::AddFrameGradient(CGradient* gradient)
{
    delete gradient;
}

float CTweenShape::GetProgress(int frame) const
{
    const auto t = static_cast<float>(frame * m_dStep);
    // An easing equation comes before the motion path, and the path is asked only when no easing
    // is chosen. An easing id whose equation was not found therefore leaves the progress linear,
    // path or not.
    if (m_pEasing)
        return static_cast<float>(m_pEasing->Evaluate(t));
    if (m_nEasingId == 0 && m_pMotionPath)
        return m_pMotionPath->MapProgress(t);
    return t;
}

float CTweenShape::GetClampedProgress(int frame) const
{
    return std::clamp(GetProgress(frame), 0.0f, 1.0f);
}

// Gives the shorter way round from b to a. Only one turn is added or taken off, so both angles
// should lie within the same 0 to 2π range: 6.2 and 0.1 differ by 6.1, which becomes about -0.18.
float CTweenShape::AngleDifference(float a, float b)
{
    float d = a - b;
    if (d > kPi)
        d -= kTwoPi;
    else if (d < -kPi)
        d += kTwoPi;
    return d;
}

// Settles the half-turn doubt of an angle whose tangent alone is known. When the signs of cosine
// and sine name the quadrant opposite the angle's, the angle is turned by π: both positive with
// 3.9 gives about 0.76. In any other case, a zero sine or cosine included, the angle is only
// brought into range by one turn.
float CTweenShape::FixAngleQuadrant(float c, float s, float angle)
{
    if (angle < 0.0f)
        angle += kTwoPi;
    else if (angle > kTwoPi)
        angle -= kTwoPi;
    constexpr float q1 = 1.5707079f, q2 = 3.1415927f, q3 = 4.712301f, q4 = 6.2831855f;
    if (c > 0 && s > 0 && angle >= q2 && angle < q3)
        return angle - q2;
    if (c < 0 && s > 0 && angle >= q3 && angle < q4)
        return angle - q2;
    if (c < 0 && s < 0 && angle >= 0 && angle < q1)
        return angle + q2;
    if (c > 0 && s < 0 && angle >= q1 && angle < q2)
        return angle + q2;
    return angle;
}

// GetProgress reads the pointers cached here, so this has to run again after the start state's
// easing or the definition's motion path changes. It also sets the export codes back to 0, keeping
// the lists' sizes.
void CTweenShape::ResetEasing()
{
    std::fill(m_ExportCodesA.begin(), m_ExportCodesA.end(), 0);
    std::fill(m_ExportCodesB.begin(), m_ExportCodesB.end(), 0);
    m_nEasingId = m_pStart ? m_pStart->GetEasing() : 0;
    m_pEasing = nullptr;
    if (m_nEasingId != 0 && m_pDocument)
        m_pEasing = m_pDocument->FindEasingEqn(m_nEasingId);
    m_pMotionPath = m_pDefinition ? m_pDefinition->GetMotionPath() : nullptr;
}

int CTweenShape::Component(int c, int frame) const
{
    if (m_pStart && m_pStart->HasFill()) {
        const float delta = c == 0 ? GetBodyRedDeltaAt(frame) : c == 1 ? GetBodyGreenDeltaAt(frame)
                                                                       : GetBodyBlueDeltaAt(frame);
        return m_BodyRGB[0][c] + static_cast<int>(delta);
    }
    // Without a fill at the start the body fades in from the background.
    return Lerp(m_Background[c], m_BodyRGB[1][c], GetClampedProgress(frame));
}

uint32_t CTweenShape::GetBodyColorAt(int frame) const
{
    return render::MakeColorRef(Component(0, frame), Component(1, frame), Component(2, frame));
}

uint32_t CTweenShape::GetBorderColorAt(int frame) const
{
    // The clamped progress keeps an easing that overshoots from pushing a channel outside its two
    // end colours.
    const float t = GetClampedProgress(frame);
    return render::MakeColorRef(Lerp(m_BorderRGB[0][0], m_BorderRGB[1][0], t),
                                Lerp(m_BorderRGB[0][1], m_BorderRGB[1][1], t),
                                Lerp(m_BorderRGB[0][2], m_BorderRGB[1][2], t));
}

int CTweenShape::GetBorderWidthAt(int frame) const
{
    return Lerp(m_BorderWidth[0], m_BorderWidth[1], GetClampedProgress(frame));
}

// Each end's width is scaled before the blend and the fraction is kept: 2 × 1.5 and 4 × 1.0 give
// 3.5 halfway.
float CTweenShape::GetScaledBorderWidthAt(int frame) const
{
    const float t = GetClampedProgress(frame);
    const float a = GetStartScaledBorderWidth(), b = GetEndScaledBorderWidth();
    return a + t * (b - a);
}

int CTweenShape::GetRawBodyTransparencyAt(int frame) const
{
    return m_BodyTransparency[0] + static_cast<int>(GetBodyTransparencyDeltaAt(frame));
}

int CTweenShape::GetRawBorderTransparencyAt(int frame) const
{
    return Lerp(m_BorderTransparency[0], m_BorderTransparency[1], GetClampedProgress(frame));
}

int CTweenShape::EndTransparency(int value, int override, int frame) const
{
    // This test has to come first: kUnsetInt is itself negative and would pass for an override
    // that changes nothing, skipping the transitions.
    if (override != kUnsetInt)
        return override <= 0 ? value : Raise(value, override);
    // Asked four times for every object of every frame; most have no
    // transitions, and return here before the loop is set up.
    if (!m_pDefinition || m_pDefinition->m_Transitions.GetSize() == 0)
        return value;
    return TransitionTransparency(value, frame);
}

// Needs a definition, which EndTransparency has checked. One value runs through the transitions in
// list order, each working on what the one before left.
int CTweenShape::TransitionTransparency(int value, int frame) const
{
    const int intervals = m_pDefinition->m_AppearanceCount;
    int dummy = 0;
    for (int i = 0; i < m_pDefinition->m_Transitions.GetSize(); ++i)
        if (const CEffect* effect = EffectAt(m_pDefinition->m_Transitions, i))
            effect->ApplyTransparency(m_nSegment, frame, intervals, m_nCount, value, dummy);
    return value;
}

int CTweenShape::TransparencyAt(const int (&values)[2], const int (&overrides)[2], int frame) const
{
    // This progress is not clamped, unlike the one behind the raw getters, so the blend may leave
    // 0 to 255 when an easing overshoots; IsNonMorphable clamps the result for that reason.
    const float t = GetProgress(frame);
    int v = Lerp(values[0], values[1], t);
    if (overrides[0] == kUnsetInt || overrides[1] == kUnsetInt) {
        if (m_pDefinition) {
            const int intervals = m_pDefinition->m_AppearanceCount;
            int dummy = 0;
            for (int i = 0; i < m_pDefinition->m_Transitions.GetSize(); ++i)
                if (const CEffect* effect = EffectAt(m_pDefinition->m_Transitions, i))
                    effect->ApplyTransparency(m_nSegment, frame, intervals, m_nCount, v, dummy);
        }
        return v;
    }
    const int c = Lerp(overrides[0], overrides[1], t);
    if (overrides[0] <= 0)
        return v;
    // Values 0 to 100 with both overrides 128 give 50 halfway, raised by 205 × 128 >> 8 = 102 to
    // 152.
    return Raise(v, c);
}

bool CTweenShape::IsNonMorphable() const
{
    const auto strays = [&](int start, int end, int (CTweenShape::*at)(int) const) {
        for (int s = 1; s <= m_nCount; ++s) {
            const float t = GetProgress(s);
            const int blended = start + static_cast<int>(static_cast<float>(end - start) * t);
            // A difference of 2 passes as rounding: with ends 0 and 200 at progress 0.25 the blend
            // is 50, so a frame at 52 still fits and one at 53 does not.
            if (std::abs(blended - std::clamp((this->*at)(s), 0, 255)) > 2)
                return true;
        }
        return false;
    };
    const bool outlined = m_BorderWidth[0] != 0 || m_BorderWidth[1] != 0;
    return strays(GetStartBodyTransparency(), GetEndBodyTransparency(), &CTweenShape::GetBodyTransparencyAt) ||
           (outlined &&
            strays(GetStartBorderTransparency(), GetEndBorderTransparency(), &CTweenShape::GetBorderTransparencyAt));
}

int CTweenShape::Supplied(const int (&pair)[2], int frame) const
{
    // The 0 for a missing pair looks like a real 0, so callers that must tell them apart test the
    // pair first, as ComputeEffectTransform does.
    if (pair[0] == kUnsetInt || pair[1] == kUnsetInt)
        return 0;
    return Lerp(pair[0], pair[1], GetProgress(frame));
}

float CTweenShape::ApplyTransitionZoom(int frame, float zoom) const
{
    if (!m_pDefinition)
        return zoom;
    const int intervals = m_pDefinition->m_AppearanceCount;
    for (int i = 0; i < m_pDefinition->m_Transitions.GetSize(); ++i)
        if (const CEffect* effect = EffectAt(m_pDefinition->m_Transitions, i))
            effect->ApplyZoom(m_nSegment, frame, intervals, m_nCount, zoom);
    return zoom;
}

// One supplied end is enough here and in GetEndZoom, while GetZoomAt uses the overrides only when
// both ends have one.
float CTweenShape::GetStartZoom() const
{
    return m_ZoomOverride[0] != kUnsetFloat ? m_ZoomOverride[0] : ApplyTransitionZoom(0, 1.0f);
}

float CTweenShape::GetEndZoom() const
{
    return m_ZoomOverride[1] != kUnsetFloat ? m_ZoomOverride[1] : ApplyTransitionZoom(m_nCount + 1, 1.0f);
}

float CTweenShape::GetZoomAt(int frame) const
{
    if (m_ZoomOverride[0] != kUnsetFloat && m_ZoomOverride[1] != kUnsetFloat)
        return m_ZoomOverride[0] + (m_ZoomOverride[1] - m_ZoomOverride[0]) * GetProgress(frame);
    return ApplyTransitionZoom(frame, 1.0f);
}

float CTweenShape::SpinRotateFactor(int frame, int which, bool group) const
{
    const CShapeParent* owner = group ? m_pSpinningGroup : m_pDefinition;
    if (group && !owner)
        return kUnsetFloat;
    // A spinning group takes over completely: the definition's own spin and rotate effects are
    // then not read. Asked for the group itself without one, the method answers kUnsetFloat, so
    // check HasSpinningGroup before using the group factors.
    if (!group && m_pSpinningGroup)
        return SpinRotateFactor(frame, which, true);
    // Without such effects the factors are the identity's.
    if (!owner || owner->m_SpinRotateEffects.GetSize() == 0)
        return which < 2 ? 1.0f : 0.0f;
    const int intervals = owner->m_AppearanceCount;
    float spin = 1.0f, rotate = 1.0f, sine = 0.0f;
    // Skew 0 goes with the x scale and skew 1 with the y scale, so the spin that multiplies each
    // sine below comes from the matching axis.
    const bool yAxis = which == 1 || which == 3;
    for (int i = 0; i < owner->m_SpinRotateEffects.GetSize(); ++i) {
        const CEffect* effect = EffectAt(owner->m_SpinRotateEffects, i);
        if (!effect)
            continue;
        // Spin and rotation are multiplied up apart because the scales need both and the skews
        // only the spin. Spin 0.5, rotation 0.8 and sine 0.6 give a scale of 0.4 and a skew of
        // 0.3.
        float& product = effect->IsSpin() ? spin : rotate;
        if (effect->IsSpin() || effect->IsRotate()) {
            if (yAxis)
                effect->ApplyScaleY(m_nSegment, frame, intervals, m_nCount, product);
            else
                effect->ApplyScaleX(m_nSegment, frame, intervals, m_nCount, product);
        }
        if (which == 2)
            effect->GetRotationSine(m_nSegment, frame, intervals, m_nCount, sine);
        else if (which == 3)
            effect->GetRotationNegSine(m_nSegment, frame, intervals, m_nCount, sine);
    }
    if (which < 2)
        return spin * rotate;
    // The last rotating effect's sine wins, scaled by the spin alone.
    return sine * spin;
}

void CTweenShape::ComputeEffectTransform(EffectTransform& e, int frame, bool keepScale)
{
    if (m_ZoomOverride[0] != kUnsetFloat && m_ZoomOverride[1] != kUnsetFloat)
        e.zoom = m_ZoomOverride[0] + (m_ZoomOverride[1] - m_ZoomOverride[0]) * GetProgress(frame);
    else
        e.zoom = ApplyTransitionZoom(frame, e.zoom);
    e.sx = GetScaleXFactorAt(frame);
    e.sy = GetScaleYFactorAt(frame);
    e.k0 = GetSkew0FactorAt(frame);
    e.k1 = GetSkew1FactorAt(frame);
    const bool rotating = HasRotateEffect() || HasSpinningGroup();
    // Nothing to do for an identity, so the reference stays as the caller set it and the bounds
    // are not worked out.
    if (!rotating && e.zoom == 1.0f && e.sx == 1.0f && e.sy == 1.0f && e.k0 == 0.0f && e.k1 == 0.0f)
        return;
    float cx = 0.0f, cy = 0.0f;
    // The centre is used only if both ends of both coordinates were supplied; otherwise the middle
    // of the frame's unscaled box stands in.
    if (m_CentreX[0] == kUnsetInt || m_CentreX[1] == kUnsetInt || m_CentreY[0] == kUnsetInt ||
        m_CentreY[1] == kUnsetInt) {
        PixelRect box;
        GetFrameBounds(box, IntPoint{}, 1.0f, frame);
        cx = static_cast<float>(box.left + box.right) / 2.0f;
        cy = static_cast<float>(box.top + box.bottom) / 2.0f;
    } else {
        cx = static_cast<float>(GetCentreXAt(frame));
        cy = static_cast<float>(GetCentreYAt(frame));
    }
    if (rotating) {
        // Moves the origin to the centre so that the object turns about it. With reference 30 and
        // centre 50, dx is -20 and the reference 50; the object's point 20 becomes 0 and stays at
        // 50 whatever the angle.
        e.dx = e.refX - cx;
        e.dy = e.refY - cy;
        e.refX = cx;
        e.refY = cy;
    } else {
        // Scales about the centre without an offset: reference 30, centre 50 and factor 0.5 give
        // 15 + 25 = 40, and the object's point 20 lands at 40 + 10 = 50, where it was.
        e.refX = e.refX * (e.zoom * e.sx) + cx * (1.0f - e.zoom * e.sx);
        e.refY = e.refY * (e.zoom * e.sy) + cy * (1.0f - e.zoom * e.sy);
    }
    if (!keepScale) {
        // The floor keeps the divisions below from dividing by zero. Multiplying the reference by
        // the zoom afterwards gives its place back. With keepScale neither happens, and the zoom
        // may be 0.
        e.zoom = std::max(e.zoom, 0.01f);
        e.refX /= e.zoom;
        e.refY /= e.zoom;
    }
}

void CTweenShape::ComputeEffectTransformSize(int frame, int& width, int& height)
{
    if (m_Width[0] == kUnsetInt || m_Width[1] == kUnsetInt || m_Height[0] == kUnsetInt ||
        m_Height[1] == kUnsetInt) {
        PixelRect box;
        GetFrameBounds(box, IntPoint{}, 1.0f, frame);
        width = box.Width();
        height = box.Height();
        return;
    }
    width = GetWidthAt(frame);
    height = GetHeightAt(frame);
}

PixelRect CTweenShape::ComputeEffectTransformRect(int frame)
{
    if (m_CentreX[0] == kUnsetInt || m_CentreX[1] == kUnsetInt || m_CentreY[0] == kUnsetInt ||
        m_CentreY[1] == kUnsetInt) {
        PixelRect box;
        GetFrameBounds(box, IntPoint{}, 1.0f, frame);
        return box;
    }
    return m_StartBounds;
}

bool CTweenShape::HasRotateEffect() const
{
    if (!m_pDefinition)
        return false;
    for (int i = 0; i < m_pDefinition->m_SpinRotateEffects.GetSize(); ++i)
        if (const CEffect* effect = EffectAt(m_pDefinition->m_SpinRotateEffects, i); effect && effect->IsRotate())
            return true;
    return false;
}

// Steps are linear and take no account of easing: red 100 to 200 over four in-betweens is 20 a
// frame. A side without a fill counts as the background colour, and no fill at either end gives 0.
// The transparency steps go through overrides and transitions, so those and m_nSegment must be set
// before the call.
void CTweenShape::ComputeIncrements()
{
    if (!m_pStart)
        return;
    const float s = 1.0f / static_cast<float>(m_nCount + 1);
    const bool startFilled = m_pStart->HasFill(), endFilled = m_pEnd->HasFill();
    for (int c = 0; c < 3; ++c) {
        float d = 0.0f;
        if (startFilled && endFilled)
            d = static_cast<float>(m_BodyRGB[1][c] - m_BodyRGB[0][c]);
        else if (endFilled)
            d = static_cast<float>(m_BodyRGB[1][c] - m_Background[c]);
        else if (startFilled)
            d = static_cast<float>(m_Background[c] - m_BodyRGB[0][c]);
        m_Increments[c] = d * s;
        m_Increments[4 + c] = static_cast<float>(m_BorderRGB[1][c] - m_BorderRGB[0][c]) * s;
    }
    m_Increments[3] = static_cast<float>(GetEndBodyTransparency() - GetStartBodyTransparency()) * s;
    m_Increments[7] = static_cast<float>(m_BorderWidth[1] - m_BorderWidth[0]) * s;
    m_Increments[8] = static_cast<float>(GetEndBorderTransparency() - GetStartBorderTransparency()) * s;
}

bool CTweenShape::HasVaryingFilter() const
{
    if (!m_pDefinition)
        return false;
    for (int i = 0; i < m_pDefinition->GetFilterEffectV8Count(); ++i)
        if (const CEffect* filter = m_pDefinition->GetFilterEffectV8At(i); filter && filter->HasVaryingSchedule())
            return true;
    return false;
}

// The transparencies compared include overrides and transitions, so a fade made by a transition
// alone counts as a change even when both states hold the same colour.
bool CTweenShape::BodyFillChanges() const
{
    return m_BodyColor[0] != m_BodyColor[1] || GetStartBodyTransparency() != GetEndBodyTransparency();
}

void CTweenShape::SizeExportCodes(int count)
{
    m_ExportCodeCount = std::max(count, 0);
    m_ExportCodesA.clear();
    m_ExportCodesB.clear();
}

int CTweenShape::CodeAt(const std::vector<int>& codes, int frame) const
{
    return frame >= 0 && static_cast<size_t>(frame) < codes.size() ? codes[static_cast<size_t>(frame)] : 0;
}

// A frame outside the range is dropped silently. The first write creates the whole list, so the
// other frames still read 0.
void CTweenShape::SetCode(std::vector<int>& codes, int frame, int value)
{
    if (frame < 0 || frame >= m_ExportCodeCount)
        return;
    if (codes.empty())
        codes.assign(static_cast<size_t>(m_ExportCodeCount), 0);
    codes[static_cast<size_t>(frame)] = value;
}

void CTweenShape::FillExportCodesA(int value)
{
    m_ExportCodesA.assign(static_cast<size_t>(m_ExportCodeCount), value);
}

void CTweenShape::FillExportCodesB(int value)
{
    m_ExportCodesB.assign(static_cast<size_t>(m_ExportCodeCount), value);
}

void CTweenShape::DrawTextBoxOutline(CDibSurface& surface, const PixelRect& rect, int margin)
{
    const int left = rect.left - margin, top = rect.top - margin;
    const int right = rect.right + margin, bottom = rect.bottom + margin;
    surface.SetLineStyle(2);
    surface.DrawLine(left, top, right, top, 150, 130, 255);
    surface.DrawLine(right, top, right, bottom, 150, 130, 255);
    surface.DrawLine(right, bottom, left, bottom, 150, 130, 255);
    surface.DrawLine(left, bottom, left, top, 150, 130, 255);
    // Style 0 is set whatever style was in use before, so a caller drawing with another one has to
    // set it again.
    surface.SetLineStyle(0);
}
