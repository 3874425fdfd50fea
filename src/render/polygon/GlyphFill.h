// True supersampling for text glyphs, which are small and full of thin
// strokes: each pixel row is rendered into an n × n sample grid per pixel over
// the row's background and averaged back. The edge table, activation,
// stepping and sorting are the scan converter's; the row loop is this one.
#pragma once

#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdint>
#include <limits>
#include <memory>
#include <new>
#include <vector>

#include "render/polygon/Polygon.h"
#include "render/polygon/ScanCache.h"
#include "render/surface/DibSurface.h"

namespace render {

template <class Base>
class GlyphFill : public Base {
public:
    // `left` is the sub-pixel x of the sample buffer's first column and
    // `width` its number of sub-pixel columns.
    template <class... Args>
    GlyphFill(int left, int width, Args... args) : Base(args...), m_nLeft(left), m_nBufferWidth(std::max(width, 0)) {}

    int Fill(const PolygonPointList& list) override {
        this->PrepareFill();
        if (list.count < 3 || !list.points || this->OutsideBand(list))
            return 1;
        CScanCache& cache = CScanCache::ForThisThread();
        const int rows = this->TargetRows();
        const CDibSurface* surface = this->m_pSurface;
        int ox = 0, oy = 0;
        // The sample buffer's columns are resolved too: they must be inside
        // as well for the calls to move with the outline.
        const bool placed =
            surface && m_nBufferWidth > 0 &&
            CScanCache::InsideColumns(m_nLeft, static_cast<long long>(m_nLeft) + m_nBufferWidth - 1, this->m_nShift,
                                      surface->GetWidth()) &&
            CScanCache::Place(list, this->m_nShift, surface->GetWidth(), std::min(rows, surface->GetHeight()), ox,
                              oy);
        if (!placed)
            ox = oy = 0;
        ScanKey key{kGlyphLoop, this->m_nFactor, this->m_nShift, 0, 0, rows, m_nLeft - ox, m_nBufferWidth};
        key.placed = placed;
        bool record = false;
        // A text's letters come back at the same sub-pixel place all over a
        // frame, a playback step's in-between too: kept even then.
        if (const KeptOps* ops = cache.Find(key, list, ox, oy, record, true)) {
            // A placed, unmasked glyph resolved in place reads and writes
            // only its rows' pixels under the sample buffer.
            GlyphSnapshot* shot =
                placed && m_bAligned && this->StoresAverage() ? cache.FoundSnapshot(ox, oy) : nullptr;
            if (shot && Replays(*shot, ox, oy)) {
                Put(*shot, shot->after);
                return 1;
            }
            if (shot && (cache.Suspended() || !Take(*shot, *ops, ox, oy)))
                shot = nullptr;
            if (placed && m_bAligned && this->StoresAverage()) {
                ReplayCoverage(*ops, oy);
            } else {
                for (const KeptOp& op : *ops) {
                    if (op.kind == kSampleSpan)
                        FillSpan(op.a + ox, op.b + ox, op.c + oy);
                    else if (op.kind == kResolveRow)
                        ResolveRow(op.a + oy);
                    else if (op.kind == kRowBackground)
                        LoadRowBackground(op.a + oy);
                }
            }
            if (shot) {
                const std::size_t before = shot->Bytes();
                Read(*shot, shot->after);
                shot->valid = true;
                cache.Resized(before, shot->Bytes());
            }
            return 1;
        }
        if (!record)
            return Scan(list);
        ScanOps recording;
        this->m_pRecording = &recording;
        m_bRecordCoverage = placed && m_bAligned;
        const int done = Scan(list);
        m_bRecordCoverage = false;
        this->m_pRecording = nullptr;
        if (done) {
            for (ScanOp& op : recording) {
                if (op.kind == kSampleSpan) {
                    op.a -= ox;
                    op.b -= ox;
                    op.c -= oy;
                } else {
                    op.a -= oy;
                }
            }
            // The runs last, so that a replay by runs passes over nothing
            // else; the other calls keep their order.
            std::stable_partition(recording.begin(), recording.end(),
                                  [](const ScanOp& op) { return op.kind != kCoverage; });
            cache.Store(key, list, ox, oy, std::move(recording));
        }
        return done;
    }

private:
    // kCoverage: a run of pixels of one resolved row (a: its sub-row, b: the
    // first block, c: the blocks, d: the samples covered in each), recorded
    // when the glyph is placed on pixel-aligned blocks.
    enum : int { kGlyphLoop = 2, kSampleSpan = 11, kResolveRow, kRowBackground, kCoverage };

