// How one drawable object changes from its state in a key frame (the start)
// to its state in the next key frame that holds it (the end). Frame index 0
// is the start key frame, count + 1 the end one, 1 .. count the in-betweens.
// Nothing here is saved; the movie's tween table owns the tweens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/Object.h"
#include "model/vertex/OutlinePoint.h"

class CDibSurface;
class CDocumentHost;
class CEasingEqn;
class CGradient;
class CMask;
class CMotionPath;
class CShapeParent;
class ShapeByFrame;

class CTweenShape : public CObject {
public:
    PELLWICK_RUNTIME_CLASS(CTweenShape)
    // The marks of values a creator did not supply.
    static constexpr int kUnsetInt = static_cast<int>(0x80000001);
    static constexpr float kUnsetFloat = -2147483648.0f;

    CTweenShape(CDocumentHost* document, int smoothing, uint32_t background, ShapeByFrame* start, int count,
                ShapeByFrame* end, int creatorValue);
    CTweenShape(const CTweenShape&) = delete;
    CTweenShape& operator=(const CTweenShape&) = delete;

    // ---- Kind tests ----
    virtual bool IsGroupButtonTween() const { return false; }
    virtual bool IsClockwise() const { return false; }
    virtual bool IsPolarMorph() const { return false; }
    virtual bool UsesAngleInterpolation() const { return false; }
    virtual bool IsCubicTween() const { return false; }
    // A tapered line's band is filled in its line colour only, whatever
    // picture its shape keeps for a fill.
    virtual bool FillsInLineColour() const { return false; }
    virtual bool IsMaskDefinition() const;
    virtual bool IsMasked() const;
    virtual bool IsMaskTween() const { return false; }
    // The definition is hidden and the tween is no mask: nothing of it is
    // written or placed (a hidden mask still clips).
    bool IsHiddenShape() const;
    virtual bool IsSymbolTween() const { return false; }
    virtual bool IsTextTween() const { return false; }
    virtual bool IsTextFieldTween() const { return false; }
    virtual bool IsNonTextTween() const { return false; }
    virtual bool IsSwfTween() const { return false; }
    virtual bool IsFlvSpriteTween() const { return false; }
    virtual bool IsButtonTween() const { return false; }
    virtual bool IsFlvTween() const { return false; }
    virtual bool IsGifSpriteTween() const { return false; }
    virtual bool IsImported3DSpriteTween() const { return false; }
    virtual bool IsComponentTween() const { return false; }
    virtual bool IsSpriteTween() const { return false; }
    virtual bool IsTransformChanging() const { return m_fTranslateDX != 0.0f || m_fTranslateDY != 0.0f; }
    virtual bool HasNonIdentityTransform() const { return false; }
    virtual bool HasChange() const { return true; }
    virtual bool IsRestartVertex(int /*i*/) const { return false; }
    // Whether tween vertex i is a point of the start (which 0) or end (1)
    // state, not one the tween put between two of them.
    virtual bool IsStateVertex(int /*i*/, int /*which*/) const { return true; }
    virtual bool IsCurveVertex(int /*i*/) const { return false; }

