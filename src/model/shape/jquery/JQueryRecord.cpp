// The records of the jQuery Mobile widgets; their tags are the kind table's
// (model/shape/ObjectKinds.cpp).
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/ObjectKinds.h"

// Saves, loads and copies jQuery Mobile widgets: a definition holds the font, caption, flags and
// attributes, while a per-frame record holds the box and points to its definition. Tags and makers
// are looked up in the kind table by runtime class name, so a class without a row can be neither
// saved nor duplicated. Savers and loaders go through the fields in the same order and stop with 0
// at a failing step. Copying runs the base class first and adds the widget's fields after it.
// Duplicating a group makes its definition, then its members, then settles the names against the
// current movie.
CJQueryWidgetParameters* JQueryAttributesOf(CShapeParent& definition)
{
    if (auto* widget = dynamic_cast<CShapeJQuery*>(&definition))
        return &widget->m_Parameters;
    if (auto* group = dynamic_cast<CShapeGroupParentJQuery*>(&definition))
        return &group->m_Parameters;
    return nullptr;
}

const CJQueryWidgetParameters* JQueryAttributesOf(const CShapeParent& definition)
{
    // Without the cast the call would pick this same overload again and never end. The other one
    // only takes an address, and the return type makes the result const again.
    return JQueryAttributesOf(const_cast<CShapeParent&>(definition));
}

void SetJQueryAttribute(ShapeByFrame& record, const std::string& name, int index)
{
    // The choice goes into the definition, so it shows in each record that shares it. The shape
    // test has to stand before the dereference that follows it.
    if (record.IsSelected() && record.IsEditable() && record.GetShape() && JQueryAttributesOf(*record.GetShape()))
        record.GetShape()->SetNumberAttribute(name, index);
}

void CJQueryByFrame::ApplyJQueryTheme(int choice) { SetJQueryAttribute(*this, "data-theme", choice); }

namespace {

// A widget's or widget group's box onto a copy of the same kind.
template <class Record>
void CopyBox(const Record& from, ShapeByFrame& target)
{
    // Record is the static type of the source, so a target of a derived class passes too. For an
    // unrelated target the cast gives null and its box stays as it was.
    if (auto* record = dynamic_cast<Record*>(&target)) {
        // The label room is the kind's, set when the copy was made.
        record->m_Width = from.m_Width;
        record->m_Height = from.m_Height;
    }
}

// Only CSS effects go with a widget's record.
constexpr unsigned kCssOnly = 1u << 6;

// The class tag of a definition or record; null (after a problem report)
// when its class has no record or it is no longer valid.
const char* StartRecord(CRecordWriter& writer, const char* className, bool definition, int valid)
{
    const CObjectKind* kind = FindKindByClass(className, definition);
    const char* tag = !kind ? nullptr : definition ? kind->definitionTags[0] : kind->recordTags[0];
    // Valid means exactly 1; other values count as bad. A missing tag decides the message first:
    // class X gives "no record writer for X" without a tag and "bad X pointer" with one.
    if (!tag || valid != 1) {
        writer.ReportProblem(std::string(tag ? "bad " : "no record writer for ") + className + (tag ? " pointer" : ""));
        return nullptr;
    }
    // The tag goes out after both tests, so a refused object leaves no tag behind.
    writer.Tag(tag);
    return tag;
}

// A widget's motion path has no place in its record.
bool RefuseMotionPath(CRecordWriter& writer, const CShapeParent& shape)
{
    // True means refused, the reverse of the savers' 1 for success. Both definition savers ask
    // this first, before the tag is written.
    if (!shape.GetMotionPath())
        return false;
    writer.ReportProblem(std::string("no record writer for the motion path of ") + shape.GetRuntimeClass() + " " +
                         shape.Name());
    return true;
}

}  // namespace

// ---- Single widgets ----

CShapeJQuery::CShapeJQuery() = default;
CShapeJQuery::CShapeJQuery(const std::string& name) : CShapeSymbol(name) {}
CShapeJQuery::~CShapeJQuery() = default;

void CShapeJQuery::SetFont(CShapeFont* font) { m_Font = font; }

void CShapeJQuery::SetProperties(const std::string& name, const std::string& caption, CShapeFont* font, int size)
{
    m_Font = font;
    m_Text = caption;
    m_Z = size;
    std::string line;
    // Only the name is made one line; the caption keeps its breaks. "Buy\r\nnow" becomes "Buy
    // now", while a lone CR vanishes without a blank: "A\rB" becomes "AB".
    for (char c : name)
        if (c != '\r')
            line += c == '\n' ? ' ' : c;
    SetName(line);
}

