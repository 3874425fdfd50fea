// The SWF export entry and the export command's publishing outputs: what
// they write, and that a failed write leaves nothing behind.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

#include "PublishFixture.h"
#include "common/Registry.h"
#include "document/JssorSlider.h"
#include "document/LibraryItems.h"
#include "model/shape/component/ComponentSkins.h"
#include "effects/Preloaders.h"
#include "model/action/ActionKinds.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "platform/Leftovers.h"
#include "platform/RegistryStore.h"
#include "platform/process/Process.h"
#include "publish/EmbedCode.h"
#include "publish/FrameCapture.h"
#include "publish/PageText.h"
#include "publish/SwfExportDriver.h"
#include "publish/SwfPublishing.h"

namespace fs = std::filesystem;

namespace {

// The tags of an uncompressed SWF file: code and body.
std::vector<std::pair<int, std::string>> SwfTags(const std::string& swf)
{
    std::vector<std::pair<int, std::string>> tags;
    if (swf.size() < 9 || swf.compare(0, 3, "FWS") != 0)
        return tags;
    const int bits = static_cast<unsigned char>(swf[8]) >> 3;
    std::size_t at = 8 + (5 + 4 * bits + 7) / 8 + 4;
    auto u16 = [&swf](std::size_t i) { return static_cast<unsigned char>(swf[i]) | static_cast<unsigned char>(swf[i + 1]) << 8; };
    while (at + 2 <= swf.size()) {
        const int header = u16(at);
        at += 2;
        std::size_t length = header & 0x3F;
        if (length == 0x3F) {
            if (at + 4 > swf.size())
                break;
            length = u16(at) | static_cast<std::size_t>(u16(at + 2)) << 16;
            at += 4;
        }
        if (at + length > swf.size())
            break;
        tags.emplace_back(header >> 6, swf.substr(at, length));
        at += length;
    }
    return tags;
}

std::set<std::string> Entries(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

}  // namespace

class PublishDriver : public PublishFixture {};

TEST_F(PublishDriver, FrameCountTemplateModeAndTheFrameLimit)
{
    m_Doc.GetKeyFrame(0)->SetTweensRaw(4);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(7);
    EXPECT_EQ(publish::MainFrameCount(Main()), 1 + 5 + 1);

    // A ".swt" name in any case puts the template marker (tag 51, a UI16 0)
    // right after the background colour, and follows each text's definition
    // with its description (tag 42), the texts of clips and of their clips
    // too; a longer extension does neither.
    CShapeText* text = OutlinedText("AB", 400, 12);
    Place<CTextByFrame>(text, 0, 100.0f, 100.0f);
    auto showText = [text](CZevMovie& movie) {
        auto* inside = new CShapeText("CD", "CD", text->GetFont(), 12, 0);
        inside->m_Visible = 1;
        movie.AddShapeParent(inside);
        auto* shown = new CTextByFrame;
        shown->SetShape(inside);
        movie.GetKeyFrame(0)->AddShape(shown);
    };
    CShapeSprite* outer = AddClip(Main(), "outer", {0});
    CShapeSprite* inner = AddClip(*outer->GetMovie(), "inner", {0});
    showText(*outer->GetMovie());
    showText(*inner->GetMovie());
    auto* innerShown = new CSpriteByFrame;
    innerShown->SetShape(inner);
    outer->GetMovie()->GetKeyFrame(0)->AddShape(innerShown);
    Place<CSpriteByFrame>(outer, 0, 200.0f, 100.0f);
    // A button whose up state is a text.
    auto* button = new CShapeButton("go");
    button->InitMovie(m_Doc);
    button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    Main().AddShapeParent(button);
    showText(*button->GetMovie());
    Place<CButtonByFrame>(button, 0, 300.0f, 100.0f);
    // Clips wait for the frame that first shows them when media are not
    // exported first ("late.swt"); an ActionScript 3 movie writes its clips
    // with its classes ("as3.swt").
    const int version = m_Doc.m_SwfVersion;
    for (const auto& [name, player, loadFirst, marked] :
         {std::tuple{"movie.SWT", version, 1, true}, std::tuple{"late.swt", version, 0, true},
          std::tuple{"as3.swt", 9, 1, true}, std::tuple{"movie.swtx", version, 1, false},
          std::tuple{"movie.sw", version, 1, false}}) {
        const fs::path out = m_Folder / name;
        m_Doc.m_CompressSwf = 0;
        m_Doc.m_SwfVersion = player;
        m_Doc.m_LoadFirst = loadFirst;
        ASSERT_TRUE(publish::SaveGeneratorTemplate(m_Doc, out.string()).ok) << name;
        const std::vector<std::pair<int, std::string>> tags = SwfTags(ReadBytes(out));
        auto background = std::find_if(tags.begin(), tags.end(), [](const auto& t) { return t.first == 9; });
        ASSERT_NE(background, tags.end()) << name;
        const bool hasMarker = std::next(background) != tags.end() && std::next(background)->first == 51;
        EXPECT_EQ(hasMarker, marked) << name;
        if (hasMarker) {
            EXPECT_EQ(std::next(background)->second, std::string(2, '\0'));
        }
        EXPECT_EQ(std::count_if(tags.begin(), tags.end(), [](const auto& t) { return t.first == 51; }), marked ? 1 : 0);
        int texts = 0, described = 0;
        for (auto t = tags.begin(); t != tags.end(); ++t) {
            texts += t->first == 33;
            // Right after the text's DefineText2.
            if (t->first == 42 && std::prev(t)->first == 33)
                ++described;
        }
        EXPECT_EQ(texts, 4) << name;
        EXPECT_EQ(described, marked ? 4 : 0) << name;
    }
    m_Doc.m_SwfVersion = version;
    m_Doc.m_LoadFirst = 1;

    // 1 + 15999 frames is the most a movie may have.
    m_Doc.GetKeyFrame(0)->SetTweensRaw(15997);
    m_Doc.GetKeyFrame(1)->SetTweensRaw(0);
    EXPECT_EQ(publish::MainFrameCount(Main()), 16000);
    m_Doc.GetKeyFrame(0)->SetTweensRaw(15998);
    m_Messages.shown.clear();
    SwfExportResult tooLong = publish::ExportSwf(m_Doc, (m_Folder / "long.swf").string(), 1, 1);
    EXPECT_FALSE(tooLong.ok);
    EXPECT_NE(tooLong.problem.find("more than 16,000 frames"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_Folder / "long.swf"));
    // The user is told why, then that no movie was made; the commands show
    // nothing more.
    ASSERT_EQ(m_Messages.shown.size(), 2u);
    EXPECT_EQ(m_Messages.shown[0].text, tooLong.problem);
    EXPECT_EQ(m_Messages.shown[1].text, "SWF file was not created.");
    EXPECT_TRUE(publish::UntoldProblem(tooLong).empty());

    // A text preloader's two frames count against the limit.
    m_Doc.m_PreloaderEffect = std::make_unique<CTextPreloader>();
    m_Doc.m_HasPreloader = 1;
    for (const auto& [tweens, fits] : {std::pair{15995, true}, std::pair{15996, false}}) {
        m_Doc.GetKeyFrame(0)->SetTweensRaw(tweens);
        const fs::path out = m_Folder / ("preloaded" + std::to_string(tweens) + ".swf");
        const SwfExportResult done = publish::ExportSwf(m_Doc, out.string(), 1, 1);
        EXPECT_EQ(done.ok, fits) << tweens;
        EXPECT_EQ(fs::exists(out), fits) << tweens;
        if (fits) {
            EXPECT_EQ(publish::ReadSwfFileDetails(out.string()).frameCount, 16000);
        } else {
            EXPECT_NE(done.problem.find("more than 16,000 frames"), std::string::npos) << done.problem;
            EXPECT_EQ(m_Messages.LastText(), "SWF file was not created.");
        }
    }
}

// The entry writes what the movie writer writes; writeToPath 0 leaves the
// destination alone and the movie in the temporary folder.
TEST_F(PublishDriver, TheEntryWritesTheWritersBytes)
{
    BuildMovingDocument();
    const fs::path direct = m_Folder / "direct.swf", driven = m_Folder / "driven.swf";
    ASSERT_TRUE(ExportSwfMovie(m_Doc, direct.string(), {}).ok);
    ASSERT_TRUE(publish::ExportSwf(m_Doc, driven.string(), 1, 1).ok);
    EXPECT_EQ(ReadBytes(driven), ReadBytes(direct));

    const fs::path untouched = m_Folder / "untouched.swf";
    std::ofstream(untouched) << "old";
    fs::remove(publish::MeasuringExportPath());
    ASSERT_TRUE(publish::ExportSwf(m_Doc, untouched.string(), 1, 0).ok);
    EXPECT_EQ(ReadBytes(untouched), "old");
    EXPECT_EQ(ReadBytes(publish::MeasuringExportPath()), ReadBytes(direct));

    const publish::SwfFileDetails details = publish::ReadSwfFileDetails(driven.string());
    EXPECT_TRUE(details.read);
    EXPECT_EQ(details.width, kWidth);
    EXPECT_EQ(details.height, kHeight);
    EXPECT_EQ(details.frameCount, kFrames);
    EXPECT_EQ(details.background, 0x40C0F0u);
    EXPECT_EQ(details.version, 6);
    // What cannot be read keeps the reader's first values.
    const publish::SwfFileDetails none = publish::ReadSwfFileDetails((m_Folder / "missing.swf").string());
    EXPECT_FALSE(none.read);
    EXPECT_EQ(none.version, 4);
    EXPECT_EQ(publish::ColourHex(none.background), "000000");
}

// The skin images of the styles the movie's media players show go out
// under ids of their own from 17000, named for the scripts by style and
// file; a style no player shows stays out, and a missing image stops the
// export with its path.
// With the ini switch on, an ActionScript 3 export reads the component
// skins again; without it, or for an earlier player, they stay as they were.
TEST_F(PublishDriver, TheComponentSkinsAreReadAgainOnlyWhenTheSwitchSaysSo)
{
    BuildMovingDocument();
    m_Doc.LoadComponentSkins();
    const int shipped = m_Doc.GetComponentSkinCount();
    ASSERT_GT(shipped, 0);
    const fs::path out = m_Folder / "skins.swf";
    for (const auto [on, version, read] : {std::tuple{1, 9, true}, std::tuple{0, 9, false}, std::tuple{1, 8, false}}) {
        SCOPED_TRACE(std::to_string(on) + " " + std::to_string(version));
        m_Doc.m_ComponentSkins.clear();
        m_Doc.m_Settings.m_bReloadAS3SkinsOnExport = on;
        m_Doc.m_SwfVersion = version;
        EXPECT_TRUE(publish::ExportSwf(m_Doc, out.string(), 1, 1).ok) << m_Messages.LastText();
        EXPECT_EQ(m_Doc.GetComponentSkinCount(), read ? shipped : 0);
    }
}

TEST_F(PublishDriver, TheMediaPlayersSkinImagesGoOutUnderIdsOfTheirOwn)
{
    ASSERT_EQ(m_Doc.OnOpenDocument(PELLWICK_TEST_DATA "/document/every-component.zev"), 1) << m_Messages.LastText();
    const fs::path picture = PELLWICK_TEST_DATA "/document/picture-fill.png";
    fs::copy_file(picture, m_Folder / "play.png");
    fs::copy_file(picture, m_Folder / "stop.png");
    for (const char* name : {"Graphite", "iSilver"}) {
        auto* style = new CMediaPlayerStyle;
        style->m_Name = name;
        style->AddImage((m_Folder / (std::string(name) == "iSilver" ? "play.png" : "stop.png")).string());
        if (style->m_Name == "iSilver")
            style->AddImage((m_Folder / "stop.png").string());
        m_Doc.m_MediaPlayerStyles.Add(style);
    }
    m_Doc.m_CompressSwf = 0;
    const fs::path out = m_Folder / "players.swf";
    ASSERT_TRUE(publish::ExportSwf(m_Doc, out.string(), 1, 1).ok);
    std::vector<int> skinIds;
    std::string assets;
    for (const auto& [code, body] : SwfTags(ReadBytes(out))) {
        if ((code == 21 || code == 35 || code == 20 || code == 36) && body.size() >= 2)
            if (const int id = static_cast<unsigned char>(body[0]) | static_cast<unsigned char>(body[1]) << 8; id >= 17000)
                skinIds.push_back(id);
        if (code == 56)
            assets = body;
    }
    EXPECT_EQ(skinIds, (std::vector<int>{17000, 17001}));
    EXPECT_NE(assets.find(std::string("\x68\x42") + "iSilver_play"), std::string::npos);
    EXPECT_NE(assets.find(std::string("\x69\x42") + "iSilver_stop"), std::string::npos);
    EXPECT_EQ(assets.find("Graphite"), std::string::npos);

    fs::remove(m_Folder / "stop.png");
    m_Messages.shown.clear();
    const SwfExportResult missing = publish::ExportSwf(m_Doc, (m_Folder / "missing.swf").string(), 1, 1);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.problem, "Can't find media player skin image " + (m_Folder / "stop.png").string());
    EXPECT_FALSE(fs::exists(m_Folder / "missing.swf"));

