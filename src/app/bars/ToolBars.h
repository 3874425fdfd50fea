// The main window's tool bars: a row of buttons and placeholder slots, where
// a slot becomes a gap of a chosen width with a child control laid over it
// (labels, combo boxes, the frame scroller). Every bar but the right dock bar
// shares one interface, so the main window talks to whichever bar is there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/Wnd.h"
#include "ui/controls/AlphaImageList.h"

namespace ui {
class CDibTextBtn;
class CStaticImageButton;
}

class CMainFrame;
class CZevDoc;

// The bars' ids, by which the main window asks for them.
enum : platform::UINT {
    ID_BAR_NAV = 4249,
    ID_BAR_NAVX = 828,
    ID_BAR_PAGES = 6214,
    ID_BAR_LISTS = 631,
    ID_BAR_LISTS_WIZARD = 781,
    ID_BAR_SPRITE = 702,
    ID_BAR_SYMBOL = 511,
    ID_BAR_BONES = 533,
    ID_BAR_SINGLE_STEP = 281,
    ID_BAR_SLIDER = 6272,
    ID_BAR_RIGHT_DOCK = 6258,
};

// Commands and controls of the bars.
enum : platform::UINT {
    ID_NAV_FIRST_FRAME = 111,
    ID_NAV_LAST_FRAME = 112,
    ID_NAV_SCROLLER = 144,
    ID_NAV_FRAME_LABEL = 177,
    ID_NAV_PLAY = 496,
    ID_NAV_TIME_LABEL = 521,
    ID_NAV_DURATION = 826,
    ID_NAV_ADD_FRAME = 860,
    ID_NAV_SCENE_LABEL = 920,
    ID_NAV_SCENE = 922,
    ID_NAV_DELETE_FRAME = 4143,
    ID_NAV_INTERVAL_LABEL = 4172,
    ID_BAR_FILLER = 772,
    ID_ZOOM_LIST = 4170,
    ID_LEVEL_LABEL = 6197,
    ID_LEVEL_BUTTON = 6199,
    ID_NAV_POS_TOP = 33015,
    ID_NAV_POS_BOTTOM = 33016,
};

// Docking sides (the setting "nNavToolBarPos" holds one of them).
enum : int { kBarTop = 10240, kBarBottom = 33280, kBarRight = 16640 };

// How wide the screen is, from the full-screen client width.
struct ScreenClass {
    bool wide = false;
    bool medium = false;
    bool large = false;
    bool enlarged() const { return medium || large; }
    static ScreenClass Of(int width);
    static ScreenClass Now();
};

// The bars' own pictures of their commands, drawn into `r` in `ink`; false
// for a command that has none.
bool DrawBarPicture(ui::CDC& dc, platform::UINT id, const platform::RECT& r, platform::COLORREF ink);
// That picture on the button face, `size` square; null when there is none.
platform::HBITMAP MakeBarPicture(platform::UINT id, int size);
// The dialogs' 16-pixel button strip: cell 0 edit, cell 28 help; greyed
// for disabled buttons.
platform::HBITMAP MakeDialogButtonStrip(bool disabled);

// A tool's status prompt (before "\n") and tip (after) from the string table.
struct ToolText {
    std::string prompt;
    std::string tip;
    static ToolText Of(platform::UINT id);
};

// A row (or, docked at the right, a column) of buttons, some of them
// placeholder slots turned into gaps under child controls. Each button shows
// its cell of the bar's image strip, or a picture of its command, or its
// tip's short name.
class CToolBar : public ui::CWnd {
public:
    ~CToolBar() override;

    platform::UINT GetBarId() const { return m_BarId; }
    int GetAlignment() const { return m_Alignment; }
    // The bar's height (docked at the top or bottom) or width (at the right) as laid out.
    int GetBarHeight() const;
    int GetBarWidth() const;
    // The child window of a command or control id (buttons and controls).
    platform::HWND GetItem(platform::UINT id) const;
    // The tool whose tip shows now, or null.
    platform::HWND GetTipTool() const { return m_Tips.GetShownTool(); }
    // The tool the pointer rests on now, tip shown or not, or null.
    platform::HWND GetPointedTool() const;
    std::string GetTipText(platform::HWND tool) const { return m_Tips.GetText(tool); }
    // The enable and check state of every button, asked of the main window.
    void UpdateButtons();
    // Messages for the tool tips (the main window's loop relays them).
    void RelayEvent(const platform::MSG* msg) { m_Tips.RelayEvent(msg); }

