#include "render/polygon/Polygon.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <new>
#include <vector>

#include "common/Mask.h"
#include "render/polygon/ScanCache.h"
#include "render/surface/DibSurface.h"

CPolygon::CPolygon(CDibSurface* surface, CMask* mask, int masked, int antiAlias, int factor, int shift,
                   int greenTint, int blueTint)
    : m_bAntiAlias(antiAlias),
      m_bMasked(masked),
      m_bGreenTint(greenTint),
      m_bBlueTint(blueTint),
      m_nShift(shift),
      m_nFactor(factor),
      m_pSurface(surface),
      m_pMask(mask) {}

CPolygon::~CPolygon() = default;

int CPolygon::TargetRows() const {
    return m_pSurface ? m_pSurface->GetHeight() : std::numeric_limits<int>::max();
}

bool CPolygon::MaskApplies() const {
    return m_bMasked && m_pMask && m_pMask->IsActive();
}

namespace {

// True when every contour of the list lies on one line, enclosing no area
// (its edges would still leave coverage along the line). A crossed contour
// whose lobes cancel in sum is not on a line and still draws.
bool EncloseNothing(const PolygonPointList& list) {
    const PolygonPoint* points = list.points;
    for (int start = 0; start < list.count;) {
        int stop = start + 1;
        while (stop < list.count && !points[stop].move)
            ++stop;
        const PolygonPoint& origin = points[start];
        const PolygonPoint* along = nullptr;
        for (int i = start + 1; i < stop; ++i) {
            const long long dx = static_cast<long long>(points[i].x) - origin.x;
            const long long dy = static_cast<long long>(points[i].y) - origin.y;
            if (!along) {
                if (dx != 0 || dy != 0)
                    along = &points[i];
                continue;
            }
            const __int128 cross = static_cast<__int128>(static_cast<long long>(along->x) - origin.x) * dy -
                                   static_cast<__int128>(static_cast<long long>(along->y) - origin.y) * dx;
            if (cross != 0)
                return false;
        }
        start = stop;
    }
    return true;
}

}  // namespace

bool CPolygon::OutsideBand(const PolygonPointList& list) const {
    const bool surfaceBand = m_pSurface && m_pSurface->IsBanded();
    if (!surfaceBand && !(!m_pSurface && m_pMask && m_pMask->IsBanded()))
        return false;
    int low = std::numeric_limits<int>::max(), high = std::numeric_limits<int>::min();
    for (int i = 0; i < list.count; ++i) {
        low = std::min(low, list.points[i].y);
        high = std::max(high, list.points[i].y);
    }
    const long long first = (static_cast<long long>(low) >> m_nShift) - 1;
    const long long last = (static_cast<long long>(high) >> m_nShift) + 1;
    return surfaceBand ? !m_pSurface->MeetsBand(first, last) : !m_pMask->MeetsBand(first, last);
}

// A drawing fills thousands of small outlines (a text's letters, a step's
// in-betweens), each of which would allocate its edges and their order.
struct CPolygon::EdgeStore {
    // Arrays kept at most, and the most edges a kept one holds.
    static constexpr std::size_t kKept = 4;
    static constexpr std::size_t kMostEdges = 16384;
    struct Kept {
        std::unique_ptr<Edge[]> edges;
        std::size_t room = 0;
    };
    Kept kept[kKept];
    std::vector<Edge*> order;
};

CPolygon::EdgeStore& CPolygon::ThisThreadsEdges() {
    thread_local EdgeStore store;
    return store;
}

bool CPolygon::TakeEdges(std::size_t count) {
    FreeEdges();
    EdgeStore& store = ThisThreadsEdges();
    // The smallest kept array that is large enough.
    EdgeStore::Kept* best = nullptr;
    for (EdgeStore::Kept& k : store.kept)
        if (k.edges && k.room >= count && (!best || k.room < best->room))
            best = &k;
    if (best) {
        m_Edges = std::move(best->edges);
        m_nEdgeRoom = best->room;
        best->room = 0;
        return true;
    }
    const std::size_t room = std::max<std::size_t>(count, 64);
    m_Edges.reset(new (std::nothrow) Edge[room]);
    m_nEdgeRoom = m_Edges ? room : 0;
    return m_Edges != nullptr;
}

