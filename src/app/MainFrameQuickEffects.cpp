// The quick effect commands: one effect added to, changed on or removed from
// every selected object of the shown key frame at once, its values asked in
// a small dialog.
#include "app/MainFrame.h"

#include <string>

#include "app/dialogs/SpinRotateDlgs.h"
#include "app/dialogs/TransitionDlgs.h"
#include "document/ZevDoc.h"
#include "editing/commands/FrameRecords.h"
#include "effectdialogs.h"
#include "model/effect/Effect.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "platform/Resources.h"

// Named, so that the unity build's neighbours keep their own helpers.
namespace quick_effects {

using QuickEffect = ShapeByFrame::QuickEffect;
using Kind = QuickEffect::Kind;

// One row per transition kind: its three command ids, the string id of its dialog's caption, and
// the member function that takes it off a record. MapQuickEffectCommands copies the row into each
// handler, so a handler needs nothing but its own copy when it runs.
struct TransitionCommand {
    Kind kind;
    platform::UINT add, modify, remove;
    int title;
    int (ShapeByFrame::*removeOne)();
};

// The ids keep no common order or step, as 33026, 33024, 33029 beside 33043, 33045, 33047 show, so
// a new row must spell out all three. The remover has to match the row's kind; Grow's is
// RemoveExpand.
constexpr TransitionCommand kTransitionCommands[] = {
    {Kind::FadeIn, 33026, 33024, 33029, IDS_QUICK_FADE_IN_TITLE, &ShapeByFrame::RemoveFadeIn},
    {Kind::FadeOut, 33027, 33025, 33030, IDS_QUICK_FADE_OUT_TITLE, &ShapeByFrame::RemoveFadeOut},
    {Kind::Grow, 33043, 33045, 33047, IDS_QUICK_GROW_TITLE, &ShapeByFrame::RemoveExpand},
    {Kind::Shrink, 33044, 33051, 33048, IDS_QUICK_SHRINK_TITLE, &ShapeByFrame::RemoveShrink},
    {Kind::ZoomIn, 33086, 33088, 33090, IDS_QUICK_ZOOM_IN_TITLE, &ShapeByFrame::RemoveZoomIn},
    {Kind::ZoomOut, 33087, 33094, 33091, IDS_QUICK_ZOOM_OUT_TITLE, &ShapeByFrame::RemoveZoomOut},
};

constexpr platform::UINT kAddSpin = 33098, kModifySpin = 33099, kRemoveSpin = 33100;
constexpr platform::UINT kAddRotate = 33106, kModifyRotate = 33107, kRemoveRotate = 33108;
constexpr platform::UINT kRemoveMotionScript = 33121, kRemoveDropShadow = 33028;

bool IsZoom(Kind kind) { return kind == Kind::ZoomIn || kind == Kind::ZoomOut; }

// The values a modify starts from: those of the last effect of the kind on
// the definition, else the defaults.
QuickEffect StartingValues(const CShapeParent* definition, Kind kind)
{
    // A null definition, or one without an effect of the kind, returns these starting values
    // unchanged. The loop below has no early exit: with two fade-ins of 5 and 8 frames the second
    // overwrites the first and 8 is returned.
    QuickEffect values;
    values.kind = kind;
    if (kind == Kind::Rotate)
        values.initial = 1, values.final = 1, values.all = 0, values.initialCount = 2, values.finalCount = 2;
    if (!definition)
        return values;
    // Spins and rotations are read from one list and the six transitions from another, so
    // IsOfQuickKind still has to tell the kinds apart within a list.
    const bool spins = kind == Kind::Spin || kind == Kind::Rotate;
    const int count = spins ? definition->GetSpinRotateEffectCount() : definition->GetTransitionCount();
    for (int i = 0; i < count; ++i) {
        const CEffect* e = spins ? definition->GetSpinRotateEffectAt(i) : definition->GetTransitionAt(i);
        if (!e || !ShapeByFrame::IsOfQuickKind(*e, kind))
            continue;
        if (spins) {
            values.direction = e->GetDirection();
            values.degrees = e->GetDegrees();
            values.initial = e->GetInitialFramesFlag();
            values.final = e->GetFinalFramesFlag();
            values.all = e->GetAllFramesFlag();
            values.initialCount = e->GetInitialFrameCount();
            values.finalCount = e->GetFinalFrameCount();
        } else {
            values.frames = e->GetKeyFrameCount();
            values.addFrames = e->GetAddFramesIfNeeded();
            if (IsZoom(kind))
                values.percent = e->GetZoomPercent();
        }
    }
    return values;
}

// Asks the values in the kind's dialog (the add-frames box shown for a new
// effect only); false when cancelled.
bool AskValues(QuickEffect& values, int title, bool isNew, ui::CWnd* parent)
{
    // Each branch writes to values only after IDOK, so a cancelled dialog leaves the caller's
    // values as they were. Spin and Rotate ignore title, which is why their callers pass 0.
    switch (values.kind) {
    case Kind::Spin: {
        CSpinEffectDlg dialog(values.direction, values.degrees, parent);
        if (dialog.DoModal() != platform::IDOK)
            return false;
        values.direction = dialog.m_nDirection, values.degrees = dialog.m_nDegrees;
        return true;
    }
    case Kind::Rotate: {
        CRotateEffectDlg dialog(values.direction, values.degrees, values.initial, values.final, values.all,
                                values.initialCount, values.finalCount, values.addFrames, isNew ? 1 : 0, parent);
        if (dialog.DoModal() != platform::IDOK)
            return false;
        values.direction = dialog.m_nDirection, values.degrees = dialog.m_nDegrees;
        values.initial = dialog.m_bInitialFrames, values.final = dialog.m_bFinalFrames;
        values.all = dialog.m_bAllFrames, values.initialCount = dialog.m_nInitialFrames;
        values.finalCount = dialog.m_nFinalFrames, values.addFrames = dialog.m_bAddFrames;
        return true;
    }
    default:
        break;
    }
    // Zooms need a percentage beside the frame count. What falls past this test is a fade, Grow or
    // Shrink; these four share CFadeInDlg and differ only in the caption.
    if (IsZoom(values.kind)) {
        CZoomEffectDlg dialog(platform::LoadString(title), values.frames, values.percent, values.addFrames,
                              isNew ? 1 : 0, parent);
        if (dialog.DoModal() != platform::IDOK)
            return false;
        values.frames = dialog.m_nFrames, values.percent = dialog.m_nPercent, values.addFrames = dialog.m_bAddFrames;
        return true;
    }
    CFadeInDlg dialog(platform::LoadString(title), values.frames, values.addFrames, isNew ? 1 : 0, parent);
    if (dialog.DoModal() != platform::IDOK)
        return false;
    values.frames = dialog.m_nFrames, values.addFrames = dialog.m_bAddFrames;
    return true;
}

// Whether some record of the frame would take an effect of the kind.
bool SomeRecordCouldTake(const CVKeyFrame& frame, Kind kind)
{
    // One record that can take the kind is enough; a frame without records gives false, which
    // disables the add command.
    for (const ShapeByFrame* record : editing::RecordsOf(frame))
        if (record->CanTakeQuickEffect(kind))
            return true;
    return false;
}

}  // namespace quick_effects

