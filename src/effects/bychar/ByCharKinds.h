// The letter-by-letter effect kinds built so far: the first-generation
// Spin, Bounce, Snake, Shake, Decode, Spiral In, Drop In, Jigsaw, Jigsaw
// Tumble, Flow on Stretched, Flow on Straight, Flow on Curved, Ripple,
// Simple Write On, Falling Leaves, Zoom In, Tumble In, Zoom Out and Explode,
// run by the seven-frame clip, and
// Float to Center with its three variants, Opposing Motion, Fall Forward,
// Blinds, Punch Wave, Starburst, Vanish, Random, Twirl 2 One by One, Slide
// In/Out, Sweeping Highlight, Elastic, Rainbow, Matrix, Ticker Tape, Flames,
// Ripples and Light Projection, run by the text-effect engine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "effects/bychar/ByCharAS.h"

// What fixes a kind besides its settings: its record tag, class name,
// template folder, names and the number the chooser knows it by.
struct ByCharKindInfo {
    const char* tag;
    const char* className;
    const char* folder;
    const char* displayName;
    // Null: the display name in lower case.
    const char* lowerCaseName;
    // Whether the constructor gives m_Name the display name.
    bool named;
    int nameId;
};

// A kind's constant part, kept by the kind's constructor.
class CByCharKind : public CByCharAS {
public:
    explicit CByCharKind(const ByCharKindInfo& info);
    std::string GetDisplayName() const override { return m_Info->displayName; }
    std::string GetLowerCaseName() const override;
    bool HasParameters() const override { return true; }
    const ByCharKindInfo& Info() const { return *m_Info; }
    std::string m_Name;
    int m_NameId = 0;

protected:
    const ByCharKindInfo* m_Info;
};

// One setting of a kind run by the text-effect engine: its record tag, the
// member that holds it (an integer or a real), the row it shows as and the
// variable it writes (none for the pause, which the assembly writes).
struct EngineSetting {
    using AddInt = void (CMotionScriptEffect::*)(int);
    using GetInt = void (CMotionScriptEffect::*)(const CMotionScriptParmList&, int&);
    using AddReal = void (CMotionScriptEffect::*)(float);
    using GetReal = void (CMotionScriptEffect::*)(const CMotionScriptParmList&, float&);
    using AddPair = void (CMotionScriptEffect::*)(int, int);
    using AddText = void (CMotionScriptEffect::*)(const std::string&);
    using GetText = void (CMotionScriptEffect::*)(const CMotionScriptParmList&, std::string&);
    using GetPair = void (CMotionScriptEffect::*)(const CMotionScriptParmList&, int&, int&);
    const char* tag;
    int CByCharAS::*integer = nullptr;
    float CByCharAS::*real = nullptr;
    const char* variable = nullptr;
    AddInt addInt = nullptr;
    GetInt getInt = nullptr;
    AddReal addReal = nullptr;
    GetReal getReal = nullptr;
    // Read only from documents of a later version than this.
    int since = 0;
    // A real written as its truncated integer, else with this format.
    bool truncated = false;
    const char* format = "%#5.2f";
    // The class the messages name from this pair on, when another.
    const char* readerClass = nullptr;
    // One row for this member and a second one (direction and random).
    int CByCharAS::*second = nullptr;
    AddPair addPair = nullptr;
    GetPair getPair = nullptr;
    // A text, written between double quotes.
    std::string CByCharAS::*text = nullptr;
    AddText addText = nullptr;
    GetText getText = nullptr;
    // A row made here from its label, in place of the builders above: an
    // integer within bounds (none when min > max), "no" or "yes", a
    // colour, an opacity shown as a transparency, a real shown with
    // `display`, or one of `items`.
    enum class Row : unsigned char { Builder, Integer, YesNo, Color, Transparency, Real, Choice };
    Row row = Row::Builder;
    effects::ParmLabel label{0, nullptr};
    int min = 1;
    int max = 0;
    float low = 0.0f;
    float high = 0.0f;
    const char* display = nullptr;
    const std::vector<std::string>* items = nullptr;
    // Added to the value the script gets.
    int scriptOffset = 0;
    // The pause, read whatever the document's version.
    bool always = false;
    // The whole variable line for a value, when the kind fixes its lines.
    const char* (*line)(int) = nullptr;
};

