#include <algorithm>

#include "app/MainFrame.h"
#include "app/bars/ToolBars.h"
#include "platform/Resources.h"
#include "platform/ui/ScrollBar.h"

using namespace platform;

namespace {

constexpr const char* kBarClass = "PellwickToolBar";
constexpr const char* kButtonClass = "PellwickBarButton";
constexpr int kSeparatorWidth = 8;
constexpr UINT kPlaceholders[] = {4136, 4137, 4150, 4174, 4175, 4176, 154, 155, 173, 182, 283, 670, 671, 676, 921};

void EnsureClasses() {
    if (!IsWindowClassRegistered(kBarClass))
        RegisterWindowClass(kBarClass, platform::DefWindowProc);
    if (!IsWindowClassRegistered(kButtonClass))
        RegisterWindowClass(kButtonClass, platform::DefWindowProc);
}

// A flat button of a bar: a cell of the navigation strip drawn as a small
// picture, or its tip's short name. A click sends its id to the bar.
class CBarButton : public ui::CWnd {
public:
    explicit CBarButton(int cell) : m_Cell(cell) {}

protected:
    void OnLButtonDown(UINT, POINT) override {
        if (!IsWindowEnabled())
            return;
        m_bPressed = true;
        SetCapture(m_hWnd);
        Invalidate();
    }
    void OnLButtonUp(UINT, POINT p) override {
        if (!m_bPressed)
            return;
        m_bPressed = false;
        if (GetCapture() == m_hWnd)
            ReleaseCapture();
        Invalidate();
        RECT r;
        GetClientRect(&r);
        if (r.Contains(p) && IsWindowEnabled())
            platform::SendMessage(platform::GetParent(m_hWnd), WM_COMMAND, static_cast<WPARAM>(GetDlgCtrlID()),
                                  reinterpret_cast<LPARAM>(m_hWnd));
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_ENABLE)
            Invalidate();
        return CWnd::WindowProc(message, wParam, lParam);
    }
    bool OnPaint(ui::CDC* dc) override {
        RECT r;
        GetClientRect(&r);
        dc->FillRect(r, ui::GetSysColor(ui::COLOR_3DFACE));
        if (m_bPressed)
            dc->DrawEdge(&r, ui::BDR_SUNKENOUTER, ui::BF_RECT);
        const COLORREF ink = IsWindowEnabled() ? ui::GetSysColor(ui::COLOR_BTNTEXT) : ui::GetSysColor(ui::COLOR_GRAYTEXT);
        const int cx = r.Width() / 2, cy = r.Height() / 2;
        switch (m_Cell) {
        case 0:  // play: a triangle pointing right
            for (int i = 0; i < 5; ++i)
                dc->FillSolidRect(cx - 2 + i, cy - 4 + i, 1, 9 - 2 * i, ink);
            break;
        case 1:  // add: a plus
            dc->FillSolidRect(cx - 4, cy, 9, 1, ink);
            dc->FillSolidRect(cx, cy - 4, 1, 9, ink);
            break;
        case 2:  // delete: a minus
            dc->FillSolidRect(cx - 4, cy, 9, 1, ink);
            break;
        case 3:  // frame duration: a clock face
            dc->FrameRect(RECT{cx - 4, cy - 4, cx + 5, cy + 5}, ink);
            dc->FillSolidRect(cx, cy - 2, 1, 3, ink);
            dc->FillSolidRect(cx, cy, 3, 1, ink);
            break;
        case 4:  // scene: two stacked pages
            dc->FrameRect(RECT{cx - 4, cy - 4, cx + 3, cy + 3}, ink);
            dc->FrameRect(RECT{cx - 2, cy - 2, cx + 5, cy + 5}, ink);
            break;
        case 5:  // first frame: a bar and a triangle pointing left
        case 6:  // last frame: the mirror
            for (int i = 0; i < 4; ++i) {
                const int x = m_Cell == 5 ? cx - 1 + i : cx + 1 - i;
                dc->FillSolidRect(x, cy - i, 1, 2 * i + 1, ink);
            }
            dc->FillSolidRect(m_Cell == 5 ? cx - 3 : cx + 3, cy - 3, 1, 7, ink);
            break;
        default: {
            HFONT old = dc->SelectFont(GetDefaultGuiFont());
            dc->SetBkMode(ui::TRANSPARENT);
            dc->SetTextColor(ink);
            RECT t{r.left + 1, r.top, r.right - 1, r.bottom};
            dc->DrawText(ToolText::Of(static_cast<UINT>(GetDlgCtrlID())).tip, &t,
                         ui::DT_CENTER | ui::DT_VCENTER | ui::DT_WORDBREAK);
            dc->SelectFont(old);
            break;
        }
        }
        return true;
    }

private:
    int m_Cell;
    bool m_bPressed = false;
};

