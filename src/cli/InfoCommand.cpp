// pellwick info FILE.zev: opens a document as File > Open does and prints a
// summary of it as one JSON object.
#include "cli/InfoCommand.h"

#include <cstdio>
#include <string>

#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "cli/Json.h"

namespace cli {

namespace {

std::string Summary(const CZevDoc& doc)
{
    const CZevMovie& movie = *doc.GetMovie();
    int keyFrames = 0, groups = 0;
    std::string names;
    for (int i = 0; i < movie.GetKeyFrameCount(); ++i) {
        const CVKeyFrame* frame = movie.m_KeyFrames.GetAt(i);
        if (!frame)
            continue;
        (frame->IsGroup() ? groups : keyFrames)++;
        names += (names.empty() ? "" : ", ") + JsonString(frame->m_Name);
    }
    std::string scenes;
    for (int i = 0; i < doc.GetSceneCount(); ++i) {
        const CScene* scene = doc.GetScene(i);
        std::string name;
        scene->GetName(name);
        scenes += std::string(i ? ", " : "") + "{\"name\": " + JsonString(name) +
            ", \"frames\": " + std::to_string(scene->GetFrameCount()) + "}";
    }
    int clips = 0, components = 0;
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        (doc.GetLibMovieClip(i)->m_IsComponent ? components : clips)++;
    int nested = 0;
    for (const CZevMovie* m : doc.m_NumberedMovies)
        if (m != &movie)
            ++nested;

    std::string json = "{\n";
    auto field = [&](const char* key, const std::string& value, bool last = false) {
        json += std::string("  \"") + key + "\": " + value + (last ? "\n" : ",\n");
    };
    field("version", std::to_string(doc.m_PreviousLoadedVersion));
    field("width", std::to_string(doc.m_MovieWidth));
    field("height", std::to_string(doc.m_MovieHeight));
    field("frameRate", std::to_string(doc.m_FrameRate));
    field("background", std::to_string(doc.m_BackgroundColor));
    field("defaultTweens", std::to_string(doc.m_DefaultTweens));
    field("title", JsonString(doc.m_MovieTitle));
    field("scenes", "[" + scenes + "]");
    field("keyFrames", std::to_string(keyFrames));
    field("frameGroups", std::to_string(groups));
    field("keyFrameNames", "[" + names + "]");
    field("movies", std::to_string(nested));
    field("library", "{\"clips\": " + std::to_string(clips) + ", \"sounds\": " + std::to_string(doc.GetLibSoundCount()) +
        ", \"bitmaps\": " + std::to_string(doc.GetLibBitmapCount()) + ", \"fonts\": " +
        std::to_string(doc.GetLibFontCount()) + ", \"binaries\": " + std::to_string(doc.GetLibBinaryCount()) +
        ", \"components\": " + std::to_string(components) + "}");
    field("samples", "{\"solid\": " + std::to_string(doc.GetSolidSampleCount()) +
        ", \"gradient\": " + std::to_string(doc.GetGradientSampleCount()) + "}", true);
    return json + "}\n";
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
        std::fputs(Summary(doc).c_str(), stdout);
    SetDocumentHost(nullptr);
    return opened ? 0 : 1;
}

}  // namespace cli