// A kind's list of settings: the order of its record, its rows and its
// variables. A list that starts with "$pau$" reads it from documents of
// version 56 on.
struct EngineSettings {
    const EngineSetting* begin;
    const EngineSetting* end;
    // The class the read's messages name.
    const char* readerClass;
    // The order of the rows when it is not the list's: indexes into it.
    const int* rowsBegin = nullptr;
    const int* rowsEnd = nullptr;
    // The engine's kinds begin their variables with the padding; the first
    // ones do not, and may write them in an order of their own.
    bool engine = true;
    const int* variablesBegin = nullptr;
    const int* variablesEnd = nullptr;
    // The line breaks and the line spacing of the last text built, after
    // the variables.
    bool lineBreaks = false;
    bool vSpacing = false;
    // The class the read names to the document reader for its report: null
    // for the one the messages name, "" for none (the last one named stays).
    const char* recordedClass = nullptr;
};

// The list with the class its read names to the document reader.
inline EngineSettings Recording(EngineSettings list, const char* recordedClass)
{
    list.recordedClass = recordedClass;
    return list;
}

// A kind whose record, rows and variables follow its list: the engine's
// kinds and the later first-generation ones.
class CEngineKindAS : public CByCharKind {
public:
    CEngineKindAS(const ByCharKindInfo& info, const EngineSettings& settings) : CByCharKind(info), m_List(settings) {}
    int Save(CRecordWriter& writer) const override;
    int Load(CRecordReader& reader) override;
    void CopyTo(CEffect& other) const override;
    void BuildParameters() override;
    void ReadParameters(const CMotionScriptParmList& list) override;
    void WriteScriptVariables(std::string& script, int padding) const override;
    // True when the list holds a character order and it is "random".
    bool UsesRandomOrder() const override;
    // The pairs after the class tag.
    virtual int SaveEngineSettings(CRecordWriter& writer) const;

protected:
    // The long form of "Speed": 6, 10, 20 and 40 frames part its items.
    void AddLongSpeedRow(int frames);
    void ReadLongSpeedRow(const CMotionScriptParmList& list, int& out);
    // The rows a setting makes from its label.
    void AddLabelledRow(const EngineSetting& s);
    void ReadLabelledRow(const CMotionScriptParmList& list, const EngineSetting& s);

private:
    // The settings in the order of the rows, of the variables.
    std::vector<const EngineSetting*> Rows() const;
    std::vector<const EngineSetting*> Variables() const;
    const EngineSettings& m_List;
};

class CSpinAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CSpinAS)
    CSpinAS();
    CEffect* Clone() const override;

    float m_Speed = -0.5f;
    int m_NumCir = 1;
    int m_Random = 0;
    int m_Reverse = 0;
    int m_Loop = 1;
    int m_LoopDelay = 0;
    std::string m_Axis = "v";
    int m_WaitCharEnd = 0;
    int m_Delay = 0;
};

class CBounceAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CBounceAS)
    CBounceAS();
    CEffect* Clone() const override;

    float m_Speed = 30.0f;
    int m_Random = 0;
    int m_Reverse = 0;
    float m_Gravity = 2.0f;
    float m_Drag = 0.98f;
    float m_Bounce = 0.9f;
    int m_Top = 200;
    int m_Delay = 0;
};

class CSnakeAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CSnakeAS)
    CSnakeAS();
    CEffect* Clone() const override;

    float m_Speed = 30.0f;
    int m_Random = 0;
    int m_Reverse = 0;
    int m_Height = 20;
    int m_Delay = 0;
};

class CShakeAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CShakeAS)
    CShakeAS();
    CEffect* Clone() const override;

    int m_Random = 0;
    int m_Reverse = 0;
    int m_Delay = 0;
    int m_ScaleX = 10;
    int m_ScaleY = 10;
    int m_PosX = 2;
    int m_PosY = 2;
};

class CDecodeAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CDecodeAS)
    CDecodeAS();
    CEffect* Clone() const override;

    int m_NumCirc = 1;
    int m_Random = 0;
    int m_Reverse = 0;
    int m_Delay = 0;
};

// The engine settings of Float to Center; its variants change only the
// defaults and the constant part.
class CFloatToCenterAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CFloatToCenterAS)
    CFloatToCenterAS();
    CEffect* Clone() const override;

    int m_OutEffect = 1;
    int m_LastSubFrame = 12;
    int m_SubDelay = 5;
    int m_SubOrder = 0;
    int m_GlowDelay = 2;
    float m_GlowFactor = 0.5f;
    int m_LoopDelay = -1;

protected:
    CFloatToCenterAS(const ByCharKindInfo& info, int outEffect, int subOrder);
    // A kind whose own pairs come ahead of these.
    CFloatToCenterAS(const ByCharKindInfo& info, const EngineSettings& settings);
};

class CTwirl1by1AS : public CFloatToCenterAS {
public:
    PELLWICK_RUNTIME_CLASS(CTwirl1by1AS)
    CTwirl1by1AS();
    CEffect* Clone() const override;
};

class CFromADistanceAS : public CFloatToCenterAS {
public:
    PELLWICK_RUNTIME_CLASS(CFromADistanceAS)
    CFromADistanceAS();
    CEffect* Clone() const override;
};

class CCartWheelAS : public CFloatToCenterAS {
public:
    PELLWICK_RUNTIME_CLASS(CCartWheelAS)
    CCartWheelAS();
    CEffect* Clone() const override;
};

// Characters moving in opposite directions with a shadow; Fall Forward
// differs in its defaults.
class COpposingMotionAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(COpposingMotionAS)
    COpposingMotionAS();
    CEffect* Clone() const override;

    int m_OutEffect = 1;
    int m_LastSubFrame = 12;
    int m_SubDelay = 5;
    int m_SubOrder = 0;
    int m_ShadeOffset = 4;
    int m_ShadeDirection = 315;
    int m_ShadeAlpha = 35;
    int m_LoopDelay = -1;

protected:
    COpposingMotionAS(const ByCharKindInfo& info, int outEffect);
};

class CFallForwardAS : public COpposingMotionAS {
public:
    PELLWICK_RUNTIME_CLASS(CFallForwardAS)
    CFallForwardAS();
    CEffect* Clone() const override;
};

class CBlindsAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CBlindsAS)
    CBlindsAS();
    CEffect* Clone() const override;

    int m_OutEffect = 0;
    int m_LastSubFrame = 12;
    int m_LinearSpeed = 0;
    int m_VerticalBlinds = 0;
    int m_BlindSize = 2;
    int m_LoopDelay = -1;
};

class CPunchWaveAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CPunchWaveAS)
    CPunchWaveAS();
    CEffect* Clone() const override;

    int m_MaxScale = 150;
    int m_LastSubFrame = 12;
    int m_SubDelay = 5;
    int m_SubOrder = 0;
    int m_GlowDelay = 2;
    float m_GlowFactor = 0.5f;
    int m_LoopDelay = -1;
};

// A rotating sun behind characters that grow out of it.
class CStarburstAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CStarburstAS)
    CStarburstAS();
    CEffect* Clone() const override;

    int m_OutEffect = 0;
    int m_LastSubFrame = 12;
    int m_SubOrder = 0;
    int m_SunSpeed = 15;
    int m_SunColorIn = 0xFFFFC0;
    int m_SunColorOut = 0xFF8000;
    int m_SunAlphaIn = 50;
    int m_SunAlphaOut = 50;
    int m_LoopDelay = -1;
};

class CVanishAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CVanishAS)
    CVanishAS();
    CEffect* Clone() const override;

    int m_SwitchXYOrder = 0;
    int m_OutEffect = 1;
    int m_LastSubFrame = 12;
    int m_SubDelay = 0;
    int m_SubOrder = 0;
    int m_GlowDelay = 0;
    float m_GlowFactor = 0.5f;
    int m_LoopDelay = -1;
};

class CRandomAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CRandomAS)
    CRandomAS();
    CEffect* Clone() const override;

    int m_Sloppy = 1;
    int m_CenterCloud = 0;
    int m_MinDistance = 5;
    int m_MaxDistance = 50;
    int m_LastSubFrame = 12;
    int m_SubDelay = 1;
    int m_SubOrder = 0;
    int m_GlowDelay = 0;
    float m_GlowFactor = 0.5f;
    int m_LoopDelay = -1;
};

// Twirl 2 One by One: its initial scales are signed, a flip row telling
// the sign.
class CWriteOn4AS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CWriteOn4AS)
    CWriteOn4AS();
    CEffect* Clone() const override;
    void AddInitialVerticalScaleParm(int v) override;
    void AddInitialHorizontalScaleParm(int v) override;
    void GetInitialVerticalScaleParm(const CMotionScriptParmList& list, int& out) override;
    void GetInitialHorizontalScaleParm(const CMotionScriptParmList& list, int& out) override;

    int m_Fade = 1;
    int m_InitialXScale = -400;
    int m_InitialYScale = 100;
    int m_OutEffect = 0;
    int m_LastSubFrame = 6;
    int m_SubOrder = 0;
    int m_GlowDelay = 2;
    float m_GlowFactor = 0.5f;
    int m_LoopDelay = -1;
};

class CSlideInAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CSlideInAS)
    CSlideInAS();
    CEffect* Clone() const override;

    int m_OutEffect = 0;
    int m_LastSubFrame = 12;
    int m_LinearSpeed = 0;
    int m_Fade = 0;
    int m_Scale = 0;
    float m_Rotations = 0.0f;
    int m_ReverseRotation = 0;
    int m_Direction = 180;
    int m_LoopDelay = -1;
};

class CHighlightAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CHighlightAS)
    CHighlightAS();
    CEffect* Clone() const override;

    int m_GlowBarColor = 0xFF9F9F;
    // Kept and written, never shown.
    int m_ShowOriginal = 1;
    int m_RightToLeft = 0;
    int m_BarRotation = 30;
    int m_BarWidth = 150;
    int m_Cycles = 1;
    int m_CycleSpeed = 10;
    int m_LoopDelay = -1;
};

// Elastic shows its cycle speed as five speeds, not as a number.
class CElasticAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CElasticAS)
    CElasticAS();
    CEffect* Clone() const override;
    void AddCycleSpeedParm(int v) override;
    void GetCycleSpeedParm(const CMotionScriptParmList& list, int& out) override;

    int m_EffectSpeed = 6;
    int m_Opposite = 0;
    int m_MaxScale = 1000;
    int m_QuickReturn = 1;
    int m_Cycles = 1;
    int m_LoopDelay = -1;
};

// Characters coloured along a moving spectrum, with a shadow.
class CRainbowAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CRainbowAS)
    CRainbowAS();
    CEffect* Clone() const override;
    // The start and the cycle speed stay below the spectrum's size.
    void BuildParameters() override;
    void ReadParameters(const CMotionScriptParmList& list) override;

    int m_SpectrumSize = 400;
    int m_SpectrumStart = 0;
    int m_RainbowSpectrum = 1;
    int m_SpectrumColor1 = 0xFF0000;
    int m_SpectrumColor2 = 0xE0E000;
    int m_CycleVertical = 0;
    int m_CycleSpeed = 6;
    int m_OrigTextAlpha = 0;
    int m_ShadeOffset = 4;
    int m_ShadeDirection = 315;
    int m_ShadeAlpha = 35;

