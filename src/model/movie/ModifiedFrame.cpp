/*
 * Holds a movie frame's state so that an edit can be undone: clones of the records on the frame,
 * the joints tying bones together, the sounds, and the values of the definitions those records
 * draw. Records are cloned but definitions are shared by pointer, so TakeFillImages copies a
 * definition's own values aside. RestoreFillImage and RestoreValues later compare those copies
 * with the live definition and write back what differs. Effects, actions and held items are
 * compared by the text they would save as, and what goes back into a definition is a fresh clone,
 * so one kept state can be restored repeatedly.
 */
#include "model/movie/ModifiedFrame.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>

#include "common/TextUtils.h"
#include "format/zev/RecordWriter.h"
#include "model/ModelStrings.h"
#include "model/DocumentHost.h"
#include "model/action/Action.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/Effect.h"
#include "model/effect/HeldEffect.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/movie/MergeableFont.h"
#include "model/movie/ZevMovie.h"
#include "model/bones/SharedJoint.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/text/ShapeText.h"
#include "model/sound/SwfSound.h"
#include "model/vertex/VertexByFrame.h"

// Counts up from a function-local static, so the first serial handed out is 1, the next 2, and 0
// stays free to mean no serial.
std::uint64_t CModifiedFrame::NextSerial()
{
    static std::uint64_t last = 0;
    return ++last;
}

common::CompactString CModifiedFrame::InitialLabel()
{
    // One label is kept per thread and replaced only when the resource text differs from it. The
    // text is looked up on each call, so a changed string table shows up at the next one.
    thread_local common::CompactString shared;
    std::string text = ModelString(IDS_INITIAL_EMPTY_MOD);
    if (shared.str() != text)
        shared = std::move(text);
    return shared;
}

// The references taken by Add travel with the list, so none is added or released here. The source
// list is cleared because its destructor would otherwise release sounds that now belong to this
// slot.
CModifiedFrame::SoundSlot::SoundSlot(SoundSlot&& other) noexcept
    : sounds(std::move(other.sounds)), showControls(std::move(other.showControls)), loops(other.loops),
      stream(other.stream)
{
    other.sounds.clear();
}

CModifiedFrame::SoundSlot& CModifiedFrame::SoundSlot::operator=(SoundSlot&& other) noexcept
{
    // On self-assignment GiveBack would release the sounds and empty the list before it could be
    // moved, so that case is skipped.
    if (this != &other) {
        // The references this slot holds must be released before the list is overwritten;
        // afterwards nothing would remember them.
        GiveBack();
        sounds = std::move(other.sounds);
        other.sounds.clear();
        showControls = std::move(other.showControls);
        loops = other.loops;
        stream = other.stream;
    }
    return *this;
}

CModifiedFrame::SoundSlot::~SoundSlot() { GiveBack(); }

// Takes one reference per entry, which GiveBack releases. A null sound is stored as well, with 0
// as its controls value, so that sounds and showControls keep the same length and index.
void CModifiedFrame::SoundSlot::Add(CSwfSound* sound)
{
    if (sound)
        sound->AddRef();
    sounds.push_back(sound);
    showControls.push_back(sound ? sound->m_bShowControls : 0);
}

// Sounds are compared by pointer and in order: two different sound objects with equal contents
// make the slots differ, and so do the same two sounds swapped.
bool CModifiedFrame::SoundSlot::operator==(const SoundSlot& other) const
{
    return sounds == other.sounds && showControls == other.showControls && loops == other.loops &&
           stream == other.stream;
}

// Releases one reference per non-null entry, matching Add. Clearing the list afterwards makes a
// second call, such as the destructor's after an assignment, release nothing twice.
void CModifiedFrame::SoundSlot::GiveBack()
{
    for (CSwfSound* sound : sounds)
        if (sound)
            sound->Release();
    sounds.clear();
}

// Slot 0 is the over sound and slot 1 the down sound; PutButtonSounds relies on the same order. A
// button without a sound leaves its slot's list empty, but the loop count is still read so that it
// can be put back too.
std::array<CModifiedFrame::SoundSlot, 2> CModifiedFrame::TakeButtonSounds(const CShapeParent& button)
{
    std::array<SoundSlot, 2> slots;
    if (CSwfSound* sound = button.GetOverSound())
        slots[0].Add(sound);
    slots[0].loops = button.GetOverSoundLoops();
    if (CSwfSound* sound = button.GetDownSound())
        slots[1].Add(sound);
    slots[1].loops = button.GetDownSoundLoops();
    return slots;
}

void CModifiedFrame::PutButtonSounds(CShapeParent& button, const std::array<SoundSlot, 2>& slots)
{
    // An empty slot puts null back, which removes a sound that was given to the button after the
    // slots were taken. The slots keep their own references, so they can be put back again.
    button.SetOverSound(slots[0].sounds.empty() ? nullptr : slots[0].sounds[0]);
    button.SetOverSoundLoops(slots[0].loops);
    button.SetDownSound(slots[1].sounds.empty() ? nullptr : slots[1].sounds[0]);
    button.SetDownSoundLoops(slots[1].loops);
}

// The pointers lead into this object's own members, so they are good only while this state lives.
// Empty slots are listed too.
std::vector<const CModifiedFrame::SoundSlot*> CModifiedFrame::HeldSoundSlots() const
{
    return {&m_SoundBefore, &m_SoundAfter, &m_ButtonSoundsBefore[0], &m_ButtonSoundsBefore[1],
            &m_ButtonSoundsAfter[0], &m_ButtonSoundsAfter[1]};
}

// A state that owns its records deletes them. One that only borrows them must empty the list
// without deleting, as the records still belong to someone else.
CModifiedFrame::~CModifiedFrame()
{
    if (m_OwnsShapes)
        m_Shapes.DeleteAll();
    else
        m_Shapes.RemoveAll();
}

// Null entries are copied as null so that a record keeps its index in the target. The target
// should come with an empty list, as entries already there are overwritten and not deleted here.
void CModifiedFrame::CopyShapesInto(CModifiedFrame& target) const
{
    target.m_Shapes.SetSize(m_Shapes.GetSize());
    for (int i = 0; i < m_Shapes.GetSize(); ++i) {
        ShapeByFrame* record = m_Shapes.GetAt(i);
        target.m_Shapes.SetAt(i, record ? record->Clone() : nullptr);
    }
}

