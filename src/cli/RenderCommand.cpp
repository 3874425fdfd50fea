// pellwick render: one frame of the main movie drawn as the stage shows it,
// anti-aliased, without onion skin, grid or trace image, written as a PNG.
#include "cli/RenderCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "cli/CommandLine.h"
#include "document/ZevDoc.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "model/tween/TweenShape.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "render/surface/DibSurface.h"
#include "render/surface/SurfacePng.h"

namespace cli {

namespace {

int Usage()
{
    std::fprintf(stderr, "usage: pellwick render FILE.zev [--frame N] [--scale S] -o OUT.png\n");
    return 2;
}

bool ParsePositive(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && !text.empty() && std::isfinite(value) && value > 0;
}

// Where timeline frame `number` (from 1) lies: the key frame at or before it
// (an index into the movie's list) and, for an in-between frame, its step
// after that key frame (from 1; 0 for the key frame itself). Frame groups
// take no position; a key frame's in-between frames follow it up to the
// next key frame.
bool LocateFrame(const CZevMovie& movie, long long number, int& keyFrame, int& step)
{
    long long position = 1;
    int last = -1;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        if (!frame || frame->IsGroup())
            continue;
        if (last >= 0) {
            const long long tweens = std::max(0, movie.m_KeyFrames.GetAt(last)->GetTweens());
            if (number < position + tweens) {
                keyFrame = last;
                step = static_cast<int>(number - position + 1);
                return true;
            }
            position += tweens;
        }
        if (number == position) {
            keyFrame = i;
            step = 0;
            return true;
        }
        ++position;
        last = i;
    }
    return false;
}

// Whether the record's kind has its drawing yet.
bool Drawable(const ShapeByFrame* r)
{
    return dynamic_cast<const ShapeWVByFrame*>(r) || dynamic_cast<const CShapeGroup*>(r) ||
           dynamic_cast<const CTextByFrame*>(r) || dynamic_cast<const CTextFieldByFrame*>(r) ||
           dynamic_cast<const CSpriteByFrame*>(r) || dynamic_cast<const CNonTextByFrame*>(r) ||
           dynamic_cast<const CPlacedMediaByFrame*>(r) || dynamic_cast<const CDivByFrame*>(r);
}

// Records whose kind draws nothing yet, by kind; in an in-between frame the
// records that made no tween.
std::map<std::string, int> UndrawableKinds(const CZevMovie& movie, const CVKeyFrame& frame, bool between)
{
    std::map<std::string, int> kinds;
    for (const ShapeByFrame* record : frame.CurrentShapes()) {
        if (!record)
            continue;
        bool drawn = !between && Drawable(record);
        for (int i = 0; between && !drawn && i < std::min(movie.m_TweenShapeCount, movie.GetTweenShapeCount()); ++i)
            if (const CTweenShape* tween = movie.m_TweenShapes.GetAt(i))
                drawn = tween->GetStartState() == record;
        if (!drawn) {
            // The kind in the user's words: "CListBoxByFrame" is a list box.
            std::string kind = record->GetRuntimeClass();
            if (kind.size() > 1 && kind[0] == 'C')
                kind.erase(0, 1);
            if (kind.size() > 7 && kind.compare(kind.size() - 7, 7, "ByFrame") == 0)
                kind.resize(kind.size() - 7);
            ++kinds[kind];
        }
    }
    return kinds;
}

}  // namespace

