// Generated documents of every object kind and tween: each output (the SWF
// in Ruffle, the page on both runtimes in Chromium) shows what `render`
// draws at the chosen frames, and every button does the same in both
// players. A document that differs otherwise than the known differences
// shrink to the smallest that still does, printed and kept as a fixture;
// the fixtures in tests/data/differential play in every run.
#include <gtest/gtest.h>
#include <rapidcheck/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../support/TestFolder.h"
#include "Build.h"
#include "ClientOutput.h"
#include "Differential.h"
#include "Generate.h"
#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"

namespace fs = std::filesystem;
using namespace differential;

namespace {

// The fonts the texts are drawn in, for `render` and the browsers alike; a
// fixed seed for RapidCheck's own properties.
const bool kPinned = setenv("FONTCONFIG_FILE", PELLWICK_TEST_DATA "/fonts/fonts.conf", 1) == 0 &&
                     setenv("RC_PARAMS", "seed=121 max_success=60", 0) == 0;

// The documents of a run in CI; a long run sets its own count and seed.
constexpr int kCiCount = 10;
constexpr unsigned long long kCiSeed = 121;

int Setting(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? std::atoi(value) : fallback;
}

// Where frame `frame` stands: its key frame span and what changes over it.
std::string FrameText(const Document& d, int frame)
{
    if (frame < 0)
        return "the export";
    int k = 0;
    while (k + 1 < d.KeyFrames() && d.FrameOfKey(k + 1) <= frame)
        ++k;
    std::ostringstream out;
    out << "frame " << frame;
    if (frame == d.FrameOfKey(k)) {
        out << " (key frame " << k << ")";
        return out.str();
    }
    out << " (in-between " << frame - d.FrameOfKey(k) << " of key frames " << k << " to " << k + 1 << ":";
    for (std::size_t i = 0; i < d.objects.size(); ++i)
        for (const std::string& c : Changes(d.objects[i], k))
            out << " " << KindName(d.objects[i].kind) << i << " " << c;
    out << ")";
    return out.str();
}

std::string Explain(const Document& d, const std::vector<Difference>& differences)
{
    std::ostringstream out;
    for (const Difference& diff : differences)
        out << "  " << RuntimeName(diff.runtime) << ", " << FrameText(d, diff.frame) << ": " << diff.what << "\n";
    return out.str();
}

bool HasRuntime(const std::vector<Difference>& differences, Runtime runtime)
{
    for (const Difference& d : differences)
        if (d.runtime == runtime)
            return true;
    return false;
}

std::vector<fs::path> Fixtures()
{
    std::vector<fs::path> files;
    // PELLWICK_DIFFERENTIAL_FIXTURES plays another folder's (kept ones, say).
    const char* other = std::getenv("PELLWICK_DIFFERENTIAL_FIXTURES");
    const fs::path folder = other && *other ? fs::path(other) : fs::path(PELLWICK_TEST_DATA) / "differential";
    if (fs::is_directory(folder))
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().extension() == ".json")
                files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

// The document host is `doc` while this stands.
struct HostedBy {
    explicit HostedBy(CZevDoc& doc) : previous(SetDocumentHost(&doc)) {}
    ~HostedBy() { SetDocumentHost(previous); }
    CDocumentHost* previous;
};

class Differential : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kPinned);
        if (const std::string missing = clients::MissingPlayer(); !missing.empty())
            PELLWICK_CLIENT_MISSING("Ruffle or Chromium unavailable: " << missing);
        for (const char* tool : {"/usr/bin/convert"})
            if (!fs::exists(tool))
                PELLWICK_CLIENT_MISSING(tool << " (imagemagick) is not installed");
    }
};

