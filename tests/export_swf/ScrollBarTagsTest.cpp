// The scroll bar of a text field, read back from a movie file.
#include <gtest/gtest.h>

#include "../support/SwfTags.h"
#include "SwfTestSupport.h"

using namespace swf_test;
namespace fs = std::filesystem;

namespace {

constexpr int kDefineShape3 = 32, kDefineButton2 = 34, kDefineSprite = 39, kPlaceObject2 = 26, kDoAction = 12;

// Writes a movie holding just the scroll bar and reads it back. The callback sets barId and moves
// next on through the references, so both are valid once WriteMovie has returned. Compression is
// off, so version 6 is stored plainly.
swf_read::Movie WriteBar(const SwfScrollBarStyle& style, int height, int& next, int& barId)
{
    SimpleSwfDocument doc;
    doc.compress = false;
    CExportSwf0 writer;
    const fs::path path = OutputFile("out", "scrollbar.swf");
    EXPECT_EQ(WriteMovie(writer, doc, 6, path, [&](CExportSwf& w) {
                  barId = w.WriteTextScrollBar(next, style, height, "notes");
                  w.WriteShowFrame();
                  return 1;
              }),
              1);
    return swf_read::ReadMovie(path);
}

// The bounds of a DefineShape3 in twips: left, right, top, bottom.
std::vector<int> Bounds(const swf_read::Tag& shape)
{
    const std::vector<uint8_t>& b = shape.body;
    // The first two body bytes are the character id, so the rectangle starts at byte 2. Its top
    // five bits give the width of the four values, and reading goes on at bit 5.
    const int bits = b[2] >> 3;
    std::vector<int> out;
    size_t bit = 5;
    for (int i = 0; i < 4; ++i) {
        int v = 0;
        for (int k = 0; k < bits; ++k, ++bit)
            v = v << 1 | ((b[2 + bit / 8] >> (7 - bit % 8)) & 1);
        // Restores the sign: if the top bit of the field is set, 1 << bits is subtracted. With
        // four bits, 1110 reads as 14 and becomes 14 - 16 = -2.
        if (v & (1 << (bits - 1)))
            v -= 1 << bits;
        out.push_back(v);
    }
    return out;
}

}  // namespace

TEST(ScrollBar, SixCharactersAroundTheKnobsTravel)
{
    SwfScrollBarStyle style;
    style.knob.size = 16;
    style.knob.border = 1;
    style.track.size = 10;
    style.track.border = 1;
    // next holds the last id in use, so the six characters get 41 to 46 and next ends equal to the
    // id of the bar.
    int next = 40, barId = 0;
    swf_read::Movie movie = WriteBar(style, 200, next, barId);
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(next, 46);
    EXPECT_EQ(barId, 46);
    std::vector<std::pair<int, int>> defined;  // code, id
    for (const auto& t : movie.tags)
        if (t.code == kDefineShape3 || t.code == kDefineButton2 || t.code == kDefineSprite)
            defined.emplace_back(t.code, t.UI16(0));
    EXPECT_EQ(defined, (std::vector<std::pair<int, int>>{{kDefineShape3, 41}, {kDefineShape3, 42},
                                                         {kDefineButton2, 43}, {kDefineSprite, 44},
                                                         {kDefineShape3, 45}, {kDefineSprite, 46}}));
    // The knob runs from (-8, -8) to (7, 7), the track from (-5, -99) to
    // (4, 98); half the outline lies outside.
    std::vector<const swf_read::Tag*> shapes;
    for (const auto& t : movie.tags)
        if (t.code == kDefineShape3)
            shapes.push_back(&t);
    // In twips the left edge is -8 * 20 - 10 = -170 and the right edge 7 * 20 + 10 = 150, where 10
    // is half of the one-pixel outline.
    EXPECT_EQ(Bounds(*shapes[0]), (std::vector<int>{-170, 150, -170, 150}));
    EXPECT_EQ(Bounds(*shapes[2]), (std::vector<int>{-110, 90, -1990, 1970}));

    // The knob drags between -90 and 90 pixels.
    const swf_read::Tag& button = *std::find_if(movie.tags.begin(), movie.tags.end(),
                                                [](const auto& t) { return t.code == kDefineButton2; });
    std::string strings;
    // Looks for 96, skips the two length bytes and takes the text if the type byte is 0, a string.
    // The bound i + 3 keeps the type byte inside the body.
    for (size_t i = 0; i + 3 < button.body.size(); ++i)
        if (button.body[i] == 0x96 && button.body[i + 3] == 0) {
            const char* text = reinterpret_cast<const char*>(&button.body[i + 4]);
            strings += std::string(text) + "|";
        }
    // In order: left, top, right and bottom limit, 1 for a limited drag, 0 for no centring on the
    // mouse, and an empty target, which leaves the last bar on its own. Equal left and right
    // limits keep the knob from moving sideways.
    EXPECT_EQ(strings, "0|-90|0|90|1|0||");

    // The bar: its script, the track, the knob clip as "slider" at -90 px,
    // then a frame that goes back to the first.
    const swf_read::Tag& bar = movie.tags[static_cast<size_t>(
        std::find_if(movie.tags.begin(), movie.tags.end(), [](const auto& t) { return t.code == kDefineSprite && t.UI16(0) == 46; }) -
        movie.tags.begin())];
    // A sprite body starts with its id, then its frame count. The two matches the two tags of code
    // 1 inside it.
    EXPECT_EQ(bar.UI16(2), 2);
    const std::vector<swf_read::Tag> inside = swf_read::SpriteTags(bar);
    std::vector<int> codes;
    for (const auto& t : inside)
        codes.push_back(t.code);
    EXPECT_EQ(codes, (std::vector<int>{kDoAction, kPlaceObject2, kPlaceObject2, 1, kDoAction, 1, 0}));
    // Strings stand unencoded in the action bytes, so a plain text search finds them. 180 is the
    // full travel from -90 to 90.
    const std::string script(inside[0].body.begin(), inside[0].body.end());
    for (const char* word : {"_parent", "notes", "scroll", "maxscroll", "slider", "180"})
        EXPECT_NE(script.find(word), std::string::npos) << word;
    // Entry 2 is the second placement, the knob; the track is placed before it.
    const std::string named(inside[2].body.begin(), inside[2].body.end());
    EXPECT_NE(named.find("slider"), std::string::npos);
}

TEST(ScrollBar, WithoutBordersTheShapesKeepTheirSize)
{
    SwfScrollBarStyle style;
    style.knob.size = 16;
    style.track.size = 10;
    int next = 0, barId = 0;
    swf_read::Movie movie = WriteBar(style, 200, next, barId);
    std::vector<const swf_read::Tag*> shapes;
    for (const auto& t : movie.tags)
        if (t.code == kDefineShape3)
            shapes.push_back(&t);
    // Stops the test here if a shape is missing, as the next lines read entries 0 and 2.
    ASSERT_EQ(shapes.size(), 3u);
    // With no border the shapes are symmetric: 8 * 20 = 160 on each side of the knob, and 5 * 20 =
    // 100 and 99 * 20 = 1980 for the track. The right and bottom edges are a full pixel further
    // out than with the one-pixel border, before its outline is added.
    EXPECT_EQ(Bounds(*shapes[0]), (std::vector<int>{-160, 160, -160, 160}));
    EXPECT_EQ(Bounds(*shapes[2]), (std::vector<int>{-100, 100, -1980, 1980}));
}
