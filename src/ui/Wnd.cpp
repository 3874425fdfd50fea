/*
 * Ties CWnd objects to the platform's window handles and builds fonts, bitmaps, tool tips, field
 * exchange and dialogs around them. A message enters through the procedure that CreateEx,
 * SubclassWindow or CDialog::MakeWindow installs, passes Dispatch, which remembers it for
 * Default(), and reaches WindowProc, which picks the virtual handler. Commands and notifications
 * go to the child control's own object first, then to the handler maps of CCmdTarget. Two maps
 * from handle to object are shared by all windows: one for attached objects, one for the wrappers
 * FromHandle makes. An object must be attached before its messages are handled and detached once
 * its window is gone.
 */
#include "ui/Wnd.h"
#include "ui/DataChecks.h"
#include "ui/Bitmaps.h"
#include "ui/ButtonGlyphs.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>

#include "platform/Ascii.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogTemplate.h"

namespace ui {

using namespace platform;

// One entry serves two questions: with CN_UPDATE_COMMAND_UI the handler found by id only fills in
// the state, with another code the handler found by id and code runs. False tells the caller that
// nobody here took it.
bool CCmdTarget::OnCmdMsg(UINT id, int code, CCmdUI* update) {
    if (code == CN_UPDATE_COMMAND_UI) {
        auto it = updates_.find(id);
        if (it == updates_.end() || !update)
            return false;
        it->second(update);
        return true;
    }
    auto it = commands_.find({id, code});
    if (it == commands_.end())
        return false;
    auto handler = it->second;  // the handler may replace itself
    handler();
    return true;
}

// --- fonts and bitmaps

bool CFont::CreateFontIndirect(const LOGFONT& log) {
    // The old font goes first, so a failed creation leaves the object empty and not with its
    // former font.
    DeleteObject();
    font_ = platform::CreateFontIndirect(log);
    return font_ != nullptr;
}

bool CFont::CreateFont(int height, int weight, bool italic, bool underline, const std::string& face) {
    DeleteObject();
    font_ = platform::CreateFont(height, weight, italic, underline, face);
    return font_ != nullptr;
}

// False only means there was no font to free, so a repeated call does nothing.
bool CFont::DeleteObject() {
    if (!font_)
        return false;
    platform::DeleteFont(font_);
    font_ = nullptr;
    return true;
}

namespace {

// Owns the pixels behind each HBITMAP. The handle is just this map's key cast to a pointer type
// and must not be dereferenced; an entry lives until DeleteBitmap erases it.
std::map<std::uintptr_t, std::unique_ptr<CDibSurface>>& Bitmaps() {
    static std::map<std::uintptr_t, std::unique_ptr<CDibSurface>> bitmaps;
    return bitmaps;
}
// Starts at 1 so that no handle equals null, and only counts up, so a deleted handle is not given
// out again.
std::uintptr_t g_nextBitmap = 1;

// Least significant byte first: 28 00 00 00 in hex reads as 40. The top byte is widened before the
// shift because it could otherwise reach the sign bit of an int. The caller must have checked that
// four bytes follow.
std::uint32_t Le32(const std::vector<std::uint8_t>& d, std::size_t at) {
    return d[at] | d[at + 1] << 8 | d[at + 2] << 16 | static_cast<std::uint32_t>(d[at + 3]) << 24;
}

// A device-independent bitmap as resources hold it (header, palette, rows bottom-up).
std::unique_ptr<CDibSurface> ReadDib(const std::vector<std::uint8_t>& d) {
    // Covers all header fields read below, the last of which ends at byte 35.
    if (d.size() < 40)
        return nullptr;
    const std::uint32_t headerSize = Le32(d, 0);
    const auto width = static_cast<std::int32_t>(Le32(d, 4));
    const auto rawHeight = static_cast<std::int32_t>(Le32(d, 8));
    const int bits = d[14] | d[15] << 8;
    const std::uint32_t compression = Le32(d, 16);
    std::uint32_t colors = Le32(d, 32);
    // Only uncompressed bitmaps of up to 4096 pixels a side pass. A negative height is allowed, as
    // it marks rows stored top-down, and its range is checked before the sign is dropped below.
    if (headerSize < 40 || headerSize > d.size() || width <= 0 || width > 4096 || rawHeight == 0 ||
        rawHeight < -4096 || rawHeight > 4096 || compression != 0 ||
        (bits != 1 && bits != 4 && bits != 8 && bits != 24 && bits != 32))
        return nullptr;
    // A count of zero stands for the full palette: 16 entries at 4 bits, 256 at 8 bits.
    if (bits <= 8 && colors == 0)
        colors = 1u << bits;
    if (bits > 8)
        colors = 0;
    const int height = rawHeight < 0 ? -rawHeight : rawHeight;
    const std::size_t palette = headerSize;
    const std::size_t pixels = palette + static_cast<std::size_t>(colors) * 4;
    // Rows are padded to whole groups of four bytes: 10 pixels at 24 bits are 240 bits, (240 + 31)
    // / 32 is 8, so a row takes 32 bytes.
    const std::size_t stride = ((static_cast<std::size_t>(width) * bits + 31) / 32) * 4;
    // The first test must come first, since the subtraction would wrap if the palette ran past the
    // data. After it, the loops below stay within the data.
    if (pixels > d.size() || (d.size() - pixels) / stride < static_cast<std::size_t>(height))
        return nullptr;
    auto surface = std::make_unique<CDibSurface>();
    if (!surface->Create(width, height))
        return nullptr;
    for (int y = 0; y < height; ++y) {
        // Surface row 0 is the top. With three rows stored bottom-up it comes from stored row 2,
        // and from stored row 0 when the height was negative.
        const std::size_t row = pixels + stride * static_cast<std::size_t>(rawHeight < 0 ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            int r = 0, g = 0, b = 0;
            // Colours are stored blue, green, red; the fourth byte of a 32-bit pixel is skipped.
            if (bits >= 24) {
                const std::size_t p = row + static_cast<std::size_t>(x) * (bits / 8);
                b = d[p];
                g = d[p + 1];
                r = d[p + 2];
            } else {
                const std::size_t bit = static_cast<std::size_t>(x) * bits;
                // The leftmost pixel sits in the highest bits. At 4 bits pixel 1 starts at bit 4
                // of byte 0, so the shift is 8 - 4 - 4 = 0 and the mask 15 keeps the low half.
                const int v = (d[row + bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
                // An index past the palette leaves the pixel black; looking it up would read pixel
                // data as a colour.
                if (static_cast<std::uint32_t>(v) < colors) {
                    const std::size_t c = palette + static_cast<std::size_t>(v) * 4;
                    b = d[c];
                    g = d[c + 1];
                    r = d[c + 2];
                }
            }
            surface->SetPixelRGB(x, y, RGB(r, g, b));
        }
    }
    return surface;
}

}  // namespace

HBITMAP LoadBitmapResource(int id) {
    // Resource ids have 16 bits. Without the check the cast below would turn 65537 into 1 and load
    // a different bitmap.
    if (id <= 0 || id > 0xFFFF)
        return nullptr;
    const ResourceEntry* entry =
        ProgramResources().Find(ResourceId(RT_BITMAP), ResourceId(static_cast<std::uint16_t>(id)));
    if (!entry)
        return nullptr;
    auto surface = ReadDib(entry->data);
    if (!surface)
        return nullptr;
    const std::uintptr_t handle = g_nextBitmap++;
    Bitmaps()[handle] = std::move(surface);
    return reinterpret_cast<HBITMAP>(handle);
}

// Takes the surface over in either case: one that is refused is freed on return, one that is
// accepted lives until DeleteBitmap.
HBITMAP CreateBitmapFromSurface(std::unique_ptr<CDibSurface> surface) {
    if (!surface || !surface->IsCreated())
        return nullptr;
    const std::uintptr_t handle = g_nextBitmap++;
    Bitmaps()[handle] = std::move(surface);
    return reinterpret_cast<HBITMAP>(handle);
}

// The pointer is only lent and ends with the bitmap's entry. Null and unknown handles give null.
CDibSurface* BitmapSurface(HBITMAP bitmap) {
    auto it = Bitmaps().find(reinterpret_cast<std::uintptr_t>(bitmap));
    return it == Bitmaps().end() ? nullptr : it->second.get();
}

bool DeleteBitmap(HBITMAP bitmap) { return Bitmaps().erase(reinterpret_cast<std::uintptr_t>(bitmap)) != 0; }

bool CBitmap::LoadBitmap(int id) {
    DeleteObject();
    bitmap_ = LoadBitmapResource(id);
    return bitmap_ != nullptr;
}

bool CBitmap::DeleteObject() {
    if (!bitmap_)
        return false;
    DeleteBitmap(bitmap_);
    bitmap_ = nullptr;
    return true;
}

// An unknown tool gives an empty text, which Show treats as having no tip.
std::string CToolTipCtrl::GetText(HWND tool) const {
    for (auto& [h, text] : m_Tools)
        if (h == tool)
            return text;
    return {};
}

namespace {
// Both run on the tip window: the first counts the delay before the tip appears, the second how
// long it stays.
enum : std::uintptr_t { kTipShowTimer = 1, kTipPopTimer = 2 };
}

CToolTipCtrl::~CToolTipCtrl() {
    if (platform::IsWindow(m_hTip))
        platform::DestroyWindow(m_hTip);
}

bool CToolTipCtrl::Create(CWnd* parent) {
    m_pParent = parent;
    // The class is shared by all tool tip controls and registered by the first one created, so its
    // procedure cannot capture a control and looks it up in the window's user data instead.
    if (!platform::IsWindowClassRegistered(platform::TOOLTIPS_CLASS))
        platform::RegisterWindowClass(platform::TOOLTIPS_CLASS, [](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            if (m == WM_TIMER) {
                // The control object keeps its pointer in the window.
                if (auto* self = reinterpret_cast<CToolTipCtrl*>(platform::GetWindowLong(h, platform::GWLP_USERDATA))) {
                    // A timer repeats until it is killed, and each of these is meant to fire once.
                    platform::KillTimer(h, w);
                    if (w == kTipShowTimer)
                        self->Show();
                    else
                        self->Hide();
                }
                return 0;
            }
            // Lets the pointer reach the window under the tip.
            if (m == WM_NCHITTEST)
                return platform::HTTRANSPARENT;
            return platform::DefWindowProc(h, m, w, l);
        });
    platform::CreateParams p;
    p.className = platform::TOOLTIPS_CLASS;
    p.style = platform::WS_POPUP | platform::WS_BORDER;
    p.exStyle = platform::WS_EX_TOPMOST | platform::WS_EX_TOOLWINDOW;
    p.rect = RECT{0, 0, 10, 10};
    m_hTip = platform::CreateWindowEx(p);
    if (!m_hTip)
        return false;
    // The window keeps a bare pointer, so the control must stay at one address while the tip
    // window exists. The destructor destroys the window for the same reason.
    platform::SetWindowLong(m_hTip, platform::GWLP_USERDATA, reinterpret_cast<std::intptr_t>(this));
    return true;
}

void CToolTipCtrl::Activate(bool active) {
    m_bActive = active;
    if (!active)
        Hide();
}

// m_hCurrentTool is also set during the delay and after the tip has timed out, so the window's
// visible style decides.
HWND CToolTipCtrl::GetShownTool() const {
    return platform::IsWindow(m_hTip) && (platform::GetStyle(m_hTip) & platform::WS_VISIBLE) ? m_hCurrentTool : nullptr;
}

void CToolTipCtrl::RelayEvent(const MSG* msg) {
    ++m_nRelayed;
    if (!msg || !m_bActive || !platform::IsWindow(m_hTip))
        return;
    switch (msg->message) {
    case WM_MOUSEMOVE: {
        HWND tool = nullptr;
        // Only the tool's own window matches; a message for one of its children counts as being
        // over no tool.
        for (auto& [h, text] : m_Tools)
            if (h && h == msg->hwnd)
                tool = h;
        // Moving about within one tool neither restarts the delay nor brings back a tip that has
        // already gone.
        if (tool == m_hCurrentTool)
            return;
        Hide();
        // Stored even when null, so that leaving a tool and coming back to it starts a new delay.
        m_hCurrentTool = tool;
        if (tool) {
            m_bWaiting = true;
            platform::SetTimer(m_hTip, kTipShowTimer, kInitialDelay);
        }
        return;
    }
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_KEYDOWN:
    case WM_MOUSEWHEEL:
        Hide();  // until the pointer reaches another tool
        return;
    default:
        return;
    }
}

// Runs when the delay timer fires. The waiting flag rejects a timer message that arrives after
// Hide has called the tip off, and the tool itself may have been destroyed during the delay.
void CToolTipCtrl::Show() {
    if (!m_bWaiting || !m_hCurrentTool || !platform::IsWindow(m_hCurrentTool))
        return;
    m_bWaiting = false;
    const std::string text = GetText(m_hCurrentTool);
    if (text.empty())
        return;
    const SIZE extent = platform::GetTextExtent(platform::GetDefaultGuiFont(), text);
    const POINT at = platform::GetCursorPos();
    const int width = extent.cx + 8, height = extent.cy + 4;
    // Below the pointer, moved in from the screen's edges (above the pointer
    // near the bottom) so that the whole tip shows.
    const RECT screen = platform::GetWorkArea();
    // With a right edge of 1000, a tip 100 wide and the pointer at 950, x becomes 900. With a
    // bottom edge of 800, a height of 20 and the pointer at 790, the tip would end at 830, so y
    // becomes 790 - 4 - 20 = 766.
    const int x = std::max(screen.left, std::min(at.x, screen.right - width));
    const int y = at.y + 20 + height <= screen.bottom ? at.y + 20 : std::max(screen.top, at.y - 4 - height);
    platform::SetWindowText(m_hTip, text);
    platform::SetWindowPos(m_hTip, nullptr, x, y, width, height, platform::SWP_NOZORDER);
    platform::ShowWindow(m_hTip, platform::SW_SHOWNOACTIVATE);
    platform::SetTimer(m_hTip, kTipPopTimer, kAutoPop);
}

// Leaves m_hCurrentTool alone, which is why a tip dismissed by a click or key does not return
// while the pointer stays on the same tool.
void CToolTipCtrl::Hide() {
    m_bWaiting = false;
    if (!platform::IsWindow(m_hTip))
        return;
    platform::KillTimer(m_hTip, kTipShowTimer);
    platform::KillTimer(m_hTip, kTipPopTimer);
    if (platform::GetStyle(m_hTip) & platform::WS_VISIBLE)
        platform::ShowWindow(m_hTip, platform::SW_HIDE);
}

// --- window objects

namespace {

// Objects attached to their windows. The map does not own them; Detach and the destructor take
// them out.
std::map<HWND, CWnd*>& Permanent() {
    static std::map<HWND, CWnd*> map;
    return map;
}
// Wrappers for windows that have no object of their own, owned by this map. A later FromHandle or
// Attach may delete one, so callers should not keep the pointer.
std::map<HWND, std::unique_ptr<CWnd>>& Temporary() {
    static std::map<HWND, std::unique_ptr<CWnd>> map;
    return map;
}

}  // namespace

// A wrapper leaves its window alone, while any other object takes its window down with it.
// Messages sent during that destruction reach only CWnd's versions of the virtual methods, because
// the derived parts are already gone.
CWnd::~CWnd() {
    if (m_bTemporary)
        return;
    if (m_hWnd && IsWindow(m_hWnd)) {
        HWND h = m_hWnd;
        platform::DestroyWindow(h);
    }
    // OnNcDestroy normally clears m_hWnd during the call above. If the handle is still set, its
    // entry is removed only when it still names this object, since another may have taken the
    // handle over.
    if (m_hWnd) {
        auto& p = Permanent();
        if (auto it = p.find(m_hWnd); it != p.end() && it->second == this)
            p.erase(it);
        m_hWnd = nullptr;
    }
}

CWnd* CWnd::FromHandlePermanent(HWND hwnd) {
    auto& p = Permanent();
    auto it = p.find(hwnd);
    return it == p.end() ? nullptr : it->second;
}

CWnd* CWnd::FromHandle(HWND hwnd) {
    if (!hwnd)
        return nullptr;
    if (CWnd* w = FromHandlePermanent(hwnd))
        return w;
    auto& t = Temporary();
    // Drops the wrappers of windows that no longer exist, so the map does not grow with each
    // window ever looked up.
    for (auto it = t.begin(); it != t.end();)
        it = IsWindow(it->first) ? std::next(it) : t.erase(it);
    auto& slot = t[hwnd];
    if (!slot) {
        slot = std::make_unique<CWnd>();
        slot->m_hWnd = hwnd;
        // Without this mark, deleting the wrapper would destroy a window it does not own.
        slot->m_bTemporary = true;
    }
    return slot.get();
}

// An object holds one window at a time, so a second Attach is refused until Detach.
bool CWnd::Attach(HWND hwnd) {
    if (!hwnd || m_hWnd)
        return false;
    m_hWnd = hwnd;
    Permanent()[hwnd] = this;
    // Ends any wrapper for this window; pointers that FromHandle gave out for it earlier are dead
    // from here on.
    Temporary().erase(hwnd);
    return true;
}

// Only cuts the tie between object and handle. The window lives on, and its procedure is not put
// back, which is the work of UnsubclassWindow.
HWND CWnd::Detach() {
    HWND h = m_hWnd;
    if (h) {
        auto& p = Permanent();
        if (auto it = p.find(h); it != p.end() && it->second == this)
            p.erase(it);
    }
    m_hWnd = nullptr;
    return h;
}

bool CWnd::CreateEx(std::uint32_t exStyle, const std::string& className, const std::string& text,
                    std::uint32_t style, const RECT& rect, CWnd* parent, int id) {
    CreateParams p;
    p.exStyle = exStyle;
    p.className = className;
    p.text = text;
    p.style = style;
    p.rect = rect;
    p.parent = parent ? parent->m_hWnd : nullptr;
    p.id = id;
    p.proc = [this](HWND h, UINT m, WPARAM w, LPARAM l) -> LRESULT {
        // Messages such as WM_CREATE arrive before CreateWindowEx returns. Attaching on the first
        // one gives the handlers a valid m_hWnd; without it Default() would return 0 and do
        // nothing.
        if (!m_hWnd)
            Attach(h);
        return Dispatch(m, w, l);
    };
    // Left empty, this makes DefWindowProc fall through to the procedure of the window's class.
    m_pfnSuper = {};
    HWND h = CreateWindowEx(std::move(p));
    // Creation can fail after the first message has attached the object, which would leave it
    // holding a dead handle.
    if (!h && m_hWnd)
        Detach();
    return h != nullptr;
}

bool CWnd::SubclassWindow(HWND hwnd) {
    if (!IsWindow(hwnd) || !Attach(hwnd))
        return false;
    // Called while the object already has its handle but messages still go to the old procedure.
    PreSubclassWindow();
    // The procedure replaced here is kept, and DefWindowProc passes on to it whatever this object
    // does not handle.
    m_pfnSuper = SetWindowProc(hwnd, [this](HWND, UINT m, WPARAM w, LPARAM l) -> LRESULT { return Dispatch(m, w, l); });
    m_bSubclassed = true;
    return true;
}

bool CWnd::SubclassDlgItem(int id, CWnd* parent) {
    return parent && SubclassWindow(platform::GetDlgItem(parent->m_hWnd, id));
}

// Returns the handle of the window, which lives on with its earlier procedure. Null when the
// window was not subclassed, which includes windows made by CreateEx.
HWND CWnd::UnsubclassWindow() {
    if (!m_bSubclassed)
        return nullptr;
    SetWindowProc(m_hWnd, m_pfnSuper);
    m_pfnSuper = {};
    m_bSubclassed = false;
    return Detach();
}

bool CWnd::DestroyWindow() { return m_hWnd && platform::DestroyWindow(m_hWnd); }

bool CWnd::PreTranslateMessage(MSG*) { return false; }

// Handling one message can send another to the same object, so the current one is kept on the
// stack and put back afterwards. Otherwise a handler calling Default() after a nested message
// would pass on the inner one.
LRESULT CWnd::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    const Current saved = current_;
    current_ = {message, wParam, lParam};
    if (message == WM_NCDESTROY)
        return WindowProc(message, wParam, lParam);  // the object may delete itself
    const LRESULT result = WindowProc(message, wParam, lParam);
    current_ = saved;
    return result;
}

// Passes on the message as it arrived. A handler that wants to change the parameters has to call
// DefWindowProc with its own.
LRESULT CWnd::Default() { return DefWindowProc(current_.message, current_.wParam, current_.lParam); }

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!m_hWnd)
        return 0;
    if (m_pfnSuper)
        return m_pfnSuper(m_hWnd, message, wParam, lParam);
    return CallClassProc(m_hWnd, message, wParam, lParam);
}