bool CPolygon::BuildEdges(const PolygonPointList& list) {
    if (!TakeEdges(static_cast<std::size_t>(std::max(list.count, 0))))
        return false;
    Edge* next = m_Edges.get();
    const long long firstSubRow = static_cast<long long>(std::max(m_nFirstRow, 0)) << m_nShift;
    const auto addEdge = [&](const PolygonPoint& q, const PolygonPoint& p) {
        if (p.y == q.y)
            return;
        const PolygonPoint& top = q.y < p.y ? q : p;
        const PolygonPoint& bottom = q.y < p.y ? p : q;
        // Differences in 64 bits: an edge longer than the int range (only
        // from absurd coordinates) cannot be stepped and is left out.
        const long long dy64 = static_cast<long long>(bottom.y) - top.y;
        const long long dx64 = static_cast<long long>(bottom.x) - top.x;
        if (dy64 > std::numeric_limits<int>::max() || dx64 > std::numeric_limits<int>::max() ||
            dx64 < -static_cast<long long>(std::numeric_limits<int>::max()))
            return;
        const int dy = static_cast<int>(dy64);
        const int dx = static_cast<int>(dx64);
        const int adx = std::abs(dx);
        Edge* e = next++;
        e->x = top.x;
        e->top = top.y;
        e->rowsLeft = e->denominator = dy;
        e->direction = dx > 0 ? 1 : -1;
        e->winding = q.y < p.y ? 1 : -1;
        if (dy >= adx) {
            e->step = 0;
            e->numerator = adx;
        } else {
            e->step = adx / dy * e->direction;
            e->numerator = adx % dy;
        }
        e->error = dx >= 0 ? 0 : 1 - dy;
        e->rowCarries = -1;
        // Rows above the target (or the band scanned) draw nothing: an edge
        // starts at the first row as its steps would leave it there, and one
        // wholly above is left out, so a far-off point costs no walk over the
        // rows between.
        if (e->top < firstSubRow) {
            const long long above = firstSubRow - e->top;
            if (above >= e->rowsLeft) {
                --next;
                return;
            }
            int x = 0, error = 0;
            EdgeAfter(*e, static_cast<int>(above), x, error);
            e->x = x;
            e->error = error;
            e->rowsLeft -= static_cast<int>(above);
            e->top = static_cast<int>(firstSubRow);
        }
    };
    // Every contour closes on its own first point, whether or not it repeats
    // it. A shape's outline ends back on its first point: with several
    // contours that last point only returns to the first one.
    const PolygonPoint* points = list.points;
    int end = std::max(list.count, 0);
    const bool contours = std::any_of(points + std::min(end, 1), points + end, [](const PolygonPoint& p) {
        return p.move != 0;
    });
    if (contours && !points[end - 1].move && points[end - 1].x == points[0].x && points[end - 1].y == points[0].y)
        --end;
    for (int start = 0; start < end;) {
        int stop = start + 1;
        while (stop < end && !points[stop].move)
            ++stop;
        for (int i = start; i < stop; ++i)
            addEdge(points[i == start ? stop - 1 : i - 1], points[i]);
        start = stop;
    }
    // The table runs by top, then x; of edges that start at the same point
    // the one made last comes first.
    std::vector<Edge*>& order = ThisThreadsEdges().order;
    order.clear();
    try {
        order.reserve(static_cast<std::size_t>(next - m_Edges.get()));
    } catch (const std::bad_alloc&) {
        FreeEdges();
        return false;
    }
    for (Edge* e = next; e != m_Edges.get();)
        order.push_back(--e);
    const auto before = [](const Edge* a, const Edge* b) { return a->top != b->top ? a->top < b->top : a->x < b->x; };
    // Most outlines have a few dozen edges: sorted in place, as stably as the
    // merge sort, without its buffer.
    if (order.size() <= 48) {
        for (std::size_t i = 1; i < order.size(); ++i) {
            Edge* e = order[i];
            std::size_t k = i;
            for (; k > 0 && before(e, order[k - 1]); --k)
                order[k] = order[k - 1];
            order[k] = e;
        }
    } else {
        std::stable_sort(order.begin(), order.end(), before);
    }
    Edge** link = &m_EdgeTable;
    for (Edge* e : order) {
        *link = e;
        link = &e->next;
    }
    *link = nullptr;
    return true;
}

