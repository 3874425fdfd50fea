/*
 * Ties menu and palette command ids to the stage tools and overlays, and carries out the text
 * edits and undo steps that run straight from a command. MapToolCommands fills the target with
 * pairs of handlers: one runs the command, the other sets its enabled and checked state. They
 * decide from the frame's current state at each call, so nothing has to be registered again when
 * the document, key frame or selection changes. The edit functions share one course: find the
 * shown key frame, refuse without one, change the selected records, mark the document edited and
 * repaint. Tool choice goes through the registry, which also ends the running operation before a
 * command that would disturb it.
 */
#include "editing/tools/ToolCommands.h"

#include <algorithm>
#include <vector>

#include "document/ZevDoc.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "editing/tools/ComponentTools.h"
#include "editing/tools/CurveTools.h"
#include "editing/tools/MovieFrameTool.h"
#include "editing/tools/Overlays.h"
#include "editing/tools/PointSelectTools.h"
#include "editing/tools/PointTools.h"
#include "editing/tools/TextTools.h"
#include "editing/tools/ToolRegistry.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "ui/Wnd.h"

namespace tools {

// A step counts only when UndoFrame itself succeeds; a refused one leaves the document unmarked
// and the stage as it was painted.
bool UndoToolEdit(CToolFrame& frame)
{
    CZevDoc* doc = frame.GetToolDocument();
    if (!doc || !doc->CanUndoFrame(frame.ToolState().m_CurrentFrame))
        return false;
    if (!doc->UndoFrame(frame.ToolState().m_CurrentFrame))
        return false;
    // Stepping back is an edit as well, so the document is marked changed just as after a redo.
    frame.DocumentEdited();
    frame.RedrawStage();
    return true;
}

bool RedoToolEdit(CToolFrame& frame)
{
    CZevDoc* doc = frame.GetToolDocument();
    if (!doc || !doc->CanRedoFrame(frame.ToolState().m_CurrentFrame))
        return false;
    if (!doc->RedoFrame(frame.ToolState().m_CurrentFrame))
        return false;
    frame.DocumentEdited();
    frame.RedrawStage();
    return true;
}

namespace {

// Null without a document, and when the document has no key frame for the current frame number.
// The callers look it up by frame number each time rather than keep the pointer between commands.
CVKeyFrame* ShownFrame(CToolFrame& frame)
{
    CZevDoc* doc = frame.GetToolDocument();
    return doc ? doc->GetKeyFrame(frame.ToolState().m_CurrentFrame) : nullptr;
}

}  // namespace

// Records that are unselected or not editable are passed over, and the first selected one that is
// not a text settles the answer. Two selected texts give true; the same two with a selected
// rectangle give false.
bool OnlyTextsSelected(CToolFrame& frame)
{
    CVKeyFrame* keyFrame = ShownFrame(frame);
    if (!keyFrame || frame.ToolState().m_PlaybackState != 0)
        return false;
    // Without this an empty selection would run through the loop unopposed and count as texts
    // only.
    bool any = false;
    for (ShapeByFrame* record : keyFrame->CurrentShapes()) {
        if (!record || !record->IsSelectedAndEditable())
            continue;
        if (!record->IsText())
            return false;
        any = true;
    }
    return any;
}

// The edit is made on the text's shape, not on the record that shows it. False covers playback, no
// selected static text, and a cancelled or refused dialog.
bool EditSelectedText(CToolRegistry& registry)
{
    CToolFrame& frame = registry.Frame();
    CVKeyFrame* keyFrame = ShownFrame(frame);
    if (!keyFrame || frame.ToolState().m_PlaybackState != 0)
        return false;
    // The first in the frame's order, from the bottom.
    ShapeByFrame* found = nullptr;
    // The assignment inside the condition leaves found null when no record answers, because the
    // loop stops at the first one that does.
    for (ShapeByFrame* record : keyFrame->CurrentShapes())
        if (record && (found = record->FindSelectedText()))
            break;
    // The cast lets only static texts through: a selected record whose shape is of another class,
    // such as a text field, ends up null here too.
    auto* text = found ? dynamic_cast<CShapeText*>(found->GetShape()) : nullptr;
    if (!text) {
        frame.RedrawStage();
        return false;
    }
    CEditText tool(*text, registry);
    // EditText puts the undo step on the key frame itself once the dialog is answered, so none is
    // begun here and a cancel leaves the history alone.
    if (!tool.EditText(*keyFrame))
        return false;
    // Both marks are set before the repaint below, so that it already finds them.
    keyFrame->m_NeedsRedraw = keyFrame->m_NeedsRebuild = 1;
    frame.DocumentEdited();
    frame.RedrawStage();
    return true;
}

// Answers the shapes, not the records: several records may show the same field, and the search
// keeps it from being listed twice. The order is that of first appearance, so records showing A,
// B, A give A, B, and back() is B. The list is empty during playback or without a key frame.
std::vector<CTextField*> SelectedTextFields(CToolRegistry& registry)
{
    CToolFrame& frame = registry.Frame();
    CVKeyFrame* keyFrame = ShownFrame(frame);
    std::vector<CTextField*> fields;
    if (!keyFrame || frame.ToolState().m_PlaybackState != 0)
        return fields;
    for (ShapeByFrame* record : keyFrame->CurrentShapes())
        if (record && record->IsSelectedAndEditable())
            if (auto* field = dynamic_cast<CTextField*>(record->GetShape()))
                if (std::find(fields.begin(), fields.end(), field) == fields.end())
                    fields.push_back(field);
    return fields;
}

// Works in two passes: the records take the flags and characters first, then the fields build
// their glyphs. The second pass depends on the first, since EmbedGlyphs makes outlines for the
// embed characters a field has at that moment.
bool EmbedFieldCharacters(CToolRegistry& registry, int flags, const std::string& characters)
{
    const std::vector<CTextField*> fields = SelectedTextFields(registry);
    if (fields.empty())
        return false;
    CToolFrame& frame = registry.Frame();
    // Needs no null check: a list with fields in it can only have come from a shown key frame.
    CVKeyFrame* keyFrame = ShownFrame(frame);
    for (ShapeByFrame* record : keyFrame->CurrentShapes())
        if (auto* field = dynamic_cast<CTextFieldByFrame*>(record); field && field->IsSelectedAndEditable())
            field->SetEmbedding(flags, characters);
    // One tool serves the whole list. It is built on the last field, but EmbedGlyphs is told which
    // field to work on.
    CDynamicText tool(*fields.back(), registry);
    for (CTextField* field : fields)
        tool.EmbedGlyphs(*field);
    keyFrame->m_NeedsRedraw = keyFrame->m_NeedsRebuild = 1;
    frame.DocumentEdited();
    frame.RedrawStage();
    return true;
}

// Line spacing alters no outlines, so unlike the other field edits this one embeds no glyphs
// again.
bool SetFieldLeading(CToolRegistry& registry, int leading)
{
    if (SelectedTextFields(registry).empty())
        return false;
    CToolFrame& frame = registry.Frame();
    CVKeyFrame* keyFrame = ShownFrame(frame);
    frame.DocumentEdited();
    // The spacing is set on the records, so two records showing the same field are both reached,
    // which a walk over the listed fields would not do.
    for (ShapeByFrame* record : keyFrame->CurrentShapes())
        if (auto* field = dynamic_cast<CTextFieldByFrame*>(record); field && field->IsSelectedAndEditable())
            field->SetLeading(leading);
    keyFrame->m_NeedsRedraw = 1;
    frame.RedrawStage();
    return true;
}

// The fields are gathered before the dialog opens, and its answer goes to that same list. The
// prompt starts from the last field listed; a cancel returns before the undo step is begun, so it
// leaves no empty step behind.
bool EditDynamicText(CToolRegistry& registry)
{
    CToolFrame& frame = registry.Frame();
    CVKeyFrame* keyFrame = ShownFrame(frame);
    const std::vector<CTextField*> fields = SelectedTextFields(registry);
    if (!keyFrame || fields.empty())
        return false;
    CDynamicText tool(*fields.back(), registry);
    if (!tool.AskText())
        return false;
    // One undo step, taken before the fields change.
    keyFrame->BeginModification(0, "Text field type", 0);
    // The answer is kept until the loop below has finished, so the user reads the message only
    // when the fields already hold their new text and glyphs.
    const bool embedChanged = tool.ApplyToSelectedFields(*keyFrame);
    for (CTextField* field : fields) {
        field->SetText(tool.Text());
        tool.EmbedGlyphs(*field);
    }
    if (embedChanged)
        frame.ShowToolMessage("The dynamic text font has changed since embed characters was selected. Select embed "
                              "characters again.");
    keyFrame->m_NeedsRedraw = keyFrame->m_NeedsRebuild = 1;
    frame.DocumentEdited();
    frame.RedrawStage();
    return true;
}

namespace {

bool IsJQueryWidgetTool(int id)
{
    switch (id) {
    case kToolJQueryButton:
    case kToolJQueryCheckBox:
    case kToolJQueryRadioBox:
    case kToolJQueryTextInput:
    case kToolJQueryToolbar:
    case kToolJQueryListView:
    case kToolJQueryContainer:
    case kToolJQueryNavbar: return true;
    default: return false;
    }
}

// The commands whose tools may go on to change a drawn symbol's outline ask
// its question afresh.
bool ArmsChangeAllInstances(int id)
{
    switch (id) {
    case kToolSelectPoints:
    case kToolSelectPointsAll:
    case kToolSelectJoints:
    case kToolSelectJointsAll:
    case kToolDeletePoint:
    case kToolAddCurve:
    case kToolAddPointAllFrames:
    case kOverlaySlant:
    case kOverlayPerspective: return true;
    default: return false;
    }
}

// A fill's handles belong to one object: the fill commands are offered only
// while every selected object has the fill and exactly one does (a group
// counts its members).
bool IsFillOverlay(int id)
{
    return id == kOverlayGradient || id == kOverlayGradientScale || id == kOverlayBitmapScale ||
           id == kOverlayBitmapRotate || id == kOverlayBitmapShift;
}

// The count runs on across all records by reference, and a record that answers false ends the test
// at once. One selected object with the fill gives 1 and passes; two give 2 and fail; an empty
// selection stays at 0 and fails. Ids other than the two gradient ones are tested for a bitmap
// fill.
bool OneFilledSelection(const CVKeyFrame& frame, int id)
{
    const bool gradient = id == kOverlayGradient || id == kOverlayGradientScale;
    int count = 0;
    for (const ShapeByFrame* record : frame.CurrentShapes()) {
        const bool all = !record || (gradient ? record->CountSelectedWithGradient(count)
                                              : record->CountSelectedWithFillBitmap(count));
        if (!all)
            return false;
    }
    return count == 1;
}

// Append to Line grows one open line: the one selected, or the one whose end
// point is; none or two leave it nothing to extend.
bool OneExtendableLine(CToolFrame& frame)
{
    const CVKeyFrame* keyFrame = ShownFrame(frame);
    int count = 0;
    // Without a key frame the loop walks an empty vector, so the count stays 0 and the command is
    // disabled.
    for (const ShapeByFrame* record : keyFrame ? keyFrame->CurrentShapes() : std::vector<ShapeByFrame*>{})
        count += record && record->CanExtendPath() ? 1 : 0;
    return count == 1;
}

// The drawing tools whose drawer takes their picture when chosen, from a
// menu as from the drawer; Circle with Line Segments and Line have none.
bool ShowsInDrawer(int id)
{
    switch (id) {
    case kToolRectangle: case kToolSquare: case kToolRoundedRectangle: case kToolEllipse: case kToolCircleCurves:
    case kToolStar: case kToolPolygon: case kToolPointByPoint: case kToolPointByPointOpen: case kToolText:
        return true;
    default: return false;
    }
}

// The shape, point-by-point, text and curve tools: none serves while bones
// are made.
bool DrawsShapes(int id)
{
    switch (id) {
    case kToolRectangle: case kToolSquare: case kToolRoundedRectangle: case kToolEllipse: case kToolCircleCurves:
    case kToolCircleLines: case kToolStar: case kToolPolygon: case kToolPointByPoint: case kToolPointByPointOpen:
    case kToolText: case kToolAddCurve: return true;
    default: return false;
    }
}

}  // namespace

// The dialog works with a list position that starts at three sides: 5 sides open it at index 2,
// and index 4 comes back as 7. The caller must pass at least 3, or the index is negative. A cancel
// leaves the number untouched.
bool CToolFrame::AskPolygonSides(int& sides)
{
    editing::CPolygonDlg dialog(sides - 3);
    if (dialog.DoModal() != ui::IDOK)
        return false;
    sides = dialog.m_nSidesIndex + 3;
    return true;
}

// The same mapping with a base of five: 5 points are index 0, and index 3 comes back as 8 points.
// The caller must pass at least 5.
bool CToolFrame::AskStarPoints(int& points)
{
    editing::CStarDlg dialog(points - 5);
    if (dialog.DoModal() != ui::IDOK)
        return false;
    points = dialog.m_nPointsIndex + 5;
    return true;
}

// The handlers keep references to the registry and its frame, so both must outlive the handlers in
// the target.
void MapToolCommands(ui::CCmdTarget& target, CToolRegistry& registry)
{
    // The loops below register one pair of handlers for each tool or overlay found in the
    // registry, so the tools have to exist first.
    registry.CreateTools();
    CToolFrame& frame = registry.Frame();
    // The condition common to the tool commands: a document is open and nothing plays. The other
    // lambdas copy this one, so it stays valid after the function returns.
    auto usable = [&frame] { return frame.GetToolDocument() && frame.ToolState().m_PlaybackState == 0; };
    // The movie frame moves only where the main movie's frame is shown.
    auto frameMovable = [&frame, usable] {
        return usable() && frame.ShowsMainMovie() && !frame.ToolState().m_EditingButtonState && !frame.IsBonesMode();
    };
    for (const auto& tool : registry.Tools()) {
        const int id = tool->GetCommandId();
        const bool movieFrame = id == kToolMovieFrame;
        // Zooming out by clicks stops at 0.5.
        const bool zoomOut = id == kToolZoomOut;
        const bool widget = IsJQueryWidgetTool(id);
        const bool dynamicText = id == kToolTextField;
        const bool component = PlacesComponent(tool.get());
        const bool append = id == kToolExtendCurve;
        // Bones are drawn with the line tool: the drawing tools wait.
        const bool drawing = DrawsShapes(id);
        const bool movePoint = id == kToolMovePoint;
        // Neither the point tools across frames nor the joint tools serve a button's states.
        const bool acrossFrames = id == kToolSelectPointsAll || id == kToolSelectJoints || id == kToolSelectJointsAll;
        // One rule for both handlers, so a command run from code is refused under the same
        // conditions that disable its menu entry. The tests run from top to bottom and the first
        // kind that matches decides; a tool of no special kind needs only the common condition.
        // The kinds are worked out at registration and copied in.
        auto enabled = [&frame, usable, frameMovable, movieFrame, zoomOut, widget, dynamicText, component, append,
                        acrossFrames, drawing, movePoint] {
            if (drawing)
                return usable() && !frame.IsBonesMode();
            // Moving points needs something on the key frame: with no shapes at all the tool is
            // disabled.
            if (movePoint) {
                const CZevDoc* doc = frame.GetToolDocument();
                const CVKeyFrame* key = doc ? doc->GetKeyFrame(frame.ToolState().m_CurrentFrame) : nullptr;
                return usable() && key && key->GetShapeCount() > 0;
            }
            if (append)
                return usable() && OneExtendableLine(frame);
            if (acrossFrames)
                return usable() && !frame.IsBonesMode() && !frame.ToolState().m_EditingButtonState;
            // At a zoom of 0.6 one more step is allowed; at 0.5, and at values between such as
            // 0.55, the command is disabled.
            if (zoomOut)
                return usable() && frame.ToolState().m_Zoom >= 0.6f;
            // Widgets belong to a page, so never to a symbol's timeline; a
            // dynamic text may go into a button's.
            if (widget)
                return usable() && !frame.IsBonesMode() && frame.ShowsMainMovie() &&
                       !frame.ToolState().m_EditingButtonState;
            if (dynamicText)
                return usable() && !frame.IsBonesMode();
            // Unlike a widget, a component may be placed on a symbol's timeline; only a button's
            // states and bones mode rule it out.
            if (component)
                return usable() && !frame.IsBonesMode() && !frame.ToolState().m_EditingButtonState;
            return movieFrame ? frameMovable() : usable();
        };
        target.OnCommandId(static_cast<unsigned>(id), [&registry, enabled, movieFrame, id] {
            if (!enabled())
                return;
            // Done before the early returns below, so that Delete Point asks afresh also when it
            // deletes at once and no tool is chosen.
            if (ArmsChangeAllInstances(id))
                registry.Frame().ToolState().ArmChangeAllInstances();
            // Pan a second time stops panning: the movie goes home and the
            // select tool comes back.
            if (id == kToolHand && registry.GetCurrentToolId() == kToolHand) {
                registry.Frame().ToolState().m_nCurrentTool = 0;
                registry.SelectDefaultTool();
                // Passing the present zoom moves the stage home without changing its scale.
                registry.Frame().CenterStage(registry.Frame().ToolState().m_Zoom);
                return;
            }
            // With points to delete the command acts at once and the current tool stays. When
            // nothing was deleted it goes on to choose the delete tool.
            if (id == kToolDeletePoint && DeleteSelectedPoints(registry))
                return;
            // The page's bars are made at once rather than drawn.
            if (auto* bar = dynamic_cast<DrawJQueryGroupTool*>(registry.FindDrawTool(id)); bar && bar->IsBar()) {
                // The earlier tool's unfinished work is ended before the bar is added. The handler
                // then returns without reaching SelectTool, so it does not choose the bar as a
                // drawing tool.
                registry.EndCurrentOperation(true);
                bar->PlaceBar();
                return;
            }
            // The drawer shows the tool before the star and polygon ask.
            if (ShowsInDrawer(id))
                registry.Frame().ShowToolOnPalette(id);
            // The polygon and star tools ask their number of sides or points
            // first; a cancel leaves
            // the earlier tool ended and arms nothing.
            if (id == kToolPolygon) {
                registry.EndCurrentOperation(true);
                // Raises a remembered number that is too small: a stored 0 becomes 3, which opens
                // the dialog at index 0 instead of -3.
                int sides = std::max(3, registry.Session().m_nPolygonSides);
                if (!registry.Frame().AskPolygonSides(sides))
                    return;
                registry.Session().m_nPolygonSides = sides;
            }
            if (id == kToolStar) {
                registry.EndCurrentOperation(true);
                // The same guard with a minimum of five: a stored 2 becomes 5, index 0 in the
                // dialog.
                int points = std::max(5, registry.Session().m_nStarPoints);
                if (!registry.Frame().AskStarPoints(points))
                    return;
                // Remembered before the tool is selected below, and offered again the next time
                // the command runs.
                registry.Session().m_nStarPoints = points;
            }
            // For the other tools the work ends here either way. Only the movie frame tool goes
            // on, and only once it was really selected, to log its action and mark the document
            // edited.
            if (!registry.SelectTool(id) || !movieFrame)
                return;
            if (CZevDoc* doc = registry.Frame().GetToolDocument())
                doc->AddAuditAction("Drag movie frame");
            registry.Frame().DocumentEdited();
        });
        // A component's entry arms a drag and shows no check mark.
        target.OnUpdateId(static_cast<unsigned>(id), [&registry, enabled, id, component](ui::CCmdUI* cmd) {
            cmd->Enable(enabled());
            cmd->SetCheck(!component && registry.GetCurrentToolId() == id ? 1 : 0);
        });
    }
    // The bones palette's "Draw Bones" and "Delete Joint" are the line and
    // delete tools under ids of their own: checked while the line tool is.
    constexpr std::pair<unsigned, int> kBonesAliases[] = {{619, kToolLine}, {623, kToolDeletePoint}};
    for (const auto& [alias, id] : kBonesAliases) {
        // Sent back through the target, so the alias gets the tool's whole handler with its checks
        // and early returns. Both tools need only the common condition and so remain available in
        // bones mode. The id is copied into the lambda because the loop's bindings are gone when
        // the command runs.
        target.OnCommandId(alias, [&target, id = id] { target.OnCmdMsg(static_cast<unsigned>(id), ui::CN_COMMAND, nullptr); });
        // The alias's own menu item is passed on, so the real tool's update handler enables and
        // checks it.
        target.OnUpdateId(alias, [&target, id = id](ui::CCmdUI* cmd) {
            target.OnCmdMsg(static_cast<unsigned>(id), ui::CN_UPDATE_COMMAND_UI, cmd);
        });
    }
    // Only the id is kept from each overlay; the update handler finds the object again through the
    // registry when it needs it.
    for (const auto& overlay : registry.Overlays()) {
        const int id = overlay->GetCommandId();
        target.OnCommandId(static_cast<unsigned>(id), [&registry, usable, id] {
            if (!usable())
                return;
            if (ArmsChangeAllInstances(id))
                registry.Frame().ToolState().ArmChangeAllInstances();
            registry.SelectOverlay(id);
        });
        // An overlay the selection gives nothing to act on (a gradient's
        // without a gradient fill) shows disabled rather than doing nothing.
        target.OnUpdateId(static_cast<unsigned>(id), [&frame, &registry, usable, id](ui::CCmdUI* cmd) {
            const bool current = frame.ToolState().m_nCurrentOverlay == id;
            // The overlay in use is admitted without being asked, so its entry does not go grey
            // while it is checked, unless playback starts or the document closes. For any other, a
            // missing document, key frame or overlay leaves this false.
            bool admits = current;
            if (!current)
                if (CZevDoc* doc = frame.GetToolDocument())
                    if (CVKeyFrame* keyFrame = doc->GetKeyFrame(frame.ToolState().m_CurrentFrame))
                        if (COverlay* overlay = registry.FindOverlay(id))
                            admits = overlay->Admits(*keyFrame) &&
                                     (!IsFillOverlay(id) || OneFilledSelection(*keyFrame, id));
            cmd->Enable(usable() && admits);
            cmd->SetCheck(current ? 1 : 0);
        });
    }
    // A handler the window registered earlier is kept, together with its own update handler; undo
    // and redo below follow the same rule.
    if (!target.HasCommandHandler(kCommandInsertText)) {
        target.OnCommandId(kCommandInsertText, [&registry, usable] {
            if (!usable() || registry.Frame().IsBonesMode())
                return;
            registry.EndCurrentOperation(true);
            // The tool is a temporary that lives for this one call and is not selected in the
            // registry.
            AddTextToolNoClick(registry).InsertText();
        });
        target.OnUpdateId(kCommandInsertText,
                          [&frame, usable](ui::CCmdUI* cmd) { cmd->Enable(usable() && !frame.IsBonesMode()); });
    }
    target.OnCommandId(kCommandEditText, [&registry] {
        registry.EndCurrentOperation(true);
        EditSelectedText(registry);
    });
    // The entry asks for a selection made of texts alone; EditSelectedText checks the key frame
    // and playback again for itself.
    target.OnUpdateId(kCommandEditText, [&frame](ui::CCmdUI* cmd) { cmd->Enable(OnlyTextsSelected(frame)); });
    // EditDynamicText makes its own checks and does nothing when no text field is selected.
    target.OnCommandId(kCommandDynamicText, [&registry] {
        registry.EndCurrentOperation(true);
        EditDynamicText(registry);
    });
    if (!target.HasCommandHandler(kCommandUndo)) {
        target.OnCommandId(kCommandUndo, [&registry] {
            // Ends the tool's operation before the history moves, so that no drag or half-drawn
            // shape carries on over a key frame whose shapes have just been changed.
            registry.EndCurrentOperation(true);
            UndoToolEdit(registry.Frame());
        });
        target.OnUpdateId(kCommandUndo, [&frame](ui::CCmdUI* cmd) {
            // The document is asked for at each update, since another one may have been opened, or
            // none be left, since the handlers were registered.
            CZevDoc* doc = frame.GetToolDocument();
            cmd->Enable(doc && doc->CanUndoFrame(frame.ToolState().m_CurrentFrame));
        });
    }
    if (!target.HasCommandHandler(kCommandRedo)) {
        target.OnCommandId(kCommandRedo, [&registry] {
            registry.EndCurrentOperation(true);
            RedoToolEdit(registry.Frame());
        });
        target.OnUpdateId(kCommandRedo, [&frame](ui::CCmdUI* cmd) {
            CZevDoc* doc = frame.GetToolDocument();
            cmd->Enable(doc && doc->CanRedoFrame(frame.ToolState().m_CurrentFrame));
        });
    }
}

}  // namespace tools
