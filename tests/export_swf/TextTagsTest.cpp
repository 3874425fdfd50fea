#include <gtest/gtest.h>

#include <memory>

#include "SwfBitReader.h"
#include "SwfTestSupport.h"
#include "TextScene.h"
#include "export/swf/FontTags.h"
#include "export/swf/TextFieldTags.h"
#include "export/swf/TextTags.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/tween/TweenShape.h"
#include "model/vertex/VertexByFrame.h"

using namespace swf_test;

namespace {

TEST(EditText, FlagsOfTheFieldOptions)
{
    CTextField field("f");
    field.m_WordWrap = 0, field.m_MultiLine = 0, field.m_Border = 0;
    EXPECT_EQ(EditTextFlags(field, false), 0x0720);
    field.m_Selectable = 0, field.m_Border = 1, field.m_WordWrap = 1, field.m_Html = 1;
    EXPECT_EQ(EditTextFlags(field, false), 0x473A);
    field.m_EmbedFlags = 4;
    EXPECT_EQ(EditTextFlags(field, true), 0xC73B);
}

TEST(EditText, InitialTextDropsBlanksBeforeLineEndsAndLineFeeds)
{
    CTextField field("f");
    field.SetText("a\r\nb");
    EXPECT_EQ(EditTextInitialText(field), "a\rb");
    field.SetText("a   \r\nb \r\nc");
    EXPECT_EQ(EditTextInitialText(field), "a\rb\rc");
}

// The fields of a text field's tag from the field and the document: the
// wide right margin only when the scroll bar fits the field's height, the
// tag's own alignment numbers, and which name the variable gets.
TEST(EditText, MarginAlignmentAndVariableNameFollowTheFieldAndTheDocument)
{
    struct Case {
        int height, alignment, version;
        bool as3, nameIsVariable;
        int rightMargin, align;
        const char* variable;
    };
    const Case cases[] = {
        {100, 0, 8, false, false, 260, 0, "score"},
        {20, 1, 8, false, false, 16, 2, "score"},
        {24, 2, 8, false, false, 16, 1, "score"},  // not more than twice the slider
        {25, 3, 8, false, true, 260, 3, "total"},
        {100, 7, 5, false, false, 260, 0, "total"},
        {100, 0, 9, true, false, 260, 0, ""},
    };
    CScopedDocumentHost host;
    for (const Case& c : cases) {
        TextScene scene("");
        auto* field = new CTextField("total");
        scene.movie.AddShapeParent(field);
        field->m_ScrollBar = 1;
        field->m_ScrollSpecs.sliderSize = 12;
        field->m_ScrollSpecs.trackWidth = 12;
        field->m_VariableName = "score";
        field->m_TextAlignment = c.alignment;
        auto record = std::make_unique<CTextFieldByFrame>();
        record->SetShape(field);
        record->m_Width = 80;
        record->m_Height = static_cast<float>(c.height);
        std::unique_ptr<CTweenShape> tween(field->CreateTween(&host, 1, 0xFFFFFF, record.get(), 0, record.get(), 0));
        ASSERT_NE(tween, nullptr);
        SwfEditText out;
        ASSERT_TRUE(MakeEditTextFields(*tween, 3, c.version, c.as3, c.nameIsVariable, out));
        EXPECT_EQ(out.Height, c.height);
        EXPECT_EQ(out.RightMargin, c.rightMargin) << c.height;
        EXPECT_EQ(out.Align, c.align) << c.alignment;
        EXPECT_EQ(out.VariableName, c.variable) << c.version << c.as3 << c.nameIsVariable;
        tween.reset();
    }
}

TEST(EditText, TagFieldsInOrder)
{
    BufferWriter w;
    SwfEditText f;
    f.Width = 2, f.Height = 1;
    f.Flags = 0x0720;
    f.FontId = 3;
    f.FontHeight = 240;
    f.Align = 2;
    f.RightMargin = 260;
    f.Leading = 40;
    f.VariableName = "v";
    w->WriteEditTextTag(9, f);
    // Bounds 0..40 x 0..20 (Nbits 7), flags high byte first, font, height,
    // black opaque, no max length, align, margins, indent, leading, "v".
    EXPECT_EQ(Hex(w.Written()), Hex(FromHex("5E 09 09 00 38 05 00 0A 00 07 20 03 00 F0 00 00 00 00 FF 00 00 02 10 00 "
                                            "04 01 00 00 28 00 76 00")));
}

struct TextRecord {
    int flags = 0, x = 0, y = 0;
    std::vector<std::pair<int, int>> glyphs;  // index, advance
};

std::vector<TextRecord> DecodeText(const Bytes& b)
{
    BitReader r(b, (b[0] & 0x3F) == 0x3F ? 6 : 2);  // after the tag header
    r.UI16();           // id
    const int n = static_cast<int>(r.U(5));
    for (int i = 0; i < 4; ++i)
        r.S(n);
    r.Align();
    // A translation-only matrix; its x moves every record's.
    r.U(2);
    const int translateBits = static_cast<int>(r.U(5));
    const int translateX = r.S(translateBits);
    r.S(translateBits);
    r.Align();
    const int glyphBits = r.UI8(), advanceBits = r.UI8();
    std::vector<TextRecord> out;
    for (;;) {
        const int flags = r.UI8();
        if (flags == 0)
            return out;
        TextRecord rec;
        rec.flags = flags;
        if (flags & 0x08)
            r.UI16();
        if (flags & 0x04)
            for (int i = 0; i < 4; ++i)
                r.UI8();
        if (flags & 0x01)
            rec.x = static_cast<int16_t>(r.UI16()) + translateX;
        if (flags & 0x02)
            rec.y = static_cast<int16_t>(r.UI16());
        if (flags & 0x08)
            r.UI16();
        const int count = r.UI8();
        for (int i = 0; i < count; ++i) {
            const int index = static_cast<int>(r.U(glyphBits));
            rec.glyphs.emplace_back(index, r.S(advanceBits));
        }
        out.push_back(rec);
    }
}

class StaticText : public testing::Test {
protected:
    CScopedDocumentHost host;
};

TEST_F(StaticText, OneLeftLineIsOneFullRecordWithFontGlyphPositions)
{
    TextScene scene("ab");
    BufferWriter w;
    w->BeginTag(kSwfTagDefineText2);
    WriteStaticText(*w, *scene.text, PixelRect{0, 0, 60, 40}, 7, 2, 0, 0, 0, 0);
    auto records = DecodeText(w.Written());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].flags, 0x8F);
    ASSERT_EQ(records[0].glyphs.size(), 2u);
    // DefineFont2 holds the codes ascending: space, a, b.
    EXPECT_EQ(records[0].glyphs[0].first, 1);
    EXPECT_EQ(records[0].glyphs[1].first, 2);
    EXPECT_EQ(records[0].glyphs[0].second, 600);
}

