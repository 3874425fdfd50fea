// The property window: a sheet of four tabs (All, Look, Effects, Behavior),
// each a property list with the rows of the selection, refreshed in place
// while the selection keeps its kind and built anew when the kind changes.
// Its rows post their commands to the main window, which applies them
// (MainFrameProperties.cpp).
#pragma once

#include <memory>
#include <string>

#include "model/shape/SelectionProperties.h"
#include "properties/PropertyPages.h"
#include "ui/Wnd.h"

// What the window shows of the selection.
struct CSelectionValues {
    bool any = false;    // something is selected
    bool drawn = false;  // every selected object is a drawn shape
    float x = 0, y = 0, width = 0, height = 0;  // the selection's box
    CSelectionProperties summary;               // the merged values; differing ones say so
    bool listBoxes = false;                     // every selected object is a list or combo box
    std::string items;                          // the first list box's item names
    bool textFields = false;                    // every selected object is a text field
    bool tweenRows = false;                     // the styles that offer the ease in/out row
};

// The kinds of window this one stands for until each kind has its own.
enum class PanelKind { Empty, NonText, ListBox };

class CPropertiesPanel : public ui::CWnd {
public:
    // Row ids of the position and size rows and of the name row.
    enum : int { kRowX = 160, kRowY = 161, kRowWidth = 162, kRowHeight = 163, kRowName = 164 };
    static constexpr unsigned kPositionCommand = 6290;  // X and Y typed into their rows
    static constexpr unsigned kCloseCommand = 499;

    static PanelKind KindOf(const CSelectionValues& values);
    // Everything the rows would show: equal texts, equal rows.
    static std::string Signature(const CSelectionValues& values);
    bool Create(ui::CWnd* owner, const platform::RECT& rect, const CSelectionValues& values);
    // New values into the existing rows of every tab; the editors stay as they are.
    void Refresh(const CSelectionValues& values);
    PanelKind Kind() const { return m_Kind; }
    // The list of the tab shown: the one whose rows the user commits.
    properties::CPropertyList& List() { return *m_pSheet->GetActiveList(); }
    properties::CPropertiesPropSheet& Sheet() { return *m_pSheet; }
    // Commits over all tabs.
    int Commits();

protected:
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnSize(platform::UINT type, int cx, int cy) override;

private:
    void BuildRows(properties::CPropertyList& list, int page, const CSelectionValues& values);
    static std::string Caption(const CSelectionValues& values);

    std::unique_ptr<properties::CPropertiesPropSheet> m_pSheet;
    PanelKind m_Kind = PanelKind::Empty;
    ui::CWnd* m_pOwner = nullptr;
};
