/*
 * Produces and draws the frames between two key states of symbols, texts and text fields. Build
 * runs first and fixes the reference points, and for a pivoting object whose end angles differ it
 * switches the scale and skew terms from plain mixing to an angle and a size. Most drawing then
 * clones the start state, overwrites its values for the frame and lets the clone draw itself from
 * a request, while the box drawings plot lines directly. Text can also record its letters in
 * FrameRows, and RenderFrame reuses them when mask mode, place, scale and frame agree.
 */
#include "model/tween/TweenSymbol.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <typeinfo>

#include "common/Mask.h"
#include "model/effect/Effect.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeDraw.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "render/surface/BandWorkers.h"
#include "render/surface/DibSurface.h"
#include "render/surface/PixelFormat.h"

namespace {

// Does not clamp t, so an overshooting progress carries on past b: from 10 to 20 at 1.2 gives 22.
float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

// The numbering is shared with Term: 0 and 1 are the scales, 2 is the first skew, and other values
// mean the second skew.
float TermOf(const ShapeByFrame& s, int which)
{
    switch (which) {
    case 0:
        return s.GetSymbolScaleX();
    case 1:
        return s.GetSymbolScaleY();
    case 2:
        return s.GetSymbolSkew0();
    default:
        return s.GetSymbolSkew1();
    }
}

// The four terms of both states alike, asked of most objects every frame.
bool SameTerms(const ShapeByFrame& a, const ShapeByFrame& b)
{
    return a.GetSymbolScaleX() == b.GetSymbolScaleX() && a.GetSymbolScaleY() == b.GetSymbolScaleY() &&
           a.GetSymbolSkew0() == b.GetSymbolSkew0() && a.GetSymbolSkew1() == b.GetSymbolSkew1();
}

// The size of a state's box at zoom 1: fields and divs keep their own,
// other kinds measure their drawing.
void StateSize(const ShapeByFrame& state, float& width, float& height)
{
    if (const auto* field = dynamic_cast<const CTextFieldByFrame*>(&state)) {
        width = field->m_Width;
        height = field->m_Height;
    } else if (const auto* div = dynamic_cast<const CDivByFrame*>(&state)) {
        width = div->GetWidth();
        height = div->GetHeight();
    } else {
        // Measured from a zero origin at zoom 1, so the differences of the edges are the size
        // itself, in whole units.
        CRect box;
        state.GetBoundingRect(box, CPoint{}, 1.0f);
        width = static_cast<float>(box.right - box.left);
        height = static_cast<float>(box.bottom - box.top);
    }
}

// A draw of a frame's state, as the tweens ask for it.
ShapeDrawRequest FrameRequest(CDibSurface& surface, CMask* mask, int noMarkers, int maskPass, int antiAlias,
                              int passThrough, IntPoint origin, float zoom, CRectFloat* extent)
{
    // Holds the surface, mask and extent by address, so they must live until the draw is over.
    // Fields not set here keep the request's defaults, and DrawFrameState fills in several of them
    // afterwards.
    ShapeDrawRequest request;
    request.surface = &surface;
    request.mask = mask;
    request.noMarkers = noMarkers;
    request.maskPass = maskPass;
    request.antiAlias = antiAlias;
    request.passThrough1 = request.passThrough2 = passThrough;
    request.origin = origin;
    request.zoom = zoom;
    request.extent = extent;
    return request;
}

}  // namespace

float CTweenSymbolShape::StateAngle(float a, float b)
{
    // A very small a would make the quotient blow up, so the angle is then set directly: a quarter
    // turn for a positive b, three quarters otherwise. With a = 0, b = 1 gives 1.570796 and b = -1
    // gives 4.712388.
    if (std::fabs(a) > 0.001f)
        return FixAngleQuadrant(a, b, std::atan(b / a));
    return b > 0.0f ? 1.570796f : 4.712388f;
}

// Build and ReferencePoint both ask this, so they agree on whether the object turns about its
// pivot. A rotate effect on the object switches the pivot off.
bool CTweenSymbolShape::PivotApplies() const
{
    return m_pDefinition && m_pDefinition->m_bPivotRotation && !HasRotateEffect();
}

