// pellwick info FILE.zev: opens a document as File > Open does and prints a
// summary of it as one JSON object.
#include "cli/InfoCommand.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "document/ZevDoc.h"
#include "model/movie/VKeyFrame.h"
#include "model/movie/ZevMovie.h"
#include "model/scene/Scene.h"
#include "model/shape/ShapeParent.h"
#include "platform/CodePage.h"
#include "platform/Messages.h"

namespace cli {

namespace {

// A JSON string of document text (bytes in the process code page).
std::string JsonString(const std::string& text)
{
    std::string out = "\"";
    for (unsigned char c : platform::ToUtf8(text)) {
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
                out += buffer;
            } else {
                out += static_cast<char>(c);
            }
        }
    }
    return out + "\"";
}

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
    const int nested = CountNestedMovies(doc);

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
            std::fputs(Summary(doc).c_str(), stdout);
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
