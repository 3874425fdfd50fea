// Effects whose settings are edited as rows of typed parameters: the
// parameter list an effect builds from its fields, the grid of rows the user
// edits, and the builders and readers that turn one setting into a row and
// the edited row back into the setting.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/ParameterLists.h"
#include "effects/Parameters.h"
#include "model/effect/Effect.h"

// Mirrors an effect's settings as an owned, ordered vector of parameters, and converts between
// those rows and plain ints, floats and strings. Control runs in a round trip: a subclass's
// `BuildParameters` calls the Add...Parm builders, the rows are edited as a CMotionScriptParmList,
// and `ReadParameters` hands that list to the Get... readers, which write into the subclass's
// fields. The grid goes to each reader as an argument, so reading needs no access to the stored
// vector. The protected row and Read helpers work from a ParmLabel, so a builder and its reader
// must agree on the label id. Colours and decimal numbers cross the grid as text, which the free
// functions at the end define.
class CMotionScriptEffect;

namespace effects {
// A row's label: its string-table id, by which readers find the row, and
// its text.
struct ParmLabel {
    // This is the key that links a built row to its reader. Two rows with the same id in one
    // effect could not be told apart by a lookup on it.
    int id;
    // Not owned: the struct holds just the pointer, so the characters must outlive the label. A
    // string literal does; the `c_str()` of a temporary string does not.
    const char* text;
};
}  // namespace effects

// An effect that keeps an ordered list of typed parameters as the editing
// view of its settings. The subclass keeps the settings in its own fields:
// `BuildParameters` turns them into rows with the builders below, and
// `ReadParameters` takes an edited grid back with the matching readers.
class CMotionScriptEffect : public CEffect {
public:
    PELLWICK_RUNTIME_CLASS(CMotionScriptEffect)
    bool IsMotionScriptEffect() const override { return true; }
    // The cast gives a signed count, so an int loop index can be compared with it directly. An
    // empty list gives 0, and then no index is valid for `GetParameterAt`.
    int GetParameterCount() const { return static_cast<int>(m_Parameters.size()); }
    // Takes over ownership and puts the row last, so the order of calls is the order of the list.
    // The pointer is not checked: a null one would be stored and counted as a row, so pass a real
    // parameter.
    void AddParameter(std::unique_ptr<effects::CParameter> parameter) { m_Parameters.push_back(std::move(parameter)); }
    // The pointer only identifies the row; the list is the owner, and the int result cannot hand
    // ownership back. Treat the pointer as dangling once its row has been removed.
    int RemoveParameter(const effects::CParameter* parameter);
    // Positions after the removed one shift down: with rows 0, 1 and 2, removing 0 makes the old
    // row 1 the new row 0. A loop that removes several rows should therefore run from the highest
    // index to the lowest.
    int RemoveParameterAt(int index);
    // Destroys every row, so pointers obtained from `GetParameterAt` dangle afterwards.
    // `BuildParameters` appends, so the list has to be emptied before it is built again, or each
    // setting would appear twice.
    void RemoveAllParameters() { m_Parameters.clear(); }
    // Does nothing unless a kind overrides it. It is not a way to empty the list: on a kind
    // without an override, both the rows and the settings stay as they were.
    virtual void ResetParameters() {}
    // Null outside 0 .. count - 1.
    effects::CParameter* GetParameterAt(int index) const;

    // Appends one row per setting, in the order they are shown.
    virtual void BuildParameters() {}
    // Takes the edited values back; nothing when the grid has no rows.
    virtual void ReadParameters(const CMotionScriptParmList& /*list*/) {}

