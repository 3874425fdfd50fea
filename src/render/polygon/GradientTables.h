// What the gradient fills read of a gradient: four 256-entry tables (red,
// green, blue, transparency with 0 = opaque) indexed along the gradient, and
// the centre as fractions of the filled shape's bounding rectangle. The
// gradient of the movie model builds these tables from its colour stops and
// hands itself (or a copy of its tables) to the fills.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

struct GradientTables {
    enum { kRed, kGreen, kBlue, kTransparency };

    std::int32_t m_ColorTable[4][256] = {};
    float m_CenterX = 0.5f;
    float m_CenterY = 0.5f;

    // The entries at the index clamped to 0..255, so a gradient pads its end
    // colours outward; the green tint raises green by 30, else the blue tint
    // raises blue by 30, each capped at 255.
    void GetColour(int index, int& red, int& green, int& blue, int& transparency, int greenTint,
                   int blueTint) const {
        index = std::clamp(index, 0, 255);
        red = m_ColorTable[kRed][index];
        green = m_ColorTable[kGreen][index];
        blue = m_ColorTable[kBlue][index];
        transparency = m_ColorTable[kTransparency][index];
        if (greenTint)
            green = std::min(green + 30, 255);
        else if (blueTint)
            blue = std::min(blue + 30, 255);
    }

    // min(⌊√d⌋, 255) for a squared distance d clamped to 0..65536.
    static int SqrtIndex(long long squared) {
        return kSqrtTable[static_cast<std::size_t>(std::clamp<long long>(squared, 0, 65536))];
    }

    // The same for a sum of two squares of 0..256 each (0..131072).
    static int SqrtIndexOfSum(int squared) { return kSqrtTable[static_cast<unsigned>(squared)]; }

private:
    // Entry i is ⌊√i⌋ capped at 255, for i up to 131072: one look-up per
    // pixel instead of a root.
    static const std::uint8_t* const kSqrtTable;
};
