/*
 * Runs the commands that change objects across key frames: scaling and moving, morph sources,
 * morphing hints and locks. Map ties each command to the window, and most of them run inside a
 * CModelBinding, so that the model sees the edited document and editing state meanwhile. The
 * questions to the user go through replaceable functions, and a cancelled one ends the command
 * before objects are changed. Scaling and morph source changes walk the key frames, skip frame
 * groups and open a modification on each frame under one shared step id before touching it. Locks
 * and morphing hints open no such step.
 */
#include "editing/commands/MovieEdits.h"

#include <algorithm>
#include <cstdlib>

#include "editing/commands/EditCommands.h"
#include "editing/commands/FrameRecords.h"
#include "editing/commands/ModelBinding.h"
#include "editing/dialogs/MorphSourceDlg.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/vertex/VertexParent.h"
#include "platform/Messages.h"
#include "ui/Wnd.h"

namespace editing {

namespace {

// The centre of the main movie's frame in the reference layout; a clip's
// timeline has its origin at its centre.
constexpr float kMovieCentreX = 304.0f, kMovieCentreY = 203.0f;

const char* ScaleTitle(unsigned command)
{
    switch (command) {
    case kCmdScaleMovie: return "Scale/Translate Movie";
    case kCmdScaleSelectedFrames: return "Scale/Translate Selected Frames";
    default: return "Scale/Translate Selected Objects";
    }
}

// The key frame's number among the real key frames (frame groups not
// counted).
int RealNumber(const CZevMovie& movie, int index)
{
    // The entry at index is not counted, so the first real key frame has number 0. For key frame,
    // group, key frame, index 2 gives 1. The morph source commands read 0 as having no key frame
    // to morph from.
    int number = 0;
    for (int k = 0; k < index && k < movie.m_KeyFrames.GetSize(); ++k)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k); frame && !frame->IsGroup())
            ++number;
    return number;
}

// The definition is asked, not the record, and a record without a definition counts as no group.
bool IsGroupRecord(const ShapeByFrame& record) { return record.GetShape() && record.GetShape()->IsGroupParent(); }

// Texts and symbols keep their own way of changing between key frames.
bool RefusesMorphSource(const ShapeByFrame& record)
{
    return record.IsText() || record.IsSymbol() || record.IsSprite() || record.IsButton();
}

bool HasRecordOf(const CVKeyFrame& frame, const CShapeParent* definition)
{
    const std::vector<ShapeByFrame*> records = RecordsOf(frame);
    return std::any_of(records.begin(), records.end(), [definition](const ShapeByFrame* r) {
        return r->GetShape() == definition;
    });
}

// Clones of `from`'s vertex parents from index `first` on join `to`.
void CopyVertexParents(const CShapeParent& from, CShapeParent& to, int first)
{
    // Starting at the target's own count adds just the missing ones; starting at 0 copies all of
    // them.
    for (int i = first; i < from.GetVertexParentCount(); ++i)
        if (const CVertexParent* parent = from.GetVertexParentAt(i))
            if (CVertexParent* fresh = parent->Clone()) {
                // The clone joins another shape, so the uses counted for the original must not
                // come along.
                fresh->ResetUseCount();
                to.AddVertexParent(fresh);
            }
}

// The objects picked inside a group, one by one.
int SelectedMembers(const ShapeByFrame& group)
{
    int count = 0;
    // A selected child counts as one and its own members are not looked at; an unselected child is
    // searched in turn. A group with one selected child and a subgroup with two selected members
    // gives 3.
    for (int i = 0; i < group.GetChildCount(); ++i)
        if (const ShapeByFrame* child = group.GetChildAt(i))
            count += child->IsSelected() ? 1 : SelectedMembers(*child);
    return count;
}

}  // namespace

