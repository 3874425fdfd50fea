/*
 * Describes a family of by-character motion script effects as data and creates the matching
 * objects. In each table, an entry ties a tag to a member of the kind and, for most entries, to a
 * script variable and a row; List bundles the table with optional orders for rows and variables. A
 * constructor hands its kind's info constant and bundle to its base class, so the two must belong
 * to the same kind. CreateLaterByCharEffect picks the class from the tag, while Clone builds a
 * fresh object of the same class and fills it through CopyTo. The tables and bundles are constants
 * shared by all objects of a kind; only the members differ per object.
 */
#include "effects/bychar/ByCharLaterKinds.h"

#include <string>
#include <vector>

namespace {

using C = CMotionScriptEffect;
using Row = EngineSetting::Row;
using Label = effects::ParmLabel;

// The constant names run the text and the number together, so kColor13004 is "Color 1" with number
// 3004 and kTransparency23264 is "Transparency 2" with 3264. Check the first initializer, not the
// digits in the name. A label may serve several kinds: kRotationAngle3271 is used by Explosion,
// Cross, Moving Bars and Bar Slide In, so a change to its text reaches all four.
constexpr Label kColor2231{2231, "Color"};
constexpr Label kScale2239{2239, "Scale"};
// The two leading spaces are part of the text. Frame and Sparkles use this label for their second
// color, next to the numbered "Color 1".
constexpr Label kColor2368{2368, "  Color"};
constexpr Label kSpeed2898{2898, "Speed"};
constexpr Label kMaximumAmplitude2997{2997, "Maximum amplitude (%)"};
constexpr Label kLinearSpeed3001{3001, "Linear speed"};
constexpr Label kColor13004{3004, "Color 1"};
constexpr Label kAngleDegrees3040{3040, "Angle (degrees)"};
constexpr Label kDistancePixels3068{3068, "Distance (pixels)"};
constexpr Label kRadiusPixels3135{3135, "Radius (pixels)"};
constexpr Label kBlurIntensity3227{3227, "Blur intensity"};
constexpr Label kEffectSpeed3228{3228, "Effect speed"};
constexpr Label kSensitivityArea3229{3229, "Sensitivity area"};
constexpr Label kUseTransparency3230{3230, "Use transparency"};
constexpr Label kMinimumAmplitude3231{3231, "Minimum amplitude (%)"};
constexpr Label kHideOriginalObject3246{3246, "Hide original object"};
constexpr Label kTrailMotion3249{3249, "Trail motion"};
constexpr Label kTrailLength3252{3252, "Trail length"};
constexpr Label kRotationSpeed3258{3258, "Rotation speed"};
constexpr Label kHideOriginalMouse3259{3259, "Hide original mouse"};
constexpr Label kPadding3261{3261, "Padding"};
constexpr Label kThickness3262{3262, "Thickness"};
constexpr Label kTransparency13263{3263, "Transparency 1"};
constexpr Label kTransparency23264{3264, "Transparency 2"};
constexpr Label kTransparency33265{3265, "Transparency 3"};
constexpr Label kColor33266{3266, "Color 3"};
constexpr Label kInitialAngle3267{3267, "Initial angle"};
constexpr Label kNumberOfParts3270{3270, "Number of parts"};
constexpr Label kRotationAngle3271{3271, "Rotation angle"};
constexpr Label kCharacterRotation3272{3272, "Character rotation"};
constexpr Label kOuterScale3273{3273, "Outer scale (%)"};
constexpr Label kSpecialEffect3274{3274, "Special effect"};
constexpr Label kInitialDistanceForSpecialEffect3275{3275, "Initial distance for special effect"};
constexpr Label kRotationWithSpecialEffect3276{3276, "Rotation with special effect"};
constexpr Label kEffectSlowdown3277{3277, "Effect slowdown"};
constexpr Label kAllAtOnce3278{3278, "All at once"};
constexpr Label kFlickerShapesOnly3279{3279, "Flicker shapes only"};
constexpr Label kShake3280{3280, "Shake"};
constexpr Label kRandomEffect3281{3281, "Random effect"};
constexpr Label kMinimumScale3283{3283, "Minimum scale (%)"};
constexpr Label kMaximumScale3284{3284, "Maximum scale (%)"};
constexpr Label kNonLinearEffect3286{3286, "Non-linear effect"};
constexpr Label kEffectIntensity3287{3287, "Effect intensity"};
constexpr Label kFade3288{3288, "Fade"};
constexpr Label kMinimumCharacterDelay3295{3295, "Minimum character delay"};
constexpr Label kMaximumCharacterDelay3296{3296, "Maximum character delay"};
constexpr Label kCursorWidth3297{3297, "Cursor width"};
constexpr Label kCursorHeight3298{3298, "Cursor height"};
constexpr Label kCursorVisibility3301{3301, "Cursor visibility"};
constexpr Label kCursorColor3305{3305, "Cursor color"};
constexpr Label kBarSize3321{3321, "Bar size"};
constexpr Label kBarAngle3322{3322, "Bar angle"};
constexpr Label kBarRotationAngle3323{3323, "Bar rotation angle"};
constexpr Label kTransparencyOfObject3327{3327, "Transparency of object"};
constexpr Label kFinishWithSolidColor3328{3328, "Finish with solid color"};
constexpr Label kFillSpeed3329{3329, "Fill speed"};
constexpr Label kWaterWaveLength3330{3330, "Water wave length"};
constexpr Label kWaterMotionSpeed3331{3331, "Water motion speed"};
constexpr Label kWaterLevels3332{3332, "Water levels"};
constexpr Label kWaterLineColor3333{3333, "Water line color"};
constexpr Label kWaterLineTransparency3334{3334, "Water line transparency"};
constexpr Label kWaterColor13335{3335, "Water color 1"};
constexpr Label kWaterColor23336{3336, "Water color 2"};
constexpr Label kWaterTransparency13337{3337, "Water transparency 1"};
constexpr Label kWaterTransparency23338{3338, "Water transparency 2"};
constexpr Label kBlockWidth3388{3388, "Block width"};
constexpr Label kBlockHeight3389{3389, "Block height"};
constexpr Label kBlockAngle3390{3390, "Block angle"};
constexpr Label kMaxXDisplacement3391{3391, "Max x displacement"};
constexpr Label kMaxYDisplacement3392{3392, "Max y displacement"};
constexpr Label kPerlinNoiseFactor3393{3393, "Perlin noise factor"};
constexpr Label kBaseXFrequency3394{3394, "Base x frequency"};
constexpr Label kBaseYFrequency3395{3395, "Base y frequency"};
constexpr Label kOctaves3396{3396, "Octaves"};
constexpr Label kNumberOfAlphaLevels3510{3510, "Number of alpha levels"};
constexpr Label kRetain100AlphaLetters3511{3511, "Retain 100% alpha letters"};
constexpr Label kNumberOfBars3512{3512, "Number of bars"};
constexpr Label kVerticalBars3513{3513, "Vertical bars"};
constexpr Label kTransparencyOfThinnestBar3514{3514, "Transparency of thinnest bar"};
constexpr Label kTransparencyOfThickestBar3515{3515, "Transparency of thickest bar"};
constexpr Label kWidthOfThinnestBar3516{3516, "Width of thinnest bar"};
constexpr Label kWidthOfThickestBar3517{3517, "Width of thickest bar"};
constexpr Label kMinimumSpeed3518{3518, "Minimum speed"};
constexpr Label kMaximumSpeed3519{3519, "Maximum speed"};
// The text ends in "Flash 8" and the number is 3520, which is why the name ends in 83520.
constexpr Label kBlendModeIgnoredUnlessFlash83520{3520, "Blend mode (ignored unless Flash 8)"};
constexpr Label kCounterClockWiseMotion3523{3523, "Counter clock-wise motion"};
// Named after the sub_delay setting instead of its text and number. LongSubDelay is the helper
// that uses it.
constexpr Label kSubDelay{2992, "Pause between characters (frames)"};

// An integer setting whose row comes from a pair of CMotionScriptEffect functions, one to add the
// row and one to get its value, so no label or limits are filled in. The pair is chosen per
// setting and need not share a name: Block Mask adds its order with AddSnakeDirectionParm and gets
// it with GetDirectionParm. Kind is deduced from the member pointer.
template <class Kind>
EngineSetting Int(const char* tag, int Kind::*member, const char* variable, EngineSetting::AddInt add,
                  EngineSetting::GetInt get)
{
    EngineSetting s{tag};
    // The table holds pointers to members of CByCharAS, so a pointer into a derived kind has to be
    // cast down to the base type. C++ allows this, but the result may only be applied to an object
    // that really has the member. A table must therefore never be used with an object of an
    // unrelated kind.
    s.integer = static_cast<int CByCharAS::*>(member);
    s.variable = variable;
    s.addInt = add;
    s.getInt = get;
    return s;
}

// A setting whose row is made from its label.
template <class Kind>
EngineSetting Labelled(const char* tag, int Kind::*member, const char* variable, Row row, Label label, int min = 1,
                       int max = 0)
{
    // The default limits 1 and 0 form an empty range, since no number is both at least 1 and at
    // most 0. Helpers that pass no limits, such as YesNo and Colour, leave the setting in that
    // state, which keeps it distinct from a real range such as 0 to 0.
    EngineSetting s{tag};
    s.integer = static_cast<int CByCharAS::*>(member);
    s.variable = variable;
    s.row = row;
    s.label = label;
    s.min = min;
    s.max = max;
    return s;
}

// An integer row with limits, such as -180 to 180 for a rotation angle. The limits are only
// recorded here and nothing is clamped, so a member can hold a value outside them until the user
// of the setting applies them.
template <class Kind>
EngineSetting Ranged(const char* tag, int Kind::*member, const char* variable, Label label, int min, int max)
{
    return Labelled(tag, member, variable, Row::Integer, label, min, max);
}

template <class Kind>
EngineSetting Unbounded(const char* tag, int Kind::*member, const char* variable, Label label)
{
    return Labelled(tag, member, variable, Row::Integer, label);
}

// The flag is kept in an int member, not a bool, because the shared member pointer type is int
// CByCharAS::*.
template <class Kind>
EngineSetting YesNo(const char* tag, int Kind::*member, const char* variable, Label label)
{
    return Labelled(tag, member, variable, Row::YesNo, label);
}

// Colors travel through the same int member pointer as numbers; only the row kind tells them
// apart.
template <class Kind>
EngineSetting Colour(const char* tag, int Kind::*member, const char* variable, Label label)
{
    return Labelled(tag, member, variable, Row::Color, label);
}

// The row is of the transparency kind, while the members and script variables it is used with are
// mostly called alpha, as in "alpha1 = " under the label "Transparency 1". This helper adds no
// conversion between the two, so keep that in mind when reading a stored value.
template <class Kind>
EngineSetting Opacity(const char* tag, int Kind::*member, const char* variable, Label label)
{
    return Labelled(tag, member, variable, Row::Transparency, label);
}

// The member holds a position in items, so the order of the list is part of the stored data.
// Append new names at the end: inserting one in the middle would give existing values a different
// meaning.
template <class Kind>
EngineSetting Choice(const char* tag, int Kind::*member, const char* variable, Label label,
                     const std::vector<std::string>& items)
{
    EngineSetting s = Labelled(tag, member, variable, Row::Choice, label);
    // Only the address is kept, so the vector must outlive the setting. The callers pass vectors
    // at namespace scope; a temporary would bind to the parameter too and leave a dangling
    // pointer.
    s.items = &items;
    return s;
}

// A real shown with `display` between `low` and `high`, written with
// `format`.
template <class Kind>
EngineSetting Real(const char* tag, float Kind::*member, const char* variable, Label label, float low, float high,
                   const char* display, const char* format)
{
    // Showing and writing can differ in precision. Line Dissolve shows its block height with
    // "%#6.3f" and writes it with "%#8.2f", so 0.333 appears as 0.333 but is written as 0.33,
    // padded with spaces to eight characters. Choose the written format with the lower limit in
    // mind, because a small value can round to zero.
    EngineSetting s{tag};
    s.real = static_cast<float CByCharAS::*>(member);
    s.variable = variable;
    s.row = Row::Real;
    s.label = label;
    s.low = low;
    s.high = high;
    s.display = display;
    s.format = format;
    return s;
}

// The starting wait has no script variable, label or row builder here, only its tag and member.
// That is why the explicit variable orders further down leave out its index. A reader class can be
// given for a table that mixes members of two classes, as Motion Path 1 does.
EngineSetting Pause(bool always = false, const char* readerClass = nullptr)
{
    EngineSetting s{"$pau$"};
    // The member is reachable through CByCharAS itself, so this needs no cast, unlike the members
    // of the separate kinds.
    s.integer = &CByCharAS::m_InitialWait;
    s.always = always;
    s.readerClass = readerClass;
    return s;
}

// Kind cannot be deduced here because there is no argument to deduce it from, so callers name it:
// OutEffect<CBlurAS>() would compile only if that class has m_OutEffect. The script calls this
// value out_effect while the row functions call it the reverse effect.
template <class Kind>
EngineSetting OutEffect()
{
    return Int("$oe$", &Kind::m_OutEffect, "out_effect = ", &C::AddReverseEffectParm, &C::GetReverseEffectParm);
}
// The script variable can be replaced because not every script uses the same name: Sweeping Arc
// passes "lastframe = " and the other kinds take the default.
template <class Kind>
EngineSetting LastSubFrame(const char* variable = "lastsubframe = ")
{
    // Some kinds name the member m_LastFrame and others m_LastSubFrame. The requires expression
    // tests for the first name at compile time, and if constexpr drops the branch not taken, so a
    // class needs only one of them. A plain if would have to compile both branches and fail. A
    // class with both names would get m_LastFrame.
    if constexpr (requires { &Kind::m_LastFrame; })
        return Int("$lsf$", &Kind::m_LastFrame, variable, &C::AddSpeedFramesParm, &C::GetSpeedFramesParm);
    else
        return Int("$lsf$", &Kind::m_LastSubFrame, variable, &C::AddSpeedFramesParm, &C::GetSpeedFramesParm);
}
// The delay row comes from the shared pair of row functions. LongSubDelay serves the same tag,
// member and variable, so a table should contain one or the other, not both.
template <class Kind>
EngineSetting SubDelay()
{
    return Int("$sd$", &Kind::m_SubDelay, "sub_delay = ", &C::AddPauseBetweenCharactersFramesParm,
               &C::GetPauseBetweenCharactersFramesParm);
}
// The same setting as SubDelay, but with a labelled integer row that has its own limits of 1 to
// 1000. Explosion, Cross and Bar Slide In use it. The tag and variable match SubDelay, so moving a
// kind between the two changes the row but not the names used for the value.
template <class Kind>
EngineSetting LongSubDelay()
{
    return Ranged("$sd$", &Kind::m_SubDelay, "sub_delay = ", kSubDelay, 1, 1000);
}
// The order in which characters take part is stored as sub_order; the row functions call the same
// value the flow direction.
template <class Kind>
EngineSetting SubOrder()
{
    return Int("$so$", &Kind::m_SubOrder, "sub_order = ", &C::AddFlowDirectionParm, &C::GetFlowDirectionParm);
}
template <class Kind>
EngineSetting LoopDelay()
{
    return Int("$ld$", &Kind::m_LoopDelay, "loop_delay = ", &C::AddLoopPauseFramesParm, &C::GetLoopPauseFramesParm);
}

// N is deduced from the array, so adding an entry to a table needs no count to be updated here.
// Passing a pointer instead of the array itself would not compile.
template <size_t N>
EngineSettings List(const EngineSetting (&settings)[N], const char* readerClass)
{
    return {settings, settings + N, readerClass};
}

// Adds an order for the rows, given as indexes into settings. M is deduced separately from N and
// nothing compares them, so after adding or moving a table entry the index array must be corrected
// by hand. With 9 settings the indexes run from 0 to 8, each used once.
template <size_t N, size_t M>
EngineSettings List(const EngineSetting (&settings)[N], const char* readerClass, const int (&rows)[M])
{
    return {settings, settings + N, readerClass, rows, rows + M};
}

// Adds a second index array for the order of the script variables. It may be shorter than the
// table, because an entry without a variable, such as Pause, is left out.
template <size_t N, size_t M, size_t V>
EngineSettings List(const EngineSetting (&settings)[N], const char* readerClass, const int (&rows)[M],
                    const int (&variables)[V])
{
    // The values are filled by position, so the true must stay between the two ranges; without it
    // the variables pointers would land one place too early.
    return {settings, settings + N, readerClass, rows, rows + M, true, variables, variables + V};
}

// Shared body of the Clone methods. Kind is the static type of the argument, so each class has to
// call this from its own Clone; inherited from a parent, it would build the parent's type. The
// caller owns the returned object.
template <class Kind>
CEffect* CloneOf(const Kind& kind)
{
    // Default construction first gives the copy the right info and settings bundle along with its
    // default values. CopyTo then replaces the values it covers, so anything it does not cover
    // keeps the default and not the value of the original.
    auto* copy = new Kind;
    kind.CopyTo(*copy);
    return copy;
}

// Read only from documents of a later version than this.
EngineSetting Since(EngineSetting s, int version)
{
    // The setting is taken by value and returned, so this can wrap any builder without touching
    // the rest: Since(YesNo(...), 56) keeps the tag, label and row kind that YesNo filled in.
    s.since = version;
    return s;
}

// Attaches a function that turns the stored integer into a whole script line, for values that
// cannot be written as a plain number after the variable name. Motion Path 1 stores 0 to 4 but its
// script needs an array.
EngineSetting Line(EngineSetting s, const char* (*line)(int))
{
    s.line = line;
    return s;
}

// The real counterpart of Int: the row comes from an add and get pair, so no label, limits or
// formats are set. It is tied to CFloatToCenterAS and not a template because the glow factor is
// the one value built this way.
EngineSetting RealBuilder(const char* tag, float CFloatToCenterAS::*member, const char* variable,
                          EngineSetting::AddReal add, EngineSetting::GetReal get)
{
    EngineSetting s{tag};
    s.real = static_cast<float CByCharAS::*>(member);
    s.variable = variable;
    s.addReal = add;
    s.getReal = get;
    return s;
}

// The path of Motion Path 1 as the template reads it.
const char* MotionLine(int path)
{
    // Path 2 gives "motion = [360,180,360,0]". The default branch serves path 4 and also any
    // number outside the list, such as -1, so there is always a complete line to write. The
    // results are string literals, valid for the whole run and not to be freed.
    switch (path) {
    case 0:
        return "motion = [360,180,180,0]";
    case 1:
        return "motion = [720,0,180,0]";
    case 2:
        return "motion = [360,180,360,0]";
    case 3:
        return "motion = [360,0,360,0]";
    default:
        return "motion = [180,0,180,0]";
    }
}

// These three vectors are handed to Choice by address, so they must stay at namespace scope.
// Positions count from 0: "circular" is 1 here.
const std::vector<std::string> kTrailMotions = {"horizontal", "circular", "figure 8"};
const std::vector<std::string> kCursorVisibilities = {"no cursor", "normal", "Cursor remains after effect"};
// The sequence follows the blend mode numbers of Flash, shifted down by one: "normal" is at index
// 0 and is mode 1, "multiply" is at index 2 and is mode 3, and "hardlight" is at index 13 and is
// mode 14. Sorting or regrouping the names would break that match.
const std::vector<std::string> kBlendModes = {"normal", "layer",      "multiply", "screen",   "lighten",
                                              "darken", "difference", "add",      "subtract", "invert",
                                              "alpha",  "erase",      "overlay",  "hardlight"};

// Builds a normal Choice entry and then adjusts the numbering, since Choice has no parameter for
// an offset. The member keeps the index counted from 0; only the script side is shifted.
EngineSetting Blend(Label label)
{
    EngineSetting s = Choice("$bl$", &CAlphaBarsAS::m_BlendMode, "blend = ", label, kBlendModes);
    // The script numbers the modes from 1.
    s.scriptOffset = 1;
    return s;
}

// Reveal One by One
const EngineSetting kReveal1by1Settings[] = {
    Pause(),
    OutEffect<CReveal1by1AS>(),
    LastSubFrame<CReveal1by1AS>(),
    Int("$lsp$", &CReveal1by1AS::m_LinearSpeed, "linear_speed = ", &C::AddLinearSpeedParm, &C::GetLinearSpeedParm),
    Int("$di$", &CReveal1by1AS::m_Direction, "direction = ", &C::AddAngleOfEntryParm, &C::GetAngleOfEntryParm),
    SubDelay<CReveal1by1AS>(),
    SubOrder<CReveal1by1AS>(),
    LoopDelay<CReveal1by1AS>()};
// The common pattern for the kinds below: List wraps the table, Recording processes the bundle and
// the constructor receives the result. No index array is given, so the order of the table is the
// only order stated. The table must be declared before this line.
const EngineSettings kReveal1by1List = Recording(List(kReveal1by1Settings, "CReveal1by1AS"), "");
// The fields are filled by position. The first is the tag that CreateLaterByCharEffect compares,
// and the class name is plain text that also appears in the List call above, so renaming the C++
// class would change neither string.
constexpr ByCharKindInfo kReveal1by1{
    "$rev$", "CReveal1by1AS", "Motion Scripts\\Reveal One by One", "Reveal One by One", nullptr, true, 873};

// Merging Parts
const EngineSetting kMergingPartsSettings[] = {
    Pause(),
    OutEffect<CMergingPartsAS>(),
    LastSubFrame<CMergingPartsAS>(),
    Int("$di$", &CMergingPartsAS::m_Distance, "distance = ", &C::AddDistanceParm, &C::GetDistanceParm),
    Int("$ea$", &CMergingPartsAS::m_EffectAngle, "effect_angle = ", &C::AddEffectAngleParm, &C::GetEffectAngleParm),
    Int("$ro$", &CMergingPartsAS::m_Rotation, "rotation = ", &C::AddRotateParm, &C::GetRotateParm),
    Int("$fa$", &CMergingPartsAS::m_Fade, "fade = ", &C::AddFadeInParm, &C::GetFadeInParm),
    SubDelay<CMergingPartsAS>(),
    SubOrder<CMergingPartsAS>(),
    LoopDelay<CMergingPartsAS>()};
const EngineSettings kMergingPartsList = Recording(List(kMergingPartsSettings, "CMergingPartsAS"), "");
constexpr ByCharKindInfo kMergingParts{
    "$mer$", "CMergingPartsAS", "Motion Scripts\\Merging Parts", "Merging Parts", nullptr, true, 874};

// Write On with Bar
const EngineSetting kBarWriteOnSettings[] = {
    Pause(),
    OutEffect<CBarWriteOnAS>(),
    Int("$rl$", &CBarWriteOnAS::m_Rtol, "rtol = ", &C::AddRightToLeftParm, &C::GetRightToLeftParm),
    Int("$co$", &CBarWriteOnAS::m_SwColor, "sw_color = ", &C::AddColorParm, &C::GetColorParm),
    Int("$sp$", &CBarWriteOnAS::m_SwSpeed, "sw_speed = ", &C::AddSpeedPixelsPerFrameParm,
        &C::GetSpeedPixelsPerFrameParm),
    LoopDelay<CBarWriteOnAS>()};
// There is no last frame entry for this kind. Its timing comes from sw_speed, whose row functions
// measure it in pixels per frame.
const EngineSettings kBarWriteOnList = Recording(List(kBarWriteOnSettings, "CBarWriteOnAS"), "");
// The script path and the display name differ: "Bar Write On" against "Write On with Bar". Search
// for both when looking up a kind by the name a user sees.
constexpr ByCharKindInfo kBarWriteOn{
    "$baw$", "CBarWriteOnAS", "Motion Scripts\\Bar Write On", "Write On with Bar", nullptr, true, 876};

// Moving Mask
const EngineSetting kMovingMask1Settings[] = {
    Pause(),
    OutEffect<CMovingMask1AS>(),
    LastSubFrame<CMovingMask1AS>(),
    Int("$pa$", &CMovingMask1AS::m_Part4, "part4 = ", &C::Add4PartEffectParm, &C::Get4PartEffectParm),
    Int("$zo$", &CMovingMask1AS::m_Zoom, "zoom = ", &C::AddZoomMaskParm, &C::GetZoomMaskParm),
    Int("$ea$", &CMovingMask1AS::m_EffectAngle, "effect_angle = ", &C::AddEffectAngleParm, &C::GetEffectAngleParm),
    Int("$ro$", &CMovingMask1AS::m_EffectRotation, "effect_rotation = ", &C::AddRotateDegreesParm,
        &C::GetRotateDegreesParm),
    SubDelay<CMovingMask1AS>(),
    SubOrder<CMovingMask1AS>(),
    LoopDelay<CMovingMask1AS>()};
const EngineSettings kMovingMask1List = Recording(List(kMovingMask1Settings, "CMovingMask1AS"), "");
constexpr ByCharKindInfo kMovingMask1{
    "$mov$", "CMovingMask1AS", "Motion Scripts\\Moving Mask", "Moving Mask", nullptr, true, 877};

// Block Mask
const EngineSetting kBlockSettings[] = {
    Pause(),
    LastSubFrame<CBlockAS>(),
    OutEffect<CBlockAS>(),
    Int("$ro$", &CBlockAS::m_Rows, "rows = ", &C::AddRowsParm, &C::GetRowsParm),
    Int("$co$", &CBlockAS::m_Cols, "cols = ", &C::AddColumnsParm, &C::GetColumnsParm),
    Int("$sh$", &CBlockAS::m_Shape, "shape = ", &C::AddShapeParm, &C::GetShapeParm),
    Int("$vs$", &CBlockAS::m_VarSize, "var_size = ", &C::AddVariableBlockSizeParm, &C::GetVariableBlockSizeParm),
    Int("$bo$", &CBlockAS::m_BlockOrder, "block_order = ", &C::AddSnakeDirectionParm, &C::GetDirectionParm),
    LoopDelay<CBlockAS>()};
// The table has the last frame at index 1 and the reverse effect at index 2. Swapping them here
// puts the rows in the order used by Reveal One by One: pause, reverse effect, speed. Reorder rows
// in this array and leave the table alone, because the table keeps its own order.
const int kBlockRows[] = {0, 2, 1, 3, 4, 5, 6, 7, 8};
const EngineSettings kBlockList = Recording(List(kBlockSettings, "CBlockAS", kBlockRows), "");
constexpr ByCharKindInfo kBlock{"$blo$", "CBlockAS", "Motion Scripts\\Block", "Block Mask", nullptr, true, 905};

// Growing Mask
const EngineSetting kGrowingMaskSettings[] = {
    Pause(),
    LastSubFrame<CGrowingMaskAS>(),
    OutEffect<CGrowingMaskAS>(),
    Int("$ro$", &CGrowingMaskAS::m_Rows, "rows = ", &C::AddRowsParm, &C::GetRowsParm),
    Int("$co$", &CGrowingMaskAS::m_Cols, "cols = ", &C::AddColumnsParm, &C::GetColumnsParm),
    Int("$sh$", &CGrowingMaskAS::m_Shape, "shape = ", &C::AddShape5Parm, &C::GetShapeParm),
    Int("$ro$", &CGrowingMaskAS::m_Rotate, "rotate = ", &C::AddRotateMaskParm, &C::GetRotateMaskParm),
    Int("$ew$", &CGrowingMaskAS::m_EqualWh, "equal_wh = ", &C::AddMaskWidthAndHeightEqualParm,
        &C::GetMaskWidthAndHeightEqualParm),
    LoopDelay<CGrowingMaskAS>()};
// Two changes from table order: the reverse effect (2) comes before the last frame (1), and the
// equal width and height flag (7) comes before the mask rotation (6).
const int kGrowingMaskRows[] = {0, 2, 1, 3, 4, 5, 7, 6, 8};
const EngineSettings kGrowingMaskList = Recording(List(kGrowingMaskSettings, "CGrowingMaskAS", kGrowingMaskRows), "");
constexpr ByCharKindInfo kGrowingMask{
    "$grm$", "CGrowingMaskAS", "Motion Scripts\\Growing Mask", "Growing Mask", nullptr, true, 906};

// Blur
const EngineSetting kBlurSettings[] = {
    Pause(),
    LastSubFrame<CBlurAS>(),
    SubDelay<CBlurAS>(),
    SubOrder<CBlurAS>(),
    Int("$df$", &CBlurAS::m_Strongness, "df = ", &C::AddStrongnessOfEffectParm, &C::GetStrongnessOfEffectParm),
    Int("$mo$", &CBlurAS::m_MouseSensitive, "mouse = ", &C::AddMouseSensitiveParm, &C::GetMouseSensitiveParm),
    LoopDelay<CBlurAS>()};
// Tag, member and variable are three independent names. Here m_Strongness has the tag $df$ and is
// written as "df = ", and m_MouseSensitive is written as "mouse = ", so none of them can be worked
// out from another.
const EngineSettings kBlurList = Recording(List(kBlurSettings, "CBlurAS"), "");
constexpr ByCharKindInfo kBlur{"$blu$", "CBlurAS", "Motion Scripts\\Blur", "Blur", nullptr, true, 907};

// Blur and Fade
const EngineSetting kBlurAndFadeSettings[] = {
    Pause(),
    LastSubFrame<CBlurAndFadeAS>(),
    Ranged("$mx$", &CBlurAndFadeAS::m_MaxXScale, "max_xscale = ", kMaximumAmplitude2997, 100, 500),
    Ranged("$bl$", &CBlurAndFadeAS::m_Blur, "blur = ", kBlurIntensity3227, 0, 30),
    OutEffect<CBlurAndFadeAS>(),
    LoopDelay<CBlurAndFadeAS>()};
// Index 4 is the reverse effect, moved up to follow the pause. The result is pause, reverse
// effect, speed, amplitude, blur, loop pause.
const int kBlurAndFadeRows[] = {0, 4, 1, 2, 3, 5};
const EngineSettings kBlurAndFadeList = Recording(List(kBlurAndFadeSettings, "CBlurAndFadeAS", kBlurAndFadeRows), "");
constexpr ByCharKindInfo kBlurAndFade{
    "$blf$", "CBlurAndFadeAS", "Motion Scripts\\Blur and Fade", "Blur and Fade", nullptr, true, 940};

// Sweeping Arc
const EngineSetting kSweepingArcSettings[] = {
    LastSubFrame<CSweepingArcAS>("lastframe = "),
    Int("$ra$", &CSweepingArcAS::m_Radius, "_radius = ", &C::AddRadiusParm, &C::GetRadiusParm),
    Int("$fa$", &CSweepingArcAS::m_FadeIn, "_fadein = ", &C::AddFadeInParm, &C::GetFadeInParm),
    Int("$bd$", &CSweepingArcAS::m_BeginDegree, "_begin_degree = ", &C::AddStartingAngleParm, &C::GetStartingAngleParm),
    Int("$ed$", &CSweepingArcAS::m_EndDegree, "_end_degree = ", &C::AddFinalAngleParm, &C::GetFinalAngleParm),
    LoopDelay<CSweepingArcAS>()};
// This table has no pause, so index 0 is the last frame. Fade in (2) is placed before the radius
// (1), and the two angles stay in table order.
const int kSweepingArcRows[] = {0, 2, 1, 3, 4, 5};
const EngineSettings kSweepingArcList = Recording(List(kSweepingArcSettings, "CSweepingArcAS", kSweepingArcRows), "");
constexpr ByCharKindInfo kSweepingArc{
    "$swa$", "CSweepingArcAS", "Motion Scripts\\Sweeping Arc", "Sweeping Arc", nullptr, true, 911};

// Muli-fade
const EngineSetting kMultiFadeSettings[] = {
    Int("$ff$", &CMultiFadeAS::m_FadeFrames, "fade_frames = ", &C::AddNumberOfFramesToFadeParm,
        &C::GetNumberOfFramesToFadeParm),
    Int("$ma$", &CMultiFadeAS::m_MaxAlphaFrames, "max_alpha_frames = ", &C::AddNumberOfFramesForMaxAlphaParm,
        &C::GetNumberOfFramesForMaxAlphaParm),
    LoopDelay<CMultiFadeAS>()};
// Sets the extra fields by name on a local bundle, because the List overloads have no parameters
// for them. This takes the place of the Recording call used by the kinds above.
EngineSettings MultiFadeList()
{
    EngineSettings list = List(kMultiFadeSettings, "CMultiFadeAS");
    list.recordedClass = "";
    list.lineBreaks = true;
    list.vSpacing = true;
    return list;
}
const EngineSettings kMultiFadeList = MultiFadeList();
constexpr ByCharKindInfo kMultiFade{"$mfa$", "CMultiFadeAS", "Motion Scripts\\Multi Fade", "Muli-fade", nullptr, true,
                                    909};

// Multi-wipe
const EngineSetting kMultiWipeSettings[] = {
    Int("$wi$", &CMultiWipeAS::m_WipeIn, "wipe_in = ", &C::AddWipeInDirectionParm, &C::GetWipeInDirectionParm),
    Int("$wo$", &CMultiWipeAS::m_WipeOut, "wipe_out = ", &C::AddWipeOutDirectionParm, &C::GetWipeOutDirectionParm),
    Int("$wf$", &CMultiWipeAS::m_WipeFrames, "wipe_frames = ", &C::AddNumberOfFramesForWipeParm,
        &C::GetNumberOfFramesForWipeParm),
    Int("$mf$", &CMultiWipeAS::m_MaxWideFrames, "max_wide_frames = ", &C::AddNumberOfFramesForMaxAlphaParm,
        &C::GetNumberOfFramesForMaxAlphaParm),
    Int("$lc$", &CMultiWipeAS::m_LineColor, "line_color = ", &C::AddColorParm, &C::GetColorParm),
    Int("$la$", &CMultiWipeAS::m_LineAlpha, "line_alpha = ", &C::AddBarTransparencyParm, &C::GetBarTransparencyParm),
    LoopDelay<CMultiWipeAS>()};
// Fills the same three fields as MultiFadeList. A change to the spacing of one of these two does
// not reach the other.
EngineSettings MultiWipeList()
{
    EngineSettings list = List(kMultiWipeSettings, "CMultiWipeAS");
    list.recordedClass = "";
    list.lineBreaks = true;
    list.vSpacing = true;
    return list;
}
const EngineSettings kMultiWipeList = MultiWipeList();
constexpr ByCharKindInfo kMultiWipe{"$mwi$", "CMultiWipeAS", "Motion Scripts\\Multi Wipe", "Multi-wipe", nullptr, true,
                                    910};

// Mouse Trail
const EngineSetting kMouseTrailSettings[] = {
    Choice("$mo$", &CMouseTrailAS::m_TrailMotion, "motion = ", kTrailMotion3249, kTrailMotions),
    Ranged("$ra$", &CMouseTrailAS::m_Radius, "radius = ", kRadiusPixels3135, 1, 100),
    Ranged("$sp$", &CMouseTrailAS::m_Speed, "speed = ", kSpeed2898, -4, 4),
    Ranged("$tl$", &CMouseTrailAS::m_TrailLength, "trail_length = ", kTrailLength3252, 1, 12),
    Int("$sr$", &CMouseTrailAS::m_ShapeRotation, "shape_rotation = ", &C::AddRotationSpeedParm,
        &C::GetRotationSpeedParm),
    YesNo("$hm$", &CMouseTrailAS::m_HideMouse, "hide_mouse = ", kHideOriginalMouse3259)};
// The speed range of -4 to 4 includes negative values and zero, so code that uses it must not
// assume a positive speed.
const EngineSettings kMouseTrailList = Recording(List(kMouseTrailSettings, "CMouseTrailAS"), "");
constexpr ByCharKindInfo kMouseTrail{
    "$mtr$", "CMouseTrailAS", "Motion Scripts\\Mouse Trail", "Mouse Trail", nullptr, true, 937};

// Frame
const EngineSetting kFrameSettings[] = {
    Ranged("$pa$", &CFrameAS::m_Padding, "padding = ", kPadding3261, 0, 500),
    Ranged("$th$", &CFrameAS::m_Thickness, "thickness = ", kThickness3262, 3, 25),
    Ranged("$in$", &CFrameAS::m_InitialAngle, "initial_angle = ", kInitialAngle3267, 0, 360),
    Ranged("$rs$", &CFrameAS::m_RotationSpeed, "rotation_speed = ", kRotationSpeed3258, -50, 50),
    Colour("$c1$", &CFrameAS::m_Color1, "color1 = ", kColor13004),
    Opacity("$a1$", &CFrameAS::m_Alpha1, "alpha1 = ", kTransparency13263),
    Colour("$c2$", &CFrameAS::m_Color2, "color2 = ", kColor2368),
    Opacity("$a2$", &CFrameAS::m_Alpha2, "alpha2 = ", kTransparency23264),
    Colour("$c3$", &CFrameAS::m_Color3, "color3 = ", kColor33266),
    Opacity("$a3$", &CFrameAS::m_Alpha3, "alpha3 = ", kTransparency33265)};
// The table repeats a color followed by its transparency, three times, so the rows already stand
// in pairs and need no index array. A fourth pair would need new tags as well, since $c1$ to $c3$
// and $a1$ to $a3$ are taken.
const EngineSettings kFrameList = Recording(List(kFrameSettings, "CFrameAS"), "");
constexpr ByCharKindInfo kFrame{"$fra$", "CFrameAS", "Motion Scripts\\Frame", "Frame", nullptr, true, 935};

// Sparkles
const EngineSetting kSparklesSettings[] = {
    Ranged("$in$", &CSparklesAS::m_Intensity, "intensity = ", kEffectIntensity3287, 1, 300),
    Colour("$c1$", &CSparklesAS::m_Color1, "color1 = ", kColor13004),
    Opacity("$a1$", &CSparklesAS::m_Alpha1, "alpha1 = ", kTransparency13263),
    Colour("$c2$", &CSparklesAS::m_Color2, "color2 = ", kColor2368),
    Opacity("$a2$", &CSparklesAS::m_Alpha2, "alpha2 = ", kTransparency23264),
    Ranged("$es$", &CSparklesAS::m_EffectSpeed, "effect_speed = ", kEffectSpeed3228, 0, 4),
    YesNo("$ho$", &CSparklesAS::m_HideOriginal, "hide_original = ", kHideOriginalObject3246)};
const EngineSettings kSparklesList = Recording(List(kSparklesSettings, "CSparklesAS"), "");
constexpr ByCharKindInfo kSparkles{"$spa$", "CSparklesAS", "Motion Scripts\\Sparkles", "Sparkles", nullptr, true, 939};

// Mouse Sensitivity
const EngineSetting kMouseSensitivitySettings[] = {
    Ranged("$mi$", &CMouseSensitivityAS::m_MinScale, "min_scale = ", kMinimumAmplitude3231, 0, 100),
    Ranged("$ma$", &CMouseSensitivityAS::m_MaxScale, "max_scale = ", kMaximumAmplitude2997, 100, 200),
    YesNo("$ua$", &CMouseSensitivityAS::m_UseAlpha, "use_alpha = ", kUseTransparency3230),
    Ranged("$sa$", &CMouseSensitivityAS::m_SensitivityArea, "sensitivity_area = ", kSensitivityArea3229, 1, 4)};
// The bundle is used just as List returns it, without Recording. The two scale ranges meet at 100:
// the minimum runs from 0 to 100 and the maximum from 100 to 200, so values within their limits
// cannot cross.
const EngineSettings kMouseSensitivityList = List(kMouseSensitivitySettings, "CMouseSensitivityAS");
constexpr ByCharKindInfo kMouseSensitivity{
    "$mse$", "CMouseSensitivityAS", "Motion Scripts\\Mouse Sensitivity", "Mouse Sensitivity", nullptr, true, 936};

// Scratchy Video
const EngineSetting kFlickerSettings[] = {
    Ranged("$st$", &CFlickerAS::m_EffectStrongness, "effect_strongness = ", kEffectIntensity3287, 5, 45),
    Ranged("$es$", &CFlickerAS::m_EffectSlowdown, "effect_slowdown = ", kEffectSlowdown3277, 1, 4),
    YesNo("$al$", &CFlickerAS::m_AllAtOnce, "all_at_once = ", kAllAtOnce3278),
    YesNo("$fs$", &CFlickerAS::m_FlickerShapesOnly, "flicker_shapes_only = ", kFlickerShapesOnly3279),
    YesNo("$sh$", &CFlickerAS::m_Shake, "shake = ", kShake3280),
    YesNo("$ra$", &CFlickerAS::m_RandomError, "random_error = ", kRandomEffect3281)};
// Also used as List returns it, without Recording. The four flags are separate settings, and
// several can be on at once.
const EngineSettings kFlickerList = List(kFlickerSettings, "CFlickerAS");
// Shown to users as "Scratchy Video", while the class, the tag and the script path all say
// Flicker.
constexpr ByCharKindInfo kFlicker{"$fli$", "CFlickerAS", "Motion Scripts\\Flicker", "Scratchy Video", nullptr,
                                  true,    933};

// Cursor Write On
const EngineSetting kCursorWriteOnSettings[] = {
    Ranged("$id$", &CCursorWriteOnAS::m_MinCharDelay, "min_char_delay = ", kMinimumCharacterDelay3295, 1, 1000),
    Ranged("$ad$", &CCursorWriteOnAS::m_MaxCharDelay, "max_char_delay = ", kMaximumCharacterDelay3296, 1, 1000),
    Ranged("$cw$", &CCursorWriteOnAS::m_CursorWidth, "cursor_width = ", kCursorWidth3297, 1, 50),
    Ranged("$ch$", &CCursorWriteOnAS::m_CursorHeight, "cursor_height = ", kCursorHeight3298, 1, 50),
    Colour("$co$", &CCursorWriteOnAS::m_CursorColor, "cursor_color = ", kCursorColor3305),
    Int("$bs$", &CCursorWriteOnAS::m_CursorBlinkSpeed, "cursor_blink_speed = ", &C::AddCursorBlinksParm,
        &C::GetCursorBlinksParm),
    Choice("$cv$", &CCursorWriteOnAS::m_CursorVisibility, "cursor_visibility = ", kCursorVisibility3301,
           kCursorVisibilities),
    LoopDelay<CCursorWriteOnAS>()};
// Builds the bundle by hand like the two multi kinds, but with different values: line breaks are
// off and vertical spacing is on, and recordedClass is left as List made it.
EngineSettings CursorWriteOnList()
{
    EngineSettings list = List(kCursorWriteOnSettings, "CCursorWriteOnAS");
    list.lineBreaks = false;
    list.vSpacing = true;
    return list;
}
const EngineSettings kCursorWriteOnList = CursorWriteOnList();
constexpr ByCharKindInfo kCursorWriteOn{
    "$cwo$", "CCursorWriteOnAS", "Motion Scripts\\Cursor Write On", "Cursor Write On", nullptr, true, 944};

// Explosion
const EngineSetting kExplosionSettings[] = {
    Pause(),
    LastSubFrame<CExplosionAS>(),
    Ranged("$pa$", &CExplosionAS::m_Parts, "parts = ", kNumberOfParts3270, 2, 24),
    Ranged("$di$", &CExplosionAS::m_Distance, "distance = ", kDistancePixels3068, 2, 300),
    Ranged("$ro$", &CExplosionAS::m_RotationAngle, "rotation_angle = ", kRotationAngle3271, -180, 180),
    Since(YesNo("$cr$", &CExplosionAS::m_CharRotation, "char_rotation = ", kCharacterRotation3272), 56),
    Ranged("$os$", &CExplosionAS::m_OuterScale, "outer_scale = ", kOuterScale3273, 0, 1000),
    SubOrder<CExplosionAS>(),
    LongSubDelay<CExplosionAS>(),
    OutEffect<CExplosionAS>(),
    LoopDelay<CExplosionAS>()};
// Index 9, the reverse effect, moves up to second place, and the entries from 1 to 8 each shift
// down one place. The loop pause (10) stays last.
const int kExplosionRows[] = {0, 9, 1, 2, 3, 4, 5, 6, 7, 8, 10};
const EngineSettings kExplosionList = Recording(List(kExplosionSettings, "CExplosionAS", kExplosionRows), "");
constexpr ByCharKindInfo kExplosion{"$exl$", "CExplosionAS", "Motion Scripts\\Explosion", "Explosion", nullptr, true,
                                    934};

// Cross
const EngineSetting kCrossSettings[] = {
    Pause(),
    LastSubFrame<CCrossAS>(),
    YesNo("$nl$", &CCrossAS::m_NonLinear, "non_linear = ", kNonLinearEffect3286),
    Ranged("$is$", &CCrossAS::m_MinScale, "min_scale = ", kMinimumScale3283, 0, 100),
    Ranged("$as$", &CCrossAS::m_MaxScale, "max_scale = ", kMaximumScale3284, 100, 2000),
    YesNo("$fa$", &CCrossAS::m_Fade, "fade = ", kFade3288),
    Ranged("$ro$", &CCrossAS::m_RotationAngle, "rotation_angle = ", kRotationAngle3271, -180, 180),
    SubOrder<CCrossAS>(),
    LongSubDelay<CCrossAS>(),
    OutEffect<CCrossAS>(),
    LoopDelay<CCrossAS>()};
// The indexes equal those of Explosion because the reverse effect is at position 9 in both tables.
// The arrays are still separate, so an entry added to one kind does not disturb the other.
const int kCrossRows[] = {0, 9, 1, 2, 3, 4, 5, 6, 7, 8, 10};
const EngineSettings kCrossList = Recording(List(kCrossSettings, "CCrossAS", kCrossRows), "");
constexpr ByCharKindInfo kCross{"$cro$", "CCrossAS", "Motion Scripts\\Cross", "Cross", nullptr, true, 941};

// Blur 2
const EngineSetting kBlur2Settings[] = {
    Pause(),
    LastSubFrame<CBlur2AS>(),
    Ranged("$th$", &CBlur2AS::m_Thickness, "thickness = ", kThickness3262, 1, 4),
    YesNo("$sp$", &CBlur2AS::m_Special, "special = ", kSpecialEffect3274),
    Ranged("$id$", &CBlur2AS::m_SpecialInitialDistance,
           "special_initial_distance = ", kInitialDistanceForSpecialEffect3275, 1, 20),
    YesNo("$ro$", &CBlur2AS::m_SpecialRotation, "special_rotation = ", kRotationWithSpecialEffect3276),
    LoopDelay<CBlur2AS>()};
const EngineSettings kBlur2List = Recording(List(kBlur2Settings, "CBlur2AS"), "");
constexpr ByCharKindInfo kBlur2{"$bl2$", "CBlur2AS", "Motion Scripts\\Blur 2", "Blur 2", nullptr, true, 932};

// Moving Bars
const EngineSetting kMovingBarsSettings[] = {
    Pause(),
    LastSubFrame<CMovingBarsAS>(),
    YesNo("$ls$", &CMovingBarsAS::m_LinearSpeed, "linear_speed = ", kLinearSpeed3001),
    Ranged("$di$", &CMovingBarsAS::m_Distance, "distance = ", kDistancePixels3068, 0, 500),
    Ranged("$bs$", &CMovingBarsAS::m_BarSize, "bar_size = ", kBarSize3321, 4, 500),
    Ranged("$ba$", &CMovingBarsAS::m_BarAngle, "bar_angle = ", kBarAngle3322, 0, 360),
    YesNo("$fa$", &CMovingBarsAS::m_Fade, "fade = ", kFade3288),
    YesNo("$sc$", &CMovingBarsAS::m_Scale, "scale = ", kScale2239),
    Ranged("$an$", &CMovingBarsAS::m_Angle, "angle = ", kAngleDegrees3040, 0, 360),
    Ranged("$ar$", &CMovingBarsAS::m_AngleRotation, "angle_rotation = ", kRotationAngle3271, -720, 720),
    Ranged("$br$", &CMovingBarsAS::m_BarAngleRotation, "bar_angle_rotation = ", kBarRotationAngle3323, -720, 720),
    OutEffect<CMovingBarsAS>(),
    LoopDelay<CMovingBarsAS>()};
// The same move for a longer table: the reverse effect is at index 11 of 13 entries and is placed
// second.
const int kMovingBarsRows[] = {0, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12};
const EngineSettings kMovingBarsList = Recording(List(kMovingBarsSettings, "CMovingBarsAS", kMovingBarsRows), "");
constexpr ByCharKindInfo kMovingBars{
    "$mvb$", "CMovingBarsAS", "Motion Scripts\\Moving Bars", "Moving Bars", nullptr, true, 950};

// Bar Slide In **
const EngineSetting kBarSlideInSettings[] = {
    Pause(),
    LastSubFrame<CBarSlideInAS>(),
    YesNo("$ls$", &CBarSlideInAS::m_LinearSpeed, "linear_speed = ", kLinearSpeed3001),
    Ranged("$di$", &CBarSlideInAS::m_Distance, "distance = ", kDistancePixels3068, 0, 100),
    Ranged("$bs$", &CBarSlideInAS::m_BarSize, "bar_size = ", kBarSize3321, 10, 500),
    YesNo("$fa$", &CBarSlideInAS::m_Fade, "fade = ", kFade3288),
    Ranged("$an$", &CBarSlideInAS::m_Angle, "angle = ", kRotationAngle3271, -180, 180),
    Ranged("$ba$", &CBarSlideInAS::m_BarAngle, "bar_angle = ", kBarAngle3322, 30, 150),
    LongSubDelay<CBarSlideInAS>(),
    OutEffect<CBarSlideInAS>(),
    LoopDelay<CBarSlideInAS>()};
// Besides moving the reverse effect (9) to second place, this brings the bar angle (7) next to the
// bar size (4), ahead of fade (5) and rotation angle (6).
const int kBarSlideInRows[] = {0, 9, 1, 2, 3, 4, 7, 5, 6, 8, 10};
const EngineSettings kBarSlideInList = Recording(List(kBarSlideInSettings, "CBarSlideInAS", kBarSlideInRows), "");
// The two asterisks belong to the display name and are missing from the script path, so code that
// compares names has to include them.
constexpr ByCharKindInfo kBarSlideIn{
    "$bsl$", "CBarSlideInAS", "Motion Scripts\\Bar Slide In", "Bar Slide In **", nullptr, true, 951};

// Rising Water
const EngineSetting kRisingWaterSettings[] = {
    Pause(),
    Opacity("$oa$", &CRisingWaterAS::m_OriginalAlpha, "original_alpha = ", kTransparencyOfObject3327),
    YesNo("$sc$", &CRisingWaterAS::m_SolidColorEnd, "solid_color_end = ", kFinishWithSolidColor3328),
    Real("$fs$", &CRisingWaterAS::m_WaterFillSpeed, "water_fill_speed = ", kFillSpeed3329, 0.01f, 2.0f, "%#6.3f",
         "%#6.3f"),
    Ranged("$wl$", &CRisingWaterAS::m_WaterWaveLength, "water_wave_length = ", kWaterWaveLength3330, 5, 40),
    Ranged("$ms$", &CRisingWaterAS::m_WaterMotionSpeed, "water_motion_speed = ", kWaterMotionSpeed3331, 1, 10),
    Ranged("$lv$", &CRisingWaterAS::m_WaterLevels, "water_levels = ", kWaterLevels3332, 1, 5),
    Colour("$lc$", &CRisingWaterAS::m_WaterLineColor, "water_line_color = ", kWaterLineColor3333),
    Opacity("$la$", &CRisingWaterAS::m_WaterLineAlpha, "water_line_alpha = ", kWaterLineTransparency3334),
    Colour("$c1$", &CRisingWaterAS::m_WaterColor1, "water_color1 = ", kWaterColor13335),
    Opacity("$a1$", &CRisingWaterAS::m_WaterAlpha1, "water_alpha1 = ", kWaterTransparency13337),
    Colour("$c2$", &CRisingWaterAS::m_WaterColor2, "water_color2 = ", kWaterColor23336),
    Opacity("$a2$", &CRisingWaterAS::m_WaterAlpha2, "water_alpha2 = ", kWaterTransparency23338),
    LoopDelay<CRisingWaterAS>()};
// Fill speed uses the same three-decimal format for showing and writing, so its lower limit of
// 0.01 comes out as 0.010 in both places and never rounds to zero.
const EngineSettings kRisingWaterList = Recording(List(kRisingWaterSettings, "CRisingWaterAS"), "");
constexpr ByCharKindInfo kRisingWater{
    "$riw$", "CRisingWaterAS", "Motion Scripts\\Rising Water", "Rising Water", nullptr, true, 954};

// Displacement
const EngineSetting kDisplacementSettings[] = {
    Pause(true),
    LastSubFrame<CDisplacementAS>(),
    Ranged("$dx$", &CDisplacementAS::m_DispX, "disp_x = ", kMaxXDisplacement3391, 2, 200),
    Ranged("$dy$", &CDisplacementAS::m_DispY, "disp_y = ", kMaxYDisplacement3392, 2, 200),
    YesNo("$sc$", &CDisplacementAS::m_Scaling, "scaling = ", kScale2239),
    YesNo("$pe$", &CDisplacementAS::m_Perlin, "perlin = ", kPerlinNoiseFactor3393),
    Ranged("$bx$", &CDisplacementAS::m_BaseX, "base_x = ", kBaseXFrequency3394, 0, 500),
    Ranged("$by$", &CDisplacementAS::m_BaseY, "base_y = ", kBaseYFrequency3395, 0, 500),
    Ranged("$oc$", &CDisplacementAS::m_Octaves, "octaves = ", kOctaves3396, 1, 5),
    OutEffect<CDisplacementAS>(),
    LoopDelay<CDisplacementAS>()};
// The reverse effect (9) goes second, as in Explosion. The pause at index 0 is built with its
// always flag set, which only this kind and Line Dissolve do.
const int kDisplacementRows[] = {0, 9, 1, 2, 3, 4, 5, 6, 7, 8, 10};
// These five leave the document reader's class as it was.
const EngineSettings kDisplacementList =
    Recording(List(kDisplacementSettings, "CDisplacementAS", kDisplacementRows), "");
constexpr ByCharKindInfo kDisplacement{
    "$dis$", "CDisplacementAS", "Motion Scripts\\Displacement", "Displacement", nullptr, true, 984};

// Line Dissolve
const EngineSetting kLineDissolveSettings[] = {
    Pause(true),
    LastSubFrame<CLineDissolveAS>(),
    Ranged("$bw$", &CLineDissolveAS::m_BlockWidth, "block_width = ", kBlockWidth3388, 5, 100),
    Ranged("$ba$", &CLineDissolveAS::m_BlockAngle, "block_angle = ", kBlockAngle3390, 0, 180),
    Real("$bh$", &CLineDissolveAS::m_BlockHeight, "block_height = ", kBlockHeight3389, 0.2f, 5.0f, "%#6.3f", "%#8.2f"),
    OutEffect<CLineDissolveAS>(),
    LoopDelay<CLineDissolveAS>()};
// Block height sits at index 4 and block angle at 3. Listing 4 before 3 puts height directly after
// width, so the two sizes are together.
const int kLineDissolveRows[] = {0, 5, 1, 2, 4, 3, 6};
// The variables follow their own order: last frame, width, height, angle, reverse effect, loop
// pause. Here the reverse effect (5) stays near the end, while the rows have it second. Index 0 is
// absent because the pause carries no variable.
const int kLineDissolveVariables[] = {1, 2, 4, 3, 5, 6};
const EngineSettings kLineDissolveList =
    Recording(List(kLineDissolveSettings, "CLineDissolveAS", kLineDissolveRows, kLineDissolveVariables), "");
constexpr ByCharKindInfo kLineDissolve{
    "$ldi$", "CLineDissolveAS", "Motion Scripts\\Line Dissolve", "Line Dissolve", nullptr, true, 982};

// Alpha Letters
const EngineSetting kAlphaLettersSettings[] = {
    Pause(),
    LastSubFrame<CAlphaLettersAS>(),
    Ranged("$le$", &CAlphaLettersAS::m_Levels, "levels = ", kNumberOfAlphaLevels3510, 4, 16),
    YesNo("$st$", &CAlphaLettersAS::m_Stay, "stay = ", kRetain100AlphaLetters3511),
    SubOrder<CAlphaLettersAS>(),
    OutEffect<CAlphaLettersAS>(),
    LoopDelay<CAlphaLettersAS>()};
// For the rows, only the reverse effect (5) moves, to second place.
const int kAlphaLettersRows[] = {0, 5, 1, 2, 3, 4, 6};
// For the script, stay (3) is listed before levels (2), the opposite of the row order. Keep the
// two arrays separate even where they look alike, since each may need a different change.
const int kAlphaLettersVariables[] = {1, 3, 2, 4, 5, 6};
const EngineSettings kAlphaLettersList =
    Recording(List(kAlphaLettersSettings, "CAlphaLettersAS", kAlphaLettersRows, kAlphaLettersVariables), "");
constexpr ByCharKindInfo kAlphaLetters{
    "$all$", "CAlphaLettersAS", "Motion Scripts\\Alpha Letters", "Alpha Letters", nullptr, true, 1012};

// Alpha Bars
const EngineSetting kAlphaBarsSettings[] = {
    Ranged("$ba$", &CAlphaBarsAS::m_Bars, "bars = ", kNumberOfBars3512, 2, 9),
    YesNo("$ve$", &CAlphaBarsAS::m_Vertical, "vertical = ", kVerticalBars3513),
    Colour("$co$", &CAlphaBarsAS::m_Color, "color = ", kColor2231),
    Ranged("$w1$", &CAlphaBarsAS::m_ThinWidth, "thin_width = ", kWidthOfThinnestBar3516, 0, 1000),
    Ranged("$w2$", &CAlphaBarsAS::m_ThickWidth, "thick_width = ", kWidthOfThickestBar3517, 0, 1000),
    Opacity("$a1$", &CAlphaBarsAS::m_ThinAlpha, "thin_alpha = ", kTransparencyOfThinnestBar3514),
    Opacity("$a2$", &CAlphaBarsAS::m_ThickAlpha, "thick_alpha = ", kTransparencyOfThickestBar3515),
    Blend(kBlendModeIgnoredUnlessFlash83520),
    Real("$s1$", &CAlphaBarsAS::m_MinSpeed, "min_speed = ", kMinimumSpeed3518, 0.0f, 10.0f, "%#5.1f", "%#8.2f"),
    Real("$s2$", &CAlphaBarsAS::m_MaxSpeed, "max_speed = ", kMaximumSpeed3519, 0.0f, 10.0f, "%#5.1f", "%#8.2f")};
// The table groups widths and then transparencies; the rows group by bar instead: transparency (5)
// and width (3) of the thinnest bar, then transparency (6) and width (4) of the thickest. The two
// speeds (8, 9) follow, and the blend mode (7) comes last.
const int kAlphaBarsRows[] = {0, 1, 2, 5, 3, 6, 4, 8, 9, 7};
// The script also groups by bar, but with the width first: 3, 5 for the thin bar and 4, 6 for the
// thick one. Index 0 is present because this table starts with the bar count, which has a
// variable, and has no pause.
const int kAlphaBarsVariables[] = {0, 1, 2, 3, 5, 4, 6, 7, 8, 9};
const EngineSettings kAlphaBarsList =
    Recording(List(kAlphaBarsSettings, "CAlphaBarsAS", kAlphaBarsRows, kAlphaBarsVariables), "");
constexpr ByCharKindInfo kAlphaBars{"$alb$", "CAlphaBarsAS", "Motion Scripts\\Alpha Bars", "Alpha Bars", nullptr, true,
                                    1013};

// Clockwise Sweep
const EngineSetting kClockwiseSettings[] = {
    Pause(), LastSubFrame<CClockwiseAS>(),
    YesNo("$cc$", &CClockwiseAS::m_CounterClock, "counter_clock = ", kCounterClockWiseMotion3523),
    OutEffect<CClockwiseAS>(), LoopDelay<CClockwiseAS>()};
// With five entries, the reverse effect at index 3 moves to second place and the direction flag
// (2) follows the last frame.
const int kClockwiseRows[] = {0, 3, 1, 2, 4};
const EngineSettings kClockwiseList = Recording(List(kClockwiseSettings, "CClockwiseAS", kClockwiseRows), "");
constexpr ByCharKindInfo kClockwise{
    "$clo$", "CClockwiseAS", "Motion Scripts\\Clockwise", "Clockwise Sweep", nullptr, true, 1014};

// Motion Path 1
const EngineSetting kMotionsSettings[] = {
    Line(Int("$mo$", &CMotionsAS::m_MotionPath, "motion = ", &C::AddMotionPathParm, &C::GetMotionPathParm),
         &MotionLine),
    Int("$mr$", &CMotionsAS::m_MaxRadius, "max_radius = ", &C::AddMaximumRadiusParm, &C::GetMaximumRadiusParm),
    Int("$uc$", &CMotionsAS::m_UseCenter, "use_center = ", &C::AddUseCenterParm, &C::GetUseCenterParm),
    Int("$fm$", &CMotionsAS::m_FlipMotion, "flip_motion = ", &C::AddMotionPathFlipParm, &C::GetMotionPathFlipParm),
    Int("$sc$", &CMotionsAS::m_Scaling, "scaling = ", &C::AddScalingParm, &C::GetScalingParm),
    Int("$fa$", &CMotionsAS::m_Fade, "fade = ", &C::AddFadeInParm, &C::GetFadeInParm),
    Pause(false, "CFloatToCenterAS"),
    OutEffect<CFloatToCenterAS>(),
    LastSubFrame<CFloatToCenterAS>(),
    SubDelay<CFloatToCenterAS>(),
    SubOrder<CFloatToCenterAS>(),
    Int("$gd$", &CFloatToCenterAS::m_GlowDelay, "glow_delay = ", &C::AddAfterImageDelayParm,
        &C::GetAfterImageDelayParm),
    RealBuilder("$gf$", &CFloatToCenterAS::m_GlowFactor, "glow_factor = ", &C::AddAfterImageTransparencyParm,
                &C::GetAfterImageTransparencyParm),
    LoopDelay<CFloatToCenterAS>()};
// The first six table entries belong to CMotionsAS and the rest to CFloatToCenterAS, with the
// pause at index 6 naming that second class. The rows start with the pause, reverse effect and
// speed (6, 7, 8), then show the six motion settings, then the remaining entries from 9 on.
const int kMotionsRows[] = {6, 7, 8, 0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13};
// The row order without index 6, the pause, which has no variable: 13 indexes for a table of 14
// entries.
const int kMotionsVariables[] = {7, 8, 0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 13};
const EngineSettings kMotionsList = Recording(List(kMotionsSettings, "CMotionsAS", kMotionsRows, kMotionsVariables), "");
// The class and script path say Motions, while users see "Motion Path 1".
constexpr ByCharKindInfo kMotions{"$mot$", "CMotionsAS", "Motion Scripts\\Motions", "Motion Path 1", nullptr,
                                  true,    908};

}  // namespace

