// What a record needs to make its tween shapes towards the next key frame:
// the frames around its own, with their tween counts, and the build's
// options. The "unset" values mean that no earlier pass fixed them.
#pragma once

#include "model/Geometry.h"

class CDocumentHost;
class CVKeyFrame;

struct CTweenBuildRequest {
    static constexpr float kUnsetFloat = -2147483648.0f;
    static constexpr int kUnsetInt = -2147483647;

    CDocumentHost* m_Document = nullptr;
    int m_TweenCount = 0;
    // Next three and previous three key frames (null where there is none),
    // and the tween counts of all but the third next one.
    CVKeyFrame* m_Next[3] = {};
    CVKeyFrame* m_Previous[3] = {};
    int m_NextTweens[2] = {};
    int m_PreviousTweens[3] = {};
    CRect m_First{0, 1, 0, 1};
    CRect m_Second{0, 1, 0, 1};
    int m_TweenOption = 0;
    int m_Option = 0;
    float m_Floats[6] = {kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat, kUnsetFloat};
    int m_Ints[12] = {kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt,
                      kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt, kUnsetInt};
};
