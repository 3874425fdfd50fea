// Each drawing tool's shape drawn once plain and once as a symbol, saved,
// reopened, drawn by `pellwick render`, exported by `pellwick export` and
// shown by the Ruffle player (SWF) and by Chromium (HTML5): the two look
// the same everywhere.
#include "ToolTestFrame.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "../../../support/RunProgram.h"
#include "ClientOutput.h"
#include "PngRead.h"
#include "RuffleHarness.h"
#include "editing/tools/Transforms.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

using namespace tools;
using tools_test::ToolTest;

// `name` may hold a subfolder: "html5/pages.json" becomes "drawn/html5/pages.json" within the
// editing output.
fs::path Output(const std::string& name) { return clients::ClientOutput("editing", "drawn/" + name); }

// Runs the command line program as a process of its own, with PELLWICK_HOME set to the resources
// folder of the build tree. A failed run is not reported here: callers check `exitCode` and print
// `err`.
ProgramRun Pellwick(const std::vector<std::string>& args)
{
    return RunProgram(PELLWICK_PROGRAM, args, {{"PELLWICK_HOME", PELLWICK_BUILD_DIR "/resources"}});
}

// Pixels with a channel more than `tolerance` apart between two pictures of
// one size; -1 when a picture is missing or the sizes differ.
long Differing(const fs::path& a, const fs::path& b, std::string& error, int tolerance = 0)
{
    // The second picture is not read when the first one fails, so `error` then speaks of the
    // first.
    rendertest::Picture pa, pb;
    if (!rendertest::ReadPng(a.string(), pa, error) || !rendertest::ReadPng(b.string(), pb, error))
        return -1;
    if (pa.width != pb.width || pa.height != pb.height) {
        error = "sizes differ";
        return -1;
    }
    // Counts pixels, not channels: the break leaves the channel loop at the first one out of
    // tolerance. The shifts take the three low bytes, and the top byte is not compared. With a
    // tolerance of 1, 0x40 against 0x41 passes and 0x40 against 0x42 counts. Both values become
    // int before the subtraction, since an unsigned difference would wrap instead of going
    // negative. Indexing `pb` by the size of `pa` relies on the size check above.
    long n = 0;
    for (std::size_t i = 0; i < pa.pixels.size(); ++i)
        for (int shift : {0, 8, 16})
            if (std::abs(static_cast<int>((pa.pixels[i] >> shift) & 0xFF) - static_cast<int>((pb.pixels[i] >> shift) & 0xFF)) >
                tolerance) {
                ++n;
                break;
            }
    return n;
}

// The picture has something besides the background: the shape is there.
bool ShowsSomething(const fs::path& png)
{
    // The first pixel stands for the background, so a shape that covered the whole picture in one
    // colour would read as nothing. An unreadable or empty picture also gives false.
    rendertest::Picture p;
    std::string error;
    if (!rendertest::ReadPng(png.string(), p, error) || p.pixels.empty())
        return false;
    for (std::uint32_t px : p.pixels)
        if (px != p.pixels.front())
            return true;
    return false;
}

