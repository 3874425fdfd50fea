// A square moved from one key frame to the next, made as the editor makes key
// frames: one object whose path numbers tween on both runtimes, and the
// stage's own in-betweens where the span is eased.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "ExportFixture.h"
#include "effects/LibrarySets.h"
#include "model/bitmap/ShapeBitmap.h"
#include "model/effect/SimpleTransforms.h"
#include "export/html5/page/PageWriter.h"
#include "model/font/ShapeFont.h"
#include "model/shape/sprite/ShapeSprite.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/text/ShapeText.h"
#include "model/shape/text/TextByFrame.h"
#include "model/vertex/VertexByFrame.h"

namespace {

class TweenedPage : public ExportFixture {
protected:
    // A square around (300, 200) in key frame 0 with 9 in-betweens, and a
    // copy of it 100 pixels right in key frame 1.
    void Build(int easing)
    {
        m_Doc.GetKeyFrame(0)->SetTweensRaw(9);
        NSidedShape* d = Definition(Main(), "square");
        Polygon(Main(), d, 0, 300, 200, 4, 40, 0x3366CC)->SetEasing(easing);
        CVKeyFrame* next = Main().m_KeyFrames.GetAt(0)->Duplicate();
        Main().AddKeyFrame(next);
        next->SetTweensRaw(0);
        ShapeByFrame* moved = next->FindShapeByDefinition(d);
        for (int i = 0; i < moved->GetVertexCount(); ++i)
            moved->GetVertexAt(i)->SetX(moved->GetVertexAt(i)->GetX() + 100);
    }
    // A text of these lines at (200, 150), in a font with letters but no
    // outlines for them; the font's line step.
    int PlaceLinesText(const char* name, const std::string& lines)
    {
        auto* font = new CShapeFont("DejaVu Sans", 400, 0, 0, 0);
        Main().AddShapeFont(font);
        platform::LOGFONT described = DescribeForOutlines(*font);
        EXPECT_EQ(BuildGlyphs(described, *font, "xyz", 0), 1);
        EXPECT_TRUE(font->ComputeLineHeight());
        auto* text = new CShapeText(name, lines, font, 51, 0);
        text->m_Visible = 1;
        text->SetLineSpacing(100);
        Main().AddShapeParent(text);
        Place<CTextByFrame>(text, 0, 200, 150);
        return font->GetLineHeight();
    }
    // A button of one state, a square, in the main movie.
    CShapeButton* OneStateButton(const char* name)
    {
        auto* b = new CShapeButton(name);
        b->InitMovie(m_Doc);
        b->m_Visible = 1;
        Main().AddShapeParent(b);
        CZevMovie& states = *b->GetMovie();
        states.AddKeyFrame(CVKeyFrame::CreateEmpty());
        Polygon(states, Definition(states, "face"), 0, 0, 0, 4, 20, 0x3366CC);
        return b;
    }
    std::string Script(int own)
    {
        m_Doc.m_Html5Export = own;
        html5::PageRequest request;
        request.pagePath = "/tmp/page.js";
        request.writeDocument = request.writeHead = request.writeBody = false;
        return html5::BuildHtml5Page(m_Doc, request, html5::PageStyle::KeyFrames).text;
    }
};

TEST_F(TweenedPage, AStraightMoveTweensThePathNumbersOnBothRuntimes)
{
    Build(0);
    // The first point, x 340 on the stage: 311 from the stage's corner on the
    // own runtime; on the CreateJS one the path keeps the stage's numbers and
    // a line of its own places the shape about the stage's centre. The last key
    // frame's tween ends on it with the exact value. Every x moves alike:
    // one call for all of them, on the own runtime as changes from the
    // declared path (311 + 100), which the first frame has as it stands;
    // each point's change after the first as it differs from the point
    // before's: none, and the row's zeros at its end are left out.
    const std::string own = Script(1);
    EXPECT_NE(own.find("v0.R([0,10],[6,9,12,15,18,21],[100,100]);"), std::string::npos) << own;
    EXPECT_NE(own.find("root.addChild(v0);"), std::string::npos) << own;
    EXPECT_EQ(own.find(" = D.v([", own.find("root.addChild(v0);")), std::string::npos) << own;
    const std::string createJs = Script(0);
    // On the CreateJS one each x of the path has a chain of its own.
    EXPECT_NE(createJs.find("v0.set({x:-304,y:-203});"), std::string::npos) << createJs;
    const std::pair<int, int> xs[] = {{1, 440}, {4, 440}, {7, 400}, {10, 360}, {13, 400}, {16, 440}};
    for (const auto& [index, x] : xs)
        EXPECT_NE(createJs.find("_m.tw(Tw.get(v0,{$:" + std::to_string(index) + "}).m(" + std::to_string(x) + ",10));"),
                  std::string::npos)
            << index << "\n" << createJs;
    EXPECT_NE(createJs.find("_m.add(v0);"), std::string::npos) << createJs;
    EXPECT_EQ(createJs.find("D.v(", createJs.find("_m.add(v0);")), std::string::npos) << createJs;
}

TEST_F(TweenedPage, AnEasedSpanShowsTheStagesInBetweens)
{
    Build(2);
    // On the own runtime one object eases through them: its numbers' change
    // from the first in-between to the last, and each one's progress.
    const std::string own = Script(1);
    EXPECT_NE(own.find("v1.M([1,-9],[6,9,12,15,18,21],[80,80,80,80,80,80],[0.2125,0.4,0.5625,0.7,0.8125,0.9,0.9625]);"),
              std::string::npos)
        << own;
    EXPECT_NE(own.find("root.addChild(v1,1,9);"), std::string::npos) << own;
    // On the CreateJS one the in-betweens follow the runtime's easing of the
    // same curve: the square's numbers tween by its name, and no in-between
    // is an object of its own.
    const std::string createJs = Script(0);
    EXPECT_NE(createJs.find("_m.tw(Tw.get(v0,{$:10}).m(360,10,createjs.Ease.quadOut));"), std::string::npos)
        << createJs;
    EXPECT_NE(createJs.find("_m.add(v0);"), std::string::npos) << createJs;
    EXPECT_EQ(createJs.find("var v1="), std::string::npos) << createJs;
}

// Buttons on the own runtime: a state past the button's last key frame
// shows that key frame, each state in a container and members of its own,
// the members numbered on across states and buttons.
TEST_F(TweenedPage, ButtonStatesRepeatTheLastKeyFrameAndNumberTheirMembersOn)
{
    const auto button = [&](const char* name, int keyFrames, int members, float x) {
        auto* b = new CShapeButton(name);
        b->InitMovie(m_Doc);
        b->m_Visible = 1;
        Main().AddShapeParent(b);
        CZevMovie& own = *b->GetMovie();
        for (int k = 0; k < keyFrames; ++k) {
            own.AddKeyFrame(CVKeyFrame::CreateEmpty());
            for (int m = 0; m < members; ++m)
                Polygon(own, Definition(own, ("face" + std::to_string(k) + std::to_string(m)).c_str()), k,
                        10.0f * static_cast<float>(m), 0, 4, 20, 0x3366CC);
        }
        Place<CButtonByFrame>(b, 0, x, 200);
    };
    button("one frame", 1, 2, 150);
    button("three frames", 3, 1, 400);
    const std::string own = Script(1);
    for (const char* form : {"var btn0 = new D(D.BUTTON);", "btn0.up = u0;", "btn0.over = o0;", "btn0.down = d0;",
                             "u0.addChild(u_0);", "u0.addChild(u_1);", "o0.addChild(o_2);", "o0.addChild(o_3);",
                             "d0.addChild(d_4);", "d0.addChild(d_5);", "var btn1 = new D(D.BUTTON);",
                             "u1.addChild(u_6);", "o1.addChild(o_7);", "d1.addChild(d_8);", "btn1.down = d1;"})
        EXPECT_NE(own.find(form), std::string::npos) << form << "\n" << own;
}

// A button moving on the own runtime stands by its translation, as its
// symbol draws on the stage, not a pixel above it.
TEST_F(TweenedPage, AMovingButtonStandsByItsTranslation)
{
    CShapeButton* b = OneStateButton("moving");
    m_Doc.GetKeyFrame(0)->SetTweensRaw(9);
    m_Doc.AppendNewKeyFrame()->SetTweensRaw(0);
    Place<CButtonByFrame>(b, 0, 150, 200);
    Place<CButtonByFrame>(b, 1, 250, 260);
    const int left = 304 - static_cast<int>(m_Doc.m_MovieWidth / 2), top = 203 - static_cast<int>(m_Doc.m_MovieHeight / 2);
    const std::string own = Script(1);
    const std::string tween = "btn0.t2(0,10,'x', " + std::to_string(150 - left) + "," + std::to_string(250 - left) +
                              ",'y', " + std::to_string(200 - top) + "," + std::to_string(260 - top) + ");";
    EXPECT_NE(own.find(tween), std::string::npos) << tween << "\n" << own;
}

// A button spinning a full turn a key frame span: each half turn eased,
// and where the object's life ends inside a turn it faces front again up
// to its last frame, a call the line's end closes.
TEST_F(TweenedPage, ASpinningButtonTurnsByHalvesAndEndsFacingFront)
{
    CShapeButton* b = OneStateButton("spinning");
    auto* spin = new CSpinEffect;
    spin->SetDegrees(360);
    b->AddSpinRotateEffect(spin);
    m_Doc.AppendNewKeyFrame();
    m_Doc.AppendNewKeyFrame();
    int k = 0;
    for (int tweens : {9, 3, 0}) {
        m_Doc.GetKeyFrame(k)->SetTweensRaw(tweens);
        Place<CButtonByFrame>(b, k++, 150, 200);
    }
    const std::string own = Script(1);
    for (const char* line : {"btn0.t(0,5,'scaleX',1,-1,Ease.IN_OUT_COS);", "btn0.t(5,10,'scaleX',-1,1,Ease.IN_OUT_COS);",
                             "btn0.t(10,14,'scaleX',1,1)\r\n", "btn0.t(10,15,'scaleX',1,-1,Ease.IN_OUT_COS);"})
        EXPECT_NE(own.find(line), std::string::npos) << line << "\n" << own;
}

// A text of several lines whose letters have no outlines in its font: one
// container of line texts, one line step apart; an empty line only moves
// the next one down.
TEST_F(TweenedPage, ALinesTextWithoutOutlinesIsAContainerOfLines)
{
    const int step = PlaceLinesText("lines", "A\n\nB");
    const std::string own = Script(1);
    ASSERT_GT(step, 0);
    EXPECT_NE(own.find("var v0 = D.c();"), std::string::npos) << own;
    EXPECT_NE(own.find("v0.addChild(l_0);"), std::string::npos) << own;
    EXPECT_NE(own.find("v0.addChild(l_1);"), std::string::npos) << own;
    EXPECT_EQ(own.find("l_2"), std::string::npos) << own;
    // The two lines' y, two steps apart.
    const auto yOf = [&](const std::string& line) {
        const std::size_t at = own.find("var " + line + " ");
        const std::size_t y = own.find(",y:", at);
        return at == std::string::npos || y == std::string::npos ? -99999.0 : std::atof(own.c_str() + y + 3);
    };
    EXPECT_NEAR(yOf("l_1") - yOf("l_0"), 2.0 * step, 1.0) << own;
}

// A text of more lines than a page holds keeps its first thousand.
TEST_F(TweenedPage, ALinesTextKeepsItsFirstThousandLines)
{
    std::string lines = "A";
    for (int i = 1; i < 1002; ++i)
        lines += "\nA";
    PlaceLinesText("many", lines);
    const std::string own = Script(1);
    EXPECT_NE(own.find("v0.addChild(l_999);"), std::string::npos);
    EXPECT_EQ(own.find("l_1000"), std::string::npos);
}

// A drawn square made a symbol and an open outline with a border: each
// declaration spells its path item by item from the first point on, and
// what the open outline lacks (fill) is null.
TEST_F(TweenedPage, OutlineDeclarationsSpellEveryItemAndNullForWhatIsMissing)
{
    NSidedByFrame* square = Polygon(Main(), Definition(Main(), "square"), 0, 300, 200, 4, 40, 0x3366CC);
    int ask = 1, answer = 0;
    ShapeByFrame* symbol = square->BuildSymbolInstance(ask, answer);
    ASSERT_NE(symbol, nullptr);
    CTypedPtrArray<ShapeByFrame>& list = Main().GetKeyFrame(0)->Shapes();
    list.SetAt(list.Find(square), symbol);
    delete square;
    auto* open = new NSidedShape("line", 0);
    open->m_Visible = 1;
    Main().AddShapeParent(open);
    auto* line = new NSidedByFrame(open, 0x3366CC, 2, 0x102030, 0);
    for (const auto& [x, y] : {std::pair{100.0f, 100.0f}, {110.0f, 100.0f}, {110.0f, 110.0f}})
        line->AddLineVertex(x, y, 0);
    Main().GetKeyFrame(0)->AddShape(line);
    const std::string createJs = Script(0);
    // Three line items after the move and the closing line: 12 numbers and
    // markers before the closing one, which starts on no curve.
    // The outline in its own numbers, placed by a line of its own.
    EXPECT_NE(createJs.find("=D.v([M,100,100,L,100,100,L,110,100,L,110,110,L,100,100],12,0,null,2,\"#302010\");\r\n"
                            "v0.set({x:-304,y:-203});"),
              std::string::npos)
        << createJs;
    EXPECT_EQ(createJs.find("[N,"), std::string::npos) << createJs;
    const std::string own = Script(1);
    const std::size_t vector = own.find(" = new D(D.VECTOR, [$s,'#");
    ASSERT_NE(vector, std::string::npos) << own;
    const std::string declared = own.substr(vector, own.find('\n', vector) - vector);
    EXPECT_NE(declared.find(",$m,"), std::string::npos) << declared;
    for (const char* relative : {"$n", "$r", "$q"})
        EXPECT_EQ(declared.find(relative), std::string::npos) << relative << "\n" << declared;
}

}  // namespace