int CShapeJQuery::Save(CRecordWriter& writer, int wholeDocument)
{
    // The order counts: the motion path is tested before anything is written, then comes the tag,
    // then the symbol block.
    if (RefuseMotionPath(writer, *this) || !StartRecord(writer, GetRuntimeClass(), true, m_Valid) ||
        !SaveSymbolBlock(writer, wholeDocument))
        return 0;
    int index = -1;
    if (m_Font) {
        const CZevMovie* movie = writer.CurrentMovie();
        // The index depends on the kind of save: a partial one asks for the font's place among the
        // selected fonts, a full one for its place among all.
        if (movie)
            index = wholeDocument ? movie->FindShapeFont(m_Font.Get()) : movie->FindSelectedShapeFont(m_Font.Get());
        // In the record -1 means "no font", so a font that was not found must fail here, or the
        // widget would load without one. A missing current movie ends here too, as the index is
        // still -1.
        if (index < 0) {
            writer.ReportProblem(std::string(GetRuntimeClass()) + ": finding index for m_pFont, Index < 0");
            return 0;
        }
    }
    writer.Int("$f$", index);
    writer.Int("$z$", m_Z);
    writer.Text("$tx$", m_Text);
    writer.Bool("$ti$", m_ToolbarItem);
    writer.Bool("$ci$", m_ContainerItem);
    writer.Bool("$li$", m_ListViewItem);
    writer.Bool("$ni$", m_NavbarItem);
    if (!m_Parameters.Save(writer) || !SaveEffects(writer, kCssOnly))
        return 0;
    // Actions come last, after the effects; a kind that writes none has succeeded by this point.
    return WritesActions() ? SaveActions(writer) : 1;
}

int CShapeJQuery::Load(CRecordReader& reader)
{
    if (!LoadSymbolBlock(reader))
        return 0;
    reader.SetClass("CShapeJQuery");
    int index = -1;
    if (!reader.Int(index, "$f$", "$font$"))
        return 0;
    // A negative index is the saver's "no font", and the font member is left as it is.
    if (index >= 0) {
        const CZevMovie* movie = reader.CurrentMovie();
        // The stored index counts from the reader's font base: with base 5, a stored 2 is font 7.
        // The sum is made in long long so that a huge index in the file cannot overflow before the
        // range test.
        const long long at = static_cast<long long>(index) + reader.State().m_ShapeFontBase;
        // A slot inside the range but without a font is refused as well.
        if (!movie || at >= movie->GetShapeFontCount() || !movie->GetShapeFont(static_cast<int>(at)))
            return reader.BadValue("$f$");
        SetFont(movie->GetShapeFont(static_cast<int>(at)));
    }
    // The fields are read in the order Save wrote them, and the first that fails ends the load.
    if (!reader.Int(m_Z, "$z$") || !reader.Text(m_Text, "$tx$") || !reader.Bool(m_ToolbarItem, "$ti$") ||
        !reader.Bool(m_ContainerItem, "$ci$") || !reader.Bool(m_ListViewItem, "$li$") ||
        !reader.Bool(m_NavbarItem, "$ni$"))
        return 0;
    // DefinitionFile is virtual, so the object must already be of the right kind: a button reads
    // its attributes with button.xml.
    return m_Parameters.Load(reader, DefinitionFile());
}

// ---- Group widgets ----

int CShapeGroupParentJQuery::Save(CRecordWriter& writer, int wholeDocument)
{
    // Unlike a single widget, a group writes CShapeParent's block and, of the four flags, the
    // toolbar one alone; it has no font, size or caption fields.
    if (RefuseMotionPath(writer, *this) || !StartRecord(writer, GetRuntimeClass(), true, m_Valid) ||
        !CShapeParent::Save(writer, wholeDocument))
        return 0;
    writer.Bool("$ti$", m_ToolbarItem);
    return m_Parameters.Save(writer) && SaveEffects(writer, kCssOnly) ? 1 : 0;
}

int CShapeGroupParentJQuery::Load(CRecordReader& reader)
{
    if (!CShapeParent::Load(reader))
        return 0;
    reader.SetClass("CShapeGroupParentJQuery");
    return reader.Bool(m_ToolbarItem, "$ti$") && m_Parameters.Load(reader, DefinitionFile()) ? 1 : 0;
}

// ---- Per-frame records ----

