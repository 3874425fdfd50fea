// The image readers on small hand-made files: what they decode, and that
// damaged or hostile headers fail with a result code instead of reading or
// allocating what the header claims.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdlib>
#include <string>

#include "../support/ImageFiles.h"
#include "platform/Messages.h"
#include "render/image/BmpFile.h"
#include "render/image/DibFileHandler.h"
#include "render/image/Image.h"

using namespace imagefiles;

namespace {

int Decode(const std::string& bytes, render::Image& image, bool tga = false)
{
    // Nothing here passes true for tga: the Targa tests go through CDibFileHandlerTarga and a file
    // on disk instead.
    return render::DecodeImage(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), image, tga);
}

// A 2 × 2 picture: red, green on the top row; blue, white below.
const std::vector<std::vector<std::uint32_t>> kRows = {{0xFF0000, 0x00FF00}, {0x0000FF, 0xFFFFFF}};

// Expects kRows with full alpha added, as At gives alpha in the top byte. A failed size check
// leaves only this helper, not the calling test, but it does keep At from being asked for pixels
// that do not exist.
void ExpectQuad(const render::Image& image)
{
    ASSERT_EQ(image.width, 2);
    ASSERT_EQ(image.height, 2);
    EXPECT_EQ(image.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image.At(1, 0), 0xFF00FF00u);
    EXPECT_EQ(image.At(0, 1), 0xFF0000FFu);
    EXPECT_EQ(image.At(1, 1), 0xFFFFFFFFu);
}

// A 16-colour picture whose rows are stored bottom first. The high half of a byte is the left
// pixel, so 0x21 is the lower row, 2 then 1, and 0x12 the upper, 1 then 2; pixel (0, 0) is
// therefore red. The string needs its explicit length because it contains zero bytes.
Bmp FourBit()
{
    Bmp b;
    b.bits = 4;
    b.palette.assign(16, 0);
    b.palette[1] = 0xFF0000;
    b.palette[2] = 0x00FF00;
    // Rows of 2 pixels, one byte, padded to 4: indices 1 2 / 2 1.
    b.bits_ = std::string("\x21\0\0\0\x12\0\0\0", 8);
    return b;
}

}  // namespace

TEST(BmpReader, BottomUpTopDownAndGapAllDecodeTheSamePicture)
{
    for (bool topDown : {false, true})
        for (int gap : {0, 6}) {
            Bmp b;
            b.topDown = topDown;
            b.gap = gap;
            // The row order of the data has to follow the header's flag; with only one of them
            // changed the picture would come out upside down.
            b.bits_ = Bits24(kRows, topDown);
            render::Image image;
            ASSERT_EQ(Decode(BmpFile(b), image), render::kImageOk) << topDown << gap;
            ExpectQuad(image);
            EXPECT_EQ(image.bitCount, 24);
        }
}

TEST(BmpReader, RunLengthEightBit)
{
    Bmp b;
    b.bits = 8;
    b.compression = 1;
    b.palette = {0x000000, 0xFF0000, 0x0000FF};
    // States that the table has three entries; an 8-bit file that leaves this at zero is taken to
    // have all 256.
    b.coloursUsed = 3;
    // Bottom row: two of index 2; top row: absolute run 1, 2 is too short
    // for the absolute form (3 or more), so a run of 1 and a run of 2.
    b.bits_ = std::string("\x02\x02\x00\x00\x01\x01\x01\x02\x00\x01", 10);
    render::Image image;
    ASSERT_EQ(Decode(BmpFile(b), image), render::kImageOk);
    EXPECT_EQ(image.At(0, 0), 0xFFFF0000u);
    EXPECT_EQ(image.At(1, 0), 0xFF0000FFu);
    EXPECT_EQ(image.At(0, 1), 0xFF0000FFu);
    // Indices run row by row from the top, so element 2 of this two-wide picture starts the bottom
    // row. It comes from the first pair, 02 02; 00 00 then ends the row, and 00 01 ends the
    // picture.
    EXPECT_EQ(image.indices[2], 2);
}

