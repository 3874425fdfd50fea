// The main menus of the interface styles, as tables: each entry's path
// (submenus separated by " > "), command and the menus that carry it.
// Commands whose handlers land with the tools, editing and timeline
// commands show here and stay disabled until then.
#include "app/MainMenus.h"

#include <string_view>

#include "app/MainFrame.h"

namespace {

// Builds the main menu of an interface style from one flat table. A style id is turned into a menu
// resource number, that number into a single bit, and BuildMainMenu walks the table once, taking
// the entries whose mask holds the bit and creating submenus as their paths call for them. The
// resource numbers are repeated in MenuResourceOfStyle, MenuLoadFailureOfStyle, MenuBit and the
// check in BuildMainMenu, so a new menu has to be added to each of them and given a bit here.
// Nothing is cached: each call produces a separate menu.
enum : unsigned {
    kBasic = 1,  // resource 721: wizards and basic level
    // Each menu needs a power of two of its own, since an entry's mask is a sum of these and is
    // tested with a bitwise and. A value such as 3 would stand for the basic and advanced menus at
    // once.
    kAdvanced = 2,  // resource 128
    kHtml5 = 4,  // resource 4767
    kJQuery = 8,  // resource 4790
    kSlideshow = 16,  // resource 6239
    // The sum 1 + 2 + 4 + 8 + 16. A further menu with bit 32 would get none of the kAll entries
    // until this value is raised to 63.
    kAll = 31,
    // Comes to 28. Joined with kAdvanced it makes 30, which leaves out only the basic menu: the
    // separator above the style submenu uses that mask, and 30 & 1 is 0.
    kHtml5Styles = kHtml5 | kJQuery | kSlideshow,
};

// One line of a menu. An entry names its whole path rather than a parent entry, so it can be moved
// or removed without mending links in other entries. Submenus have no entry of their own; they
// exist only because some path runs through them.
struct Entry {
    // Submenu names are compared as exact text, ampersand included: "File > ..." beside "&File >
    // ..." would open a second top-level menu. Text after a tab is handed on as part of the
    // entry's caption; nothing here binds the key it names, so a changed shortcut has to be
    // changed where the key is handled too.
    const char* path;  // "" after a ">" is a separator in that submenu
    // Not unique in the table. 33217 appears as "Diagnose Web Page Problems..." for the basic and
    // advanced menus and as "Diagnose Html5 Problems..." for the HTML5 one. Such masks do not
    // overlap, so no menu shows the command twice. Separators carry 0, which is never passed on.
    platform::UINT id;
    // A combination of the bits above. An entry with 0 here would appear in no menu.
    unsigned menus;
};

// The order here is the order on screen, both of entries and of the submenus, which take their
// place at the first entry a menu carries. Separators are filtered like commands and neighbours
// are not merged, so their masks must match what surrounds them: the one above "Views >
// Wizards..." is kAdvanced | kBasic, as are the Wizards entries together, and the HTML5 menus keep
// just the separator that follows. In the two Rotate captions \xB0 is a single byte, and a hex
// digit typed directly after it would be read as part of the escape.
const Entry kEntries[] = {
    {"&File > &New\tCtrl+N", ID_FILE_NEW, kAll},
    {"&File > &Open...\tCtrl+O", ID_FILE_OPEN, kAll},
    {"&File > &Save\tCtrl+S", ID_FILE_SAVE, kAll},
    {"&File > Save &As...", ID_FILE_SAVE_AS, kAll},
    {"&File > ", 0, kAll},
    {"&File > Import Image...", 32979, kAll},
    {"&File > Import SVG Graphic...", 33291, kAll},
    {"&File > Import Vector Graphic (Clip Art)...", 32978, kAll},
    {"&File > Import...", 33196, kAll},
    {"&File > Export/Publish Movie > Integrate with Web Page Editor...", 33294, kHtml5 | kJQuery},
    {"&File > Export/Publish Movie > As Html5 Code...", 33270, kHtml5 | kJQuery},
    {"&File > Export/Publish Movie > As Html5 Web Page...", 33268, kHtml5 | kJQuery},
    {"&File > Export/Publish Movie > As Html5 Web Page...", 33376, kSlideshow},
    {"&File > Export/Publish Movie > List Files to Upload...", 33293, kHtml5 | kJQuery},
    {"&File > Export/Publish Movie > Add Html5 to Web Page with Iframe... > Step 1: Copy Html5 Files to Internet",
     33369, kHtml5 | kJQuery},
    {"&File > Export/Publish Movie > Add Html5 to Web Page with Iframe... > Step 2: Create Iframe Tag for Web Page",
     33368, kHtml5 | kJQuery},
    {"&File > Export/Publish Movie > Add Html5 to WordPress Page...", 33343, kHtml5 | kJQuery},
    {"&File > Export/Publish Movie > Create Mobile App...", 33330, kHtml5 | kJQuery},
    {"&File > Export/Publish Movie > As SWF (Flash Movie)...", 4000, kAdvanced | kBasic},
    {"&File > Export/Publish Movie > As SWF (Flash Movie) and HTML Page...", 32948, kAdvanced | kBasic},
    {"&File > Export/Publish Movie > As Html5 Animation...", 33273, kAdvanced | kBasic},
    {"&File > Export/Publish Movie > As SVG (Scalable Vector Graphics)...", 33184, kAll},
    {"&File > Export/Publish Movie > As AVI/MP4 Movie...", 33303, kAll},
    {"&File > Export/Publish Movie > As Animated GIF using ImageMagick > Install ImageMagick...", 33339, kAll},
    {"&File > Export/Publish Movie > As Animated GIF using ImageMagick > As Animated GIF...", 33337, kAll},
    {"&File > Export/Publish Movie > As Frame Captures... ", 32872, kAll},
    {"&File > Export/Publish Movie > Save as Generator Template...", 32953, kAdvanced | kBasic},
    {"&File > Export/Publish Movie > Add Flash Movie to Web Page (Wizard)...", 33216, kAdvanced | kBasic},
    {"&File > Export/Publish Movie > Add Flash Movie to Web Page (Expert Mode)...", 33149, kAdvanced | kBasic},
    {"&File > Export/Publish Movie > Add Flash Movie to Web Page with Iframe... > Step 1: Copy SWF File to Internet",
     33345, kAdvanced},
    {"&File > Export/Publish Movie > Add Flash Movie to Web Page with Iframe... > Step 2: Create Iframe Tag for Web Page",
     33342, kAdvanced | kBasic},
    {"&File > Export/Publish Movie > As Mobile App using AIR SDK > Download AIR SDK...", 33278, kAdvanced},
    {"&File > Export/Publish Movie > As Mobile App using AIR SDK > Preview App...", 33284, kAdvanced},
    {"&File > Export/Publish Movie > As Mobile App using AIR SDK > Create Android App...", 33286, kAdvanced},
    {"&File > Export/Publish Movie > Export Settings...", 33181, kAdvanced | kBasic},
    {"&File > Export/Publish Movie > Diagnose Web Page Problems...", 33217, kAdvanced | kBasic},
    {"&File > Export/Publish Movie > Diagnose Html5 Problems...", 33217, kHtml5},
    {"&File > Export/Publish Movie > Confirm Required Files on Internet...", 33366, kHtml5Styles},
    {"&File > Export/Publish Movie > As Flash Animation", 33373, kHtml5Styles},
    {"&File > Export/Publish Movie > Export Settings...", 33289, kHtml5 | kJQuery},
    {"&File > Insert Pellwick Movie...", 32890, kAll},
    {"&File > Insert from Animation Libraries > Web Interfaces...", 33117, kAll},
    {"&File > Insert from Animation Libraries > Text Effects Templates...", 32951, kAll},
    {"&File > Insert from Animation Libraries > Clip Art...", 33066, kAll},
    {"&File > Insert from Animation Libraries > Animated Clip Art...", 33110, kAll},
    {"&File > Insert from Animation Libraries > Buttons...", 33085, kAll},
    {"&File > Object/Script Library...", 33347, kAll},
    {"&File > Action Script &Classes > &New Class...", 33247, kAll},
    {"&File > Action Script &Classes > &Open Class...", 33248, kAll},
    {"&File > Action Script &Classes > &Document Class...", 33260, kAll},
    {"&File > Action Script &Classes > &Root Paths for Classes...", 33251, kAll},
    {"&File > ", 0, kAdvanced | kHtml5Styles},
    // The style submenu: all seven styles in the advanced menu, the three
    // HTML5 styles in the HTML5 menus; the basic menu has none.
    {"&File > User Interface Style/Export Mode > Html5 Animation > Html5 with Keyframe Animation", ID_STYLE_HTML5, kAdvanced},
    {"&File > User Interface Style/Export Mode > Html5 Animation > Html5 with jQuery Mobile Pages/Widgets", ID_STYLE_JQUERY, kAdvanced},
    {"&File > User Interface Style/Export Mode > Html5 Animation > Html5 Slideshow Ad", ID_STYLE_SLIDESHOW, kAdvanced},
    {"&File > User Interface Style/Export Mode > Flash Animation > Wizards for Effects/Slideshow", ID_STYLE_WIZARDS, kAdvanced},
    {"&File > User Interface Style/Export Mode > Flash Animation > Basic Skill Level", ID_STYLE_BASIC, kAdvanced},
    {"&File > User Interface Style/Export Mode > Flash Animation > Advanced Skill Level", ID_STYLE_ADVANCED, kAdvanced},
    {"&File > User Interface Style/Export Mode > Flash Animation > Cartooning with Bones", ID_STYLE_BONES, kAdvanced},
    {"&File > User Interface Style/Export Mode > Html5 with Keyframe Animation", ID_STYLE_HTML5, kHtml5Styles},
    {"&File > User Interface Style/Export Mode > Html5 with jQuery Mobile Pages/Widgets", ID_STYLE_JQUERY, kHtml5Styles},
    {"&File > User Interface Style/Export Mode > Html5 Slideshow Ad", ID_STYLE_SLIDESHOW, kHtml5Styles},
    {"&File > Trace Image > Display Image...", 32866, kAll},
    {"&File > Trace Image > Clear Image", 32870, kAll},
    {"&File > Configure...", 33213, kAll},
    {"&File > Preferences...", 32908, kAll},
    {"&File > ", 0, kAll},
    {"&File > Recent File", ID_FILE_MRU_FILE1, kAll},
    {"&File > ", 0, kAll},
    {"&File > E&xit\tAlt+F4", ID_APP_EXIT, kAll},

    {"Edit > &Undo\tCtrl+Z", ID_EDIT_UNDO, kAll},
    {"Edit > Redo\tCtrl+Y", ID_EDIT_REDO, kAll},
    {"Edit > Delete Objects\tDel", 32796, kAll},
    {"Edit > Unselect All\tCtrl+Shift+A", 32824, kAll},
    {"Edit > ", 0, kAll},
    {"Edit > Cu&t Objects\tCtrl+X", ID_EDIT_CUT, kAll},
    {"Edit > &Copy Objects\tCtrl+C", ID_EDIT_COPY, kAll},
    {"Edit > &Paste Objects\tCtrl+V", ID_EDIT_PASTE, kAll},
    {"Edit > Paste Objects Complete Copy\tCtrl+W", 33241, kAll},
    {"Edit > Paste Objects to Beginning", 32891, kAll},
    {"Edit > Paste Objects to End", 288, kAll},
    {"Edit > Paste to File...", 32975, kAll},
    {"Edit > ", 0, kAll},
    {"Edit > Select All\tCtrl+A", 32823, kAll},
    {"Edit > Undo History...", 32918, kAll},
    {"Edit > Redo History...", 32919, kAll},
    {"Edit > Edit Text...", 32905, kAll},
    {"Edit > Clear Edit Buffer", 33255, kAll},

    {"Views > Score/Timeline...\tShift+F3", 638, kAdvanced | kHtml5 | kJQuery},
    {"Views > Movie Overview...\tAlt+F3", 33150, kAdvanced | kHtml5 | kJQuery},
    {"Views > Actions and Sounds Overview...\tCtrl+E", 32907, kAdvanced | kHtml5},
    {"Views > Navigation Overview...", 33191, kAdvanced | kBasic},
    {"Views > List of Objects...\tF9", 4144, kAll},
    {"Views > List of Key Frames...\tCtrl+K", 4145, kAll},
    {"Views > List of Scenes...\tShift+F2", 33208, kAdvanced | kBasic},
    {"Views > Symbol Library...\tF11", 33204, kAdvanced},
    {"Views > Story &Board...", 33067, kAll},
    {"Views > ", 0, kAdvanced | kBasic},
    {"Views > Wizards (Effects, SlideShow)...", ID_STYLE_WIZARDS, kAdvanced},
    {"Views > Wizards...", ID_STYLE_WIZARDS, kBasic},
    {"Views > ", 0, kAll},
    {"Views > &Status Bar", ID_VIEW_STATUS_BAR, kAll},
    {"Views > Tools", 32927, kAll},

    {"Objects > Select/Move\tSpace", ID_SELECT_OBJECTS, kAll},
    {"Objects > Properties...\tP", 32952, kAll},
    {"Objects > Draw > Rectangle", 32775, kAll},
    {"Objects > Draw > Square", 32780, kAll},
    {"Objects > Draw > Rounded Rectangle", 32997, kAll},
    {"Objects > Draw > Ellipse", 32779, kAll},
    {"Objects > Draw > Circle with Line Segments", 32778, kAll},
    {"Objects > Draw > Circle with Curves", 287, kAll},
    {"Objects > Draw > Star", 945, kAll},
    {"Objects > Draw > Polygon", 946, kAll},
    {"Objects > Draw > Point by Point", 32781, kAll},
    {"Objects > Draw > Point by Point, Open Border", 32783, kAll},
    {"Objects > Draw > Line", 32784, kAll},
    {"Objects > Draw > Freehand Shape", 640, kAll},
    {"Objects > Draw > Freehand Line", 641, kAll},
    {"Objects > Add Text > Add Static Text...", 136, kAll},
    {"Objects > Add Text > Add Dynamic Text", 33063, kAll},
    {"Objects > Add Text > Default Text Color...", 33281, kAll},
    {"Objects > Transforms > Rotate\tR", 4148, kAll},
    {"Objects > Transforms > Scale/Resize\tS", 4147, kAll},
    {"Objects > Transforms > Slant\tCtrl+Alt+S", 146, kAll},
    {"Objects > Transforms > Numeric...\tN", 33077, kAll},
    {"Objects > Transforms > Squish\tCtrl+Alt+Q", 32840, kAll},
    {"Objects > Transforms > Perspective\tCtrl+Alt+P", 32878, kAll},
    {"Objects > Transforms > Rotate/Shift Gradient Fill", 32950, kAll},
    {"Objects > Transforms > Scale Gradient Fill", 33018, kAll},
    {"Objects > Transforms > Scale Image Fill", 643, kAll},
    {"Objects > Transforms > Rotate Image Fill", 32999, kAll},
    {"Objects > Transforms > Shift Image Fill", 33000, kAll},
    {"Objects > Transforms > Flip Horizontally\tCtrl+Alt+H", 32811, kAll},
    {"Objects > Transforms > Flip Vertically\tCtrl+Alt+V", 32812, kAll},
    {"Objects > Transforms > Rotate Left 90\xB0", 32813, kAll},
    {"Objects > Transforms > Rotate Right 90\xB0", 32814, kAll},
    {"Objects > Transforms > Center\tCtrl+Alt+C", 33002, kAll},
    {"Objects > Transforms > Break Apart Text > Break into Text Characters", 32934, kAll},
    {"Objects > Transforms > Break Apart Text > Convert to a Shape with Points", 32935, kAll},
    {"Objects > Transforms > Scale/Translate Movie...", 32884, kAll},
    {"Objects > Transforms > Scale/Translate Selected Frames...", 32887, kAll},
    {"Objects > Transforms > Scale/Translate Selected Shapes...", 32888, kAll},
    {"Objects > Selection Scope > This Frame", ID_SCOPE_THIS_FRAME, kAdvanced | kBasic | kHtml5 | kJQuery},
    {"Objects > Selection Scope > All Frames", ID_SCOPE_ALL_FRAMES, kAdvanced | kBasic | kHtml5 | kJQuery},
    {"Objects > Selection Scope > This Frame to First Frame", ID_SCOPE_TO_FIRST, kAdvanced | kBasic | kHtml5 | kJQuery},
    {"Objects > Selection Scope > This Frame To Last Frame", ID_SCOPE_TO_LAST, kAdvanced | kBasic | kHtml5 | kJQuery},
    {"Objects > Fill and Border > Filled Shape", 32862, kAll},
    {"Objects > Fill and Border > Transparent Fill", 32863, kAll},
    {"Objects > Fill and Border > Last Segment Closed", 32801, kAll},
    {"Objects > Fill and Border > No Border", 32885, kAll},
    {"Objects > Fill and Border > Line Color...", 114, kAll},
    {"Objects > Fill and Border > Border Thickness...", 32827, kAll},
    {"Objects > Color/Image Fill...\tF", 113, kAll},
    {"Objects > Hide Selection", 32865, kAll},
    {"Objects > ", 0, kAdvanced | kHtml5 | kJQuery},
    {"Objects > Group\tCtrl+G", 32816, kAll},
    {"Objects > Ungroup\tCtrl+Shift+G", 32817, kAll},
    {"Objects > Add to Group\tCtrl+Alt+G", 33210, kAll},
    {"Objects > Change Depth > Bring Forward\tCtrl+Up", 602, kAll},
    {"Objects > Change Depth > Send Backward\tCtrl+Down", 603, kAll},
    {"Objects > Change Depth > Bring to Front\tCtrl+Shift+Up", 32807, kAll},
    {"Objects > Change Depth > Send to Back\tCtrl+Shift+Down", 32810, kAll},
    {"Objects > Change Depth > Bring Forward Selection...\tAlt+Up", 32808, kAll},
    {"Objects > Change Depth > Send Backward Selection...\tAlt+Down", 32809, kAll},
    {"Objects > Align > Left\tCtrl+Shift+L", 33071, kAll},
    {"Objects > Align > Right\tCtrl+Shift+R", 33072, kAll},
    {"Objects > Align > Top\tCtrl+Shift+T", 33073, kAll},
    {"Objects > Align > Bottom\tCtrl+Shift+B", 33074, kAll},
    {"Objects > Align > Horizontal Center\tCtrl+Shift+H", 33075, kAll},
    {"Objects > Align > Vertical Center\tCtrl+Shift+V", 33076, kAll},
    {"Objects > Space Evenly > Horizontally", 33237, kAll},
    {"Objects > Space Evenly > Vertically", 33238, kAll},
    // Before the symbol entries, so that Convert to Movie Clip stays the last.
    {"Objects > Rename Shape...", 33116, kAll},
    {"Objects > Invert Selection\tCtrl+I", 32903, kAll},
    {"Objects > Hide Objects\tCtrl+H", 32902, kAll},
    {"Objects > Select Same Color", 32929, kAll},
    {"Objects > Last Selection\tCtrl+L", 32991, kAll},
    {"Objects > Advanced > Morph Source...", 32889, kAll},
    {"Objects > Advanced > Change AS3 Component Skins...", 33272, kAdvanced},
    // The bones of the selected shape (the property grid's "Has bones" row
    // and the bones bar stand for these elsewhere).
    {"Objects > Bones > Has Bones", 530, kAdvanced},
    {"Objects > Bones > No Bones", 529, kAdvanced},
    {"Objects > Bones > Create Bones", 6064, kAdvanced},
    {"Objects > Bones > Identify Rotation Joint of Each Bone", 6063, kAdvanced},
    {"Objects > Bones > Add a Basic Human Skeleton", 634, kAdvanced},
    {"Objects > Bones > Body (Leave Bones)", 531, kAdvanced},
    {"Objects > Add Component > Push Button", 792, kAdvanced},
    {"Objects > Add Component > Check Box", 793, kAdvanced},
    {"Objects > Add Component > Slider/Scrollbar", 33225, kAdvanced},
    {"Objects > Add Component > List Box", 794, kAdvanced},
    {"Objects > Add Component > Combo Box", 33224, kAdvanced},
    {"Objects > Add Component > Content Pane", 795, kAdvanced},
    {"Objects > Add Component > Slide Show/Rotating Images", 33233, kAdvanced | kHtml5Styles},
    {"Objects > Add Component > Media Player", 6084, kAdvanced | kHtml5Styles},
    {"Objects > Add Component > Spectrum Analyzer", 33253, kAdvanced},
    {"Objects > Add Component > Rich Text Editor", 33257, kAdvanced},
    {"Objects > Add Component > Date Chooser", 33256, kAdvanced},
    {"Objects > Add Component > Color Picker", 33258, kAdvanced},
    {"Objects > Add Component > Knob", 33259, kAdvanced},
    {"Objects > Add Component > Menu", 6191, kAdvanced},
    {"Objects > Add Component > Tree", 33264, kAdvanced},
    {"Objects > Add Component > Div Element with Custom Html", 6229, kHtml5Styles},
    {"Objects > Add jQuery Mobile Widget > Button", 33311, kJQuery},
    {"Objects > Add jQuery Mobile Widget > CheckBox", 33323, kJQuery},
    {"Objects > Add jQuery Mobile Widget > ControlGroup", 33325, kJQuery},
    {"Objects > Add jQuery Mobile Widget > ListView", 33321, kJQuery},
    {"Objects > Add jQuery Mobile Widget > Navbar (Top or Bottom)", 33328, kJQuery},
    {"Objects > Add jQuery Mobile Widget > RadioBox", 33324, kJQuery},
    {"Objects > Add jQuery Mobile Widget > TextInput", 33322, kJQuery},
    {"Objects > Add jQuery Mobile Widget > Toolbar (Header or Footer)", 33320, kJQuery},
    {"Objects > ", 0, kAll},
    {"Objects > Add to Symbol Library...\tCtrl+F11", 33205, kAdvanced},
    {"Objects > Add to Object/Script Library...", 6248, kAdvanced | kHtml5 | kJQuery},
    {"Objects > Add Button", 33221, kAdvanced | kHtml5},
    {"Objects > Add Movie Clip", 33082, kAdvanced | kHtml5},
    {"Objects > Convert to Button", 33222, kAdvanced | kHtml5},
    {"Objects > Edit Button States...", 960, kAdvanced | kHtml5},
    {"Objects > Convert to Movie Clip", 33081, kAdvanced | kHtml5},

    {"Points > Select/Move > This Frame", 32881, kAdvanced | kBasic | kHtml5 | kJQuery},
    {"Points > Select/Move > All Frames", 32895, kAdvanced | kBasic | kHtml5 | kJQuery},
    {"Points > Select/Move > This Frame to First Frame", 32915, kAdvanced | kBasic | kHtml5 | kJQuery},
    {"Points > Select/Move > This Frame to Last Frame", 32914, kAdvanced | kBasic | kHtml5 | kJQuery},
    {"Points > Move Point", 32787, kAll},
    {"Points > Add", 32904, kAll},
    {"Points > Add Curve", 32788, kAll},
    {"Points > Append to Line", 32883, kAll},
    {"Points > Delete", 32786, kAll},
    {"Points > Set Position...", 32899, kAll},
    {"Points > Select/Move Shape Point", 677, kAdvanced},
    {"Points > Select/Move Bones Point", 678, kAdvanced},
    {"Points > Share Joints between Bones", 553, kAdvanced},
    {"Points > Unjoin Shared Joints", 629, kAdvanced},

    {"Points > Selection Area > Small", 32832, kAll},
    {"Points > Selection Area > Medium", 32833, kAll},
    {"Points > Selection Area > Big", 32834, kAll},
    {"Points > Color Unselected Points > Default", 33010, kAll},
    {"Points > Color Unselected Points > Custom...", 33009, kAll},
    {"Points > Color Selected Points > Light", 32940, kAll},
    {"Points > Color Selected Points > Dark", 32941, kAll},
    {"Points > Color Selected Points > Default", 32942, kAll},
    {"Points > Get Position...", 32900, kAll},

    {"Frames > Next Frame\tPgDn", ID_FRAME_NEXT, kAll},
    {"Frames > Previous Frame\tPgUp", ID_FRAME_PREVIOUS, kAll},
    {"Frames > Edit Movie Clip Frames\tCtrl+F", 33192, kAdvanced | kHtml5},
    {"Frames > Add Copy of Frame\tK", 32825, kAll},
    {"Frames > Add Copy of Frame to End\tCtrl+End", 142, kAll},
    {"Frames > Add Blank Frame\tCtrl+B", 32826, kAll},
    {"Frames > Add Blank Frame to End", 4001, kAll},
    {"Frames > Increase Movie Length > Add Blank Frames...", 33158, kAll},
    {"Frames > Increase Movie Length > Duplicate Last Frame...", 33157, kAll},
    {"Frames > Delete Frame", 4143, kAll},
    {"Frames > Edit Actions/Sounds...\tF8", 752, kAll},
    {"Frames > Edit Action Script...", 33243, kAdvanced | kBasic},
    {"Frames > Add Scene...", 33200, kAdvanced | kBasic},
    {"Frames > ", 0, kAll},
    {"Frames > Cut Frames", 32936, kAll},
    {"Frames > Copy Frames", 32937, kAll},
    {"Frames > Paste Frames", 32938, kAll},
    {"Frames > Default Tweens...", 270, kAll},

    {"Movie > Insert Custom Javascript...", 33329, kHtml5 | kJQuery},
    {"Movie > Loop Movie", 33102, kAdvanced | kBasic},
    {"Movie > SWF File Statistics...", 32977, kAdvanced | kBasic},
    {"Movie > Scenes > Rename Scene...", 33202, kAdvanced | kBasic},
    {"Movie > Scenes > Delete Scene", 33201, kAdvanced | kBasic},
    {"Movie > Background Color...", 1055, kAdvanced | kBasic},
    {"Movie > Background Image...", 32896, kAdvanced | kBasic},
    {"Movie > Movie Width/Height...", 269, kAdvanced | kBasic},
    {"Movie > Movie Speed...", 268, kAdvanced | kBasic},
    {"Movie > Preloader...", 32933, kAdvanced | kBasic},
    {"Movie > Movie Dependencies...\tCtrl+D", 33070, kAdvanced | kBasic},

    {"Effects > Fade/Size...", 637, kAdvanced | kBasic | kHtml5},
    {"Effects > Spin/Rotate...", 730, kAdvanced | kBasic | kHtml5},
    {"Effects > Motion Script...", 731, kAdvanced | kBasic | kHtml5},
    {"Effects > Blend Mode...", 993, kAdvanced},
    {"Effects > 3D...", 33223, kAdvanced | kHtml5},
    {"Effects > Flash 8 Filters...", 33227, kAdvanced | kBasic},
    {"Effects > Flash 10 Filters...", 33261, kAdvanced | kBasic},
    {"Effects > CSS3 Animation...", 33306, kHtml5 | kJQuery},
    {"Effects > CSS3 Animation (Text Character)...", 33333, kHtml5 | kJQuery},
    {"Effects > Drop Shadow...", 32981, kAdvanced | kBasic | kHtml5 | kJQuery},

    {"Play > Play in Internal Player", ID_PLAY_INTERNAL, kAll},
    {"Play > Play Once", ID_PLAY_ONCE, kAll},
    {"Play > Single Step", ID_PLAY_SINGLE_STEP, kAll},
    {"Play > Step Forward\t>", ID_PLAY_STEP_FORWARD, kAll},
    {"Play > Step Backward\t<", ID_PLAY_STEP_BACKWARD, kAll},
    {"Play > Convert to Key", ID_CONVERT_TO_KEY, kAll},
    {"Play > Play Portion of Movie > Absolute Frames...", 33185, kAll},
    {"Play > Play Portion of Movie > Relative Frames...", 33274, kAll},
    {"Play > Esc Stop\tEsc", ID_PLAY_ESC_STOP, kAll},
    {"Play > ", 0, kAll},
    {"Play > Play in Web Browser\tCtrl+Space", 6203, kAll},
    {"Play > Play in Stand-Alone Player\tCtrl+Alt+Enter", 4241, kAdvanced | kBasic},
    {"Play > Set Play Directory...", 33226, kAll},
    // The slideshow style's own preview, on the key that plays elsewhere.
    {"Preview > Preview Slideshow\tCtrl+Space", 33379, kSlideshow},

    {"Options > Pan\tH", 4133, kAll},
    // Beside Pan, which it ends.
    {"Options > No Pan", 32839, kAll},
    {"Options > Zoom In on Click\t+", ID_ZOOM_IN, kAll},
    {"Options > Zoom Out on Click\t-", ID_ZOOM_OUT, kAll},
    {"Options > No Zoom\tF4", ID_NO_ZOOM, kAll},
    {"Options > Zoom Dragged Rectangle", 32949, kAll},
    {"Options > Reposition Movie Frame...", 33078, kAdvanced | kHtml5},
    {"Options > ", 0, kAll},
    {"Options > Antialiased Rendering", ID_ANTIALIAS, kAll},
    {"Options > Onion Skinning...", 32961, kAll},
    {"Options > View Bones Joints", 633, kAdvanced},
    {"Options > Wire Frame Rendering", 32939, kAll},
    {"Options > ", 0, kAll},
    {"Options > Grid > No Grid", 32966, kAll},
    {"Options > Grid > 6 Pixel Grid", 32969, kAll},
    {"Options > Grid > 10 Pixel Grid", 33187, kAll},
    {"Options > Grid > 12 Pixel Grid", 32970, kAll},
    {"Options > Grid > 18 Pixel Grid", 32968, kAll},
    {"Options > Grid > 24 Pixel Grid", 32971, kAll},
    {"Options > Snap to Grid", 33004, kAll},
    {"Options > Show All Masking\tCtrl+M", 33005, kAll},

    {"Pages > Add Page", 6216, kJQuery},
    {"Pages > List of Pages", 33317, kJQuery},
    {"Pages > Background Color > Use Page Theme", 33364, kJQuery},

    {"&Help > &Help Topics\tF1", 57670, kAll},
    {"&Help > FAQ...", 33209, kAll},
    {"&Help > Simple Task Assistant...\tCtrl+Q", 33219, kAll},
    {"&Help > Tip of the Day...", 33183, kAll},
    {"&Help > Interactive Tutorial...", 33220, kAll},
    {"&Help > Online Help > Tutorials...", 33193, kAll},
    {"&Help > Online Help > Examples...", 33194, kAll},
    {"&Help > Online Help > Support Forum...", 32960, kAll},
    {"&Help > Online Help > Brindelcourt...", 33236, kAll},
    {"&Help > Email Us...", 32947, kAll},
    {"&Help > Installation Support...", 33300, kAll},
    {"&Help > ", 0, kAll},
    {"&Help > Tarviston Website...", 32922, kAll},
    {"&Help > &About Tarviston...", ID_APP_ABOUT, kAll},
};

// Gives the table bit for a menu resource. It cannot report an unknown number, so the caller has
// to refuse those first, as BuildMainMenu does.
unsigned MenuBit(int resource)
{
    switch (resource) {
    case 721: return kBasic;
    case 4767: return kHtml5;
    case 4790: return kJQuery;
    case 6239: return kSlideshow;
    // From BuildMainMenu only 128 gets here. A resource added to the check there but not to this
    // switch would silently receive the advanced entries.
    default: return kAdvanced;
    }
}

// The submenu named `name` of `menu`, made when missing.
ui::CMenu& Submenu(ui::CMenu& menu, const std::string& name)
{
    // Only the direct children of `menu` are searched, so equal names under different parents stay
    // apart. The popup test keeps a plain command with the same caption from being taken for a
    // submenu. Because all children are looked at and not just the last, entries of one submenu
    // need not be adjacent in the table.
    for (int k = 0; k < menu.GetMenuItemCount(); ++k)
        if (menu.GetItem(k).popup && menu.GetItem(k).text == name)
            return *menu.GetSubMenu(k);
    // Appended at the end, which fixes the submenu's position: entries that find it later are
    // added inside it and do not move it. The new popup belongs to `menu`; the caller gets a
    // reference to fill.
    return menu.AppendPopup(name);
}

}  // namespace