void CTweenSymbolShape::Build()
{
    ResetEasing();
    if (!m_pStart)
        return;
    m_fStartX = m_pStart->m_X, m_fStartY = m_pStart->m_Y;
    m_fEndX = m_pEnd->m_X, m_fEndY = m_pEnd->m_Y;
    // Both ends are pinned to the pivot, so the translation becomes zero and HasChange sees no
    // movement from the states' own positions.
    if (PivotApplies()) {
        m_fStartX = m_fEndX = m_pDefinition->m_fPivotX;
        m_fStartY = m_fEndY = m_pDefinition->m_fPivotY;
    }
    m_fTranslateDX = m_fEndX - m_fStartX;
    m_fTranslateDY = m_fEndY - m_fStartY;
    ComputeIncrements();
    if (!PivotApplies())
        return;
    // The first scale is size times cosine and the first skew size times sine, so their ratio
    // gives the angle and their hypotenuse the size. A scale of 0 with a skew of 2 reads as a
    // quarter turn at size 2.
    m_fStartAngle = StateAngle(m_pStart->GetSymbolScaleX(), m_pStart->GetSymbolSkew0());
    m_fEndAngle = StateAngle(m_pEnd->GetSymbolScaleX(), m_pEnd->GetSymbolSkew0());
    // The states' own sizes, so that a turning symbol keeps growing or
    // shrinking as its key frames say.
    m_fStartScale = std::hypot(m_pStart->GetSymbolScaleX(), m_pStart->GetSymbolSkew0());
    m_fEndScale = std::hypot(m_pEnd->GetSymbolScaleX(), m_pEnd->GetSymbolSkew0());
    // With equal angles there is nothing to turn, and the terms stay on plain linear mixing.
    if (!(m_fStartAngle == m_fEndAngle))
        m_bAngleMode = 1;
}

// One term of the state's transform at a frame, as a plain number or, when fixed is set,
// multiplied by 65536: a value of 1.5 becomes 98304.
double CTweenSymbolShape::Term(int which, int frame, bool fixed) const
{
    if (!m_pStart)
        return fixed ? 65536.0 : 1.0;
    // Clamped, unlike the progress used for positions, so an overshooting easing can carry the
    // object past its end place without growing or turning it too far.
    const float t = GetClampedProgress(frame);
    float value = 0.0f;
    if (m_bAngleMode) {
        // Mixing the angle, and not the four terms, keeps the object from shrinking halfway
        // through a turn. Both scales come out equal and the skews opposite: size 2 at 0.5236
        // radians gives scales of about 1.73 and skews of 1 and -1.
        const float phi = m_fStartAngle + AngleDifference(m_fEndAngle, m_fStartAngle) * t;
        const float size = Lerp(m_fStartScale, m_fEndScale, t);
        switch (which) {
        case 0:
        case 1:
            value = size * std::cos(phi);
            break;
        case 2:
            value = size * std::sin(phi);
            break;
        default:
            value = -size * std::sin(phi);
            break;
        }
    } else {
        value = Lerp(TermOf(*m_pStart, which), TermOf(*m_pEnd, which), t);
    }
    return fixed ? static_cast<double>(value * 65536.0f) : static_cast<double>(value);
}

// Mixes the edges of the two states' boxes, each measured at the same offset and scale. The
// rectangle is left untouched when there is no start state.
void CTweenSymbolShape::GetFrameBounds(PixelRect& rect, IntPoint offset, float scale, int frame)
{
    if (!m_pStart)
        return;
    CRect a, b;
    m_pStart->GetBoundingRect(a, CPoint{offset.x, offset.y}, scale);
    m_pEnd->GetBoundingRect(b, CPoint{offset.x, offset.y}, scale);
    const float t = GetProgress(frame);
    auto mix = [t](int from, int to) {
        // The added half rounds a growing edge to the nearest unit: from 10 to 15 halfway is 10 +
        // int(3.0), or 13.
        return from + static_cast<int>(static_cast<float>(to - from) * t + 0.5f);
    };
    rect.left = mix(a.left, b.left);
    rect.right = mix(a.right, b.right);
    rect.top = mix(a.top, b.top);
    rect.bottom = mix(a.bottom, b.bottom);
    // A box without width or height is widened by one on each side, so 7 to 7 becomes 6 to 8 and
    // the rectangle is not empty.
    if (rect.left == rect.right)
        --rect.left, ++rect.right;
    if (rect.top == rect.bottom)
        --rect.top, ++rect.bottom;
}