    // The runs of covered samples of the row being resolved, before the
    // resolve clears them: what the resolve of each block reads.
    void RecordCoverage(int y) {
        int run = 0, start = 0, blocks = 0, value = 0;
        auto flush = [&] {
            if (blocks > 0 && value != 0)
                this->m_pRecording->push_back({kCoverage, y, start, blocks, value});
        };
        for (int i = m_nLow; i <= m_nHigh; ++i) {
            run += m_Full[i];
            const int k = m_Partial[i] + run;
            if (blocks > 0 && k == value) {
                ++blocks;
                continue;
            }
            flush();
            start = i, blocks = 1, value = k;
        }
        flush();
    }

    // The resolves of a placed glyph on aligned blocks from the recorded
    // runs: each pixel takes the average its block's count gives over what
    // the surface holds, as the resolve in place writes it, with no samples
    // gathered.
    void ReplayCoverage(const KeptOps& ops, int oy) {
        CDibSurface& surface = *this->m_pSurface;
        const int s = this->m_nShift, shift = 2 * s, samples = 1 << shift;
        const std::uint32_t fillPixel = PixelFromColorRef(this->m_FillColor);
        const std::uint32_t f0 = fillPixel & 0xFF, f1 = fillPixel >> 8 & 0xFF, f2 = fillPixel >> 16 & 0xFF;
        const std::size_t width = static_cast<std::size_t>(surface.GetWidth());
        std::uint32_t* bits = surface.GetBits() + (m_nLeft >> s);
        const auto runs =
            std::partition_point(ops.begin(), ops.end(), [](const KeptOp& op) { return op.kind != kCoverage; });
        for (auto op = runs; op != ops.end(); ++op) {
            std::uint32_t* pixel = bits + static_cast<std::size_t>(PixelRow(op->a + oy, s)) * width + op->b;
            std::uint32_t* const end = pixel + op->c;
            if (op->d == samples) {
                for (; pixel != end; ++pixel)
                    *pixel = (*pixel & 0x00FFFFFF) == fillPixel ? *pixel : fillPixel;
                continue;
            }
            const auto k = static_cast<std::uint32_t>(op->d), rest = static_cast<std::uint32_t>(samples - op->d);
            for (; pixel != end; ++pixel) {
                const std::uint32_t current = *pixel;
                const std::uint32_t average = ((k * f0 + rest * (current & 0xFF)) >> shift) |
                                              ((k * f1 + rest * (current >> 8 & 0xFF)) >> shift) << 8 |
                                              ((k * f2 + rest * (current >> 16 & 0xFF)) >> shift) << 16;
                if (average != (current & 0x00FFFFFF))
                    *pixel = average;
            }
        }
    }