void CPolygon::FreeEdges() {
    if (m_Edges && m_nEdgeRoom <= EdgeStore::kMostEdges) {
        // Kept in place of the smallest (or an empty) one.
        EdgeStore& store = ThisThreadsEdges();
        EdgeStore::Kept* slot = &store.kept[0];
        for (EdgeStore::Kept& k : store.kept)
            if (!k.edges || k.room < slot->room)
                slot = &k;
        if (!slot->edges || slot->room < m_nEdgeRoom) {
            slot->edges = std::move(m_Edges);
            slot->room = m_nEdgeRoom;
        }
    }
    m_Edges.reset();
    m_nEdgeRoom = 0;
    m_EdgeTable = nullptr;
    m_Active = nullptr;
}

void CPolygon::ActivateEdges(int y) {
    Edge** link = &m_Active;
    while (m_EdgeTable && m_EdgeTable->top == y) {
        Edge* e = m_EdgeTable;
        m_EdgeTable = e->next;
        while (*link && (*link)->x < e->x)
            link = &(*link)->next;
        e->next = *link;
        *link = e;
    }
}

void CPolygon::StepEdges() {
    // Sorting is needed only where two edges crossed: most sub-rows keep
    // their order and skip it.
    bool ordered = true;
    int previous = std::numeric_limits<int>::min();
    for (Edge** link = &m_Active; *link;) {
        Edge* e = *link;
        if (--e->rowsLeft == 0) {
            *link = e->next;
            continue;
        }
        e->x += e->step;
        e->error += e->numerator;
        if (e->error > 0) {
            e->x += e->direction;
            e->error -= e->denominator;
        }
        ordered &= e->x >= previous;
        previous = e->x;
        link = &e->next;
    }
    m_bOrdered = ordered;
}

// x and error of an edge `rows` sub-rows on, as that many single steps
// leave them: the error stays in (-denominator, 0] and carries at most once
// a step, so the carries are the rounded-up quotient.
void CPolygon::EdgeAfter(const Edge& e, int rows, int& x, int& error) {
    const long long total = static_cast<long long>(e.error) + static_cast<long long>(e.numerator) * rows;
    long long carries = 0;
    // The quotient in 32 bits where it fits: the same value, a cheaper divide.
    if (total > 0 && total + e.denominator - 1 <= std::numeric_limits<unsigned>::max())
        carries = static_cast<unsigned>(total + e.denominator - 1) / static_cast<unsigned>(e.denominator);
    else if (total > 0)
        carries = (total + e.denominator - 1) / e.denominator;
    x = static_cast<int>(e.x + static_cast<long long>(e.step) * rows + e.direction * carries);
    error = static_cast<int>(total - carries * e.denominator);
}

int CPolygon::StepEdgesAtOnce(int y, int rows) {
    // Edges starting or ending inside the run need their own sub-rows: the
    // run stops short of the first of them, which then steps alone.
    if (m_EdgeTable)
        rows = static_cast<int>(std::min<long long>(rows, static_cast<long long>(m_EdgeTable->top) - y));
    for (const Edge* e = m_Active; e && rows >= 2; e = e->next)
        rows = std::min(rows, e->rowsLeft - 1);
    // Stepping keeps every edge within a pixel right of its true line, so
    // neighbours two or more apart at both ends of the run are apart on every
    // sub-row between: no sort of those sub-rows could have swapped them.
    // A lone edge leaves its position on every sub-row for the next drawn
    // one; it keeps its own steps. A run of one sub-row is stepped as any.
    if (rows < 2 || (m_Active && !m_Active->next))
        return 0;
    // Where each edge ends the run, worked out once for the check and the
    // step (past the first kAtOnce edges, again for the step).
    constexpr int kAtOnce = 64;
    int endX[kAtOnce], endError[kAtOnce];
    long long previousX = 0, previousEnd = 0;
    int n = 0;
    for (const Edge* e = m_Active; e; e = e->next, ++n) {
        int x = 0, error = 0;
        EdgeAfter(*e, rows, x, error);
        if (e != m_Active && (e->x - previousX < 2 || x - previousEnd < 2))
            return 0;
        if (n < kAtOnce)
            endX[n] = x, endError[n] = error;
        previousX = e->x;
        previousEnd = x;
    }
    n = 0;
    for (Edge* e = m_Active; e; e = e->next, ++n) {
        if (n < kAtOnce)
            e->x = endX[n], e->error = endError[n];
        else
            EdgeAfter(*e, rows, e->x, e->error);
        e->rowsLeft -= rows;
    }
    return rows;
}

