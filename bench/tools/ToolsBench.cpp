// The stage tools' two drags over a key frame of 200 selected rectangles in
// a 1280 x 1024 view: moving the selection (each mouse move re-applies the
// total offset to the 200 records, then the frame is redrawn as the view
// redraws it) and a rubber band of the Select/Move tool over them (each move
// redraws the frame and inverts the band). The goal is one 60 Hz frame,
// 16.7 ms, per mouse move. The table gives CPU times per move.
//
//   tools_bench [rounds]
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "../common/Rounds.h"
#include "document/ZevDoc.h"
#include "editing/tools/SelectTool.h"
#include "editing/tools/ToolRegistry.h"
#include "model/DocumentHost.h"
#include "model/movie/StageFrame.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "platform/Messages.h"

namespace {

constexpr int kWidth = 1280, kHeight = 1024;

// The tools' window: the headless view stands in for the stage, and every
// redraw the tools ask for is made at once.
class BenchFrame : public tools::CToolFrame {
public:
    BenchFrame(CZevDoc& doc, CHeadlessStageView& view, IntPoint origin) : m_Doc(doc), m_View(view), m_Origin(origin) {}
    CZevDoc* GetToolDocument() override { return &m_Doc; }
    CMainFrameState& ToolState() override { return m_State; }
    IntPoint GetStageOrigin() const override { return m_Origin; }
    PixelRect GetMovieFrameRect() const override { return PixelRect{m_Origin.x, m_Origin.y, m_Origin.x + 550, m_Origin.y + 400}; }
    bool ShowsMainMovie() const override { return true; }
    platform::HWND GetStageWindow() override { return nullptr; }
    IntPoint GetViewSize() const override { return IntPoint{900, 600}; }
    void ZoomStageOn(float, float, float) override {}
    void CenterStage(float) override {}
    void PanStage(int, int) override {}
    IntPoint GetMovieFrameOffset() const override { return IntPoint{0, 0}; }
    void SetMovieFrameOffset(IntPoint) override {}
    bool IsBonesMode() const override { return false; }
    void RedrawStage() override
    {
        DrawTimelineFrame(m_View, m_Doc.CurrentMovie(), 0, 0, m_Origin, 1.0f);
        if (m_Registry)
            m_Registry->DrawStageFeedback(m_View.GetDibSurface());
    }
    void DocumentEdited() override {}
    void PostToolCommand(int) override {}
    void RunToolCommand(int) override {}
    void ShowToolMessage(const std::string&) override {}
    bool AskToolText(const std::string&, std::string&) override { return false; }

    tools::CToolRegistry* m_Registry = nullptr;

private:
    CZevDoc& m_Doc;
    CHeadlessStageView& m_View;
    IntPoint m_Origin;
    CScopedMainFrameState m_State;
};

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 60;
    platform::ScopedMessageRecorder messages;
    CZevDoc doc;
    SetDocumentHost(&doc);
    doc.m_Defaults.m_ObjectLibrary = 0;
    doc.m_ComponentsLoaded = 1;
    doc.m_Defaults.m_MovieWidth = 1200;
    doc.m_Defaults.m_MovieHeight = 900;
    if (doc.OnNewDocument() != 1) {
        std::fprintf(stderr, "tools_bench: no new document\n");
        return 1;
    }
    CHeadlessStageView view(kWidth, kHeight);
    CStageDrawSettings& s = view.Settings();
    s.movieWidth = doc.m_MovieWidth;
    s.movieHeight = doc.m_MovieHeight;
    s.stageColor = doc.GetBackgroundColor();
    s.workAreaColor = 0xC0C0C0;
    const IntPoint origin{20, 20};
    BenchFrame frame(doc, view, origin);
    tools::CToolRegistry registry(frame);
    frame.m_Registry = &registry;
    registry.CreateTools();
    // 200 rectangles of 40 x 30 in a grid of 20 by 10, drawn with the tool.
    for (int i = 0; i < 200; ++i) {
        const int x = 40 + (i % 20) * 55, y = 40 + (i / 20) * 45;
        registry.SelectTool(tools::kToolRectangle);
        registry.OnStageButtonDown(tools::kMkLButton, {x, y});
        registry.OnStageMouseMove(tools::kMkLButton, {x + 40, y + 30});
        registry.OnStageButtonUp(0, {x + 40, y + 30});
    }
    CVKeyFrame* key = doc.GetKeyFrame(0);
    for (ShapeByFrame* record : key->CurrentShapes())
        if (record)
            record->Select();
    registry.SelectTool(tools::kToolSelectObjects);

    // The drag: pressed inside the selection, the 50 ms pass, then moves.
    bench::Series drag, band;
    const IntPoint press{60, 55};
    registry.OnStageButtonDown(tools::kMkLButton, press);
    std::this_thread::sleep_for(tools::SelectShapesTool::kClickDelay);
    for (int r = 0; r < rounds; ++r) {
        const IntPoint to{press.x + 1 + r % 40, press.y + r % 25};
        drag.times.push_back(bench::CpuOnce([&] { registry.OnStageMouseMove(tools::kMkLButton, to); }));
    }
    registry.OnStageButtonUp(0, {press.x + 1 + (rounds - 1) % 40, press.y + (rounds - 1) % 25});
    // The band: from the empty corner of the stage over the shapes.
    key->DeselectShapes();
    registry.OnStageButtonDown(tools::kMkLButton, {5, 5});
    std::this_thread::sleep_for(tools::SelectShapesTool::kClickDelay);
    for (int r = 0; r < rounds; ++r) {
        const IntPoint to{600 + r * 5, 300 + r * 3};
        band.times.push_back(bench::CpuOnce([&] { registry.OnStageMouseMove(tools::kMkLButton, to); }));
    }
    registry.OnStageButtonUp(0, {600, 300});
    int selected = 0;
    key->CountSelectedShapes(selected);

    std::printf("view %d x %d, %d records on the key frame, %d moves each\n", kWidth, kHeight,
                key->GetShapeCount(), rounds);
    std::printf("%-40s %10s %10s\n", "case (goal 16.7 ms per move)", "median ms", "min ms");
    std::printf("%-40s %10.2f %10.2f\n", "drag of 200 selected shapes", drag.Median() * 1e3, drag.Min() * 1e3);
    std::printf("%-40s %10.2f %10.2f\n", "rubber band over them", band.Median() * 1e3, band.Min() * 1e3);
    std::printf("(the band selected %d)\n", selected);
    SetDocumentHost(nullptr);
    return 0;
}
