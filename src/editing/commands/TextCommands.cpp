// Text-field options from the property rows, and the button flag.
#include <algorithm>

#include "document/ZevDoc.h"
#include "editing/commands/FrameRecords.h"
#include "editing/commands/PropertyCommands.h"
#include "editing/commands/SymbolContexts.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"

namespace editing {

// Pairs each command id with the option it sets and the value it sets it to, one row for on and
// one for off. The numbers follow no common rule: ReadOnly goes on with 651 and off with 652, but
// ScrollBar goes on with 665 and off with 664. Take the value from the row, not from the id's
// order. The bound is written out, so a new row needs it raised.
const FieldOptionCommand kFieldOptionCommands[16] = {
    {651, FieldOption::ReadOnly, 1},   {652, FieldOption::ReadOnly, 0},  {749, FieldOption::Selectable, 1},
    {748, FieldOption::Selectable, 0}, {653, FieldOption::WordWrap, 1},  {654, FieldOption::WordWrap, 0},
    {668, FieldOption::Html, 1},       {669, FieldOption::Html, 0},      {655, FieldOption::Multiline, 1},
    {656, FieldOption::Multiline, 0},  {657, FieldOption::Border, 1},    {658, FieldOption::Border, 0},
    {659, FieldOption::Password, 1},   {660, FieldOption::Password, 0},  {665, FieldOption::ScrollBar, 1},
    {664, FieldOption::ScrollBar, 0},
};

namespace {

// Only text fields keep these options; other kinds ignore them.
void SetOption(ShapeByFrame& record, FieldOption option, int value)
{
    // There is no default case: an option without a case here leaves the record as it was.
    switch (option) {
    case FieldOption::ReadOnly: record.SetReadOnlyOnSelected(value); break;
    case FieldOption::Selectable: record.SetXsOnSelected(value); break;
    case FieldOption::WordWrap: record.SetWordWrapOnSelected(value); break;
    case FieldOption::Html: record.SetHtmlOnSelected(value); break;
    case FieldOption::Multiline: record.SetMultilineOnSelected(value); break;
    case FieldOption::Border: record.SetBorderOnSelected(value); break;
    case FieldOption::Password: record.SetPasswordOnSelected(value); break;
    case FieldOption::ScrollBar: record.SetScrollBarOnSelected(value); break;
    }
}

}  // namespace

// Ignored while playing. The running operation is ended first and the undo step is opened before
// any record is touched.
void CPropertyCommands::TextFieldOption(FieldOption option, int value)
{
    if (Playing())
        return;
    m_Host.EndOperation(true, true);
    // Marked modified even when nothing changes: the row was set.
    Changed(false);
    CVKeyFrame* frame = Frame();
    // One undo step, as every other row's change.
    if (!frame || !BeginStep(*frame, "Text field"))
        return;
    // Nothing is filtered here: each record gets the value, and its setter decides what to do with
    // it.
    const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
    for (ShapeByFrame* record : records)
        SetOption(*record, option, value);
    // Without records there is nothing to redraw or rebuild, so the stage is not told.
    if (!records.empty()) {
        frame->m_NeedsRedraw = frame->m_NeedsRebuild = 1;
        m_Host.StageChanged();
    }
}

// Converts nothing itself: it ends the running operation and posts the convert-to-button command
// to do the work.
void CPropertyCommands::ButtonFlag()
{
    if (Playing())
        return;
    m_Host.EndOperation(true, true);
    m_Host.EditingState().PostCommand(static_cast<int>(kCmdConvertToButton));
}

// Adds or removes the button states of the one selected button. The loop only looks for it, so the
// checks are over before anything changes.
void CPropertyCommands::ButtonStates(bool on)
{
    CVKeyFrame* frame = Frame();
    if (Playing() || !frame || RecordsOf(*frame).empty())
        return;
    CShapeParent* button = nullptr;
    for (ShapeByFrame* record : RecordsOf(*frame)) {
        if (!record->IsSelectedButton() || !record->GetShape())
            continue;
        // A button found earlier means this is the second one. The method leaves here with neither
        // of them altered.
        if (button) {
            platform::AfxMessageBox(
                "Button states can only be viewed or edited for a single button. Reduce the selections to one.");
            return;
        }
        button = record->GetShape();
    }
    // With no button found, neither call is made. The stage is told only when the chosen call
    // reports true.
    if (button && (on ? button->AddButtonStates() : button->RemoveButtonStates()))
        m_Host.StageChanged();
    Changed(false);
}

namespace {

// A group of the frame holds a selected, editable object.
bool SelectionInsideGroup(const std::vector<ShapeByFrame*>& records)
{
    // Stops at the first such group; an empty list gives false.
    return std::any_of(records.begin(), records.end(),
                       [](const ShapeByFrame* r) { return r->IsGroup() && r->HasSelectedEditable(); });
}

// Replaces each selected record of the current key frame (last first) by
// what `convert` makes of it, at the record's index and its definition's
// depth; the audit names the conversion.
template <class Convert>
void ReplaceSelectedRecords(CEditingHost& host, const char* audit, Convert&& convert)
{
    // The tests come first, so an early return leaves the document, its held states and the paste
    // buffer untouched.
    CZevDoc* doc = host.EditedDocument();
    CVKeyFrame* frame = ShownKeyFrame(host);
    if (host.IsPlaying() || !doc || !frame)
        return;
    // This vector is a copy, so inserting and removing shapes in the frame below does not disturb
    // the loop over it.
    const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
    if (std::none_of(records.begin(), records.end(), [](const ShapeByFrame* r) { return r->IsSelected(); }))
        return;
    if (SelectionInsideGroup(records)) {
        platform::AfxMessageBox("It is not possible to make this symbol conversion because the selection is inside a "
                                "group. The alternative is to ungroup, make the conversion, regroup.");
        return;
    }
    host.EndOperation(true, true);
    doc->SetModifiedFlag(1);
    // The old definitions leave the document's states: no step may bring
    // them back.
    doc->DiscardHeldStates();
    host.ClearPasteBuffer();
    CZevMovie& movie = doc->CurrentMovie();
    // Covers the key frames of the whole movie, not just the shown one; empty slots are skipped.
    for (int k = 0; k < movie.m_KeyFrames.GetSize(); ++k)
        if (CVKeyFrame* f = movie.m_KeyFrames.GetAt(k))
            f->DeleteOtherModifiedFrames();
    for (auto it = records.rbegin(); it != records.rend(); ++it) {
        ShapeByFrame* old = *it;
        // Called for every record of the copy, selected or not; a null result leaves that record
        // in place.
        ShapeByFrame* replacement = convert(*old);
        if (!replacement)
            continue;
        // The old record is still in the frame here, because its index is what places the
        // replacement. If the insert fails, the replacement belongs to no frame and is deleted,
        // and the old record stays.
        if (!frame->InsertShapeAt(replacement, frame->IndexOfShape(old))) {
            delete replacement;
            continue;
        }
        // The level moves while both shapes exist. The old record is then unbound from its bone
        // and taken out of the frame before it is deleted, so neither is left pointing at freed
        // memory.
        movie.MoveShapeLevel(old->GetShape(), replacement->GetShape());
        frame->UnbindBone(old);
        frame->RemoveShape(old);
        delete old;
    }
    doc->AddAuditAction(audit);
    host.EditingState().UpdateSelectionKind();
    host.TimelineChanged();
}

}  // namespace

void CPropertyCommands::ConvertSelectionToSymbol(int keep)
{
    // Both live outside the lambda and are captured by reference, so one pair serves all records
    // of the run.
    int ask = keep, answer = 6;
    ReplaceSelectedRecords(m_Host, "Convert to Symbol",
                           [&](ShapeByFrame& record) { return record.ConvertToSymbol(ask, answer); });
}

void CPropertyCommands::ConvertFromSymbol()
{
    ReplaceSelectedRecords(m_Host, "Convert from Symbol", [](ShapeByFrame& record) { return record.ConvertFromSymbol(); });
}

}  // namespace editing
