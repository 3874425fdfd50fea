// Fill, border and outline of the selected objects, and the property
// panel's value lists that reach their definitions.
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <functional>

#include "common/Notices.h"
#include "document/ZevDoc.h"
#include "editing/commands/FrameRecords.h"
#include "editing/commands/ModelBinding.h"
#include "editing/commands/PropertyCommands.h"
#include "editing/dialogs/ColorDlgs.h"
#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "platform/Messages.h"

namespace editing {

// Applies the property panel's choices to the objects of the shown key frame. Border and fill
// commands hand ChangeOverScope a question to ask of a frame and an edit to run on it. The rows
// that reach definitions take one undo step through BeginStep, read the records again and then
// change them. The commands do nothing while the player runs, and they end a pending drag or
// overlay before they touch a record. The tables here turn a command id into a value and a factor;
// LineWidth, for one, finds 746 and passes on thickness 1 with factor 0.25.
const ValueCommand kLineWidthCommands[18] = {
    {746, 1, 0.25f},  {747, 1, 0.5f},   {32828, 1, 1.0f}, {32829, 2, 1.0f}, {32830, 3, 1.0f}, {32831, 4, 1.0f},
    {32841, 5, 1.0f}, {32842, 6, 1.0f}, {32843, 7, 1.0f}, {32844, 8, 1.0f}, {737, 9, 1.0f},   {738, 10, 1.0f},
    {739, 11, 1.0f},  {740, 12, 1.0f},  {741, 13, 1.0f},  {742, 14, 1.0f},  {743, 15, 1.0f},  {744, 8, 1.0f},
};
// The ids do not rise with the percentages (519 is 125, 515 is 150), so a value has to be looked
// up by id and cannot be computed from it.
const ValueCommand kHitAreaCommands[5] = {
    {514, 100, 1.0f}, {519, 125, 1.0f}, {515, 150, 1.0f}, {520, 175, 1.0f}, {516, 200, 1.0f},
};
const ValueCommand kLineSpacingCommands[11] = {
    {571, 60, 1.0f},  {572, 70, 1.0f},  {573, 80, 1.0f},  {574, 90, 1.0f},  {575, 100, 1.0f}, {576, 110, 1.0f},
    {577, 120, 1.0f}, {578, 130, 1.0f}, {579, 140, 1.0f}, {580, 150, 1.0f}, {581, 160, 1.0f},
};
const ValueCommand kAlignmentCommands[4] = {{582, 0, 1.0f}, {583, 1, 1.0f}, {584, 2, 1.0f}, {585, 3, 1.0f}};

// Reads a leading whole number and ignores what follows it: " -12abc" gives -12. Text without
// leading digits, such as "" or "abc", gives 0 and is not reported as an error.
int ParseMaskDepth(const std::string& text)
{
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i])))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long value = 0;
    // The cap at 2^31 is applied after each digit, so the next multiplication by ten stays far
    // inside long long however many digits are typed. 2^31 itself must remain reachable, because
    // its negative is a valid int.
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), 1LL << 31);
    // Out-of-range depths are held at the int limits rather than wrapping.
    return static_cast<int>(std::clamp<long long>(negative ? -value : value, -(1LL << 31), (1LL << 31) - 1));
}

namespace {

// Whether a frame of the scope would change, by its records' answers (1 a
// change, -1 refused); `refused` counts the refusals.
template <class Ask>
std::function<bool(const CVKeyFrame&)> Changes(Ask ask, int& refused)
{
    // The returned function keeps a reference to the caller's counter, so that variable has to
    // outlive it. The loop does not stop at the first change, since a later record's refusal still
    // has to be counted.
    return [ask, &refused](const CVKeyFrame& frame) {
        bool any = false;
        for (const ShapeByFrame* r : RecordsOf(frame)) {
            const int change = ask(*r);
            any = any || change > 0;
            refused += change < 0;
        }
        return any;
    };
}

// A change refused for every object says why once, as the objects would.
void TellNoFillNoBorder() { common::Tell(ModelString(IDS_NO_FILL_NO_BORDER)); }

void FillEach(CVKeyFrame& frame, bool fill)
{
    fill ? frame.ApplyFillColor() : frame.ApplyFillTransparency();
}

}  // namespace