int CPolygon::SteadyRows(int y, int targetRows) const {
    if (y < 0 || (y & (m_nFactor - 1)) != 0 || m_nFactor < 2 || !m_Active || !m_Active->next)
        return 0;
    // Most rows have a slanted edge first: that answer needs no virtual call.
    if (m_Active->step != 0 || m_Active->numerator != 0 || !SkipsQuietSubRows())
        return 0;
    // Whole pixel rows from y in which no edge starts, ends or moves, and
    // which the stepping of the sub-rows between drawn ones would pass at
    // once (neighbouring edges two or more apart).
    long long limit = static_cast<long long>(std::numeric_limits<int>::max());
    int previousX = 0;
    for (const Edge* e = m_Active; e; e = e->next) {
        if (e->step != 0 || e->numerator != 0)
            return 0;
        if (e != m_Active && static_cast<long long>(e->x) - previousX < 2)
            return 0;
        previousX = e->x;
        limit = std::min<long long>(limit, e->rowsLeft - 1);
    }
    if (m_EdgeTable)
        limit = std::min<long long>(limit, static_cast<long long>(m_EdgeTable->top) - y - 1);
    long long steady = limit / m_nFactor;
    // Scanning stops below the target, as in the row-by-row loop.
    steady = std::min<long long>(steady, static_cast<long long>(targetRows) - (y >> m_nShift) + 1);
    return steady >= 2 ? static_cast<int>(std::min<long long>(steady, 1 << 20)) : 0;
}

int CPolygon::PassSteadyRows(int y, int count) {
    const int subRows = count * m_nFactor;
    for (Edge* e = m_Active; e; e = e->next)
        e->rowsLeft -= subRows;
    return y + subRows;
}

bool CPolygon::StepToNextDrawnRow(int y) {
    // Every sub-row leaves the active edges in order of x (the sort keeps
    // the earlier order of edges at the same x), and sub-rows between drawn
    // ones draw nothing. So where the edges live on the next drawn row, each
    // at its own x, they stand there in order of x, however they crossed or
    // came and went between: an edge that starts and ends between is never
    // seen. Where two meet there, the order they had decides, and the
    // sub-rows are stepped one by one.
    const int n = m_nFactor;
    const long long next = static_cast<long long>(y) + n;
    constexpr int kMost = 64;
    Edge* edges[kMost];
    int xs[kMost], errors[kMost], steps[kMost];
    int count = 0;
    bool ordered = true;
    for (Edge* e = m_Active; e; e = e->next) {
        if (e->rowsLeft <= n)
            continue;
        if (count == kMost)
            return false;
        // What EdgeAfter gives for n rows: the error stays in
        // (-denominator, 0], so the row's carries are its whole ones and
        // one more where the rest brings the error above 0.
        if (e->rowCarries < 0) {
            const long long numerators = static_cast<long long>(e->numerator) * n;
            e->rowCarries = static_cast<int>(numerators / e->denominator);
            e->rowError = static_cast<int>(numerators % e->denominator);
        }
        long long carries = e->rowCarries;
        int error = e->error + e->rowError;
        if (error > 0) {
            ++carries;
            error -= e->denominator;
        }
        xs[count] = static_cast<int>(e->x + static_cast<long long>(e->step) * n + e->direction * carries);
        errors[count] = error;
        ordered &= count == 0 || xs[count] > xs[count - 1];
        steps[count] = n;
        edges[count++] = e;
    }
    Edge* table = m_EdgeTable;
    int order[kMost];
    if (ordered && (!table || table->top > next)) {
        // The usual row: the same edges, still apart, in the same order.
        for (int i = 0; i < count; ++i)
            order[i] = i;
    } else {
        for (; table && table->top <= next; table = table->next) {
            const int rows = static_cast<int>(next - table->top);
            if (table->rowsLeft <= rows)
                continue;
            if (count == kMost)
                return false;
            EdgeAfter(*table, rows, xs[count], errors[count]);
            steps[count] = rows;
            edges[count++] = table;
        }
        for (int i = 0; i < count; ++i) {
            int k = i;
            for (; k > 0 && xs[order[k - 1]] > xs[i]; --k)
                order[k] = order[k - 1];
            order[k] = i;
        }
        for (int i = 1; i < count; ++i)
            if (xs[order[i]] == xs[order[i - 1]])
                return false;
    }
    Edge** link = &m_Active;
    for (int i = 0; i < count; ++i) {
        Edge* e = edges[order[i]];
        e->x = xs[order[i]];
        e->error = errors[order[i]];
        e->rowsLeft -= steps[order[i]];
        *link = e;
        link = &e->next;
    }
    *link = nullptr;
    m_EdgeTable = table;
    return true;
}