    // ---- Geometry of a frame ----
    virtual int GetFrameBoundsWithEffects(PixelRect& rect, IntPoint /*offset*/, float /*scale*/, int /*frame*/)
    {
        rect = {};
        return 0;
    }
    virtual int GetFrameBoundsLinearZoom(PixelRect& rect, IntPoint offset, float scale, int frame)
    {
        return GetFrameBoundsWithEffects(rect, offset, scale, frame);
    }
    virtual int GetFrameBoundsPadded(PixelRect& rect, IntPoint offset, float scale, int frame)
    {
        return GetFrameBoundsWithEffects(rect, offset, scale, frame);
    }
    virtual void GetFrameBounds(PixelRect& /*rect*/, IntPoint /*offset*/, float /*scale*/, int /*frame*/) {}
    virtual int GetOutlinePointCount() const { return 0; }
    virtual int GetFrameGradientCount() const { return 0; }
    virtual int GetTweenVertexCount() const { return 0; }
    int GetCentreXAt(int frame) const { return Supplied(m_CentreX, frame); }
    int GetCentreYAt(int frame) const { return Supplied(m_CentreY, frame); }
    int GetWidthAt(int frame) const { return Supplied(m_Width, frame); }
    int GetHeightAt(int frame) const { return Supplied(m_Height, frame); }
    virtual double GetSymbolScaleX(int /*frame*/, bool /*fixed*/) const { return 65536.0; }
    virtual double GetSymbolScaleY(int /*frame*/, bool /*fixed*/) const { return 65536.0; }
    virtual double GetSymbolSkew0(int /*frame*/, bool /*fixed*/) const { return 0.0; }
    virtual double GetSymbolSkew1(int /*frame*/, bool /*fixed*/) const { return 0.0; }
    virtual double GetBitmapScaleXAt(int /*frame*/, bool /*fixed*/) const { return 65536.0; }
    virtual double GetBitmapScaleYAt(int /*frame*/, bool /*fixed*/) const { return 65536.0; }
    virtual double GetBitmapSkew0At(int /*frame*/, bool /*fixed*/) const { return 0.0; }
    virtual double GetBitmapSkew1At(int /*frame*/, bool /*fixed*/) const { return 0.0; }
    virtual double GetBitmapXAt(int /*frame*/, bool /*fixed*/) const { return 0.0; }
    virtual double GetBitmapYAt(int /*frame*/, bool /*fixed*/) const { return 0.0; }
    // Vertex and control-point positions of a morph: at a frame (relative
    // to the start translation, absolute, or scaled and offset), and the
    // stored start and end positions (relative to their own key frame's
    // translation, absolute, or scaled and offset). Other kinds have none.
    virtual float GetVertexXAtScaled(int /*i*/, int /*frame*/, float /*offset*/, float /*scale*/) const { return 0.0f; }
    virtual float GetVertexYAtScaled(int /*i*/, int /*frame*/, float /*offset*/, float /*scale*/) const { return 0.0f; }
    virtual float GetVertexXAt(int /*i*/, int /*frame*/) const { return 0.0f; }
    virtual float GetVertexYAt(int /*i*/, int /*frame*/) const { return 0.0f; }
    virtual float GetVertexRelXAt(int /*i*/, int /*frame*/) const { return 0.0f; }
    virtual float GetVertexRelYAt(int /*i*/, int /*frame*/) const { return 0.0f; }
    virtual float GetVertexStartX(int /*i*/) const { return 0.0f; }
    virtual float GetVertexStartXAbs(int /*i*/) const { return 0.0f; }
    virtual float GetVertexStartXScaled(int /*i*/, float /*offset*/, float /*scale*/) const { return 0.0f; }
    virtual float GetVertexStartY(int /*i*/) const { return 0.0f; }
    virtual float GetVertexStartYAbs(int /*i*/) const { return 0.0f; }
    virtual float GetVertexStartYScaled(int /*i*/, float /*offset*/, float /*scale*/) const { return 0.0f; }
    virtual float GetVertexEndX(int /*i*/) const { return 0.0f; }
    virtual float GetVertexEndXAbs(int /*i*/) const { return 0.0f; }
    virtual float GetVertexEndXScaled(int /*i*/, float /*offset*/, float /*scale*/) const { return 0.0f; }
    virtual float GetVertexEndY(int /*i*/) const { return 0.0f; }
    virtual float GetVertexEndYAbs(int /*i*/) const { return 0.0f; }
    virtual float GetVertexEndYScaled(int /*i*/, float /*offset*/, float /*scale*/) const { return 0.0f; }
    virtual float GetControlXAtScaled(int /*i*/, int /*frame*/, float /*offset*/, float /*scale*/) const { return 0.0f; }
    virtual float GetControlYAtScaled(int /*i*/, int /*frame*/, float /*offset*/, float /*scale*/) const { return 0.0f; }
    virtual float GetControlXAt(int /*i*/, int /*frame*/) const { return 0.0f; }
    virtual float GetControlYAt(int /*i*/, int /*frame*/) const { return 0.0f; }
    virtual float GetControlRelXAt(int /*i*/, int /*frame*/) const { return 0.0f; }
    virtual float GetControlRelYAt(int /*i*/, int /*frame*/) const { return 0.0f; }
    virtual float GetControlStartX(int /*i*/) const { return 0.0f; }
    virtual float GetControlStartXAbs(int /*i*/) const { return 0.0f; }
    virtual float GetControlStartXScaled(int /*i*/, float /*offset*/, float /*scale*/) const { return 0.0f; }
    virtual float GetControlStartY(int /*i*/) const { return 0.0f; }
    virtual float GetControlStartYAbs(int /*i*/) const { return 0.0f; }
    virtual float GetControlStartYScaled(int /*i*/, float /*offset*/, float /*scale*/) const { return 0.0f; }
    virtual float GetControlEndX(int /*i*/) const { return 0.0f; }
    virtual float GetControlEndXAbs(int /*i*/) const { return 0.0f; }
    virtual float GetControlEndXScaled(int /*i*/, float /*offset*/, float /*scale*/) const { return 0.0f; }
    virtual float GetControlEndY(int /*i*/) const { return 0.0f; }
    virtual float GetControlEndYAbs(int /*i*/) const { return 0.0f; }
    virtual float GetControlEndYScaled(int /*i*/, float /*offset*/, float /*scale*/) const { return 0.0f; }
    float GetTranslateXAt(int frame) const { return m_fTranslateDX * GetProgress(frame) + m_fStartX; }
    float GetTranslateYAt(int frame) const { return m_fTranslateDY * GetProgress(frame) + m_fStartY; }
    virtual void AddFrameGradient(CGradient* gradient);
    virtual void Build() {}
    // Whether Build reads only the tween's own states and definition and
    // changes nothing of the tween that the build of the others reads (its
    // states), so that it may wait and run on a drawing thread.
    virtual bool BuildsAlone() const { return false; }
    virtual void RenderFrame(CDocumentHost* /*document*/, CDibSurface& /*surface*/, CMask* /*mask*/, int /*noMarkers*/,
                             int /*maskMode*/, IntPoint /*offset*/, float /*scale*/, int /*frame*/)
    {
    }
    // The pixel rows RenderFrame may write at `frame` (offset and scale as it
    // takes them), with what reaches past the outline; false when the kind
    // cannot tell. A drawing in bands leaves a tween out of the bands its
    // rows miss.
    virtual bool FrameRows(IntPoint /*offset*/, float /*scale*/, int /*frame*/, long long& /*top*/,
                           long long& /*bottom*/)
    {
        return false;
    }
    // Lets go of what FrameRows worked out for the drawing that followed.
    virtual void ForgetFrameRows() {}
    virtual uint32_t GetBodyColorAt(int frame) const;
    // A new record (the caller's) of the start state's class holding frame
    // `frame`; null when the kind has none.
    virtual ShapeByFrame* CreateFrameState(int /*frame*/) const { return nullptr; }
    virtual ShapeByFrame* GetReferenceState() const { return m_pStart; }
    virtual const CGradient* GetFrameGradient(int /*frame*/) const { return nullptr; }

