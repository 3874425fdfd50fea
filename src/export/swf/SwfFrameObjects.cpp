// The objects of a frame: each tween is planned once per frame (a shape per
// step, one morph, a symbol defined as it enters and then moved, or nothing
// while it stays as it was), then defined and placed step by step.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_set>
#include <vector>

#include "common/ClampedCast.h"
#include "document/ZevDoc.h"
#include "export/swf/FontTags.h"
#include "export/swf/MorphTags.h"
#include "export/swf/PlacementTags.h"
#include "export/swf/ShapeTags.h"
#include "export/swf/SwfMovieWriter.h"
#include "export/swf/SwfScriptActions.h"
#include "export/swf/TextFieldTags.h"
#include "export/swf/TextDescription.h"
#include "export/swf/TextTags.h"
#include "format/swf/ExportSwf.h"
#include "model/action/Action.h"
#include "model/easing/EasingEqn.h"
#include "model/effect/Effect.h"
#include "model/font/ShapeFont.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/holder/GlyphHolder.h"
#include "model/motionpath/MotionPath.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/text/ShapeText.h"
#include "model/sound/SwfSound.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/tween/TweenShape.h"
#include "platform/Messages.h"
#include "script/compiler/ScriptDocument.h"

namespace {

// A component placed without a library clip that the movie's run-time
// classes convert: its placeholder is all it needs.
bool IsConvertedAtRunTime(const CShapeParent& definition)
{
    if (!definition.IsComponentUnattached() || dynamic_cast<const CShapeComboBox*>(&definition))
        return false;
    return dynamic_cast<const CShapePushButton*>(&definition) || dynamic_cast<const CShapeCheckBox*>(&definition) ||
           dynamic_cast<const CShapeListBox*>(&definition) || dynamic_cast<const CShapeScrollPane*>(&definition);
}

int EdgeCount(const CTweenShape& t)
{
    int edges = 0;
    for (int i = 0; i < t.GetTweenVertexCount(); ++i)
        edges += t.IsCurveVertex(i) ? 2 : 1;
    return edges;
}


bool IsSpriteKind(const CTweenShape& t)
{
    return t.IsSpriteTween() || t.IsFlvSpriteTween() || t.IsGifSpriteTween() || t.IsImported3DSpriteTween();
}

// Kinds placed with a plain transparency term: their colours are their own.
// The drawing a non-text symbol is defined by: its copies share it, each
// showing it in its own colour.
const ShapeByFrame* GlyphDrawing(const CTweenShape& t, const CShapeParent& d)
{
    if (t.IsTextTween() || t.IsTextFieldTween())
        return nullptr;
    const CGlyphHolder* holder = d.GetGlyphHolder();
    return holder ? holder->GetCurrentShape() : nullptr;
}

bool KeepsOwnColour(const CTweenShape& t, const CShapeParent& d)
{
    // A drawing filled with a gradient or a picture, or not filled, shows
    // none of the symbol's colour.
    const ShapeByFrame* drawing = GlyphDrawing(t, d);
    return d.HasFillBitmap() || t.IsSwfTween() || IsSpriteKind(t) || t.IsComponentTween() ||
           (drawing && (drawing->GetGradient() || !drawing->HasFill() ||
                        (drawing->GetShape() && drawing->GetShape()->HasFillBitmap())));
}

bool ColourAnimated(const CTweenShape& t)
{
    const int last = t.GetCount() + 1;
    return t.GetStartBodyTransparency() != t.GetEndBodyTransparency() ||
           t.GetBodyColorAt(0) != t.GetBodyColorAt(last);
}


// A clip whose motion script or 3D effect reaches it by name. Only an
// ActionScript 3 movie has such scripts; a drawn object whose script no clip
// tree took over goes out as its plain self.
bool HasScriptedMotion(const CShapeParent& d, bool as3)
{
    return as3 && d.IsSprite() && (d.GetMotionScriptEffectCount() > 0 || d.Get3dEffectCount() > 0);
}

// The 3D effect whose sprite shows the object in place of its drawing.
CEffect* SpriteMaking3dEffect(const CTweenShape& t, const CShapeParent& d, bool as3)
{
    if (HasScriptedMotion(d, as3) || d.Get3dEffectCount() == 0 || !t.GetStartState())
        return nullptr;
    CEffect* effect = d.Get3dEffectAt(0);
    return effect && effect->Get3dSpriteIdCount() > 0 ? effect : nullptr;
}

// A name a script can reach the instance by: no blank, a letter first.
bool IsUsableInstanceName(const std::string& name)
{
    if (name.empty() || name.find(' ') != std::string::npos)
        return false;
    const auto c = static_cast<unsigned char>(name[0]);
    return std::isalpha(c) || c >= 128;
}

// Another definition of the movie has the name.
bool IsNameShared(const CZevMovie& movie, const std::string& name, const CShapeParent* self)
{
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        const CShapeParent* p = movie.GetShapeParent(i);
        std::string other;
        if (p && p != self && (p->GetName(other), other == name))
            return true;
    }
    return false;
}

// What a button's hit area cannot take from its up state: a text or a
// field, and any clip-like record (clips, videos, imported and animated
// clips, buttons, components).
bool IsTextRecord(const ShapeByFrame& r) { return r.IsText() || r.IsTextField(); }

bool IsSpriteRecord(const ShapeByFrame& r)
{
    const CShapeParent* d = r.GetShape();
    return r.IsSprite() || r.IsButton() || r.IsComponent() || r.IsFlvSprite() || r.IsGifSprite() ||
           r.IsImported3DSprite() || (d && (d->IsSprite() || d->IsComponent()));
}

SwfScrollBarStyle ScrollBarStyle(const CTextField& field)
{
    const CScrollSpecs& k = field.m_ScrollSpecs;
    SwfScrollBarStyle style;
    style.knob = {k.sliderSize, k.sliderBorderWidth, k.sliderBorderColor, k.sliderBorderTransparency,
                  k.sliderFillShown != 0, k.sliderFillColor, k.sliderFillTransparency};
    style.track = {k.trackWidth, k.trackBorderWidth, k.trackBorderColor, k.trackBorderTransparency,
                   k.trackFillShown != 0, k.trackFillColor, k.trackFillTransparency};
    return style;
}

}  // namespace

std::string CSwfMovieWriter::MotionScriptInstanceName(const CZevMovie& movie, const CShapeParent& d)
{
    std::string name;
    d.GetName(name);
    std::string kept;
    for (char c : name)
        if (c != ' ' && c != '.' && c != '-' && c != '/')
            kept += c;
    if (!kept.empty() && IsUsableInstanceName(name.substr(0, 1)) && !IsNameShared(movie, name, &d))
        return kept;
    return "mscrpt_" + std::to_string(movie.FindShapeParent(&d));
}

