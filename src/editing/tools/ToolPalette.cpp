/*
 * Builds and runs the floating window of drawing-tool buttons. The constructor pairs button
 * controls with records that hold a command, a drawer and a tip; Create then sizes the window from
 * a template, renders the pictures into one strip and makes the child windows. A press arrives as
 * WM_COMMAND and goes to the owner through RunCommand, after which Refresh reads the registry's
 * current tool again to set the pressed buttons and the options page. Drawer picks come back as
 * posted messages, so they run once the press is over. The two button vectors share one index, and
 * the current tool is kept by the registry, not here.
 */
#include "editing/tools/ToolPalette.h"

#include <algorithm>
#include <span>

#include "editing/dialogs/DrawOptionDlgs.h"
#include "editing/dialogs/SelectionOptions.h"
#include "editing/tools/BonesCommands.h"
#include "editing/tools/ComponentTools.h"
#include "editing/tools/CurveTools.h"
#include "editing/tools/PointSelectTools.h"
#include "editing/tools/ToolRegistry.h"
#include "platform/fonts/Fonts.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Window.h"
#include "render/surface/DibSurface.h"
#include "ui/Bitmaps.h"
#include "ui/Dc.h"
#include "ui/Menu.h"
#include "ui/UiHost.h"
#include "ui/dialogs/DialogFontScaler.h"

using namespace platform;

