#include "cli/DialogRunner.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <typeinfo>
#include <vector>

#include "app/MainFrame.h"
#include "app/PropertiesDlg.h"
#include "cli/DialogRoutes.h"
#include "cli/DialogSession.h"
#include "model/MainFrameState.h"
#include "platform/Ascii.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "platform/ui/Backend.h"
#include "platform/ui/ListView.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "ui/UiTree.h"
#include "ui/Wnd.h"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

using WindowTest = std::function<bool(platform::HWND)>;

WindowTest OfTemplate(int id)
{
    return [id](platform::HWND window) { return platform::GetDialogTemplateId(window) == id; };
}

// The window that passes `is`: `root` itself or one of its descendants (a
// page inside the dialog that holds it), shown unless `hiddenToo`; null when
// there is none.
platform::HWND FindWindowIn(platform::HWND root, const WindowTest& is, bool hiddenToo = false)
{
    if (!root || !platform::IsWindow(root))
        return nullptr;
    if (is(root))
        return root;
    for (platform::HWND child : platform::GetChildren(root))
        if (platform::HWND found = FindWindowIn(child, is, hiddenToo);
            found && (hiddenToo || platform::IsWindowVisible(found)))
            return found;
    return nullptr;
}

platform::HWND FindTemplateWindow(platform::HWND root, int id, bool hiddenToo = false)
{
    return FindWindowIn(root, OfTemplate(id), hiddenToo);
}

// The window that passes `is` among the program's shown windows.
platform::HWND FindShownWindow(const WindowTest& is)
{
    for (platform::HWND top : platform::GetTopLevelWindows())
        if (platform::IsWindowVisible(top))
            if (platform::HWND found = FindWindowIn(top, is))
                return found;
    return nullptr;
}

platform::HWND FindShownTemplateWindow(int id) { return FindShownWindow(OfTemplate(id)); }

Json ControlsOf(platform::HWND window)
{
    Json controls = Json::array();
    for (platform::HWND c : platform::GetChildren(window))
        controls.push_back(ControlState(c));
    return controls;
}

// The dialogs a route passes through, the target last.
std::vector<const DialogRoute*> RouteChain(const DialogRoute* route)
{
    std::vector<const DialogRoute*> chain;
    for (const DialogRoute* at = route; at; at = at->from ? FindRouteOnTheWay(at->from) : nullptr) {
        chain.insert(chain.begin(), at);
        if (chain.size() > 8)
            break;  // a loop in the table
    }
    return chain;
}

// Answers the notices and questions met on the way when the dialog is only
// made: the default answer, the text kept for the report.
class NotedMessages : public platform::MessageSink {
public:
    explicit NotedMessages(std::vector<std::string>& out) : m_Out(out), m_Previous(platform::SetMessageSink(this)) {}
    ~NotedMessages() override { platform::SetMessageSink(m_Previous); }
    NotedMessages(const NotedMessages&) = delete;
    NotedMessages& operator=(const NotedMessages&) = delete;
    int Show(const platform::MessageRequest& request) override
    {
        m_Out.push_back(platform::ToUtf8(request.text));
        return platform::DefaultAnswer(request.flags);
    }

private:
    std::vector<std::string>& m_Out;
    platform::MessageSink* m_Previous;
};

// Follows the route through the modal loops it starts: in each dialog on
// the way it does what the user does there, finds the target, notes its
// class and keeps its controls as the user leaves them.
class RouteHook : public platform::ModalHook {
public:
    RouteHook(WindowTest target, std::vector<const DialogRoute*> chain, DialogRun mode, std::string page,
              DialogOutcome& outcome)
        : m_Target(std::move(target)),
          m_Chain(std::move(chain)),
          m_Mode(mode),
          m_Page(std::move(page)),
          m_Out(outcome),
          m_Previous(platform::SetModalHook(this))
    {}
    ~RouteHook() override { platform::SetModalHook(m_Previous); }
    RouteHook(const RouteHook&) = delete;
    RouteHook& operator=(const RouteHook&) = delete;

