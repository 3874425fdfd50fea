/*
 * Checks the tags for fonts, effect shapes, bitmaps and binary data, and the merging of component
 * movies. The font tests build a small SwfFont with Glyph and Font, write one tag, and use Body to
 * drop the header so that fields can be found at fixed offsets. Bitmap data is unpacked with zlib
 * and compared by value, because the packed bytes themselves are not fixed. The component tests
 * read movies from the source tree, and one of them damages copies in a temporary folder to see
 * them refused.
 */
#include <gtest/gtest.h>

#include <functional>

#include <zlib.h>

#include "SwfBitReader.h"
#include "SwfTestSupport.h"
#include "platform/Messages.h"

using namespace swf_test;

namespace {

// Sizes are in pixels and the outline in twentieths of a pixel, so a width of 10 matches the
// outline's 200. Upward is negative in the outline, while Upper is positive.
SwfGlyph Glyph(int character, bool outline = true)
{
    SwfGlyph g;
    g.Character = character;
    g.Code = character;
    g.Width = 10;
    g.Lower = -2;
    g.Upper = 12;
    if (outline)
        g.Outline.Vertices = {{0, 0}, {200, 0}, {200, -240}};
    return g;
}

SwfFont Font(const std::string& name, int charSet, int weight = 400)
{
    SwfFont f;
    f.Name = name;
    f.CharSet = charSet;
    f.Weight = weight;
    // The order is deliberate for the tests: codes unsorted, one letter twice, and a space without
    // an outline.
    f.Glyphs = {Glyph('b'), Glyph('a'), Glyph(' ', false), Glyph('a')};
    return f;
}

// Bytes of the body of the first tag written.
Bytes Body(const Bytes& b)
{
    const int header = b[0] | (b[1] << 8);
    // With a long header the body is taken to run to the end of the buffer, so this form suits a
    // buffer holding a single tag.
    if ((header & 0x3F) == 0x3F)
        return Bytes(b.begin() + 6, b.end());
    return Bytes(b.begin() + 2, b.begin() + 2 + (header & 0x3F));
}

// The suffix depends on both the name and the character set: Arial takes CYR for 204 while Verdana
// stays as it is. The name is matched without regard to case and keeps its own spelling.
TEST(Fonts, NamesTakeTheSuffixOfTheirCharacterSet)
{
    BufferWriter w;
    EXPECT_EQ(w->FontTagName("Times New Roman", 238), "Times New Roman CE");
    EXPECT_EQ(w->FontTagName("Verdana", 204), "Verdana");
    EXPECT_EQ(w->FontTagName("ARIAL", 186), "ARIAL Baltic");
    EXPECT_EQ(w->FontTagName("Arial", 204), "Arial CYR");
    // Cut to 255 bytes on a character: a two-byte character is not split.
    std::string cut = w->FontTagName(std::string(300, 'y'), 0);
    EXPECT_EQ(cut.size(), 255u);
}

// Below version 6 a Japanese font is marked by the ShiftJIS flag and language 0; from 6 on the
// flag is clear and the language is 2. The info tag changes with it, from code 13 to 62.
TEST(Fonts, ShiftJisBelowSixAndLanguageFromSix)
{
    for (int version : {5, 7}) {
        BufferWriter w(version);
        SwfFont f = Font("Gothic", 128);
        w->WriteDefineFont2(f, 1);
        Bytes font2 = Body(w.Written());
        EXPECT_EQ(font2[2] & 0xF0, version < 6 ? 0xC0 : 0x80) << version;  // layout + ShiftJIS
        EXPECT_EQ(font2[3], version < 6 ? 0 : 2);
        BufferWriter info(version);
        info->WriteDefineFontInfo(f, 1);
        Bytes b = info.Written();
        EXPECT_EQ((b[0] | (b[1] << 8)) >> 6, version < 6 ? 13 : 62);
        if (version < 6) {
            // The flags follow the id (2), the name length (1) and the 6 letters of Gothic.
            EXPECT_EQ(Body(b)[2 + 1 + 6] & 0x10, 0x10);
        }
    }
}

// A weight of 500 lies between the two rules: DefineFont2 does not call it bold, the info tag
// does.
TEST(Fonts, BoldRulesDifferBetweenFont2AndInfo)
{
    BufferWriter w(5);
    SwfFont f = Font("Tahoma", 0, 500);
    w->WriteDefineFont2(f, 1);
    EXPECT_EQ(Body(w.Written())[2] & 0x01, 0);
    BufferWriter info(5);
    info->WriteDefineFontInfo(f, 1);
    EXPECT_EQ(Body(info.Written())[2 + 1 + 6] & 0x02, 0x02);
}

TEST(Fonts, DistinctCodesAscendingInFont2AndEveryGlyphInDefineFont)
{
    SwfFont f = Font("Tahoma", 0);
    // The values are glyph indices, not codes: the space is 2, the letter a is 1 and 3, b is 0.
    // The distinct list keeps the first a; the full order keeps both, in their original sequence.
    EXPECT_EQ(CExportSwf::FontDistinctGlyphs(f), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(CExportSwf::FontCodeOrder(f), (std::vector<int>{2, 1, 3, 0}));
    BufferWriter w(6);
    w->WriteDefineFontInfo2(f, 1);
    Bytes b = Body(w.Written());
    // id, name length 6 "Tahoma", flags, language, then codes 32, 97, 98.
    EXPECT_EQ(Hex(Bytes(b.end() - 6, b.end())), "20 00 61 00 62 00");
    EXPECT_EQ(b[2 + 1 + 6], 0x01);
    EXPECT_EQ(b[2 + 1 + 6 + 1], 1);
}

TEST(Fonts, WideCodesFromACharacterAbove255)
{
    SwfFont f = Font("Tahoma", 0);
    f.Glyphs.push_back(Glyph(300));
    BufferWriter w(5);
    w->WriteDefineFontInfo(f, 1);
    Bytes b = Body(w.Written());
    EXPECT_EQ(b[2 + 1 + 6] & 0x01, 0x01);
    // Five codes are counted, so the second a is included here, unlike in the version 6 info tag
    // above. One code above 255 makes them all two bytes wide: 2 + 1 + 6 + 1 + 10 = 20.
    EXPECT_EQ(b.size(), 2u + 1 + 6 + 1 + 5 * 2);
}

TEST(Fonts, DefineFont2LayoutAndOffsets)
{
    BufferWriter w(8);
    SwfFont f = Font("Tahoma", 0);
    w->WriteDefineFont2(f, 9);
    Bytes b = Body(w.Written());
    BitReader r(b);
    EXPECT_EQ(r.UI16(), 9);
    EXPECT_EQ(r.UI8(), 0x84);  // layout, wide codes
    EXPECT_EQ(r.UI8(), 1);
    const int nameLength = r.UI8();
    for (int i = 0; i < nameLength; ++i)
        r.UI8();
    EXPECT_EQ(r.UI16(), 3);
    const size_t tableAt = r.BytePosition();
    // A braced list is evaluated from left to right, so the three reads fill the offsets in file
    // order.
    std::vector<int> offsets{r.UI16(), r.UI16(), r.UI16()};
    const int codeTable = r.UI16();
    // Offsets count from the start of the table: three glyph offsets and the code table offset, 2
    // bytes each, put the first shape at 8.
    EXPECT_EQ(offsets[0], 8);
    // The space has a shape of its two widths and the end record only.
    EXPECT_EQ(offsets[1] - offsets[0], 2);
    // Glyphs are sorted by code, so the last shape is b, which is the first glyph of the font.
    EXPECT_EQ(codeTable - offsets[2], CExportSwf::GlyphShapeSize(f.Glyphs[0].Outline));
    BitReader codes(b, tableAt + codeTable);
    EXPECT_EQ(codes.UI16(), 32);
    EXPECT_EQ(codes.UI16(), 97);
    EXPECT_EQ(codes.UI16(), 98);
    EXPECT_EQ(codes.UI16(), 240);  // ascent: upper 12 px
    EXPECT_EQ(codes.UI16(), 39);   // descent: -2 px, truncated toward zero
    EXPECT_EQ(codes.UI16(), 0);
    EXPECT_EQ(codes.UI16(), 200);  // advances
}

TEST(Fonts, GlyphsPastSixteenBitOffsetsGoWide)
{
    SwfFont f;
    f.Name = "Big";
    SwfGlyph g = Glyph('a');
    g.Outline.Vertices.clear();
    // 40 glyphs with 3,000 points each give about 120,000 edges. At more than a byte per edge they
    // pass the 65,535 that a 16-bit offset can reach.
    for (int i = 0; i < 3000; ++i)
        g.Outline.Vertices.push_back({i * 40 % 60000, (i * 7919) % 50000});
    for (int c = 0; c < 40; ++c) {
        g.Character = g.Code = 'A' + c;
        f.Glyphs.push_back(g);
    }
    BufferWriter w(8);
    // The plain DefineFont cannot hold these glyphs: the call returns 0 and the tag written is
    // code 48, DefineFont2, with its wide offset flag 0x08.
    EXPECT_EQ(w->WriteDefineFont(f, 1), 0);
    Bytes b = w.Written();
    EXPECT_EQ((b[0] | (b[1] << 8)) >> 6, 48);
    EXPECT_EQ(Body(b)[2] & 0x08, 0x08);
}

// Flags 0x83 are layout, italic and bold. The name has its CYR suffix, the glyph count is 0, and
// the code table offset is 2, just the size of that offset field.
TEST(Fonts, DeviceFontHasNoGlyphs)
{
    BufferWriter w(8);
    w->WriteDeviceFont("Arial", true, 700, 204, 4);
    EXPECT_EQ(Hex(w.Written()),
              Hex(FromHex("1A 0C 04 00 83 00 09 41 72 69 61 6C 20 43 59 52 00 00 02 00 00 00 00 00 00 00 00 00")));
}

// The bounds start inside out, with the minimum above the maximum, so that the first point
// replaces both. With no points they are written as they stand.
TEST(EffectShapes, FacelessShapeKeepsItsStartBounds)
{
    BufferWriter w;
    w->BeginEffectShape(3);
    w->EndEffectShape();
    BitReader r(w.Written(), 4);
    EXPECT_EQ(r.U(5), 24u);
    EXPECT_EQ(r.S(24), 99950);
    EXPECT_EQ(r.S(24), -99950);
    EXPECT_EQ(r.S(24), 99950);
    EXPECT_EQ(r.S(24), -99950);
}

TEST(EffectShapes, LineUpOnePixelIsMinus19In6Bits)
{
    BufferWriter w;
    int px = 0, py = 0;
    w->LineToEffectPoint(0, -1, 0, 0, px, py);
    BitReader r(w.Written());
    ShapeRecord rec = ReadShapeRecord(r, 0, 0);
    EXPECT_EQ(rec.kind, ShapeRecord::Straight);
    // The record stores the width less two, so 4 stands for 6 bits, which hold -32 to 31 and
    // therefore -19.
    EXPECT_EQ(rec.numBits, 4);
    EXPECT_EQ(rec.y, -19);
    EXPECT_EQ(rec.x, 0);
}

TEST(EffectShapes, FaceEdgesAndPatchedBoundsBehindALongHeader)
{
    BufferWriter w;
    w->BeginEffectShape(3);
    int px = 0, py = 0;
    w->BeginEffectFace(0xFF0000, 0, 0, 0, 0, 0, 0, 0, 0, px, py);
    w->LineToEffectPoint(0, -1, 0, 0, px, py);
    EXPECT_EQ(py, -19);
    // Forty more edges push the body past the short header's limit. The bounds must then be filled
    // in at their new place, 4 bytes further on.
    for (int i = 0; i < 40; ++i)
        w->LineToEffectPoint(static_cast<float>(i), 10, 0, 0, px, py);
    w->EndEffectShape();
    Bytes b = w.Written();
    EXPECT_EQ(b[0] & 0x3F, 0x3F);
    BitReader r(b, 6 + 2);
    EXPECT_EQ(r.U(5), 24u);
    // The points span x from 0 to 780 and y from -19 to 200, and a margin of 50 is added on each
    // side. The fixed 24-bit width lets the values be overwritten without moving anything.
    EXPECT_EQ(r.S(24), -50);
    EXPECT_EQ(r.S(24), 39 * 20 + 50);
    EXPECT_EQ(r.S(24), -19 - 50);
    EXPECT_EQ(r.S(24), 200 + 50);
}

// The pixel holds red in its low byte: 0x40 red, 0x80 green, 0xFF blue. With alpha 128 of 255 they
// become 0x20, 0x40 and 0x80, and the alpha byte is stored first.
TEST(Bitmaps, PremultipliedPixelAndLongHeader)
{
    BufferWriter w;
    SwfBitmapData bitmap;
    bitmap.Width = bitmap.Height = 1;
    bitmap.Pixels = {0xFF8040};
    bitmap.Alpha = {128};
    w->WriteDefineBitsLossless2(5, bitmap);
    Bytes b = w.Written();
    ASSERT_GT(b.size(), 13u);
    EXPECT_EQ(b[0] & 0x3F, 0x3F);
    EXPECT_EQ((b[0] | (b[1] << 8)) >> 6, 36);
    EXPECT_EQ(b[8], 5);
    // The packed data starts after the long header (6), id (2), format (1), width (2) and height
    // (2).
    Bytes packed(b.begin() + 13, b.end());
    uLongf size = 4;
    uint8_t pixel[4] = {};
    ASSERT_EQ(uncompress(pixel, &size, packed.data(), static_cast<uLong>(packed.size())), Z_OK);
    EXPECT_EQ(Hex(Bytes(pixel, pixel + 4)), "80 20 40 80");
    EXPECT_EQ(w->m_BitmapBytes, static_cast<int>(b.size()) - 4);
}

TEST(Bitmaps, ColourMappedTagFollowsTransparency)
{
    for (bool alpha : {false, true}) {
        BufferWriter w;
        SwfBitmapData bitmap;
        bitmap.Width = bitmap.Height = 1;
        bitmap.HasAlpha = alpha;
        bitmap.ColorCount = 2;
        bitmap.ColorMapped = {0, 0, 0, 255, 255, 255, 1, 0, 0, 0};
        w->WriteDefineBitsLossless(5, bitmap);
        Bytes b = w.Written();
        EXPECT_EQ((b[0] | (b[1] << 8)) >> 6, alpha ? 36 : 20);
        EXPECT_EQ(b[8], 3);
        // The colour table size is stored less one, so two colours give 1.
        EXPECT_EQ(b[13], 1);
    }
}

TEST(Bitmaps, JpegThreeAlphaOffsetIsTheJpegLength)
{
    BufferWriter w;
    std::vector<uint32_t> pixels(4 * 4, 0x204080);
    w->WriteDefineBitsJPEG3(6, 4, 4, pixels, 80, std::vector<uint8_t>(16, 200));
    Bytes b = w.Written();
    const size_t body = (b[0] & 0x3F) == 0x3F ? 6 : 2;
    // The offset counts from the end of its own field, so adding it to the start of the JPEG data
    // gives the start of the packed alpha.
    const uint32_t offset = b[body + 2] | (b[body + 3] << 8) | (b[body + 4] << 16) | (b[body + 5] << 24);
    const size_t jpeg = body + 6;
    // Two streams: a tables-only one (SOI ... EOI), then the image.
    EXPECT_EQ(Hex(Bytes(b.begin() + jpeg, b.begin() + jpeg + 2)), "FF D8");
    EXPECT_EQ(Hex(Bytes(b.begin() + jpeg + offset - 2, b.begin() + jpeg + offset)), "FF D9");
    Bytes rest(b.begin() + jpeg + offset, b.end());
    uLongf size = 16;
    uint8_t alpha[16] = {};
    ASSERT_EQ(uncompress(alpha, &size, rest.data(), static_cast<uLong>(rest.size())), Z_OK);
    EXPECT_EQ(alpha[5], 200);
}

// The file is tried before a tag is begun, so a failure leaves no empty tag in the output.
TEST(BinaryData, UnreadableFileWritesNoTag)
{
    platform::ScopedMessageRecorder messages;
    BufferWriter w;
    EXPECT_EQ(w->WriteDefineBinaryData(4, "/nonexistent/data.bin"), 0);
    EXPECT_TRUE(w.Written().empty());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.LastText().find("Could not open the file"), std::string::npos);
}

}  // namespace

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

