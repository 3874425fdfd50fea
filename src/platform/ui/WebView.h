// The embedded web view: a control that shows a page. A real browser engine
// (a module loaded the first time a web view is made on a display) draws the
// page off screen; the control keeps its latest picture for the painter and
// hands its mouse and keys to the page. Without the engine, or without a
// display, the control says so and names the command that opens the page in
// the system's browser.
//
// The parent hears of a finished load (WVN_DOCUMENTCOMPLETE) and of a new
// title (WVN_TITLECHANGE) through WM_NOTIFY, after the engine's own work.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/WinTypes.h"

namespace platform {

class WebEngine;

// The control's class, and the class id dialog templates name it by.
inline constexpr const char* WEBVIEW_CLASS = "PellwickWebView";
inline constexpr const char* WEBVIEW_CLASS_ID = "{8856F961-340A-11D0-A96B-00C04FD705A2}";
bool IsWebView(HWND hwnd);

enum : UINT { WVN_DOCUMENTCOMPLETE = static_cast<UINT>(-3001), WVN_TITLECHANGE = static_cast<UINT>(-3002) };

// An address, or a full file path. False for a window that is no web view.
bool WebViewNavigate(HWND view, const std::string& uriOrPath);
bool WebViewReload(HWND view);
bool WebViewGoBack(HWND view);
// What was last asked for, as given, until the page says where it is.
std::string WebViewGetUrl(HWND view);
std::string WebViewGetTitle(HWND view);
// Loads started and not yet finished.
bool WebViewIsLoading(HWND view);
// Loads finished since the view was made (a reload counts too).
int WebViewLoadsFinished(HWND view);
// The page's own size in pixels once it has loaded (windows that size
// themselves to their content), else 0 x 0.
SIZE WebViewGetContentSize(HWND view);

// What the painter shows: the page's picture (0x00RRGGBB, rows top-down), or
// when there is none a message in place of the page.
struct WebViewPicture {
    const std::vector<std::uint32_t>* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::string message;
};
WebViewPicture GetWebViewPicture(HWND view);
// False when the view shows a message in place of pages.
bool WebViewHasPage(HWND view);

// The engine: loaded on first use; a test may set its own (null: load the
// real one again when next needed). EngineProblem says why there is none.
void SetWebEngine(WebEngine* engine);
WebEngine* CurrentWebEngine();
std::string WebEngineProblem();
// Whether views can show pages here: the engine loaded (or set), which
// takes a display.
bool WebEngineUsable();
// A process that loaded the engine ends through this: GTK and the engine
// cannot be shut down, so static destructors (and exit-time checks that
// would walk the engine's threads) are not run; output is flushed first.
[[noreturn]] void EndProcessWithWebEngine(int code);
// Web views alive now.
int WebViewCount();

}  // namespace platform
