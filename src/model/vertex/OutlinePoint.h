// The point records vertices emit their outline segments into, and the
// transform every emitter applies on the way.
#pragma once

#include <algorithm>
#include <cstdint>

#include "common/ClampedCast.h"
#include "render/stage/OutlinePoints.h"

struct IntPoint {
    int x = 0;
    int y = 0;
};

// The shared outline buffers hold this many records; emitting stops before a
// segment once kOutlinePointLimit are used.
inline constexpr int kOutlineBufferSize = 4096;
inline constexpr int kOutlinePointLimit = 4000;
// The most points one segment can add (a curve at depth 4).
inline constexpr int kMaxSegmentPoints = 16;

// A position in pixels (or sub-pixels), truncated toward zero, of any
// value a document may hold: held to +-2^30, past every surface, so that a
// few of them still add up within an int.
inline int PixelOf(double v)
{
    constexpr double kFar = 1 << 30;
    return common::ClampedCast<int>(std::clamp(v, -kFar, kFar));
}

// Maps a vertex coordinate pair into the caller's space:
//   X = (x + ox) × scale, Y = (y + oy) × scale         (single precision)
//   A = a11 X + a12 Y + px, B = a21 X + a22 Y + py     (double precision)
//   out = ((qx + A) × factor, (qy + B) × factor)
struct EmitTransform {
    int depth = 4;
    float scale = 1.0f;
    float a11 = 1.0f, a22 = 1.0f, a21 = 0.0f, a12 = 0.0f;
    float ox = 0.0f, oy = 0.0f;
    double px = 0.0, py = 0.0;  // inner translation
    int qx = 0, qy = 0;         // outer translation
    unsigned factor = 1;

    bool operator==(const EmitTransform&) const = default;

    // The unrounded result, factor applied.
    void Map(float x, float y, double& outX, double& outY) const
    {
        const float sx = (x + ox) * scale;
        const float sy = (y + oy) * scale;
        const double a = static_cast<double>(a11) * sx + static_cast<double>(a12) * sy + px;
        const double b = static_cast<double>(a21) * sx + static_cast<double>(a22) * sy + py;
        outX = (qx + a) * factor;
        outY = (qy + b) * factor;
    }
    // Rounded half up and truncated toward zero.
    IntPoint MapRounded(float x, float y) const
    {
        double mx = 0, my = 0;
        Map(x, y, mx, my);
        return {PixelOf(mx + 0.5), PixelOf(my + 0.5)};
    }
    // Without the factor, rounded as above.
    IntPoint MapUnscaled(float x, float y) const
    {
        const float sx = (x + ox) * scale;
        const float sy = (y + oy) * scale;
        const double a = static_cast<double>(a11) * sx + static_cast<double>(a12) * sy + px;
        const double b = static_cast<double>(a21) * sx + static_cast<double>(a22) * sy + py;
        return {PixelOf(qx + a + 0.5), PixelOf(qy + b + 0.5)};
    }
};

// pix(v): half up, truncated toward zero.
inline int RoundPixel(double v)
{
    return PixelOf(v + 0.5);
}

// A rectangle in pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

// A rectangle that grows to include what is drawn.
struct CRectFloat {
    float left = 0.0f;
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
};
