// Making symbols from the stage: the selection becomes a movie clip or a
// button (through the buffer document, so the symbol's timeline holds new
// definitions), and the empty clip or button the Add commands open.
#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/FrameRecords.h"
#include "editing/commands/SymbolContexts.h"
#include "model/MainFrameState.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "platform/Messages.h"

namespace editing {

namespace {

// The selection scope that selects a definition in every frame.
constexpr int kScopeAllFrames = 1;

// Only the records that sit directly in the key frame are asked. This function does not walk into
// groups, which is why the conversions test for selected group members separately.
bool HoldsSelection(const CVKeyFrame& frame)
{
    for (ShapeByFrame* record : RecordsOf(frame))
        if (record->IsSelected())
            return true;
    return false;
}

// The record is a button or a group holding one.
bool HoldsButton(const ShapeByFrame& record)
{
    // Buttons count at any depth: a group inside a group is searched too, and the first button
    // found ends the search.
    if (record.IsButton())
        return true;
    for (int i = 0; i < record.GetChildCount(); ++i)
        if (const ShapeByFrame* child = record.GetChildAt(i); child && HoldsButton(*child))
            return true;
    return false;
}

// The key frames that show objects selected elsewhere, none of them
// selected there: the clip takes their place too, moved as far as the
// first of them moved from where it was selected, so its in-betweens keep
// the motion (the frames left showing the objects would tween into
// nothing). `objects` takes the selected definitions.
std::vector<CSymbolContexts::Follower> FollowingFrames(CZevMovie& movie, const std::vector<CVKeyFrame*>& frames,
                                                       std::set<const CShapeParent*>& objects)
{
    // The middle of a record's bounds, unscaled and with no offset, stands for its position.
    // Bounds from 10 to 30 across and 40 to 80 down give (20, 60).
    const auto centre = [](const ShapeByFrame& record) {
        float left = 0, top = 0, right = 0, bottom = 0;
        record.GetBounds(left, top, right, bottom, CPoint{}, 1.0f);
        return std::pair{(left + right) / 2, (top + bottom) / 2};
    };
    // Where each object stood in the first frame it is selected in.
    std::vector<std::pair<const CShapeParent*, std::pair<float, float>>> selectedAt;
    // The insert succeeds only the first time a definition is met, so a later frame never
    // overwrites the starting point. The frames must therefore come in timeline order. An object
    // selected in two key frames is measured from the earlier one.
    for (CVKeyFrame* frame : frames)
        for (ShapeByFrame* record : RecordsOf(*frame))
            if (record->IsSelected() && objects.insert(record->GetShape()).second)
                selectedAt.emplace_back(record->GetShape(), centre(*record));
    std::vector<CSymbolContexts::Follower> followers;
    for (int k = 0; k < movie.m_KeyFrames.GetSize(); ++k) {
        CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k);
        // Frames that hold a selection are already in `frames` and get their instance from there.
        // Taking them here too would place a second one.
        if (!frame || frame->IsGroup() || std::find(frames.begin(), frames.end(), frame) != frames.end())
            continue;
        const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
        // Only where every selected object is there, all moved alike: one
        // moved instance would lose objects that moved apart or are gone.
        std::vector<std::pair<float, float>> moves;
        for (const auto& [definition, at] : selectedAt) {
            const auto shown = std::find_if(records.begin(), records.end(),
                                            [definition](const ShapeByFrame* r) { return r->GetShape() == definition; });
            // Stopping early leaves `moves` shorter than `selectedAt`, and the size test below
            // uses that to reject the frame.
            if (shown == records.end())
                break;
            const auto [x, y] = centre(**shown);
            moves.emplace_back(x - at.first, y - at.second);
        }
        // The empty case must go before the comparison, which reads the first element of `moves`.
        if (moves.empty() || moves.size() < selectedAt.size())
            continue;
        // Each move is compared with the first one, with half a unit of play on each axis for
        // rounding in the bounds. Moves of (10, 0) and (10.4, 0) count as alike; (10, 0) and
        // (10.6, 0) do not, and that key frame keeps its objects.
        const bool alike = std::all_of(moves.begin(), moves.end(), [&](const auto& move) {
            return std::abs(move.first - moves.front().first) <= 0.5f &&
                   std::abs(move.second - moves.front().second) <= 0.5f;
        });
        if (alike)
            followers.push_back({frame, moves.front().first, moves.front().second});
    }
    return followers;
}

// A key frame with no tweens, so the state lasts one frame. The timeline it is added to takes it
// over from the caller.
CVKeyFrame* EmptyState()
{
    CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
    frame->SetTweensRaw(0);
    return frame;
}

}  // namespace

