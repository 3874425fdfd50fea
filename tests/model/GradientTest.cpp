/*
 * Checks gradients in two parts: the 256-entry colour tables built from their bands, and the
 * tagged text records they are saved to and loaded from. MakeGradient builds a gradient from band
 * values, BuildColorTable fills four channel tables from it, and At reads one index across them.
 * For records, Write runs a chosen save method into a string, and ReadGradient parses such a
 * string back. Failed loads show up as recorded messages, failed saves as lines in the writing
 * state's problem report.
 */
#include "model/gradient/Gradient.h"

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "platform/Messages.h"

#include <gtest/gtest.h>

#include <sstream>

#include <array>
#include <cmath>

namespace {

struct BandSpec {
    float position;
    uint32_t color;
    int transparency;
};

// Bands are added in the order given, without sorting, and the gradient takes ownership of them.
std::unique_ptr<CGradient> MakeGradient(std::initializer_list<BandSpec> specs)
{
    auto gradient = std::make_unique<CGradient>();
    for (const BandSpec& spec : specs) {
        auto band = std::make_unique<CGradientBand>();
        band->m_Position = spec.position;
        band->m_Color = spec.color;
        band->m_Transparency = spec.transparency;
        gradient->AddBand(std::move(band));
    }
    return gradient;
}

// The four channels at one index.
std::array<int32_t, 4> At(const CGradient& g, int j)
{
    const auto& t = g.GetColorTables();
    return {t[0][j], t[1][j], t[2][j], t[3][j]};
}

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kRed = 0x0000FF;
constexpr uint32_t kBlue = 0xFF0000;

}  // namespace

TEST(GradientColorTable, BlackToWhiteIsTheIdentityRamp)
{
    // The step is held in 1/256 units: (255 << 8) / 255 = 256 exactly, so no rounding disturbs the
    // ramp and index j holds j.
    auto g = MakeGradient({{0.0f, 0, 0}, {1.0f, kWhite, 255}});
    g->BuildColorTable(0);
    for (int j = 0; j < 256; ++j)
        ASSERT_EQ(At(*g, j), (std::array<int32_t, 4>{j, j, j, j})) << "index " << j;
}

TEST(GradientColorTable, OneBandFillsTheWholeTable)
{
    // The position of a lone band does not matter: there is nothing to interpolate with, so its
    // colour also fills the indices before it.
    auto g = MakeGradient({{0.4f, 0x123456, 7}});
    g->BuildColorTable(0);
    for (int j = 0; j < 256; ++j)
        ASSERT_EQ(At(*g, j), (std::array<int32_t, 4>{0x56, 0x34, 0x12, 7})) << "index " << j;
}

TEST(GradientColorTable, FadeMovesTransparencyTowardOpaqueEnd)
{
    auto g = MakeGradient({{0.0f, 0, 100}, {1.0f, 0, 255}});
    g->BuildColorTable(128);
    EXPECT_EQ(At(*g, 0)[3], 177);  // 100 + (155 × 128 >> 8)
    // The end band stays at 255, so the ramp runs from 177 over a range of 78. At index 255 it has
    // added 78 * 255 >> 8 = 77, which gives 254 and not 255.
    EXPECT_EQ(At(*g, 255)[3], 254);  // the ramp's step truncates: (78 << 8) / 255 = 78
}

TEST(GradientColorTable, BandSharingAnIndexIsPassedOver)
{
    // 0.5 and 0.501 both map to index 127: the blue band is passed over and
    // the white one interpolates from red.
    auto g = MakeGradient({{0.0f, 0, 0}, {0.5f, kRed, 0}, {0.501f, kBlue, 0}, {1.0f, kWhite, 0}});
    g->BuildColorTable(0);
    EXPECT_EQ(At(*g, 127), (std::array<int32_t, 4>{255, 0, 0, 0}));
    EXPECT_EQ(At(*g, 255), (std::array<int32_t, 4>{255, 255, 255, 0}));
    // Black, red and white all have equal green and blue, so a trace of the skipped blue band
    // would show up as a difference between the two.
    for (int j = 0; j < 256; ++j)
        ASSERT_EQ(At(*g, j)[2] == At(*g, j)[1], true) << "no blue anywhere, index " << j;
}

