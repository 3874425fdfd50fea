// The player's version-8 bitmap filters on a placed clip, text field or
// button: their settings (many on a per-frame schedule), their document
// records, their rows in the filter dialog and their FILTER records.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "effects/MotionScriptEffect.h"
#include "model/gradient/GradientBand.h"

// The default schedule: the full base value at every point.
inline constexpr const char* kFullSchedule = "#100|0#100|20#100|40#100|60#100|80#100|100";

// What every kind overrides: its record, schedules, dialog rows, copies,
// name and FILTER record.
#define PELLWICK_FILTER_KIND_OVERRIDES                                                                         \
    int Load(CRecordReader& in) override;                                                                      \
    int Save(CRecordWriter& out) const override;                                                               \
    bool HasVaryingSchedule() const override;                                                                  \
    void BuildParameters() override;                                                                           \
    void ReadParameters(const CMotionScriptParmList& grid) override;                                           \
    CEffect* Clone() const override;                                                                           \
    void CopyTo(CEffect& target) const override;                                                               \
    std::string GetDisplayName() const override { return m_strName; }                                          \
    void WriteSwfFilter(CExportSwf& writer, float t) const override;

class CFilterEffectV8 : public CMotionScriptEffect {
public:
    PELLWICK_RUNTIME_CLASS(CFilterEffectV8)
    CFilterEffectV8() = default;
    CFilterEffectV8(const CFilterEffectV8&) = delete;
    CFilterEffectV8& operator=(const CFilterEffectV8&) = delete;

    int GetBandCount() const override { return static_cast<int>(m_Bands.size()); }
    bool IsMotionScriptEffect() const override { return false; }
    bool IsFilterEffectV8() const override { return true; }
    bool WritesSwfFilter() const override { return true; }
    int GetRequiredPlayerVersion() const override { return 8; }
    std::string GetDisplayNameLower() const override;

    void DeleteAllBands() { m_Bands.clear(); }
    bool AddBand(std::unique_ptr<CFilterGradientBand> band) override;
    CFilterGradientBand* GetBandAt(int index) const;

    // ---- Schedules ----
    // True when some point's value is not 100.
    static bool ScheduleVaries(const std::string& schedule);
    // The schedule's percentage at time t (0 first frame, 1 last) over 100.
    static float GetScheduleFactor(const std::string& schedule, float t);

    // ---- Record fields ----
    static void WriteScheduledFixed(CExportSwf& writer, int base, const std::string& schedule, float t);
    static void WriteScheduledFixedReal(CExportSwf& writer, double base, const std::string& schedule, float t);
    static void WriteScheduledAngle(CExportSwf& writer, int degrees, const std::string& schedule, float t);

    // ---- Rows of the filter dialog ----
    void AddScheduledInteger(int value, const std::string& schedule, int labelId, int minimum, int maximum);
    void ReadScheduledInteger(const CMotionScriptParmList& grid, int& member, std::string& schedule, int labelId);
    void AddScheduledTransparency(int percent, const std::string& schedule, int labelId);
    void ReadScheduledTransparency(const CMotionScriptParmList& grid, int& member, std::string& schedule,
                                   int labelId);
    void AddQualityChoice(int quality, int labelId);
    void AddInnerOuterChoice(int area, int labelId);
    void AddInnerOuterFullChoice(int type, int labelId);
    void AddGradientParameter(int labelId);
    // The colour, strength, area, quality and knockout rows of the shadow
    // and glow kinds.
    void AddShadowRows(int colour, int strength, int area, int quality, int knockout);
    void ReadShadowRows(const CMotionScriptParmList& grid, int& colour, int& strength, int& area, int& quality,
                        int& knockout);
    void ReadGradientParameter(const CMotionScriptParmList& grid, int labelId);

protected:
    // The kind's name from its string id, as the constructor sets it.
    void SetKind(int kindId, const char* name);
    // Reads one tagged integer, schedule or real; false after the reader's
    // "expected" message.
    static bool ReadInt(CRecordReader& in, int& value, const char* tag);
    static bool ReadSchedule(CRecordReader& in, std::string& value, const char* tag);
    // Writes the band records of a gradient kind; false at the first band
    // that fails.
    bool SaveBands(CRecordWriter& out) const;
    void CopyBandsTo(CFilterEffectV8& target) const;
    // The bands' colours, alphas and ratios; a 127 ratio is written 128
    // when `lift127`.
    void WriteBands(CExportSwf& writer, bool lift127) const;

