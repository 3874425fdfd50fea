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

class Bytes {
public:
    Bytes& U16(uint32_t v)
    {
        m_Data += static_cast<char>(v & 0xff);
        m_Data += static_cast<char>(v >> 8 & 0xff);
        return *this;
    }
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
    header.U32(1).U32(88).U32(0).U32(0).U32(static_cast<uint32_t>(right)).U32(static_cast<uint32_t>(bottom));
    header.U32(0).U32(0).U32(0).U32(0).U32(0x464D4520).U32(0x10000);
    const uint32_t total = static_cast<uint32_t>(88 + body.size() + 20);
    header.U32(claimed ? claimed : total).U32(static_cast<uint32_t>(records.size() + 2)).U16(0).U16(0).U32(0);
    header.U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
    Bytes eof;
    eof.U32(14).U32(20).U32(0).U32(16).U32(20);
    return header.Data() + body + eof.Data();
}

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
    ASSERT_EQ(shapes.size(), 3u);
    EXPECT_EQ(Outline(*shapes[0]), "10,20 110,20 110,70 10,70");
    EXPECT_EQ(shapes[0]->GetBodyColor(), 0x0000FFu);
    EXPECT_TRUE(shapes[0]->HasFill());
    EXPECT_EQ(shapes[1]->GetBodyColor(), 0xCCCCCCu);
    // The ellipse box (0, 0, 100, 50): top (50.5, -25) scaled about y = 25.
    EXPECT_EQ(Outline(*shapes[1]).substr(0, 9), "c50.5,0 c");
    EXPECT_EQ(Outline(*shapes[2]), "0,0 50,60");
    EXPECT_EQ(shapes[2]->GetOutlineColor(), 0u);
    EXPECT_EQ(shapes[2]->GetOutlineThickness(), 1);
}

TEST_F(Metafile, EmfBitmapsFillTheirDestination)
{
    // EMR_STRETCHDIBITS of a 2 by 1 picture (blue, red) onto 40 by 10 at
    // (10, 20); `bits` is the size the record claims for its pixels.
    auto stretch = [](uint32_t bits) {
        return Record(81, {0, 0, 0, 0, 10, 20, 0, 0, 2, 1, 80, 40, 120, bits, 0, 0xCC0020, 40, 10,
                           40, 2, 1, 0x00180001, 0, 8, 0, 0, 0, 0, 0x000000FF, 0x0000FF00});
    };
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "emf-bitmaps";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    CImportEmf importer((folder / "art.emf").string(), folder.string(), 0, m_Doc);
    ASSERT_EQ(importer.ImportBytes(Emf(100, 100, {stretch(8), stretch(800)})), 1) << importer.Messages();
    // The second record's pixels run past its end.
    EXPECT_NE(importer.Messages().find("1 bitmap records were not imported."), std::string::npos)
        << importer.Messages();
    const std::vector<NSidedByFrame*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(Outline(*shapes[0]), "10,20 50,20 50,30 10,30");
    CShapeBitmap* bitmap = shapes[0]->GetShape()->GetFillBitmap();
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(bitmap->GetFileName(), (folder / "art_Img0.bmp").string());
    EXPECT_EQ(bitmap->GetPixel(0, 0), 0xFF0000u);  // blue, 0x00BBGGRR
    EXPECT_EQ(bitmap->GetPixel(1, 0), 0x0000FFu);
    EXPECT_FLOAT_EQ(shapes[0]->GetBsx(), 20.0f);
    EXPECT_FLOAT_EQ(shapes[0]->GetBsy(), 10.0f);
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
    ASSERT_EQ(shapes.size(), 1u);
    float left, top, right, bottom;
    ASSERT_TRUE(vector_import::CImportTarget::OutlineBounds(*shapes[0], left, top, right, bottom));
    // s = 600 / 800: the centre (750, 50) moves to (300, 200).
    EXPECT_NEAR((left + right) / 2, 300, 0.5);
    EXPECT_NEAR((top + bottom) / 2, 200, 0.5);
    EXPECT_NEAR(right - left, 75, 0.5);
}

