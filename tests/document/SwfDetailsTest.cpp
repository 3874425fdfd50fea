// The header details of a SWF file: size, background colour and version,
// plain and compressed, and files that are no SWF.
#include <gtest/gtest.h>

#include <zlib.h>

#include <string>

#include "SwfBytes.h"
#include "document/SwfDetails.h"
#include "platform/Messages.h"

namespace {

// The sizes go in as twips, 20 to a pixel, and are expected back in whole pixels.
TEST(SwfDetails, HeaderValuesOfPlainAndCompressedFiles)
{
    struct Case {
        const char* name;
        std::string bytes;
        CSwfDetails expected;
    };
    const std::string movie = SwfBytes(8, 550 * 20, 400 * 20, 0x336699, true);
    // 641 * 20 + 7 is 12827 twips, or 641.35 pixels, and the reader must give 641. The background
    // is written low byte first, so 0x336699 goes out as 99, 66, 33.
    const Case cases[] = {
        {"plain", movie, {550, 400, 0x336699, 8}},
        {"compressed", Compressed(movie), {550, 400, 0x336699, 8}},
        {"odd size, version 10", SwfBytes(10, 641 * 20 + 7, 1 * 20, 0xFFFFFF, true), {641, 1, 0xFFFFFF, 10}},
        // A movie without a background tag keeps the colour it was given.
        {"no background", SwfBytes(6, 100 * 20, 50 * 20, 0, false), {100, 50, 0x123456, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CSwfDetails read;
        // A colour that none of the files holds, so a reader that leaves the field alone can be
        // told from one that sets it.
        read.background = 0x123456;
        ASSERT_EQ(ReadSwfDetailsFromBytes(c.bytes, read), 1);
        EXPECT_EQ(read.width, c.expected.width);
        EXPECT_EQ(read.height, c.expected.height);
        EXPECT_EQ(read.background, c.expected.background);
        EXPECT_EQ(read.version, c.expected.version);
    }
}

TEST(SwfDetails, FilesThatAreNoSwfAreRefusedByName)
{
    struct Case {
        const char* name;
        std::string bytes;
        const char* message;
    };
    const std::string movie = SwfBytes(8, 20, 20, 0, true);
    // The byte 0xF8 starts with five set bits, a field size of 31. The rectangle would need 5 + 4
    // * 31 = 129 bits where 8 are left.
    const Case cases[] = {
        {"short", "FWS", "Can't read the header of file"},
        {"other format", std::string("GIF89a\x01\x00\x01\x00", 10), "Illegal Header - not a Shockwave Flash File"},
        {"frame cut short", movie.substr(0, 8) + std::string(1, '\xF8'), "Illegal Header - not a Shockwave Flash File"},
        {"compressed garbage", std::string("CWS\x08\x20\x00\x00\x00garbage!", 16), "Illegal Header - not a Shockwave Flash File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so the last text can't be left over from the case before.
        platform::ScopedMessageRecorder messages;
        CSwfDetails read;
        EXPECT_EQ(ReadSwfDetailsFromBytes(c.bytes, read), 0);
        EXPECT_EQ(messages.LastText(), c.message);
    }
    platform::ScopedMessageRecorder messages;
    CSwfDetails read;
    EXPECT_EQ(ReadSwfDetails(std::filesystem::path("/nonexistent/movie.swf"), read), 0);
    EXPECT_NE(messages.LastText().find("Can't read the header of file"), std::string::npos);
}

}  // namespace
