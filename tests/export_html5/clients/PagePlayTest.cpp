// Exported HTML5 pages played in headless Chromium, one browser for all of
// them: no errors, the canvas at held frames as our own drawing shows them,
// buttons that move the timeline, the three output forms, the jQuery Mobile
// and slider pages, and names that could break the page shown as text.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "../../model/clients/CommandSupport.h"
#include "../../support/RunProgram.h"
#include "ClientOutput.h"
#include "ExportFixture.h"
#include "clients/FrameHold.h"
#include "StageDrawing.h"
#include "document/JssorSlider.h"
#include "export/html5/page/FolderExport.h"
#include "export/html5/page/PageWriter.h"
#include "export/html5/slider/SliderPage.h"
#include "export/swf/SwfMovieExport.h"
#include "RuffleHarness.h"
#include "model/action/ActionKinds.h"
#include "effects/CssSets.h"
#include "effects/LibrarySets.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/SimpleTransforms.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/gradient/Gradient.h"
#include "model/holder/CurrentMovieGuard.h"
#include "model/movie/StageView.h"
#include "model/scene/Scene.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/sound/SwfSound.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/FileSystem.h"
#include "render/surface/DibSurface.h"
#include "render/surface/SurfacePng.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

const bool kFontsPinned = setenv("FONTCONFIG_FILE", PELLWICK_TEST_DATA "/fonts/fonts.conf", 1) == 0;

fs::path Output(const std::string& name) { return clients::ClientOutput("export_html5", name); }

// A page is ready once its main timeline stands and its images are in.
// The colours of the key-frame square of the button page, by key frame.
const uint32_t kButtonKeyColours[] = {0x2020D0, 0x20A020, 0xD04020};

const char* const kReady = "window.MC && MC.root() && MC.root().stage && (!window._preloader || _preloader.loaded)";
// A page on the program's own runtime: its root timeline answers the
// harness's calls under the name the harness uses, its clock stopped so that
// the steps drive it.
const char* const kOwnReady = "window.Core && Core.root() && (window.MC = {root: Core.root}) && (Core.paused = true)";

// Mean colour of a picture, or of its `crop` (ImageMagick geometry), as
// "r,g,b" in 0..255.
std::string MeanColour(const fs::path& png, const std::string& crop = "")
{
    std::string out;
    RunCommand("convert '" + png.string() + "'" + (crop.empty() ? "" : " -crop " + crop + " +repage") +
                   " -resize 1x1! -format '%[fx:int(255*r)],%[fx:int(255*g)],%[fx:int(255*b)]' info:",
               out);
    return out;
}

std::string Missing()
{
    if (!Have("node"))
        return "node is not installed";
    const char* chromium = std::getenv("PELLWICK_CHROMIUM");
    if (!fs::exists(chromium ? chromium : "/usr/bin/chromium"))
        return "chromium is not installed";
    if (!fs::exists(fs::path(PELLWICK_CLIENTS_DIR) / "node_modules" / "playwright-core"))
        return "playwright-core is not installed in tests/clients (npm ci there)";
    if (!Have("compare"))
        return "compare (imagemagick) is not installed";
    if (!fs::exists(html5::RuntimeSource("easeljs.min.js")))
        return "the published libraries are not installed (scripts/html5-runtime.sh)";
    return {};
}

// A tenth of a second of square wave, 8-bit mono at 8 kHz.
void WriteBeep(const fs::path& wav)
{
    std::ofstream out(wav, std::ios::binary);
    const uint32_t samples = 800;
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4), u32(36 + samples), out.write("WAVEfmt ", 8), u32(16), u16(1), u16(1), u32(8000),
        u32(8000), u16(1), u16(8), out.write("data", 4), u32(samples);
    for (uint32_t i = 0; i < samples; ++i)
        out.put(static_cast<char>(128 + ((i / 8) % 2 ? 40 : -40)));
}

class PagePlay : public ExportFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(kFontsPinned);
        // The effect kinds the pages' textillate texts and motion scripts need.
        effects::RegisterEffectKinds();
        // A page test that cannot run fails: a skip would hide a page that
        // no browser could play.
        if (std::string missing = Missing(); !missing.empty())
            FAIL() << "HTML5 client unavailable: " << missing;
    }
    void NewDocument()
    {
        m_Doc.DeleteContents();
        ASSERT_EQ(m_Doc.OnNewDocument(), 1);
    }
    template <class Record>
    Record* Place(CShapeParent* definition, int k, float x, float y)
    {
        auto* record = new Record;
        record->SetShape(definition);
        record->m_X = x;
        record->m_Y = y;
        m_Doc.GetKeyFrame(k)->AddShape(record);
        return record;
    }
    // A button of the main movie whose one state is a blue square.
    CShapeButton* FaceButton(const char* name)
    {
        auto* button = new CShapeButton(name);
        button->InitMovie(m_Doc);
        button->m_Visible = 1;
        button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
        Polygon(*button->GetMovie(), Definition(*button->GetMovie(), "face"), 0, 0, 0, 4, 30, 0x3366CC);
        Main().AddShapeParent(button);
        return button;
    }
    // Exports the document as `name`/page.html and queues the page.
    json& Export(const std::string& name, html5::PageStyle style = html5::PageStyle::KeyFrames)
    {
        const fs::path folder = Output(name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        const html5::FolderExportResult result =
            html5::ExportHtml5ToFolder(m_Doc, (folder / "page.html").string(), style);
        EXPECT_TRUE(result.ok) << result.problem;
        EXPECT_TRUE(result.missing.empty());
        m_Pages.push_back({{"page", name + "/page.html"}, {"ready", kReady}, {"steps", json::array()}});
        return m_Pages.back();
    }
    // Holds the page at timeline frame `index` and compares it with our
    // drawing of key frame `key` at `step`.
    void Hold(json& page, const std::string& name, int key, int step, int index, double least, bool movieLook = false)
    {
        const std::string tag = name + "-" + std::to_string(index + 1);
        ASSERT_TRUE(DrawFrame(m_Doc, key, step, Output(tag + ".png"), movieLook));
        page["steps"].push_back({{"frame", index}, {"screenshot", Output(tag + "-chromium.png").string()}});
        m_Holds.push_back({tag, least});
    }
    // `scale`: the screen's device pixel ratio.
    json Run(int scale = 1)
    {
        const fs::path list = Output("pages.json");
        std::ofstream(list) << json{{"root", Output("").string()}, {"pages", m_Pages}, {"scale", scale}}.dump(1);
        std::string out;
        RunCommand("node '" PELLWICK_CLIENTS_DIR "/html5-run.mjs' --batch '" + list.string() + "' --timeout 120000",
                   out);
        const std::size_t brace = out.find('{');
        json report = json::parse(brace == std::string::npos ? "{}" : out.substr(brace), nullptr, false);
        EXPECT_TRUE(report.is_object() && report.value("ok", false)) << out;
        // Every page plays without an error.
        for (const json& page : report.value("pages", json::array())) {
            SCOPED_TRACE(page["page"].get<std::string>());
            EXPECT_TRUE(page["errors"].empty()) << page["errors"].dump();
        }
        return report;
    }
    // Holds the page at timeline frame `index` and compares it with
    // `pellwick render` of the saved document at that frame.
    void HoldRendered(json& page, const fs::path& zev, const std::string& tag, int index, double least)
    {
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"render", zev.string(), "--frame", std::to_string(index + 1),
                                                             "-o", Output(tag + ".png").string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        page["steps"].push_back({{"frame", index}, {"screenshot", Output(tag + "-chromium.png").string()}});
        m_Holds.push_back({tag, least});
    }
    // Saves the document for the runtime `own` says as `folder`/`tag`.zev,
    // exports it by the command beside it and queues the page; its frames
    // then go through HoldOn.
    json& ExportByCommand(const fs::path& folder, const std::string& tag, int own, fs::path& zev)
    {
        zev = folder / (tag + ".zev");
        m_Doc.m_Html5Export = own;
        EXPECT_EQ(m_Doc.OnSaveDocument(zev.string()), 1) << m_Messages.LastText();
        const ProgramRun run =
            RunProgram(PELLWICK_PROGRAM, {"export", zev.string(), "--html5", "-o", (folder / (tag + ".html")).string()});
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        json& page = Queue(folder.filename().string() + "/" + tag + ".html");
        if (own)
            page["ready"] = kOwnReady;
        return page;
    }
    // HoldRendered on a page of the runtime `own` says.
    void HoldOn(json& page, int own, const fs::path& zev, const std::string& tag, int index, double least)
    {
        HoldRendered(page, zev, tag, index, least);
        // The own page's canvas has no id.
        if (own)
            page["steps"].back()["canvas"] = "canvas";
    }
    // Queues a page written by the command, `path` under the output folder.
    json& Queue(const std::string& path)
    {
        m_Pages.push_back({{"page", path}, {"ready", kReady}, {"steps", json::array()}});
        return m_Pages.back();
    }
    // With `withoutMarks` both pictures are compared through a 3x3 median,
    // which takes out the one-pixel dotted boxes `render` draws around
    // transparent objects and leaves the objects themselves.
    void JudgeHolds(bool withoutMarks = false)
    {
        for (const auto& [tag, least] : m_Holds) {
            SCOPED_TRACE(tag);
            fs::path page = Output(tag + "-chromium.png"), drawn = Output(tag + ".png");
            if (withoutMarks) {
                std::string out;
                for (fs::path* picture : {&page, &drawn}) {
                    const fs::path plain = Output(picture->stem().string() + "-median.png");
                    EXPECT_EQ(RunCommand("convert '" + picture->string() + "' -statistic median 3x3 '" +
                                             plain.string() + "'", out), 0) << out;
                    *picture = plain;
                }
            }
            const double psnr = Psnr(page, drawn);
            EXPECT_GE(psnr, least);
            std::printf("%s: %.1f dB\n", tag.c_str(), psnr);
        }
    }
    std::vector<json> m_Pages;
    std::size_t m_ButtonPage = 0;
    std::size_t m_OwnButtonPage = 0;
    std::size_t m_SoundPage = 0;
    std::vector<std::pair<std::string, double>> m_Holds;
    // Where the upright picture's corner stands in the bitmap page's canvas.
    std::pair<int, int> m_Upright;
    // A picture of four coloured squares, 40 by 40, in the movie.
    CShapeBitmap* Quads(const std::string& name)
    {
        std::string out;
        const fs::path picture = Output(name);
        EXPECT_EQ(RunCommand("convert -size 20x20 xc:'#d02020' xc:'#20a020' +append \\( -size 20x20 xc:'#2040d0' "
                             "xc:'#e0c020' +append \\) -append 'PNG24:" + picture.string() + "'", out), 0) << out;
        auto* bitmap = new CDavBitmap(picture.string());
        EXPECT_TRUE(bitmap->LoadImage(m_Doc, 1, 1, 1)) << picture;
        Main().AddShapeBitmap(bitmap);
        return bitmap;
    }
    // The picture of `d` as imported, its corner at (left, top) in key
    // frame `k`.
    ShapeByFrame* PlacePicture(NSidedShape* d, int k, float left, float top, int transparency)
    {
        auto* r = new NSidedByFrame(d, 0, 0, 0, 1);
        for (auto [x, y] : {std::pair{left, top}, {left + 40, top}, {left + 40, top + 40}, {left, top + 40}})
            r->AddLineVertex(x, y, 0);
        r->SetFillBitmapX(left);
        r->SetFillBitmapY(top);
        r->SetBodyTransparency(transparency);
        m_Doc.GetKeyFrame(k)->AddShape(r);
        return r;
    }
    static void MovePicture(ShapeByFrame* r, float dx, float dy)
    {
        for (int i = 0; i < r->GetVertexCount(); ++i) {
            r->GetVertexAt(i)->SetX(r->GetVertexAt(i)->GetX() + dx);
            r->GetVertexAt(i)->SetY(r->GetVertexAt(i)->GetY() + dy);
        }
        r->SetFillBitmapX(r->GetFillBitmapX() + dx);
        r->SetFillBitmapY(r->GetFillBitmapY() + dy);
    }
    // A page motion script that moves its object by (dx, dy) in ten
    // milliseconds.
    static CMotionScriptHtml5Parameters* Drift(const char* dx, const char* dy)
    {
        auto* drift = new CMotionScriptHtml5Parameters("Drift");
        for (auto [key, value] : {std::pair{"#dx", dx}, {"#dy", dy}, {"#duration", "10"}, {"#fade", "false"},
                                  {"#tint", "#336699"}})
            drift->AddNameValue(key, value);
        return drift;
    }
    std::vector<clients::BatchMovie> m_Ruffle;
};

TEST_F(PagePlay, PagesShowOurFramesAndRunTheirButtons)
{
    // A holed shape and a gradient square, still.
    NewDocument();
    auto* holed = new NSidedByFrame(Definition(Main(), "holed"), 0x804020, 0, 0, 1);
    for (auto [x, y, restart] : {std::tuple{300.0f, 150.0f, 1}, {500.0f, 150.0f, 0}, {500.0f, 350.0f, 0},
                                 {300.0f, 350.0f, 0}, {300.0f, 150.0f, 0}, {360.0f, 210.0f, 1}, {440.0f, 210.0f, 0},
                                 {440.0f, 290.0f, 0}, {360.0f, 290.0f, 0}, {360.0f, 210.0f, 0}})
        holed->AddLineVertex(x, y, restart);
    m_Doc.GetKeyFrame(0)->AddShape(holed);
    NSidedByFrame* shaded = Polygon(Main(), Definition(Main(), "shaded"), 0, 150, 200, 4, 90, 0);
    auto gradient = std::make_unique<CGradient>();
    gradient->m_Linear = 1;
    for (auto [position, colour] : {std::pair{0.0f, 0x0000FFu}, {1.0f, 0xFF8000u}}) {
        auto band = std::make_unique<CGradientBand>();
        band->m_Position = position;
        band->m_Color = colour;
        gradient->AddBand(std::move(band));
    }
    shaded->SetGradient(gradient.release());
    // A disc of 300 corners, whose path is a longer text than a fixed
    // buffer of 2,560 characters takes.
    Polygon(Main(), Definition(Main(), "round"), 0, 600, 150, 300, 70, 0x2080C0);
    Hold(Export("still"), "still", 0, 0, 0, 25);
    {
        std::string page;
        ASSERT_TRUE(platform::ReadWholeFile(Output("still") / "page.js", page) ||
                    platform::ReadWholeFile(Output("still") / "page.html", page));
        std::size_t longest = 0;
        for (std::size_t from = page.find("=D.v(["); from != std::string::npos; from = page.find("=D.v([", from + 1))
            longest = std::max(longest, page.find(']', from) - from);
        EXPECT_GT(longest, 2560u) << "the disc's path is written whole";
    }

    // Two shapes filled with a four-colour picture, the second's fill
    // scaled and skewed, over the stage's background image. The picture is
    // true colour: ImageMagick would write so few colours in 4 bits, which
    // the program refuses.
    NewDocument();
    {
        std::string out;
        const fs::path picture = Output("quads.png");
        ASSERT_EQ(RunCommand("convert -size 20x20 xc:'#d02020' xc:'#20a020' +append \\( -size 20x20 xc:'#2040d0' "
                             "xc:'#e0c020' +append \\) -append 'PNG24:" + picture.string() + "'", out), 0) << out;
        auto* bitmap = new CDavBitmap(picture.string());
        ASSERT_TRUE(bitmap->LoadImage(m_Doc, 1, 1, 1)) << picture;
        Main().AddShapeBitmap(bitmap);
        const struct {
            const char* name;
            float x, sx, skew0, skew1, sy;
        } fills[] = {{"plain", 200, 1, 0, 0, 1}, {"skewed", 420, 1.5f, 0.4f, -0.2f, 0.8f}};
        for (const auto& f : fills) {
            NSidedShape* d = Definition(Main(), f.name);
            NSidedByFrame* r = Polygon(Main(), d, 0, f.x, 250, 4, 80, 0);
            d->SetFillBitmap(bitmap);
            r->SetBsx(f.sx), r->SetBco(f.skew0), r->SetBsi(f.skew1), r->SetBsy(f.sy);
            // The picture's corner a little inside the diamond's box.
            r->SetFillBitmapX(f.x - 75);
            r->SetFillBitmapY(175);
        }
        // The stage's background image, under a name an address must encode.
        const fs::path back = Output("back #1.png");
        ASSERT_EQ(RunCommand("convert -size 160x60 xc:'#40c0c0' '" + back.string() + "'", out), 0) << out;
        m_Doc.m_BackgroundImagePath = back.string();
        m_Doc.m_BackgroundImageX = 304 - static_cast<int>(m_Doc.m_MovieWidth / 2) + 30;
        m_Doc.m_BackgroundImageY = 203 - static_cast<int>(m_Doc.m_MovieHeight / 2) + 360;
        ASSERT_EQ(m_Doc.LoadBackgroundImage(), 1);
        // An unbordered upright rectangle filled with the picture from its
        // corner, `width` wide.
        auto upright = [&](const char* name, float left, float top, float width, int transparency) {
            NSidedShape* d = Definition(Main(), name);
            d->SetFillBitmap(bitmap);
            auto* r = new NSidedByFrame(d, 0, 0, 0, 1);
            for (auto [x, y] : {std::pair{left, top}, {left + width, top}, {left + width, top + 40}, {left, top + 40}})
                r->AddLineVertex(x, y, 0);
            r->SetFillBitmapX(left);
            r->SetFillBitmapY(top);
            r->SetBodyTransparency(transparency);
            m_Doc.GetKeyFrame(0)->AddShape(r);
        };
        // The picture as imported, of its own size: the page holds it as an
        // image object, drawn as our frame draws it; the same half clear, as
        // clear as its transparency says; and a rectangle twice the
        // picture's width, which shows it twice.
        upright("upright", 520, 120, 40, 0);
        upright("half clear", 520, 200, 40, 128);
        upright("twice as wide", 420, 280, 80, 0);
        m_Upright = {520 - (304 - static_cast<int>(m_Doc.m_MovieWidth / 2)),
                     120 - (203 - static_cast<int>(m_Doc.m_MovieHeight / 2))};
        Hold(Export("bitmap"), "bitmap", 0, 0, 0, 25);
        std::string page;
        ASSERT_TRUE(platform::ReadWholeFile(Output("bitmap") / "page.js", page) ||
                    platform::ReadWholeFile(Output("bitmap") / "page.html", page));
        int images = 0;
        for (std::size_t at = page.find("=D.i(_preloader.getAsset("); at != std::string::npos;
             at = page.find("=D.i(_preloader.getAsset(", at + 1))
            ++images;
        EXPECT_EQ(images, 3) << "the upright pictures and the background: " << page;
        EXPECT_NE(page.find("=D.i(_preloader.getAsset('"), std::string::npos) << page;
        EXPECT_NE(page.find(".set({alpha:0.498039})"), std::string::npos) << page;
        // The same pictures on the program's own runtime.
        m_Doc.m_BackgroundImagePath.clear();
        m_Doc.ReleaseBackgroundImage();
        m_Doc.m_Html5Export = 1;
        json& own = Export("bitmap-own");
        own["ready"] = kOwnReady;
        Hold(own, "bitmap-own", 0, 0, 0, 25);
        own["steps"].back()["canvas"] = "canvas";
        m_Doc.m_Html5Export = 0;
        // There the upright pictures are picture objects at their corners,
        // the shapes they fill otherwise their outlines.
        ASSERT_TRUE(platform::ReadWholeFile(Output("bitmap-own") / "page.js", page));
        EXPECT_NE(page.find("var v2 = new D(D.BITMAP, 'quads.png',{x:491,y:67});"), std::string::npos) << page;
        EXPECT_NE(page.find("var v3 = new D(D.BITMAP, 'quads.png',{x:491,y:147});"), std::string::npos) << page;
        const std::size_t second = page.find("new D(D.BITMAP", page.find("new D(D.BITMAP") + 1);
        EXPECT_EQ(page.find("new D(D.BITMAP", second + 1), std::string::npos) << page;

        // The same pictures with a page motion script that leaves them
        // where they stand: each where the stage has it.
        NewDocument();
        bitmap = new CDavBitmap(picture.string());
        ASSERT_TRUE(bitmap->LoadImage(m_Doc, 1, 1, 1)) << picture;
        Main().AddShapeBitmap(bitmap);
        upright("upright", 520, 120, 40, 0);
        upright("twice as wide", 420, 280, 80, 0);
        for (int i = 0; i < m_Doc.GetKeyFrame(0)->GetShapeCount(); ++i) {
            auto* still = new CMotionScriptHtml5Parameters("Drift");
            for (auto [key, value] : {std::pair{"#dx", "0"}, {"#dy", "0"}, {"#duration", "10"}, {"#fade", "false"},
                                      {"#tint", "#336699"}})
                still->AddNameValue(key, value);
            m_Doc.GetKeyFrame(0)->GetShapeAt(i)->GetShape()->AddMotionScriptEffect(still);
        }
        // A looping movie of two key frames: its loop point starts the
        // scripts again.
        m_Doc.m_Loop = 1;
        Main().AddKeyFrame(Main().m_KeyFrames.GetAt(0)->Duplicate());
        {
            json& looping = Export("bitmap-effect");
            Hold(looping, "bitmap-effect", 0, 0, 0, 25);
            // Played through its loop point: the pictures stand as declared.
            looping["steps"].push_back({{"eval", "(() => { const m = MC.root(); let n = 0; m.gotoAndPlay(0); "
                                                 "do { m.advance(); } while (m.currentFrame !== 0 && ++n < 100); "
                                                 "m.stage.update(); return n; })()"}});
            ASSERT_TRUE(DrawFrame(m_Doc, 0, 0, Output("bitmap-effect-again.png"), false));
            looping["steps"].push_back({{"screenshot", Output("bitmap-effect-again-chromium.png").string()},
                                        {"selector", "#canvas1"}});
            m_Holds.push_back({"bitmap-effect-again", 25});
        }
        ASSERT_TRUE(platform::ReadWholeFile(Output("bitmap-effect") / "page.js", page) ||
                    platform::ReadWholeFile(Output("bitmap-effect") / "page.html", page));
        EXPECT_NE(page.find("=new BitmapEffect(_preloader.getAsset('"), std::string::npos) << page;
        EXPECT_NE(page.find(", reset:v0});"), std::string::npos) << page;
    }

    // A line of static text.
    NewDocument();
    Place<CTextByFrame>(OutlinedText("Pellwick 27", 400, 40), 0, 150, 150);
    Hold(Export("text"), "text", 0, 0, 0, 20);

    // A ten-sided shape morphing over 9 in-betweens.
    NewDocument();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(9);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    NSidedShape* moving = Definition(Main(), "moving");
    Polygon(Main(), moving, 0, 200, 200, 10, 60, 0x30A050);
    Polygon(Main(), moving, 1, 520, 320, 10, 90, 0x30A050);
    {
        json& page = Export("morph");
        Hold(page, "morph", 0, 0, 0, 25);
        Hold(page, "morph", 0, 5, 5, 25);
        Hold(page, "morph", 1, 0, 10, 25);
    }

    // A clip of two shapes moving across the stage over 4 in-betweens.
    NewDocument();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(4);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    CShapeSprite* clip = AddClip(Main(), "Ball", {0});
    Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "disc"), 0, 0, 0, 12, 40, 0xC03030);
    Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "spot"), 0, 10, -10, 6, 12, 0xF0F020);
    Place<CSpriteByFrame>(clip, 0, 450, 300);
    CSpriteByFrame* end = Place<CSpriteByFrame>(clip, 1, 650, 450);
    end->SetSymbolScaleX(0.866f);
    end->SetSymbolScaleY(0.866f);
    end->SetSymbolSkew0(0.5f);
    end->SetSymbolSkew1(-0.5f);
    end->SetBodyTransparency(128);
    {
        json& page = Export("clip");
        Hold(page, "clip", 0, 0, 0, 25);
        Hold(page, "clip", 0, 2, 2, 25);
        Hold(page, "clip", 1, 0, 5, 25);
    }

    // A button whose press goes to the third key frame and stops, another
    // that plays, a third that stops; the timeline stops on its first frame.
    NewDocument();
    for (int k = 0; k < 3; ++k)
        (k == 0 ? m_Doc.GetKeyFrame(0) : m_Doc.AppendNewKeyFrame())->SetTweensRaw(k == 0 ? 2 : 0);
    m_Doc.GetKeyFrame(0)->AddAction(new CStopMovie);
    // A square in the stage's corner whose colour tells the key frame shown,
    // one definition a key frame: the in-betweens of the first show its own
    // colour, never a blend that could pass for another key frame.
    const int left = 304 - static_cast<int>(m_Doc.m_MovieWidth / 2), top = 203 - static_cast<int>(m_Doc.m_MovieHeight / 2);
    for (int k = 0; k < 3; ++k)
        Polygon(Main(), Definition(Main(), ("which " + std::to_string(k)).c_str()), k, static_cast<float>(left + 40),
                static_cast<float>(top + 40), 4, 30, kButtonKeyColours[k]);
    const struct {
        const char* name;
        float x;
        CAction* action;
    } buttons[] = {{"go", 200, new CBtnGoToFrame(true, true, false, false, 2)},
                   {"play", 300, new CBtnPlayMovie},
                   {"stop", 400, new CBtnStopMovie}};
    for (const auto& b : buttons) {
        auto* button = new CShapeButton(b.name);
        button->InitMovie(m_Doc);
        button->m_Visible = 1;
        for (int s = 0; s < 3; ++s) {
            button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
            Polygon(*button->GetMovie(), Definition(*button->GetMovie(), "face"), s, 0, 0, 4, 30,
                    s == 0 ? 0x3366CC : s == 1 ? 0x33CC66 : 0xCC3366);
        }
        Main().AddShapeParent(button);
        button->AddAction(b.action);
        for (int k = 0; k < 3; ++k)
            Place<CButtonByFrame>(button, k, b.x, 300);
    }
    {
        json& page = Export("button");
        Hold(page, "button", 0, 0, 0, 25);
        // Canvas points of the buttons' centres.
        auto at = [&](float x) { return json::array({static_cast<int>(x) - left, 300 - top}); };
        page["steps"].push_back({{"click", at(200)}});                 // to key frame 3 (frame 4) and stop
        page["steps"].push_back({{"eval", "MC.root().stage.update(), MC.root().currentFrame"}});
        page["steps"].push_back({{"screenshot", Output("button-go-chromium.png").string()}, {"selector", "#canvas1"}});
        page["steps"].push_back({{"eval", "MC.root().gotoAndStop(0), MC.root().currentFrame"}});
        page["steps"].push_back({{"click", at(300)}, {"ticks", 2}});   // play: two frames on
        page["steps"].push_back({{"click", at(400)}, {"ticks", 2}});   // stop: stays
        m_ButtonPage = m_Pages.size() - 1;
        // The SWF export of the same document in the other player: still, and
        // after a press on "go".
        const fs::path swf = Output("button.swf");
        const SwfExportResult exported = ExportSwfMovie(m_Doc, swf.string(), SwfExportOptions{});
        ASSERT_TRUE(exported.ok) << exported.reason;
        for (const char* name : {"ruffle-still", "ruffle-go"}) {
            clients::BatchMovie movie{swf, {}};
            movie.options.frames = 3;
            movie.options.screenshot = Output(std::string(name) + ".png");
            if (std::string(name) == "ruffle-go")
                movie.options.clicks = {{200 - left, 300 - top}};
            m_Ruffle.push_back(movie);
        }
        // The same page on the program's own runtime: its actions are calls.
        m_Doc.m_Html5Export = 1;
        json& own = Export("button-own");
        own["ready"] = kOwnReady;
        for (json step : m_Pages[m_ButtonPage]["steps"])
            if (!step.contains("screenshot")) {
                // The own page's canvas has no id.
                if (step.contains("click"))
                    step["canvas"] = "canvas";
                own["steps"].push_back(step);
            }
        m_OwnButtonPage = m_Pages.size() - 1;
        m_Doc.m_Html5Export = 0;
    }

    // A square seen through a round mask above it, and a sound played by
    // the first key frame from a file beside the document.
    NewDocument();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(4);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    NSidedShape* under = Definition(Main(), "under");
    under->m_Level = 1;
    NSidedShape* hole = Definition(Main(), "hole");
    hole->m_Level = 2;
    hole->SetIsMask(1);
    hole->SetMaskDepth(1);
    for (int k = 0; k < 2; ++k) {
        Polygon(Main(), under, k, 250, 200, 4, 90, 0x8040C0);
        Polygon(Main(), hole, k, 250 + 80 * k, 200, 24, 50, 0x000000);
    }
    {
        const fs::path wav = Output("beep.wav");
        WriteBeep(wav);
        auto* sound = new CSwfSound(wav.string());
        Main().AddSound(sound);
        m_Doc.GetKeyFrame(0)->AddSound(sound);
    }
    {
        json& page = Export("masksound");
        Hold(page, "masksound", 0, 2, 2, 25);
        page["steps"].push_back({{"eval", "Array.from(document.querySelectorAll('audio source')).map(function(s){"
                                          "return s.getAttribute('src');})"}});
        m_SoundPage = m_Pages.size() - 1;
    }

    const json report = Run();
    ASSERT_EQ(report["pages"].size(), m_Pages.size()) << report.dump();
    JudgeHolds();
    // The pictures stand on the pixels of our frame's: the image objects,
    // the half clear one as clear, and the wide rectangle's two copies, an
    // outline whose edge is smoothed; on the own runtime the upright one.
    for (const auto& [tag, dx, dy, width, edge] :
         {std::tuple{"bitmap", 0, 0, 46, 0}, {"bitmap", 0, 80, 46, 0}, {"bitmap", -100, 160, 86, 40},
          {"bitmap-own", 0, 0, 46, 0}}) {
        std::string out;
        const std::string crop = " -crop " + std::to_string(width) + "x46+" + std::to_string(m_Upright.first + dx - 3) +
                                 "+" + std::to_string(m_Upright.second + dy - 3) + " +repage ";
        const std::string name = tag;
        RunCommand("convert '" + Output(name + "-1.png").string() + "'" + crop + "'" +
                       Output("upright.png").string() + "' && convert '" + Output(name + "-1-chromium.png").string() +
                       "'" + crop + "'" + Output("upright-chromium.png").string() + "' && compare -fuzz 4% -metric AE '" +
                       Output("upright.png").string() + "' '" + Output("upright-chromium.png").string() + "' null: 2>&1",
                   out);
        ASSERT_TRUE(!out.empty() && out.find_first_not_of("0123456789") == std::string::npos) << name << ": " << out;
        EXPECT_LE(std::atoi(out.c_str()), edge) << name << " " << dx << "," << dy << ": " << out;
    }
    // The sound stands beside the page under its own name.
    const json& sources = report["pages"][m_SoundPage]["results"];
    ASSERT_EQ(sources.size(), 2u) << sources.dump();
    EXPECT_EQ(sources[1], json::array({"beep.wav"}));
    EXPECT_TRUE(fs::exists(Output("masksound/beep.wav")));
    const json& clicks = report["pages"][m_ButtonPage]["results"];
    ASSERT_EQ(clicks.size(), 7u) << clicks.dump();
    EXPECT_EQ(clicks[1], 4);
    EXPECT_EQ(clicks[2], 4);
    EXPECT_EQ(clicks[4], 0);
    EXPECT_EQ(clicks[5], 2);
    EXPECT_EQ(clicks[6], 2);
    const json& own = report["pages"][m_OwnButtonPage]["results"];
    ASSERT_EQ(own.size(), 5u) << own.dump();
    for (std::size_t i = 0; i < own.size(); ++i)
        EXPECT_EQ(own[i], clicks[i < 2 ? i + 1 : i + 2]) << i;
    // The SWF player shows the same key frames before and after the press.
    if (const std::string missing = clients::MissingPlayer(); !missing.empty()) {
        std::printf("Ruffle comparison skipped: %s\n", missing.c_str());
    } else {
        const std::vector<clients::RuffleResult> ruffle = clients::RunRuffleBatch(m_Ruffle);
        ASSERT_EQ(ruffle.size(), 2u);
        const std::string corner = "16x16+32+32";
        auto colour = [&](const fs::path& png) {
            int r = -1, g = -1, b = -1;
            const std::string mean = MeanColour(png, corner);
            EXPECT_EQ(std::sscanf(mean.c_str(), "%d,%d,%d", &r, &g, &b), 3) << png << ": " << mean;
            return std::array<int, 3>{r, g, b};
        };
        auto expect = [&](const std::array<int, 3>& got, uint32_t bgr, const std::string& what) {
            const int want[3] = {static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                                 static_cast<int>(bgr >> 16)};
            for (int c = 0; c < 3; ++c)
                EXPECT_NEAR(got[c], want[c], 12) << what << " channel " << c;
        };
        for (const auto& run : ruffle)
            EXPECT_TRUE(run.ran && run.errors.empty()) << run.report;
        expect(colour(ruffle[0].screenshot), kButtonKeyColours[0], "Ruffle, no press");
        // Both go to the third key frame, not to the third frame of the
        // first key frame's in-betweens.
        expect(colour(ruffle[1].screenshot), kButtonKeyColours[2], "Ruffle, after go");
        expect(colour(Output("button-go-chromium.png")), kButtonKeyColours[2], "Chromium, after go");
    }
    std::string script;
    for (const auto& file : fs::directory_iterator(Output("button-own")))
        if (std::string text; (file.path().extension() == ".html" || file.path().extension() == ".js") &&
                              platform::ReadWholeFile(file.path(), text))
            script += text;
    EXPECT_NE(script.find(".gf2(0,-1,1);"), std::string::npos);
    EXPECT_NE(script.find(".act(function(){ root.gf(4,1); });"), std::string::npos);
}

