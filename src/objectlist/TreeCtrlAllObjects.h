// The movie overview's tree: the whole movie with its scenes, key frames and
// their shapes, actions and sounds. It owns its rows' objects, marks the
// rows a text search finds (and the search's whole words inside action
// texts), marks the key frame on the stage and the shapes selected there,
// and propagates a selection only through container rows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/tree/MovieItems.h"
#include "objectlist/TreeCtrlEx.h"

class CZevDoc;

namespace ui {

// The overview window as its tree sees it: a right click on a row asks it
// for the row's menu.
class CAllObjectsMenuOwner {
public:
    virtual ~CAllObjectsMenuOwner() = default;
    // `point` in the tree's client coordinates.
    virtual void ShowItemMenu(TreeHandle item, POINT point) = 0;
};

class CTreeCtrlAllObjects : public CTreeCtrlEx {
public:
    CTreeCtrlAllObjects() = default;
    ~CTreeCtrlAllObjects() override;

    // The tree owns `object` from now on.
    void AddItemObject(std::unique_ptr<CMovieItem> object);
    const std::vector<std::unique_ptr<CMovieItem>>& GetItemObjects() const { return m_ItemObjects; }

    // --- search
    // Marks every match (and the `current`-th as current); the number of
    // objects walked, 0 for an empty text.
    virtual int MarkMatches(const std::string& text, bool shapes, bool frames, bool actions, int current);
    // Scrolls the n-th match to the top; false when there is none.
    bool ShowMatch(const std::string& text, bool shapes, bool frames, bool actions, int n);
    // Marks with the members' settings and brings the current match into view.
    void RunSearch();
    // The item of the n-th match in ShowMatch's order; 0 when there is none.
    TreeHandle FindMatch(const std::string& text, bool shapes, bool frames, bool actions, int n);

    // --- markers
    void SetFrameMarker(platform::HBITMAP bitmap);
    void SetSelectionMarker(platform::HBITMAP bitmap);

    // --- selection
    CMovieItem* GetSelectedObject();
    void SelectStageSelection();
    void DeselectAllExcept(TreeHandle item);
    void ClearSelectionQuietly();
    using CTreeCtrlEx::ClearSelectionQuietly;
    void OnSelectItem(TreeHandle item, bool select) override;

    // Keeps the open state of each frame's branches in its key frame, then
    // frees every object.
    void SaveExpansionAndFree();
    int GetItemValue(TreeHandle item);

    // The row's object when it is alive; otherwise says so and answers null.
    CMovieItem* GetLiveObject(TreeHandle item);

    void PaintTree(CDC& dc) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    SIZE m_szFrameMarker{0, 0};
    SIZE m_szSelectionMarker{0, 0};
    platform::HBITMAP m_hFrameMarker = nullptr;
    platform::HBITMAP m_hSelectionMarker = nullptr;
    CAllObjectsMenuOwner* m_pOwnerDlg = nullptr;
    CZevDoc* m_pDocument = nullptr;
    std::vector<std::unique_ptr<CMovieItem>> m_ItemObjects;
    int m_bSearchShapes = 1;
    int m_bSearchFrames = 1;
    int m_bSearchActions = 0;
    int m_nCurrentMatch = 0;
    std::string m_strSearch;

    static constexpr COLORREF kMatchColor = RGB(255, 225, 180);

private:
    CMovieItem* ObjectOf(TreeHandle item) const;
    bool CheckValid(TreeHandle item, CMovieItem* object);
    void OnRButtonDownTree(UINT flags, POINT p);
    void PaintActionText(CDC& dc, const std::string& text, const std::string& lowered, const RECT& label);
};

// A lower-case copy that leaves the trail bytes of double-byte characters alone.
std::string LowerMultibyte(const std::string& text);

}  // namespace ui