// A one-line text that zooms in turns about its centre: a container holds
// it, half its size off, and the text is placed in it.
TEST_F(TweenedPage, AZoomingTextIsHeldByAContainerOffByHalfItsSize)
{
    PlaceLinesText("zooming", "xyz");
    m_Doc.AppendNewKeyFrame();
    m_Doc.GetKeyFrame(0)->SetTweensRaw(3);
    for (int i = 0; i < Main().GetShapeParentCount(); ++i)
        if (CShapeParent* d = Main().GetShapeParent(i); d->IsText()) {
            auto* zoom = new CZoomIn;
            zoom->SetKeyFrameCount(1);
            d->AddTransition(zoom);
        }
    const std::string own = Script(1);
    const std::size_t wrapper = own.find("var v0 = new D(D.CONTAINER);");
    ASSERT_NE(wrapper, std::string::npos) << own;
    const std::size_t inner = own.find("var v_0 = ", wrapper);
    ASSERT_NE(inner, std::string::npos) << own;
    const std::size_t x = own.find("v_0.setFrameProp(0,'x',-", inner), y = own.find("v_0.setFrameProp(0,'y',", x);
    EXPECT_NE(x, std::string::npos) << own;
    EXPECT_NE(y, std::string::npos) << own;
    EXPECT_NE(own.find("v0.addChild(v_0);", y), std::string::npos) << own;
}