TEST(GradientColorTable, PassedOverLastBandLeavesNoStaleTail)
{
    auto g = MakeGradient({{0.0f, kBlue, 0}, {1.0f, kBlue, 0}});
    g->BuildColorTable(0);
    auto h = MakeGradient({{0.0f, 0, 0}, {0.5f, kRed, 0}, {0.501f, kWhite, 0}});
    // Plants an all-blue table in h before it is built. The white band shares index 127 with the
    // red one and is passed over, so the build must still overwrite 128 to 255 itself, or the blue
    // would survive there.
    std::copy(&g->m_ColorTable[0][0], &g->m_ColorTable[0][0] + 4 * 256, &h->m_ColorTable[0][0]);
    h->BuildColorTable(0);
    // Index 127 ends the ramp toward red; after it the red stop holds.
    for (int j = 128; j < 256; ++j)
        ASSERT_EQ(At(*h, j), (std::array<int32_t, 4>{255, 0, 0, 0})) << "index " << j;
}

TEST(GradientColorTable, FreshAndEmptyGradientsHoldZeros)
{
    CGradient g;
    // With no bands there is no colour to take, and the build must leave zeros without touching a
    // first band.
    g.BuildColorTable(0);
    for (int j = 0; j < 256; ++j)
        ASSERT_EQ(At(g, j), (std::array<int32_t, 4>{0, 0, 0, 0}));
}

TEST(GradientColorTable, ValuesFromAFileStayInsideTheTable)
{
    // Positions outside 0...1 (or not a number) and transparencies outside
    // 0...255 neither write past the table nor leave it out of range.
    auto g = MakeGradient({{-3.0f, kRed, -40}, {7.5f, kWhite, 100000}, {NAN, 0, 0}});
    g->BuildColorTable(0);
    EXPECT_EQ(At(*g, 0), (std::array<int32_t, 4>{255, 0, 0, 0}));
    EXPECT_EQ(At(*g, 255), (std::array<int32_t, 4>{255, 255, 255, 255}));
    // A fade far above the 128 used earlier must still not push transparency past 255.
    g->BuildColorTable(1000);
    for (int j = 0; j < 256; ++j)
        ASSERT_LE(At(*g, j)[3], 255);
}

TEST(Gradient, SqrtIndex)
{
    // The result is the whole part of the square root, held to 0...255: 99 gives 9 and 100 gives
    // 10. Since 255 * 255 = 65025, 65024 still gives 254, and 65536 is held at 255 rather than
    // giving 256.
    const struct {
        int v, index;
    } cases[] = {{-5, 0}, {0, 0}, {1, 1}, {3, 1}, {4, 2}, {65024, 254}, {65025, 255}, {65535, 255}, {65536, 255}, {1 << 30, 255}, {100, 10}, {99, 9}};
    for (const auto& c : cases)
        EXPECT_EQ(CGradient::SqrtIndex(c.v), c.index) << "v = " << c.v;
}

TEST(Gradient, CloneCopiesBandsKindAndMatrix)
{
    auto g = MakeGradient({{0.25f, kRed, 3}});
    // A derived band is included because cloning must keep its class. A copy made as a plain
    // CGradientBand would fail the cast below.
    g->AddBand(std::make_unique<CFilterGradientBand>());
    g->m_Linear = 0;
    g->m_ScaleX = 2;
    g->m_ScaleY = 3;
    g->m_RotateSkew0 = 0.5f;
    g->m_RotateSkew1 = -0.5f;
    g->m_CenterX = 0.1f;
    g->m_CenterY = 0.9f;
    auto c = g->Clone();
    ASSERT_EQ(c->GetBandCount(), 2);
    // Bands are copied, not shared, so changing the clone leaves the source alone.
    EXPECT_NE(c->GetBand(0), g->GetBand(0));
    EXPECT_EQ(c->GetBand(0)->m_Position, 0.25f);
    EXPECT_EQ(c->GetBand(0)->m_Color, kRed);
    EXPECT_EQ(c->GetBand(0)->m_Transparency, 3);
    EXPECT_NE(dynamic_cast<CFilterGradientBand*>(c->GetBand(1)), nullptr);
    EXPECT_EQ(c->m_Linear, 0);
    EXPECT_EQ(c->m_ScaleX, 2);
    EXPECT_EQ(c->m_ScaleY, 3);
    EXPECT_EQ(c->m_RotateSkew0, 0.5f);
    EXPECT_EQ(c->m_RotateSkew1, -0.5f);
    EXPECT_EQ(c->m_CenterX, 0.1f);
    EXPECT_EQ(c->m_CenterY, 0.9f);
    EXPECT_THROW(g->GetBand(2), std::out_of_range);
}

