/*
 * Keeps what all key-frame records of one drawn object share, and writes and reads the common part
 * of its saved record. Both constructors fill the plain fields through InitDefaults, and the
 * destructor deletes the owned effects, actions and motion path. EffectList numbers the eight
 * effect lists, and copying, testing and saving address them by that number. Save and Load must
 * keep the same tag order, and the file version decides which tags Load expects. Questions about
 * frames and the motion path go to the document's current movie and change nothing when there is
 * none.
 */
#include "model/shape/ShapeParent.h"

#include <algorithm>
#include <cstring>

#include "common/Notices.h"
#include "format/zev/ReadingState.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/action/Action.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/Effect.h"
#include "model/ModelStrings.h"
#include "model/motionpath/MotionPath.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/vertex/OutlineBuffers.h"

CShapeParent::CShapeParent()
{
    InitDefaults();
}

CShapeParent::CShapeParent(const std::string& name)
{
    InitDefaults();
    // Set after InitDefaults, which clears the name.
    m_Name = name;
}

CShapeParent::~CShapeParent()
{
    DeleteAllEffectsButFilters();
    // The call above leaves the two filter lists alone, so they are deleted separately.
    DeleteFilterEffectsV8();
    DeleteFilterEffectsV10();
    m_Actions.DeleteAll();
    delete m_MotionPath;
    ForgetTooManyPoints(this);
}

bool CShapeParent::AddAction(CAction* action)
{
    if (!action || !KeepsActions())
        return false;
    m_Actions.AddRaw(static_cast<CObject*>(action));
    return true;
}

int CShapeParent::RemoveAction(CAction* action)
{
    // A kind that keeps no actions answers 1, so 0 can only mean that the action was looked for
    // and not found. A match is deleted, and the caller's pointer is dead afterwards.
    if (!KeepsActions())
        return 1;
    for (int i = 0; i < m_Actions.GetSize(); ++i)
        if (m_Actions.GetAt(i) == action)
            return RemoveActionAt(i);
    return 0;
}

int CShapeParent::RemoveActionAt(int index)
{
    if (!KeepsActions())
        return 1;
    if (index < 0 || index >= m_Actions.GetSize())
        return 0;
    CAction* action = m_Actions.GetAt(index);
    // Taken out of the list before it is deleted, so the list does not hold a dead pointer.
    m_Actions.RemoveAt(index);
    delete action;
    return 1;
}

CAction* CShapeParent::GetActionAt(int index) const
{
    return m_Actions.IsValidIndex(index) ? static_cast<CAction*>(m_Actions.RawAt(index)) : nullptr;
}

int CShapeParent::SaveActions(CRecordWriter& writer) const
{
    for (int i = 0; i < m_Actions.GetSize(); ++i) {
        const auto* action = static_cast<const CAction*>(m_Actions.RawAt(i));
        if (!action->Save(writer)) {
            writer.ReportProblem("saving the actions of " + std::string(GetRuntimeClass()) + " " + m_Name);
            return 0;
        }
    }
    // Each action may have reported success while the writer itself failed, so its state decides
    // the final answer.
    return writer.Ok() ? 1 : 0;
}

void CShapeParent::CloneActionsTo(CShapeParent& target) const
{
    for (int i = 0; i < GetActionCount(); ++i)
        if (const CAction* action = GetActionAt(i); CAction* copy = action ? action->Clone() : nullptr)
            if (!target.AddAction(copy))
                delete copy;
}

