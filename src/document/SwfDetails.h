// What the pages written for a placed SWF movie need from its header: the
// stage size, the background colour and the player version.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

struct CSwfDetails {
    int width = 0;   // pixels
    int height = 0;  // pixels
    // As the document keeps colours: red in the low byte.
    uint32_t background = 0;
    int version = 0;
};

// Reads the header of the SWF file (plain or zlib-compressed); 1 when it
// was one, else 0 after the message of what is wrong. `details` keeps what
// was read before a failure.
int ReadSwfDetails(const std::filesystem::path& path, CSwfDetails& details);
// The same for the bytes of a file.
int ReadSwfDetailsFromBytes(std::string_view bytes, CSwfDetails& details);
