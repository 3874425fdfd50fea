// EPS paths and the SVG export frame.
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ImportFixture.h"
#include "import/VectorImport.h"
#include "import/eps/ImportEps.h"
#include "import/svg/SvgExport.h"
#include "platform/Folders.h"

namespace {

using Eps = ImportFixture;

// Feeds small PostScript and SVG texts to the importers and compares what they leave in the
// fixture's document, or the SVG written from it, with known values. The EPS cases call
// ImportLines and then read the importer's scale and the outlines on the stage. The export case
// imports two rectangles first, writes them with CSvgExport and searches the resulting text. The
// last case goes through vector_import::ImportFile, where a refused file must leave no shapes
// behind. A test has one document, so the table of paths clears the stage before each row.
TEST_F(Eps, PathsArcsColoursAndScale)
{
    CImportEps importer("", m_Doc);
    const std::string text =
        "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 2600 1000\n"
        "newpath\n100 100 moveto\n200 100 lineto\n200 200 lineto\nclosepath\n0 0 1 setrgbcolor\nfill\n"
        "newpath\n0 0 50 0 360 arc\nstroke\n"
        "newpath\n10 10 moveto\n";
    ASSERT_EQ(importer.ImportLines(text), 1);
    // The box is 2600 wide and the scale is 1300 / 2600. Points land on (0.5 x, 500 - 0.5 y), so
    // (200, 200) becomes (100, 400).
    EXPECT_FLOAT_EQ(importer.m_fScale, 0.5f);
    const std::vector<NSidedByFrame*> shapes = Shapes();
    // The last path is a moveto that is not painted, so it must not add a third shape.
    ASSERT_EQ(shapes.size(), 2u);
    // The colour line finished the first shape before its fill was seen.
    EXPECT_EQ(Outline(*shapes[0]), "50,450 100,450 100,400");
    EXPECT_TRUE(shapes[0]->IsClosed());
    EXPECT_FALSE(shapes[0]->HasFill());
    // Colours are 0x00BBGGRR, which makes pure blue 0xFF0000.
    EXPECT_EQ(importer.m_nColor, 0xFF0000u);
    // A full circle of radius 25 after scaling: 16 curves, no start vertex.
    EXPECT_EQ(shapes[1]->GetVertexCount(), 16);
    EXPECT_TRUE(shapes[1]->IsClosed());
}

// What a file's paths leave on the stage: the outlines in order, and the
// scale its bounding box gives.
TEST_F(Eps, PathsAreTrimmedScaledAndCutWhereTheFileStopsMakingSense)
{
    const std::string head = "%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: 0 0 1300 1300\n";
    // A path without newpath leaves nothing, nor does one that stays on its first point. A lineto
    // back to the start adds no vertex. The binary block is passed over and reading goes on after
    // it, while a line of 1031 characters ends the import with the shapes made so far.
    const struct {
        std::string text;
        std::vector<std::string> outlines;
        float scale;
    } cases[] = {
        {head + "100 100 moveto\n200 100 lineto\nstroke\n", {}, 1.0f},
        {"%%BoundingBox: 0 0 1000 2600\nnewpath\n0 0 moveto\n100 0 lineto\nstroke\n", {"0,500 50,500"}, 0.5f},
        {head + "newpath\n5 5 moveto\nstroke\nnewpath\n5 5 moveto\n5 5 lineto\nstroke\n", {}, 1.0f},
        {head + "newpath\n0 0 moveto\n10 0 lineto\n10 10 lineto\n0 0 lineto\nstroke\n",
         {"0,500 10,500 10,490"}, 1.0f},
        {head + "newpath\n0 0 10 0 360 arc\nstroke\n", {"4 curves"}, 1.0f},
        {head + "newpath\n0 0 moveto\n10 0 lineto\nstroke\n%%BeginBinary: 5\nnewpath\n1 1 moveto\n"
                "2 2 lineto\nstroke\nend\nnewpath\n20 0 moveto\n30 0 lineto\nstroke\n",
         {"0,500 10,500", "20,500 30,500"}, 1.0f},
        {head + "newpath\n0 0 moveto\n10 0 lineto\nstroke\n%" + std::string(1030, 'x') +
             "\nnewpath\n20 0 moveto\n30 0 lineto\nstroke\n",
         {"0,500 10,500"}, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 200));
        ClearShapes();
        // A new importer for each row keeps the scale and any open path of the row before out of
        // this one.
        CImportEps importer("", m_Doc);
        importer.ImportLines(c.text);
        EXPECT_FLOAT_EQ(importer.m_fScale, c.scale);
        const std::vector<NSidedByFrame*> shapes = Shapes();
        // The loop below uses the shape's index on c.outlines too, so a differing count has to end
        // the test here.
        ASSERT_EQ(shapes.size(), c.outlines.size());
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            if (c.outlines[i] == "4 curves") {
                // Radius 10 gives 4 curves where radius 25 in the test above gives 16.
                EXPECT_EQ(shapes[i]->GetVertexCount(), 4);
                EXPECT_TRUE(shapes[i]->GetVertexAt(0)->IsCurve());
                EXPECT_TRUE(shapes[i]->IsClosed());
                continue;
            }
            EXPECT_EQ(Outline(*shapes[i]), c.outlines[i]);
        }
    }
}

