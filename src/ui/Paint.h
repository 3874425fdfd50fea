// Painting a window tree into a surface: the frame and caption of a top-level
// window, then every visible window from the back to the front. A window's
// object paints itself when its OnPaint says so; every other window gets the
// plain look of its class.
#pragma once

#include <filesystem>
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
// Paints and writes a PNG file; false with a message in `error`.
bool WriteWindowPng(HWND hwnd, const std::filesystem::path& file, std::string* error);

}  // namespace ui
