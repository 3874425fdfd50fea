// Small records the SWF tag writers pass to the record writers.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// 16.16 fixed-point scale and rotation, translation in twips. HasScale off
// leaves the scale fields out (a unit scale); any scale, 4096 included, is
// written when it is on.
struct SwfMatrix {
    int32_t ScaleX = 65536;
    int32_t RotateSkew0 = 0;
    int32_t RotateSkew1 = 0;
    int32_t ScaleY = 65536;
    int32_t TranslateX = 0;
    int32_t TranslateY = 0;
    bool HasScale = true;

    // A matrix carrying its translation alone.
    static SwfMatrix Translation(int32_t x, int32_t y)
    {
        SwfMatrix m;
        m.TranslateX = x;
        m.TranslateY = y;
        m.HasScale = false;
        return m;
    }
};

// One colour stop of a gradient fill: ratio 0..255, colour 0x00BBGGRR and
// transparency 0 (opaque) .. 255.
struct SwfGradientRecord {
    int Ratio = 0;
    uint32_t Color = 0;
    int Transparency = 0;
};

// One vertex of an outline as the shape writers walk it, already in twips
// relative to the shape's origin. The curve flag and control point describe
// the edge that ends at the vertex (in stored order).
struct SwfOutlineVertex {
    int32_t X = 0, Y = 0;
    int32_t ControlX = 0, ControlY = 0;
    bool Curve = false;
    bool Restart = false;  // the vertex starts a new contour
};

struct SwfOutline {
    std::vector<SwfOutlineVertex> Vertices;
    bool StoredOrder = true;  // walk from the first vertex forward, else from the last backward
    bool Closed = true;       // an open outline draws no line on its closing edge
    bool Filled = false;      // selects fill style 1 in the first record
    bool Lined = false;       // selects line style 1 in the first record
    bool OutOfRange = false;  // a point lies beyond what SWF twips can hold
};

// Only the add terms are written.
struct SwfColorTransform {
    int32_t Flags = 0;
    int16_t AlphaMult = 256;
    int16_t AlphaAdd = 0;
    int16_t RedMult = 256;
    int16_t RedAdd = 0;
    int16_t GreenMult = 256;
    int16_t GreenAdd = 0;
    int16_t BlueMult = 256;
    int16_t BlueAdd = 0;
};

// The fields of a DefineEditText as the text-field writer fills them.
struct SwfEditText {
    int Width = 1, Height = 1;  // pixels
    int Flags = 0;              // the two flag bytes, high byte first in the tag
    int FontId = 0;
    int FontHeight = 0;         // twips
    uint32_t Color = 0;
    int Transparency = 0;
    int Align = 0;              // 0 left, 1 right, 2 centre, 3 justify
    int RightMargin = 16;       // twips
    int Leading = 0;            // twips
    std::string VariableName;
    std::string InitialText;    // written when Flags has HasText
};

// One glyph of a font as the font writers write it.
struct SwfGlyph {
    int Character = 0;    // as stored: decides the code width of DefineFontInfo
    int Code = 0;         // its code-table entry; negative: none
    SwfOutline Outline;   // twips, empty for a glyph without outline (a space)
    float Width = 0.0f;   // advance, pixels
    float Lower = 0.0f;   // lower and upper extent, pixels, y growing upward
    float Upper = 0.0f;
};

struct SwfFont {
    std::string Name;
    int Weight = 400;
    bool Italic = false;
    int CharSet = 0;      // Windows character-set number
    bool SmallText = false;
    std::vector<SwfGlyph> Glyphs;  // in stored order
};

// A bitmap as the lossless tags take it.
struct SwfBitmapData {
    int Width = 0, Height = 0;
    bool HasAlpha = false;
    // Format 3: the colour table entries, then the rows of palette indexes,
    // laid out for the tag.
    std::vector<uint8_t> ColorMapped;
    int ColorCount = 0;
    // Format 5: one word per pixel (red in the low byte), rows top down,
    // and one alpha byte per pixel.
    std::vector<uint32_t> Pixels;
    std::vector<uint8_t> Alpha;
};

// Tag codes the writer core emits.
enum SwfTagCode : int {
    kSwfTagEnd = 0,
    kSwfTagShowFrame = 1,
    kSwfTagDefineShape = 2,
    kSwfTagSetBackgroundColor = 9,
    kSwfTagScriptLimits = 65,
    kSwfTagDefineFont = 10,
    kSwfTagDoAction = 12,
    kSwfTagDefineFontInfo = 13,
    kSwfTagDefineBitsLossless = 20,
    kSwfTagDefineBitsJpeg2 = 21,
    kSwfTagPlaceObject2 = 26,
    kSwfTagRemoveObject2 = 28,
    kSwfTagDefineShape3 = 32,
    kSwfTagDefineText2 = 33,
    kSwfTagDefineButton2 = 34,
    kSwfTagDefineBitsJpeg3 = 35,
    kSwfTagDefineBitsLossless2 = 36,
    kSwfTagDefineEditText = 37,
    kSwfTagDefineSprite = 39,
    kSwfTagDefineMorphShape = 46,
    kSwfTagDefineFont2 = 48,
    kSwfTagFrameLabel = 43,
    kSwfTagTemplate = 51,
    kSwfTagDoInitAction = 59,
    kSwfTagDefineVideoStream = 60,
    kSwfTagDefineFontInfo2 = 62,
    kSwfTagFileAttributes = 69,
    kSwfTagPlaceObject3 = 70,
    kSwfTagSymbolClass = 76,
    kSwfTagMetadata = 77,
    kSwfTagDefineSceneAndFrameLabelData = 86,
    kSwfTagDefineBinaryData = 87,
};
