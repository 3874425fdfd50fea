// Small helpers shared by the render tests.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "render/polygon/Polygon.h"
#include "render/surface/DibSurface.h"

namespace rendertest {

// A closed outline in sub-pixel units; {x, y, 1} starts a contour.
struct Outline {
    std::vector<PolygonPoint> points;

    Outline() = default;
    Outline(std::initializer_list<PolygonPoint> list) : points(list) {}
    PolygonPointList List() const { return {static_cast<int>(points.size()), points.data()}; }
};

// An axis-aligned rectangle as one contour.
inline Outline Rect(int left, int top, int right, int bottom) {
    return {{left, top, 0}, {right, top, 0}, {right, bottom, 0}, {left, bottom, 0}};
}

inline int Count(const CDibSurface& s, COLORREF color) {
    int n = 0;
    for (int y = 0; y < s.GetHeight(); ++y)
        for (int x = 0; x < s.GetWidth(); ++x)
            n += s.GetPixel(x, y) == color;
    return n;
}

// Checks every pixel against expected(x, y).
template <class Expected>
void ExpectPixels(const CDibSurface& s, Expected expected) {
    for (int y = 0; y < s.GetHeight(); ++y)
        for (int x = 0; x < s.GetWidth(); ++x)
            EXPECT_EQ(s.GetPixel(x, y), expected(x, y)) << "pixel " << x << ", " << y;
}

inline COLORREF Grey(int v) {
    return render::MakeColorRef(v, v, v);
}

}  // namespace rendertest