TEST_F(PagePlay, OutputFormsPagesSlidersAndHostileNames)
{
    // Names and texts that would end a string, an element or the script.
    const std::string hostile = "Say \"hi\" & 'bye' <b>x</b> </script><script>alert(1)</script>\r\nline 2";
    NewDocument();
    auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
    Main().AddShapeFont(font);
    auto* text = new CShapeText(hostile, hostile, font, 20, 0);
    text->m_Visible = 1;
    Main().AddShapeParent(text);
    Place<CTextByFrame>(text, 0, 60, 100);
    m_Doc.GetKeyFrame(0)->SetName(hostile);
    Polygon(Main(), Definition(Main(), hostile.c_str()), 0, 300, 250, 6, 50, 0x2060C0);
    const std::string names = "MC.root().children.filter(function(c){return c.text!==undefined;})"
                              ".map(function(c){return c.text;}).concat(Object.keys(MC.root().labels))";
    Export("names")["steps"].push_back({{"eval", names}});
    const std::size_t namesPage = m_Pages.size() - 1;

    // The same movie with its script in the page, and as a fragment pasted
    // into a plain page of one's own.
    m_Doc.m_Settings.m_bLoadJavascript = 0;
    {
        json& page = Export("inline");
        Hold(page, "inline", 0, 0, 0, 20);
    }
    m_Doc.m_Settings.m_bLoadJavascript = 1;
    {
        html5::PageRequest fragment;
        fragment.pagePath = Output("inline/plain.html").string();
        fragment.writeDocument = false;
        fragment.withPasteNotes = true;
        const html5::PageOutput code = html5::BuildHtml5Page(m_Doc, fragment, html5::PageStyle::KeyFrames);
        EXPECT_EQ(code.text.find("<html"), std::string::npos);
        std::ofstream(Output("inline/plain.html"))
            << "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>mine</title></head>\n<body>\n"
               "<h1>My page</h1>\n"
            << code.text << "<p>after</p>\n</body></html>\n";
        m_Pages.push_back({{"page", "inline/plain.html"}, {"ready", "window.MC && MC.root() && MC.root().stage"},
                           {"steps", json::array()}});
        Hold(m_Pages.back(), "fragment", 0, 0, 0, 20);
    }

    // Two scenes as jQuery Mobile pages: the first shows with its canvas.
    NewDocument();
    m_Doc.AppendNewKeyFrame();
    Polygon(Main(), Definition(Main(), "first"), 0, 200, 200, 5, 60, 0xC08020);
    Polygon(Main(), Definition(Main(), "second"), 1, 300, 200, 3, 60, 0x2080C0);
    // A clip on the first page whose own square runs: a page is a still,
    // so the clip shows its first frame however long the page stands.
    {
        CShapeSprite* clip = AddClip(Main(), "runner", {6, 0});
        NSidedShape* dot = Definition(*clip->GetMovie(), "dot");
        Polygon(*clip->GetMovie(), dot, 0, -100, 0, 4, 20, 0x20A040);
        Polygon(*clip->GetMovie(), dot, 1, 100, 0, 4, 20, 0x20A040);
        Place<CSpriteByFrame>(clip, 0, 300, 80);
    }
    // A square that fades in: a page leaves its transitions out.
    NSidedShape* fading = Definition(Main(), "fading");
    Polygon(Main(), fading, 0, 420, 170, 4, 110, 0x4040C0);
    {
        auto* fade = new CFadeIn;
        fade->SetKeyFrameCount(2);
        fading->AddTransition(fade);
    }
    // A text field on the second page only: a text area in that page.
    {
        auto* field = new CTextField("notes");
        field->m_Visible = 1;
        field->SetText("second page notes");
        Main().AddShapeParent(field);
        Place<CTextFieldByFrame>(field, 1, 320, 160)->SetBoxWidth(120);
        // And a text the textillate plug-in brings in as that page shows.
        CShapeText* letters = OutlinedText("Paged", 400, 24);
        auto* textillate = new CTextillateEffect;
        textillate->SetTextillateInEffect(new CTextillateInEffectParameters("fadeIn", "animate.min.css"));
        letters->AddTextillateEffect(textillate);
        Place<CTextByFrame>(letters, 1, 100, 300);
    }
    ASSERT_GE(m_Doc.GetSceneCount(), 1);
    m_Doc.GetScene(0)->SetFrameCount(1);
    auto* second = new CScene("Second \"page\"");
    second->SetFrameCount(1);
    m_Doc.AddScene(second);
    // Pages without their theme take the movie's background.
    m_Doc.m_UpSetting = 0;
    m_Doc.m_BackgroundColor = 0x305070;
    {
        json& page = Export("mobile", html5::PageStyle::MobilePages);
        page["ready"] = "window.jQuery && jQuery('.ui-page-active').length > 0 && MC.root() && MC.root().stage";
        page["steps"].push_back({{"eval", "[jQuery('.ui-page-active').attr('id'), jQuery('[data-role=page]').length,"
                                          "jQuery('textarea#notes').closest('[data-role=page]').attr('id'), jQuery('textarea#notes').val(),"
                                          "jQuery('textarea').length,"
                                          "getComputedStyle(document.querySelector('.ui-page-active')).backgroundColor]"}});
        page["steps"].push_back({{"eval", "new Promise(function(r){setTimeout(r,300);})"}});
        page["steps"].push_back({{"screenshot", Output("mobile-1-chromium.png").string()}, {"selector", "#canvas1"}});
        page["steps"].push_back(
            {{"eval", "new Promise(function(done){jQuery(':mobile-pagecontainer').pagecontainer('change','#Second_page_');"
                      "var t0=Date.now();(function poll(){"
                      "var e=document.querySelector('#Second_page_ .anim0'),k=e?e.querySelectorAll('[class^=char]'):[];"
                      "var in_=k.length>0&&Array.prototype.every.call(k,function(c){"
                      "return c.style.visibility==='visible'&&!c.classList.contains('animated');});"
                      "if(!in_&&Date.now()-t0<8000){setTimeout(poll,100);return;}"
                      "done([jQuery('.ui-page-active').attr('id'),k.length,in_]);})();})"}});
        // The stage's frame of the square as itself.
        fading->DeleteTransitions();
        ASSERT_TRUE(DrawFrame(m_Doc, 0, 0, Output("mobile-1.png")));
        m_Holds.push_back({"mobile-1", 25});
    }
    const std::size_t mobilePage = m_Pages.size() - 1;

    // A slider of two slides: the first shows.
    NewDocument();
    const fs::path sliderFolder = Output("slider");
    fs::remove_all(sliderFolder);
    fs::create_directories(sliderFolder / "pics");
    std::string out;
    ASSERT_EQ(RunCommand("convert -size 300x250 xc:'#c03030' '" + (sliderFolder / "pics/one.png").string() + "'", out), 0);
    ASSERT_EQ(RunCommand("convert -size 300x250 xc:'#3060c0' '" + (sliderFolder / "pics/two.png").string() + "'", out), 0);
    m_Doc.m_JssorSlider = std::make_unique<CJssorSlider>();
    // Image bullets: the page asks for their picture, which must be there.
    m_Doc.m_JssorSlider->m_Record.Assign("$bsh$", "1");
    for (const char* name : {"one.png", "two.png"}) {
        auto item = std::make_unique<CJssorSlideItem>();
        item->m_sImageFile = (sliderFolder / "pics" / name).string();
        item->m_nWidth = 300;
        item->m_nHeight = 250;
        item->m_sTransitionCode = "{$Duration:800,$Opacity:2}";
        m_Doc.m_JssorSlider->AddItem(std::move(item));
    }
    {
        const html5::FolderExportResult result = html5::ExportSlideshowPage(m_Doc, (sliderFolder / "page.html").string());
        ASSERT_TRUE(result.ok) << result.problem;
        EXPECT_TRUE(result.missing.empty());
        m_Pages.push_back({{"page", "slider/page.html"},
                           {"ready", "window.$JssorSlider$ && document.querySelector('#slider_1 img') && "
                                     "document.querySelector('#slider_1 img').complete"},
                           {"steps", json::array({{{"eval", "new Promise(function(r){setTimeout(r,500);})"}},
                                                  {{"eval", "new Promise(function(done){var i=new Image();"
                                                            "i.onload=function(){done([i.width,i.height]);};"
                                                            "i.onerror=function(){done(null);};"
                                                            "i.src=getComputedStyle(document.querySelector("
                                                            "'.slider_1_bullets div')).backgroundImage"
                                                            ".slice(5,-2);})"}},
                                                  {{"screenshot", Output("slider-chromium.png").string()},
                                                   {"selector", "#slider_1"}}})}});
    }
    const std::size_t sliderPage = m_Pages.size() - 1;

    // A text that bounces by a CSS animation, beside a shape on the canvas:
    // the text stands over the canvas in an element of its own, its class
    // animated from the page's side style sheet.
    NewDocument();
    {
        CShapeText* bouncing = OutlinedText("Bounce \"me\"", 700, 30);
        bouncing->AddCssEffect(new CCSSEffectParameters("bounce", "animate.min.css"));
        Place<CTextByFrame>(bouncing, 0, 200, 150);
        Polygon(Main(), Definition(Main(), "still"), 0, 400, 300, 4, 40, 0x20A020);
        // The same text inside a clip, which puts it 100 px below the first.
        CShapeSprite* holder = AddClip(Main(), "holder", {0});
        CShapeText* held = OutlinedText("Bounce \"me\"", 700, 30);
        Main().RemoveShapeParent(held);
        holder->GetMovie()->AddShapeParent(held);
        held->AddCssEffect(new CCSSEffectParameters("bounce", "animate.min.css"));
        auto* heldRecord = new CTextByFrame;
        heldRecord->SetShape(held);
        heldRecord->m_X = -50;
        heldRecord->m_Y = 40;
        holder->GetMovie()->GetKeyFrame(0)->AddShape(heldRecord);
        Place<CSpriteByFrame>(holder, 0, 250, 210);
        json& page = Export("css");
        page["steps"].push_back(
            {{"eval", "(function(){var e=document.querySelector('.anim0'),h=document.querySelector('.anim1');"
                      "return [e.textContent, getComputedStyle(e).animationName, document.getAnimations().length > 0,"
                      "e.getBoundingClientRect().left - document.getElementById('canvas1').getBoundingClientRect().left,"
                      "MC.root().children.filter(function(c){return c.text!==undefined;}).length,"
                      "h ? [h.offsetLeft - e.offsetLeft, h.offsetTop - e.offsetTop] : null];})()"}});
    }
    const std::size_t cssPage = m_Pages.size() - 1;

    // Elements over the canvas: a text the textillate plug-in brings in
    // letter by letter, a read-only text field and the user's own div.
    NewDocument();
    {
        CShapeText* letters = OutlinedText("Letters", 400, 30);
        auto* textillate = new CTextillateEffect;
        textillate->SetTextillateInEffect(new CTextillateInEffectParameters("fadeIn", "animate.min.css"));
        letters->AddTextillateEffect(textillate);
        Place<CTextByFrame>(letters, 0, 100, 80);
        CTextField* field = AddScrollingField();
        field->SetText("typed <here>");
        field->SetReadOnly(1);
        auto* div = new CShapeDiv("my div");
        div->m_Visible = 1;
        div->SetText("<b id=\"mine\">bold</b>");
        Main().AddShapeParent(div);
        auto* box = Place<CDivByFrame>(div, 0, 60, 250);
        box->SetWidth(100);
        box->SetHeight(40);
        Polygon(Main(), Definition(Main(), "still"), 0, 450, 300, 4, 40, 0x20A020);
        // A text that beats by its motion script.
        CShapeText* pulsing = OutlinedText("Pulsing", 400, 20);
        pulsing->AddMotionScriptEffect(new CMotionScriptHtml5Parameters("Pulse"));
        Place<CTextByFrame>(pulsing, 0, 300, 60);
        // A picture with a CSS animation: an image element of its own.
        std::string out;
        const fs::path picture = Output("pic.png");
        ASSERT_EQ(RunCommand("convert -size 30x20 xc:'#d02020' 'PNG24:" + picture.string() + "'", out), 0) << out;
        auto* bitmap = new CDavBitmap(picture.string());
        ASSERT_TRUE(bitmap->LoadImage(m_Doc, 1, 1, 1)) << picture;
        Main().AddShapeBitmap(bitmap);
        NSidedShape* pic = Definition(Main(), "pic");
        Polygon(Main(), pic, 0, 400, 120, 4, 20, 0);
        pic->SetFillBitmap(bitmap);
        pic->AddCssEffect(new CCSSEffectParameters("bounce", "animate.min.css"));
        // A field like the first inside a clip, which puts it 100 px lower.
        CShapeSprite* holder = AddClip(Main(), "holder", {0});
        auto* held = new CTextField("held");
        held->m_Visible = 1;
        held->m_ScrollBar = 1;
        held->SetText("held");
        holder->GetMovie()->AddShapeParent(held);
        auto* heldRecord = new CTextFieldByFrame;
        heldRecord->SetShape(held);
        heldRecord->m_X = -30;
        heldRecord->m_Y = 60;
        heldRecord->SetBoxWidth(120);
        heldRecord->SetBoxHeight(200);
        holder->GetMovie()->GetKeyFrame(0)->AddShape(heldRecord);
        Place<CSpriteByFrame>(holder, 0, 350, 200);
        json& page = Export("elements");
        // Once every letter has come in, its animation classes are gone
        // again: the plug-in saw each letter's animation end.
        page["steps"].push_back(
            {{"eval", "new Promise(function(done){var t0=Date.now();(function poll(){"
                      "var e=document.querySelector('.anim0'),k=e?e.querySelectorAll('[class^=char]'):[];"
                      "var in_=k.length>0&&Array.prototype.every.call(k,function(c){"
                      "return c.style.visibility==='visible'&&!c.classList.contains('animated');});"
                      "if(!in_&&Date.now()-t0<8000){setTimeout(poll,100);return;}"
                      "var a=document.querySelector('textarea#notes');"
                      "done([e?e.querySelector('span').textContent.trim():null,k.length,in_,a?a.value:null,a?a.readOnly:null,"
                      "document.getElementById('mine')?document.getElementById('mine').textContent:null,"
                      "MC.root().children.filter(function(c){return c.text!==undefined;}).length]);})();})"}});
        page["steps"].push_back(
            {{"eval", "new Promise(function(done){var t0=Date.now();(function poll(){"
                      "var p=MC.root().children.filter(function(c){return c.scaleX>1.01;})[0];"
                      "if(p){done(true);return;}"
                      "if(Date.now()-t0>3000){done(null);return;}setTimeout(poll,50);})();})"}});
        page["steps"].push_back(
            {{"eval", "new Promise(function(done){var t0=Date.now();(function poll(){"
                      "var i=document.querySelector('#pic img');"
                      "if((i&&i.complete&&i.naturalWidth)||Date.now()-t0>3000){done(i?[i.naturalWidth,"
                      "getComputedStyle(i.parentNode).animationName]:null);return;}setTimeout(poll,50);})();})"}});
        page["steps"].push_back(
            {{"eval", "(function(){var a=document.getElementById('notes'),b=document.getElementById('held');"
                      "return b?[b.offsetLeft-a.offsetLeft,b.offsetTop-a.offsetTop]:null;})()"}});
    }
    const std::size_t elementsPage = m_Pages.size() - 1;

    const json report = Run();
    ASSERT_EQ(report["pages"].size(), m_Pages.size()) << report.dump();
    JudgeHolds();
    const json& shown = report["pages"][namesPage]["results"];
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], json::array({hostile, hostile})) << shown.dump();
    const json& css = report["pages"][cssPage]["results"];
    ASSERT_EQ(css.size(), 1u) << css.dump();
    ASSERT_EQ(css[0].size(), 6u) << css.dump();
    EXPECT_EQ(css[0][0], "Bounce \"me\"");
    EXPECT_EQ(css[0][1], "bounce");
    EXPECT_EQ(css[0][2], true) << "the style library's keyframes did not load";
    EXPECT_NEAR(css[0][3].get<double>(), 200 - (304 - static_cast<int>(m_Doc.m_MovieWidth / 2)), 12);
    EXPECT_EQ(css[0][4], 0) << "the animated text is drawn on the canvas too";
    EXPECT_EQ(css[0][5], json::array({0, 100})) << "the text inside the clip stands apart from the clip's placement";
    EXPECT_TRUE(fs::exists(Output("css/page.css")));
    EXPECT_TRUE(fs::exists(Output("css/animate.min.css")));
    const json& elements = report["pages"][elementsPage]["results"];
    ASSERT_EQ(elements.size(), 4u) << elements.dump();
    EXPECT_EQ(elements[3], json::array({0, 100})) << "the field inside the clip stands apart from the clip's placement";
    EXPECT_EQ(elements[2], json::array({30, "bounce"})) << elements.dump();
    EXPECT_TRUE(fs::exists(Output("elements/pic.png")));
    // The pulsing text stands on the canvas by its letters' outlines, not
    // as a text object.
    EXPECT_EQ(elements[0], json::array({"Letters", 7, true, "typed <here>", true, "bold", 0})) << elements.dump();
    EXPECT_EQ(elements[1], true) << "the motion script did not scale its text: " << elements.dump();
    EXPECT_TRUE(fs::exists(Output("elements/jquery.textillate.js")));
    const json& mobile = report["pages"][mobilePage]["results"];
    ASSERT_FALSE(mobile.empty());
    EXPECT_EQ(mobile[0], json::array({"Scene1", 2, "Second_page_", "second page notes", 1, "rgb(112, 80, 48)"}))
        << mobile.dump();
    ASSERT_EQ(mobile.size(), 4u) << mobile.dump();
    EXPECT_EQ(mobile[3], json::array({"Second_page_", 5, true})) << mobile.dump();
    const json& slider = report["pages"][sliderPage]["results"];
    ASSERT_GE(slider.size(), 2u) << slider.dump();
    EXPECT_EQ(slider[1], json::array({75, 22})) << "the bullets' picture did not load";
    // The first slide fills the slider: its red, not the second's blue.
    int r = 0, g = 0, b = 0;
    const std::string mean = MeanColour(Output("slider-chromium.png"));
    ASSERT_EQ(std::sscanf(mean.c_str(), "%d,%d,%d", &r, &g, &b), 3) << mean;
    EXPECT_NEAR(r, 192, 12) << mean;
    EXPECT_NEAR(g, 48, 12) << mean;
    EXPECT_NEAR(b, 48, 12) << mean;
}

