// The records and copies of the vector kinds: drawn shapes, symbol outlines
// and character outlines.
#include <memory>

#include "common/TextUtils.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/font/ShapeFont.h"
#include "model/gradient/Gradient.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace {

// A filled entry of `list` at index + base, or a bad-value message.
bool ResolveEntry(CRecordReader& reader, const CTypedPtrArray<CShapeParent>& list, int index, int base,
                  const char* tag, CShapeParent*& out)
{
    // The sum is taken in 64 bits so a large index plus base cannot wrap. The index is tested by
    // itself, so a base cannot lift a negative one into range: with base 10, index 2 reads slot
    // 12, while index -1 is refused even if slot 9 is filled.
    const long long at = static_cast<long long>(index) + base;
    out = index >= 0 && at < list.GetSize() ? list.GetAt(static_cast<int>(at)) : nullptr;
    return out ? true : reader.BadValue(tag);
}

void PointAt(ShapeByFrame& record, CShapeParent* definition)
{
    record.m_Shape = definition;
}

}  // namespace

// ---- Drawn shapes ----

NSidedByFrame::~NSidedByFrame()
{
    // The record owns its gradient and its skeleton; either may be null, which delete accepts.
    ClearOutlineVertices();
    delete m_pGradient;
    delete m_pSkeleton;
}

void NSidedByFrame::SetSkeleton(CSkeleton* skeleton) { ReplaceSkeleton(m_pSkeleton, skeleton); }
int NSidedByFrame::CreateSkeleton() { return CreateSkeletonIn(m_pSkeleton); }
int NSidedByFrame::DeleteSkeleton() { return DeleteSkeletonIn(m_pSkeleton); }

// Takes ownership of `gradient`, which the destructor later deletes. Passing null drops the
// present one.
void NSidedByFrame::SetGradient(CGradient* gradient)
{
    // Setting the gradient already held must change nothing, as the delete below would free the
    // very object being stored.
    if (gradient == m_pGradient)
        return;
    delete m_pGradient;
    m_pGradient = gradient;
}

void NSidedByFrame::SaveBitmapMatrix(CRecordWriter& writer) const
{
    writer.Real("$bsx$", m_fBitmapScaleX);
    writer.Real("$bsy$", m_fBitmapScaleY);
    writer.Real("$bco$", m_fBitmapSkew0);
    writer.Real("$bsi$", m_fBitmapSkew1);
    writer.Real("$btx$", m_fBitmapX);
    writer.Real("$bty$", m_fBitmapY);
}

bool NSidedByFrame::LoadBitmapMatrix(CRecordReader& reader)
{
    reader.SetClass("NSidedByFrame");
    // Records up to version 17 carry no bitmap matrix, so the six fields keep the values they had.
    // That counts as success.
    if (reader.Version() <= 17)
        return true;
    // The reads stop at the first failure, which leaves the later fields untouched.
    return reader.Float(m_fBitmapScaleX, "$bsx$") && reader.Float(m_fBitmapScaleY, "$bsy$") &&
           reader.Float(m_fBitmapSkew0, "$bco$") && reader.Float(m_fBitmapSkew1, "$bsi$") &&
           reader.Float(m_fBitmapX, "$btx$") && reader.Float(m_fBitmapY, "$bty$");
}

// The matrix goes ahead of the base fields because Load reads it first. The gradient and the
// skeleton follow as records of their own, which Load does not read.
int NSidedByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad NSidedByFrame pointer");
        return 0;
    }
    writer.Tag("$ns$");
    SaveBitmapMatrix(writer);
    if (!ShapeWVByFrame::Save(writer, wholeDocument))
        return 0;
    if (m_pGradient && !m_pGradient->Save(writer))
        return 0;
    if (m_pSkeleton && !m_pSkeleton->Save(writer, wholeDocument))
        return 0;
    // The results of the tag and matrix writes are not looked at one by one; the writer's overall
    // state decides here.
    return writer.Ok() ? 1 : 0;
}

int NSidedByFrame::Load(CRecordReader& reader)
{
    if (!LoadBitmapMatrix(reader))
        return 0;
    return ShapeWVByFrame::Load(reader);
}

