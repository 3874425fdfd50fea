/*
 * Holds the base behaviour of one drawn object's state in one key frame: placement, selection,
 * level order, text and button settings, file records and tree images. The record keeps its own
 * position and colours, while name, level, visibility, lock and mask flags sit on the definition
 * it points to, so changing those through one record changes them for every record of that
 * definition. Most commands first ask IsSelected and IsEditable and do nothing otherwise. Save and
 * Load form a pair whose field order must agree. Marks left on definitions carry a selection from
 * one pass over the records to the next.
 */
#include "model/shape/ShapeByFrame.h"

#include <string>

#include "format/zev/ReadingState.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/bones/Skeleton.h"
#include "model/gradient/Gradient.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ObjectKinds.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/vector/ShapeWV.h"

ShapeByFrame::ShapeByFrame() = default;

ShapeByFrame::~ShapeByFrame()
{
    // The saved gradient is owned here and goes with the record. The group parent and the mask
    // record are plain pointers and are left alone.
    SetMaskDrawn(false);
    delete m_SavedGradient;
}

ShapeByFrame* ShapeByFrame::SetShape(CShapeParent* definition)
{
    // A bitmap fill on the definition and a gradient on the record exclude each other, so the
    // gradient goes before the new definition is stored. A null definition is accepted and leaves
    // the record without one.
    if (definition && definition->GetFillBitmap() && GetGradient())
        SetGradient(nullptr);
    m_Shape = definition;
    return this;
}

int ShapeByFrame::GetLevel() const
{
    return m_Shape ? m_Shape->m_Level : -1;
}

bool ShapeByFrame::HasDropShadow() const
{
    return m_Shape && m_Shape->HasShadow();
}

bool ShapeByFrame::IsSelected() const
{
    // Selection has two sources: the record's own flag, for this key frame, and the definition's
    // flag, which selects all its records at once. Code that reads m_Selected directly sees only
    // the first.
    return m_Selected || (m_Shape && m_Shape->m_SelectedInAllFrames);
}

bool ShapeByFrame::IsEditable() const
{
    // False without a definition. Several methods below rely on this and use m_Shape with no null
    // check of their own once IsEditable has answered true, so an override must keep that promise.
    return m_Shape && m_Shape->m_Visible && !m_Shape->m_Locked && !IsMaskShown();
}

bool ShapeByFrame::IsLocked() const
{
    return m_Shape && m_Shape->m_Locked;
}

bool ShapeByFrame::IsMask() const
{
    return m_Shape && m_Shape->IsMask();
}

bool ShapeByFrame::IsShown() const
{
    // A record without a definition counts as shown, although IsEditable answers false for it.
    return !m_Shape || m_Shape->m_Visible;
}

bool ShapeByFrame::IsMaskShown() const
{
    return m_Shape && m_Shape->m_MaskShown;
}

void ShapeByFrame::SetName(const std::string& text)
{
    if (m_Shape)
        m_Shape->SetName(text);
}

void ShapeByFrame::GetName(std::string& out) const
{
    if (m_Shape)
        m_Shape->GetName(out);
    else
        out.clear();
}

ShapeByFrame* ShapeByFrame::Select()
{
    m_Selected = 1;
    return this;
}

ShapeByFrame* ShapeByFrame::Deselect()
{
    m_Selected = 0;
    // The flag on the definition has to go too, or IsSelected would still answer true. This ends
    // the every-frame selection for the other records of the definition as well.
    if (m_Shape)
        m_Shape->m_SelectedInAllFrames = 0;
    return this;
}

bool ShapeByFrame::IsInstanceOfMovie(const CZevMovie* movie) const
{
    return m_Shape && movie && m_Shape->GetMovie() == movie;
}

bool ShapeByFrame::RememberButtonPosition()
{
    if (!IsSelected() || !IsEditable() || !IsButton())
        return false;
    m_SavedX = m_X;
    m_SavedY = m_Y;
    return true;
}

ShapeByFrame* ShapeByFrame::SetXTranslate(float x)
{
    m_X = x;
    return this;
}

