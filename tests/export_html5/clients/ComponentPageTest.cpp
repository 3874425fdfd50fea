// Components of an HTML5 page, saved, exported by the command and shown in
// headless Chromium: a real click on their controls does what they show.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../../support/RunProgram.h"
#include "../../model/clients/CommandSupport.h"
#include "ClientOutput.h"
#include "ExportFixture.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/PngFile.h"

namespace fs = std::filesystem;
using json = nlohmann::json;

namespace {

class ComponentPage : public ExportFixture {};

// A slide show of three pictures: its skin's right and left controls turn
// on and back, a bullet goes to its slide, and pause holds the slide while
// the timeline plays on.
TEST_F(ComponentPage, ASlideShowsControlsTurnItsSlides)
{
    ASSERT_TRUE(Have("node")) << "node is not installed";
    const fs::path folder = clients::ClientOutput("export_html5", "component-page");
    fs::remove_all(folder);
    fs::create_directories(folder / "pics");
    m_Doc.m_FrameRate = 12;
    auto* show = new CShapeSlideShow("show");
    show->m_Visible = 1;
    show->AssignTopLevel(Main());
    Main().AddShapeParent(show);
    const std::uint32_t colours[] = {0xFFC03030u, 0xFF30C030u, 0xFF3060C0u};
    for (int i = 0; i < 3; ++i) {
        const std::string file = "s" + std::to_string(i) + ".png";
        std::vector<std::uint32_t> pixels(200 * 150, colours[i]);
        ASSERT_TRUE(platform::WritePngFile(folder / "pics" / file, 200, 150, pixels.data(), 200));
        auto slide = std::make_unique<CSlidePage>();
        slide->SetImageFile("pics\\" + file);
        slide->SetSlideDuration(30);
        show->AddSlidePage(std::move(slide));
    }
    // At (20, 10) of the page: the stage's centre is the page's.
    auto* record = Place<CSlideShowByFrame>(show, 0, 304 - static_cast<float>(m_Doc.m_MovieWidth) / 2 + 20,
                                            203 - static_cast<float>(m_Doc.m_MovieHeight) / 2 + 10);
    record->m_Width = 200;
    record->m_Height = 150;
    const fs::path saved = folder / "show.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(saved.string()), 1) << m_Messages.LastText();
    std::string out;
    ASSERT_EQ(RunCommand("'" PELLWICK_PROGRAM "' export '" + saved.string() + "' --html5 -o '" +
                             (folder / "page.html").string() + "'", out), 0)
        << out;
    EXPECT_EQ(out.find("not exported"), std::string::npos) << out;
    // Each row: a control of the show clicked where the page draws it, the
    // timeline then run on that many frames, and the show's slide and
    // whether it plays.
    struct Row {
        const char* what;
        std::string control;  // of the show `s`
        int ticks;
        json expected;
    };
    const std::vector<Row> rows = {
        {"right turns on", "s._right", 0, {1, true}},
        {"right again", "s._right", 0, {2, true}},
        {"left turns back", "s._left", 0, {1, true}},
        {"the first bullet", "s._bullets[0]", 0, {0, true}},
        {"the slide's time", "s._bullets[2]", 360, {0, true}},
        {"pause holds it", "s._pause", 400, {0, false}},
        {"play goes on", "s._play", 360, {1, true}},
    };
    const std::string findShow = "var s=_m.children.filter(function(c){return c instanceof sld.SlideShow;})[0];";
    json steps = json::array();
    for (const Row& row : rows) {
        steps.push_back({{"click", "(function(){" + findShow + "var p=(" + row.control +
                                       ").localToGlobal(0,0),r=window.devicePixelRatio||1;return [p.x/r,p.y/r];})()"},
                         {"ticks", row.ticks}});
        steps.push_back({{"eval", "(function(){" + findShow + "return [s.index,s.playing];})()"}});
    }
    // Where the page draws the show's box.
    steps.push_back({{"eval", "(function(){" + findShow + "var p=s.localToGlobal(-s.w/2,-s.h/2);return [p.x,p.y];})()"}});
    steps.push_back({{"screenshot", (folder / "show-chromium.png").string()}, {"selector", "#canvas1"}});
    const json pages = {{"root", folder.string()},
                        {"pages", json::array({{{"page", "page.html"},
                                                {"ready", "window.MC && MC.root() && MC.root().stage && "
                                                          "MC.root().children.length > 0"},
                                                {"steps", steps}}})}};
    const fs::path list = folder / "pages.json";
    std::ofstream(list) << pages.dump(1);
    RunCommand("node '" PELLWICK_CLIENTS_DIR "/html5-run.mjs' --batch '" + list.string() + "' --timeout 60000", out);
    const std::size_t brace = out.find('{');
    const json report = json::parse(brace == std::string::npos ? "{}" : out.substr(brace), nullptr, false);
    ASSERT_TRUE(report.is_object() && report.value("ok", false)) << out;
    const json& played = report["pages"][0];
    EXPECT_TRUE(played["errors"].empty()) << played["errors"].dump();
    const json& results = played["results"];
    ASSERT_EQ(results.size(), 2 * rows.size() + 2) << played.dump();
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_EQ(results[1 + 2 * i], rows[i].expected) << rows[i].what;
    EXPECT_EQ(results[2 * rows.size()], json::array({20, 10})) << "the show's box on the page";
}

}  // namespace
