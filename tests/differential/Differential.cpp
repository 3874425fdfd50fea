#include "Differential.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "../model/clients/CommandSupport.h"
#include "Build.h"
#include "FrameHold.h"
#include "PngRead.h"
#include "Regions.h"
#include "RuffleHarness.h"
#include "document/ZevDoc.h"
#include "model/DocumentHost.h"
#include "model/easing/EasingEqn.h"
#include "platform/FileSystem.h"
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

// The object's `value` stands other than `plain` at a compared frame: its
// key frame's, or a change of it over the span the frame is inside.
bool SeenOtherThan(const Document& d, const Object& o, int Pose::*value, int plain)
{
    for (int m : d.ComparedFrames()) {
        int k = 0;
        while (k + 1 < d.KeyFrames() && d.FrameOfKey(k + 1) <= m)
            ++k;
        const std::size_t at = static_cast<std::size_t>(k);
        if (at < o.poses.size() && (o.poses[at].*value != plain ||
                                    (m > d.FrameOfKey(k) && at + 1 < o.poses.size() &&
                                     o.poses[at + 1].*value != o.poses[at].*value)))
            return true;
    }
    return false;
}
// Less than opaque at a compared frame.
bool SeenFaded(const Document& d, const Object& o) { return SeenOtherThan(d, o, &Pose::transparency, 0); }
// In another colour than its first key frame's at a compared frame.
bool SeenRecoloured(const Document& d, const Object& o)
{
    return !o.poses.empty() && SeenOtherThan(d, o, &Pose::colour, o.poses[0].colour);
}
// A drawn symbol with a border, or a freehand stroke drawn as one: its
// outline always has a border (a closed stroke's edge, an open one's line).
bool BorderedSymbol(const Object& o)
{
    return (o.kind == Kind::Drawn && o.border) || (o.kind == Kind::Freehand && o.symbol);
}

bool ScaledBorderedClip(const Document& d, const Object& o)
{
    return o.kind == Kind::Clip && o.border && SeenOtherThan(d, o, &Pose::scale, 100);
}

// Less than opaque by its fade-in at a compared frame: the fade runs over
// every key frame but the last.
bool SeenFadingIn(const Document& d, const Object& o)
{
    if (o.effect != Effect::FadeIn)
        return false;
    const std::set<int> frames = d.ComparedFrames();
    return !frames.empty() && *frames.begin() < d.FrameOfKey(d.KeyFrames() - 1);
}

// A shape filled with a picture whose border shows, alone or in a group.
bool BorderedPicture(const Object& o)
{
    if (o.kind == Kind::Shape)
        return o.fill == Fill::Bitmap && o.border;
    return o.kind == Kind::Group && std::any_of(o.members.begin(), o.members.end(), [](const Member& m) {
               return m.fill == Fill::Bitmap && m.border;
           });
}

// A gradient fill, alone or in a group.
bool HasGradient(const Object& o)
{
    if (o.kind == Kind::Shape)
        return o.fill == Fill::Gradient;
    return o.kind == Kind::Group && std::any_of(o.members.begin(), o.members.end(),
                                                [](const Member& m) { return m.fill == Fill::Gradient; });
}
// Whether a compared frame falls between two key frames whose colour or
// transparency differ, the span eased.
bool SeenEasedFade(const Document& d, const Object& o)
{
    for (int m : d.ComparedFrames()) {
        int k = 0;
        while (k + 1 < d.KeyFrames() && d.FrameOfKey(k + 1) <= m)
            ++k;
        const std::size_t at = static_cast<std::size_t>(k);
        if (m > d.FrameOfKey(k) && at + 1 < o.poses.size() && o.poses[at].easing != 0 &&
            (o.poses[at + 1].transparency != o.poses[at].transparency || o.poses[at + 1].colour != o.poses[at].colour))
            return true;
    }
    return false;
}