// Most plain fields have no initial value in the class and depend on this call. It also clears the
// name and sets the use count to 0, so it must not run on a definition that records already point
// to. Effects, actions and the motion path are not touched.
void CShapeParent::InitDefaults()
{
    m_Closed = 1;
    m_LegacyButton = 0;
    m_NmFlag = 0;
    m_IsMask = 0;
    m_HasShadow = false;
    m_ShadowTransparency = 192;
    m_CharacterId = 0;
    m_PreviousCharacterId = 0;
    // -1 stands for no mask depth; Load turns any depth of 0 or less back into it.
    m_MaskDepth = -1;
    m_BlendMode = 1;
    m_UseCount.Set(0);
    m_ShadowOffsetX = 5;
    m_ShadowOffsetY = 5;
    m_ShadowColor = 0;
    m_Name.clear();
    m_Valid = 1;

    m_SelectedInAllFrames = 0;
    m_Visible = 1;
    m_UsedMark = 1;
    m_MaskShown = 0;
    m_Locked = 0;
    m_MaskedMark = 0;
    m_DepthDialogItem = nullptr;
    m_ChangeMark = 0;
    m_PartlySelected = 0;
    m_RotationCenterFound = 0;
    m_SavedShadow = 0;
    m_ListMark = 0;
    m_NestingDepth = 0;
    m_DefinitionMark = 0;

    // Below every level AssignTopLevel hands out, since those start at 0.
    m_Level = -1;

    m_SwfDepth = -1;
    m_SavedShadowOffsetX = 5;
    m_SavedShadowOffsetY = 5;
    m_SavedShadowTransparency = 292;
    m_AppearanceCount = 0;
    m_SecondAppearanceCount = 0;
    m_EffectFramesPlayed = m_EffectFramesShown = 0;
    m_FilterFrameSpan = 1;
    m_RotationCenterX = m_RotationCenterY = 0.0f;
    m_StageRotationCenterX = m_StageRotationCenterY = 0.0f;

    m_Rx = -1.0f;
    m_Ry = -1.0f;

    m_ShadowCharacterId = 0;
    m_SavedShadowColor = 0;

    m_GroupDefinition = nullptr;
}

void CShapeParent::KeepSavedFillBitmap(CShapeBitmap* bitmap)
{
    m_SavedFillBitmap = bitmap;
}

int CShapeParent::RemoveEffectAt(CTypedPtrArray<CEffect>& list, int index)
{
    if (!list.IsValidIndex(index))
        return 0;
    // The pointer is fetched before the entry goes, because RemoveAt only takes it off the list.
    // An invalid index deletes nothing and answers 0.
    CObject* effect = list.RawAt(index);
    list.RemoveAt(index);
    delete effect;
    return 1;
}

int CShapeParent::DeleteIfAny(CTypedPtrArray<CEffect>& list)
{
    // Must be read before DeleteAll, after which the list can no longer tell whether it held
    // anything.
    bool any = !list.IsEmpty();
    list.DeleteAll();
    return any ? 1 : 0;
}

// Effects on the same side run together, so each side counts its longest and not the sum. Start
// transitions of 10 and 15 frames, a starting spin of 20 and an end transition of 5 give 20 + 5 =
// 25. An effect that applies on both sides counts on both.
int CShapeParent::GetEffectFrameSpan() const
{
    int start = 0, end = 0;
    for (int i = 0; i < m_Transitions.GetSize(); ++i)
        if (const CEffect* t = GetTransitionAt(i)) {
            if (t->AppliesAtStart())
                start = std::max(start, t->GetKeyFrameCount());
            if (t->AppliesAtEnd())
                end = std::max(end, t->GetKeyFrameCount());
        }
    for (int i = 0; i < m_SpinRotateEffects.GetSize(); ++i)
        if (const CEffect* e = GetSpinRotateEffectAt(i)) {
            // Spin and rotate effects have separate lengths for the two sides, where a transition
            // uses one length for either.
            if (e->AppliesAtStart())
                start = std::max(start, e->GetInitialFrameCount());
            if (e->AppliesAtEnd())
                end = std::max(end, e->GetFinalFrameCount());
        }
    return start + end;
}

namespace {

// Whether an effect of the list passes the test.
template <class Test>
bool AnyEffect(const CTypedPtrArray<CEffect>& list, Test test)
{
    // Null entries are skipped, and an empty list answers false.
    for (int i = 0; i < list.GetSize(); ++i)
        if (const auto* e = static_cast<const CEffect*>(list.RawAt(i)); e && test(*e))
            return true;
    return false;
}

bool IsAS3MotionScript(const CEffect& e)
{
    // The class name is compared as text, so a class that reports another runtime name does not
    // match even if it is a motion script.
    return e.IsMotionScriptEffect() && std::strcmp(e.GetRuntimeClass(), "CMotionScriptAS3Parameters") == 0;
}

// The longest of the transitions of kind `a` plus the longest of kind `b`.
int LongestPair(const CTypedPtrArray<CEffect>& transitions, bool (CEffect::*a)() const, bool (CEffect::*b)() const)
{
    // Fade-ins of 10 and 12 frames with one fade-out of 8 give 12 + 8 = 20. A side without a
    // matching transition adds 0.
    int first = 0, second = 0;
    for (int i = 0; i < transitions.GetSize(); ++i)
        if (const auto* t = static_cast<const CEffect*>(transitions.RawAt(i))) {
            if ((t->*a)())
                first = std::max(first, t->GetKeyFrameCount());
            if ((t->*b)())
                second = std::max(second, t->GetKeyFrameCount());
        }
    return first + second;
}

}  // namespace