    // Buttons by command: a check button shows pressed while checked; a
    // hidden button gives up its place in the row.
    void SetButtonCheckBox(int index);
    void SetButtonChecked(platform::UINT id, bool checked);
    bool IsButtonChecked(platform::UINT id) const;
    void EnableButton(platform::UINT id, bool enable);
    void HideButton(platform::UINT id, bool hide);
    bool IsButtonHidden(platform::UINT id) const;
    int GetButtonCount() const { return static_cast<int>(m_Entries.size()); }
    // The image strip the buttons show, one cell of the image width per
    // button in order; the bar owns it from here.
    void SetBitmap(platform::HBITMAP strip);
    platform::HBITMAP GetBitmap() const { return m_Strip; }
    // Draws what stands on a button face: its strip cell (darkened while `hot`,
    // the pointer on it), else its picture, else its short name.
    void DrawButtonImage(ui::CDC& dc, platform::HWND button, const platform::RECT& r, platform::COLORREF ink,
                         bool hot = false) const;

    // The placeholder ids: no command is bound to them.
    static bool IsPlaceholder(platform::UINT id);

protected:
    struct Entry {
        platform::UINT id = 0;  // 0: a separator
        int gap = -1;           // a slot turned into a gap of this width; -1: a button
        platform::RECT rect;
        platform::HWND button = nullptr;
        int image = -1;  // the strip cell
        bool check = false;
        bool checked = false;
        bool hidden = false;
    };

    // The bar window, docked at the top, bottom or right.
    bool CreateBar(CMainFrame* owner, platform::UINT barId, int alignment);
    // A hidden row in its own borderless window, owned by the main window.
    bool CreateFloatingBar(CMainFrame* owner, platform::UINT barId);
    void SetButtons(const std::vector<platform::UINT>& ids);
    void SetSizes(platform::SIZE button, platform::SIZE image = {24, 24});
    // The borders around the buttons for this screen.
    static platform::RECT Borders(const ScreenClass& screen);
    const Entry* FindEntry(platform::UINT id) const;
    void AddTip(platform::HWND tool, platform::UINT id);
    void LayoutEntries();

    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    bool OnPaint(ui::CDC* dc) override;
    // A control's command the bar keeps for itself; false sends it to the main window.
    virtual bool OnBarCommand(platform::UINT id, int code) { (void)id; (void)code; return false; }

    CMainFrame* m_pOwner = nullptr;
    platform::UINT m_BarId = 0;
    int m_Alignment = kBarBottom;
    ScreenClass m_Screen;
    platform::RECT m_Borders{2, 2, 2, 2};
    platform::SIZE m_ButtonSize{23, 22};
    platform::SIZE m_ImageSize{24, 24};
    platform::HBITMAP m_Strip = nullptr;
    // The strip's cells as loaded, darkened and greyed; used once all three hold them.
    ui::CAlphaImageList m_Images;
    bool m_bImageLists = false;
    std::vector<Entry> m_Entries;
    std::vector<std::unique_ptr<ui::CWnd>> m_Children;
    ui::CToolTipCtrl m_Tips;
};

class CTopToolBar : public CToolBar {
public:
    // Makes the bar window and its controls: 1 done, 0 a control failed,
    // -1 the bar window failed.
    virtual int CreateControls(CMainFrame* owner) { (void)owner; return 1; }
    virtual int GetFramePos() { return 0; }
    virtual int GetFrameLimit() { return 0; }
    virtual int FindZoomIndex(float) { return 0; }
    virtual float GetZoomFactor(int) { return 0.0f; }
    virtual void SelectZoom(float) {}
    virtual void ShowInterfaceLevel(int) {}
    virtual void SetSymbolName(const std::string&) {}
    virtual void SetParentName(const std::string&) {}
    virtual void SetFrameLabel(const std::string&) {}
    virtual void SetTimeLabel(const std::string&) {}
    virtual void FillZoomList() {}
    virtual void SetFramePos(int, int) {}
    virtual void SetFrameRange(int, int, int) {}
    virtual void GetFrameRange(int&, int&) {}
    virtual void EnableFrameArrows(int) {}
    virtual void ShowInterval(int, int) {}