// A missing gradient or skeleton is not passed on, so a target that already has one keeps it.
ShapeByFrame* NSidedByFrame::CopyTo(ShapeByFrame& target) const
{
    if (m_pGradient)
        target.SetGradient(m_pGradient->Clone().release());
    target.SetBsx(m_fBitmapScaleX);
    target.SetBsy(m_fBitmapScaleY);
    target.SetBco(m_fBitmapSkew0);
    target.SetBsi(m_fBitmapSkew1);
    target.SetFillBitmapX(m_fBitmapX);
    target.SetFillBitmapY(m_fBitmapY);
    // The points first: the copied bindings move onto the copy's points.
    ShapeWVByFrame::CopyTo(target);
    // The clone gets both shapes, the target and this source, and needs the target's points to be
    // in place.
    if (m_pSkeleton)
        target.SetSkeleton(m_pSkeleton->CloneForGroup(target, *this));
    return &target;
}

// A null from the base class is handed straight to the caller. Unlike CopyTo, the skeleton is
// cloned here with CloneWithNewDefinitions.
ShapeWVByFrame* NSidedByFrame::CloneForShape(CShapeParent* definition) const
{
    ShapeWVByFrame* copy = ShapeWVByFrame::CloneForShape(definition);
    if (copy && m_pSkeleton)
        copy->SetSkeleton(m_pSkeleton->CloneWithNewDefinitions(*copy, *this));
    return copy;
}

// ---- Symbol outlines ----

int CNonTextGlyph::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CNonTextGlyph pointer");
        return 0;
    }
    writer.Tag("$ntg$");
    SaveBitmapMatrix(writer);
    const CZevMovie* movie = writer.CurrentMovie();
    int index = -1;
    // The two lookups number the definitions differently: by place in the whole document or among
    // the selected ones. Without a movie or a definition the index stays -1 and ends in the same
    // refusal as a failed lookup.
    if (movie && m_Shape)
        index = wholeDocument ? movie->FindSymbolGlyphParent(m_Shape) : movie->FindSelectedSymbolGlyphParent(m_Shape);
    if (index < 0) {
        writer.ReportProblem(wholeDocument ? "CNonTextGlyph: bAllParent = TRUE, finding index for m_pShapeParent, Index < 0"
                                           : "CNonTextGlyph: bAllParent = FALSE, finding index for m_pShapeParent, Index < 0");
        return 0;
    }
    writer.Int("$p$", index);
    SavePositionAndStyle(writer);
    if (!SaveVectorFields(writer))
        return 0;
    if (m_pGradient && !m_pGradient->Save(writer))
        return 0;
    return writer.Ok() ? 1 : 0;
}

