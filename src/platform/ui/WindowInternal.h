// The window layer's own records, shared by its source files only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "platform/ui/Window.h"

namespace platform::detail {

struct Window {
    HWND handle = nullptr;
    HWND parent = nullptr;  // child windows
    HWND owner = nullptr;   // top-level windows
    std::vector<HWND> children;  // first = top of the z-order
    std::string className;
    std::string text;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int id = 0;
    RECT rect;
    RECT restoreRect;  // top-level windows while maximised: where a restore puts them
    WNDPROC proc;
    WNDPROC classProc;
    HFONT font = nullptr;
    HFONT ownedFont = nullptr;  // made for the window, deleted with it
    std::map<int, std::intptr_t> longs;
    bool invalid = true;
    RECT dirty;  // top-level windows: the part to paint, window coordinates
    bool destroying = false;
    bool gone = false;
    bool ended = false;
    int endResult = 0;
    int busy = 0;
    // List controls: items and selection; edits: limit and margins.
    std::vector<std::string> items;
    std::vector<LPARAM> itemData;     // as many as items
    std::vector<int> itemHeights;     // owner-drawn variable heights, 0 until asked
    std::vector<char> itemSelected;   // multiple-selection lists
    int selection = -1;
    std::shared_ptr<void> extra;
};

struct Timer {
    HWND hwnd;
    std::uintptr_t id;
    unsigned interval;
    std::int64_t due;
    std::uint64_t seq;
    bool fired = false;
};

// A caption drag (edge HTCAPTION) or a resize from an edge or corner.
struct Sizing {
    HWND hwnd = nullptr;
    int edge = 0;
    POINT start;
    RECT startRect;
};

struct LastClick {
    HWND hwnd = nullptr;
    int button = -1;
    std::int64_t time = 0;
    POINT at;
};

struct State {
    State();
    std::thread::id uiThread = std::this_thread::get_id();
    std::map<std::uintptr_t, std::unique_ptr<Window>> windows;
    std::vector<std::unique_ptr<Window>> graveyard;
    std::uintptr_t nextHandle = 0x100;
    std::map<std::string, WNDPROC> classes;
    HWND focus = nullptr;
    HWND active = nullptr;
    HWND capture = nullptr;
    HWND mouseTracked = nullptr;
    HWND hover = nullptr;
    POINT cursorPos;
    std::uint8_t keys[256] = {};
    Sizing sizing;
    LastClick lastClick;
    HWND closePressed = nullptr;
    HWND maxPressed = nullptr;
    LastClick lastCaptionClick;
    unsigned doubleClickMs = 500;
    std::set<std::string> doubleClickClasses{"button", "edit", "listbox", "combobox", "systreeview32", "syslistview32"};
    Painter* painter = nullptr;
    std::vector<Timer> timers;
    std::uint64_t timerSeq = 0;
    std::map<int, int> metrics;
    std::optional<RECT> workArea;
    int dpi = 96;
    IdleHandler idle;
    int modalDepth = 0;
};

State& S();
Window* Find(HWND hwnd);
// A control's own record, made on first use; null for no window.
template <class T>
T* ExtraOf(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w)
        return nullptr;
    if (!w->extra)
        w->extra = std::make_shared<T>();
    return static_cast<T*>(w->extra.get());
}

struct TimerView {
    HWND hwnd;
    std::uintptr_t id;
    std::int64_t due;
};
std::vector<TimerView> Timers();

// Registers the built-in control classes (called once by State).
void RegisterBuiltInClasses(State& state);
void RegisterWebViewClasses(State& state);
LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ListBoxProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT ComboProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
LRESULT TreeProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace platform::detail
