// The tweens of symbol instances: translation, the four matrix terms of an
// in-between frame (term by term, or as a turn along the shorter way), the
// change tests, bounds and frame states. Each symbol kind has its own class
// that only answers its kind tests and draws a frame in its own style.
#pragma once

#include "model/shape/ShapeDraw.h"
#include "model/tween/TweenShape.h"

class CTweenSymbolShape : public CTweenShape {
public:
    PELLWICK_RUNTIME_CLASS(CTweenSymbolShape)
    using CTweenShape::CTweenShape;

    bool UsesAngleInterpolation() const override { return m_bAngleMode != 0; }
    bool IsSymbolTween() const override { return true; }
    bool IsTransformChanging() const override;
    bool HasNonIdentityTransform() const override;
    bool HasChange() const override;
    double GetSymbolScaleX(int frame, bool fixed) const override { return Term(0, frame, fixed); }
    double GetSymbolScaleY(int frame, bool fixed) const override { return Term(1, frame, fixed); }
    double GetSymbolSkew0(int frame, bool fixed) const override { return Term(2, frame, fixed); }
    double GetSymbolSkew1(int frame, bool fixed) const override { return Term(3, frame, fixed); }
    void Build() override;
    void GetFrameBounds(PixelRect& rect, IntPoint offset, float scale, int frame) override;
    ShapeByFrame* CreateFrameState(int frame) const override;

    // The angle of a state with scale x `a` and skew 0 `b`, in [0, 2 pi).
    static float StateAngle(float a, float b);

    int m_bAngleMode = 0;
    float m_fStartAngle = 0.0f;
    float m_fEndAngle = 0.0f;

protected:
    // 0 scale x, 1 scale y, 2 skew 0, 3 skew 1.
    double Term(int which, int frame, bool fixed) const;
    bool PivotApplies() const;
    // Where a transformed frame is placed: the interpolated translation and
    // no offset, or the pivot with the offset back to the symbol's origin.
    void ReferencePoint(int frame, float& x, float& y, float& dx, float& dy) const;
    // The matrix terms of the frame combined with the effects' factors:
    // a (scale x), b (skew 0), c (skew 1), d (scale y); answers the zoom.
    float CombinedTerms(int frame, float& x, float& y, float& dx, float& dy, float& a, float& b, float& c, float& d);
    // Clears the mask of a mask definition; false when nothing more is drawn.
    bool BeginMaskedDraw(CMask* mask, int maskMode) const;
    // Draws the interpolated state of the frame with the state's own drawing.
    // With `keep` the state's letters are kept there instead of drawn; with
    // `letters` those kept are drawn.
    void DrawFrameState(CDocumentHost* document, CDibSurface& surface, CMask* mask, int maskMode, IntPoint offset,
                        float scale, int frame, bool pivot, LetterOutlines* keep = nullptr,
                        const LetterOutlines* letters = nullptr);
    // The box of the definition's design, under the frame's transform.
    void DrawTransformedBox(CDibSurface& surface, CMask* mask, int maskMode, IntPoint offset, float scale, int frame);
    // A box of the start state's size at the interpolated place.
    void DrawUprightBox(CDibSurface& surface, IntPoint offset, float scale, int frame, bool sliderRule) const;

    float m_fStartScale = 1.0f, m_fEndScale = 1.0f;
};

// ---- Text ----

class CTweenShapeText : public CTweenSymbolShape {
public:
    PELLWICK_RUNTIME_CLASS(CTweenShapeText)
    using CTweenSymbolShape::CTweenSymbolShape;
    bool IsTextTween() const override { return true; }
    bool BuildsAlone() const override { return true; }
    void RenderFrame(CDocumentHost* document, CDibSurface& surface, CMask* mask, int noMarkers, int maskMode,
                     IntPoint offset, float scale, int frame) override;
    // Works out the letters of the frame and keeps them for RenderFrame at
    // the same frame, offset and scale: the bands of a step draw them all.
    bool FrameRows(IntPoint offset, float scale, int frame, long long& top, long long& bottom) override;
    void ForgetFrameRows() override
    {
        m_Letters = {};
        m_bLettersKept = false;
    }

private:
    LetterOutlines m_Letters;
    bool m_bLettersKept = false;
    IntPoint m_LettersOffset;
    float m_fLettersScale = 0.0f;
    int m_nLettersFrame = 0;
};

