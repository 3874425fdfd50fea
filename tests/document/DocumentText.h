// Texts of documents for the document tests, one record family each.
#pragma once

#include <string>
#include <vector>

// Lines of a document, written with LF ends.
inline std::string Lines(const std::vector<std::string>& lines)
{
    std::string text;
    // Each element gets its own LF, the last one included, so results can be joined with + and the
    // next record starts on a fresh line. An empty element keeps its place as a blank line:
    // {"$lnk$", ""} gives "$lnk$\n\n". An empty list gives an empty string.
    for (const std::string& line : lines)
        text += line + "\n";
    return text;
}

// `text` with the CR LF line ends a save writes.
inline std::string WithCrlf(const std::string& text)
{
    std::string out;
    for (char c : text) {
        // A CR goes in only where none was just written, so text that already has CR LF ends
        // passes through unchanged: "a\nb\r\n" becomes "a\r\nb\r\n". The empty() test must come
        // first, since a leading LF gets here before `out` has a last character.
        if (c == '\n' && (out.empty() || out.back() != '\r'))
            out += '\r';
        out += c;
    }
    return out;
}

inline std::string Header(int width = 640, int height = 480, int rate = 12, unsigned color = 255, int tweens = 8)
{
    return Lines({"$v$", "113", "$mw$", std::to_string(width), "$mh$", std::to_string(height), "$fr$",
        std::to_string(rate), "$bgc$", std::to_string(color), "$jpeg$", "", "$xi$", "3", "$yi$", "4", "$q$", "80",
        "$sq$", "70", "$sb$", "5", "$dt$", std::to_string(tweens)});
}

// Ends with the number of frames but writes none of them; the caller appends the frame records, as
// Minimal does with MovieRecord(1, 1) and one KeyFrame. `ex` is pasted as text, so it need not be
// a number.
inline std::string MovieRecord(int saveIndex, int frames, const std::string& ex = "1")
{
    return Lines({"$fnm$", "$si$", std::to_string(saveIndex), "$nr$", "1", "$des$", "about", "$lnk$", "", "$cl$",
        "", "$bc$", "", "$ex$", ex, "$nso$", "0", "$nbi$", "0", "$ncp$", "0", "$nfo$", "0", "$ngp$", "0", "$nho$",
        "0", "$nbp$", "0", "$nsp$", "0", "$nfr$", std::to_string(frames)});
}

// Ends with a "$nsh$" of 0, so it suits a frame with no shape records after it; KeyFrameWith takes
// another number. `tag` replaces the first line only.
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

// The count comes first, then that many entries numbered from 0 under "$c$": SolidSamples(2)
// writes "$nss$" 2 and entries 0 and 1. With 0 the closing "$esa$" directly follows the head.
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
    // `name` fills both "$n$" and "$id$". "$dcm$" is followed by two lines of text up to "$dce$",
    // not by a single value. "$mci$" stays last so that a nested movie can be appended directly.
    return Lines({"$spp$", "$n$", name, "$c$", "0", "$l$", "0", "$bt$", "0", "$nm$", "0", "$md$", "0", "$sw$", "0",
        "$wx$", "5", "$wy$", "5", "$wc$", "0", "$wt$", "75", "$bm$", "0", "$rx$", "-1", "$ry$", "-1", "$id$", name,
        "$dcm$", "line one", "line two", "$dce$", "$kp$", "0", "$bc$", "0", "$mci$", std::to_string(movieIndex)});
}

// A drawn shape definition with its vertex definitions ("$lv$" / "$sv$").
inline std::string DrawnShapeDefinition(const std::string& tag, const std::vector<std::string>& vertexTags,
                                 bool drawn = true)
{
    std::string text = Lines({tag});
    // These pairs come before the name, so a drawn definition holds "$bm$" twice: -1 here and 0 in
    // the common part.
    if (drawn)
        text += Lines({"$bm$", "-1", "$pu$", "0", "$nu$", "0"});
    text += Lines({"$n$", "Shape 1", "$c$", "1", "$l$", "0",
        "$bt$", "0", "$nm$", "0", "$md$", "0", "$sw$", "0", "$wx$", "5", "$wy$", "5", "$wc$", "0", "$wt$", "75",
        "$bm$", "0", "$rx$", "-1", "$ry$", "-1", "$nvp$", std::to_string(vertexTags.size())});
    // "$nvp$" was taken from the same vector, so it matches the records added here. Only "$lv$"
    // has the extra "$rn$" pair: {"$lv$", "$sv$"} gives five lines, then three.
    for (const std::string& v : vertexTags)
        text += v == "$lv$" ? Lines({"$lv$", "$rn$", "0", "$r$", "0"}) : Lines({v, "$r$", "0"});
    return text;
}

