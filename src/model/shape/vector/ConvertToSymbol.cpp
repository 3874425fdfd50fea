// A drawn shape becomes a non-text symbol: the outline moves into a glyph
// holder, starting at (0, 0), and an instance of the new symbol takes the
// shape's place at the outline's top-left corner.
#include <memory>

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/effect/Effect.h"
#include "model/ModelStrings.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "model/vertex/VertexParent.h"
#include "platform/Messages.h"

namespace {

// An instance of `symbol` with the colours of `state`, at (x, y).
CNonTextByFrame* Instance(CShapeNonText& symbol, const ShapeByFrame& state, float x, float y)
{
    // The caller takes over the new record. Only the colours and the body transparency come from
    // `state`; the border thickness is fixed at 1 and the fill flag is set, whatever the replaced
    // record held.
    auto* instance = new CNonTextByFrame;
    instance->SetShape(&symbol);
    instance->m_BodyColor = state.m_BodyColor;
    instance->m_BorderThickness = 1;
    instance->m_BorderColor = state.m_BorderColor;
    instance->m_HasFill = 1;
    instance->m_BodyTransparency = state.m_BodyTransparency;
    instance->m_X = x;
    instance->m_Y = y;
    return instance;
}

// The top-left corner of a record's outline in stage units.
void TopLeft(const ShapeByFrame& record, float& left, float& top)
{
    // GetBounds fills all four edges, so right and bottom exist only to receive values that are
    // dropped here.
    float right = 0, bottom = 0;
    if (const auto* drawn = dynamic_cast<const ShapeWVByFrame*>(&record))
        drawn->GetBounds(left, top, right, bottom, IntPoint{}, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0);
    else
        record.GetBounds(left, top, right, bottom, CPoint{}, 1.0f);
}

}  // namespace