    // ---- Numbered settings ----
    // The parameterised kinds keep some of their settings behind these
    // setters, each storing its argument in one field; what a number means
    // is the kind's own. Copies go through them.
    virtual void SetValue1(int /*value*/) {}
    // The empty default drops the value without any sign. A kind that keeps a setting behind a
    // number must override exactly that number, or a copy made through the setters loses the
    // setting.
    virtual void SetValue2(int /*value*/) {}
    virtual void SetValue3(int /*value*/) {}
    virtual void SetValue4(int /*value*/) {}
    virtual void SetValue5(int /*value*/) {}
    virtual void SetValue6(int /*value*/) {}
    virtual void SetValue7(int /*value*/) {}
    virtual void SetValue8(int /*value*/) {}
    virtual void SetValue9(int /*value*/) {}
    virtual void SetValue10(int /*value*/) {}
    virtual void SetValue11(int /*value*/) {}
    virtual void SetValue12(int /*value*/) {}
    virtual void SetValue13(int /*value*/) {}
    // From here to `SetValue23` the argument is a float, while 1 to 13 take an int. An override
    // that declares int here would hide this function instead of overriding it, which the
    // `override` keyword catches. Sending a float through one of the int setters truncates it:
    // 2.75 arrives as 2.
    virtual void SetValue14(float /*value*/) {}
    virtual void SetValue15(float /*value*/) {}
    virtual void SetValue16(float /*value*/) {}
    virtual void SetValue17(float /*value*/) {}
    virtual void SetValue18(float /*value*/) {}
    virtual void SetValue19(float /*value*/) {}
    virtual void SetValue20(float /*value*/) {}
    virtual void SetValue21(float /*value*/) {}
    virtual void SetValue22(float /*value*/) {}
    virtual void SetValue23(float /*value*/) {}
    // The text is passed by reference, so an override has to copy it into its own string; keeping
    // the reference would tie the effect to the lifetime of the caller's string.
    virtual void SetText1(const std::string& /*text*/) {}
    virtual void SetText2(const std::string& /*text*/) {}
    virtual void SetText3(const std::string& /*text*/) {}
    virtual void SetText4(const std::string& /*text*/) {}
    virtual void SetText5(const std::string& /*text*/) {}
    virtual void SetText6(const std::string& /*text*/) {}
    // The key values are numbered separately from the `SetValue` series, so `SetKeyValue1` and
    // `SetValue1` are independent and a kind may override both.
    virtual void SetKeyValue1(int /*value*/) {}
    virtual void SetKeyValue2(int /*value*/) {}
    virtual void SetLetterColor(int /*colour*/) {}
    // The text a kind keeps through SetText1; empty for the others.
    virtual void GetCustomText(std::string& out) const { out.clear(); }

