// The bitmap filter kinds: schedules, FILTER record bytes, dialog rows and
// document records read and written back byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "../document/DocumentTextTest.h"
#include "../export_swf/SwfTestSupport.h"
#include "effects/FilterEffects.h"
#include "effects/LibrarySets.h"
#include "model/effect/EffectFactory.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"

namespace filter_effects_test {

// Gives the record as two-digit hex bytes with single spaces, so byte n starts at character 3n.
// The substr calls in later tests rely on this: substr(3, 11) skips the type byte and takes four
// bytes.
std::string RecordHex(const CEffect& effect, float t = 0.0f)
{
    swf_test::BufferWriter w;
    effect.WriteSwfFilter(*w, t);
    return swf_test::Hex(w.Written());
}

TEST(FilterSchedules, FactorsFollowThePointsAndKeepTheBaseOutsideThem)
{
    // A schedule is a run of "#factor|position" points, both in percent. "#100|0#50|100" falls
    // from 1.0 at the start to 0.5 at the end, so t 0.5 gives 0.75. Where no segment covers t
    // before the first point, the factor is 1.0 and the base value stays as it is.
    struct Case {
        const char* schedule;
        float t, factor;
        bool varies;
    } cases[] = {
        {kFullSchedule, 0.3f, 1.0f, false},
        {"#100|0#50|100", 0.5f, 0.75f, true},
        {"#100|0#50|100", 1.0f, 0.5f, true},
        {"#100|0#50|100", 7.0f, 0.5f, true},  // past the end counts as the end
        {"#50|20#100|100", 0.1f, 1.0f, true},  // before the first point
        {"#40|0", 0.6f, 1.0f, true},           // a single point
        {"#10|0#20|50#90|50#90|100", 0.5f, 0.2f, true},  // a shared position: the earlier segment
        {"#30|0#", 0.5f, 1.0f, true},          // a point without its bar ends the scan
        {"", 0.5f, 1.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.schedule) + " at " + std::to_string(c.t));
        EXPECT_FLOAT_EQ(CFilterEffectV8::GetScheduleFactor(c.schedule, c.t), c.factor);
        // Whether a schedule varies is asked of the text alone, not of a moment in it: "#40|0"
        // counts as varying although its factor at 0.6 is 1.0.
        EXPECT_EQ(CFilterEffectV8::ScheduleVaries(c.schedule), c.varies);
    }
}

