// The readers that follow one rule each: the row of the builder's label,
// its value taken as it stands, inverted or mapped back to the stored form.
#include "effects/MotionScriptEffect.h"
#include "effects/MotionScriptLabels.h"

using namespace effects::labels;

// The plain readers all work like this one. The label's id is the key of the row, and
// GetCurSelByKey writes into out by reference, with nothing converted or range-checked here. The
// method returns nothing, so it cannot tell its caller whether the list had such a row.
void CMotionScriptEffect::GetPauseBetweenLoopsMsecParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kPauseBetweenLoopsMsec.id, out);
}
void CMotionScriptEffect::GetSpinsPerCharacterParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kSpinsPerCharacter.id, out);
}
// Read from its own row, apart from the one GetPauseBetweenCharactersFramesParm uses. No
// conversion between the two units takes place here, so the caller has to pick the reader that
// fits the unit its effect stores.
void CMotionScriptEffect::GetPauseBetweenCharactersMsecParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kPauseBetweenCharactersMsec.id, out);
}
// Five readers share the kSpeed row and differ just in their table, so calling the wrong one
// yields a plausible number on another scale. The third entry is -0.5 here, 12 in
// GetSpeedDelayParm, 30 in both GetSpeed5To50Parm and GetSpeed10To70Parm, and 300 in
// GetSpeed100To1000Parm.
void CMotionScriptEffect::GetSpeedFactorParm(const CMotionScriptParmList& list, float& out)
{
    // The order of the table carries the meaning. Moving an entry, or inserting one in the middle,
    // would change the number behind a choice without any error from the compiler.
    ReadIndexed(list, kSpeed, { -0.1f, -0.3f, -0.5f, -0.7f, -0.9f }, out);
}
// The numbers fall as the table goes on, from 30 for the first entry to 4 for the last, so a
// larger result comes from an earlier choice. GetSpeedFramesParm has the same five numbers as
// integers, under a row of its own.
void CMotionScriptEffect::GetSpeedDelayParm(const CMotionScriptParmList& list, float& out)
{
    ReadIndexed(list, kSpeed, { 30.0f, 20.0f, 12.0f, 6.0f, 4.0f }, out);
}
// The steps are 10, 15, 10 and 10, so the value cannot be computed from the position by one
// multiplication and the table has to be spelled out.
void CMotionScriptEffect::GetSpeed5To50Parm(const CMotionScriptParmList& list, float& out)
{
    ReadIndexed(list, kSpeed, { 5.0f, 15.0f, 30.0f, 40.0f, 50.0f }, out);
}
// This table shares numbers with the one in GetSpeed5To50Parm but not their places: 30 is the
// third entry in both, while 50 is the last entry there and the fourth here. A stored number alone
// therefore does not tell which table it came from.
void CMotionScriptEffect::GetSpeed10To70Parm(const CMotionScriptParmList& list, float& out)
{
    ReadIndexed(list, kSpeed, { 10.0f, 20.0f, 30.0f, 50.0f, 70.0f }, out);
}
// The first three entries lie 100 apart, then come steps of 200 and 500. The last choice thus
// doubles the one before it.
void CMotionScriptEffect::GetSpeed100To1000Parm(const CMotionScriptParmList& list, float& out)
{
    ReadIndexed(list, kSpeed, { 100.0f, 200.0f, 300.0f, 500.0f, 1000.0f }, out);
}
// Each entry doubles the one before it up to 4, but the last step goes from 4 to 6. A formula
// based on doubling would give 8 there, so the table must stay.
void CMotionScriptEffect::GetGravityParm(const CMotionScriptParmList& list, float& out)
{
    ReadIndexed(list, kGravity, { 0.5f, 1.0f, 2.0f, 4.0f, 6.0f }, out);
}
// The coefficient shrinks down the table, from 0.99 to 0.85, so a later choice gives a smaller
// number. GetBounceCoefficientParm runs the other way, and the two tables cannot be swapped or
// merged.
void CMotionScriptEffect::GetDragCoefficientParm(const CMotionScriptParmList& list, float& out)
{
    ReadIndexed(list, kDragCoefficient, { 0.99f, 0.98f, 0.95f, 0.9f, 0.85f }, out);
}
// The coefficient rises with the choice and stays below 1 even at the last entry, 0.98. The steps
// are 0.05 three times and then 0.03, which keeps the end of the table under 1 where another full
// step would reach it.
void CMotionScriptEffect::GetBounceCoefficientParm(const CMotionScriptParmList& list, float& out)
{
    ReadIndexed(list, kBounceCoefficient, { 0.8f, 0.85f, 0.9f, 0.95f, 0.98f }, out);
}
// No table is involved, unlike in GetBounceCoefficientParm next to it: the integer that the row
// answers with is the result itself.
void CMotionScriptEffect::GetMaxBounceHeightParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kMaxBounceHeight.id, out);
}
void CMotionScriptEffect::GetHeightOfEffectParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kHeightOfEffect.id, out);
}
void CMotionScriptEffect::GetHorizontalScaleAmplitudeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kHorizontalScaleAmplitude.id, out);
}
void CMotionScriptEffect::GetVerticalScaleAmplitudeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kVerticalScaleAmplitude.id, out);
}
void CMotionScriptEffect::GetHorizontalPositionAmplitudeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kHorizontalPositionAmplitude.id, out);
}
void CMotionScriptEffect::GetVerticalPositionAmplitudeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kVerticalPositionAmplitude.id, out);
}
void CMotionScriptEffect::GetDecodesPerCharacterParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kDecodesPerCharacter.id, out);
}
void CMotionScriptEffect::GetInitialScaleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kInitialScale.id, out);
}
void CMotionScriptEffect::GetFinalScaleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kFinalScale.id, out);
}
// The row holds the complement of the stored number, so a row value of 30 comes out as 70. The
// third argument is a fixed 100: if ReadInteger hands that back, out becomes 0, whatever the
// caller had put there. The subtraction is not clamped, so it maps 0 to 100 onto 100 to 0 and
// leaves the range for anything outside.
void CMotionScriptEffect::GetInitialTransparencyParm(const CMotionScriptParmList& list, int& out)
{
    out = 100 - ReadInteger(list, kInitialTransparency, 100);
}
// The angle is passed on as the row holds it. It is neither wrapped into one turn nor converted to
// another unit here, so both are up to the code that uses it.
void CMotionScriptEffect::GetInitialAngleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kInitialAngle.id, out);
}
void CMotionScriptEffect::GetInitialVerticalOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kInitialVerticalOffset.id, out);
}
void CMotionScriptEffect::GetInitialHorizontalOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kInitialHorizontalOffset.id, out);
}
// This offset has a label id of its own, apart from the vertical and horizontal offsets read
// above. Reading one of the three says nothing about the other two.
void CMotionScriptEffect::GetInitialOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kInitialOffset.id, out);
}
void CMotionScriptEffect::GetInitialVerticalScaleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kInitialVerticalScale.id, out);
}
void CMotionScriptEffect::GetInitialHorizontalScaleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kInitialHorizontalScale.id, out);
}
void CMotionScriptEffect::GetEllipseSemimajorAxisParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kEllipseSemimajorAxis.id, out);
}
void CMotionScriptEffect::GetEllipseSemiminorAxisParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kEllipseSemiminorAxis.id, out);
}
void CMotionScriptEffect::GetInitialPolarAngleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kInitialPolarAngle.id, out);
}
// The initial and the final angle are read by separate calls and never compared here, so a final
// angle below the initial one is passed on as it is.
void CMotionScriptEffect::GetFinalPolarAngleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kFinalPolarAngle.id, out);
}
void CMotionScriptEffect::GetInitialCharacterTiltParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kInitialCharacterTilt.id, out);
}
void CMotionScriptEffect::GetMaxVerticalOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kMaxVerticalOffset.id, out);
}
void CMotionScriptEffect::GetMaxVerticalScaleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kMaxVerticalScale.id, out);
}
void CMotionScriptEffect::GetMaxHorizontalScaleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kMaxHorizontalScale.id, out);
}
void CMotionScriptEffect::GetPauseBeforeZoomOutParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kPauseBeforeZoomOut.id, out);
}
// CBooleanParmItem adds "true" as its first choice and "false" as its second, and treats index 0
// as true. For a row of that type a selection of 0 therefore means yes, the opposite of C++ truth.
// This reader does not translate it, so out must not be tested as if it were a bool.
void CMotionScriptEffect::GetReverseEffectParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kReverseEffect.id, out);
}
// The result is an int, so the table holds integers, although the numbers match those in
// GetSpeedDelayParm. The key is kSpeedFrames and not kSpeed, so a list that has just the other row
// does not serve this reader.
void CMotionScriptEffect::GetSpeedFramesParm(const CMotionScriptParmList& list, int& out)
{
    ReadIndexed(list, kSpeedFrames, { 30, 20, 12, 6, 4 }, out);
}
void CMotionScriptEffect::GetPauseBetweenCharactersFramesParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kPauseBetweenCharactersFrames.id, out);
}
void CMotionScriptEffect::GetFlowDirectionParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kFlowDirection.id, out);
}
void CMotionScriptEffect::GetAfterImageDelayParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kAfterImageDelay.id, out);
}
// Unlike the integer transparencies, this one is a float and is not subtracted from 100. Inverting
// it to match the others would change the stored value. The current value of out goes in as the
// third argument, so the caller must have set it before the call.
void CMotionScriptEffect::GetAfterImageTransparencyParm(const CMotionScriptParmList& list, float& out)
{
    out = ReadNumber(list, kAfterImageTransparency, out);
}
void CMotionScriptEffect::GetMaximumAmplitudeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kMaximumAmplitude.id, out);
}
void CMotionScriptEffect::GetShadowOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kShadowOffset.id, out);
}
void CMotionScriptEffect::GetShadowDirectionParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kShadowDirection.id, out);
}
// Inverted in the same way as GetInitialTransparencyParm, again with a fixed 100 as the third
// argument. The previous content of out is never read, so the caller need not initialise it.
void CMotionScriptEffect::GetShadowTransparencyParm(const CMotionScriptParmList& list, int& out)
{
    out = 100 - ReadInteger(list, kShadowTransparency, 100);
}
void CMotionScriptEffect::GetLinearSpeedParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kLinearSpeed.id, out);
}
void CMotionScriptEffect::GetBlindsSizeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kBlindsSize.id, out);
}
// The colour readers both read and write out: its current value is passed to ReadColor before the
// result is assigned. An uninitialised variable must not be passed in.
void CMotionScriptEffect::GetColorParm(const CMotionScriptParmList& list, int& out)
{
    out = ReadColor(list, kColor, out);
}
void CMotionScriptEffect::GetColor1Parm(const CMotionScriptParmList& list, int& out)
{
    out = ReadColor(list, kColor1, out);
}
// The first and the second colour have separate ids and separate calls, so a caller that needs the
// pair has to make both and supply a starting value for each.
void CMotionScriptEffect::GetColor2Parm(const CMotionScriptParmList& list, int& out)
{
    out = ReadColor(list, kColor2, out);
}
// A row value of 25 gives 75. With the fixed 100 as the third argument, a result equal to that
// argument gives 0 and not the caller's earlier value, which is where this differs from
// GetTransparencyPctParm.
void CMotionScriptEffect::GetTransparency1Parm(const CMotionScriptParmList& list, int& out)
{
    out = 100 - ReadInteger(list, kTransparency1, 100);
}
void CMotionScriptEffect::GetTransparency2Parm(const CMotionScriptParmList& list, int& out)
{
    out = 100 - ReadInteger(list, kTransparency2, 100);
}
void CMotionScriptEffect::GetCycleSpeedParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kCycleSpeed.id, out);
}
// Reads the same row as GetCycleSpeedParm, by the same id. A change to the kCycleSpeed label or to
// its row therefore affects both readers.
void CMotionScriptEffect::GetCycleSpeedRangeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kCycleSpeed.id, out);
}
void CMotionScriptEffect::GetSpectrumSizeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kSpectrumSize.id, out);
}
void CMotionScriptEffect::GetSpectrumStartParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kSpectrumStart.id, out);
}
void CMotionScriptEffect::GetRainbowSpectrumParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kRainbowSpectrum.id, out);
}
void CMotionScriptEffect::GetVerticalEffectParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kVerticalEffect.id, out);
}
// Inverted although its name does not mention transparency: a row value of 80 is stored as 20.
// Code that writes the row has to apply the same subtraction, or a value would flip on each round
// trip.
void CMotionScriptEffect::GetColorDueToEffectParm(const CMotionScriptParmList& list, int& out)
{
    out = 100 - ReadInteger(list, kColorDueToEffect, 100);
}
void CMotionScriptEffect::GetVisibleCharactersParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kVisibleCharacters.id, out);
}
void CMotionScriptEffect::GetStartBlankParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kStartBlank.id, out);
}
void CMotionScriptEffect::GetOriginalTextVisibleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kOriginalTextVisible.id, out);
}
void CMotionScriptEffect::GetAlphaDecreaseSpeedParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kAlphaDecreaseSpeed.id, out);
}
void CMotionScriptEffect::GetSpeedPixelsPerFrameParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kSpeedPixelsPerFrame.id, out);
}
void CMotionScriptEffect::GetOrientationParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kOrientation.id, out);
}
void CMotionScriptEffect::GetSpaceBetweenColumnsParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kSpaceBetweenColumns.id, out);
}
void CMotionScriptEffect::GetFadeInParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kFadeIn.id, out);
}
void CMotionScriptEffect::GetRotationMotionParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kRotationMotion.id, out);
}
void CMotionScriptEffect::GetOriginateFromCenterParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kOriginateFromCenter.id, out);
}
void CMotionScriptEffect::GetMinimumOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kMinimumOffset.id, out);
}
// The minimum and the maximum are read independently, and this reader does not swap or check them.
// A caller that needs them in order has to compare them after both calls.
void CMotionScriptEffect::GetMaximumOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kMaximumOffset.id, out);
}
void CMotionScriptEffect::GetRightToLeftParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kRightToLeft.id, out);
}
void CMotionScriptEffect::GetAngleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kAngle.id, out);
}
void CMotionScriptEffect::GetWidthParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kWidth.id, out);
}
void CMotionScriptEffect::GetCyclesParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kCycles.id, out);
}
void CMotionScriptEffect::GetZoomInParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kZoomIn.id, out);
}
void CMotionScriptEffect::GetReverseRotationParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kReverseRotation.id, out);
}
void CMotionScriptEffect::GetAngleOfEntryParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kAngleOfEntry.id, out);
}
void CMotionScriptEffect::GetMarginParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kMargin.id, out);
}
void CMotionScriptEffect::GetBackgroundColorParm(const CMotionScriptParmList& list, int& out)
{
    out = ReadColor(list, kBackgroundColor, out);
}
// Here the third argument is the caller's value turned into the row's form, so the two
// subtractions cancel if ReadInteger hands it back. With out at 30 the argument is 70, and 100 -
// 70 restores 30. A fixed 100, as in GetShadowTransparencyParm, would give 0 instead. The caller
// must set out first.
void CMotionScriptEffect::GetBackgroundTransparencyParm(const CMotionScriptParmList& list, int& out)
{
    out = 100 - ReadInteger(list, kBackgroundTransparency, 100 - out);
}
void CMotionScriptEffect::GetDoubleFlamesInHeightParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kDoubleFlamesInHeight.id, out);
}
void CMotionScriptEffect::GetCalmFlamesParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kCalmFlames.id, out);
}
// Uses the caller-preserving form of the inversion. An out of 0 is passed as 100 and returns as 0,
// while a row value of 40 replaces it with 60.
void CMotionScriptEffect::GetTransparencyPctParm(const CMotionScriptParmList& list, int& out)
{
    out = 100 - ReadInteger(list, kTransparencyPct, 100 - out);
}
// The ratio is a float, so it goes through ReadNumber; GetCurSelByKey is used in this class with
// integers. Because out is also an argument, it needs a defined value before the call.
void CMotionScriptEffect::GetYXRatioParm(const CMotionScriptParmList& list, float& out)
{
    out = ReadNumber(list, kYXRatio, out);
}
void CMotionScriptEffect::GetQuickReturnParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kQuickReturn.id, out);
}
void CMotionScriptEffect::GetDistanceParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kDistance.id, out);
}
void CMotionScriptEffect::GetEffectAngleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kEffectAngle.id, out);
}
void CMotionScriptEffect::GetRotateParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kRotate.id, out);
}
void CMotionScriptEffect::GetHorizontalOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kHorizontalOffset.id, out);
}
void CMotionScriptEffect::GetVerticalOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kVerticalOffset.id, out);
}
void CMotionScriptEffect::GetEffectIntensityParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kEffectIntensity.id, out);
}
void CMotionScriptEffect::GetEffectScaleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kEffectScale.id, out);
}
void CMotionScriptEffect::Get4PartEffectParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(k4PartEffect.id, out);
}
void CMotionScriptEffect::GetZoomMaskParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kZoomMask.id, out);
}
void CMotionScriptEffect::GetRotateDegreesParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kRotateDegrees.id, out);
}
// No lower bound is applied to the number of rows or columns. A zero in the row would be passed on
// as zero, which matters to code that divides by it.
void CMotionScriptEffect::GetRowsParm(const CMotionScriptParmList& list, int& out) { list.GetCurSelByKey(kRows.id, out); }
void CMotionScriptEffect::GetColumnsParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kColumns.id, out);
}
void CMotionScriptEffect::GetShapeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kShape.id, out);
}
void CMotionScriptEffect::GetVariableBlockSizeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kVariableBlockSize.id, out);
}
// The number is passed on undecoded. What it stands for depends on the choices that were added to
// the row, so reordering those can change the meaning for the code that uses out.
void CMotionScriptEffect::GetDirectionParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kDirection.id, out);
}
void CMotionScriptEffect::GetMouseSensitiveParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kMouseSensitive.id, out);
}
void CMotionScriptEffect::GetStrongnessOfEffectParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kStrongnessOfEffect.id, out);
}
void CMotionScriptEffect::GetMotionPathParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kMotionPath.id, out);
}
void CMotionScriptEffect::GetMaximumRadiusParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kMaximumRadius.id, out);
}
void CMotionScriptEffect::GetUseCenterParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kUseCenter.id, out);
}
void CMotionScriptEffect::GetMotionPathFlipParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kMotionPathFlip.id, out);
}
void CMotionScriptEffect::GetScalingParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kScaling.id, out);
}
// The count of frames is taken as it stands, and this reader does not compare it with the one from
// GetNumberOfFramesForMaxAlphaParm.
void CMotionScriptEffect::GetNumberOfFramesToFadeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kNumberOfFramesToFade.id, out);
}
void CMotionScriptEffect::GetNumberOfFramesForMaxAlphaParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kNumberOfFramesForMaxAlpha.id, out);
}
void CMotionScriptEffect::GetWipeInDirectionParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kWipeInDirection.id, out);
}
// The directions for wiping in and out have separate ids, so neither is derived from the other,
// and an effect that uses both needs two calls.
void CMotionScriptEffect::GetWipeOutDirectionParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kWipeOutDirection.id, out);
}
void CMotionScriptEffect::GetNumberOfFramesForWipeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kNumberOfFramesForWipe.id, out);
}
// Follows GetBackgroundTransparencyParm: out is inverted on the way in and the result on the way
// out. Changing just one of the two subtractions would turn a kept value of 20 into 80.
void CMotionScriptEffect::GetBarTransparencyParm(const CMotionScriptParmList& list, int& out)
{
    out = 100 - ReadInteger(list, kBarTransparency, 100 - out);
}
void CMotionScriptEffect::GetMaskWidthAndHeightEqualParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kMaskWidthAndHeightEqual.id, out);
}
void CMotionScriptEffect::GetRadiusParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kRadius.id, out);
}
void CMotionScriptEffect::GetStartingAngleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kStartingAngle.id, out);
}
// Has a label id separate from kFinalPolarAngle, so this reader and GetFinalPolarAngleParm are not
// interchangeable, although both take the row's integer as it stands.
void CMotionScriptEffect::GetFinalAngleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetCurSelByKey(kFinalAngle.id, out);
}
