// The letter-by-letter effects: their records, their variable blocks, the
// script assembled from a template and the clips laid out for a text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "../document/DocumentTextTest.h"
#include "../support/RunProgram.h"
#include "ExportFixture.h"
#include "effects/LibrarySets.h"
#include "effects/ParameterRows.h"
#include "effects/bychar/ByCharKinds.h"
#include "effects/bychar/ByCharLaterKinds.h"
#include "export/swf/SwfMovieExport.h"
#include "model/action/ActionKinds.h"
#include "model/effect/EffectFactory.h"
#include "model/font/ShapeFont.h"
#include "model/movie/StageFrame.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/ShapeParent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/Folders.h"

namespace fs = std::filesystem;

namespace {

// The kinds built, each with a record that differs from its defaults.
struct KindRecord {
    // The test that opens these records compares this with GetRuntimeClass() of the effect read at
    // the same position, so a record and its name must stay together in the table.
    const char* className;
    // The first entry is the tag that picks the kind; after it come pairs of a tag and its value,
    // in the order the kind reads them. The last test passes the first entry to
    // CreateByCharEffect, so it has to stay in front.
    std::vector<std::string> lines;
};
// Order counts here: the first test looks up positions 0, 2 and 5 as spin, snake and float to
// center, so new records belong at the end. There are 74 records but 73 different tags, because
// $blf$ appears twice with other values. A tag may also come twice inside one record: in $grm$ the
// first $ro$ is the rows and the second the rotation. The two user scripts at the end have a tag
// and no pairs.
const KindRecord kRecords[] = {
    {"CSpinAS",
     {"$spms$", "$sp$", "-0.7", "$nc$", "3", "$ra$", "1", "$re$", "0", "$lo$", "0", "$ld$", "250", "$ax$", "h", "$wc$",
      "1", "$de$", "40"}},
    {"CBounceAS",
     {"$boms$", "$sp$", "50", "$ra$", "0", "$re$", "1", "$gr$", "4", "$dr$", "0.95", "$bo$", "0.85", "$to$", "120",
      "$de$", "10"}},
    {"CSnakeAS", {"$snms$", "$sp$", "12.7", "$ra$", "0", "$re$", "1", "$to$", "35", "$de$", "100"}},
    {"CShakeAS",
     {"$shms$", "$ra$", "1", "$re$", "0", "$de$", "0", "$sx$", "20", "$sy$", "5", "$px$", "3", "$py$", "4"}},
    {"CDecodeAS", {"$dems$", "$nc$", "3", "$ra$", "0", "$re$", "0", "$de$", "60"}},
    {"CFloatToCenterAS",
     {"$ftc$", "$pau$", "6", "$oe$", "0", "$lsf$", "20", "$sd$", "3", "$so$", "14", "$gd$", "0", "$gf$", "0.3", "$ld$",
      "24"}},
    {"CTwirl1by1AS",
     {"$tw1$", "$pau$", "0", "$oe$", "1", "$lsf$", "12", "$sd$", "5", "$so$", "2", "$gd$", "2", "$gf$", "0.5", "$ld$",
      "-1"}},
    {"CFromADistanceAS",
     {"$fdi$", "$pau$", "1", "$oe$", "0", "$lsf$", "9", "$sd$", "5", "$so$", "14", "$gd$", "4", "$gf$", "0.7", "$ld$",
      "-1"}},
    {"CCartWheelAS",
     {"$cwh$", "$pau$", "0", "$oe$", "0", "$lsf$", "12", "$sd$", "1", "$so$", "3", "$gd$", "2", "$gf$", "0.5", "$ld$",
      "0"}},
    {"COpposingMotionAS",
     {"$opm$", "$pau$", "0", "$oe$", "1", "$lsf$", "12", "$sd$", "5", "$so$", "0", "$sho$", "4", "$sdi$", "315",
      "$sal$", "35", "$ld$", "-1"}},
    {"CFallForwardAS",
     {"$faf$", "$pau$", "2", "$oe$", "0", "$lsf$", "10", "$sd$", "4", "$so$", "5", "$sho$", "8", "$sdi$", "45", "$sal$",
      "50", "$ld$", "12"}},
    {"CBlindsAS",
     {"$bli$", "$pau$", "0", "$oe$", "0", "$lsf$", "12", "$lsp$", "1", "$vb$", "1", "$bs$", "6", "$ld$", "-1"}},
    {"CPunchWaveAS",
     {"$pwa$", "$ms$", "300", "$lsf$", "12", "$sd$", "5", "$so$", "14", "$gd$", "2", "$gf$", "0.5", "$ld$", "-1"}},
    {"CStarburstAS", {"$sta$", "$pau$",    "0",    "$oe$",     "0",    "$lsf$", "12",   "$so$", "0",    "$ss$", "15",
                      "$ci$",  "16777152", "$co$", "16744448", "$ai$", "50",    "$ao$", "50",   "$ld$", "-1"}},
    {"CVanishAS",
     {"$van$", "$pau$", "3", "$xy$", "1", "$oe$", "1", "$lsf$", "12", "$sd$", "0", "$so$", "0", "$gd$", "0", "$gf$",
      "0.5", "$ld$", "-1"}},
    {"CRandomAS", {"$ran$", "$sl$", "1",    "$cc$", "0",    "$mi$", "5",    "$ma$", "50",   "$lsf$", "12",
                   "$sd$",  "1",    "$so$", "0",    "$gd$", "0",    "$gf$", "0.5",  "$ld$", "-1"}},
    {"CWriteOn4AS", {"$wo4$", "$pau$", "0",    "$fa$", "1",    "$xs$", "-400", "$ys$", "100",  "$oe$", "0",
                     "$lsf$", "6",     "$so$", "0",    "$gd$", "2",    "$gf$", "0.5",  "$ld$", "-1"}},
    {"CSlideInAS", {"$sli$", "$pau$", "0",    "$oe$", "0",    "$lsf$", "12",   "$lsp$", "0",    "$fa$", "1",
                    "$sc$",  "1",     "$ro$", "1.5",  "$rr$", "0",     "$di$", "180",   "$ld$", "-1"}},
    {"CHighlightAS",
     {"$hil$", "$pau$", "0", "$co$", "16752543", "$so$", "0", "$rl$", "0", "$br$", "30", "$bw$", "150", "$cy$", "1",
      "$cs$", "10", "$ld$", "-1"}},
    {"CElasticAS",
     {"$ela$", "$pau$", "0", "$es$", "7", "$di$", "0", "$ms$", "1000", "$qr$", "1", "$cy$", "1", "$ld$", "-1"}},
    {"CRainbowAS",
     {"$rai$", "$sz$", "400", "$ss$", "500", "$rs$",  "1", "$c1$",  "16711680", "$c2$",  "14737408", "$ve$",
      "0",     "$cs$", "6",   "$ta$", "0",   "$sho$", "4", "$sdi$", "315",      "$sal$", "35"}},
    {"CMatrixAS",
     {"$mat$", "$le$", "40", "$sb$", "1", "$tv$", "0", "$lc$", "49152", "$ad$", "2", "$fs$", "6", "$cs$", "30"}},
    {"CSpiralInAS", {"$sims$", "$sp$", "400",  "$ra$", "0",    "$re$", "1",    "$an$", "-360", "$al$", "0",
                     "$de$",   "400",  "$lo$", "0",    "$ld$", "0",    "$wc$", "0",    "$sc$", "3000"}},
    {"CJigsawAS", {"$jsms$", "$sp$", "300",  "$ra$", "1",    "$re$", "0",    "$to$", "200",  "$al$", "100",
                   "$de$",   "400",  "$lo$", "0",    "$ld$", "0",    "$wc$", "0",    "$sc$", "100"}},
    {"CWriteOn1AS", {"$w1ms$", "$sp$", "250",  "$ra$", "0",    "$re$", "0",    "$to$", "400",  "$al$", "0",
                     "$de$",   "400",  "$lo$", "1",    "$ld$", "500",  "$wc$", "1",    "$sc$", "3000"}},
    {"CWriteOn2AS",
     {"$w2ms$", "$sp$", "12",   "$ra$", "0",    "$re$", "0",    "$al$", "0",    "$de$", "400",  "$lo$", "0",
      "$ld$",   "0",    "$wc$", "0",    "$sx$", "0",    "$sy$", "0",    "$xd$", "-80",  "$yd$", "-30"}},
    {"CWriteOn3AS", {"$w3ms$", "$sp$", "20",   "$ra$", "1",    "$re$", "0",    "$al$", "10",   "$de$", "400",
                     "$lo$",   "0",    "$ld$", "0",    "$wc$", "0",    "$sx$", "0",    "$sy$", "0",    "$a$",
                     "150",    "$b$",  "20",   "$sa$", "45",   "$fa$", "-45",  "$an$", "-45"}},
    {"CRippleAS", {"$rims$", "$sp$", "12", "$ra$", "0", "$re$", "0",   "$al$", "0",   "$de$", "100", "$lo$",
                   "0",      "$ld$", "0",  "$wc$", "0", "$sx$", "200", "$sy$", "200", "$yd$", "0"}},
    {"CSimpleWriteOnAS", {"$swms$", "$ra$", "0", "$re$", "0", "$de$", "300", "$lo$", "1", "$ld$", "700"}},
    {"CFallingLeavesAS",
     {"$flms$", "$sp$", "12", "$ra$", "1", "$re$", "0", "$al$", "0", "$de$", "400", "$lo$", "0", "$ld$", "0", "$wc$",
      "0", "$yd$", "-80"}},
    {"CZoomInAS",
     {"$zims$", "$sp$", "300", "$ra$", "0", "$re$", "0", "$al$", "0", "$de$", "400", "$lo$", "0", "$ld$", "0", "$wc$",
      "0", "$sc$", "3000"}},
    {"CExplodeAS", {"$exms$", "$sp$", "12",   "$ra$", "0",    "$re$", "0",    "$al$", "0",    "$de$", "400",
                    "$lo$",   "0",    "$ld$", "0",    "$wc$", "0",    "$sc$", "5000", "$sd$", "1000"}},
    {"CTickerTapeAS",
     {"$tic$", "$wi$", "200", "$co$", "15786208", "$al$", "0", "$pa$", "5", "$oe$", "1", "$cs$", "5", "$ld$", "-1"}},
    {"CFlamesAS",
     {"$fla$", "$pau$", "0", "$hf$", "1", "$cf$", "0", "$oe$", "0", "$lsf$", "20", "$sd$", "4", "$so$", "2", "$ld$",
      "-1"}},
    {"CRipplesAS",
     {"$rip$", "$co$", "3170559", "$al$", "50", "$yx$", "0.4", "$sc$", "200", "$lsf$", "20", "$sd$", "5", "$so$", "14",
      "$ld$", "-1"}},
    {"CLightProjectionAS",
     {"$lig$", "$ms$", "200", "$lsf$", "4", "$so$", "0", "$lx$", "0", "$ly$", "0", "$co$", "16777170", "$fo$", "2",
      "$ld$", "-1"}},
    {"CDropInAS", {"$dims$", "$sp$", "200",  "$ra$", "0",    "$re$", "0",    "$to$", "150",  "$al$", "0",
                   "$de$",   "400",  "$lo$", "0",    "$ld$", "0",    "$wc$", "0",    "$sc$", "3000"}},
    {"CJigsawTumbleAS", {"$jtms$", "$sp$", "300",  "$ra$", "1",    "$re$", "0",    "$to$", "200",  "$al$", "100",
                         "$de$",   "400",  "$lo$", "0",    "$ld$", "0",    "$wc$", "0",    "$sc$", "100"}},
    {"CTumbleInAS",
     {"$tims$", "$sp$", "12", "$ra$", "0", "$re$", "0", "$al$", "0", "$de$", "400", "$lo$", "0", "$ld$", "0", "$wc$",
      "0", "$sc$", "3000"}},
    {"CZoomOutAS", {"$zoms$", "$sp$", "300",  "$ra$", "0",    "$re$", "0",    "$al$", "0",    "$de$", "400",
                    "$lo$",   "0",    "$ld$", "0",    "$wc$", "0",    "$sc$", "5000", "$sd$", "1000"}},
    {"CReveal1by1AS",
     {"$rev$", "$pau$", "2", "$oe$", "1", "$lsf$", "20", "$lsp$", "1", "$di$", "90", "$sd$", "3", "$so$", "14", "$ld$",
      "18"}},
    {"CMergingPartsAS",
     {"$mer$", "$pau$", "0", "$oe$", "0", "$lsf$", "6", "$di$", "40", "$ea$", "180", "$ro$", "1", "$fa$", "0", "$sd$",
      "2", "$so$", "9", "$ld$", "-1"}},
    {"CBarWriteOnAS", {"$baw$", "$pau$", "0", "$oe$", "0", "$rl$", "1", "$co$", "255", "$sp$", "6", "$ld$", "-1"}},
    {"CMovingMask1AS",
     {"$mov$", "$pau$", "0", "$oe$", "0", "$lsf$", "12", "$pa$", "0", "$zo$", "1", "$ea$", "30", "$ro$", "180", "$sd$",
      "2", "$so$", "4", "$ld$", "-1"}},
    {"CBlockAS",
     {"$blo$", "$pau$", "0", "$lsf$", "30", "$oe$", "1", "$ro$", "4", "$co$", "5", "$sh$", "2", "$vs$", "0", "$bo$",
      "14", "$ld$", "-1"}},
    {"CGrowingMaskAS",
     {"$grm$", "$pau$", "0", "$lsf$", "20", "$oe$", "0", "$ro$", "4", "$co$", "2", "$sh$", "3", "$ro$", "30", "$ew$",
      "1", "$ld$", "-1"}},
    {"CBlurAS", {"$blu$", "$pau$", "1", "$lsf$", "12", "$sd$", "2", "$so$", "3", "$df$", "9", "$mo$", "1", "$ld$", "-1"}},
    {"CBlurAndFadeAS", {"$blf$", "$pau$", "0", "$lsf$", "6", "$mx$", "300", "$bl$", "10", "$oe$", "0", "$ld$", "20"}},
    {"CMotionsAS",
     {"$mot$", "$mo$", "0", "$mr$", "60", "$uc$", "1", "$fm$", "3", "$sc$", "2", "$fa$", "1", "$pau$", "0", "$oe$",
      "0", "$lsf$", "20", "$sd$", "3", "$so$", "0", "$gd$", "1", "$gf$", "0.5", "$ld$", "-1"}},
    {"CMultiFadeAS", {"$mfa$", "$ff$", "10", "$ma$", "20", "$ld$", "5"}},
    {"CMultiWipeAS",
     {"$mwi$", "$wi$", "1", "$wo$", "0", "$wf$", "15", "$mf$", "25", "$lc$", "65280", "$la$", "60", "$ld$", "-1"}},
    {"CSweepingArcAS",
     {"$swa$", "$lsf$", "20", "$ra$", "80", "$fa$", "0", "$bd$", "-90", "$ed$", "45", "$ld$", "-1"}},
    {"CBlurAndFadeAS", {"$blf$", "$pau$", "0", "$lsf$", "12", "$mx$", "200", "$bl$", "20", "$oe$", "1", "$ld$", "-1"}},
    {"CMouseTrailAS", {"$mtr$", "$mo$", "1", "$ra$", "20", "$sp$", "-4", "$tl$", "6", "$sr$", "0", "$hm$", "0"}},
    {"CFrameAS",
     {"$fra$", "$pa$", "12", "$th$", "6", "$in$", "90", "$rs$", "-20", "$c1$", "16744448", "$a1$", "100", "$c2$", "255",
      "$a2$", "0", "$c3$", "16776960", "$a3$", "90"}},
    {"CParticlesAS",
     {"$par$", "$ln$", "Dot",  "$eo$", "1",    "$mp$", "50",   "$fe$", "2.5",  "$mb$", "0.15", "$se$", "0",
      "$bc$", "-0.0025", "$ix$", "-2.5", "$ax$", "2.5", "$iy$", "-6.25", "$ay$", "0", "$zg$", "1", "$nl$", "1",
      "$is$", "10",  "$as$", "90",   "$il$", "0.25", "$al$", "1.25", "$oo$", "0",    "$pr$", "1",  "$ho$", "0",
      "$ps$", "64"}},
    {"CSparklesAS",
     {"$spa$", "$in$", "200", "$c1$", "16776960", "$a1$", "50", "$c2$", "65535", "$a2$", "80", "$es$", "2", "$ho$",
      "1"}},
    {"CMouseSensitivityAS", {"$mse$", "$mi$", "20", "$ma$", "150", "$ua$", "0", "$sa$", "3"}},
    {"CExplosionAS",
     {"$exl$", "$pau$", "0", "$lsf$", "24", "$pa$", "12", "$di$", "70", "$ro$", "-30", "$cr$", "0", "$os$", "200",
      "$so$", "14", "$sd$", "3", "$oe$", "1", "$ld$", "-1"}},
    {"CBlur2AS",
     {"$bl2$", "$pau$", "0", "$lsf$", "12", "$th$", "3", "$sp$", "0", "$id$", "5", "$ro$", "1", "$ld$", "-1"}},
    {"CFlickerAS", {"$fli$", "$st$", "30", "$es$", "3", "$al$", "0", "$fs$", "1", "$sh$", "0", "$ra$", "1"}},
    {"CCrossAS",
     {"$cro$", "$pau$", "0", "$lsf$", "24", "$nl$", "0", "$is$", "10", "$as$", "900", "$fa$", "1", "$ro$", "45",
      "$so$", "2", "$sd$", "1", "$oe$", "0", "$ld$", "-1"}},
    {"CCursorWriteOnAS",
     {"$cwo$", "$id$", "2", "$ad$", "4", "$cw$", "8", "$ch$", "3", "$co$", "65280", "$bs$", "0", "$cv$", "1", "$ld$",
      "-1"}},
    {"CMovingBarsAS",
     {"$mvb$", "$pau$", "10", "$lsf$", "30", "$ls$", "1", "$di$", "150", "$bs$", "6", "$ba$", "45", "$fa$", "1",
      "$sc$", "0", "$an$", "90", "$ar$", "180", "$br$", "-90", "$oe$", "0", "$ld$", "-1"}},
    {"CBarSlideInAS",
     {"$bsl$", "$pau$", "10", "$lsf$", "24", "$ls$", "0", "$di$", "100", "$bs$", "12", "$fa$", "1", "$an$", "75",
      "$ba$", "75", "$sd$", "5", "$oe$", "0", "$ld$", "-1"}},
    {"CRisingWaterAS",
     {"$riw$", "$pau$", "5", "$oa$", "50", "$sc$", "1", "$fs$", "0.25", "$wl$", "10", "$ms$", "2", "$lv$", "3", "$lc$",
      "16777215", "$la$", "30", "$c1$", "2121983", "$a1$", "90", "$c2$", "2121888", "$a2$", "80", "$ld$", "-1"}},
    {"CLineDissolveAS",
     {"$ldi$", "$pau$", "5", "$lsf$", "30", "$bw$", "20", "$ba$", "45", "$bh$", "1.5", "$oe$", "0", "$ld$", "-1"}},
    {"CDisplacementAS",
     {"$dis$", "$pau$", "5", "$lsf$", "30", "$dx$", "40", "$dy$", "20", "$sc$", "1", "$pe$", "0", "$bx$", "10", "$by$",
      "12", "$oc$", "3", "$oe$", "0", "$ld$", "-1"}},
    {"CShapesAS",
     {"$shs$", "$pau$", "10", "$si$", "heart", "$sp$", "7", "$sn$", "70", "$sx$", "100", "$sb$", "2", "$va$", "1",
      "$bc$", "16777119", "$ga$", "100", "$go$", "0", "$md$", "10", "$fs$", "2", "$so$", "2", "$sd$", "3", "$lsf$",
      "30", "$oe$", "0", "$ld$", "-1", "$fbd$", "$col$", "255", "$pos$", "0", "$tra$", "0", "$fbd$", "$col$",
      "16711935", "$pos$", "1", "$tra$", "0"}},
    {"CAlphaLettersAS",
     {"$all$", "$pau$", "12", "$lsf$", "4", "$le$", "8", "$st$", "1", "$so$", "14", "$oe$", "0", "$ld$", "-1"}},
    {"CAlphaBarsAS",
     {"$alb$", "$ba$", "4", "$ve$", "0", "$co$", "16777215", "$w1$", "4", "$w2$", "80", "$a1$", "70", "$a2$", "30",
      "$bl$", "2", "$s1$", "0.5", "$s2$", "2"}},
    {"CClockwiseAS", {"$clo$", "$pau$", "12", "$lsf$", "30", "$cc$", "1", "$oe$", "0", "$ld$", "-1"}},
    {"CMotionScript1AS", {"$ms1$"}},
    {"CMotionScript3AS", {"$ms3$"}},
};

// Tests that read or write records through a whole document use this fixture. The effect maker is
// reached through a free function and not through the document, so it outlives any one document;
// the constructor and destructor pair up to set and clear it around each test.
class ByCharDocument : public DocumentTextTest {
protected:
    // Registration has to come before a test opens a document, because the reader can turn a
    // record's tag into an effect object only through the registered kinds.
    ByCharDocument() { effects::RegisterEffectKinds(); }
    ~ByCharDocument() override { SetEffectMaker(nullptr); }
};

// All the records hang on one shape in one document, so a kind that reads one pair too many or too
// few also upsets the record after it. The test then checks three things: the class made for each
// record, some values as they sit in memory, and the saved text.
TEST_F(ByCharDocument, EveryBuiltKindIsReadAsItsClassAndWrittenBackByteForByte)
{
    std::string effects;
    // The records are joined in table order. The same string is searched for in the saved document
    // at the end, so it serves both as input and as expected output.
    for (const KindRecord& kind : kRecords)
        effects += Lines(kind.lines);
    // Open answers 1 for a document read to its end and 0 for a failed one. The test has to stop
    // here on failure, since the shape fetched next would not be there.
    ASSERT_EQ(Open(MovieRecord(1, 0) + PlainShapeDefinition() + effects), 1) << m_Messages.LastText();
    CShapeParent* shape = m_Doc.GetMovie()->GetShapeParent(0);
    ASSERT_TRUE(shape);
    ASSERT_EQ(shape->GetMotionScriptEffectCount(), static_cast<int>(std::size(kRecords)));
    // Position i in the shape must match position i in the table: effects are kept in the order
    // they were read, including the second $blf$ record, which is not merged with the first.
    for (int i = 0; i < shape->GetMotionScriptEffectCount(); ++i) {
        const CEffect* effect = shape->GetMotionScriptEffectAt(i);
        EXPECT_STREQ(effect->GetRuntimeClass(), kRecords[i].className);
        EXPECT_TRUE(effect->IsByCharAS());
    }
    auto* spin = dynamic_cast<CSpinAS*>(shape->GetMotionScriptEffectAt(0));
    ASSERT_TRUE(spin);
    EXPECT_FLOAT_EQ(spin->m_Speed, -0.7f);
    EXPECT_EQ(spin->m_Axis, "h");
    auto* snake = dynamic_cast<CSnakeAS*>(shape->GetMotionScriptEffectAt(2));
    ASSERT_TRUE(snake);
    // The speed is a fraction in memory and in the record but a whole number in the script. 12.7
    // is kept as 12.7, saved as 12.7 and written to the variables as 12, so the script's value is
    // cut off and not rounded to 13.
    EXPECT_FLOAT_EQ(snake->m_Speed, 12.7f);
    std::string snakeScript;
    snake->WriteScriptVariables(snakeScript, 4);
    EXPECT_EQ(snakeScript, "\r\nspeed = 12;\r\nrandom = 0;\r\nreverse = 1;\r\nheight = 35;\r\ndelay = 100;\r\n");
    auto* floating = dynamic_cast<CFloatToCenterAS*>(shape->GetMotionScriptEffectAt(5));
    ASSERT_TRUE(floating);
    EXPECT_EQ(floating->m_InitialWait, 6);
    // The record holds $so$ 14. The character orders count from 0, so 14 is the fifteenth, which
    // is the random one.
    EXPECT_TRUE(floating->UsesRandomOrder());
    const std::string saved = Save();
    // The search is for the joined records as one unbroken block with CR LF line ends. An added
    // pair, a number printed in another form such as 0.70 for 0.7, or a changed order would make
    // it fail, even if each value had been read correctly.
    EXPECT_NE(saved.find(WithCrlf(effects)), std::string::npos) << saved;
}

// Whole saved texts are compared, so even an empty line left by the effect would show. This needs
// two saves of an unchanged document to give the same text.
TEST_F(ByCharDocument, NoEffectLeavesNoRecord)
{
    ASSERT_EQ(Open(MovieRecord(1, 0) + PlainShapeDefinition()), 1) << m_Messages.LastText();
    const std::string before = Save();
    m_Doc.GetMovie()->GetShapeParent(0)->AddMotionScriptEffect(new CNoEffectAS);
    EXPECT_EQ(Save(), before);
}

// Every case breaks a record at one pair and expects the read to fail with a message naming the
// tag that was due. The class in the message is that of the code reading the pair, which can be a
// shared base: a $cwh$ record without $lsf$ names CFloatToCenterAS, and a $jsms$ record without
// $al$ names CDropInAS. The pause is read by code that names no class.
TEST_F(ByCharDocument, ATagOutOfPlaceStopsTheReadNamingTheKind)
{
    const struct {
        // The first case leaves out a value and not a tag. $ld$ has none, so the reader takes the
        // following "$ax$" as its value and then meets "v" where $ax$ is due. That is why the
        // message asks for a tag the record does contain.
        std::vector<std::string> lines;
        const char* message;
    } cases[] = {
        {{"$spms$", "$sp$", "-0.5", "$nc$", "1", "$ra$", "0", "$re$", "0", "$lo$", "1", "$ld$", "$ax$", "v"},
         "expected $ax$ in CSpinAS"},
        {{"$boms$", "$sp$", "30", "$ra$", "0", "$re$", "0", "$gr$", "2", "$dr$", "0.98", "$bo$", "0.9", "$to$", "200",
          "$wc$", "0"},
         "expected $de$ in CBounceAS"},
        {{"$ftc$", "$oe$", "1"}, "expected $pau$"},
        {{"$shms$", "$re$", "0", "$ra$", "0"}, "expected $ra$ in CShakeAS"},
        {{"$cwh$", "$pau$", "0", "$oe$", "1", "$sd$", "5"}, "expected $lsf$ in CFloatToCenterAS"},
        {{"$faf$", "$pau$", "0", "$oe$", "1", "$lsf$", "12", "$sd$", "5", "$so$", "0", "$sdi$", "4"},
         "expected $sho$ in COpposingMotionAS"},
        {{"$pwa$", "$pau$", "0"}, "expected $ms$ in CPunchWaveAS"},
        {{"$zoms$", "$sp$", "300", "$ra$", "0", "$re$", "0", "$al$", "0", "$de$", "400", "$lo$", "0", "$ld$", "0",
          "$wc$", "0", "$sd$", "5000"},
         "expected $sc$ in CZoomAS"},
        {{"$exms$", "$sp$", "12",   "$ra$", "0",    "$re$", "0",    "$al$", "0",    "$de$", "400",
          "$lo$",   "0",    "$ld$", "0",    "$wc$", "0",    "$sc$", "5000", "$lo$", "1000"},
         "expected $sd$ in CExplodeAS"},
        {{"$jsms$", "$sp$", "300", "$ra$", "1", "$re$", "0", "$to$", "200", "$de$", "400"},
         "expected $al$ in CDropInAS"},
        {{"$dims$", "$sp$", "300", "$ra$", "1", "$re$", "0", "$an$", "200"}, "expected $to$ in CDropInAS"},
        {{"$blu$", "$lsf$", "12"}, "expected $pau$"},
        {{"$mer$", "$pau$", "0", "$oe$", "0", "$lsf$", "12", "$ea$", "270"}, "expected $di$ in CMergingPartsAS"},
        {{"$grm$", "$pau$", "0", "$lsf$", "20", "$oe$", "0", "$ro$", "1", "$co$", "1", "$sh$", "2", "$ew$", "0"},
         "expected $ro$ in CGrowingMaskAS"},
        {{"$mot$", "$mr$", "80"}, "expected $mo$ in CMotionsAS"},
        {{"$mot$", "$mo$", "4", "$mr$", "80", "$uc$", "0", "$fm$", "0", "$sc$", "1", "$fa$", "0", "$pau$", "0", "$lsf$",
          "20"},
         "expected $oe$ in CFloatToCenterAS"},
        {{"$shs$", "$pau$", "10", "$sp$", "7"}, "expected $si$ in CShapesAS"},
        {{"$dis$", "$lsf$", "30"}, "expected $pau$"},
        {{"$par$", "$eo$", "0"}, "expected $ln$ in CParticlesAS"},
        {{"$swa$", "$lsf$", "12", "$fa$", "1"}, "expected $ra$ in CSweepingArcAS"},
        {{"$mse$", "$mi$", "10", "$ma$", "100", "$sa$", "1"}, "expected $ua$ in CMouseSensitivityAS"},
    };
    // One document object serves all the cases, so the messages and the contents of the case
    // before are cleared first. Without that, an old message could satisfy the search below.
    for (const auto& c : cases) {
        m_Messages.shown.clear();
        m_Doc.DeleteContents();
        EXPECT_EQ(Open(MovieRecord(1, 0) + PlainShapeDefinition() + Lines(c.lines)), 0) << c.message;
        // The whole list of messages is searched, because the one naming the tag need not be the
        // last one shown when an open fails.
        bool named = false;
        for (const auto& shown : m_Messages.shown)
            named = named || shown.text == c.message;
        EXPECT_TRUE(named) << c.message << " / " << m_Messages.LastText();
    }
}

// The reader's report names the class a kind records, which is not always the
// one its message names; many kinds record none, leaving the record before's.
TEST_F(ByCharDocument, AFailedReadIsReportedWithTheClassTheKindRecords)
{
    // This record is complete and is read just before the broken one. It leaves CRainbowAS as the
    // reader's class, so a kind that records no class of its own is recognised by that name still
    // being there afterwards.
    const std::vector<std::string> rainbow = {"$rai$", "$sz$", "400", "$ss$", "0",   "$rs$",  "1",   "$c1$",
                                              "1",     "$c2$", "2",   "$ve$", "0",   "$cs$",  "6",   "$ta$",
                                              "0",     "$sho$", "4",  "$sdi$", "315", "$sal$", "35"};
    // The two names are checked apart. In the $mot$ cases a fault at the first pair reports
    // CRainbowAS, as nothing has been recorded yet; a fault at $oe$ reports CFloatToCenterAS,
    // because by then the shared part has begun and recorded its own name.
    const struct {
        std::vector<std::string> lines;
        const char* message;
        // This is the recorded string and not the C++ class name, and it is compared letter by
        // letter: $mat$ gives CMatixAS and $shms$ gives CShapeAS. Making these agree with the
        // class names here would break the test.
        const char* reported;
    } cases[] = {
        {{"$mat$", "$le$", "40", "$sb$", "1", "$xx$"}, "expected $tv$ in CMatrixAS", "CMatixAS"},
        {{"$shms$", "$re$", "0", "$ra$", "0"}, "expected $ra$ in CShakeAS", "CShapeAS"},
        {{"$spms$", "$xx$"}, "expected $sp$ in CSpinAS", "CSpinAS"},
        {{"$blo$", "$pau$", "0", "$lsf$", "30", "$oe$", "1", "$ro$", "4", "$co$", "5", "$sh$", "2", "$bo$", "14"},
         "expected $vs$ in CBlockAS", "CRainbowAS"},
        {{"$grm$", "$pau$", "0", "$lsf$", "20", "$oe$", "0", "$ro$", "1", "$co$", "1", "$sh$", "2", "$ew$", "0"},
         "expected $ro$ in CGrowingMaskAS", "CRainbowAS"},
        {{"$sli$", "$pau$", "0", "$xx$"}, "expected $oe$ in CSlideInAS", "CRainbowAS"},
        {{"$ran$", "$xx$"}, "expected $sl$ in CRandomAS", "CRainbowAS"},
        {{"$tic$", "$xx$"}, "expected $wi$ in CTickerTapeAS", "CRainbowAS"},
        {{"$mot$", "$mr$", "80"}, "expected $mo$ in CMotionsAS", "CRainbowAS"},
        {{"$mot$", "$mo$", "4", "$mr$", "80", "$uc$", "0", "$fm$", "0", "$sc$", "1", "$fa$", "0", "$pau$", "0", "$lsf$",
          "20"},
         "expected $oe$ in CFloatToCenterAS", "CFloatToCenterAS"},
        {{"$par$", "$eo$", "0"}, "expected $ln$ in CParticlesAS", "CRainbowAS"},
        {{"$dis$", "$pau$", "0", "$lsf$", "30", "$xx$"}, "expected $dx$ in CDisplacementAS", "CRainbowAS"},
        {{"$dis$", "$lsf$", "30"}, "expected $pau$", "CRainbowAS"},
    };
    for (const auto& c : cases) {
        m_Messages.shown.clear();
        m_Doc.DeleteContents();
        EXPECT_EQ(Open(MovieRecord(1, 0) + PlainShapeDefinition() + Lines(rainbow) + Lines(c.lines)), 0) << c.message;
        bool named = false;
        for (const auto& shown : m_Messages.shown)
            named = named || shown.text == c.message;
        EXPECT_TRUE(named) << c.message << " / " << m_Messages.LastText();
        // The reader's class is still available after the failed open, which is what lets a report
        // name it once reading has stopped.
        EXPECT_EQ(m_Doc.GetReaderClass(), c.reported) << c.message;
    }
}

// Older documents lack the pairs added later: the column space before version
// 46, the pause before version 56; from then on a record without them fails.
TEST(ByCharRecords, OlderDocumentsReadWithoutTheLaterPairs)
{
    const struct {
        int version;
        // The lines start after the kind's tag, because Load is called on an object already made
        // and reads only the pairs.
        std::vector<std::string> lines;
        int loaded;
        const char* message;
    } cases[] = {
        {45, {"$le$", "41", "$sb$", "0", "$tv$", "1", "$lc$", "5", "$ad$", "3", "$fs$", "7"}, 1, ""},
        {46, {"$le$", "41", "$sb$", "0", "$tv$", "1", "$lc$", "5", "$ad$", "3", "$fs$", "7"}, 0,
         "expected $cs$ in CMatrixAS"},
        {55, {"$lsf$", "30", "$oe$", "1", "$ro$", "4", "$co$", "5", "$sh$", "2", "$vs$", "0", "$bo$", "14", "$ld$", "-1"},
         1, ""},
        {56, {"$lsf$", "30", "$oe$", "1", "$ro$", "4", "$co$", "5", "$sh$", "2", "$vs$", "0", "$bo$", "14", "$ld$", "-1"},
         0, "expected $pau$"},
        {55, {"$lsf$", "20", "$oe$", "0", "$ro$", "4", "$co$", "2", "$sh$", "3", "$ro$", "30", "$ew$", "1", "$ld$", "-1"},
         1, ""},
    };
    platform::ScopedMessageRecorder messages;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        messages.shown.clear();
        CReadingState state;
        // The version normally comes from the document's header. Here it is set by hand, and it
        // alone decides whether a missing pair is accepted.
        state.m_LoadedVersion = c.version;
        const std::string text = Lines(c.lines);
        CRecordReader reader(text, state);
        std::unique_ptr<CByCharAS> kind;
        // The cases carry no tag, so the kind is told from the pairs. Matrix records start with
        // $le$. Block and growing mask share their first five pairs, ten entries, so entry 10
        // tells them apart: $vs$ for the block and a second $ro$ for the growing mask. A new case
        // must keep to this or the wrong class will read it.
        if (c.lines.front() == "$le$")
            kind = std::make_unique<CMatrixAS>();
        else if (c.lines[10] == "$ro$")
            kind = std::make_unique<CGrowingMaskAS>();
        else
            kind = std::make_unique<CBlockAS>();
        // The pause is set to a value that is not 0 before reading. If Load reset it when the pair
        // is absent, the check below would find something other than 9.
        kind->m_InitialWait = 9;
        EXPECT_EQ(kind->Load(reader), c.loaded);
        EXPECT_EQ(messages.shown.empty() ? "" : messages.LastText(), c.message);
        // This branch runs for the failed read at version 46 as well. The pairs ahead of the
        // missing one have been stored by then, so the fall speed is 7 in both cases, while the
        // column space keeps the 30 it started with.
        if (auto* matrix = dynamic_cast<CMatrixAS*>(kind.get())) {
            EXPECT_EQ(matrix->m_FallSpeed, 7);
            EXPECT_EQ(matrix->m_ColSpace, 30);
        } else if (c.loaded) {
            EXPECT_EQ(kind->m_InitialWait, 9);
            // The cast succeeds for the growing mask too, since it derives from CBlockAS; the rows
            // and the loop delay are therefore checked once for both kinds.
            auto* block = dynamic_cast<CBlockAS*>(kind.get());
            ASSERT_TRUE(block);
            EXPECT_EQ(block->m_Rows, 4);
            EXPECT_EQ(block->m_LoopDelay, -1);
            if (auto* growing = dynamic_cast<CGrowingMaskAS*>(block)) {
                // The record has $ro$ twice. Here the first one, 4, must have gone to the rows and
                // the second, 30, to the rotation; mixing them up would show in one of the two
                // checks.
                EXPECT_EQ(growing->m_Rotate, 30);
            }
        }
    }
}

