// The 3D text effects: their shared record across file versions, the
// variables their templates run against, and the colour steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../document/DocumentTextTest.h"
#include "effects/LibrarySets.h"
#include "../export_swf/SwfBitReader.h"
#include "../export_swf/SwfTestSupport.h"
#include "effects/ThreeDEffects.h"
#include "effects/ThreeDProjection.h"
#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"
#include "model/effect/EffectFactory.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "platform/Messages.h"
#include "script/compiler/ActionScriptCompiler.h"
#include "script/compiler/ScriptDocument.h"

namespace three_d_effects_test {

// Builds the text as CRecordWriter puts it out, each line ended by "\r\n", the last one too.
std::string Crlf(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\r\n";
    return text;
}

// The result begins with the class tag, which Load does not expect: a caller that reads the text
// back has to drop the first line.
std::string Written(const CEffect& effect)
{
    std::ostringstream out;
    CWritingState state;
    CRecordWriter writer(out, state);
    EXPECT_EQ(effect.Save(writer), 1);
    return out.str();
}

// A closed square of side 20 about the outline's origin, wound either way.
C3dOutline Square(bool clockwise, float x0 = -10, float y0 = -10)
{
    // With y growing downward, the corners as listed run clockwise on the screen; reversing them
    // gives the other winding, with the start at the lower left corner.
    C3dOutline o;
    std::vector<std::pair<float, float>> corners = {{x0, y0}, {x0 + 20, y0}, {x0 + 20, y0 + 20}, {x0, y0 + 20}};
    if (!clockwise)
        std::reverse(corners.begin(), corners.end());
    for (auto [x, y] : corners)
        o.vertices.push_back({x, y});
    // The first point is repeated at the end, so a square has five vertices and its closing edge
    // is an explicit one. Push_back copes with an element of its own vector even when it has to
    // reallocate.
    o.vertices.push_back(o.vertices.front());
    return o;
}

TEST(ThreeDRecords, DefaultsAndOlderFilesReadIntoTodaysRecord)
{
    // The list starts with the class tag. The last case below feeds it back from its second entry
    // on, because Load starts behind the tag.
    const std::vector<std::string> defaults = {"$t3d$", "$nf$", "50", "$lo$", "1", "$fl$", "200", "$t$", "20",
        "$lt$", "0", "$pa$", "37", "$lx$", "0", "$ly$", "276", "$lz$", "155", "$ms$", "1", "$hf$", "0"};
    CTest3d fresh;
    EXPECT_EQ(Written(fresh), Crlf(defaults));
    EXPECT_EQ(fresh.GetRequiredPlayerVersion(), 6);
    const std::string path = fresh.GetTemplatePath();
    EXPECT_TRUE(path.ends_with("/3D Scripts/Test/effect.txt")) << path;

    struct Case {
        const char* name;
        int version;
        std::vector<std::string> read, written;
    } cases[] = {
        // Before 78 the record ends after "$lz$"; before 82 the x angle is
        // dropped and the y angle turns by 270, wrapping past 360 only.
        {"77", 77,
            {"$nf$", "40", "$lo$", "0", "$fl$", "300", "$t$", "10", "$lt$", "2", "$pa$", "30", "$lx$", "40", "$ly$",
                "100", "$lz$", "155"},
            {"$t3d$", "$nf$", "40", "$lo$", "0", "$fl$", "300", "$t$", "10", "$lt$", "2", "$pa$", "30", "$lx$", "0",
                "$ly$", "10", "$lz$", "155", "$ms$", "1", "$hf$", "0"}},
        {"81, a quarter turn lands on 360", 81,
            {"$nf$", "50", "$lo$", "1", "$fl$", "200", "$t$", "20", "$lt$", "0", "$pa$", "37", "$lx$", "5", "$ly$",
                "90", "$lz$", "155", "$ms$", "3", "$hf$", "0.3"},
            {"$t3d$", "$nf$", "50", "$lo$", "1", "$fl$", "200", "$t$", "20", "$lt$", "0", "$pa$", "37", "$lx$", "0",
                "$ly$", "360", "$lz$", "155", "$ms$", "3", "$hf$", "0.3"}},
        {"82 as written", 82, {defaults.begin() + 1, defaults.end()}, defaults},
    };
    platform::ScopedMessageRecorder messages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text;
        for (const std::string& line : c.read)
            text += line + "\n";
        CReadingState state;
        // The loaded version decides how the same lines are understood. At 77, $ly$ 100 becomes
        // 370 and wraps to 10; at 81, 90 becomes 360 and stays, since the wrap starts above 360;
        // at 82 the angle is taken as it stands.
        state.m_LoadedVersion = c.version;
        CRecordReader reader(text, state);
        CTest3d effect;
        ASSERT_EQ(effect.Load(reader), 1) << messages.LastText();
        // Whatever version was read, the record is written in the present form, with the fields an
        // older file lacks filled in from the defaults.
        EXPECT_EQ(Written(effect), Crlf(c.written));
        std::unique_ptr<CEffect> copy(effect.Clone());
        // The text alone would not prove the kind: the cast makes sure the clone has the derived
        // type and not just the same fields.
        ASSERT_TRUE(dynamic_cast<CTest3d*>(copy.get()));
        EXPECT_EQ(Written(*copy), Crlf(c.written));
    }
}

TEST(ThreeDRecords, AWrongTagNamesTheTagExpected)
{
    platform::ScopedMessageRecorder messages;
    CReadingState state;
    state.m_LoadedVersion = 113;
    // $t$ is left out, so the reader meets $lt$ in its place. The message names C3dEffect, the
    // base that reads the shared fields, although the object is a CTest3d.
    CRecordReader reader("$nf$\n50\n$lo$\n1\n$fl$\n200\n$lt$\n0\n", state);
    CTest3d effect;
    EXPECT_EQ(effect.Load(reader), 0);
    EXPECT_EQ(messages.LastText(), "expected $t$ in C3dEffect");
}

class ThreeDDocumentTest : public DocumentTextTest {
protected:
    ThreeDDocumentTest() { effects::RegisterEffectKinds(); }
    // Clears the effect maker for later tests, since the registration is not tied to the life of
    // this fixture.
    ~ThreeDDocumentTest() override { SetEffectMaker(nullptr); }
};

TEST_F(ThreeDDocumentTest, ADocumentKeepsItsEffectAsItsKind)
{
    const std::string record = Lines({"$t3d$", "$nf$", "12", "$lo$", "0", "$fl$", "250", "$t$", "8", "$lt$", "1",
        "$pa$", "40", "$lx$", "10", "$ly$", "20", "$lz$", "30", "$ms$", "2", "$hf$", "1.5"});
    ASSERT_EQ(Open(MovieRecord(1, 0) + PlainShapeDefinition() + record), 1) << m_Messages.LastText();
    CShapeParent* shape = m_Doc.GetMovie()->GetShapeParent(0);
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->Get3dEffectCount(), 1);
    auto* effect = dynamic_cast<CTest3d*>(shape->Get3dEffectAt(0));
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->GetFrameCount(), 12);
    EXPECT_FALSE(effect->IsLooping());
    std::string crlf;
    // The record was fed in with bare "\n" and is saved with "\r\n", so a carriage return is put
    // before each line feed to get the expected text.
    for (char c : record) {
        if (c == '\n')
            crlf += '\r';
        crlf += c;
    }
    EXPECT_NE(Save().find(crlf), std::string::npos);
}

