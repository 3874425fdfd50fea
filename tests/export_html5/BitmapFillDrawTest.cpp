// Our own drawing of a shape filled with a picture, which the exported
// pages are compared against: the picture's colours where its fill matrix
// puts them, and the shape's own colour once a picture is refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>

#include "ExportFixture.h"
#include "StageDrawing.h"
#include "export/html5/page/PageWriter.h"
#include "export/html5/script/TimelineScript.h"
#include "model/bitmap/ShapeBitmap.h"
#include "render/image/Image.h"

namespace fs = std::filesystem;

namespace {

const uint32_t kQuads[4] = {0xD02020, 0x20A020, 0x2040D0, 0xE0C020};

class BitmapFillDraw : public ExportFixture {
protected:
    fs::path Folder()
    {
        const fs::path folder = fs::path(::testing::TempDir()) / "bitmap-fill-draw";
        fs::create_directories(folder);
        return folder;
    }
    // A 40 x 40 picture of four colours, each 20 pixels square.
    fs::path Quads()
    {
        const fs::path path = Folder() / "quads.png";
        render::Image image;
        EXPECT_TRUE(render::AllocateImage(image, 40, 40, false));
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x)
                image.pixels[static_cast<std::size_t>(y) * 40 + x] = 0xFF000000u | kQuads[(y / 20) * 2 + x / 20];
        EXPECT_EQ(render::WriteImageFile(path.string(), image), render::kImageOk);
        return path;
    }
    // The same picture in 4 bits a pixel, which the program refuses.
    fs::path Quads4()
    {
        const fs::path path = Folder() / "quads-4.bmp";
        std::ofstream out(path, std::ios::binary);
        auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
        const uint32_t stride = 20, bits = 14 + 40 + 16 * 4;
        out.write("BM", 2), u32(bits + stride * 40), u32(0), u32(bits);
        u32(40), u32(40), u32(40), u16(1), u16(4), u32(0), u32(stride * 40), u32(2835), u32(2835), u32(16), u32(0);
        for (int i = 0; i < 16; ++i)
            u32(kQuads[i % 4]);
        for (int row = 39; row >= 0; --row)
            for (int x = 0; x < 40; x += 2) {
                const int a = (row / 20) * 2 + x / 20;
                out.put(static_cast<char>(a << 4 | a));
            }
        return path;
    }
    CDavBitmap* Load(const fs::path& path)
    {
        auto* bitmap = new CDavBitmap(path.string());
        // As the bitmap import leaves it: the file's pixels kept, the
        // drawing's colours read when first drawn.
        EXPECT_TRUE(bitmap->LoadImage(m_Doc, 1, 1, 1));
        Main().AddShapeBitmap(bitmap);
        return bitmap;
    }
    // The colour at a work-area point of a drawing of the stage, 0xRRGGBB.
    uint32_t At(const fs::path& png, int x, int y)
    {
        render::Image image;
        EXPECT_EQ(render::ReadImageFile(png.string(), image), render::kImageOk);
        const int left = 304 - static_cast<int>(m_Doc.m_MovieWidth / 2), top = 203 - static_cast<int>(m_Doc.m_MovieHeight / 2);
        return image.pixels[static_cast<std::size_t>(y - top) * image.width + (x - left)] & 0xFFFFFFu;
    }
};

TEST_F(BitmapFillDraw, APictureShowsItsColoursWhereItsFillMatrixPutsThem)
{
    CDavBitmap* bitmap = Load(Quads());
    NSidedShape* plain = Definition(Main(), "plain");
    NSidedByFrame* square = Polygon(Main(), plain, 0, 250, 250, 4, 100, 0);
    plain->SetFillBitmap(bitmap);
    square->SetFillBitmapX(200);
    square->SetFillBitmapY(200);
    // The second's picture twice as wide.
    NSidedShape* wide = Definition(Main(), "wide");
    NSidedByFrame* other = Polygon(Main(), wide, 0, 500, 250, 4, 100, 0);
    wide->SetFillBitmap(bitmap);
    other->SetBsx(2);
    other->SetFillBitmapX(450);
    other->SetFillBitmapY(200);
    const fs::path png = Folder() / "frame.png";
    ASSERT_TRUE(DrawFrame(m_Doc, 0, 0, png));
    const struct {
        int x, y;
        uint32_t colour;
    } expected[] = {{210, 210, 0xD02020}, {230, 210, 0x20A020}, {210, 230, 0x2040D0}, {230, 230, 0xE0C020},
                    // The picture repeats past its own size.
                    {250, 210, 0xD02020},
                    {470, 210, 0xD02020}, {485, 210, 0xD02020}, {510, 210, 0x20A020}, {470, 230, 0x2040D0}};
    for (const auto& e : expected)
        EXPECT_EQ(At(png, e.x, e.y), e.colour) << e.x << "," << e.y;
}