void AddMissingButtonStates(CZevMovie& states)
{
    // A timeline with no key frames first gets its Up state; the loop then fills up to three. One
    // that holds only Up gains two empty states, and one with three or more is left as it is.
    if (states.GetKeyFrameCount() == 0)
        states.AppendNewKeyFrame();
    while (states.GetKeyFrameCount() < 3)
        states.AddKeyFrame(EmptyState());
}

namespace {

// Up, Over and Down: a button's timeline has all three, each one frame.
void CompleteButtonStates(CZevMovie& states)
{
    // The missing states come first so that indexes 0 to 2 exist. The loop then clears the tweens
    // of key frames that were already there, since one loaded from the buffer can bring its own
    // in-betweens.
    AddMissingButtonStates(states);
    for (int k = 0; k < 3; ++k)
        if (CVKeyFrame* frame = states.GetKeyFrame(k))
            frame->SetTweensRaw(0);
}

// Makes a definition with its own timeline and registers it in the document under a fresh name.
// The timeline has no key frames from here: the callers fill it, through the buffer or by hand. A
// caller that gives up afterwards has to hand the symbol to DropSymbol, because it is already
// registered.
CShapeSprite* NewSymbol(CZevDoc& doc, bool button)
{
    CZevMovie& movie = doc.CurrentMovie();
    std::string name;
    if (button)
        doc.MakeUniqueButtonName(name);
    else
        doc.MakeUniqueClipName(name);
    CShapeSprite* symbol = button ? new CShapeButton(name) : new CShapeSprite(name);
    // Shown, so its instances can be selected and edited.
    symbol->m_Visible = 1;
    symbol->AssignTopLevel(movie);
    doc.AddShapeParent(symbol);
    symbol->InitMovie(doc);
    symbol->SetName(name);
    // Both marks are set while the timeline is still empty. The holder's mark says the key frames
    // are states, and the movie's inline mark tells a button made here from one read from a file.
    if (button) {
        symbol->GetMovieHolder()->m_IsStateTimeline = 1;
        symbol->GetMovie()->m_ExportsInline = 1;
    }
    return symbol;
}

// The symbol is freed only if the current timeline really gave it up, so a definition still
// registered elsewhere is not deleted under its owner. The timeline it was made in must be the
// current one when this is called.
void DropSymbol(CZevDoc& doc, CShapeParent* symbol)
{
    if (doc.CurrentMovie().RemoveShapeParent(symbol))
        delete symbol;
}

// An instance of the symbol selected alone in the key frame, its origin at
// the middle of the main movie's frame (304.5, 203), else at the nested
// timeline's origin; as one undo step. A key frame that takes no more
// objects drops the symbol.
bool PlaceInstance(CZevDoc& doc, CVKeyFrame& frame, const CZevMovie& movie, CShapeSprite* symbol, bool button)
{
    const float x = movie.m_IsMainMovie ? 304.5f : 0.0f;
    const float y = movie.m_IsMainMovie ? 203.0f : 0.0f;
    // The undo step opens before the frame changes, so that it records the frame without the new
    // instance.
    frame.BeginModification(0, button ? "Add Button" : "Add Movie Clip", 0);
    ShapeByFrame* instance = button ? new CButtonByFrame : new CSpriteByFrame;
    instance->SetShape(symbol);
    instance->SetXTranslate(x);
    instance->SetYTranslate(y);
    // A refused instance still belongs to this function. It is deleted before the symbol because
    // it points at it. After false the symbol is gone as well, and callers must not touch it
    // again.
    if (!frame.AddShape(instance)) {
        delete instance;
        DropSymbol(doc, symbol);
        return false;
    }
    // Deselecting comes first; the other way round would clear the new instance's selection too.
    frame.DeselectAll(1);
    instance->Select();
    doc.SetModifiedFlag(1);
    return true;
}

}  // namespace