CVKeyFrame* CPropertyCommands::Frame() const { return ShownKeyFrame(m_Host); }

// Runs one edit over the records of the shown key frame and tells whether there were any. A null
// or empty label skips the undo step but still runs the edit.
template <class Edit>
bool CPropertyCommands::EachRecord(const char* label, Edit&& edit)
{
    CVKeyFrame* frame = Frame();
    if (!frame)
        return false;
    if (RecordsOf(*frame).empty())
        return false;
    // The step may put new records in place: they are read after it.
    if (label && *label)
        frame->BeginModification(0, label, 0);
    for (ShapeByFrame* record : RecordsOf(*frame))
        edit(*record);
    // Both flags are set whenever the frame has records, whether or not the edit altered one.
    frame->m_NeedsRedraw = frame->m_NeedsRebuild = 1;
    return true;
}

// Passing false marks the document modified but leaves the stage as it is, for changes with
// nothing to show or callers that refresh later.
void CPropertyCommands::Changed(bool redraw)
{
    if (CZevDoc* doc = m_Host.EditedDocument())
        doc->SetModifiedFlag(1);
    if (redraw)
        m_Host.StageChanged();
}

void CPropertyCommands::SetBorderThickness(int thickness, float factor)
{
    CZevDoc* doc = m_Host.EditedDocument();
    CVKeyFrame* current = Frame();
    if (Playing() || !doc || !current)
        return;
    m_Host.EndOperation(true, true);
    CMainFrameState& state = m_Host.EditingState();
    state.AimColorsAtShapes();
    // BorderChange and ApplyBorderThickness take no arguments, so the wanted width and factor are
    // put into the editing state before ChangeOverScope asks the records anything.
    state.m_BorderThickness = thickness;
    state.m_BorderScale = factor;
    // The frames of the selection scope, each with its part of one step;
    // none when no border would change.
    int refused = 0;
    if (ChangeOverScope(m_Host, "Border", Changes([](const ShapeByFrame& r) { return r.BorderChange(); }, refused),
                        [](CVKeyFrame& frame) { frame.ApplyBorderThickness(); }))
        Changed(true);
    else if (refused)
        TellNoFillNoBorder();
}

// Looks the id up in the table; an id that is not there changes nothing. The chosen width is
// remembered before it is applied, so it stays the current one even when the selected objects
// refuse it.
void CPropertyCommands::LineWidth(unsigned command)
{
    for (const ValueCommand& entry : kLineWidthCommands)
        if (entry.id == command) {
            if (Playing())
                return;
            m_CurrentBorderWidth = entry.value;
            m_CurrentBorderFactor = entry.factor;
            m_Host.EditingState().ArmChangeAllInstances();
            SetBorderThickness(entry.value, entry.factor);
            return;
        }
}

// Switches the fill to the opposite of m_CurrentFilled. With the check on, fill is false and the
// frames get ApplyFillTransparency. The check moves when something changed or nothing needed to,
// and stays put when there was no change and at least one object refused.
void CPropertyCommands::FilledShape()
{
    if (Playing())
        return;
    m_Host.EndOperation(true, true);
    m_Host.EditingState().ArmChangeAllInstances();
    m_Host.EditingState().m_nCurrentOverlay = 0;
    const bool fill = !m_CurrentFilled;
    int refused = 0;
    // The frames of the selection scope, each with its part of one step.
    if (ChangeOverScope(m_Host, "Fill", Changes([fill](const ShapeByFrame& r) { return r.FillChange(fill); }, refused),
                        [fill](CVKeyFrame& frame) { FillEach(frame, fill); })) {
        Changed(true);
    } else if (refused) {
        // Refused: the objects, and so the check, stay as they were.
        TellNoFillNoBorder();
        return;
    }
    // Objects already so (after an undo) take the check along with no step.
    m_CurrentFilled = fill;
}