bool CShapeParent::HasSpinRotateEffect() const
{
    return AnyEffect(m_SpinRotateEffects, [](const CEffect& e) { return e.IsSpinRotate(); });
}

bool CShapeParent::HasTransition() const
{
    return AnyEffect(m_Transitions, [](const CEffect& e) { return e.IsSimpleTransition(); });
}

bool CShapeParent::HasRotateEffect() const
{
    return AnyEffect(m_SpinRotateEffects, [](const CEffect& e) { return e.IsRotate(); });
}

bool CShapeParent::HasByCharEffect() const
{
    return AnyEffect(m_MotionScriptEffects, [](const CEffect& e) { return e.IsMotionScriptEffect() && e.IsByCharAS(); });
}

bool CShapeParent::HasMotionScriptAS3Effect() const { return HasMotionScriptAS3EffectOfKind(-1); }

bool CShapeParent::HasMotionScriptAS3EffectOfKind(int kind) const
{
    return AnyEffect(m_MotionScriptEffects, [kind](const CEffect& e) {
        // A kind other than -1 must equal the required player version exactly: asking for 9 does
        // not find a script that needs 10.
        return IsAS3MotionScript(e) && (kind == -1 || e.GetRequiredPlayerVersion() == kind);
    });
}

bool CShapeParent::HasMotionScriptEffectOfKind(int kind) const
{
    return AnyEffect(m_MotionScriptEffects, [kind](const CEffect& e) {
        return e.IsMotionScriptEffect() && (kind == -1 || e.GetRequiredPlayerVersion() == kind);
    });
}

int CShapeParent::GetFadeFramesNeeded() const
{
    return LongestPair(m_Transitions, &CEffect::IsFadeIn, &CEffect::IsFadeOut);
}

int CShapeParent::GetExpandShrinkFramesNeeded() const
{
    return LongestPair(m_Transitions, &CEffect::IsExpand, &CEffect::IsShrink);
}

void CShapeParent::ApplyMotionPath()
{
    if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
        ApplyMotionPathInMovie(*movie, nullptr);
}

void CShapeParent::ApplyMotionPathUpTo(CDocumentHost& document, const CVKeyFrame* keyFrame)
{
    CZevMovie* movie = document.GetCurrentMovie();
    if (m_MotionPath && movie)
        ApplyMotionPathInMovie(*movie, keyFrame);
}

void CShapeParent::DeleteAllEffectsButFilters()
{
    DeleteTransitions();
    DeleteSpinRotateEffects();
    DeleteMotionScriptEffects();
    Delete3dEffects();
    DeleteCssEffects();
    DeleteTextillateEffects();
}

void CShapeParent::SetMotionPath(CMotionPath* path)
{
    // Setting the path already held must do nothing; otherwise the delete below would leave the
    // member pointing at a deleted path. Any other path becomes owned here, and null just removes
    // the old one.
    if (path == m_MotionPath)
        return;
    delete m_MotionPath;
    m_MotionPath = path;
}

void CShapeParent::SetShadow(bool on)
{
    m_HasShadow = on;
    if (!on) {
        m_ShadowOffsetX = 5;
        m_ShadowOffsetY = 5;
        m_ShadowColor = 0;
        m_ShadowTransparency = 75;
    }
}

void CShapeParent::SetMaskShown(int flag)
{
    if (IsMask())
        m_MaskShown = flag;
}

bool CShapeParent::IsInsideGroup(const CShapeParent* group) const
{
    // A chain that loops back on itself must not hang the caller.
    int guard = 0;
    // The walk starts at the enclosing group, so a definition is not inside itself unless the
    // chain loops. A null `group` answers false.
    for (const CShapeParent* g = m_GroupDefinition; g && guard < 100000; g = g->m_GroupDefinition, ++guard)
        if (g == group)
            return true;
    return false;
}