// A button's states are refused outright. Elsewhere, one selected and editable object in the shown
// key frame is enough, even when other frames hold more of the selection.
bool CSymbolContexts::CanConvert() const
{
    if (m_Host.IsPlaying() || m_Host.IsBonesMode() || InButtonStates())
        return false;
    const CVKeyFrame* frame = ShownKeyFrame(m_Host);
    if (!frame)
        return false;
    for (ShapeByFrame* record : RecordsOf(*frame))
        if (record->IsSelectedAndEditable())
            return true;
    // A selection inside a group also passes, which lets the button conversion get as far as the
    // message that explains its refusal.
    return AnySelectedGroupMember(*frame);
}

bool CSymbolContexts::FillTimeline(CShapeParent& symbol, int cx, int cy, bool button)
{
    CZevDoc& doc = *m_Host.EditedDocument();
    // Loading works on the document's current timeline, so the symbol's own is made current for
    // the duration.
    CCurrentMovieGuard guard(doc);
    guard.SwitchTo(symbol.GetMovieHolder());
    CZevMovie* inner = doc.GetCurrentMovie();
    const bool read = inner && inner->LoadFromFile(CZevMovie::BufferFilePath(doc), 1, 0, 0, 0, 1, 0) != 0;
    if (read)
        inner->AppendOutputFramesMoved(static_cast<float>(cx), static_cast<float>(cy));
    if (inner) {
        // The loaded frames are only a staging copy and go once they have been appended, or after
        // a failed read. The timeline is then brought to a usable shape either way: three states
        // for a button, at least one key frame for a clip.
        inner->DeleteOutputFrames();
        if (button)
            CompleteButtonStates(*inner);
        else if (inner->GetKeyFrameCount() == 0)
            inner->AppendNewKeyFrame();
    }
    // The outer timeline must be current again before returning, since a caller that gets false
    // drops the symbol from the current timeline.
    guard.Restore();
    return read;
}

void CSymbolContexts::ReplaceSelection(CShapeParent& symbol, const std::vector<CVKeyFrame*>& frames, int cx, int cy,
                                       const char* label, const std::vector<Follower>& followers,
                                       const std::set<const CShapeParent*>& objects)
{
    CZevDoc& doc = *m_Host.EditedDocument();
    const bool everyFrame = m_Host.EditingState().m_SelectionScope == kScopeAllFrames;
    // One id is shared by every frame touched below, so a single Undo restores them all.
    const int step = doc.NewObjectId();
    const auto replace = [&](CVKeyFrame* frame, float x, float y, bool selected) {
        // The step keeps the objects as they were, so Undo brings them back.
        frame->BeginModification(1, label, step);
        // The instance type has to match the definition: a button's records are CButtonByFrame, a
        // clip's CSpriteByFrame.
        ShapeByFrame* instance = symbol.IsButton() ? new CButtonByFrame : new CSpriteByFrame;
        instance->SetShape(&symbol);
        instance->SetXTranslate(x);
        instance->SetYTranslate(y);
        // The list is a copy, so removing records from the frame does not disturb the loop.
        // Selected frames match on the selection; followers match on the definition, because
        // nothing is selected there.
        const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
        for (auto it = records.rbegin(); it != records.rend(); ++it)
            if (selected ? (*it)->IsSelected() : objects.count((*it)->GetShape()) != 0) {
                // Removing detaches the record from the frame without freeing it, so the delete
                // has to follow.
                frame->RemoveShape(*it);
                delete *it;
            }
        if (!frame->AddShape(instance)) {
            delete instance;
            return;
        }
        // In the all-frames scope the selection is kept on the definition rather than on single
        // instances. A follower's instance stays unselected, as its objects were.
        if (selected && everyFrame)
            symbol.m_SelectedInAllFrames = 1;
        else if (selected)
            instance->Select();
        frame->m_NeedsRedraw = frame->m_NeedsRebuild = 1;
    };
    for (CVKeyFrame* frame : frames)
        replace(frame, static_cast<float>(cx), static_cast<float>(cy), true);
    // With the centre at (100, 50) and a follower whose objects moved by (25, -10), the instance
    // goes to (125, 40).
    for (const Follower& follower : followers)
        replace(follower.frame, static_cast<float>(cx) + follower.dx, static_cast<float>(cy) + follower.dy, false);
    doc.SetModifiedFlag(1);
    m_Host.EditingState().m_bShapesSelected = 1;
    // A converted symbol is a new one too: the library may take it.
    m_Host.SymbolCreated(symbol);
    m_Host.StageChanged();
}

