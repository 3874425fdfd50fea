#include "cli/DialogRoutes.h"

#include <algorithm>

#include "app/MainFrame.h"
#include "app/SymbolLibrary.h"
#include "app/TitleBarDlg.h"
#include "buttonactions.h"
#include "componentskins.h"
#include "configure.h"
#include "cssdialogs.h"
#include "editors.h"
#include "effectdialogs.h"
#include "galleries.h"
#include "insertfile.h"
#include "library.h"
#include "mediaplayercolors.h"
#include "mediaplayercontent.h"
#include "resource.h"
#include "shapedialogs.h"
#include "slidecontent.h"
#include "slideshow.h"
#include "texthtml.h"
#include "threedeffects.h"
#include "webinterfaces.h"
#include "platform/ui/ListView.h"
#include "platform/ui/Window.h"
#include "timeline/MovieOverviewDlg.h"
#include "timeline/ScoreDlg.h"
#include "ui/dialogs/StackedDialog.h"
#include "ui/Wnd.h"

namespace cli {

DialogRoute::Reach Click(int control)
{
    return [control](platform::HWND from) {
        platform::PostMessage(from, platform::WM_COMMAND, platform::MAKEWPARAM(control, platform::BN_CLICKED),
                              reinterpret_cast<platform::LPARAM>(platform::GetDlgItem(from, control)));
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
        platform::HWND control = nullptr;
        // The list may be on a page inside the window.
        std::vector<platform::HWND> pending{from};
        while (!pending.empty() && !control) {
            const platform::HWND at = pending.back();
            pending.pop_back();
            if (platform::GetDlgCtrlID(at) == list && at != from && platform::IsWindowVisible(at))
                control = at;
            for (platform::HWND child : platform::GetChildren(at))
                pending.push_back(child);
        }
        if (control && platform::GetClassName(control) == platform::WC_LISTVIEW)
            platform::ListViewSetItemState(control, 0, platform::LVIS_SELECTED | platform::LVIS_FOCUSED,
                                           platform::LVIS_SELECTED | platform::LVIS_FOCUSED);
        else if (control)
            platform::SendMessage(control, platform::LB_SETCURSEL, 0, 0);
        if (then)
            then(from);
    };
}

constexpr int kAdvanced = 33096;  // a style retired at start-up, whose menus still offer the older commands
constexpr int kHtml5 = 6196;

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

DialogRoute Named(int id, const char* name, std::function<void(CMainFrame&)> open, DialogRoute::Finder finder,
                  int style = 0)
{
    DialogRoute route;
    route.id = id;
    route.name = name;
    route.open = std::move(open);
    route.finder = std::move(finder);
    route.style = style;
    return route;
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
        r.push_back(Command(IDD_SCROLL_PANE_FILE, 821, kAdvanced));
        r.push_back(Command(IDD_TEXT_HTML_SETTINGS, 964));
        // Buttons' actions and sounds.
        r.push_back(Command(IDD_BTN_ACTIONS, 32944));
        r.push_back(Command(IDD_BTN_SOUND, 513));
        r.push_back(Command(IDD_BUTTON_EVENTS, 767));
        r.push_back(Within(IDD_DOWN_SOUND, IDD_BUTTON_EVENTS, ChooseRow(IDC_FRAME_EVENTS_PAGES, 2)));
        // Program windows and wizards.
        r.push_back(Command(IDD_CONFIGURE_WIZARD, 33213));
        r.push_back(Within(IDD_CFG_TASKS, IDD_CONFIGURE_WIZARD, ShowPage(IDD_CFG_TASKS)));
        r.push_back(Within(IDD_CFG_RECOMMENDATIONS, IDD_CONFIGURE_WIZARD, ShowPage(IDD_CFG_RECOMMENDATIONS)));
        // Windows made without a template.
        r.push_back(Named(
            474, "score", [](CMainFrame& f) { f.ShowScoreWindow(); }, [](CMainFrame& f) -> ui::CWnd* {
                return f.GetScoreWindow();
            }));
        for (int page : {CScoreDlg::kSelectionPage, CScoreDlg::kEffectsPage, CScoreDlg::kActionsSoundsPage,
                         CScoreDlg::kStoryBoardPage})
            r.push_back(Named(
                page, nullptr,
                [page](CMainFrame& f) {
                    f.ShowScoreWindow();
                    if (CScoreDlg* score = f.GetScoreWindow())
                        score->SetPage(page);
                },
                [](CMainFrame& f) -> ui::CWnd* { return f.GetScoreWindow(); }));
        r.push_back(Named(
            4394, "overview", [](CMainFrame& f) { f.ShowMovieOverview(); },
            [](CMainFrame& f) -> ui::CWnd* { return f.GetMovieOverview(); }));
        return r;
    }();
    return routes;
}

}  // namespace

const DialogRoute* FindDialogRoute(int id)
{
    for (const DialogRoute& route : Routes())
        if (route.id == id)
            return &route;
    return nullptr;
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