private:
    void LimitSpectrum();
};

// Characters falling in columns over the text.
class CMatrixAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CMatrixAS)
    CMatrixAS();
    CEffect* Clone() const override;

    int m_Letters = 40;
    int m_StartBlank = 1;
    int m_TextVisible = 0;
    int m_LetterColor = 0x00C000;
    int m_AlphaDecreaseSpeed = 2;
    int m_FallSpeed = 6;
    int m_ColSpace = 30;
};

// "No effect": stands for the choice of none; it shows, writes and reads
// nothing, so it never comes back from a file.
class CNoEffectAS : public CByCharAS {
public:
    PELLWICK_RUNTIME_CLASS(CNoEffectAS)
    CNoEffectAS();
    int Save(CRecordWriter& /*writer*/) const override { return 1; }
    virtual int SaveEngineSettings(CRecordWriter& /*writer*/) const { return 1; }
    int Load(CRecordReader& /*reader*/) override { return 1; }
    bool IsNoEffect() const override { return true; }
    CEffect* Clone() const override;
    std::string m_Name;
    int m_NameId = 0;
};

// The user's own motion scripts: a template of the user's in a folder of
// their own, no settings; the record is the class tag alone.
class CMyMotionScriptAS : public CByCharAS {
public:
    int Load(CRecordReader& /*reader*/) override { return 1; }
    // The padding, and the line breaks and line height of the last text
    // built.
    void WriteScriptVariables(std::string& script, int padding) const override;
    std::string GetDisplayName() const override;
    std::string GetLowerCaseName() const override;
    int Save(CRecordWriter& writer) const override;
    int m_NameId = 0;
    // 1 to 5.
    int m_Number = 0;

protected:
    explicit CMyMotionScriptAS(int number);
};

class CMotionScript1AS : public CMyMotionScriptAS {
public:
    PELLWICK_RUNTIME_CLASS(CMotionScript1AS)
    CMotionScript1AS() : CMyMotionScriptAS(1) {}
    CEffect* Clone() const override;
};

class CMotionScript2AS : public CMyMotionScriptAS {
public:
    PELLWICK_RUNTIME_CLASS(CMotionScript2AS)
    CMotionScript2AS() : CMyMotionScriptAS(2) {}
    CEffect* Clone() const override;
};

class CMotionScript3AS : public CMyMotionScriptAS {
public:
    PELLWICK_RUNTIME_CLASS(CMotionScript3AS)
    CMotionScript3AS() : CMyMotionScriptAS(3) {}
    CEffect* Clone() const override;
};

class CMotionScript4AS : public CMyMotionScriptAS {
public:
    PELLWICK_RUNTIME_CLASS(CMotionScript4AS)
    CMotionScript4AS() : CMyMotionScriptAS(4) {}
    CEffect* Clone() const override;
};

class CMotionScript5AS : public CMyMotionScriptAS {
public:
    PELLWICK_RUNTIME_CLASS(CMotionScript5AS)
    CMotionScript5AS() : CMyMotionScriptAS(5) {}
    CEffect* Clone() const override;
};

// The kinds whose characters enter from an initial scale, transparency and
// offset or angle.
class CSpiralInAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CSpiralInAS)
    CSpiralInAS();
    CEffect* Clone() const override;

    float m_Speed = 300.0f;
    int m_Random = 0;
    int m_Reverse = 0;
    int m_Angle = -360;
    int m_Alpha = 0;
    int m_Delay = 400;
    int m_Loop = 0;
    int m_LoopDelay = 0;
    int m_WaitCharEnd = 0;
    int m_Scale = 3000;
};

class CDropInAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CDropInAS)
    CDropInAS();
    CEffect* Clone() const override;

    float m_Speed = 300.0f;
    int m_Random = 0;
    int m_Reverse = 0;
    int m_Top = 200;
    int m_Alpha = 0;
    int m_Delay = 400;
    int m_Loop = 0;
    int m_LoopDelay = 0;
    int m_WaitCharEnd = 0;
    int m_Scale = 3000;

