// Records written as the states of a button, read back by an SWF parser
// nobody here wrote.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "RuffleHarness.h"
#include "SwfTestSupport.h"
#include "format/swf/ExportSwf0.h"
#include "format/swf/SimpleSwfDocument.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/holder/GlyphHolder.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Messages.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

// Writes one button tag from a plain rectangle and a scaled, tinted symbol with a shadow, then
// parses the saved file and checks the record fields against numbers worked out by hand. The model
// objects are set up first, because the writing callback reads them through references while the
// movie is being written. Two shapes give three records, since the symbol puts its shadow's record
// ahead of its own.
constexpr int kDefineButton2 = 34;

TEST(ButtonRecordClient, StatesDecodeWithTheirIdsDepthsMatrixAndColour)
{
    const std::string missing = clients::MissingParser();
    if (!missing.empty())
        PELLWICK_CLIENT_MISSING("SWF parser unavailable: " << missing);

    CScopedDocumentHost host;
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    CZevMovie movie;
    host.m_CurrentMovie = &movie;

    // A plain rectangle: its own character, no matrix of its own.
    auto* rectangleDefinition = new NSidedShape("R", 1);
    movie.AddShapeParent(rectangleDefinition);
    rectangleDefinition->m_SwfDepth = 2;
    auto rectangleRecord = std::make_unique<NSidedByFrame>(rectangleDefinition, 0, 1, 0, 1);
    NSidedByFrame& rectangle = *rectangleRecord;
    rectangle.m_ExportId = 5;
    // The record is expected back with translateX 0, so this 40 must not reach the placement
    // matrix.
    rectangle.m_X = 40;

    // A symbol instance scaled by 1.5 at (10, 20.5) with a drop shadow,
    // tinting the shared drawing red and more transparent.
    auto* drawingDefinition = new CNonTextGlyphParent("S1", 1);
    movie.AddSymbolGlyphParent(drawingDefinition);
    // 0x000010 is the drawing's own colour, with red in the low byte. The tint is the distance
    // from it: 0x90 - 0x10 gives the redAdd of 0x80 expected below.
    auto* drawing = new CNonTextGlyph(drawingDefinition, 0x000010, 1, 0, 1);
    drawing->m_ExportId = 7;
    auto* holder = new CGlyphHolder;
    holder->SetCurrentShape(drawing);
    movie.AddGlyphHolder(holder);
    auto* symbol = new CShapeNonText("Symbol 1", holder);
    movie.AddShapeParent(symbol);
    // The shadow is expected one depth lower, at 3, which still keeps it above the rectangle's 2.
    symbol->m_SwfDepth = 4;
    symbol->SetShadow(true);
    symbol->SetShadowOffsetX(3);
    symbol->SetShadowOffsetY(-2);
    symbol->m_ShadowCharacterId = 9;
    auto instanceRecord = std::make_unique<CNonTextByFrame>();
    CNonTextByFrame& instance = *instanceRecord;
    instance.SetShape(symbol);
    instance.m_fSx = 1.5f;
    instance.m_fSy = 1.5f;
    instance.m_fSin = 0.25f;
    instance.m_X = 10;
    instance.m_Y = 20.5f;
    instance.SetBodyColor(0x000090);
    // Comes back as an alphaAdd of -51 on the symbol's own record, but as 0 on the shadow's.
    instance.SetBodyTransparency(51);

    SimpleSwfDocument doc;
    CExportSwf0 writer;
    const fs::path folder = fs::path(PELLWICK_BUILD_DIR) / "tests" / "model" / "client-out";
    fs::create_directories(folder);
    const fs::path path = folder / "button-records.swf";
    auto body = [&](CExportSwf& w) {
        w.BeginTag(kDefineButton2);
        w.WriteUI16(100);  // button id
        w.WriteUI8(0);     // not a menu
        w.WriteUI16(0);    // no actions
        // The mask has one bit per button state: 0x0F is up, over, down and hit test together,
        // while 0x01 for the symbol is up alone.
        rectangle.WritePlacement(w, 0x0F);
        instance.WritePlacement(w, 0x01);
        // A zero byte where the next record's flags would stand ends the record list.
        w.WriteUI8(0);
        w.EndTag();
        w.WriteShowFrame();
        return 1;
    };
    ASSERT_EQ(swf_test::WriteMovie(writer, doc, 8, path, body), 1);

    const clients::ParseResult parsed = clients::ParseSwf(path);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    // Points into parsed.movie, so it is valid only as long as parsed lives and is not changed.
    const nlohmann::json* button = nullptr;
    for (const auto& tag : parsed.movie["tags"])
        if (tag["type"] == "DefineButton")
            button = &tag;
    ASSERT_NE(button, nullptr) << parsed.movie.dump();
    const auto& records = (*button)["records"];
    ASSERT_EQ(records.size(), 3u) << button->dump();

    const auto& plain = records[0];
    EXPECT_EQ(plain["characterId"], 5);
    EXPECT_EQ(plain["depth"], 2);
    EXPECT_EQ(plain["stateHitTest"], true);
    EXPECT_EQ(plain["matrix"]["translateX"], 0);
    // Scales and skews are 16.16 fixed point: 65536 is 1.0, 1.5 becomes 98304 and 0.25 becomes
    // 16384.
    EXPECT_EQ(plain["matrix"]["scaleX"]["epsilons"], 65536);
    EXPECT_EQ(plain["colorTransform"]["redAdd"], 0);

    const auto& shadow = records[1];
    EXPECT_EQ(shadow["characterId"], 9);
    EXPECT_EQ(shadow["depth"], 3);
    EXPECT_EQ(shadow["stateUp"], true);
    EXPECT_EQ(shadow["stateOver"], false);
    EXPECT_EQ(shadow["matrix"]["translateX"], 260);  // (10 + 3) pixels in twips
    // (20.5 - 2) pixels at 20 twips each.
    EXPECT_EQ(shadow["matrix"]["translateY"], 370);
    EXPECT_EQ(shadow["colorTransform"]["alphaAdd"], 0);

    const auto& own = records[2];
    EXPECT_EQ(own["characterId"], 7);
    EXPECT_EQ(own["depth"], 4);
    EXPECT_EQ(own["matrix"]["scaleX"]["epsilons"], 98304);
    EXPECT_EQ(own["matrix"]["scaleY"]["epsilons"], 98304);
    EXPECT_EQ(own["matrix"]["rotateSkew1"]["epsilons"], 16384);
    EXPECT_EQ(own["matrix"]["translateX"], 200);
    EXPECT_EQ(own["matrix"]["translateY"], 410);
    EXPECT_EQ(own["colorTransform"]["redAdd"], 0x80);
    EXPECT_EQ(own["colorTransform"]["greenAdd"], 0);
    EXPECT_EQ(own["colorTransform"]["alphaAdd"], -51);

    // Both records were built on definitions handed to the movie, so they go before its contents
    // are deleted.
    instanceRecord.reset();
    rectangleRecord.reset();
    movie.DeleteContents();
}

}  // namespace