int CJQueryByFrame::Load(CRecordReader& reader)
{
    if (!CSymbolByFrame::Load(reader))
        return 0;
    reader.SetClass("CJQueryByFrame");
    return reader.Float(m_Width, "$w$") && reader.Float(m_Height, "$h$") ? 1 : 0;
}

int CJQueryByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    // One saver serves the widget record kinds: the runtime class picks the row, and the row gives
    // the tag and class name.
    const CObjectKind* kind = FindKindByClass(GetRuntimeClass(), false);
    if (!kind || !kind->recordTags[0]) {
        writer.ReportProblem(std::string("no record writer for ") + GetRuntimeClass());
        return 0;
    }
    if (!SaveTagged(writer, wholeDocument, kind->recordTags[0], kind->recordClass))
        return 0;
    writer.Real("$w$", m_Width);
    writer.Real("$h$", m_Height);
    // The two Real calls are not tested one by one; the writer's own state answers for them here.
    return writer.Ok() ? 1 : 0;
}

ShapeByFrame* CJQueryByFrame::CopyTo(ShapeByFrame& target) const
{
    // The base copy goes first, so that the deselection below has the last word on the target's
    // selection.
    CSymbolByFrame::CopyTo(target);
    CopyBox(*this, target);
    // A copy of a grouped widget is selected through its group.
    if (IsInWidgetGroup())
        target.m_Selected = 0;
    return &target;
}

ShapeByFrame* CJQueryByFrame::CloneForShape(CShapeParent* definition) const
{
    // The clone is pointed at the given definition afterwards. When cloning fails, the definition
    // has not been handed over and stays the caller's.
    ShapeByFrame* copy = Clone();
    if (copy)
        copy->SetShape(definition);
    return copy;
}

int CJQueryShapeGroup::Save(CRecordWriter& writer, int wholeDocument)
{
    if (!StartRecord(writer, GetRuntimeClass(), false, m_Valid))
        return 0;
    writer.Real("$w$", m_Width);
    writer.Real("$h$", m_Height);
    writer.Real("$x$", m_X);
    writer.Real("$y$", m_Y);
    return SaveGroupLines(writer, wholeDocument);
}

int CJQueryShapeGroup::Load(CRecordReader& reader)
{
    // Box and position are read here, in Save's order, and the references to the members follow.
    reader.SetClass("CJQueryShapeGroup");
    if (!reader.Float(m_Width, "$w$") || !reader.Float(m_Height, "$h$") ||
        !reader.Float(m_X, "$x$", "$xtranslate$", "$xtranslate$") ||
        !reader.Float(m_Y, "$y$", "$ytranslate$", "$ytranslate$"))
        return 0;
    return LoadReferences(reader, "CJQueryShapeGroup");
}

ShapeByFrame* CJQueryShapeGroup::CopyTo(ShapeByFrame& target) const
{
    // Nothing is deselected here, unlike in a single widget's copy; the box is all that is added
    // to the base.
    CShapeGroup::CopyTo(target);
    CopyBox(*this, target);
    return &target;
}

// ---- Copies ----

namespace {

// The movie names a new definition after what its key frames show, so the
// members duplicated together would all take one name: each later one goes
// on to the next free number of its kind.
void NameMembersApart(const ShapeByFrame& group, std::set<std::string>& taken)
{
    for (int i = 0; i < group.GetChildCount(); ++i) {
        const ShapeByFrame* child = group.GetChildAt(i);
        CShapeParent* definition = child ? child->GetShape() : nullptr;
        // A child without a definition is passed over together with its own children.
        if (!definition)
            continue;
        std::string name;
        definition->GetName(name);
        const CObjectKind* kind = child->GetObjectKind();
        if (taken.count(name) && kind) {
            const std::string prefix = kind->NamePrefix();
            // Counting goes on from the number in the name. With prefix "Item ", a taken "Item 3"
            // gives 3 and "Item 4" is tried first; a name without the prefix starts at 0, so "Item
            // 1" comes first.
            int n = name.compare(0, prefix.size(), prefix) == 0 ? std::atoi(name.c_str() + prefix.size()) : 0;
            do
                name = prefix + std::to_string(++n);
            while (taken.count(name));
            definition->SetName(name);
        }
        // The final name is entered, changed or not, before going deeper, so the whole tree shares
        // one set of names.
        taken.insert(name);
        NameMembersApart(*child, taken);
    }
}

std::set<std::string> ShownNames(const CZevMovie& movie)
{
    std::set<std::string> names;
    // Names of definitions that nothing refers to are left out and so may be used again.
    for (int i = 0; i < movie.m_ShapeParents.GetSize(); ++i)
        if (const CShapeParent* d = movie.m_ShapeParents.GetAt(i); d && movie.IsShapeReferenced(d))
            names.insert(d->Name());
    return names;
}

}  // namespace

