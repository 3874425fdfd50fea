/*
 * Holds what symbol shapes share: button-state drawings and sounds with their file block, and a
 * per-frame state that places the symbol with a position and a 2x2 matrix. Holders and sounds are
 * stored in files as list indexes and resolved against the movie on load, so the lists have to be
 * filled first. The per-frame edits for dragging compute from a separate source state and write to
 * this one, so repeated calls during one drag do not add up. In the matrix, m_fSx and m_fSin
 * produce the new x, while m_fCos and m_fSy produce the new y.
 */
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/EffectMarker.h"

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/action/Action.h"
#include "model/effect/HeldEffect.h"
#include "model/motionpath/MotionPath.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "render/surface/DibSurface.h"
#include "model/sound/SwfSound.h"

namespace {

// The list entry an index read from a file names (index + base); -1 is
// none. Anything else must name a filled entry.
template <class T>
bool ResolveListed(CRecordReader& reader, const CTypedPtrArray<T>& list, int index, int base, const char* tag,
                   T*& out)
{
    // Cleared first, so both the -1 case and a failure leave the caller with null.
    out = nullptr;
    if (index == -1)
        return true;
    // With base 5, index 2 names entry 7. Widening before the addition keeps a large index from
    // overflowing, and the later casts to int are reached only once the value is known to be below
    // the list size.
    const long long at = static_cast<long long>(index) + base;
    if (index < 0 || at >= list.GetSize() || !list.RawAt(static_cast<int>(at)))
        return reader.BadValue(tag);
    out = static_cast<T*>(list.RawAt(static_cast<int>(at)));
    return true;
}


}  // namespace

// ---- Definitions ----

CShapeSymbol::CShapeSymbol() = default;
CShapeSymbol::CShapeSymbol(const std::string& name) : WithButtonStates(name) {}
CShapeSymbol::~CShapeSymbol() = default;

void CShapeSymbol::SetOverStateHolder(CGlyphHolder* holder) { m_pOverGlyphHolder = holder; }
void CShapeSymbol::SetDownStateHolder(CGlyphHolder* holder) { m_pDownGlyphHolder = holder; }
void CShapeSymbol::SetUpSound(CSwfSound* sound) { m_pUpSound = sound; }
void CShapeSymbol::SetOverSound(CSwfSound* sound) { m_pOverSound = sound; }
void CShapeSymbol::SetDownSound(CSwfSound* sound) { m_pDownSound = sound; }

int CShapeSymbol::SaveSymbolBlock(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CShapeSymbol pointer");
        return 0;
    }
    // The parent's data goes first because LoadSymbolBlock reads it first. The fields below must
    // keep the order in which that method reads them.
    if (!CShapeParent::Save(writer, wholeDocument))
        return 0;
    const CZevMovie* movie = writer.CurrentMovie();
    // A holder with no current shape is written as -1, the same as no holder, so it loads back as
    // an unset button state.
    auto holderIndex = [&](const CGlyphHolder* holder) {
        if (!movie || !holder || !holder->GetCurrentShape())
            return -1;
        return wholeDocument ? movie->FindGlyphHolder(holder) : movie->FindSelectedGlyphHolder(holder);
    };
    // Sounds follow the same rule as holders: an index among all sounds for a whole document,
    // among the selected ones otherwise, and -1 for none.
    auto soundIndex = [&](const CSwfSound* sound) {
        if (!movie || !sound)
            return -1;
        return wholeDocument ? movie->FindSound(sound) : movie->FindSelectedSound(sound);
    };
    writer.Int("$hs$", m_HasButtonStates);
    writer.Int("$oh$", holderIndex(m_pOverGlyphHolder));
    writer.Int("$dh$", holderIndex(m_pDownGlyphHolder));
    writer.Int("$us$", soundIndex(m_pUpSound));
    writer.Int("$ul$", m_UpSoundLoops);
    writer.Int("$os$", soundIndex(m_pOverSound));
    writer.Int("$ol$", m_OverSoundLoops);
    writer.Int("$ds$", soundIndex(m_pDownSound));
    writer.Int("$dl$", m_DownSoundLoops);
    writer.Int("$ha$", m_HitAreaValue);
    writer.Text("$id$", m_InstanceId);
    writer.Int("$pu$", m_bMorphHint);
    writer.Int("$nu$", m_bNotRotation);
    return writer.Ok() ? 1 : 0;
}