// Supplies the shapes to draw and the step that turns one of them into a saved file. Both members
// of a pair go through `Draw` with the same gesture and colours, so that only `drawSymbols` sets
// them apart.
class DrawnSymbolsPlay : public ToolTest {
protected:
    // `draw` holds only the pointer gesture; the tool must have been chosen before it runs. The
    // gestures capture the fixture, so a Case must not outlive it.
    struct Case {
        const char* name;
        int tool;
        std::function<void()> draw;
    };
    std::vector<Case> Cases()
    {
        return {
            {"rectangle", kToolRectangle, [this] { Drag({160, 110}, {300, 200}); }},
            {"ellipse", kToolEllipse, [this] { Drag({420, 260}, {250, 130}); }},
            {"points", kToolPointByPoint,
             [this] {
                 Click({170, 120});
                 Click({330, 140});
                 // The third point is pressed and dragged before its release. The double click
                 // then comes at the place of the press, not of the release, and is followed by a
                 // button up of its own, as Windows sends it.
                 registry.OnStageButtonDown(kMkLButton, {240, 260});
                 registry.OnStageMouseMove(kMkLButton, {300, 300});
                 registry.OnStageButtonUp(0, {300, 300});
                 registry.OnStageDoubleClick(kMkLButton, {240, 260});
                 registry.OnStageButtonUp(0, {240, 260});
             }},
            {"freehand", kToolFreehandFilled, [this] { Drag({180, 130}, {380, 250}, 0, 60); }},
        };
    }
    // A new document with the one shape, saved as `name`.zev.
    fs::path Draw(const Case& c, bool symbols, const std::string& name)
    {
        // Starting from an empty document makes the new shape number 0 and the only one, which the
        // checks below and the reopening tests count on.
        doc.DeleteContents();
        EXPECT_EQ(doc.OnNewDocument(), 1);
        frame.state.m_nFillColorDef = 0x2060C0;
        frame.state.m_nBorderColorDef = 0x102030;
        frame.state.m_nBorderThickDef = 3;
        // Set before the gesture, because the kind is settled by the time the shape has been
        // drawn.
        frame.drawSymbols = symbols;
        Choose(c.tool);
        c.draw();
        EXPECT_EQ(ShapeCount(), 1);
        // The count is tested again because EXPECT_EQ does not stop the function: without it,
        // `Shape(0)` would be asked for in a document that may have no shape.
        EXPECT_EQ(ShapeCount() == 1 && Shape(0)->IsNonText(), symbols);
        const fs::path path = Output(name + ".zev");
        EXPECT_EQ(doc.OnSaveDocument(path), 1) << recorder.LastText();
        return path;
    }
};

