// The header details agree with an independent SWF parser.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RuffleHarness.h"
#include "SwfBytes.h"
#include "document/SwfDetails.h"
#include "platform/Folders.h"
#include "../../support/ClientMissing.h"

namespace {

// Builds one small movie in memory, saves it plain and compressed, and reads each file with both
// ReadSwfDetails and clients::ParseSwf. Version, frame size and background colour must match
// between the two readers in both passes.
TEST(SwfDetailsClient, AgreesWithSwfParser)
{
    if (const std::string missing = clients::MissingParser(); !missing.empty())
        PELLWICK_CLIENT_MISSING(missing);
    const std::filesystem::path folder = platform::TempFolder() / "pellwick-swf-details";
    std::filesystem::create_directories(folder);
    const std::string plain = SwfBytes(9, 640 * 20, 360 * 20, 0x0080FF, true);
    for (const auto& [name, bytes] : {std::pair{"plain.swf", plain}, std::pair{"packed.swf", Compressed(plain)}}) {
        SCOPED_TRACE(name);
        const std::filesystem::path file = folder / name;
        // The temporary stream closes at the end of this statement, so the bytes are on disk
        // before either reader opens the file.
        std::ofstream(file, std::ios::binary) << bytes;
        CSwfDetails read;
        ASSERT_EQ(ReadSwfDetails(file, read), 1);
        const clients::ParseResult parsed = clients::ParseSwf(file);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        const auto& header = parsed.movie["header"];
        EXPECT_EQ(header["swfVersion"], read.version);
        const auto& frame = header["frameSize"];
        // SWF stores the frame rectangle in twips, 20 to a pixel: 12800 / 20 = 640.
        EXPECT_EQ((frame["xMax"].get<int>() - frame["xMin"].get<int>()) / 20, read.width) << header.dump();
        EXPECT_EQ((frame["yMax"].get<int>() - frame["yMin"].get<int>()) / 20, read.height) << header.dump();
        bool found = false;
        for (const auto& tag : parsed.movie["tags"])
            if (tag["type"] == "SetBackgroundColor") {
                const auto& color = tag["color"];
                // Red goes in the low byte: r 0x10, g 0x20, b 0x30 give 0x302010.
                const uint32_t rgb = color["r"].get<uint32_t>() | (color["g"].get<uint32_t>() << 8) |
                                     (color["b"].get<uint32_t>() << 16);
                EXPECT_EQ(rgb, read.background) << tag.dump();
                found = true;
            }
        // Without a SetBackgroundColor tag the loop compares nothing, so its absence must fail
        // here.
        EXPECT_TRUE(found);
    }
}

}  // namespace
