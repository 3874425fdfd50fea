// The score window "Score/Timeline": a modeless window of the main frame
// with four page tabs. The selection page lists one row per object of the
// current scene with a marker in every frame that holds it; clicking a
// marker selects the object there and makes that frame current, clicking a
// name does so in the first frame that holds the object, and the box of a
// group row expands or collapses it.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/ui/WinTypes.h"
#include "timeline/EffectSpanDrag.h"
#include "timeline/FrameDurationDefaults.h"
#include "timeline/MovieOverview.h"
#include "timeline/ScoreRows.h"
#include "timeline/StoryBoard.h"
#include "ui/Wnd.h"
#include "ui/controls/EffectsWndBtn.h"
#include "ui/dialogs/ResizingDialog.h"

class CMainFrameState;
class CZevDoc;
class CShapeParent;
class CVKeyFrame;
class CZevMovieHolder;
class CDibSurface;
namespace ui {
class CMenu;
}

// What the score and the movie overview need of the main window.
class CScoreHost {
public:
    virtual ~CScoreHost() = default;
    virtual CZevDoc* GetScoreDocument() = 0;
    virtual CMainFrameState& GetScoreFrameState() = 0;
    // Makes key frame `index` of the current movie current on the stage.
    // `carrySelection`: the frame ruler's change, which takes the selection
    // along to the new frame (when the user keeps selections across frames).
    virtual void ScoreGoToFrame(int index, bool carrySelection = false) = 0;
    // The selection changed: the stage redraws.
    virtual void ScoreSelectionChanged() = 0;
    // The user closed the score window, the overview window.
    virtual void ScoreClosed() = 0;
    virtual void OverviewClosed() {}
    // The main menu's shortcuts while the score has the keyboard.
    virtual bool TranslateScoreKey(platform::MSG* msg) = 0;
    // Runs a command of the main window (a frame command of the score's menus).
    virtual void ScoreCommand(unsigned /*id*/) {}
    // Whether the main window would run that command now (its menus' rule).
    virtual bool ScoreCommandEnabled(unsigned /*id*/) { return true; }
    // Whether the object library can be used (its folder was usable at start).
    virtual bool ScoreObjectLibraryAvailable() { return true; }
    // An effect command of the effects page, which refuses some objects
    // the main window's command would offer to clear.
    virtual void ScoreEffectCommand(unsigned id) { ScoreCommand(id); }
    // One frame more for Shift Right: a copy of the last frame of the
    // current scene (or the movie) after it, the navigation range one longer;
    // the frame is the shift's step `stamp`'s, which Ctrl+Z takes back whole.
    virtual void AppendFrameForShift(int /*stamp*/, const std::string& /*label*/) {}
    // Frame commands refuse while the player runs, a button's timeline is
    // edited or bones are edited.
    virtual bool ScoreFrameCommandsBlocked() { return false; }
    // The movie's own settings (size, speed, background) from the overview:
    // refused as frame commands are, and while bones are edited.
    virtual bool ScoreDocumentCommandsBlocked() { return ScoreFrameCommandsBlocked(); }
    // Whether the stage shows every mask ("Show All Masking"): thumbnails
    // are drawn without it.
    virtual bool ScoreShowsAllMasking() { return false; }
    // The overview's row commands: the List of Key Frames, the List of
    // Objects and the property window, each opened unless open.
    virtual void ShowFramesList() {}
    virtual void ShowObjectList() {}
    virtual void OpenPropertiesPanel() {}
    // Asks for a definition's new name; true when it changed.
    virtual bool RenameDefinition(CShapeParent& /*shape*/) { return false; }
    // The Button Actions and Sounds dialog for the button.
    virtual void EditButtonEvents(CShapeParent& /*button*/) {}
    // A key frame's or scene's name changed: the lists and the bars follow.
    virtual void FrameNamesChanged() {}
    // A key frame or the scene at `index` was renamed from `before`: one
    // undo step.
    virtual void KeyFrameRenamed(CVKeyFrame& /*frame*/, const std::string& /*before*/) {}
    virtual void SceneRenamed(int /*index*/, const std::string& /*before*/, const std::string& /*after*/) {}
    // The defaults a key frame's duration dialog offers to change.
    virtual FrameDurationDefaults DurationDefaults() { return {}; }
    // The Key Frames palette: closed by the user; its saved place.
    virtual void KeyFramesClosed() {}
    virtual platform::POINT KeyFramesPosition() { return platform::POINT{0, 0}; }
    virtual void SaveKeyFramesPosition(platform::POINT) {}
    // Editing moves into another timeline at its key frame (-1: the one
    // shown when it was last left).
    virtual void EditTimeline(CZevMovieHolder* /*holder*/, int /*keyFrame*/) {}
    // The overview's view buttons, kept with the application's settings.
    virtual OverviewViews GetOverviewViews() { return m_OverviewViews; }
    virtual void SetOverviewViews(const OverviewViews& views) { m_OverviewViews = views; }
    // The score's page last shown (a page id of CScoreDlg): a new score
    // window opens on it, until the program ends.
    int LastScorePage() const { return m_nLastScorePage; }
    // Where the score window opens (its top left on the screen), kept with
    // the settings as the user moves it; false: wherever the window likes.
    virtual bool ScorePosition(platform::POINT& /*at*/) { return false; }
    virtual void SaveScorePosition(platform::POINT /*at*/) {}
    // The same for the Movie Overview window.
    virtual bool OverviewPosition(platform::POINT& /*at*/) { return false; }
    virtual void SaveOverviewPosition(platform::POINT /*at*/) {}
    // And for the overview's Find dialog.
    virtual bool FindPosition(platform::POINT& /*at*/) { return false; }
    virtual void SaveFindPosition(platform::POINT /*at*/) {}
    void SetLastScorePage(int page) { m_nLastScorePage = page; }

private:
    OverviewViews m_OverviewViews;
    int m_nLastScorePage = 4375;
};

