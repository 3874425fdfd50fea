// The shape, display-list, button, text-field and clip tags read back by the
// independent swf-parser.
#include <gtest/gtest.h>

#include <memory>

#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "SwfTestSupport.h"
#include "TextScene.h"
#include "../../model/clients/CommandSupport.h"
#include "export/swf/MorphTags.h"
#include "export/swf/ShapeTags.h"
#include "export/swf/TextTags.h"
#include "../../model/TweenScenes.h"
#include "format/swf/SwfPlacedObject.h"
#include "format/swf/SwfSymbolClass.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/tween/TweenShapeWV.h"
#include "model/vertex/OutlinePoint.h"

using namespace swf_test;
namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

// A free function, because JpegClient below is a plain test without the fixture and uses it too.
fs::path Output(const std::string& name) { return clients::ClientOutput("export_swf", name); }

class TagClients : public testing::Test {
protected:
    void SetUp() override { SKIP_WITHOUT_SWF_PARSER(); }
    // As fixture members, these two exist before the test body starts and outlast its locals,
    // including the tween that is given the address of host.
    CScopedMainFrameState main;
    CScopedDocumentHost host;
};

// The tags of one type, in file order.
std::vector<json> Tags(const clients::ParseResult& parsed, const std::string& type)
{
    // A type that doesn't occur gives an empty list, so callers assert the size before they index
    // into it.
    std::vector<json> out;
    for (const json& tag : parsed.movie["tags"])
        if (tag["type"] == type)
            out.push_back(tag);
    return out;
}

// Absolute end points of the edges of a decoded shape, in twips, from its
// records; moves included as points too.
std::vector<std::pair<int, int>> Points(const json& records)
{
    std::vector<std::pair<int, int>> out;
    int x = 0, y = 0;
    for (const json& r : records) {
        // A move is absolute and resets the pen, while edges are relative to it. A style change
        // whose moveTo is null matches no branch and leaves the pen where it was.
        if (r.contains("moveTo") && !r["moveTo"].is_null()) {
            x = r["moveTo"]["x"];
            y = r["moveTo"]["y"];
            out.emplace_back(x, y);
        } else if (r.contains("delta")) {
            x += r["delta"]["x"].get<int>();
            y += r["delta"]["y"].get<int>();
            out.emplace_back(x, y);
        } else if (r.contains("anchorDelta")) {
            // A curve's anchor is relative to its control point, so both deltas are added: from
            // (0, 0), a control of (10, 0) and an anchor of (5, 5) end at (15, 5).
            x += r["controlDelta"]["x"].get<int>() + r["anchorDelta"]["x"].get<int>();
            y += r["controlDelta"]["y"].get<int>() + r["anchorDelta"]["y"].get<int>();
            out.emplace_back(x, y);
        }
    }
    return out;
}

// A rectangle of 100 by 50 pixels placed at (10, 20), with an optional fill. Colours hold red in
// the low byte, so the fill 0x3080E0 reads back as red E0, green 80, blue 30.
struct Square {
    Square(int filled, int border)
    {
        definition = std::make_unique<NSidedShape>("Shape", 1);
        record = std::make_unique<NSidedByFrame>(definition.get(), 0x3080E0, border, 0x202020, filled);
        record->m_X = 10;
        record->m_Y = 20;
        for (auto [x, y] : {std::pair{0, 0}, {100, 0}, {100, 50}, {0, 50}})
            record->AddLineVertex(static_cast<float>(x), static_cast<float>(y), 0);
    }
    // The record was built on a raw pointer to the definition, so it is released first.
    ~Square() { record.reset(); }
    std::unique_ptr<NSidedShape> definition;
    std::unique_ptr<NSidedByFrame> record;
};

// A clip whose one handler (on load) stops it.
struct StoppingClip : SwfPlacedObject {
    bool HasClipActions() const override { return true; }
    void WriteClipActionRecords(CExportSwf& w) override
    {
        w.WriteUI32(0x1);  // load
        // The byte length of the actions that follow: the stop and the zero that ends the list.
        // The parser returns those two bytes as "0700".
        w.WriteUI32(2);
        w.WriteUI8(0x07);  // stop
        w.WriteUI8(0);
        // The clip actions start with the union of all their records' event flags, so each record
        // has to add its own bit to the writer's total.
        w.m_AllEventFlags |= 0x1;
    }
};

