// A slide-show component in an HTML5 page: its skin's controls, then the
// show declared with its slides' pictures, captions and time, and placed by
// the centre of its box.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ExportFixture.h"
#include "effects/LibrarySets.h"
#include "export/html5/page/PageWriter.h"
#include "export/html5/script/Escape.h"
#include "format/zev/RecordReader.h"
#include "model/effect/HeldEffect.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/PngFile.h"
#include "platform/StoredFolder.h"

namespace fs = std::filesystem;

namespace {

// One slide as a test describes it. Show writes a picture of this size into "pics" under the file
// name, so the size the exporter meets is the picture's own, separate from the show's box.
struct Slide {
    const char* file;
    int width, height;
    int seconds;
    const char* caption;  // null: no text overlay
};

// A test builds a show with Show, may hang transitions on its slides, then calls Page, which
// exports the document and keeps the whole result in m_Output. The document, the Main() timeline
// and the collected messages come from ExportFixture.
class SlideShowInstance : public ExportFixture {
protected:
    SlideShowInstance()
    {
        // Transition dereferences what FindHeldKind returns, so the kinds are registered before a
        // test body can ask for one.
        effects::RegisterEffectKinds();
        // The running test's name is part of the folder, so two tests of this fixture do not write
        // into the same one. What an aborted run left there is removed before the folders are
        // made.
        m_Folder = fs::path(testing::TempDir()) /
                   ("slides-" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(m_Folder);
        fs::create_directories(m_Folder / "pics");
        // The slides name their pictures relative to the document, as "pics\a.png", so the
        // document's folder has to be the one that holds "pics".
        m_Doc.m_DocumentFolder = platform::StoredFolderOf(m_Folder);
        // The frame counts expected below rest on this rate: a slide of one second is 12 frames.
        m_Doc.m_FrameRate = 12;
    }
    ~SlideShowInstance() override { fs::remove_all(m_Folder); }

    // A show of these slides (pictures in "pics"), its box at 20, 10.
    CShapeSlideShow* Show(const std::vector<Slide>& slides, float width = 400, float height = 300)
    {
        auto* show = new CShapeSlideShow("show");
        show->AssignTopLevel(Main());
        Main().AddShapeParent(show);
        for (const Slide& s : slides) {
            std::vector<std::uint32_t> pixels(static_cast<std::size_t>(s.width * s.height), 0xFF3060C0u);
            // EXPECT rather than ASSERT, because a fatal assertion returns without a value and
            // this function returns a pointer.
            EXPECT_TRUE(platform::WritePngFile(m_Folder / "pics" / s.file, s.width, s.height, pixels.data(), s.width));
            auto slide = std::make_unique<CSlidePage>();
            // Stored with a backslash, while the page is expected to name the same picture with a
            // forward slash, "pics/a.png".
            slide->SetImageFile(std::string("pics\\") + s.file);
            slide->SetSlideDuration(s.seconds);
            // A slide without an overlay still takes its place in the page's caption list, as
            // null, so captions and pictures stay in step.
            if (s.caption) {
                auto overlay = std::make_unique<CTextOverlayItem>();
                overlay->m_Record.Assign("$tx$", s.caption);
                slide->AddTextOverlay(std::move(overlay));
            }
            // The show owns the slide from here on; tests reach it again through show->m_Slides.
            show->AddSlidePage(std::move(slide));
        }
        // Position and size belong to the record at frame 0, not to the show itself. The box
        // decides where the show is placed, while the size in its declaration follows the
        // pictures.
        auto* record = Place<CSlideShowByFrame>(show, 0, 20, 10);
        record->m_Width = width;
        record->m_Height = height;
        return show;
    }
    // A slide transition of the program's library as a slide keeps it.
    static std::unique_ptr<CHeldEffect> Transition(const std::string& id, const std::string& name, int ms)
    {
        // The transition is written out as record text and read back through the loader. Two calls
        // with equal arguments give separate objects with equal content, which is what the sharing
        // of classes is tested with.
        const std::string text = "$th5$\n$id$\n" + id + "\n$n$\n" + name + "\n$num$\n1\n#duration\n" +
                                 std::to_string(ms) + "\n";
        auto held = std::make_unique<CHeldEffect>(*FindHeldKind("$th5$"));
        CReadingState reading;
        CRecordReader reader(std::string_view(text), reading);
        std::string tag;
        // The opening "$th5$" line is taken off first, so Load starts at "$id$". If that line
        // cannot be read, Load is not called.
        EXPECT_TRUE(reader.ReadLine(tag) && held->Load(reader));
        return held;
    }
    // Returns the page's text and leaves the full output in m_Output, where tests look up the
    // runtime files and the skipped items. Another call replaces it.
    std::string Page()
    {
        html5::PageRequest request;
        request.pagePath = (m_Folder / "page.html").string();
        m_Output = html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::KeyFrames);
        return m_Output.text;
    }

