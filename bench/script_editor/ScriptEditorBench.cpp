// The script view on a script of 10,000 lines, in the size the editor
// opens at: loading it, a jump to its end (the colouring state of every line
// above worked out on the way), and a typed character at the end and in the
// middle with its repaint, as the window would paint it. The goal is a key
// press repainted in under 16 ms. The table gives CPU times.
//
//   script_editor_bench [rounds]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "../common/Rounds.h"
#include "actions/ScriptView.h"
#include "platform/ui/Backend.h"
#include "platform/ui/Window.h"
#include "render/surface/DibSurface.h"
#include "ui/Paint.h"
#include "ui/controls/CrystalTextBuffer.h"

using namespace platform;

namespace {

std::string Script(int lines)
{
    std::string text;
    for (int i = 0; i < lines; ++i) {
        switch (i % 5) {
        case 0: text += "// step " + std::to_string(i) + " of the counter"; break;
        case 1: text += "var n" + std::to_string(i) + " = Math.round(" + std::to_string(i) + " * 0.5);"; break;
        case 2: text += "trace(\"line " + std::to_string(i) + " says \" + n" + std::to_string(i - 1) + ");"; break;
        case 3: text += "/* a note over"; break;
        default: text += "   two lines */ if (n > 3) { gotoAndPlay(2); }"; break;
        }
        text += "\r\n";
    }
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    CreateParams p;
    p.className = "#32770";
    p.style = WS_POPUP | WS_VISIBLE;
    p.rect = RECT{0, 0, 720, 380};
    ui::CWnd parent;
    parent.Attach(CreateWindowEx(p));
    const std::string text = Script(10000);

    bench::Series load, jump, typeEnd, typeMiddle;
    CDibSurface surface;
    for (int round = 0; round < rounds; ++round) {
        ui::CCrystalTextBuffer buffer;
        CCrystalEditControl view;
        view.Create(&parent, RECT{4, 30, 716, 340}, CCrystalEditControl::kControlId, WS_VISIBLE);
        load.times.push_back(bench::CpuOnce([&] {
            buffer.InitNew();
            view.AttachToBuffer(&buffer);
            int y = 0, x = 0;
            buffer.InsertText(nullptr, 0, 0, text, y, x);
            buffer.ClearUndoHistory();
            ui::PaintWindow(parent.m_hWnd, surface);
        }));
        view.SetFocus();
        jump.times.push_back(bench::CpuOnce([&] {
            InjectKeyDown(VK_CONTROL);
            InjectKey(VK_END);
            InjectKeyUp(VK_CONTROL);
            PumpPostedMessages();
            ui::PaintWindow(parent.m_hWnd, surface);
        }));
        typeEnd.times.push_back(bench::CpuOnce([&] {
            InjectText("x");
            PumpPostedMessages();
            ui::PaintWindow(parent.m_hWnd, surface);
        }));
        view.SetCursorPos({3, 5000});
        view.SetAnchor({3, 5000});
        view.EnsureVisible({3, 5000});
        ui::PaintWindow(parent.m_hWnd, surface);
        typeMiddle.times.push_back(bench::CpuOnce([&] {
            InjectText("y");
            PumpPostedMessages();
            ui::PaintWindow(parent.m_hWnd, surface);
        }));
        view.DestroyWindow();
    }
    std::printf("script of 10000 lines, editor 712 x 310, %d rounds\n", rounds);
    std::printf("%-40s %10s %10s\n", "case", "median ms", "min ms");
    const auto row = [](const char* name, const bench::Series& s) {
        std::printf("%-40s %10.2f %10.2f\n", name, s.Median() * 1e3, s.Min() * 1e3);
    };
    row("load and first paint", load);
    row("Ctrl+End and paint", jump);
    row("key press at the end and repaint", typeEnd);
    row("key press in the middle and repaint", typeMiddle);
    const double worst = std::max(typeEnd.Median(), typeMiddle.Median()) * 1e3;
    std::printf("key press goal 16 ms: %s (%.2f ms)\n", worst < 16 ? "met" : "missed", worst);
    return 0;
}
