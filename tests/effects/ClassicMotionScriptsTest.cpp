// A motion script no clip tree carries (any in an ActionScript 1/2 movie):
// its object still goes out whole, under a character the file defines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "ExportFixture.h"
#include "../support/SwfTags.h"
#include "effects/LibrarySets.h"
#include "export/swf/SwfMovieExport.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

// In PlaceObject2 and DefineSprite, as in the shape and morph tags listed below, the fields this
// test needs sit at fixed byte offsets, so tag bodies can be read without a full parser.
constexpr int kPlaceObject2 = 26, kDefineSprite = 39;
// Each of these tags starts with the 16-bit id of the character it defines, which is why offset 0
// works for all of them.
constexpr int kDefines[] = {2, 22, 32, 83, 46, kDefineSprite};

class ClassicMotionScripts : public ExportFixture {
protected:
    // The error_code overload does not throw, so a file that was never written cannot end the run
    // from inside a destructor.
    ~ClassicMotionScripts() override
    {
        std::error_code ignored;
        fs::remove(m_Out, ignored);
    }
    fs::path m_Out = platform::TempFolder() / "classic-motion.swf";
};

}  // namespace

TEST_F(ClassicMotionScripts, AnObjectWithAMotionScriptIsPlacedAsADefinedCharacter)
{
    ASSERT_FALSE(m_Doc.IsAS3());
    m_Doc.m_SwfVersion = 8;
    NSidedShape* square = Definition(Main(), "square");
    Polygon(Main(), square, 0, 100, 100);
    square->AddMotionScriptEffect(new CMotionScriptAS3Parameters("Float"));
    CShapeSprite* clip = AddClip(Main(), "Ball", {0});
    Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "disc"), 0, 0, 0);
    clip->AddMotionScriptEffect(new CMotionScriptAS3Parameters("Float"));
    Place<CSpriteByFrame>(clip, 0, 300, 200);

    SwfExportResult result = ExportSwfMovie(m_Doc, m_Out.string(), {});
    ASSERT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
    const swf_read::Movie movie = swf_read::ReadMovie(m_Out);
    ASSERT_TRUE(movie.ok);
    EXPECT_EQ(movie.version, 8);
    // Ids are gathered over the whole movie first, so the second pass checks that a character is
    // defined, not that its definition comes earlier.
    std::set<int> defined;
    std::string codes;
    for (const swf_read::Tag& t : movie.tags) {
        if (std::find(std::begin(kDefines), std::end(kDefines), t.code) != std::end(kDefines))
            defined.insert(t.UI16(0));
        codes += std::to_string(t.code) + " ";
    }
    // A PlaceObject2 body is a flag byte, a 16-bit depth, then the character id at offset 3. The
    // id exists only when flag 0x02 is set; without it the tag just changes an object already
    // placed.
    int placed = 0;
    for (const swf_read::Tag& t : movie.tags)
        if (t.code == kPlaceObject2 && (t.body[0] & 0x02)) {
            ++placed;
            EXPECT_TRUE(defined.count(t.UI16(3))) << "character " << t.UI16(3);
        }
    EXPECT_EQ(placed, 2) << codes;
    // Only the Ball clip becomes a sprite; the square is placed without a sprite of its own.
    EXPECT_EQ(swf_read::Count(movie.tags, kDefineSprite), 1) << codes;
    // The scripts stay with the document.
    EXPECT_EQ(square->GetMotionScriptEffectCount(), 1);
    EXPECT_EQ(clip->GetMotionScriptEffectCount(), 1);
}