void CPolygon::SortActiveEdges() {
    const bool ordered = m_bOrdered;
    m_bOrdered = false;
    if (ordered)
        return;
    bool swapped = true;
    while (swapped) {
        swapped = false;
        for (Edge** link = &m_Active; *link && (*link)->next; link = &(*link)->next) {
            Edge* a = *link;
            Edge* b = a->next;
            if (a->x > b->x) {
                a->next = b->next;
                b->next = a;
                *link = b;
                swapped = true;
            }
        }
    }
}

void CPolygon::ResetRows() {
    std::fill(std::begin(m_PreviousX), std::end(m_PreviousX), 0);
    m_nRowEdges = 0;
}

namespace {

constexpr int kStandardLoop = 1;

}  // namespace

int CPolygon::Fill(const PolygonPointList& list) {
    PrepareFill();
    if (list.count < 3 || !list.points || OutsideBand(list) || EncloseNothing(list))
        return 1;
    // The replay cache knows the even-odd loop only.
    if (!ReplaysScan() || m_bNonZero)
        return Scan(list);
    render::CScanCache& cache = render::CScanCache::ForThisThread();
    const int rows = TargetRows();
    int ox = 0, oy = 0;
    const bool placed =
        m_pSurface && render::CScanCache::Place(list, m_nShift, m_pSurface->GetWidth(),
                                                std::min(rows, m_pSurface->GetHeight()), ox, oy);
    render::ScanKey key{kStandardLoop, m_nFactor, m_nShift, m_bAntiAlias, MaskApplies() ? 1 : 0, rows};
    key.placed = placed;
    const int dx = ox >> m_nShift, dy = oy >> m_nShift;
    bool record = false;
    if (const render::KeptOps* ops = cache.Find(key, list, ox, oy, record)) {
        ReplayRecorded(*ops, dx, dy);
        return 1;
    }
    if (!record)
        return ScanBandRows(list);
    render::ScanOps recording;
    m_pRecording = &recording;
    const int done = Scan(list);
    m_pRecording = nullptr;
    if (done) {
        Shift(recording, -dx, -dy);
        cache.Store(key, list, ox, oy, std::move(recording));
    }
    return done;
}

void CPolygon::Shift(std::vector<render::ScanOp>& ops, int dx, int dy) const {
    if (dx == 0 && dy == 0)
        return;
    const int sx = dx * m_nFactor, sy = dy * m_nFactor;
    for (render::ScanOp& op : ops) {
        switch (op.kind) {
        case render::kSpan:
        case render::kSpanCoverage: op.a += dx; op.b += dx; op.c += dy; break;
        case render::kLeftPixel:
        case render::kRightPixel: op.a += dx; op.b += dy; op.c += sx; break;
        case render::kLeftRamp:
        case render::kRightRamp: op.a += sx; op.b += sx; op.c += sy; break;
        default: break;
        }
    }
}

void CPolygon::ReplayRecorded(const std::vector<render::KeptOp>& ops, int dx, int dy) {
    const int sx = dx * m_nFactor, sy = dy * m_nFactor;
    for (const render::KeptOp& op : ops) {
        switch (op.kind) {
        case render::kSpan: FillSpan(op.a + dx, op.b + dx, op.c + dy); break;
        case render::kLeftPixel: LeftEdgePixel(op.a + dx, op.b + dy, op.c + sx); break;
        case render::kRightPixel: RightEdgePixel(op.a + dx, op.b + dy, op.c + sx); break;
        case render::kLeftRamp: LeftEdgeRamp(op.a + sx, op.b + sx, op.c + sy, op.d); break;
        case render::kRightRamp: RightEdgeRamp(op.a + sx, op.b + sx, op.c + sy, op.d); break;
        case render::kSpanCoverage: FillSpanCoverage(op.a + dx, op.b + dx, op.c + dy); break;
        default: break;
        }
    }
}