    fs::path m_Folder;
    html5::PageOutput m_Output;
};

TEST_F(SlideShowInstance, ThreeSlidesDeclareTheirPicturesCaptionsAndTimeWithTheSkinsControls)
{
    // The times average 3 seconds, so the count is 36 - 1 = 35; the first slide alone would give
    // 23 and the last 47. The middle caption carries both kinds of quote and a closing script tag
    // to test the escaping.
    CShapeSlideShow* show = Show({{"a.png", 400, 300, 2, nullptr},
                                  {"b.png", 400, 300, 3, "It's \"here\"</script>"},
                                  {"c.png", 400, 300, 4, nullptr}});
    const std::string page = Page();
    // (12 x 9) / 3 - 1 frames; the six controls with the suffix 0, in order.
    const std::string declaration =
        "var slides0=new sld.SlideShow(400,300,[_preloader.getAsset(\"pics/a.png\"),"
        "_preloader.getAsset(\"pics/b.png\"),_preloader.getAsset(\"pics/c.png\")],[null," +
        html5::JsString("It's \"here\"</script>") +
        ",null],35,sldLeftBtn0,sldRightBtn0,sldBulletBtn0,sldPlayBtn0,sldPauseBtn0,sldOptions0);\r\n";
    EXPECT_NE(page.find(declaration), std::string::npos) << page;
    // The page has closing script tags of its own, so the search includes the quote that would
    // follow the caption's tag if it were written raw.
    EXPECT_EQ(page.find("</script>\""), std::string::npos) << "a caption cannot end the script";
    EXPECT_EQ(show->GetInstanceSuffix(), "0");
    // The skin's script stands before it and makes each control.
    const std::size_t at = page.find(declaration);
    for (const char* control :
         {"var sldOptions0 = {", "var sldLeftBtn0 = ", "var sldRightBtn0 = ", "var sldBulletBtn0 = ",
          "var sldPlayBtn0 = ", "var sldPauseBtn0 = "}) {
        // A control that is missing gives npos, the largest value, so the comparison below fails
        // for it as well as for one that comes too late.
        const std::size_t made = page.find(control);
        EXPECT_LT(made, at) << control;
    }
    EXPECT_NE(page.find("symbol: \"#FFFFFF\""), std::string::npos) << "the skin's defaults";
    EXPECT_EQ(page.find("##"), std::string::npos);
    // Placed by the centre of its box (20, 10, 400 by 300): 220, 160 on the
    // stage, whose centre is the page's origin at 304, 203.
    EXPECT_NE(page.find("slides0.set({x:-84,y:-43});"), std::string::npos) << page;
    EXPECT_NE(page.find(".add(slides0"), std::string::npos);
    EXPECT_NE(page.find("new sld.Preloader([\"pics/a.png\",\"pics/b.png\",\"pics/c.png\"]"), std::string::npos);
    EXPECT_NE(std::find(m_Output.runtimeFiles.begin(), m_Output.runtimeFiles.end(), "slideshow.min.js"),
              m_Output.runtimeFiles.end());
    EXPECT_EQ(page.find("setEffects"), std::string::npos) << "no slide has a transition";
    EXPECT_TRUE(m_Messages.shown.empty()) << m_Messages.LastText();
    // The streamed text is evaluated only when the check fails, so begin() is not dereferenced on
    // an empty collection.
    EXPECT_TRUE(m_Output.skipped.empty()) << m_Output.skipped.begin()->first;
}

TEST_F(SlideShowInstance, EachDistinctTransitionIsOneClassThatItsSlidesTurnInThrough)
{
    CShapeSlideShow* show = Show({{"a.png", 40, 30, 1, nullptr},
                                  {"b.png", 40, 30, 1, nullptr},
                                  {"c.png", 40, 30, 1, nullptr},
                                  {"d.png", 40, 30, 1, nullptr}});
    // Slides 1 and 2 hold equal transitions, and slide 3 differs only in its duration. That makes
    // two classes, Cross_Fade0 and Cross_Fade1, and a null for slide 0, which has none.
    show->m_Slides[1]->SetHtml5Transition(Transition("pw-th5-crossfade", "Cross Fade", 4000));
    show->m_Slides[2]->SetHtml5Transition(Transition("pw-th5-crossfade", "Cross Fade", 4000));
    show->m_Slides[3]->SetHtml5Transition(Transition("pw-th5-crossfade", "Cross Fade", 500));
    const std::string page = Page();
    const std::string first = "var p;\r\n"
                              "var Cross_Fade0 = function(src) {\r\n  this.initialize(src);\r\n}\r\n"
                              "p = Cross_Fade0.prototype = new sld.SlideEffect;\r\n"
                              "p.slideeffect_initialize = p.initialize;\r\n\r\n"
                              "p.initialize = function(src) {\r\n\t this.slideeffect_initialize(src);\r\n"
                              "this.transition = function (from, to, done) {";
    const std::size_t zero = page.find(first), one = page.find("var Cross_Fade1 = function(src) {");
    // Fatal, because substr below throws if it is given npos as its start.
    ASSERT_NE(zero, std::string::npos) << page;
    ASSERT_NE(one, std::string::npos);
    EXPECT_EQ(page.find("var p;", zero + 1), std::string::npos) << "declared once a page";
    EXPECT_EQ(page.find("Cross_Fade2"), std::string::npos) << "the equal transition shares its class";
    // The text is cut at the second class, so the duration found is the first class's own.
    EXPECT_NE(page.substr(zero, one - zero).find("duration = 4000"), std::string::npos);
    EXPECT_NE(page.substr(one).find("duration = 500"), std::string::npos);
    EXPECT_NE(page.find("}\r\np = null;\r\n", one), std::string::npos);
    const std::size_t declared = page.find("var slides0=new sld.SlideShow(");
    // A class held in a var is undefined until its line has run, so the classes must come before
    // the show that is handed them.
    EXPECT_LT(one, declared);
    EXPECT_NE(page.find("slides0.setEffects([null,Cross_Fade0,Cross_Fade0,Cross_Fade1]);\r\n", declared),
              std::string::npos);
    EXPECT_TRUE(m_Messages.shown.empty()) << m_Messages.LastText();
}

TEST_F(SlideShowInstance, ATransitionWithoutItsDefinitionIsToldAndItsSlideCuts)
{
    CShapeSlideShow* show =
        Show({{"a.png", 40, 30, 1, nullptr}, {"b.png", 40, 30, 1, nullptr}, {"c.png", 40, 30, 1, nullptr}});
    // The name starts with a digit and holds spaces and a semicolon. An underscore goes in front,
    // each unusable character becomes another, and the number follows: _1_Gone__away0.
    show->m_Slides[1]->SetHtml5Transition(Transition("pw-gone", "1 Gone; away", 800));
    show->m_Slides[2]->SetHtml5Transition(Transition("pw-gone", "1 Gone; away", 800));
    const std::string page = Page();
    // Two slides use the transition but one message is expected, since the second slide takes the
    // class already made.
    ASSERT_EQ(m_Messages.shown.size(), 1u);
    EXPECT_EQ(m_Messages.LastText(), "Error in exporting transition");
    // A name that is no script name still names a class; the class closes
    // with the plain cut. The equal transition of the next slide shares it.
    EXPECT_NE(page.find("var _1_Gone__away0 = function(src) {"), std::string::npos) << page;
    // The class closes straight after the base initialize call, with no transition function of its
    // own.
    EXPECT_NE(page.find("this.slideeffect_initialize(src);\r\n}\r\np = null;\r\n"), std::string::npos);
    EXPECT_NE(page.find("slides0.setEffects([null,_1_Gone__away0,_1_Gone__away0]);"), std::string::npos);
    EXPECT_EQ(page.find("_1_Gone__away1"), std::string::npos);
}

TEST_F(SlideShowInstance, SlidesOfAnotherSizeAreToldOnceAndTheLastSizeIsDeclared)
{
    // Both later pictures differ from the first, yet one message is expected. The declared 300 by
    // 200 is the last picture's, not the box's 400 by 300.
    Show({{"a.png", 400, 300, 1, nullptr}, {"b.png", 200, 100, 1, nullptr}, {"c.png", 300, 200, 1, nullptr}});
    const std::string page = Page();
    EXPECT_NE(page.find("new sld.SlideShow(300,200,["), std::string::npos) << page;
    // One second at 12 frames: 11 more after the first.
    EXPECT_NE(page.find("],11,sldLeftBtn0,"), std::string::npos);
    ASSERT_EQ(m_Messages.shown.size(), 1u);
    EXPECT_EQ(m_Messages.LastText(), "At least one of the slides in the slide show has a different width/height than the rest.");
    // With its script in a file of its own, as the export writes it by
    // default, the page goes over the timeline a second time: still told once.
    m_Messages.shown.clear();
    html5::PageRequest script;
    script.pagePath = (m_Folder / "page.js").string();
    script.scriptFileName = "page.js";
    // This pass gives the script alone; the next gives the document around it and leaves the
    // script code out. The message list was cleared before both, so the count covers the two
    // together.
    script.writeDocument = script.writeHead = script.writeBody = false;
    html5::BuildHtml5Page(m_Doc, script, html5::PageStyle::KeyFrames);
    html5::PageRequest request;
    request.pagePath = (m_Folder / "page.html").string();
    request.scriptFileName = "page.js";
    request.writeScriptCode = false;
    html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::KeyFrames);
    EXPECT_EQ(m_Messages.shown.size(), 1u);
}

