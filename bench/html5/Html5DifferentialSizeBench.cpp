// Page scripts of the differential check's generated documents against the
// SWF of each, both gzipped, by object kind: every document of a kind is
// held to the page-size goals (at most 3 x the SWF on the default runtime,
// 1.5 x on the program's own). The documents are those of the check's seed.
//
//   html5_differential_size_bench [documents] [seed]   (default: 200, 121)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "../common/Gzip.h"
#include "../common/Rounds.h"
#include "../common/Scratch.h"
#include "Build.h"
#include "Generate.h"
#include "document/ZevDoc.h"
#include "export/html5/page/PageWriter.h"
#include "export/swf/SwfMovieExport.h"
#include "model/MainFrameState.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"

namespace {

// PELLWICK_BENCH_KEEP=folder keeps each page script, named by its document.
std::size_t PageGz(CZevDoc& doc, int own, int index)
{
    // The flag stays set on the document after the call, so the caller passes it afresh for each
    // of the two runtimes.
    doc.m_Html5Export = own;
    html5::PageRequest request;
    request.pagePath = "bench.html";
    // With the document, head and body turned off, the text measured is the script without the
    // page's markup around it.
    request.writeDocument = request.writeHead = request.writeBody = false;
    const std::string text = html5::BuildHtml5Page(doc, request, html5::PageStyle::KeyFrames).text;
    if (const char* keep = std::getenv("PELLWICK_BENCH_KEEP"))
        platform::WriteWholeFile(
            (std::filesystem::path(keep) / (std::to_string(index) + (own ? "-own.js" : "-createjs.js"))).string(), text);
    return bench::Gzipped(text);
}

// Ratios of one kind's documents, the worst named by its index.
struct Ratios {
    // Both vectors grow together, one entry per document, so either size is the kind's document
    // count.
    std::vector<double> own, createJs;
    // A ratio is above 0, so a kind's first document always replaces these and the -1 indexes.
    double worstOwn = 0, worstCreateJs = 0;
    int worstOwnAt = -1, worstCreateJsAt = -1;
};

// Takes a copy, so the sort leaves the caller's order alone. An even count gives the upper of the
// two middle values: 1, 2, 3, 4 gives v[2], which is 3.
double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    const bool smoke = std::getenv("PELLWICK_BENCH_SMOKE") != nullptr;
    // An explicit count wins over the smoke setting. Text that is no number reads as 0 and is
    // raised to 1.
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : smoke ? 10 : 200;
    const unsigned long long seed = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 121;
    platform::RecordingMessageSink sink;
    platform::SetMessageSink(&sink);
    CScopedMainFrameState mainFrame;
    const bench::ScratchFolder scratch("pellwick-html5-differential-size-bench");
    const rc::Gen<differential::Document> generator = differential::Documents();
    std::map<std::string, Ratios> kinds;
    // Own pages over their goal, worst first: what is left to work on.
    std::vector<std::pair<double, std::string>> overOwn;
    int built = 0;
    for (int i = 0; i < count; ++i) {
        // Each document has a random stream of its own, made from the seed and its index: seed 121
        // and index 5 give 121000368. A skipped document therefore doesn't shift the later ones,
        // and a reported "#5" comes back with the same seed.
        const differential::Document d =
            generator(rc::Random(seed * 1000003ULL + static_cast<unsigned long long>(i))).value();
        const std::filesystem::path folder = scratch.Path() / std::to_string(i);
        std::filesystem::create_directories(folder);
        CZevDoc doc;
        // The host points at this pass's local document, so every way out of the pass, both skips
        // included, has to clear it before the document is destroyed.
        SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        std::string problem;
        if (doc.OnNewDocument() != 1 || !differential::Build(d, doc, folder, problem)) {
            SetDocumentHost(nullptr);
            continue;
        }
        const std::filesystem::path swf = folder / "movie.swf";
        std::string bytes;
        // The file is read back only once the export has succeeded; a failure of either leaves the
        // document out of all figures.
        if (!ExportSwfMovie(doc, swf.string(), SwfExportOptions{}).ok || !platform::ReadWholeFile(swf, bytes)) {
            SetDocumentHost(nullptr);
            continue;
        }
        const double swfGz = static_cast<double>(bench::Gzipped(bytes));
        const double own = static_cast<double>(PageGz(doc, 1, i)) / swfGz;
        const double createJs = static_cast<double>(PageGz(doc, 0, i)) / swfGz;
        SetDocumentHost(nullptr);
        ++built;
        // A set, so a document with three objects of one kind counts once for that kind.
        std::set<std::string> names;
        for (const differential::Object& o : d.objects)
            names.insert(differential::KindName(o.kind));
        // Exactly 1.5 meets the goal: 3,000 bytes of script over a 2,000 byte SWF is not listed.
        if (own > 1.5) {
            std::string what = "#" + std::to_string(i) + " " + bench::Fixed(own, 2) + " (" +
                               std::to_string(static_cast<long long>(swfGz)) + " B SWF):";
            for (const std::string& name : names)
                what += " " + name;
            overOwn.emplace_back(own, what);
        }
        // The ratio of the whole document is entered under each kind it holds, so a kind's worst
        // figure may owe its size to another kind beside it. The table's document counts can add
        // up to more than the number built.
        for (const std::string& name : names) {
            Ratios& r = kinds[name];
            r.own.push_back(own);
            r.createJs.push_back(createJs);
            // On a tie the earlier document keeps its place.
            if (own > r.worstOwn)
                r.worstOwn = own, r.worstOwnAt = i;
            if (createJs > r.worstCreateJs)
                r.worstCreateJs = createJs, r.worstCreateJsAt = i;
        }
        std::filesystem::remove_all(folder);
    }
    bench::Table table({"kind", "documents", "own median", "own worst", "CreateJS median", "CreateJS worst"});
    for (const auto& [name, r] : kinds)
        table.Add({name, std::to_string(r.own.size()), bench::Fixed(Median(r.own), 2),
                   bench::Fixed(r.worstOwn, 2) + " (#" + std::to_string(r.worstOwnAt) + ")",
                   bench::Fixed(Median(r.createJs), 2),
                   bench::Fixed(r.worstCreateJs, 2) + " (#" + std::to_string(r.worstCreateJsAt) + ")"});
    table.Print("html5 sizes of " + std::to_string(built) + " generated documents (seed " + std::to_string(seed) +
                "): page script over SWF, gzip level 9, by the kinds each holds");
    // Sorting through reverse iterators puts the largest ratio first.
    std::sort(overOwn.rbegin(), overOwn.rend());
    std::printf("own pages over 1.5 x: %zu\n", overOwn.size());
    for (const auto& [ratio, what] : overOwn)
        std::printf("  %s\n", what.c_str());
    // Every document meets a goal exactly when the worst one does, so only that is compared.
    for (const auto& [name, r] : kinds) {
        bench::PrintGoal("pages of documents with a " + name + ", own", "every one at most 1.5 x the SWF (gzip)",
                         bench::Fixed(r.worstOwn) + " x", r.worstOwn <= 1.5);
        bench::PrintGoal("pages of documents with a " + name + ", CreateJS", "every one at most 3.0 x the SWF (gzip)",
                         bench::Fixed(r.worstCreateJs) + " x", r.worstCreateJs <= 3.0);
    }
    // Missed goals are printed but leave the exit code at 0; it is 1 only when no document could
    // be measured.
    return built > 0 ? 0 : 1;
}
