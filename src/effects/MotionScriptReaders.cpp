// The readers that follow one rule each: the row of the builder's label,
// its value taken as it stands, inverted or mapped back to the stored form.
#include "effects/MotionScriptEffect.h"
#include "effects/MotionScriptLabels.h"

using namespace effects::labels;

void CMotionScriptEffect::GetPauseBetweenLoopsMsecParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kPauseBetweenLoopsMsec.id, out);
}
void CMotionScriptEffect::GetSpinsPerCharacterParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kSpinsPerCharacter.id, out);
}
void CMotionScriptEffect::GetPauseBetweenCharactersMsecParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kPauseBetweenCharactersMsec.id, out);
}
void CMotionScriptEffect::GetSpeedFactorParm(const CMotionScriptParmList& list, float& out)
{
    ReadIndexed(list, kSpeed, { -0.1f, -0.3f, -0.5f, -0.7f, -0.9f }, out);
}
void CMotionScriptEffect::GetSpeedDelayParm(const CMotionScriptParmList& list, float& out)
{
    ReadIndexed(list, kSpeed, { 30.0f, 20.0f, 12.0f, 6.0f, 4.0f }, out);
}
void CMotionScriptEffect::GetSpeed5To50Parm(const CMotionScriptParmList& list, float& out)
{
    ReadIndexed(list, kSpeed, { 5.0f, 15.0f, 30.0f, 40.0f, 50.0f }, out);
}
void CMotionScriptEffect::GetSpeed10To70Parm(const CMotionScriptParmList& list, float& out)
{
    ReadIndexed(list, kSpeed, { 10.0f, 20.0f, 30.0f, 50.0f, 70.0f }, out);
}
void CMotionScriptEffect::GetSpeed100To1000Parm(const CMotionScriptParmList& list, float& out)
{
    ReadIndexed(list, kSpeed, { 100.0f, 200.0f, 300.0f, 500.0f, 1000.0f }, out);
}
void CMotionScriptEffect::GetGravityParm(const CMotionScriptParmList& list, float& out)
{
    ReadIndexed(list, kGravity, { 0.5f, 1.0f, 2.0f, 4.0f, 6.0f }, out);
}
void CMotionScriptEffect::GetDragCoefficientParm(const CMotionScriptParmList& list, float& out)
{
    ReadIndexed(list, kDragCoefficient, { 0.99f, 0.98f, 0.95f, 0.9f, 0.85f }, out);
}
void CMotionScriptEffect::GetBounceCoefficientParm(const CMotionScriptParmList& list, float& out)
{
    ReadIndexed(list, kBounceCoefficient, { 0.8f, 0.85f, 0.9f, 0.95f, 0.98f }, out);
}
void CMotionScriptEffect::GetMaxBounceHeightParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kMaxBounceHeight.id, out);
}
void CMotionScriptEffect::GetHeightOfEffectParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kHeightOfEffect.id, out);
}
void CMotionScriptEffect::GetHorizontalScaleAmplitudeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kHorizontalScaleAmplitude.id, out);
}
void CMotionScriptEffect::GetVerticalScaleAmplitudeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kVerticalScaleAmplitude.id, out);
}
void CMotionScriptEffect::GetHorizontalPositionAmplitudeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kHorizontalPositionAmplitude.id, out);
}
void CMotionScriptEffect::GetVerticalPositionAmplitudeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kVerticalPositionAmplitude.id, out);
}
void CMotionScriptEffect::GetDecodesPerCharacterParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kDecodesPerCharacter.id, out);
}
void CMotionScriptEffect::GetInitialScaleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kInitialScale.id, out);
}
void CMotionScriptEffect::GetFinalScaleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kFinalScale.id, out);
}
void CMotionScriptEffect::GetInitialTransparencyParm(const CMotionScriptParmList& list, int& out)
{
    out = 100 - ReadInteger(list, kInitialTransparency, 100);
}
void CMotionScriptEffect::GetInitialAngleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kInitialAngle.id, out);
}
void CMotionScriptEffect::GetInitialVerticalOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kInitialVerticalOffset.id, out);
}
void CMotionScriptEffect::GetInitialHorizontalOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kInitialHorizontalOffset.id, out);
}
void CMotionScriptEffect::GetInitialOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kInitialOffset.id, out);
}
void CMotionScriptEffect::GetInitialVerticalScaleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kInitialVerticalScale.id, out);
}
void CMotionScriptEffect::GetInitialHorizontalScaleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kInitialHorizontalScale.id, out);
}
void CMotionScriptEffect::GetEllipseSemimajorAxisParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kEllipseSemimajorAxis.id, out);
}
void CMotionScriptEffect::GetEllipseSemiminorAxisParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kEllipseSemiminorAxis.id, out);
}
void CMotionScriptEffect::GetInitialPolarAngleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kInitialPolarAngle.id, out);
}
void CMotionScriptEffect::GetFinalPolarAngleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kFinalPolarAngle.id, out);
}
void CMotionScriptEffect::GetInitialCharacterTiltParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kInitialCharacterTilt.id, out);
}
void CMotionScriptEffect::GetMaxVerticalOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kMaxVerticalOffset.id, out);
}
void CMotionScriptEffect::GetMaxVerticalScaleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kMaxVerticalScale.id, out);
}
void CMotionScriptEffect::GetMaxHorizontalScaleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kMaxHorizontalScale.id, out);
}
void CMotionScriptEffect::GetPauseBeforeZoomOutParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kPauseBeforeZoomOut.id, out);
}
void CMotionScriptEffect::GetReverseEffectParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kReverseEffect.id, out);
}
void CMotionScriptEffect::GetSpeedFramesParm(const CMotionScriptParmList& list, int& out)
{
    ReadIndexed(list, kSpeedFrames, { 30, 20, 12, 6, 4 }, out);
}
void CMotionScriptEffect::GetPauseBetweenCharactersFramesParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kPauseBetweenCharactersFrames.id, out);
}
void CMotionScriptEffect::GetFlowDirectionParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kFlowDirection.id, out);
}
void CMotionScriptEffect::GetAfterImageDelayParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kAfterImageDelay.id, out);
}
void CMotionScriptEffect::GetAfterImageTransparencyParm(const CMotionScriptParmList& list, float& out)
{
    out = ReadNumber(list, kAfterImageTransparency, out);
}
void CMotionScriptEffect::GetMaximumAmplitudeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kMaximumAmplitude.id, out);
}
void CMotionScriptEffect::GetShadowOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kShadowOffset.id, out);
}
void CMotionScriptEffect::GetShadowDirectionParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kShadowDirection.id, out);
}
void CMotionScriptEffect::GetShadowTransparencyParm(const CMotionScriptParmList& list, int& out)
{
    out = 100 - ReadInteger(list, kShadowTransparency, 100);
}
void CMotionScriptEffect::GetLinearSpeedParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kLinearSpeed.id, out);
}
void CMotionScriptEffect::GetBlindsSizeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kBlindsSize.id, out);
}
void CMotionScriptEffect::GetColorParm(const CMotionScriptParmList& list, int& out)
{
    out = ReadColor(list, kColor, out);
}
void CMotionScriptEffect::GetColor1Parm(const CMotionScriptParmList& list, int& out)
{
    out = ReadColor(list, kColor1, out);
}
void CMotionScriptEffect::GetColor2Parm(const CMotionScriptParmList& list, int& out)
{
    out = ReadColor(list, kColor2, out);
}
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
    list.GetIntValue(kCycleSpeed.id, out);
}
void CMotionScriptEffect::GetCycleSpeedRangeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kCycleSpeed.id, out);
}
void CMotionScriptEffect::GetSpectrumSizeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kSpectrumSize.id, out);
}
void CMotionScriptEffect::GetSpectrumStartParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kSpectrumStart.id, out);
}
void CMotionScriptEffect::GetRainbowSpectrumParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kRainbowSpectrum.id, out);
}
void CMotionScriptEffect::GetVerticalEffectParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kVerticalEffect.id, out);
}
void CMotionScriptEffect::GetColorDueToEffectParm(const CMotionScriptParmList& list, int& out)
{
    out = 100 - ReadInteger(list, kColorDueToEffect, 100);
}
void CMotionScriptEffect::GetVisibleCharactersParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kVisibleCharacters.id, out);
}
void CMotionScriptEffect::GetStartBlankParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kStartBlank.id, out);
}
void CMotionScriptEffect::GetOriginalTextVisibleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kOriginalTextVisible.id, out);
}
void CMotionScriptEffect::GetAlphaDecreaseSpeedParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kAlphaDecreaseSpeed.id, out);
}
void CMotionScriptEffect::GetSpeedPixelsPerFrameParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kSpeedPixelsPerFrame.id, out);
}
void CMotionScriptEffect::GetOrientationParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kOrientation.id, out);
}
void CMotionScriptEffect::GetSpaceBetweenColumnsParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kSpaceBetweenColumns.id, out);
}
void CMotionScriptEffect::GetFadeInParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kFadeIn.id, out);
}
void CMotionScriptEffect::GetRotationMotionParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kRotationMotion.id, out);
}
void CMotionScriptEffect::GetOriginateFromCenterParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kOriginateFromCenter.id, out);
}
void CMotionScriptEffect::GetMinimumOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kMinimumOffset.id, out);
}
void CMotionScriptEffect::GetMaximumOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kMaximumOffset.id, out);
}
void CMotionScriptEffect::GetRightToLeftParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kRightToLeft.id, out);
}
void CMotionScriptEffect::GetAngleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kAngle.id, out);
}
void CMotionScriptEffect::GetWidthParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kWidth.id, out);
}
void CMotionScriptEffect::GetCyclesParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kCycles.id, out);
}
void CMotionScriptEffect::GetZoomInParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kZoomIn.id, out);
}
void CMotionScriptEffect::GetReverseRotationParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kReverseRotation.id, out);
}
void CMotionScriptEffect::GetAngleOfEntryParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kAngleOfEntry.id, out);
}
void CMotionScriptEffect::GetMarginParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kMargin.id, out);
}
void CMotionScriptEffect::GetBackgroundColorParm(const CMotionScriptParmList& list, int& out)
{
    out = ReadColor(list, kBackgroundColor, out);
}
void CMotionScriptEffect::GetBackgroundTransparencyParm(const CMotionScriptParmList& list, int& out)
{
    out = 100 - ReadInteger(list, kBackgroundTransparency, 100 - out);
}
void CMotionScriptEffect::GetDoubleFlamesInHeightParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kDoubleFlamesInHeight.id, out);
}
void CMotionScriptEffect::GetCalmFlamesParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kCalmFlames.id, out);
}
void CMotionScriptEffect::GetTransparencyPctParm(const CMotionScriptParmList& list, int& out)
{
    out = 100 - ReadInteger(list, kTransparencyPct, 100 - out);
}
void CMotionScriptEffect::GetYXRatioParm(const CMotionScriptParmList& list, float& out)
{
    out = ReadNumber(list, kYXRatio, out);
}
void CMotionScriptEffect::GetQuickReturnParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kQuickReturn.id, out);
}
void CMotionScriptEffect::GetDistanceParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kDistance.id, out);
}
void CMotionScriptEffect::GetEffectAngleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kEffectAngle.id, out);
}
void CMotionScriptEffect::GetRotateParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kRotate.id, out);
}
void CMotionScriptEffect::GetHorizontalOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kHorizontalOffset.id, out);
}
void CMotionScriptEffect::GetVerticalOffsetParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kVerticalOffset.id, out);
}
void CMotionScriptEffect::GetEffectIntensityParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kEffectIntensity.id, out);
}
void CMotionScriptEffect::GetEffectScaleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kEffectScale.id, out);
}
void CMotionScriptEffect::Get4PartEffectParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(k4PartEffect.id, out);
}
void CMotionScriptEffect::GetZoomMaskParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kZoomMask.id, out);
}
void CMotionScriptEffect::GetRotateDegreesParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kRotateDegrees.id, out);
}
void CMotionScriptEffect::GetRowsParm(const CMotionScriptParmList& list, int& out) { list.GetIntValue(kRows.id, out); }
void CMotionScriptEffect::GetColumnsParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kColumns.id, out);
}
void CMotionScriptEffect::GetShapeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kShape.id, out);
}
void CMotionScriptEffect::GetVariableBlockSizeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kVariableBlockSize.id, out);
}
void CMotionScriptEffect::GetDirectionParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kDirection.id, out);
}
void CMotionScriptEffect::GetMouseSensitiveParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kMouseSensitive.id, out);
}
void CMotionScriptEffect::GetStrongnessOfEffectParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kStrongnessOfEffect.id, out);
}
void CMotionScriptEffect::GetMotionPathParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kMotionPath.id, out);
}
void CMotionScriptEffect::GetMaximumRadiusParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kMaximumRadius.id, out);
}
void CMotionScriptEffect::GetUseCenterParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kUseCenter.id, out);
}
void CMotionScriptEffect::GetMotionPathFlipParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kMotionPathFlip.id, out);
}
void CMotionScriptEffect::GetScalingParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kScaling.id, out);
}
void CMotionScriptEffect::GetNumberOfFramesToFadeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kNumberOfFramesToFade.id, out);
}
void CMotionScriptEffect::GetNumberOfFramesForMaxAlphaParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kNumberOfFramesForMaxAlpha.id, out);
}
void CMotionScriptEffect::GetWipeInDirectionParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kWipeInDirection.id, out);
}
void CMotionScriptEffect::GetWipeOutDirectionParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kWipeOutDirection.id, out);
}
void CMotionScriptEffect::GetNumberOfFramesForWipeParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kNumberOfFramesForWipe.id, out);
}
void CMotionScriptEffect::GetBarTransparencyParm(const CMotionScriptParmList& list, int& out)
{
    out = 100 - ReadInteger(list, kBarTransparency, 100 - out);
}
void CMotionScriptEffect::GetMaskWidthAndHeightEqualParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kMaskWidthAndHeightEqual.id, out);
}
void CMotionScriptEffect::GetRadiusParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kRadius.id, out);
}
void CMotionScriptEffect::GetStartingAngleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kStartingAngle.id, out);
}
void CMotionScriptEffect::GetFinalAngleParm(const CMotionScriptParmList& list, int& out)
{
    list.GetIntValue(kFinalAngle.id, out);
}