// The small button that collapses a floating window to its caption bar
// (the main window takes its press); made visible in `parent`.
constexpr int kCollapseButtonId = 1626;
platform::HWND CreateCollapseButton(platform::HWND parent);

// Resizable by its grip, never below the size it was made at; it opens again
// at the size the user left it, kept under its template's section.
class CScoreDlg : public TResizingWindow<ui::CWnd>, private ui::CEffectsWndOwner {
public:
    static constexpr unsigned kTemplateId = 474;
    // Page ids, also the order of the tabs.
    enum : int { kSelectionPage = 4375, kEffectsPage = 4374, kActionsSoundsPage = 4443, kStoryBoardPage = 4445 };
    static constexpr int kTabHeight = 22;
    static constexpr int kRulerHeight = 18;
    static constexpr int kListTop = kTabHeight + kRulerHeight + 2;
    // The name column is at least this wide; longer names widen it, up to
    // half the window.
    static constexpr int kMinNameColumnWidth = 150;
    // The name column's right part that holds an object's two kind icons.
    static constexpr int kKindIconsWidth = 31;
    int NameColumnWidth() const { return m_nNameWidth; }
    int FrameAreaLeft() const { return m_nNameWidth + 3; }
    // The objects page's row menu as it opens over the selected rows, each
    // entry greyed by the main window's rule for what it posts.
    void BuildSelectionMenu(ui::CMenu& menu);

    explicit CScoreDlg(CScoreHost& host) : TResizingWindow<ui::CWnd>(kTemplateId), m_Host(host) {}
    ~CScoreDlg() override;

    // Makes the window owned by `owner`, shown.
    bool Create(ui::CWnd* owner);

    // Rebuilds every row from the document and repaints.
    void RefreshAll();
    // Re-reads the selection states of the rows.
    void RefreshSelectionMarks();
    // Between messages: rebuilds when the document, the frame or the
    // selection changed since the rows were built.
    void OnFrameIdle();
    // The menu key's request: the page's row menu inside the list's corner.
    void OpenMenuFromKey();
    // The menu key or Shift+F10 typed in the score or one of its controls.
    bool TranslateMenuKey(const platform::MSG* msg);

