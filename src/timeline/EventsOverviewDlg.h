// The "Actions and Sounds Overview" dialog: every key frame of the current
// movie with its start, its duration and the icons of its events (see
// EventsOverview.h). A double click on an icon opens what it stands for, the
// "..." button of the selected row its duration, "+ event" adds an action or
// a sound to the selected row's key frame.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "timeline/EventsOverview.h"
#include "timeline/FrameDurationDefaults.h"
#include "ui/Wnd.h"

class CFrameSound;
class CMainFrameState;
class CShapeParent;
class CVKeyFrame;
class CZevDoc;

// What the dialog needs of the main window.
struct EventsOverviewContext {
    CZevDoc* doc = nullptr;
    CMainFrameState* frame = nullptr;  // its current frame index
    int style = 0;                     // the interface style's command id
    // The score's action and sound rows are rebuilt.
    std::function<void()> refreshScore;
    // The defaults a row's duration dialog offers to change.
    std::function<FrameDurationDefaults()> durationDefaults;
};

// A drawn icon's place and what it stands for: a frame event (its key
// frame) or a button event (its button).
class CEventHitArea {
public:
    CEventHitArea(const platform::RECT& rect, CVKeyFrame* frame) : m_Rect(rect), m_pKeyFrame(frame) {}
    CEventHitArea(const platform::RECT& rect, CShapeParent* button) : m_Rect(rect), m_pButton(button) {}
    platform::RECT m_Rect;
    CVKeyFrame* m_pKeyFrame = nullptr;
    CShapeParent* m_pButton = nullptr;
};

class CEventListBox : public ui::CWnd {
public:
    static constexpr int kDurationButtonId = 502;
    static constexpr int kColumns = 5;
    static constexpr int kRowHeight = 18;
    static constexpr int kHeaderHeight = 20;
    static constexpr int kIconWidth = 16;

    bool Create(const platform::RECT& rect, CFrameSound& owner, int id);
    // Column widths from the client width (360 units in all).
    void InitColumns();
    int GetColumnWidth(int column) const { return m_Widths[static_cast<size_t>(column)]; }
    // Column `column` of the row in client coordinates.
    platform::RECT GetCellRect(int row, int column) const;
    // The row under a client point, -1 for none.
    int RowAt(platform::POINT point) const;
    platform::POINT CellCentre(int row, int column) const;

    void AddHitArea(std::unique_ptr<CEventHitArea> area) { m_HitAreas.push_back(std::move(area)); }
    void ClearHitAreas();
    int GetHitAreaCount() const { return static_cast<int>(m_HitAreas.size()); }
    const CEventHitArea* GetHitArea(int index) const { return m_HitAreas[static_cast<size_t>(index)].get(); }
    // The first recorded area holding the point.
    const CEventHitArea* HitAreaAt(platform::POINT point) const;

    void ShowDurationButton(platform::RECT rect);
    void HideDurationButton();
    bool DurationButtonShown() const;

    // The pop-up command "Actions and Sounds...": opens what the last right
    // click found.
    void EditHitTarget();
    // The "..." button: the selected row's duration.
    void OnEditDuration();
    void OnDoubleClick(platform::POINT point);
    void OnRightClick(platform::POINT point);

protected:
    bool OnPaint(ui::CDC* dc) override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void DrawItem(ui::CDC& dc, int item, bool selected);
    void EditFrameEvents(int row, bool markStale);
    void EditButtonEvents(CShapeParent& button);
    void Scroll(int rows);

    CFrameSound* m_pOwner = nullptr;
    std::array<int, kColumns> m_Widths{};
    std::vector<std::unique_ptr<CEventHitArea>> m_HitAreas;
    const CEventHitArea* m_pHovered = nullptr;
    bool m_bFrameTarget = false;
    CShapeParent* m_pButtonTarget = nullptr;
    platform::HWND m_hDuration = nullptr;
    int m_nTopRow = 0;
};

// The selected row's key frame, drawn as the stage draws it.
class CFrameThumbnailBtn : public ui::CWnd {
public:
    bool Create(const platform::RECT& rect, CFrameSound& owner, int id);

protected:
    bool OnPaint(ui::CDC* dc) override;

private:
    CFrameSound* m_pOwner = nullptr;
};

class CFrameSound : public ui::CDialog {
public:
    explicit CFrameSound(EventsOverviewContext context, ui::CWnd* parent = nullptr);

    // Rows and their icons again from the model, then a repaint.
    void RebuildEvents();
    void DrawSelectedThumbnail(ui::CDC& dc, const platform::RECT& area);
    void SelectedRowChanged();
    // "+ event": a menu of the actions of the interface style and "Start Sound...".
    void OnAddEvent();
    // Adds the action an event command makes to the selected row's key frame.
    void AddEvent(unsigned command);
    // The Sound page for the selected row's key frame.
    void OnStartSound();
    // The key frame Ctrl+Z acts on, which a row's need not be.
    CVKeyFrame* CurrentKeyFrame() const;

    const std::vector<EventRow>& Rows() const { return m_Rows; }
    int GetSelectedRow() const { return m_nSelectedRow; }
    void SetSelectedRow(int row) { m_nSelectedRow = row; }
    EventsOverviewContext& Context() { return m_Context; }
    CEventListBox& GetList() { return m_List; }
    const ui::CToolTipCtrl& ToolTips() const { return m_ToolTip; }
    // Something was changed here: the caller refreshes the stage.
    bool Changed() const { return m_bChanged; }
    void SetChanged() { m_bChanged = true; }

protected:
    bool OnInitDialog() override;
    bool OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool PreTranslateMessage(platform::MSG* msg) override;

private:
    void FillRows();

    EventsOverviewContext m_Context;
    std::vector<EventRow> m_Rows;
    int m_nSelectedRow = 0;
    bool m_bChanged = false;
    CEventListBox m_List;
    CFrameThumbnailBtn m_Thumbnail;
    ui::CToolTipCtrl m_ToolTip;
};