// A label of a bar: sunken, its text left and centred up and down, on the
// bar's label colour.
class CBarLabel : public ui::CWnd {
public:
    explicit CBarLabel(const CTopToolBar& bar) : m_Bar(bar) {}

protected:
    bool OnPaint(ui::CDC* dc) override {
        RECT r;
        GetClientRect(&r);
        dc->FillRect(r, m_Bar.LabelColor());
        dc->DrawEdge(&r, ui::BDR_SUNKENOUTER, ui::BF_RECT);
        HFONT old = dc->SelectFont(GetFont() ? GetFont() : GetDefaultGuiFont());
        dc->SetBkMode(ui::TRANSPARENT);
        dc->SetTextColor(0);
        RECT t{r.left + 2, r.top, r.right - 2, r.bottom};
        dc->DrawText(GetWindowText(), &t, ui::DT_LEFT | ui::DT_VCENTER | ui::DT_SINGLELINE);
        dc->SelectFont(old);
        return true;
    }

private:
    const CTopToolBar& m_Bar;
};

// A filler: the button face over part of a slot.
class CSpacerBtn : public ui::CWnd {
protected:
    bool OnPaint(ui::CDC* dc) override {
        RECT r;
        GetClientRect(&r);
        dc->FillRect(r, ui::GetSysColor(ui::COLOR_3DFACE));
        return true;
    }
};

}  // namespace

ScreenClass ScreenClass::Of(int width) {
    ScreenClass s;
    s.wide = width > 650;
    s.medium = s.wide && width < 1050;
    s.large = s.wide && width > 1260;
    return s;
}

ScreenClass ScreenClass::Now() { return Of(GetSystemMetrics(SM_CXFULLSCREEN)); }

ToolText ToolText::Of(UINT id) {
    ToolText t;
    const std::string text = LoadString(id);
    const std::size_t nl = text.find('\n');
    t.prompt = text.substr(0, nl);
    if (nl != std::string::npos)
        t.tip = text.substr(nl + 1);
    return t;
}

CTopToolBar::~CTopToolBar() {
    // The children go with the bar window; their objects go with the bar.
    if (m_hWnd && IsWindow(m_hWnd))
        DestroyWindow();
}

bool CTopToolBar::IsPlaceholder(UINT id) {
    return std::find(std::begin(kPlaceholders), std::end(kPlaceholders), id) != std::end(kPlaceholders);
}

RECT CTopToolBar::Borders(const ScreenClass& screen) {
    RECT b{2, 2, 2, 2};
    const int extra = screen.large ? 2 : screen.medium ? 1 : 0;
    b.top += extra;
    b.bottom += extra;
    return b;
}

bool CTopToolBar::CreateBar(CMainFrame* owner, UINT barId, int alignment) {
    EnsureClasses();
    m_BarId = barId;
    m_Alignment = alignment;
    m_Screen = ScreenClass::Now();
    m_Borders = Borders(m_Screen);
    if (!owner || !CreateEx(0, kBarClass, "", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, RECT{0, 0, 100, 30}, owner,
                            static_cast<int>(barId)))
        return false;
    m_pOwner = owner;
    m_Tips.Create(this);
    m_Tips.Activate(true);
    return true;
}

