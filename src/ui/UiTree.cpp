#include "ui/UiTree.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "platform/CodePage.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/EditScroll.h"
#include "platform/ui/ListView.h"
#include "platform/ui/ScrollBar.h"
#include "platform/ui/TabControl.h"
#include "platform/ui/Trackbar.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "ui/Menu.h"
#include "ui/Wnd.h"
#include "ui/controls/ButtonST.h"
#include "ui/controls/ColorBtn.h"
#include "ui/controls/ColorMath.h"
#include "ui/controls/TextImageBtns.h"

namespace ui {

using namespace platform;

// Named: the file is compiled in a batch with its neighbours.
namespace window_tree {

using nlohmann::json;

std::map<std::string, UiTreeRowReader>& RowReaders() {
    static std::map<std::string, UiTreeRowReader> readers;
    return readers;
}

std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

json Rect(const RECT& r) { return json::array({r.left, r.top, r.Width(), r.Height()}); }

RECT ToScreen(HWND hwnd, RECT r) {
    const POINT topLeft = ClientToScreen(hwnd, POINT{r.left, r.top});
    return RECT{topLeft.x, topLeft.y, topLeft.x + r.Width(), topLeft.y + r.Height()};
}

std::string Utf8(const std::string& text) { return ToUtf8(text); }

// The texts of the tool tips shown over each tool window.
std::map<HWND, std::string> ToolTipTexts() {
    std::map<HWND, std::string> tips;
    for (HWND top : GetTopLevelWindows()) {
        if (Lower(GetClassName(top)) != Lower(TOOLTIPS_CLASS))
            continue;
        if (auto* tip = reinterpret_cast<CToolTipCtrl*>(GetWindowLong(top, GWLP_USERDATA)))
            for (auto& [tool, text] : tip->m_Tools)
                if (tool)
                    tips.emplace(tool, text);
    }
    return tips;
}

std::vector<UiTreeRow> ControlRows(HWND hwnd, const std::string& cls) {
    std::vector<UiTreeRow> rows;
    if (cls == "listbox" || cls == "combolbox") {
        const auto items = GetListItems(hwnd);
        const bool multiple = (GetStyle(hwnd) & LBS_MULTIPLESEL) != 0;
        const int selection = GetListSelection(hwnd);
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            rows.push_back({items[i], {}, multiple ? GetListItemSelected(hwnd, i) : i == selection,
                            ToScreen(hwnd, GetListItemRect(hwnd, i))});
    } else if (cls == "combobox") {
        const auto items = GetListItems(hwnd);
        const int selection = GetListSelection(hwnd);
        HWND drop = GetComboDropList(hwnd);
        const bool dropped = drop && IsWindowVisible(drop);
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            rows.push_back({items[i], {}, i == selection, dropped ? ToScreen(drop, GetListItemRect(drop, i)) : RECT{}});
    } else if (cls == "systreeview32") {
        const HTREEITEM selection = TreeGetSelection(hwnd);
        for (const TreeRow& row : TreeVisibleRows(hwnd)) {
            const bool selected = row.item == selection || (TreeGetItemState(hwnd, row.item) & TVIS_SELECTED);
            rows.push_back({TreeGetItemText(hwnd, row.item), std::to_string(row.depth), selected,
                            ToScreen(hwnd, TreeGetItemRect(hwnd, row.item, false))});
            rows.back().hot = row.item == TreeGetHotItem(hwnd);
        }
    } else if (cls == "syslistview32") {
        const int columns = ListViewGetColumnCount(hwnd);
        for (int i = 0; i < ListViewGetItemCount(hwnd); ++i) {
            std::string value;
            for (int c = 1; c < columns; ++c)
                value += (c > 1 ? "\t" : "") + ListViewGetItemText(hwnd, i, c);
            rows.push_back({ListViewGetItemText(hwnd, i), value,
                            (ListViewGetItemState(hwnd, i, LVIS_SELECTED) & LVIS_SELECTED) != 0,
                            ToScreen(hwnd, ListViewGetItemRect(hwnd, i))});
        }
    } else if (cls == "systabcontrol32") {
        const int selected = TabGetCurSel(hwnd);
        for (int i = 0; i < TabGetItemCount(hwnd); ++i)
            rows.push_back({TabGetItemText(hwnd, i), {}, i == selected, ToScreen(hwnd, TabGetItemRect(hwnd, i))});
    }
    return rows;
}

json MenuItems(CMenu& menu, HWND owner) {
    // The states a drop-down would show: its owner's update handlers first.
    if (owner)
        SendMessage(owner, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(&menu), 0);
    json items = json::array();
    for (int k = 0; k < menu.GetMenuItemCount(); ++k) {
        const CMenu::Item& item = menu.GetItem(k);
        if (item.flags & MF_SEPARATOR)
            continue;
        json entry{{"text", Utf8(CMenu::PlainText(item.text))},
                   {"id", item.id},
                   {"enabled", (item.flags & (MF_GRAYED | MF_DISABLED)) == 0},
                   {"checked", (item.flags & MF_CHECKED) != 0}};
        if (item.popup)
            entry["items"] = MenuItems(*item.popup, owner);
        items.push_back(std::move(entry));
    }
    return items;
}

json Describe(HWND hwnd, const std::map<HWND, std::string>& tips, HWND focus, bool topLevel) {
    const std::string cls = GetClassName(hwnd);
    const std::string lower = Lower(cls);
    RECT r;
    GetWindowRect(hwnd, &r);
    const std::string text = Utf8(GetWindowText(hwnd));
    json w{{"title", topLevel ? text : std::string()},
           {"class", cls},
           {"id", GetDlgCtrlID(hwnd)},
           {"rect", Rect(r)},
           {"visible", IsWindowVisible(hwnd)},
           {"enabled", IsWindowEnabled(hwnd)},
           {"focused", hwnd == focus},
           {"text", text}};
    // Which window it is: one replaced by another of the same title shows.
    if (topLevel || cls.rfind("Pellwick", 0) == 0)
        w["handle"] = reinterpret_cast<std::uintptr_t>(hwnd);
    if (auto tip = tips.find(hwnd); tip != tips.end())
        w["tip"] = Utf8(tip->second);
    if (lower == "edit" && (GetStyle(hwnd) & ES_READONLY))
        w["readOnly"] = true;
    // Where a text box of several lines is scrolled to: pixels across, first line shown.
    if (lower == "edit" && (GetStyle(hwnd) & ES_MULTILINE)) {
        const EditView view = GetEditView(hwnd);
        w["scroll"] = {view.scrollX, view.firstLine};
        // Its sideways bar on the screen, the thumb where there is one to drag.
        const ScrollBarInfo across = GetEditHorizontalBar(hwnd);
        if (across.shown) {
            json bar{{"rect", Rect(ToScreen(hwnd, across.bar))}, {"pos", across.pos}, {"range", across.count},
                     {"page", across.page}};
            if (const RECT thumb = GetScrollThumbRect(across); !thumb.IsEmpty())
                bar["thumb"] = Rect(ToScreen(hwnd, thumb));
            w["hbar"] = std::move(bar);
        }
    }
    // A scroll bar of its own: where it stands in its range, and the thumb to drag.
    if (lower == "scrollbar") {
        SCROLLINFO info;
        info.fMask = SIF_ALL;
        GetScrollInfo(hwnd, &info);
        w["pos"] = info.nPos;
        w["range"] = {info.nMin, info.nMax};
        w["page"] = info.nPage;
        if (const RECT thumb = GetScrollBarParts(hwnd).thumb; !thumb.IsEmpty())
            w["thumb"] = Rect(ToScreen(hwnd, thumb));
    }
    // A tab row's scroll arrows, when the tabs do not fit.
    if (RECT left, right; lower == "systabcontrol32" && TabGetScrollArrows(hwnd, &left, &right))
        w["arrows"] = {Rect(ToScreen(hwnd, left)), Rect(ToScreen(hwnd, right))};
    // A slider: where its thumb stands in its range.
    if (lower == Lower(TRACKBAR_CLASS)) {
        w["pos"] = SendMessage(hwnd, TBM_GETPOS);
        w["range"] = {SendMessage(hwnd, TBM_GETRANGEMIN), SendMessage(hwnd, TBM_GETRANGEMAX)};
    }
    // The font a text control was given, for what a screen shot cannot tell.
    LOGFONT log;
    if ((lower == "edit" || lower == "systreeview32") &&
        GetFontInfo(reinterpret_cast<HFONT>(SendMessage(hwnd, WM_GETFONT)), &log))
        w["font"] = {{"face", Utf8(log.lfFaceName)}, {"height", log.lfHeight}, {"weight", log.lfWeight}};
    if (lower == "button") {
        const auto type = GetStyle(hwnd) & BS_TYPEMASK;
        if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_GROUPBOX && type != BS_OWNERDRAW)
            w["checked"] = SendMessage(hwnd, BM_GETCHECK) != 0;
        // A bar's text button that stays pushed (a button's shown state).
        else if (auto* latching = dynamic_cast<CTextBtn*>(CWnd::FromHandlePermanent(hwnd)))
            w["checked"] = latching->m_bLatched != 0;
        // A palette button shown pressed.
        else if (auto* picture = dynamic_cast<CButtonST*>(CWnd::FromHandlePermanent(hwnd)))
            w["checked"] = picture->GetSelected();
        // A button that shows a picture in place of its text.
        if ((GetStyle(hwnd) & BS_BITMAP) && SendMessage(hwnd, BM_GETIMAGE) != 0)
            w["picture"] = true;
        // A colour swatch, which a click asks to change: the colour it shows.
        auto* swatch = dynamic_cast<CColorBtn*>(CWnd::FromHandlePermanent(hwnd));
        if (swatch && swatch->m_bShowColor && !dynamic_cast<CFlatEllipsisBtn*>(swatch)) {
            char colour[8];
            std::snprintf(colour, sizeof colour, "#%02x%02x%02x", GetRValue(swatch->m_Color),
                          GetGValue(swatch->m_Color), GetBValue(swatch->m_Color));
            w["colour"] = colour;
        }
    }
    if (IsWebView(hwnd)) {
        const SIZE content = WebViewGetContentSize(hwnd);
        json page{{"url", WebViewGetUrl(hwnd)},
                  {"title", WebViewGetTitle(hwnd)},
                  {"loading", WebViewIsLoading(hwnd)},
                  {"loads", WebViewLoadsFinished(hwnd)},
                  {"contentSize", {content.cx, content.cy}}};
        if (!WebViewHasPage(hwnd))
            page["message"] = GetWebViewPicture(hwnd).message;
        w["page"] = std::move(page);
    }
    std::vector<UiTreeRow> rows;
    if (auto reader = RowReaders().find(lower); reader != RowReaders().end())
        rows = reader->second(hwnd);
    else
        rows = ControlRows(hwnd, lower);
    if (!rows.empty()) {
        json list = json::array();
        for (const UiTreeRow& row : rows) {
            list.push_back({{"label", Utf8(row.label)},
                            {"value", Utf8(row.value)},
                            {"selected", row.selected},
                            {"rect", Rect(row.rect)}});
            if (row.checked)
                list.back()["checked"] = true;
            if (row.disabled)
                list.back()["disabled"] = true;
            if (row.hot)
                list.back()["hot"] = true;
        }
        w["rows"] = std::move(list);
    }
    if (auto* bar = dynamic_cast<CMenuBar*>(CWnd::FromHandlePermanent(hwnd)); bar && bar->GetMenu())
        w["menu"] = MenuItems(*bar->GetMenu(), GetParent(hwnd));
    json children = json::array();
    for (HWND child : GetChildren(hwnd))
        if (IsWindowVisible(child))
            children.push_back(Describe(child, tips, focus, false));
    w["children"] = std::move(children);
    return w;
}

json DescribeAll() {
    const auto tips = ToolTipTexts();
    const HWND focus = GetFocus();
    json windows = json::array();
    for (HWND top : GetTopLevelWindows())
        if (IsWindowVisible(top))
            windows.push_back(Describe(top, tips, focus, true));
    // The pointer's shape, by its resource id: what a hover shows.
    return json{{"windows", std::move(windows)}, {"cursor", GetCursorResourceId(GetCursor())}};
}

std::string Dump(const json& tree) { return tree.dump(1, ' ', false, json::error_handler_t::replace); }

std::string ReadToken(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string token;
    std::getline(in, token);
    return token;
}

// How long the program waits for more to come before it answers a token.
constexpr int kAskedWaitMs = 5;

struct TreeWriter {
    std::filesystem::path file;
    std::string last;
    std::string answered;
    std::uint64_t seen = ~std::uint64_t{0};
    std::uint64_t before = ~std::uint64_t{0};

