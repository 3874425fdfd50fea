// Captures of windows and the picture conversions, judged by ImageMagick:
// the files it reads back, their sizes and formats, and their pixels
// against the window's own painting.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../../model/clients/CommandSupport.h"
#include "../../support/ClientMissing.h"
#include "../../support/TestFolder.h"
#include "platform/Messages.h"
#include "platform/PngFile.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/WebEngine.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"
#include "capture.h"
#include "ui/dialogs/CaptureDialogs.h"
#include "render/surface/DibSurface.h"
#include "ui/CaptureDib.h"
#include "ui/Paint.h"

namespace fs = std::filesystem;
using namespace platform;

namespace {

std::string Identify(const fs::path& file, const std::string& format)
{
    std::string out;
    RunCommand("identify -format '" + format + "' '" + file.string() + "'", out);
    return out;
}

// Pixels that differ, as ImageMagick counts them.
std::string Differing(const fs::path& a, const fs::path& b)
{
    std::string out;
    RunCommand("compare -metric AE '" + a.string() + "' '" + b.string() + "' null:", out);
    return out;
}

// A part of a picture cut out by ImageMagick ("WxH+X+Y").
fs::path Crop(const fs::path& picture, const std::string& geometry, const fs::path& out)
{
    std::string log;
    EXPECT_EQ(RunCommand("convert '" + picture.string() + "' -crop " + geometry + " +repage '" + out.string() + "'", log), 0)
        << log;
    return out;
}

class CaptureFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!Have("identify") || !Have("compare") || !Have("convert"))
            PELLWICK_CLIENT_MISSING("ImageMagick is not installed");
        ResetWindowLayer();
        SetSystemMetric(SM_CXSCREEN, 640);
        SetSystemMetric(SM_CYSCREEN, 480);
        folder_ = OwnTestFolder(fs::path(PELLWICK_BUILD_DIR) / "tests" / "ui" / "client-out");
    }
    void TearDown() override
    {
        ResetWindowLayer();
        ResetSystemMetrics();
    }
    // PNG captures named `base` and a number, in the test's folder.
    CaptureSeries PngSeries(const char* base) const
    {
        CaptureSeries series;
        series.prefix = (folder_ / base).string();
        series.extension = "png";
        return series;
    }

    // A dialog-like window with a button and a label, so that every part of
    // it looks different.
    HWND MakeWindow(const RECT& place)
    {
        CreateParams p;
        p.className = "#32770";
        p.style = WS_POPUP | WS_VISIBLE;
        p.rect = place;
        HWND window = CreateWindowEx(p);
        CreateParams b;
        b.className = "Button";
        b.text = "Capture me";
        b.style = WS_CHILD | WS_VISIBLE;
        b.rect = RECT{4, 2, 90, 26};
        b.parent = window;
        CreateWindowEx(b);
        CreateParams s;
        s.className = "Static";
        s.text = "Left edge";
        s.style = WS_CHILD | WS_VISIBLE;
        s.rect = RECT{96, 4, place.right - place.left - 2, 24};
        s.parent = window;
        CreateWindowEx(s);
        return window;
    }

    // The window's own painting as a PNG file.
    fs::path Painted(HWND window, const std::string& name)
    {
        CDibSurface surface;
        EXPECT_TRUE(ui::PaintWindow(window, surface));
        const fs::path file = folder_ / name;
        std::string error;
        EXPECT_TRUE(WritePngFile(file, surface.GetWidth(), surface.GetHeight(), surface.GetBits(), surface.GetWidth(),
                                 &error))
            << error;
        return file;
    }

    fs::path folder_;
    ScopedMessageRecorder messages_;
};

