/*
 * Holds the vertices a vector shape has in one state, each tied to a vertex definition in the
 * shape's shared definition. Saving turns that tie into an index, so the definition must be set
 * and must hold the vertex definitions before SaveVertices runs. Loading reads the fields and
 * makes room for the vertices without reading them. The class owns two lists, the vertices
 * themselves and a simplified outline built from clones of them, and destroys both.
 */
#include "model/shape/vector/ShapeWVByFrame.h"

#include <vector>

#include "common/geometry/CubicBezier.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/vertex/VertexParent.h"

namespace {

// The most entries a "$nv$" count may presize.
constexpr int kMaxVertexCount = 1 << 20;

void DeleteList(CTypedPtrArray<CVertexByFrame>& list)
{
    // Deleting a null entry does nothing, so lists with gaps need no test. The pointers are stale
    // until RemoveAll drops them.
    for (int i = list.GetSize(); i-- > 0;)
        delete list.GetAt(i);
    list.RemoveAll();
}

}  // namespace

ShapeWVByFrame::ShapeWVByFrame(CShapeParent* definition, uint32_t bodyColor, int borderWidth, uint32_t borderColor,
                               int filled)
{
    SetShape(definition);
    m_BodyColor = bodyColor;
    m_BorderThickness = borderWidth;
    m_BorderColor = borderColor;
    m_HasFill = filled;
}

ShapeWVByFrame::~ShapeWVByFrame()
{
    DeleteAllVertices();
    DeleteSimplifiedVertices();
}

// The flag lives in the definition, so closing or opening the shape here changes it for each state
// that shares that definition.
void ShapeWVByFrame::CloseShape()
{
    if (m_Shape)
        m_Shape->m_Closed = 1;
}

void ShapeWVByFrame::OpenShape()
{
    if (m_Shape)
        m_Shape->m_Closed = 0;
}

// Gives the position among this state's vertices, which can differ from the position in the
// definition, or -1 if none is tied to `parent`.
int ShapeWVByFrame::FindVertex(const CVertexParent* parent) const
{
    for (int i = 0; i < m_Vertices.GetSize(); ++i)
        if (const CVertexByFrame* v = m_Vertices.GetAt(i); v && v->GetParent() == parent)
            return i;
    return -1;
}

CVertexByFrame* ShapeWVByFrame::FindVertexByParent(const CVertexParent* parent) const
{
    return GetVertexAt(FindVertex(parent));
}

// Overwrites the entries without deleting anything, so vertices still in the list must have been
// destroyed or handed over before the call.
void ShapeWVByFrame::ResetVertices(int count)
{
    m_Vertices.SetSize(count);
    for (int i = 0; i < m_Vertices.GetSize(); ++i)
        m_Vertices.SetAt(i, nullptr);
}

void ShapeWVByFrame::DeleteAllVertices()
{
    DeleteList(m_Vertices);
}

void ShapeWVByFrame::DeleteSimplifiedVertices()
{
    DeleteList(m_SimplifiedVertices);
}

// ---- Records ----

int ShapeWVByFrame::SaveVectorFields(CRecordWriter& writer)
{
    // The order of these fields and of the count after them is the order in which LoadVectorFields
    // reads them.
    writer.Real("$su$", m_fBorderScale);
    writer.Unsigned("$bos$", static_cast<uint32_t>(m_nLineStyle));
    writer.Unsigned("$t2$", static_cast<uint32_t>(m_nTaperWidth));
    return SaveVertices(writer);
}

namespace {

// The index of a vertex definition in `definition`, looked at first at
// `hint`: a state's vertices mostly follow their definitions in order, and a
// long definition is slow to search from its start for each.
int FindVertexParentFrom(const CShapeParent& definition, const CVertexParent* parent, int hint)
{
    // A hint past the end is harmless: ShapeWV gives null for it, which cannot equal a non-null
    // parent, and the full search follows.
    return parent && definition.GetVertexParentAt(hint) == parent ? hint : definition.FindVertexParent(parent);
}

}  // namespace

