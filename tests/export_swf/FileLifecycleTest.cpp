/*
 * Follows an export from Begin through buffering and flushing to the finished file, and checks
 * what is left behind on success and on failure. WriteMovie drives a complete export with a body
 * callback such as BigFrames, while the lower tests call Begin, the write methods and FlushBuffer
 * themselves and end with Abort. A ScopedMessageRecorder collects the messages that the writer
 * would show. The temporary file is part of the state under test: it goes away after success or an
 * exceeded limit, and stays when the destination cannot be created.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "../support/TestFolder.h"
#include "SwfTestSupport.h"
#include "platform/Messages.h"

using namespace swf_test;
namespace fs = std::filesystem;

namespace {

fs::path OutputFolder()
{
    return OwnTestFolder(fs::path(PELLWICK_BUILD_DIR) / "tests" / "export_swf" / "lifecycle");
}

// Frames of one DoAction tag each, `bytesPerFrame` long, flushed between tags
// as the body writers do.
std::function<int(CExportSwf&)> BigFrames(int frames, int bytesPerFrame)
{
    // Captures by value, because the callback runs after BigFrames has returned.
    return [=](CExportSwf& w) {
        for (int f = 0; f < frames; ++f) {
            w.BeginDoAction();
            for (int i = 0; i < bytesPerFrame; ++i)
                w.WriteUI8(0x07);  // Stop
            w.EndActionTag();
            w.WriteShowFrame();
            // The flush comes after the action tag is closed. Closing a tag fills in its length in
            // the buffer, which is impossible once the header has gone to the file.
            w.FlushBuffer(0);
        }
        // The number returned is the frame count that ends up in the movie header.
        return frames;
    };
}

// The top byte is widened to unsigned before the shift, since a value of 0x80 or more shifted by
// 24 does not fit a signed int.
uint32_t Le32(const Bytes& b, size_t at) { return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24; }

TEST(FileLifecycle, LargeMovieSpillsAndStillGetsItsFrameCount)
{
    platform::ScopedMessageRecorder messages;
    SimpleSwfDocument doc;
    // Without compression the header fields and the closing End tag can be read at fixed places in
    // the file.
    doc.compress = false;
    CExportSwf0 writer;
    fs::path path = OutputFolder() / "large.swf";
    // 40 frames of 100,000 bytes make about 4 MB, more than the buffer holds, so the header is
    // already in the file when the frame count becomes known.
    ASSERT_EQ(WriteMovie(writer, doc, 6, path, BigFrames(40, 100'000)), 1);
    EXPECT_GE(writer.m_FlushCount, 2);
    Bytes file = ReadFile(path);
    EXPECT_EQ(std::string(file.begin(), file.begin() + 3), "FWS");
    EXPECT_EQ(Le32(file, 4), file.size());
    // RECT of 9 bytes, rate, then the patched count.
    EXPECT_EQ(file[8 + 9 + 2] | file[8 + 9 + 3] << 8, 40);
    EXPECT_EQ(Hex({file.end() - 2, file.end()}), "00 00");
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(fs::exists(CExportSwf0::TempFilePath()));
}

// The warning is about the file written: a compressed movie whose header
// declares more than 5 MB is small on disk and gets none; the same movie
// uncompressed gets one.
TEST(FileLifecycle, MovieWarnsOnceWhenItsFileIsAboveFiveMegabytes)
{
    for (const bool compress : {true, false}) {
        platform::ScopedMessageRecorder messages;
        SimpleSwfDocument doc;
        doc.compress = compress;
        CExportSwf0 writer;
        fs::path path = OutputFolder() / (compress ? "huge-compressed.swf" : "huge.swf");
        ASSERT_EQ(WriteMovie(writer, doc, 7, path, BigFrames(51, 100'000)), 1);
        Bytes file = ReadFile(path);
        EXPECT_EQ(std::string(file.begin(), file.begin() + 3), compress ? "CWS" : "FWS");
        // 51 frames of 100,000 bytes give 5.1 million. The header states the uncompressed length
        // in both rounds, so it cannot be what decides the warning.
        EXPECT_GT(Le32(file, 4), 5'000'000u);
        if (compress) {
            EXPECT_LT(file.size(), 100'000u);
            EXPECT_TRUE(messages.shown.empty()) << messages.shown[0].text;
            continue;
        }
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_NE(messages.shown[0].text.find("greater than 5 MB"), std::string::npos);
        EXPECT_EQ(messages.shown[0].flags & platform::MB_ICONMASK, platform::MB_ICONINFORMATION);
    }
}

// Nothing is flushed here, so the buffer fills up to its limit. The byte that would reach
// 3,060,000 is refused, the writer turns to failed, and the writes after it change neither the
// length nor the number of messages.
TEST(FileLifecycle, OutputLimitShowsOneMessageAndAbandonsTheExport)
{
    const int limit = 3'060'000;  // the buffered output stays below this

    platform::ScopedMessageRecorder messages;
    SimpleSwfDocument doc;
    CExportSwf0 writer;
    writer.SetDocument(&doc);
    ASSERT_EQ(writer.Begin(6), 1);
    ASSERT_TRUE(fs::exists(CExportSwf0::TempFilePath()));
    writer.BeginDoAction();
    while (writer.GetLength() < limit - 1)
        writer.WriteUI8(0x07);
    EXPECT_FALSE(writer.Failed());
    writer.WriteUI8(0x07);  // would reach the limit
    writer.WriteUI32(0);
    writer.EndActionTag();
    EXPECT_EQ(writer.GetLength(), limit - 1);
    EXPECT_TRUE(writer.Failed());
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_NE(messages.shown[0].text.find("Exceeded size of SWF 2 MB output buffer."), std::string::npos);
    EXPECT_FALSE(fs::exists(CExportSwf0::TempFilePath()));

    // The next export starts clean.
    ASSERT_EQ(writer.Begin(6), 1);
    EXPECT_FALSE(writer.Failed());
    // Only the signature (3), the version (1) and the file length (4) are written at this point.
    EXPECT_EQ(writer.GetLength(), 8);
    writer.Abort(1);
}

TEST(FileLifecycle, TemporaryFileThatCannotBeCreatedFailsBegin)
{
    platform::ScopedMessageRecorder messages;
    fs::path temp = CExportSwf0::TempFilePath();
    fs::create_directory(temp);
    // A directory at the path blocks opening it as a file, and a file inside keeps the directory
    // from being removed by a plain delete.
    std::ofstream(temp / "keep") << "x";
    CExportSwf0 writer;
    EXPECT_EQ(writer.Begin(6), 0);
    ASSERT_EQ(messages.shown.size(), 1u);
    // Searching backwards from position 0 tests for a prefix; the system's own reason follows and
    // is not compared.
    EXPECT_EQ(messages.shown[0].text.rfind("Can't create " + temp.string() + "\r\n\r\n", 0), 0u)
        << messages.shown[0].text;
    fs::remove_all(temp);
}

// The finished movie cannot reach its folder, so the export returns 0 with one message, compressed
// or not, and the temporary file is kept until the writer is aborted.
TEST(FileLifecycle, UnwritableDestinationKeepsTheTemporaryFile)
{
    for (bool compress : {false, true}) {
        platform::ScopedMessageRecorder messages;
        SimpleSwfDocument doc;
        doc.compress = compress;
        CExportSwf0 writer;
        fs::path missing = OutputFolder() / "no-such-folder" / "movie.swf";
        EXPECT_EQ(WriteMovie(writer, doc, 6, missing, BigFrames(1, 10)), 0);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].text, "Can't create " + missing.string() + "\r\n\r\nAll or part of the path is invalid.");
        EXPECT_TRUE(fs::exists(CExportSwf0::TempFilePath()));
        writer.Abort(1);
    }
}

TEST(FileLifecycle, ExistingDestinationIsReplacedWhole)
{
    fs::path path = OutputFolder() / "replaced.swf";
    // The old file is far longer than the new movie. If it were overwritten without being cut, its
    // tail would remain and the length in the header would not match the file size.
    std::ofstream(path, std::ios::binary) << std::string(100'000, 'x');
    SimpleSwfDocument doc;
    doc.compress = false;
    CExportSwf0 writer;
    ASSERT_EQ(WriteMovie(writer, doc, 6, path, BigFrames(1, 10)), 1);
    Bytes file = ReadFile(path);
    EXPECT_EQ(Le32(file, 4), file.size());
    EXPECT_LT(file.size(), 100u);
    // A name starting with a dot would be a leftover of a replacement made through a hidden file
    // beside the destination.
    for (const auto& entry : fs::directory_iterator(OutputFolder()))
        EXPECT_NE(entry.path().filename().string().front(), '.') << "stray " << entry.path();
}

}  // namespace

namespace {

// A tag whose header already went to the file cannot be closed in the
// buffer; the writer leaves the bytes alone rather than patch at a negative
// offset.
TEST(FileLifecycle, ClosingATagFlushedToTheFileChangesNothing)
{
    SimpleSwfDocument doc;
    CExportSwf0 writer;
    writer.SetDocument(&doc);
    ASSERT_EQ(writer.Begin(6), 1);
    writer.BeginTag(12);
    writer.WriteUI8(7);
    writer.FlushBuffer(1);
    for (int i = 0; i < 20; ++i)
        writer.WriteUI8(0);
    EXPECT_EQ(writer.EndTag(1), 0);
    EXPECT_EQ(writer.GetLength(), 20);
    // The tag began at offset 8, right after the file header. After the flush that index holds one
    // of the 20 zero bytes, which a stale patch would overwrite.
    EXPECT_EQ(writer.Buffer()[8], 0);
    writer.MoveBytes(3'072'000 - 1, 0, 2);  // beyond the buffer: ignored
    EXPECT_EQ(writer.GetLength(), 20);
    writer.Abort(1);
}

}  // namespace

namespace {

// The buffer is cleared after a flush only as far as it was written: every
// way of writing must leave nothing behind for the next bytes to merge with.
TEST(FileLifecycle, FlushLeavesTheWholeBufferClear)
{
    struct Case {
        const char* name;
        std::function<void(CExportSwf0&)> write;
    };
    const std::vector<Case> cases = {
        {"bytes", [](CExportSwf0& w) { for (int i = 0; i < 5000; ++i) w.WriteUI8(0xFF); }},
        {"bits left open", [](CExportSwf0& w) { w.WriteUI8(0xFF); w.WriteBits(7, 3); }},
        {"long tag header", [](CExportSwf0& w) {
             // 100 bytes do not fit a short header, so closing the tag moves the body to make room
             // for the 32-bit length.
             w.BeginTag(12);
             for (int i = 0; i < 100; ++i) w.WriteUI8(0xEE);
             w.EndTag(1);
         }},
        {"bytes moved far ahead", [](CExportSwf0& w) {
             // The copy lands at 2,500,000, far past the 72 bytes written so far. Clearing only up
             // to the current length would leave it behind.
             for (int i = 0; i < 64; ++i) w.WriteUI8(0xAB);
             w.MoveBytes(2'500'000, 8, 64);
         }},
    };
    for (const Case& c : cases) {
        SimpleSwfDocument doc;
        CExportSwf0 writer;
        writer.SetDocument(&doc);
        ASSERT_EQ(writer.Begin(6), 1) << c.name;
        c.write(writer);
        writer.FlushBuffer(1);
        const uint8_t* buffer = writer.Buffer();
        const uint8_t* end = buffer + CExportSwf::kBufferSize;
        // Scans the buffer to its full size, not just the part in use, and expects no byte other
        // than zero.
        EXPECT_EQ(std::find_if(buffer, end, [](uint8_t b) { return b != 0; }), end) << c.name;
        writer.Abort(1);
    }
}

}  // namespace
