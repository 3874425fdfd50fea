/*
 * Keeps the owned list of vertex definitions behind a vector shape and reads and writes the
 * records of the kinds built on it. A save starts in the kind's own Save, which writes its tag and
 * fields and then hands over to ShapeWV::Save for the shared block. ShapeWV::Load reads the number
 * of vertex definitions and makes room for them, but not the definitions themselves. Copies go
 * through each kind's Duplicate, which creates the right class and passes it to CopyAttributesTo.
 */
#include "model/shape/vector/ShapeWV.h"

#include "format/zev/RecordReader.h"
#include "model/bitmap/ShapeBitmap.h"
#include "format/zev/RecordWriter.h"
#include "model/motionpath/MotionPath.h"
#include "model/movie/ZevMovie.h"

// The most entries a "$nvp$" or "$nv$" count may presize.
static constexpr int kMaxVertexCount = 1 << 20;

// An index out of range is pulled to the nearer end rather than refused: with 3 entries, -2
// inserts at the front and 9 becomes 3, which appends.
void ShapeWV::InsertVertexParentAt(CVertexParent* parent, int index)
{
    if (index < 0)
        index = 0;
    if (index > m_VertexParents.GetSize())
        index = m_VertexParents.GetSize();
    m_VertexParents.InsertAt(index, parent);
}

// When `existing` is null or not in the list nothing is inserted, and `parent` stays with the
// caller, who is not told.
void ShapeWV::InsertVertexParentBefore(CVertexParent* parent, CVertexParent* existing)
{
    const int index = IndexOfVertexParent(existing);
    if (index >= 0)
        m_VertexParents.InsertAt(index, parent);
}

void ShapeWV::DeleteVertexParentAt(int index)
{
    if (!m_VertexParents.IsValidIndex(index))
        return;
    CVertexParent* parent = m_VertexParents.GetAt(index);
    // Taken out of the list before it is destroyed, so the list never holds a pointer to a dead
    // vertex definition.
    m_VertexParents.RemoveAt(index);
    delete parent;
}

// Ownership of `replacement` passes to the list only if `old` is found; otherwise neither object
// is touched.
void ShapeWV::ReplaceVertexParent(CVertexParent* old, CVertexParent* replacement)
{
    const int index = IndexOfVertexParent(old);
    if (index < 0)
        return;
    m_VertexParents.SetAt(index, replacement);
    delete old;
}

void ShapeWV::DeleteAllVertexParents()
{
    for (int i = m_VertexParents.GetSize(); i-- > 0;)
        delete m_VertexParents.GetAt(i);
    m_VertexParents.RemoveAll();
}

// The count and the vertex records are written apart, with the effects and the motion path between
// them, so the list must not change in the course of a save. A step that fails ends the save and
// leaves what was already written.
int ShapeWV::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad ShapeWV pointer");
        return 0;
    }
    if (!CShapeParent::Save(writer, wholeDocument))
        return 0;
    SaveVertexParentCount(writer);
    if (!SaveEffects(writer))
        return 0;
    if (m_MotionPath && !m_MotionPath->Save(writer))
        return 0;
    return SaveVertexParents(writer);
}

void ShapeWV::SaveVertexParentCount(CRecordWriter& writer)
{
    // Entries a short file left empty are no points of the shape.
    m_VertexParents.RemoveEmptyEntries();
    writer.Int("$nvp$", m_VertexParents.GetSize());
}

int ShapeWV::SaveVertexParents(CRecordWriter& writer) const
{
    for (int i = 0; i < m_VertexParents.GetSize(); ++i) {
        const CVertexParent* parent = m_VertexParents.GetAt(i);
        if (!parent) {
            // An entry the reader left empty cannot be written back in place.
            writer.ReportProblem("bad CVertexParent pointer");
            return 0;
        }
        if (!parent->Save(writer))
            return 0;
    }
    // The count is written without a check of its own, so the writer's state is asked once more
    // here.
    return writer.Ok() ? 1 : 0;
}

// The list only grows: a count of 5 leaves a list of 8 entries as it is, and a negative count
// changes nothing. The upper limit is tested before SetSize so that a damaged count cannot ask for
// a huge array. Before version 35 no count is read.
int ShapeWV::Load(CRecordReader& reader)
{
    if (!CShapeParent::Load(reader))
        return 0;
    reader.SetClass("ShapeWV");
    if (reader.Version() >= 35) {
        int count = 0;
        if (!reader.Int(count, "$nvp$"))
            return 0;
        if (count > kMaxVertexCount)
            return reader.BadValue("$nvp$");
        if (count > m_VertexParents.GetSize())
            m_VertexParents.SetSize(count);
    }
    return 1;
}