    // Whether the snapshot was taken at this place and colour over the
    // pixels the surface holds there now.
    bool Replays(const GlyphSnapshot& shot, int ox, int oy) const {
        if (!shot.valid || shot.ox != ox || shot.oy != oy || shot.colour != this->m_FillColor ||
            shot.left != (m_nLeft >> this->m_nShift) || shot.columns != m_nBlocks)
            return false;
        const CDibSurface& surface = *this->m_pSurface;
        if (shot.top + shot.rows > surface.GetHeight() || shot.left + shot.columns > surface.GetWidth())
            return false;  // kept on a larger surface
        const std::size_t stride = static_cast<std::size_t>(surface.GetWidth());
        const std::uint32_t* pixels = surface.GetBits() + static_cast<std::size_t>(shot.top) * stride + shot.left;
        const std::size_t row = static_cast<std::size_t>(shot.columns) * sizeof(std::uint32_t);
        for (int r = 0; r < shot.rows; ++r, pixels += stride)
            if (std::memcmp(pixels, shot.before.data() + static_cast<std::size_t>(r) * shot.columns, row) != 0)
                return false;
        return true;
    }
    // Notes the place and the pixels before a replay: the rows its resolves
    // name, the buffer's columns.
    bool Take(GlyphSnapshot& shot, const KeptOps& ops, int ox, int oy) {
        shot.valid = false;
        int first = std::numeric_limits<int>::max(), last = -1;
        for (const KeptOp& op : ops)
            if (op.kind == kResolveRow) {
                const int r = PixelRow(op.a + oy, this->m_nShift);
                first = std::min(first, r);
                last = std::max(last, r);
            }
        shot.ox = ox;
        shot.oy = oy;
        shot.colour = this->m_FillColor;
        shot.left = m_nLeft >> this->m_nShift;
        shot.columns = m_nBlocks;
        shot.top = last < 0 ? 0 : first;
        shot.rows = last < 0 ? 0 : last - first + 1;
        const CDibSurface& surface = *this->m_pSurface;
        if (shot.top + shot.rows > surface.GetHeight() || shot.left + shot.columns > surface.GetWidth() ||
            static_cast<long long>(shot.rows) * shot.columns > CScanCache::kSnapshotPixels)
            return false;
        Read(shot, shot.before);
        return true;
    }
    void Read(const GlyphSnapshot& shot, std::vector<std::uint32_t>& into) const {
        const CDibSurface& surface = *this->m_pSurface;
        const std::size_t stride = static_cast<std::size_t>(surface.GetWidth());
        into.resize(static_cast<std::size_t>(shot.rows) * shot.columns);
        const std::uint32_t* pixels = surface.GetBits() + static_cast<std::size_t>(shot.top) * stride + shot.left;
        for (int r = 0; r < shot.rows; ++r, pixels += stride)
            std::copy_n(pixels, shot.columns, into.data() + static_cast<std::size_t>(r) * shot.columns);
    }
    void Put(const GlyphSnapshot& shot, const std::vector<std::uint32_t>& from) {
        CDibSurface& surface = *this->m_pSurface;
        const std::size_t stride = static_cast<std::size_t>(surface.GetWidth());
        std::uint32_t* pixels = surface.GetBits() + static_cast<std::size_t>(shot.top) * stride + shot.left;
        for (int r = 0; r < shot.rows; ++r, pixels += stride)
            std::copy_n(from.data() + static_cast<std::size_t>(r) * shot.columns, shot.columns, pixels);
    }

    void Record(int kind, int a, int b = 0, int c = 0) {
        if (this->m_pRecording)
            this->m_pRecording->push_back({kind, a, b, c, 0});
    }

    int Scan(const PolygonPointList& list) {
        if (!this->BuildEdges(list))
            return 0;
        if (!this->HasEdges()) {
            this->FreeEdges();
            return 1;
        }
        const int n = this->m_nFactor;
        int y = this->FirstEdgeTop();
        const int rows = this->TargetRows();
        LoadRowBackground(y);
        while (this->HasEdges()) {
            if ((y >> this->m_nShift) > rows) {
                this->FreeEdges();
                return 1;
            }
            this->ActivateEdges(y);
            ScanRow(y);
            this->StepEdges();
            this->SortActiveEdges();
            ++y;
            if ((y & (n - 1)) == 0) {
                ResolveRow(y - n);
                LoadRowBackground(y);
            }
        }
        // The last pixel row is resolved even when it is only partly sampled:
        // otherwise the bottom of every glyph not ending on a pixel boundary
        // would lose its anti-aliased row.
        if ((y & (n - 1)) != 0)
            ResolveRow(y);
        this->FreeEdges();
        return 1;
    }

protected:
    // Writes the averaged colour of a pixel that differs from the surface.
    virtual void WriteResolved(int column, int row, COLORREF average, COLORREF current) = 0;
    // True when WriteResolved would store the average as it is: the row's
    // pixels are then written in place.
    virtual bool StoresAverage() const { return false; }

