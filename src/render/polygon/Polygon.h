// The polygon scan converter: an edge table and an active edge list, even-odd
// rule (non-zero on request), one sample per pixel row and the sub-pixel factor spent horizontally
// on coverage-weighted edge pixels and on blended ramps along shallow edges.
// CPolygon draws nothing itself; each fill kind overrides the drawing steps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

class CDibSurface;
class CMask;

// A point in sub-pixel units (pixel coordinate × sub-pixel factor); a non-zero
// move flag starts a new contour.
struct PolygonPoint {
    int x = 0;
    int y = 0;
    int move = 0;
};

struct PolygonPointList {
    int count = 0;
    const PolygonPoint* points = nullptr;  // not owned
};

namespace render {
struct ScanOp;
struct KeptOp;
}

class CPolygon {
public:
    CPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor, int shift, int greenTint,
             int blueTint);
    CPolygon(const CPolygon&) = delete;
    CPolygon& operator=(const CPolygon&) = delete;
    virtual ~CPolygon();

    // 1 when done (also when nothing was drawn), 0 when the edges cannot be
    // allocated.
    virtual int Fill(const PolygonPointList& list);

    // Fills by the non-zero winding rule instead of even-odd: an outline that
    // winds twice round a region (a morph between outlines whose points are
    // matched off by some) fills it, as the player fills the same edges.
    void SetNonZero(bool nonZero) { m_bNonZero = nonZero; }

    virtual int IsBitmapFill() const { return 0; }
    virtual int IsGradientFill() const { return 0; }

    // Positions remembered per edge index; higher indexes take part in spans
    // but get no ramps.
    static constexpr int kRememberedEdges = 20;

protected:
    struct Edge {
        Edge* next = nullptr;
        int x = 0;
        int top = 0;
        int rowsLeft = 0;
        int step = 0;
        int direction = 0;
        // +1 for an edge drawn downwards, -1 upwards.
        int winding = 0;
        int error = 0;
        int numerator = 0;
        int denominator = 0;
        // The carries and the error a whole pixel row's sub-rows add, worked
        // out on the first such step (-1 until then).
        int rowCarries = -1;
        int rowError = 0;
    };

    // Sub-pixel x1..x2 inclusive on sub-row y; returns whether anything drew.
    virtual int FillSubSpan(int y, int x1, int x2, int skipLeft, int skipRight);
    // The calls FillSubSpan makes, to `draw`'s span(x1, x2, row), left(column,
    // row, x) and right(column, row, x): a kind may make them its own way.
    template <class Span, class Left, class Right>
    int SubSpanCalls(int y, int x1, int x2, int skipLeft, int skipRight, Span span, Left left, Right right) {
        const int s = m_nShift;
        int px1;
        if (x1 < 0) {
            px1 = 0;
            x1 = 0;
        } else {
            px1 = x1 >> s;
        }
        if (x2 < 0)
            return 0;
        const int px2 = x2 >> s;
        const int row = y < 0 ? 0 : y >> s;
        if (px2 < px1)
            return 0;
        span(px1, px2, row);
        if (!m_bAntiAlias)
            return 1;
        // x2 is the last covered sub-pixel, so the right edge pixel is weighed
        // up to the end after it: a span ending on a column boundary covers its
        // last column whole, as a span starting on one covers its first.
        if (px1 == px2) {
            right(px2, row, x2 + 1);
        } else {
            if (!skipLeft)
                left(px1, row, x1);
            if (!skipRight)
                right(px2, row, x2 + 1);
        }
        return 1;
    }
    // Pixel rows of what the fill writes into (the surface's by default):
    // scanning stops below them.
    virtual int TargetRows() const;
    virtual void PrepareFill() {}
    // Whether runs of sub-rows that draw nothing are stepped at once (the
    // picture is the same either way).
    virtual bool SkipsQuietSubRows() const { return true; }
    // Draws `count` more pixel rows from sub-row y exactly as ScanRow would,
    // after ScanRow drew the same spans on the row above; answers how many it
    // drew (0: the caller scans them itself).
    virtual int RepeatSteadyRows(int /*y*/, int /*count*/) { return 0; }
    virtual void ScanRow(int y);
    // Pixels x1..x2 inclusive of one row.
    virtual void FillSpan(int /*x1*/, int /*x2*/, int /*row*/) {}
    virtual void LeftEdgePixel(int /*column*/, int /*row*/, int /*x*/) {}
    virtual void RightEdgePixel(int /*column*/, int /*row*/, int /*x*/) {}
    virtual void LeftEdgeRamp(int /*start*/, int /*end*/, int /*y*/, int /*direction*/) {}
    virtual void RightEdgeRamp(int /*start*/, int /*end*/, int /*y*/, int /*direction*/) {}
    virtual void FillSpanCoverage(int /*x1*/, int /*x2*/, int /*row*/) {}
    // Whether the drawing calls of this kind's scan may be recorded and
    // replayed (render::CScanCache): true for kinds that keep the standard
    // loop, its sub-spans and its steady rows, so that the calls depend on
    // the outline alone.
    virtual bool ReplaysScan() const { return false; }
    // Replays recorded calls moved by dx, dy whole pixels; a kind may do it
    // its own faster way, drawing what the calls draw.
    virtual void ReplayRecorded(const std::vector<render::KeptOp>& ops, int dx, int dy);
    // The recording of the scan in progress, null when none.
    std::vector<render::ScanOp>* m_pRecording = nullptr;

    // The steps the fill loop is made of, shared with kinds that have their
    // own loop.
    bool BuildEdges(const PolygonPointList& list);
    void FreeEdges();
    bool HasEdges() const { return m_EdgeTable != nullptr || m_Active != nullptr; }
    int FirstEdgeTop() const { return m_EdgeTable->top; }
    void ActivateEdges(int y);
    void StepEdges();
    void SortActiveEdges();
    const Edge* ActiveEdges() const { return m_Active; }
    bool MaskApplies() const;
    // Whether a drawing shared out in bands leaves the outline out: its rows,
    // with the rows its edge ramps reach, lie wholly outside the band of what
    // it draws into.
    bool OutsideBand(const PolygonPointList& list) const;

    int m_bAntiAlias;
    bool m_bNonZero = false;
    int m_bMasked;
    int m_bGreenTint;
    int m_bBlueTint;
    int m_nShift;
    int m_nFactor;
    CDibSurface* m_pSurface;
    CMask* m_pMask;