// Returns a clone of the start state carrying the frame's values, owned by the caller, or null
// when there is no start state or no clone. The transparencies are the raw ones; DrawFrameState
// replaces them with its own clamped values before drawing.
ShapeByFrame* CTweenSymbolShape::CreateFrameState(int frame) const
{
    if (!m_pStart)
        return nullptr;
    ShapeByFrame* state = m_pStart->Clone();
    if (!state)
        return nullptr;
    state->SetBodyColor(GetBodyColorAt(frame));
    state->m_BorderColor = GetBorderColorAt(frame);
    state->m_BorderThickness = GetBorderWidthAt(frame);
    state->SetBodyTransparency(GetRawBodyTransparencyAt(frame));
    state->m_BorderTransparency = GetRawBorderTransparencyAt(frame);
    state->SetSymbolScaleX(static_cast<float>(GetSymbolScaleX(frame, false)));
    state->SetSymbolScaleY(static_cast<float>(GetSymbolScaleY(frame, false)));
    state->SetSymbolSkew0(static_cast<float>(GetSymbolSkew0(frame, false)));
    state->SetSymbolSkew1(static_cast<float>(GetSymbolSkew1(frame, false)));
    const float t = GetProgress(frame);
    // Reads the states' own positions, since Build may have set m_fStartX and its companions to
    // the pivot.
    state->m_X = Lerp(m_pStart->m_X, m_pEnd->m_X, t);
    state->m_Y = Lerp(m_pStart->m_Y, m_pEnd->m_Y, t);
    return state;
}

// Asks whether place, zoom, effect factors or terms differ between the two key frames. Colour and
// transparency are left to HasChange, and the frames in between are not looked at.
bool CTweenSymbolShape::IsTransformChanging() const
{
    if (!m_pStart)
        return false;
    if (m_fTranslateDX != 0.0f || m_fTranslateDY != 0.0f || GetStartZoom() != GetEndZoom())
        return true;
    const int last = m_nCount + 1;
    if (GetScaleXFactorAt(0) != GetScaleXFactorAt(last) || GetScaleYFactorAt(0) != GetScaleYFactorAt(last))
        return true;
    if (!SameTerms(*m_pStart, *m_pEnd))
        return true;
    return false;
}

// Unlike IsTransformChanging, this is also true for a transform that stays constant, such as a
// scale of 2 at both ends. Identity means scales, zooms and factors of 1 and skews of 0.
bool CTweenSymbolShape::HasNonIdentityTransform() const
{
    if (!m_pStart)
        return false;
    for (const ShapeByFrame* s : {m_pStart, m_pEnd})
        if (TermOf(*s, 0) != 1.0f || TermOf(*s, 1) != 1.0f || TermOf(*s, 2) != 0.0f || TermOf(*s, 3) != 0.0f)
            return true;
    const int last = m_nCount + 1;
    return GetStartZoom() != 1.0f || GetEndZoom() != 1.0f || GetScaleXFactorAt(0) != 1.0f ||
           GetScaleXFactorAt(last) != 1.0f || GetScaleYFactorAt(0) != 1.0f || GetScaleYFactorAt(last) != 1.0f;
}