// The turn at frame m: its key frame's, or the eased mix over the span m
// is inside (the frame's place in the span through the first key frame's
// easing).
double TurnAt(const Document& d, const Object& o, int m)
{
    int k = 0;
    while (k + 1 < d.KeyFrames() && d.FrameOfKey(k + 1) <= m)
        ++k;
    const std::size_t at = static_cast<std::size_t>(k);
    if (at >= o.poses.size())
        return 0;
    if (m == d.FrameOfKey(k) || at + 1 >= o.poses.size())
        return o.poses[at].turn;
    const double t = static_cast<double>(m - d.FrameOfKey(k)) / (d.FrameOfKey(k + 1) - d.FrameOfKey(k));
    const std::unique_ptr<CEasingEqn> easing = CEasingEqn::Create(o.poses[at].easing);
    const double ratio = easing ? easing->Evaluate(static_cast<float>(t)) : t;
    return o.poses[at].turn + (o.poses[at + 1].turn - o.poses[at].turn) * ratio;
}
// A line of four corners whose sides stand within a degree of the axes,
// not on them, at a compared frame (its first corner stands straight up
// unturned, so its sides lie along the axes at 45 degrees).
bool SquareLineNearlyAlongTheAxes(const Document& d, const Object& o)
{
    if (o.kind != Kind::Line || !o.border || o.corners != 4)
        return false;
    for (int m : d.ComparedFrames()) {
        const double off = std::fabs(std::remainder(TurnAt(d, o, m) - 45.0, 90.0));
        if (off > 0.001 && off < 1.0)
            return true;
    }
    return false;
}

bool HasField(const Document& d)
{
    return std::any_of(d.objects.begin(), d.objects.end(), [](const Object& o) { return o.kind == Kind::Field; });
}
// A shown text field's box covers the point where button `o` is pressed.
bool FieldOverPress(const Document& d, const Object& o)
{
    if (o.kind != Kind::Button)
        return false;
    const auto [x, y] = PressPoint(d, static_cast<int>(&o - d.objects.data()), 0);
    for (std::size_t i = 0; i < d.objects.size(); ++i) {
        double opacity = 1;
        if (d.objects[i].kind != Kind::Field)
            continue;
        const Box box = FieldBox(d, i, 0, opacity);
        // The text area stands at the field's corner, its width and height
        // those of the field's box; the browser's padding (2 px) and border
        // (1 px) on each side widen it to the right and below.
        constexpr int kTextAreaFrame = 6;
        if (opacity > 0 && x >= box.left && x < box.right + kTextAreaFrame && y >= box.top &&
            y < box.bottom + kTextAreaFrame)
            return true;
    }
    return false;
}
// The page's text areas as a page shows them: their ids, boxes on the
// canvas, opacity and whether they show.
const char* const kFieldsShown =
    "(() => { const c = (document.querySelector('#canvas1') || document.querySelector('.canvasHolder') ||"
    " document.body).getBoundingClientRect();"
    " return Array.from(document.querySelectorAll('textarea')).map(e => { const r = e.getBoundingClientRect(),"
    " s = getComputedStyle(e); return {id: e.id, x: r.left - c.left, y: r.top - c.top, opacity: +s.opacity,"
    " shown: s.visibility !== 'hidden' && s.display !== 'none' && +s.opacity > 0}; }); })()";
