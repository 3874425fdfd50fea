// The trees of the Key Frames and Scenes palettes: the standard tree, with
// the marker bitmap drawn after the label of the row that stands for the
// current key frame or scene, so the user sees where the stage is while
// the selection goes elsewhere.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/WinTypes.h"
#include "ui/Wnd.h"

namespace ui {
class CTreeLabelEdit;
}

// The marker bitmap beside the current key frame's or scene's row.
inline constexpr int kFrameMarkerBitmap = 4433;

class CFrameTreeCtrl : public ui::CWnd {
public:
    CFrameTreeCtrl();
    ~CFrameTreeCtrl() override;

    // With it set, a click on the label of the row that already has the
    // caret (or F2) opens an edit box over it; Enter or leaving it hands
    // the row's data and the new text over, Escape keeps the label. True
    // when the row takes the text.
    std::function<bool(platform::LPARAM row, const std::string& text)> m_OnRename;
    bool EditLabel(platform::HTREEITEM item);
    bool IsEditingLabel() const;
    platform::HWND GetEditControl() const;
    // Enter and Escape of the edit box before the dialog sees them.
    bool PreTranslateEdit(platform::MSG* msg);

    // Not owned: the palette keeps the bitmap alive; null draws no marker.
    void SetMarkerBitmap(platform::HBITMAP bitmap);
    // The item data of the row that carries the marker; -1 for none.
    void SetMarkedRow(platform::LPARAM row) { m_MarkedRow = row; }
    platform::LPARAM GetMarkedRow() const { return m_MarkedRow; }
    // The visible item carrying the marker (0 when none is shown).
    platform::HTREEITEM GetMarkedItem() const;
    // The item's place in a depth-first walk of the whole tree, expanded
    // or not: 0 for the root, n for the n-th item counting the root as 1,
    // -1 when the walk never meets it.
    int GetItemPosition(platform::HTREEITEM item) const;
    // Where the marker goes for a label: right of it, centred on its height.
    platform::POINT MarkerPlace(const platform::RECT& label) const;

protected:
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    // A plain click on the caret row's label: its edit box opens.
    bool EditsOnClick(platform::WPARAM keys, platform::LPARAM at);

    std::unique_ptr<ui::CTreeLabelEdit> m_pEdit;
    platform::HTREEITEM m_hEditItem = 0;
    platform::HBITMAP m_hMarker = nullptr;
    platform::SIZE m_szMarker{0, 0};
    platform::LPARAM m_MarkedRow = -1;
};
