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


// The bands of `g` blended from those of `start` and `end` by the weights
// `ws` and `we` (of 512), each side's transparency raised by its body's
// (`ts`, `te`); bands past the fewest of the three are left as they are.
void BlendGradientBands(const CGradient& start, const CGradient& end, int ts, int te, int ws, int we, CGradient& g);
// A tween's frame gradient at `step` with its bands as the stage blends
// its colours there: a short tween's frame gradients keep the first key
// frame's bands. Null without a frame gradient.
std::unique_ptr<CGradient> StepBandsGradient(const CTweenShape& tween, int step);

class CTweenShapeWV : public CTweenShape {
public:
    PELLWICK_RUNTIME_CLASS(CTweenShapeWV)
    using CTweenShape::CTweenShape;
    ~CTweenShapeWV() override;

    bool IsClockwise() const override { return m_nOrientation != 0; }
    bool IsPolarMorph() const override { return m_bPolar != 0; }
    bool HasChange() const override;
    bool IsRestartVertex(int i) const override;
    bool IsStateVertex(int i, int which) const override
    {
        const std::vector<char>& made = m_Grown[which ? 1 : 0];
        return i < 0 || static_cast<size_t>(i) >= made.size() || !made[static_cast<size_t>(i)];
    }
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
    bool BuildsAlone() const override { return true; }
    void RenderFrame(CDocumentHost* document, CDibSurface& surface, CMask* mask, int noMarkers, int maskMode,
                     IntPoint offset, float scale, int frame) override;
    bool FrameRows(IntPoint offset, float scale, int frame, long long& top, long long& bottom) override;
    void ForgetFrameRows() override { m_KeptOutline = {}; }
    ShapeByFrame* CreateFrameState(int frame) const override;
    // The gradient of a frame; the frames past the last one use the last.
    const CGradient* GetFrameGradient(int frame) const override;

    // Positions at a frame (relative to the start translation; polar morphs
    // turn about their centre), the stored start and end positions; a line
    // vertex's control point reads as 0.
    float GetVertexRelXAt(int i, int frame) const override { return VertexAt(i, frame, false, 0); }
    float GetVertexXAtScaled(int i, int frame, float offset, float scale) const override
    {
        return GetVertexRelXAt(i, frame) * scale + offset;
    }
    float GetVertexXAt(int i, int frame) const override { return GetVertexXAtScaled(i, frame, m_fStartX, 1.0f); }
    float GetVertexRelYAt(int i, int frame) const override { return VertexAt(i, frame, false, 1); }
    float GetVertexYAtScaled(int i, int frame, float offset, float scale) const override
    {
        return GetVertexRelYAt(i, frame) * scale + offset;
    }
    float GetVertexYAt(int i, int frame) const override { return GetVertexYAtScaled(i, frame, m_fStartY, 1.0f); }
    float GetVertexStartX(int i) const override { return Stored(i, 0, false, 0); }
    float GetVertexStartXScaled(int i, float offset, float scale) const override
    {
        return GetVertexStartX(i) * scale + offset;
    }
    float GetVertexStartXAbs(int i) const override { return GetVertexStartXScaled(i, m_fStartX, 1.0f); }
    float GetVertexStartY(int i) const override { return Stored(i, 0, false, 1); }
    float GetVertexStartYScaled(int i, float offset, float scale) const override
    {
        return GetVertexStartY(i) * scale + offset;
    }
    float GetVertexStartYAbs(int i) const override { return GetVertexStartYScaled(i, m_fStartY, 1.0f); }
    float GetVertexEndX(int i) const override { return Stored(i, 1, false, 0); }
    float GetVertexEndXScaled(int i, float offset, float scale) const override
    {
        return GetVertexEndX(i) * scale + offset;
    }
    float GetVertexEndXAbs(int i) const override { return GetVertexEndXScaled(i, m_fEndX, 1.0f); }
    float GetVertexEndY(int i) const override { return Stored(i, 1, false, 1); }
    float GetVertexEndYScaled(int i, float offset, float scale) const override
    {
        return GetVertexEndY(i) * scale + offset;
    }
    float GetVertexEndYAbs(int i) const override { return GetVertexEndYScaled(i, m_fEndY, 1.0f); }
    float GetControlRelXAt(int i, int frame) const override { return VertexAt(i, frame, true, 0); }
    float GetControlXAtScaled(int i, int frame, float offset, float scale) const override
    {
        return GetControlRelXAt(i, frame) * scale + offset;
    }
    float GetControlXAt(int i, int frame) const override { return GetControlXAtScaled(i, frame, m_fStartX, 1.0f); }
    float GetControlRelYAt(int i, int frame) const override { return VertexAt(i, frame, true, 1); }
    float GetControlYAtScaled(int i, int frame, float offset, float scale) const override
    {
        return GetControlRelYAt(i, frame) * scale + offset;
    }
    float GetControlYAt(int i, int frame) const override { return GetControlYAtScaled(i, frame, m_fStartY, 1.0f); }
    float GetControlStartX(int i) const override { return Stored(i, 0, true, 0); }
    float GetControlStartXScaled(int i, float offset, float scale) const override
    {
        return GetControlStartX(i) * scale + offset;
    }
    float GetControlStartXAbs(int i) const override { return GetControlStartXScaled(i, m_fStartX, 1.0f); }
    float GetControlStartY(int i) const override { return Stored(i, 0, true, 1); }
    float GetControlStartYScaled(int i, float offset, float scale) const override
    {
        return GetControlStartY(i) * scale + offset;
    }
    float GetControlStartYAbs(int i) const override { return GetControlStartYScaled(i, m_fStartY, 1.0f); }
    float GetControlEndX(int i) const override { return Stored(i, 1, true, 0); }
    float GetControlEndXScaled(int i, float offset, float scale) const override
    {
        return GetControlEndX(i) * scale + offset;
    }
    float GetControlEndXAbs(int i) const override { return GetControlEndXScaled(i, m_fEndX, 1.0f); }
    float GetControlEndY(int i) const override { return Stored(i, 1, true, 1); }
    float GetControlEndYScaled(int i, float offset, float scale) const override
    {
        return GetControlEndY(i) * scale + offset;
    }
    float GetControlEndYAbs(int i) const override { return GetControlEndYScaled(i, m_fEndY, 1.0f); }
    CTweenVertex* GetTweenVertex(int i) const;