// What is wrong with the text areas at `frame`: each field shows once, at
// its place on the stage, as opaque as the stage has it.
std::string FieldsWrong(const Document& d, int frame, const json& shown)
{
    if (!shown.is_array())
        return "the page's text areas cannot be read: " + shown.dump();
    std::string wrong;
    for (std::size_t i = 0; i < d.objects.size(); ++i) {
        if (d.objects[i].kind != Kind::Field)
            continue;
        const std::string id = std::string(KindName(Kind::Field)) + std::to_string(i);
        double opacity = 1;
        const Box box = FieldBox(d, i, frame, opacity);
        std::vector<json> seen;
        for (const json& e : shown)
            if (e.value("id", "") == id && e.value("shown", false))
                seen.push_back(e);
        char line[200];
        if (seen.size() != 1)
            std::snprintf(line, sizeof line, "%s shows %zu times", id.c_str(), seen.size());
        else if (std::fabs(seen[0].value("x", 0.0) - box.left) > 3 || std::fabs(seen[0].value("y", 0.0) - box.top) > 3 ||
                 std::fabs(seen[0].value("opacity", 1.0) - opacity) > 0.08)
            std::snprintf(line, sizeof line, "%s stands at %.0f,%.0f with opacity %.2f, not at %d,%d with %.2f",
                          id.c_str(), seen[0].value("x", 0.0), seen[0].value("y", 0.0), seen[0].value("opacity", 1.0),
                          box.left, box.top, opacity);
        else
            continue;
        wrong += (wrong.empty() ? "the text fields: " : "; ") + std::string(line);
    }
    return wrong;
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

// The PSNR of two pictures within a box, over their red, green and blue;
// 99 where they are alike. With `reach` each pixel is matched with the
// nearest in colour of the other picture's pixels at most that far, both
// ways: edges smoothed a pixel apart agree, a thing drawn elsewhere, in
// another colour or opacity does not.
double Psnr(const rendertest::Picture& a, const rendertest::Picture& b, const Box& box, int reach = 0,
            const std::vector<Box>& skip = {})
{
    if (a.width != b.width || a.height != b.height)
        return 0;
    auto error = [](std::uint32_t p, std::uint32_t q) {
        double sum = 0;
        for (int shift = 0; shift < 24; shift += 8) {
            const double d = (static_cast<int>(p >> shift & 0xFF) - static_cast<int>(q >> shift & 0xFF)) / 255.0;
            sum += d * d;
        }
        return sum / 3;
    };
    auto at = [](const rendertest::Picture& p, int x, int y) {
        return p.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)];
    };
    // The least error of the pixel of `from` against `to` round it.
    auto nearest = [&](const rendertest::Picture& from, const rendertest::Picture& to, int x, int y) {
        double least = 1e9;
        for (int v = std::max(0, y - reach); v <= std::min(to.height - 1, y + reach); ++v)
            for (int u = std::max(0, x - reach); u <= std::min(to.width - 1, x + reach); ++u)
                least = std::min(least, error(at(from, x, y), at(to, u, v)));
        return least;
    };
    double one = 0, other = 0;
    long count = 0;
    for (int y = std::max(0, box.top); y < std::min(a.height, box.bottom); ++y)
        for (int x = std::max(0, box.left); x < std::min(a.width, box.right); ++x) {
            if (std::any_of(skip.begin(), skip.end(), [&](const Box& s) {
                    return x >= s.left && x < s.right && y >= s.top && y < s.bottom;
                }))
                continue;
            one += nearest(a, b, x, y);
            other += reach ? nearest(b, a, x, y) : 0;
            ++count;
        }
    const double mse = count ? std::max(one, other) / static_cast<double>(count) : 0;
    return mse <= 1e-10 ? 99.0 : 10.0 * std::log10(1.0 / mse);
}

void Whiten(rendertest::Picture& picture, const Box& box)
{
    for (int y = std::max(0, box.top); y < std::min(picture.height, box.bottom); ++y)
        for (int x = std::max(0, box.left); x < std::min(picture.width, box.right); ++x)
            picture.pixels[static_cast<std::size_t>(y) * picture.width + x] = 0xFFFFFF;
}

