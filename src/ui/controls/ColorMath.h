// The colour arithmetic the colour controls share: channels of a colour
// word, the hue/saturation/value triple of the "HSL" sliders, and the
// blends that show transparency on a swatch. Conversions truncate toward
// zero, so a round trip is not always exact; the dialogs rely on that.
#pragma once

#include "platform/ui/WinTypes.h"

namespace ui {

using platform::COLORREF;

constexpr int GetRValue(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GetGValue(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int GetBValue(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr COLORREF MakeColor(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xFF) | (g & 0xFF) << 8 | (b & 0xFF) << 16);
}

// Hue 0..359 degrees, saturation and value 0..255 (value: the largest channel).
void RgbToHsv(int red, int green, int blue, int* hue, int* saturation, int* value);
void HsvToRgb(int hue, int saturation, int value, int* red, int* green, int* blue);
// One channel lightened toward white by a transparency 0 (opaque)..255.
int BlendTowardWhite(int channel, int transparency);
// One channel moved toward `target` by `amount` 0..255.
int BlendToward(int channel, int target, int amount);
// A transparency percentage 0..100 on the 0..255 scale, rounded.
int PercentToAlpha(int percent);
// Each channel of a colour lightened toward white.
COLORREF LightenForTransparency(COLORREF color, int transparency);

}  // namespace ui