// Lets a class derived from CBlockAS supply its own info and bundle, as CGrowingMaskAS does. The
// default constructor further down is the one for a plain Block Mask.
CBlockAS::CBlockAS(const ByCharKindInfo& info, const EngineSettings& settings) : CEngineKindAS(info, settings) {}

// Copies the part shared by the engine kinds first, then the two members that are handled here by
// hand. A member added to this class should be checked against this method, or Clone may return it
// with its default value.
void CBlockAS::CopyTo(CEffect& other) const
{
    CEngineKindAS::CopyTo(other);
    // The target may be another kind of effect. The cast then gives null and only the base part is
    // copied. A CGrowingMaskAS target passes the test because it derives from CBlockAS, so it
    // receives both values although its own table has no entry for them.
    if (auto* to = dynamic_cast<CBlockAS*>(&other)) {
        to->m_VarSize = m_VarSize;
        to->m_BlockOrder = m_BlockOrder;
    }
}

// Calls the CBlockAS version and not the engine one directly, so block size and order are carried
// over too. Skipping that level would lose them in a clone.
void CGrowingMaskAS::CopyTo(CEffect& other) const
{
    CBlockAS::CopyTo(other);
    // Narrower than the test in the base: a plain CBlockAS target gets the shared and block
    // values, but not these two, which it does not have.
    if (auto* to = dynamic_cast<CGrowingMaskAS*>(&other)) {
        to->m_Rotate = m_Rotate;
        to->m_EqualWh = m_EqualWh;
    }
}