std::string Figure(double psnr)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.1f dB", psnr);
    return text;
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
        // The program's own runtime.
        {"a text field is refused", Runtime::Own,
         [](const Document&, const Object& o) { return o.kind == Kind::Field; }},
        // A page's text fields are text areas standing over its canvas,
        // above whatever the canvas draws: a press within one goes to the
        // field, though the stage and the movie have the button in front.
        {"a press within a text field's text area goes to the field, not to the button", Runtime::CreateJs,
         FieldOverPress},
        // Found by this check.
        {"a drawn symbol's picture fill stands shifted against render's tiles (the pages and the SWF agree)",
         Runtime::CreateJs,
         [](const Document&, const Object& o) { return o.kind == Kind::Drawn && o.fill == Fill::Bitmap; }, Runtime::Swf},
        {"a drawn symbol's picture fill stands shifted against render's tiles (the pages and the SWF agree)",
         Runtime::Own,
         [](const Document&, const Object& o) { return o.kind == Kind::Drawn && o.fill == Fill::Bitmap; }, Runtime::Swf},
        {"a drawn symbol's picture fill stands shifted against render's tiles (the pages and the SWF agree)",
         Runtime::Swf,
         [](const Document&, const Object& o) { return o.kind == Kind::Drawn && o.fill == Fill::Bitmap; },
         Runtime::CreateJs},
        // The stage keeps a drawn symbol's border at its outline's own
        // transparency and fades only the body by the symbol's; a player
        // fades a placed symbol by one colour transform, border and all, and
        // both pages place it as the movie does.
        {"a drawn symbol's border fades with its body (the players agree)", Runtime::Swf,
         [](const Document& d, const Object& o) { return BorderedSymbol(o) && SeenFaded(d, o); }, Runtime::CreateJs},
        {"a drawn symbol's border fades with its body (the players agree)", Runtime::CreateJs,
         [](const Document& d, const Object& o) { return BorderedSymbol(o) && SeenFaded(d, o); }, Runtime::Swf},
        {"a drawn symbol's border fades with its body (the players agree)", Runtime::Own,
         [](const Document& d, const Object& o) { return BorderedSymbol(o) && SeenFaded(d, o); }, Runtime::Swf},
        // The stage draws a clip's members with their own border width
        // whatever the clip's size (only the view's zoom widens a border); a
        // player scales a line with the placement that scales the clip, and
        // both pages place the clip as the movie does.
        {"a scaled clip's member borders widen or thin with it in the players", Runtime::Swf, ScaledBorderedClip,
         Runtime::CreateJs},
        {"a scaled clip's member borders widen or thin with it in the players", Runtime::CreateJs, ScaledBorderedClip,
         Runtime::Swf},
        {"a scaled clip's member borders widen or thin with it in the players", Runtime::Own, ScaledBorderedClip,
         Runtime::Swf},
        // The movie gives a symbol its colour change by its placement's
        // colour transform, which tints its border with the body; the stage
        // and both pages keep the border's own colour.
        {"a drawn symbol's border takes its body's colour change in the movie", Runtime::Swf,
         [](const Document& d, const Object& o) { return BorderedSymbol(o) && SeenRecoloured(d, o); }},
        // A picture fill has no colour of its own in the movie: the shape
        // fades by its placement's colour transform, which fades its border
        // with it, where the stage keeps the border at its own transparency
        // (a fade-in's border, faded already, fades twice).
        {"a picture-filled shape's border fades with its body in the movie", Runtime::Swf,
         [](const Document& d, const Object& o) {
             return BorderedPicture(o) && (SeenFaded(d, o) || SeenFadingIn(d, o));
         }},
        // The stage draws a border at whole pixels, the players smooth it
        // about its place: a line's sides a hair off the axes stand a pixel
        // apart along their length, its ends without the players' round caps.
        {"a square line a hair off the axes stands on whole pixels on the stage (the players agree)", Runtime::Swf,
         SquareLineNearlyAlongTheAxes, Runtime::CreateJs},
        {"a square line a hair off the axes stands on whole pixels on the stage (the players agree)",
         Runtime::CreateJs, SquareLineNearlyAlongTheAxes, Runtime::Swf},
        {"a square line a hair off the axes stands on whole pixels on the stage (the players agree)", Runtime::Own,
         SquareLineNearlyAlongTheAxes, Runtime::Swf},
        // Between key frames the stage blends a gradient's colours by the
        // frame's place in the span, whatever its easing; the movie's morph
        // blends them by the eased ratio.
        {"a gradient's colours between key frames follow the frame, not the easing, on the stage", Runtime::Swf,
         [](const Document& d, const Object& o) { return HasGradient(o) && SeenEasedFade(d, o); }},
    };
    return known;
}