TEST(BmpReader, ImportantColoursZeroMeansThePaletteSize)
{
    render::Image image;
    ASSERT_EQ(Decode(BmpFile(FourBit()), image), render::kImageOk);
    EXPECT_EQ(image.bitCount, 4);
    EXPECT_EQ(image.palette.size(), 16u);
    EXPECT_EQ(image.importantColours, 16);
    EXPECT_EQ(image.At(0, 0), 0xFFFF0000u);  // top row: indices 1 2
}

// One way to damage a good file: spoil edits the finished bytes in place, and expected is the code
// the reader must then return.
struct BadBmp {
    const char* name;
    void (*spoil)(std::string& file);
    int expected;
};

// Lets GoogleTest print a case by its name rather than as raw bytes. It is found through the
// type's namespace, so it must stay beside BadBmp.
void PrintTo(const BadBmp& c, std::ostream* os) { *os << c.name; }

class BmpHostileHeader : public ::testing::TestWithParam<BadBmp> {};

TEST_P(BmpHostileHeader, FailsWithItsCode)
{
    Bmp b;
    b.bits_ = Bits24(kRows, false);
    std::string file = BmpFile(b);
    // The file is complete before it is spoiled, so the result can be put down to that one change.
    GetParam().spoil(file);
    render::Image image;
    EXPECT_EQ(Decode(file, image), GetParam().expected);
    // A failed decode must leave no pixels, so a caller that looks at the image anyway does not
    // find half a picture.
    EXPECT_TRUE(image.pixels.empty());
}

// The numbers are offsets in the file: 10 pixel data, 14 header size, 18 width, 22 height, 28 bits
// per pixel, 46 colours used. Similar cases separate the codes: 300 colours are more than 8 bits
// can address, so the header is damaged, while 200 are allowed but need 800 bytes the file lacks,
// a read error. A row of two 24-bit pixels is 6 bytes padded to 8, so three bytes are cut to reach
// a real pixel and not just padding.
INSTANTIATE_TEST_SUITE_P(
    Cases, BmpHostileHeader,
    ::testing::Values(
        BadBmp{"HeaderLongerThanFile", [](std::string& f) { Put32(f, 14, 4000); }, render::kImageReadError},
        BadBmp{"UnknownHeaderSize", [](std::string& f) { Put32(f, 14, 20); }, render::kImageDamaged},
        BadBmp{"HugeWidth", [](std::string& f) { Put32(f, 18, 0x7FFFFFFF); }, render::kImageNoMemory},
        BadBmp{"HugeHeight", [](std::string& f) { Put32(f, 22, 60000); Put32(f, 18, 60000); }, render::kImageNoMemory},
        BadBmp{"PixelOffsetPastEnd", [](std::string& f) { Put32(f, 10, 100000); }, render::kImageReadError},
        BadBmp{"BitsCutShort", [](std::string& f) { f.resize(f.size() - 3); }, render::kImageReadError},
        BadBmp{"TooManyColours", [](std::string& f) { Put16(f, 28, 8); Put32(f, 46, 300); }, render::kImageDamaged},
        BadBmp{"ColourTableBeyondFile", [](std::string& f) { Put16(f, 28, 8); Put32(f, 46, 200); }, render::kImageReadError},
        BadBmp{"OddBitCount", [](std::string& f) { Put16(f, 28, 7); }, render::kImageDamaged},
        BadBmp{"CutInHeader", [](std::string& f) { f.resize(20); }, render::kImageReadError}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LoadBmpFile, SixteenColoursRefusedOnlyWhenAsked)
{
    const auto path = Write("four.bmp", BmpFile(FourBit()));
    CDibSurface bitmap;
    std::vector<COLORREF> palette;
    {
        platform::ScopedMessageRecorder messages;
        // The last argument turns the refusal on: the same file fails with a message here and
        // loads without one below.
        EXPECT_EQ(render::LoadBmpFile(path.string(), bitmap, &palette, 1), 0);
        EXPECT_EQ(messages.LastText(), "16 color bitmaps not currently supported");
    }
    // A new recorder, made after the first has gone out of scope, so the refusal's text cannot be
    // mistaken for one shown by this load.
    platform::ScopedMessageRecorder messages;
    ASSERT_EQ(render::LoadBmpFile(path.string(), bitmap, &palette, 0), 1);
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(bitmap.GetWidth(), 2);
    EXPECT_EQ(bitmap.GetPixel(0, 0), render::MakeColorRef(255, 0, 0));
    EXPECT_EQ(palette.size(), 16u);
}

TEST(LoadBmpFile, OnlyRegularFilesAreOpened)
{
    const auto folder = platform::TempFolder() / "a-folder.bmp";
    std::filesystem::create_directories(folder);
    const auto fifo = platform::TempFolder() / "a-fifo.bmp";
    // Opening a pipe for reading waits until something writes to it, so a reader that opened first
    // and checked the file type later would hang here. The call fails if the name already exists.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    for (const auto& path : {folder, fifo}) {
        platform::ScopedMessageRecorder messages;
        CDibSurface bitmap;
        EXPECT_EQ(render::LoadBmpFile(path.string(), bitmap, nullptr, 0), 0);
        EXPECT_EQ(messages.LastText(), "Can't open bitmap file -- " + path.string());
        render::Image image;
        EXPECT_EQ(render::ReadImageFile(path.string(), image), render::kImageOpenError);
    }
}

