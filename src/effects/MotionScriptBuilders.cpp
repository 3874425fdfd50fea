// The builders that follow one rule each: a label, a kind with its range
// or choices, and the stored value turned into the row's first value.
#include "effects/MotionScriptEffect.h"
#include "effects/MotionScriptLabels.h"

using namespace effects::labels;

namespace {

const std::vector<std::string> kYesNoChoices { "no", "yes" };
const std::vector<std::string> kSpeedChoices { "very slow", "slow", "medium", "fast", "very fast" };
const std::vector<std::string> kLevelChoices { "very low", "low", "medium", "high", "very high" };
const std::vector<std::string> kFlowChoices { "normal flow", "reverse flow", "inner to outer", "outer to inner",
    "left to right", "right to left", "top to bottom", "bottom to top", "top left to bottom right",
    "bottom right to top left", "bottom left to top right", "top right to bottom left", "clockwise",
    "counter clockwise", "random" };

// The choice of the first threshold the value does not exceed; the
// thresholds lie just above the values the readers give back, so a value
// read back selects the same choice again.
int ChoiceByThreshold(double value, std::initializer_list<std::pair<double, int>> thresholds, int otherwise)
{
    for (const auto& [limit, choice] : thresholds)
        if (value <= limit)
            return choice;
    return otherwise;
}

} // namespace