bool CShapeParent::IsUnusedInMovie(const CZevMovie& movie) const
{
    for (int i = 0; i < movie.m_KeyFrames.GetSize(); ++i) {
        CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        if (frame && frame->FindShapeByDefinition(this))
            return false;
    }
    // A definition that no key frame shows still counts as used while an output frame holds a
    // record of it.
    for (int i = 0; i < movie.m_OutputFrames.GetSize(); ++i) {
        CVKeyFrame* frame = movie.m_OutputFrames.GetAt(i);
        if (frame && frame->FindShapeByDefinition(this))
            return false;
    }
    return true;
}

bool CShapeParent::IsPositionSetByMotionPath(const CVKeyFrame* keyFrame)
{
    if (!m_MotionPath || !keyFrame || !keyFrame->FindShapeByDefinition(this))
        return false;
    CDocumentHost& host = GetDocumentHost();
    const CZevMovie* movie = host.GetCurrentMovie();
    if (!movie)
        return false;
    int count = 0, first = -1, last = -1;
    movie->FindShapeFrameRange(this, count, first, last, false);
    int index = movie->FindKeyFrame(keyFrame);
    // With a range of frames 2 to 6, frames 3, 4 and 5 pass, while 2 and 6 do not. A key frame the
    // movie does not find is turned away by the negative index.
    if (index < 0 || index == first || index == last)
        return false;
    // The flag lives in the document host, so one notice serves all definitions. Later calls still
    // answer true, only silently.
    if (!host.m_MotionPathNoticeShown)
        common::Tell(ModelString(IDS_POSITION_SET_BY_MOTION_PATH));
    host.m_MotionPathNoticeShown = 1;
    return true;
}

void CShapeParent::GetPuText(std::string& out) const
{
    out = ModelString((GetPu() || GetNu()) ? IDS_YES : IDS_NONE);
}

void CShapeParent::GetBlendModeName(std::string& out, int mode) const
{
    // Replaced before the range test, so the definition's own mode is checked as well.
    if (mode == -1)
        mode = m_BlendMode;
    // The 14 name strings must keep consecutive ids in mode order: mode 3 reads IDS_BLEND_NORMAL +
    // 2. A mode outside 1 to 14 gives an empty name.
    out = (mode >= 1 && mode <= 14) ? ModelString(IDS_BLEND_NORMAL + static_cast<unsigned>(mode - 1)) : std::string();
}

void CShapeParent::AssignTopLevel(const CZevMovie& movie)
{
    // Starting at -1 gives the first object of an empty movie level 0. Levels 0, 4 and 2 give 5. A
    // definition already in the list counts too, so the topmost one moves from 5 to 6 when asked
    // again.
    int highest = -1;
    for (int i = 0; i < movie.m_ShapeParents.GetSize(); ++i) {
        CShapeParent* p = movie.m_ShapeParents.GetAt(i);
        if (p && p->m_Level > highest)
            highest = p->m_Level;
    }
    m_Level = highest + 1;
}

void CShapeParent::AssignTopLevelInMovie()
{
    if (CZevMovie* movie = GetDocumentHost().GetCurrentMovie())
        AssignTopLevel(*movie);
}

CShapeParent* CShapeParent::SetNm(int value)
{
    m_NmFlag = value;
    return this;
}

CShapeParent* CShapeParent::SetIsMask(int flag)
{
    m_IsMask = flag;
    return this;
}

CShapeParent* CShapeParent::SetMaskDepth(int depth)
{
    m_MaskDepth = depth;
    return this;
}

void CShapeParent::CopyAttributesTo(CShapeParent& target) const
{
    target.m_Closed = m_Closed;
    target.m_LegacyButton = m_LegacyButton;
    target.m_SelectedInAllFrames = m_SelectedInAllFrames;
    // A target that already has a name keeps it. The level, use count and actions are not copied
    // here at all.
    if (target.m_Name.empty())
        target.m_Name = m_Name;
    target.m_DepthDialogItem = m_DepthDialogItem;
    target.m_IsMask = m_IsMask;
    target.m_MaskDepth = m_MaskDepth;
    target.m_NmFlag = m_NmFlag;
    target.m_HasShadow = m_HasShadow;
    target.m_ShadowOffsetX = m_ShadowOffsetX;
    target.m_ShadowOffsetY = m_ShadowOffsetY;
    target.m_ShadowColor = m_ShadowColor;
    target.m_ShadowTransparency = m_ShadowTransparency;
    target.m_BlendMode = m_BlendMode;
    // Each definition deletes its own path, so the target needs a copy. A source without a path
    // leaves the target's path in place.
    if (m_MotionPath)
        target.SetMotionPath(m_MotionPath->Clone().release());
    for (int list = 0; list < 8; ++list) {
        // The cast is only for EffectList, which is not const; the source is just read. Copies are
        // appended, so effects the target already has stay in front of them.
        const CTypedPtrArray<CEffect>& from = const_cast<CShapeParent*>(this)->EffectList(list);
        for (int i = 0; i < from.GetSize(); ++i)
            if (const auto* effect = dynamic_cast<const CEffect*>(from.RawAt(i)))
                if (CEffect* copy = effect->Clone())
                    target.EffectList(list).AddRaw(static_cast<CObject*>(copy));
    }
}