void CSwfMovieWriter::ComputeExportDepths(CZevMovie& movie, BodyState& state) const
{
    std::vector<CShapeParent*> byLevel;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (CShapeParent* p = movie.GetShapeParent(i))
            byLevel.push_back(p);
    std::stable_sort(byLevel.begin(), byLevel.end(),
                     [](const CShapeParent* a, const CShapeParent* b) { return a->GetLevel() < b->GetLevel(); });
    // A shadow takes the depth below its object, a scroll bar the one above
    // its field; definitions the timeline never shows take none.
    int shadows = 0, scrollBars = 0, unused = 0;
    for (CShapeParent* p : byLevel) {
        shadows += p->HasShadow() ? 1 : 0;
        ObjectMarks& marks = state.marks[p];
        marks.depth = p->GetLevel() + shadows + scrollBars - unused;
        scrollBars += p->HasScrollBar() ? 1 : 0;
        unused += p->IsUnusedInMovie(movie) ? 1 : 0;
    }
}

SwfStatus CSwfMovieWriter::DefineFrameMedia(const CFrameTweens& tweens, int& nextId, const SwfBodyPass& pass)
{
    // Every candidate takes an id, written or not, in both passes alike.
    const bool timelinePass = pass.spriteBody && pass.timeline;
    for (int i = 0; i < tweens.GetTweenShapeCount(); ++i) {
        CTweenShape* t = tweens.GetAt(i);
        CShapeParent* d = t ? t->GetDefinition() : nullptr;
        if (!d || d->IsJQuery() || t->IsHiddenShape())
            continue;
        // The definition's own fill, then those of its over and down drawings.
        std::vector<CShapeBitmap*> fills{d->GetFillBitmap()};
        for (const CGlyphHolder* holder : {d->GetOverStateHolder(), d->GetDownStateHolder()})
            if (const ShapeByFrame* drawing = holder ? holder->GetCurrentShape() : nullptr; drawing && drawing->m_Shape)
                fills.push_back(drawing->m_Shape->GetFillBitmap());
        for (CShapeBitmap* bitmap : fills) {
            if (!bitmap)
                continue;
            ++nextId;
            if (SwfStatus done = timelinePass ? SwfStatus{} : ExportBitmap(nextId, bitmap); !done)
                return done;
        }
        for (CSwfSound* sound : {d->GetUpSound(), d->GetOverSound(), d->GetDownSound()}) {
            if (!sound)
                continue;
            ++nextId;
            if (sound->m_nExportId < 0 && !timelinePass)
                if (SwfStatus done = ExportSound(nextId, sound, false); !done)
                    return done;
        }
    }
    return Written();
}

