// What a fill's scan of an outline drew, kept for the next draw of the same
// outline: the stage redraws a frame whole after every change, and most of
// its outlines come back unchanged, at the same place and precision. The
// scan (edge table, stepping, spans) is the same each time, so its drawing
// calls are recorded once and replayed; the calls still read and write the
// surface as before, so the picture is the same bytes. An outline that lies
// well inside the surface is kept relative to its bounds' first pixel: its
// scan makes the same calls, shifted, wherever it sits on whole pixels, so a
// shape moved or scrolled by whole pixels (a playback step's in-between of a
// slide) replays the record of its first place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "render/polygon/Polygon.h"

namespace render {

// One drawing call of a scan; the kinds are the fill loop's own.
struct ScanOp {
    std::int32_t kind = 0;
    std::int32_t a = 0, b = 0, c = 0, d = 0;
};
using ScanOps = std::vector<ScanOp>;

// Everything besides the outline that decides the calls a scan makes.
struct ScanKey {
    int loop = 0;  // which fill loop made them
    int factor = 0, shift = 0, antiAlias = 0, masked = 0, rows = 0;
    int left = 0, width = 0;  // the glyph loop's sample buffer (relative when placed)
    bool placed = false;      // kept relative to the outline's bounds
    bool operator==(const ScanKey&) const = default;
};

class CScanCache {
public:
    // The cache of the drawing thread.
    static CScanCache& ForThisThread();

    // The calls recorded for this key and outline, or null. An outline met
    // for the first time is only noted (one-off outlines, such as the tween
    // shapes of a playback step, cost no recording); on the second meeting
    // `record` is set and the caller records the scan and stores it.
    // `ox`, `oy` (sub-pixels, 0 unless placed) are taken off every point.
    const ScanOps* Find(const ScanKey& key, const PolygonPointList& list, int ox, int oy, bool& record);
    void Store(const ScanKey& key, const PolygonPointList& list, int ox, int oy, ScanOps&& ops);

    // The whole-pixel shift, in sub-pixels, from the outline to its bounds'
    // first pixel, when the outline lies inside `columns` x `rows` pixels
    // with two to spare on each side: the pixels its scan reads and writes
    // (edge neighbours, ramps' rows) are then all on the surface and nothing
    // is clipped, so the calls move with it. False (and no shift) otherwise.
    static bool Place(const PolygonPointList& list, int shift, int columns, int rows, int& ox, int& oy);
    // Whether sub-pixel columns first..last are inside as Place asks.
    static bool InsideColumns(long long first, long long last, int shift, int columns);
    void Clear();
    std::size_t Entries() const { return m_Current.size() + m_Previous.size(); }

    // While one lives, fills only replay what is kept and record nothing:
    // drawings that seldom come back the same (a playback step's in-between
    // shapes) would only pay for recording and push out what is kept.
    class Suspend {
    public:
        Suspend() : m_Cache(ForThisThread()) { ++m_Cache.m_Suspended; }
        ~Suspend() { --m_Cache.m_Suspended; }
        Suspend(const Suspend&) = delete;
        Suspend& operator=(const Suspend&) = delete;

    private:
        CScanCache& m_Cache;
    };

    // Kept entries grow to about this many bytes before the older half goes.
    static constexpr std::size_t kBudget = std::size_t{48} << 20;

private:
    struct Entry {
        ScanKey key;
        std::vector<PolygonPoint> points;
        ScanOps ops;
        std::size_t Bytes() const;
    };
    static std::uint64_t Hash(const ScanKey& key, const PolygonPointList& list, int ox, int oy);
    static bool Same(const Entry& e, const ScanKey& key, const PolygonPointList& list, int ox, int oy);

    // Two generations: entries used since the last turn, and those before.
    std::unordered_map<std::uint64_t, Entry> m_Current, m_Previous;
    // Outlines met once, by hash, in a fixed table (a clash only forgets one).
    std::vector<std::uint64_t> m_Seen = std::vector<std::uint64_t>(std::size_t{1} << 16);
    std::size_t m_Bytes = 0;
    int m_Suspended = 0;
};

}  // namespace render