TEST(ThreeDVariables, TemplatesRunAgainstTheFramesVariablesWhateverTheCase)
{
    CTest3d effect;
    effect.SetFrameCount(10);
    // The frame is 640 by 480 with a box from (100, 50) to (300, 150). The variables are derived
    // from it: width is 300 - 100 = 200, and lastsubframe is the frame count less one, 10 - 1 = 9.
    effect.SetFrameVariables({640, 480, 100, 50, 300, 150});
    const int shared = effect.GetScriptVariableCount();
    EXPECT_EQ(effect.GetScriptVariable("LastSubFrame"), 9.0f);
    EXPECT_EQ(effect.GetScriptVariable("width"), 200.0f);
    EXPECT_EQ(effect.GetScriptVariable("bglyphcentered"), 1.0f);
    // An unknown name reads as 0 instead of failing, so a misspelt variable in a template would go
    // unnoticed.
    EXPECT_EQ(effect.GetScriptVariable("nothing"), 0.0f);
    effect.SetScriptVariable("XROTATE", 15.0f);
    EXPECT_EQ(effect.GetScriptVariable("xrotate"), 15.0f);
    // Setting under another spelling must find the existing entry. A changed count would mean that
    // a second variable had been added beside the first.
    EXPECT_EQ(effect.GetScriptVariableCount(), shared);

    SimpleScriptDocument doc(6);
    effect.SetScriptVariable("frame", 4.0f);
    C3dScriptCompiler compiler(&doc);
    // With frame 4 and lastsubframe 9, yrotate is 4 / 9 * 360 = 160 however often the template
    // runs. Tz adds to itself, so two runs give 0 + 20 + 20 = 40, which also shows that Tz and tz
    // are one variable.
    compiler.ParseTemplate("yrotate = frame / lastsubframe * 360;\r\nTz = tz + thickness;");
    ASSERT_FALSE(compiler.HasError());
    effect.RunTemplate(compiler);
    effect.RunTemplate(compiler);  // nothing resets between runs
    EXPECT_FLOAT_EQ(effect.GetScriptVariable("yrotate"), 160.0f);
    EXPECT_EQ(effect.GetScriptVariable("tz"), 40.0f);

    // A template that does not compile changes nothing.
    platform::ScopedMessageRecorder messages;
    // The recorder above takes the compile message. RunTemplate is called on the failed compiler
    // on purpose: it has to leave xscale at the 1 it had before.
    C3dScriptCompiler broken(&doc);
    broken.ParseTemplate("xscale = (;");
    effect.RunTemplate(broken);
    EXPECT_EQ(effect.GetScriptVariable("xscale"), 1.0f);
}

// The template's arithmetic as its evaluator does it: single precision, an
// integer remainder, logical operators giving 0 or 1, x++ worth x before
// the step, and the Math functions.
TEST(ThreeDVariables, TemplatesComputeAsTheirEvaluatorDoes)
{
    // A negative operand counts as false, so -1 && 1 is 0. The remainder drops fractions first: 7
    // % 2.9 is 7 % 2 = 1. Division by zero gives infinity and no error. Halves round upward, 2.5
    // to 3 and -2.5 to -2.
    const struct {
        const char* script;
        const char* name;
        float value;
    } cases[] = {
        {"a = -1 && 1;", "a", 0.0f},
        {"a = 7 % 2.9;", "a", 1.0f},
        {"a = 1 / 0;", "a", std::numeric_limits<float>::infinity()},
        {"x = 2;\r\ny = x++;", "x", 3.0f},
        {"x = 2;\r\ny = x++;", "y", 2.0f},
        {"a = Math.abs(-2);", "a", 2.0f},
        {"a = Math.round(2.5);", "a", 3.0f},
        {"a = Math.round(-2.5);", "a", -2.0f},
        {"a = Math.min(3, 3);", "a", 3.0f},
    };
    SimpleScriptDocument doc(6);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.script);
        // A new effect for each script, because variables persist between runs and a value left in
        // "a" could hide a failure.
        CTest3d effect;
        C3dScriptCompiler compiler(&doc);
        compiler.ParseTemplate(c.script);
        ASSERT_FALSE(compiler.HasError());
        effect.RunTemplate(compiler);
        EXPECT_EQ(effect.GetScriptVariable(c.name), c.value);
    }
    // Math.random gives one value per second: of two tries, at most one
    // can straddle a second.
    C3dScriptCompiler random(&doc);
    random.ParseTemplate("a = Math.random();\r\nb = Math.random();");
    ASSERT_FALSE(random.HasError());
    CTest3d effect;
    bool same = false;
    // A second try is made just when the first gave two different values.
    for (int attempt = 0; attempt < 2 && !same; ++attempt) {
        effect.RunTemplate(random);
        same = effect.GetScriptVariable("a") == effect.GetScriptVariable("b");
    }
    EXPECT_TRUE(same);
}

TEST(ThreeDVariables, TemplateFilesAreJoinedAndStopBeforeAnOverlongLine)
{
    const auto dir = std::filesystem::temp_directory_path() / "pellwick-3d-template";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "effect.txt").string();
    // The file mixes line endings and has a line of 2560 blanks. The temporary stream is closed at
    // the end of this statement, so the data is on disk before ReadTemplate opens the file.
    std::ofstream(path, std::ios::binary) << "a = 1;\r\nb = 2;\n" << std::string(2560, ' ') << "\nc = 3;\n";
    std::string text;
    ASSERT_TRUE(C3dEffect::ReadTemplate(path, text));
    // Lines are joined with "\r\n" whatever ended them in the file, with none after the last.
    // Reading ends ahead of the long line, so "c = 3;" is missing too, yet the call still reports
    // success.
    EXPECT_EQ(text, "a = 1;\r\nb = 2;");
    EXPECT_FALSE(C3dEffect::ReadTemplate((dir / "missing.txt").string(), text));
    std::filesystem::remove_all(dir);
}

TEST(ThreeDVariables, AMissingTemplateIsNamedAndWritesNothing)
{
    const auto home = std::filesystem::temp_directory_path() / "pellwick-3d-empty-home";
    std::filesystem::create_directories(home);
    const char* previous = std::getenv("PELLWICK_HOME");
    // The value is copied because the pointer from getenv may no longer be valid once setenv has
    // changed the variable. After that, `previous` is used just to tell a variable that was unset
    // from one that was empty.
    const std::string kept = previous ? previous : "";
    setenv("PELLWICK_HOME", home.c_str(), 1);
    platform::ScopedMessageRecorder messages;
    CTest3d effect;
    C3dOutline square = Square(true);
    C3dSubject subject;
    // The subject keeps a pointer to the outline, so the square has to outlive it.
    subject.letters.push_back({&square});
    swf_test::BufferWriter w;
    int counter = 5;
    // A failed build must leave no trace: the counter keeps its 5, so no id is used up, and the
    // output stays empty.
    EXPECT_FALSE(effect.BuildSprite(*w, subject, nullptr, counter));
    EXPECT_EQ(counter, 5);
    EXPECT_TRUE(w.Written().empty());
    EXPECT_EQ(messages.LastText(), "Could not open the file " + (home / "3D Scripts/Test/effect.txt").string());
    // The environment belongs to the whole process, so it is put back as found. An unset variable
    // is removed again, not left as an empty string.
    if (previous)
        setenv("PELLWICK_HOME", kept.c_str(), 1);
    else
        unsetenv("PELLWICK_HOME");
}

