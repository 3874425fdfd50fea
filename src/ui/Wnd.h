// Window objects over the window layer: a C++ object attached to a window
// handle receives its messages through virtual handlers; commands are routed
// by id, with update queries; dialogs come from resource templates, run
// modally (a nested loop) or modelessly, and exchange data with their controls.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/fonts/Fonts.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Trackbar.h"
#include "platform/ui/Window.h"
#include "ui/Dc.h"

namespace ui {

using platform::HWND;
using platform::LPARAM;
using platform::LRESULT;
using platform::MSG;
using platform::UINT;
using platform::WPARAM;

enum : int { IDOK = 1, IDCANCEL = 2 };
// The code of an update query through OnCmdMsg.
enum : int { CN_COMMAND = 0, CN_UPDATE_COMMAND_UI = -1 };

// An update query: the handler says whether the command is enabled, checked
// and what its text is.
class CCmdUI {
public:
    UINT m_nID = 0;
    bool m_bEnableChanged = false;
    bool m_bEnabled = true;
    int m_nCheck = -1;
    bool m_bTextChanged = false;
    std::string m_strText;
    void Enable(bool on = true) {
        m_bEnabled = on;
        m_bEnableChanged = true;
    }
    void SetCheck(int check = 1) { m_nCheck = check; }
    void SetText(std::string text) {
        m_strText = std::move(text);
        m_bTextChanged = true;
    }
};

class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;
    // Handlers by command id (code 0: a menu command or button click) or by
    // control id and notification code.
    void OnCommandId(UINT id, std::function<void()> handler) { commands_[{id, 0}] = std::move(handler); }
    void OnNotifyCode(UINT id, int code, std::function<void()> handler) { commands_[{id, code}] = std::move(handler); }
    void OnUpdateId(UINT id, std::function<void(CCmdUI*)> handler) { updates_[id] = std::move(handler); }
    bool HasCommandHandler(UINT id) const { return commands_.count({id, 0}) != 0; }
    // A command (code CN_COMMAND or a notification code with no update) or an
    // update query; true when a handler took it.
    virtual bool OnCmdMsg(UINT id, int code, CCmdUI* update);

private:
    std::map<std::pair<UINT, int>, std::function<void()>> commands_;
    std::map<UINT, std::function<void(CCmdUI*)>> updates_;
};

class CDataExchange;
class CWnd;

class CFont {
public:
    CFont() = default;
    ~CFont() { DeleteObject(); }
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;
    bool CreateFontIndirect(const platform::LOGFONT& log);
    bool CreateFont(int height, int weight, bool italic, bool underline, const std::string& face);
    bool GetLogFont(platform::LOGFONT* log) const { return platform::GetFontInfo(font_, log); }
    bool DeleteObject();
    HFONT GetSafeHandle() const { return font_; }
    operator HFONT() const { return font_; }

private:
    HFONT font_ = nullptr;
};

// Bitmaps: 32-bit pictures by handle (resource bitmaps loaded from the program's resources).
platform::HBITMAP LoadBitmapResource(int id);
CDibSurface* BitmapSurface(platform::HBITMAP bitmap);
bool DeleteBitmap(platform::HBITMAP bitmap);