bool CTweenSymbolShape::HasChange() const
{
    if (!m_pStart)
        return false;
    const int last = m_nCount + 1;
    // Without transitions, turning effects or a turning group the zoom is
    // its override or 1 at both ends and the factors are the identity's: the
    // case of most objects, asked every frame.
    if (m_pDefinition && !m_pSpinningGroup && m_pDefinition->m_Transitions.GetSize() == 0 &&
        m_pDefinition->m_SpinRotateEffects.GetSize() == 0) {
        // An unset override counts as 1, so an override of 0.5 at the start alone compares 0.5
        // with 1 and reports a change. This shortcut has to keep giving the same answer as
        // GetStartZoom and GetEndZoom in the longer branch.
        const float start = m_ZoomOverride[0] != kUnsetFloat ? m_ZoomOverride[0] : 1.0f;
        const float end = m_ZoomOverride[1] != kUnsetFloat ? m_ZoomOverride[1] : 1.0f;
        if (start != end)
            return true;
    } else if (GetStartZoom() != GetEndZoom() || GetScaleXFactorAt(0) != GetScaleXFactorAt(last) ||
               GetScaleYFactorAt(0) != GetScaleYFactorAt(last)) {
        return true;
    }
    if (GetStartBodyTransparency() != GetEndBodyTransparency() || m_pStart->m_BodyColor != m_pEnd->m_BodyColor)
        return true;
    // These are the values Build stored, so Build must have run before this is asked.
    if (m_fStartX != m_fEndX || m_fStartY != m_fEndY)
        return true;
    if (!SameTerms(*m_pStart, *m_pEnd))
        return true;
    // A filter changing over its schedule changes every frame.
    if (m_pDefinition)
        for (int i = 0; i < m_pDefinition->GetFilterEffectV8Count(); ++i)
            if (const CEffect* filter = m_pDefinition->GetFilterEffectV8At(i); filter && filter->HasVaryingSchedule())
                return true;
    return false;
}

// Gives the point the object is placed at and the offset applied to its own coordinates before
// turning. For a local pivot of (20, 10) the offset is (-20, -10), which moves that spot to zero,
// so it lands on the reference point at every angle. The caller must have checked m_pStart.
void CTweenSymbolShape::ReferencePoint(int frame, float& x, float& y, float& dx, float& dy) const
{
    const float t = GetProgress(frame);
    x = Lerp(m_pStart->m_X, m_pEnd->m_X, t);
    y = Lerp(m_pStart->m_Y, m_pEnd->m_Y, t);
    dx = dy = 0.0f;
    if (PivotApplies()) {
        x = m_pDefinition->m_fPivotX, y = m_pDefinition->m_fPivotY;
        dx = -m_pDefinition->m_fPivotLocalX, dy = -m_pDefinition->m_fPivotLocalY;
    }
}

// Joins the state's terms with those of the effects and returns the effects' zoom separately, so
// the caller has to multiply it in. With effect scales of 1 and skews of 0, the results a, b, c, d
// are the state's own first scale, first skew, second skew and second scale.
float CTweenSymbolShape::CombinedTerms(int frame, float& x, float& y, float& dx, float& dy, float& a, float& b,
                                       float& c, float& d)
{
    ReferencePoint(frame, x, y, dx, dy);
    EffectTransform e;
    e.refX = x, e.refY = y, e.dx = dx, e.dy = dy;
    ComputeEffectTransform(e, frame, false);
    // The reference point and offset are read back because the effect computation receives them in
    // e and may change them.
    x = e.refX, y = e.refY, dx = e.dx, dy = e.dy;
    const auto sx = static_cast<float>(GetSymbolScaleX(frame, false));
    const auto sy = static_cast<float>(GetSymbolScaleY(frame, false));
    const auto k0 = static_cast<float>(GetSymbolSkew0(frame, false));
    const auto k1 = static_cast<float>(GetSymbolSkew1(frame, false));
    a = sx * e.sx + k0 * e.k1;
    c = k1 * e.sx + sy * e.k0;
    d = sy * e.sy + k1 * e.k0;
    b = k0 * e.sy + sx * e.k1;
    return e.zoom;
}

// Tells whether drawing should go on. A definition that is a mask clears the coverage buffer, if
// one was given, even when the answer is no, and it is drawn only in a nonzero mask mode. Other
// objects pass straight through.
bool CTweenSymbolShape::BeginMaskedDraw(CMask* mask, int maskMode) const
{
    if (!m_pDefinition || !m_pDefinition->IsMask())
        return true;
    if (mask)
        mask->Clear();
    return maskMode != 0;
}