// Unlike FilledShape this is no switch: it asks for no fill each time and leaves m_CurrentFilled
// alone.
void CPropertyCommands::TransparentFill()
{
    if (Playing())
        return;
    m_Host.EndOperation(true, true);
    m_Host.EditingState().ArmChangeAllInstances();
    m_Host.EditingState().m_nCurrentOverlay = 0;
    int refused = 0;
    if (ChangeOverScope(m_Host, "Fill", Changes([](const ShapeByFrame& r) { return r.FillChange(false); }, refused),
                        [](CVKeyFrame& frame) { FillEach(frame, false); }))
        Changed(true);
    else if (refused)
        TellNoFillNoBorder();
}

void CPropertyCommands::LastSegmentClosed()
{
    if (Playing())
        return;
    m_Host.EndOperation(true, true);
    // The switch is turned first because its new value picks both the undo label and the call made
    // on the records.
    m_CurrentClosed = !m_CurrentClosed;
    const bool close = m_CurrentClosed;
    if (EachRecord(close ? "Close border" : "Open border",
                   [close](ShapeByFrame& r) { close ? r.CloseSelected() : r.OpenSelected(); }))
        Changed(true);
}

namespace {

// The definitions of the selected, editable records, each once.
template <class Change>
void ChangeSelectedDefinitions(const std::vector<ShapeByFrame*>& records, Change&& change)
{
    // Several records can share one definition. If the first and third do, the change runs once,
    // with the first record, and the third is passed over.
    std::vector<CShapeParent*> done;
    for (ShapeByFrame* record : records) {
        CShapeParent* d = record->GetShape();
        if (!d || !record->IsSelectedAndEditable() || std::find(done.begin(), done.end(), d) != done.end())
            continue;
        done.push_back(d);
        change(*record, *d);
    }
}

const char* SwitchLabel(unsigned command)
{
    switch (command) {
    case kCmdMorphStandard:
    case kCmdMorphNonlinear:
        return "Morphing";
    case kCmdMaskYes:
    case kCmdMaskNo:
        return "Is a mask";
    default:
        return "Bitmap caching";
    }
}

}  // namespace

// Answers false, with no step taken, when the frame has no records or none of them finds a
// selected one. After true, record pointers read earlier may be out of date, so callers fetch
// RecordsOf again.
bool CPropertyCommands::BeginStep(CVKeyFrame& frame, const char* label)
{
    // One undo step for a row's change, taken before the definitions change
    // so that it keeps what they held.
    const std::vector<ShapeByFrame*> records = RecordsOf(frame);
    if (std::none_of(records.begin(), records.end(), [](ShapeByFrame* r) { return r->FindSelected() != nullptr; }))
        return false;
    frame.BeginModification(0, label, 0);
    return true;
}

// Common path of the hit area, line spacing and alignment rows. The step comes before the change,
// and the records are fetched anew after it, so the change reaches the ones now in the frame.
void CPropertyCommands::ChangeDefinitions(const char* label,
                                          const std::function<void(ShapeByFrame&, CShapeParent&)>& change, bool redraw)
{
    CVKeyFrame* frame = Frame();
    if (Playing() || !frame)
        return;
    m_Host.EndOperation(true, true);
    if (!BeginStep(*frame, label))
        return;
    ChangeSelectedDefinitions(RecordsOf(*frame), change);
    if (redraw)
        frame->m_NeedsRedraw = frame->m_NeedsRebuild = 1;
    Changed(redraw);
}

void CPropertyCommands::HitArea(int percent)
{
    // Groups pass the value to their members.
    ChangeDefinitions(
        "Hit area",
        [percent](ShapeByFrame& r, CShapeParent& d) {
            r.IsGroup() ? r.ApplyHitAreaValue(percent) : d.SetHitAreaValue(percent);
        },
        false);
}

void CPropertyCommands::LineSpacing(int percent)
{
    ChangeDefinitions(
        "Line spacing", [percent](ShapeByFrame&, CShapeParent& d) { d.SetLineSpacing(percent); }, true);
}

void CPropertyCommands::Alignment(int alignment)
{
    ChangeDefinitions(
        "Alignment", [alignment](ShapeByFrame&, CShapeParent& d) { d.SetTextAlignment(alignment); }, true);
}