TEST(TargaReader, SkipsTheIdFieldAndTurnsBottomOriginUpright)
{
    // Bottom origin: the file's first row is the picture's bottom row.
    std::string pixels;
    // Targa stores blue, green, red, so the low byte goes first. The pixels are blue and white,
    // then red and green: the lower row leads.
    for (std::uint32_t p : {0x0000FFu, 0xFFFFFFu, 0xFF0000u, 0x00FF00u})
        pixels += std::string{static_cast<char>(p), static_cast<char>(p >> 8), static_cast<char>(p >> 16)};
    for (bool topOrigin : {false, true}) {
        std::string bytes = pixels;
        // A row is two pixels of three bytes, so swapping the halves at byte 6 puts the top row
        // first. Both files then describe the same picture.
        if (topOrigin)
            bytes = pixels.substr(6) + pixels.substr(0, 6);
        // The five bytes of "an id" lie between header and pixels; a reader that did not skip them
        // would take them for colours.
        const auto path = Write("quad.tga", TargaFile(2, 24, 2, 2, topOrigin, "an id", bytes));
        CDibSurface surface;
        CDibFileHandlerTarga targa;
        ASSERT_EQ(targa.Read(surface, path.string()), 1);
        EXPECT_EQ(surface.GetPixel(0, 0), render::MakeColorRef(255, 0, 0)) << topOrigin;
        EXPECT_EQ(surface.GetPixel(1, 0), render::MakeColorRef(0, 255, 0));
        EXPECT_EQ(surface.GetPixel(0, 1), render::MakeColorRef(0, 0, 255));
    }
}

TEST(TargaReader, RefusalsShowTheirMessages)
{
    // Exactly the 2 × 2 × 3 bytes a 24-bit picture needs, so the first two cases can fail only by
    // their type or depth, and the third by its one missing byte.
    const std::string pixels(12, '\x40');
    const struct {
        std::string file;
        const char* message;
    } cases[] = {
        {TargaFile(10, 24, 2, 2, true, "", pixels), "Targa: image type not yet supported"},
        {TargaFile(2, 16, 2, 2, true, "", pixels), "Targa: bit depth not yet supported"},
        {TargaFile(2, 24, 2, 2, true, "", pixels.substr(0, 11)), "Targa: unexpected end of file"},
    };
    for (const auto& c : cases) {
        const auto path = Write("refused.tga", c.file);
        platform::ScopedMessageRecorder messages;
        CDibSurface surface;
        CDibFileHandlerTarga targa;
        EXPECT_EQ(targa.Read(surface, path.string()), 0);
        EXPECT_EQ(messages.LastText(), c.message);
    }
}

