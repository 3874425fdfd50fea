/*
 * Moves the editor between the main movie and the nested timelines of movie clips and buttons.
 * Entering and leaving both go through SwitchTo, which ends the running operation, carries the
 * copy buffer across, and sets the frame and view. The trail m_Entered holds the timelines entered
 * so far, innermost last, and is used to find the way back, to recognise button states and to name
 * the path shown to the user. GoToTimeline builds longer journeys from single leave and enter
 * steps, and library symbols are opened through it.
 */
#include "editing/commands/SymbolContexts.h"

#include <algorithm>
#include <memory>

#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/FrameRecords.h"
#include "editing/commands/ModelBinding.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "model/MainFrameState.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "timeline/MovieOverview.h"
#include "ui/Wnd.h"

namespace editing {

namespace {

std::string NameOf(const CShapeParent& definition)
{
    std::string name;
    definition.GetName(name);
    return name;
}

}  // namespace

// Gives the shift that keeps an object at the same place on the stage when it is carried between
// timelines. An object at (304, 203) in the main movie lands on (0, 0) in a clip, and the reverse
// on the way back. Between two nested timelines the shift stays zero.
void CSymbolContexts::TimelineOffset(const CZevMovie& from, const CZevMovie& to, int& dx, int& dy)
{
    // The main movie's frame is centred on (304, 203); a nested timeline
    // shows its origin there.
    dx = dy = 0;
    if (from.m_IsMainMovie && !to.m_IsMainMovie) {
        dx = -304;
        dy = -203;
    } else if (!from.m_IsMainMovie && to.m_IsMainMovie) {
        dx = 304;
        dy = 203;
    }
}

CShapeParent* CSymbolContexts::SelectedMovieClip() const
{
    const CVKeyFrame* frame = ShownKeyFrame(m_Host);
    if (!frame || !frame->HasSingleSelection())
        return nullptr;
    const ShapeByFrame* top = frame->GetTopSelectedShape();
    // The button type derives from the sprite type, so buttons are excluded explicitly; they are
    // entered by way of their states instead.
    return top && top->IsSprite() && !top->IsButton() && top->GetShape() && top->GetShape()->GetMovieHolder()
               ? top->GetShape()
               : nullptr;
}

// Looks at the topmost selected object and, unlike the movie clip case, does not require it to be
// the only one selected.
CShapeParent* CSymbolContexts::SelectedButton() const
{
    const CVKeyFrame* frame = ShownKeyFrame(m_Host);
    const ShapeByFrame* top = frame ? frame->GetTopSelectedShape() : nullptr;
    return top && top->IsButton() && top->GetShape() && top->GetShape()->GetMovieHolder() ? top->GetShape() : nullptr;
}

// Does the work common to entering and leaving. It does not touch the trail's top entry: Leave
// pops before calling, and the enter methods push after it succeeds.
bool CSymbolContexts::SwitchTo(CZevMovieHolder* holder, int frame, const char* audit, Step step)
{
    CZevDoc* doc = m_Host.EditedDocument();
    // The one failure exit, taken before this method changes anything; past this point the switch
    // goes through.
    if (!doc || !holder || !holder->GetMovie())
        return false;
    m_Host.EndOperation(true, true);
    CZevMovie& source = doc->CurrentMovie();
    CZevMovie& target = *holder->GetMovie();
    // From the main movie nothing is entered: what a document that went
    // (a new one, one opened) left here is no context any more.
    if (source.m_IsMainMovie) {
        m_Entered.clear();
        m_SavedViews.clear();
    }
    // Read before the switch, since a new view is set at the end and the zoom may have to be
    // carried over from this one.
    const CStageViewState live = m_Host.GetStageViewState();
    // A clip entered from a clip keeps the zoom; from the main movie or a
    // button's state it starts at 100 %.
    const bool keepZoom = step == Step::EnterClip && !source.m_IsMainMovie && !InButtonStates();
    // Saved under the holder being left, so that a later Leave back to it finds the view. Leaving
    // saves nothing.
    if (step != Step::Leave)
        m_SavedViews[doc->m_CurrentHolder] = live;
    // The history of the timeline left goes: its steps could not be
    // undone from another timeline.
    for (int k = 0; k < source.m_KeyFrames.GetSize(); ++k)
        if (CVKeyFrame* f = source.m_KeyFrames.GetAt(k))
            f->DeleteOtherModifiedFrames();
    if (source.BufferShowsMovie(&target))
        if (CEditCommands* edits = CEditCommands::Of(m_Host))
            edits->WithholdClipboardCopyFrom(&target);
    // The copy buffer crosses in two halves: out of the source while it is still current, then
    // into the target once that is current. The returned kind links the halves, and the offset
    // applies to the second.
    const int kind = source.CarryBufferOut(&target);
    m_RememberedFrames[&source] = m_Host.EditingState().m_CurrentFrame;
    holder->LinkChildHolders();
    CCurrentMovieGuard(*doc).SwitchTo(holder);
    int dx = 0, dy = 0;
    TimelineOffset(source, target, dx, dy);
    target.CarryBufferIn(kind, dx, dy);
    // A negative frame asks for the one this timeline showed when it was last left, or frame 0 if
    // it was not left before.
    if (frame < 0) {
        auto it = m_RememberedFrames.find(&target);
        frame = it == m_RememberedFrames.end() ? 0 : it->second;
    }
    // With 5 key frames a request for 9 gives 4. With none the upper bound is -1, and the outer
    // max still yields 0.
    frame = std::max(0, std::min(frame, target.m_KeyFrames.GetSize() - 1));
    for (int k = 0; k < target.m_KeyFrames.GetSize(); ++k)
        if (CVKeyFrame* f = target.m_KeyFrames.GetAt(k))
            f->DeselectAll(0);
    // The commands that need a selection see that there is none here.
    m_Host.EditingState().m_bShapesSelected = 0;
    m_Host.EditingState().m_CurrentFrame = frame;
    // Back in a button's states the view starts afresh, as on entering them.
    CStageViewState view;
    if (keepZoom)
        view.zoom = live.zoom;
    if (auto kept = m_SavedViews.find(holder); step == Step::Leave && kept != m_SavedViews.end()) {
        // Leave has already popped the trail, so this test describes the timeline being returned
        // to. The saved view is erased either way and so serves for one return.
        if (!InButtonStates())
            view = kept->second;
        m_SavedViews.erase(kept);
    }
    m_Host.SetStageViewState(view);
    doc->AddAuditAction(audit);
    m_Host.TimelineChanged();
    return true;
}

bool CSymbolContexts::EnterMovieClipFrames(CShapeParent* clip, int frame)
{
    if (m_Host.IsPlaying() || m_Host.IsBonesMode() || !clip || !clip->GetMovieHolder())
        return false;
    CZevMovieHolder* holder = clip->GetMovieHolder();
    // Chosen before the switch, because both tests describe the timeline that is current now.
    const char* audit = MainMovieShown()   ? "Edit sprite frames"
                        : InButtonStates() ? "Edit sprite frames inside button"
                                           : "Edit sprite frames - inside movie clip";
    if (!SwitchTo(holder, frame, audit, Step::EnterClip))
        return false;
    // Pushed after the switch because SwitchTo empties the trail when it starts from the main
    // movie; an entry added earlier would be lost. The name is copied at this point and is what
    // Context later shows.
    m_Entered.push_back({holder, NameOf(*clip), false});
    return true;
}

// Recognises a button's timeline without the trail, by the mark EnterButtonStates puts on the
// movie or the one OpenLibrarySymbol puts on the holder.
bool EditsSymbolTimeline(const CZevDoc& doc)
{
    const CZevMovie& current = doc.CurrentMovie();
    return current.m_ExportsInline != 0 ||
           (!current.m_IsMainMovie && doc.m_CurrentHolder && doc.m_CurrentHolder->m_IsStateTimeline);
}

bool CSymbolContexts::InButtonStates() const
{
    const CZevDoc* doc = m_Host.EditedDocument();
    if (!doc || !doc->GetCurrentMovie() || doc->CurrentMovie().m_IsMainMovie)
        return false;
    if (EditsSymbolTimeline(*doc))
        return true;
    // The trail counts only while its last entry is the current holder, so an entry left over from
    // another timeline does not turn this one into button states.
    return !m_Entered.empty() && m_Entered.back().holder == doc->m_CurrentHolder && m_Entered.back().button;
}

bool CSymbolContexts::EnterButtonStates(CShapeParent* button, int state)
{
    CZevDoc* doc = m_Host.EditedDocument();
    // A button cannot be entered from within button states, so the last test refuses nesting one
    // directly in another.
    if (m_Host.IsPlaying() || m_Host.IsBonesMode() || !button || !button->GetMovieHolder() || !doc ||
        InButtonStates())
        return false;
    CZevMovieHolder* holder = button->GetMovieHolder();
    // A button read from a file may hold its Up state only: Over and Down
    // are still reachable, empty. Nor does the file mark its timeline as a
    // button's, which the frame and paste commands go by.
    if (CZevMovie* states = holder->GetMovie()) {
        AddMissingButtonStates(*states);
        states->m_ExportsInline = 1;
    }
    const char* audit = MainMovieShown() ? "Edit button states" : "Edit button states - inside movie clip";
    // The state is also the frame index (0 Up, 1 Over, 2 Down) and is forced into that range: 5
    // opens Down and -1 opens Up, not the remembered frame.
    if (!SwitchTo(holder, std::max(0, std::min(state, 2)), audit, Step::EnterButton))
        return false;
    m_Host.EditingState().m_EditingButtonState = 1;
    m_Entered.push_back({holder, NameOf(*button), true});
    return true;
}

// No document or no current movie counts as the main movie, so callers need no null check of their
// own.
bool CSymbolContexts::MainMovieShown() const
{
    const CZevDoc* doc = m_Host.EditedDocument();
    return !doc || !doc->GetCurrentMovie() || doc->CurrentMovie().m_IsMainMovie;
}

// The trail names the context a leave lands in.
std::string CSymbolContexts::ExitAudit(const CZevDoc& doc, const CZevMovieHolder& to, bool button) const
{
    // Leave pops the trail before calling this, so the last entry, if it matches, is the
    // destination. Leaving a clip that sits in a button gives "Exiting sprite frames to button
    // states"; leaving button states names either the main movie or a movie clip.
    const bool toMain = &to == doc.m_MainMovieHolder || (to.GetMovie() && to.GetMovie()->m_IsMainMovie);
    const bool toButton = !toMain && (to.m_IsStateTimeline || (!m_Entered.empty() && m_Entered.back().holder == &to &&
                                                                   m_Entered.back().button));
    std::string text = button ? "Exiting button states to " : "Exiting sprite frames to ";
    return text + (toMain ? "main movie" : toButton && !button ? "button states" : "movie clip");
}

bool CSymbolContexts::Leave(int frame)
{
    CZevDoc* doc = m_Host.EditedDocument();
    if (m_Host.IsPlaying() || !doc || doc->CurrentMovie().m_IsMainMovie)
        return false;
    CZevMovieHolder* current = doc->m_CurrentHolder;
    CZevMovieHolder* parent = current ? current->GetParentHolder() : nullptr;
    // Must be read before the pop below, since the answer may depend on the entry about to be
    // removed.
    const bool button = InButtonStates();
    // The way back is the holder's own parent link, then the previous trail entry, then the main
    // movie. The entry is popped even when the parent link is known, to keep the trail in step
    // with the timeline shown.
    if (!m_Entered.empty() && m_Entered.back().holder == current) {
        m_Entered.pop_back();
        if (!parent)
            parent = m_Entered.empty() ? doc->m_MainMovieHolder : m_Entered.back().holder;
    }
    if (!parent)
        parent = doc->m_MainMovieHolder;
    doc->AddAuditAction(ExitAudit(*doc, *parent, button));
    if (!SwitchTo(parent, frame, button ? "Out of button states" : "Out of sprite frames", Step::Leave))
        return false;
    // Worked out again for the timeline now shown: leaving a clip inside a button returns to
    // button states, so the flag becomes 1, not 0.
    m_Host.EditingState().m_EditingButtonState = InButtonStates() ? 1 : 0;
    // Back where the library symbol was opened from: its definition goes.
    if (doc->CurrentMovie().m_IsMainMovie)
        doc->DropLibrarySymbol();
    return true;
}

bool CSymbolContexts::OpenLibrarySymbol(CZevMovie& movie, bool button)
{
    CZevDoc* doc = m_Host.EditedDocument();
    // The document's own main movie is refused, as it is no library symbol.
    if (!doc || m_Host.IsPlaying() || m_Host.IsBonesMode() || &movie == doc->GetMovie() || !doc->m_MainMovieHolder)
        return false;
    // An earlier library symbol may be the timeline shown: it is left (and
    // goes) before another opens.
    if (!GoToTimeline(doc->m_MainMovieHolder, -1))
        return false;
    std::unique_ptr<CShapeSprite> symbol =
        button ? std::make_unique<CShapeButton>(movie.m_Description) : std::make_unique<CShapeSprite>(movie.m_Description);
    symbol->InitMovie(*doc, &movie);
    CZevMovieHolder* holder = symbol->GetMovieHolder();
    // Hangs the symbol under the main movie. GoToTimeline follows parent links and refuses a
    // holder that does not lead there, and Leave takes the same link back.
    holder->SetParentHolder(doc->m_MainMovieHolder);
    holder->m_IsStateTimeline = button ? 1 : 0;
    holder->LinkChildHolders();
    // Ownership passes to the document here, so `symbol` is empty afterwards. This has to precede
    // the opening below, which looks the holder up in the editing state.
    doc->SetLibrarySymbol(std::move(symbol));
    if (button ? EditLibraryButtonStates() : EditLibraryMovieClipFrames())
        return true;
    // Opening failed, so the definition is dropped again instead of staying behind without being
    // shown.
    doc->DropLibrarySymbol();
    return false;
}

bool CSymbolContexts::EditLibraryMovieClipFrames()
{
    CZevMovieHolder* holder = m_Host.EditingState().m_EditedSymbolHolder;
    // -1 reopens the clip at its remembered frame, whereas a button opens on frame 0, its Up
    // state.
    return holder && GoToTimeline(holder, -1);
}

bool CSymbolContexts::EditLibraryButtonStates()
{
    CZevMovieHolder* holder = m_Host.EditingState().m_EditedSymbolHolder;
    return holder && GoToTimeline(holder, 0);
}

// Reaches any timeline below the main movie in three stages: list the way down to it, leave until
// the current timeline is on that way, then enter the rest one by one. From main > A > C to main >
// A > B it leaves C, stops at A and enters B.
bool CSymbolContexts::GoToTimeline(CZevMovieHolder* holder, int frame)
{
    CZevDoc* doc = m_Host.EditedDocument();
    if (!doc || !holder || m_Host.IsPlaying() || m_Host.IsBonesMode())
        return false;
    CZevMovieHolder* main = doc->m_MainMovieHolder;
    // The timelines from the main movie's (not included) down to the target.
    std::vector<CZevMovieHolder*> path;
    CZevMovieHolder* h = holder;
    // Climbs from the target and inserts at the front, so the outermost timeline comes first. The
    // limit of 64 ends the climb if parent links form a loop; `h` is then not the main holder and
    // the call is refused.
    for (; h && h != main && path.size() < 64; h = h->GetParentHolder())
        path.insert(path.begin(), h);
    if (h != main)
        return false;
    auto current = [doc] { return doc->m_CurrentHolder; };
    while (current() != holder && current() != main &&
           std::find(path.begin(), path.end(), current()) == path.end())
        if (!Leave(-1))
            return false;
    // Entering resumes just after the current timeline, or at the start of the path from the main
    // movie. If the target is already current, or is the main movie itself, nothing is left to
    // enter.
    auto at = std::find(path.begin(), path.end(), current());
    for (auto it = at == path.end() ? path.begin() : at + 1; it != path.end(); ++it) {
        CShapeParent* owner = OwnerOfTimeline(**it);
        const bool last = *it == holder;
        // Timelines on the way open at their remembered frame, or at Up for a button; the
        // requested frame applies to the last one. A null owner takes the movie clip branch, which
        // refuses it. A refusal stops at the timeline reached so far.
        const bool entered = owner && owner->IsButton() ? EnterButtonStates(owner, last ? std::max(frame, 0) : 0)
                                                         : EnterMovieClipFrames(owner, last ? frame : -1);
        if (!entered)
            return false;
    }
    // Covers a target that was already current or was reached by leaving, where no enter step has
    // applied the requested frame.
    if (current() == holder && frame >= 0 && m_Host.EditingState().m_CurrentFrame != frame) {
        m_Host.EditingState().m_CurrentFrame = frame;
        m_Host.TimelineChanged();
    }
    return current() == holder;
}

CEditingContext CSymbolContexts::Context() const
{
    CEditingContext context;
    context.path.push_back("Main movie");
    const CZevDoc* doc = m_Host.EditedDocument();
    if (!doc || !doc->GetCurrentMovie() || doc->CurrentMovie().m_IsMainMovie)
        return context;
    for (const auto& entered : m_Entered)
        context.path.push_back(entered.name);
    // Looks at the entry before the last, the timeline this one was entered from, so it needs at
    // least two entries.
    context.insideButton = m_Entered.size() >= 2 && m_Entered[m_Entered.size() - 2].button;
    if (InButtonStates()) {
        context.kind = CEditingContext::ButtonStates;
        context.buttonState = std::max(0, std::min(m_Host.EditingState().m_CurrentFrame, 2));
        context.colour = 0xDCDCE6;
    } else {
        context.kind = CEditingContext::MovieClip;
        context.colour = 0xDCE6DC;
    }
    return context;
}

void CSymbolContexts::ShowButtonState(int state)
{
    CZevDoc* doc = m_Host.EditedDocument();
    CMainFrameState& main = m_Host.EditingState();
    // Asking for the state already shown does nothing, so no audit entry is added and the
    // selection is kept.
    if (!doc || m_Host.IsPlaying() || !InButtonStates() || main.m_CurrentFrame == state)
        return;
    CZevMovie& movie = doc->CurrentMovie();
    auto frameAt = [&movie](int index) {
        return index >= 0 && index < movie.m_KeyFrames.GetSize() ? movie.m_KeyFrames.GetAt(index) : nullptr;
    };
    CVKeyFrame* target = frameAt(state);
    if (!target)
        return;
    static const char* const kAudit[] = {"Entering up state", "Entering over state", "Entering down state"};
    // The clamp guards the three-entry array, as `state` has so far been checked only against the
    // number of key frames.
    doc->AddAuditAction(kAudit[std::clamp(state, 0, 2)]);
    // An empty Over or Down state offers to copy another one; Up is shown as it is. Over and Down
    // are each other's alternative, offered only when filled.
    if (state > 0 && RecordsOf(*target).empty()) {
        const int other = state == 1 ? 2 : 1;
        const bool otherFilled = frameAt(other) && !RecordsOf(*frameAt(other)).empty();
        const bool copyOver = state == 2 && otherFilled;
        const bool copyDown = state == 1 && otherFilled;
        // The frame to copy from: 0 is Up, `other` the alternative, and -1 nothing. Opening an
        // empty Down with Over filled and chosen gives 1. For -1 frameAt returns null, so the copy
        // below is skipped.
        int source = 0;
        const bool ok = m_AskEmptyState ? m_AskEmptyState(state, copyOver, copyDown, source) : [&] {
            CNoOverDownDlg dialog(copyOver, copyDown, state == 1 ? "No Over Button State" : "No Down Button State");
            if (dialog.DoModal() != ui::IDOK)
                return false;
            source = dialog.m_bCopyUp ? 0 : (dialog.m_bCopyOver && copyOver) || (dialog.m_bCopyDown && copyDown) ? other
                                                                                                               : -1;
            return true;
        }();
        // Cancel still shows the state, empty.
        if (const CVKeyFrame* from = ok ? frameAt(source) : nullptr; from && !RecordsOf(*from).empty()) {
            // Opened before the first copy is added, so the step covers all of them.
            target->BeginModification(0, "Copy button state", 0);
            // Each state has definitions of its own; a clip may also get
            // its own frames.
            for (ShapeByFrame* record : RecordsOf(*from)) {
                const bool clip = record->IsSprite() || record->IsButton();
                // The question is put just for clips and buttons. An answer of 1 takes
                // DuplicateShape; other answers and plain shapes take DuplicateRecord.
                ShapeByFrame* copy = clip && AskCompleteCopy(*record) == 1 ? movie.DuplicateShape(record)
                                                                             : DuplicateRecord(*record, movie);
                if (copy) {
                    // The copy may carry the original's selection, and the state is to open with
                    // one object selected.
                    copy->Deselect();
                    target->AddShape(copy);
                }
            }
            doc->SetModifiedFlag(1);
        }
    }
    // The state opens on its topmost object, ready to be moved or edited.
    if (const std::vector<ShapeByFrame*> records = RecordsOf(*target); !records.empty()) {
        target->DeselectAll(0);
        records.back()->Select();
        main.m_bShapesSelected = 1;
    }
    // Set after the source frame has been read and the target filled; from here on the new state
    // is the one the host shows.
    main.m_CurrentFrame = state;
    main.UpdateSelectionKind();
    m_Host.TimelineChanged();
}

void CSymbolContexts::Map(ui::CWnd& window)
{
    // Every command runs with the model bound to this window's document.
    auto command = [this, &window](unsigned id, std::function<void()> run) {
        window.OnCommandId(id, [this, run = std::move(run)] {
            CModelBinding binding(m_Host);
            run();
        });
    };
    // Shared by the enter and add commands; the rules copy this small lambda, so they do not
    // depend on Map's locals after it returns.
    auto idle = [this] { return !m_Host.IsPlaying() && !m_Host.IsBonesMode(); };
    // The selection is looked up when the command runs, not when it is registered. If nothing
    // suitable is selected the lookup gives null, which EnterMovieClipFrames refuses.
    command(kCmdEditMovieClipFrames, [this] { EnterMovieClipFrames(SelectedMovieClip(), -1); });
    window.OnUpdateId(kCmdEditMovieClipFrames,
                      [this, idle](ui::CCmdUI* ui) { ui->Enable(idle() && SelectedMovieClip() != nullptr); });
    command(kCmdEnterMovieClip, [this] { EnterMovieClipFrames(SelectedMovieClip(), -1); });
    window.OnUpdateId(kCmdEnterMovieClip,
                      [this, idle](ui::CCmdUI* ui) { ui->Enable(idle() && SelectedMovieClip() != nullptr); });
    command(kCmdEditButtonStates, [this] { EnterButtonStates(SelectedButton(), 0); });
    window.OnUpdateId(kCmdEditButtonStates, [this, idle](ui::CCmdUI* ui) {
        ui->Enable(idle() && !InButtonStates() && SelectedButton() != nullptr);
    });
    // Both exit commands do the same, since Leave finds out for itself whether a clip or a
    // button's states are being left.
    for (unsigned id : {kCmdExitMovieClip, kCmdExitButtonStates}) {
        command(id, [this] { Leave(-1); });
        window.OnUpdateId(id, [this](ui::CCmdUI* ui) {
            const CZevDoc* doc = m_Host.EditedDocument();
            ui->Enable(!m_Host.IsPlaying() && doc && !doc->CurrentMovie().m_IsMainMovie);
        });
    }
    command(kCmdConvertToMovieClip, [this] { ConvertSelectionToMovieClip(); });
    window.OnUpdateId(kCmdConvertToMovieClip, [this](ui::CCmdUI* ui) { ui->Enable(CanConvert()); });
    command(kCmdConvertToButton, [this] { ConvertSelectionToButton(); });
    window.OnUpdateId(kCmdConvertToButton, [this](ui::CCmdUI* ui) { ui->Enable(CanConvert()); });
    command(kCmdAddMovieClip, [this] { AddMovieClip(); });
    window.OnUpdateId(kCmdAddMovieClip, [idle](ui::CCmdUI* ui) { ui->Enable(idle()); });
    command(kCmdAddButton, [this] { AddButton(); });
    window.OnUpdateId(kCmdAddButton, [this, idle](ui::CCmdUI* ui) { ui->Enable(idle() && !InButtonStates()); });
    const unsigned states[] = {kCmdButtonUpState, kCmdButtonOverState, kCmdButtonDownState};
    for (int s = 0; s < 3; ++s) {
        command(states[s], [this, s] { ShowButtonState(s); });
        window.OnUpdateId(states[s], [this, s](ui::CCmdUI* ui) {
            const CZevDoc* doc = m_Host.EditedDocument();
            const bool button = doc && InButtonStates() && !m_Host.IsPlaying();
            // A state needs a key frame of its own: with two frames, Up and Over are offered and
            // Down is greyed.
            ui->Enable(button && doc->CurrentMovie().m_KeyFrames.GetSize() > s);
            ui->SetCheck(button && m_Host.EditingState().m_CurrentFrame == s ? 1 : 0);
        });
    }
}

}  // namespace editing
