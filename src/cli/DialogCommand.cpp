// One dialog of the program's resources, run by its own class: drawn into a
// PNG file (with its controls' pixel rectangles on request), or shown on the
// real display until the user ends it, then its result and controls printed.
#include "cli/DialogCommand.h"

#include <charconv>
#include <cstdio>

#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

#include "actiondialogs.h"
#include "actions/FrameActionDialogs.h"
#include "actions/GoToFrameDlg.h"
#include "app/AboutDlg.h"
#include "app/dialogs/TextMenuItemDlg.h"
#include "addtext.h"
#include "editing/dialogs/AddTextDlg.h"
#include "editing/dialogs/ColorDlgs.h"
#include "contentdialogs.h"
#include "editing/dialogs/ContentDialogs.h"
#include "editing/dialogs/DrawOptionDlgs.h"
#include "editing/dialogs/ShapeDialogs.h"
#include "model/MainFrameState.h"
#include "shapedialogs.h"
#include "colordialogs.h"
#include "itemtexts.h"
#include "exportsettings.h"
#include "removedcode.h"
#include "moviesettings.h"
#include "publish/MovieSettings.h"
#include "publish/ScriptVersion.h"
#include "publish/ExportSettings.h"
#include "objectlist/ShapeTreeCtrl.h"
#include "objectlist/TreeContentsDlg.h"
#include "objectlist/ListBoxItems.h"
#include "listboxitems.h"
#include "model/effect/Parameter.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/ui/ListView.h"
#include "model/shape/component/ComponentParts.h"
#include "display/SdlDisplay.h"
#include "platform/Ascii.h"
#include "platform/CodePage.h"
#include "platform/ui/DialogTemplate.h"
#include "resource.h"
#include "ui/Paint.h"
#include "ui/Wnd.h"
#include "ui/controls/ColorAdjust.h"
#include "ui/dialogs/ImportSwfDialogs.h"
#include "ui/dialogs/InfoAskAgain.h"
#include "ui/dialogs/ShellBrowse.h"
#include "ui/dialogs/SmallDialogs.h"
#include "ui/dialogs/ViewSpriteParent.h"
#include "overlayparent.h"