    // With the ini file's switch the skin folders are read again first: the
    // program's own styles take the place of those made here.
    m_Doc.m_Settings.m_bReloadStylesOnExport = 1;
    ASSERT_TRUE(publish::ExportSwf(m_Doc, out.string(), 1, 1).ok);
    ASSERT_GT(m_Doc.GetMediaPlayerStyleCount(), 0);
    for (int i = 0; i < m_Doc.GetMediaPlayerStyleCount(); ++i)
        EXPECT_EQ(m_Doc.GetMediaPlayerStyle(i)->GetImageCount(), 0) << m_Doc.GetMediaPlayerStyle(i)->m_Name;
}

// A final export drops what nothing uses; a test movie leaves the document
// as it is.
TEST_F(PublishDriver, AFinalExportPurgesUnusedDefinitions)
{
    BuildMovingDocument();
    Definition(Main(), "unused");
    const int before = Main().GetShapeParentCount();
    ASSERT_TRUE(publish::ExportSwf(m_Doc, (m_Folder / "test.swf").string(), 0, 1).ok);
    EXPECT_EQ(Main().GetShapeParentCount(), before);
    ASSERT_TRUE(publish::ExportSwf(m_Doc, (m_Folder / "final.swf").string(), 1, 1).ok);
    EXPECT_EQ(Main().GetShapeParentCount(), before - 1);
    EXPECT_EQ(ReadBytes(m_Folder / "final.swf"), ReadBytes(m_Folder / "test.swf"));
}