namespace {

// Asks through FindByShape and not by comparing the record's own definition, so the record itself
// decides what counts as showing it. Null entries are skipped.
bool Shows(const CModifiedFrame& state, const CShapeParent* definition)
{
    for (int i = 0; i < state.m_Shapes.GetSize(); ++i) {
        ShapeByFrame* record = state.m_Shapes.GetAt(i);
        if (record && record->FindByShape(definition))
            return true;
    }
    return false;
}

}  // namespace

// Adds clones of the selected, editable records whose definition the target does not show yet. The
// test runs against the target as it grows, so clones added earlier in the same run count too.
void CModifiedFrame::MergeSelectedInto(CModifiedFrame& target) const
{
    for (int i = 0; i < m_Shapes.GetSize(); ++i) {
        ShapeByFrame* record = m_Shapes.GetAt(i);
        if (!record || !record->IsSelected() || !record->IsEditable() || Shows(target, record->GetShape()))
            continue;
        ShapeByFrame* clone = record->Clone();
        if (!clone)
            continue;
        int level = record->GetLevel();
        int at = -1;
        // Looks for the first record on a strictly higher level, so a clone lands behind those of
        // its own level. With target levels 1, 3, 3, 5 a clone of level 3 goes in at index 3,
        // before the 5. A clone of level 7 finds nothing higher, at stays -1, and it is appended.
        for (int j = 0; j < target.m_Shapes.GetSize(); ++j) {
            ShapeByFrame* other = target.m_Shapes.GetAt(j);
            if (other && other->GetLevel() > level) {
                at = j;
                break;
            }
        }
        if (at < 0)
            target.m_Shapes.Add(clone);
        else
            target.m_Shapes.InsertAt(at, clone);
    }
}

// The joints belong to this state whether or not it owns its records, so they are deleted
// unconditionally. The base destructor then deals with the records.
CModifiedBonesFrame::~CModifiedBonesFrame()
{
    m_Joints.DeleteAll();
}

// Takes over the joint: it is deleted by RemoveJointAt or with this state.
void CModifiedBonesFrame::AddJoint(CSharedJoint* joint)
{
    m_Joints.Add(joint);
}

CSharedJoint* CModifiedBonesFrame::GetJointAt(int index) const
{
    return m_Joints.GetAt(index);
}

// Takes the joint out of the list before deleting it, so the list never holds a pointer to a
// deleted joint. Later joints move down by one, so a caller that removes while looping should run
// from the end.
void CModifiedBonesFrame::RemoveJointAt(int index)
{
    CSharedJoint* joint = m_Joints.GetAt(index);
    m_Joints.RemoveAt(index);
    delete joint;
}

namespace {

// The copy's point of the same vertex definition (copies share them); the
// record's own answer first.
CVertexByFrame* PointOfSameParent(const ShapeByFrame& record, const CVertexByFrame* vertex)
{
    if (CVertexByFrame* own = record.GetPointOfSameParent(vertex))
        return own;
    // Without a vertex, or with one that has no definition, parent is null, the loop does not
    // start and the answer is null. Otherwise the first vertex with the same definition pointer
    // wins.
    const CVertexParent* parent = vertex ? vertex->GetParent() : nullptr;
    for (int k = 0; parent && k < record.GetVertexCount(); ++k)
        if (CVertexByFrame* v = record.GetVertexAt(k); v && v->GetParent() == parent)
            return v;
    return nullptr;
}

}  // namespace

// Moves the joint points that sit on oldRecord over to newRecord, choosing the vertex there with
// the same vertex definition. Records are compared by pointer, so points on other bones stay as
// they are. With a null newRecord both the bone and the vertex of a matching point become null, so
// the point does not go on naming the old record.
void CModifiedBonesFrame::RebindJoints(ShapeByFrame* oldRecord, ShapeByFrame* newRecord)
{
    for (int j = 0; j < m_Joints.GetSize(); ++j) {
        CSharedJoint* joint = m_Joints.GetAt(j);
        if (!joint)
            continue;
        for (int p = 0; p < joint->GetPointCount(); ++p) {
            CBonesPoint* point = joint->GetPointAt(p);
            if (!point || point->m_Bone != oldRecord)
                continue;
            point->m_Vertex = newRecord ? PointOfSameParent(*newRecord, point->m_Vertex) : nullptr;
            point->m_Bone = newRecord;
        }
    }
}

// The joints must be in the target before the records are cloned, because RebindJoints walks the
// target's joints. A freshly cloned joint still names the source records; as each record is
// cloned, the points naming it switch to the clone. For a joint between records A and B, the pass
// over A moves one point to A's clone and the pass over B moves the other.
void CModifiedBonesFrame::CopyShapesInto(CModifiedFrame& target) const
{
    for (int j = 0; j < m_Joints.GetSize(); ++j)
        if (CSharedJoint* joint = m_Joints.GetAt(j))
            target.AddJoint(joint->Clone());
    target.m_Shapes.SetSize(m_Shapes.GetSize());
    for (int i = 0; i < m_Shapes.GetSize(); ++i) {
        ShapeByFrame* record = m_Shapes.GetAt(i);
        ShapeByFrame* clone = record ? record->Clone() : nullptr;
        target.m_Shapes.SetAt(i, clone);
        // This runs even when Clone gave null: the points on that record are then detached and do
        // not keep pointing into the source state.
        if (record)
            target.RebindJoints(record, clone);
    }
}

namespace {

// The definitions a record shows: its own, its symbol's drawing and those of
// a group's children.
template <typename Visit> void EachDefinition(const ShapeByFrame& record, Visit&& visit)
{
    if (CShapeParent* definition = record.GetShape())
        visit(definition);
    // The drawing is skipped when it is the record itself, whose definition was visited just
    // above. Only the drawing's own definition is visited, while group children are followed to
    // any depth. A definition used by several records is visited several times, so the visitor has
    // to cope with repeats.
    if (const ShapeByFrame* drawing = record.GetSymbolDrawing(); drawing && drawing != &record)
        if (CShapeParent* drawn = drawing->GetShape())
            visit(drawn);
    for (int i = 0; i < record.GetChildCount(); ++i)
        if (const ShapeByFrame* child = record.GetChildAt(i))
            EachDefinition(*child, visit);
}

}  // namespace

