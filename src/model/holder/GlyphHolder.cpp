/*
 * Keeps a symbol's drawing as a list of editing states, each owning its own outline, with one
 * state current. SetCurrentShape fills or restarts the list, AddState grows it with a clone to
 * edit, and MakeStateCurrent moves within it without changing any outline. Saving writes the
 * current outline alone, so the history does not reach the file.
 */
#include "model/holder/GlyphHolder.h"

#include <string>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/vector/ShapeWVByFrame.h"

namespace {

// "S" and the first number no symbol outline of `movie` is named.
std::string MakeUniqueSymbolGlyphName(const CZevMovie& movie)
{
    // Each number is checked against the whole list, so gaps are filled: with S1 and S3 taken, the
    // answer is S2.
    for (int n = 1;; ++n) {
        const std::string name = "S" + std::to_string(n);
        bool taken = false;
        for (int i = 0; i < movie.m_SymbolGlyphParents.GetSize() && !taken; ++i)
            if (const CShapeParent* p = movie.m_SymbolGlyphParents.GetAt(i))
                taken = p->Name() == name;
        if (!taken)
            return name;
    }
}

}  // namespace

CModifiedGlyph::~CModifiedGlyph()
{
    delete m_pShape;
}

void CModifiedGlyph::CopyShapeTo(CModifiedGlyph& other) const
{
    other.m_pShape = m_pShape ? m_pShape->Clone() : nullptr;
}

CGlyphHolder::CGlyphHolder()
{
    m_pCurrentState = new CModifiedGlyph("Initial empty mod");
    m_States.Add(m_pCurrentState);
}

CGlyphHolder::~CGlyphHolder()
{
    DeleteAllStates();
}

void CGlyphHolder::DeleteAllStates()
{
    for (int i = m_States.GetSize(); i-- > 0;)
        delete m_States.GetAt(i);
    m_States.RemoveAll();
    m_pCurrentState = nullptr;
}

ShapeByFrame* CGlyphHolder::SetCurrentShape(ShapeByFrame* shape)
{
    // Re-setting the outline held would delete it with its state.
    if (shape && shape == GetCurrentShape())
        return shape;
    // A current state without an outline is filled in place. Otherwise every state is deleted, so
    // pointers to earlier states are dead after this call, even when the new shape is null.
    if (!m_pCurrentState || m_pCurrentState->GetShape()) {
        DeleteAllStates();
        m_pCurrentState = new CModifiedGlyph("New state");
        m_States.Add(m_pCurrentState);
    }
    m_pCurrentState->m_pShape = shape;
    return shape;
}

CModifiedGlyph* CGlyphHolder::AddState(const std::string& name)
{
    auto* state = new CModifiedGlyph(name);
    const int at = m_States.Find(m_pCurrentState);
    // Goes in right behind the current state, and later states stay: with A, B, C and B current,
    // the list becomes A, B, new, C.
    m_States.InsertAt(at + 1, state);
    // The new state gets a clone, so editing it leaves the outline of the state before it as it
    // was.
    if (m_pCurrentState)
        m_pCurrentState->CopyShapeTo(*state);
    m_pCurrentState = state;
    GetDocumentHost().SetModifiedFlag();
    return state;
}

CModifiedGlyph* CGlyphHolder::GetPreviousState() const
{
    const int at = m_States.Find(m_pCurrentState);
    // The first state has index 0 and a missing one a negative index; both answer null.
    return at > 0 ? m_States.GetAt(at - 1) : nullptr;
}

bool CGlyphHolder::MakeStateCurrent(CModifiedGlyph* state)
{
    // Compared before use: a trimmed history may have deleted it.
    if (!state || m_States.Find(state) < 0)
        return false;
    m_pCurrentState = state;
    return true;
}

void CGlyphHolder::DeleteState(CModifiedGlyph* state)
{
    // The current state is refused, since m_pCurrentState would be left pointing at a deleted
    // object.
    const int at = state && state != m_pCurrentState ? m_States.Find(state) : -1;
    if (at < 0)
        return;
    m_States.RemoveAt(at);
    delete state;
}

void CGlyphHolder::DeleteOtherStates()
{
    // Runs from the end, so a removal shifts only entries already visited.
    for (int i = m_States.GetSize(); i-- > 0;) {
        CModifiedGlyph* state = m_States.GetAt(i);
        if (state == m_pCurrentState)
            continue;
        m_States.RemoveAt(i);
        delete state;
    }
}

CGlyphHolder* CGlyphHolder::Duplicate() const
{
    const ShapeByFrame* shape = GetCurrentShape();
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    // The caller gets a holder on every path; without a drawing, a definition or a current movie
    // it is still in its initial empty state.
    auto* copy = new CGlyphHolder;
    if (!shape || !shape->GetShape() || !movie)
        return copy;
    CShapeParent* definition = shape->GetShape()->DuplicateWithName(MakeUniqueSymbolGlyphName(*movie));
    // A kind that makes no copy leaves the state empty.
    if (!definition)
        return copy;
    definition->AssignTopLevel(*movie);
    movie->AddSymbolGlyphParent(definition);
    // The vector kind makes its copy for the new definition directly; other kinds are cloned first
    // and then moved from the old definition to the new one.
    if (const auto* vector = dynamic_cast<const ShapeWVByFrame*>(shape)) {
        copy->SetCurrentShape(vector->CloneForShape(definition));
    } else if (ShapeByFrame* clone = shape->Clone()) {
        clone->SetShape(definition);
        copy->SetCurrentShape(clone);
    }
    return copy;
}

int CGlyphHolder::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CGlyphHolder pointer");
        return 0;
    }
    ShapeByFrame* shape = GetCurrentShape();
    if (!shape) {
        // Read back, a holder without its outline would take the next one.
        writer.ReportProblem("CGlyphHolder without a drawing");
        return 0;
    }
    writer.Tag("$gh$");
    return shape->Save(writer, wholeDocument);
}

int CGlyphHolder::Load(CRecordReader& reader)
{
    // Save puts nothing between the tag and the outline's own record, so there are no pairs to
    // read here.
    reader.SetClass("CGlyphHolder");
    return 1;
}