TEST_F(PublishDriver, AFinalExportTidiesLibraryClipsOnlyScriptsReach)
{
    BuildMovingDocument();
    auto libraryClip = [this](const char* linkage) {
        auto* movie = new CZevMovie;
        movie->m_IsMainMovie = 0;
        movie->m_Linkage = linkage;
        movie->AddKeyFrame(CVKeyFrame::CreateEmpty());
        Definition(*movie, "unused");
        m_Doc.AddLibMovieClip(new CLibMovieClip(movie), true);
        return movie;
    };
    CZevMovie* attached = libraryClip("Attached");
    CZevMovie* unnamed = libraryClip("");
    ASSERT_TRUE(publish::ExportSwf(m_Doc, (m_Folder / "final.swf").string(), 1, 1).ok);
    EXPECT_EQ(attached->GetShapeParentCount(), 0);
    EXPECT_EQ(unnamed->GetShapeParentCount(), 1);
}

// A final export sets a go-to target past a clip's last key frame back to
// the first and says so, once per timeline: a clip whose own target was set
// back is not looked into until the next export. Test movies check nothing.
TEST_F(PublishDriver, GoToTargetsPastAClipsEndAreSetBackDownTheClipTree)
{
    BuildMovingDocument();
    CShapeSprite* outer = AddClip(Main(), "outer", {0, 0});
    CShapeSprite* inner = AddClip(*outer->GetMovie(), "inner", {0});
    Place<CSpriteByFrame>(outer, 0, 10, 10);
    auto* held = new CSpriteByFrame;
    held->SetShape(inner);
    outer->GetMovie()->GetKeyFrame(0)->AddShape(held);
    auto* pastOuter = new CGoToFrame(true, true, false, false, 2);
    auto* lastOuter = new CGoToFrame(true, true, false, false, 1);
    auto* pastInner = new CGoToFrame(true, true, false, false, 1);
    outer->GetMovie()->GetKeyFrame(0)->AddAction(lastOuter);
    outer->GetMovie()->GetKeyFrame(0)->AddAction(pastOuter);
    inner->GetMovie()->GetKeyFrame(0)->AddAction(pastInner);
    const std::string told = "The go-to frame associated with the following frame and movie clip exceeds the number "
                             "of frames in that movie clip. It has been reset to the first frame.";
    ASSERT_TRUE(publish::ExportSwf(m_Doc, (m_Folder / "test.swf").string(), 0, 1).ok);
    EXPECT_EQ(pastOuter->GetTargetFrame(), 2);
    for (const auto& [target, name] : {std::pair{pastOuter, "(outer)"}, std::pair{pastInner, "(inner)"}}) {
        m_Messages.shown.clear();
        ASSERT_TRUE(publish::ExportSwf(m_Doc, (m_Folder / "final.swf").string(), 1, 1).ok);
        ASSERT_EQ(m_Messages.shown.size(), 1u) << name;
        EXPECT_TRUE(m_Messages.shown[0].text.starts_with(told)) << m_Messages.shown[0].text;
        EXPECT_TRUE(m_Messages.shown[0].text.ends_with(name)) << m_Messages.shown[0].text;
        EXPECT_EQ(target->GetTargetFrame(), 0) << name;
    }
    EXPECT_EQ(lastOuter->GetTargetFrame(), 1);
    EXPECT_EQ(pastInner->GetTargetFrame(), 0);
    m_Messages.shown.clear();
    ASSERT_TRUE(publish::ExportSwf(m_Doc, (m_Folder / "final.swf").string(), 1, 1).ok);
    EXPECT_TRUE(m_Messages.shown.empty()) << m_Messages.LastText();
}

TEST_F(PublishDriver, WebLinksWithLocalSecurityAreWarnedOfInFinalExportsOnly)
{
    BuildMovingDocument();
    platform::RegistryStore store;
    platform::ScopedRegistryStore scoped(store);
    m_Doc.m_SwfVersion = 8;
    m_Doc.m_LocalPlaybackSecurity = 0;
    const std::string out = (m_Folder / "linked.swf").string();
    auto warnings = [this] {
        int n = 0;
        for (const auto& m : m_Messages.shown)
            n += m.text.find("references web pages in other domains") != std::string::npos;
        return n;
    };
    ASSERT_TRUE(publish::ExportSwf(m_Doc, out, 1, 1).ok);
    EXPECT_EQ(warnings(), 0);
    m_Doc.GetKeyFrame(0)->AddAction(new CGetURL("HTTPS://example.org/", "_blank"));
    // Tests and measuring exports do not warn; versions below 8 and network
    // security do not either.
    ASSERT_TRUE(publish::ExportSwf(m_Doc, out, 0, 1).ok);
    ASSERT_TRUE(publish::ExportSwf(m_Doc, out, 1, 0).ok);
    m_Doc.m_SwfVersion = 7;
    ASSERT_TRUE(publish::ExportSwf(m_Doc, out, 1, 1).ok);
    m_Doc.m_SwfVersion = 8;
    m_Doc.m_LocalPlaybackSecurity = 1;
    ASSERT_TRUE(publish::ExportSwf(m_Doc, out, 1, 1).ok);
    EXPECT_EQ(warnings(), 0);
    m_Doc.m_LocalPlaybackSecurity = 0;
    ASSERT_TRUE(publish::ExportSwf(m_Doc, out, 1, 1).ok);
    EXPECT_EQ(warnings(), 1);
    // Without a window there is no "Don't display again" to silence it.
    ASSERT_TRUE(publish::ExportSwf(m_Doc, out, 1, 1).ok);
    EXPECT_EQ(warnings(), 2);
}

// The code for a page of the user's own, from a movie on disk.
TEST_F(PublishDriver, EmbedCodeFromAMovieFile)
{
    BuildMovingDocument();
    fs::create_directories(m_Folder / "SWF");
    const fs::path movie = m_Folder / "SWF" / "my movie.swf";
    ASSERT_TRUE(publish::ExportSwf(m_Doc, movie.string(), 1, 1).ok);
    publish::PageSettings s;
    s.swfFolder = "swf";
    s.markOfWeb = false;
    std::string warning;
    std::string page = publish::MakeSwfEmbedCode(movie.string(), true, false, false, s, &warning);
    EXPECT_EQ(warning, "");  // the folder name compares without regard to case
    EXPECT_NE(page.find("swfobject.embedSWF(\"swf/my movie.swf\", \"mymovie\", \"320\", \"240\", \"6.0.65\""),
              std::string::npos);
    EXPECT_NE(page.find("   base: \"swf/\",\r\n"), std::string::npos);
    EXPECT_NE(page.find("<body bgcolor=\"#f0c040\">\r\n<CENTER>\r\n<div id=\"mymovie\">"), std::string::npos);
    EXPECT_TRUE(page.ends_with("</CENTER>\r\n</body>\r\n</html>"));

    s.swfFolder = "swf/";
    page = publish::MakeSwfEmbedCode(movie.string(), false, true, false, s, &warning);
    EXPECT_NE(warning.find("inconsistency"), std::string::npos);
    EXPECT_TRUE(page.starts_with("<!-- NOTE: paste following code between <head> and </head> tags -->\r\n"));
    EXPECT_TRUE(page.ends_with("</p> </div>"));
    EXPECT_EQ(publish::MakeSwfEmbedCode("", true, false, false, s), "");
}

