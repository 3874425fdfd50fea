// The stage's background image: loaded from the document's path, drawn
// opaque at its position scaled by the zoom; a file that cannot be used
// keeps the document's values. The trace image is drawn half transparent.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "document/ZevDoc.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "platform/StoredFolder.h"
#include "render/image/Image.h"

namespace fs = std::filesystem;

namespace {

constexpr uint32_t kCorner = 0x00336699;  // pixel (0, 0) of the picture, ARGB

class BackgroundImageTest : public ::testing::Test {
protected:
    BackgroundImageTest() : m_Previous(SetDocumentHost(&m_Doc))
    {
        m_Root = platform::TempFolder() / "background-image";
        fs::remove_all(m_Root);
        fs::create_directories(m_Root);
        render::Image picture;
        render::AllocateImage(picture, 4, 3, false);
        for (uint32_t& p : picture.pixels)
            p = 0xFF00FF00u;
        picture.pixels[0] = 0xFF000000u | kCorner;
        render::WriteImageFile((m_Root / "bg.PNG").string(), picture);
        m_Doc.m_DocumentFolder = platform::StoredFolderOf(m_Root);
    }
    ~BackgroundImageTest() override { SetDocumentHost(m_Previous); }

    CZevDoc m_Doc;
    fs::path m_Root;
    CDocumentHost* m_Previous;
    platform::ScopedMessageRecorder m_Messages;
};

TEST_F(BackgroundImageTest, PlacedAtItsPositionScaledByTheZoom)
{
    m_Doc.m_BackgroundImagePath = "bg.PNG";  // upper-case extension
    m_Doc.m_BackgroundImageX = 10;
    m_Doc.m_BackgroundImageY = 10;
    ASSERT_EQ(m_Doc.LoadBackgroundImage(), 1);
    const struct {
        float zoom;
        int x, y, width;
    } cases[] = {{1.0f, 10, 10, 4}, {2.0f, 21, 20, 8}};
    for (const auto& c : cases) {
        CDibSurface target;
        target.Create(40, 40);
        target.Clear(0xFFFFFF);
        m_Doc.DrawBackgroundImage(target, {0, 0}, c.zoom);
        EXPECT_EQ(target.GetPixel(c.x, c.y), render::ColorRefFromPixel(kCorner)) << c.zoom;
        EXPECT_EQ(target.GetPixel(c.x - 1, c.y), 0xFFFFFFu) << c.zoom;
        EXPECT_EQ(target.GetPixel(c.x + c.width - 1, c.y + 1), render::MakeColorRef(0, 255, 0)) << c.zoom;
        EXPECT_EQ(target.GetPixel(c.x + c.width, c.y + 1), 0xFFFFFFu) << c.zoom;
    }
    EXPECT_TRUE(m_Messages.shown.empty());
}

TEST_F(BackgroundImageTest, AnUnusableFileKeepsTheDocumentsValuesAndDrawsNothing)
{
    const struct {
        const char* path;
        bool message2041;
    } cases[] = {{"bg.jpeg", true}, {"bg.txt", true}, {"missing.png", false}};
    for (const auto& c : cases) {
        m_Messages.shown.clear();
        m_Doc.m_BackgroundImagePath = c.path;
        m_Doc.m_BackgroundImageX = 5;
        EXPECT_EQ(m_Doc.LoadBackgroundImage(), 0) << c.path;
        EXPECT_EQ(m_Doc.m_BackgroundImagePath, c.path);
        EXPECT_EQ(m_Doc.m_BackgroundImageX, 5);
        EXPECT_EQ(m_Doc.m_BackgroundImageLoaded, 0);
        if (c.message2041) {
            ASSERT_FALSE(m_Messages.shown.empty()) << c.path;
            EXPECT_EQ(m_Messages.LastText(), "File extension is not supported.");
        }
        CDibSurface target;
        target.Create(20, 20);
        target.Clear(0xFFFFFF);
        m_Doc.DrawBackgroundImage(target, {0, 0}, 1.0f);
        EXPECT_EQ(target.GetPixel(5, 0), 0xFFFFFFu) << c.path;
    }
    m_Doc.m_BackgroundImagePath.clear();
    EXPECT_EQ(m_Doc.LoadBackgroundImage(), 1);
}

TEST_F(BackgroundImageTest, TheTraceImageIsHalfTransparentAndRoundsItsPlace)
{
    m_Doc.m_TraceSurface.Create(2, 2);
    m_Doc.m_TraceSurface.Clear(0);
    m_Doc.m_TraceImageX = 10;
    m_Doc.m_TraceImageY = 10;
    CDibSurface target;
    target.Create(40, 40);
    target.Clear(0xFFFFFF);
    m_Doc.DrawTraceImage(target, {0, 0}, 2.0f);
    EXPECT_EQ(target.GetPixel(20, 20), 0xFFFFFFu);  // not shown yet
    m_Doc.m_TraceImageShown = 1;
    m_Doc.DrawTraceImage(target, {0, 0}, 2.0f);
    EXPECT_EQ(target.GetPixel(19, 20), 0xFFFFFFu);
    EXPECT_EQ(target.GetPixel(20, 20), render::MakeColorRef(128, 128, 128));
}

TEST_F(BackgroundImageTest, ATraceImageFileIsCentredOnTheCanvasUntilCleared)
{
    ASSERT_EQ(m_Doc.LoadTraceImage("bg.PNG"), 1) << m_Messages.LastText();
    EXPECT_EQ(m_Doc.m_TraceImageShown, 1);
    EXPECT_EQ(m_Doc.m_TraceImageX, (609 - 4) / 2);
    EXPECT_EQ(m_Doc.m_TraceImageY, (406 - 3) / 2);
    CDibSurface target;
    target.Create(320, 220);
    target.Clear(0xFFFFFF);
    m_Doc.DrawTraceImage(target, {0, 0}, 1.0f);
    // Green over white at half weight.
    EXPECT_EQ(target.GetPixel(303, 202), render::MakeColorRef(128, 255, 128));
    EXPECT_EQ(target.GetPixel(301, 202), 0xFFFFFFu);

    // Another file of an unknown kind: the message, and the earlier image
    // is gone too.
    EXPECT_EQ(m_Doc.LoadTraceImage("bg.jpeg"), 0);
    EXPECT_EQ(m_Messages.LastText(), "File extension is not supported.");
    EXPECT_EQ(m_Doc.m_TraceImageShown, 0);
    ASSERT_EQ(m_Doc.LoadTraceImage("bg.PNG"), 1);
    m_Doc.ClearTraceImage();
    target.Clear(0xFFFFFF);
    m_Doc.DrawTraceImage(target, {0, 0}, 1.0f);
    EXPECT_EQ(target.GetPixel(303, 202), 0xFFFFFFu);
    // A file that cannot be read shows nothing.
    EXPECT_EQ(m_Doc.LoadTraceImage("missing.png"), 0);
    EXPECT_EQ(m_Doc.m_TraceImageShown, 0);
}


// A bottom-up Windows bitmap of one row of two pixels, red then blue, at
// `bits` per pixel (4 and 8 with a palette of 2^bits entries, colours-used
// 0), or a file of the same bytes that does not start with "BM".
std::string TwoPixelBmp(int bits, bool marked = true)
{
    const int colours = bits <= 8 ? 1 << bits : 0;
    std::string body(40 + 4 * colours + 8, '\0');
    auto put = [&](std::size_t at, uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            body[at + i] = static_cast<char>(value >> (8 * i) & 0xFF);
    };
    put(0, 40, 4);
    put(4, 2, 4);
    put(8, 1, 4);
    put(12, 1, 2);
    put(14, static_cast<uint32_t>(bits), 2);
    const std::size_t bits0 = 40 + 4 * colours;
    if (colours) {
        put(40 + 4, 0x00FF0000, 4);  // entry 1: red (blue, green, red, 0)
        put(40 + 8, 0x000000FF, 4);  // entry 2: blue
        if (bits == 4)
            put(bits0, 0x12, 1);
        else
            put(bits0, 0x0201, 2);
    } else {
        put(bits0, 0xFF0000, 3);
        put(bits0 + 3, 0x0000FF, 3);
    }
    std::string header(14, '\0');
    header[0] = marked ? 'B' : 'X';
    header[1] = 'M';
    const uint32_t size = static_cast<uint32_t>(14 + body.size());
    for (int i = 0; i < 4; ++i)
        header[2 + i] = static_cast<char>(size >> (8 * i) & 0xFF);
    for (int i = 0; i < 4; ++i)
        header[10 + i] = static_cast<char>((14 + bits0) >> (8 * i) & 0xFF);
    return header + body;
}

// Display Image takes Windows bitmaps of every depth, 16 colours too, red
// then blue; a file named .bmp that is no bitmap shows nothing and says
// nothing.
TEST_F(BackgroundImageTest, ATraceBitmapOfEveryDepthIsShown)
{
    const struct {
        const char* name;
        int bits;
        bool marked;
    } cases[] = {{"four.bmp", 4, true}, {"eight.bmp", 8, true}, {"true.bmp", 24, true}, {"not.bmp", 24, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::ofstream(m_Root / c.name, std::ios::binary) << TwoPixelBmp(c.bits, c.marked);
        m_Messages.shown.clear();
        EXPECT_EQ(m_Doc.LoadTraceImage((m_Root / c.name).string()), c.marked ? 1 : 0) << m_Messages.LastText();
        EXPECT_EQ(m_Messages.LastText(), "");
        EXPECT_EQ(m_Doc.m_TraceImageShown, c.marked ? 1 : 0);
        if (!c.marked)
            continue;
        ASSERT_EQ(m_Doc.m_TraceSurface.GetWidth(), 2);
        EXPECT_EQ(m_Doc.m_TraceSurface.GetPixel(0, 0), render::MakeColorRef(255, 0, 0));
        EXPECT_EQ(m_Doc.m_TraceSurface.GetPixel(1, 0), render::MakeColorRef(0, 0, 255));
    }
}

}  // namespace
