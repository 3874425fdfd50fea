// One character of an installed face replayed as the line and curve points
// of a character outline.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/fonts/GlyphOutline.h"

class CShapeFont;
class ShapeWVByFrame;

class CGlyph {
public:
    CGlyph() = default;
    virtual ~CGlyph() { Reset(); }
    CGlyph(const CGlyph&) = delete;
    CGlyph& operator=(const CGlyph&) = delete;

    void Reset();
    bool IsLoaded() const { return m_bLoaded != 0; }
    // Asks the system for the outline of `code` (a character of the code
    // page) in `font`; a font record given takes the font's line height.
    bool Load(unsigned code, const platform::LOGFONT* font, CShapeFont* record);
    // Holds an outline in the native form; what Load keeps.
    void SetOutline(unsigned code, std::vector<std::uint8_t> buffer, const platform::GLYPHMETRICS& metrics);
    int GetAdvance() const { return m_Metrics.gmCellIncX; }
    const platform::GLYPHMETRICS& GetMetrics() const { return m_Metrics; }
    // Adds the outline's points to `target`, y downward; 0 when nothing is
    // held or the buffer is malformed (then nothing is added).
    virtual int BuildShape(ShapeWVByFrame& target) const;
    void SetAngle(double degrees) { m_Angle = degrees; }
    // The transformation the outline is asked for under: a turn by the angle.
    platform::MAT2 BuildTransform() const;

    static float FixedToFloat(std::int32_t value) { return static_cast<float>(value) / 65536.0f; }
    static std::int32_t DoubleToFixed(double value) { return static_cast<std::int32_t>(value * 65536.0); }

    int m_bLoaded = 0;
    double m_Scale = 1.0;
    std::size_t m_cbBuffer = 0;
    double m_Angle = 0.0;
    platform::GLYPHMETRICS m_Metrics;
    std::vector<std::uint8_t> m_Buffer;
    platform::MAT2 m_Mat2;
    unsigned m_Char = 0;
};

// The same conversion, for the tool that builds glyphs from a buffer.
class CBufferGlyph : public CGlyph {
public:
    int BuildShape(ShapeWVByFrame& target) const override { return CGlyph::BuildShape(target); }
};
