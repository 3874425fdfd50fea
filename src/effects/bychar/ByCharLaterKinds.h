// The letter-by-letter effect kinds of the text-effect engine added after
// those of ByCharKinds.h: masks, blurs, bars, water, sparkles, the mouse
// kinds and the particles and shapes that need library clips.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "effects/bychar/ByCharKinds.h"

class CFilterGradientBand;

// Characters revealed one by one, each sliding in from an angle.
class CReveal1by1AS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CReveal1by1AS)
    CReveal1by1AS();
    CEffect* Clone() const override;

    int m_OutEffect = 0;
    int m_LastSubFrame = 12;
    int m_LinearSpeed = 0;
    int m_Direction = 180;
    int m_SubDelay = 2;
    int m_SubOrder = 1;
    int m_LoopDelay = -1;
};

// Each character in parts that come together from a distance.
class CMergingPartsAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CMergingPartsAS)
    CMergingPartsAS();
    CEffect* Clone() const override;

    int m_OutEffect = 0;
    int m_LastSubFrame = 12;
    int m_Distance = 30;
    int m_EffectAngle = 270;
    int m_Rotation = 0;
    int m_Fade = 1;
    int m_SubDelay = 2;
    int m_SubOrder = 8;
    int m_LoopDelay = -1;
};

// A coloured bar that writes the text on as it passes.
class CBarWriteOnAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CBarWriteOnAS)
    CBarWriteOnAS();
    CEffect* Clone() const override;

    int m_OutEffect = 0;
    int m_Rtol = 0;
    int m_SwColor = 0xFF0000;
    int m_SwSpeed = 4;
    int m_LoopDelay = -1;
};

// Each character uncovered by a moving mask.
class CMovingMask1AS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CMovingMask1AS)
    CMovingMask1AS();
    CEffect* Clone() const override;

    int m_OutEffect = 0;
    int m_LastSubFrame = 12;
    int m_Part4 = 1;
    int m_Zoom = 0;
    int m_EffectAngle = 45;
    int m_EffectRotation = 90;
    int m_SubDelay = 2;
    int m_SubOrder = 0;
    int m_LoopDelay = -1;
};

// Characters blurred one after the other.
class CBlurAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CBlurAS)
    CBlurAS();
    CEffect* Clone() const override;

    int m_LastSubFrame = 12;
    int m_SubDelay = 2;
    int m_SubOrder = 0;
    int m_MouseSensitive = 0;
    int m_Strongness = 5;
    int m_LoopDelay = -1;
};

// Characters stretched and blurred while they fade.
class CBlurAndFadeAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CBlurAndFadeAS)
    CBlurAndFadeAS();
    CEffect* Clone() const override;

    int m_MaxXScale = 200;
    int m_Blur = 20;
    int m_OutEffect = 1;
    int m_LastSubFrame = 12;
    int m_LoopDelay = -1;
};

// Characters swept in along an arc.
class CSweepingArcAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CSweepingArcAS)
    CSweepingArcAS();
    CEffect* Clone() const override;

    int m_LastFrame = 12;
    int m_FadeIn = 1;
    int m_Radius = 100;
    int m_BeginDegree = 180;
    int m_EndDegree = 90;
    int m_LoopDelay = -1;
};

// The lines of the text faded in and out one after the other.
class CMultiFadeAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CMultiFadeAS)
    CMultiFadeAS();
    CEffect* Clone() const override;

    int m_FadeFrames = 8;
    int m_MaxAlphaFrames = 30;
    int m_LoopDelay = -1;
};

// The lines of the text wiped in and out behind a coloured line.
class CMultiWipeAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CMultiWipeAS)
    CMultiWipeAS();
    CEffect* Clone() const override;

    int m_WipeIn = 0;
    int m_WipeOut = 2;
    int m_WipeFrames = 20;
    int m_MaxWideFrames = 30;
    int m_LineColor = 0xC00000;
    int m_LineAlpha = 100;
    int m_LoopDelay = -1;
};

// The characters trail after the mouse.
class CMouseTrailAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CMouseTrailAS)
    CMouseTrailAS();
    CEffect* Clone() const override;

    int m_TrailMotion = 2;
    int m_Radius = 15;
    int m_Speed = 2;
    int m_TrailLength = 12;
    int m_ShapeRotation = -2;
    int m_HideMouse = 1;
};

