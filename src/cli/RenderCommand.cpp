// pellwick render: one frame of the main movie drawn as the stage shows it,
// anti-aliased, without onion skin, grid or trace image, written as a PNG;
// with --movie as the player shows it (masks applied, no editor marks).
#include "cli/RenderCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "model/movie/StageFrame.h"
#include "cli/CommandLine.h"
#include "document/ZevDoc.h"
#include "model/movie/StageView.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/shape/group/ShapeGroup.h"
#include "model/shape/jquery/JQueryByFrame.h"
#include "model/shape/sprite/SpriteByFrame.h"
#include "model/shape/symbol/SymbolByFrame.h"
#include "model/shape/text/TextByFrame.h"
#include "model/shape/vector/ShapeWVByFrame.h"
#include "platform/FileSystem.h"
#include "platform/Messages.h"
#include "publish/SwfPublishing.h"
#include "render/surface/DibSurface.h"
#include "render/surface/SurfacePng.h"

namespace cli {

namespace {

// Returns the exit code for bad arguments, so a caller can print the text and leave in one
// statement.
int Usage()
{
    std::fprintf(stderr, "usage: pellwick render FILE.zev [--frame N] [--scale S] [--movie] -o OUT.png\n");
    return 2;
}

// Accepts the text only when strtod reads it to its last character, so "2x" fails. The empty check
// is needed because strtod also stops at the zero byte of an empty text. Infinity, overflow, NaN,
// zero and negative numbers fail too. The value is overwritten even when the result is false.
bool ParsePositive(const std::string& text, double& value)
{
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end && *end == '\0' && !text.empty() && std::isfinite(value) && value > 0;
}

// Whether the record's kind has its drawing yet.
bool Drawable(const ShapeByFrame* r)
{
    // dynamic_cast also accepts classes derived from these, and it gives null for a null record,
    // which then counts as not drawable.
    return dynamic_cast<const ShapeWVByFrame*>(r) || dynamic_cast<const CShapeGroup*>(r) ||
           dynamic_cast<const CTextByFrame*>(r) || dynamic_cast<const CTextFieldByFrame*>(r) ||
           dynamic_cast<const CSpriteByFrame*>(r) || dynamic_cast<const CNonTextByFrame*>(r) ||
           dynamic_cast<const CPlacedMediaByFrame*>(r) || dynamic_cast<const CDivByFrame*>(r) ||
           dynamic_cast<const CJQueryByFrame*>(r);
}

// Records whose kind draws nothing yet, by kind; in an in-between frame the
// records that made no tween (a group tweens as its members).
std::map<std::string, int> UndrawableKinds(const CFrameTweens& tweens, const CVKeyFrame& frame, bool between)
{
    // The map sorts by kind, so the messages come out in alphabetical order.
    std::map<std::string, int> kinds;
    for (const ShapeByFrame* record : frame.CurrentShapes()) {
        if (!record)
            continue;
        // In a key frame the record's class decides. In an in-between frame the tweens decide, so
        // DrawTimelineFrame must have filled them before this runs.
        const bool drawn = between ? tweens.Shows(record) : Drawable(record);
        if (!drawn) {
            // The kind in the user's words: "CListBoxByFrame" is a list box.
            std::string kind = record->GetRuntimeClass();
            if (kind.size() > 1 && kind[0] == 'C')
                kind.erase(0, 1);
            // "ListBoxByFrame" loses its last 7 characters and leaves "ListBox". A name that is
            // just "ByFrame" stays whole, as the kind would otherwise be empty.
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
    bool asMovie = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option given last, without its value, fails this test, drops through to the final
        // branch and ends in the usage text.
        const bool hasValue = i + 1 < args.size();
        if (arg == "-o" && hasValue) {
            output = args[++i];
        } else if (arg == "--frame" && hasValue) {
            // "3" and "3.0" pass, "2.5" does not. The index has already moved on to the value, so
            // the message prints the value and not the option.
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
        } else if (arg == "--movie") {
            asMovie = true;
        } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
            input = arg;
        } else {
            return Usage();
        }
    }
    if (input.empty() || output.empty())
        return Usage();
    // Settled before the document is opened, so a refused output ends the command early.
    if (!ResolveOutputOf(output, {&input}))
        return 1;

    // Declared outside the document's block, so the sink is still in place while the document is
    // destroyed.
    CliMessageSink sink;
    ScopedCliSink scoped(sink);
    // Stays 1 until the picture is written, so a branch that just prints a message ends in
    // failure.
    int result = 1;
    {
        CZevDoc doc;
        SetDocumentHost(&doc);
        if (OpenDocumentInPlace(doc, input)) {
            CZevMovie* movie = doc.GetMovie();
            int index = -1;
            int step = 0;
            // On success index is the place of a key frame in m_KeyFrames, and step is above 0
            // when the asked frame lies after it, in between.
            if (!movie || !LocateFrame(*movie, static_cast<long long>(frameNumber), index, step)) {
                std::fprintf(stderr, "pellwick: %s has no frame %.0f\n", input.c_str(), frameNumber);
            } else {
                const double w = doc.m_MovieWidth * scale, h = doc.m_MovieHeight * scale;
                // A side below 1 would truncate to 0 pixels. The area limit is 2^26 = 67,108,864
                // pixels, so 8192 x 8192 is just allowed; a 550 x 400 movie at scale 2 needs 1100
                // x 800 = 880,000. With both sides at least 1 and the area limited, each side also
                // fits the int it is cast to below.
                if (w < 1 || h < 1 || w * h > static_cast<double>(1 << 26)) {
                    std::fprintf(stderr, "pellwick: a %.0f x %.0f picture is not drawn\n", w, h);
                    // This return skips the reset at the end of the block, so the host is cleared
                    // here, before doc is destroyed.
                    SetDocumentHost(nullptr);
                    return 1;
                }
                const int width = static_cast<int>(w), height = static_cast<int>(h);
                CHeadlessStageView view(width, height);
                CStageDrawSettings& s = view.Settings();
                // Stage and work area share one colour, so nothing sets them apart at the movie's
                // edge.
                s.stageColor = s.workAreaColor = doc.GetBackgroundColor();
                s.movieWidth = doc.m_MovieWidth;
                s.movieHeight = doc.m_MovieHeight;
                s.currentFrame = index;
                s.antiAlias = 1;
                // The stage of the style the user works in.
                s.slideShow = publish::SlideshowStyleSetting() ? 1 : 0;
                // With the stage at x = 25 and a scale of 1.5, the product 37.5 is cut to 37 and
                // the origin becomes -37.
                const IntPoint stage = view.StageTopLeft();
                // Truncated as the stage places the movie frame, so that the
                // frame starts at the picture's corner and its border outside.
                const IntPoint origin{-static_cast<int>(stage.x * scale), -static_cast<int>(stage.y * scale)};
                CVKeyFrame* frame = movie->m_KeyFrames.GetAt(index);
                const bool between = step > 0;
                CFrameTweens tweens;
                DrawTimelineFrame(view, *movie, index, step, origin, static_cast<float>(scale),
                                  asMovie ? FrameLook::Movie : FrameLook::Plain, {}, &tweens);
                // These are notices: the frame is still written without such records, and the
                // command can still return 0.
                for (const auto& [kind, count] : UndrawableKinds(tweens, *frame, between))
                    std::fprintf(stderr, "pellwick: not drawable yet%s: %d %s record%s\n",
                                 between ? " in an in-between frame" : "", count, kind.c_str(), count == 1 ? "" : "s");
                std::string error;
                // The tests run after drawing and before writing, and the first that fails decides
                // the message. A picture that could not be read therefore leaves the output
                // unwritten.
                if (const std::string problem = doc.PictureReadProblem(); !problem.empty())
                    std::fprintf(stderr, "pellwick: %s; %s is not written\n", problem.c_str(), output.c_str());
                else if (!view.GetDibSurface().IsCreated())
                    std::fprintf(stderr, "pellwick: no memory for a %d x %d picture\n", width, height);
                else if (!render::WriteSurfacePng(view.GetDibSurface(), output, &error))
                    std::fprintf(stderr, "pellwick: %s\n", error.c_str());
                else
                    result = 0;
            }
        }
        // Cleared while doc is still alive, so the host does not point to a destroyed document.
        SetDocumentHost(nullptr);
    }
    return result;
}

}  // namespace cli
