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

// The drawing calls of the standard fill loop.
enum ScanOpKind : int { kSpan = 1, kLeftPixel, kRightPixel, kLeftRamp, kRightRamp, kSpanCoverage };

// One drawing call of a scan as it is recorded; the kinds are the fill loop's own.
struct ScanOp {
    std::int32_t kind = 0;
    std::int32_t a = 0, b = 0, c = 0, d = 0;
};
using ScanOps = std::vector<ScanOp>;
// The same call as it is kept, in half the bytes: a redraw reads every kept
// call of its outlines, and their values (sub-pixels and pixels of the
// surface, relative to a placed outline's bounds) fit 16 bits on any stage a
// screen shows. Calls that do not fit are not kept; their outline scans
// every time.
struct KeptOp {
    std::int16_t kind = 0;
    std::int16_t a = 0, b = 0, c = 0, d = 0;
};
using KeptOps = std::vector<KeptOp>;

// Everything besides the outline that decides the calls a scan makes.
struct ScanKey {
    int loop = 0;  // which fill loop made them
    int factor = 0, shift = 0, antiAlias = 0, masked = 0, rows = 0;
    int left = 0, width = 0;  // the glyph loop's sample buffer (relative when placed)
    bool placed = false;      // kept relative to the outline's bounds
    bool operator==(const ScanKey&) const = default;
};

// The pixels a glyph's replayed calls met and left, at one place: a redraw
// that meets the same pixels there again (the same frame over the same
// background) writes what they gave, since the resolve reads nothing else.
struct GlyphSnapshot {
    bool valid = false;
    int ox = 0, oy = 0;  // the sub-pixel place of the replay
    std::uint32_t colour = 0;
    int left = 0, top = 0, columns = 0, rows = 0;  // the pixels, on the surface
    std::vector<std::uint32_t> before, after;
    std::size_t Bytes() const { return (before.capacity() + after.capacity()) * sizeof(std::uint32_t); }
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
    // `recurs`: the outline comes back within one drawing (a text's letter
    // at the sub-pixel place a step moved all the texts to), so it is noted
    // and recorded while a Suspend lives as well.
    const KeptOps* Find(const ScanKey& key, const PolygonPointList& list, int ox, int oy, bool& record,
                        bool recurs = false);
    void Store(const ScanKey& key, const PolygonPointList& list, int ox, int oy, ScanOps&& ops);
    // The snapshot at sub-pixel place (ox, oy) of the entry the last Find
    // returned (an empty one when none was taken there yet), valid until the
    // next Find or Store; null after a Find that found nothing, or when the
    // entry holds as many places as it keeps.
    GlyphSnapshot* FoundSnapshot(int ox, int oy);
    // Whether a Suspend lives: snapshots are then used but not taken, as a
    // playback step's places would only push out the redraw's.
    bool Suspended() const { return m_Suspended > 0; }
    // Counts a snapshot's new size against the budget.
    void Resized(std::size_t before, std::size_t after);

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

    // While one lives, fills only replay what is kept and record nothing
    // but outlines found with `recurs`: drawings that seldom come back the
    // same (a playback step's in-between shapes) would only pay for
    // recording and push out what is kept.
    class Suspend {
    public:
        Suspend() : m_Cache(ForThisThread()) { ++m_Cache.m_Suspended; }
        ~Suspend() { --m_Cache.m_Suspended; }
        Suspend(const Suspend&) = delete;
        Suspend& operator=(const Suspend&) = delete;

    private:
        CScanCache& m_Cache;
    };

    // Places of one outline whose pixels are kept, and the most pixels kept
    // of one place (a glyph drawn huge costs little to resolve per pixel).
    static constexpr std::size_t kSnapshotPlaces = 256;
    static constexpr int kSnapshotPixels = 128 * 128;
    // Kept entries grow to about this many bytes before the older half goes.
    static constexpr std::size_t kBudget = std::size_t{48} << 20;

private:
    struct Entry {
        ScanKey key;
        std::vector<PolygonPoint> points;
        KeptOps ops;
        bool wide = false;  // its calls did not fit: scanned every time
        // By place: the same glyph comes back at many places of a frame.
        std::unordered_map<std::uint64_t, GlyphSnapshot> snapshots;
        std::size_t Bytes() const;
    };
    static std::uint64_t Hash(const ScanKey& key, const PolygonPointList& list, int ox, int oy);
    static bool Same(const Entry& e, const ScanKey& key, const PolygonPointList& list, int ox, int oy);
    // Past half the budget the older generation goes; what was used since
    // stays (its entries keep their place in memory).
    void TurnIfFull();

    // Two generations: entries used since the last turn, and those before.
    std::unordered_map<std::uint64_t, Entry> m_Current, m_Previous;
    // Outlines met once, by hash, in a fixed table (a clash only forgets one).
    std::vector<std::uint64_t> m_Seen = std::vector<std::uint64_t>(std::size_t{1} << 16);
    std::size_t m_Bytes = 0;
    int m_Suspended = 0;
    Entry* m_Found = nullptr;
};

}  // namespace render
