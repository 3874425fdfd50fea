// pellwick info FILE.zev: opens a document as File > Open does and prints a
// summary of it as one JSON object.
#include "cli/InfoCommand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/CommandLine.h"
#include "document/ZevDoc.h"
#include "effects/ParameterRows.h"
#include "effects/Preloaders.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "model/shape/ShapeParent.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"
#include "publish/MovieUsage.h"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

// The distinct movies of the clips in the main movie and in the library
// (the component file's clips aside), the main movie not counted, and the
// component definitions they place.
struct NestedMovies {
    int movies = 0;
    int components = 0;
};

NestedMovies CountNestedMovies(const CZevDoc& doc)
{
    std::vector<const CZevMovie*> stack{doc.GetMovie()};
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        if (const CLibMovieClip* clip = doc.GetLibMovieClip(i); clip && !clip->m_IsComponent && clip->GetMovie())
            stack.push_back(clip->GetMovie());
    std::unordered_set<const CZevMovie*> seen(stack.begin(), stack.end());
    NestedMovies counts;
    while (!stack.empty()) {
        const CZevMovie* movie = stack.back();
        stack.pop_back();
        for (int i = 0; i < movie->GetShapeParentCount(); ++i) {
            const CShapeParent* definition = movie->GetShapeParent(i);
            if (!definition)
                continue;
            if (definition->IsComponent())
                ++counts.components;
            else if (const CZevMovie* held = definition->GetMovie(); held && seen.insert(held).second)
                stack.push_back(held);
        }
    }
    counts.movies = static_cast<int>(seen.size()) - 1;
    return counts;
}

// The frames each scene plays: a key frame and its in-between frames, the
// movie's last key frame alone (unless it is the only one, as in play);
// frame groups take none.
std::vector<long long> SceneFrameCounts(const CZevDoc& doc)
{
    const CZevMovie& movie = *doc.GetMovie();
    int lastKey = -1, keys = 0;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i)
        if (const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i); frame && !frame->IsGroup())
            lastKey = i, ++keys;
    if (keys == 1)
        lastKey = -1;
    auto framesOf = [&](int index) -> long long {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(index);
        if (!frame || frame->IsGroup())
            return 0;
        return index == lastKey ? 1 : 1 + static_cast<long long>(std::max(0, frame->GetTweens()));
    };
    std::vector<long long> counts;
    const int scenes = doc.GetSceneCount();
    int next = 0;
    for (int s = 0; s < scenes; ++s) {
        // The last scene holds whatever key frames the others leave.
        const int end = s + 1 == scenes ? movie.GetKeyFrameCount()
                                        : std::min(movie.GetKeyFrameCount(), next + std::max(0, doc.GetScene(s)->GetFrameCount()));
        long long frames = 0;
        for (; next < end; ++next)
            frames += framesOf(next);
        counts.push_back(frames);
    }
    return counts;
}

// The command line's sink; with --strict the reader's question about an
// unknown tag is answered No.
class UnknownTagSink : public CliMessageSink {
public:
    explicit UnknownTagSink(bool strict) : m_Strict(strict) {}

    bool ReadOnPast(const std::string& tag) override
    {
        if (!m_Strict)
            return CliMessageSink::ReadOnPast(tag);
        std::fprintf(stderr, "pellwick: unknown tag %s refused (--strict)\n", platform::EscapeControlBytes(tag).c_str());
        return false;
    }

private:
    bool m_Strict;
};

// Document text (bytes in the process code page) as a JSON string.
std::string Text(const std::string& text) { return platform::ToUtf8(text); }

// Each library clip (the component file's aside): how often it is placed,
// and where, as the library's usage list shows it.
Json ClipUses(const CZevDoc& doc)
{
    Json out = Json::array();
    CZevMovie* main = doc.GetMovie();
    for (int i = 0; main && i < doc.GetLibMovieClipCount(); ++i) {
        const CLibMovieClip* clip = doc.GetLibMovieClip(i);
        if (!clip || clip->m_IsComponent || !clip->GetMovie())
            continue;
        std::string name;
        clip->GetMovie()->GetLinkageOrClassName(name, doc);
        int uses = 0;
        publish::CountMovieUses(doc, nullptr, nullptr, *main, *clip->GetMovie(), uses);
        std::vector<std::string> paths;
        publish::FindMovieUses(nullptr, nullptr, *main, *clip->GetMovie(), "Main Movie", paths);
        Json placements = Json::array();
        for (const std::string& path : paths)
            placements.push_back(Text(path));
        out.push_back({{"name", Text(name)}, {"uses", uses}, {"placements", placements}});
    }
    return out;
}