CMovieEdits::CMovieEdits(CEditingHost& host) : m_Host(host)
{
    // The three questions start out as dialogs and can be replaced by other functions. Each
    // returns false on cancel and leaves the caller's value as it was.
    m_AskScale = [](const std::string& title, ScaleRequest& request) {
        CScaleAllDlg dialog(title);
        dialog.m_Scale = request.percent;
        if (dialog.DoModal() != ui::IDOK)
            return false;
        request.percent = dialog.m_Scale;
        request.dx = dialog.GetTranslateX();
        request.dy = dialog.GetTranslateY();
        return true;
    };
    m_AskMorphSource = [](const std::vector<std::string>& entries, int& chosen) {
        CMorphSourceDlg dialog(entries, chosen);
        if (dialog.DoModal() != ui::IDOK)
            return false;
        chosen = dialog.m_Chosen;
        return true;
    };
    m_AskMorphingHints = [](int& notRotation) {
        CMorphingHints dialog(notRotation);
        if (dialog.DoModal() != ui::IDOK)
            return false;
        notRotation = dialog.m_bNotRotation;
        return true;
    };
}

void CMovieEdits::MorphingHints()
{
    CVKeyFrame* frame = Blocked() ? nullptr : Frame();
    if (!frame)
        return;
    const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
    const auto first = std::find_if(records.begin(), records.end(),
                                    [](const ShapeByFrame* r) { return r->IsSelected() && r->GetShape(); });
    if (first == records.end())
        return;
    // The dialog starts from what GetNu reports for the lowest selected record, as 0 or 1.
    int notRotation = (*first)->GetShape()->GetNu() ? 1 : 0;
    if (!m_AskMorphingHints || !m_AskMorphingHints(notRotation))
        return;
    // Reached only after the dialog is confirmed, so a cancel does not mark the document as
    // modified.
    m_Host.EditedDocument()->SetModifiedFlag(1);
    for (ShapeByFrame* record : records) {
        if (auto* symbol = dynamic_cast<CSymbolByFrame*>(record))
            symbol->SetNotRotationHint(notRotation);
        else if (auto* shape = dynamic_cast<NSidedShape*>(record->GetShape()); shape && record->IsSelectedAndEditable())
            shape->SetNotRotationHint(notRotation);
    }
    frame->m_NeedsRedraw = 1;
    if (!records.empty())
        m_Host.StageChanged();
}

CZevMovie* CMovieEdits::Movie() const
{
    CZevDoc* doc = m_Host.EditedDocument();
    return doc ? &doc->CurrentMovie() : nullptr;
}

CVKeyFrame* CMovieEdits::Frame() const { return ShownKeyFrame(m_Host); }

// The movie is part of the test, so a caller that gets false may use Movie() without a null check,
// as CanMorphSource does.
bool CMovieEdits::Blocked() const
{
    return m_Host.IsPlaying() || m_Host.IsBonesMode() || m_Host.EditingState().m_EditingButtonState || !Movie();
}

bool CMovieEdits::CanScaleTranslate(unsigned command) const
{
    if (Blocked())
        return false;
    // The whole movie can be scaled only while the main movie is edited, not inside a clip.
    // Scaling objects needs a selected record in the shown key frame; scaling frames needs no more
    // than the common test.
    if (command == kCmdScaleMovie)
        return Movie()->m_IsMainMovie != 0;
    if (command == kCmdScaleSelectedShapes) {
        const CVKeyFrame* frame = Frame();
        if (!frame)
            return false;
        for (const ShapeByFrame* record : RecordsOf(*frame))
            if (record->IsSelected())
                return true;
        return false;
    }
    return true;
}