    // Colour of the bar's labels.
    virtual platform::COLORREF LabelColor() const;
    // The bar's image strip, one cell of `imageWidth` per entry that is not a
    // separator: the resource's bitmap, or else the bars' own pictures of the
    // entries' commands. Non-zero when the bar has its strip.
    int LoadImageStrip(platform::UINT bitmapId, int imageWidth);

protected:
    // Fills the bar's three image lists from its strip (the resource's, when
    // `bitmapId` names one), keyed on the strip's first stored pixel.
    void FillImageLists(platform::UINT bitmapId);
    // Turns the first still-unconverted entry of `slot` into a gap and gives its rectangle.
    platform::RECT ConvertSlot(platform::UINT slot, int width);
    // Children laid over slots.
    platform::HWND AddLabel(platform::UINT id, const platform::RECT& r, platform::HFONT font);
    platform::HWND AddFiller(const platform::RECT& r, bool shown);
    platform::HWND AddCombo(platform::UINT id, const platform::RECT& r, platform::HFONT font);
    platform::HWND AddScrollBar(platform::UINT id, const platform::RECT& r);
    // A button drawn by the bar (`cell` of the navigation strip, or -1: its picture or short name).
    platform::HWND AddButton(platform::UINT id, const platform::RECT& r, int cell);
    // A button that draws itself (`button`, not yet made), shown.
    platform::HWND AddOwnButton(std::unique_ptr<ui::CWnd> button, platform::UINT id, const platform::RECT& r);
    // A split slot: a filler three pixels high above and below, the control's rectangle between.
    platform::RECT SplitSlot(platform::UINT slot, int width);
    // A caption button (shown, face drawn) with the picture of `icon` left of it, or none for 0.
    ui::CDibTextBtn* AddTextButton(platform::UINT id, const platform::RECT& r, const std::string& caption, int icon,
                                   platform::HFONT font);
    void SetLabel(platform::UINT id, const std::string& text);
    // The zoom list's choice (4170): its index goes to the main window, which is told to apply it.
    bool OnZoomCommand(platform::UINT id, int code);
};

// The navigation bar: frame and time labels, the frame scroller between the
// first- and last-frame buttons, play, add and delete frame, the interval,
// and the scene name and button.
class CNavBar : public CTopToolBar {
public:
    int CreateControls(CMainFrame* owner) override;
    int GetFramePos() override;
    int GetFrameLimit() override;
    void SetFrameLabel(const std::string& text) override { SetLabel(ID_NAV_FRAME_LABEL, " " + text); }
    void SetTimeLabel(const std::string& text) override { SetLabel(ID_NAV_TIME_LABEL, " " + text); }
    void SetFramePos(int pos, int redraw) override;
    void SetFrameRange(int min, int max, int redraw) override;
    void GetFrameRange(int& min, int& max) override;
    void EnableFrameArrows(int arrows) override;
    void ShowInterval(int count, int inSeconds) override;
    virtual void ShowSceneName(const CZevDoc& doc);
    virtual void ShowSceneControls(int on);
    // The scroller's width for a width basis (the layout hint, else the screen).
    static int ScrollerWidth(const ScreenClass& screen, int basis);
    platform::COLORREF LabelColor() const override;

protected:
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void OnFrameScroll(unsigned request);
    platform::HWND m_Scroller = nullptr;
    platform::HWND m_Fillers[2] = {nullptr, nullptr};
};

// The compact navigation bar: one label, the main window's mode line.
class CNavBarX : public CTopToolBar {
public:
    int CreateControls(CMainFrame* owner) override;
    void SetFrameLabel(const std::string& text) override { SetLabel(ID_NAV_FRAME_LABEL, " " + text); }
    platform::COLORREF LabelColor() const override;
};