namespace cli {

namespace {

bool ParseNumber(const std::string& text, int low, int high, int* out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    *out = value;
    return true;
}

nlohmann::ordered_json Rect(const platform::RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

using Json = nlohmann::ordered_json;

// The program's class for a dialog, made as the program makes it; the plain
// dialog for a template no class of its own runs.
std::unique_ptr<ui::CDialog> MakeDialogClass(int id) {
    switch (id) {
    case IDD_ABOUTBOX:
        return std::make_unique<CAboutDlg>();
    case IDD_DOCUMENT_CLASS:
        return std::make_unique<CDocumentClass>("");
    case IDD_DOCUMENTATION:
        return std::make_unique<CDocumentationDlg>("");
    case IDD_DOWNLOAD_IMAGEMAGICK:
        return std::make_unique<CDownloadImageMagick>();
    case IDD_EDITABLE_SWF_OPTIONS:
        return std::make_unique<CEditableSwfOptionsDlg>(0);
    case IDD_FLASH8_COMPONENT_MORE:
        return std::make_unique<CFlash8ComponentMoreDlg>(0);
    case IDD_FLASH_VERSION:
        return std::make_unique<CFlashVersion>(8, -1);
    case IDD_EXPORT_SETTINGS:
        return std::make_unique<publish::CExportSettingsDlg>(publish::ExportSettings{});
    case IDD_MOVIE_SIZE:
        return std::make_unique<publish::CMovieSizeDlg>(550, 400);
    case IDD_MOVIE_SPEED:
        return std::make_unique<publish::CMovieSpeedDlg>(12);
    case IDD_REMOVED_AS1_CODE:
        return std::make_unique<publish::CRemovedAS1Code>("Object button:\r\nstop();");
    case IDD_COLOR_ADJUST: {
        // Shown on its own: a page of its own holds the channels the sliders write.
        static ui::CFillPageValues page;
        page.m_Text[0] = "200", page.m_Text[1] = "100", page.m_Text[2] = "50", page.m_Text[3] = "30";
        return std::make_unique<ui::CColorAdjust>(id, &page, nullptr, ui::RGB(200, 100, 50), 30, 66, 270);
    }
    case IDD_SHAPES:
        return std::make_unique<ui::CShapesDlg>(nullptr);
    case IDD_TREE_CONTENTS: {
        // A Tree component's elements of its own: Fruit with Apple and Pear, then Nuts.
        static std::unique_ptr<CTreeComponentTreeItem> root;
        root = std::make_unique<CTreeComponentTreeItem>();
        root->SetLabelAndId("Tree", "0");
        for (auto [label, under] : {std::pair{"Fruit", -1}, {"Apple", 0}, {"Pear", 0}, {"Nuts", -1}}) {
            auto element = std::make_unique<CTreeComponentTreeItem>();
            element->SetLabelAndId(label, "1");
            (under < 0 ? root.get() : root->GetChildAt(under))->AddChild(std::move(element));
        }
        auto dialog = std::make_unique<ui::CTreeContentsDlg>(root.get());
        dialog->m_EditElement = [](CTreeComponentTreeItem& element, bool adding) {
            std::string label = element.GetLabel(), id = element.GetId();
            if (!CTextMenuItemDlg::EditTexts(IDD_TREE_ELEMENT_TEXT, label, id, adding))
                return false;
            element.SetLabelAndId(label, id);
            return true;
        };
        return dialog;
    }
    case IDD_LIST_BOX_ITEMS: {
        // A list box of its own with three items: Red (r), Green, Blue (b).
        static std::unique_ptr<CShapeListBox> list;
        list = std::make_unique<CShapeListBox>();
        for (auto [name, value] : {std::pair{"Red", "r"}, {"Green", ""}, {"Blue", "b"}}) {
            auto item = std::make_unique<CParameter>(*FindParameterLayout("$tpn$"));
            item->m_Record.Assign("$n$", name);
            item->m_Record.Assign("$v$", value);
            list->AddParameter(std::move(item));
        }
        return std::make_unique<ui::CListBoxItems>(list.get());
    }
    case IDD_LIST_ITEM:
        return std::make_unique<ui::CListItem>("", "");
    case IDD_VIEW_SPRITE_PARENT:
        return std::make_unique<ui::CViewSpriteParent>(1, 50);
    case IDD_IMPORT_SWF:
        return std::make_unique<CImportSwfWarningsDlg>(1, 1, 0, 0, 0);
    case IDD_IMPORTED_SWF_FOLDER:
        return std::make_unique<CImportedSwfFolder>("");
    case IDD_SWF_IMPORT_REPORT:
        return std::make_unique<CSwfImportProgressDlg>(100, nullptr);
    case IDD_SWF_OBJECT_OPTIONS:
        return std::make_unique<CSwfObjectOptions>(0, 0, 0);
    case IDD_MENU_ITEM_TEXT:
    case IDD_TREE_ELEMENT_TEXT:
        return std::make_unique<CTextMenuItemDlg>(static_cast<platform::UINT>(id), "", "");
    case IDD_BRING_FORWARD:
        return std::make_unique<editing::CBringForward>(nullptr, 0);
    case IDD_SEND_BACKWARD:
        return std::make_unique<editing::CSendBackward>(nullptr, 0);
    case IDD_DRAW_LINE_OPTIONS:
    case IDD_DRAW_SHAPE_OPTIONS: {
        // The pages edit the settings new shapes take: their own here.
        static CMainFrameState settings;
        if (id == IDD_DRAW_LINE_OPTIONS)
            return std::make_unique<editing::CDrawLineOptionDlg>(settings);
        return std::make_unique<editing::CDrawShapeOptionDlg>(settings);
    }
    case IDD_GROUP_SELECT:
        return std::make_unique<editing::CGroupSelect>(nullptr);
    case IDD_RENAME_SHAPE:
        return std::make_unique<editing::CRenameShapeDlg>(nullptr, nullptr);
    case IDD_ROTATE_FILL:
        return std::make_unique<editing::CRotateFillDlg>();
    case IDD_SCALE_FILL:
        return std::make_unique<editing::CScaleFillDlg>();
    case IDD_SCALE_ALL:
        return std::make_unique<editing::CScaleAllDlg>("Scale/Translate Movie");
    case IDD_SET_POINT_POSITION:
        return std::make_unique<editing::CSetPointPosition>(100.0f, 50.0f, 100.0f, 50.0f);
    case IDD_DEFAULT_TWEENS:
        return std::make_unique<editing::CDefaultTweensDlg>(6);
    case IDD_HTML_DIV_EDITOR:
        return std::make_unique<editing::CHtmlDivEditorDlg>("<p>Hello</p>");
    case IDD_SCROLL_BAR_SPEC:
        return std::make_unique<editing::CScrollBarSpecDlg>(CScrollSpecs{});
    case IDD_INFO_ASK_AGAIN:
        return std::make_unique<CInfoAskAgain>("Information", "Information for the user.");
    // The colour windows on their own: no document, so OK only ends them.
    case IDD_SHAPE_FILL:
        return std::make_unique<editing::CFillBodyDlg>(ui::RGB(0xCF, 0xFF, 0xFF), 0, nullptr, nullptr);
    case IDD_LINE_COLOR:
        return std::make_unique<editing::CBorderColorDlg>(ui::RGB(0, 0, 0), 0, nullptr, nullptr);
    case IDD_BACKGROUND_COLOR:
        return std::make_unique<editing::CBackgroundColorDlg>(ui::RGB(255, 255, 255), nullptr, nullptr);
    case IDD_COLOR_OPTION:
        return std::make_unique<editing::CBasicColorNoTransDlg>(ui::RGB(255, 0, 0), nullptr, nullptr);
    case IDD_LINE_THICKNESS:
        return std::make_unique<editing::CBorderThickDlg>(1);
    case IDD_BONES_OPTIONS: {
        // The page keeps the bones colour in its preferences: a value of its own here.
        struct Owner : editing::CBonesColorOwner {
            platform::COLORREF GetBonesColor() const override { return color; }
            void SetBonesColor(platform::COLORREF c) override { color = c; }
            platform::COLORREF color = 0x30009F;
        };
        static Owner owner;
        return std::make_unique<editing::CBonesOptionsPage>(owner);
    }
    // The text dialogs on the installed faces, as the text tools open them.
    case IDD_ADD_TEXT:
    case IDD_DYNAMIC_TEXT_TYPE: {
        static platform::LOGFONT description;
        return std::make_unique<editing::CAddTextDlg>(id, InstalledFontNames(), "Text", "Arial", 400, 0, 24,
                                                      0, 0, 0, description, id == IDD_DYNAMIC_TEXT_TYPE ? 1 : 0);
    }
    case IDD_LABEL_TEXT:
    case IDD_LIST_BOX_TEXT:
    case IDD_SLIDE_SHOW_TEXT:
    case IDD_RICH_TEXT_COMPONENT:
    case IDD_ADD_FONT: {
        static platform::LOGFONT description;
        return std::make_unique<editing::CAddNonRichTextDlg>(id, InstalledFontNames(), "Item 1", "Arial",
                                                             400, 0, 12, 1, 0, 0, description);
    }
    // The action parameter dialogs on the values of a new action.
    case IDD_DEFINE_MOVIE:
        return std::make_unique<actions::CDefineMovieDlg>("", 1);
    case IDD_FS_COMMAND:
        return std::make_unique<actions::CFSCommandDlg>("", "");
    case IDD_LOAD_MOVIE:
        return std::make_unique<actions::CLoadMovieDlg>("", 1);
    case IDD_UNLOAD_MOVIE:
        return std::make_unique<actions::CUnloadMovieDlg>(1);
    case IDD_LOAD_VARIABLES:
        return std::make_unique<actions::CLoadVariablesDlg>("");
    case IDD_SEND_VARIABLES:
        return std::make_unique<actions::CSendVariablesDlg>("", "_self", 0);
    case IDD_SET_DYNAMIC_TEXT:
        return std::make_unique<actions::CSetDynamicTextDlg>("", "");
    case IDD_GET_URL:
        return std::make_unique<actions::CGetURLDlg>("", "");
    case IDD_GET_URL_ONLY:
        return std::make_unique<actions::CGetUrlMobileBtn>("");
    case IDD_GO_TO_FRAME:
    case IDD_GO_TO_FRAME_SCENES:
        return std::make_unique<actions::CGoToFrameDlg>(static_cast<platform::UINT>(id), 1, 1, 0, 0, 0);
    case IDD_GO_TO_KEY_FRAME:
        return std::make_unique<actions::CGoToFrameMobileBtn>(1, 1, 0);
    default:
        return std::make_unique<ui::CDialog>(static_cast<platform::UINT>(id));
    }
}

// A control as the user left it.
Json ControlState(platform::HWND c) {
    using namespace platform;
    Json control;
    control["id"] = GetDlgCtrlID(c);
    const std::string cls = GetClassName(c);
    control["class"] = cls;
    control["text"] = ToUtf8(GetWindowText(c));
    control["enabled"] = IsWindowEnabled(c);
    if (cls == "Button") {
        const auto type = GetStyle(c) & BS_TYPEMASK;
        if (type != BS_PUSHBUTTON && type != BS_DEFPUSHBUTTON && type != BS_GROUPBOX && type != BS_OWNERDRAW)
            control["check"] = SendMessage(c, BM_GETCHECK, 0, 0);
    } else if (cls == "ComboBox" || cls == "ListBox") {
        const int selection = GetListSelection(c);
        const auto items = GetListItems(c);
        control["selection"] = selection;
        control["selectionText"] =
            selection >= 0 && selection < static_cast<int>(items.size()) ? ToUtf8(items[static_cast<std::size_t>(selection)]) : "";
    } else if (platform::AsciiLower(cls) == platform::TRACKBAR_CLASS) {
        control["pos"] = SendMessage(c, TBM_GETPOS, 0, 0);
    } else if (cls == "SysTreeView32") {
        const platform::HTREEITEM item = TreeGetSelection(c);
        control["selectionText"] = item ? ToUtf8(TreeGetItemText(c, item)) : "";
        // Every item in tree order, two blanks per level before its text.
        Json items = Json::array();
        std::vector<std::pair<platform::HTREEITEM, int>> pending;
        const auto roots = TreeGetChildren(c, platform::TVI_ROOT);
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            pending.emplace_back(*it, 0);
        while (!pending.empty()) {
            const auto [at, depth] = pending.back();
            pending.pop_back();
            items.push_back(std::string(static_cast<std::size_t>(depth) * 2, ' ') + ToUtf8(TreeGetItemText(c, at)));
            const auto children = TreeGetChildren(c, at);
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                pending.emplace_back(*it, depth + 1);
        }
        control["items"] = std::move(items);
    } else if (cls == platform::WC_LISTVIEW) {
        // Each row's texts, tab between the columns.
        Json items = Json::array();
        for (int row = 0; row < platform::ListViewGetItemCount(c); ++row) {
            std::string text = platform::ListViewGetItemText(c, row);
            for (int column = 1; column < platform::ListViewGetColumnCount(c); ++column)
                text += "\t" + platform::ListViewGetItemText(c, row, column);
            items.push_back(ToUtf8(text));
        }
        control["items"] = std::move(items);
        control["selection"] = platform::ListViewGetNextItem(c, -1, platform::LVNI_SELECTED);
    }
    return control;
}

// Keeps the controls of the dialog when its modal loop ends, before the
// window goes.
class ResultKeeper : public platform::ModalHook {
public:
    explicit ResultKeeper(int id) : id_(id), previous_(platform::SetModalHook(this)) {}
    ~ResultKeeper() override { platform::SetModalHook(previous_); }
    ResultKeeper(const ResultKeeper&) = delete;
    ResultKeeper& operator=(const ResultKeeper&) = delete;
    void ModalStarted(platform::HWND) override {}
    bool ModalIdle(platform::HWND) override { return false; }
    void ModalEnded(platform::HWND dialog, int) override {
        if (kept || platform::GetDialogTemplateId(dialog) != id_)
            return;
        kept = true;
        for (platform::HWND c : platform::GetChildren(dialog))
            controls.push_back(ControlState(c));
    }
    bool kept = false;
    Json controls = Json::array();

private:
    int id_;
    platform::ModalHook* previous_;
};

int ShowDialog(int id, int dpi) {
    std::string error;
    auto screen = display::SdlDisplay::Open(&error);
    if (!screen) {
        std::fprintf(stderr, "pellwick: %s\n", error.c_str());
        return 1;
    }
    if (dpi > 0)
        platform::SetScreenDpi(dpi);
    ResultKeeper keeper(id);
    std::intptr_t result = -1;
    if (id == IDD_FOLDER_BROWSER) {
        ui::BROWSEINFO info;
        info.lpszTitle = "Select Folder";
        info.ulFlags = ui::BIF_RETURNONLYFSDIRS;
        ui::LPITEMIDLIST chosen = ui::SHBrowseForFolder(&info);
        result = chosen ? 1 : 2;
        delete chosen;
    } else {
        result = MakeDialogClass(id)->DoModal();
    }
    Json json;
    json["id"] = id;
    json["result"] = result;
    json["controls"] = keeper.controls;
    std::printf("%s\n", json.dump(2).c_str());
    std::fflush(stdout);
    return 0;
}

}  // namespace

int RunDialog(const std::vector<std::string>& args) {
    int id = 0, dpi = 0;
    std::string output;
    bool layout = false, show = false;
    const char* usage = "usage: pellwick dialog ID [--dpi N] -o OUT.png [--layout]\n"
                        "       pellwick dialog ID --show [--dpi N]\n";
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--layout") {
            layout = true;
        } else if (a == "--show") {
            show = true;
        } else if (a == "--dpi" && i + 1 < args.size()) {
            if (!ParseNumber(args[++i], 24, 960, &dpi)) {
                std::fprintf(stderr, "pellwick: --dpi takes a resolution from 24 to 960\n");
                return 2;
            }
        } else if (a == "-o" && i + 1 < args.size()) {
            output = args[++i];
        } else if (id == 0 && ParseNumber(a, 1, 0xFFFF, &id)) {
        } else {
            std::fprintf(stderr, "pellwick: unexpected argument \"%s\"\n%s", a.c_str(), usage);
            return 2;
        }
    }
    if (id == 0 || show == !output.empty() || (show && layout)) {
        std::fprintf(stderr, "%s", usage);
        return 2;
    }
    if (!platform::FindDialogResource(id)) {
        std::fprintf(stderr, "pellwick: the program has no dialog %d\n", id);
        return 1;
    }
    if (show)
        return ShowDialog(id, dpi);
    platform::SetScreenDpi(dpi > 0 ? dpi : 96);
    if (dpi == 0)
        dpi = 96;
    auto made = MakeDialogClass(id);
    ui::CDialog& dialog = *made;
    if (!dialog.Create(static_cast<platform::UINT>(id))) {
        std::fprintf(stderr, "pellwick: dialog %d cannot be made from its template\n", id);
        return 1;
    }
    dialog.ShowWindow(platform::SW_SHOW);
    std::string error;
    if (!ui::WriteWindowPng(dialog.m_hWnd, output, &error)) {
        std::fprintf(stderr, "pellwick: %s: %s\n", output.c_str(), error.c_str());
        return 1;
    }
    if (layout) {
        platform::RECT window, client;
        platform::GetWindowRect(dialog.m_hWnd, &window);
        dialog.GetClientRect(&client);
        const platform::SIZE base = platform::GetDialogWindowBaseUnits(dialog.m_hWnd);
        Json controls = Json::array();
        for (platform::HWND c : platform::GetChildren(dialog.m_hWnd)) {
            Json control{{"id", platform::GetDlgCtrlID(c)},
                         {"class", platform::GetClassName(c)},
                         {"text", platform::ToUtf8(platform::GetWindowText(c))},
                         {"rect", Rect(platform::GetWindowRectInParent(c))}};
            const std::string cls = platform::GetClassName(c);
            if (cls == "ComboBox" || cls == "ListBox")
                control["rowHeight"] = platform::GetListRowHeight(c);
            else if (cls == "SysTreeView32")
                control["rowHeight"] = platform::TreeGetRowHeight(c);
            else if (cls == platform::WC_LISTVIEW)
                control["rowHeight"] = platform::ListViewGetRowHeight(c), control["header"] = Rect(platform::ListViewGetHeaderRect(c));
            controls.push_back(std::move(control));
        }
        Json json;
        json["id"] = id;
        json["dpi"] = dpi;
        json["baseUnits"] = {base.cx, base.cy};
        json["window"] = {window.Width(), window.Height()};
        json["client"] = {client.right, client.bottom};
        const platform::POINT origin = platform::ClientToScreen(dialog.m_hWnd, {0, 0});
        json["clientOffset"] = {origin.x - window.left, origin.y - window.top};
        json["controls"] = controls;
        std::printf("%s\n", json.dump(2).c_str());
    }
    return 0;
}

}  // namespace cli
