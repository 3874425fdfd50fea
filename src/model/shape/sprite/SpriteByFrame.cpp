// Movie clips on the stage: their records, and the first key frame of their
// own timeline drawn and measured in their place.
#include "model/shape/sprite/SpriteByFrame.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

#include "common/Mask.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/MaskOver.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "render/surface/DibSurface.h"

namespace {

// Clips inside clips: deeper than this is not drawn or measured, so a
// timeline that reaches itself cannot exhaust the stack.
constexpr int kNestingLimit = 64;
thread_local int t_Nesting = 0;
// Records drawn or measured inside clips since the frame (or, outside a
// frame's drawing, the outermost clip) began. Clips whose timelines each
// place the one before twice would otherwise take 2^depth steps.
thread_local long t_NestedWork = 0;
thread_local int t_FrameScopes = 0;

class CNestingGuard {
public:
    CNestingGuard()
    {
        if (t_Nesting++ == 0 && t_FrameScopes == 0)
            t_NestedWork = 0;
    }
    ~CNestingGuard() { --t_Nesting; }
    CNestingGuard(const CNestingGuard&) = delete;
    CNestingGuard& operator=(const CNestingGuard&) = delete;
    bool TooDeep() const { return t_Nesting > kNestingLimit; }
    // Takes one step of the budget for a record inside the clip; false once
    // it is spent.
    static bool TakeStep() { return ++t_NestedWork <= CClipWorkScope::kLimit; }
};

const CVKeyFrame* FirstKeyFrame(const ShapeByFrame& record)
{
    const CZevMovie* movie = record.GetShape() ? record.GetShape()->GetMovie() : nullptr;
    return movie && movie->GetKeyFrameCount() > 0 ? movie->GetKeyFrame(0) : nullptr;
}

bool IsIdentity(const CPlacementMatrix& m)
{
    return m.m_Sx == 1.0f && m.m_Sy == 1.0f && m.m_Cos == 0.0f && m.m_Sin == 0.0f;
}

// A record's box under the matrix about `base`, its translation mapped too.
PixelRect ChildRect(const ShapeByFrame& child, IntPoint base, float zoom, const CPlacementMatrix& w)
{
    if (const auto* vector = dynamic_cast<const ShapeWVByFrame*>(&child))
        return vector->GetBoundingRect(base, zoom, 1.0f, w.m_Sx, w.m_Sy, w.m_Cos, w.m_Sin, 0, 0, 1);
    PixelRect r;
    if (const auto* symbol = dynamic_cast<const CNonTextByFrame*>(&child)) {
        if (!symbol->GetBoundingRect(r, base, zoom, w, 0, 0, 1))
            r = PixelRect{base.x, base.y, base.x + 1, base.y + 1};
        return r;
    }
    if (const auto* placed = dynamic_cast<const CPlacedMediaByFrame*>(&child)) {
        placed->GetBoundingRect(r, base, zoom, w, 0, 0, 1);
        return r;
    }
    if (const auto* clip = dynamic_cast<const CSpriteByFrame*>(&child))
        return clip->GetBoundingRect(base, zoom, w);
    // Other kinds measure without a matrix: their box is mapped corner by
    // corner about the base point.
    CRect plain;
    child.GetBoundingRect(plain, CPoint{base.x, base.y}, zoom);
    if (IsIdentity(w))
        return PixelRect{plain.left, plain.top, plain.right, plain.bottom};
    bool first = true;
    for (const int x : {plain.left, plain.right})
        for (const int y : {plain.top, plain.bottom}) {
            const float dx = static_cast<float>(x - base.x), dy = static_cast<float>(y - base.y);
            const int X = base.x + static_cast<int>(w.m_Sx * dx + w.m_Sin * dy);
            const int Y = base.y + static_cast<int>(w.m_Cos * dx + w.m_Sy * dy);
            if (first) {
                r = PixelRect{X, Y, X, Y};
                first = false;
            }
            r.left = std::min(r.left, X), r.right = std::max(r.right, X);
            r.top = std::min(r.top, Y), r.bottom = std::max(r.bottom, Y);
        }
    return r;
}

}  // namespace

CClipWorkScope::CClipWorkScope()
{
    if (t_FrameScopes++ == 0)
        t_NestedWork = 0;
}

CClipWorkScope::~CClipWorkScope()
{
    --t_FrameScopes;
}

int CSpriteByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    return SaveTagged(writer, wholeDocument, "$sps$", "CSpriteByFrame");
}

int CButtonByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    return SaveTagged(writer, wholeDocument, "$buf$", "CButtonByFrame");
}

