/*
 * Writes whole movies to disk through WriteMovie, then reads the files back and checks the bytes.
 * A compressed file is first unpacked by Inflate, so that its body can be compared with literal
 * bytes. ShowFrames and TwoFrameTraceBody supply the frames, and their result ends up as the frame
 * count in the header.
 */
#include <gtest/gtest.h>

#include <zlib.h>

#include "SwfTestSupport.h"
#include "platform/Folders.h"

using namespace swf_test;
namespace fs = std::filesystem;

namespace {

fs::path OutputPath(const std::string& name) { return swf_test::OutputFile("out", name); }

Bytes Inflate(const Bytes& file)
{
    Bytes out(file.begin(), file.begin() + 8);
    // Bytes 4 to 7 hold the length low byte first, and it counts the whole unpacked file with its
    // 8 header bytes. The header itself is never compressed, so uncompress gets length - 8 as its
    // room.
    uint32_t length = file[4] | file[5] << 8 | file[6] << 16 | uint32_t(file[7]) << 24;
    out.resize(length);
    uLongf size = length - 8;
    EXPECT_EQ(uncompress(out.data() + 8, &size, file.data() + 8, file.size() - 8), Z_OK);
    EXPECT_EQ(size, length - 8);
    return out;
}

// The return value is the number of frames written; WriteMovie passes it on and the header repeats
// it.
int ShowFrames(CExportSwf& w)
{
    w.WriteShowFrame();
    return 1;
}

TEST(MovieFile, EmptyVersion6MovieIsCompressedWithTheUncompressedLength)
{
    SimpleSwfDocument doc;
    CExportSwf0 writer;
    fs::path path = OutputPath("empty6.swf");
    ASSERT_EQ(WriteMovie(writer, doc, 6, path, ShowFrames), 1);
    Bytes file = ReadFile(path);
    ASSERT_GT(file.size(), 8u);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 3), "CWS");
    EXPECT_EQ(file[3], 6);
    Bytes plain = Inflate(file);
    EXPECT_EQ(Hex({plain.begin() + 8, plain.end()}),
              // RECT Nbits 15 (0, 11000, 0, 8000), rate 12.0, 1 frame,
              // SetBackgroundColor white, ShowFrame, End.
              "78 00 05 5F 00 00 0F A0 00 00 0C 01 00 43 02 FF FF FF 40 00 00 00");
    EXPECT_FALSE(fs::exists(CExportSwf0::TempFilePath()));
}

TEST(MovieFile, UncompressedWhenOffOrBelowVersion6)
{
    for (auto [version, compress] : {std::pair{5, true}, std::pair{6, false}}) {
        SimpleSwfDocument doc;
        doc.compress = compress;
        CExportSwf0 writer;
        fs::path path = OutputPath("plain.swf");
        ASSERT_EQ(WriteMovie(writer, doc, version, path, ShowFrames), 1);
        Bytes file = ReadFile(path);
        EXPECT_EQ(std::string(file.begin(), file.begin() + 3), "FWS");
        EXPECT_EQ(file[3], version);
        // Two of the four length bytes are enough here, as the file is far below 65536 bytes.
        EXPECT_EQ(file[4] | file[5] << 8, static_cast<int>(file.size()));
    }
}

}  // namespace

namespace {

TEST(MovieFile, ActionFramesAreWholeTagsInFrameOrder)
{
    SimpleSwfDocument doc;
    CExportSwf0 writer;
    fs::path path = OutputPath("trace2.swf");
    ASSERT_EQ(WriteMovie(writer, doc, 8, path, TwoFrameTraceBody), 1);
    Bytes plain = Inflate(ReadFile(path));
    // Header, FileAttributes, SetBackgroundColor; then the two frames and End.
    EXPECT_EQ(Hex({plain.begin() + 8 + 13 + 6 + 5, plain.end()}),
              "0C 03 96 07 00 00 68 65 6C 6C 6F 00 26 00 40 00 "
              "0F 03 96 09 00 00 66 72 61 6D 65 20 32 00 26 07 00 40 00 00 00");
    // The frame size takes 9 bytes and the rate 2, so the frame count starts 11 bytes after the
    // 8-byte header.
    EXPECT_EQ(plain[8 + 11] | plain[8 + 12] << 8, 2);
}

}  // namespace