void CTweenSymbolShape::DrawFrameState(CDocumentHost* /*document*/, CDibSurface& surface, CMask* mask, int maskMode,
                                       IntPoint offset, float scale, int frame, bool pivot, LetterOutlines* keep,
                                       const LetterOutlines* letters)
{
    if (!m_pStart || !BeginMaskedDraw(mask, maskMode))
        return;
    std::unique_ptr<ShapeByFrame> state(CreateFrameState(frame));
    if (!state)
        return;
    float x = state->m_X, y = state->m_Y, dx = 0.0f, dy = 0.0f;
    // Without pivot the state keeps its interpolated place and a zero offset.
    if (pivot)
        ReferencePoint(frame, x, y, dx, dy);
    state->m_X = x, state->m_Y = y;
    // Replaces the raw values of CreateFrameState, clamped because the sum of easing and effects
    // need not stay within 0 to 255.
    state->SetBodyTransparency(std::clamp(GetBodyTransparencyAt(frame), 0, 255));
    state->m_BorderTransparency = std::clamp(GetBorderTransparencyAt(frame), 0, 255);
    CRectFloat extent;
    ShapeDrawRequest request = FrameRequest(surface, mask, 1, maskMode, m_bSmoothing, 0, offset, scale, &extent);
    request.vertexOffsetX = dx, request.vertexOffsetY = dy;
    request.keepLetters = keep;
    request.letters = letters;
    // The copy of the start state has no mask of its own.
    request.underMask = m_pStart->IsMasked() ? 1 : 0;
    // The definition's effects at this step of the tween, not at the key
    // frame the state was copied from.
    if (m_pDefinition && m_pDefinition->GetTransitionCount() > 0)
        request.effectScale = GetZoomAt(frame);
    // A drawn symbol's border is its outline's, faded by the definition's
    // transitions at this step as its body is.
    if (m_pDefinition && m_pDefinition->GetTransitionCount() > 0 && dynamic_cast<CNonTextByFrame*>(state.get())) {
        // Each transition works on the border value the previous one left. The body value only
        // fills the parameter and is not used afterwards, as the body was set above. The request
        // is changed only if the border value really moved.
        const int own = state->GetOutlineTransparency();
        int border = own, body = 0;
        for (int i = 0; i < m_pDefinition->GetTransitionCount(); ++i)
            if (const CEffect* effect = m_pDefinition->GetTransitionAt(i))
                effect->ApplyTransparency(m_nSegment, frame, m_pDefinition->m_AppearanceCount, m_nCount, body, border);
        if (border != own)
            request.borderTransparency = std::clamp(border, 0, 255);
    }
    if (m_pDefinition && m_pDefinition->GetSpinRotateEffectCount() > 0) {
        request.effectScaleX = GetScaleXFactorAt(frame);
        request.effectScaleY = GetScaleYFactorAt(frame);
        // Only a rotation turns the state about its centre.
        if (HasRotateEffect()) {
            request.effectRotation1 = GetSkew0FactorAt(frame);
            request.effectRotation2 = GetSkew1FactorAt(frame);
        }
    }
    state->Draw(request);
}

