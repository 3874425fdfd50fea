// The floating "Tools" palette: a grid of the common tool-palette buttons,
// one per tool family. A short click runs the button's current command; a
// press held for a quarter of a second (or a press on the drawer mark in
// the lower right corner)
// opens the button's drawer, a pop-up of the related commands, and the
// command picked there becomes the button's own. The palette is the
// buttons' host: their commands come to it and go on to the main window,
// and it opens their drawers.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ui/Wnd.h"
#include "ui/controls/ButtonST.h"
#include "ui/controls/ToolPaletteHost.h"

namespace tools {

class CToolRegistry;

// The main-window commands of the palette's buttons that are not tools.
enum : int {
    kCmdImportImage = 32979,
    kCmdLibraries = 33117,
    kCmdMovieClip = 33082,
    kCmdButton = 33221,
    kCmdPaintBucket = 113,
    kCmdTransform = 4147,
    kCmdEffects = 731,
    kCmdCss3Effects = 33306,
    kCmdJQueryWidget = 33320,
    kCmdLibrariesMenu = 727,  // the basic palette's pop-up menus
    kCmdEffectsMenu = 728,
    // Further entries of the command buttons' drawers.
    kCmdImportGif = 6176,
    kCmdImportSwf = 635,
    kCmdImportFlv = 33195,
    kCmdImportVector = 32978,
    kCmdImport3D = 6177,
    kCmdConvertToMovieClip = 33081,
    kCmdConvertToButton = 33222,
    kCmdClipArt = 33066,
    kCmdAnimatedClipArt = 33110,
    kCmdButtonsLibrary = 33085,
    kCmdTextEffects = 32951,
    kCmdRotate = 4148,
    kCmdFlipHorizontally = 32811,
    kCmdFlipVertically = 32812,
    kCmdSquish = 32840,
    kCmdSlant = 146,
    kCmdPerspective = 32878,
    kCmdFadeSize = 637,
    kCmdSpinRotate = 730,
    kCmd3D = 33223,
    kCmdFlash8Filters = 33227,
    kCmdFlash10Filters = 33261,
    kCmdBlendMode = 993,
    kCmdDropShadow = 32981,
    kCmdCss3TextEffects = 33333,
    kCmdJQueryNavbar = 33328,
    kCmdJQueryListView = 33321,
    kCmdJQueryControlGroup = 33325,
};

struct PaletteButton {
    PaletteButton(std::string name, int command, std::vector<int> drawer, std::string tip,
                  std::vector<int> pressedFor = {}, bool needsFree = true)
        : name(std::move(name)), command(command), drawer(std::move(drawer)), tip(std::move(tip)),
          pressedFor(std::move(pressedFor)), needsFree(needsFree)
    {
    }
    std::string name;              // "primitive", "freehand", ...
    int command = 0;               // the command a click runs now
    std::vector<int> drawer;       // the drawer's commands; empty: none
    std::string tip;               // the tool tip
    std::vector<int> pressedFor;   // the current tools that show it pressed
    bool needsFree = true;         // also off while the bones tools own the stage
    std::vector<int> popupOrder;   // the pop-up's order where it differs from the drawer bar's
};

// The palette's form from the icon settings ("nIconSize", "nIconColumns"):
// small icons always take two columns, large icons one or two.
struct PaletteForm {
    int cellWidth = 18;  // a picture's width in the strip
    int columns = 2;
    static PaletteForm FromSettings(int iconSize, int iconColumns)
    {
        if (iconSize != 1)
            return {18, 2};
        return {26, iconColumns != 0 ? 2 : 1};
    }
};

// The palette's dialog template: its size and its buttons' size in dialog
// units. The stacked palettes are laid out in the template's font at the
// palette's resolution (the icon size and spacing settings), as their
// option pages are, so the pages fill the options area exactly; the basic
// palette keeps the screen's resolution.
struct PaletteTemplate {
    int id = 4319;
    // The template's size; the palette's height follows its own buttons.
    int cx = 35, cy = 183;
    int buttonCx = 16, buttonCy = 14;
    bool hasOptions = true;
    int pointSize = 8;
    const char* face = "MS Shell Dlg";
    bool rescaled = true;
    // The options area's size (dialog units).
    static constexpr int kOptionsCx = 35, kOptionsCy = 47;
    static PaletteTemplate For(int level, PaletteForm form);
};

// A palette template in pixels.
struct PaletteGeometry {
    platform::SIZE client{};          // the client area
    platform::SIZE button{};          // one button
    platform::POINT firstButton{};    // the top left button's corner
    platform::RECT options{};         // empty without an options area
    int columns = 2;
    platform::RECT ButtonRect(int index) const;
    // The layout of `buttons` buttons in a template at a resolution.
    static PaletteGeometry Of(const PaletteTemplate& t, int columns, int buttons, double dpi);
};

class CToolPalette : public ui::CWnd, public ui::CToolPaletteHost {
public:
    // The drawers' mini tool bars keep one picture size.
    static constexpr int kPicture = 20;

