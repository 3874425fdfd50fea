/*
 * Turns a scene's key frames into the rows the score draws, and carries out the edits made on
 * those rows. Selection rows come first: effect rows are built from them and add spans and icons,
 * while action and sound rows are read from the key frames directly. Cells count from the scene's
 * start, but the editing functions take key frame indexes of the whole movie. The edits work on
 * the movie's key frames and leave rows already built untouched, so rows have to be built or
 * refreshed again afterwards. Group key frames hold no objects or events here and are passed over
 * throughout.
 */
#include "timeline/ScoreRows.h"

#include <algorithm>

#include "common/Notices.h"
#include "model/MainFrameState.h"
#include "model/action/Action.h"
#include "model/effect/Effect.h"
#include "model/sound/SwfSound.h"
#include "model/edit/GlobalChange.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

namespace {

// An object is listed when every group around it is expanded, so one closed outer group hides all
// that is nested in it. An object outside any group is listed at once. The guard ends the walk
// after 256 levels, should the links form a loop.
bool IsListed(const CShapeParent* shape, const std::set<const CShapeParent*>& expanded)
{
    int guard = 0;
    for (const CShapeParent* group = shape->m_GroupDefinition; group && guard < 256;
         group = group->m_GroupDefinition, ++guard)
        if (!expanded.count(group))
            return false;
    return true;
}

// The object's record in the key frame: the state byte it shows there.
std::uint8_t StateIn(const CVKeyFrame& frame, const CShapeParent* shape)
{
    // A group key frame counts as empty for each object, whatever records it has.
    if (frame.IsGroup())
        return kScoreAbsent;
    // A group's members are found inside its record.
    for (ShapeByFrame* record : frame.CurrentShapes())
        if (const ShapeByFrame* found = record ? record->FindByShape(shape) : nullptr)
            return found->IsSelected() || shape->m_SelectedInAllFrames ? kScoreSelected : kScorePresent;
    return kScoreAbsent;
}

// Keeps the scene's key frames within the movie's; their number.
int ClampScene(const CZevMovie& movie, int& sceneStart, int& sceneEnd)
{
    // Changes the caller's bounds in place. The start is clamped first because it is the lower
    // limit for the end. With 10 key frames, 8 to 15 becomes 8 to 10 and gives 2; 12 to 3 becomes
    // 10 to 10 and gives 0, which the builders answer with no rows.
    const int keyFrames = movie.GetKeyFrameCount();
    sceneStart = std::clamp(sceneStart, 0, keyFrames);
    sceneEnd = std::clamp(sceneEnd, sceneStart, keyFrames);
    return sceneEnd - sceneStart;
}

}  // namespace

void CScoreItem::CheckValidity(const char* className)
{
    if (m_bChecked)
        return;
    // Set before the test, so an item gives its message at most once however often it is checked.
    m_bChecked = true;
    if (m_nValid != 1)
        common::Tell(std::string("Bad ") + className + " pointer -- please report this problem to support.");
}

bool CSelectionScoreItem::IsPresentAnywhere() const
{
    return std::any_of(m_States.begin(), m_States.end(), [](std::uint8_t s) { return s != kScoreAbsent; });
}

// Counts the groups around the object: 0 for a null or ungrouped one, 2 for a member of a group
// within a group. The limit of 256 ends a looping chain.
int GroupDepth(const CShapeParent* shape)
{
    int depth = 0;
    for (const CShapeParent* group = shape ? shape->m_GroupDefinition : nullptr; group && depth < 256;
         group = group->m_GroupDefinition)
        ++depth;
    return depth;
}

