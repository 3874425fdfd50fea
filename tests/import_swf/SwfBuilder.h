// Small SWF movies written byte by byte for the import tests.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace swfbuild {

class Bits {
public:
    void Put(uint32_t value, int n)
    {
        for (int i = n - 1; i >= 0; --i) {
            m_Byte = static_cast<uint8_t>((m_Byte << 1) | ((value >> i) & 1));
            if (++m_Count == 8)
                Flush();
        }
    }
    void PutSigned(int32_t value, int n) { Put(static_cast<uint32_t>(value) & (n >= 32 ? ~0u : (1u << n) - 1), n); }
    // Pads the last byte with zeros.
    std::vector<uint8_t> Bytes()
    {
        if (m_Count)
            Put(0, 8 - m_Count);
        return m_Out;
    }

private:
    void Flush()
    {
        m_Out.push_back(m_Byte);
        m_Byte = 0;
        m_Count = 0;
    }
    std::vector<uint8_t> m_Out;
    uint8_t m_Byte = 0;
    int m_Count = 0;
};

using Bytes = std::vector<uint8_t>;

inline void Append(Bytes& out, const Bytes& more) { out.insert(out.end(), more.begin(), more.end()); }
inline void U16(Bytes& out, int v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
inline void U32(Bytes& out, uint32_t v)
{
    U16(out, static_cast<int>(v & 0xFFFF));
    U16(out, static_cast<int>(v >> 16));
}
inline void Str(Bytes& out, const std::string& s)
{
    out.insert(out.end(), s.begin(), s.end());
    out.push_back(0);
}

inline Bytes Tag(int code, const Bytes& body, bool longForm = false)
{
    Bytes out;
    if (body.size() < 63 && !longForm) {
        U16(out, (code << 6) | static_cast<int>(body.size()));
    } else {
        U16(out, (code << 6) | 63);
        U32(out, static_cast<uint32_t>(body.size()));
    }
    Append(out, body);
    return out;
}

inline Bytes Rect(int xmin, int xmax, int ymin, int ymax, int n = 16)
{
    Bits b;
    b.Put(static_cast<uint32_t>(n), 5);
    for (int v : {xmin, xmax, ymin, ymax})
        b.PutSigned(v, n);
    return b.Bytes();
}

// A matrix with translation only (twips), or with scale too.
inline Bytes Matrix(int tx, int ty, int scaleX = 0x10000, int scaleY = 0x10000)
{
    Bits b;
    const bool scale = scaleX != 0x10000 || scaleY != 0x10000;
    b.Put(scale, 1);
    if (scale) {
        b.Put(30, 5);
        b.PutSigned(scaleX, 30);
        b.PutSigned(scaleY, 30);
    }
    b.Put(0, 1);
    b.Put(18, 5);
    b.PutSigned(tx, 18);
    b.PutSigned(ty, 18);
    return b.Bytes();
}

// The shape records of a rectangle (twips) drawn with fill style 1 and,
// when `lined`, line style 1, starting at its top left corner.
inline Bytes RectangleRecords(int x, int y, int w, int h, bool lined = false)
{
    Bits b;
    b.Put(1, 4);          // fill bits
    b.Put(lined, 4);      // line bits
    // Style change: move-to, fill style 1 and the line.
    b.Put(0, 1);
    b.Put(lined ? 0x0D : 0x05, 5);
    b.Put(16, 5);
    b.PutSigned(x, 16);
    b.PutSigned(y, 16);
    b.Put(1, 1);
    if (lined)
        b.Put(1, 1);
    const int edges[4][2] = {{w, 0}, {0, h}, {-w, 0}, {0, -h}};
    for (const auto& e : edges) {
        b.Put(1, 1);   // edge
        b.Put(1, 1);   // straight
        b.Put(14, 4);  // 16 bits
        b.Put(1, 1);   // general
        b.PutSigned(e[0], 16);
        b.PutSigned(e[1], 16);
    }
    b.Put(0, 1);
    b.Put(0, 5);  // end
    return b.Bytes();
}

// DefineShape (1) of a filled rectangle of solid colour 0xRRGGBB at
// (x, y), w x h twips, with no line.
inline Bytes RectangleShape(int id, int x, int y, int w, int h, uint32_t rgb)
{
    Bytes body;
    U16(body, id);
    Append(body, Rect(x, x + w, y, y + h));
    body.push_back(1);  // one fill style
    body.push_back(0x00);
    body.push_back(static_cast<uint8_t>(rgb >> 16));
    body.push_back(static_cast<uint8_t>(rgb >> 8));
    body.push_back(static_cast<uint8_t>(rgb));
    body.push_back(0);  // no line styles
    Append(body, RectangleRecords(x, y, w, h));
    return Tag(2, body);
}

// DefineShape4 (83) of a rectangle of solid colour with an outline of
// `lineWidth` twips (miter joins: the line style carries a miter limit).
inline Bytes RectangleShape4(int id, int x, int y, int w, int h, uint32_t rgb, int lineWidth, uint32_t lineRgb)
{
    Bytes body;
    U16(body, id);
    Append(body, Rect(x - lineWidth, x + w + lineWidth, y - lineWidth, y + h + lineWidth));
    Append(body, Rect(x, x + w, y, y + h));  // edge bounds
    body.push_back(0);                       // flags
    body.push_back(1);
    Append(body, {0x00, static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb),
                  0xFF});
    body.push_back(1);
    U16(body, lineWidth);
    Append(body, {0x20, 0x00});  // miter join
    U16(body, 3 << 8);           // miter limit 3.0
    Append(body, {static_cast<uint8_t>(lineRgb >> 16), static_cast<uint8_t>(lineRgb >> 8),
                  static_cast<uint8_t>(lineRgb), 0xFF});
    Append(body, RectangleRecords(x, y, w, h, true));
    return Tag(83, body);
}

