// One-frame movies of single shapes played by Ruffle, against our own
// drawing of the same shapes; ImageMagick compares the two pictures.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "../../model/clients/CommandSupport.h"
#include "ClientOutput.h"
#include "PictureShift.h"
#include "RuffleHarness.h"
#include "SwfTestSupport.h"
#include "export/swf/BitmapTags.h"
#include "export/swf/MorphTags.h"
#include "export/swf/ShapeTags.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/gradient/Gradient.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/tween/TweenShapeWV.h"
#include "platform/Messages.h"
#include "render/image/Image.h"
#include "render/surface/DibSurface.h"
#include "render/surface/SurfacePng.h"
#include "../../support/ClientMissing.h"
#include "../../support/FillPicture.h"

using namespace swf_test;
namespace fs = std::filesystem;

namespace {

fs::path Output(const std::string& name) { return clients::ClientOutput("export_swf", "pictures/" + name); }

struct Shape {
    explicit Shape(int closed)
    {
        definition = std::make_unique<NSidedShape>("Shape", closed);
        definition->m_Visible = 1;
        record = std::make_unique<NSidedByFrame>(definition.get(), 0x3080E0, 0, 0x202020, 1);
        record->m_X = 150;
        record->m_Y = 100;
    }
    ~Shape() { record.reset(); }
    std::unique_ptr<NSidedShape> definition;
    std::unique_ptr<NSidedByFrame> record;
};

// Our own drawing of the record in place ("NAME.png") and moved right by
// 5 pixels ("NAME-moved.png"), the pictures the player's screenshot is
// compared with.
bool DrawOwnPictures(NSidedByFrame& record, const std::string& name)
{
    for (int moved : {0, 5}) {
        CDibSurface surface;
        surface.Create(550, 400);
        surface.Clear(255, 255, 255);
        record.m_X += static_cast<float>(moved);
        ShapeDrawRequest request;
        request.surface = &surface;
        request.antiAlias = 1;
        record.Draw(request);
        record.m_X -= static_cast<float>(moved);
        if (!render::WriteSurfacePng(surface, Output(name + (moved ? "-moved" : "") + ".png")))
            return false;
    }
    return true;
}

// ImageMagick's comparison of the player's screenshot with our picture.
std::string ComparePsnr(const std::string& theirs, const std::string& ours)
{
    std::string out;
    RunCommand("compare -metric PSNR '" + theirs + "' '" + Output(ours + ".png").string() + "' null:", out);
    return out;
}

std::unique_ptr<CGradient> Gradient(bool linear)
{
    auto g = std::make_unique<CGradient>();
    g->m_Linear = linear ? 1 : 0;
    for (auto [position, color] : {std::pair{0.0f, 0x0000FFu}, {1.0f, 0xFF8000u}}) {
        auto band = std::make_unique<CGradientBand>();
        band->m_Position = position;
        band->m_Color = color;
        g->AddBand(std::move(band));
    }
    return g;
}

void Square(NSidedByFrame& r)
{
    r.AddLineVertex(0, 0, 0);
    r.AddLineVertex(200, 0, 0);
    r.AddLineVertex(200, 150, 0);
    r.AddLineVertex(0, 150, 0);
}

struct Picture {
    const char* name;
    int closed;
    std::function<void(NSidedByFrame&)> build;
    double least;  // dB
    // Written as the start of a morph to the shape moved 40 pixels right.
    bool morph = false;
};

void HoledSquare(NSidedByFrame& r)
{
    for (auto [x, y] : {std::pair{0, 0}, {200, 0}, {200, 200}, {0, 200}})
        r.AddLineVertex(x, y, 0);
    for (auto [x, y] : {std::pair{60, 60}, {140, 60}, {140, 140}, {60, 140}})
        r.AddLineVertex(x, y, x == 60 && y == 60);
}

const Picture kPictures[] = {
    {"solid", 1, [](NSidedByFrame& r) { Square(r); }, 30},
    {"transparent", 1,
     [](NSidedByFrame& r) {
         Square(r);
         r.SetBodyTransparency(128);
     },
     30},
    {"outline1", 1,
     [](NSidedByFrame& r) {
         Square(r);
         r.SetUnfilled();
         r.m_BorderThickness = 1;
     },
     30},
    {"outline5", 1,
     [](NSidedByFrame& r) {
         Square(r);
         r.m_BorderThickness = 5;
     },
     30},
    {"open", 0,
     [](NSidedByFrame& r) {
         Square(r);
         r.m_BorderThickness = 3;
     },
     30},
    {"curved", 1,
     [](NSidedByFrame& r) {
         r.AddLineVertex(0, 60, 0);
         r.AddCurveVertex(120, 60, 60, -40, 0);
         r.AddCurveVertex(120, 160, 200, 110, 0);
         r.AddLineVertex(0, 160, 0);
     },
     30},
    {"holed", 1,
     [](NSidedByFrame& r) {
         r.AddLineVertex(0, 0, 1);
         r.AddLineVertex(200, 0, 0);
         r.AddLineVertex(200, 200, 0);
         r.AddLineVertex(0, 200, 0);
         r.AddLineVertex(0, 0, 0);
         r.AddLineVertex(60, 60, 1);
         r.AddLineVertex(140, 60, 0);
         r.AddLineVertex(140, 140, 0);
         r.AddLineVertex(60, 140, 0);
         r.AddLineVertex(60, 60, 0);
     },
     30},
    // The same hole, its contours not closed by a repeated point: each one
    // closes on its own first point, with no bridge back to vertex 0.
    {"holed-bare", 1, HoledSquare, 30},
    // A morph's start keeps the hole too, filled and outlined (the fill is
    // a second walk) or filled alone.
    {"holed-morph", 1, HoledSquare, 30, true},
    {"holed-morph-fill", 1,
     [](NSidedByFrame& r) {
         HoledSquare(r);
         r.m_BorderThickness = 0;
     },
     30, true},
    {"linear", 1,
     [](NSidedByFrame& r) {
         Square(r);
         r.SetGradient(Gradient(true).release());
     },
     25},
    {"radial", 1,
     [](NSidedByFrame& r) {
         Square(r);
         r.SetGradient(Gradient(false).release());
     },
     25},
};

TEST(PictureClients, RuffleDrawsOurShapesAsWeDo)
{
    std::string missing = clients::MissingPlayer();
    if (!missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    if (!Have("compare"))
        PELLWICK_CLIENT_MISSING("compare (imagemagick) is not installed");
    CScopedMainFrameState main;
    CScopedDocumentHost host;
    platform::ScopedMessageRecorder messages;

    std::vector<clients::BatchMovie> movies;
    for (const Picture& p : kPictures) {
        Shape shape(p.closed);
        p.build(*shape.record);
        std::unique_ptr<NSidedByFrame> end;
        std::unique_ptr<CTweenShapeWV> tween;
        if (p.morph) {
            end.reset(static_cast<NSidedByFrame*>(shape.record->Clone()));
            end->m_X += 40;
            tween = std::make_unique<CTweenShapeWV>(&host, 1, 0xFFFFFF, shape.record.get(), 3, end.get(), 0);
            tween->Build();
        }
        SimpleSwfDocument doc;
        CExportSwf0 writer;
        const fs::path swf = Output(std::string(p.name) + ".swf");
        ASSERT_EQ(WriteMovie(writer, doc, 8, swf,
                             [&](CExportSwf& w) {
                                 if (tween)
                                     WriteDefineMorphShape(w, *tween, 1, 0, 0);
                                 else
                                     WriteDefineFrameShape(w, *shape.record, 1, SwfShapeTransform{});
                                 w.WritePlaceObject2New(1, 1, SwfMatrix::Translation(0, 0), 0);
                                 w.WriteShowFrame();
                                 return 1;
                             }),
                  1);
        ASSERT_TRUE(DrawOwnPictures(*shape.record, p.name));
        clients::BatchMovie movie;
        movie.swf = swf;
        movie.options.frames = 2;
        movie.options.screenshot = Output(std::string(p.name) + "-ruffle.png");
        movies.push_back(movie);
    }
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(movies);
    for (size_t i = 0; i < movies.size(); ++i) {
        const Picture& p = kPictures[i];
        SCOPED_TRACE(p.name);
        ASSERT_TRUE(results[i].ok) << results[i].report;
        ASSERT_TRUE(fs::exists(movies[i].options.screenshot)) << results[i].report;
        const std::string theirs = movies[i].options.screenshot.string();
        std::string out = ComparePsnr(theirs, p.name);
        const double psnr = ParsePsnr(out);
        EXPECT_GE(psnr, p.least) << out;
        out = ComparePsnr(theirs, std::string(p.name) + "-moved");
        // A half-transparent fill moved by 5 pixels changes little: it must
        // still score clearly below the picture in place.
        EXPECT_LT(ParsePsnr(out), std::max(p.least, psnr - 5.0)) << "a shape moved by 5 pixels should not pass: "
                                                                  << out;
    }
}

struct FillCase {
    const char* name;
    float x, y;        // the fill's origin on the stage
    float a, b, c, d;  // its matrix
    int version;
};

// The fill's origin at the square's corner and inside it (tiles on every
// side) at each writer version, and placed off the pixel grid, scaled and
// turned. Version 8 on, the player smooths the fill's picture: the rows that
// look between its pixels are written at version 7, which it samples as the
// stage does. No row has pixel centres on the picture's pixel edges, where
// either pixel may be taken.
const FillCase kFills[] = {
    {"corner", 150, 100, 1, 0, 0, 1, 8},
    {"inside", 187, 133, 1, 0, 0, 1, 8},
    {"inside-6", 187, 133, 1, 0, 0, 1, 6},
    {"inside-7", 187, 133, 1, 0, 0, 1, 7},
    {"off-grid", 150.25f, 100.7f, 1, 0, 0, 1, 7},
    {"double", 187, 133, 2, 0, 0, 2, 7},
    {"threefold-off-grid", 187.3f, 133.6f, 3, 0, 0, 3, 7},
    {"root-two", 187, 133, 1.4142f, 0, 0, 1.4142f, 7},
    {"quarter-turn", 187, 133, 0, 1, -1, 0, 7},
    {"quarter-turn-double", 187, 133, 0, 2, -2, 0, 7},
    {"eighth-turn", 187, 133, 0.7071f, 0.7071f, -0.7071f, 0.7071f, 7},
};

// A picture-filled shape of one frame at the writer version, with our own
// pictures of it beside the movie, for the player's batch.
clients::BatchMovie FillMovie(const std::string& name, int version, CDavBitmap& bitmap, NSidedByFrame& record)
{
    SimpleSwfDocument doc;
    CExportSwf0 writer;
    const fs::path swf = Output(name + ".swf");
    EXPECT_EQ(WriteMovie(writer, doc, version, swf,
                         [&](CExportSwf& w) {
                             w.WriteDefineBitsLossless2(2, MakeSwfBitmap(bitmap));
                             WriteDefineFrameShape(w, record, 1, SwfShapeTransform{});
                             w.WritePlaceObject2New(1, 1, SwfMatrix::Translation(0, 0), 0);
                             w.WriteShowFrame();
                             return 1;
                         }),
              1);
    EXPECT_TRUE(DrawOwnPictures(record, name));
    clients::BatchMovie movie;
    movie.swf = swf;
    movie.options.frames = 2;
    movie.options.screenshot = Output(name + "-ruffle.png");
    return movie;
}

bool LoadPicture(CDavBitmap& bitmap, CDocumentHost& document)
{
    if (bitmap.LoadImage(document, 1, 0, 0) != 1)
        return false;
    bitmap.m_ExportId = 2;
    return true;
}

// Red and blue columns, with an opaque alpha channel so that the movie keeps
// them lossless.
bool WriteStripes(const fs::path& png)
{
    render::Image picture;
    if (!render::AllocateImage(picture, 2, 1, false))
        return false;
    picture.hasAlpha = true;
    picture.pixels[0] = 0xFFFF0000u;
    picture.pixels[1] = 0xFF0000FFu;
    return render::WriteImageFile(png.string(), picture) == render::kImageOk;
}

// Red or blue, whichever of the two channels is the stronger.
bool Reddish(std::uint32_t pixel) { return (pixel >> 16 & 0xFF) > (pixel & 0xFF); }
bool Partial(std::uint32_t pixel)
{
    const int weak = static_cast<int>(std::min(pixel >> 16 & 0xFF, pixel & 0xFF));
    return weak > 40 && weak < 215;
}

// Where the player blends a part-covered pixel of the slanted stripes with
// the white stage, ours shows the same stripe: counts of pixels compared and
// of pixels whose stripe differs.
std::pair<int, int> StripeEdges(const render::Image& theirs, const render::Image& ours)
{
    int compared = 0, differ = 0;
    for (int y = 103; y < 247; ++y)
        for (int x = 140; x < 390; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * 550 + x;
            const std::uint32_t t = theirs.pixels[at], o = ours.pixels[at];
            if (!Partial(t) || (o & 0xFFFFFF) == 0xFFFFFF)
                continue;
            ++compared;
            differ += Reddish(t) != Reddish(o);
        }
    return {compared, differ};
}

// A 200 x 150 square at (150, 100) filled with the tiled picture: the
// player shows each pixel of the fill where our stage drawing does. Last,
// stripes in a shape with slanted sides: its part-covered edge pixels show
// their own column of the picture, not the one beside it.
TEST(PictureClients, RuffleDrawsBitmapFillsWhereWeDo)
{
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        FAIL() << "SWF player unavailable: " << missing;
    CScopedMainFrameState main;
    CScopedDocumentHost host;
    platform::ScopedMessageRecorder messages;

    const fs::path png = Output("fill-picture.png"), stripesPng = Output("stripes.png");
    ASSERT_TRUE(WriteFillPicture(png));
    ASSERT_TRUE(WriteStripes(stripesPng));
    CDavBitmap bitmap(png.string()), stripes(stripesPng.string());
    CDocumentHost document;
    ASSERT_TRUE(LoadPicture(bitmap, document)) << messages.LastText();
    ASSERT_TRUE(LoadPicture(stripes, document)) << messages.LastText();
    // A true-colour picture: format 5.
    EXPECT_TRUE(MakeSwfBitmap(bitmap).ColorMapped.empty());

    std::vector<clients::BatchMovie> movies;
    for (const FillCase& f : kFills) {
        Shape shape(1);
        Square(*shape.record);
        shape.definition->SetFillBitmap(&bitmap);
        shape.record->SetFillBitmapX(f.x);
        shape.record->SetFillBitmapY(f.y);
        shape.record->SetBsx(f.a);
        shape.record->SetBco(f.b);
        shape.record->SetBsi(f.c);
        shape.record->SetBsy(f.d);
        movies.push_back(FillMovie(f.name, f.version, bitmap, *shape.record));
        shape.definition->SetFillBitmap(nullptr);
    }
    {
        Shape shape(1);
        for (auto [x, y] : {std::pair{30, 0}, {200, 0}, {230, 150}, {0, 150}})
            shape.record->AddLineVertex(static_cast<float>(x), static_cast<float>(y), 0);
        shape.definition->SetFillBitmap(&stripes);
        shape.record->SetFillBitmapX(150);
        shape.record->SetFillBitmapY(100);
        movies.push_back(FillMovie("stripes-slanted", 7, stripes, *shape.record));
        shape.definition->SetFillBitmap(nullptr);
    }
    const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(movies);
    ASSERT_EQ(results.size(), movies.size());
    // Inside the square, clear of its smoothed edges.
    const clients::Box box{153, 103, 347, 247};
    for (size_t i = 0; i < movies.size(); ++i) {
        const std::string name = i < std::size(kFills) ? kFills[i].name : "stripes-slanted";
        SCOPED_TRACE(name);
        ASSERT_TRUE(results[i].ok) << results[i].report;
        render::Image theirs, ours;
        ASSERT_EQ(render::ReadImageFile(movies[i].options.screenshot.string(), theirs), render::kImageOk);
        ASSERT_EQ(render::ReadImageFile(Output(name + ".png").string(), ours), render::kImageOk);
        if (i == std::size(kFills)) {
            ASSERT_TRUE(theirs.width == 550 && ours.width == 550 && theirs.height == 400 && ours.height == 400);
            const auto [compared, differ] = StripeEdges(theirs, ours);
            EXPECT_GT(compared, 150) << "too few part-covered edge pixels";
            EXPECT_EQ(differ, 0) << "of " << compared << " part-covered edge pixels";
            continue;
        }
        // In place ours matches, and clearly better than moved by a pixel.
        const clients::Alignment aligned = clients::Align(theirs, ours, box);
        EXPECT_GE(aligned.InPlace(), 25.0) << aligned.report;
        EXPECT_GT(aligned.InPlace(), aligned.BestMoved() + 5.0) << aligned.report;
    }
}

}  // namespace