namespace tools {

namespace {

constexpr COLORREF kFace = 0xE0E0E0;
constexpr COLORREF kInk = 0x202020;
// COLORREF stores blue in the high byte and red in the low one, so this is red FF, green FF, blue
// CF, a pale yellow.
constexpr COLORREF kShapeFill = 0xCFFFFF;

// One row ties a command id to its text, and the row's position in kNames is also the number of
// its picture in the strip.
struct CommandName {
    int id;
    const char* text;
};

// MakePictures draws one cell per row and CellOf looks up the row number, so rows may be added or
// moved freely as long as both keep walking this same table. The first row has a second role: its
// picture is what CellOf falls back to for an unknown id. Lookups go by id, so two rows may share
// a text, as the "Add Point" rows do.
constexpr CommandName kNames[] = {
    {kToolSelectObjects, "Select/Move Objects"},
    {kToolSelectPoints, "Select/Move Points"},
    {kCmdPointToolOfScope, "Select/move shape point"},
    {kCmdJointToolOfScope, "Select/move bones point"},
    {kToolCircleCurves, "Circle with Curves"},
    {kToolEllipse, "Ellipse"},
    {kToolSquare, "Square"},
    {kToolRectangle, "Rectangle"},
    {kToolRoundedRectangle, "Rounded Rectangle"},
    {kToolStar, "Star"},
    {kToolPolygon, "Polygon"},
    {kToolCircleLines, "Circle with Line Segments"},
    {kToolPointByPoint, "Point by Point"},
    {kToolPointByPointOpen, "Point by Point, Open Border"},
    {kToolLine, "Line"},
    {kToolFreehandFilled, "Freehand Shape"},
    {kToolFreehandLine, "Freehand Line"},
    {kToolText, "Add Static Text..."},
    {kToolMovePoint, "Move Point"},
    {kToolAddPoint, "Add Point"},
    {kToolDeletePoint, "Delete Point"},
    {kToolTextField, "Add Dynamic Text"},
    {kToolAddPointAllFrames, "Add Point"},
    {kToolAddCurve, "Add Curve"},
    {kToolMediaPlayer, "Media Player"},
    {kToolSlideShow, "Slide Show/Rotating Images"},
    {kToolScrollPane, "Content Pane"},
    {kToolListBox, "List Box"},
    {kToolMenu, "Menu"},
    {kToolTree, "Tree"},
    {kToolComboBox, "Combo Box"},
    {kToolPushButton, "Push Button"},
    {kToolCheckBox, "Check Box"},
    {kToolSlider, "Slider/Scrollbar"},
    {kToolColorPicker, "Color Picker"},
    {kToolDateChooser, "Date Chooser"},
    {kToolKnob, "Knob"},
    {kToolRichTextEditor, "Rich Text Editor"},
    {kToolSpectrumAnalyzer, "Spectrum Analyzer"},
    {kToolHtmlDiv, "Div Element with Custom Html"},
    // The palette's command buttons.
    {kCmdImportImage, "Import Image..."},
    {kCmdLibraries, "Web Interfaces..."},
    {kCmdMovieClip, "Add Movie Clip"},
    {kCmdButton, "Add Button"},
    {kCmdPaintBucket, "Color/Image Fill..."},
    {kCmdTransform, "Scale/Resize"},
    {kCmdEffects, "Motion Script..."},
    {kCmdCss3Effects, "CSS3 Animation..."},
    {kCmdJQueryWidget, "Toolbar"},
    {kCmdLibrariesMenu, "Libraries"},
    {kCmdEffectsMenu, "Effects"},
    // The entries of the command buttons' drawers.
    {kCmdImportGif, "Import Animated GIF..."},
    {kCmdImportSwf, "Import SWF..."},
    {kCmdImportFlv, "Import FLV..."},
    {kCmdImportVector, "Import Vector Graphic (Clip Art)..."},
    {kCmdImport3D, "Import 3D Model..."},
    {kCmdConvertToMovieClip, "Convert to Movie Clip"},
    {kCmdConvertToButton, "Convert to Button"},
    {kCmdClipArt, "Clip Art..."},
    {kCmdAnimatedClipArt, "Animated Clip Art..."},
    {kCmdButtonsLibrary, "Buttons..."},
    {kCmdTextEffects, "Text Effects Templates..."},
    {kCmdRotate, "Rotate"},
    {kCmdFlipHorizontally, "Flip Horizontally"},
    {kCmdFlipVertically, "Flip Vertically"},
    {kCmdSquish, "Squish"},
    {kCmdSlant, "Slant"},
    {kCmdPerspective, "Perspective"},
    {kCmdFadeSize, "Fade/Size..."},
    {kCmdSpinRotate, "Spin/Rotate..."},
    {kCmd3D, "3D..."},
    {kCmdFlash8Filters, "Flash 8 Filters..."},
    {kCmdFlash10Filters, "Flash 10 Filters..."},
    {kCmdBlendMode, "Blend Mode..."},
    {kCmdDropShadow, "Drop Shadow..."},
    {kCmdCss3TextEffects, "CSS3 Animation (Text Character)..."},
    {kCmdJQueryNavbar, "Navbar"},
    {kCmdJQueryListView, "ListView"},
    {kCmdJQueryControlGroup, "ControlGroup"},
    {kToolJQueryButton, "Button"},
    {kToolJQueryCheckBox, "CheckBox"},
    {kToolJQueryRadioBox, "RadioBox"},
    {kToolJQueryTextInput, "TextInput"},
};

// The short label drawn for a command button of the palette; null for tools.
const char* CommandLabel(int command)
{
    // A label here makes DrawToolPicture draw text and skip its shapes. A command left out, such
    // as kCmdRotate, goes on to the shapes and ends up with the default box.
    switch (command) {
    case kCmdImportImage: return "Im";
    case kCmdImportGif: return "Gi";
    case kCmdImportSwf: return "Sw";
    case kCmdImportFlv: return "Fl";
    case kCmdImportVector: return "Vg";
    case kCmdImport3D: return "3d";
    case kCmdLibraries:
    case kCmdLibrariesMenu: return "Li";
    case kCmdMovieClip: return "Mc";
    case kCmdButton: return "Bu";
    case kCmdPaintBucket: return "Pb";
    case kCmdTransform: return "Tr";
    case kCmdEffects:
    case kCmdEffectsMenu: return "Fx";
    // The effects button shows the last effect command by these.
    case kCmdCss3Effects: return "Cs";
    case kCmdCss3TextEffects: return "Ct";
    case kCmdFadeSize: return "Fs";
    case kCmdSpinRotate: return "Sr";
    case kCmd3D: return "3D";
    case kCmdFlash8Filters: return "F8";
    case kCmdFlash10Filters: return "F10";
    case kCmdBlendMode: return "Bm";
    case kCmdDropShadow: return "Ds";
    case kCmdJQueryWidget: return "jQ";
    default: return nullptr;
    }
}

}  // namespace

// Linear search that returns the text of the first row with this id. OpenDrawer uses it for the
// entries of its pop-up menu.
std::string CToolPalette::CommandText(int command)
{
    for (const CommandName& n : kNames)
        if (n.id == command)
            return n.text;
    // An id without a row comes back as its decimal digits, so a menu entry made from it still
    // shows something.
    return std::to_string(command);
}

namespace {

// Posted with the button index in wParam once a drawer has been opened; the handler makes that
// button let go of the mouse.
constexpr UINT kDrawerClosed = WM_APP + 46;
// A pick on the drawer's mini tool bar: (button index, command).
constexpr UINT kDrawerChosen = WM_APP + 48;

// The mini tool bar of a button's drawer: its id, image strip and mask flag.
struct DrawerBar {
    // Compared with PaletteButton::name, so renaming a button in the constructor without changing
    // it here sends its drawer to the plain pop-up menu.
    const char* button;
    int id;
    int bitmap;
    bool maskFromCorner;
};
// OpenDrawerBar searches this by name. A button with a drawer but no row here is still usable,
// because OpenDrawer then builds a menu from the same drawer list.
constexpr DrawerBar kDrawerBars[] = {
    {"primitive", 143, 119, false}, {"nsided", 157, 183, false},     {"freehand", 642, 477, false},
    {"addtext", 661, 4291, false},  {"component", 798, 4533, true},   {"import", 649, 487, true},
    {"makesprite", 706, 4345, false}, {"makebutton", 961, 4639, false}, {"libraries", 707, 4342, false},
    {"widget", 6223, 4839, true},   {"transform", 138, 165, false},   {"effect", 987, 4648, false},
    {"selectpoint", 672, 4313, false},
};

// A button that runs a main-window command on its press.
class CCommandBtn : public ui::CNoDrawerToolbarBtn {
public:
    explicit CCommandBtn(std::string name) : ui::CNoDrawerToolbarBtn(std::move(name)) {}
};

}  // namespace

// Both vectors grow together, so index i means the same button in each. Window messages,
// ButtonRect and the state updates rely on that pairing, and nothing may be added to one vector
// alone.
void CToolPalette::AddButton(std::unique_ptr<ui::CToolbarBtn> control, PaletteButton button)
{
    m_Controls.push_back(std::move(control));
    m_Buttons.push_back(std::move(button));
}

// Chooses the dialog template for a level and a form. The cx, cy and button sizes are dialog
// units, not pixels; PaletteGeometry::Of converts them once the font is known.
PaletteTemplate PaletteTemplate::For(int level, PaletteForm form)
{
    PaletteTemplate t;
    // These two levels ignore the form altogether and use fixed sizes, just as the constructor
    // fixes their cell width and column count.
    if (level == CToolPalette::kLevelBasic || level == CToolPalette::kLevelWizards) {
        t.id = 4360;
        t.cx = 22;
        t.cy = 172;
        t.buttonCx = 18;
        t.buttonCy = 17;
        t.hasOptions = false;
        t.pointSize = 9;
        t.face = "Segoe UI";
        // Makes PaletteGeometry::Of compute the font height from the screen's resolution and not
        // from the palette's own dpi value.
        t.rescaled = false;
        return t;
    }
    // Cells above 18 pixels count as large. A single column with small cells gets no template of
    // its own: it takes the small one, and the geometry centres the buttons in its width.
    const bool large = form.cellWidth > 18;
    const bool oneColumn = form.columns == 1;
    // 36 units are two columns of 18, so a large two-column template is exactly filled by its
    // buttons before rounding to pixels.
    if (large) {
        t.buttonCx = 18;
        t.cx = oneColumn ? 18 : 36;
    }
    struct Ids {
        int small, large, oneColumn, smallCy, largeCy, oneColumnCy;
    };
    // Advanced and bones; HTML5; jQuery Mobile.
    const Ids ids = level == CToolPalette::kLevelHtml5    ? Ids{4775, 4861, 4877, 169, 169, 224}
                    : level == CToolPalette::kLevelJQuery ? Ids{4824, 4860, 4878, 120, 121, 224}
                                                          : Ids{4319, 4851, 4876, 183, 183, 252};
    // Traced for the advanced level: a 20-pixel cell with one column gives 4876 and a height of
    // 252, the same cell with two columns gives 4851 and 183, and an 18-pixel cell gives 4319
    // whatever the column count.
    t.id = oneColumn && large ? ids.oneColumn : large ? ids.large : ids.small;
    t.cy = oneColumn && large ? ids.oneColumnCy : large ? ids.largeCy : ids.smallCy;
    // The one-column templates keep a placeholder too small for a page.
    t.hasOptions = level != CToolPalette::kLevelJQuery && !(oneColumn && large);
    return t;
}

// Fills row by row. With two columns, 27 by 28 pixel buttons and the first at (0, 0), index 5 is
// column 1, row 2, so the result is 27, 56, 54, 84. The index is not checked, and columns must not
// be zero, which Of guarantees.
RECT PaletteGeometry::ButtonRect(int index) const
{
    const int col = index % columns, row = index / columns;
    const int left = firstButton.x + col * button.cx, top = firstButton.y + row * button.cy;
    return RECT{left, top, left + button.cx, top + button.cy};
}

// Turns the template's dialog units into pixels and lays out buttons and options area from top to
// bottom. Create relies on the result for the window size, and ButtonRect for hit testing and
// drawer positions.
PaletteGeometry PaletteGeometry::Of(const PaletteTemplate& t, int columns, int buttons, double dpi)
{
    PaletteGeometry g;
    // Columns is used as a divisor here and in ButtonRect, so a zero or negative count from the
    // form is raised to one.
    g.columns = std::max(1, columns);
    // The negative height asks for a character height without the internal leading. For 9 points
    // at 96 dpi, 9 * 96 / 72 is 12, so the height passed is -12.
    const int height = t.rescaled ? ScaledFontHeight(t.pointSize, dpi)
                                  : -platform::MulDiv(t.pointSize, platform::GetScreenDpi(), 72);
    // Stands in when the font cannot be created or measures as zero; without it the whole palette
    // could collapse to an empty size.
    SIZE base{6, 13};
    if (HFONT font = platform::CreateFont(height, FW_NORMAL, false, false, t.face)) {
        const SIZE measured = platform::GetDialogBaseUnits(font);
        if (measured.cx > 0 && measured.cy > 0)
            base = measured;
        // The font is needed just for the measurement. Only its base units are kept, so it is
        // released before any layout is done.
        platform::DeleteFont(font);
    }
    // Horizontal dialog units are quarters of the base width and vertical ones eighths of the base
    // height. With the fallback base of 6 by 13, a width of 18 units becomes 18 * 6 / 4 = 27
    // pixels.
    auto size = [base](int cx, int cy) {
        const RECT r = platform::MapDialogRect(base, 0, 0, cx, cy);
        return SIZE{r.right - r.left, r.bottom - r.top};
    };
    g.button = size(t.buttonCx, t.buttonCy);
    // Rounds up so that a partly filled last row still gets its height: 5 buttons in 2 columns
    // give (5 + 1) / 2 = 3 rows.
    const int rows = (buttons + g.columns - 1) / g.columns;
    // The buttons stand centred across the template's width, from its top;
    // the options area follows below a separator, as wide as the template.
    const SIZE frame = size(t.cx, 0);
    // Each button is rounded to whole pixels by itself, so the columns together can come out wider
    // than the template's rounded width. Taking the larger value keeps the centring offset below
    // from turning negative.
    const int width = std::max<int>(frame.cx, g.columns * g.button.cx);
    g.firstButton = POINT{(width - g.columns * g.button.cx) / 2, 0};
    int bottom = rows * g.button.cy;
    // Without an options area the client ends right under the last button row, and g.options keeps
    // its initial value. HasOptionPages has to agree with this before a page is placed there.
    if (t.hasOptions) {
        const SIZE gap = size(0, 3), area = size(PaletteTemplate::kOptionsCx, PaletteTemplate::kOptionsCy);
        const int left = (width - area.cx) / 2;
        g.options = RECT{left, bottom + gap.cy, left + area.cx, bottom + gap.cy + area.cy};
        // Two more units leave a margin below the options area, so the window does not end flush
        // with the page.
        bottom = g.options.bottom + size(0, 2).cy;
    }
    g.client = SIZE{width, bottom};
    return g;
}

// Sets up data and control objects only; no window exists until Create. The template is chosen
// from the form as passed in, before the basic levels overwrite the cell width and the column
// count.
CToolPalette::CToolPalette(CToolRegistry& registry, int level, PaletteForm form)
    : m_Registry(registry), m_nLevel(level), m_nPaletteCellWidth(form.cellWidth), m_nColumns(form.columns),
      m_Template(PaletteTemplate::For(level, form))
{
    using std::make_unique;
    const std::vector<int> primitives{kToolCircleCurves, kToolEllipse, kToolSquare, kToolRectangle,
                                      kToolRoundedRectangle, kToolStar, kToolPolygon};
    if (level == kLevelBasic || level == kLevelWizards) {
        // The basic palette: nine buttons without drawers, stacked, with
        // its own 20-pixel pictures whatever the icon settings.
        m_nPaletteCellWidth = 20;
        m_nColumns = 1;
        // The braces fill a PaletteButton in the order name, command, drawer, tip. An empty drawer
        // means the button runs its command and OpenDrawer does nothing for it.
        AddButton(make_unique<ui::CSelectShapeBtn>(), {"select", kToolSelectObjects, {}, "Select\\Move Objects"});
        AddButton(make_unique<CCommandBtn>("libraries"),
                  {"libraries", kCmdLibrariesMenu, {}, "Libraries: Text effects templates, Clip art, Buttons"});
        AddButton(make_unique<CCommandBtn>("addtext"), {"addtext", kToolText, {}, "Add Text"});
        AddButton(make_unique<CCommandBtn>("image"), {"image", kCmdImportImage, {}, "Add an Image"});
        AddButton(make_unique<CCommandBtn>("oval"), {"oval", kToolEllipse, {}, "Draw an Ellipse"});
        AddButton(make_unique<CCommandBtn>("rect"), {"rect", kToolRectangle, {}, "Draw a Rectangle"});
        AddButton(make_unique<CCommandBtn>("effects"),
                  {"effects", kCmdEffectsMenu, {}, "Effects: Motion scripts, Spin/Rotate, Fade/Size, Drop shadow"});
        AddButton(make_unique<CCommandBtn>("transform"), {"transform", kCmdTransform, {}, "Scale in Size"});
        AddButton(make_unique<ui::CPaintBucketBtn>(),
                  {"paintbucket", kCmdPaintBucket, {}, "Fill with solid color, gradient, or image"});
        for (PaletteButton& b : m_Buttons) {
            // Marks the buttons that go off in the bones mode. The effects button is marked too,
            // but IsButtonEnabled lets kCmdEffectsMenu through before it looks at this flag.
            b.needsFree = b.name != "select" && b.name != "transform" && b.name != "paintbucket";
            if (b.name == "select")
                b.pressedFor = {kToolSelectObjectsAll, kToolSelectObjectsToFirst, kToolSelectObjectsToLast};
        }
        // Leaves before ArrangeButtons on purpose of order: its name list has no "image", "oval",
        // "rect" or "effects", so those buttons would be dropped. The order of the calls above is
        // therefore the order on screen.
        return;
    }
    // Covers the jQuery level as well, which shares the shorter component, import and effect lists
    // and differs by its widget button.
    const bool html5 = level == kLevelHtml5 || level == kLevelJQuery;
    // The drawing buttons every other level shares; `ArrangeButtons` puts
    // them in the order of the palettes' templates.
    AddButton(make_unique<ui::CSelectShapeBtn>(), {"select", kToolSelectObjects, {}, "Select/move objects"});
    // The bones palette's point button also offers the joints through its
    // drawer; a short click selects for the scope.
    if (level == kLevelBones)
        AddButton(make_unique<ui::CSelectPointBtn>(),
                  {"selectpoint", kToolSelectPoints, {kCmdPointToolOfScope, kCmdJointToolOfScope}, ""});
    else
        AddButton(make_unique<ui::CSelectShapePointBtn>(), {"selectpoint", kToolSelectPoints, {}, "Select/move points"});
    AddButton(make_unique<ui::CPrimitiveBtn>(),
              {"primitive", kToolCircleCurves, primitives, "Standard shapes -- click and drag mouse to size"});
    AddButton(make_unique<ui::CNSidedBtn>(),
              {"nsided", kToolPointByPoint, {kToolPointByPoint, kToolPointByPointOpen},
               "Draw point by point -- double-click on last point"});
    AddButton(make_unique<ui::CFreehandBtn>(), {"freehand", kToolFreehandFilled,
                                                {kToolFreehandFilled, kToolFreehandLine},
                                                "Draw like you would with a pencil"});
    AddButton(make_unique<ui::CAddTextBtn>(),
              {"addtext", kToolText, {kToolText, kToolTextField}, "Add regular or dynamic  text"});
    AddButton(make_unique<ui::CAddPointBtn>(), {"addpoint", kToolAddPointAllFrames, {}, "Add point to shape boundary"});
    AddButton(make_unique<ui::CDelPointBtn>(), {"delpoint", kToolDeletePoint, {}, "Delete point on a shape boundary"});
    const std::vector<int> components =
        html5 ? std::vector<int>{kToolSlideShow, kToolMediaPlayer, kToolHtmlDiv}
              : std::vector<int>{kToolMediaPlayer, kToolSlideShow, kToolScrollPane, kToolListBox, kToolMenu,
                                 kToolTree, kToolComboBox, kToolPushButton, kToolCheckBox, kToolSlider,
                                 kToolColorPicker, kToolDateChooser, kToolKnob, kToolRichTextEditor,
                                 kToolSpectrumAnalyzer};
    AddButton(make_unique<ui::CComponentBtn>(),
              {"component", kToolSlideShow, components,
               html5 ? "Html5 Components: Slide Show, Video, Div with custom Html5"
                     : "Components: Media player, Slide show, etc. -- click and drag mouse"});
    // Applies to the component button just added, so no AddButton call may come between. It
    // affects the pop-up menu alone; the drawer's tool bar keeps the order of the drawer list.
    if (html5)
        m_Buttons.back().popupOrder = {kToolHtmlDiv, kToolMediaPlayer, kToolSlideShow};
    AddButton(make_unique<ui::CAddCurveBtn>(), {"addcurve", kToolAddCurve, {}, "Add curve to shape boundary"});
    // The level's own buttons.
    // The import button shows pressed while any import runs.
    const std::vector<int> imports{kCmdImportSwf, kCmdImportVector, kCmdImportImage};
    // The variant without a drawer never takes over another import command, since that needs the
    // command to be found in the drawer. It still lights up for the three ids in imports.
    if (html5)
        AddButton(make_unique<ui::CImportsMobileBtn>(), {"import", kCmdImportImage, {}, "Add  image", imports});
    else
        AddButton(make_unique<ui::CImportsBtn>(),
                  {"import", kCmdImportImage,
                   {kCmdImportImage, kCmdImportGif, kCmdImportSwf, kCmdImportFlv, kCmdImportVector, kCmdImport3D},
                   "Import  image, vector graphic, SWF, video, animated gif, 3D model", imports});
    if (!html5) {
        AddButton(make_unique<ui::CLibrariesBtn>(),
                  {"libraries", kCmdLibraries,
                   {kCmdLibraries, kCmdClipArt, kCmdAnimatedClipArt, kCmdButtonsLibrary, kCmdTextEffects},
                   "Libraries: Text effects templates, Clip art, Buttons"});
        AddButton(make_unique<ui::CMakeSpriteBtn>(),
                  {"makesprite", kCmdMovieClip, {kCmdMovieClip, kCmdConvertToMovieClip},
                   "Create empty movie clip or convert selected objects to a movie clip"});
    }
    if (level == kLevelJQuery)
        AddButton(make_unique<ui::CJQueryWidgetBtn>(),
                  {"widget", kCmdJQueryWidget,
                   {kCmdJQueryWidget, kCmdJQueryNavbar, kCmdJQueryListView, kCmdJQueryControlGroup,
                    kToolJQueryButton, kToolJQueryCheckBox, kToolJQueryRadioBox, kToolJQueryTextInput},
                   "jQuery Mobile Widgets: Toolbar, Container, ListView, Button, Checkbox, Radiobox, Textinput"});
    else
        AddButton(make_unique<ui::CMakeButtonBtn>(),
                  {"makebutton", kCmdButton, {kCmdButton, kCmdConvertToButton},
                   "Create empty button or convert selected objects to a button"});
    AddButton(make_unique<ui::CLineToolBtn>(),
              {"line", kToolLine, {}, "Draw line point by point -- double-click on last point"});
    AddButton(make_unique<ui::CPaintBucketBtn>(),
              {"paintbucket", kCmdPaintBucket, {}, "Fill with solid color, gradient, or image"});
    AddButton(make_unique<ui::CTransformBtn>(),
              {"transform", kCmdTransform,
               {kCmdTransform, kCmdRotate, kCmdFlipHorizontally, kCmdFlipVertically, kCmdSquish, kCmdSlant,
                kCmdPerspective},
               "Transforms: Scale, Rotate, Flip, Slant, Squish, Perspective"});
    // The first entry matters for a reader of the button below: its starting command is
    // kCmdCss3Effects or kCmdEffects, the head of the list chosen here.
    const std::vector<int> effects =
        html5 ? std::vector<int>{kCmdCss3Effects, kCmdCss3TextEffects, kCmdEffects, kCmd3D, kCmdFadeSize,
                                 kCmdSpinRotate, kCmdDropShadow}
              : std::vector<int>{kCmdEffects, kCmdFadeSize, kCmdSpinRotate, kCmd3D, kCmdFlash8Filters,
                                 kCmdFlash10Filters, kCmdBlendMode, kCmdDropShadow};
    AddButton(make_unique<ui::CEffectBtn>(),
              {"effect", html5 ? kCmdCss3Effects : kCmdEffects, effects,
               html5 ? "Effects: CSS3 animation, Motion scripts, Spin/Rotate, Fade/Size, Drop shadow"
                     : "Effects: Motion script, Fade/size, Spin/rotate, 3D, Filters, Drop shadow"});
    // The buttons that edit what is there stay on in the bones mode; those
    // that add something need the stage free.
    static const char* const kEditing[] = {"select", "selectpoint", "line", "addpoint", "delpoint",
                                           "addcurve", "transform", "effect", "paintbucket"};
    // Works by name, so it does not matter that the buttons are still in the order they were added
    // and not yet in screen order.
    for (PaletteButton& b : m_Buttons) {
        b.needsFree = std::find_if(std::begin(kEditing), std::end(kEditing),
                                   [&](const char* name) { return b.name == name; }) == std::end(kEditing);
        // The variants for all frames, to the first and to the last are chosen elsewhere than in a
        // drawer. Listing them here keeps the button lit while one of them is the current tool.
        if (b.name == "select")
            b.pressedFor = {kToolSelectObjectsAll, kToolSelectObjectsToFirst, kToolSelectObjectsToLast};
        else if (b.name == "selectpoint")
            b.pressedFor = {kToolSelectPointsAll, kToolSelectPointsToFirst, kToolSelectPointsToLast, kToolSelectJoints,
                            kToolSelectJoints + 1, kToolSelectJoints + 2, kToolSelectJoints + 3};
        else if (b.name == "addtext")
            b.pressedFor = {33063};
    }
    ArrangeButtons();
}

void CToolPalette::ArrangeButtons()
{
    // The buttons stand in the order of the palettes' templates; a level
    // skips the ones it lacks.
    static const char* const kOrder[] = {"select",     "selectpoint", "addtext",   "import",   "component",
                                         "libraries",  "makesprite",  "makebutton", "widget",  "line",
                                         "primitive",  "nsided",      "freehand",  "addpoint", "delpoint",
                                         "addcurve",   "paintbucket", "transform", "effect"};
    std::vector<PaletteButton> buttons;
    std::vector<std::unique_ptr<ui::CToolbarBtn>> controls;
    // For each name in turn the first matching button is moved over with its control, which keeps
    // the two vectors in step. A button whose name is not in kOrder stays behind and is destroyed
    // when the old vectors are replaced, so a new button needs an entry there.
    for (const char* name : kOrder)
        for (std::size_t i = 0; i < m_Buttons.size(); ++i)
            if (m_Buttons[i].name == name && m_Controls[i]) {
                buttons.push_back(std::move(m_Buttons[i]));
                // Moving the pointer out leaves a null behind, and the test on m_Controls[i] then
                // keeps an emptied slot from being matched again.
                controls.push_back(std::move(m_Controls[i]));
                break;
            }
    m_Buttons = std::move(buttons);
    m_Controls = std::move(controls);
}

// Gives the child window id for a button. The level has to be known because the same name has
// different ids in the two sets: "select" is 1506 on the basic palette and 1449 on the others.
int PaletteControlId(int level, const std::string& name)
{
    struct Id {
        const char* name;
        int id;
    };
    static const Id kBasic[] = {{"select", 1506}, {"libraries", 1520}, {"addtext", 1512},
                                {"image", 1508},  {"oval", 1510},      {"rect", 1509},
                                {"effects", 1514}, {"transform", 1513}, {"paintbucket", 1511}};
    static const Id kOthers[] = {{"selectpoint", 1460}, {"select", 1449},    {"transform", 1468}, {"effect", 1936},
                                 {"addtext", 1465},     {"component", 1531}, {"paintbucket", 1470}, {"line", 1463},
                                 {"import", 1461},      {"makesprite", 1487}, {"makebutton", 1912}, {"libraries", 1486},
                                 {"freehand", 1466},    {"primitive", 1462}, {"nsided", 1471},    {"addpoint", 1467},
                                 {"delpoint", 1472},    {"addcurve", 1469},  {"widget", 30182}};
    const bool basic = level == CToolPalette::kLevelBasic || level == CToolPalette::kLevelWizards;
    // The two arrays differ in length and hence in type; wrapping both in spans lets one
    // conditional choose between them.
    for (const Id& entry : basic ? std::span<const Id>(kBasic) : std::span<const Id>(kOthers))
        if (name == entry.name)
            return entry.id;
    // A name in neither table gets 0. Create would pass that on as the child id, so a new button
    // needs a row above.
    return 0;
}

CToolPalette::~CToolPalette()
{
    // The flag is set late in Create, so a palette that failed before that point does not
    // overwrite the host that was there. Otherwise the earlier host is put back before the buttons
    // go away.
    if (m_bHostInstalled)
        ui::SetToolPaletteHost(m_pPreviousHost);
    // The button windows were given the strip's handle through SetBitmapCell, so they are
    // destroyed before the bitmap is deleted.
    for (auto& control : m_Controls)
        if (control->m_hWnd)
            control->DestroyWindow();
    if (m_Strip)
        ui::DeleteBitmap(m_Strip);
    if (m_DrawerPictures)
        ui::DeleteBitmap(m_DrawerPictures);
}

// Returns false as soon as the palette window or one of its buttons cannot be created. Whatever
// was made up to then stays in the members, and the destructor handles it.
bool CToolPalette::Create(ui::CWnd* owner, POINT topLeft)
{
    m_pOwner = owner;
    // A window class is registered once for the process, so a second palette finds it already
    // there.
    if (!IsWindowClassRegistered("PellwickToolPalette"))
        RegisterWindowClass("PellwickToolPalette", platform::DefWindowProc);
    m_Geometry =
        PaletteGeometry::Of(m_Template, m_nColumns, static_cast<int>(m_Buttons.size()), ui::UiHost().PaletteDpi());
    // The client area under a caption the user moves the palette by.
    constexpr std::uint32_t kStyle = WS_POPUP | WS_CAPTION;
    RECT r{0, 0, m_Geometry.client.cx, m_Geometry.client.cy};
    // Grows the rectangle from the client area to the outer window, which moves left and top below
    // zero. With borders of 3 pixels a client width of 54 becomes -3 to 57, so the width has to be
    // taken as right minus left, 60, when the position is added.
    AdjustWindowRectEx(&r, kStyle, false, WS_EX_TOOLWINDOW);
    r = RECT{topLeft.x, topLeft.y, topLeft.x + r.right - r.left, topLeft.y + r.bottom - r.top};
    if (!CreateEx(WS_EX_TOOLWINDOW, "PellwickToolPalette", "Tools", kStyle, r, owner, 0))
        return false;
    // Has to come before the loop: each button is handed m_Strip together with its cell.
    MakePictures();
    for (std::size_t i = 0; i < m_Controls.size(); ++i) {
        ui::CToolbarBtn& button = *m_Controls[i];
        if (!button.CreateEx(0, "Button", "", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, ButtonRect(static_cast<int>(i)),
                             this, static_cast<UINT>(PaletteControlId(m_nLevel, m_Buttons[i].name))))
            return false;
        // The command is passed along with the picture, so whenever PaletteButton::command changes
        // later this call is repeated to keep the control and its record alike.
        button.SetBitmapCell(m_Strip, CellOf(m_Buttons[i].command), m_nPaletteCellWidth, m_Buttons[i].command);
        // The drawer mark's press square sits in the lower right corner.
        button.m_DrawerX = m_Geometry.button.cx - 8;
        button.m_DrawerY = m_Geometry.button.cy - 8;
    }
    // Tips are optional. If their window cannot be created the palette carries on without them and
    // Create still succeeds.
    if (m_Tips.Create(this)) {
        for (std::size_t i = 0; i < m_Controls.size(); ++i)
            if (!m_Buttons[i].tip.empty())
                m_Tips.AddTool(m_Controls[i].get(), m_Buttons[i].tip);
        m_Tips.Activate(true);
    }
    // The host replaced here is remembered for the destructor. Palettes that overlap in time
    // therefore form a chain and should be destroyed in reverse order of creation.
    m_pPreviousHost = ui::SetToolPaletteHost(this);
    m_bHostInstalled = true;
    // Refresh sets the pressed buttons and opens the options page for the current tool;
    // UpdateControls adds the enabled states, which Refresh leaves alone.
    Refresh();
    UpdateControls();
    // Set last, so the WM_MOVE messages sent while the window is being created and placed do not
    // reach m_MoveHook.
    m_bCreated = true;
    return true;
}

// Passes on the frame's value unchecked; Refresh does the range check before using it as an index.
int CToolPalette::SelectionScope() const
{
    return m_Registry.Frame().ToolState().m_SelectionScope;
}

// Null for an index out of range, which lets message handlers pass on an index from wParam without
// testing it first.
ui::CToolbarBtn* CToolPalette::ButtonControl(int index) const
{
    return index >= 0 && index < static_cast<int>(m_Controls.size()) ? m_Controls[static_cast<std::size_t>(index)].get()
                                                                      : nullptr;
}

// Cell of a picture sheet with square cells, counted row by row. Index 5 with 2 columns and
// 20-pixel cells gives 20, 40, 40, 60.
RECT PaletteCell(int index, int columns, int cell)
{
    const int col = index % columns, row = index / columns;
    return RECT{col * cell, row * cell, (col + 1) * cell, (row + 1) * cell};
}

RECT CToolPalette::ButtonRect(int index) const { return m_Geometry.ButtonRect(index); }

// Ends the press that opened a drawer. The drawer takes the mouse release, so the button would
// otherwise stay down and go on holding the capture.
void ReleaseDrawerButton(ui::CToolbarBtn* button)
{
    if (!button || !button->m_hWnd)
        return;
    // Another window may have taken the capture in the meantime; only this button's own capture is
    // given up.
    if (platform::GetCapture() == button->m_hWnd)
        platform::ReleaseCapture();
    button->m_bMouseDown = 0;
    button->Invalidate();
}

// Right and bottom edges are excluded, so a point on the border between two buttons belongs to the
// right or lower one. Outside the buttons, including the options area, the result is -1.
int CToolPalette::ButtonAt(POINT client) const
{
    for (int i = 0; i < static_cast<int>(m_Buttons.size()); ++i) {
        const RECT r = ButtonRect(i);
        if (client.x >= r.left && client.x < r.right && client.y >= r.top && client.y < r.bottom)
            return i;
    }
    return -1;
}

// Number of the command's picture in the strip, which is its row in kNames.
int CToolPalette::CellOf(int command) const
{
    for (std::size_t i = 0; i < std::size(kNames); ++i)
        if (kNames[i].id == command)
            return static_cast<int>(i);
    // An unknown command shows the first picture, the selection arrow, and so cannot be told from
    // kToolSelectObjects by this result.
    return 0;
}

// Draws the pictures of all commands side by side into one bitmap, square cells of the palette's
// width. Buttons change their picture by naming another cell, without a new bitmap.
void CToolPalette::MakePictures()
{
    auto surface = std::make_unique<CDibSurface>();
    const int count = static_cast<int>(std::size(kNames));
    const int w = m_nPaletteCellWidth;
    surface->Create(count * w, w);
    {
        // The device context lives in its own block so that it is gone before the surface below it
        // is moved into the bitmap.
        ui::CDC dc(surface.get());
        dc.FillRect(RECT{0, 0, count * w, w}, kFace);
        // DrawToolPicture keeps 7 pixels clear on each side, so growing the cell by 4 leaves a
        // margin of 3. In a 20-pixel cell the drawing then runs from 3 to 17.
        for (int i = 0; i < count; ++i)
            DrawToolPicture(dc, RECT{i * w - 4, -4, (i + 1) * w + 4, w + 4}, kNames[i].id);
    }
    m_Strip = ui::CreateBitmapFromSurface(std::move(surface));
}

// Common end of the way for button presses and drawer picks: the owner carries out the command,
// then the palette shows what came of it.
void CToolPalette::RunCommand(int command)
{
    if (m_pOwner && m_pOwner->m_hWnd) {
        // The keys stay with the main window: the palette only chooses.
        platform::SetActiveWindow(m_pOwner->m_hWnd);
        // SendMessage returns after the command has been handled, so the Refresh below already
        // sees the tool it chose. A posted message would leave the buttons showing the old tool.
        m_pOwner->SendMessage(WM_COMMAND, static_cast<WPARAM>(command), 0);
    }
    Refresh();
}

void CToolPalette::Refresh()
{
    for (std::size_t i = 0; i < m_Controls.size(); ++i)
        if (m_Controls[i]->m_hWnd)
            m_Controls[i]->SetSelected(IsButtonPressed(static_cast<int>(i)));
    // Comes before SetSelectionMode, because that call acts on the selection page and needs it to
    // be open.
    ShowOptionPage();
    const int scope = SelectionScope();
    // The scope indexes a table of four commands. A value outside 0 to 3, such as -1 or 4, is read
    // as scope 0.
    SetSelectionMode(editing::kScopeCommands[static_cast<std::size_t>(scope >= 0 && scope < 4 ? scope : 0)]);
}

// Three tests in order: the effects menu is on regardless, playback turns the rest off, and the
// bones mode turns off those with needsFree. An index out of range counts as disabled.
bool CToolPalette::IsButtonEnabled(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Buttons.size()))
        return false;
    const PaletteButton& b = m_Buttons[static_cast<std::size_t>(index)];
    // The basic palette's effects menu is always offered.
    if (b.command == kCmdEffectsMenu)
        return true;
    CToolFrame& frame = m_Registry.Frame();
    if (frame.ToolState().m_PlaybackState != 0)
        return false;
    return !b.needsFree || !frame.IsBonesMode();
}