#ifdef PELLWICK_PROGRAM
// A whole document of version 55 (its preloader in the header, a text with
// Float to Center) opens and saves with the record's values and the pause
// it never had; the same file marked 56 lacks the pause, and a From a
// Distance record without its after-image delay names Float to Center.
TEST(ByCharRecords, AVersion55DocumentReadsThroughTheProgram)
{
    namespace fs = std::filesystem;
    std::ifstream in(fs::path(PELLWICK_TEST_DATA) / "document" / "float-to-center-55.zev", std::ios::binary);
    const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A search backwards from position 0 can match only at the start, so a result of 0 means the
    // text begins with this. The check makes sure that the file still is a version 55 document, as
    // the cases below would prove nothing otherwise.
    ASSERT_EQ(original.rfind("$v$\r\n55\r\n$mw$", 0), 0u);
    // The record is spelled out up to $gd$ so that it can serve twice: to confirm that the file
    // has no $pau$ between the tag and $oe$, and as the piece one of the cases replaces.
    const std::string record = "$ftc$\r\n$oe$\r\n0\r\n$lsf$\r\n20\r\n$sd$\r\n3\r\n$so$\r\n14\r\n$gd$\r\n4\r\n";
    ASSERT_NE(original.find(record + "$gf$\r\n0.25\r\n$ld$\r\n30\r\n"), std::string::npos);
    // This replaces the first place where the text occurs and leaves the rest of the file alone.
    // The piece must be present: if it is not, replace is given npos and throws.
    const auto changed = [&](const std::string& from, const std::string& to) {
        std::string text = original;
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const struct {
        const char* name;
        std::string text;
        int exitCode;
        // For a run that succeeds this is looked for in the saved file, and for a failed one in
        // the program's error output.
        const char* found;
    } cases[] = {
        {"as it is", original, 0,
         "$ftc$\r\n$pau$\r\n0\r\n$oe$\r\n0\r\n$lsf$\r\n20\r\n$sd$\r\n3\r\n$so$\r\n14\r\n$gd$\r\n4\r\n$gf$\r\n0.25\r\n"
         "$ld$\r\n30\r\n"},
        {"marked 56", changed("$v$\r\n55", "$v$\r\n56"), 1, "expected $pau$\n"},
        {"from a distance without $gd$", changed(record, "$fdi$\r\n$oe$\r\n0\r\n$lsf$\r\n20\r\n$sd$\r\n3\r\n$so$\r\n14\r\n"), 1,
         "expected $gd$ in CFloatToCenterAS"},
    };
    const fs::path folder = platform::TempFolder();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = folder / "old-55.zev", saved = folder / "old-55-saved.zev";
        // A saved file left by the case before would make the check that a failed run writes
        // nothing come out wrong, so it is removed before the program starts.
        fs::remove(saved);
        // The stream is a temporary, closed at the end of this statement. The text is therefore on
        // disk before the program is started to read it.
        std::ofstream(file, std::ios::binary) << c.text;
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"save", file.string(), "-o", saved.string()});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
        if (c.exitCode) {
            EXPECT_NE(run.err.find(c.found), std::string::npos) << run.err;
            // Both failing cases report this class, even the one whose record was changed to
            // $fdi$, because From a Distance reads these pairs through Float to Center's code.
            EXPECT_NE(run.err.find("while loading class CFloatToCenterAS"), std::string::npos) << run.err;
            EXPECT_FALSE(fs::exists(saved));
            continue;
        }
        std::ifstream back(saved, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(back)), std::istreambuf_iterator<char>());
        // The document is written in the present format whatever version it was read from: 55
        // comes in and 113 goes out. That is why the saved record gains a $pau$ of 0, although the
        // file had none.
        EXPECT_EQ(text.rfind("$v$\r\n113\r\n", 0), 0u);
        EXPECT_NE(text.find(c.found), std::string::npos);
    }
}
#endif

