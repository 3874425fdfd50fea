// A picture that is small on disk and large in memory: the commands hold its
// pixels once, and when even that does not fit they say so and end.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "PublishFixture.h"
#include "model/bitmap/ShapeBitmap.h"

namespace fs = std::filesystem;

namespace {

// A PNG of `side` x `side` red pixels, compressed to a few hundred KB.
void WriteRedSquarePng(const fs::path& path, unsigned side)
{
    auto be32 = [](std::string& out, std::uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out += static_cast<char>(v >> shift);
    };
    auto chunk = [&](std::string& out, const char* type, const std::string& data) {
        be32(out, static_cast<std::uint32_t>(data.size()));
        const std::string body = type + data;
        out += body;
        be32(out, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(body.data()), body.size())));
    };
    std::string header;
    be32(header, side);
    be32(header, side);
    header += std::string("\x08\x02\x00\x00\x00", 5);
    std::string row(1 + side * 3, '\0');
    for (unsigned x = 0; x < side; ++x)
        row[1 + x * 3] = '\xFF';
    z_stream z{};
    deflateInit(&z, 9);
    std::string data;
    char window[1 << 16];
    for (unsigned y = 0; y <= side; ++y) {
        z.next_in = reinterpret_cast<Bytef*>(row.data());
        z.avail_in = y < side ? static_cast<uInt>(row.size()) : 0;
        do {
            z.next_out = reinterpret_cast<Bytef*>(window);
            z.avail_out = sizeof window;
            deflate(&z, y < side ? Z_NO_FLUSH : Z_FINISH);
            data.append(window, sizeof window - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    std::string png = "\x89PNG\r\n\x1a\n";
    chunk(png, "IHDR", header);
    chunk(png, "IDAT", data);
    chunk(png, "IEND", "");
    std::ofstream(path, std::ios::binary) << png;
}

}  // namespace

class LargePicture : public PublishFixture {};

// An 8000 x 8000 picture (256 MB of pixels) fills a square. Drawing the
// stage and writing the movie hold it once: they run under a 1 GB address
// limit in far less, and under a limit it cannot fit in they end with a
// message and exit 1, not an abort.
TEST_F(LargePicture, IsHeldOnceAndALackOfMemoryIsSaid)
{
#ifdef PELLWICK_SANITIZED_PROGRAM
    GTEST_SKIP() << "the sanitizers' own reservations take the address space a limit gives";
#endif
    WriteRedSquarePng(m_Folder / "large.png", 8000);
    auto* bitmap = new CDavBitmap((m_Folder / "large.png").string());
    Main().AddShapeBitmap(bitmap);
    NSidedShape* square = Definition(Main(), "square");
    Polygon(Main(), square, 0, 300, 200, 4, 80, 0);
    square->SetFillBitmap(bitmap);
    const fs::path doc = m_Folder / "large.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1) << m_Messages.LastText();
    for (const std::string& command :
         {"render '" + doc.string() + "' -o '" + (m_Folder / "large-out.png").string() + "'",
          "export '" + doc.string() + "' --swf -o '" + (m_Folder / "large.swf").string() + "'"}) {
        auto run = [&](long limitKb) {
            return RunShell("ulimit -v " + std::to_string(limitKb) +
                            "; PELLWICK_HOME='" PELLWICK_BUILD_DIR "/resources' exec '" PELLWICK_PROGRAM "' " +
                            command);
        };
        const ProgramRun fits = run(1000000);
        EXPECT_EQ(fits.exitCode, 0) << command << fits.err;
        EXPECT_LT(fits.peakKb, 420000) << command;
        const ProgramRun tight = run(400000);
        EXPECT_EQ(tight.exitCode, 1) << command << tight.err;
        EXPECT_NE(tight.err.find("pellwick: there is not enough memory"), std::string::npos) << command << tight.err;
    }
    EXPECT_TRUE(fs::exists(m_Folder / "large-out.png"));
    EXPECT_TRUE(fs::exists(m_Folder / "large.swf"));
}
