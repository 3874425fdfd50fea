// What an ActionScript 2 movie takes of its slide shows' files: each
// embedded picture once under its name, a missing picture told and left
// out, a sound kind without an SWF form left out, and the transitions
// picture when the document asks for it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "../support/SwfTags.h"
#include "ExportFixture.h"
#include "export/swf/SwfMovieExport.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/component/ComponentParts.h"
#include "model/shape/component/ShapeComponent.h"
#include "platform/Folders.h"
#include "platform/PngFile.h"
#include "platform/StoredFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDefineSound = 14, kDefineBitsJpeg2 = 21, kDefineBitsLossless2 = 36, kExportAssets = 56;

class SlideShowMedia : public ExportFixture {
protected:
    SlideShowMedia() : m_Folder(platform::TempFolder() / "slide-show-media") { fs::create_directories(m_Folder); }
    ~SlideShowMedia() override
    {
        std::error_code ignored;
        fs::remove_all(m_Folder, ignored);
    }
    void AddSlide(CShapeSlideShow& show, const std::string& image, int external, const std::string& sound = "")
    {
        auto slide = std::make_unique<CSlidePage>();
        slide->SetImageFile(image);
        slide->SetImageEmbedLoad(external);
        slide->SetField("$au$", sound);
        slide->SetField("$es$", "0");
        slide->SetTransitionId("1");
        show.AddSlidePage(std::move(slide));
    }
    // The exported movie's tags of a code.
    std::vector<swf_read::Tag> Tags(const swf_read::Movie& movie, int code)
    {
        std::vector<swf_read::Tag> out;
        std::copy_if(movie.tags.begin(), movie.tags.end(), std::back_inserter(out),
                     [&](const swf_read::Tag& t) { return t.code == code; });
        return out;
    }
    static bool Names(const swf_read::Tag& tag, const std::string& name)
    {
        return std::search(tag.body.begin(), tag.body.end(), name.begin(), name.end()) != tag.body.end();
    }

    fs::path m_Folder;
};

TEST_F(SlideShowMedia, EachPictureOnceAMissingOneToldAndTheTransitionsPictureOnRequest)
{
    const std::uint32_t pixels[4] = {0x00FF0000, 0x00FF0000, 0x00FF0000, 0x00FF0000};
    const fs::path picture = m_Folder / "red.png";
    ASSERT_TRUE(platform::WritePngFile(picture, 2, 2, pixels, 2));
    std::ofstream(m_Folder / "tune.ogg") << "OggS not really";
    const std::string missing = (m_Folder / "gone.png").string();

    auto* show = new CShapeSlideShow("show");
    show->m_Visible = 1;
    AddSlide(*show, picture.string(), 0, (m_Folder / "tune.ogg").string());
    // Stored as a chosen file is; the message shows it as the system writes it.
    AddSlide(*show, platform::StoredPathOf(missing), 0);
    AddSlide(*show, (m_Folder / "beside.png").string(), 1);
    AddSlide(*show, picture.string(), 0);
    Main().AddShapeParent(show);
    Place<CSlideShowByFrame>(show, 0, 40.0f, 40.0f);

    const fs::path out = m_Folder / "show.swf";
    SwfExportResult result = ExportSwfMovie(m_Doc, out.string(), {});
    ASSERT_TRUE(result.ok) << result.problem;
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0].text, "Can't find slide image " + missing);
    swf_read::Movie movie = swf_read::ReadMovie(out);
    EXPECT_EQ(Tags(movie, kDefineBitsJpeg2).size(), 1u) << "red.png once";
    EXPECT_TRUE(Tags(movie, kDefineSound).empty()) << "an ogg sound has no SWF form";
    std::vector<swf_read::Tag> assets = Tags(movie, kExportAssets);
    ASSERT_EQ(assets.size(), 1u);
    EXPECT_TRUE(Names(assets[0], "VC8_SLIDEIMAGE_1")) << "the last of the two slides that show it";
    EXPECT_FALSE(Names(assets[0], "VC8_SLIDEIMAGE_0")) << "the missing picture has no definition";
    EXPECT_FALSE(Names(assets[0], "VC8_SLIDESOUND_0"));

    // The document's option embeds the program's transitions picture too.
    m_Doc.m_AdvancedExportFlag = 1;
    result = ExportSwfMovie(m_Doc, out.string(), {});
    ASSERT_TRUE(result.ok) << result.problem;
    movie = swf_read::ReadMovie(out);
    EXPECT_EQ(Tags(movie, kDefineBitsJpeg2).size() + Tags(movie, kDefineBitsLossless2).size(), 2u);
}

// A slide sound the writer cannot read stops the export at once: the
// reader's text is told, the step is the problem, and the movie already
// there stays as it was.
TEST_F(SlideShowMedia, ASlideSoundThatCannotBeReadStopsTheExport)
{
    const std::uint32_t pixels[4] = {0x00FF0000, 0x00FF0000, 0x00FF0000, 0x00FF0000};
    const fs::path picture = m_Folder / "red.png";
    ASSERT_TRUE(platform::WritePngFile(picture, 2, 2, pixels, 2));
    std::ofstream(m_Folder / "tune.wav") << "not a wave";
    auto* show = new CShapeSlideShow("show");
    show->m_Visible = 1;
    AddSlide(*show, picture.string(), 0, (m_Folder / "tune.wav").string());
    AddSlide(*show, picture.string(), 0);
    Main().AddShapeParent(show);
    Place<CSlideShowByFrame>(show, 0, 40.0f, 40.0f);
    const fs::path out = m_Folder / "show.swf";
    std::ofstream(out) << "kept";

    const SwfExportResult result = ExportSwfMovie(m_Doc, out.string(), {});
    EXPECT_FALSE(result.ok);
    EXPECT_EQ(result.problem, "the slide shows' pictures could not be written");
    EXPECT_EQ(m_Messages.LastText(), "Can't locate a RIFF");
    std::ifstream kept(out);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "kept");
}

}  // namespace
