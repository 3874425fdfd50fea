// Exports a generated document as an HTML5 page (page and script, as
// File > Export/Publish Movie > As Html5 Web Page does, without the runtime
// copies) and sets the time beside zlib's compress2 at level 9 of the bytes
// written and beside the SWF export of the same document, in CPU time:
// 2,000 key frames, each with a still box, a star
// reshaped from key frame to key frame with up to three in-between steps,
// a label, and a clip of 50 key frames placed throughout.
//
//   html5_bench [rounds] [key frames]   (default: 5 rounds, 2000)
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "../common/Rounds.h"
#include "document/ZevDoc.h"
#include "export/html5/page/PageWriter.h"
#include "export/swf/SwfMovieExport.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace {

NSidedByFrame* Outline(NSidedShape* definition, uint32_t colour, const std::vector<std::pair<float, float>>& points)
{
    auto* record = new NSidedByFrame(definition, colour, 0, 0, 1);
    for (auto [x, y] : points)
        record->AddLineVertex(x, y, 0);
    return record;
}

// The star's twelve points in key frame i, further right each frame.
std::vector<std::pair<float, float>> Star(int i)
{
    std::vector<std::pair<float, float>> star;
    const float cx = 100.0f + static_cast<float>(i % 50) * 8.0f;
    for (int k = 0; k < 12; ++k) {
        const float a = 0.5235988f * static_cast<float>(k), r = k % 2 ? 20.0f : 50.0f;
        star.push_back({cx + r * std::cos(a), 250.0f + r * std::sin(a)});
    }
    return star;
}

void Generate(CZevDoc& doc, int keyFrames)
{
    doc.m_ComponentsLoaded = 1;
    doc.m_Defaults.m_ObjectLibrary = 0;
    doc.OnNewDocument();
    CZevMovie& main = *doc.GetMovie();
    auto* still = new NSidedShape("still", 1);
    auto* moving = new NSidedShape("moving", 1);
    for (NSidedShape* d : {still, moving}) {
        d->m_Visible = 1;
        main.AddShapeParent(d);
    }
    auto* clip = new CShapeSprite("clip");
    clip->InitMovie(doc);
    for (int f = 0; f < 50; ++f) {
        CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
        frame->SetTweensRaw(2);
        clip->GetMovie()->AddKeyFrame(frame);
    }
    main.AddShapeParent(clip);
    // As the editor makes it: each key frame starts as a copy of the one
    // before (the box, the star, the clip still placed) and the star is
    // reshaped.
    CVKeyFrame* first = main.m_KeyFrames.GetAt(0);
    first->AddShape(Outline(still, 0x2040C0, {{300, 200}, {340, 200}, {340, 240}, {300, 240}}));
    first->AddShape(Outline(moving, 0x30A050, Star(0)));
    auto* placed = new CSpriteByFrame;
    placed->SetShape(clip);
    placed->m_X = 300.0f;
    placed->m_Y = 300.0f;
    first->AddShape(placed);
    for (int i = 1; i < keyFrames; ++i) {
        CVKeyFrame* frame = main.m_KeyFrames.GetAt(i - 1)->Duplicate();
        main.AddKeyFrame(frame);
        if (ShapeByFrame* star = frame->FindShapeByDefinition(moving)) {
            const auto points = Star(i);
            for (int k = 0; k < star->GetVertexCount() && k < static_cast<int>(points.size()); ++k)
                if (CVertexByFrame* v = star->GetVertexAt(k)) {
                    v->SetX(points[static_cast<std::size_t>(k)].first);
                    v->SetY(points[static_cast<std::size_t>(k)].second);
                }
        }
    }
    for (int i = 0; i < keyFrames; ++i) {
        CVKeyFrame* frame = main.m_KeyFrames.GetAt(i);
        frame->SetName("frame" + std::to_string(i));
        frame->SetTweensRaw(i % 4);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int keyFrames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2000;
    platform::RecordingMessageSink sink;
    platform::SetMessageSink(&sink);
    CScopedMainFrameState mainFrame;
    CZevDoc doc;
    SetDocumentHost(&doc);
    Generate(doc, keyFrames);
    html5::PageRequest request;
    request.pagePath = "bench.html";
    request.writeDocument = request.writeHead = request.writeBody = false;
    std::string bytes;
    auto exportOnce = [&] {
        const double start = bench::ThreadCpuSeconds();
        bytes = html5::BuildHtml5Page(doc, request, html5::PageStyle::KeyFrames).text;
        return bench::ThreadCpuSeconds() - start;
    };
    exportOnce();
    auto compressOnce = [&] {
        std::vector<Bytef> packed(compressBound(bytes.size()));
        uLongf size = packed.size();
        const double start = bench::ThreadCpuSeconds();
        compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), 9);
        return bench::ThreadCpuSeconds() - start;
    };
    // The SWF export of the same document, the page's yardstick.
    const std::string swfPath = (platform::TempFolder() / "html5-bench.swf").string();
    bool swfFailed = false;
    auto swfOnce = [&] {
        const double start = bench::ThreadCpuSeconds();
        swfFailed |= !ExportSwfMovie(doc, swfPath, {}).ok;
        return bench::ThreadCpuSeconds() - start;
    };
    const auto series = bench::Interleave(rounds, {exportOnce, compressOnce, swfOnce});
    std::filesystem::remove(swfPath);
    if (swfFailed) {
        std::fprintf(stderr, "html5_bench: the SWF export failed: %s\n", sink.LastText().c_str());
        SetDocumentHost(nullptr);
        return 1;
    }
    bench::Table table({"document", "script KB", "export ms", "zlib-9 ms", "export/zlib-9 min / median"});
    table.Add({std::to_string(keyFrames) + " key frames", bench::Fixed(static_cast<double>(bytes.size()) / 1e3, 1),
               bench::Fixed(series[0].Median() * 1e3, 2), bench::Fixed(series[1].Median() * 1e3, 2),
               bench::RatioCell({series[0], series[1]})});
    table.Print("html5: HTML5 page script of a generated document, " + std::to_string(rounds) +
                " rounds, CPU time (ratio below 1: ours faster)");
    const bench::Ratios toSwf(series[0], series[2]);
    std::printf("SWF export of the same document %.2f ms; page / SWF min / median %s\n", series[2].Median() * 1e3,
                bench::RatioCell(toSwf).c_str());
    bench::PrintGoal("HTML5 export of " + std::to_string(keyFrames) + " key frames", "at most 2 x the SWF export",
                     bench::Fixed(toSwf.Median()) + " x", toSwf.Median() <= 2.0);
    SetDocumentHost(nullptr);
    return 0;
}
