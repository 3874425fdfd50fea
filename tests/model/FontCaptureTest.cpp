// Character outlines captured from installed faces, checked against
// FreeType's own walk of the same outline; the face list against fc-query.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_TRUETYPE_TABLES_H

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/font/FontName.h"
#include "model/font/Glyph.h"
#include "model/font/ShapeFont.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/fonts/Fonts.h"

namespace {

// The faces these tests see, fixed before fontconfig first starts.
const bool kFontsPinned = setenv("FONTCONFIG_FILE", PELLWICK_TEST_DATA "/fonts/fonts.conf", 1) == 0;

struct Point {
    double x, y;
};

// Every point FreeType's walk of the unhinted outline visits (ends and
// controls in order), at `scale`, y negated.
struct Walk {
    // A line adds one entry and a curve two, its control and then its end. `contourStarts` holds
    // the index in `points` where each contour begins.
    std::vector<Point> points;
    std::vector<int> contourStarts;
    double scale = 1;
    // The last segment walked is a line (the closing line of a contour that
    // ends on a point of its own).
    bool endsWithLine = false;
};

// When the library or the face can't be opened, the walk comes back empty and `cellUnits` is not
// written, so the caller has to set it beforehand.
Walk Decompose(const std::string& file, char32_t c, double* cellUnits)
{
    Walk walk;
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0)
        return walk;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    *cellUnits = os2->usWinAscent + os2->usWinDescent;
    // 51 is the cell height the captures ask for. With a cell of 2384 units the factor is about
    // 0.0214, so 1493 units become 31.94 pixels.
    walk.scale = 51.0 / *cellUnits;
    // FT_LOAD_NO_SCALE leaves the coordinates in font units, so the factor applied in the
    // callbacks is the only scaling.
    FT_Load_Glyph(face, FT_Get_Char_Index(face, c), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING);
    // Zeroed so that `shift` and `delta` are 0 and FreeType passes the coordinates on unchanged.
    // The lambdas capture nothing, as C callbacks require, and reach the walk through `user`.
    FT_Outline_Funcs funcs{};
    funcs.move_to = [](const FT_Vector* to, void* user) {
        auto* w = static_cast<Walk*>(user);
        w->contourStarts.push_back(static_cast<int>(w->points.size()));
        w->points.push_back({to->x * w->scale, -to->y * w->scale});
        return 0;
    };
    funcs.line_to = [](const FT_Vector* to, void* user) {
        auto* w = static_cast<Walk*>(user);
        w->points.push_back({to->x * w->scale, -to->y * w->scale});
        w->endsWithLine = true;
        return 0;
    };
    funcs.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
        auto* w = static_cast<Walk*>(user);
        w->points.push_back({control->x * w->scale, -control->y * w->scale});
        w->points.push_back({to->x * w->scale, -to->y * w->scale});
        w->endsWithLine = false;
        return 0;
    };
    // A nonzero return stops FT_Outline_Decompose, so an outline with cubic curves would give a
    // short walk and fail the size comparison.
    funcs.cubic_to = [](const FT_Vector*, const FT_Vector*, const FT_Vector*, void*) { return 1; };
    FT_Outline_Decompose(&face->glyph->outline, &funcs, &walk);
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return walk;
}

// The captured outline's points in the same order: controls before ends.
std::vector<Point> Captured(const CCharGlyph& outline)
{
    std::vector<Point> points;
    for (int i = 0; i < outline.GetVertexCount(); ++i) {
        const CVertexByFrame* v = outline.GetVertexAt(i);
        // A curve is stored as one vertex holding both its control and its end, so the point count
        // can exceed the vertex count.
        if (v->IsCurve())
            points.push_back({v->GetControlX(), v->GetControlY()});
        points.push_back({v->GetX(), v->GetY()});
    }
    return points;
}

// A positive `lfHeight` asks for the height of the whole cell, a negative one for the em height,
// as in Windows.
platform::LOGFONT DejaVu(int height)
{
    platform::LOGFONT log;
    log.lfHeight = height;
    log.lfFaceName = "DejaVu Sans";
    return log;
}

// Loads and builds one character on construction. `definition` must stay declared before
// `outline`, which is constructed with its address.
struct Capture {
    explicit Capture(unsigned code)
    {
        const platform::LOGFONT log = DejaVu(51);
        loaded = glyph.Load(code, &log, &font);
        built = glyph.BuildShape(outline);
    }
    CShapeFont font{"DejaVu Sans", 400, 0, 0, 0};
    CGlyphParent definition{"g"};
    CCharGlyph outline{&definition, 0, 0, 1, 0, 1};
    CGlyph glyph;
    bool loaded = false;
    int built = 0;
};

