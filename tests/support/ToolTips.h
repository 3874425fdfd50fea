// The tip a tool-tip window of the program shows over a control.
#pragma once

#include <string>

#include "platform/ui/Controls.h"
#include "platform/ui/Window.h"
#include "ui/Wnd.h"

inline std::string TipOf(platform::HWND tool)
{
    for (platform::HWND top : platform::GetTopLevelWindows()) {
        if (platform::GetClassName(top) != platform::TOOLTIPS_CLASS)
            continue;
        if (auto* tip = reinterpret_cast<ui::CToolTipCtrl*>(platform::GetWindowLong(top, platform::GWLP_USERDATA)))
            for (const auto& [window, text] : tip->m_Tools)
                if (window == tool)
                    return text;
    }
    return {};
}
