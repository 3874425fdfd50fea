/*
 * Keeps a group's list of child records in step with the definitions they show, and saves, loads,
 * copies and searches that tree. A child joining the list first has its definition linked to the
 * group's through m_GroupDefinition; nesting depths are then counted by following those links
 * upward, so the link has to be set before the count. Saving writes references as positions in the
 * movie's definition lists and lets the children write themselves. Loading restores only the
 * references and an empty list of the right size, which AddChildFromFile fills afterwards. Copies
 * add their children through AddChild, so links and depths are rebuilt for the new group.
 */
#include "model/shape/group/ShapeGroup.h"

#include <algorithm>
#include <memory>
#include <string>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/bones/SharedJoint.h"
#include "model/bones/Skeleton.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace {

// Nesting deeper than this is taken for a loop in the definitions.
constexpr int kMaxNesting = 10000;

// How many group definitions enclose `definition`.
int EnclosingGroups(const CShapeParent* definition)
{
    int depth = 0;
    // A definition linked to G1, itself linked to an unlinked G2, gives 2; no definition or no
    // link gives 0. Links that run in a circle end the walk at kMaxNesting instead of hanging.
    for (const CShapeParent* g = definition ? definition->m_GroupDefinition : nullptr; g && depth < kMaxNesting;
         g = g->m_GroupDefinition)
        ++depth;
    return depth;
}

// The list searched must match what is being written: a position in the selected definitions means
// nothing in the full list. -1 covers a missing movie, a missing definition and, as the callers
// rely on, one not found.
int DefinitionIndexIn(const CZevMovie* movie, const CShapeParent* definition, int wholeDocument)
{
    if (!movie || !definition)
        return -1;
    return wholeDocument ? movie->m_ShapeParents.Find(definition) : movie->m_SelectedShapeParents.Find(definition);
}

// The child's own depth, or its group's chain when it is a group.
void UpdateDepth(ShapeByFrame& child)
{
    // The cast, not the m_IsGroup flag, decides here, so widget groups that clear the flag still
    // have their members counted. Together with CountDefinitionChain this recurses through all
    // nested groups.
    if (auto* group = dynamic_cast<CShapeGroup*>(&child))
        group->CountDefinitionChain();
    else if (CShapeParent* d = child.GetShape())
        d->m_NestingDepth = EnclosingGroups(d);
}

}  // namespace

CShapeGroup::CShapeGroup(CShapeParent* definition)
{
    // Set in the base constructor, so a widget group's own constructor, running later, can put it
    // back to 0.
    m_IsGroup = 1;
    m_Shape = definition;
}

CShapeGroup::~CShapeGroup()
{
    delete m_pSkeleton;
    m_pSkeleton = nullptr;
    // Entries may be null, which delete accepts.
    for (int i = m_Children.GetSize(); i-- > 0;)
        delete m_Children.GetAt(i);
    m_Children.RemoveAll();
}

void CShapeGroup::SetSkeleton(CSkeleton* skeleton) { ReplaceSkeleton(m_pSkeleton, skeleton); }
int CShapeGroup::CreateSkeleton() { return CreateSkeletonIn(m_pSkeleton); }
int CShapeGroup::DeleteSkeleton() { return DeleteSkeletonIn(m_pSkeleton); }

// The link sits on the definition, not on the record, so it holds for each record showing that
// definition. A group without a definition clears it.
void CShapeGroup::LinkChild(ShapeByFrame& child) const
{
    if (CShapeParent* d = child.GetShape())
        d->m_GroupDefinition = m_Shape;
}

// One bad index leaves the list untouched. Only the entries trade places; links and depths do not
// depend on the order.
void CShapeGroup::SwapChildren(int a, int b)
{
    if (!m_Children.IsValidIndex(a) || !m_Children.IsValidIndex(b))
        return;
    ShapeByFrame* first = m_Children.GetAt(a);
    m_Children.SetAt(a, m_Children.GetAt(b));
    m_Children.SetAt(b, first);
}

void CShapeGroup::InsertChildAt(ShapeByFrame* child, int index)
{
    if (!child)
        return;
    LinkChild(*child);
    UpdateDepth(*child);
    // Only -1 means "first gap". Other values are clamped: in a list of 3, -5 inserts at 0 and 9
    // inserts at 3, the end.
    if (index == -1)
        m_Children.AddToFirstGap(child);
    else
        m_Children.InsertAt(std::min(std::max(index, 0), m_Children.GetSize()), child);
}