SwfFont TwoGlyphFont()
{
    SwfFont font;
    font.Name = "Arial";
    font.CharSet = 238;
    font.Weight = 700;
    // The glyphs are added out of order on purpose: the test expects the font tag to list their
    // codes sorted, 97 before 98.
    for (int c : {'b', 'a'}) {
        SwfGlyph g;
        g.Character = g.Code = c;
        // The advance is in pixels and may be fractional: 12.5 * 20 gives the 250 twips expected
        // in the layout.
        g.Width = 12.5f;
        g.Upper = 10;
        g.Lower = -3;
        g.Outline.Vertices = {{0, 0}, {200, 0}, {200, -200}, {0, -200}};
        font.Glyphs.push_back(g);
    }
    return font;
}

// What node's zlib inflates from hex digits, as hex digits.
std::string InflatedInNode(const std::string& hex)
{
    std::string out;
    // Hex digits need no shell quoting, so the data can be appended to the command as it is.
    const int status = RunCommand("node -e 'process.stdout.write(require(\"zlib\").inflateSync("
                                  "Buffer.from(process.argv[1], \"hex\")).toString(\"hex\"))' " + hex, out);
    // On failure the returned text can't equal any expected hex string, so the caller's comparison
    // fails and prints what node said.
    return status == 0 ? out : "node failed: " + out;
}

