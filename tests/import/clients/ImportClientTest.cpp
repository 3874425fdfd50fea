// pellwick import and export --svg judged by programs nobody on the team
// wrote: rsvg-convert draws the SVG files we import and the SVG we export,
// xmllint reads the export, ImageMagick compares the pictures, and the
// metafiles' producer drew its own picture of them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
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
        GTEST_SKIP() << "rsvg-convert, xmllint or ImageMagick is not installed";
    const std::string name = GetParam().name;
    const fs::path folder = platform::TempFolder() / ("svg-" + name);
    fs::create_directories(folder);
    const fs::path source = kData / "svg" / (name + ".svg");
    const ProgramRun imported = Pellwick({"import", source.string(), "-o", (folder / "doc.zev").string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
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
                         // Curved edges are flattened more coarsely by our
                         // renderer than by rsvg-convert, which costs the
                         // arcs and the radial gradient a few decibels; the
                         // shapes' SVG writer gives gradients a flat grey.
                         ::testing::Values(Picture{"shapes", 27, 28}, Picture{"lines", 28, 28},
                                           Picture{"paths", 24, 24}, Picture{"transforms", 25, 27},
                                           Picture{"use", 27, 28}, Picture{"gradients", 22, 5},
                                           Picture{"opacity", 27, 28}),
                         [](const auto& info) { return std::string(info.param.name); });

class MetafilePictures : public ::testing::TestWithParam<const char*> {};

// A drawing that LibreOffice wrote as EMF and WMF, against the picture
// LibreOffice drew of each file (cut to the drawing), scaled to one size.
TEST_P(MetafilePictures, ImportDrawsAsTheProducerDid)
{
    if (!OnPath("compare") || !OnPath("convert"))
        GTEST_SKIP() << "ImageMagick is not installed";
    const std::string kind = GetParam();
    const fs::path folder = platform::TempFolder() / ("metafile-" + kind);
    fs::create_directories(folder);
    const fs::path source = kData / "metafile" / ("drawing." + kind);
    const ProgramRun imported = Pellwick({"import", source.string(), "-o", (folder / "doc.zev").string()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    const ProgramRun drawn = Pellwick({"render", (folder / "doc.zev").string(), "-o", (folder / "doc.png").string()});
    ASSERT_EQ(drawn.exitCode, 0) << drawn.err;
    const fs::path reference = kData / "metafile" / ("drawing." + kind + ".png");
    ASSERT_EQ(Shell("convert '" + reference.string() + "' -trim +repage -resize 200x150! ref.png && "
                    "convert doc.png -resize 200x150! mine.png",
                    folder)
                  .exitCode,
              0);
    EXPECT_GE(Psnr("ref.png", "mine.png", folder), 20.0) << kind;
}

INSTANTIATE_TEST_SUITE_P(Producer, MetafilePictures, ::testing::Values("emf", "wmf"),
                         [](const auto& info) { return std::string(info.param); });

// Files that ask too much end with a message and write nothing.
TEST(ImportCommand, RefusesBadFilesWithoutWriting)
{
    const fs::path folder = platform::TempFolder() / "refusals";
    fs::create_directories(folder);
    const fs::path bad = folder / "bad.svg";
    Shell("printf \"<rect width='5' height='5'/><rect width= />\" > bad.svg", folder);
    ProgramRun run = Pellwick({"import", bad.string(), "-o", (folder / "out.zev").string()});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("expecting value"), std::string::npos) << run.err;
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
