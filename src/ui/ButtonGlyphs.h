// Small pictures for the icon buttons of the list windows (their templates
// give them a word, which a 16-unit button cannot show).
#pragma once

#include "platform/ui/WinTypes.h"

namespace ui {

enum class Glyph {
    Add, Up, Down, Cut, Copy, Paste, ToFile, Delete, Lock, LockAll, Reverse, Tween,
    // the script editor's tools
    Undo, Redo, Find, FindAgain, Replace, Open, Print, Check, Help, Dict, Library, Links, Doc, Nav,
    Edit,
    // the fill window's: to a title bar (9 pixels), turn, scale and shift the fill
    Collapse, Rotate, Scale, Shift,
};

// Puts the glyph on a push button (owner-drawn or not): the button becomes
// a plain push button showing the picture; its text stays for tips and tests.
void PutGlyphOnButton(platform::HWND button, Glyph glyph);
// The glyph's picture (16 pixels; the collapse bar 9), for buttons that draw themselves; kept for
// the program's life.
platform::HBITMAP GlyphBitmap(Glyph glyph);

}  // namespace ui
