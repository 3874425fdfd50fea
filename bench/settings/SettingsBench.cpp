// The settings store reading a file of 100,000 values in one key, then
// twice as many, beside a key 512 levels deep. Reading grows linearly: the
// goal is under a second for 100,000 values, and about twice the time for
// twice the values (a ratio near 2, not 4). CPU seconds per read.
//
//   settings_bench [rounds]
#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "../common/Rounds.h"
#include "platform/RegistryStore.h"

namespace {

std::string SettingsText(int values)
{
    std::string text = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER";
    for (size_t i = 1; i < platform::RegistryStore::kMaxKeyDepth; ++i)
        text += "\\k";
    text += "]\n\"deep\"=dword:00000001\n\n[HKEY_CURRENT_USER\\Software\\Pellwick]\n";
    for (int i = 0; i < values; ++i)
        text += "\"value" + std::to_string(i) + "\"=\"" + std::to_string(i) + "\"\n";
    return text;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int values = bench::Smoke() ? 10000 : 100000;
    const std::string one = SettingsText(values), two = SettingsText(2 * values);
    bench::Series small, large;
    for (int r = 0; r < rounds; ++r) {
        small.times.push_back(bench::CpuOnce([&] {
            platform::RegistryStore store;
            store.ImportText(one);
        }));
        large.times.push_back(bench::CpuOnce([&] {
            platform::RegistryStore store;
            store.ImportText(two);
        }));
    }
    std::printf("values    median s  min s\n");
    std::printf("%-9d %8.3f  %5.3f\n", values, small.Median(), small.Min());
    std::printf("%-9d %8.3f  %5.3f\n", 2 * values, large.Median(), large.Min());
    const double ratio = large.Median() / std::max(small.Median(), 1e-9);
    std::printf("ratio     %8.2f\n", ratio);
    bench::PrintGoal("settings load, twice the values", "at most 2.2 x the time", bench::Fixed(ratio) + " x",
                     ratio <= 2.2);
    return bench::Smoke() || small.Median() < 1.0 ? 0 : 1;
}