// A smaller form of `start` that still differs unexplained in `runtime`,
// by RapidCheck's shrinks of it, a batch of candidates a player run.
rc::Shrinkable<Document> Shrink(Checker& checker, const rc::Shrinkable<Document>& start, Runtime runtime,
                                const std::string& tag, int& rounds)
{
    rc::Shrinkable<Document> current = start;
    const int batch = Setting("PELLWICK_DIFFERENTIAL_SHRINK_BATCH", 8);
    for (bool smaller = true; smaller && rounds < Setting("PELLWICK_DIFFERENTIAL_SHRINK_ROUNDS", 30);) {
        smaller = false;
        rc::Seq<rc::Shrinkable<Document>> shrinks = current.shrinks();
        // The first few candidates in RapidCheck's order: the plainest first.
        for (int tried = 0; !smaller && tried < 3 * batch;) {
            std::vector<rc::Shrinkable<Document>> candidates;
            std::vector<Document> values;
            while (static_cast<int>(candidates.size()) < batch) {
                rc::Maybe<rc::Shrinkable<Document>> next = shrinks.next();
                if (!next)
                    break;
                candidates.push_back(*next);
                values.push_back(next->value());
            }
            if (candidates.empty())
                break;
            tried += static_cast<int>(candidates.size());
            ++rounds;
            const std::vector<Verdict> verdicts = checker.Run(values, tag + "-shrink");
            for (std::size_t i = 0; i < verdicts.size(); ++i)
                if (HasRuntime(verdicts[i].Unexplained(values[i]), runtime)) {
                    current = candidates[i];
                    smaller = true;
                    break;
                }
        }
    }
    return current;
}

}  // namespace