// DefineShape3 (32) of a rectangle filled with a linear (left to right) or
// radial gradient spanning it; stops are (ratio, 0xAARRGGBB).
inline Bytes GradientRectangle(int id, int x, int y, int w, int h, bool radial,
                               const std::vector<std::pair<int, uint32_t>>& stops)
{
    Bytes body;
    U16(body, id);
    Append(body, Rect(x, x + w, y, y + h));
    body.push_back(1);
    body.push_back(radial ? 0x12 : 0x10);
    // The gradient square (32768 twips) onto the rectangle.
    Append(body, Matrix(x + w / 2, y + h / 2, w * 2, h * 2));
    body.push_back(static_cast<uint8_t>(stops.size()));
    for (const auto& [ratio, argb] : stops)
        Append(body, {static_cast<uint8_t>(ratio), static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8),
                      static_cast<uint8_t>(argb), static_cast<uint8_t>(argb >> 24)});
    body.push_back(0);
    Append(body, RectangleRecords(x, y, w, h));
    return Tag(32, body);
}

// DefineSprite (39) of the tags, an End added.
inline Bytes Sprite(int id, const std::vector<Bytes>& tags)
{
    Bytes body;
    U16(body, id);
    int frames = 0;
    Bytes list;
    for (const Bytes& t : tags) {
        Append(list, t);
        frames += t.size() >= 2 && ((t[0] | t[1] << 8) >> 6) == 1;
    }
    U16(body, frames);
    Append(body, list);
    U16(body, 0);
    return Tag(39, body, true);
}

// RemoveObject (5): the character, with a depth the player does not use.
inline Bytes RemoveObject(int id, int depth)
{
    Bytes body;
    U16(body, id);
    U16(body, depth);
    return Tag(5, body);
}

// RemoveObject2 (28) at a depth.
inline Bytes RemoveObject2(int depth)
{
    Bytes body;
    U16(body, depth);
    return Tag(28, body);
}

// DoAction (12) of stop().
inline Bytes Stop() { return Tag(12, {0x07, 0x00}); }

inline Bytes PlaceObject2(int depth, int id, int tx, int ty, const std::string& name = {})
{
    Bytes body;
    body.push_back(static_cast<uint8_t>((id ? 0x02 : 0x01) | 0x04 | (name.empty() ? 0 : 0x20)));
    U16(body, depth);
    if (id)
        U16(body, id);
    Append(body, Matrix(tx, ty));
    if (!name.empty())
        Str(body, name);
    return Tag(26, body);
}

// The shape records of a glyph: one width x height rectangle (1024-unit
// square units) standing on the baseline.
inline Bytes RectangleGlyph(int width, int height)
{
    Bits b;
    b.Put(1, 4);
    b.Put(0, 4);
    b.Put(0, 1);
    b.Put(0x03, 5);  // move-to, fill 0
    b.Put(12, 5);
    b.PutSigned(0, 12);
    b.PutSigned(-height, 12);
    b.Put(1, 1);
    const int edges[4][2] = {{width, 0}, {0, height}, {-width, 0}, {0, -height}};
    for (const auto& e : edges) {
        b.Put(1, 1);
        b.Put(1, 1);
        b.Put(10, 4);  // 12 bits
        b.Put(1, 1);
        b.PutSigned(e[0], 12);
        b.PutSigned(e[1], 12);
    }
    b.Put(0, 1);
    b.Put(0, 5);
    return b.Bytes();
}

