// Where a library clip is placed: the usage list, its count and the
// placements collected, and the same through pellwick info.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "PublishFixture.h"
#include "document/LibraryItems.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "publish/MovieUsage.h"

class MovieUsage : public PublishFixture {
protected:
    MovieUsage()
    {
        m_Clip = new CZevMovie;
        m_Clip->m_IsMainMovie = 0;
        m_Clip->m_Linkage = "Star";
        m_Clip->AddKeyFrame(CVKeyFrame::CreateEmpty());
        m_Doc.AddLibMovieClip(new CLibMovieClip(m_Clip), true);
    }

    // A definition of `owner` showing the library clip, placed in key frame
    // `k` of `owner` unless k is -1.
    template <class Definition = CShapeSprite, class Record = CSpriteByFrame>
    Definition* Instance(CZevMovie& owner, const char* name, int k, CZevMovie* timeline = nullptr)
    {
        auto* definition = new Definition(name);
        definition->InitMovie(m_Doc, timeline ? timeline : m_Clip);
        owner.AddShapeParent(definition);
        if (k >= 0) {
            auto* record = new Record;
            record->SetShape(definition);
            owner.GetKeyFrame(k)->AddShape(record);
        }
        return definition;
    }

    std::vector<std::string> Paths()
    {
        std::vector<std::string> paths;
        publish::FindMovieUses(nullptr, nullptr, Main(), *m_Clip, "Main Movie", paths);
        return paths;
    }
    int Count()
    {
        int count = 0;
        publish::CountMovieUses(m_Doc, nullptr, nullptr, Main(), *m_Clip, count);
        return count;
    }

    CZevMovie* m_Clip;
};

// Placed in the main movie and inside another clip: two paths; a definition
// no key frame uses is neither listed nor counted.
TEST_F(MovieUsage, EachPlacementGivesAPathFromTheMainMovie)
{
    Instance(Main(), "star1", 0);
    Instance(Main(), "unplaced", -1);
    CShapeSprite* outer = AddClip(Main(), "outer", {0});
    Instance(*outer->GetMovie(), "star2", 0);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"Main Movie/star1", "Main Movie/outer/star2"}));
    EXPECT_EQ(Count(), 2);

    std::vector<publish::CMovieUsage> usages;
    publish::CollectMovieUsages(nullptr, nullptr, Main(), *m_Clip, usages);
    ASSERT_EQ(usages.size(), 2u);
    EXPECT_EQ(usages[0].movie, &Main());
    EXPECT_EQ(usages[1].movie, outer->GetMovie());
}

// A clip in a button's Over state is listed also with the state's name; the
// count goes through symbol glyphs, which the list does not.
TEST_F(MovieUsage, ButtonStatesAreListedAndGlyphsCounted)
{
    auto* states = new CZevMovie;
    states->m_IsMainMovie = 0;
    for (int k = 0; k < 3; ++k)
        states->AddKeyFrame(CVKeyFrame::CreateEmpty());
    Instance<CShapeButton, CButtonByFrame>(Main(), "btn", 0, states);
    Instance(*states, "glow", 1);
    EXPECT_EQ(Paths(), (std::vector<std::string>{"Main Movie/btn/glow", "Main Movie/glow Over"}));
    EXPECT_EQ(Count(), 1);

    auto* glyphOwner = new CShapeSprite("glyphs");
    glyphOwner->InitMovie(m_Doc);
    glyphOwner->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    Main().AddSymbolGlyphParent(glyphOwner);
    Instance(*glyphOwner->GetMovie(), "inGlyph", 0);
    EXPECT_EQ(Count(), 2);
    EXPECT_EQ(Paths().size(), 2u);
}

// pellwick info lists every library clip with its count and placements.
TEST_F(MovieUsage, InfoListsTheClipUses)
{
    BuildMovingDocument();
    Instance(Main(), "star1", 0);
    CShapeSprite* outer = AddClip(Main(), "outer", {0});
    Instance(*outer->GetMovie(), "star2", 0);
    const auto path = m_Folder / "uses.zev";
    ASSERT_EQ(m_Doc.OnSaveDocument(path), 1) << m_Messages.LastText();
    const ProgramRun run = Pellwick({"info", path.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto info = nlohmann::json::parse(run.out);
    ASSERT_EQ(info["clipUses"].size(), 1u) << run.out;
    EXPECT_EQ(info["clipUses"][0]["name"], "Star");
    EXPECT_EQ(info["clipUses"][0]["uses"], 2);
    EXPECT_EQ(info["clipUses"][0]["placements"],
              nlohmann::json::array({"Main Movie/star1", "Main Movie/outer/star2"}));
}