// Decided afresh from the registry's current tool on each call, with no pressed state kept in
// PaletteButton.
bool CToolPalette::IsButtonPressed(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_Buttons.size()))
        return false;
    const PaletteButton& b = m_Buttons[static_cast<std::size_t>(index)];
    const int current = m_Registry.GetCurrentToolId();
    // With no current tool nothing is pressed. The three commands named here act at once or open a
    // menu, so their buttons do not stay lit even if the id is current.
    if (current == 0 || b.command == kCmdPaintBucket || b.command == kCmdLibrariesMenu || b.command == kCmdEffectsMenu)
        return false;
    auto has = [current](const std::vector<int>& list) {
        return std::find(list.begin(), list.end(), current) != list.end();
    };
    // Tested before the one-button rule, so a button that lists the current id lights up even when
    // another button has that id as its command or in its drawer.
    if (has(b.pressedFor))
        return true;
    // One button shows the tool: the first whose own command it is, else
    // the first whose drawer offers it.
    auto first = [&](auto&& matches) {
        const auto it = std::find_if(m_Buttons.begin(), m_Buttons.end(), matches);
        return it == m_Buttons.end() ? -1 : static_cast<int>(it - m_Buttons.begin());
    };
    // With kToolEllipse current, the basic palette finds the "oval" button by its command. The
    // other palettes start with the circle on "primitive", so no command matches, and the ellipse
    // is found in that button's drawer by the second pass.
    int shown = first([current](const PaletteButton& x) { return x.command == current; });
    if (shown < 0)
        shown = first([&](const PaletteButton& x) { return has(x.drawer); });
    return shown == index;
}

