// What the HTML5 dialogs set reaches the pages headless Chromium shows: a
// letter effect chosen in "Text Effects" from its add menu, and the video
// sources of a media player added and ordered in "Video Sources", are
// saved, exported by the program from the saved file and played; the
// slideshow page the window's "Export Slideshow" writes shows its first
// slide. Every page runs without a console error.
#include "../AppTestSupport.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../../model/clients/CommandSupport.h"
#include "ClientOutput.h"
#include "app/MainFrame.h"
#include "cssdialogs.h"
#include "document/JssorSlider.h"
#include "document/ZevDoc.h"
#include "editors.h"
#include "export/html5/page/FolderExport.h"
#include "html5export.h"
#include "mediaplayercontent.h"
#include "model/MainFrameState.h"
#include "model/font/GlyphBuilder.h"
#include "model/font/ShapeFont.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DialogDriver.h"
#include "platform/ui/Window.h"
#include "properties/PropertyItem.h"
#include "properties/PropertyList.h"
#include "render/image/Image.h"
#include "ui/dialogs/FileDialog.h"

namespace html5_dialogs_client_test {

namespace fs = std::filesystem;
using json = nlohmann::json;
using platform::HWND;

// A visible control of a dialog, however deep in its pages.
HWND FindShown(HWND root, int id)
{
    for (HWND child = platform::GetWindow(root, platform::GW_CHILD); child;
         child = platform::GetWindow(child, platform::GW_HWNDNEXT)) {
        if (!platform::IsWindowVisible(child))
            continue;
        if (platform::GetDlgCtrlID(child) == id)
            return child;
        if (HWND inner = FindShown(child, id))
            return inner;
    }
    return nullptr;
}

// The pixels of a picture dark enough to be letters (the text is black);
// -1 when it cannot be read.
long DarkPixels(const fs::path& file)
{
    render::Image picture;
    if (render::ReadImageFile(file.string(), picture) != render::kImageOk)
        return -1;
    long count = 0;
    for (std::uint32_t pixel : picture.pixels)
        count += ((pixel >> 16) & 0xFF) < 80 && ((pixel >> 8) & 0xFF) < 80 && (pixel & 0xFF) < 80;
    return count;
}

class Html5DialogsClient : public AppTest {
protected:
    Html5DialogsClient()
    {
        SetNumber("bDontAskGuideWizard", 1);
        SetNumber("bDontShowCSS3Compat", 1);
        SetNumber("bDontShowHtml5Video", 1);
        OpenStepsInMainFrame(doc, frame);
        frame.State().m_SkillLevel = kStyleHtml5KeyFrames;
        Shown().DeselectShapes();
    }
    ~Html5DialogsClient() override
    {
        app.SetMainFrame(nullptr);
        fs::current_path(cwd_);
    }
    CVKeyFrame& Shown() { return *doc.GetKeyFrame(frame.State().m_CurrentFrame); }
    // Only `record` selected, as a click on the stage leaves it.
    void SelectOnly(ShapeByFrame* record)
    {
        Shown().DeselectShapes();
        record->Select();
        frame.State().m_bShapesSelected = 1;
    }
    ShapeByFrame* AddText(const std::string& line, float x, float y)
    {
        auto* font = new CShapeFont("DejaVu Sans", 700, 0, 0, 0);
        doc.CurrentMovie().AddShapeFont(font);
        platform::LOGFONT described = DescribeForOutlines(*font);
        EXPECT_EQ(BuildGlyphs(described, *font, line, 0), 1);
        auto* text = new CShapeText(line, line, font, 40, 0);
        text->m_Visible = 1;
        doc.CurrentMovie().AddShapeParent(text);
        auto* record = new CTextByFrame;
        record->SetShape(text);
        record->m_X = x;
        record->m_Y = y;
        Shown().AddShape(record);
        return record;
    }
    // "..." of the video source dialog answered with `file`, then OK.
    platform::DialogDriver::Script Source(const fs::path& file)
    {
        return [this, file](HWND source) {
            driver.ExpectDialog(0, [file](HWND chooser) {
                platform::SetWindowText(platform::GetDlgItem(chooser, ui::CFileDialog::kNameEdit), file.string());
                platform::ClickButton(platform::GetDlgItem(chooser, platform::IDOK));
            });
            platform::ClickButton(platform::GetDlgItem(source, IDC_VIDEO_BROWSE));
            platform::ClickButton(platform::GetDlgItem(source, platform::IDOK));
        };
    }
    void Make(const std::vector<std::string>& command)
    {
        std::string line, out;
        for (const std::string& word : command)
            line += "'" + word + "' ";
        ASSERT_EQ(RunCommand(line, out), 0) << line << "\n" << out;
    }

