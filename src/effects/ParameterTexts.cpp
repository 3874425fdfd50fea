/*
 * Converts colours and gradient stops to and from the decimal ARGB texts of parameter rows.
 * COLORREF keeps red in its low byte and ARGB keeps blue there, so each direction swaps the two.
 */
#include "effects/ParameterTexts.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "ui/Dc.h"

// Red, 0x000000FF, becomes 0xFFFF0000 and so "#4294901760".
std::string ColorParameterText(platform::COLORREF color)
{
    const std::uint32_t r = color & 0xFF, g = (color >> 8) & 0xFF, b = (color >> 16) & 0xFF;
    const std::uint32_t argb = 0xFF000000u | r << 16 | g << 8 | b;
    return "#" + std::to_string(argb);
}

platform::COLORREF ColorOfParameterText(const std::string& text)
{
    // The first character is skipped unchecked; an empty text or a lone "#" gives black.
    const std::uint32_t v =
        text.size() > 1 ? static_cast<std::uint32_t>(std::strtoul(text.c_str() + 1, nullptr, 10)) : 0;
    return ui::RGB((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

std::vector<GradientStop> GradientStopsOfText(const std::string& text)
{
    std::vector<GradientStop> stops;
    size_t at = 0;
    while ((at = text.find('#', at)) != std::string::npos) {
        // A piece ends at the next "#" or at the end of the text. "#4294901760|5000" is opaque red
        // at 0.5; without a bar the position is 0.
        const size_t end = std::min(text.find('#', at + 1), text.size());
        const std::string piece = text.substr(at + 1, end - at - 1);
        const size_t bar = piece.find('|');
        const std::uint32_t argb = static_cast<std::uint32_t>(std::strtoul(piece.substr(0, bar).c_str(), nullptr, 10));
        const long position = bar == std::string::npos ? 0 : std::strtol(piece.c_str() + bar + 1, nullptr, 10);
        stops.push_back({ui::RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF),
                         std::clamp(255 - static_cast<int>(argb >> 24), 0, 255), static_cast<float>(position) / 10000.0f});
        at = end;
    }
    if (stops.empty())
        stops.push_back({0, 255, 0.0f});
    return stops;
}

// Takes percentages, whereas GradientStopsOfText returns 0 to 255, so its stops need converting
// first. Red at 50 percent and position 0.5 gives transparency 128, alpha 127 and
// "#2147418112|5000".
std::string GradientTextOfStops(const std::vector<GradientStop>& percentStops)
{
    std::string text;
    for (const GradientStop& stop : percentStops) {
        const int t = std::clamp(static_cast<int>(stop.transparency * 255 / 100.0 + 0.5), 0, 255);
        const std::uint32_t r = stop.color & 0xFF, g = (stop.color >> 8) & 0xFF, b = (stop.color >> 16) & 0xFF;
        const std::uint32_t argb = static_cast<std::uint32_t>(255 - t) << 24 | r << 16 | g << 8 | b;
        const float scaled = stop.position * 10000.0f;
        text += "#" + std::to_string(argb) + "|" + std::to_string(static_cast<int>(scaled));
    }
    return text;
}