CTypedPtrArray<CEffect>& CShapeParent::EffectList(int index)
{
    // The order is a contract: position n is bit n in the masks of SaveEffects, and
    // kTextillateEffects relies on textillate being the last, 7. The index is not checked and must
    // lie in 0 to 7.
    CTypedPtrArray<CEffect>* lists[] = {&m_Transitions, &m_SpinRotateEffects, &m_MotionScriptEffects, &m_3dEffects,
        &m_FilterEffectsV8, &m_FilterEffectsV10, &m_CssEffects, &m_TextillateEffects};
    return *lists[index];
}

bool CShapeParent::HasEffects() const
{
    for (int list = 0; list < 8; ++list)
        if (const_cast<CShapeParent*>(this)->EffectList(list).GetSize() > 0)
            return true;
    return false;
}

int CShapeParent::SaveEffects(CRecordWriter& writer, unsigned lists, unsigned leftOut) const
{
    for (int list = 0; list < 8; ++list) {
        // Tested before the effects are looked at, so a list in `leftOut` may hold effects without
        // failing the save.
        if (leftOut & (1u << list))
            continue;
        const CTypedPtrArray<CEffect>& effects = const_cast<CShapeParent*>(this)->EffectList(list);
        for (int i = 0; i < effects.GetSize(); ++i) {
            const auto* effect = dynamic_cast<const CEffect*>(effects.RawAt(i));
            // An effect in a list the caller did not name is a failure, not something to skip.
            // With `lists` 0x03, one V8 filter effect in list 4 (bit 0x10) stops the save.
            if (!(lists & (1u << list)) || !effect || !effect->Save(writer)) {
                // Left out, the effect would be lost without a word.
                writer.ReportProblem("saving the effects of " + std::string(GetRuntimeClass()) + " " + m_Name);
                return 0;
            }
        }
    }
    return writer.Ok() ? 1 : 0;
}

CVertexParent* CShapeParent::GetLastVertexParent() const
{
    CVertexParent* last = nullptr;
    int n = GetVertexParentCount();
    // Asks through the virtual accessors, so a derived kind only has to supply its count and
    // entries. A count of 0 gives null.
    for (int i = 0; i < n; ++i)
        last = GetVertexParentAt(i);
    return last;
}

std::string StripRecordLineBreaks(std::string text)
{
    // The longer pattern must go first. Removing "\r\n" from "a\r\r\nb" first would leave "a\rb",
    // which neither pattern matches any more; in this order the result is "ab".
    for (const char* pattern : {"\r\r\n", "\r\n"}) {
        std::string out;
        std::string_view p(pattern);
        size_t start = 0;
        for (;;) {
            size_t at = text.find(p, start);
            if (at == std::string::npos) {
                out.append(text, start, std::string::npos);
                break;
            }
            out.append(text, start, at - start);
            // The search goes on behind the match in the unchanged text, so characters that only
            // come together through a removal are not matched in the same pass.
            start = at + p.size();
        }
        text = std::move(out);
    }
    return text;
}