// The responsive page takes its layout from the program's template, the
// movie's width and height and the width below which the page shows its
// other content; a template that is not there is said, and the page goes on.
TEST_F(PublishDriver, TheResponsivePageFillsTheProgramsTemplate)
{
    BuildMovingDocument();
    const fs::path movie = m_Folder / "movie.swf";
    ASSERT_TRUE(publish::ExportSwf(m_Doc, movie.string(), 1, 1).ok);
    publish::PageSettings s;
    s.markOfWeb = false;
    const std::string page = publish::MakeSwfEmbedCode(movie.string(), true, false, true, s);
    EXPECT_NE(page.find("   scale: \"exactFit\",\r\n"), std::string::npos) << page;
    EXPECT_NE(page.find("max-width: 320px"), std::string::npos) << page;
    EXPECT_NE(page.find("(max-width: 350px)"), std::string::npos) << "320 - 250 is below 350: " << page;
    EXPECT_EQ(page.find("#width"), std::string::npos) << page;
    EXPECT_EQ(page.find("#height"), std::string::npos) << page;
    EXPECT_EQ(page.find("#switchwidth"), std::string::npos) << page;
    EXPECT_EQ(page.find("<CENTER>"), std::string::npos) << page;
    EXPECT_TRUE(page.ends_with("</div>\r\n\r\n</body>\r\n</html>")) << page;
    EXPECT_TRUE(m_Messages.shown.empty());

    const fs::path bare = m_Folder / "bare program";
    fs::create_directories(bare);
    const char* home = std::getenv("PELLWICK_HOME");
    const std::string program = home ? home : "";
    setenv("PELLWICK_HOME", bare.c_str(), 1);
    const std::string without = publish::MakeSwfEmbedCode(movie.string(), true, false, true, s);
    if (home)
        setenv("PELLWICK_HOME", program.c_str(), 1);
    else
        unsetenv("PELLWICK_HOME");
    ASSERT_EQ(m_Messages.shown.size(), 1u);
    EXPECT_NE(m_Messages.shown[0].text.find("Could not open the file"), std::string::npos) << m_Messages.shown[0].text;
    EXPECT_NE(m_Messages.shown[0].text.find("swfobject_responsive.html"), std::string::npos) << m_Messages.shown[0].text;
    EXPECT_NE(without.find("</script>\r\n\r\n\r\n</head>"), std::string::npos) << without;
}

TEST_F(PublishDriver, RequiredFilesOfASwfPage)
{
    const std::vector<std::string> lines = publish::ListRequiredFiles(0, "media", "", "intro.swf");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0], "swfobject.js [for explanation, see Context Help -- upper, right icon ]");
    EXPECT_EQ(lines[1], "html/htm file");
    EXPECT_EQ(lines[2], "-- ftp following files into media folder --");
    EXPECT_EQ(lines[3], "intro.swf [ftp as binary]");

    // With the document, the files its movies load (nested clips too, web
    // addresses left out) take the reminder's place.
    BuildMovingDocument();
    auto load = [](CZevMovie& movie, const char* url) {
        auto* action = new CLoadMovie;
        action->SetText(url);
        movie.m_KeyFrames.GetAt(0)->AddAction(action);
    };
    load(Main(), "part2.swf");
    CShapeSprite* clip = AddClip(Main(), "clip", {0});
    load(*clip->GetMovie(), "http://example.org/part9.swf");
    load(*clip->GetMovie(), "part3.swf");
    const std::vector<std::string> withMedia = publish::ListRequiredFiles(m_Doc, "", "index.html", "intro.swf");
    EXPECT_EQ(withMedia, (std::vector<std::string>{lines[0], "index.html", "intro.swf [ftp as binary]", "part2.swf",
                                                   "part3.swf", "  "}));
}

// `pellwick export --swf --page` names the files the page needs from the
// page's own folder (the list keeps stored separators): a file beside or
// below the page by its path from it, a file outside that folder by its name
// alone (it goes beside the page).
TEST_F(PublishDriver, TheFilesToUploadAreNamedFromThePagesFolder)
{
    BuildMovingDocument();
    auto* action = new CLoadMovie;
    action->SetText("media\\part2.swf");
    Main().m_KeyFrames.GetAt(0)->AddAction(action);
    const fs::path doc = m_Folder / "loads.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1) << m_Messages.LastText();
    for (const auto& [pageFolder, listed] : std::vector<std::pair<fs::path, std::string>>{
             {m_Folder, "media\\part2.swf"}, {m_Folder / "media", "part2.swf"}, {m_Folder / "site", "part2.swf"}}) {
        fs::create_directories(pageFolder);
        const ProgramRun run =
            Pellwick({"export", doc.string(), "--swf", "--page", "-o", (pageFolder / "movie.swf").string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string upload = run.out.substr(run.out.find("files to upload:"));
        EXPECT_NE(upload.find("\n  " + listed + "\n"), std::string::npos) << pageFolder << "\n" << upload;
        EXPECT_EQ(upload.find(".."), std::string::npos) << upload;
    }
}

// With a SWF subfolder in the page settings, a movie written into that
// folder gets its page one folder up, where the page's own reference to it
// leads; a movie elsewhere keeps its page beside it, with the warning.
TEST_F(PublishDriver, APageStandsAboveTheSubfolderItsMovieIsIn)
{
    BuildMovingDocument();
    m_Doc.m_SwfSubfolder = "Media";
    const fs::path doc = m_Folder / "sub.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1) << m_Messages.LastText();
    const struct {
        fs::path swf, page;
        bool warned;
    } cases[] = {{m_Folder / "site" / "media" / "movie.swf", m_Folder / "site" / "movie.html", false},
                 {m_Folder / "flat" / "movie.swf", m_Folder / "flat" / "movie.html", true}};
    for (const auto& c : cases) {
        fs::create_directories(c.swf.parent_path());
        const ProgramRun run = Pellwick({"export", doc.string(), "--swf", "--page", "-o", c.swf.string()});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        ASSERT_TRUE(fs::exists(c.page)) << run.out;
        EXPECT_TRUE(fs::exists(c.page.parent_path() / "swfobject.js")) << run.out;
        EXPECT_NE(ReadBytes(c.page.string()).find("\"Media/movie.swf\""), std::string::npos);
        EXPECT_EQ(fs::exists(c.page.parent_path() / "Media" / "movie.swf") || fs::exists(c.page.parent_path() / "media" / "movie.swf"), !c.warned);
        EXPECT_EQ(run.err.find("There is an inconsistency") != std::string::npos, c.warned) << run.err;
    }
    // A page that cannot be written one folder up leaves neither the movie
    // nor the page's script behind.
    const fs::path blocked = m_Folder / "blocked";
    fs::create_directories(blocked / "media");
    fs::create_directories(blocked / "movie.html");
    const ProgramRun run =
        Pellwick({"export", doc.string(), "--swf", "--page", "-o", (blocked / "media" / "movie.swf").string()});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("cannot write the page"), std::string::npos) << run.err;
    EXPECT_FALSE(fs::exists(blocked / "media" / "movie.swf"));
    EXPECT_FALSE(fs::exists(blocked / "swfobject.js"));
}

// Play in Web Browser writes the test movie and its page and hands the page
// to the user's browser; the stand-alone player is the program the
// settings name.
TEST_F(PublishDriver, PlayCommands)
{
    BuildMovingDocument();
    m_Doc.m_Loop = 1;
    platform::RegistryStore store;
    platform::ScopedRegistryStore scoped(store);
    const CRegistry settings;
    settings.WriteString("Software\\Pellwick", "PlayFolder", (m_Folder / "play").c_str());
    // The one style left that plays the SWF movie.
    settings.WriteDWord("Software\\Pellwick", "nSkillLevel", 779);
    platform::ShellOpenRecorder shell;
    const publish::PlayResult browser = publish::PlayInBrowser(m_Doc);
    ASSERT_TRUE(browser.ok) << browser.problem;
    EXPECT_EQ(browser.pagePath, (m_Folder / "play" / "~test.html").string());
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0].back(), browser.pagePath);
    const std::string page = ReadBytes(browser.pagePath);
    EXPECT_NE(page.find(" <param name=\"movie\" value=\"~player.swf\">"), std::string::npos);
    EXPECT_NE(page.find("<param name=\"loop\" value=\"true\">"), std::string::npos);
    EXPECT_NE(page.find("<BODY BGCOLOR=\"#f0c040\" LEFTMARGIN"), std::string::npos);
    EXPECT_TRUE(publish::ReadSwfFileDetails(browser.moviePath).read);

    // A clip played alone gets the clip's page: plain body, the fixed
    // version 5 codebase and no loop, whatever the movie's settings.
    CShapeSprite* clip = AddClip(Main(), "alone", {0});
    SwfExportOptions alone;
    alone.testedClip = clip->GetMovie();
    const publish::PlayResult played = publish::PlayInBrowser(m_Doc, false, alone);
    ASSERT_TRUE(played.ok) << played.problem;
    EXPECT_EQ(publish::ReadSwfFileDetails(played.moviePath).frameCount, 1);
    const std::string clipPage = ReadBytes(played.pagePath);
    EXPECT_NE(clipPage.find("#version=5,0,0,0\""), std::string::npos) << clipPage;
    EXPECT_NE(clipPage.find("<param name=\"loop\" value=\"false\">"), std::string::npos) << clipPage;
    EXPECT_NE(clipPage.find("<BODY BGCOLOR=\"#f0c040\">"), std::string::npos) << clipPage;

    publish::PlayResult player = publish::PlayInStandAlonePlayer(m_Doc);
    EXPECT_FALSE(player.ok);
    EXPECT_NE(player.problem.find("You do not have a stand-alone player"), std::string::npos);

    const fs::path script = m_Folder / "player.sh", seen = m_Folder / "seen.txt";
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" << seen.string() << "'\n";
    fs::permissions(script, fs::perms::owner_all);
    settings.WriteString("Software\\Pellwick", "StandAlonePlayer", script.c_str());
    player = publish::PlayInStandAlonePlayer(m_Doc);
    ASSERT_TRUE(player.ok) << player.problem;
    platform::WaitForWatchers();
    EXPECT_EQ(ReadBytes(seen), player.moviePath + "\n");

    // Under an HTML5 style neither plays the SWF movie: the browser shows
    // the movie's HTML5 page, its script in the page and its runtime beside
    // it, whatever the export settings; those stay as they were.
    settings.WriteDWord("Software\\Pellwick", "nSkillLevel", 6196);
    EXPECT_NE(publish::PlayInStandAlonePlayer(m_Doc).problem.find("can't display Html5 animation"), std::string::npos);
    m_Doc.m_Settings.m_nHtml5UseSubdir = 1;
    m_Doc.m_Settings.m_sHtml5Subdir = "js";
    m_Doc.m_Settings.m_bLoadJavascript = 1;
    m_Doc.m_Settings.m_bCanvasInTable = 1;
    const publish::PlayResult html5 = publish::PlayInBrowser(m_Doc);
    ASSERT_TRUE(html5.ok) << html5.problem;
    EXPECT_EQ(html5.pagePath, browser.pagePath);
    ASSERT_EQ(shell.opened.size(), 2u);
    EXPECT_EQ(shell.opened[1].back(), html5.pagePath);
    const std::string shown = ReadBytes(html5.pagePath);
    EXPECT_EQ(shown.find("~player.swf"), std::string::npos);
    EXPECT_NE(shown.find("<script type=\"text/javascript\" src=\"easeljs.min.js\"></script>"), std::string::npos);
    EXPECT_NE(shown.find("function init() {"), std::string::npos);
    EXPECT_NE(shown.find("<body onload=\"init();\""), std::string::npos);
    EXPECT_EQ(shown.find("<table>"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_Folder / "play" / "js"));
    EXPECT_EQ(m_Doc.m_Settings.m_nHtml5UseSubdir, 1);
    EXPECT_EQ(m_Doc.m_Settings.m_bLoadJavascript, 1);
    EXPECT_EQ(m_Doc.m_Settings.m_bCanvasInTable, 1);
}


