// Painting a window tree into a surface: the frame and caption of a top-level
// window, then every visible window from the back to the front. A window's
// object paints itself when its OnPaint says so; every other window gets the
// plain look of its class.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "ui/Dc.h"
#include "ui/Wnd.h"

namespace ui {

// The plain look of a window of one of the standard classes (dialog
// background, buttons, check boxes, group boxes, statics, edits, lists,
// combo boxes, trees), drawn into its client area.
void PaintDefault(CDC& dc, HWND hwnd);

// Paints the window (top-level: with its frame) into `surface`, which is
// sized to the window rectangle; the back end is told of the pixels.
bool PaintWindow(HWND hwnd, CDibSurface& surface);
// Paints what the window layer marks, into one surface per top-level window
// kept between paints, and hands the pixels to the back end. Installed for
// the life of the object.
class CWindowPainter : public platform::Painter {
public:
    CWindowPainter();
    ~CWindowPainter() override;
    CWindowPainter(const CWindowPainter&) = delete;
    CWindowPainter& operator=(const CWindowPainter&) = delete;
    void Paint(HWND topLevel, const RECT& dirty) override;
    // The last picture of a top-level window, or null.
    const CDibSurface* Surface(HWND topLevel) const;
    int PaintCount() const { return paints_; }

private:
    std::map<HWND, CDibSurface> surfaces_;
    platform::Painter* previous_;
    int paints_ = 0;
};

// Paints and writes a PNG file; false with a message in `error`.
bool WriteWindowPng(HWND hwnd, const std::filesystem::path& file, std::string* error);

}  // namespace ui