TEST(ThreeDColours, HueSaturationValueAndLightSteps)
{
    // Hue is in degrees, saturation and value run to 255. For (200, 100, 50) the spread is 150:
    // saturation is 150 * 255 / 200 = 191 after truncation, and hue is 60 * (100 - 50) / 150 = 20.
    // A grey has no spread and gets hue 0.
    struct Case {
        int r, g, b, hue, s, v;
    } cases[] = {
        {255, 0, 0, 0, 255, 255}, {0, 255, 0, 120, 255, 255}, {0, 0, 255, 240, 255, 255},
        {255, 0, 255, 300, 255, 255}, {80, 80, 80, 0, 0, 80}, {200, 100, 50, 20, 191, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b));
        int hue = -1, s = -1, v = -1;
        C3dEffect::RgbToHsv(c.r, c.g, c.b, hue, s, v);
        EXPECT_EQ(hue, c.hue);
        EXPECT_EQ(s, c.s);
        EXPECT_EQ(v, c.v);
        int r = -1, g = -1, b = -1;
        C3dEffect::HsvToRgb(hue, s, v, r, g, b);
        // Hue and saturation have been cut to whole numbers, so the way back may miss a channel by
        // one.
        EXPECT_NEAR(r, c.r, 1);
        EXPECT_NEAR(g, c.g, 1);
        EXPECT_NEAR(b, c.b, 1);
    }
    // Black is lifted by 60 percent of its way to mid grey, white lowered by
    // a tenth of its way, and a colour summing to 382 kept.
    struct Light {
        // Each channel moves toward mid grey by itself, while the sum of the three decides how
        // far. In the last case the sum is 370, a little below 382, so the move is small: 250
        // falls to 247, 20 rises to 23 and 100 stays.
        int in[3], out[3];
    } lights[] = {
        {{0, 0, 0}, {76, 76, 76}},
        {{255, 255, 255}, {243, 243, 243}},
        {{127, 127, 128}, {127, 127, 128}},
        {{250, 100, 20}, {247, 100, 23}},
    };
    for (const Light& l : lights) {
        int r = l.in[0], g = l.in[1], b = l.in[2];
        C3dEffect::AdjustForLight(r, g, b);
        EXPECT_EQ(r, l.out[0]);
        EXPECT_EQ(g, l.out[1]);
        EXPECT_EQ(b, l.out[2]);
    }
}


struct DrawnShape {
    swf_test::Bytes bytes;
    // In twips, twenty to a pixel, and they cover everything drawn, side faces as well as the
    // front.
    int minX, maxX, minY, maxY;
};

DrawnShape Draw(const C3dOutline& outline, const C3dPose& pose, float opacity = 100, uint32_t colour = 0xC8C8C8)
{
    swf_test::BufferWriter w;
    w->BeginEffectShape(3);
    C3dProjection projection;
    projection.Init(&*w, {0, 0});
    projection.DrawShape(outline, opacity, 1, 0, 0, colour, pose, C3dLighting{});
    // The bounds are taken while the shape is still open, the bytes only after EndEffectShape has
    // completed it.
    DrawnShape out{{}, w->m_EffectMinX, w->m_EffectMaxX, w->m_EffectMinY, w->m_EffectMaxY};
    w->EndEffectShape();
    out.bytes = w.Written();
    return out;
}

TEST(ThreeDProjection, AFacingSquareIsDrawnAtItsSizeWithTheLightsShade)
{
    C3dPose pose;
    pose.thickness = 20;
    for (bool clockwise : {true, false}) {
        SCOPED_TRACE(clockwise ? "clockwise" : "anticlockwise");
        // Seen straight on, only the front is drawn, at its true size about
        // (150, 150): no side face widens the bounds.
        DrawnShape d = Draw(Square(clockwise), pose);
        // 2800 is 20 * (150 - 10) and 3200 is 20 * (150 + 10). A visible side face would push one
        // of the four bounds outward.
        EXPECT_EQ(d.minX, 2800);
        EXPECT_EQ(d.maxX, 3200);
        EXPECT_EQ(d.minY, 2800);
        EXPECT_EQ(d.maxY, 3200);
        // Header, id, bounds, one fill style: 200 under the default light
        // and 37 percent ambient is 184, opaque.
        ASSERT_GT(d.bytes.size(), 22u);
        // Byte 17 is the number of fill styles and byte 18 the type of the first; its red, green
        // and blue follow at 19 to 21 and its alpha at 22.
        EXPECT_EQ(d.bytes[17], 1);
        EXPECT_EQ(d.bytes[19], 184);
        EXPECT_EQ(d.bytes[22], 255);
    }
    // Opacity is a percentage turned into an alpha: 40 gives 40 * 255 / 100 = 102. Anything above
    // 100 is held at 255 and does not wrap around.
    EXPECT_EQ(Draw(Square(true), pose, 40).bytes[22], 102);
    EXPECT_EQ(Draw(Square(true), pose, 140).bytes[22], 255);
}

TEST(ThreeDProjection, TurnedAndNearLetters)
{
    C3dPose pose;
    pose.thickness = 20;
    // Moved to the right, the square shows its left side: that face reaches
    // back toward the centre beyond the front's left edge.
    C3dOutline right = Square(true, 40, -10);
    DrawnShape moved = Draw(right, pose);
    // The right edge stays exactly where the front puts it: the right side faces away from the eye
    // and adds nothing to the bounds.
    EXPECT_EQ(moved.maxX, 20 * (150 + 60));
    EXPECT_LT(moved.minX, 20 * (150 + 40));
    // Turned half a turn about y the back faces the eye instead: it now
    // lies on the projection plane, at true size, the front behind it.
    pose.yrotate = 180;
    DrawnShape turned = Draw(Square(true), pose);
    EXPECT_EQ(turned.minX, 2800);
    EXPECT_EQ(turned.maxX, 3200);
    // Brought within 20 pixels of the eye, the whole letter is left out.
    pose.yrotate = 0;
    // With the default focal length of 200, this brings the front to 10 pixels from the eye.
    pose.tz = -190;
    // No point was added, so the bound still has its starting value of 100000.
    EXPECT_EQ(Draw(Square(true), pose).minX, 100000);
}

TEST(ThreeDProjection, OrientationOfTheFirstSubPath)
{
    EXPECT_EQ(C3dProjection::GetOutlineOrientation(Square(true)), 1);
    EXPECT_EQ(C3dProjection::GetOutlineOrientation(Square(false)), 0);
    C3dOutline line;
    // Two points enclose no area, and a zero area is answered like the anticlockwise case.
    line.vertices = {{0, 0}, {10, 0}};
    EXPECT_EQ(C3dProjection::GetOutlineOrientation(line), 0);
    // An L shape: not convex, told by its area.
    C3dOutline ell;
    for (auto [x, y] : std::vector<std::pair<float, float>>{{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20},
                                                           {0, 0}})
        ell.vertices.push_back({x, y});
    // The cross products of the L's successive points add up to 600, an area of 300. With y
    // growing downward, a positive sum means clockwise. The turn at a single corner would not do,
    // because the inner corner turns the other way.
    EXPECT_EQ(C3dProjection::GetOutlineOrientation(ell), 1);
}

// The polygons of one effect shape read back from its bytes: each begins
// at a move; points are absolute twips, a curve adding its control and end.
struct Polygon {
    // Red is in the low byte and blue in the high one, the order in which the colours are handed
    // to the drawing calls.
    uint32_t rgb = 0;
    int alpha = 0, lineWidth = 0, curves = 0;
    // True when the style lists were replaced just before this polygon's move, false when it
    // shares the styles of the one before.
    bool newStyles = false;
    std::vector<std::pair<int, int>> points;
};

struct Styles {
    std::vector<std::pair<uint32_t, int>> fills;  // rgb, alpha
    std::vector<int> lineWidths;
    // The widths in bits of a fill and a line index in the records that follow. They change
    // whenever new style lists are read.
    int fillBits = 0, lineBits = 0;
};

Styles ReadStyles(swf_test::BitReader& r)
{
    Styles st;
    for (int n = r.UI8(); n-- > 0;) {
        EXPECT_EQ(r.UI8(), 0) << "a solid fill";
        const int red = r.UI8(), green = r.UI8(), blue = r.UI8();
        // The three colour bytes were read by separate declarators, and a braced list is evaluated
        // from left to right, so the alpha is sure to be the fourth byte taken from the stream.
        st.fills.push_back({static_cast<uint32_t>(red | green << 8 | blue << 16), r.UI8()});
    }
    for (int n = r.UI8(); n-- > 0;) {
        // The colour behind each width is four bytes that are skipped; the tests look at line
        // widths only.
        st.lineWidths.push_back(r.UI16());
        for (int k = 0; k < 4; ++k)
            r.UI8();
    }
    const int bits = r.UI8();
    st.fillBits = bits >> 4;
    st.lineBits = bits & 15;
    return st;
}