// A button's over and down sounds play from the page's audio elements, on
// both runtimes; on the program's own one the press also keeps its action.
TEST_F(PagePlay, ButtonSoundsPlayOnRollOverAndPress)
{
    NewDocument();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(4);
    m_Doc.GetKeyFrame(0)->AddAction(new CStopMovie);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    CShapeButton* button = FaceButton("noisy");
    button->AddAction(new CBtnPlayMovie);
    const char* names[] = {"over.wav", "down.wav"};
    CSwfSound* sounds[2];
    for (int i = 0; i < 2; ++i) {
        WriteBeep(Output(names[i]));
        sounds[i] = new CSwfSound(Output(names[i]).string());
        Main().AddSound(sounds[i]);
    }
    button->SetOverSound(sounds[0]);
    button->SetDownSound(sounds[1]);
    for (int k = 0; k < 2; ++k)
        Place<CButtonByFrame>(button, k, 300, 300);

    const int left = 304 - static_cast<int>(m_Doc.m_MovieWidth / 2), top = 203 - static_cast<int>(m_Doc.m_MovieHeight / 2);
    // The ids of the audio elements each step plays, in order.
    const char* const listen =
        "(window.played = [], HTMLMediaElement.prototype.play = function () {"
        " played.push(document.querySelector('#' + this.id + ' source').getAttribute('src'));"
        " return Promise.resolve(); }, 0)";
    const char* const rollOver =
        "(MC.root().children.filter(function (c) { return c instanceof Btn; })[0].fire('over'), played.slice())";
    for (int own = 0; own < 2; ++own) {
        m_Doc.m_Html5Export = own;
        json& page = Export(own ? "buttonsound-own" : "buttonsound");
        page["steps"].push_back({{"eval", listen}});
        page["steps"].push_back({{"click", json::array({300 - left, 300 - top})}, {"ticks", 2}});
        page["steps"].push_back({{"eval", "played.slice()"}});
        if (own) {
            page["ready"] = kOwnReady;
            page["steps"][1]["canvas"] = "canvas";
            // The mouse over the button, as the browser reports it.
            page["steps"].push_back(
                {{"eval", "(function () { var c = Core.root().canvas, b = c.getBoundingClientRect();"
                          " c.dispatchEvent(new MouseEvent('mousemove', {clientX: b.left + " +
                              std::to_string(300 - left) + ", clientY: b.top + " + std::to_string(300 - top) +
                              "})); return played.slice(); })()"}});
        } else {
            page["steps"].push_back({{"eval", rollOver}});
        }
    }
    m_Doc.m_Html5Export = 0;
    // On a jQuery Mobile page the pointer's way onto the button plays the
    // over sound before the press plays the down sound.
    {
        json& page = Export("buttonsound-mobile", html5::PageStyle::MobilePages);
        page["ready"] = "window.jQuery && jQuery('.ui-page-active').length > 0 && MC.root() && MC.root().stage";
        page["steps"].push_back({{"eval", listen}});
        page["steps"].push_back({{"click", json::array({300 - left, 300 - top})}});
        page["steps"].push_back({{"eval", "played.slice()"}});
    }
    const json report = Run();
    ASSERT_EQ(report["pages"].size(), 3u) << report.dump();
    const json& plain = report["pages"][0]["results"];
    const json& own = report["pages"][1]["results"];
    const json& mobile = report["pages"][2]["results"];
    ASSERT_EQ(mobile.size(), 3u) << report["pages"][2].dump();
    EXPECT_EQ(mobile[2], json::array({"over.wav", "down.wav"})) << report["pages"][2].dump();
    ASSERT_EQ(plain.size(), 4u) << plain.dump();
    ASSERT_EQ(own.size(), 4u) << own.dump();
    // The press plays the timeline and the down sound.
    EXPECT_EQ(plain[1], 2);
    EXPECT_EQ(own[1], 2);
    EXPECT_NE(std::find(plain[2].begin(), plain[2].end(), "down.wav"), plain[2].end()) << plain.dump();
    EXPECT_EQ(own[2], json::array({"down.wav"})) << own.dump();
    // A roll-over plays the over sound; the own runtime has sounds on presses only.
    EXPECT_EQ(plain[3].back(), "over.wav") << plain.dump();
    EXPECT_EQ(own[3], json::array({"down.wav"})) << own.dump();
}

// A key frame's sound is heard when the page reaches its frame and not
// before, on both runtimes: its audio element does not play by itself. The
// element shows the browser's controls when the sound asks for them, and
// lists the same sound in the other formats that lie beside it.
TEST_F(PagePlay, AKeyFramesSoundPlaysAtItsFrame)
{
    NewDocument();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(4);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    Polygon(Main(), Definition(Main(), "face"), 0, 200, 200, 4, 30, 0x3366CC);
    WriteBeep(Output("chime.wav"));
    fs::copy_file(Output("chime.wav"), Output("chime.ogg"), fs::copy_options::overwrite_existing);
    auto* sound = new CSwfSound(Output("chime.wav").string());
    sound->m_bShowControls = 1;
    Main().AddSound(sound);
    m_Doc.GetKeyFrame(1)->AddSound(sound);

    const char* const listen =
        "(window.played = [], HTMLMediaElement.prototype.play = function () {"
        " played.push(this.id); return Promise.resolve(); }, MC.root().gotoAndPlay(0), 0)";
    const char* const element =
        "Array.from(document.querySelectorAll('audio')).map(function (a) { return [a.id, a.controls, a.autoplay,"
        " Array.from(a.querySelectorAll('source')).map(function (s) {"
        " return s.getAttribute('src') + ' ' + s.getAttribute('type'); })]; })";
    // `n` frames on; the elements played so far.
    auto advance = [](int n) {
        return "(function () { var r = MC.root(); for (var i = 0; i < " + std::to_string(n) +
               "; i++) r.advance(); return [r.currentFrame, played.slice()]; })()";
    };
    for (int own = 0; own < 2; ++own) {
        m_Doc.m_Html5Export = own;
        json& page = Export(own ? "framesound-own" : "framesound");
        if (own)
            page["ready"] = kOwnReady;
        page["steps"].push_back({{"eval", element}});
        page["steps"].push_back({{"eval", listen}});
        page["steps"].push_back({{"eval", advance(4)}});
        page["steps"].push_back({{"eval", advance(1)}});
        // The runtime's plays are only noted above: whatever sounds now
        // started by itself, at load.
        page["steps"].push_back({{"eval", "Array.from(document.querySelectorAll('audio')).map(function (a) {"
                                          " return a.paused && a.currentTime == 0; })"}});
    }
    m_Doc.m_Html5Export = 0;
    const json report = Run();
    ASSERT_EQ(report["pages"].size(), 2u) << report.dump();
    for (int own = 0; own < 2; ++own) {
        SCOPED_TRACE(own ? "own runtime" : "CreateJS");
        const json& results = report["pages"][own]["results"];
        ASSERT_EQ(results.size(), 5u) << results.dump();
        ASSERT_EQ(results[0].size(), 1u) << results.dump();
        const json& audio = results[0][0];
        EXPECT_EQ(audio[1], true) << "controls";
        EXPECT_EQ(audio[2], false) << "autoplay";
        EXPECT_EQ(audio[3], json::array({"chime.wav audio/wav", "chime.ogg audio/ogg"}));
        EXPECT_EQ(results[2], json::array({4, json::array()})) << "heard before its frame";
        EXPECT_EQ(results[3], json::array({5, json::array({audio[0]})})) << "not heard at its frame";
        EXPECT_EQ(results[4], json::array({true})) << "the element played by itself";
        EXPECT_TRUE(fs::exists(Output(own ? "framesound-own" : "framesound") / "chime.ogg"));
    }
}

// A media player or a div that moves, then leaves, is one element, shown at
// each frame where `render` draws the object's box and hidden where the
// stage has none; one that bounces by a CSS animation bounces there.
TEST_F(PagePlay, AMovingPlayersVideoStandsWhereTheStageHasIt)
{
    const int left = 275, top = 150;
    const int x0 = 304 - left, y0 = 203 - top;
    const std::string kinds[] = {"video", "div#notes", "div#notes"};
    std::vector<std::vector<json>> drawn(3);
    for (int kind = 0; kind < 3; ++kind) {
        NewDocument();
        ASSERT_EQ(static_cast<int>(m_Doc.m_MovieWidth), 2 * left);
        m_Doc.GetKeyFrame(0)->SetTweensRaw(0);
        m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
        m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
        // A still square in a corner gives the page its timeline.
        NSidedShape* square = Definition(Main(), "square");
        for (int k = 0; k < 3; ++k)
            Polygon(Main(), square, k, static_cast<float>(x0 + 500), static_cast<float>(y0 + 30), 4, 10, 0x3366CC);
        CShapeParent* moving = nullptr;
        if (kind == 0) {
            const fs::path film = Output("moving-film.mp4");
            fs::copy_file(PELLWICK_TEST_DATA "/document/media/intro.mp4", film, fs::copy_options::overwrite_existing);
            auto* player = new CShapeMediaPlayer("film");
            auto item = std::make_unique<CPlayerItem>();
            item->m_Record.Assign("$fi$", film.string());
            player->AddPlayerItem(std::move(item));
            moving = player;
        } else {
            auto* div = new CShapeDiv("notes");
            div->SetText("<p style=\"margin:0\">notes</p>");
            if (kind == 2)
                div->AddCssEffect(new CCSSEffectParameters("bounce", "animate.min.css"));
            moving = div;
        }
        moving->m_Visible = 1;
        Main().AddShapeParent(moving);
        for (auto [k, x, y] : {std::tuple{0, 60, 40}, std::tuple{1, 220, 150}}) {
            const float at[] = {static_cast<float>(x0 + x), static_cast<float>(y0 + y)};
            if (kind == 0) {
                auto* record = Place<CMediaPlayerByFrame>(moving, k, at[0], at[1]);
                record->SetWidth(160);
                record->SetHeight(120);
            } else {
                auto* record = Place<CDivByFrame>(moving, k, at[0], at[1]);
                record->SetWidth(160);
                record->SetHeight(120);
            }
        }
        const std::string name = kind == 0 ? "moving-film" : kind == 1 ? "moving-div" : "bouncing-div";
        const fs::path zev = Output(name + ".zev");
        ASSERT_EQ(m_Doc.OnSaveDocument(zev.string()), 1) << m_Messages.LastText();
        json& page = Export(name);
        const std::string shown =
            "(function(){var c=document.getElementById('canvas1').getBoundingClientRect();"
            "return Array.from(document.querySelectorAll('" + kinds[kind] + "')).filter(function(v){"
            "return getComputedStyle(v).visibility!=='hidden'&&getComputedStyle(v).display!=='none';}).map("
            "function(v){var b=v.getBoundingClientRect();return [Math.round(b.left-c.left),Math.round(b.top-c.top),"
            "Math.round(b.width),Math.round(b.height)];});})()";
        // Where `render` draws the object at each frame: the box round what
        // it draws there, the square whitened.
        for (int frame = 0; frame < 3; ++frame) {
            const fs::path png = Output(name + "-" + std::to_string(frame + 1) + ".png");
            const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"render", zev.string(), "--frame",
                                                                 std::to_string(frame + 1), "-o", png.string()});
            ASSERT_EQ(run.exitCode, 0) << run.err;
            std::string out;
            // A picture of nothing trims to nothing, with a warning.
            ASSERT_EQ(RunCommand("(convert '" + png.string() + "' -fill white -draw 'rectangle 470,0 549,60' -trim "
                                 "-format '%w %h %X %Y' info: 2>/dev/null)", out), 0)
                << out;
            int w = 0, h = 0, x = 0, y = 0;
            ASSERT_EQ(std::sscanf(out.c_str(), "%d %d %d %d", &w, &h, &x, &y), 4) << out;
            drawn[kind].push_back(w > 1 && h > 1 ? json::array({json::array({x, y, w, h})}) : json::array());
            // The bounce is caught on its way.
            page["steps"].push_back({{"eval", "MC.root().gotoAndStop(" + std::to_string(frame) +
                                              "), MC.root().stage.update(), new Promise(function(r){setTimeout(r," +
                                              (kind == 2 ? "300" : "0") + ");})"}});
            page["steps"].push_back({{"eval", shown}});
        }
    }
    const json report = Run();
    ASSERT_EQ(report["pages"].size(), 3u) << report.dump();
    for (int kind = 0; kind < 3; ++kind) {
        const json& results = report["pages"][kind]["results"];
        ASSERT_EQ(results.size(), 6u) << results.dump();
        for (int frame = 0; frame < 3; ++frame) {
            SCOPED_TRACE(kinds[kind] + " at frame " + std::to_string(frame + 1));
            const json& shown = results[2 * frame + 1];
            const json& want = drawn[kind][frame];
            EXPECT_EQ(shown.size(), want.size()) << "shown: " << shown.dump() << ", render: " << want.dump();
            if (shown.size() != want.size())
                continue;
            for (std::size_t i = 0; i < shown.size(); ++i) {
                // The centres: `render` marks an animated object with a
                // frame round its box; a bounce lifts the div up to 30 px.
                const double dx = shown[i][0].get<double>() + shown[i][2].get<double>() / 2 -
                                  want[i][0].get<double>() - want[i][2].get<double>() / 2;
                const double dy = shown[i][1].get<double>() + shown[i][3].get<double>() / 2 -
                                  want[i][1].get<double>() - want[i][3].get<double>() / 2;
                EXPECT_NEAR(dx, 0, 2) << "shown: " << shown.dump() << ", render: " << want.dump();
                EXPECT_TRUE(dy < 2 && dy > (kind == 2 ? -33 : -2)) << "shown: " << shown.dump() << ", render: "
                                                                     << want.dump();
                if (kind < 2)
                    for (int j = 0; j < 4; ++j)
                        EXPECT_NEAR(shown[i][j].get<double>(), want[i][j].get<double>(), 2)
                            << "shown: " << shown.dump() << ", render: " << want.dump();
            }
        }
    }
}

// The user's JavaScript of a frame, a nested clip's frame and a button runs
// in the page; a centred multi-line text keeps the stage's line steps and
// alignment; a font sized by its character height keeps its size.
TEST_F(PagePlay, ScriptActionsRunAndTextLinesStandAsOnTheStage)
{
    NewDocument();
    auto* frameScript = new CJavascriptHtml5;
    frameScript->m_strScript = "window.fromFrame = (window.fromFrame || 0) + 1;\r\n\twindow.lines = 2;";
    m_Doc.GetKeyFrame(0)->AddAction(frameScript);
    CShapeSprite* clip = AddClip(Main(), "clip", {0});
    clip->m_Visible = 1;
    auto* clipScript = new CJavascriptHtml5;
    clipScript->m_strScript = "window.fromClip = 'clip';";
    clip->GetMovie()->GetKeyFrame(0)->AddAction(clipScript);
    Place<CSpriteByFrame>(clip, 0, 100, 100);
    const int left = 304 - static_cast<int>(m_Doc.m_MovieWidth / 2), top = 203 - static_cast<int>(m_Doc.m_MovieHeight / 2);
    auto* button = new CShapeButton("press");
    button->InitMovie(m_Doc);
    button->m_Visible = 1;
    for (int s = 0; s < 3; ++s) {
        button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
        Polygon(*button->GetMovie(), Definition(*button->GetMovie(), "face"), s, 0, 0, 4, 30, 0x3366CC);
    }
    auto* press = new CBtnJavascriptHtml5;
    press->m_strScript = "window.fromButton = 'pressed';";
    button->AddAction(press);
    Main().AddShapeParent(button);
    Place<CButtonByFrame>(button, 0, 420, 320);
    // Three lines of different widths, centred, one and a half lines apart.
    const std::string lines = "Wide first line\nmid\nlast one";
    auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
    Main().AddShapeFont(font);
    platform::LOGFONT described = DescribeForOutlines(*font);
    ASSERT_EQ(BuildGlyphs(described, *font, lines, 0), 1);
    ASSERT_TRUE(font->ComputeLineHeight());
    auto* text = new CShapeText("lines", lines, font, 30, 0);
    text->m_Visible = 1;
    text->SetTextAlignment(1);
    text->SetLineSpacing(150);
    Main().AddShapeParent(text);
    Place<CTextByFrame>(text, 0, static_cast<float>(left + 40), static_cast<float>(top + 60));
    // A line in a font whose outlines were built at a character height.
    auto* emFont = new CShapeFont("DejaVu Sans", 400, 0, 0, 1);
    Main().AddShapeFont(emFont);
    platform::LOGFONT emDescribed = DescribeForOutlines(*emFont);
    ASSERT_EQ(BuildGlyphs(emDescribed, *emFont, "Em", 0), 1);
    auto* em = new CShapeText("em", "Em", emFont, 40, 0);
    em->m_Visible = 1;
    Main().AddShapeParent(em);
    Place<CTextByFrame>(em, 0, static_cast<float>(left + 60), static_cast<float>(top + 300));
    m_Doc.GetKeyFrame(0)->AddAction(new CStopMovie);

    json& page = Export("scripts");
    page["steps"].push_back({{"eval", "[window.fromFrame, window.lines, window.fromClip, window.fromButton]"}});
    page["steps"].push_back({{"click", json::array({420 - left, 320 - top})}});
    page["steps"].push_back({{"eval", "window.fromButton"}});
    page["steps"].push_back(
        {{"eval", "(function(){var out=[];(function walk(c){c.children.forEach(function(o){"
                  "if(o instanceof createjs.Text)out.push([o.textAlign,o.lineHeight,o.font,o.scaleX]);"
                  "else if(o.children)walk(o);});})(MC.root());return out;})()"}});
    // Another face is narrowed or widened to the author's width of "M".
    page["steps"].push_back(
        {{"eval", "(function(){var t=D.t('MM','serif',30,'#000','400',{mw:25});"
                  "return Math.round(t.getMeasuredWidth()*t.scaleX);})()"}});
    Hold(page, "scripts", 0, 0, 0, 25);
    // A page of a text field alone has no canvas and no canvas runtime, and
    // its body asks for no init() it lacks.
    NewDocument();
    AddScrollingField()->SetText("only me");
    Export("fieldonly");
    m_Pages.back()["ready"] = "document.querySelector('textarea#notes')";
    m_Pages.back()["steps"].push_back(
        {{"eval", "[document.querySelector('textarea#notes').value, !!document.querySelector('canvas'),"
                  "typeof createjs, document.body.hasAttribute('onload')]"}});
    // Letters a text script drops into place one after another, slowly
    // enough to catch the last one still up.
    const std::string find = "var e=MC.root().children.filter(function(c){return c.letters;})[0];";
    // Painted pixels in a band 50 high starting `top` below the text's
    // top: -56 is the band the raised letters cross, -2 the text itself.
    auto band = [&find](int top) {
        return "(function(){" + find + "var s=MC.root().stage;s.update();"
               "var g=s.canvas.getContext('2d'),p=g.getImageData(0,0,1,1).data,q=e.parent.localToGlobal(e.x,e.y);"
               "var d=g.getImageData(Math.round(q.x),Math.round(q.y)+(" + std::to_string(top) + "),120,50).data,n=0;"
               "for(var i=0;i<d.length;i+=4)if(d[i]!==p[0]||d[i+1]!==p[1]||d[i+2]!==p[2]||d[i+3]!==p[3])n++;"
               "return n;})()";
    };
    const std::string above = band(-56);
    NewDocument();
    {
        CShapeText* drop = OutlinedText("Drop", 400, 30);
        auto* script = new CMotionScriptHtml5TextParameters("Letter Drop");
        script->AddNameValue("#delay", "1500");
        drop->AddMotionScriptEffect(script);
        Place<CTextByFrame>(drop, 0, 100, 200);
        json& letters = Export("letters");
        letters["steps"].push_back(
            {{"eval", "(function(){" + find + "return e.letters.map(function(l){return l.text;}).join('')+' '+"
                      "e.letters[3].offsetY;})()"}});
        letters["steps"].push_back({{"eval", above}});
        letters["steps"].push_back(
            {{"eval", "new Promise(function(done){var t0=Date.now();(function poll(){" + find +
                      "var down=e.letters.every(function(l){return l.offsetY===0&&l.y===l.baseY;});"
                      "if(!down&&Date.now()-t0<9000){setTimeout(poll,100);return;}"
                      "done([down,e.letters.every(function(l,i){return i===0||l.x>e.letters[i-1].x;})]);})();})"}});
    }
    // The same letters kept inside the text's own picture: the raised ones
    // do not show above it.
    NewDocument();
    {
        CShapeText* drop = OutlinedText("Drop", 400, 30);
        auto* script = new CMotionScriptHtml5TextParameters("Letter Drop");
        script->AddNameValue("#delay", "5000");
        script->AddNameValue("#clip2pic", "true");
        drop->AddMotionScriptEffect(script);
        Place<CTextByFrame>(drop, 0, 100, 200);
        json& clipped = Export("clipped");
        clipped["steps"].push_back(
            {{"eval", "(function(){" + find + "return [e.letters[3].offsetY, !!e.mask];})()"}});
        clipped["steps"].push_back({{"eval", above}});
        // Once the first letter has landed it shows inside the picture,
        // while the others are still held up outside it.
        clipped["steps"].push_back({{"eval", "new Promise(function(done){setTimeout(function(){done(" + band(-2) +
                                                 ");},700);})"}});
        clipped["steps"].push_back({{"eval", above}});
    }
    // Two lines of such letters: the second starts again at the left, one
    // line step of the stage below the first (at its spacing, here wider
    // than the size); the blank is a letter too.
    NewDocument();
    float stageStep = 0;
    {
        CShapeText* two = OutlinedText("Dr op\nped", 400, 30);
        two->SetLineSpacing(150);
        stageStep = two->GetLineStep() * two->GetScale();
        two->AddMotionScriptEffect(new CMotionScriptHtml5TextParameters("Letter Drop"));
        Place<CTextByFrame>(two, 0, 100, 200);
        json& twoLines = Export("twolines");
        twoLines["steps"].push_back(
            {{"eval", "(function(){" + find +
                          "return e.letters.map(function(l){return [l.text,l.baseX,l.baseY];});})()"}});
        // Once every letter has landed the text stands where the stage has it.
        twoLines["steps"].push_back(
            {{"eval", "new Promise(function(done){var t0=Date.now();(function poll(){" + find +
                      "var down=e.letters.every(function(l){return l.offsetY===0;});"
                      "if(!down&&Date.now()-t0<9000){setTimeout(poll,100);return;}done(down);})();})"}});
        Hold(twoLines, "twolines", 0, 0, 0, 28);
    }
    // A text field's leading spaces its lines on the page as in the movie:
    // two fields of three lines, the second with 30 pixels more between
    // them, saved and exported by the program from the file.
    NewDocument();
    {
        struct Field {
            const char* name;
            int leading;
            float x;
        };
        for (const Field& f : {Field{"plain", 0, 100}, Field{"spaced", 30, 300}}) {
            auto* field = new CTextField(f.name);
            field->m_Visible = 1;
            field->SetText("one\ntwo\nthree");
            field->SetFontSize(24);
            field->SetLeading(f.leading);
            Main().AddShapeParent(field);
            auto* record = Place<CTextFieldByFrame>(field, 0, f.x, 100);
            record->SetBoxWidth(120);
            // Lower than the text: the field's scrolled height is the text's.
            record->SetBoxHeight(20);
        }
        const fs::path folder = Output("leading");
        fs::remove_all(folder);
        fs::create_directories(folder);
        const fs::path zev = folder / "leading.zev";
        ASSERT_EQ(m_Doc.OnSaveDocument(zev.string()), 1) << m_Messages.LastText();
        const ProgramRun run =
            RunProgram(PELLWICK_PROGRAM, {"export", zev.string(), "--html5", "-o", (folder / "page.html").string()});
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        json& page = Queue("leading/page.html");
        page["ready"] = "document.querySelector('textarea#spaced')";
        page["steps"].push_back(
            {{"eval", "['plain','spaced'].map(function(n){var a=document.getElementById(n);"
                      "return [parseFloat(getComputedStyle(a).lineHeight),a.scrollHeight];})"}});
        // The fields name no face: the movie's player draws them in its plain
        // proportional face, never the text area's fixed-width default.
        page["steps"].push_back({{"eval", "getComputedStyle(document.getElementById('plain')).fontFamily"}});
        page["steps"].push_back({{"screenshot", Output("leading-chromium.png").string()}, {"selector", "body"}});
    }
    const std::size_t leadingPage = m_Pages.size() - 1;
    const json report = Run();
    JudgeHolds();
    {
        const json& lines = report["pages"][leadingPage]["results"];
        ASSERT_GE(lines.size(), 1u) << report["pages"][leadingPage].dump();
        ASSERT_EQ(lines[0].size(), 2u) << lines.dump();
        const double plain = lines[0][0][0].get<double>(), spaced = lines[0][1][0].get<double>();
        EXPECT_GT(plain, 10) << lines.dump();
        EXPECT_NEAR(spaced - plain, 30, 0.5) << lines.dump();
        // Three lines: the text stands two gaps (and more) taller.
        EXPECT_GE(lines[0][1][1].get<int>() - lines[0][0][1].get<int>(), 60) << lines.dump();
        ASSERT_GE(lines.size(), 2u) << lines.dump();
        EXPECT_EQ(lines[1], "sans-serif") << "the faceless field's face";
    }
    const json& results = report["pages"][0]["results"];
    ASSERT_GE(results.size(), 5u) << results.dump();
    EXPECT_EQ(results[0], json::array({1, 2, "clip", nullptr})) << results.dump();
    EXPECT_EQ(results[2], "pressed");
    // Texts whose letters have outlines are drawn by them, lines, alignment
    // and the character-height size as the stage lays them out (the held
    // frame shows it); none is left to the browser's fonts.
    EXPECT_TRUE(results[3].empty()) << results.dump();
    EXPECT_NEAR(results[4].get<double>(), 50, 1.5) << results.dump();
    EXPECT_EQ(report["pages"][1]["results"], json::array({json::array({"only me", false, "undefined", false})}))
        << report["pages"][1].dump();
    const json& dropped = report["pages"][2]["results"];
    ASSERT_EQ(dropped.size(), 3u) << report["pages"][2].dump();
    EXPECT_EQ(dropped[0], "Drop -60");
    EXPECT_GT(dropped[1].get<int>(), 20) << "a raised letter shows above the text";
    EXPECT_EQ(dropped[2], json::array({true, true}));
    const json& clippedResults = report["pages"][3]["results"];
    ASSERT_EQ(clippedResults.size(), 4u) << report["pages"][3].dump();
    EXPECT_EQ(clippedResults[0], json::array({-60, true}));
    EXPECT_EQ(clippedResults[1], 0) << "nothing shows above the text's picture";
    EXPECT_GT(clippedResults[2].get<int>(), 20) << "the landed letter shows inside it";
    EXPECT_EQ(clippedResults[3], 0);
    const json& two = report["pages"][4]["results"];
    ASSERT_EQ(two.size(), 3u) << report["pages"][4].dump();
    EXPECT_EQ(two[1], true) << two.dump();
    ASSERT_EQ(two[0].size(), 8u) << two.dump();
    std::string letters;
    for (std::size_t i = 0; i < 8; ++i) {
        letters += two[0][i][0].get<std::string>();
        const bool second = i >= 5;
        EXPECT_NEAR(two[0][i][2].get<double>(), second ? stageStep : 0, 1) << i << " " << two.dump();
    }
    EXPECT_EQ(letters, "Dr opped");
    EXPECT_EQ(two[0][5][1], 0) << two.dump();
    EXPECT_GT(two[0][4][1].get<double>(), two[0][7][1].get<double>()) << two.dump();
}