ScoreRows BuildSelectionRows(const CZevMovie& movie, int sceneStart, int sceneEnd,
                             const std::set<const CShapeParent*>& expanded)
{
    ScoreRows rows;
    const int frameCount = ClampScene(movie, sceneStart, sceneEnd);
    if (frameCount == 0)
        return rows;
    // One place per level; a later definition of a level takes its place.
    std::vector<CShapeParent*> levels;
    for (int i = 0; i < movie.GetShapeParentCount(); ++i) {
        CShapeParent* shape = movie.GetShapeParent(i);
        // Negative levels must be dropped before the cast below, which would turn them into huge
        // indexes for the resize.
        if (!shape || !IsListed(shape, expanded) || shape->GetLevel() < 0)
            continue;
        const auto level = static_cast<std::size_t>(shape->GetLevel());
        if (level >= levels.size())
            levels.resize(level + 1, nullptr);
        levels[level] = shape;
    }
    // Walks the levels backwards, so the highest level gives the first row. Levels that no listed
    // object uses are still null and are passed over.
    for (auto it = levels.rbegin(); it != levels.rend(); ++it) {
        CShapeParent* shape = *it;
        if (!shape)
            continue;
        std::unique_ptr<CSelectionScoreItem> row =
            shape->IsGroupParent() ? std::make_unique<CGroupSelectionScoreItem>(shape, shape->Name(), frameCount)
                                   : std::make_unique<CSelectionScoreItem>(shape, shape->Name(), frameCount);
        for (int f = sceneStart; f < sceneEnd; ++f) {
            const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(f);
            const std::uint8_t state = frame ? StateIn(*frame, shape) : kScoreAbsent;
            if (state != kScoreAbsent)
                row->SetPresence(f - sceneStart, state == kScoreSelected);
        }
        // Objects that appear in none of the scene's key frames get no row. BuildEffectRows relies
        // on this: each row it receives has at least one present cell.
        if (row->IsPresentAnywhere())
            rows.push_back(std::move(row));
    }
    return rows;
}

// Updates the marks in place without building rows again. Cells are written just where the object
// is present, so one that has left a key frame keeps its old mark; adding, moving or deleting
// objects calls for new rows. sceneStart must be the start the rows were built with, since cell f
// is read from key frame sceneStart + f.
void RefreshSelectionMarks(ScoreRows& rows, const CZevMovie& movie, int sceneStart)
{
    for (auto& row : rows) {
        const CShapeParent* shape = row->GetShape();
        if (!shape)
            continue;
        for (int f = 0; f < row->FrameCount(); ++f) {
            const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(sceneStart + f);
            const std::uint8_t state = frame ? StateIn(*frame, shape) : kScoreAbsent;
            if (state != kScoreAbsent)
                row->SetPresence(f, state == kScoreSelected);
        }
    }
}

int ScoreGeometry::FrameAt(int x) const
{
    // Cells are centred on their x position, hence the half cell added before dividing. With a
    // cell width of 10, frameAreaLeft 100 and firstVisible 3, x0 is 70, and x from 95 to 104 gives
    // frame 3. At 94 the division would give the scrolled-out frame 2, so the test below returns
    // -1 instead. The result has no upper limit; the caller compares it with the frame count.
    const int x0 = frameAreaLeft - kCellWidth * firstVisible;
    if (x < frameAreaLeft - kCellWidth / 2)
        return -1;
    return (x - x0 + kCellWidth / 2) / kCellWidth;
}

void SelectObjectInKeyFrame(CZevMovie& movie, CMainFrameState& state, int index, ShapeByFrame* record, bool add)
{
    CVKeyFrame* key = index >= 0 && index < movie.GetKeyFrameCount() ? movie.m_KeyFrames.GetAt(index) : nullptr;
    if (!key || key->IsGroup() || !record)
        return;
    // Without add, the old selection is cleared first. In selection scope 1 the other key frames
    // keep theirs; otherwise they are cleared too.
    if (!add) {
        if (state.m_SelectionScope != 1)
            for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
                if (CVKeyFrame* other = movie.m_KeyFrames.GetAt(i); other && other != key && !other->IsGroup())
                    other->DeselectAll(0);
        // StateIn shows an object as selected while this mark is set, even if its record is not.
        // It is dropped here for objects the key frame does not hold, which the key frame's own
        // DeselectAll is not asked about.
        for (int i = 0; i < movie.GetShapeParentCount(); ++i)
            if (CShapeParent* shape = movie.GetShapeParent(i); shape && !key->FindShapeByDefinition(shape))
                shape->m_SelectedInAllFrames = 0;
        key->DeselectAll(0);
    }
    CGlobalSelectShape(state, record).Execute();
}