// Maps a style id to the resource number that stands for its menu. Several styles may share a
// menu, so the style cannot be recovered from the result. Every value returned is one that
// BuildMainMenu accepts, which means a menu built from a style is never null.
int MenuResourceOfStyle(int style)
{
    switch (style) {
    // Two styles share the basic menu: 779 and 33095 both give 721, and so the same entries and
    // the same failure text.
    case 779:
    case 33095: return 721;
    case 6196: return 4767;
    case 6213: return 4790;
    case 6268: return 6239;
    // Takes the remaining styles and also any unknown id, so an unexpected value in the style
    // leads to the advanced menu and not to an error.
    default: return 128;
    }
}

// Gives the message for a style whose menu could not be loaded. The texts are string literals, so
// the pointer stays valid for the whole run and must not be freed.
const char* MenuLoadFailureOfStyle(int style)
{
    // Goes through the resource and not the style id, so that styles sharing a menu also share its
    // message and a style moved to another menu needs a change in one place only. Style 33095
    // becomes 721 and yields the basic skill text.
    switch (MenuResourceOfStyle(style)) {
    case 721: return "Could not load basic skill menu.";
    case 4767: return "Could not load mobile skill menu.";
    case 4790: return "Could not load jquery skill menu.";
    case 6239: return "Could not load jssor skill menu.";
    // Stands for resource 128, and through the default of MenuResourceOfStyle for unknown styles
    // as well.
    default: return "Could not load advanced skill menu.";
    }
}