TEST_F(StaticText, BlankLineBetweenKeepsTheSecondLineTwoStepsDown)
{
    TextScene scene("a\r\n\r\nb");
    BufferWriter w;
    w->BeginTag(kSwfTagDefineText2);
    WriteStaticText(*w, *scene.text, PixelRect{0, 0, 60, 120}, 7, 2, 0, 0, 0, 0);
    auto records = DecodeText(w.Written());
    ASSERT_EQ(records.size(), 2u);
    const int L = static_cast<int>(1.0 * 20.0 * 60);
    EXPECT_EQ(records[1].flags, 0x83);
    EXPECT_EQ(records[1].y, 2 * L);
}

TEST_F(StaticText, LeadingEmptyLineKeepsItsPlace)
{
    TextScene scene("\r\nab");
    BufferWriter w;
    w->BeginTag(kSwfTagDefineText2);
    WriteStaticText(*w, *scene.text, PixelRect{0, 0, 60, 120}, 7, 2, 0, 0, 0, 0);
    auto records = DecodeText(w.Written());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].y, 1200);
}

// The lines of "ab" over "a" under each alignment: the narrower line moves
// by the difference in width (half of it centred), a justified line is
// split at its blanks with the slack shared among them, and the last line
// of a justified text stays whole.
TEST_F(StaticText, AlignmentMovesOrSpreadsTheNarrowerLines)
{
    struct Case {
        int alignment;
        const char* content;
        std::vector<int> xs;  // XOffset of each record, twips
        std::vector<size_t> glyphs;
    };
    // Every glyph is 30 pixels wide: "ab" and "a a" are 60 and 90, "aaaa" 120.
    const Case cases[] = {
        {0, "ab\r\na", {0, 0}, {2, 1}},
        {1, "ab\r\na", {0, 30 * 20 / 2}, {2, 1}},
        {2, "ab\r\na", {0, 30 * 20}, {2, 1}},
        {3, "ab\r\na", {0, 0}, {2, 1}},
        // The second word starts where the pen stands after the first one
        // and its blank (60), plus the slack (120 - 90): the line ends at the
        // widest line's end, as the stage lays it out.
        {3, "a a\r\naaaa", {0, 60 * 20 + 30 * 20, 0}, {2, 1, 4}},
        {3, "aaaa\r\na a", {0, 0}, {4, 3}},
    };
    for (const Case& c : cases) {
        TextScene scene(c.content, c.alignment);
        BufferWriter w;
        w->BeginTag(kSwfTagDefineText2);
        WriteStaticText(*w, *scene.text, PixelRect{0, 0, 120, 120}, 7, 2, 0, 0, 0, 0);
        auto records = DecodeText(w.Written());
        std::vector<int> xs;
        std::vector<size_t> glyphs;
        for (const auto& r : records) {
            xs.push_back(r.x);
            glyphs.push_back(r.glyphs.size());
        }
        EXPECT_EQ(xs, c.xs) << c.alignment << " " << c.content;
        EXPECT_EQ(glyphs, c.glyphs) << c.alignment << " " << c.content;
    }
}

