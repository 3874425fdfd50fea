/*
 * Exercises the symbol and clip parts of the model with tests that build definitions, place them
 * through by-frame records and check what comes out. A definition holds what instances share, such
 * as name, effects, timeline and parameters, while a record points at it through SetShape and adds
 * placement, so many checks ask whether a change or copy landed on the one or the other. The
 * fixtures set up a main frame state, a document host and a current movie first, because
 * conversions register new definitions in that movie. Much of the setup hands raw pointers to a
 * movie, frame or holder, and the fixture destructors empty the movies in a fixed order. The last
 * tests need no fixture and check the overview tree's rows and the widget labels and marks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "model/DocumentHost.h"
#include "model/action/ActionKinds.h"
#include "model/MainFrameState.h"
#include "model/effect/Effect.h"
#include "model/effect/Parameter.h"
#include "model/effect/HeldEffect.h"
#include "model/gradient/Gradient.h"
#include "model/holder/GlyphHolder.h"
#include "model/holder/ZevMovieHolder.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/shape/component/ComponentByFrame.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/group/ShapeGroupParent.h"
#include "model/shape/jquery/ShapeJQuery.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/tree/MovieTree.h"
#include "model/shape/vector/ShapeWV.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/vertex/VertexByFrame.h"
#include "RecordTestSupport.h"

namespace {

// A non-text symbol whose drawing is the open path (0, 0), (10, 4), (10, 20)
// placed at (100, 50), in a document whose current movie is `movie`.
struct BrokenApart : ::testing::Test {
    BrokenApart()
    {
        // Convert() puts the new definition into the host's current movie, so this has to be set
        // before a test converts anything.
        host.m_CurrentMovie = &movie;
        // Declared ahead of the holder, this definition is destroyed after it, so the drawing's
        // definition outlives the holder that was given the drawing.
        drawingDefinition = std::make_unique<CNonTextGlyphParent>("S1", 1);
        drawing = new CNonTextGlyph(drawingDefinition.get(), 0x3080E0, 2, 0x102030, 1);
        drawing->AddLineVertex(0, 0, 1);
        drawing->AddLineVertex(10, 4, 0);
        drawing->AddLineVertex(10, 20, 0);
        // The drawing is a borrowed pointer from here on. Tests use it to look at the symbol's own
        // points and must not delete it.
        holder.SetCurrentShape(drawing);
        symbol = std::make_unique<CShapeNonText>("Box", &holder);
        state = std::make_unique<CNonTextByFrame>();
        state->SetShape(symbol.get());
        state->m_X = 100;
        state->m_Y = 50;
    }
    // The teardown runs from user to used. The converted record goes first because its definition
    // sits in the movie, then the state that points at the symbol, then the symbol, and the movie
    // is emptied last.
    ~BrokenApart() override
    {
        plain.reset();
        state.reset();
        symbol.reset();
        movie.DeleteContents();
    }
    // Takes ownership of the returned record, or holds null when the conversion is refused. A
    // second call would free the earlier record only after the new one is made, so a test that
    // also empties the movie in between has to reset `plain` itself first.
    void Convert() { plain.reset(state->ConvertToPlainShape()); }

    CScopedMainFrameState main;
    CScopedDocumentHost host;
    CZevMovie movie;
    std::unique_ptr<CNonTextGlyphParent> drawingDefinition;
    CNonTextGlyph* drawing = nullptr;
    CGlyphHolder holder;
    std::unique_ptr<CShapeNonText> symbol;
    std::unique_ptr<CNonTextByFrame> state;
    std::unique_ptr<ShapeByFrame> plain;
};

TEST_F(BrokenApart, PointsGoThroughTheTermsIntoAShapeOfItsOwn)
{
    // Four different terms make a mix-up visible: with the two cross terms swapped, (10, 4) would
    // come out as (21, 11) and not (22, 8.5).
    state->m_fSx = 2;
    state->m_fSy = 1.5f;
    state->m_fCos = 0.25f;
    state->m_fSin = 0.5f;
    // These settings are put on the symbol and not on the drawing's definition, so finding them on
    // the new definition later shows that they were taken from the symbol.
    symbol->SetShadow(true);
    symbol->SetShadowOffsetX(3);
    symbol->SetShadowColor(0x123456);
    symbol->SetMaskDepth(4);
    Convert();
    ASSERT_NE(plain, nullptr);
    auto* shape = dynamic_cast<NSidedByFrame*>(plain.get());
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(std::string(shape->GetRuntimeClass()), "NSidedByFrame");
    // The translation stays on the record and is not added to the points. The middle point's x is
    // therefore 22 and not 122.
    EXPECT_EQ(shape->GetXTranslate(), 100.0f);
    EXPECT_EQ(shape->GetYTranslate(), 50.0f);
    EXPECT_EQ(shape->GetBodyColor(), 0x3080E0u);
    ASSERT_EQ(shape->GetVertexCount(), 3);
    // (10, 4) goes to (2·10 + 0.5·4, 0.25·10 + 1.5·4).
    EXPECT_FLOAT_EQ(shape->GetVertexAt(1)->GetX(), 22.0f);
    EXPECT_FLOAT_EQ(shape->GetVertexAt(1)->GetY(), 8.5f);

    CShapeParent* definition = shape->GetShape();
    ASSERT_NE(definition, nullptr);
    EXPECT_NE(definition, drawingDefinition.get());
    // Index 0 means the new definition is the first one in the movie: the fixture never adds the
    // symbol itself. Its use count of 1 is the converted record.
    EXPECT_EQ(movie.m_ShapeParents.Find(definition), 0);
    EXPECT_EQ(definition->GetUseCount(), 1);
    EXPECT_TRUE(definition->HasShadow());
    EXPECT_EQ(definition->GetShadowOffsetX(), 3);
    EXPECT_EQ(definition->GetShadowColor(), 0x123456u);
    EXPECT_EQ(definition->GetMaskDepth(), 4);
    // Each point has a vertex definition of its own in the new definition;
    // the symbol's drawing keeps its own points and definitions.
    EXPECT_EQ(definition->GetVertexParentCount(), 3);
    // A shared vertex definition would tie the two shapes together, so both the identity and the
    // use count are checked for each point.
    for (int i = 0; i < 3; ++i) {
        EXPECT_NE(shape->GetVertexAt(i)->GetParent(), drawing->GetVertexAt(i)->GetParent());
        EXPECT_EQ(shape->GetVertexAt(i)->GetParent()->GetUseCount(), 1);
    }
    EXPECT_FLOAT_EQ(drawing->GetVertexAt(1)->GetX(), 10.0f);
    // The holder still shows the same drawing, so the conversion reads the symbol without taking
    // its drawing away.
    EXPECT_EQ(holder.GetCurrentShape(), drawing);
}

TEST_F(BrokenApart, AGradientIsScaledByTheRatioOfTheSizes)
{
    auto* gradient = new CGradient;
    drawing->SetGradient(gradient);
    // The x size alone changes, so the path goes from 10 to 20 wide and the ratio is 0.5. The x
    // term becomes 1 · 2 · 0.5 = 1, and the y term, which is not doubled, ends at 0.5.
    state->m_fSx = 2;
    Convert();
    ASSERT_NE(plain, nullptr);
    const CGradient* copied = plain->GetGradient();
    ASSERT_NE(copied, nullptr);
    EXPECT_NE(copied, gradient);
    // Twice as wide: every term is scaled by the ratio of the widths, so
    // the doubled x term comes back to 1.
    EXPECT_FLOAT_EQ(copied->m_ScaleX, 1.0f);
    EXPECT_FLOAT_EQ(copied->m_ScaleY, 0.5f);
    // The original still has its x term of 1, so the scaling was applied to the copy alone.
    EXPECT_FLOAT_EQ(gradient->m_ScaleX, 1.0f);
}

TEST_F(BrokenApart, EffectsGoAlongAsCopiesAndOnesThatCannotKeepTheSymbol)
{
    auto* fade = new CHeldEffect(*FindHeldKind("$fai$"));
    symbol->AddTransition(fade);
    // List 4 is the one GetFilterEffectV8Count answers for below, and list 0 holds the
    // transitions. One effect in each shows that the conversion goes beyond the transitions.
    symbol->EffectList(4).AddRaw(new CHeldEffect(*FindHeldKind("$dsf$")));
    Convert();
    ASSERT_NE(plain, nullptr);
    CShapeParent* definition = plain->GetShape();
    ASSERT_EQ(definition->GetTransitionCount(), 1);
    // The pointer must differ while the kind stays the same: the new definition has its own effect
    // object, still a fade in.
    EXPECT_NE(definition->EffectList(0).GetAt(0), fade);
    EXPECT_TRUE(definition->EffectList(0).GetAt(0)->IsFadeIn());
    EXPECT_EQ(definition->GetFilterEffectV8Count(), 1);
    // The symbol keeps its own.
    EXPECT_EQ(symbol->GetTransitionCount(), 1);

    // An effect that cannot be copied would be lost: the symbol stays.
    plain.reset();
    // Emptied so that the size check at the end counts only what the second conversion adds. The
    // record had to be released before this, since its definition is deleted here.
    movie.DeleteContents();
    // A bare CEffect is the one that cannot be copied. The two effects added earlier are still on
    // the symbol, so one such effect among copyable ones is enough to refuse the whole conversion.
    symbol->AddTransition(new CEffect);
    Convert();
    EXPECT_EQ(plain, nullptr);
    // A refusal leaves nothing behind: no half-built definition stays registered in the movie.
    EXPECT_EQ(movie.m_ShapeParents.GetSize(), 0);
}

TEST_F(BrokenApart, ScreenPointsAreTakenIntoTheDrawing)
{
    state->m_fSx = 2;
    state->m_fSy = 2;
    // Stage (120, 70) is (20, 20) from the translation, (10, 10) in the drawing.
    state->AddLineVertexAtScreen(IntPoint{120, 70}, IntPoint{}, 1.0f, 0);
    ASSERT_EQ(drawing->GetVertexCount(), 4);
    EXPECT_FLOAT_EQ(drawing->GetVertexAt(3)->GetX(), 10.0f);
    EXPECT_FLOAT_EQ(drawing->GetVertexAt(3)->GetY(), 10.0f);
    // Plain coordinates pass as they are.
    state->AddLineVertex(7, 8, 0);
    EXPECT_FLOAT_EQ(drawing->GetVertexAt(4)->GetX(), 7.0f);
    // The drawing has five points here. This drops index 4, and deleting index 3 then removes the
    // other added point, which leaves the three from the fixture. Both calls go through the record
    // but change the symbol's drawing.
    state->RemoveLastVertex();
    state->DeleteVertexAt(3);
    EXPECT_EQ(drawing->GetVertexCount(), 3);
}

// A clip in the current movie with an empty timeline of its own.
struct Clips : ::testing::Test {
    Clips() { host.m_CurrentMovie = &movie; }
    // The inner timelines are emptied while the clips that lead to them still exist. Emptying the
    // outer movie first would remove the clips, and the pointers in `inners` could no longer be
    // relied on.
    ~Clips() override
    {
        for (CZevMovie* inner : inners)
            inner->DeleteContents();
        movie.DeleteContents();
    }
    // Builds a clip that the current movie holds, so the returned pointer is borrowed. The
    // timeline is asked for only after InitMovie and is remembered so that the destructor can
    // empty it.
    template <class Clip>
    Clip* MakeClip(const std::string& name)
    {
        auto* clip = new Clip(name);
        movie.AddShapeParent(clip);
        clip->InitMovie(host);
        inners.push_back(clip->GetMovie());
        return clip;
    }
    // Puts a new record for `definition` into `frame`. The definition is set before the frame
    // receives the record, and the caller gets a borrowed pointer for later checks.
    template <class Record>
    Record* Place(CVKeyFrame* frame, CShapeParent* definition)
    {
        auto* record = new Record;
        record->SetShape(definition);
        frame->AddShape(record);
        return record;
    }

    CScopedMainFrameState main;
    CScopedDocumentHost host;
    CZevMovie movie;
    // Borrowed timelines of the clips made by MakeClip, kept only for teardown.
    std::vector<CZevMovie*> inners;
};

// Copies of clips show the same timeline (each holding a use of it) and
// carry their kind's own settings; copying a symbol whose state is a clip
// does not fail.
TEST_F(Clips, CopiesOfClipsShareTheirTimelineAndKeepTheirSettings)
{
    auto* clip = MakeClip<CShapeSprite>("clip1");
    clip->m_Documentation = "about";
    clip->m_LockParameters = 1;
    clip->AddParameter(std::make_unique<CParameter>(*FindParameterLayout("$npm$")));
    // Taken as a baseline, so the test depends on the change of one use per copy and not on how
    // many uses a fresh clip has.
    const int uses = clip->GetMovieHolder()->GetUseCount();
    // The copy is not added to the movie, so the test owns it. Destroying it further down must
    // give back its use of the timeline.
    std::unique_ptr<CShapeParent> plainCopy(clip->DuplicateWithName("copy"));
    auto* copy = dynamic_cast<CShapeSprite*>(plainCopy.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->m_Name, "copy");
    EXPECT_EQ(copy->GetMovie(), clip->GetMovie());
    EXPECT_EQ(clip->GetMovieHolder()->GetUseCount(), uses + 1);
    EXPECT_EQ(copy->m_Documentation, "about");
    EXPECT_EQ(copy->m_LockParameters, 1);
    EXPECT_EQ(copy->GetParameterCount(), 0);  // a plain clip's copy has none
    plainCopy.reset();
    EXPECT_EQ(clip->GetMovieHolder()->GetUseCount(), uses);

    auto* button = MakeClip<CShapeButton>("button1");
    // The same parameter as on the clip above, with a different result: a button's copy keeps its
    // parameters, while a plain clip's copy drops them.
    button->AddParameter(std::make_unique<CParameter>(*FindParameterLayout("$npm$")));
    std::unique_ptr<CShapeParent> buttonCopy(button->Duplicate());
    ASSERT_TRUE(buttonCopy && buttonCopy->IsButton());
    EXPECT_EQ(buttonCopy->GetParameterCount(), 1);

    auto* model = MakeClip<CShapeImported3DSprite>("model1");
    model->m_strMediaPath = "3d\\m.obj";
    model->SetCameraZ(99);
    model->SetTextureFile("t.png");
    std::unique_ptr<CShapeParent> modelCopy(model->Duplicate());
    auto* copiedModel = dynamic_cast<CShapeImported3DSprite*>(modelCopy.get());
    ASSERT_NE(copiedModel, nullptr);
    EXPECT_EQ(copiedModel->m_strMediaPath, "3d\\m.obj");
    EXPECT_EQ(copiedModel->GetCameraZ(), 99);
    EXPECT_EQ(copiedModel->m_TextureFile, "t.png");
    // This kind refuses to be duplicated, so callers of Duplicate have to be ready for null.
    EXPECT_EQ(MakeClip<CShapeSpriteImport>("import1")->Duplicate(), nullptr);

    auto* glyph = MakeClip<CSpriteGlyphParent>("glyph1");
    glyph->m_SpriteGlyphValue = 1;
    std::unique_ptr<CShapeParent> glyphCopy(glyph->DuplicateWithName("glyph2"));
    ASSERT_NE(glyphCopy, nullptr);
    EXPECT_EQ(glyphCopy->GetSpriteGlyphValue(), 1);

    // A holder whose state is the clip glyph copies into a new glyph.
    CGlyphHolder holder;
    auto* state = new CSpriteGlyph;
    state->SetShape(glyph);
    holder.SetCurrentShape(state);
    std::unique_ptr<CGlyphHolder> holderCopy(holder.Duplicate());
    ASSERT_NE(holderCopy->GetCurrentShape(), nullptr);
    // The new state gets a new glyph definition, yet that definition shows the same timeline as
    // the original. The definition is copied and the frames are shared.
    EXPECT_NE(holderCopy->GetCurrentShape()->GetShape(), glyph);
    EXPECT_EQ(holderCopy->GetCurrentShape()->GetShape()->GetMovie(), glyph->GetMovie());
}

// A copy of a clip or a button (a paste that shares the frames) runs the
// same actions, each a copy of its own.
TEST_F(Clips, CopiesOfClipsAndButtonsHaveCopiesOfTheirActionsInOrder)
{
    // The casts give both list entries one type, which a braced list in a range-for needs in order
    // to be deduced.
    for (CShapeParent* symbol : {static_cast<CShapeParent*>(MakeClip<CShapeSprite>("clip1")),
                                 static_cast<CShapeParent*>(MakeClip<CShapeButton>("button1"))}) {
        symbol->AddAction(new CStopMovie);
        auto* link = new CGetURL("http://example.org/", "_blank");
        symbol->AddAction(link);
        std::unique_ptr<CShapeParent> copy(symbol->DuplicateWithName("copy"));
        ASSERT_NE(copy, nullptr);
        // This stops the test on a wrong count, so the lookups at index 0 and 1 below stay within
        // the list.
        ASSERT_EQ(copy->GetActionCount(), 2) << symbol->m_Name;
        const auto* copiedLink = dynamic_cast<const CGetURL*>(copy->GetActionAt(1));
        EXPECT_TRUE(dynamic_cast<const CStopMovie*>(copy->GetActionAt(0)) && copiedLink && copiedLink != link &&
                    copiedLink->m_strUrl == "http://example.org/")
            << symbol->m_Name;
        EXPECT_EQ(symbol->GetActionCount(), 2);
    }
}

// A clip's or drawn symbol's letter animations are not part of its record:
// the save leaves them out and writes the rest.
TEST_F(Clips, LetterAnimationsAreLeftOutOfClipAndDrawnSymbolRecords)
{
    auto* clip = MakeClip<CShapeSprite>("clip1");
    auto* drawingDefinition = new CNonTextGlyphParent("S1", 1);
    movie.AddSymbolGlyphParent(drawingDefinition);
    auto* holder = new CGlyphHolder;
    holder->SetCurrentShape(new CNonTextGlyph(drawingDefinition, 0xFF, 1, 0, 1));
    movie.AddGlyphHolder(holder);
    auto* symbol = new CShapeNonText("Box", holder);
    movie.AddShapeParent(symbol);
    for (CShapeParent* definition : {static_cast<CShapeParent*>(clip), static_cast<CShapeParent*>(symbol)}) {
        SCOPED_TRACE(definition->m_Name);
        definition->EffectList(7).AddRaw(static_cast<CObject*>(new CHeldEffect(*FindHeldKind("$till$"))));
        // The transition is the counterpart to the letter animation in list 7: finding it in the
        // output shows that effects are written at all and that only the letter animation was
        // skipped.
        definition->AddTransition(new CHeldEffect(*FindHeldKind("$fai$")));
        // A fresh writer for each definition keeps the clip's text from satisfying the search made
        // for the symbol.
        RecordWriting w(movie);
        EXPECT_EQ(definition->Save(w.writer, 1), 1);
        EXPECT_TRUE(w.state.m_ProblemReport.empty()) << w.state.m_ProblemReport.front();
        EXPECT_NE(w.Text().find("$fai$"), std::string::npos);
        EXPECT_EQ(w.Text().find("$till$"), std::string::npos);
    }
}

// Each of a clip's lines is read only from the version that brought it; a
// file without timeline numbers gives every clip a timeline of its own.
TEST_F(Clips, OlderFilesLackTheLaterLinesOfAClip)
{
    movie.SetDocument(&host);
    // One file version with the values a clip must have after loading. Where the version lacks a
    // line, the expected value is the default: an empty string or 0.
    struct Gate {
        int version;
        bool bcLine;
        const char* id;
        const char* notes;
        int lock, caching;
    };
    // The versions sit around the points where lines appear: 35 and 36 for the id, 36 and 38 for
    // notes and lock, 51 and 52 for the last line. Version 75 comes twice because its $bc$ line
    // may be present or absent, and a reader must cope with both.
    for (const Gate& g : {Gate{35, false, "", "", 0, 0}, Gate{36, false, "mc_1", "", 0, 0},
                          Gate{38, false, "mc_1", "one\r\ntwo", 1, 0}, Gate{51, false, "mc_1", "one\r\ntwo", 1, 0},
                          Gate{52, false, "mc_1", "one\r\ntwo", 1, 0}, Gate{75, true, "mc_1", "one\r\ntwo", 1, 1},
                          Gate{75, false, "mc_1", "one\r\ntwo", 1, 0}}) {
        SCOPED_TRACE(g.version);
        std::string text = "$n$\nclip\n$c$\n1\n$l$\n0\n$bt$\n0\n$nm$\n0\n$md$\n-1\n$sw$\n0\n$wx$\n5\n$wy$\n5\n"
                           "$wc$\n0\n$wt$\n192\n";
        if (g.version >= 71)
            text += "$bm$\n1\n";
        if (g.version >= 36)
            text += "$id$\nmc_1\n";
        // The two note lines end differently on purpose, one with a line feed and one with
        // carriage return and line feed. Loading must give "one\r\ntwo" for both, with no break
        // after the last line.
        if (g.version >= 38)
            text += "$dcm$\none\ntwo\r\n$dce$\n$kp$\n1\n";
        if (g.bcLine)
            text += "$bc$\n1\n";
        if (g.version >= 52)
            text += "$mci$\n0\n";
        CShapeSprite clip;
        RecordReading r(text, movie, g.version);
        ASSERT_EQ(clip.Load(r.reader), 1);
        EXPECT_EQ(clip.m_InstanceId, g.id);
        EXPECT_EQ(clip.m_Documentation, g.notes);
        EXPECT_EQ(clip.GetLockParameters(), g.lock);
        EXPECT_EQ(clip.m_bBcFlag, g.caching);
        EXPECT_NE(clip.GetMovie(), nullptr);
        std::string rest;
        // The record must be consumed to its last line. A reader that skips a line its version has
        // would leave text over, which the failure message then shows.
        EXPECT_FALSE(r.reader.ReadLine(rest)) << "left unread: " << rest;
    }
}

TEST_F(Clips, VideoClipAnswersForItsOnlyVideo)
{
    auto* clip = MakeClip<CShapeFlvSprite>("clip1");
    CZevMovie* inner = clip->GetMovie();
    ASSERT_NE(inner, nullptr);
    CVKeyFrame* only = inner->AppendNewKeyFrame();
    // An empty key frame: no size, no file.
    EXPECT_EQ(clip->GetVideoWidth(), 0);
    // Filled beforehand to show that GetFilePath clears the string when there is no video and does
    // not merely leave it untouched.
    std::string path = "stale";
    clip->GetFilePath(path);
    EXPECT_EQ(path, "");

    auto* video = new CShapeFlv("video1", "media\\a.flv", 320, 240);
    inner->AddShapeParent(video);
    Place<CFlvByFrame>(only, video);
    EXPECT_EQ(clip->GetVideoWidth(), 320);
    EXPECT_EQ(clip->GetVideoHeight(), 240);
    clip->GetFilePath(path);
    EXPECT_EQ(path, "media\\a.flv");
    CFlvSpriteByFrame placed;
    placed.SetShape(clip);
    // Naming goes from the record to the clip and on to the video inside, as long as that video is
    // the clip's only content.
    placed.SetShapeName("intro");
    EXPECT_EQ(clip->m_Name, "intro");
    EXPECT_EQ(video->m_Name, "intro");

    // With a second key frame the clip is no longer just the video.
    inner->AppendNewKeyFrame();
    EXPECT_EQ(clip->GetVideoWidth(), 0);
    clip->GetFilePath(path);
    EXPECT_EQ(path, "");
    clip->SetName("outro");
    EXPECT_EQ(clip->m_Name, "outro");
    EXPECT_EQ(video->m_Name, "intro");
    placed.SetShape(nullptr);
}

TEST_F(Clips, NestedClipsAndButtonsAreFoundInAnyKeyFrame)
{
    auto* outer = MakeClip<CShapeSprite>("outer");
    CZevMovie* inner = outer->GetMovie();
    inner->AppendNewKeyFrame();
    // Contents go into the second key frame while the first stays empty, so a search that looked
    // only at the first would miss them.
    CVKeyFrame* second = inner->AppendNewKeyFrame();
    CSpriteByFrame instance;
    instance.SetShape(outer);
    EXPECT_FALSE(instance.ContainsMovieClip());
    EXPECT_FALSE(instance.ContainsButton());

    auto* drawn = new NSidedShape("S1", 1);
    inner->AddShapeParent(drawn);
    Place<NSidedByFrame>(second, drawn);
    // A drawn shape does not count as a clip, so the later true result is due to the button alone.
    EXPECT_FALSE(instance.ContainsMovieClip());

    auto* button = new CShapeButton("btn1");
    inner->AddShapeParent(button);
    Place<CButtonByFrame>(second, button);
    // A button is a kind of clip too.
    EXPECT_TRUE(instance.ContainsMovieClip());
    EXPECT_TRUE(instance.ContainsButton());
    instance.SetShape(nullptr);
}

TEST_F(Clips, SpriteGlyphMovesWhatItsFirstKeyFrameShows)
{
    auto* clip = MakeClip<CSpriteGlyphParent>("glyph1");
    CZevMovie* inner = clip->GetMovie();
    CVKeyFrame* first = inner->AppendNewKeyFrame();
    CVKeyFrame* second = inner->AppendNewKeyFrame();
    auto* drawn = new NSidedShape("S1", 1);
    inner->AddShapeParent(drawn);
    ShapeByFrame* a = Place<NSidedByFrame>(first, drawn);
    auto* other = new NSidedShape("S2", 1);
    inner->AddShapeParent(other);
    ShapeByFrame* b = Place<NSidedByFrame>(second, other);
    CSpriteGlyph glyph;
    glyph.SetShape(clip);
    // The records start at (0, 0), so after the move the first key frame's record stands at
    // exactly (5, -7). The one in the second key frame must stay where it was.
    glyph.MoveNestedContents(5, -7);
    EXPECT_EQ(a->GetXTranslate(), 5.0f);
    EXPECT_EQ(a->GetYTranslate(), -7.0f);
    EXPECT_EQ(b->GetXTranslate(), 0.0f);
    glyph.SetShape(nullptr);
}

// The overview's rows, recorded.
class RecordingTree : public CMovieTree {
public:
    // One InsertItem call as it was made. The item pointer is borrowed from `items`, which owns
    // the object for as long as the tree lives.
    struct Row {
        std::string text;
        int image;
        HTREEITEM parent;
        CMovieItem* item;
    };
    void AddItemObject(std::unique_ptr<CMovieItem> item) override { items.push_back(std::move(item)); }
    // The returned handle is the row's number counted from 1, so the first row has handle 1 and no
    // row gets null. Tests can therefore name a parent row by its position.
    HTREEITEM InsertItem(const std::string& text, int image, HTREEITEM parent, CMovieItem* item) override
    {
        rows.push_back({text, image, parent, item});
        return reinterpret_cast<HTREEITEM>(rows.size());
    }
    bool ExpandsGroups() const override { return expands; }
    void Expand(HTREEITEM row) override { expanded.push_back(row); }
    std::vector<std::unique_ptr<CMovieItem>> items;
    std::vector<Row> rows;
    bool expands = false;
    std::vector<HTREEITEM> expanded;
};

// Factories rather than objects, so each case builds its own definition and record. `clip` tells
// which of the item's two fields must carry the value passed in.
struct RowCase {
    const char* kind;
    std::function<CShapeParent*()> definition;
    std::function<ShapeByFrame*()> record;
    int image;  // -1: no row
    bool clip;
};

// Works for definitions that can be made from a name alone. NSidedShape also takes a number, so
// its case has a lambda of its own.
template <class T>
std::function<CShapeParent*()> Definition()
{
    return [] { return new T(std::string("definition")); };
}
template <class T>
std::function<ShapeByFrame*()> Record()
{
    return [] { return new T; };
}

TEST(MovieTreeRows, EachKindAddsTheItemWithItsPicture)
{
    CScopedMainFrameState main;
    // Pictures are not unique: NonText and NSided share 14, MediaPlayer and SlideShow share 22,
    // and Tree and Window share 32. A picture number therefore cannot be turned back into a kind.
    const RowCase cases[] = {
        {"NonText", Definition<CShapeNonText>(), Record<CNonTextByFrame>(), 14, false},
        {"Swf", Definition<CShapeSwf>(), Record<CSwfByFrame>(), 4, false},
        {"Flv", Definition<CShapeFlv>(), Record<CFlvByFrame>(), -1, false},
        {"Div", Definition<CShapeDiv>(), Record<CDivByFrame>(), 33, false},
        {"Sprite", Definition<CShapeSprite>(), Record<CSpriteByFrame>(), 3, true},
        {"Button", Definition<CShapeButton>(), Record<CButtonByFrame>(), 0, true},
        {"FlvSprite", Definition<CShapeFlvSprite>(), Record<CFlvSpriteByFrame>(), 5, true},
        {"GifSprite", Definition<CShapeGifSprite>(), Record<CGifSpriteByFrame>(), 29, true},
        {"Imported3D", Definition<CShapeImported3DSprite>(), Record<CImported3DSpriteByFrame>(), 30, true},
        {"Text", Definition<CShapeText>(), Record<CTextByFrame>(), 1, false},
        {"TextField", Definition<CTextField>(), Record<CTextFieldByFrame>(), 6, false},
        {"NSided", [] { return new NSidedShape("definition", 1); }, Record<NSidedByFrame>(), 14, false},
        {"Vector", Definition<ShapeWV>(), Record<ShapeWVByFrame>(), -1, false},
        // The components: the record's kind picks the picture.
        {"ScrollBar", Definition<CShapeSprite>(), Record<CScrollBarByFrame>(), 15, true},
        {"PushButton", Definition<CShapeSprite>(), Record<CPushButtonByFrame>(), 16, true},
        {"CheckBox", Definition<CShapeSprite>(), Record<CCheckBoxByFrame>(), 17, true},
        {"ListBox", Definition<CShapeSprite>(), Record<CListBoxByFrame>(), 18, true},
        {"ComboBox", Definition<CShapeSprite>(), Record<CComboBoxByFrame>(), 19, true},
        {"ScrollPane", Definition<CShapeSprite>(), Record<CScrollPaneByFrame>(), 20, true},
        {"Slider", Definition<CShapeSprite>(), Record<CSliderByFrame>(), 21, true},
        {"MediaPlayer", Definition<CShapeSprite>(), Record<CMediaPlayerByFrame>(), 22, true},
        {"SlideShow", Definition<CShapeSprite>(), Record<CSlideShowByFrame>(), 22, true},
        {"ColorPicker", Definition<CShapeSprite>(), Record<CColorPickerByFrame>(), 24, true},
        {"DateChooser", Definition<CShapeSprite>(), Record<CDateChooserByFrame>(), 25, true},
        {"Knob", Definition<CShapeSprite>(), Record<CKnobByFrame>(), 26, true},
        {"RichTextEditor", Definition<CShapeSprite>(), Record<CRichTextEditorByFrame>(), 27, true},
        {"SpectrumAnalyzer", Definition<CShapeSprite>(), Record<CSpectrumAnalyzerByFrame>(), 28, true},
        {"Menu", Definition<CShapeSprite>(), Record<CMenuByFrame>(), 31, true},
        {"Tree", Definition<CShapeSprite>(), Record<CTreeByFrame>(), 32, true},
        {"Window", Definition<CShapeSprite>(), Record<CWindowByFrame>(), 32, true},
    };
    // An invented handle that is only passed along and compared, never followed.
    const auto parent = reinterpret_cast<HTREEITEM>(99);
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<CShapeParent> definition(c.definition());
        // Renamed after construction, so the row's text must come from the current name and not
        // from the string given to the constructor.
        definition->m_Name = std::string("item ") + c.kind;
        std::unique_ptr<ShapeByFrame> record(c.record());
        record->SetShape(definition.get());
        RecordingTree tree;
        // The 7 is a marker different from 0, so the checks below can tell the field that received
        // it from the one left alone.
        record->AddToMovieTree(tree, parent, nullptr, nullptr, 7);
        if (c.image < 0) {
            EXPECT_TRUE(tree.rows.empty());
            EXPECT_EQ(record->GetMovieItem(), nullptr);
        } else {
            ASSERT_EQ(tree.rows.size(), 1u);
            ASSERT_EQ(tree.items.size(), 1u);
            const RecordingTree::Row& row = tree.rows[0];
            EXPECT_EQ(row.text, definition->m_Name);
            EXPECT_EQ(row.image, c.image);
            EXPECT_EQ(row.parent, parent);
            // The row, the tree's ownership list and the record must agree on one item. The item
            // in turn knows its row's handle, which is 1 in a tree with a single row.
            EXPECT_EQ(row.item, tree.items[0].get());
            EXPECT_EQ(record->GetMovieItem(), row.item);
            EXPECT_EQ(row.item->GetTreeHandle(), reinterpret_cast<HTREEITEM>(1));
            const auto* item = dynamic_cast<const CMovieShape*>(row.item);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->GetShape(), record.get());
            // For clips the 7 arrives in m_Flag and m_Value stays 0; for the other kinds it is the
            // other way round.
            EXPECT_EQ(c.clip ? item->m_Flag : item->m_Value, 7);
            EXPECT_EQ(c.clip ? item->m_Value : item->m_Flag, 0);
        }
        record->SetShape(nullptr);
    }
}

// A bitmap-filled drawn shape shows a picture; a group's row holds its
// members' rows, last member first, with value 0, and opens when the tree
// shows groups open.
TEST(MovieTreeRows, ImageShapesAndGroupsWithTheirMembers)
{
    CScopedMainFrameState main;
    CDavBitmap bitmap("a.png");
    NSidedShape filled("filled", 1);
    filled.SetFillBitmap(&bitmap);
    NSidedByFrame image;
    image.SetShape(&filled);
    RecordingTree tree;
    image.AddToMovieTree(tree, nullptr, nullptr, nullptr, 3);
    ASSERT_EQ(tree.rows.size(), 1u);
    // The same record kind without a bitmap gets picture 14 in the table above.
    EXPECT_EQ(tree.rows[0].image, 2);
    image.SetShape(nullptr);
    filled.SetFillBitmap(nullptr);

    for (bool expands : {false, true}) {
        SCOPED_TRACE(expands);
        CShapeGroupParent definition("G1");
        NSidedShape a("a", 1), b("b", 1);
        CShapeGroup group;
        group.SetShape(&definition);
        auto* first = new NSidedByFrame;
        first->SetShape(&a);
        auto* second = new NSidedByFrame;
        second->SetShape(&b);
        // Added as a then b, so the rows must read group, b, a.
        group.AddChild(first);
        group.AddChild(second);
        RecordingTree rows;
        rows.expands = expands;
        const auto parent = reinterpret_cast<HTREEITEM>(99);
        group.AddToMovieTree(rows, parent, nullptr, nullptr, 5);
        ASSERT_EQ(rows.rows.size(), 3u);
        EXPECT_EQ(rows.rows[0].text, "G1");
        EXPECT_EQ(rows.rows[0].image, 34);
        EXPECT_EQ(rows.rows[0].parent, parent);
        EXPECT_EQ(static_cast<const CMovieShape*>(rows.rows[0].item)->m_Value, 5);
        EXPECT_EQ(rows.rows[1].text, "b");
        EXPECT_EQ(rows.rows[2].text, "a");
        for (int i : {1, 2}) {
            // Handle 1 is the group's own row, the first one inserted. The members hang below it
            // and not below the outer parent 99.
            EXPECT_EQ(rows.rows[i].parent, reinterpret_cast<HTREEITEM>(1));
            EXPECT_EQ(static_cast<const CMovieShape*>(rows.rows[i].item)->m_Value, 0);
        }
        // Expand is called once, for the group, and not at all when the tree keeps groups closed.
        EXPECT_EQ(rows.expanded.size(), expands ? 1u : 0u);
        first->SetShape(nullptr);
        second->SetShape(nullptr);
        group.SetShape(nullptr);
    }
}

// Widgets: the kind label each constructor gives, and the group-item flags
// that marking sets and nothing clears; other definitions have no such
// flags.
TEST(WidgetDefinitions, LabelsNameTheKindAndMarksOnlySet)
{
    const std::pair<std::function<CShapeParent*()>, const char*> kinds[] = {
        {Definition<CShapeJQueryText>(), "Text"},
        {Definition<CShapeJQueryButton>(), "Button"},
        {Definition<CShapeJQueryTextInput>(), "TextInput"},
        {Definition<CShapeJQueryCheckBox>(), "CheckBox"},
        {Definition<CShapeJQueryRadioBox>(), "RadioBox"},
        {Definition<CShapeJQueryToolbar>(), "Toolbar"},
        {Definition<CShapeJQueryContainer>(), "ControlGroup"},
        {Definition<CShapeJQueryListView>(), "ListView"},
        {Definition<CShapeJQueryNavbar>(), "Navbar"},
    };
    for (const auto& [make, label] : kinds) {
        SCOPED_TRACE(label);
        std::unique_ptr<CShapeParent> widget(make());
        std::string text;
        // Widgets come from two class families, single ones and group-like ones, and each has its
        // own GetWidgetLabel. The cast to a reference throws if a widget is in neither, so a wrong
        // type fails the test instead of leading to a null pointer.
        if (auto* single = dynamic_cast<CShapeJQuery*>(widget.get()))
            single->GetWidgetLabel(text);
        else
            dynamic_cast<CShapeGroupParentJQuery&>(*widget).GetWidgetLabel(text);
        EXPECT_EQ(text, label);
        EXPECT_FALSE(widget->IsToolbarItem());
        EXPECT_EQ(widget->MarkToolbarItem(), widget.get());
        // Marking a second time gives the same answer and leaves the mark on, so it does not act
        // as a toggle.
        EXPECT_EQ(widget->MarkToolbarItem(), widget.get());
        EXPECT_TRUE(widget->IsToolbarItem());
    }
    CShapeJQueryText single("t");
    single.MarkListViewItem();
    single.MarkNavbarItem();
    EXPECT_TRUE(single.IsListViewItem());
    EXPECT_TRUE(single.IsNavbarItem());
    // The marks are independent of each other: two are set here and the third still reads false.
    EXPECT_FALSE(single.IsContainerItem());
    EXPECT_EQ(single.MarkContainerItem(), &single);
    EXPECT_TRUE(single.IsContainerItem());

    ShapeWV plain("p");
    // Null tells the caller that this kind cannot carry the mark, whereas a widget returns itself.
    EXPECT_EQ(plain.MarkToolbarItem(), nullptr);
    EXPECT_FALSE(plain.IsToolbarItem());
}

}  // namespace
