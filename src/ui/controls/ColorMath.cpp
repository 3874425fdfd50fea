/*
 * Converts between RGB and a hue, saturation and value triple, and blends channels to show
 * transparency. The conversions work in double and drop the fraction only when storing a result.
 * The channel blends use integers, with a shift by 8 in place of a division.
 */
#include "ui/controls/ColorMath.h"

#include <algorithm>

namespace ui {

void RgbToHsv(int red, int green, int blue, int* hue, int* saturation, int* value) {
    const int maxi = std::max({red, green, blue});
    const int mini = std::min({red, green, blue});
    const double max = maxi, min = mini;
    *value = maxi;
    const double delta = max - min;
    // Equal channels have no hue; leaving here also avoids dividing by zero, including for black,
    // where max is 0.
    if (delta == 0) {
        *saturation = 0;
        *hue = 0;
        return;
    }
    *saturation = static_cast<int>(delta / max * 255);
    double h;
    if (red == maxi)
        h = (green - blue) / delta;
    else if (green == maxi)
        h = (blue - red) / delta + 2;
    else
        h = (red - green) / delta + 4;
    h *= 60;
    // Reds leaning to blue come out negative: 255, 0, 128 gives about -30.1, which wraps to 329.9
    // and is stored as 329.
    if (h < 0)
        h += 360;
    if (h == 360)
        h = 0;
    *hue = static_cast<int>(h);
}

void HsvToRgb(int hue, int saturation, int value, int* red, int* green, int* blue) {
    const double v = value, c = saturation * v / 255, m = v - c, f = hue;
    double r = 0, g = 0, b = 0;
    // Hue 30, saturation 255, value 200 gives c 200 and m 0, so red is 200, green 30 / 60 * 200 =
    // 100 and blue 0.
    if (hue <= 60 || hue > 300) {
        r = v;
        if (hue > 300) {
            g = m;
            b = m + (360 - f) / 60 * c;
        } else {
            b = m;
            g = f / 60 * c + m;
        }
    } else if (hue < 180) {
        g = v;
        if (hue < 120) {
            b = m;
            r = m - (f / 60 - 2) * c;
        } else {
            r = m;
            b = m + (f / 60 - 2) * c;
        }
    } else {
        b = v;
        if (hue < 240) {
            r = m;
            g = m - (f / 60 - 4) * c;
        } else {
            g = m;
            r = m + (f / 60 - 4) * c;
        }
    }
    *red = static_cast<int>(r);
    *green = static_cast<int>(g);
    *blue = static_cast<int>(b);
}

// A weight of 256 stands for the whole, so transparency 255 takes channel 0 to 254, not 255.
int BlendTowardWhite(int channel, int transparency) { return ((255 - channel) * transparency + channel * 256) >> 8; }

int BlendToward(int channel, int target, int amount) { return ((target - channel) * amount + channel * 256) >> 8; }

// Adding 0.5 before the truncation rounds: 50 percent is 127.5 and becomes 128.
int PercentToAlpha(int percent) { return static_cast<int>(static_cast<unsigned>(percent * 255.0 / 100 + 0.5)); }

COLORREF LightenForTransparency(COLORREF color, int transparency) {
    return MakeColor(BlendTowardWhite(GetRValue(color), transparency), BlendTowardWhite(GetGValue(color), transparency),
                     BlendTowardWhite(GetBValue(color), transparency));
}

}  // namespace ui
