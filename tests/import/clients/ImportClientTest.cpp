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
                                                   "expecting float or integer (the path is drawn up to here)"}),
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
    std::string emf;
    auto u32 = [&emf](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            emf += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    auto record = [&](std::uint32_t type, std::initializer_list<std::uint32_t> values) {
        u32(type);
        u32(static_cast<std::uint32_t>(8 + 4 * values.size()));
        for (std::uint32_t v : values)
            u32(v);
    };
    // Header: bounds, frame, signature, version, size, records, handles,
    // reserved, no description or palette, device and millimetre sizes.
    record(1, {0, 0, 200, 200, 0, 0, 5000, 5000, 0x464D4520, 0x10000, 0, 6, 2, 0, 0, 0, 1024, 768, 320, 240});
    record(17, {2});                     // SETMAPMODE: low metric
    record(39, {1, 0, 0x0000FF, 0});     // CREATEBRUSHINDIRECT: solid red
    record(37, {1});                     // SELECTOBJECT
    record(43, {0, 0, 200, 200});        // RECTANGLE
    record(14, {0, 16, 20});             // EOF
    const std::uint32_t size = static_cast<std::uint32_t>(emf.size());
    for (int i = 0; i < 4; ++i)
        emf[48 + i] = static_cast<char>(size >> (8 * i) & 0xFF);
    std::ofstream(folder / "square.emf", std::ios::binary) << emf;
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

}  // namespace
