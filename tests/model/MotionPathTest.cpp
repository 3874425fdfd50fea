/*
 * Checks how motion paths place the key frames between two ends, map tween progress, copy
 * themselves and write their record. MotionPathFractions turns frame counts into positions from 0
 * to 1, and ApplyToPoints uses these to move the inner points. Only the linear kind moves points
 * or writes a line here; the other kinds leave both untouched.
 */
#include "model/motionpath/MotionPath.h"

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// At 0.5 this gives 0.25, which tells an applied easing from plain linear progress.
struct SquareEasing {
    float Evaluate(float t) const { return t * t; }
};

}  // namespace

TEST(MotionPath, LinearPathPlacesInnerKeyFramesByElapsedFrames)
{
    // Key frames 0, 1, 2; 4 tween frames after key frame 0, none after 1:
    // key frame 1 lies 5 of the 6 frames in.
    const std::vector<float> z = MotionPathFractions({4 + 1, 0 + 1});
    ASSERT_EQ(z.size(), 3u);
    EXPECT_FLOAT_EQ(z[1], 5.0f / 6.0f);

    // The inner point starts at (-1, -1) to show that its old place does not matter. It lands at
    // 10 + 60 * 5/6 = 60 and 20 + 120 * 5/6 = 120, while both ends stay.
    std::vector<MotionPathPoint> points = {{10, 20, z[0]}, {-1, -1, z[1]}, {70, 140, z[2]}};
    CLinearMotionPath().ApplyToPoints(points.data(), 3);
    EXPECT_FLOAT_EQ(points[1].x, 10 + 60 * 5.0f / 6.0f);
    EXPECT_FLOAT_EQ(points[1].y, 20 + 120 * 5.0f / 6.0f);
    EXPECT_EQ(points[0].x, 10);
    EXPECT_EQ(points[2].y, 140);
}

TEST(MotionPath, OtherKindsMoveNothing)
{
    std::vector<MotionPathPoint> points = {{0, 0, 0}, {5, 5, 0.5f}, {10, 10, 1}};
    CQuadraticMotionPath().ApplyToPoints(points.data(), 3);
    CCubicMotionPath().ApplyToPoints(points.data(), 3);
    CNoMotionPath().ApplyToPoints(points.data(), 3);
    EXPECT_EQ(points[1].x, 5);
    // A single key frame: nothing to place.
    MotionPathPoint one{3, 4, 1};
    CLinearMotionPath().ApplyToPoints(&one, 1);
    EXPECT_EQ(one.x, 3);
}

TEST(MotionPath, ProgressChoice)
{
    const CLinearMotionPath linear;
    const CQuadraticMotionPath quadratic;
    const SquareEasing easing;
    // The type must be spelled out where the easing is nullptr, since a null literal gives the
    // compiler nothing to deduce it from.
    EXPECT_EQ(MapTweenProgress<SquareEasing>(0.5f, nullptr, &linear), 0.5f);
    EXPECT_EQ(MapTweenProgress(0.5f, &easing, &linear), 0.25f);  // the easing wins
    EXPECT_EQ(MapTweenProgress<SquareEasing>(0.5f, nullptr, nullptr), 0.5f);
    // Without an easing, a quadratic path holds the progress at 0, whereas no path at all passes
    // it through.
    EXPECT_EQ(MapTweenProgress<SquareEasing>(0.5f, nullptr, &quadratic), 0.0f);
    EXPECT_EQ(linear.StaysInRange(), 1);
}

TEST(MotionPath, CloneKeepsTheKind)
{
    // The base class has no kind to copy and returns null, so a caller holding a plain CMotionPath
    // must expect that.
    EXPECT_EQ(CMotionPath().Clone(), nullptr);
    const std::unique_ptr<CMotionPath> kinds[] = {std::make_unique<CNoMotionPath>(), std::make_unique<CLinearMotionPath>(),
        std::make_unique<CQuadraticMotionPath>(), std::make_unique<CCubicMotionPath>()};
    for (const auto& kind : kinds) {
        auto copy = kind->Clone();
        ASSERT_NE(copy, nullptr);
        // Dereferencing first makes typeid report the dynamic type; on the pointers it would
        // compare equal for every kind.
        EXPECT_EQ(typeid(*copy), typeid(*kind));
        EXPECT_EQ(copy->m_NameId, kind->m_NameId);
    }
}

TEST(MotionPathRecord, OnlyTheLinearPathIsWrittenAsOneLine)
{
    CWritingState state;
    std::ostringstream stream;
    CRecordWriter out(stream, state);
    EXPECT_TRUE(CQuadraticMotionPath().Save(out));
    EXPECT_TRUE(CCubicMotionPath().Save(out));
    EXPECT_TRUE(CNoMotionPath().Save(out));
    EXPECT_EQ(stream.str(), "");
    EXPECT_TRUE(CLinearMotionPath().Save(out));
    EXPECT_EQ(stream.str(), "$lmp$\r\n");

    // Reading consumes nothing after the tag.
    std::istringstream in(stream.str() + "$sp$\r\n");
    CReadingState reading;
    CRecordReader reader(in, reading);
    std::string line;
    reader.ReadLine(line);
    ASSERT_EQ(line, "$lmp$");
    CLinearMotionPath path;
    EXPECT_TRUE(path.Load(reader));
    // The count stands at 1, the tag line read by the test itself. Load must not read ahead, or
    // the next record's tag would be lost.
    EXPECT_EQ(reading.m_ReaderLine, 1);
    EXPECT_EQ(reading.m_ReaderClass, "CLinearMotionPath");
    reader.ReadLine(line);
    EXPECT_EQ(line, "$sp$");

    CLinearMotionPath broken;
    // An invalid path makes Save fail before it writes anything and leaves a report in the state.
    // The state is shared with the first writer, so the single entry also shows that the earlier
    // saves reported nothing.
    broken.m_Valid = 0;
    std::ostringstream nothing;
    CRecordWriter brokenOut(nothing, state);
    EXPECT_FALSE(broken.Save(brokenOut));
    EXPECT_EQ(nothing.str(), "");
    EXPECT_EQ(state.m_ProblemReport, std::vector<std::string>{"bad CLinearMotionPath pointer"});
}

TEST(MotionPath, DisplayNames)
{
    std::string name;
    CLinearMotionPath().GetDisplayName(name);
    EXPECT_EQ(name, "Linear");
    CLinearMotionPath().GetDisplayNameLower(name);
    EXPECT_EQ(name, "linear");
    CCubicMotionPath().GetDisplayNameLower(name);
    EXPECT_EQ(name, "cubic");
    CNoMotionPath().GetDisplayName(name);
    EXPECT_EQ(name, "");
}
