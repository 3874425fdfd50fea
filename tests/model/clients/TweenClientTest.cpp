// An in-between frame of a square turning into a star, drawn by us and, as
// the outline the straight-line rule gives, by an SVG renderer nobody here
// wrote; ImageMagick compares the two pictures.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "../TweenScenes.h"
#include "CommandSupport.h"
#include "model/MainFrameState.h"
#include "model/tween/TweenShapeWV.h"
#include "platform/Folders.h"
#include "platform/Messages.h"
#include "render/surface/DibSurface.h"
#include "render/surface/SurfacePng.h"

namespace fs = std::filesystem;

namespace {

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

    const fs::path folder = platform::TempFolder() / "pellwick-tween-star";
    fs::create_directories(folder);
    const fs::path svg = folder / "frame.svg", theirs = folder / "rsvg.png", ours = folder / "ours.png";
    // Our scan converter samples rows at their top edge: half a pixel down.
    std::ofstream(svg) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"120\" height=\"120\">\n"
                          "<rect width=\"120\" height=\"120\" fill=\"#ffffff\"/>\n"
                          "<polygon transform=\"translate(0,0.5)\" fill=\"#3080e0\" points=\""
                       << points.str() << "\"/>\n</svg>\n";
    if (!Have("rsvg-convert") || !Have("compare"))
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin) or compare (imagemagick) is not installed";
    std::string out;
    ASSERT_EQ(RunCommand("rsvg-convert -b white -o '" + theirs.string() + "' '" + svg.string() + "'", out), 0) << out;

    CDibSurface surface;
    surface.Create(120, 120);
    surface.Clear(255, 255, 255);
    tween.RenderFrame(nullptr, surface, nullptr, 0, 0, {}, 1.0f, 1);
    ASSERT_TRUE(render::WriteSurfacePng(surface, ours));
    RunCommand("compare -metric PSNR '" + theirs.string() + "' '" + ours.string() + "' null:", out);
    EXPECT_GE(ParsePsnr(out), 30.0) << out << " (" << folder << ")";
}

}  // namespace