class CTweenMaskText : public CTweenShapeText {
public:
    PELLWICK_RUNTIME_CLASS(CTweenMaskText)
    CTweenMaskText(CDocumentHost* document, int smoothing, ShapeByFrame* start, int count, ShapeByFrame* end,
                   int creatorValue)
        : CTweenShapeText(document, smoothing, 0, start, count, end, creatorValue)
    {
    }
    bool IsMaskTween() const override { return true; }
};

class CTweenTextField : public CTweenShapeText {
public:
    PELLWICK_RUNTIME_CLASS(CTweenTextField)
    using CTweenShapeText::CTweenShapeText;
    bool IsTextFieldTween() const override { return true; }
    bool BuildsAlone() const override { return false; }
    void RenderFrame(CDocumentHost* document, CDibSurface& surface, CMask* mask, int noMarkers, int maskMode,
                     IntPoint offset, float scale, int frame) override;
};

class CTweenMaskTextField : public CTweenTextField {
public:
    PELLWICK_RUNTIME_CLASS(CTweenMaskTextField)
    CTweenMaskTextField(CDocumentHost* document, int smoothing, ShapeByFrame* start, int count, ShapeByFrame* end,
                        int creatorValue)
        : CTweenTextField(document, smoothing, 0, start, count, end, creatorValue)
    {
    }
    bool IsMaskTween() const override { return true; }
};

// ---- Non-text symbols and placed files ----

class CTweenShapeNonText : public CTweenSymbolShape {
public:
    PELLWICK_RUNTIME_CLASS(CTweenShapeNonText)
    using CTweenSymbolShape::CTweenSymbolShape;
    bool IsNonTextTween() const override { return true; }
    void RenderFrame(CDocumentHost* document, CDibSurface& surface, CMask* mask, int noMarkers, int maskMode,
                     IntPoint offset, float scale, int frame) override;
};

class CTweenMaskNonText : public CTweenShapeNonText {
public:
    PELLWICK_RUNTIME_CLASS(CTweenMaskNonText)
    CTweenMaskNonText(CDocumentHost* document, int smoothing, ShapeByFrame* start, int count, ShapeByFrame* end,
                      int creatorValue)
        : CTweenShapeNonText(document, smoothing, 0, start, count, end, creatorValue)
    {
    }
    bool IsMaskTween() const override { return true; }
};

// The four kinds drawn as their design box under the frame's transform.
#define PELLWICK_BOXED_TWEEN(name, test, sprite)                                                                    \
    class name : public CTweenSymbolShape {                                                                          \
    public:                                                                                                          \
        PELLWICK_RUNTIME_CLASS(name)                                                                                 \
        using CTweenSymbolShape::CTweenSymbolShape;                                                                  \
        bool test() const override { return true; }                                                                  \
        bool IsSpriteTween() const override { return sprite; }                                                       \
        void RenderFrame(CDocumentHost*, CDibSurface& surface, CMask* mask, int, int maskMode, IntPoint offset,      \
                         float scale, int frame) override                                                            \
        {                                                                                                            \
            DrawTransformedBox(surface, mask, maskMode, offset, scale, frame);                                       \
        }                                                                                                            \
    };

PELLWICK_BOXED_TWEEN(CTweenShapeSwf, IsSwfTween, false)
PELLWICK_BOXED_TWEEN(CTweenShapeFlv, IsFlvTween, false)
PELLWICK_BOXED_TWEEN(CTweenShapeGifSprite, IsGifSpriteTween, true)
PELLWICK_BOXED_TWEEN(CTweenShapeImported3DSprite, IsImported3DSpriteTween, true)
#undef PELLWICK_BOXED_TWEEN