SwfStatus CSwfMovieWriter::PlanFrameObjects(const CZevMovie& movie, const CFrameTweens& frameTweens, BodyState& state,
                                      const FrameSlot* before, int n, int tweens, bool isLast, bool sceneStarts,
                                      std::vector<ObjectPlan>& plans)
{
    // Present before: in the frame written before this one, key or output.
    // Gathered once, sorted: each object of the frame asks.
    std::vector<const CShapeParent*>& shownBefore = state.shownBefore;
    shownBefore.clear();
    for (const CVKeyFrame* frame : {before ? before->key : nullptr, before ? before->output : nullptr})
        if (frame)
            frame->GatherShownDefinitions(shownBefore);
    std::sort(shownBefore.begin(), shownBefore.end());
    auto wasShown = [&](const CShapeParent* d) {
        return std::binary_search(shownBefore.begin(), shownBefore.end(), d);
    };
    const int version = m_Writer.m_Version;
    // The plans of the frame before are filled again, keeping their lists.
    size_t planned = 0;
    for (int i = 0; i < frameTweens.GetTweenShapeCount(); ++i) {
        CTweenShape* t = frameTweens.GetAt(i);
        CShapeParent* d = t ? t->GetDefinition() : nullptr;
        if (!d || d->IsJQuery() || t->IsHiddenShape())
            continue;
        if (planned == plans.size())
            plans.emplace_back();
        ObjectPlan& plan = plans[planned];
        if (plan.definition != d || !plan.marks)
            plan.marks = &state.marks[d];
        ObjectMarks& marks = *plan.marks;
        plan.tween = t;
        plan.definition = d;
        plan.depth = PlacementDepth(marks.depth, state.backgroundOffset, t->IsMaskTween(), d->GetMaskDepth(),
                                    t->IsMasked());
        plan.notWritten = plan.removeFirst = plan.removeAtEnd = false;
        plan.charId = 0;
        plan.instanceName.clear();
        plan.morphEndsKept = false;
        plan.threeD = SpriteMaking3dEffect(*t, *d, m_As3) != nullptr;
        plan.instanceLike = t->IsSymbolTween() || HasScriptedMotion(*d, m_As3) || plan.threeD;
        // A change counts without in-betweens too: the next key frame must
        // place the object again where it moved.
        const bool animated = t->HasChange() || sceneStarts;
        // Found only where a case asks: an object that stays as it was in
        // the frame before needs neither.
        std::optional<bool> geoFound, colourFound;
        auto geo = [&] { return geoFound ? *geoFound : *(geoFound = t->IsTransformChanging()); };
        auto colour = [&] { return colourFound ? *colourFound : *(colourFound = ColourAnimated(*t)); };
        // Filters on a schedule need a placement every frame, even when the
        // object holds still.
        const bool filtersAnimated = t->HasVaryingFilter();
        // A button's states are read from their records: each state keeps
        // its own character.
        const bool wasPresent = wasShown(d) && !state.buttonStates;
        const bool fillBitmap = d->HasFillBitmap();
        plan.removeAtEnd = t->m_bLastInterval && !isLast;
        auto all = [&](std::vector<int>& codes, int value) { std::fill(codes.begin(), codes.end(), value); };
        auto moveCode = [&] { return filtersAnimated && !(geo() || sceneStarts || colour() || fillBitmap) ? 17 : 9; };

        plan.notWritten =
            wasPresent && (((HasScriptedMotion(*d, m_As3) && !t->IsTextTween()) || t->IsComponentTween()) ||
                           (marks.wasStatic && !animated && (!fillBitmap || t->GetStartBodyTransparency() == 0)));
        if (!plan.notWritten) {
            plan.define.assign(static_cast<size_t>(tweens) + 1, 0);
            plan.place.assign(static_cast<size_t>(tweens) + 1, 0);
        }
        if (plan.notWritten) {
            // Left on the stage as it was: nothing reads its codes.
        } else if (!plan.instanceLike && marks.morphPlaced && (isLast || t->m_bLastInterval || !animated)) {
            // The morph on the stage gives way to a plain shape.
            plan.removeFirst = true;
            plan.define[0] = plan.place[0] = 1;
            marks.morphPlaced = false;
        } else if (plan.instanceLike && wasPresent &&
                   (isLast || (t->m_bLastInterval && !filtersAnimated) || !animated)) {
            plan.place[0] = moveCode();
        } else if (plan.instanceLike && wasPresent && (sceneStarts || geo() || colour() || filtersAnimated)) {
            all(plan.place, moveCode());
        } else if (!plan.instanceLike) {
            SwfMorphCase morph;
            morph.edges = EdgeCount(*t);
            morph.outlined = t->GetBorderWidthAt(0) != 0 || t->GetBorderWidthAt(t->GetCount() + 1) != 0;
            morph.tweens = tweens;
            // Without an easing only a motion path vouches for the progress.
            const CMotionPath* path = d->GetMotionPath();
            morph.easingStaysInRange = t->m_pEasing ? t->m_pEasing->StaysInRange() : path && path->StaysInRange();
            morph.rotates = t->HasRotateEffect();
            morph.nonMorphable = t->IsNonMorphable();
            if (!wasPresent && !animated && (!fillBitmap || t->GetStartBodyTransparency() == 0)) {
                plan.define[0] = plan.place[0] = 1;
                marks.morphPlaced = false;
            } else if (fillBitmap) {
                all(plan.define, 1);
                all(plan.place, 5);
                plan.removeFirst = true;
                marks.morphPlaced = false;
                marks.ForceFullPlacement();
                marks.baseTransparency = 0;
                marks.baseRed = t->GetBodyRedAt(0);
                marks.baseGreen = t->GetBodyGreenAt(0);
                marks.baseBlue = t->GetBodyBlueAt(0);
            } else if (t->IsCubicTween() || !d->IsClosed() || !MorphAllowed(morph) ||
                       !(plan.morphEndsKept = MorphEdgesFit(*t, &plan.morphEnds))) {
                all(plan.define, 1);
                all(plan.place, 2);
                // A player swaps the character at a depth only for one of
                // its own kind: a morph on the stage is taken off first.
                if (!wasPresent || marks.morphPlaced)
                    plan.place[0] = 1;
                plan.removeFirst = marks.morphPlaced;
                marks.morphPlaced = false;
            } else {
                plan.define[0] = 2;
                all(plan.place, 3);
                plan.place[0] = marks.morphPlaced ? 4 : 1;
                if (!marks.morphPlaced && wasPresent && n != 0)
                    plan.removeFirst = true;
                marks.morphPlaced = true;
            }
        } else {
            // A symbol that enters.
            marks.ForceFullPlacement();
            plan.define[0] = 3;
            const ShapeByFrame* drawing = GlyphDrawing(*t, *d);
            // A copy in another colour than the shared drawing, or a clip
            // shown transparent, needs a colour transform from the start.
            const bool col = colour() || fillBitmap ||
                             (KeepsOwnColour(*t, *d) && t->GetStartBodyTransparency() != 0) ||
                             (drawing && (drawing->GetBodyColor() != t->GetBodyColorAt(0) ||
                                          drawing->GetBodyTransparency() != t->GetRawBodyTransparencyAt(0)));
            const bool transformed = t->HasNonIdentityTransform();
            // Codes for: transformed, moving and colour, moving, colour, still.
            auto pick = [&](const int (&codes)[5][2]) {
                const int row = transformed ? 0 : geo() && col ? 1 : geo() ? 2 : col ? 3 : 4;
                all(plan.place, codes[row][0]);
                plan.place[0] = codes[row][1];
            };
            static const int kNamed[5][2] = {{8, 14}, {8, 15}, {11, 16}, {6, 15}, {10, 16}};
            static const int kPlain[5][2] = {{8, 12}, {8, 5}, {11, 1}, {6, 5}, {10, 1}};
            std::string name;
            d->GetName(name);
            const bool namedField = version >= 6 && !m_Doc.m_VarNameIsObjectName;
            if (HasScriptedMotion(*d, m_As3)) {
                all(plan.place, t->IsTextTween() ? 6 : 10);
                plan.place[0] = t->IsTextTween() ? 15 : 16;
            } else if (t->IsComponentTween() || plan.threeD) {
                pick(kNamed);
            } else if (t->IsSwfTween() || (IsSpriteKind(*t) && !t->IsButtonTween()) || t->IsFlvTween() ||
                       (t->IsTextFieldTween() && namedField)) {
                pick(kNamed);
                // Still, but its filters run: only the filters are placed again.
                if (plan.place[0] == 16 && filtersAnimated)
                    all(plan.place, 17), plan.place[0] = 16;
            } else if (t->IsButtonTween() && version >= 6 && IsUsableInstanceName(name) &&
                       !IsNameShared(movie, name, d)) {
                pick(kNamed);
            } else {
                pick(kPlain);
            }
            // The colour the definition is written with.
            if (drawing) {
                // Colours are measured from the drawing the definition holds.
                const uint32_t c = drawing->GetBodyColor();
                marks.baseTransparency = fillBitmap ? 0 : drawing->GetBodyTransparency();
                marks.baseRed = static_cast<int>(c & 0xFF);
                marks.baseGreen = static_cast<int>(c >> 8 & 0xFF);
                marks.baseBlue = static_cast<int>(c >> 16 & 0xFF);
            } else if (t->IsSwfTween() || t->IsComponentTween() || t->IsTextFieldTween()) {
                marks.baseTransparency = 0;
                marks.baseRed = marks.baseGreen = marks.baseBlue = 255;
            } else {
                marks.baseTransparency = fillBitmap ? 0 : t->GetStartBodyTransparency();
                marks.baseRed = t->GetBodyRedAt(0);
                marks.baseGreen = t->GetBodyGreenAt(0);
                marks.baseBlue = t->GetBodyBlueAt(0);
            }
        }
        marks.wasStatic = !animated;
        ++planned;
    }
    plans.resize(planned);
    return Written();
}

void CSwfMovieWriter::RemoveObject(BodyState& state, const ObjectPlan& plan, bool controls)
{
    if (!controls)
        return;
    ObjectMarks& marks = state.marks[plan.definition];
    if (plan.definition->HasShadow())
        m_Writer.WriteRemoveObject2(plan.depth.depth - 1);
    m_Writer.WriteRemoveObject2(plan.depth.depth);
    if (marks.scrollBarShown) {
        m_Writer.WriteRemoveObject2(plan.depth.depth + 1);
        marks.scrollBarShown = false;
    }
}

void CSwfMovieWriter::PlaceScrollBar(ObjectMarks& marks, const ObjectPlan& plan, int code, int x, int y, int ratio)
{
    const auto* field = dynamic_cast<const CTextField*>(plan.definition);
    const ShapeByFrame* record = plan.tween->GetStartState();
    if (!field || !record || marks.scrollBarId == 0)
        return;
    CRect box;
    record->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
    const int width = box.right - box.left, height = box.bottom - box.top;
    // Inside the field's right margin, halfway down.
    const int bx = static_cast<int>(static_cast<float>(width) - static_cast<float>(field->m_ScrollSpecs.trackWidth) * 0.5f) * 20 + x - 20;
    const int by = static_cast<int>(static_cast<float>(y) + static_cast<float>(height * 20) * 0.5f);
    const int D = plan.depth.depth + 1, id = marks.scrollBarId;
    std::string name = plan.definition->Name() + "sbar";
    const SwfMatrix m = SwfMatrix::Translation(bx, by);
    const SwfColorTransform none = CExportSwf::AddColor(0, 0, 0, 0);
    switch (code) {
    case 12:
    case 14: m_Writer.WritePlaceObject2NewColorNamed(id, D, name, nullptr, m, none, false, 0); break;
    case 1:
    case 16: m_Writer.WritePlaceObject2(id, D, name, nullptr, m, 0); break;
    case 5:
    case 15: m_Writer.WritePlaceObject2TranslateNamed(id, D, name, nullptr, bx, by, none, false, 0); break;
    case 3: m_Writer.WritePlaceObject2Ratio(0, D, ratio, 0); break;
    case 6:
    case 7: m_Writer.WritePlaceObject2Color(D, none); break;
    case 8:
    case 9:
    case 11: m_Writer.WritePlaceObject2Move(D, m); break;
    default: return;
    }
    marks.scrollBarShown = true;
}