    void ModalStarted(platform::HWND dialog) override
    {
        m_Modal.push_back(dialog);
        Step(dialog);
    }
    bool ModalIdle(platform::HWND dialog) override { return Step(dialog); }
    void ModalEnded(platform::HWND dialog, int result) override
    {
        m_Modal.erase(std::remove(m_Modal.begin(), m_Modal.end(), dialog), m_Modal.end());
        if (dialog != m_TargetHolder || m_bEnded)
            return;
        m_bEnded = true;
        m_Out.result = result;
        if (platform::HWND target = FindWindowIn(dialog, m_Target, true))
            m_Out.controls = ControlsOf(target);
        // The dialogs that led to it end as it ended: what it chose reaches
        // the document through them.
        for (auto it = m_Modal.rbegin(); it != m_Modal.rend(); ++it)
            if (IsOnRoute(*it))
                platform::PostMessage(*it, platform::WM_COMMAND,
                                      result == platform::IDOK ? platform::IDOK : platform::IDCANCEL, 0);
    }

    // The modeless windows: the target or a window on the way shown outside a
    // modal loop. True once there is nothing more to wait for.
    bool CheckModeless()
    {
        if (m_bEnded)
            return true;
        if (m_TargetHolder) {
            if (!m_bModelessTarget)
                return false;
            // The user closed it (or it hid itself).
            if (!platform::IsWindow(m_TargetHolder) || !platform::IsWindowVisible(m_TargetHolder)) {
                m_bEnded = true;
                return true;
            }
            if (platform::IsWindow(m_TargetWindow))
                m_Out.controls = ControlsOf(m_TargetWindow);
            return false;
        }
        if (platform::HWND found = FindShownWindow(m_Target)) {
            Found(found, platform::GetTopLevel(found), true);
            return m_bEnded;
        }
        for (std::size_t i = m_Reached; i + 1 < m_Chain.size(); ++i)
            if (platform::HWND from = FindShownTemplateWindow(m_Chain[i]->id)) {
                Reach(i, from);
                break;
            }
        return false;
    }
    bool Ended() const { return m_bEnded; }
    // How many steps the route has taken: a step may need more messages.
    int Steps() const { return m_nSteps; }
    bool m_bKeptByOwner = false;
    platform::HWND TargetWindow() const { return m_TargetWindow; }

private:
    bool IsOnRoute(platform::HWND dialog) const
    {
        for (const DialogRoute* step : m_Chain)
            if (FindTemplateWindow(dialog, step->id))
                return true;
        return false;
    }

    void Reach(std::size_t from, platform::HWND window)
    {
        ++m_nSteps;
        m_Reached = from + 1;
        if (m_Chain[from + 1]->reach)
            m_Chain[from + 1]->reach(window);
    }

    void Found(platform::HWND target, platform::HWND holder, bool modeless)
    {
        m_TargetWindow = target;
        m_TargetHolder = holder;
        m_bModelessTarget = modeless;
        m_Out.opened = true;
        if (ui::CWnd* object = ui::CWnd::FromHandlePermanent(target))
            m_Out.className = WindowClassName(*object);
        else
            m_Out.className = platform::GetClassName(target);
        if (!m_Page.empty())
            for (platform::HWND c : platform::GetChildren(target))
                if (platform::IsWebView(c))
                    platform::WebViewNavigate(c, m_Page);
        if (m_Mode == DialogRun::ClassOnly) {
            m_bEnded = true;
            // A window of the main window's own (a palette, a list) goes out
            // of sight; one the command made closes as the user closes it.
            if (modeless && m_bKeptByOwner)
                platform::ShowWindow(holder, platform::SW_HIDE);
            else if (modeless)
                platform::SendMessage(holder, platform::WM_CLOSE, 0, 0);
            else
                platform::EndDialog(holder, platform::IDCANCEL);
        }
    }