// DefineFont2 (48) with wide codes: one 600-unit wide rectangle glyph per
// (code, height) pair, so that each glyph draws unlike the others.
inline Bytes WideCodeFont(int id, const std::string& name, const std::vector<std::pair<int, int>>& glyphs)
{
    Bytes body;
    U16(body, id);
    body.push_back(0x04);  // wide codes
    body.push_back(0);
    body.push_back(static_cast<uint8_t>(name.size()));
    body.insert(body.end(), name.begin(), name.end());
    const int n = static_cast<int>(glyphs.size());
    U16(body, n);
    std::vector<Bytes> shapes;
    for (const auto& g : glyphs)
        shapes.push_back(RectangleGlyph(600, g.second));
    int offset = 2 * (n + 1);
    for (const Bytes& shape : shapes) {
        U16(body, offset);
        offset += static_cast<int>(shape.size());
    }
    U16(body, offset);
    for (const Bytes& shape : shapes)
        Append(body, shape);
    for (const auto& g : glyphs)
        U16(body, g.first);
    return Tag(48, body, true);
}

// The same font as DefineFont (10) and DefineFontInfo (13) with wide codes.
inline Bytes WideCodeFontInTwoTags(int id, const std::string& name, const std::vector<std::pair<int, int>>& glyphs)
{
    Bytes shapes, info;
    U16(shapes, id);
    int offset = 2 * static_cast<int>(glyphs.size());
    for (const auto& g : glyphs) {
        U16(shapes, offset);
        offset += static_cast<int>(RectangleGlyph(600, g.second).size());
    }
    for (const auto& g : glyphs)
        Append(shapes, RectangleGlyph(600, g.second));
    U16(info, id);
    info.push_back(static_cast<uint8_t>(name.size()));
    info.insert(info.end(), name.begin(), name.end());
    info.push_back(0x01);  // wide codes
    for (const auto& g : glyphs)
        U16(info, g.first);
    Bytes both = Tag(10, shapes, true);
    Append(both, Tag(13, info, true));
    return both;
}

// DefineFont2 (48) of square glyphs, one per code (narrow codes), each
// 600 x 800 units of the 1024-unit square above the baseline, with the
// given language code and the advance table (1000 units) when `layout`.
inline Bytes SquareFont(int id, const std::string& name, const std::string& codes, int language = 1,
                        bool bold = false, bool layout = false)
{
    Bytes body;
    U16(body, id);
    body.push_back(static_cast<uint8_t>((bold ? 0x01 : 0) | (layout ? 0x80 : 0)));
    body.push_back(static_cast<uint8_t>(language));
    body.push_back(static_cast<uint8_t>(name.size()));
    body.insert(body.end(), name.begin(), name.end());
    const int n = static_cast<int>(codes.size());
    U16(body, n);
    const Bytes glyph = RectangleGlyph(600, 800);
    const int table = 2 * (n + 1);
    for (int i = 0; i <= n; ++i)
        U16(body, table + i * static_cast<int>(glyph.size()));
    for (int i = 0; i < n; ++i)
        Append(body, glyph);
    for (char c : codes)
        body.push_back(static_cast<uint8_t>(c));
    if (layout) {
        U16(body, 900);
        U16(body, 200);
        U16(body, 0);
        for (int i = 0; i < n; ++i)
            U16(body, 1000);
        for (int i = 0; i < n; ++i)
            Append(body, Rect(0, 0, 0, 0, 1));
        U16(body, 0);
    }
    return Tag(48, body, true);
}

