// The "Numeric Transform" window: moves the selection to exact coordinates,
// scales it to an exact size or percentage, or turns it by an exact angle.
// Each Apply is one undo step of the current key frame.
#pragma once

#include "editing/tools/Transforms.h"
#include "ui/Wnd.h"

namespace tools {

class CToolRegistry;

class CNumericTransform : public ui::CWnd {
public:
    // Control ids.
    enum : int {
        kPosition = 1436, kScale = 1437, kRotate = 1438, kX = 1431, kY = 1432, kUnit = 1443, kWidth = 1444,
        kHeight = 1445, kAngle = 1447, kApply = 1448, kAt = 1607, kAnchor = 1608, kAbsolute = 1441,
        kConstrain = 1442, kHelp = 1674,
    };
    // The help page the help button opens.
    static constexpr int kHelpPage = 878;

    explicit CNumericTransform(CToolRegistry& registry) : m_Registry(registry) {}
    // A small window owned by `owner` at the screen point.
    bool Create(ui::CWnd* owner, platform::POINT topLeft);
    // Reads the controls; false (with the message of the first bad value)
    // when a number is out of its range.
    bool ReadValues(NumericTransform& values, std::string& problem) const;
    // Apply: the values to the selection.
    bool Apply();
    // The position and size fields show the selection as it is now.
    void Refresh();
    // The size fields alone: the box in pixels, or 100 in percent.
    void FillSizeFields();
    // Scale and Rotate are offered as the selection allows: not for an
    // empty movie clip, respectively a component.
    void AllowKinds();
    // Each field is enabled while its kind of transform is chosen.
    void EnableFields();
    const ui::CToolTipCtrl& ToolTips() const { return m_ToolTips; }

protected:
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    platform::HWND Control(int id) const;
    void SetText(int id, float value);
    bool Checked(int id) const;
    // `id` becomes the one kind checked.
    void ChooseKind(int id);
    // The selection's box in stage units; false without a selection.
    // The selection's box on the stage; false with nothing selected.
    bool SelectionBox(StageBox& box) const;
    float Zoom() const;
    bool MeasureBox(float& width, float& height) const;
    // With "Constrain proportions": the other size field follows the one
    // the user typed into.
    void KeepProportions(int changed);
    CToolRegistry& m_Registry;
    ui::CToolTipCtrl m_ToolTips;
    // Set while the window writes its own fields: their changes are not the user's.
    bool m_bUpdating = false;
};

}  // namespace tools