// The example as the README's demo exports it: the command writes the page
// with its whole runtime, and Chromium plays it as `render` draws it.
TEST_F(PagePlay, TheExampleExportedByTheCommandPlays)
{
    const fs::path folder = Output("hello");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", PELLWICK_EXAMPLES "/hello.zev", "--html5", "-o",
                                                         (folder / "hello.html").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    for (const char* name : {"easeljs.min.js", "tweenx.min.js", "movieclip.min.js"})
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    HoldRendered(Queue("hello/hello.html"), PELLWICK_EXAMPLES "/hello.zev", "hello", 0, 30);
    Run();
    JudgeHolds();
}

// The demo as `./build.sh demo` lays it out: the script's own steps (runtime
// install, release configuration, the program folder's targets, the demo
// scripts) into a folder of their own; only the code is not compiled again,
// the test program standing in for the release one over that folder. A file
// the demo leaves out of the program folder fails the page or the export.
TEST_F(PagePlay, TheDemoBuildsPagePlays)
{
    const fs::path demo = Output("demo");
    fs::remove_all(demo);
    fs::create_directories(demo / "src/cli");
    const fs::path program = demo / "src/cli/pellwick";
    std::ofstream(program) << "#!/bin/sh\nPELLWICK_HOME='" << (demo / "resources").string() << "' exec '"
                           << PELLWICK_PROGRAM << "' \"$@\"\n";
    fs::permissions(program, fs::perms::owner_exec, fs::perm_options::add);
    std::string out;
    ASSERT_EQ(RunCommand("PELLWICK_DEMO_BUILD='" + demo.string() +
                             "' PELLWICK_DEMO_TARGETS='pellwick_resources pellwick_html5_runtime' "
                             "'" PELLWICK_SOURCE_DIR "/build.sh' demo",
                         out), 0) << out;
    for (const char* name : {"easeljs.min.js", "tweenx.min.js", "movieclip.min.js"})
        EXPECT_TRUE(fs::exists(demo / "demo-html5" / name)) << name;
    json& page = Queue("demo/demo-html5/hello.html");
    for (int index : {0, 9, 18})
        HoldRendered(page, PELLWICK_EXAMPLES "/hello.zev", "demo-" + std::to_string(index + 1), index, 30);
    Run();
    JudgeHolds();
}

// A picture, a frame sound and slider slides of a document saved and opened
// again by the command from another folder, by a relative and an absolute
// path: every file is copied beside the page, which shows the picture; a
// media file gone fails the export naming it.
TEST_F(PagePlay, MediaOfASavedDocumentAreCopiedBesideThePage)
{
    const fs::path root = Output("saved");
    fs::remove_all(root);
    fs::create_directories(root / "doc/media");
    fs::create_directories(root / "elsewhere");
    std::string out;
    ASSERT_EQ(RunCommand("convert -size 20x20 xc:'#d02020' xc:'#20a020' +append \\( -size 20x20 xc:'#2040d0' "
                         "xc:'#e0c020' +append \\) -append 'PNG24:" + (root / "doc/media/quads.png").string() + "'",
                         out), 0) << out;
    for (const auto& [name, colour] : {std::pair{"one.png", "#c03030"}, {"two.png", "#3060c0"}})
        ASSERT_EQ(RunCommand("convert -size 300x250 xc:'" + std::string(colour) + "' '" +
                                 (root / "doc/media" / name).string() + "'", out), 0) << out;
    WriteBeep(root / "doc/media/beep.wav");
    // Two pictures of one name from two folders outside the document's.
    for (const auto& [folder, colour] : {std::pair{"red", "#c03030"}, {"blue", "#3060c0"}}) {
        fs::create_directories(root / folder);
        ASSERT_EQ(RunCommand("convert -size 60x60 xc:'" + std::string(colour) + "' 'PNG24:" +
                                 (root / folder / "x.png").string() + "'", out), 0) << out;
    }

    NewDocument();
    const auto place = [&](const fs::path& file, const char* name, int x, int y, int size, int left, int top) {
        auto* bitmap = new CDavBitmap(file.string());
        ASSERT_TRUE(bitmap->LoadImage(m_Doc, 1, 1, 1)) << file;
        Main().AddShapeBitmap(bitmap);
        NSidedShape* pictured = Definition(Main(), name);
        NSidedByFrame* record = Polygon(Main(), pictured, 0, x, y, 4, size, 0);
        pictured->SetFillBitmap(bitmap);
        record->SetFillBitmapX(left);
        record->SetFillBitmapY(top);
    };
    place(root / "doc/media/quads.png", "pictured", 300, 250, 80, 225, 175);
    place(root / "red/x.png", "red", 100, 100, 30, 70, 70);
    place(root / "blue/x.png", "blue", 500, 100, 30, 470, 70);
    auto* beep = new CWavSound((root / "doc/media/beep.wav").string());
    Main().AddSound(beep);
    m_Doc.GetKeyFrame(0)->AddSound(beep);
    m_Doc.m_JssorSlider = std::make_unique<CJssorSlider>();
    for (const char* name : {"one.png", "two.png"}) {
        auto item = std::make_unique<CJssorSlideItem>();
        item->m_sImageFile = (root / "doc/media" / name).string();
        item->m_nWidth = 300;
        item->m_nHeight = 250;
        m_Doc.m_JssorSlider->AddItem(std::move(item));
    }
    const fs::path zev = root / "doc/movie.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(zev.string()), 1) << m_Messages.LastText();

    // From the folder above the document by relative paths, and from
    // another folder by absolute ones.
    const struct {
        const char* tag;
        fs::path from, document, out;
    } runs[] = {{"relative", root, "doc/movie.zev", "relative"}, {"absolute", root / "elsewhere", zev, root / "absolute"}};
    for (const auto& r : runs) {
        SCOPED_TRACE(r.tag);
        const fs::path folder = r.out.is_absolute() ? r.out : root / r.out;
        for (const char* style : {"keyframes", "slideshow"}) {
            fs::create_directories(folder / style);
            const std::string page = (r.out / style / "page.html").string();
            ASSERT_EQ(RunCommand("cd '" + r.from.string() + "' && '" PELLWICK_PROGRAM "' export '" +
                                     r.document.string() + "' --html5 --style " + style + " -o '" + page + "'",
                                 out), 0) << out;
            EXPECT_EQ(out.find("not found"), std::string::npos) << out;
        }
        for (const char* name : {"keyframes/media/quads.png", "keyframes/media/beep.wav", "slideshow/media/one.png",
                                 "slideshow/media/two.png", "keyframes/x.png", "keyframes/x_1.png"})
            EXPECT_TRUE(fs::exists(folder / name)) << name;
        const std::string at = "saved/" + std::string(r.tag);
        json& page = Queue(at + "/keyframes/page.html");
        page["steps"].push_back({{"eval", "fetch(document.querySelector('audio source').getAttribute('src'))"
                                          ".then(function(r){return r.status;})"}});
        HoldRendered(page, zev, std::string("saved-") + r.tag, 0, 30);
        m_Pages.push_back({{"page", at + "/slideshow/page.html"},
                           {"ready", "window.$JssorSlider$ && document.querySelector('#slider_1 img') && "
                                     "document.querySelector('#slider_1 img').complete"},
                           {"steps", json::array({{{"eval", "new Promise(function(r){setTimeout(r,500);})"}},
                                                  {{"screenshot", Output(at + "-slider.png").string()},
                                                   {"selector", "#slider_1"}}})}});
    }
    // Saved beside its pictures, in the folder that holds them: each page
    // uses them where they lie, and copies none into a folder below.
    const fs::path media = root / "doc/media";
    for (const char* style : {"keyframes", "slideshow"})
        ASSERT_EQ(RunCommand("'" PELLWICK_PROGRAM "' export '" + zev.string() + "' --html5 --style " + style + " -o '" +
                                 (media / (std::string(style) + ".html")).string() + "'",
                             out), 0) << out;
    EXPECT_FALSE(fs::exists(media / "media")) << "the pictures were copied below themselves";
    m_Pages.push_back({{"page", "saved/doc/media/slideshow.html"},
                       {"ready", "window.$JssorSlider$ && document.querySelector('#slider_1 img') && "
                                 "document.querySelector('#slider_1 img').complete"},
                       {"steps", json::array({{{"eval", "Promise.all(Array.prototype.map.call(document.querySelectorAll("
                                                        "'#slider_1 img[src$=\".png\"]'),function(i){return new Promise("
                                                        "function(done){var l=new Image();l.onload=function(){done("
                                                        "i.getAttribute('src')+' '+l.width);};l.onerror=function(){"
                                                        "done(i.getAttribute('src')+' none');};l.src=i.src;});}))"}}})}});
    const std::size_t besidePage = m_Pages.size() - 1;
    // Into the folder of one of the two pictures, twice: the other is copied
    // beside it under a numbered name, never over it.
    std::string blue, red;
    ASSERT_TRUE(platform::ReadWholeFile(root / "blue/x.png", blue));
    ASSERT_TRUE(platform::ReadWholeFile(root / "red/x.png", red));
    for (int run = 0; run < 2; ++run)
        ASSERT_EQ(RunCommand("'" PELLWICK_PROGRAM "' export '" + zev.string() + "' --html5 -o '" +
                                 (root / "blue/page.html").string() + "'",
                             out), 0) << out;
    std::string kept, copy;
    ASSERT_TRUE(platform::ReadWholeFile(root / "blue/x.png", kept));
    EXPECT_TRUE(kept == blue) << "the blue picture was written over";
    ASSERT_TRUE(platform::ReadWholeFile(root / "blue/x_1.png", copy));
    EXPECT_TRUE(copy == red);
    EXPECT_FALSE(fs::exists(root / "blue/x_2.png")) << "a second export named the copy anew";
    HoldRendered(Queue("saved/blue/page.html"), zev, "saved-blue", 0, 30);
    const json report = Run();
    ASSERT_EQ(report["pages"].size(), m_Pages.size()) << report.dump();
    JudgeHolds();
    const json& slides = report["pages"][besidePage]["results"];
    ASSERT_FALSE(slides.empty()) << report["pages"][besidePage].dump();
    EXPECT_EQ(slides[0], json::array({"one.png 300", "two.png 300"})) << slides.dump();
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(runs[i].tag);
        const json& served = report["pages"][2 * i]["results"];
        ASSERT_FALSE(served.empty()) << report["pages"][2 * i].dump();
        EXPECT_EQ(served[0], 200) << "the sound was not served";
        // The first slide fills the slider: its red.
        int r = 0, g = 0, b = 0;
        const std::string mean = MeanColour(Output("saved/" + std::string(runs[i].tag) + "-slider.png"));
        ASSERT_EQ(std::sscanf(mean.c_str(), "%d,%d,%d", &r, &g, &b), 3) << mean;
        EXPECT_NEAR(r, 192, 12) << mean;
        EXPECT_NEAR(g, 48, 12) << mean;
    }

    // The sound gone: the export fails naming it, and writes no page.
    fs::remove(root / "doc/media/beep.wav");
    fs::create_directories(root / "gone");
    EXPECT_EQ(RunCommand("'" PELLWICK_PROGRAM "' export '" + zev.string() + "' --html5 -o '" +
                             (root / "gone/page.html").string() + "'",
                         out), 1) << out;
    EXPECT_NE(out.find("beep.wav"), std::string::npos) << out;
    EXPECT_FALSE(fs::exists(root / "gone/page.html"));
}

// Transitions shown at the key frames themselves: a fade in or out, a grow
// and a shrink over two key frames start (or end) at key frames, a triangle
// spins, and a text and a clip fade in; the page holds each key frame as
// `render` draws it.
// A key frame shows itself and its in-between frames, the last key frame
// one frame: the page's timelines (both runtimes), its labels and the SWF
// of the same movie agree on where each key frame starts. A key frame
// without in-betweens is one frame long, as in the SWF and in play.
TEST_F(PagePlay, KeyFramesStartWhereTheSwfPutsThem)
{
    NewDocument();
    const struct {
        int tweens;
        const char* label;
    } keys[] = {{0, "A"}, {3, "B"}, {0, "C"}, {2, "D"}};
    NSidedShape* d = Definition(Main(), "square");
    for (int k = 0; k < 4; ++k) {
        CVKeyFrame* frame = k ? m_Doc.AppendNewKeyFrame() : m_Doc.GetKeyFrame(0);
        frame->SetTweensRaw(keys[k].tweens);
        frame->SetName(keys[k].label);
        Polygon(Main(), d, k, 200 + 40.0f * static_cast<float>(k), 200, 4, 30, 0x2060C0);
    }
    const std::map<std::string, int> starts{{"A", 0}, {"B", 1}, {"C", 5}, {"D", 6}};
    const int frames = 7;

    const fs::path swf = Output("starts.swf");
    ASSERT_TRUE(ExportSwfMovie(m_Doc, swf.string(), SwfExportOptions{}).ok);
    const clients::ParseResult parsed = clients::ParseSwf(swf);
    ASSERT_TRUE(parsed.ok) << parsed.error;
    EXPECT_EQ(parsed.movie["header"]["frameCount"], frames);
    // The SWF counts its frames from 1, the page from 0.
    std::map<std::string, int> fromOne;
    for (const auto& [label, frame] : starts)
        fromOne[label] = frame + 1;
    EXPECT_EQ(clients::FrameLabels(parsed), fromOne);

    std::string labels;
    for (const auto& [label, frame] : starts)
        labels += std::string(labels.empty() ? "" : ",") + "(r.gotoAndStop('" + label + "'), r.currentFrame)";
    json& page = Export("starts");
    page["steps"].push_back({{"eval", "(function(){var r=MC.root();return [r.totalFrames," + labels + "];})()"}});
    m_Doc.m_Html5Export = 1;
    json& own = Export("starts-own");
    own["ready"] = kOwnReady;
    own["steps"].push_back({{"eval", "Core.root().totalFrames"}});
    m_Doc.m_Html5Export = 0;
    const json report = Run();
    ASSERT_EQ(report["pages"].size(), 2u) << report.dump();
    json expected = json::array({frames});
    for (const auto& entry : starts)
        expected.push_back(entry.second);
    ASSERT_FALSE(report["pages"][0]["results"].empty()) << report.dump();
    EXPECT_EQ(report["pages"][0]["results"][0], expected) << report.dump();
    ASSERT_FALSE(report["pages"][1]["results"].empty()) << report.dump();
    EXPECT_EQ(report["pages"][1]["results"][0], frames) << report.dump();
}

TEST_F(PagePlay, KeyFramesShowTheirTransitions)
{
    NewDocument();
    const int left = 304 - static_cast<int>(m_Doc.m_MovieWidth / 2), top = 203 - static_cast<int>(m_Doc.m_MovieHeight / 2);
    auto* spin = new CSpinEffect;
    spin->SetDegrees(20);
    const struct {
        const char* name;
        CEffect* effect;
        float x, y;
    } shapes[] = {{"fade-in", new CFadeIn, 80, 80},
                  {"fade-out", new CFadeOut, 230, 80},
                  {"grow", new CExpand, 80, 220},
                  {"shrink", new CShrink, 230, 220},
                  {"spin", spin, 400, 150}};
    for (const auto& c : shapes) {
        NSidedShape* d = Definition(Main(), c.name);
        Polygon(Main(), d, 0, static_cast<float>(left) + c.x, static_cast<float>(top) + c.y, c.effect == spin ? 3 : 8,
                60, 0x2060C0);
        if (c.effect == spin) {
            d->AddSpinRotateEffect(spin);
            continue;
        }
        c.effect->SetKeyFrameCount(2);
        d->AddTransition(c.effect);
    }
    // A gradient square fading out, and a square that turns as it crosses
    // the stage.
    NSidedShape* shaded = Definition(Main(), "shaded");
    {
        auto gradient = std::make_unique<CGradient>();
        gradient->m_Linear = 1;
        for (auto [position, colour] : {std::pair{0.0f, 0x0000FFu}, {1.0f, 0xFF8000u}}) {
            auto band = std::make_unique<CGradientBand>();
            band->m_Position = position;
            band->m_Color = colour;
            gradient->AddBand(std::move(band));
        }
        Polygon(Main(), shaded, 0, static_cast<float>(left) + 480, static_cast<float>(top) + 250, 4, 40, 0)
            ->SetGradient(gradient.release());
    }
    auto* fadeOut = new CFadeOut;
    fadeOut->SetKeyFrameCount(2);
    shaded->AddTransition(fadeOut);
    NSidedShape* turning = Definition(Main(), "turning");
    Polygon(Main(), turning, 0, static_cast<float>(left + 340), static_cast<float>(top) + 40, 4, 30, 0xC04080);
    auto* turn = new CRotateEffect;
    turn->SetDegrees(30);
    turn->SetAllFramesFlag(1);
    turning->AddSpinRotateEffect(turn);
    // The key frames after the first as the editor makes them, copies of
    // the one before; the turning square moves on.
    for (int k = 1; k < 3; ++k) {
        CVKeyFrame* frame = Main().m_KeyFrames.GetAt(k - 1)->Duplicate();
        Main().AddKeyFrame(frame);
        ShapeByFrame* r = frame->FindShapeByDefinition(turning);
        for (int i = 0; i < r->GetVertexCount(); ++i)
            r->GetVertexAt(i)->SetX(r->GetVertexAt(i)->GetX() + 60);
    }
    for (int k = 0; k < 3; ++k)
        m_Doc.GetKeyFrame(k)->SetTweensRaw(k < 2 ? 3 : 0);
    const fs::path folder = Output("transitions");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path zev = folder / "movie.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(zev.string()), 1) << m_Messages.LastText();
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", zev.string(), "--html5", "-o",
                                                         (folder / "page.html").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    json& page = Queue("transitions/page.html");
    // The key frames, and an in-between of each span.
    for (int index : {0, 2, 4, 6, 8})
        HoldRendered(page, zev, "transitions-" + std::to_string(index + 1), index, 30);
    // The same movie on the program's own runtime, every frame.
    m_Doc.m_Html5Export = 1;
    const fs::path ownZev = folder / "own.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(ownZev.string()), 1) << m_Messages.LastText();
    const ProgramRun ownRun = RunProgram(PELLWICK_PROGRAM, {"export", ownZev.string(), "--html5", "-o",
                                                            (folder / "own.html").string()});
    ASSERT_EQ(ownRun.exitCode, 0) << ownRun.out << ownRun.err;
    EXPECT_EQ(ownRun.out.find("transition or turn"), std::string::npos) << ownRun.out;
    json& own = Queue("transitions/own.html");
    own["ready"] = kOwnReady;
    for (int index = 0; index <= 8; ++index) {
        HoldRendered(own, ownZev, "transitions-own-" + std::to_string(index + 1), index, 30);
        own["steps"].back()["canvas"] = "canvas";
    }
    m_Doc.m_Html5Export = 0;
    {
        // The still shapes go in wrappers whose steps follow the effects;
        // none is drawn frame by frame.
        std::string script;
        ASSERT_TRUE(platform::ReadWholeFile(folder / "own.js", script) || platform::ReadWholeFile(folder / "own.html", script));
        EXPECT_NE(script.find("v_0.t(0,"), std::string::npos) << script;
        EXPECT_NE(script.find("'alpha',0,"), std::string::npos) << script;
        EXPECT_NE(script.find("'rotation',"), std::string::npos) << script;
        // One declaration for each of the five octagons and the turning
        // square. The gradient's in-betweens carry the fade in their bands,
        // which no wrapper gives: those are sampled.
        auto declared = [&](const std::string& fill) {
            std::size_t n = 0;
            for (std::size_t at = script.find(" = D.v(["); at != std::string::npos;
                 at = script.find(" = D.v([", at + 1))
                n += script.compare(script.find("$f,", at) + 3, fill.size(), fill) == 0 ? 1 : 0;
            return n;
        };
        EXPECT_EQ(declared("'#c06020'"), 5u) << script;
        EXPECT_EQ(declared("'#8040c0'"), 1u) << script;
    }

    // A text and a clip fading in: half way at their second key frame
    // (browser and program letters differ a little, hence the lower mark);
    // the clip a quarter of the way at the middle in-between, as the fade's
    // formula gives it.
    NewDocument();
    m_Doc.AppendNewKeyFrame();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(3);
    CShapeText* text = OutlinedText("Fading", 700, 60);
    CShapeSprite* clip = AddClip(Main(), "Fading", {0});
    Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "disc"), 0, 0, 0, 12, 50, 0xC03030);
    for (int k = 0; k < 2; ++k) {
        Place<CTextByFrame>(text, k, static_cast<float>(left + 100), static_cast<float>(top + 100));
        Place<CSpriteByFrame>(clip, k, static_cast<float>(left + 420), static_cast<float>(top + 200));
    }
    for (CShapeParent* d : {static_cast<CShapeParent*>(text), static_cast<CShapeParent*>(clip)}) {
        auto* fade = new CFadeIn;
        fade->SetKeyFrameCount(2);
        d->AddTransition(fade);
    }
    const fs::path fadingZev = folder / "fading.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(fadingZev.string()), 1) << m_Messages.LastText();
    const ProgramRun fadingRun = RunProgram(PELLWICK_PROGRAM, {"export", fadingZev.string(), "--html5", "-o",
                                                               (folder / "fading.html").string()});
    ASSERT_EQ(fadingRun.exitCode, 0) << fadingRun.out << fadingRun.err;
    json& fading = Queue("transitions/fading.html");
    fading["steps"].push_back(
        {{"eval", "(function(){var r=MC.root(),out=[];[0,2,4].forEach(function(n){r.gotoAndStop(n);"
                  "var c=r.children.filter(function(o){return o instanceof MC;})[0];"
                  "out.push(c&&c.visible?Math.round(c.alpha*100)/100:null);});return out;})()"}});
    HoldRendered(fading, fadingZev, "transitions-fading-5", 4, 20);
    const json report = Run();
    JudgeHolds(true);
    ASSERT_EQ(report["pages"].size(), 3u) << report.dump();
    const json& alphas = report["pages"][2]["results"];
    ASSERT_FALSE(alphas.empty()) << report.dump();
    EXPECT_EQ(alphas[0], json::array({0, 0.25, 0.5})) << alphas.dump();
}

// The text effects the program ships, exported by the command on both
// runtimes: their frames as `render` draws them, the letters where the
// stage has them at every key frame (their texts start off the stage's
// left, where a box rounded toward zero moved them), and page scripts of a
// few objects and tweens, at most three times the movie (both gzipped).
TEST_F(PagePlay, TheShippedTextEffectsPlayAsTheirMoviesAndStaySmall)
{
    const fs::path folder = Output("text-effects");
    fs::remove_all(folder);
    fs::create_directories(folder);
    auto gzipped = [](const fs::path& file) {
        std::string out;
        EXPECT_EQ(RunCommand("gzip -9 -c '" + file.string() + "' | wc -c", out), 0) << out;
        return std::atol(out.c_str());
    };
    for (const char* effect : {"Zig Zag", "Slide In", "Drop and Bounce", "Color Pulse"}) {
        for (int own = 0; own < 2; ++own) {
            SCOPED_TRACE(std::string(effect) + (own ? " (own runtime)" : ""));
            std::string tag = effect;
            std::replace(tag.begin(), tag.end(), ' ', '-');
            tag += own ? "-own" : "";
            ASSERT_EQ(m_Doc.OnOpenDocument((fs::path(PELLWICK_SOURCE_DIR) / "resources" / "Text Effects" /
                                            (std::string(effect) + ".zev")).string()),
                      1) << m_Messages.LastText();
            fs::path zev;
            json& page = ExportByCommand(folder, tag, own, zev);
            const ProgramRun run =
                RunProgram(PELLWICK_PROGRAM, {"export", zev.string(), "--swf", "-o", (folder / (tag + ".swf")).string()});
            ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
            const long script = gzipped(folder / (tag + ".js")), movie = gzipped(folder / (tag + ".swf"));
            EXPECT_LE(script, 3 * movie) << script << " against " << movie;
            int frames = 1;
            for (int k = 0; k + 1 < m_Doc.GetKeyFrameCount(); ++k)
                frames += std::max(0, m_Doc.GetKeyFrame(k)->GetTweens()) + 1;
            for (int index : {0, frames / 4, frames / 2, frames - 1})
                HoldOn(page, own, zev, "text-effects-" + tag + "-" + std::to_string(index + 1), index, 30);
        }
    }
    m_Doc.m_Html5Export = 0;
    Run();
    JudgeHolds(true);
}

