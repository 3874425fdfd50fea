#include "Differential.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "../model/clients/CommandSupport.h"
#include "Build.h"
#include "FrameHold.h"
#include "RuffleHarness.h"
#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "platform/Messages.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace differential {

namespace {

// A page is ready once its main timeline stands and its images are in; a
// page of the own runtime answers the steps' calls under the same name, its
// clock stopped so that the steps drive it.
const char* const kReady = "window.MC && MC.root() && MC.root().stage && (!window._preloader || _preloader.loaded)";
const char* const kOwnReady = "window.Core && Core.root() && (window.MC = {root: Core.root}) && (Core.paused = true)";

bool Has(const std::vector<std::string>& list, const char* item)
{
    return std::find(list.begin(), list.end(), item) != list.end();
}
// The change shows at a compared frame: one past the start of a span that
// has it (`between`: inside the span, not at its end).
bool Shown(const Document& d, const Object& o, const char* change, bool between = false)
{
    for (int k = 0; k + 1 < d.KeyFrames(); ++k)
        if (Has(Changes(o, k), change))
            for (int m : d.moments)
                if (m > d.FrameOfKey(k) && (!between || m < d.FrameOfKey(k + 1)))
                    return true;
    return false;
}
// The object is see-through at a compared frame.
bool Fades(const Document& d, const Object& o)
{
    for (int m : d.moments) {
        int k = 0;
        while (k + 1 < d.KeyFrames() && d.FrameOfKey(k + 1) <= m)
            ++k;
        const std::size_t at = static_cast<std::size_t>(k);
        if (o.poses[at].transparency != 0 ||
            (m > d.FrameOfKey(k) && at + 1 < o.poses.size() && o.poses[at + 1].transparency != 0))
            return true;
    }
    return false;
}
// Kinds placed by a matrix of their own.
bool Placed(const Object& o)
{
    return o.kind == Kind::Drawn || o.kind == Kind::Text || o.kind == Kind::Clip || o.kind == Kind::Button;
}

// The program under test; a long run may name a copy of its own.
std::string Program()
{
    const char* other = std::getenv("PELLWICK_DIFFERENTIAL_PROGRAM");
    return other && *other ? other : PELLWICK_PROGRAM;
}

// Runs the tasks `jobs` at a time.
void RunAll(std::vector<std::function<void()>>& tasks, int jobs)
{
    std::atomic<std::size_t> next{0};
    std::vector<std::thread> threads;
    for (int j = 0; j < std::max(1, jobs); ++j)
        threads.emplace_back([&] {
            for (std::size_t i = next++; i < tasks.size(); i = next++)
                tasks[i]();
        });
    for (std::thread& t : threads)
        t.join();
}

double Psnr(const fs::path& a, const fs::path& b)
{
    if (!fs::exists(a) || !fs::exists(b))
        return 0;
    const clients::ProcessResult r = clients::RunProcess({"/usr/bin/compare", "-metric", "PSNR", a.string(), b.string(), "null:"}, 60);
    return ParsePsnr(r.err.empty() ? r.out : r.err);
}

std::string Tail(const std::string& text)
{
    std::string line = text.size() > 300 ? "..." + text.substr(text.size() - 300) : text;
    std::replace(line.begin(), line.end(), '\n', ' ');
    return line;
}

// What one document needs from the players, filled as its files are made.
struct Job {
    const Document* document;
    fs::path folder;
    std::string problem;            // the document could not be made
    std::map<Runtime, std::string> refused;  // an export that failed, with its words
    std::set<int> frames;           // drawn by render
    std::vector<int> buttons;       // pressed
    std::map<Runtime, std::size_t> page;      // its page in the page list
    std::vector<std::size_t> movies;          // its movies in the Ruffle list
    Verdict verdict;
};

fs::path Rendered(const Job& job, int frame) { return job.folder / ("render-" + std::to_string(frame) + ".png"); }
fs::path Shot(const Job& job, Runtime runtime, const std::string& what)
{
    return job.folder / (std::string(RuntimeName(runtime)) + "-" + what + ".png");
}

}  // namespace

