// pellwick import and export --svg judged by programs nobody on the team
// wrote: rsvg-convert draws the SVG files we import and the SVG we export,
// xmllint reads the export, ImageMagick compares the pictures, and the
// metafiles' producer drew its own picture of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include "../../support/RunProgram.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

const fs::path kData = fs::path(PELLWICK_TEST_DATA) / "import";

bool OnPath(const std::string& tool)
{
    return RunProgram("/bin/sh", {"-c", "command -v " + tool + " >/dev/null"}).exitCode == 0;
}

ProgramRun Shell(const std::string& command, const fs::path& folder)
{
    return RunProgram("/bin/sh", {"-c", "cd '" + folder.string() + "' && " + command});
}

ProgramRun Pellwick(const std::vector<std::string>& args)
{
    return RunProgram(PELLWICK_PROGRAM, args, {{"PELLWICK_HOME", PELLWICK_BUILD_DIR "/resources"}});
}

double Psnr(const std::string& reference, const std::string& picture, const fs::path& folder)
{
    const ProgramRun compared =
        Shell("compare -metric PSNR " + reference + " -alpha off " + picture + " null: 2>&1", folder);
    return compared.out.rfind("inf", 0) == 0 ? 1e9 : std::atof(compared.out.c_str());
}

// An enhanced metafile written record by record; Write ends it with EMR_EOF
// and puts the file's size into the header.
class EmfWriter {
public:
    void U32(std::uint32_t v)
    {
        for (int i = 0; i < 4; ++i)
            m_Bytes += static_cast<char>(v >> (8 * i) & 0xFF);
    }
    void Record(std::uint32_t type, std::initializer_list<std::uint32_t> values)
    {
        U32(type);
        U32(static_cast<std::uint32_t>(8 + 4 * values.size()));
        for (std::uint32_t v : values)
            U32(v);
    }
    // A header of these bounds, with no description or palette.
    void Header(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
    {
        Record(1, {static_cast<std::uint32_t>(left),
                   static_cast<std::uint32_t>(top),
                   static_cast<std::uint32_t>(right),
                   static_cast<std::uint32_t>(bottom),
                   0,
                   0,
                   0,
                   0,
                   0x464D4520,
                   0x10000,
                   0,
                   0,
                   1,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0,
                   0});
    }
    void Write(const fs::path& path)
    {
        Record(14, {0, 16, 20});
        const auto size = static_cast<std::uint32_t>(m_Bytes.size());
        for (int i = 0; i < 4; ++i)
            m_Bytes[48 + static_cast<std::size_t>(i)] = static_cast<char>(size >> (8 * i) & 0xFF);
        std::ofstream(path, std::ios::binary) << m_Bytes;
    }

private:
    std::string m_Bytes;
};

struct Picture {
    const char* name;
    // Against rsvg-convert's drawing of the source, and of our export.
    double minimumPsnr;
    double minimumExportPsnr;
    // What the import tells, after the file's name; none when empty.
    const char* told = "";
};

void PrintTo(const Picture& p, std::ostream* os) { *os << p.name; }

class SvgPictures : public ::testing::TestWithParam<Picture> {};

// Each drawing imported into a new document (the stage takes its size),
// drawn by pellwick render, against rsvg-convert's drawing of the file; then
// the document exported as SVG, which xmllint reads and rsvg-convert draws
// as pellwick did.
TEST_P(SvgPictures, ImportAndExportDrawAsTheReferenceDoes)
{
    if (!OnPath("rsvg-convert") || !OnPath("compare") || !OnPath("xmllint"))
        FAIL() << "rsvg-convert, xmllint or ImageMagick is not installed";
    const std::string name = GetParam().name;
    const fs::path folder = platform::TempFolder() / ("svg-" + name);
    fs::create_directories(folder);
    const fs::path source = kData / "svg" / (name + ".svg");
    const ProgramRun imported = Pellwick({"import", source.string(), "-o", (folder / "doc.zev").string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    const std::string told = GetParam().told;
    EXPECT_EQ(imported.err.rfind(told.empty() ? "" : "pellwick: " + source.string() + ": " + told, 0), 0u)
        << imported.err;
    const ProgramRun drawn = Pellwick({"render", (folder / "doc.zev").string(), "-o", (folder / "doc.png").string()});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    ASSERT_EQ(Shell("rsvg-convert '" + source.string() + "' -o ref.png", folder).exitCode, 0);
    EXPECT_GE(Psnr("ref.png", "doc.png", folder), GetParam().minimumPsnr) << name;

    const ProgramRun exported =
        Pellwick({"export", (folder / "doc.zev").string(), "--svg", "-o", (folder / "out.svg").string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    const ProgramRun lint = Shell("xmllint --noout out.svg 2>&1", folder);
    EXPECT_EQ(lint.exitCode, 0) << lint.out;
    ASSERT_EQ(Shell("rsvg-convert -b white out.svg -o out.png", folder).exitCode, 0);
    EXPECT_GE(Psnr("out.png", "doc.png", folder), GetParam().minimumExportPsnr) << name;
}

INSTANTIATE_TEST_SUITE_P(Drawings, SvgPictures,
                         // Text is measured as the other drawings are: its
                         // size is the em the file asks for.
                         ::testing::Values(Picture{"shapes", 28, 30}, Picture{"lines", 28, 30},
                                           Picture{"paths", 28, 30}, Picture{"transforms", 27, 30},
                                           Picture{"use", 30, 30}, Picture{"gradients", 30, 30},
                                           Picture{"opacity", 30, 30}, Picture{"text", 25, 30},
                                           Picture{"values", 30, 30}, Picture{"values2", 30, 30},
                                           // Each path in error is drawn up to its error, as SVG draws it.
                                           Picture{"path_errors", 28, 30,
                                                   "expecting float or integer\n"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Metafile {
    const char* name;
    // The stage is the producer's page, larger than the drawing: cut ours
    // to the drawing as well.
    bool cutOurs;
    // Otherwise the reference picture and, when given, the part of it the
    // stage stands for (ImageMagick geometry): the two are compared whole,
    // so a drawing placed off its stage fails.
    const char* reference = nullptr;
    const char* stagePart = nullptr;
    int stageWidth = 0, stageHeight = 0;
};

void PrintTo(const Metafile& m, std::ostream* os) { *os << m.name; }

class MetafilePictures : public ::testing::TestWithParam<Metafile> {};

// Metafiles LibreOffice wrote, against the picture LibreOffice drew of each
// (cut to the drawing), scaled to one size: a drawing as EMF and WMF, and a
// bitmap as EMF. Metafiles pstoedit wrote of an EPS, against Ghostscript's
// picture of it, uncut: one whose frame is the EPS's BoundingBox, one whose
// frame is its shapes' extent.
TEST_P(MetafilePictures, ImportDrawsAsTheProducerDid)
{
    if (!OnPath("compare") || !OnPath("convert"))
        FAIL() << "ImageMagick is not installed";
    const Metafile& m = GetParam();
    const std::string name = m.name;
    const fs::path folder = platform::TempFolder() / ("metafile-" + name);
    fs::create_directories(folder);
    const fs::path source = kData / "metafile" / name;
    const ProgramRun imported = Pellwick({"import", source.string(), "-o", (folder / "doc.zev").string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    const ProgramRun drawn = Pellwick({"render", (folder / "doc.zev").string(), "-o", (folder / "doc.png").string()});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    if (m.reference) {
        const ProgramRun info = Pellwick({"info", (folder / "doc.zev").string()});
        EXPECT_NE(info.out.find("\"width\": " + std::to_string(m.stageWidth) + ","), std::string::npos) << info.out;
        EXPECT_NE(info.out.find("\"height\": " + std::to_string(m.stageHeight) + ","), std::string::npos) << info.out;
        const std::string size = std::to_string(m.stageWidth) + "x" + std::to_string(m.stageHeight) + "!";
        ASSERT_EQ(Shell("convert '" + (kData / m.reference).string() + "' " +
                            (m.stagePart ? "-crop " + std::string(m.stagePart) + " +repage " : std::string()) +
                            "-resize " + size + " ref.png && convert doc.png -resize " + size + " mine.png",
                        folder)
                      .exitCode,
                  0);
        EXPECT_GE(Psnr("ref.png", "mine.png", folder), 25.0) << name;
        return;
    }
    const fs::path reference = kData / "metafile" / (name + ".png");
    ASSERT_EQ(Shell("convert '" + reference.string() + "' -trim +repage -resize 200x150! ref.png && "
                    "convert doc.png " + (m.cutOurs ? "-trim +repage " : "") + "-resize 200x150! mine.png",
                    folder)
                  .exitCode,
              0);
    EXPECT_GE(Psnr("ref.png", "mine.png", folder), 20.0) << name;
}

// pstoedit maps twips to pixels at 96 to the inch: the 200 x 150 point
// BoundingBox is 267 x 200 pixels, the shapes' extent (20 to 180 by 20 to
// 130 points) 213 x 147.
INSTANTIATE_TEST_SUITE_P(Producer, MetafilePictures,
                         ::testing::Values(Metafile{"drawing.emf", false}, Metafile{"drawing.wmf", false},
                                           Metafile{"picture.emf", true},
                                           Metafile{"pstoedit.emf", false, "eps/boxes.eps.png", "160x110+20+20", 213,
                                                    147},
                                           Metafile{"pstoedit-bbox.emf", false, "eps/boxes.eps.png", nullptr, 267,
                                                    200}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '.', '_');
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// An EPS file's BoundingBox is its stage, whatever the extent of its shapes;
// drawn as Ghostscript drew the file.
TEST(ImportCommand, EpsBoundingBoxIsTheStage)
{
    if (!OnPath("compare"))
        FAIL() << "ImageMagick is not installed";
    const fs::path folder = platform::TempFolder() / "eps-stage";
    fs::create_directories(folder);
    const fs::path source = kData / "eps" / "boxes.eps";
    const ProgramRun imported = Pellwick({"import", source.string(), "-o", (folder / "doc.zev").string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    const ProgramRun info = Pellwick({"info", (folder / "doc.zev").string()});
    EXPECT_NE(info.out.find("\"width\": 200,"), std::string::npos) << info.out;
    EXPECT_NE(info.out.find("\"height\": 150,"), std::string::npos) << info.out;
    ASSERT_EQ(Pellwick({"render", (folder / "doc.zev").string(), "-o", (folder / "doc.png").string()}).exitCode, 0);
    EXPECT_GE(Psnr("'" + (kData / "eps" / "boxes.eps.png").string() + "'", "doc.png", folder), 24.0);
}

// Files that ask too much end with a message and write nothing.
TEST(ImportCommand, RefusesBadFilesWithoutWriting)
{
    const fs::path folder = platform::TempFolder() / "refusals";
    fs::create_directories(folder);
    const fs::path bad = folder / "bad.svg";
    Shell("printf \"<rect width='5' height='5'/><rect width= />\" > bad.svg", folder);
    ProgramRun run = Pellwick({"import", bad.string(), "-o", (folder / "out.zev").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.rfind("pellwick: " + bad.string() + ": expecting value", 0), 0u) << run.err;
    EXPECT_FALSE(fs::exists(folder / "out.zev"));
    run = Pellwick({"import", "/dev/zero.svg", "-o", (folder / "out.zev").string()});
    EXPECT_EQ(run.exitCode, 1);
    run = Pellwick({"import", (folder / "picture.png").string(), "-o", (folder / "out.zev").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_FALSE(fs::exists(folder / "out.zev"));
    // Text that holds no drawing (here a use of itself) is not a document.
    Shell("printf '<svg xmlns=\"http://www.w3.org/2000/svg\"><use id=\"u\" href=\"#u\"/></svg>' > empty.svg",
          folder);
    run = Pellwick({"import", (folder / "empty.svg").string(), "-o", (folder / "out.zev").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("pellwick: " + (folder / "empty.svg").string() + " holds nothing to import"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(fs::exists(folder / "out.zev"));
}

// An SVG export that cannot create its file says why once, then that the
// file could not be created.
TEST(ImportCommand, AnSvgExportThatCannotCreateItsFileSaysSoOnce)
{
    const fs::path folder = platform::TempFolder() / "svg-export-refused";
    fs::create_directories(folder);
    Shell("printf '<svg xmlns=\"http://www.w3.org/2000/svg\"><rect width=\"5\" height=\"5\"/></svg>' > box.svg",
          folder);
    ASSERT_EQ(Pellwick({"import", (folder / "box.svg").string(), "-o", (folder / "box.zev").string()}).exitCode, 0);
    const std::string target = (folder / "gone" / "out.svg").string();
    const ProgramRun run = Pellwick({"export", (folder / "box.zev").string(), "--svg", "-o", target});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "pellwick: " + target + ": No such file or directory\npellwick: Could not create the file\n");
}

}  // namespace

namespace {

// A document that opens on a frame group (which holds no objects) takes the
// drawing into its first key frame that shows.
TEST(ImportCommand, IntoADocumentThatOpensOnAFrameGroup)
{
    const fs::path folder = platform::TempFolder() / "import-into-group";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(fs::path(PELLWICK_TEST_DATA) / ".." / ".." / "examples" / "hello.zev", folder / "hello.zev");
    std::ofstream(folder / "square.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"100\">"
                                            "<rect x=\"10\" y=\"10\" width=\"50\" height=\"40\" fill=\"#f00\"/></svg>";
    const ProgramRun imported = Pellwick({"import", (folder / "square.svg").string(), "--into",
                                          (folder / "hello.zev").string(), "-o", (folder / "out.zev").string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    if (!OnPath("convert"))
        FAIL() << "ImageMagick is not installed";
    // File > Import centres the drawing on the stage, over the sky.
    auto centre = [&](const std::string& doc) {
        const fs::path png = folder / (doc + ".png");
        if (Pellwick({"render", (folder / doc).string(), "--frame", "1", "-o", png.string()}).exitCode != 0)
            return std::string("no picture");
        return Shell("convert '" + png.string() + "' -format '%[pixel:p{320,240}]' info:", folder).out;
    };
    EXPECT_NE(centre("hello.zev"), centre("out.zev"));
    EXPECT_EQ(centre("out.zev"), "srgb(255,0,0)");
}

// A metafile drawn in a metric mapping mode, whose y axis points up: the
// import mirrors it about y = 200, and File > Import then centres it on the
// stage, as the command does too.
TEST(ImportCommand, AMirroredMetafileIsCentredInTheDocument)
{
    const fs::path folder = platform::TempFolder() / "import-mirrored-emf";
    fs::remove_all(folder);
    fs::create_directories(folder);
    fs::copy_file(fs::path(PELLWICK_TEST_DATA) / ".." / ".." / "examples" / "hello.zev", folder / "hello.zev");
    EmfWriter emf;
    // Header: bounds, frame, signature, version, size, records, handles,
    // reserved, no description or palette, device and millimetre sizes.
    emf.Record(1, {0, 0, 200, 200, 0, 0, 5000, 5000, 0x464D4520, 0x10000, 0, 6, 2, 0, 0, 0, 1024, 768, 320, 240});
    emf.Record(17, {2});                  // SETMAPMODE: low metric
    emf.Record(39, {1, 0, 0x0000FF, 0});  // CREATEBRUSHINDIRECT: solid red
    emf.Record(37, {1});                  // SELECTOBJECT
    emf.Record(43, {0, 0, 200, 200});     // RECTANGLE
    emf.Write(folder / "square.emf");
    const ProgramRun imported = Pellwick({"import", (folder / "square.emf").string(), "--into",
                                          (folder / "hello.zev").string(), "-o", (folder / "out.zev").string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    if (!OnPath("convert"))
        FAIL() << "ImageMagick is not installed";
    const fs::path png = folder / "out.png";
    ASSERT_EQ(Pellwick({"render", (folder / "out.zev").string(), "--frame", "1", "-o", png.string()}).exitCode, 0);
    EXPECT_EQ(Shell("convert '" + png.string() + "' -format '%[pixel:p{320,240}]' info:", folder).out,
              "srgb(255,0,0)");
}

// One drawing of pens, brushes and paths, 2000 units wide (so drawn at half
// size), imported and rendered: what each record leaves on the stage.
TEST(ImportCommand, MetafilePensBrushesAndPathsDrawAsTheirRecordsSay)
{
    const fs::path folder = platform::TempFolder() / "import-emf-styles";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::uint32_t red = 0x0000FF;
    EmfWriter emf;
    emf.Header(0, 0, 2000, 798);
    // Brushes: stock light grey, grey, dark grey, black; a hatched green one;
    // stock light grey again with the stock null pen chosen after it.
    for (std::uint32_t i = 0; i < 4; ++i) {
        emf.Record(37, {0x80000001 + i});
        emf.Record(43, {200 * i, 0, 200 * i + 100, 100});
    }
    emf.Record(39, {1, 2, 0x00FF00, 3});
    emf.Record(37, {1});
    emf.Record(43, {800, 0, 900, 100});
    emf.Record(37, {0x80000001});
    emf.Record(37, {0x80000008});
    emf.Record(43, {1000, 0, 1100, 100});
    // Lines 20 units wide: solid, dashed, dotted, null, a geometric extended
    // pen and a cosmetic one, each from x = 200 i.
    const std::uint32_t styles[] = {0, 1, 2, 5};
    for (std::uint32_t i = 0; i < 6; ++i) {
        if (i < 4)
            emf.Record(38, {2 + i, styles[i], 20, 0, red});
        else
            emf.Record(95, {2 + i, 0, 0, 0, 0, i == 4 ? 0x00010000u : 0u, 20, 0, red, 0, 0});
        emf.Record(37, {2 + i});
        emf.Record(27, {200 * i, 300});
        emf.Record(54, {200 * i + 180, 300});
    }
    // A blue brush and the solid red pen: a poly-line-to path (its move-to
    // point left out) stroked and filled, then a rectangle's path stroked.
    emf.Record(39, {9, 0, 0xFF0000, 0});
    emf.Record(37, {9});
    emf.Record(37, {2});
    emf.Record(59, {});
    emf.Record(27, {0, 500});
    emf.Record(6, {0, 0, 0, 0, 3, 200, 500, 200, 700, 0, 700});
    emf.Record(61, {});
    emf.Record(60, {});
    emf.Record(63, {0, 0, 0, 0});
    emf.Record(59, {});
    emf.Record(43, {300, 500, 500, 700});
    emf.Record(60, {});
    emf.Record(64, {0, 0, 0, 0});
    // An open Bezier run, a U from (300, 250) to (500, 250), with no brush;
    // the path begun anew so that it makes a shape of its own.
    emf.Record(37, {0x80000005});
    emf.Record(59, {});
    emf.Record(2, {0, 0, 0, 0, 4, 600, 500, 600, 700, 1000, 700, 1000, 500});
    emf.Write(folder / "styles.emf");
    const ProgramRun imported =
        Pellwick({"import", (folder / "styles.emf").string(), "-o", (folder / "styles.zev").string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    if (!OnPath("convert"))
        FAIL() << "ImageMagick is not installed";
    const fs::path png = folder / "styles.png";
    ASSERT_EQ(Pellwick({"render", (folder / "styles.zev").string(), "-o", png.string()}).exitCode, 0);
    const struct {
        const char* what;
        int x, y;
        const char* colour;
    } points[] = {
        {"light grey", 25, 25, "204,204,204"},
        {"grey", 125, 25, "127,127,127"},
        {"dark grey", 225, 25, "51,51,51"},
        {"black", 325, 25, "0,0,0"},
        {"hatched", 425, 25, "0,255,0"},
        {"grey under a null pen", 525, 25, "204,204,204"},
        {"solid pen, 10 wide", 45, 146, "255,0,0"},
        {"dashed pen: 1 wide", 145, 146, "255,255,255"},
        {"dashed pen: black", 145, 150, "16,16,16"},
        {"dotted pen", 245, 146, "255,0,0"},
        {"null pen", 345, 150, "255,255,255"},
        {"geometric pen: 1 wide", 445, 146, "255,255,255"},
        {"geometric pen: black", 445, 150, "16,16,16"},
        {"cosmetic extended pen", 545, 146, "255,0,0"},
        {"path filled", 75, 325, "0,0,255"},
        {"path outside its points", 25, 275, "255,255,255"},
        {"path stroked", 100, 300, "255,0,0"},
        {"stroked rectangle: border", 150, 300, "255,0,0"},
        {"stroked rectangle: not filled", 200, 300, "255,255,255"},
        {"open Bezier: its first curve", 400, 325, "255,0,0"},
        {"open Bezier: not closed", 400, 252, "255,255,255"},
    };
    std::string format, expected;
    for (const auto& p : points) {
        format += "%[pixel:p{" + std::to_string(p.x) + "," + std::to_string(p.y) + "}] ";
        expected += std::string("srgb(") + p.colour + ") ";
    }
    const std::string drawn = Shell("convert '" + png.string() + "' -format '" + format + "' info:", folder).out;
    for (std::size_t i = 0, at = 0; i < std::size(points); ++i) {
        const std::size_t end = drawn.find(' ', at), want = expected.find(' ', at);
        EXPECT_EQ(drawn.substr(at, end - at), expected.substr(at, want - at)) << points[i].what;
        at = std::max(end, want) + 1;
        if (end != want)
            break;
    }
}

// Past 4096 shapes in the frame the records are ignored, with the message;
// the fourth bitmap of an import goes into the file numbered 3.
TEST(ImportCommand, MetafileShapeLimitAndBitmapFileNames)
{
    const fs::path folder = platform::TempFolder() / "import-emf-limits";
    fs::remove_all(folder);
    fs::create_directories(folder);
    EmfWriter many;
    many.Header(0, 0, 300, 350);
    many.Record(39, {1, 0, 0x0000FF, 0});
    many.Record(37, {1});
    for (std::uint32_t i = 0; i < 4100; ++i)
        many.Record(43, {i % 60 * 5, i / 60 * 5, i % 60 * 5 + 4, i / 60 * 5 + 4});
    many.Write(folder / "many.emf");
    const ProgramRun limited =
        Pellwick({"import", (folder / "many.emf").string(), "-o", (folder / "many.zev").string()});
    ASSERT_EQ(limited.exitCode, 0) << limited.err;
    EXPECT_NE(limited.err.find("Too many shapes so some not imported."), std::string::npos) << limited.err;
    std::ifstream saved(folder / "many.zev", std::ios::binary);
    std::string line;
    int shapes = 0;
    while (std::getline(saved, line))
        shapes += line == "$nvp$\r";
    EXPECT_EQ(shapes, 4097);
    // EMR_STRETCHDIBITS of a 2 by 1 picture (blue, red) onto 40 by 10,
    // four times, reaching x = 890: a drawing with bitmaps is not fitted.
    EmfWriter pictures;
    pictures.Header(0, 0, 1000, 200);
    for (std::uint32_t i = 0; i < 4; ++i)
        pictures.Record(81, {0,  0,  0, 0, 700 + 50 * i, 20, 0, 0, 2, 1, 80, 40,         120,       8, 0, 0xCC0020, 40,
                             10, 40, 2, 1, 0x00180001,   0,  8, 0, 0, 0, 0,  0x000000FF, 0x0000FF00});
    pictures.Write(folder / "art.emf");
    const ProgramRun bitmaps = Pellwick({"import", (folder / "art.emf").string(), "-o", (folder / "art.zev").string()});
    ASSERT_EQ(bitmaps.exitCode, 0) << bitmaps.err;
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(fs::is_regular_file(folder / ("art_Img" + std::to_string(i) + ".bmp"))) << i;
    EXPECT_FALSE(fs::exists(folder / "art_Img4.bmp"));
    if (!OnPath("convert"))
        FAIL() << "ImageMagick is not installed";
    const fs::path png = folder / "art.png";
    ASSERT_EQ(Pellwick({"render", (folder / "art.zev").string(), "-o", png.string()}).exitCode, 0);
    EXPECT_EQ(
        Shell("convert '" + png.string() + "' -format '%[pixel:p{705,25}] %[pixel:p{735,25}] %[pixel:p{885,25}]' info:",
              folder)
            .out,
        "srgb(0,0,255) srgb(255,0,0) srgb(255,0,0)");
}

}  // namespace