// The buttons of the Buttons gallery, exported by the command on both
// runtimes, stand where `render` draws them, their borders whole.
TEST_F(PagePlay, TheGalleryButtonsStandWhereTheStageHasThem)
{
    const fs::path folder = Output("gallery-buttons");
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const char* button : {"Round/Green Go", "Round/Red Stop", "Square/Blue Play", "Square/Orange Next"}) {
        for (int own = 0; own < 2; ++own) {
            std::string tag = fs::path(button).filename().string();
            std::replace(tag.begin(), tag.end(), ' ', '-');
            tag += own ? "-own" : "";
            ASSERT_EQ(m_Doc.OnOpenDocument(
                          (fs::path(PELLWICK_SOURCE_DIR) / "resources" / "Buttons" / (std::string(button) + ".zev")).string()),
                      1) << m_Messages.LastText();
            fs::path zev;
            json& page = ExportByCommand(folder, tag, own, zev);
            HoldOn(page, own, zev, "gallery-buttons-" + tag, 0, 30);
        }
    }
    m_Doc.m_Html5Export = 0;
    Run();
    JudgeHolds();
}

// On a screen of two device pixels to a CSS pixel both runtimes' canvases
// keep their size on the page and draw at twice the resolution: the page's
// picture, halved, is our frame.
TEST_F(PagePlay, PagesDrawAtTheScreensResolution)
{
    for (int own = 0; own < 2; ++own) {
        NewDocument();
        Polygon(Main(), Definition(Main(), "octagon"), 0, 200, 150, 8, 60, 0x2060C0);
        m_Doc.m_Html5Export = own;
        const std::string name = own ? "sharp-own" : "sharp";
        json& page = Export(name);
        if (own)
            page["ready"] = kOwnReady;
        const std::string canvas = own ? "canvas" : "#canvas1";
        page["steps"].push_back({{"eval", "(function(){var c=document.querySelector('" + canvas +
                                              "'),b=c.getBoundingClientRect();return [c.width,c.height,b.width,"
                                              "b.height];})()"}});
        Hold(page, name, 0, 0, 0, 30);
        page["steps"].back()["canvas"] = canvas;
    }
    m_Doc.m_Html5Export = 0;
    const json report = Run(2);
    ASSERT_EQ(report["pages"].size(), 2u) << report.dump();
    const int w = static_cast<int>(m_Doc.m_MovieWidth), h = static_cast<int>(m_Doc.m_MovieHeight);
    for (const json& page : report["pages"])
        EXPECT_EQ(page["results"][0], json::array({2 * w, 2 * h, w, h})) << page.dump();
    for (auto& [tag, least] : m_Holds) {
        std::string out;
        const fs::path shot = Output(tag + "-chromium.png");
        ASSERT_EQ(RunCommand("identify -format '%w %h' '" + shot.string() + "'", out), 0) << out;
        EXPECT_EQ(out, std::to_string(2 * w) + " " + std::to_string(2 * h)) << tag;
        ASSERT_EQ(RunCommand("convert '" + shot.string() + "' -resize 50% '" + shot.string() + "'", out), 0) << out;
    }
    JudgeHolds();
}

// A button of two actions runs both, in order: it goes to a link, then
// stops the playing timeline; a button of the author's own JavaScript runs
// it. Both runtimes, and the same document's SWF in Ruffle: the press opens
// the link and the movie stays on the frame it stopped at.
TEST_F(PagePlay, ButtonsRunEveryActionAndTheirOwnScript)
{
    const fs::path swf = Output("actions.swf");
    for (int own = 0; own < 2; ++own) {
        NewDocument();
        for (int k = 0; k < 3; ++k)
            (k == 0 ? m_Doc.GetKeyFrame(0) : m_Doc.AppendNewKeyFrame())->SetTweensRaw(k == 0 ? 2 : 0);
        const int left = 304 - static_cast<int>(m_Doc.m_MovieWidth / 2);
        const int top = 203 - static_cast<int>(m_Doc.m_MovieHeight / 2);
        // A corner square whose colour tells the key frame shown.
        for (int k = 0; k < 3; ++k)
            Polygon(Main(), Definition(Main(), ("which " + std::to_string(k)).c_str()), k,
                    static_cast<float>(left + 40), static_cast<float>(top + 40), 4, 30, kButtonKeyColours[k]);
        auto* script = new CBtnJavascriptHtml5;
        script->SetText("window.pressed = (window.pressed || 0) + 1;");
        const struct {
            const char* name;
            float x;
            std::vector<CAction*> actions;
        } buttons[] = {{"linked", 200, {new CBtnGetURL("#linked", ""), new CBtnStopMovie}},
                       {"scripted", 350, {script}}};
        for (const auto& b : buttons) {
            auto* button = new CShapeButton(b.name);
            button->InitMovie(m_Doc);
            button->m_Visible = 1;
            button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
            Polygon(*button->GetMovie(), Definition(*button->GetMovie(), "face"), 0, 0, 0, 4, 30, 0x3366CC);
            Main().AddShapeParent(button);
            for (CAction* action : b.actions)
                button->AddAction(action);
            for (int k = 0; k < 3; ++k)
                Place<CButtonByFrame>(button, k, b.x, 300);
        }
        m_Doc.m_Html5Export = own;
        const std::string name = own ? "actions-own" : "actions";
        json& page = Export(name);
        auto at = [&](float x) { return json::array({static_cast<int>(x) - left, 300 - top}); };
        if (own)
            page["ready"] = kOwnReady;
        Hold(page, name, 0, 0, 0, 30);
        if (own)
            page["steps"].back()["canvas"] = "canvas";
        page["steps"].push_back({{"eval", "MC.root().gotoAndPlay(0), 0"}});
        page["steps"].push_back({{"click", at(200)}, {"ticks", 2}});
        page["steps"].push_back({{"click", at(350)}});
        page["steps"].push_back({{"eval", "[window.pressed || 0, location.hash]"}});
        for (json& step : page["steps"])
            if (own && step.contains("click"))
                step["canvas"] = "canvas";
        std::string text;
        ASSERT_TRUE(platform::ReadWholeFile(Output(name) / "page.js", text) ||
                    platform::ReadWholeFile(Output(name) / "page.html", text));
        EXPECT_NE(text.find("window.pressed = (window.pressed || 0) + 1;"), std::string::npos) << text;
        if (!own) {
            const SwfExportResult exported = ExportSwfMovie(m_Doc, swf.string(), SwfExportOptions{});
            ASSERT_TRUE(exported.ok) << exported.reason;
            // The press while the movie plays; then the stage after it and
            // twice more later, most of a loop apart, which a playing movie
            // would show at other key frames.
            clients::BatchMovie movie{swf, {}};
            movie.options.clicks = {{200 - left, 300 - top}};
            movie.options.navigation = movie.options.sameWindow = true;
            movie.options.screenshot = Output("actions-ruffle.png");
            movie.options.laterShots = {{2600, Output("actions-ruffle-later.png")},
                                        {3500, Output("actions-ruffle-last.png")}};
            m_Ruffle.push_back(movie);
        }
    }
    const json report = Run();
    JudgeHolds();
    ASSERT_EQ(report["pages"].size(), 2u) << report.dump();
    for (const json& page : report["pages"]) {
        SCOPED_TRACE(page.dump());
        const json& results = page["results"];
        ASSERT_EQ(results.size(), 5u);
        // Stopped by the second action where the link left it.
        EXPECT_EQ(results[2], 0);
        EXPECT_EQ(results[4], json::array({1, "#linked"}));
    }
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        PELLWICK_CLIENT_MISSING("Ruffle comparison skipped: " << missing);
    const std::vector<clients::RuffleResult> ruffle = clients::RunRuffleBatch(m_Ruffle);
    ASSERT_EQ(ruffle.size(), 1u);
    ASSERT_TRUE(ruffle[0].ran) << ruffle[0].report;
    EXPECT_TRUE(ruffle[0].errors.empty()) << ruffle[0].report;
    ASSERT_EQ(ruffle[0].navigations.size(), 1u) << ruffle[0].report;
    EXPECT_NE(ruffle[0].navigations[0].find("#linked"), std::string::npos) << ruffle[0].navigations[0];
    const std::string stopped = MeanColour(ruffle[0].screenshot, "16x16+32+32");
    bool known = false;
    for (uint32_t bgr : kButtonKeyColours) {
        int r = -1, g = -1, b = -1;
        known = known || (std::sscanf(stopped.c_str(), "%d,%d,%d", &r, &g, &b) == 3 &&
                          std::abs(r - static_cast<int>(bgr & 0xFF)) <= 12 &&
                          std::abs(g - static_cast<int>((bgr >> 8) & 0xFF)) <= 12 &&
                          std::abs(b - static_cast<int>(bgr >> 16)) <= 12);
    }
    EXPECT_TRUE(known) << "the corner shows no key frame: " << stopped;
    for (const char* later : {"actions-ruffle-later.png", "actions-ruffle-last.png"})
        EXPECT_EQ(MeanColour(Output(later), "16x16+32+32"), stopped) << later << " moved on: the movie did not stop";
}

// The same transitions and turns on drawn shapes made symbols: every frame
// of both runtimes' pages as `render` draws it, the symbols turning,
// spinning and growing as the shapes do.
TEST_F(PagePlay, TransitionsOnSymbolsAsOnTheirShapes)
{
    NewDocument();
    const int left = 304 - static_cast<int>(m_Doc.m_MovieWidth / 2), top = 203 - static_cast<int>(m_Doc.m_MovieHeight / 2);
    auto* spin = new CSpinEffect;
    spin->SetDegrees(20);
    auto* turn = new CRotateEffect;
    turn->SetDegrees(30);
    turn->SetAllFramesFlag(1);
    auto* zoomIn = new CZoomIn;
    zoomIn->SetZoomPercent(200);
    auto* zoomOut = new CZoomOut;
    zoomOut->SetZoomPercent(200);
    const struct {
        const char* name;
        CEffect* effect;
        float x, y;
    } shapes[] = {{"fade-in", new CFadeIn, 40, 10},   {"fade-out", new CFadeOut, 170, 10},
                  {"grow", new CExpand, 300, 10},     {"shrink", new CShrink, 430, 10},
                  {"zoom-in", zoomIn, 40, 150},       {"zoom-out", zoomOut, 170, 150},
                  {"spin", spin, 300, 150},           {"rotate", turn, 430, 150}};
    std::vector<NSidedByFrame*> drawn;
    for (const auto& c : shapes) {
        NSidedShape* d = Definition(Main(), c.name);
        drawn.push_back(Polygon(Main(), d, 0, static_cast<float>(left) + c.x, static_cast<float>(top) + c.y, 8, 30,
                                0x2060C0));
        if (c.effect == spin || c.effect == turn) {
            d->AddSpinRotateEffect(c.effect);
            continue;
        }
        c.effect->SetKeyFrameCount(2);
        d->AddTransition(c.effect);
    }
    // A shape that zooms in and spins.
    {
        NSidedShape* d = Definition(Main(), "zoom-spin");
        drawn.push_back(Polygon(Main(), d, 0, static_cast<float>(left) + 500, static_cast<float>(top) + 80, 8, 30,
                                0x20A060));
        auto* zoom = new CZoomIn;
        zoom->SetZoomPercent(200);
        zoom->SetKeyFrameCount(2);
        d->AddTransition(zoom);
        auto* turning = new CSpinEffect;
        turning->SetDegrees(20);
        d->AddSpinRotateEffect(turning);
    }
    // Each shape made a symbol as the editor makes it, its effects going
    // with it.
    for (NSidedByFrame* r : drawn)
        ASSERT_TRUE(MakeSymbol(r));
    for (int k = 1; k < 3; ++k)
        Main().AddKeyFrame(Main().m_KeyFrames.GetAt(k - 1)->Duplicate());
    for (int k = 0; k < 3; ++k)
        m_Doc.GetKeyFrame(k)->SetTweensRaw(k < 2 ? 3 : 0);
    const fs::path folder = Output("symbol-transitions");
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int own = 0; own < 2; ++own) {
        const std::string name = own ? "own" : "createjs";
        fs::path zev;
        json& page = ExportByCommand(folder, name, own, zev);
        for (int index = 0; index <= 8; ++index)
            HoldOn(page, own, zev, "symbol-transitions-" + name + "-" + std::to_string(index + 1), index, 30);
    }
    {
        // A symbol that only fades is the object its drawing is, its fade a
        // tween of its own.
        std::string script;
        ASSERT_TRUE(platform::ReadWholeFile(folder / "own.js", script));
        EXPECT_NE(script.find("v0.t(0,8,'fade',0,1);"), std::string::npos) << script;
        EXPECT_NE(script.find("v1.t(0,8,'fade',1,0);"), std::string::npos) << script;
    }
    // On CreateJS a symbol drawn half as large again that zooms in, and a
    // half-clear one that fades in: each zooms or fades as it is drawn, its
    // own scale and transparency kept.
    NewDocument();
    {
        const struct {
            const char* name;
            CEffect* effect;
            float x;
        } kept[] = {{"scaled-zoom", new CZoomIn, 100}, {"clear-fade", new CFadeIn, 300}};
        for (const auto& c : kept) {
            NSidedShape* d = Definition(Main(), c.name);
            NSidedByFrame* r = Polygon(Main(), d, 0, static_cast<float>(left) + c.x, static_cast<float>(top) + 100, 8,
                                       30, 0x2060C0);
            c.effect->SetKeyFrameCount(2);
            d->AddTransition(c.effect);
            const int at = Main().m_KeyFrames.GetAt(0)->IndexOfShape(r);
            ASSERT_TRUE(MakeSymbol(r));
            ShapeByFrame* instance = Main().m_KeyFrames.GetAt(0)->GetShapeAt(at);
            if (c.x < 200)
                instance->SetSymbolScaleX(1.5f), instance->SetSymbolScaleY(1.5f);
            else
                instance->SetBodyTransparency(128);
        }
        for (int k = 1; k < 3; ++k)
            Main().AddKeyFrame(Main().m_KeyFrames.GetAt(k - 1)->Duplicate());
        for (int k = 0; k < 3; ++k)
            m_Doc.GetKeyFrame(k)->SetTweensRaw(k < 2 ? 3 : 0);
        fs::path keptZev;
        json& page = ExportByCommand(folder, "kept-as-drawn", 0, keptZev);
        for (int index : {0, 4, 8})
            HoldOn(page, 0, keptZev, "symbol-transitions-kept-as-drawn-" + std::to_string(index + 1), index, 30);
    }
    // A text zooming in over two of three key frames on the own runtime: by
    // the transition's factor, done on the last key frame's first frame as
    // the stage has it, not a frame later.
    NewDocument();
    CShapeText* text = OutlinedText("Zoom", 700, 40);
    auto* zoom = new CZoomIn;
    zoom->SetZoomPercent(200);
    zoom->SetKeyFrameCount(2);
    text->AddTransition(zoom);
    Place<CTextByFrame>(text, 0, static_cast<float>(left + 230), static_cast<float>(top + 200));
    for (int k = 1; k < 3; ++k)
        Main().AddKeyFrame(Main().m_KeyFrames.GetAt(k - 1)->Duplicate());
    for (int k = 0; k < 3; ++k)
        m_Doc.GetKeyFrame(k)->SetTweensRaw(k < 2 ? 3 : 0);
    fs::path zev;
    json& zoomed = ExportByCommand(folder, "zoomed-text", 1, zev);
    // Its first frames stand up to 2 pixels off, the box's centre kept whole.
    for (int index : {6, 7, 8})
        HoldOn(zoomed, 1, zev, "symbol-transitions-zoomed-text-" + std::to_string(index + 1), index, 30);
    // On CreateJS the same text grows about the middle of its box at every
    // frame, as the stage grows it.
    json& zoomedCreateJs = ExportByCommand(folder, "zoomed-text-createjs", 0, zev);
    for (int index : {0, 4, 8})
        HoldOn(zoomedCreateJs, 0, zev, "symbol-transitions-zoomed-text-createjs-" + std::to_string(index + 1), index,
               30);
    // The same text drawn half as large again: its zoom scales it as drawn,
    // and its own scale is not put on it a second time.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < m_Doc.GetKeyFrame(k)->GetShapeCount(); ++i)
            if (auto* placed = dynamic_cast<CTextByFrame*>(m_Doc.GetKeyFrame(k)->GetShapeAt(i)))
                placed->SetSymbolScaleX(1.5f), placed->SetSymbolScaleY(1.5f);
    // And a button drawn as large, zooming in with it.
    {
        CShapeButton* button = FaceButton("zooming");
        auto* grow = new CZoomIn;
        grow->SetZoomPercent(200);
        grow->SetKeyFrameCount(2);
        button->AddTransition(grow);
        for (int k = 0; k < 3; ++k) {
            auto* placed = Place<CButtonByFrame>(button, k, static_cast<float>(left + 120), static_cast<float>(top + 80));
            placed->SetSymbolScaleX(1.5f), placed->SetSymbolScaleY(1.5f);
        }
    }
    json& scaled = ExportByCommand(folder, "scaled-zoomed-text", 1, zev);
    for (int index : {6, 7, 8})
        HoldOn(scaled, 1, zev, "symbol-transitions-scaled-zoomed-text-" + std::to_string(index + 1), index, 30);
    {
        // A text that zooms in: on the own runtime a container holds it, half
        // its size off, so that it grows about its centre from the first frame.
        NewDocument();
        m_Doc.AppendNewKeyFrame();
        m_Doc.GetKeyFrame(0)->SetTweensRaw(3);
        CShapeText* zoomText = OutlinedText("Zoom", 700, 30);
        for (int k = 0; k < 2; ++k)
            Place<CTextByFrame>(zoomText, k, static_cast<float>(left + 200), static_cast<float>(top + 120));
        zoomIn = new CZoomIn;
        zoomIn->SetZoomPercent(200);
        zoomIn->SetKeyFrameCount(1);
        zoomText->AddTransition(zoomIn);
        fs::path zoomZev;
        json& zooming = ExportByCommand(folder, "text-zoom-own", 1, zoomZev);
        HoldOn(zooming, 1, zoomZev, "symbol-transitions-text-zoom-own-1", 0, 30);
        {
            std::string script;
            ASSERT_TRUE(platform::ReadWholeFile(folder / "text-zoom-own.js", script));
            EXPECT_NE(script.find("var v0 = new D(D.CONTAINER);"), std::string::npos) << script;
            EXPECT_NE(script.find("v0.addChild(v_0);"), std::string::npos) << script;
        }
    }
    {
        // Two centred lines zooming in on CreateJS, and two right-aligned:
        // about the middle of their box, each line where the stage aligns it.
        for (const int alignment : {1, 2}) {
            NewDocument();
            CShapeText* lines = OutlinedText("Zoom\r\nIn", 700, 40);
            lines->SetTextAlignment(alignment);
            auto* zoomLines = new CZoomIn;
            zoomLines->SetZoomPercent(200);
            zoomLines->SetKeyFrameCount(2);
            lines->AddTransition(zoomLines);
            Place<CTextByFrame>(lines, 0, static_cast<float>(left + 230), static_cast<float>(top + 200));
            for (int k = 1; k < 3; ++k)
                Main().AddKeyFrame(Main().m_KeyFrames.GetAt(k - 1)->Duplicate());
            for (int k = 0; k < 3; ++k)
                m_Doc.GetKeyFrame(k)->SetTweensRaw(k < 2 ? 3 : 0);
            const std::string tag = alignment == 1 ? "zoomed-lines-createjs" : "zoomed-right-lines-createjs";
            fs::path linesZev;
            json& zoomedLines = ExportByCommand(folder, tag, 0, linesZev);
            for (int index : {0, 4, 8})
                HoldOn(zoomedLines, 0, linesZev, "symbol-transitions-" + tag + "-" + std::to_string(index + 1), index,
                       30);
        }
    }
    {
        // Pictures on CreateJS that zoom in, fade out, turn, and grow as
        // they cross the stage: each about the middle of its box, as the
        // stage draws it.
        NewDocument();
        CShapeBitmap* bitmap = Quads("symbol-transitions-pictures-quads.png");
        auto* zoom = new CZoomIn;
        zoom->SetZoomPercent(200);
        auto* turn = new CRotateEffect;
        turn->SetDegrees(30);
        turn->SetAllFramesFlag(1);
        const struct {
            const char* name;
            CEffect* effect;
            float x, y;
        } pictures[] = {{"zoom-in", zoom, 60, 60},
                        {"fade-out", new CFadeOut, 200, 60},
                        {"rotate", turn, 340, 60},
                        {"grow", new CExpand, 60, 200}};
        for (const auto& c : pictures) {
            NSidedShape* d = Definition(Main(), c.name);
            d->SetFillBitmap(bitmap);
            PlacePicture(d, 0, static_cast<float>(left) + c.x, static_cast<float>(top) + c.y, 0);
            if (c.effect == turn) {
                d->AddSpinRotateEffect(turn);
                continue;
            }
            c.effect->SetKeyFrameCount(2);
            d->AddTransition(c.effect);
        }
        for (int k = 1; k < 3; ++k) {
            CVKeyFrame* frame = Main().m_KeyFrames.GetAt(k - 1)->Duplicate();
            Main().AddKeyFrame(frame);
            for (int i = 0; i < frame->GetShapeCount(); ++i)
                if (frame->GetShapeAt(i)->GetShape()->GetTransitionCount() > 0 &&
                    frame->GetShapeAt(i)->GetShape()->GetTransitionAt(0)->IsExpand())
                    MovePicture(frame->GetShapeAt(i), 120, 20);
        }
        for (int k = 0; k < 3; ++k)
            m_Doc.GetKeyFrame(k)->SetTweensRaw(k < 2 ? 3 : 0);
        fs::path picturesZev;
        json& pictured = ExportByCommand(folder, "pictures-createjs", 0, picturesZev);
        for (int index : {0, 2, 4, 6, 8})
            HoldOn(pictured, 0, picturesZev, "symbol-transitions-pictures-createjs-" + std::to_string(index + 1),
                   index, 30);
    }
    m_Doc.m_Html5Export = 0;
    Run();
    JudgeHolds(true);
}

// Pictures zooming in on CreateJS: under a still mask the container holds
// the picture and takes the mask; in an eased span, gone for a key frame and
// back, or shown larger at a key frame, a container about the middle of the
// box would not draw it as the stage does, so it stays drawn frame by frame.
TEST_F(PagePlay, PicturesTheContainerCannotCarryKeepTheirDrawing)
{
    const fs::path folder = Output("pictures-kept");
    fs::create_directories(folder);
    for (const std::string kind : {"masked", "eased", "broken", "resized"}) {
        NewDocument();
        const float left = static_cast<float>(304 - static_cast<int>(m_Doc.m_MovieWidth / 2)),
                    top = static_cast<float>(203 - static_cast<int>(m_Doc.m_MovieHeight / 2));
        CShapeBitmap* bitmap = Quads("pictures-kept-" + kind + ".png");
        NSidedShape* d = Definition(Main(), kind.c_str());
        d->SetFillBitmap(bitmap);
        d->m_Level = 1;
        auto* zoom = new CZoomIn;
        zoom->SetZoomPercent(200);
        zoom->SetKeyFrameCount(2);
        d->AddTransition(zoom);
        ShapeByFrame* first = PlacePicture(d, 0, left + 100, top + 100, 0);
        if (kind == "masked") {
            NSidedShape* hole = Definition(Main(), "hole");
            hole->m_Level = 2;
            hole->SetIsMask(1);
            hole->SetMaskDepth(1);
            // Shown as the mask it is, so that a key frame is cut by it.
            hole->m_MaskShown = 1;
            Polygon(Main(), hole, 0, left + 120, top + 120, 24, 28, 0);
        }
        if (kind == "eased")
            first->SetEasing(2);
        for (int k = 1; k < 3; ++k) {
            CVKeyFrame* frame = Main().m_KeyFrames.GetAt(kind == "broken" ? 0 : k - 1)->Duplicate();
            Main().AddKeyFrame(frame);
            ShapeByFrame* r = frame->FindShapeByDefinition(d);
            r->SetEasing(0);
            if (kind == "eased")
                MovePicture(r, 120, 40);
            // Half as large again, its corner kept.
            if (kind == "resized" && k == 1) {
                for (int i = 1; i < 4; ++i) {
                    CVertexByFrame* v = r->GetVertexAt(i);
                    v->SetX(v->GetX() + (i < 3 ? 20.0f : 0.0f)), v->SetY(v->GetY() + (i > 1 ? 20.0f : 0.0f));
                }
                r->SetBsx(1.5f), r->SetBsy(1.5f);
            }
            if (kind == "broken" && k == 1) {
                frame->RemoveShape(r);
                delete r;
            }
        }
        for (int k = 0; k < 3; ++k)
            m_Doc.GetKeyFrame(k)->SetTweensRaw(k < 2 ? 3 : 0);
        fs::path zev;
        json& page = ExportByCommand(folder, kind, 0, zev);
        // The masked page's key frames are left out: `render` shows its mask
        // there as a shape of its own.
        const std::pair<int, int> frames = kind == "masked"   ? std::pair{2, 5}
                                           : kind == "eased"  ? std::pair{1, 2}
                                           : kind == "broken" ? std::pair{1, 8}
                                                              : std::pair{1, 4};
        for (int index : {frames.first, frames.second})
            HoldOn(page, 0, zev, "pictures-kept-" + kind + "-" + std::to_string(index + 1), index, 30);
        if (kind == "masked") {
            std::string script;
            ASSERT_TRUE(platform::ReadWholeFile(folder / "masked.js", script));
            EXPECT_NE(script.find("var v1=D.c();"), std::string::npos) << script;
            EXPECT_NE(script.find("v1.mask=v0;"), std::string::npos) << script;
        }
    }
    m_Doc.m_Html5Export = 0;
    Run();
    JudgeHolds(true);
}