using Export = ImportFixture;

TEST_F(Export, FrameLinesAroundTheShapes)
{
    m_Doc.m_MovieWidth = 550;
    m_Doc.m_MovieHeight = 400;
    CImportSvg importer("", m_Doc);
    // The half opacity comes back as 127 / 255, the 0.498039 looked for below.
    ASSERT_EQ(importer.ImportText("<rect x='29' y='3' width='10' height='10' fill='red'/>"
                                  "<rect x='29' y='3' width='5' height='5' fill='blue' fill-opacity='0.5'/>"),
              1);
    const std::filesystem::path file = platform::TempFolder() / "frame.svg";
    CSvgExport writer(file.string(), m_Doc);
    ASSERT_EQ(writer.Write(1), 1) << writer.Problem();
    // The writer is still alive here, so Write itself must have brought the whole text to the
    // file.
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("<svg width=\"550\" height=\"400\" viewBox=\"0 0 550 400\"\n"), std::string::npos);
    EXPECT_NE(text.str().find("  <title>Pellwick Shapes</title>\n"), std::string::npos);
    // The stage's top-left corner (29, 3) is the picture's origin.
    EXPECT_NE(text.str().find("<path d=\"M0,0 L10,0 L10,10 L0,10 z\""), std::string::npos) << text.str();
    // A see-through fill keeps its opacity.
    EXPECT_NE(text.str().find("fill=\"#0000ff\" fill-rule=\"evenodd\" fill-opacity=\"0.498039\""), std::string::npos);
    // The nine characters are two spaces, the six of the closing tag and the newline. For a text
    // shorter than that the subtraction would wrap and substr would throw.
    EXPECT_EQ(text.str().substr(text.str().size() - 9), "  </svg>\n");
}

TEST_F(Export, ImportFileRefusesUnknownKindsAndRollsBackFailures)
{
    const std::filesystem::path folder = platform::TempFolder();
    const std::filesystem::path bad = folder / "bad.svg";
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // import. The first rectangle is good and the second has no width value, which gives the
    // import something to roll back.
    std::ofstream(bad) << "<rect width='5' height='5'/><rect width= />";
    const vector_import::ImportOutcome outcome = vector_import::ImportFile(m_Doc, bad.string(), {});
    EXPECT_FALSE(outcome.ok);
    EXPECT_NE(outcome.log.find("expecting value"), std::string::npos);
    EXPECT_TRUE(Shapes().empty());
    EXPECT_FALSE(vector_import::ImportFile(m_Doc, (folder / "x.png").string(), {}).ok);
    // A FIFO is not opened.
    const std::filesystem::path fifo = folder / "pipe.svg";
    // mkfifo fails when the name exists, as it would after an earlier run in the same folder.
    std::filesystem::remove(fifo);
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening a FIFO for reading waits until there is a writer. Nothing writes here, so an
    // importer that opened it would hang the test instead of failing it.
    const vector_import::ImportOutcome piped = vector_import::ImportFile(m_Doc, fifo.string(), {});
    EXPECT_FALSE(piped.ok);
}

}  // namespace