int CShapeParent::Save(CRecordWriter& writer, int /*wholeDocument*/)
{
    // InitDefaults sets 1, so any other value means the pointer does not lead to a usable
    // definition.
    if (m_Valid != 1) {
        writer.ReportProblem("bad CShapeParent pointer");
        return 0;
    }
    // Checked before the first tag is written, so a refused definition leaves no half-written
    // common record behind.
    if ((HasEffects() && !WritesEffects()) || (m_Actions.GetSize() > 0 && !WritesActions())) {
        writer.ReportProblem(std::string("no record writer for the effects or actions of ") + GetRuntimeClass() + " " +
                             m_Name);
        return 0;
    }
    // Load expects "$c$" on a line after the name, so a break inside the name would push text in
    // between.
    writer.Text("$n$", StripRecordLineBreaks(m_Name));
    writer.Bool("$c$", m_Closed);
    writer.Int("$l$", m_Level);
    writer.Bool("$bt$", m_LegacyButton);
    writer.Bool("$nm$", m_NmFlag);
    // The mask flag has no tag of its own; Load derives it from this depth.
    writer.Int("$md$", m_MaskDepth);
    writer.Bool("$sw$", m_HasShadow);
    writer.Int("$wx$", m_ShadowOffsetX);
    writer.Int("$wy$", m_ShadowOffsetY);
    writer.Unsigned("$wc$", m_ShadowColor);
    writer.Unsigned("$wt$", static_cast<uint32_t>(m_ShadowTransparency));
    writer.Int("$bm$", m_BlendMode);
    writer.Real("$rx$", m_Rx);
    writer.Real("$ry$", m_Ry);
    return writer.Ok() ? 1 : 0;
}

int CShapeParent::Load(CRecordReader& reader)
{
    reader.SetClass("CShapeParent");
    CReadingState& state = reader.State();
    const int version = reader.Version();

    // The caller may already have read the name tag. The flag is cleared on use, so the next
    // record reads its own tag again.
    if (state.m_NameTagRead)
        state.m_NameTagRead = 0;
    else if (!reader.ExpectTag("$n$", "$name$", "$name$"))
        return 0;
    m_Name = reader.ReadText();

    // Older files may hold stray lines between the name and "$c$"; up to 13
    // are passed over.
    std::string line;
    reader.ReadLine(line);
    for (int skipped = 0; skipped < 13 && !CRecordReader::IsTag(line, "$c$", "$closed$"); ++skipped)
        reader.ReadLine(line);
    // Tested again because the loop also ends when its count runs out, with the last line read
    // still unchecked.
    if (!CRecordReader::IsTag(line, "$c$", "$closed$"))
        return reader.Expected("$c$");
    // The tag has already been read as a line, so only the value is left to read.
    if (!reader.ReadBool(m_Closed, "$c$"))
        return 0;

    if (version > 1) {
        int level = 0;
        if (!reader.Int(level, "$l$", "$level$", "$level$"))
            return 0;
        // Saved levels are shifted by the base of this reading: level 2 with a base of 10 becomes
        // 12. The loaded definitions keep their order among themselves.
        m_Level = level + state.m_ShapeParentBase;
    }
    if (version >= 11 && !reader.Bool(m_LegacyButton, "$bt$"))
        return 0;
    if (version >= 19) {
        if (!reader.Bool(m_NmFlag, "$nm$"))
            return 0;
        int depth = 0;
        if (!reader.Int(depth, "$md$"))
            return 0;
        // A saved depth of 3 gives depth 3 and a set mask flag; 0 or -1 gives -1 and a cleared
        // flag.
        m_MaskDepth = depth > 0 ? depth : -1;
        m_IsMask = depth > 0 ? 1 : 0;
    }
    if (version >= 20) {
        int shadow = 0;
        if (!reader.Bool(shadow, "$sw$"))
            return 0;
        m_HasShadow = shadow != 0;
        uint32_t transparency = 0;
        if (!reader.Int(m_ShadowOffsetX, "$wx$") || !reader.Int(m_ShadowOffsetY, "$wy$") ||
            !reader.Unsigned(m_ShadowColor, "$wc$") || !reader.Unsigned(transparency, "$wt$"))
            return 0;
        m_ShadowTransparency = static_cast<int>(transparency);
    }
    // Fields that an older file lacks keep the values they had before the call, which on a new
    // definition are those of InitDefaults, here blend mode 1.
    if (version >= 71 && !reader.Int(m_BlendMode, "$bm$"))
        return 0;
    if (version >= 79 && (!reader.Float(m_Rx, "$rx$") || !reader.Float(m_Ry, "$ry$")))
        return 0;
    // A failure above returns 0 at once and leaves the fields read so far changed, so a definition
    // that failed to load is only partly filled.
    return 1;
}