    int m_bPolar = 0;
    int m_bRotation = 0;
    int m_nOrientation = 1;
    int m_nVertexParentCount = 0;
    float m_fStartAngle = 0.0f, m_fEndAngle = 0.0f;
    float m_fCentreX = 0.0f, m_fCentreY = 0.0f;
    std::vector<int> m_MatchFlags;
    // The vertices made up for the start and the end state.
    std::vector<char> m_Grown[2];
    std::vector<std::unique_ptr<CTweenVertex>> m_TweenVertices;
    std::vector<std::unique_ptr<CGradient>> m_FrameGradients;

protected:
    // The outline FrameRows emitted, drawn by RenderFrame for the same
    // progress and transform instead of emitting it again in every band.
    struct KeptOutline {
        bool valid = false;
        float t = 0.0f;
        EmitTransform transform;
        int openCount = 0;
        std::vector<OutlinePoint> points;
    };
    KeptOutline m_KeptOutline;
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
    // A stored start (which = 0) or end position, relative to its key
    // frame's translation.
    float Stored(int i, int which, bool control, int axis) const;
    double BitmapTerm(int which, int frame, bool fixed) const;
    // Emits the outline of `frame` into `out` (room for kOutlineBufferSize);
    // false when there is nothing to draw. Stops short of the buffer's end.
    int EmitOutline(int frame, const EmitTransform& tr, OutlinePoint* out, int& count, int& openCount,
                    bool& truncated) const;
    // The same for vertices orbiting the rotation centre.
    int EmitPolarOutline(int frame, const EmitTransform& tr, OutlinePoint* out, int& count, int& openCount,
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
    bool FillsInLineColour() const override { return true; }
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
    // Its build picks the pair of states it draws.
    bool BuildsAlone() const override { return false; }

    int m_nCubicSegment = 0;
    float m_fThirdX = 0.0f, m_fThirdY = 0.0f, m_fFourthX = 0.0f, m_fFourthY = 0.0f;
    int m_nCount1 = 0, m_nCount2 = 0, m_nCount3 = 0;
    ShapeByFrame* m_pFirst = nullptr;
    ShapeByFrame* m_pSecond = nullptr;
    ShapeByFrame* m_pThird = nullptr;
    ShapeByFrame* m_pFourth = nullptr;
};
