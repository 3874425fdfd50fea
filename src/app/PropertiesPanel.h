// The property window: one property list with the rows of the selection,
// refreshed in place while the selection changes. Its rows post their
// commands to the main window, which applies them (MainFrameProperties.cpp).
#pragma once

#include <string>

#include "properties/PropertyList.h"
#include "ui/Wnd.h"

// What the window shows of the selection.
struct CSelectionValues {
    bool any = false;     // something is selected
    std::string name;     // the first selected object's name
    float x = 0, y = 0, width = 0, height = 0;  // the selection's box
    std::string fill;     // colour texts ("#" and decimal digits), or "" when they differ
    std::string line;
    int filled = -1;      // choice index: 0 no, 1 yes, 2 differs
};

class CPropertiesPanel : public ui::CWnd {
public:
    // Row ids of the position and size rows and of the name row.
    enum : int { kRowX = 160, kRowY = 161, kRowWidth = 162, kRowHeight = 163, kRowName = 164 };
    static constexpr unsigned kPositionCommand = 6050;
    static constexpr unsigned kCloseCommand = 499;

    bool Create(ui::CWnd* owner, const platform::RECT& rect, const CSelectionValues& values);
    // New values into the existing rows; the editors stay as they are.
    void Refresh(const CSelectionValues& values);
    properties::CPropertyList& List() { return m_List; }

protected:
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnSize(platform::UINT type, int cx, int cy) override;

private:
    void BuildRows(const CSelectionValues& values);
    static std::string Caption(const CSelectionValues& values);

    properties::CPropertyList m_List;
    ui::CWnd* m_pOwner = nullptr;
};