CShapeGroup* CJQueryShapeGroup::DuplicateWithNewDefinition() const
{
    // The trial object is freed at once; it shows that this class can be made before a definition
    // is duplicated for it.
    if (!m_Shape || !std::unique_ptr<CShapeGroup>(MakeEmpty()))
        return nullptr;
    CShapeParent* definition = m_Shape->DuplicateWithName("");
    if (!definition)
        return nullptr;
    CShapeGroup* copy = CloneForShape(definition);
    if (!copy) {
        // No record took the new definition over, so it has to be freed here.
        delete definition;
        return nullptr;
    }
    // Each child gets a definition of its own, still a member of a group.
    for (int i = 0; i < m_Children.GetSize(); ++i)
        if (const ShapeByFrame* child = m_Children.GetAt(i))
            if (ShapeByFrame* duplicate = child->DuplicateWithNewDefinition())
                copy->AddChild(duplicate);
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    if (movie) {
        std::set<std::string> taken = ShownNames(*movie);
        // The members are named first, then the group's definition, which joins the movie with its
        // name settled.
        NameMembersApart(*copy, taken);
        if (const CObjectKind* kind = GetObjectKind())
            definition->SetName(movie->MakeUniqueKindName(*kind));
        definition->AssignTopLevel(*movie);
        movie->AddShapeParent(definition);
    }
    return copy;
}

void CShapeJQuery::CopyAttributesTo(CShapeParent& target) const
{
    CShapeSymbol::CopyAttributesTo(target);
    auto* widget = dynamic_cast<CShapeJQuery*>(&target);
    // A target that is not a jQuery widget keeps just what the base class copied.
    if (!widget)
        return;
    widget->m_Z = m_Z;
    widget->m_Text = m_Text;
    // Both widgets then use the same font, each holding its own use.
    widget->SetFont(m_Font);
    // Flags set here are set there; a flag clear here leaves the target's.
    widget->m_ToolbarItem |= m_ToolbarItem;
    widget->m_ContainerItem |= m_ContainerItem;
    widget->m_ListViewItem |= m_ListViewItem;
    widget->m_NavbarItem |= m_NavbarItem;
    // The target's file is passed, not the source's: attributes copied from a button to a text
    // widget go by text.xml.
    widget->m_Parameters.CopyParametersFrom(widget->DefinitionFile(), m_Parameters);
}

void CShapeGroupParentJQuery::CopyAttributesTo(CShapeParent& target) const
{
    CShapeGroupParent::CopyAttributesTo(target);
    auto* group = dynamic_cast<CShapeGroupParentJQuery*>(&target);
    if (!group)
        return;
    group->m_ToolbarItem |= m_ToolbarItem;
    group->m_Parameters.CopyParametersFrom(group->DefinitionFile(), m_Parameters);
}

namespace {

// A new definition of the same kind (the kind table's maker), with the
// attributes of `from`; null for a class the table does not know.
template <class Definition>
CShapeParent* DuplicateOfKind(const Definition& from)
{
    const CObjectKind* kind = FindKindByClass(from.GetRuntimeClass(), true);
    std::unique_ptr<CShapeParent> made = kind && kind->makeDefinition ? kind->makeDefinition() : nullptr;
    // One test covers a missing row, a missing maker and a definition of another class; in the
    // last case the unique_ptr frees it.
    if (!dynamic_cast<Definition*>(made.get()))
        return nullptr;
    from.CopyAttributesTo(*made);
    // Ownership passes to the caller.
    return made.release();
}

}  // namespace

// The template sees CShapeJQuery, but the row comes from the runtime class, so a check box yields
// a check box.
CShapeParent* CShapeJQuery::Duplicate() const { return DuplicateOfKind(*this); }

CShapeParent* CShapeJQuery::DuplicateWithName(const std::string& name) const
{
    CShapeParent* copy = Duplicate();
    if (copy)
        copy->SetName(name);
    return copy;
}

CShapeParent* CShapeGroupParentJQuery::Duplicate() const { return DuplicateOfKind(*this); }

CShapeParent* CShapeGroupParentJQuery::DuplicateWithName(const std::string& name) const
{
    // Null is passed on when the kind cannot be made. An empty name is set as it is, which
    // DuplicateWithNewDefinition relies on until it finds the final one.
    CShapeParent* copy = Duplicate();
    if (copy)
        copy->SetName(name);
    return copy;
}