// Returns a new menu owned by the caller, or null when the resource is not one of the five known.
// Entries get their caption and id here but no checked or disabled state.
std::unique_ptr<ui::CMenu> BuildMainMenu(int resource)
{
    // Needed because MenuBit answers kAdvanced for anything it does not know: without this test a
    // number such as 999 would produce a complete advanced menu instead of null.
    if (resource != 128 && resource != 721 && resource != 4767 && resource != 4790 && resource != 6239)
        return nullptr;
    // The root owns the tree: its children are the top-level menus, such as "&File" and "Edit",
    // and they are created on demand like deeper submenus.
    auto menu = std::make_unique<ui::CMenu>();
    // Exactly one bit, so the test in the loop asks about this menu alone.
    const unsigned bit = MenuBit(resource);
    // A single pass in table order is enough, since missing parents are made on the way and no
    // entry depends on a later one.
    for (const Entry& e : kEntries) {
        // Tested before the path is walked, so a skipped entry leaves no empty submenu behind.
        // "Play in Stand-Alone Player" has mask 3: for resource 721 the test is 3 & 1 = 1 and it
        // is added, for 4767 it is 3 & 4 = 0 and it is passed over. In the same way the slideshow
        // menu gets no Movie or Effects menu, as none of their entries carries bit 16.
        if (!(e.menus & bit))
            continue;
        // A view into the table's literal. Shortening it below moves only the view, so the table
        // stays intact for the next call.
        std::string_view path = e.path;
        // The menu the entry will be added to. It starts from the root again for every entry, so
        // no pointer into the tree is kept from one entry to the next.
        ui::CMenu* at = menu.get();
        // Peels one submenu name off the front per round and goes down into it; what remains is
        // the caption. `cut` is set by the condition before the body or the step reads it, and 3
        // is the length of the " > " mark. "Edit > &Undo\tCtrl+Z" is cut at 4, "Edit" is found or
        // made, 7 characters are dropped and "&Undo\tCtrl+Z" is left. The mark needs its spaces on
        // both sides: in "Play > Step Forward\t>" the last ">" follows a tab, so it stays in the
        // caption.
        for (std::size_t cut; (cut = path.find(" > ")) != std::string_view::npos; path.remove_prefix(cut + 3))
            at = &Submenu(*at, std::string(path.substr(0, cut)));
        // Empty only when the path ended in the mark: "&File > " is 8 characters, cut at 5, and 5
        // + 3 drops all of them. The separator therefore lands in that submenu and not in the
        // root. Without the trailing space the mark would not be found and the text would become a
        // command with id 0.
        if (path.empty())
            at->AppendMenu(ui::MF_SEPARATOR);
        else
            at->AppendMenu(0, e.id, std::string(path));
    }
    // Ownership of the whole tree passes to the caller.
    return menu;
}
