// The main window on a real X server (the fixture's Xvfb) with a real
// pointer and keyboard through xdotool: the message loop's settling, the
// pointer's screen points and a fixture with a document open.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "../app/AppTestSupport.h"
#include "app/MainFrame.h"
#include "app/bars/MainBars.h"
#include "display/SdlDisplay.h"
#include "document/ZevDoc.h"
#include "model/movie/ZevMovie.h"
#include "platform/ui/Window.h"

using namespace platform;

// Lets the loop take what the server sent, run its timers and paint, for about `ms`.
inline void Settle(int ms = 60) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        HWND any = GetActiveWindow();
        if (any)
            SetTimer(any, 77, 15);
        WaitForWork(nullptr);
        MSG msg;
        while (PeekMessage(&msg, true))
            if (!ui::CWnd::WalkPreTranslateTree(nullptr, &msg))
                DispatchMessage(msg);
        if (any)
            KillTimer(any, 77);
    } while (std::chrono::steady_clock::now() < until);
}

// Settles until `done` holds: a loaded machine can take longer than any fixed
// pause to hand a click to the program.
template <class Done>
inline bool SettleUntil(Done done, int timeoutMs = 10000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        Settle(20);
    }
    return true;
}

inline void Xdotool(const std::string& args) {
    ASSERT_EQ(std::system(("xdotool " + args + " >/dev/null 2>&1").c_str()), 0) << args;
    Settle();
}

inline std::string At(HWND hwnd, POINT client) {
    const POINT p = ClientToScreen(hwnd, client);
    return std::to_string(p.x) + " " + std::to_string(p.y);
}

inline constexpr int kStatusBarId = 0xE801;

inline POINT Middle(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

inline bool HaveDisplay(std::unique_ptr<display::SdlDisplay>& screen, std::string& why) {
    std::ifstream file(PELLWICK_XVFB_DIR "/display");
    std::string name;
    if (!(file >> name)) {
        why = "no X server for the window tests (Debian package xvfb)";
        return false;
    }
    if (std::system("command -v xdotool >/dev/null 2>&1") != 0) {
        why = "xdotool is missing (Debian package xdotool)";
        return false;
    }
    setenv("DISPLAY", name.c_str(), 1);
    std::string error;
    screen = display::SdlDisplay::Open(&error);
    if (!screen)
        why = error;
    return screen != nullptr;
}

// The welcome window's web view would load the web engine, which a test
// process cannot shut down between its tests: these windows start without it.
class CMainFrameWithoutWelcome : public CMainFrame {
public:
    using CMainFrame::CMainFrame;
    void ShowIntro(const std::string&, int, int, const std::string&) override {}
};

class RealBars : public AppTest {
protected:
    void SetUp() override {
        std::string why;
        if (!HaveDisplay(screen_, why))
            GTEST_SKIP() << why;
        SetDoubleClickTime(1);
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("bDontAskSkillLevel", 1);
        // The stage view's scroll bars, off for a new user.
        SetNumber("bVerticalScroll", 1);
        SetNumber("bHorizontalScroll", 1);
        app.SetDocument(&doc);
        app.SetMainFrame(&frame);
        ASSERT_TRUE(frame.Create());
        ASSERT_TRUE(app.InitInstance());
        ASSERT_TRUE(frame.OpenDocumentFile(DocumentPath().string()));
        Settle(300);
    }
    void TearDown() override {
        app.SetMainFrame(nullptr);
        std::filesystem::current_path(cwd_);
        ResetWindowLayer();
        screen_.reset();
    }

    virtual std::filesystem::path DocumentPath() const {
        return std::filesystem::path(PELLWICK_SOURCE_DIR) / "tests/data/window/steps.zev";
    }

    std::filesystem::path cwd_ = std::filesystem::current_path();
    std::unique_ptr<display::SdlDisplay> screen_;
    CZevDoc doc;
    CMainFrameWithoutWelcome frame{app};
};