    void Write() {
        const std::string asked = ReadToken(file.string() + ".ask");
        Answer(asked);
        // A test waits for the answer: the next wait that handles nothing
        // is a short one, not the display's slice or the next timer.
        LimitWaits(!asked.empty() && asked != answered ? kAskedWaitMs : -1);
    }

    void Answer(const std::string& asked) {
        // Quiet: the wait since the last call handled nothing at all, and
        // no delayed step is still to come.
        const std::uint64_t count = GetMessageCount();
        const bool quiet = count == before && !ShortTimerPending();
        before = count;
        std::string token = quiet ? asked : answered;
        // A test acts on the answer through the X server: the server must
        // have drawn, mapped and focused what the program asked of it first,
        // and what that brings back is handled before the answer.
        if (token != answered && CurrentBackend().Sync())
            token = answered;
        if (count == seen && token == answered)
            return;
        json tree = DescribeAll();
        if (!token.empty())
            tree["synced"] = token;
        std::string text = Dump(tree);
        // Asking the menus' update handlers is itself a few messages.
        seen = before = GetMessageCount();
        if (text == last)
            return;
        // Whole or not at all: a reader never sees half a tree.
        const std::filesystem::path temporary = file.string() + ".part";
        {
            std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
            out << text;
            if (!out.flush())
                return;
        }
        std::error_code error;
        std::filesystem::rename(temporary, file, error);
        if (!error) {
            last = std::move(text);
            answered = token;
        }
    }
};

}  // namespace window_tree

void SetUiTreeRowReader(const std::string& className, UiTreeRowReader reader) {
    window_tree::RowReaders()[window_tree::Lower(className)] = std::move(reader);
}

std::vector<UiTreeRow> ReadUiTreeRows(platform::HWND hwnd) {
    const auto reader = window_tree::RowReaders().find(window_tree::Lower(platform::GetClassName(hwnd)));
    return reader != window_tree::RowReaders().end() ? reader->second(hwnd) : std::vector<UiTreeRow>{};
}

std::string DescribeWindowTree() { return window_tree::Dump(window_tree::DescribeAll()); }

bool StartUiTreeFromEnvironment() {
    const char* file = std::getenv("PELLWICK_UI_TREE");
    if (!file || !*file)
        return false;
    static window_tree::TreeWriter writer;
    writer.file = file;
    SetWaitHook([] { writer.Write(); });
    return true;
}

}  // namespace ui