// The pause before the effect came into the records at version 56: a kind
// that saves it reads a record without it from an older document and keeps
// its pause, and fails on such a record from a newer one; a kind that never
// saves it reads its record alike at every version. Motion Path 1 keeps its
// own pairs ahead of the pause.
TEST(ByCharRecords, ThePauseIsReadFromVersion56OnByTheKindsThatSaveIt)
{
    // No record is written out by hand here. Each kind saves itself with its defaults, the pause
    // is cut from the result, and that shortened record is read back as version 55 and as version
    // 56. The table says which kinds save a pause, and the saved text is held against it.
    const struct {
        const char* tag;
        bool paused;
    } kinds[] = {
        {"$snms$", false}, {"$shms$", false}, {"$dems$", false}, {"$sta$", true},  {"$van$", true},  {"$ran$", false},
        {"$wo4$", true},   {"$sli$", true},   {"$hil$", true},   {"$ela$", true},  {"$tic$", false}, {"$fla$", true},
        {"$rip$", false},  {"$lig$", false},  {"$rev$", true},   {"$mer$", true},  {"$baw$", true},  {"$mov$", true},
        {"$blu$", true},   {"$blf$", true},   {"$mot$", true},   {"$swa$", false}, {"$mfa$", false}, {"$mwi$", false},
        {"$mtr$", false},  {"$fra$", false},  {"$spa$", false},  {"$par$", false},
    };
    platform::ScopedMessageRecorder messages;
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.tag);
        std::unique_ptr<CEffect> saved(effects::CreateByCharEffect(k.tag));
        ASSERT_TRUE(saved);
        std::ostringstream out;
        CWritingState writing;
        CRecordWriter writer(out, writing);
        // Saving a fresh object gives a record that matches the kind's present format, so this
        // test follows along when a kind gains a pair.
        ASSERT_EQ(saved->Save(writer), 1);
        std::vector<std::string> lines;
        std::istringstream in(out.str());
        // getline splits at the line feed and leaves the carriage return at the end, so each line
        // is cut there. A line without one is kept whole, since find then gives npos.
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(0, line.find('\r')));
        ASSERT_EQ(lines.front(), k.tag);
        // The tag goes because Load starts with the first pair. It must be erased before the pause
        // is searched for: erasing the first element would leave an iterator found earlier
        // invalid.
        lines.erase(lines.begin());
        const auto pause = std::find(lines.begin(), lines.end(), "$pau$");
        // This holds the table to the kinds in both directions: a kind marked true must have
        // written the pair, and one marked false must not have.
        ASSERT_EQ(pause != lines.end(), k.paused);
        // Two entries go, the tag and its value. Removing the tag alone would leave a stray
        // number, and the read would then fail at both versions.
        if (k.paused)
            lines.erase(pause, pause + 2);
        // 55 is the last version without the pause and 56 the first with it, so a comparison that
        // is off by one would fail in one of the two runs.
        for (int version : {55, 56}) {
            messages.shown.clear();
            CReadingState state;
            state.m_LoadedVersion = version;
            const std::string text = Lines(lines);
            CRecordReader reader(text, state);
            std::unique_ptr<CEffect> read(effects::CreateByCharEffect(k.tag));
            auto* kind = dynamic_cast<CByCharAS*>(read.get());
            ASSERT_TRUE(kind);
            kind->m_InitialWait = 9;
            // Only a kind that saves the pause can miss it, and only from version 56 on. In the
            // other combinations the read must succeed and show no message.
            const bool fails = k.paused && version == 56;
            EXPECT_EQ(kind->Load(reader), fails ? 0 : 1) << version;
            EXPECT_EQ(messages.shown.empty() ? "" : messages.LastText(), fails ? "expected $pau$" : "") << version;
            if (!fails) {
                EXPECT_EQ(kind->m_InitialWait, 9) << version;
            }
        }
    }
}

