/*
 * Checks what a movie works out from its placed records: the point a shape turns about, the number
 * of each appearance, and how many frames show a shape with an ending effect. Each test places
 * shapes frame by frame, runs one pass over the movie and reads the results from the definitions
 * or records. PlaceTurned builds each matrix so that a chosen local point falls on a chosen stage
 * point, which makes the expected centre known beforehand. Several tests plant old values first,
 * to show whether a pass clears or keeps them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "MovieServicesSupport.h"
#include "model/DocumentHost.h"
#include "model/effect/SimpleTransforms.h"
#include "model/movie/SymbolPlacement.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/text/ShapeText.h"

namespace {

// Lets a test set the font size directly. At 51 a local unit equals a matrix unit; other sizes
// scale the centre that is found.
struct SizedText : CShapeText {
    using CShapeText::CShapeText;
    int GetFontSize() const override { return m_Size; }
    int m_Size = 51;
};

// Places the shape turned by `degrees` so that its local point (u, v) lies
// at (x, y) on the stage.
void PlaceTurned(CZevMovie& movie, CShapeParent* shape, int frame, double degrees, float u, float v, float x, float y,
    float scale = 1.0f)
{
    auto* record = Place<CSymbolByFrame>(movie, shape, frame);
    const double a = degrees * M_PI / 180.0;
    // Going by use, m_fSx and m_fSy are the diagonal and take the cosine, while m_fCos and m_fSin
    // take plus and minus the sine.
    record->m_fSx = record->m_fSy = static_cast<float>(std::cos(a)) * scale;
    record->m_fCos = static_cast<float>(std::sin(a)) * scale;
    record->m_fSin = -record->m_fCos;
    // Solves the translation from stage = matrix * (u, v) + translation. At 0 degrees with (20,
    // -10) on (300, 200) it is (280, 210).
    record->SetXTranslate(x - (record->m_fSx * u + record->m_fSin * v));
    record->SetYTranslate(y - (record->m_fCos * u + record->m_fSy * v));
}

struct CentresTest : ::testing::Test {
    // Runs before the members are destroyed, so the host is still there while the contents are
    // deleted.
    ~CentresTest() override { m_Movie.DeleteContents(); }
    CScopedDocumentHost m_Host;
    CZevMovie m_Movie;
};

TEST_F(CentresTest, ASymbolTurningAboutOnePointOverTwoPairsGetsIt)
{
    auto* turning = new CShapeNonText("t");
    auto* onePair = new CShapeNonText("p");
    auto* moving = new CShapeNonText("m");
    // The steps differ, 45 and then 55 degrees, so the centre must come from the geometry and not
    // from an even turn.
    const double angles[] = {0, 45, 100};
    for (int f = 0; f < 3; ++f) {
        PlaceTurned(m_Movie, turning, f, angles[f], 20, -10, 300, 200);
        // Keeps one angle and shifts 10 per frame, so no point stays fixed and no centre may be
        // found.
        PlaceTurned(m_Movie, moving, f, 30, 0, 0, 10.0f * f, 0);
    }
    // Two placements make a single pair of frames, which is not enough evidence for a centre.
    PlaceTurned(m_Movie, onePair, 0, 0, 20, -10, 300, 200);
    PlaceTurned(m_Movie, onePair, 1, 45, 20, -10, 300, 200);
    onePair->m_RotationCenterFound = 1;  // a stale result is cleared

    m_Movie.FindRotationCentres(0);
    EXPECT_EQ(turning->m_RotationCenterFound, 1);
    EXPECT_NEAR(turning->m_RotationCenterX, 20, 1e-3);
    EXPECT_NEAR(turning->m_RotationCenterY, -10, 1e-3);
    EXPECT_NEAR(turning->m_StageRotationCenterX, 300, 1e-3);
    EXPECT_NEAR(turning->m_StageRotationCenterY, 200, 1e-3);
    EXPECT_EQ(onePair->m_RotationCenterFound, 0);
    // The coordinates must be zero along with the cleared flag.
    EXPECT_EQ(onePair->m_RotationCenterX, 0);
    EXPECT_EQ(moving->m_RotationCenterFound, 0);
}

// A symbol hinted "Motion is not principally rotation" is left alone too,
// its stale centre cleared.
TEST_F(CentresTest, ScalingButtonsHintedSymbolsAndSizeZeroTextsGetNone)
{
    auto* scaled = new CShapeNonText("s");
    auto* button = new CShapeButton("b");
    auto* hinted = new CShapeNonText("h");
    hinted->m_bNotRotation = 1;
    hinted->m_RotationCenterFound = 1;
    auto* empty = new SizedText("t");
    empty->m_Size = 0;
    const double angles[] = {0, 45, 100};
    for (int f = 0; f < 3; ++f) {
        // The same turn about the same point, but the last frame is 1.2 times larger, so that pair
        // is not a pure rotation.
        PlaceTurned(m_Movie, scaled, f, angles[f], 20, -10, 300, 200, f == 2 ? 1.2f : 1.0f);
        PlaceTurned(m_Movie, button, f, angles[f], 20, -10, 300, 200);
        PlaceTurned(m_Movie, hinted, f, angles[f], 20, -10, 300, 200);
        PlaceTurned(m_Movie, empty, f, angles[f], 20, -10, 300, 200);
    }
    m_Movie.FindRotationCentres(0);
    EXPECT_EQ(scaled->m_RotationCenterFound, 0);
    EXPECT_EQ(button->m_RotationCenterFound, 0);
    EXPECT_EQ(hinted->m_RotationCenterFound, 0);
    EXPECT_EQ(empty->m_RotationCenterFound, 0);
    // A font size of zero must not leak into the centre as a NaN through the size scaling.
    EXPECT_FALSE(std::isnan(empty->m_RotationCenterX));
}

TEST_F(CentresTest, TextsTurnAboutTheirSizeScaledPoint)
{
    auto* text = new SizedText("t");
    text->m_Size = 102;  // twice the unit size: a local unit spans two matrix units
    const double angles[] = {0, 45, 100};
    for (int f = 0; f < 3; ++f)
        PlaceTurned(m_Movie, text, f, angles[f], 40, -20, 300, 200);
    m_Movie.FindRotationCentres(0);
    EXPECT_EQ(text->m_RotationCenterFound, 1);
    // The matrix point 40 is found as 40 * 51 / 102 = 20, while the stage centre below does not
    // depend on the font size.
    EXPECT_NEAR(text->m_RotationCenterX, 20, 1e-3);
    EXPECT_NEAR(text->m_StageRotationCenterX, 300, 1e-3);
}

TEST_F(CentresTest, AppearancesAreNumberedInTheFramesThatShowTheShape)
{
    auto* effected = new CShapeNonText("e");
    // A bare object is enough here: it makes the list of transitions non-empty, which sets this
    // shape apart from the plain one.
    effected->m_Transitions.AddRaw(new CObject);
    auto* plain = new CShapeNonText("p");
    std::vector<ShapeByFrame*> records;
    for (int f : {2, 5, 6})
        records.push_back(Place(m_Movie, effected, f));
    ShapeByFrame* plainRecord = Place(m_Movie, plain, 5);
    plainRecord->m_EffectFrame = 9;
    m_Movie.NumberAppearances(5, 0);
    // Numbers count from 0 over the frames 2, 5 and 6, so frame 5 is appearance 1.
    EXPECT_EQ(records[1]->m_EffectFrame, 1);
    EXPECT_EQ(records[2]->m_EffectFrame, 0);  // only the asked frame is written
    m_Movie.NumberAppearances(6, 0);
    EXPECT_EQ(records[2]->m_EffectFrame, 2);
    EXPECT_EQ(effected->m_AppearanceCount, 3);
    EXPECT_EQ(plain->m_AppearanceCount, 0);
    // A shape without effects is skipped, so the planted 9 survives.
    EXPECT_EQ(plainRecord->m_EffectFrame, 9);
}

}  // namespace

// Only definitions with an ending effect count the frames that show them;
// a count left from an earlier pass is cleared.
TEST_F(CentresTest, EndingEffectsCountTheFramesThatShowThem)
{
    auto* fading = new CShapeNonText("f");
    auto* rotatingOut = new CShapeNonText("r");
    auto* fadingIn = new CShapeNonText("i");
    fading->AddTransition(new CFadeOut);
    auto* rotate = new CRotateEffect;
    // The final frames flag is what makes this rotation an ending effect, and so one that is
    // counted.
    rotate->SetFinalFramesFlag(1);
    rotatingOut->AddSpinRotateEffect(rotate);
    fadingIn->AddTransition(new CFadeIn);
    // A fade in is not an ending effect, so this planted 7 must become 0.
    fadingIn->m_EffectFramesShown = 7;
    for (int f : {0, 2, 3})
        PlaceTurned(m_Movie, fading, f, 0, 0, 0, 0, 0);
    for (int f : {1, 2})
        PlaceTurned(m_Movie, rotatingOut, f, 0, 0, 0, 0, 0);
    PlaceTurned(m_Movie, fadingIn, 0, 0, 0, 0, 0, 0);

    m_Movie.CountEffectFrames(0);
    EXPECT_EQ(fading->m_EffectFramesShown, 3);
    EXPECT_EQ(rotatingOut->m_EffectFramesShown, 2);
    EXPECT_EQ(fadingIn->m_EffectFramesShown, 0);
    EXPECT_EQ(fading->m_EffectFramesPlayed, 0);
}