// All the files are made first, then the same plain and symbol files pass through each stage in
// turn: reopened, rendered, exported to SWF, exported to HTML5. The last two need outside programs
// and are left out with a printed note when these are not installed.
TEST_F(DrawnSymbolsPlay, ASymbolDrawnLooksAsThePlainShapeSavedRenderedAndExported)
{
    struct Pair {
        std::string name;
        fs::path plain, symbol;
    };
    std::vector<Pair> pairs;
    // Values in braces are evaluated from left to right, so the plain shape is drawn and saved
    // before the symbol replaces it in the same document.
    for (const Case& c : Cases())
        pairs.push_back({c.name, Draw(c, false, std::string(c.name) + "-plain"),
                         Draw(c, true, std::string(c.name) + "-symbol")});
    doc.DeleteContents();
    EXPECT_EQ(doc.OnNewDocument(), 1);

    // The file keeps the kinds.
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        for (const fs::path& zev : {p.plain, p.symbol}) {
            // The reopened document is the host while it loads and while its movie is emptied. The
            // previous host goes back before `reopened` leaves the scope, as the host would
            // otherwise point to a destroyed document.
            CZevDoc reopened;
            CDocumentHost* previous = SetDocumentHost(&reopened);
            ASSERT_TRUE(reopened.OnOpenDocument(zev)) << recorder.LastText();
            CVKeyFrame* k = reopened.GetKeyFrame(0);
            ASSERT_EQ(k->GetShapeCount(), 1);
            const bool symbol = zev == p.symbol;
            EXPECT_EQ(k->GetShapeAt(0)->IsNonText(), symbol);
            if (symbol) {
                EXPECT_NE(k->GetShapeAt(0)->GetShape()->GetGlyphHolder(), nullptr);
            }
            reopened.GetMovie()->DeleteContents();
            SetDocumentHost(previous);
        }
    }

    // Our own drawing of the saved files.
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        for (const fs::path& zev : {p.plain, p.symbol}) {
            // A copy, because `replace_extension` changes the path in place and `zev` is still
            // needed as the input.
            fs::path png = zev;
            const ProgramRun run = Pellwick({"render", zev.string(), "-o", png.replace_extension(".png").string()});
            ASSERT_EQ(run.exitCode, 0) << run.err;
        }
        fs::path a = p.plain, b = p.symbol;
        a.replace_extension(".png"), b.replace_extension(".png");
        EXPECT_TRUE(ShowsSomething(a));
        std::string error;
        // The outline moved to the symbol's origin and back may round a
        // last bit differently on an edge.
        EXPECT_EQ(Differing(a, b, error, 1), 0) << error;
    }

    // The SWF export in the independent player.
    if (std::string missing = clients::MissingPlayer(); missing.empty()) {
        // Filled as plain, symbol, plain, symbol, which the reading of the results depends on:
        // pair 1, the ellipse, is found at 2 and 3.
        std::vector<clients::BatchMovie> movies;
        for (const Pair& p : pairs)
            for (const fs::path& zev : {p.plain, p.symbol}) {
                fs::path swf = zev;
                swf.replace_extension(".swf");
                const ProgramRun run = Pellwick({"export", zev.string(), "--swf", "-o", swf.string()});
                ASSERT_EQ(run.exitCode, 0) << run.err;
                clients::BatchMovie movie{swf, {}};
                movie.options.frames = 2;
                movie.options.screenshot = fs::path(swf).replace_extension(".ruffle.png");
                movies.push_back(movie);
            }
        const std::vector<clients::RuffleResult> results = clients::RunRuffleBatch(movies);
        ASSERT_EQ(results.size(), movies.size());
        for (std::size_t i = 0; i < pairs.size(); ++i) {
            SCOPED_TRACE(pairs[i].name);
            const clients::RuffleResult &plain = results[2 * i], &symbol = results[2 * i + 1];
            ASSERT_TRUE(plain.ran && symbol.ran) << plain.report << symbol.report;
            EXPECT_TRUE(plain.errors.empty() && symbol.errors.empty()) << plain.report << symbol.report;
            EXPECT_TRUE(ShowsSomething(plain.screenshot));
            std::string error;
            const long n = Differing(plain.screenshot, symbol.screenshot, error);
            // A failed comparison gives -1, which would pass the upper limit below, so it is ruled
            // out by itself.
            EXPECT_GE(n, 0) << error;
            // Anti-aliased edges may fall a little differently.
            EXPECT_LT(n, 200) << plain.screenshot << " " << symbol.screenshot;
        }
    } else {
        // A missing player does not fail the test; the HTML5 part still runs.
        std::printf("SWF player unavailable: %s\n", missing.c_str());
    }

    // The HTML5 export in Chromium, each page held at its first frame.
    std::string node;
    for (const char* candidate : {"/usr/bin/node", "/usr/local/bin/node", "/usr/bin/nodejs"})
        if (node.empty() && fs::exists(candidate))
            node = candidate;
    // PELLWICK_CHROMIUM takes the place of the usual browser path when it is set. Node, the
    // browser and the playwright-core module must all be there.
    const bool chromium = !node.empty() && fs::exists(std::getenv("PELLWICK_CHROMIUM") ? std::getenv("PELLWICK_CHROMIUM")
                                                                        : "/usr/bin/chromium") &&
                          fs::exists(fs::path(PELLWICK_CLIENTS_DIR) / "node_modules" / "playwright-core");
    if (!chromium) {
        std::printf("Chromium unavailable: HTML5 pages not shown\n");
        return;
    }
    json pages = json::array();
    for (const Pair& p : pairs)
        for (const fs::path& zev : {p.plain, p.symbol}) {
            const std::string stem = zev.stem().string();
            const fs::path folder = Output("html5") / stem;
            // Cleared first, so that a page left by an earlier run can't be taken for this export.
            fs::remove_all(folder);
            fs::create_directories(folder);
            const ProgramRun run = Pellwick({"export", zev.string(), "--html5", "-o", (folder / "page.html").string()});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            // `page` is relative to the `root` written below, for example
            // "ellipse-symbol/page.html", and the screenshot lands beside that folder as
            // "ellipse-symbol.png". The `ready` expression stays falsy, without throwing, until
            // the player object, its root and its stage exist.
            pages.push_back({{"page", stem + "/page.html"},
                             {"ready", "window.MC && MC.root() && MC.root().stage"},
                             {"steps", json::array({{{"frame", 0}, {"screenshot", (Output("html5") / (stem + ".png")).string()}}})}});
        }
    const fs::path list = Output("html5/pages.json");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // list before the script is started on it.
    std::ofstream(list) << json{{"root", Output("html5").string()}, {"pages", pages}}.dump(1);
    const clients::ProcessResult shown = clients::RunProcess(
        {node, PELLWICK_CLIENTS_DIR "/html5-run.mjs", "--batch", list.string(), "--timeout", "120000"}, 180);
    // Text printed before the first brace is skipped. Output without a brace becomes an empty
    // object, whose `ok` defaults to false, and broken JSON gives a discarded value instead of an
    // exception. Both end in the assertion below, which prints what the script wrote.
    const std::size_t brace = shown.out.find('{');
    const json report = json::parse(brace == std::string::npos ? "{}" : shown.out.substr(brace), nullptr, false);
    ASSERT_TRUE(report.is_object() && report.value("ok", false)) << shown.out << shown.err;
    for (const json& page : report.value("pages", json::array()))
        EXPECT_TRUE(page["errors"].empty()) << page.dump();
    for (const Pair& p : pairs) {
        SCOPED_TRACE(p.name);
        const fs::path a = Output("html5") / (p.plain.stem().string() + ".png");
        const fs::path b = Output("html5") / (p.symbol.stem().string() + ".png");
        EXPECT_TRUE(ShowsSomething(a));
        std::string error;
        // The canvas smooths a curved edge a little differently when the
        // outline is drawn inside a symbol's own container.
        const long n = Differing(a, b, error, 64);
        EXPECT_GE(n, 0) << error;
        EXPECT_LT(n, 50) << a << " " << b;
    }
}