// The characters take a random order only in the kinds whose "Direction of
// effect" row offers "random" as one of its fifteen character orders; the
// letter-by-letter kinds' own random direction is a variable of theirs.
TEST(ByCharScript, OnlyTheKindsWithACharacterOrderRunTheirCharactersInRandomOrder)
{
    // Which "random" a kind's "Direction of effect" offers: none, its own
    // variable, or the fifteenth character order.
    enum class Random { None, Own, Order };
    // The third column is worked out again below from the rows a kind shows, so the table and the
    // rows have to agree. A kind offering "random" through its own variable must still answer no
    // to UsesRandomOrder().
    const struct {
        const char* tag;
        Random random;
    } kinds[] = {
        {"$snms$", Random::Own},   {"$shms$", Random::Own},   {"$dems$", Random::Own},   {"$sta$", Random::Order},
        {"$van$", Random::Order},  {"$ran$", Random::Order},  {"$wo4$", Random::Order},  {"$sli$", Random::None},
        {"$hil$", Random::None},   {"$ela$", Random::None},   {"$tic$", Random::None},   {"$fla$", Random::Order},
        {"$rip$", Random::Order},  {"$lig$", Random::Order},  {"$rev$", Random::Order},  {"$mer$", Random::Order},
        {"$baw$", Random::None},   {"$mov$", Random::Order},  {"$blu$", Random::Order},  {"$blf$", Random::None},
        {"$mot$", Random::Order},  {"$swa$", Random::None},   {"$mfa$", Random::None},   {"$mwi$", Random::None},
        {"$mtr$", Random::None},   {"$fra$", Random::None},   {"$spa$", Random::None},   {"$par$", Random::None},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.tag);
        std::unique_ptr<CEffect> effect(effects::CreateByCharEffect(k.tag));
        auto* kind = dynamic_cast<CByCharAS*>(effect.get());
        ASSERT_TRUE(kind);
        // Ripples alone starts in random order.
        EXPECT_EQ(kind->UsesRandomOrder(), std::string(k.tag) == "$rip$");
        // This stays None if no row of that label offers "random", which also covers kinds that
        // have such a row with other choices.
        Random offered = Random::None;
        for (const effects::ParameterRow& row : effects::ListParameterRows(*kind)) {
            if (row.label != "Direction of effect" ||
                std::find(row.choices.begin(), row.choices.end(), "random") == row.choices.end())
                continue;
            // The number of choices tells the two sorts apart. A list of exactly fifteen is the
            // shared list of character orders; a shorter or longer one belongs to the kind itself.
            // Adding an order to the shared list means changing this number as well.
            offered = row.choices.size() == 15 ? Random::Order : Random::Own;
            std::string error;
            ASSERT_TRUE(effects::EditParameterRow(*kind, row.label, "random", error)) << error;
            // The edit really is applied to the effect. After choosing "random", a kind with the
            // shared list must report random order, and a letter-by-letter kind must still report
            // none, as its choice went into another field.
            EXPECT_EQ(kind->UsesRandomOrder(), offered == Random::Order);
        }
        EXPECT_EQ(offered, k.random);
    }
}

TEST(ByCharScript, NewKindsWriteTheirVariablesInTheirFormats)
{
    // The user's own script has no settings, so its block is just the padding at first. The line
    // break and spacing variables appear once their strings are filled in.
    CMotionScript5AS mine;
    EXPECT_EQ(mine.GetDisplayName(), "My motion script 5");
    EXPECT_EQ(mine.GetLowerCaseName(), "my motion script 5");
    std::string own;
    mine.WriteScriptVariables(own, 8);
    EXPECT_EQ(own, "\r\n$padding = 8;\r\n");
    mine.m_LineBreaks = "0,0,1";
    mine.m_VSpacing = "24";
    // The string is emptied so the comparison sees the second block alone. The breaks go out in
    // quotes, as they are a list in text form, while the spacing is written as a bare number.
    own.clear();
    mine.WriteScriptVariables(own, 8);
    EXPECT_EQ(own, "\r\n$padding = 8;\r\n$linebreak = \"0,0,1\";\r\n$vspacing = 24;\r\n");
    std::string spiral, jigsaw;
    // The padding of 4 passed here does not show in the block. The kinds whose script runs per
    // letter write no $padding, as the spin, bounce, shake and explode blocks below confirm; the
    // kinds of the other engine begin with it.
    CSpiralInAS().WriteScriptVariables(spiral, 4);
    EXPECT_EQ(spiral, "\r\nspeed = 300;\r\nrandom = 0;\r\nreverse = 0;\r\nangle = -360;\r\nalpha = 0;\r\n"
                      "delay = 400;\r\nloop = 0;\r\nloopDelay = 0;\r\nwaitCharEnd = 0;\r\nscale = 3000;\r\n");
    // The script and the rows describe the same setting from opposite ends. The jigsaw's alpha is
    // 100 in the script, and its row says a transparency of 0, which is 100 less 100.
    CJigsawAS jig;
    jig.WriteScriptVariables(jigsaw, 4);
    EXPECT_NE(jigsaw.find("random = 1;\r\nreverse = 0;\r\ntop = 200;\r\nalpha = 100;"), std::string::npos) << jigsaw;
    std::string rows;
    for (const effects::ParameterRow& row : effects::ListParameterRows(jig))
        rows += row.label + "=" + row.value + ";";
    EXPECT_EQ(rows, "Speed=medium;Initial scale (%)=100;Initial transparency (%)=0;Initial offset (pixels)=200;"
                    "Direction of effect=random;Character sequencing=all at once;Pause between characters (msec)=400;"
                    "Loop=no;Pause between loops (msec)=0;");
    // The rows are checked by label and order alone. Zoom out and explode both store a start delay
    // last in their records, but zoom out shows it as its first row.
    std::string zoomRows, explode;
    for (const effects::ParameterRow& row : effects::ListParameterRows(*std::make_unique<CZoomOutAS>()))
        zoomRows += row.label + ";";
    EXPECT_EQ(zoomRows, "Pause before zoom out (msec);Speed;Final scale (%);Direction of effect;Character sequencing;"
                        "Pause between characters (msec);Loop;Pause between loops (msec);");
    CExplodeAS().WriteScriptVariables(explode, 4);
    EXPECT_EQ(explode, "\r\nincrements = 12;\r\nrandom = 0;\r\nreverse = 0;\r\nalpha = 0;\r\ndelay = 400;\r\n"
                       "loop = 0;\r\nloopDelay = 0;\r\nwaitCharEnd = 0;\r\nscale = 5000;\r\nstartDelay = 1000;\r\n");
    // Ticker Tape's speed is a choice, its direction shown turned round.
    CTickerTapeAS ticker;
    // One number holds both speed and direction. 5 is shown as fast and not reversed; choosing to
    // reverse it gives 6, still in the same field and written as cycle_speed = 6.
    ticker.m_CycleSpeed = 5;
    std::string tickerRows, tickerScript;
    for (const effects::ParameterRow& row : effects::ListParameterRows(ticker))
        tickerRows += row.label + "=" + row.value + ";";
    EXPECT_EQ(tickerRows.rfind("Speed=fast;Reverse effect=no;", 0), 0u) << tickerRows;
    std::string error;
    ASSERT_TRUE(effects::EditParameterRow(ticker, "Reverse effect", "yes", error)) << error;
    EXPECT_EQ(ticker.m_CycleSpeed, 6);
    ticker.WriteScriptVariables(tickerScript, 4);
    EXPECT_NE(tickerScript.find("ltorlang = 0;\r\ncycle_speed = 6;"), std::string::npos) << tickerScript;
    CFlamesAS flames;
    // The speed of this kind is a frame count, so a slower choice means a larger number: 30
    // becomes 60 for "very slow". Starting from a value set by hand keeps the test independent of
    // the default.
    flames.m_LastSubFrame = 30;
    ASSERT_TRUE(effects::EditParameterRow(flames, "Speed", "very slow", error)) << error;
    EXPECT_EQ(flames.m_LastSubFrame, 60);
    EXPECT_TRUE(CRipplesAS().UsesRandomOrder());
    // Simple Write On keeps its loop settings without rows.
    CSimpleWriteOnAS simple;
    // A loop set from a record must survive although the user cannot see it: it appears in no row,
    // and the script still says loop = 1 after another row has been edited.
    simple.m_Loop = 1;
    std::string simpleRows, simpleScript;
    for (const effects::ParameterRow& row : effects::ListParameterRows(simple))
        simpleRows += row.label + ";";
    EXPECT_EQ(simpleRows, "Pause between characters (msec);Direction of effect;");
    ASSERT_TRUE(effects::EditParameterRow(simple, "Direction of effect", "right to left", error)) << error;
    simple.WriteScriptVariables(simpleScript, 4);
    EXPECT_EQ(simpleScript, "\r\nrandom = 0;\r\nreverse = 1;\r\ndelay = 300;\r\nloop = 1;\r\nloopDelay = 0;\r\n");
    CWriteOn3AS curved;
    // "Very slow" gives 30 increments here. The variable is checked at the very start of the
    // block, so it also has to come first.
    ASSERT_TRUE(effects::EditParameterRow(curved, "Speed", "very slow", error)) << error;
    std::string curvedScript;
    curved.WriteScriptVariables(curvedScript, 4);
    EXPECT_EQ(curvedScript.rfind("\r\nincrements = 30;\r\n", 0), 0u) << curvedScript;
    // No Effect is an object like the others but adds nothing: no variables, no name and no rows.
    // The user scripts also report no parameters, though they do write variables, so
    // HasParameters() says nothing about the script block.
    CNoEffectAS none;
    std::string nothing;
    none.WriteScriptVariables(nothing, 4);
    EXPECT_TRUE(nothing.empty());
    EXPECT_TRUE(none.IsNoEffect());
    EXPECT_EQ(none.GetDisplayName(), "");
    EXPECT_FALSE(none.HasParameters());
    EXPECT_FALSE(mine.HasParameters());
    EXPECT_TRUE(CSpinAS().HasParameters());

    std::string spin;
    // A default object is used, so this fixes the defaults together with the order and the number
    // formats. Changing a default of the spin means changing this text.
    CSpinAS().WriteScriptVariables(spin, 4);
    EXPECT_EQ(spin, "\r\nspeed = -0.5;\r\nnumCir = 1;\r\naxis = \"v\";\r\nrandom = 0;\r\nreverse = 0;\r\nloop = 1;\r\n"
                    "loopDelay = 0;\r\nwaitCharEnd = 0;\r\ndelay = 0;\r\n");
    // The numbers have different formats in one block. Gravity has one decimal and is padded on
    // the left, which makes the second space in "gravity =  2.0"; drag and bounce have two
    // decimals and no padding.
    CBounceAS bounce;
    std::string script;
    bounce.WriteScriptVariables(script, 4);
    EXPECT_EQ(script, "\r\nspeed = 30;\r\nrandom = 0;\r\nreverse = 0;\r\ngravity =  2.0;\r\ndrag = 0.98;\r\n"
                      "bounce = 0.90;\r\ntop = 200;\r\ndelay = 0;\r\n");
    // A value below one must keep its leading zero and the same padding, giving two spaces before
    // 0.5.
    bounce.m_Gravity = 0.5f;
    script.clear();
    bounce.WriteScriptVariables(script, 4);
    EXPECT_NE(script.find("gravity =  0.5;"), std::string::npos);
    std::string shake, decode;
    CShakeAS().WriteScriptVariables(shake, 4);
    EXPECT_EQ(shake, "\r\nrandom = 0;\r\nreverse = 0;\r\ndelay = 0;\r\nscaleX = 10;\r\nscaleY = 10;\r\nposX = 2;\r\n"
                     "posY = 2;\r\n");
    CDecodeAS().WriteScriptVariables(decode, 4);
    EXPECT_EQ(decode.rfind("\r\nnumCirc = 1;\r\n", 0), 0u);
    // Opposing motion shares its first lines with float to center, then has the three shade
    // variables in place of glow_delay and glow_factor. The loop delay remains last in both, and
    // -1 stands there while no loop is set.
    std::string opposing, blinds, punch;
    COpposingMotionAS().WriteScriptVariables(opposing, 4);
    EXPECT_EQ(opposing, "\r\n$padding = 4;\r\nout_effect = 1;\r\nlastsubframe = 12;\r\nsub_delay = 5;\r\n"
                        "sub_order = 0;\r\nshade_offset = 4;\r\nshade_direction = 315;\r\nshade_alpha = 35;\r\n"
                        "loop_delay = -1;\r\n");
    CBlindsAS().WriteScriptVariables(blinds, 4);
    EXPECT_EQ(blinds, "\r\n$padding = 4;\r\nout_effect = 0;\r\nlastsubframe = 12;\r\nlinear_speed = 0;\r\n"
                      "vertical_blinds = 0;\r\nblind_size = 2;\r\nloop_delay = -1;\r\n");
    CPunchWaveAS().WriteScriptVariables(punch, 4);
    EXPECT_EQ(punch, "\r\n$padding = 4;\r\nmax_scale = 150;\r\nlastsubframe = 12;\r\nsub_delay = 5;\r\n"
                     "sub_order = 0;\r\nglow_delay = 2;\r\nglow_factor =  0.50;\r\nloop_delay = -1;\r\n");
    std::string floating;
    CFloatToCenterAS().WriteScriptVariables(floating, 8);
    EXPECT_EQ(floating, "\r\n$padding = 8;\r\nout_effect = 1;\r\nlastsubframe = 12;\r\nsub_delay = 5;\r\n"
                        "sub_order = 0;\r\nglow_delay = 2;\r\nglow_factor =  0.50;\r\nloop_delay = -1;\r\n");
}

