// Runs a fuzz target without the fuzzing engine: every file of its seed
// folder, then a fixed number of mutations of each (bytes flipped, inserted,
// deleted, copied over, the tail cut), from a fixed seed so a failure repeats.
// The test build runs this as a short smoke test; long runs use the engine.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

struct Random {
    std::uint64_t state;
    std::uint64_t Next()
    {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return state;
    }
    std::size_t Below(std::size_t n) { return n == 0 ? 0 : static_cast<std::size_t>(Next() % n); }
};

void Mutate(std::string& bytes, Random& random)
{
    static const char kInteresting[] = {0, 1, '\x7F', '\x80', '\xFF', '$', '\n', '-', '9'};
    const int edits = 1 + static_cast<int>(random.Below(4));
    for (int i = 0; i < edits; ++i) {
        const std::size_t at = random.Below(bytes.size() + 1);
        switch (random.Below(6)) {
        case 0:
            if (at < bytes.size())
                bytes[at] = static_cast<char>(bytes[at] ^ (1 << random.Below(8)));
            break;
        case 1: bytes.insert(at, 1, kInteresting[random.Below(sizeof kInteresting)]); break;
        case 2:
            if (at < bytes.size())
                bytes.erase(at, 1 + random.Below(8));
            break;
        case 3:
            if (!bytes.empty()) {
                const std::size_t from = random.Below(bytes.size());
                bytes.insert(at, bytes.substr(from, 1 + random.Below(16)));
            }
            break;
        case 4:
            if (at < bytes.size())
                bytes[at] = static_cast<char>(random.Next());
            break;
        default: bytes.resize(at); break;
        }
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s SEED-FOLDER [MUTATIONS-PER-SEED]\n", argv[0]);
        return 2;
    }
    const int mutations = argc == 3 ? std::atoi(argv[2]) : 100;
    std::vector<std::filesystem::path> seeds;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], ec))
        if (entry.is_regular_file())
            seeds.push_back(entry.path());
    if (ec || seeds.empty()) {
        std::fprintf(stderr, "%s: no seed files in %s\n", argv[0], argv[1]);
        return 2;
    }
    std::sort(seeds.begin(), seeds.end());
    Random random{0x9E3779B97F4A7C15ull};
    long runs = 0;
    for (const auto& seed : seeds) {
        std::ifstream in(seed, std::ios::binary);
        const std::string original{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        std::string input = original;
        for (int i = 0; i <= mutations; ++i, ++runs) {
            LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(input.data()), input.size());
            // Edits pile up for a while, then start again from the seed.
            if (i % 8 == 7)
                input = original;
            Mutate(input, random);
        }
    }
    std::printf("%ld inputs from %zu seeds\n", runs, seeds.size());
    return 0;
}
