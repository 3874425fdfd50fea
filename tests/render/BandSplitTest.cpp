#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "render/surface/BandSplit.h"

namespace {

using render::CBandSplit;

// Every band has at least its fewest rows, and the bands cover the rows once.
void ExpectWhole(const std::vector<int>& edges, int bands, int height)
{
    ASSERT_EQ(edges.size(), static_cast<std::size_t>(bands) + 1);
    EXPECT_EQ(edges.front(), 0);
    EXPECT_EQ(edges.back(), height);
    for (int band = 0; band < bands; ++band)
        EXPECT_GE(edges[band + 1] - edges[band], CBandSplit::kLeastRows) << "band " << band;
}

// The time bands over `edges` take when row y costs work(y).
std::vector<double> Took(const std::vector<int>& edges, const std::function<double(int)>& work)
{
    std::vector<double> took;
    for (std::size_t band = 0; band + 1 < edges.size(); ++band) {
        double sum = 0;
        for (int row = edges[band]; row < edges[band + 1]; ++row)
            sum += work(row);
        took.push_back(sum);
    }
    return took;
}

// Drawn again and again, the bands come to take about as long as each
// other however the work lies over the rows.
TEST(BandSplit, BandsComeToEqualWork)
{
    const int height = 1080;
    const std::pair<const char*, std::function<double(int)>> cases[] = {
        {"even", [](int) { return 1.0; }},
        {"the middle rows", [](int y) { return y >= 90 && y < 990 ? 10.0 : 0.2; }},
        {"all in one band's rows", [](int y) { return y >= 600 && y < 700 ? 50.0 : 0.01; }},
        {"a ramp", [](int y) { return y; }},
        {"the top few rows", [](int y) { return y < 20 ? 100.0 : 0.1; }},
    };
    for (const auto& [name, work] : cases)
        for (const int bands : {2, 3, 4}) {
            SCOPED_TRACE(std::string(name) + ", " + std::to_string(bands) + " bands");
            CBandSplit split;
            std::vector<double> took;
            for (int step = 0; step < 40; ++step) {
                const std::vector<int> edges = split.Edges(bands, height);
                ExpectWhole(edges, bands, height);
                took = Took(edges, work);
                split.Learn(edges, took);
            }
            double total = 0, slowest = 0;
            for (const double t : took)
                total += t, slowest = std::max(slowest, t);
            // The fewest rows a band keeps bound how level the top few rows
            // can come.
            const double floor = Took({0, CBandSplit::kLeastRows}, work)[0];
            EXPECT_LE(slowest, std::max(1.1 * total / bands, floor * 1.01));
        }
}

// What is learnt holds for one height; what cannot be a drawing's bands, or
// times of nothing, leave the even shares.
TEST(BandSplit, OddTimesAndOtherHeightsGiveEvenShares)
{
    const std::vector<int> even = {0, 270, 540, 810, 1080};
    CBandSplit split;
    EXPECT_EQ(split.Edges(4, 1080), even);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<std::vector<int>, std::vector<double>> ignored[] = {
        {{0, 100, 1080}, {1.0}},           // one time short
        {{5, 100, 1080}, {1.0, 2.0}},      // not from the first row
        {{0, 700, 600, 1080}, {1, 1, 1}},  // edges not rising
        {{0, 540, 1080}, {0.0, 0.0}},      // no time at all
        {{0, 540, 1080}, {-1.0, -2.0}},    // times below nothing
        {{0, 540, 1080}, {nan, 1.0}},      // a time not a number
        {{}, {}},
    };
    for (const auto& [edges, seconds] : ignored) {
        split.Learn(edges, seconds);
        EXPECT_EQ(split.Edges(4, 1080), even) << edges.size();
    }
    split.Learn({0, 540, 1080}, {3.0, 1.0});
    const std::vector<int> learnt = split.Edges(4, 1080);
    ExpectWhole(learnt, 4, 1080);
    EXPECT_LT(learnt[2], 540) << "the slow top half is cut finer";
    // Another height, or too few rows for the bands, starts even again.
    EXPECT_EQ(split.Edges(2, 600), (std::vector<int>{0, 300, 600}));
    EXPECT_EQ(split.Edges(4, 20), (std::vector<int>{0, 5, 10, 15, 20}));
    split.Reset();
    EXPECT_EQ(split.Edges(4, 1080), even);
}

}  // namespace
