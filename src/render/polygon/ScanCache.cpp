/*
 * Keeps the drawing calls of scanned outlines so that a later draw of the same outline can replay
 * them. A caller may ask Place for a whole-pixel origin, then calls Find with it; a hit returns
 * the calls, and a miss may set `record`, after which the caller scans, records and hands the
 * result to Store under the same key and origin. Entries live in two generations, and a hit in the
 * older one moves the entry to the newer, so what goes at a turn is what was not found since the
 * last one. m_Found ties FoundSnapshot to the latest Find.
 */
#include "render/polygon/ScanCache.h"

#include <algorithm>
#include <utility>

#include "common/HashFinish.h"

namespace render {

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t v)
{
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

// Each int passes through 32 unsigned bits first, so a negative b does not sign-extend over a:
// Word(1, -1) is 0x00000001FFFFFFFF.
std::uint64_t Word(int a, int b) { return static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32 | static_cast<std::uint32_t>(b); }

}  // namespace

CScanCache& CScanCache::ForThisThread()
{
    static thread_local CScanCache cache;
    return cache;
}

std::size_t CScanCache::Entry::Bytes() const
{
    std::size_t bytes = sizeof(Entry) + points.size() * sizeof(PolygonPoint) + ops.size() * sizeof(KeptOp) + 32;
    for (const auto& [place, shot] : snapshots)
        bytes += sizeof(GlyphSnapshot) + 32 + shot.Bytes();
    return bytes;
}

GlyphSnapshot* CScanCache::FoundSnapshot(int ox, int oy)
{
    if (!m_Found)
        return nullptr;
    auto& snapshots = m_Found->snapshots;
    const std::uint64_t place = Word(ox, oy);
    // A place already held is returned even when the entry is full; the limit below stops new
    // places alone.
    if (auto it = snapshots.find(place); it != snapshots.end())
        return &it->second;
    if (snapshots.size() >= kSnapshotPlaces)
        return nullptr;
    // Counts the fixed part now; the pixel vectors are still empty, and their growth is counted
    // through Resized.
    m_Bytes += sizeof(GlyphSnapshot) + 32;
    return &snapshots[place];
}

bool CScanCache::InsideColumns(long long first, long long last, int shift, int columns)
{
    // With shift 3 and 100 columns, first must be at least 16 (pixel 2) and last at most 783
    // (pixel 97), which leaves pixels 98 and 99 free. A negative first shifts to a negative pixel
    // and fails.
    return (first >> shift) >= 2 && (last >> shift) + 3 <= columns;
}