class CBitmap {
public:
    CBitmap() = default;
    ~CBitmap() { DeleteObject(); }
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;
    bool LoadBitmap(int id);
    bool DeleteObject();
    platform::HBITMAP GetSafeHandle() const { return bitmap_; }
    operator platform::HBITMAP() const { return bitmap_; }

private:
    platform::HBITMAP bitmap_ = nullptr;
};

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The object attached to a window, or null.
    static CWnd* FromHandlePermanent(HWND hwnd);
    // The attached object, else a temporary stand-in kept until the window goes.
    static CWnd* FromHandle(HWND hwnd);

    bool CreateEx(std::uint32_t exStyle, const std::string& className, const std::string& text, std::uint32_t style,
                  const RECT& rect, CWnd* parent, int id);
    // Takes over an existing window: its messages come here first, then to its
    // previous procedure.
    bool SubclassWindow(HWND hwnd);
    bool SubclassDlgItem(int id, CWnd* parent);
    HWND UnsubclassWindow();
    bool Attach(HWND hwnd);
    HWND Detach();
    virtual bool DestroyWindow();

    virtual void PreSubclassWindow() {}
    virtual void PostNcDestroy() {}
    virtual bool PreTranslateMessage(MSG* msg);
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // The previous procedure's handling of the message being handled.
    LRESULT Default();
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);
    virtual bool OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    // A control's own notification, offered to it before its parent.
    virtual bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual void DoDataExchange(CDataExchange*) {}
    bool UpdateData(bool saveAndValidate = true);
    // Asks `target` for the state of every child control by id.
    void UpdateDialogControls(CCmdTarget* target, bool disableIfNoHandler);

    // --- handlers
    virtual int OnCreate(platform::CREATESTRUCT* cs);
    virtual void OnDestroy();
    virtual void OnNcDestroy();
    virtual void OnSize(UINT type, int cx, int cy);
    // True when the window painted itself; false leaves the plain look.
    virtual bool OnPaint(CDC* dc);
    virtual void OnTimer(std::uintptr_t id);
    virtual void OnMouseMove(UINT flags, POINT point);
    virtual void OnLButtonDown(UINT flags, POINT point);
    virtual void OnLButtonUp(UINT flags, POINT point);
    virtual void OnMouseLeave();
    virtual bool OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    virtual LRESULT OnNcHitTest(POINT screen);
    virtual void OnGetMinMaxInfo(platform::MINMAXINFO* info);
    virtual void OnShowWindow(bool show);
    virtual void OnKickIdle() {}

    // --- conveniences
    CWnd* GetDlgItem(int id) const;
    CWnd* GetParent() const;
    int GetDlgCtrlID() const { return platform::GetDlgCtrlID(m_hWnd); }
    std::string GetWindowText() const { return platform::GetWindowText(m_hWnd); }
    void SetWindowText(const std::string& text) { platform::SetWindowText(m_hWnd, text); }
    void SetDlgItemText(int id, const std::string& text) { platform::SetWindowText(platform::GetDlgItem(m_hWnd, id), text); }
    std::string GetDlgItemText(int id) const { return platform::GetWindowText(platform::GetDlgItem(m_hWnd, id)); }
    bool ShowWindow(int command) { return platform::ShowWindow(m_hWnd, command); }
    bool EnableWindow(bool enable = true) { return platform::EnableWindow(m_hWnd, enable); }
    bool IsWindowEnabled() const { return platform::IsWindowEnabled(m_hWnd); }
    bool IsWindowVisible() const { return platform::IsWindowVisible(m_hWnd); }
    bool MoveWindow(const RECT& r, bool repaint = true) {
        return platform::MoveWindow(m_hWnd, r.left, r.top, r.Width(), r.Height(), repaint);
    }
    bool SetWindowPos(HWND after, int x, int y, int cx, int cy, UINT flags) {
        return platform::SetWindowPos(m_hWnd, after, x, y, cx, cy, flags);
    }
    void GetWindowRect(RECT* r) const { platform::GetWindowRect(m_hWnd, r); }
    void GetClientRect(RECT* r) const { platform::GetClientRect(m_hWnd, r); }
    void ScreenToClient(RECT* r) const { *r = platform::ScreenToClient(m_hWnd, *r); }
    void ScreenToClient(POINT* p) const { *p = platform::ScreenToClient(m_hWnd, *p); }
    void ClientToScreen(POINT* p) const { *p = platform::ClientToScreen(m_hWnd, *p); }
    void Invalidate(bool erase = true) { platform::InvalidateRect(m_hWnd, nullptr, erase); }
    void InvalidateRect(const RECT* r, bool erase = true) { platform::InvalidateRect(m_hWnd, r, erase); }
    void UpdateWindow() { platform::UpdateWindow(m_hWnd); }
    void SetFont(HFONT font, bool redraw = true) {
        platform::SendMessage(m_hWnd, platform::WM_SETFONT, reinterpret_cast<WPARAM>(font), redraw);
    }
    HFONT GetFont() const {
        return reinterpret_cast<HFONT>(platform::SendMessage(m_hWnd, platform::WM_GETFONT, 0, 0));
    }
    LRESULT SendMessage(UINT m, WPARAM w = 0, LPARAM l = 0) const { return platform::SendMessage(m_hWnd, m, w, l); }
    bool PostMessage(UINT m, WPARAM w = 0, LPARAM l = 0) const { return platform::PostMessage(m_hWnd, m, w, l); }
    std::uint32_t GetStyle() const { return platform::GetStyle(m_hWnd); }
    std::uint32_t GetExStyle() const { return platform::GetExStyle(m_hWnd); }
    bool ModifyStyle(std::uint32_t remove, std::uint32_t add) { return platform::ModifyStyle(m_hWnd, remove, add); }
    bool ModifyStyleEx(std::uint32_t remove, std::uint32_t add) { return platform::ModifyStyleEx(m_hWnd, remove, add); }
    CWnd* SetFocus() { return FromHandle(platform::SetFocus(m_hWnd)); }
    std::uintptr_t SetTimer(std::uintptr_t id, unsigned ms) { return platform::SetTimer(m_hWnd, id, ms); }
    bool KillTimer(std::uintptr_t id) { return platform::KillTimer(m_hWnd, id); }
    // Centres the window on its owner (or the screen).
    void CenterWindow(CWnd* alternateOwner = nullptr);

    // Runs PreTranslateMessage of the message's window and its parents up to
    // `stop`; true when one took it.
    static bool WalkPreTranslateTree(HWND stop, MSG* msg);