protected:
    CDropInAS(const ByCharKindInfo& info, const EngineSettings& settings);
};

class CJigsawAS : public CDropInAS {
public:
    PELLWICK_RUNTIME_CLASS(CJigsawAS)
    CJigsawAS();
    CEffect* Clone() const override;
};

class CJigsawTumbleAS : public CDropInAS {
public:
    PELLWICK_RUNTIME_CLASS(CJigsawTumbleAS)
    CJigsawTumbleAS();
    CEffect* Clone() const override;
};

// Flow on Stretched.
class CWriteOn1AS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CWriteOn1AS)
    CWriteOn1AS();
    CEffect* Clone() const override;

    float m_Speed = 300.0f;
    int m_Random = 0;
    int m_Reverse = 0;
    int m_Top = 400;
    int m_Alpha = 0;
    int m_Delay = 400;
    int m_Loop = 0;
    int m_LoopDelay = 0;
    int m_WaitCharEnd = 0;
    int m_Scale = 3000;
};

// Flow on Straight.
class CWriteOn2AS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CWriteOn2AS)
    CWriteOn2AS();
    CEffect* Clone() const override;

    float m_Increments = 12.0f;
    int m_Random = 0;
    int m_Reverse = 0;
    int m_Alpha = 0;
    int m_Delay = 400;
    int m_Loop = 0;
    int m_LoopDelay = 0;
    int m_WaitCharEnd = 0;
    int m_XScale = 0;
    int m_YScale = 0;
    int m_XDis = -80;
    int m_YDis = -30;
};

// Flow on Curved.
class CWriteOn3AS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CWriteOn3AS)
    CWriteOn3AS();
    CEffect* Clone() const override;

    float m_Increments = 12.0f;
    int m_Random = 0;
    int m_Reverse = 0;
    int m_Alpha = 0;
    int m_Delay = 400;
    int m_Loop = 0;
    int m_LoopDelay = 0;
    int m_WaitCharEnd = 0;
    int m_XScale = 0;
    int m_YScale = 0;
    int m_A = 150;
    int m_B = 20;
    int m_StartAngle = 45;
    int m_FinalAngle = -45;
    int m_Tilt = -45;
};

class CRippleAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CRippleAS)
    CRippleAS();
    CEffect* Clone() const override;

    float m_Increments = 12.0f;
    int m_Random = 0;
    int m_Reverse = 0;
    int m_Alpha = 0;
    int m_Delay = 100;
    int m_Loop = 0;
    int m_LoopDelay = 0;
    int m_WaitCharEnd = 0;
    int m_XScale = 200;
    int m_YScale = 200;
    int m_YDis = 0;
};

// Its loop settings have no rows: they keep what the document gave.
class CSimpleWriteOnAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CSimpleWriteOnAS)
    CSimpleWriteOnAS();
    CEffect* Clone() const override;

    int m_Random = 0;
    int m_Reverse = 0;
    int m_Delay = 300;
    int m_Loop = 0;
    int m_LoopDelay = 0;
};

class CFallingLeavesAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CFallingLeavesAS)
    CFallingLeavesAS();
    CEffect* Clone() const override;

    float m_Increments = 12.0f;
    int m_Random = 1;
    int m_Reverse = 0;
    int m_Alpha = 0;
    int m_Delay = 400;
    int m_Loop = 0;
    int m_LoopDelay = 0;
    int m_WaitCharEnd = 0;
    int m_YDis = -80;
};

// The common part of the zoom kinds; never made by itself.
class CZoomAS : public CEngineKindAS {
public:
    float m_Speed = 300.0f;
    int m_Random = 0;
    int m_Reverse = 0;
    int m_Alpha = 0;
    int m_Delay = 400;
    int m_Loop = 0;
    int m_LoopDelay = 0;
    int m_WaitCharEnd = 0;
    int m_Scale = 3000;

protected:
    CZoomAS(const ByCharKindInfo& info, const EngineSettings& settings, float speed, int scale);
};