bool CScanCache::Place(const PolygonPointList& list, int shift, int columns, int rows, int& ox, int& oy)
{
    ox = oy = 0;
    if (list.count <= 0 || !list.points)
        return false;
    int minX = list.points[0].x, maxX = minX, minY = list.points[0].y, maxY = minY;
    for (int i = 1; i < list.count; ++i) {
        const PolygonPoint& p = list.points[i];
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (!InsideColumns(minX, maxX, shift, columns) || !InsideColumns(minY, maxY, shift, rows))
        return false;
    // Rounds down to a pixel start but leaves the sub-pixel part in the points: with shift 3, minX
    // 37 gives ox 32 and a stored x of 5. The same outline 8 sub-pixels further right gives 40 and
    // again 5, so both share a record.
    ox = (minX >> shift) << shift;
    oy = (minY >> shift) << shift;
    return true;
}

std::uint64_t CScanCache::Hash(const ScanKey& key, const PolygonPointList& list, int ox, int oy)
{
    std::uint64_t h = Word(key.loop, key.factor);
    h = Mix(h, Word(key.shift, key.antiAlias));
    h = Mix(h, Word(key.masked, key.rows));
    h = Mix(h, Word(key.left, key.width));
    h = Mix(h, static_cast<std::uint64_t>(list.count) | static_cast<std::uint64_t>(key.placed) << 32);
    for (int i = 0; i < list.count; ++i) {
        const PolygonPoint& p = list.points[i];
        // The move flag enters as one bit, since Same too compares it as zero or non-zero;
        // outlines that Same calls equal must hash alike.
        h = Mix(h, Word(p.x - ox, p.y - oy) ^ static_cast<std::uint64_t>(p.move != 0) << 63);
    }
    // The mix leaves the low bits (the table of outlines met once is indexed
    // by them) to the points' y alone: boxes of one height met in turn would
    // push each other out and never be recorded.
    return FinishHash(h);
}

bool CScanCache::Same(const Entry& e, const ScanKey& key, const PolygonPointList& list, int ox, int oy)
{
    if (!(e.key == key) || e.points.size() != static_cast<std::size_t>(list.count))
        return false;
    // The counts were found equal above, so reading list.points alongside the entry stays in
    // range.
    return std::equal(e.points.begin(), e.points.end(), list.points,
                      [ox, oy](const PolygonPoint& a, const PolygonPoint& b) {
                          return a.x == b.x - ox && a.y == b.y - oy && (a.move != 0) == (b.move != 0);
                      });
}

const KeptOps* CScanCache::Find(const ScanKey& key, const PolygonPointList& list, int ox, int oy, bool& record,
                                bool recurs)
{
    record = false;
    const bool keeps = m_Suspended == 0 || recurs;
    m_Found = nullptr;
    const std::uint64_t h = Hash(key, list, ox, oy);
    if (auto it = m_Current.find(h); it != m_Current.end()) {
        if (Same(it->second, key, list, ox, oy)) {
            // A wide entry has no calls to replay. Returning null with `record` false makes the
            // caller scan without recording again what would not fit.
            if (it->second.wide)
                return nullptr;
            m_Found = &it->second;
            return &it->second.ops;
        }
        record = keeps;  // another outline under the same hash: this one replaces it
        return nullptr;
    }
    if (auto it = m_Previous.find(h); it != m_Previous.end() && Same(it->second, key, list, ox, oy)) {
        // Still in use: it moves to the current generation.
        Entry entry = std::move(it->second);
        // The entry was moved out above, so its emptied node is erased before the entry joins
        // m_Current. m_Bytes counts the current generation alone and therefore grows here; the
        // limit is not checked until the next Store or Resized.
        m_Previous.erase(it);
        m_Bytes += entry.Bytes();
        Entry& moved = m_Current.emplace(h, std::move(entry)).first->second;
        if (moved.wide)
            return nullptr;
        m_Found = &moved;
        return &m_Found->ops;
    }
    if (!keeps)
        return nullptr;
    // The table has 65536 slots, a power of two, so the mask picks the low 16 bits: hash 0x12345
    // uses slot 0x2345. The slot holds the whole hash, so another outline in it does not pass for
    // a second meeting.
    std::uint64_t& seen = m_Seen[h & (m_Seen.size() - 1)];
    record = seen == h;
    seen = h;
    return nullptr;
}

void CScanCache::Store(const ScanKey& key, const PolygonPointList& list, int ox, int oy, ScanOps&& ops)
{
    m_Found = nullptr;
    const std::uint64_t h = Hash(key, list, ox, oy);
    // Copies the points, as the list does not own them and the entry outlives the call.
    Entry entry{key, std::vector<PolygonPoint>(list.points, list.points + list.count), {}, false, {}};
    for (PolygonPoint& p : entry.points) {
        p.x -= ox;
        p.y -= oy;
    }
    auto fits = [](std::int32_t v) { return v >= INT16_MIN && v <= INT16_MAX; };
    // One value outside 16 bits, such as a sub-pixel x of 40000, makes the whole entry wide, with
    // no calls kept. A scan that drew nothing is not wide: its empty list is a valid hit.
    entry.wide = !std::all_of(ops.begin(), ops.end(), [&](const ScanOp& op) {
        return fits(op.kind) && fits(op.a) && fits(op.b) && fits(op.c) && fits(op.d);
    });
    if (!entry.wide) {
        entry.ops.reserve(ops.size());
        for (const ScanOp& op : ops)
            entry.ops.push_back({static_cast<std::int16_t>(op.kind), static_cast<std::int16_t>(op.a),
                                 static_cast<std::int16_t>(op.b), static_cast<std::int16_t>(op.c),
                                 static_cast<std::int16_t>(op.d)});
    }
    // Emplace would leave an entry under this hash in place, so the old one goes first. The min
    // keeps the unsigned total from wrapping below zero.
    if (auto it = m_Current.find(h); it != m_Current.end()) {
        m_Bytes -= std::min(m_Bytes, it->second.Bytes());
        m_Current.erase(it);
    }
    m_Bytes += entry.Bytes();
    m_Current.emplace(h, std::move(entry));
    TurnIfFull();
}

void CScanCache::Resized(std::size_t before, std::size_t after)
{
    // The entry may have passed to the older generation with m_Bytes reset since `before` was
    // counted, hence the clamp: 100 bytes held, 40 before and 90 after give 150, but 0 held gives
    // 90.
    m_Bytes = m_Bytes + after - std::min(m_Bytes, before);
    TurnIfFull();
}

void CScanCache::TurnIfFull()
{
    // Half the budget per generation bounds both together near kBudget. Moving the map keeps its
    // nodes, so pointers to current entries stay good through this turn, while those into the old
    // m_Previous die.
    if (m_Bytes > kBudget / 2) {
        m_Previous = std::move(m_Current);
        m_Current.clear();
        m_Bytes = 0;
    }
}

void CScanCache::Clear()
{
    // Dropped first, as the entry it points to is about to be destroyed. m_Suspended stays,
    // because living Suspend objects will still count it down.
    m_Found = nullptr;
    m_Current.clear();
    m_Previous.clear();
    std::fill(m_Seen.begin(), m_Seen.end(), 0);
    m_Bytes = 0;
}

}  // namespace render
