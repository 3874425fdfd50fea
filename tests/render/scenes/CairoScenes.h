// The comparable scenes of RasterScenes.h drawn by cairo at its default
// anti-aliasing, into a surface of the same layout (cairo's RGB24 words are
// our pixel words on a little-endian machine).
#pragma once

#include <cairo.h>

#include <cstring>
#include <string>

#include "scenes/RasterScenes.h"

namespace scenes {

struct CairoCanvas {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kSize, kSize);
    cairo_t* cr = cairo_create(surface);

    CairoCanvas() = default;
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;
    ~CairoCanvas() {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }
};

inline void SetColor(cairo_t* cr, COLORREF c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, render::RedOf(c) / 255.0, render::GreenOf(c) / 255.0, render::BlueOf(c) / 255.0, alpha);
}

inline void AddPath(cairo_t* cr, const Contours& contours) {
    for (const auto& c : contours) {
        cairo_move_to(cr, c[0].x, c[0].y);
        for (std::size_t i = 1; i < c.size(); ++i)
            cairo_line_to(cr, c[i].x, c[i].y);
        cairo_close_path(cr);
    }
}

inline void AddStops(cairo_pattern_t* pattern) {
    cairo_pattern_add_color_stop_rgb(pattern, 0, render::RedOf(kGradientFrom) / 255.0,
                                     render::GreenOf(kGradientFrom) / 255.0, render::BlueOf(kGradientFrom) / 255.0);
    cairo_pattern_add_color_stop_rgb(pattern, 1, render::RedOf(kGradientTo) / 255.0,
                                     render::GreenOf(kGradientTo) / 255.0, render::BlueOf(kGradientTo) / 255.0);
}

// Prepared paths and patterns for repeated fills.
struct CairoPrepared {
    Contours star = Star();
    Contours rings = Rings();
    Contours glyph = Glyph();
    Contours box = Box();
    Contours disc = Disc();
};

inline void FillPath(cairo_t* cr, const Contours& contours) {
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    AddPath(cr, contours);
    cairo_fill(cr);
}

inline void CairoStar(cairo_t* cr, const CairoPrepared& p) {
    SetColor(cr, kStarColor);
    FillPath(cr, p.star);
}

inline void CairoRings(cairo_t* cr, const CairoPrepared& p) {
    SetColor(cr, kRingColor, (255 - kRingTransparency) / 255.0);
    FillPath(cr, p.rings);
}

inline void CairoGlyph(cairo_t* cr, const CairoPrepared& p) {
    SetColor(cr, kGlyphColor);
    FillPath(cr, p.glyph);
}

inline void CairoLinear(cairo_t* cr, const CairoPrepared& p) {
    cairo_pattern_t* pattern = cairo_pattern_create_linear(24, 0, 232, 0);
    AddStops(pattern);
    cairo_set_source(cr, pattern);
    FillPath(cr, p.box);
    cairo_pattern_destroy(pattern);
}

inline void CairoRadial(cairo_t* cr, const CairoPrepared& p) {
    cairo_pattern_t* pattern = cairo_pattern_create_radial(128, 128, 0, 128, 128, 108);
    AddStops(pattern);
    cairo_set_source(cr, pattern);
    FillPath(cr, p.disc);
    cairo_pattern_destroy(pattern);
}

// Draws a comparable scene and copies the result into `out`.
inline void DrawWithCairo(const std::string& name, CDibSurface& out) {
    static const CairoPrepared p;
    CairoCanvas canvas;
    cairo_t* cr = canvas.cr;
    SetColor(cr, name == "mask" ? 0x000000 : kBackground);
    cairo_paint(cr);
    // The scan converter samples each pixel row once, on its top edge, where
    // cairo integrates the whole pixel: moving cairo's picture down half a
    // pixel lines the two samplings up. Glyphs are supersampled over the
    // whole row and need no offset.
    if (name != "glyph")
        cairo_translate(cr, 0, 0.5);
    if (name == "solid") {
        CairoStar(cr, p);
    } else if (name == "transparent") {
        CairoRings(cr, p);
    } else if (name == "mask") {
        SetColor(cr, 0xFFFFFF);
        FillPath(cr, p.star);
    } else if (name == "glyph") {
        CairoGlyph(cr, p);
    } else if (name == "linear") {
        CairoLinear(cr, p);
    } else if (name == "radial") {
        CairoRadial(cr, p);
    }
    cairo_surface_flush(canvas.surface);
    out.Create(kSize, kSize);
    const unsigned char* data = cairo_image_surface_get_data(canvas.surface);
    const int stride = cairo_image_surface_get_stride(canvas.surface);
    for (int y = 0; y < kSize; ++y) {
        std::memcpy(out.GetBits() + static_cast<std::size_t>(y) * kSize, data + static_cast<std::size_t>(y) * stride,
                    kSize * sizeof(std::uint32_t));
        for (int x = 0; x < kSize; ++x)
            out.GetBits()[static_cast<std::size_t>(y) * kSize + x] &= 0x00FFFFFF;
    }
}

}  // namespace scenes