bool MoveObjectToKeyFrame(CZevMovie& movie, const CShapeParent* shape, int from, int to, int stepId)
{
    const int count = movie.GetKeyFrameCount();
    if (!shape || from == to || from < 0 || to < 0 || from >= count || to >= count)
        return false;
    CVKeyFrame* source = movie.m_KeyFrames.GetAt(from);
    CVKeyFrame* target = movie.m_KeyFrames.GetAt(to);
    // All refusals come before BeginModification, so a false result leaves both key frames as they
    // were. A target that already holds the object is refused, as it would end up with two records
    // of it.
    if (!source || !target || source->IsGroup() || target->IsGroup() || target->FindShapeByDefinition(shape))
        return false;
    const ShapeByFrame* found = source->FindShapeByDefinition(shape);
    // The lookup must yield the object's own record, and a member of a group cannot move by
    // itself.
    if (!found || found->GetShape() != shape || shape->m_GroupDefinition)
        return false;
    constexpr const char* kLabel = "Move to key frame";
    // Both key frames are modified under the same label and stepId, which ties the two halves of
    // the move to one step.
    source->BeginModification(1, kLabel, stepId);
    target->BeginModification(1, kLabel, stepId);
    // The new states hold copies: the record to move is the source's copy.
    ShapeByFrame* record = source->FindShapeByDefinition(shape);
    // RemoveShape detaches the record without freeing it, so the same record can be handed to the
    // target, which then holds it.
    source->RemoveShape(record);
    target->InsertShapeByLevel(record);
    return true;
}

ScoreRows BuildActionSoundRows(const CZevMovie& movie, int sceneStart, int sceneEnd, unsigned frameRate)
{
    ScoreRows rows;
    const int frameCount = ClampScene(movie, sceneStart, sceneEnd);
    if (frameCount == 0)
        return rows;
    auto inScene = [&](int k) { return k >= sceneStart && k < sceneEnd; };
    // Finds the row by file name, so sounds with the same name share one. The row is made on first
    // use, and the callers ask for it just when a cell inside the scene is to be set; a sound that
    // is not heard in the scene leaves no empty row.
    auto soundRow = [&](const std::string& name) -> CScoreItem& {
        for (auto& row : rows)
            if (row->IsSound() && row->Name() == name)
                return *row;
        rows.push_back(std::make_unique<CSoundScoreItem>(name, frameCount));
        return *rows.back();
    };
    auto stopsSounds = [](const CVKeyFrame& frame) {
        for (int a = 0; a < frame.GetActionCount(); ++a)
            if (const CAction* action = frame.GetActionAt(a))
                if (action->GetKind() == CAction::kUnloadMovie || action->GetKind() == CAction::kStopSounds)
                    return true;
        return false;
    };
    const int keyFrames = movie.GetKeyFrameCount();
    // Runs over the whole movie, not just the scene, because a sound begun in an earlier key frame
    // may still be playing when the scene starts.
    for (int k = 0; k < keyFrames; ++k) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k);
        if (!frame || frame->IsGroup())
            continue;
        if (const CSwfSound* sound = frame->GetSoundCount() > 0 ? frame->GetSoundAt(0) : nullptr) {
            const std::string name = sound->GetFileNameOnly();
            if (inScene(k))
                soundRow(name).SetSoundAt(k - sceneStart, true);
            // Plays on while its loops last, until a frame stops the sounds.
            const double length = std::max(1, frame->GetSoundLoops()) * static_cast<double>(sound->m_fDuration);
            // Counts the frames played since the sound began: one for each key frame plus its
            // tweens. At 12 frames a second, with 11 tweens on each key frame and a sound of 2.5
            // seconds, the next two key frames are reached at 1 and 2 seconds and are marked; the
            // third, at 3 seconds, ends the walk.
            long long walked = 0;
            for (int j = k; j < keyFrames; ++j) {
                const CVKeyFrame* next = movie.m_KeyFrames.GetAt(j);
                // This also covers the starting key frame itself: if it holds a stopping action,
                // its start mark stays but nothing after it is marked.
                if (!next || stopsSounds(*next))
                    break;
                // Whole seconds, rounded down. A frame rate of 0 keeps this at 0, so the sound
                // then runs until a stopping frame or the movie's end.
                const long long elapsed = frameRate ? walked / frameRate : 0;
                if (length < static_cast<double>(elapsed))
                    break;
                if (j > k && inScene(j))
                    soundRow(name).SetSoundAt(j - sceneStart, false);
                walked += 1 + (next->IsGroup() ? 0 : std::max(0, next->GetTweens()));
            }
        }
        if (!inScene(k))
            continue;
        for (int a = 0; a < frame->GetActionCount(); ++a) {
            const CAction* action = frame->GetActionAt(a);
            if (!action)
                continue;
            CScoreItem* row = nullptr;
            // Takes the first row of the same kind whose cell for this key frame is still free.
            // Two actions of one kind in a key frame thus need two rows, while a single one in the
            // next key frame goes back to the first. A row is named after the action that created
            // it.
            for (auto& r : rows)
                if (r->IsAction() && r->GetActionKind() == action->GetKind() && r->GetActionAt(k - sceneStart) < 0) {
                    row = r.get();
                    break;
                }
            if (!row) {
                rows.push_back(std::make_unique<CActionScoreItem>(action->GetKind(), action->m_strName, frameCount));
                row = rows.back().get();
            }
            row->SetActionAt(k - sceneStart, a);
        }
    }
    return rows;
}

