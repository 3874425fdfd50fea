// The gradient of a drawn object's fill or of a gradient swatch: colour stops,
// linear or radial kind, a placement matrix relative to the filled object's
// bounding box, and the colour tables the gradient scan converters read.
#pragma once

#include "model/Object.h"
#include "model/gradient/GradientBand.h"
#include "render/polygon/GradientTables.h"

#include <cstdint>
#include <memory>
#include <vector>

// The tables the gradient fills read are the gradient's own.
class CGradient : public CObject, public GradientTables {
public:
    PELLWICK_RUNTIME_CLASS(CGradient)
    using GradientTables::kBlue;
    using GradientTables::kGreen;
    using GradientTables::kRed;
    using GradientTables::kTransparency;
    using ColorTables = int32_t[4][256];

    CGradient() = default;
    CGradient(const CGradient&) = delete;
    CGradient& operator=(const CGradient&) = delete;

    int GetBandCount() const { return static_cast<int>(m_GradientBands.size()); }
    // An index outside the list throws std::out_of_range.
    CGradientBand* GetBand(int index) const;
    // Appends the band; the gradient owns it from then on. Nothing is checked:
    // order and range of positions are the caller's.
    CGradientBand* AddBand(std::unique_ptr<CGradientBand> band);

    // Bands, kind and matrix; the colour tables are filled by the next build.
    std::unique_ptr<CGradient> Clone() const;

    // The record of a per-frame record's gradient ("$gra$") and of a gradient
    // swatch ("$gsa$"): kind, matrix, then every band's own record. False,
    // with a line in the problem report, when the gradient or a band is invalid.
    bool Save(CRecordWriter& out) const;
    bool SaveAsSample(CRecordWriter& out) const;
    // The pairs after the class tag line; the bands are records of their own
    // that the document reader appends to the gradient read last.
    bool Load(CRecordReader& in);

    // Fills the colour tables: a piecewise linear ramp between the stops, flat
    // before the first stop and after the last. `fade` (0...255, the object's
    // own transparency) moves every stop's transparency that much of the way
    // toward 255, in 256ths.
    void BuildColorTable(int fade);
    // The same tables built into `into`, the gradient left alone.
    void BuildColorTable(int fade, GradientTables& into) const;
    const ColorTables& GetColorTables() const { return m_ColorTable; }

    // Table index for a squared distance from a radial gradient's centre:
    // floor(sqrt(v)) with v clamped to 0...65536, at most 255.
    static int SqrtIndex(int v);

    // The four matrix terms (scale x, scale y, skew 0, skew 1) with a turning
    // effect's factors worked in, for a draw that leaves the points' turn
    // out of the fill: through the points' matrix the turn would also carry
    // the gradient's centre about the stage's corner.
    struct Terms {
        float scaleX, scaleY, skew0, skew1;
    };
    Terms GetTerms() const { return {m_ScaleX, m_ScaleY, m_RotateSkew0, m_RotateSkew1}; }
    void SetTerms(const Terms& t)
    {
        m_ScaleX = t.scaleX;
        m_ScaleY = t.scaleY;
        m_RotateSkew0 = t.skew0;
        m_RotateSkew1 = t.skew1;
    }
    Terms TermsTurnedBy(float sx, float sy, float r1, float r2) const
    {
        return {m_ScaleX * sx + m_RotateSkew0 * r2, m_ScaleY * sy + m_RotateSkew1 * r1,
                m_RotateSkew0 * sy + m_ScaleX * r2, m_RotateSkew1 * sx + m_ScaleY * r1};
    }

    std::vector<std::unique_ptr<CGradientBand>> m_GradientBands;
    int32_t m_Valid = 1;
    int32_t m_Linear = 1;  // 1 linear, 0 radial
    float m_ScaleX = 1.0f;
    float m_ScaleY = 1.0f;
    float m_RotateSkew0 = 0.0f;
    float m_RotateSkew1 = 0.0f;

private:
    bool SaveRecord(CRecordWriter& out, const char* classTag) const;
};