    // The samples of a row are either the fill colour or the background the
    // row started with, so the buffer keeps, per sub-pixel column, how many of
    // its n samples are covered: the averages come out the same as summing
    // every sample, at a fraction of the cost. When the buffer is aligned on
    // pixels (the usual case) the counts are kept per pixel instead.
    void PrepareFill() override {
        const int n = this->m_nFactor;
        m_bAligned = (m_nLeft & (n - 1)) == 0;
        m_nBlocks = m_nBufferWidth >> this->m_nShift;
        const std::size_t cells = static_cast<std::size_t>(m_bAligned ? m_nBlocks : m_nBufferWidth) + 1;
        m_Partial.reset(new (std::nothrow) int[cells]());
        m_Full.reset(new (std::nothrow) int[cells]());
        m_Background.reset(m_bAligned ? nullptr : new (std::nothrow) COLORREF[cells]);
        if (!m_Partial || !m_Full || (!m_bAligned && !m_Background))
            m_nBufferWidth = m_nBlocks = 0;
        m_nLow = m_nBlocks;
        m_nHigh = -1;
        m_Touched.assign(m_bAligned ? static_cast<std::size_t>(m_nBlocks) / 64 + 1 : 0, 0);
    }

    void ScanRow(int y) override {
        for (const auto* e = this->ActiveEdges(); e && e->next; e = e->next->next)
            FillSubSpan(y, e->x, e->next->x - 1, 0, 0);
    }

    int FillSubSpan(int y, int x1, int x2, int, int) override {
        FillSpan(x1, x2, y);
        return 1;
    }

    // Sub-pixel columns x1..x2 of one sub-row; columns outside the buffer are
    // not sampled.
    void FillSpan(int x1, int x2, int y) override {
        Record(kSampleSpan, x1, x2, y);
        const int s = this->m_nShift, n = this->m_nFactor;
        const long long lastColumn = m_bAligned ? (static_cast<long long>(m_nBlocks) << s) - 1 : m_nBufferWidth - 1;
        const long long first = std::max<long long>(static_cast<long long>(x1) - m_nLeft, 0);
        const long long last = std::min<long long>(static_cast<long long>(x2) - m_nLeft, lastColumn);
        if (first > last)
            return;
        const int a = static_cast<int>(first), b = static_cast<int>(last);
        if (!m_bAligned) {
            // Per column: +1 on a..b.
            ++m_Full[a];
            --m_Full[b + 1];
            m_nLow = std::min(m_nLow, a);
            m_nHigh = std::max(m_nHigh, b);
            return;
        }
        const int ba = a >> s, bb = b >> s;
        Touch(ba);
        if (ba == bb) {
            m_Partial[ba] += b - a + 1;
        } else {
            Touch(ba + 1);
            Touch(bb);
            m_Partial[ba] += n - (a & (n - 1));
            m_Partial[bb] += (b & (n - 1)) + 1;
            m_Full[ba + 1] += n;
            m_Full[bb] -= n;
        }
        m_nLow = std::min(m_nLow, ba);
        m_nHigh = std::max(m_nHigh, bb);
    }

private:
    static int PixelRow(int y, int shift) { return y < 0 ? 0 : y >> shift; }

    void Touch(int block) { m_Touched[static_cast<std::size_t>(block) >> 6] |= std::uint64_t{1} << (block & 63); }
    // The first touched block at or after `from`; past the buffer when none.
    int NextTouched(int from) const {
        std::size_t word = static_cast<std::size_t>(from) >> 6;
        if (word >= m_Touched.size())
            return std::numeric_limits<int>::max();
        std::uint64_t bits = m_Touched[word] & (~std::uint64_t{0} << (from & 63));
        while (bits == 0) {
            if (++word == m_Touched.size())
                return std::numeric_limits<int>::max();
            bits = m_Touched[word];
        }
        return static_cast<int>(word * 64) + std::countr_zero(bits);
    }

