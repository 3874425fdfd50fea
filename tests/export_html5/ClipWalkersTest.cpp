// The passes over the main movie and its nested clips: which timelines they
// enter, and the images a page preloads.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ExportFixture.h"
#include "export/html5/page/MediaNames.h"
#include "export/html5/script/ClipWalkers.h"
#include "effects/CssSets.h"
#include "effects/LibrarySets.h"
#include "export/html5/page/PageWriter.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/SimpleTransforms.h"
#include "model/shape/component/ShapeComponent.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"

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
    // The document's key-frame page and its mobile page.
    std::pair<std::string, std::string> PlayedAndStill()
    {
        html5::PageRequest request;
        request.pagePath = "/tmp/page.html";
        return {html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::KeyFrames).text,
                html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::MobilePages).text};
    }
};

TEST_F(ClipWalkers, EnterEveryClipOnceButNeverButtonsOrComponents)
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
    // A component holding a timeline is a clip, but its own.
    auto* component = new CShapeComponent("widget");
    component->InitMovie(m_Doc);
    component->GetMovie()->AddKeyFrame(CVKeyFrame::CreateEmpty());
    AddClip(*component->GetMovie(), "part", {0});
    Main().AddShapeParent(component);
    ASSERT_TRUE(component->IsSprite());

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

TEST_F(ClipWalkers, ScriptsAPageCannotPlayLeaveTheDocumentBeforeItsScriptIsWritten)
{
    // Three scripts on one shape, the middle one for the SWF player only; a
    // script whose file moved under another name; one whose file is gone;
    // and a SWF-only script in a clip, which the clean-up enters.
    NSidedShape* shape = Definition(Main(), "ball");
    Polygon(Main(), shape, 0, 100, 100);
    shape->AddMotionScriptEffect(new CMotionScriptHtml5Parameters("Pulse"));
    shape->AddMotionScriptEffect(new CMotionScriptAS3Parameters("Float"));
    auto* moved = new CMotionScriptHtml5Parameters("Old Drift");
    moved->SetDefinitionId("pw-msh-drift");
    shape->AddMotionScriptEffect(moved);
    NSidedShape* other = Definition(Main(), "box");
    other->AddMotionScriptEffect(new CMotionScriptHtml5Parameters("No Such Effect"));
    CShapeSprite* clip = AddClip(Main(), "clip", {0});
    Nest(Main(), clip);
    NSidedShape* inner = Definition(*clip->GetMovie(), "inner");
    inner->AddMotionScriptEffect(new CMotionScriptAS3Parameters("Spin"));
    const std::string floatName = shape->GetMotionScriptEffectAt(1)->GetDisplayName();
    const std::string spinName = inner->GetMotionScriptEffectAt(0)->GetDisplayName();
    const std::string goneName = other->GetMotionScriptEffectAt(0)->GetDisplayName();

    std::vector<std::string> removed;
    m_Doc.SetModifiedFlag(0);
    m_Doc.RemoveNonHtml5MotionScripts(Main(), "", removed);
    EXPECT_EQ(removed, (std::vector<std::string>{
                           "ball, non-Html5 motion script \"" + floatName + "\" removed",
                           "box, motion script \"" + goneName + "\" removed due to missing script",
                           "inner, non-Html5 motion script \"" + spinName + "\" removed"}));
    ASSERT_EQ(shape->GetMotionScriptEffectCount(), 2);
    EXPECT_EQ(shape->GetMotionScriptEffectAt<CMotionScriptHtml5Parameters>(0)->GetDefinitionName(), "Pulse");
    EXPECT_EQ(shape->GetMotionScriptEffectAt<CMotionScriptHtml5Parameters>(1)->GetDefinitionName(), "Drift");
    EXPECT_EQ(other->GetMotionScriptEffectCount(), 0);
    EXPECT_EQ(inner->GetMotionScriptEffectCount(), 0);
    // Only the lost file changed what the document holds for good.
    EXPECT_EQ(m_Doc.IsModified(), 1);

    // A page names them once; the page written after that finds none.
    inner->AddMotionScriptEffect(new CMotionScriptAS3Parameters("Spin"));
    html5::PageRequest request;
    request.pagePath = "page.html";
    const html5::PageOutput page = html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::KeyFrames);
    EXPECT_EQ(page.removedScripts,
              (std::vector<std::string>{"inner, non-Html5 motion script \"" + spinName + "\" removed"}));
    EXPECT_TRUE(html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::KeyFrames).removedScripts.empty());
}