void CPropertyCommands::SwitchList(unsigned command)
{
    CVKeyFrame* frame = Frame();
    if (Playing() || !frame)
        return;
    m_Host.EndOperation(true, true);
    // The two caching commands just set a flag on a symbol, so they skip the redraw at the end.
    const bool caching = command == kCmdBitmapCacheOn || command == kCmdBitmapCacheOff;
    // Tested before BeginStep, so a refusal leaves no undo step behind.
    if (command == kCmdBitmapCacheOn && m_Host.EditingState().m_EditedSymbol) {
        platform::AfxMessageBox("Effect cannot be applied to an object in a button state.");
        return;
    }
    if (!BeginStep(*frame, SwitchLabel(command)))
        return;
    Changed(false);
    const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
    for (ShapeByFrame* r : records) {
        switch (command) {
        case kCmdMorphStandard: r->ClearNmOnSelected(); break;
        case kCmdMorphNonlinear: r->SetNmOnSelected(); break;
        case kCmdMaskYes:
            // MakeMask is called for each record, but the shadow values are set only where the
            // record is selected and editable and its definition is a mask afterwards.
            if (r->MakeMask() && r->IsSelectedAndEditable() && r->GetShape() && r->GetShape()->IsMask()) {
                CShapeParent& d = *r->GetShape();
                d.SetShadowOffsetX(5);
                d.SetShadowOffsetY(5);
                d.SetShadowColor(0);
                d.SetShadowTransparency(75);
            }
            break;
        case kCmdMaskNo: r->Unmask(); break;
        case kCmdBitmapCacheOn:
        case kCmdBitmapCacheOff:
            // The cast gives null for a definition that is no symbol, or for none at all, and such
            // records are passed over.
            if (auto* symbol = dynamic_cast<CShapeSymbol*>(r->GetShape()); symbol && r->IsSymbol() && r->IsSelectedAndEditable())
                symbol->m_bBcFlag = command == kCmdBitmapCacheOn ? 1 : 0;
            break;
        default: break;
        }
    }
    if (!caching && !records.empty()) {
        frame->m_NeedsRedraw = frame->m_NeedsRebuild = 1;
        m_Host.StageChanged();
    }
}

void CPropertyCommands::MaskDepth(const std::string& text)
{
    CVKeyFrame* frame = Frame();
    if (Playing() || !frame)
        return;
    m_Host.EndOperation(true, true);
    // Text that holds no number is applied as depth 0.
    const int depth = ParseMaskDepth(text);
    if (!BeginStep(*frame, "Masking depth"))
        return;
    Changed(false);
    const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
    for (ShapeByFrame* r : records)
        r->SetMaskDepthOnSelected(depth);
    if (!records.empty()) {
        frame->m_NeedsRedraw = frame->m_NeedsRebuild = 1;
        m_Host.StageChanged();
    }
}

// Clears the marks of all the movie's definitions before it sets new ones, so that a mark from an
// earlier selection does not linger.
void CPropertyCommands::MarkSelectedDefinitions()
{
    CZevDoc* doc = m_Host.EditedDocument();
    CVKeyFrame* frame = Frame();
    if (Playing() || !doc || !frame)
        return;
    m_Host.EndOperation(true, true);
    CZevMovie& movie = doc->CurrentMovie();
    for (int i = 0; i < movie.GetShapeParentCount(); ++i)
        if (CShapeParent* d = movie.GetShapeParent(i))
            d->m_ChangeMark = 0;
    for (ShapeByFrame* r : RecordsOf(*frame))
        r->MarkDefinitionIfSelected();
}

// Goes over all records of the frame, selected or not, and sets the values before the rotate
// command is posted.
void CPropertyCommands::ResetRotateCenter()
{
    CVKeyFrame* frame = Frame();
    if (Playing() || !frame)
        return;
    m_Host.EndOperation(true, true);
    for (ShapeByFrame* r : RecordsOf(*frame))
        if (CShapeParent* d = r->GetShape())
            d->m_Rx = d->m_Ry = -1.0f;
    m_Host.EditingState().PostCommand(static_cast<int>(kCmdRotate));
}

}  // namespace editing