// The same edits on a plain rectangle and on one drawn as a symbol: a point
// moved, one added, a quarter turn. The symbol changes its shared outline
// for the points and its own terms for the turn; saved, reopened and drawn
// by `pellwick render`, the two look the same.
TEST_F(DrawnSymbolsPlay, AnEditedSymbolRendersAsThePlainShapeWithTheSameEdits)
{
    NumericTransform rotate;
    rotate.kind = NumericTransform::kRotate;
    rotate.angle = 90;
    // Placed to suit the edits that follow: (400, 290) is the corner that the point tool drags,
    // and (330, 200) is the middle of the top edge, (260 + 400) / 2, which moving that corner
    // leaves in place.
    const Case rectangle{"rectangle", kToolRectangle, [this] { Drag({260, 200}, {400, 290}); }};
    std::vector<fs::path> files;
    for (const bool symbols : {false, true}) {
        SCOPED_TRACE(symbols ? "symbol" : "plain");
        doc.DeleteContents();
        EXPECT_EQ(doc.OnNewDocument(), 1);
        frame.state.m_nFillColorDef = 0x2060C0;
        frame.drawSymbols = symbols;
        Choose(rectangle.tool);
        rectangle.draw();
        Choose(kToolMovePoint);
        Drag({400, 290}, {440, 320});
        Choose(kToolAddPoint);
        Click({330, 200});
        // The numeric transform is refused when nothing is selected, so the shape is selected
        // explicitly after the point tools.
        Choose(kToolSelectObjects);
        Shape(0)->Select();
        ASSERT_TRUE(ApplyNumericTransform(frame, registry.Session(), rotate));
        // Four corners and the added point. Without this check, two shapes that both missed the
        // added point would still look alike and pass.
        ASSERT_EQ(Shape(0)->GetVertexCount(), 5);
        ASSERT_EQ(Shape(0)->IsNonText(), symbols);
        const std::string name = symbols ? "edited-symbol" : "edited-plain";
        const fs::path zev = Output(name + ".zev");
        EXPECT_EQ(doc.OnSaveDocument(zev), 1) << recorder.LastText();
        files.push_back(zev);

        // The point count and the kind must also survive the file, checked in a second document
        // that is the host only for that time.
        CZevDoc reopened;
        CDocumentHost* previous = SetDocumentHost(&reopened);
        ASSERT_TRUE(reopened.OnOpenDocument(zev)) << recorder.LastText();
        const ShapeByFrame* back = reopened.GetKeyFrame(0)->GetShapeAt(0);
        ASSERT_NE(back, nullptr);
        EXPECT_EQ(back->IsNonText(), symbols);
        EXPECT_EQ(back->GetVertexCount(), 5);
        reopened.GetMovie()->DeleteContents();
        SetDocumentHost(previous);

        const ProgramRun run = Pellwick({"render", zev.string(), "-o", Output(name + ".png").string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
    }
    const fs::path a = Output("edited-plain.png"), b = Output("edited-symbol.png");
    EXPECT_TRUE(ShowsSomething(a));
    std::string error;
    const long n = Differing(a, b, error, 1);
    EXPECT_GE(n, 0) << error;
    // The turned terms against turned points may round an edge pixel.
    EXPECT_LT(n, 40) << a << " " << b;
}

}  // namespace
