/*
 * Keeps one table with an entry for each property row and turns an entry into a live row, so that
 * id, label, help, choices, limits and command numbers are written in a single place. The table is
 * built on first use and then never changes; row constructors reach it by class name through
 * FindRowSpec, which stops the program on an unknown name. A row acts by posting a WM_COMMAND
 * message and not by changing the object itself. The jQuery Mobile choice rows first leave their
 * option and index in a CJQueryPending, because their message carries neither, and rows given no
 * target fall back to the main command window.
 */
#include "properties/PropertyRows.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string_view>

#include "platform/Messages.h"
#include "ui/Dc.h"

namespace properties {

namespace {

// All jQuery Mobile choice rows post this one number, so it cannot tell the receiver which option
// changed. The key and index left in the CJQueryPending do that.
constexpr unsigned kJQueryOptionCommand = 6219;

using Choices = std::vector<std::string>;
// The order matters, because commands are matched by index: 0 is "no", 1 is "yes" and 2 is the
// blank. A row using this list gives its "no" command first; bitmap caching has {1011, 1010}, so
// "no" is 1011 and "yes" is 1010. The list is filled during static initialisation, so static
// objects of other source files must not ask for the table, as they may run before it exists.
const Choices kNoYes{"no", "yes", ""};

// Commands for the indexes first .. first + count - 1, one after another.
std::vector<unsigned> Run(unsigned first, unsigned count)
{
    // Suits rows whose command numbers have no gaps. Run(571, 11) gives 571 to 581 for the line
    // spacing row: "60 %" at index 0 is 571, "100 %" at index 4 is 575 and "160 %" at index 10 is
    // 581. A count of 0 gives an empty list.
    std::vector<unsigned> out;
    for (unsigned i = 0; i < count; ++i)
        out.push_back(first + i);
    return out;
}

// Base builder that Single and Number also go through. The two lists are parallel: the command at
// index i belongs to the choice at index i, so inserting or removing a choice in the middle means
// doing the same in the commands.
RowSpec Choice(const char* name, int id, const char* label, const char* help, Choices choices,
               std::vector<unsigned> commands)
{
    RowSpec spec;
    // RowSpec keeps these three as plain pointers and copies no text, so they must point to
    // storage that lives as long as the table. String literals do; the c_str() of a temporary
    // would not.
    spec.name = name, spec.id = id, spec.label = label, spec.help = help;
    // Both lists arrive by value and are moved on, so a shared list such as kNoYes is copied once
    // for the call and stays intact for the next row.
    spec.choices = std::move(choices);
    spec.commands = std::move(commands);
    return spec;
}

// Builds an entry without choices, used for colour rows, editor rows, headings and read-only rows.
// The headings and read-only rows pass 0 as their command, so their command list still has one
// element.
RowSpec Single(const char* name, int id, const char* label, const char* help, unsigned command,
               bool enabledOnly = false)
{
    // The braces around command make a list holding that one number, as the initializer-list
    // constructor of std::vector wins. With parentheses the number would be taken as a size,
    // giving thousands of zeros.
    RowSpec spec = Choice(name, id, label, help, {}, {command});
    spec.enabledOnly = enabledOnly;
    return spec;
}

// A Single entry with its own limits. Entries not built here keep the RowSpec defaults of 0 and
// 1000. The limits may be negative, as for the rotations (-360 to 360), or start above zero, as
// for the animation loops (1 to 100).
RowSpec Number(const char* name, int id, const char* label, const char* help, int min, int max, unsigned command,
               bool enabledOnly = false)
{
    RowSpec spec = Single(name, id, label, help, command, enabledOnly);
    spec.min = min, spec.max = max;
    return spec;
}

// Names are the lookup key and must match the row class names letter for letter. Ids are not
// unique: the two scroll bar hiding rows share 81 and the two slide timing rows share 99, so an id
// alone does not lead back to one entry.
std::vector<RowSpec> BuildSpecs()
{
    // Index order again decides the command: Flash 9 is 6149, Flash 8 is 966 and Flash 6 is 967.
    // The rows with fewer versions leave out the label and its command together; with Flash 8
    // gone, Flash 6 moves to index 1 and so does 967.
    const Choices version{"Flash 9", "Flash 8", "Flash 6", ""};
    // The numbers are not consecutive, so they are listed in the order of the labels of the line
    // width row: "0" is 32885, ".25" is 746, ".5" is 747, "1" is 32828 and "8", at index 10, is
    // 32844.
    std::vector<unsigned> widths{32885, 746, 747, 32828, 32829, 32830, 32831, 32841, 32842, 32843, 32844};
    // Adds the eight numbers 737 to 744 behind those eleven, at indexes 11 to 18. They have to
    // stay at the end, since putting them earlier would shift the commands of the labelled widths.
    for (unsigned c = 737; c <= 744; ++c)
        widths.push_back(c);
    // The order of the entries has no effect on lookup, which goes by name. A new row needs both
    // an entry here and a class of the same name; the headings and read-only rows at the end have
    // no class of their own and are built by MakeGroupRow and MakeStaticRow.
    return {
        // Choice rows.
        Choice("CIsFilledPropertyItem", 2, "  Is filled",
               "Indicates if the interior of the shape is filled or is transparent.", kNoYes, {32862, 32862}),
        Choice("CLineThicknessPropertyItem", 5, "  Line width",
               "Thickness of the border of the shape or thickness of the line in pixels. Thicknesses less than 1 pixel "
               "display as 1 pixel at monitor resolutions.",
               {"0", ".25", ".5", "1", "2", "3", "4", "5", "6", "7", "8", ""}, widths),
        Choice("CIsClosedPropertyItem", 7, "  Is closed",
               "Indicates if the last segment of the border of the shape is drawn.", kNoYes, {32801, 32801}),
        Choice("CIsAButtonPropertyItem", 11, "  Is a button",
               "Indicates if the shape is a button. A button can have actions like an URL Link, Stop Movie, etc. and "
               "sounds and can change appearance (button states) in reaction to mouse events like mouse over and mouse "
               "down.",
               kNoYes, {32946, 32946}),
        Choice("CHasStatesPropertyItem", 0, "  Has states", "Whether the button has over and down states", kNoYes,
               {507, 503}),
        Choice("CIsASymbolPropertyItem", 15, "  Is a symbol",
               "Indicates if the shape is a symbol. Use of symbols may reduce the size of the exported movie but "
               "symbols are limited in how they can be reshaped frame to frame.",
               kNoYes, {509, 508}),
        Choice(
            "CHitAreaPropertyItem", 17, "  Hit area",
            "Area that will respond to the mouse expressed as a percentage of the area of the button in its up state.",
            {"100 %", "125 %", "150 %", "175 %", "200 %", ""}, {514, 519, 515, 520, 516}),
        Choice("CHasBonesPropertyItem", 18, "  Has bones",
               "Indicates if the shape has bones. Bones are disabled for symbols. Bones provide a high level structure "
               "for manipulating a shape.",
               kNoYes, {529, 530}),
        Choice("CTextAlignPropertyItem", 22, "  Alignment", "Alignment of the text.", {"left", "center", "right", ""},
               {582, 583, 584, 585}),
        Choice("CTextLeadingPropertyItem", 23, "  Line spacing",
               "Spacing between multiline text expressed as a percentage of the natural spacing.",
               {"60 %", "70 %", "80 %", "90 %", "100 %", "110 %", "120 %", "130 %", "140 %", "150 %", "160 %", ""},
               Run(571, 11)),
        Choice("CMorphingPropertyItem", 24, "  Morphing",
               "Type of morphing, standard or nonlinear. Nonlinear morphing, good for rotational motion, increases the "
               "size of the swf file.",
               {"standard", "nonlinear", ""}, {606, 607}),
        Choice("CIsAMaskPropertyItem", 25, "  Is a mask",
               "Indicates if this is a mask. Ctrl+M toggles the appearance of masking.", kNoYes, {610, 609}),
        Choice("CIsReadOnlyPropertyItem", 28, "  Is read only", "Indicates if the text is read only.", kNoYes,
               {652, 651}),
        Choice("CHasWordWrapPropertyItem", 29, "  Word wrap", "Indicates if the text automatically wraps.", kNoYes,
               {654, 653}),
        Choice("CIsMultilinePropertyItem", 30, "  Is multi-line", "Indicates if the text is multi-line.", kNoYes,
               {656, 655}),
        Choice("CHasFieldBorderPropertyItem", 31, "  Has a border", "Indicates if there is a rectangular border.",
               kNoYes, {658, 657}),
        Choice("CIsPasswordPropertyItem", 32, "  Is a password", "Indicates if the text is displayed as *****.", kNoYes,
               {660, 659}),
        Choice("CHasScrollBarPropertyItem", 34, "  Has scroll bar", "Indicates if there is a vertical scroll bar.",
               kNoYes, {664, 665}),
        Choice("CHasHtmlPropertyItem", 36, "  Has html", "Indicates if the text has html tags in it.", kNoYes,
               {669, 668}),
        Choice("CIsTextSelectablePropertyItem", 40, "  Text selectable",
               "Indicates if dynamic text can be selected by the user.", kNoYes, {748, 749}),
        Choice("CGradientVStyleItem", 50, "  Has gradient style", "Gradient look of the component", kNoYes, {800, 801}),
        Choice("CLiquidVStyleItem", 51, "  Has liquid style", "Liquid look of the component", kNoYes, {802, 803}),
        Choice("CShadedVStyleItem", 52, "  Has shaded style", "Shaded look of the component", kNoYes, {804, 805}),
        Choice("CMultiPageContentItem", 78, "  Multipage content", "Whether the pane shows several pages", kNoYes,
               {968, 969}),
        Choice("CAutoHideBarItem", 81, "  Hide scrollbars", "Scroll bars hidden until needed",
               {"none", "horizontal", "vertical", "both", ""}, {970, 971, 972, 1009}),
        Choice("CAutoHideBar1Item", 81, "  Hide scrollbar", "Scroll bar hidden until needed", kNoYes, {970, 971}),
        Choice("CMultipleSelectionItem", 83, "  Multiple selection", "Whether several items can be selected", kNoYes,
               {980, 981}),
        Choice("CHorizontalPropertyItem", 84, "  Orientation", "Direction of the slider",
               {"horizontal", "vertical", ""}, {985, 986}),
        Choice("CBitmapCachingPropertyItem", 91, "  Bitmap caching",
               "Flash 8 option to increase the rendering speed of the Flash player by using caching.", kNoYes,
               {1011, 1010}),
        Choice("CComponentBorderPropertyItem", 92, "  Border", "Whether the component has a border", kNoYes,
               {6000, 6001}),
        Choice("CSlideNavigationPropertyItem", 93, "  Navigation controls", "Whether the show has navigation controls",
               kNoYes, {6002, 6003}),
        Choice("CComponentShadowPropertyItem", 96, "  Border shadow", "Shadow of the component's border",
               {"none", "10%", "20%", "30%", ""}, {6007, 6008, 6009, 6010}),
        Choice("CLoopPropertyItem", 97, "  Loop", "Whether the show starts again at its end", kNoYes, {6011, 6012}),
        Choice("CSlideSoundModePropertyItem", 99, "  Sound/slide timing", "How slides and their sounds are timed",
               {"sound stops when transition ends", "sound stops before next slide",
                "slide waits for sound to complete", ""},
               {6045, 6046, 6047}),
        Choice("CSlideSoundMode9PropertyItem", 99, "  Sound/slide timing", "How slides and their sounds are timed",
               {"sound stops before next slide", "slide waits for sound to complete", ""}, {6045, 6046}),
        Choice("CRepeatPropertyItem", 106, "  Repeat playlist", "Whether the playlist plays again",
               {"no", "selected file only", "yes", ""}, {6088, 6089, 6090}),
        Choice("CScaleModePropertyItem", 111, "  Scale/crop", "How the video fits the player",
               {"scale to fit", "scale and crop", "crop", "skin default", ""}, {6106, 6107, 6108, 6109}),
        Choice("CStartPausedPropertyItem", 112, "  Start paused", "Whether the player starts paused", kNoYes,
               {6104, 6105}),
        Choice("CComponentVersion689Item", 114, "  Version", "Player version the component is made for", version,
               {6149, 966, 967}),
        Choice("CComponentVersion89Item", 115, "  Version", "Player version the component is made for",
               {"Flash 9", "Flash 8", ""}, {6149, 966}),
        Choice("CComponentVersion69Item", 116, "  Version", "Player version the component is made for",
               {"Flash 9", "Flash 6", ""}, {6149, 967}),
        Choice("CComponentVersion9Item", 117, "  Version",
               "At this time there are 2 versions; the latest requires Flash 8 export", {"Flash 9", ""}, {6149}),
        Choice("CAfterGlowPropertyItem", 121, "  Afterglow effect", "Afterglow effect.", kNoYes, {6157, 6158}),
        Choice("CSolidBarsPropertyItem", 122, "  Solid bars", "Bars can be solid or broken into blocks", kNoYes,
               {6159, 6160}),
        Choice("CShufflePropertyItem", 135, "  Shuffle play", "Whether the items play in random order", kNoYes,
               {6185, 6186}),
        Choice("CEmbedSwfPropertyItem", 138, "  Load/embed",
               "Dynamically load swf from server or embed swf in animation", {"dynamically load", "embed swf", ""},
               {6189, 6190}),
        // Colour rows.
        Single("CBodyColorPropertyItem", 3, "  Color/fill", "Fill details, e.g. color, gradient, or bitmap.", 113),
        Single("CLineColorPropertyItem", 6, "  Line color", "Color of the border of the shape or of the line.", 114),
        Single("CDropShadowPropertyItem", 20, "  Drop shadow",
               "Add drop shadow. It does not look good with transitions.", 534),
        Single("CArrowVStyleItem", 53, "  Arrow color", "Color of the arrows", 806),
        Single("CBackgroundVStyleItem", 54, "  Background color", "Background color of the component", 807),
        Single("CBorderVStyleItem", 55, "  Border color", "Border color of the component", 808),
        Single("CCheckVStyleItem", 56, "  Check color", "Color of the check mark", 809),
        Single("CFaceVStyleItem", 57, "  Button color", "Color of the buttons", 810),
        Single("CRadioDotVStyleItem", 0, "  Radio dot color", "Color of the radio dot", 811),
        Single("CScrollBarVStyleItem", 59, "  Scroll bar color", "Color of the scroll bar", 812),
        Single("CScrollTrackVStyleItem", 60, "  Scroll track color", "Color of the scroll track", 813),
        Single("CSelectionVStyleItem", 61, "  Selection bar color", "Color of the selection bar", 814),
        Single("CTextColorVStyleItem", 62, "  Text color", "Color of the text", 815),
        Single("CTextSelectedVStyleItem", 63, "  Selected text color", "Color of selected text", 816),
        Single("CTextBackgroundColorItem", 82, "  Text background color", "Background color of the text", 979),
        Single("CDuotoneColor1Item", 118, "  Duotone color 1", "First color of the duotone look", 6152),
        Single("CDuotoneColor2Item", 119, "  Duotone color 2", "Second color of the duotone look", 6153),
        Single("CBarColorItem", 123, "  Bar color", "Color of spectrum bars.", 6154),
        Single("CPeakColorItem", 124, "  Peak color", "Color associated with peak volume.", 6155),
        // Rows that open an editor.
        Single("CFontPropertyItem", 9, "  Text", "Text, type face, size, and spacing.", 32905),
        Single("CDynamicTypePropertyItem", 33, "  Text", "Initial text, type face, style, and size.", 663),
        Single("CCheckBoxTextPropertyItem", 64, "  Label", "The label and its font", 817),
        Single("CListBoxTextPropertyItem", 65, "  Font", "Font and font size for list box items", 818),
        Single("CSlideShowTextPropertyItem", 98, "  Font", "Font of the captions", 6043),
        Single("CRichTextTextPropertyItem", 120, "  Text", "The text and its font", 6156),
        Single("CActionsPropertyItem", 12, "  Actions",
               "Button actions (e.g., go to frame, play, stop, get url, etc.) associated with the button.", 767),
        Single("CBtnSoundPropertyItem", 16, "  Sound", "Sound associated with the button.", 767),
        Single("CTransitionsPropertyItem", 27, "  Fade/size", "Add transitions (fades, zooms, etc).", 637),
        Single("CScrollBarSpecsPropertyItem", 35, "  Scroll bar details",
               "Layout and color definitions for the scroll bar.", 666),
        Single("CSpriteActionsPropertyItem", 37, "  Actions",
               "Actions triggered by a movie clip event such as load, unload, mouse down, etc. or a mouse event such "
               "as press. For AS3, add code to frame action.",
               1498),
        Single("CSpinRotatePropertyItem", 38, "  Spin/rotate", "Add spin and rotate effects.", 730),
        Single("CMotionScriptPropertyItem", 39, "  Motion script",
               "Add effect which is implemented using scripting, e.g. javascript for Html5 export.", 731),
        Single("CDocumentationPropertyItem", 42, "  Documentation",
               "Documentation for the movie clip and its action script", 754),
        Single("CParametersPropertyItem", 43, "  Parameters",
               "Parameters used in the movie clip's action script whose values can be changed through the Properties "
               "Dialog",
               755),
        Single("COnChangePropertyItem", 66, "  On change", "Script run when the value changes", 820),
        Single("CFileNamePropertyItem", 67, "  Content", "What the pane shows", 821),
        Single("CListItemsPropertyItem", 68, "  Items", "The items of the list", 822),
        Single("CBorderStylePropertyItem", 71, "  Line style", "Indicates style of the line.", 943, true),
        Single("CVarNamePropertyItem", 73, "  Variable name",
               "Variable name used in Flash 6/7/8 for an assignment statement like txt1var = \"hello\";  (with "
               "backward compatibility turned off). Not used in Flash 9.",
               930),
        Single("CMorphingHintsPropertyItem", 74, "  Morphing hints",
               "Provides hints to the export engine to produce correct motion.", 931),
        Single("CEmbedFlagsPropertyItem", 75, "  Embed characters",
               "Embedding characters in the swf like regular text can dramatically increase swf file size but insures "
               "that the font type you selected is used.",
               955, true),
        Single("CTextFieldLeadingPropertyItem", 76, "  Leading", "Spacing between lines in points.", 956, true),
        Single("CTextHtmlSettingsPropertyItem", 79, "  Text/html settings", "Text and html settings", 964),
        Single("CBevelSettingsPropertyItem", 80, "  Bevel settings", "Bevel of the component", 965),
        Single("CSliderSettingsPropertyItem", 85, "  Slider settings", "Range and start of the slider", 989),
        Single("C3dEffectPropertyItem", 86, "  3D", "Add 3D effect. 3D effects can result in large SWF files.", 33223),
        Single("CFiltersPropertyItem", 87, "  Filters (Flash 8)",
               "Flash 8 filters -- drop shadow, bevel, glow, adjust color, etc. -- that can be changed per frame",
               33227),
        Single("CBlendModePropertyItem", 88, "  Blend mode", "Flash 8 blend mode between movie layers", 993),
        Single("CSlideContentPropertyItem", 95, "  Content", "Slides of the show", 6006),
        Single("CParametersPassedPropertyItem", 100, "  Parameters passed",
               "Parameters passed to swf file; for example, ?conf=conf.xml", 6048),
        Single("CEaseInOutPropertyItem", 102, "  Ease in/out",
               "Tweening of object between this frame and next -- linear or with acceleration or deceleration", 6049),
        Single("CPositionPropertyItem", 103, "  Position/size", "Position of the object", 6050),
        Single("CMediaPlayerContentPropertyItem", 104, "  Playlist", "What the player plays", 6083),
        Single("CMediaPlayerSkinPropertyItem", 105, "  Skin", "Skin for the component", 6087),
        Single("CMediaPlayerColorsPropertyItem", 110, "  Color options", "Colors of the player", 6097),
        Single("CMotionPathPropertyItem", 113, "  Motion path",
               "A motion path is a user defined path connecting the first and last occurences of the object on the "
               "timeline",
               6138),
        Single("CFiltersV10PropertyItem", 125, "  Filters (Flash 10)",
               "Flash 10 filters -- desaturation, halftone, tritone, reflection, sketch, etc.", 33261),
        Single("CScrollBarSkinPropertyItem", 134, "  Scroll bar skin",
               "Skin for scroll bar; only applicable if the Flash export version is 9 or greater", 6184),
        Single("CAnimationPropertyItem", 137, "  Sequence name",
               "Name of animation sequence -- only applies to MD2 models", 6187),
        Single("CMenuItemsPropertyItem", 139, "  Menu items", "Add menu items to menu component", 6192),
        Single("CTreeItemsPropertyItem", 141, "  Tree items", "Add tree items to tree component", 6195),
        Single("CCSSEffectPropertyItem", 143, "  CSS3 animation",
               "Add effect using CSS3 animation which is incompatible with canvas effects", 33306),
        Single("CHtmlDivPropertyItem", 147, "  Html inside Div", "Html content of Div element", 6230),
        Single("CTextillateEffectPropertyItem", 148, "  Letter animation",
               "Animate text characters using textillate.js, lettering.js, jQuery.js, and animate.css", 33333),
        Single("CJQueryTextPropertyItem", 144, "", "Text for the Button, RadioBox, CheckBox, TextInput, or Text", 6220),
        Single("CJQueryBtnActionPropertyItem", 145, "", "JQuery Mobile button action -- go to page or go to url", 6221),
        Single("CJQueryContentPropertyItem", 146, "",
               "JQuery Mobile Widgets (e.g, Button) in the ControlGroup, Toolbar, Navbar, or ListView.", 6225),
        // Number rows.
        Number("CClippingDepthPropertyItem", 26, "  Masking depth",
               "Number of objects below mask that are masked (excluding groups).", 0, 1000, 611, true),
        Number("CStillsDurationPropertyItem", 107, "  Stills duration (s)", "How long a still image shows", 0, 1000,
               6094),
        Number("CFlvBufferTimePropertyItem", 108, "  FLV/MP4 buffer time (s)", "Video buffered before playing", 0, 1000,
               6095),
        Number("CAudioVolumePropertyItem", 109, "  Starting volume", "Volume when the player starts", 0, 100, 6096),
        Number("CRotationXPropertyItem", 128, "  X rotation", "Rotation about x axis in degrees", -360, 360, 6179),
        Number("CRotationYPropertyItem", 129, "  Y rotation", "Rotation about y axis in degrees", -360, 360, 6180),
        Number("CCameraXPropertyItem", 130, "  X camera position", "Camera position on x axis", -4000, 4000, 6181),
        Number("CCameraYPropertyItem", 131, "  Y camera position", "Camera position on y axis", -4000, 4000, 6182),
        Number("CCameraZPropertyItem", 132, "  Z camera position", "Camera position on z axis", -4000, 4000, 6183),
        Number("CScalingPropertyItem", 133, "  Scaling", "Scaling of model -- only applies to ASE, MD2, and OBJ models",
               0, 100, 6178),
        Number("CLoopsPropertyItem", 136, "  Animation loops",
               "Number of animation loops -- only applies to MD2 models", 1, 100, 6188),
        Number("CMenuHeightPropertyItem", 140, "  Menu item height", "Height of menu items in pixels", 10, 100, 6193),
        // Headings and read-only rows.
        Single("Look", 1, "Look", "", 0),
        Single("Behavior", 10, "Behavior", "", 0),
        Single("Effects", 19, "Effects", "", 0),
        Single("ImportedObject", 101, "  Imported object", "File path for the imported object", 0),
        Single("LibrarySymbol", 72, "  Library symbol",
               "Indicates if the movie clip is from the movie clip symbol library.", 0),
        Single("TextureFile", 126, "  Texture file", "Texture file", 0),
        Single("TextureClass", 127, "  Texture class",
               "Texture class found in bitmap symbol library associated with texture file", 0),
    };
}

}  // namespace

const std::vector<RowSpec>& AllRowSpecs()
{
    // Built on the first call, and only once even if several threads arrive together. The vector
    // is const and never grows afterwards, which is what allows FindRowSpec to keep pointers to
    // its elements and hand out references to them.
    static const std::vector<RowSpec> specs = BuildSpecs();
    return specs;
}

// The name must not be null, as it is turned into a string_view. The row macros pass their class
// name as text, so a class declared without a table entry compiles and stops the program only when
// the first such row is constructed.
const RowSpec& FindRowSpec(const char* name)
{
    // The index is made once from the finished table. Its string_view keys point at the name
    // literals and compare by content, so the caller's text need not be the same pointer as the
    // one in the table.
    static const std::map<std::string_view, const RowSpec*> byName = [] {
        std::map<std::string_view, const RowSpec*> out;
        // With emplace the first entry of a name wins, and a later entry with the same name would
        // never be found.
        for (const RowSpec& spec : AllRowSpecs())
            out.emplace(spec.name, &spec);
        return out;
    }();
    const auto it = byName.find(name);
    if (it == byName.end()) {
        // The name is printed before the abort because abort ends the program at once, without
        // unwinding or running destructors. Callers can therefore use the result with no check.
        std::fprintf(stderr, "pellwick: no property row named %s\n", name);
        std::abort();
    }
    // The reference stays valid until the program's static objects are destroyed, so callers may
    // keep it without copying the entry.
    return *it->second;
}

// The base receives the whole command list, and the current index before any choice has been
// added. The row classes default that index to -1, which matches no choice.
CCommandCboPropertyItem::CCommandCboPropertyItem(const RowSpec& spec, int current, bool enabled)
    : CCboPropertyItem(spec.id, spec.label, current, spec.help, enabled, spec.commands)
{
    // Choices are added in table order, so the index the user picks is also the index of its
    // command. Sorting or skipping entries here would make rows post the wrong command.
    for (const std::string& choice : spec.choices)
        AddChoice(choice);
}

// Rows without a target share this single object, created on first use. HandOver never reads its
// window field: for these rows it asks GetMainCommandWindow at the time of the choice.
CJQueryPending& MainJQueryPending()
{
    static CJQueryPending pending;
    return pending;
}

namespace {

// Passes one choice to the window that has to apply it. A null target means the main window, both
// for the fields filled and for the window that gets the message.
void HandOver(CJQueryPending* target, const std::string& key, int index)
{
    CJQueryPending& to = target ? *target : MainJQueryPending();
    // The fields are filled before the message goes out, because it is posted and handled later,
    // from the message loop, and the receiver has to find them ready. A pending object holds one
    // option, so the next hand-over to the same target replaces it.
    to.key = key;
    to.index = index;
    // A given target whose window is null does not fall back to the main window. The choice is
    // then stored but nothing is posted, which keeps it from reaching the objects selected on the
    // stage.
    const platform::HWND window = target ? target->window : GetMainCommandWindow();
    if (window)
        platform::PostMessage(window, platform::WM_COMMAND, kJQueryOptionCommand, 0);
}

}  // namespace

// The base gets no command list here, as Activate is replaced and every choice goes through
// HandOver. The target is kept as a bare pointer, so it must outlive the row. The constructor does
// not set m_strKey; whoever builds the row has to do that before a choice is made.
CJQueryEnumeratedPropertyItem::CJQueryEnumeratedPropertyItem(CJQueryPending* target, int id, std::string label,
                                                             int current, std::string help, bool enabled)
    : CCboPropertyItem(id, std::move(label), current, std::move(help), enabled),
      m_pTarget(target)
{}

void CJQueryEnumeratedPropertyItem::Activate()
{
    // A disabled row hands over nothing and leaves the pending fields as they were.
    if (!m_bEnabled)
        return;
    // Starts at -1, the same value a fresh CJQueryPending holds, so the index is defined before
    // GetCurSel receives it.
    int index = -1;
    GetCurSel(index);
    HandOver(m_pTarget, m_strKey, index);
}

CJQueryBooleanPropertyItem::CJQueryBooleanPropertyItem(CJQueryPending* target, int id, std::string label, int current,
                                                       std::string help, bool enabled)
    : CCboPropertyItem(id, std::move(label), current, std::move(help), enabled),
      m_pTarget(target)
{}

// Sends the index and not a truth value, so the receiver reads a Boolean option just as it reads
// an enumerated one. What index 0 or 1 means depends on the order in which the row's choices were
// added.
void CJQueryBooleanPropertyItem::Activate()
{
    if (!m_bEnabled)
        return;
    int index = -1;
    GetCurSel(index);
    HandOver(m_pTarget, m_strKey, index);
}

// A null label selects the one from the table, while a given label, even an empty one, replaces
// it. An entry with no commands leaves the command at 0; otherwise only the first command is used.
CEditorPropertyItem::CEditorPropertyItem(const RowSpec& spec, std::string value, bool enabled, const char* label)
    : CPropertyItem(spec.id, label ? label : spec.label, std::move(value), spec.help, enabled, false),
      m_nCommand(spec.commands.empty() ? 0u : spec.commands[0]),
      m_bEnabledOnly(spec.enabledOnly)
{
    // Two rows take a typed text; every other opens its editor from "...".
    const std::string_view name = spec.name;
    // Set in the body because the flag is inherited and cannot stand in the initialiser list. The
    // test goes by table name, so renaming either of these rows without changing this line would
    // turn it into a "..." row.
    m_bTextEditor = name == "CVarNamePropertyItem" || name == "CAnimationPropertyItem";
}

void CEditorPropertyItem::Activate()
{
    // A disabled row still posts unless its entry is marked enabledOnly. Disabled, the spin/rotate
    // row posts 730, while the line style row, which carries the mark, posts nothing; enabled,
    // both post.
    if (m_bEnabled || !m_bEnabledOnly)
        PostCommand(m_nCommand);
}

// Works on a copy and leaves m_strValue with its line breaks. "Arial\r\nBold" becomes "Arial
// Bold": the pair gives one blank, not two, since only the line feed turns into one. An empty line
// in between leaves two blanks in a row.
std::string CFontPropertyItem::SummaryText() const
{
    std::string out;
    for (const char c : m_strValue)
        if (c != '\r')
            out += c == '\n' ? ' ' : c;
    return out;
}

// Does not look at the enabled state, so a disabled row shows its summary in the same way.
void CFontPropertyItem::DrawValue(ui::CDC& dc, const platform::RECT& rect) const
{
    // The rectangle is const, so a copy is narrowed; the last 2 pixels on the right are neither
    // filled nor written on here.
    platform::RECT r = rect;
    r.right -= 2;
    // The background has to be filled before the text is drawn, or it would cover the text.
    dc.FillRect(r, ui::RGB(255, 255, 255));
    DrawShortenedLine(dc, r, SummaryText());
}

namespace {

// Counterpart of HandOver for rows that only open an editor: the command number says everything,
// so no pending fields are needed. With neither a target nor a main window the request is dropped
// silently.
void PostTo(platform::HWND target, unsigned command)
{
    const platform::HWND window = target ? target : GetMainCommandWindow();
    if (window)
        platform::PostMessage(window, platform::WM_COMMAND, command, 0);
}

}  // namespace

// Id 144 and command 6220 come from the table, but the label there is empty, so the caller
// supplies the text to show.
CJQueryTextPropertyItem::CJQueryTextPropertyItem(platform::HWND target, std::string label, std::string value,
                                                 std::string help, bool enabled)
    : CFontPropertyItem(FindRowSpec("CJQueryTextPropertyItem"), std::move(value), enabled, nullptr),
      m_pTarget(target)
{
    // Label and help are overwritten after the base has taken them from the table. This happens
    // without a check, so an empty argument gives an empty label or help text.
    m_strLabel = std::move(label);
    m_strHelp = std::move(help);
}

// Replaces the inherited Activate so that the message goes to the row's own target. Like an editor
// row without the enabledOnly mark, it posts while disabled too.
void CJQueryTextPropertyItem::Activate() { PostTo(m_pTarget, m_nCommand); }

// Supplies the constructor and Activate that PELLWICK_JQUERY_ROW only declares, so a name used
// there needs a line here as well or the program will not link. The name also becomes the lookup
// text and must be in the table.
#define PELLWICK_JQUERY_ROW_BODY(Name)                                                                                 \
    Name::Name(platform::HWND target, std::string label, std::string value, std::string help, bool enabled)            \
        : CEditorPropertyItem(FindRowSpec(#Name), std::move(value), enabled, nullptr),                                 \
          m_pTarget(target)                                                                                            \
    {                                                                                                                  \
        m_strLabel = std::move(label);                                                                                 \
        m_strHelp = std::move(help);                                                                                   \
    }                                                                                                                  \
    void Name::Activate() { PostTo(m_pTarget, m_nCommand); }
// Expands to a row with id 145 that posts 6221; the content row below gets id 146 and 6225. Their
// base is CEditorPropertyItem, so they do not get the one-line summary of the text row.
PELLWICK_JQUERY_ROW_BODY(CJQueryBtnActionPropertyItem)
PELLWICK_JQUERY_ROW_BODY(CJQueryContentPropertyItem)

CGroupPropertyItem* MakeGroupRow(const char* name, bool enabled)
{
    // The name is a table entry such as "Look", not a class name, and a wrong one stops the
    // program in FindRowSpec. Only id, label and help are passed on; the command 0 of the entry is
    // not used.
    const RowSpec& spec = FindRowSpec(name);
    // Returns a bare pointer from new, so the caller has to take over ownership or pass it on.
    return new CGroupPropertyItem(spec.id, spec.label, spec.help, enabled);
}

// Same pattern for read-only rows such as "TextureFile", with the value to show as an extra
// argument. The caller receives the new row and is responsible for it.
CStaticPropertyItem* MakeStaticRow(const char* name, std::string value, bool enabled)
{
    const RowSpec& spec = FindRowSpec(name);
    return new CStaticPropertyItem(spec.id, spec.label, std::move(value), spec.help, enabled);
}

}  // namespace properties
