// The duration defaults a frame duration dialog may change.
#pragma once

#include <functional>

// The defaults new key frames take: the document's tween count and the
// program's unit; `store` keeps new ones.
struct FrameDurationDefaults {
    int tweens = 6;
    int unit = 0;
    std::function<void(int tweens, int unit)> store;
};