// Fills m_FillImages and m_KeptValues with one entry per distinct definition, at matching indexes.
// Both lists are emptied first, so a second call replaces the earlier copies with the values of
// now.
void CModifiedFrame::TakeFillImages()
{
    m_FillImages.clear();
    m_KeptValues.clear();
    for (int i = 0; i < m_Shapes.GetSize(); ++i)
        if (const ShapeByFrame* record = m_Shapes.GetAt(i))
            EachDefinition(*record, [this](CShapeParent* definition) {
                // Two records of one definition, or a symbol used twice in a group, lead here
                // again. The first copy is enough, and a second entry would only make the restore
                // do the same work twice.
                for (const FillImage& kept : m_FillImages)
                    if (kept.definition == definition)
                        return;
                // The initialiser is positional: the six empty braces stand for the lists and
                // texts filled in below. A field added to FillImage has to be given its place here
                // too.
                FillImage image{definition, definition->GetFillBitmap(), definition->HasShadow(),
                                definition->GetShadowOffsetX(), definition->GetShadowOffsetY(),
                                definition->GetShadowTransparency(), definition->GetShadowColor(), {}, {}, {}, {}, {}, {}};
                for (int k = 0; k < definition->GetTransitionCount(); ++k)
                    if (const CEffect* e = definition->GetTransitionAt(k))
                        image.transitions.emplace_back(e->Clone());
                for (int k = 0; k < definition->GetSpinRotateEffectCount(); ++k)
                    if (const CEffect* e = definition->GetSpinRotateEffectAt(k))
                        image.spins.emplace_back(e->Clone());
                for (int k = 0; k < definition->GetMotionScriptEffectCount(); ++k)
                    if (const CEffect* e = definition->GetMotionScriptEffectAt(k))
                        if (CEffect* copy = e->Clone())
                            image.motionScripts.emplace_back(copy);
                // The text as saved is kept beside the copies because the restore compares these
                // effects by their text; SameEffect looks only at the values that built-in effects
                // have.
                image.motionText = MotionScriptsText(*definition);
                for (int list = 0; list < kHeldLists; ++list) {
                    // One entry is added per list even when the definition has no such effects, so
                    // that the list number can index both held and heldTexts. A definition with
                    // effects in list 3 alone still gets empty entries 0, 1 and 2.
                    auto& copies = image.held.emplace_back();
                    for (int k = 0; k < HeldCount(*definition, list); ++k)
                        if (const CEffect* e = HeldAt(*definition, list, k))
                            if (CEffect* copy = e->Clone())
                                copies.emplace_back(copy);
                    image.heldTexts.push_back(HeldText(*definition, list));
                }
                m_FillImages.push_back(std::move(image));
                KeptValues values;
                values.definition = definition;
                KeepValues(*definition, values);
                m_KeptValues.push_back(std::move(values));
            });
}

namespace {

using TaggedValues = std::vector<std::pair<const char*, std::string>>;

// Without a record the result is empty, which looks the same as a record without fields; the
// caller therefore keeps a separate flag for whether a record existed. Tags are kept as bare
// pointers, so the layouts must outlive the kept lines.
template <typename Read> TaggedValues ReadLines(const CHeldRecord* record, Read&& read)
{
    TaggedValues out;
    if (record)
        for (const HeldFieldLayout& field : record->Layout().fields)
            if (std::string_view(field.tag) != "$cv$")  // the form, written from the component at a save
                out.emplace_back(field.tag, read(field.tag));
    return out;
}

// Puts the kept lines back; a record made since the lines were kept goes back
// to the defaults it stood for. True when a value changed.
template <typename Read, typename Write>
bool WriteLines(const TaggedValues& kept, bool hadRecord, const CHeldRecord* now, Read&& read, Write&& write)
{
    // There are three cases. If a record existed then, its kept lines go back. If none existed but
    // there is one now, its fields go to their absent values. If there was none then and is none
    // now, nothing happens. A value is written only when it reads differently, so restoring twice
    // reports a change the first time only, provided a written value reads back unchanged.
    bool changed = false;
    auto put = [&](const char* tag, const std::string& value) {
        if (read(tag) != value) {
            write(tag, value);
            changed = true;
        }
    };
    if (hadRecord)
        for (const auto& [tag, value] : kept)
            put(tag, value);
    else if (now)
        for (const HeldFieldLayout& field : now->Layout().fields)
            if (std::string_view(field.tag) != "$cv$")
                put(field.tag, field.absentValue);
    return changed;
}

// Two missing trees are equal, and one missing tree differs from any other. Child counts are
// compared before the children, so the loop's index is good for both items. Order matters: the
// same children in another order make the trees differ.
bool SameTree(const CTreeComponentTreeItem* a, const CTreeComponentTreeItem* b)
{
    if (!a || !b)
        return a == b;
    if (a->GetLabel() != b->GetLabel() || a->GetId() != b->GetId() || a->GetChildCount() != b->GetChildCount())
        return false;
    for (int i = 0; i < a->GetChildCount(); ++i)
        if (!SameTree(a->GetChildAt(i), b->GetChildAt(i)))
            return false;
    return true;
}

}  // namespace