// A case that returns has settled the message; one that breaks goes on to DefWindowProc at the
// end. Most of the simple handlers call Default() themselves, so an override that leaves it out
// also suppresses the standard behaviour.
LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_COMMAND:
        if (OnCommand(wParam, lParam))
            return 0;
        break;
    case WM_NOTIFY: {
        LRESULT result = 0;
        if (OnNotify(wParam, lParam, &result))
            return result;
        break;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
        // A slider's or scroll bar's request goes to the control first.
        if (HWND control = reinterpret_cast<HWND>(lParam)) {
            // Only attached objects are asked, as a wrapper has no handlers of its own. The test
            // against this keeps a window from passing its own message back to itself.
            CWnd* c = FromHandlePermanent(control);
            LRESULT result = 0;
            if (c && c != this && c->OnChildNotify(message, wParam, lParam, &result))
                return result;
        }
        break;
    case WM_DRAWITEM:
    case WM_MEASUREITEM: {
        // An owner-drawn control's rows go to the control's own object first.
        HWND control = message == WM_DRAWITEM ? reinterpret_cast<const DRAWITEMSTRUCT*>(lParam)->hwndItem
                                              : reinterpret_cast<const MEASUREITEMSTRUCT*>(lParam)->hwndItem;
        CWnd* c = control ? FromHandlePermanent(control) : nullptr;
        LRESULT result = 0;
        if (c && c != this && c->OnChildNotify(message, wParam, lParam, &result))
            return 1;
        break;
    }
    case WM_CREATE:
        return OnCreate(reinterpret_cast<CREATESTRUCT*>(lParam));
    case WM_DESTROY:
        OnDestroy();
        return 0;
    case WM_NCDESTROY:
        OnNcDestroy();
        return 0;
    case WM_SIZE:
        // The low half is the width and the high half the height: 0x012C0190 means 400 by 300.
        OnSize(static_cast<UINT>(wParam), static_cast<int>(LOWORD(static_cast<std::uintptr_t>(lParam))),
               static_cast<int>(HIWORD(static_cast<std::uintptr_t>(lParam))));
        return 0;
    case WM_PAINT:
        // The device context travels in wParam. Unlike its neighbours, the base OnPaint does not
        // call Default(); it returns false, and 0 goes back as the answer.
        return OnPaint(reinterpret_cast<CDC*>(wParam)) ? 1 : 0;
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_MOUSEMOVE:
        // The coordinates are signed, so a pointer just left of the window gives -1 and not 65535.
        OnMouseMove(static_cast<UINT>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_LBUTTONDOWN:
        OnLButtonDown(static_cast<UINT>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_LBUTTONUP:
        OnLButtonUp(static_cast<UINT>(wParam), POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
        return 0;
    case WM_MOUSELEAVE:
        OnMouseLeave();
        return 0;
    case WM_SETCURSOR:
        // The hit code is widened as a signed 16-bit number, so that negative codes such as
        // HTERROR still compare equal to their constants.
        return OnSetCursor(FromHandle(reinterpret_cast<HWND>(wParam)),
                           static_cast<UINT>(static_cast<std::int16_t>(LOWORD(static_cast<std::uintptr_t>(lParam)))),
                           HIWORD(static_cast<std::uintptr_t>(lParam)))
                   ? 1
                   : 0;
    case WM_NCHITTEST:
        return OnNcHitTest(POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(lParam));
        return 0;
    case WM_SHOWWINDOW:
        OnShowWindow(wParam != 0);
        return 0;
    case WM_KICKIDLE:
        OnKickIdle();
        return 0;
    default:
        break;
    }
    return DefWindowProc(message, wParam, lParam);
}

bool CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    const auto id = LOWORD(wParam);
    const int code = static_cast<int>(HIWORD(wParam));
    // Menu commands carry no control handle and go straight to the handler map.
    if (HWND control = reinterpret_cast<HWND>(lParam)) {
        CWnd* c = FromHandlePermanent(control);
        if (c && c != this && c->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return true;
    }
    return OnCmdMsg(id, code, nullptr);
}

// Only a control's own object can set the result. Handlers in the map have no way to, so the 0
// that WindowProc starts with stands for them.
bool CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* result) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (!header)
        return false;
    CWnd* c = FromHandlePermanent(header->hwndFrom);
    if (c && c != this && c->OnChildNotify(WM_NOTIFY, 0, lParam, result))
        return true;
    return OnCmdMsg(static_cast<UINT>(header->idFrom), static_cast<int>(header->code), nullptr);
}

