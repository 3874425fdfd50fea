// Sizes of the HTML5 page scripts against the SWF of the same movie, both
// gzipped: a 200-key-frame, 2,000-frame movie of one octagon moving and
// growing from key frame to key frame, the same with its colour, its border's
// width or its curved sides changing too, a quarter as long one of 30 such
// octagons, and examples/hello.zev, each on the
// CreateJS-based runtime (the default) and on the program's own. The page
// script is the page's own code (the runtime files are shared by every page
// and cached). Each row's ratio is set beside its goal: at most 3 x the SWF
// on the default runtime and 1.5 x on the own one.
//
//   html5_size_bench [key frames] [hello.zev] [folder]   (default: 200, the example)
//
// With a folder, the octagon movie's pages are exported there as
// createjs/page.html and own/page.html with their runtime files, for
// page-timing.mjs to load and play in Chromium.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../common/Gzip.h"
#include "../common/Rounds.h"
#include "../common/Scratch.h"
#include "document/ZevDoc.h"
#include "export/html5/page/FolderExport.h"
#include "export/html5/page/PageWriter.h"
#include "export/swf/SwfMovieExport.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"

namespace {

// What else changes from key frame to key frame.
enum class Change { None, Colour, Border, Curves };

// As the editor makes it: each key frame a copy of the one before, each
// octagon moved and resized.
void Octagons(CZevDoc& doc, int keyFrames, int objects = 1, Change change = Change::None)
{
    doc.m_ComponentsLoaded = 1;
    doc.m_Defaults.m_ObjectLibrary = 0;
    doc.OnNewDocument();
    CZevMovie& main = *doc.GetMovie();
    std::vector<NSidedShape*> octagons;
    for (int o = 0; o < objects; ++o) {
        auto* octagon = new NSidedShape("octagon" + std::to_string(o + 1), 1);
        octagon->m_Visible = 1;
        main.AddShapeParent(octagon);
        auto* record = new NSidedByFrame(octagon, 0x3060C0 + 0x0B1307 * static_cast<unsigned>(o),
                                         change == Change::Border ? 2 : 0, 0, 1);
        for (int k = 0; k < 8; ++k)
            if (change == Change::Curves && k % 2)
                record->AddCurveVertex(static_cast<float>(k), 0, static_cast<float>(k), 1, 0);
            else
                record->AddLineVertex(static_cast<float>(k), 0, 0);
        main.m_KeyFrames.GetAt(0)->AddShape(record);
        octagons.push_back(octagon);
    }
    for (int i = 0; i < keyFrames; ++i) {
        CVKeyFrame* frame = main.m_KeyFrames.GetAt(0);
        if (i > 0) {
            frame = main.m_KeyFrames.GetAt(i - 1)->Duplicate();
            main.AddKeyFrame(frame);
        }
        frame->SetTweensRaw(i + 1 < keyFrames ? 9 : 0);
        for (int o = 0; o < objects; ++o) {
            ShapeByFrame* shape = frame->FindShapeByDefinition(octagons[static_cast<std::size_t>(o)]);
            const int j = i + 11 * o;
            const float cx = 120.0f + static_cast<float>((j * 37) % 300), cy = 100.0f + static_cast<float>((j * 53) % 200);
            const float r = 20.0f + static_cast<float>((j * 7) % 30);
            for (int k = 0; k < shape->GetVertexCount(); ++k) {
                const float a = 0.7853982f * static_cast<float>(k);
                shape->GetVertexAt(k)->SetX(cx + r * std::cos(a));
                shape->GetVertexAt(k)->SetY(cy + r * std::sin(a));
                if (change == Change::Curves && k % 2) {
                    // Each curved side bulges out past the corner before it.
                    shape->GetVertexAt(k)->SetControlX(cx + 1.3f * r * std::cos(a - 0.39f));
                    shape->GetVertexAt(k)->SetControlY(cy + 1.3f * r * std::sin(a - 0.39f));
                }
            }
            if (change == Change::Colour)
                shape->m_BodyColor = 0x3060C0 + 0x030201 * static_cast<unsigned>(j % 60);
            if (change == Change::Border)
                shape->m_BorderThickness = 1 + j % 6;
        }
    }
}

struct Sizes {
    std::size_t page = 0, pageGz = 0;
};

Sizes Page(CZevDoc& doc, const std::string& name, int own)
{
    doc.m_Html5Export = own;
    html5::PageRequest request;
    request.pagePath = "bench.html";
    request.writeDocument = request.writeHead = request.writeBody = false;
    const std::string text = html5::BuildHtml5Page(doc, request, html5::PageStyle::KeyFrames).text;
    // PELLWICK_BENCH_KEEP=folder keeps the scripts to look at, named by row.
    if (const char* keep = std::getenv("PELLWICK_BENCH_KEEP")) {
        std::string file = name;
        std::replace_if(file.begin(), file.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '-');
        platform::WriteWholeFile((std::filesystem::path(keep) / (file + (own ? "-own.js" : "-createjs.js"))).string(),
                                 text);
    }
    return {text.size(), bench::Gzipped(text)};
}

std::size_t SwfGz(CZevDoc& doc, std::size_t& raw)
{
    static const bench::ScratchFolder scratch("pellwick-html5-size-bench");
    const std::filesystem::path swf = scratch.Path() / "size.swf";
    const SwfExportResult result = ExportSwfMovie(doc, swf.string(), SwfExportOptions{});
    std::string bytes;
    if (!result.ok || !platform::ReadWholeFile(swf, bytes))
        return 0;
    std::filesystem::remove(swf);
    raw = bytes.size();
    return bench::Gzipped(bytes);
}

struct Goal {
    std::string work;
    double ratio, most;
};

void Row(bench::Table& table, std::vector<Goal>& goals, const std::string& name, CZevDoc& doc)
{
    std::size_t swfRaw = 0;
    const std::size_t swf = SwfGz(doc, swfRaw);
    for (int own = 0; own < 2; ++own) {
        const Sizes s = Page(doc, name, own);
        const double ratio = swf ? static_cast<double>(s.pageGz) / static_cast<double>(swf) : 0;
        table.Add({name, own ? "own" : "CreateJS", bench::Fixed(static_cast<double>(s.page) / 1e3, 1),
                   bench::Fixed(static_cast<double>(s.pageGz) / 1e3, 1), bench::Fixed(static_cast<double>(swfRaw) / 1e3, 1),
                   bench::Fixed(static_cast<double>(swf) / 1e3, 1), swf ? bench::Fixed(ratio, 2) : "-"});
        goals.push_back({"page of " + name + (own ? ", own" : ", CreateJS"), swf ? ratio : 1e9, own ? 1.5 : 3.0});
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int keyFrames = argc > 1 ? std::max(2, std::atoi(argv[1])) : 200;
    const std::string hello = argc > 2 ? argv[2] : PELLWICK_EXAMPLES "/hello.zev";
    platform::RecordingMessageSink sink;
    platform::SetMessageSink(&sink);
    CScopedMainFrameState mainFrame;
    bench::Table table({"movie", "runtime", "script KB", "script gz KB", "SWF KB", "SWF gz KB", "gz ratio"});
    std::vector<Goal> goals;
    {
        CZevDoc doc;
        SetDocumentHost(&doc);
        Octagons(doc, keyFrames);
        Row(table, goals, std::to_string(keyFrames) + " key frames", doc);
        if (argc > 3)
            for (int own = 0; own < 2; ++own) {
                doc.m_Html5Export = own;
                const std::filesystem::path page = std::filesystem::path(argv[3]) / (own ? "own" : "createjs") / "page.html";
                std::filesystem::create_directories(page.parent_path());
                const html5::FolderExportResult result =
                    html5::ExportHtml5ToFolder(doc, page.string(), html5::PageStyle::KeyFrames);
                if (!result.ok)
                    std::fprintf(stderr, "html5_size_bench: %s\n", result.problem.c_str());
            }
        SetDocumentHost(nullptr);
    }
    for (const auto& [change, name] : {std::pair{Change::Colour, "colour"}, std::pair{Change::Border, "border width"},
                                       std::pair{Change::Curves, "curves"}}) {
        CZevDoc doc;
        SetDocumentHost(&doc);
        Octagons(doc, keyFrames, 1, change);
        Row(table, goals, std::to_string(keyFrames) + " key frames, " + name, doc);
        SetDocumentHost(nullptr);
    }
    {
        // A long tweened movie of many objects.
        CZevDoc doc;
        SetDocumentHost(&doc);
        const int many = std::max(2, keyFrames / 4);
        Octagons(doc, many, 30);
        Row(table, goals, "30 objects, " + std::to_string(many) + " key frames", doc);
        SetDocumentHost(nullptr);
    }
    {
        CZevDoc doc;
        SetDocumentHost(&doc);
        if (doc.OnOpenDocument(hello) == 1)
            Row(table, goals, "hello.zev", doc);
        else
            std::fprintf(stderr, "html5_size_bench: cannot open %s\n", hello.c_str());
        SetDocumentHost(nullptr);
    }
    table.Print("html5 sizes: page script against the SWF, gzip level 9 (ratio: page over SWF)");
    for (const Goal& g : goals)
        bench::PrintGoal(g.work, "at most " + bench::Fixed(g.most, 1) + " x the SWF (gzip)", bench::Fixed(g.ratio) + " x",
                         g.ratio <= g.most);
    return 0;
}