class CZoomInAS : public CZoomAS {
public:
    PELLWICK_RUNTIME_CLASS(CZoomInAS)
    CZoomInAS();
    CEffect* Clone() const override;
};

class CTumbleInAS : public CZoomAS {
public:
    PELLWICK_RUNTIME_CLASS(CTumbleInAS)
    CTumbleInAS();
    CEffect* Clone() const override;
};

class CZoomOutAS : public CZoomAS {
public:
    PELLWICK_RUNTIME_CLASS(CZoomOutAS)
    CZoomOutAS();
    CEffect* Clone() const override;
    int m_StartDelay = 1000;
};

class CExplodeAS : public CZoomAS {
public:
    PELLWICK_RUNTIME_CLASS(CExplodeAS)
    CExplodeAS();
    CEffect* Clone() const override;
    int m_StartDelay = 1000;
};

// The text runs through a box like a ticker tape. Its speed is a choice of
// five, and its reading direction shows as "Reverse effect" turned round.
class CTickerTapeAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CTickerTapeAS)
    CTickerTapeAS();
    CEffect* Clone() const override;
    void AddCycleSpeedParm(int v) override;
    void GetCycleSpeedParm(const CMotionScriptParmList& list, int& out) override;
    void AddReverseEffectParm(int v) override;
    void GetReverseEffectParm(const CMotionScriptParmList& list, int& out) override;

    int m_TickerboxWidth = 200;
    int m_TickerboxColor = 0xF0E0E0;
    int m_TickerboxAlpha = 0;
    int m_TickerboxPadding = 5;
    int m_LtorLang = 1;
    int m_CycleSpeed = 4;
    int m_LoopDelay = -1;
};

// Flames and Ripples show their speed on a longer scale.
class CFlamesAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CFlamesAS)
    CFlamesAS();
    CEffect* Clone() const override;
    void AddSpeedFramesParm(int frames) override;
    void GetSpeedFramesParm(const CMotionScriptParmList& list, int& out) override;

    int m_HighFlames = 0;
    int m_CalmFire = 0;
    int m_OutEffect = 0;
    int m_LastSubFrame = 20;
    int m_SubDelay = 4;
    int m_SubOrder = 2;
    int m_LoopDelay = -1;
};

class CRipplesAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CRipplesAS)
    CRipplesAS();
    CEffect* Clone() const override;
    void AddSpeedFramesParm(int frames) override;
    void GetSpeedFramesParm(const CMotionScriptParmList& list, int& out) override;
    // From 0, not 100.
    void AddInitialScaleParm(int v) override;

    int m_Color = 0x3060FF;
    int m_Alpha = 50;
    float m_YxFactor = 0.4f;
    int m_InitialCharScale = 200;
    int m_LastSubFrame = 20;
    int m_SubDelay = 5;
    int m_SubOrder = 14;
    int m_LoopDelay = -1;
};

// Its speed, the frames of a character, is a choice of five.
class CLightProjectionAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CLightProjectionAS)
    CLightProjectionAS();
    CEffect* Clone() const override;
    void AddCycleSpeedParm(int v) override;
    void GetCycleSpeedParm(const CMotionScriptParmList& list, int& out) override;

    int m_MaxScale = 200;
    int m_LastSubFrame = 4;
    int m_SubOrder = 0;
    int m_LightX = 0;
    int m_LightY = 0;
    int m_LightColor = 0xFFFFD2;
    int m_LightForce = 2;
    int m_LoopDelay = -1;
};

namespace effects {

// A new effect of the kind whose record starts with `tag`, or null.
CEffect* CreateByCharEffect(std::string_view tag);
// The same for the kinds of ByCharLaterKinds.h.
CEffect* CreateLaterByCharEffect(std::string_view tag);
// Particles and Shapes.
CEffect* CreateLibraryClipByCharEffect(std::string_view tag);

}  // namespace effects