namespace {

// Reads a gradient record the way the document reader does: the class tag,
// the gradient's pairs, then every band record that follows.
std::unique_ptr<CGradient> ReadGradient(const std::string& text, int* lines = nullptr)
{
    std::istringstream stream(text);
    CReadingState state;
    CRecordReader in(stream, state);
    std::string tag;
    in.ReadLine(tag);
    if (tag != "$gra$" && tag != "$gsa$")
        return nullptr;
    auto gradient = std::make_unique<CGradient>();
    if (!gradient->Load(in))
        return nullptr;
    // Ends when ReadLine finds no more text. That last attempt is counted in the reader's line
    // number as well.
    while (in.ReadLine(tag)) {
        if (tag != "$gbd$")
            return nullptr;
        // The band joins the gradient first and is then loaded in place through the returned
        // pointer. If the load fails, the gradient frees it on return.
        if (!gradient->AddBand(std::make_unique<CGradientBand>())->Load(in))
            return nullptr;
    }
    if (lines)
        *lines = state.m_ReaderLine;
    return gradient;
}

// The method's class is taken from the object, not deduced from the pointer. That lets a filter
// band be passed with &CGradientBand::Save, because a pointer to a base member converts to one of
// the derived class.
std::string Write(const auto& object, bool (std::remove_cvref_t<decltype(object)>::*save)(CRecordWriter&) const,
    CWritingState& state, bool* ok = nullptr)
{
    std::ostringstream stream;
    CRecordWriter out(stream, state);
    const bool saved = (object.*save)(out);
    if (ok)
        *ok = saved;
    return stream.str();
}

}  // namespace

TEST(GradientRecord, SavesAndReadsBackEqual)
{
    auto g = MakeGradient({{0.0f, kRed, 0}, {0.501f, 16711680, 128}, {1.0f, kWhite, 255}});
    g->m_Linear = 0;
    g->m_CenterX = 0.25f;
    g->m_CenterY = 0.75f;
    g->m_ScaleX = 1.5f;
    g->m_ScaleY = -2;
    g->m_RotateSkew0 = 0.125f;
    g->m_RotateSkew1 = -0.5f;
    CWritingState state;
    bool ok = false;
    const std::string text = Write(*g, &CGradient::Save, state, &ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(text.substr(0, 22), "$gra$\r\n$lin$\r\n0\r\n$gxt$");
    // Colours are written as decimal numbers and positions in short form: 0.501 comes out unpadded
    // and 1 has no decimals.
    EXPECT_NE(text.find("$gbd$\r\n$col$\r\n16711680\r\n$pos$\r\n0.501\r\n$tra$\r\n128\r\n"), std::string::npos);
    EXPECT_NE(text.find("$pos$\r\n1\r\n"), std::string::npos);

    int lines = 0;
    auto back = ReadGradient(text, &lines);
    ASSERT_NE(back, nullptr);
    // One class tag, seven tag and value pairs, then seven lines per band: its tag and three
    // pairs. With the final read that makes 37.
    EXPECT_EQ(lines, 1 + 14 + 3 * 7 + 1);  // the last read meets the end
    EXPECT_EQ(back->m_Linear, 0);
    EXPECT_EQ(back->m_CenterX, 0.25f);
    EXPECT_EQ(back->m_CenterY, 0.75f);
    EXPECT_EQ(back->m_ScaleX, 1.5f);
    EXPECT_EQ(back->m_ScaleY, -2);
    EXPECT_EQ(back->m_RotateSkew0, 0.125f);
    EXPECT_EQ(back->m_RotateSkew1, -0.5f);
    ASSERT_EQ(back->GetBandCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(back->GetBand(i)->m_Color, g->GetBand(i)->m_Color);
        EXPECT_EQ(back->GetBand(i)->m_Position, g->GetBand(i)->m_Position);
        EXPECT_EQ(back->GetBand(i)->m_Transparency, g->GetBand(i)->m_Transparency);
    }
    // The swatch form differs in its class tag only.
    const std::string sample = Write(*g, &CGradient::SaveAsSample, state);
    // The tag is five characters long, so everything from offset 5 on must match.
    EXPECT_EQ(sample, "$gsa$" + text.substr(5));
}

TEST(GradientRecord, ReadFailuresNameTheTag)
{
    // The pairs are read in a fixed order, so a tag that is skipped or misspelled fails at the
    // place where it was expected. The last case fails inside a band, and the message then names
    // the band's class.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"$gra$\n$lin$\n2\n", "bad value for $lin$ in CGradient"},
        {"$gra$\n$lin$\n1\n$gsx$\n1\n", "expected $gxt$ in CGradient"},
        {"$gra$\n$lin$\n1\n$gxt$\n0.5\n$gyt$\n0.5\n$gsx$\n1\n$gsy$\n1\n$grb$\n0\n$grx$\n0\n", "expected $grc$ in CGradient"},
        {"$gra$\n$line$\n1\n", "expected $lin$ in CGradient"},
        {"$gra$\n$lin$\n1\n$gxt$\n0.5\n$gyt$\n0.5\n$gsx$\n1\n$gsy$\n1\n$grb$\n0\n$grc$\n0\n$gbd$\n$col$\n0\n$tra$\n0\n",
            "expected $pos$ in CGradientBand"},
    };
    for (const auto& c : cases) {
        platform::ScopedMessageRecorder messages;
        EXPECT_EQ(ReadGradient(c.text), nullptr) << c.text;
        // Exactly one message per failure: the object that finds the problem reports it, and its
        // callers just pass the failure on. The recorder is new for each case, so counts do not
        // add up.
        ASSERT_EQ(messages.shown.size(), 1u) << c.text;
        EXPECT_EQ(messages.LastText(), c.message);
    }
}

