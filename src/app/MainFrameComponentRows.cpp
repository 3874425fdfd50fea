// The component rows of the property window post one command per choice;
// the value reaches every selected, editable component of the shown key frame
// (inside groups too) as one undo step.
#include <functional>
#include <utility>

#include "app/MainFrame.h"
#include "document/ZevDoc.h"
#include "editing/commands/FrameRecords.h"
#include "model/movie/VKeyFrame.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/component/ComponentByFrame.h"

namespace {

struct ComponentChoice {
    platform::UINT id;
    int value;
    void (CComponentByFrame::*apply)(int);
    const char* label;
    bool redraw;
};

constexpr ComponentChoice kChoices[] = {
    {800, 0, &CComponentByFrame::ApplyGradientStyle, "Has gradient style", true},
    {801, 1, &CComponentByFrame::ApplyGradientStyle, "Has gradient style", true},
    {802, 0, &CComponentByFrame::ApplyLiquidStyle, "Has liquid style", true},
    {803, 1, &CComponentByFrame::ApplyLiquidStyle, "Has liquid style", true},
    {804, 0, &CComponentByFrame::ApplyShadedStyle, "Has shaded style", true},
    {805, 1, &CComponentByFrame::ApplyShadedStyle, "Has shaded style", true},
    {6000, 0, &CComponentByFrame::ApplyBorderFlag, "Border", false},
    {6001, 1, &CComponentByFrame::ApplyBorderFlag, "Border", false},
    {6007, 0, &CComponentByFrame::ApplyBorderShadow, "Border shadow", false},
    {6008, 10, &CComponentByFrame::ApplyBorderShadow, "Border shadow", false},
    {6009, 20, &CComponentByFrame::ApplyBorderShadow, "Border shadow", false},
    {6010, 30, &CComponentByFrame::ApplyBorderShadow, "Border shadow", false},
};

// A slider's orientation: horizontal is 1.
constexpr std::pair<platform::UINT, int> kOrientations[] = {{985, 1}, {986, 0}};

// The record, then the members of a group, each once.
void ForEachRecord(ShapeByFrame& record, const std::function<void(ShapeByFrame&)>& apply)
{
    apply(record);
    for (int i = 0; i < record.GetChildCount(); ++i)
        if (ShapeByFrame* child = record.GetChildAt(i))
            ForEachRecord(*child, apply);
}

}  // namespace

void CMainFrame::ApplyToSelectedComponents(const char* label, bool redraw,
                                           const std::function<void(ShapeByFrame&)>& apply)
{
    CZevDoc* doc = GetZevDoc();
    CVKeyFrame* frame = doc ? editing::ShownKeyFrame(*this) : nullptr;
    if (m_bPlaying || !frame)
        return;
    EndCurrentOperation(true, true);
    doc->SetModifiedFlag(1);
    frame->BeginModification(0, label, 0);
    for (ShapeByFrame* record : editing::RecordsOf(*frame))
        ForEachRecord(*record, apply);
    UpdateTitle();
    UpdatePropertiesPanel();
    if (redraw) {
        frame->m_NeedsRedraw = 1;
        InvalidateStage();
    }
}

void CMainFrame::MapComponentRowCommands()
{
    for (const ComponentChoice& choice : kChoices)
        OnCommandId(choice.id, [this, choice] {
            ApplyToSelectedComponents(choice.label, choice.redraw, [&choice](ShapeByFrame& record) {
                if (auto* component = dynamic_cast<CComponentByFrame*>(&record))
                    (component->*choice.apply)(choice.value);
            });
        });
    for (const auto& [id, horizontal] : kOrientations)
        OnCommandId(id, [this, horizontal = horizontal] {
            ApplyToSelectedComponents("Orientation", true, [horizontal](ShapeByFrame& record) {
                if (auto* slider = dynamic_cast<CSliderByFrame*>(&record))
                    slider->ApplyHorizontal(horizontal);
            });
        });
}
