#include "model/holder/CurrentMovieGuard.h"
#include "model/holder/ZevMovieHolder.h"

#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/ModelStrings.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/sprite/ShapeSprite.h"

#include <gtest/gtest.h>

namespace {

// A movie that says when it is deleted.
class WatchedMovie : public CZevMovie {
public:
    explicit WatchedMovie(bool* deleted = nullptr) : m_Deleted(deleted) {}
    ~WatchedMovie() override
    {
        if (m_Deleted)
            *m_Deleted = true;
    }
    bool* m_Deleted;
};

class WatchedHolder : public CZevMovieHolder {
public:
    WatchedHolder(CZevMovie* movie, bool* deleted) : CZevMovieHolder(movie), m_Deleted(deleted) {}
    ~WatchedHolder() override { *m_Deleted = true; }
    bool* m_Deleted;
};

// A clip definition holding a share of its timeline's holder, as movie-clip
// definitions do: one AddRef when it takes the holder, and on destruction a
// Release that deletes the holder when no owner is left.
class Clip : public CShapeSprite {
public:
    Clip(const std::string& name, CZevMovieHolder* holder) : CShapeSprite(name), m_Holder(holder) { m_Holder->AddRef(); }
    ~Clip() override
    {
        m_Holder->Release();
        if (m_Holder->GetUseCount() == 0)
            delete m_Holder;
    }
    CZevMovieHolder* GetMovieHolder() const override { return m_Holder; }
    CZevMovieHolder* m_Holder;
};

// The main timeline's holder owned the way the document owns it.
struct MainTimeline {
    MainTimeline() : holder(new CZevMovieHolder(new CZevMovie))
    {
        holder->m_IsMainTimeline = 1;
        holder->AddRef();
    }
    ~MainTimeline()
    {
        holder->Release();
        delete holder;
    }
    // Adds a clip with its own new timeline to `movie`.
    Clip* AddClip(CZevMovie* movie, const std::string& name)
    {
        auto* clip = new Clip(name, new CZevMovieHolder(new CZevMovie));
        movie->AddShapeParent(clip);
        return clip;
    }
    CZevMovieHolder* holder;
};

}  // namespace

TEST(MovieHolder, SharedHolderLivesUntilItsLastOwnerGoes)
{
    bool holderDeleted = false, movieDeleted = false;
    auto* movie = new WatchedMovie(&movieDeleted);
    auto* holder = new WatchedHolder(movie, &holderDeleted);
    auto* first = new Clip("a", holder);
    auto* second = new Clip("b", holder);
    EXPECT_EQ(holder->GetUseCount(), 2);
    EXPECT_EQ(movie->GetUseCount(), 2);

    delete first;
    ASSERT_FALSE(holderDeleted);
    EXPECT_EQ(holder->GetUseCount(), 1);
    EXPECT_EQ(movie->GetUseCount(), 1);

    delete second;
    EXPECT_TRUE(holderDeleted);
    EXPECT_TRUE(movieDeleted);
}

TEST(MovieHolder, MovieHeldElsewhereSurvivesAndLosesTheLinks)
{
    bool movieDeleted = false;
    auto* movie = new WatchedMovie(&movieDeleted);
    MainTimeline main;
    Clip* nested = main.AddClip(movie, "inner");
    auto* first = new CZevMovieHolder(movie);
    first->AddRef();
    first->LinkChildHolders();
    ASSERT_EQ(nested->GetMovieHolder()->GetParentHolder(), first);

    auto* second = new CZevMovieHolder(new CZevMovie);
    second->AddRef();
    second->ReplaceMovie(movie);  // the empty movie it held goes
    EXPECT_EQ(movie->GetUseCount(), 2);

    first->Release();
    delete first;
    EXPECT_FALSE(movieDeleted);
    EXPECT_EQ(nested->GetMovieHolder()->GetParentHolder(), nullptr);
    EXPECT_EQ(second->GetMovie(), movie);

    // Replacing a movie by itself keeps it.
    second->ReplaceMovie(movie);
    EXPECT_EQ(movie->GetUseCount(), 1);
    EXPECT_FALSE(movieDeleted);

    second->Release();
    delete second;
    EXPECT_TRUE(movieDeleted);
}