    int GetCurrentPage() const { return m_nCurrentPage; }
    static constexpr int kCloneButtonId = 1630, kShiftButtonId = 1631, kEditButtonId = 30217;
    // Every page's help button; the story board's size button and its menu.
    static constexpr int kHelpButtonId = 1674, kSizeButtonId = 1671;
    // The objects and effects pages' length button and its menu; the
    // effects page's add button.
    static constexpr int kLengthButtonId = 1632, kAddEffectButtonId = 1536;
    static constexpr unsigned kAddBlankFramesId = 33158, kDuplicateLastFrameId = 33157;
    // The actions and sounds page's "+ event" button; its Start Sound... entry.
    static constexpr int kAddEventButtonId = 1663;
    // The window laid over an effect span while its edge is dragged.
    static constexpr int kDragPopupId = 733;
    static constexpr unsigned kStartSoundId = 1150;
    static constexpr unsigned kSmallThumbnailsId = 33178, kMediumThumbnailsId = 33177, kLargeThumbnailsId = 33186;
    static constexpr unsigned kCopyToNextFrameId = 33159;
    static constexpr int kShiftRightId = 33060, kShiftLeftId = 33061;
    platform::HWND ShiftButton() const { return m_hShift; }
    void SetPage(int pageId);
    const ScoreRows& Rows() const { return m_Rows; }
    const ScoreRows& ActionSoundRows() const { return m_ActionRows; }
    const ScoreRows& EffectRows() const { return m_EffectRows; }
    // The drag window laid over an effect span while its edge is held.
    platform::HWND DragPopup() const { return m_DragPopup.m_hWnd; }
    // The action or sound the last click on the actions and sounds list chose.
    const FrameEventChoice& EventChoice() const { return m_Choice; }
    int GetFirstVisibleFrame() const { return m_nFirstVisible; }
    // The frame scroll bar under the frame area, shared by the four pages:
    // its position is the first frame shown, up to a fixed last frame.
    static constexpr int kFrameBarId = 1382, kFrameBarHeight = 14, kFrameBarLast = 1600;
    platform::HWND FrameBar() const { return m_hFrameBar; }
    // The story board's layout as last drawn.
    const StoryBoardLayout& StoryBoard() const { return m_StoryBoard; }
    // The frame within the scene the score shows as current.
    int CurrentSceneFrame() const;
    // The key frame Ctrl+Z acts on; a chosen event's need not be it.
    CVKeyFrame* CurrentKeyFrame() const;
    bool PreTranslateMessage(platform::MSG* msg) override;
    // On the story board page: the frames shown centre on `frame` (within
    // the scene) as far as the scene allows.
    void CenterStoryBoardOn(int frame);
    // Runs a command of the ruler's frame menu as if it were chosen there.
    void RunFrameMenuCommand(unsigned id);

protected:
    bool OnPaint(ui::CDC* dc) override;
    void PaintPage(ui::CDC* dc);
    void OnLButtonDown(platform::UINT flags, platform::POINT point) override;
    void OnMouseMove(platform::UINT flags, platform::POINT point) override;
    void OnLButtonUp(platform::UINT flags, platform::POINT point) override;
    bool OnSetCursor(ui::CWnd* wnd, platform::UINT hitTest, platform::UINT message) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void PlaceCollapseButton();
    // The objects page's shift button: its menu of Shift Right and Left,
    // right-aligned at the button's top-right corner.
    void ShowShiftMenu();
    // The story board's size button: Small, Medium and Large thumbnails.
    void ShowSizeMenu();
    void ShowPageHelp();
    void ShowLengthMenu();
    // "+ event": a frame action or the sound for the current key frame.
    void ShowAddEventMenu();
    // The effects page's add button: the effect kinds for the one selected row.
    void ShowAddEffectMenu();
    // The effect menu's entries of the interface style, after the rows'
    // refusals; the chosen main-window command, or 0.
    unsigned ChooseEffectCommand(ui::CMenu& menu, platform::POINT screen, bool rightAligned);
    // The effects page's quick effects (fade, size, spin, rotate, motion
    // script) for the objects of the selected rows; false for other ids.
    bool RunQuickEffectCommand(unsigned id);
    // The effects list's context menu: Rename... and the effect kinds.
    void ShowEffectRowMenu(platform::POINT point);
    // The name column fits the longest name of the three lists.
    void FitNameColumn();
    int m_nNameWidth = kMinNameColumnWidth;
    int SceneStart() const;
    int SceneEnd() const;
    std::string Signature() const;
    void DrawTabs(ui::CDC& dc, int width) const;
    void DrawRuler(ui::CDC& dc, int width);
    void DrawSelectionRow(ui::CDC& dc, const CScoreItem& row, int top, int width) const;
    // The object's kind and mask icons at the right of the name column.
    void DrawKindIcons(ui::CDC& dc, const CScoreItem& row, int top) const;
    // Columns `from` to `from + width` of an icon strip, drawn at (x, y).
    static void DrawStripPart(ui::CDC& dc, const CDibSurface& strip, int from, int width, int x, int y);
    void DrawActionSoundRow(ui::CDC& dc, const CScoreItem& row, int top, int width) const;
    void DrawEffectRow(ui::CDC& dc, const CEffectScoreItem& row, int top, int width) const;
    // A row's entrance, exit and whole-life spans with their icons, `shiftX`
    // pixels to the right (the drag window draws them in its own corner).
    void DrawEffectSpans(ui::CDC& dc, const CEffectScoreItem& row, int top, int width, int shiftX) const;
    // The story board's thumbnails in the area below the ruler.
    void DrawStoryBoard(ui::CDC& dc, const platform::RECT& area);
    StoryBoardLayout StoryBoardLayoutFor(ui::CDC& dc, const platform::RECT& area) const;
    // A click on the actions and sounds list: chooses the mark under the
    // point and goes to its frame; false on no mark.
    bool ChooseEventAt(platform::POINT point);
    // The action or sound whose mark is under the point; its key is -1 on none.
    FrameEventChoice EventAt(platform::POINT point) const;
    // The cursor over what a click on the page's list acts on: the hand over
    // a marker, a mark or a group's box, the resizing arrows over an effect
    // span; 0 elsewhere and while the rows are older than the document.
    int CursorAt(platform::POINT point) const;
    int m_nHoverCursor = 0;
    void OnRButtonDown(platform::POINT point);
    void ShowSelectionMenu(platform::POINT point);
    // A group row's plus or minus box; a click on it opens or closes the group.
    void DrawGroupBox(ui::CDC& dc, const CScoreItem& row, int top, platform::COLORREF minusPen) const;
    void ToggleGroup(const CShapeParent* group);
    void ShowEventMenu(platform::POINT point);
    void DeleteSelectedObjectsInAllFrames();
    // Shift Right (1) or Left (-1): the selected objects one key frame
    // later or earlier, one undo step over every key frame.
    void ShiftSelectedObjects(int step);
    // The definitions of the rows selected in the current frame.
    std::vector<const CShapeParent*> SelectedRowShapes() const;
    // Asks, then removes the chosen action or sound.
    void DeleteChosenEvent();
    void AfterEventChange();
    int VisibleRows() const;
    // Selects the row's object in `frame` (within the scene) and goes there.
    void SelectInFrame(const CScoreItem& row, int frame, bool add);
    // The frame bar's request (SB_...): one frame a step, a page too; the
    // thumb's place while dragged. Nothing past either end.
    void OnFrameBarScroll(unsigned request, int track);
    void SetFirstVisibleFrame(int first);
    void PlaceFrameBar();
    // Where the rows end: above the frame bar.
    int ListBottom() const;
    // The frame of the ruler cell under x, or -1.
    int RulerFrameAt(int x) const;
    void OnRulerDoubleClick(platform::POINT point);
    // The frame menu of the ruler's current frame: frame commands of the
    // main window and renaming the key frame.
    void ShowFrameMenu(platform::POINT point);
    void RenameCurrentKeyFrame();
    // Ends a marker drag: the object moves to the frame it was dropped on.
    void EndMarkerDrag(platform::POINT point);
    // Ends a span-edge drag on the effects page: the object's entrance or
    // exit effects take the dragged length.
    void EndSpanDrag();
    // Lays the drag window over the span just held in the row at `rowTop`
    // and gives it the mouse.
    void ShowDragPopup(int rowTop);
    void HideDragPopup();
    void DrawEffectsWindow(ui::CDC& dc, ui::CEffectsWndBtn& popup) override;
    void OnEffectsWndMoved(ui::CEffectsWndBtn& popup) override;
    void OnEffectsWndButtonUp(ui::CEffectsWndBtn& popup) override;