// A window 20 pixels past the screen's left edge is taken from the edge on:
// 101 × 10 pixels at 24 bits make rows of 304 bytes, a file of 3,094 bytes
// with the pixels at 54, and the same pixels in every format.
TEST_F(CaptureFiles, WindowPastTheLeftEdgeInEachFormat)
{
    HWND window = MakeWindow(RECT{-20, 50, 101, 60});
    const fs::path painted = Painted(window, "painted.png");
    const fs::path visible = Crop(painted, "101x10+20+0", folder_ / "visible.png");
    const struct {
        const char* extension;
        const char* format;
    } formats[] = {{"bmp", "BMP3"}, {"png", "PNG"}, {"jpg", "JPEG"}};
    for (const auto& f : formats) {
        SCOPED_TRACE(f.extension);
        const fs::path file = folder_ / (std::string("window.") + f.extension);
        ui::CCaptureDib capture;
        capture.CaptureWindowToFile(file.string(), window, nullptr, false, false, 0, 0, 0, 0);
        ASSERT_TRUE(fs::exists(file));
        EXPECT_EQ(Identify(file, "%m %wx%h"), std::string(f.format) + " 101x10");
        if (std::string(f.format) != "JPEG") {
            EXPECT_EQ(Differing(file, visible), "0");
        }
    }
    const fs::path bmp = folder_ / "window.bmp";
    EXPECT_EQ(fs::file_size(bmp), 3094u);
    std::ifstream in(bmp, std::ios::binary);
    unsigned char header[14] = {};
    in.read(reinterpret_cast<char*>(header), sizeof header);
    EXPECT_EQ(header[0], 'B');
    EXPECT_EQ(header[1], 'M');
    EXPECT_EQ(header[10] | header[11] << 8, 54);
    EXPECT_EQ(Identify(bmp, "%z"), "8");  // 8 bits per channel: 24-bit pixels
    EXPECT_TRUE(messages_.shown.empty());
}