    fs::path cwd_ = fs::current_path();
    CZevDoc doc;
    CMainFrame frame{app};
    platform::DialogDriver driver;
};

TEST_F(Html5DialogsClient, TheLetterEffectVideoSourcesAndSlideshowSetInTheirDialogsPlayInChromium)
{
    ASSERT_TRUE(fs::exists(html5::RuntimeSource("jquery.textillate.js")))
        << "the published libraries are not installed (scripts/html5-runtime.sh)";
    ASSERT_TRUE(Have("node")) << "node is not installed";
    ASSERT_TRUE(Have("ffmpeg")) << "ffmpeg is not installed";
    ASSERT_TRUE(Have("convert")) << "ImageMagick is not installed";
    const char* chromium = std::getenv("PELLWICK_CHROMIUM");
    ASSERT_TRUE(fs::exists(chromium ? chromium : "/usr/bin/chromium")) << "chromium is not installed";

    const fs::path folder = clients::ClientOutput("app", "html5-dialogs");
    fs::remove_all(folder);
    fs::create_directories(folder / "media");
    doc.m_DocumentFolder = Stored(folder) + "\\";

    // The letter effect, on a text at (20, 20) of the 300 by 200 stage:
    // "add" on the in page opens the effects menu, "F" its Fade group, and
    // two down is fadeInLeft.
    SelectOnly(AddText("Letters", 174, 150));
    std::string chosen;
    driver.ExpectDialog(
        IDD_TEXTILLATE,
        std::vector<platform::DialogDriver::Script>{
            [&](HWND d) {
                driver.ExpectDialog(0, [](HWND menu) {
                    platform::PostMessage(menu, platform::WM_CHAR, 'f', 0);
                    for (unsigned key : {platform::VK_DOWN, platform::VK_DOWN, platform::VK_RETURN})
                        platform::PostMessage(menu, platform::WM_KEYDOWN, key, 0);
                });
                const HWND add = FindShown(d, IDC_TX_ADD);
                ASSERT_NE(add, nullptr);
                platform::ClickButton(add);
            },
            [&](HWND d) {
                chosen = platform::GetWindowText(FindShown(d, IDC_TX_NAME));
                // The letters 0.4 s apart (times the delay scale), typed into
                // the effect's row, so the first picture finds them on their way.
                const HWND grid = FindShown(d, IDC_TX_GRID);
                auto* rows = dynamic_cast<properties::CBasePropertyList*>(ui::CWnd::FromHandlePermanent(grid));
                ASSERT_NE(rows, nullptr);
                for (int i = 0; i < rows->GetItemCount(); ++i)
                    if (rows->GetItem(i)->m_strLabel.find("Delay between letters") != std::string::npos) {
                        rows->SelectRow(i);
                        rows->GetItem(i)->SetValueText("400");
                    }
                platform::SendMessage(platform::GetParent(grid), platform::WM_COMMAND, 836, 0);
            },
            [&](HWND d) { platform::ClickButton(platform::GetDlgItem(d, platform::IDOK)); }});
    frame.RunCommand(33333);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(chosen, "fadeInLeft");

    // The video: an MP4 source, then a WebM one moved before it; a browser
    // plays the first it can.
    const fs::path mp4 = folder / "media" / "clip.mp4", webm = folder / "media" / "clip.webm";
    Make({"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10", "-t", "1",
          "-pix_fmt", "yuv420p", mp4.string()});
    Make({"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "testsrc=size=160x120:rate=10", "-t", "1", "-c:v",
          "libvpx", webm.string()});
    auto* player = new CShapeMediaPlayer("player");
    player->m_Visible = 1;
    doc.CurrentMovie().AddShapeParent(player);
    auto* screen = new CMediaPlayerByFrame;
    screen->SetShape(player);
    screen->m_X = 300;
    screen->m_Y = 170;
    screen->m_Width = 160;
    screen->m_Height = 120;
    Shown().AddShape(screen);
    SelectOnly(screen);
    std::vector<std::string> listed;
    driver.ExpectDialog(IDD_VIDEO_SOURCES, [&](HWND d) {
        for (const fs::path& file : {mp4, webm}) {
            driver.ExpectDialog(IDD_VIDEO_SOURCE, Source(file));
            platform::ClickButton(platform::GetDlgItem(d, IDC_PLAY_ADD));
        }
        platform::ClickButton(platform::GetDlgItem(d, IDC_PLAY_UP));
        listed = platform::GetListItems(platform::GetDlgItem(d, IDC_PLAY_LIST));
        platform::SendMessage(d, platform::WM_CLOSE, 0, 0);
    });
    frame.RunCommand(6083);
    for (const std::string& failure : driver.Failures())
        ADD_FAILURE() << failure;
    EXPECT_EQ(listed, (std::vector<std::string>{"media\\clip.webm", "media\\clip.mp4"}));

    // Saved; the program opens the saved file on its own and writes the page.
    const fs::path saved = folder / "dialogs.zev";
    ASSERT_EQ(doc.OnSaveDocument(saved), 1);
    std::string out;
    ASSERT_EQ(RunCommand("'" PELLWICK_PROGRAM "' export '" + saved.string() + "' --html5 -o '" +
                             (folder / "page.html").string() + "'",
                         out),
              0)
        << out;

    // The slideshow of two pictures, written by the window's command.
    const fs::path show = folder / "slides" / "show.html";
    fs::create_directories(folder / "slides" / "pics");
    const auto exportShow = [&](const fs::path& pictures, const std::string& notice) -> std::string {
        doc.m_JssorSlider = std::make_unique<CJssorSlider>();
        for (const char* colour : {"c03030", "3060c0"}) {
            const fs::path picture = pictures / (std::string(colour) + ".png");
            std::string made;
            EXPECT_EQ(
                RunCommand("convert -size 300x250 'xc:#" + std::string(colour) + "' '" + picture.string() + "'", made),
                0)
                << made;
            auto item = std::make_unique<CJssorSlideItem>();
            item->m_sImageFile = picture.string();
            item->m_nWidth = 300;
            item->m_nHeight = 250;
            doc.m_JssorSlider->AddItem(std::move(item));
        }
        driver.ExpectDialog(IDD_EXPORT_SLIDESHOW, [&](HWND d) {
            driver.ExpectDialog(0, [&](HWND chooser) {
                // The page of the first export is there to be replaced.
                if (fs::exists(show))
                    driver.ExpectMessage("already exists", platform::IDYES);
                platform::SetWindowText(platform::GetDlgItem(chooser, ui::CFileDialog::kNameEdit), show.string());
                platform::ClickButton(platform::GetDlgItem(chooser, platform::IDOK));
            });
            platform::ClickButton(platform::GetDlgItem(d, IDC_H5_BROWSE));
            driver.ExpectMessage(notice, platform::IDOK);
            platform::ClickButton(platform::GetDlgItem(d, platform::IDOK));
        });
        frame.RunCommand(33376);
        for (const std::string& failure : driver.Failures())
            ADD_FAILURE() << failure;
        return driver.messages.empty() ? std::string() : driver.messages.back().text;
    };
    // Pictures from another folder are copied beside the page, none left out.
    const std::string outside = exportShow(folder / "media", "Html5 and javascript files saved.");
    EXPECT_EQ(outside.find("Left out"), std::string::npos) << outside;
    EXPECT_TRUE(fs::exists(folder / "slides" / "c03030.png")) << outside;
    const std::string inside = exportShow(folder / "slides" / "pics", "Html5 and javascript files saved.");
    EXPECT_EQ(inside.find("Left out"), std::string::npos) << inside;
    ASSERT_TRUE(fs::exists(show));

    const fs::path early = folder / "letters-early.png", late = folder / "letters-late.png",
                   slide = folder / "slide-chromium.png";
    // Held until a letter is under way: the first picture is taken while
    // the letters come in, the second once every one has arrived.
    const char* const kLettersIn = "new Promise(function(done){var t0=Date.now();(function poll(){"
                                   "var e=document.querySelector('.anim0'),k=e?e.querySelectorAll('[class^=char]'):[];"
                                   "var in_=k.length>0&&Array.prototype.every.call(k,function(c){"
                                   "return c.style.visibility==='visible'&&!c.classList.contains('animated');});"
                                   "if(!in_&&Date.now()-t0<15000){setTimeout(poll,100);return;}"
                                   "done([e?e.querySelector('span').textContent.trim():null,k.length,in_]);})();})";
    const char* const kVideo =
        "new Promise(function(done){var v=document.querySelector('video'),t0=Date.now();(function poll(){"
        "if(v&&v.readyState<1&&Date.now()-t0<8000){setTimeout(poll,100);return;}"
        "done(v?[Array.prototype.map.call(v.querySelectorAll('source'),function(s){return s.getAttribute('src');}),"
        "v.currentSrc.split('/').pop(),v.videoWidth]:null);})();})";
    const json pages = {
        {"root", folder.string()},
        {"pages",
         json::array({{{"page", "page.html"},
                       {"ready", "window.MC && MC.root() && document.querySelector('.anim0 .animated')"},
                       {"steps", json::array({{{"screenshot", early.string()}, {"selector", ".anim0"}},
                                              {{"eval", kLettersIn}},
                                              {{"screenshot", late.string()}, {"selector", ".anim0"}},
                                              {{"eval", kVideo}}})}},
                      {{"page", "slides/show.html"},
                       {"ready", "window.$JssorSlider$ && document.querySelector('#slider_1 img') && "
                                 "document.querySelector('#slider_1 img').complete"},
                       {"steps", json::array({{{"eval", "new Promise(function(r){setTimeout(r,500);})"}},
                                              {{"screenshot", slide.string()}, {"selector", "#slider_1"}}})}}})}};
    const fs::path batch = folder / "pages.json";
    std::ofstream(batch) << pages.dump(1);
    RunCommand("node '" PELLWICK_CLIENTS_DIR "/html5-run.mjs' --batch '" + batch.string() + "' --timeout 90000", out);
    const std::size_t brace = out.find('{');
    const json report = json::parse(brace == std::string::npos ? "{}" : out.substr(brace), nullptr, false);
    ASSERT_TRUE(report.is_object() && report.value("ok", false)) << out;
    ASSERT_EQ(report["pages"].size(), 2u) << report.dump();
    for (const json& page : report["pages"])
        EXPECT_TRUE(page["errors"].empty()) << page["page"] << ": " << page["errors"].dump();

    const json& results = report["pages"][0]["results"];
    ASSERT_EQ(results.size(), 4u) << results.dump();
    EXPECT_EQ(results[1], json::parse(R"(["Letters",7,true])")) << results.dump();
    // Early, the letters still to come show nowhere, not even on the canvas
    // under their element; late, all of them.
    const long before = DarkPixels(early), after = DarkPixels(late);
    EXPECT_GT(after, 200) << late;
    EXPECT_LT(before * 2, after) << early;
    EXPECT_EQ(results[3], json::parse(R"([["media/clip.webm","media/clip.mp4"],"clip.webm",160])")) << results.dump();
    EXPECT_TRUE(fs::exists(folder / "jquery.textillate.js"));

    // The first slide fills the slider: its red, not the second's blue.
    render::Image picture;
    ASSERT_EQ(render::ReadImageFile(slide.string(), picture), render::kImageOk);
    const std::uint32_t middle = picture.At(picture.width / 2, picture.height / 2) & 0xFFFFFF;
    EXPECT_GT(static_cast<int>((middle >> 16) & 0xFF), 150) << std::hex << middle;
    EXPECT_LT(static_cast<int>(middle & 0xFF), 100) << std::hex << middle;
}

}  // namespace html5_dialogs_client_test