// A "b" whose outline starts 6 pixels into its advance makes the widest
// line narrower than the text's box: each line still starts where the stage
// draws it, also a short line far right of a line wider than a 16-bit x
// reaches.
TEST_F(StaticText, AlignedLinesStartWhereTheStageDrawsThem)
{
    const std::string wide = "a\r\nb" + std::string(60, 'a');
    for (int alignment : {1, 2}) {
        for (const char* content : {"ba\r\na", "a\r\nba", "ab\r\nba\r\na", wide.c_str()}) {
            TextScene scene(content, alignment);
            CCharGlyph* b = scene.font->FindGlyph('b');
            for (int i = 0; i < b->GetVertexCount(); ++i)
                if (CVertexByFrame* v = b->GetVertexAt(i); v->GetX() == 0)
                    v->SetX(6);
            BufferWriter w;
            w->BeginTag(kSwfTagDefineText2);
            WriteStaticText(*w, *scene.text, PixelRect{0, 0, 120, 120}, 7, 2, 0, 0, 0, 0);
            std::vector<int> written, drawn;
            for (const auto& r : DecodeText(w.Written()))
                written.push_back(r.x);
            for (const CTextLineStart& start : scene.text->LayOutLines(scene.text->GetText()))
                drawn.push_back(static_cast<int>(start.offset * 20));
            EXPECT_EQ(written, drawn) << alignment << " " << content;
        }
    }
}

// A "b" drawn 23 pixels wide makes the justified line's slack 23 pixels for
// two blanks: the stage spreads 11 whole pixels at each, and so does the movie.
TEST_F(StaticText, AJustifiedLineSpreadsWholePixelsPerBlank)
{
    TextScene scene("a a a\r\naaaaab", 3);
    CCharGlyph* b = scene.font->FindGlyph('b');
    for (int i = 0; i < b->GetVertexCount(); ++i)
        if (CVertexByFrame* v = b->GetVertexAt(i); v->GetX() == 30)
            v->SetX(23);
    BufferWriter w;
    w->BeginTag(kSwfTagDefineText2);
    WriteStaticText(*w, *scene.text, PixelRect{0, 0, 173, 120}, 7, 2, 0, 0, 0, 0);
    std::vector<int> xs;
    for (const auto& r : DecodeText(w.Written()))
        xs.push_back(r.x);
    EXPECT_EQ(xs, (std::vector<int>{0, (60 + 11) * 20, (120 + 22) * 20, 0}));
}

// At 40 px a justified line's second word would start past what a 16-bit x
// holds: the line goes out whole, its blank carrying the slack, and ends
// where the widest line below it ends.
TEST_F(StaticText, AFarJustifiedWordKeepsItsPlaceThroughItsBlank)
{
    TextScene scene(std::string(120, 'a') + " a\r\n" + std::string(130, 'a'), 3, 40);
    BufferWriter w;
    w->BeginTag(kSwfTagDefineText2);
    WriteStaticText(*w, *scene.text, PixelRect{0, 0, 3100, 100}, 7, 2, 0, 0, 0, 0);
    auto records = DecodeText(w.Written());
    std::vector<int> xs, ends;
    for (const auto& r : records) {
        xs.push_back(r.x);
        int end = r.x;
        for (const auto& g : r.glyphs)
            end += g.second;
        ends.push_back(end);
    }
    ASSERT_EQ(records.size(), 2u) << "record x " << testing::PrintToString(xs);
    ASSERT_EQ(records[0].glyphs.size(), 122u);
    EXPECT_GT(records[0].glyphs[120].second, records[0].glyphs[0].second);
    EXPECT_NEAR(ends[0], ends[1], 40) << "line ends " << testing::PrintToString(ends);
}

