// Where the rows of a drawing made again and again (a playback step) are cut
// into bands. The step waits for its slowest band, and the work is seldom
// even over the rows (the stage's middle holds most shapes, the work area
// none), so equal shares of the rows leave some threads idle. The split
// learns how long each band's rows took (its thread's CPU time, which a
// thread waiting for a core does not add to) and gives the next drawing
// bands of about equal work. Any split gives the same picture: a band draws
// its rows and kBandMargin either side whatever they are.
#pragma once

#include <mutex>
#include <vector>

namespace render {

class CBandSplit {
public:
    // The fewest rows a band is given.
    static constexpr int kLeastRows = 8;

    // The first row of each of `bands` bands over `height` rows, and
    // `height` after them (bands + 1 edges, rising). Even shares until
    // something is learnt about this height.
    std::vector<int> Edges(int bands, int height);
    // What the bands of `edges` took, in seconds, one per band; for the
    // drawings after this one.
    void Learn(const std::vector<int>& edges, const std::vector<double>& seconds);
    // Forgets what was learnt: even shares again.
    void Reset();

private:
    std::mutex m_Lock;
    // The work of each row, as last learnt; empty when nothing is.
    std::vector<double> m_RowCost;
};

}  // namespace render