const char* RuntimeName(Runtime runtime)
{
    switch (runtime) {
    case Runtime::Swf: return "swf";
    case Runtime::CreateJs: return "createjs";
    case Runtime::Own: return "own";
    }
    return "?";
}

const std::vector<Known>& KnownDifferences()
{
    static const std::vector<Known> known = {
        // CreateJS runtime.
        {"a shape's colour tween is dropped: the page keeps the first colour", Runtime::CreateJs,
         [](const Document& d, const Object& o) {
             return o.kind == Kind::Shape && o.fill == Fill::Solid && Shown(d, o, "colour");
         }},
        {"a drawn symbol's colour tween is dropped", Runtime::CreateJs,
         [](const Document& d, const Object& o) {
             return o.kind == Kind::Drawn && o.fill == Fill::Solid && Shown(d, o, "colour");
         }},
        {"a static text neither turns nor scales", Runtime::CreateJs,
         [](const Document& d, const Object& o) {
             return o.kind == Kind::Text && (Shown(d, o, "rotation") || Shown(d, o, "scale"));
         }},
        {"a button made from a shape has empty states", Runtime::CreateJs,
         [](const Document&, const Object& o) { return o.kind == Kind::Button && o.face == Face::Shape; }},
        {"a group is refused", Runtime::CreateJs,
         [](const Document&, const Object& o) {
             return o.kind == Kind::Group || (o.kind == Kind::Button && o.face == Face::Group);
         }},
        // The program's own runtime.
        {"a clip is drawn as an empty container", Runtime::Own,
         [](const Document&, const Object& o) { return o.kind == Kind::Clip; }},
        {"a text's ink stands 8 px lower than in render", Runtime::Own,
         [](const Document&, const Object& o) {
             return o.kind == Kind::Text || (o.kind == Kind::Button && o.face == Face::Text);
         }},
        {"a text field is refused", Runtime::Own,
         [](const Document&, const Object& o) { return o.kind == Kind::Field; }},
        {"a group is refused", Runtime::Own,
         [](const Document&, const Object& o) { return o.kind == Kind::Group; }},
        {"a button made from a group is an empty container", Runtime::Own,
         [](const Document&, const Object& o) { return o.kind == Kind::Button && o.face == Face::Group; }},
        {"the movie's background picture is dropped", Runtime::Own,
         [](const Document& d, const Object&) { return d.background; }},
        {"a border fades with its body's transparency", Runtime::Own,
         [](const Document& d, const Object& o) {
             return (o.border || o.kind == Kind::Line) && Fades(d, o) && o.kind != Kind::Button && o.kind != Kind::Clip;
         }},
        {"rotation is blended matrix term by matrix term", Runtime::Own,
         [](const Document& d, const Object& o) { return Placed(o) && Shown(d, o, "rotation", true); }},
        // Found by this check.
        {"a text field is a fixed element of the page in every key frame at once, its moves and fades not "
         "played; alone it leaves the page without a script",
         Runtime::CreateJs, [](const Document&, const Object& o) { return o.kind == Kind::Field; }},
        {"a drawn symbol's picture fill stands shifted against render's tiles (the page and the SWF agree)",
         Runtime::CreateJs,
         [](const Document&, const Object& o) { return o.kind == Kind::Drawn && o.fill == Fill::Bitmap; }},
        {"a drawn symbol's picture fill stands shifted against render's tiles (the page and the SWF agree)",
         Runtime::Swf,
         [](const Document&, const Object& o) { return o.kind == Kind::Drawn && o.fill == Fill::Bitmap; }},
        {"a picture's transparency tween is dropped: the image keeps its first opacity", Runtime::CreateJs,
         [](const Document& d, const Object& o) { return o.kind == Kind::Picture && Shown(d, o, "transparency"); }},
        {"a turned clip's or button's picture fill: render draws it upright, the player turns it", Runtime::Swf,
         [](const Document& d, const Object& o) {
             return (o.kind == Kind::Clip || o.kind == Kind::Button) && o.fill == Fill::Bitmap && Shown(d, o, "rotation");
         }},
        {"a turned clip's or button's picture fill: render draws it upright, the page turns it", Runtime::CreateJs,
         [](const Document& d, const Object& o) {
             return (o.kind == Kind::Clip || o.kind == Kind::Button) && o.fill == Fill::Bitmap && Shown(d, o, "rotation");
         }},
        {"a drawn symbol's picture fill is drawn in the symbol's plain colour", Runtime::Own,
         [](const Document&, const Object& o) { return o.kind == Kind::Drawn && o.fill == Fill::Bitmap; }},
    };
    return known;
}