    // ---- Progress and angles ----
    // The eased progress of a frame; not clamped.
    float GetProgress(int frame) const;
    float GetClampedProgress(int frame) const;
    static float AngleDifference(float a, float b);
    static float FixAngleQuadrant(float cosine, float sine, float angle);
    void ResetEasing();

    // ---- Colours, transparencies, widths ----
    int GetBodyRedAt(int frame) const { return Component(0, frame); }
    int GetBodyGreenAt(int frame) const { return Component(1, frame); }
    int GetBodyBlueAt(int frame) const { return Component(2, frame); }
    // How far the body colour and transparency have moved from the start
    // states' by a frame: (end - start) × clamped progress.
    float GetBodyRedDeltaAt(int frame) const { return Delta(m_BodyRGB[0][0], m_BodyRGB[1][0], frame); }
    float GetBodyGreenDeltaAt(int frame) const { return Delta(m_BodyRGB[0][1], m_BodyRGB[1][1], frame); }
    float GetBodyBlueDeltaAt(int frame) const { return Delta(m_BodyRGB[0][2], m_BodyRGB[1][2], frame); }
    float GetBodyTransparencyDeltaAt(int frame) const
    {
        return Delta(m_BodyTransparency[0], m_BodyTransparency[1], frame);
    }
    uint32_t GetBorderColorAt(int frame) const;
    int GetBorderWidthAt(int frame) const;
    float GetScaledBorderWidthAt(int frame) const;
    float GetStartScaledBorderWidth() const { return static_cast<float>(m_BorderWidth[0]) * m_BorderScale[0]; }
    float GetEndScaledBorderWidth() const { return static_cast<float>(m_BorderWidth[1]) * m_BorderScale[1]; }
    int GetRawBodyTransparencyAt(int frame) const;
    int GetRawBorderTransparencyAt(int frame) const;
    int GetStartBodyTransparency() const { return EndTransparency(m_BodyTransparency[0], m_BodyOverride[0], 0); }
    int GetEndBodyTransparency() const
    {
        return EndTransparency(m_BodyTransparency[1], m_BodyOverride[1], m_nCount + 1);
    }
    int GetStartBorderTransparency() const
    {
        return EndTransparency(m_BorderTransparency[0], m_BorderOverride[0], 0);
    }
    int GetEndBorderTransparency() const
    {
        return EndTransparency(m_BorderTransparency[1], m_BorderOverride[1], m_nCount + 1);
    }
    int GetBodyTransparencyAt(int frame) const
    {
        return TransparencyAt(m_BodyTransparency, m_BodyOverride, frame);
    }
    int GetBorderTransparencyAt(int frame) const
    {
        return TransparencyAt(m_BorderTransparency, m_BorderOverride, frame);
    }
    // A morph blends its key frames' transparencies by the eased progress;
    // a transition fades by the frame's own place in the span, which an
    // eased progress does not follow, and then each step is drawn afresh.
    bool IsNonMorphable() const;

