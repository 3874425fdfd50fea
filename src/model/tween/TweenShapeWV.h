// The morph of a vector shape between two key frames: every vertex moves
// from its start to its end position, fill and border blend, a gradient fill
// blends frame by frame and a bitmap fill's matrix moves or turns.
#pragma once

#include <memory>
#include <vector>

#include "model/gradient/Gradient.h"
#include "model/tween/TweenShape.h"
#include "model/vertex/TweenVertex.h"

class CVertexByFrame;


class CTweenShapeWV : public CTweenShape {
public:
    PELLWICK_RUNTIME_CLASS(CTweenShapeWV)
    using CTweenShape::CTweenShape;
    ~CTweenShapeWV() override;

    bool IsClockwise() const override { return m_nOrientation != 0; }
    bool IsPolarMorph() const override { return m_bPolar != 0; }
    bool HasChange() const override;
    bool IsRestartVertex(int i) const override;
    bool IsCurveVertex(int i) const override;
    int GetFrameBoundsWithEffects(PixelRect& rect, IntPoint offset, float scale, int frame) override;
    int GetFrameBoundsLinearZoom(PixelRect& rect, IntPoint offset, float scale, int frame) override;
    int GetFrameBoundsPadded(PixelRect& rect, IntPoint offset, float scale, int frame) override;
    void GetFrameBounds(PixelRect& rect, IntPoint offset, float scale, int frame) override;
    int GetOutlinePointCount() const override;
    int GetFrameGradientCount() const override { return static_cast<int>(m_FrameGradients.size()); }
    int GetTweenVertexCount() const override { return static_cast<int>(m_TweenVertices.size()); }
    double GetBitmapScaleXAt(int frame, bool fixed) const override { return BitmapTerm(0, frame, fixed); }
    double GetBitmapScaleYAt(int frame, bool fixed) const override { return BitmapTerm(1, frame, fixed); }
    double GetBitmapSkew0At(int frame, bool fixed) const override { return BitmapTerm(2, frame, fixed); }
    double GetBitmapSkew1At(int frame, bool fixed) const override { return BitmapTerm(3, frame, fixed); }
    double GetBitmapXAt(int frame, bool fixed) const override { return BitmapTerm(4, frame, fixed); }
    double GetBitmapYAt(int frame, bool fixed) const override { return BitmapTerm(5, frame, fixed); }
    void AddFrameGradient(CGradient* gradient) override;
    void Build() override;
    void RenderFrame(CDocumentHost* document, CDibSurface& surface, CMask* mask, int noMarkers, int maskMode,
                     IntPoint offset, float scale, int frame) override;
    ShapeByFrame* CreateFrameState(int frame) const override;
    // The gradient of a frame; the frames past the last one use the last.
    const CGradient* GetFrameGradient(int frame) const override;

    // Vertex positions at a frame, relative to the start translation or
    // (without Rel) absolute; the stored start and end positions.
    float GetVertexRelXAt(int i, int frame) const { return VertexAt(i, frame, false, 0); }
    float GetVertexRelYAt(int i, int frame) const { return VertexAt(i, frame, false, 1); }
    float GetVertexXAt(int i, int frame) const { return VertexAt(i, frame, false, 0) + m_fStartX; }
    float GetVertexYAt(int i, int frame) const { return VertexAt(i, frame, false, 1) + m_fStartY; }
    float GetControlRelXAt(int i, int frame) const { return VertexAt(i, frame, true, 0); }
    float GetControlRelYAt(int i, int frame) const { return VertexAt(i, frame, true, 1); }
    float GetVertexStartXAbs(int i) const { return StoredAbs(i, 0, 0); }
    float GetVertexStartYAbs(int i) const { return StoredAbs(i, 0, 1); }
    float GetVertexEndXAbs(int i) const { return StoredAbs(i, 1, 0); }
    float GetVertexEndYAbs(int i) const { return StoredAbs(i, 1, 1); }
    CTweenVertex* GetTweenVertex(int i) const;