namespace {

// Gives null for an index out of range, a missing key frame or a group key frame, so callers have
// a single test for all three.
CVKeyFrame* PlainKeyFrame(CZevMovie& movie, int index)
{
    CVKeyFrame* frame = index >= 0 && index < movie.GetKeyFrameCount() ? movie.m_KeyFrames.GetAt(index) : nullptr;
    return frame && !frame->IsGroup() ? frame : nullptr;
}

// Compares pointers, not contents: an equal action that is a different object is not found.
int IndexOfAction(const CVKeyFrame& frame, const CAction* action)
{
    for (int a = 0; a < frame.GetActionCount(); ++a)
        if (frame.GetActionAt(a) == action)
            return a;
    return -1;
}

}  // namespace

// Moves one action or sound by step key frames. Both ends must be plain key frames inside the
// scene, so an event cannot leave the scene this way.
bool ShiftFrameEvent(CZevMovie& movie, const FrameEventChoice& choice, int step, int sceneStart, int sceneEnd)
{
    const int to = choice.keyFrame + step;
    CVKeyFrame* source = PlainKeyFrame(movie, choice.keyFrame);
    CVKeyFrame* target = PlainKeyFrame(movie, to);
    if (choice.Empty() || !source || !target || choice.keyFrame < sceneStart || choice.keyFrame >= sceneEnd ||
        to < sceneStart || to >= sceneEnd)
        return false;
    if (choice.action) {
        const int index = IndexOfAction(*source, choice.action);
        // Cloning comes first, so a failure leaves both key frames unchanged. After a successful
        // move the target holds the clone, and choice.action is not the action found there.
        CAction* copy = index >= 0 ? choice.action->Clone() : nullptr;
        if (!copy)
            return false;
        target->AddAction(copy);
        source->RemoveActionAt(index);
        return true;
    }
    CSwfSound* sound = source->GetSoundCount() > 0 ? source->GetSoundAt(0) : nullptr;
    if (!sound)
        return false;
    // Taken by the target first, so the sound keeps a use throughout.
    target->AddSound(sound);
    source->RemoveSoundAt(0, movie);
    return true;
}

