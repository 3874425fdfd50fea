// Bitmap records: their tagged-text records, loading pictures into them
// (flags, colour table and index plane, alpha plane, transparency), writing
// them out again, and header sizes.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "../support/ImageFiles.h"
#include "RecordTestSupport.h"
#include "model/DocumentHost.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/ZevMovie.h"
#include "platform/Messages.h"
#include "render/image/Image.h"

using namespace imagefiles;

namespace {

// Binary mode keeps CR, LF and zero bytes as they stand on disk, which checks by byte offset rely
// on. A file that cannot be opened gives an empty string, so it shows up in the caller's size
// check.
std::string Slurp(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Save and SaveLibrary put different tags in front of the same body, so one body string serves
// both for the text check and for reading back.
TEST(BitmapRecord, EachClassWritesItsTagAndReadsBack)
{
    CZevMovie movie;
    const struct {
        std::unique_ptr<CShapeBitmap> bitmap;
        const char* tag;
        const char* libraryTag;
    } cases[] = {
        {std::make_unique<CShapeBitmap>("a.bmp"), "$b$", "$blb$"},
        {std::make_unique<CDavBitmap>("img\\b.png"), "$dvb$", "$dlb$"},
        {std::make_unique<CResBitmap>("c.png"), "$reb$", "$dlb$"},
    };
    for (const auto& c : cases) {
        c.bitmap->m_strName = "Pic";
        c.bitmap->m_strLinkage = "picLink";
        // Load leaves the export flag at 1 when a record does not carry it, so the 0 read back
        // below can only come from the $ex$ line.
        c.bitmap->SetExportInfo("PicClass", "flash.display.BitmapData", 0, 0);
        RecordWriting out(movie);
        ASSERT_EQ(c.bitmap->Save(out.writer), 1);
        ASSERT_EQ(c.bitmap->SaveLibrary(out.writer), 1);
        const std::string body = std::string("$fi$\n") + c.bitmap->GetFileName() +
                                 "\n$n$\nPic\n$lk$\npicLink\n$cl$\nPicClass\n$bc$\nflash.display.BitmapData\n$ex$\n0\n";
        std::string text = out.Text();
        // The writer ends its lines with CR LF, while the expected body has bare LF.
        std::erase(text, '\r');
        // The brackets are needed: c.tag and "\n" are both plain character pointers and cannot be
        // added until one side is a std::string.
        EXPECT_EQ(text, c.tag + ("\n" + body) + c.libraryTag + "\n" + body);

        // Load starts behind the tag line, so the body is passed without it. All three bodies are
        // read into a CDavBitmap, as the fields do not depend on the class that wrote them.
        RecordReading in(body, movie);
        CDavBitmap back;
        ASSERT_EQ(back.Load(in.reader), 1);
        EXPECT_EQ(back.GetFileName(), c.bitmap->GetFileName());
        EXPECT_EQ(back.m_strName, "Pic");
        EXPECT_EQ(back.m_strLinkage, "picLink");
        EXPECT_EQ(back.m_strClass, "PicClass");
        EXPECT_EQ(back.m_strBaseClass, "flash.display.BitmapData");
        EXPECT_EQ(back.m_bExport, 0);
    }
}

// With m_Valid at 0 both calls return 0, write no text and add one line each to the problem
// report. SaveLibrary names CShapeBitmap even for a CDavBitmap, so the two lines differ.
TEST(BitmapRecord, AnInvalidRecordIsReportedNotWritten)
{
    CZevMovie movie;
    CDavBitmap bitmap("a.png");
    bitmap.m_Valid = 0;
    RecordWriting out(movie);
    EXPECT_EQ(bitmap.Save(out.writer), 0);
    EXPECT_EQ(bitmap.SaveLibrary(out.writer), 0);
    EXPECT_EQ(out.Text(), "");
    ASSERT_EQ(out.state.m_ProblemReport.size(), 2u);
    EXPECT_EQ(out.state.m_ProblemReport[0], "bad CDavBitmap pointer");
    EXPECT_EQ(out.state.m_ProblemReport[1], "bad CShapeBitmap pointer");
}

TEST(BitmapRecord, OlderFilesAndBadRecords)
{
    CZevMovie movie;
    {
        // Read with 62, the file name alone under its older tag $file$ is a whole record; the name
        // stays empty and the export flag stays 1.
        RecordReading in("$file$\nold.bmp\n", movie, 62);
        CDavBitmap bitmap;
        ASSERT_EQ(bitmap.Load(in.reader), 1);
        EXPECT_EQ(bitmap.GetFileName(), "old.bmp");
        EXPECT_EQ(bitmap.m_strName, "");
        EXPECT_EQ(bitmap.m_bExport, 1);
    }
    {
        // Read with 95, the record may end after the linkage. Without that number $cl$ has to
        // follow, as the last of the bad records below shows.
        RecordReading in("$fi$\na.png\n$n$\nA\n$lk$\nl\n", movie, 95);
        CDavBitmap bitmap;
        ASSERT_EQ(bitmap.Load(in.reader), 1);
        EXPECT_EQ(bitmap.m_strClass, "");
        EXPECT_EQ(bitmap.m_bExport, 1);
    }
    // Each text breaks off at a different field: an export flag other than 0 or 1, a wrong first
    // tag, a missing name and a missing class. The message for the first tag names $file$,
    // although $fi$ is accepted too.
    const struct {
        const char* text;
        const char* message;
    } bad[] = {
        {"$fi$\na.png\n$n$\nA\n$lk$\nl\n$cl$\nC\n$bc$\nB\n$ex$\n2\n", "bad value for $ex$ in CShapeBitmap"},
        {"$name$\na.png\n", "expected $file$ in CShapeBitmap"},
        {"$fi$\na.png\n$lk$\nl\n", "expected $n$ in CShapeBitmap"},
        {"$fi$\na.png\n$n$\nA\n$lk$\nl\n$bc$\nB\n", "expected $cl$ in CShapeBitmap"},
    };
    for (const auto& c : bad) {
        // A new recorder for each case, so LastText cannot return the message of the case before.
        platform::ScopedMessageRecorder messages;
        RecordReading in(c.text, movie);
        CDavBitmap bitmap;
        EXPECT_EQ(bitmap.Load(in.reader), 0) << c.text;
        EXPECT_NE(messages.LastText().find(c.message), std::string::npos) << messages.LastText();
    }
}

TEST(BitmapRecord, ResourcePicturesStayInsideTheProgramFolder)
{
    CDocumentHost document;
    CResBitmap bitmap("pic.png");
    std::string path = "pic.png";
    // The path is rewritten in place, from a bare file name to a resource address inside the
    // program.
    bitmap.ResolveFilePath(path, 1, document);
    EXPECT_EQ(path, "res://pellwick.exe/pic.png");

    // A name that climbs out with ".." fails to load. The record is marked as failed but keeps the
    // name as it was given, not a resolved path.
    CResBitmap escape("../../etc/passwd");
    platform::ScopedMessageRecorder messages;
    EXPECT_EQ(escape.LoadImage(document, 1, 1, 0), 0);
    EXPECT_EQ(escape.m_LoadFailed, 1);
    EXPECT_EQ(escape.GetFileName(), "../../etc/passwd");
}

// A plain bitmap record counts its colours by the file's colours-used field
// (its bit depth when that is 0) and refuses exactly 16 of them.
TEST(ShapeBitmap, SixteenColoursAreRefusedByTheirCountNotTheBitDepth)
{
    CDocumentHost document;
    // tableSize is the number of colours the file really holds: the used field, or 2 to the power
    // of the bits when that is 0. So 4 bits give 16 and are refused, 1 bit gives 2 and loads, and
    // 8 bits load with 17 colours but not with 16.
    const struct {
        const char* name;
        int bits, used, tableSize;
        bool loads;
    } cases[] = {
        {"used16.bmp", 8, 16, 16, false},
        {"used17.bmp", 8, 17, 17, true},
        {"four.bmp", 4, 0, 16, false},
        {"two.bmp", 1, 0, 2, true},
    };
    for (const auto& c : cases) {
        Bmp b;
        b.bits = c.bits;
        b.coloursUsed = c.used;
        b.palette.assign(static_cast<std::size_t>(c.tableSize), 0x00FF0000);
        // Eight bytes fit every depth here: two pixels take 2 bytes at 8 bits and 1 byte at 4 bits
        // or 1 bit, and each row is padded to 4.
        b.bits_ = std::string(8, '\0');  // two rows of two pixels, index 0, padded
        const auto path = Write(c.name, BmpFile(b));
        platform::ScopedMessageRecorder messages;
        CShapeBitmap bitmap(path.string());
        EXPECT_EQ(bitmap.LoadImage(document, 1, 0, 0), c.loads ? 1 : 0) << c.name;
        EXPECT_EQ(bitmap.m_LoadFailed, c.loads ? 0 : 1) << c.name;
        if (c.loads) {
            EXPECT_TRUE(messages.shown.empty()) << c.name;
            EXPECT_EQ(bitmap.GetPaletteEntries().size(), static_cast<std::size_t>(c.tableSize)) << c.name;
            EXPECT_EQ(bitmap.GetPixel(1, 1), render::MakeColorRef(255, 0, 0)) << c.name;
        } else {
            // The reason comes first, then the general message with the file. Finding the text by
            // rfind from position 0 is a prefix test, as the rest depends on the temporary folder.
            ASSERT_EQ(messages.shown.size(), 2u) << c.name;
            EXPECT_EQ(messages.shown[0].text, "16 color bitmaps not currently supported");
            EXPECT_EQ(messages.shown[1].text.rfind("Problem loading bitmap file - ", 0), 0u) << messages.shown[1].text;
        }
    }
}

// The second argument of LoadImage asks for the pixels. With 1 the 4-bit picture is refused and
// the record marked as failed; with 0 only the size is taken and the record becomes a placeholder,
// so the depth does not matter.
TEST(DavBitmap, FourBitPngRefusedWithPixelsLoadedWithout)
{
    CDocumentHost document;
    const auto path = PalettePng("four.png", 3, 2, 4, {0x000000, 0xFF0000, 0x00FF00}, {0, 1, 2, 2, 1, 0});
    {
        platform::ScopedMessageRecorder messages;
        CDavBitmap bitmap(path.string());
        EXPECT_EQ(bitmap.LoadImage(document, 1, 0, 0), 0);
        EXPECT_EQ(messages.LastText(), "4 bit images are not supported. Make the image 8, 16, 24 or 32 bit.");
        EXPECT_EQ(bitmap.m_LoadFailed, 1);
    }
    // A new record, so that the failure flag of the first one plays no part.
    CDavBitmap bitmap(path.string());
    ASSERT_EQ(bitmap.LoadImage(document, 0, 0, 0), 1);
    EXPECT_EQ(bitmap.GetWidth(), 3);
    EXPECT_EQ(bitmap.m_Placeholder, 1);
    EXPECT_FALSE(bitmap.HasImageData());
    EXPECT_EQ(bitmap.GetPixel(1, 1), 0xFFFFFFu);  // no pixels: white
}

// The box about a picture that cannot be read lets the stage repaint
// while it shows; the repaint must find the picture failed already, not
// read it again and show a second box.
TEST(DavBitmap, APictureThatCannotBeReadIsToldOnceWhileTheStageRepaints)
{
    CDocumentHost document;
    const auto path = std::filesystem::temp_directory_path() / "pellwick-not-a-picture.png";
    std::ofstream(path) << "not a picture";
    // Plays the message box during which the stage repaints: it records the request, then asks for
    // the same picture again from inside Show.
    struct Repainting : platform::RecordingMessageSink {
        CShapeBitmap* bitmap = nullptr;
        CDocumentHost* document = nullptr;
        int Show(const platform::MessageRequest& request) override
        {
            const int answer = RecordingMessageSink::Show(request);
            // Limits the recursion. If the nested read raised another box, Show would enter itself
            // again without end; stopping at five lets the count check below fail instead of
            // exhausting the stack.
            if (shown.size() < 5)
                bitmap->ReadOnFirstUse(*document);
            return answer;
        }
    } sink;
    CDavBitmap bitmap(path.string());
    sink.bitmap = &bitmap;
    sink.document = &document;
    platform::MessageSink* previous = platform::SetMessageSink(&sink);
    // EXPECT and not ASSERT: an early return here would leave the global sink pointing at a local
    // object that is gone.
    EXPECT_EQ(bitmap.ReadOnFirstUse(document), 0);
    platform::SetMessageSink(previous);
    EXPECT_EQ(sink.shown.size(), 1u);
    EXPECT_EQ(bitmap.m_LoadFailed, 1);
    std::filesystem::remove(path);
}

TEST(DavBitmap, PalettePictureGetsItsColourTableAndPaddedIndexRows)
{
    CDocumentHost document;
    // Index 3 is transparent (alpha 0) and used at (1, 0).
    const auto path = PalettePng("pal.png", 3, 2, 8, {0x000000, 0xFF0000, 0x00FF00, 0x0000FF}, {1, 3, 2, 0, 1, 2},
                                 {255, 255, 255, 0});
    CDavBitmap bitmap(path.string());
    ASSERT_EQ(bitmap.LoadImage(document, 1, 0, 0), 1);
    EXPECT_EQ(bitmap.IsPaletteImage(), 1);
    EXPECT_EQ(bitmap.HasTransparentIndex(), 1);
    EXPECT_EQ(bitmap.IsTransparentInUse(), 1);
    EXPECT_EQ(bitmap.GetPaletteSize(), 4);
    // Four table entries of red, green, blue and alpha make 16 bytes, and two rows of three
    // indices padded to four make 8, so 24 in all.
    const std::vector<std::uint8_t> expected = {
        0, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 0, 0,  // table, entry 3 cleared
        1, 3, 2, 0,  0, 1, 2, 0,                                     // rows padded to 4
    };
    ASSERT_NE(bitmap.GetEncodedData(), nullptr);
    EXPECT_EQ(*bitmap.GetEncodedData(), expected);
    EXPECT_EQ(bitmap.GetEncodedSize(), static_cast<int>(expected.size()));
    // A COLORREF holds blue in its high byte, so 0xFF0000 is the palette's blue 0x0000FF. The
    // colour is still reported although its table entry above was cleared to zeros.
    EXPECT_EQ(bitmap.GetTransparentColor(), 0xFF0000u);  // the pixel colour at (1, 0), as a COLORREF
    EXPECT_EQ(bitmap.GetPixel(0, 0), 0x0000FFu);
    // The picture is 3 by 2, so x = 9 falls back to 2 and y = -4 to 0.
    EXPECT_EQ(bitmap.GetPixel(9, -4), bitmap.GetPixel(2, 0));  // clamped
}

TEST(DavBitmap, GifTransparencyRules)
{
    CDocumentHost document;
    const std::vector<std::uint32_t> palette = {0x000000, 0xFF0000, 0x00FF00, 0x0000FF};
    {
        // Declared index 0, never used: the largest index used (2) takes its place.
        const auto path = Gif("unused.gif", 2, 2, palette, {1, 2, 1, 1}, 0);
        CDavBitmap bitmap(path.string());
        ASSERT_EQ(bitmap.LoadImage(document, 1, 0, 0), 1);
        const auto& encoded = *bitmap.GetEncodedData();
        // Each table entry takes four bytes with the alpha last, so the alpha of entry n is at n *
        // 4 + 3: byte 3 for entry 0, byte 11 for entry 2.
        EXPECT_EQ(encoded[3], 255);      // entry 0 got its alpha back
        EXPECT_EQ(encoded[2 * 4 + 3], 0);  // entry 2 is the transparent one
        EXPECT_EQ(bitmap.GetTransparentColor(), 0x00FF00u);
    }
    {
        // An index past the important colours: count - 2 for a gif file.
        const auto path = Gif("past.gif", 2, 2, palette, {1, 2, 2, 1}, 9);
        CDavBitmap bitmap(path.string());
        ASSERT_EQ(bitmap.LoadImage(document, 1, 0, 0), 1);
        const auto& encoded = *bitmap.GetEncodedData();
        // Index 9 lies beyond the four colours, so entry 4 - 2 = 2 becomes the transparent one.
        // Two of the pixels use it, which makes the transparency count as in use.
        EXPECT_EQ(encoded[2 * 4 + 3], 0);
        EXPECT_EQ(bitmap.IsTransparentInUse(), 1);
    }
}

TEST(DavBitmap, AlphaPictureKeepsItsAlphaPlane)
{
    CDocumentHost document;
    render::Image image;
    ASSERT_TRUE(render::AllocateImage(image, 2, 1, false));
    image.hasAlpha = true;
    // Pixels are 0xAARRGGBB: a half-transparent red and a fully transparent black, hence the alpha
    // values 0x80 and 0 below.
    image.pixels = {0x80FF0000u, 0x00000000u};
    const auto path = platform::TempFolder() / "alpha.png";
    ASSERT_EQ(render::WriteImageFile(path.string(), image), render::kImageOk);
    CDavBitmap bitmap(path.string());
    ASSERT_EQ(bitmap.LoadImage(document, 1, 0, 0), 1);
    EXPECT_EQ(bitmap.HasAlpha(), 1);
    EXPECT_EQ(bitmap.GetAlpha(0, 0), 0x80);
    EXPECT_EQ(bitmap.GetAlpha(1, 0), 0);
    // This asks about a transparent palette index; a pixel with alpha 0 in the alpha plane does
    // not count.
    EXPECT_EQ(bitmap.IsTransparentInUse(), 0);
}

TEST(DavBitmap, AMissingOrDamagedFileKeepsTheRecordAndItsPath)
{
    CDocumentHost document;
    // A correct PNG signature followed by junk, so the file is there and can be opened but not
    // decoded. The length 17 takes in the closing zero of the literal.
    const auto damaged = Write("damaged.png", std::string("\x89PNG\r\n\x1a\n garbage", 17));
    for (const std::string& path : {std::string("/nonexistent/pic.png"), damaged.string()}) {
        platform::ScopedMessageRecorder messages;
        CDavBitmap bitmap(path);
        EXPECT_EQ(bitmap.LoadImage(document, 1, 0, 0), 0);
        EXPECT_EQ(bitmap.m_LoadFailed, 1);
        // Save writes this name, so a record whose picture is lost still points to its file.
        EXPECT_EQ(bitmap.GetFileName(), path);
        EXPECT_FALSE(messages.LastText().empty());
    }
}

TEST(DavBitmap, SaveBmpWritesPaddedBottomUpRows)
{
    CDocumentHost document;
    Bmp b;
    b.width = 3;
    b.height = 2;
    b.bits_ = Bits24({{0x010203, 0x040506, 0x070809}, {0x0A0B0C, 0x0D0E0F, 0x101112}}, false);
    const auto source = Write("three.bmp", BmpFile(b));
    CDavBitmap bitmap(source.string());
    ASSERT_EQ(bitmap.LoadImage(document, 1, 0, 0), 1);
    const auto out = platform::TempFolder() / "out.bmp";
    ASSERT_EQ(bitmap.SaveBmp(out.string()), 1);
    const std::string bytes = Slurp(out);
    // The file and info headers take 14 + 40 = 54 bytes. A row of three pixels takes 9 bytes and
    // is padded to 12.
    ASSERT_EQ(bytes.size(), 54u + 2 * 12);
    // Bottom row first: 0C 0B 0A, 0F 0E 0D, 12 11 10, three zero bytes.
    EXPECT_EQ(bytes.substr(54, 12), std::string("\x0C\x0B\x0A\x0F\x0E\x0D\x12\x11\x10\0\0\0", 12));
    // The top row starts at 54 + 12 = 66, and its first pixel 0x010203 is stored blue first.
    EXPECT_EQ(bytes.substr(66, 3), std::string("\x03\x02\x01", 3));

    // PNG loses nothing, so the last pixel of the bottom row must come back equal.
    ASSERT_EQ(bitmap.SaveImageFile((platform::TempFolder() / "out.png").string()), 1);
    CDavBitmap again((platform::TempFolder() / "out.png").string());
    ASSERT_EQ(again.LoadImage(document, 1, 0, 0), 1);
    EXPECT_EQ(again.GetPixel(2, 1), bitmap.GetPixel(2, 1));
    EXPECT_EQ(bitmap.SaveImageFile(""), 0);
}

TEST(BitmapHeaderSize, JpegSegmentsAreWalkedGifAndPngRead)
{
    render::Image image;
    // Neither side is a multiple of 8, so a size taken from whole JPEG blocks, 40 by 24, would not
    // pass.
    ASSERT_TRUE(render::AllocateImage(image, 37, 21, false));
    std::string jpeg;
    ASSERT_TRUE(render::EncodeJpeg(image, 80, jpeg));
    // An Exif segment in front of everything else.
    const std::string exif = std::string("\xFF\xE1\x00\x10", 4) + "Exif" + std::string(10, '\0');
    // Goes in behind the two-byte start marker. The segment's length field 0x0010 counts itself,
    // "Exif" and ten zeros, 2 + 4 + 10 = 16, and the reader has to skip by it to reach the frame
    // header with the size.
    jpeg.insert(2, exif);
    int w = 0, h = 0;
    ASSERT_EQ(CShapeBitmap::GetImageSize(Write("exif.jpg", jpeg).string(), w, h), 1);
    EXPECT_EQ(w, 37);
    EXPECT_EQ(h, 21);

    const auto gif = Gif("size.gif", 5, 3, {0, 0xFFFFFF}, std::vector<int>(15, 0), -1);
    ASSERT_EQ(CShapeBitmap::GetImageSize(gif.string(), w, h), 1);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);

    platform::ScopedMessageRecorder messages;
    // The size in a PNG ends at byte 24: signature 8, chunk length 4, chunk type 4, width 4 and
    // height 4. This file is one byte short.
    EXPECT_EQ(CShapeBitmap::GetImageSize(Write("short.png", std::string(23, 'x')).string(), w, h), 0);
    // Long enough and with a correct signature and a chunk length of 13, but the first chunk is
    // not IHDR, so its bytes must not be taken for a size.
    std::string png = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0DtEXt", 16) + std::string(16, '\0');
    EXPECT_EQ(CShapeBitmap::GetImageSize(Write("notihdr.png", png).string(), w, h), 0);
    // Files that open but hold no usable header fail without a message; only the missing file
    // below brings boxes, two of them.
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_EQ(CShapeBitmap::GetImageSize("/nonexistent/x.png", w, h), 0);
    EXPECT_EQ(messages.shown.size(), 2u);
}

}  // namespace
