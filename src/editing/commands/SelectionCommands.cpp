/*
 * Changes which objects of the shown key frame are selected or hidden, and which colour selected
 * points take. Map ties each command id to a method and an enable rule, and the object commands
 * run inside a model binding. Each of those methods fetches the frame again, walks its records,
 * updates the selection flag in the shared editing state and then notifies the host. Hiding is a
 * toggle: m_ObjectsHidden decides what the next run does and goes together with the menu text.
 */
#include "editing/commands/SelectionCommands.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "editing/commands/FrameRecords.h"
#include "editing/commands/ModelBinding.h"
#include "model/edit/GlobalChange.h"
#include "model/shape/ShapeByFrame.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "ui/Menu.h"
#include "ui/Wnd.h"

namespace editing {

namespace {

// The part after the tab is the shortcut shown beside the item, so both texts must repeat it when
// the label is swapped.
constexpr const char* kHideText = "Hide Objects\tCtrl+H";
constexpr const char* kShowText = "Show Objects\tCtrl+H";
// The colours Select Same Color matches at most.
constexpr std::size_t kMaxColors = 90;

}  // namespace

void AddSelectionAccelerators(ui::CAcceleratorTable& table)
{
    table.Add(ui::Accelerator::FCONTROL, 'I', kCmdInvertSelection);
    table.Add(ui::Accelerator::FCONTROL, 'H', kCmdHideObjects);
    // Last Selection and the nudge of the selection (the main window runs
    // them through the tools).
    table.Add(ui::Accelerator::FCONTROL, 'L', 32991);
    table.Add(ui::Accelerator::FSHIFT, platform::VK_UP, 594);
    table.Add(ui::Accelerator::FSHIFT, platform::VK_DOWN, 595);
    table.Add(ui::Accelerator::FSHIFT, platform::VK_RIGHT, 596);
    table.Add(ui::Accelerator::FSHIFT, platform::VK_LEFT, 597);
}

CVKeyFrame* CSelectionCommands::Frame() const { return ShownKeyFrame(m_Host); }

bool CSelectionCommands::AnySelected() const
{
    const CVKeyFrame* frame = Frame();
    if (!frame)
        return false;
    const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
    return std::any_of(records.begin(), records.end(), [](const ShapeByFrame* r) { return r->IsSelected(); });
}

// Playing, a button's states or bones editing leave the selection alone.
bool CSelectionCommands::Refused() const
{
    return m_Host.IsPlaying() || m_Host.IsBonesMode() || m_Host.EditingState().m_EditingButtonState;
}

void CSelectionCommands::Map(ui::CWnd& window)
{
    // Takes a member function pointer, so a method registered here must have no parameters; the
    // point colours need an id and are registered separately below.
    auto on = [this, &window](unsigned id, void (CSelectionCommands::*run)(), auto enabled) {
        window.OnCommandId(id, [this, run] {
            CModelBinding binding(m_Host);
            (this->*run)();
        });
        window.OnUpdateId(id, [enabled](ui::CCmdUI* cmd) { cmd->Enable(enabled()); });
    };
    auto withSelection = [this] { return !Refused() && AnySelected(); };
    on(kCmdInvertSelection, &CSelectionCommands::InvertSelection, withSelection);
    on(kCmdSelectSameColor, &CSelectionCommands::SelectSameColor, withSelection);
    // Hiding clears the selection flag, so the item must stay enabled while objects are hidden, or
    // they could not be shown again without selecting something first.
    on(kCmdHideObjects, &CSelectionCommands::HideOrShowObjects,
       [this] { return !Refused() && (m_ObjectsHidden || AnySelected()); });
    // No binding is opened here, since setting the point colour writes one field of the editing
    // state and touches no record.
    for (unsigned id : {kCmdPointsLight, kCmdPointsDark, kCmdPointsDefault}) {
        window.OnCommandId(id, [this, id] { SetSelectedPointColor(id); });
        window.OnUpdateId(id, [this, id](ui::CCmdUI* cmd) {
            cmd->Enable(!m_Host.IsPlaying());
            const int choice = m_Host.EditingState().m_SelectedPointChoice;
            // No choice yet is the default.
            cmd->SetCheck(choice == static_cast<int>(id) || (id == kCmdPointsDefault && choice == 0) ? 1 : 0);
        });
    }
}

void CSelectionCommands::InvertSelection()
{
    CVKeyFrame* frame = Frame();
    if (m_Host.IsPlaying() || !frame)
        return;
    CMainFrameState& state = m_Host.EditingState();
    // Records whether anything became selected. With A selected among editable A, B and C, the
    // result is B and C and the flag is 1; with all three selected, nothing is left and it is 0.
    bool any = false;
    for (ShapeByFrame* record : RecordsOf(*frame)) {
        if (!record->IsEditable())
            continue;
        if (record->IsSelected()) {
            record->Deselect();
        } else {
            CGlobalSelectShape(state, record).Execute();
            any = true;
        }
    }
    state.m_bShapesSelected = any ? 1 : 0;
    state.UpdateSelectionKind();
    m_Host.StageChanged();
}

void CSelectionCommands::HideOrShowObjects()
{
    CZevDoc* doc = m_Host.EditedDocument();
    CVKeyFrame* frame = Frame();
    if (m_Host.IsPlaying() || !doc || !frame)
        return;
    m_Host.EndOperation(true, true);
    if (m_ObjectsHidden) {
        // Every definition comes back, also those hidden some other way.
        CZevMovie& movie = doc->CurrentMovie();
        for (int i = 0; i < movie.GetShapeParentCount(); ++i)
            if (CShapeParent* definition = movie.GetShapeParent(i))
                definition->m_Visible = 1;
        m_ObjectsHidden = false;
        m_Host.SetCommandText(kCmdHideObjects, kHideText);
    } else {
        const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
        // Leaves before the toggle flips, so an empty frame keeps both the flag and the menu text
        // in their hide state.
        if (records.empty())
            return;
        for (ShapeByFrame* record : records)
            record->HideIfSelected();
        m_Host.EditingState().m_bShapesSelected = 0;
        m_ObjectsHidden = true;
        m_Host.SetCommandText(kCmdHideObjects, kShowText);
    }
    // Visibility belongs to the definition, which other key frames may show too, so the movie's
    // frames are marked changed and not just this one.
    doc->CurrentMovie().SetFramesChanged();
    m_Host.ObjectFlagsChanged();
}

// Works in two passes: first the distinct body colours of the selected editable objects, then the
// unselected editable objects that match one. With red and blue selected among red, blue, red and
// green, the second red joins and green stays out.
void CSelectionCommands::SelectSameColor()
{
    CVKeyFrame* frame = Frame();
    if (m_Host.IsPlaying() || !frame)
        return;
    m_Host.EndOperation(false, false);
    CMainFrameState& state = m_Host.EditingState();
    state.m_nCurrentOverlay = 0;
    const std::vector<ShapeByFrame*> records = RecordsOf(*frame);
    std::vector<uint32_t> colors;
    for (const ShapeByFrame* record : records) {
        if (!record->IsSelected() || !record->IsEditable())
            continue;
        const uint32_t color = record->GetBodyColor();
        // The size test comes first, so once 90 colours are held a further distinct one is ignored
        // and its objects are not matched.
        if (colors.size() < kMaxColors && std::find(colors.begin(), colors.end(), color) == colors.end())
            colors.push_back(color);
    }
    for (ShapeByFrame* record : records)
        if (!record->IsSelected() && record->IsEditable() &&
            std::find(colors.begin(), colors.end(), record->GetBodyColor()) != colors.end()) {
            CGlobalSelectShape(state, record).Execute();
            state.m_bShapesSelected = 1;
        }
    state.UpdateSelectionKind();
    m_Host.StageChanged();
}

void CSelectionCommands::SetSelectedPointColor(unsigned command)
{
    if (m_Host.IsPlaying())
        return;
    // The command id itself is stored as the choice, which lets the check rule in Map compare it
    // directly; 0 stands for no choice yet.
    m_Host.EditingState().m_SelectedPointChoice = static_cast<int>(command);
    m_Host.StageChanged();
}

}  // namespace editing