ShapeByFrame* ShapeByFrame::SetYTranslate(float y)
{
    m_Y = y;
    return this;
}

ShapeByFrame* ShapeByFrame::MoveBy(float dx, float dy)
{
    m_X += dx;
    m_Y += dy;
    // A picture fill is placed in stage pixels: it travels with the shape.
    if (m_Shape && m_Shape->GetFillBitmap()) {
        SetFillBitmapX(GetFillBitmapX() + dx);
        SetFillBitmapY(GetFillBitmapY() + dy);
    }
    return this;
}

namespace {

// Bones lie in stage coordinates of their own: they do not follow a move of
// the record they are laid over.
void MoveBonesBy(const ShapeByFrame& record, float dx, float dy)
{
    // Moves only bones, never the record passed in, whose own position the caller has already
    // changed. The recursion reaches skeletons held by children at any depth; null bones and null
    // children are skipped.
    if (const CSkeleton* skeleton = record.GetSkeleton())
        for (int i = 0; i < skeleton->GetBoneCount(); ++i)
            if (ShapeByFrame* bone = skeleton->GetBoneAt(i))
                bone->MoveBy(dx, dy);
    for (int k = 0; k < record.GetChildCount(); ++k)
        if (const ShapeByFrame* child = record.GetChildAt(k))
            MoveBonesBy(*child, dx, dy);
}

}  // namespace

void ShapeByFrame::MoveWithBones(float dx, float dy)
{
    MoveBy(dx, dy);
    MoveBonesBy(*this, dx, dy);
}

int ShapeByFrame::MatchPlacement(const ShapeByFrame& other, float dx, float dy)
{
    // The position is computed from the other record, not added to the present one, so repeated
    // calls during a drag do not accumulate. With the other at x = 10, calls with dx 3 and then 5
    // give 13 and then 15, not 18.
    m_X = other.m_X + dx;
    m_Y = other.m_Y + dy;
    SetFillBitmapX(other.GetFillBitmapX() + dx);
    SetFillBitmapY(other.GetFillBitmapY() + dy);
    // Bones lie in stage coordinates of their own: the skeleton is carried
    // along, or it would stay behind where the shape was.
    CSkeleton* mine = GetSkeleton();
    const CSkeleton* theirs = other.GetSkeleton();
    if (mine && theirs)
        mine->PlaceBonesLike(*theirs, dx, dy);
    return 1;
}

int ShapeByFrame::MoveRelativeTo(CVKeyFrame* keyFrame, const ShapeByFrame& reference, float dx, float dy)
{
    if (!IsSelected() || !IsEditable())
        return 0;
    // When a motion path sets the position, the record stays where it is but still answers 1, as a
    // handled record does. Answer 0 is kept for one that is not selected or not editable.
    if (m_Shape->IsPositionSetByMotionPath(keyFrame))
        return 1;
    return MatchPlacement(reference, dx, dy);
}

ShapeByFrame* ShapeByFrame::SelectInAllFrames()
{
    // The record's own flag is cleared because the definition's flag now makes IsSelected true.
    // Without a definition the record simply ends up deselected.
    m_Selected = 0;
    if (m_Shape)
        m_Shape->m_SelectedInAllFrames = 1;
    return this;
}

namespace {

// Selects, in the key frames first..last of the current movie, every record
// whose definition the current frame's selection marked.
void SelectMarkedInRange(int first, int last)
{
    CZevMovie* movie = GetDocumentHost().GetCurrentMovie();
    if (!movie)
        return;
    // The marks must be taken before the deselection: they are what remembers the selection once
    // it has been cleared in all frames.
    movie->MarkSelectedShapes();
    movie->DeselectAllFrames();
    int count = movie->GetKeyFrameCount();
    // Limits the range to the existing key frames. With 10 frames, a last of 1 << 30 becomes 9;
    // with none it becomes -1 and the loop does not run.
    if (last >= count)
        last = count - 1;
    for (int i = first < 0 ? 0 : first; i <= last; ++i) {
        CVKeyFrame* frame = movie->m_KeyFrames.GetAt(i);
        if (!frame)
            continue;
        for (ShapeByFrame* record : frame->CurrentShapes())
            if (record && record->GetShape() && record->GetShape()->m_ChangeMark)
                record->Select();
    }
}

}  // namespace