// The stage rectangle of the main window, shifted by the stage offset when
// asked; a window in front of the captured one shows in the capture as on
// the screen.
TEST_F(CaptureFiles, StageRectangleAndWindowsInFront)
{
    HWND window = MakeWindow(RECT{100, 100, 300, 130});
    const fs::path painted = Painted(window, "stage-window.png");
    ui::CaptureStage stage;
    stage.stage = RECT{10, 5, 60, 25};
    stage.horizontalOffset = 30;
    struct Case {
        const char* name;
        bool offsetMode, scroll;
        int left;
    } cases[] = {{"plain", false, false, 10}, {"offset-mode", true, false, 40}, {"scroll", false, true, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage.stageOffsetMode = c.offsetMode;
        const fs::path file = folder_ / (std::string("stage-") + c.name + ".png");
        ui::CCaptureDib capture;
        capture.CaptureWindowToFile(file.string(), window, &stage, true, c.scroll, 0, 0, 0, 0);
        EXPECT_EQ(Identify(file, "%wx%h"), "50x20");
        const RECT client = GetNonClientInsets(window);
        const std::string geometry =
            "50x20+" + std::to_string(client.left + c.left) + "+" + std::to_string(client.top + 5);
        EXPECT_EQ(Differing(file, Crop(painted, geometry, folder_ / (std::string("expected-") + c.name + ".png"))), "0");
    }

    // A second window over the first one's left part.
    HWND front = MakeWindow(RECT{80, 90, 140, 140});
    SetActiveWindow(front);
    const fs::path frontPainted = Painted(front, "front.png");
    const fs::path file = folder_ / "covered.png";
    ui::CCaptureDib capture;
    capture.CaptureWindowToFile(file.string(), window, nullptr, false, false, 0, 0, 0, 0);
    const fs::path expected = folder_ / "covered-expected.png";
    std::string log;
    ASSERT_EQ(RunCommand("convert '" + painted.string() + "' '" + frontPainted.string() +
                             "' -geometry -20-10 -composite '" + expected.string() + "'",
                         log),
              0)
        << log;
    EXPECT_EQ(Differing(file, expected), "0");
}

// Nothing is written for a target of another kind, nor for a rectangle that
// lies off the screen, which says so.
TEST_F(CaptureFiles, RefusedTargetsAndEmptyRectangles)
{
    HWND window = MakeWindow(RECT{10, 10, 110, 40});
    for (const char* name : {"shot.gif", "shot"}) {
        ui::CCaptureDib capture;
        capture.CaptureWindowToFile((folder_ / name).string(), window, nullptr, false, false, 0, 0, 0, 0);
        EXPECT_FALSE(fs::exists(folder_ / name)) << name;
    }
    EXPECT_TRUE(messages_.shown.empty());

    HWND off = MakeWindow(RECT{-300, 10, -200, 40});
    ui::CCaptureDib capture;
    capture.CaptureWindowToFile((folder_ / "off.bmp").string(), off, nullptr, false, false, 0, 0, 0, 0);
    EXPECT_FALSE(fs::exists(folder_ / "off.bmp"));
    EXPECT_EQ(messages_.LastText(), "Rectangle has a zero dimension!");
    // Margins that close the rectangle up do the same.
    capture.CaptureWindowToFile((folder_ / "closed.bmp").string(), window, nullptr, false, false, 0, 15, 0, -15);
    EXPECT_FALSE(fs::exists(folder_ / "closed.bmp"));
    EXPECT_EQ(messages_.shown.size(), 2u);

    ui::PackedDib dib(40, 0);
    EXPECT_EQ(ui::CCaptureDib::WriteBmpFile(dib, (folder_ / "no-folder" / "x.bmp").string()), 1);
}

// Blank bitmaps take their size from where each kind of metafile record
// keeps it; a size beyond what is allocated gives the bitmap message and no
// file.
TEST_F(CaptureFiles, BlankBitmapsOfMetafileRecords)
{
    struct Case {
        ui::BlankBitmapRecord kind;
        std::size_t at;
    } cases[] = {{ui::BlankBitmapRecord::StretchDiBits, 72},
                 {ui::BlankBitmapRecord::BitBlt, 32},
                 {ui::BlankBitmapRecord::StretchBlt, 32},
                 {ui::BlankBitmapRecord::SetDiBitsToDevice, 40}};
    for (const Case& c : cases) {
        std::vector<std::uint8_t> record(100, 0xEE);
        record[c.at] = 13;
        record[c.at + 1] = record[c.at + 2] = record[c.at + 3] = 0;
        record[c.at + 4] = 7;
        record[c.at + 5] = record[c.at + 6] = record[c.at + 7] = 0;
        const fs::path file = folder_ / ("blank" + std::to_string(c.at) + ".bmp");
        ui::CCaptureDib capture;
        capture.SaveBlankBitmap(file.string(), record.data(), record.size(), c.kind, nullptr);
        EXPECT_EQ(Identify(file, "%m %wx%h %k"), "BMP3 13x7 1") << c.at;
    }
    EXPECT_TRUE(messages_.shown.empty());
    std::vector<std::uint8_t> huge(100, 0x7F);
    ui::CCaptureDib capture;
    capture.SaveBlankBitmap((folder_ / "huge.bmp").string(), huge.data(), huge.size(),
                            ui::BlankBitmapRecord::BitBlt, nullptr);
    EXPECT_FALSE(fs::exists(folder_ / "huge.bmp"));
    EXPECT_EQ(messages_.LastText(), "Not enough memory to create bitmap!");
}

// A BMP of many colours becomes a JPG or a PNG of the same picture, or a
// picture of at most 236 colours; only BMP sources are taken, and a source
// that cannot be read says why.
TEST_F(CaptureFiles, ConversionsOfBmpFiles)
{
    CDibSurface surface;
    ASSERT_TRUE(surface.Create(64, 48));
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 64; ++x)
            surface.SetPixel(x, y, static_cast<std::uint32_t>((x * 4) << 16 | (y * 5) << 8 | ((x + y) * 2)));
    const fs::path source = folder_ / "colours.bmp";
    ASSERT_EQ(ui::CCaptureDib::WriteBmpFile(ui::MakeDib24(surface), source.string()), 0);
    ASSERT_EQ(Identify(source, "%m %wx%h"), "BMP3 64x48");
    ASSERT_GT(std::stoi(Identify(source, "%k")), 236);

    EXPECT_TRUE(ui::CCaptureDib::ConvertBmpFile(source.string(), (folder_ / "colours.png").string()));
    EXPECT_EQ(Differing(folder_ / "colours.png", source), "0");
    EXPECT_TRUE(ui::CCaptureDib::ConvertBmpFile(source.string(), (folder_ / "colours.jpg").string()));
    EXPECT_EQ(Identify(folder_ / "colours.jpg", "%m %wx%h"), "JPEG 64x48");

    for (const char* name : {"reduced.bmp", "reduced.png"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ui::CCaptureDib::ConvertBmpFileTo236Colours(source.string(), (folder_ / name).string()));
        EXPECT_EQ(Identify(folder_ / name, "%wx%h"), "64x48");
        const int colours = std::stoi(Identify(folder_ / name, "%k"));
        EXPECT_LE(colours, 236);
        EXPECT_GT(colours, 100);
    }
    // The BMP keeps its table: 8 bits per pixel and 236 entries.
    std::ifstream in(folder_ / "reduced.bmp", std::ios::binary);
    std::vector<unsigned char> head(54);
    in.read(reinterpret_cast<char*>(head.data()), 54);
    EXPECT_EQ(head[28], 8);
    EXPECT_EQ(head[46] | head[47] << 8, 236);
    EXPECT_EQ(head[10] | head[11] << 8, 54 + 4 * 236);
    EXPECT_TRUE(messages_.shown.empty());

    EXPECT_FALSE(ui::CCaptureDib::ConvertBmpFile((folder_ / "colours.png").string(), (folder_ / "x.jpg").string()));
    EXPECT_TRUE(messages_.shown.empty());
    EXPECT_FALSE(ui::CCaptureDib::ConvertBmpFile((folder_ / "missing.bmp").string(), (folder_ / "x.jpg").string()));
    EXPECT_FALSE(fs::exists(folder_ / "x.jpg"));
    ASSERT_EQ(messages_.shown.size(), 1u);
    EXPECT_NE(messages_.LastText().find("Error opening the file"), std::string::npos);
}