// Reads the shared fields itself instead of calling the base Load, since its definition index must
// be resolved against the movie's symbol outline list.
int CNonTextGlyph::Load(CRecordReader& reader)
{
    reader.SetClass("CNonTextGlyph");
    if (!LoadBitmapMatrix(reader))
        return 0;
    // LoadBitmapMatrix leaves the reader set to NSidedByFrame, so the class has to be named again
    // before the shared fields.
    reader.SetClass("ShapeByFrame");
    int index = 0;
    if (!reader.Int(index, "$p$", nullptr, "$parent$"))
        return 0;
    CShapeParent* definition = nullptr;
    const CZevMovie* movie = reader.CurrentMovie();
    if (!movie)
        return reader.BadValue("$p$");
    // The stored index is relative to the reader's base: index 3 with base 20 means slot 23 of the
    // movie's list.
    if (!ResolveEntry(reader, movie->m_SymbolGlyphParents, index, reader.State().m_SymbolGlyphParentBase, "$p$",
                      definition))
        return 0;
    // The definition is attached before the remaining fields are read, so a later failure returns
    // 0 with a partly filled record.
    PointAt(*this, definition);
    if (!reader.Float(m_X, "$x$", "$xtranslate$", "$xtranslate$") ||
        !reader.Float(m_Y, "$y$", "$ytranslate$", "$ytranslate$") ||
        !reader.Unsigned(m_BodyColor, "$bc$", "$bodycolor$", "$bodycolor$") ||
        !reader.Bool(m_HasFill, "$fc$", "$fillcolor$", "$fillcolor$"))
        return 0;
    // The reader fills unsigned values while the members are signed, hence the locals and the
    // casts after all four reads succeed.
    uint32_t width = 0, body = 0, border = 0;
    if (!reader.Unsigned(width, "$ot$", "$borderthickness$", "$borderthickness$") ||
        !reader.Unsigned(m_BorderColor, "$oc$", "$bordercolor$", "$bordercolor$") ||
        !reader.Unsigned(body, "$ba$", "$bodytrans$", "$bodytrans$") ||
        !reader.Unsigned(border, "$oa$", "$bordertrans$", "$bordertrans$"))
        return 0;
    m_BorderThickness = static_cast<int>(width);
    m_BodyTransparency = static_cast<int>(body);
    m_BorderTransparency = static_cast<int>(border);
    // The version decides which of the following fields exist. A version 40 record, for example,
    // has the border scale and the vertex count, gets line style 0, and leaves the taper width as
    // it was.
    const int version = reader.Version();
    reader.SetClass("CNonTextGlyph");
    if (version >= 32 && !reader.Float(m_fBorderScale, "$su$"))
        return 0;
    reader.SetClass("ShapeWVByFrame");
    if (version < 52)
        m_nLineStyle = 0;
    else if (!reader.Int(m_nLineStyle, "$bos$"))
        return 0;
    if (version > 58 && !reader.Int(m_nTaperWidth, "$t2$"))
        return 0;
    reader.SetClass("CNonTextGlyph");
    if (version > 34) {
        int count = 0;
        if (!reader.Int(count, "$nv$"))
            return 0;
        // Counts above 1,048,576 are refused before the list is resized, so a damaged record
        // cannot ask for a huge allocation.
        if (count > (1 << 20))
            return reader.BadValue("$nv$");
        // The list only grows here, and a smaller count leaves it alone. No vertex is read at this
        // point, and loops over the list test each entry for null.
        if (count > m_Vertices.GetSize())
            m_Vertices.SetSize(count);
    }
    return 1;
}

// ---- Character outlines ----

void CCharGlyph::CopyCharacterTo(CCharGlyph& target) const
{
    // The cached half extents and their flag are not among the copied fields.
    target.m_nLetter = m_nLetter;
    target.m_nCodePoint = m_nCodePoint;
    target.m_fWidth = m_fWidth;
    target.m_fMinY = m_fMinY;
    target.m_fMaxY = m_fMaxY;
}

// CopyTo brings over the shared shape state and knows nothing of the character fields, so those
// are copied separately. The caller owns the result.
ShapeByFrame* CCharGlyph::Clone() const
{
    auto* copy = new CCharGlyph;
    CopyTo(*copy);
    CopyCharacterTo(*copy);
    return copy;
}

// The library kind keeps its character too, so a cloned font glyph still
// knows what it draws.
ShapeByFrame* CLibFontCharGlyph::Clone() const
{
    auto* copy = new CLibFontCharGlyph;
    CopyTo(*copy);
    CopyCharacterTo(*copy);
    return copy;
}

// Common to movie and font glyphs, whose callers differ in the tag and in the list that `index`
// refers to. LoadBody reads back from the letter on, because the index is consumed by its caller.
int CCharGlyph::SaveBody(CRecordWriter& writer, int index)
{
    writer.Int("$p$", index);
    writer.Int("$l$", m_nLetter);
    writer.Int("$cp$", m_nCodePoint);
    writer.Real("$w$", m_fWidth);
    writer.Real("$y1$", m_fMinY);
    writer.Real("$y2$", m_fMaxY);
    return SaveVertices(writer);
}