    // ---- Builders: one parameter each (two for the combined ones) ----
    virtual void AddSpeedFactorParm(float factor);
    virtual void AddSpeedDelayParm(float delay);
    // The float speed builders share one signature, so the compiler cannot notice a row built by
    // one and read by the reader of another. Change a builder and the reader of the same name
    // together.
    virtual void AddSpeed5To50Parm(float speed);
    virtual void AddSpeed10To70Parm(float speed);
    virtual void AddSpeed100To1000Parm(float speed);
    // The axis travels as text in both directions, so the string itself is the setting, and
    // renaming a choice would change what already stored settings have to match.
    virtual void AddSpinAxisParm(const std::string& axis);
    virtual void AddSpinsPerCharacterParm(int v);
    // Carries two settings in one call, and `GetDirectionOfEffectParm` returns them in the same
    // order. Both are ints, so swapped arguments still compile.
    virtual void AddDirectionOfEffectParm(int rightToLeft, int random);
    virtual void AddCharacterSequencingParm(int oneAtATime);
    virtual void AddPauseBetweenCharactersMsecParm(int v);
    // An `index` argument is a position in a list of choices, not the setting's meaning. The order
    // of the choices and the order of the values on the reading side must therefore stay in step.
    // With values {5, 10, 15}, `ReadIndexed` turns position 2 into 15 and leaves `out` alone for
    // position 3.
    virtual void AddLoopParm(int index);
    virtual void AddPauseBetweenLoopsMsecParm(int v);
    virtual void AddGravityParm(float gravity);
    virtual void AddDragCoefficientParm(float drag);
    virtual void AddBounceCoefficientParm(float bounce);
    virtual void AddMaxBounceHeightParm(int v);
    virtual void AddHeightOfEffectParm(int v);
    virtual void AddHorizontalScaleAmplitudeParm(int v);
    virtual void AddVerticalScaleAmplitudeParm(int v);
    virtual void AddHorizontalPositionAmplitudeParm(int v);
    virtual void AddVerticalPositionAmplitudeParm(int v);
    virtual void AddDecodesPerCharacterParm(int v);
    virtual void AddInitialScaleParm(int v);
    virtual void AddFinalScaleParm(int v);
    virtual void AddInitialTransparencyParm(int v);
    virtual void AddInitialAngleParm(int v);
    virtual void AddInitialVerticalOffsetParm(int v);
    virtual void AddInitialHorizontalOffsetParm(int v);
    virtual void AddInitialOffsetParm(int v);
    virtual void AddInitialVerticalScaleParm(int v);
    virtual void AddInitialHorizontalScaleParm(int v);
    virtual void AddEllipseSemimajorAxisParm(int v);
    virtual void AddEllipseSemiminorAxisParm(int v);
    virtual void AddInitialPolarAngleParm(int v);
    virtual void AddFinalPolarAngleParm(int v);
    virtual void AddInitialCharacterTiltParm(int v);
    virtual void AddMaxVerticalOffsetParm(int v);
    virtual void AddMaxVerticalScaleParm(int v);
    virtual void AddMaxHorizontalScaleParm(int v);
    virtual void AddPauseBeforeZoomOutParm(int v);
    virtual void AddReverseEffectParm(int index);
    virtual void AddSpeedFramesParm(int frames);
    // The pause between characters exists in two units, frames here and milliseconds in
    // `AddPauseBetweenCharactersMsecParm`. Both are plain ints, so a value moved from one to the
    // other compiles but keeps its number while its unit changes.
    virtual void AddPauseBetweenCharactersFramesParm(int v);
    virtual void AddFlowDirectionParm(int index);
    virtual void AddAfterImageDelayParm(int v);
    // This transparency is a float, in the builder and in its reader, whereas the other
    // transparency builders take an int. Its field must be a float as well, since the reader's
    // `float&` cannot bind to an int.
    virtual void AddAfterImageTransparencyParm(float v);
    virtual void AddLoopPauseFramesParm(int pause);
    virtual void AddShadowOffsetParm(int v);
    virtual void AddShadowDirectionParm(int v);
    virtual void AddShadowTransparencyParm(int v);
    virtual void AddLinearSpeedParm(int index);
    virtual void AddBlindsSizeParm(int v);
    virtual void AddMaximumAmplitudeParm(int v);
    // A colour is one int. In the text form defined by `ColorValueText` its top byte is always
    // set: 0x0000FF becomes 0xFF0000FF, written "#4278190335". Reading keeps the low 24 bits and
    // gives 0x0000FF again, so anything a caller stored in the top byte does not survive the trip.
    virtual void AddColorParm(int colour);
    virtual void AddColor1Parm(int colour);
    virtual void AddColor2Parm(int colour);
    virtual void AddTransparency1Parm(int v);
    virtual void AddTransparency2Parm(int v);
    virtual void AddSpectrumSizeParm(int v);
    virtual void AddSpectrumStartParm(int v);
    virtual void AddRainbowSpectrumParm(int index);
    virtual void AddVerticalEffectParm(int index);
    virtual void AddCycleSpeedParm(int v);
    virtual void AddCycleSpeedRangeParm(int v);
    virtual void AddColorDueToEffectParm(int v);
    virtual void AddVisibleCharactersParm(int v);
    virtual void AddStartBlankParm(int index);
    virtual void AddOriginalTextVisibleParm(int index);
    virtual void AddAlphaDecreaseSpeedParm(int v);
    virtual void AddSpeedPixelsPerFrameParm(int v);
    virtual void AddOrientationParm(int index);
    virtual void AddSpaceBetweenColumnsParm(int v);
    virtual void AddFadeInParm(int index);
    virtual void AddRotationMotionParm(int index);
    virtual void AddOriginateFromCenterParm(int index);
    virtual void AddMinimumOffsetParm(int v);
    virtual void AddMaximumOffsetParm(int v);
    virtual void AddRightToLeftParm(int index);
    virtual void AddAngleParm(int v);
    virtual void AddWidthParm(int v);
    virtual void AddCyclesParm(int v);
    virtual void AddZoomInParm(int index);
    // A float, so part turns such as 1.5 can be expressed; its reader fills a float too.
    virtual void AddNumberOfRotationsParm(float turns);
    virtual void AddReverseRotationParm(int index);
    virtual void AddAngleOfEntryParm(int v);
    virtual void AddMarginParm(int v);
    virtual void AddBackgroundColorParm(int colour);
    virtual void AddBackgroundTransparencyParm(int v);
    virtual void AddDoubleFlamesInHeightParm(int index);
    virtual void AddCalmFlamesParm(int index);
    // Takes a number together with a `spread` text, and the label id comes from the caller. That
    // lets one effect use the builder for several settings, provided each call has its own id.
    virtual void AddSpreadTransparencyParm(int alpha, const std::string& spread, int labelId);
    virtual void AddTransparencyValueParm(int alpha, int labelId);
    virtual void AddTransparencyPctParm(int v);
    virtual void AddYXRatioParm(float v);
    virtual void AddQuickReturnParm(int index);
    virtual void AddDistanceParm(int v);
    virtual void AddEffectAngleParm(int v);
    virtual void AddRotateParm(int index);
    virtual void AddHorizontalOffsetParm(int v);
    virtual void AddVerticalOffsetParm(int v);
    virtual void AddEffectIntensityParm(int v);
    virtual void AddEffectScaleParm(int v);
    virtual void Add4PartEffectParm(int index);
    virtual void AddZoomMaskParm(int index);
    // Takes an amount in degrees, as `AddRotateMaskParm` does, while `AddRotateParm` takes a
    // choice index. All three accept an int, so a mix-up compiles: 90 would be an angle here but a
    // position there.
    virtual void AddRotateDegreesParm(int v);
    virtual void AddRowsParm(int v);
    virtual void AddColumnsParm(int v);
    virtual void AddShapeParm(int index);
    virtual void AddShape5Parm(int index);
    virtual void AddVariableBlockSizeParm(int index);
    virtual void AddDirectionParm(int index);
    virtual void AddSnakeDirectionParm(int index);
    virtual void AddMouseSensitiveParm(int index);
    virtual void AddStrongnessOfEffectParm(int v);
    virtual void AddMotionPathParm(int index);
    virtual void AddMaximumRadiusParm(int v);
    virtual void AddUseCenterParm(int index);
    virtual void AddMotionPathFlipParm(int index);
    virtual void AddScalingParm(int index);
    virtual void AddNumberOfFramesToFadeParm(int v);
    virtual void AddNumberOfFramesForMaxAlphaParm(int v);
    virtual void AddWipeInDirectionParm(int index);
    virtual void AddWipeOutDirectionParm(int index);
    virtual void AddNumberOfFramesForWipeParm(int v);
    virtual void AddBarTransparencyParm(int v);
    virtual void AddMaskWidthAndHeightEqualParm(int index);
    virtual void AddRotateMaskParm(int degrees);
    virtual void AddRadiusParm(int v);
    virtual void AddStartingAngleParm(int v);
    virtual void AddFinalAngleParm(int v);
    virtual void AddTrailMotionParm(int index);
    virtual void AddRotationSpeedParm(int speed);
    // The setting is carried as text by the builder and by `GetSymbolLinkageParm`, not as a
    // position in a list. The stored value therefore does not shift when clips are added to the
    // library or reordered.
    virtual void AddSymbolLinkageParm(const std::string& current);
    // The emission, velocity and lifetime builders that start here have no reader of the same name
    // in this class. An effect that adds these rows has to fetch the values by label, for which
    // `GetNumericValue` takes a label id and fills a float.
    virtual void AddTimeOfFirstEmissionParm(float v);
    virtual void AddMinTimeBetweenEmissionsParm(float v);
    virtual void AddTimeOfLastEmissionParm(float v);
    virtual void AddChangeInMinTimeAfterEachEmissionParm(float v);
    virtual void AddMinXVelocityParm(float v);
    virtual void AddMaxXVelocityParm(float v);
    virtual void AddMinYVelocityParm(float v);
    virtual void AddMaxYVelocityParm(float v);
    virtual void AddMinParticleLifetimeParm(float v);
    virtual void AddMaxParticleLifetimeParm(float v);
    virtual void AddCursorBlinksParm(int speed);
    virtual void AddCursorVisibilityParm(int index);
    // The spread text stands between the value and the label id, unlike in `AddRangedIntegerParm`.
    // `GetSpreadIntegerValue` gives back both the number and the text, and must be passed the same
    // label id.
    virtual void AddSpreadIntegerParm(int v, const std::string& spread, int labelId, int min, int max);
    // All four arguments are ints, so the order matters and the compiler cannot check it: value,
    // label id, then the limits. For a value of 50 between 0 and 100 the call is (50, labelId, 0,
    // 100).
    virtual void AddRangedIntegerParm(int v, int labelId, int min, int max);
    // Same as the ranged form but the caller states no limits, so use `AddRangedIntegerParm` where
    // the setting depends on a particular range.
    virtual void AddIntegerParm(int v, int labelId);
    // Takes a choice index rather than a bool. A bool passed here converts to 0 or 1 and is then
    // taken as a position, so it must match the order of the two choices.
    virtual void AddYesNoParm(int index, int labelId);
    virtual void AddTrueFalseParm(int index, int labelId);
    virtual void AddColorValueParm(int colour, int labelId);
    // The limits come before the format here, while `AddNumberRow` wants the format before the
    // limits. Keep this in mind when forwarding from one to the other.
    virtual void AddNumericParm(float v, int labelId, float min, float max, const char* format);