// A text with the HTML5 3D effect, saved and exported by the command: the
// page loads three.js, the effect's scripts and its typeface font, and the
// text turns in its 3D scene over the canvas, which no longer draws it. A
// responsive page gets the page that frames it.
TEST_F(PagePlay, AnHtml5ThreeDTextTurnsInItsScene)
{
    NewDocument();
    const int left = 304 - static_cast<int>(m_Doc.m_MovieWidth / 2), top = 203 - static_cast<int>(m_Doc.m_MovieHeight / 2);
    CShapeText* text = OutlinedText("Turning", 700, 60);
    Place<CTextByFrame>(text, 0, static_cast<float>(left + 120), static_cast<float>(top + 120));
    auto* effect = new C3DHtml5Parameters("Turn Around");
    effect->SetDefinitionId("pw-3dh-turnaround");
    effect->AddNameValue("#speed", "0.7");
    text->Add3dEffect(effect);
    Polygon(Main(), Definition(Main(), "square"), 0, static_cast<float>(left + 80), static_cast<float>(top + 300), 4,
            40, 0xC03030);
    const fs::path folder = Output("text3d");
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path zev = folder / "movie.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(zev.string()), 1) << m_Messages.LastText();
    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", zev.string(), "--html5", "-o",
                                                         (folder / "movie.html").string()});
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ((run.out + run.err).find("3D"), std::string::npos) << "reported as left out: " << run.out << run.err;
    // The canvas layout is the user's setting, not the document's.
    m_Doc.m_Settings.m_bCanvasResponsive = 1;
    m_Doc.m_MovieWidth = 400;
    m_Doc.m_MovieHeight = 300;
    const html5::FolderExportResult responsive =
        html5::ExportHtml5ToFolder(m_Doc, (folder / "responsive.html").string(), html5::PageStyle::KeyFrames);
    ASSERT_TRUE(responsive.ok) << responsive.problem;
    EXPECT_NE(responsive.message.find("_iframe"), std::string::npos) << responsive.message;
    for (const char* name : {"threeX.min.js", "Detector.js", "Tween.js", "RequestAnimationFrame.js",
                             "helvetiker_regular.typeface.js"})
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    std::string iframe;
    ASSERT_TRUE(platform::ReadWholeFile(folder / "responsive_iframe.html", iframe));
    EXPECT_NE(iframe.find("padding-bottom: 75%"), std::string::npos) << iframe;
    EXPECT_NE(iframe.find("src=\"responsive.html\""), std::string::npos) << iframe;

    // Two pictures of the scene a while apart; the page's timeline keeps
    // the square and leaves the text to the scene.
    const std::string shot = "new Promise(function(r){setTimeout(r,600);})";
    json& page = Queue("text3d/movie.html");
    page["ready"] = std::string(kReady) + " && document.querySelector('[id=\"3d_1\"] canvas')";
    page["steps"] = json::array(
        {{{"eval", shot}},
         {{"screenshot", Output("text3d-a.png").string()}, {"selector", "[id='3d_1']"}},
         {{"eval", shot}},
         {{"screenshot", Output("text3d-b.png").string()}, {"selector", "[id='3d_1']"}},
         {{"eval", "MC.root().children.length"}}});
    // As a jQuery Mobile page under a header bar: the canvas stands below
    // the bar and the scene over the canvas.
    m_Doc.m_Settings.m_bCanvasResponsive = 0;
    auto* bar = new CShapeJQueryToolbar("hdr");
    bar->LoadWidgetDefinition();
    bar->AssignTopLevel(Main());
    Main().AddShapeParent(bar);
    auto* barRecord = new CJQueryToolbarShapeGroup;
    barRecord->SetShape(bar);
    barRecord->m_X = static_cast<float>(left);
    barRecord->m_Y = static_cast<float>(top);
    barRecord->m_Height = 45;
    m_Doc.GetKeyFrame(0)->AddShape(barRecord);
    auto* back = new CShapeJQueryButton("back");
    back->SetText("Back");
    back->LoadWidgetDefinition();
    back->AssignTopLevel(Main());
    back->MarkToolbarItem();
    Main().AddShapeParent(back);
    auto* backRecord = new CJQueryButtonByFrame;
    backRecord->SetShape(back);
    barRecord->AddChild(backRecord);
    json& mobile = Export("text3d-mobile", html5::PageStyle::MobilePages);
    mobile["ready"] = "window.jQuery && jQuery('.ui-page-active').length > 0 && document.querySelector('[id=\"3d_1\"]')";
    mobile["steps"].push_back(
        {{"eval", "(function(){var r=function(e){var b=e.getBoundingClientRect();return [Math.round(b.left),"
                  "Math.round(b.top),Math.round(b.width),Math.round(b.height)];};"
                  "return [r(document.getElementById('hdr')),r(document.getElementById('canvas1')),"
                  "r(document.getElementById('3d_1'))];})()"}});
    const json report = Run();
    ASSERT_EQ(report["pages"].size(), 2u) << report.dump();
    const json& boxes = report["pages"][1]["results"];
    ASSERT_EQ(boxes.size(), 1u) << report["pages"][1].dump();
    const json& header = boxes[0][0];
    const json& canvas = boxes[0][1];
    EXPECT_GE(canvas[1].get<int>() + 1, header[1].get<int>() + header[3].get<int>()) << "the canvas covers the header: "
                                                                                      << boxes.dump();
    EXPECT_EQ(boxes[0][2], canvas) << "the 3D scene stands apart from the canvas: " << boxes.dump();
    const json& results = report["pages"][0]["results"];
    ASSERT_EQ(results.size(), 5u) << report.dump();
    EXPECT_EQ(results[4], 1) << "the canvas draws the square alone";
    // The text shows in its blue in both pictures, and turned between them.
    for (const char* picture : {"text3d-a.png", "text3d-b.png"}) {
        std::string blue;
        RunCommand("convert '" + Output(picture).string() + "' -fx 'b>r+0.2&&b>g+0.1?1:0' -format '%[fx:mean]' info:",
                   blue);
        EXPECT_GT(std::atof(blue.c_str()), 0.004) << picture << ": " << blue;
    }
    std::string differ;
    RunCommand("compare -metric AE -fuzz 10% '" + Output("text3d-a.png").string() + "' '" +
                   Output("text3d-b.png").string() + "' null: 2>&1",
               differ);
    EXPECT_GT(std::atof(differ.c_str()), 500) << differ;
}

}  // namespace

