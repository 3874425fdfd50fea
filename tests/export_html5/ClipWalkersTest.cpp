// The passes over the main movie and its nested clips: which timelines they
// enter, and the images a page preloads.
#include <gtest/gtest.h>

#include <vector>

#include "ExportFixture.h"
#include "export/html5/page/MediaNames.h"
#include "export/html5/script/ClipWalkers.h"
#include "effects/CssSets.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"

namespace {

class ClipWalkers : public ExportFixture {
protected:
    // A record of `clip` in the first key frame of `movie`.
    void Nest(CZevMovie& movie, CShapeSprite* clip)
    {
        auto* record = new CSpriteByFrame;
        record->SetShape(clip);
        movie.GetKeyFrame(0)->AddShape(record);
    }
};

TEST_F(ClipWalkers, EnterEveryClipOnceButNeverButtons)
{
    // A holds B, and B holds A again: each timeline is visited once.
    CShapeSprite* a = AddClip(Main(), "A", {0});
    CShapeSprite* b = AddClip(*a->GetMovie(), "B", {0});
    b->GetMovie()->AddShapeParent(a);
    Nest(Main(), a);
    Nest(*a->GetMovie(), b);
    auto* button = new CShapeButton("press");
    button->InitMovie(m_Doc);
    button->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    AddClip(*button->GetMovie(), "inside", {0});
    Main().AddShapeParent(button);

    std::vector<CZevMovie*> seen;
    html5::WalkClips(Main(), [&](CZevMovie& m) { seen.push_back(&m); });
    EXPECT_EQ(seen, (std::vector<CZevMovie*>{&Main(), a->GetMovie(), b->GetMovie()}));
    b->GetMovie()->RemoveShapeParent(a);
}

TEST_F(ClipWalkers, PreloadEachShownFillImageOnceUnderItsPageName)
{
    auto* one = new CShapeBitmap("/pictures/one.png");
    auto* two = new CShapeBitmap("pics/two.png");
    auto* idle = new CShapeBitmap("pics/idle.png");
    for (CShapeBitmap* bitmap : {one, two, idle})
        Main().AddShapeBitmap(bitmap);
    // one.png in the main movie and in a clip; two.png in the clip; idle.png
    // on a definition no frame shows.
    CShapeSprite* clip = AddClip(Main(), "clip", {0});
    Nest(Main(), clip);
    const struct {
        CZevMovie* movie;
        CShapeBitmap* fill;
        bool shown;
    } shapes[] = {{&Main(), one, true}, {clip->GetMovie(), one, true}, {clip->GetMovie(), two, true},
                  {&Main(), idle, false}};
    for (const auto& s : shapes) {
        NSidedShape* d = Definition(*s.movie, "filled");
        d->SetFillBitmap(s.fill);
        if (s.shown)
            Polygon(*s.movie, d, 0, 100, 100);
    }

    html5::PreloadAssets assets;
    html5::CollectPreloadAssetsInClips(Main(), html5::MediaNames{}, assets);
    // A file outside the page's folder goes beside it under its own name.
    EXPECT_EQ(assets.names, (std::vector<std::string>{"one.png", "pics/two.png"}));
    EXPECT_EQ(assets.text, "\"one.png\",\"pics/two.png\"");
    ASSERT_EQ(assets.files.size(), 2u);
    EXPECT_EQ(assets.files[0].second, "one.png");
    EXPECT_TRUE(assets.refused.empty());
}


TEST_F(ClipWalkers, CanvasObjectsAreUsedShapesNoElementOrEffectTakesOver)
{
    // Nothing in the movie: no canvas.
    EXPECT_FALSE(html5::MovieUsesCanvasObjects(Main()));
    // An imported clip and a text field are not drawn on the canvas.
    auto* imported = new CShapeSpriteImport("film", "film.swf", CRect{0, 0, 10, 10});
    imported->InitMovie(m_Doc);
    Main().AddShapeParent(imported);
    Nest(Main(), imported);
    AddScrollingField();
    EXPECT_FALSE(html5::IsHtml5CanvasShape(*imported));
    EXPECT_FALSE(html5::MovieUsesCanvasObjects(Main()));
    // A shape nobody shows does not count; one with a CSS effect is an
    // element of its own.
    NSidedShape* shape = Definition(Main(), "shape");
    EXPECT_FALSE(html5::MovieUsesCanvasObjects(Main()));
    shape->AddCssEffect(new CCSSEffectParameters("bounce", "animate.min.css"));
    Polygon(Main(), shape, 0, 100, 100);
    EXPECT_FALSE(html5::MovieUsesCanvasObjects(Main()));
    // A plain clip is, and so is a shape its own timeline shows.
    CShapeSprite* clip = AddClip(Main(), "clip", {0});
    EXPECT_TRUE(html5::IsHtml5CanvasShape(*clip));
    Polygon(*clip->GetMovie(), Definition(*clip->GetMovie(), "inner"), 0, 0, 0);
    EXPECT_TRUE(html5::MovieUsesCanvasObjects(Main()));
}

}  // namespace