void CShapeGroup::AddChild(ShapeByFrame* child)
{
    if (!child)
        return;
    LinkChild(*child);
    UpdateDepth(*child);
    child->SetGroupParent(m_Shape);
    m_Children.AddToFirstGap(child);
}

void CShapeGroup::AddChildFromFile(ShapeByFrame* child)
{
    if (!child)
        return;
    LinkChild(*child);
    // Unlike AddChild, this sets the depth of the child's own definition only and does not descend
    // into a child group's members.
    if (CShapeParent* d = child->GetShape())
        d->m_NestingDepth = EnclosingGroups(d);
    child->SetGroupParent(m_Shape);
    m_Children.AddToFirstGap(child);
}

void CShapeGroup::RemoveChild(ShapeByFrame* child)
{
    const int index = child ? m_Children.Find(child) : -1;
    if (index < 0)
        return;
    child->SetGroupParent(nullptr);
    if (CShapeParent* d = child->GetShape())
        d->m_GroupDefinition = nullptr;
    m_Children.RemoveAt(index);
}

// Each depth is counted afresh from the links, never from a neighbour's stored depth, so the
// visiting order does not change the result.
CShapeParent* CShapeGroup::CountDefinitionChain()
{
    for (int i = 0; i < m_Children.GetSize(); ++i)
        if (ShapeByFrame* child = m_Children.GetAt(i))
            UpdateDepth(*child);
    if (m_Shape)
        m_Shape->m_NestingDepth = EnclosingGroups(m_Shape);
    return m_Shape;
}

int CShapeGroup::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad CShapeGroup pointer");
        return 0;
    }
    // The tag goes out before the references are looked up, so a 0 from SaveGroupLines can leave a
    // partly written record behind.
    writer.Tag("$sg$");
    return SaveGroupLines(writer, wholeDocument);
}

int CShapeGroup::SaveGroupLines(CRecordWriter& writer, int wholeDocument)
{
    const CZevMovie* movie = writer.CurrentMovie();
    const char* flag = wholeDocument ? "TRUE" : "FALSE";
    const int index = DefinitionIndexIn(movie, m_Shape, wholeDocument);
    if (index < 0) {
        writer.ReportProblem(std::string("CShapeGroup: bAllParent = ") + flag +
                             ", finding index for m_pshapeparent, Index < 0");
        return 0;
    }
    writer.Int("$p$", index);
    CWritingState& state = writer.State();
    int groupIndex = -1;
    if (m_GroupParent && !state.m_DetachFromGroup) {
        groupIndex = DefinitionIndexIn(movie, m_GroupParent, wholeDocument);
        if (groupIndex < 0) {
            writer.ReportProblem(std::string("CShapeGroup: bAllParent = ") + flag +
                                 ", finding index for groupparent, Index < 0");
            return 0;
        }
    }
    // -1 stands for "in no group", whether the record has no group parent or is being detached
    // from it.
    writer.Int("$gp$", groupIndex);
    // Only the record written first leaves its group; its children keep it.
    state.m_DetachFromGroup = 0;
    // Entries a read presized and no record filled are not written: the
    // count tells the records that follow.
    int written = 0;
    for (int i = 0; i < m_Children.GetSize(); ++i)
        written += m_Children.GetAt(i) != nullptr;
    writer.Int("$ngi$", written);
    if (m_pSkeleton && !m_pSkeleton->Save(writer, wholeDocument))
        return 0;
    for (int i = 0; i < m_Children.GetSize(); ++i)
        if (ShapeByFrame* child = m_Children.GetAt(i); child && !child->Save(writer, wholeDocument))
            return 0;
    // Results of the single Int calls are not looked at; a failed write shows up here.
    return writer.Ok() ? 1 : 0;
}

int CShapeGroup::Load(CRecordReader& reader)
{
    return LoadReferences(reader, "CShapeGroup");
}