void ShapeByFrame::SelectToFirstFrame()
{
    // Set before the marking pass, so that this record counts as part of the current frame's
    // selection and its definition is carried to the other frames.
    m_Selected = 1;
    SelectMarkedInRange(0, GetMainFrameState().m_CurrentFrame);
}

void ShapeByFrame::SelectToLastFrame()
{
    m_Selected = 1;
    // The large number means "up to the end" and is cut down to the last key frame by
    // SelectMarkedInRange.
    SelectMarkedInRange(GetMainFrameState().m_CurrentFrame, 1 << 30);
}

void ShapeByFrame::SetShown(int shown)
{
    if (m_Shape)
        m_Shape->m_Visible = shown;
}

ShapeByFrame* ShapeByFrame::HideIfSelected()
{
    if (!IsSelected())
        return nullptr;
    // Visibility belongs to the definition, so the object disappears from every frame that shows
    // it. Null tells the caller that the record was not selected and nothing changed.
    SetShown(0);
    return Deselect();
}

int* ShapeByFrame::GetLevelValue(int* out) const
{
    if (out)
        *out = GetLevel();
    return out;
}

void ShapeByFrame::CollectSelectedDefinition(int& count)
{
    if (!IsSelected() || !m_Shape)
        return;
    // The count is the next free place and is passed from record to record. The list grows when
    // needed but is not shortened here, so only its first `count` entries belong to the present
    // collection. With count 2 and a list of 2, the list grows to 3, place 2 is filled and count
    // becomes 3. The same definition met twice is entered twice.
    auto& list = GetMainFrameState().m_SelectedDefinitions;
    if (count < 0)
        count = 0;
    if (static_cast<size_t>(count) >= list.size())
        list.resize(static_cast<size_t>(count) + 1, nullptr);
    list[static_cast<size_t>(count)] = m_Shape;
    ++count;
    // The mark lets later passes, such as LowestMarkedLevel, recognise the collected definitions.
    m_Shape->m_ChangeMark = 1;
}

void ShapeByFrame::LowestMarkedLevel(int& level) const
{
    // Keeps a running minimum across calls, so the caller has to start `level` above any real
    // level.
    if (m_Shape && m_Shape->m_ChangeMark && m_Shape->m_Level < level)
        level = m_Shape->m_Level;
}

void ShapeByFrame::MoveDefinitionInList(CZevMovie& movie, CShapeParent* preceding)
{
    MoveDefinitionAfter(movie, preceding);
}

void ShapeByFrame::MoveDefinitionAfter(CZevMovie& movie, CShapeParent* preceding)
{
    CTypedPtrArray<CShapeParent>& list = movie.m_LevelOrder;
    int p = list.Find(m_Shape);
    // With nothing to follow, a definition not yet listed goes to the front, and one already
    // listed keeps its place.
    if (!preceding) {
        if (p < 0)
            list.InsertAt(0, m_Shape);
        return;
    }
    int k = list.Find(preceding);
    if (k < 0)
        return;
    if (p < 0) {
        list.InsertAt(k + 1, m_Shape);
        return;
    }
    // Only a definition standing before `preceding` is moved; one already behind it stays, even if
    // others lie between. The entries after p up to k shift down by one and the definition takes
    // place k, so the length is unchanged. In A B C D, moving A after C (p = 0, k = 2) gives B C A
    // D.
    if (p < k) {
        for (int i = p; i < k; ++i)
            list.SetAt(i, list.GetAt(i + 1));
        list.SetAt(k, m_Shape);
    }
}

void ShapeByFrame::ApplyHitAreaValue(int value)
{
    if (IsSelected() && IsEditable())
        m_Shape->SetHitAreaValue(value);
}

void ShapeByFrame::ApplyLineSpacing(int value)
{
    if (IsSelected() && IsEditable())
        m_Shape->SetLineSpacing(value);
}

