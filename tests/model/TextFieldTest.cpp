// Text field definitions: the record, version gates and embedded characters.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "RecordTestSupport.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/font/ShapeFont.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "render/surface/DibSurface.h"
#include "platform/Messages.h"

namespace {

// GetEmbedCharacters puts one blank into the result and lets the installed builder append to it.
// The builder is shared by the whole program, so the call without one has to come first.
TEST(TextField, EmbeddedCharactersComeFromTheInstalledBuilder)
{
    CTextField field("f");
    field.m_EmbedFlags = 8 | 32;
    field.m_FieldCharSet = 128;
    field.m_OtherChars = "xy";
    std::string out;
    field.GetEmbedCharacters(out);
    EXPECT_EQ(out, " ");  // nothing installed: the blank alone
    int seenFlags = 0, seenCharSet = -1;
    SetCharacterSetBuilder([&](int flags, int charSet, const std::string& custom, std::string& result) {
        seenFlags = flags;
        seenCharSet = charSet;
        result += custom;
    });
    // out still holds the blank of the first call. The result is " xy" with a single blank, so the
    // method clears the string it is given before filling it.
    field.GetEmbedCharacters(out);
    EXPECT_EQ(out, " xy");
    EXPECT_EQ(seenFlags, 40);
    EXPECT_EQ(seenCharSet, 128);
    // A field with an embedded font takes the font's character set.
    CShapeFont font("Face", 400, 0, 204, 0);
    field.SetFont(&font);
    field.GetEmbedCharacters(out);
    EXPECT_EQ(seenCharSet, 204);
    field.SetFont(nullptr);
    // The lambda holds references to seenFlags and seenCharSet, which end with this test. Left
    // installed, it would write to dead locals when the next embedded text is built.
    SetCharacterSetBuilder(nullptr);
}

TEST(TextField, RecordsRoundTripWithOrWithoutAFont)
{
    CZevMovie movie;
    platform::ScopedMessageRecorder messages;
    CTextField field("Name", "first\r\nsecond", nullptr, 14, 0);
    // The format gives the name one line, so writing this value as it stands would put an empty
    // line before the $fn$ tag and the reader would lose its place. Save drops the line end.
    field.m_VariableName = "score\r\n";
    field.m_Password = 1;
    field.m_ScrollSpecs.sliderSize = 9;
    field.m_FontName = "Arial";
    RecordWriting w(movie);
    ASSERT_EQ(field.Save(w.writer, 1), 1);
    const std::string saved = w.Text();
    EXPECT_NE(saved.find("$f$\r\n-1\r\n"), std::string::npos);
    EXPECT_NE(saved.find("$vn$\r\nscore\r\n$fn$"), std::string::npos) << saved;
    EXPECT_EQ(field.GetScrollSpecsText(), "custom specs");
    const std::string body = saved.substr(std::string("$tfp$\r\n").size());
    {
        CTextField back;
        RecordReading r(body, movie);
        ASSERT_EQ(back.Load(r.reader), 1) << messages.LastText();
        EXPECT_EQ(back.GetFont(), nullptr);
        EXPECT_EQ(back.m_Text, "first\r\nsecond");
        EXPECT_EQ(back.m_Password, 1);
        EXPECT_EQ(back.m_ScrollSpecs.sliderSize, 9);
        EXPECT_EQ(back.m_VariableName, "score");
    }
    {
        // Version 85 has no alias or skin lines: the alias is the font name.
        std::string old = body;
        for (const char* tag : {"$fan$\r\n", "$sk9$\r\n"}) {
            const size_t at = old.find(tag);
            // The count runs from the tag to the end of its value line, line end included: "$fan$"
            // with a value of five letters loses 5 + 2 + 5 + 2 = 14 characters.
            old.erase(at, old.find("\r\n", at + std::string(tag).size()) + 2 - at);
        }
        CTextField back;
        RecordReading r(old, movie, 85);
        ASSERT_EQ(back.Load(r.reader), 1) << messages.LastText();
        EXPECT_EQ(back.m_FontAlias, "Arial");
    }
    // Refused lines: the field's own message or the text's, and the
    // document's report names the field either way.
    const struct {
        const char* from;
        const char* to;
        const char* message;
    } refused[] = {
        {"$htm$\r\n0", "$htm$\r\n2", "bad value for $htm$ in CTextField"},
        {"$txm$", "$tym$", "expected $tx$ or $txm$ in ShapeText"},
    };
    // Each case damages a fresh copy of the good record. The first gives $htm$ a value the field
    // refuses; the second renames the text's tag, which is $txm$ here because the text has two
    // lines.
    for (const auto& c : refused) {
        std::string bad = body;
        bad.replace(bad.find(c.from), std::string(c.from).size(), c.to);
        CTextField back;
        RecordReading r(bad, movie);
        EXPECT_EQ(back.Load(r.reader), 0);
        EXPECT_EQ(messages.LastText(), c.message);
        EXPECT_EQ(r.reader.ClassName(), "CTextField");
    }
    // 12 is the default slider size. The answer is worked out from the present values on each
    // call, so putting the one changed value back is enough.
    field.m_ScrollSpecs.sliderSize = 12;
    EXPECT_EQ(field.GetScrollSpecsText(), "default specs");
}


// The record as a file of `version` wrote it: each tag (with its value
// line) that the format gained later is left out.
std::string AsVersion(std::string record, int version)
{
    // The number is the first version that has the tag: version 86 keeps $fan$, version 85 loses
    // it. A tag missing from this table stays in the record at every version, so a newly gated tag
    // needs an entry.
    static const std::pair<const char*, int> kSince[] = {
        {"$bt$", 11}, {"$nm$", 19}, {"$md$", 19}, {"$sw$", 20}, {"$wx$", 20}, {"$wy$", 20}, {"$wc$", 20},
        {"$wt$", 20}, {"$bm$", 71}, {"$rx$", 79}, {"$ry$", 79}, {"$hs$", 14}, {"$oh$", 14}, {"$dh$", 14},
        {"$us$", 16}, {"$ul$", 16}, {"$os$", 16}, {"$ol$", 16}, {"$ds$", 16}, {"$dl$", 16}, {"$ha$", 17},
        {"$id$", 36}, {"$pu$", 55}, {"$nu$", 55}, {"$f$", 60}, {"$ef$", 60}, {"$oc$", 60}, {"$le$", 62},
        {"$vn$", 52}, {"$fan$", 86}, {"$cs$", 37}, {"$xs$", 33}, {"$htm$", 23}, {"$sk9$", 97}};
    for (const auto& [tag, since] : kSince) {
        if (version >= since)
            continue;
        // The line ends on both sides make the match a whole line, so a tag inside a longer value
        // is not taken for one. The record must therefore begin with a line end, or its first tag
        // would be missed.
        const std::string line = std::string("\r\n") + tag + "\r\n";
        const size_t at = record.find(line);
        // Erasing starts at at + 2 to keep the line end of the previous value. For $htm$ with the
        // value 1 and at = 0, the match is 9 long, the value's line end is at 10, and 10 + 2 - 2 =
        // 10 characters go.
        if (at != std::string::npos)
            record.erase(at + 2, record.find("\r\n", at + line.size()) + 2 - (at + 2));
    }
    return record;
}

// The field gets values that differ from the defaults, such as leading 7 against 2 and selectable
// 0 against 1, so the table shows whether a value came from the record or from the reader.
TEST(TextField, OlderFilesLackTheLaterLinesAndTakeTheDefaults)
{
    CZevMovie movie;
    platform::ScopedMessageRecorder messages;
    CTextField field("Name", "text", nullptr, 14, 0);
    field.SetName("T7");
    field.m_VariableName = "score";
    field.m_FontName = "Arial";
    field.m_FontAlias = "Other";
    field.m_SkinName = "Blue";
    field.m_Leading = 7;
    field.m_EmbedFlags = 8;
    field.m_OtherChars = "xyz";
    field.m_FieldCharSet = 204;
    field.m_Selectable = 0;
    field.m_Html = 1;
    RecordWriting w(movie);
    ASSERT_EQ(field.Save(w.writer, 1), 1);
    const std::string body = "\r\n" + w.Text().substr(std::string("$tfp$\r\n").size());
    struct Case {
        int version;
        const char* variable;
        const char* alias;
        const char* skin;
        int leading, embed, charSet, selectable, html;
        const char* other;
    };
    // Many rows sit just below a gate: 61 is below 62 and loses $le$, so leading falls to 2, and
    // 59 loses $ef$ and $oc$ together. Without $fan$ the alias is taken from the font name.
    // Without a usable variable name the field's own name gains "var", so T7 gives T7var.
    const Case cases[] = {
        {97, "score", "Other", "Blue", 7, 8, 204, 0, 1, "xyz"},
        {96, "score", "Other", "Azure", 7, 8, 204, 0, 1, "xyz"},
        {85, "score", "Arial", "Azure", 7, 8, 204, 0, 1, "xyz"},
        {61, "score", "Arial", "Azure", 2, 8, 204, 0, 1, "xyz"},
        {59, "score", "Arial", "Azure", 2, 0, 204, 0, 1, ""},
        {53, "score", "Arial", "Azure", 2, 0, 204, 0, 1, ""},
        // 52 still writes the line, but its value is not the name taken.
        {52, "T7var", "Arial", "Azure", 2, 0, 204, 0, 1, ""},
        {51, "T7var", "Arial", "Azure", 2, 0, 204, 0, 1, ""},
        {36, "T7var", "Arial", "Azure", 2, 0, 0, 0, 1, ""},
        {32, "T7var", "Arial", "Azure", 2, 0, 0, 1, 1, ""},
        {22, "T7var", "Arial", "Azure", 2, 0, 0, 1, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        const std::string old = AsVersion(body, c.version).substr(2);
        CTextField back;
        RecordReading r(old, movie, c.version);
        ASSERT_EQ(back.Load(r.reader), 1) << messages.LastText();
        EXPECT_EQ(back.m_Text, "text");
        EXPECT_EQ(back.m_VariableName, c.variable);
        EXPECT_EQ(back.m_FontAlias, c.alias);
        EXPECT_EQ(back.m_SkinName, c.skin);
        EXPECT_EQ(back.m_Leading, c.leading);
        EXPECT_EQ(back.m_EmbedFlags, c.embed);
        EXPECT_EQ(back.m_OtherChars, c.other);
        EXPECT_EQ(back.m_FieldCharSet, c.charSet);
        EXPECT_EQ(back.m_Selectable, c.selectable);
        EXPECT_EQ(back.m_Html, c.html);
    }
}

TEST(TextFieldBox, MeasuresDrawsAndResizesItsBox)
{
    CScopedMainFrameState main;
    CTextField field("f");
    field.m_Border = 0;
    field.m_ScrollBar = 1;
    CTextFieldByFrame box;
    box.SetShape(&field);
    box.m_X = 10;
    box.m_Y = 10;
    box.m_Width = 0.4f;
    box.m_Height = 24;
    CRect r;
    // A width of 0.4 would round to nothing, yet the rectangle is kept at least one pixel wide.
    box.GetBoundingRect(r, CPoint{}, 1.0f);
    EXPECT_EQ(r.right - r.left, 1);

    // Twice the slider's size high: no scroll bar; a grey frame, a black cross.
    box.m_Width = 40;
    CDibSurface surface;
    surface.Create(70, 70);
    surface.Clear(255, 255, 255);
    ShapeDrawRequest request;
    request.surface = &surface;
    request.noMarkers = 1;
    box.Draw(request);
    EXPECT_EQ(surface.GetPixel(30, 10), render::MakeColorRef(0x99, 0x99, 0x99));
    // The slider size is the default 12, so a height of 24 is exactly the limit and still too low
    // for a scroll bar. The box spans x 10 to 50, which puts x 46 where the track would be.
    EXPECT_EQ(surface.GetPixel(46, 20), render::MakeColorRef(255, 255, 255));
    // One pixel taller: the track's fill appears at the right edge.
    box.m_Height = 25;
    surface.Clear(255, 255, 255);
    box.Draw(request);
    EXPECT_EQ(surface.GetPixel(46, 30), render::MakeColorRef(0xED, 0xE6, 0xED));

    // The resize handles stretch the box from the source's.
    box.m_Selected = 1;
    CTextFieldByFrame source;
    source.SetShape(&field);
    source.m_Width = 40;
    source.m_Height = 20;
    // The result is built from the source's size: its width of 40 grown by half is 60, and the
    // height becomes the source's 20 although the box itself stood at 25.
    box.StretchSelected(source, 0, 40, 0, 20, 0, 0.5f, 0, 0);
    EXPECT_FLOAT_EQ(box.m_Width, 60);
    EXPECT_FLOAT_EQ(box.m_Height, 20);
    // A source without width gives nothing to scale, so the box keeps its 60.
    source.m_Width = 0;
    box.StretchSelected(source, 0, 40, 0, 20, 0, 1, 0, 0);
    EXPECT_FLOAT_EQ(box.m_Width, 60);
    source.SetShape(nullptr);
    box.SetShape(nullptr);
}

TEST(TextFieldBox, ScalesItsBoxAndMarksItsDefinitionsEffects)
{
    CScopedMainFrameState main;
    CTextField field("f");
    CTextFieldByFrame box;
    box.SetShape(&field);
    box.m_X = 10;
    box.m_Y = 20;
    box.m_Width = 40;
    box.m_Height = 20;
    // The box itself grows, not the field's placement matrix.
    box.ScaleAbout(2, 0, 0);
    // The position moves away from the given point by the same factor as the size: 0 + (10 - 0) *
    // 2 = 20. The placement scale must stay 1, or the enlargement would count twice.
    EXPECT_FLOAT_EQ(box.m_X, 20);
    EXPECT_FLOAT_EQ(box.m_Y, 40);
    EXPECT_FLOAT_EQ(box.m_Width, 80);
    EXPECT_FLOAT_EQ(box.m_Height, 40);
    EXPECT_FLOAT_EQ(box.GetSymbolScaleX(), 1);
    box.ScaleYAbout(0.5f, 0);
    EXPECT_FLOAT_EQ(box.m_Y, 20);
    EXPECT_FLOAT_EQ(box.m_Height, 20);
    EXPECT_FLOAT_EQ(box.m_Width, 80);

    // The marker is the box grown by 4 pixels: violet for the definition's
    // filters and blend modes, which win over green for transitions.
    box.m_X = 10;
    box.m_Y = 10;
    box.m_Width = 40;
    const uint32_t violet = render::MakeColorRef(150, 130, 255), green = render::MakeColorRef(0, 155, 70);
    const struct {
        int blend;
        bool transition;
        uint32_t marker;
    } cases[] = {{1, false, 0}, {3, false, violet}, {1, true, green}, {3, true, violet}};
    CDibSurface surface;
    surface.Create(70, 60);
    ShapeDrawRequest request;
    request.surface = &surface;
    for (const auto& c : cases) {
        field.SetBlendMode(c.blend);
        if (c.transition && field.m_Transitions.GetSize() == 0)
            field.m_Transitions.AddRaw(new CObject);
        if (!c.transition)
            field.m_Transitions.DeleteAll();
        surface.Clear(255, 255, 255);
        box.Draw(request);
        // Row 6 is 4 pixels above the box; row 7 between the marker's sides
        // lies inside the margin.
        int marked = 0, inked = 0, nearer = 0;
        // The marker's sides are at x 10 - 4 = 6 and 50 + 4 = 54. When marked equals inked, row 6
        // holds no second colour; when nearer is 0, the marker's upper edge is one pixel thick and
        // the margin below it is empty.
        for (int x = 0; x < 70; ++x) {
            marked += c.marker && surface.GetPixel(x, 6) == c.marker ? 1 : 0;
            inked += surface.GetPixel(x, 6) != render::MakeColorRef(255, 255, 255) ? 1 : 0;
            nearer += x > 6 && x < 54 && surface.GetPixel(x, 7) != render::MakeColorRef(255, 255, 255) ? 1 : 0;
        }
        EXPECT_EQ(marked > 0, c.marker != 0) << c.blend << " " << c.transition;
        EXPECT_EQ(inked, marked) << c.blend << " " << c.transition;
        EXPECT_EQ(nearer, 0) << c.blend << " " << c.transition;
    }
    field.m_Transitions.DeleteAll();
    box.SetShape(nullptr);
}

TEST(TextField, ASelectedFieldTakesTheScrollBarValuesInRecordOrder)
{
    CScopedDocumentHost host;
    CScopedMainFrameState main;
    CTextField field("f");
    field.m_Visible = 1;
    CTextFieldByFrame record;
    record.SetShape(&field);
    // The slider's values come first and the track's start at 14. The four transparencies differ
    // (10, 20, 30, 40), as do the colours, so that a mix-up in the copying shows in the checks
    // below.
    const CScrollSpecValues values{9, 2, 0x0000FF, 10, 0, 0x00FF00, 20, 14, 1, 0xFF0000, 30, 1, 0x123456, 40};
    EXPECT_EQ(record.ApplyTextFieldSettings(values), 0) << "not selected";
    EXPECT_EQ(field.m_ScrollSpecs, CScrollSpecs{});
    record.Select();
    EXPECT_EQ(record.ApplyTextFieldSettings(values), 1);
    const CScrollSpecs& s = field.m_ScrollSpecs;
    EXPECT_EQ(s.sliderSize, 9);
    EXPECT_EQ(s.sliderBorderColor, 0x0000FFu);
    EXPECT_EQ(s.sliderFillShown, 0);
    EXPECT_EQ(s.sliderFillTransparency, 20);
    EXPECT_EQ(s.trackWidth, 14);
    EXPECT_EQ(s.trackBorderColor, 0xFF0000u);
    EXPECT_EQ(s.trackFillColor, 0x123456u);
    EXPECT_EQ(s.trackFillTransparency, 40);
    EXPECT_EQ(field.GetScrollSpecsText(), "custom specs");
    // Other kinds ignore the values.
    ShapeByFrame plain;
    // This record holds the same text field and is selected too, so the 0 is due to its type
    // alone.
    plain.SetShape(&field);
    plain.Select();
    EXPECT_EQ(plain.ApplyTextFieldSettings(values), 0);
    plain.SetShape(nullptr);
    record.SetShape(nullptr);
}

}  // namespace