CShapeParent* CSymbolContexts::ConvertSelectionToMovieClip()
{
    CZevDoc* doc = m_Host.EditedDocument();
    if (!doc || !CanConvert())
        return nullptr;
    m_Host.EndOperation(false, false);
    doc->AddAuditAction("Convert to Sprite");
    CZevMovie& movie = doc->CurrentMovie();

    // Over every key frame that holds a selected object.
    CRect box{INT_MAX, INT_MAX, -INT_MAX, -INT_MAX};
    // The box starts inside out, so the first real bounds replace all four edges. If no frame
    // yields bounds it stays inverted and fails the size test below.
    std::vector<CVKeyFrame*> frames;
    for (int k = 0; k < movie.m_KeyFrames.GetSize(); ++k) {
        CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k);
        if (!frame || frame->IsGroup() || !HoldsSelection(*frame))
            continue;
        frames.push_back(frame);
        CRect one;
        if (frame->GetSelectionBounds(one, CPoint(0, 0), 1.0f))
            box = {std::min(box.left, one.left), std::min(box.top, one.top), std::max(box.right, one.right),
                   std::max(box.bottom, one.bottom)};
    }
    // Nothing has been created or changed in the timeline yet, so leaving here needs no clean-up.
    // A selection with no width or no height is refused too.
    if (frames.empty() || box.right <= box.left || box.bottom <= box.top)
        return nullptr;
    // Whole-number division drops the half: edges at 10 and 21 give 15. The same centre moves the
    // contents and places the instance, so the two cancel out and the picture stays put.
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    // The selection goes to the buffer file while it is still in place; FillTimeline reads that
    // file back as new definitions.
    if (!movie.WriteFramesDocument(1, 1))
        return nullptr;

    CShapeSprite* clip = NewSymbol(*doc, false);
    if (!FillTimeline(*clip, cx, cy, false)) {
        // Told already; the selected objects stay where they are.
        DropSymbol(*doc, clip);
        return nullptr;
    }
    std::set<const CShapeParent*> objects;
    // This must run before the replacement, which deletes the selected records whose positions are
    // measured here. It also fills `objects`, by which the followers' records are found.
    const std::vector<Follower> followers = FollowingFrames(movie, frames, objects);
    ReplaceSelection(*clip, frames, cx, cy, "Convert to Sprite", followers, objects);
    return clip;
}