void ShapeByFrame::ApplyTextAlignment(int value)
{
    if (IsSelected() && IsEditable())
        m_Shape->SetTextAlignment(value);
}

int ShapeByFrame::ApplyTextFieldSettings(const CScrollSpecValues& values)
{
    auto* field = IsTextField() && IsSelected() && IsEditable() ? dynamic_cast<CTextField*>(m_Shape.Get()) : nullptr;
    if (!field)
        return 0;
    const auto& v = values;
    const auto color = [](int value) { return static_cast<uint32_t>(value); };
    // The order follows CScrollSpecValues: seven values for the slider, then the same seven for
    // the track. Entries 2, 5, 9 and 12 are colours and are converted to unsigned; a change to
    // either layout must be made in both.
    field->m_ScrollSpecs = {v[0], v[1], color(v[2]), v[3], v[4], color(v[5]), v[6],
                            v[7], v[8], color(v[9]), v[10], v[11], color(v[12]), v[13]};
    return 1;
}

void ShapeByFrame::MarkForWriting(int /*points*/)
{
    // Reads the record's own flag on purpose: a definition selected in every frame is not partly
    // selected, and IsSelected would not tell the two cases apart.
    if (m_Shape && m_Selected && !m_Shape->m_SelectedInAllFrames)
        m_Shape->m_PartlySelected = 1;
}

void ShapeByFrame::ToggleLock()
{
    // Asks IsSelected alone, since a locked record is not editable and could otherwise never be
    // unlocked here.
    if (IsSelected() && m_Shape)
        m_Shape->m_Locked = !m_Shape->m_Locked;
}

void ShapeByFrame::SetLock(int value)
{
    if (m_Shape)
        m_Shape->m_Locked = value;
}

bool ShapeByFrame::CheckSelectedAndEditable() const
{
    return IsSelected() && IsEditable();
}

CShapeParent* ShapeByFrame::SetDefinitionMark()
{
    if (!IsSelected() || !IsEditable())
        return nullptr;
    m_Shape->m_DefinitionMark = 1;
    return m_Shape;
}

ShapeByFrame* ShapeByFrame::CopyTo(ShapeByFrame& target) const
{
    // The copy shows the same definition rather than a duplicate of it. The saved gradient is not
    // copied, because each record deletes its own and a shared pointer would be deleted twice. The
    // mask link is not carried over here either.
    CopyTreeItemTo(target);
    target.m_HasFill = m_HasFill;
    target.m_WorkValue = m_WorkValue;
    target.m_X = m_X;
    target.m_Y = m_Y;
    // Assigned directly rather than through SetShape, so the target's gradient is not touched
    // here; the target takes its own counted use of the definition.
    target.m_Shape = m_Shape;
    target.m_GroupParent = m_GroupParent;
    target.m_BodyColor = m_BodyColor;
    target.m_BorderThickness = m_BorderThickness;
    target.m_BorderColor = m_BorderColor;
    target.m_Selected = m_Selected;
    target.m_BodyTransparency = m_BodyTransparency;
    target.m_BorderTransparency = m_BorderTransparency;
    target.m_PointEditing = m_PointEditing;
    target.m_LastWorkValue = m_LastWorkValue;
    target.m_SavedX = m_SavedX;
    target.m_SavedY = m_SavedY;
    target.m_Easing = m_Easing;
    target.m_EffectFrame = m_EffectFrame;
    return &target;
}

ShapeByFrame* ShapeByFrame::FindByShape(const CShapeParent* definition)
{
    return m_Shape == definition ? this : nullptr;
}

ShapeByFrame* ShapeByFrame::FindSelected()
{
    return IsSelected() && IsEditable() ? this : nullptr;
}

ShapeByFrame* ShapeByFrame::FindSelectedWithGradient()
{
    return IsEditable() && IsSelected() && GetGradient() ? this : nullptr;
}

ShapeByFrame* ShapeByFrame::FindSelectedWithFillBitmap()
{
    // IsEditable has to come first, as it guarantees that m_Shape is set before the bitmap is
    // asked for.
    return IsEditable() && IsSelected() && m_Shape->GetFillBitmap() ? this : nullptr;
}