namespace {

// The text field's switches and type that its property rows set, in one order.
template <class Field> auto FieldOptionMembers(Field& f)
{
    // KeepValues stores these by position and RestoreOwnValues reads them back by position, so
    // both must go through this one list. It yields const pointers for a const field and writable
    // ones otherwise. The array is deduced from its elements, so a member of another type would
    // not compile here.
    return std::array{&f.m_ReadOnly, &f.m_Selectable, &f.m_Border,   &f.m_WordWrap,    &f.m_MultiLine, &f.m_Password,
                      &f.m_ScrollBar, &f.m_Html,     &f.m_FontSize, &f.m_FieldWeight, &f.m_FieldItalic, &f.m_FieldCharSet};
}

// Works like FieldOptionMembers, for the strings: the position in this array is the position in
// fieldTexts.
template <class Field> auto FieldTextMembers(Field& f) { return std::array{&f.m_Text, &f.m_FontName, &f.m_FontAlias}; }

// Reads the values that a definition of any kind has. The cached flag is set only for a symbol;
// for other kinds it keeps its default, and RestoreSharedValues does not look at it.
void KeepSharedValues(const CShapeParent& d, CModifiedFrame::KeptValues& out)
{
    out.isMask = d.m_IsMask, out.maskDepth = d.m_MaskDepth, out.morph = d.m_NmFlag;
    out.hitArea = d.GetHitAreaValue(), out.alignment = d.GetTextAlignment(), out.lineSpacing = d.GetLineSpacing();
    out.centreX = d.m_Rx, out.centreY = d.m_Ry, out.closed = d.m_Closed;
    if (const auto* symbol = dynamic_cast<const CShapeSymbol*>(&d))
        out.cached = symbol->m_bBcFlag;
}

bool RestoreSharedValues(CShapeParent& d, const CModifiedFrame::KeptValues& kept)
{
    auto* symbol = dynamic_cast<CShapeSymbol*>(&d);
    // The comparison must come before the writes, which would make both sides equal. When a single
    // value differs the whole set is written, which leaves the others as they were.
    const bool changed = d.m_IsMask != kept.isMask || d.m_MaskDepth != kept.maskDepth || d.m_NmFlag != kept.morph ||
                         d.GetHitAreaValue() != kept.hitArea || d.GetTextAlignment() != kept.alignment ||
                         d.GetLineSpacing() != kept.lineSpacing || (symbol && symbol->m_bBcFlag != kept.cached) ||
                         d.m_Rx != kept.centreX || d.m_Ry != kept.centreY || d.m_Closed != kept.closed;
    if (!changed)
        return false;
    d.SetIsMask(kept.isMask);
    d.SetMaskDepth(kept.maskDepth);
    d.m_NmFlag = kept.morph;
    d.SetHitAreaValue(kept.hitArea);
    d.SetTextAlignment(kept.alignment);
    d.SetLineSpacing(kept.lineSpacing);
    d.m_Rx = kept.centreX, d.m_Ry = kept.centreY, d.m_Closed = kept.closed;
    if (symbol)
        symbol->m_bBcFlag = kept.cached;
    return true;
}

}  // namespace

// Goes through the general overload below, so that actions from a definition and from any other
// source are copied by the same rules.
std::vector<std::shared_ptr<const CAction>> CModifiedFrame::CopyActions(const CShapeParent& definition)
{
    return CopyActions(definition.GetActionCount(), [&](int i) -> const CAction* { return definition.GetActionAt(i); });
}

// Null actions and failed clones are left out, so the result can be shorter than count and its
// indexes need not match those of the source.
std::vector<std::shared_ptr<const CAction>> CModifiedFrame::CopyActions(int count,
                                                                        const std::function<const CAction*(int)>& at)
{
    std::vector<std::shared_ptr<const CAction>> copies;
    for (int i = 0; i < count; ++i)
        if (const CAction* action = at(i))
            if (CAction* copy = action->Clone())
                copies.emplace_back(copy);
    return copies;
}

namespace {

// Writes no count and skips null entries, so two lists written one after the other run together;
// EffectsText writes a count before each for that reason.
template <typename At>
void SaveEffectList(CRecordWriter& writer, int count, At at)
{
    for (int i = 0; i < count; ++i)
        if (const CEffect* effect = at(i))
            effect->Save(writer);
}

}  // namespace

namespace {

// What `save` writes, as the saved document would hold it.
template <class Save>
std::string WrittenText(Save save)
{
    // Each call starts with a new writing state, so the text depends on what save writes and not
    // on earlier calls. That lets a text taken now be compared with one kept before.
    std::ostringstream text;
    CWritingState writing;
    CRecordWriter writer(text, writing);
    save(writer);
    // Without the flush, whatever the writer still holds back would be missing from the text.
    writer.Flush();
    return text.str();
}

}  // namespace

std::string CModifiedFrame::MotionScriptsText(const CShapeParent& definition)
{
    return WrittenText([&](CRecordWriter& writer) {
        SaveEffectList(writer, definition.GetMotionScriptEffectCount(),
                       [&](int i) { return definition.GetMotionScriptEffectAt(i); });
    });
}

std::string CModifiedFrame::EffectsText(const CShapeParent& definition)
{
    return WrittenText([&](CRecordWriter& writer) {
        // The count in front of each list marks where it begins. An effect moved from the
        // transitions to the spins changes the counts from 1, 0 to 0, 1, so the text differs even
        // if the effect itself is written the same way.
        const auto list = [&](int count, auto at) {
            writer.Int("list", count);
            SaveEffectList(writer, count, at);
        };
        list(definition.GetTransitionCount(), [&](int i) { return definition.GetTransitionAt(i); });
        list(definition.GetSpinRotateEffectCount(), [&](int i) { return definition.GetSpinRotateEffectAt(i); });
        list(definition.GetMotionScriptEffectCount(), [&](int i) { return definition.GetMotionScriptEffectAt(i); });
        for (int held = 0; held < kHeldLists; ++held)
            list(HeldCount(definition, held), [&](int i) { return HeldAt(definition, held, i); });
    });
}

// The list numbers 0 to 4 mean the same in HeldAt, ClearHeld and AddHeld and index FillImage::held
// as well, so a new list needs a case in all four and a higher kHeldLists. An unknown number
// counts as an empty list.
int CModifiedFrame::HeldCount(const CShapeParent& d, int list)
{
    switch (list) {
    case 0: return d.Get3dEffectCount();
    case 1: return d.GetFilterEffectV8Count();
    case 2: return d.GetFilterEffectV10Count();
    case 3: return d.GetCssEffectCount();
    case 4: return d.GetTextillateEffectCount();
    default: return 0;
    }
}

CEffect* CModifiedFrame::HeldAt(const CShapeParent& d, int list, int index)
{
    switch (list) {
    case 0: return d.Get3dEffectAt(index);
    case 1: return d.GetFilterEffectV8At(index);
    case 2: return d.GetFilterEffectV10At(index);
    case 3: return d.GetCssEffectAt(index);
    case 4: return d.GetTextillateEffectAt(index);
    default: return nullptr;
    }
}

void CModifiedFrame::ClearHeld(CShapeParent& d, int list)
{
    switch (list) {
    case 0: d.Delete3dEffects(); break;
    case 1: d.DeleteFilterEffectsV8(); break;
    case 2: d.DeleteFilterEffectsV10(); break;
    case 3: d.DeleteCssEffects(); break;
    case 4: d.DeleteTextillateEffects(); break;
    default: break;
    }
}

// Takes over the effect: a known list hands it to the definition, and an unknown one deletes it so
// that it does not leak.
void CModifiedFrame::AddHeld(CShapeParent& d, int list, CEffect* effect)
{
    switch (list) {
    case 0: d.Add3dEffect(effect); break;
    case 1: d.AddFilterEffectV8(effect); break;
    case 2: d.AddFilterEffectV10(effect); break;
    case 3: d.AddCssEffect(effect); break;
    case 4: d.AddTextillateEffect(effect); break;
    default: delete effect; break;
    }
}