// A symbol that zooms in is held in a container about the middle of its
// box, which its zoom scales and its place moves; one that spins is not.
TEST_F(TweenedPage, AZoomingSymbolIsHeldByAContainerAboutTheMiddleOfItsBox)
{
    NSidedByFrame* zooming = Polygon(Main(), Definition(Main(), "zooming"), 0, 300, 200, 4, 40, 0x3366CC);
    auto* zoom = new CZoomIn;
    zoom->SetZoomPercent(200);
    zoom->SetKeyFrameCount(1);
    zooming->GetShape()->AddTransition(zoom);
    NSidedByFrame* spinning = Polygon(Main(), Definition(Main(), "spinning"), 0, 100, 100, 4, 40, 0x3366CC);
    auto* spin = new CSpinEffect;
    spin->SetDegrees(20);
    spinning->GetShape()->AddSpinRotateEffect(spin);
    ASSERT_TRUE(MakeSymbol(zooming));
    ASSERT_TRUE(MakeSymbol(spinning));
    Main().AddKeyFrame(Main().m_KeyFrames.GetAt(0)->Duplicate());
    m_Doc.GetKeyFrame(0)->SetTweensRaw(3);
    const std::string createJs = Script(0);
    for (const char* line : {"var v0=D.c();\r\nvar v_0=D.v([", "v_0.set({x:-40,y:-40});\r\nv0.addChild(v_0);",
                             "v0.set({scaleX:2, scaleY:2});\r\n_m.tw(Tw.get(v0).w(0).t({scaleX:1,scaleY:1},4));",
                             "v0.set({x:-4,y:-3});"})
        EXPECT_NE(createJs.find(line), std::string::npos) << line << "\n" << createJs;
    EXPECT_EQ(createJs.find("=D.c();"), createJs.rfind("=D.c();")) << createJs;
}

