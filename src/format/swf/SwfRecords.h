// Small records the SWF tag writers pass to the record writers.
#pragma once

#include <cstdint>

// 16.16 fixed-point scale and rotation, translation in twips. The scale pair
// (4096, 4096) is the callers' mark for "no scaling".
struct SwfMatrix {
    int32_t ScaleX = 4096;
    int32_t RotateSkew0 = 0;
    int32_t RotateSkew1 = 0;
    int32_t ScaleY = 4096;
    int32_t TranslateX = 0;
    int32_t TranslateY = 0;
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

// Tag codes the writer core emits.
enum SwfTagCode : int {
    kSwfTagEnd = 0,
    kSwfTagShowFrame = 1,
    kSwfTagSetBackgroundColor = 9,
    kSwfTagDoAction = 12,
    kSwfTagDefineSprite = 39,
    kSwfTagFrameLabel = 43,
    kSwfTagTemplate = 51,
    kSwfTagDoInitAction = 59,
    kSwfTagFileAttributes = 69,
    kSwfTagMetadata = 77,
    kSwfTagDefineSceneAndFrameLabelData = 86,
};
