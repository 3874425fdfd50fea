// What the transitions and turns of an object make of it at a key frame,
// shared by the two timeline writers.
#pragma once

#include <cmath>
#include <cstdint>
#include <memory>

#include "format/swf/SwfRecords.h"

class CGradient;
class CTweenShape;
class ShapeByFrame;

namespace html5 {

// What the transitions and turns of a record's definition make of it at
// its key frame, as the stage draws it: its transparencies, and a linear
// map (x' = a·x + c·y, y' = b·x + d·y) about a centre, in stage pixels.
struct KeyFrameEffect {
    int body = 0, border = 0;
    bool moves = false;
    float a = 1, b = 0, c = 0, d = 1;
    float cx = 0, cy = 0;
    // A rotate effect's factors without its scale (x scale, y scale, the two
    // turn terms) and the turned shape's box (left, top, right, bottom): the
    // stage lays a gradient over that box with the turn in its own terms.
    bool turnsGradient = false;
    float turn[4] = {1, 1, 0, 0};
    float box[4] = {0, 0, 0, 0};

    void Map(float& x, float& y) const
    {
        const float u = x - cx, v = y - cy;
        x = a * u + c * v + cx;
        y = b * u + d * v + cy;
    }
    void MapTwips(int32_t& x, int32_t& y) const
    {
        float fx = static_cast<float>(x) / 20.0f, fy = static_cast<float>(y) / 20.0f;
        Map(fx, fy);
        x = static_cast<int32_t>(std::lround(fx * 20.0f));
        y = static_cast<int32_t>(std::lround(fy * 20.0f));
    }
    // The map after the matrix (ta, tb, tc, td, tx, ty) in the runtime's order.
    void Compose(float (&t)[6]) const
    {
        const float ta = a * t[0] + c * t[1], tb = b * t[0] + d * t[1];
        const float tc = a * t[2] + c * t[3], td = b * t[2] + d * t[3];
        t[0] = ta, t[1] = tb, t[2] = tc, t[3] = td;
        Map(t[4], t[5]);
    }
};

// The record's definition must have its appearances numbered for the key
// frame (CZevMovie::NumberAppearances). With a tween, `record` is its state
// at `step` and the effects are the tween's there, as the stage draws the step.
KeyFrameEffect KeyFrameEffectOf(const ShapeByFrame& record, const CTweenShape* tween = nullptr, int step = 0);
// A tween's gradient at a step with its bands blended between the key
// frames' as the stage blends its colours: a short tween's frame gradient
// keeps its first key frame's bands. Null without a frame gradient.
// A turning tween's gradient has the step's turn in its own terms, as the
// stage draws it.
std::unique_ptr<CGradient> StepGradient(CTweenShape& tween, int step);
// A clone of `g` with the key frame's turn in its terms, or null when the
// effect does not turn the gradient.
std::unique_ptr<CGradient> TurnedGradient(const CGradient& g, const KeyFrameEffect& k);
// A tween's picture-fill matrix at a step (ta, tb, tc, td, tx, ty), its
// effects acting on the fill as on the outline's points.
void StepPictureTerms(CTweenShape& tween, int step, double (&terms)[6]);
// Moves and scales the outline's points by the effect's map.
void ApplyToOutline(const KeyFrameEffect& k, SwfOutline& o);

}  // namespace html5