bool Names(const Known& known, const Document& document)
{
    return std::any_of(document.objects.begin(), document.objects.end(),
                       [&](const Object& o) { return known.names(document, o); });
}

namespace {

// Whether a known difference of that name and runtime names the object.
bool KnownOf(const char* name, Runtime runtime, const Document& document, const Object& object)
{
    return std::any_of(KnownDifferences().begin(), KnownDifferences().end(), [&](const Known& k) {
        return k.runtime == runtime && std::string(k.name) == name && k.names(document, object);
    });
}

// Whether a known difference of `runtime` names the object of the box
// `region` ("drawn2").
bool KnownAtRegion(Runtime runtime, const Document& document, const std::string& region)
{
    const std::size_t digits = region.find_first_of("0123456789");
    if (digits == std::string::npos)
        return false;
    const std::size_t index = std::stoul(region.substr(digits));
    return index < document.objects.size() &&
           std::any_of(KnownDifferences().begin(), KnownDifferences().end(), [&](const Known& k) {
               return k.runtime == runtime && k.names(document, document.objects[index]);
           });
}

// Whether `other` differs at the object by a known difference of its own
// besides `shared`, one that `runtime` does not share (the movie's border
// tinted by a colour change, say, as well as faded).
bool KnownBesides(const Known& shared, Runtime other, Runtime runtime, const Document& document, const Object& object)
{
    return std::any_of(KnownDifferences().begin(), KnownDifferences().end(), [&](const Known& k) {
        return k.runtime == other && std::string(k.name) != shared.name && k.names(document, object) &&
               !KnownOf(k.name, runtime, document, object);
    });
}

// Whether the known differences name each object whose box the difference
// names ("drawn0 (12,3 to 40,50): ..."), each box by one of them: they
// explain a picture only where their objects fall short, or where another
// box holds outside the boxes of named objects that overlap it (a named
// object's fault seen through it). A difference of no box (a refusal, the
// whole picture alone) needs the document named.
bool NamesEveryBox(const std::vector<const Known*>& knowns, const Document& document, const Difference& difference)
{
    static const std::regex box("\\b([a-z]+)([0-9]+) \\(-?[0-9]+,");
    // A known difference shared with another runtime explains a box only
    // where this picture agrees with that runtime's there, or, where that
    // runtime differs there by a known difference of its own besides, with
    // the third runtime's that shares the same one.
    const auto explains = [&](const Known* k, const std::string& region, const Object* object) {
        if (!k->sharedWith || difference.AgreesWith(*k->sharedWith, region))
            return true;
        if (!object || !KnownBesides(*k, *k->sharedWith, difference.runtime, document, *object))
            return false;
        for (Runtime third : kRuntimes)
            if (third != difference.runtime && third != *k->sharedWith &&
                KnownOf(k->name, third, document, *object) && difference.AgreesWith(third, region))
                return true;
        return false;
    };
    const auto namedObject = [&](std::size_t index, const std::string& region) {
        return index < document.objects.size() && std::any_of(knowns.begin(), knowns.end(), [&](const Known* k) {
                   const Object& object = document.objects[index];
                   return k->names(document, object) && explains(k, region, &object);
               });
    };
    // A region's name ("drawn0") is its kind and index.
    const auto named = [&](const std::string& name) {
        const std::size_t digits = name.find_first_of("0123456789");
        return digits != std::string::npos && namedObject(std::stoul(name.substr(digits)), name);
    };
    const std::string& what = difference.what;
    bool boxes = false;
    for (auto it = std::sregex_iterator(what.begin(), what.end(), box); it != std::sregex_iterator(); ++it) {
        const std::size_t index = std::stoul((*it)[2].str());
        if (index >= document.objects.size() || (*it)[1].str() != KindName(document.objects[index].kind))
            continue;
        boxes = true;
        const std::string name = (*it)[1].str() + (*it)[2].str();
        const auto within = difference.shortWithin.find(name);
        if (!namedObject(index, name) && (within == difference.shortWithin.end() ||
                                          !std::all_of(within->second.begin(), within->second.end(), named)))
            return false;
    }
    // A difference of no box needs the whole picture to agree.
    return std::any_of(knowns.begin(), knowns.end(),
                       [&](const Known* k) { return boxes || explains(k, "", nullptr); });
}

}  // namespace