void CTopToolBar::SetSizes(SIZE button) {
    m_ButtonSize = button;
    LayoutEntries();
}

void CTopToolBar::SetButtons(const std::vector<UINT>& ids) {
    m_Entries.clear();
    for (UINT id : ids) {
        Entry e;
        e.id = id;
        m_Entries.push_back(e);
    }
    LayoutEntries();
    // Every real command becomes a button; a slot left unconverted stays a
    // blank, disabled one.
    for (Entry& e : m_Entries) {
        if (e.id == 0)
            continue;
        auto button = std::make_unique<CBarButton>(-1);
        const bool slot = IsPlaceholder(e.id);
        if (button->CreateEx(0, kButtonClass, "", WS_CHILD | WS_VISIBLE, e.rect, this,
                             static_cast<int>(e.id))) {
            e.button = button->m_hWnd;
            if (slot)
                button->EnableWindow(false);
            else
                AddTip(button->m_hWnd, e.id);
            m_Children.push_back(std::move(button));
        }
    }
}

void CTopToolBar::LayoutEntries() {
    int x = m_Borders.left;
    for (Entry& e : m_Entries) {
        const int width = e.gap >= 0 ? e.gap : e.id == 0 ? kSeparatorWidth : m_ButtonSize.cx;
        e.rect = RECT{x, m_Borders.top, x + width, m_Borders.top + m_ButtonSize.cy};
        x += width;
        if (e.button)
            platform::MoveWindow(e.button, e.rect.left, e.rect.top, e.rect.Width(), e.rect.Height(), true);
    }
}

RECT CTopToolBar::ConvertSlot(UINT slot, int width) {
    for (Entry& e : m_Entries) {
        if (e.id != slot || e.gap >= 0)
            continue;
        e.gap = std::max(0, width);
        if (e.button) {
            platform::DestroyWindow(e.button);
            e.button = nullptr;
        }
        LayoutEntries();
        return e.rect;
    }
    return RECT{};
}

int CTopToolBar::GetBarHeight() const { return m_Borders.top + m_ButtonSize.cy + m_Borders.bottom; }

HWND CTopToolBar::GetItem(UINT id) const { return m_hWnd ? platform::GetDlgItem(m_hWnd, static_cast<int>(id)) : nullptr; }

void CTopToolBar::AddTip(HWND tool, UINT id) {
    const ToolText text = ToolText::Of(id);
    if (!text.tip.empty())
        m_Tips.AddTool(CWnd::FromHandle(tool), text.tip);
}

HWND CTopToolBar::AddLabel(UINT id, const RECT& r, HFONT font) {
    auto label = std::make_unique<CBarLabel>(*this);
    if (!label->CreateEx(0, "Static", "", WS_CHILD | WS_VISIBLE | SS_LEFT | SS_SUNKEN, r, this, static_cast<int>(id)))
        return nullptr;
    if (font)
        label->SetFont(font, false);
    AddTip(label->m_hWnd, id);
    HWND h = label->m_hWnd;
    m_Children.push_back(std::move(label));
    return h;
}

HWND CTopToolBar::AddFiller(const RECT& r, bool shown) {
    auto filler = std::make_unique<CSpacerBtn>();
    if (!filler->CreateEx(0, kButtonClass, "", WS_CHILD | (shown ? WS_VISIBLE : 0u), r, this, ID_BAR_FILLER))
        return nullptr;
    HWND h = filler->m_hWnd;
    m_Children.push_back(std::move(filler));
    return h;
}

HWND CTopToolBar::AddCombo(UINT id, const RECT& r, HFONT font) {
    auto combo = std::make_unique<ui::CComboBox>();
    if (!combo->CreateEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST, r, this,
                         static_cast<int>(id)))
        return nullptr;
    if (font)
        combo->SetFont(font, false);
    AddTip(combo->m_hWnd, id);
    HWND h = combo->m_hWnd;
    m_Children.push_back(std::move(combo));
    return h;
}