// DefineText2 (33) of lines of glyph indexes in one font: each line a
// style record (the first also gives the font, colour 0xRRGGBB and height,
// twips) at x 0 and y = line * 2 * height, then the glyphs, `advance`
// twips apart.
inline Bytes Text(int id, int fontId, int height, uint32_t rgb, const std::vector<std::vector<int>>& lines,
                  int advance)
{
    Bytes body;
    U16(body, id);
    Append(body, Rect(0, 4000, -2000, 4000));
    Append(body, Matrix(0, 0));
    body.push_back(8);   // glyph bits
    body.push_back(16);  // advance bits
    for (size_t n = 0; n < lines.size(); ++n) {
        if (n == 0) {
            body.push_back(0x8F);
            U16(body, fontId);
            body.push_back(static_cast<uint8_t>(rgb >> 16));
            body.push_back(static_cast<uint8_t>(rgb >> 8));
            body.push_back(static_cast<uint8_t>(rgb));
            body.push_back(255);
        } else {
            body.push_back(0x83);
        }
        U16(body, 0);
        U16(body, static_cast<int>(n) * 2 * height);
        if (n == 0)
            U16(body, height);
        body.push_back(static_cast<uint8_t>(lines[n].size()));
        Bits b;
        for (int index : lines[n]) {
            b.Put(static_cast<uint32_t>(index), 8);
            b.PutSigned(advance, 16);
        }
        Append(body, b.Bytes());
    }
    body.push_back(0);
    return Tag(33, body, true);
}

// DefineBitsLossless (20) of w x h pixels 0xRRGGBB, 32-bit format.
inline Bytes LosslessBitmap(int id, int w, int h, const std::vector<uint32_t>& rgb)
{
    Bytes body;
    U16(body, id);
    body.push_back(5);
    U16(body, w);
    U16(body, h);
    Bytes plane;
    for (uint32_t p : rgb)
        for (int shift : {24, 16, 8, 0})
            plane.push_back(shift == 24 ? 0xFF : static_cast<uint8_t>(p >> shift));
    uLongf size = compressBound(static_cast<uLong>(plane.size()));
    Bytes packed(size);
    compress(packed.data(), &size, plane.data(), static_cast<uLong>(plane.size()));
    packed.resize(size);
    Append(body, packed);
    return Tag(20, body, true);
}

inline Bytes Deflated(const Bytes& plain)
{
    uLongf size = compressBound(static_cast<uLong>(plain.size()));
    Bytes packed(size);
    compress(packed.data(), &size, plain.data(), static_cast<uLong>(plain.size()));
    packed.resize(size);
    return packed;
}

// DefineBitsJPEG3 (35): a JPEG file's bytes and one alpha byte a pixel.
inline Bytes Jpeg3Bitmap(int id, const Bytes& jpeg, const Bytes& alpha)
{
    Bytes body;
    U16(body, id);
    U32(body, static_cast<uint32_t>(jpeg.size()));
    Append(body, jpeg);
    Append(body, Deflated(alpha));
    return Tag(35, body, true);
}

// DefineBitsLossless2 (36) of w x h pixels 0xAARRGGBB, premultiplied as the
// tag stores them.
inline Bytes Lossless2Bitmap(int id, int w, int h, const std::vector<uint32_t>& argb)
{
    Bytes body;
    U16(body, id);
    body.push_back(5);
    U16(body, w);
    U16(body, h);
    Bytes plane;
    for (uint32_t p : argb) {
        const uint32_t a = p >> 24;
        plane.push_back(static_cast<uint8_t>(a));
        for (int shift : {16, 8, 0})
            plane.push_back(static_cast<uint8_t>(((p >> shift) & 0xFF) * a / 255));
    }
    Append(body, Deflated(plane));
    return Tag(36, body, true);
}

// DefineShape (1) of a rectangle (twips) filled with a bitmap drawn from
// the rectangle's corner, each bitmap pixel `scale` pixels wide.
inline Bytes BitmapRectangle(int id, int bitmapId, int x, int y, int w, int h, int scale)
{
    Bytes body;
    U16(body, id);
    Append(body, Rect(x, x + w, y, y + h));
    body.push_back(1);
    body.push_back(0x41);  // clipped bitmap fill
    U16(body, bitmapId);
    Append(body, Matrix(x, y, scale * 20 * 0x10000, scale * 20 * 0x10000));
    body.push_back(0);
    Append(body, RectangleRecords(x, y, w, h));
    return Tag(2, body);
}