TEST(FontCapture, DejaVuOutlinesMatchFreeTypesWalk)
{
    ASSERT_TRUE(kFontsPinned);
    const std::string file = platform::FindFontFile("DejaVu Sans", 400, false);
    ASSERT_FALSE(file.empty()) << "fonts-dejavu-core is not installed";

    Capture capitalI('I');
    ASSERT_TRUE(capitalI.loaded);
    ASSERT_EQ(capitalI.built, 1);
    // A single contour of four corners doesn't repeat its start as a fifth vertex.
    ASSERT_EQ(capitalI.outline.GetVertexCount(), 4);
    EXPECT_NEAR(capitalI.outline.GetVertexAt(0)->GetX(), 4.30, 0.005);
    EXPECT_NEAR(capitalI.outline.GetVertexAt(0)->GetY(), -31.94, 0.005);
    EXPECT_EQ(capitalI.font.GetLineHeight(), 51);

    // Turned a quarter, the outline comes back turned: (x, y) to (-y, x) in
    // the face's upward y.
    CGlyph turned;
    turned.SetAngle(90);
    const platform::LOGFONT log = DejaVu(51);
    ASSERT_TRUE(turned.Load('I', &log, nullptr));
    CGlyphParent turnedDefinition{"t"};
    CCharGlyph turnedI{&turnedDefinition, 0, 0, 1, 0, 1};
    ASSERT_EQ(turned.BuildShape(turnedI), 1);
    ASSERT_EQ(turnedI.GetVertexCount(), 4);
    for (int i = 0; i < 4; ++i) {
        // For example (4.30, -31.94) is (4.30, 31.94) with y upward, turns to (-31.94, 4.30), and
        // is (-31.94, -4.30) with y downward again.
        EXPECT_NEAR(turnedI.GetVertexAt(i)->GetX(), capitalI.outline.GetVertexAt(i)->GetY(), 0.005) << i;
        EXPECT_NEAR(turnedI.GetVertexAt(i)->GetY(), -capitalI.outline.GetVertexAt(i)->GetX(), 0.005) << i;
    }

    // The dot and the stem are two contours of four corners. Each keeps the line back to its
    // start, which gives 2 x 5 = 10 vertices.
    Capture smallI('i');
    EXPECT_EQ(smallI.outline.GetVertexCount(), 10);

    // A blank loads successfully with an empty outline, so zero vertices alone don't mean failure.
    Capture space(' ');
    ASSERT_TRUE(space.loaded);
    EXPECT_EQ(space.outline.GetVertexCount(), 0);
    EXPECT_EQ(space.glyph.GetAdvance(), 14);

    for (unsigned code : {'I', 'i', 'O', 'S', 'g', '&'}) {
        SCOPED_TRACE(static_cast<char>(code));
        Capture c(code);
        double cell = 0;
        const Walk walk = Decompose(file, code, &cell);
        EXPECT_EQ(cell, 2384);
        // For 'I' the walk has 5 points, the start, three lines and the closing line, and dropping
        // the last leaves the 4 captured.
        std::vector<Point> expected = walk.points;
        // A single contour loses its closing line; one closed by a curve
        // keeps it.
        if (walk.contourStarts.size() == 1 && walk.endsWithLine)
            expected.pop_back();
        const std::vector<Point> got = Captured(c.outline);
        // Must stop the test on a mismatch, since the loop indexes both lists by the size of one.
        ASSERT_EQ(got.size(), expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, expected[i].x, 1.0 / 64) << i;
            EXPECT_NEAR(got[i].y, expected[i].y, 1.0 / 64) << i;
        }
    }
}

TEST(FontCapture, LineHeightFollowsTheSizeUnits)
{
    ASSERT_TRUE(kFontsPinned);
    CShapeFont pixels("DejaVu Sans", 400, 0, 0, 0);
    ASSERT_TRUE(pixels.ComputeLineHeight());
    EXPECT_EQ(pixels.GetLineHeight(), 51);
    CShapeFont points("DejaVu Sans", 400, 0, 0, 1);
    EXPECT_EQ(points.MakeLogFont().lfHeight, -51);
    ASSERT_TRUE(points.ComputeLineHeight());
    // Here 51 is the em height, so the cell is larger: 51 x 2384 / 2048 is 59.4, giving 59.
    EXPECT_EQ(points.GetLineHeight(), 59);
    // A face name longer than a face name can be reaches the system cut.
    CShapeFont longName(std::string(40, 'x'), 400, 0, 0, 0);
    // A Windows face name field has 32 characters including the terminating null, which leaves 31.
    EXPECT_EQ(longName.MakeLogFont().lfFaceName.size(), 31u);
}

// fc-query separates the languages with bars. The added outer bars let the first and last be
// searched for like the rest, as "|el|", and a failed or missing command yields "||".
std::string Languages(const std::string& file)
{
    const std::string command = "fc-query --format '%{lang}' '" + file + "' 2>/dev/null";
    std::string out;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char chunk[4096];
        size_t n;
        while ((n = fread(chunk, 1, sizeof chunk, pipe)) > 0)
            out.append(chunk, n);
        pclose(pipe);
    }
    return "|" + out + "|";
}