class CTweenShapeDiv : public CTweenSymbolShape {
public:
    PELLWICK_RUNTIME_CLASS(CTweenShapeDiv)
    using CTweenSymbolShape::CTweenSymbolShape;
    virtual bool IsDivTween() const { return true; }
    void RenderFrame(CDocumentHost*, CDibSurface& surface, CMask*, int, int, IntPoint offset, float scale,
                     int frame) override
    {
        DrawUprightBox(surface, offset, scale, frame, true);
    }
};

// The jQuery widgets' tween; each kind's is this class under the name its
// row gives (TKindNamed).
class CTweenShapeJQuery : public CTweenSymbolShape {
public:
    PELLWICK_RUNTIME_CLASS(CTweenShapeJQuery)
    using CTweenSymbolShape::CTweenSymbolShape;
    virtual bool IsJQueryTween() const { return true; }
    void RenderFrame(CDocumentHost*, CDibSurface& surface, CMask*, int, int, IntPoint offset, float scale,
                     int frame) override
    {
        DrawUprightBox(surface, offset, scale, frame, false);
    }
};

#define PELLWICK_PLAIN_TWEEN(name, base)   \
    class name : public base {             \
    public:                                \
        PELLWICK_RUNTIME_CLASS(name)       \
        using base::base;                  \
    };


// ---- Movie clips and buttons: moved, scaled and tinted at each step as
// the movie places them ----

class CTweenShapeSprite : public CTweenSymbolShape {
public:
    PELLWICK_RUNTIME_CLASS(CTweenShapeSprite)
    using CTweenSymbolShape::CTweenSymbolShape;
    bool IsSpriteTween() const override { return true; }
    void RenderFrame(CDocumentHost* document, CDibSurface& surface, CMask* mask, int, int maskMode, IntPoint offset,
                     float scale, int frame) override
    {
        DrawFrameState(document, surface, mask, maskMode, offset, scale, frame, true);
    }
};

class CTweenShapeFlvSprite : public CTweenShapeSprite {
public:
    PELLWICK_RUNTIME_CLASS(CTweenShapeFlvSprite)
    using CTweenShapeSprite::CTweenShapeSprite;
    bool IsFlvSpriteTween() const override { return true; }
};

class CTweenShapeButton : public CTweenShapeSprite {
public:
    PELLWICK_RUNTIME_CLASS(CTweenShapeButton)
    using CTweenShapeSprite::CTweenShapeSprite;
    bool IsButtonTween() const override { return true; }
};

class CTweenMaskSprite : public CTweenShapeSprite {
public:
    PELLWICK_RUNTIME_CLASS(CTweenMaskSprite)
    CTweenMaskSprite(CDocumentHost* document, int smoothing, ShapeByFrame* start, int count, ShapeByFrame* end,
                     int creatorValue)
        : CTweenShapeSprite(document, smoothing, 0, start, count, end, creatorValue)
    {
    }
    bool IsMaskTween() const override { return true; }
};

PELLWICK_PLAIN_TWEEN(CTweenMaskFlvSprite, CTweenMaskSprite)
PELLWICK_PLAIN_TWEEN(CTweenMaskGifSprite, CTweenMaskSprite)
PELLWICK_PLAIN_TWEEN(CTweenMaskImported3DSprite, CTweenMaskSprite)
PELLWICK_PLAIN_TWEEN(CTweenMaskButton, CTweenMaskSprite)

// ---- Components: boxes; a slider is 19 pixels thick. Each kind's tween
// is this class under the name its row gives (TKindNamed). ----

class CTweenShapeComponent : public CTweenSymbolShape {
public:
    PELLWICK_RUNTIME_CLASS(CTweenShapeComponent)
    using CTweenSymbolShape::CTweenSymbolShape;
    bool IsComponentTween() const override { return true; }
    void RenderFrame(CDocumentHost*, CDibSurface& surface, CMask*, int, int, IntPoint offset, float scale,
                     int frame) override
    {
        DrawUprightBox(surface, offset, scale, frame, true);
    }
};

#undef PELLWICK_PLAIN_TWEEN