bool CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*) { return false; }

// True reads the controls into the members, false writes the members to the controls. A failure
// does not stop DoDataExchange by itself, so other fields may already be stored when this returns
// false.
bool CWnd::UpdateData(bool saveAndValidate) {
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return !dx.m_bFailed;
}

void CWnd::UpdateDialogControls(CCmdTarget* target, bool disableIfNoHandler) {
    if (!target)
        return;
    for (HWND child : GetChildren(m_hWnd)) {
        const int id = platform::GetDlgCtrlID(child);
        // Labels and other controls that nobody addresses usually have the id 0 or -1.
        if (id <= 0)
            continue;
        CCmdUI ui;
        ui.m_nID = static_cast<UINT>(id);
        if (target->OnCmdMsg(ui.m_nID, CN_UPDATE_COMMAND_UI, &ui)) {
            if (ui.m_bEnableChanged)
                platform::EnableWindow(child, ui.m_bEnabled);
            // A negative number leaves the control's check mark as it is.
            if (ui.m_nCheck >= 0)
                platform::SendMessage(child, BM_SETCHECK, static_cast<WPARAM>(ui.m_nCheck), 0);
            if (ui.m_bTextChanged)
                platform::SetWindowText(child, ui.m_strText);
        } else if (disableIfNoHandler && platform::GetClassName(child) == "Button" &&
                   (platform::GetStyle(child) & BS_TYPEMASK) <= BS_DEFPUSHBUTTON &&
                   !target->HasCommandHandler(ui.m_nID)) {
            // Reached only by plain and default push buttons with neither an update nor a command
            // handler, where a click would do nothing. Check boxes, radio buttons and group boxes
            // have higher type numbers and are spared.
            platform::EnableWindow(child, false);
        }
    }
}