// Draws a placeholder for the object, its outline and two diagonals, following the full transform
// of the frame including effects.
void CTweenSymbolShape::DrawTransformedBox(CDibSurface& surface, CMask* mask, int maskMode, IntPoint offset,
                                           float scale, int frame)
{
    if (!m_pStart || !BeginMaskedDraw(mask, maskMode))
        return;
    float x = 0, y = 0, dx = 0, dy = 0, a = 1, b = 0, c = 0, d = 1;
    const float zoom = scale * CombinedTerms(frame, x, y, dx, dy, a, b, c, d);
    const int transparency = std::clamp(GetBodyTransparencyAt(frame), 0, 255);
    CRect box;
    if (const auto* swf = dynamic_cast<const CShapeSwf*>(m_pDefinition))
        box = swf->m_rcFrame;
    else if (const auto* imported = dynamic_cast<const CShapeSpriteImport*>(m_pDefinition))
        box = imported->m_rcDesign;
    // The pivot's offset turns with the box.
    auto corner = [&](int u, int v) {
        // The offset is added first, then the terms turn the point, then place and zoom apply, and
        // the drawing offset comes last without zoom. With identity terms, zoom 2, x = 10, u = 5,
        // no pivot offset and a drawing offset of 3, the result is 2 * 15 + 3 = 33.
        const float fu = static_cast<float>(u) + dx, fv = static_cast<float>(v) + dy;
        return IntPoint{static_cast<int>(zoom * (a * fu + c * fv + x) + static_cast<float>(offset.x)),
                        static_cast<int>(zoom * (b * fu + d * fv + y) + static_cast<float>(offset.y))};
    };
    const IntPoint p[4] = {corner(box.left, box.top), corner(box.right, box.top), corner(box.right, box.bottom),
                           corner(box.left, box.bottom)};
    const COLORREF black = render::MakeColorRef(0, 0, 0);
    // Pairs of indices into p, whose corners go round from the top left: four sides, then the two
    // diagonals.
    const int lines[6][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 2}, {1, 3}};
    for (const auto& l : lines)
        surface.DrawThickLineAA(p[l[0]].x, p[l[0]].y, p[l[1]].x, p[l[1]].y, black, 1, transparency);
}

// Draws a crossed box that ignores rotation and skew. Its place follows the tween, but its size is
// the start state's at every frame.
void CTweenSymbolShape::DrawUprightBox(CDibSurface& surface, IntPoint offset, float scale, int frame,
                                       bool sliderRule) const
{
    if (!m_pStart)
        return;
    surface.SetPenColor(render::MakeColorRef(0, 0, 0));
    surface.SetPenWidth(1);
    const float t = GetProgress(frame);
    const float x = Lerp(m_pStart->m_X, m_pEnd->m_X, t), y = Lerp(m_pStart->m_Y, m_pEnd->m_Y, t);
    float w = 0, h = 0;
    StateSize(*m_pStart, w, h);
    int width = static_cast<int>(w), height = static_cast<int>(h);
    // A slider has a fixed thickness of 19 across its direction. It is set before scaling, so at
    // scale 2 it covers 38.
    if (sliderRule && m_pStart->IsSlider()) {
        if (m_pDefinition && m_pDefinition->IsHorizontal())
            height = 19;
        else
            width = 19;
    }
    const int left = static_cast<int>(x * scale) + offset.x;
    const int top = static_cast<int>(y * scale) + offset.y;
    const int right = left + static_cast<int>(static_cast<float>(width) * scale);
    const int bottom = top + static_cast<int>(static_cast<float>(height) * scale);
    surface.DrawFrameRect(left, top, right, bottom);
    const COLORREF black = render::MakeColorRef(0, 0, 0);
    // The diagonals stop one short of right and bottom.
    surface.DrawThickLineAA(left, top, right - 1, bottom - 1, black, 1, 0);
    surface.DrawThickLineAA(right - 1, top, left, bottom - 1, black, 1, 0);
}