int CShapeSymbol::SaveEffectsAndPath(CRecordWriter& writer, unsigned lists, unsigned leftOut) const
{
    // Effects come before the motion path in the file. A symbol without a path writes nothing for
    // it and still succeeds.
    if (!SaveEffects(writer, lists, leftOut))
        return 0;
    if (m_MotionPath && !m_MotionPath->Save(writer))
        return 0;
    return writer.Ok() ? 1 : 0;
}

// Reads the block in the order SaveSymbolBlock writes it, with each later group of fields guarded
// by the document version. A field missing from an older document keeps the value the object
// already had. A new field needs its own version guard at the matching place, or older documents
// would be read out of step.
int CShapeSymbol::LoadSymbolBlock(CRecordReader& reader)
{
    if (!CShapeParent::Load(reader))
        return 0;
    reader.SetClass("CShapeSymbol");
    const int version = reader.Version();
    CZevMovie* movie = reader.CurrentMovie();
    if (!movie)
        return reader.Fail("no movie for CShapeSymbol");
    // A text glyph parent reads the values and keeps none of them.
    const bool keeps = dynamic_cast<const CTextGlyphParent*>(this) == nullptr;
    if (version > 13) {
        std::string line;
        // One line is read ahead because the fade records are optional: only its tag tells whether
        // a fade or the button-state flag comes next.
        reader.ReadLine(line);
        // Old documents keep a fade in, a fade out and a fade in here; they
        // join the transitions as any other held effect.
        for (const char* tag : {"$fai$", "$fao$", "$fai$"}) {
            // A tag that doesn't match leaves the line for the next candidate. For a document with
            // one fade in, the first pass loads it and reads "$hs$", the other two passes skip,
            // and the check after the loop succeeds.
            if (line != tag)
                continue;
            // The effect has to be loaded even if it is dropped, since that moves the reader past
            // its data. The unique_ptr deletes it unless release() hands it to the effect list.
            auto effect = std::make_unique<CHeldEffect>(*FindHeldKind(tag));
            if (!effect->Load(reader))
                return 0;
            // A kind that writes no transitions (widgets keep CSS effects
            // only) could not save them again: it reads and drops them.
            if (keeps && WritesEffects() && !IsJQuery())
                EffectList(static_cast<int>(HeldRole::Transition)).AddRaw(effect.release());
            reader.SetClass("CShapeSymbol");
            reader.ReadLine(line);
        }
        if (line != "$hs$")
            return reader.Expected("$hs$");
        int flag = 0;
        if (!reader.ReadBool(flag, "$hs$"))
            return 0;
        // The tag line was already consumed by the read-ahead, so only the value was read here. A
        // text glyph parent ends up without button states whatever the file says.
        m_HasButtonStates = keeps ? flag : 0;
        // Both indexes are read before either is resolved, so a failure in one leaves both holders
        // of this symbol unchanged.
        int over = -1, down = -1;
        reader.SetClass("CSymbolText");
        if (!reader.Int(over, "$oh$") || !reader.Int(down, "$dh$"))
            return 0;
        reader.SetClass("CShapeSymbol");
        CGlyphHolder* overHolder = nullptr;
        CGlyphHolder* downHolder = nullptr;
        const int base = reader.State().m_GlyphHolderBase;
        // A text glyph parent's indexes name nothing it takes: not checked.
        if (keeps) {
            if (!ResolveListed(reader, movie->m_GlyphHolders, over, base, "$oh$", overHolder) ||
                !ResolveListed(reader, movie->m_GlyphHolders, down, base, "$dh$", downHolder))
                return 0;
            SetOverStateHolder(overHolder);
            SetDownStateHolder(downHolder);
        }
    }
    if (version > 15) {
        // Sound index and loop count alternate in the file, so the three indexes are collected
        // first and resolved afterwards.
        int sounds[3] = {-1, -1, -1};
        if (!reader.Int(sounds[0], "$us$") || !reader.Int(m_UpSoundLoops, "$ul$") || !reader.Int(sounds[1], "$os$") ||
            !reader.Int(m_OverSoundLoops, "$ol$") || !reader.Int(sounds[2], "$ds$") ||
            !reader.Int(m_DownSoundLoops, "$dl$"))
            return 0;
        const char* tags[3] = {"$us$", "$os$", "$ds$"};
        CSwfSound* found[3] = {};
        // When nothing is kept the loop does not run at all, so those indexes are not checked.
        // Otherwise one bad index fails the load before any of the three sounds is set.
        for (int i = 0; keeps && i < 3; ++i)
            if (!ResolveListed(reader, movie->m_Sounds, sounds[i], reader.State().m_SoundBase, tags[i], found[i]))
                return 0;
        if (keeps) {
            SetUpSound(found[0]);
            SetOverSound(found[1]);
            SetDownSound(found[2]);
        }
    }
    if (version > 16 && !reader.Int(m_HitAreaValue, "$ha$"))
        return 0;
    if (version > 35 && !reader.Text(m_InstanceId, "$id$"))
        return 0;
    if (version > 54 && (!reader.Bool(m_bMorphHint, "$pu$") || !reader.Bool(m_bNotRotation, "$nu$")))
        return 0;
    return 1;
}