std::vector<Difference> Verdict::Unexplained(const Document& document) const
{
    std::vector<Difference> out;
    for (const Difference& d : differences) {
        // The known differences of its runtime that name the document (and
        // agree with the runtime they are shared with).
        std::vector<const Known*> knowns;
        for (const Known& k : KnownDifferences())
            if (k.runtime == d.runtime && Names(k, document))
                knowns.push_back(&k);
        if (!NamesEveryBox(knowns, document, d))
            out.push_back(d);
    }
    return out;
}

bool Difference::AgreesWith(Runtime other, const std::string& name) const
{
    const auto found = shortAgainst.find(other);
    return found != shortAgainst.end() && (name.empty() ? found->second.empty() : !found->second.count(name));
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
        job.frames = documents[i].ComparedFrames();
        job.buttons = documents[i].ClickedButtons();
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
            // A movie with nothing for a canvas (text fields alone) is a page
            // of elements, with no timeline to step: its picture is the
            // stage's box as it loads.
            std::string html;
            const bool elementsOnly =
                !own && platform::ReadWholeFile(job.folder / RuntimeName(runtime) / "page.html", html) &&
                html.find("<canvas") == std::string::npos;
            json steps = json::array();
            for (int frame : d.moments) {
                const std::string shot = Shot(job, runtime, "frame-" + std::to_string(frame)).string();
                if (elementsOnly)
                    steps.push_back({{"screenshot", shot}, {"selector", ".canvasHolder"}});
                else
                    steps.push_back({{"frame", frame}, {"canvas", canvas}, {"screenshot", shot}});
                if (HasField(d) && !own)
                    steps.push_back({{"eval", kFieldsShown}});
            }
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
                             {"ready", own ? kOwnReady : elementsOnly ? "true" : kReady},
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
        // text: the field's box at the frame is left out of both pictures
        // (the pages' fields are judged by their elements).
        auto compare = [&](Runtime runtime, int frame, const fs::path& shot, const std::string& what) {
            rendertest::Picture got, want;
            std::string error;
            if (!rendertest::ReadPng(shot.string(), got, error) ||
                !rendertest::ReadPng(Rendered(job, frame).string(), want, error) || got.width != want.width ||
                got.height != want.height) {
                v.differences.push_back({runtime, frame, what + ": no picture to compare (" + error + "), " +
                                                             shot.string()});
                return;
            }
            const auto whitenFields = [&](rendertest::Picture& picture) {
                for (std::size_t i = 0; i < d.objects.size(); ++i)
                    if (d.objects[i].kind == Kind::Field) {
                        double opacity = 1;
                        const Box box = FieldBox(d, i, frame, opacity);
                        Whiten(picture, Box{box.left - 6, box.top - 6, box.right + 6, box.bottom + 6});
                    }
            };
            whitenFields(got);
            whitenFields(want);
            // What falls short against `against`, named as `whose`; empty
            // where the pictures agree; `names` takes what falls short.
            const auto shortOf = [&](const rendertest::Picture& against, const std::string& whose,
                                     std::set<std::string>* names = nullptr) {
                std::string low;
                if (const double whole = Psnr(got, against, Box{0, 0, got.width, got.height}); whole < kLeastPsnr) {
                    low = Figure(whole) + " against " + whose + " (least " + Figure(kLeastPsnr) + ")";
                    if (names)
                        names->insert("");
                }
                for (const Region& region : Regions(d, frame))
                    if (const double psnr = Psnr(got, against, region.box, 1); psnr < kLeastRegionPsnr) {
                        if (names)
                            names->insert(region.name);
                        const Box& b = region.box;
                        low += (low.empty() ? "" : "; ") + region.name + " (" + std::to_string(b.left) + "," +
                               std::to_string(b.top) + " to " + std::to_string(b.right) + "," +
                               std::to_string(b.bottom) + "): " + Figure(psnr) + " against " + whose + " (least " +
                               Figure(kLeastRegionPsnr) + ")";
                    }
                return low;
            };
            const std::string low = shortOf(want, "render");
            if (low.empty())
                return;
            Difference difference{runtime, frame, what + ": " + low + ", " + shot.string()};
            // Each box short of `render` that holds outside the others
            // that overlap it and fall short of it too or are known to
            // differ (a faded border can sink a small neighbour's box and
            // leave its own large box above the floor).
            std::vector<Region> shortRegions, suspects;
            for (const Region& region : Regions(d, frame)) {
                const bool isShort = Psnr(got, want, region.box, 1) < kLeastRegionPsnr;
                if (isShort)
                    shortRegions.push_back(region);
                if (isShort || KnownAtRegion(runtime, d, region.name))
                    suspects.push_back(region);
            }
            for (const Region& region : shortRegions) {
                std::vector<Box> others;
                std::vector<std::string> names;
                for (const Region& other : suspects)
                    if (other.name != region.name && other.box.left < region.box.right &&
                        region.box.left < other.box.right && other.box.top < region.box.bottom &&
                        region.box.top < other.box.bottom) {
                        others.push_back(other.box);
                        names.push_back(other.name);
                    }
                if (!others.empty() && Psnr(got, want, region.box, 1, others) >= kLeastRegionPsnr)
                    difference.shortWithin[region.name] = names;
            }
            // The same moment in the other players, for a difference known
            // to be shared.
            const std::string name = shot.filename().string().substr(std::string(RuntimeName(runtime)).size());
            for (Runtime other : kRuntimes) {
                rendertest::Picture theirs;
                std::string unread;
                if (other != runtime &&
                    rendertest::ReadPng((job.folder / (RuntimeName(other) + name)).string(), theirs, unread) &&
                    theirs.width == got.width && theirs.height == got.height) {
                    whitenFields(theirs);
                    shortOf(theirs, RuntimeName(other), &difference.shortAgainst[other]);
                }
            }
            v.differences.push_back(std::move(difference));
        };
        if (report.is_object() && report.value("ok", false))
            for (const auto& [runtime, index] : job.page) {
                const json& page = report["pages"][index];
                if (!page["errors"].empty())
                    v.differences.push_back({runtime, -1, "the page reports errors: " + Tail(page["errors"].dump())});
                const json& results = page["results"];
                std::size_t at = 0;
                for (int frame : d.moments) {
                    compare(runtime, frame, Shot(job, runtime, "frame-" + std::to_string(frame)), "the picture");
                    ++at;
                    // The own runtime's page leaves fields out, and says so.
                    if (HasField(d) && runtime == Runtime::CreateJs) {
                        if (const std::string wrong = FieldsWrong(d, frame, results.size() > at ? results[at] : json());
                            !wrong.empty())
                            v.differences.push_back({runtime, frame, wrong});
                        ++at;
                    }
                }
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