ShapeByFrame* ShapeByFrame::FindSelectedText()
{
    return IsEditable() && IsSelected() && IsText() ? this : nullptr;
}

int ShapeByFrame::GetHandleSize() const
{
    const CMainFrameState& main = GetMainFrameState();
    int size = main.m_HandleSize;
    if (main.m_Zoom > 3.0f)
        size *= static_cast<int>(main.m_Zoom * 0.33f);
    return size;
}

void ShapeByFrame::MoveByScaled(float dx, float dy, float scale)
{
    // Turns a distance in scaled units into the record's own: dx = 30 at scale 2 moves it by 15.
    // The scale must not be zero. The fields are written directly, so an override of MoveBy does
    // not run.
    float x = dx / scale;
    float y = dy / scale;
    m_X += x;
    m_Y += y;
    if (m_Shape && m_Shape->GetFillBitmap()) {
        SetFillBitmapX(GetFillBitmapX() + x);
        SetFillBitmapY(GetFillBitmapY() + y);
    }
}

void ShapeByFrame::SetLegacyButton(int flag)
{
    if (!m_Shape)
        return;
    m_Shape->m_LegacyButton = flag;
    if (flag) {
        // A button cannot serve as a mask at the same time, so the mask role is withdrawn. A group
        // also loses its transitions and its spin and rotate effects.
        m_Shape->SetIsMask(0);
        m_Shape->SetMaskDepth(-1);
        if (IsGroup()) {
            m_Shape->DeleteTransitions();
            m_Shape->DeleteSpinRotateEffects();
        }
        return;
    }
    // Switching the button off strips what only a button uses: state holders, sounds with their
    // loop counts, and actions. Nothing is kept for switching it on again.
    m_Shape->SetOverStateHolder(nullptr);
    m_Shape->SetDownStateHolder(nullptr);
    m_Shape->SetUpSound(nullptr);
    m_Shape->SetOverSound(nullptr);
    m_Shape->SetDownSound(nullptr);
    m_Shape->DeleteAllActions();
    m_Shape->SetHasButtonStates(0);
    m_Shape->SetUpSoundLoops(0);
    m_Shape->SetOverSoundLoops(0);
    m_Shape->SetDownSoundLoops(0);
    m_Shape->SetHitAreaValue(100);
}

void ShapeByFrame::SetMaskShown(int flag)
{
    // Only a mask takes the flag. While it is set, IsEditable answers false for every record of
    // this definition.
    if (m_Shape && m_Shape->IsMask())
        m_Shape->m_MaskShown = flag;
}

void ShapeByFrame::DeselectEnclosingGroups(CVKeyFrame& keyFrame)
{
    // A damaged chain of groups must not loop forever.
    int guard = 0;
    // Climbs by turning each group definition into its record in this key frame and reading that
    // record's own group. The walk ends at the top level or at a group that has no record in the
    // frame.
    for (CShapeParent* group = m_GroupParent; group && guard < 100000; ++guard) {
        ShapeByFrame* record = keyFrame.FindShapeByDefinition(group);
        if (!record)
            break;
        // Only the flag for this frame is cleared; unlike Deselect, this leaves a group's
        // every-frame selection in place.
        record->m_Selected = 0;
        group = record->m_GroupParent;
    }
}

CShapeParent* ShapeByFrame::FindOutermostRotatingGroup() const
{
    CShapeParent* outermost = nullptr;
    int guard = 0;
    // Follows the definitions' own group links, not the records, and stops at the first group that
    // does not rotate. If B and C rotate and D does not, an object in B in C in D gives C. If B
    // does not rotate the answer is null, whatever C does.
    for (CShapeParent* group = m_Shape ? m_Shape->m_GroupDefinition : nullptr;
         group && group->HasRotateEffect() && guard < 100000; group = group->m_GroupDefinition, ++guard)
        outermost = group;
    return outermost;
}