void CMovieEdits::ScaleTranslate(unsigned command)
{
    CZevDoc* doc = m_Host.EditedDocument();
    CZevMovie* movie = Movie();
    if (m_Host.IsPlaying() || !doc || !movie)
        return;
    m_Host.EndOperation(true, true);
    m_Host.EditingState().m_nCurrentOverlay = 0;
    ScaleRequest request;
    if (!m_AskScale || !m_AskScale(ScaleTitle(command), request))
        return;
    // A scale of nothing would squash every object to a point.
    const int percent = std::atoi(request.percent.c_str());
    // The percentage is text read by atoi, which gives 0 for an empty or non-numeric entry, so
    // those stop here too. "50.5" is read as 50.
    if (percent <= 0) {
        platform::AfxMessageBox("Enter a scale greater than 0.");
        return;
    }
    // Only the selected-frames command limits which key frames change. Scaling selected objects
    // therefore reaches them in all key frames, not just the shown one.
    const bool allFrames = command != kCmdScaleSelectedFrames;
    const bool wholeFrames = command != kCmdScaleSelectedShapes;
    // This is the point handed over as the centre of the scaling: the frame's centre in the main
    // movie, the origin in a clip.
    const float cx = movie->m_IsMainMovie ? kMovieCentreX : 0.0f;
    const float cy = movie->m_IsMainMovie ? kMovieCentreY : 0.0f;
    if (!wholeFrames) {
        // Marks left from an earlier use would pull in other objects, so all are cleared before
        // the records of the shown key frame set theirs. They matter only when single objects are
        // scaled, not whole frames.
        for (int i = 0; i < movie->GetShapeParentCount(); ++i)
            if (CShapeParent* definition = movie->GetShapeParent(i))
                definition->m_DefinitionMark = 0;
        if (CVKeyFrame* current = Frame())
            for (ShapeByFrame* record : RecordsOf(*current))
                record->SetDefinitionMark();
    }
    const int step = doc->NewObjectId();
    for (int k = 0; k < movie->m_KeyFrames.GetSize(); ++k) {
        CVKeyFrame* frame = movie->m_KeyFrames.GetAt(k);
        if (!frame || frame->IsGroup())
            continue;
        frame->BeginModification(1, "Scale frames", step);
        // The factor is a fraction: 150 percent becomes 1.5. The modification above is opened even
        // for frames that this test leaves out.
        if (allFrames || frame->IsSelected())
            frame->ScaleAndMove(wholeFrames ? 1 : 0, static_cast<float>(percent) / 100.0f, cx, cy,
                                static_cast<float>(request.dx), static_cast<float>(request.dy));
    }
    doc->SetModifiedFlag(1);
    m_Host.StageChanged();
}

void CMovieEdits::LockSelected()
{
    CVKeyFrame* frame = Frame();
    if (!frame)
        return;
    // Each lock is flipped for itself, so a mixed selection swaps its states. The lock sits on the
    // definition and thus holds wherever the object appears.
    for (ShapeByFrame* record : RecordsOf(*frame))
        if (record->IsSelected() && record->GetShape())
            record->GetShape()->m_Locked = record->GetShape()->m_Locked ? 0 : 1;
    m_Host.ObjectFlagsChanged();
}

void CMovieEdits::LockAll()
{
    CVKeyFrame* frame = Frame();
    // The flag flips even without a shown key frame. Objects get its new value whatever their own
    // lock was, so this evens out single locks.
    m_AllLocked = !m_AllLocked;
    if (!frame)
        return;
    for (ShapeByFrame* record : RecordsOf(*frame))
        if (record->GetShape())
            record->GetShape()->m_Locked = m_AllLocked ? 1 : 0;
    m_Host.ObjectFlagsChanged();
}

bool CMovieEdits::CanMorphSource() const
{
    if (Blocked())
        return false;
    const CVKeyFrame* frame = Frame();
    if (!frame || RealNumber(*Movie(), m_Host.EditingState().m_CurrentFrame) == 0)
        return false;
    const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
    int selected = 0;
    // Exactly one object must be picked, members of groups included. One picked inside a group
    // enables the command, and MorphSource then answers with a message.
    for (const ShapeByFrame* record : records)
        selected += record->IsSelected() ? 1 : SelectedMembers(*record);
    return selected == 1;
}

void CMovieEdits::ReplaceFromCurrentFrame(CShapeParent* from, CShapeParent* to, bool reorder, int step)
{
    CZevMovie& movie = *Movie();
    // Key frames before the current one keep the old definition, which is what makes the new one
    // the start of a different morph.
    for (int k = m_Host.EditingState().m_CurrentFrame; k < movie.m_KeyFrames.GetSize(); ++k) {
        CVKeyFrame* frame = movie.m_KeyFrames.GetAt(k);
        if (!frame || frame->IsGroup())
            continue;
        // The states before keep `from`, so Undo shows it again.
        frame->BeginModification(1, "Morph Source", step);
        // The exchange is offered to all records of the frame, selected or not, since the shape is
        // replaced from here on.
        for (ShapeByFrame* record : RecordsOf(*frame))
            record->ReplaceDefinition(from, to);
        frame->m_NeedsRedraw = frame->m_NeedsRebuild = 1;
        // The new shape's records take the place its depth gives them.
        if (reorder)
            for (ShapeByFrame* record : RecordsOf(*frame))
                if (record->GetShape() == to) {
                    // The frame is changed during the loop, which works because RecordsOf returned
                    // a separate list. Taking the record out and inserting it again is what puts
                    // it at the depth of its new definition.
                    frame->RemoveShape(record);
                    frame->InsertShapeByLevel(record);
                }
    }
}