// The constructors from here on follow this form. Info and bundle must be those of the class
// itself, since the bundle's member pointers are applied to this object and another kind may lack
// those members.
CReveal1by1AS::CReveal1by1AS() : CEngineKindAS(kReveal1by1, kReveal1by1List) {}

// Written out in every class because CloneOf takes the type to create from *this, whose static
// type here is the class that defines the method.
CEffect* CReveal1by1AS::Clone() const { return CloneOf(*this); }

CMergingPartsAS::CMergingPartsAS() : CEngineKindAS(kMergingParts, kMergingPartsList) {}

CEffect* CMergingPartsAS::Clone() const { return CloneOf(*this); }

CBarWriteOnAS::CBarWriteOnAS() : CEngineKindAS(kBarWriteOn, kBarWriteOnList) {}

CEffect* CBarWriteOnAS::Clone() const { return CloneOf(*this); }

CMovingMask1AS::CMovingMask1AS() : CEngineKindAS(kMovingMask1, kMovingMask1List) {}

CEffect* CMovingMask1AS::Clone() const { return CloneOf(*this); }

// Builds a plain Block Mask and leaves the member values alone. CGrowingMaskAS does not pass
// through here; it uses the constructor with parameters.
CBlockAS::CBlockAS() : CEngineKindAS(kBlock, kBlockList) {}