std::string CModifiedFrame::HeldText(const CShapeParent& definition, int list)
{
    return WrittenText([&](CRecordWriter& writer) {
        SaveEffectList(writer, HeldCount(definition, list), [&](int i) { return HeldAt(definition, list, i); });
    });
}

std::string CModifiedFrame::ActionsText(const CShapeParent& definition)
{
    return WrittenText([&](CRecordWriter& writer) { definition.SaveActions(writer); });
}

// Replaces the definition's actions with clones, which leaves the kept ones untouched for the next
// undo or redo. When AddAction returns false the definition has not taken the clone, so it is
// deleted here.
void CModifiedFrame::PutActions(CShapeParent& definition, const std::vector<std::shared_ptr<const CAction>>& actions)
{
    definition.DeleteAllActions();
    for (const auto& action : actions)
        if (CAction* copy = action->Clone(); copy && !definition.AddAction(copy))
            delete copy;
}

// Gathers what the component kinds hold outside their records: slides and a skin, content pages,
// play items or a main popup. A component of another kind writes nothing, so its texts before and
// after match and RestoreHeldItems leaves it alone.
std::string CModifiedFrame::HeldItemsText(const CShapeParent& definition)
{
    return WrittenText([&](CRecordWriter& writer) {
        if (const auto* show = dynamic_cast<const CShapeSlideShow*>(&definition)) {
            for (const auto& slide : show->m_Slides)
                slide->Save(writer);
            if (const CHeldEffect* skin = show->GetHtml5Skin())
                skin->Save(writer);
        }
        if (const auto* pane = dynamic_cast<const CShapeScrollPane*>(&definition))
            for (const auto& page : pane->m_ContentPages)
                page->Save(writer);
        if (const auto* player = dynamic_cast<const CShapeMediaPlayer*>(&definition))
            for (const auto& item : player->m_Items)
                item->Save(writer);
        if (const auto* menu = dynamic_cast<const CShapeMenu*>(&definition); menu && menu->GetMainPopup())
            menu->GetMainPopup()->Save(writer);
    });
}

namespace {

// Appends to the target without clearing it, so it expects a fresh KeptValues. Items are
// dereferenced without a check and must not be null.
template <class Item>
void CopyHeld(const std::vector<std::unique_ptr<Item>>& from, std::vector<std::shared_ptr<const Item>>& to)
{
    for (const auto& item : from)
        to.emplace_back(item->Clone());
}

template <class Item>
void PutHeld(const std::vector<std::shared_ptr<const Item>>& from, std::vector<std::unique_ptr<Item>>& to)
{
    // The live items are destroyed here, so pointers to them held elsewhere do not survive a
    // restore that found a difference.
    to.clear();
    for (const auto& item : from)
        to.push_back(item->Clone());
}

void KeepHeldItems(const CShapeComponent& component, CModifiedFrame::KeptValues& out)
{
    out.heldItemsText = CModifiedFrame::HeldItemsText(component);
    if (const auto* show = dynamic_cast<const CShapeSlideShow*>(&component)) {
        CopyHeld(show->m_Slides, out.slides);
        // The cast relies on the clone of a held effect being a held effect itself.
        if (const CHeldEffect* skin = show->GetHtml5Skin())
            out.html5Skin.reset(static_cast<CHeldEffect*>(skin->Clone()));
    }
    if (const auto* pane = dynamic_cast<const CShapeScrollPane*>(&component))
        CopyHeld(pane->m_ContentPages, out.pages);
    if (const auto* player = dynamic_cast<const CShapeMediaPlayer*>(&component))
        CopyHeld(player->m_Items, out.playItems);
    if (const auto* menu = dynamic_cast<const CShapeMenu*>(&component); menu && menu->GetMainPopup())
        out.menu = menu->GetMainPopup()->Clone();
}

// True when the lists differed from the kept ones (and were put back).
bool RestoreHeldItems(CShapeComponent& component, const CModifiedFrame::KeptValues& kept)
{
    // The texts decide alone whether anything is done; on a difference the kind's whole list is
    // replaced, not just the item that changed. A kept skin or menu that is null removes the
    // present one.
    if (CModifiedFrame::HeldItemsText(component) == kept.heldItemsText)
        return false;
    if (auto* show = dynamic_cast<CShapeSlideShow*>(&component)) {
        PutHeld(kept.slides, show->m_Slides);
        show->SetHtml5Skin(kept.html5Skin ? std::unique_ptr<CHeldEffect>(static_cast<CHeldEffect*>(kept.html5Skin->Clone()))
                                          : nullptr);
    }
    if (auto* pane = dynamic_cast<CShapeScrollPane*>(&component))
        PutHeld(kept.pages, pane->m_ContentPages);
    if (auto* player = dynamic_cast<CShapeMediaPlayer*>(&component))
        PutHeld(kept.playItems, player->m_Items);
    if (auto* menu = dynamic_cast<CShapeMenu*>(&component))
        menu->SetMainPopup(kept.menu ? kept.menu->Clone() : nullptr);
    return true;
}

}  // namespace

namespace {

void KeepFontName(const CShapeFont* font, CModifiedFrame::KeptValues& out)
{
    // Without a font the name stays empty, and the restoring functions take an empty name to mean
    // that there was no font.
    if (!font)
        return;
    out.fontName = font->GetName();
    out.fontWeight = font->GetWeight(), out.fontItalic = font->IsItalic(), out.fontCharSet = font->GetCharSet();
    out.fontSizeUnits = font->GetSizeUnits(), out.fontSmallText = font->GetSmallText();
    out.fontDefineFont2 = font->GetDefineFont2();
}

}  // namespace

