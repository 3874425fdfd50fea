// Texts of documents for the document tests, one record family each.
#pragma once

#include <string>
#include <vector>

// Lines of a document, written with LF ends.
inline std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

inline std::string Header(int width = 640, int height = 480, int rate = 12, unsigned color = 255, int tweens = 8)
{
    return Lines({"$v$", "113", "$mw$", std::to_string(width), "$mh$", std::to_string(height), "$fr$",
        std::to_string(rate), "$bgc$", std::to_string(color), "$jpeg$", "", "$xi$", "3", "$yi$", "4", "$q$", "80",
        "$sq$", "70", "$sb$", "5", "$dt$", std::to_string(tweens)});
}

inline std::string MovieRecord(int saveIndex, int frames, const std::string& ex = "1")
{
    return Lines({"$fnm$", "$si$", std::to_string(saveIndex), "$nr$", "1", "$des$", "about", "$lnk$", "", "$cl$",
        "", "$bc$", "", "$ex$", ex, "$nso$", "0", "$nbi$", "0", "$ncp$", "0", "$nfo$", "0", "$ngp$", "0", "$nho$",
        "0", "$nbp$", "0", "$nsp$", "0", "$nfr$", std::to_string(frames)});
}

inline std::string KeyFrame(const std::string& name, int group = -1, const char* tag = "$kf$")
{
    return Lines({tag, "$n$", name, "$g$", std::to_string(group), "$t$", "-1", "$tu$", "0", "$sl$", "0", "$ss$",
        "0", "$nsh$", "0"});
}

// A frame group: its tag, name and enclosing group, nothing else.
inline std::string GroupFrame(const std::string& name, int group = -1, const char* tag = "$gf$")
{
    return Lines({tag, "$n$", name, "$g$", std::to_string(group)});
}

inline std::string SolidSamples(int count)
{
    std::string text = Lines({"$sam$", "$nss$", std::to_string(count), "$ngs$", "0"});
    for (int i = 0; i < count; ++i)
        text += Lines({"$ssam$", "$c$", std::to_string(i), "$t$", "0"});
    return text + "$esa$\n";
}

inline std::string Scene(const std::string& name, int frames)
{
    return Lines({"$sce$", "$n$", name, "$s$", std::to_string(frames), "$t$", "a", "$d$", "0"});
}

// The minimal hand-made document: header, options, samples, a scene and the
// main movie with one key frame.
inline std::string Minimal()
{
    return Header() + Lines({"$loop$", "1", "$fva$", "a=1", "$pk3$", "0", "$h5e$", "1"}) + SolidSamples(2) +
        Scene("Scene 1", 1) + MovieRecord(1, 1) + KeyFrame("first") + "$end$\n";
}

// A movie-clip definition whose nested movie follows ("$mci$" 0) or refers
// to a movie read before.
inline std::string Clip(const std::string& name, int movieIndex)
{
    return Lines({"$spp$", "$n$", name, "$c$", "0", "$l$", "0", "$bt$", "0", "$nm$", "0", "$md$", "0", "$sw$", "0",
        "$wx$", "5", "$wy$", "5", "$wc$", "0", "$wt$", "75", "$bm$", "0", "$rx$", "-1", "$ry$", "-1", "$id$", name,
        "$dcm$", "line one", "line two", "$dce$", "$kp$", "0", "$bc$", "0", "$mci$", std::to_string(movieIndex)});
}

// A drawn shape definition with its vertex definitions ("$lv$" / "$sv$").
inline std::string DrawnShapeDefinition(const std::string& tag, const std::vector<std::string>& vertexTags,
                                 bool drawn = true)
{
    std::string text = Lines({tag});
    if (drawn)
        text += Lines({"$bm$", "-1", "$pu$", "0", "$nu$", "0"});
    text += Lines({"$n$", "Shape 1", "$c$", "1", "$l$", "0",
        "$bt$", "0", "$nm$", "0", "$md$", "0", "$sw$", "0", "$wx$", "5", "$wy$", "5", "$wc$", "0", "$wt$", "75",
        "$bm$", "0", "$rx$", "-1", "$ry$", "-1", "$nvp$", std::to_string(vertexTags.size())});
    for (const std::string& v : vertexTags)
        text += v == "$lv$" ? Lines({"$lv$", "$rn$", "0", "$r$", "0"}) : Lines({v, "$r$", "0"});
    return text;
}

inline std::string DrawnShapeRecord(int vertexCount, const std::string& vertices)
{
    return Lines({"$ns$", "$bsx$", "1", "$bsy$", "1", "$bco$", "0", "$bsi$", "0", "$btx$", "0", "$bty$", "0", "$p$",
        "0", "$gp$", "-1", "$x$", "0", "$y$", "0", "$bc$", "255", "$fc$", "1", "$ot$", "1", "$oc$", "0", "$ba$", "0",
        "$oa$", "0", "$rx$", "-1", "$ry$", "-1", "$ea$", "0", "$su$", "1", "$bos$", "0", "$t2$", "2", "$nv$",
        std::to_string(vertexCount)}) + vertices;
}

inline std::string KeyFrameWith(int shapes)
{
    return Lines({"$kf$", "$n$", "", "$g$", "-1", "$t$", "-1", "$tu$", "0", "$sl$", "0", "$ss$", "0", "$nsh$",
        std::to_string(shapes)});
}