void CPolygon::PutSpan(int x1, int x2, int row) {
    if (m_pRecording)
        m_pRecording->push_back({render::kSpan, x1, x2, row, 0});
    FillSpan(x1, x2, row);
}

void CPolygon::PutLeftEdgePixel(int column, int row, int x) {
    if (m_pRecording)
        m_pRecording->push_back({render::kLeftPixel, column, row, x, 0});
    LeftEdgePixel(column, row, x);
}

void CPolygon::PutRightEdgePixel(int column, int row, int x) {
    if (m_pRecording)
        m_pRecording->push_back({render::kRightPixel, column, row, x, 0});
    RightEdgePixel(column, row, x);
}

void CPolygon::PutLeftEdgeRamp(int start, int end, int y, int direction) {
    if (m_pRecording)
        m_pRecording->push_back({render::kLeftRamp, start, end, y, direction});
    LeftEdgeRamp(start, end, y, direction);
}

void CPolygon::PutRightEdgeRamp(int start, int end, int y, int direction) {
    if (m_pRecording)
        m_pRecording->push_back({render::kRightRamp, start, end, y, direction});
    RightEdgeRamp(start, end, y, direction);
}

void CPolygon::PutSpanCoverage(int x1, int x2, int row) {
    if (m_pRecording)
        m_pRecording->push_back({render::kSpanCoverage, x1, x2, row, 0});
    FillSpanCoverage(x1, x2, row);
}

int CPolygon::ScanBandRows(const PolygonPointList& list) {
    // A row of the band depends on the two above it alone (the ramps), so
    // one whose band starts 16 rows above it draws it as a whole scan does;
    // the even-odd rule keeps the spans apart from the edges' order where
    // two meet at the band's first row.
    if (!m_pSurface || !m_pSurface->IsBanded() || m_bNonZero || m_pRecording)
        return Scan(list);
    m_nFirstRow = std::max(m_pSurface->GetBandTop(), 0);
    m_nLastRow = m_pSurface->GetBandBottom();
    const int done = Scan(list);
    m_nFirstRow = 0;
    m_nLastRow = std::numeric_limits<int>::max();
    return done;
}

int CPolygon::Scan(const PolygonPointList& list) {
    if (!BuildEdges(list))
        return 0;
    if (!m_EdgeTable) {
        FreeEdges();
        return 1;
    }
    ResetRows();
    const int rows = std::min(TargetRows(), m_nLastRow);
    int y = m_EdgeTable->top;
    while (HasEdges()) {
        if ((y >> m_nShift) > rows) {
            // Below the target nothing more can be written.
            FreeEdges();
            return 1;
        }
        ActivateEdges(y);
        // Upright sides (boxes, columns) draw the same spans row after row;
        // only a drawn row of a sub-pixel scan can start such a run.
        if (const int steady = m_nFactor >= 2 && y >= 0 && (y & (m_nFactor - 1)) == 0 ? SteadyRows(y, rows) : 0;
            steady > 0) {
            ScanRow(y);
            int k = 1 + RepeatSteadyRows(y + m_nFactor, steady - 1);
            for (; k < steady; ++k)
                ScanRow(y + k * m_nFactor);
            y = PassSteadyRows(y, steady);
            continue;
        }
        // Sub-rows between the drawn ones only step the edges and keep the
        // last one's positions, so a run of them is stepped at once.
        if (y > 0 && (y & (m_nFactor - 1)) != 0 && SkipsQuietSubRows()) {
            const int next = (y | (m_nFactor - 1)) + 1;
            if (const int stepped = StepEdgesAtOnce(y, next - y)) {
                y += stepped;
                continue;
            }
        }
        ScanRow(y);
        if (m_nFactor >= 2 && y >= 0 && (y & (m_nFactor - 1)) == 0 && SkipsQuietSubRows() &&
            StepToNextDrawnRow(y)) {
            y += m_nFactor;
            continue;
        }
        StepEdges();
        SortActiveEdges();
        ++y;
    }
    FreeEdges();
    return 1;
}