// Fills the shared values, the blend mode and, for buttons and components, the actions first, then
// the values of the definition's kind. The result tells whether the kind has values of its own; on
// false the values filled before are still valid and are restored.
bool CModifiedFrame::KeepValues(CShapeParent& definition, KeptValues& out)
{
    KeepSharedValues(definition, out);
    out.blendMode = definition.GetBlendMode();
    // A jQuery Mobile button keeps its actions as a button does, a
    // component its handler script.
    if (dynamic_cast<const CShapeButton*>(&definition) || dynamic_cast<const CShapeJQueryButton*>(&definition) ||
        dynamic_cast<const CShapeComponent*>(&definition)) {
        out.withActions = true;
        out.actions = CopyActions(definition);
        out.actionsText = ActionsText(definition);
    }
    if (auto* component = dynamic_cast<CShapeComponent*>(&definition)) {
        // Whether a record existed is kept apart from its lines, because WriteLines must tell a
        // missing record from one that was present.
        out.hadComponentRecord = component->ComponentRecord() != nullptr;
        out.hadKindRecord = component->KindRecord() != nullptr;
        out.component = ReadLines(component->ComponentRecord(),
                                  [component](const char* tag) { return component->ComponentValue(tag); });
        out.kind = ReadLines(component->KindRecord(), [component](const char* tag) { return component->KindValue(tag); });
        if (const auto* slider = dynamic_cast<const CShapeSlider*>(component))
            out.horizontal = slider->m_Horizontal;
        if (const auto* tree = dynamic_cast<const CShapeTree*>(component); tree && tree->GetTreeRoot())
            out.tree = tree->GetTreeRoot()->Clone();
        // The items are compared by position in SameItems, which also compares the number of
        // items.
        if (dynamic_cast<const CShapeListBox*>(component))
            for (int i = 0; i < component->GetParameterCount(); ++i)
                if (const CParameter* item = component->GetSpriteParameter(i))
                    out.items.emplace_back(item->Clone());
        KeepHeldItems(*component, out);
        return true;
    }
    if (const auto* model = dynamic_cast<const CShapeImported3DSprite*>(&definition)) {
        out.rotationX = model->m_RotationX, out.rotationY = model->m_RotationY;
        out.cameraX = model->m_CameraX, out.cameraY = model->m_CameraY, out.cameraZ = model->m_CameraZ;
        out.loops = model->m_AnimationLoops, out.scaling = model->m_Scaling, out.sequence = model->m_SequenceName;
        return true;
    }
    if (const auto* movie = dynamic_cast<const CShapeSwf*>(&definition)) {
        out.embed = movie->GetEmbed();
        // The text member serves two kinds: here it holds the movie's parameters, for a text field
        // below the variable name. RestoreOwnValues reads it by the same kinds.
        movie->GetParameters(out.text);
        return true;
    }
    if (const auto* field = dynamic_cast<const CTextField*>(&definition)) {
        out.text = field->m_VariableName;
        for (const int* option : FieldOptionMembers(*field))
            out.fieldOptions.push_back(*option);
        for (const std::string* text : FieldTextMembers(*field))
            out.fieldTexts.push_back(*text);
        return true;
    }
    if (const CJQueryWidgetParameters* attributes = JQueryAttributesOf(definition)) {
        out.attributes = attributes->m_Values;
        // The caption and its font, by what names the font, as a text's.
        definition.GetText(out.textString);
        KeepFontName(definition.GetFont(), out);
        return true;
    }
    if (const auto* text = dynamic_cast<const CShapeText*>(&definition)) {
        // This flag marks the entry as a static text. AddKeptTexts collects only entries that have
        // it, and RestoreOwnValues asks for it before it touches a text.
        out.staticText = true;
        out.textString = text->GetText();
        definition.GetName(out.textName);
        out.fontSize = text->GetFontSize();
        out.letterSpacing = text->GetLetterSpacing();
        KeepFontName(text->GetFont(), out);
        return true;
    }
    return false;
}

namespace {

// What names the font a step kept, as a font's own merge key does.
CFontKey KeptFontKey(const CModifiedFrame::KeptValues& kept)
{
    CFontKey key;
    key.m_Name = kept.fontName;
    key.m_Sm = kept.fontSmallText;
    key.m_F2 = kept.fontDefineFont2;
    key.m_Italic = kept.fontItalic;
    key.m_Weight = kept.fontWeight;
    key.m_CharSet = kept.fontCharSet;
    key.m_U = kept.fontSizeUnits;
    return key;
}

// The font must match in its name and its six style values; a bold and a regular font of one face
// are different fonts here.
bool IsKeptFont(const CShapeFont& font, const CModifiedFrame::KeptValues& kept)
{
    return font.GetMergeKey() == KeptFontKey(kept);
}

// The listed font the text had, or a new one like it when a save has
// folded or dropped it since.
CShapeFont* KeptFont(CZevMovie& movie, const CModifiedFrame::KeptValues& kept)
{
    for (int i = 0; i < movie.m_ShapeFonts.GetSize(); ++i)
        if (CShapeFont* font = movie.m_ShapeFonts.GetAt(i); font && IsKeptFont(*font, kept))
            return font;
    auto* font = new CShapeFont(kept.fontName, kept.fontWeight, kept.fontItalic, kept.fontCharSet, kept.fontSizeUnits);
    font->SetDefineFont2(kept.fontDefineFont2);
    movie.AddShapeFont(font);
    return font;
}

bool RestoreStaticText(CShapeText& text, const CModifiedFrame::KeptValues& kept)
{
    CShapeFont* font = text.GetFont();
    // An empty kept name stands for no font, so the fonts then agree only if the text has none
    // now. Otherwise the present font must exist and carry the kept key.
    const bool sameFont = kept.fontName.empty() ? font == nullptr : font && IsKeptFont(*font, kept);
    std::string name;
    text.GetName(name);
    if (sameFont && text.GetText() == kept.textString && name == kept.textName && text.GetFontSize() == kept.fontSize &&
        text.GetLetterSpacing() == kept.letterSpacing)
        return false;
    // Without a current movie there is no font list to search, so the font stays as it is and no
    // outlines are built; the name, text, size and spacing are still put back.
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    if (!sameFont && !kept.fontName.empty() && movie) {
        font = KeptFont(*movie, kept);
        text.ReplaceFont(text.GetFont(), font);
    }
    text.SetName(kept.textName);
    text.SetText(kept.textString);
    text.SetFontSize(kept.fontSize);
    text.SetLetterSpacing(kept.letterSpacing);
    // A save in between keeps only the outlines some text showed then.
    if (font && movie) {
        platform::LOGFONT description = DescribeForOutlines(*font);
        BuildGlyphs(description, *font, kept.textString, 0);
    }
    return true;
}

// A widget's caption and font, and the caption's outlines: a save in
// between keeps only those some text showed then.
bool RestoreWidgetText(CShapeParent& widget, const CModifiedFrame::KeptValues& kept)
{
    CShapeFont* font = widget.GetFont();
    const bool sameFont = kept.fontName.empty() ? font == nullptr : font && IsKeptFont(*font, kept);
    std::string text;
    widget.GetText(text);
    if (sameFont && text == kept.textString)
        return false;
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    // A caption that had no font gets null back, while one that had a font gets the listed or
    // newly made match.
    if (!sameFont && movie)
        widget.SetFont(kept.fontName.empty() ? nullptr : KeptFont(*movie, kept));
    widget.SetText(kept.textString);
    if (CShapeFont* shown = widget.GetFont(); shown && movie) {
        platform::LOGFONT description = DescribeForOutlines(*shown);
        BuildGlyphs(description, *shown, kept.textString, 0);
    }
    return true;
}

}  // namespace

