// A failed X request on the program's own connection (here a message sent
// to a window that no longer exists, as a late answer to another program
// can be) is reported as a problem, and the program goes on.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "display/SdlDisplay.h"
#include "platform/ui/Window.h"

// Last: the X headers' names would meet the layer's.
#include <SDL.h>
#include <SDL_syswm.h>

namespace {

TEST(XErrors, AFailedRequestIsReportedAndTheProgramGoesOn)
{
    std::ifstream file(PELLWICK_XVFB_DIR "/display");
    std::string name;
    if (!(file >> name))
        GTEST_SKIP() << "no X server for the window tests (Debian package xvfb)";
    setenv("DISPLAY", name.c_str(), 1);
    std::string error;
    auto screen = display::SdlDisplay::Open(&error);
    ASSERT_TRUE(screen) << error;
    std::vector<std::string> problems;
    platform::SetProblemSink([&](const std::string& text) { problems.push_back(text); });

    platform::CreateParams p;
    p.className = "#32770";
    p.text = "Requests";
    p.style = platform::WS_POPUP | platform::WS_VISIBLE;
    p.rect = platform::RECT{20, 20, 120, 80};
    platform::HWND hwnd = platform::CreateWindowEx(std::move(p));
    SDL_Window* native = screen->NativeWindow(hwnd);
    ASSERT_NE(native, nullptr);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    ASSERT_TRUE(SDL_GetWindowWMInfo(native, &info));
    ASSERT_EQ(info.subsystem, SDL_SYSWM_X11);
    Display* connection = info.info.x11.display;

    // A window made and destroyed at once: its id names nothing any more.
    const Window gone = XCreateSimpleWindow(connection, DefaultRootWindow(connection), 0, 0, 1, 1, 0, 0, 0);
    XDestroyWindow(connection, gone);
    const int before = display::SdlDisplay::XErrorCount();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = gone;
    event.xclient.format = 32;
    XSendEvent(connection, gone, False, NoEventMask, &event);
    XSync(connection, False);

    EXPECT_EQ(display::SdlDisplay::XErrorCount(), before + 1);
    ASSERT_FALSE(problems.empty());
    EXPECT_NE(problems.back().find("X request failed"), std::string::npos) << problems.back();
    EXPECT_NE(problems.back().find("BadWindow"), std::string::npos) << problems.back();
    platform::SetProblemSink({});
    platform::ResetWindowLayer();
    screen.reset();
}

}  // namespace