// A turning frame of three colours round the text.
class CFrameAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CFrameAS)
    CFrameAS();
    CEffect* Clone() const override;

    int m_Padding = 10;
    int m_Thickness = 5;
    int m_InitialAngle = 180;
    int m_RotationSpeed = 5;
    int m_Color1 = 0xFF8000;
    int m_Alpha1 = 100;
    int m_Color2 = 0xFFFF00;
    int m_Alpha2 = 0;
    int m_Color3 = 0xFFFF00;
    int m_Alpha3 = 25;
};

// Sparkles of two colours over the text.
class CSparklesAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CSparklesAS)
    CSparklesAS();
    CEffect* Clone() const override;

    int m_Intensity = 300;
    int m_Color1 = 0xFFFF00;
    int m_Alpha1 = 50;
    int m_Color2 = 65535;
    int m_Alpha2 = 50;
    int m_EffectSpeed = 4;
    int m_HideOriginal = 0;
};

// Characters near the mouse grow and brighten.
class CMouseSensitivityAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CMouseSensitivityAS)
    CMouseSensitivityAS();
    CEffect* Clone() const override;

    int m_MinScale = 10;
    int m_MaxScale = 100;
    int m_UseAlpha = 1;
    int m_SensitivityArea = 1;
};

// Scratchy Video: the text flickers and shakes like an old film.
class CFlickerAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CFlickerAS)
    CFlickerAS();
    CEffect* Clone() const override;

    int m_EffectStrongness = 20;
    int m_EffectSlowdown = 2;
    int m_AllAtOnce = 1;
    int m_FlickerShapesOnly = 1;
    int m_Shake = 1;
    int m_RandomError = 1;
};

// The text typed on behind a cursor.
class CCursorWriteOnAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CCursorWriteOnAS)
    CCursorWriteOnAS();
    CEffect* Clone() const override;

    int m_MinCharDelay = 5;
    int m_MaxCharDelay = 10;
    int m_CursorWidth = 10;
    int m_CursorHeight = 2;
    int m_CursorColor = 65280;
    int m_CursorBlinkSpeed = 10;
    int m_CursorVisibility = 2;
    int m_LoopDelay = -1;
};

// Each character bursts into parts that fly apart.
class CExplosionAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CExplosionAS)
    CExplosionAS();
    CEffect* Clone() const override;

    int m_Parts = 9;
    int m_Distance = 70;
    int m_RotationAngle = 45;
    int m_CharRotation = 1;
    int m_OuterScale = 100;
    int m_LastSubFrame = 24;
    int m_SubOrder = 14;
    int m_SubDelay = 3;
    int m_OutEffect = 1;
    int m_LoopDelay = -1;
};

// Two crossing copies of each character shrink into it.
class CCrossAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CCrossAS)
    CCrossAS();
    CEffect* Clone() const override;

    int m_NonLinear = 1;
    int m_MinScale = 0;
    int m_MaxScale = 1800;
    int m_Fade = 1;
    int m_RotationAngle = 0;
    int m_LastSubFrame = 24;
    int m_SubOrder = 2;
    int m_SubDelay = 1;
    int m_OutEffect = 0;
    int m_LoopDelay = -1;
};

// Characters come into focus out of blurred copies.
class CBlur2AS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CBlur2AS)
    CBlur2AS();
    CEffect* Clone() const override;

    int m_Thickness = 2;
    int m_Special = 1;
    int m_SpecialInitialDistance = 5;
    int m_SpecialRotation = 1;
    int m_LastSubFrame = 12;
    int m_LoopDelay = -1;
};

// Bars that move across the text and leave it behind.
class CMovingBarsAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CMovingBarsAS)
    CMovingBarsAS();
    CEffect* Clone() const override;

    int m_LastSubFrame = 30;
    int m_OutEffect = 0;
    int m_LinearSpeed = 0;
    int m_Fade = 0;
    int m_Scale = 1;
    int m_Distance = 200;
    int m_Angle = 75;
    int m_AngleRotation = 0;
    int m_BarSize = 4;
    int m_BarAngle = 75;
    int m_BarAngleRotation = 0;
    int m_LoopDelay = -1;
};