// The rows a kind shows change what it writes.
// The variable blocks whose lines the kinds write in a form of their own.
TEST(ByCharScript, LaterKindsWriteTheirBlocksInTheirOrderAndFormats)
{
    // The objects are named variables because the table below keeps pointers to them, and some are
    // changed and used again after the loop. Fields are set where the default would leave a line
    // unwritten or its form untested, such as the negative rotation.
    CMotionsAS motions;
    CLineDissolveAS dissolve;
    CAlphaBarsAS bars;
    CRisingWaterAS water;
    CGrowingMaskAS growing;
    growing.m_Rotate = -90;
    CShapesAS shapes;
    // A built-in shape goes out as its place in the list star, flower, heart, counted from 0, so
    // heart becomes shape_id = 2 without quotes.
    shapes.m_ShapeId = "heart";
    CMultiFadeAS fade;
    fade.m_LineBreaks = "2,5";
    fade.m_VSpacing = "24";
    // This kind and the two beside it treat the text's layout differently. Multi fade writes both
    // the breaks and the spacing. The cursor has both set and writes just $vspacing. The arc has
    // breaks set and writes neither line.
    CCursorWriteOnAS cursor;
    cursor.m_LineBreaks = "2";
    cursor.m_VSpacing = "24";
    CSweepingArcAS arc;
    arc.m_LineBreaks = "2";
    const struct {
        CByCharAS* kind;
        // The text starts after the $padding line, which is the same in all the cases and is put
        // in front by the loop.
        const char* block;
    } cases[] = {
        {&motions,
         "out_effect = 0;\r\nlastsubframe = 20;\r\nmotion = [180,0,180,0];\r\nmax_radius = 80;\r\nuse_center = 0;\r\n"
         "flip_motion = 0;\r\nscaling = 1;\r\nfade = 0;\r\nsub_delay = 3;\r\nsub_order = 0;\r\nglow_delay = 1;\r\n"
         "glow_factor =  0.50;\r\nloop_delay = -1;\r\n"},
        {&dissolve,
         "lastsubframe = 30;\r\nblock_width = 20;\r\nblock_height =     1.50;\r\nblock_angle = 45;\r\nout_effect = 0;\r\n"
         "loop_delay = -1;\r\n"},
        {&bars,
         "bars = 3;\r\nvertical = 1;\r\ncolor = 16777215;\r\nthin_width = 4;\r\nthin_alpha = 70;\r\nthick_width = 80;\r\n"
         "thick_alpha = 30;\r\nblend = 1;\r\nmin_speed =     0.50;\r\nmax_speed =     2.00;\r\n"},
        {&water,
         "original_alpha = 50;\r\nsolid_color_end = 1;\r\nwater_fill_speed =  0.150;\r\nwater_wave_length = 10;\r\n"
         "water_motion_speed = 2;\r\nwater_levels = 3;\r\nwater_line_color = 16777215;\r\nwater_line_alpha = 30;\r\n"
         "water_color1 = 2121983;\r\nwater_alpha1 = 90;\r\nwater_color2 = 2121888;\r\nwater_alpha2 = 80;\r\n"
         "loop_delay = -1;\r\n"},
        {&growing,
         "lastsubframe = 20;\r\nout_effect = 0;\r\nrows = 1;\r\ncols = 1;\r\nshape = 2;\r\nrotate = -90;\r\n"
         "equal_wh = 0;\r\nloop_delay = -1;\r\n"},
        {&shapes,
         "shape_id = 2;\r\nshapes_per_char = 7;\r\nshape_scale_min = 70;\r\nshape_scale_max = 100;\r\nshape_blur = 2;\r\n"
         "vary_angle = 1;\r\nbase_color = 16777119;\r\nglow_colors = [];\r\nglow_alpha = 100;\r\nglow_only = 0;\r\n"
         "max_dist = 10;\r\nfade_speed = 2;\r\nsub_order = 2;\r\nsub_delay = 3;\r\nlastsubframe = 30;\r\n"
         "out_effect = 0;\r\nloop_delay = -1;\r\n"},
        {&fade, "fade_frames = 8;\r\nmax_alpha_frames = 30;\r\nloop_delay = -1;\r\n$linebreak = \"2,5\";\r\n"
                "$vspacing = 24;\r\n"},
        {&cursor,
         "min_char_delay = 5;\r\nmax_char_delay = 10;\r\ncursor_width = 10;\r\ncursor_height = 2;\r\n"
         "cursor_color = 65280;\r\ncursor_blink_speed = 10;\r\ncursor_visibility = 2;\r\nloop_delay = -1;\r\n"
         "$vspacing = 24;\r\n"},
        {&arc,
         "lastframe = 12;\r\n_radius = 100;\r\n_fadein = 1;\r\n_begin_degree = 180;\r\n_end_degree = 90;\r\n"
         "loop_delay = -1;\r\n"},
    };
    for (const auto& c : cases) {
        std::string script;
        c.kind->WriteScriptVariables(script, 8);
        EXPECT_EQ(script, std::string("\r\n$padding = 8;\r\n") + c.block) << c.kind->GetDisplayName();
    }
    // Once its rows are built Shapes has its four glow bands; a library
    // name goes out quoted.
    shapes.BuildParameters();
    shapes.m_ShapeId = "Sparkle";
    std::string script;
    shapes.WriteScriptVariables(script, 8);
    EXPECT_NE(script.find("shape_id = \"Sparkle\";\r\n"), std::string::npos) << script;
    EXPECT_NE(script.find("glow_colors = [16711680,65280,255,16711935];"), std::string::npos) << script;
    // The version a movie needs can depend on a setting and not only on the kind. With its default
    // blend mode this one needs version 6, and a blend mode of 2 raises it to 8.
    EXPECT_EQ(bars.GetRequiredPlayerVersion(), 6);
    bars.m_BlendMode = 2;
    EXPECT_EQ(bars.GetRequiredPlayerVersion(), 8);
    EXPECT_EQ(shapes.GetRequiredPlayerVersion(), 8);
    EXPECT_EQ(dissolve.GetRequiredPlayerVersion(), 8);
    // The characters' order: random only where the kind has one.
    CExplosionAS explosion;
    CBlockAS block;
    // The block keeps an order of its own. Even with 14 there, the number that means random in the
    // shared order, it reports none, because UsesRandomOrder() concerns the order of the
    // characters.
    block.m_BlockOrder = 14;
    EXPECT_TRUE(explosion.UsesRandomOrder());
    EXPECT_FALSE(block.UsesRandomOrder());
    EXPECT_FALSE(CBlur2AS().UsesRandomOrder());
    EXPECT_TRUE(CAlphaLettersAS().UsesRandomOrder());
}

TEST(ByCharScript, LaterKindsShowTheirSettingsAsRows)
{
    // All rows are joined into one string so that a check can cover values and the order of
    // neighbouring rows at once. The parameter is not const because listing the rows can change
    // the effect, as the rainbow shows in the next test.
    auto shown = [](CMotionScriptEffect& effect) {
        std::string rows;
        for (const effects::ParameterRow& row : effects::ListParameterRows(effect))
            rows += row.label + "=" + row.value + ";";
        return rows;
    };
    CBlockAS block;
    EXPECT_EQ(shown(block), "Pause before effect starts (frames)=0;Reverse effect=no;Speed=slow;Rows=10;Columns=10;"
                            "Shape=oval;Variable block size=yes;Direction=Snake in;Loop=no;"
                            "Pause between loops (frames)=18;");
    // Transparency is shown and alpha is stored, each being 100 less the other. The spaces before
    // "Color" are part of the label, so they must be kept in the expected text.
    CFrameAS frame;
    EXPECT_NE(shown(frame).find("Transparency 1=0;  Color=#FFFF00;Transparency 2=100;"), std::string::npos)
        << shown(frame);
    CLineDissolveAS dissolve;
    EXPECT_NE(shown(dissolve).find("Block width=20;Block height=1.5;Block angle=45;"), std::string::npos)
        << shown(dissolve);
    CMouseTrailAS trail;
    EXPECT_NE(shown(trail).find("Trail motion=figure 8;"), std::string::npos) << shown(trail);
    EXPECT_NE(shown(trail).find("Rotation speed=fast clockwise;Hide original mouse=yes;"), std::string::npos)
        << shown(trail);
    std::string error;
    // Edited rows go back as the kinds store them.
    ASSERT_TRUE(effects::EditParameterRow(frame, "Transparency 3", "10", error)) << error;
    EXPECT_EQ(frame.m_Alpha3, 90);
    ASSERT_TRUE(effects::EditParameterRow(frame, "Rotation speed", "-20", error)) << error;
    EXPECT_EQ(frame.m_RotationSpeed, -20);
    ASSERT_TRUE(effects::EditParameterRow(trail, "Rotation speed", "no rotation", error)) << error;
    EXPECT_EQ(trail.m_ShapeRotation, 0);
    // A decimal comma is accepted as well as a point: "2,5" is stored as 2.5 and is not cut off at
    // 2.
    ASSERT_TRUE(effects::EditParameterRow(dissolve, "Block height", "2,5", error)) << error;
    EXPECT_FLOAT_EQ(dissolve.m_BlockHeight, 2.5f);
    // The mask's turn is its degrees while "Rotate mask" is "yes".
    CGrowingMaskAS growing;
    // The test starts with a turned mask so that the degrees are in force when they are edited.
    // Switching "Rotate mask" off then sets the degrees to 0; the field is the only place where
    // the switch is kept, so -90 is not remembered.
    growing.m_Rotate = 45;
    ASSERT_TRUE(effects::EditParameterRow(growing, "Shape", "Star", error)) << error;
    ASSERT_TRUE(effects::EditParameterRow(growing, "Rotate (degrees)", "-90", error)) << error;
    EXPECT_EQ(growing.m_Shape, 3);
    EXPECT_EQ(growing.m_Rotate, -90);
    ASSERT_TRUE(effects::EditParameterRow(growing, "Rotate mask", "no", error)) << error;
    EXPECT_EQ(growing.m_Rotate, 0);
    CAlphaBarsAS bars;
    // The choice is written as a number, here 3 for "multiply".
    ASSERT_TRUE(effects::EditParameterRow(bars, "Blend mode (ignored unless Flash 8)", "multiply", error)) << error;
    std::string script;
    bars.WriteScriptVariables(script, 4);
    EXPECT_NE(script.find("blend = 3;"), std::string::npos) << script;
    CExplosionAS explosion;
    ASSERT_TRUE(effects::EditParameterRow(explosion, "Direction of effect", "inner to outer", error)) << error;
    // Explosion starts out in random order, so choosing another order must change the answer to
    // no. The frame count is checked to show that editing one row leaves the other settings alone.
    EXPECT_FALSE(explosion.UsesRandomOrder());
    EXPECT_EQ(explosion.m_LastSubFrame, 30);
}

TEST(ByCharScript, EditedRowsChangeTheVariables)
{
    // Edits are made through the row labels, as a user would make them, and then looked for in the
    // field and in the script. "Fast" stands for -0.7 here, and the axis is stored as a letter.
    CSpinAS spin;
    std::string error;
    ASSERT_TRUE(effects::EditParameterRow(spin, "Speed", "fast", error)) << error;
    EXPECT_FLOAT_EQ(spin.m_Speed, -0.7f);
    ASSERT_TRUE(effects::EditParameterRow(spin, "Spin axis", "horizontal", error)) << error;
    std::string script;
    spin.WriteScriptVariables(script, 4);
    EXPECT_NE(script.find("speed = -0.7;"), std::string::npos) << script;
    EXPECT_NE(script.find("axis = \"h\";"), std::string::npos) << script;
    CCartWheelAS wheel;
    ASSERT_TRUE(effects::EditParameterRow(wheel, "Pause before effect starts (frames)", "12", error)) << error;
    ASSERT_TRUE(effects::EditParameterRow(wheel, "Direction of effect", "random", error)) << error;
    EXPECT_EQ(wheel.m_InitialWait, 12);
    EXPECT_TRUE(wheel.UsesRandomOrder());
    // The copy has to hold the edited values and not the defaults. Both an ordinary field of the
    // base, the pause, and the order are checked; the order is 14 because "random" is the
    // fifteenth choice counted from 0.
    std::unique_ptr<CEffect> copy(wheel.Clone());
    auto* cloned = dynamic_cast<CCartWheelAS*>(copy.get());
    ASSERT_TRUE(cloned);
    EXPECT_EQ(cloned->m_InitialWait, 12);
    EXPECT_EQ(cloned->m_SubOrder, 14);
    COpposingMotionAS opposing;
    // As with the frame's colours, the row shows 100 less the stored alpha: 80 gives 20.
    ASSERT_TRUE(effects::EditParameterRow(opposing, "Shadow transparency", "80", error)) << error;
    EXPECT_EQ(opposing.m_ShadeAlpha, 20);
    EXPECT_FALSE(CBlindsAS().UsesRandomOrder());
    CBlindsAS blinds;
    std::vector<std::string> labels;
    for (const effects::ParameterRow& row : effects::ListParameterRows(blinds))
        labels.push_back(row.label);
    // The whole list is compared, so an added, removed or moved row of the blinds has to be
    // entered here too.
    EXPECT_EQ(labels, (std::vector<std::string>{"Pause before effect starts (frames)", "Reverse effect", "Speed",
                                                "Linear speed", "Vertical effect", "Blinds size (pixels)", "Loop",
                                                "Pause between loops (frames)"}));
    // Twirl 2 keeps a flipped scale as a negative one.
    CWriteOn4AS twirl;
    std::string shown;
    for (const effects::ParameterRow& row : effects::ListParameterRows(twirl))
        shown += row.label + "=" + row.value + ";";
    EXPECT_NE(shown.find("Initial vertical scale (%)=100;Flip vertically=no;Initial horizontal scale (%)=400;"
                         "Flip horizontally=yes;"),
              std::string::npos)
        << shown;
    // The order of the two edits is the point. The width is changed while the flip is on, then the
    // flip is taken off, and the result must be a plain 250: neither the old 400 nor a value that
    // is still negative.
    ASSERT_TRUE(effects::EditParameterRow(twirl, "Initial horizontal scale (%)", "250", error)) << error;
    ASSERT_TRUE(effects::EditParameterRow(twirl, "Flip horizontally", "no", error)) << error;
    EXPECT_EQ(twirl.m_InitialXScale, 250);
    std::string starburst;
    CStarburstAS().WriteScriptVariables(starburst, 4);
    EXPECT_NE(starburst.find("suncolin = 16777152;\r\nsuncolout = 16744448;"), std::string::npos) << starburst;
    CElasticAS elastic;
    // The stored number is a step on the way to a choice: 7 is shown as "slow", and choosing "very
    // slow" stores 20. If the row were absent the loop would check nothing, but the edit after it
    // would fail.
    elastic.m_EffectSpeed = 7;
    for (const effects::ParameterRow& row : effects::ListParameterRows(elastic)) {
        if (row.label == "Cycle speed") {
            EXPECT_EQ(row.value, "slow");
        }
    }
    ASSERT_TRUE(effects::EditParameterRow(elastic, "Cycle speed", "very slow", error)) << error;
    EXPECT_EQ(elastic.m_EffectSpeed, 20);
    CHighlightAS highlight;
    // The original text is hidden first and another row is edited afterwards. The script must
    // still say showoriginal = 0, which shows that an edit writes back its own row and does not
    // bring back defaults.
    highlight.m_ShowOriginal = 0;
    ASSERT_TRUE(effects::EditParameterRow(highlight, "Cycles", "3", error)) << error;
    std::string sweep, slide;
    highlight.WriteScriptVariables(sweep, 4);
    EXPECT_NE(sweep.find("showoriginal = 0;\r\n"), std::string::npos) << sweep;
    CSlideInAS slider;
    slider.m_Rotations = 1.5f;
    slider.WriteScriptVariables(slide, 4);
    EXPECT_NE(slide.find("rotations =  1.50;"), std::string::npos) << slide;
    CRainbowAS rainbow;
    // The start must lie inside the spectrum, counted from 0. Listing the rows is enough to pull
    // it in: 500 becomes 399, the last place in a spectrum of 400. When the size is then edited to
    // 10, the start follows to 9. The cycle speed has no part in this and stays 6.
    rainbow.m_SpectrumStart = 500;
    effects::ListParameterRows(rainbow);
    EXPECT_EQ(rainbow.m_SpectrumStart, 399);
    ASSERT_TRUE(effects::EditParameterRow(rainbow, "Spectrum size", "10", error)) << error;
    EXPECT_EQ(rainbow.m_CycleSpeed, 6);
    EXPECT_EQ(rainbow.m_SpectrumStart, 9);
    std::string matrix;
    CMatrixAS().WriteScriptVariables(matrix, 4);
    EXPECT_NE(matrix.find("letter_color = 49152;"), std::string::npos) << matrix;
    const std::vector<effects::ParameterRow> rows = effects::ListParameterRows(wheel);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.front().label, "Pause before effect starts (frames)");
}

