// EMF and WMF records built by hand: pens, brushes and shapes, the point
// reduction, the fit onto the stage, and files that lie about themselves.
#include <cmath>
#include <filesystem>
#include <cstdint>
#include <string>
#include <vector>

#include "ImportFixture.h"
#include "import/metafile/ImportEmf.h"
#include "import/metafile/ImportWmf.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/shape/ShapeParent.h"

namespace {

// Builds EMF and WMF data as byte strings, runs them through the importers and checks the shapes,
// styles and messages that result. Bytes writes the little-endian fields, Record wraps one EMF
// record, and Emf and Wmf add the headers and end records that make a complete file. Complete
// files go through ImportBytes, which also fits the drawing and removes invisible outlines; Feed
// hands records straight to HandleRecord, so those tests see the shapes before that tidying.
// Results are read from the fixture's document, which the rows of a table share, so tables that
// count shapes clear it and take a new importer for each row.
class Bytes {
public:
    // Appends the low byte first, as both formats want: 0x1234 gives 34 12. Bits above the
    // sixteenth are dropped, and the returned reference lets calls be chained in field order.
    Bytes& U16(uint32_t v)
    {
        m_Data += static_cast<char>(v & 0xff);
        m_Data += static_cast<char>(v >> 8 & 0xff);
        return *this;
    }
    // The low word goes first, so the signature 0x464D4520 comes out as the bytes 20 45 4D 46, a
    // space and "EMF".
    Bytes& U32(uint32_t v) { return U16(v & 0xffff).U16(v >> 16); }
    const std::string& Data() const { return m_Data; }
    std::string m_Data;
};

// An EMF: the header (bounds left, top, right, bottom; `claimed` bytes in
// its size field), the records, then EMR_EOF.
std::string Emf(int right, int bottom, const std::vector<Bytes>& records, uint32_t claimed = 0)
{
    std::string body;
    for (const Bytes& r : records)
        body += r.Data();
    Bytes header;
    // Type 1, the header's own size of 88 bytes, then the bounds. Together with the fields below
    // this makes 22 words of 4 bytes; adding or dropping one means changing both 88s.
    header.U32(1).U32(88).U32(0).U32(0).U32(static_cast<uint32_t>(right)).U32(static_cast<uint32_t>(bottom));
    header.U32(0).U32(0).U32(0).U32(0).U32(0x464D4520).U32(0x10000);
    // 88 bytes of header, the records, and 20 for the end record.
    const uint32_t total = static_cast<uint32_t>(88 + body.size() + 20);
    // A claimed size of 0 stands for the real one. The record count is two higher than the list
    // because the header and the end record are counted too.
    header.U32(claimed ? claimed : total).U32(static_cast<uint32_t>(records.size() + 2)).U16(0).U16(0).U32(0);
    header.U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    Bytes eof;
    // No palette entries, and the record's size of 20 again in its last word, as EMR_EOF requires.
    eof.U32(14).U32(20).U32(0).U32(16).U32(20);
    return header.Data() + body + eof.Data();
}

// Puts the type and the size in bytes before the values: five values give 8 + 4 * 5 = 28. Each
// value takes 32 bits, so records with 16-bit points have to be put together by hand.
Bytes Record(uint32_t type, std::initializer_list<uint32_t> values)
{
    Bytes r;
    r.U32(type).U32(static_cast<uint32_t>(8 + 4 * values.size()));
    for (uint32_t v : values)
        r.U32(v);
    return r;
}

using Metafile = ImportFixture;

TEST_F(Metafile, EmfPensBrushesAndShapes)
{
    // At 300 by 200 the drawing is small enough to stay unfitted, so the outlines below can be
    // compared with the record coordinates as they are. Both records for index 5000 must be passed
    // over without ending the import.
    const std::string emf = Emf(300, 200, {
        Record(39, {1, 0, 0x0000FF, 0}),          // brush 1: solid red
        Record(37, {1}),                          // select it
        Record(43, {10, 20, 110, 70}),            // rectangle
        Record(37, {0x80000001}),                 // stock light grey brush
        Record(42, {0, 0, 100, 50}),              // ellipse
        Record(38, {2, 1, 3, 0, 0x00FF00}),       // dashed pen: black, width 1
        Record(37, {2}),
        Record(27, {0, 0}),                       // move to
        Record(54, {50, 60}),                     // line to
        Record(39, {5000, 0, 0x123456, 0}),       // index beyond the table: refused
        Record(37, {5000}),
        Record(7, {0, 0, 0, 0, 0}),               // poly-polyline: not drawn
    });
    CImportEmf importer("", "", 0, m_Doc);
    ASSERT_EQ(importer.ImportBytes(emf), 1) << importer.Messages();
    EXPECT_NE(importer.Messages().find("1 uncoded functions were encountered."), std::string::npos);
    const std::vector<NSidedByFrame*> shapes = Shapes();
    // Rectangle, ellipse and line; the poly-polyline adds to the message above but not to the
    // stage.
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(Outline(*shapes[0]), "10,20 110,20 110,70 10,70");
    EXPECT_EQ(shapes[0]->GetBodyColor(), 0x0000FFu);
    EXPECT_TRUE(shapes[0]->HasFill());
    EXPECT_EQ(shapes[1]->GetBodyColor(), 0xCCCCCCu);
    // The ellipse box (0, 0, 100, 50): top (50.5, -25) scaled about y = 25.
    EXPECT_EQ(Outline(*shapes[1]).substr(0, 9), "c50.5,0 c");
    EXPECT_EQ(Outline(*shapes[2]), "0,0 50,60");
    // The pen asked for green, yet a dashed style falls back to black and a width of 1.
    EXPECT_EQ(shapes[2]->GetOutlineColor(), 0u);
    EXPECT_EQ(shapes[2]->GetOutlineThickness(), 1);
}

TEST_F(Metafile, EmfBitmapsFillTheirDestination)
{
    // EMR_STRETCHDIBITS of a 2 by 1 picture (blue, red) onto 40 by 10 at
    // (10, 20); `bits` is the size the record claims for its pixels.
    auto stretch = [](uint32_t bits) {
        // The fixed part is 8 + 18 * 4 = 80 bytes, where the 40-byte bitmap header starts, so the
        // pixels start at 120. The row is FF 00 00, 00 00 FF in blue, green, red order, plus two
        // bytes that pad 6 to a multiple of four. The record ends at 128.
        return Record(81, {0, 0, 0, 0, 10, 20, 0, 0, 2, 1, 80, 40, 120, bits, 0, 0xCC0020, 40, 10,
                           40, 2, 1, 0x00180001, 0, 8, 0, 0, 0, 0, 0x000000FF, 0x0000FF00});
    };
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "emf-bitmaps";
    // Clears what an earlier run left, since a failed ASSERT returns before the cleanup at the
    // end.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    CImportEmf importer((folder / "art.emf").string(), folder.string(), 0, m_Doc);
    // Only the claimed size differs: 120 + 8 ends exactly with the record, 120 + 800 lies far
    // beyond it. The bad record is counted and skipped, and the import still succeeds.
    ASSERT_EQ(importer.ImportBytes(Emf(100, 100, {stretch(8), stretch(800)})), 1) << importer.Messages();
    // The second record's pixels run past its end.
    EXPECT_NE(importer.Messages().find("1 bitmap records were not imported."), std::string::npos)
        << importer.Messages();
    const std::vector<NSidedByFrame*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(Outline(*shapes[0]), "10,20 50,20 50,30 10,30");
    CShapeBitmap* bitmap = shapes[0]->GetShape()->GetFillBitmap();
    ASSERT_NE(bitmap, nullptr);
    // The name is made from the metafile's stem, "art", and the number of the picture, in the
    // folder given as the second argument.
    EXPECT_EQ(bitmap->GetFileName(), (folder / "art_Img0.bmp").string());
    EXPECT_EQ(bitmap->GetPixel(0, 0), 0xFF0000u);  // blue, 0x00BBGGRR
    EXPECT_EQ(bitmap->GetPixel(1, 0), 0x0000FFu);
    // Stage units for each bitmap pixel: 40 / 2 across and 10 / 1 down.
    EXPECT_FLOAT_EQ(shapes[0]->GetBsx(), 20.0f);
    EXPECT_FLOAT_EQ(shapes[0]->GetBsy(), 10.0f);
    // A folder that is not there: the file cannot be opened, and the import fails.
    ClearShapes();
    CImportEmf lost((folder / "art.emf").string(), (folder / "gone").string(), 0, m_Doc);
    EXPECT_EQ(lost.ImportBytes(Emf(100, 100, {stretch(8)})), 0);
    // rfind with position 0 can match at the start alone, so this asks whether the message begins
    // with the text.
    EXPECT_EQ(lost.Messages().rfind("Cannot open file for writing! ", 0), 0u) << lost.Messages();
    EXPECT_TRUE(Shapes().empty());
    std::filesystem::remove_all(folder);
}

TEST_F(Metafile, EmfFitsLargeDrawingsAndRemovesInvisibleOutlines)
{
    const std::string emf = Emf(800, 100, {
        Record(39, {1, 0, 0xFF0000, 0}),
        Record(37, {1}),
        Record(43, {700, 0, 800, 100}),
        Record(37, {0x80000005}),  // null brush: an invisible rectangle
        Record(43, {0, 0, 5, 5}),
    });
    CImportEmf importer("", "", 0, m_Doc);
    ASSERT_EQ(importer.ImportBytes(emf), 1) << importer.Messages();
    const std::vector<NSidedByFrame*> shapes = Shapes();
    // The null-brush rectangle must be gone, and it must not count in the fit either: both
    // outlines together would span 0 to 800 and be centred on 400, not on the 750 used below.
    ASSERT_EQ(shapes.size(), 1u);
    float left, top, right, bottom;
    ASSERT_TRUE(vector_import::CImportTarget::OutlineBounds(*shapes[0], left, top, right, bottom));
    // s = 600 / 800: the centre (750, 50) moves to (300, 200).
    EXPECT_NEAR((left + right) / 2, 300, 0.5);
    EXPECT_NEAR((top + bottom) / 2, 200, 0.5);
    // The width shrinks by the same factor as the rest, 100 * 0.75.
    EXPECT_NEAR(right - left, 75, 0.5);
}

// Records that are only counted: raster ones keep the drawing from being
// fitted; poly-lines and poly-draws are reported as uncoded.
TEST_F(Metafile, EmfCountedRecordsAreReportedAndRasterOnesStopTheFit)
{
    // centreX tells the two outcomes apart: 750 is where the record put the rectangle, 300 is
    // where the fit moves it. Types that count as bitmaps expect the first, the uncoded ones the
    // second.
    const struct {
        uint32_t type;
        const char* message;
        float centreX;  // of the 700..800 rectangle after the import
    } cases[] = {
        {15, "1 bitmap records were not imported.", 750},   {74, "1 bitmap records were not imported.", 750},
        {78, "1 bitmap records were not imported.", 750},   {79, "1 bitmap records were not imported.", 750},
        {7, "1 uncoded functions were encountered.", 300},  {90, "1 uncoded functions were encountered.", 300},
        {56, "1 uncoded functions were encountered.", 300}, {92, "1 uncoded functions were encountered.", 300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        ClearShapes();
        CImportEmf importer("", "", 0, m_Doc);
        // The stock black brush makes the rectangle visible; without a fill the import would take
        // it away and leave nothing to measure. Five zero words are enough of a body for a record
        // that is only counted.
        ASSERT_EQ(
            importer.ImportBytes(Emf(
                800, 100, {Record(37, {0x80000004}), Record(c.type, {0, 0, 0, 0, 0}), Record(43, {700, 0, 800, 100})})),
            1);
        // The whole text is compared, so a second message or a count other than 1 fails as well.
        EXPECT_EQ(importer.Messages(), c.message);
        ASSERT_EQ(Shapes().size(), 1u);
        float left, top, right, bottom;
        ASSERT_TRUE(vector_import::CImportTarget::OutlineBounds(*Shapes()[0], left, top, right, bottom));
        EXPECT_NEAR((left + right) / 2, c.centreX, 0.5);
    }
}

// Path records after a move: what each leaves on the stage, red-pen lines
// on a 300 by 200 drawing (nothing to fit).
TEST_F(Metafile, EmfPathRecordsStartFromTheCurrentPosition)
{
    const Bytes pen = Record(38, {1, 0, 1, 0, 0x0000FF}), select = Record(37, {1});
    // A poly-line-to starts at its own first point, so the move to (0, 0) does not show up in the
    // outline. It does leave the position on its last point: the line that follows is a second
    // shape from (20, 20). In the bezier record (0, 0) is the start and the other three points
    // make one curve vertex.
    const struct {
        const char* what;
        std::vector<Bytes> records;
        std::vector<std::string> outlines;
    } cases[] = {
        {"poly-line-to after a move",
         {pen, select, Record(27, {0, 0}), Record(6, {0, 0, 20, 20, 2, 10, 10, 20, 20})},
         {"10,10 20,20"}},
        {"a line after the poly-line-to goes on from its end",
         {pen, select, Record(27, {0, 0}), Record(6, {0, 0, 20, 20, 2, 10, 10, 20, 20}), Record(54, {30, 20})},
         {"10,10 20,20", "20,20 30,20"}},
        {"a bezier of one triple",
         {pen, select, Record(2, {0, 0, 40, 40, 4, 0, 0, 0, 40, 40, 40, 40, 0})},
         {"0,0 c40,0"}},
        {"a fill of an empty path", {Record(59, {}), Record(62, {0, 0, 10, 10})}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearShapes();
        CImportEmf importer("", "", 0, m_Doc);
        // The result is left unchecked because the row with the empty path draws nothing, and the
        // import of a drawing without shapes returns 0.
        importer.ImportBytes(Emf(300, 200, c.records));
        const std::vector<NSidedByFrame*> shapes = Shapes();
        ASSERT_EQ(shapes.size(), c.outlines.size()) << importer.Messages();
        for (std::size_t i = 0; i < shapes.size(); ++i)
            EXPECT_EQ(Outline(*shapes[i]), c.outlines[i]);
    }
}

TEST_F(Metafile, BadEmfFilesAddNothing)
{
    std::string truncated = Emf(100, 100, {Record(43, {0, 0, 10, 10})});
    // Cuts off the 20-byte end record and 10 of the 24 bytes of the rectangle record, so the file
    // stops inside a record.
    truncated.resize(truncated.size() - 30);
    // A header claiming a gigabyte is not believed: the records are read as
    // far as the file goes.
    const std::string claiming =
        Emf(100, 100, {Record(39, {1, 0, 0, 0}), Record(37, {1}), Record(43, {0, 0, 10, 10})}, 1u << 30);
    const struct {
        std::string bytes;
        int result;
        const char* message;
    } cases[] = {
        {"GIF89a and some more bytes of a picture that is no metafile at all, padded out to a header size.......",
         0, "Unexpected file format"},
        {truncated, 0, "File is damaged"},
        {Emf(100, 100, {}), 0, "No vector drawing commands"},
        {claiming, 1, ""},
    };
    for (const auto& c : cases) {
        ClearShapes();
        CImportEmf importer("", "", 0, m_Doc);
        EXPECT_EQ(importer.ImportBytes(c.bytes), c.result) << c.message;
        EXPECT_NE(importer.Messages().find(c.message), std::string::npos) << importer.Messages();
        // The result doubles as the number of shapes: 0 for a refused file, 1 for the single
        // rectangle of the claiming one.
        EXPECT_EQ(Shapes().size(), static_cast<std::size_t>(c.result)) << c.message;
    }
}

TEST_F(Metafile, PolygonPointsAreReducedOnlyWhenSmooth)
{
    // A smooth 25-point polygon at level 1 gives 5 curve vertices.
    Bytes polygon;
    // The seven words before the points, type, size, bounds and count, take 28 bytes, and each
    // point takes 8.
    polygon.U32(3).U32(28 + 25 * 8).U32(0).U32(0).U32(0).U32(0).U32(25);
    for (int i = 0; i < 25; ++i) {
        const double a = 6.283185307 * i / 25;
        // The casts go through int32_t to cut the fraction off first and then keep the bits as the
        // record stores them.
        polygon.U32(static_cast<uint32_t>(static_cast<int32_t>(200 + 40 * std::cos(a))));
        polygon.U32(static_cast<uint32_t>(static_cast<int32_t>(200 + 40 * std::sin(a))));
    }
    // The third argument is the reduction level. Level 1 works in groups of 5 points, hence 25 / 5
    // = 5 vertices. At radius 40 a point lies about 1.3 from its neighbours' midpoint, 1.6
    // squared, well under the limit of 6 that the reduction table further down mentions.
    CImportEmf importer("", "", 1, m_Doc);
    ASSERT_EQ(importer.ImportBytes(Emf(400, 400, {Record(39, {1, 0, 0, 0}), Record(37, {1}), polygon})), 1);
    ASSERT_EQ(Shapes().size(), 1u);
    EXPECT_EQ(Shapes()[0]->GetVertexCount(), 5);
    // Level 0 keeps the points as they are. The first polygon is still on the stage, which is why
    // the check below takes the last shape.
    CImportEmf plain("", "", 0, m_Doc);
    ASSERT_EQ(plain.ImportBytes(Emf(400, 400, {Record(39, {1, 0, 0, 0}), Record(37, {1}), polygon})), 1);
    EXPECT_EQ(Shapes().back()->GetVertexCount(), 25);
}

// A WMF: an optional placeable header, the standard header, the records and
// the end record.
std::string Wmf(const std::vector<std::vector<uint16_t>>& records, bool placeable, uint32_t largest = 0)
{
    Bytes body;
    // The end record is 3 words long, so the largest record cannot be smaller than that.
    uint32_t most = 3;
    for (const auto& r : records) {
        // WMF sizes are in 16-bit words and include the two words of the size itself, so a
        // rectangle's function number and four parameters give 7.
        body.U32(static_cast<uint32_t>(r.size() + 2));
        for (uint16_t w : r)
            body.U16(w);
        most = std::max<uint32_t>(most, static_cast<uint32_t>(r.size() + 2));
    }
    body.U32(3).U16(0);
    Bytes out;
    // The placeable header is 22 bytes: key, handle, box, units per inch, a reserved field and the
    // checksum. The checksum stays 0, and BadWmfFilesAddNothing still expects such a file to get
    // as far as its records.
    if (placeable)
        out.U32(0x9AC6CDD7).U16(0).U16(0).U16(0).U16(1440).U16(1440).U16(1440).U32(0).U16(0);
    // The header is 9 words long and counts itself in the file size, which is in words as well. It
    // announces a table of 2 objects.
    out.U16(1).U16(9).U16(0x300).U32(static_cast<uint32_t>(9 + body.Data().size() / 2)).U16(2);
    out.U32(largest ? largest : most).U16(0);
    return out.Data() + body.Data();
}

TEST_F(Metafile, WmfMapsThroughWindowAndViewport)
{
    // WMF parameters come in reverse order, y before x and bottom, right, top, left for a
    // rectangle. The window origin (100, 50) is subtracted from each point: the rectangle's corner
    // goes to (0, 0) and the move to (10, 20) becomes (-90, -30). Colours are split into a low and
    // a high word.
    const std::string wmf = Wmf({
        {0x103, 1},                        // text mode
        {0x20B, 50, 100},                  // window origin (100, 50)
        {0x2FC, 0, 0x00FF, 0x00},          // brush: red
        {0x12D, 0},
        {0x41B, 150, 300, 50, 100},        // rectangle (100, 50)-(300, 150)
        {0x214, 20, 10},                   // move to (10, 20)
        {0x213, 20, 110},                  // line to (110, 20)
        {0x324, 2, 0, 0, 10, 10},          // a 2-point polygon: nothing
        {0x1F0, 0},                        // the brush freed ...
        {0x2FA, 0, 3, 0, 0x00FF, 0},       // ... and its slot reused by a pen
        {0x12D, 0x7FFF},                   // index beyond the table
    }, false);
    CImportWmf importer("", 0, m_Doc);
    // A WMF import that leaves shapes returns 0 here, whereas the EMF tests expect 1 for success.
    // Do not carry the meaning of one result over to the other.
    ASSERT_EQ(importer.ImportBytes(wmf), 0) << importer.Messages();
    const std::vector<NSidedByFrame*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(Outline(*shapes[0]), "0,0 200,0 200,100 0,100");
    EXPECT_EQ(shapes[0]->GetBodyColor(), 0x0000FFu);
    EXPECT_EQ(Outline(*shapes[1]), "-90,-30 10,-30");
    // The brush had slot 0. Freeing it and creating a pen must fill that slot again, and the
    // choice of index 0x7FFF must leave the table as it is.
    EXPECT_EQ(importer.m_Objects[0].kind, 1);
}

// The WMF builders make no fill decision and draw lines with a 0-wide
// default pen.
TEST_F(Metafile, WmfShapesWithoutBrushOrPenAreFilledBlackAndUnbordered)
{
    CImportWmf importer("", 0, m_Doc);
    // A rectangle (0, 0)-(100, 50) and a line from (0, 60) to (100, 60), with no object created or
    // chosen before them.
    ASSERT_EQ(importer.ImportBytes(Wmf({{0x41B, 50, 100, 0, 0}, {0x214, 60, 0}, {0x213, 60, 100}}, false)), 0)
        << importer.Messages();
    const std::vector<NSidedByFrame*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(shapes[0]->GetBodyColor(), 0u);
    EXPECT_TRUE(shapes[0]->HasFill());
    // The EMF importer differs: with nothing selected its lines are 1 wide, as the first row of
    // the pen and brush table shows.
    EXPECT_EQ(shapes[1]->GetOutlineThickness(), 0);
}

TEST_F(Metafile, BadWmfFilesAddNothing)
{
    const struct {
        std::string bytes;
        const char* message;
    } cases[] = {
        {"not a metafile", "A problem, couldn't open wmf"},
        {Wmf({{0x103, 1}}, true), "No vector drawing commands"},
        // A header claiming gigantic records allocates nothing for them.
        {Wmf({{0x41B, 10, 10, 0, 0}}, false, 0x7FFFFFFF), ""},
    };
    for (const auto& c : cases) {
        CImportWmf importer("", 1, m_Doc);
        // These rows are judged by the message alone; neither the result nor the stage is looked
        // at.
        importer.ImportBytes(c.bytes);
        EXPECT_NE(importer.Messages().find(c.message), std::string::npos) << importer.Messages();
    }
}

}  // namespace

namespace {

// Records handed to the interpreter one by one, as the enumeration does,
// without the tidying that follows it.
void Feed(CImportEmf& importer, const std::vector<Bytes>& records)
{
    // A failed ASSERT leaves this helper but not the test that called it, so callers check the
    // number of shapes before they index them.
    for (const Bytes& r : records)
        ASSERT_EQ(importer.HandleRecord(reinterpret_cast<const unsigned char*>(r.Data().data()),
                                        static_cast<uint32_t>(r.Data().size())),
                  1);
}

TEST_F(Metafile, EmfHeaderScalesAndCoordinatesAreClamped)
{
    // Drawings wider than 1000 are brought down to 1000. From -1 to 999 is exactly 1000 and stays
    // unscaled, while 1001 gives 1000 / 1001, which turns 10 into 9.99001. Clamping to 2000 either
    // way comes after scaling: 5000 * 0.5 = 2500 ends at 2000.
    const struct {
        int left, right;
        std::vector<uint32_t> box;
        const char* outline;
    } cases[] = {
        // 2000 wide: scale 0.5; 2500 and -2500 are clamped.
        {0, 2000, {100, 200, 5000, static_cast<uint32_t>(-5000)}, "50,100 2000,100 2000,-2000 50,-2000"},
        {-1, 999, {0, 0, 3000, 10}, "0,0 2000,0 2000,10 0,10"},
        {0, 1001, {0, 0, 1001, 10}, "0,0 1000,0 1000,9.99001 0,9.99001"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outline);
        ClearShapes();
        CImportEmf importer("", "", 0, m_Doc);
        // The header is cut down to its bounds, which is enough to set the scale. It has to come
        // before the rectangle that is scaled by it.
        Feed(importer, {Record(1, {static_cast<uint32_t>(c.left), 0, static_cast<uint32_t>(c.right), 100}),
                        Record(43, {c.box[0], c.box[1], c.box[2], c.box[3]})});
        ASSERT_EQ(Shapes().size(), 1u);
        EXPECT_EQ(Outline(*Shapes()[0]), c.outline);
    }
}

// What the pen and brush records leave on the next line and the next
// rectangle: colour, width, fill.
TEST_F(Metafile, EmfPenAndBrushRecordsStyleTheShapesThatFollow)
{
    const uint32_t red = 0x0000FF, green = 0x00FF00;
    // Table index, style, width 3 with an unused y part, colour. Pens go to slot 3 and brushes to
    // slot 4, so a row can hold one of each.
    auto pen = [](uint32_t style, uint32_t colour) { return Record(38, {3, style, 3, 0, colour}); };
    // The four zeros after the index are the offsets and sizes of a pattern bitmap that is not
    // there; style, width, brush style and colour follow.
    auto extPen = [](uint32_t style, uint32_t colour) {
        return Record(95, {3, 0, 0, 0, 0, style, 3, 0, colour, 0, 0});
    };
    auto brush = [](uint32_t style, uint32_t colour) { return Record(39, {4, style, colour, 0}); };
    // The high bit marks a stock object, so n is not an index into the table: stock(5) asks for
    // the null brush.
    auto stock = [](uint32_t n) { return Record(37, {0x80000000u | n}); };
    const Bytes pick3 = Record(37, {3}), pick4 = Record(37, {4});
    // A pen at a negative index, and a choice past the table.
    const Bytes badPen = Record(38, {0xFFFFFFFF, 0, 3, 0, red}), badPick = Record(37, {0x7FFFFFFF});
    // The polygon's width separates a pen that is chosen but not drawn as asked from no pen at
    // all. A dashed pen gives 1 and a freed pen 0, although the plain line is black and 1 wide in
    // both rows. Body colour and fill are separate answers too: a pattern brush leaves white
    // without a fill.
    const struct {
        const char* what;
        std::vector<Bytes> records;
        uint32_t lineColour;
        int lineWidth;
        uint32_t body;
        bool filled;
        int polygonWidth;  // a polygon's default pen is 0 wide
    } cases[] = {
        {"nothing selected", {}, 0, 1, 0, false, 0},
        {"solid pen, solid brush", {pen(0, red), pick3, brush(0, red), pick4}, red, 3, red, true, 3},
        {"dot pen", {pen(2, red), pick3}, red, 3, 0, false, 3},
        {"dash-dot pen", {pen(3, red), pick3}, red, 3, 0, false, 3},
        {"dash-dot-dot pen", {pen(4, red), pick3}, red, 3, 0, false, 3},
        {"inside-frame pen", {pen(6, red), pick3}, red, 3, 0, false, 3},
        {"dashed pen", {pen(1, red), pick3}, 0, 1, 0, false, 1},
        {"null pen", {pen(5, red), pick3}, 0, 0, 0, false, 0},
        {"extended solid pen", {extPen(0, red), pick3}, red, 3, 0, false, 3},
        {"extended pen with a geometric type", {extPen(0x00010000, red), pick3}, 0, 1, 0, false, 1},
        {"pen freed after its choice", {pen(0, red), pick3, Record(40, {3})}, 0, 1, 0, false, 0},
        {"negative index ignored", {badPen, badPick}, 0, 1, 0, false, 0},
        {"hatched brush", {brush(2, green), pick4}, 0, 1, green, true, 0},
        {"null brush", {brush(1, green), pick4}, 0, 1, 0, false, 0},
        {"pattern brush", {brush(3, green), pick4}, 0, 1, 0xFFFFFF, false, 0},
        {"brush freed after its choice", {brush(0, green), pick4, Record(40, {4})}, 0, 1, 0, false, 0},
        {"stock white brush, white pen", {stock(0), stock(6)}, 0xFFFFFF, 1, 0xFFFFFF, true, 1},
        {"stock light grey brush, black pen", {stock(1), stock(7)}, 0, 1, 0xCCCCCC, true, 1},
        {"stock grey brush, null pen", {stock(2), stock(8)}, 0, 0, 0x7F7F7F, true, 0},
        {"stock dark grey brush", {stock(3)}, 0, 1, 0x333333, true, 0},
        {"stock black brush, then a stock font", {stock(4), stock(13)}, 0, 1, 0, true, 0},
        {"stock null brush", {stock(5)}, 0, 1, 0xFFFFFF, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearShapes();
        CImportEmf importer("", "", 0, m_Doc);
        std::vector<Bytes> records = c.records;
        // The same three probes follow each row's records: a line, a rectangle, and a triangle (0,
        // 30), (10, 30), (10, 40).
        records.push_back(Record(27, {0, 0}));
        records.push_back(Record(54, {10, 0}));
        records.push_back(Record(43, {0, 10, 10, 20}));
        records.push_back(Record(3, {0, 0, 0, 0, 3, 0, 30, 10, 30, 10, 40}));
        // Several rows leave a rectangle with neither fill nor border. A complete import would
        // remove it, and the count of three would no longer hold.
        Feed(importer, records);
        const std::vector<NSidedByFrame*> shapes = Shapes();
        ASSERT_EQ(shapes.size(), 3u);
        EXPECT_EQ(shapes[0]->GetOutlineColor(), c.lineColour);
        EXPECT_EQ(shapes[0]->GetOutlineThickness(), c.lineWidth);
        // A line takes nothing from the brush, so these two values are the same for each row.
        EXPECT_EQ(shapes[0]->GetBodyColor(), 0xFFFFFFu);
        EXPECT_FALSE(shapes[0]->HasFill());
        EXPECT_EQ(shapes[1]->GetBodyColor(), c.body);
        EXPECT_EQ(shapes[1]->HasFill(), c.filled);
        // A rectangle never has a border, whatever the pen.
        EXPECT_EQ(shapes[1]->GetOutlineThickness(), 0);
        EXPECT_EQ(shapes[2]->GetOutlineThickness(), c.polygonWidth);
        EXPECT_EQ(shapes[2]->GetOutlineColor(), c.lineColour);
        EXPECT_EQ(shapes[2]->GetBodyColor(), c.body);
        EXPECT_EQ(shapes[2]->HasFill(), c.filled);
    }
}

// Path painting restyles the shapes built since the path began, except
// single polygons, and closes the last one.
TEST_F(Metafile, EmfPathPaintingRestylesTheShapesOfThePath)
{
    const uint32_t blue = 0xFF0000, red = 0x0000FF, green = 0x00FF00;
    // A solid blue brush in slot 1 and a solid red pen, 4 wide, in slot 2, both chosen before the
    // shapes are drawn.
    const std::vector<Bytes> styles = {Record(39, {1, 0, blue, 0}), Record(37, {1}), Record(38, {2, 0, 4, 0, red}),
                                       Record(37, {2})};
    const Bytes rectangle = Record(43, {0, 0, 10, 10}), begin = Record(59, {});
    const Bytes polyline = Record(4, {0, 0, 0, 0, 3, 20, 0, 30, 0, 30, 10});
    const Bytes polygon = Record(3, {0, 0, 0, 0, 3, 40, 0, 50, 0, 50, 10});
    // The expected style of one shape. The rows fill it by position, so the order of the fields
    // matters.
    struct Look {
        uint32_t body;
        bool filled;
        uint32_t border;
        int width;
    };
    const Look unfilledLine{0xFFFFFF, false, red, 4}, filledBox{blue, true, 0, 0};
    // The rectangle drawn before the path begins shows where restyling stops: it keeps its blue
    // fill and no border. The brush that counts is the one chosen when the fill record arrives,
    // which is why the poly-lines turn green. In the last row no path bounds the stroke, so the
    // rectangle loses its fill and gains the red border, though its body colour stays blue.
    const struct {
        const char* what;
        std::vector<Bytes> path;
        std::vector<Look> looks;
    } cases[] = {
        // A green brush chosen before the fill: the polygon keeps its blue.
        {"fill",
         {rectangle, begin, polyline, polygon, polyline, Record(39, {5, 0, green, 0}), Record(37, {5}),
          Record(62, {0, 0, 0, 0})},
         {filledBox, {green, true, red, 4}, {blue, true, red, 4}, {green, true, red, 4}}},
        {"stroke", {rectangle, begin, polyline, Record(64, {0, 0, 0, 0})}, {filledBox, unfilledLine}},
        {"stroke and fill", {rectangle, begin, rectangle, Record(63, {0, 0, 0, 0})}, {filledBox, {blue, true, red, 4}}},
        {"no path begun: every marked shape",
         {rectangle, polyline, Record(64, {0, 0, 0, 0})},
         {{blue, false, red, 4}, unfilledLine}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearShapes();
        CImportEmf importer("", "", 0, m_Doc);
        // The styles have to come first, because shapes take the current pen and brush as they are
        // built.
        std::vector<Bytes> records = styles;
        records.insert(records.end(), c.path.begin(), c.path.end());
        Feed(importer, records);
        const std::vector<NSidedByFrame*> shapes = Shapes();
        ASSERT_EQ(shapes.size(), c.looks.size());
        for (std::size_t i = 0; i < shapes.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(shapes[i]->GetBodyColor(), c.looks[i].body);
            EXPECT_EQ(shapes[i]->HasFill(), c.looks[i].filled);
            EXPECT_EQ(shapes[i]->GetOutlineColor(), c.looks[i].border);
            EXPECT_EQ(shapes[i]->GetOutlineThickness(), c.looks[i].width);
        }
        // Checked for the last shape of each row; in the stroke row that is an open poly-line
        // which only the painting can have closed.
        EXPECT_TRUE(shapes.back()->IsClosed());
    }
}

}  // namespace

namespace {

// A polygon record of `n` points on a circle (smooth) or a zig-zag.
Bytes PolygonOf(int n, bool smooth, uint32_t type = 3)
{
    Bytes r;
    // Type 8 is the poly-polygon. It holds the number of polygons, the total of points and one
    // count for each polygon, three words instead of one, so its points start at 36 and not at 28.
    const bool poly = type == 8;
    r.U32(type).U32(static_cast<uint32_t>((poly ? 36 : 28) + n * 8)).U32(0).U32(0).U32(0).U32(0);
    if (poly)
        r.U32(1).U32(static_cast<uint32_t>(n)).U32(static_cast<uint32_t>(n));
    else
        r.U32(static_cast<uint32_t>(n));
    for (int i = 0; i < n; ++i) {
        const double a = 6.283185307 * i / n;
        // The zig-zag jumps between radius 100 and 60, so its points lie far from their
        // neighbours' midpoints and must not be taken for a curve.
        const double radius = smooth ? 100 : (i % 2 ? 60 : 100);
        r.U32(static_cast<uint32_t>(static_cast<int32_t>(std::lround(300 + radius * std::cos(a)))));
        r.U32(static_cast<uint32_t>(static_cast<int32_t>(std::lround(300 + radius * std::sin(a)))));
    }
    return r;
}

// The vertices a reduction level leaves: "c" for a curve vertex, "l" for a line.
TEST_F(Metafile, EmfPolygonReductionFollowsTheLevelsGroups)
{
    // Level 1 makes one curve of 5 points, so 30 points give 6. Level 2 takes 9: 50 points give 5
    // curves and leave points 45 to 49. The polygon record turns those into one line vertex on
    // point 47, the poly-polygon into five lines from point 45 on. Levels 0 and 3 keep each point
    // as a line, and lineAt is -1 where no line is expected.
    const struct {
        int points;
        bool smooth;
        uint32_t type;
        int level;
        std::string kinds;
        int lineAt;  // the point the first line vertex after the curves lies on
    } cases[] = {
        {30, true, 3, 1, "cccccc", -1},
        {30, false, 3, 1, std::string(30, 'l'), 0},
        {30, true, 3, 3, std::string(30, 'l'), 0},
        {30, true, 3, 0, std::string(30, 'l'), 0},
        // Each point 3.2 from its neighbours' midpoint: 9.9 on average, over 6.
        {25, true, 3, 1, std::string(25, 'l'), 0},
        {50, true, 3, 2, "cccccl", 47},
        {50, true, 8, 2, "ccccclllll", 45},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.points) + " points, record " + std::to_string(c.type) + ", level " +
                     std::to_string(c.level));
        ClearShapes();
        CImportEmf importer("", "", c.level, m_Doc);
        const Bytes polygon = PolygonOf(c.points, c.smooth, c.type);
        Feed(importer, {polygon});
        ASSERT_EQ(Shapes().size(), 1u);
        const NSidedByFrame& shape = *Shapes()[0];
        std::string kinds;
        for (int i = 0; i < shape.GetVertexCount(); ++i)
            kinds += shape.GetVertexAt(i)->IsCurve() ? 'c' : 'l';
        EXPECT_EQ(kinds, c.kinds);
        // Points into the record's own bytes, past its header, so polygon has to outlive the
        // lambda below.
        const unsigned char* points =
            reinterpret_cast<const unsigned char*>(polygon.Data().data()) + (c.type == 8 ? 36 : 28);
        auto pointX = [&](int i) {
            // Two bytes are enough: the circle lies between 200 and 400, so the upper half of each
            // coordinate is zero.
            return static_cast<float>(static_cast<int32_t>(points[8 * i] | points[8 * i + 1] << 8));
        };
        if (c.lineAt >= 0) {
            const std::size_t first = kinds.find('l');
            ASSERT_NE(first, std::string::npos);
            // An exact comparison works because no header was fed to set a scale, and whole
            // numbers this small are exact in a float.
            EXPECT_EQ(shape.GetVertexAt(static_cast<int>(first))->GetX(), pointX(c.lineAt));
        }
        if (c.kinds[0] == 'c') {
            // Each group's curve ends on the group's last sampled point.
            const int step = c.level == 1 ? 5 : 9;
            // With groups of 5 the first curve ends on point 4, with groups of 9 on point 8.
            EXPECT_NEAR(shape.GetVertexAt(0)->GetX(), pointX(step - 1), 0.01);
        }
    }
}

// Bezier runs: from the record's first point or the current position, onto
// the current shape when there is one.
TEST_F(Metafile, EmfBezierRunsGoOnFromTheCurrentShapeAndPosition)
{
    const Bytes move = Record(27, {0, 0}), line = Record(54, {10, 0});
    // Takes x and y in turn as 16-bit values, so a point is 4 bytes: three points give a size of
    // 28 + 12 = 40 and a count of 3.
    auto to16 = [](std::initializer_list<int16_t> xy) {
        Bytes r;
        r.U32(88).U32(static_cast<uint32_t>(28 + 2 * xy.size())).U32(0).U32(0).U32(0).U32(0);
        r.U32(static_cast<uint32_t>(xy.size() / 2));
        for (int16_t v : xy)
            r.U16(static_cast<uint16_t>(v));
        return r;
    };
    // A run is made of triples, two controls and an end. With a current shape the curve is added
    // to it; after a path begins there is none, and a new shape starts at the current position.
    // Two points make no triple, so nothing is drawn and the next line still starts at (0, 0).
    // Record type 2 brings its own start, so of its 6 points the last two are left over.
    const struct {
        const char* what;
        std::vector<Bytes> records;
        std::vector<std::string> outlines;
    } cases[] = {
        {"onto the line just drawn, then a line from its end",
         {move, line, to16({10, 10, 20, 10, 20, 0}), Record(54, {30, 0})},
         {"0,0 10,0 c20,0", "20,0 30,0"}},
        {"a new shape without a current one", {Record(59, {}), move, to16({0, 10, 10, 10, 10, 0})}, {"0,0 c10,0"}},
        {"too few points: no shape, the position kept", {move, to16({5, 5, 6, 6}), Record(54, {10, 0})}, {"0,0 10,0"}},
        {"points after the last triple ignored",
         {Record(2, {0, 0, 0, 0, 6, 0, 0, 0, 8, 8, 8, 8, 0, 9, 9, 9, 9})},
         {"0,0 c8,0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearShapes();
        CImportEmf importer("", "", 0, m_Doc);
        Feed(importer, c.records);
        const std::vector<NSidedByFrame*> shapes = Shapes();
        ASSERT_EQ(shapes.size(), c.outlines.size());
        for (std::size_t i = 0; i < shapes.size(); ++i)
            EXPECT_EQ(Outline(*shapes[i]), c.outlines[i]);
    }
    // The control of the first case: 0.75 (C1 + C2) - 0.25 (P0 + P3).
    ClearShapes();
    CImportEmf importer("", "", 0, m_Doc);
    Feed(importer, {move, line, to16({10, 10, 20, 10, 20, 0})});
    // Vertices 0 and 1 are the line's ends, (0, 0) and (10, 0); the curve was added after them.
    const CVertexByFrame* curve = Shapes()[0]->GetVertexAt(2);
    // One cubic becomes one curve with a single control. C1 (10, 10), C2 (20, 10), P0 (10, 0) and
    // P3 (20, 0) give x = 22.5 - 7.5 = 15 and y = 15 - 0 = 15.
    EXPECT_FLOAT_EQ(curve->GetControlX(), 0.75f * 30 - 0.25f * 30);
    EXPECT_FLOAT_EQ(curve->GetControlY(), 0.75f * 20);
}

}  // namespace