namespace {

// A turning text's glyphs are written about its turning centre at the first
// step: the way from there to the text's place, in the text's own units (the
// text's own turn and size, which its placement puts the glyphs through,
// are taken off the stage's offset).
void TextTurningOffset(CTweenShape& t, float& dx, float& dy)
{
    CTweenShape::EffectTransform e;
    e.refX = t.GetTranslateXAt(0);
    e.refY = t.GetTranslateYAt(0);
    t.ComputeEffectTransform(e, 0, true);
    const auto sx = static_cast<float>(t.GetSymbolScaleX(0, false));
    const auto sy = static_cast<float>(t.GetSymbolScaleY(0, false));
    const auto k0 = static_cast<float>(t.GetSymbolSkew0(0, false));
    const auto k1 = static_cast<float>(t.GetSymbolSkew1(0, false));
    dx = e.dx, dy = e.dy;
    if (const float det = sx * sy - k0 * k1; std::fabs(det) > 1e-6f) {
        dx = (sy * e.dx - k1 * e.dy) / det;
        dy = (sx * e.dy - k0 * e.dx) / det;
    }
}

// Where a drawn symbol or a text turned by its effect stands at step `s`
// (`own`: its own scale x, scale y, skew 0, skew 1 there): the centre of its
// box at this step, as the stage turns it. A text's glyphs stand `written`
// from their centre (the first step's of the span that defined them), taken
// through its own turn and size at this step; the stage's way from this
// step's centre to the text's place differs where a turn changes the box.
bool TurnedByEffectAt(CTweenShape& t, int s, const CTweenShape::EffectTransform& e, const std::array<float, 4>& own,
                      const std::array<float, 2>& written, float& cx, float& cy)
{
    const std::unique_ptr<ShapeByFrame> step(t.CreateFrameState(s));
    if (!step)
        return false;
    CRect box;
    step->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
    cx = static_cast<float>(box.left + box.right) / 2.0f;
    cy = static_cast<float>(box.top + box.bottom) / 2.0f;
    if (t.IsTextTween()) {
        const auto [ox, oy] = written;
        const auto [sx, sy, k0, k1] = own;
        const float rx = t.GetTranslateXAt(s) - cx - (sx * ox + k1 * oy);
        const float ry = t.GetTranslateYAt(s) - cy - (k0 * ox + sy * oy);
        cx += (e.sx * rx + e.k0 * ry) * e.zoom;
        cy += (e.k1 * rx + e.sy * ry) * e.zoom;
    }
    return true;
}

}  // namespace

SwfStatus CSwfMovieWriter::DefineStaticText(BodyState& state, ObjectPlan& plan, int& nextId, bool defs)
{
    CTweenShape& t = *plan.tween;
    CShapeParent& d = *plan.definition;
    const int candidate = ++nextId;
    CShapeFont* font = d.GetFont();
    if (font && font->m_SwfId < 0 && defs)
        if (SwfStatus done = ExportFont(candidate, font); !done)
            return done;
    ++nextId;
    const int fontId = font ? font->m_SwfId : 0;
    // A turning text is placed at its turning centre: its glyphs are
    // written about that point (in the writer's units of a 51-point size).
    float xOffset = 0.0f, yOffset = 0.0f;
    float dx = 0.0f, dy = 0.0f;
    const auto* text = dynamic_cast<const CShapeText*>(&d);
    if (text && text->m_FontSize > 0 && (t.HasRotateEffect() || t.HasSpinningGroup())) {
        const float perUnit = static_cast<float>(text->m_FontSize) / 51.0f;
        TextTurningOffset(t, dx, dy);
        xOffset = -dx / perUnit;
        yOffset = -dy / perUnit;
    }
    ObjectMarks& marks = plan.marks ? *plan.marks : state.marks[&d];
    marks.textOffsetX = dx, marks.textOffsetY = dy;
    if (d.HasShadow()) {
        // The shadow is the text in the shadow's colour, under its own id.
        state.marks[&d].shadowId = nextId;
        d.m_ShadowCharacterId = static_cast<uint16_t>(nextId);
        if (defs) {
            const uint32_t colour = t.m_BodyColor[0];
            const int transparency = t.m_BodyTransparency[0], overrideValue = t.m_BodyOverride[0];
            t.m_BodyColor[0] = d.GetShadowColor();
            t.m_BodyTransparency[0] = d.GetShadowTransparency();
            t.m_BodyOverride[0] = CTweenShape::kUnsetInt;
            WriteDefineTweenTextShadow(m_Writer, t, nextId, fontId, xOffset, yOffset);
            t.m_BodyColor[0] = colour;
            t.m_BodyTransparency[0] = transparency;
            t.m_BodyOverride[0] = overrideValue;
        }
        ++nextId;
    }
    plan.charId = nextId;
    if (defs) {
        WriteDefineTweenText(m_Writer, t, plan.charId, fontId, xOffset, yOffset);
        if (m_TextFormat)
            WriteTweenTextDescription(m_Writer, t, fontId);
    }
    return Written();
}

void CSwfMovieWriter::WriteButtonClass(int id, const std::string& name)
{
    m_Writer.BeginTag(kSwfTagSymbolClass);
    m_Writer.WriteUI16(1);
    m_Writer.WriteUI16(id & 0xFFFF);
    m_Writer.WriteString(name, 1);
    m_Writer.EndTag(1);
}

int CSwfMovieWriter::WriteButtonHitArea(const CShapeParent& d, int& nextId, bool defs)
{
    const CZevMovie* states = d.GetMovie();
    const CVKeyFrame* up = states->GetKeyFrameCount() > 0 ? states->GetKeyFrame(0) : nullptr;
    const CVKeyFrame* over = states->GetKeyFrameCount() > 1 ? states->GetKeyFrame(1) : nullptr;
    const int upCount = up ? up->GetShapeCount() : 0;
    bool needsHit = d.GetHitAreaValue() != 100 || upCount != 1;
    for (int i = 0; i < upCount; ++i)
        if (const ShapeByFrame* r = up->GetShapeAt(i); r && (IsSpriteRecord(*r) || IsTextRecord(*r)))
            needsHit = true;
    if (!needsHit)
        return 0;
    const int hitId = ++nextId;
    const CVKeyFrame* source = upCount > 0 ? up : over;
    CRect box{0, 0, 0, 0};
    bool first = true;
    for (int i = 0; source && i < source->GetShapeCount(); ++i)
        if (const ShapeByFrame* r = source->GetShapeAt(i)) {
            CRect b;
            r->GetBoundingRect(b, CPoint{0, 0}, 1.0f);
            box = first ? b : CRect{std::min(box.left, b.left), std::min(box.top, b.top),
                                    std::max(box.right, b.right), std::max(box.bottom, b.bottom)};
            first = false;
        }
    const float scale = static_cast<float>(d.GetHitAreaValue() - 100) / 100.0f;
    const int dx = static_cast<int>(scale * static_cast<float>(box.right - box.left) * 0.5f);
    const int dy = static_cast<int>(scale * static_cast<float>(box.bottom - box.top) * 0.5f);
    if (defs)
        m_Writer.WriteWhiteRectShape(hitId, static_cast<float>(box.left - dx), static_cast<float>(box.right + dx),
                                     static_cast<float>(box.top - dy), static_cast<float>(box.bottom + dy));
    return hitId;
}