TEST(GradientRecord, FilterBandTagsReadThroughTheSameLoad)
{
    CFilterGradientBand band;
    band.m_Color = 255;
    band.m_Position = 0.5f;
    band.m_Transparency = 9;
    CWritingState state;
    // The three forms share the same body and differ in the class tag, which is why one Load can
    // serve them all.
    const std::string primary = Write(band, &CGradientBand::Save, state);
    const std::string secondary = Write(band, &CGradientBand::SaveSecondary, state);
    const std::string tertiary = Write(band, &CGradientBand::SaveTertiary, state);
    EXPECT_EQ(primary.substr(0, 7), "$fbd$\r\n");
    EXPECT_EQ(secondary, "$fbi$" + primary.substr(5));
    EXPECT_EQ(tertiary, "$fbo$" + primary.substr(5));
    // A plain band writes nothing under the other two tags.
    const CGradientBand plain;
    EXPECT_EQ(Write(plain, &CGradientBand::SaveSecondary, state), "");

    std::istringstream stream(secondary);
    CReadingState reading;
    CRecordReader in(stream, reading);
    std::string tag;
    // The tag is consumed here, so Load never sees which of the three forms it is reading.
    in.ReadLine(tag);
    CFilterGradientBand back;
    ASSERT_TRUE(back.Load(in));
    EXPECT_EQ(back.m_Color, 255u);
    EXPECT_EQ(back.m_Position, 0.5f);
    EXPECT_EQ(back.m_Transparency, 9);
    // The reader records the base class name even though the object is a filter band.
    EXPECT_EQ(reading.m_ReaderClass, "CGradientBand");
}

TEST(GradientRecord, InvalidObjectsAreReportedAndFailTheSave)
{
    CWritingState state;
    bool ok = true;
    CGradient broken;
    broken.m_Valid = 0;
    // The check comes before any output, so an invalid gradient writes nothing at all.
    EXPECT_EQ(Write(broken, &CGradient::Save, state, &ok), "");
    EXPECT_FALSE(ok);
    EXPECT_EQ(state.m_ProblemReport, std::vector<std::string>{"bad CGradient pointer"});

    CWritingState second;
    auto g = MakeGradient({{0.0f, 0, 0}, {1.0f, 0, 0}});
    // 7 is refused just like 0, so m_Valid is not a plain zero or non-zero test.
    g->GetBand(1)->m_Valid = 7;
    Write(*g, &CGradient::Save, second, &ok);
    EXPECT_FALSE(ok);
    // The band reports first and the gradient then adds which list it was saving, so the report
    // reads from the inside out.
    EXPECT_EQ(second.m_ProblemReport,
        (std::vector<std::string>{"bad CGradientBand pointer", "m_GradientBands -- pBand->Save(out)"}));

    CWritingState third;
    CFilterGradientBand filter;
    filter.m_Valid = 0;
    Write(filter, &CGradientBand::SaveTertiary, third, &ok);
    EXPECT_FALSE(ok);
    // The filter band's own class name is reported, although the save was reached through a
    // CGradientBand method.
    EXPECT_EQ(third.m_ProblemReport, std::vector<std::string>{"bad CFilterGradientBand pointer"});
}