CEffect* CBlockAS::Clone() const { return CloneOf(*this); }

// Goes through CBlockAS with its own info and bundle, so it shares the block members but is
// described by the growing mask table.
CGrowingMaskAS::CGrowingMaskAS() : CBlockAS(kGrowingMask, kGrowingMaskList)
{
    // These assignments run after the CBlockAS constructor and replace its defaults: a new growing
    // mask starts as a single cell, 1 by 1, and not as a grid.
    m_Rows = 1;
    m_Cols = 1;
    m_Shape = 2;
}

CEffect* CGrowingMaskAS::Clone() const { return CloneOf(*this); }

CBlurAS::CBlurAS() : CEngineKindAS(kBlur, kBlurList) {}

CEffect* CBlurAS::Clone() const { return CloneOf(*this); }

CBlurAndFadeAS::CBlurAndFadeAS() : CEngineKindAS(kBlurAndFade, kBlurAndFadeList) {}

CEffect* CBlurAndFadeAS::Clone() const { return CloneOf(*this); }

CSweepingArcAS::CSweepingArcAS() : CEngineKindAS(kSweepingArc, kSweepingArcList) {}

CEffect* CSweepingArcAS::Clone() const { return CloneOf(*this); }

CMultiFadeAS::CMultiFadeAS() : CEngineKindAS(kMultiFade, kMultiFadeList) {}