PixelRect CSpriteByFrame::GetBoundingRect(IntPoint origin, float zoom, const CPlacementMatrix& outer) const
{
    const IntPoint base{origin.x + static_cast<int>(m_X * zoom), origin.y + static_cast<int>(m_Y * zoom)};
    CNestingGuard nesting;
    const CVKeyFrame* frame = FirstKeyFrame(*this);
    if (!frame || frame->GetShapeCount() == 0 || nesting.TooDeep())
        return PixelRect{base.x, base.y, base.x + 10, base.y + 10};
    const CPlacementMatrix w = ComposeWith(outer);
    PixelRect r{INT_MAX, INT_MAX, -INT_MAX, -INT_MAX};
    for (int i = 0; i < frame->GetShapeCount(); ++i) {
        const ShapeByFrame* child = frame->GetShapeAt(i);
        if (!child)
            continue;
        if (!CNestingGuard::TakeStep())
            break;
        const PixelRect c = ChildRect(*child, base, zoom, w);
        r.left = std::min(r.left, c.left), r.top = std::min(r.top, c.top);
        r.right = std::max(r.right, c.right), r.bottom = std::max(r.bottom, c.bottom);
    }
    if (r.left > r.right)
        return PixelRect{base.x, base.y, base.x + 10, base.y + 10};
    if (r.right == r.left)
        ++r.right;
    if (r.bottom == r.top)
        ++r.bottom;
    return r;
}

void CSpriteByFrame::GetBoundingRect(CRect& rect, CPoint origin, float zoom) const
{
    const PixelRect r = GetBoundingRect(IntPoint{origin.x, origin.y}, zoom, CPlacementMatrix{});
    rect = CRect{r.left, r.top, r.right, r.bottom};
}

namespace {

bool HasMaskLayer(const CVKeyFrame& frame)
{
    for (int i = 0; i < frame.GetShapeCount(); ++i)
        if (const ShapeByFrame* record = frame.GetShapeAt(i); record && record->IsMask())
            return true;
    return false;
}

// The clip's timeline as the player shows it: a mask layer cuts the layers
// under it, within whatever mask already cuts the clip, and is not drawn.
void DrawMaskedLayers(const CVKeyFrame& frame, const ShapeDrawRequest& child, CMask& mask)
{
    const int w = mask.GetWidth(), h = mask.GetHeight();
    const int outerUsed = mask.m_bUsed;
    std::vector<std::uint8_t> outer;
    if (outerUsed && mask.GetBits())
        outer.assign(mask.GetBits(), mask.GetBits() + static_cast<std::size_t>(w) * h);
    // Each byte set to the outer mask's, or to the lower of the two.
    auto takeOuter = [&](bool lower) {
        for (int y = 0; y < h && !outer.empty(); ++y)
            for (int x = 0; x < w; ++x) {
                const int byte = outer[static_cast<std::size_t>(y) * w + x];
                mask.SetCoverage(x, y, lower ? std::min(byte, mask.GetCoverage(x, y)) : byte);
            }
    };
    auto restoreOuter = [&] {
        takeOuter(false);
        mask.m_bUsed = outerUsed;
    };
    // The links from layers to their masks are a cache of the frame's order.
    const_cast<CVKeyFrame&>(frame).ResolveMasks(0);
    ShapeDrawRequest maskPass = child;
    maskPass.maskPass = 1;
    maskPass.antiAlias = 1;
    const ShapeByFrame* inMask = nullptr;
    for (int i = 0; i < frame.GetShapeCount(); ++i) {
        ShapeByFrame* record = frame.GetShapeAt(i);
        if (!record || record->IsMask())
            continue;
        if (!CNestingGuard::TakeStep())
            break;
        if (ShapeByFrame* over = MaskOver(*record); over != inMask) {
            inMask = over;
            if (!over) {
                restoreOuter();
            } else {
                mask.Clear();
                over->Draw(maskPass);
                // A mask drawn nowhere on the stage hides all it covers.
                mask.m_bUsed = 1;
                takeOuter(true);
            }
        }
        ShapeDrawRequest layer = child;
        layer.underMask = child.underMask || inMask != nullptr;
        record->Draw(layer);
    }
    restoreOuter();
}

}  // namespace