// Preview Slideshow writes the slider's page beside the document, with its
// script inside, the slider runtime and the image bullets' picture, and
// opens it; a slider without slides shows nothing.
TEST_F(PublishDriver, PreviewSlideshowWritesTheSliderPageBesideTheDocument)
{
    platform::ShellOpenRecorder shell;
    m_Doc.SetDocFolder(m_Folder.string());
    m_Doc.m_JssorSlider = std::make_unique<CJssorSlider>();
    EXPECT_FALSE(publish::PreviewSlideshow(m_Doc, true).ok);
    fs::create_directories(m_Folder / "pics");
    std::ofstream(m_Folder / "pics" / "one.png") << "not looked at";
    m_Doc.m_JssorSlider->m_Record.Assign("$bsh$", "1");
    m_Doc.m_JssorSlider->m_Record.Assign("$ju$", "1");
    m_Doc.m_Settings.m_bLoadJavascript = 1;
    auto item = std::make_unique<CJssorSlideItem>();
    item->m_sImageFile = "pics/one.png";
    item->m_nWidth = 300;
    item->m_nHeight = 250;
    m_Doc.m_JssorSlider->AddItem(std::move(item));
    const publish::PlayResult preview = publish::PreviewSlideshow(m_Doc, true);
    ASSERT_TRUE(preview.ok) << preview.problem;
    EXPECT_EQ(preview.pagePath, (m_Folder / "~test.html").string());
    ASSERT_EQ(shell.opened.size(), 1u);
    EXPECT_EQ(shell.opened[0].back(), preview.pagePath);
    const std::string page = ReadBytes(preview.pagePath);
    EXPECT_NE(page.find("src=\"jssor.slider.min.js\""), std::string::npos) << page;
    EXPECT_NE(page.find("pics/one.png"), std::string::npos);
    EXPECT_NE(page.find("slider_1_init();"), std::string::npos);
    for (const char* left : {"jquery", "loading5.gif", "~test.js"})
        EXPECT_EQ(page.find(left), std::string::npos) << left;
    EXPECT_TRUE(fs::exists(m_Folder / "jssor.slider.min.js"));
    EXPECT_TRUE(fs::exists(m_Folder / "pics" / "bullets.png"));
    EXPECT_EQ(m_Doc.m_Settings.m_bLoadJavascript, 1);
}