int CCharGlyph::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CCharGlyph pointer");
        return 0;
    }
    writer.Tag("$gs$");
    const CZevMovie* movie = writer.CurrentMovie();
    int index = -1;
    if (movie && m_Shape)
        index = wholeDocument ? movie->FindCharGlyphParent(m_Shape) : movie->FindSelectedCharGlyphParent(m_Shape);
    if (index < 0) {
        writer.ReportProblem(wholeDocument ? "CCharGlyph: bAllParent = TRUE, finding index for m_pShapeParent, Index < 0"
                                           : "CCharGlyph: bAllParent = FALSE, finding index for m_pShapeParent, Index < 0");
        return 0;
    }
    return SaveBody(writer, index);
}

int CCharGlyph::Load(CRecordReader& reader)
{
    reader.SetClass("CCharGlyph");
    int index = 0;
    if (!reader.Int(index, "$p$", "$parent$", "$parent$"))
        return 0;
    const CZevMovie* movie = reader.CurrentMovie();
    CShapeParent* definition = nullptr;
    if (!movie)
        return reader.BadValue("$p$");
    // As with symbol outlines, the stored index is shifted by a base, here the one for character
    // outlines.
    if (!ResolveEntry(reader, movie->m_CharGlyphParents, index, reader.State().m_CharGlyphParentBase, "$p$",
                      definition))
        return 0;
    PointAt(*this, definition);
    return LoadBody(reader, "CCharGlyph") ? 1 : 0;
}

int CLibFontCharGlyph::SaveGlyph(CRecordWriter& writer, const CShapeFont& font)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CLibFontCharGlyph pointer");
        return 0;
    }
    writer.Tag("$lgs$");
    // The index is a position in the font's own list, so no movie is needed and there is no choice
    // between whole document and selection.
    const int index = font.IndexOfGlyphParent(m_Shape);
    if (index < 0) {
        writer.ReportProblem("CLibFontCharGlyph: bAllParent = FALSE, finding index for m_pShapeParent, Index < 0");
        return 0;
    }
    return SaveBody(writer, index);
}

int CLibFontCharGlyph::LoadGlyph(CRecordReader& reader, const CShapeFont& font)
{
    reader.SetClass("CLibFontCharGlyph");
    int index = 0;
    if (!reader.Int(index, "$p$", "$parent$", "$parent$"))
        return 0;
    CShapeParent* definition = nullptr;
    // Base 0, because the index written by SaveGlyph already counts from the start of this font's
    // list.
    if (!ResolveEntry(reader, font.m_GlyphParents, index, 0, "$p$", definition))
        return 0;
    PointAt(*this, definition);
    return LoadBody(reader, "CLibFontCharGlyph") ? 1 : 0;
}

// `className` names the kind being read, so both glyph kinds can share this body. Records up to
// version 88 have no code point and leave that member unchanged.
bool CCharGlyph::LoadBody(CRecordReader& reader, const char* className)
{
    reader.SetClass(className);
    const int version = reader.Version();
    if (!reader.Int(m_nLetter, "$l$", "$letter$"))
        return false;
    if (version > 88 && !reader.Int(m_nCodePoint, "$cp$"))
        return false;
    if (!reader.Float(m_fWidth, "$w$", "$width$", "$width$") || !reader.Float(m_fMinY, "$y1$", "$miny$", "$miny$") ||
        !reader.Float(m_fMaxY, "$y2$", "$maxy$"))
        return false;
    if (version > 34) {
        int count = 0;
        if (!reader.Int(count, "$nv$"))
            return false;
        // The same limit and grow-only rule as for symbol outlines.
        if (count > (1 << 20))
            return reader.BadValue("$nv$");
        if (count > m_Vertices.GetSize())
            m_Vertices.SetSize(count);
    }
    return true;
}

void CCharGlyph::ComputeHalfExtents()
{
    // Later calls return the first result, so code that changes the outline must clear the flag to
    // have it measured again.
    if (m_bExtentsCached)
        return;
    if (m_Vertices.GetSize() > 0) {
        float left = 0, top = 0, right = 0, bottom = 0;
        GetBounds(left, top, right, bottom, {0, 0}, 1.0f, 1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0);
        // Bounds from -4 to 10 give a half width of 7. The height is taken as top minus bottom, so
        // it is positive when top is the larger value.
        m_fHalfWidth = (right - left) * 0.5f;
        m_fHalfHeight = (top - bottom) * 0.5f;
    } else {
        m_fHalfWidth = 0.0f;
        m_fHalfHeight = 0.0f;
    }
    m_bExtentsCached = 1;
}