TEST_F(StaticText, LongLinesContinueInFurtherRecords)
{
    // At 40 px the first record's pen passes what a 16-bit offset holds:
    // the next record carries on from the pen, naming no x of its own.
    TextScene scene(std::string(300, 'a'), 0, 40);
    BufferWriter w;
    w->BeginTag(kSwfTagDefineText2);
    WriteStaticText(*w, *scene.text, PixelRect{0, 0, 9000, 40}, 7, 2, 0, 0, 0, 0);
    auto records = DecodeText(w.Written());
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].glyphs.size(), 255u);
    EXPECT_EQ(records[1].glyphs.size(), 45u);
    const int advance = records[0].glyphs[0].second;
    EXPECT_EQ(advance, static_cast<int>(30 * (800 / 51.0) + 0.5));
    EXPECT_EQ(records[1].flags & 0x03, 0) << "x " << records[1].x << ", the pen at " << 255 * advance;
}

// The bounds are in the glyph records' own space, x as well as y: a text
// far right on the stage still starts at its own origin, and the bounds
// hold every glyph of the line.
TEST_F(StaticText, BoundsHoldTheGlyphsWhereverTheTextStands)
{
    TextScene scene("ab");
    for (const PixelRect box : {PixelRect{0, 0, 60, 40}, PixelRect{300, 200, 360, 240}}) {
        BufferWriter w;
        w->BeginTag(kSwfTagDefineText2);
        const SwfTextBounds bounds = WriteStaticText(*w, *scene.text, box, 7, 2, 0, 0, 0, 0);
        auto records = DecodeText(w.Written());
        ASSERT_EQ(records.size(), 1u);
        int end = records[0].x;
        for (const auto& glyph : records[0].glyphs)
            end += glyph.second;
        EXPECT_LE(bounds.left, records[0].x) << box.left;
        EXPECT_GE(bounds.right, end) << box.left;
        EXPECT_LE(bounds.right - bounds.left, (box.right - box.left) * 20 + 2 * 40) << box.left;
    }
}

// The text keeps the bounds its DefineText2 was written with: the tag's
// RECT less the 40-twip margin of a single line.
TEST_F(StaticText, ATweenTextKeepsTheBoundsWritten)
{
    TextScene scene("ab");
    auto record = std::make_unique<CTextByFrame>();
    record->SetShape(scene.text);
    std::unique_ptr<CTweenShape> tween(scene.text->CreateTween(&host, 1, 0xFFFFFF, record.get(), 0, record.get(), 0));
    ASSERT_NE(tween, nullptr);
    BufferWriter w;
    const SwfTextBounds bounds = WriteDefineTweenText(*w, *tween, 7, 2, 0.0f, 0.0f);
    const Bytes b = w.Written();
    BitReader r(b, (b[0] & 0x3F) == 0x3F ? 6 : 2);
    EXPECT_EQ(r.UI16(), 7);
    const int n = static_cast<int>(r.U(5));
    const int left = r.S(n), right = r.S(n), top = r.S(n), bottom = r.S(n);
    EXPECT_EQ(scene.text->m_ExportLeft, bounds.left);
    EXPECT_EQ(scene.text->m_ExportRight, bounds.right);
    EXPECT_EQ(scene.text->m_ExportTop, bounds.top);
    EXPECT_EQ(scene.text->m_ExportBottom, bounds.bottom);
    EXPECT_EQ(left, bounds.left - 40);
    EXPECT_EQ(right, bounds.right + 40);
    EXPECT_EQ(top, bounds.top - 40);
    EXPECT_EQ(bottom, bounds.bottom + 40);
    // Two glyphs 40 above and 10 below the line at the reference height;
    // the extents round half up (-199.5 gives -199).
    EXPECT_LT(bounds.left, bounds.right);
    EXPECT_EQ(bounds.top, -800);
    EXPECT_EQ(bounds.bottom, 199);
    tween.reset();
}

}  // namespace