CEffect* CMultiFadeAS::Clone() const { return CloneOf(*this); }

CMultiWipeAS::CMultiWipeAS() : CEngineKindAS(kMultiWipe, kMultiWipeList) {}

CEffect* CMultiWipeAS::Clone() const { return CloneOf(*this); }

CMouseTrailAS::CMouseTrailAS() : CEngineKindAS(kMouseTrail, kMouseTrailList) {}

CEffect* CMouseTrailAS::Clone() const { return CloneOf(*this); }

CFrameAS::CFrameAS() : CEngineKindAS(kFrame, kFrameList) {}

CEffect* CFrameAS::Clone() const { return CloneOf(*this); }

CSparklesAS::CSparklesAS() : CEngineKindAS(kSparkles, kSparklesList) {}

CEffect* CSparklesAS::Clone() const { return CloneOf(*this); }

CMouseSensitivityAS::CMouseSensitivityAS() : CEngineKindAS(kMouseSensitivity, kMouseSensitivityList) {}

CEffect* CMouseSensitivityAS::Clone() const { return CloneOf(*this); }

CFlickerAS::CFlickerAS() : CEngineKindAS(kFlicker, kFlickerList) {}

CEffect* CFlickerAS::Clone() const { return CloneOf(*this); }

CCursorWriteOnAS::CCursorWriteOnAS() : CEngineKindAS(kCursorWriteOn, kCursorWriteOnList) {}

