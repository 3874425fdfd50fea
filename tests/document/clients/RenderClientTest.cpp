// pellwick render against hand-written SVG pictures of the same scenes drawn
// by rsvg-convert, compared by ImageMagick: fills, borders and outlines at
// scales 1 and 2; and the command's refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../../support/RunProgram.h"
#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "format/zev/RecordWriter.h"
#include "format/zev/WritingState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/gradient/Gradient.h"
#include "model/gradient/GradientBand.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/Folders.h"
#include "render/image/Image.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

// Puts a line break after every entry, the empty ones included, so a key with an empty value still
// takes two lines: {"$n$", ""} becomes "$n$\n\n". The background test depends on this when it
// searches for "$jpeg$\n\n$xi$\n0\n".
std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// One key frame of a document: its records and its in-between count (-1:
// the document's default).
struct KeyFrameRecords {
    // Plain pointers that this struct does not free. The tests delete the records themselves once
    // the document's text has been written.
    std::vector<ShapeByFrame*> records;
    int tweens = -1;
};

// The lines that define the movie's shapes, and those that place records.
std::string Definitions(CWritingState& state, CZevMovie& movie, int from = 0)
{
    // `from` skips the first shapes of the movie. AroundText passes 1, because the text it starts
    // from already holds the definition of the shape at index 0.
    std::ostringstream lines;
    CRecordWriter writer(lines, state);
    for (int i = from; i < movie.m_ShapeParents.GetSize(); ++i)
        movie.m_ShapeParents.GetAt(i)->Save(writer, 1);
    return lines.str();
}

// Takes the same writing state as Definitions, so one document's shapes and records are saved
// against one state and one current movie. The records come out in list order, which puts a mask
// after the record it covers.
std::string Records(CWritingState& state, const std::vector<ShapeByFrame*>& records)
{
    std::ostringstream lines;
    CRecordWriter writer(lines, state);
    for (ShapeByFrame* record : records)
        record->Save(writer, 1);
    return lines.str();
}

// A 200 x 150 document, white stage, the key frames holding the records.
std::string Document(CZevMovie& movie, const std::vector<KeyFrameRecords>& frames, const std::string& bitmaps = "",
                     int bitmapCount = 0)
{
    // One state serves the whole document. The key frames are turned into text first and the
    // definitions after them, though the definitions stand earlier in the finished document.
    CWritingState state;
    state.m_CurrentMovie = &movie;
    std::string keyFrames;
    // The record count after $nsh$ is taken from the same list that Records writes out, so the two
    // agree, with 0 for a key frame that holds nothing.
    for (const KeyFrameRecords& frame : frames)
        keyFrames += Lines({"$kf$", "$n$", "", "$g$", "-1", "$t$", std::to_string(frame.tweens), "$tu$", "0", "$sl$",
                            "0", "$ss$", "0", "$nsh$", std::to_string(frame.records.size())}) +
                     Records(state, frame.records);
    // The header is pairs of a key line and a value line. The counts must match what is appended
    // below: $nsp$ the shape definitions, $nfr$ the key frames, and $nbi$ the bitmaps, which the
    // caller passes because it supplies their text too. 16777215 is 0xFFFFFF, the white stage, and
    // $dt$ gives the 8 in-betweens used by a key frame whose own count is -1.
    return Lines({"$v$", "113", "$mw$", "200", "$mh$", "150", "$fr$", "12", "$bgc$", "16777215", "$jpeg$", "", "$xi$",
                  "0", "$yi$", "0", "$q$", "80", "$sq$", "70", "$sb$", "5", "$dt$", "8", "$fnm$", "$si$", "1", "$nr$",
                  "1", "$des$", "", "$lnk$", "", "$cl$", "", "$bc$", "", "$ex$", "1", "$nso$", "0", "$nbi$",
                  std::to_string(bitmapCount), "$ncp$", "0", "$nfo$", "0", "$ngp$", "0", "$nho$", "0", "$nbp$", "0",
                  "$nsp$", std::to_string(movie.m_ShapeParents.GetSize()), "$nfr$", std::to_string(frames.size())}) +
           bitmaps + Definitions(state, movie) + keyFrames + "$end$\n";
}

std::string Document(CZevMovie& movie, const std::vector<ShapeByFrame*>& records, const std::string& bitmaps = "",
                     int bitmapCount = 0)
{
    // Wraps the records into a single key frame whose in-between count stays -1. Such a document
    // plays 9 frames, the key frame and the default 8 in-betweens.
    return Document(movie, std::vector<KeyFrameRecords>{{records}}, bitmaps, bitmapCount);
}

bool OnPath(const std::string& tool)
{
    // `command -v` is the shell's own lookup, so the tool is found without being run, and only the
    // exit code is used.
    return RunProgram("/bin/sh", {"-c", "command -v " + tool + " >/dev/null"}).exitCode == 0;
}

ProgramRun Shell(const std::string& command, const fs::path& folder)
{
    // The command runs inside the folder, so callers can use bare file names. Because of the &&, a
    // folder that cannot be entered gives a non-zero exit code and the command is not run.
    return RunProgram("/bin/sh", {"-c", "cd '" + folder.string() + "' && " + command});
}

struct Scene {
    const char* name;
    // Decibels, higher meaning closer. The two gradient scenes ask for 25 and the flat-coloured
    // ones for 30.
    double minimumPsnr;
    // Builds the records into the movie; the stage's top-left is (204, 128)
    // for a 200 x 150 movie, so shapes sit at that offset.
    void (*build)(CZevMovie& movie, std::vector<ShapeByFrame*>& records);
    // Written at scale 1 without the stage offset. The test wraps it in a group that scales it, so
    // one body serves both scales.
    const char* svg;  // the picture's body in stage pixels
};

// GoogleTest finds this function by the type of its argument and uses it to print a test's
// parameter. Without it a failing case would show the struct's raw bytes in place of the scene's
// name.
void PrintTo(const Scene& s, std::ostream* os) { *os << s.name; }

NSidedByFrame* Shape(CZevMovie& movie, std::vector<ShapeByFrame*>& records, int closed, uint32_t body, int border,
                     uint32_t borderColor, int filled)
{
    auto* definition = new NSidedShape("S" + std::to_string(movie.m_ShapeParents.GetSize() + 1), closed);
    definition->m_Visible = 1;
    movie.AddShapeParent(definition);
    auto* record = new NSidedByFrame(definition, body, border, borderColor, filled);
    records.push_back(record);
    return record;
}

// Stage coordinates of the picture's (x, y).
float X(float x) { return 204 + x; }
// These offsets hold for a 200 x 150 movie only. The 300 x 200 movie of the text scenes starts at
// (154, 103), which gives both stages one centre: 204 + 100 = 154 + 150 = 304 across and 128 + 75
// = 103 + 100 = 203 down.
float Y(float y) { return 128 + y; }

// Corners run clockwise from the top left in picture coordinates; the stage offset is added here.
// The first corner is not repeated, so the shape must have been made with `closed` set to 1 for
// its last side.
void Square(NSidedByFrame& r, float left, float top, float right, float bottom)
{
    r.AddLineVertex(X(left), Y(top), 0);
    r.AddLineVertex(X(right), Y(top), 0);
    r.AddLineVertex(X(right), Y(bottom), 0);
    r.AddLineVertex(X(left), Y(bottom), 0);
}

// Red at the start, blue at the end, opaque: linear across the shape's box,
// radial out to the ellipse the box holds.
CGradient* RedToBlue(int linear)
{
    // The callers hand the new gradient straight to SetGradient and do not delete it themselves.
    auto* gradient = new CGradient;
    gradient->m_Linear = linear;
    // In BGR order 0x0000FF is red and 0xFF0000 is blue, so these two bands match the SVG stops
    // #FF0000 and #0000FF.
    for (const auto& [position, color] : {std::pair{0.0f, 0x0000FFu}, std::pair{1.0f, 0xFF0000u}}) {
        auto band = std::make_unique<CGradientBand>();
        band->m_Position = position;
        band->m_Color = color;
        gradient->AddBand(std::move(band));
    }
    return gradient;
}

