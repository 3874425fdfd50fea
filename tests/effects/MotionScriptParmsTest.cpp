// The rows a parameterised effect builds from its settings, the grid the
// user edits, and the readers that take the edited rows back.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "effects/MotionScriptEffect.h"
#include "effects/ParameterRows.h"
#include "effects/Preloaders.h"
#include "model/font/FontName.h"
#include "platform/CodePage.h"
#include "ui/UiHost.h"

namespace {

// Every builder and reader is reachable from outside, as a subclass's own
// BuildParameters and ReadParameters call them.
class Probe : public CMotionScriptEffect {};

// The grid after building with `build`.
struct Built {
    // Declared before the grid so that it is destroyed after it: the grid's rows point back at
    // parameters the effect owns.
    Probe effect;
    CMotionScriptParmList grid;
    explicit Built(const std::function<void(Probe&)>& build)
    {
        build(effect);
        grid.ShowParameters(effect);
    }
    properties::CPropertyItem& Row(int index) { return *grid.GetItem(index); }
    std::string Text(int row) const
    {
        std::string text;
        grid.GetItem(row)->GetDisplayText(text);
        return text;
    }
    // A row's index as the readers see it: a choice's position, a whole
    // number's value.
    int Index(int row) const
    {
        // Starts at -1, which is no choice's position, so a row with no index to give ends at -1,
        // as the colour row does in the round-trip table.
        int index = -1;
        grid.GetItem(row)->GetCurSel(index);
        return index;
    }
};

}  // namespace