TEST(CaptureNaming, FromTheChosenFirstFile)
{
    struct Case { const char* path; const char* prefix; const char* extension; int first; const char* problem; };
    for (const Case& c : {Case{"/shots/frame12.jpg", "/shots/frame", "jpg", 12, ""},
                          {"/shots/frame.jpg", "/shots/frame", "jpg", 1, ""},
                          {"/shots/2024/7.png", "/shots/2024/", "png", 7, ""},
                          // A bare name of digits keeps its number: not "2" and 24.
                          {"2024.png", "", "png", 2024, ""},
                          {"/shots/frame0.bmp", "/shots/frame", "bmp", 0, ""},
                          {"/shots/frame.JPG", "", "", 0, "File extension is not supported."},
                          {"/shots/frame.gif", "", "", 0, "File extension is not supported."},
                          {"/shots.d/frame", "", "", 0, "Missing file extension."}}) {
        publish::CaptureNaming naming;
        std::string problem;
        EXPECT_EQ(publish::CaptureNamingFromPath(c.path, naming, problem), *c.problem == '\0') << c.path;
        EXPECT_EQ(problem, c.problem) << c.path;
        if (problem.empty()) {
            EXPECT_EQ(naming.prefix, c.prefix) << c.path;
            EXPECT_EQ(naming.extension, c.extension) << c.path;
            EXPECT_EQ(naming.firstNumber, c.first) << c.path;
        }
    }
    // Numbers are filled to the width asked for; a shortfall beyond five
    // digits gets no zeros.
    EXPECT_EQ(publish::CaptureFileName("/shots/frame", 12, "jpg"), "/shots/frame00012.jpg");
    EXPECT_EQ(publish::CaptureFileName("shot", 7, "png", 2), "shot07.png");
    EXPECT_EQ(publish::CaptureFileName("shot", 18, "png", 2), "shot18.png");
    EXPECT_EQ(publish::CaptureFileName("shot", 7, "png", 1), "shot7.png");
    EXPECT_EQ(publish::CaptureFileName("shot", 12, "png", 8), "shot12.png");
    EXPECT_EQ(publish::GifDelay(10), 10);
    EXPECT_EQ(publish::GifDelay(24), 4);
    EXPECT_EQ(publish::GifDelay(0), 100);
    EXPECT_EQ(publish::GifDelay(200), 1);

    using Args = std::vector<std::string>;
    const struct {
        publish::GifOptions options;
        Args before, after;
    } gifs[] = {
        {{}, {"-delay", "10x100"}, {"-loop", "0"}},  // the frame rate's delay, for ever
        {{100, 0, publish::GifLayers::Optimize}, {"-layers", "Optimize", "-delay", "10x100"}, {"-loop", "0"}},
        {{255, 3, publish::GifLayers::OptimizePlus}, {"-layers", "OptimizePlus", "-delay", "25x100"}, {"-loop", "3"}},
        {{5, 10, publish::GifLayers::BestQuality}, {"-delay", "0x100"}, {"-loop", "10"}},
    };
    for (const auto& g : gifs) {
        EXPECT_EQ(publish::GifArgumentsBefore(g.options, 10), g.before) << g.options.delayMs;
        EXPECT_EQ(publish::GifArgumentsAfter(g.options), g.after) << g.options.loops;
        EXPECT_EQ(publish::GifOptionsProblem(g.options), "");
    }
    EXPECT_NE(publish::GifOptionsProblem({4, 0}), "");
    EXPECT_NE(publish::GifOptionsProblem({0, -1}), "");
}

class PublishCommand : public PublishFixture {};

TEST_F(PublishCommand, ArgumentsItRefuses)
{
    const std::string doc = SaveMovingDocument().string();
    const std::string out = (m_Folder / "out").string();
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"export", doc, "--frames", out, "--page"},
             {"export", doc, "--avi", out + ".avi", "--gif", out + ".gif"},
             {"export", doc, "--frames", out, "--format", "tif"},
             {"export", doc, "--gif", out + ".gif", "--codec", "mjpeg"},
             {"export", doc, "--gif", out + ".gif", "-o", out + ".swf"},
             {"export", doc, "--gif", out + ".gif", "--delay", "4"},
             {"export", doc, "--gif", out + ".gif", "--delay", "10001"},
             {"export", doc, "--gif", out + ".gif", "--loops", "11"},
             {"export", doc, "--gif", out + ".gif", "--loops", "x"},
             {"export", doc, "--avi", out + ".avi", "--delay", "100"},
             {"export", doc, "--avi"}})
        EXPECT_EQ(Pellwick(args).exitCode, 2) << args[2] << " " << args.back();

    const ProgramRun codec = Pellwick({"export", doc, "--avi", out + ".avi", "--codec", "nonesuch"});
    EXPECT_EQ(codec.exitCode, 1);
    EXPECT_NE(codec.err.find("no video encoder \"nonesuch\""), std::string::npos) << codec.err;
    EXPECT_NE(codec.err.find("mjpeg"), std::string::npos) << codec.err;
    EXPECT_FALSE(fs::exists(out + ".avi"));
}

// A folder that cannot be written and a file-size limit: a message, a
// non-zero exit and nothing left behind, whatever the output.
TEST_F(PublishCommand, AFailedWriteLeavesNoHalfFile)
{
    const std::string doc = SaveMovingDocument().string();
    const fs::path locked = m_Folder / "locked";
    fs::create_directory(locked);
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    const bool root = ::geteuid() == 0;
    const std::vector<std::vector<std::string>> outputs = {
        {"--swf", "--page", "-o", "movie.swf"}, {"--avi", "movie.avi"}, {"--mp4", "movie.mp4"},
        {"--gif", "movie.gif"}, {"--frames", "frames"}};
    for (const std::vector<std::string>& output : outputs) {
        std::vector<std::string> args{"export", doc};
        for (const std::string& arg : output)
            args.push_back(arg.find('.') != std::string::npos || arg == "frames" ? (locked / arg).string() : arg);
        if (!root) {
            const ProgramRun run = Pellwick(args);
            EXPECT_EQ(run.exitCode, 1) << output[0] << run.err;
            EXPECT_NE(run.err.find("pellwick: "), std::string::npos) << output[0];
            EXPECT_EQ(run.out.find("player version"), std::string::npos) << output[0];
            EXPECT_TRUE(fs::is_empty(locked)) << output[0];
        }
    }
    fs::permissions(locked, fs::perms::owner_all);

    // A file-size limit of one block stops every picture and video part way,
    // whether the signal it raises is ignored or left to kill.
    const fs::path limited = m_Folder / "limited";
    for (const std::vector<std::string>& output : outputs) {
        if (output[0] == "--swf")
            continue;
        for (const std::string signal : {"trap '' XFSZ; ", ""}) {
            fs::remove_all(limited);
            fs::create_directory(limited);
            std::string command = signal + "ulimit -f 1; PELLWICK_HOME='" PELLWICK_BUILD_DIR "/resources' exec '" +
                                  std::string(PELLWICK_PROGRAM) + "' export '" + doc + "' " + output[0] + " '" +
                                  (limited / output[1]).string() + "'";
            const ProgramRun run = RunShell(command);
            EXPECT_EQ(run.exitCode, 1) << output[0] << signal << run.err;
            EXPECT_NE(run.err.find("pellwick: cannot write"), std::string::npos) << output[0] << run.err;
            // The folder of frames the export made goes with its pictures.
            EXPECT_EQ(Entries(limited), std::set<std::string>{}) << output[0] << signal;
        }
    }
}

namespace {

// Every entry of a folder and below it, as paths relative to it.
std::set<std::string> Tree(const fs::path& folder)
{
    std::set<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.insert(fs::relative(entry.path(), folder).string());
    return names;
}

}  // namespace