CShapeParent* CSymbolContexts::ConvertSelectionToButton()
{
    CZevDoc* doc = m_Host.EditedDocument();
    CVKeyFrame* current = ShownKeyFrame(m_Host);
    if (!doc || !current || !CanConvert())
        return nullptr;
    m_Host.EndOperation(false, false);
    doc->AddAuditAction("Convert to Button");
    CZevMovie& movie = doc->CurrentMovie();

    // Checked before the selection or any effect is touched, so the user's selection survives the
    // refusal.
    if (AnySelectedGroupMember(*current)) {
        platform::AfxMessageBox("It is not possible to make this conversion to a button because the selection is "
                                "inside a group. The alternative is to ungroup, make the conversion, regroup.",
                                platform::MB_OK);
        return nullptr;
    }
    // Unlike a clip, a button is centred on the current frame's selection alone.
    CRect box;
    if (!HoldsSelection(*current) || !current->GetSelectionBounds(box, CPoint(0, 0), 1.0f) ||
        box.right <= box.left || box.bottom <= box.top)
        return nullptr;
    // Only the current frame's selection counts: the same definitions are
    // then replaced wherever they appear.
    std::set<const CShapeParent*> chosen;
    bool button = false;
    // Choices are kept by definition, not by record, so they can be found again in other key
    // frames. A button among them is only noted here; the refusal waits until the selection has
    // been narrowed.
    for (ShapeByFrame* record : RecordsOf(*current))
        if (record->IsSelectedAndEditable()) {
            chosen.insert(record->GetShape());
            button = button || HoldsButton(*record);
        }
    // Every frame is cleared and only the chosen objects are selected again in the current one.
    // The buffer then receives a single key frame, which becomes the Up state.
    for (int k = 0; k < movie.m_KeyFrames.GetSize(); ++k)
        if (CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k))
            frame->DeselectAll(1);
    for (ShapeByFrame* record : RecordsOf(*current))
        if (chosen.count(record->GetShape()))
            record->Select();
    if (button) {
        platform::AfxMessageBox("Can't convert a button into a button so conversion is aborted", platform::MB_OK);
        m_Host.StageChanged();
        return nullptr;
    }
    int hadEffects = 0;
    // Effects go before the buffer is written, or they would travel into the button's state. Both
    // passes report into `hadEffects`, so one message covers them, and the conversion continues
    // after it.
    movie.StripEffectsFromSelection(hadEffects);
    // A group passes the removal on to its members; its own effects go too.
    for (ShapeByFrame* record : RecordsOf(*current))
        if (record->IsGroup())
            record->ShapeByFrame::RemoveAllEffects(hadEffects);
    if (hadEffects)
        platform::AfxMessageBox("Effects are being removed because a button state cannot support effects.\n\n"
                                "If you are using Tarviston, add a movie clip to the button state and add the "
                                "object with effect to the movie clip.",
                                platform::MB_OK);
    const int cx = (box.left + box.right) / 2;
    const int cy = (box.top + box.bottom) / 2;
    // The selection and perhaps the effects have changed by now, so the stage is refreshed even on
    // failure.
    if (!movie.WriteFramesDocument(1, 1)) {
        m_Host.StageChanged();
        return nullptr;
    }
    // Only after the buffer is written does the selection spread to the other key frames showing
    // the chosen definitions. Done earlier, those frames would have been written as further
    // states.
    std::vector<CVKeyFrame*> frames;
    for (int k = 0; k < movie.m_KeyFrames.GetSize(); ++k) {
        CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k);
        if (!frame || frame->IsGroup())
            continue;
        for (ShapeByFrame* record : RecordsOf(*frame))
            if (chosen.count(record->GetShape()))
                record->Select();
        if (HoldsSelection(*frame))
            frames.push_back(frame);
    }

    CShapeSprite* symbol = NewSymbol(*doc, true);
    if (!FillTimeline(*symbol, cx, cy, true)) {
        DropSymbol(*doc, symbol);
        m_Host.StageChanged();
        return nullptr;
    }
    // No followers are passed: each key frame showing a chosen definition is already in `frames`.
    // The instance therefore stands at the same centre in all of them, and motion between those
    // frames is not carried over.
    ReplaceSelection(*symbol, frames, cx, cy, "Convert to Button");
    m_Host.StartPlayTimer();
    return symbol;
}

