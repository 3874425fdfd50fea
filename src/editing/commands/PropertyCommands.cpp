// The map of the paint, property-row and stage commands to their ids,
// enable and check rules.
#include "editing/commands/PropertyCommands.h"

#include <functional>

#include "editing/commands/FrameRecords.h"
#include "editing/commands/ModelBinding.h"
#include "model/MainFrameState.h"
#include "model/shape/ShapeByFrame.h"
#include "platform/Messages.h"
#include "ui/Menu.h"
#include "ui/Wnd.h"

namespace editing {

void AddPropertyAccelerators(ui::CAcceleratorTable& table)
{
    table.Add(ui::Accelerator::FCONTROL, 'M', kCmdShowAllMasking);
}

// The registered handlers keep `this`, and several also keep a reference to the host's editing
// state, so both must stay alive for as long as the window can dispatch a command.
void CPropertyCommands::Map(ui::CWnd& window)
{
    using Check = std::function<int()>;
    m_pWindow = &window;
    // `enabled` null: no update rule, the command is always offered (the
    // property rows post these).
    auto on = [this, &window](unsigned id, std::function<void()> run, std::function<bool()> enabled = nullptr,
                              Check check = nullptr) {
        // The binding stands on the stack around run(), so a property handler sees the bound model
        // for its whole duration, and the binding ends even if the handler returns early.
        window.OnCommandId(id, [this, run = std::move(run)] {
            CModelBinding binding(m_Host);
            run();
        });
        // With neither rule no update handler is registered. With a check rule alone the handler
        // still enables the item, because an empty `enabled` counts as true.
        if (enabled || check)
            window.OnUpdateId(id, [enabled = std::move(enabled), check = std::move(check)](ui::CCmdUI* cmd) {
                cmd->Enable(!enabled || enabled());
                if (check)
                    cmd->SetCheck(check());
            });
    };
    CMainFrameState& state = m_Host.EditingState();
    auto idle = [this] { return !Playing(); };
    // Stricter than idle: bone mode and a button's states also rule the command out.
    auto editable = [this] {
        return !Playing() && !m_Host.IsBonesMode() && !m_Host.EditingState().m_EditingButtonState;
    };
    // Neither in a library symbol nor in a button's states.
    auto notSymbol = [this, editable] { return editable() && !m_Host.EditingState().m_EditedSymbol; };
    // Selected points are enough, even when no record is selected. The frame is tested first
    // because RecordsOf takes a reference to it.
    auto selection = [this] {
        const CVKeyFrame* frame = Frame();
        if (Playing() || !frame)
            return false;
        if (m_Host.EditingState().m_bPointsSelected)
            return true;
        for (ShapeByFrame* r : RecordsOf(*frame))
            if (r->IsSelected())
                return true;
        return false;
    };

    // Fill, border, outline.
    on(kCmdNoBorder, [this] { SetBorderThickness(0, 1.0f); }, idle);
    // Filled Shape and Transparent Fill read the same flag with opposite check values, so one of
    // the two is ticked at a time. Their enable rule is constantly true, so playback does not grey
    // them.
    on(kCmdFilledShape, [this] { FilledShape(); }, [] { return true; }, [this] { return m_CurrentFilled ? 1 : 0; });
    on(kCmdTransparentFill, [this] { TransparentFill(); }, [] { return true; },
       [this] { return m_CurrentFilled ? 0 : 1; });
    on(kCmdLastSegmentClosed, [this] { LastSegmentClosed(); }, [] { return true; },
       [this] { return m_CurrentClosed ? 1 : 0; });
    on(kCmdHideSelection, [this] { ToggleHideSelection(); }, notSymbol,
       [&state] { return state.m_SelectionHidden ? 1 : 0; });
    on(kCmdMarkSelectedDefinitions, [this] { MarkSelectedDefinitions(); }, selection);
    on(kCmdResetRotateCenter, [this] { ResetRotateCenter(); }, selection);
    // LineWidth gets the command id where the lists below pass a value, since a width entry
    // carries a factor besides its integer width.
    for (const ValueCommand& entry : kLineWidthCommands)
        on(entry.id, [this, id = entry.id] { LineWidth(id); });
    for (const ValueCommand& entry : kHitAreaCommands)
        on(entry.id, [this, value = entry.value] { HitArea(value); });
    for (const ValueCommand& entry : kLineSpacingCommands)
        on(entry.id, [this, value = entry.value] { LineSpacing(value); });
    for (const ValueCommand& entry : kAlignmentCommands)
        on(entry.id, [this, value = entry.value] { Alignment(value); });
    // These rows come in pairs, one command per setting; SwitchList receives the id itself and
    // tells them apart by it.
    for (unsigned id : {kCmdMorphStandard, kCmdMorphNonlinear, kCmdMaskYes, kCmdMaskNo, kCmdBitmapCacheOn,
                        kCmdBitmapCacheOff})
        on(id, [this, id] { SwitchList(id); });

    // Text fields and buttons.
    for (const FieldOptionCommand& entry : kFieldOptionCommands)
        on(entry.id, [this, entry] { TextFieldOption(entry.option, entry.value); });
    on(kCmdButtonFlag, [this] { ButtonFlag(); });
    on(kCmdHasStates, [this] { ButtonStates(true); });
    on(kCmdNoStates, [this] { ButtonStates(false); });
    on(kCmdIsSymbol, [this] { ConvertSelectionToSymbol(1); });
    on(kCmdIsNotSymbol, [this] { ConvertFromSymbol(); });

    // The content dialogs; the property rows post the last two.
    on(kCmdDefaultTweens, [this] { DefaultTweens(); }, notSymbol);
    on(kCmdHtmlDiv, [this] { HtmlDiv(); });
    on(kCmdScrollBarDetails, [this] { ScrollBarDetails(); });
    // Both ways to lengthen the movie share one method and one rule; the flag selects blank frames
    // (false) or copies of the last frame (true).
    on(kCmdAddBlankFrames, [this] { IncreaseMovieLength(false); }, [this] { return CanLengthen(); });
    on(kCmdDuplicateLastFrame, [this] { IncreaseMovieLength(true); }, [this] { return CanLengthen(); });

    // The stage.
    for (const ValueCommand& entry : kGridCommands)
        on(entry.id, [this, size = entry.value] { SetGrid(size); }, idle, [&state, size = entry.value] {
            // The cast drops the fraction before comparing: a grid size of 12.5 would tick an
            // entry of 12.
            return static_cast<int>(state.m_GridSize) == size ? 1 : 0;
        });
    // Snapping needs a grid of at least 1, so the item is greyed without one, while its tick still
    // shows the stored setting.
    on(kCmdSnapToGrid, [this] { ToggleSnapToGrid(); }, [this, &state] { return !Playing() && state.m_GridSize >= 1.0f; },
       [&state] { return state.m_SnapToGrid ? 1 : 0; });
    on(kCmdShowAllMasking, [this] { ToggleShowAllMasking(); }, idle, [this] { return m_ShowAllMasking ? 1 : 0; });
    on(kCmdUnselectedPointsDefault, [this] { UnselectedPointsDefault(); }, idle, [&state] {
        return state.m_UnselectedPointChoice == static_cast<int>(kCmdUnselectedPointsDefault) ? 1 : 0;
    });
    const unsigned areas[] = {kCmdSelectionAreaSmall, kCmdSelectionAreaMedium, kCmdSelectionAreaBig};
    // The position in the array gives the half size: small is 2, medium 3 and big 4. The check
    // rule repeats the same 2 + i, so the two must change together.
    for (int i = 0; i < 3; ++i)
        on(areas[i], [this, i] { SetSelectionArea(2 + i); }, idle,
           [&state, i] { return state.m_PointSelectionArea == 2 + i ? 1 : 0; });
    on(kCmdWireFrame, [this] { ToggleWireFrame(); }, editable, [this] { return m_WireFrame ? 1 : 0; });
    // Running it changes nothing; the rule just keeps the item enabled.
    on(kCmdEmptyZoom, [] {}, [] { return true; });
    // No stage tool answers to these two: they only end what runs.
    on(kCmdObjectDepth,
       [this, &state] {
           // The update rule governs only how the item is offered, so the body tests playback
           // again for a command that arrives another way.
           if (Playing())
               return;
           m_Host.EndOperation(true, true);
           // The current tool is stored as a command id, which is what the check rule below
           // compares with.
           state.m_nCurrentTool = static_cast<int>(kCmdObjectDepth);
           state.m_nCurrentOverlay = 0;
       },
       idle, [&state] { return state.m_nCurrentTool == static_cast<int>(kCmdObjectDepth) ? 1 : 0; });
    // Unlike Object Depth, this ends the running operation and leaves the current tool as it is.
    on(kCmdEditPoints,
       [this] {
           if (!Playing())
               m_Host.EndOperation(true, true);
       },
       idle, [&state] { return state.m_nCurrentTool == static_cast<int>(kCmdEditPoints) ? 1 : 0; });
}

}  // namespace editing