    // ---- Effects ----
    float GetStartZoom() const;
    float GetEndZoom() const;
    float GetZoomAt(int frame) const;
    float GetScaleXFactorAt(int frame) const { return SpinRotateFactor(frame, 0, false); }
    float GetScaleYFactorAt(int frame) const { return SpinRotateFactor(frame, 1, false); }
    float GetSkew0FactorAt(int frame) const { return SpinRotateFactor(frame, 2, false); }
    float GetSkew1FactorAt(int frame) const { return SpinRotateFactor(frame, 3, false); }
    float GetGroupScaleXFactorAt(int frame) const { return SpinRotateFactor(frame, 0, true); }
    float GetGroupScaleYFactorAt(int frame) const { return SpinRotateFactor(frame, 1, true); }
    float GetGroupSkew0FactorAt(int frame) const { return SpinRotateFactor(frame, 2, true); }
    float GetGroupSkew1FactorAt(int frame) const { return SpinRotateFactor(frame, 3, true); }

    // What the effects do to a frame. The caller starts with zoom 1,
    // identity factors, no offset and the start translation as reference;
    // a point p of the object then lands at reference × s + M((p + d) × s).
    struct EffectTransform {
        float zoom = 1.0f;
        float sx = 1.0f, sy = 1.0f, k0 = 0.0f, k1 = 0.0f;
        float refX = 0.0f, refY = 0.0f;
        float dx = 0.0f, dy = 0.0f;
    };
    void ComputeEffectTransform(EffectTransform& e, int frame, bool keepScale);
    // The frame's size and box as the effects see them.
    void ComputeEffectTransformSize(int frame, int& width, int& height);
    PixelRect ComputeEffectTransformRect(int frame);

    bool HasRotateEffect() const;
    bool HasSpinningGroup() const { return m_pSpinningGroup != nullptr; }
    bool BodyFillChanges() const;
    // A filter of the definition runs over a schedule of its own.
    bool HasVaryingFilter() const;

    // ---- Export codes, one per frame index ----
    int GetExportCodeA(int frame) const { return CodeAt(m_ExportCodesA, frame); }
    int GetExportCodeB(int frame) const { return CodeAt(m_ExportCodesB, frame); }
    void SetExportCodeA(int frame, int value) { SetCode(m_ExportCodesA, frame, value); }
    void SetExportCodeB(int frame, int value) { SetCode(m_ExportCodesB, frame, value); }
    void FillExportCodesA(int value);
    void FillExportCodesB(int value);

    // The dashed box the text tweens mark their frame with.
    static void DrawTextBoxOutline(CDibSurface& surface, const PixelRect& rect, int margin);

    CShapeParent* GetDefinition() const { return m_pDefinition; }
    ShapeByFrame* GetStartState() const { return m_pStart; }
    ShapeByFrame* GetEndState() const { return m_pEnd; }
    int GetCount() const { return m_nCount; }