    int m_nKindId = 0;
    std::string m_strName;
    std::vector<std::unique_ptr<CFilterGradientBand>> m_Bands;
};

class CDropShadowFilter : public CFilterEffectV8 {
public:
    PELLWICK_RUNTIME_CLASS(CDropShadowFilter)
    CDropShadowFilter();
    bool IsDropShadowFilter() const override { return true; }
    PELLWICK_FILTER_KIND_OVERRIDES
    bool GetFilterLook(float t, render::FilterLook& look) const override;

    int m_nAlpha = 127, m_nAngle = 45, m_nBlurX = 5, m_nBlurY = 5, m_nDistance = 3, m_nStrength = 100;
    int m_bHideObject = 0, m_nObjectArea = 1, m_bKnockout = 0, m_nQuality = 0, m_crColor = 0;
    std::string m_AlphaSchedule = kFullSchedule, m_AngleSchedule = kFullSchedule, m_BlurXSchedule = kFullSchedule,
                m_BlurYSchedule = kFullSchedule, m_DistanceSchedule = kFullSchedule;
};

class CBlurFilter : public CFilterEffectV8 {
public:
    PELLWICK_RUNTIME_CLASS(CBlurFilter)
    CBlurFilter();
    bool IsBlurFilter() const override { return true; }
    PELLWICK_FILTER_KIND_OVERRIDES
    bool GetFilterLook(float t, render::FilterLook& look) const override;

    int m_nBlurX = 5, m_nBlurY = 5, m_nQuality = 0;
    std::string m_BlurXSchedule = kFullSchedule, m_BlurYSchedule = kFullSchedule;
};

class CGlowFilter : public CFilterEffectV8 {
public:
    PELLWICK_RUNTIME_CLASS(CGlowFilter)
    CGlowFilter();
    bool IsGlowFilter() const override { return true; }
    PELLWICK_FILTER_KIND_OVERRIDES
    bool GetFilterLook(float t, render::FilterLook& look) const override;

    int m_nAlpha = 127, m_nBlurX = 5, m_nBlurY = 5, m_nStrength = 100, m_nObjectArea = 1, m_bKnockout = 0;
    int m_nQuality = 0, m_crColor = 0xFF0000;
    std::string m_AlphaSchedule = kFullSchedule, m_BlurXSchedule = kFullSchedule, m_BlurYSchedule = kFullSchedule;
};

class CBevelFilter : public CFilterEffectV8 {
public:
    PELLWICK_RUNTIME_CLASS(CBevelFilter)
    CBevelFilter();
    bool IsBevelFilter() const override { return true; }
    PELLWICK_FILTER_KIND_OVERRIDES
    bool GetFilterLook(float t, render::FilterLook& look) const override;

    int m_nHighlightAlpha = 255, m_nShadowAlpha = 255, m_nAngle = 45, m_nBlurX = 5, m_nBlurY = 5, m_nDistance = 5;
    int m_nStrength = 100, m_nType = 0, m_bKnockout = 0, m_nQuality = 0, m_crHighlight = 0xF9F9F9,
        m_crShadow = 0x333333;
    std::string m_HighlightAlphaSchedule = kFullSchedule, m_ShadowAlphaSchedule = kFullSchedule,
                m_AngleSchedule = kFullSchedule, m_BlurXSchedule = kFullSchedule, m_BlurYSchedule = kFullSchedule,
                m_DistanceSchedule = kFullSchedule;
};

// The gradient glow and the gradient bevel: the same members and record,
// told apart by their defaults, tags and the middle ratio.
class CGradientFilterV8 : public CFilterEffectV8 {
public:
    PELLWICK_RUNTIME_CLASS(CGradientFilterV8)
    int Load(CRecordReader& in) override;
    int Save(CRecordWriter& out) const override;
    bool HasVaryingSchedule() const override;
    void BuildParameters() override;
    void ReadParameters(const CMotionScriptParmList& grid) override;
    void CopyTo(CEffect& target) const override;
    std::string GetDisplayName() const override { return m_strName; }
    void WriteSwfFilter(CExportSwf& writer, float t) const override;
    // Nothing to draw without bands.
    bool GetFilterLook(float t, render::FilterLook& look) const override;

