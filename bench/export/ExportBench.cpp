// Exports a generated document of 2,000 key frames (labels, in-between
// steps, a still and a moving shape in every frame, a few nested clips
// placed in the first) as an uncompressed SWF movie and sets the time
// beside zlib's compress2 at level 9 of the bytes written, in CPU time.
//
//   export_bench [rounds] [key frames]     (default: 5 rounds, 2000)
#include <zlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/Rounds.h"
#include "document/ZevDoc.h"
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

namespace fs = std::filesystem;

namespace {

void Generate(CZevDoc& doc, int keyFrames)
{
    doc.m_ComponentsLoaded = 1;
    doc.m_Defaults.m_ObjectLibrary = 0;
    doc.OnNewDocument();
    doc.m_CompressSwf = 0;
    CZevMovie& main = *doc.GetMovie();
    for (int i = 1; i < keyFrames; ++i)
        doc.AppendNewKeyFrame();
    auto* still = new NSidedShape("still", 1);
    auto* moving = new NSidedShape("moving", 1);
    for (NSidedShape* d : {still, moving}) {
        d->m_Visible = 1;
        main.AddShapeParent(d);
    }
    for (int i = 0; i < keyFrames; ++i) {
        CVKeyFrame* frame = main.m_KeyFrames.GetAt(i);
        frame->SetName("frame" + std::to_string(i));
        frame->SetTweensRaw(i % 4);
        auto* box = new NSidedByFrame(still, 0x2040C0, 0, 0, 1);
        for (auto [x, y] : {std::pair{300.0f, 200.0f}, {340.0f, 200.0f}, {340.0f, 240.0f}, {300.0f, 240.0f}})
            box->AddLineVertex(x, y, 0);
        frame->AddShape(box);
        auto* star = new NSidedByFrame(moving, 0x30A050, 0, 0, 1);
        const float cx = 100.0f + static_cast<float>(i % 50) * 8.0f;
        for (int k = 0; k < 12; ++k) {
            const float a = 0.5235988f * static_cast<float>(k), r = k % 2 ? 20.0f : 50.0f;
            star->AddLineVertex(cx + r * std::cos(a), 250.0f + r * std::sin(a), 0);
        }
        frame->AddShape(star);
    }
    for (int c = 0; c < 20; ++c) {
        auto* clip = new CShapeSprite("clip" + std::to_string(c));
        clip->InitMovie(doc);
        for (int f = 0; f < 50; ++f) {
            CVKeyFrame* frame = CVKeyFrame::CreateEmpty();
            frame->SetTweensRaw(2);
            clip->GetMovie()->AddKeyFrame(frame);
        }
        main.AddShapeParent(clip);
        auto* placed = new CSpriteByFrame;
        placed->SetShape(clip);
        placed->m_X = 300.0f + static_cast<float>(c) * 10.0f;
        placed->m_Y = 300.0f;
        main.m_KeyFrames.GetAt(0)->AddShape(placed);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int keyFrames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2000;
    platform::RecordingMessageSink sink;
    platform::SetMessageSink(&sink);
    CScopedMainFrameState frame;
    const fs::path out = platform::TempFolder() / "export-bench.swf";

    CZevDoc doc;
    SetDocumentHost(&doc);
    Generate(doc, keyFrames);
    std::vector<char> bytes;
    int frames = 0;
    auto exportOnce = [&] {
        const double start = bench::ThreadCpuSeconds();
        SwfExportResult result = ExportSwfMovie(doc, out.string(), {});
        const double seconds = bench::ThreadCpuSeconds() - start;
        if (!result.ok)
            return -1.0;
        frames = result.frameCount;
        std::ifstream in(out, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return seconds;
    };
    if (exportOnce() < 0) {
        std::fprintf(stderr, "export_bench: the export failed: %s\n", sink.LastText().c_str());
        return 1;
    }
    auto compressOnce = [&] {
        std::vector<Bytef> packed(compressBound(bytes.size()));
        uLongf size = packed.size();
        const double start = bench::ThreadCpuSeconds();
        compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), 9);
        return bench::ThreadCpuSeconds() - start;
    };
    const auto series = bench::Interleave(rounds, {exportOnce, compressOnce});
    bench::Table table({"document", "SWF frames", "SWF KB", "export ms", "zlib-9 ms", "export/zlib-9 min / median"});
    table.Add({std::to_string(keyFrames) + " key frames", std::to_string(frames),
               bench::Fixed(static_cast<double>(bytes.size()) / 1e3, 1), bench::Fixed(series[0].Median() * 1e3, 2),
               bench::Fixed(series[1].Median() * 1e3, 2), bench::RatioCell({series[0], series[1]})});
    table.Print("export: SWF export of a generated document, " + std::to_string(rounds) +
                " rounds, CPU time (ratio below 1: ours faster)");
    std::error_code ignored;
    fs::remove(out, ignored);
    SetDocumentHost(nullptr);
    return 0;
}
