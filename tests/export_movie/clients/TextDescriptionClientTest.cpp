// A document's texts exported with their descriptions (tag 42): saved,
// opened again, read back by swf-parser and played by Ruffle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ClientOutput.h"
#include "ExportFixture.h"
#include "RuffleHarness.h"
#include "export/swf/SwfMovieExport.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

class TextDescriptionClients : public ExportFixture {
protected:
    // The skip has to sit in SetUp, since gtest then leaves the test body out, and nothing is
    // saved or exported on a machine without the parser.
    void SetUp() override { SKIP_WITHOUT_SWF_PARSER(); }
};

TEST_F(TextDescriptionClients, EachTextIsFollowedByItsDescriptionAndTheMoviePlays)
{
    // Fontconfig reads this variable when it initialises, so it is set before any text is made.
    // The last argument, 1, replaces a value already in the environment.
    ASSERT_EQ(setenv("FONTCONFIG_FILE", PELLWICK_TEST_DATA "/fonts/fonts.conf", 1), 0);
    const fs::path folder = clients::ClientOutput("export_movie", "text-description");
    fs::create_directories(folder);
    CShapeText* text = OutlinedText("AB", 700, 40);
    auto* record = new CTextByFrame;
    record->SetShape(text);
    record->m_X = 200;
    record->m_Y = 150;
    record->SetBodyColor(0x00204080);
    m_Doc.GetKeyFrame(0)->AddShape(record);
    // The export below runs on the reopened document, so a text property lost in saving or loading
    // would show up as a difference in the tags.
    ASSERT_EQ(m_Doc.OnSaveDocument(folder / "text.zev"), 1) << m_Messages.LastText();
    ASSERT_EQ(m_Doc.OnOpenDocument(folder / "text.zev"), 1) << m_Messages.LastText();

    const fs::path out = folder / "text.swf";
    SwfExportOptions options;
    options.textDescriptions = true;
    const SwfExportResult result = ExportSwfMovie(m_Doc, out.string(), options);
    ASSERT_TRUE(result.ok) << result.problem;
    const clients::ParseResult parsed = clients::ParseSwf(out);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    const auto& tags = parsed.movie["tags"];
    int described42 = 0;
    // Comparing i + 1 keeps tags[i + 1] in range and does not wrap on an empty list. A DefineText
    // in last place is never visited, and the count after the loop then catches it.
    for (size_t i = 0; i + 1 < tags.size(); ++i) {
        if (tags[i]["type"] != "DefineText")
            continue;
        const auto& next = tags[i + 1];
        ASSERT_EQ(next["type"], "RawBody") << next.dump().substr(0, 200);
        ASSERT_EQ(next["code"], 42);
        const std::string data = next["data"];
        int fontId = -1;
        for (const auto& tag : tags)
            if (tag["type"] == "DefineGlyphFont" || tag["type"] == "DefineFont")
                fontId = tag["id"];
        char font81[16];
        // The id goes in low byte first: id 1 gives "8101008001", ten digits that fit the buffer
        // with their terminator.
        std::snprintf(font81, sizeof font81, "81%02x%02x8001", fontId & 0xFF, fontId >> 8);
        // The font's record, bold, 40 x 20 = 800 twips, the colour opaque,
        // then run header 3 and "A", "B", 13, the end byte.
        EXPECT_NE(data.find(font81), std::string::npos) << data;
        // 800 is 0x0320, stored low byte first as 2003 after the 82. The body colour 0x00204080
        // holds red in its lowest byte, so after the 83 it reads 80 40 20, then ff.
        EXPECT_NE(data.find("822003838040" "20ff"), std::string::npos) << data;
        EXPECT_EQ(data.substr(data.size() - 16), "03410042000d0000") << data;
        ++described42;
    }
    // Without this count the test would pass on a movie holding no DefineText at all, because the
    // loop would check nothing.
    EXPECT_EQ(described42, 1);

    if (std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    clients::RuffleOptions play;
    play.frames = 2;
    const clients::RuffleResult played = clients::RunRuffle(out, play);
    EXPECT_TRUE(played.ran) << played.report;
    EXPECT_TRUE(played.errors.empty()) << played.report;
}

}  // namespace