TEST(FilterRecords, FieldsAreWrittenInThePlayersLayout)
{
    // Values are 16.16 fixed point, low byte first. -3 at factor 0.5 is -1.5, or 0xFFFE8000,
    // written 00 80 FE FF. Angles are turned into radians and the fraction is cut off: 45 degrees
    // is 0.7854, times 65536 is 51471.8, stored as 0xC90F. A negative angle is written as its
    // positive equivalent, so -90 becomes 270 degrees, 0x0004B65F.
    struct Case {
        const char* name;
        std::function<void(CExportSwf&)> write;
        const char* hex;
    } cases[] = {
        {"fixed 5", [](CExportSwf& w) { CFilterEffectV8::WriteScheduledFixed(w, 5, kFullSchedule, 0); },
         "00 00 05 00"},
        {"fixed -1.5", [](CExportSwf& w) { CFilterEffectV8::WriteScheduledFixed(w, -3, "#50|0#50|100", 0); },
         "00 80 FE FF"},
        {"angle 45", [](CExportSwf& w) { CFilterEffectV8::WriteScheduledAngle(w, 45, kFullSchedule, 0); },
         "0F C9 00 00"},
        {"angle -90", [](CExportSwf& w) { CFilterEffectV8::WriteScheduledAngle(w, -90, kFullSchedule, 0); },
         "5F B6 04 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        swf_test::BufferWriter w;
        c.write(*w);
        EXPECT_EQ(swf_test::Hex(w.Written()), c.hex);
    }
}

TEST(FilterRecords, EachKindAtItsDefaults)
{
    // The first byte is the filter type and the rest follows that type's layout. In the drop
    // shadow: colour and alpha 00 00 00 7F, two blurs of 5.0, the angle, a distance of 3.0,
    // strength 00 01 (1.0 in 8.8 fixed point) and the flags. Flag byte 21 holds one pass plus the
    // composite-source bit; A1 adds the inner bit. Blur keeps its pass count in the upper five
    // bits, so one pass is 08. The gradient kinds call BuildParameters first because a new one has
    // no bands until then.
    struct Case {
        const char* name;
        std::function<CFilterEffectV8*()> make;
        const char* hex;
    } cases[] = {
        {"drop shadow", [] { return new CDropShadowFilter; },
         "00 00 00 00 7F 00 00 05 00 00 00 05 00 0F C9 00 00 00 00 03 00 00 01 21"},
        {"blur", [] { return new CBlurFilter; }, "01 00 00 05 00 00 00 05 00 08"},
        {"glow", [] { return new CGlowFilter; }, "02 FF 00 00 7F 00 00 05 00 00 00 05 00 00 01 21"},
        {"bevel", [] { return new CBevelFilter; },
         "03 F9 F9 F9 FF 33 33 33 FF 00 00 05 00 00 00 05 00 0F C9 00 00 00 00 05 00 00 01 A1"},
        {"gradient bevel", [] { auto* e = new CGradientBevelFilter; e->BuildParameters(); return e; },
         "07 03 FF FF FF FF FF 00 00 00 00 00 00 FF 00 80 FF 00 00 05 00 00 00 05 00 0F C9 00 00 00 00 03 00 00 01 A1"},
        {"gradient glow", [] { auto* e = new CGradientGlowFilter; e->BuildParameters(); return e; },
         "04 02 FF FF FF 00 00 00 00 FF 00 FF 00 00 05 00 00 00 05 00 0F C9 00 00 00 00 05 00 00 01 21"},
        {"convolution", [] { return new CConvolutionFilter; },
         "05 03 03 00 00 80 3F 00 00 00 00 EC 51 38 3D 23 DB F9 3D EC 51 38 3D 23 DB F9 3D E7 FB A9 3E 23 DB F9 3D "
         "EC 51 38 3D 23 DB F9 3D EC 51 38 3D 00 00 00 00 01"},
        {"adjust colour", [] { return new CAdjustColorFilter; },
         "06 00 00 80 3F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3F 00 00 00 00 00 00 "
         "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3F 00 00 00 00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The maker hands over a bare pointer, so ownership is taken here, before any check can
        // fail.
        std::unique_ptr<CFilterEffectV8> effect(c.make());
        EXPECT_EQ(RecordHex(*effect), c.hex);
        EXPECT_FALSE(effect->HasVaryingSchedule());
        EXPECT_EQ(effect->GetRequiredPlayerVersion(), 8);
        // A copy writes the same record.
        std::unique_ptr<CEffect> copy(effect->Clone());
        // For the gradient kinds this also shows that the copy carries the bands, since their
        // count, colours and ratios are part of the record.
        EXPECT_EQ(RecordHex(*copy), c.hex);
    }
}

TEST(FilterRecords, ValuesAreBoundedWhereTheFieldsAre)
{
    CGlowFilter glow;
    glow.m_nAlpha = 300;
    // Strength is a percentage, so 50 means 0.5. In 8.8 fixed point that is 128, the raw value
    // named below, stored as 80 00.
    glow.m_nStrength = 50;
    // Alpha byte 255, strength 128.
    EXPECT_EQ(RecordHex(glow), "02 FF 00 00 FF 00 00 05 00 00 00 05 00 80 00 21");
    // Alpha is held at the lower end as well: -4 is written as 00 and does not wrap round to FC.
    glow.m_nAlpha = -4;
    EXPECT_EQ(RecordHex(glow).substr(3, 11), "FF 00 00 00");

    // Convolution at strength 0: the identity kernel, the bias kept.
    CConvolutionFilter convolution;
    convolution.m_nStrength = 0;
    // The bias is a plain float here, so 2.0 appears as 00 00 00 40 right after the divisor. In
    // the kernel only the centre entry is 1.0 (00 00 80 3F).
    convolution.m_nBias = 2;
    EXPECT_EQ(RecordHex(convolution),
              "05 03 03 00 00 80 3F 00 00 00 40 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 80 3F 00 00 00 "
              "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 01");

    // A gradient glow's middle band keeps ratio 127.
    CGradientGlowFilter gradient;
    auto band = std::make_unique<CFilterGradientBand>();
    // 0.5 times 255 is 127.5, and the fraction is dropped to give 7F. The new band's colour is
    // black with transparency 0, which the record stores the other way round, as alpha FF.
    band->m_Position = 0.5f;
    gradient.AddBand(std::move(band));
    EXPECT_EQ(RecordHex(gradient).substr(0, 20), "04 01 00 00 00 FF 7F");
}

// One filter object is used throughout, so each BuildMatrix call must start afresh from the
// fields; a leftover from an earlier call would spoil the exact values. Fields not under test go
// back to 0 between steps.
TEST(FilterRecords, ColourMatrixSteps)
{
    CAdjustColorFilter filter;
    // Contrast scales each channel by a gain and shifts it by 63.5 * (1 - gain), which leaves the
    // level 63.5 unmoved. At 50 the gain is 2 and the shift -63.5; at -50 the gain is 0.5 and the
    // shift 31.75.
    filter.m_nContrast = 50;
    filter.BuildMatrix(0);
    EXPECT_DOUBLE_EQ(filter.m_Matrix[0][0], 2.0);
    EXPECT_DOUBLE_EQ(filter.m_Matrix[1][4], -63.5);
    filter.m_nContrast = -50;
    filter.BuildMatrix(0);
    EXPECT_DOUBLE_EQ(filter.m_Matrix[2][2], 0.5);
    EXPECT_DOUBLE_EQ(filter.m_Matrix[2][4], 31.75);
    // A contrast past the table's end is held at its last entry.
    filter.m_nContrast = 400;
    filter.BuildMatrix(0);
    // The last entry is 10, so the gain is 11 however far the contrast goes beyond the table.
    EXPECT_DOUBLE_EQ(filter.m_Matrix[0][0], (10.0 * 127 + 127) / 127);
    filter.m_nContrast = 0;
    // With no saturation left, all three output rows hold the same luminance weights, so the
    // result is grey. The weights add up to 1, which keeps white at full level. The values come
    // from blending, hence the tolerance.
    filter.m_nSaturation = -100;
    filter.BuildMatrix(0);
    for (int r = 0; r < 3; ++r) {
        EXPECT_NEAR(filter.m_Matrix[r][0], 0.3086, 1e-9);
        EXPECT_NEAR(filter.m_Matrix[r][1], 0.6094, 1e-9);
        EXPECT_NEAR(filter.m_Matrix[r][2], 0.082, 1e-9);
    }
    filter.m_nSaturation = 0;
    filter.m_nBrightness = 20;
    filter.BuildMatrix(0);
    // Brightness is added to the offset column in colour levels and leaves the gains alone.
    EXPECT_DOUBLE_EQ(filter.m_Matrix[1][4], 20.0);
}

// Follows the dialog's path: BuildParameters makes rows from the members, the rows are edited and
// shown in a grid, and ReadParameters carries the grid's contents back into the members.
TEST(FilterRows, EditedRowsComeBackIntoTheMembers)
{
    CDropShadowFilter shadow;
    shadow.BuildParameters();
    // The rows are addressed by index below, so the count and the names at both ends are pinned
    // first. A row added or moved would otherwise send an edit to the wrong member.
    ASSERT_EQ(shadow.GetParameterCount(), 11);
    EXPECT_EQ(shadow.GetParameterAt(0)->GetName(), "Angle (degrees)");
    EXPECT_EQ(shadow.GetParameterAt(10)->GetName(), "Hide object");
    shadow.GetParameterAt(0)->SetValueText("-30");
    // The spread text of a row is the schedule of its value, which is how the angle row fills both
    // m_nAngle and m_AngleSchedule.
    shadow.GetParameterAt(0)->SetSpreadText("#100|0#20|100");
    shadow.GetParameterAt(8)->SetIntValue(2);  // quality high
    CMotionScriptParmList grid;
    grid.ShowParameters(shadow);
    shadow.ReadParameters(grid);
    EXPECT_EQ(shadow.m_nAngle, -30);
    EXPECT_EQ(shadow.m_AngleSchedule, "#100|0#20|100");
    EXPECT_EQ(shadow.m_nQuality, 2);
    EXPECT_TRUE(shadow.HasVaryingSchedule());

    // The gradient row's text and the bands it reads back.
    CGradientGlowFilter glow;
    glow.BuildParameters();
    const effects::CParameter* gradient = nullptr;
    // The gradient row is looked up by kind, so this part does not depend on its place in the
    // list.
    for (int i = 0; i < glow.GetParameterCount(); ++i)
        if (glow.GetParameterAt(i)->IsGradient())
            gradient = glow.GetParameterAt(i);
    ASSERT_TRUE(gradient);
    // Each point is "#colour|position", the colour being a decimal 0xAARRGGBB and the position
    // running from 0 to 10000. 16777215 is 0x00FFFFFF, fully transparent white; 4278190080 is
    // 0xFF000000, opaque black.
    EXPECT_EQ(gradient->GetValueText(), "#16777215|0#4278190080|10000");
    // 4278190335 is 0xFF0000FF, opaque blue. Reading it back swaps red and blue for the band's
    // colour and turns alpha into transparency: alpha 255 gives 0, and alpha 0 in the second point
    // gives 255.
    const_cast<effects::CParameter*>(gradient)->SetValueText("#4278190335|0#16777215|10000");
    // The same grid held the shadow's rows until now, so it has to show the glow before the glow
    // reads from it.
    grid.ShowParameters(glow);
    glow.ReadParameters(grid);
    ASSERT_EQ(glow.GetBandCount(), 2);
    EXPECT_EQ(glow.GetBandAt(0)->m_Color, 0xFF0000u);  // blue, as 0x00BBGGRR
    EXPECT_EQ(glow.GetBandAt(0)->m_Transparency, 0);
    EXPECT_EQ(glow.GetBandAt(1)->m_Transparency, 255);
    EXPECT_FLOAT_EQ(glow.GetBandAt(1)->m_Position, 1.0f);
}

class FilterDocumentTest : public DocumentTextTest {
protected:
    // The effect kinds must be registered before a document is opened, as the reader needs them to
    // build effects from their tags. The maker is global, so the destructor clears it and later
    // tests do not inherit it.
    FilterDocumentTest() { effects::RegisterEffectKinds(); }
    ~FilterDocumentTest() override { SetEffectMaker(nullptr); }
};

TEST_F(FilterDocumentTest, EveryKindIsBuiltOnOpenAndSavedByteForByte)
{
    // A schedule unlike kFullSchedule is given to one field in some of the filters, so a schedule
    // lost or read into another field would show up in the saved text.
    const std::string schedule = "#100|0#40|50#100|100";
    // Each filter opens with its kind tag, followed by tag and value lines in the order in which
    // they are saved. That order matters because the text is compared as a block. Most values are
    // picked away from the defaults, and an $fbd$ group belongs to the gradient filter before it.
    const std::string filters = Lines({
        "$dsf$", "$al$", "200", "$an$", "-30", "$bx$", "8", "$by$", "6", "$di$", "4", "$st$", "150", "$ho$", "1",
        "$in$", "0", "$kn$", "1", "$qu$", "2", "$co$", "16711935", "$als$", schedule, "$ans$", kFullSchedule,
        "$bxs$", kFullSchedule, "$bys$", kFullSchedule, "$dis$", kFullSchedule,
        "$blr$", "$bx$", "4", "$by$", "9", "$qu$", "1", "$bxs$", schedule, "$bys$", kFullSchedule,
        "$glf$", "$al$", "90", "$bx$", "3", "$by$", "3", "$st$", "100", "$in$", "1", "$kn$", "0", "$qu$", "0", "$co$",
        "255", "$als$", kFullSchedule, "$bxs$", kFullSchedule, "$bys$", kFullSchedule,
        "$bef$", "$al1$", "255", "$al2$", "128", "$an$", "45", "$bx$", "5", "$by$", "5", "$di$", "5", "$st$", "100",
        "$in$", "2", "$kn$", "0", "$qu$", "1", "$co1$", "16382457", "$co2$", "3355443", "$al1s$", kFullSchedule,
        "$al2s$", kFullSchedule, "$ans$", kFullSchedule, "$bxs$", kFullSchedule, "$bys$", kFullSchedule, "$dis$",
        kFullSchedule,
        "$ggf$", "$an$", "45", "$bx$", "5", "$by$", "5", "$di$", "5", "$st$", "100", "$in$", "1", "$kn$", "0",
        "$qu$", "0", "$ans$", kFullSchedule, "$bxs$", kFullSchedule, "$bys$", kFullSchedule, "$dis$", kFullSchedule,
        "$fbd$", "$col$", "16777215", "$pos$", "0", "$tra$", "255", "$fbd$", "$col$", "0", "$pos$", "0.25", "$tra$", "0",
        "$acf$", "$hu$", "30", "$sa$", "-20", "$br$", "10", "$co$", "5", "$hus$", schedule, "$sas$", kFullSchedule,
        "$brs$", kFullSchedule, "$cos$", kFullSchedule,
        "$gbf$", "$an$", "45", "$bx$", "5", "$by$", "5", "$di$", "3", "$st$", "100", "$in$", "0", "$kn$", "0",
        "$qu$", "0", "$ans$", kFullSchedule, "$bxs$", kFullSchedule, "$bys$", kFullSchedule, "$dis$", kFullSchedule,
        "$fbd$", "$col$", "255", "$pos$", "0.5", "$tra$", "0",
        "$cnv$", "$tm$", "3", "$st$", "100", "$bi$", "0", "$m0$", "0.045", "$m1$", "0.122", "$m2$", "0.045", "$m3$",
        "0.122", "$m4$", "0.332", "$m5$", "0.122", "$m6$", "0.045", "$m7$", "0.122", "$m8$", "0.045", "$sst$",
        kFullSchedule, "$sbi$", kFullSchedule,
    });
    ASSERT_EQ(Open(MovieRecord(1, 0) + PlainShapeDefinition() + filters), 1) << m_Messages.LastText();
    CShapeParent* shape = m_Doc.GetMovie()->GetShapeParent(0);
    ASSERT_TRUE(shape);
    // This count has to hold before the indexed checks below, which also show that the filters
    // keep their file order.
    ASSERT_EQ(shape->GetFilterEffectV8Count(), 8);
    EXPECT_TRUE(shape->GetFilterEffectV8At(0)->IsDropShadowFilter());
    EXPECT_TRUE(shape->GetFilterEffectV8At(1)->IsBlurFilter());
    EXPECT_TRUE(shape->GetFilterEffectV8At(1)->HasVaryingSchedule());
    EXPECT_TRUE(shape->GetFilterEffectV8At(2)->IsGlowFilter());
    EXPECT_TRUE(shape->GetFilterEffectV8At(3)->IsBevelFilter());
    EXPECT_TRUE(shape->GetFilterEffectV8At(4)->IsGradientGlowFilter());
    // The two $fbd$ groups went to this filter and the single later one to the gradient bevel, so
    // bands do not drift between neighbours.
    EXPECT_EQ(shape->GetFilterEffectV8At(4)->GetBandCount(), 2);
    EXPECT_TRUE(shape->GetFilterEffectV8At(5)->IsAdjustColorFilter());
    EXPECT_TRUE(shape->GetFilterEffectV8At(6)->IsGradientBevelFilter());
    EXPECT_EQ(shape->GetFilterEffectV8At(6)->GetBandCount(), 1);
    EXPECT_TRUE(shape->GetFilterEffectV8At(7)->IsConvolutionFilter());

    // The document is saved with CR LF line ends while the test text uses bare LF, so each newline
    // gets its CR before the comparison.
    std::string crlf;
    for (char c : filters) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    // The eight filters must appear as one unbroken run. The rest of the saved document is not
    // compared here.
    EXPECT_NE(Save().find(crlf), std::string::npos);
}

// Parts that only textillate effects and the gradient-bar preloader keep are
// read past after a filter, and the file goes on.
TEST_F(FilterDocumentTest, PartsOfOtherKindsAfterAFilterAreReadPast)
{
    const std::string band = Lines({"$col$", "255", "$pos$", "0.5", "$tra$", "0"});
    const std::string key = Lines({"$chf$", "$kc$", "65280", "$ct$", "0.4", "$lt$", "1", "$tr$", "0", "$pb$", "1",
                                   "$im$", "0"});
    // Foreign parts stand both before and after the $chf$ record. Reading past too little or too
    // much of the earlier ones would make the reader miss that record or fail to open the file.
    ASSERT_EQ(Open(MovieRecord(1, 0) + PlainShapeDefinition() + DropShadow() + CssSet("$tii$", "in part") + "$fbi$\n" +
                   band + "$fbo$\n" + band + key + CssSet("$tip$", "options part") + "$fbd$\n" + band),
        1)
        << m_Messages.LastText();
    CShapeParent* shape = m_Doc.GetMovie()->GetShapeParent(0);
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->GetFilterEffectV8Count(), 1);
    // A drop shadow keeps no bands, so the $fbd$ group at the end must not be attached to it.
    EXPECT_EQ(shape->GetFilterEffectV8At(0)->GetBandCount(), 0);
    EXPECT_EQ(shape->GetFilterEffectV10Count(), 1);
    // What was read past is not kept for saving, so neither the texts nor the band tags come back.
    const std::string saved = Save();
    for (const char* dropped : {"in part", "options part", "$fbi$", "$fbo$", "$fbd$"})
        EXPECT_EQ(saved.find(dropped), std::string::npos) << dropped;
}

TEST_F(FilterDocumentTest, AMissingTagNamesItAndTheKind)
{
    // $dis$ stands where $cos$ is due, with a valid schedule after it. The reader must therefore
    // notice the wrong tag itself, not a bad value or the end of the file.
    const std::string cut = Lines({"$acf$", "$hu$", "0", "$sa$", "0", "$br$", "0", "$co$", "0", "$hus$", kFullSchedule,
                                   "$sas$", kFullSchedule, "$brs$", kFullSchedule, "$dis$", kFullSchedule});
    EXPECT_EQ(Open(MovieRecord(1, 0) + PlainShapeDefinition() + cut), 0);
    bool named = false;
    // Every message shown is searched, since the failed open may report more than one. The text
    // must match in full, with both the expected tag and the class name.
    for (const auto& shown : m_Messages.shown)
        named = named || shown.text == "expected $cos$ in CAdjustColorFilter";
    EXPECT_TRUE(named) << m_Messages.LastText();
}

}  // namespace filter_effects_test