    int m_bPolar = 0;
    int m_bRotation = 0;
    int m_nOrientation = 1;
    int m_nVertexParentCount = 0;
    float m_fStartAngle = 0.0f, m_fEndAngle = 0.0f;
    float m_fCentreX = 0.0f, m_fCentreY = 0.0f;
    std::vector<int> m_MatchFlags;
    std::vector<std::unique_ptr<CTweenVertex>> m_TweenVertices;
    std::vector<std::unique_ptr<CGradient>> m_FrameGradients;

protected:
    // Start (which = 0) or end (1) positions from the state's vertices.
    void MatchPositions(const ShapeByFrame& state, int which);
    // The same from a list of entries. With `firstSide` >= 0 the tween
    // vertices of the first half search entries 0 .. firstSide - 1, those of
    // the second half the rest.
    void MatchPositionsFrom(const std::vector<const CVertexByFrame*>& entries, int which, bool growAtEnd,
                            int firstSide);
    // The orientation of an outline at its topmost vertex.
    void DetectOrientation(const std::vector<const CVertexByFrame*>& outline);
    void DetectRotation();
    void DetectPolar();
    // With `bandByBand` the bands blend at every count.
    void BuildGradients(bool bandByBand = false);
    float VertexAt(int i, int frame, bool control, int axis) const;
    // A stored start (which = 0) or end position, absolute.
    float StoredAbs(int i, int which, int axis) const;
    double BitmapTerm(int which, int frame, bool fixed) const;
    // Emits the frame's outline into `out` (room for kOutlineBufferSize);
    // false when there is nothing to draw. Stops short of the buffer's end.
    int EmitOutline(float t, const EmitTransform& tr, OutlinePoint* out, int& count, int& openCount,
                    bool& truncated) const;
    int BoundsAt(PixelRect& rect, IntPoint offset, float scale, int frame, const EffectTransform& e);

    // Gradients made for a state that had none; kept here, never on the record.
    std::unique_ptr<CGradient> m_SynthStartGradient, m_SynthEndGradient;
};

// The same morph for a shape acting as a mask: black, into the mask.
class CTweenMaskWV : public CTweenShapeWV {
public:
    PELLWICK_RUNTIME_CLASS(CTweenMaskWV)
    CTweenMaskWV(CDocumentHost* document, int smoothing, ShapeByFrame* start, int count, ShapeByFrame* end,
                 int creatorValue)
        : CTweenShapeWV(document, smoothing, 0, start, count, end, creatorValue)
    {
    }
    bool IsMaskTween() const override { return true; }
};

// The morph of an open outline drawn as a tapered line: the band around the
// line morphs as one closed outline filled in the border colour.
class CTweenShapeWVTL : public CTweenShapeWV {
public:
    PELLWICK_RUNTIME_CLASS(CTweenShapeWVTL)
    CTweenShapeWVTL(CDocumentHost* document, int smoothing, uint32_t background, ShapeByFrame* start, int count,
                    ShapeByFrame* end, int creatorValue);
    void Build() override;
    uint32_t GetBodyColorAt(int frame) const override;
    // The line itself at the frame: the middle of the two sides, in the
    // border colour and the widths between the states'.
    ShapeByFrame* CreateFrameState(int frame) const override;
};

// The morph whose vertices run along a cubic through four key frames S1 ..
// S4. Segment 0 draws S1 to S2, -1 S2 to S3, -2 S3 to S4 and -3 the frames
// after S4; counts 1 .. 3 are the in-between counts of the three intervals.
// The tween follows the in-between count of the interval it draws.
class CTweenShapeWVCubic : public CTweenShapeWV {
public:
    PELLWICK_RUNTIME_CLASS(CTweenShapeWVCubic)
    CTweenShapeWVCubic(CDocumentHost* document, int segment, int smoothing, uint32_t background, ShapeByFrame* s1,
                       int count1, ShapeByFrame* s2, int count2, ShapeByFrame* s3, int count3, ShapeByFrame* s4,
                       int creatorValue);
    bool IsCubicTween() const override { return true; }
    ShapeByFrame* GetReferenceState() const override;
    bool HasChange() const override;
    void Build() override;

    int m_nCubicSegment = 0;
    float m_fThirdX = 0.0f, m_fThirdY = 0.0f, m_fFourthX = 0.0f, m_fFourthY = 0.0f;
    int m_nCount1 = 0, m_nCount2 = 0, m_nCount3 = 0;
    ShapeByFrame* m_pFirst = nullptr;
    ShapeByFrame* m_pSecond = nullptr;
    ShapeByFrame* m_pThird = nullptr;
    ShapeByFrame* m_pFourth = nullptr;
};