// Button-state holders are duplicated and the copies registered with the current movie, so editing
// the target's over or down drawing leaves this symbol's alone. Sounds are passed on as the same
// objects. Without a current movie there is no list to put a copy in, and the target's holders are
// left as they were.
void CShapeSymbol::CopyAttributesTo(CShapeParent& target) const
{
    WithButtonStates::CopyAttributesTo(target);
    target.SetHasButtonStates(m_HasButtonStates);
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    for (auto [holder, set] : {std::pair{m_pOverGlyphHolder.Get(), &CShapeParent::SetOverStateHolder},
                               std::pair{m_pDownGlyphHolder.Get(), &CShapeParent::SetDownStateHolder}}) {
        if (!holder || !movie)
            continue;
        CGlyphHolder* copy = holder->Duplicate();
        movie->AddGlyphHolder(copy);
        (target.*set)(copy);
    }
    target.SetUpSound(m_pUpSound);
    target.SetOverSound(m_pOverSound);
    target.SetDownSound(m_pDownSound);
    target.SetUpSoundLoops(m_UpSoundLoops);
    target.SetOverSoundLoops(m_OverSoundLoops);
    target.SetDownSoundLoops(m_DownSoundLoops);
    target.SetHitAreaValue(m_HitAreaValue);
    // These flags are set directly on CShapeSymbol, so a target of another kind goes without them.
    if (auto* symbol = dynamic_cast<CShapeSymbol*>(&target)) {
        symbol->m_bMorphHint = m_bMorphHint;
        symbol->m_bNotRotation = m_bNotRotation;
        symbol->m_bBcFlag = m_bBcFlag;
    }
}

// Drops this symbol's references to its button-state holders and sounds, and deletes those that
// nothing uses any more. Each reference is cleared before the use count is tested, since this
// symbol's own use would otherwise keep the count above zero. Afterwards the symbol has no
// button-state drawings or sounds.
void CShapeSymbol::ReleaseResources(CZevMovie& movie)
{
    auto dropHolder = [&](CGlyphHolder* holder) {
        if (holder && holder->GetUseCount() == 0) {
            // Taken out of the movie before the delete, so the list never holds a pointer to a
            // freed holder.
            movie.RemoveGlyphHolder(holder);
            delete holder;
        }
    };
    // The raw pointer is fetched before the setter clears the member; afterwards the holder could
    // no longer be reached from here. If over and down share one holder, the remaining down
    // reference still counts during the first drop, and the second drop frees it.
    CGlyphHolder* over = m_pOverGlyphHolder;
    SetOverStateHolder(nullptr);
    dropHolder(over);
    CGlyphHolder* down = m_pDownGlyphHolder;
    SetDownStateHolder(nullptr);
    dropHolder(down);
    for (auto [sound, set] : {std::pair{m_pUpSound.Get(), &CShapeParent::SetUpSound},
                              std::pair{m_pOverSound.Get(), &CShapeParent::SetOverSound},
                              std::pair{m_pDownSound.Get(), &CShapeParent::SetDownSound}}) {
        (this->*set)(nullptr);
        if (sound && sound->GetUseCount() == 0) {
            // Walking from the end lets RemoveAt shift later entries down without any being
            // skipped, so repeated entries for the sound go too.
            for (int i = movie.m_Sounds.GetSize(); i-- > 0;)
                if (movie.m_Sounds.GetAt(i) == sound)
                    movie.m_Sounds.RemoveAt(i);
            delete sound;
        }
    }
}

// ---- Per-frame states ----