SwfStatus CSwfMovieWriter::WriteButtonTags(CShapeParent& d, int id, int hitId, int hitDepth)
{
    CZevMovie& states = *d.GetMovie();
    WriteDefineButton2(m_Writer, id, states, hitId, hitDepth, 0, 0, m_As3 ? 0 : 1);
    std::vector<CAction*> actions;
    for (int i = 0; i < d.GetActionCount(); ++i)
        actions.push_back(d.GetActionAt(i));
    CSwfActionWriter scripts(m_Writer, m_Writer.m_Version, m_Skipped);
    scripts.m_LeadInFrames = m_LeadInFrames;
    scripts.SetWhere("button \"" + d.Name() + "\", mouse events");
    if (!m_As3)
        if (SwfStatus done = scripts.WriteButtonActions(actions); !done)
            return done;
    m_Writer.CloseTag();
    // A script-3 button's class is bound as it is defined, before any frame
    // places it.
    const bool classed = m_As3 && !states.m_ClassName.empty();
    const auto bound = classed ? m_ButtonClasses.find(&states) : m_ButtonClasses.end();
    const auto generated = m_As3 && !classed ? m_DefinedButtonClasses.find(&d) : m_DefinedButtonClasses.end();
    if (bound != m_ButtonClasses.end() || generated != m_DefinedButtonClasses.end())
        WriteButtonClass(id, bound != m_ButtonClasses.end() ? bound->second : generated->second);
    const int upId = DefinedSoundId(d.GetUpSound()), overId = DefinedSoundId(d.GetOverSound());
    const int downId = DefinedSoundId(d.GetDownSound());
    if (upId || overId || downId)
        m_Writer.WriteDefineButtonSound(id, upId, d.GetUpSoundLoops(), overId, d.GetOverSoundLoops(), downId,
                                        d.GetDownSoundLoops());
    return Written();
}

SwfStatus CSwfMovieWriter::WriteAs3Button(CZevMovie& movie, CShapeParent& d, int& nextId, bool states, int textFormat)
{
    CZevMovie* clip = d.GetMovie();
    if (!clip)
        return {};
    // Every button that shows a clip with a class is that one button.
    const bool classed = !clip->m_ClassName.empty();
    if (auto known = m_ClassedButtons.find(clip); classed && known != m_ClassedButtons.end()) {
        m_As3ButtonIds[&d] = known->second.second;
        return {};
    }
    for (CSwfSound* sound : {d.GetUpSound(), d.GetOverSound(), d.GetDownSound()})
        if (sound && sound->m_nExportId < 0)
            if (SwfStatus done = ExportSound(++nextId, sound, false); !done)
                return done;
    // The hit record takes the depth the button is placed at.
    BodyState depths;
    depths.movie = &movie;
    ComputeExportDepths(movie, depths);
    bool masked = false;
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k))
            if (const ShapeByFrame* record = frame->FindShapeByDefinition(&d)) {
                masked = record->IsMasked();
                break;
            }
    const int depth =
        PlacementDepth(depths.marks[&d].depth, HasBackgroundImage() ? 1 : 0, false, 0, masked).depth & 0xFFFF;
    if (states) {
        if (SwfStatus done = WriteNestedSprites(*clip, nextId, 0, 0, textFormat); !done)
            return done;
        CCurrentMovieGuard guard(m_Doc);
        guard.SwitchTo(d.GetMovieHolder());
        SwfStatus written = WriteSwfBody(*clip, &d, nextId, 0, 0, textFormat, {true, true, false});
        guard.Restore();
        clip->ClearKeyFrameExportMarks();
        if (!written)
            return written;
    }
    const int hitId = WriteButtonHitArea(d, nextId, true);
    const int id = ++nextId;
    m_As3ButtonIds[&d] = id;
    if (classed)
        m_ClassedButtons[clip] = {&d, id};
    return WriteButtonTags(d, id, hitId, depth);
}

SwfStatus CSwfMovieWriter::DefineButton(ObjectPlan& plan, int& nextId, bool defs)
{
    CShapeParent& d = *plan.definition;
    if (!d.GetMovie())
        return {};
    // A script-3 button was defined ahead of the bodies: it is only placed.
    if (auto kept = m_As3ButtonIds.find(&d); m_As3 && kept != m_As3ButtonIds.end()) {
        plan.charId = kept->second;
        return {};
    }
    const int hitId = WriteButtonHitArea(d, nextId, defs);
    plan.charId = ++nextId;
    if (!defs)
        return {};
    return WriteButtonTags(d, plan.charId, hitId, plan.depth.depth);
}

