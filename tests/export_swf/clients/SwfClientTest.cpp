/*
 * Exports small movies and judges them through two outside clients instead of the exporter's own
 * code. WriteMovie runs a body that writes the tags into a file, ParseSwf reads that file back as
 * JSON, and two of the tests then pass it to RunRuffle and compare the trace lines. Checking the
 * parsed tags before playback separates a wrong tag layout from wrong behaviour in the player. The
 * last test bypasses the exporter and gives both clients a damaged file.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "ClientOutput.h"
#include "RuffleHarness.h"
#include "SwfTestSupport.h"
#include "format/swf/ExportSwf1stPass.h"
#include "../../support/ClientMissing.h"

#define SKIP_WITHOUT_PLAYER()                                              \
    do {                                                                   \
        std::string missing = clients::MissingPlayer();                    \
        if (!missing.empty())                                              \
            PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);  \
    } while (0)

using namespace swf_test;
namespace fs = std::filesystem;
using Strings = std::vector<std::string>;

namespace {

class SwfClients : public testing::Test {
protected:
    // Only the parser is checked here. Tests that play a movie check for the player themselves, so
    // the header test can run without one.
    void SetUp() override { SKIP_WITHOUT_SWF_PARSER(); }
    static fs::path Output(const std::string& name) { return clients::ClientOutput("export_swf", name); }
};

int EmptyBody(CExportSwf& w)
{
    w.WriteShowFrame();
    return 1;
}

TEST_F(SwfClients, ParserReadsTheEmptyMovieHeaderAndTags)
{
    // The tag list depends on both inputs: version 6 has no FileAttributes, version 8 starts with
    // it, and a non-empty title adds Metadata right after it.
    struct Case {
        int version;
        std::string title;
        Strings tags;
    } cases[] = {
        {6, "", {"SetBackgroundColor", "ShowFrame"}},
        {8, "", {"FileAttributes", "SetBackgroundColor", "ShowFrame"}},
        {8, "Caf\xE9 & <friends>", {"FileAttributes", "Metadata", "SetBackgroundColor", "ShowFrame"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        SimpleSwfDocument doc;
        doc.title = c.title;
        CExportSwf0 writer;
        fs::path path = Output("empty.swf");
        ASSERT_EQ(WriteMovie(writer, doc, c.version, path, EmptyBody), 1);
        clients::ParseResult parsed = clients::ParseSwf(path);
        ASSERT_TRUE(parsed.ok) << parsed.error;
        const auto& header = parsed.movie["header"];
        EXPECT_EQ(header["swfVersion"], c.version);
        // Sizes are in twips, 20 to the pixel, so 11000 by 8000 is a stage of 550 by 400 pixels.
        EXPECT_EQ(header["frameSize"], nlohmann::json({{"xMin", 0}, {"xMax", 11000}, {"yMin", 0}, {"yMax", 8000}}));
        // The rate is 8.8 fixed point: 12 frames a second is 12 * 256 = 3072.
        EXPECT_EQ(header["frameRate"]["epsilons"], 12 * 256);
        EXPECT_EQ(header["frameCount"], 1);
        EXPECT_EQ(clients::TagTypes(parsed), c.tags);
        if (!c.title.empty()) {
            const auto& tags = parsed.movie["tags"];
            EXPECT_EQ(tags[0]["hasMetadata"], true);
            std::string metadata = tags[1]["metadata"];
            // The title's single byte E9 must come out as the UTF-8 pair C3 A9, with the markup
            // characters escaped so that the XML stays well formed.
            EXPECT_NE(metadata.find("<dc:title>Caf\xC3\xA9 &amp; &lt;friends&gt;</dc:title>"), std::string::npos)
                << metadata;
        }
    }
}

TEST_F(SwfClients, RufflePlaysTheTwoFrameTraceMovie)
{
    SKIP_WITHOUT_PLAYER();
    SimpleSwfDocument doc;
    CExportSwf0 writer;
    fs::path path = Output("trace2.swf");
    ASSERT_EQ(WriteMovie(writer, doc, 8, path, TwoFrameTraceBody), 1);

    clients::ParseResult parsed = clients::ParseSwf(path);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.movie["header"]["frameCount"], 2);
    Strings actions;
    for (const auto& tag : parsed.movie["tags"]) {
        // Tags without decoded actions yield an empty array here and add nothing to the list.
        for (const auto& action : tag.value("decoded", nlohmann::json::array()))
            actions.push_back(action["action"]);
    }
    EXPECT_EQ(actions, (Strings{"Push", "Trace", "End", "Push", "Trace", "Stop", "End"}));

    clients::RuffleOptions options;
    options.frames = 4;
    options.traces = 2;
    options.screenshot = Output("trace2.png");
    clients::RuffleResult run = clients::RunRuffle(path, options);
    ASSERT_TRUE(run.ran) << run.report;
    EXPECT_EQ(run.traces, (Strings{"hello", "frame 2"})) << run.report;
    EXPECT_TRUE(run.errors.empty()) << run.report;
    EXPECT_TRUE(run.ok);
    EXPECT_TRUE(fs::exists(options.screenshot));
}

// One action block compiled the way the script compiler does it: measured,
// pool written, written again.
void CompiledBlock(CExportSwf& w, CExportSwf1stPass& measure, const Strings& strings)
{
    // Both passes run this same lambda, so the measured pushes are exactly the written ones. The
    // byte 0x26 is the trace action, which pops the string just pushed.
    auto block = [&](CExportSwf& out) {
        for (const auto& s : strings) {
            out.PushConstant(s);
            out.WriteUI8(0x26);
        }
    };
    w.ResetConstantPool();
    block(measure);
    w.BeginDoAction();
    w.WriteConstantPool();
    block(w);
    w.EndActionTag();
    // Clears the pool again so that this block's strings don't carry over into the next one.
    w.ResetConstantPool();
}

TEST_F(SwfClients, PooledAndConvertedStringsTraceAsWritten)
{
    SKIP_WITHOUT_PLAYER();
    // Under code page 1252 the byte 80 is the euro sign, which is E2 82 AC in UTF-8.
    platform::ScopedCodePage codePage(1252);
    SimpleSwfDocument doc;
    CExportSwf0 writer;
    CExportSwf1stPass measure;
    measure.SetDocument(&doc);
    fs::path path = Output("pool.swf");
    ASSERT_EQ(WriteMovie(writer, doc, 6, path, [&](CExportSwf& w) {
                  CompiledBlock(w, measure, {"caf\xE9 \x80", "once", "caf\xE9 \x80"});
                  CompiledBlock(w, measure, {"plain"});
                  w.BeginDoAction();
                  w.WriteUI8(0x07);
                  w.EndActionTag();
                  w.WriteShowFrame();
                  return 1;
              }),
              1);

    clients::ParseResult parsed = clients::ParseSwf(path);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // A version 6 movie starts with SetBackgroundColor, so index 1 is the first action block and
    // index 2 the second.
    const auto& first = parsed.movie["tags"][1]["decoded"];
    ASSERT_EQ(first[0]["action"], "ConstantPool") << first.dump();
    // The string pushed twice is stored once, in order of first use.
    EXPECT_EQ(first[0]["pool"], nlohmann::json({"caf\xC3\xA9 \xE2\x82\xAC", "once"}));
    // A block with a single string gets no pool and opens directly with its push.
    EXPECT_EQ(parsed.movie["tags"][2]["decoded"][0]["action"], "Push");

    clients::RuffleOptions options;
    options.traces = 4;
    clients::RuffleResult run = clients::RunRuffle(path, options);
    ASSERT_TRUE(run.ran) << run.report;
    EXPECT_EQ(run.traces, (Strings{"caf\xC3\xA9 \xE2\x82\xAC", "once", "caf\xC3\xA9 \xE2\x82\xAC", "plain"}))
        << run.report;
    EXPECT_TRUE(run.errors.empty()) << run.report;
}

}  // namespace

namespace {

// The clients must report a broken movie, or every test through them could
// pass on output they never understood.
TEST_F(SwfClients, BrokenMoviesAreReported)
{
    SKIP_WITHOUT_PLAYER();
    fs::path path = Output("broken.swf");
    {
        std::ofstream out(path, std::ios::binary);
        // The header is well formed: an uncompressed signature, version 8 and a little-endian
        // length of 0x40 = 64, which matches 8 + 56 bytes. Only the body is garbage. The explicit
        // count of 8 keeps the zero bytes, where a plain C string would end.
        out << std::string("FWS\x08\x40\x00\x00\x00", 8) << std::string(56, 'g');
    }
    clients::RuffleOptions options;
    options.milliseconds = 500;
    clients::RuffleResult run = clients::RunRuffle(path, options);
    // The player must start and then report failure, so ran is true while ok is false.
    ASSERT_TRUE(run.ran) << run.report;
    EXPECT_FALSE(run.ok);
    EXPECT_FALSE(run.errors.empty()) << run.report;
    EXPECT_FALSE(clients::ParseSwf(path).ok);
}

}  // namespace