TEST_F(SlideShowInstance, ZeroSecondSlidesTurnEveryFrameAndAShowWithoutSlidesWritesNothing)
{
    // Zero seconds make zero frames a slide, and taking one off for the first frame must stop at 0
    // instead of going below it.
    Show({{"a.png", 40, 30, 0, nullptr}, {"b.png", 40, 30, 0, nullptr}});
    auto* empty = new CShapeSlideShow("empty");
    empty->AssignTopLevel(Main());
    Main().AddShapeParent(empty);
    Place<CSlideShowByFrame>(empty, 0, 0, 0);
    const std::string page = Page();
    EXPECT_NE(page.find("],[null,null],0,sldLeftBtn"), std::string::npos) << "never a wrapped count";
    // The empty show is named but neither declared nor placed.
    EXPECT_EQ(page.find("var slides1="), std::string::npos);
    EXPECT_EQ(page.find("add(slides1"), std::string::npos);
    // As the second show it would carry the suffix 1. This check covers the two above it: the name
    // may not appear anywhere in the page.
    EXPECT_EQ(page.find("slides1"), std::string::npos) << page;
}

TEST_F(SlideShowInstance, WithoutItsSkinTheShowIsToldAndTheTimelineEndsThere)
{
    // A program folder without skins: nothing can give the controls.
    const fs::path home = m_Folder / "home";
    fs::create_directories(home / "Bin");
    const char* old = std::getenv("PELLWICK_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv. Afterwards the
    // old pointer is only tested for null, to tell an unset variable from an empty one.
    const std::string kept = old ? old : "";
    setenv("PELLWICK_HOME", home.string().c_str(), 1);
    Show({{"a.png", 40, 30, 1, nullptr}});
    const std::string page = Page();
    // The environment is restored before the first fatal check, which would otherwise leave the
    // test early and let later tests in this process run without skins.
    if (old)
        setenv("PELLWICK_HOME", kept.c_str(), 1);
    else
        unsetenv("PELLWICK_HOME");
    ASSERT_FALSE(m_Messages.shown.empty());
    EXPECT_EQ(m_Messages.LastText(), "Html5 was not successfully attached to slideshow in ExportHtml5ComponentSkins");
    EXPECT_EQ(page.find("sld.SlideShow("), std::string::npos);
    EXPECT_EQ(page.find("add(slides0"), std::string::npos);
    // The lost show is also recorded in the output under this reason, apart from the message shown
    // to the user.
    EXPECT_EQ(m_Output.skipped.count("slide show without its HTML5 skin"), 1u);
    // What follows the timeline is still written.
    EXPECT_NE(page.find("</html>"), std::string::npos);
}

}  // namespace