TEST_F(TagClients, EveryTagKindDecodesAsWritten)
{
    TextScene text("ab");
    // Two pixels, one half transparent; a two-colour palette image.
    SwfBitmapData rgba;
    rgba.Width = 2, rgba.Height = 1, rgba.HasAlpha = true;
    // Pixels also keep red in the low byte, so the first is red 40, green 80, blue FF. With alpha
    // 128 its channels are scaled by 128/255 to 20, 40 and 80, which gives 80204080 in the file.
    rgba.Pixels = {0xFF8040, 0x0000FF};
    rgba.Alpha = {128, 255};
    SwfBitmapData mapped;
    mapped.Width = mapped.Height = 1;
    mapped.ColorCount = 2;
    mapped.ColorMapped = {0, 0, 0, 255, 255, 255, 1, 0, 0, 0};
    SimpleSwfDocument doc;
    CSymbolClass a, b;
    a.m_QualifiedName = "A", a.m_CharacterId = 2;
    b.m_QualifiedName = "pk.B", b.m_CharacterId = 3;
    doc.symbolClasses = {&a, &b};
    Square solid(1, 2);
    Square outline(0, 3);
    tweenscenes::Morph morph({{0, 0}, {100, 0}, {100, 50}, {0, 50}});
    morph.end->m_X = 40;
    // The tween is given plain pointers to the host and to both morph shapes, so those are
    // declared first and outlive it. Build runs before the tween is written.
    CTweenShapeWV tween(&host, 1, 0xFFFFFF, morph.start.get(), 3, morph.end.get(), 0);
    tween.Build();
    StoppingClip clip;
    CExportSwf0 writer;
    fs::path path = Output("tags.swf");
    // The checks below index tags by their order within a type, so moving or adding a call in this
    // body means updating those indexes.
    ASSERT_EQ(WriteMovie(writer, doc, 8, path,
                         [&](CExportSwf& w) {
                             WriteDefineFrameShape(w, *solid.record, 1, SwfShapeTransform{});
                             WriteDefineFrameShape(w, *outline.record, 2, SwfShapeTransform{});
                             // The horizontal range comes first, then the vertical one, in pixels.
                             // The bounds read back reach 50 twips further on each side: 10 * 20 -
                             // 50 = 150 and 110 * 20 + 50 = 2250.
                             w.WriteWhiteRectShape(3, 10, 110, 20, 70);
                             w.WriteStateButton(4, 1, 2, 0, 3, 1, 5, 6, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 7, 8);
                             // One condition action (release, no actions), as callers append.
                             w.WriteUI16(0);
                             w.WriteUI16(0x0008);
                             w.WriteUI8(0);
                             // WriteStateButton leaves its tag open so that condition actions can
                             // follow inside it. The tag must be closed here, before the next one
                             // starts.
                             w.CloseTag();
                             w.WriteEmptySprite(5);
                             std::string name = "my clip 1";
                             // A scale of 65536 is 1.0 in 16.16 fixed point, and the offsets in
                             // this matrix are already twips. The 4096 used further down is a
                             // scale of 1/16.
                             w.WritePlaceObject2New(1, 1, SwfMatrix{65536, 0, 0, 65536, 200, 400}, 0);
                             w.WritePlaceObject2(5, 2, name, nullptr, SwfMatrix::Translation(20, 40), 3);
                             w.WritePlaceObject2Color(1, CExportSwf::AddColor(-20, 10, 20, 30));
                             w.WritePlaceObject3New(2, 3, nullptr, SwfMatrix{4096, 0, 0, 4096, 0, 0}, 0);
                             w.WritePlaceObject2Ratio(0, 3, 100, 0);
                             w.WriteRemoveObject2(3);
                             SwfEditText field;
                             field.Width = 100, field.Height = 20;
                             field.Flags = CExportSwf::kEditHasText | 0x0720 | 0x0008;
                             field.FontId = 0, field.FontHeight = 240;
                             field.Color = 0x0000FF;
                             field.Leading = 40;
                             field.VariableName = "v";
                             field.InitialText = "a\rb";
                             w.WriteEditTextTag(6, field);
                             w.WriteVideoStreamTag(7, 320, 240);
                             w.WriteSymbolClassTag();
                             w.WriteDefineFont2(TwoGlyphFont(), 8);
                             WriteDefineMorphShape(w, tween, 9, 0, 0);
                             std::string clipName = "c";
                             w.WritePlaceObject2(5, 4, clipName, &clip, SwfMatrix::Translation(0, 0), 0);
                             // The caller opens the tag here, choosing its kind, and
                             // WriteStaticText fills in the rest. The text refers to font 8, the
                             // one written above.
                             w.BeginTag(kSwfTagDefineText2);
                             WriteStaticText(w, *text.text, PixelRect{0, 0, 60, 40}, 10, 8, 0x0000FF, 0, 0, 0);
                             w.WriteDefineBitsLossless2(11, rgba);
                             w.WriteDefineBitsLossless(12, mapped);
                             w.WriteShowFrame();
                             return 1;
                         }),
              1);
    clients::ParseResult parsed = clients::ParseSwf(path);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // Dump for the eyes of whoever reads a failure.
    SCOPED_TRACE(parsed.movie.dump().substr(0, 4000));

    auto shapes = Tags(parsed, "DefineShape");
    // The filled square, the outlined square and the white rectangle, in that order.
    ASSERT_EQ(shapes.size(), 3u);
    {
        const json& s = shapes[0];
        EXPECT_EQ(s["id"], 1);
        const json& shape = s["shape"];
        ASSERT_EQ(shape["initialStyles"]["fill"].size(), 1u);
        EXPECT_EQ(shape["initialStyles"]["fill"][0]["color"], json({{"r", 0xE0}, {"g", 0x80}, {"b", 0x30}, {"a", 255}}));
        ASSERT_EQ(shape["initialStyles"]["line"].size(), 1u);
        EXPECT_EQ(shape["initialStyles"]["line"][0]["width"], 40);
        EXPECT_EQ(shape["initialStyles"]["line"][0]["fill"]["color"],
                  json({{"r", 0x20}, {"g", 0x20}, {"b", 0x20}, {"a", 255}}));
        // Fill indexes are 1-based, with 0 meaning no fill. The corners run clockwise with y
        // pointing down, so the inside lies to the right of each edge.
        EXPECT_EQ(shape["records"][0]["rightFill"], 1);
        auto points = Points(shape["records"]);
        // Corners are offset and then scaled to twips: (10 + 100) * 20 = 2200 and (20 + 50) * 20 =
        // 1400. The first corner appears again at the end because the outline is closed.
        std::vector<std::pair<int, int>> expected{{200, 400}, {2200, 400}, {2200, 1400}, {200, 1400}, {200, 400}};
        EXPECT_EQ(points, expected);
    }
    {
        const json& shape = shapes[1]["shape"];
        // Without a fill the style list is empty; there is no transparent entry in its place.
        EXPECT_EQ(shape["initialStyles"]["fill"].size(), 0u);
        EXPECT_EQ(shape["initialStyles"]["line"][0]["width"], 60);
        const json& bounds = shapes[1]["bounds"];
        // The border is 60 twips wide, yet the box extends 50 past the outline, more than the 30
        // that half the line covers.
        EXPECT_EQ(bounds["xMin"], 200 - 50);
        EXPECT_EQ(bounds["yMax"], 1400 + 50);
    }
    {
        const json& bounds = shapes[2]["bounds"];
        EXPECT_EQ(bounds, json({{"xMin", 150}, {"xMax", 2250}, {"yMin", 350}, {"yMax", 1450}}));
    }

    auto buttons = Tags(parsed, "DefineButton");
    ASSERT_EQ(buttons.size(), 1u);
    {
        const json& records = buttons[0]["records"];
        // Four states need only three records: the down state was given character 0, so the first
        // record serves both up and down. Offsets were passed in pixels, so 5 reads back as 100
        // twips and 8 as 160.
        ASSERT_EQ(records.size(), 3u);
        EXPECT_EQ(records[0]["characterId"], 1);
        EXPECT_EQ(records[0]["stateUp"], true);
        EXPECT_EQ(records[0]["stateOver"], false);
        EXPECT_EQ(records[0]["stateDown"], true);
        EXPECT_EQ(records[0]["stateHitTest"], false);
        EXPECT_EQ(records[1]["characterId"], 2);
        EXPECT_EQ(records[1]["stateOver"], true);
        EXPECT_EQ(records[1]["matrix"]["translateX"], 100);
        EXPECT_EQ(records[2]["stateHitTest"], true);
        EXPECT_EQ(records[2]["matrix"]["translateY"], 160);
    }

    auto sprites = Tags(parsed, "DefineSprite");
    ASSERT_EQ(sprites.size(), 1u);
    EXPECT_EQ(sprites[0]["frameCount"], 1);

    auto places = Tags(parsed, "PlaceObject");
    // The parser reports PlaceObject2 and PlaceObject3 under this one type, so all six placing
    // calls are counted together, in the order they were written.
    ASSERT_EQ(places.size(), 6u);
    EXPECT_EQ(places[0]["characterId"], 1);
    EXPECT_EQ(places[0]["matrix"]["translateX"], 200);
    // The name was passed as "my clip 1"; the writer drops the spaces.
    EXPECT_EQ(places[1]["name"], "myclip1");
    EXPECT_EQ(places[1]["clipDepth"], 5);
    // AddColor takes alpha first, so the -20 is the alpha offset and the 10 the red one.
    EXPECT_EQ(places[2]["colorTransform"]["redAdd"], 10);
    EXPECT_EQ(places[2]["colorTransform"]["alphaAdd"], -20);
    EXPECT_EQ(places[3]["matrix"]["scaleX"]["epsilons"], 4096);
    EXPECT_EQ(places[4]["ratio"], 100);
    EXPECT_EQ(places[4]["isUpdate"], true);
    ASSERT_EQ(Tags(parsed, "RemoveObject").size(), 1u);

    auto texts = Tags(parsed, "DefineDynamicText");
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0]["variableName"], "v");
    EXPECT_EQ(texts[0]["text"], "a\rb");
    EXPECT_EQ(texts[0]["fontSize"], 240);
    EXPECT_EQ(texts[0]["border"], true);

    auto videos = Tags(parsed, "DefineVideoStream");
    ASSERT_EQ(videos.size(), 1u);
    EXPECT_EQ(videos[0]["width"], 320);

    auto classes = Tags(parsed, "SymbolClass");
    ASSERT_EQ(classes.size(), 1u);
    // Symbols are written in the reverse of the document's list: pk.B, listed second, comes first,
    // and A with id 2 follows.
    EXPECT_EQ(classes[0]["symbols"][0]["name"], "pk.B");
    EXPECT_EQ(classes[0]["symbols"][1]["id"], 2);

    auto fonts = Tags(parsed, "DefineFont");
    ASSERT_EQ(fonts.size(), 1u);
    SCOPED_TRACE(fonts[0].dump());
    // The name isn't stored as given: for this font's character set the writer adds the CE suffix.
    // The bold flag comes from the weight of 700.
    EXPECT_EQ(fonts[0]["fontName"], "Arial CE");
    EXPECT_EQ(fonts[0]["isBold"], true);
    EXPECT_EQ(fonts[0]["codeUnits"], json::array({97, 98}));
    EXPECT_EQ(fonts[0]["layout"]["advances"], json::array({250, 250}));
    EXPECT_EQ(fonts[0]["glyphs"].size(), 2u);

    auto morphs = Tags(parsed, "DefineMorphShape");
    ASSERT_EQ(morphs.size(), 1u);
    SCOPED_TRACE(morphs[0].dump().substr(0, 2000));
    EXPECT_EQ(morphs[0]["id"], 9);

    SCOPED_TRACE(places[5].dump());
    ASSERT_EQ(places[5]["clipActions"].size(), 1u);
    // The parser reads 32-bit event flags as a float, so only the record's
    // framing and actions are compared here; DisplayListTest checks the flags.
    EXPECT_EQ(places[5]["clipActions"][0]["actions"], "0700");

    auto statics = Tags(parsed, "DefineText");
    ASSERT_EQ(statics.size(), 1u);
    {
        SCOPED_TRACE(statics[0].dump());
        EXPECT_EQ(statics[0]["id"], 10);
        const json& records = statics[0]["records"];
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0]["fontId"], 8);
        EXPECT_EQ(records[0]["color"], json({{"r", 0xFF}, {"g", 0}, {"b", 0}, {"a", 255}}));
        // The glyphs' places in the font tag (blank, a, b), one advance each.
        EXPECT_EQ(records[0]["entries"], json::array({{{"index", 1}, {"advance", 600}}, {{"index", 2}, {"advance", 600}}}));
    }

    // Lossless pixels: the parser hands the tag's bytes after the id (the
    // format, the size, the palette size), then node inflates the rest.
    auto bitmaps = Tags(parsed, "DefineBitmap");
    ASSERT_EQ(bitmaps.size(), 2u);
    struct BitmapCase {
        const char* media;
        size_t header;
        const char* pixels;
    };
    const BitmapCase expected[] = {
        // Premultiplied ARGB: (128, 0x40, 0x80, 0xFF) and opaque red.
        {"image/x-swf-lossless2", 5, "80204080ffff0000"},
        // Black and white, then the index row padded to four bytes.
        {"image/x-swf-lossless1", 6, "000000ffffff01000000"},
    };
    // The count was asserted to be two above, which keeps the index within the table of expected
    // results.
    for (size_t i = 0; i < bitmaps.size(); ++i) {
        SCOPED_TRACE(expected[i].media);
        EXPECT_EQ(bitmaps[i]["mediaType"], expected[i].media);
        const std::string data = bitmaps[i]["data"];
        // Two hex digits stand for one byte, hence the doubling. The skipped header is one byte of
        // format and two each for width and height, 5 in all; a palette image has one more for its
        // colour count. What remains must be a zlib stream.
        ASSERT_GT(data.size(), 2 * expected[i].header);
        EXPECT_EQ(InflatedInNode(data.substr(2 * expected[i].header)), expected[i].pixels);
    }
}

}  // namespace