// DefineMorphShape (46) of a filled rectangle (twips) that becomes another.
// `endRgb` and `line` (start and end width in twips, black to white) go
// from the start to the end with the ratio.
struct MorphLine {
    int from = 0, to = 0;
};
// Version 2 is DefineMorphShape2 (84): edge bounds, and the line's style
// of DefineShape4, its colours given as a morph fill when `lineFill`.
inline Bytes MorphRectangle(int id, const int from[4], const int to[4], uint32_t rgb, uint32_t endRgb = 0xFFFFFFFF,
                            MorphLine line = {}, int version = 1, bool lineFill = false)
{
    if (endRgb == 0xFFFFFFFF)
        endRgb = rgb;
    const bool lined = line.from || line.to;
    // The end edges carry no styles: only their move-to.
    auto edges = [lined](const int r[4], bool end) {
        Bits b;
        b.Put(end ? 0 : 1, 4);
        b.Put(end ? 0 : 1, 4);
        b.Put(0, 1);
        b.Put(end ? 0x01 : lined ? 0x0D : 0x05, 5);
        b.Put(16, 5);
        b.PutSigned(r[0], 16);
        b.PutSigned(r[1], 16);
        if (!end)
            b.Put(1, 1);
        if (!end && lined)
            b.Put(1, 1);
        const int e[4][2] = {{r[2], 0}, {0, r[3]}, {-r[2], 0}, {0, -r[3]}};
        for (const auto& d : e) {
            b.Put(1, 1);
            b.Put(1, 1);
            b.Put(14, 4);
            b.Put(1, 1);
            b.PutSigned(d[0], 16);
            b.PutSigned(d[1], 16);
        }
        b.Put(0, 1);
        b.Put(0, 5);
        return b.Bytes();
    };
    Bytes body;
    U16(body, id);
    Append(body, Rect(from[0], from[0] + from[2], from[1], from[1] + from[3]));
    Append(body, Rect(to[0], to[0] + to[2], to[1], to[1] + to[3]));
    if (version >= 2) {
        Append(body, Rect(from[0], from[0] + from[2], from[1], from[1] + from[3]));
        Append(body, Rect(to[0], to[0] + to[2], to[1], to[1] + to[3]));
        body.push_back(0x01);  // scaling strokes
    }
    Bytes styles = {1, 0x00};
    for (uint32_t color : {rgb, endRgb})
        for (int shift : {16, 8, 0, -1})
            styles.push_back(shift < 0 ? 0xFF : static_cast<uint8_t>(color >> shift));
    if (lined) {
        styles.push_back(1);
        U16(styles, line.from);
        U16(styles, line.to);
        if (version >= 2) {
            // Round caps and joins; the fill flag.
            Append(styles, {static_cast<uint8_t>(lineFill ? 0x08 : 0x00), 0x00});
            if (lineFill)
                Append(styles, {0x00, 0xC0, 0x30, 0x30, 0xFF, 0x30, 0x30, 0xC0, 0xFF});
            else
                Append(styles, {0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        } else {
            Append(styles, {0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF});
        }
    } else {
        styles.push_back(0);
    }
    const Bytes start = edges(from, false);
    U32(body, static_cast<uint32_t>(styles.size() + start.size()));
    Append(body, styles);
    Append(body, start);
    Append(body, edges(to, true));
    return Tag(version >= 2 ? 84 : 46, body, true);
}

// PlaceObject2 (26) of a morph at a ratio (0-65535), or moving it to one.
inline Bytes PlaceMorph(int depth, int id, int ratio)
{
    Bytes body;
    body.push_back(static_cast<uint8_t>((id ? 0x02 : 0x01) | 0x10));
    U16(body, depth);
    if (id)
        U16(body, id);
    U16(body, ratio);
    return Tag(26, body);
}

inline Bytes ShowFrame() { return Tag(1, {}); }
inline Bytes End() { return Tag(0, {}); }

// A whole movie: header of a w x h pixel stage at 12 fps, a white
// background, then the tags. Compressed with zlib when asked.
inline Bytes Movie(const std::vector<Bytes>& tags, int version = 6, int w = 200, int h = 100,
                   bool compressed = false)
{
    Bytes body;
    Append(body, Rect(0, w * 20, 0, h * 20));
    U16(body, 12 << 8);
    int frames = 0;
    Bytes list;
    Append(list, Tag(9, {0xFF, 0xFF, 0xFF}));
    for (const Bytes& t : tags) {
        Append(list, t);
        frames += t.size() >= 2 && ((t[0] | t[1] << 8) >> 6) == 1;
    }
    U16(body, frames);
    Append(body, list);
    Bytes out = {static_cast<uint8_t>(compressed ? 'C' : 'F'), 'W', 'S', static_cast<uint8_t>(version)};
    U32(out, static_cast<uint32_t>(8 + body.size()));
    if (!compressed) {
        Append(out, body);
        return out;
    }
    uLongf size = compressBound(static_cast<uLong>(body.size()));
    Bytes packed(size);
    compress(packed.data(), &size, body.data(), static_cast<uLong>(body.size()));
    packed.resize(size);
    Append(out, packed);
    return out;
}

}  // namespace swfbuild
