// A shown dialog window to hold the controls of a test; it keeps the menu
// commands that reach it (ids from 700 on).
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Window.h"
#include "ui/Wnd.h"

class ParentWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::CreateParams p;
        p.className = "#32770";
        p.style = platform::WS_POPUP | platform::WS_VISIBLE;
        p.rect = platform::RECT{0, 0, 300, 100};
        p.proc = [this](platform::HWND h, platform::UINT msg, platform::WPARAM w, platform::LPARAM l) {
            if (msg == platform::WM_COMMAND && platform::LOWORD(w) >= 700)
                commands.push_back(static_cast<int>(platform::LOWORD(w)));
            return platform::CallClassProc(h, msg, w, l);
        };
        parent_.Attach(platform::CreateWindowEx(p));
    }
    void TearDown() override {
        parent_.Detach();
        platform::ResetWindowLayer();
    }
    ui::CWnd parent_;
    std::vector<int> commands;
};