// Build a stored value, read it back unedited: the same value, and the row
// the builder chose.
TEST(MotionScriptParms, ChoiceBuildersPickByThresholdAndReadBack)
{
    const struct {
        const char* name;
        std::function<void(Probe&, float)> build;
        std::function<void(Probe&, const CMotionScriptParmList&, float&)> read;
        // The stored value and, below it, the position the builder must pick. Positions need not
        // rise with the value: the speed delays 30, 12 and 4 land on 0, 2 and 4.
        float value;
        int index;
    } cases[] = {
        {"speed factor -0.9", &Probe::AddSpeedFactorParm, &Probe::GetSpeedFactorParm, -0.9f, 4},
        {"speed factor -0.3", &Probe::AddSpeedFactorParm, &Probe::GetSpeedFactorParm, -0.3f, 1},
        {"speed factor -0.1", &Probe::AddSpeedFactorParm, &Probe::GetSpeedFactorParm, -0.1f, 0},
        {"speed delay 30", &Probe::AddSpeedDelayParm, &Probe::GetSpeedDelayParm, 30.0f, 0},
        {"speed delay 12", &Probe::AddSpeedDelayParm, &Probe::GetSpeedDelayParm, 12.0f, 2},
        {"speed delay 4", &Probe::AddSpeedDelayParm, &Probe::GetSpeedDelayParm, 4.0f, 4},
        {"speed 100 to 1000", &Probe::AddSpeed100To1000Parm, &Probe::GetSpeed100To1000Parm, 1000.0f, 4},
        {"speed 5 to 50", &Probe::AddSpeed5To50Parm, &Probe::GetSpeed5To50Parm, 15.0f, 1},
        {"speed 10 to 70", &Probe::AddSpeed10To70Parm, &Probe::GetSpeed10To70Parm, 50.0f, 3},
        {"gravity", &Probe::AddGravityParm, &Probe::GetGravityParm, 4.0f, 3},
        {"drag very low", &Probe::AddDragCoefficientParm, &Probe::GetDragCoefficientParm, 0.99f, 0},
        {"drag very high", &Probe::AddDragCoefficientParm, &Probe::GetDragCoefficientParm, 0.85f, 4},
        {"bounce", &Probe::AddBounceCoefficientParm, &Probe::GetBounceCoefficientParm, 0.95f, 3},
        {"rotations 2.5", &Probe::AddNumberOfRotationsParm, &Probe::GetNumberOfRotationsParm, 2.5f, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Built built([&](Probe& p) { c.build(p, c.value); });
        ASSERT_EQ(built.grid.GetItemCount(), 1);
        EXPECT_EQ(built.Index(0), c.index);
        // A reader that finds no row leaves its output alone, so this starts at a number no case
        // stores; a reader looking for the wrong key then fails the comparison.
        float back = 12345.0f;
        c.read(built.effect, built.grid, back);
        EXPECT_FLOAT_EQ(back, c.value);
    }
}

// Shown and stored numbers can differ, and the reader must undo what the builder did. In the
// opacity case a stored 80 shows as 100 - 80 = 20 and reads back as 80; rotation speeds -2 and 2
// take positions 0 and 4, an offset of 2.
TEST(MotionScriptParms, IntegerBuildersRoundTripAndKeepOutOfRangeValues)
{
    const struct {
        const char* name;
        std::function<void(Probe&, int)> build;
        std::function<void(Probe&, const CMotionScriptParmList&, int&)> read;
        int value;
        int shown;
        int back = -1;  // read back from the row; -1: the value
    } cases[] = {
        {"plain", &Probe::AddMaxBounceHeightParm, &Probe::GetMaxBounceHeightParm, 40, 40},
        // A value outside the row's range is stored as given, then held to
        // the range when the grid makes its row.
        {"outside the range", &Probe::AddMaxBounceHeightParm, &Probe::GetMaxBounceHeightParm, 2, 5, 5},
        {"opacity", &Probe::AddInitialTransparencyParm, &Probe::GetInitialTransparencyParm, 80, 20},
        {"background opacity", &Probe::AddBackgroundTransparencyParm, &Probe::GetBackgroundTransparencyParm, 30, 70},
        {"loop", &Probe::AddLoopParm, &Probe::GetLoopParm, 1, 1},
        {"flow", &Probe::AddFlowDirectionParm, &Probe::GetFlowDirectionParm, 14, 14},
        {"rotation speed", &Probe::AddRotationSpeedParm, &Probe::GetRotationSpeedParm, -2, 0},
        {"rotation speed back", &Probe::AddRotationSpeedParm, &Probe::GetRotationSpeedParm, 2, 4},
        {"speed in frames", &Probe::AddSpeedFramesParm, &Probe::GetSpeedFramesParm, 12, 2},
        {"colour", &Probe::AddColorParm, &Probe::GetColorParm, 0xFF0000, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Built built([&](Probe& p) { c.build(p, c.value); });
        EXPECT_EQ(built.Index(0), c.shown);
        int back = -777;
        c.read(built.effect, built.grid, back);
        // A back of -1 means the reader must return the stored value. Only the out-of-range case
        // names another number, because its 2 was raised to 5 when the row was made.
        EXPECT_EQ(back, c.back == -1 ? c.value : c.back);
    }
    // No grid here: making the row would raise the parameter's 2 to 5 and hide that the builder
    // itself applies no limit.
    Probe built;
    built.AddMaxBounceHeightParm(2);
    EXPECT_EQ(built.GetParameterAt(0)->GetValueText(), "2");
}

// Values at or past the edge of a rule. For frames, 21 gives position 0 and 20 gives 1, so the
// first step lies between them. Rotations of 3.5 and -0.5 both fall back to position 0. The axis
// is compared with its case: "V" gives 0, "v" gives 1. With both direction flags set, random wins
// and gives 2.
TEST(MotionScriptParms, EdgeValuesChooseAsTheirRulesSay)
{
    const struct {
        const char* name;
        std::function<void(Probe&)> build;
        int index;
    } cases[] = {
        {"flow 15", [](Probe& p) { p.AddFlowDirectionParm(15); }, 0},
        {"flow -1", [](Probe& p) { p.AddDirectionParm(-1); }, 0},
        {"speed frames 21", [](Probe& p) { p.AddSpeedFramesParm(21); }, 0},
        {"speed frames 20", [](Probe& p) { p.AddSpeedFramesParm(20); }, 1},
        {"rotations 1.25", [](Probe& p) { p.AddNumberOfRotationsParm(1.25f); }, 2},
        {"rotations 3.5", [](Probe& p) { p.AddNumberOfRotationsParm(3.5f); }, 0},
        {"rotations -0.5", [](Probe& p) { p.AddNumberOfRotationsParm(-0.5f); }, 0},
        {"axis V", [](Probe& p) { p.AddSpinAxisParm("V"); }, 0},
        {"axis v", [](Probe& p) { p.AddSpinAxisParm("v"); }, 1},
        {"direction random", [](Probe& p) { p.AddDirectionOfEffectParm(1, 1); }, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Built built(c.build);
        EXPECT_EQ(built.Index(0), c.index);
    }
}

TEST(MotionScriptParms, CombinedRowsBuildTwoAndReadBoth)
{
    // -1 stands for no loop. The pause row is still built and shows 18, but "no" in the first row
    // makes the reader answer -1 whatever that number is.
    Built noLoop([](Probe& p) { p.AddLoopPauseFramesParm(-1); });
    ASSERT_EQ(noLoop.grid.GetItemCount(), 2);
    EXPECT_EQ(noLoop.Text(0), "no");
    EXPECT_EQ(noLoop.Index(1), 18);
    int pause = 5;
    noLoop.effect.GetLoopPauseFramesParm(noLoop.grid, pause);
    EXPECT_EQ(pause, -1);

    Built loop([](Probe& p) { p.AddLoopPauseFramesParm(0); });
    EXPECT_EQ(loop.Text(0), "yes");
    loop.effect.GetLoopPauseFramesParm(loop.grid, pause);
    EXPECT_EQ(pause, 0);

    // A speed of 0 shows "no", yet its speed row holds 11. A speed of 5 shows as 16 and comes back
    // as 5, so the row holds a converted number, and only the reader's answer can be compared with
    // the setting.
    Built off([](Probe& p) { p.AddCursorBlinksParm(0); });
    EXPECT_EQ(off.Index(0), 0);
    EXPECT_EQ(off.Index(1), 11);
    Built on([](Probe& p) { p.AddCursorBlinksParm(5); });
    EXPECT_EQ(on.Index(0), 1);
    EXPECT_EQ(on.Index(1), 16);
    int speed = -1;
    on.effect.GetCursorBlinksParm(on.grid, speed);
    EXPECT_EQ(speed, 5);
    // "no" gives 0 whatever the speed row holds.
    off.effect.GetCursorBlinksParm(off.grid, speed);
    EXPECT_EQ(speed, 0);

    Built mask([](Probe& p) { p.AddRotateMaskParm(45); });
    int degrees = 0;
    mask.effect.GetRotateMaskParm(mask.grid, degrees);
    EXPECT_EQ(degrees, 45);
    mask.Row(0).SetCurSel(0);
    mask.effect.GetRotateMaskParm(mask.grid, degrees);
    EXPECT_EQ(degrees, 0);

    Built direction([](Probe& p) { p.AddDirectionOfEffectParm(1, 0); });
    int rightToLeft = 0, random = 1;
    direction.effect.GetDirectionOfEffectParm(direction.grid, rightToLeft, random);
    EXPECT_EQ(rightToLeft, 1);
    EXPECT_EQ(random, 0);
}

// A colour row shows "#" and a decimal number whose top byte is 255: 16711680 is 0xFF0000, which
// becomes 0xFFFF0000, or 4294901760. Black becomes 0xFF000000, or 4278190080.
TEST(MotionScriptParms, TextsOfColoursAndNumbers)
{
    Built colours([](Probe& p) {
        p.AddColorParm(16711680);
        p.AddColor1Parm(0);
        p.AddAfterImageTransparencyParm(0.5f);
        // This format alone would give " 0.500", but the row shows "0.5": padding and trailing
        // zeros are dropped, and 2.0 loses its point too. The after-image and emission rows keep
        // their formatted text.
        p.AddNumericParm(0.5f, 7, 0, 1, "%#6.3f");
        p.AddNumericParm(2.0f, 8, 0, 5, "%#6.3f");
        p.AddTimeOfFirstEmissionParm(12.5f);
    });
    EXPECT_EQ(colours.Text(0), "#4294901760");
    EXPECT_EQ(colours.Text(1), "#4278190080");
    // The row's text stays as formatted, its leading blank too.
    EXPECT_EQ(colours.Text(2), " 0.50");
    EXPECT_EQ(colours.Text(3), "0.5");
    EXPECT_EQ(colours.Text(4), "2");
    EXPECT_EQ(colours.Text(5), "  12.50");

    // A decimal comma reads as a point; a text without digits gives 0.
    colours.Row(2).SetValueText("0,75");
    float number = 0;
    colours.effect.GetAfterImageTransparencyParm(colours.grid, number);
    EXPECT_FLOAT_EQ(number, 0.75f);
    colours.Row(0).SetValueText("#");
    int colour = 5;
    colours.effect.GetColorParm(colours.grid, colour);
    EXPECT_EQ(colour, 0);
}

// Both cycle speed builders make a row that GetCycleSpeedParm looks up, so the second one's 30
// replaces the first one's 10. With an empty grid the readers differ: bounce height and speed
// factor stay untouched, while the axis text becomes "h".
TEST(MotionScriptParms, ReadersFindTheLaterRowAndKeepOutputsWithoutOne)
{
    Built twice([](Probe& p) {
        p.AddCycleSpeedParm(10);
        p.AddCycleSpeedRangeParm(30);
    });
    int cycle = 0;
    twice.effect.GetCycleSpeedParm(twice.grid, cycle);
    EXPECT_EQ(cycle, 30);

    Built none([](Probe&) {});
    int kept = 42;
    none.effect.GetMaxBounceHeightParm(none.grid, kept);
    EXPECT_EQ(kept, 42);
    float speed = 9;
    none.effect.GetSpeedFactorParm(none.grid, speed);
    EXPECT_EQ(speed, 9);
    // The transparency readers that start from full opacity give 0.
    none.effect.GetInitialTransparencyParm(none.grid, kept);
    EXPECT_EQ(kept, 0);
    std::string axis;
    none.effect.GetSpinAxisParm(none.grid, axis);
    EXPECT_EQ(axis, "h");
}

TEST(MotionScriptParms, ListRemovalsTestTheirArguments)
{
    Probe effect;
    effect.AddLoopParm(0);
    effect.AddMarginParm(5);
    Probe other;
    other.AddMarginParm(1);
    // The argument is looked up by identity, not by kind: the other effect's margin parameter is
    // not in this list, so nothing goes, although this effect has a margin of its own.
    EXPECT_EQ(effect.RemoveParameter(other.GetParameterAt(0)), 0);
    EXPECT_EQ(effect.RemoveParameterAt(2), 0);
    EXPECT_EQ(effect.RemoveParameterAt(-1), 0);
    EXPECT_EQ(effect.GetParameterCount(), 2);
    EXPECT_EQ(effect.RemoveParameter(effect.GetParameterAt(1)), 1);
    EXPECT_EQ(effect.GetParameterCount(), 1);
    // The second call runs on an empty list, which must be accepted; afterwards position 0 gives
    // null.
    effect.RemoveAllParameters();
    effect.RemoveAllParameters();
    EXPECT_EQ(effect.GetParameterCount(), 0);
    EXPECT_EQ(effect.GetParameterAt(0), nullptr);
}

// The preloader dialog's cycle: rows from the settings, one edited, the
// grid read back.
TEST(MotionScriptParms, APreloaderTakesAnEditedRowBack)
{
    CGlowBarPreloader glow;
    std::vector<effects::ParameterRow> rows = effects::ListParameterRows(glow);
    ASSERT_EQ(rows.size(), 6u);
    EXPECT_EQ(rows[0].label, "Progress bar width");
    EXPECT_EQ(rows[0].value, "100");
    EXPECT_EQ(rows[2].value, "#008000");
    EXPECT_EQ(rows[5].value, "yes");
    // Listing the rows leaves no parameters behind in the preloader, so it can be repeated without
    // rows piling up.
    EXPECT_EQ(glow.GetParameterCount(), 0);

    std::string error;
    EXPECT_TRUE(effects::EditParameterRow(glow, "Progress bar width", "250", error)) << error;
    EXPECT_TRUE(effects::EditParameterRow(glow, "Fill color", "#FF0000", error)) << error;
    EXPECT_TRUE(effects::EditParameterRow(glow, "Has shadow", "no", error)) << error;
    EXPECT_EQ(glow.m_Width, 250);
    EXPECT_EQ(glow.m_FillColor, 0xFF0000);
    EXPECT_EQ(glow.m_Shadow, 0);
    // Untouched rows read back unchanged.
    EXPECT_EQ(glow.m_Height, 10);
    EXPECT_EQ(glow.m_LineColor, 0x008000);

    // The reason is a part of the expected message, not all of it. Labels are matched whole:
    // "Shadow" finds no row although "Has shadow" exists. The value 501 lies one past the upper
    // limit.
    const struct {
        const char* label;
        const char* value;
        const char* reason;
    } refused[] = {
        {"Progress bar width", "501", "takes 1.000 to 500.000"},
        {"Progress bar width", "wide", "whole number"},
        {"Fill color", "red", "#RRGGBB"},
        {"Has shadow", "maybe", "no choice"},
        {"Shadow", "yes", "no row 'Shadow'"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.value);
        EXPECT_FALSE(effects::EditParameterRow(glow, c.label, c.value, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
    }
    EXPECT_EQ(glow.m_Width, 250);

    CTolvanePreloader bar;
    EXPECT_TRUE(effects::EditParameterRow(bar, "Line transparency top (0 - 255)", "40", error)) << error;
    EXPECT_EQ(bar.m_IsLineAlpha, 60);
    EXPECT_TRUE(effects::EditParameterRow(bar, "Text display", "kbytes loaded", error)) << error;
    EXPECT_EQ(bar.m_Display, 2);

    CZevFilePreloader file;
    EXPECT_TRUE(effects::EditParameterRow(file, "Pellwick .zev file", "intro.zev", error)) << error;
    EXPECT_EQ(file.m_FileName, "intro.zev");
}

// The gradient bar's two gradient rows: default bands when it has none,
// shown as "#" colour "|" position text, and an edited text read back into
// bands; the other list stays as it was.
TEST(MotionScriptParms, TheGradientBarsGradientRowsShowAndTakeBackTheBands)
{
    CTolvanePreloader bar;
    // Building also changes the bar itself: with no bands of its own it gets two default ones in
    // each list, so the count below is 2 before anything has been read back.
    bar.BuildParameters();
    CMotionScriptParmList grid;
    grid.ShowParameters(bar);
    ASSERT_EQ(grid.GetItemCount(), 23);
    EXPECT_EQ(grid.GetItem(17)->m_strKey, "3477");
    // Each band is "#", a decimal colour whose top byte is the opacity, "|" and the position in
    // ten-thousandths. 4281677109 is 0xFF353535, an opaque dark grey at 0; 4294967295 is opaque
    // white at 10000, the far end.
    EXPECT_EQ(grid.GetItem(17)->m_strValue, "#4281677109|0#4294967295|10000");
    EXPECT_EQ(grid.GetItem(22)->m_strKey, "3476");
    EXPECT_EQ(grid.GetItem(22)->m_strValue, "#4291875040|0#4291875040|10000");
    EXPECT_EQ(bar.GetFirstBandCount(), 2);

    // 2164195328 is 0x80FF0000: opacity 128 gives transparency 255 - 128 = 127, and red moves from
    // the high colour byte of the text to the low byte of m_Color, 0x0000FF. 4278190335 is
    // 0xFF0000FF, opaque blue, held as 0xFF0000; its position is 5000 / 10000 = 0.5.
    grid.GetItem(17)->SetValueText("#2164195328|0#4278190335|5000#4294967295|10000");
    bar.ReadParameters(grid);
    ASSERT_EQ(bar.GetFirstBandCount(), 3);
    const CFilterGradientBand* red = bar.GetFirstBandAt(0);
    EXPECT_EQ(red->m_Color, 0x0000FFu);
    EXPECT_EQ(red->m_Transparency, 127);
    EXPECT_EQ(red->m_Position, 0.0f);
    const CFilterGradientBand* blue = bar.GetFirstBandAt(1);
    EXPECT_EQ(blue->m_Color, 0xFF0000u);
    EXPECT_EQ(blue->m_Transparency, 0);
    EXPECT_EQ(blue->m_Position, 0.5f);
    ASSERT_EQ(bar.GetSecondBandCount(), 2);
    EXPECT_EQ(bar.GetSecondBandAt(1)->m_Color, 0xE0D0D0u);

    // Built again from the edited bands: no defaults added to them.
    bar.RemoveAllParameters();
    bar.BuildParameters();
    grid.ShowParameters(bar);
    EXPECT_EQ(grid.GetItem(17)->m_strValue, "#2164195328|0#4278190335|5000#4294967295|10000");

    // An emptied text reads back as one clear black band, which the two
    // defaults then follow.
    grid.GetItem(22)->SetValueText("");
    bar.ReadParameters(grid);
    ASSERT_EQ(bar.GetSecondBandCount(), 1);
    EXPECT_EQ(bar.GetSecondBandAt(0)->m_Color, 0u);
    EXPECT_EQ(bar.GetSecondBandAt(0)->m_Transparency, 255);
    EXPECT_EQ(bar.GetSecondBandAt(0)->m_Position, 0.0f);
    bar.RemoveAllParameters();
    bar.BuildParameters();
    // The band left by the empty text plus two defaults: 1 + 2 = 3. A single band does not hold
    // the defaults back, while the three edited bands of the other list did.
    EXPECT_EQ(bar.GetSecondBandCount(), 3);
}

// The text message's font rows: the installed faces by name, the four
// styles, and the character sets of the chosen face.
TEST(MotionScriptParms, TheTextMessagePicksItsFontStyleAndCharacterSet)
{
    // A new message has no face: its rows take the program's default face
    // and set, and keep them once another row is edited.
    {
        // The code page outlasts this block, so it is saved here and put back at the end. With
        // 1251 set, the fresh message must pick character set 204.
        const int codePage = platform::GetCodePage();
        ASSERT_TRUE(platform::SetCodePage(1251));
        CTextPreloader fresh;
        std::string error;
        EXPECT_TRUE(effects::EditParameterRow(fresh, "Font size", "20", error)) << error;
        EXPECT_EQ(fresh.m_FontName, ui::UiHost().MessageFace());
        EXPECT_EQ(fresh.m_CharSet, 204);
        EXPECT_EQ(fresh.m_FontSize, 20);
        platform::SetCodePage(codePage);
    }
    std::vector<std::string> faces;
    // Faces without a character set are left out. The rest are sorted because the checks below
    // take faces.front() to be the first face the font row offers.
    for (const auto& name : BuildInstalledFontNames())
        if (name->GetCharSetCount() > 0)
            faces.push_back(name->GetFaceName());
    std::sort(faces.begin(), faces.end());
    if (faces.empty())
        GTEST_SKIP() << "no installed fonts";
    // Lists the rows anew on each call, so it shows the message's present fields. A label that is
    // not found gives "(none)", which the character set check relies on.
    auto row = [](CTextPreloader& text, const std::string& label) {
        for (const effects::ParameterRow& r : effects::ListParameterRows(text))
            if (r.label == label)
                return r.value;
        return std::string("(none)");
    };
    CTextPreloader text;
    // The last face is used because an unknown face shows as the first one; with two or more faces
    // installed, a failed lookup cannot pass for a good one.
    text.m_FontName = faces.back();
    text.m_FontWeight = 700;
    text.m_Italic = 1;
    EXPECT_EQ(row(text, "Font"), faces.back());
    EXPECT_EQ(row(text, "Font style"), "Bold Italic");
    EXPECT_NE(row(text, "Character set"), "(none)");

    std::string error;
    EXPECT_TRUE(effects::EditParameterRow(text, "Font style", "Regular", error)) << error;
    // One row carries two fields: "Regular" must set the weight to 400 and also clear the italic
    // flag.
    EXPECT_EQ(text.m_FontWeight, 400);
    EXPECT_EQ(text.m_Italic, 0);
    EXPECT_TRUE(effects::EditParameterRow(text, "Font", faces.front(), error)) << error;
    EXPECT_EQ(text.m_FontName, faces.front());
    EXPECT_FALSE(effects::EditParameterRow(text, "Font", "No Such Face Anywhere", error));
    EXPECT_EQ(text.m_FontName, faces.front());

    // A face that is not installed: the first face shows, and the one set
    // offered is "Western".
    CTextPreloader missing;
    missing.m_FontName = "No Such Face Anywhere";
    missing.m_CharSet = 128;
    EXPECT_EQ(row(missing, "Font"), faces.front());
    EXPECT_EQ(row(missing, "Character set"), "Western");
    // Another row's edit leaves its face alone.
    EXPECT_TRUE(effects::EditParameterRow(missing, "Font size", "20", error)) << error;
    // The grid showed the first face and "Western", but reading it back must not write them over
    // the stored name and 128.
    EXPECT_EQ(missing.m_FontName, "No Such Face Anywhere");
    EXPECT_EQ(missing.m_CharSet, 128);
}