bool DeleteFrameEvent(CZevMovie& movie, const FrameEventChoice& choice)
{
    CVKeyFrame* frame = PlainKeyFrame(movie, choice.keyFrame);
    if (choice.Empty() || !frame)
        return false;
    if (choice.action) {
        const int index = IndexOfAction(*frame, choice.action);
        // The removal runs only if the key frame still holds this very action; otherwise the
        // result is false and nothing changes.
        return index >= 0 && frame->RemoveActionAt(index);
    }
    return frame->GetSoundCount() > 0 && frame->RemoveSoundAt(0, movie);
}

bool DeleteObjectsInAllFrames(CZevMovie& movie, const std::vector<const CShapeParent*>& shapes, int stepId)
{
    bool any = false;
    for (int k = 0; k < movie.GetKeyFrameCount(); ++k) {
        CVKeyFrame* frame = PlainKeyFrame(movie, k);
        if (!frame)
            continue;
        // True for an ungrouped object with a record of its own in this key frame. It is asked
        // again in the deletion loop, so an object listed twice is not found the second time.
        auto shows = [frame](const CShapeParent* shape) {
            const ShapeByFrame* found = shape ? frame->FindShapeByDefinition(shape) : nullptr;
            return found && found->GetShape() == shape && !shape->m_GroupDefinition;
        };
        // Key frames that show none of the objects are left out of the step and get no
        // modification.
        if (std::none_of(shapes.begin(), shapes.end(), shows))
            continue;
        frame->BeginModification(1, "Delete in all frames", stepId);
        // The step's own copies go; undo brings back the state before.
        for (const CShapeParent* shape : shapes)
            if (shows(shape)) {
                // Looked up after BeginModification, as in MoveObjectToKeyFrame, so that the
                // record deleted is the current state's copy.
                ShapeByFrame* record = frame->FindShapeByDefinition(shape);
                frame->RemoveShape(record);
                delete record;
            }
        any = true;
    }
    return any;
}

bool ShiftObjectsOneFrame(CZevMovie& movie, const std::vector<const CShapeParent*>& shapes, int step, int bound,
                          bool& groupSkipped)
{
    groupSkipped = false;
    bool any = false;
    for (const CShapeParent* shape : shapes) {
        int count = 0, first = -1, last = -1;
        if (!shape || movie.FindShapeFrameRange(shape, count, first, last, false) == 0)
            continue;
        if (shape->m_GroupDefinition) {
            groupSkipped = true;
            continue;
        }
        bound = std::clamp(bound, 0, movie.GetKeyFrameCount() - 1);
        ShapeByFrame* carried = nullptr;
        // Passes the records along like a bucket chain: each key frame receives its neighbour's
        // record and gives up its own. An object in key frames 2 to 4 with step 1 ends up in 3 to
        // 5, and key frame 2 receives null. Group key frames are stepped over with the record
        // still in hand. The step must not be 0, since k would then stand still.
        for (int k = step > 0 ? first : last; step > 0 ? k <= bound : k >= bound; k += step) {
            CVKeyFrame* frame = PlainKeyFrame(movie, k);
            if (!frame)
                continue;
            ShapeByFrame* old = frame->ReplaceShapeOfDefinition(shape, carried);
            any = any || old || carried;
            carried = old;
        }
        // With a bound of 4 in that example, the record from key frame 4 finds no place and is
        // freed here. If the chain ended in an empty key frame this is null, and deleting null
        // does nothing.
        delete carried;  // pushed past the bound
    }
    return any;
}