// Expects one UTF-16 unit, since the name is built from the low 16 bits. The name must be set
// before the letter, which is derived from it.
void CCharGlyph::SetCodePoint(int codeUnit)
{
    m_nCodePoint = codeUnit;
    m_strName = WideCharToString(static_cast<char16_t>(codeUnit));
    if (m_strName.size() > 8)
        m_strName.resize(8);
    // An empty name gives letter 0 without calling GetMBChar.
    m_nLetter = m_strName.empty() ? 0 : GetMBChar(m_strName.c_str());
}

// ---- Symbol outline operations ----

void CNonTextGlyph::ConvertVertexKind(CVertexParent* parent)
{
    auto* definition = dynamic_cast<ShapeWV*>(m_Shape.Get());
    const int n = m_Vertices.GetSize();
    if (!definition || !parent || definition->IndexOfVertexParent(parent) < 0 || n == 0)
        return;
    // Held editing states share the vertex definition replaced below.
    if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
        movie->TrimGlyphHolderHistories();
    CVertexParent* converted = parent->CreateConverted();
    converted->ResetUseCount();
    // Starting from the last vertex gives vertex 0 a predecessor, the point where the closing edge
    // begins.
    const CVertexByFrame* last = m_Vertices.GetAt(n - 1);
    float px = last ? last->GetX() : 0.0f, py = last ? last->GetY() : 0.0f;
    for (int i = 0; i < n; ++i) {
        CVertexByFrame* vertex = m_Vertices.GetAt(i);
        if (!vertex)
            continue;
        // Not the vertex sought: remember its position as the start of the next edge.
        if (vertex->GetParent() != parent) {
            px = vertex->GetX();
            py = vertex->GetY();
            continue;
        }
        CVertexByFrame* replacement = vertex->ConvertKind(converted, 0.0f, 0.0f);
        // The control point goes to the middle of the edge, so a straight edge keeps its look:
        // from (0, 0) to (10, 4) it lands on (5, 2).
        if (replacement->IsCurve()) {
            replacement->SetControlX((px + vertex->GetX()) / 2);
            replacement->SetControlY((py + vertex->GetY()) / 2);
        }
        // The slot gets the replacement before the old vertex is freed, and the loop ends because
        // one vertex is converted per call.
        m_Vertices.SetAt(i, replacement);
        delete vertex;
        break;
    }
    // Done after the old vertex is gone, and also when no vertex used `parent`.
    definition->ReplaceVertexParent(parent, converted);
}

void CNonTextGlyph::NormalizeGlyphOrigin(ShapeByFrame& symbol)
{
    // With the shape itself as the symbol, the last two calls would wipe out the translation just
    // set.
    if (&symbol == this || m_Vertices.GetSize() == 0)
        return;
    const PixelRect box = GetBoundingRect({0, 0}, 1.0f);
    const float tx = m_X, ty = m_Y;
    // With translation 20.5 and a box starting at 25, dx is 5: points move by -5 and the symbol is
    // placed at 25.5, so a point at p still shows at p + 20.5.
    const int dx = box.left - static_cast<int>(tx);
    const int dy = box.top - static_cast<int>(ty);
    for (int i = 0; i < m_Vertices.GetSize(); ++i) {
        CVertexByFrame* v = m_Vertices.GetAt(i);
        if (!v)
            continue;
        v->SetX(v->GetX() - static_cast<float>(dx));
        v->SetY(v->GetY() - static_cast<float>(dy));
        // Control points shift by the same amount, or the curves would change shape.
        if (v->IsCurve()) {
            v->SetControlX(v->GetControlX() - static_cast<float>(dx));
            v->SetControlY(v->GetControlY() - static_cast<float>(dy));
        }
    }
    symbol.SetXTranslate(static_cast<float>(dx) + tx);
    symbol.SetYTranslate(static_cast<float>(dy) + ty);
    SetXTranslate(0.0f);
    SetYTranslate(0.0f);
}