fs::path ProgramBin() { return fs::path(PELLWICK_SOURCE_DIR) / "resources" / "Bin"; }

TEST(ComponentMovies, VersionSixTakesItsOwnMovieAndOthersTheSeven)
{
    for (int version : {5, 6, 7, 8}) {
        BufferWriter w(version);
        EXPECT_EQ(std::string(w->ComponentMovieName()), version == 6 ? "vcomponents6.swf" : "vcomponents7.swf");
        ASSERT_EQ(w->MergeComponentMovies(ProgramBin().string()), 1) << version;
        Bytes b = w.Written();
        // The one DoAction's records: a push of "_global" first, no end action.
        ASSERT_GT(b.size(), 3u);
        EXPECT_EQ(b[0], 0x96);
        // The closing end action is left out, so further actions can follow the merged ones in the
        // same tag.
        EXPECT_NE(b.back(), 0x00);
    }
}

TEST(ComponentMovies, AMovieThatIsNotLaidOutSoAddsNothing)
{
    platform::ScopedMessageRecorder messages;
    const fs::path folder = fs::temp_directory_path() / "pellwick-components";
    fs::create_directories(folder);
    Bytes movie = ReadFile(ProgramBin() / "vcomponents7.swf");
    struct Case {
        const char* name;
        std::function<void(Bytes&)> spoil;
    };
    for (const Case& c : {Case{"signature", [](Bytes& m) { m[0] = 'X'; }},
                          Case{"length beyond the file", [](Bytes& m) { m[5] = 0x7F; }},
                          Case{"no end action", [](Bytes& m) { m[m.size() - 5] = 0x07; }},
                          Case{"record running past", [](Bytes& m) { m[33] = 0x40; }}}) {
        // A fresh copy per round keeps the damage to one place, so a refusal can be put down to
        // the case named.
        Bytes spoilt = movie;
        c.spoil(spoilt);
        // The stream is a temporary and closes at the end of this statement, so the whole movie is
        // on disk before the merge reads it.
        std::ofstream(folder / "vcomponents7.swf", std::ios::binary)
            .write(reinterpret_cast<const char*>(spoilt.data()), static_cast<std::streamsize>(spoilt.size()));
        // Version 7 asks for vcomponents7.swf, the only name present in this folder.
        BufferWriter w(7);
        EXPECT_EQ(w->MergeComponentMovies(folder.string()), 0) << c.name;
        EXPECT_TRUE(w.Written().empty()) << c.name;
    }
    EXPECT_EQ(messages.shown.size(), 4u);
    fs::remove_all(folder);
}

}  // namespace