void CPolygon::DrawPairWithRamps(int y, int x1, int d1, int j1, int x2, int d2, int j2, bool zeroWidth,
                                 bool sameCount) {
    const int n = m_nFactor, s = m_nShift;
    const bool leftRamp = n > 1 && sameCount && j1 < kRememberedEdges && j2 < kRememberedEdges &&
                          (std::abs(m_PreviousX[j1] - x1) >> s) > 2;
    const bool rightRamp =
        n > 1 && sameCount && j2 < kRememberedEdges && (std::abs(m_PreviousX[j2] - x2) >> s) > 2;
    if (MaskApplies()) {
        const int c1 = std::max(x1, 0) >> s, c2 = std::max(x2, 0) >> s;
        if (c2 >= c1)
            PutSpanCoverage(c1, c2, std::max(y, 0) >> s);
        return;
    }
    int rightEnd = x2;
    if (!FillSubSpan(y, x1, x2, leftRamp, rightRamp)) {
        if (!zeroWidth)
            return;
        rightEnd = x2 + 1;
    }
    if (leftRamp) {
        const int previous = m_PreviousX[j1];
        if (d1 == 1)
            PutLeftEdgeRamp(previous, x1, y, d1);
        else
            PutLeftEdgeRamp(x1, previous, y, d1);
    }
    if (rightRamp) {
        const int previous = m_PreviousX[j2];
        if (d2 == 1)
            PutRightEdgeRamp(previous, rightEnd, y, d2);
        else
            PutRightEdgeRamp(rightEnd, previous, y, d2);
    }
}

const CPolygon::Edge* CPolygon::SpanEnd(const Edge* e) const {
    if (!m_bNonZero)
        return e->next;
    int winding = e->winding;
    const Edge* end = e->next;
    while (end && winding + end->winding != 0) {
        winding += end->winding;
        end = end->next;
    }
    return end;
}

void CPolygon::ScanRow(int y) {
    // Only a pixel row's first sub-row draws; the others step the edges.
    if (y < 0 || (y & (m_nFactor - 1)) != 0)
        return;
    // The usual row: one span between two edges, drawn as the loop below
    // would draw it.
    if (const Edge* e = m_Active;
        e && e->next && !e->next->next && (!m_bNonZero || e->winding + e->next->winding == 0)) {
        const Edge* partner = e->next;
        const bool sameCount = m_nRowEdges == 2;
        m_nRowEdges = 2;
        const int x1 = e->x;
        const int x2 = partner->x == std::numeric_limits<int>::min() ? partner->x : partner->x - 1;
        DrawPairWithRamps(y, x1, e->direction, 0, x2, partner->direction, 1, x1 == partner->x, sameCount);
        m_PreviousX[0] = x1;
        m_PreviousX[1] = x2;
        return;
    }
    int active = 0;
    for (const Edge* e = m_Active; e; e = e->next)
        ++active;
    const bool sameCount = m_nRowEdges != 0 && m_nRowEdges == active;
    m_nRowEdges = 0;
    int j = 0;
    for (const Edge* e = m_Active; e;) {
        const int x1 = e->x, d1 = e->direction, j1 = j++;
        ++m_nRowEdges;
        const Edge* partner = SpanEnd(e);
        // Edges inside a span of the non-zero rule draw nothing.
        for (const Edge* inner = e->next; inner != partner; inner = inner->next) {
            ++m_nRowEdges;
            if (const int k = j++; k < kRememberedEdges)
                m_PreviousX[k] = inner->x;
        }
        if (!partner) {
            if (j1 < kRememberedEdges)
                m_PreviousX[j1] = x1;
            return;
        }
        // An edge held at the far end of int (a point millions of pixels
        // off) must not wrap to the other side.
        const int x2 = partner->x == std::numeric_limits<int>::min() ? partner->x : partner->x - 1;
        const int d2 = partner->direction, j2 = j++;
        ++m_nRowEdges;
        DrawPairWithRamps(y, x1, d1, j1, x2, d2, j2, x1 == partner->x, sameCount);
        if (j1 < kRememberedEdges)
            m_PreviousX[j1] = x1;
        if (j2 < kRememberedEdges)
            m_PreviousX[j2] = x2;
        e = partner->next;
    }
}

int CPolygon::FillSubSpan(int y, int x1, int x2, int skipLeft, int skipRight) {
    return SubSpanCalls(
        y, x1, x2, skipLeft, skipRight, [this](int a, int b, int row) { PutSpan(a, b, row); },
        [this](int column, int row, int x) { PutLeftEdgePixel(column, row, x); },
        [this](int column, int row, int x) { PutRightEdgePixel(column, row, x); });
}