// A page that shows one flat colour, the one the test sets, over the whole
// view; it counts its reloads.
class FlatPage : public WebPage {
public:
    explicit FlatPage(WebPageClient& client) : client(client) {}
    void Resize(int w, int h) override { width = w, height = h; }
    void Load(const std::string& uri) override { loaded = uri; }
    void Reload() override { ++reloads; }
    bool GoBack() override { return false; }
    bool CanGoBack() const override { return false; }
    std::string Uri() const override { return loaded; }
    std::string Title() const override { return {}; }
    bool Loading() const override { return false; }
    void ContentSize(int* w, int* h) const override { *w = width, *h = height; }
    bool Snapshot(std::vector<std::uint32_t>& pixels, int* w, int* h) override {
        pixels.assign(static_cast<std::size_t>(width) * height, colour);
        *w = width, *h = height;
        return width > 0 && height > 0;
    }
    void Mouse(WebMouse, int, int, int, unsigned, int) override {}
    void Key(bool, unsigned, const std::string&, unsigned) override {}
    void Focus(bool) override {}
    // The movie moves on: a new colour is drawn.
    void Show(std::uint32_t rgb) {
        colour = rgb;
        client.FrameChanged();
    }
    void SayTitle(const std::string& title) { client.TitleChanged(title); }

    WebPageClient& client;
    std::string loaded;
    int width = 0, height = 0, reloads = 0;
    std::uint32_t colour = 0xFFFFFF;
};

class NoLoop : public LoopSource {
public:
    int Prepare(std::vector<WaitFd>&) override { return -1; }
    void Dispatch(const std::vector<WaitFd>&) override {}
};

class FlatEngine : public WebEngine {
public:
    FlatEngine() { SetWebEngine(this); }
    ~FlatEngine() override {
        ResetWindowLayer();
        SetWebEngine(nullptr);
    }
    std::unique_ptr<WebPage> CreatePage(WebPageClient& client) override {
        auto page = std::make_unique<FlatPage>(client);
        last = page.get();
        return page;
    }
    LoopSource& Loop() override { return loop; }
    void RunPending() override {}
    int PageCount() const override { return last ? 1 : 0; }
    FlatPage* last = nullptr;
    NoLoop loop;
};

