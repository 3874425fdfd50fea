// The preloader chooser's preview of every kind, played in Ruffle: a saved
// and reopened document whose large picture takes the simulated DSL line a
// while, so the preloader draws first; then the movie starts and its go-to
// still lands on its key frame.
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "ClientOutput.h"
#include "PictureCompare.h"
#include "PublishFixture.h"
#include "RuffleHarness.h"
#include "effects/Preloaders.h"
#include "model/action/ActionKinds.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/movie/ZevMovie.h"
#include "publish/PreloaderChooser.h"
#include "render/image/Image.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

// The picture's place on the stage, in pixels.
constexpr int kPictureX = 40, kPictureY = 30, kPictureW = 130, kPictureH = 110;

// What a case adds to the document.
struct Extras {
    std::string firstScript;  // more script in the first key frame
    bool compressed = false;
    bool picture = true;
};

class PreloaderPreview : public PublishFixture {
protected:
    void SetUp() override
    {
        if (std::string missing = clients::MissingPlayer(); !missing.empty())
            PELLWICK_CLIENT_MISSING("SWF player unavailable: " << missing);
    }

    // Three key frames: the first traces and goes to the third, the second
    // would trace "skipped"; a noise picture on all of them weighs the file.
    fs::path SaveDocument(const std::string& name, int version, std::unique_ptr<CEffect> preloader,
                          const Extras& extras = {})
    {
        CZevDoc doc;
        CDocumentHost* previous = SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        EXPECT_EQ(doc.OnNewDocument(), 1) << m_Messages.LastText();
        doc.m_SwfVersion = version;
        doc.m_CompressSwf = extras.compressed ? 1 : 0;
        doc.m_MovieWidth = kWidth;
        doc.m_MovieHeight = kHeight;
        doc.m_FrameRate = kRate;
        doc.m_BackgroundColor = 0xFFFFFF;
        const char* frame = version >= 9 ? "currentFrame" : "_currentframe";
        for (int k = 0; k < 3; ++k)
            (k ? doc.AppendNewKeyFrame() : doc.GetKeyFrame(0))->SetTweensRaw(0);
        doc.GetKeyFrame(0)->AddAction(new CActionScripting(std::string("trace(\"start \" + ") + frame + ");"));
        if (!extras.firstScript.empty())
            doc.GetKeyFrame(0)->AddAction(new CActionScripting(extras.firstScript));
        doc.GetKeyFrame(0)->AddAction(new CGoToFrame(true, true, false, false, 2));
        doc.GetKeyFrame(1)->AddAction(new CActionScripting("trace(\"skipped\");"));
        doc.GetKeyFrame(2)->AddAction(new CActionScripting(std::string("trace(\"reached \" + ") + frame + ");"));

        CZevMovie& movie = *doc.GetMovie();
        if (!extras.picture) {
            doc.SetPreloaderEffect(std::move(preloader));
            const fs::path path = m_Folder / (name + ".zev");
            EXPECT_EQ(doc.OnSaveDocument(path), 1) << m_Messages.LastText();
            SetDocumentHost(previous);
            return path;
        }
        CShapeBitmap* bitmap = movie.GetBitmapForFile(Noise().string());
        EXPECT_NE(bitmap, nullptr) << m_Messages.LastText();
        auto* picture = new NSidedShape("picture", 1);
        picture->m_Visible = 1;
        picture->SetFillBitmap(bitmap);
        movie.AddShapeParent(picture);
        const float x0 = 304 - kWidth / 2 + kPictureX, y0 = 203 - kHeight / 2 + kPictureY;
        for (int k = 0; k < 3; ++k) {
            auto* rectangle = new NSidedByFrame(picture, 0xFFFFFF, 0, 0, 1);
            for (auto [x, y] : {std::pair{0, 0}, {kPictureW, 0}, {kPictureW, kPictureH}, {0, kPictureH}})
                rectangle->AddLineVertex(x0 + static_cast<float>(x), y0 + static_cast<float>(y), 0);
            rectangle->SetFillBitmapX(x0);
            rectangle->SetFillBitmapY(y0);
            doc.GetKeyFrame(k)->AddShape(rectangle);
        }
        doc.SetPreloaderEffect(std::move(preloader));
        const fs::path path = m_Folder / (name + ".zev");
        EXPECT_EQ(doc.OnSaveDocument(path), 1) << m_Messages.LastText();
        SetDocumentHost(previous);
        return path;
    }

    fs::path Noise()
    {
        const fs::path png = m_Folder / "noise.png";
        if (fs::exists(png))
            return png;
        render::Image picture;
        // Larger than its shape: the file carries all of it, and keeps the
        // simulated line busy for seconds, so that a loaded machine still
        // catches the preloader.
        EXPECT_TRUE(render::AllocateImage(picture, 400, 320, false));
        for (std::size_t i = 0; i < picture.pixels.size(); ++i)
            picture.pixels[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u & 0xFFFFFF);
        EXPECT_EQ(render::WriteImageFile(png.string(), picture), render::kImageOk);
        return png;
    }

