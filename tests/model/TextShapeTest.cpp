// Static text: its stored form, the trimmed text, line layout and SVG.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "RecordTestSupport.h"
#include "model/MainFrameState.h"
#include "model/effect/HeldEffect.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"
#include "render/surface/DibSurface.h"

namespace {

// A movie font of line height 60 with "A" (a 20 by 30 box standing on the
// baseline, advance 25) and a blank of advance 10.
struct TextFixture {
    // The objects made with new are handed to the movie or the font, so a test must not delete
    // them. The font is the first one in the movie, which is why records show it as index 0.
    TextFixture()
    {
        font = new CShapeFont("Test Sans", 400, 0, 0, 0);
        font->SetLineHeight(60);
        movie.AddShapeFont(font);
        auto* definition = new CGlyphParent("A");
        movie.AddCharGlyphParent(definition);
        auto* a = new CCharGlyph(definition, 'A', 0, 0, 0, 1);
        a->AddLineVertex(0, -30, 0);
        a->AddLineVertex(20, -30, 0);
        a->AddLineVertex(20, 0, 0);
        a->AddLineVertex(0, 0, 0);
        // The advance is 5 more than the outline's width. The last outline of a line counts with
        // its own width, so "AA" is 25 + 20 = 45 wide and not 50.
        a->m_fWidth = 25;
        font->AddGlyph(a);
        auto* blankDefinition = new CGlyphParent("space");
        movie.AddCharGlyphParent(blankDefinition);
        auto* blank = new CCharGlyph(blankDefinition, ' ', 0, 0, 0, 1);
        blank->m_fWidth = 10;
        font->AddGlyph(blank);
    }
    // A destructor's body runs while the members still exist, so the movie's objects go before the
    // message recorder and the main frame state do.
    ~TextFixture() { movie.DeleteContents(); }
    // A text of size 51 (scale 1) in the movie.
    CShapeText* Text(const std::string& content, int alignment = 0)
    {
        auto* text = new CShapeText(content, content, font, 51, 0);
        text->m_TextAlignment = alignment;
        movie.AddShapeParent(text);
        return text;
    }
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    CZevMovie movie;
    CShapeFont* font;
};

struct TrimCase {
    const char* name;
    const char* stored;
    const char* expected;
};

class TextTrim : public ::testing::TestWithParam<TrimCase> {};

// One blank or three before a line end vanish, but two leave one behind, and TwoBlanks pins that:
// dropping the whole run at once would fail it. At the end of the text, tabs and line ends go as
// well, and a text of blanks becomes empty.
TEST_P(TextTrim, DropsBlanksBeforeLineEndsAndAtTheEnd)
{
    CShapeText text;
    text.m_Text = GetParam().stored;
    EXPECT_EQ(text.GetText(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Text, TextTrim,
                         ::testing::Values(TrimCase{"OneBlank", "a \r\nb", "a\r\nb"},
                                           // The first replacement leaves one of two blanks.
                                           TrimCase{"TwoBlanks", "a  \r\nb", "a \r\nb"},
                                           TrimCase{"ThreeBlanks", "a   \r\nb", "a\r\nb"},
                                           TrimCase{"TrailingSpace", "ab \t\r\n", "ab"},
                                           TrimCase{"OnlyBlanks", "   ", ""}),
                         [](const ::testing::TestParamInfo<TrimCase>& info) { return std::string(info.param.name); });

TEST(TextShape, RecordsRoundTripEveryLineOfTheText)
{
    TextFixture f;
    // A line equal to the end tag, and one that looks escaped, come back.
    CShapeText* text = f.Text("x", 1);
    // A content line equal to $txe$ would end the text early unless Save marked it. The third line
    // already looks like a marked one, so it must be told apart on the way back, or it would
    // return with one $ too few.
    text->m_Text = "first\r\n$txe$\r\n$$txe$\r\nlast";
    text->m_Leading = 4;
    text->m_LineSpacing = 150;
    RecordWriting w(f.movie);
    ASSERT_EQ(text->Save(w.writer, 1), 1);
    const std::string saved = w.Text();
    EXPECT_NE(saved.find("$f$\r\n0\r\n$z$\r\n51\r\n$sp$\r\n0\r\n$le$\r\n4\r\n$lp$\r\n150\r\n$al$\r\n1\r\n$txm$\r\n"),
              std::string::npos)
        << saved;

    RecordReading r(saved.substr(std::string("$tp$\r\n").size()), f.movie);
    CShapeText back;
    ASSERT_EQ(back.Load(r.reader), 1) << f.messages.LastText();
    EXPECT_EQ(back.m_Text, text->m_Text);
    // The same object is expected, not an equal font: the stored index is looked up in the movie,
    // so the reader needs the movie the record was written from.
    EXPECT_EQ(back.GetFont(), f.font);
    EXPECT_EQ(back.m_LineSpacing, 150);
    EXPECT_EQ(back.m_TextAlignment, 1);

    // One line goes after "$tx$".
    text->m_Text = "one";
    RecordWriting one(f.movie);
    ASSERT_EQ(text->Save(one.writer, 1), 1);
    EXPECT_NE(one.Text().find("$tx$\r\none\r\n"), std::string::npos);

    // A font outside the movie's list stops the record with a report.
    CShapeFont stray("Stray", 400, 0, 0, 0);
    CShapeText orphan("o", "o", &stray, 12, 0);
    RecordWriting bad(f.movie);
    // The font's index is looked up before its tag is written, so the failed Save returns 0 with
    // the reason in the report and no $f$ line in the output.
    EXPECT_EQ(orphan.Save(bad.writer, 1), 0);
    ASSERT_FALSE(bad.state.m_ProblemReport.empty());
    EXPECT_EQ(bad.state.m_ProblemReport.back(), "CShapeText: bAllParent = TRUE, finding index for m_pFont, Index < 0");
    EXPECT_EQ(bad.Text().find("$f$"), std::string::npos);
}

TEST(TextShape, EffectsAndActionsFollowTheTextInListOrder)
{
    TextFixture f;
    CShapeText* text = f.Text("x");
    text->m_Text = "one";
    // Added out of list order: the textillate list comes last, the 3D list
    // before it, the motion scripts first.
    text->EffectList(7).AddRaw(static_cast<CObject*>(new CHeldEffect(*FindHeldKind("$till$"))));
    text->EffectList(3).AddRaw(static_cast<CObject*>(new CHeldEffect(*FindHeldKind("$3d2$"))));
    text->EffectList(2).AddRaw(static_cast<CObject*>(new CHeldEffect(*FindHeldKind("$ms1$"))));
    RecordWriting w(f.movie);
    ASSERT_EQ(text->Save(w.writer, 1), 1);
    const std::string saved = w.Text();
    EXPECT_EQ(saved.substr(saved.find("$tx$")), "$tx$\r\none\r\n$ms1$\r\n$3d2$\r\n$till$\r\n");
}

TEST(TextShape, ReaderRefusesFontsOutsideTheListAndUnknownTextTags)
{
    TextFixture f;
    CShapeText* text = f.Text("x");
    RecordWriting w(f.movie);
    ASSERT_EQ(text->Save(w.writer, 1), 1);
    std::string saved = w.Text().substr(std::string("$tp$\r\n").size());
    {
        std::string wrongFont = saved;
        // The movie's one font has index 0, so 7 lies past the end of the list. The 6 characters
        // replaced are the tag, its line end and the 0.
        wrongFont.replace(wrongFont.find("$f$\r\n0"), 6, "$f$\r\n7");
        RecordReading r(wrongFont, f.movie);
        CShapeText back;
        EXPECT_EQ(back.Load(r.reader), 0);
        EXPECT_EQ(f.messages.LastText(), "bad value for $f$ in CShapeText");
    }
    {
        std::string wrongTag = saved;
        wrongTag.replace(wrongTag.find("$tx$"), 4, "$ty$");
        RecordReading r(wrongTag, f.movie);
        CShapeText back;
        EXPECT_EQ(back.Load(r.reader), 0);
        EXPECT_EQ(f.messages.LastText(), "expected $tx$ or $txm$ in ShapeText");
        // The document's report names the class, whatever its fields' messages say.
        EXPECT_EQ(r.reader.ClassName(), "CShapeText");
    }
    {
        RecordReading r(saved, f.movie);
        CShapeText back;
        ASSERT_EQ(back.Load(r.reader), 1);
        EXPECT_EQ(r.reader.ClassName(), "CShapeText");
    }
}

TEST(TextShape, LinesAlignWithinTheWidestLine)
{
    TextFixture f;
    // "AA" is 45 wide (25 + 20), "A" 20.
    CShapeText* centred = f.Text("A\nAA", 1);
    EXPECT_EQ(centred->GetBoxWidth(), 45);
    auto starts = centred->LayOutLines(centred->GetText());
    ASSERT_EQ(starts.size(), 2u);
    // Centring takes half of the room left, (45 - 20) / 2 = 12.5, and right alignment further down
    // takes the whole 25. The offset has to be a float, or the half unit would be lost.
    EXPECT_FLOAT_EQ(starts[0].offset, 12.5f);
    EXPECT_FLOAT_EQ(starts[1].offset, 0);

    CShapeText* right = f.Text("A\nAA", 2);
    EXPECT_FLOAT_EQ(right->LayOutLines(right->GetText())[0].offset, 25);
    // A single line is never moved.
    CShapeText* single = f.Text("A", 1);
    EXPECT_FLOAT_EQ(single->LayOutLines("A")[0].offset, 0);

    // Justified: "A A" is 55 wide, "AAA A" 105: the first line's blank takes
    // the 50 left; the last line keeps its own blanks.
    CShapeText* justified = f.Text("A A\nAAA A", 3);
    starts = justified->LayOutLines(justified->GetText());
    // The widths are 25 + 10 + 20 = 55 and 3 * 25 + 10 + 20 = 105. The gap is what the blank gains
    // on top of its own advance of 10.
    EXPECT_FLOAT_EQ(starts[0].gap, 50);
    EXPECT_FLOAT_EQ(starts[1].gap, 0);

    // Lines are a line height apart; a blank alone is its advance wide and
    // ten units high.
    PixelRect box;
    ASSERT_TRUE(centred->GetTextBounds(box));
    EXPECT_EQ(box.top, -29);  // -30 rounded half up
    // The second baseline is one line height, 60, below the first, and the outlines stand on it.
    EXPECT_EQ(box.bottom, 60);
    CShapeText* blank = f.Text(" ");
    ASSERT_TRUE(blank->LayoutBounds(" ", box, IntPoint{}, 1.0f, 1.0f, CPlacementMatrix{}, 0, 0, false));
    EXPECT_EQ(box.right - box.left, 10);
    EXPECT_EQ(box.top, -10);
    EXPECT_EQ(centred->GetAscent(), 29);
}

TEST(TextShape, DrawsCentredLinesWhereTheLayoutPutsThem)
{
    TextFixture f;
    CShapeText* centred = f.Text("A\nAA", 1);
    CTextByFrame record;
    record.SetShape(centred);
    record.m_X = 10;
    record.m_Y = 40;
    record.m_BodyColor = 0x0000FF;
    CDibSurface surface;
    surface.Create(120, 120);
    surface.Clear(255, 255, 255);
    ShapeDrawRequest request;
    request.surface = &surface;
    record.Draw(request);
    // The body colour keeps red in its low byte, so 0x0000FF is drawn as (255, 0, 0). The
    // baselines are at y 40 and 100, so the samples at 25 and 85 are halfway up the outlines.
    // Point (15, 25) would be red without centring, and x 32 falls in the gap between the second
    // line's two outlines.
    auto red = [&](int x, int y) { return surface.GetPixel(x, y) == render::MakeColorRef(255, 0, 0); };
    // The first line's box spans 22.5 to 42.5 (shifted by 12.5), the
    // second's 10 to 30 and 35 to 55, a line lower.
    EXPECT_FALSE(red(15, 25));
    EXPECT_TRUE(red(30, 25));
    EXPECT_TRUE(red(15, 85));
    EXPECT_TRUE(red(50, 85));
    EXPECT_FALSE(red(32, 85));
    record.SetShape(nullptr);
}

// An outline that notes the flag each draw hands it.
struct FlagNotingGlyph : CCharGlyph {
    using CCharGlyph::CCharGlyph;
    void Draw(const ShapeDrawRequest& request) override
    {
        seen.push_back(DrawnStateFlag(request));
        CCharGlyph::Draw(request);
    }
    std::vector<bool> seen;
};

TEST(TextShape, EachOutlineIsDrawnWithTheRecordsDrawStateFlag)
{
    TextFixture f;
    auto* definition = new CGlyphParent("B");
    f.movie.AddCharGlyphParent(definition);
    auto* b = new FlagNotingGlyph(definition, 'B', 0, 0, 0, 1);
    b->AddLineVertex(0, -30, 0);
    b->AddLineVertex(20, -30, 0);
    b->AddLineVertex(20, 0, 0);
    b->m_fWidth = 25;
    f.font->AddGlyph(b);
    // One outline is used for both characters, so a single draw of the record must leave two
    // entries with the same flag.
    CShapeText* text = f.Text("BB");
    CDibSurface surface;
    surface.Create(80, 80);
    struct Case {
        std::unique_ptr<CTextByFrame> record;
        int flag;
        bool expected;
    };
    Case cases[] = {{std::make_unique<CTextByFrame>(), 0, false},
                    {std::make_unique<CTextByFrame>(), 1, true},
                    // A text glyph's outlines always get a clear flag.
                    {std::make_unique<CTextGlyph>(), 1, false}};
    for (Case& c : cases) {
        SCOPED_TRACE(c.record->GetRuntimeClass());
        c.record->SetShape(text);
        c.record->SetDrawStateFlag(c.flag);
        // The text glyph is given a 1 and still answers false, so the flag is already refused by
        // the record and not just hidden from its outlines.
        EXPECT_EQ(c.record->GetDrawStateFlag(), c.expected);
        b->seen.clear();
        ShapeDrawRequest request;
        request.surface = &surface;
        c.record->Draw(request);
        EXPECT_EQ(b->seen, std::vector<bool>(2, c.expected));
        c.record->SetShape(nullptr);
    }
    // The shared outline keeps its own flag clear.
    EXPECT_FALSE(b->GetDrawStateFlag());
}

TEST(TextShape, SvgWritesEachLineWithEscapedText)
{
    TextFixture f;
    f.font->SetItalic(1);
    f.font->SetName("Test \"Sans\"");
    CShapeText* text = f.Text("a<b");
    CTextByFrame record;
    record.SetShape(text);
    record.m_X = 5;
    record.m_Y = 7;
    record.m_BodyColor = 0x0000FF;
    std::ostringstream out;
    // A quote in the font name would end its attribute early and the less-than sign would open a
    // tag, so both are written as entities. The colour 0x0000FF comes out in SVG's red-first order
    // as #ff0000.
    EXPECT_EQ(record.WriteSvg(out, 1, 0, 0), 1);
    // The text's 51-pixel cell holds an em of 44 pixels, which is SVG's size.
    EXPECT_EQ(out.str(), "<text x=\"5\" y=\"7\" fill=\"#ff0000\" font-weight=\"400\" font-size=\"44\" "
                         "font-style=\"italic\" font-family=\"Test &quot;Sans&quot;\">a&lt;b</text>\n");

    text->m_Text = "one\r\ntwo";
    record.m_fSx = 2;
    std::ostringstream lines;
    record.WriteSvg(lines, 1, 0, 0);
    // rfind with position 0 tests for a prefix. Once the record is scaled, its position moves to
    // the group and the text starts at 0, 0 inside it; repeating 5, 7 there would shift the text
    // twice. The second line follows at y 60, one line height down.
    EXPECT_EQ(lines.str().rfind("<g transform=\"translate(5,7) matrix(2 0 0 1 0 0)\">\n<text x=\"0\" y=\"0\"", 0), 0u)
        << lines.str();
    EXPECT_NE(lines.str().find(">one</text>\n<text x=\"0\" y=\"60\""), std::string::npos) << lines.str();
    record.SetShape(nullptr);
}


TEST(TextGlyph, RecordsKeepTheCharacterAndDropButtonStates)
{
    TextFixture f;
    auto* character = new CTextGlyphParent("A", "A", f.font, 51, 0);
    character->SetHasButtonStates(1);
    f.movie.AddSymbolGlyphParent(character);
    RecordWriting definition(f.movie);
    ASSERT_EQ(character->Save(definition.writer, 1), 1);
    EXPECT_EQ(definition.Text().rfind("$tgp$\r\n", 0), 0u);
    // The flag was set to 1 above, yet it reads clear once the record is written: a character does
    // not keep button states.
    EXPECT_FALSE(character->HasButtonStates());
    {
        // An older character record may still name button states: the flag,
        // holder and sound indexes are read and dropped, whatever the lists
        // of the movie hold.
        std::string stale = definition.Text().substr(std::string("$tgp$\r\n").size());
        for (const auto& [tag, value] : {std::pair{"$hs$", "1"}, {"$oh$", "3"}, {"$dh$", "0"}, {"$us$", "2"}}) {
            // at lands on the first character of the value, past the tag and its two-character
            // line end. The replacement runs up to the next line end, so an old value of any
            // length is swapped whole.
            const size_t at = stale.find(std::string(tag) + "\r\n") + std::strlen(tag) + 2;
            stale.replace(at, stale.find("\r\n", at) - at, value);
        }
        CTextGlyphParent back;
        RecordReading r(stale, f.movie);
        ASSERT_EQ(back.Load(r.reader), 1) << f.messages.LastText();
        EXPECT_FALSE(back.HasButtonStates());
        EXPECT_EQ(back.GetOverStateHolder(), nullptr);
        EXPECT_EQ(back.GetDownStateHolder(), nullptr);
        EXPECT_EQ(back.GetUpSound(), nullptr);
    }

    CTextGlyph glyph;
    glyph.SetShape(character);
    glyph.m_X = 3;
    glyph.m_fSin = 0.5f;
    RecordWriting w(f.movie);
    ASSERT_EQ(glyph.Save(w.writer, 1), 1);
    // The whole record is compared because the order of its lines is part of the format. $p$ holds
    // the character's index in the movie, and values not set here go out too, the scales as 1 and
    // $cos$ as 0.
    EXPECT_EQ(w.Text(), "$tg$\r\n$p$\r\n0\r\n$x$\r\n3\r\n$y$\r\n0\r\n$bc$\r\n0\r\n$ba$\r\n0\r\n"
                        "$sx$\r\n1\r\n$sy$\r\n1\r\n$cos$\r\n0\r\n$sin$\r\n0.5\r\n");
    {
        CTextGlyph back;
        RecordReading r(w.Text().substr(std::string("$tg$\r\n").size()), f.movie);
        ASSERT_EQ(back.Load(r.reader), 1) << f.messages.LastText();
        EXPECT_EQ(back.GetShape(), character);
        EXPECT_FLOAT_EQ(back.m_fSin, 0.5f);
        back.SetShape(nullptr);
    }
    {
        CTextGlyph back;
        // The long name $parent$ belongs to the message; the tag the reader takes is $p$, so a
        // record that spells the name out is refused.
        RecordReading r("$parent$\n0\n", f.movie);
        EXPECT_EQ(back.Load(r.reader), 0);
        EXPECT_EQ(f.messages.LastText(), "expected $parent$ in ShapeByFrame");
    }
    {
        CTextGlyph back;
        // The movie holds one character, at index 0, so 1 is the first index out of range.
        RecordReading r("$p$\n1\n", f.movie);
        EXPECT_EQ(back.Load(r.reader), 0);
        EXPECT_EQ(f.messages.LastText(), "bad value for $p$ in ShapeByFrame");
    }
    // Each tag of the record missing in turn: the message names the tag the
    // character's reader asks for.
    const std::vector<std::pair<std::string, std::string>> missing = {
        {"$x$", "expected $xtranslate$ in ShapeByFrame"}, {"$y$", "expected $ytranslate$ in ShapeByFrame"},
        {"$bc$", "expected $bodycolor$ in ShapeByFrame"}, {"$ba$", "expected $bodytrans$ in ShapeByFrame"},
        {"$sx$", "expected $sx$ in CTextByFrame"},        {"$sy$", "expected $sy$ in CTextByFrame"},
        {"$cos$", "expected $cos$ in CTextByFrame"},      {"$sin$", "expected $sin$ in CTextByFrame"},
    };
    const std::string record = w.Text().substr(std::string("$tg$\r\n").size());
    for (const auto& [tag, message] : missing) {
        std::string broken = record;
        // The search includes the line end but the replacement does not, so the value keeps its
        // own line and the reader stops at this very tag.
        broken.replace(broken.find(tag + "\r\n"), tag.size(), "$zz$");
        CTextGlyph back;
        RecordReading r(broken, f.movie);
        EXPECT_EQ(back.Load(r.reader), 0) << tag;
        EXPECT_EQ(f.messages.LastText(), message) << tag;
        // $p$ comes first and has been read by the time the load fails, so back holds the
        // character in spite of the 0 returned and has to let it go.
        back.SetShape(nullptr);
    }
    {
        // A version-8 record ends after "$sx$": the other matrix values keep
        // their defaults.
        CTextGlyph back;
        // In version 8 the scale line is tagged $sc$. Its 3 goes to m_fSx and is not copied to
        // m_fSy, which stays 1. The lines end in a bare line feed here, and the reader takes that
        // too.
        RecordReading r("$p$\n0\n$x$\n1\n$y$\n2\n$bc$\n0\n$ba$\n0\n$sc$\n3\n", f.movie, 8);
        ASSERT_EQ(back.Load(r.reader), 1) << f.messages.LastText();
        EXPECT_FLOAT_EQ(back.m_fSx, 3.0f);
        EXPECT_FLOAT_EQ(back.m_fSy, 1.0f);
        EXPECT_FLOAT_EQ(back.m_fSin, 0.0f);
        back.SetShape(nullptr);
    }
    glyph.SetShape(nullptr);
    // The caller owns the duplicate, hence the unique_ptr. A line end inside the name must
    // survive, since it may be part of the character's text.
    std::unique_ptr<CShapeParent> named(character->DuplicateWithName("A\r\nB"));
    std::string name;
    named->GetName(name);
    EXPECT_EQ(name, "A\r\nB");
}

}  // namespace
