// What a bitmap fill reads of its picture. The bitmap records of the model
// answer it; the fill never owns one.
#pragma once

#include "render/surface/PixelFormat.h"

class CBitmapSource {
public:
    virtual ~CBitmapSource() = default;
    virtual int GetWidth() const = 0;
    virtual int GetHeight() const = 0;
    // The colour at (x, y), both clamped into the picture; white when the
    // picture holds no pixels.
    virtual COLORREF GetPixel(int x, int y) const = 0;
    virtual int HasAlpha() const = 0;
    // Opacity 0..255 at (x, y); 255 without alpha data.
    virtual int GetAlpha(int x, int y) const = 0;
    // Whether one colour stands for transparent pixels, and which.
    virtual int IsTransparentInUse() const = 0;
    virtual COLORREF GetTransparentColor() const = 0;
};