CEffect* CCursorWriteOnAS::Clone() const { return CloneOf(*this); }

CExplosionAS::CExplosionAS() : CEngineKindAS(kExplosion, kExplosionList) {}

CEffect* CExplosionAS::Clone() const { return CloneOf(*this); }

CCrossAS::CCrossAS() : CEngineKindAS(kCross, kCrossList) {}

CEffect* CCrossAS::Clone() const { return CloneOf(*this); }

CBlur2AS::CBlur2AS() : CEngineKindAS(kBlur2, kBlur2List) {}

CEffect* CBlur2AS::Clone() const { return CloneOf(*this); }

// m_InitialWait belongs to a base class, so it cannot appear in the initializer list and is set in
// the body once the base is complete. Kinds that do not set it keep the base value.
CMovingBarsAS::CMovingBarsAS() : CEngineKindAS(kMovingBars, kMovingBarsList) { m_InitialWait = 10; }

CEffect* CMovingBarsAS::Clone() const { return CloneOf(*this); }

CBarSlideInAS::CBarSlideInAS() : CEngineKindAS(kBarSlideIn, kBarSlideInList) { m_InitialWait = 10; }

CEffect* CBarSlideInAS::Clone() const { return CloneOf(*this); }

// The default wait is chosen per kind: 10 for the two bar effects above, 5 here and in the next
// two, and 12 for Alpha Letters and Clockwise Sweep.
CRisingWaterAS::CRisingWaterAS() : CEngineKindAS(kRisingWater, kRisingWaterList) { m_InitialWait = 5; }