// Finds the rows a text frame will touch by running its drawing with a letter list in place of
// output. False means the rows are not known, and top and bottom are then left unchanged.
bool CTweenShapeText::FrameRows(IntPoint offset, float scale, int frame, long long& top, long long& bottom)
{
    // Dropped before the tests below, so that a call which gives up early leaves no letters of
    // another frame to be reused.
    m_Letters.Clear();
    m_bLettersKept = false;
    // Masks fill the coverage buffer, filters spread past the letters and a
    // per-character effect boxes them.
    if (!m_pStart || !m_pDefinition || m_pDefinition->IsMask() || m_pDefinition->GetFilterEffectV8Count() > 0 ||
        m_pDefinition->GetMotionScriptEffectCount() > 0 || typeid(*m_pStart) != typeid(CTextByFrame))
        return false;
    // Room for a letter and its shadow per character, of a few dozen points
    // each, so that keeping them seldom grows the lists.
    if (const auto* text = dynamic_cast<const CShapeText*>(m_pDefinition)) {
        // A text of 100 characters reserves 200 letters and 4800 points.
        const size_t characters = text->GetText().size();
        m_Letters.letters.reserve(2 * characters);
        m_Letters.points.reserve(48 * characters);
    }
    // Nothing is drawn while the letters are kept.
    static CDibSurface unused;
    // The null mask and mode 0 are enough here, because definitions that are masks were turned
    // away above.
    DrawFrameState(nullptr, unused, nullptr, 0, offset, scale, frame, true, &m_Letters);
    m_bLettersKept = true;
    // Offset, scale and frame are the key under which RenderFrame recognises these letters.
    m_LettersOffset = offset;
    m_fLettersScale = scale;
    m_nLettersFrame = frame;
    // Bottom above top means that no letter was recorded. The kept flag stays set, since an empty
    // list is still the right one for this frame.
    if (m_Letters.bottom < m_Letters.top)
        return false;
    // The glyph fill's rows and a few to spare.
    top = render::RowAtOrAbove(m_Letters.top) - 4;
    bottom = render::RowAtOrBelow(m_Letters.bottom) + 4;
    return true;
}

void CTweenShapeText::RenderFrame(CDocumentHost* document, CDibSurface& surface, CMask* mask, int /*noMarkers*/,
                                  int maskMode, IntPoint offset, float scale, int frame)
{
    // DrawFrameState makes this same test again, but it is needed here too, so that the dashed box
    // is not drawn when the text is held back.
    if (!BeginMaskedDraw(mask, maskMode))
        return;
    // The letters were recorded at final positions, so the scale and offset must match exactly; a
    // frame moved by one pixel is laid out afresh.
    const bool kept = m_bLettersKept && maskMode == 0 && offset.x == m_LettersOffset.x &&
                      offset.y == m_LettersOffset.y && scale == m_fLettersScale && frame == m_nLettersFrame;
    DrawFrameState(document, surface, mask, maskMode, offset, scale, frame, true, nullptr,
                   kept ? &m_Letters : nullptr);
    // A per-character effect marks the frame with a dashed box.
    if (m_bEditorMarks && m_pDefinition && m_pDefinition->GetMotionScriptEffectCount() > 0) {
        // The effect's zoom is multiplied into the scale, so that the box follows the size of the
        // text at this frame.
        EffectTransform e;
        ComputeEffectTransform(e, frame, true);
        PixelRect box;
        GetFrameBounds(box, offset, scale * e.zoom, frame);
        DrawTextBoxOutline(surface, box, 4);
    }
}

// Bypasses DrawFrameState, so the tween's colours, transparencies, terms and effects do not reach
// the field; only its place changes from frame to frame.
void CTweenTextField::RenderFrame(CDocumentHost* /*document*/, CDibSurface& surface, CMask* mask, int /*noMarkers*/,
                                  int maskMode, IntPoint offset, float scale, int frame)
{
    if (!m_pStart || !BeginMaskedDraw(mask, maskMode))
        return;
    // The field's own drawing at the interpolated place, at the start
    // state's size, without the name label.
    std::unique_ptr<ShapeByFrame> state(m_pStart->Clone());
    if (!state)
        return;
    const float t = GetProgress(frame);
    state->m_X = Lerp(m_pStart->m_X, m_pEnd->m_X, t);
    state->m_Y = Lerp(m_pStart->m_Y, m_pEnd->m_Y, t);
    // Smoothing is always on here, whatever m_bSmoothing says, and no extent is asked for.
    state->Draw(FrameRequest(surface, mask, 1, maskMode, 1, 0, offset, scale, nullptr));
}

void CTweenShapeNonText::RenderFrame(CDocumentHost* document, CDibSurface& surface, CMask* mask, int /*noMarkers*/,
                                     int maskMode, IntPoint offset, float scale, int frame)
{
    // The mask test and the check for a start state are left to DrawFrameState. No letter lists
    // are passed, so the object is drawn straight away.
    DrawFrameState(document, surface, mask, maskMode, offset, scale, frame, true);
}