void ShapeByFrame::GetDocumentBounds(float& left, float& right, float& top, float& bottom) const
{
    const CMainFrameState& main = GetMainFrameState();
    const CPoint origin{main.m_ScrollOriginX, main.m_ScrollOriginY};
    // Guards the divisions below against a zero or negative zoom.
    const float zoom = main.m_Zoom > 0.0f ? main.m_Zoom : 1.0f;
    CRect rect{};
    // The extremes start reversed, so the first point measured replaces all four.
    int maxX = -2147483647, minX = 2147483647, maxY = -2147483647, minY = 2147483647, found = 0;
    ExtendSelectedBounds(rect, origin, zoom, maxX, minX, maxY, minY, found);
    if (!found) {
        left = right = top = bottom = 1.0f;
        return;
    }
    // Takes view pixels back to stage units by removing the scroll origin and then the zoom: minX
    // = 140 with origin 100 and zoom 2 gives 20.
    left = static_cast<float>(minX - origin.x) / zoom;
    right = static_cast<float>(maxX - origin.x) / zoom;
    top = static_cast<float>(minY - origin.y) / zoom;
    bottom = static_cast<float>(maxY - origin.y) / zoom;
}

namespace {

// The index a reference is written as; -1 when the definition is not listed.
int DefinitionIndex(const CZevMovie* movie, const CShapeParent* definition, int wholeDocument)
{
    if (!movie || !definition)
        return -1;
    // The index counts within the list being written, so one definition can have different numbers
    // in a whole and in a partial write.
    return wholeDocument ? movie->m_ShapeParents.Find(definition) : movie->m_SelectedShapeParents.Find(definition);
}

// The first of these classes the definition is a kind of, for the problem
// report.
const char* DefinitionKindName(const CShapeParent& definition)
{
    // The first match wins, so a class derived from another one in this list has to be tested
    // before it, or the base's name would be reported.
    const CShapeParent* d = &definition;
    if (dynamic_cast<const CShapeGroupParent*>(d))
        return "CShapeGroupParent";
    if (dynamic_cast<const NSidedShape*>(d))
        return "NSidedShape";
    if (dynamic_cast<const CBonesShape*>(d))
        return "CBonesShape";
    if (dynamic_cast<const CGlyphParent*>(d))
        return "CGlyphParent";
    if (dynamic_cast<const CTextField*>(d))
        return "CTextField";
    if (dynamic_cast<const CSpriteGlyphParent*>(d))
        return "CSpriteGlyphParent";
    if (dynamic_cast<const CShapeText*>(d))
        return "CShapeText";
    if (dynamic_cast<const CShapeNonText*>(d))
        return "CShapeNonText";
    if (dynamic_cast<const CShapeSwf*>(d))
        return "CShapeSwf";
    if (dynamic_cast<const CShapeSprite*>(d))
        return "CShapeSprite";
    return "unknown";
}

}  // namespace

void ShapeByFrame::SavePositionAndStyle(CRecordWriter& writer) const
{
    // Load reads these fields in this same order. Thickness and the transparencies are written as
    // unsigned values and converted back to int there.
    writer.Real("$x$", m_X);
    writer.Real("$y$", m_Y);
    writer.Unsigned("$bc$", m_BodyColor);
    writer.Int("$fc$", m_HasFill);
    writer.Unsigned("$ot$", static_cast<uint32_t>(m_BorderThickness));
    writer.Unsigned("$oc$", m_BorderColor);
    writer.Unsigned("$ba$", static_cast<uint32_t>(m_BodyTransparency));
    writer.Unsigned("$oa$", static_cast<uint32_t>(m_BorderTransparency));
}