// The factors a bar's zoom list offers, ".5x" to "10x".
struct CZoomTable {
    static constexpr int kCount = 11;
    float m_Zoom[kCount] = {0.5f, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The index of a factor, -1 when the list lacks it.
    int Find(float factor) const;
    // 0 for an index outside the table.
    float Factor(int index) const;
    void Fill(platform::HWND combo) const;
    void Select(platform::HWND combo, float factor) const;
};

// What the standard lists bar and the sprite bar share: the zoom list and
// the interface-level label.
class CListsBarBase : public CTopToolBar {
public:
    int FindZoomIndex(float factor) override { return m_ZoomTable.Find(factor); }
    float GetZoomFactor(int index) override { return m_ZoomTable.Factor(index); }
    void SelectZoom(float factor) override { m_ZoomTable.Select(GetItem(ID_ZOOM_LIST), factor); }
    void ShowInterfaceLevel(int level) override;
    void FillZoomList() override { m_ZoomTable.Fill(GetItem(ID_ZOOM_LIST)); }
    platform::COLORREF LabelColor() const override { return 0xFFFFFF; }
    // The level label's text for a level (a blank, then the level's name).
    static std::string LevelText(int level, bool atCreation);

protected:
    bool OnBarCommand(platform::UINT id, int code) override { return OnZoomCommand(id, code); }
    // The level label over slot 671, in `font`.
    bool AddLevelLabel(int level, platform::HFONT font);
    CZoomTable m_ZoomTable;
};

// The standard lists bar: file and view buttons, the zoom list, undo and
// redo, help, the level label and the level button.
class CListsBarA : public CListsBarBase {
public:
    int CreateControls(CMainFrame* owner) override;
    // The bar's entries for a level and screen width.
    static std::vector<platform::UINT> EntriesFor(int level, int screenWidth, bool largeIcons);
};

// The pages bar of the jQuery Mobile level: a tab per page of the document
// and the play, add-page and delete-page buttons. A click on a tab goes to
// the first page of that name.
class CPagesBar : public CTopToolBar {
public:
    int CreateControls(CMainFrame* owner) override;
    // One tab per page, in the document's order, the current page chosen.
    void FillTabs();
    platform::HWND GetTabStrip() const { return m_Tabs; }
    static int TabStripWidth(const ScreenClass& screen, int basis);

protected:
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void OnTabSelected();
    platform::HWND m_Tabs = nullptr;
};

// The slide-show level's bar: file buttons, export, preview, the four
// section buttons of the slide-show editor, help and the level label.
class CJssorBar : public CTopToolBar {
public:
    int CreateControls(CMainFrame* owner) override;
    platform::COLORREF LabelColor() const override { return 0xFFFFFF; }
    // The section commands (Slides, Navigation, Overlays, Settings).
    static constexpr platform::UINT kSections[] = {6271, 6270, 6269, 6273};
    // A section's button pushed in while its window is open.
    void ShowSectionPressed(platform::UINT command, bool pressed);
};

// The bar of a movie clip's own timeline: the clip's name, the way back to
// the enclosing timeline, the zoom list and the common editing buttons.
class CSpriteBar : public CListsBarBase {
public:
    int CreateControls(CMainFrame* owner) override;
    void SetSymbolName(const std::string& name) override;
    void SetParentName(const std::string& text) override;
    const std::string& GetSymbolName() const { return m_SymbolName; }
    const std::string& GetParentName() const { return m_ParentName; }
    platform::COLORREF LabelColor() const override;

private:
    std::string m_SymbolName;
    std::string m_ParentName;
};

// The zoom list of the symbol and bones bars: their own table, nothing
// chosen when filled.
class CContextZoomBar : public CTopToolBar {
public:
    int FindZoomIndex(float factor) override { return m_ZoomTable.Find(factor); }
    float GetZoomFactor(int index) override { return m_ZoomTable.Factor(index); }
    void SelectZoom(float factor) override { m_ZoomTable.Select(GetItem(ID_ZOOM_LIST), factor); }
    void FillZoomList() override { m_ZoomTable.Fill(GetItem(ID_ZOOM_LIST)); }

protected:
    bool OnBarCommand(platform::UINT id, int code) override { return OnZoomCommand(id, code); }
    // The zoom combo over slot 4174 (44 wide, 65 on a wide screen), filled.
    bool AddZoomCombo();
    CZoomTable m_ZoomTable;
};

// The bar of a button's Up, Over and Down states.
class CSymbolBar : public CContextZoomBar {
public:
    int CreateControls(CMainFrame* owner) override;
    void SetSymbolName(const std::string& name) override;
    void SetParentName(const std::string& text) override;
    const std::string& GetSymbolName() const { return m_SymbolName; }
    const std::string& GetParentName() const { return m_ParentName; }
    // The zoom combo's choice: the main window applies the factor.
    void OnZoomSelChange();
    // Shows exactly the state button of `state` (0 Up, 1 Over, 2 Down) pressed.
    void ShowState(int state);
    platform::COLORREF LabelColor() const override;

private:
    std::string m_SymbolName;
    std::string m_ParentName;
};

// The bar of a shape's bones: the shape's name, back to the shape body,
// the Draw and Orient tools and the zoom list.
class CBonesBar : public CContextZoomBar {
public:
    int CreateControls(CMainFrame* owner) override;
    virtual void SetShapeName(const std::string& name);
    void SetParentName(const std::string& text) override;
    const std::string& GetShapeName() const { return m_ShapeName; }
    platform::COLORREF LabelColor() const override;

private:
    std::string m_ShapeName;
};

// The internal player's bar: frame and tween names, the progress through
// the movie, stop, the step buttons, convert to key and frame capture.
class CSingleStepBar : public CTopToolBar {
public:
    int CreateControls(CMainFrame* owner) override;
    void SetFrameLabel(const std::string& text) override { SetLabel(kFrameName, " " + text); }
    void SetTweenLabel(const std::string& text);
    void SetProgressPos(int pos);
    void SetProgressRange(int lower, int upper);
    void HideStepButtons();
    void ShowStepButtons();
    platform::COLORREF LabelColor() const override;

