// The commands that change what is selected or shown without changing the
// objects: inverting the selection, hiding the selected objects and showing
// them again, selecting by colour, the colour of selected points. Map
// registers each with its enable and check rule.
#pragma once

#include "editing/commands/EditingHost.h"

namespace ui {
class CWnd;
class CAcceleratorTable;
}  // namespace ui
class CVKeyFrame;

namespace editing {

enum : unsigned {
    kCmdInvertSelection = 32903,
    kCmdHideObjects = 32902,
    kCmdSelectSameColor = 32929,
    kCmdPointsLight = 32940,
    kCmdPointsDark = 32941,
    kCmdPointsDefault = 32942,
};

// Ctrl+I, Ctrl+H, Ctrl+L and the Shift+arrow nudge.
void AddSelectionAccelerators(ui::CAcceleratorTable& table);

class CSelectionCommands {
public:
    explicit CSelectionCommands(CEditingHost& host) : m_Host(host) {}

    void Map(ui::CWnd& window);

    // Every editable object of the current key frame changes its selection;
    // the newly selected follow the selection scope.
    void InvertSelection();
    // Hides the selected objects in every frame, or shows every object of
    // the movie again when objects were hidden this way.
    void HideOrShowObjects();
    bool ObjectsHidden() const { return m_ObjectsHidden; }
    // Adds to the selection the unselected objects whose body colour one of
    // the selected objects has.
    void SelectSameColor();
    void SetSelectedPointColor(unsigned command);

private:
    CVKeyFrame* Frame() const;
    bool AnySelected() const;
    bool Refused() const;

    CEditingHost& m_Host;
    bool m_ObjectsHidden = false;
};

}  // namespace editing