int ShapeByFrame::Save(CRecordWriter& writer, int wholeDocument)
{
    if (m_Valid != 1) {
        writer.ReportProblem("bad ShapeByFrame pointer");
        return 0;
    }
    const CZevMovie* movie = writer.CurrentMovie();
    int index = -1;
    if (m_Shape) {
        // An unlisted definition and an unlisted group are treated differently: the first is
        // reported and written as -1, while the second makes the whole record fail. A definition
        // whose validity field is not 1 fails as well.
        index = DefinitionIndex(movie, m_Shape, wholeDocument);
        if (index < 0) {
            if (m_Shape->m_Valid != 1) {
                writer.ReportProblem("bad pointer for CShapeParent");
                return 0;
            }
            std::string report = std::string(DefinitionKindName(*m_Shape)) +
                                 (wholeDocument ? ", bAllParent = TRUE, Index < 0" : ", bAllParent = FALSE, Index < 0") +
                                 "\r\nname = " + m_Shape->m_Name;
            if (m_GroupParent)
                report += "\r\nInside a group";
            writer.ReportProblem(report);
            writer.State().m_SaveProblem = 1;
            // Written as naming no definition: the reader drops the record
            // and the rest of the document still saves.
            index = -1;
        }
    }
    int groupIndex = -1;
    // With m_DetachFromGroup set, the record is written as belonging to no group, without a
    // report.
    if (m_GroupParent && !writer.State().m_DetachFromGroup) {
        groupIndex = DefinitionIndex(movie, m_GroupParent, wholeDocument);
        if (groupIndex < 0) {
            std::string report = wholeDocument
                                     ? "ShapeByFrame: bAllParent = TRUE, finding index for groupparent, Index < 0"
                                     : "ShapeByFrame: bAllParent = FALSE, finding index for groupparent, Index < 0";
            writer.ReportProblem(report);
            return 0;
        }
    }
    writer.Int("$p$", index);
    writer.Int("$gp$", groupIndex);
    SavePositionAndStyle(writer);
    writer.Real("$rx$", m_Rx);
    writer.Real("$ry$", m_Ry);
    writer.Unsigned("$ea$", static_cast<uint32_t>(m_Easing));
    return writer.Ok() ? 1 : 0;
}

namespace {

// Resolves a definition reference read from a file: -1 is none; anything
// else must name a filled entry of the movie's definitions.
bool ResolveDefinition(CRecordReader& reader, int value, const char* tag, CShapeParent*& out)
{
    out = nullptr;
    if (value == -1)
        return true;
    CZevMovie* movie = reader.CurrentMovie();
    // The file counts definitions from 0, while the movie may already hold others, so the base is
    // added: value 3 with base 40 means entry 43. The sum is made in 64 bits so that a huge value
    // from the file cannot wrap round and pass the range check.
    long long index = static_cast<long long>(value) + reader.State().m_ShapeParentBase;
    if (!movie || value < 0 || index >= movie->m_ShapeParents.GetSize() || !movie->m_ShapeParents.GetAt(static_cast<int>(index)))
        return reader.BadValue(tag);
    out = movie->m_ShapeParents.GetAt(static_cast<int>(index));
    return true;
}

}  // namespace

int ShapeByFrame::Load(CRecordReader& reader)
{
    reader.SetClass("ShapeByFrame");
    const int version = reader.Version();

    int value = 0;
    if (!reader.Int(value, "$p$", "$parent$"))
        return 0;
    CShapeParent* definition = nullptr;
    if (!ResolveDefinition(reader, value, "$p$", definition))
        return 0;
    // For -1 the record keeps the definition it already had. The group parent below is different:
    // -1 sets it to null.
    if (definition)
        m_Shape = definition;

    if (!reader.Int(value, "$gp$", "$groupparent$"))
        return 0;
    if (!ResolveDefinition(reader, value, "$gp$", m_GroupParent))
        return 0;

    if (!reader.Float(m_X, "$x$", "$xtranslate$", "$xtranslate$") ||
        !reader.Float(m_Y, "$y$", "$ytranslate$", "$ytranslate$") ||
        !reader.Unsigned(m_BodyColor, "$bc$", "$bodycolor$", "$bodycolor$") ||
        !reader.Bool(m_HasFill, "$fc$", "$fillcolor$", "$fillcolor$"))
        return 0;
    uint32_t thickness = 0;
    if (!reader.Unsigned(thickness, "$ot$", "$borderthickness$", "$borderthickness$") ||
        !reader.Unsigned(m_BorderColor, "$oc$", "$bordercolor$", "$bordercolor$"))
        return 0;
    m_BorderThickness = static_cast<int>(thickness);
    // Older files lack the later fields, and the record then keeps the values it had before
    // loading. Save writes all of them, so a new field needs its own version test here, in the
    // place where Save writes it. A failed read returns 0 with the earlier fields already stored.
    if (version > 2) {
        uint32_t body = 0, border = 0;
        if (!reader.Unsigned(body, "$ba$", "$bodytrans$", "$bodytrans$") ||
            !reader.Unsigned(border, "$oa$", "$bordertrans$", "$bordertrans$"))
            return 0;
        m_BodyTransparency = static_cast<int>(body);
        m_BorderTransparency = static_cast<int>(border);
    }
    if (version >= 84 && (!reader.Float(m_Rx, "$rx$") || !reader.Float(m_Ry, "$ry$")))
        return 0;
    if (version >= 85) {
        uint32_t easing = 0;
        if (!reader.Unsigned(easing, "$ea$"))
            return 0;
        m_Easing = static_cast<int>(easing);
    }
    return 1;
}