void CSpriteByFrame::Draw(const ShapeDrawRequest& request)
{
    if (!m_Shape || !request.surface || !m_Shape->m_Visible)
        return;
    const CShapeParent& definition = *m_Shape;
    if (definition.IsMask() && request.mask) {
        request.mask->Clear();
        if (definition.m_MaskShown && !request.maskPass)
            return;
    }
    CNestingGuard nesting;
    if (nesting.TooDeep())
        return;
    // The clip's own transparency (a frame of a tween sets it) unless a
    // fade of its definition overrides it.
    int t = std::clamp(GetBodyTransparency(), 0, 255);
    if (request.bodyTransparency != ShapeDrawRequest::kUnsetInt)
        t = request.bodyTransparency;
    if (request.fade > 0)
        t = ShapeWVByFrame::FadeTransparency(t, request.fade);
    const EffectTransform e = ApplyEffectTransform(request);
    const CPlacementMatrix w = DrawMatrix(request, e);
    const float zoom = request.zoom * e.scale;
    const IntPoint base{request.origin.x + static_cast<int>(e.tx * zoom), request.origin.y + static_cast<int>(e.ty * zoom)};

    const CVKeyFrame* frame = FirstKeyFrame(*this);
    if (frame && frame->GetShapeCount() > 0) {
        ShapeDrawRequest child = request;
        child.noMarkers = 1;
        child.origin = base;
        child.zoom = zoom;
        child.fade = t;
        child.effectScale = child.effectScaleX = child.effectScaleY = ShapeDrawRequest::kUnsetFloat;
        child.effectRotation1 = child.effectRotation2 = ShapeDrawRequest::kUnsetFloat;
        child.effectCenterX = child.effectCenterY = ShapeDrawRequest::kUnsetInt;
        child.bodyTransparency = child.borderTransparency = ShapeDrawRequest::kUnsetInt;
        child.a = w.m_Sx, child.d = w.m_Sy, child.b = w.m_Cos, child.c = w.m_Sin;
        // A turning clip stands at its box's centre and its members add the
        // way back to its origin. That way is the stage's: the clip's own
        // turn and size, which the members' offset goes through, are taken
        // off it first, or a turned clip would turn about another point.
        child.vertexOffsetX = e.offsetX, child.vertexOffsetY = e.offsetY;
        const CPlacementMatrix own = GetPlacementMatrix();
        const bool turning = e.offsetX != request.vertexOffsetX || e.offsetY != request.vertexOffsetY;
        if (const float det = own.m_Sx * own.m_Sy - own.m_Sin * own.m_Cos;
            turning && std::fabs(det) > 1e-6f && (own.m_Sx != 1.0f || own.m_Sy != 1.0f || own.m_Sin != 0.0f || own.m_Cos != 0.0f)) {
            child.vertexOffsetX = (own.m_Sy * e.offsetX - own.m_Sin * e.offsetY) / det;
            child.vertexOffsetY = (own.m_Sx * e.offsetY - own.m_Cos * e.offsetX) / det;
        }
        child.fold = 1;
        child.underMask = request.underMask || IsMasked();
        // A clip shows its own masks applied on the stage as in the movie:
        // only the edited timeline shows its mask shapes.
        if (!request.maskPass && request.mask && HasMaskLayer(*frame))
            DrawMaskedLayers(*frame, child, *request.mask);
        else
            for (int i = 0; i < frame->GetShapeCount(); ++i)
                if (ShapeByFrame* record = frame->GetShapeAt(i)) {
                    if (!CNestingGuard::TakeStep())
                        break;
                    record->Draw(child);
                }
    } else if (request.extent) {
        float l = 0, tp = 0, r = 0, b = 0;
        GetBounds(l, tp, r, b, CPoint{request.origin.x, request.origin.y}, zoom);
        request.extent->left = l, request.extent->right = r;
        request.extent->top = tp, request.extent->bottom = b;
    }
    if (!request.noMarkers)
        DrawEffectMarker(*request.surface, request.origin, request.zoom);
}

namespace {

// Some record of some key frame of the clip's own timeline passes `test`.
template <class Test>
bool AnyNestedRecord(const ShapeByFrame& clip, Test test)
{
    const CZevMovie* movie = clip.GetShape() ? clip.GetShape()->GetMovie() : nullptr;
    if (!movie)
        return false;
    for (int k = 0; k < movie->GetKeyFrameCount(); ++k)
        if (const CVKeyFrame* frame = movie->GetKeyFrame(k))
            for (int i = 0; i < frame->GetShapeCount(); ++i)
                if (const ShapeByFrame* record = frame->GetShapeAt(i); record && test(*record))
                    return true;
    return false;
}

}  // namespace

bool CSpriteByFrame::ContainsMovieClip() const
{
    return AnyNestedRecord(*this, [](const ShapeByFrame& record) { return record.IsSprite(); });
}

bool CSpriteByFrame::ContainsButton() const
{
    return AnyNestedRecord(*this, [](const ShapeByFrame& record) { return record.IsButton(); });
}

// ---- Video, imported-file, GIF and 3D clips ----

int CFlvSpriteByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    return SaveTagged(writer, wholeDocument, "$fcs$", "CFlvSpriteByFrame");
}

void CFlvSpriteByFrame::SetShapeName(const std::string& name)
{
    if (m_Shape)
        m_Shape->SetName(name);
}

