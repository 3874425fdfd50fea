/*
 * Checks the rules an export decides by before it writes anything: whether a shape tween becomes
 * one morph or a row of shapes, which depth a level and its mask get, how far off stage an object
 * may be placed, and what name a scripted clip goes by. The tests call the rule functions directly
 * with small values, so no movie file is written. Only the reach rule needs a writer, because a
 * refused placement is remembered there.
 */
#include <gtest/gtest.h>

#include <string>

#include "export/swf/SwfMovieWriter.h"
#include "export/swf/SwfPlacement.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "format/swf/ExportSwf.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "ExportStrings.h"
#include "resource.h"

namespace {

TEST(PlacementRules, AShapeTweenMorphsWhenThatIsSmaller)
{
    // The step shapes cost 54 bytes for each of ten shapes, 540 in all. The morph costs 182, so it
    // is taken.
    SwfMorphCase tenEdges{10, false, 9};
    EXPECT_EQ(MorphBytes(tenEdges), 182);
    EXPECT_EQ(StepShapeBytes(tenEdges), 540);
    EXPECT_TRUE(MorphAllowed(tenEdges));

    // With no steps there is a single shape of 54 bytes, and the morph's 137 no longer pay.
    SwfMorphCase noSteps{10, false, 0};
    EXPECT_EQ(MorphBytes(noSteps), 137);
    EXPECT_EQ(StepShapeBytes(noSteps), 54);
    EXPECT_FALSE(MorphAllowed(noSteps));

    // The sizes still favour the morph here. Easing that leaves its range, or a rotation, rules it
    // out alone.
    SwfMorphCase elastic = tenEdges;
    elastic.easingStaysInRange = false;
    EXPECT_FALSE(MorphAllowed(elastic));
    SwfMorphCase turning = tenEdges;
    turning.rotates = true;
    EXPECT_FALSE(MorphAllowed(turning));
    SwfMorphCase outlined = tenEdges;
    outlined.outlined = true;
    EXPECT_EQ(MorphBytes(outlined), 262);
}

TEST(PlacementRules, MasksClipTheLevelsTheyCoverAboveThem)
{
    SwfDepth low = PlacementDepth(1, 0, true, 3, false);  // covers 3, clamped to 1
    EXPECT_EQ(low.depth, 1);
    EXPECT_EQ(low.depth + low.clipCount, 2);
    // Level 5 covering two gives 5 + 1 - 2 = 4, and the clip reaches 4 + 2 = 6.
    SwfDepth mask = PlacementDepth(5, 0, true, 2, false);
    EXPECT_EQ(mask.depth, 4);
    EXPECT_EQ(mask.depth + mask.clipCount, 6);
    EXPECT_EQ(PlacementDepth(3, 0, false, 0, true).depth, 5);
    EXPECT_EQ(PlacementDepth(4, 0, false, 0, true).depth, 6);
    EXPECT_EQ(PlacementDepth(4, 1, false, 0, false).depth, 6);  // above a background image
    EXPECT_EQ(PlacementDepth(4, 0, false, 0, false).clipCount, 0);
}

TEST(PlacementRules, PlacementsFarOffStageFailTheExportOnce)
{
    platform::ScopedMessageRecorder messages;
    CExportSwf writer;
    // The limit itself is still allowed, in both directions; one unit more is refused.
    EXPECT_TRUE(CheckPlacementReach(writer, "Star", 70000, -70000));
    EXPECT_TRUE(messages.shown.empty());
    EXPECT_FALSE(writer.Failed());
    EXPECT_FALSE(CheckPlacementReach(writer, "Star", 70001, 0));
    EXPECT_TRUE(writer.Failed());
    EXPECT_EQ(writer.Failure(), "Star " + platform::LoadString(IDS_OFF_STAGE_OBJECT));
    // The second refusal still returns false but shows no message, so the user reads about the
    // first object only.
    EXPECT_FALSE(CheckPlacementReach(writer, "Moon", 0, -80000));
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].text, "Star " + platform::LoadString(IDS_OFF_STAGE_OBJECT));
}

// A clip a motion script drives is placed under its name without blanks,
// points, hyphens and slashes; a name that does not start with a letter or
// that another definition shares gives "mscrpt_" and the definition's place.
TEST(PlacementRules, MotionScriptClipsArePlacedUnderANameTheScriptCanReach)
{
    CZevMovie movie;
    const char* names[] = {"my clip.1", "a-b/c", "1st", "twin", "twin", ".dot", "\xC9t\xE9"};
    std::vector<CShapeParent*> shapes;
    for (const char* name : names) {
        auto* shape = new NSidedShape(name, 1);
        movie.AddShapeParent(shape);
        shapes.push_back(shape);
    }
    // The number is the shape's index in the movie, so "1st" gives 2. ".dot" falls back although
    // "dot" would remain without its point: the first character is judged before blanks and points
    // are dropped.
    const char* expected[] = {"myclip1", "abc", "mscrpt_2", "mscrpt_3", "mscrpt_4", "mscrpt_5", "\xC9t\xE9"};
    for (size_t i = 0; i < shapes.size(); ++i)
        EXPECT_EQ(CSwfMovieWriter::MotionScriptInstanceName(movie, *shapes[i]), expected[i]) << names[i];
    movie.DeleteContents();
}

}  // namespace