namespace {

// One row of an image table: the first row whose kind test the definition
// answers chooses the pair; without a match the pair is 14, 14.
struct TreeImageRow {
    bool (CShapeParent::*test)() const;
    int image;
    int selected;
};

// True when a row matched.
template <size_t N>
bool PickTreeImages(const CShapeParent* definition, const TreeImageRow (&rows)[N], int& image, int& selectedImage)
{
    // The pair is set before any test, so callers have a valid image even without a match. A null
    // definition counts as matched, which stops GetShapeTreeImages from going on to use it.
    image = selectedImage = 14;
    if (!definition)
        return true;
    for (const TreeImageRow& row : rows)
        if ((definition->*row.test)()) {
            image = row.image;
            selectedImage = row.selected;
            return true;
        }
    return false;
}

}  // namespace

void ShapeByFrame::GetShapeTreeImages(int& image, int& selectedImage) const
{
    // Row order decides: a definition that is both a button and a text gets image 0. The GIF row
    // shows 5, and 29 when selected.
    static const TreeImageRow rows[] = {
        {&CShapeParent::IsButton, 0, 0},          {&CShapeParent::IsSwf, 4, 4},
        {&CShapeParent::IsFlvSprite, 5, 5},       {&CShapeParent::IsGifSprite, 5, 29},
        {&CShapeParent::IsImported3DSprite, 5, 30}, {&CShapeParent::IsTextField, 6, 6},
        {&CShapeParent::IsText, 1, 1},
    };
    // Then the kinds whose row gives their picture (components, divs),
    // ahead of the clips and filled shapes.
    static const TreeImageRow after[] = {
        {&CShapeParent::IsSprite, 3, 3},
        {&CShapeParent::HasFillBitmap, 2, 2},
    };
    if (PickTreeImages(m_Shape, rows, image, selectedImage))
        return;
    // m_Shape is not null here, as the call above answers true for null. A negative
    // objectsPaneImage means the kind has no picture of its own, and the search goes on.
    if (const CObjectKind* kind = m_Shape->GetObjectKind(); kind && kind->objectsPaneImage >= 0) {
        image = selectedImage = kind->objectsPaneImage;
        return;
    }
    PickTreeImages(m_Shape, after, image, selectedImage);
}

void ShapeByFrame::GetGroupTreeImages(int& image, int& selectedImage) const
{
    // Here one table settles everything and the object kind's picture is not consulted. Sprites
    // are tested ahead of texts, but after the more specific FLV, GIF and 3D rows, which would
    // otherwise lose to image 3 whenever IsSprite also answers true.
    static const TreeImageRow rows[] = {
        {&CShapeParent::IsButton, 0, 0},        {&CShapeParent::IsSwf, 4, 4},
        {&CShapeParent::IsFlvSprite, 5, 5},     {&CShapeParent::IsGifSprite, 5, 29},
        {&CShapeParent::IsImported3DSprite, 5, 30}, {&CShapeParent::IsSprite, 3, 3},
        {&CShapeParent::IsTextField, 6, 6},     {&CShapeParent::IsText, 1, 1},
        {&CShapeParent::HasFillBitmap, 2, 2},
    };
    PickTreeImages(m_Shape, rows, image, selectedImage);
}
