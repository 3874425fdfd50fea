#include "cli/DialogRoutes.h"

#include <algorithm>

#include "actiondialogs.h"
#include "app/LinkNamePages.h"
#include "app/MainFrame.h"
#include "app/PropertiesDlg.h"
#include "app/SymbolLibrary.h"
#include "app/TitleBarDlg.h"
#include "app/dialogs/PlayIntervalDlg.h"
#include "buttonactions.h"
#include "capture.h"
#include "imageposition.h"
#include "colordialogs.h"
#include "componentskins.h"
#include "configure.h"
#include "contentdialogs.h"
#include "contexthelp.h"
#include "cssdialogs.h"
#include "dropshadow.h"
#include "editing/tools/BonesToolsDlg.h"
#include "editing/tools/NumericTransformWnd.h"
#include "editing/tools/ToolPalette.h"
#include "editors.h"
#include "embedfont.h"
#include "effectdialogs.h"
#include "exportsettings.h"
#include "galleries.h"
#include "guide.h"
#include "html5export.h"
#include "html5galleries.h"
#include "insertfile.h"
#include "jquerygroup.h"
#include "library.h"
#include "linknames.h"
#include "mainwindows.h"
#include "mediaplayercolors.h"
#include "mediaplayercontent.h"
#include "morphsource.h"
#include "navigation.h"
#include "objectlibrary.h"
#include "parameterdialogs.h"
#include "platform/ui/ListView.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/Window.h"
#include "properties/PropertyPages.h"
#include "resource.h"
#include "scripteditor.h"
#include "scriptlibrary.h"
#include "shapedialogs.h"
#include "slidecontent.h"
#include "slider.h"
#include "slideshow.h"
#include "slideshowwizard.h"
#include "spritedialogs.h"
#include "texthtml.h"
#include "textleading.h"
#include "threedeffects.h"
#include "timeline/MovieOverviewDlg.h"
#include "timeline/ScoreDlg.h"
#include "ui/Wnd.h"
#include "ui/dialogs/CaptureDialogs.h"
#include "ui/dialogs/StackedDialog.h"
#include "webinterfaces.h"

