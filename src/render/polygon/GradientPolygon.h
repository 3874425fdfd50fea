// Linear and radial gradient fills. Every drawn pixel is mapped back through
// the inverse shape and fill matrices into the gradient's coordinates, turned
// into an index of the gradient's 256-entry tables and written with the edge,
// ramp and coverage rules of the solid fills.
#pragma once

#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "render/polygon/GradientTables.h"
#include "render/polygon/TransparentPolygon.h"

class CGradientPolygon : public CTransparentPolygon {
public:
    // A matrix (a0, a1, a2, a3) maps (u, v) to (a0 u + a3 v, a2 u + a1 v).
    // `unused0..3` are accepted for the callers' sake and play no part.
    CGradientPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor, int shift,
                     const GradientTables* gradient, int left, int top, int right, int bottom, int greenTint,
                     int blueTint, float zoom, float m0, float m1, float m2, float m3, float f0, float f1, float f2,
                     float f3, float unused0, float unused1, float unused2, float unused3, float originX,
                     float originY);

    int IsGradientFill() const override { return 1; }

    // The pixel's position relative to the gradient centre, in the gradient's
    // own axes.
    void MapToGradient(int column, int row, int& u, int& v) const {
        const float dx = static_cast<float>(column - m_nOriginX);
        const float dy = static_cast<float>(row - m_nOriginY);
        const float* q = m_ShapeInverse;
        u = Offset(Truncate(dx * q[0] + dy * q[2]), m_nCenterX);
        v = Offset(Truncate(dx * q[1] + dy * q[3]), m_nCenterY);
    }
    // (int) of a float, saturated: a degenerate matrix can send points far away.
    static int Truncate(float v) {
        if (!(v > -2147483520.0f))
            return std::numeric_limits<int>::min();
        if (!(v < 2147483520.0f))
            return std::numeric_limits<int>::max();
        return static_cast<int>(v);
    }
    static int Offset(int value, int centre) {
        return static_cast<int>(std::clamp<long long>(static_cast<long long>(value) - centre,
                                                      std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    }
    // The table index of a point (unclamped).
    virtual int GradientIndex(int /*u*/, int /*v*/) const { return 0; }
    // The same for a pixel.
    virtual int IndexAt(int column, int row) const {
        int u = 0, v = 0;
        MapToGradient(column, row, u, v);
        return GradientIndex(u, v);
    }
    // The indices of pixels x1..x2 of a row, into `out`.
    virtual void IndexRow(int x1, int x2, int row, int* out) const;
    // Pixels x1..x2 of a row from opaque entries: entries[IndexRow clamped
    // to 0..255], into `out`.
    virtual void EntryRow(int x1, int x2, int row, const std::uint32_t* entries, std::uint32_t* out);

    // (a1 / det, −a2 / det, −a3 / det, a0 / det) with det = a0 a1 − a2 a3, or 1
    // when that is exactly 0; in double precision, stored as floats.
    static void Invert(const float matrix[4], float inverse[4]);

protected:
    struct Colour {
        render::Rgb rgb;
        int transparency = 0;
    };
    Colour ColourAt(int column, int row);
    // The same without a copy of a cached colour; `computed` holds one that
    // is not cached.
    const Colour& ColourAt(int column, int row, Colour& computed);
    Colour ComputeColour(int column, int row) const;

    void PrepareFill() override;
    void FillSpan(int x1, int x2, int row) override;
    void LeftEdgePixel(int column, int row, int x) override;
    void RightEdgePixel(int column, int row, int x) override;
    void LeftEdgeRamp(int start, int end, int y, int direction) override;
    void RightEdgeRamp(int start, int end, int y, int direction) override;
    void FillSpanCoverage(int x1, int x2, int row) override;

    // True when the index depends on the column alone (an axis-aligned linear
    // fill): colours are then computed once per column and reused on every row.
    virtual bool IndexIgnoresRow() const { return false; }
    int RepeatSteadyRows(int y, int count) override;
    // Steady rows are copied row to row, outside the recorded calls.
    bool ReplaysScan() const override { return false; }

    // Writes a mixed edge or ramp colour, blended over the background when
    // the gradient entry is transparent.
    void PutGradient(int column, int row, COLORREF background, const render::Rgb& m, int transparency);

    int m_nLeft;
    int m_nRight;
    int m_nTop;
    int m_nBottom;
    int m_nScaleX;
    int m_nScaleY;
    int m_nCenterX;
    int m_nCenterY;
    int m_nOriginX;
    int m_nOriginY;
    float m_fZoom;
    float m_Shape[4];
    float m_Fill[4];
    float m_ShapeInverse[4] = {};
    float m_FillInverse[4] = {};
    const GradientTables* m_pGradient;

private:
    // The colour of a known column.
    Colour ColumnColour(int column) const;
    // Makes the colours of columns x1..x2 known, and answers whether they are
    // all opaque. The known columns are one run, widened as needed.
    bool CacheColumns(int x1, int x2, int row);
    // Works out columns x1..x2: their entries, pixels and opacity.
    void ComputeColumns(int x1, int x2, int row);
    bool KnowsColumns(int x1, int x2) const { return x1 >= m_KnownFirst && x2 <= m_KnownLast; }
    // By column, when IndexIgnoresRow (left uninitialised: only the known
    // run is read).
    int m_nColumns = 0;
    std::unique_ptr<std::uint8_t[]> m_ColumnIndex;   // the entry, clamped to 0..255
    std::unique_ptr<std::uint32_t[]> m_ColumnPixels;  // the entry as an opaque pixel value
    std::unique_ptr<std::uint8_t[]> m_ColumnOpaque;   // the entry has no transparency
    int m_KnownFirst = 0;
    int m_KnownLast = -1;
    // A run of known, opaque columns: most rows of a fill lie inside it and
    // are copied without looking at each column.
    int m_OpaqueFirst = 0;
    int m_OpaqueLast = -1;
    // The gradient's 256 entries with the tint applied: as opaque pixel
    // values, as channels and transparency for blending.
    bool m_EntriesReady = false;
    bool m_EntriesOpaque = false;
    // (Left uninitialised: a fill of columns never reads them.)
    std::uint32_t m_EntryPixels[256];
    std::unique_ptr<Colour[]> m_Entries;
    std::vector<int> m_RowIndices;
};

class CLinGradientPolygon : public CGradientPolygon {
public:
    using CGradientPolygon::CGradientPolygon;
    // The fill's x axis from −w/2 to +w/2 around the centre runs through 0..255.
    int GradientIndex(int u, int v) const override { return IndexOf(u, v); }
    void IndexRow(int x1, int x2, int row, int* out) const override;

protected:
    bool IndexIgnoresRow() const override;

private:
    int IndexOf(int u, int v) const;
    // IndexRow where no value can leave the range of exact small integers,
    // without the saturating steps; false (nothing written) elsewhere.
    bool IndexRowInRange(int x1, int x2, int row, int* out) const;
};

class CRadGradientPolygon : public CGradientPolygon {
public:
    CRadGradientPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor, int shift,
                        const GradientTables* gradient, int left, int top, int right, int bottom, int greenTint,
                        int blueTint, float zoom, float m0, float m1, float m2, float m3, float f0, float f1,
                        float f2, float f3, float unused0, float unused1, float unused2, float unused3, float originX,
                        float originY);
    // The ellipse with half-axes w/2 and h/2 around the centre maps to 255.
    int GradientIndex(int u, int v) const override { return IndexOf(u, v); }
    void IndexRow(int x1, int x2, int row, int* out) const override;
    void EntryRow(int x1, int x2, int row, const std::uint32_t* entries, std::uint32_t* out) override;
    int IndexAt(int column, int row) const override;

protected:
    void PrepareFill() override;

private:
    int IndexOf(int u, int v) const;
    // One axis of the distance: a gradient coordinate, scaled.
    static long long Axis(float fu, float fv, float qu, float qv, int scale);
    // IndexRow where nothing saturates, in 32-bit steps the compiler can
    // keep free of branches; false (nothing written) elsewhere.
    bool IndexRowInRange(int x1, int x2, int row, int* out) const;
    // With neither matrix turning nor skewing, the distance's first axis
    // depends on the column alone and its second on the row alone. Each is
    // held at 256 before it is squared: past that the index is the last
    // entry either way.
    bool Separable() const;
    int ColumnSquare(int column) const;
    int RowSquare(int row) const;
    // The known squares of columns x1..x2, widened to them as needed; null
    // when that would keep more than kMostSquares.
    const int* ColumnSquares(int x1, int x2) const;
    static constexpr long long kMostSquares = 1 << 16;
    bool m_bSeparable = false;
    // The columns' squares, known from m_SquaresFirst on.
    mutable std::vector<int> m_ColumnSquares;
    mutable int m_SquaresFirst = 0;
};