    // ---- Fields ----
    int m_bSmoothing = 1;
    // The stage's marks on the frame (a letter effect's dashed box); off
    // where the frame is drawn as the player shows it.
    bool m_bEditorMarks = true;
    int m_nEasingId = 0;
    double m_dStep = 1.0;
    const CEasingEqn* m_pEasing = nullptr;
    const CMotionPath* m_pMotionPath = nullptr;
    CDocumentHost* m_pDocument = nullptr;
    int m_ExportFlags[3] = {1, 0, 0};
    int m_bStartClosed = 1;
    int m_bFilled = 0;
    int m_ExportFlag4 = 0;
    int m_bLastInterval = 0;  // the next key frame holds no state of the definition
    int m_nCount = 0;
    int m_nGradientBands = 0;
    int m_nCreatorValue = 0;
    int m_Background[3] = {255, 255, 255};
    int m_BodyTransparency[2] = {0, 0};
    int m_BorderTransparency[2] = {0, 0};
    int m_BodyRGB[2][3] = {};
    int m_BorderRGB[2][3] = {};
    int m_BorderWidth[2] = {0, 0};
    int m_nSegment = -1;
    int m_CentreX[2] = {kUnsetInt, kUnsetInt};
    int m_CentreY[2] = {kUnsetInt, kUnsetInt};
    int m_Width[2] = {kUnsetInt, kUnsetInt};
    int m_Height[2] = {kUnsetInt, kUnsetInt};
    int m_BodyOverride[2] = {kUnsetInt, kUnsetInt};
    int m_BorderOverride[2] = {kUnsetInt, kUnsetInt};
    float m_BorderScale[2] = {1.0f, 1.0f};
    float m_ZoomOverride[2] = {kUnsetFloat, kUnsetFloat};
    float m_ScaleXOverride[2] = {kUnsetFloat, kUnsetFloat};
    float m_ScaleYOverride[2] = {kUnsetFloat, kUnsetFloat};
    // Per-frame increments: body r, g, b, body transparency, border r, g, b,
    // border width, border transparency.
    float m_Increments[9] = {};
    float m_fTranslateDX = 0.0f, m_fTranslateDY = 0.0f;
    float m_fStartX = 0.0f, m_fStartY = 0.0f, m_fEndX = 0.0f, m_fEndY = 0.0f;
    PixelRect m_StartBounds, m_EndBounds;
    std::string m_Name;
    ShapeByFrame* m_pStart = nullptr;
    ShapeByFrame* m_pEnd = nullptr;
    CShapeParent* m_pDefinition = nullptr;
    CShapeParent* m_pSpinningGroup = nullptr;
    uint32_t m_BodyColor[2] = {0, 0};
    uint32_t m_BorderColor[2] = {0, 0};

protected:
    // The start (k = 0) or end (1) copies of a state's colours, widths and
    // transparencies.
    void TakeStateValues(int k, const ShapeByFrame& state);
    // The per-frame increments of colours, transparencies and border width.
    void ComputeIncrements();
    int Component(int c, int frame) const;
    float Delta(int start, int end, int frame) const
    {
        return static_cast<float>(end - start) * GetClampedProgress(frame);
    }
    int Supplied(const int (&pair)[2], int frame) const;
    int EndTransparency(int value, int override, int frame) const;
    // The value through the definition's transitions at the frame.
    int TransitionTransparency(int value, int frame) const;
    int TransparencyAt(const int (&values)[2], const int (&overrides)[2], int frame) const;
    // 0 scale x, 1 scale y, 2 skew 0, 3 skew 1.
    float SpinRotateFactor(int frame, int which, bool group) const;
    float ApplyTransitionZoom(int frame, float zoom) const;
    int CodeAt(const std::vector<int>& codes, int frame) const;
    void SetCode(std::vector<int>& codes, int frame, int value);

    // One entry per frame index the tween draws, the end key frame included:
    // m_ExportCodeCount of them, all 0 until one is set (the lists stay
    // empty until then, as most tweens never set one).
    void SizeExportCodes(int count);
    int m_ExportCodeCount = 0;
    std::vector<int> m_ExportCodesA, m_ExportCodesB;
};

// A group standing in for a button: a plain identity matrix.
class CTweenGroupBtn : public CTweenShape {
public:
    PELLWICK_RUNTIME_CLASS(CTweenGroupBtn)
    using CTweenShape::CTweenShape;
    bool IsGroupButtonTween() const override { return true; }
    double GetSymbolScaleX(int, bool fixed) const override { return fixed ? 65536.0 : 1.0; }
    double GetSymbolScaleY(int, bool fixed) const override { return fixed ? 65536.0 : 1.0; }
};