int ShapeWVByFrame::SaveVertices(CRecordWriter& writer)
{
    // A file that promised more points than it held left empty entries:
    // they hold nothing to write, and the count written is of the points.
    m_Vertices.RemoveEmptyEntries();
    writer.Int("$nv$", m_Vertices.GetSize());
    for (int i = 0, next = 0; i < m_Vertices.GetSize(); ++i) {
        const CVertexByFrame* vertex = m_Vertices.GetAt(i);
        if (!vertex || !m_Shape) {
            writer.ReportProblem("bad CVertexByFrame pointer");
            return 0;
        }
        // With definitions used in order, the vertex tied to definition 4 makes the next look
        // start at 5 and hit at once. After a vertex whose definition is not found the index is
        // -1, and the next look starts at 0.
        const int index = FindVertexParentFrom(*m_Shape, vertex->GetParent(), next);
        if (!vertex->SaveWithIndex(writer, index))
            return 0;
        next = index + 1;
    }
    return writer.Ok() ? 1 : 0;
}

int ShapeWVByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad ShapeWVByFrame pointer");
        return 0;
    }
    if (!ShapeByFrame::Save(writer, wholeDocument))
        return 0;
    return SaveVectorFields(writer);
}

// Each field is read only from the version that introduced it. A version 40 file, for example,
// gives the border scale and the vertex count, gets line style 0, and leaves the taper width as it
// was.
bool ShapeWVByFrame::LoadVectorFields(CRecordReader& reader, const char* className)
{
    reader.SetClass(className);
    const int version = reader.Version();
    if (version >= 32 && !reader.Float(m_fBorderScale, "$su$"))
        return false;
    if (version < 52)
        m_nLineStyle = 0;
    else if (!reader.Int(m_nLineStyle, "$bos$"))
        return false;
    if (version >= 59 && !reader.Int(m_nTaperWidth, "$t2$"))
        return false;
    if (version >= 35) {
        int count = 0;
        if (!reader.Int(count, "$nv$"))
            return false;
        if (count > kMaxVertexCount)
            return reader.BadValue("$nv$");
        // Only makes room, and never shrinks the list: the vertices are not read here, and places
        // that stay empty are dropped by SaveVertices.
        if (count > m_Vertices.GetSize())
            m_Vertices.SetSize(count);
    }
    return true;
}

int ShapeWVByFrame::Load(CRecordReader& reader)
{
    if (!ShapeByFrame::Load(reader))
        return 0;
    return LoadVectorFields(reader, "ShapeWVByFrame") ? 1 : 0;
}

// ---- Copies ----

ShapeByFrame* ShapeWVByFrame::CopyTo(ShapeByFrame& target) const
{
    ShapeByFrame::CopyTo(target);
    // These three go through setters of the base class, so the target need not be a vector state;
    // the vertices below are copied only if it is one.
    target.SetSu(m_fBorderScale);
    target.SetBos(static_cast<float>(m_nLineStyle));
    target.SetT2(static_cast<float>(m_nTaperWidth));
    auto* vector = dynamic_cast<ShapeWVByFrame*>(&target);
    // A source with no vertices leaves those of the target in place rather than emptying it.
    if (vector && m_Vertices.GetSize() > 0) {
        vector->DeleteAllVertices();
        vector->m_Vertices.SetSize(m_Vertices.GetSize());
        // Each clone keeps its source's position and a gap stays a gap, so indices into the two
        // lists match.
        for (int i = 0; i < m_Vertices.GetSize(); ++i)
            if (const CVertexByFrame* v = m_Vertices.GetAt(i))
                vector->m_Vertices.SetAt(i, v->Clone());
    }
    return &target;
}

// Makes a copy that shares no vertex definitions with this state: each vertex gets a fresh clone
// of its definition, which is also added to `definition`. Two vertices tied to one definition end
// up with one each.
ShapeWVByFrame* ShapeWVByFrame::CloneForShape(CShapeParent* definition) const
{
    auto* clone = dynamic_cast<ShapeWVByFrame*>(Clone());
    if (!clone)
        return nullptr;
    clone->SetShape(definition);
    clone->m_fBorderScale = m_fBorderScale;
    clone->m_nLineStyle = m_nLineStyle;
    clone->m_nTaperWidth = m_nTaperWidth;
    for (int i = 0; i < clone->m_Vertices.GetSize(); ++i) {
        CVertexByFrame* vertex = clone->m_Vertices.GetAt(i);
        if (!vertex || !vertex->GetParent())
            continue;
        CVertexParent* fresh = vertex->GetParent()->Clone();
        vertex->SetParent(fresh);
        // Added in the order of the vertices, so in a new, empty definition the indices run in
        // step with them, the case the hint in SaveVertices is quick for.
        if (definition)
            definition->AddVertexParent(fresh);
    }
    return clone;
}

