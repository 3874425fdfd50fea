// The texts of colour and gradient parameter rows: how a row's value text
// holds a colour ("#" and a decimal ARGB) or a gradient's stops.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/WinTypes.h"

// "#" and the unsigned decimal of alpha 255 over the colour's red, green
// and blue; and the colour (0x00BBGGRR) of such a text, or of its low 24 bits.
std::string ColorParameterText(platform::COLORREF color);
platform::COLORREF ColorOfParameterText(const std::string& text);

// A gradient row's stops: colour (0x00BBGGRR), transparency (0 opaque to
// 255) and position (0 to 1). An empty text is one transparent black stop
// at 0.
struct GradientStop {
    platform::COLORREF color = 0;
    int transparency = 0;
    float position = 0.0f;
};
std::vector<GradientStop> GradientStopsOfText(const std::string& text);
// The text of stops whose transparency is a percentage, as the chooser's
// markers hold it.
std::string GradientTextOfStops(const std::vector<GradientStop>& percentStops);