void CMotionScriptEffect::AddSpeedFactorParm(float factor)
{
    AddChoiceRow(kSpeed, kSpeedChoices,
        ChoiceByThreshold(factor, { { -0.899, 4 }, { -0.699, 3 }, { -0.499, 2 }, { -0.299, 1 } }, 0));
}
void CMotionScriptEffect::AddSpeedDelayParm(float delay)
{
    AddChoiceRow(
        kSpeed, kSpeedChoices, ChoiceByThreshold(delay, { { 4.01, 4 }, { 6.01, 3 }, { 12.01, 2 }, { 20.01, 1 } }, 0));
}
void CMotionScriptEffect::AddSpeed5To50Parm(float speed)
{
    AddChoiceRow(kSpeed, kSpeedChoices,
        ChoiceByThreshold(speed, { { 5.001, 0 }, { 15.001, 1 }, { 30.001, 2 }, { 40.001, 3 } }, 4));
}
void CMotionScriptEffect::AddSpeed10To70Parm(float speed)
{
    AddChoiceRow(kSpeed, kSpeedChoices,
        ChoiceByThreshold(speed, { { 10.001, 0 }, { 20.001, 1 }, { 30.001, 2 }, { 50.001, 3 } }, 4));
}
void CMotionScriptEffect::AddSpeed100To1000Parm(float speed)
{
    AddChoiceRow(kSpeed, kSpeedChoices,
        ChoiceByThreshold(speed, { { 100.001, 0 }, { 200.001, 1 }, { 300.001, 2 }, { 500.001, 3 } }, 4));
}
void CMotionScriptEffect::AddSpinsPerCharacterParm(int v) { AddIntegerRow(kSpinsPerCharacter, v, 1, 100); }
void CMotionScriptEffect::AddPauseBetweenCharactersMsecParm(int v)
{
    AddIntegerRow(kPauseBetweenCharactersMsec, v, 0, 5000);
}
void CMotionScriptEffect::AddLoopParm(int index) { AddChoiceRow(kLoop, kYesNoChoices, index); }
void CMotionScriptEffect::AddPauseBetweenLoopsMsecParm(int v) { AddIntegerRow(kPauseBetweenLoopsMsec, v, 0, 5000); }
void CMotionScriptEffect::AddGravityParm(float gravity)
{
    AddChoiceRow(kGravity, kLevelChoices,
        ChoiceByThreshold(gravity, { { 0.501, 0 }, { 1.001, 1 }, { 2.001, 2 }, { 4.001, 3 } }, 4));
}
void CMotionScriptEffect::AddDragCoefficientParm(float drag)
{
    AddChoiceRow(kDragCoefficient, kLevelChoices,
        ChoiceByThreshold(drag, { { 0.851, 4 }, { 0.901, 3 }, { 0.951, 2 }, { 0.981, 1 } }, 0));
}
void CMotionScriptEffect::AddBounceCoefficientParm(float bounce)
{
    AddChoiceRow(kBounceCoefficient, kLevelChoices,
        ChoiceByThreshold(bounce, { { 0.801, 0 }, { 0.851, 1 }, { 0.901, 2 }, { 0.951, 3 } }, 4));
}
void CMotionScriptEffect::AddMaxBounceHeightParm(int v) { AddIntegerRow(kMaxBounceHeight, v, 5, 999); }
void CMotionScriptEffect::AddHeightOfEffectParm(int v) { AddIntegerRow(kHeightOfEffect, v, 1, 300); }
void CMotionScriptEffect::AddHorizontalScaleAmplitudeParm(int v) { AddIntegerRow(kHorizontalScaleAmplitude, v, 0, 50); }
void CMotionScriptEffect::AddVerticalScaleAmplitudeParm(int v) { AddIntegerRow(kVerticalScaleAmplitude, v, 0, 50); }
void CMotionScriptEffect::AddHorizontalPositionAmplitudeParm(int v)
{
    AddIntegerRow(kHorizontalPositionAmplitude, v, 0, 20);
}
void CMotionScriptEffect::AddVerticalPositionAmplitudeParm(int v)
{
    AddIntegerRow(kVerticalPositionAmplitude, v, 0, 20);
}
void CMotionScriptEffect::AddDecodesPerCharacterParm(int v) { AddIntegerRow(kDecodesPerCharacter, v, 1, 100); }
void CMotionScriptEffect::AddInitialScaleParm(int v) { AddIntegerRow(kInitialScale, v, 100, 20000); }
void CMotionScriptEffect::AddFinalScaleParm(int v) { AddIntegerRow(kFinalScale, v, 300, 20000); }
void CMotionScriptEffect::AddInitialTransparencyParm(int v) { AddIntegerRow(kInitialTransparency, 100 - v, 0, 100); }
void CMotionScriptEffect::AddInitialAngleParm(int v) { AddIntegerRow(kInitialAngle, v, -5000, 5000); }
void CMotionScriptEffect::AddInitialVerticalOffsetParm(int v) { AddIntegerRow(kInitialVerticalOffset, v, -900, 900); }
void CMotionScriptEffect::AddInitialHorizontalOffsetParm(int v)
{
    AddIntegerRow(kInitialHorizontalOffset, v, -2000, 2000);
}
void CMotionScriptEffect::AddInitialOffsetParm(int v) { AddIntegerRow(kInitialOffset, v, -900, 900); }
void CMotionScriptEffect::AddInitialVerticalScaleParm(int v) { AddIntegerRow(kInitialVerticalScale, v, 0, 20000); }
void CMotionScriptEffect::AddInitialHorizontalScaleParm(int v) { AddIntegerRow(kInitialHorizontalScale, v, 0, 20000); }
void CMotionScriptEffect::AddEllipseSemimajorAxisParm(int v) { AddIntegerRow(kEllipseSemimajorAxis, v, 5, 1000); }
void CMotionScriptEffect::AddEllipseSemiminorAxisParm(int v) { AddIntegerRow(kEllipseSemiminorAxis, v, 5, 1000); }
void CMotionScriptEffect::AddInitialPolarAngleParm(int v) { AddIntegerRow(kInitialPolarAngle, v, 0, 90); }
void CMotionScriptEffect::AddFinalPolarAngleParm(int v) { AddIntegerRow(kFinalPolarAngle, v, -90, 0); }
void CMotionScriptEffect::AddInitialCharacterTiltParm(int v) { AddIntegerRow(kInitialCharacterTilt, v, -90, 90); }
void CMotionScriptEffect::AddMaxVerticalOffsetParm(int v) { AddIntegerRow(kMaxVerticalOffset, v, -900, 900); }
void CMotionScriptEffect::AddMaxVerticalScaleParm(int v) { AddIntegerRow(kMaxVerticalScale, v, 0, 20000); }
void CMotionScriptEffect::AddMaxHorizontalScaleParm(int v) { AddIntegerRow(kMaxHorizontalScale, v, 0, 20000); }
void CMotionScriptEffect::AddPauseBeforeZoomOutParm(int v) { AddIntegerRow(kPauseBeforeZoomOut, v, 0, 100000); }
void CMotionScriptEffect::AddReverseEffectParm(int index) { AddChoiceRow(kReverseEffect, kYesNoChoices, index); }
void CMotionScriptEffect::AddSpeedFramesParm(int frames)
{
    AddChoiceRow(
        kSpeedFrames, kSpeedChoices, ChoiceByThreshold(frames, { { 4, 4 }, { 6, 3 }, { 12, 2 }, { 20, 1 } }, 0));
}
void CMotionScriptEffect::AddPauseBetweenCharactersFramesParm(int v)
{
    AddIntegerRow(kPauseBetweenCharactersFrames, v, 0, 100);
}
void CMotionScriptEffect::AddFlowDirectionParm(int index)
{
    AddChoiceRow(kFlowDirection, kFlowChoices, index >= 0 && index <= 14 ? index : 0);
}
void CMotionScriptEffect::AddAfterImageDelayParm(int v) { AddIntegerRow(kAfterImageDelay, v, 0, 100); }
void CMotionScriptEffect::AddAfterImageTransparencyParm(float v)
{
    AddNumberRow(kAfterImageTransparency, v, "%#5.2f", 0.0f, 1.0f);
}
void CMotionScriptEffect::AddShadowOffsetParm(int v) { AddIntegerRow(kShadowOffset, v, 0, 100); }
void CMotionScriptEffect::AddShadowDirectionParm(int v) { AddIntegerRow(kShadowDirection, v, 0, 360); }
void CMotionScriptEffect::AddShadowTransparencyParm(int v) { AddIntegerRow(kShadowTransparency, 100 - v, 0, 100); }
void CMotionScriptEffect::AddLinearSpeedParm(int index) { AddChoiceRow(kLinearSpeed, kYesNoChoices, index); }
void CMotionScriptEffect::AddBlindsSizeParm(int v) { AddIntegerRow(kBlindsSize, v, 2, 100); }
void CMotionScriptEffect::AddMaximumAmplitudeParm(int v) { AddIntegerRow(kMaximumAmplitude, v, 100, 5000); }
void CMotionScriptEffect::AddColorParm(int colour) { AddColorRow(kColor, colour); }
void CMotionScriptEffect::AddColor1Parm(int colour) { AddColorRow(kColor1, colour); }
void CMotionScriptEffect::AddColor2Parm(int colour) { AddColorRow(kColor2, colour); }
void CMotionScriptEffect::AddTransparency1Parm(int v) { AddIntegerRow(kTransparency1, 100 - v, 0, 100); }
void CMotionScriptEffect::AddTransparency2Parm(int v) { AddIntegerRow(kTransparency2, 100 - v, 0, 100); }
void CMotionScriptEffect::AddSpectrumSizeParm(int v) { AddIntegerRow(kSpectrumSize, v, 6, 1000); }
void CMotionScriptEffect::AddSpectrumStartParm(int v) { AddIntegerRow(kSpectrumStart, v, 0, 1000); }
void CMotionScriptEffect::AddRainbowSpectrumParm(int index) { AddChoiceRow(kRainbowSpectrum, kYesNoChoices, index); }
void CMotionScriptEffect::AddVerticalEffectParm(int index) { AddChoiceRow(kVerticalEffect, kYesNoChoices, index); }
void CMotionScriptEffect::AddCycleSpeedParm(int v) { AddIntegerRow(kCycleSpeed, v, 0, 100); }
void CMotionScriptEffect::AddCycleSpeedRangeParm(int v) { AddIntegerRow(kCycleSpeed, v, 0, 100); }
void CMotionScriptEffect::AddColorDueToEffectParm(int v) { AddIntegerRow(kColorDueToEffect, 100 - v, 0, 100); }
void CMotionScriptEffect::AddVisibleCharactersParm(int v) { AddIntegerRow(kVisibleCharacters, v, 1, 200); }
void CMotionScriptEffect::AddStartBlankParm(int index) { AddChoiceRow(kStartBlank, kYesNoChoices, index); }
void CMotionScriptEffect::AddOriginalTextVisibleParm(int index)
{
    AddChoiceRow(kOriginalTextVisible, kYesNoChoices, index);
}
void CMotionScriptEffect::AddAlphaDecreaseSpeedParm(int v) { AddIntegerRow(kAlphaDecreaseSpeed, v, 0, 10); }
void CMotionScriptEffect::AddSpeedPixelsPerFrameParm(int v) { AddIntegerRow(kSpeedPixelsPerFrame, v, 0, 20); }
void CMotionScriptEffect::AddOrientationParm(int index)
{
    AddChoiceRow(kOrientation, { "horizontal", "vertical" }, index);
}
void CMotionScriptEffect::AddSpaceBetweenColumnsParm(int v) { AddIntegerRow(kSpaceBetweenColumns, v, 0, 200); }
void CMotionScriptEffect::AddFadeInParm(int index) { AddChoiceRow(kFadeIn, kYesNoChoices, index); }
void CMotionScriptEffect::AddRotationMotionParm(int index) { AddChoiceRow(kRotationMotion, kYesNoChoices, index); }
void CMotionScriptEffect::AddOriginateFromCenterParm(int index)
{
    AddChoiceRow(kOriginateFromCenter, kYesNoChoices, index);
}
void CMotionScriptEffect::AddMinimumOffsetParm(int v) { AddIntegerRow(kMinimumOffset, v, 0, 200); }
void CMotionScriptEffect::AddMaximumOffsetParm(int v) { AddIntegerRow(kMaximumOffset, v, 0, 200); }
void CMotionScriptEffect::AddRightToLeftParm(int index) { AddChoiceRow(kRightToLeft, kYesNoChoices, index); }
void CMotionScriptEffect::AddAngleParm(int v) { AddIntegerRow(kAngle, v, -45, 45); }
void CMotionScriptEffect::AddWidthParm(int v) { AddIntegerRow(kWidth, v, 1, 1000); }
void CMotionScriptEffect::AddCyclesParm(int v) { AddIntegerRow(kCycles, v, 1, 100); }
void CMotionScriptEffect::AddZoomInParm(int index) { AddChoiceRow(kZoomIn, kYesNoChoices, index); }
void CMotionScriptEffect::AddReverseRotationParm(int index) { AddChoiceRow(kReverseRotation, kYesNoChoices, index); }
void CMotionScriptEffect::AddAngleOfEntryParm(int v) { AddIntegerRow(kAngleOfEntry, v, 0, 360); }
void CMotionScriptEffect::AddMarginParm(int v) { AddIntegerRow(kMargin, v, 0, 100); }
void CMotionScriptEffect::AddBackgroundColorParm(int colour) { AddColorRow(kBackgroundColor, colour); }
void CMotionScriptEffect::AddBackgroundTransparencyParm(int v)
{
    AddIntegerRow(kBackgroundTransparency, 100 - v, 0, 100);
}
void CMotionScriptEffect::AddDoubleFlamesInHeightParm(int index)
{
    AddChoiceRow(kDoubleFlamesInHeight, kYesNoChoices, index);
}
void CMotionScriptEffect::AddCalmFlamesParm(int index) { AddChoiceRow(kCalmFlames, kYesNoChoices, index); }
void CMotionScriptEffect::AddTransparencyPctParm(int v) { AddIntegerRow(kTransparencyPct, 100 - v, 0, 100); }
void CMotionScriptEffect::AddYXRatioParm(float v) { AddNumberRow(kYXRatio, v, "%#5.2f", 0.0f, 1.0f); }
void CMotionScriptEffect::AddQuickReturnParm(int index) { AddChoiceRow(kQuickReturn, kYesNoChoices, index); }
void CMotionScriptEffect::AddDistanceParm(int v) { AddIntegerRow(kDistance, v, 0, 500); }
void CMotionScriptEffect::AddEffectAngleParm(int v) { AddIntegerRow(kEffectAngle, v, 0, 360); }
void CMotionScriptEffect::AddRotateParm(int index) { AddChoiceRow(kRotate, kYesNoChoices, index); }
void CMotionScriptEffect::AddHorizontalOffsetParm(int v) { AddIntegerRow(kHorizontalOffset, v, -200, 200); }
void CMotionScriptEffect::AddVerticalOffsetParm(int v) { AddIntegerRow(kVerticalOffset, v, -200, 200); }
void CMotionScriptEffect::AddEffectIntensityParm(int v) { AddIntegerRow(kEffectIntensity, v, 1, 4); }
void CMotionScriptEffect::AddEffectScaleParm(int v) { AddIntegerRow(kEffectScale, v, 100, 1000); }
void CMotionScriptEffect::Add4PartEffectParm(int index) { AddChoiceRow(k4PartEffect, kYesNoChoices, index); }
void CMotionScriptEffect::AddZoomMaskParm(int index) { AddChoiceRow(kZoomMask, kYesNoChoices, index); }
void CMotionScriptEffect::AddRotateDegreesParm(int v) { AddIntegerRow(kRotateDegrees, v, 0, 360); }
void CMotionScriptEffect::AddRowsParm(int v) { AddIntegerRow(kRows, v, 1, 20); }
void CMotionScriptEffect::AddColumnsParm(int v) { AddIntegerRow(kColumns, v, 1, 20); }
void CMotionScriptEffect::AddShapeParm(int index) { AddChoiceRow(kShape, { "rectangle", "oval", "diamond" }, index); }
void CMotionScriptEffect::AddShape5Parm(int index)
{
    AddChoiceRow(kShape, { "rectangle", "diamond", "oval", "Star", "Flower" }, index);
}
void CMotionScriptEffect::AddVariableBlockSizeParm(int index)
{
    AddChoiceRow(kVariableBlockSize, kYesNoChoices, index);
}
void CMotionScriptEffect::AddDirectionParm(int index)
{
    AddChoiceRow(kDirection, kFlowChoices, index >= 0 && index <= 14 ? index : 0);
}
void CMotionScriptEffect::AddSnakeDirectionParm(int index)
{
    AddChoiceRow(kDirection,
        { "normal flow", "reverse flow", "inner to outer", "outer to inner", "left to right", "right to left",
            "Snake in", "Snake out", "top left to bottom right", "bottom right to top left", "bottom left to top right",
            "top right to bottom left", "clockwise", "counter clockwise", "random" },
        index >= 0 && index <= 14 ? index : 0);
}
void CMotionScriptEffect::AddMouseSensitiveParm(int index) { AddChoiceRow(kMouseSensitive, kYesNoChoices, index); }
void CMotionScriptEffect::AddStrongnessOfEffectParm(int v) { AddIntegerRow(kStrongnessOfEffect, v, 1, 40); }
void CMotionScriptEffect::AddMotionPathParm(int index)
{
    AddChoiceRow(kMotionPath, { "S shape", "swerm", "number 6", "circular 1", "circular 2" }, index);
}
void CMotionScriptEffect::AddMaximumRadiusParm(int v) { AddIntegerRow(kMaximumRadius, v, 2, 300); }
void CMotionScriptEffect::AddUseCenterParm(int index) { AddChoiceRow(kUseCenter, kYesNoChoices, index); }
void CMotionScriptEffect::AddMotionPathFlipParm(int index)
{
    AddChoiceRow(kMotionPathFlip, { "None", "Horizontal", "Vertical", "Horizontal and vertical" }, index);
}
void CMotionScriptEffect::AddScalingParm(int index)
{
    AddChoiceRow(kScaling, { "none", "0% to 100%", "0% to 141% to 100%", "141% to 100%" }, index);
}
void CMotionScriptEffect::AddNumberOfFramesToFadeParm(int v) { AddIntegerRow(kNumberOfFramesToFade, v, 0, 80); }
void CMotionScriptEffect::AddNumberOfFramesForMaxAlphaParm(int v)
{
    AddIntegerRow(kNumberOfFramesForMaxAlpha, v, 0, 80);
}
void CMotionScriptEffect::AddWipeInDirectionParm(int index)
{
    AddChoiceRow(kWipeInDirection, { "left to right", "From center outwards", "right to left" }, index);
}
void CMotionScriptEffect::AddWipeOutDirectionParm(int index)
{
    AddChoiceRow(kWipeOutDirection, { "right to left", "From outside to center", "left to right" }, index);
}
void CMotionScriptEffect::AddNumberOfFramesForWipeParm(int v) { AddIntegerRow(kNumberOfFramesForWipe, v, 2, 80); }
void CMotionScriptEffect::AddBarTransparencyParm(int v) { AddIntegerRow(kBarTransparency, 100 - v, 0, 100); }
void CMotionScriptEffect::AddMaskWidthAndHeightEqualParm(int index)
{
    AddChoiceRow(kMaskWidthAndHeightEqual, kYesNoChoices, index);
}
void CMotionScriptEffect::AddRadiusParm(int v) { AddIntegerRow(kRadius, v, 2, 400); }
void CMotionScriptEffect::AddStartingAngleParm(int v) { AddIntegerRow(kStartingAngle, v, -360, 360); }
void CMotionScriptEffect::AddFinalAngleParm(int v) { AddIntegerRow(kFinalAngle, v, -360, 360); }
void CMotionScriptEffect::AddTrailMotionParm(int index)
{
    AddChoiceRow(kTrailMotion, { "horizontal", "circular", "figure 8" }, index);
}
void CMotionScriptEffect::AddTimeOfFirstEmissionParm(float v)
{
    AddNumberRow(kTimeOfFirstEmission, v, "%#7.2f", 0.0f, 1000.0f);
}
void CMotionScriptEffect::AddMinTimeBetweenEmissionsParm(float v)
{
    AddNumberRow(kMinTimeBetweenEmissions, v, "%#5.2f", 0.0f, 1.0f);
}
void CMotionScriptEffect::AddTimeOfLastEmissionParm(float v)
{
    AddNumberRow(kTimeOfLastEmission, v, "%#7.2f", 0.0f, 1000.0f);
}
void CMotionScriptEffect::AddChangeInMinTimeAfterEachEmissionParm(float v)
{
    AddNumberRow(kChangeInMinTimeAfterEachEmission, v, "%#8.4f", -1.0f, 1.0f);
}
void CMotionScriptEffect::AddMinXVelocityParm(float v) { AddNumberRow(kMinXVelocity, v, "%#8.3f", -20.0f, 0.0f); }
void CMotionScriptEffect::AddMaxXVelocityParm(float v) { AddNumberRow(kMaxXVelocity, v, "%#8.3f", 0.0f, 20.0f); }
void CMotionScriptEffect::AddMinYVelocityParm(float v) { AddNumberRow(kMinYVelocity, v, "%#8.3f", -20.0f, 10.0f); }
void CMotionScriptEffect::AddMaxYVelocityParm(float v) { AddNumberRow(kMaxYVelocity, v, "%#8.3f", -10.0f, 20.0f); }
void CMotionScriptEffect::AddMinParticleLifetimeParm(float v)
{
    AddNumberRow(kMinParticleLifetime, v, "%#6.3f", 0.0f, 1.0f);
}
void CMotionScriptEffect::AddMaxParticleLifetimeParm(float v)
{
    AddNumberRow(kMaxParticleLifetime, v, "%#6.3f", 0.0f, 5.0f);
}
void CMotionScriptEffect::AddCursorVisibilityParm(int index)
{
    AddChoiceRow(kCursorVisibility, { "no cursor", "normal", "Cursor remains after effect" }, index);
}
