// Pictures made by ImageMagick, netpbm and gifsicle, loaded the way a
// document loads them (imgdecode) and compared with ImageMagick's own
// decoding: every colour and alpha value equal, JPEG within 40 dB; the header
// sizes agree with identify.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../../support/RunProgram.h"
#include "platform/Folders.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

// How a case is judged. Exact wants compare's count of differing pixels to be 0, Psnr wants "inf"
// or at least 40 dB, and Refused wants imgdecode to fail with its message about 4 bit images,
// which ends the case before a reference picture is made.
enum class Check { Exact, Psnr, Refused };

struct CorpusCase {
    const char* name;  // also the file name
    const char* tools; // programs the maker needs, space separated
    const char* make;  // shell command; $IN is the base picture, $ALPHA one with alpha, $OUT the file
    Check check;
};

// googletest finds this by argument-dependent lookup and prints the name instead of the bytes of
// the struct.
void PrintTo(const CorpusCase& c, std::ostream* os) { *os << c.name; }

bool OnPath(const std::string& tool)
{
    // command -v is built into the shell, hence the detour through sh. It exits with 0 only if the
    // name resolves to something that can be run.
    return RunProgram("/bin/sh", {"-c", "command -v " + tool + " >/dev/null"}).exitCode == 0;
}

ProgramRun Shell(const std::string& command, const fs::path& folder)
{
    // Commands run inside folder and can therefore use bare file names. The && stops them from
    // running elsewhere if cd fails. The path is put in single quotes, so it must not contain one.
    return RunProgram("/bin/sh", {"-c", "cd '" + folder.string() + "' && " + command});
}