    static constexpr platform::UINT kFrameName = 184;
    static constexpr platform::UINT kTweenName = 285;
    static constexpr platform::UINT kProgress = 219;
    static constexpr platform::UINT kStepButtons[] = {32874, 32873, 116, 32872};
};

// The wizard level's lists bar: the wizard chooser, the picture of the
// three wizard steps (a click on a step posts its command), the level label
// and the level button.
class CListsBarW : public CTopToolBar {
public:
    ~CListsBarW() override;
    int CreateControls(CMainFrame* owner) override;
    void ShowInterfaceLevel(int level) override;
    platform::COLORREF LabelColor() const override { return 0xFFFFFF; }
    virtual void FillWizardList();
    void OnWizardSelChange();
    // Shows cell `step` (0 none, 1 to 3) of the step picture.
    void ShowStep(int step);
    // The command of the step zone under x (from the picture's left edge), or 0.
    static platform::UINT StepAt(int x);

    static constexpr platform::UINT kWizardList = 788;
    static constexpr platform::UINT kStepPicture = 789;

protected:
    bool OnBarCommand(platform::UINT id, int code) override;
    void OnLButtonDown(platform::UINT flags, platform::POINT point) override;

private:
    platform::RECT m_StepRect;
    ui::CStaticImageButton* m_pSteps = nullptr;
    platform::HBITMAP m_StepBitmap = nullptr;
};

// The narrow bar at the right edge whose buttons, like vertical tabs, show
// and hide the side windows; it draws its own captions top to bottom.
class CRightDockTBar : public CToolBar {
public:
    virtual int CreateControls(CMainFrame* owner);
    void BuildTabBitmap(int imageWidth);
    // The captions for a level.
    static std::vector<std::string> Captions(int level);
    static constexpr platform::UINT kFirstCommand = 6261;

private:
    int m_TextMargin = 10;
};
