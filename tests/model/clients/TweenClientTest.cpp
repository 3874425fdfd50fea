// An in-between frame of a square turning into a star, drawn by us and, as
// the outline the straight-line rule gives, by an SVG renderer nobody here
// wrote; ImageMagick compares the two pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../TweenScenes.h"
#include "CommandSupport.h"
#include "model/MainFrameState.h"
#include "model/tween/TweenShapeWV.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "render/surface/DibSurface.h"
#include "render/surface/SurfacePng.h"
#include "../../support/ClientMissing.h"

namespace fs = std::filesystem;

namespace {

// Draws `frame` of the tween and compares it with rsvg-convert's picture of
// the polygon through `points` ("x,y x,y ...") in `fill`.
void ExpectFrameMatches(CTweenShape& tween, int frame, const std::string& points, const std::string& fill,
                        const std::string& name)
{
    const fs::path folder = platform::TempFolder() / ("pellwick-tween-" + name);
    fs::create_directories(folder);
    const fs::path svg = folder / "frame.svg", theirs = folder / "rsvg.png", ours = folder / "ours.png";
    // Our scan converter samples rows at their top edge: half a pixel down.
    std::ofstream(svg) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"120\">\n"
                          "<rect width=\"120\" height=\"120\" fill=\"#ffffff\"/>\n"
                          "<polygon transform=\"translate(0,0.5)\" fill=\"" << fill << "\" points=\""
                       << points << "\"/>\n</svg>\n";
    if (!Have("rsvg-convert") || !Have("compare"))
        PELLWICK_CLIENT_MISSING("rsvg-convert (librsvg2-bin) or compare (imagemagick) is not installed");
    std::string out;
    ASSERT_EQ(RunCommand("rsvg-convert -b white -o '" + theirs.string() + "' '" + svg.string() + "'", out), 0) << out;
    CDibSurface surface;
    surface.Create(120, 120);
    surface.Clear(255, 255, 255);
    tween.RenderFrame(nullptr, surface, nullptr, 0, 0, {}, 1.0f, frame);
    ASSERT_TRUE(render::WriteSurfacePng(surface, ours));
    RunCommand("compare -metric PSNR '" + theirs.string() + "' '" + ours.string() + "' null:", out);
    EXPECT_GE(ParsePsnr(out), 30.0) << out << " (" << folder << ")";
}

TEST(TweenClient, SquareToStarFrameMatchesTheLinearOutline)
{
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    const std::vector<tweenscenes::Point> square = {{60, 20},  {100, 20}, {100, 60}, {100, 100},
                                                    {60, 100}, {20, 100}, {20, 60},  {20, 20}};
    tweenscenes::Morph morph(square);
    morph.start->SetBodyColor(0xE08030);
    morph.end->SetBodyColor(0xE08030);
    std::vector<tweenscenes::Point> star;
    for (int i = 0; i < 8; ++i) {
        const double angle = (-90.0 + 45.0 * i) * 3.14159265358979 / 180.0;
        const double radius = i % 2 ? 18.0 : 50.0;
        star.push_back({static_cast<float>(60 + radius * std::cos(angle)),
                        static_cast<float>(60 + radius * std::sin(angle))});
        morph.MoveEnd(i, star.back().x, star.back().y);
    }
    // Three in-betweens: frame 1 is a quarter of the way.
    CTweenShapeWV tween(nullptr, 1, 0xFFFFFF, morph.start.get(), 3, morph.end.get(), 0);
    tween.Build();
    std::ostringstream points;
    for (int i = 0; i < 8; ++i)
        points << (square[i].x + (star[i].x - square[i].x) * 0.25) << ','
               << (square[i].y + (star[i].y - square[i].y) * 0.25) << ' ';

    ExpectFrameMatches(tween, 1, points.str(), "#3080e0", "star");
}

// A tapered line bending and thickening: half way, the band's points are
// the mean of the two key frames' bands.
TEST(TweenClient, TaperedLineFrameMatchesTheMeanBand)
{
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    tweenscenes::Morph morph({{15, 60}, {60, 60}, {105, 60}}, 0);
    for (NSidedByFrame* s : {morph.start.get(), morph.end.get()}) {
        s->SetUnfilled();
        s->m_nLineStyle = 1;
        s->m_BorderColor = 0x3080E0;
    }
    morph.start->m_BorderThickness = 4, morph.start->m_nTaperWidth = 20;
    morph.end->m_BorderThickness = 8, morph.end->m_nTaperWidth = 40;
    morph.MoveEnd(1, 60, 30);
    auto band = [](NSidedByFrame& s) {
        std::vector<tweenscenes::Point> out;
        s.BuildOutlineVertices();
        for (int i = 0; i < s.GetOutlineVertexCount(); ++i)
            out.push_back({s.GetOutlineVertexAt(i)->GetX(), s.GetOutlineVertexAt(i)->GetY()});
        s.ClearOutlineVertices();
        return out;
    };
    const auto from = band(*morph.start), to = band(*morph.end);
    ASSERT_EQ(from.size(), 6u);
    std::ostringstream points;
    for (size_t i = 0; i < from.size(); ++i)
        points << (from[i].x + to[i].x) / 2 << ',' << (from[i].y + to[i].y) / 2 << ' ';
    CTweenShapeWVTL tween(nullptr, 1, 0xFFFFFF, morph.start.get(), 1, morph.end.get(), 0);
    tween.Build();
    ExpectFrameMatches(tween, 1, points.str(), "#e08030", "tapered");
}

// A square moved along a cubic path through four key frames: the frame
// between the first two sits where the one cubic through the four places
// puts it.
TEST(TweenClient, CubicPathFrameMatchesTheCurveThroughTheKeyFrames)
{
    CScopedMainFrameState main;
    platform::ScopedMessageRecorder messages;
    tweenscenes::Morph morph({{0, 0}, {30, 0}, {30, 30}, {0, 30}});
    morph.start->SetBodyColor(0xE08030);
    std::unique_ptr<NSidedByFrame> third(static_cast<NSidedByFrame*>(morph.start->Clone()));
    std::unique_ptr<NSidedByFrame> fourth(static_cast<NSidedByFrame*>(morph.start->Clone()));
    morph.end.reset(static_cast<NSidedByFrame*>(morph.start->Clone()));
    const double xs[4] = {10, 70, 80, 20}, ys[4] = {10, 10, 70, 80};
    NSidedByFrame* states[4] = {morph.start.get(), morph.end.get(), third.get(), fourth.get()};
    for (int k = 0; k < 4; ++k)
        states[k]->m_X = static_cast<float>(xs[k]), states[k]->m_Y = static_cast<float>(ys[k]);
    CTweenShapeWVCubic tween(nullptr, 0, 1, 0xFFFFFF, states[0], 2, states[1], 2, states[2], 2, states[3], 0);
    tween.Build();
    // Frame 2 of the first interval: s = 2 / 9 along the whole path.
    const double x = tweenscenes::ThroughFour(xs, 2 / 9.0), y = tweenscenes::ThroughFour(ys, 2 / 9.0);
    std::ostringstream points;
    for (const auto& corner : {std::pair{0, 0}, std::pair{30, 0}, std::pair{30, 30}, std::pair{0, 30}})
        points << x + corner.first << ',' << y + corner.second << ' ';
    ExpectFrameMatches(tween, 2, points.str(), "#3080e0", "cubic");
}

}  // namespace