    int m_nAngle = 45, m_nBlurX = 5, m_nBlurY = 5, m_nDistance = 5, m_nStrength = 100, m_nType = 1;
    int m_bKnockout = 0, m_nQuality = 0;
    std::string m_AngleSchedule = kFullSchedule, m_BlurXSchedule = kFullSchedule, m_BlurYSchedule = kFullSchedule,
                m_DistanceSchedule = kFullSchedule;

protected:
    virtual const char* ClassTag() const = 0;
    virtual int FilterId() const = 0;
};

class CGradientGlowFilter : public CGradientFilterV8 {
public:
    PELLWICK_RUNTIME_CLASS(CGradientGlowFilter)
    CGradientGlowFilter();
    bool IsGradientGlowFilter() const override { return true; }
    CEffect* Clone() const override;

protected:
    const char* ClassTag() const override { return "$ggf$"; }
    int FilterId() const override { return 4; }
};

class CGradientBevelFilter : public CGradientFilterV8 {
public:
    PELLWICK_RUNTIME_CLASS(CGradientBevelFilter)
    CGradientBevelFilter();
    bool IsGradientBevelFilter() const override { return true; }
    CEffect* Clone() const override;

protected:
    const char* ClassTag() const override { return "$gbf$"; }
    int FilterId() const override { return 7; }
};

class CAdjustColorFilter : public CFilterEffectV8 {
public:
    PELLWICK_RUNTIME_CLASS(CAdjustColorFilter)
    CAdjustColorFilter();
    bool IsAdjustColorFilter() const override { return true; }
    PELLWICK_FILTER_KIND_OVERRIDES
    bool GetFilterLook(float t, render::FilterLook& look) const override;

    // The colour matrix at time t, as the record writes it.
    void BuildMatrix(float t) const;
    void AdjustHue(double v) const;
    void AdjustContrast(double v) const;
    void AdjustBrightness(double v) const;
    void AdjustSaturation(double v) const;
    void MultiplyMatrix(const double n[5][5]) const;

    int m_nHue = 0, m_nSaturation = 0, m_nBrightness = 0, m_nContrast = 0;
    std::string m_HueSchedule = kFullSchedule, m_SaturationSchedule = kFullSchedule,
                m_BrightnessSchedule = kFullSchedule, m_ContrastSchedule = kFullSchedule;
    // Working storage, rebuilt on every write.
    mutable double m_Matrix[5][5] = {};
};

// A kernel preset of the program's table.
struct ConvolutionPreset {
    int id = 0;
    int bias = 0;
    float kernel[9] = {};
    std::string name;
};
// The program hands its preset table in once it has read it.
using ConvolutionPresetSource = const std::vector<ConvolutionPreset>& (*)();
void SetConvolutionPresetSource(ConvolutionPresetSource source);
const std::vector<ConvolutionPreset>& GetConvolutionPresets();

class CConvolutionFilter : public CFilterEffectV8 {
public:
    PELLWICK_RUNTIME_CLASS(CConvolutionFilter)
    CConvolutionFilter();
    bool IsConvolutionFilter() const override { return true; }
    PELLWICK_FILTER_KIND_OVERRIDES
    bool GetFilterLook(float t, render::FilterLook& look) const override;

    void AddKernelChoice(int kernelId, int labelId);
    // True when another preset was picked (the grid then shows the new
    // kernel rows).
    bool ReadKernelChoice(const CMotionScriptParmList& grid, int labelId);

    int m_nKernelId = 3, m_nStrength = 100, m_nBias = 0;
    std::string m_StrengthSchedule = kFullSchedule, m_BiasSchedule = kFullSchedule;
    std::array<float, 9> m_fKernel{0.045f, 0.122f, 0.045f, 0.122f, 0.332f, 0.122f, 0.045f, 0.122f, 0.045f};
};

namespace effects {
// A new filter of the record tag's kind, or null.
CEffect* CreateFilterEffectV8(std::string_view tag);
}  // namespace effects