// Shapes, clips, pictures and masked shapes that move, grow, change colour
// and fade from key frame to key frame, on both runtimes: every frame of
// every page as our frame shows it. A steady polygon is one object with tween
// chains on the CreateJS runtime and frame tweens on the own one; an eased
// span and a span whose in-betweens turn are drawn from the stage's own
// in-between shapes.
TEST_F(PagePlay, EveryFrameOfTweenedShapesOnBothRuntimes)
{
    struct Document {
        const char* name;
        std::function<void()> build;
        // Forms the CreateJS page must hold: one object tweened by chains.
        std::vector<std::string> chained;
        // The least match of a frame, in dB.
        double least = 30;
        // Written for the program's own runtime too.
        bool own = true;
        // Forms the own runtime's page must hold.
        std::vector<std::string> ownForms = {};
        // Clips, buttons or pictures of one kind in the movie: each is
        // declared once for its whole life.
        int objects = 1;
        // Written for CreateJS too.
        bool createjs = true;
    };
    auto keys = [&](std::initializer_list<int> tweens) {
        int k = 0;
        for (int t : tweens)
            (k++ == 0 ? m_Doc.GetKeyFrame(0) : m_Doc.AppendNewKeyFrame())->SetTweensRaw(t);
    };
    const Document documents[] = {
        // An octagon crossing the stage and growing, its colour and opacity
        // changing, absent from the third key frame; each key frame made as
        // the editor makes it, a copy of the one before reshaped.
        {"steady",
         [&] {
             NSidedShape* d = Definition(Main(), "octagon");
             Polygon(Main(), d, 0, 150, 150, 8, 50, 0x2040D0);
             NSidedShape* still = Definition(Main(), "still");
             Polygon(Main(), still, 0, 480, 120, 4, 30, 0x808080);
             auto copy = [&](int from, float cx, float cy, float radius, uint32_t colour, int transparency) {
                 CVKeyFrame* frame = Main().m_KeyFrames.GetAt(from)->Duplicate();
                 Main().AddKeyFrame(frame);
                 ShapeByFrame* r = frame->FindShapeByDefinition(d);
                 for (int i = 0; i < r->GetVertexCount(); ++i) {
                     const float a = 6.2831853f * static_cast<float>(i) / 8.0f;
                     r->GetVertexAt(i)->SetX(cx + radius * std::cos(a));
                     r->GetVertexAt(i)->SetY(cy + radius * std::sin(a));
                 }
                 r->SetBodyColor(colour);
                 r->SetBodyTransparency(transparency);
             };
             copy(0, 400, 220, 70, 0x20C040, 100);
             m_Doc.AppendNewKeyFrame();
             copy(1, 250, 300, 40, 0xD04020, 0);
             int k = 0;
             for (int t : {4, 3, 3, 0})
                 m_Doc.GetKeyFrame(k++)->SetTweensRaw(t);
         },
         {".tw(Tw.get(v", ",{$:", ".m(", ".t({r:", ".t({alpha:"}},
        // An octagon crossing the stage and back over three key frames, its
        // border growing and shrinking: each value tweens through its key
        // frames in one call, the border's width among them.
        {"border",
         [&] {
             NSidedShape* d = Definition(Main(), "octagon");
             Polygon(Main(), d, 0, 150, 150, 8, 50, 0x2040D0)->SetOutlineThickness(2);
             for (const auto& [from, dx, width] : {std::tuple{0, 220.0f, 6}, std::tuple{1, -120.0f, 3}}) {
                 CVKeyFrame* frame = Main().m_KeyFrames.GetAt(from)->Duplicate();
                 Main().AddKeyFrame(frame);
                 ShapeByFrame* r = frame->FindShapeByDefinition(d);
                 for (int i = 0; i < r->GetVertexCount(); ++i)
                     r->GetVertexAt(i)->SetX(r->GetVertexAt(i)->GetX() + dx);
                 r->SetOutlineThickness(width);
             }
             int k = 0;
             for (int t : {4, 4, 0})
                 m_Doc.GetKeyFrame(k++)->SetTweensRaw(t);
         },
         {".tw(Tw.get(v0,{$:", "_m.tw(Tw.get(v0).t({lw:6},5).t({lw:3},5));"},
         // The stage draws an in-between's border with a whole-pixel pen
         // thinner than the blend the page and the SWF draw.
         29,
         true,
         // Written as changes along the outline (`R`): each after a row's
         // first two from the change two before it, the width's (2 to 6 to
         // 3) last; the first frame's numbers are those declared, so no row.
         {"v0.R([0,5,10],[6,9,12,15,18,21,24,27,30,33,2],[220,220,0.1,", ",-216.1,-120,-120,",
          ",117]);"}},
        // A square whose span is eased, and a shape whose key frames share
        // no points: the stage's in-betweens are not a straight blend. The
        // square's numbers each step once, on the runtime's curve of the
        // same easing.
        {"eased",
         [&] {
             keys({6, 0});
             NSidedShape* other = Definition(Main(), "other");
             Polygon(Main(), other, 0, 400, 100, 6, 30, 0xC03060);
             Polygon(Main(), other, 1, 300, 120, 6, 40, 0xC03060);
             NSidedShape* d = Definition(Main(), "square");
             Polygon(Main(), d, 0, 150, 150, 4, 40, 0x30A050)->SetEasing(2);
             Polygon(Main(), d, 1, 450, 300, 4, 70, 0x30A050);
         },
         {"v1.set({x:-304,y:-203});", "_m.tw(Tw.get(v1,{$:1}).m(464,7,createjs.Ease.quadOut));"}},
        // A diamond that gains a fifth point in its second key frame as it
        // moves: the first key frame lists that point too, between its
        // neighbours, so both key frames have the same path numbers.
        {"grown",
         [&] {
             NSidedShape* d = Definition(Main(), "diamond");
             Polygon(Main(), d, 0, 150, 200, 4, 60, 0x3050C0);
             CVKeyFrame* frame = Main().m_KeyFrames.GetAt(0)->Duplicate();
             Main().AddKeyFrame(frame);
             m_Doc.GetKeyFrame(0)->SetTweensRaw(5);
             frame->SetTweensRaw(0);
             ShapeByFrame* r = frame->FindShapeByDefinition(d);
             for (int i = 0; i < r->GetVertexCount(); ++i)
                 r->GetVertexAt(i)->SetX(r->GetVertexAt(i)->GetX() + 250);
             static_cast<ShapeWVByFrame*>(r)->InsertPointOnSegment(1, IntPoint{430, 230}, IntPoint{0, 0}, 1.0f);
             ASSERT_EQ(r->GetVertexCount(), 5);
             ASSERT_EQ(d->GetVertexParentCount(), 5);
             r->GetVertexAt(1)->SetX(470);
             r->GetVertexAt(1)->SetY(270);
         },
         {".tw(Tw.get(v", ".m("}},
        // A square filled with a gradient crossing the stage, then held: its
        // gradient moves with it.
        {"shaded",
         [&] {
             NSidedByFrame* shaded = Polygon(Main(), Definition(Main(), "shaded"), 0, 150, 200, 4, 80, 0);
             auto gradient = std::make_unique<CGradient>();
             gradient->m_Linear = 1;
             for (auto [position, colour] : {std::pair{0.0f, 0x0000FFu}, {1.0f, 0xFF8000u}}) {
                 auto band = std::make_unique<CGradientBand>();
                 band->m_Position = position;
                 band->m_Color = colour;
                 gradient->AddBand(std::move(band));
             }
             shaded->SetGradient(gradient.release());
             CVKeyFrame* frame = Main().m_KeyFrames.GetAt(0)->Duplicate();
             Main().AddKeyFrame(frame);
             ShapeByFrame* r = frame->FindShapeByDefinition(shaded->GetShape());
             for (int i = 0; i < r->GetVertexCount(); ++i) {
                 r->GetVertexAt(i)->SetX(r->GetVertexAt(i)->GetX() + 250);
                 r->GetVertexAt(i)->SetY(r->GetVertexAt(i)->GetY() + 50);
             }
             Main().AddKeyFrame(frame->Duplicate());
             int k = 0;
             for (int t : {5, 2, 0})
                 m_Doc.GetKeyFrame(k++)->SetTweensRaw(t);
         },
         {".tw(Tw.get(v", "v0.set({x:-304,y:-203});", ".t({x:-54,y:-153}"}},
        // A square filled with a radial gradient that crosses the stage
        // growing, then comes back: the gradient's place and square tween
        // with the points, so the shape is declared once.
        {"shaded-growing",
         [&] {
             NSidedByFrame* shaded = Polygon(Main(), Definition(Main(), "shaded"), 0, 150, 150, 4, 50, 0);
             auto gradient = std::make_unique<CGradient>();
             gradient->m_Linear = 0;
             for (auto [position, colour] : {std::pair{0.0f, 0xFFFFFFu}, {0.6f, 0x20A040u}, {1.0f, 0x202080u}}) {
                 auto band = std::make_unique<CGradientBand>();
                 band->m_Position = position;
                 band->m_Color = colour;
                 gradient->AddBand(std::move(band));
             }
             shaded->SetGradient(gradient.release());
             for (const auto& [from, dx, grow] : {std::tuple{0, 250.0f, 1.8f}, std::tuple{1, -150.0f, 0.6f}}) {
                 CVKeyFrame* frame = Main().m_KeyFrames.GetAt(from)->Duplicate();
                 Main().AddKeyFrame(frame);
                 ShapeByFrame* r = frame->FindShapeByDefinition(shaded->GetShape());
                 float cx = 0, cy = 0;
                 for (int i = 0; i < r->GetVertexCount(); ++i)
                     cx += r->GetVertexAt(i)->GetX() / 4.0f, cy += r->GetVertexAt(i)->GetY() / 4.0f;
                 for (int i = 0; i < r->GetVertexCount(); ++i) {
                     r->GetVertexAt(i)->SetX(cx + dx + (r->GetVertexAt(i)->GetX() - cx) * grow);
                     r->GetVertexAt(i)->SetY(cy + (r->GetVertexAt(i)->GetY() - cy) * grow);
                 }
             }
             int k = 0;
             for (int t : {5, 4, 0})
                 m_Doc.GetKeyFrame(k++)->SetTweensRaw(t);
         },
         {".tw(Tw.get(v", ".t({ta:", ",ty:"},
         30,
         true,
         {"$g,[\"#FFF\",\"#40a020\",\"#802020\"],[0,0.6,1],0,"}},
        // The shaded square eased as it crosses, fading and changing its
        // colour: the stage's steps are one object whose numbers ease from
        // the first step to the last while its colour and bands step.
        {"shaded-eased",
         [&] {
             NSidedByFrame* shaded = Polygon(Main(), Definition(Main(), "shaded"), 0, 150, 150, 4, 50, 0x2040C0);
             auto gradient = std::make_unique<CGradient>();
             for (auto [position, colour] : {std::pair{0.0f, 0xFFFFFFu}, {1.0f, 0x202080u}}) {
                 auto band = std::make_unique<CGradientBand>();
                 band->m_Position = position;
                 band->m_Color = colour;
                 gradient->AddBand(std::move(band));
             }
             shaded->SetGradient(gradient.release());
             shaded->SetEasing(2);
             CVKeyFrame* frame = Main().m_KeyFrames.GetAt(0)->Duplicate();
             Main().AddKeyFrame(frame);
             ShapeByFrame* r = frame->FindShapeByDefinition(shaded->GetShape());
             for (int i = 0; i < r->GetVertexCount(); ++i)
                 r->GetVertexAt(i)->SetX(r->GetVertexAt(i)->GetX() + 260);
             r->SetBodyColor(0x20C040);
             r->SetBodyTransparency(150);
             m_Doc.GetKeyFrame(0)->SetTweensRaw(6);
             frame->SetTweensRaw(0);
         },
         {},
         30,
         true,
         {"v1.M([1,-6],", "$f,0,$g,", "v1.k([1,-6],'src[6]',[[\"rgba(255,255,255,0.92)\","},
         1,
         false},
        // A line of text moving and fading, beside a shape, then coming
        // back: drawn by the font's outlines, as the stage draws it.
        {"text",
         [&] {
             keys({5, 4, 0});
             CShapeText* text = OutlinedText("Pellwick 27", 400, 40);
             Place<CTextByFrame>(text, 0, 150, 150);
             CTextByFrame* eased = Place<CTextByFrame>(text, 1, 250, 200);
             eased->SetBodyTransparency(60);
             eased->SetEasing(5);
             Place<CTextByFrame>(text, 2, 150, 260);
             NSidedShape* d = Definition(Main(), "mark");
             for (int k : {0, 1, 2})
                 Polygon(Main(), d, k, 450, 300, 5, 30, 0x2060A0);
         },
         // Then back, eased out: one step on the runtime's curve.
         {"v1.set({x:-151,y:-80});", "_m.tw(Tw.get(v1).t({x:-51,y:-30},6).t({x:-151,y:30},5,createjs.Ease.cubicOut));",
          "_m.tw(Tw.get(v1).t({alpha:0.76},6).t({alpha:1},5,createjs.Ease.cubicOut));"},
         30},
        // A line of text that spins as it crosses the stage, its colour
        // eased: one object whose matrix follows the turn, its colour one
        // step on the runtime's curve of the same easing.
        {"spinning-text",
         [&] {
             keys({5, 0});
             CShapeText* text = OutlinedText("Spinning", 900, 60);
             auto* spin = new CSpinEffect;
             spin->SetDegrees(60);
             text->AddSpinRotateEffect(spin);
             CTextByFrame* from = Place<CTextByFrame>(text, 0, 150, 150);
             from->SetBodyColor(0x0000F0);
             from->SetEasing(2);
             Place<CTextByFrame>(text, 1, 250, 250)->SetBodyColor(0xF00000);
         },
         {"_m.tw(Tw.get(v0).t({r:0,g:0,b:240},6,createjs.Ease.quadOut));", "keys([[0,1,0,0,1,"},
         30},
        // A drawn octagon made a symbol, its colour eased out: the colour
        // of its drawing one step on the runtime's curve of the same
        // easing.
        {"tinted-symbol",
         [&] {
             NSidedByFrame* r = Polygon(Main(), Definition(Main(), "tinted"), 0, 150, 150, 8, 50, 0x0000F0);
             int ask = 0, answer = 6;
             ShapeByFrame* instance = r->BuildSymbolInstance(ask, answer);
             ASSERT_NE(instance, nullptr);
             CVKeyFrame* first = m_Doc.GetKeyFrame(0);
             ASSERT_TRUE(first->InsertShapeAt(instance, first->IndexOfShape(r)));
             Main().MoveShapeLevel(r->GetShape(), instance->GetShape());
             first->RemoveShape(r);
             delete r;
             instance->SetEasing(2);
             first->SetTweensRaw(6);
             CVKeyFrame* second = first->Duplicate();
             Main().AddKeyFrame(second);
             second->SetTweensRaw(0);
             ShapeByFrame* moved = second->FindShapeByDefinition(instance->GetShape());
             moved->SetBodyColor(0xF00000);
             moved->SetEasing(0);
         },
         {"_m.tw(Tw.get(v0).t({r:0,g:0,b:240},7,createjs.Ease.quadOut));"},
         30},
        // A clip of two shapes that moves, turns a little and fades in straight
        // blends, then eases; a button crossing the stage beside it. Each is
        // one object: a chain of its place, one of its matrix terms and one
        // of its opacity, the eased span one step on the runtime's curve of
        // the same easing.
        {"placed",
         [&] {
             keys({4, 3, 0});
             CShapeSprite* clip = AddClip(Main(), "Ball", {0});
             Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "disc"), 0, 0, 0, 12, 40, 0xC03030);
             Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "spot"), 0, 10, -10, 6, 12, 0xF0F020);
             Place<CSpriteByFrame>(clip, 0, 150, 150);
             CSpriteByFrame* middle = Place<CSpriteByFrame>(clip, 1, 380, 220);
             middle->SetSymbolScaleX(0.866f);
             middle->SetSymbolScaleY(0.866f);
             middle->SetSymbolSkew0(0.5f);
             middle->SetSymbolSkew1(-0.5f);
             middle->SetBodyTransparency(100);
             middle->SetEasing(2);
             Place<CSpriteByFrame>(clip, 2, 250, 320);
             auto* button = new CShapeButton("crossing");
             button->InitMovie(m_Doc);
             button->m_Visible = 1;
             button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
             Polygon(*button->GetMovie(), Definition(*button->GetMovie(), "face"), 0, 0, 0, 4, 30, 0x3366CC);
             Main().AddShapeParent(button);
             // Half clear all along: its opacity set and held to its last frame.
             for (auto [k, x] : {std::pair{0, 450.0f}, {1, 520.0f}, {2, 520.0f}})
                 Place<CButtonByFrame>(button, k, x, 100 + 60.0f * k)->SetBodyTransparency(128);
         },
         {".tw(Tw.get(mc", ".tw(Tw.get(btn", "mc0.set({x:-154,y:-53});", ".t({x:-54,y:117},4,createjs.Ease.quadOut)",
          ".t({ma:1,mb:0,mc:0,md:1},4,createjs.Ease.quadOut)", ".t({alpha:1},4,createjs.Ease.quadOut)",
          "btn0.alpha = 0.498039;\r\n_m.tw(Tw.get(btn0).t({alpha:0.5},9));"},
         30,
         true,
         // On the own runtime the clip is one container whose terms tween
         // through its key frames, one call a term; the button keeps its states.
         {" = D.c();", ".K([0,5,-9],['ms','mr','x','y','alpha'],[1,0,121,97,1,0.866,0.5,351,167,0.608,", "btn0.up = "}},
        // A clip that leaves the stage for a key frame and is placed again:
        // one instance, gone through the key frame it is missing from; its
        // place waits out the gap and steps over the frames from that key
        // frame to the next.
        {"re-placed",
         [&] {
             keys({3, 2, 0});
             CShapeSprite* clip = AddClip(Main(), "Ball", {0});
             Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "disc"), 0, 0, 0, 12, 40, 0xC03030);
             Place<CSpriteByFrame>(clip, 0, 150, 150);
             Place<CSpriteByFrame>(clip, 2, 400, 250);
             NSidedShape* d = Definition(Main(), "mark");
             for (int k : {0, 1, 2})
                 Polygon(Main(), d, k, 450, 100, 5, 30, 0x2060A0);
         },
         {"_m.add(mc0,[0,4,7,8]);", "_m.tw(Tw.get(mc0).w(4).t({x:96,y:47},3));"}},
        // A clip holding a square and a turned clip of a triangle, moving:
        // on the own runtime containers within a container.
        {"nested",
         [&] {
             keys({4, 0});
             CShapeSprite* outer = AddClip(Main(), "Outer", {0});
             CZevMovie& plate = *outer->GetMovie();
             Polygon(plate, Definition(plate, "plate"), 0, 0, 0, 4, 50, 0x40A040);
             CShapeSprite* inner = AddClip(plate, "Inner", {0});
             Polygon(*inner->GetMovie(), Definition(*inner->GetMovie(), "wedge"), 0, 0, 0, 3, 25, 0x2020C0);
             auto* turned = new CSpriteByFrame;
             turned->SetShape(inner);
             turned->m_X = 30;
             turned->m_Y = -20;
             turned->SetSymbolScaleX(0.866f);
             turned->SetSymbolScaleY(0.866f);
             turned->SetSymbolSkew0(0.5f);
             turned->SetSymbolSkew1(-0.5f);
             plate.m_KeyFrames.GetAt(0)->AddShape(turned);
             Place<CSpriteByFrame>(outer, 0, 150, 150);
             Place<CSpriteByFrame>(outer, 1, 400, 250);
         },
         {".tw(Tw.get(mc"},
         30,
         true,
         {".ma = 0.866;", ".K([0,5],['x','y'],["},
         2},
        // A clip's terms at its key frames: half size, a quarter turn that
        // stretches (no scale along the axes), then mirrored almost flat and
        // half clear; the first span eased by a kind with no easing of its
        // own, the second eased out.
        {"sampled",
         [&] {
             keys({2, 2, 0});
             CShapeSprite* clip = AddClip(Main(), "Flag", {0});
             Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "pole"), 0, 0, 0, 4, 40, 0xC03030);
             Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "tip"), 0, 30, -10, 3, 14, 0x2040C0);
             CSpriteByFrame* half = Place<CSpriteByFrame>(clip, 0, 150, 150);
             half->SetSymbolScaleX(0.5f);
             half->SetSymbolScaleY(0.5f);
             half->SetEasing(17);
             CSpriteByFrame* turned = Place<CSpriteByFrame>(clip, 1, 320, 200);
             turned->SetSymbolScaleX(0.0f);
             turned->SetSymbolScaleY(0.0f);
             turned->SetSymbolSkew0(2.0f);
             turned->SetSymbolSkew1(-3.0f);
             turned->SetEasing(2);
             CSpriteByFrame* flat = Place<CSpriteByFrame>(clip, 2, 450, 300);
             flat->SetSymbolScaleX(-0.2004f);
             flat->SetSymbolScaleY(0.7f);
             flat->SetBodyTransparency(128);
         },
         // The first span's terms a step a frame as the stage has them (the
         // runtime has no easing of that curve), the key frames' as set, its
         // place to two decimals; the second span one step eased out, the
         // opacity held until it.
         {"mc0.set({ma:0.5,mb:0,mc:0,md:0.5});", ".t({ma:0,mb:2,mc:-3,md:0},1)", ".t({x:-0.87,y:-7.96},1)",
          ".t({ma:-0.2004,mb:0,mc:0,md:0.7},3,createjs.Ease.quadOut)", ".w(3).t({alpha:0.5},3,createjs.Ease.quadOut)"}},
        // A picture as imported and a diamond filled with it, crossing the
        // stage together and then held: each one object whose place is
        // chained, the picture moving with its shape.
        {"pictured",
         [&] {
             std::string out;
             const fs::path picture = Output("pictured-quads.png");
             ASSERT_EQ(RunCommand("convert -size 20x20 xc:'#d02020' xc:'#20a020' +append \\( -size 20x20 "
                                  "xc:'#2040d0' xc:'#e0c020' +append \\) -append 'PNG24:" + picture.string() + "'",
                                  out), 0) << out;
             auto* bitmap = new CDavBitmap(picture.string());
             ASSERT_TRUE(bitmap->LoadImage(m_Doc, 1, 1, 1)) << picture;
             Main().AddShapeBitmap(bitmap);
             NSidedShape* upright = Definition(Main(), "upright");
             upright->SetFillBitmap(bitmap);
             NSidedShape* diamond = Definition(Main(), "diamond");
             diamond->SetFillBitmap(bitmap);
             auto* plain = new NSidedByFrame(upright, 0, 0, 0, 1);
             for (auto [x, y] : {std::pair{150.0f, 120.0f}, {190.0f, 120.0f}, {190.0f, 160.0f}, {150.0f, 160.0f}})
                 plain->AddLineVertex(x, y, 0);
             plain->SetFillBitmapX(150);
             plain->SetFillBitmapY(120);
             m_Doc.GetKeyFrame(0)->AddShape(plain);
             NSidedByFrame* r = Polygon(Main(), diamond, 0, 200, 280, 4, 60, 0);
             r->SetBsx(1.5f), r->SetBco(0.4f), r->SetBsi(-0.2f), r->SetBsy(0.8f);
             r->SetFillBitmapX(150);
             r->SetFillBitmapY(230);
             // Key frames made as the editor makes them: copies, moved.
             CVKeyFrame* frame = Main().m_KeyFrames.GetAt(0)->Duplicate();
             Main().AddKeyFrame(frame);
             for (ShapeByFrame* moved : frame->CurrentShapes()) {
                 for (int i = 0; i < moved->GetVertexCount(); ++i) {
                     moved->GetVertexAt(i)->SetX(moved->GetVertexAt(i)->GetX() + 240);
                     moved->GetVertexAt(i)->SetY(moved->GetVertexAt(i)->GetY() + 90);
                 }
                 moved->SetFillBitmapX(moved->GetFillBitmapX() + 240);
                 moved->SetFillBitmapY(moved->GetFillBitmapY() + 90);
             }
             Main().AddKeyFrame(frame->Duplicate());
             // A triangle filled with the picture, drawn anew in each key
             // frame, its first span eased: its in-betweens are the stage's
             // own shapes, the picture in them too.
             NSidedShape* wedge = Definition(Main(), "wedge");
             wedge->SetFillBitmap(bitmap);
             for (int k = 0; k < 3; ++k) {
                 NSidedByFrame* w = Polygon(Main(), wedge, k, 480.0f - 40 * k, 110.0f + 30 * k, 3, 45, 0);
                 w->SetFillBitmapX(440.0f - 40 * k);
                 w->SetFillBitmapY(70.0f + 30 * k);
                 w->SetEasing(k == 0 ? 2 : 0);
             }
             int k = 0;
             for (int t : {4, 2, 0})
                 m_Doc.GetKeyFrame(k++)->SetTweensRaw(t);
         },
         {".tw(Tw.get(v", "=D.i(_preloader.getAsset(", ".t({x:86,y:7},5));", ".t({x:-64,y:-113},5));"},
         30,
         true,
         {"$b,\"pictured-quads.png\",[1.5,0.4,-0.2,0.8,", " = new D(D.BITMAP, 'pictured-quads.png');"}},
        // A picture crossing the stage with a script that leaves it where
        // it stands, one that moves back and fades, and one whose first
        // span is eased: each one picture object that its tweens carry,
        // the first one its script drives, the eased span frame by frame.
        {"picture-objects",
         [&] {
             CShapeBitmap* bitmap = Quads("picture-objects-quads.png");
             NSidedShape* scripted = Definition(Main(), "scripted");
             scripted->SetFillBitmap(bitmap);
             scripted->AddMotionScriptEffect(Drift("0", "0"));
             NSidedShape* fading = Definition(Main(), "fading");
             fading->SetFillBitmap(bitmap);
             NSidedShape* eased = Definition(Main(), "eased");
             eased->SetFillBitmap(bitmap);
             PlacePicture(scripted, 0, 150, 120, 0);
             PlacePicture(fading, 0, 500, 230, 0);
             PlacePicture(eased, 0, 260, 90, 0)->SetEasing(2);
             // Each key frame a copy of the one before, moved, as the
             // editor makes it; the second picture fades in the last span,
             // the third eases out of its first and fades in its next.
             for (int k = 1; k < 3; ++k) {
                 CVKeyFrame* frame = Main().m_KeyFrames.GetAt(k - 1)->Duplicate();
                 Main().AddKeyFrame(frame);
                 MovePicture(frame->FindShapeByDefinition(scripted), 120, 40);
                 MovePicture(frame->FindShapeByDefinition(fading), -100, 0);
                 ShapeByFrame* e = frame->FindShapeByDefinition(eased);
                 MovePicture(e, k == 1 ? 160 : -80, k == 1 ? 0 : 60);
                 e->SetEasing(0);
                 if (k == 2) {
                     frame->FindShapeByDefinition(fading)->SetBodyTransparency(200);
                     e->SetBodyTransparency(120);
                 }
             }
             int k = 0;
             for (int t : {4, 3, 0})
                 m_Doc.GetKeyFrame(k++)->SetTweensRaw(t);
         },
         {},
         30,
         true,
         {"var e0 = new ImageEffect('picture-objects-quads.png');", "var x0 = e0.x",
          "var v0 = new D(D.BITMAP, 'picture-objects-quads.png');", "v0.t(5,9,'alpha', 1,0.22);",
          "var v1 = new D(D.BITMAP, 'picture-objects-quads.png');", "v1.t2(2,2,'x', 333,333,'y', 37,37);",
          "v1.t(5,9,'alpha', 1,0.53);"},
         2,
         false},
        // An octagon moving and growing under a still round mask, then
        // eased by a curve the runtime has no easing for: one object drawn
        // through one mask, its eased span sampled through the same mask.
        {"masked",
         [&] {
             NSidedShape* under = Definition(Main(), "under");
             under->m_Level = 1;
             NSidedShape* hole = Definition(Main(), "hole");
             hole->m_Level = 2;
             hole->SetIsMask(1);
             hole->SetMaskDepth(1);
             Polygon(Main(), under, 0, 200, 200, 8, 60, 0x8040C0);
             Polygon(Main(), hole, 0, 300, 220, 24, 110, 0x000000);
             for (auto [dx, radius] : {std::pair{180.0f, 90.0f}, {60.0f, 50.0f}}) {
                 CVKeyFrame* frame = Main().m_KeyFrames.GetAt(Main().GetKeyFrameCount() - 1)->Duplicate();
                 Main().AddKeyFrame(frame);
                 ShapeByFrame* r = frame->FindShapeByDefinition(under);
                 for (int i = 0; i < r->GetVertexCount(); ++i) {
                     const float a = 6.2831853f * static_cast<float>(i) / 8.0f;
                     r->GetVertexAt(i)->SetX(200 + dx + radius * std::cos(a));
                     r->GetVertexAt(i)->SetY(220 + radius * std::sin(a));
                 }
             }
             Main().m_KeyFrames.GetAt(1)->FindShapeByDefinition(under)->SetEasing(17);
             int k = 0;
             for (int t : {4, 3, 0})
                 m_Doc.GetKeyFrame(k++)->SetTweensRaw(t);
         },
         {".tw(Tw.get(v", ",{$:", ".mask=v"},
         30,
         true,
         // The eased span's steps are one object easing from its first
         // outline to its last; the key frame after it a hold at one frame.
         {".mask = v", "v2.M([6,-8],[6,9,12,-21,24,-33],", "v0.R([5],[6,-34],"}},
        // A text made a mask masks nothing: the square under it shows
        // whole, and the text is drawn as any text.
        {"text-mask",
         [&] {
             NSidedShape* under = Definition(Main(), "under");
             under->m_Level = 1;
             Polygon(Main(), under, 0, 200, 200, 4, 90, 0x40A040);
             CShapeText* text = OutlinedText("Mask", 700, 60);
             text->m_Level = 2;
             text->SetIsMask(1);
             text->SetMaskDepth(1);
             Place<CTextByFrame>(text, 0, 140, 170);
             keys({0});
         },
         {}},
        // A square that turns as it crosses the stage and a line of text,
        // both under one still round mask.
        {"masked-turning",
         [&] {
             CShapeText* text = OutlinedText("Masked", 400, 40);
             text->m_Level = 1;
             Place<CTextByFrame>(text, 0, 180, 120);
             NSidedShape* turning = Definition(Main(), "turning");
             turning->m_Level = 2;
             Polygon(Main(), turning, 0, 200, 230, 4, 50, 0xC04080);
             auto* turn = new CRotateEffect;
             turn->SetDegrees(30);
             turn->SetAllFramesFlag(1);
             turning->AddSpinRotateEffect(turn);
             NSidedShape* hole = Definition(Main(), "hole");
             hole->m_Level = 3;
             hole->SetIsMask(1);
             hole->SetMaskDepth(2);
             Polygon(Main(), hole, 0, 260, 200, 24, 110, 0x000000);
             CVKeyFrame* frame = Main().m_KeyFrames.GetAt(0)->Duplicate();
             Main().AddKeyFrame(frame);
             ShapeByFrame* r = frame->FindShapeByDefinition(turning);
             for (int i = 0; i < r->GetVertexCount(); ++i)
                 r->GetVertexAt(i)->SetX(r->GetVertexAt(i)->GetX() + 120);
             m_Doc.GetKeyFrame(0)->SetTweensRaw(4);
             frame->SetTweensRaw(0);
         },
         {},
         30,
         true,
         {".mask = v"}},
        // A clip, a line of text, a button, a picture-filled square and a
        // moving octagon under a round mask that crosses them and then is
        // gone: on the own runtime the mask's points chain frame by frame
        // and the objects drop it.
        {"masked-moving",
         [&] {
             std::string out;
             const fs::path picture = Output("masked-moving-quads.png");
             ASSERT_EQ(RunCommand("convert -size 30x30 xc:'#d02020' xc:'#20a020' +append \\( -size 30x30 "
                                  "xc:'#2040d0' xc:'#e0c020' +append \\) -append 'PNG24:" + picture.string() + "'",
                                  out), 0) << out;
             auto* bitmap = new CDavBitmap(picture.string());
             ASSERT_TRUE(bitmap->LoadImage(m_Doc, 1, 1, 1)) << picture;
             Main().AddShapeBitmap(bitmap);
             CShapeSprite* clip = AddClip(Main(), "Dot", {0});
             clip->m_Level = 1;
             Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "dot"), 0, 0, 0, 6, 25, 0x30A030);
             CShapeText* text = OutlinedText("Moving", 400, 40);
             text->m_Level = 2;
             auto* button = new CShapeButton("under");
             button->InitMovie(m_Doc);
             button->m_Visible = 1;
             button->m_Level = 3;
             button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
             Polygon(*button->GetMovie(), Definition(*button->GetMovie(), "face"), 0, 0, 0, 4, 40, 0x3366CC);
             Main().AddShapeParent(button);
             NSidedShape* tiles = Definition(Main(), "tiles");
             tiles->m_Level = 4;
             tiles->SetFillBitmap(bitmap);
             NSidedShape* hole = Definition(Main(), "hole");
             hole->m_Level = 5;
             hole->SetIsMask(1);
             hole->SetMaskDepth(5);
             NSidedShape* spot = Definition(Main(), "spot");
             spot->m_Level = 0;
             Polygon(Main(), spot, 0, 150, 260, 8, 35, 0xC04080);
             Place<CSpriteByFrame>(clip, 0, 300, 250);
             Place<CTextByFrame>(text, 0, 120, 140);
             Place<CButtonByFrame>(button, 0, 380, 150);
             auto* square = new NSidedByFrame(tiles, 0, 0, 0, 1);
             for (auto [x, y] : {std::pair{200.0f, 220.0f}, {260.0f, 220.0f}, {260.0f, 280.0f}, {200.0f, 280.0f}})
                 square->AddLineVertex(x, y, 0);
             square->SetFillBitmapX(200);
             square->SetFillBitmapY(220);
             m_Doc.GetKeyFrame(0)->AddShape(square);
             // The objects' key frames copies of the first, as the editor
             // makes them; the mask drawn anew in each of the first two,
             // so that its tween's points are not its key frames' ones.
             for (int k = 1; k < 3; ++k) {
                 CVKeyFrame* frame = Main().m_KeyFrames.GetAt(k - 1)->Duplicate();
                 Main().AddKeyFrame(frame);
                 // The octagon moves on under the mask.
                 ShapeByFrame* r = frame->FindShapeByDefinition(spot);
                 for (int i = 0; i < r->GetVertexCount(); ++i)
                     r->GetVertexAt(i)->SetX(r->GetVertexAt(i)->GetX() + 90);
             }
             for (auto [k, x] : {std::pair{0, 160.0f}, {1, 400.0f}})
                 Polygon(Main(), hole, k, x, 190, 24, 100, 0x000000);
             int k = 0;
             for (int t : {4, 3, 0})
                 m_Doc.GetKeyFrame(k++)->SetTweensRaw(t);
         },
         // On CreateJS one mask object with an outline for each set of
         // points, the one that clips chained, and none once it is gone;
         // the octagon one object of morph chains under it.
         {"=D.mask([M,", "],[M,", ",{$:", "{seg:-1}", ".tw(Tw.get(v1,{$:"},
         30,
         true,
         // On the own runtime the mask steps from run to run, none once it
         // is gone.
         {".mask = v", ",'mask',[v1,", ",null]);"}},
        // An octagon fading in under a round mask that crosses it: the own
        // page draws its in-betweens one by one, through one mask whose
        // points tween.
        {"fading-masked",
         [&] {
             NSidedShape* fading = Definition(Main(), "fading");
             fading->m_Level = 0;
             auto* fade = new CFadeIn;
             fade->SetKeyFrameCount(2);
             fading->AddTransition(fade);
             Polygon(Main(), fading, 0, 260, 200, 8, 80, 0x2060C0);
             NSidedShape* hole = Definition(Main(), "hole");
             hole->m_Level = 1;
             hole->SetIsMask(1);
             hole->SetMaskDepth(1);
             Main().AddKeyFrame(Main().m_KeyFrames.GetAt(0)->Duplicate());
             for (auto [k, x] : {std::pair{0, 160.0f}, {1, 380.0f}})
                 Polygon(Main(), hole, k, x, 190, 24, 90, 0x000000);
             m_Doc.GetKeyFrame(0)->SetTweensRaw(5);
             m_Doc.GetKeyFrame(1)->SetTweensRaw(0);
         },
         {},
         30,
         true,
         // The faded steps are one object; the last frame's mask stands
         // still, so the mask steps with the alpha.
         {"v0.R([1,5],[6,", "v4.mask = v0;", "v4.K([1,-6],['alpha','mask'],"}},
        // A mask of 30 corners crossing a clip and growing, beside a shape
        // of 30 corners that moves and grows: each outline's numbers tween
        // through their key frames together, one array of them a key frame.
        {"outlines",
         [&] {
             CShapeSprite* clip = AddClip(Main(), "Disc", {0});
             clip->m_Level = 0;
             Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "disc"), 0, 0, 0, 12, 70, 0xC03030);
             Place<CSpriteByFrame>(clip, 0, 200, 220);
             NSidedShape* hole = Definition(Main(), "hole");
             hole->m_Level = 1;
             hole->SetIsMask(1);
             hole->SetMaskDepth(1);
             Polygon(Main(), hole, 0, 140, 200, 30, 60, 0x000000);
             NSidedShape* ring = Definition(Main(), "ring");
             ring->m_Level = 2;
             Polygon(Main(), ring, 0, 450, 120, 30, 40, 0x2060C0);
             for (const auto& [from, dx, grow] : {std::tuple{0, 60.0f, 1.4f}, std::tuple{1, 50.0f, 0.8f}}) {
                 CVKeyFrame* frame = Main().m_KeyFrames.GetAt(from)->Duplicate();
                 Main().AddKeyFrame(frame);
                 for (NSidedShape* d : {hole, ring}) {
                     ShapeByFrame* r = frame->FindShapeByDefinition(d);
                     float cx = 0, cy = 0;
                     for (int i = 0; i < r->GetVertexCount(); ++i)
                         cx += r->GetVertexAt(i)->GetX() / 30.0f, cy += r->GetVertexAt(i)->GetY() / 30.0f;
                     for (int i = 0; i < r->GetVertexCount(); ++i) {
                         auto* v = r->GetVertexAt(i);
                         v->SetX(cx + dx + (v->GetX() - cx) * grow);
                         v->SetY(cy + dx / 2 + (v->GetY() - cy) * grow);
                     }
                 }
             }
             int k = 0;
             for (int t : {4, 3, 0})
                 m_Doc.GetKeyFrame(k++)->SetTweensRaw(t);
         },
         {"=D.mask([M,", ",{$:[", "]}).m([", ").d(["},
         30,
         true,
         {".mask = v", "v2.P([0,5,9],[6,-10,13,16,19,-24,", "v3.R([0,5,9],[6,-100],"}},
        // A circle over a square that comes in at the second key frame,
        // under it by its level, as a clip converted back to its shape
        // leaves it: the page keeps the circle on top, as the movie does.
        {"layered",
         [&] {
             keys({5, 5, 0});
             NSidedShape* circle = Definition(Main(), "circle");
             circle->m_Level = 2;
             NSidedShape* square = Definition(Main(), "square");
             square->m_Level = 1;
             for (int k = 0; k < 3; ++k)
                 Polygon(Main(), circle, k, 250, 200, 24, 60, 0xC04040);
             for (int k = 1; k < 3; ++k) {
                 NSidedByFrame* r = Polygon(Main(), square, k, 300.0f + 20 * k, 230, 4, 70, 0x3060C0);
                 CVKeyFrame* frame = m_Doc.GetKeyFrame(k);
                 frame->RemoveShape(r);
                 ASSERT_TRUE(frame->InsertShapeAt(r, 0));
             }
         },
         {}},
        // An open line drawn tapered, thin at its ends and wide in the
        // middle, bending as its colour changes: key frames show the band
        // in the line colour, opaque, in-betweens the tween's band.
        {"tapered",
         [&] {
             keys({2, 0});
             NSidedShape* d = Definition(Main(), "tapered");
             d->m_Closed = 0;
             for (const auto& [k, bend, colour] : {std::tuple{0, 0.0f, 0x2040D0u}, std::tuple{1, 120.0f, 0xD04020u}}) {
                 auto* r = new NSidedByFrame(d, 0xFFFFFF, 0, 0, 1);
                 for (const auto& [x, y] : {std::pair{100.0f, 150.0f}, {300.0f, 150.0f + bend}, {500.0f, 150.0f}})
                     r->AddLineVertex(x, y, 0);
                 r->SetUnfilled();
                 r->SetOutlineThickness(2);
                 r->SetOutlineColor(colour);
                 r->m_BorderTransparency = 120;
                 r->SetBos(1);
                 r->SetT2(10);
                 Main().GetKeyFrame(k)->AddShape(r);
             }
         },
         {}},
        // A square casting a drop shadow as it moves. The page blurs the
        // shadow a little, the stage does not; the own runtime's object
        // form casts none.
        {"shadowed",
         [&] {
             keys({4, 0});
             NSidedShape* d = Definition(Main(), "shadowed");
             d->SetShadow(true);
             d->SetShadowColor(0x303030);
             d->SetShadowTransparency(100);
             d->SetShadowOffsetX(8);
             d->SetShadowOffsetY(6);
             Polygon(Main(), d, 0, 150, 150, 4, 50, 0x40A0E0);
             Polygon(Main(), d, 1, 400, 250, 4, 50, 0x40A0E0);
         },
         {".shadow=new createjs.Shadow(\"rgba(48,48,48,0.607843)\",8,6,5);"},
         25,
         false},
    };
    for (const Document& doc : documents) {
        for (int own = doc.createjs ? 0 : 1; own < (doc.own ? 2 : 1); ++own) {
            NewDocument();
            doc.build();
            m_Doc.m_Html5Export = own;
            const std::string name = std::string(doc.name) + (own ? "-own" : "-createjs");
            json& page = Export(name);
            if (own)
                page["ready"] = kOwnReady;
            // The page draws a text made a mask as a text: the stage's frame
            // of it unmasked.
            if (std::string(doc.name) == "text-mask")
                for (int i = 0; i < Main().GetShapeParentCount(); ++i)
                    if (CShapeParent* d = Main().GetShapeParent(i); d && d->IsText())
                        d->SetIsMask(0);
            // Every frame, key frames and in-betweens.
            int index = 0;
            const int count = m_Doc.GetKeyFrameCount();
            for (int k = 0; k < count; ++k) {
                const int steps = k + 1 < count ? std::max(0, m_Doc.GetKeyFrame(k)->GetTweens()) : 0;
                for (int step = 0; step <= steps; ++step) {
                    // Masks clip at key frames as the movie shows them.
                    Hold(page, name, k, step, index++, doc.least, true);
                    // The own page's canvas has no id.
                    if (own)
                        page["steps"].back()["canvas"] = "canvas";
                }
            }
            std::string text;
            ASSERT_TRUE(platform::ReadWholeFile(Output(name) / "page.js", text) ||
                        platform::ReadWholeFile(Output(name) / "page.html", text));
            if (own) {
                // Shapes are declared by their outlines, symbols by the vector
                // constructor.
                EXPECT_TRUE(std::string(doc.name) == "picture-objects" || text.find(" = D.v([$s,") != std::string::npos ||
                            text.find(" = new D(D.VECTOR, [$s,") != std::string::npos)
                    << text;
                EXPECT_EQ(text.find(".tw(Tw.get("), std::string::npos);
                // The steady shape's points tween together, named as one run of the path's numbers.
                if (std::string(doc.name) == "steady") {
                    EXPECT_NE(text.find("v0.R([0,4],[6,-34],"), std::string::npos) << text;
                }
                // The growing gradient square is one object: its gradient's
                // place is among the numbers that tween.
                if (std::string(doc.name) == "shaded-growing") {
                    EXPECT_EQ(text.find("$g,", text.find("$g,") + 1), std::string::npos) << text;
                    EXPECT_NE(text.find("v0.R([0,6,11],[9,12,13,"), std::string::npos) << text;
                }
                for (const std::string& form : doc.ownForms)
                    EXPECT_NE(text.find(form), std::string::npos) << form << "\n" << text;
                // Every picture a fill names stands beside the page.
                for (std::size_t at = text.find("$b,\""); at != std::string::npos; at = text.find("$b,\"", at + 1)) {
                    const std::string file = text.substr(at + 4, text.find('"', at + 4) - at - 4);
                    EXPECT_TRUE(fs::exists(Output(name) / file)) << file;
                }
                // One still mask serves the object and its sampled steps.
                if (std::string(doc.name) == "masked") {
                    const std::size_t at = text.find(".mask = v");
                    ASSERT_NE(at, std::string::npos);
                    const std::string mask = text.substr(at + 8, text.find(';', at) - at - 8);
                    int through = 0;
                    for (std::size_t m = text.find(".mask = "); m != std::string::npos; m = text.find(".mask = ", m + 1)) {
                        ++through;
                        EXPECT_EQ(text.compare(m + 8, mask.size() + 1, mask + ";"), 0) << text;
                    }
                    EXPECT_GE(through, 2) << "the object and the eased span's steps\n" << text;
                }
            } else {
                for (const std::string& form : doc.chained)
                    EXPECT_NE(text.find(form), std::string::npos) << form << "\n" << text;
                // The growing gradient square is declared once: its
                // gradient's square is a chain of its own.
                if (std::string(doc.name) == "shaded-growing") {
                    EXPECT_EQ(text.find("=D.v(", text.find("=D.v(") + 1), std::string::npos) << text;
                }
                // A chained clip, button or picture is declared once for its
                // whole life.
                for (const char* declaration : {"=new MC(false, null);", "=new Btn(", "=D.i("}) {
                    int count = 0;
                    for (std::size_t at = text.find(declaration); at != std::string::npos;
                         at = text.find(declaration, at + 1))
                        ++count;
                    EXPECT_LE(count, doc.objects) << declaration << "\n" << text;
                }
                // Each object under the moving mask is linked to it once.
                if (std::string(doc.name) == "masked-moving") {
                    const std::size_t declared = text.find("=D.mask(");
                    ASSERT_NE(declared, std::string::npos) << text;
                    const std::size_t var = text.rfind("var ", declared) + 4;
                    const std::string mask = text.substr(var, declared - var) + ";";
                    std::vector<std::string> linked;
                    for (std::size_t m = text.find(".mask="); m != std::string::npos; m = text.find(".mask=", m + 1)) {
                        const std::size_t line = text.rfind('\n', m) + 1;
                        const std::string object = text.substr(line, m - line);
                        EXPECT_EQ(std::count(linked.begin(), linked.end(), object), 0) << object << "\n" << text;
                        linked.push_back(object);
                        EXPECT_EQ(text.compare(m + 6, mask.size(), mask), 0) << text;
                    }
                    EXPECT_GE(linked.size(), 4u) << text;
                    EXPECT_EQ(text.find("=D.mask(", declared + 1), std::string::npos) << text;
                }
                // The chained shape and its sampled span share the mask.
                if (std::string(doc.name) == "masked") {
                    const std::size_t at = text.find(".mask=v");
                    ASSERT_NE(at, std::string::npos);
                    const std::string mask = text.substr(at + 6, text.find(';', at) - at - 6);
                    EXPECT_NE(text.find("var " + mask + "="), std::string::npos) << text;
                    int through = 0;
                    for (std::size_t m = text.find(".mask="); m != std::string::npos; m = text.find(".mask=", m + 1)) {
                        ++through;
                        EXPECT_EQ(text.compare(m + 6, mask.size() + 1, mask + ";"), 0) << text;
                    }
                    EXPECT_GE(through, 4) << "the object and the eased span's three steps\n" << text;
                }
            }
        }
    }
    // A picture its script moves 30 px right and 20 down from where the
    // timeline stands it, exported by the command: the page shows it where
    // `render` shows the picture so moved. A diamond its script drives
    // stays the picture cut to its outline, not the picture whole.
    NewDocument();
    {
        CShapeBitmap* bitmap = Quads("drifted-quads.png");
        NSidedShape* drifted = Definition(Main(), "drifted");
        drifted->SetFillBitmap(bitmap);
        drifted->AddMotionScriptEffect(Drift("30", "20"));
        ShapeByFrame* r = PlacePicture(drifted, 0, 200, 150, 0);
        NSidedShape* diamond = Definition(Main(), "diamond");
        diamond->SetFillBitmap(bitmap);
        diamond->AddMotionScriptEffect(Drift("0", "0"));
        NSidedByFrame* cut = Polygon(Main(), diamond, 0, 420, 250, 4, 60, 0);
        cut->SetBsx(1.5f), cut->SetBco(0.4f), cut->SetBsi(-0.2f), cut->SetBsy(0.8f);
        cut->SetFillBitmapX(370);
        cut->SetFillBitmapY(200);
        const fs::path folder = Output("drifted");
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::path zev;
        json& page = ExportByCommand(folder, "drifted", 1, zev);
        // The script's ten milliseconds run out before the frame is held.
        page["steps"].push_back({{"eval", "new Promise(function(done){setTimeout(done,200);})"}});
        MovePicture(r, 30, 20);
        const fs::path moved = folder / "moved.zev";
        ASSERT_EQ(m_Doc.OnSaveDocument(moved.string()), 1) << m_Messages.LastText();
        HoldOn(page, 1, moved, "drifted-1", 0, 30);
        std::string text;
        ASSERT_TRUE(platform::ReadWholeFile(folder / "drifted.js", text) ||
                    platform::ReadWholeFile(folder / "drifted.html", text));
        EXPECT_NE(text.find("var e0 = new ImageEffect('drifted-quads.png');"), std::string::npos) << text;
    }
    Run();
    JudgeHolds();
}