namespace {

// The effects an object's definition carries, as span lengths (-1: none).
struct EffectLengths {
    int fadeIn = -1, grow = -1, zoomIn = -1, rotateIn = -1;
    int fadeOut = -1, shrink = -1, zoomOut = -1, rotateOut = -1;
    bool spin = false, rotation = false, motionScript = false, threeD = false;
};

EffectLengths LengthsOf(const CShapeParent& shape)
{
    EffectLengths l;
    for (int i = 0; i < shape.GetTransitionCount(); ++i)
        if (const CEffect* e = shape.GetTransitionAt(i)) {
            // Negative counts become 0, because -1 is reserved for an effect that is not there. If
            // an object has two effects of one kind, the later one's length stands.
            const int n = std::max(0, e->GetKeyFrameCount());
            if (e->IsFadeIn())
                l.fadeIn = n;
            else if (e->IsFadeOut())
                l.fadeOut = n;
            else if (e->IsExpand())
                l.grow = n;
            else if (e->IsShrink())
                l.shrink = n;
            else if (e->IsZoomIn())
                l.zoomIn = n;
            else if (e->IsZoomOut())
                l.zoomOut = n;
        }
    for (int i = 0; i < shape.GetSpinRotateEffectCount(); ++i)
        if (const CEffect* e = shape.GetSpinRotateEffectAt(i)) {
            // The order decides: spin first, then rotation in the initial or the final frames.
            // What remains is taken as a rotation lasting the object's whole life.
            if (e->IsSpin())
                l.spin = true;
            else if (e->RotatesInInitialFrames())
                l.rotateIn = std::max(0, e->GetInitialFrameCount());
            else if (e->RotatesInFinalFrames())
                l.rotateOut = std::max(0, e->GetFinalFrameCount());
            else
                l.rotation = true;
        }
    l.motionScript = shape.GetMotionScriptEffectCount() > 0;
    l.threeD = shape.Get3dEffectCount() > 0;
    return l;
}

}  // namespace

EffectSpans CEffectScoreItem::Spans() const
{
    EffectSpans spans;
    // A span over the kinds the object has: least start to greatest end.
    auto join = [this](std::initializer_list<std::pair<Kind, char>> kinds, bool firstLast, int& first, int& end,
                       std::string& names) {
        // Ends are exclusive. A length is added to the start, while a last frame needs one more. A
        // fade-in from 2 for 5 frames and a grow from 2 for 8 join to 2 up to 10, with the names
        // "fg".
        for (const auto& [kind, name] : kinds) {
            if (!Has(kind))
                continue;
            const int from = GetStart(kind);
            const int to = firstLast ? GetSecond(kind) + 1 : from + std::max(0, GetSecond(kind));
            first = names.empty() ? from : std::min(first, from);
            end = names.empty() ? to : std::max(end, to);
            names += name;
        }
    };
    join({{kFadeIn, 'f'}, {kGrow, 'g'}, {kZoomIn, 'z'}, {kRotateIn, 'r'}}, false, spans.entranceFirst,
         spans.entranceEnd, spans.entranceKinds);
    // The exit kinds start their length before the last frame: the span
    // holds the frames after that start, up to the last.
    join({{kFadeOut, 'f'}, {kShrink, 's'}, {kZoomOut, 'z'}, {kRotateOut, 'r'}}, false, spans.exitFirst,
         spans.exitEnd, spans.exitKinds);
    // An object whose last frame is 10 with a fade-out of 3 is stored as start 7, length 3. Moving
    // both ends by one gives 8 up to 11, which is frames 8, 9 and 10.
    if (!spans.exitKinds.empty())
        ++spans.exitFirst, ++spans.exitEnd;
    join({{kSpin, 's'}, {kRotation, 'r'}, {kMotionScript, 'm'}, {k3d, '3'}}, true, spans.lifeFirst, spans.lifeEnd,
         spans.lifeKinds);
    return spans;
}

