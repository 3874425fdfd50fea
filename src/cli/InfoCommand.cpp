// pellwick info FILE.zev: opens a document as File > Open does and prints a
// summary of it as one JSON object.
#include "cli/InfoCommand.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "model/shape/ShapeParent.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"

namespace cli {

namespace {

using Json = nlohmann::ordered_json;

// The distinct movies of the clips in the main movie and in the library
// (components aside), the main movie not counted.
int CountNestedMovies(const CZevDoc& doc)
{
    std::vector<const CZevMovie*> stack{doc.GetMovie()};
    for (int i = 0; i < doc.GetLibMovieClipCount(); ++i)
        if (const CLibMovieClip* clip = doc.GetLibMovieClip(i); clip && !clip->m_IsComponent && clip->GetMovie())
            stack.push_back(clip->GetMovie());
    std::unordered_set<const CZevMovie*> seen(stack.begin(), stack.end());
    while (!stack.empty()) {
        const CZevMovie* movie = stack.back();
        stack.pop_back();
        for (int i = 0; i < movie->GetShapeParentCount(); ++i)
            if (const CShapeParent* definition = movie->GetShapeParent(i))
                if (const CZevMovie* held = definition->GetMovie(); held && seen.insert(held).second)
                    stack.push_back(held);
    }
    return static_cast<int>(seen.size()) - 1;
}

// Prints every message as the command line does, and answers the reader's
// question about an unknown tag: Yes (remembering the tag) or, with
// --strict, No.
class UnknownTagSink : public platform::StderrMessageSink {
public:
    explicit UnknownTagSink(bool strict) : m_Strict(strict) {}

    int Show(const platform::MessageRequest& request) override
    {
        static constexpr std::string_view kQuestion = "Unknown tag encountered: ";
        const std::string& text = request.text;
        if ((request.flags & platform::MB_TYPEMASK) != platform::MB_YESNO || text.rfind(kQuestion, 0) != 0)
            return StderrMessageSink::Show(request);
        const size_t end = text.find("\r\n", kQuestion.size());
        const std::string tag = text.substr(kQuestion.size(), end == std::string::npos ? end : end - kQuestion.size());
        if (m_Strict) {
            std::fprintf(stderr, "pellwick: unknown tag %s refused (--strict)\n",
                         platform::EscapeControlBytes(tag).c_str());
            return platform::IDNO;
        }
        m_Skipped.push_back(tag);
        return platform::IDYES;
    }

    const std::vector<std::string>& Skipped() const { return m_Skipped; }

private:
    bool m_Strict;
    std::vector<std::string> m_Skipped;
};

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
    const int nested = CountNestedMovies(doc);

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
    UnknownTagSink sink(strict);
    platform::MessageSink* previousSink = platform::SetMessageSink(&sink);
    int opened = 0;
    {
        CZevDoc doc;
        SetDocumentHost(&doc);
        opened = doc.OnOpenDocument(files[0]);
        if (opened)
            // A byte the code page cannot map stands as U+FFFD rather than failing the summary.
            std::fputs((Summary(doc).dump(2, ' ', false, Json::error_handler_t::replace) + "\n").c_str(), stdout);
        SetDocumentHost(nullptr);
    }
    platform::SetMessageSink(previousSink);
    if (!sink.Skipped().empty()) {
        std::string tags;
        for (const std::string& tag : sink.Skipped())
            tags += (tags.empty() ? "" : ", ") + platform::EscapeControlBytes(tag);
        std::fprintf(stderr, "pellwick: skipped %zu unknown tag%s with one value line each: %s\n",
                     sink.Skipped().size(), sink.Skipped().size() == 1 ? "" : "s", tags.c_str());
    }
    return opened ? 0 : 1;
}

}  // namespace cli