CShapeParent* CSymbolContexts::AddLibraryClipInstance(CZevMovie& library, bool button)
{
    CZevDoc* doc = m_Host.EditedDocument();
    // A button's timeline takes it in its Up state.
    CVKeyFrame* frame = doc && InButtonStates() ? doc->CurrentMovie().GetKeyFrame(0) : ShownKeyFrame(m_Host);
    // The document's main movie is refused as a library timeline, since an instance of it would
    // end up holding itself.
    if (!doc || !frame || m_Host.IsPlaying() || m_Host.IsBonesMode() || &library == doc->GetMovie())
        return nullptr;
    m_Host.EndOperation(false, false);
    CZevMovie& movie = doc->CurrentMovie();
    std::string name;
    if (button)
        doc->MakeUniqueButtonName(name);
    else
        doc->MakeUniqueClipName(name);
    CShapeSprite* symbol = button ? new CShapeButton(name) : new CShapeSprite(name);
    symbol->m_Visible = 1;
    symbol->AssignTopLevel(movie);
    doc->AddShapeParent(symbol);
    // The instance shares the library's timeline: an edit there shows here.
    symbol->InitMovie(*doc, &library);
    symbol->SetName(name);
    // Only the new holder is marked. The inline mark belongs to the timeline, which is the
    // library's and is left alone.
    if (button)
        symbol->GetMovieHolder()->m_IsStateTimeline = 1;
    symbol->GetMovieHolder()->LinkChildHolders();
    // On failure the symbol has already been dropped and deleted, so there is nothing left to undo
    // here.
    if (!PlaceInstance(*doc, *frame, movie, symbol, button))
        return nullptr;
    doc->AddAuditAction(InButtonStates()      ? "Adding sprite from library inside button state"
                        : movie.m_IsMainMovie ? "Adding sprite from library inside main movie"
                                              : "Adding sprite from library inside sprite");
    frame->m_NeedsRedraw = frame->m_NeedsRebuild = 1;
    m_Host.EditingState().m_bShapesSelected = 1;
    m_Host.StageChanged();
    return symbol;
}

CShapeParent* CSymbolContexts::AddEmptySymbol(bool button)
{
    CZevDoc* doc = m_Host.EditedDocument();
    CVKeyFrame* frame = ShownKeyFrame(m_Host);
    // A button cannot go inside a button's states, but an empty clip can.
    if (!doc || !frame || m_Host.IsPlaying() || m_Host.IsBonesMode() || (button && InButtonStates()))
        return nullptr;
    m_Host.EndOperation(false, false);
    CZevMovie& movie = doc->CurrentMovie();
    CShapeSprite* symbol = NewSymbol(*doc, button);
    CZevMovie* inner = symbol->GetMovie();
    // The timeline needs its key frames before it is opened, so that there is a frame to show.
    if (button)
        CompleteButtonStates(*inner);
    else
        inner->AppendNewKeyFrame();
    const bool inStates = InButtonStates();
    if (!PlaceInstance(*doc, *frame, movie, symbol, button))
        return nullptr;
    if (button)
        doc->AddAuditAction(movie.m_IsMainMovie ? "Adding new button inside main movie"
                                                : "Adding new button inside sprite");
    else
        doc->AddAuditAction(inStates              ? "Adding new sprite inside button state"
                            : movie.m_IsMainMovie ? "Adding new sprite inside main movie"
                                                  : "Adding new sprite inside sprite");
    m_Host.StageChanged();
    // The instance is already placed at this point. If the timeline cannot be opened the result is
    // null, yet the new symbol stays in the key frame.
    if (!(button ? EnterButtonStates(symbol, 0) : EnterMovieClipFrames(symbol, 0)))
        return nullptr;
    doc->AddAuditAction(button ? "New Button" : "New Sprite");
    // The host hears of the symbol only once its timeline is open, so a handler finds the stage
    // already inside it.
    m_Host.SymbolCreated(*symbol);
    return symbol;
}

CShapeParent* CSymbolContexts::AddMovieClip() { return AddEmptySymbol(false); }
CShapeParent* CSymbolContexts::AddButton() { return AddEmptySymbol(true); }

}  // namespace editing