// Two clips sharing one holder both reach the movie it is given: the movie
// it gave up goes at once, the new one when the last clip goes.
TEST(MovieHolder, ASharedHolderMovesEveryUseToTheReplacement)
{
    bool oldDeleted = false, newDeleted = false, holderDeleted = false;
    auto* holder = new WatchedHolder(new WatchedMovie(&oldDeleted), &holderDeleted);
    auto* first = new Clip("a", holder);
    auto* second = new Clip("b", holder);
    auto* replacement = new WatchedMovie(&newDeleted);

    holder->ReplaceMovie(replacement);
    EXPECT_TRUE(oldDeleted);
    EXPECT_EQ(replacement->GetUseCount(), 2);

    delete first;
    EXPECT_EQ(replacement->GetUseCount(), 1);
    EXPECT_FALSE(newDeleted);
    delete second;
    EXPECT_TRUE(holderDeleted);
    EXPECT_TRUE(newDeleted);
}

TEST(MovieHolder, LinksANestAndNamesItsTimelines)
{
    CScopedMainFrameState frame;
    MainTimeline main;
    Clip* outer = main.AddClip(main.holder->GetMovie(), "outer");
    Clip* middle = main.AddClip(outer->GetMovieHolder()->GetMovie(), "middle");
    Clip* inner = main.AddClip(middle->GetMovieHolder()->GetMovie(), "inner");
    main.holder->LinkChildHolders();
    CZevMovieHolder* h1 = outer->GetMovieHolder();
    CZevMovieHolder* h2 = middle->GetMovieHolder();
    CZevMovieHolder* h3 = inner->GetMovieHolder();
    EXPECT_EQ(main.holder->GetParentHolder(), nullptr);
    EXPECT_EQ(h1->GetParentHolder(), main.holder);
    EXPECT_EQ(h2->GetParentHolder(), h1);
    EXPECT_EQ(h3->GetParentHolder(), h2);

    const std::string mainMovie = ModelString(IDS_MAIN_MOVIE);
    EXPECT_EQ(mainMovie, "Main movie");
    std::string name;
    main.holder->GetTimelineName(name);
    EXPECT_EQ(name, mainMovie);
    h1->GetTimelineName(name);
    EXPECT_EQ(name, "outer");
    h3->GetTimelineName(name);
    EXPECT_EQ(name, "inner");

    // The symbol edited in place, and the timeline it sits in, show as the main movie.
    frame.m_EditedSymbol = inner;
    frame.m_EditedSymbolHolder = h3;
    for (CZevMovieHolder* holder : {h3, h2}) {
        holder->GetTimelineName(name);
        EXPECT_EQ(name, mainMovie);
    }
    h1->GetTimelineName(name);
    EXPECT_EQ(name, "outer");

    // A holder its parent's movie does not know leaves the text alone.
    CZevMovieHolder stray(nullptr);
    stray.SetParentHolder(h1);
    name = "unchanged";
    stray.GetTimelineName(name);
    EXPECT_EQ(name, "unchanged");
}

TEST(CurrentMovieGuard, NestedGuardsRestoreInOrder)
{
    CScopedDocumentHost document;
    MainTimeline main;
    Clip* a = main.AddClip(main.holder->GetMovie(), "a");
    Clip* b = main.AddClip(a->GetMovieHolder()->GetMovie(), "b");
    CZevMovie* mainMovie = main.holder->GetMovie();
    document.m_CurrentMovie = mainMovie;

    CCurrentMovieGuard outer;  // the main window's document
    EXPECT_EQ(outer.SwitchTo(a->GetMovieHolder()), a->GetMovieHolder());
    EXPECT_EQ(document.m_CurrentMovie, a->GetMovieHolder()->GetMovie());
    {
        CCurrentMovieGuard inner(document);
        inner.SwitchTo(b->GetMovieHolder());
        EXPECT_EQ(document.m_CurrentMovie, b->GetMovieHolder()->GetMovie());
        EXPECT_EQ(inner.SwitchTo(nullptr), nullptr);
        EXPECT_EQ(document.m_CurrentMovie, nullptr);
        EXPECT_EQ(inner.Restore(), a->GetMovieHolder());
        EXPECT_EQ(document.m_CurrentMovie, a->GetMovieHolder()->GetMovie());
    }
    EXPECT_EQ(outer.Restore(), nullptr);
    EXPECT_EQ(document.m_CurrentMovie, mainMovie);
    EXPECT_EQ(document.m_CurrentHolder, nullptr);
}