// Takes the bytes of one whole shape tag, header included. Position and line style carry over from
// record to record as the format demands, while each move starts a new polygon.
std::vector<Polygon> Polygons(const swf_test::Bytes& bytes)
{
    swf_test::BitReader r(bytes);
    const int header = r.UI16();
    // A length field with all six bits set means that the real length follows in four more bytes,
    // read here as two 16-bit halves and dropped.
    if ((header & 0x3F) == 0x3F)
        r.UI16(), r.UI16();
    r.UI16();  // id
    const int rectBits = static_cast<int>(r.U(5));
    for (int k = 0; k < 4; ++k)
        r.S(rectBits);
    Styles st = ReadStyles(r);
    std::vector<Polygon> out;
    bool pendingNew = false;
    int x = 0, y = 0, line = 0;
    for (;;) {
        // A first bit of 0 marks a change of style or position, or the end; 1 marks an edge. A
        // change record with no flag set ends the shape.
        if (r.U(1) == 0) {
            const int flags = static_cast<int>(r.U(5));
            if (flags == 0)
                return out;
            if (flags & 0x01) {
                const int bits = static_cast<int>(r.U(5));
                // A move gives a position from the shape's origin, not from the last point, so it
                // is assigned and not added.
                x = r.S(bits);
                y = r.S(bits);
            }
            // The left fill is not used, but its bits still have to be consumed, or the right fill
            // and everything behind it would be read from the wrong place.
            const int fill0 = flags & 0x02 ? static_cast<int>(r.U(st.fillBits)) : 0;
            // -1 stands for a record that names no right fill, which is not the same in the stream
            // as index 0, no fill. Both take the colour of the polygon before when the new one is
            // made.
            const int fill1 = flags & 0x04 ? static_cast<int>(r.U(st.fillBits)) : -1;
            (void)fill0;
            if (flags & 0x08)
                line = static_cast<int>(r.U(st.lineBits));
            if (flags & 0x10) {
                // The new lists come last in the record, after its own indices have been read at
                // the old widths. Such a record starts no polygon; the note is kept for the next
                // move.
                st = ReadStyles(r);
                pendingNew = true;
                continue;
            }
            Polygon p;
            // Style indices count from 1. A move without a fill index continues the current fill,
            // as the second contour of a ring's cap does, and so inherits the colour of the
            // polygon before it.
            if (fill1 >= 1 && static_cast<size_t>(fill1) <= st.fills.size())
                std::tie(p.rgb, p.alpha) = st.fills[static_cast<size_t>(fill1 - 1)];
            else if (!out.empty())
                p.rgb = out.back().rgb, p.alpha = out.back().alpha;
            p.lineWidth = line >= 1 && static_cast<size_t>(line) <= st.lineWidths.size()
                              ? st.lineWidths[static_cast<size_t>(line - 1)]
                              : 0;
            p.newStyles = pendingNew;
            pendingNew = false;
            p.points.push_back({x, y});
            out.push_back(p);
            continue;
        }
        swf_test::ShapeRecord rec;
        const bool straight = r.U(1) != 0;
        // The field holds the number of bits less two, so the 2 has to be added before any
        // coordinate is read.
        const int n = static_cast<int>(r.U(4)) + 2;
        if (straight) {
            int dx = 0, dy = 0;
            // A first bit of 1 means that both differences are stored. Otherwise one more bit
            // tells a vertical edge from a horizontal one, and just that one difference is
            // present.
            if (r.U(1)) {
                dx = r.S(n);
                dy = r.S(n);
            } else if (r.U(1)) {
                dy = r.S(n);
            } else {
                dx = r.S(n);
            }
            x += dx, y += dy;
        } else {
            // A curve's control point is relative to the current point, and its end is relative to
            // the control point, so the position has to be moved twice, in this order.
            x += r.S(n), y += r.S(n);
            out.back().points.push_back({x, y});
            x += r.S(n), y += r.S(n);
            ++out.back().curves;
        }
        out.back().points.push_back({x, y});
    }
}

std::vector<Polygon> DrawPolygons(const C3dOutline& outline, const C3dPose& pose, const C3dLighting& light = {},
                                  bool centred = false)
{
    swf_test::BufferWriter w;
    w->BeginEffectShape(3);
    C3dProjection projection;
    // The projection centre is (100, 100), and the uncentred form also draws with its origin
    // there. An outline point (40, 40) on the front therefore lands at 150 + 40 pixels, or 3800
    // twips. The centred form uses half extents 5 and 5, scale 2 and pen (10, 0).
    projection.Init(&*w, {100, 100});
    if (centred)
        projection.DrawGlyphCentred(outline, 100, 5, 5, 2, 10, 0, 0xC8C8C8, pose, light);
    else
        projection.DrawShape(outline, 100, 1, 100, 100, 0xC8C8C8, pose, light);
    w->EndEffectShape();
    return Polygons(w.Written());
}

// The hue of an object's colour turns through the frames as many times as
// the effect says; the light's shading and lifting keep the hue.
TEST(ThreeDColours, TheHueTurnsOverTheFramesByTheCycles)
{
    const auto home = std::filesystem::temp_directory_path() / "pellwick-3d-hue-home";
    std::filesystem::create_directories(home / "3D Scripts" / "Test");
    // An empty template is enough: the file has to exist for the sprite to be built, but no
    // variable changes, so the square stands still and the colour alone differs between frames.
    std::ofstream(home / "3D Scripts" / "Test" / "effect.txt", std::ios::binary) << "";
    const char* previous = std::getenv("PELLWICK_HOME");
    const std::string kept = previous ? previous : "";
    setenv("PELLWICK_HOME", home.c_str(), 1);
    auto hues = [](float cycles) {
        CTest3d effect;
        effect.SetFrameCount(4);
        effect.SetHueCycles(cycles);
        C3dOutline square = Square(true, 140, 140);
        C3dSubject subject;
        subject.letters.push_back({&square});
        // With red in the low byte this is red 51, green 102 and blue 204. Blue is the largest and
        // the spread is 153, so the hue is 240 + 60 * (51 - 102) / 153 = 220.
        subject.bodyColour = 0xCC6633;  // hue 220
        subject.left = subject.top = 140;
        subject.right = subject.bottom = 160;
        swf_test::BufferWriter w;
        int counter = 1;
        EXPECT_TRUE(effect.BuildSprite(*w, subject, nullptr, counter));
        const swf_test::Bytes bytes = w.Written();
        std::vector<int> out;
        // Steps from tag to tag. The two-byte header holds the code in its upper ten bits and the
        // length in the lower six; a length of 0x3F means that a four-byte length follows, and the
        // body then starts six bytes on.
        for (size_t at = 0; at + 2 <= bytes.size();) {
            const int header = bytes[at] | bytes[at + 1] << 8;
            size_t length = header & 0x3F, start = at + 2;
            if (length == 0x3F) {
                length = bytes[at + 2] | bytes[at + 3] << 8 | bytes[at + 4] << 16 |
                         static_cast<size_t>(bytes[at + 5]) << 24;
                start = at + 6;
            }
            if (header >> 6 == 32) {  // one frame's shape
                const auto from = bytes.begin() + static_cast<long>(at);
                // The slice starts at the tag's header and not at its body, because Polygons reads
                // the header itself.
                const std::vector<Polygon> drawn =
                    Polygons(swf_test::Bytes(from, from + static_cast<long>(start + length - at)));
                // A frame with nothing drawn is entered as -1. The list keeps one entry per shape
                // that way, and the comparison fails at that frame.
                int hue = -1, sat = 0, value = 0;
                if (!drawn.empty()) {
                    const uint32_t rgb = drawn[0].rgb;
                    C3dEffect::RgbToHsv(rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16 & 0xFF, hue, sat, value);
                }
                out.push_back(hue);
            }
            at = start + length;
        }
        return out;
    };
    const auto near = [](std::vector<int> got, std::vector<int> expected) {
        if (got.size() != expected.size())
            return false;
        // Hues lie on a circle, so the difference is brought into -180 to 179 first: 359 against 1
        // gives (358 + 540) % 360 - 180 = -2, not 358. The allowance of 6 covers the rounding of
        // shading and colour conversion.
        for (size_t i = 0; i < got.size(); ++i)
            if (std::abs((got[i] - expected[i] + 540) % 360 - 180) > 6)
                return false;
        return true;
    };
    // Over four frames one cycle turns the hue by 90 a frame: 220, 310, 400 taken as 40, then 130.
    // Half a cycle backward turns it by 45 a frame the other way, down to 85.
    const std::vector<int> still = hues(0), once = hues(1), back = hues(-0.5f);
    EXPECT_TRUE(near(still, {220, 220, 220, 220})) << ::testing::PrintToString(still);
    EXPECT_TRUE(near(once, {220, 310, 40, 130})) << ::testing::PrintToString(once);
    EXPECT_TRUE(near(back, {220, 175, 130, 85})) << ::testing::PrintToString(back);
    if (previous)
        setenv("PELLWICK_HOME", kept.c_str(), 1);
    else
        unsetenv("PELLWICK_HOME");
    std::filesystem::remove_all(home);
}

