#include "render/surface/BandSplit.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "render/surface/BandWorkers.h"

namespace render {

std::vector<int> CBandSplit::Edges(int bands, int height)
{
    bands = std::max(bands, 1);
    height = std::max(height, 0);
    std::vector<int> edges(static_cast<std::size_t>(bands) + 1);
    for (int band = 0; band <= bands; ++band) {
        int top = 0, bottom = 0;
        BandRows(std::min(band, bands - 1), bands, height, top, bottom);
        edges[static_cast<std::size_t>(band)] = band == bands ? height : top;
    }
    std::lock_guard<std::mutex> lock(m_Lock);
    if (static_cast<int>(m_RowCost.size()) != height || bands == 1 || height < bands * kLeastRows)
        return edges;
    double total = 0;
    for (const double cost : m_RowCost)
        total += cost;
    if (!(total > 0))
        return edges;
    // Each edge where the work above it reaches its share, then moved so
    // that every band keeps kLeastRows.
    double above = 0;
    int row = 0;
    for (int band = 1; band < bands; ++band) {
        const double share = total * band / bands;
        while (row < height && above + m_RowCost[static_cast<std::size_t>(row)] <= share)
            above += m_RowCost[static_cast<std::size_t>(row++)];
        edges[static_cast<std::size_t>(band)] = row;
    }
    for (int band = 1; band < bands; ++band)
        edges[static_cast<std::size_t>(band)] =
            std::clamp(edges[static_cast<std::size_t>(band)], edges[static_cast<std::size_t>(band) - 1] + kLeastRows,
                       height - (bands - band) * kLeastRows);
    return edges;
}

void CBandSplit::Learn(const std::vector<int>& edges, const std::vector<double>& seconds)
{
    if (edges.size() < 2 || seconds.size() + 1 != edges.size())
        return;
    const int height = edges.back();
    if (edges.front() != 0 || height <= 0 || !std::is_sorted(edges.begin(), edges.end()) ||
        !std::all_of(seconds.begin(), seconds.end(), [](double s) { return std::isfinite(s); }))
        return;
    std::lock_guard<std::mutex> lock(m_Lock);
    // Each band's rows keep the shape of what was known and are scaled half
    // way to what the band took this time: the shape grows finer as the
    // edges move, and one drawing slowed by chance moves them only so far.
    const bool known = static_cast<int>(m_RowCost.size()) == height;
    if (!known)
        m_RowCost.assign(static_cast<std::size_t>(height), 0.0);
    for (std::size_t band = 0; band < seconds.size(); ++band) {
        const int top = edges[band], bottom = edges[band + 1];
        if (bottom <= top)
            continue;
        const double took = std::max(seconds[band], 0.0);
        const auto first = m_RowCost.begin() + top, last = m_RowCost.begin() + bottom;
        double before = 0;
        for (auto row = first; row != last; ++row)
            before += *row;
        if (known && before > 0) {
            const double scale = 0.5 + 0.5 * took / before;
            for (auto row = first; row != last; ++row)
                *row *= scale;
        } else {
            std::fill(first, last, took / (bottom - top));
        }
    }
}

void CBandSplit::Reset()
{
    std::lock_guard<std::mutex> lock(m_Lock);
    m_RowCost.clear();
}

}  // namespace render
