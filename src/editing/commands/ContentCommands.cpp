// The commands that open a dialog on what the document or the selected
// objects hold: the default tween count, a div element's HTML, the look of
// a text field's scroll bar.
#include "document/ZevDoc.h"
#include "editing/commands/EditCommands.h"
#include "editing/commands/FrameRecords.h"
#include "editing/commands/PropertyCommands.h"
#include "editing/commands/SymbolContexts.h"
#include "editing/dialogs/ContentDialogs.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "platform/ui/Window.h"
#include "ui/Wnd.h"

namespace editing {

namespace {

// The selected, editable records of the frame, groups opened (a member of
// a selected group counts when it is selected itself).
template <class Visit>
void EachSelectedLeaf(ShapeByFrame& record, Visit& visit)
{
    // A group is never passed to the visitor itself and its own selection isn't tested here. Only
    // its children are, to any depth, because a child that is a group comes back through this
    // function.
    if (record.IsGroup()) {
        for (int i = 0; i < record.GetChildCount(); ++i)
            if (ShapeByFrame* child = record.GetChildAt(i))
                EachSelectedLeaf(*child, visit);
        return;
    }
    // A record without a shape is skipped, so the visitor can take the shape by reference and
    // needs no null check.
    if (record.IsSelectedAndEditable() && record.GetShape())
        visit(record, *record.GetShape());
}

template <class Visit>
void EachSelectedLeaf(const CVKeyFrame& frame, Visit visit)
{
    // The visitor is held by value here but handed on by reference, so one object serves the whole
    // walk and any state it gathers carries over from record to record.
    for (ShapeByFrame* record : RecordsOf(frame))
        EachSelectedLeaf(*record, visit);
}

// The topmost selected, editable leaf, groups searched from their top.
ShapeByFrame* TopSelectedLeaf(ShapeByFrame& record)
{
    if (!record.IsGroup())
        return record.IsSelectedAndEditable() && record.GetShape() ? &record : nullptr;
    // Children are tried from the last index down, the last one being the topmost. With three
    // children the order is 2, 1, 0, and a nested group is searched fully before the next lower
    // sibling.
    for (int i = record.GetChildCount() - 1; i >= 0; --i)
        if (ShapeByFrame* child = record.GetChildAt(i))
            if (ShapeByFrame* found = TopSelectedLeaf(*child))
                return found;
    return nullptr;
}

ShapeByFrame* TopSelectedLeaf(const CVKeyFrame& frame)
{
    // The list is kept in a local so that rbegin and rend belong to the same container.
    const std::vector<ShapeByFrame*> records = RecordsOf(frame);
    for (auto it = records.rbegin(); it != records.rend(); ++it)
        if (ShapeByFrame* found = TopSelectedLeaf(**it))
            return found;
    return nullptr;
}

CTextField* AsTextField(CShapeParent& shape)
{
    // Null means either that the shape doesn't report itself as a text field or that the cast
    // fails, so callers must test the result.
    return shape.IsTextField() ? dynamic_cast<CTextField*>(&shape) : nullptr;
}

}  // namespace

void CPropertyCommands::DefaultTweens()
{
    CZevDoc* doc = m_Host.EditedDocument();
    if (Playing() || !doc)
        return;
    m_Host.EndOperation(true, false);
    int tweens = doc->m_DefaultTweens;
    // A handler, when set, replaces the dialog. Either way the answer comes back through the
    // local, which the dialog branch changes only on OK.
    const bool ok = m_AskDefaultTweens ? m_AskDefaultTweens(tweens) : [&] {
        CDefaultTweensDlg dialog(tweens, m_pWindow);
        if (dialog.DoModal() != ui::IDOK)
            return false;
        tweens = dialog.m_nTweens;
        return true;
    }();
    if (!ok)
        return;
    // The old value is read after the dialog has closed, just before it is replaced, and is what
    // undo puts back.
    const int before = doc->m_DefaultTweens;
    if (tweens != before)
        doc->SetModifiedFlag(1);
    doc->m_DefaultTweens = tweens;
    // The value is stored through the host even when it equals the old one; only the modified flag
    // and the undo step depend on a real change.
    m_Host.StoreDefaultTweens(tweens);
    // Key frames without a count of their own now show the new default.
    m_Host.TimelineChanged();
    if (tweens == before)
        return;
    // One undo step, as every change of the document.
    if (CEditCommands* edits = CEditCommands::Of(m_Host))
        edits->SettingChanged([this, doc, before, tweens](bool after) {
            // The step may run when another document is being edited. The pointer is only compared
            // until it matches, and false reports that nothing was applied.
            if (m_Host.EditedDocument() != doc)
                return false;
            doc->m_DefaultTweens = after ? tweens : before;
            return true;
        });
}

bool CPropertyCommands::CanLengthen() const
{
    const CZevDoc* doc = m_Host.EditedDocument();
    // The null test must come first, since the last test dereferences the document.
    return doc && !Playing() && !m_Host.IsBonesMode() && !EditsSymbolTimeline(*doc);
}

void CPropertyCommands::IncreaseMovieLength(bool duplicate)
{
    CZevDoc* doc = m_Host.EditedDocument();
    // This also covers a null document, so doc can be used below without another check.
    if (!CanLengthen())
        return;
    m_Host.EndOperation(true, false);
    int count = 1;
    const bool ok = m_AskFrameCount ? m_AskFrameCount(count) : [&] {
        CNumberFramesDlg dialog(m_pWindow);
        if (dialog.DoModal() != ui::IDOK)
            return false;
        count = dialog.m_nFrames;
        return true;
    }();
    if (!ok)
        return;
    CZevMovie& movie = doc->CurrentMovie();
    const int before = movie.GetKeyFrameCount();
    if (duplicate)
        movie.DuplicateLastFrame(count);
    else
        movie.AddBlankFrames(count);
    // The frame count decides whether anything happened. If it was 10 and is still 10, the
    // document isn't marked as modified and no view is refreshed.
    if (movie.GetKeyFrameCount() == before)
        return;
    doc->SetModifiedFlag(1);
    m_Host.TimelineChanged();
    m_Host.StageChanged();
}

void CPropertyCommands::HtmlDiv()
{
    CVKeyFrame* frame = Frame();
    CZevDoc* doc = m_Host.EditedDocument();
    if (Playing() || !frame || !doc)
        return;
    m_Host.EndOperation(true, true);
    // The topmost selected leaf supplies the text that the dialog starts with; the result goes to
    // every selected div.
    ShapeByFrame* top = TopSelectedLeaf(*frame);
    if (!top)
        return;
    std::string before;
    top->GetShape()->GetText(before);
    std::string html = before;
    const bool ok = m_AskDivHtml ? m_AskDivHtml(html) : [&] {
        CHtmlDivEditorDlg dialog(html, m_pWindow);
        if (dialog.DoModal() != ui::IDOK)
            return false;
        html = dialog.m_Html;
        return true;
    }();
    if (ok) {
        if (html != before)
            doc->SetModifiedFlag(1);
        // Selected leaves of other kinds are passed over by the cast.
        EachSelectedLeaf(*frame, [&html](ShapeByFrame& record, CShapeParent&) {
            if (auto* div = dynamic_cast<CDivByFrame*>(&record))
                div->ApplyHtml(html);
        });
    }
    // This runs after a cancel too, as long as the frame has records.
    if (!RecordsOf(*frame).empty()) {
        frame->m_NeedsRedraw = frame->m_NeedsRebuild = 1;
        m_Host.StageChanged();
    }
}

void CPropertyCommands::ScrollBarDetails()
{
    CVKeyFrame* frame = Frame();
    CZevDoc* doc = m_Host.EditedDocument();
    if (Playing() || !frame || !doc)
        return;
    m_Host.EndOperation(true, true);
    // The row is only offered for a text field; anything else has no specs.
    ShapeByFrame* top = TopSelectedLeaf(*frame);
    CTextField* field = top ? AsTextField(*top->GetShape()) : nullptr;
    if (!field)
        return;
    // The specs of the topmost field are the starting values, edited in a local so that a cancel
    // leaves the field untouched.
    CScrollSpecs specs = field->GetScrollSpecs();
    const bool ok = m_AskScrollSpecs ? m_AskScrollSpecs(specs) : [&] {
        CScrollBarSpecDlg dialog(specs, m_pWindow, &m_Host, m_pWindow);
        if (dialog.DoModal() != ui::IDOK)
            return false;
        specs = dialog.m_Specs;
        return true;
    }();
    if (!ok)
        return;
    doc->SetModifiedFlag(1);
    // All the specs are written to each selected text field, so fields that differed before end up
    // alike.
    EachSelectedLeaf(*frame, [&specs](ShapeByFrame&, CShapeParent& shape) {
        if (CTextField* f = AsTextField(shape))
            f->SetScrollSpecs(specs);
    });
    frame->m_NeedsRedraw = frame->m_NeedsRebuild = 1;
    m_Host.StageChanged();
}

}  // namespace editing