// With `close` set, the first point is repeated at the end as in Square; without it the last edge
// is missing and the drawing code has to supply it.
C3dOutline Outline(std::vector<std::pair<float, float>> corners, bool close = true)
{
    C3dOutline o;
    for (auto [x, y] : corners)
        o.vertices.push_back({x, y});
    if (close)
        o.vertices.push_back(o.vertices.front());
    return o;
}

int MaxX(const Polygon& p)
{
    int m = -1000000;
    for (auto [x, y] : p.points)
        m = std::max(m, x);
    return m;
}

TEST(ThreeDProjection, FacesAreWrittenFarthestFirstEachInItsOwnStyle)
{
    C3dPose pose;
    pose.thickness = 20;
    // Below and right of the eye: the left and top faces show, both nearest
    // the eye at the corner (40, 40); the one found later in the outline
    // (the left, from the last point) comes first.
    for (int width : {0, 2}) {
        C3dLighting light;
        light.lineThickness = width;
        std::vector<Polygon> drawn = DrawPolygons(Outline({{40, 40}, {60, 40}, {60, 60}, {40, 60}}), pose, light);
        ASSERT_EQ(drawn.size(), 3u);
        // 3800 and 4200 are 20 * (150 + 40) and 20 * (150 + 60), the lower left corner, where the
        // left edge begins. The top face begins at the upper left corner, where that edge ends.
        EXPECT_EQ(drawn[0].points.front(), std::make_pair(3800, 4200)) << "the left face";
        EXPECT_EQ(drawn[1].points.front(), std::make_pair(3800, 3800)) << "the top face";
        EXPECT_EQ(drawn[2].points.size(), 5u) << "the cap, closed";
        for (size_t i = 0; i < drawn.size(); ++i) {
            EXPECT_EQ(drawn[i].lineWidth, 20 * width) << i;
            // The first face uses the style lists the shape starts with. Each later one brings its
            // own, which is what lets every face have its own shade.
            EXPECT_EQ(drawn[i].newStyles, i > 0) << i;
        }
        // The light falls from the left: 200 lit to 264 is held at 255; the
        // top face, shade -0.42, is 131.
        EXPECT_EQ(drawn[0].rgb, 0xFFFFFFu);
        EXPECT_EQ(drawn[1].rgb, 0x838383u);
    }
}

TEST(ThreeDProjection, OutlinesThatNeedClosingOrTurning)
{
    C3dPose pose;
    pose.thickness = 20;
    // Open, the square is closed by a last edge, and drawn as when closed.
    const std::vector<std::pair<float, float>> corners{{40, -10}, {60, -10}, {60, 10}, {40, 10}};
    std::vector<Polygon> closed = DrawPolygons(Outline(corners), pose);
    std::vector<Polygon> open = DrawPolygons(Outline(corners, false), pose);
    ASSERT_EQ(open.size(), closed.size());
    for (size_t i = 0; i < open.size(); ++i)
        EXPECT_EQ(open[i].points, closed[i].points) << i;
    // The same with its first vertex ending a curve: the closing edge is
    // still a straight side face, and the cap still comes back to its start.
    C3dOutline curvedOpen = Outline(corners, false), curvedClosed = Outline(corners);
    // Just the first vertex is replaced. In the closed outline the repeated last point remains a
    // plain one, so both outlines describe the same straight closing edge.
    for (C3dOutline* o : {&curvedOpen, &curvedClosed})
        o->vertices.front() = {40, -10, 30, 0, true};
    open = DrawPolygons(curvedOpen, pose);
    closed = DrawPolygons(curvedClosed, pose);
    ASSERT_EQ(open.size(), closed.size());
    for (size_t i = 0; i < open.size(); ++i)
        EXPECT_EQ(open[i].points, closed[i].points) << i;
    EXPECT_EQ(open.back().points.front(), open.back().points.back()) << "the cap, closed";

    // A ring, its hole wound the other way, right of the eye: whichever
    // contour comes first, the faces shown are the outer's left and the
    // hole's top, right and bottom, none on the outer's right edge.
    C3dOutline hole = Outline({{45, -5}, {45, 5}, {55, 5}, {55, -5}});
    C3dOutline outer = Outline({{35, -15}, {65, -15}, {65, 15}, {35, 15}});
    // Marks where each contour starts. Without the flags the joined list would be one contour,
    // with an edge running from the outer square to the hole.
    hole.vertices[0].restart = outer.vertices[0].restart = true;
    for (bool holeFirst : {true, false}) {
        SCOPED_TRACE(holeFirst ? "hole first" : "outer first");
        C3dOutline ring = holeFirst ? hole : outer;
        const C3dOutline& second = holeFirst ? outer : hole;
        ring.vertices.insert(ring.vertices.end(), second.vertices.begin(), second.vertices.end());
        std::vector<Polygon> drawn = DrawPolygons(ring, pose);
        // Four faces, then the cap: a move for each contour, no new style.
        ASSERT_EQ(drawn.size(), 6u);
        // The cap is a single shape with two contours, so the second needs a move but no new
        // style; sharing one fill is also what leaves the hole open.
        EXPECT_FALSE(drawn[5].newStyles);
        int leftmost = 1000000;
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_LT(MaxX(drawn[i]), 20 * (150 + 65)) << i;
            for (auto [x, y] : drawn[i].points)
                leftmost = std::min(leftmost, x);
        }
        // The outer left side starts at the front edge, 35 from the centre, and recedes toward the
        // middle, yet one point lies farther left than that edge.
        EXPECT_LT(leftmost, 20 * (150 + 35));
        // Which of the last two polygons is the outer contour depends on the order of the input,
        // so the larger of both is taken.
        EXPECT_EQ(std::max(MaxX(drawn[4]), MaxX(drawn[5])), 20 * (150 + 65)) << "the cap";
    }
}

TEST(ThreeDProjection, ACentredLetterFacesTheEyeWhereTheUncentredOneStands)
{
    C3dPose pose;
    pose.thickness = 10;
    // Centred on (5, 5), at twice the size, pen at (10, 0): seen straight
    // on it shows no side, and its front lands where the same letter drawn
    // about the projection centre puts its front.
    C3dOutline letter = Outline({{-5, -5}, {15, -5}, {15, 15}, {-5, 15}});
    std::vector<Polygon> centred = DrawPolygons(letter, pose, {}, true);
    // A single polygon means the cap alone: centring turns the letter's front squarely to the eye,
    // wherever the pen stands.
    ASSERT_EQ(centred.size(), 1u);
    swf_test::BufferWriter w;
    w->BeginEffectShape(3);
    C3dProjection projection;
    projection.Init(&*w, {100, 100});
    projection.DrawShape(letter, 100, 2, 10, 0, 0xC8C8C8, pose, C3dLighting{});
    w->EndEffectShape();
    std::vector<Polygon> uncentred = Polygons(w.Written());
    // Drawn about the projection centre, the same letter stands off to one side of the eye and
    // shows side faces too. Faces are written farthest first, so the cap to compare is the last
    // polygon.
    ASSERT_GT(uncentred.size(), 1u);
    const Polygon& cap = uncentred.back();
    ASSERT_EQ(cap.points.size(), centred[0].points.size());
    for (size_t i = 0; i < cap.points.size(); ++i) {
        EXPECT_NEAR(centred[0].points[i].first, cap.points[i].first, 1) << i;
        EXPECT_NEAR(centred[0].points[i].second, cap.points[i].second, 1) << i;
    }
}