int CWnd::OnCreate(CREATESTRUCT*) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }

// The order matters: Default() still needs the handle, the old procedure goes back while the
// window exists, and PostNcDestroy comes last because an override may delete the object. No member
// may be touched after it.
void CWnd::OnNcDestroy() {
    Default();
    if (m_bSubclassed && IsWindow(m_hWnd))
        SetWindowProc(m_hWnd, m_pfnSuper);
    m_bSubclassed = false;
    Detach();
    PostNcDestroy();
}

void CWnd::OnSize(UINT, int, int) { Default(); }
bool CWnd::OnPaint(CDC*) { return false; }
void CWnd::OnTimer(std::uintptr_t) { Default(); }
void CWnd::OnMouseMove(UINT, POINT) { Default(); }
void CWnd::OnLButtonDown(UINT, POINT) { Default(); }
void CWnd::OnLButtonUp(UINT, POINT) { Default(); }
void CWnd::OnMouseLeave() { Default(); }
bool CWnd::OnSetCursor(CWnd*, UINT, UINT) { return Default() != 0; }
LRESULT CWnd::OnNcHitTest(POINT) { return Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnShowWindow(bool) { Default(); }

// Gives a temporary wrapper when the control has no attached object, so the result is for use at
// once and not for keeping.
CWnd* CWnd::GetDlgItem(int id) const { return FromHandle(platform::GetDlgItem(m_hWnd, id)); }
CWnd* CWnd::GetParent() const { return FromHandle(platform::GetParent(m_hWnd)); }

void CWnd::CenterWindow(CWnd* alternateOwner) {
    RECT around = GetWorkArea();
    HWND owner = alternateOwner ? alternateOwner->m_hWnd : platform::GetParent(m_hWnd);
    if (owner)
        platform::GetWindowRect(owner, &around);
    RECT r;
    GetWindowRect(&r);
    // An owner at 100 that is 600 wide puts a window 200 wide at 100 + (600 - 200) / 2 = 300. A
    // window larger than its owner starts to the left of it or above it.
    POINT p{around.left + (around.Width() - r.Width()) / 2, around.top + (around.Height() - r.Height()) / 2};
    // A child is placed relative to its parent's client area, so the screen position is converted
    // first.
    if (GetStyle() & WS_CHILD) {
        POINT origin = platform::ClientToScreen(platform::GetParent(m_hWnd), {0, 0});
        p.x -= origin.x;
        p.y -= origin.y;
    } else {
        // Over an owner that hangs off the screen, still on it.
        RECT centred = r;
        centred.Offset(p.x - r.left, p.y - r.top);
        centred = platform::KeepOnWorkArea(centred);
        p = POINT{centred.left, centred.top};
    }
    SetWindowPos(nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Offers the message to the window it is for and then to each parent, up to and including stop.
// The first object that returns true ends the walk, and windows without an attached object are
// passed over.
bool CWnd::WalkPreTranslateTree(HWND stop, MSG* msg) {
    for (HWND h = msg->hwnd; h; h = platform::GetParent(h)) {
        if (CWnd* w = FromHandlePermanent(h); w && w->PreTranslateMessage(msg))
            return true;
        if (h == stop)
            break;
    }
    return false;
}

// --- data exchange

HWND CDataExchange::PrepareCtrl(int id) {
    // Remembered for Fail and for the length limit in DDV_MaxChars, so a DDV_ call has to follow
    // directly on the DDX_ call for its control.
    m_hWndLastControl = platform::GetDlgItem(m_pDlgWnd->m_hWnd, id);
    return m_hWndLastControl;
}

// Moves the focus to the control looked up last, so the user lands in the field to be mended.
void CDataExchange::Fail() {
    m_bFailed = true;
    if (m_hWndLastControl)
        platform::SetFocus(m_hWndLastControl);
}

void DDX_Text(CDataExchange* dx, int id, std::string& value) {
    HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = platform::GetWindowText(control);
    else
        platform::SetWindowText(control, value);
}

void DDX_Text(CDataExchange* dx, int id, int& value) {
    HWND control = dx->PrepareCtrl(id);
    if (!dx->m_bSaveAndValidate) {
        platform::SetWindowText(control, std::to_string(value));
        return;
    }
    std::string text = platform::GetWindowText(control);
    std::size_t a = text.find_first_not_of(" \t"), b = text.find_last_not_of(" \t");
    text = a == std::string::npos ? std::string() : text.substr(a, b - a + 1);
    int parsed = 0;
    // The whole text must be a number: "12a" stops before the a and is refused, as are a leading
    // plus sign and numbers too large for an int. The member keeps its old value then.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
        AfxMessageBox("Enter an integer.", MB_OK | MB_ICONEXCLAMATION);
        dx->Fail();
        return;
    }
    value = parsed;
}

void DDX_Check(CDataExchange* dx, int id, int& value) {
    HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(platform::SendMessage(control, BM_GETCHECK, 0, 0));
    else
        platform::SendMessage(control, BM_SETCHECK, static_cast<WPARAM>(value), 0);
}

// An index of -1 stands for no selection in both directions.
void DDX_CBIndex(CDataExchange* dx, int id, int& index) {
    HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        index = static_cast<int>(platform::SendMessage(control, CB_GETCURSEL, 0, 0));
    else
        platform::SendMessage(control, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

void DDX_Control(CDataExchange* dx, int id, CWnd& control) {
    // The exchange runs again with each UpdateData, but a control can be subclassed only once;
    // later passes leave here.
    if (control.m_hWnd)
        return;
    HWND hwnd = dx->PrepareCtrl(id);
    if (hwnd)
        control.SubclassWindow(hwnd);
}

// The 1 sent along with TBM_SETPOS asks the slider to redraw itself at the new position.
void DDX_Slider(CDataExchange* dx, int id, int& value) {
    HWND control = dx->PrepareCtrl(id);
    if (dx->m_bSaveAndValidate)
        value = static_cast<int>(platform::SendMessage(control, platform::TBM_GETPOS, 0, 0));
    else
        platform::SendMessage(control, platform::TBM_SETPOS, 1, value);
}

void DDV_MaxChars(CDataExchange* dx, const std::string& value, int count) {
    if (dx->m_bSaveAndValidate) {
        // Loading sets a limit on the control, but that binds only typing and not text set by the
        // program, so the length is checked again on saving.
        if (static_cast<int>(value.size()) > count) {
            AfxMessageBox("Enter no more than " + std::to_string(count) + " characters.",
                          MB_OK | MB_ICONEXCLAMATION);
            dx->Fail();
        }
    } else if (dx->m_hWndLastControl) {
        // A combo box limits its own edit field.
        const bool combo = platform::AsciiLower(platform::GetClassName(dx->m_hWndLastControl)) == "combobox";
        platform::SendMessage(dx->m_hWndLastControl, combo ? CB_LIMITTEXT : EM_LIMITTEXT, static_cast<WPARAM>(count), 0);
    }
}

void DDV_MinMaxInt(CDataExchange* dx, int value, int low, int high) {
    // Both ends are allowed. A field that has already failed is skipped, because its member still
    // holds the old value and the user would get a second message.
    if (!dx->m_bSaveAndValidate || dx->m_bFailed || (value >= low && value <= high))
        return;
    AfxMessageBox("Enter an integer between " + std::to_string(low) + " and " + std::to_string(high) + ".",
                  MB_OK | MB_ICONEXCLAMATION);
    dx->Fail();
}

// --- dialogs

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDTemplate(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() = default;

HWND CDialog::MakeWindow(HWND parent, bool show) {
    auto t = LoadDialogTemplate(static_cast<int>(m_nIDTemplate));
    if (!t)
        return nullptr;
    m_pfnSuper = {};
    HWND h = CreateDialogFromTemplate(
        *t, static_cast<int>(m_nIDTemplate), parent,
        [this](HWND hwnd, UINT m, WPARAM w, LPARAM l) -> LRESULT {
            // As in CreateEx, the first message attaches the object, so OnInitDialog already finds
            // a valid handle.
            if (!m_hWnd)
                Attach(hwnd);
            return Dispatch(m, w, l);
        },
        0, show);
    if (!h && m_hWnd)
        Detach();
    return h;
}

// Returns what EndDialog was given, or -1 when the template or the window could not be made. The
// object can be run again afterwards, since its window is destroyed before this returns.
std::intptr_t CDialog::DoModal() {
    HWND owner = m_pParentWnd ? GetTopLevel(m_pParentWnd->m_hWnd) : GetActiveWindow();
    // An owner that was already disabled, perhaps by another dialog, is left so at the end;
    // enabling it would open it to input too early.
    const bool ownerWasEnabled = owner && platform::IsWindowEnabled(owner);
    if (ownerWasEnabled)
        platform::EnableWindow(owner, false);
    m_bModal = true;
    // Held in an optional so that it can end before the previous window is activated, not only
    // when the function returns. The second reset serves the path where no window was made.
    std::optional<platform::ModalHold> hold(std::in_place);
    HWND dialog = MakeWindow(owner, true);
    int result = -1;
    if (dialog) {
        HWND previousActive = GetActiveWindow();
        SetActiveWindow(dialog);
        // Each message is first offered to the objects from its target up to the dialog, and no
        // further.
        result = RunModalLoop(dialog, [dialog](MSG& msg) { return CWnd::WalkPreTranslateTree(dialog, &msg); });
        // A handler may have destroyed the dialog while the loop ran.
        if (IsWindow(dialog)) {
            platform::ShowWindow(dialog, SW_HIDE);
            platform::DestroyWindow(dialog);
        }
        hold.reset();
        // Making the dialog may already have activated it. The window noted as previous is then
        // the dialog just destroyed, and the owner takes its place.
        SetActiveWindow(previousActive == dialog ? owner : previousActive);
    }
    hold.reset();
    m_bModal = false;
    if (ownerWasEnabled && IsWindow(owner))
        platform::EnableWindow(owner, true);
    return result;
}

// Makes a modeless dialog and passes false for show, so the caller brings it up when ready. The
// modal flag must be cleared first, because EndDialog decides by it.
bool CDialog::Create(UINT templateId, CWnd* parent) {
    m_nIDTemplate = templateId;
    m_pParentWnd = parent;
    m_bModal = false;
    return MakeWindow(parent ? parent->m_hWnd : nullptr, false) != nullptr;
}

// Writes the members to the controls, so an override sets its members before calling this.
bool CDialog::OnInitDialog() {
    UpdateData(false);
    return true;
}

void CDialog::OnOK() {
    // A field that fails its check keeps the dialog open.
    if (!UpdateData(true))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

// A modal dialog's loop ends with this result, and DoModal then destroys the window. A modeless
// one is only hidden: the result is dropped and the window can be shown again.
void CDialog::EndDialog(int result) {
    if (m_bModal)
        platform::EndDialog(m_hWnd, result);
    else
        platform::ShowWindow(m_hWnd, SW_HIDE);
}

namespace {

// The help button the templates share keeps its word "help" only until the
// window is made: a dialog that gave it no picture of its own gets the help
// picture, as every other one has.
void ShowHelpPicture(HWND dialog) {
    constexpr int kHelpButton = 1674;
    HWND help = platform::GetDlgItem(dialog, kHelpButton);
    if (!help || CWnd::FromHandlePermanent(help) || platform::GetClassName(help) != "Button" ||
        platform::GetWindowText(help) != "help" || platform::SendMessage(help, BM_GETIMAGE, 0, 0))
        return;
    PutGlyphOnButton(help, Glyph::Help);
}

}  // namespace

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        const bool focusSet = OnInitDialog();
        // Comes after OnInitDialog so that a picture set there is found and kept. The window is
        // checked because OnInitDialog may have destroyed it.
        if (IsWindow(m_hWnd))
            ShowHelpPicture(m_hWnd);
        return focusSet ? 1 : 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

bool CDialog::OnCommand(WPARAM wParam, LPARAM lParam) {
    // A handler registered for IDOK or IDCANCEL runs first and takes the place of OnOK or
    // OnCancel.
    if (CWnd::OnCommand(wParam, lParam))
        return true;
    // Other notifications from these buttons must not close the dialog; false sends them on to the
    // default procedure.
    if (HIWORD(wParam) != BN_CLICKED)
        return false;
    if (LOWORD(wParam) == IDOK) {
        OnOK();
        return true;
    }
    if (LOWORD(wParam) == IDCANCEL) {
        OnCancel();
        return true;
    }
    return false;
}

bool CDialog::PreTranslateMessage(MSG*) { return false; }

}  // namespace ui