TEST_F(ClipWalkers, ATextillateTextInsideAClipBringsThePluginIn)
{
    effects::RegisterEffectKinds();
    CShapeSprite* clip = AddClip(Main(), "clip", {0});
    Nest(Main(), clip);
    CShapeText* letters = OutlinedText("Nested", 400, 24);
    Main().RemoveShapeParent(letters);
    clip->GetMovie()->AddShapeParent(letters);
    auto* textillate = new CTextillateEffect;
    textillate->SetTextillateInEffect(new CTextillateInEffectParameters("fadeIn", "animate.min.css"));
    letters->AddTextillateEffect(textillate);
    auto* record = new CTextByFrame;
    record->SetShape(letters);
    clip->GetMovie()->GetKeyFrame(0)->AddShape(record);
    EXPECT_TRUE(html5::MovieUsesTextillate(Main()));
    html5::PageRequest request;
    request.pagePath = "page.html";
    const html5::PageOutput page = html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::KeyFrames);
    EXPECT_NE(std::find(page.runtimeFiles.begin(), page.runtimeFiles.end(), "jquery.textillate.js"),
              page.runtimeFiles.end());
    EXPECT_EQ(page.skipped.count("Textillate effect"), 0u);
    EXPECT_NE(page.text.find("').textillate({"), std::string::npos);
}

}  // namespace

namespace {

// Clips three deep, each with a square, one clip also holding itself: every
// clip and square has a name of its own in the page, and the clip that holds
// itself is declared there without being entered again.
TEST_F(ClipWalkers, NestedClipsKeepCountingTheirNamesAndASelfHoldingClipIsNotEnteredAgain)
{
    CShapeSprite* a = AddClip(Main(), "A", {0});
    CShapeSprite* b = AddClip(*a->GetMovie(), "B", {0});
    CShapeSprite* c = AddClip(*b->GetMovie(), "C", {0});
    Nest(Main(), a);
    Nest(*a->GetMovie(), b);
    Nest(*b->GetMovie(), c);
    Nest(*b->GetMovie(), b);
    ShapeByFrame* self = b->GetMovie()->GetKeyFrame(0)->FindShapeByDefinition(b);
    int n = 0;
    for (CZevMovie* movie : {&Main(), a->GetMovie(), b->GetMovie(), c->GetMovie()})
        Polygon(*movie, Definition(*movie, ("square" + std::to_string(n++)).c_str()), 0, 100, 100);
    html5::PageRequest request;
    request.pagePath = "/tmp/page.html";
    const std::string page = html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::KeyFrames).text;
    std::vector<std::string> names;
    for (std::size_t at = page.find("var "); at != std::string::npos; at = page.find("var ", at + 1))
        if (const std::size_t end = page.find('=', at); end != std::string::npos && end - at < 12)
            names.push_back(page.substr(at + 4, end - at - 4));
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << page;
    const auto clips = std::count_if(names.begin(), names.end(), [](const std::string& s) { return s.starts_with("mc"); });
    EXPECT_EQ(clips, 4) << page;
    const auto squares = std::count_if(names.begin(), names.end(), [](const std::string& s) { return s.starts_with("v"); });
    EXPECT_EQ(squares, 4) << page;
    // The clip's own record goes before the clip does.
    b->GetMovie()->GetKeyFrame(0)->RemoveShape(self);
    delete self;
}

// A mobile page is a still: a clip on it shows its own first frame, and the
// clip's tweens, frames and actions are left out as the page's own are. The
// key-frame page plays them.
TEST_F(ClipWalkers, AClipOnAMobilePageShowsItsFirstFrameOnly)
{
    CShapeSprite* clip = AddClip(Main(), "spinner", {4, 0});
    Nest(Main(), clip);
    NSidedShape* dot = Definition(*clip->GetMovie(), "dot");
    Polygon(*clip->GetMovie(), dot, 0, 10, 10);
    Polygon(*clip->GetMovie(), dot, 1, 90, 10);
    const auto [played, still] = PlayedAndStill();
    EXPECT_NE(played.find("mc0.frames(6);"), std::string::npos) << played;
    EXPECT_EQ(still.find("mc0.frames("), std::string::npos) << still;
    EXPECT_EQ(still.find("mc0.tw("), std::string::npos) << still;
    EXPECT_NE(played.find("mc0.tw("), std::string::npos) << played;
    EXPECT_NE(still.find("var mc0=new MC(false, null);"), std::string::npos) << still;
    EXPECT_NE(still.find("var v0="), std::string::npos) << still;
}

// A mobile page leaves transitions out: an object that fades in over the
// key frames stands on the page as itself, where the key-frame page starts
// it transparent.
TEST_F(ClipWalkers, AnObjectThatFadesInStandsOpaqueOnAMobilePage)
{
    NSidedShape* d = Definition(Main(), "fading");
    Polygon(Main(), d, 0, 100, 100);
    auto* fade = new CFadeIn;
    fade->SetKeyFrameCount(2);
    d->AddTransition(fade);
    m_Doc.GetKeyFrame(0)->SetTweensRaw(4);
    const auto [played, still] = PlayedAndStill();
    EXPECT_NE(played.find("\"rgba(204,102,51,0)\")"), std::string::npos) << played;
    EXPECT_EQ(still.find("rgba(204,102,51,0)"), std::string::npos) << still;
    EXPECT_NE(still.find(",\"#cc6633\");"), std::string::npos) << still;
}

}  // namespace