    // The user-interface levels that have their own button sets.
    static constexpr int kLevelAdvanced = 33096, kLevelBones = 773, kLevelHtml5 = 6196, kLevelJQuery = 6213,
                         kLevelBasic = 33095, kLevelWizards = 779, kLevelSlideShow = 6268;
    // The slide-show level has no palette.
    static bool LevelHasPalette(int level) { return level != kLevelSlideShow; }

    explicit CToolPalette(CToolRegistry& registry, int level = kLevelAdvanced, PaletteForm form = {});
    int Level() const { return m_nLevel; }
    // The basic and jQuery palettes, and every one-column form, have no
    // options area (their templates hold none).
    bool HasOptionPages() const
    {
        return m_Template.hasOptions;
    }
    int PaletteCellWidth() const { return m_nPaletteCellWidth; }
    int Columns() const { return m_nColumns; }
    const PaletteTemplate& Template() const { return m_Template; }
    // The pixel layout, fixed when the window is made.
    const PaletteGeometry& Geometry() const { return m_Geometry; }
    ~CToolPalette() override;
    // A tool window titled "Tools", its caption at the screen point, owned
    // by the main window (commands go there).
    bool Create(ui::CWnd* owner, platform::POINT topLeft);
    // Told the window's new top-left each time the user moves the palette.
    void SetMoveHook(std::function<void(platform::POINT)> hook) { m_MoveHook = std::move(hook); }
    const std::vector<PaletteButton>& Buttons() const { return m_Buttons; }
    ui::CToolbarBtn* ButtonControl(int index) const;
    // The button under a client point, or -1.
    int ButtonAt(platform::POINT client) const;
    platform::RECT ButtonRect(int index) const;
    // The drawer's pick: the command runs and becomes the button's own.
    void ChooseFromDrawer(int index, int command);
    // The tool changed elsewhere: the latched button follows.
    void Refresh();
    // Idle time: the buttons are enabled and pressed as the main window's
    // state says (none while the movie plays).
    void UpdateControls();
    bool IsButtonEnabled(int index) const;
    bool IsButtonPressed(int index) const;
    // An import runs (it is the current tool): the import button takes it
    // when its drawer holds it and shows pressed, every other one released
    // (the make-button button keeps its state).
    void ShowImportToolActive();
    // An effect command runs: the effects button shows its picture pressed
    // and from now on repeats it; the options area shows the blank page.
    void ShowEffectCommand(int command);
    // A library command runs: the libraries button shows its picture and
    // from now on repeats it (the basic palette's button keeps its menu).
    void ShowLibraryCommand(int command);
    // The button whose drawer holds the command shows it as its own.
    void ShowDrawerCommand(int command);
    // The scope changed elsewhere: the selection options page shows it
    // (a scope command, 554, 557, 558 or 559).
    void SetSelectionMode(int command);
    // Opens the drawer of the button at the index as a pop-up beside it.
    void OpenDrawer(int index);
    // The screen rectangle of the button that runs `command`; false when
    // the palette has none.
    bool CommandButtonRect(int command, platform::RECT& screen) const;
    // The option page under the buttons for the current tool's family
    // (line or shape tools), null for other tools.
    ui::CDialog* OptionPage() const { return m_pOptions; }
    static constexpr int kSelectionOptionsPage = 4333, kBlankOptionsPage = 4330;

    // The name of a command as the drawers list it.
    static std::string CommandText(int command);