// A program folder of our own with the templates a test writes.
class ByCharBuild : public ExportFixture {
protected:
    // The effects look for their templates below the folder named by PELLWICK_HOME, so the tests
    // point it to an empty folder of their own. A template then exists only if the test has
    // written it, which the tests for missing templates depend on.
    ByCharBuild()
    {
        // The export builds the clips through the registered kinds, as the
        // program does; each test may run in a process of its own.
        effects::RegisterEffectKinds();
        m_Home = platform::TempFolder() / "bychar-home";
        fs::create_directories(m_Home);
        const char* old = std::getenv("PELLWICK_HOME");
        // The value is copied at once, because the pointer from getenv need not stay valid after
        // the setenv below. An empty string stands for a variable that was not set.
        m_OldHome = old ? old : "";
        ::setenv("PELLWICK_HOME", m_Home.c_str(), 1);
    }
    ~ByCharBuild() override
    {
        // The old value is put back for the tests that follow in the same process; an empty one
        // means that the variable is removed again.
        m_OldHome.empty() ? ::unsetenv("PELLWICK_HOME") : ::setenv("PELLWICK_HOME", m_OldHome.c_str(), 1);
        std::error_code ignored;
        // The form with an error code is used since a destructor must not throw. A folder that
        // cannot be removed is passed over.
        fs::remove_all(m_Home, ignored);
    }
    // The text is written in binary mode, so line ends arrive in the file exactly as the test
    // gives them. A second call for the same file replaces it. The folder may have several levels,
    // and those not there yet are made.
    void Template(const std::string& folder, const char* file, const std::string& text)
    {
        fs::create_directories(m_Home / "Motion Scripts" / folder);
        std::ofstream(m_Home / "Motion Scripts" / folder / file, std::ios::binary) << text;
    }
    void Remove(const std::string& folder, const char* file)
    {
        std::error_code ignored;
        fs::remove(m_Home / "Motion Scripts" / folder / file, ignored);
    }
    // A text on a font whose letters are 30 wide.
    CShapeText* Text(const std::string& content)
    {
        // Every call adds a new font and a new text to the main movie. The movie keeps both, so
        // the tests use the returned pointer without deleting it.
        auto* font = new CShapeFont("Test", 400, 0, 0, 0);
        font->SetLineHeight(60);
        Main().AddShapeFont(font);
        // Just these eight characters have a glyph. A test that needs another letter must add it
        // here first.
        for (int letter : {'A', 'B', 'C', 'D', 'E', ' ', '/', '\''}) {
            auto* definition = new CGlyphParent(std::string(1, static_cast<char>(letter)));
            Main().AddCharGlyphParent(definition);
            auto* g = new CCharGlyph(definition, letter, 0, 0, 0, 1);
            g->m_fWidth = 30;
            g->m_fMaxY = 40;
            // The space gets its width but no outline. That makes it a character that takes up
            // room and is not visible, which the counting and placing tests rely on.
            if (letter != ' ') {
                g->AddLineVertex(0, 0, 0);
                g->AddLineVertex(30, 0, 0);
                g->AddLineVertex(30, -40, 0);
            }
            font->AddGlyph(g);
        }
        auto* text = new CShapeText(content, content, font, 51, 0);
        Main().AddShapeParent(text);
        return text;
    }
    // This gives the script of the first action of a key frame. A missing frame, a frame without
    // actions and a first action of another type all give an empty string, so a check for ""
    // accepts any of the three.
    static std::string FrameScript(CShapeSprite& clip, int key)
    {
        const CVKeyFrame* frame = clip.GetMovie()->GetKeyFrame(key);
        if (!frame || frame->GetActionCount() == 0)
            return {};
        const auto* action = dynamic_cast<const CActionScripting*>(frame->GetActionAt(0));
        return action ? action->m_strScript : std::string();
    }
    // The names come in the order in which the movie holds its definitions, so comparing the list
    // checks the order of the clips as well as their names.
    static std::vector<std::string> ClipNames(CZevMovie& movie)
    {
        std::vector<std::string> names;
        for (int i = 0; i < movie.GetShapeParentCount(); ++i)
            names.push_back(movie.GetShapeParent(i)->Name());
        return names;
    }
    fs::path m_Home;
    std::string m_OldHome;
};

TEST_F(ByCharBuild, TheTemplateFilesDecideTheEngineModeAndThePlayerVersion)
{
    // The mode comes from which files exist: none gives 0, effect2.txt gives 2, and effect.txt
    // gives 1 even when the other file is there too. The needed version follows, 6 for mode 2 and
    // 5 with no template at all.
    CSpinAS spin;
    EXPECT_EQ(spin.DetectEngineMode(), 0);
    EXPECT_EQ(spin.GetRequiredPlayerVersion(), 5);
    float x = 0, y = 0;
    CShapeText* text = Text("AB");
    // Without a template the build gives no clip and shows a message. Callers have to check for
    // null.
    EXPECT_EQ(spin.BuildExportSprite(nullptr, *text, x, y, 0, 0, nullptr), nullptr);
    EXPECT_EQ(m_Messages.LastText(), "Effect uses undefined motion script engine");
    Template("Spin", "effect2.txt", "");
    EXPECT_EQ(spin.DetectEngineMode(), 2);
    EXPECT_EQ(spin.GetRequiredPlayerVersion(), 6);
    Template("Spin", "effect.txt", "");
    EXPECT_EQ(spin.DetectEngineMode(), 1);
    Remove("Spin", "effect.txt");
    Remove("Spin", "effect2.txt");
    // The answer changes back as soon as the files are gone, so it is worked out from the folder
    // each time and not remembered from an earlier call.
    EXPECT_EQ(spin.GetRequiredPlayerVersion(), 5);
}

TEST_F(ByCharBuild, TheScriptIsTheCountTheVariablesAndTheTemplateLines)
{
    CSpinAS spin;
    // The mode is set by hand because AssembleScript is called directly here. It decides the first
    // line of the script: numChar in mode 1 and initial_wait in mode 2.
    spin.m_EngineMode = 1;
    // Three of the five characters count. The space and the line break are left out, which gives
    // numChar = 3.
    CShapeText* text = Text("A B\nC");
    Template("Spin", "effect.txt", "one\r\ntwo\r\n");
    std::string crlf, lf, empty;
    const fs::path file = m_Home / "Motion Scripts" / "Spin" / "effect.txt";
    ASSERT_TRUE(spin.AssembleScript(file, file, *text, crlf, 4));
    Template("Spin", "effect.txt", "one\ntwo\n");
    ASSERT_TRUE(spin.AssembleScript(file, file, *text, lf, 4));
    EXPECT_EQ(crlf, lf);
    std::string variables;
    spin.WriteScriptVariables(variables, 4);
    // Each template line is put after a CR LF and loses its own line end. "one" and "two" thus
    // come out the same from either kind of file, and the end of the last line adds nothing after
    // "two".
    EXPECT_EQ(crlf, "numChar = 3" + variables + "\r\none\r\ntwo");
    Template("Spin", "effect.txt", "");
    ASSERT_TRUE(spin.AssembleScript(file, file, *text, empty, 4));
    EXPECT_EQ(empty, "numChar = 3" + variables);
    // Any object but a text is one character.
    NSidedShape* square = Definition(Main(), "square");
    std::string one;
    Template("Spin", "effect.txt", "one\n");
    ASSERT_TRUE(spin.AssembleScript(file, file, *square, one, 4));
    EXPECT_EQ(one, "numChar = 1" + variables + "\r\none");

    // A line of 2,559 characters is read whatever its line end; a longer
    // one ends the template there.
    const std::string longest(2559, 'x');
    for (const char* end : {"\n", "\r\n"}) {
        SCOPED_TRACE(end[0] == '\r' ? "CR LF" : "LF");
        std::string kept, cut;
        Template("Spin", "effect.txt", "one" + std::string(end) + longest + end + "two" + end);
        ASSERT_TRUE(spin.AssembleScript(file, file, *text, kept, 4));
        EXPECT_EQ(kept, "numChar = 3" + variables + "\r\none\r\n" + longest + "\r\ntwo");
        Template("Spin", "effect.txt", "one" + std::string(end) + longest + "x" + end + "two" + end);
        // The call still answers true when the template is cut short. Neither the long line nor
        // "two" after it is in the script.
        ASSERT_TRUE(spin.AssembleScript(file, file, *text, cut, 4));
        EXPECT_EQ(cut, "numChar = 3" + variables + "\r\none");
    }

    CFloatToCenterAS floating;
    floating.m_EngineMode = 2;
    // In mode 2 the pause leads the script, followed by the kind's own variables. There is no
    // count of characters in front.
    floating.SetInitialWait(12);
    std::string waiting;
    ASSERT_TRUE(floating.AssembleScript(file, file, *text, waiting, 0));
    EXPECT_EQ(waiting.rfind("initial_wait = 12\r\n$padding = 0;", 0), 0u) << waiting;

    const fs::path missing = m_Home / "nowhere" / "effect.txt";
    std::string none;
    // A file that cannot be found gives false and a message holding its path, unlike an empty
    // template, which is accepted and adds no lines.
    EXPECT_FALSE(spin.AssembleScript(missing, missing, *text, none, 4));
    EXPECT_NE(m_Messages.LastText().find(missing.string()), std::string::npos) << m_Messages.LastText();
}

TEST_F(ByCharBuild, ATextBecomesOneClipPerVisibleCharacter)
{
    // Each kind gets one template here, and the file's name picks the engine: effect.txt for the
    // spin and effect2.txt for float to center. The same text is then built both ways.
    Template("Spin", "effect.txt", "mcN = \"letter\";");
    Template("Float to Center", "effect2.txt", "function sub_init(mc) {}");
    CShapeText* text = Text("AB C");
    float x = 0, y = 0;
    CSpinAS spin;
    // The caller owns the clip that comes back, hence the unique_ptr. The pointers taken from
    // inside it further down are valid only while it lives.
    std::unique_ptr<CShapeSprite> seven(spin.BuildExportSprite(nullptr, *text, x, y, 0xFF, 0, nullptr));
    ASSERT_TRUE(seven) << m_Messages.LastText();
    CZevMovie& outer = *seven->GetMovie();
    EXPECT_EQ(outer.GetKeyFrameCount(), 7);
    // This engine numbers the clips by visible character from 0. The "C" after the space is
    // letter2, so the numbers run without a gap and match numChar = 3.
    EXPECT_EQ(ClipNames(outer), (std::vector<std::string>{"letter0", "letter1", "letter2"}));
    EXPECT_EQ(FrameScript(*seven, 1), "i = 0;\r\nnow = getTimer();\r\nloopNow = 0;\r\n");
    EXPECT_NE(FrameScript(*seven, 0).find("numChar = 3\r\n"), std::string::npos);
    EXPECT_EQ(FrameScript(*seven, 3), "");
    // The outer clip loops through its key frames, so the three letters have to be placed in each
    // of the seven; a frame without them would make the text vanish for a moment.
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(outer.GetKeyFrame(k)->GetShapeCount(), 3);
    auto* letter = static_cast<CShapeSprite*>(outer.GetShapeParent(0));
    EXPECT_EQ(letter->GetMovie()->GetKeyFrameCount(), 6);
    EXPECT_EQ(FrameScript(*letter, 2), "init();");
    EXPECT_TRUE(spin.m_LineBreaks.empty());

    CFloatToCenterAS floating;
    std::unique_ptr<CShapeSprite> engine(floating.BuildExportSprite(nullptr, *text, x, y, 0xFF, 0, nullptr));
    ASSERT_TRUE(engine) << m_Messages.LastText();
    ASSERT_EQ(engine->GetMovie()->GetKeyFrameCount(), 1);
    auto* main = static_cast<CShapeSprite*>(engine->GetMovie()->GetShapeParent(0));
    EXPECT_EQ(main->Name(), "main");
    // The other engine numbers by place in the text from 1 and counts the space: A is 1, B is 2,
    // the space would be 3 and C is 4. Since the space gets no clip, sub3 is missing, and template
    // code must not expect an unbroken row of names.
    EXPECT_EQ(ClipNames(*main->GetMovie()), (std::vector<std::string>{"sub1", "sub2", "sub4"}));
    const std::string script = FrameScript(*engine, 0);
    EXPECT_NE(script.find("$padding = 4;"), std::string::npos);
    EXPECT_NE(script.find("function sub_init(mc) {}\r\n\r\n"), std::string::npos) << script;
    // The default order takes the characters from the front. With order 14 the same place in the
    // script draws a random number, as the test of the line breaks shows.
    EXPECT_NE(script.find("k = 1;"), std::string::npos);
    EXPECT_NE(script.find("deg360 = 360 * Math.PI / 180;"), std::string::npos);
}

TEST_F(ByCharBuild, AUserScriptRunsTheUsersOwnTemplate)
{
    CShapeText* text = Text("AB\nC");
    float x = 0, y = 0;
    CMotionScript2AS mine;
    EXPECT_EQ(mine.BuildExportSprite(nullptr, *text, x, y, 0, 0, nullptr), nullptr);
    EXPECT_EQ(m_Messages.LastText(), "Effect uses undefined motion script engine");
    // The user's template lies one level deeper than those of the other kinds, under "My Scripts".
    // Once the file is there, the same object that failed before can be built.
    Template("My Scripts/Motion Script 2", "effect2.txt", "function sub_init(mc) {}");
    std::unique_ptr<CShapeSprite> clip(mine.BuildExportSprite(nullptr, *text, x, y, 0, 0, nullptr));
    ASSERT_TRUE(clip) << m_Messages.LastText();
    const std::string script = FrameScript(*clip, 0);
    // Although the user script has no rows, it is told how the text is laid out: a break after two
    // visible characters, and a spacing of 60, which is the line height given to the test font.
    EXPECT_NE(script.find("initial_wait = 0\r\n$padding = 8;\r\n$linebreak = \"2\";\r\n$vspacing = 60;\r\n"),
              std::string::npos)
        << script;
}