// Runs after the records were changed, and also when no record was. Only removing a drop shadow
// passes false for renumber. The numbering comes before the refreshes so that they can show its
// result, and it is skipped without a document.
void CMainFrame::RefreshAfterQuickEffect(bool renumber)
{
    CZevDoc* doc = GetZevDoc();
    if (renumber && doc)
        doc->CurrentMovie().NumberAppearances(State().m_CurrentFrame, 0);
    UpdateTitle();
    RefreshScore();
    UpdatePropertiesPanel();
    InvalidateStage();
}

// Builds the add, modify and remove handlers from shared lambdas and binds them to the command
// ids. The lambdas are captured by value, since the handlers run after this method has returned;
// they also hold this, so the window must outlive them.
void CMainFrame::MapQuickEffectCommands()
{
    using namespace quick_effects;
    // Every record of the shown key frame is asked; only a selected,
    // editable one acts.
    // Every record of the shown key frame is asked; only a selected,
    // editable one acts. One undo step, named by the command's tip; none
    // when nothing changed.
    auto eachRecord = [this](platform::UINT id, auto&& apply) {
        CVKeyFrame* frame = editing::ShownKeyFrame(*this);
        CZevDoc* doc = GetZevDoc();
        if (!frame || !doc)
            return;
        // The tip is the part after the newline. Without a newline find gives npos, npos + 1 wraps
        // to 0, and the whole string names the undo step.
        const std::string prompt = platform::LoadString(id);
        // Must come before the first apply, so that Undo has the earlier state to go back to.
        frame->BeginModification(0, prompt.substr(prompt.find('\n') + 1), 0);
        int changed = 0;
        // A nonzero result means the record changed. The |= calls apply on each record, where a
        // short-circuiting || would stop after the first one that changed.
        for (ShapeByFrame* record : editing::RecordsOf(*frame))
            changed |= apply(*record);
        if (!changed) {
            // Undo takes back the step opened above, and the redo state is dropped so that the
            // user is not offered an empty change. The redraw and modified flags stay untouched on
            // this path.
            frame->Undo(1);
            frame->DeleteRedoStates();
            return;
        }
        frame->m_NeedsRedraw = frame->m_NeedsRebuild = 1;
        doc->SetModifiedFlag(1);
    };
    auto refused = [this] { return m_bPlaying || IsEditingSymbol() || IsBonesMode() || !GetZevDoc(); };
    // values is a copy: what the user enters lasts for this one call, and the next add starts from
    // the captured defaults again.
    auto add = [this, refused, eachRecord](platform::UINT id, QuickEffect values, int title) {
        if (refused())
            return;
        EndCurrentOperation(false, false);
        if (!AskValues(values, title, true, this))
            return;
        eachRecord(id, [&](ShapeByFrame& record) { return record.AddQuickEffect(values); });
        RefreshAfterQuickEffect(true);
    };
    auto modify = [this, refused, eachRecord](platform::UINT id, Kind kind, int title) {
        if (refused())
            return;
        EndCurrentOperation(false, false);
        // The topmost selected object alone fills the dialog; the values confirmed there then go
        // to ModifyQuickEffect on each record of the frame. With nothing editable selected, no
        // dialog opens.
        const ShapeByFrame* top = editing::TopmostSelectedEditable(*this);
        if (!top)
            return;
        QuickEffect values = StartingValues(top->GetShape(), kind);
        // The add-frames box is hidden: its value passes through (a rotation's on).
        if (kind == Kind::Rotate)
            values.addFrames = 1;
        if (!AskValues(values, title, false, this))
            return;
        eachRecord(id, [&](ShapeByFrame& record) { return record.ModifyQuickEffect(values); });
        RefreshAfterQuickEffect(true);
    };
    auto remove = [this, refused, eachRecord](platform::UINT id, int (ShapeByFrame::*operation)(), bool renumber) {
        if (refused())
            return;
        EndCurrentOperation(false, false);
        eachRecord(id, [&](ShapeByFrame& record) { return (record.*operation)(); });
        RefreshAfterQuickEffect(renumber);
    };
    // also is an extra test, asked only when the common conditions hold; an empty function means
    // there is none. The order of the conditions matters too: State() is read only once a document
    // is known to exist.
    auto mapUpdate = [this](platform::UINT id, std::function<bool()> also) {
        OnUpdateId(id, [this, also](ui::CCmdUI* cmd) {
            bool on = !m_bPlaying && !IsEditingSymbol() && !IsBonesMode() && GetZevDoc() && State().m_bShapesSelected;
            if (on && also)
                on = also();
            cmd->Enable(on);
        });
    };

    for (const TransitionCommand& command : kTransitionCommands) {
        QuickEffect values;
        values.kind = command.kind;
        OnCommandId(command.add, [add, command, values] { add(command.add, values, command.title); });
        OnCommandId(command.modify, [modify, command] { modify(command.modify, command.kind, command.title); });
        OnCommandId(command.remove, [remove, command] { remove(command.remove, command.removeOne, true); });
        std::function<bool()> also;
        // Grow and zoom in set the size over the same first key frames, as
        // shrink and zoom out over the last: one of each pair per object.
        if (command.kind != Kind::FadeIn && command.kind != Kind::FadeOut)
            also = [this, kind = command.kind] {
                // Looked up at each update, since the shown key frame can change while the handler
                // stays bound.
                const CVKeyFrame* frame = editing::ShownKeyFrame(*this);
                return frame && SomeRecordCouldTake(*frame, kind);
            };
        mapUpdate(command.add, also);
        mapUpdate(command.modify, nullptr);
        mapUpdate(command.remove, nullptr);
    }

    QuickEffect spin;
    spin.kind = Kind::Spin;
    QuickEffect rotate;
    rotate.kind = Kind::Rotate;
    OnCommandId(kAddSpin, [add, spin] { add(kAddSpin, spin, 0); });
    OnCommandId(kAddRotate, [add, rotate] { add(kAddRotate, rotate, 0); });
    OnCommandId(kModifySpin, [modify] { modify(kModifySpin, Kind::Spin, 0); });
    OnCommandId(kModifyRotate, [modify] { modify(kModifyRotate, Kind::Rotate, 0); });
    OnCommandId(kRemoveSpin, [remove] { remove(kRemoveSpin, &ShapeByFrame::RemoveSpin, true); });
    OnCommandId(kRemoveRotate, [remove] { remove(kRemoveRotate, &ShapeByFrame::RemoveRotate, true); });
    OnCommandId(kRemoveMotionScript,
                [remove] { remove(kRemoveMotionScript, &ShapeByFrame::RemoveMotionScriptEffect, true); });
    OnCommandId(kRemoveDropShadow, [remove] { remove(kRemoveDropShadow, &ShapeByFrame::RemoveDropShadow, false); });
    // These eight have no extra test, so the common conditions alone enable them.
    for (const platform::UINT id : {kAddSpin, kAddRotate, kModifySpin, kModifyRotate, kRemoveSpin, kRemoveRotate,
                                    kRemoveMotionScript, kRemoveDropShadow})
        mapUpdate(id, nullptr);
}