std::string Slurp(const fs::path& p)
{
    // Binary mode keeps every byte as it is on disk. A file that cannot be opened yields an empty
    // string.
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class ImageCorpus : public ::testing::TestWithParam<CorpusCase> {
protected:
    // Runs once before the first case and makes the two pictures the commands start from:
    // base.png, and alpha.png with a gradient as its alpha channel. The width of 61 makes row
    // padding matter: 61 pixels of 3 bytes are 183 bytes, which BMP pads to 184, and 61 one-bit
    // pixels leave 3 bits of the eighth byte unused.
    static void SetUpTestSuite()
    {
        s_Folder = platform::TempFolder() / "corpus";
        fs::create_directories(s_Folder);
        // Without convert nothing is made here; each case lists convert among its tools and
        // reports the lack itself.
        if (OnPath("convert"))
            Shell("convert rose: -resize 61x37! base.png && "
                  "convert base.png \\( -size 61x37 gradient:white-black \\) -alpha off -compose copy_opacity "
                  "-composite -depth 8 PNG32:alpha.png",
                  s_Folder);
    }
    // Static because googletest constructs a new fixture object for each case, while the folder is
    // shared by the whole suite.
    static fs::path s_Folder;
};
fs::path ImageCorpus::s_Folder;

TEST_P(ImageCorpus, DecodesAsImageMagickDoes)
{
    const CorpusCase& c = GetParam();
    std::string tools = c.tools;
    // Splits the list at spaces. For "convert pnmtopng" the first round takes 0 to 7 and moves on
    // to 8; the second finds no space, so min gives the length 16, and at becomes 17, which ends
    // the loop.
    for (std::size_t at = 0; at < tools.size();) {
        const std::size_t end = std::min(tools.find(' ', at), tools.size());
        const std::string tool = tools.substr(at, end - at);
        if (!tool.empty() && !OnPath(tool))
            PELLWICK_CLIENT_MISSING(tool << " is not installed");
        at = end + 1;
    }
    const fs::path& folder = s_Folder;
    const std::string file = c.name;
    std::string make = c.make;
    // The placeholders are replaced here, before the shell could expand them as variables.
    // "convert $IN -depth 8 PNG24:$OUT" becomes "convert base.png -depth 8 PNG24:rgb8.png". The
    // inner loop ends because no replacement value contains its own key.
    for (auto [key, value] : {std::pair{"$IN", "base.png"}, {"$ALPHA", "alpha.png"}, {"$OUT", file.c_str()}})
        for (std::size_t at; (at = make.find(key)) != std::string::npos;)
            make.replace(at, std::string(key).size(), value);
    const ProgramRun made = Shell(make, folder);
    ASSERT_EQ(made.exitCode, 0) << make << "\n" << made.err;

    const std::string decoder = std::string(PELLWICK_BUILD_DIR) + "/tools/imgdecode/imgdecode";
    const fs::path ours = folder / (file + ".ours.png");
    // One run gives both results: the decoded picture goes to ours, and the --info text in run.out
    // is searched for the header size at the end.
    const ProgramRun run = RunProgram(decoder, {(folder / file).string(), "-o", ours.string(), "--info"});
    if (c.check == Check::Refused) {
        EXPECT_NE(run.exitCode, 0) << run.out;
        // The message is checked as well as the exit code, so that a failure for another reason,
        // such as an unreadable file, does not pass as a refusal.
        EXPECT_NE(run.err.find("4 bit images are not supported"), std::string::npos) << run.err;
        return;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err;

    // ImageMagick's picture of the first frame, always with alpha. "-alpha set"
    // makes a picture without alpha opaque: PNG32 alone writes whatever its
    // pixel cache held there, now and then transparent under load.
    const ProgramRun reference = Shell("convert '" + file + "[0]' -auto-orient -alpha set -colorspace sRGB -depth 8 PNG32:'" + file +
                                           ".ref.png'",
                                       folder);
    ASSERT_EQ(reference.exitCode, 0) << reference.err;
    // AE is the number of pixels that differ, so "0" means equal in all the compared channels.
    const std::string metric = c.check == Check::Exact ? "AE" : "PSNR";
    // compare prints the metric to stderr, which 2>&1 brings into out. The exit code is not
    // checked, because compare also returns 1 for pictures that merely differ.
    const ProgramRun compared = Shell("compare -channel RGBA -metric " + metric + " '" + file + ".ref.png' '" +
                                          ours.filename().string() + "' null: 2>&1",
                                      folder);
    // Only the PSNR branch uses this number. An error message that does not start with a number
    // parses as 0 and so fails the 40 dB limit.
    const double value = std::atof(compared.out.c_str());
    if (c.check == Check::Exact)
        EXPECT_EQ(compared.out, "0") << file;
    else
        EXPECT_TRUE(compared.out.rfind("inf", 0) == 0 || value >= 40.0) << file << ": " << compared.out;

    // Header sizes of the formats that have them.
    const std::string ext = file.substr(file.rfind('.') + 1);
    if (ext == "png" || ext == "gif" || ext == "jpg") {
        // %W and %H give the size of the canvas, not of the frame's own rectangle, and [0] keeps
        // the answer to one frame for animated.gif. An answer of "61 37" is looked up as
        // "headerSize":[61,37].
        const ProgramRun identify = Shell("identify -format '%W %H' '" + file + "[0]'", folder);
        std::string w, h;
        std::istringstream(identify.out) >> w >> h;
        EXPECT_NE(run.out.find("\"headerSize\":[" + w + "," + h + "]"), std::string::npos) << run.out;
    }
}

// Where a second tool is listed, the picture is piped through it, so that the decoder also meets
// files from other encoders. The refused cases are the two 4 bit palette pictures, pal4.png and
// b4.bmp; the 4 bit greyscale grey4.png has to decode exactly.
INSTANTIATE_TEST_SUITE_P(
    Corpus, ImageCorpus,
    ::testing::Values(
        // PNG
        CorpusCase{"rgb8.png", "convert", "convert $IN -depth 8 PNG24:$OUT", Check::Exact},
        CorpusCase{"rgb16.png", "convert", "convert $IN -depth 16 PNG48:$OUT", Check::Exact},
        CorpusCase{"rgba8.png", "convert", "convert $ALPHA PNG32:$OUT", Check::Exact},
        CorpusCase{"rgba16.png", "convert", "convert $ALPHA -depth 16 PNG64:$OUT", Check::Exact},
        CorpusCase{"pal8.png", "convert", "convert $IN -colors 200 PNG8:$OUT", Check::Exact},
        CorpusCase{"pal8trns.png", "convert", "convert $IN -colors 60 -fill none -opaque '#000000' -transparent white PNG8:$OUT", Check::Exact},
        CorpusCase{"pal4.png", "convert", "convert $IN -colors 12 -define png:bit-depth=4 -define png:color-type=3 $OUT", Check::Refused},
        CorpusCase{"pal1.png", "convert", "convert $IN -monochrome -define png:bit-depth=1 -define png:color-type=3 $OUT", Check::Exact},
        CorpusCase{"grey1.png", "convert", "convert $IN -monochrome -define png:bit-depth=1 -define png:color-type=0 $OUT", Check::Exact},
        CorpusCase{"grey4.png", "convert", "convert $IN -colorspace Gray -define png:bit-depth=4 -define png:color-type=0 $OUT", Check::Exact},
        CorpusCase{"grey8.png", "convert", "convert $IN -colorspace Gray -define png:bit-depth=8 -define png:color-type=0 $OUT", Check::Exact},
        CorpusCase{"grey16.png", "convert", "convert $IN -colorspace Gray -depth 16 -define png:color-type=0 $OUT", Check::Exact},
        CorpusCase{"greyalpha.png", "convert", "convert $ALPHA -colorspace Gray -define png:color-type=4 $OUT", Check::Exact},
        CorpusCase{"interlaced.png", "convert pnmtopng", "convert $IN ppm:- | pnmtopng -interlace > $OUT", Check::Exact},
        CorpusCase{"netpbm.png", "convert pnmtopng", "convert $IN ppm:- | pnmtopng > $OUT", Check::Exact},
        // GIF
        CorpusCase{"plain.gif", "convert", "convert $IN -colors 64 $OUT", Check::Exact},
        CorpusCase{"transparent.gif", "convert", "convert $ALPHA -channel A -threshold 50% +channel -colors 64 $OUT", Check::Exact},
        CorpusCase{"interlaced.gif", "convert gifsicle", "convert $IN -colors 64 gif:- | gifsicle --interlace > $OUT", Check::Exact},
        CorpusCase{"animated.gif", "convert gifsicle",
                   "convert $IN -colors 64 f1.gif && convert $IN -flip -colors 64 f2.gif && gifsicle --loopcount f1.gif f2.gif > $OUT",
                   Check::Exact},
        CorpusCase{"netpbm.gif", "convert ppmtogif", "convert $IN -colors 64 ppm:- | ppmtogif > $OUT 2>/dev/null", Check::Exact},
        // JPEG
        CorpusCase{"baseline.jpg", "convert", "convert $IN -quality 92 $OUT", Check::Psnr},
        CorpusCase{"progressive.jpg", "convert", "convert $IN -quality 92 -interlace Plane $OUT", Check::Psnr},
        CorpusCase{"grey.jpg", "convert", "convert $IN -colorspace Gray -quality 92 $OUT", Check::Psnr},
        CorpusCase{"cmyk.jpg", "convert", "convert $IN -colorspace CMYK -quality 95 $OUT", Check::Psnr},
        // TIFF
        CorpusCase{"plain.tif", "convert", "convert $IN -compress none $OUT", Check::Exact},
        CorpusCase{"lzw.tif", "convert", "convert $IN -compress lzw $OUT", Check::Exact},
        CorpusCase{"netpbm.tif", "convert pnmtotiff", "convert $IN ppm:- | pnmtotiff > $OUT 2>/dev/null", Check::Exact},
        // BMP
        CorpusCase{"b1.bmp", "convert", "convert $IN -monochrome -type bilevel BMP3:$OUT", Check::Exact},
        CorpusCase{"b4.bmp", "convert", "convert $IN -colors 16 -type palette -depth 4 BMP3:$OUT", Check::Refused},
        CorpusCase{"b8.bmp", "convert", "convert $IN -colors 200 -type palette BMP3:$OUT", Check::Exact},
        CorpusCase{"rle8.bmp", "convert", "convert $IN -colors 200 -type palette -compress RLE BMP3:$OUT", Check::Exact},
        CorpusCase{"b16.bmp", "convert", "convert $IN -define bmp:subtype=RGB565 BMP:$OUT", Check::Exact},
        CorpusCase{"b24.bmp", "convert", "convert $IN -type truecolor BMP3:$OUT", Check::Exact},
        CorpusCase{"v5alpha.bmp", "convert", "convert $ALPHA BMP:$OUT", Check::Exact},
        CorpusCase{"netpbm.bmp", "convert ppmtobmp", "convert $IN ppm:- | ppmtobmp > $OUT 2>/dev/null", Check::Exact},
        // Targa and PCX
        CorpusCase{"bottom.tga", "convert", "convert $IN -set comment 'an id' -compress none $OUT", Check::Exact},
        CorpusCase{"pcx24.pcx", "convert", "convert $IN $OUT", Check::Exact},
        CorpusCase{"pcx8.pcx", "convert", "convert $IN -colors 200 -type palette $OUT", Check::Exact},
        CorpusCase{"netpbm.pcx", "convert ppmtopcx", "convert $IN ppm:- | ppmtopcx > $OUT 2>/dev/null", Check::Exact}),
    [](const auto& info) {
        // googletest accepts only letters, digits and underscores in parameter names, and they
        // must be unique. "rgb8.png" becomes "rgb8_png"; keeping the extension tells netpbm.png
        // from netpbm.gif.
        std::string name = info.param.name;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch)))
                ch = '_';
        return name;
    });