// The stage marks a text that carries a letter effect with a dashed box;
// a frame drawn as the player shows it (the videos, the animated GIF and
// the frame pictures) has no such mark, in its key frame or between.
TEST_F(ByCharBuild, AFrameDrawnAsThePlayerShowsItHasNoMarkOfTheLetterEffect)
{
    CShapeText* text = Text("ABC");
    auto* record = new CTextByFrame(text, 0x1050E0, 0, 0, 1);
    record->m_X = 100;
    record->m_Y = 100;
    Main().GetKeyFrame(0)->AddShape(record);
    // This draws one frame of the movie into a view without a window and gives back its pixels.
    // Two calls with the same number and look must give equal pictures, so that any difference
    // below comes from the effect.
    const auto draw = [&](long long number, FrameLook look) {
        int key = 0, step = 0;
        // A frame number counts through the whole movie. It is turned into a key frame and a step
        // within it, and the step is what separates an in-between frame from the key frame itself.
        EXPECT_TRUE(LocateFrame(Main(), number, key, step)) << number;
        CHeadlessStageView view(m_Doc.m_MovieWidth, m_Doc.m_MovieHeight);
        CStageDrawSettings& s = view.Settings();
        s.stageColor = s.workAreaColor = 0xFFFFFF;
        s.movieWidth = m_Doc.m_MovieWidth;
        s.movieHeight = m_Doc.m_MovieHeight;
        s.currentFrame = key;
        const IntPoint stage = view.StageTopLeft();
        // The offset takes away the stage's own position in the view, so the drawing starts from
        // the stage's corner.
        DrawTimelineFrame(view, Main(), key, step, {-stage.x, -stage.y}, 1.0f, look);
        const CDibSurface& surface = view.GetDibSurface();
        // The pixels are copied out because the view that owns them ends with this call.
        return std::vector<std::uint32_t>(surface.GetBits(),
                                          surface.GetBits() + static_cast<size_t>(surface.GetWidth()) *
                                                                  surface.GetHeight());
    };
    // Frame 3 is an in-between frame only if the first key frame lasts long enough. If the default
    // length were 1 the test would draw something else, so this is checked first.
    ASSERT_GT(Main().GetKeyFrame(0)->GetTweens(), 1);
    // Both frames are drawn before the text has its effect, to have pictures without a mark to
    // compare with: entry 0 is frame 1 and entry 1 is frame 3.
    std::vector<std::vector<std::uint32_t>> plain;
    for (long long number : {1, 3})
        plain.push_back(draw(number, FrameLook::Movie));
    text->AddMotionScriptEffect(new CBounceAS);
    // The plain look must differ from the picture without the effect. This proves that the mark is
    // drawn at all; without it the two checks below would also pass if nothing were ever marked.
    EXPECT_NE(draw(3, FrameLook::Plain), plain[1]) << "the stage marks the text";
    EXPECT_TRUE(draw(1, FrameLook::Movie) == plain[0]) << "key frame";
    EXPECT_TRUE(draw(3, FrameLook::Movie) == plain[1]) << "in-between frame";
}

// The export stops when an effect gives no clip, and leaves the document
// as it was.
TEST_F(ByCharBuild, AnEffectWithoutItsTemplateStopsTheExport)
{
    CShapeText* text = Text("AB");
    auto* record = new CTextByFrame(text, 0, 0, 0, 1);
    m_Doc.GetKeyFrame(0)->AddShape(record);
    text->AddMotionScriptEffect(new CMotionScript1AS);
    // The flag is cleared after the document has been set up, so that a change made by the export
    // would be seen in the check further down.
    m_Doc.m_Modified = 0;
    const fs::path swf = m_Home / "out.swf";
    const SwfExportResult result = ExportSwfMovie(m_Doc, swf.string(), {});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.problem, "There is a problem with the motion scripts. One or more of them is probably missing "
                              "from the Motion Scripts folder.");
    // A stopped export leaves no file behind, not even a part of one.
    EXPECT_FALSE(fs::exists(swf));
    EXPECT_EQ(m_Doc.m_Modified, 0);
    EXPECT_GE(Main().FindShapeParent(text), 0);
    // The comparison is by pointer: the text's own record must be back in the frame, and not a
    // copy or a placed clip in its stead.
    EXPECT_EQ(m_Doc.GetKeyFrame(0)->GetShapeAt(0), record);

    // A template that is a folder cannot be read: the export stops the same way.
    fs::create_directories(m_Home / "Motion Scripts" / "My Scripts" / "Motion Script 1" / "effect.txt");
    EXPECT_FALSE(ExportSwfMovie(m_Doc, swf.string(), {}).ok);
    // This is the other way to fail. The name effect.txt exists, so the effect finds its engine,
    // but the file cannot be opened, and the message shown names it.
    EXPECT_EQ(m_Messages.LastText().rfind("Could not open the file ", 0), 0u) << m_Messages.LastText();
    EXPECT_NE(m_Messages.LastText().find("effect.txt"), std::string::npos);
    EXPECT_FALSE(fs::exists(swf));
}

// A linkage name that holds a double quote or a backslash reaches the
// particles' script as that name: the script compiles and the export ends.
TEST_F(ByCharBuild, ALinkageNameWithAQuoteStaysOneNameInTheScript)
{
    Template("Particles", "effect2.txt", "attachMovie(link_name, \"p\", 1);");
    CShapeText* text = Text("AB");
    m_Doc.GetKeyFrame(0)->AddShape(new CTextByFrame(text, 0, 0, 0, 1));
    auto* particles = new CParticlesAS;
    // The name is St"a\r with a real backslash. Put between quotes as it stands, its quote would
    // end the string early and the script would not compile, so a successful export shows that it
    // was escaped on the way.
    particles->m_LinkName = "St\"a\\r";
    text->AddMotionScriptEffect(particles);
    const SwfExportResult result = ExportSwfMovie(m_Doc, (m_Home / "out.swf").string(), {});
    EXPECT_TRUE(result.ok) << result.problem << " " << m_Messages.LastText();
}

// The particles' and the shapes' "Symbol library linkage ID" offer the
// clips script can attach: by linkage name alone in an ActionScript 1/2
// document, whatever the export flag; never a clip without a name, nor a
// component's timeline.
TEST_F(ByCharBuild, TheLinkageChoicesOfferTheClipsScriptCanAttach)
{
    // Each call adds one clip to the library and varies the three things that could decide whether
    // it is offered: its linkage name, its export flag and whether it is a component's timeline.
    const auto addClip = [this](const char* linkage, int exported, bool componentTimeline) {
        auto* movie = new CZevMovie;
        movie->SetDocument(&m_Doc);
        movie->m_IsMainMovie = 0;
        movie->SetKeyFrameCount(1);
        movie->AppendNewKeyFrame();
        movie->m_Linkage = linkage;
        movie->SetExportFlag(exported);
        movie->m_IsComponentTimeline = componentTimeline ? 1 : 0;
        // The movie passes to the library clip, and that to the document. A failed ASSERT in here
        // leaves just the lambda and not the test.
        ASSERT_TRUE(m_Doc.AddLibMovieClip(new CLibMovieClip(movie), true));
    };
    // Each of the first three clips differs from "spark" in one respect, so a wrong list shows
    // which condition went wrong. "hidden" has its export flag off and is still expected.
    addClip("", 1, false);
    addClip("hidden", 0, false);
    addClip("skin", 1, true);
    addClip("spark", 1, false);
    // The expected lists hold for an ActionScript 1/2 document, so the test makes sure that it has
    // one.
    ASSERT_FALSE(m_Doc.IsAS3());
    const auto choices = [](CMotionScriptEffect& effect) {
        for (const effects::ParameterRow& row : effects::ListParameterRows(effect))
            if (row.label == "Symbol library linkage ID")
                return row.choices;
        return std::vector<std::string>{};
    };
    CParticlesAS particles;
    CShapesAS shapes;
    // The kind's own names come first, then the library's. Both kinds offer the same two clips
    // behind their different built-in names.
    EXPECT_EQ(choices(particles), (std::vector<std::string>{"default_particle", "hidden", "spark"}));
    EXPECT_EQ(choices(shapes), (std::vector<std::string>{"star", "flower", "heart", "hidden", "spark"}));
}

