// The retained window layer: a tree of windows addressed by handles, each with
// a procedure that receives its messages; one process-wide queue of posted
// messages; sent messages; modal loops that nest; window timers on an
// exchangeable clock; focus and the dialog keys.
//
// Windows live on the user-interface thread (the thread that first uses the
// layer). PostMessage, PostQuitMessage and RegisterWindowMessage may be called
// from any thread; SendMessage from another thread waits until the interface
// thread has handled the message. Handles are never reused, so a message
// posted to a window destroyed meanwhile is dropped.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/WinTypes.h"

namespace platform {

using WNDPROC = std::function<LRESULT(HWND, UINT, WPARAM, LPARAM)>;

// --- window classes and windows
// Registers (or replaces) the procedure of a class name (compared without
// regard to ASCII case). The built-in classes "Button", "Static", "Edit",
// "ComboBox", "ListBox", "SysTreeView32" and "#32770" (dialogs) exist from the start.
void RegisterWindowClass(std::string_view className, WNDPROC proc);
bool IsWindowClassRegistered(std::string_view className);

struct CreateParams {
    std::uint32_t exStyle = 0;
    std::string className;
    std::string text;
    std::uint32_t style = 0;
    RECT rect;  // in the parent's client area; on the screen for top-level windows
    HWND parent = nullptr;
    int id = 0;
    void* createParam = nullptr;
    // Replaces the class procedure for this window; the class procedure stays
    // reachable through CallClassProc (how a program class extends a control).
    WNDPROC proc;
};
// Sends WM_NCCREATE and WM_CREATE (a -1 answer destroys the window again and
// gives null), then WM_SIZE and WM_MOVE. Null for an unknown class or parent.
HWND CreateWindowEx(CreateParams params);
bool DestroyWindow(HWND hwnd);
bool IsWindow(HWND hwnd);
// Calls the class procedure of the window's class.
LRESULT CallClassProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// Replaces the window's procedure; returns the previous one.
WNDPROC SetWindowProc(HWND hwnd, WNDPROC proc);
LRESULT CallWindowProc(const WNDPROC& proc, HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
// The handling every window gets unless its procedure does otherwise.
LRESULT DefWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

// --- tree and attributes
HWND GetParent(HWND hwnd);
HWND GetWindow(HWND hwnd, UINT relation);
HWND GetDlgItem(HWND dialog, int id);
int GetDlgCtrlID(HWND hwnd);
std::vector<HWND> GetChildren(HWND hwnd);
// Every top-level window (shown or not), oldest first.
std::vector<HWND> GetTopLevelWindows();
bool IsChild(HWND parent, HWND hwnd);
// The first ancestor that is not a child window (the window itself when it is one).
HWND GetTopLevel(HWND hwnd);
std::string GetClassName(HWND hwnd);
std::uint32_t GetStyle(HWND hwnd);
std::uint32_t GetExStyle(HWND hwnd);
void SetStyle(HWND hwnd, std::uint32_t style);
void SetExStyle(HWND hwnd, std::uint32_t exStyle);
bool ModifyStyle(HWND hwnd, std::uint32_t remove, std::uint32_t add);
bool ModifyStyleEx(HWND hwnd, std::uint32_t remove, std::uint32_t add);
std::string GetWindowText(HWND hwnd);
bool SetWindowText(HWND hwnd, std::string_view text);
// Per-window values kept for the window's code (user data, dialog results).
std::intptr_t GetWindowLong(HWND hwnd, int index);
std::intptr_t SetWindowLong(HWND hwnd, int index, std::intptr_t value);
enum : int { GWLP_USERDATA = -21, DWLP_MSGRESULT = 0, GWLP_TEMPLATEID = 8 };

// --- geometry
bool GetWindowRect(HWND hwnd, RECT* rect);  // screen coordinates
bool GetClientRect(HWND hwnd, RECT* rect);  // (0, 0, width, height)
// Window rectangle in its parent's client coordinates (the screen for top-level windows).
RECT GetWindowRectInParent(HWND hwnd);
POINT ClientToScreen(HWND hwnd, POINT p);
POINT ScreenToClient(HWND hwnd, POINT p);
RECT ScreenToClient(HWND hwnd, RECT r);
bool SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags);
bool MoveWindow(HWND hwnd, int x, int y, int cx, int cy, bool repaint = true);
// The window rectangle that gives `client` a client area for that style.
bool AdjustWindowRectEx(RECT* rect, std::uint32_t style, bool menu, std::uint32_t exStyle);
// The window's client area inside its window rectangle (left, top, right and
// bottom widths of the frame).
RECT GetNonClientInsets(HWND hwnd);
// The close box of a top-level window with a caption and WS_SYSMENU, in its
// window coordinates; empty without one.
RECT GetCloseBoxRect(HWND hwnd);
// The deepest visible window at a screen point, or null.
HWND WindowFromPoint(POINT screen);

// --- state
bool ShowWindow(HWND hwnd, int command);
bool IsWindowVisible(HWND hwnd);  // the window and every ancestor visible
bool EnableWindow(HWND hwnd, bool enable);
bool IsWindowEnabled(HWND hwnd);
HWND SetFocus(HWND hwnd);
HWND GetFocus();
HWND GetActiveWindow();
void SetActiveWindow(HWND hwnd);
// Marks a part of the window (its client coordinates; null: all of it) for
// painting; the painter paints the marked part before the loop next waits.
void InvalidateRect(HWND hwnd, const RECT* rect, bool erase);
// Paints the window's top-level window now when part of it is marked.
bool UpdateWindow(HWND hwnd);
bool IsInvalidated(HWND hwnd);
void ValidateWindow(HWND hwnd);
HWND GetCapture();
HWND SetCapture(HWND hwnd);
void ReleaseCapture();

// --- painting
// What paints a top-level window's marked part (window coordinates) and hands
// the pixels to the back end. Without one, UpdateWindow only sends WM_PAINT.
class Painter {
public:
    virtual ~Painter() = default;
    virtual void Paint(HWND topLevel, const RECT& dirty) = 0;
};
Painter* SetPainter(Painter* painter);
// The marked part of a top-level window in its window coordinates (empty: none).
RECT GetDirtyRect(HWND topLevel);
// Paints every shown top-level window with a marked part.
void PaintPendingWindows();

// --- keyboard and mouse state
// The high bit (0x8000) is set while the key is down.
short GetKeyState(int virtualKey);
void SetKeyState(unsigned virtualKey, bool down);
// The longest time between the clicks of a double click (ms).
unsigned GetDoubleClickTime();
void SetDoubleClickTime(unsigned ms);
// Windows of the class get WM_xBUTTONDBLCLK for a second click; others a
// second WM_xBUTTONDOWN. The standard controls have it.
void SetClassDoubleClicks(std::string_view className, bool on);

// What the layer reports about templates and windows it had to mend (a
// control of an unknown class made as a placeholder); stderr unless set.
using ProblemSink = std::function<void(const std::string&)>;
ProblemSink SetProblemSink(ProblemSink sink);
void ReportProblem(const std::string& text);

// --- dialogs: the keys and the tab walk
// The next (or previous) enabled, visible control with WS_TABSTOP after `control`
// among the dialog's controls, descending into WS_EX_CONTROLPARENT children;
// wraps around. Null when there is none.
HWND GetNextDlgTabItem(HWND dialog, HWND control, bool previous);
// Tab, Enter and Escape for the dialog that owns the focus: true when the
// message was taken.
bool IsDialogMessage(HWND dialog, const MSG& msg);
// Ends a modal loop run by RunModalLoop on that window.
bool EndDialog(HWND dialog, int result);
bool IsDialogEnded(HWND dialog, int* result = nullptr);
int GetDialogTemplateId(HWND dialog);

// --- messages
bool PostMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
void PostQuitMessage(int exitCode);
LRESULT SendMessage(HWND hwnd, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
// Sends WM_COMMAND (id, code, control) to the control's parent.
void NotifyParent(HWND control, unsigned code);
// A message for any window, unique per name (compared without regard to
// ASCII case), from 0xC000 on; 0 for an empty name.
UINT RegisterWindowMessage(std::string_view name);

// Takes the next message: sent ones first, then posted ones, then a due timer
// (only when nothing is posted). False when there is nothing.
bool PeekMessage(MSG* msg, bool remove = true);
// Waits for the next message; false for WM_QUIT.
bool GetMessage(MSG* msg);
LRESULT DispatchMessage(const MSG& msg);
std::size_t PendingMessageCount();
// Runs every posted message now queued or posted while it runs (WM_QUIT
// stays in the queue); timers are not fired.
void PumpPostedMessages();
// Reads the input that reached the display, without waiting: what it
// brings is posted. A long step on the main thread that keeps a window
// answering calls it before peeking, which never reads the display.
void ReadWaitingInput(HWND modal);

// Called with 0, 1, 2, ... while a loop finds its queue empty, until it
// answers false; the count starts again after the next message.
using IdleHandler = std::function<bool(long count)>;
IdleHandler SetIdleHandler(IdleHandler handler);
// Hooks into the modal loop: runs before each message is dispatched and
// takes it when it answers true (tool tips, accelerators).
using PreTranslateHook = std::function<bool(MSG&)>;

// Runs messages until EndDialog(window) or WM_QUIT (which is posted again for
// the outer loop). Returns the dialog's result, or -1 when the window went away
// or nobody can answer (no input will come).
int RunModalLoop(HWND window, const PreTranslateHook& preTranslate = {});
int ModalDepth();
// For as long as a modal window runs, every other shown window of the program
// takes no input (the palettes and floating windows as well as the owner);
// the windows it disabled are enabled again when it goes.
class ModalHold {
public:
    ModalHold();
    ~ModalHold();
    ModalHold(const ModalHold&) = delete;
    ModalHold& operator=(const ModalHold&) = delete;

private:
    std::vector<HWND> m_Held;
};

// Nothing is queued: paints what is marked, then waits for a post, a send
// from another thread, the next timer or input from the back end. False when
// nothing can come (a headless back end with no timer due).
bool WaitForWork(HWND modal);
// Runs each time a loop is about to wait, after the pending painting (test
// aids that report the window tree); the previous hook is returned.
using WaitHook = std::function<void()>;
WaitHook SetWaitHook(WaitHook hook);
// Counts the messages handled so far: a wait hook compares it to see whether
// anything happened since its last run.
std::uint64_t GetMessageCount();
// Whether a short timer (a quarter second at most) is set and has not fired
// yet: a step that follows at once, such as a dialog moving its focus, is
// still to come, so the program is not yet quiet. Longer delays (a tool
// tip, the caret's blink) wait on the user, not on the program.
bool ShortTimerPending();
// The longest a loop's wait for input lasts, in milliseconds (-1: until
// input or the next timer); the wait hook sets it for the waits after.
void LimitWaits(int ms);
// What the next wait lasts at most: the next timer's time, within the limit.
int NextWait();

// The program's own loop, between start-up and close: messages go through
// PreTranslateMessage, the dialog keys of the dialog they belong to, then to
// their window; between messages OnIdle runs with 0, 1, 2, ... until it
// answers false, then the loop waits.
class MessageLoop {
public:
    virtual ~MessageLoop() = default;
    // The exit code of WM_QUIT, or -1 when no message can come any more.
    int Run();
    virtual bool PreTranslateMessage(MSG& msg);
    virtual bool OnIdle(long count);
};

// --- timers
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t NowMs() = 0;
    // Waits up to `ms` for a post (the steady clock); false at once for the virtual one.
    virtual bool CanWait() const = 0;
};
// The program's clock: steady time.
class SteadyClock : public Clock {
public:
    std::int64_t NowMs() override;
    bool CanWait() const override { return true; }
};
// Time that moves only by Advance, which delivers the timers that fall due
// on the way, in order, each after the posted messages queued before it.
class VirtualClock : public Clock {
public:
    VirtualClock();
    ~VirtualClock() override;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;
    std::int64_t NowMs() override { return now_; }
    bool CanWait() const override { return false; }
    void Advance(std::int64_t ms);
    // Moves time without delivering anything: the next loop finds the timers due.
    void Skip(std::int64_t ms) { now_ += ms; }

private:
    std::int64_t now_ = 0;
    Clock* previous_;
};
Clock& CurrentClock();

// 0 when the timer cannot be made (a null window, or injected failure).
std::uintptr_t SetTimer(HWND hwnd, std::uintptr_t id, unsigned ms);
bool KillTimer(HWND hwnd, std::uintptr_t id);
// Makes every following SetTimer fail while set (tests).
void SetTimerFailure(bool fail);

// --- system values
enum : int {
    SM_CXSCREEN = 0,
    SM_CYSCREEN = 1,
    SM_CXVSCROLL = 2,
    SM_CYHSCROLL = 3,
    SM_CYCAPTION = 4,
    SM_CXBORDER = 5,
    SM_CYBORDER = 6,
    SM_CXDLGFRAME = 7,
    SM_CYDLGFRAME = 8,
    SM_CYVSCROLL = 20,
    SM_CXHSCROLL = 21,
    SM_CXFRAME = 32,
    SM_CYFRAME = 33,
    SM_CXEDGE = 45,
    SM_CYEDGE = 46,
    // The client area of a maximised top-level window.
    SM_CXFULLSCREEN = 16,
    SM_CYFULLSCREEN = 17,
    SM_CXDRAG = 68,
    SM_CYDRAG = 69,
    SM_DBCSENABLED = 42,
};
int GetSystemMetrics(int index);
// Replaces one metric until ResetSystemMetrics (tests).
void SetSystemMetric(int index, int value);
void ResetSystemMetrics();
// Screen pixels per inch (vertical and horizontal alike), 96 unless set.
int GetScreenDpi();
void SetScreenDpi(int dpi);
// The screen less its task bar; the whole screen unless set (null restores it).
RECT GetWorkArea();
// `r` moved onto the work area, as far as it fits: a window larger than the
// work area keeps its top left corner (caption and menu) on it.
RECT KeepOnWorkArea(const RECT& r);
void SetWorkArea(const RECT* area);

// --- teardown (tests)
// Destroys every window, empties the queue and forgets timers and capture.
void ResetWindowLayer();
std::size_t WindowCount();

}  // namespace platform