// Top-down forms ImageMagick does not write, made from its bottom-up files
// by turning the rows around and flagging the header: they must decode to
// the same picture.
TEST(ImageCorpusOrders, TopDownBmpAndTopOriginTargaMatchTheirBottomUpSource)
{
    if (!OnPath("convert") || !OnPath("compare"))
        PELLWICK_CLIENT_MISSING("ImageMagick is not installed");
    const fs::path folder = platform::TempFolder() / "orders";
    fs::create_directories(folder);
    // The references are made from the bottom-up files only, and the turned files are later
    // compared with the same ones. Uncompressed Targa is needed because flipRows relies on rows of
    // equal length.
    ASSERT_EQ(Shell("convert rose: -resize 61x37! -type truecolor BMP3:up.bmp && "
                    "convert rose: -resize 61x37! -set comment 'an id' -compress none up.tga && "
                    "convert up.bmp -auto-orient -alpha set -depth 8 PNG32:up.bmp.ref.png && "
                    "convert up.tga -auto-orient -alpha set -depth 8 PNG32:up.tga.ref.png",
                    folder)
                  .exitCode,
              0);
    // Must match the size in the convert commands above, as the row arithmetic and the new height
    // are computed from it.
    const int w = 61, h = 37;
    // Copies rows from the untouched bytes into a second string, so no row is overwritten before
    // it is read: row 0 receives row 36, row 1 receives row 35. Whatever lies before offset or
    // after the last row stays as it was.
    auto flipRows = [&](std::string& bytes, std::size_t offset, std::size_t stride) {
        std::string flipped = bytes;
        for (int y = 0; y < h; ++y)
            flipped.replace(offset + stride * y, stride, bytes, offset + stride * (h - 1 - y), stride);
        bytes = flipped;
    };
    std::string bmp = Slurp(folder / "up.bmp");
    // Bytes 10 and up hold the little-endian offset of the pixels; the low two are enough for the
    // short headers of a truecolor file. The casts prevent bytes above 127 from being
    // sign-extended.
    const std::size_t bmpOffset = static_cast<unsigned char>(bmp[10]) | static_cast<unsigned char>(bmp[11]) << 8;
    // BMP rows are padded to a multiple of 4 bytes: 183 becomes 184.
    flipRows(bmp, bmpOffset, (w * 3 + 3) / 4 * 4);
    // The height is a signed 32 bit field at byte 22, and a negative value marks a top-down
    // bitmap. -37 is stored as DB FF FF FF, lowest byte first.
    const std::int32_t negative = -h;
    for (int i = 0; i < 4; ++i)
        bmp[22 + i] = static_cast<char>(static_cast<std::uint32_t>(negative) >> (8 * i));
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // the decoder opens it.
    std::ofstream(folder / "down.bmp", std::ios::binary) << bmp;

    std::string tga = Slurp(folder / "up.tga");
    // Byte 0 is the length of the ID field. A non-empty one is required so that the decoder has to
    // skip it to find the pixels.
    ASSERT_NE(tga[0], 0) << "ImageMagick wrote no ID field";
    // The pixels follow the 18 byte header and the ID, so an ID of 5 bytes would put them at 23.
    const std::size_t tgaOffset = 18 + static_cast<unsigned char>(tga[0]);
    flipRows(tga, tgaOffset, static_cast<std::size_t>(w) * 3);
    // Bit 0x20 of the descriptor byte says that the first row is the top one. Targa rows have no
    // padding, hence the plain stride of 183 above.
    tga[17] = static_cast<char>(tga[17] | 0x20);
    std::ofstream(folder / "down.tga", std::ios::binary) << tga;

    const std::string decoder = std::string(PELLWICK_BUILD_DIR) + "/tools/imgdecode/imgdecode";
    for (const char* name : {"up.bmp", "down.bmp", "up.tga", "down.tga"}) {
        const ProgramRun run = RunProgram(decoder, {(folder / name).string(), "-o", (folder / (std::string(name) + ".png")).string()});
        ASSERT_EQ(run.exitCode, 0) << name << run.err;
        // Both orders of a format share one reference: down.bmp is held against up.bmp.ref.png,
        // just like up.bmp.
        const std::string ref = std::string("up.") + (std::string(name).ends_with("bmp") ? "bmp" : "tga") + ".ref.png";
        const ProgramRun compared =
            Shell("compare -channel RGBA -metric AE " + ref + " '" + name + ".png' null: 2>&1", folder);
        EXPECT_EQ(compared.out, "0") << name;
    }
}

}  // namespace