    // ---- Readers: the edited value of one row, in the setting's form ----
    virtual void GetPauseBetweenLoopsMsecParm(const CMotionScriptParmList& list, int& out);
    // The result goes into the caller's variable by reference, so a subclass can pass its field
    // directly. Give that variable a valid value first, because a lookup through `ReadIndexed`
    // leaves it untouched when the index is out of range.
    virtual void GetSpinsPerCharacterParm(const CMotionScriptParmList& list, int& out);
    virtual void GetPauseBetweenCharactersMsecParm(const CMotionScriptParmList& list, int& out);
    // Decimal settings come back from text, where a comma counts as the decimal point. "0,5" gives
    // 0.5, and by the same rule "1,234" is read as 1.234 and not as a thousand and more.
    virtual void GetSpeedFactorParm(const CMotionScriptParmList& list, float& out);
    virtual void GetSpeedDelayParm(const CMotionScriptParmList& list, float& out);
    virtual void GetSpeed5To50Parm(const CMotionScriptParmList& list, float& out);
    virtual void GetSpeed10To70Parm(const CMotionScriptParmList& list, float& out);
    virtual void GetSpeed100To1000Parm(const CMotionScriptParmList& list, float& out);
    virtual void GetSpinAxisParm(const CMotionScriptParmList& list, std::string& out);
    // Fills two settings from one call, so a subclass needs a separate field for each; passing the
    // same variable twice would keep just one of the results.
    virtual void GetDirectionOfEffectParm(const CMotionScriptParmList& list, int& rightToLeft, int& random);
    virtual void GetCharacterSequencingParm(const CMotionScriptParmList& list, int& out);
    virtual void GetLoopParm(const CMotionScriptParmList& list, int& out);
    virtual void GetGravityParm(const CMotionScriptParmList& list, float& out);
    virtual void GetDragCoefficientParm(const CMotionScriptParmList& list, float& out);
    virtual void GetBounceCoefficientParm(const CMotionScriptParmList& list, float& out);
    virtual void GetMaxBounceHeightParm(const CMotionScriptParmList& list, int& out);
    virtual void GetHeightOfEffectParm(const CMotionScriptParmList& list, int& out);
    virtual void GetHorizontalScaleAmplitudeParm(const CMotionScriptParmList& list, int& out);
    virtual void GetVerticalScaleAmplitudeParm(const CMotionScriptParmList& list, int& out);
    virtual void GetHorizontalPositionAmplitudeParm(const CMotionScriptParmList& list, int& out);
    virtual void GetVerticalPositionAmplitudeParm(const CMotionScriptParmList& list, int& out);
    virtual void GetDecodesPerCharacterParm(const CMotionScriptParmList& list, int& out);
    virtual void GetInitialScaleParm(const CMotionScriptParmList& list, int& out);
    virtual void GetFinalScaleParm(const CMotionScriptParmList& list, int& out);
    virtual void GetInitialTransparencyParm(const CMotionScriptParmList& list, int& out);
    virtual void GetInitialAngleParm(const CMotionScriptParmList& list, int& out);
    virtual void GetInitialVerticalOffsetParm(const CMotionScriptParmList& list, int& out);
    virtual void GetInitialHorizontalOffsetParm(const CMotionScriptParmList& list, int& out);
    virtual void GetInitialOffsetParm(const CMotionScriptParmList& list, int& out);
    virtual void GetInitialVerticalScaleParm(const CMotionScriptParmList& list, int& out);
    virtual void GetInitialHorizontalScaleParm(const CMotionScriptParmList& list, int& out);
    virtual void GetEllipseSemimajorAxisParm(const CMotionScriptParmList& list, int& out);
    virtual void GetEllipseSemiminorAxisParm(const CMotionScriptParmList& list, int& out);
    virtual void GetInitialPolarAngleParm(const CMotionScriptParmList& list, int& out);
    virtual void GetFinalPolarAngleParm(const CMotionScriptParmList& list, int& out);
    virtual void GetInitialCharacterTiltParm(const CMotionScriptParmList& list, int& out);
    virtual void GetMaxVerticalOffsetParm(const CMotionScriptParmList& list, int& out);
    virtual void GetMaxVerticalScaleParm(const CMotionScriptParmList& list, int& out);
    virtual void GetMaxHorizontalScaleParm(const CMotionScriptParmList& list, int& out);
    virtual void GetPauseBeforeZoomOutParm(const CMotionScriptParmList& list, int& out);
    virtual void GetReverseEffectParm(const CMotionScriptParmList& list, int& out);
    virtual void GetSpeedFramesParm(const CMotionScriptParmList& list, int& out);
    virtual void GetPauseBetweenCharactersFramesParm(const CMotionScriptParmList& list, int& out);
    virtual void GetFlowDirectionParm(const CMotionScriptParmList& list, int& out);
    virtual void GetAfterImageDelayParm(const CMotionScriptParmList& list, int& out);
    virtual void GetAfterImageTransparencyParm(const CMotionScriptParmList& list, float& out);
    virtual void GetLoopPauseFramesParm(const CMotionScriptParmList& list, int& out);
    virtual void GetMaximumAmplitudeParm(const CMotionScriptParmList& list, int& out);
    virtual void GetShadowOffsetParm(const CMotionScriptParmList& list, int& out);
    virtual void GetShadowDirectionParm(const CMotionScriptParmList& list, int& out);
    virtual void GetShadowTransparencyParm(const CMotionScriptParmList& list, int& out);
    virtual void GetLinearSpeedParm(const CMotionScriptParmList& list, int& out);
    virtual void GetBlindsSizeParm(const CMotionScriptParmList& list, int& out);
    // The number in a colour text is unsigned and, with the top byte set, larger than an int can
    // hold: 4278190335 against a maximum of 2147483647. Parsing it as a signed int would overflow,
    // so colour rows need the colour readers and not the integer ones.
    virtual void GetColorParm(const CMotionScriptParmList& list, int& out);
    virtual void GetColor1Parm(const CMotionScriptParmList& list, int& out);
    virtual void GetColor2Parm(const CMotionScriptParmList& list, int& out);
    virtual void GetTransparency1Parm(const CMotionScriptParmList& list, int& out);
    virtual void GetTransparency2Parm(const CMotionScriptParmList& list, int& out);
    virtual void GetCycleSpeedParm(const CMotionScriptParmList& list, int& out);
    virtual void GetCycleSpeedRangeParm(const CMotionScriptParmList& list, int& out);
    virtual void GetSpectrumSizeParm(const CMotionScriptParmList& list, int& out);
    virtual void GetSpectrumStartParm(const CMotionScriptParmList& list, int& out);
    virtual void GetRainbowSpectrumParm(const CMotionScriptParmList& list, int& out);
    virtual void GetVerticalEffectParm(const CMotionScriptParmList& list, int& out);
    virtual void GetColorDueToEffectParm(const CMotionScriptParmList& list, int& out);
    virtual void GetVisibleCharactersParm(const CMotionScriptParmList& list, int& out);
    virtual void GetStartBlankParm(const CMotionScriptParmList& list, int& out);
    virtual void GetOriginalTextVisibleParm(const CMotionScriptParmList& list, int& out);
    virtual void GetAlphaDecreaseSpeedParm(const CMotionScriptParmList& list, int& out);
    virtual void GetSpeedPixelsPerFrameParm(const CMotionScriptParmList& list, int& out);
    virtual void GetOrientationParm(const CMotionScriptParmList& list, int& out);
    virtual void GetSpaceBetweenColumnsParm(const CMotionScriptParmList& list, int& out);
    virtual void GetFadeInParm(const CMotionScriptParmList& list, int& out);
    virtual void GetRotationMotionParm(const CMotionScriptParmList& list, int& out);
    virtual void GetOriginateFromCenterParm(const CMotionScriptParmList& list, int& out);
    virtual void GetMinimumOffsetParm(const CMotionScriptParmList& list, int& out);
    virtual void GetMaximumOffsetParm(const CMotionScriptParmList& list, int& out);
    virtual void GetRightToLeftParm(const CMotionScriptParmList& list, int& out);
    virtual void GetAngleParm(const CMotionScriptParmList& list, int& out);
    virtual void GetWidthParm(const CMotionScriptParmList& list, int& out);
    virtual void GetCyclesParm(const CMotionScriptParmList& list, int& out);
    virtual void GetZoomInParm(const CMotionScriptParmList& list, int& out);
    virtual void GetNumberOfRotationsParm(const CMotionScriptParmList& list, float& out);
    virtual void GetReverseRotationParm(const CMotionScriptParmList& list, int& out);
    virtual void GetAngleOfEntryParm(const CMotionScriptParmList& list, int& out);
    virtual void GetMarginParm(const CMotionScriptParmList& list, int& out);
    virtual void GetBackgroundColorParm(const CMotionScriptParmList& list, int& out);
    virtual void GetBackgroundTransparencyParm(const CMotionScriptParmList& list, int& out);
    virtual void GetDoubleFlamesInHeightParm(const CMotionScriptParmList& list, int& out);
    virtual void GetCalmFlamesParm(const CMotionScriptParmList& list, int& out);
    // Unlike its neighbours it takes no grid and has no output argument: the ints are copies and
    // the text is const, so a call gives no setting back to the caller.
    virtual void ReleaseTextArgument(int first, int second, const std::string& text, int fourth);
    // Among the virtual readers this is the one that also returns an int, besides filling `out`.
    // An override has to supply both.
    virtual int GetTransparencyValue(const CMotionScriptParmList& list, int& out, int labelId);
    virtual void GetTransparencyPctParm(const CMotionScriptParmList& list, int& out);
    virtual void GetYXRatioParm(const CMotionScriptParmList& list, float& out);
    virtual void GetQuickReturnParm(const CMotionScriptParmList& list, int& out);
    virtual void GetDistanceParm(const CMotionScriptParmList& list, int& out);
    virtual void GetEffectAngleParm(const CMotionScriptParmList& list, int& out);
    virtual void GetRotateParm(const CMotionScriptParmList& list, int& out);
    virtual void GetHorizontalOffsetParm(const CMotionScriptParmList& list, int& out);
    virtual void GetVerticalOffsetParm(const CMotionScriptParmList& list, int& out);
    virtual void GetEffectIntensityParm(const CMotionScriptParmList& list, int& out);
    virtual void GetEffectScaleParm(const CMotionScriptParmList& list, int& out);
    virtual void Get4PartEffectParm(const CMotionScriptParmList& list, int& out);
    virtual void GetZoomMaskParm(const CMotionScriptParmList& list, int& out);
    virtual void GetRotateDegreesParm(const CMotionScriptParmList& list, int& out);
    virtual void GetRowsParm(const CMotionScriptParmList& list, int& out);
    virtual void GetColumnsParm(const CMotionScriptParmList& list, int& out);
    virtual void GetShapeParm(const CMotionScriptParmList& list, int& out);
    virtual void GetVariableBlockSizeParm(const CMotionScriptParmList& list, int& out);
    virtual void GetDirectionParm(const CMotionScriptParmList& list, int& out);
    virtual void GetMouseSensitiveParm(const CMotionScriptParmList& list, int& out);
    virtual void GetStrongnessOfEffectParm(const CMotionScriptParmList& list, int& out);
    virtual void GetMotionPathParm(const CMotionScriptParmList& list, int& out);
    virtual void GetMaximumRadiusParm(const CMotionScriptParmList& list, int& out);
    virtual void GetUseCenterParm(const CMotionScriptParmList& list, int& out);
    virtual void GetMotionPathFlipParm(const CMotionScriptParmList& list, int& out);
    virtual void GetScalingParm(const CMotionScriptParmList& list, int& out);
    virtual void GetNumberOfFramesToFadeParm(const CMotionScriptParmList& list, int& out);
    virtual void GetNumberOfFramesForMaxAlphaParm(const CMotionScriptParmList& list, int& out);
    virtual void GetWipeInDirectionParm(const CMotionScriptParmList& list, int& out);
    virtual void GetWipeOutDirectionParm(const CMotionScriptParmList& list, int& out);
    virtual void GetNumberOfFramesForWipeParm(const CMotionScriptParmList& list, int& out);
    virtual void GetBarTransparencyParm(const CMotionScriptParmList& list, int& out);
    virtual void GetMaskWidthAndHeightEqualParm(const CMotionScriptParmList& list, int& out);
    virtual void GetRotateMaskParm(const CMotionScriptParmList& list, int& out);
    virtual void GetRadiusParm(const CMotionScriptParmList& list, int& out);
    virtual void GetStartingAngleParm(const CMotionScriptParmList& list, int& out);
    virtual void GetFinalAngleParm(const CMotionScriptParmList& list, int& out);
    virtual void GetRotationSpeedParm(const CMotionScriptParmList& list, int& out);
    virtual void GetSymbolLinkageParm(const CMotionScriptParmList& list, std::string& out);
    virtual void GetCursorBlinksParm(const CMotionScriptParmList& list, int& out);
    // The counterpart of `AddSpreadIntegerParm`. The number and the spread text are two outputs
    // found through one label id, so a subclass must store both to rebuild the same row later.
    virtual void GetSpreadIntegerValue(const CMotionScriptParmList& list, int& out, std::string& spread, int labelId);
    virtual void GetIntegerValue(const CMotionScriptParmList& list, int& out, int labelId);
    // The reader for a caller-chosen label, matching `AddNumericParm`. The id must be the one
    // given to the builder; the limits and format are not needed again.
    virtual void GetNumericValue(const CMotionScriptParmList& list, float& out, int labelId);
    // Has the same signature as `GetIntegerValue` but is a separate virtual function, so
    // overriding one does not change what callers of the other get.
    virtual void ReadIntegerValue(const CMotionScriptParmList& list, int& out, int labelId);
    // Pairs with `AddColorValueParm` under the same label id; the fixed colour rows have their own
    // readers and need no id from the caller.
    virtual void GetColorValue(const CMotionScriptParmList& list, int& out, int labelId);

protected:
    using Label = effects::ParmLabel;
    // Creates the parameter, appends it, then sets its value and range.
    void AddChoiceRow(const Label& label, const std::vector<std::string>& choices, int index);
    // Value and limits are separate ints in the order value, min, max. On the reading side,
    // `ReadInteger` takes a fallback: passing the setting's current value keeps the setting when
    // its row is absent.
    void AddIntegerRow(const Label& label, int value, int min, int max);
    // The format decides how many digits reach the text, and `ReadNumber` sees no more than that
    // text. With a format that keeps one decimal, 2.34 would come back as 2.3, so choose one fine
    // enough for the setting.
    void AddNumberRow(const Label& label, float value, const char* format, float min, float max);
    // Takes the colour as an int and no limits; `ReadColor` is the reverse step, and its fallback
    // covers a missing row.
    void AddColorRow(const Label& label, int colour);
    // The integer of the label's row, `fallback` without one.
    static int ReadInteger(const CMotionScriptParmList& list, const Label& label, int fallback);
    // The colour of a "#" colour text, `fallback` without a row.
    static int ReadColor(const CMotionScriptParmList& list, const Label& label, int fallback);
    // A number text, read with a decimal comma too.
    static float ReadNumber(const CMotionScriptParmList& list, const Label& label, float fallback);
    // values[index] of the row's choice; `out` unchanged for other indexes.
    template <class T>
    static void ReadIndexed(const CMotionScriptParmList& list, const Label& label, std::initializer_list<T> values,
                            T& out);

private:
    // Sole owner of the rows, in display order. Growing the vector moves the unique_ptrs but not
    // the parameters, so a raw pointer from `GetParameterAt` survives `AddParameter` and ends with
    // the removal of its row. Because unique_ptr cannot be copied, a copied effect has to transfer
    // the settings and build its own rows. Rows are deleted through the `CParameter` base, so
    // derived parameters rely on its destructor being virtual.
    std::vector<std::unique_ptr<effects::CParameter>> m_Parameters;
};

namespace effects {

// "#" and the unsigned decimal of the colour with its top byte set.
std::string ColorValueText(int colour);
// The low 24 bits of such a text; 0 for one without digits.
int ColorFromValueText(const std::string& text);
// The number of a row's text, a decimal comma read as a point.
float NumberFromText(std::string text);
// The names of the open document's library clips that script can attach,
// in library order: exported for the document, no component's timeline.
std::vector<std::string> AttachableClipNames();

}  // namespace effects