// A picture that zooms in as it crosses the stage: one image in a container
// about the middle of its box, which the zoom scales and a chain moves.
TEST_F(TweenedPage, AZoomingPictureIsOneImageHeldByAContainer)
{
    auto* bitmap = new CDavBitmap(PELLWICK_TEST_DATA "/controls/colour-button.png");
    ASSERT_TRUE(bitmap->LoadImage(m_Doc, 1, 1, 1));
    Main().AddShapeBitmap(bitmap);
    NSidedShape* d = Definition(Main(), "zooming");
    d->SetFillBitmap(bitmap);
    auto* zoom = new CZoomIn;
    zoom->SetZoomPercent(200);
    zoom->SetKeyFrameCount(1);
    d->AddTransition(zoom);
    for (int k = 0; k < 2; ++k) {
        if (k)
            m_Doc.AppendNewKeyFrame();
        auto* r = new NSidedByFrame(d, 0, 0, 0, 1);
        const float left = 300.0f + 60 * k, top = 200;
        // The picture's own size, 184 by 24.
        for (auto [x, y] : {std::pair{left, top}, {left + 184, top}, {left + 184, top + 24}, {left, top + 24}})
            r->AddLineVertex(x, y, 0);
        r->SetFillBitmapX(left);
        r->SetFillBitmapY(top);
        m_Doc.GetKeyFrame(k)->AddShape(r);
    }
    m_Doc.GetKeyFrame(0)->SetTweensRaw(3);
    const std::string createJs = Script(0);
    for (const char* line : {"var v0=D.c();\r\nvar v_0=D.i(_preloader.getAsset(", "v_0.set({x:-92,y:-12});\r\nv0.addChild(v_0);",
                             "v0.set({scaleX:2, scaleY:2});\r\n_m.tw(Tw.get(v0).w(0).t({scaleX:1,scaleY:1},4));",
                             "_m.tw(Tw.get(v0).t({x:", "},4));"})
        EXPECT_NE(createJs.find(line), std::string::npos) << line << "\n" << createJs;
    EXPECT_EQ(createJs.find("=D.i("), createJs.rfind("=D.i(")) << createJs;
    EXPECT_EQ(createJs.find("=D.v("), std::string::npos) << createJs;
}

