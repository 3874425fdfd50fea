// What every benchmark program shares: interleaved rounds of our side and
// its reference, the ratio of each round, and a plain table on stdout.
// A ratio below 1 means we are faster.
#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace bench {

using Clock = std::chrono::steady_clock;

// A run of the test suite (PELLWICK_BENCH_SMOKE=1): the smallest sizes, to
// show the benchmark still runs to its end; no speed is judged.
inline bool Smoke() {
    const char* smoke = std::getenv("PELLWICK_BENCH_SMOKE");
    return smoke && *smoke && std::string(smoke) != "0";
}

inline double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

template <class F>
double TimeOnce(F&& f) {
    const auto start = Clock::now();
    f();
    return SecondsSince(start);
}

// CPU time of the calling thread: a loaded machine that takes the processor
// away for a while does not count against either side.
inline double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

template <class F>
double CpuOnce(F&& f) {
    const double start = ThreadCpuSeconds();
    f();
    return ThreadCpuSeconds() - start;
}

inline double Min(std::vector<double> v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

inline double Median(std::vector<double> v) {
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The times of one side over the rounds, in seconds.
struct Series {
    std::vector<double> times;
    double Min() const { return bench::Min(times); }
    double Median() const { return bench::Median(times); }
};

// Per-round ratios of `ours` over `reference`.
struct Ratios {
    std::vector<double> values;
    Ratios(const Series& ours, const Series& reference) {
        for (size_t i = 0; i < ours.times.size() && i < reference.times.size(); ++i)
            if (reference.times[i] > 0)
                values.push_back(ours.times[i] / reference.times[i]);
    }
    double Min() const { return bench::Min(values); }
    double Median() const { return bench::Median(values); }
};

// Runs the sides in turn, `rounds` times, starting each round with a
// different side so that neither always runs on a warmer machine. Each side
// answers the seconds it measured (so that it can leave set-up out).
inline std::vector<Series> Interleave(int rounds, const std::vector<std::function<double()>>& sides) {
    std::vector<Series> series(sides.size());
    for (int r = 0; r < rounds; ++r)
        for (size_t k = 0; k < sides.size(); ++k) {
            const size_t i = (k + static_cast<size_t>(r)) % sides.size();
            series[i].times.push_back(sides[i]());
        }
    return series;
}

// A table of text cells, printed with aligned columns.
class Table {
public:
    explicit Table(std::vector<std::string> header) { rows_.push_back(std::move(header)); }
    void Add(std::vector<std::string> row) { rows_.push_back(std::move(row)); }

    void Print(const std::string& title) const {
        std::vector<size_t> widths;
        for (const auto& row : rows_)
            for (size_t i = 0; i < row.size(); ++i) {
                if (widths.size() <= i)
                    widths.push_back(0);
                widths[i] = std::max(widths[i], row[i].size());
            }
        std::printf("\n%s\n", title.c_str());
        for (size_t r = 0; r < rows_.size(); ++r) {
            for (size_t i = 0; i < rows_[r].size(); ++i)
                std::printf(i == 0 ? "%-*s" : "  %*s", static_cast<int>(widths[i]), rows_[r][i].c_str());
            std::printf("\n");
            if (r == 0) {
                size_t total = 0;
                for (size_t w : widths)
                    total += w + 2;
                std::printf("%s\n", std::string(total > 2 ? total - 2 : 0, '-').c_str());
            }
        }
        std::fflush(stdout);
    }

private:
    std::vector<std::vector<std::string>> rows_;
};

inline std::string Fixed(double value, int decimals = 2) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// "min / median" of ratios.
inline std::string RatioCell(const Ratios& r) { return Fixed(r.Min()) + " / " + Fixed(r.Median()); }

// One line of the speed goals a benchmark measures: the work, the goal, this
// run's figure and whether it met the goal. It never fails the run (the
// smoke runs judge no speed).
inline void PrintGoal(const std::string& work, const std::string& goal, const std::string& figure, bool met) {
    std::printf("goal: %-44s %-28s %-18s %s\n", work.c_str(), goal.c_str(), figure.c_str(), met ? "met" : "missed");
    std::fflush(stdout);
}

}  // namespace bench