// ---- The simplified outline ----

void ShapeWVByFrame::BuildSimplifiedOutline(float tolerance)
{
    // Works on clones from here on, so m_Vertices is left unchanged and the outline can be built
    // again with another tolerance. A tolerance of 0 stops after the copying and leaves the
    // outline unsimplified.
    DeleteSimplifiedVertices();
    for (int i = 0; i < m_Vertices.GetSize(); ++i)
        if (const CVertexByFrame* v = m_Vertices.GetAt(i))
            m_SimplifiedVertices.Add(v->Clone());
    if (tolerance == 0.0f)
        return;
    // Compared with a squared distance, which saves a square root. It means that the neighbours
    // lie less than twice the tolerance apart: 0.5 gives 4 * 0.25 = 1, a distance below 1.
    const float threshold = 4.0f * tolerance * tolerance;
    EmitTransform flat;
    flat.depth = 4;
    bool merged = true;
    // A merge can bring new neighbours together, so the list is gone through again until a pass
    // merges nothing, but at most five times.
    for (int pass = 0; pass < 5 && merged; ++pass) {
        merged = false;
        // Runs from the end so that removing entry n does not shift the entries still to be
        // visited.
        for (int n = m_SimplifiedVertices.GetSize() - 1; n >= 0; --n) {
            const int count = m_SimplifiedVertices.GetSize();
            if (n >= count || count < 3)
                continue;
            CVertexByFrame* cur = m_SimplifiedVertices.GetAt(n);
            // The list is treated as a ring: with 5 entries, entry 0 has 4 and 1 as neighbours. At
            // least three entries are needed for the three pointers to be different vertices.
            CVertexByFrame* prev = m_SimplifiedVertices.GetAt(n == 0 ? count - 1 : n - 1);
            CVertexByFrame* next = m_SimplifiedVertices.GetAt(n == count - 1 ? 0 : n + 1);
            if (!cur->IsCurve() || !prev->IsCurve() || !next->IsCurve())
                continue;
            // A restart begins a new sub-path, and a merge across it would join or lose sub-paths.
            if (cur->IsRestart() || prev->IsRestart() || next->IsRestart())
                continue;
            const float dx = prev->GetX() - next->GetX();
            const float dy = prev->GetY() - next->GetY();
            if (dx * dx + dy * dy >= threshold)
                continue;
            OutlinePointF samples[2 * kMaxSegmentPoints];
            int emitted = 0;
            // The pen is passed by reference and moves on with each call, so the second curve
            // starts where the first one ended. The buffer has room for two segments.
            float penX = prev->GetX(), penY = prev->GetY();
            cur->EmitPointsF(penX, penY, flat, samples, emitted);
            next->EmitPointsF(penX, penY, flat, samples, emitted);
            std::vector<BezierPoint> run;
            // The start point is put in by hand, since the samples hold only what the two curves
            // emitted.
            run.push_back({prev->GetX(), prev->GetY()});
            for (int i = 0; i < emitted; ++i)
                run.push_back({samples[i].x, samples[i].y});
            CCubicBezier fitter;
            fitter.FitCurve(run.data(), static_cast<int>(run.size()), 0.5);
            const BezierPoint control = fitter.QuadraticControl();
            // `next` keeps its own end point and takes the fitted control point, so its single
            // curve now covers the way from `prev` that took two. Only then can `cur` be removed
            // and destroyed.
            next->SetControlX(static_cast<float>(control.x));
            next->SetControlY(static_cast<float>(control.y));
            m_SimplifiedVertices.RemoveAt(n);
            delete cur;
            merged = true;
        }
    }
}
