/*
 * Keeps effect, filter, preloader and action records of many kinds as plain tagged values, so that
 * tables instead of one class per kind decide how they are queried, copied and written back. Field
 * layouts say what a record holds, and one kind table ties each tag to its layout, role and parts.
 * FindHeldKind turns a tag into a row of that table, and CHeldEffect and CHeldAction answer from
 * the row and their own record. Bands and textillate sets are records of their own, taken in by
 * TakePart and written after the main one.
 */
#include "model/effect/HeldEffect.h"

#include <cstdlib>
#include <sstream>
#include <string_view>
#include <unordered_map>

#include "format/zev/RecordReader.h"
#include "format/zev/RecordWriter.h"

namespace {

using F = HeldFieldLayout;
// Short name for the tables below. HeldFlag shows how such a value is understood: on when its text
// is neither empty nor "0".
constexpr HeldField kFlag = HeldField::Flag;

// ---- Spin, rotate and the simple transitions ----
constexpr F kSpin[] = {{"$di$"}, {"$de$"}};
// The lists follow the order of the record, so a field may not be moved within one. A bare tag
// such as "$di$" is a plain value, while the four marked kFlag are on/off values standing between
// plain ones.
constexpr F kRotate[] = {{"$di$"}, {"$de$"}, {"$af$", kFlag}, {"$bif$", kFlag}, {"$bff$", kFlag}, {"$baf$", kFlag},
    {"$if$"}, {"$ff$"}};
// Four kinds use this list, "$fai$", "$fao$", "$exp$" and "$shr$", so a field added here changes
// the record of all four.
constexpr F kTransition[] = {{"$nk$"}, {"$af$", kFlag}};
// The first two fields are those of kTransition. "$zf$" names a class of its own, CZoom, because
// the kind's class is CSimpleTransition and messages about this field go by the other name. "0" is
// the value it has when it is absent.
constexpr F kZoom[] = {{"$nk$"}, {"$af$", kFlag}, {"$zf$", HeldField::Value, "0", 0, "CZoom"}};

// ---- SWF 8 filters ----
constexpr F kDropShadow[] = {{"$al$"}, {"$an$"}, {"$bx$"}, {"$by$"}, {"$di$"}, {"$st$"}, {"$ho$"}, {"$in$"},
    {"$kn$"}, {"$qu$"}, {"$co$"}, {"$als$"}, {"$ans$"}, {"$bxs$"}, {"$bys$"}, {"$dis$"}};
constexpr F kBlur[] = {{"$bx$"}, {"$by$"}, {"$qu$"}, {"$bxs$"}, {"$bys$"}};
constexpr F kGlow[] = {{"$al$"}, {"$bx$"}, {"$by$"}, {"$st$"}, {"$in$"}, {"$kn$"}, {"$qu$"}, {"$co$"}, {"$als$"},
    {"$bxs$"}, {"$bys$"}};
constexpr F kBevel[] = {{"$al1$"}, {"$al2$"}, {"$an$"}, {"$bx$"}, {"$by$"}, {"$di$"}, {"$st$"}, {"$in$"}, {"$kn$"},
    {"$qu$"}, {"$co1$"}, {"$co2$"}, {"$al1s$"}, {"$al2s$"}, {"$ans$"}, {"$bxs$"}, {"$bys$"}, {"$dis$"}};
// This is kBevel without its two colours and two alphas and their "s" twins, 12 fields instead of
// 18. The colours come as separate band records instead, which is why both kinds that use the list
// are marked P::FilterBands.
constexpr F kGradientFilter[] = {{"$an$"}, {"$bx$"}, {"$by$"}, {"$di$"}, {"$st$"}, {"$in$"}, {"$kn$"}, {"$qu$"},
    {"$ans$"}, {"$bxs$"}, {"$bys$"}, {"$dis$"}};
constexpr F kAdjustColor[] = {{"$hu$"}, {"$sa$"}, {"$br$"}, {"$co$"}, {"$hus$"}, {"$sas$"}, {"$brs$"}, {"$cos$"}};
// A tag is looked up within one record, so different layouts may use the same one: "$st$" is also
// in kGlow and kBevel. "$m0$" to "$m8$" are nine separate fields and not a list.
constexpr F kConvolution[] = {{"$tm$"}, {"$st$"}, {"$bi$"}, {"$m0$"}, {"$m1$"}, {"$m2$"}, {"$m3$"}, {"$m4$"},
    {"$m5$"}, {"$m6$"}, {"$m7$"}, {"$m8$"}, {"$sst$"}, {"$sbi$"}};

// ---- Shader filters ----
constexpr F kStrength[] = {{"$am$"}};
// A single field still needs an array, since a kind holds its fields as a range, of which
// GetDisplayName asks data(). Kinds whose record is the tag line alone pass {} instead.
constexpr F kHalftone[] = {{"$ds$"}};
constexpr F kPosterize[] = {{"$rl$"}, {"$gl$"}, {"$bl$"}};
constexpr F kReflection[] = {{"$sl$"}, {"$rl$"}, {"$ra$"}};
constexpr F kScanLines[] = {{"$di$"}, {"$am$"}};
constexpr F kSketch[] = {{"$to$"}, {"$sh$"}, {"$st$"}, {"$da$"}};
constexpr F kTritone[] = {{"$hi$"}, {"$mt$"}, {"$sh$"}, {"$mi$"}, {"$bl$"}};
constexpr F kKey[] = {{"$kc$"}, {"$ct$"}, {"$lt$"}, {"$tr$"}, {"$pb$", kFlag}, {"$im$", kFlag}};

// ---- CSS animations and the textillate sets ----
constexpr F kCssSet[] = {{"$id$"}, {"$n$"}, {"$lib$"}, {"$num$", HeldField::Pairs}};

// ---- Script-library sets: the definition's id and name, then the values
// the user gave its parameters as name and value pairs ----
constexpr F kLibrarySet[] = {{"$id$"}, {"$n$"}, {"$num$", HeldField::Pairs}};
// A component skin names the kind of component it is for first.
constexpr F kSkinSet[] = {{"$c$"}, {"$id$"}, {"$n$"}, {"$num$", HeldField::Pairs}};

// ---- Gradient bands ----
constexpr F kBand[] = {{"$col$"}, {"$pos$"}, {"$tra$"}};

// ---- Preloaders ----
constexpr F kTextPreloader[] = {{"$pm$"}, {"$pf$"}, {"$pc$"}, {"$ps$"}, {"$pw$"}, {"$pi$"}, {"$ph$"}, {"$pb$"},
    {"$pp$"}, {"$bw$"}, {"$bh$"}, {"$bx$"}, {"$by$"}, {"$bt$"}, {"$bc$"}};
// Only "$ds$" depends on the file version: a file of version 73 does not have it and the field is
// "0", while from 74 on it is part of the record. The gradients are not listed because they follow
// as "$fbi$" and "$fbo$" band records.
constexpr F kGradientBarPreloader[] = {{"$dx$"}, {"$dy$"}, {"$pt$"}, {"$lt$"}, {"$ts$"}, {"$tc$"}, {"$tb$"},
    {"$ta$"}, {"$di$"}, {"$ip$"}, {"$ilc$"}, {"$ila$"}, {"$ift$"}, {"$ir$"}, {"$ow$"}, {"$oh$"}, {"$olc$"},
    {"$ola$"}, {"$oft$"}, {"$or$"}, {"$ds$", HeldField::Value, "0", 74}};
// The eight fields that end kTextPreloader, followed by "$pf$". That last tag is in both layouts,
// so finding it in a record does not tell which preloader the record is.
constexpr F kFilePreloader[] = {{"$pb$"}, {"$pp$"}, {"$bw$"}, {"$bh$"}, {"$bx$"}, {"$by$"}, {"$bt$"}, {"$bc$"},
    {"$pf$"}};
// This list and the next two belong to "$gbp$", "$mlp$" and "$upr$", the kinds for which
// GetRequiredPlayerVersion answers 9 instead of 6.
constexpr F kGlowBarPreloader[] = {{"$dx$"}, {"$dy$"}, {"$c1$"}, {"$c2$"}, {"$c3$"}, {"$sh$"}};
constexpr F kMovingLinesPreloader[] = {{"$dx$"}, {"$dy$"}, {"$c1$"}};
constexpr F kUserPreloader[] = {{"$cl$"}};

// ---- Actions ----
// The mouse events of a button action, after its own fields.
#define PELLWICK_EVENTS(since, release)                                                                    \
    {"$pr$", kFlag, "0", since, "CAction"}, {"$rl$", kFlag, release, since, "CAction"},                    \
        {"$ro$", kFlag, "0", since, "CAction"}, {"$rv$", kFlag, "0", since, "CAction"},                    \
        {"$ru$", kFlag, "0", since, "CAction"}, {"$dv$", kFlag, "0", since, "CAction"},                    \
        {"$du$", kFlag, "0", since, "CAction"}, {"$dk$", kFlag, "0", (since) > 97 ? (since) : 97, "CAction"}
// With 0 as the version, seven of the eight events belong to every file. The macro takes the
// larger of 0 and 97 for "$dk$", so that one starts with version 97 and is "0" in older files.
#define EVENTS PELLWICK_EVENTS(0, "1")
// Old records without events: read as release only.
constexpr int kNever = 1 << 30;
// The macro keeps the larger of its version and 97, so "$dk$" gets the limit 1073741824 like the
// rest. No file version reaches it, and all eight fields take their defaults: "$rl$" is "1" and
// the other seven are "0".
#define RELEASE_ONLY PELLWICK_EVENTS(kNever, "1")

constexpr F kEventsOnly[] = {EVENTS};
// "$tt$" follows the events, whereas the other button layouts with fields of their own put those
// before the events. The order is that of the record, so it cannot be brought into line with them.
constexpr F kTellTarget[] = {EVENTS, {"$tt$", HeldField::Value, "", 0, "CBtnPlayMovieTellTarget"}};
// GoesToPreviousFrame, GoesToNextFrame and GetTargetFrame look up "$bp$", "$bn$" and "$kf$" by
// name. If a tag is changed here and not there, everything still compiles and the lookups find
// nothing.
constexpr F kGoTo[] = {{"$bf$", kFlag}, {"$st$", kFlag}, {"$bp$", kFlag}, {"$bn$", kFlag}, {"$kf$"}};
// The five fields of kGoTo, then the events. The class is spelled out on each because the kind's
// class is CBtnGoToFrame, while messages about these fields name CGoToFrame.
constexpr F kButtonGoTo[] = {{"$bf$", kFlag, "0", 0, "CGoToFrame"}, {"$st$", kFlag, "0", 0, "CGoToFrame"},
    {"$bp$", kFlag, "0", 0, "CGoToFrame"}, {"$bn$", kFlag, "0", 0, "CGoToFrame"}, {"$kf$", HeldField::Value, "0", 0,
    "CGoToFrame"}, EVENTS};
// The script is a Block that runs from "$cdm$" to the closing "$cde$". The two nullptrs pass over
// the class name and the extra mark that a Text field has.
constexpr F kScript[] = {{"$bad$"}, {"$cdm$", HeldField::Block, "", 0, nullptr, nullptr, "$cde$"}};
// This is kScript without "$bad$". Only "$jq5$" uses it, the one kind with the role CustomScript.
constexpr F kCustomScript[] = {{"$cdm$", HeldField::Block, "", 0, nullptr, nullptr, "$cde$"}};
// "$txe$" closes the text as "$cde$" closes a script. "$txm$" stands in the place that a Block
// leaves null.
constexpr F kDynamicText[] = {{"$tx$", HeldField::Text, "", 0, nullptr, "$txm$", "$txe$"}, {"$obj$"},
    {"$vn$", HeldField::Value, "", 0, "CSetDynamicText"}};
// "$vn$" names CSetDynamicText for its messages, which makes a difference here, since the class of
// this kind is CBtnSetDynamicText.
constexpr F kButtonDynamicText[] = {{"$tx$", HeldField::Text, "", 0, nullptr, "$txm$", "$txe$"}, {"$obj$"},
    {"$vn$", HeldField::Value, "", 0, "CSetDynamicText"}, EVENTS};
constexpr F kSendVariables[] = {{"$url$"}, {"$win$"}, {"$su$"}};
// From here to kButtonGetUrl each button layout repeats the frame layout above it and ends with
// EVENTS. The two are separate arrays, so a field added to one has to be added to the other by
// hand.
constexpr F kButtonSendVariables[] = {{"$url$"}, {"$win$"}, {"$su$"}, EVENTS};
constexpr F kUrl[] = {{"$url$"}};
constexpr F kButtonUrl[] = {{"$url$"}, EVENTS};
constexpr F kLoadMovie[] = {{"$url$"}, {"$lev$"}};
constexpr F kButtonLoadMovie[] = {{"$url$"}, {"$lev$"}, EVENTS};
constexpr F kLevel[] = {{"$lev$"}};
constexpr F kButtonLevel[] = {{"$lev$"}, EVENTS};
// Shared by "$gur$", "$fsc$" and "$js$", which also have the same class. Only the tag tells them
// apart, and kActionKinds gives them the numbers 8, 13 and 14.
constexpr F kGetUrl[] = {{"$url$"}, {"$win$"}};
constexpr F kButtonGetUrl[] = {{"$url$"}, {"$win$"}, EVENTS};
constexpr F kDefineMovie[] = {{"$url$"}, {"$la$", kFlag}};
// Used by the frame kind "$lt5$" and the button kind "$blt5$" alike, so this button record has no
// event flags, just as the button kinds that use kScript have none.
constexpr F kTextArea[] = {{"$obj$"}, {"$url$"}};
constexpr F kPage[] = {{"$p$"}};
constexpr F kPlayOnRelease[] = {RELEASE_ONLY};
// The two values belong to the record itself. The events after them exist through their defaults
// only, so the action is always one on release.
constexpr F kGoToUrlOnRelease[] = {{"$url$"}, {"$win$"}, RELEASE_ONLY};

// ---- Per-character text effects ----
// Their values in record order. "$pau$" (the pause before the effect) came
// with file version 56 for most kinds; records read under another class's
// name say so in their messages.
constexpr F kSpinAS[] = {{"$sp$"}, {"$nc$"}, {"$ra$"}, {"$re$"}, {"$lo$"}, {"$ld$"}, {"$ax$"}, {"$wc$"}, {"$de$"}};
constexpr F kBounceAS[] = {{"$sp$"}, {"$ra$"}, {"$re$"}, {"$gr$"}, {"$dr$"}, {"$bo$"}, {"$to$"}, {"$de$"}};
constexpr F kSnakeAS[] = {{"$sp$"}, {"$ra$"}, {"$re$"}, {"$to$"}, {"$de$"}};
constexpr F kShake[] = {{"$ra$"}, {"$re$"}, {"$de$"}, {"$sx$"}, {"$sy$"}, {"$px$"}, {"$py$"}};
constexpr F kDecodeAS[] = {{"$nc$"}, {"$ra$"}, {"$re$"}, {"$de$"}};
constexpr F kSpiralInAS[] = {{"$sp$"}, {"$ra$"}, {"$re$"}, {"$an$"}, {"$al$"}, {"$de$"}, {"$lo$"}, {"$ld$"}, {"$wc$"}, {"$sc$"}};
// Four kinds use this list: "$dims$", "$jsms$" and "$jtms$" of class CDropInAS and "$w1ms$" of
// class CWriteOn1AS. It differs from kSpiralInAS in the fourth tag alone.
constexpr F kDropInAS[] = {{"$sp$"}, {"$ra$"}, {"$re$"}, {"$to$"}, {"$al$"}, {"$de$"}, {"$lo$"}, {"$ld$"}, {"$wc$"}, {"$sc$"}};
constexpr F kWriteOn2AS[] = {{"$sp$"}, {"$ra$"}, {"$re$"}, {"$al$"}, {"$de$"}, {"$lo$"}, {"$ld$"}, {"$wc$"}, {"$sx$"}, {"$sy$"}, {"$xd$"}, {"$yd$"}};
constexpr F kWriteOn3AS[] = {{"$sp$"}, {"$ra$"}, {"$re$"}, {"$al$"}, {"$de$"}, {"$lo$"}, {"$ld$"}, {"$wc$"}, {"$sx$"}, {"$sy$"}, {"$a$"}, {"$b$"}, {"$sa$"}, {"$fa$"}, {"$an$"}};
constexpr F kRippleAS[] = {{"$sp$"}, {"$ra$"}, {"$re$"}, {"$al$"}, {"$de$"}, {"$lo$"}, {"$ld$"}, {"$wc$"}, {"$sx$"}, {"$sy$"}, {"$yd$"}};
constexpr F kSimpleWriteOnAS[] = {{"$ra$"}, {"$re$"}, {"$de$"}, {"$lo$"}, {"$ld$"}};
constexpr F kFallingLeavesAS[] = {{"$sp$"}, {"$ra$"}, {"$re$"}, {"$al$"}, {"$de$"}, {"$lo$"}, {"$ld$"}, {"$wc$"}, {"$yd$"}};
constexpr F kZoomIn[] = {{"$sp$"}, {"$ra$"}, {"$re$"}, {"$al$"}, {"$de$"}, {"$lo$"}, {"$ld$"}, {"$wc$"}, {"$sc$"}};
// The nine fields of kZoomIn and then "$sd$", which goes by the class CZoomOutAS. kExplode has the
// same tags and differs only in that class name, so the two cannot share one array although both
// kinds are of class CZoomAS.
constexpr F kZoomOut[] = {{"$sp$"}, {"$ra$"}, {"$re$"}, {"$al$"}, {"$de$"}, {"$lo$"}, {"$ld$"}, {"$wc$"}, {"$sc$"}, {"$sd$", HeldField::Value, "0", 0, "CZoomOutAS"}};
constexpr F kExplode[] = {{"$sp$"}, {"$ra$"}, {"$re$"}, {"$al$"}, {"$de$"}, {"$lo$"}, {"$ld$"}, {"$wc$"}, {"$sc$"}, {"$sd$", HeldField::Value, "0", 0, "CExplodeAS"}};
// In a file of version 55 the record starts at "$oe$" and the pause is "0"; from 56 on "$pau$" is
// its first value. Four kinds share the list: "$ftc$", "$tw1$", "$fdi$" and "$cwh$".
constexpr F kFloatToCenterAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$oe$"}, {"$lsf$"}, {"$sd$"}, {"$so$"}, {"$gd$"}, {"$gf$"}, {"$ld$"}};
constexpr F kOpposingMotionAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$oe$"}, {"$lsf$"}, {"$sd$"}, {"$so$"}, {"$sho$"}, {"$sdi$"}, {"$sal$"}, {"$ld$"}};
constexpr F kBlindsAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$oe$"}, {"$lsf$"}, {"$lsp$"}, {"$vb$"}, {"$bs$"}, {"$ld$"}};
constexpr F kPunchWaveAS[] = {{"$ms$"}, {"$lsf$"}, {"$sd$"}, {"$so$"}, {"$gd$"}, {"$gf$"}, {"$ld$"}};
constexpr F kStarburstAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$oe$"}, {"$lsf$"}, {"$so$"}, {"$ss$"}, {"$ci$"}, {"$co$"}, {"$ai$"}, {"$ao$"}, {"$ld$"}};
constexpr F kRainbowAS[] = {{"$sz$"}, {"$ss$"}, {"$rs$"}, {"$c1$"}, {"$c2$"}, {"$ve$"}, {"$cs$"}, {"$ta$"}, {"$sho$"}, {"$sdi$"}, {"$sal$"}};
constexpr F kVanishAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$xy$"}, {"$oe$"}, {"$lsf$"}, {"$sd$"}, {"$so$"}, {"$gd$"}, {"$gf$"}, {"$ld$"}};
// "$cs$" came with version 46. Its fallback is "30" and not "0", so an effect from an older file
// has a non-zero value there.
constexpr F kMatrix[] = {{"$le$"}, {"$sb$"}, {"$tv$"}, {"$lc$"}, {"$ad$"}, {"$fs$"}, {"$cs$", HeldField::Value, "30", 46}};
constexpr F kWriteOn4AS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$fa$"}, {"$xs$"}, {"$ys$"}, {"$oe$"}, {"$lsf$"}, {"$so$"}, {"$gd$"}, {"$gf$"}, {"$ld$"}};
constexpr F kRandomAS[] = {{"$sl$"}, {"$cc$"}, {"$mi$"}, {"$ma$"}, {"$lsf$"}, {"$sd$"}, {"$so$"}, {"$gd$"}, {"$gf$"}, {"$ld$"}};
constexpr F kHighlightAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$co$"}, {"$so$"}, {"$rl$"}, {"$br$"}, {"$bw$"}, {"$cy$"}, {"$cs$"}, {"$ld$"}};
constexpr F kSlideInAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$oe$"}, {"$lsf$"}, {"$lsp$"}, {"$fa$"}, {"$sc$"}, {"$ro$"}, {"$rr$"}, {"$di$"}, {"$ld$"}};
constexpr F kElasticAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$es$"}, {"$di$"}, {"$ms$"}, {"$qr$"}, {"$cy$"}, {"$ld$"}};
constexpr F kTickerTapeAS[] = {{"$wi$"}, {"$co$"}, {"$al$"}, {"$pa$"}, {"$oe$"}, {"$cs$"}, {"$ld$"}};
constexpr F kFlamesAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$hf$"}, {"$cf$"}, {"$oe$"}, {"$lsf$"}, {"$sd$"}, {"$so$"}, {"$ld$"}};
constexpr F kRipplesAS[] = {{"$co$"}, {"$al$"}, {"$yx$"}, {"$sc$"}, {"$lsf$"}, {"$sd$"}, {"$so$"}, {"$ld$"}};
constexpr F kReveal1by1AS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$oe$"}, {"$lsf$"}, {"$lsp$"}, {"$di$"}, {"$sd$"}, {"$so$"}, {"$ld$"}};
constexpr F kMergingPartsAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$oe$"}, {"$lsf$"}, {"$di$"}, {"$ea$"}, {"$ro$"}, {"$fa$"}, {"$sd$"}, {"$so$"}, {"$ld$"}};
constexpr F kLightProjectionAS[] = {{"$ms$"}, {"$lsf$"}, {"$so$"}, {"$lx$"}, {"$ly$"}, {"$co$"}, {"$fo$"}, {"$ld$"}};
constexpr F kBarWriteOnAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$oe$"}, {"$rl$"}, {"$co$"}, {"$sp$"}, {"$ld$"}};
constexpr F kMovingMask1AS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$oe$"}, {"$lsf$"}, {"$pa$"}, {"$zo$"}, {"$ea$"}, {"$ro$"}, {"$sd$"}, {"$so$"}, {"$ld$"}};
constexpr F kBlockAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$lsf$"}, {"$oe$"}, {"$ro$"}, {"$co$"}, {"$sh$"}, {"$vs$"}, {"$bo$"}, {"$ld$"}};
constexpr F kGrowingMaskAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$lsf$"}, {"$oe$"}, {"$ro$"}, {"$co$"}, {"$sh$"}, {"$ro$"}, {"$ew$"}, {"$ld$"}};
constexpr F kBlurAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$lsf$"}, {"$sd$"}, {"$so$"}, {"$df$"}, {"$mo$"}, {"$ld$"}};
// Six values of its own, then the eight of kFloatToCenterAS in the same order, each marked with
// that class for its messages. The two lists are not linked, so a change to the shared part has to
// be made in both.
constexpr F kMotionsAS[] = {{"$mo$"}, {"$mr$"}, {"$uc$"}, {"$fm$"}, {"$sc$"}, {"$fa$"}, {"$pau$", HeldField::Value, "0", 56, "CFloatToCenterAS"}, {"$oe$", HeldField::Value, "0", 0, "CFloatToCenterAS"}, {"$lsf$", HeldField::Value, "0", 0, "CFloatToCenterAS"}, {"$sd$", HeldField::Value, "0", 0, "CFloatToCenterAS"}, {"$so$", HeldField::Value, "0", 0, "CFloatToCenterAS"}, {"$gd$", HeldField::Value, "0", 0, "CFloatToCenterAS"}, {"$gf$", HeldField::Value, "0", 0, "CFloatToCenterAS"}, {"$ld$", HeldField::Value, "0", 0, "CFloatToCenterAS"}};
constexpr F kMultiFadeAS[] = {{"$ff$"}, {"$ma$"}, {"$ld$"}};
constexpr F kMultiWipeAS[] = {{"$wi$"}, {"$wo$"}, {"$wf$"}, {"$mf$"}, {"$lc$"}, {"$la$"}, {"$ld$"}};
constexpr F kSweepingArcAS[] = {{"$lsf$"}, {"$ra$"}, {"$fa$"}, {"$bd$"}, {"$ed$"}, {"$ld$"}};
constexpr F kBlurAndFadeAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$lsf$"}, {"$mx$"}, {"$bl$"}, {"$oe$"}, {"$ld$"}};
constexpr F kMouseTrailAS[] = {{"$mo$"}, {"$ra$"}, {"$sp$"}, {"$tl$"}, {"$sr$"}, {"$hm$"}};
constexpr F kFrameAS[] = {{"$pa$"}, {"$th$"}, {"$in$"}, {"$rs$"}, {"$c1$"}, {"$a1$"}, {"$c2$"}, {"$a2$"}, {"$c3$"}, {"$a3$"}};
constexpr F kParticlesAS[] = {{"$ln$"}, {"$eo$"}, {"$mp$"}, {"$fe$"}, {"$mb$"}, {"$se$"}, {"$bc$"}, {"$ix$"}, {"$ax$"}, {"$iy$"}, {"$ay$"}, {"$zg$"}, {"$nl$"}, {"$is$"}, {"$as$"}, {"$il$"}, {"$al$"}, {"$oo$"}, {"$pr$"}, {"$ho$"}, {"$ps$"}};
constexpr F kSparklesAS[] = {{"$in$"}, {"$c1$"}, {"$a1$"}, {"$c2$"}, {"$a2$"}, {"$es$"}, {"$ho$"}};
constexpr F kMouseSensitivityAS[] = {{"$mi$"}, {"$ma$"}, {"$ua$"}, {"$sa$"}};
// Two fields came at different times. A file of version 55 has neither and gets "0" for "$pau$"
// and "1" for "$cr$", one of version 56 has the pause only, and from 57 on both are in the record.
constexpr F kExplosionAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$lsf$"}, {"$pa$"}, {"$di$"}, {"$ro$"}, {"$cr$", HeldField::Value, "1", 57}, {"$os$"}, {"$so$"}, {"$sd$"}, {"$oe$"}, {"$ld$"}};
constexpr F kBlur2AS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$lsf$"}, {"$th$"}, {"$sp$"}, {"$id$"}, {"$ro$"}, {"$ld$"}};
constexpr F kFlickerAS[] = {{"$st$"}, {"$es$"}, {"$al$"}, {"$fs$"}, {"$sh$"}, {"$ra$"}};
constexpr F kCrossAS[] = {{"$pau$", HeldField::Value, "0", 56}, {"$lsf$"}, {"$nl$"}, {"$is$"}, {"$as$"}, {"$fa$"}, {"$ro$"}, {"$so$"}, {"$sd$"}, {"$oe$"}, {"$ld$"}};
constexpr F kCursorWriteOnAS[] = {{"$id$"}, {"$ad$"}, {"$cw$"}, {"$ch$"}, {"$co$"}, {"$bs$"}, {"$cv$"}, {"$ld$"}};
// The pause falls back to "10" here, to "5" in kRisingWaterAS and to "12" in kAlphaLettersAS. The
// fallback belongs to the kind, so it must not be evened out between the lists.
constexpr F kMovingBarsAS[] = {{"$pau$", HeldField::Value, "10", 56}, {"$lsf$"}, {"$ls$"}, {"$di$"}, {"$bs$"}, {"$ba$"}, {"$fa$"}, {"$sc$"}, {"$an$"}, {"$ar$"}, {"$br$"}, {"$oe$"}, {"$ld$"}};
constexpr F kBarSlideInAS[] = {{"$pau$", HeldField::Value, "10", 56}, {"$lsf$"}, {"$ls$"}, {"$di$"}, {"$bs$"}, {"$fa$"}, {"$an$"}, {"$ba$"}, {"$sd$"}, {"$oe$"}, {"$ld$"}};
constexpr F kRisingWaterAS[] = {{"$pau$", HeldField::Value, "5", 56}, {"$oa$"}, {"$sc$"}, {"$fs$"}, {"$wl$"}, {"$ms$"}, {"$lv$"}, {"$lc$"}, {"$la$"}, {"$c1$"}, {"$a1$"}, {"$c2$"}, {"$a2$"}, {"$ld$"}};
// Here and in kLineDissolveAS "$pau$" has no version limit, so it counts as part of the record in
// every file, unlike the pause in kBlur2AS, which starts with 56.
constexpr F kDisplacementAS[] = {{"$pau$"}, {"$lsf$"}, {"$dx$"}, {"$dy$"}, {"$sc$"}, {"$pe$"}, {"$bx$"}, {"$by$"}, {"$oc$"}, {"$oe$"}, {"$ld$"}};
constexpr F kLineDissolveAS[] = {{"$pau$"}, {"$lsf$"}, {"$bw$"}, {"$ba$"}, {"$bh$"}, {"$oe$"}, {"$ld$"}};
constexpr F kAlphaLettersAS[] = {{"$pau$", HeldField::Value, "12", 56}, {"$lsf$"}, {"$le$"}, {"$st$"}, {"$so$"}, {"$oe$"}, {"$ld$"}};
constexpr F kAlphaBarsAS[] = {{"$ba$"}, {"$ve$"}, {"$co$"}, {"$w1$"}, {"$w2$"}, {"$a1$"}, {"$a2$"}, {"$bl$"}, {"$s1$"}, {"$s2$"}};
constexpr F kClockwiseAS[] = {{"$pau$", HeldField::Value, "12", 56}, {"$lsf$"}, {"$cc$"}, {"$oe$"}, {"$ld$"}};
// The one text effect with parts: its kind, "$shs$", is marked P::FilterBands, so its gradient is
// not among these fields but comes as "$fbd$" band records through TakePart.
constexpr F kShapesAS[] = {{"$pau$", HeldField::Value, "10", 56}, {"$si$"}, {"$sp$"}, {"$sn$"}, {"$sx$"}, {"$sb$"}, {"$va$"}, {"$bc$"}, {"$ga$"}, {"$go$"}, {"$md$"}, {"$fs$"}, {"$so$"}, {"$sd$"}, {"$lsf$"}, {"$oe$"}, {"$ld$"}};

// ---- 3D text effects ----
// The record every 3D effect starts with; files before 78 end it after
// "$lz$", and the kind's own values then keep what its constructor sets.
#define BASE_3D(separation, hue)                                                                                \
    {"$nf$", V, "0", 0, "C3dEffect"}, {"$lo$", V, "0", 0, "C3dEffect"}, {"$fl$", V, "0", 0, "C3dEffect"},          \
        {"$t$", V, "0", 0, "C3dEffect"}, {"$lt$", V, "0", 0, "C3dEffect"}, {"$pa$", V, "0", 0, "C3dEffect"},       \
        {"$lx$", V, "0", 0, "C3dEffect"}, {"$ly$", V, "0", 0, "C3dEffect"}, {"$lz$", V, "0", 0, "C3dEffect"},      \
        {"$ms$", V, separation, 78, "C3dEffect"}, {"$hf$", V, hue, 78, "C3dEffect"}
// BASE_3D above uses V before this line declares it. That works because a macro is expanded where
// it is used, and the first use is below.
constexpr HeldField V = HeldField::Value;
// The base record alone: nine values without a version limit, then "$ms$" and "$hf$", which start
// with version 78. The two macro arguments are the fallbacks of these last two, here "1" and "0".
constexpr F kTest3d[] = {BASE_3D("1", "0")};
// kJumpOutLeft3d, kPunchLeft3d and kPunchWave3d hold the same tags in the same order. Each kind
// still has an array of its own, so its record can change without touching the others.
constexpr F kTossing3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$zr$"}, {"$my$"}};
constexpr F kTumblingIn3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$yr$"}, {"$zr$"}, {"$ua$"}};
constexpr F kTurning3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$mz$"}, {"$us$"}};
constexpr F kJumpOutLeft3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$zr$"}, {"$my$"}};
constexpr F kPunchLeft3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$zr$"}, {"$my$"}};
constexpr F kPunchWave3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$zr$"}, {"$my$"}};
constexpr F kKrazy3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$us$"}};
constexpr F kNewton3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$mz$"}, {"$us$"}};
constexpr F kShuffle3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$mz$"}, {"$us$"}};
constexpr F kSticks3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$mz$"}, {"$us$"}};
constexpr F kSwarm3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$mz$"}, {"$us$"}};
constexpr F kTornado3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$us$"}};
constexpr F kZedRotor3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$us$"}};
constexpr F kAstroids3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$us$"}};
constexpr F kBoomerang3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$us$"}};
constexpr F kElastic3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$us$"}};
constexpr F kBackFlip3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$yr$"}, {"$zr$"}, {"$ua$"}};
constexpr F kAscension3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$de$"}, {"$mz$"}, {"$ua$"}, {"$us$"}};
constexpr F kClockwise3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$us$"}, {"$pw$"}, {"$sp$"}, {"$ls$"}, {"$ep$"}};
// The only 3D layout whose second macro argument is not "0": with a file of version 77 or older,
// "$hf$" is "0.3" for this kind.
constexpr F kDisco3d[] = {BASE_3D("1", "0.3"), {"$so$"}, {"$rs$"}, {"$bs$"}, {"$bh$"}, {"$us$"}, {"$al$"}};
// Its own values start at "$rs$". The other 3D layouts that add values begin with "$so$", so code
// that looks that tag up in a 3D record has to be ready for null.
constexpr F kDragon3d[] = {BASE_3D("1", "0"), {"$rs$"}, {"$iw$"}, {"$di$"}, {"$sp$"}, {"$ep$"}, {"$wh$"}};
constexpr F kInterface3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$us$"}, {"$eh$"}, {"$rp$"}};
constexpr F kLightBeam3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$ls$"}, {"$in$"}};
constexpr F kOrbital3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$di$"}, {"$sp$"}, {"$ep$"}, {"$tw$"}, {"$ls$"}};
constexpr F kRotate1803d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xs$"}, {"$zs$"}, {"$us$"}};
constexpr F kTrailBlazer3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$us$"}, {"$wd$"}, {"$ju$"}};
constexpr F kTwister3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$us$"}, {"$ro$"}};
constexpr F kZoom1803d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$us$"}, {"$rp$"}};
constexpr F kArch3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$mz$"}, {"$us$"}, {"$ua$"}};
constexpr F kBadge3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$mz$"}, {"$us$"}, {"$ua$"}, {"$st$"}};
constexpr F kBullet3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$mz$"}, {"$us$"}, {"$ua$"}};
constexpr F kHelicopter3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$mz$"}, {"$us$"}, {"$ua$"}};
constexpr F kHighway3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$mz$"}, {"$us$"}, {"$ua$"}};
constexpr F kPulse3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$tw$"}, {"$ua$"}};
constexpr F kRecoiler3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$mz$"}, {"$us$"}, {"$ua$"}};
constexpr F kRetroScope3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$mz$"}, {"$us$"}, {"$ua$"}};
constexpr F kRods3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$tw$"}, {"$ua$"}};
constexpr F kRods23d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$tw$"}, {"$ua$"}};
constexpr F kRollin3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$mz$"}, {"$us$"}, {"$ua$"}};
constexpr F kSpiral3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$mz$"}, {"$us$"}, {"$ua$"}};
constexpr F kTarzan3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$us$"}, {"$ua$"}};
constexpr F kTBirds3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$ua$"}};
constexpr F kZoomY3d[] = {BASE_3D("1", "0"), {"$so$"}, {"$rs$"}, {"$xr$"}, {"$mz$"}, {"$us$"}, {"$ua$"}};

// Before 82 the light came from other angles: no x angle, and the y angle
// turned by 270 degrees.
void Upgrade3d(CHeldRecord& record, int version)
{
    // Version 82 itself has the new angles, so 81 is the last one converted. Nothing in the record
    // marks it as done, and a second call with the same old version would turn the y angle again.
    if (version >= 82)
        return;
    // Find gives a pointer into the record, so the assignment changes the value that is saved
    // later. A record without the field stays as it is.
    if (std::string* x = record.Find("$lx$"))
        *x = "0";
    if (std::string* y = record.Find("$ly$")) {
        // Values are kept as text, so the angle is parsed, turned and printed again. A stored "30"
        // becomes "300"; a stored "135" gives 405, which wraps to "45".
        int angle = ParseRecordInt(*y) + 270;
        // One subtraction is enough for stored angles up to 450. Exactly 360, which a stored 90
        // gives, is not above the limit and stays "360".
        if (angle > 360)
            angle -= 360;
        *y = std::to_string(angle);
    }
}

using R = HeldRole;
using P = HeldParts;

// One row per tag. The inner braces hold the tag, the class name, the field list and, in some
// rows, a second tag or an upgrade function; the role and the parts setting follow. Class names
// are not unique, as "$gur$" and "$js$" are both CGetURL, so the tag is what identifies a kind.
// The three on-release rows name as second tag the button action that has the same number in
// kActionKinds: "$plr$" and "$bplm$" are both 3.
const HeldKind kKinds[] = {
    {{"$se$", "CSpinRotateEffect", kSpin}, R::SpinRotate},
    {{"$re$", "CRotateEffect", kRotate}, R::SpinRotate},
    {{"$fai$", "CSimpleTransition", kTransition}, R::Transition},
    {{"$fao$", "CSimpleTransition", kTransition}, R::Transition},
    {{"$exp$", "CSimpleTransition", kTransition}, R::Transition},
    {{"$shr$", "CSimpleTransition", kTransition}, R::Transition},
    {{"$zi$", "CSimpleTransition", kZoom}, R::Transition},
    {{"$zo$", "CSimpleTransition", kZoom}, R::Transition},

    {{"$dsf$", "CDropShadowFilter", kDropShadow}, R::FilterV8},
    {{"$blr$", "CBlurFilter", kBlur}, R::FilterV8},
    {{"$glf$", "CGlowFilter", kGlow}, R::FilterV8},
    {{"$bef$", "CBevelFilter", kBevel}, R::FilterV8},
    {{"$ggf$", "CGradientGlowFilter", kGradientFilter}, R::FilterV8, P::FilterBands},
    {{"$acf$", "CAdjustColorFilter", kAdjustColor}, R::FilterV8},
    {{"$gbf$", "CGradientBevelFilter", kGradientFilter}, R::FilterV8, P::FilterBands},
    {{"$cnv$", "CConvolutionFilter", kConvolution}, R::FilterV8},

    {{"$def$", "CDesaturationFilter", kStrength}, R::FilterV10},
    {{"$htf$", "CHalftoneFilter", kHalftone}, R::FilterV10},
    {{"$pzf$", "CPosterizeFilter", kPosterize}, R::FilterV10},
    {{"$rff$", "CReflectionFilter", kReflection}, R::FilterV10},
    {{"$slf$", "CScanLinesFilter", kScanLines}, R::FilterV10},
    {{"$shf$", "CSharpenFilter", kStrength}, R::FilterV10},
    {{"$skf$", "CSketchFilter", kSketch}, R::FilterV10},
    {{"$trf$", "CTritoneFilter", kTritone}, R::FilterV10},
    {{"$vgf$", "CVignetFilter", kStrength}, R::FilterV10},
    {{"$zmf$", "CZoomFilter", kStrength}, R::FilterV10},
    {{"$chf$", "CKeyFilter", kKey}, R::FilterV10},

    {{"$css$", "CCSSEffectParameters", kCssSet}, R::Css},
    {{"$msh$", "CMotionScriptParameters", kLibrarySet}, R::MotionScript},
    {{"$msht$", "CMotionScriptParameters", kLibrarySet}, R::MotionScript},
    {{"$mas3$", "CMotionScriptParameters", kLibrarySet}, R::MotionScript},
    {{"$3dh$", "CMotionScriptParameters", kLibrarySet}, R::Effect3d},
    {{"$ch5$", "CComponentSkinHtml5Parameters", kSkinSet}, R::Html5Skin},
    {{"$th5$", "CMotionScriptParameters", kLibrarySet}, R::Html5Transition},
    {{"$till$", "CTextillateEffect", {}}, R::Textillate, P::Textillate},
    {{"$tii$", "CCSSEffectParameters", kCssSet}, R::TextillateIn},
    {{"$tio$", "CCSSEffectParameters", kCssSet}, R::TextillateOut},
    {{"$tip$", "CCSSEffectParameters", kCssSet}, R::TextillateOptions},

    {{"$fbd$", "CGradientBand", kBand}, R::FilterBand},
    {{"$fbi$", "CGradientBand", kBand}, R::InnerBand},
    {{"$fbo$", "CGradientBand", kBand}, R::OuterBand},

    {{"$tpr$", "CTextPreloader", kTextPreloader}, R::Preloader},
    {{"$wpr$", "CTolvanePreloader", kGradientBarPreloader}, R::Preloader, P::PreloaderBands},
    {{"$fup$", "CZevFilePreloader", kFilePreloader}, R::Preloader},
    {{"$gbp$", "CGlowBarPreloader", kGlowBarPreloader}, R::Preloader},
    {{"$mlp$", "CMovingLinesPreloader", kMovingLinesPreloader}, R::Preloader},
    {{"$upr$", "CUserDefinedPreloader", kUserPreloader}, R::Preloader},

    {{"$plm$", "CPlayMovie", {}}, R::FrameAction},
    {{"$stm$", "CStopMovie", {}}, R::FrameAction},
    {{"$sts$", "CStopSounds", {}}, R::FrameAction},
    {{"$go$", "CGoToFrame", kGoTo}, R::FrameAction},
    {{"$as$", "CActionScripting", kScript}, R::FrameAction},
    {{"$dyt$", "CSetDynamicText", kDynamicText}, R::FrameAction},
    {{"$svr$", "CSendVariables", kSendVariables}, R::FrameAction},
    {{"$lvr$", "CLoadVariables", kUrl}, R::FrameAction},
    {{"$lom$", "CLoadMovie", kLoadMovie}, R::FrameAction},
    {{"$ulm$", "CUnloadMovie", kLevel}, R::FrameAction},
    {{"$gur$", "CGetURL", kGetUrl}, R::FrameAction},
    {{"$dm$", "CDefineMovie", kDefineMovie}, R::FrameAction},
    {{"$fsc$", "CGetURL", kGetUrl}, R::FrameAction},
    {{"$js$", "CGetURL", kGetUrl}, R::FrameAction},
    {{"$js5$", "CJavascriptHtml5", kScript}, R::FrameAction},
    {{"$lt5$", "CLoadTextAreaHtml5", kTextArea}, R::FrameAction},

    {{"$bplm$", "CBtnPlayMovie", kEventsOnly}, R::DefinitionAction},
    {{"$bstm$", "CBtnStopMovie", kEventsOnly}, R::DefinitionAction},
    {{"$bsts$", "CBtnStopSounds", kEventsOnly}, R::DefinitionAction},
    {{"$me$", "CBtnMouseEvent", kEventsOnly}, R::DefinitionAction},
    {{"$bplmtt$", "CBtnPlayMovieTellTarget", kTellTarget}, R::DefinitionAction},
    {{"$bstmtt$", "CBtnStopMovieTellTarget", kTellTarget}, R::DefinitionAction},
    {{"$bststt$", "CBtnStopSoundsTellTarget", kTellTarget}, R::DefinitionAction},
    {{"$bgo$", "CBtnGoToFrame", kButtonGoTo}, R::DefinitionAction},
    {{"$bdyt$", "CBtnSetDynamicText", kButtonDynamicText}, R::DefinitionAction},
    {{"$bsvr$", "CSendVariables", kButtonSendVariables}, R::DefinitionAction},
    {{"$blvr$", "CLoadVariables", kButtonUrl}, R::DefinitionAction},
    {{"$blom$", "CLoadMovie", kButtonLoadMovie}, R::DefinitionAction},
    {{"$bulm$", "CUnloadMovie", kButtonLevel}, R::DefinitionAction},
    {{"$bgur$", "CBtnGetURL", kButtonGetUrl}, R::DefinitionAction},
    {{"$bfsc$", "CBtnGetURL", kButtonGetUrl}, R::DefinitionAction},
    {{"$bjs$", "CBtnGetURL", kButtonGetUrl}, R::DefinitionAction},
    {{"$bem$", "CBtnGetURL", kButtonGetUrl}, R::DefinitionAction},
    {{"$bpr$", "CBtnGetURL", kButtonGetUrl}, R::DefinitionAction},
    {{"$bpb$", "CBtnGetURL", kButtonGetUrl}, R::DefinitionAction},
    {{"$bas$", "CActionScripting", kScript}, R::DefinitionAction},
    {{"$sas$", "CActionScripting", kScript}, R::DefinitionAction},
    {{"$cas$", "CActionScripting", kScript}, R::DefinitionAction},
    {{"$ctg$", "CClickTagAction", {}}, R::DefinitionAction},
    {{"$bjs5$", "CJavascriptHtml5", kScript}, R::DefinitionAction},
    {{"$blt5$", "CLoadTextAreaHtml5", kTextArea}, R::DefinitionAction},
    {{"$jgp$", "CJQueryGoToPage", kPage}, R::DefinitionAction},
    {{"$plr$", "CPlayOnRelease", kPlayOnRelease, "$bplm$"}, R::DefinitionAction},
    {{"$str$", "CStopOnRelease", kPlayOnRelease, "$bstm$"}, R::DefinitionAction},
    {{"$gor$", "CGoToUrlOnRelease", kGoToUrlOnRelease, "$bgur$"}, R::DefinitionAction},

    {{"$jq5$", "CJavascriptJQuery", kCustomScript}, R::CustomScript},

    // Per-character text effects.
    {{"$spms$", "CSpinAS", kSpinAS}, R::MotionScript},
    {{"$boms$", "CBounceAS", kBounceAS}, R::MotionScript},
    {{"$snms$", "CSnakeAS", kSnakeAS}, R::MotionScript},
    {{"$shms$", "CShapeAS", kShake}, R::MotionScript},
    {{"$dems$", "CDecodeAS", kDecodeAS}, R::MotionScript},
    {{"$sims$", "CSpiralInAS", kSpiralInAS}, R::MotionScript},
    {{"$dims$", "CDropInAS", kDropInAS}, R::MotionScript},
    {{"$jsms$", "CDropInAS", kDropInAS}, R::MotionScript},
    {{"$jtms$", "CDropInAS", kDropInAS}, R::MotionScript},
    {{"$w1ms$", "CWriteOn1AS", kDropInAS}, R::MotionScript},
    {{"$w2ms$", "CWriteOn2AS", kWriteOn2AS}, R::MotionScript},
    {{"$w3ms$", "CWriteOn3AS", kWriteOn3AS}, R::MotionScript},
    {{"$rims$", "CRippleAS", kRippleAS}, R::MotionScript},
    {{"$swms$", "CSimpleWriteOnAS", kSimpleWriteOnAS}, R::MotionScript},
    {{"$flms$", "CFallingLeavesAS", kFallingLeavesAS}, R::MotionScript},
    {{"$zims$", "CZoomAS", kZoomIn}, R::MotionScript},
    {{"$tims$", "CZoomAS", kZoomIn}, R::MotionScript},
    {{"$zoms$", "CZoomAS", kZoomOut}, R::MotionScript},
    {{"$exms$", "CZoomAS", kExplode}, R::MotionScript},
    {{"$ftc$", "CFloatToCenterAS", kFloatToCenterAS}, R::MotionScript},
    {{"$tw1$", "CFloatToCenterAS", kFloatToCenterAS}, R::MotionScript},
    {{"$fdi$", "CFloatToCenterAS", kFloatToCenterAS}, R::MotionScript},
    {{"$cwh$", "CFloatToCenterAS", kFloatToCenterAS}, R::MotionScript},
    {{"$opm$", "COpposingMotionAS", kOpposingMotionAS}, R::MotionScript},
    {{"$faf$", "COpposingMotionAS", kOpposingMotionAS}, R::MotionScript},
    {{"$bli$", "CBlindsAS", kBlindsAS}, R::MotionScript},
    {{"$pwa$", "CPunchWaveAS", kPunchWaveAS}, R::MotionScript},
    {{"$sta$", "CStarburstAS", kStarburstAS}, R::MotionScript},
    {{"$rai$", "CRainbowAS", kRainbowAS}, R::MotionScript},
    {{"$van$", "CVanishAS", kVanishAS}, R::MotionScript},
    {{"$mat$", "CMatixAS", kMatrix}, R::MotionScript},
    {{"$wo4$", "CWriteOn4AS", kWriteOn4AS}, R::MotionScript},
    {{"$ran$", "CRandomAS", kRandomAS}, R::MotionScript},
    {{"$hil$", "CHighlightAS", kHighlightAS}, R::MotionScript},
    {{"$sli$", "CSlideInAS", kSlideInAS}, R::MotionScript},
    {{"$ela$", "CElasticAS", kElasticAS}, R::MotionScript},
    {{"$tic$", "CTickerTapeAS", kTickerTapeAS}, R::MotionScript},
    {{"$fla$", "CFlamesAS", kFlamesAS}, R::MotionScript},
    {{"$rip$", "CRipplesAS", kRipplesAS}, R::MotionScript},
    {{"$rev$", "CReveal1by1AS", kReveal1by1AS}, R::MotionScript},
    {{"$mer$", "CMergingPartsAS", kMergingPartsAS}, R::MotionScript},
    {{"$lig$", "CLightProjectionAS", kLightProjectionAS}, R::MotionScript},
    {{"$baw$", "CBarWriteOnAS", kBarWriteOnAS}, R::MotionScript},
    {{"$mov$", "CMovingMask1AS", kMovingMask1AS}, R::MotionScript},
    {{"$blo$", "CBlockAS", kBlockAS}, R::MotionScript},
    {{"$grm$", "CGrowingMaskAS", kGrowingMaskAS}, R::MotionScript},
    {{"$blu$", "CBlurAS", kBlurAS}, R::MotionScript},
    {{"$mot$", "CMotionsAS", kMotionsAS}, R::MotionScript},
    {{"$mfa$", "CMultiFadeAS", kMultiFadeAS}, R::MotionScript},
    {{"$mwi$", "CMultiWipeAS", kMultiWipeAS}, R::MotionScript},
    {{"$swa$", "CSweepingArcAS", kSweepingArcAS}, R::MotionScript},
    {{"$blf$", "CBlurAndFadeAS", kBlurAndFadeAS}, R::MotionScript},
    {{"$mtr$", "CMouseTrailAS", kMouseTrailAS}, R::MotionScript},
    {{"$fra$", "CFrameAS", kFrameAS}, R::MotionScript},
    {{"$par$", "CParticlesAS", kParticlesAS}, R::MotionScript},
    {{"$spa$", "CSparklesAS", kSparklesAS}, R::MotionScript},
    {{"$mse$", "CMouseSensitivityAS", kMouseSensitivityAS}, R::MotionScript},
    {{"$exl$", "CExplosionAS", kExplosionAS}, R::MotionScript},
    {{"$bl2$", "CBlur2AS", kBlur2AS}, R::MotionScript},
    {{"$fli$", "CFlickerAS", kFlickerAS}, R::MotionScript},
    {{"$cro$", "CCrossAS", kCrossAS}, R::MotionScript},
    {{"$cwo$", "CCursorWriteOnAS", kCursorWriteOnAS}, R::MotionScript},
    {{"$mvb$", "CMovingBarsAS", kMovingBarsAS}, R::MotionScript},
    {{"$bsl$", "CBarSlideInAS", kBarSlideInAS}, R::MotionScript},
    {{"$riw$", "CRisingWaterAS", kRisingWaterAS}, R::MotionScript},
    {{"$dis$", "CDisplacementAS", kDisplacementAS}, R::MotionScript},
    {{"$ldi$", "CLineDissolveAS", kLineDissolveAS}, R::MotionScript},
    {{"$all$", "CAlphaLettersAS", kAlphaLettersAS}, R::MotionScript},
    {{"$alb$", "CAlphaBarsAS", kAlphaBarsAS}, R::MotionScript},
    {{"$clo$", "CClockwiseAS", kClockwiseAS}, R::MotionScript},
    {{"$shs$", "CShapesAS", kShapesAS}, R::MotionScript, P::FilterBands},

    // The user's own motion scripts and 3D effects: the tag line alone.
    {{"$ms1$", "CMotionScript1AS", {}}, R::MotionScript},
    {{"$ms2$", "CMotionScript2AS", {}}, R::MotionScript},
    {{"$ms3$", "CMotionScript3AS", {}}, R::MotionScript},
    {{"$ms4$", "CMotionScript4AS", {}}, R::MotionScript},
    {{"$ms5$", "CMotionScript5AS", {}}, R::MotionScript},
    {{"$t3d$", "CTest3d", kTest3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$ts3d$", "CTossing3d", kTossing3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$tu3d$", "CTumblingIn3d", kTumblingIn3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$tr3d$", "CTurning3d", kTurning3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$jol3d$", "CJumpOutLeft3d", kJumpOutLeft3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$pl3d$", "CPunchLeft3d", kPunchLeft3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$pw3d$", "CPunchWave3d", kPunchWave3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$kr3d$", "CKrazy3d", kKrazy3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$ne3d$", "CNewton3d", kNewton3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$sh3d$", "CShuffle3d", kShuffle3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$st3d$", "CSticks3d", kSticks3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$sw3d$", "CSwarm3d", kSwarm3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$to3d$", "CTornado3d", kTornado3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$zr3d$", "CZedRotor3d", kZedRotor3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$as3d$", "CAstroids3d", kAstroids3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$bo3d$", "CBoomerang3d", kBoomerang3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$el3d$", "CElastic3d", kElastic3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$bf3d$", "CBackFlip3d", kBackFlip3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$ac3d$", "CAscension3d", kAscension3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$cl3d$", "CClockwise3d", kClockwise3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$di3d$", "CDisco3d", kDisco3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$dr3d$", "CDragon3d", kDragon3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$in3d$", "CInterface3d", kInterface3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$lb3d$", "CLightBeam3d", kLightBeam3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$or3d$", "COrbital3d", kOrbital3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$ro3d$", "CRotate1803d", kRotate1803d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$tb3d$", "CTrailBlazer3d", kTrailBlazer3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$tw3d$", "CTwister3d", kTwister3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$zm3d$", "CZoom1803d", kZoom1803d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$ar3d$", "CArch3d", kArch3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$ba3d$", "CBadge3d", kBadge3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$bu3d$", "CBullet3d", kBullet3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$he3d$", "CHelicopter3d", kHelicopter3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$hi3d$", "CHighway3d", kHighway3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$pu3d$", "CPulse3d", kPulse3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$re3d$", "CRecoiler3d", kRecoiler3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$rt3d$", "CRetroScope3d", kRetroScope3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$rd3d$", "CRods3d", kRods3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$r23d$", "CRods23d", kRods23d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$rl3d$", "CRollin3d", kRollin3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$sp3d$", "CSpiral3d", kSpiral3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$ta3d$", "CTarzan3d", kTarzan3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$bi3d$", "CTBirds3d", kTBirds3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$zy3d$", "CZoomY3d", kZoomY3d, nullptr, Upgrade3d}, R::Effect3d},
    {{"$3d1$", "CMy3dEffect1", {}}, R::Effect3d},
    {{"$3d2$", "CMy3dEffect2", {}}, R::Effect3d},
    {{"$3d3$", "CMy3dEffect3", {}}, R::Effect3d},
    {{"$3d4$", "CMy3dEffect4", {}}, R::Effect3d},
    {{"$3d5$", "CMy3dEffect5", {}}, R::Effect3d},
};

// Copies the record behind the pointer, so that the two owners do not share it. An empty
// textillate slot is a null pointer and gives null again.
std::unique_ptr<CHeldRecord> CopyOf(const std::unique_ptr<CHeldRecord>& record)
{
    return record ? std::make_unique<CHeldRecord>(*record) : nullptr;
}

}  // namespace

// Finds the row of kKinds for a record tag. The match is exact and includes the dollar signs, and
// a tag without a row gives null. The result points into a static table, so it may be kept for as
// long as the program runs and must not be deleted.
const HeldKind* FindHeldKind(std::string_view tag)
{
    // Built by the first call and kept; the language runs such an initialisation once, even when
    // several threads arrive together. The keys are views of the tag literals in kKinds, so no
    // text is copied and no key can dangle.
    static const std::unordered_map<std::string_view, const HeldKind*> index = [] {
        std::unordered_map<std::string_view, const HeldKind*> map;
        // The loop variable has to be a reference, because the address of the row goes into the
        // map; with a copy it would be the address of a local. If two rows had the same tag,
        // emplace would keep the first.
        for (const HeldKind& kind : kKinds)
            map.emplace(kind.layout.tag, &kind);
        return map;
    }();
    auto it = index.find(tag);
    return it == index.end() ? nullptr : it->second;
}

// Offers the effect a record that may belong to it. The parts setting of the kind decides which
// roles fit, and a fitting part is moved into the store for its role. The pointer is passed by
// value, so a refused part is destroyed by the time the caller sees false. A band must not be
// null, since Save dereferences the bands without a test; only textillate slots may be empty.
bool CHeldEffect::TakePart(HeldRole role, std::unique_ptr<CHeldRecord> part)
{
    switch (m_Kind->parts) {
    case HeldParts::FilterBands:
        // The inner and outer bands of a preloader are refused here although all three sorts have
        // the same layout, kBand.
        if (role != HeldRole::FilterBand)
            return false;
        // Bands are appended, so the order of arrival is also the order in which Save writes them.
        m_Bands.push_back(std::move(part));
        return true;
    case HeldParts::PreloaderBands:
        // Inner bands go into the list that filter bands use, and outer bands have one of their
        // own. A kind has a single parts setting, so the two uses of m_Bands do not meet in one
        // effect.
        if (role != HeldRole::InnerBand && role != HeldRole::OuterBand)
            return false;
        (role == HeldRole::InnerBand ? m_Bands : m_OuterBands).push_back(std::move(part));
        return true;
    case HeldParts::Textillate:
        // This goes by the order of the enumerators. The three textillate roles have to stay
        // together with TextillateIn first and TextillateOptions last, because the slot is the
        // distance from TextillateIn: a "$tii$" part goes to slot 0.
        if (role < HeldRole::TextillateIn || role > HeldRole::TextillateOptions)
            return false;
        // A later part of the same kind takes the slot.
        m_TextillateParts[static_cast<int>(role) - static_cast<int>(HeldRole::TextillateIn)] = std::move(part);
        return true;
    // There is no default label, so a compiler that checks enum switches can point here when
    // HeldParts gets a new value.
    case HeldParts::None:
        break;
    }
    return false;
}

// Counts the parts held for a role without asking what kind the effect is. TakePart fills only the
// stores that suit the kind, and an empty store gives 0.
int CHeldEffect::GetPartCount(HeldRole role) const
{
    switch (role) {
    // Both roles read the same list, so asking a preloader for its filter bands gives the number
    // of its inner ones.
    case HeldRole::FilterBand:
    case HeldRole::InnerBand:
        return static_cast<int>(m_Bands.size());
    case HeldRole::OuterBand:
        return static_cast<int>(m_OuterBands.size());
    case HeldRole::TextillateIn:
    case HeldRole::TextillateOut:
    case HeldRole::TextillateOptions:
        // A slot holds one part at most, so the answer is 1 or 0. The index is worked out as in
        // TakePart and depends on the same order of roles.
        return m_TextillateParts[static_cast<int>(role) - static_cast<int>(HeldRole::TextillateIn)] ? 1 : 0;
    default:
        return 0;
    }
}

// Gives the stored "$pf$" text itself and not a copy, so writing through the pointer changes what
// Save puts out. It is null for any kind but "$fup$" and for a record without the field, so the
// caller has to test it.
std::string* CHeldEffect::PreloaderMovieFile()
{
    // The tag is checked before the lookup because kTextPreloader has a "$pf$" too, and a "$tpr$"
    // effect would otherwise hand that one out.
    return std::string_view(m_Kind->layout.tag) == "$fup$" ? m_Record.Find("$pf$") : nullptr;
}

// Library, skin and CSS sets go by the "$n$" value of their record. Any other kind, and a set
// whose record has no such field, goes by the class name of its row. A name that is there but
// empty is returned empty.
std::string CHeldEffect::GetDisplayName() const
{
    // Compares the address of the field array and not its contents, so the layout arrays also
    // serve as identities. A new layout with a name in "$n$" has to be added to the test below, or
    // its effects show their class name.
    const HeldFieldLayout* fields = m_Kind->layout.fields.data();
    if (fields == kLibrarySet || fields == kSkinSet || fields == kCssSet)
        if (const std::string* name = m_Record.Find("$n$"))
            return *name;
    return m_Kind->layout.className;
}

// Decides for preloaders only and leaves every other role to the base class.
int CHeldEffect::GetRequiredPlayerVersion() const
{
    if (m_Kind->role != HeldRole::Preloader)
        return CEffect::GetRequiredPlayerVersion();
    // The remaining preloaders, "$tpr$", "$wpr$" and "$fup$", give 6. So would a new preloader
    // kind that is not named here.
    return HasTag("$gbp$") || HasTag("$mlp$") || HasTag("$upr$") ? 9 : 6;
}

// Writes the effect's own record, then the bands, the outer bands and the textillate parts. The
// main record has to come first, because TakePart can hand a part only to an effect that exists.
// The result is 1 when the writer is still good at the end and 0 otherwise.
int CHeldEffect::Save(CRecordWriter& writer) const
{
    m_Record.Save(writer);
    // The tag comes from the owner's setting and not from the band: "$fbi$" for the inner bands of
    // a preloader, "$fbd$" for the bands of any other kind.
    const char* bandTag = m_Kind->parts == HeldParts::PreloaderBands ? "$fbi$" : "$fbd$";
    for (const auto& band : m_Bands)
        band->SaveAs(writer, bandTag);
    for (const auto& band : m_OuterBands)
        band->SaveAs(writer, "$fbo$");
    // Slots are written in index order, whatever order the parts came in, and an empty slot writes
    // nothing.
    for (const auto& part : m_TextillateParts)
        if (part)
            part->Save(writer);
    // The writer is asked once, after the last part, so a failure on the way does not cut the
    // loops short.
    return writer.Ok() ? 1 : 0;
}

namespace {

// Saves an effect to a string through the same Save that serves a file. The writing state is
// created for this call, so a save that is under way elsewhere keeps its own.
std::string SavedText(const CHeldEffect& held)
{
    std::ostringstream text;
    CWritingState writing;
    CRecordWriter writer(text, writing);
    held.Save(writer);
    return text.str();
}

}  // namespace

// Makes the records of a held effect readable again by saving them to text and opening a reader on
// it. The reader is built on a view of m_Text, so the text has to be constructed first and must
// not change while the reader is in use. Members are constructed in the order the class declares
// them, not in the order of this list, so reordering the declarations could break it.
CHeldReplay::CHeldReplay(const CHeldEffect& held)
    : m_Text(SavedText(held)), m_Reader(std::string_view(m_Text), m_Reading)
{
    // The first line saved is the tag. It is read into a local and dropped, so whoever uses
    // m_Reader next starts with the line after it.
    std::string tag;
    m_Reader.ReadLine(tag);
}

// Makes a copy that shares nothing changeable with this effect: both point to the same row of
// kKinds, but the record and the parts are duplicated. The object is made with new and returned as
// a plain pointer, so the caller owns it.
CEffect* CHeldEffect::Clone() const
{
    auto* copy = new CHeldEffect(*m_Kind);
    // The record is assigned as a whole, so the copy has the current values and not the defaults
    // of its kind.
    copy->m_Record = m_Record;
    // A unique_ptr cannot be copied, so each band goes through CopyOf. Appending in the same order
    // keeps the order in which Save writes them.
    for (const auto& band : m_Bands)
        copy->m_Bands.push_back(CopyOf(band));
    for (const auto& band : m_OuterBands)
        copy->m_OuterBands.push_back(CopyOf(band));
    // Textillate parts are copied by index and not appended, because the position tells the role.
    // An empty slot stays empty and the slots after it keep their places.
    for (size_t i = 0; i < m_TextillateParts.size(); ++i)
        copy->m_TextillateParts[i] = CopyOf(m_TextillateParts[i]);
    return copy;
}

// An action has no parts, so its record is all there is to write. The result is 1 or 0, as from
// CHeldEffect::Save.
int CHeldAction::Save(CRecordWriter& writer) const
{
    m_Record.Save(writer);
    return writer.Ok() ? 1 : 0;
}

// Goes by class name, so one entry covers several tags: CGetURL and CBtnGetURL stand for "$gur$",
// "$fsc$", "$js$" and their button forms, among others. Classes that are not listed, such as
// CActionScripting and CLoadMovie, give false, and so does a new class until it is added.
bool CHeldAction::HasAs3Form() const
{
    static const std::string_view kinds[] = {"CPlayMovie", "CStopMovie", "CStopSounds", "CGoToFrame",
        "CBtnPlayMovie", "CBtnStopMovie", "CBtnStopSounds", "CBtnGoToFrame", "CGetURL", "CBtnGetURL",
        "CClickTagAction", "CLoadVariables", "CSendVariables", "CPlayOnRelease", "CStopOnRelease",
        "CGoToUrlOnRelease"};
    // This test has to come before the string_view below, since making one from a null pointer is
    // undefined.
    if (!m_Kind->layout.className)
        return false;
    const std::string_view name = m_Kind->layout.className;
    for (std::string_view kind : kinds)
        if (name == kind)
            return true;
    return false;
}

namespace {

// The kind numbers of the held action records, by tag.
constexpr struct {
    // Held as a view, so that the comparison in GetKind goes by text. Between two plain character
    // pointers == would compare addresses.
    std::string_view tag;
    // The forms of one action share a number: "$plm$", "$bplm$", "$plr$" and "$bplmtt$" are all 3.
    // The number alone therefore does not tell a frame action from a button action.
    int kind;
} kActionKinds[] = {
    {"$plm$", 3}, {"$bplm$", 3}, {"$plr$", 3}, {"$bplmtt$", 3}, {"$stm$", 4}, {"$bstm$", 4}, {"$str$", 4},
    {"$bstmtt$", 4}, {"$lom$", 5}, {"$blom$", 5}, {"$ulm$", 6}, {"$bulm$", 6}, {"$sts$", 7}, {"$bsts$", 7},
    {"$bststt$", 7}, {"$gur$", 8}, {"$bgur$", 8}, {"$gor$", 8}, {"$me$", 9}, {"$go$", 10}, {"$bgo$", 10},
    {"$fsc$", 13}, {"$bfsc$", 13}, {"$js$", 14}, {"$bjs$", 14}, {"$js5$", 14}, {"$bjs5$", 14}, {"$jq5$", 14},
    {"$as$", 15}, {"$bas$", 15}, {"$sas$", 15}, {"$cas$", 15}, {"$bpr$", 16}, {"$bpb$", 16}, {"$dm$", 17},
    {"$dyt$", 18}, {"$bdyt$", 18}, {"$svr$", 19}, {"$bsvr$", 19}, {"$lvr$", 20}, {"$blvr$", 20}, {"$blt5$", 20},
    {"$bem$", 21}, {"$jgp$", 22},
};

// Reads an on/off value out of a record. A missing field, an empty one and "0" are off, and any
// other text is on, so callers need not check first whether the record has the field.
bool HeldFlag(const CHeldRecord& record, const char* tag)
{
    const std::string* value = record.Find(tag);
    return value && *value != "0" && !value->empty();
}

}  // namespace

// Walks through kActionKinds for the tag of the kind. Unlike HasAs3Form it cannot use the class
// name, because "$gur$" and "$js$" are both CGetURL but have the numbers 8 and 14.
int CHeldAction::GetKind() const
{
    for (const auto& entry : kActionKinds)
        if (entry.tag == m_Kind->layout.tag)
            return entry.kind;
    // The table does not use 0, so this answer means that the tag has no number, as is the case
    // for "$ctg$".
    return 0;
}

// Only the two go-to-frame layouts have "$bp$", so every other action gives false.
bool CHeldAction::GoesToPreviousFrame() const
{
    return HeldFlag(m_Record, "$bp$");
}

// Nothing here keeps "$bp$" and "$bn$" from being on together. If both are, it depends on the
// caller which of the two it asks first.
bool CHeldAction::GoesToNextFrame() const
{
    return HeldFlag(m_Record, "$bn$");
}

// Gives the number in "$kf$" whatever the previous and next flags say, so these have to be asked
// separately.
int CHeldAction::GetTargetFrame() const
{
    const std::string* value = m_Record.Find("$kf$");
    // A stored "12" gives 12. Text that does not start with a number gives 0, and so does a record
    // without the field, so 0 can mean that no frame number is held.
    return value ? std::atoi(value->c_str()) : 0;
}