TEST(PngReader, PaletteStaysIndexedUnlessItsAlphaIsPartial)
{
    const std::vector<std::uint32_t> palette = {0x102030, 0xFF0000, 0x00FF00};
    const std::vector<int> indices = {1, 2, 0, 1};
    render::Image image;
    // Alpha only 0 or 255: an 8-bit palette image whose first clear entry is
    // the transparent one.
    auto path = PalettePng("clear.png", 2, 2, 8, palette, indices, {255, 0, 0});
    ASSERT_EQ(render::ReadImageFile(path.string(), image), render::kImageOk);
    EXPECT_EQ(image.bitCount, 8);
    EXPECT_TRUE(image.IsPalette());
    // Entries 1 and 2 are both clear; the lower one is reported.
    EXPECT_EQ(image.transparentIndex, 1);
    EXPECT_EQ(image.At(0, 0) >> 24, 0u);
    // Partial alpha: 32 bits.
    path = PalettePng("partial.png", 2, 2, 8, palette, indices, {255, 128});
    // The same image object is read into again, so the reader has to replace the palette state
    // left by the file before.
    ASSERT_EQ(render::ReadImageFile(path.string(), image), render::kImageOk);
    EXPECT_EQ(image.bitCount, 32);
    EXPECT_FALSE(image.IsPalette());
    // The pixel has index 1 and alpha 128, and its red stays at full strength, not scaled by the
    // alpha. Entry 2 has no alpha listed, which PNG takes as opaque.
    EXPECT_EQ(image.At(0, 0), 0x80FF0000u);
    // Four bits report four.
    path = PalettePng("four.png", 2, 2, 4, palette, indices);
    ASSERT_EQ(render::ReadImageFile(path.string(), image), render::kImageOk);
    EXPECT_EQ(image.bitCount, 4);
    EXPECT_EQ(image.At(1, 0), 0xFF00FF00u);
}

TEST(GifReader, InterlacedRowsComeBackInOrder)
{
    const int w = 3, h = 10;
    std::vector<int> indices;
    // Each row holds its own number modulo 4, so a misplaced row shows. Interlaced GIF stores rows
    // 0, 8, 4, 2, 6, 1, 3, 5, 7, 9; left in that order, row 1 would hold row 8's 0 instead of 1.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            indices.push_back(y % 4);
    const auto path = Gif("rows.gif", w, h, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF}, indices, -1, true);
    render::Image image;
    ASSERT_EQ(render::ReadImageFile(path.string(), image), render::kImageOk);
    EXPECT_EQ(image.bitCount, 8);
    for (int y = 0; y < h; ++y)
        EXPECT_EQ(image.indices[static_cast<std::size_t>(y) * w], y % 4) << "row " << y;
}

