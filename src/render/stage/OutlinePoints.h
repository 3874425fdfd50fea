// The point records a shape's outline is flattened into and the stage
// renderers read: x, y, the restart flag (a new sub-path starts here, so the
// segment ending here is not drawn) and an edge word the renderers do not
// read.
#pragma once

#include <cstdint>

// Integer form: a pixel (times the sub-pixel factor) position.
struct OutlinePoint {
    int32_t x = 0;
    int32_t y = 0;
    int32_t restart = 0;
    int32_t edge = 1;
};

// Float form of the same record.
struct OutlinePointF {
    float x = 0.0f;
    float y = 0.0f;
    int32_t restart = 0;
    int32_t edge = 1;
};