    // One look at a modal dialog: is it the target, or one on the way whose
    // next step is due? True when something was done.
    bool Step(platform::HWND dialog)
    {
        if (m_bEnded || !platform::IsWindow(dialog))
            return false;
        if (m_TargetHolder)
            return false;
        if (platform::HWND target = FindWindowIn(dialog, m_Target)) {
            Found(target, dialog, false);
            return true;
        }
        for (std::size_t i = m_Chain.empty() ? 0 : m_Chain.size() - 1; i-- > m_Reached;)
            if (FindTemplateWindow(dialog, m_Chain[i]->id)) {
                Reach(i, FindTemplateWindow(dialog, m_Chain[i]->id));
                return true;
            }
        // A dialog off the route (a notice on the way): only noted when the
        // dialog is just being made, else the user's to answer.
        if (m_Mode == DialogRun::ClassOnly && !IsOnRoute(dialog)) {
            m_Out.messages.push_back("dialog " + std::to_string(platform::GetDialogTemplateId(dialog)) + " \"" +
                                     platform::ToUtf8(platform::GetWindowText(dialog)) + "\"");
            platform::EndDialog(dialog, platform::IDOK);
            return true;
        }
        return false;
    }

    WindowTest m_Target;
    std::vector<const DialogRoute*> m_Chain;
    DialogRun m_Mode;
    std::string m_Page;
    DialogOutcome& m_Out;
    platform::ModalHook* m_Previous;
    std::vector<platform::HWND> m_Modal;
    std::size_t m_Reached = 0;
    platform::HWND m_TargetWindow = nullptr;
    platform::HWND m_TargetHolder = nullptr;
    bool m_bModelessTarget = false;
    bool m_bEnded = false;
    int m_nSteps = 0;
};

// The main window's loop while a modeless window of the route is open: its
// keys first, its idle work between messages, until the route has ended.
class RouteLoop : public platform::MessageLoop {
public:
    RouteLoop(CMainFrame* frame, RouteHook& hook, DialogRun mode) : m_Frame(frame), m_Hook(hook), m_Mode(mode) {}
    bool PreTranslateMessage(platform::MSG& msg) override
    {
        return (m_Frame && m_Frame->PreTranslateMessage(&msg)) || platform::MessageLoop::PreTranslateMessage(msg);
    }
    bool OnIdle(long count) override
    {
        const bool more = platform::MessageLoop::OnIdle(count) || (m_Frame && m_Frame->OnIdle(count));
        const int steps = m_Hook.Steps();
        if (m_Hook.CheckModeless())
            return Quit();
        if (more || m_Hook.Steps() != steps || platform::PendingMessageCount() > 0 || platform::ShortTimerPending())
            return true;
        // Nothing more comes by itself: when the user has nothing on the
        // screen to work in, or the dialog was only to be made, the route
        // has gone as far as it goes.
        if (m_Mode == DialogRun::ClassOnly || !AnyWindowShown())
            return Quit();
        return false;
    }

private:
    static bool AnyWindowShown()
    {
        for (platform::HWND top : platform::GetTopLevelWindows())
            if (platform::IsWindowVisible(top))
                return true;
        return false;
    }
    bool Quit()
    {
        platform::PostQuitMessage(0);
        return false;
    }

    CMainFrame* m_Frame;
    RouteHook& m_Hook;
    DialogRun m_Mode;
};

}  // namespace

std::string WindowClassName(const ui::CWnd& window)
{
    if (const auto* properties = dynamic_cast<const CPropertiesDlg*>(&window))
        return properties->ClassName();
    int status = 0;
    char* demangled = abi::__cxa_demangle(typeid(window).name(), nullptr, nullptr, &status);
    std::string name = demangled ? demangled : typeid(window).name();
    std::free(demangled);
    // This command's helpers run the program's class under a wrapper of its own.
    for (const std::string wrapper : {"AfterInit<", "WritesOnOk<"})
        if (const auto at = name.find(wrapper); at != std::string::npos && name.back() == '>')
            name = name.substr(at + wrapper.size(), name.size() - at - wrapper.size() - 1);
    std::size_t start = 0;
    int depth = 0;
    for (std::size_t i = 0; i + 1 < name.size(); ++i) {
        if (name[i] == '<')
            ++depth;
        else if (name[i] == '>')
            --depth;
        else if (depth == 0 && name[i] == ':' && name[i + 1] == ':')
            start = i + 2;
    }
    return name.substr(start);
}