    // ---- ui::CToolPaletteHost
    platform::HWND MainWindow() const override { return m_hWnd; }
    int SelectionScope() const override;
    void OpenPrimitiveDrawer() override { OpenDrawerOf("primitive"); }
    void OpenFreehandDrawer() override { OpenDrawerOf("freehand"); }
    void OpenAddTextDrawer() override { OpenDrawerOf("addtext"); }
    void OpenNSidedDrawer() override { OpenDrawerOf("nsided"); }
    void OpenComponentDrawer() override { OpenDrawerOf("component"); }
    void OpenImportsDrawer() override { OpenDrawerOf("import"); }
    void OpenMakeSpriteDrawer() override { OpenDrawerOf("makesprite"); }
    void OpenMakeButtonDrawer() override { OpenDrawerOf("makebutton"); }
    void OpenLibrariesDrawer() override { OpenDrawerOf("libraries"); }
    void OpenJQueryWidgetDrawer() override { OpenDrawerOf("widget"); }
    void OpenTransformDrawer() override { OpenDrawerOf("transform"); }
    void OpenEffectDrawer() override { OpenDrawerOf("effect"); }
    void OpenSelectPointDrawer() override { OpenDrawerOf("selectpoint"); }

protected:
    bool OnPaint(ui::CDC* dc) override;
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;

public:
    // Mouse moves over the buttons show their tips.
    void RelayTipEvent(const platform::MSG* msg);
    const ui::CToolTipCtrl& Tips() const { return m_Tips; }

private:
    // The first button with the command in its drawer (of that name, when
    // given) shows it as its own.
    void ShowInDrawer(int command, const char* name);
    void AddButton(std::unique_ptr<ui::CToolbarBtn> control, PaletteButton button);

private:
    void RunCommand(int command);
    void OpenDrawerOf(const std::string& name);
    // The drawer as the main window's mini tool bar; false: use the pop-up.
    bool OpenDrawerBar(int index);
    // The picture cell of a command in the strip.
    int CellOf(int command) const;
    void MakePictures();
    void ArrangeButtons();

    CToolRegistry& m_Registry;
    int m_nLevel;
    int m_nPaletteCellWidth;
    int m_nColumns;
    PaletteTemplate m_Template;
    PaletteGeometry m_Geometry;
    ui::CToolTipCtrl m_Tips;
    ui::CWnd* m_pOwner = nullptr;
    std::vector<PaletteButton> m_Buttons;
    std::vector<std::unique_ptr<ui::CToolbarBtn>> m_Controls;
    platform::HBITMAP m_Strip = nullptr;
    platform::HBITMAP m_DrawerPictures = nullptr;
    ui::CToolPaletteHost* m_pPreviousHost = nullptr;
    bool m_bHostInstalled = false;
    std::function<void(platform::POINT)> m_MoveHook;
    bool m_bCreated = false;
    // The page deletes itself when its window goes.
    ui::CDialog* m_pOptions = nullptr;
    int m_nOptionsTemplate = 0;
    void ShowOptionPage();
    void ShowOptionPage(int page);
    // The option page for the current tool: line, shape or selection
    // options, blank, or none.
    int OptionPageFor() const;
};

// The cell of button `index` in a palette grid of `columns` square cells.
platform::RECT PaletteCell(int index, int columns, int cell);
// A palette button's control id by the level and the button's name; 0 for
// a name the level's palette does not hold.
int PaletteControlId(int level, const std::string& name);
// After a drawer's pop-up took the release, its button lets go of the mouse.
void ReleaseDrawerButton(ui::CToolbarBtn* button);

// Draws the picture of a tool's command into the cell.
void DrawToolPicture(ui::CDC& dc, const platform::RECT& cell, int command);

// The palette of each interface style, a class of its own per style (and
// for the large one-column form of the advanced, bones and HTML5 styles).
class CToolsADlg : public CToolPalette {
public:
    using CToolPalette::CToolPalette;
};
class CTools1XADlg : public CToolPalette {
public:
    using CToolPalette::CToolPalette;
};
class CToolsCDlg : public CToolPalette {
public:
    using CToolPalette::CToolPalette;
};
class CTools1XCDlg : public CToolPalette {
public:
    using CToolPalette::CToolPalette;
};
class CToolsMDlg : public CToolPalette {
public:
    using CToolPalette::CToolPalette;
};
class CTools1XMDlg : public CToolPalette {
public:
    using CToolPalette::CToolPalette;
};
class CToolsJDlg : public CToolPalette {
public:
    using CToolPalette::CToolPalette;
};
class CToolsZDlg : public CToolPalette {
public:
    using CToolPalette::CToolPalette;
};
// The palette of `level` in `form`; null for the slide-show level, which has none.
std::unique_ptr<CToolPalette> MakeToolPalette(CToolRegistry& registry, int level, PaletteForm form);

}  // namespace tools