void CMovieEdits::MorphSource()
{
    CZevDoc* doc = m_Host.EditedDocument();
    CZevMovie* movie = Movie();
    CVKeyFrame* frame = Frame();
    if (m_Host.IsPlaying() || !doc || !movie || !frame)
        return;
    m_Host.EndOperation(true, true);
    const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
    // Selections inside groups and unsuitable records are refused before the user is asked
    // anything.
    if (AnySelectedGroupMember(*frame)) {
        platform::AfxMessageBox("Not yet working for group items.");
        return;
    }
    for (const ShapeByFrame* record : records) {
        if (!record->IsSelected())
            continue;
        if (IsGroupRecord(*record) && record->IsShown()) {
            platform::AfxMessageBox("Not yet working for group items.");
            return;
        }
        if (RefusesMorphSource(*record)) {
            platform::AfxMessageBox("Unable to change the morph source of text or a symbol.");
            return;
        }
    }
    const int current = m_Host.EditingState().m_CurrentFrame;
    if (RealNumber(*movie, current) == 0)
        return;
    // The nearest real key frame before this one, passing over frame groups.
    CVKeyFrame* previous = nullptr;
    for (int k = current - 1; k >= 0 && !previous; --k)
        if (CVKeyFrame* f = movie->m_KeyFrames.GetAt(k); f && !f->IsGroup())
            previous = f;
    CShapeParent* target = nullptr;
    // The lowest selected record that is not a group is the one whose source changes.
    for (ShapeByFrame* record : records)
        if (record->IsSelected() && !IsGroupRecord(*record)) {
            target = record->GetShape();
            break;
        }
    if (!previous || !target)
        return;

    // The shapes of the previous key frame that do not go on unselected
    // from here: each one's record there stands for it.
    std::vector<ShapeByFrame*> candidates;
    std::vector<std::string> entries;
    int chosen = 0;
    for (ShapeByFrame* record : RecordsOf(*previous)) {
        const CShapeParent* definition = record->GetShape();
        // Several records of one definition give a single entry, that of the lowest.
        if (!definition || IsGroupRecord(*record) ||
            std::any_of(candidates.begin(), candidates.end(),
                        [definition](const ShapeByFrame* c) { return c->GetShape() == definition; }))
            continue;
        // Say the previous key frame shows A, B and C. A goes on unselected and is left out, as it
        // is in use already. B does not occur from here on and is offered. C goes on selected, so
        // it is offered and also marks the present source.
        bool occurs = false, selected = false;
        for (int k = current; k < movie->m_KeyFrames.GetSize(); ++k)
            if (const CVKeyFrame* f = movie->m_KeyFrames.GetAt(k); f && !f->IsGroup())
                for (const ShapeByFrame* r : RecordsOf(*f))
                    if (r->GetShape() == definition) {
                        occurs = true;
                        selected = selected || r->IsSelected();
                    }
        if (occurs && !selected)
            continue;
        candidates.push_back(record);
        // An unnamed shape is listed by its place in the movie, counted from 1: index 3 gives "S
        // 4".
        std::string name = definition->Name();
        if (name.empty())
            name = "S " + std::to_string(movie->FindShapeParent(definition) + 1);
        entries.push_back(name);
        // Entries count from 1 because 0 stands for "None"; the first match is kept.
        if (selected && chosen == 0)
            chosen = static_cast<int>(candidates.size());
    }
    // Kept for comparison, since the question writes its answer into chosen.
    const int preselected = chosen;
    if (!m_AskMorphSource || !m_AskMorphSource(entries, chosen))
        return;
    doc->m_AuditTrail.AddAction("Morph Source");
    // One undo step over the key frames it changes, and the levels it moves.
    CEditCommands* edits = CEditCommands::Of(m_Host);
    const int step = doc->NewObjectId();
    // Taken before any level changes, so that they can be stored with the step at the end; an
    // early return below stores nothing.
    CEditCommands::Levels levels = CEditCommands::LevelsOf(*movie);

    if (chosen > 0) {
        // A number past the list or the source already in use changes nothing.
        if (chosen > static_cast<int>(candidates.size()) || chosen == preselected)
            return;
        const ShapeByFrame& sourceRecord = *candidates[static_cast<std::size_t>(chosen - 1)];
        if (RefusesMorphSource(sourceRecord) || IsGroupRecord(sourceRecord)) {
            platform::AfxMessageBox("Unable to set the morph source to text, a symbol, or a group.");
            return;
        }
        // If the target has 8 vertex parents and the source 5, clones of those at index 5, 6 and 7
        // are added. A source with more than the target is left as it is.
        CShapeParent* source = sourceRecord.GetShape();
        // As many points as the shape it replaces.
        if (source->GetVertexParentCount() < target->GetVertexParentCount())
            CopyVertexParents(*target, *source, source->GetVertexParentCount());
        // The source has a level of its own, so its records must be placed anew; hence the true.
        ReplaceFromCurrentFrame(target, source, true, step);
    } else {
        // "None": from here on a copy of the shape, which has no record in
        // the key frame before, so nothing tweens into it.
        const CVKeyFrame* before = current > 0 ? movie->m_KeyFrames.GetAt(current - 1) : nullptr;
        // A shape without a record in the entry before has no source to drop.
        if (!before || !HasRecordOf(*before, target))
            return;
        std::string name;
        doc->MakeUniqueSymbolName(name);
        CShapeParent* copy = target->DuplicateWithName(name);
        if (!copy)
            return;
        CopyVertexParents(*target, *copy, 0);
        copy->AssignTopLevel(*movie);
        movie->AddShapeParent(copy);
        // The copy takes the shape's depth; the shape and those above it
        // move up by one.
        const int level = target->GetLevel();
        // With the target at level 4 and others at 5 and 6, these become 5, 6 and 7, and the copy
        // gets 4. The copy is already in the movie's list and has to be skipped, and the level was
        // read beforehand because the target's own changes in this loop.
        for (int i = 0; i < movie->GetShapeParentCount(); ++i)
            if (CShapeParent* d = movie->GetShapeParent(i); d && d != copy && d->GetLevel() >= level)
                d->SetLevel(d->GetLevel() + 1);
        copy->SetLevel(level);
        // The copy stands at the level the shape had, so its records already lie in the right
        // place and need no new insertion.
        ReplaceFromCurrentFrame(target, copy, false, step);
    }
    // The saved levels are handed over under the same step id as the frame changes, so that both
    // belong to one undo step.
    if (edits)
        edits->KeepLevelsOfStep(step, std::move(levels));
    doc->SetModifiedFlag(1);
    m_Host.StageChanged();
}