SwfStatus CSwfMovieWriter::DefineObject(BodyState& state, ObjectPlan& plan, int s, int& nextId,
                                        const SwfBodyPass& pass)
{
    const int code = plan.define[static_cast<size_t>(s)];
    if (code == 0)
        return {};
    CTweenShape& t = *plan.tween;
    CShapeParent& d = *plan.definition;
    ObjectMarks& marks = plan.marks ? *plan.marks : state.marks[&d];
    const bool defs = pass.WritesDefinitions();
    d.m_SwfDepth = plan.depth.depth;
    const int x0 = state.originX, y0 = state.originY;
    if (code == 1 || code == 2) {
        if (d.HasShadow()) {
            marks.shadowId = ++nextId;
            d.m_ShadowCharacterId = static_cast<uint16_t>(nextId);
            if (defs && code == 1)
                WriteDefineTweenShadow(m_Writer, t, nextId, s, x0, y0);
            else if (defs)
                WriteDefineMorphShadow(m_Writer, t, nextId, x0, y0, plan.morphEndsKept ? &plan.morphEnds : nullptr);
        }
        plan.charId = ++nextId;
        if (defs && code == 1)
            WriteDefineTweenShape(m_Writer, t, plan.charId, s, x0, y0);
        else if (defs)
            WriteDefineMorphShape(m_Writer, t, plan.charId, x0, y0, plan.morphEndsKept ? &plan.morphEnds : nullptr);
        return Written();
    }

    if (plan.threeD) {
        // The frame shapes, then the sprite; a sprite that cannot be built
        // (its template is missing) stays empty.
        CEffect* effect = SpriteMaking3dEffect(t, d, m_As3);
        plan.charId = nextId + effect->Get3dSpriteIdCount();
        // Scripts reach the effect's clip by the object's name.
        plan.instanceName = MotionScriptInstanceName(*state.movie, d);
        if (defs) {
            SimpleScriptDocument scripts(m_Writer.m_Version);
            int counter = nextId + 1, x = 0, y = 0;
            if (!effect->Write3dSprite(m_Writer, *t.GetStartState(), &scripts, static_cast<int>(m_Doc.GetMovieWidth()),
                                       static_cast<int>(m_Doc.GetMovieHeight()), counter, x, y) ||
                counter != plan.charId) {
                m_Writer.WriteEmptySprite(plan.charId);
            } else if (auto stop = m_ThreeDStopClasses.find(&d); m_As3 && stop != m_ThreeDStopClasses.end()) {
                // The clip that plays once is its class's: bound here, before
                // any frame shows it.
                m_Writer.BeginTag(kSwfTagSymbolClass);
                m_Writer.WriteUI16(1);
                m_Writer.WriteUI16(plan.charId & 0xFFFF);
                m_Writer.WriteString(stop->second, 1);
                m_Writer.EndTag(1);
            }
        }
        nextId = plan.charId;
        t.GetStartState()->m_ExportId = plan.charId;
        return Written();
    }
    // A symbol as it enters.
    plan.charId = 0;
    std::string name;
    d.GetName(name);
    // Names are the timeline's own: the planning asked the same movie.
    if (t.IsButtonTween() && m_Writer.m_Version >= 6 && IsUsableInstanceName(name) && !IsNameShared(*state.movie, name, &d))
        plan.instanceName = name;
    if (HasScriptedMotion(d, m_As3) && d.GetCharacterId() != 0) {
        // Written as a clip already; the motion script reaches it by name.
        plan.charId = d.GetCharacterId();
        plan.instanceName = MotionScriptInstanceName(*state.movie, d);
    } else if (auto placeholder = m_PlaceholderIds.find(&d); placeholder != m_PlaceholderIds.end()) {
        plan.charId = placeholder->second;
        plan.instanceName = name;
    } else if (t.IsSwfTween()) {
        plan.charId = ++nextId;
        plan.instanceName = name;
        if (defs)
            m_Writer.WriteEmptySprite(plan.charId);
    } else if (t.IsComponentTween() && !d.IsComponentAS2()) {
        plan.charId = ++nextId;
        plan.instanceName = name;
        if (defs && t.GetStartState())
            m_Writer.WriteComponentPlaceholderSprite(plan.charId, t.GetStartState()->m_ExportId);
        if (m_As3 || !IsConvertedAtRunTime(d))
            ++m_Skipped["component content"];
    } else if (IsSpriteKind(t) || (t.IsComponentTween() && d.IsComponentAS2())) {
        if (!t.IsButtonTween())
            plan.instanceName = name;
        plan.charId = d.GetCharacterId();
        // A clip shown by several definitions is written once, under the
        // first; the others find the id on the clip's timeline.
        if (plan.charId == 0 && d.GetMovie())
            plan.charId = d.GetMovie()->GetSwfCharacterId();
    } else if (t.IsFlvTween()) {
        plan.charId = ++nextId;
        plan.instanceName = name;
        if (defs)
            WriteDefineVideoStream(m_Writer, t, plan.charId);
    } else if (t.IsTextFieldTween()) {
        int fontId = ++nextId;
        if (m_Writer.m_Version >= 6 && !m_Doc.m_VarNameIsObjectName)
            plan.instanceName = name;
        if (defs) {
            if (CShapeFont* font = d.GetFont()) {
                if (font->m_SwfId < 0)
                    if (SwfStatus done = ExportFont(fontId, font); !done)
                        return done;
                fontId = font->m_SwfId;
            } else {
                WriteDeviceFont(m_Writer, t, fontId);
            }
        }
        plan.charId = ++nextId;
        if (defs) {
            WriteDefineEditText(m_Writer, t, plan.charId, fontId);
            if (m_TextFormat)
                WriteTweenTextDescription(m_Writer, t, fontId);
        }
        // A field taller than two knobs gets its scroll bar: six ids, in
        // both passes of a clip alike.
        const auto* field = dynamic_cast<const CTextField*>(&d);
        const ShapeByFrame* record = t.GetStartState();
        if (m_As3) {
            // The scroll bar is an instance of its own class, whatever the
            // field's size; the field's writers define no clip for it.
            if (auto bar = m_ScrollBarPlaceholderIds.find(&d); bar != m_ScrollBarPlaceholderIds.end())
                marks.scrollBarId = bar->second;
        } else if (field && record && d.HasScrollBar()) {
            CRect box;
            record->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
            const int height = box.bottom - box.top;
            if (2 * field->m_ScrollSpecs.sliderSize < height) {
                if (defs) {
                    marks.scrollBarId = m_Writer.WriteTextScrollBar(nextId, ScrollBarStyle(*field), height, name);
                } else {
                    nextId += 6;
                    marks.scrollBarId = nextId;
                }
            }
        }
    } else if (t.IsTextTween()) {
        if (SwfStatus done = DefineStaticText(state, plan, nextId, defs); !done)
            return done;
    } else if (CGlyphHolder* holder = d.GetGlyphHolder(); holder && holder->GetCurrentShape()) {
        ShapeByFrame& shape = *holder->GetCurrentShape();
        if (d.HasShadow()) {
            marks.shadowId = ++nextId;
            d.m_ShadowCharacterId = static_cast<uint16_t>(nextId);
            if (defs) {
                const uint32_t body = shape.m_BodyColor, border = shape.m_BorderColor;
                const int bodyT = shape.m_BodyTransparency, borderT = shape.m_BorderTransparency;
                shape.m_BodyColor = shape.m_BorderColor = d.GetShadowColor();
                shape.m_BodyTransparency = shape.m_BorderTransparency = d.GetShadowTransparency();
                WriteDefineSolidShape(m_Writer, shape, nextId, SwfShapeTransform{});
                shape.m_BodyColor = body, shape.m_BorderColor = border;
                shape.m_BodyTransparency = bodyT, shape.m_BorderTransparency = borderT;
            }
        }
        if (auto known = state.glyphHolders.find(holder); known != state.glyphHolders.end()) {
            plan.charId = known->second;
        } else {
            plan.charId = ++nextId;
            if (defs)
                WriteDefineFrameShape(m_Writer, shape, plan.charId, SwfShapeTransform{});
            state.glyphHolders[holder] = plan.charId;
        }
    } else if (!t.IsButtonTween()) {
        ++m_Skipped[d.GetRuntimeClass()];
    }
    if (t.IsButtonTween())
        if (SwfStatus done = DefineButton(plan, nextId, defs); !done)
            return done;
    if (ShapeByFrame* start = t.GetStartState())
        start->m_ExportId = plan.charId;
    return Written();
}