HWND CTopToolBar::AddScrollBar(UINT id, const RECT& r) {
    auto bar = std::make_unique<ui::CWnd>();
    if (!bar->CreateEx(0, SCROLLBAR_CLASS, "", WS_CHILD | SBS_HORZ, r, this, static_cast<int>(id)))
        return nullptr;
    AddTip(bar->m_hWnd, id);
    HWND h = bar->m_hWnd;
    m_Children.push_back(std::move(bar));
    return h;
}

HWND CTopToolBar::AddButton(UINT id, const RECT& r, int cell) {
    auto button = std::make_unique<CBarButton>(cell);
    if (!button->CreateEx(0, kButtonClass, "", WS_CHILD | WS_VISIBLE, r, this, static_cast<int>(id)))
        return nullptr;
    AddTip(button->m_hWnd, id);
    HWND h = button->m_hWnd;
    m_Children.push_back(std::move(button));
    return h;
}

void CTopToolBar::SetLabel(UINT id, const std::string& text) {
    HWND label = GetItem(id);
    if (label && platform::GetWindowText(label) != text) {
        platform::SetWindowText(label, text);
        platform::InvalidateRect(label, nullptr, true);
    }
}

COLORREF CTopToolBar::LabelColor() const { return ui::GetSysColor(ui::COLOR_3DFACE); }

void CTopToolBar::UpdateButtons() {
    if (!m_pOwner)
        return;
    for (const Entry& e : m_Entries) {
        if (!e.button || IsPlaceholder(e.id))
            continue;
        const bool enabled = m_pOwner->QueryCommand(e.id).m_bEnabled;
        if (platform::IsWindowEnabled(e.button) != enabled)
            platform::EnableWindow(e.button, enabled);
    }
    // Buttons laid over slots carry commands too.
    for (const auto& child : m_Children) {
        const UINT id = static_cast<UINT>(platform::GetDlgCtrlID(child->m_hWnd));
        if (GetClassName(child->m_hWnd) != kButtonClass || id == ID_BAR_FILLER || IsPlaceholder(id))
            continue;
        bool isEntry = false;
        for (const Entry& e : m_Entries)
            isEntry = isEntry || e.button == child->m_hWnd;
        if (isEntry)
            continue;
        const bool enabled = m_pOwner->QueryCommand(id).m_bEnabled;
        if (platform::IsWindowEnabled(child->m_hWnd) != enabled)
            platform::EnableWindow(child->m_hWnd, enabled);
    }
}

bool CTopToolBar::OnPaint(ui::CDC* dc) {
    RECT r;
    GetClientRect(&r);
    dc->FillRect(r, ui::GetSysColor(ui::COLOR_3DFACE));
    // The border toward the stage.
    if (m_Alignment == kBarTop)
        dc->FillSolidRect(0, r.bottom - 1, r.right, 1, ui::GetSysColor(ui::COLOR_3DSHADOW));
    else
        dc->FillSolidRect(0, 0, r.right, 1, ui::GetSysColor(ui::COLOR_3DSHADOW));
    for (const Entry& e : m_Entries)
        if (e.id == 0) {
            const int x = (e.rect.left + e.rect.right) / 2;
            dc->FillSolidRect(x, e.rect.top + 2, 1, e.rect.Height() - 4, ui::GetSysColor(ui::COLOR_3DSHADOW));
        }
    return true;
}

LRESULT CTopToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        const UINT id = LOWORD(static_cast<std::uintptr_t>(wParam));
        const int code = static_cast<int>(HIWORD(static_cast<std::uintptr_t>(wParam)));
        if (OnBarCommand(id, code))
            return 0;
        // A click reaches the main window as its command.
        if (code == 0 && m_pOwner && !IsPlaceholder(id) && id != ID_BAR_FILLER)
            platform::SendMessage(m_pOwner->m_hWnd, WM_COMMAND, id, 0);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