// Texts in a font the browser does not have: Chromium sees only the
// Liberation faces, the document's texts are in DejaVu Sans. Written by
// their outlines, every frame still shows them as `render` does, on both
// runtimes.
TEST_F(PagePlay, TextLooksTheSameWhereItsFontIsMissing)
{
    for (int own = 0; own < 2; ++own) {
        NewDocument();
        m_Doc.AppendNewKeyFrame();
        m_Doc.GetKeyFrame(0)->SetTweensRaw(3);
        CShapeText* moving = OutlinedText("Pellwick 27", 700, 40);
        Place<CTextByFrame>(moving, 0, 120, 120);
        Place<CTextByFrame>(moving, 1, 220, 180)->SetBodyTransparency(80);
        CShapeText* lines = OutlinedText("Two lines\nof text", 400, 30);
        for (int k = 0; k < 2; ++k)
            Place<CTextByFrame>(lines, k, 300, 300);
        m_Doc.m_Html5Export = own;
        const std::string name = std::string("fontless-") + (own ? "own" : "createjs");
        json& page = Export(name);
        if (own)
            page["ready"] = kOwnReady;
        for (int index = 0; index < 5; ++index) {
            Hold(page, name, index < 4 ? 0 : 1, index < 4 ? index : 0, index, 30);
            if (own)
                page["steps"].back()["canvas"] = "canvas";
        }
        std::string script;
        ASSERT_TRUE(platform::ReadWholeFile(Output(name) / "page.js", script) ||
                    platform::ReadWholeFile(Output(name) / "page.html", script));
        // No text is left to the browser's fonts.
        EXPECT_EQ(script.find("DejaVu"), std::string::npos) << script;
    }
    const fs::path conf = Output("liberation-only.conf");
    std::ofstream(conf) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                           "<fontconfig>\n  <dir>/usr/share/fonts/truetype/liberation</dir>\n</fontconfig>\n";
    ASSERT_EQ(setenv("FONTCONFIG_FILE", conf.c_str(), 1), 0);
    Run();
    ASSERT_EQ(setenv("FONTCONFIG_FILE", PELLWICK_TEST_DATA "/fonts/fonts.conf", 1), 0);
    JudgeHolds();
}

// The kinds a user makes first, each changed between key frames, exported
// by the command to both runtimes and to the SWF: Chromium's picture of each
// page and Ruffle's of the movie at a key frame and in its in-betweens
// against `pellwick render` of the same frame. A drawn shape is a symbol, as
// the window draws it; buttons of a drawn shape and of a group draw and
// answer a press on every output; slides picked from another folder stand
// in a slider page saved beside them.
TEST_F(PagePlay, EveryKindShowsWhatTheStageShows)
{
    const int left = 304 - static_cast<int>(m_Doc.m_MovieWidth / 2), top = 203 - static_cast<int>(m_Doc.m_MovieHeight / 2);
    // A drawn shape made a symbol in key frame 0 of `movie`, as the window's
    // drawing tools make it in the HTML5 styles.
    auto symbolize = [&](CShapeParent* owner, NSidedByFrame* outline) {
        CZevMovie& movie = owner ? *owner->GetMovie() : Main();
        CCurrentMovieGuard guard(m_Doc);
        if (owner)
            guard.SwitchTo(owner->GetMovieHolder());
        platform::ScopedMessageRecorder asked;
        asked.Answer(platform::IDYES);
        int ask = 1, answer = 0;
        ShapeByFrame* instance = outline->BuildSymbolInstance(ask, answer);
        CTypedPtrArray<ShapeByFrame>& list = movie.GetKeyFrame(0)->Shapes();
        list.SetAt(list.Find(outline), instance);
        delete outline;
        if (owner)
            guard.Restore();
        return instance;
    };
    // Key frame `from` copied after the last, as K makes it.
    auto copyKey = [&](int from, int tweens) {
        CVKeyFrame* frame = Main().m_KeyFrames.GetAt(from)->Duplicate();
        Main().AddKeyFrame(frame);
        Main().m_KeyFrames.GetAt(from)->SetTweensRaw(tweens);
        frame->SetTweensRaw(0);
        return frame;
    };
    auto turn = [](ShapeByFrame* r, float degrees, float scale) {
        const float a = degrees * 3.14159265f / 180.0f, c = scale * std::cos(a), s = scale * std::sin(a);
        r->SetSymbolScaleX(c), r->SetSymbolScaleY(c), r->SetSymbolSkew0(s), r->SetSymbolSkew1(-s);
    };
    // A button of three states of the colours given, made from a drawn
    // ellipse or from a group of two shapes, placed at (x, y).
    auto button = [&](const char* name, bool group, float x, float y, CAction* action) {
        auto* b = new CShapeButton(name);
        b->InitMovie(m_Doc);
        b->m_Visible = 1;
        Main().AddShapeParent(b);
        CZevMovie& own = *b->GetMovie();
        for (int s = 0; s < 3; ++s)
            own.AddKeyFrame(CVKeyFrame::CreateEmpty());
        const uint32_t colours[] = {0x3366CC, 0x33CC66, 0xCC3366};
        if (!group) {
            symbolize(b, Polygon(own, Definition(own, "face"), 0, 0, 0, 16, 35, colours[0]));
            for (int s = 1; s < 3; ++s) {
                ShapeByFrame* copy = own.GetKeyFrame(0)->GetShapeAt(0)->Clone();
                copy->SetBodyColor(colours[s]);
                own.GetKeyFrame(s)->AddShape(copy);
            }
        } else {
            auto* parent = new CShapeGroupParent("G1");
            parent->m_Visible = 1;
            own.AddShapeParent(parent);
            NSidedShape* face = Definition(own, "face");
            NSidedShape* spot = Definition(own, "spot");
            for (int s = 0; s < 3; ++s) {
                NSidedByFrame* a = Polygon(own, face, s, 0, 0, 4, 35, colours[s]);
                NSidedByFrame* c = Polygon(own, spot, s, 8, -8, 4, 10, 0x20F0F0);
                own.GetKeyFrame(s)->RemoveShape(a);
                own.GetKeyFrame(s)->RemoveShape(c);
                auto* record = new CShapeGroup(parent);
                record->AddChild(a);
                record->AddChild(c);
                own.GetKeyFrame(s)->AddShape(record);
            }
        }
        b->AddAction(action);
        for (int k = 0; k < m_Doc.GetKeyFrameCount(); ++k)
            Place<CButtonByFrame>(b, k, x, y);
        return b;
    };
    struct Document {
        const char* name;
        std::function<void()> build;
        // Frames held (from 0).
        std::vector<int> frames;
        // Presses: a point of the stage and the frame the timeline is on after it.
        std::vector<std::pair<std::pair<int, int>, int>> presses = {};
        double least = 30;
    };
    const Document documents[] = {
        // A drawn rectangle and a shape of points whose colours change.
        {"colour",
         [&] {
             symbolize(nullptr, Polygon(Main(), Definition(Main(), "rect"), 0, 200, 150, 4, 50, 0xC03020));
             Polygon(Main(), Definition(Main(), "star"), 0, 420, 170, 5, 50, 0x20A020);
             CVKeyFrame* end = copyKey(0, 4);
             end->GetShapeAt(0)->SetBodyColor(0x2020D0);
             end->GetShapeAt(1)->SetBodyColor(0xD02080);
         },
         {2, 5}},
        // A group of two shapes moving.
        {"group",
         [&] {
             auto* parent = new CShapeGroupParent("G1");
             parent->m_Visible = 1;
             Main().AddShapeParent(parent);
             NSidedByFrame* a = Polygon(Main(), Definition(Main(), "a"), 0, 150, 150, 4, 40, 0xC03020);
             NSidedByFrame* b = Polygon(Main(), Definition(Main(), "b"), 0, 190, 120, 6, 25, 0x20A020);
             CVKeyFrame* first = m_Doc.GetKeyFrame(0);
             first->RemoveShape(a);
             first->RemoveShape(b);
             auto* group = new CShapeGroup(parent);
             group->AddChild(a);
             group->AddChild(b);
             first->AddShape(group);
             copyKey(0, 4)->GetShapeAt(0)->MoveBy(220, 60);
         },
         {2}},
        // The README's first movie clip: a drawn rectangle with a border made
        // a clip, moving.
        {"clip",
         [&] {
             CShapeSprite* clip = AddClip(Main(), "Clip", {0});
             NSidedByFrame* drawn = Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "rect"), 0, 0, 0, 4, 45,
                                            0xC0FFFF);
             drawn->m_BorderThickness = 2;
             drawn->m_BorderColor = 0x404040;
             symbolize(clip, drawn);
             Place<CSpriteByFrame>(clip, 0, 150, 150);
             copyKey(0, 4)->GetShapeAt(0)->MoveBy(200, 60);
         },
         {2}},
        // The stage's background picture under a shape.
        {"background",
         [&] {
             std::string out;
             const fs::path back = Output("kinds-back.png");
             ASSERT_EQ(RunCommand("convert -size 160x60 xc:'#40c0c0' '" + back.string() + "'", out), 0) << out;
             m_Doc.m_BackgroundImagePath = back.string();
             m_Doc.m_BackgroundImageX = left + 60;
             m_Doc.m_BackgroundImageY = top + 40;
             ASSERT_EQ(m_Doc.LoadBackgroundImage(), 1);
             Polygon(Main(), Definition(Main(), "sq"), 0, 250, 200, 4, 40, 0x3060C0);
         },
         {0}},
        // A button turning a quarter, a drawn shape turning 60 degrees and a
        // text turning and growing.
        {"turning",
         [&] {
             button("spin", false, 150, 150, new CBtnStopMovie);
             symbolize(nullptr, Polygon(Main(), Definition(Main(), "rect"), 0, 300, 150, 4, 50, 0xC03020));
             Place<CTextByFrame>(OutlinedText("Turn me", 400, 30), 0, 380, 220);
             CVKeyFrame* end = copyKey(0, 4);
             turn(end->GetShapeAt(0), 90, 1);
             turn(end->GetShapeAt(1), 60, 1);
             turn(end->GetShapeAt(2), 30, 1.5f);
         },
         {2, 5}},
        // A bordered shape whose body fades and whose border does not, and
        // symbols of a bordered outline without fill and of an open one.
        {"border",
         [&] {
             NSidedByFrame* r = Polygon(Main(), Definition(Main(), "bordered"), 0, 220, 150, 4, 60, 0xC03020);
             r->m_BorderThickness = 6;
             r->m_BorderColor = 0x202020;
             NSidedByFrame* ring = Polygon(Main(), Definition(Main(), "ring"), 0, 420, 170, 5, 45, 0x20A020);
             ring->m_BorderThickness = 3;
             ring->m_BorderColor = 0x202020;
             ring->SetUnfilled();
             symbolize(nullptr, ring);
             // An open outline starting on a curve: its control point
             // draws nothing.
             auto* open = new NSidedShape("arc", 0);
             open->m_Visible = 1;
             Main().AddShapeParent(open);
             auto* arc = new NSidedByFrame(open, 0x2040C0, 3, 0x202020, 0);
             arc->AddCurveVertex(300, 230, 260, 190, 0);
             arc->AddCurveVertex(380, 230, 340, 190, 0);
             arc->AddLineVertex(420, 270, 0);
             Main().GetKeyFrame(0)->AddShape(arc);
             symbolize(nullptr, arc);
             copyKey(0, 4)->GetShapeAt(0)->SetBodyTransparency(200);
         },
         {5}},
        // A bordered outline over a square, its fill coming in: its first
        // key frame shows the square under it, its last the fill over it.
        {"filling",
         [&] {
             Polygon(Main(), Definition(Main(), "under"), 0, 250, 200, 4, 30, 0x20A020);
             NSidedByFrame* r = Polygon(Main(), Definition(Main(), "outline"), 0, 250, 200, 4, 70, 0xC03020);
             r->m_BorderThickness = 2;
             r->m_BorderColor = 0x202020;
             r->SetUnfilled();
             copyKey(0, 4)->GetShapeAt(1)->SetFilled();
         },
         {0, 2, 5}},
        // Tapered lines whose line is half transparent, drawn plain and made a
        // symbol: the key frame's band is opaque in the line colour.
        {"tapered",
         [&] {
             for (const float top : {100.0f, 250.0f}) {
                 NSidedShape* d = Definition(Main(), top < 200 ? "tapered" : "tapered symbol");
                 d->m_Closed = 0;
                 auto* r = new NSidedByFrame(d, 0xFFFFFF, 0, 0, 1);
                 for (const auto& [x, y] : {std::pair{100.0f, top}, {300.0f, top + 80}, {500.0f, top}})
                     r->AddLineVertex(x, y, 0);
                 r->SetUnfilled();
                 r->SetOutlineThickness(2);
                 r->SetOutlineColor(0x2040D0);
                 r->m_BorderTransparency = 150;
                 r->SetBos(1);
                 r->SetT2(10);
                 Main().GetKeyFrame(0)->AddShape(r);
                 if (top > 200)
                     symbolize(nullptr, r);
             }
         },
         {0},
         {},
         // The thin ends blur under the median the pictures are compared through.
         27},
        // Buttons of a drawn shape and of a group: a press on each goes to the
        // third key frame, whose square tells it.
        {"buttons",
         [&] {
             m_Doc.GetKeyFrame(0)->AddAction(new CStopMovie);
             m_Doc.GetKeyFrame(0)->SetTweensRaw(2);
             for (int k = 1; k < 3; ++k)
                 m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
             for (int k = 0; k < 3; ++k)
                 Polygon(Main(), Definition(Main(), ("which " + std::to_string(k)).c_str()), k,
                         static_cast<float>(left + 40), static_cast<float>(top + 40), 4, 30, kButtonKeyColours[k]);
             button("drawn", false, 200, 250, new CBtnGoToFrame(true, true, false, false, 2));
             button("grouped", true, 400, 250, new CBtnGoToFrame(true, true, false, false, 2));
         },
         {0},
         {{{200 - left, 250 - top}, 4}, {{400 - left, 250 - top}, 4}}},
    };
    struct Played {
        std::string tag;
        double least;
        // A press: the corner square tells the key frame it led to.
        bool press = false;
    };
    std::vector<Played> ruffled;
    std::vector<std::pair<std::size_t, std::vector<int>>> pressed;
    for (const Document& doc : documents) {
        SCOPED_TRACE(doc.name);
        NewDocument();
        doc.build();
        const fs::path folder = Output(std::string("kinds-") + doc.name);
        fs::remove_all(folder);
        fs::create_directories(folder);
        fs::path zev;
        // `render` of each frame held, drawn once for every output.
        auto drawn = [&](int index) { return folder / ("render-" + std::to_string(index + 1) + ".png"); };
        for (int own = 0; own < 2; ++own) {
            const std::string tag = std::string(doc.name) + (own ? "-own" : "-createjs");
            json& page = ExportByCommand(folder, tag, own, zev);
            if (own && std::string(doc.name) == "buttons") {
                // The drawn button's hit box is the box its symbol draws in.
                std::string script;
                ASSERT_TRUE(platform::ReadWholeFile(folder / "buttons-own.js", script));
                EXPECT_NE(script.find("btn0.setBounds(-35,-35,70,70);"), std::string::npos) << script;
            }
            for (int index : doc.frames) {
                if (!own) {
                    const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"render", zev.string(), "--frame",
                                                                         std::to_string(index + 1), "-o",
                                                                         drawn(index).string()});
                    ASSERT_EQ(run.exitCode, 0) << run.err;
                }
                const std::string held = "kinds-" + tag + "-" + std::to_string(index + 1);
                fs::copy_file(drawn(index), Output(held + ".png"), fs::copy_options::overwrite_existing);
                page["steps"].push_back({{"frame", index}, {"screenshot", Output(held + "-chromium.png").string()}});
                if (own)
                    page["steps"].back()["canvas"] = "canvas";
                m_Holds.push_back({held, doc.least});
            }
            std::vector<int> frames;
            for (const auto& [at, frame] : doc.presses) {
                page["steps"].push_back({{"eval", "MC.root().gotoAndStop(0), MC.root().currentFrame"}});
                page["steps"].push_back({{"click", json::array({at.first, at.second})}});
                if (own)
                    page["steps"].back()["canvas"] = "canvas";
                page["steps"].push_back({{"eval", "MC.root().stage.update(), MC.root().currentFrame"}});
                frames.push_back(frame);
            }
            if (!frames.empty())
                pressed.emplace_back(m_Pages.size() - 1, frames);
        }
        // The SWF of the same save, held at the same frames and pressed.
        const fs::path swf = folder / (std::string(doc.name) + ".swf");
        const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"export", zev.string(), "--swf", "-o", swf.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        auto queue = [&](const fs::path& movie, const std::string& tag, int frame, std::vector<std::pair<int, int>> clicks) {
            clients::BatchMovie m{movie, {}};
            m.options.frames = 3;
            m.options.clicks = std::move(clicks);
            m.options.screenshot = Output(tag + "-ruffle.png");
            m_Ruffle.push_back(m);
            if (!fs::exists(drawn(frame))) {
                const ProgramRun run = RunProgram(PELLWICK_PROGRAM, {"render", zev.string(), "--frame",
                                                                     std::to_string(frame + 1), "-o",
                                                                     drawn(frame).string()});
                ASSERT_EQ(run.exitCode, 0) << run.err;
            }
            fs::copy_file(drawn(frame), Output(tag + ".png"), fs::copy_options::overwrite_existing);
            ruffled.push_back({tag, doc.least, !m.options.clicks.empty()});
        };
        for (int index : doc.frames) {
            const fs::path held = folder / (std::string(doc.name) + "-" + std::to_string(index + 1) + ".swf");
            ASSERT_TRUE(HoldAtFrame(swf, held, index));
            queue(held, "kinds-" + std::string(doc.name) + "-swf-" + std::to_string(index + 1), index, {});
        }
        for (std::size_t i = 0; i < doc.presses.size(); ++i)
            queue(swf, "kinds-" + std::string(doc.name) + "-swf-press" + std::to_string(i + 1), doc.presses[i].second,
                  {doc.presses[i].first});
    }

    // Slides picked from another folder, the page saved beside them.
    NewDocument();
    const fs::path slides = Output("kinds-slides");
    fs::remove_all(slides);
    fs::create_directories(slides / "doc");
    fs::create_directories(slides / "pictures");
    std::string out;
    for (const auto& [name, colour] : {std::pair{"one.png", "#c03030"}, {"two.png", "#3060c0"}})
        ASSERT_EQ(RunCommand("convert -size 300x250 xc:'" + std::string(colour) + "' '" +
                                 (slides / "pictures" / name).string() + "'", out), 0) << out;
    m_Doc.m_JssorSlider = std::make_unique<CJssorSlider>();
    for (const char* name : {"one.png", "two.png"}) {
        auto item = std::make_unique<CJssorSlideItem>();
        item->m_sImageFile = (slides / "pictures" / name).string();
        item->m_nWidth = 300;
        item->m_nHeight = 250;
        m_Doc.m_JssorSlider->AddItem(std::move(item));
    }
    ASSERT_EQ(m_Doc.OnSaveDocument((slides / "doc/show.zev").string()), 1) << m_Messages.LastText();
    const ProgramRun exported = RunProgram(PELLWICK_PROGRAM, {"export", (slides / "doc/show.zev").string(), "--html5",
                                                              "--style", "slideshow", "-o",
                                                              (slides / "pictures/show.html").string()});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    EXPECT_EQ(exported.err.find("left out"), std::string::npos) << exported.err;
    m_Pages.push_back({{"page", "kinds-slides/pictures/show.html"},
                       {"ready", "window.$JssorSlider$ && document.querySelector('#slider_1 img') && "
                                 "document.querySelector('#slider_1 img').complete"},
                       {"steps", json::array({{{"eval", "new Promise(function(r){setTimeout(r,500);})"}},
                                              {{"eval", "document.querySelectorAll('#slider_1 img').length"}},
                                              {{"screenshot", Output("kinds-slides.png").string()},
                                               {"selector", "#slider_1"}}})}});
    const std::size_t sliderPage = m_Pages.size() - 1;

    const json report = Run();
    ASSERT_EQ(report["pages"].size(), m_Pages.size()) << report.dump();
    JudgeHolds(true);
    // Before the open outline's first point, toward its control point, the
    // stage draws nothing: on every runtime the page shows nothing there.
    for (const std::string runtime : {"createjs", "own"})
        EXPECT_EQ(MeanColour(Output("kinds-border-" + runtime + "-6-chromium.png"), "10x10+258+163"),
                  MeanColour(Output("kinds-border-" + runtime + "-6.png"), "10x10+258+163"))
            << runtime;
    // Each press goes where the stage's button goes, on both runtimes.
    for (const auto& [page, frames] : pressed) {
        const json& results = report["pages"][page]["results"];
        SCOPED_TRACE(report["pages"][page]["page"].dump());
        // Each press is its page's last three steps: back to the start, the
        // click, and the frame it led to.
        ASSERT_EQ(results.size(), m_Pages[page]["steps"].size()) << results.dump();
        for (std::size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(results[results.size() - 3 * (frames.size() - i) + 2], frames[i]) << results.dump();
    }
    const json& slider = report["pages"][sliderPage]["results"];
    ASSERT_GE(slider.size(), 2u) << slider.dump();
    EXPECT_EQ(slider[1], 2) << "both slides stand in the page";
    int r = 0, g = 0, b = 0;
    ASSERT_EQ(std::sscanf(MeanColour(Output("kinds-slides.png")).c_str(), "%d,%d,%d", &r, &g, &b), 3);
    EXPECT_NEAR(r, 192, 12);
    EXPECT_NEAR(g, 48, 12);

    // Ruffle plays every movie as `render` draws its frames.
    if (const std::string missing = clients::MissingPlayer(); !missing.empty())
        FAIL() << "SWF player unavailable: " << missing;
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch(m_Ruffle);
    ASSERT_EQ(played.size(), ruffled.size());
    for (std::size_t i = 0; i < played.size(); ++i) {
        SCOPED_TRACE(ruffled[i].tag);
        EXPECT_TRUE(played[i].ran && played[i].errors.empty()) << played[i].report;
        fs::path shot = played[i].screenshot, drawn = Output(ruffled[i].tag + ".png");
        if (ruffled[i].press) {
            // The pressed button shows its over state under the mouse.
            const std::string corner = "16x16+32+32";
            EXPECT_EQ(MeanColour(shot, corner), MeanColour(drawn, corner)) << "the press leads to the third key frame";
            continue;
        }
        for (fs::path* picture : {&shot, &drawn}) {
            const fs::path plain = Output(picture->stem().string() + "-median.png");
            EXPECT_EQ(RunCommand("convert '" + picture->string() + "' -statistic median 3x3 '" + plain.string() + "'",
                                 out), 0) << out;
            *picture = plain;
        }
        const double psnr = Psnr(shot, drawn);
        EXPECT_GE(psnr, ruffled[i].least);
        std::printf("%s: %.1f dB\n", ruffled[i].tag.c_str(), psnr);
    }
}