// The document's preloader with its editing rows; null without one.
Json PreloaderSummary(const CZevDoc& doc)
{
    std::unique_ptr<CPreloaderEffect> preloader = effects::EditablePreloader(doc.m_PreloaderEffect.get());
    if (!preloader)
        return nullptr;
    Json rows = Json::array();
    for (const effects::ParameterRow& row : effects::ListParameterRows(*preloader)) {
        Json entry = {{"label", Text(row.label)}, {"value", Text(row.value)}};
        if (!row.choices.empty()) {
            Json choices = Json::array();
            for (const std::string& choice : row.choices)
                choices.push_back(Text(choice));
            entry["choices"] = choices;
        }
        if (!row.min.empty() && !row.max.empty())
            entry["range"] = {Text(row.min), Text(row.max)};
        rows.push_back(entry);
    }
    return {{"kind", Text(preloader->GetDisplayName())}, {"parameters", rows}};
}

Json Summary(const CZevDoc& doc)
{
    const CZevMovie& movie = *doc.GetMovie();
    // Each count with its own names, so that a count and its list agree.
    Json names = Json::array(), groupNames = Json::array();
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        if (frame)
            (frame->IsGroup() ? groupNames : names).push_back(Text(frame->m_Name.str()));
    }
    Json scenes = Json::array();
    const std::vector<long long> frames = SceneFrameCounts(doc);
    long long totalFrames = 0;
    const double rate = doc.m_FrameRate > 0 ? doc.m_FrameRate : 0;
    auto seconds = [&](long long n) { return rate > 0 ? std::round(static_cast<double>(n) / rate * 1000) / 1000 : 0.0; };
    for (int i = 0; i < doc.GetSceneCount(); ++i) {
        const CScene* scene = doc.GetScene(i);
        std::string name;
        scene->GetName(name);
        const long long n = frames[static_cast<size_t>(i)];
        totalFrames += n;
        scenes.push_back({{"name", Text(name)}, {"frames", n}, {"seconds", seconds(n)}});
    }
    int clips = 0;
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        clips += !doc.GetLibMovieClip(i)->m_IsComponent;
    const NestedMovies nested = CountNestedMovies(doc);

    Json json;
    json["version"] = doc.m_PreviousLoadedVersion;
    json["width"] = doc.m_MovieWidth;
    json["height"] = doc.m_MovieHeight;
    json["frameRate"] = doc.m_FrameRate;
    json["background"] = doc.m_BackgroundColor;
    json["defaultTweens"] = doc.m_DefaultTweens;
    json["title"] = Text(doc.m_MovieTitle);
    json["scenes"] = scenes;
    json["frames"] = totalFrames;
    json["seconds"] = seconds(totalFrames);
    json["keyFrames"] = names.size();
    json["frameGroups"] = groupNames.size();
    json["keyFrameNames"] = names;
    json["frameGroupNames"] = groupNames;
    json["movies"] = nested.movies;
    json["library"] = {{"clips", clips},
                       {"sounds", doc.GetLibSoundCount()},
                       {"bitmaps", doc.GetLibBitmapCount()},
                       {"fonts", doc.GetLibFontCount()},
                       {"binaries", doc.GetLibBinaryCount()},
                       {"components", nested.components}};
    json["clipUses"] = ClipUses(doc);
    json["samples"] = {{"solid", doc.GetSolidSampleCount()}, {"gradient", doc.GetGradientSampleCount()}};
    if (Json preloader = PreloaderSummary(doc); !preloader.is_null())
        json["preloader"] = preloader;
    return json;
}

}  // namespace

int RunInfo(const std::vector<std::string>& args)
{
    bool strict = false;
    std::vector<std::string> files;
    for (const std::string& arg : args) {
        if (arg == "--strict")
            strict = true;
        else
            files.push_back(arg);
    }
    if (files.size() != 1) {
        std::fprintf(stderr, "usage: pellwick info [--strict] FILE.zev\n");
        return 2;
    }
    if (!ResolveArgumentPath(files[0]))
        return 1;
    UnknownTagSink sink(strict);
    platform::MessageSink* previousSink = platform::SetMessageSink(&sink);
    int opened = 0;
    {
        CZevDoc doc;
        SetDocumentHost(&doc);
        opened = OpenDocumentInPlace(doc, files[0]);
        if (opened)
            // A byte the code page cannot map stands as U+FFFD rather than failing the summary.
            std::fputs((Summary(doc).dump(2, ' ', false, Json::error_handler_t::replace) + "\n").c_str(), stdout);
        SetDocumentHost(nullptr);
    }
    platform::SetMessageSink(previousSink);
    if (!sink.UnknownTags().empty()) {
        std::string tags;
        for (const std::string& tag : sink.UnknownTags())
            tags += (tags.empty() ? "" : ", ") + platform::EscapeControlBytes(tag);
        std::fprintf(stderr, "pellwick: skipped %zu unknown tag%s with one value line each: %s\n",
                     sink.UnknownTags().size(), sink.UnknownTags().size() == 1 ? "" : "s", tags.c_str());
    }
    return opened ? 0 : 1;
}

}  // namespace cli