TEST(ImageReaders, CutFilesFailWithoutPicture)
{
    const auto png = PalettePng("cut.png", 4, 4, 8, {0, 0xFFFFFF}, std::vector<int>(16, 1));
    std::string bytes;
    {
        // The block closes the file once its bytes are in memory.
        std::ifstream in(png, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    render::Image image;
    // The cuts fall at different depths: nine bytes are the 8-byte signature and one more, forty
    // end just past the 25-byte header chunk, and losing twenty takes the 12-byte end chunk and
    // eight bytes of the chunk before it.
    for (std::size_t keep : {bytes.size() - 20, std::size_t(40), std::size_t(9)}) {
        const int result = Decode(bytes.substr(0, keep), image);
        // Which code comes back may depend on where the cut falls, so only success is ruled out.
        EXPECT_NE(result, render::kImageOk) << keep;
        EXPECT_TRUE(image.pixels.empty());
    }
    EXPECT_EQ(Decode("not a picture at all", image), render::kImageBadFormat);
}

TEST(ImageResultMessage, EveryCodeHasItsText)
{
    // Codes 1 to 15 have a text; the values on either side, 0 and 16, must give an empty string
    // and not read past the table.
    for (int code = 1; code <= 15; ++code)
        EXPECT_FALSE(render::ImageResultMessage(code, "x").empty()) << code;
    EXPECT_EQ(render::ImageResultMessage(0, "x"), "");
    EXPECT_EQ(render::ImageResultMessage(16, "x"), "");
    EXPECT_EQ(render::ImageResultMessage(8, "x"), "There was not enough memory to complete the operation.");
    // Searching backwards from position 0 can match only at the very start, so a result of 0 means
    // the message begins with this text, file name first.
    EXPECT_EQ(render::ImageResultMessage(5, "C:\\a.png").rfind("C:\\a.png  Error opening the file;", 0), 0u);
}

TEST(ImageWriter, FormatByExtensionElsePng)
{
    render::Image image;
    ASSERT_TRUE(render::AllocateImage(image, 3, 2, false));
    // Six opaque colours, blue 0 to 200 in steps of 40: few enough for a GIF palette, so every
    // format in the list can return them exactly.
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 40);
    for (const char* name : {"w.bmp", "w.tif", "w.png", "w.gif", "w.unknown"}) {
        const auto path = platform::TempFolder() / name;
        ASSERT_EQ(render::WriteImageFile(path.string(), image), render::kImageOk) << name;
        render::Image back;
        ASSERT_EQ(render::ReadImageFile(path.string(), back), render::kImageOk) << name;
        EXPECT_EQ(back.pixels, image.pixels) << name;
    }
    // JPEG is lossy, so its pixels are not compared, only that the file reads back with its width.
    const auto jpeg = platform::TempFolder() / "w.jpg";
    ASSERT_EQ(render::WriteImageFile(jpeg.string(), image), render::kImageOk);
    render::Image back;
    EXPECT_EQ(render::ReadImageFile(jpeg.string(), back), render::kImageOk);
    EXPECT_EQ(back.width, 3);
}

// GIF keeps up to 256 colours exactly, reduces more, and turns alpha below
// half into its transparent index.
TEST(ImageWriter, GifColoursAndTransparency)
{
    const auto path = platform::TempFolder() / "many.gif";
    render::Image many;
    ASSERT_TRUE(render::AllocateImage(many, 64, 64, false));
    // Red follows x and green follows y in steps of 4, so all 4,096 pixels differ, sixteen times
    // what a GIF palette holds.
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
            many.pixels[static_cast<std::size_t>(y) * 64 + x] =
                0xFF000000u | static_cast<std::uint32_t>(x * 4) << 16 | static_cast<std::uint32_t>(y * 4) << 8 | 0x80;
    ASSERT_EQ(render::WriteImageFile(path.string(), many), render::kImageOk);
    render::Image back;
    ASSERT_EQ(render::ReadImageFile(path.string(), back), render::kImageOk);
    ASSERT_EQ(back.pixels.size(), many.pixels.size());
    // 4,096 colours in 256: the average channel stays within a few steps.
    long long error = 0;
    for (std::size_t i = 0; i < many.pixels.size(); ++i)
        for (int shift : {0, 8, 16})
            error += std::abs(static_cast<int>(many.pixels[i] >> shift & 0xFF) -
                              static_cast<int>(back.pixels[i] >> shift & 0xFF));
    // The sum covers three channels of every pixel. An even 16 × 16 grid of colours would be off
    // by 4 on average in red and green and by nothing in blue, about 2.7 overall, so 8 leaves room
    // for a less even choice.
    EXPECT_LE(error / (3.0 * many.pixels.size()), 8.0);

    render::Image clear;
    ASSERT_TRUE(render::AllocateImage(clear, 4, 1, false));
    clear.hasAlpha = true;
    // 0x7F and 0x80 sit on either side of the limit: 127 becomes transparent, while 128 is kept
    // and comes back fully opaque.
    clear.pixels = {0xFFFF0000u, 0x7F00FF00u, 0x800000FFu, 0x00000000u};
    ASSERT_EQ(render::WriteImageFile(path.string(), clear), render::kImageOk);
    ASSERT_EQ(render::ReadImageFile(path.string(), back), render::kImageOk);
    ASSERT_EQ(back.pixels.size(), 4u);
    EXPECT_EQ(back.pixels[0], 0xFFFF0000u);
    // Only the alpha is checked for clear pixels, since they share one palette index and their own
    // colours are lost.
    EXPECT_EQ(back.pixels[1] >> 24, 0u);
    EXPECT_EQ(back.pixels[2], 0xFF0000FFu);
    EXPECT_EQ(back.pixels[3] >> 24, 0u);
}