TEST(ThreeDProjection, ACurvedSideHalfTurnedAwayIsCutWhereItsFacingChangesSign)
{
    // Below and right of the eye, a square with one edge bulged outward by
    // a quadratic: the eye sees one half of the bulge's side, and the face
    // is cut at 0.8 of the curve from the half it sees (the two halves'
    // facing values are about 56.6 and -14.1).
    struct Case {
        const char* what;
        std::vector<C3dOutlineVertex> vertices;
        // The cut at 0.8 is 56.6 / (56.6 + 14.1). For the first case, from (40, 40) toward (40,
        // 60) with control (30, 50), it lies at (36.8, 56), and the control of the piece kept is
        // (32, 48). With 150 added and times 20 these are (3736, 4120) and (3640, 3960).
        std::pair<int, int> from, cut, control;  // begin, S and Q, twips
    } cases[] = {
        {"the end half shows",
         {{40, 40}, {60, 40}, {60, 60}, {40, 60}, {40, 40, 30, 50, true}},
         {3800, 3800}, {3736, 4120}, {3640, 3960}},
        {"the start half shows",
         {{40, 40}, {60, 40, 50, 30, true}, {60, 60}, {40, 60}, {40, 40}},
         {4120, 3736}, {4120, 3736}, {3960, 3640}},
    };
    C3dPose pose;
    pose.thickness = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        C3dOutline o;
        o.vertices = c.vertices;
        std::vector<Polygon> drawn = DrawPolygons(o, pose);
        // The search leaves out the last polygon, the cap. A curved side has two curves, one along
        // the front and one along the back.
        auto curved = std::find_if(drawn.begin(), drawn.end() - 1, [](const Polygon& p) { return p.curves == 2; });
        ASSERT_NE(curved, drawn.end() - 1);
        // One point for the move, one for the edge to the back, two for the back curve, one for
        // the edge to the front and two for the front curve make seven.
        ASSERT_EQ(curved->points.size(), 7u);
        EXPECT_EQ(curved->points[0], c.from);
        EXPECT_EQ(curved->points[6], c.from) << "closed";
        const bool endHalf = c.from != c.cut;
        // The front curve runs from point 4 over its control, point 5, to point 6. When the end
        // half shows, it starts at the cut; when the start half shows, it ends there, which is
        // also where the face begins.
        EXPECT_EQ(curved->points[endHalf ? 4 : 0], c.cut);
        EXPECT_EQ(curved->points[5], c.control);
    }
}

TEST(ThreeDProjection, TheDepthKeyIsTheEyesSquaredDistanceToTheLetter)
{
    // Projection centre (100, 100), thickness 20, focal length 200: the
    // letter's centre lies 210 pixels before the eye. A centred letter
    // (half extents 5, 5, scale 2, pen (10, 0)) is placed by its truncated
    // offset; an uncentred one turns about the projection centre.
    struct Case {
        const char* what;
        bool centred;
        float yrotate;
        float depth;
    } cases[] = {
        {"uncentred", false, 0, 100 * 100 + 100 * 100 + 210 * 210},
        {"uncentred, turned a quarter about y", false, 90, 310 * 310 + 100 * 100},
        {"centred", true, 0, 70 * 70 + 90 * 90 + 210 * 210},
    };
    C3dPose pose;
    pose.thickness = 20;
    C3dProjection projection;
    // Working out a depth writes nothing, so no exporter is needed here.
    projection.Init(nullptr, {100, 100});
    for (const Case& c : cases) {
        pose.yrotate = c.yrotate;
        const float depth = c.centred ? projection.GetDepth(Square(true), true, 5, 5, 2, 10, 0, pose)
                                      : projection.GetDepth(Square(true), false, 0, 0, 1, 0, 0, pose);
        EXPECT_NEAR(depth, c.depth, 0.5) << c.what;
    }
}

// A square whose top edge ends in a small bump: one quadratic from (50, 100)
// to (46, 100) over (48, 104), split at its middle into two.
C3dOutline Bumped()
{
    C3dOutline o;
    auto line = [&](float x, float y) { o.vertices.push_back({x, y}); };
    // The end point comes first and the control point second, the order of the vertex's fields.
    // The start of the curve is the vertex before it.
    auto curve = [&](float x, float y, float cx, float cy) { o.vertices.push_back({x, y, cx, cy, true}); };
    line(0, 0);
    o.vertices[0].restart = true;
    line(100, 0);
    line(100, 100);
    curve(50, 100, 75, 100);
    // Halving the quadratic (50, 100), (48, 104), (46, 100) gives the controls (49, 102) and (47,
    // 102) and the middle point (48, 102). These two lines are that split, at vertices 4 and 5.
    curve(48, 102, 49, 102);
    curve(46, 100, 47, 102);
    line(0, 100);
    return o;
}

TEST(ThreeDProjection, CloseCurvePointsMergeIntoOneCurve)
{
    struct Case {
        const char* what;
        double distance;
        bool restartInBump;
        size_t vertices;
    };
    // The ends of the bump, x = 50 and x = 46, are 4 apart, and points merge within twice the
    // distance given: 2 * 1 = 2 is too little, 2 * 3 = 6 is enough. A merge takes one vertex away,
    // from 7 to 6.
    for (const Case& c : {Case{"no distance", 0, false, 7}, Case{"neighbours 4 apart, 2d = 2", 1, false, 7},
                          Case{"a sub-path's start is kept", 3, true, 7}, Case{"merged", 3, false, 6}}) {
        C3dOutline o = Bumped();
        // Vertex 4 is the middle of the bump, the one a merge removes. As the start of a sub-path
        // it has to stay, or two contours would run together.
        o.vertices[4].restart = c.restartInBump;
        BuildWorkingOutline(o, c.distance);
        EXPECT_EQ(o.vertices.size(), c.vertices) << c.what;
    }
    C3dOutline o = Bumped();
    BuildWorkingOutline(o, 3);
    ASSERT_EQ(o.vertices.size(), 6u);
    // The two halves of one quadratic give that quadratic back.
    const C3dOutlineVertex& end = o.vertices[4];
    EXPECT_TRUE(end.curve);
    EXPECT_FLOAT_EQ(end.x, 46);
    EXPECT_NEAR(end.controlX, 48, 1e-3);
    EXPECT_NEAR(end.controlY, 104, 1e-3);
    EXPECT_FLOAT_EQ(o.vertices[3].x, 50) << "the curve before keeps its end";
}

}  // namespace three_d_effects_test

#include "effects/ParameterLists.h"
#include "effects/ThreeDCatalogue.h"