// Adds the characters of the kept static texts to the caller's list, grouped by font key. Entries
// already there are extended: texts "AB" and "BC" in one font give a single entry with the codes
// 65, 66 and 67. Texts kept without a font are passed over.
void CModifiedFrame::AddKeptTexts(std::vector<std::pair<CFontKey, std::set<int>>>& texts) const
{
    for (const KeptValues& kept : m_KeptValues) {
        if (!kept.staticText || kept.fontName.empty())
            continue;
        const CFontKey key = KeptFontKey(kept);
        auto it = std::find_if(texts.begin(), texts.end(), [&key](const auto& entry) { return entry.first == key; });
        // Inserting may move the vector's storage, so the iterator is taken anew from insert; the
        // loop below writes through it.
        if (it == texts.end())
            it = texts.insert(texts.end(), {key, {}});
        for (std::uint16_t code : GetCharCodes(kept.textString))
            it->second.insert(code);
    }
}

// Compares by position: the number of items, then the tag and record values of each pair. Two
// items swapped count as a difference, and so does a null item in the live list.
bool CModifiedFrame::SameItems(const CShapeSprite& list, const std::vector<std::shared_ptr<const CParameter>>& items)
{
    if (list.GetParameterCount() != static_cast<int>(items.size()))
        return false;
    for (int i = 0; i < list.GetParameterCount(); ++i) {
        const CParameter* item = list.GetSpriteParameter(i);
        const CParameter& other = *items[static_cast<size_t>(i)];
        if (!item || std::string_view(item->Tag()) != other.Tag() || item->m_Record.Values() != other.m_Record.Values())
            return false;
    }
    return true;
}

bool CModifiedFrame::RestoreValues(const KeptValues& kept)
{
    // The shared values ask nothing of the records showing the definition;
    // only the kind's own values count as a change for them.
    RestoreSharedValues(*kept.definition, kept);
    return RestoreKindValues(kept);
}

// Puts back what concerns the records showing the definition and tells whether any of it changed.
// The actions are compared only if they were kept; for other kinds there is no kept text to
// compare with.
bool CModifiedFrame::RestoreKindValues(const KeptValues& kept)
{
    bool changed = false;
    if (kept.definition->GetBlendMode() != kept.blendMode) {
        kept.definition->SetBlendMode(kept.blendMode);
        changed = true;
    }
    if (kept.withActions && ActionsText(*kept.definition) != kept.actionsText) {
        PutActions(*kept.definition, kept.actions);
        changed = true;
    }
    // The call stands first on purpose: with changed in front, a restored blend mode or action
    // list would short-circuit it and the kind's own values would stay unrestored.
    return RestoreOwnValues(kept) || changed;
}

// The counterpart of KeepValues: the kind is found again by casting, and each branch reads the
// members KeepValues filled for that kind. A value added to one of them has to be added to the
// other.
bool CModifiedFrame::RestoreOwnValues(const KeptValues& kept)
{
    if (auto* component = dynamic_cast<CShapeComponent*>(kept.definition)) {
        bool changed = WriteLines(
            kept.component, kept.hadComponentRecord, component->ComponentRecord(),
            [component](const char* tag) { return component->ComponentValue(tag); },
            [component](const char* tag, const std::string& value) { component->SetComponentValue(tag, value); });
        // The |= makes this call run whatever the first one returned; with || a change in the
        // component's lines would skip the kind's lines.
        changed |= WriteLines(
            kept.kind, kept.hadKindRecord, component->KindRecord(),
            [component](const char* tag) { return component->KindValue(tag); },
            [component](const char* tag, const std::string& value) { component->SetKindValue(tag, value); });
        // The kind's lines set the slider's flag from its record; the flag
        // itself is what was kept.
        if (auto* slider = dynamic_cast<CShapeSlider*>(component); slider && slider->m_Horizontal != kept.horizontal) {
            slider->m_Horizontal = kept.horizontal;
            changed = true;
        }
        if (auto* tree = dynamic_cast<CShapeTree*>(component); tree && !SameTree(tree->GetTreeRoot(), kept.tree.get())) {
            tree->SetTreeRoot(kept.tree ? kept.tree->Clone() : nullptr);
            changed = true;
        }
        if (dynamic_cast<CShapeListBox*>(component) && !SameItems(*component, kept.items)) {
            // The list is emptied before clones of the kept items are added in their order;
            // without that the old items would stay in front of them.
            component->ClearParameters();
            for (const auto& item : kept.items)
                component->AddParameter(item->Clone());
            changed = true;
        }
        changed |= RestoreHeldItems(*component, kept);
        return changed;
    }
    if (auto* model = dynamic_cast<CShapeImported3DSprite*>(kept.definition)) {
        // The comparison is made before the assignments, which would otherwise hide the
        // difference. The assignments then run in any case, harmlessly when nothing differs.
        const bool changed = model->m_RotationX != kept.rotationX || model->m_RotationY != kept.rotationY ||
                             model->m_CameraX != kept.cameraX || model->m_CameraY != kept.cameraY ||
                             model->m_CameraZ != kept.cameraZ || model->m_AnimationLoops != kept.loops ||
                             model->m_Scaling != kept.scaling || model->m_SequenceName != kept.sequence;
        model->m_RotationX = kept.rotationX, model->m_RotationY = kept.rotationY;
        model->m_CameraX = kept.cameraX, model->m_CameraY = kept.cameraY, model->m_CameraZ = kept.cameraZ;
        model->m_AnimationLoops = kept.loops, model->m_Scaling = kept.scaling, model->m_SequenceName = kept.sequence;
        return changed;
    }
    if (auto* movie = dynamic_cast<CShapeSwf*>(kept.definition)) {
        std::string parameters;
        movie->GetParameters(parameters);
        const bool changed = movie->GetEmbed() != kept.embed || parameters != kept.text;
        movie->SetEmbed(kept.embed);
        movie->SetParameters(kept.text);
        return changed;
    }
    if (CJQueryWidgetParameters* attributes = JQueryAttributesOf(*kept.definition)) {
        bool changed = attributes->m_Values != kept.attributes;
        attributes->m_Values = kept.attributes;
        // The caption is restored first in the expression so that changed attributes cannot
        // short-circuit it.
        return RestoreWidgetText(*kept.definition, kept) || changed;
    }
    if (auto* field = dynamic_cast<CTextField*>(kept.definition)) {
        bool changed = field->m_VariableName != kept.text;
        field->m_VariableName = kept.text;
        const auto options = FieldOptionMembers(*field);
        // The loop stops at the shorter of the two lists, so options without a kept value stay as
        // they are.
        for (size_t i = 0; i < options.size() && i < kept.fieldOptions.size(); ++i) {
            changed = changed || *options[i] != kept.fieldOptions[i];
            *options[i] = kept.fieldOptions[i];
        }
        const auto texts = FieldTextMembers(*field);
        for (size_t i = 0; i < texts.size() && i < kept.fieldTexts.size(); ++i) {
            changed = changed || *texts[i] != kept.fieldTexts[i];
            *texts[i] = kept.fieldTexts[i];
        }
        // An unchanged field runs on to the static text test below, where staticText is false for
        // it, and ends in false.
        if (changed)
            return true;
    }
    if (auto* text = dynamic_cast<CShapeText*>(kept.definition); text && kept.staticText)
        return RestoreStaticText(*text, kept);
    return false;
}

