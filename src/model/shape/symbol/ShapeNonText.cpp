/*
 * Implements a shape symbol whose picture comes from a glyph holder in the movie's list, together
 * with its per-frame state. Saving writes the base symbol block, then the holder as an index, then
 * actions, effects and motion path; loading reads the block and turns the index back into a
 * pointer. Holders therefore have to be in the movie before a symbol that names them is loaded.
 * The per-frame state has no outline of its own and borrows the holder's current shape.
 */
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/holder/GlyphHolder.h"
#include "model/motionpath/MotionPath.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"

CShapeNonText::CShapeNonText() = default;
CShapeNonText::CShapeNonText(const std::string& name) : CShapeSymbol(name) {}
CShapeNonText::CShapeNonText(const std::string& name, CGlyphHolder* holder) : CShapeSymbol(name)
{
    SetGlyphHolder(holder);
}

CShapeNonText::~CShapeNonText() = default;

void CShapeNonText::SetGlyphHolder(CGlyphHolder* holder) { m_pGlyphHolder = holder; }

int CShapeNonText::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CShapeNonText pointer");
        return 0;
    }
    writer.Tag("$ntp$");
    if (!SaveSymbolBlock(writer, wholeDocument))
        return 0;
    // Without a movie or a holder the index stays -1 and the save fails, because a symbol without
    // a drawing could not be loaded again.
    const CZevMovie* movie = writer.CurrentMovie();
    int index = -1;
    // A partial save numbers holders by their place among the selected ones, so the index fits
    // only a file written with the same wholeDocument choice.
    if (movie && m_pGlyphHolder)
        index = wholeDocument ? movie->FindGlyphHolder(m_pGlyphHolder.Get()) : movie->FindSelectedGlyphHolder(m_pGlyphHolder.Get());
    if (index < 0) {
        writer.ReportProblem(wholeDocument ? "CShapeNonText: bAllParent = TRUE, finding index for m_pGlyphHolder, Index < 0"
                                           : "CShapeNonText: bAllParent = FALSE, finding index for m_pGlyphHolder, Index < 0");
        return 0;
    }
    writer.Int("$gh$", index);
    // Every effect list; letter animations are for texts and not written.
    return SaveActions(writer) && SaveEffectsAndPath(writer, 0x7F, kTextillateEffects) ? 1 : 0;
}

int CShapeNonText::Load(CRecordReader& reader)
{
    if (!LoadSymbolBlock(reader))
        return 0;
    reader.SetClass("CShapeNonText");
    int index = 0;
    if (!reader.Int(index, "$gh$"))
        return 0;
    const CZevMovie* movie = reader.CurrentMovie();
    // File indexes count from the base of the current read: index 2 with base 5 names entry 7. The
    // sum is taken in 64 bits so a huge index cannot wrap past the range check.
    const long long at = static_cast<long long>(index) + reader.State().m_GlyphHolderBase;
    // The drawing must be a holder read before.
    if (!movie || index < 0 || at >= movie->GetGlyphHolderCount() || !movie->m_GlyphHolders.RawAt(static_cast<int>(at)))
        return reader.BadValue("$gh$");
    SetGlyphHolder(movie->GetGlyphHolder(static_cast<int>(at)));
    return 1;
}

void CShapeNonText::CopyAttributesTo(CShapeParent& target) const
{
    CShapeSymbol::CopyAttributesTo(target);
    // The drawing is shared; the button states' holders were copied.
    target.SetGlyphHolder(m_pGlyphHolder);
}

// The caller owns the result. Copying may also add duplicated button-state holders to the current
// movie.
CShapeParent* CShapeNonText::Duplicate() const
{
    auto* copy = new CShapeNonText;
    CopyAttributesTo(*copy);
    return copy;
}

CShapeParent* CShapeNonText::DuplicateWithName(const std::string& name) const
{
    // The name is set last, so it replaces whatever the attribute copy left there.
    CShapeParent* copy = Duplicate();
    copy->SetName(name);
    return copy;
}

// ---- Per-frame states ----

ShapeByFrame* CNonTextByFrame::GetOutline() const
{
    // Yields null when there is no shape or no holder, so callers must test the result.
    const CGlyphHolder* holder = m_Shape ? m_Shape->GetGlyphHolder() : nullptr;
    return holder ? holder->GetCurrentShape() : nullptr;
}

int CNonTextByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    return SaveTagged(writer, wholeDocument, "$nts$", "CSymbolByFrame");
}
