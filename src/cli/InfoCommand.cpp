// pellwick info FILE.zev: opens a document as File > Open does and prints a
// summary of it as one JSON object.
#include "cli/InfoCommand.h"

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "platform/CodePage.h"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

// Document text (bytes in the process code page) as a JSON string.
std::string Text(const std::string& text) { return platform::ToUtf8(text); }

Json Summary(const CZevDoc& doc)
{
    const CZevMovie& movie = *doc.GetMovie();
    int keyFrames = 0, groups = 0;
    Json names = Json::array();
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        if (!frame)
            continue;
        (frame->IsGroup() ? groups : keyFrames)++;
        names.push_back(Text(frame->m_Name));
    }
    Json scenes = Json::array();
    for (int i = 0; i < doc.GetSceneCount(); ++i) {
        const CScene* scene = doc.GetScene(i);
        std::string name;
        scene->GetName(name);
        scenes.push_back({{"name", Text(name)}, {"frames", scene->GetFrameCount()}});
    }
    int clips = 0, components = 0;
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        (doc.GetLibMovieClip(i)->m_IsComponent ? components : clips)++;
    int nested = 0;
    for (const CZevMovie* m : doc.m_NumberedMovies)
        if (m != &movie)
            ++nested;

    Json json;
    json["version"] = doc.m_PreviousLoadedVersion;
    json["width"] = doc.m_MovieWidth;
    json["height"] = doc.m_MovieHeight;
    json["frameRate"] = doc.m_FrameRate;
    json["background"] = doc.m_BackgroundColor;
    json["defaultTweens"] = doc.m_DefaultTweens;
    json["title"] = Text(doc.m_MovieTitle);
    json["scenes"] = scenes;
    json["keyFrames"] = keyFrames;
    json["frameGroups"] = groups;
    json["keyFrameNames"] = names;
    json["movies"] = nested;
    json["library"] = {{"clips", clips},
                       {"sounds", doc.GetLibSoundCount()},
                       {"bitmaps", doc.GetLibBitmapCount()},
                       {"fonts", doc.GetLibFontCount()},
                       {"binaries", doc.GetLibBinaryCount()},
                       {"components", components}};
    json["samples"] = {{"solid", doc.GetSolidSampleCount()}, {"gradient", doc.GetGradientSampleCount()}};
    return json;
}

}  // namespace

int RunInfo(const std::vector<std::string>& args)
{
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: pellwick info FILE.zev\n");
        return 2;
    }
    CZevDoc doc;
    SetDocumentHost(&doc);
    const int opened = doc.OnOpenDocument(args[0]);
    if (opened)
        // A byte the code page cannot map stands as U+FFFD rather than failing the summary.
        std::fputs((Summary(doc).dump(2, ' ', false, Json::error_handler_t::replace) + "\n").c_str(), stdout);
    SetDocumentHost(nullptr);
    return opened ? 0 : 1;
}

}  // namespace cli