// The validity test comes before the tag, so a bad shape leaves no tag without a block behind it.
int ShapeWV::SaveTagged(CRecordWriter& writer, int wholeDocument, const char* tag, const char* badPointer)
{
    if (m_Valid != 1) {
        writer.ReportProblem(badPointer);
        return 0;
    }
    writer.Tag(tag);
    // The qualified name turns off virtual dispatch; a plain Save call would come back to the
    // kind's own override and recurse without end.
    return ShapeWV::Save(writer, wholeDocument);
}

// ---- N-sided shapes ----

NSidedShape::NSidedShape(const std::string& name, int closed) : ShapeWV(name)
{
    m_Closed = closed;
}

NSidedShape::NSidedShape() = default;
NSidedShape::~NSidedShape() = default;

void NSidedShape::SetFillBitmap(CShapeBitmap* bitmap)
{
    m_pShapeBitmap = bitmap;
}

// Writes the bitmap as its position in one of the movie's lists: the full list for a whole
// document, the list of selected bitmaps otherwise. The same bitmap can thus get a different index
// in each case. `kind` serves only the problem messages.
int NSidedShape::SaveRecord(CRecordWriter& writer, int wholeDocument, const char* tag, const char* kind)
{
    if (m_Valid != 1) {
        writer.ReportProblem(std::string("bad ") + kind + " pointer");
        return 0;
    }
    writer.Tag(tag);
    int index = -1;
    if (m_pShapeBitmap) {
        const CZevMovie* movie = writer.CurrentMovie();
        if (movie)
            index = (wholeDocument ? movie->m_ShapeBitmaps : movie->m_SelectedShapeBitmaps)
                        .FindRaw(reinterpret_cast<const CObject*>(m_pShapeBitmap.Get()));
        // An index of -1 is the normal value for a shape with no bitmap. Here a bitmap is set but
        // was not found, or there is no current movie, so the save fails instead of quietly
        // dropping the fill.
        if (index < 0) {
            writer.Int("$bm$", -1);
            writer.ReportProblem(std::string(kind) + (wholeDocument ? ": bAllParent = TRUE" : ": bAllParent = FALSE") +
                                 ", finding index for m_pShapeBitmap, Index < 0");
            return 0;
        }
    }
    writer.Int("$bm$", index);
    writer.Int("$pu$", m_bMorphHint);
    writer.Int("$nu$", m_bNotRotation);
    return ShapeWV::Save(writer, wholeDocument);
}

int NSidedShape::Save(CRecordWriter& writer, int wholeDocument)
{
    return SaveRecord(writer, wholeDocument, "$np$", "NSidedShape");
}

int NSidedShape::Load(CRecordReader& reader)
{
    reader.SetClass("NSidedShape");
    const int version = reader.Version();
    if (version > 6) {
        int index = 0;
        if (!reader.Int(index, "$bm$"))
            return 0;
        if (index != -1) {
            const CZevMovie* movie = reader.CurrentMovie();
            // The stored index counts from the base held in the reader's state: index 2 with a
            // base of 10 means entry 12. The sum is made in 64 bits so that a large stored index
            // cannot overflow before the range test.
            const long long at = static_cast<long long>(index) + reader.State().m_ShapeBitmapBase;
            // A negative index other than -1, one past the end and one that points to an empty
            // entry are all refused, so GetAt below is reached only with a filled entry.
            if (!movie || index < 0 || at >= movie->GetShapeBitmapCount() || !movie->m_ShapeBitmaps.RawAt(static_cast<int>(at)))
                return reader.BadValue("$bm$");
            SetFillBitmap(movie->m_ShapeBitmaps.GetAt(static_cast<int>(at)));
        }
    }
    // The fields must be read in the order SaveRecord writes them. Files up to version 54 lack
    // both hints, and the members then keep the values they had.
    if (version > 54 && (!reader.Bool(m_bMorphHint, "$pu$") || !reader.Bool(m_bNotRotation, "$nu$")))
        return 0;
    return ShapeWV::Load(reader);
}

int NSidedShape::ReplaceFillBitmap(CShapeBitmap* old, CShapeBitmap* replacement)
{
    if (m_pShapeBitmap != old)
        return 0;
    SetFillBitmap(replacement);
    return 1;
}