// Nothing is captured until the page says its movie plays, however long
// that takes; then 100 ms, then one picture per interval of exactly the
// movie's size, numbered from the first number, each showing what the page
// showed at that tick.
TEST_F(CaptureFiles, BrowserCaptureTakesOnePicturePerIntervalOnceThePagePlays)
{
    FlatEngine engine;
    VirtualClock clock;
    DialogDriver driver;
    CaptureSeries series = PngSeries("capture");
    series.firstNumber = 9;
    series.digits = 5;
    series.captures = {"left over"};
    const std::uint32_t colours[] = {0xFF0000, 0x00FF00, 0x0000FF};
    CSwfCapture dialog(series, "/tmp/page.html", 64, 40, 250, 3);
    std::vector<DialogDriver::Script> steps;
    steps.push_back([&](HWND) {
        EXPECT_EQ(engine.last->loaded, "/tmp/page.html");
        EXPECT_EQ(engine.last->width, 94);
        EXPECT_EQ(engine.last->height, 50);
        EXPECT_TRUE(series.captures.empty());
        clock.Advance(CSwfCapture::kStartLimitMs - 200);
        engine.last->SayTitle("SWF preview");
    });
    steps.push_back([&](HWND) {
        clock.Advance(100);
        EXPECT_TRUE(series.captures.empty()) << "the page has not said it plays";
        engine.last->SayTitle("SWF preview playing");
    });
    steps.push_back([&](HWND) {
        clock.Advance(CSwfCapture::kRestartWaitMs);
        EXPECT_TRUE(series.captures.empty());
        EXPECT_EQ(engine.last->reloads, 0) << "the movie plays from its start when the page says so";
    });
    for (std::uint32_t colour : colours)
        steps.push_back([&, colour](HWND) {
            engine.last->Show(colour);
            clock.Advance(250);
        });
    driver.ExpectDialog(IDD_SWF_CAPTURE, std::move(steps));
    EXPECT_EQ(dialog.DoModal(), ui::IDOK);
    EXPECT_EQ(driver.Failures(), std::vector<std::string>{});

    ASSERT_EQ(series.captures.size(), 3u);
    const char* expected[] = {"srgb(255,0,0)", "srgb(0,255,0)", "srgb(0,0,255)"};
    const char* names[] = {"capture00009.png", "capture00010.png", "capture00011.png"};
    for (int i = 0; i < 3; ++i) {
        const fs::path file = folder_ / names[i];
        EXPECT_EQ(series.captures[static_cast<std::size_t>(i)], file.string());
        EXPECT_EQ(Identify(file, "%wx%h %k"), "64x40 1") << i;
        EXPECT_EQ(Identify(file, "%[pixel:p{0,0}]"), expected[i]) << i;
    }
    EXPECT_FALSE(fs::exists(folder_ / "capture00012.png"));
}

// A page that cannot play its movie, or does not within the limit, ends the
// run with the reason and no pictures.
TEST_F(CaptureFiles, BrowserCaptureSaysWhyWhenThePageDoesNotPlay)
{
    struct Case {
        const char* what;
        std::function<void(FlatEngine&, VirtualClock&)> page;
        const char* reason;
    } cases[] = {
        {"a page that fails", [](FlatEngine& e, VirtualClock&) { e.last->SayTitle("SWF preview failed: bad movie"); },
         "bad movie"},
        {"a page that never plays", [](FlatEngine&, VirtualClock& c) { c.Advance(CSwfCapture::kStartLimitMs); },
         "did not start the movie within 60 seconds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FlatEngine engine;
        VirtualClock clock;
        DialogDriver driver;
        CaptureSeries series = PngSeries("stopped");
        CSwfCapture dialog(series, "/tmp/page.html", 64, 40, 100, 2);
        driver.ExpectDialog(IDD_SWF_CAPTURE, [&](HWND) { c.page(engine, clock); });
        driver.ExpectMessage(c.reason, IDOK);
        EXPECT_EQ(dialog.DoModal(), ui::IDCANCEL);
        EXPECT_EQ(driver.Failures(), std::vector<std::string>{});
        EXPECT_TRUE(series.captures.empty());
        EXPECT_NE(dialog.m_strProblem.find(c.reason), std::string::npos) << dialog.m_strProblem;
        EXPECT_FALSE(fs::exists(folder_ / "stopped00001.png"));
    }
}

TEST(DibFormats, BitCountAndColoursFromDepth)
{
    struct Case {
        int depth, bits, colours, entries;
    } cases[] = {{32, 24, 0, 0}, {24, 24, 0, 0}, {17, 24, 0, 0}, {16, 16, 0, 0}, {9, 16, 0, 0}, {8, 8, 256, 256},
                 {5, 8, 32, 32}, {4, 4, 16, 16},  {3, 4, 8, 8},    {2, 2, 0, 4},    {1, 1, 2, 2}};
    for (const Case& c : cases) {
        const ui::DibFormat f = ui::DibFormatForDepth(c.depth);
        EXPECT_EQ(f.bitCount, c.bits) << c.depth;
        EXPECT_EQ(f.coloursUsed, c.colours) << c.depth;
        EXPECT_EQ(ui::DibColourEntries(f.bitCount, f.coloursUsed), c.entries) << c.depth;
    }
    EXPECT_EQ(ui::DibRowSize(24, 101), 304);
    EXPECT_EQ(ui::DibRowSize(1, 33), 8);
}

}  // namespace