int CShapeGroup::LoadReferences(CRecordReader& reader, const char* className)
{
    reader.SetClass(className);
    CZevMovie* movie = reader.CurrentMovie();
    const int base = reader.State().m_ShapeParentBase;
    auto definitionAt = [&](int value) -> CShapeParent* {
        // File positions count from the base: value 3 with base 40 means entry 43. The sum is made
        // in 64 bits because a huge value from a file could overflow an int before the range
        // check.
        const long long at = static_cast<long long>(value) + base;
        if (!movie || value < 0 || at >= movie->m_ShapeParents.GetSize())
            return nullptr;
        return movie->m_ShapeParents.GetAt(static_cast<int>(at));
    };
    int value = 0;
    if (!reader.Int(value, "$p$", "$parent$"))
        return 0;
    // A reference past the list names no definition: the group is dropped.
    if (CShapeParent* definition = value == -1 ? nullptr : definitionAt(value)) {
        // For -1 or a position past the list, m_Shape keeps what it had; only values below -1 fail
        // the load. "$gp$" is more lenient: there every negative value means no group parent.
        m_Shape = definition;
    } else if (value < -1) {
        return reader.BadValue("$p$");
    }
    if (!reader.Int(value, "$gp$"))
        return 0;
    // A group parent the movie does not hold is none: the group goes on top.
    m_GroupParent = value == -1 ? nullptr : definitionAt(value);
    // Older records carry no child count, so their list is not presized and simply grows as
    // children are added.
    if (reader.Version() >= 35) {
        int count = 0;
        if (!reader.Int(count, "$ngi$"))
            return 0;
        // Each entry waits for a record of its own: no more than the reader
        // may still add.
        if (count < 0 || !reader.State().TakeSlots(count))
            return reader.BadValue("$ngi$");
        if (count > 0)
            m_Children.SetSize(count);
    }
    return 1;
}

ShapeByFrame* CShapeGroup::Clone() const
{
    CShapeGroup* copy = MakeEmpty();
    if (!copy)
        return nullptr;
    CopyTo(*copy);
    // Gaps are not copied: children A, gap, B become A, B, so an index in the source may not fit
    // the copy. A child that cannot be cloned gives null, which AddChild ignores.
    for (int i = 0; i < m_Children.GetSize(); ++i)
        if (const ShapeByFrame* child = m_Children.GetAt(i))
            copy->AddChild(child->Clone());
    // The skeleton comes last because its clone is given both groups, and the copy's children have
    // to be in place by then.
    if (m_pSkeleton)
        copy->SetSkeleton(m_pSkeleton->CloneForGroup(*copy, *this));
    return copy;
}

CShapeGroup* CShapeGroup::CloneForShape(CShapeParent* definition) const
{
    CShapeGroup* copy = MakeEmpty();
    if (!copy)
        return nullptr;
    CopyTo(*copy);
    // Set after CopyTo, so the given definition wins over anything copied from this record.
    copy->SetShape(definition);
    return copy;
}

CShapeGroup* CShapeGroup::DuplicateWithNewDefinition() const
{
    // A trial object is made and thrown away to learn whether this kind can be copied at all (the
    // base widget group answers null). Asking first avoids duplicating a definition for nothing,
    // and CloneForShape below can then count on a result.
    if (!m_Shape || !std::unique_ptr<CShapeGroup>(MakeEmpty()))
        return nullptr;
    CShapeParent* definition = m_Shape->DuplicateWithName("");
    if (!definition)
        return nullptr;
    CShapeGroup* copy = CloneForShape(definition);
    for (int i = 0; i < m_Children.GetSize(); ++i) {
        const ShapeByFrame* child = m_Children.GetAt(i);
        if (!child)
            continue;
        if (ShapeByFrame* duplicate = child->DuplicateWithNewDefinition())
            copy->AddChild(duplicate);
    }
    CDocumentHost& host = GetDocumentHost();
    // Named only after the children are duplicated, so nested groups, which run this same method,
    // take their unique names and enter the movie first. Without a current movie the copy is still
    // returned, but its definition is added to none.
    definition->SetName(host.MakeUniqueShapeName(IsGroup() ? "G" : "S"));
    CZevMovie* movie = host.GetCurrentMovie();
    if (movie) {
        definition->AssignTopLevel(*movie);
        movie->AddShapeParent(definition);
    }
    if (m_pSkeleton)
        copy->SetSkeleton(m_pSkeleton->CloneWithNewDefinitions(*copy, *this));
    return copy;
}

// Depth first in list order, so where a definition is shown both here and further down, the nested
// record is answered; FindGroupByShape prefers the outermost.
ShapeByFrame* CShapeGroup::FindByShape(const CShapeParent* definition)
{
    for (int i = 0; i < m_Children.GetSize(); ++i)
        if (ShapeByFrame* child = m_Children.GetAt(i))
            if (ShapeByFrame* found = child->FindByShape(definition))
                return found;
    return m_Shape == definition ? this : nullptr;
}

ShapeByFrame* CShapeGroup::FindGroupByShape(const CShapeParent* definition)
{
    if (m_Shape == definition)
        return this;
    for (int i = 0; i < m_Children.GetSize(); ++i)
        if (ShapeByFrame* child = m_Children.GetAt(i))
            if (ShapeByFrame* found = child->FindGroupByShape(definition))
                return found;
    return nullptr;
}