protected:
    LRESULT Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    platform::WNDPROC m_pfnSuper;  // empty: the window class's procedure
    bool m_bSubclassed = false;
    bool m_bTemporary = false;  // a stand-in from FromHandle: never destroys its window

private:
    struct Current {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    } current_;
};

// Data exchange between a dialog's controls and its members.
class CDataExchange {
public:
    CDataExchange(CWnd* dialog, bool saveAndValidate) : m_pDlgWnd(dialog), m_bSaveAndValidate(saveAndValidate) {}
    CWnd* m_pDlgWnd;
    bool m_bSaveAndValidate;
    HWND m_hWndLastControl = nullptr;
    bool m_bFailed = false;
    HWND PrepareCtrl(int id);
    // Marks the exchange failed and puts the focus on the last control.
    void Fail();
};
void DDX_Text(CDataExchange* dx, int id, std::string& value);
void DDX_Text(CDataExchange* dx, int id, int& value);
void DDX_Check(CDataExchange* dx, int id, int& value);
void DDX_CBIndex(CDataExchange* dx, int id, int& index);
void DDX_Control(CDataExchange* dx, int id, CWnd& control);
void DDX_Slider(CDataExchange* dx, int id, int& value);
// Limits the edit when loading; refuses a longer text with a message when saving.
void DDV_MaxChars(CDataExchange* dx, const std::string& value, int count);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // The dialog's result (IDOK, IDCANCEL, ...) or -1 when its template is
    // missing or nobody could answer it.
    virtual std::intptr_t DoModal();
    // A modeless dialog; false when it cannot be made.
    virtual bool Create(UINT templateId, CWnd* parent = nullptr);
    virtual bool OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void EndDialog(int result);
    UINT GetTemplateId() const { return m_nIDTemplate; }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool OnCommand(WPARAM wParam, LPARAM lParam) override;
    bool PreTranslateMessage(MSG* msg) override;

protected:
    UINT m_nIDTemplate;
    CWnd* m_pParentWnd;
    bool m_bModal = false;

private:
    HWND MakeWindow(HWND parent, bool show);
};

class CStatic : public CWnd {};