// The target may be another kind of shape. The bitmap goes through a virtual setter that each kind
// answers in its own way, while the two hints exist only on NSidedShape and the kinds derived from
// it.
void NSidedShape::CopyAttributesTo(CShapeParent& target) const
{
    ShapeWV::CopyAttributesTo(target);
    target.SetFillBitmap(m_pShapeBitmap);
    if (auto* nsided = dynamic_cast<NSidedShape*>(&target)) {
        nsided->SetMorphHint(m_bMorphHint);
        nsided->SetNotRotationHint(m_bNotRotation);
    }
}

CShapeParent* NSidedShape::Duplicate() const
{
    auto* copy = new NSidedShape;
    CopyAttributesTo(*copy);
    return copy;
}

CShapeParent* NSidedShape::DuplicateWithName(const std::string& name) const
{
    // Duplicate is virtual, so the copy has the class of the object itself.
    CShapeParent* copy = Duplicate();
    copy->SetName(name);
    return copy;
}

// The record has the same layout as that of NSidedShape; only the tag and the name in messages
// differ.
int CNonTextGlyphParent::Save(CRecordWriter& writer, int wholeDocument)
{
    return SaveRecord(writer, wholeDocument, "$ntgp$", "CNonTextGlyphParent");
}

int CNonTextGlyphParent::Load(CRecordReader& reader)
{
    if (!NSidedShape::Load(reader))
        return 0;
    // Set after the base has loaded, because the base loaders set class names of their own and
    // would leave "ShapeWV" in place.
    reader.SetClass("CNonTextGlyphParent");
    return 1;
}

// Needed although the body looks like the base's: the inherited Duplicate would create a plain
// NSidedShape, which saves under another tag.
CShapeParent* CNonTextGlyphParent::Duplicate() const
{
    auto* copy = new CNonTextGlyphParent;
    CopyAttributesTo(*copy);
    return copy;
}

CShapeParent* CNonTextGlyphParent::DuplicateWithName(const std::string& name) const
{
    CShapeParent* copy = Duplicate();
    copy->SetName(name);
    return copy;
}

// ---- Hole shapes and glyph outlines ----

CShapeWHole::CShapeWHole(const std::string& name) : ShapeWV(name)
{
    // Only the constructor that takes a name closes the outline; the default one, which Duplicate
    // uses, leaves the flag to CopyAttributesTo or a load.
    m_Closed = 1;
}

int CShapeWHole::Save(CRecordWriter& writer, int wholeDocument)
{
    return SaveTagged(writer, wholeDocument, "$hp$", "bad CShapeWhole pointer");
}

CShapeParent* CShapeWHole::Duplicate() const
{
    auto* copy = new CShapeWHole;
    CopyAttributesTo(*copy);
    return copy;
}

CShapeParent* CShapeWHole::DuplicateWithName(const std::string& name) const
{
    CShapeParent* copy = Duplicate();
    copy->SetName(name);
    return copy;
}

CGlyphParent::CGlyphParent(const std::string& name) : ShapeWV(name)
{
    m_Closed = 1;
}

int CGlyphParent::Save(CRecordWriter& writer, int wholeDocument)
{
    return SaveTagged(writer, wholeDocument, "$glp$", "bad CGlyphParent pointer");
}

int CGlyphParent::Load(CRecordReader& reader)
{
    if (!ShapeWV::Load(reader))
        return 0;
    // Named again for the same reason as in CNonTextGlyphParent::Load.
    reader.SetClass("CGlyphParent");
    return 1;
}

CShapeParent* CGlyphParent::Duplicate() const
{
    auto* copy = new CGlyphParent;
    CopyAttributesTo(*copy);
    return copy;
}

CShapeParent* CGlyphParent::DuplicateWithName(const std::string& name) const
{
    CShapeParent* copy = Duplicate();
    copy->SetName(name);
    return copy;
}

// Only the tag and the message differ from CGlyphParent. Load is not overridden, so a reader is
// left with the class name "CGlyphParent" for this kind too.
int CLibFontGlyphParent::Save(CRecordWriter& writer, int wholeDocument)
{
    return SaveTagged(writer, wholeDocument, "$fglp$", "bad CLibFontGlyphParent pointer");
}

CShapeParent* CLibFontGlyphParent::Duplicate() const
{
    auto* copy = new CLibFontGlyphParent;
    CopyAttributesTo(*copy);
    return copy;
}

CShapeParent* CLibFontGlyphParent::DuplicateWithName(const std::string& name) const
{
    CShapeParent* copy = Duplicate();
    copy->SetName(name);
    return copy;
}