TEST_F(BitmapFillDraw, AFourBitPictureIsRefusedAndTheShapeKeepsItsOwnColour)
{
    CDavBitmap* bitmap = new CDavBitmap(Quads4().string());
    Main().AddShapeBitmap(bitmap);
    NSidedShape* plain = Definition(Main(), "plain");
    Polygon(Main(), plain, 0, 250, 250, 4, 100, 0x305070);
    plain->SetFillBitmap(bitmap);
    const fs::path png = Folder() / "refused.png";
    ASSERT_TRUE(DrawFrame(m_Doc, 0, 0, png));
    EXPECT_EQ(m_Messages.LastText(), "4 bit images are not supported. Make the image 8, 16, 24 or 32 bit.");
    // Drawing only reads: the picture stays on the shape, as it was saved.
    EXPECT_EQ(plain->GetFillBitmap(), bitmap);
    EXPECT_EQ(At(png, 230, 230), 0x705030u);
}

}  // namespace

namespace {

// Which bitmap-filled records a page declares as outlines with the picture
// as fill, and which as the plain image object.
TEST_F(BitmapFillDraw, OnlyThePlainUprightPictureIsAnImageObject)
{
    CDavBitmap* bitmap = Load(Quads());
    const struct {
        const char* name;
        int border;
        bool curve;
        float right, skew, scale, fillX;
        bool drawnAsPath;
    } cases[] = {
        {"plain", 0, false, 140, 0, 1, 100, false},       {"bordered", 1, false, 140, 0, 1, 100, true},
        {"curved side", 0, true, 140, 0, 1, 100, true},   {"skewed fill", 0, false, 140, 0.2f, 1, 100, true},
        {"scaled fill", 0, false, 140, 0, 1.5f, 100, true}, {"moved fill", 0, false, 140, 0, 1, 110, true},
        {"wider than the picture", 0, false, 160, 0, 1, 100, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        NSidedShape* d = Definition(Main(), c.name);
        d->SetFillBitmap(bitmap);
        auto* record = new NSidedByFrame(d, 0, c.border, 0, 1);
        record->AddLineVertex(100, 50, 0);
        if (c.curve)
            record->AddCurveVertex(c.right, 50, c.right - 10, 40, 0);
        else
            record->AddLineVertex(c.right, 50, 0);
        record->AddLineVertex(c.right, 90, 0);
        record->AddLineVertex(100, 90, 0);
        record->SetFillBitmapX(c.fillX);
        record->SetFillBitmapY(50);
        record->SetBco(c.skew);
        record->SetBsx(c.scale);
        m_Doc.GetKeyFrame(0)->AddShape(record);
        EXPECT_EQ(html5::IsBitmapRecordDrawnAsPath(record), c.drawnAsPath);
        EXPECT_EQ(html5::IsBitmapShapeDrawnAsPath(Main(), d), c.drawnAsPath);
    }
    // A picture as a saved document leaves it, not read until first used:
    // its size is read for the test, as the stage reads it to draw it.
    auto* unread = new CDavBitmap(Quads().string());
    Main().AddShapeBitmap(unread);
    NSidedShape* d = Definition(Main(), "unread");
    d->SetFillBitmap(unread);
    auto* record = new NSidedByFrame(d, 0, 0, 0, 1);
    for (const auto& [x, y] : {std::pair{100, 50}, {140, 50}, {140, 90}, {100, 90}})
        record->AddLineVertex(static_cast<float>(x), static_cast<float>(y), 0);
    record->SetFillBitmapX(100);
    record->SetFillBitmapY(50);
    m_Doc.GetKeyFrame(0)->AddShape(record);
    EXPECT_FALSE(html5::IsBitmapRecordDrawnAsPath(record));
    // A definition without a picture, and no record at all.
    EXPECT_FALSE(html5::IsBitmapShapeDrawnAsPath(Main(), Definition(Main(), "plain colour")));
    EXPECT_FALSE(html5::IsBitmapRecordDrawnAsPath(nullptr));
    // An outline filled with its picture has no fill colour, gradient
    // stops, ratios or kind: the picture's transform and asset follow.
    m_Doc.m_Html5Export = 0;
    html5::PageRequest request;
    request.pagePath = (Folder() / "page.js").string();
    request.writeDocument = request.writeHead = request.writeBody = false;
    const std::string script = html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::KeyFrames).text;
    EXPECT_NE(script.find(",null,null,null,{ta:1,tb:0.2,tc:0,td:1,"), std::string::npos) << script;
    EXPECT_NE(script.find("},_preloader.getAsset('"), std::string::npos) << script;
}

}  // namespace
