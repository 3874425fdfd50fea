#include "editing/tools/ToolCommands.h"

#include "document/ZevDoc.h"
#include "editing/tools/Overlays.h"
#include "editing/tools/TextTools.h"
#include "editing/tools/ToolRegistry.h"
#include "model/movie/VKeyFrame.h"
#include "ui/Wnd.h"

namespace tools {

bool UndoToolEdit(CToolFrame& frame)
{
    CZevDoc* doc = frame.GetToolDocument();
    if (!doc || !doc->CanUndoFrame(frame.ToolState().m_CurrentFrame))
        return false;
    if (!doc->UndoFrame(frame.ToolState().m_CurrentFrame))
        return false;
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

void MapToolCommands(ui::CCmdTarget& target, CToolRegistry& registry)
{
    registry.CreateTools();
    CToolFrame& frame = registry.Frame();
    auto usable = [&frame] { return frame.GetToolDocument() && frame.ToolState().m_PlaybackState == 0; };
    for (const auto& tool : registry.Tools()) {
        const int id = tool->GetCommandId();
        target.OnCommandId(static_cast<unsigned>(id), [&registry, usable, id] {
            if (usable())
                registry.SelectTool(id);
        });
        target.OnUpdateId(static_cast<unsigned>(id), [&registry, usable, id](ui::CCmdUI* cmd) {
            cmd->Enable(usable());
            cmd->SetCheck(registry.GetCurrentToolId() == id ? 1 : 0);
        });
    }
    for (const auto& overlay : registry.Overlays()) {
        const int id = overlay->GetCommandId();
        target.OnCommandId(static_cast<unsigned>(id), [&registry, usable, id] {
            if (usable())
                registry.SelectOverlay(id);
        });
        target.OnUpdateId(static_cast<unsigned>(id), [&frame, usable, id](ui::CCmdUI* cmd) {
            cmd->Enable(usable());
            cmd->SetCheck(frame.ToolState().m_CurrentOverlay == id ? 1 : 0);
        });
    }
    if (!target.HasCommandHandler(kCommandInsertText)) {
        target.OnCommandId(kCommandInsertText, [&registry, usable] {
            if (!usable())
                return;
            registry.EndCurrentOperation(true);
            AddTextToolNoClick(registry).InsertText();
        });
        target.OnUpdateId(kCommandInsertText, [usable](ui::CCmdUI* cmd) { cmd->Enable(usable()); });
    }
    if (!target.HasCommandHandler(kCommandUndo)) {
        target.OnCommandId(kCommandUndo, [&registry] {
            registry.EndCurrentOperation(true);
            UndoToolEdit(registry.Frame());
        });
        target.OnUpdateId(kCommandUndo, [&frame](ui::CCmdUI* cmd) {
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