// An ActionScript 3 movie cannot run the effect's ActionScript 1/2 code: it
// carries each text as a version 8 movie of its own, then the placed SWF
// movies, one count numbering both. A clip with a motion script of its own
// is not entered, and a movie that cannot be written is told of: those
// texts go out plain, and the export says so.
TEST_F(ByCharBuild, AnActionScript3MovieCarriesItsLetterEffectTextsAsMoviesOfTheirOwn)
{
    Template("Spin", "effect.txt", "");
    // Without its template this one gets no movie and takes no number.
    CShapeText* untemplated = Text("E");
    m_Doc.GetKeyFrame(0)->AddShape(new CTextByFrame(untemplated, 0, 0, 120, 1));
    untemplated->AddMotionScriptEffect(new CExplosionAS);
    CShapeText* text = Text("AB");
    auto* first = new CTextByFrame(text, 0, 0, 0, 1);
    m_Doc.GetKeyFrame(0)->AddShape(first);
    text->AddMotionScriptEffect(new CSpinAS);
    CShapeText* other = Text("CD");
    m_Doc.GetKeyFrame(0)->AddShape(new CTextByFrame(other, 0, 0, 60, 1));
    other->AddMotionScriptEffect(new CSpinAS);
    // A movie to carry: any SWF file will do.
    const fs::path carried = m_Home / "carried.swf";
    // The length is given because the bytes contain zeros; a string made from the pointer alone
    // would stop at the first one.
    std::ofstream(carried, std::ios::binary) << std::string("FWS\x08\x12\0\0\0\x08\0\0\x0c\x01\0\x40\0\0\0", 18);
    auto* swf = new CShapeSwf("carried", carried.string(), CRect{0, 0, 100, 100});
    swf->SetEmbed(1);
    Main().AddShapeParent(swf);
    auto* swfRecord = new CSwfByFrame;
    swfRecord->SetShape(swf);
    m_Doc.GetKeyFrame(0)->AddShape(swfRecord);
    auto* clip = new CShapeSprite("moving");
    clip->InitMovie(m_Doc);
    CVKeyFrame* clipFrame = CVKeyFrame::CreateEmpty();
    clipFrame->SetTweensRaw(0);
    clip->GetMovie()->AddKeyFrame(clipFrame);
    Main().AddShapeParent(clip);
    auto* clipRecord = new CSpriteByFrame;
    clipRecord->SetShape(clip);
    m_Doc.GetKeyFrame(0)->AddShape(clipRecord);
    // This script makes the clip one that is not entered. The text placed inside it below has an
    // effect and a template, yet it must go out plain and get no movie.
    clip->AddMotionScriptEffect(new CMotionScriptAS3Parameters("Float"));
    auto* inner = new CShapeText("E", "E", Main().GetShapeFont(0), 102, 0);
    clip->GetMovie()->AddShapeParent(inner);
    clipFrame->AddShape(new CTextByFrame(inner, 0, 0, 0, 1));
    inner->AddMotionScriptEffect(new CSpinAS);
    m_Doc.m_SwfVersion = 9;
    m_Doc.m_Modified = 0;
    const fs::path folder = platform::TempFolder();
    // Files from an earlier run in the shared temporary folder would make the checks below
    // meaningless, above all the one that ms_2.swf does not exist.
    for (const char* name : {"ms_0.swf", "ms_1.swf", "ms_2.swf"})
        fs::remove(folder / name);

    const fs::path out = m_Home / "as3.swf";
    const SwfExportResult result = ExportSwfMovie(m_Doc, out.string(), {});
    ASSERT_TRUE(result.ok) << result.problem;
    EXPECT_GT(result.version, 8);
    // There is one notice, for the text whose movie could not be made. The text inside the
    // scripted clip gives none, but it is counted below.
    ASSERT_EQ(result.notices.size(), 1u);
    EXPECT_EQ(result.notices[0].find("the letter effect of \"E\""), 0u) << result.notices[0];
    const auto told = result.skipped.find("letter-by-letter text effects in an ActionScript 3 movie (the texts go "
                                          "out plain)");
    ASSERT_NE(told, result.skipped.end());
    // The two plain texts are the one without a template and the one inside the clip with its own
    // script. "AB" and "CD" are not counted, since they got movies.
    EXPECT_EQ(told->second, 2);
    for (const char* name : {"ms_0.swf", "ms_1.swf"}) {
        std::ifstream in(folder / name, std::ios::binary);
        char head[4] = {};
        ASSERT_TRUE(in.read(head, 4)) << name;
        EXPECT_EQ(std::string(head, 3), "FWS") << name;
        // The fourth byte of an SWF file is its version. The carried movies must say 8, although
        // the movie around them is a later one.
        EXPECT_EQ(head[3], 8) << name;
    }
    EXPECT_FALSE(fs::exists(folder / "ms_2.swf"));
    std::ifstream in(out, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The names the SymbolClass tag binds, each ending in its zero.
    for (const char* name : {"zq.swfinstances.ms_0_mc", "zq.swfinstances.ms_1_mc", "zq.swfinstances.__EmbedSwf2"})
        EXPECT_NE(bytes.find(std::string(name) + '\0'), std::string::npos) << name;
    EXPECT_EQ(bytes.find("ms_2"), std::string::npos);
    EXPECT_EQ(bytes.find("__EmbedSwf0"), std::string::npos);
    // The document is as it was.
    EXPECT_EQ(m_Doc.m_Modified, 0);
    EXPECT_EQ(text->GetMotionScriptEffectCount(), 1);
    // The record is at place 1 because the text without a template was added before it. The same
    // holds for the definition checked next.
    EXPECT_EQ(m_Doc.GetKeyFrame(0)->GetShapeAt(1), first);
    EXPECT_EQ(Main().FindShapeParent(text), 1);
}

// A document holding a text for every kind is saved, opened and saved again
// unchanged; then each reopened kind's rows are edited one by one, as a user
// would, and every edit must reach the script the export runs.
TEST_F(ByCharBuild, EveryKindSurvivesOpenAndSaveAndEachOfItsRowsChangesTheScript)
{
    // Each tag is taken once, so the second $blf$ record adds nothing: 73 tags from the table and
    // three user scripts make the 76 checked below. A new kind must be added to the table or to
    // the short list, and the number raised.
    std::vector<std::string> tags;
    for (const KindRecord& kind : kRecords)
        if (std::find(tags.begin(), tags.end(), kind.lines.front()) == tags.end())
            tags.push_back(kind.lines.front());
    for (const char* mine : {"$ms2$", "$ms4$", "$ms5$"})
        tags.push_back(mine);
    ASSERT_EQ(tags.size(), 76u);  // with No Effect, the 77 kinds
    // The user scripts take their settings from their own templates.
    const std::set<std::string> noRows = {"$ms1$", "$ms2$", "$ms3$", "$ms4$", "$ms5$"};
    // These sets name the exceptions by tag and label. The first is for a label that a kind uses
    // twice; the second is for a row with a single choice, which cannot be edited to something
    // else.
    const std::set<std::string> kSharedLabels = {"$van$ Direction of effect"};
    // A choice of the document's own symbols: this one has none to offer.
    const std::set<std::string> kFixedRows = {"$par$ Symbol library linkage ID"};
    // Each entry gives a row, the row that has to allow it and the setting that does so. The pause
    // between loops has no effect on the script while "Loop" is "no", so an edit of it alone would
    // look as if it were lost.
    const std::tuple<std::string, std::string, std::string> kDependentRows[] = {
        {"Pause between loops (frames)", "Loop", "yes"},
    };

    // A text is kept only while placed; the first one carries No Effect.
    CShapeText* first = Text("AB\nC");
    first->SetName("plain");
    first->AddMotionScriptEffect(new CNoEffectAS);
    m_Doc.GetKeyFrame(0)->AddShape(new CTextByFrame(first, 0x103050, 0, 0, 1));
    for (const std::string& tag : tags) {
        CEffect* effect = effects::CreateByCharEffect(tag);
        ASSERT_TRUE(effect) << tag;
        // The tag is also the name of the text. That is how its effect is found again after the
        // document has been opened anew, when the objects made here can no longer be used.
        auto* text = new CShapeText(tag, "AB\nC", first->GetFont(), 51, 0);
        text->AddMotionScriptEffect(effect);
        Main().AddShapeParent(text);
        m_Doc.GetKeyFrame(0)->AddShape(new CTextByFrame(text, 0x103050, 0, 0, 1));
        // sizeof counts the closing zero as well, so it is 15 for a name of 14 letters. That skips
        // "Motion Scripts" and the separator after it, leaving the folder as Template() wants it
        // once the backslashes are turned.
        std::string folder = static_cast<CByCharAS*>(effect)->m_ScriptFolder.substr(sizeof "Motion Scripts");
        std::replace(folder.begin(), folder.end(), '\\', '/');
        // An empty effect2.txt is enough to give the kind an engine. The script then consists of
        // the variables and the engine's own code, so a difference between two scripts comes from
        // the settings.
        Template(folder, "effect2.txt", "");
    }
    // Levels as the editor keeps them: distinct, in list order.
    for (int i = 0; i < Main().GetShapeParentCount(); ++i)
        Main().GetShapeParent(i)->SetLevel(i);
    const auto save = [this] {
        std::ostringstream out;
        std::vector<std::string> problems;
        EXPECT_EQ(m_Doc.WriteDocumentText(out, &problems), 1) << (problems.empty() ? "" : problems.front());
        return out.str();
    };
    const std::string saved = save();
    // The component library the open loads lives in the program's own home.
    m_OldHome.empty() ? ::unsetenv("PELLWICK_HOME") : ::setenv("PELLWICK_HOME", m_OldHome.c_str(), 1);
    const int opened = m_Doc.OpenDocumentText(saved);
    ::setenv("PELLWICK_HOME", m_Home.c_str(), 1);
    ASSERT_EQ(opened, 1) << m_Messages.LastText();
    const std::string again = save();
    // The place of the first difference is looked up just for the message. The surrounding text is
    // cut to 300 characters from 100 before it, or from the start if the difference comes earlier,
    // so a failure can be read.
    const auto [left, right] = std::mismatch(again.begin(), again.end(), saved.begin(), saved.end());
    EXPECT_TRUE(again == saved) << "first difference at " << (left - again.begin()) << ":\n"
                                << again.substr(std::max<long>(0, (left - again.begin()) - 100), 300) << "\n----\n"
                                << saved.substr(std::max<long>(0, (right - saved.begin()) - 100), 300);

    const auto named = [this](const std::string& name) -> CShapeParent* {
        for (int i = 0; i < Main().GetShapeParentCount(); ++i)
            if (Main().GetShapeParent(i)->Name() == name)
                return Main().GetShapeParent(i);
        return nullptr;
    };
    CShapeParent* plain = named("plain");
    ASSERT_TRUE(plain);
    // No Effect was on this text when it was saved. It leaves no record, so after opening there is
    // no effect at all, and not an empty one.
    EXPECT_EQ(plain->GetMotionScriptEffectCount(), 0);
    for (const std::string& tag : tags) {
        SCOPED_TRACE(tag);
        auto* found = dynamic_cast<CShapeText*>(named(tag));
        ASSERT_TRUE(found);
        CShapeText& text = *found;
        ASSERT_EQ(text.GetMotionScriptEffectCount(), 1);
        auto* stored = dynamic_cast<CByCharAS*>(text.GetMotionScriptEffectAt(0));
        ASSERT_TRUE(stored);
        // This builds the clip as the export does and returns the script of its first frame. The
        // clip is dropped at once; only the text is kept for comparing.
        const auto script = [&](CByCharAS& effect) {
            float x = 0, y = 0;
            std::unique_ptr<CShapeSprite> clip(effect.BuildExportSprite(nullptr, text, x, y, 0, 0, nullptr));
            EXPECT_TRUE(clip) << m_Messages.LastText();
            return clip ? FrameScript(*clip, 0) : std::string();
        };
        const std::string before = script(*stored);
        const std::vector<effects::ParameterRow> rows = effects::ListParameterRows(*stored);
        // Rows must be missing for exactly the user scripts. A kind that lost all its rows would
        // otherwise pass, because the loop below would have nothing to edit.
        EXPECT_EQ(rows.empty(), noRows.count(tag) == 1);
        for (size_t r = 0; r < rows.size(); ++r) {
            const effects::ParameterRow& row = rows[r];
            SCOPED_TRACE(row.label);
            // An edit by label reaches the last row of that label; an earlier
            // row sharing it is only listed.
            if (std::any_of(rows.begin() + r + 1, rows.end(), [&](const auto& later) { return later.label == row.label; })) {
                EXPECT_EQ(kSharedLabels.count(tag + " " + row.label), 1u);
                continue;
            }
            if (kFixedRows.count(tag + " " + row.label) == 1) {
                EXPECT_EQ(row.choices.size(), 1u);
                continue;
            }
            // A row that only counts once other rows allow it is edited with
            // those rows set so.
            std::unique_ptr<CEffect> base(stored->Clone());
            auto& allowing = static_cast<CByCharAS&>(*base);
            std::string error;
            const auto has = [&](const std::string& label) {
                return std::any_of(rows.begin(), rows.end(), [&](const auto& any) { return any.label == label; });
            };
            for (const auto& [dependent, other, setting] : kDependentRows) {
                if (row.label == dependent && has(other)) {
                    ASSERT_TRUE(effects::EditParameterRow(allowing, other, setting, error)) << error;
                }
            }
            // The mask's rotation reads 0 while "Rotate mask" is "no", so one
            // row at a time cannot turn it on: it starts turned.
            if (auto* growing = dynamic_cast<CGrowingMaskAS*>(&allowing))
                growing->m_Rotate = 45;
            // The rows are listed again because the settings above may have changed the current
            // value. The same index is used, so those settings must not add or remove rows.
            const effects::ParameterRow now = effects::ListParameterRows(allowing)[r];
            // The new value has to differ from the current one and be acceptable to the row. For a
            // list it is the first choice, or the last if the first is already set; a colour gets
            // one of two fixed values; a row without bounds gets a 1 added to its text, so 5
            // becomes 51.
            std::string value;
            if (!now.choices.empty())
                value = now.choices.front() != now.value ? now.choices.front() : now.choices.back();
            else if (!now.value.empty() && now.value.front() == '#')
                value = now.value == "#102030" ? "#302010" : "#102030";
            else if (!now.min.empty() && !now.max.empty()) {
                // A step within the row's bounds, whole for a whole-number row.
                const double at = std::stod(now.value), low = std::stod(now.min), high = std::stod(now.max);
                const bool whole = now.value.find('.') == std::string::npos;
                // The first candidate that differs and lies within the bounds is taken. With a
                // value of 100 and bounds of 0 and 100, 101 is refused and 99 is used. The middle
                // and the two ends serve rows whose range is too narrow for a step of one.
                for (double next : {at + 1, at - 1, whole ? std::floor((low + high) / 2) : (low + high) / 2, low, high})
                    if (value.empty() && next != at && next >= low && next <= high) {
                        std::ostringstream text;
                        text << next;
                        value = text.str();
                    }
            } else
                value = now.value + "1";
            // If no candidate was acceptable, or the row has one value only, the test stops here
            // and not at the comparison of the scripts, where the cause would be harder to see.
            ASSERT_NE(value, now.value);
            // The comparison starts from the copy with its allowing rows already set, so that the
            // difference found comes from this row's edit and not from the preparation.
            const std::string unedited = script(allowing);
            std::unique_ptr<CEffect> copy(allowing.Clone());
            auto& edited = static_cast<CByCharAS&>(*copy);
            ASSERT_TRUE(effects::EditParameterRow(edited, row.label, value, error)) << error;
            EXPECT_NE(script(edited), unedited) << value;
        }
    }
}

TEST_F(ByCharBuild, LineBreaksAreCountedInVisibleCharacters)
{
    Template("Float to Center", "effect2.txt", "");
    CShapeText* text = Text("AB\nC\nDE");
    float x = 0, y = 0;
    CFloatToCenterAS floating;
    floating.m_SubOrder = 14;
    std::unique_ptr<CShapeSprite> clip(floating.BuildExportSprite(nullptr, *text, x, y, 0, 0, nullptr));
    ASSERT_TRUE(clip);
    // The breaks are running totals of visible characters, not line lengths: "AB" ends after 2 and
    // "C" after 3. The last line has no break after it, so "DE" adds no entry.
    EXPECT_EQ(floating.m_LineBreaks, "2,3");
    EXPECT_EQ(floating.m_VSpacing, "60");
    const std::string script = FrameScript(*clip, 0);
    EXPECT_NE(script.find("$padding = 8;"), std::string::npos);
    // Order 14 is the random one, so the script draws a number for each character where the
    // default order writes k = 1.
    EXPECT_NE(script.find("k = Math.random();"), std::string::npos);
    // The slash is named for what it is.
    CShapeText* slash = Text("A/");
    CSpinAS spin;
    Template("Spin", "effect.txt", "");
    std::unique_ptr<CShapeSprite> seven(spin.BuildExportSprite(nullptr, *slash, x, y, 0, 0, nullptr));
    ASSERT_TRUE(seven);
    // The glyph lies three levels down: the letter's clip, the clip within it, and the glyph's
    // shape there. Place 1 is the second character, the slash.
    auto* letter = static_cast<CShapeSprite*>(seven->GetMovie()->GetShapeParent(1));
    auto* inner = static_cast<CShapeSprite*>(letter->GetMovie()->GetShapeParent(0));
    EXPECT_EQ(inner->GetMovie()->GetShapeParent(0)->Name(), "slash");
}

// Where each letter's clip stands, by alignment: a right-aligned line starts
// at the text's width less its own, a centred one at half that, a single
// line at 0 whatever its alignment; a tab makes no clip and no step, and an
// apostrophe's letter is named for what it is.
TEST_F(ByCharBuild, LettersStandWhereTheirLineAndAlignmentPutThem)
{
    Template("Spin", "effect.txt", "");
    CSpinAS spin;
    // This builds the spin for a text and returns the horizontal place of each letter in the first
    // key frame. A new text is added for each call, so the calls do not affect one another.
    auto placed = [&](const std::string& content, int alignment) {
        CShapeText* text = Text(content);
        text->SetTextAlignment(alignment);
        float x = 0, y = 0;
        std::unique_ptr<CShapeSprite> clip(spin.BuildExportSprite(nullptr, *text, x, y, 0, 0, nullptr));
        std::vector<float> xs;
        EXPECT_TRUE(clip) << m_Messages.LastText();
        // ASSERT cannot be used in a lambda that returns a value, so a missing clip is reported
        // with EXPECT and an empty list is returned.
        if (!clip)
            return xs;
        const CVKeyFrame* first = clip->GetMovie()->GetKeyFrame(0);
        for (int i = 0; i < first->GetShapeCount(); ++i)
            xs.push_back(static_cast<const CSpriteByFrame*>(first->GetShapeAt(i))->m_X);
        // The same place in every key frame.
        for (int k = 1; k < 7; ++k)
            for (int i = 0; i < first->GetShapeCount(); ++i)
                EXPECT_EQ(static_cast<const CSpriteByFrame*>(clip->GetMovie()->GetKeyFrame(k)->GetShapeAt(i))->m_X,
                          xs[static_cast<size_t>(i)]);
        return xs;
    };
    // The places are made relative to the first letter, so the expected numbers do not depend on
    // where the whole text starts. The loop goes from the last entry down to the second, and an
    // empty list passes through unchanged.
    auto steps = [](std::vector<float> xs) {
        for (size_t i = xs.size(); i-- > 1;)
            xs[i] -= xs[0];
        if (!xs.empty())
            xs[0] = 0;
        return xs;
    };
    constexpr int kLeft = 0, kCentre = 1, kRight = 2;
    // The letters are 30 wide, so the lines measure 60 and 30. On the right, C starts at 60 less
    // 30, which is 30; in the centre, at half of that, 15; on the left, at 0. A and B fill the
    // widest line and stand at 0 and 30 each time.
    EXPECT_EQ(steps(placed("AB\nC", kRight)), (std::vector<float>{0, 30, 30}));
    EXPECT_EQ(steps(placed("AB\nC", kCentre)), (std::vector<float>{0, 30, 15}));
    EXPECT_EQ(steps(placed("AB\nC", kLeft)), (std::vector<float>{0, 30, 0}));
    // These two compare the places as they are, not relative to the first letter, so a shift of
    // the whole line would be noticed as well.
    EXPECT_EQ(placed("AB", kRight), placed("AB", kLeft));
    EXPECT_EQ(placed("A\tB", kLeft), placed("AB", kLeft));

    CShapeText* quoted = Text("A'");
    float x = 0, y = 0;
    std::unique_ptr<CShapeSprite> clip(spin.BuildExportSprite(nullptr, *quoted, x, y, 0, 0, nullptr));
    ASSERT_TRUE(clip);
    auto* letter = static_cast<CShapeSprite*>(clip->GetMovie()->GetShapeParent(1));
    auto* inner = static_cast<CShapeSprite*>(letter->GetMovie()->GetShapeParent(0));
    EXPECT_EQ(inner->GetMovie()->GetShapeParent(0)->Name(), "single quote");
}

}  // namespace