namespace {

// Built-in effects hold only these values.
bool SameEffect(const CEffect& a, const CEffect& b)
{
    // The class names are compared as text, not as pointers, so equal names at different addresses
    // still match.
    return std::string_view(a.GetRuntimeClass()) == b.GetRuntimeClass() && a.GetKeyFrameCount() == b.GetKeyFrameCount() &&
           a.GetAddFramesIfNeeded() == b.GetAddFramesIfNeeded() && a.GetZoomPercent() == b.GetZoomPercent() &&
           a.GetDirection() == b.GetDirection() && a.GetDegrees() == b.GetDegrees() &&
           a.GetInitialFramesFlag() == b.GetInitialFramesFlag() && a.GetFinalFramesFlag() == b.GetFinalFramesFlag() &&
           a.GetAllFramesFlag() == b.GetAllFramesFlag() && a.GetInitialFrameCount() == b.GetInitialFrameCount() &&
           a.GetFinalFrameCount() == b.GetFinalFrameCount();
}

// Gives the list the kept copies back where it differs from them.
template <typename Count, typename At, typename Clear, typename Add>
bool RestoreEffects(const std::vector<std::shared_ptr<const CEffect>>& kept, Count count, At at, Clear clear, Add add)
{
    // Checks the count first and then pair by pair, stopping at the first difference. With 2 kept
    // and 3 present effects nothing is compared in detail: the list is cleared and 2 clones are
    // added. A null effect in the live list also counts as a difference.
    bool same = count() == static_cast<int>(kept.size());
    for (int i = 0; same && i < count(); ++i)
        same = at(i) && SameEffect(*at(i), *kept[static_cast<size_t>(i)]);
    if (same)
        return false;
    clear();
    for (const auto& effect : kept)
        add(effect->Clone());
    return true;
}

}  // namespace

// Works on the shared definition, so other records showing it change as well. Each effect list is
// compared on its own, so one that still matches keeps its effect objects.
bool CModifiedFrame::RestoreFillImage(const FillImage& kept, const CTypedPtrArray<CShapeBitmap>& listed) const
{
    CShapeParent& d = *kept.definition;
    RestoreEffects(
        kept.transitions, [&] { return d.GetTransitionCount(); }, [&](int i) { return d.GetTransitionAt(i); },
        [&] { d.DeleteTransitions(); }, [&](CEffect* e) { d.AddTransition(e); });
    RestoreEffects(
        kept.spins, [&] { return d.GetSpinRotateEffectCount(); }, [&](int i) { return d.GetSpinRotateEffectAt(i); },
        [&] { d.DeleteSpinRotateEffects(); }, [&](CEffect* e) { d.AddSpinRotateEffect(e); });
    if (MotionScriptsText(d) != kept.motionText) {
        d.DeleteMotionScriptEffects();
        for (const auto& effect : kept.motionScripts)
            d.AddMotionScriptEffect(effect->Clone());
    }
    // The clones go in only after the list was cleared; list selects the same effects here as when
    // they were kept in TakeFillImages.
    for (int list = 0; list < static_cast<int>(kept.held.size()); ++list)
        if (HeldText(d, list) != kept.heldTexts[static_cast<std::size_t>(list)]) {
            ClearHeld(d, list);
            for (const auto& effect : kept.held[static_cast<std::size_t>(list)])
                AddHeld(d, list, effect->Clone());
        }
    // The five shadow values are treated as one: if only the offset differs, for instance 4 now
    // and 2 kept, the others are written too, with the values they already have.
    if (d.HasShadow() != kept.shadow || d.GetShadowOffsetX() != kept.shadowX || d.GetShadowOffsetY() != kept.shadowY ||
        d.GetShadowTransparency() != kept.shadowTransparency || d.GetShadowColor() != kept.shadowColor) {
        d.SetShadow(kept.shadow);
        d.SetShadowOffsetX(kept.shadowX);
        d.SetShadowOffsetY(kept.shadowY);
        d.SetShadowTransparency(kept.shadowTransparency);
        d.SetShadowColor(kept.shadowColor);
    }
    // Only a fill image put back asks the records to place their fill again:
    // the effects and the shadow leave it where it is. The states take no
    // use of an image: one the movie has let go since cannot come back.
    if (d.GetFillBitmap() == kept.bitmap || (kept.bitmap && listed.ReverseFind(kept.bitmap) < 0))
        return false;
    // A kept null gets here as well and removes an image that was set since. A kept image gets
    // here only if it is still in the movie's list, a test that compares the pointer and does not
    // read through it.
    d.SetFillBitmap(kept.bitmap);
    return true;
}
