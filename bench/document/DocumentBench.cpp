// Opens generated ".zev" documents of a given size in two shapes (many
// library clips of 50 key frames; one long main timeline), stored plain and
// gzip-compressed, and sets the times beside references on the same bytes:
// the plain open against reading the file and counting its lines, the
// compressed open against `gzip -dc` of it, the save of the opened document
// against `wc -l` of the plain file, all in CPU time. Peak memory of one open
// (in a run of its own) is given over the text size, whole and less the
// program's code read in for it.
//
//   document_bench [rounds] [megabytes...]     (default: 5 rounds, 1 10 50)
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GzipText.h"
#include "../common/Processes.h"
#include "../common/Rounds.h"
#include "document/ZevDoc.h"
#include "model/MainFrameState.h"
#include "model/movie/ZevMovie.h"
#include "platform/Folders.h"
#include "platform/Messages.h"

namespace fs = std::filesystem;

namespace {

void Line(std::string& text, const std::string& line) {
    text += line;
    text += '\n';
}

std::string Header() {
    std::string text;
    for (const char* line : {"$v$", "113", "$mw$", "640", "$mh$", "480", "$fr$", "12", "$bgc$", "255", "$jpeg$", "",
                             "$xi$", "3", "$yi$", "4", "$q$", "80", "$sq$", "70", "$sb$", "5", "$dt$", "8"})
        Line(text, line);
    return text;
}

void MovieRecord(std::string& text, int saveIndex, int frames) {
    for (const std::string& line :
         {std::string("$fnm$"), std::string("$si$"), std::to_string(saveIndex), std::string("$nr$"), std::string("1"),
          std::string("$des$"), std::string("about"), std::string("$lnk$"), std::string(), std::string("$cl$"),
          std::string(), std::string("$bc$"), std::string(), std::string("$ex$"), std::string("1"),
          std::string("$nso$"), std::string("0"), std::string("$nbi$"), std::string("0"), std::string("$ncp$"),
          std::string("0"), std::string("$nfo$"), std::string("0"), std::string("$ngp$"), std::string("0"),
          std::string("$nho$"), std::string("0"), std::string("$nbp$"), std::string("0"), std::string("$nsp$"),
          std::string("0"), std::string("$nfr$"), std::to_string(frames)})
        Line(text, line);
}

void KeyFrame(std::string& text, const std::string& name) {
    Line(text, "$kf$");
    Line(text, "$n$");
    Line(text, name);
    for (const char* line : {"$g$", "-1", "$t$", "-1", "$tu$", "0", "$sl$", "0", "$ss$", "0", "$nsh$", "0"})
        Line(text, line);
}

// Library clips of 50 key frames each, until the text reaches `bytes`.
std::string ManyClips(size_t bytes) {
    std::string text = Header();
    for (int clip = 0; text.size() < bytes; ++clip) {
        Line(text, "$mcl$");
        MovieRecord(text, clip + 2, 50);
        for (int frame = 0; frame < 50; ++frame)
            KeyFrame(text, "clip" + std::to_string(clip) + " frame" + std::to_string(frame));
        Line(text, "$mcel$");
    }
    MovieRecord(text, 1, 1);
    KeyFrame(text, "main");
    Line(text, "$end$");
    return text;
}

// One main timeline of key frames, until the text reaches `bytes`.
std::string LongTimeline(size_t bytes) {
    std::string frames;
    int count = 0;
    const size_t header = Header().size() + 300;
    while (frames.size() + header < bytes)
        KeyFrame(frames, "frame" + std::to_string(count++));
    std::string text = Header();
    MovieRecord(text, 1, count);
    text += frames;
    Line(text, "$end$");
    return text;
}

// Seconds to open `file` as a user does; negative when the open failed.
double Open(const fs::path& file) {
    CZevDoc doc;
    CDocumentHost* previous = SetDocumentHost(&doc);
    doc.m_ComponentsLoaded = 1;
    doc.m_Defaults.m_ObjectLibrary = 0;
    const double start = bench::ThreadCpuSeconds();
    const int opened = doc.OnOpenDocument(file);
    const double seconds = bench::ThreadCpuSeconds() - start;
    SetDocumentHost(previous);
    return opened ? seconds : -1;
}

// Seconds to save the opened `file` to `target` as File > Save As does;
// negative when the open or the save failed.
double Save(const fs::path& file, const fs::path& target) {
    CZevDoc doc;
    CDocumentHost* previous = SetDocumentHost(&doc);
    doc.m_ComponentsLoaded = 1;
    doc.m_Defaults.m_ObjectLibrary = 0;
    double seconds = -1;
    if (doc.OnOpenDocument(file)) {
        const double start = bench::ThreadCpuSeconds();
        const int saved = doc.OnSaveDocument(target);
        seconds = saved ? bench::ThreadCpuSeconds() - start : -1;
    }
    SetDocumentHost(previous);
    return seconds;
}

// Reading the bytes: the file into memory and its lines counted.
double ReadBytes(const fs::path& file) {
    const double start = bench::ThreadCpuSeconds();
    std::ifstream in(file, std::ios::binary);
    std::string bytes(static_cast<size_t>(fs::file_size(file)), '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    size_t lines = static_cast<size_t>(std::count(bytes.begin(), bytes.end(), '\n'));
    const double seconds = bench::ThreadCpuSeconds() - start;
    return lines ? seconds : -1;
}

// A size of this process from /proc/self/status ("VmHWM:", the largest
// resident size so far; "RssFile:", the resident pages of files such as the
// program's code), in bytes.
double StatusBytes(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::atof(line.c_str() + std::strlen(field)) * 1024;
    return 0;
}

struct Peak {
    double bytes = -1;  // the peak an open adds
    double code = -1;   // of it, pages of the program's and libraries' files
};

// Peak memory an open adds: this program run again to open the file once and
// report its peak, against a run that opens nothing. The code the open runs
// for the first time is read into memory too; it is told apart (file pages
// stay once read, so their count at the end stands for the one at the peak).
Peak PeakOfOpen(const std::string& self, const fs::path& file, const fs::path& report) {
    auto run = [&](const std::string& argument) {
        Peak peak;
        if (!bench::RunCommand({self, "--open-once", argument}, report.string()).ok)
            return peak;
        std::ifstream in(report);
        in >> peak.bytes >> peak.code;
        return peak;
    };
    const Peak open = run(file.string()), idle = run("");
    if (open.bytes < 0 || idle.bytes < 0 || open.code < 0 || idle.code < 0)
        return {};
    return {open.bytes - idle.bytes, open.code - idle.code};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "--open-once") == 0) {
        platform::RecordingMessageSink sink;
        platform::SetMessageSink(&sink);
        CScopedMainFrameState frame;
        if (*argv[2] == 0 || Open(argv[2]) >= 0) {
            std::printf("%.0f %.0f\n", StatusBytes("VmHWM:"), StatusBytes("RssFile:"));
            return 0;
        }
        std::fprintf(stderr, "document_bench: %s did not open: %s\n", argv[2], sink.LastText().c_str());
        return 1;
    }
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::max(1, std::atoi(argv[i])));
    if (sizes.empty())
        sizes = {1, 10, 50};
    platform::RecordingMessageSink sink;
    platform::SetMessageSink(&sink);
    CScopedMainFrameState frame;
    const fs::path temp = platform::TempFolder();
    // Opening moves the working folder, so the program is named absolutely.
    const std::string self = fs::read_symlink("/proc/self/exe").string();

    bench::Table table({"document", "MB", "open min / median (ms)", "MB/s", "open/read min / median",
                        "open gz/gzip -dc min / median", "peak / text", "less code", "save MB/s",
                        "save/wc -l min / median"});
    bool failed = false;
    struct Goal {
        std::string work;
        double rate;
    };
    std::vector<Goal> opens, saves;
    struct Shape {
        const char* name;
        std::string (*generate)(size_t);
    };
    for (const Shape& shape : {Shape{"many clips", ManyClips}, Shape{"one timeline", LongTimeline}})
        for (int megabytes : sizes) {
            const std::string text = shape.generate(static_cast<size_t>(megabytes) * 1000 * 1000);
            const fs::path plain = temp / "document-bench.zev", packed = temp / "document-bench-gz.zev";
            const fs::path saved = temp / "document-bench-saved.zev";
            std::ofstream(plain, std::ios::binary) << text;
            std::ofstream(packed, std::ios::binary) << Gzip(text);
            const auto series = bench::Interleave(
                rounds, {[&] { return Open(plain); }, [&] { return ReadBytes(plain); }, [&] { return Open(packed); },
                         [&] { return bench::RunCommand({"gzip", "-dc", packed.string()}).cpu; },
                         [&] { return Save(plain, saved); },
                         [&] { return bench::RunCommand({"wc", "-l", plain.string()}).cpu; }});
            if (series[0].Min() < 0 || series[2].Min() < 0 || series[4].Min() < 0) {
                std::fprintf(stderr, "document_bench: the %s document of %d MB did not open or save: %s\n", shape.name,
                             megabytes, sink.LastText().c_str());
                failed = true;
                continue;
            }
            const double mb = static_cast<double>(text.size()) / 1e6;
            const Peak peak = PeakOfOpen(self, packed, temp / "document-bench-peak.txt");
            const double size = static_cast<double>(text.size());
            table.Add({shape.name, bench::Fixed(mb, 1),
                       bench::Fixed(series[0].Min() * 1e3, 1) + " / " + bench::Fixed(series[0].Median() * 1e3, 1),
                       bench::Fixed(mb / series[0].Median(), 0), bench::RatioCell({series[0], series[1]}),
                       bench::RatioCell({series[2], series[3]}), bench::Fixed(peak.bytes / size),
                       bench::Fixed((peak.bytes - peak.code) / size),
                       bench::Fixed(mb / series[4].Median(), 0), bench::RatioCell({series[4], series[5]})});
            const std::string where = std::string(shape.name) + ", " + std::to_string(megabytes) + " MB";
            if (megabytes >= 10) {
                opens.push_back({"open, " + where, mb / series[0].Median()});
                saves.push_back({"save, " + where, mb / series[4].Median()});
            }
            fs::remove(plain);
            fs::remove(saved);
            fs::remove(packed);
        }
    table.Print("document: open and save of generated documents, " + std::to_string(rounds) +
                " rounds, CPU time (ratio below 1: ours faster)");
    for (const Goal& goal : opens)
        bench::PrintGoal(goal.work, "at least 300 MB/s (median)", bench::Fixed(goal.rate, 0) + " MB/s",
                         goal.rate >= 300);
    for (const Goal& goal : saves)
        bench::PrintGoal(goal.work, "at least 200 MB/s (median)", bench::Fixed(goal.rate, 0) + " MB/s",
                         goal.rate >= 200);
    return failed ? 1 : 0;
}