void CSwfMovieWriter::WritePlacedFileLoader(const CShapeParent& d, const std::string& instance)
{
    // The empty clip placed for the file loads it when it enters.
    std::string path, query;
    d.GetFilePath(path);
    if (const auto* placed = dynamic_cast<const CShapeSwf*>(&d))
        placed->GetParameters(query);
    if (const size_t slash = path.find_last_of("\\/"); slash != std::string::npos)
        path.erase(0, slash + 1);
    m_Writer.BeginDoAction();
    m_Writer.PushString(path + query);
    m_Writer.PushString(instance);
    m_Writer.WriteActionGetUrl2Target();
    m_Writer.EndActionTag();
}

SwfStatus CSwfMovieWriter::PlaceObject(BodyState& state, ObjectPlan& plan, int s, int tweens,
                                       const SwfBodyPass& pass)
{
    (void)tweens;
    const int code = plan.place[static_cast<size_t>(s)];
    if (code == 0 || code == 10 || code == 13)
        return {};
    CTweenShape& t = *plan.tween;
    CShapeParent& d = *plan.definition;
    ObjectMarks& marks = plan.marks ? *plan.marks : state.marks[&d];
    const int D = plan.depth.depth, clip = plan.depth.clipCount;

    SwfMatrix m;
    int terms[4] = {0, 0, 0, 0};  // transparency, red, green, blue
    bool colourUnchanged = true, moved = true;
    int shadowDx = 0, shadowDy = 0;  // the drop shadow's offset, scaled as the object is
    if (plan.instanceLike) {
        CTweenShape::EffectTransform e;
        e.refX = t.GetTranslateXAt(s);
        e.refY = t.GetTranslateYAt(s);
        t.ComputeEffectTransform(e, s, false);
        const auto sx = static_cast<float>(t.GetSymbolScaleX(s, false));
        const auto sy = static_cast<float>(t.GetSymbolScaleY(s, false));
        const auto k0 = static_cast<float>(t.GetSymbolSkew0(s, false));
        const auto k1 = static_cast<float>(t.GetSymbolSkew1(s, false));
        const float f = e.zoom * 65536.0f;
        // Terms past what the fields hold are held at their ends.
        using common::ClampedCast;
        m.ScaleX = ClampedCast<int32_t>((sx * e.sx + k0 * e.k0) * f);
        m.RotateSkew1 = ClampedCast<int32_t>((k1 * e.sx + sy * e.k0) * f);
        m.ScaleY = ClampedCast<int32_t>((sy * e.sy + k1 * e.k1) * f);
        m.RotateSkew0 = ClampedCast<int32_t>((k0 * e.sy + sx * e.k1) * f);
        m.TranslateX = ClampedCast<int32_t>(e.zoom * e.refX * 20.0f) - state.originX;
        m.TranslateY = ClampedCast<int32_t>(e.zoom * e.refY * 20.0f) - state.originY;
        m.HasScale = true;
        // A turning clip's way back is 0 where the key frames' boxes mix to a
        // centre on its origin; its box at the step is elsewhere all the same.
        const bool turning = t.HasRotateEffect() || t.HasSpinningGroup();
        if (IsSpriteKind(t) && !t.IsButtonTween() && (e.dx != 0.0f || e.dy != 0.0f || turning)) {
            // A turning clip turns about the centre of its box at this step,
            // as the stage draws the step; its members stand from its origin,
            // so the way back, measured on the stage, turns and scales with
            // the effect (not with the clip's own matrix).
            float cx = e.refX * e.zoom, cy = e.refY * e.zoom;
            const float x0 = cx + e.dx, y0 = cy + e.dy;
            if (const std::unique_ptr<ShapeByFrame> step(t.CreateFrameState(s)); step) {
                CRect box;
                step->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
                cx = static_cast<float>(box.left + box.right) / 2.0f;
                cy = static_cast<float>(box.top + box.bottom) / 2.0f;
            }
            const float dx = x0 - cx, dy = y0 - cy;
            m.TranslateX = ClampedCast<int32_t>((cx + (e.sx * dx + e.k0 * dy) * e.zoom) * 20.0f) - state.originX;
            m.TranslateY = ClampedCast<int32_t>((cy + (e.k1 * dx + e.sy * dy) * e.zoom) * 20.0f) - state.originY;
        }
        if ((t.IsNonTextTween() || t.IsTextTween()) && t.HasRotateEffect()) {
            float cx = 0.0f, cy = 0.0f;
            if (TurnedByEffectAt(t, s, e, {sx, sy, k0, k1}, {marks.textOffsetX, marks.textOffsetY}, cx, cy)) {
                if (t.IsNonTextTween()) {
                    // The drawing's origin stands its way back from the
                    // centre, turned and scaled with the effect, as on the
                    // stage: it turns about its middle, in its box.
                    const float dx = e.refX * e.zoom + e.dx - cx, dy = e.refY * e.zoom + e.dy - cy;
                    cx += (e.sx * dx + e.k0 * dy) * e.zoom;
                    cy += (e.k1 * dx + e.sy * dy) * e.zoom;
                }
                m.TranslateX = ClampedCast<int32_t>(cx * 20.0f) - state.originX;
                m.TranslateY = ClampedCast<int32_t>(cy * 20.0f) - state.originY;
            }
        }
        if (m_As3 && t.IsFlvSpriteTween() && d.GetMotionScriptEffectCount() == 0) {
            // The video's class shows it from its corner; the clip stands at
            // the video's middle.
            m.TranslateX -= static_cast<int>(d.GetVideoWidth() * 0.5) * 20;
            m.TranslateY -= static_cast<int>(d.GetVideoHeight() * 0.5) * 20;
        }
        if (plan.threeD) {
            // The sprite stands still where the object stands; its frames move it.
            CRect box;
            t.GetStartState()->GetBoundingRect(box, CPoint{0, 0}, 1.0f);
            m = SwfMatrix{};
            m.TranslateX = 20 * ((box.left + box.right) / 2 - 150) - state.originX;
            m.TranslateY = 20 * ((box.top + box.bottom) / 2 - 150) - state.originY;
        }
        shadowDx = ClampedCast<int>(static_cast<float>(d.GetShadowOffsetX()) * e.zoom * e.sx * 20.0f);
        shadowDy = ClampedCast<int>(static_cast<float>(d.GetShadowOffsetY()) * e.zoom * e.sy * 20.0f);
        const int transparency = std::clamp(t.GetBodyTransparencyAt(s), 0, 255);
        if (t.IsTextFieldTween()) {
            // Fields keep the colours of their text.
        } else if (KeepsOwnColour(t, d)) {
            terms[0] = -transparency;
        } else {
            terms[0] = marks.baseTransparency - transparency;
            terms[1] = t.GetBodyRedAt(s) - marks.baseRed;
            terms[2] = t.GetBodyGreenAt(s) - marks.baseGreen;
            terms[3] = t.GetBodyBlueAt(s) - marks.baseBlue;
        }
        const int values[10] = {terms[0],     terms[1],    terms[2],      terms[3],       m.TranslateX,
                                m.TranslateY, m.ScaleX,    m.ScaleY,      m.RotateSkew0, m.RotateSkew1};
        colourUnchanged = std::equal(values, values + 4, marks.last);
        moved = !std::equal(values + 4, values + 10, marks.last + 4);
        if (KeepsOwnColour(t, d) && !t.IsTextFieldTween() && (code == 5 || code == 12 || code == 14 || code == 15))
            colourUnchanged = false;
        std::copy(values, values + 10, marks.last);
    } else if (d.HasFillBitmap()) {
        terms[0] = marks.baseTransparency - std::clamp(t.GetBodyTransparencyAt(s), 0, 255);
        colourUnchanged = false;
    }

    if (pass.WritesControlTags()) {
        // A bitmap-filled shape is defined afresh at every step: the step
        // before is taken off first, or a player keeps showing it.
        if (!plan.instanceLike && d.HasFillBitmap() && plan.removeFirst && s > 0)
            RemoveObject(state, plan, true);
        const std::string name = d.Name();
        const bool placesShadow = d.HasShadow() && marks.shadowId && code != 14 && code != 15 && code != 16 && code != 17;
        // Out of reach, the shadow first: reported once; the placement is
        // still written and the body ends after the object.
        if (placesShadow)
            CheckPlacementReach(m_Writer, name, m.TranslateX + shadowDx, m.TranslateY + shadowDy);
        CheckPlacementReach(m_Writer, name, m.TranslateX, m.TranslateY);
        if (t.IsTextFieldTween())
            colourUnchanged = true, std::fill(terms, terms + 4, 0);
        const SwfColorTransform c = CExportSwf::AddColor(terms[0], terms[1], terms[2], terms[3]);
        const bool hasColor = !colourUnchanged;
        const int ratio = static_cast<int>(t.GetProgress(s) * 65535.0f);
        // Drop shadow: the same placement one depth below, moved by the
        // shadow's offset.
        if (placesShadow) {
            SwfMatrix sm = m;
            sm.TranslateX += shadowDx;
            sm.TranslateY += shadowDy;
            const SwfColorTransform none = CExportSwf::AddColor(0, 0, 0, 0);
            const int id = marks.shadowId;
            switch (code) {
            case 1: m_Writer.WritePlaceObject2New(id, D - 1, sm, clip); break;
            case 2: m_Writer.WritePlaceObject2Replace(id, D - 1, clip); break;
            case 3: m_Writer.WritePlaceObject2Ratio(0, D - 1, ratio, clip); break;
            case 4: m_Writer.WritePlaceObject2Ratio(id, D - 1, 0, clip); break;
            case 5: m_Writer.WritePlaceObject2Translate(id, D - 1, sm.TranslateX, sm.TranslateY, none, hasColor, clip); break;
            case 8:
            case 9:
                if (!colourUnchanged || moved)
                    m_Writer.WritePlaceObject2MoveColor(D - 1, sm, none, hasColor);
                break;
            case 11: m_Writer.WritePlaceObject2Move(D - 1, sm); break;
            case 12: m_Writer.WritePlaceObject2NewColor(id, D - 1, sm, none, hasColor, clip); break;
            default: break;
            }
        }
        std::string instance = plan.instanceName;
        CTweenPlacement placed(&t, marks.placements);
        CSwfActionWriter scripts(m_Writer, m_Writer.m_Version, m_Skipped);
        scripts.m_LeadInFrames = m_LeadInFrames;
        placed.m_ClipScripts = m_As3 ? nullptr : &scripts;
        const bool v3 = placed.GetFilterCount() > 0 || d.GetBlendMode() >= 2 || placed.GetCacheAsBitmap();
        SwfPlacedObject* o = &placed;
        const int id = plan.charId;
        switch (code) {
        case 1:
            v3 ? m_Writer.WritePlaceObject3New(id, D, o, m, clip) : m_Writer.WritePlaceObject2New(id, D, m, clip);
            break;
        case 2:
            v3 ? m_Writer.WritePlaceObject3Replace(id, D, o, clip) : m_Writer.WritePlaceObject2Replace(id, D, clip);
            break;
        case 3:
            v3 ? m_Writer.WritePlaceObject3Ratio(0, D, o, ratio, clip) : m_Writer.WritePlaceObject2Ratio(0, D, ratio, clip);
            break;
        case 4:
            v3 ? m_Writer.WritePlaceObject3Ratio(id, D, o, 0, clip) : m_Writer.WritePlaceObject2Ratio(id, D, 0, clip);
            break;
        case 5:
            v3 ? m_Writer.WritePlaceObject3Translate(id, D, o, m.TranslateX, m.TranslateY, c, hasColor, clip)
               : m_Writer.WritePlaceObject2Translate(id, D, m.TranslateX, m.TranslateY, c, hasColor, clip);
            break;
        case 6:
        case 7:
            if (!colourUnchanged)
                v3 ? m_Writer.WritePlaceObject3Color(D, o, c) : m_Writer.WritePlaceObject2Color(D, c);
            break;
        case 8:
        case 9:
            if (!colourUnchanged || moved)
                v3 ? m_Writer.WritePlaceObject3MoveColor(D, o, m, c, hasColor)
                   : m_Writer.WritePlaceObject2MoveColor(D, m, c, hasColor);
            break;
        case 11: v3 ? m_Writer.WritePlaceObject3Move(D, o, m) : m_Writer.WritePlaceObject2Move(D, m); break;
        case 12:
            v3 ? m_Writer.WritePlaceObject3NewColor(id, D, o, m, c, hasColor, clip)
               : m_Writer.WritePlaceObject2NewColor(id, D, m, c, hasColor, clip);
            break;
        case 14:
            v3 ? m_Writer.WritePlaceObject3NewColorNamed(id, D, instance, o, m, c, hasColor, clip)
               : m_Writer.WritePlaceObject2NewColorNamed(id, D, instance, o, m, c, hasColor, clip);
            break;
        case 15:
            v3 ? m_Writer.WritePlaceObject3TranslateNamed(id, D, instance, o, m.TranslateX, m.TranslateY, c, hasColor,
                                                          clip)
               : m_Writer.WritePlaceObject2TranslateNamed(id, D, instance, o, m.TranslateX, m.TranslateY, c, hasColor,
                                                          clip);
            break;
        case 16:
            v3 ? m_Writer.WritePlaceObject3(id, D, instance, o, m, clip)
               : m_Writer.WritePlaceObject2(id, D, instance, o, m, clip);
            break;
        case 17: m_Writer.WritePlaceObject3Effects(D, o); break;
        default: break;
        }
        if (marks.scrollBarId != 0) {
            CheckPlacementReach(m_Writer, name, m.TranslateX, m.TranslateY);
            PlaceScrollBar(marks, plan, code, m.TranslateX, m.TranslateY, ratio);
        }
        if (plan.define[static_cast<size_t>(s)] == 3 && t.IsSwfTween() && !m_As3)
            WritePlacedFileLoader(d, plan.instanceName);
    }
    ++marks.placements;
    return Written();
}
