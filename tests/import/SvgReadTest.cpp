// The SVG importer's pieces: lexer, colours, transforms, path data, and the
// element loop with its groups, defs and use.
#include <cstdio>
#include <string>
#include <vector>

#include "ImportFixture.h"
#include "import/svg/ImportSvg.h"
#include "model/font/ShapeFont.h"
#include "model/gradient/Gradient.h"
#include "model/shape/text/ShapeText.h"

namespace {

// Runs the lexer over the text and returns the tokens as strings: "code:text" for integers, reals,
// names and strings, the bare code for anything else. SVG_END ends the loop before it is recorded,
// so the "0" that closes many expected lists is a token of its own, not the end mark.
std::vector<std::string> Tokens(CImportSvg& importer, const std::string& text, bool words = false)
{
    CSvgString source(text);
    // One importer reads many texts in the same test, so the state left by the text before is
    // cleared first.
    importer.ResetLexer();
    std::vector<std::string> out;
    // The cap ends the loop even if the lexer never returns SVG_END; the longest list expected
    // here has five tokens.
    for (int i = 0; i < 20; ++i) {
        SvgTokenValue value;
        int line = 0;
        // Word mode reads character data, where blanks count; the other mode reads attribute
        // values, where they merely separate tokens.
        const int code = words ? importer.GetWordToken(source, value, line) : importer.GetToken(source, value, line);
        if (code == SVG_END)
            break;
        // A punctuation mark comes back as its own character code, so '-' is recorded as "45", ','
        // as "44" and '#' as "35".
        if (code == SVG_INTEGER || code == SVG_REAL || code == SVG_NAME || code == SVG_STRING)
            out.push_back(std::to_string(code) + ":" + value.text);
        else
            out.push_back(std::to_string(code));
    }
    return out;
}

using Svg = ImportFixture;

// In the expected lists 129 is an integer, 130 a real, 131 a string and 132 a name; keywords and
// path commands have codes of their own.
TEST_F(Svg, LexerReadsNumbersNamesAndStringsAsTheElementReadersNeedThem)
{
    CImportSvg importer("", m_Doc);
    // A blank after the exponent's e is dropped, so "1e 5" is one real, while a sign apart from
    // its digits is a token by itself. A second decimal point starts a new number: "1.2.3" gives
    // 1.2 and .3. Case counts for path commands: M is 261 and m is 260.
    const struct {
        const char* text;
        std::vector<std::string> tokens;
    } cases[] = {
        {"1e5", {"130:1e5", "0"}},
        {"1e 5", {"130:1e5", "0"}},
        {"-.5 +3", {"130:-.5", "129:3", "0"}},
        {"- 3", {"45", "129:3", "0"}},
        {"1.2.3", {"130:1.2", "130:.3", "0"}},
        {"M 10,20", {"261", "129:10", "44", "129:20", "0"}},
        {"Fill X Z m", {"242", "247", "278", "260", "0"}},
        {"#3af", {"35", "129:3", "132:af", "0"}},
        {"'a\\x41b'", {"131:aAb"}},
        {"/* note */ d", {"259", "0"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Tokens(importer, c.text), c.tokens) << c.text;
    // In word mode two blanks in a row give two 288 tokens, one for each blank.
    EXPECT_EQ(Tokens(importer, "Hello  World", true), (std::vector<std::string>{"132:Hello", "288", "288", "132:World"}));
    // A line break and the indent after it give no token at all, so wrapped text does not gain
    // blanks.
    EXPECT_EQ(Tokens(importer, "Hello\n  World", true), (std::vector<std::string>{"132:Hello", "132:World"}));
    // This has to come before the malformed number below: it shows that none of the texts so far
    // reported anything.
    EXPECT_EQ(importer.Errors(), "");
    // The tokens are ignored here; what counts is the message for an exponent without digits.
    Tokens(importer, "1e x");
    EXPECT_NE(importer.Errors().find("malformed exponent part in a decimal literal"), std::string::npos);

    std::string text = "A&#066;C&#066; &#66; &#x42;";
    // Decodes in place. The three-digit form &#066; becomes B, while the two-digit and the
    // hexadecimal forms stay as written.
    CImportSvg::DecodeCharRefs(text);
    EXPECT_EQ(text, "ABCB &#66; &#x42;");
}

// Colours are packed with red in the low byte, so #FF8000 is expected as 0x0080FF.
TEST_F(Svg, ColoursFollowTheKeywordHexAndRgbForms)
{
    // An unknown name or an empty value gives mid grey. Components are clamped, so rgb(300,-5,10)
    // is FF, 00, 0A. A percentage in rgb() is cut down, 50% of 255 being 127 (7F), but hsl()
    // rounds: 25% lightness gives 127.5 and so 80. In the four-digit form the last digit is alpha,
    // so #ff80 is yellowish with alpha 0.
    const struct {
        const char* text;
        uint32_t colour;
        float alpha;
    } cases[] = {
        {"#FF8000", 0x0080FF, 1}, {"#f80", 0x0088FF, 1}, {"#ff80", 0x88FFFF, 0}, {" red ", 0x0000FF, 1},
        {"Red", 0x0000FF, 1}, {"grey", 0x808080, 1}, {"purplish", 0x808080, 1}, {"", 0x808080, 1},
        {"rgb(300,-5,10)", 0x0A00FF, 1}, {"rgb(100%,50%,0%)", 0x007FFF, 1}, {"rgb(20%,40%,60%)", 0x996633, 1},
        {"rgb(1 2 3)", 0x030201, 1}, {"Rgb(0,0,255)", 0xFF0000, 1}, {"yellowgreen", 0x32CD9A, 1},
        {"aliceblue", 0xFFF8F0, 1},
        // Alpha and hue forms.
        {"#20a040c0", 0x40A020, 0xC0 / 255.0f}, {"#0f08", 0x00FF00, 0x88 / 255.0f},
        {"rgba(200, 30, 30, 0.5)", 0x1E1EC8, 0.5f}, {"rgba(0,0,0,25%)", 0, 0.25f}, {"rgb(10 20 30 / 0.4)", 0x1E140A, 0.4f},
        {"hsl(120, 100%, 50%)", 0x00FF00, 1}, {"hsl(0, 100%, 25%)", 0x000080, 1}, {"HSLA(240, 100%, 50%, 0.3)", 0xFF0000, 0.3f},
        {"hsl(210, 80%, 40%)", 0xB86614, 1}, {"transparent", 0, 0},
        // Hues in turns, radians and grads; the current colour (black here).
        {"hsl(0.5turn, 100%, 50%)", 0xFFFF00, 1}, {"hsl(3.14159265rad, 100%, 50%)", 0xFFFF00, 1},
        {"hsl(200grad, 100%, 50%)", 0xFFFF00, 1}, {"currentColor", 0, 1},
    };
    for (const auto& c : cases) {
        std::string value = c.text;
        // Starts at a value no colour has, so a form without an alpha must still write 1 to pass.
        float alpha = -1;
        EXPECT_EQ(CImportSvg::ParseColor(value, &alpha), c.colour) << c.text;
        // The tolerance is just over half of 1/255, so an alpha rounded to the nearest byte value
        // passes.
        EXPECT_NEAR(alpha, c.alpha, 0.002) << c.text;
    }
}

// The function written last acts on the point first, as SVG nests its transforms.
TEST_F(Svg, TransformListsComposeLastFunctionFirst)
{
    CImportSvg importer("", m_Doc);
    // Parses the list and puts one point through the resulting matrix: a, b, c, d hold the linear
    // part, tx and ty the shift. Returns the parser's result, which is nonzero when the list was
    // read.
    auto map = [&](const char* text, float x, float y, float& ox, float& oy) {
        SvgMatrix m;
        const int ok = importer.ParseTransform(text, m);
        ox = m.a * x + m.c * y + m.tx;
        oy = m.b * x + m.d * y + m.ty;
        return ok;
    };
    float x = 0, y = 0;
    // The scale takes (1,1) to (2,2), then the translate moves that to (12,22); the other order
    // would give (22,42).
    ASSERT_TRUE(map("translate(10,20) scale(2)", 1, 1, x, y));
    EXPECT_FLOAT_EQ(x, 12); EXPECT_FLOAT_EQ(y, 22);
    // With one centre coordinate given, the other counts as 0. The point lies (0,1) from the
    // centre (10,0), and a quarter turn makes that (-1,0), hence (9,0).
    ASSERT_TRUE(map("rotate(90, 10)", 10, 1, x, y));
    EXPECT_NEAR(x, 9, 1e-5); EXPECT_NEAR(y, 0, 1e-5);
    // Function names are read without regard to case, and a blank may stand for the comma. (1,1)
    // moves to (11,21), then scales to (22,63).
    ASSERT_TRUE(map("Scale(2,3) translate(10 20)", 1, 1, x, y));
    EXPECT_FLOAT_EQ(x, 22); EXPECT_FLOAT_EQ(y, 63);
    const struct {
        const char* text;
        const char* message;
    } failures[] = {
        {"translate(10,20,30)", "too many arguments to translate"}, {"skewX(10,20)", "expecting value"},
        {"translate(10px,20px)", "expecting value"}, {"translate(10,20", "expecting value"},
        {"translate 10 20", "expecting a left parenthesis"}, {"matrix(1,0,0,1,5,5,5)", "too many arguments to matrix"},
    };
    // A new importer for each text keeps the message of one failure out of the next.
    for (const auto& f : failures) {
        CImportSvg fresh("", m_Doc);
        SvgMatrix m;
        EXPECT_EQ(fresh.ParseTransform(f.text, m), 0) << f.text;
        // Searching backwards from position 0 can match only at the start, so the message must be
        // the first thing reported.
        EXPECT_EQ(fresh.Errors().rfind(f.message, 0), 0u) << f.text << ": " << fresh.Errors();
    }
}

TEST_F(Svg, PathDataMakesContoursShapesAndCurves)
{
    // In an outline, "r" marks a point that starts a contour and "c" one reached by a curve, of
    // which just the end is shown. A moveto after a closed contour stays in the same shape, each
    // closed contour repeating its first point, whereas open subpaths become separate shapes.
    // After z the current point is the contour's start, so "m 5 5" lands on 5,5. An arc with a
    // zero radius is a straight line.
    const struct {
        const char* d;
        std::vector<std::string> outlines;
        bool firstClosed;
    } cases[] = {
        {"M 10 10 20 20 30 30", {"10,10 20,20 30,30"}, false},
        {"m 10 10 5 0 0 5", {"10,10 15,10 15,15"}, false},
        {"M 0 0 L 10 0 L 10 10 Z", {"0,0 10,0 10,10"}, true},
        {"M 0 0 L 10 0 L 10 10 Z M 20 20 L 30 20 L 30 30 Z",
         {"r0,0 10,0 10,10 0,0 r20,20 30,20 30,30 20,20"}, false},
        {"M 0 0 L 10 0 M 20 0 L 30 0", {"0,0 10,0", "20,0 30,0"}, false},
        {"M 0 0 L 10 0 L 10 10 z m 5 5 l 1 0", {"0,0 10,0 10,10 0,0 r5,5 6,5"}, false},
        {"M 0 0 C 5 10 15 10 20 0", {"0,0 c20,0"}, false},
        {"M 0 0 L 10 10, 20 20", {"0,0 10,10 20,20"}, false},
        {"M1e2 0 L 0.00005 1", {"100,0 0,1"}, false},
        {"M 0 0 A 0 10 0 0 1 20 0", {"0,0 20,0"}, false},
        {"M 0 0 Q 10 10 20 0 T 40 0", {"0,0 c20,0 c40,0"}, false},
    };
    for (const auto& c : cases) {
        // The document is shared by the whole table, so the shapes of the case before are removed
        // to let the count below stand for this path alone.
        ClearShapes();
        CImportSvg importer("", m_Doc);
        ASSERT_EQ(importer.ImportText(std::string("<path d='") + c.d + "' fill='red'/>"), 1) << c.d;
        const std::vector<NSidedByFrame*> shapes = Shapes();
        // Must stop the test on a mismatch, as the lines below index both lists by the same
        // number.
        ASSERT_EQ(shapes.size(), c.outlines.size()) << c.d;
        for (std::size_t i = 0; i < shapes.size(); ++i)
            EXPECT_EQ(Outline(*shapes[i]), c.outlines[i]) << c.d;
        // A single closed contour is flagged closed and does not repeat its first point; a shape
        // of several contours is not flagged, since its points already come back to their starts.
        EXPECT_EQ(shapes[0]->IsClosed(), c.firstClosed) << c.d;
    }
}

TEST_F(Svg, ArcsBecomeFourOrEightCurvesEndingOnTheirEndPoint)
{
    // The number of curves grows with the size of the arc: 4 at radius 10, 8 at radius 100. In the
    // last case a chord of 200 needs a radius of at least 100, so radii of 1 are enlarged and the
    // arc also takes 8.
    const struct {
        const char* d;
        int curves;
        float endX, endY;
    } cases[] = {
        {"M 0 0 A 10 10 0 0 1 20 0", 4, 20, 0},
        {"M 0 0 A 10 10 0 1 1 10 10", 4, 10, 10},
        {"M 0 0 A 100 100 0 0 1 200 0", 8, 200, 0},
        {"M 0 0 A 1 1 0 0 1 200 0", 8, 200, 0},  // radii grown to fit
    };
    for (const auto& c : cases) {
        ClearShapes();
        CImportSvg importer("", m_Doc);
        ASSERT_EQ(importer.ImportText(std::string("<path d='") + c.d + "'/>"), 1) << c.d;
        ASSERT_EQ(Shapes().size(), 1u) << c.d;
        const NSidedByFrame& s = *Shapes()[0];
        // The moveto makes the first vertex and each curve adds one, so the last vertex has the
        // index c.curves.
        ASSERT_EQ(s.GetVertexCount(), 1 + c.curves) << c.d;
        const CVertexByFrame* last = s.GetVertexAt(c.curves);
        EXPECT_TRUE(last->IsCurve());
        EXPECT_NEAR(last->GetX(), c.endX, 0.5) << c.d;
        EXPECT_NEAR(last->GetY(), c.endY, 0.5) << c.d;
    }
}

TEST_F(Svg, ElementLoopFollowsGroupsDefsUseAndComments)
{
    CImportSvg importer("", m_Doc);
    // Mixes things that must bring no shape with two that must: the rect in the comment, the
    // unused one in defs and the upper-case RECT stay out.
    const std::string text =
        "<svg><!-- <rect width='5' height='5'/> -->\r\n"
        "<g stroke='blue'><g><rect\tid='inner' x='1' y='2' width='3' height='4'/></g></g>\r\n"
        "<defs><rect id='r' x='5' y='5' width='10' height='10' fill='red'/>"
        "<rect id='unused' width='10' height='10'/></defs>\r\n"
        "<use xlink:href='#r' x='100' y='50'/><use xlink:href='#r' x='0' y='0'/>"
        "<RECT width='9' height='9'/></svg>";
    ASSERT_EQ(importer.ImportText(text), 1) << importer.Errors();
    const std::vector<NSidedByFrame*> shapes = Shapes();
    // The two are the rect in the nested groups and the one fetched by use. The second use of the
    // same id adds no further shape.
    ASSERT_EQ(shapes.size(), 2u);
    // The tab after the name still finds the rect; the stroke passes down
    // through a group without attributes.
    EXPECT_EQ(shapes[0]->GetShape()->Name(), "inner");
    // Blue sits in the high byte, as red has the low one.
    EXPECT_EQ(shapes[0]->GetOutlineColor(), 0xFF0000u);
    EXPECT_EQ(shapes[0]->GetOutlineThickness(), 1);
    // The used rect shows once, its top-left at the use's x and y.
    float left, top, right, bottom;
    // The rect's own x and y of 5 are not added to the use's position: the left edge is at 100,
    // not 105.
    ASSERT_TRUE(vector_import::CImportTarget::OutlineBounds(*shapes[1], left, top, right, bottom));
    EXPECT_FLOAT_EQ(left, 100);
    EXPECT_FLOAT_EQ(top, 50);
    EXPECT_TRUE(shapes[1]->HasFill());
}

// A group's id covers only its own shapes: a nested group without an id
// starts with none, so using the outer group leaves the inner one hidden.
TEST_F(Svg, AGroupWithoutAnIdHasNoGroupId)
{
    CImportSvg importer("", m_Doc);
    ASSERT_EQ(importer.ImportText("<svg><defs><g id='a'><rect width='5' height='5'/>"
                                  "<g><rect x='40' width='5' height='5'/></g></g></defs>"
                                  "<use xlink:href='#a' x='10' y='10'/></svg>"),
              1)
        << importer.Errors();
    const std::vector<NSidedByFrame*> shapes = Shapes();
    // Two shapes here would mean that the inner rect had taken on the id of the outer group.
    ASSERT_EQ(shapes.size(), 1u);
    float left, top, right, bottom;
    ASSERT_TRUE(vector_import::CImportTarget::OutlineBounds(*shapes[0], left, top, right, bottom));
    EXPECT_FLOAT_EQ(left, 10);
    EXPECT_FLOAT_EQ(right - left, 5);
}

TEST_F(Svg, GradientFillIsPlacedOnTheShapesBounds)
{
    CImportSvg importer("", m_Doc);
    // Gradient b has no stops of its own and refers to a for them. One rect names its gradient in
    // the fill attribute, the other in its style, so both ways are covered.
    const std::string text =
        "<linearGradient id='a'><stop offset='0' stop-color='red'/><stop offset='50%' stop-color='#00f' "
        "stop-opacity='0.25'/></linearGradient>"
        "<linearGradient id='b' xlink:href='#a' x1='0.2'/>"
        "<rect width='100' height='100' fill='url(#a)'/><rect width='10' height='10' style='fill:url(#b)'/>";
    ASSERT_EQ(importer.ImportText(text), 1) << importer.Errors();
    const std::vector<NSidedByFrame*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 2u);
    const CGradient* g = shapes[0]->GetGradient();
    ASSERT_NE(g, nullptr);
    // Scale and centre are fractions of the shape's bounds, not pixels: the middle of the 100 wide
    // rect is 0.5, not 50.
    EXPECT_EQ(g->m_Linear, 1);
    EXPECT_FLOAT_EQ(g->m_ScaleX, 1); EXPECT_FLOAT_EQ(g->m_ScaleY, 1);
    EXPECT_FLOAT_EQ(g->m_CenterX, 0.5); EXPECT_FLOAT_EQ(g->m_CenterY, 0.5);
    ASSERT_EQ(g->GetBandCount(), 2);
    // An offset in percent is stored as a fraction, 50% as 0.5.
    EXPECT_FLOAT_EQ(g->GetBand(1)->m_Position, 0.5f);
    EXPECT_EQ(g->GetBand(1)->m_Color, 0xFF0000u);
    // Transparency runs opposite to opacity on a scale of 255: (1 - 0.25) * 255 is 191.25, kept as
    // 191.
    EXPECT_EQ(g->GetBand(1)->m_Transparency, 191);
    ASSERT_NE(shapes[1]->GetGradient(), nullptr);
    EXPECT_EQ(shapes[1]->GetGradient()->GetBandCount(), 2);
}

TEST_F(Svg, ABadElementStopsTheLoopAndNamesTheLastId)
{
    CImportSvg importer("", m_Doc);
    // The third element has an x without a value and no id, so the last id met is still that of
    // the circle.
    const std::string text = "<rect id='one' width='5' height='5'/><circle id='two' r='5'/>"
                             "<rect x= y='1' width='5' height='5'/><rect width='5' height='5'/>";
    EXPECT_EQ(importer.ImportText(text), 0);
    // The circle, the first rect and the rect with the bad attribute are there; the fourth element
    // is not reached.
    EXPECT_EQ(Shapes().size(), 3u);  // the reader finishes what it made
    EXPECT_NE(importer.Errors().find("expecting value"), std::string::npos);
    EXPECT_NE(importer.Errors().find("Last SVG id encountered was two"), std::string::npos);
}

TEST_F(Svg, StylesLengthsAndOpacitiesReachTheShape)
{
    CImportSvg importer("", m_Doc);
    // The last three elements have too little to draw, a single point or a side or radius of 0.
    // They bring no shape and no error, which leaves four shapes from seven elements.
    const std::string text =
        "<rect width='10' height='10' style='fill:#f00;stroke:blue;stroke-width:1.05;fill-opacity:0.5'/>"
        "<rect width='10' height='10' fill='green' stroke='red' stroke-width='1.1' stroke-opacity='0'/>"
        "<line x1='0' y1='0' x2='10' y2='0' stroke='none'/>"
        "<polygon points='0,0 10,0 10,10 0,0' fill='red'/>"
        "<polyline points='5,5'/><rect width='0' height='5'/><ellipse rx='0' ry='5'/>";
    ASSERT_EQ(importer.ImportText(text), 1) << importer.Errors();
    const std::vector<NSidedByFrame*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_EQ(shapes[0]->GetBodyColor(), 0x0000FFu);
    // A width of 1.05 comes out as 1 but 1.1, in the next rect, as 2: widths go up to the next
    // whole pixel unless the excess is very small.
    EXPECT_EQ(shapes[0]->GetOutlineThickness(), 1);
    // Half of 255 is 127.5, which is rounded up.
    EXPECT_EQ(shapes[0]->GetBodyTransparency(), 128);
    EXPECT_EQ(shapes[1]->GetOutlineThickness(), 2);
    EXPECT_EQ(shapes[1]->GetOutlineTransparency(), 255);
    EXPECT_EQ(shapes[2]->GetOutlineThickness(), 1);  // a line keeps a border
    // The polygon's last point repeats its first, so it is dropped and the shape is closed
    // instead.
    EXPECT_EQ(Outline(*shapes[3]), "0,0 10,0 10,10");
    EXPECT_TRUE(shapes[3]->IsClosed());
}

// A stroke without a width is drawn 1 wide, as SVG itself draws it, on
// every element and however the stroke is given.
TEST_F(Svg, AStrokeWithoutAWidthHasABorderOfOne)
{
    // The stroke is given as an attribute, in a style and by a group. No stroke, or a stroke of
    // none, must give 0, so the default of 1 applies just where there is a stroke colour.
    const struct {
        const char* text;
        int thickness;
    } cases[] = {
        {"<rect width='10' height='10' fill='red' stroke='blue'/>", 1},
        {"<circle r='10' fill='red' stroke='blue'/>", 1},
        {"<polygon points='0,0 10,0 10,10' fill='red' stroke='blue'/>", 1},
        {"<rect width='10' height='10' style='fill:red;stroke:blue'/>", 1},
        {"<g stroke='blue'><rect width='10' height='10' fill='red'/></g>", 1},
        {"<rect width='10' height='10' fill='red' stroke='blue' stroke-width='3'/>", 3},
        {"<rect width='10' height='10' fill='red' stroke='none'/>", 0},
        {"<rect width='10' height='10' fill='red'/>", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CImportSvg importer("", m_Doc);
        // Shapes pile up over the cases, since nothing clears them here; the new one is found as
        // the last after the count has grown by one.
        const size_t before = Shapes().size();
        ASSERT_EQ(importer.ImportText(c.text), 1) << importer.Errors();
        const std::vector<NSidedByFrame*> shapes = Shapes();
        ASSERT_EQ(shapes.size(), before + 1);
        EXPECT_EQ(shapes.back()->GetOutlineThickness(), c.thickness);
    }
}

TEST_F(Svg, HostileFilesEndQuicklyWithAMessage)
{
    {
        // 100,000 nested groups share the deepest level.
        std::string text;
        for (int i = 0; i < 100000; ++i)
            text += "<g fill='red'>";
        text += "<rect width='5' height='5'/>";
        for (int i = 0; i < 100000; ++i)
            text += "</g>";
        CImportSvg importer("", m_Doc);
        EXPECT_EQ(importer.ImportText(text), 1);
        // The count of 1 holds because this block runs first: the blocks share one document and do
        // not clear it.
        EXPECT_EQ(Shapes().size(), 1u);
    }
    {
        // A use naming its own id, and one naming a file outside, bring nothing.
        CImportSvg importer("", m_Doc);
        // A use that cannot be followed is passed over without failing the import, so the result
        // is still 1.
        EXPECT_EQ(importer.ImportText("<defs><use id='u' xlink:href='#u'/></defs><use xlink:href='#u'/>"
                                      "<use xlink:href='/dev/zero#x'/>"),
                  1);
    }
    {
        // More shapes than an import may add.
        std::string text;
        for (int i = 0; i < 60; ++i)
            text += "<rect width='1' height='1'/>";
        CImportSvg importer("", m_Doc);
        importer.SetShapeLimit(50);
        // Going over the limit fails the import, unlike the deep nesting and the unresolved uses
        // above: 60 rects against a limit of 50 return 0 and a message.
        EXPECT_EQ(importer.ImportText(text), 0);
        EXPECT_NE(importer.Errors().find("more than"), std::string::npos);
    }
    {
        // Numbers beyond float range stay finite.
        CImportSvg importer("", m_Doc);
        // Both 1e300 and -1e39 are past the largest float, about 3.4e38, and the transform
        // multiplies the points by a further 1e30.
        EXPECT_EQ(importer.ImportText("<path d='M 0 0 L 1e300 -1e39 L 5 5' transform='scale(1e30)'/>"), 1);
    }
}

}  // namespace

namespace {

// The runs of the texts the frame holds from record `from` on, each as
// "text@x,y".
std::vector<std::string> TextRuns(CVKeyFrame& frame, size_t from)
{
    std::vector<std::string> runs;
    const auto records = frame.CurrentShapes();
    // Starting at `from` leaves out the records of earlier imports; an empty record, or one whose
    // shape is not a text, is passed over.
    for (size_t i = from; i < records.size(); ++i)
        if (auto* text = records[i] ? dynamic_cast<const CShapeText*>(records[i]->GetShape()) : nullptr) {
            // %g prints at most 13 characters for a number, so two of them with the marks fit
            // easily. It also drops trailing zeros, so 10 reads "10" in the expected strings.
            char at[64];
            std::snprintf(at, sizeof at, "@%g,%g", static_cast<double>(records[i]->m_X),
                          static_cast<double>(records[i]->m_Y));
            runs.push_back(text->GetText() + at);
        }
    return runs;
}

}  // namespace

// A text element's runs follow one another on its line; one written
// without attributes keeps its whole content too.
TEST_F(Svg, TextRunsComeInWhateverTheStartTagHolds)
{
    // Text before, inside and after a tspan makes three runs, and content of blanks alone makes
    // none. The group's translate does not show in the record's own position, which stays 0,0.
    const struct {
        const char* text;
        size_t runs;
        const char* first;
    } cases[] = {
        {"<text x='10' y='20'>Hello <tspan fill='red'>World</tspan>!</text>", 3, "Hello@10,20"},
        {"<text>Hello World</text>", 1, "Hello World@0,0"},
        {"<text>a<tspan>b</tspan>c</text>", 3, "a@0,0"},
        {"<g transform='translate(5,5)'><text>Hi</text></g>", 1, "Hi@0,0"},
        {"<text x='10' y='20'>   </text>", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CImportSvg importer("", m_Doc);
        // Records of earlier cases stay in the frame, so this marks where those of the present
        // case begin.
        const size_t before = Frame().CurrentShapes().size();
        EXPECT_EQ(importer.ImportText(c.text), 1) << importer.Errors();
        const std::vector<std::string> runs = TextRuns(Frame(), before);
        ASSERT_EQ(runs.size(), c.runs);
        // Without runs there is no first one to compare, and runs[0] would be out of range.
        if (runs.empty())
            continue;
        EXPECT_EQ(runs[0], c.first);
        // Each run starts where the one before it ended.
        for (size_t i = 1; i < runs.size(); ++i) {
            // The number is read from just after the '@' and ends at the comma, so "Hello@10,20"
            // gives 10.
            const float previous = std::stof(runs[i - 1].substr(runs[i - 1].find('@') + 1));
            const float x = std::stof(runs[i].substr(runs[i].find('@') + 1));
            EXPECT_GT(x, previous) << runs[i];
        }
    }
}

namespace {

// An element's shape as its reader makes it: the outline, and what the
// reader reports when an attribute does not read.
using SvgShapes = ImportFixture;

TEST_F(SvgShapes, BasicShapesTakeTheirDefaultsAndWholePixelGeometry)
{
    // Missing sizes default to 10. Coordinates and radii lose their fraction before use: cx 10.7
    // and r 25.9 become 10 and 25, so the left edge is -15. Small circles have 4 vertices and
    // larger ones 8, as radius 19 and 25 show. Rounded corners are not drawn, so the rect with rx
    // keeps 4. Two points are enough for a polygon, one is not.
    const struct {
        const char* text;
        int vertices;      // -1: no shape
        float left, top, right, bottom;
    } cases[] = {
        {"<rect fill='red'/>", 4, 0, 0, 10, 10},
        {"<rect x='10' y='20' width='30' height='40' rx='5' fill='red'/>", 4, 10, 20, 40, 60},
        {"<circle cx='10.7' cy='20.2' r='25.9' fill='red'/>", 8, -15, -5, 35, 45},
        {"<circle r='19.9' fill='red'/>", 4, -19, -19, 19, 19},
        {"<circle fill='red'/>", 4, -10, -10, 10, 10},
        {"<ellipse rx='40' ry='20' fill='red'/>", 8, -40, -20, 40, 20},
        {"<polyline points='1e2,-3 0.00001,1' stroke='red'/>", 2, 0, -3, 100, 1},
        {"<polygon points='0 0,10 0' stroke='red'/>", 2, 0, 0, 10, 0},
        {"<polygon points='5,5' stroke='red'/>", -1, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ClearShapes();
        CImportSvg importer("", m_Doc);
        ASSERT_EQ(importer.ImportText(c.text), 1) << importer.Errors();
        const std::vector<NSidedByFrame*> shapes = Shapes();
        // Too few points is not an error: the import has returned 1 and simply made no shape.
        if (c.vertices < 0) {
            EXPECT_TRUE(shapes.empty());
            continue;
        }
        ASSERT_EQ(shapes.size(), 1u);
        EXPECT_EQ(shapes[0]->GetVertexCount(), c.vertices) << Outline(*shapes[0]);
        float left, top, right, bottom;
        ASSERT_TRUE(vector_import::CImportTarget::OutlineBounds(*shapes[0], left, top, right, bottom));
        EXPECT_NEAR(left, c.left, 0.01);
        EXPECT_NEAR(top, c.top, 0.01);
        EXPECT_NEAR(right, c.right, 0.01);
        EXPECT_NEAR(bottom, c.bottom, 0.01);
    }
}

TEST_F(SvgShapes, AnAttributeThatDoesNotReadNamesWhatWasExpected)
{
    // An odd count of coordinates, a unit inside a transform and an attribute value without quotes
    // each stop the import.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"<polyline points='0,0 10' stroke='red'/>", "expecting float or integer"},
        {"<rect width='5' height='5' transform='translate(10,20,30)'/>", "too many arguments to translate"},
        {"<rect width='5' height='5' transform='translate 10 20'/>", "expecting a left parenthesis"},
        {"<rect width='5' height='5' transform='translate(10px,20px)'/>", "expecting value"},
        {"<rect width='5' height='5' transform='skewX(10,20)'/>", "expecting value"},
        {"<text font-size=12>A</text>", "expecting value"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        CImportSvg importer("", m_Doc);
        EXPECT_EQ(importer.ImportText(c.text), 0);
        // The message may stand anywhere in the report, since the importer can add further text to
        // it.
        EXPECT_NE(importer.Errors().find(c.error), std::string::npos) << importer.Errors();
    }
}

// A path's shape as the whole element leaves it: its outline trimmed and
// closed, its transform folded into the points and the border, its id as
// its name when the id may be one.
TEST_F(SvgShapes, PathShapesTakeTheirOutlineBorderAndNameFromTheWholeElement)
{
    // A last point that returns to the start is dropped when reached by a line, but kept when
    // reached by a curve, as it carries that curve. The scale by 2 and 3 takes (4,4) to (8,12) and
    // a border of 3 to 8, between the 6 and 9 of the two axes; a translate leaves the border
    // alone. An id that starts with a digit or an underscore, or holds a blank, does not become
    // the name.
    const struct {
        const char* text;
        const char* outline;  // "" for no shape
        bool closed;
        int border, transparency;
        const char* name;  // nullptr: the default name stays
    } cases[] = {
        {"<path d='M0 0 L10 0 L10 10 z'/>", "0,0 10,0 10,10", true, 0, 0, nullptr},
        {"<path id='tri' d='M0 0 L10 0 L10 10 L0 0'/>", "0,0 10,0 10,10", true, 0, 0, "tri"},
        {"<path id='Logo2' d='M0 0 L10 0 L10 10 Q5 5 0 0'/>", "0,0 10,0 10,10 c0,0", true, 0, 0, "Logo2"},
        {"<path d='M0 0 L0 0'/>", "", false, 0, 0, nullptr},
        {"<path id='x'/>", "", false, 0, 0, nullptr},
        {"<path d='M0 0 L10 0' fill='red' stroke='blue'/>", "0,0 10,0", false, 1, 0, nullptr},
        {"<path d='M0 0 L10 0' stroke='none' stroke-width='3' fill='none'/>", "0,0 10,0", false, 0, 0, nullptr},
        {"<path d='M1 1 L4 1 L4 4' transform='scale(2,3)' stroke='black' stroke-width='3'/>", "2,3 8,3 8,12",
         false, 8, 0, nullptr},
        {"<path d='M1 1 L4 1 L4 4' transform='translate(5,5)' stroke='black' stroke-width='3'/>", "6,6 9,6 9,9",
         false, 3, 0, nullptr},
        {"<path d='M0 0 L10 0' fill-opacity='0.5'/>", "0,0 10,0", false, 0, 128, nullptr},
        {"<path d='M0 0 L10 0' fill-opacity='0'/>", "0,0 10,0", false, 0, 255, nullptr},
        {"<path id='2logo' d='M0 0 L10 0'/>", "0,0 10,0", false, 0, 0, nullptr},
        {"<path id='my logo' d='M0 0 L10 0'/>", "0,0 10,0", false, 0, 0, nullptr},
        {"<path id='_logo' d='M0 0 L10 0'/>", "0,0 10,0", false, 0, 0, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ClearShapes();
        CImportSvg importer("", m_Doc);
        ASSERT_EQ(importer.ImportText(c.text), 1) << importer.Errors();
        const std::vector<NSidedByFrame*> shapes = Shapes();
        if (!*c.outline) {
            EXPECT_TRUE(shapes.empty());
            continue;
        }
        ASSERT_EQ(shapes.size(), 1u);
        const NSidedByFrame& s = *shapes[0];
        EXPECT_EQ(Outline(s), c.outline);
        EXPECT_EQ(s.IsClosed(), c.closed);
        EXPECT_EQ(s.GetOutlineThickness(), c.border);
        EXPECT_EQ(s.GetBodyTransparency(), c.transparency);
        const std::string name = s.GetShape()->Name();
        // Default names start with S. None of the refused ids does, so one that came through as a
        // name would fail here.
        if (c.name)
            EXPECT_EQ(name, c.name);
        else
            EXPECT_EQ(name.rfind('S', 0), 0u) << name;
    }
}

// A path past the vertex limit keeps its first vertices and says so once;
// a long curved outline is merged two segments at a time, a straight one
// never.
TEST_F(SvgShapes, LongPathsStopAtTheLimitAndLongCurvesAreMerged)
{
    std::string lines, curves, zigzag;
    // With the moveto this makes 5000 points. Neighbouring points always differ, so none is a
    // repeat of the one before it.
    for (int i = 1; i < 5000; ++i)
        lines += " L" + std::to_string(i % 100) + " " + std::to_string(i / 100);
    // Both strings have 150 segments over the same width, one of curves and one of lines, so that
    // the kind of segment is what decides about merging.
    for (int i = 0; i < 150; ++i) {
        curves += " Q" + std::to_string(2 * i + 1) + " 5 " + std::to_string(2 * i + 2) + " 0";
        zigzag += " L" + std::to_string(2 * i + 2) + " " + std::to_string(i % 2);
    }
    CImportSvg importer("", m_Doc);
    ASSERT_EQ(importer.ImportText("<path d='M0 0" + lines + "'/><path d='M0 0" + lines + "'/><path d='M0 0" +
                                  curves + "'/><path d='M0 0" + zigzag + "'/>"),
              1);
    const std::vector<NSidedByFrame*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 4u);
    EXPECT_EQ(shapes[0]->GetVertexCount(), 3997);
    EXPECT_EQ(shapes[1]->GetVertexCount(), 3997);
    const std::string line = "There are too many vertices for this shape so skipping the rest. - shape ";
    // Comparing the whole report shows one message per cut path, joined by a line break, and none
    // for the merged curves or the zigzag.
    EXPECT_EQ(importer.Errors(), line + shapes[0]->GetShape()->Name() + "\r\n" + line + shapes[1]->GetShape()->Name());
    // Two passes, each merging two of every three curves: 151, 101, 68.
    EXPECT_EQ(shapes[2]->GetVertexCount(), 68);
    EXPECT_EQ(shapes[3]->GetVertexCount(), 151);
}

}  // namespace

// A text's font as its attributes, its style or its group give it; a size
// in points or in a style reads as the whole pixels of a plain size.
TEST_F(Svg, TextFontsFollowTheirAttributeAndStyleLengths)
{
    // A size in points loses its fraction first: 12.9pt counts as 12, and 12 * 4 / 3 is 16 pixels.
    // A plain size in a style is rounded, 12.5 to 13. Without a size or family the text is 16
    // pixels of arial. "bolder" leaves the weight at 400. A character the code page lacks, such as
    // the two bytes C4 80, becomes a question mark.
    const struct {
        const char* text;
        const char* run;
        int pixels;
        const char* family;
        int weight;
    } cases[] = {
        {"<text font-size='12.9pt'>A</text>", "A", 16, "arial", 400},
        {"<text style='font-size:12.5'>A</text>", "A", 13, "arial", 400},
        {"<text font-family='Arial, Helvetica'>A</text>", "A", 16, "arial", 400},
        {"<text font-family='Times New Roman'>A</text>", "A", 16, "Times New Roman", 400},
        {"<text style=\"font-family:'Times New Roman'\">A</text>", "A", 16, "Times New Roman", 400},
        {"<text font-weight='bold'>A</text>", "A", 16, "arial", 700},
        {"<text font-weight='bolder'>A</text>", "A", 16, "arial", 400},
        {"<g font-size='30' font-family='Times'><text>A &amp; B</text></g>", "A & B", 30, "Times", 400},
        {"<text>&#065;</text>", "A", 16, "arial", 400},
        // The file's UTF-8 comes in as the code page's characters; a declared
        // single-byte encoding, or bytes that are not UTF-8, stay as they are.
        {"<?xml version='1.0' encoding='UTF-8'?><text>Caf\xC3\xA9 \xE2\x82\xAC</text>", "Caf\xE9 \x80", 16, "arial",
         400},
        {"\xEF\xBB\xBF<text font-family='Caf\xC3\xA9'>\xC4\x80</text>", "?", 16, "Caf\xE9", 400},
        {"<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><text>\xC3\xA9</text>", "\xC3\xA9", 16, "arial", 400},
        {"<text>Caf\xE9</text>", "Caf\xE9", 16, "arial", 400},
    };
    // Imports one text and returns the shape it added, or null if it did not add exactly one
    // record. The checks inside are EXPECT because ASSERT returns without a value, which a
    // function with a result cannot do; the caller asserts on the pointer instead.
    auto last = [&](const std::string& text) -> const CShapeText* {
        CImportSvg importer("", m_Doc);
        const size_t before = Frame().CurrentShapes().size();
        EXPECT_EQ(importer.ImportText(text), 1) << importer.Errors();
        const auto records = Frame().CurrentShapes();
        EXPECT_EQ(records.size(), before + 1);
        return records.size() == before + 1 ? dynamic_cast<const CShapeText*>(records.back()->GetShape()) : nullptr;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const CShapeText* text = last(c.text);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), c.run);
        ASSERT_NE(text->GetFont(), nullptr);
        EXPECT_EQ(text->GetFont()->GetName(), c.family);
        EXPECT_EQ(text->GetFont()->GetWeight(), c.weight);
        // The stored font size is not compared with a number but with that of a second text, which
        // asks for the expected pixels, family and weight in plain attributes.
        const std::string plain = "<text font-size='" + std::to_string(c.pixels) + "' font-family='" + c.family +
                                  "' font-weight='" + std::to_string(c.weight) + "'>A</text>";
        const CShapeText* same = last(plain);
        ASSERT_NE(same, nullptr);
        // The first text is read again after the second import, so adding a text must leave the
        // shapes already in the frame in place.
        EXPECT_EQ(text->GetFontSize(), same->GetFontSize());
    }
}