// A GIF named through a link is written through it, as every other output
// is: the link stays and the file it names gets the movie.
TEST_F(PublishCommand, AGifIsWrittenThroughALink)
{
    const std::string doc = SaveMovingDocument().string();
    fs::create_directory(m_Folder / "real");
    std::ofstream(m_Folder / "real" / "target.gif") << "old";
    fs::create_symlink("real/target.gif", m_Folder / "movie.gif");
    const ProgramRun run = Pellwick({"export", doc, "--gif", (m_Folder / "movie.gif").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(fs::is_symlink(m_Folder / "movie.gif"));
    EXPECT_TRUE(ReadBytes(m_Folder / "real" / "target.gif").starts_with("GIF89a"));
    EXPECT_EQ(Tree(m_Folder / "real"), std::set<std::string>{"target.gif"});
}

// `pellwick play` plays in the style start-up would run: a fresh install's
// is HTML5, and a retired style stored by an older version opens as HTML5
// too, so neither plays the SWF movie. The page is written beside the
// document, the play folder of an opened one.
TEST_F(PublishCommand, PlayFollowsTheStyleTheProgramRuns)
{
    const std::string doc = SaveMovingDocument().string();
    const fs::path bin = m_Folder / "bin", opened = m_Folder / "opened.txt";
    fs::create_directories(bin);
    std::ofstream(bin / "xdg-open") << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << opened.string() << "'\n";
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    const struct {
        const char* name;
        const char* stored;  // registry lines, none for a fresh install
    } cases[] = {
        {"fresh", nullptr},
        {"retired", "\"nSkillLevel\"=dword:00008148\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path config = m_Folder / c.name / "config", data = m_Folder / c.name / "data";
        fs::create_directories(config / "pellwick");
        fs::create_directories(data);
        if (c.stored)
            std::ofstream(config / "pellwick" / "registry.reg")
                << "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\\Software\\Pellwick]\n" << c.stored;
        const std::string env = "PATH='" + bin.string() + "':\"$PATH\" XDG_CONFIG_HOME='" + config.string() +
                                "' XDG_DATA_HOME='" + data.string() + "' PELLWICK_HOME='" PELLWICK_BUILD_DIR
                                "/resources' '" PELLWICK_PROGRAM "' play '" + doc + "'";
        const ProgramRun player = RunShell(env + " --player");
        EXPECT_NE(player.exitCode, 0);
        EXPECT_NE(player.err.find("Stand-alone Flash player can't display Html5 animation. Use Play in Web Browser."),
                  std::string::npos)
            << player.err;
        fs::remove(opened);
        const ProgramRun browser = RunShell(env);
        ASSERT_EQ(browser.exitCode, 0) << browser.err;
        const std::string pagePath = browser.out.substr(0, browser.out.find('\n'));
        // The opened document plays beside itself.
        EXPECT_EQ(fs::path(pagePath), fs::path(doc).parent_path() / "~test.html");
        EXPECT_EQ(ReadBytes(opened), pagePath + "\n");
        const std::string page = ReadBytes(pagePath);
        EXPECT_EQ(page.find("~player.swf"), std::string::npos);
        EXPECT_NE(page.find("easeljs.min.js"), std::string::npos);
    }
}

namespace {

// Runs `pellwick export DOC OUTPUT...` in `out` with TMPDIR `temp` and ends
// it by `signal` once the first progress line shows frames being written (or
// when it ends by itself); the shell's status of the program.
ProgramRun ExportUntilSignalled(const fs::path& doc, const std::string& output, const fs::path& out,
                                const fs::path& temp, const std::string& signal)
{
    const fs::path err = out.parent_path() / (out.filename().string() + ".err");
    // The log is emptied before the program starts: its own redirection
    // may come after the first look for a progress line, which would then
    // find the line of an earlier run.
    const std::string script =
        "cd '" + out.string() + "' || exit 1; : >'" + err.string() + "'; PELLWICK_PROGRESS_MS=0 TMPDIR='" + temp.string() +
        "' PELLWICK_HOME='" PELLWICK_BUILD_DIR "/resources' '" PELLWICK_PROGRAM "' export '" + doc.string() + "' " +
        output + " 2>'" + err.string() + "' & pid=$!; "
        "while kill -0 $pid 2>/dev/null && ! grep -q '^frame ' '" + err.string() + "'; do sleep 0.05; done; "
        "kill -" + signal + " $pid; wait $pid; echo $? $pid";
    return RunProgram("/bin/sh", {"-c", script});
}

}  // namespace

// SIGTERM or SIGINT in the middle of a long GIF or frame export: the program
// ends as the signal ends it, and neither a hidden file beside the target,
// nor a picture written so far, nor anything in the temporary folder is
// left. The pictures of an earlier export in that folder stay as they were,
// every one of them.
TEST_F(PublishCommand, AnInterruptedExportLeavesNothing)
{
    BuildMovingDocument();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(1000);
    const fs::path doc = m_Folder / "long.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1);
    std::set<std::string> earlier = {"shots", "tmp"};
    for (int i = 1; i <= 66; ++i)
        earlier.insert("shots/" + publish::CaptureFileName("capture", i, "png"));
    for (const std::string output : {"--gif a.gif", "--frames shots"}) {
        for (const std::string signal : {"TERM", "INT"}) {
            const fs::path out = m_Folder / (output.substr(2, 3) + signal), temp = out / "tmp";
            fs::create_directories(temp);
            fs::create_directories(out / "shots");
            const bool frames = output == "--frames shots";
            for (int i = 1; frames && i <= 66; ++i)
                std::ofstream(out / "shots" / publish::CaptureFileName("capture", i, "png")) << "earlier " << i;
            const ProgramRun run = ExportUntilSignalled(doc, output, out, temp, signal);
            const int expected = 128 + (signal == "TERM" ? SIGTERM : SIGINT);
            EXPECT_EQ(run.out.substr(0, run.out.find(' ')), std::to_string(expected)) << output << signal << run.err;
            EXPECT_EQ(Tree(out), frames ? earlier : (std::set<std::string>{"shots", "tmp"})) << output << signal;
            for (int i = 1; frames && i <= 66; ++i)
                EXPECT_EQ(ReadBytes(out / "shots" / publish::CaptureFileName("capture", i, "png")),
                          "earlier " + std::to_string(i))
                    << signal << i;
        }
    }
}

// A program killed outright cannot clean up: its temporaries carry its
// process id, and the next program that writes beside them, or makes its
// own temporary folder, removes those whose program is gone. What belongs
// to a program still running, and what only looks similar, stays.
TEST_F(PublishCommand, TheLeftoversOfAKilledProgramAreRemovedByTheNext)
{
    BuildMovingDocument();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(1000);
    const fs::path doc = m_Folder / "long.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1);
    const fs::path out = m_Folder / "out", temp = m_Folder / "tmp";
    fs::create_directories(out);
    fs::create_directories(temp);
    // Each killed program leaves a hidden file beside its target and its
    // temporary folder, both named after it; the next one takes them away.
    for (const std::string output : {"--gif a.gif", "--mp4 a.mp4"}) {
        const ProgramRun run = ExportUntilSignalled(doc, output, out, temp, "KILL");
        ASSERT_EQ(run.out.substr(0, run.out.find(' ')), std::to_string(128 + SIGKILL)) << output << run.err;
        const long pid = std::stol(run.out.substr(run.out.find(' ') + 1));
        std::set<long> left, folders;
        for (const std::string& name : Entries(out))
            left.insert(platform::HiddenTemporaryMaker(name));
        for (const std::string& name : Entries(temp))
            folders.insert(platform::TempFolderMaker(name));
        EXPECT_EQ(left, std::set<long>{pid}) << output << testing::PrintToString(Entries(out));
        EXPECT_EQ(folders, std::set<long>{pid}) << output << testing::PrintToString(Entries(temp));
    }

    // A program gone and this test's own, which runs.
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    const std::string dead = std::to_string(child), alive = std::to_string(::getpid());
    fs::create_directories(out / (".pellwick-staged-" + dead + "-a1b2c3") / "page");
    fs::create_directories(out / (".pellwick-staged-" + alive + "-a1b2c3"));
    fs::create_directories(temp / ("pellwick-" + alive + "-a1b2c3"));
    fs::create_directories(temp / "pellwick-chromium-a1b2c3");
    for (const std::string& name : {".b.gif.~" + alive + "-0", ".b.gif.~" + dead + "-x", "notes.~" + dead + "-0"})
        std::ofstream(out / name) << "kept";
    fs::create_symlink("a.gif", out / (".c.gif.~" + dead + "-0"));

    const ProgramRun next = RunShell("cd '" + out.string() + "' && TMPDIR='" + temp.string() + "' PELLWICK_HOME='"
                                     PELLWICK_BUILD_DIR "/resources' '" PELLWICK_PROGRAM "' export '" +
                                     SaveMovingDocument().string() + "' --gif a.gif");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(Entries(out), (std::set<std::string>{"a.gif", ".b.gif.~" + alive + "-0", ".b.gif.~" + dead + "-x",
                                                "notes.~" + dead + "-0", ".c.gif.~" + dead + "-0",
                                                ".pellwick-staged-" + alive + "-a1b2c3"}));
    EXPECT_EQ(Entries(temp), (std::set<std::string>{"pellwick-" + alive + "-a1b2c3", "pellwick-chromium-a1b2c3"}));
}

// Pictures keep the names given, whatever their letters, in any folder that
// exists; a folder that does not exist is refused and not made.
TEST_F(PublishCommand, FramesKeepTheirNamesAndMakeNoMissingFolders)
{
    const std::string doc = SaveMovingDocument().string();
    fs::create_directory(m_Folder / "named");
    fs::create_directory(m_Folder / "ü dir");
    struct Case { std::string target; int exitCode; std::string first, problem; };
    for (const Case& c : {Case{"named/é.png", 0, "named/é1.png", ""},
                          Case{"ü dir", 0, "ü dir/capture00001.png", ""},
                          Case{"new dir", 0, "new dir/capture00001.png", ""},
                          Case{"missing/sub/shot.png", 1, "", "the folder " + (m_Folder / "missing/sub").string() +
                                                                 " does not exist"},
                          Case{"missing/sub", 1, "", "the folder " + (m_Folder / "missing").string() +
                                                         " does not exist"}}) {
        const ProgramRun run = Pellwick({"export", doc, "--frames", (m_Folder / c.target).string()});
        EXPECT_EQ(run.exitCode, c.exitCode) << c.target << run.err;
        if (!c.first.empty()) {
            EXPECT_TRUE(fs::exists(m_Folder / c.first)) << c.target;
        } else {
            EXPECT_NE(run.err.find(c.problem), std::string::npos) << c.target << run.err;
        }
    }
    EXPECT_FALSE(fs::exists(m_Folder / "missing"));
    EXPECT_EQ(Tree(m_Folder / "named").size(), static_cast<std::size_t>(kFrames));
}

// Exports of several files write them all or none: when a file cannot be
// written (a full disk, here a file-size limit, or a page that may not be
// replaced) the folder is as it was, the old movie included, and a failed
// export names no player version.
TEST_F(PublishCommand, AMultiFileExportAppearsWholeOrNotAtAll)
{
    BuildMovingDocument();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(400);
    const fs::path doc = m_Folder / "long.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(doc), 1);
    const fs::path out = m_Folder / "out";
    struct Case { const char* name; std::vector<std::string> args; const char* limit; const char* readOnly; };
    for (const Case& c : {Case{"swf page, full disk", {"--swf", "--page", "-o", "movie.swf"}, "ulimit -f 8; ", ""},
                          Case{"swf page, page read-only", {"--swf", "--page", "-o", "movie.swf"}, "", "movie.html"},
                          Case{"swf alone, full disk", {"--swf", "-o", "movie.swf"}, "ulimit -f 1; ", ""},
                          Case{"html5, full disk", {"--html5", "-o", "page.html"}, "ulimit -f 32; ", ""},
                          Case{"html5, runtime read-only", {"--html5", "-o", "page.html"}, "", "vornjs.min.js"}}) {
        fs::remove_all(out);
        fs::create_directory(out);
        std::ofstream(out / "movie.swf") << "old";
        if (*c.readOnly) {
            std::ofstream(out / c.readOnly) << "kept";
            fs::permissions(out / c.readOnly, fs::perms::owner_read);
        }
        const std::set<std::string> before = Tree(out);
        std::string command = std::string("trap '' XFSZ; ") + c.limit + "cd '" + out.string() +
                              "' && PELLWICK_HOME='" PELLWICK_BUILD_DIR "/resources' exec '" PELLWICK_PROGRAM
                              "' export '" + doc.string() + "'";
        for (const std::string& arg : c.args)
            command += " '" + arg + "'";
        const ProgramRun run = RunShell(command);
        EXPECT_EQ(run.exitCode, 1) << c.name << run.err;
        EXPECT_EQ(run.out.find("player version"), std::string::npos) << c.name << run.out;
        EXPECT_EQ(Tree(out), before) << c.name << run.err;
        EXPECT_EQ(ReadBytes(out / "movie.swf"), "old") << c.name;
    }
    // Without a limit the same exports put every file in place.
    fs::remove_all(out);
    fs::create_directory(out);
    for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
             {"--swf", "--page", "-o", (out / "movie.swf").string()}, {"--html5", "-o", (out / "page.html").string()}}) {
        std::vector<std::string> all{"export", doc.string()};
        all.insert(all.end(), args.begin(), args.end());
        const ProgramRun run = Pellwick(all);
        EXPECT_EQ(run.exitCode, 0) << args[0] << run.err;
    }
    const std::set<std::string> written = Tree(out);
    for (const char* name : {"movie.swf", "movie.html", "swfobject.js", "page.html"})
        EXPECT_EQ(written.count(name), 1u) << name;
    for (const std::string& name : written)
        EXPECT_FALSE(name.starts_with(".")) << name;
}

// Links planted in the output folder under the names an export adds beside
// the file named (its page, scripts, runtime and frames) are replaced, and
// the files they lead to stay as they were; the file named on the command
// line is still written through its link.
TEST_F(PublishCommand, AddedFilesReplaceLinksTheNamedOneIsWrittenThrough)
{
    const std::string doc = SaveMovingDocument().string();
    const fs::path out = m_Folder / "out", outside = m_Folder / "outside";
    struct Case {
        std::vector<std::string> args;
        std::string named;
        std::vector<std::string> added;
    };
    for (const Case& c : {Case{{"--swf", "--page", "-o"}, "movie.swf", {"movie.html", "swfobject.js"}},
                          Case{{"--html5", "-o"}, "page.html", {"page.js", "vornjs.min.js", "LICENSES.txt"}},
                          Case{{"--frames"}, "", {"capture00001.png", "capture00007.png"}}}) {
        fs::remove_all(out);
        fs::remove_all(outside);
        fs::create_directories(out);
        fs::create_directories(outside);
        std::vector<std::string> links = c.added;
        if (!c.named.empty())
            links.push_back(c.named);
        for (const std::string& name : links) {
            std::ofstream(outside / name) << "kept";
            fs::create_symlink(outside / name, out / name);
        }
        std::vector<std::string> args{"export", doc};
        args.insert(args.end(), c.args.begin(), c.args.end());
        args.push_back(c.named.empty() ? out.string() : (out / c.named).string());
        const ProgramRun run = Pellwick(args);
        ASSERT_EQ(run.exitCode, 0) << c.args[0] << run.err;
        for (const std::string& name : c.added) {
            EXPECT_EQ(ReadBytes(outside / name), "kept") << c.args[0] << " " << name;
            EXPECT_FALSE(fs::is_symlink(out / name)) << c.args[0] << " " << name;
            EXPECT_GT(fs::file_size(out / name), 4u) << c.args[0] << " " << name;
        }
        if (!c.named.empty()) {
            EXPECT_TRUE(fs::is_symlink(out / c.named)) << c.args[0];
            EXPECT_NE(ReadBytes(outside / c.named), "kept") << c.args[0];
        }
    }
}
