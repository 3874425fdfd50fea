// Renders one dialog of the program's resources to a PNG file, laid out as
// the window layer lays it out, and optionally prints its controls' pixel
// rectangles.
#include "cli/DialogCommand.h"


#include <charconv>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "platform/CodePage.h"
#include "platform/ui/DialogTemplate.h"
#include "ui/Paint.h"
#include "ui/Wnd.h"

namespace cli {

namespace {

bool ParseNumber(const std::string& text, int low, int high, int* out) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    *out = value;
    return true;
}

nlohmann::ordered_json Rect(const platform::RECT& r) { return {r.left, r.top, r.right, r.bottom}; }

}  // namespace

int RunDialog(const std::vector<std::string>& args) {
    int id = 0, dpi = 96;
    std::string output;
    bool layout = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--layout") {
            layout = true;
        } else if (a == "--dpi" && i + 1 < args.size()) {
            if (!ParseNumber(args[++i], 24, 960, &dpi)) {
                std::fprintf(stderr, "pellwick dialog: --dpi takes a resolution from 24 to 960\n");
                return 2;
            }
        } else if (a == "-o" && i + 1 < args.size()) {
            output = args[++i];
        } else if (id == 0 && ParseNumber(a, 1, 0xFFFF, &id)) {
        } else {
            std::fprintf(stderr, "pellwick dialog: unexpected argument \"%s\"\nusage: pellwick dialog ID [--dpi N] -o OUT.png [--layout]\n",
                         a.c_str());
            return 2;
        }
    }
    if (id == 0 || output.empty()) {
        std::fprintf(stderr, "usage: pellwick dialog ID [--dpi N] -o OUT.png [--layout]\n");
        return 2;
    }
    if (!platform::FindDialogResource(id)) {
        std::fprintf(stderr, "pellwick dialog: the program has no dialog %d\n", id);
        return 1;
    }
    platform::SetScreenDpi(dpi);
    ui::CDialog dialog(static_cast<platform::UINT>(id));
    if (!dialog.Create(static_cast<platform::UINT>(id))) {
        std::fprintf(stderr, "pellwick dialog: dialog %d cannot be made from its template\n", id);
        return 1;
    }
    dialog.ShowWindow(platform::SW_SHOW);
    std::string error;
    if (!ui::WriteWindowPng(dialog.m_hWnd, output, &error)) {
        std::fprintf(stderr, "pellwick dialog: %s: %s\n", output.c_str(), error.c_str());
        return 1;
    }
    if (layout) {
        using Json = nlohmann::ordered_json;
        platform::RECT window, client;
        platform::GetWindowRect(dialog.m_hWnd, &window);
        dialog.GetClientRect(&client);
        const platform::SIZE base = platform::GetDialogWindowBaseUnits(dialog.m_hWnd);
        Json controls = Json::array();
        for (platform::HWND c : platform::GetChildren(dialog.m_hWnd))
            controls.push_back({{"id", platform::GetDlgCtrlID(c)},
                                {"class", platform::GetClassName(c)},
                                {"text", platform::ToUtf8(platform::GetWindowText(c))},
                                {"rect", Rect(platform::GetWindowRectInParent(c))}});
        Json json;
        json["id"] = id;
        json["dpi"] = dpi;
        json["baseUnits"] = {base.cx, base.cy};
        json["window"] = {window.Width(), window.Height()};
        json["client"] = {client.right, client.bottom};
        json["controls"] = controls;
        std::printf("%s\n", json.dump(2).c_str());
    }
    return 0;
}

}  // namespace cli