CEffect* CRisingWaterAS::Clone() const { return CloneOf(*this); }

CDisplacementAS::CDisplacementAS() : CEngineKindAS(kDisplacement, kDisplacementList) { m_InitialWait = 5; }

CEffect* CDisplacementAS::Clone() const { return CloneOf(*this); }

CLineDissolveAS::CLineDissolveAS() : CEngineKindAS(kLineDissolve, kLineDissolveList) { m_InitialWait = 5; }

CEffect* CLineDissolveAS::Clone() const { return CloneOf(*this); }

CAlphaLettersAS::CAlphaLettersAS() : CEngineKindAS(kAlphaLetters, kAlphaLettersList) { m_InitialWait = 12; }

CEffect* CAlphaLettersAS::Clone() const { return CloneOf(*this); }

// No starting wait is set because the Alpha Bars table has no pause entry to show or store it.
CAlphaBarsAS::CAlphaBarsAS() : CEngineKindAS(kAlphaBars, kAlphaBarsList) {}

CEffect* CAlphaBarsAS::Clone() const { return CloneOf(*this); }

CClockwiseAS::CClockwiseAS() : CEngineKindAS(kClockwise, kClockwiseList) { m_InitialWait = 12; }

CEffect* CClockwiseAS::Clone() const { return CloneOf(*this); }