// Every generated document is one the program keeps: built, saved, opened
// and saved again, the same bytes.
RC_GTEST_PROP(DifferentialDocuments, SaveAndOpenAsMade, ())
{
    const Document document = *Documents();
    const fs::path folder = OwnTestFolder(fs::path(PELLWICK_BUILD_DIR) / "tests" / "differential" / "saved");
    fs::create_directories(folder);
    platform::ScopedMessageRecorder messages;
    messages.Answer(platform::IDYES);
    std::string first, second, problem;
    {
        CZevDoc doc;
        HostedBy host(doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        RC_ASSERT(doc.OnNewDocument() == 1);
        doc.m_BugReportPath = folder / "bugreport.txt";
        if (!Build(document, doc, folder, problem))
            RC_FAIL(problem);
        if (doc.OnSaveDocument((folder / "made.zev").string()) != 1)
            RC_FAIL("not saved: " + messages.LastText());
    }
    {
        CZevDoc doc;
        HostedBy host(doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        RC_ASSERT(doc.OnOpenDocument((folder / "made.zev").string()) == 1);
        RC_ASSERT(doc.OnSaveDocument((folder / "again.zev").string()) == 1);
    }
    RC_ASSERT(platform::ReadWholeFile(folder / "made.zev", first));
    RC_ASSERT(platform::ReadWholeFile(folder / "again.zev", second));
    RC_ASSERT(first == second);
}

TEST_F(Differential, OutputsShowWhatRenderShowsAndButtonsDoTheSame)
{
    const int count = Setting("PELLWICK_DIFFERENTIAL_COUNT", kCiCount);
    const unsigned long long seed =
        std::getenv("PELLWICK_DIFFERENTIAL_SEED") ? std::strtoull(std::getenv("PELLWICK_DIFFERENTIAL_SEED"), nullptr, 10)
                                                 : kCiSeed;
    // PELLWICK_DIFFERENTIAL_FROM starts at a later document of the seed, to play one again.
    const int first = Setting("PELLWICK_DIFFERENTIAL_FROM", 0);
    const int batch = Setting("PELLWICK_DIFFERENTIAL_BATCH", 40);
    // A long run's shards each write below a folder of their own.
    const char* own = std::getenv("PELLWICK_DIFFERENTIAL_OUT");
    const fs::path out = own && *own ? fs::path(own) : clients::ClientOutput("differential", "runs");
    Checker checker(out, Setting("PELLWICK_DIFFERENTIAL_JOBS", 2));

    // The generated documents, then the kept fixtures.
    std::vector<rc::Shrinkable<Document>> shrinkables;
    std::vector<Document> documents;
    const rc::Gen<Document> generator = Documents();
    for (int i = first; i < first + count; ++i) {
        shrinkables.push_back(generator(rc::Random(seed * 1000003ULL + static_cast<unsigned long long>(i))));
        documents.push_back(shrinkables.back().value());
    }
    const std::size_t generated = documents.size();
    std::vector<std::string> names;
    for (const fs::path& file : Fixtures()) {
        std::string text, error;
        ASSERT_TRUE(platform::ReadWholeFile(file, text)) << file;
        Document d;
        ASSERT_TRUE(FromJson(nlohmann::json::parse(text, nullptr, false), d, error)) << file << ": " << error;
        documents.push_back(d);
        names.push_back(file.filename().string());
    }

    std::vector<Verdict> verdicts;
    Tally tally;
    for (std::size_t from = 0; from < documents.size(); from += static_cast<std::size_t>(batch)) {
        const std::vector<Document> part(documents.begin() + static_cast<std::ptrdiff_t>(from),
                                         documents.begin() + static_cast<std::ptrdiff_t>(
                                             std::min(documents.size(), from + static_cast<std::size_t>(batch))));
        const std::vector<Verdict> got = checker.Run(part, "batch-" + std::to_string(from / batch));
        for (std::size_t i = 0; i < got.size(); ++i) {
            tally.Add(part[i], got[i]);
            // Named at once, so a long run's finds can be looked into while it runs.
            if (const std::vector<Difference> odd = got[i].Unexplained(part[i]); !odd.empty() && from + i < generated)
                std::printf("unexplained: document %zu of seed %llu\n%s", first + from + i, seed,
                            Explain(part[i], odd).c_str());
        }
        verdicts.insert(verdicts.end(), got.begin(), got.end());
        // A long run's counts so far, should it be cut short.
        if (const char* file = std::getenv("PELLWICK_DIFFERENTIAL_TALLY"))
            std::ofstream(file) << tally.Json() << "\n";
        std::printf("%zu of %zu documents checked\n", verdicts.size(), documents.size());
        std::fflush(stdout);
    }
    ASSERT_EQ(verdicts.size(), documents.size());

    // Every difference, the known ones too, for a person looking into a run.
    if (Setting("PELLWICK_DIFFERENTIAL_EVERY", 0))
        for (std::size_t i = 0; i < documents.size(); ++i)
            if (!verdicts[i].differences.empty())
                std::printf("document %zu: %s\n%s", i, Describe(documents[i]).c_str(),
                            Explain(documents[i], verdicts[i].differences).c_str());

    int shrinkRounds = 0, reported = 0;
    const int shrinkLimit = Setting("PELLWICK_DIFFERENTIAL_SHRINK_DOCUMENTS", 3);
    for (std::size_t i = 0; i < documents.size(); ++i) {
        const std::vector<Difference> odd = verdicts[i].Unexplained(documents[i]);
        if (odd.empty())
            continue;
        const std::string name = i < generated ? "document " + std::to_string(first + static_cast<int>(i)) + " of seed " +
                                                     std::to_string(seed)
                                               : "fixture " + names[i - generated];
        std::string smallest;
        if (i < generated && reported < shrinkLimit) {
            const rc::Shrinkable<Document> least =
                Shrink(checker, shrinkables[i], odd.front().runtime, "shrink-" + std::to_string(i), shrinkRounds);
            const Document& d = least.value();
            const std::vector<Verdict> again = checker.Run({d}, "smallest-" + std::to_string(i));
            const fs::path kept = out / ("smallest-" + std::to_string(seed) + "-" + std::to_string(i) + ".json");
            std::ofstream(kept) << ToJson(d).dump(1) << "\n";
            smallest = "\nsmallest form: " + Describe(d) + "\n" + Explain(d, again[0].Unexplained(d)) +
                       "kept as " + kept.string() + " (beside its documents in " +
                       checker.FolderOf("smallest-" + std::to_string(i), 0).string() +
                       "); copy it to tests/data/differential/ to play it in every run";
        }
        ++reported;
        ADD_FAILURE() << name << ": " << Describe(documents[i]) << "\n"
                      << Explain(documents[i], odd) << "as JSON: " << ToJson(documents[i]).dump() << smallest;
    }

    // A known difference that no document showed where it names some is
    // mended: the list should lose it.
    for (const Known& known : KnownDifferences()) {
        int named = 0, shown = 0;
        for (std::size_t i = 0; i < documents.size(); ++i)
            if (Names(known, documents[i])) {
                ++named;
                shown += verdicts[i].Differs(known.runtime) ? 1 : 0;
            }
        std::printf("known on %s: %s: named %d documents, %d differed\n", RuntimeName(known.runtime), known.name, named,
                    shown);
        EXPECT_TRUE(named == 0 || shown > 0)
            << "the known difference \"" << known.name << "\" (" << RuntimeName(known.runtime) << ") names " << named
            << " documents and none of them differs there: a mend made it obsolete, take it off KnownDifferences";
    }
    if (const char* file = std::getenv("PELLWICK_DIFFERENTIAL_TALLY"))
        std::ofstream(file) << tally.Json() << "\n";
    std::printf("%zu documents (seed %llu, %zu generated), %d shrink runs\n%s", documents.size(), seed, generated,
                shrinkRounds, tally.Table().c_str());
}