// Brings enabled state, pressed state and component picture up to date for buttons that have a
// window. It changes only what differs, so it can be called often.
void CToolPalette::UpdateControls()
{
    // A component kind armed from the menu becomes its drawer button's own,
    // as a pick in the drawer makes it.
    const int current = m_Registry.GetCurrentToolId();
    const bool component = PlacesComponent(m_Registry.FindDrawTool(current));
    for (std::size_t i = 0; i < m_Controls.size(); ++i) {
        ui::CToolbarBtn& button = *m_Controls[i];
        if (!button.m_hWnd)
            continue;
        PaletteButton& b = m_Buttons[i];
        // The drawer test confines the change to buttons that really offer this component, and the
        // command test avoids setting the same picture again.
        if (component && b.command != current && std::find(b.drawer.begin(), b.drawer.end(), current) != b.drawer.end()) {
            b.command = current;
            button.SetBitmapCell(m_Strip, CellOf(current), m_nPaletteCellWidth, current);
        }
        const bool enabled = IsButtonEnabled(static_cast<int>(i));
        // EnableWindow is called only on a change, which spares the button needless messages and
        // repaints.
        if (platform::IsWindowEnabled(button.m_hWnd) != enabled)
            platform::EnableWindow(button.m_hWnd, enabled);
        // Repainted only when the state changes.
        const bool pressed = IsButtonPressed(static_cast<int>(i));
        if (button.GetSelected() != pressed)
            button.SetSelected(pressed);
    }
}