bool Names(const Known& known, const Document& document)
{
    return std::any_of(document.objects.begin(), document.objects.end(),
                       [&](const Object& o) { return known.names(document, o); });
}

std::vector<Difference> Verdict::Unexplained(const Document& document) const
{
    std::vector<Difference> out;
    for (const Difference& d : differences) {
        bool explained = false;
        for (const Known& k : KnownDifferences())
            explained = explained || (k.runtime == d.runtime && Names(k, document));
        if (!explained)
            out.push_back(d);
    }
    return out;
}

bool Verdict::Differs(Runtime runtime) const
{
    return std::any_of(differences.begin(), differences.end(), [&](const Difference& d) { return d.runtime == runtime; });
}

Checker::Checker(fs::path folder, int jobs) : m_Folder(std::move(folder)), m_Jobs(jobs)
{
    // The program finds its resources as the suite's tests do.
    setenv("PELLWICK_HOME", PELLWICK_BUILD_DIR "/resources", 0);
    setenv("PELLWICK_PROGRESS_MS", "3600000", 0);
}

fs::path Checker::FolderOf(const std::string& tag, std::size_t i) const
{
    return m_Folder / tag / ("document-" + std::to_string(i));
}

std::vector<Verdict> Checker::Run(const std::vector<Document>& documents, const std::string& tag)
{
    std::vector<Job> jobs(documents.size());
    fs::remove_all(m_Folder / tag);
    // Made and saved one after the other: the model has one document host.
    for (std::size_t i = 0; i < documents.size(); ++i) {
        Job& job = jobs[i];
        job.document = &documents[i];
        job.folder = FolderOf(tag, i);
        for (Runtime runtime : {Runtime::CreateJs, Runtime::Own})
            fs::create_directories(job.folder / RuntimeName(runtime));
        std::ofstream(job.folder / "document.json") << ToJson(documents[i]).dump(1) << "\n";
        platform::ScopedMessageRecorder messages;
        messages.Answer(platform::IDYES);
        CZevDoc doc;
        CDocumentHost* previous = SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        doc.m_BugReportPath = job.folder / "bugreport.txt";
        std::string problem;
        if (doc.OnNewDocument() != 1)
            problem = "no new document: " + messages.LastText();
        else if (Build(documents[i], doc, job.folder, problem)) {
            for (int own = 0; own < 2 && problem.empty(); ++own) {
                doc.m_Html5Export = own;
                if (doc.OnSaveDocument((job.folder / (own ? "own.zev" : "createjs.zev")).string()) != 1)
                    problem = "cannot save: " + messages.LastText();
            }
        }
        SetDocumentHost(previous);
        job.problem = problem;
        for (int m : documents[i].moments)
            job.frames.insert(m);
        job.buttons = documents[i].ClickedButtons();
        for (int b : job.buttons) {
            job.frames.insert(0);
            job.frames.insert(documents[i].FrameOfKey(documents[i].objects[static_cast<std::size_t>(b)].target));
        }
    }

    // The exports and drawings, a few programs at a time.
    std::vector<std::function<void()>> tasks;
    std::mutex lock;
    for (Job& job : jobs) {
        if (!job.problem.empty())
            continue;
        for (Runtime runtime : kRuntimes)
            tasks.push_back([&job, runtime, &lock] {
                const fs::path zev = job.folder / (runtime == Runtime::Own ? "own.zev" : "createjs.zev");
                std::vector<std::string> args = {Program(), "export", zev.string()};
                if (runtime == Runtime::Swf)
                    args.insert(args.end(), {"--swf", "-o", (job.folder / "movie.swf").string()});
                else
                    args.insert(args.end(), {"--html5", "-o", (job.folder / RuntimeName(runtime) / "page.html").string()});
                const clients::ProcessResult r = clients::RunProcess(args, 240);
                // A kind left out of the page is a difference too.
                const bool leftOut = r.err.find("not exported to HTML5 yet") != std::string::npos;
                if (r.exitCode != 0 || leftOut) {
                    std::lock_guard<std::mutex> guard(lock);
                    job.refused[runtime] = (r.exitCode != 0 ? "refused (exit " + std::to_string(r.exitCode) + "): "
                                                            : "left out of the page: ") + Tail(r.err + r.out);
                }
            });
        for (int frame : job.frames)
            tasks.push_back([&job, frame, &lock] {
                const clients::ProcessResult r = clients::RunProcess(
                    {Program(), "render", (job.folder / "createjs.zev").string(), "--frame", std::to_string(frame + 1),
                     "--movie", "-o", Rendered(job, frame).string()}, 240);
                if (r.exitCode != 0) {
                    std::lock_guard<std::mutex> guard(lock);
                    job.problem = "render of frame " + std::to_string(frame) + " failed: " + Tail(r.err);
                }
            });
    }
    RunAll(tasks, m_Jobs);

    // Both page runtimes in one browser, every movie in one player.
    json pages = json::array();
    std::vector<clients::BatchMovie> movies;
    for (Job& job : jobs) {
        if (!job.problem.empty())
            continue;
        const Document& d = *job.document;
        for (Runtime runtime : {Runtime::CreateJs, Runtime::Own}) {
            if (job.refused.count(runtime) && job.refused[runtime].rfind("refused", 0) == 0)
                continue;
            const bool own = runtime == Runtime::Own;
            const char* canvas = own ? "canvas" : "#canvas1";
            json steps = json::array();
            for (int frame : d.moments)
                steps.push_back({{"frame", frame}, {"canvas", canvas},
                                 {"screenshot", Shot(job, runtime, "frame-" + std::to_string(frame)).string()}});
            for (int b : job.buttons) {
                const auto [x, y] = PressPoint(d, b, 0);
                steps.push_back({{"frame", 0}, {"canvas", canvas},
                                 {"screenshot", Shot(job, runtime, "before-press-" + std::to_string(b)).string()}});
                steps.push_back({{"click", json::array({x, y})}, {"canvas", canvas}});
                steps.push_back({{"eval", "MC.root().stage && MC.root().stage.update(), MC.root().currentFrame"}});
                steps.push_back({{"screenshot", Shot(job, runtime, "press-" + std::to_string(b)).string()},
                                 {"selector", canvas}});
            }
            job.page[runtime] = pages.size();
            pages.push_back({{"page", fs::relative(job.folder / RuntimeName(runtime) / "page.html", m_Folder).string()},
                             {"ready", own ? kOwnReady : kReady},
                             {"steps", steps}});
        }
        if (job.refused.count(Runtime::Swf))
            continue;
        for (int frame : d.moments) {
            const fs::path held = job.folder / ("held-" + std::to_string(frame) + ".swf");
            if (!HoldAtFrame(job.folder / "movie.swf", held, frame)) {
                job.refused[Runtime::Swf] = "the movie cannot be held at frame " + std::to_string(frame);
                break;
            }
            clients::BatchMovie movie{held, {}};
            movie.options.frames = 2;
            movie.options.screenshot = Shot(job, Runtime::Swf, "frame-" + std::to_string(frame));
            job.movies.push_back(movies.size());
            movies.push_back(movie);
        }
        for (int b : job.buttons) {
            const fs::path held = job.folder / "held-0.swf";
            if (!fs::exists(held) && !HoldAtFrame(job.folder / "movie.swf", held, 0))
                continue;
            clients::BatchMovie movie{held, {}};
            movie.options.frames = 2;
            movie.options.clicks = {PressPoint(d, b, 0)};
            movie.options.screenshot = Shot(job, Runtime::Swf, "press-" + std::to_string(b));
            job.movies.push_back(movies.size());
            movies.push_back(movie);
        }
    }
    json report;
    if (!pages.empty()) {
        const fs::path list = m_Folder / (tag + "-pages.json");
        std::ofstream(list) << json{{"root", m_Folder.string()}, {"pages", pages}}.dump(1);
        const int timeout = 30000 + 4000 * static_cast<int>(pages.size());
        const clients::ProcessResult r = clients::RunProcess(
            {"/usr/bin/node", PELLWICK_CLIENTS_DIR "/html5-run.mjs", "--batch", list.string(), "--timeout",
             std::to_string(timeout)}, timeout / 1000 + 60);
        const std::size_t brace = r.out.find('{');
        report = json::parse(brace == std::string::npos ? "{}" : r.out.substr(brace), nullptr, false);
        if (!report.is_object() || !report.value("ok", false))
            for (Job& job : jobs)
                for (const auto& [runtime, index] : job.page)
                    job.verdict.differences.push_back({runtime, -1, "the browser gave no report: " + Tail(r.out + r.err)});
    }
    std::vector<clients::RuffleResult> played;
    if (!movies.empty())
        played = clients::RunRuffleBatch(movies, 60000 + 3000 * static_cast<int>(movies.size()));

    // The verdicts.
    std::vector<Verdict> verdicts;
    for (Job& job : jobs) {
        const Document& d = *job.document;
        Verdict& v = job.verdict;
        if (!job.problem.empty()) {
            for (Runtime runtime : kRuntimes)
                v.differences.push_back({runtime, -1, "the document was not made: " + job.problem});
            verdicts.push_back(v);
            continue;
        }
        for (const auto& [runtime, words] : job.refused)
            v.differences.push_back({runtime, -1, words});
        // `render` draws a text field as a crossed box, a player as its
        // text: the boxes' span over the key frames is left out of both.
        std::string boxes;
        for (const Object& o : d.objects)
            if (o.kind == Kind::Field) {
                int left = kStageWidth, top = kStageHeight, right = 0, bottom = 0;
                for (const Pose& p : o.poses) {
                    left = std::min(left, p.x - 54), right = std::max(right, p.x + 54);
                    top = std::min(top, p.y - 19), bottom = std::max(bottom, p.y + 19);
                }
                boxes += " -draw 'rectangle " + std::to_string(left) + "," + std::to_string(top) + " " +
                         std::to_string(right) + "," + std::to_string(bottom) + "'";
            }
        auto withoutFields = [&](const fs::path& png) {
            if (boxes.empty() || !fs::exists(png))
                return png;
            const fs::path plain = png.parent_path() / (png.stem().string() + "-no-fields.png");
            std::string out;
            RunCommand("convert '" + png.string() + "' -fill white -stroke white" + boxes + " '" + plain.string() + "'",
                       out);
            return plain;
        };
        auto compare = [&](Runtime runtime, int frame, const fs::path& shot, const std::string& what) {
            const double psnr = Psnr(withoutFields(shot), withoutFields(Rendered(job, frame)));
            if (psnr < kLeastPsnr) {
                char figure[64];
                std::snprintf(figure, sizeof figure, "%.1f dB", psnr);
                v.differences.push_back({runtime, frame, what + ": " + figure + " against render (least " +
                                                             std::to_string(static_cast<int>(kLeastPsnr)) + "), " +
                                                             shot.string()});
            }
        };
        if (report.is_object() && report.value("ok", false))
            for (const auto& [runtime, index] : job.page) {
                const json& page = report["pages"][index];
                if (!page["errors"].empty())
                    v.differences.push_back({runtime, -1, "the page reports errors: " + Tail(page["errors"].dump())});
                for (int frame : d.moments)
                    compare(runtime, frame, Shot(job, runtime, "frame-" + std::to_string(frame)), "the picture");
                const json& results = page["results"];
                std::size_t at = d.moments.size();
                for (int b : job.buttons) {
                    const int target = d.FrameOfKey(d.objects[static_cast<std::size_t>(b)].target);
                    // The frame step, the press, the frame it reports, the picture.
                    const int reached = results.size() > at + 2 && results[at + 2].is_number_integer()
                                            ? results[at + 2].get<int>() : -1;
                    if (reached != target)
                        v.differences.push_back({runtime, 0, "a press on button " + std::to_string(b) + " goes to frame " +
                                                                 std::to_string(reached) + ", not " + std::to_string(target)});
                    else
                        compare(runtime, target, Shot(job, runtime, "press-" + std::to_string(b)),
                                "the picture after a press on button " + std::to_string(b));
                    at += 4;
                }
            }
        if (!job.refused.count(Runtime::Swf)) {
            std::size_t at = 0;
            for (int frame : d.moments) {
                if (at < job.movies.size() && job.movies[at] < played.size() && !played[job.movies[at]].ran)
                    v.differences.push_back({Runtime::Swf, frame, "Ruffle did not play it: " +
                                                                      Tail(played[job.movies[at]].report)});
                else
                    compare(Runtime::Swf, frame, Shot(job, Runtime::Swf, "frame-" + std::to_string(frame)), "the picture");
                ++at;
            }
            for (int b : job.buttons) {
                const int target = d.FrameOfKey(d.objects[static_cast<std::size_t>(b)].target);
                compare(Runtime::Swf, target, Shot(job, Runtime::Swf, "press-" + std::to_string(b)),
                        "the picture after a press on button " + std::to_string(b));
                ++at;
            }
        }
        verdicts.push_back(v);
    }
    return verdicts;
}