Json ControlState(platform::HWND c)
{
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
        control["selectionText"] = selection >= 0 && selection < static_cast<int>(items.size())
                                       ? ToUtf8(items[static_cast<std::size_t>(selection)])
                                       : "";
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
    // A property list's rows as they were left: what a commit on closing took.
    if (const auto rows = ui::ReadUiTreeRows(c); !rows.empty()) {
        Json list = Json::array();
        for (const ui::UiTreeRow& row : rows)
            list.push_back({{"label", ToUtf8(row.label)}, {"value", ToUtf8(row.value)}});
        control["rows"] = std::move(list);
    }
    return control;
}

DialogOutcome RunDialogWindow(int id, const DialogRoute* route, DialogRun mode, const std::string& page,
                              const DialogOpener& openOnItsOwn)
{
    DialogOutcome outcome;
    std::unique_ptr<NotedMessages> notes;
    if (mode == DialogRun::ClassOnly)
        notes = std::make_unique<NotedMessages>(outcome.messages);
    std::vector<const DialogRoute*> chain = RouteChain(route);
    // A dialog opened from one that is made on its own: that one heads the way.
    DialogRoute madeOnItsOwn;
    if (!chain.empty() && chain.front()->from) {
        madeOnItsOwn.id = chain.front()->from;
        chain.insert(chain.begin(), &madeOnItsOwn);
    }
    RouteHook hook(route && route->is ? route->is : OfTemplate(id), chain, mode, page, outcome);
    hook.m_bKeptByOwner = route && route->is;
    DialogSession* session = DialogSession::Current();
    CMainFrame* frame = session ? session->Frame() : nullptr;
    const DialogRoute* root = chain.empty() ? nullptr : chain.front();
    // The resolution a layout for small screens is chosen by, for this dialog only.
    struct DpiAside {
        int kept = platform::GetScreenDpi();
        ~DpiAside() { platform::SetScreenDpi(kept); }
    } dpiAside;
    for (const DialogRoute* step : chain)
        if (step->dpi)
            platform::SetScreenDpi(step->dpi);
    if (!root || (!root->command && !root->open)) {
        // Made on its own, as the dialogs it leads to are made.
        if (!openOnItsOwn(root ? root->id : id)) {
            outcome.problem = "it cannot be made on its own";
            return outcome;
        }
    } else if (!frame) {
        outcome.problem = "the main window is not there to open it";
        return outcome;
    } else {
        // The style of the dialog itself, else of the nearest one on the way.
        int style = 0;
        for (auto it = chain.rbegin(); it != chain.rend() && !style; ++it)
            style = (*it)->style;
        if (style) {
            frame->GetApp().Settings().nSkillLevel = style;
            frame->State().m_SkillLevel = style;
            // Start-up loads the skins and player classes in every style but
            // the HTML5 ones.
            static bool loaded = false;
            if (!IsHtml5Style(style) && !loaded) {
                frame->LoadPlayerCatalogues();
                loaded = true;
            }
        }
        if (root->open) {
            root->open(*frame);
        } else if (!frame->QueryCommand(static_cast<platform::UINT>(root->command)).m_bEnabled) {
            outcome.problem = "its command " + std::to_string(root->command) +
                              " is not available here (a selection or a document of another kind may be needed)";
            return outcome;
        } else {
            frame->RunCommand(root->command);
        }
        // What the command left open runs until the user closes it.
        if (!hook.Ended()) {
            RouteLoop loop(frame, hook, mode);
            loop.Run();
        }
        // What the command posted to finish its work (an insert once its
        // dialog has closed) runs before the document is saved.
        platform::PumpPostedMessages();
    }
    if (!outcome.opened && outcome.problem.empty()) {
        outcome.problem = "the way to it did not open it";
        if (!outcome.messages.empty())
            outcome.problem += " (" + outcome.messages.back() + ")";
    }
    return outcome;
}

}  // namespace cli