// Each character slides in cut into bars.
class CBarSlideInAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CBarSlideInAS)
    CBarSlideInAS();
    CEffect* Clone() const override;

    int m_LinearSpeed = 0;
    int m_Angle = 75;
    int m_Distance = 100;
    int m_Fade = 1;
    int m_BarSize = 12;
    int m_BarAngle = 75;
    int m_LastSubFrame = 24;
    int m_SubDelay = 5;
    int m_OutEffect = 0;
    int m_LoopDelay = -1;
};

// Water rises in the text until it fills it.
class CRisingWaterAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CRisingWaterAS)
    CRisingWaterAS();
    CEffect* Clone() const override;

    int m_OriginalAlpha = 50;
    int m_SolidColorEnd = 1;
    float m_WaterFillSpeed = 0.15f;
    int m_WaterWaveLength = 10;
    int m_WaterMotionSpeed = 2;
    int m_WaterLevels = 3;
    int m_WaterLineColor = 0xFFFFFF;
    int m_WaterLineAlpha = 30;
    int m_WaterColor1 = 0x2060FF;
    int m_WaterAlpha1 = 90;
    int m_WaterColor2 = 0x2060A0;
    int m_WaterAlpha2 = 80;
    int m_LoopDelay = -1;
};

// Characters displaced by a noise map that settles.
class CDisplacementAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CDisplacementAS)
    CDisplacementAS();
    CEffect* Clone() const override;
    int GetRequiredPlayerVersion() const override { return 8; }

    int m_LastSubFrame = 30;
    int m_DispX = 20;
    int m_DispY = 20;
    int m_Scaling = 0;
    int m_Perlin = 1;
    int m_BaseX = 10;
    int m_BaseY = 10;
    int m_Octaves = 5;
    int m_OutEffect = 0;
    int m_LoopDelay = -1;
};

// The text dissolves in or out along slanted blocks.
class CLineDissolveAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CLineDissolveAS)
    CLineDissolveAS();
    CEffect* Clone() const override;
    int GetRequiredPlayerVersion() const override { return 8; }

    int m_LastSubFrame = 30;
    int m_BlockWidth = 20;
    float m_BlockHeight = 1.5f;
    int m_BlockAngle = 45;
    int m_OutEffect = 0;
    int m_LoopDelay = -1;
};

// Characters brighten through levels of transparency.
class CAlphaLettersAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CAlphaLettersAS)
    CAlphaLettersAS();
    CEffect* Clone() const override;

    int m_Levels = 6;
    int m_Stay = 0;
    int m_LastSubFrame = 4;
    int m_SubOrder = 14;
    int m_OutEffect = 0;
    int m_LoopDelay = -1;
};

// Translucent bars of one colour drift across the text.
class CAlphaBarsAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CAlphaBarsAS)
    CAlphaBarsAS();
    CEffect* Clone() const override;
    int GetRequiredPlayerVersion() const override { return m_BlendMode <= 1 ? 6 : 8; }

    int m_Bars = 3;
    int m_Vertical = 1;
    int m_Color = 0xFFFFFF;
    int m_ThinWidth = 4;
    int m_ThinAlpha = 70;
    int m_ThickWidth = 80;
    int m_ThickAlpha = 30;
    int m_BlendMode = 0;
    float m_MinSpeed = 0.5f;
    float m_MaxSpeed = 2.0f;
};

// Clockwise Sweep: each character uncovered by a turning sweep.
class CClockwiseAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CClockwiseAS)
    CClockwiseAS();
    CEffect* Clone() const override;

    int m_CounterClock = 0;
    int m_LastSubFrame = 30;
    int m_OutEffect = 0;
    int m_LoopDelay = -1;
};

// Block Mask: the text uncovered block by block.
class CBlockAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CBlockAS)
    CBlockAS();
    CEffect* Clone() const override;
    void CopyTo(CEffect& other) const override;

    int m_LastSubFrame = 20;
    int m_OutEffect = 0;
    int m_Rows = 10;
    int m_Cols = 10;
    int m_Shape = 1;
    int m_VarSize = 1;
    int m_BlockOrder = 6;
    int m_LoopDelay = -1;

protected:
    CBlockAS(const ByCharKindInfo& info, const EngineSettings& settings);
};

