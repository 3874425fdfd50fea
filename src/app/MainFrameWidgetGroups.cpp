// The jQuery Mobile widgets' caption and content rows: the caption asked
// again, and a group's widgets edited in "Content of ...".
#include "app/JQueryGroupWidgets.h"
#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "editing/commands/FrameRecords.h"
#include "editing/tools/JQueryGroupTools.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"

namespace {

constexpr platform::UINT kEditWidgetText = 6220;
constexpr platform::UINT kEditGroupContent = 6225;

}  // namespace

void CMainFrame::MapWidgetGroupCommands()
{
    // The topmost selected widget's caption: the definition changes itself.
    OnCommandId(kEditWidgetText, [this] {
        CZevDoc* doc = GetZevDoc();
        ShapeByFrame* reference = doc && !m_bPlaying ? editing::TopmostSelected(*this) : nullptr;
        CShapeParent* widget = reference ? reference->GetShape() : nullptr;
        if (!widget || !widget->IsJQuery() || widget->IsGroupParentJQuery() || !ToolFrame())
            return;
        // The caption typed (and the font it takes) is one undo step.
        if (!RunAsDefinitionStep(*widget, "Widget text",
                                 [this, widget] { tools::CJQueryEditText(*widget, *ToolFrame()).EditText(); }))
            return;
        doc->SetModifiedFlag(1);
        UpdateTitle();
        InvalidateStage();
        UpdatePropertiesPanel();
    });
    // The first selected group's widgets. What the editor changes is one
    // undo step, none when it changed nothing.
    OnCommandId(kEditGroupContent, [this] {
        CZevDoc* doc = GetZevDoc();
        CVKeyFrame* frame = doc && !m_bPlaying ? editing::ShownKeyFrame(*this) : nullptr;
        if (!frame)
            return;
        auto firstGroup = [frame]() -> ShapeByFrame* {
            for (ShapeByFrame* record : editing::RecordsOf(*frame))
                if (record->IsSelected())
                    return record->GetShape() && record->GetShape()->IsGroupParentJQuery() ? record : nullptr;
            return nullptr;
        };
        if (!firstGroup())
            return;
        EndCurrentOperation(true, true);
        frame->BeginModification(0, "Widget content", 0);
        // The step's own copy of the group is the one edited.
        ShapeByFrame* group = firstGroup();
        if (!group)
            return;
        CJQueryGroupWidgets editor(group, this, this);
        editor.DoModal();
        if (!editor.m_bChanged) {
            frame->Undo(1);
            frame->DeleteRedoStates();
        } else {
            frame->m_NeedsRedraw = 1;
            doc->SetModifiedFlag(1);
        }
        UpdateTitle();
        InvalidateStage();
        UpdatePropertiesPanel();
    });
}