    CScoreHost& m_Host;
    ScoreRows m_Rows;
    ScoreRows m_ActionRows;
    ScoreRows m_EffectRows;
    FrameEventChoice m_Choice;
    // The story board as last drawn, for its clicks.
    StoryBoardLayout m_StoryBoard;
    ui::CFont m_CaptionFont;
    ui::CFont m_RulerFont;
    std::set<const CShapeParent*> m_Expanded;
    std::string m_Signature;
    int m_nCurrentPage = kSelectionPage;
    int m_nFirstVisible = 0;
    platform::HWND m_hCollapse = nullptr;
    platform::HWND m_hFrameBar = nullptr;
    // The pages' tool buttons (shown on their pages), in creation order.
    std::vector<platform::HWND> m_Buttons;
    platform::HWND m_hShift = nullptr;
    platform::HWND m_hSize = nullptr;
    // Moves are kept once the window has taken its place.
    bool m_bTracking = false;
    // Asks for the one selected row's new name.
    void RenameSelectedObject();
    ui::CToolTipCtrl m_ToolTips;
    int m_nTopRow = 0;
    // A marker held down: its object, the frame it came from (within the
    // scene) and the frame under the pointer.
    struct MarkerDrag {
        CShapeParent* shape = nullptr;
        int from = -1;
        int over = -1;
    } m_Drag;
    EffectSpanDrag m_SpanDrag;
    ui::CEffectsWndBtn m_DragPopup;
    // The icons of the effect spans, loaded with the window.
    ui::CBitmap m_EffectIcons;
    ui::CBitmap m_KindIcons;
};