    // The reopened document's preview, DSL unless asked, in a folder of its
    // own; the movie.
    fs::path Preview(const fs::path& document, bool dialup = false)
    {
        CZevDoc doc;
        CDocumentHost* previous = SetDocumentHost(&doc);
        doc.m_Defaults.m_ObjectLibrary = 0;
        doc.m_ComponentsLoaded = 1;
        EXPECT_EQ(doc.OnOpenDocument(document), 1) << m_Messages.LastText();
        const fs::path folder = fs::path(document).replace_extension();
        fs::create_directories(folder);
        const std::string page = publish::WritePreloaderPreview(doc, dialup, folder.string());
        SetDocumentHost(previous);
        EXPECT_EQ(page, (folder / "~test.html").string()) << m_Messages.LastText();
        EXPECT_NE(ReadBytes(page).find("~player.swf"), std::string::npos);
        return folder / "~player.swf";
    }

    // How long the simulated DSL line takes for the movie: 25.6 bytes a
    // millisecond of its full length, four times that for a compressed file.
    static int SimulatedLoadMs(const fs::path& swf)
    {
        std::ifstream file(swf, std::ios::binary);
        unsigned char header[8] = {};
        file.read(reinterpret_cast<char*>(header), sizeof header);
        const std::uint32_t length = header[4] | header[5] << 8 | header[6] << 16 | std::uint32_t{header[7]} << 24;
        return static_cast<int>(length / (header[0] == 'C' ? 4 * 25.6 : 25.6));
    }

    // Distinct colours in the picture's place of a stage screenshot.
    static std::size_t PictureColours(const render::Image& shot)
    {
        std::set<std::uint32_t> colours;
        for (int y = kPictureY + 10; y < kPictureY + kPictureH - 10 && y < shot.height; ++y)
            for (int x = kPictureX + 10; x < kPictureX + kPictureW - 10 && x < shot.width; ++x)
                colours.insert(shot.pixels[static_cast<std::size_t>(y * shot.width + x)] & 0xFFFFFF);
        return colours.size();
    }

    // Pixels of the screenshot that are not the stage's white.
    static int Drawn(const render::Image& shot)
    {
        int drawn = 0;
        for (std::uint32_t p : shot.pixels)
            drawn += (p & 0xFFFFFF) != 0xFFFFFF;
        return drawn;
    }
};

}  // namespace

TEST_F(PreloaderPreview, EachKindDrawsWhileTheMovieLoadsThenTheGoToLands)
{
    // The movie-file preloader's own movie: two frames of a square, named
    // relative to the documents.
    {
        CZevDoc pre;
        CDocumentHost* previous = SetDocumentHost(&pre);
        pre.m_Defaults.m_ObjectLibrary = 0;
        pre.m_ComponentsLoaded = 1;
        ASSERT_EQ(pre.OnNewDocument(), 1);
        pre.m_SwfVersion = 8;
        pre.GetKeyFrame(0)->SetTweensRaw(0);
        pre.AppendNewKeyFrame()->SetTweensRaw(0);
        NSidedShape* square = Definition(*pre.GetMovie(), "square");
        for (int k = 0; k < 2; ++k)
            Polygon(*pre.GetMovie(), square, k, 304 + 40.0f * k, 203, 4, 30, 0x2040C0);
        ASSERT_EQ(pre.OnSaveDocument(m_Folder / "pre.zev"), 1) << m_Messages.LastText();
        SetDocumentHost(previous);
    }
    auto bar = std::make_unique<CTolvanePreloader>();
    bar->m_Display = 1;
    for (int i = 0; i < 2; ++i) {
        auto band = std::make_unique<CFilterGradientBand>();
        band->m_Color = i ? 0xFFFFFF : 0x353535;
        band->m_Position = static_cast<float>(i);
        bar->AddFirstGradientBand(std::move(band));
    }
    auto file = std::make_unique<CZevFilePreloader>();
    file->m_FileName = "pre.zev";
    file->m_HasBar = 1;
    struct Case {
        std::string name;
        int version;
        std::unique_ptr<CEffect> preloader;
    };
    std::vector<Case> cases;
    cases.push_back({"bar", 8, std::move(bar)});
    cases.push_back({"text", 8, std::make_unique<CTextPreloader>()});
    cases.push_back({"file", 8, std::move(file)});
    cases.push_back({"glow-as3", 9, std::make_unique<CGlowBarPreloader>()});
    cases.push_back({"bar-as3", 9, std::make_unique<CTolvanePreloader>()});
    cases.push_back({"lines-as3", 9, std::make_unique<CMovingLinesPreloader>()});
    cases.push_back({"text-as3", 9, std::make_unique<CTextPreloader>()});

    std::vector<clients::BatchMovie> movies;
    for (Case& c : cases) {
        const fs::path swf = Preview(SaveDocument(c.name, c.version, std::move(c.preloader)));
        ASSERT_TRUE(fs::exists(swf)) << c.name;
        ASSERT_GT(SimulatedLoadMs(swf), 4000) << c.name << ": the picture should keep the preloader up a while";
        clients::RuffleOptions options;
        options.milliseconds = 400;
        options.screenshot = clients::ClientOutput("publish", "preloader-preview/" + c.name + "-loading.png");
        // Once the movie has gone to its third key frame, whenever that is.
        options.laterShotsAfterTrace = "reached";
        options.laterShots = {{200, clients::ClientOutput("publish", "preloader-preview/" + c.name + "-playing.png")}};
        movies.push_back({swf, options});
    }
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch(movies);
    ASSERT_EQ(played.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].name);
        ASSERT_TRUE(played[i].ran) << played[i].report;
        EXPECT_TRUE(played[i].errors.empty()) << played[i].report;
        // The movie's first frame comes after the preloader's two; its go-to
        // skips the second key frame.
        std::vector<std::string> movieTraces;
        for (const std::string& t : played[i].traces)
            if (t.rfind("start", 0) == 0 || t.rfind("reached", 0) == 0 || t == "skipped")
                movieTraces.push_back(t);
        if (movieTraces.size() < 2) {
            ADD_FAILURE() << played[i].report;
            continue;
        }
        const int first = cases[i].name == "file" ? 4 : 3;
        EXPECT_EQ(movieTraces[0], "start " + std::to_string(first));
        EXPECT_EQ(movieTraces[1], "reached " + std::to_string(first + 2));

        const render::Image loading = Read(movies[i].options.screenshot);
        const render::Image playing = Read(movies[i].options.laterShots[0].second);
        // While loading the preloader draws and the picture is not there yet;
        // once playing the picture is.
        EXPECT_GT(Drawn(loading), 50) << movies[i].options.screenshot;
        EXPECT_LT(PictureColours(loading), 300u) << movies[i].options.screenshot;
        EXPECT_GT(PictureColours(playing), 1000u) << movies[i].options.laterShots[0].second;
    }
}