void CMovieEdits::Map(ui::CWnd& window)
{
    // The handlers capture this object and are kept by the window, so it must live as long as the
    // window can call them. The id is captured by value, as the loop variable is gone by then.
    for (unsigned id : {kCmdScaleMovie, kCmdScaleSelectedFrames, kCmdScaleSelectedShapes}) {
        window.OnCommandId(id, [this, id] {
            // Bound for the length of the handler; the previous hosts come back when it ends, on
            // an early return too.
            CModelBinding binding(m_Host);
            ScaleTranslate(id);
        });
        window.OnUpdateId(id, [this, id](ui::CCmdUI* cmd) { cmd->Enable(CanScaleTranslate(id)); });
    }
    window.OnCommandId(kCmdMorphSource, [this] {
        CModelBinding binding(m_Host);
        MorphSource();
    });
    window.OnUpdateId(kCmdMorphSource, [this](ui::CCmdUI* cmd) { cmd->Enable(CanMorphSource()); });
    window.OnCommandId(kCmdMorphingHints, [this] {
        CModelBinding binding(m_Host);
        MorphingHints();
    });
    // No selection is required here; MorphingHints returns without asking if nothing is selected.
    window.OnUpdateId(kCmdMorphingHints, [this](ui::CCmdUI* cmd) { cmd->Enable(!Blocked() && Frame()); });
    // The list's buttons run whatever the player does.
    window.OnCommandId(kCmdLockSelected, [this] { LockSelected(); });
    window.OnCommandId(kCmdLockAll, [this] { LockAll(); });
}

}  // namespace editing
