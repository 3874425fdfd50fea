// The stage view's two drawing paths at 1920 x 1080: a key frame holding
// 1,000 vector shapes (rectangles, circles and curved paths imported from a
// generated SVG drawing by `pellwick import`) and 100 texts of an installed
// face, redrawn whole as the view redraws after a change; and one playback
// step, an in-between frame of that key frame moving to a second one, as the
// internal player draws each tick; and a step of a slide by whole pixels a
// step, whose outlines are the key frame's moved. All go through the call
// the view and `pellwick render` use. The drawing is shared out in bands
// among the drawing threads (render::BandThreads); each round draws a case
// that way and on one thread, in turn, and the two pictures must be the same
// bytes. The table gives the wall time of a drawing (what the user waits for,
// on which the goals are judged) beside the CPU time of all threads.
//
//   stage_bench [rounds] [redraw|step|slide|load ...]   (the cases to time; all by default)
//
// The load case draws the playback step on one thread beside a busy loop of
// the same priority on the same core: a machine another process keeps busy.
// Its CPU time beside its wall time shows the share of the core it had.
//
// With PELLWICK_STAGE_BENCH_PICTURES=DIR every drawing is also written as
// DIR/<case>-<round>.png, to compare builds picture for picture.
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>

#include "../common/Processes.h"
#include "../common/Rounds.h"
#include "model/movie/StageFrame.h"
#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/Messages.h"
#include "render/surface/BandWorkers.h"
#include "render/surface/SurfacePng.h"

namespace fs = std::filesystem;