// Each speed of the preview simulates its own line. Through the movie's first
// frame, an ActionScript 1 movie's bytes "loaded" are the line's rate times
// the clock: 5.66 bytes a millisecond on dial-up, 25.6 on DSL, four times
// that for a compressed file. An ActionScript 3 preloader waits the whole
// movie's length at its line's rate.
TEST_F(PreloaderPreview, EachSpeedSimulatesItsLine)
{
    struct Case {
        std::string name;
        int version;
        bool dialup, compressed;
        double rate;  // bytes a millisecond
    };
    const Case cases[] = {
        {"dialup", 8, true, false, 5.66},          {"dsl", 8, false, false, 25.6},
        {"dialup-packed", 8, true, true, 4 * 5.66}, {"dsl-packed", 8, false, true, 4 * 25.6},
        {"dialup-as3", 9, true, false, 5.66},      {"dsl-as3", 9, false, false, 25.6},
    };
    std::vector<clients::BatchMovie> movies;
    std::vector<std::uintmax_t> lengths;
    for (const Case& c : cases) {
        auto text = std::make_unique<CTextPreloader>();
        Extras extras;
        extras.compressed = c.compressed;
        if (c.version >= 9) {
            // Small, so that the dial-up wait stays short.
            extras.picture = false;
            extras.firstScript = "trace(\"waited \" + flash.utils.getTimer());";
        } else {
            // Past a tenth of the file, long before the whole of it.
            text->m_Percent = 10;
            extras.firstScript = "trace(\"rate \" + getBytesLoaded() / getTimer());";
        }
        const fs::path swf = Preview(SaveDocument(c.name, c.version, std::move(text), extras), c.dialup);
        ASSERT_TRUE(fs::exists(swf)) << c.name;
        std::ifstream file(swf, std::ios::binary);
        char header[8] = {};
        file.read(header, sizeof header);
        EXPECT_EQ(header[0], c.compressed ? 'C' : 'F') << c.name;
        lengths.push_back(fs::file_size(swf));
        clients::RuffleOptions options;
        options.traces = 1;
        options.timeoutMs = 30000;
        movies.push_back({swf, options});
    }
    const std::vector<clients::RuffleResult> played = clients::RunRuffleBatch(movies);
    ASSERT_EQ(played.size(), std::size(cases));
    for (std::size_t i = 0; i < played.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(played[i].ran) << played[i].report;
        std::string seen;
        for (const std::string& t : played[i].traces)
            if (t.rfind("rate ", 0) == 0 || t.rfind("waited ", 0) == 0)
                seen = t;
        ASSERT_FALSE(seen.empty()) << played[i].report;
        const double value = std::stod(seen.substr(seen.find(' ') + 1));
        if (c.version < 9) {
            EXPECT_NEAR(value, c.rate, c.rate * 0.001) << seen;
        } else {
            // The line's time for the whole movie, at least.
            EXPECT_GE(value, static_cast<double>(lengths[i]) / c.rate) << seen << " of " << lengths[i] << " bytes";
        }
    }
}
