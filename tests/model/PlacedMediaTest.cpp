// Placed SWF and FLV files and HTML elements: records, boxes, placeholders.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "RecordTestSupport.h"
#include "model/DocumentHost.h"
#include "model/MainFrameState.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/symbol/ShapeSymbol.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "platform/Messages.h"
#include "render/surface/DibSurface.h"

namespace {

// The expected edges are the position plus the size: 10 + 550 = 560 and 20 + 400 = 420. At half
// the x scale the width is 275, which puts the right edge at 285.
TEST(PlacedMedia, BoxesFollowTheirOwnRules)
{
    CShapeSwf swf("movie", "a.swf", CRect{0, 0, 550, 400});
    CSwfByFrame placed;
    placed.SetShape(&swf);
    placed.m_X = 10;
    placed.m_Y = 20;
    CRect box;
    placed.GetBoundingRect(box, CPoint{}, 1.0f);
    EXPECT_EQ(box.left, 10);
    EXPECT_EQ(box.top, 20);
    EXPECT_EQ(box.right, 560);
    EXPECT_EQ(box.bottom, 420);
    placed.m_fSx = 0.5f;
    placed.GetBoundingRect(box, CPoint{}, 1.0f);
    EXPECT_EQ(box.right, 285);
    // The definition is a local that no movie holds, so the record is detached before either of
    // them goes.
    placed.SetShape(nullptr);

    // An FLV's float bounds come from the offset alone.
    CShapeFlv flv("video", "v.flv", 320, 240);
    CFlvByFrame video;
    video.SetShape(&flv);
    video.m_X = 99;
    float l = 0, t = 0, r = 0, b = 0;
    // The offset is cut to whole pixels, 5.7 to 5 and 3.2 to 3, before the size is added: 5 + 320
    // = 325 and 3 + 240 = 243. The record's own m_X of 99 plays no part.
    video.GetBoundsAt(l, t, r, b, 5.7f, 3.2f);
    EXPECT_EQ(l, 5);
    EXPECT_EQ(t, 3);
    EXPECT_EQ(r, 325);
    EXPECT_EQ(b, 243);
    video.SetShape(nullptr);

    // A div's size is whole pixels before the zoom; no size is one pixel.
    CDivByFrame div;
    // 100.9 is cut to 100 and then doubled by the zoom to 200; zooming first would give 201. The x
    // scale of 3 has no effect on a div, which reports a scale of 1.
    div.m_fDivWidth = 100.9f;
    div.m_fDivHeight = 0;
    div.m_fSx = 3;
    div.GetBoundingRect(box, CPoint{}, 2.0f);
    EXPECT_EQ(box.right - box.left, 200);
    EXPECT_EQ(box.bottom - box.top, 1);
    EXPECT_EQ(div.GetSymbolScaleX(), 1.0f);
}

TEST(PlacedMedia, RecordsRoundTripAndGateByVersion)
{
    CZevMovie movie;
    platform::ScopedMessageRecorder messages;
    CShapeSwf swf("movie", "clips\\a.swf", CRect{1, 2, 3, 4});
    swf.m_strParameters = "?x=1";
    swf.m_bEmbed = 1;
    RecordWriting w(movie);
    ASSERT_EQ(swf.Save(w.writer, 1), 1);
    // Save writes the opening tag line as well, while Load expects the text that follows it, so
    // the tag is cut off here and in the readings below.
    const std::string body = w.Text().substr(std::string("$swp$\r\n").size());
    {
        CShapeSwf back;
        RecordReading r(body, movie);
        ASSERT_EQ(back.Load(r.reader), 1) << messages.LastText();
        EXPECT_EQ(back.m_rcFrame.right, 3);
        EXPECT_EQ(back.m_strSwfPath, "clips\\a.swf");
        EXPECT_EQ(back.m_strParameters, "?x=1");
        EXPECT_EQ(back.m_bEmbed, 1);
    }
    {
        // Version 82 reads neither parameters nor the embed flag.
        CShapeSwf back;
        // The body is the same one and still holds both fields, yet the load must succeed and
        // leave them at their defaults.
        RecordReading r(body, movie, 82);
        ASSERT_EQ(back.Load(r.reader), 1) << messages.LastText();
        EXPECT_EQ(back.m_strParameters, "");
        EXPECT_EQ(back.m_bEmbed, 0);
    }

    // Markup over several lines keeps its line breaks, an end tag line too.
    auto* divOwned = new CShapeDiv("box");
    // The movie holds this definition from here on, and it goes with DeleteContents at the end.
    movie.AddShapeParent(divOwned);
    CShapeDiv& div = *divOwned;
    div.m_strHtml = "<p>\r\n$hme$\r\n</p>";
    RecordWriting d(movie);
    ASSERT_EQ(div.Save(d.writer, 1), 1);
    {
        CShapeDiv back;
        RecordReading r(d.Text().substr(std::string("$div$\r\n").size()), movie);
        ASSERT_EQ(back.Load(r.reader), 1) << messages.LastText();
        EXPECT_EQ(back.m_strHtml, div.m_strHtml);
    }

    CDivByFrame state;
    state.SetShape(&div);
    state.m_fDivWidth = 12.5f;
    RecordWriting s(movie);
    ASSERT_EQ(state.Save(s.writer, 1), 1);
    {
        std::string text = s.Text().substr(std::string("$dvf$\r\n").size());
        // Spoils a single tag without changing the length of the text. Load must then answer 0 and
        // report the tag it expected and the class that was reading.
        text.replace(text.find("$wd$"), 4, "$wx$");
        CDivByFrame back;
        RecordReading r(text, movie);
        EXPECT_EQ(back.Load(r.reader), 0);
        EXPECT_EQ(messages.LastText(), "expected $wd$ in CDivByFrame");
    }
    // The record outlives the definition, which DeleteContents is about to release, so it lets go
    // first.
    state.SetShape(nullptr);
    movie.DeleteContents();
}

TEST(PlacedMedia, ScalingADivChangesEveryKeyFrame)
{
    CScopedMainFrameState main;
    CZevMovie movie;
    CScopedDocumentHost host;
    host.m_CurrentMovie = &movie;
    auto* div = new CShapeDiv("box");
    movie.AddShapeParent(div);
    CDivByFrame* states[2] = {};
    // The loop variable is a reference to the pointer, so the new records end up in the array.
    for (auto*& state : states) {
        auto* frame = new CVKeyFrame;
        movie.AddKeyFrame(frame);
        state = new CDivByFrame;
        state->SetShape(div);
        state->m_fDivWidth = 100;
        state->m_fDivHeight = 50;
        frame->AddShape(state);
    }
    // ScaleAbout is called on the first state alone, but the second must follow in size and place.
    // Its 7 neither stays nor doubles to 14; it becomes 0, as in the first.
    states[1]->m_X = 7;
    states[0]->ScaleAbout(2, 0, 0);
    for (CDivByFrame* state : states) {
        EXPECT_EQ(state->m_fDivWidth, 200);
        EXPECT_EQ(state->m_fDivHeight, 100);
        EXPECT_EQ(state->m_X, 0);
    }
    // Even a selected div keeps its place when the selection is flipped.
    states[0]->m_Selected = 1;
    states[0]->FlipSelectedHorizontally(50);
    EXPECT_EQ(states[0]->m_X, 0);
    movie.DeleteContents();
}

TEST(PlacedMedia, PlaceholderDrawsTheBoxAndItsDiagonals)
{
    CShapeSwf swf("movie", "a.swf", CRect{0, 0, 40, 40});
    CSwfByFrame placed;
    placed.SetShape(&swf);
    placed.m_X = 10;
    placed.m_Y = 10;
    CDibSurface surface;
    surface.Create(60, 60);
    // On a white ground a dark pixel can only come from the drawing.
    surface.Clear(255, 255, 255);
    ShapeDrawRequest request;
    request.surface = &surface;
    request.noMarkers = 1;
    placed.Draw(request);
    // The box covers 10..50 both ways. (20, 20) lies on one diagonal, while (30, 20) is inside the
    // box but on neither, since at y 20 they pass x 20 and x 40. A filled box would fail there.
    auto dark = [&](int x, int y) { return render::RedOf(surface.GetPixel(x, y)) < 128; };
    EXPECT_TRUE(dark(30, 10));  // top edge
    EXPECT_TRUE(dark(30, 30));  // where the diagonals cross
    EXPECT_TRUE(dark(20, 20));
    EXPECT_FALSE(dark(30, 20));
    EXPECT_FALSE(dark(5, 5));
    placed.SetShape(nullptr);
}

}  // namespace