void CFlvSpriteByFrame::Draw(const ShapeDrawRequest& request)
{
    CSpriteByFrame::Draw(request);
    if (request.noMarkers || !request.surface || !m_Shape || !m_Shape->m_Visible)
        return;
    CRect box;
    GetBoundingRect(box, CPoint{request.origin.x, request.origin.y}, request.zoom);
    DrawNameLabel(*request.surface, box.left, box.right, box.top, 12);
}

CRect CSpriteImportByFrame::GetDesignBox() const
{
    const auto* clip = dynamic_cast<const CShapeSpriteImport*>(m_Shape.Get());
    return clip ? clip->m_rcDesign : CRect{};
}

int CSpriteImportByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CSpriteImportByFrame pointer");
        return 0;
    }
    return ShapeByFrame::Save(writer, wholeDocument) && SaveTransform(writer) ? 1 : 0;
}

void CSpriteImportByFrame::GetBoundingRect(CRect& rect, CPoint origin, float zoom) const
{
    PixelRect r;
    GetMediaBoxRect(r, GetDesignBox(), IntPoint{origin.x, origin.y}, zoom, CPlacementMatrix{}, 0, 0, 0);
    rect = CRect{r.left, r.top, r.right, r.bottom};
}

void CSpriteImportByFrame::Draw(const ShapeDrawRequest& request)
{
    DrawMediaBox(GetDesignBox(), request);
}

int CGifSpriteByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CGifSpriteByFrame pointer");
        return 0;
    }
    writer.Tag("$fgs$");
    return CSpriteImportByFrame::Save(writer, wholeDocument);
}

int CImported3DSpriteByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CImported3DSpriteByFrame pointer");
        return 0;
    }
    writer.Tag("$fi3$");
    return CSpriteImportByFrame::Save(writer, wholeDocument);
}

// ---- Sprite glyphs ----

void CSpriteGlyph::SetSpriteGlyphValues(int value)
{
    if (auto* glyph = dynamic_cast<CSpriteGlyphParent*>(m_Shape.Get()))
        glyph->SetActsAsButton(value);
}

int CSpriteGlyph::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CSpriteGlyph pointer");
        return 0;
    }
    writer.Tag("$mg$");
    const CZevMovie* movie = writer.CurrentMovie();
    int index = -1;
    if (movie && m_Shape)
        index = wholeDocument ? movie->FindSymbolGlyphParent(m_Shape) : movie->FindSelectedSymbolGlyphParent(m_Shape);
    if (index < 0) {
        // The same words as the other records' lost-index reports.
        writer.ReportProblem(wholeDocument
                                 ? "CSpriteGlyph: bAllParent = TRUE, finding index for m_pShapeParent, Index < 0"
                                 : "CSpriteGlyph: bAllParent = FALSE, finding index for m_pShapeParent, Index < 0");
        return 0;
    }
    writer.Int("$p$", index);
    writer.Real("$x$", m_X);
    writer.Real("$y$", m_Y);
    writer.Int("$ba$", m_BodyTransparency);
    return SaveTransform(writer);
}

void CSpriteGlyph::MoveNestedContents(float dx, float dy)
{
    const CZevMovie* movie = m_Shape ? m_Shape->GetMovie() : nullptr;
    const CVKeyFrame* first = movie && movie->GetKeyFrameCount() > 0 ? movie->GetKeyFrame(0) : nullptr;
    if (!first)
        return;
    for (int i = 0; i < first->GetShapeCount(); ++i)
        if (ShapeByFrame* record = first->GetShapeAt(i))
            record->MoveBy(dx, dy);
}

int CSpriteGlyph::Load(CRecordReader& reader)
{
    reader.SetClass("CSpriteGlyph");
    int index = 0;
    if (!reader.Int(index, "$p$"))
        return 0;
    const CZevMovie* movie = reader.CurrentMovie();
    const long long at = static_cast<long long>(index) + reader.State().m_SymbolGlyphParentBase;
    if (!movie || index < 0 || at >= movie->GetSymbolGlyphParentCount() ||
        !dynamic_cast<CSpriteGlyphParent*>(movie->GetSymbolGlyphParent(static_cast<int>(at))))
        return reader.BadValue("$p$");
    SetShape(movie->GetSymbolGlyphParent(static_cast<int>(at)));
    if (!reader.Float(m_X, "$x$") || !reader.Float(m_Y, "$y$") || !reader.Int(m_BodyTransparency, "$ba$"))
        return 0;
    // Its own compact record: the four matrix values in every version, with
    // their short tags only.
    return reader.Float(m_fSx, "$sx$") && reader.Float(m_fSy, "$sy$") && reader.Float(m_fCos, "$cos$") &&
                   reader.Float(m_fSin, "$sin$")
               ? 1
               : 0;
}