// Returns the record that is to stand in for this one, or null before anything has been created
// when there is no definition or movie. This record and the current key frame are left as they
// are, so putting the result in place is up to the caller. `ask` and `answer` carry the user's
// choice from one call to the next.
ShapeByFrame* NSidedByFrame::BuildSymbolInstance(int& ask, int& answer)
{
    CShapeParent* definition = m_Shape;
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    if (!definition || !movie)
        return nullptr;
    const int isMask = definition->IsMask() ? 1 : 0;
    const int maskDepth = definition->GetMaskDepth();
    const bool shadow = definition->HasShadow();

    // The outline's own definition: the shape's attributes, no mask or shadow.
    auto* glyphParent = new CNonTextGlyphParent(definition->Name(), definition->m_Closed);
    // The attributes are copied first and the mask and shadow cleared afterwards, so whatever
    // values the copy brings over are replaced. The symbol itself receives the mask and shadow
    // further down.
    definition->CopyAttributesTo(*glyphParent);
    glyphParent->SetIsMask(0);
    glyphParent->SetMaskDepth(-1);
    glyphParent->SetShadow(false);
    glyphParent->SetShadowColor(0);
    glyphParent->SetShadowTransparency(0);
    glyphParent->SetShadowOffsetX(0);
    glyphParent->SetShadowOffsetY(0);
    glyphParent->AssignTopLevelInMovie();
    movie->AddSymbolGlyphParent(glyphParent);

    auto* outline = new CNonTextGlyph;
    CopyTo(*outline);
    float left = 0, top = 0;
    TopLeft(*outline, left, top);
    // Vertices are stored relative to m_X and m_Y, so the shift is the corner's distance from that
    // origin. With m_X = 100 and left = 80, dx is -20: a vertex at -20 moves to 0, and the
    // instance lands at 100 - 20 = 80.
    const float dx = left - m_X, dy = top - m_Y;
    outline->SetShape(glyphParent);
    for (int i = 0; i < outline->GetVertexCount(); ++i) {
        CVertexByFrame* v = outline->GetVertexAt(i);
        if (!v)
            continue;
        v->SetX(v->GetX() - dx);
        // Control points move by the same amount as their vertices; otherwise the curves would
        // change form.
        v->SetControlX(v->GetControlX() - dx);
        v->SetY(v->GetY() - dy);
        v->SetControlY(v->GetControlY() - dy);
        // The symbol's outline gets vertex definitions of its own.
        if (CVertexParent* parent = v->GetParent()) {
            // Each vertex gets its own clone, even where two vertices shared one definition. The
            // use count is reset before SetParent, so no count carried over by the clone remains.
            // The copies join glyphParent in vertex order.
            if (CVertexParent* copy = parent->Clone()) {
                copy->ResetUseCount();
                v->SetParent(copy);
                glyphParent->AddVertexParent(copy);
            }
        }
    }

    auto* holder = new CGlyphHolder;
    movie->AddGlyphHolder(holder);
    holder->SetCurrentShape(outline);

    auto* symbol = new CShapeNonText(definition->Name(), holder);
    symbol->AssignTopLevelInMovie();
    movie->AddShapeParent(symbol);
    symbol->SetIsMask(isMask);
    symbol->SetMaskDepth(maskDepth);
    symbol->SetShadow(shadow);
    symbol->SetShadowColor(definition->GetShadowColor());
    symbol->SetShadowTransparency(definition->GetShadowTransparency());
    symbol->SetShadowOffsetX(definition->GetShadowOffsetX());
    symbol->SetShadowOffsetY(definition->GetShadowOffsetY());
    // The symbol takes over the shape's effects, each list its own copies.
    for (int list = 0; list < 8; ++list) {
        // Order within a list is kept; an entry that is not a CEffect or yields no clone is left
        // out.
        const CTypedPtrArray<CEffect>& effects = definition->EffectList(list);
        for (int i = 0; i < effects.GetSize(); ++i)
            if (const auto* effect = dynamic_cast<const CEffect*>(effects.RawAt(i)))
                if (CEffect* copy = effect->Clone())
                    symbol->EffectList(list).AddRaw(copy);
    }

    CNonTextByFrame* result = Instance(*symbol, *this, m_X + dx, m_Y + dy);
    // Zeroing the origin completes the vertex shift and has to happen before the bitmap step
    // below, which measures the outline again.
    outline->m_X = 0.0f;
    outline->m_Y = 0.0f;

    if (glyphParent->HasFillBitmap()) {
        // The bitmap keeps its place relative to the outline.
        outline->SetBsx(GetBsx());
        outline->SetBsy(GetBsy());
        outline->SetBco(GetBco());
        outline->SetBsi(GetBsi());
        float l2 = 0, t2 = 0;
        TopLeft(*outline, l2, t2);
        // The offset from the old corner is added to the new one. A bitmap at x = 95 with left =
        // 80 lies 15 inside, so with the new corner at 0 it goes to 15.
        outline->SetFillBitmapX(l2 + (m_fBitmapX - left));
        outline->SetFillBitmapY(t2 + (m_fBitmapY - top));
    }

    // The same shape in the other key frames, after one question.
    const int current = GetMainFrameState().m_CurrentFrame;
    bool elsewhere = false;
    for (int k = 0; k < movie->GetKeyFrameCount() && !elsewhere; ++k)
        if (const CVKeyFrame* frame = movie->GetKeyFrame(k); k != current && frame && frame->UsesDefinition(definition))
            elsewhere = true;
    if (!elsewhere)
        return result;
    // The question is put at most once: clearing `ask` lets later calls with the same pair reuse
    // `answer`. A caller passing 0 must therefore supply a valid answer.
    if (ask) {
        answer = GetMainFrameState().AskUser(ModelString(IDS_CONVERT_ALL_OCCURRENCES)) ? platform::IDYES
                                                                                        : platform::IDNO;
        ask = 0;
    }
    if (answer != platform::IDYES)
        return result;
    for (int k = 0; k < movie->GetKeyFrameCount(); ++k) {
        CVKeyFrame* frame = movie->GetKeyFrame(k);
        if (k == current || !frame)
            continue;
        for (int i = frame->GetShapeCount() - 1; i >= 0; --i) {
            ShapeByFrame* record = frame->GetShapeAt(i);
            if (!record || record->GetShape() != definition)
                continue;
            float l = 0, t = 0;
            // Every record is measured by itself, since the same definition can sit elsewhere or
            // have other vertices in another frame.
            TopLeft(*record, l, t);
            frame->SetShapeAt(Instance(*symbol, *record, l, t), i);
            // The old record is deleted last: Instance still reads its colours, and by now the
            // frame's slot already holds the replacement.
            delete record;
        }
    }
    return result;
}