namespace {

// The frames a kind's span covers as drawn, first to end (exclusive).
struct KindFrames {
    CEffectScoreItem::Kind kind;
    char name;
    int first, end;
};

// The kinds of one span whose frames hold the first frame from `first` on
// that any of them holds; empty when none is in view.
std::string KindsComingIntoView(const std::vector<KindFrames>& kinds, int first, int* at = nullptr)
{
    int frame = -1;
    // A kind counts if some of its frames lie at or after the first visible one, and the earliest
    // such frame is kept. With f on 0 to 5 and g on 0 to 9, both ends exclusive, a view from 2
    // gives "fg" and one from 6 gives "g". A kind of length 0 holds no frame and adds no letter.
    for (const KindFrames& k : kinds)
        if (k.end > std::max(first, k.first))
            frame = frame < 0 ? std::max(first, k.first) : std::min(frame, std::max(first, k.first));
    std::string names;
    for (const KindFrames& k : kinds)
        if (frame >= 0 && k.first <= frame && frame < k.end)
            names += k.name;
    if (at)
        *at = frame;
    return names;
}

int IconOffset(const std::string& kinds, std::initializer_list<std::pair<const char*, int>> table)
{
    // The letters must match a table entry exactly, including their order, which follows the kind
    // lists in Icons. An empty string or an unlisted mix gives -1, meaning no icon.
    for (const auto& [names, offset] : table)
        if (kinds == names)
            return offset;
    return -1;
}

}  // namespace

int KindIconOffset(const CShapeParent& s)
{
    // The first kind that holds wins: a button or a picture is a clip too.
    const std::pair<bool, int> kinds[] = {
        {s.IsButton(), 0},
        {s.IsText() && !s.IsTextField(), 10},
        {s.IsTextField(), 60},
        {s.IsSwf(), 40},
        {s.IsFlv() || s.IsFlvSprite(), 50},
        {s.IsGifSprite(), 290},
        {s.IsImported3DSprite(), 300},
        {s.IsScrollBar(), 150},
        {s.IsPushButton(), 160},
        {s.IsCheckBox(), 170},
        {s.IsSlider(), 210},
        {s.IsListBox(), 180},
        {s.IsComboBox(), 190},
        {s.IsScrollPane(), 200},
        {s.IsSlideShow(), 220},
        {s.IsMediaPlayer(), 230},
        {s.IsColorPicker(), 240},
        {s.IsDateChooser(), 250},
        {s.IsKnob(), 260},
        {s.IsRichTextEditor(), 270},
        {s.IsSpectrumAnalyzer(), 280},
        {s.IsMenu(), 310},
        {s.IsTree(), 320},
        {s.IsWindow(), 320},
        {s.IsDiv(), 330},
        {s.IsSprite(), 30},
        {s.HasFillBitmap(), 20},
    };
    // All the tests above have already run when the table was built; this loop just picks the
    // first that held. A text field is kept out of the text entry there, so it gets 60 and not 10.
    for (const auto& [holds, offset] : kinds)
        if (holds)
            return offset;
    return -1;
}

int MaskIconOffset(const CShapeParent& shape)
{
    // An object that is both a mask and masked shows the mask icon, 80. Without either mark the
    // result is -1.
    return shape.IsMask() ? 80 : shape.m_MaskedMark ? 70 : -1;
}