int CSymbolByFrame::SaveTransform(CRecordWriter& writer)
{
    writer.Real("$sx$", m_fSx);
    writer.Real("$sy$", m_fSy);
    writer.Real("$cos$", m_fCos);
    writer.Real("$sin$", m_fSin);
    return writer.Ok() ? 1 : 0;
}

// Reads as many values as the document version holds: version 8 has only the first, version 9 adds
// m_fSy, and version 10 adds the two skew terms. Members that are not read keep their values.
int CSymbolByFrame::LoadTransform(CRecordReader& reader, const char* firstClass)
{
    const int version = reader.Version();
    reader.SetClass(firstClass);
    std::string line;
    reader.ReadLine(line);
    // The first value may stand under any of three tags. The line is put back and then read with
    // the tag that was found, so one Float call serves them all.
    if (line != "$sx$" && line != "$scale$" && line != "$sc$")
        return reader.Expected("$sx$");
    reader.PutBack(line);
    if (!reader.Float(m_fSx, line.c_str()))
        return 0;
    reader.SetClass("CTextByFrame");
    if (version > 8 && !reader.Float(m_fSy, "$sy$"))
        return 0;
    if (version > 9 && (!reader.Float(m_fCos, "$cos$") || !reader.Float(m_fSin, "$sin$")))
        return 0;
    return 1;
}

ShapeByFrame* CSymbolByFrame::CopyTo(ShapeByFrame& target) const
{
    ShapeByFrame::CopyTo(target);
    // The matrix is copied only between symbol states; another kind of target gets just the base
    // state.
    if (auto* symbol = dynamic_cast<CSymbolByFrame*>(&target)) {
        symbol->SetSymbolScaleX(GetSymbolScaleX());
        symbol->SetSymbolScaleY(GetSymbolScaleY());
        symbol->SetSymbolSkew0(GetSymbolSkew0());
        symbol->SetSymbolSkew1(GetSymbolSkew1());
    }
    return &target;
}

// Undoes the 2x2 matrix for a point, without the translation, so the caller must already have made
// the point relative to the position. The usual path works in 512ths and shifts by 9 at the end.
// With both scales 2 and no skew, d is 4 and k is 128, so x = 10 becomes 10 * 256 = 2560, and 2560
// >> 9 gives 5.
void CSymbolByFrame::InverseTransformPoint(int& x, int& y) const
{
    if (m_fSx == 1.0f && m_fSy == 1.0f && m_fCos == 0.0f && m_fSin == 0.0f)
        return;
    // This is the determinant. Zero means the matrix flattens the plane and has no inverse, and
    // the point is then left unchanged.
    const double d = static_cast<double>(m_fSx * m_fSy - m_fCos * m_fSin);
    if (d == 0.0)
        return;
    const double scale = std::trunc(512.0 / d);
    // Reached when the determinant's magnitude is above 512: for d = 1024, 512 / d truncates to 0
    // and would send every point to the origin.
    if (scale == 0.0) {
        // A large transform leaves no whole 512th: invert exactly instead.
        const double u = (x * static_cast<double>(m_fSy) - y * static_cast<double>(m_fSin)) / d;
        const double v = (y * static_cast<double>(m_fSx) - x * static_cast<double>(m_fCos)) / d;
        x = static_cast<int>(std::trunc(u));
        y = static_cast<int>(std::trunc(v));
        return;
    }
    const auto k = static_cast<float>(scale);
    // Both results are computed before x or y is overwritten, because each needs the two original
    // coordinates.
    const int u = static_cast<int>(x * (k * m_fSy) + y * (-m_fSin * k) + 0.5f);
    const int v = static_cast<int>(x * (-m_fCos * k) + y * (k * m_fSx) + 0.5f);
    // Toward zero, as the shift of the magnitude does.
    x = u < 0 ? -((-u) >> 9) : u >> 9;
    y = v < 0 ? -((-v) >> 9) : v >> 9;
}

// Mirrors about the vertical line at x: with x = 100, a position of 30 becomes 170. Only the two
// terms that produce x change sign, so skewed and rotated symbols mirror correctly too.
void CSymbolByFrame::FlipSelectedHorizontally(float x)
{
    if (!IsEditable() || !IsSelected())
        return;
    m_X = 2 * x - m_X;
    m_fSx = -m_fSx;
    m_fSin = -m_fSin;
}