TEST(FontNames, DejaVuListsItsScriptsAsFcQueryDoes)
{
    ASSERT_TRUE(kFontsPinned);
    const auto names = BuildInstalledFontNames();
    const CFontName* dejavu = nullptr;
    for (const auto& name : names)
        if (name->GetFaceName() == "DejaVu Sans")
            dejavu = name.get();
    ASSERT_NE(dejavu, nullptr);
    std::vector<std::string> labels;
    for (int i = 0; i < dejavu->GetCharSetCount(); ++i) {
        int number = -1;
        std::string label;
        dejavu->GetCharSetAt(i, number, label);
        labels.push_back(label);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Western", "Baltic", "Central European", "Greek", "Turkish",
                                                "Cyrillic", "Hebrew", "Arabic", "Vietnamese", "OEM/DOS", "Other"}));
    // The index is the position in the list above: Greek is at 3 and Other, set 1, is last at 10.
    // Set 77 has no entry of its own.
    EXPECT_EQ(dejavu->IndexOfCharSet(161), 3);
    EXPECT_EQ(dejavu->IndexOfCharSet(77), -1);
    EXPECT_EQ(dejavu->IndexOfCharSet(1), 10);

    // Comes after the checks that don't need the tool, so a skip loses only the comparison.
    const std::string languages = Languages(platform::FindFontFile("DejaVu Sans", 400, false));
    if (languages == "||")
        GTEST_SKIP() << "fc-query is not installed";
    const struct {
        const char* lang;
        int charSet;
    } scripts[] = {{"el", 161}, {"ru", 204}, {"he", 177}, {"ar", 178}};
    // Compares two yes/no results, so a script listed without its language fails just as a
    // language without its script does.
    for (const auto& s : scripts)
        EXPECT_EQ(languages.find(std::string("|") + s.lang + "|") != std::string::npos,
                  dejavu->IndexOfCharSet(s.charSet) >= 0)
            << s.lang;
}

TEST(FontNames, UnlistedSetsCountAsOther)
{
    CFontName name("Face", 0);
    name.AddCharSet(161);
    name.AddCharSet(77);
    // The three are the set given to the constructor at 0, 161 at 1, and Other at 2, which stands
    // in for 77.
    EXPECT_EQ(name.GetCharSetCount(), 3);
    EXPECT_EQ(name.IndexOfCharSet(161), 1);
    EXPECT_EQ(name.IndexOfCharSet(77), -1);
    EXPECT_EQ(name.IndexOfCharSet(1), 2);
    int number = -7;
    std::string label = "kept";
    // Index 3 is one past the end, and both outputs must keep what they held.
    name.GetCharSetAt(3, number, label);
    EXPECT_EQ(number, -7);
    EXPECT_EQ(label, "kept");
    name.m_OwnedByDialog = 1;
    EXPECT_EQ(name.Clone()->m_OwnedByDialog, 0);
    EXPECT_EQ(name.Clone()->IndexOfCharSet(161), 1);
}

// The exclusion file's lines name families exactly: the first of a name goes,
// a second line of it finds nothing, blanks and case count, a line past 255
// characters ends the reading, and no file changes nothing.
TEST(FontNames, TheExclusionFileRemovesTheFamiliesItNamesExactly)
{
    // Made afresh for each case, because RemoveExcludedFontNames edits the list it is given.
    auto list = [] {
        std::vector<std::unique_ptr<CFontName>> names;
        for (const char* face : {"Alpha", "Beta", "Beta", "Gamma", "Delta", "Omega"})
            names.push_back(std::make_unique<CFontName>(face, 0));
        return names;
    };
    auto faces = [](const std::vector<std::unique_ptr<CFontName>>& names) {
        std::vector<std::string> out;
        for (const auto& n : names)
            out.push_back(n->GetFaceName());
        return out;
    };
    const std::string path = ::testing::TempDir() + "excludefonts.txt";
    {
        // Binary mode writes the mixed line ends as they stand, and the closing brace flushes and
        // closes the file before it is read.
        std::ofstream out(path, std::ios::binary);
        out << "Alpha\r\nGamma\r\nAlpha\ngamma\nDelta \nNobody\n" << std::string(256, 'x') << "\nOmega\n";
    }
    auto names = list();
    RemoveExcludedFontNames(names, path);
    EXPECT_EQ(faces(names), (std::vector<std::string>{"Beta", "Beta", "Delta", "Omega"}));
    {
        std::ofstream out(path, std::ios::binary);
        // Each line takes out one entry: two lines remove both Betas and the third finds none. The
        // last line counts without a line end.
        out << "Beta\nBeta\nBeta";
    }
    names = list();
    RemoveExcludedFontNames(names, path);
    EXPECT_EQ(faces(names), (std::vector<std::string>{"Alpha", "Gamma", "Delta", "Omega"}));
    std::remove(path.c_str());
    names = list();
    RemoveExcludedFontNames(names, path);
    EXPECT_EQ(names.size(), 6u);
}

}  // namespace