namespace cli {

namespace {

platform::HWND FindControlIn(platform::HWND from, int id);

// The shown control `id` of the window or of a page inside it, else of the
// window that holds the page.
platform::HWND FindControl(platform::HWND from, int id)
{
    if (platform::HWND found = FindControlIn(from, id))
        return found;
    const platform::HWND top = platform::GetTopLevel(from);
    return top != from ? FindControlIn(top, id) : nullptr;
}

platform::HWND FindControlIn(platform::HWND from, int id)
{
    std::vector<platform::HWND> pending{from};
    while (!pending.empty()) {
        const platform::HWND at = pending.back();
        pending.pop_back();
        if (at != from && platform::GetDlgCtrlID(at) == id && platform::IsWindowVisible(at))
            return at;
        for (platform::HWND child : platform::GetChildren(at))
            pending.push_back(child);
    }
    return nullptr;
}

}  // namespace

DialogRoute::Reach Click(int control)
{
    return [control](platform::HWND from) {
        const platform::HWND button = FindControl(from, control);
        // The window it belongs to takes the click (a page's own button too).
        platform::PostMessage(button ? platform::GetParent(button) : from, platform::WM_COMMAND,
                              platform::MAKEWPARAM(control, platform::BN_CLICKED),
                              reinterpret_cast<platform::LPARAM>(button));
    };
}

DialogRoute::Reach ChooseRow(int list, int row)
{
    return [list, row](platform::HWND from) {
        const platform::HWND box = platform::GetDlgItem(from, list);
        platform::SendMessage(box, platform::LB_SETCURSEL, static_cast<platform::WPARAM>(row), 0);
        platform::PostMessage(from, platform::WM_COMMAND, platform::MAKEWPARAM(list, platform::LBN_SELCHANGE),
                              reinterpret_cast<platform::LPARAM>(box));
    };
}

DialogRoute::Reach ShowPage(int page)
{
    return [page](platform::HWND from) {
        auto* stacked = dynamic_cast<TStackedDialog*>(ui::CWnd::FromHandlePermanent(from));
        if (!stacked)
            return;
        const auto id = static_cast<platform::UINT>(page);
        if (!stacked->FindPage(id))
            stacked->AddPage(id);
        stacked->SetPage(id);
    };
}

namespace {

// The first row of a list control of the window, selected as a click does.
DialogRoute::Reach ChooseFirstItem(int list, DialogRoute::Reach then)
{
    return [list, then](platform::HWND from) {
        // The list may be on a page inside the window.
        const platform::HWND control = FindControl(from, list);
        const std::string kind = control ? platform::GetClassName(control) : std::string();
        if (kind == platform::WC_LISTVIEW)
            platform::ListViewSetItemState(control, 0, platform::LVIS_SELECTED | platform::LVIS_FOCUSED,
                                           platform::LVIS_SELECTED | platform::LVIS_FOCUSED);
        else if (kind == "ComboBox")
            platform::SendMessage(control, platform::CB_SETCURSEL, 0, 0);
        else if (control)
            platform::SendMessage(control, platform::LB_SETCURSEL, 0, 0);
        if (then)
            then(from);
    };
}

constexpr int kLargeScreen = 120, kSmallScreen = 96;
constexpr int kAdvanced = 33096;  // a style retired at start-up, whose menus still offer the older commands
constexpr int kHtml5 = 6196;
constexpr int kBones = 773;

DialogRoute Command(int id, int command, int style = 0)
{
    DialogRoute route;
    route.id = id;
    route.command = command;
    route.style = style;
    return route;
}

DialogRoute Within(int id, int from, DialogRoute::Reach reach)
{
    DialogRoute route;
    route.id = id;
    route.from = from;
    route.reach = std::move(reach);
    return route;
}

DialogRoute Within(int id, int from, DialogRoute::Reach reach, DialogRoute::Is is)
{
    DialogRoute route = Within(id, from, std::move(reach));
    route.is = std::move(is);
    return route;
}

// A dialog the main window opens by a call of its own rather than a command.
DialogRoute Opened(int id, std::function<void(CMainFrame&)> open, int style = 0)
{
    DialogRoute route;
    route.id = id;
    route.open = std::move(open);
    route.style = style;
    return route;
}

// A window made without a template, known by its class.
DialogRoute Named(int id, const char* name, std::function<void(CMainFrame&)> open, DialogRoute::Is is, int style = 0)
{
    DialogRoute route = Opened(id, std::move(open), style);
    route.name = name;
    route.is = std::move(is);
    return route;
}

// A dialog on the way to others that a command opens, where the dialog
// itself, asked for by its id, is made on its own.
DialogRoute OnTheWay(DialogRoute route)
{
    route.onTheWay = true;
    return route;
}

template <class Kind>
DialogRoute::Is IsA()
{
    return [](platform::HWND window) {
        ui::CWnd* object = ui::CWnd::FromHandlePermanent(window);
        return object && dynamic_cast<Kind*>(object) != nullptr;
    };
}

// The tab of the link-name table that shows the page.
DialogRoute::Reach ShowLinkNamePage(int page)
{
    return [page](platform::HWND from) {
        auto* table = dynamic_cast<CLinkNameTable*>(ui::CWnd::FromHandlePermanent(from));
        if (!table)
            return;
        for (int tab = 0; tab < platform::TabGetItemCount(table->GetTabs()); ++tab) {
            table->ShowPage(tab);
            for (platform::HWND child : platform::GetChildren(from))
                if (platform::GetDialogTemplateId(child) == page && platform::IsWindowVisible(child))
                    return;
        }
    };
}

// A radio button chosen, then OK.
DialogRoute::Reach ChooseThenOk(int radio)
{
    return [radio](platform::HWND from) {
        platform::SendMessage(platform::GetDlgItem(from, radio), platform::BM_CLICK, 0, 0);
        Click(platform::IDOK)(from);
    };
}

// The palette of a style in one of its three forms: small icons, large
// icons in two columns, large icons in one.
void ShowPalette(CMainFrame& frame, int style, int iconSize, int iconColumns)
{
    frame.GetApp().Settings().nIconSize = iconSize;
    frame.GetApp().Settings().nIconColumns = iconColumns;
    frame.ShowToolPalette(style);
    // A style that keeps its palette hidden still has one to look at.
    if (tools::CToolPalette* palette = frame.GetToolPalette(); palette && palette->m_hWnd)
        palette->ShowWindow(platform::SW_SHOWNOACTIVATE);
}

// Kept long: one line per dialog the main window reaches; split, the table
// would only be harder to search.
const std::vector<DialogRoute>& Routes()
{
    static const std::vector<DialogRoute> routes = [] {
        std::vector<DialogRoute> r;
        // Effects of the selected object.
        r.push_back(Command(IDD_FADE_SIZE, 637));
        r.push_back(Command(IDD_ROTATE_SPIN, 730));
        r.push_back(Command(IDD_3D_EFFECTS, 33223, kAdvanced));
        r.push_back(Command(IDD_3D_HTML5_EFFECTS, 33223, kHtml5));
        r.push_back(Command(IDD_FILTER_EFFECTS, 33227, kAdvanced));
        r.push_back(Command(IDD_CSS_EFFECTS, 33306, kHtml5));
        r.push_back(Command(IDD_TEXTILLATE, 33333, kHtml5));
        r.push_back(Within(IDD_TEXTILLATE_OPTIONS, IDD_TEXTILLATE, ShowPage(IDD_TEXTILLATE_OPTIONS)));
        r.push_back(Within(IDD_TEXTILLATE_IN, IDD_TEXTILLATE, ShowPage(IDD_TEXTILLATE_IN)));
        r.push_back(Within(IDD_TEXTILLATE_OUT, IDD_TEXTILLATE, ShowPage(IDD_TEXTILLATE_OUT)));
        r.push_back(Command(IDD_FADE_IN, 33026));
        r.push_back(Command(IDD_ZOOM_EFFECT, 33086));
        r.push_back(Command(IDD_ROTATE_EFFECT, 33106));
        r.push_back(Command(IDD_SPIN_EFFECT, 33098));
        // Galleries and libraries.
        r.push_back(Command(IDD_TEXT_EFFECTS_TEMPLATE, 32951));
        r.push_back(Command(IDD_INSERT_MOVIE, 32890));
        r.push_back(Command(IDD_ANIMATED_CLIP_ART, 33110));
        r.push_back(Command(IDD_CLIPART_GALLERY, 33066));
        r.push_back(Command(IDD_BUTTON_GALLERY, 33085));
        r.push_back(Command(IDD_WEB_INTERFACES, 33117, kAdvanced));
        r.push_back(Command(IDD_SYMBOL_LIBRARY, CSymbolLibrary::kOpenCommand, kAdvanced));
        r.push_back(Within(IDD_LIB_MOVIE_CLIPS, IDD_SYMBOL_LIBRARY, ChooseRow(IDC_LIB_KINDS, 0)));
        r.push_back(Within(IDD_LIB_BUTTONS, IDD_SYMBOL_LIBRARY, ChooseRow(IDC_LIB_KINDS, 1)));
        r.push_back(Within(IDD_LIB_COMPONENTS, IDD_SYMBOL_LIBRARY, ChooseRow(IDC_LIB_KINDS, 2)));
        r.push_back(Within(IDD_LIB_SOUNDS, IDD_SYMBOL_LIBRARY, ChooseRow(IDC_LIB_KINDS, 3)));
        r.push_back(Within(IDD_LIB_BITMAPS, IDD_SYMBOL_LIBRARY, ChooseRow(IDC_LIB_KINDS, 4)));
        r.push_back(Within(IDD_LIB_BINARIES, IDD_SYMBOL_LIBRARY, ChooseRow(IDC_LIB_KINDS, 5)));
        r.push_back(Within(IDD_LIB_FONTS, IDD_SYMBOL_LIBRARY, ChooseRow(IDC_LIB_KINDS, 6)));
        r.push_back(Within(IDD_LIB_USAGE, IDD_LIB_MOVIE_CLIPS, ChooseFirstItem(IDC_LIB_LIST, Click(IDC_LIB_USAGE))));
        r.push_back(
            Within(IDD_REPLACE_LIB_CLIP, IDD_LIB_MOVIE_CLIPS, ChooseFirstItem(IDC_LIB_LIST, Click(IDC_LIB_REPLACE))));
        // The morphing hint of the selected object.
        r.push_back(Command(IDD_MORPHING_HINTS, 931, kAdvanced));
        // The text the selected SWF movies are loaded with.
        r.push_back(Command(IDD_PASS_PARAMETERS, ID_SWF_PARAMETERS_PASSED));
        // Components: skins, content and play lists of the selected one.
        r.push_back(Command(IDD_SKIN_PICKER, 6087, kAdvanced));
        r.push_back(Command(IDD_SCROLL_BAR_SKINS, 6184, kAdvanced));
        r.push_back(Command(IDD_CHANGE_SKINS, 33272, kAdvanced));
        r.push_back(Command(IDD_PLAY_LIST, 6083, kAdvanced));
        r.push_back(Within(IDD_MEDIA_CONTENT, IDD_PLAY_LIST, Click(IDC_PLAY_ADD)));
        r.push_back(Command(IDD_VIDEO_SOURCES, 6083, kHtml5));
        r.push_back(Within(IDD_VIDEO_SOURCE, IDD_VIDEO_SOURCES, Click(IDC_PLAY_ADD)));
        r.push_back(Command(IDD_MEDIA_PLAYER_COLORS, 6097, kAdvanced));
        r.push_back(Command(IDD_SLIDE_SHOW_CONTENT, 6006, kAdvanced));
        r.push_back(Within(IDD_SLIDE_CONTENT, IDD_SLIDE_SHOW_CONTENT, Click(IDC_SSC_ADD)));
        r.push_back(Within(IDD_SLIDE_CONTENT_AS3, IDD_SLIDE_SHOW_CONTENT, Click(IDC_SSC_ADD)));
        r.push_back(Within(IDD_TEXT_OVERLAY, IDD_SLIDE_CONTENT, Click(IDC_SLC_OVERLAY_ADD)));
        // The scroll pane's content: a picture for the oldest version, the
        // content page of a later one.
        r.push_back(Command(IDD_SCROLL_PANE_FILE, 821, kAdvanced));
        r.push_back(Command(IDD_SET_CONTENT, 821, kAdvanced));
        r.push_back(Command(IDD_SET_CONTENT_PANE, 821, kAdvanced));
        r.push_back(Command(IDD_TEXT_HTML_SETTINGS, 964));
        // Buttons' actions and sounds.
        r.push_back(Command(IDD_BTN_ACTIONS, 32944));
        r.push_back(Command(IDD_BTN_SOUND, 513));
        r.push_back(Command(IDD_BUTTON_EVENTS, 767));
        r.push_back(Within(IDD_DOWN_SOUND, IDD_BUTTON_EVENTS, ChooseRow(IDC_FRAME_EVENTS_PAGES, 2)));
        // Program windows and wizards.
        r.push_back(Command(IDD_CONFIGURE_WIZARD, 33213));
        // Only the retired styles' Movie menu offers the background image.
        r.push_back(Command(IDD_IMAGE_POSITION, 32896, kAdvanced));
        // A clip's notes: its property row in the retired styles only.
        r.push_back(Command(IDD_DOCUMENTATION, 754, kAdvanced));
        // A clip's event scripts: its Actions row, in the retired styles
        // only; the script editor opens from the main window.
        r.push_back(Command(IDD_SPRITE_ACTIONS, 1498, kAdvanced));
        // A clip's parameters: its Parameters row, in the retired styles only.
        r.push_back(Command(IDD_SPRITE_PARAMETERS, 755, kAdvanced));
        r.back().onDocument = true;
        // A text field's scroll bar look: its property row in the retired
        // styles only.
        r.push_back(Command(IDD_SCROLL_BAR_SPEC, 666, kAdvanced));
        // A text field's embedded characters and leading: property rows of
        // the retired styles only.
        r.push_back(Command(IDD_EMBED_FONT, 955, kAdvanced));
        r.push_back(Command(IDD_TEXT_FIELD_LEADING, 956, kAdvanced));
        r.push_back(Within(IDD_CFG_TASKS, IDD_CONFIGURE_WIZARD, ShowPage(IDD_CFG_TASKS)));
        r.push_back(Within(IDD_CFG_RECOMMENDATIONS, IDD_CONFIGURE_WIZARD, ShowPage(IDD_CFG_RECOMMENDATIONS)));
        // Colour windows and their sliders.
        r.push_back(Command(232, 113));  // the fill dialog's own id: the window is made from 314
        r.back().is = [](platform::HWND window) { return platform::GetDialogTemplateId(window) == IDD_SHAPE_FILL; };
        r.back().dpi = kLargeScreen;
        // The layouts for screens of fewer than 100 dots per inch.
        for (auto [small, command] : {std::pair{IDD_SHAPE_FILL_SMALL_SCREEN, 113},
                                      {IDD_BACKGROUND_COLOR_SMALL_SCREEN, 1055},
                                      {IDD_LINE_COLOR_SMALL_SCREEN, 114}}) {
            r.push_back(Command(small, command));
            r.back().dpi = kSmallScreen;
        }
        r.push_back(OnTheWay(Command(IDD_DROP_SHADOW, 32981)));
        r.push_back(Within(IDD_SHADOW_COLOR, IDD_DROP_SHADOW, Click(IDC_SHADOW_COLOR)));
        r.back().dpi = kLargeScreen;
        r.push_back(Within(IDD_SHADOW_COLOR_SMALL_SCREEN, IDD_DROP_SHADOW, Click(IDC_SHADOW_COLOR)));
        r.back().dpi = kSmallScreen;
        r.push_back(OnTheWay(Command(IDD_BACKGROUND_COLOR, 1055)));
        r.push_back(Within(IDD_COLOR_ADJUST_NO_TRANSPARENCY, IDD_BACKGROUND_COLOR, Click(97)));
        r.back().dpi = kLargeScreen;
        // Preferences and their editors.
        r.push_back(Within(IDD_ADD_AUDIO_EDITOR, IDD_AUDIO_EDITORS, Click(IDC_EDITOR_ADD)));
        r.push_back(Within(IDD_SWF_SETTINGS_PAGE, IDD_EXPORT_SETTINGS, ShowPage(IDD_SWF_SETTINGS_PAGE)));
        r.push_back(Within(IDD_HTML_SETTINGS_PAGE, IDD_EXPORT_SETTINGS, ShowPage(IDD_HTML_SETTINGS_PAGE)));
        for (int page : {IDD_LINK_MOVIE_CLIPS, IDD_LINK_SOUNDS, IDD_LINK_IMAGES, IDD_LINK_BINARIES, IDD_LINK_FONTS,
                         IDD_LINK_COMPONENTS, IDD_LINK_BUTTONS})
            r.push_back(Within(page, IDD_LINK_NAME_TABLE, ShowLinkNamePage(page)));
        // Scripts.
        r.push_back(Within(IDD_SCRIPT_DICTIONARY, IDD_SCRIPT_EDITOR, Click(33197)));
        // The link-name table opens from the editor's links button, on the
        // program's own document: its Fonts page builds the faces it adds.
        r.push_back(Within(IDD_LINK_NAME_TABLE, IDD_SCRIPT_EDITOR, Click(IDC_SCRIPT_LINKS)));
        r.push_back(Within(IDD_SCRIPT_LIBRARY, IDD_SCRIPT_EDITOR, Click(IDC_SCRIPT_LIBRARY)));
        // The frame script editor with its key-frame navigation.
        r.push_back(OnTheWay(Command(IDD_SCRIPT_EDITOR, ID_EDIT_ACTION_SCRIPT, kAdvanced)));
        r.push_back(Within(IDD_SCRIPT_FRAMES, IDD_SCRIPT_EDITOR, Click(IDC_SCRIPT_NAV)));
        r.push_back(Within(IDD_SCRIPT_FRAMES_SCENES, IDD_SCRIPT_EDITOR, Click(IDC_SCRIPT_NAV)));
        r.push_back(Within(354, IDD_GO_TO_FRAME, ChooseFirstItem(IDC_GOTO_KEY_FRAMES, Click(IDC_GOTO_VIEW)),
                           IsA<CViewFrame>()));
        r.back().name = "key-frame-viewer";
        // Publishing.
        r.push_back(Command(IDD_SCREEN_CAPTURE_METHODS, 32872));
        r.push_back(Within(IDD_CAPTURE_OPTIONS, IDD_SCREEN_CAPTURE_METHODS, ChooseThenOk(IDC_CAPTURE_FROM_PLAYER)));
        r.push_back(
            Within(IDD_SWF_CAPTURE_OPTIONS, IDD_SCREEN_CAPTURE_METHODS, ChooseThenOk(IDC_CAPTURE_FROM_BROWSER)));
        // The GIF command asks for the converter's options only after the
        // page's captures: the dialog is opened as that step opens it.
        r.push_back(Opened(IDD_GIF_EXPORT_OPTIONS, [](CMainFrame& f) {
            CGifExportOptions options(1000, &f);
            options.DoModal();
        }));
        r.push_back(Command(IDD_EXPORT_GIF_CAPTURE, 33337, kHtml5));
        r.push_back(Command(IDD_EXPORT_HTML5, 33268, kHtml5));
        r.push_back(Command(IDD_EXPORT_SLIDESHOW, 33376, 6268));
        r.push_back(Command(IDD_HTML5_EXPORT_SETTINGS, 33289, kHtml5));
        r.push_back(Within(IDD_JAVASCRIPT_SUBDIRECTORY, IDD_HTML5_EXPORT_SETTINGS, Click(IDC_H5S_CHANGE)));
        // Slide shows of the slide-show style.
        r.push_back(Command(IDD_SLIDE_IMAGES, 6271, 6268));
        r.push_back(Command(IDD_SLIDER_SETTINGS, 6273, 6268));
        r.push_back(Command(IDD_SLIDER_NAVIGATION, 6270, 6268));
        r.push_back(OnTheWay(Opened(IDD_SLIDESHOW_WIZARD, [](CMainFrame& f) { f.RunSlideShowWizard(); })));
        for (int page : {IDD_SLIDE_FOLDER, IDD_ARRANGE_SLIDES, IDD_SLIDE_DURATION, IDD_MOVIE_SETTINGS_PAGE,
                         IDD_FINISH_SLIDE_WIZARD})
            r.push_back(Within(page, IDD_SLIDESHOW_WIZARD, ShowPage(page)));
        r.push_back(Within(IDD_SLIDE_CONTENT_HTML5, IDD_SLIDE_SHOW_CONTENT, Click(IDC_SSC_ADD)));
        r.back().style = kHtml5;
        // Object library.
        r.push_back(Command(IDD_OBJLIB_BROWSE, 33347));
        r.push_back(Command(IDD_OBJLIB_ADD, 6248));
        for (int page : {IDD_OBJLIB_DESCRIPTION, IDD_OBJLIB_SCRIPT, IDD_OBJLIB_COMMENTS})
            r.push_back(Within(page, IDD_OBJLIB_ADD, ShowPage(page)));
        // The guide.
        r.push_back(OnTheWay(Command(IDD_GUIDE_WIZARD, 33220)));
        for (int page : {IDD_GUIDE_INTRO, IDD_GUIDE_INTRO_AFTER, IDD_GUIDE_ADD_OBJECT, IDD_GUIDE_EFFECT,
                         IDD_GUIDE_EFFECT_AFTER, IDD_GUIDE_ADD_FRAME, IDD_GUIDE_AFTER_ADD_FRAME, IDD_GUIDE_FINISH})
            r.push_back(Within(page, IDD_GUIDE_WIZARD, ShowPage(page)));
        // Hints and other windows of the main window.
        r.push_back(Command(IDD_FLOATING_HELP, 1016));
        r.push_back(Command(IDD_HTML5_GALLERY, 731, kHtml5));
        r.push_back(Command(IDD_CSS3_BROWSERS, 33306, kHtml5));
        r.push_back(Command(IDD_JQUERY_GROUP_WIDGETS, 6225, 6213));
        r.push_back(Opened(IDD_TITLE_BAR, [](CMainFrame& f) {
            f.OpenObjectsList();
            if (f.GetObjectListBar() && f.GetObjectList())
                f.GetObjectListBar()->CollapseFrom(f.GetObjectList()->m_hWnd);
        }));
        r.push_back(Opened(IDD_RENAME_FRAME, [](CMainFrame& f) {
            f.ShowScoreWindow();
            if (CScoreDlg* score = f.GetScoreWindow())
                score->RunFrameMenuCommand(33182);
        }));
        // Windows made without a template.
        r.push_back(Named(
            474, "score", [](CMainFrame& f) { f.ShowScoreWindow(); }, IsA<CScoreDlg>()));
        for (int page : {CScoreDlg::kSelectionPage, CScoreDlg::kEffectsPage, CScoreDlg::kActionsSoundsPage,
                         CScoreDlg::kStoryBoardPage})
            r.push_back(Named(
                page, nullptr,
                [page](CMainFrame& f) {
                    f.ShowScoreWindow();
                    if (CScoreDlg* score = f.GetScoreWindow())
                        score->SetPage(page);
                },
                IsA<CScoreDlg>()));
        r.push_back(Named(
            4394, "overview", [](CMainFrame& f) { f.ShowMovieOverview(); }, IsA<CAllObjectsDlg>()));
        r.push_back(Named(
            4309, "numeric-transform", [](CMainFrame& f) { f.RunCommand(33077); }, IsA<tools::CNumericTransform>()));
        // The property window of the selection, by its kind.
        auto properties = [](CMainFrame& f) { f.OpenPropertiesPanel(); };
        r.push_back(Named(328, "properties", properties, IsA<CPropertiesDlg>()));
        // The same in a retired style with the effect and behaviour rows.
        r.push_back(Named(328, "properties-advanced", properties, IsA<CPropertiesDlg>(), kAdvanced));
        for (int id : {4339, 4634})
            r.push_back(Named(id, nullptr, properties, IsA<CPropertiesDlg>()));
        // A group's window of the bones style.
        r.push_back(Named(543, nullptr, properties, IsA<CPropertiesDlg>(), kBones));
        r.push_back(Named(102, "property-page", properties, [](platform::HWND window) {
            ui::CWnd* object = ui::CWnd::FromHandlePermanent(window);
            return object && dynamic_cast<properties::CPropListPage*>(object) &&
                   !dynamic_cast<properties::CPropListPageShort*>(object);
        }));
        r.push_back(Named(407, nullptr, properties, IsA<properties::CPropListPageShort>(), kBones));
        // The tool palettes of the styles, in their three forms.
        r.push_back(Named(
            4319, "palette", [](CMainFrame& f) { ShowPalette(f, kAdvanced, 0, 0); }, IsA<tools::CToolPalette>(),
            kAdvanced));
        r.push_back(Named(
            4851, nullptr, [](CMainFrame& f) { ShowPalette(f, kAdvanced, 1, 1); }, IsA<tools::CToolPalette>(),
            kAdvanced));
        r.push_back(Named(
            4876, nullptr, [](CMainFrame& f) { ShowPalette(f, kAdvanced, 1, 0); }, IsA<tools::CToolPalette>(),
            kAdvanced));
        r.push_back(Named(
            4775, nullptr, [](CMainFrame& f) { ShowPalette(f, kHtml5, 0, 0); }, IsA<tools::CToolPalette>(), kHtml5));
        r.push_back(Named(
            4861, nullptr, [](CMainFrame& f) { ShowPalette(f, kHtml5, 1, 1); }, IsA<tools::CToolPalette>(), kHtml5));
        r.push_back(Named(
            4877, nullptr, [](CMainFrame& f) { ShowPalette(f, kHtml5, 1, 0); }, IsA<tools::CToolPalette>(), kHtml5));
        r.push_back(Named(
            4824, nullptr, [](CMainFrame& f) { ShowPalette(f, 6213, 0, 0); }, IsA<tools::CToolPalette>(), 6213));
        r.push_back(Named(
            4860, nullptr, [](CMainFrame& f) { ShowPalette(f, 6213, 1, 1); }, IsA<tools::CToolPalette>(), 6213));
        r.push_back(Named(
            4878, nullptr, [](CMainFrame& f) { ShowPalette(f, 6213, 1, 0); }, IsA<tools::CToolPalette>(), 6213));
        r.push_back(Named(
            4360, nullptr, [](CMainFrame& f) { ShowPalette(f, 779, 0, 0); }, IsA<tools::CToolPalette>(), 779));
        r.push_back(Named(
            4320, "bones-palette", [](CMainFrame& f) { f.ShowBonesPalette(true); }, IsA<tools::CBonesToolsDlg>(),
            kBones));
        return r;
    }();
    return routes;
}

}  // namespace

const DialogRoute* FindDialogRoute(int id)
{
    for (const DialogRoute& route : Routes())
        if (route.id == id && !route.onTheWay)
            return &route;
    return nullptr;
}

const DialogRoute* FindRouteOnTheWay(int id)
{
    for (const DialogRoute& route : Routes())
        if (route.id == id && route.onTheWay)
            return &route;
    return FindDialogRoute(id);
}

const DialogRoute* FindNamedWindow(const std::string& name)
{
    for (const DialogRoute& route : Routes())
        if (route.name && name == route.name)
            return &route;
    return nullptr;
}

std::vector<std::string> NamedWindows()
{
    std::vector<std::string> names;
    for (const DialogRoute& route : Routes())
        if (route.name)
            names.push_back(route.name);
    return names;
}

}  // namespace cli