void CSymbolByFrame::FlipSelectedVertically(float y)
{
    if (!IsEditable() || !IsSelected())
        return;
    m_Y = 2 * y - m_Y;
    // These two terms produce y, the counterpart of the pair negated in the horizontal flip.
    m_fSy = -m_fSy;
    m_fCos = -m_fCos;
}

// Scales position and matrix together so the point (x, y) stays fixed. With k = 2 and x = 10, a
// position of 15 becomes 10 - (10 - 15) * 2 = 20, twice as far from the fixed point.
void CSymbolByFrame::ScaleAbout(float k, float x, float y)
{
    m_X = x - (x - m_X) * k;
    m_Y = y - (y - m_Y) * k;
    SetSymbolScaleX(GetSymbolScaleX() * k);
    SetSymbolScaleY(GetSymbolScaleY() * k);
    SetSymbolSkew0(GetSymbolSkew0() * k);
    SetSymbolSkew1(GetSymbolSkew1() * k);
}

void CSymbolByFrame::ScaleAndMoveMarked(int all, float factor, float cx, float cy, float dx, float dy)
{
    // With all set, the mark is ignored. Otherwise the state changes only if its shape exists and
    // carries the definition mark.
    if (!all && !(m_Shape && m_Shape->m_DefinitionMark))
        return;
    // A factor of 1 leaves the translation exactly where it was.
    if (factor != 1.0f)
        ScaleAbout(factor, cx, cy);
    // The move follows the scaling, so dx and dy are not multiplied by the factor.
    MoveByScaled(dx, dy, 1.0f);
}

// Stretches along y only, whatever the symbol's own rotation: the terms that produce x stay as
// they are.
void CSymbolByFrame::ScaleYAbout(float k, float y)
{
    m_Y = y - (y - m_Y) * k;
    m_fSy *= k;
    m_fCos *= k;
}

// Applies this state's matrix first and the outer one second; swapping them gives another result
// once skew is involved. Only the four matrix terms are combined here, and the position is not
// part of the product.
CPlacementMatrix CSymbolByFrame::ComposeWith(const CPlacementMatrix& outer) const
{
    CPlacementMatrix m;
    m.m_Sx = m_fSx * outer.m_Sx + m_fCos * outer.m_Sin;
    m.m_Sy = m_fSy * outer.m_Sy + m_fSin * outer.m_Cos;
    m.m_Cos = m_fCos * outer.m_Sy + m_fSx * outer.m_Cos;
    m.m_Sin = m_fSin * outer.m_Sx + m_fSy * outer.m_Sin;
    return m;
}

bool CSymbolByFrame::CanEditTransform() const
{
    return !GetMainFrameState().m_TransformLock && IsEditable() && IsSelected();
}

namespace {

// The width and height of the state's bounds at zoom 1.
void SourceSize(const CSymbolByFrame& source, float& width, float& height)
{
    CRect box;
    // A zero origin and zoom 1 make the size independent of the view, so the stretch factors don't
    // change with the zoom.
    source.GetBoundingRect(box, CPoint{}, 1.0f);
    width = static_cast<float>(box.right - box.left);
    height = static_cast<float>(box.bottom - box.top);
}

}  // namespace

// Stretches from the source state. a, b, c and d are the left, right, top and bottom of the
// dragged box; e and f are the fractions by which its left and right edges move, g and h those for
// top and bottom. With a = 0, b = 100, a position of 50, f = 0.5 and e = 0, the position becomes
// 75. If the source is 100 wide, dx is 50 and kx is 1.5, while the left edge stays put.
void CSymbolByFrame::StretchSelected(const CSymbolByFrame& source, float a, float b, float c, float d, float e,
                                     float f, float g, float h)
{
    if (!CanEditTransform())
        return;
    float w = 0, hgt = 0;
    SourceSize(source, w, hgt);
    // An empty box has no ratio to stretch by. Returning here also protects the divisions by w and
    // hgt.
    if (w == 0 || hgt == 0)
        return;
    const float sx = source.m_X, sy = source.m_Y;
    m_X = sx + (sx - a) * f + (b - sx) * e;
    m_Y = sy + (sy - c) * h + (d - sy) * g;
    const float dx = w * f - w * e, dy = hgt * h - hgt * g;
    float kx = 1, ky = 1;
    // A width change of at most one unit leaves kx at 1, so a drag that is almost purely vertical
    // doesn't alter the width.
    if (std::fabs(dx) > 1 && std::fabs(dy) > 1) {
        kx = dx / w + 1;
        ky = dy / hgt + 1;
    } else if (std::fabs(dx) > 1) {
        kx = dx / w + 1;
    } else {
        ky = dy / hgt + 1;
    }
    SetSymbolScaleX(source.GetSymbolScaleX() * kx);
    SetSymbolScaleY(source.GetSymbolScaleY() * ky);
    // Skew0 goes with ky and Skew1 with kx because the stretch follows the axes of the box, not
    // the symbol's own axes.
    SetSymbolSkew0(source.GetSymbolSkew0() * ky);
    SetSymbolSkew1(source.GetSymbolSkew1() * kx);
}