// Growing Mask: masks that grow from the blocks' middles. It keeps Block
// Mask's block size and order without showing or saving them.
class CGrowingMaskAS : public CBlockAS {
public:
    PELLWICK_RUNTIME_CLASS(CGrowingMaskAS)
    CGrowingMaskAS();
    CEffect* Clone() const override;
    void CopyTo(CEffect& other) const override;

    int m_Rotate = 0;
    int m_EqualWh = 0;
};

// Motion Path 1: Float to Center along one of five paths.
class CMotionsAS : public CFloatToCenterAS {
public:
    PELLWICK_RUNTIME_CLASS(CMotionsAS)
    CMotionsAS();
    CEffect* Clone() const override;

    int m_MotionPath = 4;
    int m_MaxRadius = 80;
    int m_UseCenter = 0;
    int m_FlipMotion = 0;
    int m_Scaling = 1;
    int m_Fade = 0;
};

// Particles: copies of a library clip, named by its linkage, emitted from
// the text.
class CParticlesAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CParticlesAS)
    CParticlesAS();
    CEffect* Clone() const override;
    // The library clip its script attaches, which a preview must carry.
    bool UsesLibrarySymbol() const { return true; }
    std::string GetLibrarySymbolName() const { return m_LinkName; }

    std::string m_LinkName;
    int m_EmissionOrder = 0;
    int m_MaxParticles = 100;
    float m_FirstEmission = 0.0f;
    float m_MinBetween = 0.15f;
    float m_StopEmission = 0.0f;
    float m_BetweenChange = -0.0025f;
    float m_MinXVel = -2.5f;
    float m_MaxXVel = 2.5f;
    float m_MinYVel = -6.25f;
    float m_MaxYVel = 0.0f;
    int m_ZeroGravity = 0;
    int m_NonLinearFade = 1;
    int m_MinScale = 10;
    int m_MaxScale = 90;
    float m_MinLifetime = 0.25f;
    float m_MaxLifetime = 1.25f;
    int m_OneOrigin = 1;
    int m_ParticleRotation = 1;
    int m_HideOriginal = 1;
    int m_ParticleScale = 64;
};

// Shapes: stars, flowers, hearts or library clips round every character,
// with a glow whose colours are a list of bands saved after the pairs.
class CShapesAS : public CEngineKindAS {
public:
    PELLWICK_RUNTIME_CLASS(CShapesAS)
    CShapesAS();
    ~CShapesAS() override;
    CEffect* Clone() const override;
    int GetRequiredPlayerVersion() const override { return 8; }
    int SaveEngineSettings(CRecordWriter& writer) const override;
    void CopyTo(CEffect& other) const override;
    void BuildParameters() override;
    void ReadParameters(const CMotionScriptParmList& list) override;
    void WriteScriptVariables(std::string& script, int padding) const override;
    // The three shapes of its own, then the library's clips.
    void AddSymbolLinkageParm(const std::string& current) override;
    void GetSymbolLinkageParm(const CMotionScriptParmList& list, std::string& out) override;

    bool AddBand(std::unique_ptr<CFilterGradientBand> band) override;
    int GetBandCount() const override { return static_cast<int>(m_GlowBands.size()); }
    virtual CFilterGradientBand* GetBand(int index) const;
    void RemoveAllBands();
    // The bands as one gradient row, made with four bands when there are
    // none, and read back.
    virtual void AddGlowColorsParameter(int labelId);
    virtual void ReadGlowColorsParameter(const CMotionScriptParmList& list, int labelId);
    void AddFadeSpeedParameter(int speed, int labelId);

    std::vector<std::unique_ptr<CFilterGradientBand>> m_GlowBands;
    std::string m_ShapeId = "star";
    int m_ShapesPerChar = 7;
    int m_ShapeScaleMin = 70;
    int m_ShapeScaleMax = 100;
    int m_ShapeBlur = 2;
    int m_VaryAngle = 1;
    int m_BaseColor = 0xFFFF9F;
    int m_GlowAlpha = 100;
    int m_GlowOnly = 0;
    int m_MaxDist = 10;
    int m_FadeSpeed = 2;
    int m_LastSubFrame = 30;
    int m_SubDelay = 3;
    int m_SubOrder = 2;
    int m_OutEffect = 0;
    int m_LoopDelay = -1;
};