// Path records after a move: what each leaves on the stage, red-pen lines
// on a 300 by 200 drawing (nothing to fit).
TEST_F(Metafile, EmfPathRecordsStartFromTheCurrentPosition)
{
    const Bytes pen = Record(38, {1, 0, 1, 0, 0x0000FF}), select = Record(37, {1});
    const struct {
        const char* what;
        std::vector<Bytes> records;
        std::vector<std::string> outlines;
    } cases[] = {
        {"poly-line-to after a move", {pen, select, Record(27, {0, 0}), Record(6, {0, 0, 20, 20, 2, 10, 10, 20, 20})},
         {"10,10 20,20"}},
        {"a line after the poly-line-to goes on from its end",
         {pen, select, Record(27, {0, 0}), Record(6, {0, 0, 20, 20, 2, 10, 10, 20, 20}), Record(54, {30, 20})},
         {"10,10 20,20", "20,20 30,20"}},
        {"a bezier of one triple", {pen, select, Record(2, {0, 0, 40, 40, 4, 0, 0, 0, 40, 40, 40, 40, 0})},
         {"c40,0"}},
        {"a fill of an empty path", {Record(59, {}), Record(62, {0, 0, 10, 10})}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ClearShapes();
        CImportEmf importer("", "", 0, m_Doc);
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
        EXPECT_EQ(Shapes().size(), static_cast<std::size_t>(c.result)) << c.message;
    }
}

TEST_F(Metafile, PolygonPointsAreReducedOnlyWhenSmooth)
{
    // A smooth 25-point polygon at level 1 gives 5 curve vertices.
    Bytes polygon;
    polygon.U32(3).U32(28 + 25 * 8).U32(0).U32(0).U32(0).U32(0).U32(25);
    for (int i = 0; i < 25; ++i) {
        const double a = 6.283185307 * i / 25;
        polygon.U32(static_cast<uint32_t>(static_cast<int32_t>(200 + 40 * std::cos(a))));
        polygon.U32(static_cast<uint32_t>(static_cast<int32_t>(200 + 40 * std::sin(a))));
    }
    CImportEmf importer("", "", 1, m_Doc);
    ASSERT_EQ(importer.ImportBytes(Emf(400, 400, {Record(39, {1, 0, 0, 0}), Record(37, {1}), polygon})), 1);
    ASSERT_EQ(Shapes().size(), 1u);
    EXPECT_EQ(Shapes()[0]->GetVertexCount(), 5);
    CImportEmf plain("", "", 0, m_Doc);
    ASSERT_EQ(plain.ImportBytes(Emf(400, 400, {Record(39, {1, 0, 0, 0}), Record(37, {1}), polygon})), 1);
    EXPECT_EQ(Shapes().back()->GetVertexCount(), 25);
}

// A WMF: an optional placeable header, the standard header, the records and
// the end record.
std::string Wmf(const std::vector<std::vector<uint16_t>>& records, bool placeable, uint32_t largest = 0)
{
    Bytes body;
    uint32_t most = 3;
    for (const auto& r : records) {
        body.U32(static_cast<uint32_t>(r.size() + 2));
        for (uint16_t w : r)
            body.U16(w);
        most = std::max<uint32_t>(most, static_cast<uint32_t>(r.size() + 2));
    }
    body.U32(3).U16(0);
    Bytes out;
    if (placeable)
        out.U32(0x9AC6CDD7).U16(0).U16(0).U16(0).U16(1440).U16(1440).U16(1440).U32(0).U16(0);
    out.U16(1).U16(9).U16(0x300).U32(static_cast<uint32_t>(9 + body.Data().size() / 2)).U16(2);
    out.U32(largest ? largest : most).U16(0);
    return out.Data() + body.Data();
}

TEST_F(Metafile, WmfMapsThroughWindowAndViewport)
{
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
    ASSERT_EQ(importer.ImportBytes(wmf), 0) << importer.Messages();
    const std::vector<NSidedByFrame*> shapes = Shapes();
    ASSERT_EQ(shapes.size(), 2u);
    EXPECT_EQ(Outline(*shapes[0]), "0,0 200,0 200,100 0,100");
    EXPECT_EQ(shapes[0]->GetBodyColor(), 0x0000FFu);
    EXPECT_EQ(Outline(*shapes[1]), "-90,-30 10,-30");
    EXPECT_EQ(importer.m_Objects[0].kind, 1);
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
        importer.ImportBytes(c.bytes);
        EXPECT_NE(importer.Messages().find(c.message), std::string::npos) << importer.Messages();
    }
}

}  // namespace
