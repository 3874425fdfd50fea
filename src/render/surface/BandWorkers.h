// One drawing shared out among a few threads: each draws the whole frame into
// a surface of its own whose band (CDibSurface::SetBand) is its share of the
// rows, leaving out the outlines that lie wholly outside, and copies its share
// into the picture. The threads are made once and kept, so what each keeps of
// its own (the scan cache, its surface) serves the next frame too.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>

namespace render {

// Rows around a band that its thread draws as well: an edge's blended ramp
// reads and writes the pixel row next to its own, and a border's corner two
// pixels off, so a band's edge rows depend on rows just outside it.
constexpr int kBandMargin = 16;

// The pixel row at or above y, and at or below it, held well inside the
// range of long long: a point millions of pixels off stays on its side of
// every band, and no number at all lies on both sides.
inline long long RowAtOrAbove(double y)
{
    constexpr double kFar = 4e18;
    return y > -kFar ? static_cast<long long>(std::floor(std::min(y, kFar))) : static_cast<long long>(-kFar);
}
inline long long RowAtOrBelow(double y)
{
    constexpr double kFar = 4e18;
    return y < kFar ? static_cast<long long>(std::ceil(std::max(y, -kFar))) : static_cast<long long>(kFar);
}

// How many threads share a drawing: the hardware threads the process may run
// on, up to 4; one on a one-core machine. SetBandThreads(n) sets it (1: every drawing on
// the calling thread; 0: the machine's again), for a test or a benchmark
// comparing the two.
int BandThreads();
void SetBandThreads(int count);

// The bands a surface of `height` rows is shared out in: 1 when it is too
// small for more to pay, and for a drawing made while a band draws.
int BandsFor(int height);
// Band `band` of `bands` over `height` rows: rows top..bottom-1.
void BandRows(int band, int bands, int height, int& top, int& bottom);

// Whether this thread is drawing a band other than the first: what a drawing
// tells the user is told by the first band's thread (the caller's) alone.
bool DrawsSideBand();

// How many drawings were shared out in more than one band so far.
long SharedDrawings();

// Runs job(band) for each band, band 0 on the calling thread and the others
// on whichever thread takes them first: the kept threads, or the calling one
// once done with its own. Returns when all are done. A job must not throw.
void RunBands(int bands, const std::function<void(int)>& job);

}  // namespace render
