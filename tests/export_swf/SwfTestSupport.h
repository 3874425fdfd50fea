// Helpers shared by the SWF writer tests.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "format/swf/ExportSwf0.h"
#include "format/swf/SimpleSwfDocument.h"

namespace swf_test {

using Bytes = std::vector<uint8_t>;

// A writing writer started for `version`, linked to `doc`, with the write
// position moved to 0 so a test sees only its own bytes.
class BufferWriter {
public:
    explicit BufferWriter(int version = 6);
    ~BufferWriter();
    CExportSwf0& operator*() { return writer; }
    CExportSwf0* operator->() { return &writer; }
    // Bytes from `from` to the write position.
    Bytes Written(int from = 0) const;

    SimpleSwfDocument doc;
    CExportSwf0 writer;
};

Bytes ReadFile(const std::filesystem::path& path);
// <build>/tests/export_swf/<folder>/<name>, the folder made.
std::filesystem::path OutputFile(const std::string& folder, const std::string& name);
std::string Hex(const Bytes& bytes);
// "96 05 00" -> bytes
Bytes FromHex(const std::string& text);

}  // namespace swf_test

namespace swf_test {

// Writes a whole movie in the drivers' calling order: Begin, header, file
// attributes (version 8 on), background, `body` (which returns its frame
// count), frame-count patch, End, Finish. Returns Finish's result.
int WriteMovie(CExportSwf& writer, SwfDocument& doc, int version, const std::filesystem::path& destination,
               const std::function<int(CExportSwf&)>& body);

// One row of a table of byte-exact cases.
struct ByteCase {
    const char* name;
    std::function<void(CExportSwf&)> write;
    const char* bytes;  // expected, as hex
};
void PrintTo(const ByteCase& c, std::ostream* os);
// What `c.write` leaves in a fresh version-6 writer, as hex.
std::string WrittenHex(const ByteCase& c);
// The case's name, for INSTANTIATE_TEST_SUITE_P.
struct ByteCaseName {
    template <typename Info>
    std::string operator()(const Info& info) const { return info.param.name; }
};

// Frame 1 traces "hello"; frame 2 traces "frame 2" and stops. Returns 2.
int TwoFrameTraceBody(CExportSwf& w);

}  // namespace swf_test