// Takes the same arguments as StretchSelected and moves the position in the same way, but derives
// one axis factor from the other. For a source 100 wide with f = 1 and e = 0, dx is 100, so kx is
// 2 and ky is 0.5. The width leads when it changes by more than one unit; otherwise the height
// does.
void CSymbolByFrame::ScaleSelected(const CSymbolByFrame& source, float a, float b, float c, float d, float e,
                                   float f, float g, float h)
{
    if (!CanEditTransform())
        return;
    const float sx = source.m_X, sy = source.m_Y;
    m_X = sx + (sx - a) * f + (b - sx) * e;
    m_Y = sy + (sy - c) * h + (d - sy) * g;
    float w = 0, hgt = 0;
    SourceSize(source, w, hgt);
    if (w == 0 || hgt == 0)
        return;
    // The squish keeps the area: one axis grows as the other shrinks.
    const float dx = w * f - w * e, dy = hgt * h - hgt * g;
    float kx = 1, ky = 1;
    if (std::fabs(dx) > 1) {
        kx = dx / w + 1;
        ky = 1 / kx;
    } else {
        ky = dy / hgt + 1;
        kx = 1 / ky;
    }
    SetSymbolScaleX(source.GetSymbolScaleX() * kx);
    SetSymbolScaleY(source.GetSymbolScaleY() * ky);
    SetSymbolSkew0(source.GetSymbolSkew0() * ky);
    SetSymbolSkew1(source.GetSymbolSkew1() * kx);
}

// Turns the source about a pivot inside the box from a to b and c to d, where g and h give the
// pivot as fractions of width and height. s is the sine and k the cosine. For a box from 0 to 100
// on both axes with g = h = 0.5, the pivot is (50, 50); with s = 1 and k = 0, a position of (100,
// 50) moves to (50, 0).
void CSymbolByFrame::RotateSelected(const CSymbolByFrame& source, float a, float b, float c, float d, double s,
                                    double k, float g, float h)
{
    if (!CanEditTransform())
        return;
    const double cx = a + (b - a) * g, cy = c + (d - c) * h;
    const double stx = source.m_X, sty = source.m_Y;
    m_X = static_cast<float>((stx - cx) * k + (sty - cy) * s + cx);
    m_Y = static_cast<float>((sty - cy) * k - (stx - cx) * s + cy);
    // All four source terms are read before any is written, because each result mixes two of them.
    // The matrix gets the same rotation as the position, so the symbol turns as a rigid whole.
    const double ssx = source.GetSymbolScaleX(), ssy = source.GetSymbolScaleY();
    const double scos = source.GetSymbolSkew0(), ssin = source.GetSymbolSkew1();
    SetSymbolScaleX(static_cast<float>(ssx * k + scos * s));
    SetSymbolScaleY(static_cast<float>(ssy * k - ssin * s));
    SetSymbolSkew0(static_cast<float>(scos * k - ssx * s));
    SetSymbolSkew1(static_cast<float>(ssin * k + ssy * s));
}