    int ColumnOf(int block) const {
        const long long x = (static_cast<long long>(block) << this->m_nShift) + m_nLeft;
        return x < 0 ? 0 : static_cast<int>(x >> this->m_nShift);
    }

    void LoadRowBackground(int y) {
        Record(kRowBackground, y);
        if (m_bAligned)
            return;  // the background of a block is its own pixel
        const int s = this->m_nShift;
        const int r = PixelRow(y, s);
        for (int i = 0; i < m_nBufferWidth; ++i) {
            const long long x = static_cast<long long>(i) + m_nLeft;
            m_Background[i] = this->m_pSurface->GetPixel(x < 0 ? 0 : static_cast<int>(x >> s), r);
        }
    }

    static COLORREF Average(const Rgb& sum, int shift) {
        return MakeColorRef(sum.r >> (2 * shift), sum.g >> (2 * shift), sum.b >> (2 * shift));
    }

    void Resolve(int column, int row, COLORREF average) {
        const COLORREF current = this->m_pSurface->GetPixel(column, row);
        if (average != current)
            WriteResolved(column, row, average, current);
    }

    void ResolveRow(int y) {
        Record(kResolveRow, y);
        const int n = this->m_nFactor, s = this->m_nShift;
        const int r = PixelRow(y, s);
        const Rgb fill = Rgb::Of(this->m_FillColor);
        if (m_bAligned) {
            if (m_bRecordCoverage && this->m_pRecording)
                RecordCoverage(y);
            ResolveAligned(r, n, s, fill);
        } else {
            ResolveUnaligned(r, n, s, fill);
        }
        m_nLow = m_nBlocks;
        m_nHigh = -1;
    }