int RunRender(const std::vector<std::string>& args)
{
    std::string input, output;
    double frameNumber = 1, scale = 1;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        if (arg == "-o" && hasValue) {
            output = args[++i];
        } else if (arg == "--frame" && hasValue) {
            if (!ParsePositive(args[++i], frameNumber) || frameNumber != std::floor(frameNumber)) {
                std::fprintf(stderr, "pellwick: --frame wants a frame number from 1, not '%s'\n", args[i].c_str());
                return 2;
            }
        } else if (arg == "--scale" && hasValue) {
            if (!ParsePositive(args[++i], scale) || scale > 64) {
                std::fprintf(stderr, "pellwick: --scale wants a number above 0 and at most 64, not '%s'\n",
                             args[i].c_str());
                return 2;
            }
        } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
            input = arg;
        } else {
            return Usage();
        }
    }
    if (input.empty() || output.empty())
        return Usage();
    if (!ResolveArgumentPath(input) || !ResolveArgumentPath(output))
        return 1;
    if (const std::string problem = platform::OutputProblem(output, {input}); !problem.empty()) {
        std::fprintf(stderr, "pellwick: cannot write %s: %s\n", output.c_str(), problem.c_str());
        return 1;
    }

    CliMessageSink sink;
    ScopedCliSink scoped(sink);
    int result = 1;
    {
        CZevDoc doc;
        SetDocumentHost(&doc);
        if (doc.OnOpenDocument(input)) {
            CZevMovie* movie = doc.GetMovie();
            int index = -1;
            int step = 0;
            if (!movie || !LocateFrame(*movie, static_cast<long long>(frameNumber), index, step)) {
                std::fprintf(stderr, "pellwick: %s has no frame %.0f\n", input.c_str(), frameNumber);
            } else {
                const double w = doc.m_MovieWidth * scale, h = doc.m_MovieHeight * scale;
                if (w < 1 || h < 1 || w * h > static_cast<double>(1 << 26)) {
                    std::fprintf(stderr, "pellwick: a %.0f x %.0f picture is not drawn\n", w, h);
                    SetDocumentHost(nullptr);
                    return 1;
                }
                const int width = static_cast<int>(w), height = static_cast<int>(h);
                CHeadlessStageView view(width, height);
                CStageDrawSettings& s = view.Settings();
                s.stageColor = s.workAreaColor = doc.GetBackgroundColor();
                s.movieWidth = doc.m_MovieWidth;
                s.movieHeight = doc.m_MovieHeight;
                s.currentFrame = index;
                s.antiAlias = 1;
                const IntPoint stage = view.StageTopLeft();
                const IntPoint origin{static_cast<int>(std::lround(-stage.x * scale)),
                                      static_cast<int>(std::lround(-stage.y * scale))};
                CVKeyFrame* frame = movie->m_KeyFrames.GetAt(index);
                const bool between = step > 0;
                // Transitions and turns act by the record's place among the
                // key frames that show its definition.
                movie->NumberAppearances(index, 0);
                if (between) {
                    // The stage of the key frame without its records, then
                    // every tween at the step.
                    movie->BuildFrameTweens(movie->GetFrameNumberOfKeyFrame(index));
                    CDibSurface& surface = view.GetDibSurface();
                    surface.EnsureSize(width, height);
                    view.GetMask().EnsureSize(width, height);
                    if (surface.IsCreated()) {
                        view.DrawStageBorder(surface, origin, static_cast<float>(scale), s.stageColor,
                                             s.workAreaColor, true);
                        view.DrawBackgroundImage(surface, origin, static_cast<float>(scale));
                        movie->DrawTweenShapes(surface, view.GetMask(), origin, static_cast<float>(scale), step);
                    }
                } else {
                    frame->DrawPlain(view, nullptr, origin, static_cast<float>(scale));
                }
                for (const auto& [kind, count] : UndrawableKinds(*movie, *frame, between))
                    std::fprintf(stderr, "pellwick: not drawable yet%s: %d %s record%s\n",
                                 between ? " in an in-between frame" : "", count, kind.c_str(), count == 1 ? "" : "s");
                if (between)
                    movie->DeleteTweenShapes();
                std::string error;
                if (!view.GetDibSurface().IsCreated())
                    std::fprintf(stderr, "pellwick: no memory for a %d x %d picture\n", width, height);
                else if (!render::WriteSurfacePng(view.GetDibSurface(), output, &error))
                    std::fprintf(stderr, "pellwick: %s\n", error.c_str());
                else
                    result = 0;
            }
        }
        SetDocumentHost(nullptr);
    }
    return result;
}

}  // namespace cli