namespace {

double ProcessCpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Runs `draw` `rounds` times on this thread pinned to the core it is on,
// beside a child that spins on that core; the wall and CPU time of each.
// False when the child or the pinning cannot be had.
template <class Draw>
bool TimeBesideBusyLoop(int rounds, Draw draw, bench::Series& wall, bench::Series& cpu)
{
    cpu_set_t before;
    const int core = sched_getcpu();
    if (core < 0 || sched_getaffinity(0, sizeof before, &before) != 0)
        return false;
    cpu_set_t one;
    CPU_ZERO(&one);
    CPU_SET(core, &one);
    if (sched_setaffinity(0, sizeof one, &one) != 0)
        return false;
    const pid_t parent = getpid();
    const pid_t busy = fork();
    if (busy == 0) {
        // Only the forking thread lives on in the child, pinned as it was;
        // it ends with the benchmark, however that ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(0);
        for (;;)
            __asm__ volatile("");
    }
    if (busy > 0) {
        for (int r = 0; r < rounds; ++r) {
            const double start = bench::ThreadCpuSeconds();
            wall.times.push_back(bench::TimeOnce(draw));
            cpu.times.push_back(bench::ThreadCpuSeconds() - start);
        }
        kill(busy, SIGKILL);
        waitpid(busy, nullptr, 0);
    }
    sched_setaffinity(0, sizeof before, &before);
    return busy > 0;
}

// One case's rounds: wall and CPU time (all threads) shared out in bands and
// on one thread.
struct CaseTimes {
    bench::Series wall, cpu, wallOne, cpuOne;
};

constexpr int kWidth = 1920, kHeight = 1080;

std::string Drawing()
{
    std::mt19937 random(7);
    auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"1600\" height=\"900\">\n";
    char line[300];
    for (int i = 0; i < 1000; ++i) {
        const int x = pick(0, 1500), y = pick(0, 820), color = pick(0, 0xFFFFFF);
        if (i % 3 == 0)
            std::snprintf(line, sizeof line,
                          "<rect x=\"%d\" y=\"%d\" width=\"%d\" height=\"%d\" fill=\"#%06x\" stroke=\"#000\" "
                          "stroke-width=\"2\"/>\n",
                          x, y, pick(10, 90), pick(10, 70), color);
        else if (i % 3 == 1)
            std::snprintf(line, sizeof line, "<circle cx=\"%d\" cy=\"%d\" r=\"%d\" fill=\"#%06x\"/>\n", x, y,
                          pick(5, 45), color);
        else
            std::snprintf(line, sizeof line, "<path d=\"M %d %d L %d %d Q %d %d %d %d Z\" fill=\"#%06x\"/>\n", x, y,
                          x + 60, y + 20, x + 30, y + 70, x - 10, y + 40, color);
        svg += line;
    }
    return svg + "</svg>\n";
}

// 100 labels in DejaVu Sans on the key frame.
void AddTexts(CZevMovie& movie, CVKeyFrame& frame)
{
    auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
    movie.AddShapeFont(font);
    std::mt19937 random(11);
    for (int i = 0; i < 100; ++i) {
        const std::string content = "Label " + std::to_string(i);
        platform::LOGFONT description = DescribeForOutlines(*font);
        BuildGlyphs(description, *font, content, 0);
        auto* text = new CShapeText(content, content, font, 18 * 51 / 12, 0);
        movie.AddShapeParent(text);
        auto* record = new CTextByFrame;
        record->SetShape(text);
        record->m_X = std::uniform_int_distribution<int>(0, 1400)(random);
        record->m_Y = std::uniform_int_distribution<int>(20, 880)(random);
        record->m_BodyColor = 0x202020;
        frame.AddShape(record);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 30;
    // Naming cases leaves the others out, so a profile shows one of them.
    auto wanted = [&](const char* name) {
        if (argc <= 2)
            return true;
        for (int i = 2; i < argc; ++i)
            if (std::string(argv[i]) == name)
                return true;
        return false;
    };
    const bool timeRedraw = wanted("redraw"), timeStep = wanted("step"), timeSlide = wanted("slide"),
               timeLoad = wanted("load");
    const fs::path work = fs::temp_directory_path() / ("stage_bench." + std::to_string(getpid()));
    fs::create_directories(work);
    std::ofstream(work / "drawing.svg") << Drawing();
    const fs::path document = work / "stage.zev";
    bench::RunCommand({PELLWICK_PROGRAM, "import", (work / "drawing.svg").string(), "-o", document.string()});
    platform::ScopedMessageRecorder messages;
    CScopedMainFrameState main;
    CZevDoc doc;
    SetDocumentHost(&doc);
    if (!doc.OnOpenDocument(document)) {
        std::fprintf(stderr, "stage_bench: the generated document does not open\n");
        return 1;
    }
    CZevMovie& movie = doc.CurrentMovie();
    CVKeyFrame* first = movie.m_KeyFrames.GetAt(0);
    AddTexts(movie, *first);
    // A second key frame 60 pixels to the right with 10 in-between frames.
    CVKeyFrame* second = first->Duplicate();
    for (ShapeByFrame* record : second->CurrentShapes())
        record->MoveBy(60.0f, 0.0f);
    first->SetTweens(10);
    movie.m_KeyFrames.Add(second);
    // A third 66 pixels on: the in-betweens after the second move by whole
    // pixels (6 a step), so their outlines are the first key frame's moved.
    CVKeyFrame* third = second->Duplicate();
    for (ShapeByFrame* record : third->CurrentShapes())
        record->MoveBy(66.0f, 0.0f);
    second->SetTweens(10);
    movie.m_KeyFrames.Add(third);

    CHeadlessStageView view(kWidth, kHeight);
    CStageDrawSettings& s = view.Settings();
    s.movieWidth = doc.m_MovieWidth;
    s.movieHeight = doc.m_MovieHeight;
    s.stageColor = doc.GetBackgroundColor();
    s.workAreaColor = 0xC0C0C0;
    const IntPoint stage = view.StageTopLeft();
    const IntPoint origin{(kWidth - static_cast<int>(doc.m_MovieWidth)) / 2 - stage.x,
                          (kHeight - static_cast<int>(doc.m_MovieHeight)) / 2 - stage.y};
    const char* pictures = std::getenv("PELLWICK_STAGE_BENCH_PICTURES");
    auto keep = [&](const CDibSurface& picture, const char* name, int round) {
        if (pictures && *pictures)
            render::WriteSurfacePng(picture,
                                    fs::path(pictures) / (std::string(name) + "-" + std::to_string(round) + ".png"));
    };
    const int threads = render::BandThreads();
    CaseTimes redraw, step, slide;
    CDibSurface oneThread, banded;
    bool same = true;
    // Times one drawing both ways (which goes first alternates by round) and
    // compares the pictures.
    auto time = [&](CaseTimes& times, const char* name, int round, auto draw) {
        auto once = [&](bench::Series& wall, bench::Series& cpu, CDibSurface& picture) {
            const double cpuStart = ProcessCpuSeconds();
            wall.times.push_back(bench::TimeOnce(draw));
            cpu.times.push_back(ProcessCpuSeconds() - cpuStart);
            picture.EnsureSize(kWidth, kHeight);
            picture.CopyFrom(view.GetDibSurface());
        };
        auto alone = [&] {
            render::SetBandThreads(1);
            once(times.wallOne, times.cpuOne, oneThread);
            render::SetBandThreads(threads);
        };
        if (round % 2)
            alone();
        once(times.wall, times.cpu, banded);
        if (round % 2 == 0)
            alone();
        if (!std::equal(banded.GetBits(), banded.GetBits() + static_cast<std::size_t>(kWidth) * kHeight,
                        oneThread.GetBits())) {
            std::fprintf(stderr, "stage_bench: %s %d drawn in bands differs from the one-thread picture\n", name,
                         round);
            same = false;
        }
        keep(banded, name, round);
    };
    for (int r = 0; r < rounds; ++r) {
        if (timeRedraw)
            time(redraw, "redraw", r, [&] { DrawTimelineFrame(view, movie, 0, 0, origin, 1.0f); });
        if (timeStep)
            time(step, "step", r, [&] { DrawTimelineFrame(view, movie, 0, 1 + r % 10, origin, 1.0f); });
        if (timeSlide)
            time(slide, "slide", r, [&] { DrawTimelineFrame(view, movie, 1, 1 + r % 10, origin, 1.0f); });
    }
    bench::Series loadWall, loadCpu;
    bool loaded = false;
    if (timeLoad) {
        render::SetBandThreads(1);
        int r = 0;
        loaded = TimeBesideBusyLoop(
            rounds, [&] { DrawTimelineFrame(view, movie, 0, 1 + r++ % 10, origin, 1.0f); }, loadWall, loadCpu);
        render::SetBandThreads(threads);
        if (!loaded)
            std::fprintf(stderr, "stage_bench: the load case could not start its busy loop\n");
    }
    std::printf("stage %d x %d, %d records on the key frame, %d rounds, drawn on %d threads (bands) and on one\n",
                kWidth, kHeight, first->Shapes().GetSize(), rounds, threads);
    std::printf("%-34s %9s %9s %9s | %9s %9s\n", "case (median ms)", "wall", "min", "cpu", "1t wall", "1t cpu");
    const std::pair<const char*, const CaseTimes*> rows[] = {
        {"redraw of the key frame", &redraw},
        {"playback step (in-between frame)", &step},
        {"playback step, whole-pixel slide", &slide}};
    for (const auto& [name, series] : rows)
        if (!series->wall.times.empty())
            std::printf("%-34s %9.2f %9.2f %9.2f | %9.2f %9.2f\n", name, series->wall.Median() * 1e3,
                        series->wall.Min() * 1e3, series->cpu.Median() * 1e3, series->wallOne.Median() * 1e3,
                        series->cpuOne.Median() * 1e3);
    if (loaded)
        std::printf("%-34s %9s %9s %9s | %9.2f %9.2f\n", "playback step beside a busy loop", "", "", "",
                    loadWall.Median() * 1e3, loadCpu.Median() * 1e3);
    if (!redraw.wall.times.empty())
        bench::PrintGoal("key frame redraw at 1920 x 1080", "at most 8 ms (median wall time)",
                         bench::Fixed(redraw.wall.Median() * 1e3) + " ms on " + std::to_string(threads) + " threads",
                         redraw.wall.Median() <= 8e-3);
    if (!step.wall.times.empty()) {
        // On this machine as it is, however busy.
        bench::PrintGoal("playback step at 1920 x 1080, 1,100 records", "at most 4 ms (median wall time)",
                         bench::Fixed(step.wall.Median() * 1e3) + " ms on " + std::to_string(threads) + " threads",
                         step.wall.Median() <= 4e-3);
        bench::PrintGoal("playback step at 1920 x 1080, 1,100 records", "at most 8 ms on one thread",
                         bench::Fixed(step.wallOne.Median() * 1e3) + " ms on 1 thread", step.wallOne.Median() <= 8e-3);
    }
    if (loaded)
        bench::PrintGoal("playback step beside a busy loop on its core", "at most 8 ms on one thread",
                         bench::Fixed(loadWall.Median() * 1e3) + " ms (" + bench::Fixed(loadCpu.Median() * 1e3) +
                             " ms CPU)",
                         loadWall.Median() <= 8e-3);
    if (!same) {
        SetDocumentHost(nullptr);
        return 1;
    }
    SetDocumentHost(nullptr);
    std::error_code ignored;
    fs::remove_all(work, ignored);
    return 0;
}