namespace three_d_effects_test {

std::vector<std::string> RowLabels(C3dEffect& effect)
{
    // The rows are made on request, so this has to come before the count is asked for; the labels
    // are in the order in which the rows are shown.
    effect.BuildParameters();
    std::vector<std::string> labels;
    for (int i = 0; i < effect.GetParameterCount(); ++i)
        labels.push_back(effect.GetParameterAt(i)->GetName());
    return labels;
}

TEST(ThreeDCatalogue, EveryKindSavesReadsAndClonesItsOwnRecord)
{
    std::set<std::string> tags;
    std::set<int> ids;
    platform::ScopedMessageRecorder messages;
    for (const C3dKindInfo& kind : effects::Named3dKinds()) {
        SCOPED_TRACE(kind.className);
        // The insertion reports false for a value already in the set, so two kinds that share a
        // tag or an id fail at the second one. A shared tag would make a saved record ambiguous.
        EXPECT_TRUE(tags.insert(kind.tag).second);
        EXPECT_TRUE(ids.insert(kind.kindId).second);
        std::unique_ptr<CEffect> fresh(effects::Create3dEffect(kind.tag));
        ASSERT_TRUE(fresh);
        EXPECT_STREQ(fresh->GetRuntimeClass(), kind.className);
        const std::string saved = Written(*fresh);
        // Read back from the lines after the class tag.
        std::string text;
        // Starts behind the first line break, as the object is created from the tag and Load
        // expects the fields alone. Each "\r\n" becomes "\n"; the loop relies on the saved text
        // ending in a line break.
        for (size_t at = saved.find("\r\n") + 2; at < saved.size();) {
            const size_t end = saved.find("\r\n", at);
            text += saved.substr(at, end - at) + "\n";
            at = end + 2;
        }
        CReadingState state;
        state.m_LoadedVersion = 113;
        CRecordReader reader(text, state);
        std::unique_ptr<CEffect> read(effects::Create3dEffect(kind.tag));
        ASSERT_EQ(read->Load(reader), 1) << messages.LastText();
        std::unique_ptr<CEffect> copy(read->Clone());
        EXPECT_EQ(Written(*copy), saved);
    }
    // The loop would pass just as well over a shorter catalogue, so the number of kinds is fixed
    // here and has to be changed when one is added.
    EXPECT_EQ(tags.size(), 43u);
}

namespace {

// A text of three square letters, 80 x 20 at (100, 140) on a 550 x 400 movie.
C3dSubject ThreeSquareLetters(const C3dOutline& square)
{
    C3dSubject subject;
    subject.isText = true;
    // The letters sit at 10, 40 and 70, each reaching 10 to either side, so together they span 0
    // to 80, the box width. They all point to the caller's outline, which must outlive the
    // subject.
    for (int i = 0; i < 3; ++i)
        subject.letters.push_back({&square, 0, 0, 10.0f + 30 * i, 10});
    subject.boxWidth = 80, subject.boxHeight = 20;
    subject.bodyColour = 0xCC6633;
    subject.left = 100, subject.top = 140, subject.right = 180, subject.bottom = 160;
    subject.movieWidth = 550, subject.movieHeight = 400;
    return subject;
}

}  // namespace

// Each kind's template as shipped, with its defaults, on a text of three
// square letters: it runs without a message, draws one shape per frame and moves
// the letters (the frames are not all alike).
TEST(ThreeDCatalogue, EveryShippedTemplateRunsAndMovesTheLetters)
{
    // Unlike the tests that set up a folder of their own, this one reads the real template files,
    // so the variable has to be set from outside.
    ASSERT_NE(std::getenv("PELLWICK_HOME"), nullptr) << "the program folder holds the templates";
    const C3dOutline square = Square(true);
    const C3dSubject subject = ThreeSquareLetters(square);
    for (const C3dKindInfo& kind : effects::Named3dKinds()) {
        SCOPED_TRACE(kind.className);
        std::unique_ptr<CEffect> made(effects::Create3dEffect(kind.tag));
        auto* effect = dynamic_cast<C3dEffect*>(made.get());
        ASSERT_NE(effect, nullptr);
        platform::ScopedMessageRecorder messages;
        swf_test::BufferWriter w;
        int counter = 1;
        EXPECT_TRUE(effect->BuildSprite(*w, subject, nullptr, counter));
        EXPECT_EQ(messages.LastText(), "");
        const swf_test::Bytes bytes = w.Written();
        std::set<swf_test::Bytes> frames;
        int shapes = 0;
        for (size_t at = 0; at + 2 <= bytes.size();) {
            const int header = bytes[at] | bytes[at + 1] << 8;
            size_t length = header & 0x3F, start = at + 2;
            if (length == 0x3F) {
                length = bytes[at + 2] | bytes[at + 3] << 8 | bytes[at + 4] << 16 |
                         static_cast<size_t>(bytes[at + 5]) << 24;
                start = at + 6;
            }
            // Code 32 is the shape that carries alpha. The two id bytes are left out because each
            // shape has an id of its own, and two frames with the same picture would otherwise
            // count as different.
            if (header >> 6 == 32 && length > 2) {  // a frame's shape, less its id
                ++shapes;
                frames.emplace(bytes.begin() + static_cast<long>(start + 2),
                               bytes.begin() + static_cast<long>(start + length));
            }
            at = start + length;
        }
        EXPECT_EQ(shapes, effect->GetFrameCount());
        // The set keeps equal frames once, so a size of 1 would mean that the same picture was
        // drawn throughout.
        EXPECT_GT(frames.size(), 1u) << "the letters stand still";
    }
}

// Every own value with a row changes what its template draws: a row that
// changes nothing would be a dead choice in the chooser. Eight frames keep
// it short; the value tried is the row's far end from the default.
TEST(ThreeDCatalogue, EveryOwnRowReachesItsTemplate)
{
    const C3dOutline square = Square(true);
    const C3dSubject subject = ThreeSquareLetters(square);
    auto build = [&](C3dEffect& e) {
        swf_test::BufferWriter w;
        // The counter starts at 1 for each build, so the ids agree between two builds and a
        // difference in the bytes can come only from the changed member.
        int counter = 1;
        EXPECT_TRUE(e.BuildSprite(*w, subject, nullptr, counter));
        return w.Written();
    };
    for (const C3dKindInfo& kind : effects::Named3dKinds()) {
        SCOPED_TRACE(kind.className);
        std::unique_ptr<CEffect> made(effects::Create3dEffect(kind.tag));
        // A cast to a reference throws if the kind is not a C3dNamedEffect, which fails the test
        // here instead of going on with a null pointer.
        auto& effect = dynamic_cast<C3dNamedEffect&>(*made);
        effect.SetFrameCount(8);
        const swf_test::Bytes plain = build(effect);
        for (const C3dKindInfo::Member& m : kind.members) {
            // A member without a label has no row, so the user cannot change it and it need not
            // alter the drawing.
            if (!m.labelId)
                continue;
            const int before = effect.GetMember(m.tag);
            // With a value of 1 in a range of 0 to 10, the distances are 1 and 9, so 10 is tried.
            // When both are equal the maximum is taken.
            const int far = before - m.minimum > m.maximum - before ? m.minimum : m.maximum;
            effect.SetMember(m.tag, far);
            EXPECT_NE(build(effect), plain) << m.label << " " << far << " draws as " << before;
            // Put back before the next member is tried, so that each comparison with `plain` shows
            // the effect of one value alone.
            effect.SetMember(m.tag, before);
        }
    }
}

TEST(ThreeDCatalogue, RecordsRowsAndVariablesOfTheKindsThatDifferFromThePattern)
{
    std::unique_ptr<C3dEffect> tossing(effects::Create3dEffectForKind(3577));
    ASSERT_TRUE(tossing);
    // The shared fields come first and the kind's own follow, from $so$ on. The shared defaults
    // may differ by kind: 40 frames and a thickness of 10 here, against 50 and 20 for CTest3d.
    EXPECT_EQ(Written(*tossing),
        Crlf({"$ts3d$", "$nf$", "40", "$lo$", "0", "$fl$", "200", "$t$", "10", "$lt$", "0", "$pa$", "37", "$lx$",
            "0", "$ly$", "276", "$lz$", "155", "$ms$", "1", "$hf$", "0", "$so$", "0", "$rs$", "0", "$xr$", "1",
            "$zr$", "1", "$my$", "50"}));
    // The dialog does not follow the record. The direction, an own value, stands before the number
    // of frames, and the other own rows stand between that and the focal length.
    EXPECT_EQ(RowLabels(*tossing),
        (std::vector<std::string>{"Loop", "Reverse effect", "Direction of effect", "Number of frames *",
            "Rotations about x axis", "Rotations about z axis", "Maximum y distance", "Focal length, pixels",
            "3D thickness, pixels", "Line thickness, pixels", "Remove points closer than (pixels)",
            "Percent ambient light", "Angle of light from x direction", "Angle of light from y direction",
            "Angle of light from z direction", "Number of cycles in hue"}));

    struct Case {
        int kindId;
        std::vector<std::string> firstRows;  // up to the focal length or thickness row
        bool thicknessRow, focalRow;
    } cases[] = {
        {6058, {"Loop", "Reverse effect", "Direction of effect", "Number of frames *", "Diameter (pixels)",
                   "Spacing (pixels)", "End position (0-360)", "Letter scale (%)", "Twist"}, true, true},
        {6022, {"Loop", "Reverse effect", "Number of frames *", "Rotations about x axis", "Use scaling"}, true, true},
        {6055, {"Loop", "Reverse effect", "Number of frames *", "Diameter (pixels)", "Spacing (pixels)",
                   "End position (0-360)", "Wave height (pixels)", "Invert wave"}, true, true},
        {6070, {"Loop", "Reverse effect", "Direction of effect", "Number of frames *", "Maximum z distance",
                   "Use scaling", "Use transparency"}, false, true},
        {6076, {"Loop", "Reverse effect", "Direction of effect", "Number of frames *", "Rotations about x axis",
                   "Maximum z distance", "Use scaling", "Use transparency"}, true, false},
        {6060, {"Loop", "Reverse effect", "Direction of effect", "Number of frames *", "Wave depth (pixels)",
                   "Jumble angles", "Use scaling"}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kindId);
        std::unique_ptr<C3dEffect> effect(effects::Create3dEffectForKind(c.kindId));
        ASSERT_TRUE(effect);
        std::vector<std::string> rows = RowLabels(*effect);
        ASSERT_GE(rows.size(), c.firstRows.size());
        EXPECT_EQ(std::vector<std::string>(rows.begin(), rows.begin() + static_cast<long>(c.firstRows.size())),
                  c.firstRows);
        // Counted over the whole list, since the leading rows compared above end before the shared
        // ones: a kind may lack the thickness or the focal length row but must not show it twice.
        EXPECT_EQ(std::count(rows.begin(), rows.end(), "3D thickness, pixels"), c.thicknessRow ? 1 : 0);
        EXPECT_EQ(std::count(rows.begin(), rows.end(), "Focal length, pixels"), c.focalRow ? 1 : 0);
        EXPECT_EQ(rows.back(), "Number of cycles in hue");
    }

    // The template gets the kind's own values beside the shared ones; a
    // kind with no direction row still hands none.
    std::unique_ptr<C3dEffect> orbital(effects::Create3dEffectForKind(6058));
    // An empty frame is enough here: the values looked at belong to the kind and do not depend on
    // a position or a size.
    orbital->SetFrameVariables({});
    EXPECT_EQ(orbital->GetScriptVariable("dia"), 10.0f);
    EXPECT_EQ(orbital->GetScriptVariable("sub_order"), 4.0f);
    EXPECT_EQ(orbital->GetScriptVariable("focallength"), 300.0f);
    std::unique_ptr<C3dEffect> boomerang(effects::Create3dEffectForKind(6022));
    // Counts what is there after clearing, whether that is none or some, so that the difference
    // below is what WriteScriptVariables adds. The lambda runs at once, before that call.
    const int before = [&] {
        boomerang->ClearScriptVariables();
        return boomerang->GetScriptVariableCount();
    }();
    boomerang->WriteScriptVariables();
    EXPECT_EQ(boomerang->GetScriptVariableCount() - before, 3);
}

TEST(ThreeDCatalogue, EditedRowsComeBackAndAnEmptyGridChangesNothing)
{
    std::unique_ptr<C3dEffect> effect(effects::Create3dEffectForKind(3577));
    auto& tossing = static_cast<C3dNamedEffect&>(*effect);
    const std::string before = Written(tossing);
    CMotionScriptParmList empty;
    // A grid without rows holds no values, and ReadParameters must take a missing row as "leave
    // it", not as zero.
    tossing.ReadParameters(empty);
    EXPECT_EQ(Written(tossing), before);

    // SetMember takes a value outside the range, as loading a file would. The row shows the first
    // choice instead, and reading the grid back then stores that 0 over the 7.
    tossing.SetMember("$so$", 7);  // read from a file, out of the choice's range
    tossing.BuildParameters();
    EXPECT_EQ(tossing.GetParameterAt(2)->GetIntValue(), 0);  // shown as "left to right"
    // The indices follow the row order listed for this kind in the test above: 0 is the loop, 3
    // the frames, 6 the maximum y distance and 15 the hue cycles. A new row ahead of them shifts
    // them all.
    tossing.GetParameterAt(0)->SetIntValue(1);       // loop
    tossing.GetParameterAt(3)->SetIntValue(25);      // frames
    tossing.GetParameterAt(6)->SetIntValue(300);     // maximum y distance
    tossing.GetParameterAt(15)->SetValueText("1,5");  // hue cycles, a decimal comma
    CMotionScriptParmList grid;
    grid.ShowParameters(tossing);
    tossing.ReadParameters(grid);
    EXPECT_TRUE(tossing.IsLooping());
    EXPECT_EQ(tossing.GetFrameCount(), 25);
    EXPECT_EQ(tossing.GetMember("$my$"), 300);
    EXPECT_EQ(tossing.GetMember("$so$"), 0);
    // The variables are a copy of the members made by this call, so an edit reaches a template
    // only after they have been written again.
    tossing.SetFrameVariables({});
    EXPECT_EQ(tossing.GetScriptVariable("max_delta_y"), 300.0f);
    // The comma is accepted on input, but the record always holds a point, so the text "1,5" is
    // saved as 1.5.
    EXPECT_NE(Written(tossing).find("$hf$\r\n1.5\r\n"), std::string::npos);
}

TEST(ThreeDCatalogue, ABadOwnTagAndTheUsersSlots)
{
    platform::ScopedMessageRecorder messages;
    CReadingState state;
    state.m_LoadedVersion = 113;
    CRecordReader reader("$nf$\n40\n$lo$\n0\n$fl$\n200\n$t$\n10\n$lt$\n0\n$pa$\n37\n$lx$\n0\n$ly$\n276\n$lz$\n155\n"
                         "$ms$\n1\n$hf$\n0\n$so$\n3\n$xr$\n1\n",
                         state);
    std::unique_ptr<CEffect> tossing(effects::Create3dEffect("$ts3d$"));
    EXPECT_EQ(tossing->Load(reader), 0);
    // $xr$ stands where $rs$ is due. The shared fields were all right, so the message names the
    // kind's own class and not C3dEffect, which names itself for a shared tag.
    EXPECT_EQ(messages.LastText(), "expected $rs$ in CTossing3d");
    // A failed load does not undo what it has read: $so$ keeps its 3, so the object is then a
    // mixture of file values and defaults.
    EXPECT_EQ(static_cast<C3dNamedEffect&>(*tossing).GetMember("$so$"), 3);

    std::unique_ptr<CEffect> mine(effects::Create3dEffect("$3d3$"));
    ASSERT_TRUE(mine);
    // This kind writes its tag alone, without even the shared fields, so a changed frame count
    // would not be kept in the document.
    EXPECT_EQ(Written(*mine), "$3d3$\r\n");
    std::unique_ptr<CEffect> copy(mine->Clone());
    // The slots differ by class name, kind id and template folder, and a clone has to keep all
    // three, or it would run the script of another slot.
    EXPECT_STREQ(copy->GetRuntimeClass(), "CMy3dEffect3");
    EXPECT_EQ(static_cast<C3dEffect&>(*copy).GetKindId(), 6016);
    EXPECT_TRUE(static_cast<C3dEffect&>(*copy).GetTemplatePath().ends_with("3D Scripts/My Scripts/3D Script 3/effect.txt"));
    EXPECT_EQ(static_cast<C3dEffect&>(*copy).GetFrameCount(), 50);
}

}  // namespace three_d_effects_test
