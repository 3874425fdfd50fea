// Exports generated documents as uncompressed SWF movies and sets the time
// beside zlib's compress2 at level 9 of the bytes written, in CPU time:
// 2,000 key frames (labels, in-between steps, a still and a reshaped shape
// in every frame, 20 nested clips placed throughout), and 200 key frames
// each drawn anew, whose outlines grow with the movie.
//
//   export_bench [rounds] [key frames] [redrawn key frames] [folder]
//   (default: 5 rounds, 2000, 200; 0 redrawn key frames skips that row; a
//   folder keeps each movie written there, as "<key frames>.swf" or
//   "<key frames>-redrawn.swf", for comparing builds)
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

// The star's twelve points for key frame i, centred further right each frame.
std::pair<float, float> StarPoint(int i, int k)
{
    const float cx = 100.0f + static_cast<float>(i % 50) * 8.0f;
    const float a = 0.5235988f * static_cast<float>(k), r = k % 2 ? 20.0f : 50.0f;
    return {cx + r * std::cos(a), 250.0f + r * std::sin(a)};
}

// As the editor makes it: each key frame starts as a copy of the one before
// (the same outlines, the clips still placed) and the star is reshaped. With
// `redrawn`, every key frame instead draws both outlines anew, so the two
// definitions gather 16 points per key frame and every shape written grows
// with the length of the movie.
void Generate(CZevDoc& doc, int keyFrames, bool redrawn)
{
    doc.m_ComponentsLoaded = 1;
    doc.m_Defaults.m_ObjectLibrary = 0;
    doc.OnNewDocument();
    doc.m_CompressSwf = 0;
    CZevMovie& main = *doc.GetMovie();
    auto* still = new NSidedShape("still", 1);
    auto* moving = new NSidedShape("moving", 1);
    for (NSidedShape* d : {still, moving}) {
        d->m_Visible = 1;
        main.AddShapeParent(d);
    }
    auto draw = [&](CVKeyFrame* frame, int i) {
        auto* box = new NSidedByFrame(still, 0x2040C0, 0, 0, 1);
        for (auto [x, y] : {std::pair{300.0f, 200.0f}, {340.0f, 200.0f}, {340.0f, 240.0f}, {300.0f, 240.0f}})
            box->AddLineVertex(x, y, 0);
        frame->AddShape(box);
        auto* star = new NSidedByFrame(moving, 0x30A050, 0, 0, 1);
        for (int k = 0; k < 12; ++k) {
            const auto [x, y] = StarPoint(i, k);
            star->AddLineVertex(x, y, 0);
        }
        frame->AddShape(star);
    };
    CVKeyFrame* first = main.m_KeyFrames.GetAt(0);
    draw(first, 0);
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
        first->AddShape(placed);
    }
    for (int i = 1; i < keyFrames; ++i) {
        CVKeyFrame* frame = nullptr;
        if (redrawn) {
            frame = doc.AppendNewKeyFrame();
            draw(frame, i);
        } else {
            frame = main.m_KeyFrames.GetAt(i - 1)->Duplicate();
            main.AddKeyFrame(frame);
            if (ShapeByFrame* star = frame->FindShapeByDefinition(moving))
                for (int k = 0; k < star->GetVertexCount(); ++k)
                    if (CVertexByFrame* v = star->GetVertexAt(k)) {
                        const auto [x, y] = StarPoint(i, k);
                        v->SetX(x);
                        v->SetY(y);
                    }
        }
    }
    for (int i = 0; i < keyFrames; ++i) {
        CVKeyFrame* frame = main.m_KeyFrames.GetAt(i);
        frame->SetName("frame" + std::to_string(i));
        frame->SetTweensRaw(i % 4);
    }
}

// One row: a generated document exported in interleaved rounds against
// zlib level 9 on the bytes it wrote. False when the export failed.
struct Goal {
    std::string work;
    double ratio;
};

bool RunCase(bench::Table& table, std::vector<Goal>& goals, int rounds, int keyFrames, bool redrawn,
             const platform::RecordingMessageSink& sink, const fs::path& keep)
{
    const fs::path out = platform::TempFolder() / "export-bench.swf";
    CZevDoc doc;
    SetDocumentHost(&doc);
    Generate(doc, keyFrames, redrawn);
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
        SetDocumentHost(nullptr);
        return false;
    }
    auto compressOnce = [&] {
        std::vector<Bytef> packed(compressBound(bytes.size()));
        uLongf size = packed.size();
        const double start = bench::ThreadCpuSeconds();
        compress2(packed.data(), &size, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size(), 9);
        return bench::ThreadCpuSeconds() - start;
    };
    const auto series = bench::Interleave(rounds, {exportOnce, compressOnce});
    const std::string name = std::to_string(keyFrames) + (redrawn ? " key frames, redrawn" : " key frames");
    table.Add({name, std::to_string(frames), bench::Fixed(static_cast<double>(bytes.size()) / 1e3, 1),
               bench::Fixed(series[0].Median() * 1e3, 2), bench::Fixed(series[1].Median() * 1e3, 2),
               bench::RatioCell({series[0], series[1]})});
    goals.push_back({"SWF export of " + name, bench::Ratios(series[0], series[1]).Median()});
    std::error_code ignored;
    if (!keep.empty())
        fs::copy_file(out, keep / (std::to_string(keyFrames) + (redrawn ? "-redrawn.swf" : ".swf")),
                      fs::copy_options::overwrite_existing, ignored);
    fs::remove(out, ignored);
    SetDocumentHost(nullptr);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int keyFrames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2000;
    const int redrawnFrames = argc > 3 ? std::max(0, std::atoi(argv[3])) : 200;
    const fs::path keep = argc > 4 ? fs::path(argv[4]) : fs::path();
    platform::RecordingMessageSink sink;
    platform::SetMessageSink(&sink);
    CScopedMainFrameState frame;
    bench::Table table({"document", "SWF frames", "SWF KB", "export ms", "zlib-9 ms", "export/zlib-9 min / median"});
    std::vector<Goal> goals;
    if (!RunCase(table, goals, rounds, keyFrames, false, sink, keep) ||
        (redrawnFrames > 0 && !RunCase(table, goals, rounds, redrawnFrames, true, sink, keep)))
        return 1;
    table.Print("export: SWF export of generated documents, " + std::to_string(rounds) +
                " rounds, CPU time (ratio below 1: ours faster)");
    for (const Goal& g : goals)
        bench::PrintGoal(g.work, "at most 3 x zlib -9 (median)", bench::Fixed(g.ratio) + " x", g.ratio <= 3.0);
    return 0;
}