// Shows an import as the active tool: the import or image button may be pressed, and the others
// are released. The "makebutton" button is passed over and keeps the state it has.
void CToolPalette::ShowImportToolActive()
{
    const int current = m_Registry.GetCurrentToolId();
    for (std::size_t i = 0; i < m_Controls.size(); ++i) {
        ui::CToolbarBtn& button = *m_Controls[i];
        PaletteButton& b = m_Buttons[i];
        if (!button.m_hWnd || b.name == "makebutton")
            continue;
        // An import from the menu becomes its drawer button's own, as a
        // pick in the drawer would.
        if (b.name == "import" && current != b.command &&
            std::find(b.drawer.begin(), b.drawer.end(), current) != b.drawer.end()) {
            b.command = current;
            button.SetBitmapCell(m_Strip, CellOf(current), m_nPaletteCellWidth, current);
        }
        // The name test comes first, so another button is released even where IsButtonPressed
        // would call it pressed.
        const bool pressed = (b.name == "import" || b.name == "image") && IsButtonPressed(static_cast<int>(i));
        if (button.GetSelected() != pressed)
            button.SetSelected(pressed);
    }
}

void CToolPalette::SetSelectionMode(int command)
{
    // The cast below is valid only for the selection page, and the template id is the sole record
    // of which class m_pOptions points to. Both the id and the pointer must fit, since the id is
    // set before the page exists.
    if (m_nOptionsTemplate != kSelectionOptionsPage || !m_pOptions)
        return;
    auto* page = static_cast<editing::CSelectionOptions*>(m_pOptions);
    // The page is left alone when it already shows this command, so a Refresh does not choose the
    // scope anew each time.
    if (page->ShownCommand() != command)
        page->SelectScopeCommand(command);
}