private:
    int Scan(const PolygonPointList& list);
    // Scan of a fill nothing records, drawn into a band: the band's rows
    // alone (what it writes outside them is never shown).
    int ScanBandRows(const PolygonPointList& list);
    void Shift(std::vector<render::ScanOp>& ops, int dx, int dy) const;
    // The drawing calls of the standard loop, recorded when a recording runs.
    void PutSpan(int x1, int x2, int row);
    void PutLeftEdgePixel(int column, int row, int x);
    void PutRightEdgePixel(int column, int row, int x);
    void PutLeftEdgeRamp(int start, int end, int y, int direction);
    void PutRightEdgeRamp(int start, int end, int y, int direction);
    void PutSpanCoverage(int x1, int x2, int row);
    void ResetRows();
    // The edge arrays finished fills let go, kept by thread for the next.
    struct EdgeStore;
    static EdgeStore& ThisThreadsEdges();
    bool TakeEdges(std::size_t count);
    // Steps the active edges over the sub-rows from `y` that draw nothing,
    // at most `rows`, up to the first where an edge starts or ends, when
    // that cannot change their order; answers the sub-rows stepped (0:
    // nothing done).
    int StepEdgesAtOnce(int y, int rows);
    static void EdgeAfter(const Edge& e, int rows, int& x, int& error);
    // Pixel rows from the first sub-row y whose spans stay as they are (at
    // least 2, else 0), and the step past them once they are drawn.
    int SteadyRows(int y, int targetRows) const;
    int PassSteadyRows(int y, int count);
    // Takes the edges from the drawn sub-row y to the next drawn one at once,
    // as the steps of the sub-rows between would leave them, where that is
    // sure; false when nothing was done.
    bool StepToNextDrawnRow(int y);
    // The next span of the row from `e` by the fill rule: its last edge.
    const Edge* SpanEnd(const Edge* e) const;
    void DrawPairWithRamps(int y, int x1, int d1, int j1, int x2, int d2, int j2, bool zeroWidth, bool sameCount);

    int m_PreviousX[kRememberedEdges] = {};
    int m_nRowEdges = 0;
    bool m_bOrdered = false;  // the last step left the active edges in order
    // Pixel rows the scan in progress draws, first to last inclusive; edges
    // start at the first as their steps would leave them there.
    int m_nFirstRow = 0;
    int m_nLastRow = std::numeric_limits<int>::max();

    std::unique_ptr<Edge[]> m_Edges;
    std::size_t m_nEdgeRoom = 0;  // edges m_Edges holds
    Edge* m_EdgeTable = nullptr;
    Edge* m_Active = nullptr;
};