#include <fstream>

#include "../../support/ImageFiles.h"
#include "export/swf/BitmapTags.h"
#include "../../support/ClientMissing.h"

namespace {

// A BMP of colour ramps becomes a DefineBitsJPEG2 whose image stream
// ImageMagick reads back close to the file.
TEST(JpegClient, JpegImageMatchesItsBitmapFile)
{
    if (!Have("compare"))
        PELLWICK_CLIENT_MISSING("compare (imagemagick) is not installed");
    // The ramps peak at 63 * 4 = 252 and 47 * 5 = 235, so each stays within its 8 bits and doesn't
    // spill into the neighbouring channel.
    std::vector<std::vector<std::uint32_t>> rows(48, std::vector<std::uint32_t>(64));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            rows[y][x] = (static_cast<std::uint32_t>(x * 4) << 16) | (static_cast<std::uint32_t>(y * 5) << 8) | 0x60;
    imagefiles::Bmp bmp;
    bmp.width = 64;
    bmp.height = 48;
    bmp.bits_ = imagefiles::Bits24(rows, false);
    const fs::path bmpPath = Output("ramp.bmp"), jpegPath = Output("ramp.jpg");
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the exporter opens it.
    std::ofstream(bmpPath, std::ios::binary) << imagefiles::BmpFile(bmp);
    BufferWriter w;
    WriteDefineBitsJpeg2(*w, 3, bmpPath.string(), "ramp.bmp", 90);
    ASSERT_FALSE(w->Failed());
    Bytes b = w.Written();
    // The low six bits of the first byte are the short length. When all are set, a 32-bit length
    // follows and the header takes 6 bytes instead of 2. The 2 added next skips the character id.
    const size_t body = (b[0] & 0x3F) == 0x3F ? 6 : 2;
    // Past the tables-only stream (SOI ... EOI): the image stream.
    size_t image = body + 2;
    while (image + 1 < b.size() && !(b[image] == 0xFF && b[image + 1] == 0xD9))
        ++image;
    image += 2;
    // If no end marker was found, the scan stopped at the last byte and the step of 2 went past
    // the end, so this fails before anything is read out of range.
    ASSERT_LT(image + 2, b.size());
    EXPECT_EQ(b[image], 0xFF);
    EXPECT_EQ(b[image + 1], 0xD8);
    // The buffer holds just this one tag, so everything from here to its end is the image.
    std::ofstream(jpegPath, std::ios::binary).write(reinterpret_cast<const char*>(b.data() + image),
                                                    static_cast<std::streamsize>(b.size() - image));
    std::string out;
    // The exit status is ignored on purpose: compare also returns non-zero when images merely
    // differ, as a lossy copy does. The null: target discards the difference picture, leaving only
    // the metric.
    RunCommand("compare -metric PSNR '" + bmpPath.string() + "' '" + jpegPath.string() + "' null:", out);
    // A higher ratio means a closer match. Exact equality can't be expected from JPEG, so the test
    // sets a floor in decibels.
    EXPECT_GE(ParsePsnr(out), 35.0) << out;
}

}  // namespace