void CToolPalette::RelayTipEvent(const platform::MSG* msg)
{
    // The palette's own tips get the message first, then those of the open page. The blank page
    // has none to pass it to.
    m_Tips.RelayEvent(msg);
    if (m_nOptionsTemplate == kSelectionOptionsPage && m_pOptions)
        static_cast<editing::CSelectionOptions*>(m_pOptions)->RelayTipEvent(msg);
    else if ((m_nOptionsTemplate == 4331 || m_nOptionsTemplate == 4328) && m_pOptions)
        static_cast<editing::CDrawLineOptionDlg*>(m_pOptions)->RelayTipEvent(msg);
}

// Maps the current tool to a dialog template id, which ShowOptionPage takes as the page to open.
// Zero means no page, and an open one is then closed.
int CToolPalette::OptionPageFor() const
{
    static const int lines[] = {kToolLine, kToolFreehandLine, kToolPointByPointOpen};
    static const int shapes[] = {kToolRectangle, kToolSquare,         kToolRoundedRectangle, kToolStar,
                                 kToolPolygon,   kToolEllipse,        kToolCircleLines,      kToolCircleCurves,
                                 kToolPointByPoint, kToolFreehandFilled};
    static const int selects[] = {kToolSelectObjects,   kToolSelectObjectsAll,    kToolSelectObjectsToFirst,
                                  kToolSelectObjectsToLast, kToolSelectPoints,    kToolSelectPointsAll,
                                  kToolSelectPointsToFirst, kToolSelectPointsToLast};
    const int current = m_Registry.GetCurrentToolId();
    auto in = [current](const auto& list) { return std::find(std::begin(list), std::end(list), current) != std::end(list); };
    // What counts is whether the outline has a fill: kToolPointByPointOpen gets the line page,
    // while its closed twin kToolPointByPoint is in the next list and gets the shape page.
    if (in(lines))
        return 4331;
    if (in(shapes))
        return 4328;
    if (in(selects)) {
        // The bones tools keep the page they found; a symbol's own timeline
        // has no scope to choose.
        if (m_Registry.Frame().IsBonesMode())
            return m_nOptionsTemplate;
        // Only the main movie gets the scope choices; elsewhere a select tool shows the blank
        // page.
        return m_Registry.Frame().ShowsMainMovie() ? kSelectionOptionsPage : kBlankOptionsPage;
    }
    return 0;
}

// Puts an effect command on the first button named "effect" that has a window. A palette without
// such a button, like the basic one, is left unchanged.
void CToolPalette::ShowEffectCommand(int command)
{
    for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
        PaletteButton& b = m_Buttons[i];
        ui::CToolbarBtn* button = ButtonControl(static_cast<int>(i));
        if (b.name != "effect" || !button || !button->m_hWnd)
            continue;
        button->SetSelectedBitmapCell(m_Strip, CellOf(command), m_nPaletteCellWidth);
        // The blank page stays until the next Refresh, which chooses the page by the current tool
        // again.
        ShowOptionPage(kBlankOptionsPage);
        if (b.command != command) {
            b.command = command;
            button->SetBitmapCell(m_Strip, CellOf(command), m_nPaletteCellWidth, command);
        }
        return;
    }
}

void CToolPalette::ShowLibraryCommand(int command) { ShowInDrawer(command, "libraries"); }

void CToolPalette::ShowDrawerCommand(int command) { ShowInDrawer(command, nullptr); }

// Makes the command the face of a button that offers it, without running it. A null name allows
// any button. One that already shows the command is passed over, and the search stops at the first
// button changed.
void CToolPalette::ShowInDrawer(int command, const char* name)
{
    for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
        PaletteButton& b = m_Buttons[i];
        if ((name && b.name != name) || b.drawer.empty() || b.command == command)
            continue;
        if (std::find(b.drawer.begin(), b.drawer.end(), command) == b.drawer.end())
            continue;
        // Stored even if the button has no window yet; Create then takes the picture from this
        // command.
        b.command = command;
        if (ui::CToolbarBtn* button = ButtonControl(static_cast<int>(i)); button && button->m_hWnd)
            button->SetBitmapCell(m_Strip, CellOf(command), m_nPaletteCellWidth, command);
        return;
    }
}

void CToolPalette::ShowOptionPage()
{
    if (m_hWnd && HasOptionPages())
        ShowOptionPage(OptionPageFor());
}