void Tally::Add(const Document& document, const Verdict& verdict)
{
    std::set<std::string> kinds;
    for (const Object& o : document.objects) {
        kinds.insert(KindName(o.kind));
        if (o.kind == Kind::Button)
            kinds.insert(std::string("button of ") + FaceName(o.face));
        if (o.kind != Kind::Picture && o.kind != Kind::Text && o.kind != Kind::Field && o.kind != Kind::Line)
            kinds.insert(std::string(FillName(o.fill)) + " fill");
        if (o.border)
            kinds.insert("border");
        for (const std::string& c : AllChanges(o))
            kinds.insert("tween " + c);
    }
    if (document.background)
        kinds.insert("background picture");
    const std::vector<Difference> unexplained = verdict.Unexplained(document);
    for (Runtime runtime : kRuntimes) {
        const bool differs = verdict.Differs(runtime);
        const bool odd = std::any_of(unexplained.begin(), unexplained.end(),
                                     [&](const Difference& d) { return d.runtime == runtime; });
        for (const std::string& kind : kinds) {
            Row& row = rows[kind][runtime];
            (odd ? row.unexplained : differs ? row.known : row.held)++;
        }
    }
}

std::string Tally::Table() const
{
    std::ostringstream out;
    char line[160];
    std::snprintf(line, sizeof line, "%-22s", "documents with");
    out << line;
    for (Runtime runtime : kRuntimes) {
        std::snprintf(line, sizeof line, " | %-8s held known other", RuntimeName(runtime));
        out << line;
    }
    out << "\n";
    for (const auto& [kind, byRuntime] : rows) {
        std::snprintf(line, sizeof line, "%-22s", kind.c_str());
        out << line;
        for (Runtime runtime : kRuntimes) {
            const auto found = byRuntime.find(runtime);
            const Row row = found == byRuntime.end() ? Row{} : found->second;
            std::snprintf(line, sizeof line, " | %8s %4d %5d %5d", "", row.held, row.known, row.unexplained);
            out << line;
        }
        out << "\n";
    }
    return out.str();
}

std::string Tally::Json() const
{
    json out = json::object();
    for (const auto& [kind, byRuntime] : rows)
        for (const auto& [runtime, row] : byRuntime)
            out[kind][RuntimeName(runtime)] = {row.held, row.known, row.unexplained};
    return out.dump(1);
}

}  // namespace differential
