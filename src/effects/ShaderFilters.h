// The shader filters of ActionScript 3 movies: each is an object of a class
// of package "zq.filters" that the instance's constructor makes and puts in
// its `filters` list. Their values hold for the whole life of the instance;
// each kind keeps its record, its rows in the filter dialog and the two
// forms of its construction (byte code and source text).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "effects/MotionScriptEffect.h"

namespace effects {

// One value of a shader filter, in record order.
struct ShaderField {
    enum Type { Int, Real, Color, YesNo, TrueFalse, Choice };
    Type type;
    const char* tag;
    ParmLabel label;
    float minimum = 0, maximum = 0;
    // The argument's format in the source text (a real's also in the grid).
    const char* format = "%d";
};

// How one constructor argument is pushed.
enum class ShaderPush { Byte, Shortest, Int, Double, Bool, IndexPlusOne };

struct ShaderArgument {
    int field;  // index into the kind's fields
    ShaderPush push;
};

// A kind's fixed description.
struct ShaderKind {
    const char* className;  // its class in the document reader's messages
    const char* classTag;
    const char* scriptClass;
    ParmLabel name;
    std::vector<ShaderField> fields;
    std::vector<ShaderArgument> arguments;
};

}  // namespace effects

class CFilterEffectV10 : public CMotionScriptEffect {
public:
    PELLWICK_RUNTIME_CLASS(CFilterEffectV10)
    CFilterEffectV10() = default;
    CFilterEffectV10(const CFilterEffectV10&) = delete;
    CFilterEffectV10& operator=(const CFilterEffectV10&) = delete;

    bool IsMotionScriptEffect() const override { return false; }
    bool IsFilterEffectV10() const override { return true; }
    int GetRequiredPlayerVersion() const override { return 10; }
    void GetScriptClassName(std::string& out) const override { out = m_strScriptClass; }
    void EmitAbcPushInteger(CExportSwf& writer, int value) const override;

    int Load(CRecordReader& in) override;
    int Save(CRecordWriter& out) const override;
    CEffect* Clone() const override;
    void CopyTo(CEffect& target) const override;
    int GetScriptArgumentCount() const override;
    void BuildParameters() override;
    void ReadParameters(const CMotionScriptParmList& grid) override;
    std::string GetDisplayName() const override { return m_strName; }
    std::string GetDisplayNameLower() const override;
    void EmitAbcConstruct(CExportSwf& writer) const override;
    void WriteScriptConstruct(std::string& out) const override;

    const effects::ShaderKind& Kind() const { return *m_pKind; }

    int m_nKindId = 0;
    std::string m_strName;
    std::string m_strScriptClass;

protected:
    explicit CFilterEffectV10(const effects::ShaderKind& kind);
    // The kind's members in the order of its fields; each slot points at an
    // int (integers, colours, yes/no and choices) or a float (reals).
    struct Slot {
        int* i = nullptr;
        float* f = nullptr;
    };
    virtual std::vector<Slot> Slots() = 0;
    std::vector<Slot> Slots() const { return const_cast<CFilterEffectV10*>(this)->Slots(); }
    // A new filter of the same kind with its defaults.
    virtual CFilterEffectV10* Make() const = 0;

private:
    const effects::ShaderKind* m_pKind = nullptr;
};

#define PELLWICK_SHADER_KIND(Name, Query)                                                                      \
public:                                                                                                        \
    PELLWICK_RUNTIME_CLASS(Name)                                                                               \
    Name();                                                                                                    \
    bool Query() const override { return true; }                                                               \
                                                                                                               \
protected:                                                                                                     \
    std::vector<Slot> Slots() override;                                                                        \
    CFilterEffectV10* Make() const override { return new Name; }                                               \
                                                                                                               \
public:

class CDesaturationFilter : public CFilterEffectV10 {
    PELLWICK_SHADER_KIND(CDesaturationFilter, IsDesaturationFilter)
    float m_fStrength = 1.0f;
};

class CHalftoneFilter : public CFilterEffectV10 {
    PELLWICK_SHADER_KIND(CHalftoneFilter, IsHalftoneFilter)
    int m_nDitherMatrix = 1;
};

class CPosterizeFilter : public CFilterEffectV10 {
    PELLWICK_SHADER_KIND(CPosterizeFilter, IsPosterizeFilter)
    int m_nRedLevels = 8, m_nGreenLevels = 8, m_nBlueLevels = 4;
};

class CReflectionFilter : public CFilterEffectV10 {
    PELLWICK_SHADER_KIND(CReflectionFilter, IsReflectionFilter)
    int m_nStartLine = 128, m_nLines = 64;
    float m_fMaxAlpha = 0.4f;
};

class CScanLinesFilter : public CFilterEffectV10 {
    PELLWICK_SHADER_KIND(CScanLinesFilter, IsScanLinesFilter)
    int m_bVertical = 0;
    float m_fStrength = 0.5f;
};

class CSharpenFilter : public CFilterEffectV10 {
    PELLWICK_SHADER_KIND(CSharpenFilter, IsSharpenFilter)
    float m_fStrength = 0.25f;
};

class CSketchFilter : public CFilterEffectV10 {
    PELLWICK_SHADER_KIND(CSketchFilter, IsSketchFilter)
    int m_nToning = 5, m_nSharpness = 2;
    float m_fStrength = 0.5f, m_fDarkness = 3.0f;
};

class CTritoneFilter : public CFilterEffectV10 {
    PELLWICK_SHADER_KIND(CTritoneFilter, IsTritoneFilter)
    int m_clrHighlights = 0xFFFFFF, m_clrMidtones = 0x808080, m_clrShadows = 0x000000;
    float m_fMidpoint = 0.5f, m_fBlend = 0.0f;
};

class CVignetFilter : public CFilterEffectV10 {
    PELLWICK_SHADER_KIND(CVignetFilter, IsVignetFilter)
    float m_fStrength = 1.0f;
};

class CZoomFilter : public CFilterEffectV10 {
    PELLWICK_SHADER_KIND(CZoomFilter, IsZoomFilter)
    float m_fFraction = 0.33f;
};

class CKeyFilter : public CFilterEffectV10 {
    PELLWICK_SHADER_KIND(CKeyFilter, IsKeyFilter)
    int m_bPreBlur = 1, m_bInvertMask = 0, m_clrKey = 0x00FF00;
    float m_fChromaTolerance = 0.4f, m_fLumaTolerance = 1.0f, m_fToleranceRange = 0.0f;
};

#undef PELLWICK_SHADER_KIND

namespace effects {
// A new shader filter of the record tag's kind, or null.
CEffect* CreateFilterEffectV10(std::string_view tag);
// A new shader filter of the dialog command's kind (the command is the
// kind's name id), or null.
CEffect* CreateFilterEffectV10ForCommand(int command);
}  // namespace effects