EffectIcons CEffectScoreItem::Icons(int first) const
{
    // Collects the frames of each kind separately, where Spans joins them, because the icon
    // depends on which kinds are still in view at the first visible frame.
    auto frames = [this](std::initializer_list<std::pair<Kind, char>> kinds, int shift, bool firstLast) {
        std::vector<KindFrames> out;
        for (const auto& [kind, name] : kinds)
            if (Has(kind)) {
                const int from = GetStart(kind) + shift;
                out.push_back({kind, name, from, firstLast ? GetSecond(kind) + 1 : from + std::max(0, GetSecond(kind))});
            }
        return out;
    };
    const auto entrance = frames({{kFadeIn, 'f'}, {kGrow, 'g'}, {kZoomIn, 'z'}, {kRotateIn, 'r'}}, 0, false);
    // Exit spans are drawn one frame on, ending on the object's last frame.
    const auto exit = frames({{kFadeOut, 'f'}, {kShrink, 's'}, {kZoomOut, 'z'}, {kRotateOut, 'r'}}, 1, false);
    const auto life = frames({{kSpin, 's'}, {kRotation, 'r'}, {kMotionScript, 'm'}, {k3d, '3'}}, 0, true);
    EffectIcons icons;
    icons.entrance = IconOffset(KindsComingIntoView(entrance, first),
                                {{"f", 0}, {"g", 24}, {"z", 48}, {"r", 96}, {"fg", 108}, {"fz", 120}, {"fr", 156},
                                 {"gr", 180}, {"zr", 204}, {"fgr", 228}, {"fzr", 240}});
    icons.exit = IconOffset(KindsComingIntoView(exit, first),
                            {{"f", 12}, {"s", 36}, {"z", 60}, {"r", 96}, {"fs", 132}, {"fz", 144}, {"fr", 168},
                             {"sr", 192}, {"zr", 216}, {"fsr", 252}, {"fzr", 264}});
    int lifeAt = -1, entranceAt = -1;
    const std::string lifeKinds = KindsComingIntoView(life, first, &lifeAt);
    KindsComingIntoView(entrance, first, &entranceAt);
    // The life icon gives way to an entrance that is seen at the same frame or earlier. With a
    // fade-in on frames 0 to 4 and a spin from 0, the spin's icon stays away until the view starts
    // at frame 5, where no entrance is left.
    if (entranceAt < 0 || entranceAt > lifeAt)
        icons.life = IconOffset(lifeKinds, {{"s", 72}, {"r", 96}, {"m", 276}, {"3", 276}});
    return icons;
}

ScoreRows BuildEffectRows(const CZevMovie& movie, int sceneStart, int sceneEnd,
                          const std::set<const CShapeParent*>& expanded)
{
    ScoreRows rows;
    // Rows and their order are those of the selection view, so an object without effects still
    // gets a row, just with no spans.
    for (auto& selection : BuildSelectionRows(movie, sceneStart, sceneEnd, expanded)) {
        CShapeParent* shape = selection->GetShape();
        int first = -1, last = -1;
        // Finds the first and last cell where the object is present; gaps between them are
        // ignored. Both count from the scene's start and are at least 0, as each selection row has
        // a present cell.
        for (int f = 0; f < selection->FrameCount(); ++f)
            if (selection->GetPresence(f) != kScoreAbsent) {
                first = first < 0 ? f : first;
                last = f;
            }
        const EffectLengths l = LengthsOf(*shape);
        std::unique_ptr<CEffectScoreItem> row =
            selection->IsGroup()
                ? std::make_unique<CGroupEffectScoreItem>(shape, selection->Name(), selection->FrameCount())
                : std::make_unique<CEffectScoreItem>(shape, selection->Name(), selection->FrameCount());
        // Entrance kinds from the object's first frame, exit kinds up to its last.
        if (l.fadeIn >= 0)
            row->SetFadeIn(first, l.fadeIn);
        if (l.grow >= 0)
            row->SetGrow(first, l.grow);
        if (l.zoomIn >= 0)
            row->SetZoomIn(first, l.zoomIn);
        if (l.rotateIn >= 0)
            row->SetRotateIn(first, l.rotateIn);
        if (l.spin)
            row->SetSpinFirstFrame(first), row->SetSpinLastFrame(last);
        if (l.rotation)
            row->SetRotationFirstFrame(first), row->SetRotationLastFrame(last);
        if (l.motionScript)
            row->SetMotionScriptAt(first);
        if (l.threeD)
            row->Set3dAt(first);
        // The start may fall below 0 when the effect is longer than the frames before the last: a
        // last frame of 4 and a length of 6 give -2. KindsComingIntoView copes with that by
        // counting from the first visible frame.
        if (l.fadeOut >= 0)
            row->SetFadeOut(last - l.fadeOut, l.fadeOut);
        if (l.shrink >= 0)
            row->SetShrink(last - l.shrink, l.shrink);
        if (l.zoomOut >= 0)
            row->SetZoomOut(last - l.zoomOut, l.zoomOut);
        if (l.rotateOut >= 0)
            row->SetRotateOut(last - l.rotateOut, l.rotateOut);
        rows.push_back(std::move(row));
    }
    return rows;
}
