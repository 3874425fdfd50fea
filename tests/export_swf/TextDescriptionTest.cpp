// Tag 42: a text's bounds, attribute records and character runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SwfBitReader.h"
#include "SwfTestSupport.h"
#include "TextScene.h"
#include "export/swf/TextDescription.h"
#include "model/shape/text/TextByFrame.h"

using namespace swf_test;

namespace {

struct Decoded {
    int code = 0;
    int xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    int fontId = 0, style = 0, height = 0, alignment = 0;
    int r = 0, g = 0, b = 0, a = 0;
    // Run headers and codes in order; headers as negative numbers.
    std::vector<int> list;
    bool endByte = false, consumed = false;
};

Decoded Decode(const Bytes& bytes)
{
    Decoded d;
    const int header = bytes[0] | (bytes[1] << 8);
    d.code = header >> 6;
    const bool longHeader = (header & 0x3F) == 0x3F;
    const size_t length = longHeader ? bytes[2] | (bytes[3] << 8) : header & 0x3F;
    const size_t start = longHeader ? 6 : 2;
    BitReader r(bytes, start);
    const int n = static_cast<int>(r.U(5));
    d.xmin = r.S(n), d.xmax = r.S(n), d.ymin = r.S(n), d.ymax = r.S(n);
    EXPECT_EQ(r.UI8(), 0x81);
    d.fontId = r.UI16();
    EXPECT_EQ(r.UI8(), 0x80);
    d.style = r.UI8();
    EXPECT_EQ(r.UI8(), 0x82);
    d.height = r.UI16();
    EXPECT_EQ(r.UI8(), 0x83);
    d.r = r.UI8(), d.g = r.UI8(), d.b = r.UI8(), d.a = r.UI8();
    EXPECT_EQ(r.UI8(), 0x84);
    EXPECT_EQ(r.UI8(), 0);
    EXPECT_EQ(r.UI8(), 0x85);
    EXPECT_EQ(r.UI16(), 0);
    EXPECT_EQ(r.UI8(), 0x88);
    d.alignment = r.UI8();
    for (int record : {0x89, 0x8A, 0x8B, 0x8C}) {
        EXPECT_EQ(r.UI8(), record);
        EXPECT_EQ(r.UI16(), 0);
    }
    // Each header counts the codes of its run; the list ends with the 13
    // after the last line, then the end byte.
    int left = 0;
    while (r.BytePosition() < start + length) {
        if (left == 0) {
            const int h = r.UI8();
            if (h == 0) {
                d.endByte = true;
                break;
            }
            d.list.push_back(-h);
            left = h;
        }
        const int c = r.UI16();
        d.list.push_back(c);
        --left;
        if (c == 13 && r.BytePosition() < start + length && bytes[r.BytePosition()] == 0) {
            d.endByte = r.UI8() == 0;
            break;
        }
    }
    d.consumed = r.BytePosition() == start + length && start + length == bytes.size();
    return d;
}

Bytes Describe(TextScene& scene, int fontId = 5, unsigned colour = 0x00332211, int transparency = 0)
{
    BufferWriter w;
    WriteTextDescription(*w, *scene.text, fontId, colour, transparency);
    return w.Written();
}

std::vector<int> Codes(std::initializer_list<int> codes) { return codes; }

TEST(TextDescription, RecordsOfARegularText)
{
    TextScene scene("ab", 0, 51);
    const Decoded d = Decode(Describe(scene, 7));
    EXPECT_EQ(d.code, kTagTextDescription);
    // Glyph scale 20: two advances of 30, glyphs 40 up and 10 down; the
    // bottom truncates -199.5 toward zero.
    EXPECT_EQ(d.xmin, 0);
    EXPECT_EQ(d.xmax, 1200);
    EXPECT_EQ(d.ymin, -800);
    EXPECT_EQ(d.ymax, 199);
    EXPECT_EQ(d.fontId, 7);
    EXPECT_EQ(d.style, 0);
    EXPECT_EQ(d.height, 51 * 20);
    EXPECT_EQ((std::vector<int>{d.r, d.g, d.b, d.a}), (std::vector<int>{0x11, 0x22, 0x33, 255}));
    EXPECT_EQ(d.alignment, 0);
    EXPECT_EQ(d.list, Codes({-3, 'a', 'b', 13}));
    EXPECT_TRUE(d.endByte);
    EXPECT_TRUE(d.consumed);
}

TEST(TextDescription, CharacterRunsAndLineBreaks)
{
    struct Case {
        std::string text;
        std::vector<int> list;
    };
    std::vector<int> long200{-127};
    for (int i = 0; i < 127; ++i)
        long200.push_back('a');
    long200.push_back(-74);
    for (int i = 0; i < 73; ++i)
        long200.push_back('a');
    long200.push_back(13);
    const Case cases[] = {
        {"a\r\nb", Codes({-4, 'a', 13, 'b', 13})},
        {"ab\r\n\r\nba", Codes({-7, 'a', 'b', 13, 'b', 'a', 13})},
        // The text is taken without its white space at the end: a closing
        // line break leaves no empty last line to count.
        {"ab\r\n", Codes({-3, 'a', 'b', 13})},
        {std::string(200, 'a'), long200},
    };
    for (const Case& c : cases) {
        TextScene scene(c.text);
        // The text as the shape keeps it, trailing blanks and all.
        scene.text->SetText(c.text);
        const Decoded d = Decode(Describe(scene));
        EXPECT_EQ(d.list, c.list) << c.text.substr(0, 12);
        EXPECT_TRUE(d.endByte) << c.text.substr(0, 12);
        EXPECT_TRUE(d.consumed) << c.text.substr(0, 12);
    }
}

TEST(TextDescription, StyleColourAlignmentAndLinkedFont)
{
    TextScene scene("ab");
    scene.font->SetWeight(700);
    scene.font->SetItalic(1);
    // Transparency above the range gives alpha 0.
    Decoded d = Decode(Describe(scene, 5, 0x00665544, 300));
    EXPECT_EQ(d.style, 3);
    EXPECT_EQ((std::vector<int>{d.r, d.g, d.b, d.a}), (std::vector<int>{0x44, 0x55, 0x66, 0}));
    // Stored alignment 0 left, 1 centre, 2 right, 3 justified; the tag
    // counts 0 left, 1 right, 2 centre, 3 justified.
    for (auto [stored, written] : {std::pair{1, 2}, {2, 1}, {3, 3}, {0, 0}}) {
        scene.text->m_TextAlignment = stored;
        EXPECT_EQ(Decode(Describe(scene)).alignment, written) << stored;
    }
    CShapeFont linked("Linked", 400, 0, 0, 0);
    linked.m_SwfId = 77;
    scene.font->m_MergedInto = &linked;
    EXPECT_EQ(Decode(Describe(scene, 5)).fontId, 77);
    scene.font->m_MergedInto = nullptr;
}

TEST(TextDescription, ControlCharactersAddNoWidthAndLineFeedsMoveDown)
{
    TextScene tab("a\tb");
    tab.text->SetText("a\tb");
    EXPECT_EQ(Decode(Describe(tab)).xmax, 1200);
    // Line height 60 at spacing 100: the second line sits 1200 twips lower.
    TextScene lines("ab\r\na");
    lines.text->SetText("ab\r\na");
    const Decoded d = Decode(Describe(lines));
    EXPECT_EQ(d.xmax, 1200);
    EXPECT_EQ(d.ymin, -800);
    EXPECT_EQ(d.ymax, 1200 + 199);
}

TEST(TextDescription, FrameRecordAndCentreOffset)
{
    TextScene scene("ab");
    CTextByFrame record;
    record.SetShape(scene.text);
    record.SetBodyColor(0x000000FF);
    record.SetBodyTransparency(55);
    BufferWriter w;
    WriteFrameTextDescription(*w, record, 9);
    const Decoded d = Decode(w.Written());
    EXPECT_EQ(d.fontId, 9);
    EXPECT_EQ((std::vector<int>{d.r, d.g, d.b, d.a}), (std::vector<int>{0xFF, 0, 0, 200}));
    // a = -199 (bottom), b = 800 + a: minus half of 601.
    EXPECT_EQ(GetTextCentreOffset(record), -300);
}

}  // namespace
