// What one draw of a per-frame record is asked to do, and what the effects
// of its definition make of it.
#pragma once

#include <cstdint>
#include <vector>

#include "model/vertex/OutlinePoint.h"

class CDibSurface;
class CMask;

// How a drawing shared by many placings (a symbol's outline, a font's
// glyphs) is drawn for one of them. The drawing's own fields are left as
// they are, so other threads may draw it at the same time.
struct OutlineLook {
    // The drawing's translation for this draw, in place of its own.
    float x = 0.0f, y = 0.0f;
    uint32_t bodyColor = 0, borderColor = 0;
    int borderThickness = 0;
    // One colour: no picture or gradient fill.
    bool plainFill = false;
    // 0 or 1; -1 keeps the drawing's own answer.
    int masked = -1;
    // The draw-state flag of the placing record.
    int drawState = 0;
};

// A text's letters as one draw of it flattened them, by the place of each
// glyph draw in the text (its shadow's first). A playback step works them out
// once and every band draws them; a letter is taken only for the same glyph
// under the same transform, so anything else is flattened again.
struct LetterOutlines {
    struct Letter {
        const void* glyph = nullptr;
        EmitTransform transform;
        int first = 0, count = -1, open = 0;  // count -1: none kept
        bool truncated = false;
    };
    std::vector<OutlinePointF> points;
    std::vector<Letter> letters;
    // The highest and lowest of the kept points, in pixels; bottom < top
    // while none is kept.
    float top = 0.0f, bottom = -1.0f;
    // Outlines of a key frame, which come back from draw to draw: looked up
    // in and kept by the drawing thread's memo of outlines.
    bool remembered = false;
    void Clear()
    {
        points.clear();
        letters.clear();
        top = 0.0f, bottom = -1.0f;
    }
    // Grows `extent` by each kept outline's box, as drawing it would.
    void GrowExtent(CRectFloat& extent) const;
};

// The draw request of a per-frame record.
struct ShapeDrawRequest {
    static constexpr float kUnsetFloat = -2147483648.0f;
    static constexpr int kUnsetInt = static_cast<int>(0x80000001u);

    CDibSurface* surface = nullptr;
    CMask* mask = nullptr;
    int noMarkers = 0;
    int maskPass = 0;
    // The record lies in a clip under a mask: the active mask cuts it too.
    int underMask = 0;
    int antiAlias = 1;
    int outlineOnly = 0;
    int passThrough1 = 0, passThrough2 = 0;
    uint32_t boneBorderColor = 0;
    IntPoint origin;
    float zoom = 1.0f;
    CRectFloat* extent = nullptr;
    int fade = 0;
    // Effect overrides: overall scale, x scale, y scale, two rotation terms.
    float effectScale = kUnsetFloat, effectScaleX = kUnsetFloat, effectScaleY = kUnsetFloat;
    float effectRotation1 = kUnsetFloat, effectRotation2 = kUnsetFloat;
    int effectCenterX = kUnsetInt, effectCenterY = kUnsetInt;
    int bodyTransparency = kUnsetInt;
    int borderTransparency = kUnsetInt;
    float pointScale = 1.0f;
    float a = 1.0f, d = 1.0f, b = 0.0f, c = 0.0f;
    float fillOffsetX = 0.0f, fillOffsetY = 0.0f;
    float vertexOffsetX = 0.0f, vertexOffsetY = 0.0f;
    int fold = 0;
    // The bones steps: bones draw as outlines while they are created, and
    // unfaded while their rotation joints are chosen.
    int bonesCreation = 0;
    int rotationJoints = 0;
    // Set by a placing that draws a shared drawing; nested draws clear it.
    const OutlineLook* look = nullptr;
    // A text's letters: kept into `keepLetters` in place of drawing them, or
    // taken from `letters` in place of flattening them. `letterIndex` is the
    // glyph draw's place in the text, set by the text for its glyphs; a key
    // frame's banded redraw sets 0 for a vector record's one outline.
    LetterOutlines* keepLetters = nullptr;
    const LetterOutlines* letters = nullptr;
    int letterIndex = -1;
};

// What the effect transform yields for one draw.
struct EffectTransform {
    float scale = 1.0f;
    float scaleX = 1.0f, scaleY = 1.0f;
    float rotation1 = 0.0f, rotation2 = 0.0f;
    float tx = 0.0f, ty = 0.0f;
    float offsetX = 0.0f, offsetY = 0.0f;
};