// Reuses CFloatToCenterAS with the Motion Path 1 info and bundle. Both classes' members are
// therefore present, which the table relies on, since its entries point into both.
CMotionsAS::CMotionsAS() : CFloatToCenterAS(kMotions, kMotionsList)
{
    // All seven members belong to the parent and appear in the second half of the table. They are
    // set here because the parent's own defaults are meant for any kind built on it; its
    // constructor has already run, so these values win.
    m_OutEffect = 0;
    m_LastSubFrame = 20;
    m_SubDelay = 3;
    m_SubOrder = 0;
    m_GlowDelay = 1;
    m_GlowFactor = 0.5f;
    m_LoopDelay = -1;
}

CEffect* CMotionsAS::Clone() const { return CloneOf(*this); }

namespace effects {

// Creates an effect with default values from its tag; the caller owns the result. The whole tag is
// compared, dollar signs and letter case included, so "rev" does not match "$rev$". A new kind
// needs a branch here besides its table, info and constructor, or its tag will drop through to the
// last line. The tags must stay distinct, because the first match is returned.
CEffect* CreateLaterByCharEffect(std::string_view tag)
{
    // Comparing with the info constant and not with a repeated literal keeps the tag in one place:
    // a change in the constant is followed here.
    if (tag == kReveal1by1.tag)
        return new CReveal1by1AS;
    if (tag == kMergingParts.tag)
        return new CMergingPartsAS;
    if (tag == kBarWriteOn.tag)
        return new CBarWriteOnAS;
    if (tag == kMovingMask1.tag)
        return new CMovingMask1AS;
    if (tag == kBlock.tag)
        return new CBlockAS;
    if (tag == kGrowingMask.tag)
        return new CGrowingMaskAS;
    if (tag == kBlur.tag)
        return new CBlurAS;
    if (tag == kBlurAndFade.tag)
        return new CBlurAndFadeAS;
    if (tag == kSweepingArc.tag)
        return new CSweepingArcAS;
    if (tag == kMultiFade.tag)
        return new CMultiFadeAS;
    if (tag == kMultiWipe.tag)
        return new CMultiWipeAS;
    if (tag == kMouseTrail.tag)
        return new CMouseTrailAS;
    if (tag == kFrame.tag)
        return new CFrameAS;
    if (tag == kSparkles.tag)
        return new CSparklesAS;
    if (tag == kMouseSensitivity.tag)
        return new CMouseSensitivityAS;
    if (tag == kFlicker.tag)
        return new CFlickerAS;
    if (tag == kCursorWriteOn.tag)
        return new CCursorWriteOnAS;
    if (tag == kExplosion.tag)
        return new CExplosionAS;
    if (tag == kCross.tag)
        return new CCrossAS;
    if (tag == kBlur2.tag)
        return new CBlur2AS;
    if (tag == kMovingBars.tag)
        return new CMovingBarsAS;
    if (tag == kBarSlideIn.tag)
        return new CBarSlideInAS;
    if (tag == kRisingWater.tag)
        return new CRisingWaterAS;
    if (tag == kDisplacement.tag)
        return new CDisplacementAS;
    if (tag == kLineDissolve.tag)
        return new CLineDissolveAS;
    if (tag == kAlphaLetters.tag)
        return new CAlphaLettersAS;
    if (tag == kAlphaBars.tag)
        return new CAlphaBarsAS;
    if (tag == kClockwise.tag)
        return new CClockwiseAS;
    if (tag == kMotions.tag)
        return new CMotionsAS;
    // Tags that match none of these kinds, an empty one included, are passed on unchanged, and the
    // result of that call is returned as it is.
    return CreateLibraryClipByCharEffect(tag);
}

}  // namespace effects