void CSymbolByFrame::ScaleAboutPoint(const ShapeByFrame& twin, const CDragValues& v)
{
    // A twin that is not a symbol state has no matrix to start from, so nothing happens. The two
    // overrides below follow the same rule.
    if (const auto* source = dynamic_cast<const CSymbolByFrame*>(&twin))
        StretchSelected(*source, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

void CSymbolByFrame::Squish(const ShapeByFrame& twin, const CDragValues& v)
{
    if (const auto* source = dynamic_cast<const CSymbolByFrame*>(&twin))
        ScaleSelected(*source, v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7]);
}

void CSymbolByFrame::RotateVertices(const ShapeByFrame& twin, float left, float right, float top, float bottom,
                                    double sine, double cosine, float relX, float relY)
{
    if (const auto* source = dynamic_cast<const CSymbolByFrame*>(&twin))
        RotateSelected(*source, left, right, top, bottom, sine, cosine, relX, relY);
}

void CSymbolByFrame::SetNotRotationHint(int value)
{
    if (m_Shape && IsEditable() && IsSelected())
        if (auto* symbol = dynamic_cast<CShapeSymbol*>(m_Shape.Get()))
            symbol->m_bNotRotation = value;
}

void CSymbolByFrame::DrawHandles(CDibSurface& surface, int noHandles, int /*showPoints*/, uint32_t color,
                                 uint32_t /*markerColor*/, IntPoint origin, float zoom) const
{
    if (!m_Shape || !m_Shape->m_Visible || noHandles || !IsSelected())
        return;
    // A mask that is currently shown as one gets no handles, even when selected.
    if (m_Shape->IsMask() && m_Shape->m_MaskShown)
        return;
    CRect box;
    GetBoundingRect(box, CPoint{origin.x, origin.y}, zoom);
    surface.SetPenWidth(1);
    surface.SetPenColor(m_Shape->m_Locked ? render::MakeColorRef(102, 102, 102) : color);
    const int h = GetHandleSize();
    const IntPoint corners[4] = {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom},
                                 {box.left, box.bottom}};
    for (const IntPoint& p : corners) {
        // h is half the handle's side: with h = 3 the square runs from 3 left of the corner to 3
        // right of it. The fill is blended first so the frame stays visible on top.
        surface.BlendRect(p.x - h, p.y - h, 2 * h, 2 * h, GetHandleRed(), GetHandleGreen(), GetHandleBlue(),
                          GetHandleAlpha());
        surface.DrawFrameRect(p.x - h, p.y - h, p.x + h, p.y + h);
    }
}

int CSymbolByFrame::Load(CRecordReader& reader)
{
    // The transform follows the base state in the file, matching SaveTagged. If the base load
    // fails, the matrix is not touched.
    return ShapeByFrame::Load(reader) && LoadTransform(reader) ? 1 : 0;
}

// Lets derived states share one save routine: the tag marks the kind of state in the file, while
// className only appears in the problem report. The tag is written after the validity check, so a
// bad object leaves no half-written record.
int CSymbolByFrame::SaveTagged(CRecordWriter& writer, int wholeDocument, const char* tag, const char* className)
{
    if (m_Valid != 1) {
        writer.ReportProblem(std::string("bad ") + className + " pointer");
        return 0;
    }
    writer.Tag(tag);
    if (!ShapeByFrame::Save(writer, wholeDocument))
        return 0;
    return SaveTransform(writer);
}

// Merges the request's matrix with an effect's scale and rotation terms. With both rotations 0,
// scaleX multiplies a and c while scaleY multiplies b and d, so neutral scales of 1 give back the
// request's own matrix.
CPlacementMatrix CSymbolByFrame::EffectMatrix(const ShapeDrawRequest& request, const EffectTransform& e)
{
    const float m00 = request.a, m11 = request.d, m10 = request.b, m01 = request.c;
    CPlacementMatrix g;
    g.m_Sx = m00 * e.scaleX + m10 * e.rotation2;
    g.m_Sin = m01 * e.scaleX + m11 * e.rotation1;
    g.m_Sy = m11 * e.scaleY + m01 * e.rotation1;
    g.m_Cos = m10 * e.scaleY + m00 * e.rotation2;
    return g;
}

CPlacementMatrix CSymbolByFrame::DrawMatrix(const ShapeDrawRequest& request, const EffectTransform& e) const
{
    // The symbol's own matrix acts first, then the effect and view, so effects work on the symbol
    // as already placed.
    return ComposeWith(EffectMatrix(request, e));
}

void CSymbolByFrame::DrawEffectMarker(CDibSurface& surface, IntPoint origin, float zoom, bool textEffects) const
{
    if (!m_Shape)
        return;
    const uint32_t marker = EffectMarkerColor(*m_Shape, textEffects);
    // A color of 0 means there is no marker to draw.
    if (!marker)
        return;
    CRect box;
    GetBoundingRect(box, CPoint{origin.x, origin.y}, zoom);
    // The last size grows with the zoom and is cut to a whole number: 4 at zoom 1, and 6 at zoom
    // 1.6, where the product is 6.4.
    DrawRectOutline(surface, box, static_cast<int>(4.0f * zoom), marker);
}