// A bone laid on the page, as the skeleton command lays it, is the rig
// the shapes move by: the page declares the shape beside it, not the bone.
TEST_F(TweenedPage, ABoneOnThePageIsNotDeclared)
{
    Polygon(Main(), Definition(Main(), "beside"), 0, 150, 150, 4, 40, 0xC03020);
    std::string name;
    m_Doc.MakeUniqueBonesName(name);
    auto* definition = new CBonesShape(name);
    definition->AssignTopLevel(Main());
    m_Doc.AddBonesParent(definition);
    auto* bone = new CBonesByFrame(definition);
    m_Doc.GetKeyFrame(0)->AddShape(bone);
    for (const auto& [x, y] : {std::pair{300.0f, 100.0f}, {340.0f, 160.0f}, {380.0f, 220.0f}})
        bone->AddLineVertex(x, y, 0);
    const std::string createJs = Script(0);
    const std::size_t shape = createJs.find("=D.v([");
    ASSERT_NE(shape, std::string::npos) << createJs;
    EXPECT_EQ(createJs.find("=D.v([", shape + 1), std::string::npos) << createJs;
}

// A picture placed as a symbol with a page motion script is named as an
// effect object, apart from the other objects.
TEST_F(TweenedPage, APictureWithAPageMotionScriptIsAnEffectObject)
{
    effects::RegisterEffectKinds();
    auto* bitmap = new CDavBitmap(PELLWICK_TEST_DATA "/controls/colour-button.png");
    ASSERT_TRUE(bitmap->LoadImage(m_Doc, 1, 1, 1));
    Main().AddShapeBitmap(bitmap);
    for (const bool scripted : {true, false}) {
        NSidedShape* d = Definition(Main(), scripted ? "pulsing" : "still");
        d->SetFillBitmap(bitmap);
        NSidedByFrame* r = Polygon(Main(), d, 0, scripted ? 200.0f : 400.0f, 200, 4, 40, 0);
        if (scripted)
            d->AddMotionScriptEffect(new CMotionScriptHtml5Parameters("Pulse"));
        ASSERT_TRUE(MakeSymbol(r));
    }
    const std::string own = Script(1);
    EXPECT_NE(own.find("var e0 "), std::string::npos) << own;
    EXPECT_NE(own.find("var v0 "), std::string::npos) << own;
    EXPECT_EQ(own.find("var v1 "), std::string::npos) << own;
}