void CToolPalette::ShowOptionPage(int page)
{
    if (!m_hWnd || !HasOptionPages())
        return;
    // Keeps the open page, and what the user has entered there, when a change of tool calls for
    // the same template.
    if (page == m_nOptionsTemplate)
        return;
    if (m_pOptions && m_pOptions->m_hWnd)
        m_pOptions->DestroyWindow();
    m_pOptions = nullptr;
    // Recorded together with the cleared pointer, so page 0 leaves the state "no page" behind when
    // the method returns below.
    m_nOptionsTemplate = page;
    if (!page)
        return;
    CMainFrameState& settings = m_Registry.Frame().ToolState();
    ui::CDialog* options = nullptr;
    // The id fixes the class created here, and SetSelectionMode and RelayTipEvent cast back by the
    // same ids. A new page type has to be added in step with them.
    if (page == 4331)
        options = new editing::CDrawLineOptionDlg(settings, this);
    else if (page == 4328)
        options = new editing::CDrawShapeOptionDlg(settings, this);
    else if (page == kSelectionOptionsPage)
        options = new editing::CSelectionOptions(settings, m_pOwner ? m_pOwner->m_hWnd : nullptr, this);
    else
        options = new CBlankOptions(this);
    if (!options->Create(static_cast<UINT>(page), this)) {
        delete options;
        // Going back to 0 lets the next call with the same page try again; with the id left in
        // place it would return early as already shown.
        m_nOptionsTemplate = 0;
        return;
    }
    // The page is laid out in the palette's font at the palette's
    // resolution, so it fills the options area.
    options->SetWindowPos(nullptr, m_Geometry.options.left, m_Geometry.options.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    options->ShowWindow(SW_SHOW);
    // Assigned last, so messages that arrive while the page is being created find a null pointer
    // and do not reach a half-built page, although the id is already set.
    m_pOptions = options;
}

// Handles a pick from the tool bar or the pop-up menu. The command must be in the button's drawer,
// so a stale or foreign value in the message is dropped without effect.
void CToolPalette::ChooseFromDrawer(int index, int command)
{
    if (index < 0 || index >= static_cast<int>(m_Buttons.size()))
        return;
    PaletteButton& b = m_Buttons[static_cast<std::size_t>(index)];
    if (std::find(b.drawer.begin(), b.drawer.end(), command) == b.drawer.end())
        return;
    // A tool or overlay becomes the button's own; other commands only run.
    if (m_Registry.FindDrawTool(command) || m_Registry.FindOverlay(command)) {
        b.command = command;
        if (ui::CToolbarBtn* button = ButtonControl(index); button && button->m_hWnd)
            button->SetBitmapCell(m_Strip, CellOf(command), m_nPaletteCellWidth, command);
    }
    // Runs after the button has taken over the command, because the Refresh inside decides by
    // b.command which button to show pressed.
    RunCommand(command);
}

// Opens the drawer of the first button with this name; an unknown name or a button without a
// drawer does nothing.
void CToolPalette::OpenDrawerOf(const std::string& name)
{
    for (std::size_t i = 0; i < m_Buttons.size(); ++i)
        if (m_Buttons[i].name == name) {
            OpenDrawer(static_cast<int>(i));
            return;
        }
}

// Finds a button by the command it carries now, so a tool that sits in a drawer but is not on its
// button is not found. On false the caller's rectangle is left untouched.
bool CToolPalette::CommandButtonRect(int command, RECT& screen) const
{
    for (std::size_t i = 0; i < m_Buttons.size(); ++i) {
        if (m_Buttons[i].command != command || !m_hWnd)
            continue;
        const RECT r = ButtonRect(static_cast<int>(i));
        const POINT topLeft = platform::ClientToScreen(m_hWnd, POINT{r.left, r.top});
        const POINT bottomRight = platform::ClientToScreen(m_hWnd, POINT{r.right, r.bottom});
        screen = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
        return true;
    }
    return false;
}

// Tries the tool bar form of the drawer first and falls back to a pop-up menu with the same
// commands. In both forms the pick ends in ChooseFromDrawer.
void CToolPalette::OpenDrawer(int index)
{
    if (index < 0 || index >= static_cast<int>(m_Buttons.size()))
        return;
    const PaletteButton& b = m_Buttons[static_cast<std::size_t>(index)];
    if (b.drawer.empty())
        return;
    if (OpenDrawerBar(index)) {
        // Posted, not called, because this runs inside the button's own press; the release has to
        // wait until that has returned.
        PostMessage(kDrawerClosed, static_cast<WPARAM>(index), 0);
        return;
    }
    ui::CMenu menu;
    // An own pop-up order, where there is one, replaces the drawer's. The current tool gets a
    // check mark unless it places a component.
    for (int command : b.popupOrder.empty() ? b.drawer : b.popupOrder)
        menu.AppendMenu(m_Registry.GetCurrentToolId() == command && !PlacesComponent(m_Registry.FindDrawTool(command))
                            ? ui::MF_CHECKED
                            : ui::MF_ENABLED,
                        static_cast<UINT>(command), CommandText(command));
    // The pop-up opens beside the button, a little below its middle.
    const RECT r = ButtonRect(index);
    POINT p{r.right + 10, r.bottom - 5};
    ClientToScreen(&p);
    // TPM_RETURNCMD makes the call wait and return the command itself, or 0 when the menu is
    // dismissed. The messages posted afterwards are handled in order, so the button is released
    // before the chosen command runs.
    const int chosen = ui::TrackPopupMenu(menu, ui::TPM_RETURNCMD, p, m_hWnd);
    // The pop-up took the button's release: once the press that opened it
    // is handled, the button lets go of the mouse.
    PostMessage(kDrawerClosed, static_cast<WPARAM>(index), 0);
    // A command that asks first (the polygon's sides) must not hold its
    // dialog inside the button's press.
    if (chosen > 0)
        PostMessage(kDrawerChosen, static_cast<WPARAM>(index), static_cast<LPARAM>(chosen));
}

LRESULT CToolPalette::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The buttons' commands, posted here as their host's main window.
    if (message == WM_COMMAND && lParam == 0) {
        // A zero lParam marks the message as a plain command; notifications from child controls
        // carry a window handle there and go on to the base class. The low word holds the command
        // id.
        RunCommand(static_cast<int>(LOWORD(wParam)));
        return 0;
    }
    if (message == kDrawerClosed) {
        // The index needs no check here, as ButtonControl gives null outside the range and
        // ReleaseDrawerButton accepts null.
        ReleaseDrawerButton(ButtonControl(static_cast<int>(wParam)));
        return 0;
    }
    if (message == kDrawerChosen) {
        ChooseFromDrawer(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    }
    // The user cannot close the palette (Alt+F4, a window manager's close):
    // the main window makes and removes it.
    if (message == WM_CLOSE)
        return 0;
    // The two coordinates are signed 16-bit halves. On a monitor to the left of the main one, x =
    // -10 arrives as 65526, and the cast to short turns it back into -10.
    if (message == WM_MOVE && m_bCreated && m_MoveHook)
        m_MoveHook(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    return CWnd::WindowProc(message, wParam, lParam);
}

// Collects what the drawer's tool bar needs and asks for it to be opened. The index must be valid;
// OpenDrawer has checked it. False tells the caller to use the menu.
bool CToolPalette::OpenDrawerBar(int index)
{
    const PaletteButton& b = m_Buttons[static_cast<std::size_t>(index)];
    const DrawerBar* bar = nullptr;
    for (const DrawerBar& d : kDrawerBars)
        if (b.name == d.button)
            bar = &d;
    if (!bar)
        return false;
    ui::DrawerBarRequest request;
    request.drawerId = bar->id;
    request.bitmap = bar->bitmap;
    request.maskFromCorner = bar->maskFromCorner;
    request.commands = b.drawer;
    const RECT cell = ButtonRect(index);
    POINT topLeft{cell.left, cell.top}, bottomRight{cell.right, cell.bottom};
    ClientToScreen(&topLeft);
    ClientToScreen(&bottomRight);
    // Given in screen coordinates, since the bar is a window apart from the palette and cannot use
    // its client coordinates.
    request.button = RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
    // The tools' own pictures stand in for a strip the program lacks.
    const int count = static_cast<int>(b.drawer.size());
    auto surface = std::make_unique<CDibSurface>();
    surface->Create(count * kPicture, kPicture);
    {
        // As in MakePictures, the inner block ends the drawing before the surface is moved into
        // the bitmap.
        ui::CDC dc(surface.get());
        dc.FillRect(RECT{0, 0, count * kPicture, kPicture}, kFace);
        for (int i = 0; i < count; ++i)
            DrawToolPicture(dc, RECT{i * kPicture - 4, -4, (i + 1) * kPicture + 4, kPicture + 4},
                            b.drawer[static_cast<std::size_t>(i)]);
    }
    // The request carries just the handle, so the palette keeps the bitmap in a member beyond this
    // call. It is freed when the next drawer replaces it, or in the destructor.
    if (m_DrawerPictures)
        ui::DeleteBitmap(m_DrawerPictures);
    m_DrawerPictures = ui::CreateBitmapFromSurface(std::move(surface));
    request.pictures = m_DrawerPictures;
    request.pictureSize = kPicture;
    // The pick comes back to this window as kDrawerChosen with the button index in wParam and the
    // command in lParam, the same form OpenDrawer posts for its menu.
    request.notify = m_hWnd;
    request.message = kDrawerChosen;
    request.pick = static_cast<WPARAM>(index);
    return ui::OpenDrawerBar(request);
}

// Paints the background alone; the buttons and the options page are child windows and draw
// themselves.
bool CToolPalette::OnPaint(ui::CDC* dc)
{
    RECT client;
    GetClientRect(&client);
    dc->FillRect(client, kFace);
    return true;
}

// Draws one picture into a cell whose background the caller has already filled. It serves the
// palette's strip and the drawers, so a change here shows in both.
void DrawToolPicture(ui::CDC& dc, const RECT& cell, int command)
{
    // Leaves 7 pixels free on each side, so a 28-pixel cell gives a 14-pixel drawing. Callers
    // enlarge their cells to make up for that.
    const int l = cell.left + 7, t = cell.top + 7, r = cell.right - 7, b = cell.bottom - 7;
    const int cx = (l + r) / 2, cy = (t + b) / 2;
    dc.SelectPen(0, kInk);
    dc.SelectBrush(kShapeFill);
    if (const char* label = CommandLabel(command)) {
        dc.SetTextColor(kInk);
        dc.SetBkMode(1);
        // DrawText takes a pointer it may write through, so it gets a copy and the caller's cell
        // stays as it was.
        RECT box = cell;
        dc.DrawText(label, &box, ui::DT_CENTER | ui::DT_VCENTER | ui::DT_SINGLELINE);
        return;
    }
    switch (command) {
    // The arrow head is ten rows of one pixel each, from 1 pixel wide at k = 0 to 1 + 18 / 3 = 7
    // at k = 9; the line below it is the shaft.
    case kToolSelectObjects:
    case kToolSelectPoints:
        // An arrow; the point tool's with a point square at its tip.
        for (int k = 0; k < 10; ++k)
            dc.FillSolidRect(l + 2, t + k, 1 + k * 2 / 3, 1, kInk);
        dc.MoveTo(l + 4, t + 8);
        dc.LineTo(l + 8, b);
        if (command == kToolSelectPoints)
            dc.FillSolidRect(r - 4, t, 4, 4, kInk);
        return;
    case kToolRectangle:
    case kToolSquare:
    case kToolRoundedRectangle:
        dc.Rectangle(l, t + 2, r, b - 2);
        return;
    // Four straight lines through the middle of each side, so the round tools appear as a diamond.
    case kToolEllipse:
    case kToolCircleCurves:
    case kToolCircleLines:
        dc.MoveTo(cx, t);
        dc.LineTo(r, cy);
        dc.LineTo(cx, b);
        dc.LineTo(l, cy);
        dc.LineTo(cx, t);
        return;
    // Star and polygon share one triangle, and the button's tip or the menu text has to tell them
    // apart.
    case kToolStar:
    case kToolPolygon:
        dc.MoveTo(cx, t);
        dc.LineTo(r, b);
        dc.LineTo(l, b);
        dc.LineTo(cx, t);
        return;
    case kToolPointByPoint:
    case kToolPointByPointOpen:
    case kToolLine:
        dc.MoveTo(l, b);
        dc.LineTo(cx - 2, t);
        dc.LineTo(r, cy);
        dc.LineTo(cx, b);
        // Squares of 3 pixels centred on the first three corners mark the clicked points; the end
        // of the last line stays bare.
        for (POINT p : {POINT{l, b}, POINT{cx - 2, t}, POINT{r, cy}})
            dc.FillSolidRect(p.x - 1, p.y - 1, 3, 3, kInk);
        return;
    case kToolFreehandFilled:
    case kToolFreehandLine:
        dc.MoveTo(l, b);
        dc.LineTo(l + 3, t + 3);
        dc.LineTo(cx, cy + 2);
        dc.LineTo(r - 3, t);
        dc.LineTo(r, b - 3);
        return;
    case kToolText:
    case kToolTextField:
        dc.SetTextColor(kInk);
        dc.SetBkMode(1);
        dc.TextOut(l + 1, t - 1, command == kToolText ? "A" : "ab");
        if (command == kToolTextField)
            dc.Rectangle(l, t, r, b);
        return;
    case kToolAddCurve:
        dc.MoveTo(l, b);
        dc.LineTo(cx, t);
        dc.LineTo(r, b);
        dc.FillSolidRect(cx - 2, t, 5, 5, kInk);
        return;

    // The point tools share a line with a square in its middle. A small sign in the lower right
    // corner tells them apart.
    case kToolMovePoint:
    case kToolAddPoint:
    case kToolAddPointAllFrames:
    case kToolDeletePoint:
        dc.MoveTo(l, b);
        dc.LineTo(r, t);
        dc.FillSolidRect(cx - 2, cy - 2, 5, 5, kInk);
        // The horizontal stroke alone reads as a minus for kToolDeletePoint; the two add tools get
        // a vertical stroke across it and so show a plus.
        if (command != kToolMovePoint) {
            dc.MoveTo(r - 5, b - 2);
            dc.LineTo(r, b - 2);
        }
        if (command == kToolAddPoint || command == kToolAddPointAllFrames) {
            dc.MoveTo(r - 3, b - 4);
            dc.LineTo(r - 3, b + 1);
        }
        return;
    // Also reached by commands that have neither a label nor a shape, so each command gets some
    // picture.
    default:
        // The components: a box with a bar.
        dc.Rectangle(l, t + 2, r, b - 2);
        dc.FillSolidRect(l + 2, cy - 1, r - l - 4, 3, kInk);
        return;
    }
}

// Chooses the palette class by level and column count. The caller owns the result and still has to
// call Create on it.
std::unique_ptr<CToolPalette> MakeToolPalette(CToolRegistry& registry, int level, PaletteForm form)
{
    const bool oneColumn = form.columns == 1;
    switch (level) {
    case CToolPalette::kLevelSlideShow:
        // This level has no palette, so callers must be ready for a null pointer.
        return nullptr;
    case CToolPalette::kLevelAdvanced:
        // The two branches make pointers to different classes; converting the first to the base
        // type gives the conditional one common type.
        return oneColumn ? std::unique_ptr<CToolPalette>(std::make_unique<CTools1XADlg>(registry, level, form))
                         : std::make_unique<CToolsADlg>(registry, level, form);
    case CToolPalette::kLevelBones:
        return oneColumn ? std::unique_ptr<CToolPalette>(std::make_unique<CTools1XCDlg>(registry, level, form))
                         : std::make_unique<CToolsCDlg>(registry, level, form);
    case CToolPalette::kLevelHtml5:
        return oneColumn ? std::unique_ptr<CToolPalette>(std::make_unique<CTools1XMDlg>(registry, level, form))
                         : std::make_unique<CToolsMDlg>(registry, level, form);
    case CToolPalette::kLevelJQuery:
        // One class for both column counts here; the form still reaches PaletteTemplate::For,
        // which picks the one-column template itself.
        return std::make_unique<CToolsJDlg>(registry, level, form);
    default:
        // The basic and wizard levels come here, along with any level value not named above.
        return std::make_unique<CToolsZDlg>(registry, level, form);
    }
}

}  // namespace tools