// `vertexCount` is written as given and not compared with `vertices`, which is appended unchanged
// and so must already be whole lines with LF ends.
inline std::string DrawnShapeRecord(int vertexCount, const std::string& vertices)
{
    return Lines({"$ns$", "$bsx$", "1", "$bsy$", "1", "$bco$", "0", "$bsi$", "0", "$btx$", "0", "$bty$", "0", "$p$",
        "0", "$gp$", "-1", "$x$", "0", "$y$", "0", "$bc$", "255", "$fc$", "1", "$ot$", "1", "$oc$", "0", "$ba$", "0",
        "$oa$", "0", "$rx$", "-1", "$ry$", "-1", "$ea$", "0", "$su$", "1", "$bos$", "0", "$t2$", "2", "$nv$",
        std::to_string(vertexCount)}) + vertices;
}

// The caller appends the shape records. KeyFrameWith(0) gives the same text as KeyFrame("").
inline std::string KeyFrameWith(int shapes)
{
    return Lines({"$kf$", "$n$", "", "$g$", "-1", "$t$", "-1", "$tu$", "0", "$sl$", "0", "$ss$", "0", "$nsh$",
        std::to_string(shapes)});
}

// Effect records: a drop shadow, a gradient glow with two bands and a chroma
// key; a textillate effect with its three parts; a text preloader.
inline std::string DropShadow(const std::string& alpha = "127")
{
    return Lines({"$dsf$", "$al$", alpha, "$an$", "45", "$bx$", "5", "$by$", "5", "$di$", "3", "$st$", "100", "$ho$",
        "0", "$in$", "1", "$kn$", "0", "$qu$", "0", "$co$", "0", "$als$", "#100|0#100|100", "$ans$", "#100|0#100|100",
        "$bxs$", "#100|0", "$bys$", "#100|0", "$dis$", "#100|0"});
}

inline std::string Band(const char* tag, int color)
{
    return Lines({tag, "$col$", std::to_string(color), "$pos$", "0.5", "$tra$", "0"});
}

// Writes no bands itself; text from Band has to be appended.
inline std::string GradientGlow()
{
    return Lines({"$ggf$", "$an$", "45", "$bx$", "5", "$by$", "5", "$di$", "5", "$st$", "100", "$in$", "1", "$kn$", "0",
        "$qu$", "0", "$ans$", "#100|0", "$bxs$", "#100|0", "$bys$", "#100|0", "$dis$", "#100|0"});
}

inline std::string ChromaKey()
{
    return Lines({"$chf$", "$kc$", "65280", "$ct$", "0.4", "$lt$", "1", "$tr$", "0", "$pb$", "1", "$im$", "0"});
}

inline std::string CssSet(const char* tag, const std::string& name)
{
    // "$num$" is the number of name and value pairs after it, here delay and sync; a further pair
    // needs a higher number.
    return Lines({tag, "$id$", "7", "$n$", name, "$lib$", "animate.min.css", "$num$", "2", "delay", "10", "sync",
        "1"});
}

inline std::string TextPreloader(const std::string& message)
{
    return Lines({"$tpr$", "$pm$", message, "$pf$", "Arial", "$pc$", "0", "$ps$", "10", "$pw$", "500", "$pi$", "0",
        "$ph$", "0", "$pb$", "1", "$pp$", "100", "$bw$", "80", "$bh$", "6", "$bx$", "0", "$by$", "0", "$bt$", "0",
        "$bc$", "0"});
}

inline std::string GradientBarPreloader()
{
    return Lines({"$wpr$", "$dx$", "0", "$dy$", "0", "$pt$", "0", "$lt$", "2", "$ts$", "11", "$tc$", "5592405",
        "$tb$", "1", "$ta$", "2", "$di$", "2", "$ip$", "0", "$ilc$", "10066329", "$ila$", "30", "$ift$", "1", "$ir$",
        "100", "$ow$", "100", "$oh$", "10", "$olc$", "10066329", "$ola$", "30", "$oft$", "1", "$or$", "100", "$ds$",
        "0"});
}

// A drawn shape definition without vertices: its effect records follow it.
inline std::string PlainShapeDefinition()
{
    // With no vertex tags the text ends at "$nvp$" 0, so an appended record starts right after it.
    return DrawnShapeDefinition("$np$", {});
}