// A macro and not a constant, because the scenes below join it to the raw strings on either side,
// which the compiler does for literals only.
#define RED_TO_BLUE_STOPS R"(<stop offset="0" stop-color="#FF0000"/><stop offset="1" stop-color="#0000FF"/>)"

// Each scene states its geometry twice, in the builder and in the SVG, and the two must be changed
// together. Colours are BGR in the builder and RGB in the SVG. The gradient scenes end with a raw
// string delimited by `svg`, since their text holds url(#g) followed by a quote, which would close
// a plain raw string early.
const Scene kScenes[] = {
    {"solid", 30,
     [](CZevMovie& m, std::vector<ShapeByFrame*>& r) {
         Square(*Shape(m, r, 1, 0x3366CC, 0, 0, 1), 20, 20, 140, 110);
     },
     R"(<rect x="20" y="20" width="120" height="90" fill="#CC6633"/>)"},
    {"transparent", 30,
     [](CZevMovie& m, std::vector<ShapeByFrame*>& r) {
         Square(*Shape(m, r, 1, 0x0000FF, 0, 0, 1), 10, 10, 120, 100);
         NSidedByFrame* top = Shape(m, r, 1, 0xFF0000, 0, 0, 1);
         Square(*top, 60, 40, 180, 140);
         // Transparency counts up from 0, which is opaque, so 128 of 256 is the SVG's opacity of
         // 0.5. The two rectangles overlap from (60, 40) to (120, 100), so the blend is tested
         // over red as well as over the white stage.
         top->m_BodyTransparency = 128;
     },
     R"(<rect x="10" y="10" width="110" height="90" fill="#FF0000"/>
        <rect x="60" y="40" width="120" height="100" fill="#0000FF" fill-opacity="0.5"/>)"},
    {"border1", 30,
     [](CZevMovie& m, std::vector<ShapeByFrame*>& r) {
         NSidedByFrame* s = Shape(m, r, 1, 0xFFFFFF, 1, 0x000000, 0);
         s->AddLineVertex(X(30), Y(30), 0);
         s->AddLineVertex(X(170), Y(50), 0);
         s->AddLineVertex(X(100), Y(130), 0);
     },
     R"(<path d="M30,30 L170,50 L100,130 Z" fill="none" stroke="#000" stroke-width="1"/>)"},
    {"border5-open", 30,
     [](CZevMovie& m, std::vector<ShapeByFrame*>& r) {
         // `closed` is 0, so the last point is not joined to the first, and the SVG path has no Z.
         NSidedByFrame* s = Shape(m, r, 0, 0xFFFFFF, 5, 0x008000, 0);
         s->AddLineVertex(X(20), Y(120), 0);
         s->AddLineVertex(X(80), Y(20), 0);
         s->AddLineVertex(X(180), Y(110), 0);
     },
     R"(<path d="M20,120 L80,20 L180,110" fill="none" stroke="#008000" stroke-width="5"/>)"},
    {"closed-filled-border5", 30,
     [](CZevMovie& m, std::vector<ShapeByFrame*>& r) {
         // The fill 0x00CCFF is #FFCC00 and the border 0x800000 is #000080. The SVG stroke lies
         // half inside and half outside the path, so 2.5 pixels of the border must cover the fill.
         NSidedByFrame* s = Shape(m, r, 1, 0x00CCFF, 5, 0x800000, 1);
         s->AddLineVertex(X(30), Y(20), 0);
         s->AddLineVertex(X(170), Y(40), 0);
         s->AddLineVertex(X(120), Y(130), 0);
         s->AddLineVertex(X(40), Y(100), 0);
     },
     R"(<path d="M30,20 L170,40 L120,130 L40,100 Z" fill="#FFCC00" stroke="#000080" stroke-width="5"/>)"},
    {"holed", 30,
     [](CZevMovie& m, std::vector<ShapeByFrame*>& r) {
         // A last argument of 1 starts a new outline, and here both outlines repeat their first
         // point to close themselves, unlike Square. Both run clockwise, so a non-zero winding
         // rule would fill the inner rectangle; the even-odd rule of the SVG leaves it open from
         // (60, 50) to (140, 100).
         NSidedByFrame* s = Shape(m, r, 1, 0x2020A0, 0, 0, 1);
         s->AddLineVertex(X(20), Y(20), 1);
         s->AddLineVertex(X(180), Y(20), 0);
         s->AddLineVertex(X(180), Y(130), 0);
         s->AddLineVertex(X(20), Y(130), 0);
         s->AddLineVertex(X(20), Y(20), 0);
         s->AddLineVertex(X(60), Y(50), 1);
         s->AddLineVertex(X(140), Y(50), 0);
         s->AddLineVertex(X(140), Y(100), 0);
         s->AddLineVertex(X(60), Y(100), 0);
         s->AddLineVertex(X(60), Y(50), 0);
     },
     R"(<path d="M20,20 H180 V130 H20 Z M60,50 H140 V100 H60 Z" fill="#A02020" fill-rule="evenodd"/>)"},
    {"linear-gradient", 25,
     [](CZevMovie& m, std::vector<ShapeByFrame*>& r) {
         // The colour runs across the box from x 20 to 180, so the column at x 100 is the even mix
         // of red and blue.
         NSidedByFrame* s = Shape(m, r, 1, 0, 0, 0, 1);
         Square(*s, 20, 20, 180, 130);
         s->SetGradient(RedToBlue(1));
     },
     R"(<defs><linearGradient id="g" x1="0" y1="0" x2="1" y2="0">)" RED_TO_BLUE_STOPS R"svg(</linearGradient></defs>
        <rect x="20" y="20" width="160" height="110" fill="url(#g)"/>)svg"},
    {"radial-gradient", 25,
     [](CZevMovie& m, std::vector<ShapeByFrame*>& r) {
         // The SVG's radius of 0.5 is relative to the box, so for 160 x 110 it gives an ellipse 80
         // wide and 55 high from the centre. The corners lie outside it and take the last stop,
         // plain blue.
         NSidedByFrame* s = Shape(m, r, 1, 0, 0, 0, 1);
         Square(*s, 20, 20, 180, 130);
         s->SetGradient(RedToBlue(0));
     },
     R"(<defs><radialGradient id="g" cx="0.5" cy="0.5" r="0.5">)" RED_TO_BLUE_STOPS R"svg(</radialGradient></defs>
        <rect x="20" y="20" width="160" height="110" fill="url(#g)"/>)svg"},
};

// Holds no state of its own. Eight scenes at two scales make sixteen tests, each given one pair of
// scene and scale.
class RenderAgainstSvg : public ::testing::TestWithParam<std::tuple<Scene, int>> {};

TEST_P(RenderAgainstSvg, MatchesTheSvgPicture)
{
    if (!OnPath("rsvg-convert") || !OnPath("compare"))
        PELLWICK_CLIENT_MISSING("rsvg-convert or ImageMagick is not installed");
    const auto& [scene, scale] = GetParam();
    const fs::path folder = platform::TempFolder() / "render";
    fs::create_directories(folder);
    // All the cases write into one folder, so the scale is part of the name; without it the scale
    // 2 case would overwrite the files of scale 1.
    const std::string name = std::string(scene.name) + "-" + std::to_string(scale);

    CZevMovie movie;
    std::vector<ShapeByFrame*> records;
    scene.build(movie, records);
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before another program opens it.
    std::ofstream(folder / (name + ".zev"), std::ios::binary) << Document(movie, records);
    // The records go before the movie's contents, since each was built on a shape definition that
    // the movie holds, and both go only after Document has turned them into text.
    for (ShapeByFrame* record : records)
        delete record;
    movie.DeleteContents();

    // The picture is 200 x 150 times the scale in pixels, while the body keeps its scale 1
    // coordinates inside the scaled group. The white rectangle stands for the stage, as an SVG has
    // no background of its own.
    std::ofstream(folder / (name + ".svg"))
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << 200 * scale << "\" height=\"" << 150 * scale
        << "\"><g transform=\"scale(" << scale << ")\"><rect width=\"200\" height=\"150\" fill=\"#fff\"/>"
        << scene.svg << "</g></svg>";
    ASSERT_EQ(Shell("rsvg-convert " + name + ".svg -o " + name + ".ref.png", folder).exitCode, 0);
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"render", (folder / (name + ".zev")).string(), "--scale",
                                                         std::to_string(scale), "-o", (folder / (name + ".png")).string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // compare writes its figure to the error stream, hence the redirection, and `null:` drops the
    // difference picture. Its exit code is not checked, because it is also non-zero for pictures
    // that merely differ.
    const ProgramRun compared = Shell("compare -metric PSNR " + name + ".ref.png -alpha off " + name + ".png null: 2>&1",
                                      folder);
    // Equal pictures print "inf", which becomes a large finite number. Output that does not begin
    // with a number is read as 0, so a compare that reports an error fails the check below.
    const double psnr = compared.out.rfind("inf", 0) == 0 ? 1e9 : std::atof(compared.out.c_str());
    EXPECT_GE(psnr, scene.minimumPsnr) << name << ": " << compared.out;
}

INSTANTIATE_TEST_SUITE_P(Scenes, RenderAgainstSvg, ::testing::Combine(::testing::ValuesIn(kScenes), ::testing::Values(1, 2)),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so "border5-open" at scale 2 becomes "border5_open_x2".
                             std::string name = std::get<0>(info.param).name;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name + "_x" + std::to_string(std::get<1>(info.param));
                         });

// A rectangle filled with a 40 x 30 picture from its top-left corner: tiled
// as an SVG pattern draws it, and at scale 1 every pixel inside equal to the
// picture's.
TEST(RenderBitmapFill, TilesAsAPatternAndCopiesThePictureExactlyAtScaleOne)
{
    if (!OnPath("rsvg-convert") || !OnPath("compare"))
        PELLWICK_CLIENT_MISSING("rsvg-convert or ImageMagick is not installed");
    const fs::path folder = platform::TempFolder() / "render-bitmap";
    fs::create_directories(folder);
    render::Image picture;
    ASSERT_TRUE(render::AllocateImage(picture, 40, 30, false));
    // Red grows with x and green with y, so no two pixels share a colour and a tile shifted by one
    // pixel shows. The largest values are 39 * 6 = 234 and 29 * 8 = 232, so neither runs over into
    // the next channel.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.pixels[static_cast<std::size_t>(y) * 40 + x] =
                0xFF000000u | static_cast<std::uint32_t>(x * 6) << 16 | static_cast<std::uint32_t>(y * 8) << 8 | 0x40;
    ASSERT_EQ(render::WriteImageFile((folder / "pic.png").string(), picture), render::kImageOk);

    CZevMovie movie;
    std::vector<ShapeByFrame*> records;
    auto* bitmap = new CDavBitmap("pic.png");
    movie.AddShapeBitmap(bitmap);
    NSidedByFrame* shape = Shape(movie, records, 1, 0x0000FF, 0, 0, 1);
    Square(*shape, 30, 20, 130, 100);
    // The picture is set on the shape, while the point its tiling starts from is set on the
    // record. Here that point is the rectangle's top-left corner, the same (30, 20) that the SVG
    // pattern uses.
    movie.GetShapeParent(0)->SetFillBitmap(bitmap);
    shape->SetFillBitmapX(X(30));
    shape->SetFillBitmapY(Y(20));
    std::ostringstream bitmapText;
    {
        // The bitmap's lines are written apart from the rest and handed to Document together with
        // the count of 1, which must match them. This has to happen before DeleteContents.
        CWritingState state;
        state.m_CurrentMovie = &movie;
        CRecordWriter writer(bitmapText, state);
        bitmap->Save(writer);
    }
    std::ofstream(folder / "bitmap.zev", std::ios::binary) << Document(movie, records, bitmapText.str(), 1);
    for (ShapeByFrame* record : records)
        delete record;
    movie.DeleteContents();

    for (int scale : {1, 2}) {
        const std::string name = "bitmap-" + std::to_string(scale);
        // The rectangle is 100 x 80 and a tile 40 x 30, so the last column and the last row of
        // tiles are cut off. The pixelated style keeps the enlarged picture from being smoothed at
        // scale 2.
        std::ofstream(folder / (name + ".svg"))
            << "<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\" width=\""
            << 200 * scale << "\" height=\"" << 150 * scale << "\"><defs><pattern id=\"p\" x=\"30\" y=\"20\" "
            << "width=\"40\" height=\"30\" patternUnits=\"userSpaceOnUse\"><image xlink:href=\"pic.png\" "
            << "width=\"40\" height=\"30\" style=\"image-rendering:pixelated\"/></pattern></defs><g transform=\"scale("
            << scale << ")\"><rect width=\"200\" height=\"150\" fill=\"#fff\"/><rect x=\"30\" y=\"20\" "
            << "width=\"100\" height=\"80\" fill=\"url(#p)\"/></g></svg>";
        ASSERT_EQ(Shell("rsvg-convert " + name + ".svg -o " + name + ".ref.png", folder).exitCode, 0);
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"render", (folder / "bitmap.zev").string(), "--scale",
                                                             std::to_string(scale), "-o", (folder / (name + ".png")).string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const ProgramRun compared =
            Shell("compare -metric PSNR " + name + ".ref.png -alpha off " + name + ".png null: 2>&1", folder);
        EXPECT_GE(std::atof(compared.out.c_str()), 25.0) << name << ": " << compared.out;
    }
    // Inside the rectangle at scale 1: the tiled picture itself.
    ASSERT_EQ(Shell("convert pic.png -write mpr:t +delete -size 100x80 tile:mpr:t -crop 98x78+1+1 +repage tiled.png && "
                    "convert bitmap-1.png -crop 98x78+31+21 +repage -alpha off inside.png",
                    folder)
                  .exitCode,
              0);
    // AE counts the pixels that differ, so "0" means an exact copy, where the PSNR check above
    // allows small differences.
    const ProgramRun exact = Shell("compare -metric AE tiled.png inside.png null: 2>&1", folder);
    EXPECT_EQ(exact.out, "0");

    // The same document exported and played: the bitmap is read by the
    // export (the open leaves it unread) and the player draws the fill as
    // the render does.
    const ProgramRun exported = RunProgram(
        PELLWICK_PROGRAM, {"export", (folder / "bitmap.zev").string(), "--swf", "-o", (folder / "bitmap.swf").string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    // The player is looked for only now, so the render checks and the export have already run on a
    // machine without one.
    const std::string missing = clients::MissingPlayer();
    if (!missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    clients::RuffleOptions options;
    options.frames = 2;
    options.screenshot = folder / "bitmap-ruffle.png";
    const clients::RuffleResult played = clients::RunRuffle(folder / "bitmap.swf", options);
    ASSERT_TRUE(played.ok) << played.report;
    // Compares two results of the program itself: the scale 1 render and the exported movie as
    // played. No SVG reference takes part.
    const ProgramRun againstRender =
        Shell("compare -metric PSNR bitmap-1.png -alpha off bitmap-ruffle.png null: 2>&1", folder);
    // The picture is a JPEG at the document's quality, and the player smooths
    // the seams between tiles: 22 dB (a fill without its bitmap is far below).
    EXPECT_GE(std::atof(againstRender.out.c_str()), 22.0) << againstRender.out;
}

// A red square growing into a blue trapezium over three in-between
// frames: frame 3 is half way, every corner and colour channel on the
// straight line between its two key-frame values.
TEST(RenderTween, AnInBetweenFrameIsTheLinearMixOfItsKeyFrames)
{
    if (!OnPath("rsvg-convert") || !OnPath("compare"))
        PELLWICK_CLIENT_MISSING("rsvg-convert or ImageMagick is not installed");
    const fs::path folder = platform::TempFolder() / "render-tween";
    fs::create_directories(folder);
    // Corners in matching order, so corner i of the first shape travels to corner i of the second.
    // Half way they are (60, 30), (130, 30), (120, 100) and (70, 100).
    const float from[4][2] = {{20, 20}, {80, 20}, {80, 80}, {20, 80}};
    const float to[4][2] = {{100, 40}, {180, 40}, {160, 120}, {120, 120}};
    CZevMovie movie;
    std::vector<ShapeByFrame*> first, second;
    NSidedByFrame* start = Shape(movie, first, 1, 0x0000FF, 0, 0, 1);  // red (colours are stored BGR)
    for (const auto& p : from)
        start->AddLineVertex(X(p[0]), Y(p[1]), 0);
    // The next key frame's state shares the vertex definitions, as a copy
    // of the key frame does.
    auto* end = static_cast<NSidedByFrame*>(start->Clone());
    end->SetBodyColor(0xFF0000);
    second.push_back(end);
    // Only the clone is moved. The first record must keep its own positions, as both ends of the
    // movement are read from the document written next.
    for (int i = 0; i < 4; ++i) {
        end->GetVertexAt(i)->SetX(X(to[i][0]));
        end->GetVertexAt(i)->SetY(Y(to[i][1]));
    }
    // With 3 in-betweens the first key frame is frame 1, the in-betweens are 2 to 4 and the second
    // key frame is frame 5. Frame 3 is therefore 2 steps of 4 along.
    std::ofstream(folder / "tween.zev", std::ios::binary)
        << Document(movie, std::vector<KeyFrameRecords>{{first, 3}, {second, 3}});
    delete start;
    delete end;
    movie.DeleteContents();

    // Works out the expected corners from the two arrays and not from the program, giving "M60,30
    // L130,30 L120,100 L70,100".
    std::ostringstream path;
    for (int i = 0; i < 4; ++i)
        path << (i ? " L" : "M") << (from[i][0] + to[i][0]) / 2 << "," << (from[i][1] + to[i][1]) / 2;
    // #800080 is the even mix of red and blue: 255 / 2 is 127.5, rounded up to 0x80 in both
    // channels.
    std::ofstream(folder / "tween.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"150\"><rect width=\"200\" "
        << "height=\"150\" fill=\"#fff\"/><path d=\"" << path.str() << " Z\" fill=\"#800080\"/></svg>";
    ASSERT_EQ(Shell("rsvg-convert tween.svg -o tween.ref.png", folder).exitCode, 0);
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"render", (folder / "tween.zev").string(), "--frame", "3",
                                                         "-o", (folder / "tween.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err.find("not drawable"), std::string::npos) << run.err;
    const ProgramRun compared = Shell("compare -metric PSNR tween.ref.png -alpha off tween.png null: 2>&1", folder);
    EXPECT_GE(std::atof(compared.out.c_str()), 25.0) << compared.out;
    // The key frames on either side are not the in-between picture.
    for (const char* frame : {"1", "5"}) {
        // The same file name is reused for both key frames, so each must be compared before the
        // next is rendered.
        ASSERT_EQ(RunProgram(PELLWICK_PROGRAM, {"render", (folder / "tween.zev").string(), "--frame", frame, "-o",
                                                (folder / "key.png").string()})
                      .exitCode,
                  0);
        const ProgramRun key = Shell("compare -metric PSNR tween.ref.png -alpha off key.png null: 2>&1", folder);
        // An upper limit this time. It shows that the 25 dB asked of frame 3 could not be met by
        // drawing either key frame in its place.
        EXPECT_LT(std::atof(key.out.c_str()), 20.0) << frame << ": " << key.out;
    }
}

// A gradient square that stays where it is over a tween, linear and
// radial: each in-between frame is the key frame's picture (it was drawn
// against a box moved by the stage's place, so it showed its last colour).
// A red tapered line whose shape still keeps a fill picture plays in its
// line colour at a key frame and an in-between, never in the picture.
TEST(RenderTween, RuffleFillsATaperedLineInItsColour)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    const fs::path folder = platform::TempFolder() / "render-tapered-picture";
    // The folder is emptied first because copy_file refuses to write over an existing file, and so
    // that a screenshot from an earlier run cannot be taken for a new one.
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path data = fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document";
    // The document and its picture are copied side by side, and the export reads them from there.
    for (const char* name : {"tapered-picture.zev", "picture-fill.png"})
        fs::copy_file(data / name, folder / name);
    const fs::path swf = folder / "tapered.swf";
    const ProgramRun run =
        RunProgram(PELLWICK_PROGRAM, {"export", (folder / "tapered-picture.zev").string(), "--swf", "-o", swf.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<clients::BatchMovie> movies;
    // One exported movie is played twice, for 1 frame and for 5, each with its own screenshot, so
    // a key frame and an in-between are both looked at.
    for (const int frames : {1, 5}) {
        clients::BatchMovie movie;
        movie.swf = swf;
        movie.options.frames = frames;
        movie.options.screenshot = folder / ("frame" + std::to_string(frames) + ".png");
        movies.push_back(movie);
    }
    const std::vector<clients::RuffleResult> shown = clients::RunRuffleBatch(movies);
    ASSERT_EQ(shown.size(), movies.size());
    for (const clients::RuffleResult& r : shown) {
        SCOPED_TRACE(r.screenshot.string());
        ASSERT_TRUE(r.ran) << r.report;
        render::Image image;
        ASSERT_EQ(render::ReadImageFile(r.screenshot.string(), image), render::kImageOk);
        // Red over white: every pixel has equal green and blue.
        int red = 0, other = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x) {
                const uint32_t c = image.At(x, y);
                const int g = (c >> 8) & 0xFF, b = c & 0xFF;
                // Counts only pure red. A smoothed edge pixel such as (255, 128, 128) is neither
                // pure red nor counted in `other`, since its green and blue agree. A difference of
                // up to 2 is allowed for rounding, and the demand for more than 500 red pixels
                // keeps a blank stage from passing.
                red += (c & 0xFFFFFF) == 0xFF0000;
                other += std::abs(g - b) > 2;
            }
        EXPECT_GT(red, 500);
        EXPECT_EQ(other, 0);
    }
}

// The program's frames are compared with its own frame 1, so no SVG reference is needed: the
// question is whether the in-betweens repeat the key frame, and not what the gradient looks like.
TEST(RenderTween, AStillGradientIsTheSameInEveryFrame)
{
    if (!OnPath("compare"))
        PELLWICK_CLIENT_MISSING("ImageMagick is not installed");
    const fs::path folder = platform::TempFolder() / "render-still-gradient";
    fs::create_directories(folder);
    for (const int linear : {1, 0}) {
        SCOPED_TRACE(linear);
        CZevMovie movie;
        std::vector<ShapeByFrame*> first, second;
        NSidedByFrame* start = Shape(movie, first, 1, 0, 0, 0, 1);
        Square(*start, 20, 20, 180, 130);
        start->SetGradient(RedToBlue(linear));
        // The clone is left unchanged, so both ends of the tween are equal and every step between
        // them must be too.
        auto* end = static_cast<NSidedByFrame*>(start->Clone());
        second.push_back(end);
        std::ofstream(folder / "still.zev", std::ios::binary)
            << Document(movie, std::vector<KeyFrameRecords>{{first, 3}, {second, 3}});
        delete start;
        delete end;
        movie.DeleteContents();
        // Frame 1 is the key frame, 3 and 4 are in-betweens. The pictures have the same names for
        // the linear and the radial pass, so each pass must finish its comparisons before the next
        // overwrites them.
        for (const char* frame : {"1", "3", "4"}) {
            const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"render", (folder / "still.zev").string(), "--frame",
                                                                 frame, "-o", (folder / (std::string(frame) + ".png")).string()});
            ASSERT_EQ(run.exitCode, 0) << run.err;
        }
        for (const char* frame : {"3", "4"}) {
            const ProgramRun compared =
                Shell(std::string("compare -metric PSNR 1.png ") + frame + ".png null: 2>&1", folder);
            const double psnr = compared.out.rfind("inf", 0) == 0 ? 99.0 : std::atof(compared.out.c_str());
            EXPECT_GE(psnr, 35.0) << "frame " << frame << ": " << compared.out;
        }
    }
}

// A still red square under a mask that moves and grows between two key
// frames: half way only the part of the square inside the mask's
// in-between rectangle shows, and the mask itself is never painted.
TEST(RenderTween, AMaskTweenOnlyClipsWhatLiesUnderIt)
{
    if (!OnPath("rsvg-convert") || !OnPath("compare"))
        PELLWICK_CLIENT_MISSING("rsvg-convert or ImageMagick is not installed");
    const fs::path folder = platform::TempFolder() / "render-mask-tween";
    fs::create_directories(folder);
    CZevMovie movie;
    std::vector<ShapeByFrame*> first, second;
    NSidedByFrame* square = Shape(movie, first, 1, 0x0000FF, 0, 0, 1);
    Square(*square, 20, 20, 180, 130);
    NSidedByFrame* mask = Shape(movie, first, 1, 0x00FF00, 0, 0, 1);
    Square(*mask, 40, 40, 80, 80);
    // The mask settings are made on the shape before the record is cloned for the second key
    // frame. The depth of 1 makes the mask cover the one record under it, the square, which was
    // added to the list first.
    mask->GetShape()->m_Level = 1;
    mask->GetShape()->SetIsMask(1);
    mask->GetShape()->SetMaskDepth(1);
    second.push_back(square->Clone());
    auto* moved = static_cast<NSidedByFrame*>(mask->Clone());
    second.push_back(moved);
    // The mask goes from 40..80 by 40..80 to 120..160 by 60..120. Half way its left side is (40 +
    // 120) / 2 = 80, its right (80 + 160) / 2 = 120, its top (40 + 60) / 2 = 50 and its bottom (80
    // + 120) / 2 = 100.
    const float to[4][2] = {{120, 60}, {160, 60}, {160, 120}, {120, 120}};
    for (int i = 0; i < 4; ++i) {
        moved->GetVertexAt(i)->SetX(X(to[i][0]));
        moved->GetVertexAt(i)->SetY(Y(to[i][1]));
    }
    std::ofstream(folder / "mask.zev", std::ios::binary)
        << Document(movie, std::vector<KeyFrameRecords>{{first, 3}, {second, 3}});
    for (ShapeByFrame* record : first)
        delete record;
    for (ShapeByFrame* record : second)
        delete record;
    movie.DeleteContents();

    // The in-between mask lies wholly inside the square, so what shows is the full 40 x 50
    // rectangle in the square's red. A mask painted in its own green would fail the comparison.
    std::ofstream(folder / "mask.svg")
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"200\" height=\"150\"><rect width=\"200\" "
        << "height=\"150\" fill=\"#fff\"/><rect x=\"80\" y=\"50\" width=\"40\" height=\"50\" fill=\"#f00\"/></svg>";
    ASSERT_EQ(Shell("rsvg-convert mask.svg -o mask.ref.png", folder).exitCode, 0);
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"render", (folder / "mask.zev").string(), "--frame", "3",
                                                         "-o", (folder / "mask.png").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const ProgramRun compared = Shell("compare -metric PSNR mask.ref.png -alpha off mask.png null: 2>&1", folder);
    const double psnr = compared.out.rfind("inf", 0) == 0 ? 1e9 : std::atof(compared.out.c_str());
    EXPECT_GE(psnr, 30.0) << compared.out;
}

// The document's background image under the stage: at scale 1 a copy at its
// position, at scale 2 doubled with its left edge at 2 (x + 1) - 1.
TEST(RenderBackground, TheBackgroundImageIsCopiedAtItsPlace)
{
    if (!OnPath("compare"))
        PELLWICK_CLIENT_MISSING("ImageMagick is not installed");
    const fs::path folder = platform::TempFolder() / "render-background";
    fs::create_directories(folder);
    render::Image picture;
    ASSERT_TRUE(render::AllocateImage(picture, 40, 30, false));
    // The same kind of picture as for the bitmap fill: the colour follows from x and y, so a copy
    // one pixel out of place changes the count of differing pixels.
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 40; ++x)
            picture.pixels[static_cast<std::size_t>(y) * 40 + x] =
                0xFF000000u | static_cast<std::uint32_t>(x * 6) << 16 | static_cast<std::uint32_t>(y * 8);
    ASSERT_EQ(render::WriteImageFile((folder / "back.png").string(), picture), render::kImageOk);
    CZevMovie movie;
    std::string text = Document(movie, std::vector<ShapeByFrame*>{});
    // Document writes no background image, so the test swaps one into the finished text. The
    // search string must match the header's lines exactly; the check below it stops the test if
    // they change, since replacing at a position that was not found would throw.
    const std::string noImage = "$jpeg$\n\n$xi$\n0\n$yi$\n0\n";
    ASSERT_NE(text.find(noImage), std::string::npos);
    text.replace(text.find(noImage), noImage.size(), "$jpeg$\nback.png\n$xi$\n229\n$yi$\n143\n");
    std::ofstream(folder / "back.zev", std::ios::binary) << text;
    // The image sits at (229, 143), which is (25, 15) on the stage as 229 - 204 = 25 and 143 - 128
    // = 15. At scale 2 the left edge is 2 * (25 + 1) - 1 = 51 and the top 2 * 15 = 30. Sampling
    // doubles the pixels without mixing their colours.
    const struct {
        int scale;
        const char* placed;
    } cases[] = {{1, "-geometry +25+15"}, {2, "-sample 200% \\) -geometry +51+30"}};
    for (const auto& c : cases) {
        const std::string name = "back-" + std::to_string(c.scale);
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"render", (folder / "back.zev").string(), "--scale",
                                                             std::to_string(c.scale), "-o", (folder / (name + ".png")).string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string size = std::to_string(200 * c.scale) + "x" + std::to_string(150 * c.scale);
        // Opens the bracket that the scale 2 entry closes. Inside it the enlarging applies to the
        // image alone and not to the white canvas, which already has its final size.
        const std::string open = c.scale == 1 ? "" : "\\( ";
        ASSERT_EQ(Shell("convert -size " + size + " xc:white " + open + "back.png " + c.placed +
                            " -composite -alpha off " + name + ".ref.png",
                        folder)
                      .exitCode,
                  0);
        const ProgramRun compared =
            Shell("compare -metric AE " + name + ".ref.png -alpha off " + name + ".png null: 2>&1", folder);
        EXPECT_EQ(compared.out, "0") << name;
    }
}

// In the cases below, exit code 2 answers a command line that is itself wrong, and 1 a request
// that reads well but cannot be met by the file.
TEST(RenderCommand, BadFramesAndFilesGiveAMessageAndNoPicture)
{
    const fs::path folder = platform::TempFolder() / "render-bad";
    fs::create_directories(folder);
    CZevMovie movie;
    std::vector<ShapeByFrame*> records;
    std::ofstream(folder / "one.zev", std::ios::binary) << Document(movie, records);
    const fs::path out = folder / "out.png";
    const struct {
        std::vector<std::string> args;
        int exitCode;
        const char* message;
    } cases[] = {
        // One key frame of 8 in-betweens (the document's default) plays 9.
        {{(folder / "one.zev").string(), "--frame", "10", "-o", out.string()}, 1, "has no frame 10"},
        {{(folder / "one.zev").string(), "--frame", "0", "-o", out.string()}, 2, "--frame"},
        {{(folder / "one.zev").string(), "--scale", "-1", "-o", out.string()}, 2, "--scale"},
        {{(folder / "missing.zev").string(), "-o", out.string()}, 1, ""},
        {{(folder / "one.zev").string()}, 2, "usage"},
    };
    // An empty expected message is found in every string, so for the missing file only the exit
    // code and the absence of a picture are tested.
    for (const auto& c : cases) {
        std::vector<std::string> args{"render"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, args);
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_FALSE(fs::exists(out));
    }
    // The command line's summary counts the same frames.
    const ProgramRun info = RunProgram(PELLWICK_PROGRAM, {"info", (folder / "one.zev").string()});
    // The figure is 1 key frame plus 8 in-betweens, the same sum that makes frame 10 the first one
    // refused above.
    EXPECT_NE(info.out.find("\"frames\": 9,"), std::string::npos) << info.out;
    // The first and the last valid frame, so both ends of the range are shown to be accepted.
    for (const char* frame : {"1", "9"}) {
        const ProgramRun good =
            RunProgram(PELLWICK_PROGRAM, {"render", (folder / "one.zev").string(), "--frame", frame, "-o", out.string()});
        EXPECT_EQ(good.exitCode, 0) << frame << ": " << good.err;
        EXPECT_TRUE(fs::exists(out)) << frame;
        // Without this the second pass could find the first one's picture, and a later run of the
        // test would find a file where the refused commands must leave none.
        fs::remove(out);
    }
}

// A 100 x 80 rectangle on whole pixels fills exactly its 100 x 80 pixels
// times the scale, no row under it and no column beside it.
TEST(RenderRows, ARectangleFillsTheRowsItCovers)
{
    if (!OnPath("convert"))
        PELLWICK_CLIENT_MISSING("ImageMagick is not installed");
    const fs::path folder = platform::TempFolder() / "render-rows";
    fs::create_directories(folder);
    CZevMovie movie;
    std::vector<ShapeByFrame*> records;
    Square(*Shape(movie, records, 1, 0x3366CC, 0, 0, 1), 30, 20, 130, 100);
    std::ofstream(folder / "box.zev", std::ios::binary) << Document(movie, records);
    for (ShapeByFrame* record : records)
        delete record;
    movie.DeleteContents();
    // The format %@ gives the box left after trimming the plain border, as width x height + left +
    // top. At scale 2 the expected text is "200x160+60+40"; one extra row or column of even
    // slightly tinted pixels would enlarge it.
    for (int scale : {1, 2, 3}) {
        const std::string name = "box-" + std::to_string(scale) + ".png";
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"render", (folder / "box.zev").string(), "--scale",
                                                             std::to_string(scale), "-o", (folder / name).string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // The box of every pixel that is not the white stage.
        const ProgramRun box = Shell("convert " + name + " -alpha off -format %@ info:", folder);
        const int s = scale;
        EXPECT_EQ(box.out, std::to_string(100 * s) + "x" + std::to_string(80 * s) + "+" + std::to_string(30 * s) +
                               "+" + std::to_string(20 * s))
            << "scale " << scale;
    }
}

// A see-through text blends each pixel of its opaque drawing with the white
// stage: ((255 - c) x T + c x 256) >> 8 per channel, edges included.
TEST(RenderText, ASeeThroughTextBlendsItsOpaqueDrawingWithTheStage)
{
    if (!OnPath("compare"))
        PELLWICK_CLIENT_MISSING("ImageMagick is not installed");
    const fs::path folder = platform::TempFolder() / "render-text";
    fs::create_directories(folder);
    // Read in binary and whole, so the only difference between the documents written below is the
    // value that is replaced.
    std::ifstream in(fs::path(PELLWICK_TEST_DATA) / "document" / "justified.zev", std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string opaque = "$ba$\n0\n";
    ASSERT_NE(text.find(opaque), std::string::npos);
    // The text at 0 is the opaque drawing from which the expected pictures for 128 and 255 are
    // worked out, so it must be rendered along with them.
    for (const int t : {0, 128, 255}) {
        std::string seeThrough = text;
        seeThrough.replace(seeThrough.find(opaque), opaque.size(), "$ba$\n" + std::to_string(t) + "\n");
        const std::string name = "text-" + std::to_string(t);
        std::ofstream(folder / (name + ".zev"), std::ios::binary) << seeThrough;
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"render", (folder / (name + ".zev")).string(), "-o",
                                                             (folder / (name + ".png")).string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    // A guard for the checks below. The formula leaves white as white, so a render without any
    // text would satisfy it at both values.
    ASSERT_NE(Shell("compare -metric AE text-0.png text-128.png null: 2>&1", folder).out, "0") << "the text shows through";
    for (const int t : {128, 255}) {
        const std::string name = "text-" + std::to_string(t);
        // In the expression u is a channel from 0 to 1, so u*255 is c, and dividing by 256 and
        // rounding down does the work of the shift. For black text at 128 this is floor(255 * 128
        // / 256) = 127. At 255 it is floor(65025 / 256) = 254, so the text stays one step short of
        // the white stage.
        const std::string fx = "floor(((255-u*255)*" + std::to_string(t) + "+u*255*256)/256)/255";
        ASSERT_EQ(Shell("convert text-0.png -alpha off -fx '" + fx + "' " + name + ".ref.png", folder).exitCode, 0);
        const ProgramRun compared = Shell("compare -metric AE " + name + ".ref.png -alpha off " + name + ".png null: 2>&1",
                                          folder);
        EXPECT_EQ(compared.out, "0") << name;
    }
}

// The document is opened after its paths are taken: a relative output
// lands in the folder the command runs in, a relative input is found there.
TEST(CommandLine, RelativePathsAreTheWorkingFoldersOwn)
{
    const fs::path folder = platform::TempFolder() / "render-relative";
    // Cleared because the checks are about which files exist; an output left by an earlier run
    // would make a failed one look good.
    fs::remove_all(folder);
    fs::create_directories(folder / "docs");
    fs::create_directories(folder / "work");
    CZevMovie movie;
    std::vector<ShapeByFrame*> records;
    std::ofstream(folder / "docs" / "one.zev", std::ios::binary) << Document(movie, records);
    const std::string program = PELLWICK_PROGRAM;
    // The three subcommands here that write a file. The input is given relative to the folder they
    // run in, and it lies in a different folder from the one where the output must land.
    for (const char* command : {"render ../docs/one.zev -o out.png", "export ../docs/one.zev --swf -o out.swf",
                               "save ../docs/one.zev -o out.zev"}) {
        const ProgramRun run = Shell("'" + program + "' " + command, folder / "work");
        EXPECT_EQ(run.exitCode, 0) << command << "\n" << run.err;
    }
    // Both places are looked at, so an output written beside the document is reported even if a
    // second one lands in the right folder.
    for (const char* name : {"out.png", "out.swf", "out.zev"}) {
        EXPECT_TRUE(fs::is_regular_file(folder / "work" / name)) << name;
        EXPECT_FALSE(fs::exists(folder / "docs" / name)) << name;
    }
}

// Every subcommand answers --help with its own usage; every message starts
// with the one prefix.
TEST(CommandLine, EachCommandHasItsHelpAndOnePrefix)
{
    // Taken as a std::string because it is joined to literals below. Help that was asked for goes
    // to the output stream with exit code 0, whereas the usage text after a wrong command line is
    // looked for in the error stream with code 2.
    for (const std::string command :
         {"info", "render", "export", "save", "dialog", "settings", "script-library", "classpath", "fonts"}) {
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {command, "--help"});
        EXPECT_EQ(run.exitCode, 0) << command << ": " << run.err;
        EXPECT_EQ(run.out.rfind("usage: pellwick " + command, 0), 0u) << run.out;
    }
    const fs::path folder = platform::TempFolder() / "render-prefix";
    fs::create_directories(folder);
    // A document that begins well but has a word where the movie's width should be a number, to
    // make reading fail part way. The list below pairs it with a file that does not exist.
    std::ofstream(folder / "bad.zev", std::ios::binary) << "$v$\n113\n$mw$\nwide\n";
    // The user's file names and words, not the program's classes or menus.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"info", (folder / "bad.zev").string()},
                                                {"render", (folder / "none.zev").string(), "-o", "x.png"},
                                                {"save", (folder / "bad.zev").string(), "-o", "x.zev.gz"}}) {
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, args);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_EQ(run.err.find("::"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("File >"), std::string::npos) << run.err;
        std::istringstream lines(run.err);
        int count = 0;
        // The prefix is required on every line of the messages and not just the first, so a
        // message that runs over several lines must repeat it.
        for (std::string line; std::getline(lines, line); ++count)
            EXPECT_EQ(line.rfind("pellwick: ", 0), 0u) << line;
        // Without this a command that failed silently would pass, as the loop above would have no
        // line to look at.
        EXPECT_GT(count, 0) << args[0];
    }
}

}  // namespace

namespace {

// Components stand on the stage as a frame with both diagonals; a slider
// as a bar 19 pixels thick, whatever height it was given.
TEST(RenderComponents, EachKindIsAFrameWithItsDiagonals)
{
    const fs::path folder = platform::TempFolder() / "render-components";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path png = folder / "components.png";
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM,
        {"render", (fs::path(PELLWICK_SOURCE_DIR) / "tests/data/document/components.zev").string(), "-o",
         png.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    render::Image picture;
    ASSERT_EQ(render::ReadImageFile(png.string(), picture), render::kImageOk);
    // Only the lowest byte, blue, is looked at, which is enough to tell dark lines from a light
    // stage.
    auto dark = [&](int x, int y) { return (picture.At(x, y) & 0xFF) < 128; };
    // The push button's box is the first drawn: its top-left corner.
    int left = -1, top = -1;
    // Goes row by row from the top and stops at the first dark pixel. The break leaves the inner
    // loop only; the outer one ends because `top` is no longer negative.
    for (int y = 0; y < picture.height && top < 0; ++y)
        for (int x = 0; x < picture.width; ++x)
            if (dark(x, y)) {
                left = x;
                top = y;
                break;
            }
    // If nothing dark was drawn, `top` is still -1, and the positions worked out from it below
    // would lie outside the picture.
    ASSERT_GE(top, 0);
    // Push button, list box, slider, scroll pane, slide show, media player,
    // menu and tree: 120 by 24 each, 40 apart.
    for (int i = 0; i < 8; ++i) {
        // The rows are 40 apart whatever the height, so the slider at index 2 starts at top + 80
        // and is expected to end after 19 rows and not 24.
        const int y = top + 40 * i, height = i == 2 ? 19 : 24;
        SCOPED_TRACE(i);
        // A point on the left side just above the bottom, then one half way down the right side. A
        // box 120 wide has its last column at left + 119.
        EXPECT_TRUE(dark(left, y + height - 2));
        EXPECT_TRUE(dark(left + 119, y + height / 2));
        // Both diagonals, 20 pixels in from the left side.
        const int rise = 20 * (height - 1) / 119;
        // A diagonal falls height - 1 rows over 119 columns, so 20 columns in it has gone 20 * 23
        // / 119 = 3 rows for a height of 24, and also 3 for 19. The division drops the fraction,
        // 0.87 in the first case, so one row on either side is accepted.
        auto near = [&](int x, int at) { return dark(x, at - 1) || dark(x, at) || dark(x, at + 1); };
        EXPECT_TRUE(near(left + 20, y + rise));
        EXPECT_TRUE(near(left + 20, y + height - 1 - rise));
        // The box must also end where it should: nothing dark just below its bottom or to the left
        // of its side.
        EXPECT_FALSE(dark(left + 20, y + height + 1));
        EXPECT_FALSE(dark(left - 2, y + height / 2));
    }
}


// A mask over the one record under it: a tall triangle whose steep sides
// cross each row part way through a pixel.
void TriangleMask(CZevMovie& movie, std::vector<ShapeByFrame*>& records, float dx, float dy)
{
    // The offset is passed in because the scenes use two stages, X(0), Y(0) for the small one and
    // 154, 103 for the text's. Each steep side moves 60 pixels over 140 rows, less than half a
    // pixel a row. Call this after adding the record to be clipped, since the mask must follow it
    // in the list.
    NSidedByFrame* mask = Shape(movie, records, 1, 0x00FF00, 0, 0, 1);
    mask->AddLineVertex(dx + 40, dy + 5, 0);
    mask->AddLineVertex(dx + 160, dy + 5, 0);
    mask->AddLineVertex(dx + 100, dy + 145, 0);
    mask->GetShape()->m_Level = 1;
    mask->GetShape()->SetIsMask(1);
    mask->GetShape()->SetMaskDepth(1);
}

// A flat parallelogram: its long sides move 9 pixels a row, so each row's
// span starts (upper half) or ends (lower half) in a ramp.
NSidedByFrame* Sliver(CZevMovie& movie, std::vector<ShapeByFrame*>& records, uint32_t body)
{
    // The long sides rise 20 pixels over 180 and the short ones are upright and 40 high. The
    // returned record is already in `records`; it is handed back so that a scene can make it
    // see-through or give it a gradient.
    NSidedByFrame* s = Shape(movie, records, 1, body, 0, 0, 1);
    s->AddLineVertex(X(10), Y(65), 0);
    s->AddLineVertex(X(190), Y(45), 0);
    s->AddLineVertex(X(190), Y(85), 0);
    s->AddLineVertex(X(10), Y(105), 0);
    return s;
}

// Scenes whose pixels along slanted edges, under a mask or through a
// see-through fill come from the edge, ramp and coverage rules. `text` (a
// transparency, -1 for none): the records go round the text of
// justified.zev (300 x 200, its stage's top-left at (154, 103)) made that
// see-through, `below` under it and `above` over it.
struct PlayerScene {
    const char* name;
    int text;
    double leastPsnr;  // below each a broken edge, ramp or mask rule was seen
    // The largest count of stray pixels that Apart may report. It catches a small patch of wrong
    // colour that would hardly move the PSNR of the whole picture.
    int mostFar;
    void (*build)(CZevMovie& movie, std::vector<ShapeByFrame*>& below, std::vector<ShapeByFrame*>& above);
};

// The player test finds a scene's limits by its position here, so its list of movies must keep
// this order. Builders that do not use a list leave its type as auto, which still converts to the
// function pointer in the struct.
const PlayerScene kPlayerScenes[] = {
    {"sliver", -1, 27, 40, [](CZevMovie& m, std::vector<ShapeByFrame*>& r, auto&) { Sliver(m, r, 0x3366CC); }},
    {"sliver-see-through", -1, 30, 60,
     [](CZevMovie& m, std::vector<ShapeByFrame*>& r, auto&) {
         Square(*Shape(m, r, 1, 0xFF0000, 0, 0, 1), 40, 10, 100, 140);
         Sliver(m, r, 0x0000FF)->m_BodyTransparency = 128;
     }},
    {"sliver-radial", -1, 24.5, 40,
     [](CZevMovie& m, std::vector<ShapeByFrame*>& r, auto&) { Sliver(m, r, 0)->SetGradient(RedToBlue(0)); }},
    {"masked", -1, 37, 40,
     [](CZevMovie& m, std::vector<ShapeByFrame*>& r, auto&) {
         Square(*Shape(m, r, 1, 0x3366CC, 0, 0, 1), 20, 20, 180, 130);
         TriangleMask(m, r, X(0), Y(0));
     }},
    {"masked-see-through", -1, 40, 40,
     [](CZevMovie& m, std::vector<ShapeByFrame*>& r, auto&) {
         // The blue band is first in the list and the mask reaches only one record down, so the
         // band must stay whole while the red square over it is clipped. It also gives the
         // see-through red something other than white to blend with.
         Square(*Shape(m, r, 1, 0xFF0000, 0, 0, 1), 0, 60, 200, 90);
         Square(*Shape(m, r, 1, 0x0000FF, 0, 0, 1), 20, 20, 180, 130);
         // r.back() is the red square just added. This must come before TriangleMask, which puts
         // the mask at the end of the list.
         r.back()->m_BodyTransparency = 128;
         TriangleMask(m, r, X(0), Y(0));
     }},
    {"masked-linear", -1, 35.5, 80,
     [](CZevMovie& m, std::vector<ShapeByFrame*>& r, auto&) {
         NSidedByFrame* s = Shape(m, r, 1, 0, 0, 0, 1);
         Square(*s, 20, 20, 180, 130);
         s->SetGradient(RedToBlue(1));
         TriangleMask(m, r, X(0), Y(0));
     }},
    {"masked-text", 96, 42, 40,
     [](CZevMovie& m, std::vector<ShapeByFrame*>&, std::vector<ShapeByFrame*>& above) {
         // Goes into `above`, so the mask follows the text and covers it. X and Y do not apply, as
         // they hold the offset of the 200 x 150 stage.
         TriangleMask(m, above, 154 + 30, 103 + 10);
     }},
    {"masked-opaque-text", 0, 38.5, 40,
     [](CZevMovie& m, std::vector<ShapeByFrame*>&, std::vector<ShapeByFrame*>& above) {
         TriangleMask(m, above, 154 + 30, 103 + 10);
     }},
    {"text-over-gradient", 96, 42, 40,
     [](CZevMovie& m, std::vector<ShapeByFrame*>& below, auto&) {
         // The corners are written out because Square would add the offset of the smaller stage.
         // In the text's movie this rectangle runs from (40, 50) to (220, 140).
         NSidedByFrame* s = Shape(m, below, 1, 0, 0, 0, 1);
         s->AddLineVertex(154 + 40, 103 + 50, 0);
         s->AddLineVertex(154 + 220, 103 + 50, 0);
         s->AddLineVertex(154 + 220, 103 + 140, 0);
         s->AddLineVertex(154 + 40, 103 + 140, 0);
         s->SetGradient(RedToBlue(1));
     }},
};

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    // Changes the first match only. When there is none the test is marked as failed and the text
    // comes back unchanged, where a replace at that position would throw. EXPECT is used because
    // ASSERT works only in functions that return nothing.
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The text of justified.zev, of that transparency, with records under and
// over it; the movie's first shape stands for the text's.
std::string AroundText(CZevMovie& movie, int transparency, const std::vector<ShapeByFrame*>& below,
                       const std::vector<ShapeByFrame*>& above)
{
    std::ifstream in(fs::path(PELLWICK_TEST_DATA) / "document" / "justified.zev", std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    CWritingState state;
    state.m_CurrentMovie = &movie;
    const std::string count = std::to_string(movie.m_ShapeParents.GetSize());
    const std::string records = std::to_string(1 + below.size() + above.size());
    text = Replaced(text, "$ba$\n0\n", "$ba$\n" + std::to_string(transparency) + "\n");
    text = Replaced(text, "$nsp$\n1\n", "$nsp$\n" + count + "\n");
    // The new definitions go between the end of the text's definition and the first key frame,
    // starting at index 1 because the file already defines the text itself.
    text = Replaced(text, "$txe$\n$kf$\n", "$txe$\n" + Definitions(state, movie, 1) + "$kf$\n");
    // The records below are placed straight after the count, ahead of the text's own record, and
    // those above go just before the end mark. That order decides what is painted over what.
    text = Replaced(text, "$nsh$\n1\n", "$nsh$\n" + records + "\n" + Records(state, below));
    return Replaced(text, "$end$\n", Records(state, above) + "$end$\n");
}

// How far apart two pictures of one size are: the PSNR over red, green and
// blue, and the count of pixels more than 48 apart in a channel from every
// pixel of the other picture one step round them, both ways, so that an
// edge smoothed half a pixel apart agrees and a wrong colour does not.
std::pair<double, int> Apart(const render::Image& a, const render::Image& b)
{
    // The largest difference in one colour channel. The loop stops after the lowest three bytes,
    // so the alpha byte plays no part.
    auto most = [](uint32_t p, uint32_t q) {
        int m = 0;
        for (int shift = 0; shift < 24; shift += 8)
            m = std::max(m, std::abs(static_cast<int>(p >> shift & 0xFF) - static_cast<int>(q >> shift & 0xFF)));
        return m;
    };
    // True when no pixel of the other picture in the 3 x 3 block round the same place comes within
    // 48. The block is cut off at the borders, so corner pixels are compared with four.
    auto alone = [&](const render::Image& from, const render::Image& to, int x, int y) {
        for (int v = std::max(0, y - 1); v <= std::min(to.height - 1, y + 1); ++v)
            for (int u = std::max(0, x - 1); u <= std::min(to.width - 1, x + 1); ++u)
                if (most(from.At(x, y), to.At(u, v)) <= 48)
                    return false;
        return true;
    };
    // Both pictures must have the same size, since the loops run over the first one's; the test
    // checks that before it calls.
    double sum = 0;
    int far = 0;
    for (int y = 0; y < a.height; ++y)
        for (int x = 0; x < a.width; ++x) {
            for (int shift = 0; shift < 24; shift += 8) {
                const int d = static_cast<int>(a.At(x, y) >> shift & 0xFF) - static_cast<int>(b.At(x, y) >> shift & 0xFF);
                sum += d * d;
            }
            // One direction is not enough. If a line one pixel wide is missing from `b`, each
            // white pixel of `b` still finds white nearby in `a`, and only the look from `a` into
            // `b` notices the loss.
            far += alone(a, b, x, y) || alone(b, a, x, y);
        }
    // The mean square error with channels scaled to 0..1. Pictures one step apart in every channel
    // give 1 / 65025, which is about 48 dB. Equal pictures would divide by zero below, so anything
    // that close is reported as 99.
    const double mse = sum / (3.0 * a.width * a.height * 255 * 255);
    return {mse <= 1e-10 ? 99.0 : 10 * std::log10(1 / mse), far};
}

// Slanted, see-through, gradient and masked fills, a see-through text under
// a mask and a text over a gradient: the player shows each movie as
// `render --movie` draws it, to within the edges' own smoothing.
TEST(RenderInPlayer, EdgesMasksAndSeeThroughFillsAreWhereThePlayerShowsThem)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    const fs::path folder = clients::ClientOutput("document", "movies");
    fs::create_directories(folder);
    std::vector<clients::BatchMovie> movies;
    for (const PlayerScene& scene : kPlayerScenes) {
        CZevMovie movie;
        std::vector<ShapeByFrame*> below, above;
        if (scene.text >= 0)
            movie.AddShapeParent(new NSidedShape("Text", 1));
        scene.build(movie, below, above);
        // Scenes without a text fill only `below`, so for them this is simply their record list.
        // It is also the list by which every record is deleted once.
        std::vector<ShapeByFrame*> all = below;
        all.insert(all.end(), above.begin(), above.end());
        const fs::path zev = folder / (std::string(scene.name) + ".zev");
        std::ofstream(zev, std::ios::binary)
            << (scene.text >= 0 ? AroundText(movie, scene.text, below, above) : Document(movie, all));
        for (ShapeByFrame* record : all)
            delete record;
        movie.DeleteContents();
        // One stem gives all the names: "masked.zev" leads to "masked.png" for the render,
        // "masked.swf" for the export and "masked.player.png" for the screenshot, so none
        // overwrites another.
        const fs::path png = fs::path(zev).replace_extension(".png"), swf = fs::path(zev).replace_extension(".swf");
        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"render", zev.string(), "--movie", "-o", png.string()},
              std::vector<std::string>{"export", zev.string(), "--swf", "-o", swf.string()}}) {
            const ProgramRun run = RunProgram(PELLWICK_PROGRAM, args);
            ASSERT_EQ(run.exitCode, 0) << scene.name << ": " << run.err;
        }
        clients::BatchMovie played;
        played.swf = swf;
        played.options.frames = 2;
        played.options.screenshot = fs::path(zev).replace_extension(".player.png");
        movies.push_back(played);
    }
    // The movies are collected first and played in one batch, so the rendering and exporting of
    // every scene is done before the player starts.
    const std::vector<clients::RuffleResult> shown = clients::RunRuffleBatch(movies);
    ASSERT_EQ(shown.size(), movies.size());
    // Results, movies and scenes are matched by position, which is why their number is checked
    // first. The render's picture is found again from the movie's path by changing its extension.
    for (std::size_t i = 0; i < movies.size(); ++i) {
        SCOPED_TRACE(kPlayerScenes[i].name);
        ASSERT_TRUE(shown[i].ok) << shown[i].report;
        render::Image ours, theirs;
        ASSERT_EQ(render::ReadImageFile(fs::path(movies[i].swf).replace_extension(".png").string(), ours),
                  render::kImageOk);
        ASSERT_EQ(render::ReadImageFile(movies[i].options.screenshot.string(), theirs), render::kImageOk);
        ASSERT_EQ(ours.width, theirs.width);
        ASSERT_EQ(ours.height, theirs.height);
        // Two measures, since each misses something: the PSNR takes in the whole picture but
        // drowns a small wrong patch, while the count finds such a patch but ignores differences
        // of 48 or less.
        const auto [psnr, far] = Apart(ours, theirs);
        EXPECT_GE(psnr, kPlayerScenes[i].leastPsnr);
        EXPECT_LE(far, kPlayerScenes[i].mostFar);
    }
}

}  // namespace
