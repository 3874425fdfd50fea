// A frame of a document drawn as the render command draws it, and the
// picture comparison the client tests judge exported movies and pages by.
#pragma once

#include <filesystem>
#include <string>

#include "../model/clients/CommandSupport.h"
#include "document/ZevDoc.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "render/surface/DibSurface.h"
#include "render/surface/SurfacePng.h"

// A view of the document's stage size set as the render command sets it
// for key frame `key`; the origin puts the stage at the picture's corner.
inline IntPoint SetUpRenderView(CHeadlessStageView& view, const CZevDoc& doc, int key)
{
    CStageDrawSettings& s = view.Settings();
    s.stageColor = s.workAreaColor = doc.GetBackgroundColor();
    s.movieWidth = doc.m_MovieWidth;
    s.movieHeight = doc.m_MovieHeight;
    s.currentFrame = key;
    s.antiAlias = 1;
    const IntPoint stage = view.StageTopLeft();
    return {-stage.x, -stage.y};
}

// Our drawing of key frame `key`, or of its in-between `step`, as the
// render command draws it; with `movie` a key frame as the movie shows it
// (masks clip what lies under them), as `render --movie` draws it.
inline bool DrawFrame(CZevDoc& doc, int key, int step, const std::filesystem::path& png, bool movieLook = false)
{
    CZevMovie& movie = *doc.GetMovie();
    const int width = static_cast<int>(doc.m_MovieWidth), height = static_cast<int>(doc.m_MovieHeight);
    CHeadlessStageView view(width, height);
    const IntPoint origin = SetUpRenderView(view, doc, key);
    const CStageDrawSettings& s = view.Settings();
    if (step > 0) {
        const CFrameTweens tweens = movie.BuildFrameTweens(movie.GetFrameNumberOfKeyFrame(key));
        CDibSurface& surface = view.GetDibSurface();
        surface.EnsureSize(width, height);
        view.GetMask().EnsureSize(width, height);
        view.DrawStageBorder(surface, origin, 1.0f, s.stageColor, s.workAreaColor, true);
        tweens.Draw(&doc, surface, view.GetMask(), origin, 1.0f, step);
    } else if (movieLook) {
        movie.m_KeyFrames.GetAt(key)->DrawMovie(view, origin, 1.0f);
    } else {
        movie.m_KeyFrames.GetAt(key)->DrawPlain(view, nullptr, origin, 1.0f);
    }
    return render::WriteSurfacePng(view.GetDibSurface(), png);
}

// ImageMagick's PSNR of two pictures of the same size.
inline double Psnr(const std::filesystem::path& a, const std::filesystem::path& b)
{
    std::string out;
    RunCommand("compare -metric PSNR '" + a.string() + "' '" + b.string() + "' null:", out);
    return ParsePsnr(out);
}