    void ResolveAligned(int r, int n, int s, const Rgb& fill) {
        CDibSurface& surface = *this->m_pSurface;
        // Blocks left of the surface all land on column 0, whose value at the
        // start of the row is their background.
        const COLORREF column0 = surface.GetPixel(0, r);
        int zeroBlocks = 0;
        if (m_nLeft < n)
            zeroBlocks = static_cast<int>(std::min<long long>((static_cast<long long>(n) - m_nLeft) >> s, m_nBlocks));
        const int begin = zeroBlocks > 0 ? 0 : m_nLow;
        const int end = std::max(m_nHigh, zeroBlocks - 1);
        const int samples = n * n;
        const std::uint32_t fillPixel = PixelFromColorRef(this->m_FillColor);
        const int f0 = static_cast<int>(fillPixel & 0xFF), f1 = static_cast<int>(fillPixel >> 8 & 0xFF),
                  f2 = static_cast<int>(fillPixel >> 16 & 0xFF);
        const int shift = 2 * s;
        const bool rowInside = surface.IsValidY(r);
        std::uint32_t* pixels =
            rowInside ? surface.GetBits() + static_cast<std::size_t>(r) * surface.GetWidth() : nullptr;
        const bool inPlace = StoresAverage();
        const int width = surface.GetWidth();
        const int* full = m_Full.get();
        const int* partial = m_Partial.get();
        // Blocks from zeroBlocks on have their own columns: left / n + i.
        const int firstColumn = m_nLeft >> s;
        auto resolveBlock = [&](int i, int k) {
            const long long column = static_cast<long long>(firstColumn) + i;
            if (k == 0 || !rowInside || column >= width)
                return;  // untouched blocks average back to their pixel; off-surface writes drop
            const int c = static_cast<int>(column);
            const std::uint32_t current = pixels[c];
            std::uint32_t average = fillPixel;
            if (k != samples) {
                // The same per-channel average, on the pixel word's bytes.
                const int b0 = static_cast<int>(current & 0xFF), b1 = static_cast<int>(current >> 8 & 0xFF),
                          b2 = static_cast<int>(current >> 16 & 0xFF);
                average = static_cast<std::uint32_t>(((k * f0 + (samples - k) * b0) >> shift) |
                                                     ((k * f1 + (samples - k) * b1) >> shift) << 8 |
                                                     ((k * f2 + (samples - k) * b2) >> shift) << 16);
            }
            if (average == (current & 0x00FFFFFF))
                return;
            if (inPlace)
                pixels[c] = average;
            else
                WriteResolved(c, r, ColorRefFromPixel(average), ColorRefFromPixel(current));
        };
        int run = 0;
        int i = begin;
        for (; i < zeroBlocks && i <= end; ++i) {
            run += full[i];
            const int k = partial[i] + run;
            const Rgb bg = Rgb::Of(column0);
            Resolve(0, r,
                    Average({k * fill.r + (samples - k) * bg.r, k * fill.g + (samples - k) * bg.g,
                             k * fill.b + (samples - k) * bg.b},
                            s));
        }
        // Past the blocks of column 0 the counts change only where a span
        // began or ended; between those blocks every block has the same count,
        // and runs of empty blocks are passed over whole.
        int event = NextTouched(i);
        while (i <= end) {
            const int next = event <= end ? event : end + 1;
            if (run == samples && inPlace && rowInside) {
                // Covered blocks: the fill's pixel wherever it is not there
                // yet (a pixel of that colour keeps its top byte). Written as
                // a select so that the loop runs on vectors.
                const long long last = std::min<long long>(static_cast<long long>(firstColumn) + next, width);
                for (long long c = static_cast<long long>(firstColumn) + i; c < last; ++c) {
                    const std::uint32_t current = pixels[c];
                    pixels[c] = (current & 0x00FFFFFF) == fillPixel ? current : fillPixel;
                }
            } else if (run != 0) {
                for (; i < next; ++i)
                    resolveBlock(i, run);
            }
            i = next;
            if (i > end)
                break;
            run += full[i];
            resolveBlock(i, partial[i] + run);
            ++i;
            event = NextTouched(i);
        }
        for (std::size_t word = 0; word < m_Touched.size(); ++word) {
            for (std::uint64_t bits = m_Touched[word]; bits != 0; bits &= bits - 1) {
                const std::size_t e = word * 64 + static_cast<std::size_t>(std::countr_zero(bits));
                m_Partial[e] = m_Full[e] = 0;
            }
            m_Touched[word] = 0;
        }
    }

    void ResolveUnaligned(int r, int n, int s, const Rgb& fill) {
        int run = 0;
        for (int i = 0; i < m_nBlocks; ++i) {
            Rgb sum;
            for (int j = i * n; j < i * n + n; ++j) {
                run += m_Full[j];
                const Rgb bg = Rgb::Of(m_Background[j]);
                sum.r += run * fill.r + (n - run) * bg.r;
                sum.g += run * fill.g + (n - run) * bg.g;
                sum.b += run * fill.b + (n - run) * bg.b;
            }
            Resolve(ColumnOf(i), r, Average(sum, s));
        }
        std::fill(m_Full.get(), m_Full.get() + m_nBufferWidth + 1, 0);
    }

    int m_nLeft;
    int m_nBufferWidth;
    bool m_bAligned = true;
    bool m_bRecordCoverage = false;  // the recording keeps each resolved row's runs
    int m_nBlocks = 0;
    int m_nLow = 0;   // touched range of the current row
    int m_nHigh = -1;
    std::unique_ptr<int[]> m_Partial;  // aligned: covered samples in partly spanned cells
    std::unique_ptr<int[]> m_Full;     // difference array of whole spans
    std::vector<std::uint64_t> m_Touched;  // aligned: a bit per block whose entries the row changed
    std::unique_ptr<COLORREF[]> m_Background;
};

}  // namespace render
