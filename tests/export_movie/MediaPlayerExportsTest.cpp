// The preview movie's ExportAssets: component clips only, the used styles'
// skin images from 17000 and the video holder.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExportFixture.h"
#include "document/LibraryItems.h"
#include "export/swf/MediaPlayerExports.h"
#include "model/shape/component/ComponentSkins.h"

namespace {

// Takes the place of the byte writer: the three overridden calls put tag codes, 16-bit words and
// strings into lists of their own, so a test can check each sequence but not how words and strings
// interleave.
struct Recorder : CExportSwf {
    void BeginTag(int code) override { tags.push_back(code); }
    void WriteUI16(int v) override { words.push_back(v); }
    void WriteString(std::string_view text, int) override { names.emplace_back(text); }
    std::vector<int> tags, words;
    std::vector<std::string> names;
};

class MediaPlayerExports : public ExportFixture {
protected:
    CZevMovie* AddLibraryClip(const std::string& linkage, int id, bool component)
    {
        auto* movie = new CZevMovie;
        movie->m_Linkage = linkage;
        // No export runs in these tests, so the id that one would leave on the timeline is set by
        // hand; 0 plays the part of a clip that was not written.
        movie->SetSwfCharacterId(id);
        auto* entry = new CLibMovieClip(movie);
        entry->m_IsComponent = component ? 1 : 0;
        m_Doc.AddLibMovieClip(entry, true);
        return movie;
    }
    void AddStyle(const std::string& name, std::vector<std::string> images, bool used)
    {
        auto* style = new CMediaPlayerStyle;
        style->m_Name = name;
        style->m_Images = std::move(images);
        style->m_bUsed = used ? 1 : 0;
        m_Doc.m_MediaPlayerStyles.Add(style);
    }
};

TEST_F(MediaPlayerExports, SkinsAndTheHolderButNoPlainLinkedClip)
{
    Recorder nothing;
    WriteMediaPlayerExports(nothing, m_Doc);
    EXPECT_TRUE(nothing.tags.empty());

    AddLibraryClip("PlainClip", 4, false);
    AddStyle("Unused", {"x.png"}, false);
    AddStyle("Dark Blue", {"/skins/play.png", "stop.png", "bar.gif"}, true);
    m_Doc.m_VideoHolderId = 9;
    Recorder r;
    WriteMediaPlayerExports(r, m_Doc);
    ASSERT_EQ(r.tags, std::vector<int>{56});
    // The first word is the count: three skin images and the holder make 4. The unused style's
    // image takes no number, so the ids start at 17000 with the first used one.
    EXPECT_EQ(r.words, (std::vector<int>{4, 17000, 17001, 17002, 9}));
    // A skin's name is the style's name without its blank, an underscore, and the file name
    // without folder and extension: "/skins/play.png" of "Dark Blue" gives DarkBlue_play.
    EXPECT_EQ(r.names, (std::vector<std::string>{"DarkBlue_play", "DarkBlue_stop", "DarkBlue_bar", "VC8_VideoHolder"}));

    // A component clip written in this export leads the list; one not
    // written (id 0) is left out.
    AddLibraryClip("MediaPlayback", 6, true);
    AddLibraryClip("NotWritten", 0, true);
    Recorder withComponent;
    WriteMediaPlayerExports(withComponent, m_Doc);
    EXPECT_EQ(withComponent.words, (std::vector<int>{5, 6, 17000, 17001, 17002, 9}));
    EXPECT_EQ(withComponent.names.front(), "MediaPlayback");
}

}  // namespace