class CButton : public CWnd {
public:
    int GetCheck() const { return static_cast<int>(SendMessage(platform::BM_GETCHECK)); }
    void SetCheck(int check) { SendMessage(platform::BM_SETCHECK, static_cast<WPARAM>(check)); }
    platform::HBITMAP SetBitmap(platform::HBITMAP bitmap) {
        return reinterpret_cast<platform::HBITMAP>(SendMessage(platform::BM_SETIMAGE, 0, reinterpret_cast<LPARAM>(bitmap)));
    }
    platform::HBITMAP GetBitmap() const {
        return reinterpret_cast<platform::HBITMAP>(SendMessage(platform::BM_GETIMAGE));
    }
};

class CEdit : public CWnd {
public:
    void SetMargins(int left, int right) {
        SendMessage(platform::EM_SETMARGINS, platform::EC_LEFTMARGIN | platform::EC_RIGHTMARGIN,
                    platform::MAKELPARAM(left, right));
    }
    int GetRightMargin() const { return static_cast<int>(SendMessage(platform::EM_GETMARGINS) >> 16 & 0xFFFF); }
    void LimitText(int n) { SendMessage(platform::EM_LIMITTEXT, static_cast<WPARAM>(n)); }
};

class CComboBox : public CWnd {
public:
    int AddString(const std::string& s) {
        return static_cast<int>(SendMessage(platform::CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(s.c_str())));
    }
    void ResetContent() { SendMessage(platform::CB_RESETCONTENT); }
    int SetCurSel(int i) { return static_cast<int>(SendMessage(platform::CB_SETCURSEL, static_cast<WPARAM>(i))); }
    int GetCurSel() const { return static_cast<int>(SendMessage(platform::CB_GETCURSEL)); }
    int GetCount() const { return static_cast<int>(SendMessage(platform::CB_GETCOUNT)); }
    std::string GetLBText(int i) const {
        std::string s;
        SendMessage(platform::CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&s));
        return s;
    }
};

class CSliderCtrl : public CWnd {
public:
    int GetPos() const { return static_cast<int>(SendMessage(platform::TBM_GETPOS)); }
    void SetPos(int pos) { SendMessage(platform::TBM_SETPOS, 1, pos); }
    int GetRangeMin() const { return static_cast<int>(SendMessage(platform::TBM_GETRANGEMIN)); }
    int GetRangeMax() const { return static_cast<int>(SendMessage(platform::TBM_GETRANGEMAX)); }
    void SetRange(int low, int high, bool redraw = false) {
        SendMessage(platform::TBM_SETRANGEMIN, 0, low);
        SendMessage(platform::TBM_SETRANGEMAX, redraw, high);
    }
};

// Tool tips: a tool's text shown in a small window beside the pointer after
// it rests on the tool; the owner relays its messages (RelayEvent), which
// also counts them.
class CToolTipCtrl {
public:
    CToolTipCtrl() = default;
    ~CToolTipCtrl();
    CToolTipCtrl(const CToolTipCtrl&) = delete;
    CToolTipCtrl& operator=(const CToolTipCtrl&) = delete;
    bool Create(CWnd* parent);
    void AddTool(CWnd* tool, const std::string& text) { m_Tools.emplace_back(tool ? tool->m_hWnd : nullptr, text); }
    void Activate(bool active);
    void RelayEvent(const MSG* msg);
    std::string GetText(HWND tool) const;
    // The tip window, and the tool whose text it shows while it is visible.
    HWND GetTipWindow() const { return m_hTip; }
    HWND GetShownTool() const;
    static constexpr unsigned kInitialDelay = 500;
    static constexpr unsigned kAutoPop = 5000;

    CWnd* m_pParent = nullptr;
    std::vector<std::pair<HWND, std::string>> m_Tools;
    bool m_bActive = false;
    int m_nRelayed = 0;

private:
    void Show();
    void Hide();
    HWND m_hTip = nullptr;
    HWND m_hCurrentTool = nullptr;
    bool m_bWaiting = false;
};

}  // namespace ui
